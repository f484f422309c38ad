/*
 * Checks how a default zoom distance is picked from a system's components, how ZoomToPos glides
 * the camera and ends a warp, and how MoveCameraCloser sets the zoom limits. The choice of axis is
 * a plain function run on tables of cases. The zoom runs over several frames, so its tests start
 * it, step the loop and then read the distance, the signal history and the exit button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/CustomZoomDistance.h"
#include "model/AppSignals.h"
#include "model/ObjectInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/input/MaintainDistance.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Camera.h"
#include "platform/ui/Signals.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"

namespace {

using engine::GameObject;

// A float, so the products in the tests below are rounded to single precision.
constexpr float kAU = Scene3Globals::AU_TO_Meters;

// Members are filled by position and default to 0, which means no value: {"Planet", 0, 0, 2, 4}
// gives just a minimum of 2 and a maximum of 4.
struct Axes {
    const char* type;
    float smaxis = 0.0f;
    float avg = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
};

// Builds one component per entry, in the same order. The axes stay in AU, while the function under
// test returns metres.
std::vector<ComponentPtr> Components(const std::vector<Axes>& axes) {
    std::vector<ComponentPtr> list;
    for (const Axes& a : axes) {
        auto sc = std::make_shared<SystemComponent>();
        sc->TYPE = a.type;
        sc->SMAXIS_AU = a.smaxis;
        sc->SMAXISAVG_AU = a.avg;
        sc->SMAXISMIN_AU = a.min;
        sc->SMAXISMAX_AU = a.max;
        list.push_back(sc);
    }
    return list;
}

struct ZoomCase {
    const char* what;
    std::vector<Axes> components;
    float expectedAU;
};

// Close axes are added, as 1 + 5 = 6, while 1 and 30 lie too far apart and give 2 * 1 = 2. A lone
// axis counts twice, so a dwarf planet at 2 gives 4. Other types count only when no planet has an
// axis: a star at 0.5 and a field with an average of 3 give 3.5.
TEST(DefaultZoomAxisTest, ChoosesFromThePlanetsFirstAndSpreadsCloseAxes) {
    const std::vector<ZoomCase> cases = {
        {"close planets add up", {{"Planet", 1}, {"Planet", 5}}, 6.0f},
        {"spread planets zoom to twice the smallest", {{"Planet", 1}, {"Planet", 30}}, 2.0f},
        {"dwarf planets count as planets", {{"Dwarf planet", 2}, {"Star", 100}}, 4.0f},
        {"planets outrank the stars", {{"Star", 0.1f}, {"Planet", 3}, {"Planet", 4}}, 7.0f},
        {"planets without axes leave it to the others",
         {{"Planet"}, {"Star", 0.5f}, {"Asteroid field", 0, 3}},
         3.5f},
        {"the mean of minimum and maximum", {{"Planet", 0, 0, 2, 4}}, 6.0f},
        {"a minimum alone is no axis", {{"Planet", 0, 0, 2, 0}, {"Star", 1}}, 2.0f},
        {"nothing qualifies", {{"Planet"}, {"Star", 0, 0, 3, 0}}, 0.0f},
    };
    for (const ZoomCase& c : cases) {
        EXPECT_FLOAT_EQ(Scene3Globals::GetDefaultZoomSMAxis(Components(c.components)),
                        c.expectedAU * kAU)
            << c.what;
    }
    EXPECT_EQ(Scene3Globals::GetDefaultZoomSMAxis({}), 0.0f);
}

// EXPECT_EQ demands the exact float, where EXPECT_FLOAT_EQ would accept a result up to 4
// representable values away. Floats of this size are 65536 apart.
TEST(DefaultZoomAxisTest, IsComputedInSinglePrecision) {
    EXPECT_EQ(Scene3Globals::GetDefaultZoomSMAxis(Components({{"Planet", 1}, {"Planet", 5}})),
              6.0f * 149597995008.0f);
}

class ZoomTest : public SectorTest {
protected:
    // The camera and the starfield are assigned before the step so that scene start already finds
    // them. Clearing the history comes last, so that a test counts only the signals of its own
    // zoom.
    void SetUp() override {
        SectorTest::SetUp();
        globals = scenes::BuildSectorGlobals(*scene);
        auto* camera =
            GameObject::Create("SystemCamera", scene)->AddComponent<input::MaintainDistance>();
        // System distances go far beyond the component's default limits.
        camera->distanceMax = 1e15f;
        globals->scene3MaintainDistance = camera;
        globals->Starfield = GameObject::Create("Starfield", scene);
        engine::Loop::Step();
        ui::Signals::ClearHistory();
    }

    // Lists the oldest signal first, as category/name, and leaves out the payload.
    std::vector<std::string> SignalNames() const {
        std::vector<std::string> names;
        for (const auto& record : ui::Signals::History()) {
            names.push_back(record.category + "/" + record.name);
        }
        return names;
    }

    // Frames until the whole sequence has run: the glide plus the two waits.
    void RunSequence() {
        // 40 frames of 0.125 s make 5 s: 2 s for the glide and 3 s for the waits.
        for (int frame = 0; frame < 40; ++frame) {
            engine::Loop::Step();
        }
    }

    float Distance() const { return Scene3Globals::Scene3MaintainDistance->distance; }

    Scene3Globals* globals = nullptr;
};

TEST_F(ZoomTest, GlidesInTwoSecondsAndEndsTheWarp) {
    CommonGlobals::scene = 3;
    Scene3Globals::ExitSystemButton->SetActive(true);
    Scene3Globals::ZoomToPos(1000.0f, 3000.0f);
    // The button goes at once, before a frame has run, and is back when the sequence is over.
    EXPECT_FALSE(Scene3Globals::ExitSystemButton->activeSelf());
    ASSERT_FALSE(ui::Signals::History().empty());
    EXPECT_EQ(SignalNames().front(), "General/Reset Target NO delay");

    float last = Distance();
    // The condition also checks on each call that the distance does not fall. It waits for exactly
    // 3000, so a glide that stopped just short would use up the 40 frames.
    int frames = FramesUntil(
        [&] {
            EXPECT_GE(Distance(), last);
            last = Distance();
            return Distance() == 3000.0f;
        },
        40);
    // 2 s of 0.125 s frames, give or take the frame the routine started in.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    // The starfield outlasts the glide and is switched off later in the sequence.
    EXPECT_TRUE(globals->Starfield->activeSelf());

    RunSequence();
    std::vector<std::string> names = SignalNames();
    auto endWarp = std::find(names.begin(), names.end(), "Scene/EndWarp");
    // Stops the test if the signal is missing, since the counts below use endWarp as the bound of
    // their ranges. Distance updates must accompany the glide and cease once the warp has ended.
    ASSERT_NE(endWarp, names.end());
    EXPECT_EQ(std::count(endWarp, names.end(), "UI/UpdateDistance"), 0);
    EXPECT_GE(std::count(names.begin(), endWarp, "UI/UpdateDistance"), 15);
    // This test saves no ObjectNameToGO, so the warp does not go on to a planet.
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::WarpToPlanet));
    EXPECT_FALSE(globals->Starfield->activeSelf());
    EXPECT_EQ(Distance(), 3000.0f);
    EXPECT_TRUE(Scene3Globals::ExitSystemButton->activeSelf());
}

// A zoom of length 0 takes no shortcut: the signals at the end of the sequence must still be sent.
TEST_F(ZoomTest, EqualDistancesStillRunTheWholeSequence) {
    // The saved name is what makes the sequence send WarpToPlanet. The std::string wrapper keeps a
    // bare literal from being passed as a character array.
    save::Save("ObjectNameToGO", std::string("Proxima b"));
    Scene3Globals::ZoomToPos(500.0f, 500.0f);
    RunSequence();
    EXPECT_EQ(Distance(), 500.0f);
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::EndWarp));
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::WarpToPlanet));
}

// In each case the button starts in the state opposite to the expected one, so a sequence that
// left it alone would fail. The tutorial and planet cases have no selection, which by itself would
// show the button, so the flags must win.
TEST_F(ZoomTest, ExitButtonFollowsTheSelectionAtTheEnd) {
    // Fills in only the name and X. With X at 0 a record counts as having no position, unless its
    // name is that of the Solar System.
    auto record = [](const char* name, float x) {
        auto info = std::make_shared<ObjectInfo>();
        info->NAME = name;
        info->X = x;
        return info;
    };
    struct ExitCase {
        const char* what;
        std::shared_ptr<ObjectInfo> selection;
        int scene;
        bool tutorial;
        bool warpingToPlanet;
        bool shownBefore;
        bool expectedShown;
    };
    const std::vector<ExitCase> cases = {
        {"no selection shows it", nullptr, 0, false, false, false, true},
        {"a record without position hides it", record("Nowhere", 0), 3, false, false, true, false},
        {"the Solar System at the origin shows it", record("The Solar System", 0), 3, false, false,
         false, true},
        {"scene 0 hides it", record("Alpha Centauri", 1), 0, false, false, true, false},
        {"during the tutorial it stays hidden", nullptr, 3, true, false, true, false},
        {"warping to a planet it stays hidden", nullptr, 3, false, true, true, false},
    };
    for (const ExitCase& c : cases) {
        // These inputs are static and survive the previous case, so each one is set anew before
        // the zoom starts.
        CommonGlobals::currentObjectInfo = c.selection;
        CommonGlobals::scene = c.scene;
        CommonGlobals::duringTutorial = c.tutorial;
        Scene3Globals::warpingToPlanet = c.warpingToPlanet;
        Scene3Globals::ExitSystemButton->SetActive(c.shownBefore);
        Scene3Globals::ZoomToPos(1.0f, 2.0f);
        RunSequence();
        EXPECT_EQ(Scene3Globals::ExitSystemButton->activeSelf(), c.expectedShown) << c.what;
    }
}

// The values scale with the argument: for -10 the minimum is 0.8 * -10 = -8, the maximum 20 * -10
// = -200 and the distance 2 * -10 = -20. The cameras take that same distance as their local z.
TEST_F(ZoomTest, MoveCameraCloserSetsBothControllersAndTheCameras) {
    auto zoom = [&](const char* name) {
        auto* controller = GameObject::Create(name, scene)->AddComponent<CustomZoomDistance>();
        return controller;
    };
    CustomZoomDistance* first = zoom("Zoom1");
    CustomZoomDistance* second = zoom("Zoom2");
    globals->customZoomScript = first;
    globals->customZoomScript2 = second;
    GameObject* main = GameObject::Create("Main Camera", scene);
    // Only this object gets a Camera component here, and its far clip plane is what the second
    // move runs into.
    main->AddComponent<space::Camera>()->farClipPlane = 1000.0f;
    globals->mainCamera = main->transform();
    globals->mainCamera2 = GameObject::Create("Camera2", scene)->transform();
    globals->terrainCamera = GameObject::Create("TerrainCamera", scene)->transform();

    globals->MoveCameraCloser(-10.0f);
    for (CustomZoomDistance* controller : {first, second}) {
        EXPECT_FLOAT_EQ(controller->minDist, -8.0f);
        EXPECT_FLOAT_EQ(controller->maxDist, -200.0f);
        EXPECT_FLOAT_EQ(controller->distance, -20.0f);
        EXPECT_FLOAT_EQ(controller->constant, 0.05f);
    }
    EXPECT_FLOAT_EQ(globals->mainCamera->localPosition.z, -20.0f);
    EXPECT_FLOAT_EQ(globals->mainCamera2->localPosition.z, -20.0f);
    EXPECT_FLOAT_EQ(globals->terrainCamera->localPosition.z, -20.0f);

    // Far out the main camera stops inside its far clip plane; the others do not.
    globals->MoveCameraCloser(-50000.0f);
    // The doubled distance is -100000, but with the far clip plane at 1000 the main camera gets
    // -1003. The controller keeps the full value, so its distance and the main camera's z differ
    // after such a move.
    EXPECT_FLOAT_EQ(globals->mainCamera->localPosition.z, -1003.0f);
    EXPECT_FLOAT_EQ(globals->mainCamera2->localPosition.z, -100000.0f);
    EXPECT_FLOAT_EQ(globals->terrainCamera->localPosition.z, -100000.0f);
    EXPECT_FLOAT_EQ(first->distance, -100000.0f);
}

}  // namespace
