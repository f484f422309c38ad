#pragma once

#include <string>

#include "galaxy/FloatingSpawnerOrionMap.h"
#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/WarpPinS1Extra.h"
#include "platform/engine/Loop.h"
#include "platform/input/Touch.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"

// The galaxy scene with its target pin, driven by taps where the pin shows its targets.
class GalaxyPinFixture : public GalaxySceneFixture {
protected:
    using Pin = Orvenna::GalaxyScene::S1::WarpPinS1Extra;
    using ArmMap = Orvenna::GalaxyScene::FloatingSpawnerOrionMap;

    void Open(const std::string& name) {
        OpenOn(name);
        pin = engine::FindFirstObjectByType<Pin>();
        map = engine::FindFirstObjectByType<ArmMap>();
        ASSERT_NE(pin, nullptr);
        ASSERT_NE(map, nullptr);
    }

    engine::Vector2 ScreenOf(space::FloatingTarget* target) const {
        const std::optional<engine::Vector3> screen = pin->ScreenPointOf(*target);
        if (!screen) {
            ADD_FAILURE() << "the pin has no cameras";
            return {};
        }
        return {screen->x, screen->y};
    }

    static void Tap(engine::Vector2 point) {
        input::Touch::PressFinger(0, point);
        engine::Loop::Step();
        input::Touch::ReleaseFinger(0);
        engine::Loop::Step();
    }

    std::string Picked() const {
        return pin->currentTarget ? pin->currentTarget->ObjectName() : "none";
    }

    // The live target whose object is named name; null when there is none.
    static space::FloatingTarget* LiveTarget(const std::string& name) {
        for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
            if (target->ObjectName() == name) {
                return target;
            }
        }
        return nullptr;
    }

    // The region target of the galaxy model for a region, or the model's own for its centre.
    static space::FloatingTarget* RegionTarget(const std::string& region) {
        for (const engine::Ref<space::FloatingTarget>& target : *Globals::RegionFloatingTargets) {
            const engine::Transform* parent = target ? target->transform()->parent() : nullptr;
            if (parent != nullptr && parent->gameObject()->name == region) {
                return target.get();
            }
        }
        return nullptr;
    }

    // A tap on the picked target's warp button, then the warp's 2.5 s and a few frames.
    void WarpWith(engine::GameObject* button) {
        ASSERT_TRUE(button->activeSelf()) << button->name << " is hidden";
        button->GetComponent<ui::Button>()->onClick.Invoke();
        engine::Loop::Run(static_cast<int>(Pin::kWarpSeconds / kStep) + 4);
    }

    Pin* pin = nullptr;
    ArmMap* map = nullptr;
};
