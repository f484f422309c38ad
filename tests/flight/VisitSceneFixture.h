/*
 * Gives tests the steps of a visit in the sector scene: open a system, visit a body, close tips,
 * leave the orbit. Each step taps the real button and then runs the loop until the scene reports
 * that it has finished. Open comes first, because it finds the pin that Visit and Exit work
 * through.
 */
#pragma once

#include <string>

#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "sector/SectorKeys.h"
#include "sector/scene/HalcyraSceneFixture.h"

// Visits and exits in the sector scene as the app loads it, driven through the pin's buttons.
class VisitSceneFixture : public HalcyraSceneFixture {
protected:
    using WarpPinExtra = Orvenna::SectorScene::WarpPinExtra;

    // The system name is saved before loading because the scene reads it from there. The pin is
    // looked up only after the opening camera warp has ended and a few more frames have run.
    void Open(const std::string& system) {
        save::Save(sectorkeys::SystemNameToGO, system);
        ASSERT_NE(Load(), nullptr);
        engine::Loop::RunUntil([] { return !CommonGlobals::cameraWarping; }, 400);
        engine::Loop::Run(5);
        pin = engine::FindFirstObjectByType<WarpPinExtra>();
        ASSERT_NE(pin, nullptr);
    }

    static space::FloatingTarget* Target(const std::string& name) {
        for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
            if (target->ObjectName() == name) {
                return target;
            }
        }
        return nullptr;
    }

    void Visit(const std::string& name) {
        space::FloatingTarget* target = Target(name);
        ASSERT_NE(target, nullptr) << name;
        pin->PickExtra(target);
        pin->VisitS3Button->SetActive(true);
        pin->VisitS3Button->GetComponent<ui::Button>()->Tap();
        // The shield covers the screen during the transition, so its disappearance marks the end
        // of the visit.
        engine::Loop::RunUntil([this] { return !pin->FakeShield->activeSelf(); }, 100);
    }

    // A first visit may show a discovery tip; the user closes it.
    static void CloseTips() {
        for (ui::Popup* popup : engine::FindObjectsByType<ui::Popup>()) {
            for (ui::Button* button : popup->gameObject()->GetComponentsInChildren<ui::Button>()) {
                button->Tap();
            }
        }
        engine::Loop::Run(2);
    }

    void Exit() {
        ASSERT_TRUE(pin->ExitOrbitButton->activeSelf());
        pin->ExitOrbitButton->GetComponent<ui::Button>()->Tap();
        // Both conditions are needed: the index shows that the system view is back, the shield
        // that the transition is over.
        engine::Loop::RunUntil(
            [this] { return pin->warpIndex == 0 && !pin->FakeShield->activeSelf(); }, 100);
        engine::Loop::Run(2);
    }

    // Null until Open has run; owned by the scene.
    WarpPinExtra* pin = nullptr;
};
