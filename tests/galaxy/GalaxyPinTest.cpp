/*
 * Opens the galaxy scene on a named object, taps where the pin's targets appear on the screen, and
 * checks what gets picked and what follows from it: the name shown, the saved object record and
 * the buttons offered. Tests of the picking rules first disable the scene's own targets and add
 * others at known positions, so that the nearest one is certain. Flags such as the tutorial's are
 * globals that outlive a scene, so a test that opens the scene several times closes it and resets
 * them between rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "galaxy/GalaxyPinFixture.h"
#include "galaxy/TouchSpiralCommon.h"
#include "model/AppSignals.h"
#include "model/ObjectInfo.h"
#include "model/SaveTypes.h"
#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingScaler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"
#include "server/ObjectInfoRequest.h"

namespace {

using engine::Vector2;
using Orvenna::SectorScene::Scene3;

class GalaxyPinTest : public GalaxyPinFixture {
protected:
    // The shorter screen side times the pick distance.
    static float PickPixels() {
        // A screen of 1080 by 1920 gives 0.025 * 1080 = 27 pixels. The factor is written out here,
        // so it has to follow any change of the pin's own pick distance.
        return 0.025f * static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
    }

    // Only targets the test adds can be picked.
    static void DisableSceneTargets() {
        for (space::FloatingTarget* target : space::FloatingTarget::Instances()) {
            target->SetEnabled(false);
        }
    }

    // The object and its warpName get the same text, because Picked() compares ObjectName() while
    // the pin's title shows warpName.
    static space::FloatingTarget* AddTarget(const std::string& name, double x, double z) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<space::FloatingPoint>()->position = space::FloatingPosition(x, 0.0, z);
        auto* target = object->AddComponent<space::FloatingTarget>();
        target->warpName = name;
        target->warpDistance = space::FloatingLength(1.0);
        return target;
    }

    static void SelectRegion(const std::string& name) {
        engine::Transform* region = Globals::MilkyWay->transform()->Find(name);
        // A fatal failure here leaves the helper but not the calling test, which goes on with the
        // earlier selection.
        ASSERT_NE(region, nullptr) << name;
        region->GetChild(0)
            ->gameObject()
            ->GetComponent<input::TouchSelectable>()
            ->SelectWithoutFinger();
    }

    // Unloading is asynchronous, so frames run until the scene is gone. Otherwise the next Open
    // could find the old scene's pin or map, as it takes the first object of each type.
    static void CloseScene() {
        engine::SceneManager::UnloadSceneAsync(galaxykeys::GalaxyScene);
        engine::Loop::RunUntil(
            [] { return !engine::SceneManager::IsLoaded(galaxykeys::GalaxyScene); }, 10);
    }

    static std::string SavedName() {
        return save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey).NAME.value_or("none");
    }
};

TEST_F(GalaxyPinTest, ATapPicksTheNearestTargetWithinTheRadiusAndATieGoesToTheLaterOne) {
    Open("Orion Nebula");
    DisableSceneTargets();
    space::FloatingTarget* near = AddTarget("Near", 0.0, 100.0);
    AddTarget("Far", 10.0, 100.0);
    engine::Loop::Step();
    const Vector2 centre = ScreenOf(near);
    struct Case {
        const char* what;
        Vector2 tap;
        // Becomes the current target before the tap, so each case starts from a known pick and not
        // from the previous case's result.
        space::FloatingTarget* before;
        const char* picked;
    };
    // One pixel beyond the limit. With a radius of 27 pixels, a tap 27 to the left still picks the
    // target and one 28 to the left does not, so the radius itself is included.
    const Vector2 outside{centre.x - PickPixels() - 1.0f, centre.y};
    const Case cases[] = {
        {"on the target", centre, nullptr, "Near"},
        {"exactly at the radius", {centre.x - PickPixels(), centre.y}, nullptr, "Near"},
        {"outside the radius, nothing picked before", outside, nullptr, "none"},
        {"outside the radius, a target picked before", outside, near, "Near"},
    };
    for (const Case& c : cases) {
        // A tap that hits nothing keeps the earlier pick: the last case begins with Near and must
        // still have it.
        pin->currentTarget = c.before;
        Tap(c.tap);
        EXPECT_EQ(Picked(), c.picked) << c.what;
    }
    // Placed exactly where Near is, so both are equally far from the tap. Near is the current pick
    // at this point, which means "Later" cannot be a leftover.
    space::FloatingTarget* later = AddTarget("Later", 0.0, 100.0);
    engine::Loop::Step();
    Tap(ScreenOf(later));
    EXPECT_EQ(Picked(), "Later") << "a tie";
}

TEST_F(GalaxyPinTest, TapsOverTheUiInFlightModeOrDuringAWarpPickNothing) {
    Open("Orion Nebula");
    DisableSceneTargets();
    const Vector2 point = ScreenOf(AddTarget("Target", 0.0, 100.0));
    engine::Loop::Step();
    // Reports a hit at any point, provided the mask asked for contains bit 5. The tap is thus
    // refused only if the pin includes that bit in its query.
    input::Touch::SetPointOverGuiHook([](Vector2, int mask) { return (mask & (1 << 5)) != 0; });
    Tap(point);
    EXPECT_EQ(Picked(), "none") << "over the UI";
    // Each obstacle is removed before the next one is set up, so every check has a single reason
    // for picking nothing.
    input::Touch::SetPointOverGuiHook(nullptr);
    pin->isShipModeOn = true;
    Tap(point);
    EXPECT_EQ(Picked(), "none") << "flight mode";
    pin->isShipModeOn = false;
    pin->warp->WarpTo(space::FloatingPosition(0.0, 0.0, 50.0), 0.0);
    // Pick is called directly, because Tap would run two frames and let the warp move on before
    // the check.
    pin->Pick(point);
    EXPECT_EQ(Picked(), "none") << "during a warp";
    for (const char* name : {"Sagittarius A MC", "ctf marker"}) {
        // These names must leave nothing picked even when the target is handed straight to
        // PickExtra, without a search for the nearest.
        pin->PickExtra(AddTarget(name, 0.0, 100.0), false);
        EXPECT_EQ(Picked(), "none") << name;
    }
}

TEST_F(GalaxyPinTest, ATapOnTheModelPicksTheRegionSelectedBeforeAtAnyDistance) {
    Open(galaxykeys::MilkyWayGalaxy);
    space::FloatingTarget* model = LiveTarget(Globals::MilkyWay->name);
    ASSERT_NE(model, nullptr);
    // Far beyond the pick radius, with only the model's target left to be nearest.
    DisableSceneTargets();
    model->SetEnabled(true);
    // 400 pixels would lie within the radius only if the shorter screen side were at least 16000
    // pixels.
    const Vector2 far = ScreenOf(model) + Vector2(400.0f, 0.0f);

    struct Case {
        const char* region;  // none: the galaxy itself stays selected
        // The two arms pick a region target, whereas the galactic centre picks the model's own
        // target. With no region selected the tap picks nothing.
        const char* picked;
        const char* name;
        bool warpButton;
    };
    const Case cases[] = {
        {nullptr, "none", galaxykeys::MilkyWayGalaxy, false},
        {galaxykeys::OrionArm, Pin::RegionTargetName, galaxykeys::OrionArm, true},
        {"Perseus Arm", Pin::RegionTargetName, "Perseus Arm", false},
        {galaxykeys::GalacticCenter, Globals::MilkyWay->name.c_str(), galaxykeys::GalacticCenter,
         true},
    };
    for (const Case& c : cases) {
        if (c.region != nullptr) {
            SelectRegion(c.region);
        }
        Tap(far);
        EXPECT_EQ(Picked(), c.picked) << c.name;
        EXPECT_EQ(CommonGlobals::CurrentName, c.name);
        EXPECT_EQ(pin->VisitS1Button->activeSelf(), c.warpButton) << c.name;
        if (c.region != nullptr) {
            EXPECT_EQ(SavedName(), c.region);
            // The tap must use up the region's key, or the next tap would act on a selection
            // already handled.
            EXPECT_FALSE(save::KeyExists(galaxykeys::SelectRegion)) << c.name;
        }
    }
}

TEST_F(GalaxyPinTest, ASatelliteOffersTheCentreButtonAndIsHandedToThePanel) {
    Open(galaxykeys::MilkyWayGalaxy);
    space::FloatingTarget* cloud = LiveTarget("Large Magellanic Cloud");
    ASSERT_NE(cloud, nullptr);
    Tap(ScreenOf(cloud));
    ASSERT_EQ(Picked(), "Large Magellanic Cloud");
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::Destroy3DArrow));
    EXPECT_TRUE(pin->InfoButton->activeSelf());
    EXPECT_TRUE(pin->CenterObjectButton->activeSelf());
    EXPECT_FALSE(pin->VisitS1Button->activeSelf());
    // The deselect button shares the row with the centre button here, so it has to stand at its
    // shifted position.
    EXPECT_EQ(pin->DeselectButton->anchoredPosition, Vector2(Pin::kDeselectBesideCentre, 0.0f));
    EXPECT_EQ(Globals::foundObj->NAME, "Large Magellanic Cloud");
    const ObjectInfo saved = save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey);
    EXPECT_EQ(saved.NAME, "Large Magellanic Cloud");
    EXPECT_EQ(saved.TYPE, galaxykeys::SatelliteGalaxyType);
    EXPECT_FLOAT_EQ(saved.DISTANCE_PC, Catalogued("Large Magellanic Cloud").DISTANCE_PC);
    EXPECT_FALSE(saved.COMPONENT.has_value());
    EXPECT_TRUE(save::KeyExists(galaxykeys::ImageStrings));

    // The deselect button lets go of the target; the pin fades out.
    pin->DeselectButton->gameObject()->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Picked(), "none");
}

TEST_F(GalaxyPinTest, TheSolarSystemOffersTheWarpOutsideTheTutorialOnly) {
    for (const bool tutorial : {false, true}) {
        Open(galaxykeys::OrionArm);
        // The signal is sent before the Solar System's target is looked up, as that target belongs
        // to the map it creates.
        ui::Signals::Send(galaxykeys::signals::CreateOrionMap);
        CommonGlobals::duringTutorial = tutorial;
        space::FloatingTarget* sun = LiveTarget(Scene3::DefaultSystem);
        ASSERT_NE(sun, nullptr);
        Tap(ScreenOf(sun));
        EXPECT_EQ(Picked(), Scene3::DefaultSystem);
        EXPECT_EQ(pin->VisitS1Button->activeSelf(), !tutorial) << "tutorial " << tutorial;
        CloseScene();
        CommonGlobals::duringTutorial = false;
    }
}

TEST_F(GalaxyPinTest, ThePinShowsItsTargetsNameFromTwoCharactersOn) {
    Open("Orion Nebula");
    DisableSceneTargets();
    struct Case {
        const char* warpName;
        const char* shown;
    };
    // The order matters: "X" is too short to be shown, so the label and the current name keep "Mu"
    // from the case before. The pin's title follows warpName at any length.
    const Case cases[] = {{"Mu", "Mu"}, {"X", "Mu"}, {"Orion Nebula", "Orion Nebula"}};
    space::FloatingTarget* target = AddTarget("Named", 0.0, 100.0);
    pin->PickExtra(target, false);
    for (const Case& c : cases) {
        target->warpName = c.warpName;
        engine::Loop::Step();
        EXPECT_EQ(pin->title->text, c.warpName);
        EXPECT_EQ(globals->NameLabel->text, c.shown) << c.warpName;
        EXPECT_EQ(CommonGlobals::CurrentName, c.shown);
    }
    EXPECT_GT(pin->alpha, 0.0f);
    EXPECT_TRUE(pin->group->blocksRaycasts);
}

TEST_F(GalaxyPinTest, FlightModeTurnsTheScreenOnlyWhenItMustAndTurnsItBack) {
    struct Case {
        const char* what;
        engine::ScreenOrientation start;
        bool autoRotation;
        engine::ScreenOrientation flying;
        engine::ScreenOrientation after;
    };
    using O = engine::ScreenOrientation;
    // Landscape right is kept when auto-rotation is off. With it on, the same start turns to
    // landscape left, and leaving flight mode gives control back to auto-rotation instead of
    // restoring the starting orientation.
    const Case cases[] = {
        {"portrait", O::Portrait, false, O::LandscapeLeft, O::Portrait},
        {"landscape right kept", O::LandscapeRight, false, O::LandscapeRight, O::LandscapeRight},
        {"auto-rotation", O::LandscapeRight, true, O::LandscapeLeft, O::AutoRotation},
    };
    for (const Case& c : cases) {
        engine::Screen::orientation = c.start;
        engine::Device::autoRotationAllowed = c.autoRotation;
        Open("Pleiades");
        // The list outlives the scenes: the stars of an earlier opening are dead handles.
        const auto star = std::find_if(Globals::CustomStars.begin(), Globals::CustomStars.end(),
                                       [](const auto& entry) { return static_cast<bool>(entry); });
        ASSERT_NE(star, Globals::CustomStars.end());
        auto* scaler = (*star)->GetComponent<space::FloatingScaler>();
        // Read before flight mode, which divides it by kScalerDivisor. Leaving must restore this
        // very value, or the star's scale would drift with each flight.
        const double multiplier = scaler->multiplier;
        globals->FlightModeButton->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_TRUE(pin->isShipModeOn) << c.what;
        EXPECT_EQ(engine::Screen::orientation, c.flying) << c.what;
        EXPECT_FLOAT_EQ(globals->Scene1Parent->transform()->localScale.x, Pin::kFlightModeScale);
        EXPECT_DOUBLE_EQ(scaler->multiplier, multiplier / Pin::kScalerDivisor);
        globals->ExitFlightModeButton->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_FALSE(pin->isShipModeOn);
        EXPECT_EQ(engine::Screen::orientation, c.after) << c.what;
        EXPECT_FLOAT_EQ(globals->Scene1Parent->transform()->localScale.x, Pin::kViewScale);
        EXPECT_DOUBLE_EQ(scaler->multiplier, multiplier) << c.what;
        EXPECT_TRUE(globals->HideClusterNamesButton->activeSelf());
        CloseScene();
    }
}

}  // namespace
