/*
 * Builds sectors from hand-made systems and checks the objects that come out: which billboards and
 * models each system gets, where they sit, how they scale and which name labels appear. A test
 * fills in Systems records, stores them with SaveSector and calls CreateSector, which reads them
 * back. SystemObjects then returns the built objects in saved order, and Added returns the
 * children a system gained beyond its template, in the order they were added. Settings such as the
 * star name mode, the open system and the current object's name are globals and have to be set
 * before CreateSector runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/TextAboveTemplate.h"
#include "sector/PinText.h"
#include "sector/ScaleShift.h"
#include "sector/view/SectorViewFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SectorPlacementTest = SectorViewFixture;

// Compares with zero only, so it tells centred from scattered but says nothing about where a
// scattered child went.
bool Centred(const Transform* t) {
    return t->localPosition == Vector3::zero();
}

// Where each added billboard or model sits: centred or scattered, in child order.
std::vector<bool> CentredFlags(GameObject* system) {
    std::vector<bool> flags;
    for (Transform* t : SectorViewFixture::Added(system)) {
        flags.push_back(Centred(t));
    }
    return flags;
}

// Names of the added children in the order they were added. Copies carry the "(Clone)" suffix, so
// the name shows which template a child was made from.
std::vector<std::string> AddedNames(GameObject* system) {
    std::vector<std::string> names;
    for (Transform* t : SectorViewFixture::Added(system)) {
        names.push_back(t->gameObject()->name);
    }
    return names;
}

TEST_F(SectorPlacementTest, SpectralBillboardsStopAtTheStarCountAndOnlyTheFirstIsCentred) {
    // The star count is checked between spectral types, not between billboards. With one star, G
    // still draws both of its two, and M is then skipped because the count is already reached.
    struct Case {
        int stars;
        std::vector<bool> centred;
    } cases[] = {
        // G with 2 then M with 1: indices 0 and 1 for G, 1 for M.
        {3, {true, false, false}},
        // One star: only the G entry is drawn, both of its billboards.
        {1, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        Systems system = System("Test", 1, 1, 1);
        system.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Star", c.stars}};
        system.SPTYPES = save::OrderedMap<std::string, int>{{"G", 2}, {"M", 1}};
        SaveSector({system});
        view->CreateSector();
        ASSERT_EQ(SystemObjects().size(), 1u);
        GameObject* object = SystemObjects()[0];
        EXPECT_EQ(CentredFlags(object), c.centred);
        std::vector<engine::Color> colours;
        for (Transform* t : Added(object)) {
            colours.push_back(t->GetComponent<space::SpriteRenderer>()->color);
        }
        // With three stars the children are G, G, M, so index 2 is the M billboard. With one star
        // there are only two children, hence the guard before index 2 is read.
        EXPECT_EQ(colours[0], CommonGlobals::GetColor("G"));
        if (c.stars == 3) {
            EXPECT_EQ(colours[2], CommonGlobals::GetColor("M"));
        }
        EXPECT_FALSE(object->transform()->GetChild(0)->gameObject()->activeSelf())
            << "only the copies of the billboard show";
    }
}

TEST_F(SectorPlacementTest, TwoBlackHolesTheFirstCentredTheSecondScattered) {
    Systems system = System("Pair", 0, 0, 0);
    // Two different summary keys lead to the same BH model, and the position is counted across
    // both, so the second key does not start again at the centre.
    system.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"BlackHole", 1}, {"SBH", 1}};
    SaveSector({system});
    view->CreateSector();
    GameObject* object = SystemObjects().at(0);
    EXPECT_THAT(AddedNames(object), ElementsAre("BH(Clone)", "BH(Clone)"));
    EXPECT_THAT(CentredFlags(object), ElementsAre(true, false));
    // Each model is scaled by a scaler of its own on top of the template's two.
    const auto scalers = object->GetComponents<space::FloatingScaler>();
    // Two scalers from the template plus one for each of the two models make four, so index 2
    // belongs to the first model.
    ASSERT_EQ(scalers.size(), 4u);
    EXPECT_EQ(scalers[2]->scaledTransform.get(), Added(object)[0]);
    // The expected value is 0.3f widened to double, which differs from the double 0.3; writing 0.3
    // here would make the check fail.
    EXPECT_DOUBLE_EQ(scalers[2]->multiplier, 0.3f);
    EXPECT_DOUBLE_EQ(scalers[2]->range.In(space::LengthUnit::AU).value, 200.0);
}

TEST_F(SectorPlacementTest, KindsOfBillboardsAndTheirPictures) {
    const auto sprite = [](Transform* t) {
        return t->GetComponent<space::SpriteRenderer>()->sprite.get();
    };
    // A billboard's first child is its glow; the dwarf billboards checked here have it switched
    // off.
    const auto glowShown = [](Transform* t) { return t->GetChild(0)->gameObject()->activeSelf(); };

    // A T dwarf among the brown dwarfs: drawn white, and no extra "Brown Dwarf" billboard.
    Systems dwarf = System("Dwarf", 0, 0, 0);
    dwarf.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"BrownDwarf", 1}};
    dwarf.SPTYPES = save::OrderedMap<std::string, int>{{"T", 1}};
    // A lone planet gets one scattered T billboard.
    Systems planet = System("Planet", 0, 0, 0);
    planet.SYSTEMTYPE = "Single Planet";
    planet.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Planet", 1}};
    // Unclassified stars and brown dwarfs without a spectral type.
    Systems mixed = System("Mixed", 0, 0, 0);
    // The star is covered by the UKN entry, but no type accounts for the brown dwarf, so it has to
    // get a billboard of its own.
    mixed.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"Star", 1}, {"BrownDwarf", 1}};
    mixed.SPTYPES = save::OrderedMap<std::string, int>{{"UKN", 1}};
    SaveSector({dwarf, planet, mixed});
    view->CreateSector();
    const auto objects = SystemObjects();
    ASSERT_EQ(objects.size(), 3u);

    ASSERT_EQ(Added(objects[0]).size(), 1u);
    Transform* t = Added(objects[0])[0];
    // Type T shares the sprite of the Y dwarfs, and so does the lone planet below.
    EXPECT_EQ(sprite(t), Scene3Globals::YdwarfStarSprite.get());
    EXPECT_EQ(t->GetComponent<space::SpriteRenderer>()->color, engine::Color::white());
    EXPECT_FALSE(glowShown(t));

    ASSERT_EQ(Added(objects[1]).size(), 1u);
    // Even as the only child, the planet's billboard is scattered, unlike the first billboard of a
    // star system.
    EXPECT_FALSE(Centred(Added(objects[1])[0]));
    EXPECT_EQ(sprite(Added(objects[1])[0]), Scene3Globals::YdwarfStarSprite.get());

    const auto mixedAdded = Added(objects[2]);
    // The typed billboard comes first and the untyped brown dwarf second; the latter falls back to
    // the L dwarf sprite.
    ASSERT_EQ(mixedAdded.size(), 2u);
    EXPECT_EQ(sprite(mixedAdded[0]), Scene3Globals::UnknownStarSprite.get());
    EXPECT_EQ(sprite(mixedAdded[1]), Scene3Globals::LdwarfStarSprite.get());
    EXPECT_FALSE(glowShown(mixedAdded[1]));
}

TEST_F(SectorPlacementTest, PulsarsCarryAJetAndAnXrayPairPulsesAsOneBody) {
    Systems system = System("Binary", 0, 0, 0);
    // The neutron star adds one pulsar and the X-ray entry adds a pulsar and a black hole, so
    // index 0 stands alone while 1 and 2 form the pair.
    system.SYSTEMSUMMARY = save::OrderedMap<std::string, int>{{"NeutronStar", 1}, {"Xray", 1}};
    SaveSector({system});
    view->CreateSector();
    GameObject* object = SystemObjects().at(0);
    EXPECT_THAT(AddedNames(object), ElementsAre("PSR(Clone)", "PSR(Clone)", "BH(Clone)"));
    // The pulsar of the pair is checked along with the lone one, because both have to carry
    // exactly one jet.
    for (Transform* pulsar : {Added(object)[0], Added(object)[1]}) {
        ASSERT_EQ(pulsar->childCount(), 1);
        EXPECT_EQ(pulsar->GetChild(0)->gameObject()->name, "JET(Clone)");
    }
    auto* shift = object->GetComponent<ScaleShift>();
    ASSERT_NE(shift, nullptr);
    // The pair's pulsar is the first object and its black hole the second; the black hole starts
    // out at the smallest scale.
    EXPECT_EQ(shift->firstObject.get(), Added(object)[1]->gameObject());
    EXPECT_EQ(shift->SecondObject.get(), Added(object)[2]->gameObject());
    EXPECT_FLOAT_EQ(shift->mMaxScale, 0.7f);
    EXPECT_EQ(Added(object)[2]->localScale, Vector3::one() * shift->mMinScale);
    // The pulsar's own scaler stays; the X-ray pair's was removed and so was the template's
    // second, and the first now scales the whole object.
    const auto scalers = object->GetComponents<space::FloatingScaler>();
    ASSERT_EQ(scalers.size(), 2u);
    EXPECT_EQ(scalers[0]->scaledTransform.get(), object->transform());
    EXPECT_EQ(scalers[1]->scaledTransform.get(), Added(object)[0]);
}

TEST_F(SectorPlacementTest, SystemsSitAtTheirCellOffsetWithTheCurrentSystemAtTheOrigin) {
    Scene3Globals::sectorX = 1;
    Scene3Globals::InfoPanelCurrentObject->text = "Here";
    SaveSector({System("Here", 12, 1, 2), System("There", 10, 0, 0)});
    view->CreateSector();
    // A cell is 10 units wide, so x = 12 in cell 1 lies 12 - 10 = 2 units in. The system's y and z
    // trade places: (12, 1, 2) becomes (2, 2, 1), each times 5e11.
    EXPECT_EQ(Scene3Globals::displacement, Vector3(2 * 5e11f, 2 * 5e11f, 1 * 5e11f));
    const auto objects = SystemObjects();
    ASSERT_EQ(objects.size(), 2u);
    const space::FloatingPosition origin = globals->Scene2Parent->position;
    // Measures from the cube's origin point, since the stored positions are not relative to it.
    const auto at = [&](GameObject* o) {
        return space::FloatingPosition::Vector(origin,
                                               o->GetComponent<space::FloatingObject>()->position);
    };
    EXPECT_NEAR(at(objects[0]).magnitude(), 0.0, 1.0);
    // "There" sits at its cell's corner, offset (0, 0, 0), and taking off the displacement (2, 2,
    // 1) leaves (-2, -2, -1). Near 1e12 neighbouring floats lie 65536 apart, so the tolerance of
    // 1e5 allows for about one such step.
    EXPECT_NEAR(at(objects[1]).x, -2 * 5e11, 1e5);
    EXPECT_NEAR(at(objects[1]).y, -2 * 5e11, 1e5);
    EXPECT_NEAR(at(objects[1]).z, -1 * 5e11, 1e5);
    auto* target = objects[1]->GetComponent<space::FloatingTarget>();
    EXPECT_EQ(target->ObjectName(), "There");
    EXPECT_EQ(target->warpName, "There");

    // Without a match the cube is not shifted.
    Scene3Globals::InfoPanelCurrentObject->text = "Elsewhere";
    view->CreateSector();
    EXPECT_EQ(Scene3Globals::displacement, Vector3::zero());
    EXPECT_EQ(SystemObjects().size(), 2u) << "a rebuild replaces the earlier objects";
}

TEST_F(SectorPlacementTest, NameLabelsFollowTheStarNamesSetting) {
    // Setting 0 labels nothing, 1 leaves out the 2MASS designation but keeps the proper name, and
    // 2 labels both in saved order.
    struct Case {
        int setting;
        std::vector<std::string> labelled;
    } cases[] = {
        {0, {}},
        {1, {"Proxima Centauri"}},
        {2, {"2MASS J0523-1403", "Proxima Centauri"}},
    };
    SaveSector({System("2MASS J0523-1403", 0, 0, 0), System("Proxima Centauri", 0, 0, 0)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        CommonGlobals::showAllStarNames = c.setting;
        // The names below are collected from the whole list, so it is emptied before each pass to
        // keep out plates from the pass before.
        CommonGlobals::DestroyObjectsInList(Scene3Globals::SectorNameplates);
        view->CreateSector();
        std::vector<std::string> names;
        for (const auto& plate : Scene3Globals::SectorNameplates) {
            names.push_back(plate->name);
        }
        EXPECT_EQ(names, c.labelled);
    }
    // Each label follows its own system's target.
    const auto objects = SystemObjects();
    // The plates of the last pass, setting 2, are still there. The last plate is Proxima
    // Centauri's, the second system saved, so its target has to be that of objects[1].
    auto* pin = Scene3Globals::SectorNameplates.back()->GetComponent<PinText>();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->currentTarget.get(), objects[1]->GetComponent<space::FloatingTarget>());
    EXPECT_EQ(pin->rect.get(),
              Scene3Globals::SectorNameplates.back()->GetComponent<ui::RectTransform>());
    // The label hangs under the shared PinHolder and not under its system, so it is tied to the
    // system only through the pin's target.
    EXPECT_EQ(Scene3Globals::SectorNameplates.back()->transform()->parent(),
              globals->PinHolder->transform());
}

TEST_F(SectorPlacementTest, PinTextLiftsTheLabelInsideItsHolderByTheMultiplier) {
    // The prefab has to be set before addPinText, and the checks below rely on this template's
    // layout of label, holder and Title.
    Scene3Globals::TextAbovePrefab = scenes::BuildTextAboveTemplate();
    auto* target = GameObject::Create("Target")->AddComponent<space::FloatingTarget>();

    Scene3Globals::addPinText("Barnard's Star", target, 2.0f);
    ASSERT_EQ(Scene3Globals::SectorNameplates.size(), 1u);
    GameObject* label = Scene3Globals::SectorNameplates[0].get();
    EXPECT_EQ(label->name, "Barnard's Star");
    EXPECT_EQ(label->transform()->parent(), globals->PinHolder->transform());
    EXPECT_EQ(label->transform()->GetChild(0)->localPosition, Vector3::zero());
    engine::Transform* title = label->transform()->GetChild(0)->GetChild(0);
    EXPECT_EQ(title->gameObject()->name, "Title");
    // Only the title moves, by 50 for a multiplier of 2; the holder above it stays at zero.
    EXPECT_EQ(title->localPosition, Vector3(0, 50, 0));
    EXPECT_EQ(label->GetComponent<PinText>()->currentTarget.get(), target);
}

TEST_F(SectorPlacementTest, WhileASystemIsOpenNoLabelsAreMadeAndTheCubeIsHidden) {
    // Setting 2 would label this system, so the missing label can only come from Scene3 being
    // active.
    CommonGlobals::showAllStarNames = 2;
    Scene3Globals::Scene3->SetActive(true);
    SaveSector({System("Proxima Centauri", 0, 0, 0)});
    view->CreateSector();
    // The system objects and the cube are built as usual; the cube is only inactive, not absent.
    EXPECT_EQ(SystemObjects().size(), 1u);
    EXPECT_TRUE(Scene3Globals::SectorNameplates.empty());
    ASSERT_NE(Scene3Globals::Scene2.get(), nullptr);
    EXPECT_FALSE(Scene3Globals::Scene2->activeSelf());
}

}  // namespace
