#include <cstdio>
#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "galaxy/FloatingSpawnerOrionMap.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/WarpPinS1Extra.h"
#include "platform/engine/Device.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchSelectable.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Button.h"
#include "scenes/GalaxySceneSummary.h"
#include "scenes/LaidOutSystemSummary.h"
#include "sector/Scene3.h"
#include "sector/SectorKeys.h"

namespace app {

namespace {

using Orvenna::GalaxyScene::FloatingSpawnerOrionMap;
using Orvenna::GalaxyScene::Scene1Globals;
using Orvenna::GalaxyScene::S1::WarpPinS1Extra;

// Real seconds the warp may take beyond its own 2.5 s before the job goes on without it.
constexpr double kWarpSlackSeconds = 10.0;
// Frames the sector scene may take to load once the galaxy scene hands a system over.
constexpr int kSceneFrames = 60;

space::FloatingTarget* LiveTarget(const std::string& name) {
    for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
        if (target->ObjectName() == name) {
            return target;
        }
    }
    return nullptr;
}

void Press(const engine::Ref<engine::GameObject>& button) {
    if (auto* widget = button ? button->GetComponent<ui::Button>() : nullptr) {
        widget->onClick.Invoke();
    }
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A region of the galaxy model is chosen by touching it; the tap on the model then pins it.
space::FloatingTarget* SelectRegion(const std::string& name) {
    engine::GameObject* model = Scene1Globals::MilkyWay.get();
    engine::Transform* region = model != nullptr ? model->transform()->Find(name) : nullptr;
    if (region == nullptr || region->childCount() == 0) {
        return nullptr;
    }
    auto* selectable = region->GetChild(0)->gameObject()->GetComponent<input::TouchSelectable>();
    if (selectable == nullptr) {
        return nullptr;
    }
    selectable->SelectWithoutFinger();
    engine::Log::Line("Touched the region " + Quoted(name) + " of the galaxy model");
    return LiveTarget(model->name);
}

// The target a finger goes down on for name: its own, a region's galaxy model, or a structure
// of the arm map, which the structures-map button opens first.
space::FloatingTarget* TargetToTap(const std::string& name) {
    if (space::FloatingTarget* own = LiveTarget(name)) {
        return own;
    }
    if (space::FloatingTarget* model = SelectRegion(name)) {
        return model;
    }
    auto* map = engine::FindFirstObjectByType<FloatingSpawnerOrionMap>();
    const Scene1Globals* globals = Scene1Globals::Instance();
    if (map != nullptr && !map->isOrionToggled && globals != nullptr &&
        Shown(globals->StructuresMapButton)) {
        engine::Log::Line("Opening the structures map");
        Press(globals->StructuresMapButton);
        engine::Loop::Step();
        return LiveTarget(name);
    }
    return nullptr;
}

bool Tap(WarpPinS1Extra& pin, space::FloatingTarget& target) {
    const std::optional<engine::Vector3> screen = pin.ScreenPointOf(target);
    if (!screen || screen->z < 0.0f) {
        engine::Log::Line(Quoted(target.ObjectName()) + " is behind the galaxy camera");
        return false;
    }
    input::Touch::PressFinger(kFinger, {screen->x, screen->y});
    engine::Loop::Step();
    input::Touch::ReleaseFinger(kFinger);
    engine::Loop::Step();
    if (!pin.currentTarget) {
        engine::Log::Line("The tap at " + Pixels(*screen) + " px picked nothing");
        return false;
    }
    const bool onScreen = screen->x >= 0.0f && screen->y >= 0.0f &&
                          screen->x <= static_cast<float>(engine::Screen::width) &&
                          screen->y <= static_cast<float>(engine::Screen::height);
    engine::Log::Line("Picked " + Quoted(pin.currentTarget->warpName) + " with a tap at " +
                      Pixels(*screen) + " px" +
                      (onScreen ? "" : ", beyond the screen's edge, as a pan would bring it in"));
    return true;
}

}  // namespace

int MainJob::WarpInGalaxyScene() const {
    const std::string& name = *options_.warp;
    auto* pin = engine::FindFirstObjectByType<WarpPinS1Extra>();
    space::FloatingTarget* target = pin != nullptr ? TargetToTap(name) : nullptr;
    if (target == nullptr) {
        engine::Log::Line("Nothing named " + Quoted(name) + " can be picked in this view");
        return 1;
    }
    if (!Tap(*pin, *target)) {
        return 1;
    }
    // The warp button where the pin offers it, else a satellite's centre button.
    const engine::Ref<engine::GameObject>& button =
        Shown(pin->VisitS1Button) ? pin->VisitS1Button : pin->CenterObjectButton;
    if (!Shown(button)) {
        engine::Log::Line(Quoted(name) + " offers no warp from this view");
        return 1;
    }
    // A star opens in the sector scene, which looks systems up in the shipped database when
    // the data server cannot answer; the galaxy menu has not loaded it.
    const space::FloatingTarget& picked = *pin->currentTarget;
    if ((picked.warpName == Orvenna::SectorScene::Scene3::DefaultSystem ||
         WarpPinS1Extra::IsMemberStar(picked)) &&
        !LoadLocalDatabase()) {
        engine::Log::Line("The shipped system database did not load");
    }
    save::DeleteKey(sectorkeys::SystemNameToGO);
    Press(button);
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() +
                            WarpPinS1Extra::kWarpSeconds + kWarpSlackSeconds;
    engine::Ref<WarpPinS1Extra> live(pin);
    while (live && live->currentTarget && engine::Time::realtimeSinceStartupAsDouble() < deadline) {
        engine::Loop::Step();
    }
    engine::Loop::Step();
    if (!save::KeyExists(sectorkeys::SystemNameToGO)) {
        std::cout << scenes::GalaxySceneSummary();
        return 0;
    }
    // The galaxy scene handed a system to the sector scene.
    const std::string system = save::Load<std::string>(sectorkeys::SystemNameToGO);
    engine::Log::Line("Opening " + Quoted(system) + " in the sector scene");
    if (!engine::Loop::RunUntil(
            [] { return engine::SceneManager::IsLoaded(sectorkeys::SectorScene); }, kSceneFrames) ||
        !AwaitLaidOutSystem(system)) {
        return 1;
    }
    return PrintLaidOutSystem();
}

}  // namespace app
