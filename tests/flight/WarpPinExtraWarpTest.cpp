/*
 * Drives the warp pin through whole warps on simulated time and checks which signals go out, when,
 * and what is shown or hidden afterwards. SetUp adds the objects the pin switches and logs each
 * watched signal in `seen` with its second since `start`. A test then sets options and a target in
 * the pin and the shared globals, calls the pin or sends it a signal, runs the loop and compares
 * the results. Tests that loop over cases reuse one pin, so they clear the log before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/WarpPinFixture.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace {

using engine::GameObject;

class WarpPinWarpTest : public WarpPinFixture {
protected:
    void SetUp() override {
        WarpPinFixture::SetUp();
        GameObject* backdrop = GameObject::Create("Background");
        stars = GameObject::Create("Stars", backdrop->transform());
        Scene3Globals::Background = backdrop;
        Scene3Globals::Scene2 = GameObject::Create("Scene2");
        pin->FakeShield = GameObject::Create("FakeShield");
        pin->VisitS3Button = GameObject::Create("VisitS3Button");
        pin->VisitS3Button->AddComponent<ui::Button>()->onClick.AddListener([this] { ++visits; });
        pin->VisitS3Button->SetActive(false);
        // The pin is given the pivot's look script and never the field itself, so the names and
        // the nesting of pivot, camera and field are all it has to find the field by.
        GameObject* lookPivot = GameObject::Create("OrbitPivot");
        pin->CameraLookScript = lookPivot->AddComponent<input::PitchYaw>();
        GameObject* orbitCamera = GameObject::Create("OrbitCamera", lookPivot->transform());
        field = GameObject::Create("WarpField", orbitCamera->transform());
        GameObject* ship = GameObject::Create("RocketShip");
        pin->RocketShip = ship->AddComponent<space::FloatingObject>();
        for (ui::SignalId signal : {appsignals::Warp, appsignals::Flash, appsignals::EndWarp,
                                    appsignals::TriggerGetSystemInfo, appsignals::UpdateDistance}) {
            // `signal` is captured by value because the listener outlives the loop variable; by
            // reference, it would dangle once the loop moved on.
            ui::Signals::Bind(pin, signal, [this, signal](const std::string&) {
                seen.push_back(std::string(signal.name) + "@" + Seconds());
            });
        }
        start = engine::Time::timeAsDouble();
    }

    // Rounds to the nearest whole second, so a signal logged at 1.875 s and one at 2.125 s both
    // read 2; the log proves order and rough time, not the exact frame.
    std::string Seconds() const {
        return std::to_string(static_cast<int>(std::lround(engine::Time::timeAsDouble() - start)));
    }

    // Turns seconds into whole loop steps, rounding to the nearest: with steps of 0.125 s, 2.875 s
    // is 23 steps.
    static void RunSeconds(double seconds) {
        engine::Loop::Run(static_cast<int>(std::lround(seconds / kStep)));
    }

    static std::shared_ptr<ObjectInfo> System(const char* name, const char* body) {
        auto system = std::make_shared<ObjectInfo>();
        system->NAME = name;
        auto component = std::make_shared<SystemComponent>();
        component->NAME = body;
        system->COMPONENT = std::vector<ComponentPtr>{component};
        return system;
    }

    GameObject* stars = nullptr;
    GameObject* field = nullptr;
    std::vector<std::string> seen;
    int visits = 0;
    double start = 0.0;
};

TEST_F(WarpPinWarpTest, TheSystemWarpRaisesItsSignalsInOrderOnTheEngineClock) {
    struct Case {
        const char* what;
        bool warpOption;
        bool flashOption;
        bool target;
        std::vector<std::string> signals;
        bool cameraWarps;
    };
    const Case cases[] = {
        {"warping on",
         true,
         true,
         true,
         {"Warp@0", "Flash@2", "TriggerGetSystemInfo@2", "EndWarp@2"},
         true},
        {"flashing off",
         true,
         false,
         true,
         {"Warp@0", "TriggerGetSystemInfo@2", "EndWarp@2"},
         true},
        // Without a target there is nothing to turn to: the flash and the arrival come at once.
        {"no target",
         true,
         true,
         false,
         {"Warp@0", "Flash@0", "TriggerGetSystemInfo@0", "EndWarp@0"},
         false},
        {"warping off", false, true, true, {"TriggerGetSystemInfo@0", "EndWarp@0"}, false},
    };
    for (const Case& c : cases) {
        HalcyraGlobals::WarpOption = c.warpOption;
        HalcyraGlobals::WarpFlashOption = c.flashOption;
        warp->AbortWarp();
        seen.clear();
        // Each case lets 2 s pass, so without a new zero point the second case's first signal
        // would read Warp@2 instead of Warp@0.
        start = engine::Time::timeAsDouble();
        pin->currentTarget = c.target ? AddTarget("Sirius", 0.0, 0.0, 1000.0) : nullptr;
        pin->ZoomTransition();
        EXPECT_EQ(warp->IsWarping(), c.cameraWarps) << c.what;
        // Input stays blocked until the arrival.
        const bool arrivedAtOnce = c.signals.back() == "EndWarp@0";
        // The last expected signal tells when the arrival is: EndWarp@2 means the shield must be
        // up now, EndWarp@0 that it is already down again.
        EXPECT_EQ(pin->FakeShield->activeSelf(), !arrivedAtOnce) << c.what;
        if (c.target && c.warpOption) {
            EXPECT_FALSE(stars->activeSelf()) << c.what << ": the backdrop's stars hide";
            EXPECT_TRUE(look->CenterIt) << c.what;
        }
        RunSeconds(2.0);
        // The whole log is compared, so a signal sent twice or out of turn fails too.
        // UpdateDistance is listened to but stands in no row, which means it must not be sent in
        // these 2 s.
        EXPECT_EQ(seen, c.signals) << c.what;
        EXPECT_EQ(Picked(), "none") << c.what;
        EXPECT_TRUE(stars->activeSelf()) << c.what;
        EXPECT_FALSE(Scene3Globals::Scene2->activeSelf()) << c.what;
        EXPECT_TRUE(pin->VisitS3Button->activeSelf()) << c.what;
        EXPECT_FALSE(pin->FakeShield->activeSelf()) << c.what;
        EXPECT_FALSE(look->CenterIt) << c.what;
        // Shown again so that the next case has something to hide; left inactive, the check above
        // would pass without the pin doing anything.
        Scene3Globals::Scene2->SetActive(true);
    }
}

TEST_F(WarpPinWarpTest, ThePinComesBackThreeSecondsAfterTheArrival) {
    // With warping off the arrival comes at once, so the three seconds count from the
    // ZoomTransition call.
    HalcyraGlobals::WarpOption = false;
    pin->group->gameObject()->SetActive(false);
    field->SetActive(true);
    field->transform()->localPosition = {0.0f, 0.0f, 5.0f};
    pin->ZoomTransition();
    // 23 steps of 0.125 s end one step short of 3 s; the two steps further down end at 3.125 s,
    // just past it.
    RunSeconds(2.875);
    EXPECT_FALSE(pin->group->gameObject()->activeSelf());
    EXPECT_TRUE(field->activeSelf());
    RunSeconds(0.25);
    EXPECT_TRUE(pin->group->gameObject()->activeSelf());
    EXPECT_FALSE(field->activeSelf());
    EXPECT_EQ(field->transform()->localPosition, engine::Vector3(0.0f, 0.0f, -20.0f));
}

TEST_F(WarpPinWarpTest, EachWarpRequestMovesTheCameraAndRaisesOnWarp) {
    int raised = 0;
    pin->OnWarp().AddListener([&raised] { ++raised; });
    auto* centre = GameObject::Create("MC")->AddComponent<space::FloatingPoint>();
    centre->position = space::FloatingPosition(7.0, 0.0, 0.0);
    Scene3Globals::MC = centre;
    pin->currentTarget = AddTarget("Planet", 0.0, 0.0, 1000.0);
    // Stores the centre's position of this moment, x = 7, in InitialPosition; ClickWarpBack later
    // returns the centre there, wherever it has been moved since.
    pin->ClickWarp();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(warp->IsWarping());
    EXPECT_TRUE(look->CenterIt);
    EXPECT_EQ(pin->InitialPosition, space::FloatingPosition(7.0, 0.0, 0.0));

    // The warp back puts the system centre where the last warp found it, 3.2 s later.
    centre->position = space::FloatingPosition(-50.0, 0.0, 0.0);
    pin->ClickWarpBack();
    EXPECT_EQ(raised, 2);
    // Step 25 ends at 3.125 s, before the 3.2 s are up, so the centre still stands at -50; step 26
    // ends at 3.25 s and finds it back at 7.
    RunSeconds(3.125);
    EXPECT_EQ(centre->position, space::FloatingPosition(-50.0, 0.0, 0.0));
    RunSeconds(0.125);
    EXPECT_EQ(centre->position, space::FloatingPosition(7.0, 0.0, 0.0));
    EXPECT_EQ(Picked(), "none");
    EXPECT_EQ(pin->RocketShip->position, space::FloatingPosition());
    EXPECT_FALSE(warp->IsWarping());
}

TEST_F(WarpPinWarpTest, TheObjectToOpenIsAlwaysDeletedAndOpenedWhenTheSystemHasIt) {
    struct Case {
        const char* what;
        std::shared_ptr<ObjectInfo> system;
        const char* saved;  // null: nothing saved
        bool pairType;
        bool opened;
    };
    // Only the first row meets every condition; each of the others breaks one: the name is not in
    // the system, the system is a pair, no system is shown, or nothing is saved.
    const Case cases[] = {
        {"a body of the system", System("Sol", "Mars"), "Mars", false, true},
        {"a name the system lacks", System("Sol", "Mars"), "Vulcan", false, false},
        {"a system of a pair", System("Sirius", "Mars"), "Mars", true, false},
        {"no system shown", nullptr, "Mars", false, false},
        {"nothing saved", System("Sol", "Mars"), nullptr, false, false},
    };
    for (const Case& c : cases) {
        GameObject* objectTarget = AddTarget("Mars", 0.0, 0.0, 1000.0)->gameObject();
        CommonGlobals::FloatingTargets = std::vector<engine::Ref<space::FloatingTarget>>{
            objectTarget->GetComponent<space::FloatingTarget>()};
        if (c.system && c.pairType) {
            c.system->PAIRTYPE = "Visual";
        }
        CommonGlobals::currentObjectInfo = c.system;
        if (c.saved != nullptr) {
            save::Save(sectorkeys::ObjectNameToGO, std::string(c.saved));
        }
        pin->currentTarget = nullptr;
        visits = 0;
        seen.clear();
        ui::Signals::Send(appsignals::WarpToPlanet);
        EXPECT_FALSE(save::KeyExists(sectorkeys::ObjectNameToGO)) << c.what;
        engine::Loop::Step();
        EXPECT_EQ(visits, c.opened ? 1 : 0) << c.what;
        EXPECT_EQ(Picked(), c.opened ? "Mars" : "none") << c.what;
        EXPECT_EQ(seen.size(), c.opened ? 1u : 0u) << c.what;
        objectTarget->SetActive(false);
    }
}

TEST_F(WarpPinWarpTest, ALowResolutionDeviceOpensTheObjectAfterTheEntryWarp) {
    CommonGlobals::lowRes = true;
    CommonGlobals::cameraWarping = true;
    CommonGlobals::currentObjectInfo = System("Sol", "Mars");
    save::Save(sectorkeys::ObjectNameToGO, std::string("Mars"));
    pin->WarpToObject();
    RunSeconds(1.0);
    EXPECT_EQ(visits, 0);
    // A step of 0.125 s is longer than the 0.1 s poll, so a single step is enough for the cleared
    // flag to be noticed.
    CommonGlobals::cameraWarping = false;
    // The next 0.1 s poll finds the warp over and waits its last frame.
    engine::Loop::Step();
    EXPECT_EQ(visits, 0);
    engine::Loop::Step();
    EXPECT_EQ(visits, 1);
}

TEST_F(WarpPinWarpTest, TheInstantTransitionShowsTheSystemWithoutMovingTheCamera) {
    Scene3Globals::Scene3 = GameObject::Create("Scene3");
    Scene3Globals::Scene3->SetActive(false);
    pin->currentTarget = AddTarget("Sirius", 0.0, 0.0, 1000.0);
    pin->ZoomTransitionInstant();
    EXPECT_TRUE(Scene3Globals::Scene3->activeSelf());
    EXPECT_FALSE(Scene3Globals::Scene2->activeSelf());
    EXPECT_FALSE(warp->IsWarping());
    EXPECT_EQ(Picked(), "none");
    EXPECT_TRUE(seen.empty());
}

}  // namespace
