/*
 * Checks what the pin shows for a picked body, judging by the records of its system: the icon's
 * colour, which buttons are offered, and whether the time slider and distance label appear. PickIn
 * supplies the system and runs PickExtra on a fresh target, after which the tests read the state
 * of the buttons. The slider, label and exit button rules take their input from globals instead,
 * so those must be assigned before each call. Buttons that a rule may only switch on are hidden
 * again before every row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/WarpPinFixture.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Image.h"
#include "sector/Scene3Globals.h"

namespace {

using engine::GameObject;

// The child list is absent, which is not the same as an empty one. Tests that need children assign
// them afterwards.
std::shared_ptr<SystemComponent> RulesBody(const char* name, const char* type) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->CHILDREN = std::nullopt;
    return body;
}

std::shared_ptr<ObjectInfo> System(const char* name, const char* systemType,
                                   std::vector<ComponentPtr> components) {
    auto system = std::make_shared<ObjectInfo>();
    system->NAME = name;
    system->SYSTEMTYPE = systemType;
    system->COMPONENT = std::move(components);
    return system;
}

class WarpPinRulesTest : public WarpPinFixture {
protected:
    // The base set-up comes first because everything below is attached to its pin.
    void SetUp() override {
        WarpPinFixture::SetUp();
        pin->ObjectIcon = GameObject::Create("ObjectIcon");
        pin->ObjectIcon->AddComponent<ui::Image>();
        pin->CenterSystem = GameObject::Create("CenterSystem");
        pin->VisitS3Button = GameObject::Create("VisitS3Button");
        pin->ExitOrbitButton = GameObject::Create("ExitOrbit");
        // An active exit button is how these tests express being in an orbit, so the default here
        // is the system view.
        pin->ExitOrbitButton->SetActive(false);
        // Kept as a RectTransform because the tests read the button's anchored position.
        pin->DeselectButton = GameObject::Create("Deselect")->AddComponent<ui::RectTransform>();
        Scene3Globals::Scene3 = GameObject::Create("Scene3");
    }

    // Picks the named body of the system as a tap in the system view would.
    void PickIn(const std::shared_ptr<ObjectInfo>& system, const char* name) {
        // The system is provided both as the live record and as the saved entry, so the two
        // sources cannot disagree during the pick.
        CommonGlobals::currentObjectInfo = system;
        save::Save("ObjectInfo", *system);
        pin->PickExtra(AddTarget(name, 0.0, 0.0, 100.0));
    }

    engine::Color IconColour() const { return pin->ObjectIcon->GetComponent<ui::Image>()->color; }
};

TEST_F(WarpPinRulesTest, TheIconIsRedForGeneratedMoonsGreenForOwnLooksWhiteOtherwise) {
    const engine::Color red(1, 0, 0), green(0, 1, 0), white(1, 1, 1);
    auto mainMoon = RulesBody("Titan", "Natural");
    mainMoon->MAIN = true;
    struct Case {
        const char* what;
        ComponentPtr body;
        engine::Color colour;
    };
    // The first three bodies share the type "Natural". Titan turns green through its MAIN mark,
    // while Mimas has no such mark and turns green by its name.
    const Case cases[] = {
        {"a moon from a template", RulesBody("S/2004 S 12", "Natural"), red},
        {"a main moon", mainMoon, green},
        {"Mimas", RulesBody("Mimas", "Natural"), green},
        {"a planet", RulesBody("Saturn", "Planet"), white},
        {"no record", nullptr, white},
    };
    for (const Case& c : cases) {
        auto planet = RulesBody("Host", "Planet");
        // In the row without a record the host keeps no child list, and the name picked, "Nobody",
        // matches nothing in the system.
        if (c.body) {
            planet->CHILDREN = std::vector<ComponentPtr>{c.body};
        }
        PickIn(System("Sol", "Single Star", {planet}), c.body ? c.body->NAME->c_str() : "Nobody");
        EXPECT_EQ(IconColour(), c.colour) << c.what;
    }
}

TEST_F(WarpPinRulesTest, TheCentreButtonIsOfferedForSubsystemsAndSolarPlanets) {
    struct Case {
        const char* what;
        const char* system;
        const char* systemType;
        const char* target;
        bool offered;
    };
    const Case cases[] = {
        {"a star of a multiple system", "Alpha Centauri", "Triple system", "Proxima", true},
        {"the pair of a multiple system", "Alpha Centauri", "Triple system", "Alpha Centauri (AB)",
         false},
        {"a disk", "Alpha Centauri", "Triple system", "Proxima disk", false},
        {"a single star's planet", "Tau Ceti", "Single Star", "Tau Ceti e", false},
        {"Jupiter", "The Solar System", "Single Star", "Jupiter", true},
        {"Venus", "The Solar System", "Single Star", "Venus", false},
        {"the asteroid belt", "The Solar System", "Single Star", "Main asteroid belt", false},
    };
    for (const Case& c : cases) {
        // The record has the type "Star" in every row, even for planets and the belt, so the
        // outcome here depends on the system's name and type and on the target's name.
        PickIn(System(c.system, c.systemType, {RulesBody(c.target, "Star")}), c.target);
        EXPECT_EQ(pin->CenterSystem->activeSelf(), c.offered) << c.what;
        // The deselect button sits 50 units further left while the centre button is shown.
        EXPECT_EQ(pin->DeselectButton->anchoredPosition.x, c.offered ? -95.0f : -45.0f) << c.what;
        EXPECT_TRUE(pin->ObjectIcon->activeSelf()) << c.what;
    }
    // During a tutorial the Solar System's planets are not centred.
    CommonGlobals::duringTutorial = true;
    // The same system and planet name had the button offered in the table above, before the
    // tutorial flag was set.
    PickIn(System("The Solar System", "Single Star", {RulesBody("Jupiter", "Planet")}), "Jupiter");
    EXPECT_FALSE(pin->CenterSystem->activeSelf());
}

TEST_F(WarpPinRulesTest, WithoutAnyRecordThereIsNothingToVisit) {
    // Neither system contains "Ghost". With an empty component list the button, active since
    // SetUp, is hidden; with any first record to fall back on it is shown again.
    PickIn(System("Empty", "Single Star", {}), "Ghost");
    EXPECT_FALSE(pin->VisitS3Button->activeSelf());
    PickIn(System("Sol", "Single Star", {RulesBody("Sun", "Star")}), "Ghost");
    EXPECT_TRUE(pin->VisitS3Button->activeSelf()) << "the system's first record is found";
}

TEST_F(WarpPinRulesTest, TheTimeSliderAndDistanceLabelRules) {
    auto withPlanets = RulesBody("Star", "Star");
    withPlanets->CHILDREN = std::vector<ComponentPtr>{RulesBody("b", "Planet")};
    struct Case {
        const char* what;
        std::shared_ptr<ObjectInfo> system;
        bool slider;
        bool distance;
    };
    // The binary keeps its slider although its record has no children, while a single star keeps
    // it only when its record has some. The black hole loses just the slider, the quasar and the
    // LINER galaxy lose the label too.
    const Case cases[] = {
        {"a binary", System("Sirius", "Binary system", {RulesBody("Sirius A", "Star")}), true,
         true},
        {"a single star without planets",
         System("Vega", "Single Star", {RulesBody("Vega", "Star")}), false, true},
        {"a single star with planets", System("Tau Ceti", "Single Star", {withPlanets}), true,
         true},
        {"a quasar", System("3C 273", "Single Star", {RulesBody("3C 273", "Quasar")}), false,
         false},
        {"a LINER galaxy", System("M81", "Single Star", {RulesBody("M81", "LINER galaxy")}), false,
         false},
        {"a stellar black hole",
         System("Cyg X-1", "Single Star", {RulesBody("X-1", "Stellar black hole")}), false, true},
        {"no system", nullptr, true, true},
    };
    for (const Case& c : cases) {
        // Both rules are static and take no arguments. The same system goes into both globals so
        // that each rule sees the row's system wherever it looks; in the last row both are null.
        Scene3Globals::objInfo = c.system;
        CommonGlobals::currentObjectInfo = c.system;
        EXPECT_EQ(WarpPinExtra::TimeSliderRule(), c.slider) << c.what;
        EXPECT_EQ(WarpPinExtra::DistanceLabelRule(), c.distance) << c.what;
    }
}

TEST_F(WarpPinRulesTest, TheExitSystemButtonFollowsItsRule) {
    Scene3Globals::ExitSystemButton = GameObject::Create("ExitSystemButton");
    struct Case {
        const char* what;
        std::shared_ptr<ObjectInfo> system;
        int edition;
        bool shown;
    };
    // These two differ only in name, so the different results in the table show that the Solar
    // System is exempt from the origin rule by its name.
    auto atOrigin = System("Galactic Centre", "Single Star", {});
    auto solar = System("The Solar System", "Single Star", {});
    auto away = System("Sirius", "Binary system", {});
    away->X = 2.6f;
    // The first row shows the button in edition 0, where Sirius has it hidden. A missing system is
    // therefore decided before the edition is looked at.
    const Case cases[] = {
        {"no system", nullptr, 0, true},
        {"a system at the origin", atOrigin, 1, false},
        {"the Solar System at the origin", solar, 1, true},
        {"a system away from the origin", away, 1, true},
        {"the galaxy edition", away, 0, false},
    };
    for (const Case& c : cases) {
        CommonGlobals::currentObjectInfo = c.system;
        CommonGlobals::scene = c.edition;
        // The tutorial's check applies the rule only while both exit buttons are hidden.
        Scene3Globals::ExitSystemButton->SetActive(false);
        pin->CheckTutorialPhase();
        EXPECT_EQ(Scene3Globals::ExitSystemButton->activeSelf(), c.shown) << c.what;
    }
    pin->ExitOrbitButton->SetActive(true);
    Scene3Globals::ExitSystemButton->SetActive(false);
    // Without a system the rule would show the button, as in the first row, so a hidden one proves
    // that the rule was not applied.
    CommonGlobals::currentObjectInfo = nullptr;
    pin->CheckTutorialPhase();
    EXPECT_FALSE(Scene3Globals::ExitSystemButton->activeSelf()) << "the orbit's exit is shown";
}

TEST_F(WarpPinRulesTest, TheTutorialOffersFlightModeOnlyWhenLandingIsPossibleInAnOrbit) {
    pin->FlightModeButton = GameObject::Create("FlightModeButton");
    struct Case {
        bool landing, tutorial, inOrbit, offered;
    };
    // The first row meets all three conditions and each of the others drops exactly one, so every
    // condition is shown to be necessary.
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        // Hidden before each row, so an active button can only be the work of the call below.
        pin->FlightModeButton->SetActive(false);
        Scene3Globals::showLandingButton = c.landing;
        CommonGlobals::duringTutorial = c.tutorial;
        pin->ExitOrbitButton->SetActive(c.inOrbit);
        pin->TutorialCheckLanding();
        EXPECT_EQ(pin->FlightModeButton->activeSelf(), c.offered)
            << c.landing << c.tutorial << c.inOrbit;
    }
}

}  // namespace
