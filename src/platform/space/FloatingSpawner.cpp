/*
 * Instantiates copies of templates at random places in a ball around a centre and keeps references
 * to them. SpawnAll finds the centre, seeds the shared generator and calls Spawn for each index;
 * Spawn gets its template from PickPrefab, places the copy and records it. OnEnable has to look up
 * the floating point before SpawnAll runs, or the centre is taken from the transform instead.
 */
#include "platform/space/FloatingSpawner.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingObject.h"

namespace space {

void FloatingSpawner::BuildPrefabs() {
    prefabs.erase(std::remove_if(prefabs.begin(), prefabs.end(),
                                 [](const engine::Ref<engine::GameObject>& prefab) {
                                     return prefab.get() == nullptr;
                                 }),
                  prefabs.end());
}

engine::GameObject* FloatingSpawner::PickPrefab(int index) const {
    std::vector<engine::GameObject*> live;
    for (const auto& prefab : prefabs) {
        if (prefab) {
            live.push_back(prefab.get());
        }
    }
    if (live.empty()) {
        return nullptr;
    }
    int size = static_cast<int>(live.size());
    // The second remainder keeps negative indices in range: with 3 live templates, index 4 gives 1
    // and index -1 gives 2. Dead templates are not counted, so losing one shifts which template an
    // index picks.
    return live[((index % size) + size) % size];
}

FloatingObject* FloatingSpawner::Spawn(const FloatingPosition& position, int index) {
    engine::GameObject* prefab = PickPrefab(index);
    if (prefab == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(prefab, transform());
    auto* object = copy->GetComponent<FloatingObject>();
    // The position is set through a floating object, so a template without one has it added to the
    // copy.
    if (object == nullptr) {
        object = copy->AddComponent<FloatingObject>();
    }
    object->SetPositionAndApply(position);
    // Destroyed copies go now: a scene that respawns on every opening would otherwise keep
    // a dead handle for each object it ever spawned.
    std::erase_if(instances_,
                  [](const engine::Ref<FloatingObject>& instance) { return !instance; });
    instances_.push_back(object);
    return object;
}

void FloatingSpawner::SpawnAll() {
    if (count <= 0) {
        return;
    }
    FloatingPosition centre = floatingPoint_ ? floatingPoint_->position
                                             : FloatingCamera::PositionOf(transform()->position());
    // Saved before InitState overwrites it. Seeding here makes the same seed draw the same offsets
    // on each run.
    engine::Random::State saved = engine::Random::state();
    engine::Random::InitState(seed);
    for (int index = 0; index < count; ++index) {
        engine::Vector3d offset(engine::Random::insideUnitSphere());
        Spawn(centre + offset * radius.meters(), index);
    }
    // The shared generator goes on as if the spawner had not drawn from it.
    engine::Random::state(saved);
}

std::vector<FloatingObject*> FloatingSpawner::Instances() const {
    std::vector<FloatingObject*> result;
    for (const auto& instance : instances_) {
        if (instance) {
            result.push_back(instance.get());
        }
    }
    return result;
}

void FloatingSpawner::OnEnable() {
    floatingPoint_ = GetComponentInParent<FloatingPoint>();
}

}  // namespace space
