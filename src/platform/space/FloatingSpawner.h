#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/space/FloatingLength.h"
#include "platform/space/FloatingPosition.h"

namespace space {

class FloatingObject;
class FloatingPoint;

// Places copies of its templates in the floating world. On start it runs its
// spawn-everything step, which derived spawners replace when they place objects
// themselves.
class FloatingSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    // How many objects the spawn-everything step places, and within what radius of
    // the spawner's floating point.
    int count = 0;
    FloatingLength radius{1.0};
    int seed = 0;

    // Drops templates that no longer exist.
    void BuildPrefabs();
    // The template for a spawn index: the templates are taken in turn.
    engine::GameObject* PickPrefab(int index) const;
    // A copy of the picked template under this spawner, at position, with a floating
    // object; null when there is no template.
    FloatingObject* Spawn(const FloatingPosition& position, int index = 0);
    virtual void SpawnAll();
    // The floating point the spawner belongs to (its own or a parent's).
    FloatingPoint* floatingPoint() const { return floatingPoint_.get(); }
    std::vector<FloatingObject*> Instances() const;

    void OnEnable() override;
    void OnDisable() override { floatingPoint_ = nullptr; }
    void Start() override { SpawnAll(); }

private:
    engine::Ref<FloatingPoint> floatingPoint_;
    std::vector<engine::Ref<FloatingObject>> instances_;
};

}  // namespace space
