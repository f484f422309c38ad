/*
 * Checks what the structure builder puts into the scene for a catalogue record. Helpers make or
 * look up a record, it becomes the selection, and opening the scene runs the builder. The tests
 * then read the object tree under the builder's instantiated structure, the shared lists of member
 * stars and labels, and the signals sent. Children are addressed by index, so the build order
 * (light, layers in record order, member stars) is part of what is tested. Rebuilds are triggered
 * by sending the CreateStructure signal, while layer values and label hiding are tested by calling
 * the builder directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "flight/CustomZoomDistance.h"
#include "galaxy/GalaxySceneFixture.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Light.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/space/Terrain.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"

namespace {

// The label colour expected of Big Star, the cluster member with a radius of its own; Plain Star
// and its zero radius get a white label.
const engine::Color kYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);

// The values are chosen to differ from a fresh component's, so that a test can tell a copied value
// from an untouched one: radius 120 is read back from the dome, scale 2 from the spiral and
// position (1, 2, 3) from the custom star.
GalacticStructureLayer Layer(const char* type) {
    GalacticStructureLayer layer;
    layer.TYPE = type;
    layer.RADIUS = 120.0f;
    layer.STARCOUNT = 77;
    layer.STARRADIUS_MIN = 2.0f;
    layer.STARRADIUS_MAX = 5.0f;
    layer.POSITION = engine::Vector3(1.0f, 2.0f, 3.0f);
    layer.SCALE = engine::Vector3(2.0f, 2.0f, 2.0f);
    // Calling emplace() without arguments makes the colours present but default-constructed, which
    // is not the same as leaving them unset.
    layer.STARCOLORS.emplace();
    return layer;
}

// A null color leaves COLOR as the record starts out. The check also keeps a null pointer from
// being converted to text.
ChildrenInfo Member(const char* name, float radius, const char* color) {
    ChildrenInfo member;
    member.NAME = name;
    member.RADIUS = radius;
    if (color != nullptr) {
        member.COLOR = color;
    }
    // The builder multiplies member positions by 100, so this one ends up at (50, -100, 25) in the
    // scene.
    member.POSITION = engine::Vector3(0.5f, -1.0f, 0.25f);
    return member;
}

// A cluster of every layer kind with a named star of each label colour, an unnamed star and
// one whose colour does not parse.
GalacticObject Cluster() {
    GalacticObject cluster;
    cluster.NAME = "Test Cluster";
    cluster.TYPE = "Open cluster";
    cluster.GROUP = galaxykeys::MilkyWayGroup;
    // The layer list must exist before the loop below can push into it through the arrow operator.
    cluster.STRUCTURELAYERS.emplace();
    // The order decides the child indices used by the cluster test: child 0 is the light,
    // Elliptical becomes child 1 and CustomStar child 6. The unknown type comes last, so skipping
    // it shifts no other layer.
    for (const char* type : {galaxykeys::layer::Elliptical, galaxykeys::layer::Spiral,
                             galaxykeys::layer::Box, galaxykeys::layer::BGStars,
                             galaxykeys::layer::Dome, galaxykeys::layer::CustomStar, "Unknown"}) {
        cluster.STRUCTURELAYERS->push_back(Layer(type));
    }
    // Tests refer to these members by position: 0 is Plain Star, 1 Big Star, 2 the unnamed star
    // and 3 Odd Star. Adding or reordering members means changing those indices and the expected
    // counts of four stars and three labels.
    cluster.CI = std::vector<ChildrenInfo>{
        Member("Plain Star", 0.0f, "FF0000"), Member("Big Star", 1.5f, nullptr),
        Member("", 0.0f, "00FF00"), Member("Odd Star", 0.0f, "not a colour")};
    return cluster;
}

class StructureBuilderTest : public GalaxySceneFixture {
protected:
    // Asks the builder again on each call, because a rebuild replaces the object; a pointer kept
    // from before a rebuild must not be used. Null means that nothing is built.
    engine::GameObject* Structure() const { return builder->instantiatedStructure.get(); }
    // Needs a built structure, since it looks among that structure's children. A null result means
    // the structure has no member stars, which some tests expect.
    engine::GameObject* SectorStars() const {
        engine::Transform* found = Structure()->transform()->Find("SectorStars(Clone)");
        return found != nullptr ? found->gameObject() : nullptr;
    }
};

TEST_F(StructureBuilderTest, ANebulaIsBuiltFromItsLayerRecipes) {
    const GalacticObject& nebula = Catalogued("Orion Nebula");
    ASSERT_TRUE(nebula.STRUCTURELAYERS);
    OpenOn("Orion Nebula");
    ASSERT_NE(Structure(), nullptr);
    EXPECT_FALSE(ui::Signals::WasSent(galaxykeys::signals::CreateSatelliteGalaxies));
    EXPECT_TRUE(globals->BGBackdrop->activeSelf());
    EXPECT_TRUE(globals->FlightModeButton->activeSelf());
    EXPECT_TRUE(globals->StructuresMapButton->activeSelf());
    // The light, then one starfield per layer.
    ASSERT_EQ(Structure()->transform()->childCount(),
              1 + static_cast<int>(nebula.STRUCTURELAYERS->size()));
    const auto* light = Structure()->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(light->name, "Light");
    EXPECT_EQ(light->GetComponent<space::Light>()->type, space::LightType::Directional);
    // Layer index 0 is child 1, because the light takes child 0. The child count asserted above
    // keeps these lookups in range.
    for (std::size_t index = 0; index < nebula.STRUCTURELAYERS->size(); ++index) {
        const GalacticStructureLayer& layer = (*nebula.STRUCTURELAYERS)[index];
        const auto* field = Structure()
                                ->transform()
                                ->GetChild(static_cast<int>(index) + 1)
                                ->gameObject()
                                ->GetComponent<space::StarfieldElliptical>();
        // Holds because this nebula's recipes are elliptical ones; a layer of another kind in the
        // catalogue record would stop the test here.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->radius, layer.RADIUS);
        EXPECT_EQ(field->starCount, layer.STARCOUNT);
        EXPECT_EQ(field->symmetry, layer.SYMMETRY);
    }
    EXPECT_EQ(SectorStars(), nullptr) << "a nebula without members has no member stars";
    // The button follows the member stars: without them there are no names to hide, and the
    // cluster test expects it to be shown.
    EXPECT_FALSE(globals->HideClusterNamesButton->activeSelf());
    EXPECT_TRUE(ui::Signals::WasSent(galaxykeys::signals::JumpToScene1));
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::UpgradeShipSpeed));
}

TEST_F(StructureBuilderTest, AClusterGetsEveryLayerKindAndItsMemberStars) {
    const GalacticObject cluster = Cluster();
    Select(cluster);
    OpenScene();
    ASSERT_NE(Structure(), nullptr);
    engine::Transform* container = Structure()->transform();
    // Light, six built layers (the unknown one adds nothing), member stars.
    ASSERT_EQ(container->childCount(), 8);
    // Fetches a child by build order. The count of 8 asserted above makes indices 0 to 7 valid.
    auto at = [container](int index) { return container->GetChild(index)->gameObject(); };
    EXPECT_NE(at(1)->GetComponent<space::StarfieldElliptical>(), nullptr);
    EXPECT_NE(at(2)->GetComponent<space::StarfieldSpiral>(), nullptr);
    // The box keeps zero extents even though its recipe has radius 120 and scale 2.
    EXPECT_EQ(at(3)->GetComponent<space::StarfieldBox>()->extents, engine::Vector3::zero());
    EXPECT_EQ(at(4)->transform()->localScale, engine::Vector3::one()) << "BGStars keep their scale";
    EXPECT_EQ(at(5)->GetComponent<space::StarfieldDome>()->radius, 120.0f);
    EXPECT_EQ(at(2)->transform()->localScale, engine::Vector3(2.0f, 2.0f, 2.0f));
    engine::GameObject* star = at(6);
    EXPECT_EQ(star->GetComponent<space::GravitySource>()->mass, 100000.0f);
    EXPECT_NE(star->GetComponent<space::Terrain>(), nullptr);
    EXPECT_EQ(star->transform()->localPosition, engine::Vector3(1.0f, 2.0f, 3.0f));
    // The surface's children are counted after the loop has run once, so that a removal put off to
    // the end of a frame has taken effect.
    engine::Loop::Step();
    EXPECT_EQ(star->transform()->GetChild(0)->childCount(), 2) << "the surface's child 1 is gone";

    ASSERT_EQ(at(7), SectorStars());
    EXPECT_TRUE(globals->HideClusterNamesButton->activeSelf());
    ASSERT_EQ(Globals::CustomStars.size(), 4u);
    const auto* plain = Globals::CustomStars[0].get();
    EXPECT_EQ(plain->transform()->localPosition, engine::Vector3(50.0f, -100.0f, 25.0f));
    // FF0000 is full red with no green or blue, and a colour text without an alpha part gives an
    // opaque colour. The sprite that carries it sits on the star's first child.
    EXPECT_EQ(
        plain->transform()->GetChild(0)->gameObject()->GetComponent<space::SpriteRenderer>()->color,
        engine::Color(1, 0, 0, 1));
    // What one member star should have got: its scaler's multiplier, and whether it can be
    // targeted.
    struct Case {
        std::size_t star;
        double multiplier;
        bool targeted;
    };
    // A radius that is not zero is used as it is, so Big Star gets 1.5. With radius 0 a named star
    // gets 2 and the unnamed one 1. Having a name also decides whether the star is a target, so
    // star 2 is not one, while the unreadable colour of star 3 changes neither value.
    for (const Case& c :
         {Case{0, 2.0, true}, Case{1, 1.5, true}, Case{2, 1.0, false}, Case{3, 2.0, true}}) {
        SCOPED_TRACE(c.star);
        const engine::GameObject* member = Globals::CustomStars[c.star].get();
        EXPECT_DOUBLE_EQ(member->GetComponent<space::FloatingScaler>()->multiplier, c.multiplier);
        EXPECT_EQ(member->GetComponent<space::FloatingTarget>() != nullptr, c.targeted);
    }
    EXPECT_EQ(Globals::CustomStars[3]
                  ->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<space::SpriteRenderer>()
                  ->color,
              engine::Color::white())
        << "a colour that does not parse leaves the template's";
    // Four stars but three labels: the unnamed star gets none. From there on label indices no
    // longer match star indices, so label 2 belongs to star 3.
    ASSERT_EQ(Globals::StarPins.size(), 3u);
    std::vector<std::string> labels;
    for (const auto& pin : Globals::StarPins) {
        labels.push_back(pin->name);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Plain Star", "Big Star", "Odd Star"}));
    EXPECT_EQ(Globals::StarPins[0]->GetComponentInChildren<ui::RichText>(true)->color,
              engine::Color::white());
    EXPECT_EQ(Globals::StarPins[1]->GetComponentInChildren<ui::RichText>(true)->color, kYellow);
    // Find gives a pointer that is null for an unknown name. The unnamed star must not be entered
    // in the type table, as the second check shows.
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("Big Star"), galaxykeys::SingleStarIconType);
    EXPECT_EQ(CommonGlobals::ObjectTypes.Find(""), nullptr);
}

TEST_F(StructureBuilderTest, TheShippedPleiadesShowItsMemberStarsWithLabels) {
    const GalacticObject& pleiades = Catalogued("Pleiades");
    ASSERT_TRUE(pleiades.CI);
    // An empty member list would let the loop below pass without checking anything.
    ASSERT_FALSE(pleiades.CI->empty());
    OpenOn("Pleiades");
    ASSERT_NE(SectorStars(), nullptr);
    EXPECT_EQ(Globals::CustomStars.size(), pleiades.CI->size());
    ASSERT_EQ(Globals::StarPins.size(), pleiades.CI->size());
    // One index serves stars, labels and records alike only because the label count equals the
    // member count; an unnamed member would get no label and shift the later ones.
    for (std::size_t index = 0; index < pleiades.CI->size(); ++index) {
        const ChildrenInfo& member = (*pleiades.CI)[index];
        ASSERT_TRUE(Globals::StarPins[index]);
        EXPECT_EQ(Globals::StarPins[index]->name, member.NAME);
        EXPECT_EQ(Globals::CustomStars[index]->transform()->localPosition,
                  member.POSITION * Builder::kMemberPositionScale);
    }
}

TEST_F(StructureBuilderTest, TheGalacticCentreIsItsBlackHoleWithRingAndJets) {
    OpenOn(galaxykeys::GalacticCenter);
    EXPECT_FALSE(ui::Signals::WasSent(galaxykeys::signals::CreateSatelliteGalaxies));
    engine::GameObject* view = Structure();
    ASSERT_NE(view, nullptr);
    engine::Transform* root = view->transform();
    ASSERT_EQ(root->childCount(), 4);
    // Child 0 carries the ring, and it shares its scale of 500 with child 1. Children 2 and 3 are
    // the jets, placed 2500 above and below the centre.
    for (int child : {0, 1}) {
        EXPECT_EQ(root->GetChild(child)->localScale, engine::Vector3(500.0f, 500.0f, 500.0f));
    }
    // Euler angles are read back in the range 0 to 360, so a tilt of -12 degrees appears as 348.
    // The tolerance absorbs rounding in the conversion from the stored rotation.
    EXPECT_NEAR(globals->Scene1Parent->transform()->localEulerAngles().x, 360.0f - 12.0f, 1e-3);
    EXPECT_EQ(root->GetChild(2)->localPosition, engine::Vector3(0.0f, 2500.0f, 0.0f));
    EXPECT_EQ(root->GetChild(3)->localPosition, engine::Vector3(0.0f, -2500.0f, 0.0f));
    const auto* jet = root->GetChild(2)->gameObject()->GetComponent<space::ParticleSystem>();
    EXPECT_EQ(jet->emissionRate, 4.0f);
    EXPECT_EQ(root->GetChild(0)->gameObject()->GetComponent<space::Ring>()->radiusOuter, 3.0f);
    const CustomZoomDistance* zoom = builder->customZoomDistance.get();
    // The distances are negative, so the minimum is the value nearest zero: zooming runs from
    // -0.01 out to -30 and starts at -3.
    EXPECT_EQ(zoom->minDist, -0.01f);
    EXPECT_EQ(zoom->maxDist, -30.0f);
    EXPECT_EQ(zoom->distance, -3.0f);
    // The two pinch handlers exclude each other here: the multi-pinch on the camera replaces the
    // scaling of the scene root.
    EXPECT_TRUE(builder->cameraMultiPinch->enabled());
    EXPECT_FALSE(builder->scene1PinchScale->enabled());
    EXPECT_FALSE(globals->FlightModeButton->activeSelf());
}

TEST_F(StructureBuilderTest, TheTestedSelectionIsBuiltWhenTheWarpedObjectIsUnset) {
    Select(Catalogued("Orion Nebula"));
    // Must come after Select and before the scene opens, so that the builder finds just foundObj
    // set when it runs.
    Globals::warpedToObj.reset();
    OpenScene();
    ASSERT_NE(Structure(), nullptr);
    // More than one child means that layers were built, not just the light.
    EXPECT_GT(Structure()->transform()->childCount(), 1);

    // Both selections have now been reset. The rebuild has to drop the earlier structure and log
    // the reason instead of leaving the old one in view.
    Globals::foundObj.reset();
    ui::Signals::Send(galaxykeys::signals::CreateStructure);
    EXPECT_EQ(Structure(), nullptr);
    EXPECT_TRUE(log.Contains("nothing is selected"));
}

TEST_F(StructureBuilderTest, ARebuildInFlightModeScalesTheRootAndShrinksTheMembers) {
    Select(Cluster());
    OpenScene();
    // The flight scene needs no content, because being loaded is enough to change how the builder
    // works. It is loaded additively so that the scene with the builder stays.
    engine::SceneManager::RegisterScene(galaxykeys::FlightModeSettingsScene, [](engine::Scene&) {});
    ASSERT_NE(engine::SceneManager::LoadSceneNow(galaxykeys::FlightModeSettingsScene,
                                                 engine::LoadSceneMode::Additive),
              nullptr);
    // No loop step follows, so the rebuild has to happen inside Send.
    ui::Signals::Send(galaxykeys::signals::CreateStructure);
    EXPECT_EQ(globals->Scene1Parent->transform()->localScale, engine::Vector3(10.0f, 10.0f, 10.0f));
    EXPECT_FALSE(globals->FlightModeButton->activeSelf());
    EXPECT_FALSE(globals->StructuresMapButton->activeSelf());
    ASSERT_EQ(Globals::CustomStars.size(), 4u);
    // Big Star's multiplier of 1.5 is divided by 1000 in flight mode, giving 0.0015, while the
    // root above grows to 10.
    EXPECT_DOUBLE_EQ(Globals::CustomStars[1]->GetComponent<space::FloatingScaler>()->multiplier,
                     1.5 / 1000.0);
    EXPECT_EQ(Globals::StarPins.size(), 3u) << "the old labels went with the old structure";
}

// The brightness, bloom and dark-material rules and the kind-specific values.
TEST_F(StructureBuilderTest, LayerValuesFollowTheBloomAndDarkRules) {
    // Opening a structure provides a running builder; its layers play no part in the cases below.
    OpenOn("Orion Nebula");
    // One recipe and the bloom setting, with the values expected on the component afterwards. A
    // brightness of 0 stands for a recipe that gives none.
    struct Case {
        const char* what;
        float brightness;
        const char* ignoreBloom;
        const char* material;
        bool bloom;
        float expectedBrightness;
        const char* expectedMaterial;  // null: the template's
    };
    // With bloom off, a brightness of 1.0 becomes 1.05 unless the recipe ignores bloom, and the
    // material is swapped in both cases. A Dark recipe gets DarkMultiply instead of WithoutBloom.
    // The last case has bloom off too, yet its zero brightness skips both steps.
    const Case cases[] = {
        {"bloom off brightens and takes the no-bloom material", 1.0f, "N", "Light", false, 1.05f,
         "WithoutBloom"},
        {"ignoring bloom keeps the brightness", 1.0f, "Y", "Light", false, 1.0f, "WithoutBloom"},
        {"the dark material wins", 1.0f, "N", "Dark", false, 1.05f, "DarkMultiply"},
        {"bloom on leaves the material", 0.7f, "N", "Light", true, 0.7f, nullptr},
        {"no brightness leaves brightness and material", 0.0f, "N", "Light", false, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The builder reads this shared setting during the call, so it has to be set before
        // SetComponentValues.
        OrvennaGlobals::bloomEffect = c.bloom;
        GalacticStructureLayer layer = Layer(galaxykeys::layer::Spiral);
        layer.BRIGHTNESS = c.brightness;
        layer.IGNOREBLOOM = c.ignoreBloom;
        layer.MATERIAL = c.material;
        layer.CLAMPSIZE = 9.0f;
        // A new field for each case starts with brightness 1.0 and clamp size 1.0, the values
        // expected wherever the builder leaves them alone.
        space::StarfieldSpiral field;
        // Kept from before the call, so that an untouched material can be recognised as the same
        // object.
        const engine::MaterialPtr own = field.sourceMaterial;
        builder->SetComponentValues(field, layer);
        EXPECT_FLOAT_EQ(field.brightness, c.expectedBrightness);
        if (c.expectedMaterial == nullptr) {
            EXPECT_EQ(field.sourceMaterial, own);
        } else {
            ASSERT_NE(field.sourceMaterial, nullptr);
            EXPECT_EQ(field.sourceMaterial->name, c.expectedMaterial);
        }
        // A spiral takes its clamp size only together with a brightness.
        EXPECT_EQ(field.clampSizeMin, c.brightness != 0.0f ? 9.0f : 1.0f);
    }
}

TEST_F(StructureBuilderTest, HidingClusterNamesTakesTheMemberLabelsDown) {
    Select(Cluster());
    OpenScene();
    // The argument tells whether the names are shown, not whether they are hidden: false takes the
    // labels down and true brings them back. The label objects stay in the list and are merely
    // switched off.
    builder->HideClusterNames(false);
    for (const auto& pin : Globals::StarPins) {
        EXPECT_FALSE(pin->activeSelf());
    }
    builder->HideClusterNames(true);
    for (const auto& pin : Globals::StarPins) {
        EXPECT_TRUE(pin->activeSelf());
    }
}

}  // namespace
