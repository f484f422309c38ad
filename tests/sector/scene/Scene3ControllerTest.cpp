/*
 * Runs the sector controller in an almost empty scene and checks its timers, signals and saved
 * settings one at a time. Load builds the scene, gives the controller its camera, label and
 * distance keeper and runs one frame; a test prepares globals and saved values before it and then
 * steps the loop or calls the controller directly. Outgoing requests are counted in the signal
 * history, which is cleared between the parts of a test. The ad flags and the ad threshold are
 * static, so they outlive a scene and have to be reset or expected by the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/MaintainDistance.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Camera.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"

namespace {

using testing::ElementsAre;

// The controller alone in an empty sector scene, with the camera and the distance label and
// keeper that scene data gives it; nothing opens, which the timers do not mind.
class Scene3ControllerTest : public SectorTest {
protected:
    using Scene3 = Orvenna::SectorScene::Scene3;

    // sceneData adds what a test needs to the scene before the controller wakes.
    Scene3* Load(const std::function<void(engine::Scene&)>& sceneData = {}) {
        // Loading as the single scene replaces the previous one, so a test can call Load several
        // times and get a new controller.
        engine::Scene* loaded =
            engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Single);
        if (sceneData) {
            sceneData(*loaded);
        }
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<space::Camera>();
        auto* controller = engine::GameObject::Create("Scene3")->AddComponent<Scene3>();
        controller->ZoomDistance = camera->AddComponent<input::MaintainDistance>();
        // Without the clamp the tests can set distances far beyond the normal zoom range and have
        // them read back unchanged.
        controller->ZoomDistance->clamp = false;
        controller->AUDistance = engine::GameObject::Create("AUDistance")->AddComponent<ui::Text>();
        // The references above are set before this first frame, in which the controller starts
        // working with them.
        engine::Loop::Step();
        return controller;
    }

    // Counts since the last ClearHistory; category and name must both match.
    static std::size_t Sent(const std::string& category, const std::string& name) {
        std::size_t count = 0;
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            count += record.category == category && record.name == name ? 1 : 0;
        }
        return count;
    }

    // Minutes of frames until the ad is due; -1 when it is not within the limit.
    static double MinutesUntilAdTime(double limitMinutes) {
        const double start = engine::Time::timeAsDouble();
        // A flag that is already up ends the loop at once with 0, so callers clear it before
        // measuring the next gap.
        while (!CommonGlobals::timeForAd) {
            // Measured in engine time, not in frames or real time. The limit keeps the loop from
            // running forever if the ad never falls due.
            if (engine::Time::timeAsDouble() - start > limitMinutes * 60.0) {
                return -1.0;
            }
            engine::Loop::Step();
        }
        return (engine::Time::timeAsDouble() - start) / 60.0;
    }
};

TEST_F(Scene3ControllerTest, AnInterstitialIsRequestedAt1Point9MinutesAndDueAt2) {
    Load();
    const auto runMinutes = [](double minutes) {
        // The cast drops a started frame, so a run can be up to one frame shorter than asked for.
        engine::Loop::Run(static_cast<int>(minutes * 60.0 / kStep));
    };
    // The runs add up to 1.85, 1.95, 1.98 and 2.02 minutes, which puts a check on each side of 1.9
    // and of 2.
    runMinutes(1.85);
    EXPECT_EQ(Sent(appsignals::RequestInterstitial.category, appsignals::RequestInterstitial.name),
              0u);
    EXPECT_FALSE(CommonGlobals::requestAd);
    runMinutes(0.1);
    EXPECT_EQ(Sent(appsignals::RequestInterstitial.category, appsignals::RequestInterstitial.name),
              1u);
    EXPECT_TRUE(CommonGlobals::requestAd);
    EXPECT_FALSE(CommonGlobals::timeForAd);
    runMinutes(0.03);
    EXPECT_FALSE(CommonGlobals::timeForAd);
    runMinutes(0.04);
    EXPECT_TRUE(CommonGlobals::timeForAd);
    EXPECT_TRUE(log.Contains("Ad Time!"));
    EXPECT_EQ(Sent(appsignals::RequestInterstitial.category, appsignals::RequestInterstitial.name),
              1u)
        << "requested once per threshold";
    // While the ad is due, time stands still.
    runMinutes(3);
    // Three more minutes would pass the next threshold if the clock still ran, so a single log
    // entry shows that it is held.
    EXPECT_EQ(log.Count("Ad Time!"), 1u);
}

TEST_F(Scene3ControllerTest, ThresholdsRunTwoTwoThreeThreeFiveAndCarryAcrossScenes) {
    Load();
    std::vector<int> gaps;
    for (int i = 0; i < 5; ++i) {
        const double minutes = MinutesUntilAdTime(10);
        ASSERT_GT(minutes, 0.0);
        // Adding 0.5 before the cast rounds to the nearest minute, so a frame more or less does
        // not change the gap: 1.998 and 2.002 both give 2.
        gaps.push_back(static_cast<int>(minutes + 0.5));
        // What the ad side does once it has shown the interstitial.
        CommonGlobals::timeForAd = false;
        // Both flags are lowered: the raised timeForAd holds the clock, and a new request can be
        // told from the old one.
        CommonGlobals::requestAd = false;
    }
    EXPECT_THAT(gaps, ElementsAre(2, 2, 3, 3, 5));

    // A new scene goes on from the threshold reached, counting it twice again.
    Load();
    // The loop ended after the first 5. The threshold is a static member, so the new controller
    // finds it there and waits another five minutes.
    EXPECT_EQ(Scene3::fibo, 5);
    EXPECT_EQ(static_cast<int>(MinutesUntilAdTime(10) + 0.5), 5);
}

TEST_F(Scene3ControllerTest, RatingIsAskedForOnTheFirstFrameUnlessAlreadyAsked) {
    Load();
    engine::Loop::Run(3);
    EXPECT_EQ(Sent(appsignals::RequestRating.category, appsignals::RequestRating.name), 1u);

    ui::Signals::ClearHistory();
    // The saved mark has to be there before Load, because the request goes out at the very start.
    // The history was cleared so that the first controller's request is not counted again.
    save::Save("rating2", true);
    Load();
    engine::Loop::Run(3);
    EXPECT_EQ(Sent(appsignals::RequestRating.category, appsignals::RequestRating.name), 0u);
}

TEST_F(Scene3ControllerTest, DistanceReadOutAndTheOneExitSignal) {
    Scene3* controller = Load();
    ASSERT_NE(controller->ZoomDistance.get(), nullptr);
    space::Camera* camera = space::Camera::main();
    ASSERT_NE(camera, nullptr);
    CommonGlobals::scene = 1;

    // The read-out is the keeper's distance divided by DistanceUnit, so exactly one unit reads as
    // 1 AU.
    controller->ZoomDistance->distance = Scene3::DistanceUnit;
    controller->UpdateDistance();
    EXPECT_EQ(controller->AUDistance->text, "1 AU");

    struct Case {
        float readOut;
        float fieldOfView;
        int edition;
        // The first three cases each miss one condition of the exit: distance, field of view or
        // edition. The last meets them all.
        bool exits;
    } cases[] = {
        {9990000.0f, 60.0f, 1, false},  // not past the limit
        {9990100.0f, 61.0f, 1, false},  // zoomed out wide
        {9990100.0f, 60.0f, 0, false},  // the galaxy edition never leaves
        {9990100.0f, 60.0f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOut);
        ui::Signals::ClearHistory();
        // The flag blocks repeats, so it is lowered for each case; otherwise an earlier exit could
        // silence a later one.
        controller->sendSignalOnce = false;
        CommonGlobals::scene = c.edition;
        camera->fieldOfView = c.fieldOfView;
        controller->ZoomDistance->distance = c.readOut * Scene3::DistanceUnit;
        controller->UpdateDistance();
        // The second call, with nothing changed, must not send the exit signal again.
        controller->UpdateDistance();
        EXPECT_EQ(Sent(appsignals::ExitSystem.category, appsignals::ExitSystem.name),
                  c.exits ? 1u : 0u);
    }

    // A hidden read-out is left alone.
    controller->AUDistance->gameObject()->SetActive(false);
    // Any update would overwrite this marker with the distance, so its survival shows that the
    // label was skipped.
    controller->AUDistance->text = "kept";
    controller->UpdateDistance();
    EXPECT_EQ(controller->AUDistance->text, "kept");
}

TEST_F(Scene3ControllerTest, StartSetsTheAsteroidLimitByMemoryAndAppliesSavedWarpSettingsAfter) {
    struct Case {
        int memory;
        // The values sit on both sides of the two limits: below 2200 gives 3000 asteroids, from
        // 2200 to 3499 gives 6000, and from 3500 on gives 10000.
        int asteroids;
    } cases[] = {{2199, 3000}, {2200, 6000}, {3499, 6000}, {3500, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        // Set before Load, since the limit is worked out while the controller starts.
        CommonGlobals::deviceMemory = c.memory;
        Load();
        EXPECT_EQ(Scene3Globals::maxNoAsteroids, c.asteroids);
    }

    ui::Signals::ClearHistory();
    // The value in memory and the saved one differ on purpose. One Warp signal together with a
    // final false shows the order: the warp is requested first, and the saved settings are applied
    // after it.
    HalcyraGlobals::WarpOption = true;
    save::Save("WarpOption", false);
    save::Save("PulsarBG", false);
    Load();
    EXPECT_EQ(Sent(appsignals::Warp.category, appsignals::Warp.name), 1u)
        << "the first request still warps";
    EXPECT_FALSE(HalcyraGlobals::WarpOption);
    EXPECT_FALSE(HalcyraGlobals::showPulsarBG);
    EXPECT_TRUE(HalcyraGlobals::WarpFlashOption) << "an absent key leaves its setting";
}

TEST_F(Scene3ControllerTest, AnUnreadableSavedSettingIsLoggedAndTheStartGoesOn) {
    HalcyraGlobals::showPulsarBG = true;
    // Text is stored where a yes or no is expected, so reading it fails. The value in memory must
    // then stay as it was, and the rest of the start must still run.
    save::Save("PulsarBG", std::string("sometimes"));
    Load();
    EXPECT_TRUE(HalcyraGlobals::showPulsarBG);
    EXPECT_TRUE(log.Contains("Cannot read a saved setting"));
    EXPECT_FALSE(log.Contains("Exception in Scene3.Start"));
    // The unreadable value is left in the save file and not replaced by a default.
    EXPECT_EQ(save::Load<std::string>("PulsarBG"), "sometimes");
}

TEST_F(Scene3ControllerTest, WithoutTheArrivalWarpTheUiComesBackAfterASecond) {
    for (bool warp : {false, true}) {
        SCOPED_TRACE(warp);
        save::Save("WarpOption", warp);
        engine::GameObject* canvas = nullptr;
        // The globals go in through sceneData because they must exist before the controller wakes.
        // The canvas pointer is captured by reference so that the test can watch it afterwards.
        Load([&canvas](engine::Scene& scene) {
            canvas = scenes::BuildSectorGlobals(scene)->MasterCanvas.get();
            // Hidden while the system is laid out, as the scene opens.
            canvas->SetActive(false);
        });
        ASSERT_NE(canvas, nullptr);
        engine::Loop::Run(static_cast<int>(0.75 / kStep));
        EXPECT_FALSE(canvas->activeSelf());
        // The two runs add up to 1.25 seconds, past the one-second wait. With the warp on, the
        // canvas is still hidden at that point.
        engine::Loop::Run(static_cast<int>(0.5 / kStep));
        EXPECT_EQ(canvas->activeSelf(), !warp);
    }
}

TEST_F(Scene3ControllerTest, TheEndOfLoadingTurnsTheControllerToItsResting) {
    Scene3* controller = Load();
    controller->LoadingFinished();
    // The angle between the rotations is compared, not their components, because a quaternion and
    // its negative describe the same rotation.
    EXPECT_LT(engine::Quaternion::Angle(controller->transform()->rotation(),
                                        engine::Quaternion::Euler(-25.0f, 0.0f, 180.0f)),
              0.01f);
}

TEST_F(Scene3ControllerTest, ResetBackToSystemNameShowsTheOpenedSystemAgain) {
    Scene3* controller = Load();
    auto* label = engine::GameObject::Create("InfoPanelCurrentObject")->AddComponent<ui::Text>();
    Scene3Globals::InfoPanelCurrentObject = label;
    ObjectInfo opened;
    opened.NAME = "Sirius";
    // The name is taken from this saved record, not from the label or CurrentName, which are both
    // set to the companion star below.
    save::Save("ObjectInfo", opened);
    label->text = "Sirius B";
    CommonGlobals::CurrentName = "Sirius B";
    controller->ResetBackToSystemName();
    EXPECT_EQ(label->text, "Sirius");
    EXPECT_EQ(CommonGlobals::CurrentName, "Sirius");

    // A saved value that is no record leaves both as they are.
    save::Save("ObjectInfo", 42);
    label->text = "Sirius B";
    controller->ResetBackToSystemName();
    EXPECT_EQ(label->text, "Sirius B");
    EXPECT_EQ(CommonGlobals::CurrentName, "Sirius");
    EXPECT_TRUE(log.Contains("Cannot read the opened system"));
}

}  // namespace
