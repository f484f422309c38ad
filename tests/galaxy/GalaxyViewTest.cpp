/*
 * Checks what the galaxy scene builds for a selection: the galaxy model, its satellites with their
 * labels and targets, and the coordinate shift that centres the view. Each test selects an object,
 * opens the scene, and compares the spawner's results and the shared Globals with values worked
 * out from the catalogue. The displacement ties the checks together, because the model and the
 * satellites are both placed relative to it. The tests cover both large galaxies, a satellite, a
 * region, a repeated build and a selection that belongs to neither galaxy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "galaxy/GalaxySceneFixture.h"
#include "galaxy/TouchSpiralCommon.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Signals.h"

namespace {

// The expected satellites are worked out here from the catalogue, apart from the spawner, so a
// wrong filter in the scene shows up as a difference in count or order.
class GalaxyViewTest : public GalaxySceneFixture {
protected:
    // The satellites the catalogue gives the selection's galaxy, in catalogue order.
    static std::vector<const GalacticObject*> SatellitesOf(const GalacticObject& selection) {
        std::vector<const GalacticObject*> found;
        for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
            // A match by page means the selection is the host galaxy itself. The check that GROUP
            // is set matters: two empty optionals compare equal, so an object without a group
            // would otherwise match a selection without a page.
            const bool byPage = object.GROUP && object.GROUP == selection.WIKIPAGE;
            // A match by group means the selection is a satellite: its siblings share its group,
            // and the selection itself is among the results.
            const bool byGroup = selection.GROUP && object.GROUP == selection.GROUP;
            if (object.TYPE == galaxykeys::SatelliteGalaxyType && (byPage || byGroup)) {
                // The pointers refer into the shared catalogue, so they hold only as long as that
                // list is not changed.
                found.push_back(&object);
            }
        }
        return found;
    }

    // The position is kept as a cell and an offset, which ToMeters joins. A missing component is
    // reported with EXPECT, because ASSERT cannot be used in a function that returns a value, and
    // the origin is returned in its place.
    static engine::Vector3d Meters(const engine::GameObject& object) {
        const auto* point = object.GetComponent<space::FloatingObject>();
        EXPECT_NE(point, nullptr) << object.name;
        return point != nullptr ? point->position.ToMeters() : engine::Vector3d();
    }

    // The tolerance is absolute, one millionth on each axis, and does not grow with the distance.
    static void ExpectNear(engine::Vector3d actual, engine::Vector3d expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-6) << what;
    }

    // Every satellite sits at its catalogue offset from the displacement, within its cell, with
    // its target named after it and its own label.
    void ExpectSatellitesAround(const GalacticObject& selection, engine::Vector3d displacement) {
        const std::vector<const GalacticObject*> expected = SatellitesOf(selection);
        ASSERT_FALSE(expected.empty());
        // The counts are asserted before the loop because one index is used for the expected list,
        // the satellites and the labels. A doubled or leftover label also fails here.
        ASSERT_EQ(spawner->SatelliteGalaxies.size(), expected.size());
        ASSERT_EQ(Globals::Scene1Pins.size(), expected.size());
        ASSERT_TRUE(Globals::GalaxyFloatingTargets);
        EXPECT_EQ(Globals::GalaxyFloatingTargets->size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index) {
            // The spawner must keep catalogue order, since satellites are paired with catalogue
            // entries by index and not by name.
            const GalacticObject& object = *expected[index];
            SCOPED_TRACE(object.NAME.value_or(""));
            engine::GameObject* satellite = spawner->SatelliteGalaxies[index].get();
            ASSERT_NE(satellite, nullptr);
            // The expected value goes through the spawner's own SatellitePosition, so this checks
            // that the right object and displacement went in and that the result reached the
            // satellite, not the formula itself.
            ExpectNear(
                Meters(*satellite),
                Spawner::SatellitePosition(engine::Vector3d(object.POSITION) - displacement, false),
                "satellite position");
            const space::FloatingPosition& cell =
                satellite->GetComponent<space::FloatingObject>()->position;
            // An offset beyond half a cell on either side would belong to the neighbouring cell,
            // so this shows that the position was split properly and not left as one large offset.
            for (double axis : {cell.offset.x, cell.offset.y, cell.offset.z}) {
                EXPECT_LE(std::abs(axis), space::FloatingPosition::CellSize / 2);
            }
            const auto* target = satellite->GetComponent<space::FloatingTarget>();
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->warpName, object.NAME);
            EXPECT_EQ(target->ObjectName(), object.NAME);
            ASSERT_TRUE(Globals::Scene1Pins[index]);
            EXPECT_EQ(Globals::Scene1Pins[index]->name, object.NAME);
            EXPECT_EQ(*CommonGlobals::ObjectTypes.Find(*object.NAME), galaxykeys::GalaxyIconType);
        }
    }

    // Globals::MilkyWay holds the model of whichever galaxy was built, so in the Andromeda view
    // this returns Andromeda's model. Callers assert that it is not null before using it.
    engine::GameObject* Model() const { return Globals::MilkyWay.get(); }
};

TEST_F(GalaxyViewTest, MilkyWayViewPutsTheSelectionAtTheOriginWithItsSatellites) {
    const GalacticObject& milkyWay = Catalogued(galaxykeys::MilkyWayGalaxy);
    OpenOn(galaxykeys::MilkyWayGalaxy);
    EXPECT_TRUE(ui::Signals::WasSent(galaxykeys::signals::CreateSatelliteGalaxies));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name, std::string(galaxykeys::MilkyWayGalaxy) + "(Clone)");
    const engine::Vector3d displacement(milkyWay.POSITION);
    ExpectNear(spawner->displacement, displacement, "displacement");
    // The selection's own position is the displacement, so the galaxy's model moves the opposite
    // way. With a displacement of 8 on one axis and a divisor of 2, the model would sit at -4.
    ExpectNear(Meters(*Model()), -displacement / Spawner::kPlacementDivisor, "model");
    EXPECT_EQ(Model()->GetComponent<space::FloatingTarget>()->warpName, galaxykeys::GalacticCenter);
    EXPECT_TRUE(globals->StructuresMapButton->activeSelf());
    EXPECT_FALSE(globals->FlightModeButton->activeSelf());
    const engine::Transform* root = globals->Scene1Parent->transform();
    EXPECT_FLOAT_EQ(root->localScale.x, Spawner::kSceneScale);
    // The angle is read back from the rotation, so it gets a wider tolerance than the scale.
    EXPECT_NEAR(root->localEulerAngles().y, Spawner::kSceneTurn, 1e-3);
    ExpectSatellitesAround(milkyWay, displacement);
    // Every region of the model is selectable, and the centre warps to the model itself.
    EXPECT_EQ(Globals::TouchSelectables.size(),
              Model()->GetComponentsInChildren<TouchSpiralCommon>().size());
    // The list must exist before it is searched. The count of exactly 1 below rules out both a
    // missing target and one registered twice.
    ASSERT_TRUE(Globals::RegionFloatingTargets);
    EXPECT_TRUE(std::count(Globals::RegionFloatingTargets->begin(),
                           Globals::RegionFloatingTargets->end(),
                           engine::Ref<space::FloatingTarget>(
                               Model()->GetComponent<space::FloatingTarget>())) == 1);
}

TEST_F(GalaxyViewTest, AndromedaViewPlacesItsModelFromTheReferencePoint) {
    const GalacticObject& andromeda = Catalogued(galaxykeys::AndromedaGalaxy);
    OpenOn(galaxykeys::AndromedaGalaxy);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name, std::string(galaxykeys::AndromedaGalaxy) + "(Clone)");
    // The reference is added to the displacement and cancels out again for the model. With a
    // position of 5 and a reference of 100, the displacement is 105 and the model lands at (100 -
    // 105) / divisor, which is -5 / divisor.
    const engine::Vector3d displacement =
        engine::Vector3d(andromeda.POSITION) + Spawner::kAndromedaReference;
    ExpectNear(spawner->displacement, displacement, "displacement");
    ExpectNear(Meters(*Model()),
               (Spawner::kAndromedaReference - displacement) / Spawner::kPlacementDivisor, "model");
    EXPECT_EQ(Model()->GetComponent<space::FloatingTarget>()->warpName,
              galaxykeys::AndromedaGalacticCenter);
    EXPECT_FALSE(globals->StructuresMapButton->activeSelf());
    // The satellites are measured from the same displacement, reference included, so their
    // catalogue positions must be given relative to that point too.
    ExpectSatellitesAround(andromeda, displacement);
}

TEST_F(GalaxyViewTest, SatelliteViewCentresTheSatelliteWithItsLayerStarfields) {
    const GalacticObject& cloud = Catalogued("Large Magellanic Cloud");
    OpenOn("Large Magellanic Cloud");
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name, std::string(galaxykeys::MilkyWayGalaxy) + "(Clone)");
    const engine::Vector3d displacement(cloud.POSITION);
    // Selecting a satellite still builds its host galaxy, moved so that the satellite's place
    // comes to the origin.
    ExpectNear(Meters(*Model()), -displacement / Spawner::kPlacementDivisor, "model");
    ExpectSatellitesAround(cloud, displacement);
    // The selection itself sits just off the origin, never on it.
    engine::GameObject* self = nullptr;
    // The selection is found by its target's name, since its index depends on where the catalogue
    // lists it.
    for (const auto& satellite : spawner->SatelliteGalaxies) {
        if (satellite &&
            satellite->GetComponent<space::FloatingTarget>()->warpName == *cloud.NAME) {
            self = satellite.get();
        }
    }
    ASSERT_NE(self, nullptr);
    // The catalogue position minus the displacement is zero for this satellite, so only the centre
    // offset remains, scaled by the same divisor as the model.
    ExpectNear(Meters(*self), Spawner::kCentreOffset / Spawner::kPlacementDivisor, "selection");
    // Its recipe's layers, after the template's own look (child 0).
    ASSERT_TRUE(cloud.STRUCTURELAYERS);
    const std::vector<GalacticStructureLayer>& layers = *cloud.STRUCTURELAYERS;
    // Asserting the count keeps GetChild below within range. Three layers would mean four
    // children, with layer 0 at child 1 and layer 2 at child 3.
    ASSERT_EQ(self->transform()->childCount(), static_cast<int>(layers.size()) + 1);
    for (std::size_t index = 0; index < layers.size(); ++index) {
        SCOPED_TRACE(layers[index].TYPE.value_or(""));
        const auto* field = self->transform()
                                ->GetChild(static_cast<int>(index) + 1)
                                ->gameObject()
                                ->GetComponent<space::StarfieldElliptical>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->radius, layers[index].RADIUS);
        EXPECT_EQ(field->starCount, layers[index].STARCOUNT);
        EXPECT_EQ(field->starRadiusMax, layers[index].STARRADIUS_MAX);
        const bool background = layers[index].TYPE == galaxykeys::layer::BGStars;
        // The texture depends on the layer type alone: background stars use the plain one, and all
        // other types share the cloud sheet.
        EXPECT_EQ(field->mainTexture, background ? globals->White1 : globals->Clouds2x2);
    }
}

TEST_F(GalaxyViewTest, ARebuildLeavesOneModelAndOneLabelPerSatellite) {
    const GalacticObject& milkyWay = Catalogued(galaxykeys::MilkyWayGalaxy);
    OpenOn(galaxykeys::MilkyWayGalaxy);
    // The opening has already built the view once, so this signal makes the scene build over its
    // own results.
    ui::Signals::Send(galaxykeys::signals::CreateSatelliteGalaxies);
    // The counts are taken after a full frame, when the rebuild has had a step to settle.
    engine::Loop::Step();
    EXPECT_EQ(engine::FindObjectsByType<Spawner>().size(), 1u);
    int models = 0;
    for (engine::Transform* child : globals->Scene1Parent->transform()->children()) {
        // Counting by the name's ending catches an old model left under the parent, which would
        // make the total 2.
        models += child->gameObject()->name.find("Galaxy(Clone)") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(models, 1);
    // The size checks in this helper also prove that the labels and targets were replaced, not
    // added to.
    ExpectSatellitesAround(milkyWay, engine::Vector3d(milkyWay.POSITION));
}

TEST_F(GalaxyViewTest, ASelectionInNeitherGalaxyShowsTheMilkyWayAndSaysSo) {
    // This object is not in the catalogue and has no group or page, so it matches neither galaxy.
    // It is selected directly because Catalogued would fail the test for an unknown name.
    GalacticObject stray;
    stray.NAME = "Nowhere Dwarf";
    stray.TYPE = galaxykeys::SatelliteGalaxyType;
    Select(stray);
    OpenScene();
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name, std::string(galaxykeys::MilkyWayGalaxy) + "(Clone)");
    EXPECT_EQ(spawner->instantiatedStructure.get(), Model());
    EXPECT_TRUE(spawner->SatelliteGalaxies.empty());
    EXPECT_TRUE(log.Contains("Nowhere Dwarf is in neither galaxy"));
}

TEST_F(GalaxyViewTest, TheRegionOfTheSelectionIsSelectedWithoutAFinger) {
    OpenOn(galaxykeys::OrionArm);
    ASSERT_NE(Model(), nullptr);
    std::vector<std::string> selected;
    for (const auto& selectable : Globals::TouchSelectables) {
        if (selectable && selectable->isSelected()) {
            // The selectable sits on a child of the region's object, so the region's name is the
            // parent's.
            selected.push_back(selectable->transform()->parent()->gameObject()->name);
        }
    }
    // Comparing the whole list shows that the arm is selected and that no other region is.
    EXPECT_EQ(selected, std::vector<std::string>{galaxykeys::OrionArm});
}

}  // namespace
