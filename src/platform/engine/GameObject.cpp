/*
 * Builds, copies, activates and looks up the objects of a scene. The scene owns each object and
 * the object owns its components, so the raw pointers handed out here own nothing. Components
 * enter through Attach, which reports them to Lifecycle; that wakes them at once or, inside a
 * deferred section, when the section ends. Copying relies on such a section to finish the whole
 * hierarchy before any callback runs.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// An inactive object ends its whole branch, because nothing below it can be active in the
// hierarchy either.
void CollectHierarchy(const GameObject* object, bool includeInactive,
                      std::vector<GameObject*>& out) {
    if (!includeInactive && !object->activeInHierarchy()) {
        return;
    }
    out.push_back(const_cast<GameObject*>(object));
    for (Transform* child : object->transform()->children()) {
        CollectHierarchy(child->gameObject(), includeInactive, out);
    }
}

// Copies an object before its children, noting each source and its copy in copies and each new
// component in copied. The caller must have begun a deferred section, or components would wake
// half built.
GameObject* CopyHierarchy(const GameObject* source, Transform* parent, Scene* scene,
                          CloneMap& copies, std::vector<Component*>& copied) {
    GameObject* copy =
        parent ? GameObject::Create(source->name, parent) : GameObject::Create(source->name, scene);
    copies.Add(source, copy);
    copies.Add(source->transform(), copy->transform());
    copy->tag = source->tag;
    copy->layer = source->layer;
    // Only sets the flag here: Lifecycle::Refresh returns early while waking is deferred.
    copy->SetActive(source->activeSelf());
    Transform* from = source->transform();
    Transform* to = copy->transform();
    to->localPosition = from->localPosition;
    to->localRotation = from->localRotation;
    to->localScale = from->localScale;
    for (const auto& component : source->components()) {
        // Create has already attached a transform to the copy, and its local values were taken
        // over above.
        if (dynamic_cast<const Transform*>(component.get()) != nullptr) {
            continue;
        }
        if (Component* made = copy->CopyComponent(*component)) {
            copies.Add(component.get(), made);
            copied.push_back(made);
        }
    }
    for (Transform* child : from->children()) {
        CopyHierarchy(child->gameObject(), to, scene, copies, copied);
    }
    return copy;
}

// Copies original into parent's scene (or the scene for new objects), lets place position
// the copy, and only then wakes it, so Awake sees the copy where it ends up.
template <class Place>
GameObject* InstantiateCopy(const GameObject* original, Transform* parent, Place&& place) {
    if (!IsAlive(original)) {
        Log::Line("The object you want to instantiate is null.");
        return nullptr;
    }
    Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::SceneForNewObjects();
    Lifecycle::BeginDeferred();
    CloneMap copies;
    std::vector<Component*> copied;
    // The copy starts as a root, whatever parent was asked for; place hangs it there afterwards.
    GameObject* copy = CopyHierarchy(original, nullptr, scene, copies, copied);
    // Waits until the whole hierarchy is copied, since a component may refer to a child that is
    // copied after it.
    for (Component* component : copied) {
        component->RemapReferences(copies);
    }
    copy->name = original->name + "(Clone)";
    place(copy);
    Lifecycle::EndDeferred();
    return copy;
}

}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Components go first, in reverse order, while the object is still whole.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), SceneManager::SceneForNewObjects());
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (scene == nullptr) {
        scene = SceneManager::SceneForNewObjects();
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Set before the transform is attached, because Lifecycle::Attached asks IsTemplate, which
    // reads the scene.
    raw->scene_ = scene;
    scene->Adopt(std::move(object));
    // The transform is the first component of every object, and the destructor, working backwards,
    // frees it last.
    auto transform = std::make_unique<Transform>();
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform), &CloneComponentAs<Transform>);
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent == nullptr) {
        return Create(std::move(name));
    }
    GameObject* raw = Create(std::move(name), parent->gameObject()->scene());
    raw->transform()->SetParent(parent, false);
    return raw;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return Create(std::move(name), SceneManager::TemplateStore());
}

bool GameObject::IsTemplate() const {
    return scene_ != nullptr && scene_->IsTemplateStore();
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent,
                                    bool worldPositionStays) {
    return InstantiateCopy(original, parent, [&](GameObject* copy) {
        if (parent == nullptr) {
            return;
        }
        // The copy has only the original's local values, so its world position and rotation are
        // set while it is still a root. For an original at local x 1 under an unrotated, unscaled
        // parent at x 10, the copy starts at 1 and is moved to 11 before it is hung from the new
        // parent.
        if (worldPositionStays) {
            copy->transform()->SetPosition(original->transform()->position());
            copy->transform()->SetRotation(original->transform()->rotation());
        }
        copy->transform()->SetParent(parent, worldPositionStays);
    });
}

GameObject* GameObject::Instantiate(const GameObject* original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    return InstantiateCopy(original, parent, [&](GameObject* copy) {
        if (parent != nullptr) {
            // Parenting comes first, so the position and rotation set next are the final ones and
            // the parent's own placement does not shift them.
            copy->transform()->SetParent(parent, false);
        }
        copy->transform()->SetPositionAndRotation(position, rotation);
    });
}

// Owner and cloner are filled in before Lifecycle hears of the component, because outside a
// deferred section Awake and OnEnable may run before this returns.
Component* GameObject::Attach(std::unique_ptr<Component> component,
                              std::unique_ptr<Component> (*cloner)(const Component&)) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(component));
    Lifecycle::Attached(raw);
    return raw;
}

// The cloner was recorded when the source was attached and knows its concrete type. It returns
// null for a type without a copy constructor, which is logged. The copy keeps the same cloner, so
// it can be copied in turn.
Component* GameObject::CopyComponent(const Component& source) {
    if (source.cloner_ == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Component> copy = source.cloner_(source);
    if (!copy) {
        Log::Line("Component " + source.TypeName() + " cannot be copied; left out of the copy.");
        return nullptr;
    }
    return Attach(std::move(copy), source.cloner_);
}

// Frees the components that were killed; destroying a single component ends with this call, after
// its callbacks have run.
void GameObject::DetachDead() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& component) {
        return !IsAlive(component.get());
    });
}

// Asks each ancestor in turn, so one inactive object switches off everything below it while their
// own flags stay as they are.
bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) {
        return false;
    }
    Transform* parent = transform_ ? transform_->parent() : nullptr;
    return parent == nullptr || parent->gameObject()->activeInHierarchy();
}

// Setting the present value again triggers no callbacks. A change is applied to the whole
// hierarchy, as the descendants' state depends on this flag too.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    Lifecycle::Refresh(this);
}

std::vector<GameObject*> GameObject::Hierarchy(bool includeInactive) const {
    std::vector<GameObject*> out;
    CollectHierarchy(this, includeInactive, out);
    return out;
}

// Leaves out inactive objects but keeps climbing: for an inactive child of an active root,
// Ancestry(false) holds just the root.
std::vector<GameObject*> GameObject::Ancestry(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
        if (includeInactive || object->activeInHierarchy()) {
            out.push_back(const_cast<GameObject*>(object));
        }
    }
    return out;
}

GameObject* GameObject::Parent() const {
    Transform* parent = transform_ ? transform_->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // For "A/B/C" the root must be named "A", and its transform is asked for "B/C". Both
            // the root and the object found must be active.
            if (name.find('/') != std::string_view::npos) {
                auto slash = name.find('/');
                if (root->name == name.substr(0, slash) && root->activeInHierarchy()) {
                    Transform* found = root->transform()->Find(name.substr(slash + 1));
                    if (found && found->gameObject()->activeInHierarchy()) {
                        return found->gameObject();
                    }
                }
                continue;
            }
            for (GameObject* object : root->Hierarchy(false)) {
                if (object->name == name) {
                    return object;
                }
            }
        }
    }
    return nullptr;
}

// Gathers every match before taking the first, in the order of loaded scenes, then roots, then
// depth first.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (GameObject* object : root->Hierarchy(false)) {
                if (object->tag == tag) {
                    result.push_back(object);
                }
            }
        }
    }
    return result;
}

}  // namespace engine
