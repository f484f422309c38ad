/*
 * Places objects in a tree and converts between local and world space. Only local values are
 * stored; world values are worked out by walking up the parents on every call, and world setters
 * convert back into the parent's space. The tree lives in parent_ and children_, with the scene's
 * roots_ listing objects that have no parent. SetParent keeps these in step, and the sibling
 * methods reorder whichever list holds the object.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"

namespace engine {
namespace {

Vector3 Divide(const Vector3& a, const Vector3& b) {
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity: (4, 5, 6) by (2,
    // 0, 1) gives (2, 0, 6).
    auto safe = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return Vector3(safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z));
}

}  // namespace

// A copied transform starts outside any hierarchy; Instantiate rebuilds it.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    localPosition = parent_ ? parent_->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // The parent's inverse cancels the parent's rotation when rotation() multiplies the two again.
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value;
}

void Transform::SetPositionAndRotation(const Vector3& newPosition, const Quaternion& newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}

void Transform::SetEulerAngles(const Vector3& value) {
    SetRotation(Quaternion::Euler(value));
}

Vector3 Transform::localEulerAngles() const {
    return localRotation.eulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& value) {
    localRotation = Quaternion::Euler(value);
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is approximate under a rotated parent
    // with uneven scale.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale, then rotate, then move. With scale 2, no rotation and position (1, 0, 0), point (3,
    // 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 local = localRotation * Vector3::Scale(localScale, point) + localPosition;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undoes TransformPoint in reverse, outermost parent first: 7 goes back to (7 - 1) / 2 = 3.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return Divide(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    // Position and scale play no part, so the length is kept.
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    Vector3 world = relativeTo == Space::Self ? TransformDirection(offset) : offset;
    SetPosition(position() + world);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left.
        localRotation = localRotation * turn;
        return;
    }
    SetRotation(turn * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point, then turns the object by the same amount. Half a turn
    // about the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // left alone.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would make a loop, and the walks up the parents would
    // not end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) {
        return;
    }
    // Read before parent_ changes, because these are computed through the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    GameObject* object = gameObject();
    Scene* scene = object->scene();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else if (scene != nullptr) {
        std::erase(scene->roots_, object);
    }
    parent_ = newParent;
    // An object that loses its parent stays in its current scene and becomes a root there.
    Scene* target = newParent ? newParent->gameObject()->scene() : scene;
    if (target != scene && scene != nullptr && target != nullptr) {
        // The objects below must change scene along with this one, or their scene_ would still
        // point to the old scene.
        for (GameObject* member : object->Hierarchy(true)) {
            target->Adopt(scene->Release(member));
            member->scene_ = target;
        }
    }
    if (newParent != nullptr) {
        newParent->children_.push_back(this);
    } else if (target != nullptr) {
        target->roots_.push_back(object);
    }
    // Otherwise the local values stay as they were and the object may move in the world.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of scale 2 gives local 3.
        localScale = newParent ? Divide(worldScale, newParent->lossyScale()) : worldScale;
    }
    // Comes last, once the links, scene and pose are settled.
    Lifecycle::Refresh(object);
}

Transform* Transform::root() const {
    const Transform* current = this;
    while (current->parent_ != nullptr) {
        current = current->parent_;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* current = this; current != nullptr; current = current->parent_) {
        if (current == other) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    // For "a/b" the head is "a" and the rest "b"; without a slash the head is the whole path.
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // If the rest is not found here, the loop goes on to later children of the same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    Scene* scene = gameObject()->scene();
    if (scene == nullptr) {
        return 0;
    }
    auto it = std::find(scene->roots_.begin(), scene->roots_.end(), gameObject());
    return static_cast<int>(it - scene->roots_.begin());
}

namespace {

template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    // Removing first makes index the final position: moving A to 1 in A, B, C gives B, A, C. The
    // clamp uses the shortened list, so its size means the end.
    std::erase(list, item);
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}

}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        MoveTo(parent_->children_, this, index);
        return;
    }
    if (Scene* scene = gameObject()->scene()) {
        MoveTo(scene->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // Far beyond any real list, so MoveTo clamps it to the end.
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop runs over a copy.
    auto children = children_;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

}  // namespace engine
