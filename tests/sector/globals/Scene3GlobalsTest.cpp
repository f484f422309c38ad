/*
 * Checks what the sector scene's globals component does at scene start and on later calls. Build()
 * makes the component from the scene template; Start() also runs one frame, in which scene start
 * publishes references into static members, sets joystick roles and captions and applies saved
 * values. A test that has to influence start sets statics or saved values before Start(), or edits
 * the component between Build() and a step. Later behaviour is driven by method calls and signals,
 * and delayed work by running more frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CommonGlobals.h"
#include "flight/MobileJoystick.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Starfield.h"
#include "platform/space/Terrain.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"
#include "support/StaticsCheck.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Many results live in static members, which outlast a scene. Tests count on them being unset when
// they begin: SystemPinTextWithoutATemplateMakesNothing, for instance, needs RichBillboardText to
// be still empty.
class Scene3GlobalsTest : public SectorTest {
protected:
    // The scene's globals as scene data builds them, with its two joysticks; scene start has
    // not run yet.
    Scene3Globals* Build() {
        Scene3Globals* globals = scenes::BuildSectorGlobals(*scene);
        lookStick = GameObject::Find("MasterCanvas/LookJoystick")->GetComponent<MobileJoystick>();
        moveStick = GameObject::Find("MasterCanvas/MoveJoystick")->GetComponent<MobileJoystick>();
        EXPECT_EQ(globals->lookJoystick.get(), lookStick);
        EXPECT_EQ(globals->moveJoystick.get(), moveStick);
        return globals;
    }
    Scene3Globals* Start() {
        Scene3Globals* globals = Build();
        engine::Loop::Step();
        return globals;
    }

    MobileJoystick* lookStick = nullptr;
    MobileJoystick* moveStick = nullptr;
};

TEST_F(Scene3GlobalsTest, OneAstronomicalUnitIsTheSinglePrecisionValue) {
    // 1.49598e11 has no exact float. Between 2^37 and 2^38 floats lie 16384 apart, and the nearest
    // one is 149597995008, which is 4992 below the decimal value. The test pins that rounded
    // number, so changing the constant to double would break it.
    EXPECT_EQ(Scene3Globals::AU_TO_Meters, 149597995008.0f);
    EXPECT_EQ(Scene3Globals::AU_TO_Meters, static_cast<float>(1.49598e11));
}

TEST_F(Scene3GlobalsTest, StartPublishesTheSceneReferences) {
    Scene3Globals* globals = Start();
    EXPECT_EQ(Scene3Globals::Scene3.get(), globals->scene3.get());
    EXPECT_EQ(Scene3Globals::Background.get(), GameObject::Find("Background"));
    EXPECT_EQ(Scene3Globals::RichBillboardText.get(), globals->richBillboardText.get());
    EXPECT_EQ(Scene3Globals::TextAbovePrefab.get(), globals->textAbovePrefab.get());
    EXPECT_EQ(Scene3Globals::TimeSlider.get(), globals->timeSlider.get());
    EXPECT_NE(Scene3Globals::InfoPanelCurrentObject.get(), nullptr);
    EXPECT_EQ(CommonGlobals::SceneShipParent.get(), globals->SceneShipParent->gameObject());
}

TEST_F(Scene3GlobalsTest, JoysticksKeepTheirRolesAndCaptionsAreExchangedWithoutTheSwitch) {
    Scene3Globals* globals = Start();
    EXPECT_EQ(CommonGlobals::lookJoystick.get(), lookStick);
    EXPECT_EQ(CommonGlobals::moveJoystick.get(), moveStick);
    // The template captions the sticks Look and Move. With switchJoysticks off, start leaves the
    // roles alone and exchanges the captions, in both the plain and the rich texts.
    EXPECT_EQ(globals->LookJoystickText->text, "Move");
    EXPECT_EQ(globals->MoveJoystickText->text, "Look");
    EXPECT_EQ(globals->LookJoystickRichText->text(), "Move");
    EXPECT_EQ(globals->MoveJoystickRichText->text(), "Look");
}

TEST_F(Scene3GlobalsTest, SwitchedJoysticksTradeRolesAndKeepTheirCaptions) {
    // The switch is read during scene start, so it has to be set before Start(). It swaps which
    // stick each CommonGlobals reference names, and the captions stay as built.
    CommonGlobals::switchJoysticks = true;
    Scene3Globals* globals = Start();
    EXPECT_EQ(CommonGlobals::moveJoystick.get(), lookStick);
    EXPECT_EQ(CommonGlobals::lookJoystick.get(), moveStick);
    EXPECT_EQ(globals->LookJoystickText->text, "Look");
    EXPECT_EQ(globals->MoveJoystickRichText->text(), "Move");
}

TEST_F(Scene3GlobalsTest, CaptionsWithAMissingPartnerAreLeftAlone) {
    Scene3Globals* globals = Build();
    // Plain and rich captions are exchanged as separate pairs. Losing one rich text stops only the
    // rich exchange, so its partner still says Look while the plain caption has become Move.
    globals->MoveJoystickRichText = nullptr;
    engine::Loop::Step();
    EXPECT_EQ(globals->LookJoystickRichText->text(), "Look");
    EXPECT_EQ(globals->LookJoystickText->text, "Move");
}

TEST_F(Scene3GlobalsTest, GalaxyOnlyEditionHidesSearchAndExitButtons) {
    Scene3Globals* globals = Start();
    EXPECT_FALSE(globals->SearchButton->activeSelf());
    EXPECT_FALSE(Scene3Globals::ExitSystemButton->activeSelf());
}

TEST_F(Scene3GlobalsTest, SectorEditionKeepsSearchAndExitButtons) {
    // Start reads this value when it decides on the two buttons, so it is set first: 1 keeps them,
    // while the value the app begins with hides them.
    CommonGlobals::scene = 1;
    Scene3Globals* globals = Start();
    EXPECT_TRUE(globals->SearchButton->activeSelf());
    EXPECT_TRUE(Scene3Globals::ExitSystemButton->activeSelf());
}

TEST_F(Scene3GlobalsTest, JoystickTooltipsShowOnTheFirstVisitOnly) {
    Scene3Globals* first = Start();
    EXPECT_TRUE(first->LookJoystickTooltip->activeSelf());
    EXPECT_TRUE(first->MoveJoystickTooltip->activeSelf());
    EXPECT_TRUE(save::Load<bool>("joysticktips", false));

    // Single mode replaces the loaded scene, so first must not be used after this. The scene
    // pointer is fetched again because Build() fills the scene it points to. The saved
    // joysticktips entry outlives the change and keeps the tips hidden.
    engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Single);
    scene = engine::SceneManager::GetSceneByName("Halcyra");
    Scene3Globals* second = Start();
    EXPECT_FALSE(second->LookJoystickTooltip->activeSelf());
    EXPECT_FALSE(second->MoveJoystickTooltip->activeSelf());
}

TEST_F(Scene3GlobalsTest, HideJoystickTooltipByCode) {
    struct Case {
        int value;
        bool lookShown;
        bool moveShown;
    };
    // Code 2 hides the look tip and 1 the move tip; 0 and 3 hide neither. Both tips are switched
    // on again for each case, so that no case inherits the result of the one before.
    const Case cases[] = {{2, false, true}, {1, true, false}, {0, true, true}, {3, true, true}};
    Scene3Globals* globals = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        globals->LookJoystickTooltip->SetActive(true);
        globals->MoveJoystickTooltip->SetActive(true);
        globals->HideJoystickTooltip(c.value);
        EXPECT_EQ(globals->LookJoystickTooltip->activeSelf(), c.lookShown);
        EXPECT_EQ(globals->MoveJoystickTooltip->activeSelf(), c.moveShown);
    }
}

TEST_F(Scene3GlobalsTest, SavedCountryPicksItsFlagIgnoringCase) {
    // Country names are not all ASCII: the case of an accented letter counts as case too.
    save::Save("SelectedCountry", std::string("C\u00F4te d'Ivoire"));
    // Build() without a step, because the material and textures must be in place before start
    // looks for the flag. The saved name has a small accented letter and the texture its capital,
    // so folding only A to Z would miss the match.
    Scene3Globals* globals = Build();
    globals->FlagMat = engine::MakeMaterial("Standard");
    auto france = engine::MakeTexture("france");
    auto ivoire = engine::MakeTexture("C\u00D4TE D'IVOIRE");
    globals->FlagTex = {france, ivoire};
    engine::Loop::Step();
    EXPECT_EQ(globals->FlagMat->GetTexture("_MainTex"), ivoire);
}

TEST_F(Scene3GlobalsTest, UnknownOrUnreadableCountryLeavesTheFlagAlone) {
    for (bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        if (readable) {
            save::Save("SelectedCountry", std::string("Atlantis"));
        } else {
            // An integer under a key that is read as a string gives no usable country name, and
            // start must then act as it does for a name that no texture carries.
            save::Save("SelectedCountry", 42);
        }
        engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Single);
        scene = engine::SceneManager::GetSceneByName("Halcyra");
        Scene3Globals* globals = Build();
        auto original = engine::MakeTexture("original");
        globals->FlagMat = engine::MakeMaterial("Standard");
        globals->FlagMat->SetMainTexture(original);
        globals->FlagTex = {engine::MakeTexture("france")};
        engine::Loop::Step();
        EXPECT_EQ(globals->FlagMat->mainTexture(), original);
    }
}

TEST_F(Scene3GlobalsTest, RatingPopupShowsOnceWhenDueOutsideTheTutorial) {
    Scene3Globals* globals = Start();
    globals->AskRating();
    EXPECT_FALSE(globals->RatingPopup->activeSelf()) << "not due yet";

    // Both conditions are needed: the popup must be due and the tutorial over. A refused call must
    // not use up the chance, since the third call is expected to show the popup.
    CommonGlobals::itsRatingTime = true;
    CommonGlobals::duringTutorial = true;
    globals->AskRating();
    EXPECT_FALSE(globals->RatingPopup->activeSelf()) << "tutorial running";

    CommonGlobals::duringTutorial = false;
    globals->AskRating();
    EXPECT_TRUE(globals->RatingPopup->activeSelf());
    EXPECT_TRUE(save::Load<bool>("rating", false));
    EXPECT_TRUE(save::Load<bool>("rating2", false));

    // Closed by hand, because a popup left open would look the same as one shown again.
    globals->RatingPopup->SetActive(false);
    globals->AskRating();
    EXPECT_FALSE(globals->RatingPopup->activeSelf()) << "asked once only";
}

class ToggleUIVisibilityTest : public Scene3GlobalsTest {
protected:
    void SetUp() override {
        Scene3GlobalsTest::SetUp();
        globals = Start();
        label = GameObject::Create("Flight label")->AddComponent<ui::Text>();
        Scene3Globals::FlightModeTexts = {label, nullptr};
        Scene3Globals::objInfo = std::make_shared<ObjectInfo>();
        Scene3Globals::objInfo->SYSTEMTYPE = "Single Star";
    }
    // Having a Player object is what makes the toggle work on the walking buttons; without one it
    // works on the flight buttons.
    void Walk() { Scene3Globals::Player = GameObject::Create("Walker"); }
    bool Shown(const engine::Ref<GameObject>& object) const { return object->activeSelf(); }
    bool SliderShown() const { return globals->playerTimeSlider->gameObject()->activeSelf(); }

    Scene3Globals* globals = nullptr;
    ui::Text* label = nullptr;
};

TEST_F(ToggleUIVisibilityTest, FlyingShowsAndHidesTheFlightUi) {
    label->gameObject()->SetActive(false);
    ui::Signals::Send(appsignals::ToggleUIVisibility);
    EXPECT_TRUE(Shown(globals->ExitFlightModeButton));
    EXPECT_TRUE(Shown(globals->FlightModeSettingsButton));
    EXPECT_TRUE(Shown(globals->HideShipButton));
    EXPECT_TRUE(Shown(globals->ShipMenuButton));
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_TRUE(Scene3Globals::isUIShown) << "the operation does not change the flag";

    Scene3Globals::showPlayerButton = true;
    globals->PlayerWalkButton->SetActive(true);
    // The toggle does not flip anything itself but applies the current isUIShown, so the flag has
    // to change before the signal is sent. Hiding also covers the walk button and clears
    // showPlayerButton.
    globals->SetUIShown(false);
    ui::Signals::Send(appsignals::ToggleUIVisibility);
    EXPECT_FALSE(Shown(globals->ExitFlightModeButton));
    EXPECT_FALSE(Shown(globals->ShipMenuButton));
    EXPECT_FALSE(Shown(globals->PlayerWalkButton));
    EXPECT_FALSE(Scene3Globals::showPlayerButton);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(ToggleUIVisibilityTest, WalkingShowsThePlayerUiAndTheRotationSlider) {
    Walk();
    globals->ToggleUIVisibility();
    EXPECT_TRUE(Shown(globals->ExitPlayerModeButton));
    EXPECT_TRUE(Shown(globals->HidePlayerButton));
    EXPECT_TRUE(Shown(globals->FlagMenuButton));
    EXPECT_TRUE(Shown(globals->CharacterMenuButton));
    EXPECT_TRUE(SliderShown());
    EXPECT_FALSE(Shown(globals->ExitFlightModeButton));

    // Showing is not expected to bring this button up, so it is switched on by hand to check that
    // hiding covers it too.
    globals->PlaceFlagButton->SetActive(true);
    globals->SetUIShown(false);
    globals->ToggleUIVisibility();
    EXPECT_FALSE(Shown(globals->ExitPlayerModeButton));
    EXPECT_FALSE(Shown(globals->PlaceFlagButton));
    EXPECT_FALSE(SliderShown());
}

TEST_F(ToggleUIVisibilityTest, RotationSliderStaysHiddenOnASinglePlanetOrTidalLock) {
    Walk();
    Scene3Globals::objInfo->SYSTEMTYPE = "Single Planet";
    globals->ToggleUIVisibility();
    EXPECT_TRUE(Shown(globals->ExitPlayerModeButton));
    EXPECT_FALSE(SliderShown());

    // Back to a type that allows the slider, so that the tidal lock alone has to keep it hidden;
    // either condition is enough.
    Scene3Globals::objInfo->SYSTEMTYPE = "Single Star";
    Scene3Globals::isTidalLock = true;
    globals->ToggleUIVisibility();
    EXPECT_FALSE(SliderShown());
}

TEST_F(ToggleUIVisibilityTest, NoSystemRecordStillShowsTheSlider) {
    Walk();
    // With no record there is no type to compare, so the slider is shown as for a system that is
    // not a single planet.
    Scene3Globals::objInfo.reset();
    globals->ToggleUIVisibility();
    EXPECT_TRUE(SliderShown());
}

TEST_F(Scene3GlobalsTest, JovianDustFollowsTheSettingWhenThereIsAField) {
    Start();
    ui::Signals::Send(appsignals::JovianDust);  // no field yet: nothing to do

    GameObject* field = GameObject::Create("JovianStarfield");
    GameObject* dust = GameObject::Create("Dust", field->transform());
    Scene3Globals::JovianStarfield = field;
    // The send passes only the signal, and the handler reads jovianDust when it runs, so the
    // setting has to be changed before sending.
    HalcyraGlobals::jovianDust = false;
    ui::Signals::Send(appsignals::JovianDust);
    EXPECT_FALSE(dust->activeSelf());
    HalcyraGlobals::jovianDust = true;
    ui::Signals::Send(appsignals::JovianDust);
    EXPECT_TRUE(dust->activeSelf());
}

TEST_F(Scene3GlobalsTest, InvertJumpMirrorsTheJumpButtonOnly) {
    Scene3Globals* globals = Start();
    globals->PlayerJumpButton->localPosition = Vector3(120, -40, 3);
    // The handler flips the sign of x and leaves y and z alone, so the result depends on the
    // current position: 120 becomes -120, and a second signal brings 120 back.
    ui::Signals::Send(appsignals::InvertJump);
    EXPECT_EQ(globals->PlayerJumpButton->localPosition, Vector3(-120, -40, 3));
    ui::Signals::Send(appsignals::InvertJump);
    EXPECT_EQ(globals->PlayerJumpButton->localPosition, Vector3(120, -40, 3));
}

TEST_F(Scene3GlobalsTest, PlanetGraphicsLevelReachesInactiveTerrainsUnderTheShip) {
    Scene3Globals* globals = Start();
    GameObject* planet = GameObject::Create("Planet", globals->RocketShip->transform());
    auto* terrain = planet->AddComponent<space::Terrain>();
    planet->SetActive(false);
    HalcyraGlobals::triangleSize = 4.0f;
    HalcyraGlobals::terrainResolution = 32;
    HalcyraGlobals::terrainDetail = 0.5f;

    // With terrain planets off, the resolution becomes a fixed 10 and the chosen 32 is ignored.
    // With them on, all three settings are copied. The terrain's object is inactive throughout, so
    // the search below the ship has to include inactive objects.
    HalcyraGlobals::useTerrainPlanets = false;
    globals->CheckPlanetGraphicsLevel();
    EXPECT_EQ(terrain->resolution, 10);

    HalcyraGlobals::useTerrainPlanets = true;
    globals->CheckPlanetGraphicsLevel();
    EXPECT_EQ(terrain->smallestTriangleSize, 4.0);
    EXPECT_EQ(terrain->resolution, 32);
    EXPECT_EQ(terrain->detail, 0.5f);
}

TEST_F(Scene3GlobalsTest, BackgroundStarCountIsSetOnChildZero) {
    Scene3Globals::SetBackgroundNoStars(10);  // nothing published yet: nothing happens
    Start();
    // This static function reaches the stars through the published Background, so it takes effect
    // only after scene start.
    Scene3Globals::SetBackgroundNoStars(250);
    auto* stars = GameObject::Find("Background/Stars")->GetComponent<space::Starfield>();
    EXPECT_EQ(stars->starCount, 250);
}

TEST_F(Scene3GlobalsTest, ResultsCloseButtonIsSaved) {
    Scene3Globals* globals = Start();
    globals->SaveResultsCloseButton();
    EXPECT_TRUE(save::Load<bool>("ShowResultsCloseButton", false));
}

TEST_F(Scene3GlobalsTest, ShipCameraComesBackUnlessAShipOrCharacterMenuIsOpen) {
    Scene3Globals* globals = Start();
    globals->MasterCanvas->SetActive(false);
    globals->ShowSpaceShipGO();
    engine::Loop::Run(3);
    EXPECT_FALSE(globals->SpaceShipCamera->activeSelf()) << "waits half a second";
    engine::Loop::Run(2);
    EXPECT_TRUE(globals->SpaceShipCamera->activeSelf());
    EXPECT_TRUE(globals->MasterCanvas->activeSelf());

    globals->SpaceShipCamera->SetActive(false);
    engine::SceneManager::RegisterScene("Menu - Ships", [](engine::Scene&) {});
    // Additive loading keeps the sector scene and its globals alive beside the menu. The camera
    // came back within five frames above, so still being off after six means that the menu held it
    // back, not that time was short.
    engine::SceneManager::LoadSceneNow("Menu - Ships", engine::LoadSceneMode::Additive);
    globals->ShowSpaceShipGO();
    engine::Loop::Run(6);
    EXPECT_FALSE(globals->SpaceShipCamera->activeSelf());
}

TEST_F(Scene3GlobalsTest, WarpOutIsSentOnlyWhileTheExitOrbitButtonIsShown) {
    Scene3Globals* globals = Start();
    // ExitOrbit is hidden here. Ten frames go past the one-second wait, which the second half
    // places after the seventh and by the ninth frame, so the signal is really held back and not
    // just late.
    globals->WarpOutFromOrbit();
    engine::Loop::Run(10);
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::WarpOut));

    globals->ExitOrbit->SetActive(true);
    globals->WarpOutFromOrbit();
    engine::Loop::Run(7);
    EXPECT_FALSE(ui::Signals::WasSent(appsignals::WarpOut)) << "waits one second";
    engine::Loop::Run(2);
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::WarpOut));
}

TEST_F(Scene3GlobalsTest, SystemPinTextScaleAndPosition) {
    struct Case {
        float extraScale;
        float Yposition;
        float fontSize;
        float scale;
        float y;
        bool listed;
    };
    // The scale is 1 / extraScale, with 0 taken as 1. Above 1 the label is also lifted by
    // extraScale - 1: 4 gives scale 0.25 and y = 2 + 3 = 5, and 2 gives scale 0.5 and y = -1 + 1 =
    // 0. Font size 16 keeps a label out of SystemNameplates, but 16.5 does not.
    const Case cases[] = {
        {0.0f, 2.0f, 20.0f, 1.0f, 2.0f, true},   // 0 counts as 1
        {4.0f, 2.0f, 20.0f, 0.25f, 5.0f, true},  // above 1 lifts the label
        {1.0f, 3.0f, 16.0f, 1.0f, 3.0f, false},  // font size 16 is not listed
        {0.5f, 2.0f, 24.0f, 2.0f, 2.0f, true},   // below 1 does not
        {2.0f, -1.0f, 16.5f, 0.5f, 0.0f, true},
    };
    Start();
    GameObject* body = GameObject::Create("Body");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraScale);
        // The list is static and grows with each listed label, so it is emptied to make the
        // expected size 0 or 1 in every case.
        Scene3Globals::SystemNameplates.clear();
        GameObject* label =
            Scene3Globals::addSystemPinText("Sun", body->transform(), c.fontSize, c.Yposition,
                                            ui::TextAlignment::Bottom, c.extraScale);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->name, "Sun Text");
        EXPECT_EQ(label->transform()->parent(), body->transform());
        EXPECT_FLOAT_EQ(label->transform()->localScale.x, c.scale);
        EXPECT_FLOAT_EQ(label->transform()->localScale.z, c.scale);
        auto* text = label->GetComponent<ui::RichText>();
        EXPECT_EQ(text->transform()->localPosition, Vector3(0, c.y, 0));
        EXPECT_EQ(text->fontSize, c.fontSize);
        EXPECT_EQ(text->text(), "Sun");
        EXPECT_EQ(text->alignment, ui::TextAlignment::Center | ui::TextAlignment::Bottom);
        EXPECT_EQ(Scene3Globals::SystemNameplates.size(), c.listed ? 1u : 0u);
    }
}

TEST_F(Scene3GlobalsTest, SystemPinTextWithoutATemplateMakesNothing) {
    // Start() has not run, so no template is published. The call then returns null, adds nothing
    // to the list and names the label in the log.
    EXPECT_EQ(Scene3Globals::addSystemPinText("Sun", nullptr, 20, 0, 0, 1), nullptr);
    EXPECT_TRUE(Scene3Globals::SystemNameplates.empty());
    EXPECT_TRUE(log.Contains("no RichBillboardText template for Sun"));
}

TEST_F(Scene3GlobalsTest, GetMaterialFindsTheFirstByName) {
    auto rocky = engine::MakeMaterial("Standard");
    rocky->name = "Rocky";
    auto firstIce = engine::MakeMaterial("Standard");
    firstIce->name = "Ice";
    auto secondIce = engine::MakeMaterial("Standard");
    secondIce->name = "Ice";
    // The null entry stands before the wanted material, so the search must step over it, and of
    // the two materials called Ice the earlier one wins.
    std::vector<engine::MaterialPtr> materials = {rocky, nullptr, firstIce, secondIce};
    EXPECT_EQ(Scene3Globals::GetMaterial("Ice", materials), firstIce);
    EXPECT_EQ(Scene3Globals::GetMaterial("Lava", materials), nullptr);
    EXPECT_EQ(Scene3Globals::GetMaterial("Ice", {}), nullptr);
}

TEST_F(Scene3GlobalsTest, SmallSettersSetTheirFlags) {
    Scene3Globals* globals = Start();
    globals->SetLights(true);
    globals->SetUIShown(false);
    Scene3Globals::isLavaWorld = true;
    globals->ResetLavaWorld();
    EXPECT_TRUE(Scene3Globals::isLightOn);
    EXPECT_FALSE(Scene3Globals::isUIShown);
    EXPECT_FALSE(Scene3Globals::isLavaWorld);
}

TEST_F(Scene3GlobalsTest, HideUIWhenLandingHidesTheFlightButtons) {
    Scene3Globals* globals = Start();
    // The list holds addresses of the reference fields, hence the extra dereference. The buttons
    // are switched on first, so that finding them off afterwards shows that the call hid them.
    for (auto* button : {&globals->ExitFlightModeButton, &globals->HideShipButton,
                         &globals->FlightModeSettingsButton}) {
        (*button)->SetActive(true);
    }
    globals->HideUIWhenLanding();
    EXPECT_FALSE(globals->ExitFlightModeButton->activeSelf());
    EXPECT_FALSE(globals->HideShipButton->activeSelf());
    EXPECT_FALSE(globals->FlightModeSettingsButton->activeSelf());
}

}  // namespace
