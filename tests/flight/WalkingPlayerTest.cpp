/*
 * Takes the walking player through landing, switching, hiding and boarding over the fixture's
 * smooth planet, and checks the state those steps change. Apart from the one on gravity sources,
 * the tests share a path: AddPlanet registers the body, PlaceShip puts the ship over it, Land
 * presses the walk button and runs a few frames, and Character and Walker then read what was
 * spawned. Gravity, mass, the character and the time slider live in CommonGlobals and
 * Scene3Globals, so a test that loops over planets boards and removes each one before adding the
 * next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flight/WalkingPlayerFixture.h"
#include "model/AppSignals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Find.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/Renderer.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "scenes/PlayerTemplates.h"
#include "sector/SectorKeys.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WalkingPlayerLandingTest : public WalkingPlayerFixture {};

TEST_F(WalkingPlayerLandingTest, LandingAndBoardingRoundTripGravityMassScaleAndParenting) {
    AddPlanet("Earth", "Earthlike");
    // Both values differ from zero, so the zeros while walking and the values restored on boarding
    // can be told apart. The mass does not fit 32 bits either, so a narrower copy anywhere on the
    // round trip would show.
    CommonGlobals::gravity = 2;
    CommonGlobals::mass = 123456789012;
    PlaceShip(1.0);
    engine::Transform* ship = body->transform();
    engine::Transform* root = globals->RocketShip->transform();
    ASSERT_EQ(ship->parent(), root);
    // Taken before landing, because the ship moves under the character and back. Boarding has to
    // return it to the same place among its siblings, not merely to the same parent.
    const int index = ship->GetSiblingIndex();

    Land();
    GameObject* character = Character();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(CommonGlobals::gravity, 0);
    EXPECT_EQ(CommonGlobals::mass, 0);
    EXPECT_EQ(ship->parent(), character->transform());
    EXPECT_EQ(ship->localScale, Vector3::one() * 20.0f);
    // While the ship hangs on the character, its own rigidbody and the chase camera are off, so
    // neither takes part in the walk. Boarding turns both on again.
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(globals->CameraFollow->enabled());
    EXPECT_EQ(player->st.get(), parts.terrain);
    EXPECT_FALSE(parts.cloudObject->activeSelf()) << "the cloud sphere hides while walking";
    EXPECT_FALSE(globals->LeftRollButton->activeSelf());
    EXPECT_TRUE(globals->ExitPlayerModeButton->activeSelf());

    Board();
    EXPECT_EQ(Character(), nullptr);
    EXPECT_EQ(CommonGlobals::gravity, 2);
    EXPECT_EQ(CommonGlobals::mass, 123456789012);
    EXPECT_EQ(ship->parent(), root);
    EXPECT_EQ(ship->GetSiblingIndex(), index);
    EXPECT_EQ(ship->localScale, Vector3::one());
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(globals->CameraFollow->enabled());
    EXPECT_EQ(globals->CameraFollow->target.get(), body);
    EXPECT_TRUE(parts.cloudObject->activeSelf());
    EXPECT_TRUE(globals->LeftRollButton->activeSelf());
    // AddPlanet was given no gravity here, so the record holds 0 and the pull is the default one.
    EXPECT_FLOAT_EQ(player->realGravity, -68.67f);
}

// The walk button stays offered near the surface: pressing it again while walking, or a boarding
// or switching signal while flying, changes nothing.
TEST_F(WalkingPlayerLandingTest, ASecondLandingOrABoardingOrSwitchWhileFlyingChangesNothing) {
    AddPlanet("Earth", "Earthlike");
    CommonGlobals::gravity = 3;
    CommonGlobals::mass = 42;
    // No landing has happened yet, so a boarding that wrote back stored values now would overwrite
    // the 3 and the 42.
    ui::Signals::Send(appsignals::EnterShip);
    ui::Signals::Send(appsignals::SwitchPlayer);
    EXPECT_EQ(CommonGlobals::gravity, 3);
    EXPECT_EQ(CommonGlobals::mass, 42);
    EXPECT_EQ(Character(), nullptr) << "a character chosen while flying waits for the landing";
    EXPECT_EQ(body->transform()->parent(), globals->RocketShip->transform());
    PlaceShip(1.0);
    Land();
    GameObject* character = Character();
    ASSERT_NE(character, nullptr);
    // The first landing has already set gravity and mass to 0. If this one stored them again, it
    // would store those zeros, and the checks after Board would read 0 instead of 3 and 42.
    Land();
    EXPECT_EQ(Character(), character);
    EXPECT_EQ(engine::FindObjectsByType<PlayerMovement>().size(), 1u);
    Board();
    EXPECT_EQ(CommonGlobals::gravity, 3);
    EXPECT_EQ(CommonGlobals::mass, 42);
}

// The slanting direction keeps the character's up off every axis, so an orientation that is right
// only over a pole would fail. Forty more frames let it drop the 3 m and settle.
TEST_F(WalkingPlayerLandingTest, TheCharacterFallsOntoTheSurfaceAndStaysOnIt) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(3.0, {1.0, 0.5, -0.2});
    Land();
    engine::Loop::Run(40);
    ASSERT_NE(Walker(), nullptr);
    EXPECT_TRUE(Walker()->IsGrounded());
    EXPECT_NEAR(Height(), 0.0, 1e-3);
    // Its feet point to the centre: up is away from the planet.
    const Vector3 out = static_cast<Vector3>(Walker()->GetPosition().ToMeters().normalized());
    // The planet's centre is the origin, so the normalised position is the outward direction. A
    // dot product above 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(Vector3::Dot(Character()->transform()->up(), out), 0.999f);
}

// The body's record decides the character's pull; GRAVITY is in Earth gravities and 0 means no
// value.
TEST_F(WalkingPlayerLandingTest, TheBodysGravityGivesTheCharactersPull) {
    struct Case {
        float gravity;
        float pull;
    };
    // The pull is -7 times the record's gravity, so 0.5 gives -3.5 and 1 gives -7. A record of 0
    // gives the default -68.67 instead of no pull.
    for (const Case& c : {Case{0.0f, -68.67f}, Case{0.5f, -3.5f}, Case{1.0f, -7.0f}}) {
        SCOPED_TRACE(c.gravity);
        AddPlanet("Earth", "Earthlike", c.gravity);
        PlaceShip(1.0);
        Land();
        EXPECT_FLOAT_EQ(player->realGravity, c.pull);
        ASSERT_NE(Walker(), nullptr);
        EXPECT_NEAR(Walker()->GetGravityMagnitude(), -c.pull, 1e-3);
        // Boarding comes first, while the planet still exists. RemovePlanet then clears the record
        // and the gravity source, so the next pass does not meet two bodies named Earth.
        Board();
        RemovePlanet();
    }
}

TEST_F(WalkingPlayerLandingTest, ALockedBodyOrASinglePlanetSystemHidesTheTimeSlider) {
    struct Case {
        bool tidalLock;
        const char* systemType;
        bool slider;
    };
    // Either condition alone hides the slider: a locked body in an ordinary system, or a
    // single-planet system with an unlocked body. Only the last case, with neither, shows it.
    for (const Case& c :
         {Case{true, "Planetary System", false}, Case{false, "Single Planet", false},
          Case{false, "Planetary System", true}}) {
        SCOPED_TRACE(c.systemType);
        system->SYSTEMTYPE = c.systemType;
        AddPlanet("Earth", "Earthlike", 0.0f, c.tidalLock);
        // Switched off before each landing, so the first two cases prove that landing turns it on
        // and the third that it is left off.
        Scene3Globals::Background->SetActive(false);
        PlaceShip(1.0);
        Land();
        EXPECT_EQ(Scene3Globals::PlayerTimeSlider->gameObject()->activeSelf(), c.slider);
        EXPECT_EQ(Scene3Globals::Background->activeSelf(), !c.slider);
        Board();
        EXPECT_FALSE(Scene3Globals::PlayerTimeSlider->gameObject()->activeSelf());
        RemovePlanet();
    }
}

TEST_F(WalkingPlayerLandingTest, TheSlidersTipShowsOnTheFirstLandingOnly) {
    AddPlanet("Earth", "Earthlike");
    GameObject* tip = GameObject::Create("Tip", Scene3Globals::PlayerTimeSlider->transform());
    // Hidden beforehand, so that only the landing can have shown it.
    tip->SetActive(false);
    PlaceShip(1.0);
    Land();
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_TRUE(save::KeyExists(sectorkeys::PlayerTimeSliderTip));
    Board();
    // Hidden by hand once more. The key saved by the first landing is still there, so the second
    // landing must leave the tip alone.
    tip->SetActive(false);
    Land();
    EXPECT_FALSE(tip->activeSelf());
}

// Two gravity sources: the one whose surface is nearer pulls the character down, in whichever
// order they were registered; a far planet with a near centre loses to a near surface.
TEST_F(WalkingPlayerLandingTest, OfTwoGravitySourcesTheNearerSurfaceWins) {
    // The big planet's centre is 1010 m from the tested point and its surface 10 m. The small body
    // has no terrain, so its distance is measured to its centre, 90 m. Comparing centres alone
    // would pick the small body.
    GameObject* big = AddPlanet("Big", "Earthlike");
    GameObject* small = GameObject::Create("Small", scene);
    auto* point = small->AddComponent<space::FloatingObject>();
    point->SetPositionAndApply(space::FloatingPosition(0.0, kRadius + 100.0, 0.0));
    auto* smallSource = small->AddComponent<space::GravitySource>();
    auto* bigSource = big->GetComponent<space::GravitySource>();
    // 10 m above the big planet's surface, 90 m from the small body's centre.
    const space::FloatingPosition p(0.0, kRadius + 10.0, 0.0);
    for (const auto& order : {std::vector<space::GravitySource*>{bigSource, smallSource},
                              std::vector<space::GravitySource*>{smallSource, bigSource}}) {
        const engine::Vector3d d = Player::GravityDirectionFrom(order, p);
        // The direction comes back unnormalised, as the vector from the point to the winner's
        // centre: 0 - 1010 along y. The small body would have given +90.
        EXPECT_NEAR(d.y, -(kRadius + 10.0), 1e-6);
        EXPECT_EQ(Player::Normalised(d), Vector3(0.0f, -1.0f, 0.0f));
    }
    // With no sources there is no pull, and a vector as short as 1e-6 normalises to zero instead
    // of being blown up to a unit vector.
    EXPECT_EQ(Player::GravityDirectionFrom({}, p), engine::Vector3d::zero());
    EXPECT_EQ(Player::Normalised(engine::Vector3d(1e-6, 0.0, 0.0)), Vector3::zero());
}

TEST_F(WalkingPlayerLandingTest, SwitchingKeepsTheGravityDirectionNormalisedAndThePlace) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(0.5, {0.0, 0.0, 1.0});
    Land();
    // The character first settles from its 0.5 m drop, so that the distance compared after the
    // switch is not mostly its own fall.
    engine::Loop::Run(20);
    GameObject* first = Character();
    ASSERT_NE(first, nullptr);
    const space::FloatingPosition where = Walker()->GetPosition();
    ui::Signals::Send(appsignals::SwitchPlayer);
    engine::Loop::Run(1);
    GameObject* second = Character();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_NEAR(Scene3Globals::GravityDirection.magnitude(), 1.0f, 1e-6f);
    // The ship was placed along +z, so down is -z. The new character must take over that direction
    // at unit length.
    EXPECT_NEAR(Scene3Globals::GravityDirection.z, -1.0f, 1e-5f);
    EXPECT_EQ(body->transform()->parent(), second->transform());
    EXPECT_LT(space::FloatingPosition::Distance(Walker()->GetPosition(), where), 0.05);
}

// A saved character whose asset does not load: the default character walks, the key is gone,
// and the ship stays where it landed instead of jumping to the floating origin.
TEST_F(WalkingPlayerLandingTest, ACharacterThatCannotBeLoadedGivesTheDefaultWhereTheShipIs) {
    AddPlanet("Earth", "Earthlike");
    for (const char* label : {"Male9", "Male1"}) {
        SCOPED_TRACE(label);  // no such character; its pack is not on the device
        save::Save(sectorkeys::Character, std::string(label));
        // A kilometre from the origin along x, so that a jump to the floating origin would be
        // plain in both distances checked below.
        PlaceShip(1.0, {1.0, 0.0, 0.0});
        const space::FloatingPosition landed = body->position;
        // Two frames more than the default landing, as the saved character is tried before the
        // default one takes its place.
        Land(6);
        ASSERT_NE(Character(), nullptr);
        EXPECT_EQ(Character()->name, "DefaultFemale(Clone)");
        // The key is dropped with the failed load, so each pass has to save its own label before
        // landing.
        EXPECT_FALSE(save::KeyExists(sectorkeys::Character));
        EXPECT_LT(space::FloatingPosition::Distance(body->position, landed), 1e-6);
        EXPECT_GT(
            space::FloatingPosition::Distance(Walker()->GetPosition(), space::FloatingPosition()),
            kRadius * 0.99);
        Board();
    }
}

TEST_F(WalkingPlayerLandingTest, ASavedCharacterWalksWithTheAnimatorOfItsFamily) {
    struct Case {
        const char* label;
        const char* pack;
        const char* flag;
        bool ownAnimator;
    };
    scenes::RegisterCharacterTemplates();
    AddPlanet("Earth", "Earthlike");
    // The pack does not follow from the label: Cyborg6 comes from DragonFrigate. Male2 is driven
    // by an animator on another object, while the other two carry their own and use the alien idle
    // flag.
    for (const Case& c : {Case{"Male2", "FreeCharacters", "Idle", false},
                          Case{"AlienSoldier4", "AlienCharacters", "Idle Alien", true},
                          Case{"Cyborg6", "DragonFrigate", "Idle Alien", true}}) {
        SCOPED_TRACE(c.label);
        // Without its pack the landing would fall back to the default character, and the name
        // check would fail.
        assets::AssetPacks::Testing::Install(c.pack);
        save::Save(sectorkeys::Character, std::string(c.label));
        PlaceShip(1.0);
        Land(6);
        ASSERT_NE(Character(), nullptr);
        EXPECT_EQ(Character()->name, std::string(c.label) + "(Clone)");
        EXPECT_EQ(player->charType, std::optional<std::string>(c.label));
        ASSERT_NE(player->m_animator.get(), nullptr);
        EXPECT_EQ(player->m_animator->gameObject() == Character(), c.ownAnimator);
        EXPECT_TRUE(player->m_animator->GetBool(c.flag));
        EXPECT_EQ(body->transform()->parent(), Character()->transform());
        Board();
    }
}

TEST_F(WalkingPlayerLandingTest, TheHideButtonHidesTheCharacterAndShowsItAgain) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(1.0);
    Land();
    ASSERT_NE(Character(), nullptr);
    // The renderer sits on the character's first child; the carried ship is a child of the
    // character too, so the index matters.
    auto* skin = Character()
                     ->transform()
                     ->GetChild(0)
                     ->gameObject()
                     ->GetComponent<space::SkinnedMeshRenderer>();
    // One button does both: the first press disables the renderer and the second enables it.
    Press(globals->HidePlayerButton);
    EXPECT_FALSE(skin->enabled());
    Press(globals->HidePlayerButton);
    EXPECT_TRUE(skin->enabled());
}

}  // namespace
