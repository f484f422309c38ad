/*
 * Checks how rocky bodies get their surface, sea, air and clouds, and how a whole planet is
 * assembled around that look. Dress runs the look alone on a fresh sphere, while Visit goes
 * through CreateObject and returns the pivot whose first child is the body. Both run a few frames
 * before returning, because textures arrive later than the call that asks for them. A body whose
 * name has a material wears that material; the others get a look generated from type, subtype,
 * temperature and tidal lock. The helpers then read the result back by texture name, colour and
 * component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlanetBuilderTest.h"
#include "builder/HtmlColor.h"
#include "builder/RockyLooks.h"
#include "core/CommonGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Planet.h"
#include "platform/space/Ring.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Orvenna::SectorScene::rockylooks::VisualParts;

using buildertest::Html;

// An empty slot becomes a plain string, so a table row can expect no texture in the same way as it
// expects a named one.
std::string NameOf(const engine::TexturePtr& texture) {
    return texture ? texture->name : "(none)";
}

// One NaN or infinite axis is enough to fail. A plain comparison would be a poor test, since NaN
// is unequal even to itself.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class RockyLooksTest : public PlanetBuilderTest {
protected:
    // A fresh orbit-view sphere dressed as sc, once its textures had time to arrive.
    GameObject* Dress(const ComponentPtr& sc, NullableString parentType = std::nullopt) {
        // Each call makes a new sphere from the template, so clouds removed from one body are
        // still there for the next.
        GameObject* visual = GameObject::Instantiate(edition->VisualPrefab.get(), ShipRoot());
        builder->SetLowResTerrestrial(visual, *sc, parentType, HalcyraGlobals::TerrestrialScale);
        engine::Loop::Run(3);
        return visual;
    }
    GameObject* Visit(const ComponentPtr& planet) {
        GameObject* pivot =
            builder->CreateObject({std::nullopt, planet}, std::nullopt, std::nullopt);
        engine::Loop::Run(3);
        return pivot;
    }

    // A null subtype leaves PLANETSUBTYPE unset, which lets a test reach the choice made on
    // temperature. The default of 300 stays well below the hot limit of 850.
    static ComponentPtr Rock(const char* subtype, float temperature = 300.0f) {
        ComponentPtr rock = Body("Fixture b", "Planet");
        rock->PLANETTYPE = "Terrestrial";
        if (subtype != nullptr) {
            rock->PLANETSUBTYPE = subtype;
        }
        rock->EST_TEMPERATURE = temperature;
        return rock;
    }

    // Gives null both for an object without a Planet and for a Planet without a material. Slot
    // reports that as "(no material)", which keeps it apart from a material whose slot is empty.
    static engine::Material* Surface(GameObject* visual) {
        auto* planet = visual->GetComponent<space::Planet>();
        return planet && planet->material ? planet->material.get() : nullptr;
    }
    static std::string Slot(GameObject* visual, const char* slot) {
        engine::Material* surface = Surface(visual);
        return surface ? NameOf(surface->GetTexture(slot)) : "(no material)";
    }
    // The object must carry a Planet component, because the result is dereferenced unchecked.
    static float WaterLevel(GameObject* visual) {
        return visual->GetComponent<space::Planet>()->waterLevel;
    }
    // The sphere's parts, read again: a look may have removed the clouds.
    static VisualParts Parts(GameObject* visual) {
        // Only direct children are read, so a sphere nested inside another needs its own call. The
        // first atmosphere found is kept, while a later cloud sphere would replace an earlier one.
        // A part that is gone stays null, which is how the tests recognise removed clouds.
        VisualParts parts;
        for (engine::Transform* child : visual->transform()->children()) {
            GameObject* object = child->gameObject();
            if (auto* air = object->GetComponent<space::Atmosphere>(); air && !parts.atmosphere) {
                parts.atmosphereObject = object;
                parts.atmosphere = air;
                parts.depth = object->GetComponent<space::AtmosphereDepthTex>();
            }
            if (auto* clouds = object->GetComponent<space::CloudSphere>()) {
                parts.cloudObject = object;
                parts.clouds = clouds;
                parts.cloudDepth = object->GetComponent<space::CloudSphereDepthTex>();
            }
            if (object->name == "ExtraLayer") {
                parts.extraLayer = object;
            }
        }
        return parts;
    }
    // Returns the material from the globals' list, so comparing pointers shows that a body wears
    // that very material and not a lookalike.
    engine::MaterialPtr Named(const std::string& name) const {
        return Scene3Globals::GetMaterial(name, globals->PlanetMaterials);
    }
    // Lists an orbit under a body's name at a chosen angle. Call it before Visit, since the
    // builder takes the tidal lock angle while it creates the planet.
    GameObject* Orbit(const std::string& name, double angle) {
        GameObject* object = GameObject::Create(name);
        auto* orbit = object->AddComponent<space::FloatingOrbit>();
        orbit->angle = angle;
        Scene3Globals::SubStellarOrbits.emplace_back(orbit);
        return object;
    }
};

TEST_F(RockyLooksTest, EveryLabelALookAsksForIsInTheCatalogue) {
    // A set, so a label that several looks share is loaded only once.
    std::set<std::string> labels;
    for (const auto* list : Orvenna::SectorScene::rockylooks::kEveryLabelList) {
        labels.insert(list->begin(), list->end());
    }
    for (const std::string& label : labels) {
        auto load = assets::Addressables::LoadAssetAsync<engine::Texture>(label);
        // Loading needs engine steps to finish. The loop leaves as soon as it is done and gives up
        // after five steps, so a load that never completes fails the next check instead of hanging
        // the test.
        for (int frame = 0; frame < 5 && !load.IsDone(); ++frame) {
            engine::Loop::Step();
        }
        ASSERT_TRUE(load.IsDone()) << label;
        EXPECT_EQ(load.Status(), assets::AsyncOperationStatus::Succeeded) << label;
        ASSERT_TRUE(load.Result()) << label;
        // The texture carries its label, so what a body wears can be told by name.
        EXPECT_EQ(load.Result()->name, label);
    }
}

TEST_F(RockyLooksTest, NamedBodiesWearTheirOwnMaterialAndSky) {
    struct Case {
        const char* name;
        bool atmosphere;
        bool clouds;  // the cloud sphere is kept, and shown
        const char* horizon;
        const char* inner;
        const char* outer;
        float waterLevel;
        float height;  // the shell's, half the look's
    };
    // The heights are already halved: Earth's 0.01 stands for a look of 0.02, and Titan's 0.015
    // for 0.03.
    const Case cases[] = {
        {"Earth", true, true, "#94DDFF", "#5DC6FF", "#51CAFF", 1.0f, 0.01f},
        {"Mars", true, false, "#FFA278", "#FF5204", "#FF9B6D", 0.0f, 0.01f},
        {"Mercury", false, false, "#856241", "#856241", "#856241", 0.0f, 0.005f},
        {"Pluto", true, false, "#386489", "#FFFFFF", "#263F4B", 0.0f, 0.005f},
        {"Io", false, false, "#E59692", "#A83539", "#FF0000", 0.0f, 0.005f},
        {"Titan", true, true, "#0000FF", "#39D49F", "#000000", 0.33f, 0.015f},
        // A named material without a row of its own: the defaults, no air.
        {"Ceres", false, false, "#FFFFFF", "#FFFFFF", "#FFFFFF", 0.0f, 0.005f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is dressed as a planet, moons such as Io and Titan included, so the name alone
        // must select the look.
        GameObject* visual = Dress(Body(c.name, "Planet"));
        // Without this stop, a missing material and a missing surface would both be null and would
        // compare as equal.
        ASSERT_NE(Named(c.name), nullptr);
        EXPECT_EQ(Surface(visual), Named(c.name).get());
        EXPECT_TRUE(Surface(visual)->IsKeywordEnabled("_WATER"));
        auto* planet = visual->GetComponent<space::Planet>();
        EXPECT_FLOAT_EQ(planet->displacement, 0.01f);
        EXPECT_TRUE(planet->displace);
        EXPECT_FLOAT_EQ(planet->waterLevel, c.waterLevel);
        const VisualParts parts = Parts(visual);
        ASSERT_NE(parts.atmosphereObject, nullptr);
        // A body without air keeps its atmosphere object and only has it switched off. Clouds are
        // handled differently: for a body without them the object is gone, so the cloud check is
        // for null.
        EXPECT_EQ(parts.atmosphereObject->activeSelf(), c.atmosphere);
        EXPECT_FLOAT_EQ(parts.atmosphere->height, c.height);
        EXPECT_EQ(parts.depth->horizonColor, Html(c.horizon));
        EXPECT_EQ(parts.depth->innerColor, Html(c.inner));
        EXPECT_EQ(parts.depth->outerColor, Html(c.outer));
        EXPECT_EQ(parts.cloudObject != nullptr, c.clouds);
        if (c.clouds) {
            EXPECT_TRUE(parts.cloudObject->activeSelf());
            EXPECT_EQ(NameOf(parts.clouds->mainTex), "DenseClouds");
        }
        EXPECT_FALSE(parts.extraLayer->activeSelf());
    }
}

TEST_F(RockyLooksTest, TitansHazeAndEarthsAuroraAreTheirOwn) {
    GameObject* titan = Dress(Body("Titan", "Natural"));
    VisualParts parts = Parts(titan);
    // Held for the comparison below: Titan's lighting must be set on a material of its own,
    // because the template's atmosphere has no such property.
    const engine::MaterialPtr air = parts.atmosphere->sourceMaterial;
    EXPECT_EQ(air->GetFloat(space::Atmosphere::kLighting), 1.0f);
    EXPECT_EQ(air->GetColor(space::Atmosphere::kAmbientColor), Html("#191919"));
    EXPECT_FLOAT_EQ(parts.atmosphere->innerFog, -0.3f);
    // The template's atmosphere, shared by every later body, stays unlit.
    const VisualParts shared = VisualParts::Of(edition->VisualPrefab.get());
    EXPECT_NE(shared.atmosphere->sourceMaterial, air);
    EXPECT_FALSE(shared.atmosphere->sourceMaterial->HasProperty(space::Atmosphere::kLighting));
    EXPECT_EQ(parts.clouds->color, Html("#727666"));
    EXPECT_FLOAT_EQ(parts.cloudDepth->alphaDensity, 5.01f);
    // Deep and shallow water are both black, so the sea shows no change of colour with depth.
    auto* water = titan->GetComponent<space::PlanetWaterGradient>();
    EXPECT_EQ(water->deep, Color::black());
    EXPECT_EQ(water->shallow, Color::black());

    GameObject* earth = Dress(Body("Earth", "Planet"));
    auto* aurora = earth->GetComponentInChildren<space::Aurora>();
    ASSERT_NE(aurora, nullptr);
    EXPECT_EQ(aurora->sourceMaterial->renderQueue, 3001);
    // The aurora works on its own material, so the settings made for Earth do not reach the
    // prefab.
    EXPECT_NE(aurora->sourceMaterial,
              builder->AuroraPrefab->GetComponent<space::Aurora>()->sourceMaterial);
    EXPECT_FLOAT_EQ(aurora->radiusMax, 1.1f);
    EXPECT_EQ(aurora->colors.Evaluate(0.5f), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Parts(earth).atmosphere->innerFog, -3.0f);
}

TEST_F(RockyLooksTest, EarthFromTheShippedSolarSystem) {
    ComponentPtr earth = ShippedPlanet("Earth");
    ASSERT_NE(earth, nullptr);
    // With terrain planets off, the low-resolution sphere is the one expected to be active under
    // the pivot.
    HalcyraGlobals::useTerrainPlanets = false;
    GameObject* pivot = Visit(earth);
    EXPECT_NEAR(pivot->GetComponent<input::PitchYaw>()->pitch, 23.44f, 1e-3f);
    GameObject* low = ChildAt(pivot, 0);
    ASSERT_NE(low, nullptr);
    EXPECT_TRUE(low->activeSelf());
    EXPECT_EQ(NameOf(Surface(low)->mainTexture()), "Earth");
    // Its moon list gives the body the moons' shadow, and the Moon its own named look.
    EXPECT_NE(low->GetComponent<space::ShadowSphere>(), nullptr);
    EXPECT_TRUE(Parts(low).atmosphereObject->activeSelf());
    const float s = HalcyraGlobals::TerrestrialScale;
    // Flattening takes 0.00335 of the size off y and z and leaves x whole, so a scale of 1 would
    // become (1, 0.99665, 0.99665).
    EXPECT_EQ(low->transform()->localScale, Vector3(s, s - 0.00335f * s, s - 0.00335f * s));
    // Records that the Moon was met at all. Without it, a build that lists no Moon would pass,
    // since the check inside the loop would never run.
    bool moon = false;
    for (GameObject* moonPivot : Pivots()) {
        if (moonPivot->name == "Moon") {
            moon = true;
            EXPECT_EQ(Surface(Body(moonPivot)), Named("Moon").get());
        }
    }
    EXPECT_TRUE(moon);
}

TEST_F(RockyLooksTest, VenusTurnsBackwardsInsideItsDoubleShell) {
    ComponentPtr venus = ShippedPlanet("Venus");
    ASSERT_NE(venus, nullptr);
    HalcyraGlobals::useTerrainPlanets = false;
    GameObject* pivot = Visit(venus);
    // The backward turn is carried by this sign, while the rotation speed stays positive.
    EXPECT_EQ(Scene3Globals::inverseOrbit, -1);
    EXPECT_EQ(pivot->GetComponent<input::PitchYawAutoRotate>()->speed, 5.0f);
    GameObject* outer = ChildAt(pivot, 0);
    // The shell's own size holds over the planet's common size.
    const float s = HalcyraGlobals::TerrestrialScale * (1.0f + 1.0f / 25.0f);
    EXPECT_EQ(outer->transform()->localScale, Vector3::one() * s);
    // The outer shell has no collider and the inner sphere has one, so contact is with the ground
    // inside and not with the cloud shell.
    EXPECT_EQ(outer->GetComponent<space::Collider>(), nullptr);
    EXPECT_EQ(builder->CurrentVisual.get(), outer);
    GameObject* inner = nullptr;
    // The inner sphere is recognised by its Planet component, which tells it apart from the
    // shell's other children.
    for (engine::Transform* child : outer->transform()->children()) {
        if (child->gameObject()->GetComponent<space::Planet>() != nullptr) {
            inner = child->gameObject();
        }
    }
    ASSERT_NE(inner, nullptr);
    // This scale is relative to the shell. With the shell at 1.04 of the common size, the ground
    // ends up at 1.04 times 0.95, or 0.988 of it.
    EXPECT_EQ(inner->transform()->localScale, Vector3::one() * 0.95f);
    ASSERT_NE(inner->GetComponent<space::Collider>(), nullptr);
    EXPECT_FLOAT_EQ(inner->GetComponent<space::Collider>()->radius, 1.01f);
    const VisualParts air = Parts(inner);
    EXPECT_TRUE(air.atmosphereObject->activeSelf());
    EXPECT_FLOAT_EQ(air.atmosphere->height, 0.08f);
    EXPECT_FLOAT_EQ(air.depth->innerAlphaSharpness, 3.0f);
    EXPECT_EQ(air.depth->innerColor, Html("#c79f3a"));
}

TEST_F(RockyLooksTest, HaumeaKeepsItsStretchedShapeAndItsBelt) {
    ComponentPtr haumea = ShippedPlanet("Haumea");
    ASSERT_NE(haumea, nullptr);
    HalcyraGlobals::useTerrainPlanets = false;
    GameObject* pivot = Visit(haumea);
    GameObject* low = ChildAt(pivot, 0);
    const float s = HalcyraGlobals::TerrestrialScale;
    // Two axes shrink to 0.6 of the common size and z keeps all of it, which leaves the body
    // stretched along z.
    EXPECT_EQ(low->transform()->localScale, Vector3(0.6f * s, 0.6f * s, s));
    EXPECT_FALSE(Parts(low).atmosphereObject->activeSelf());
    EXPECT_NE(low->GetComponentInChildren<space::SimpleBelt>(true), nullptr);
}

TEST_F(RockyLooksTest, UranusIsARingedGiantOnItsSide) {
    ComponentPtr uranus = ShippedPlanet("Uranus");
    ASSERT_NE(uranus, nullptr);
    GameObject* pivot = Visit(uranus);
    GameObject* giant = ChildAt(pivot, 0);
    ASSERT_NE(giant->GetComponent<space::GasGiant>(), nullptr);
    // The angle between the two rotations is measured because one rotation can be written as
    // several sets of Euler angles. A tilt of 97.77 about x may also read as 82.23 with the other
    // two axes turned by 180.
    EXPECT_LT(engine::Quaternion::Angle(pivot->transform()->localRotation,
                                        engine::Quaternion::Euler(97.77f, 0.0f, 0.0f)),
              0.01f);
    EXPECT_NE(giant->GetComponentInChildren<space::Ring>(true), nullptr);
}

TEST_F(RockyLooksTest, ProximaCentauriBFacesItsStarUnderItsLockedClouds) {
    ComponentPtr proxima = ShippedPlanet("Proxima Centauri b", "Alpha Centauri");
    ASSERT_NE(proxima, nullptr);
    // The name must match the planet's, and the orbit must be listed before the visit. Its angle
    // of 30 comes back as the lock angle and leads to a yaw of 60.
    Orbit("Proxima Centauri b", 30.0);
    HalcyraGlobals::useTerrainPlanets = false;
    GameObject* pivot = Visit(proxima);
    EXPECT_TRUE(proxima->TIDALLOCK);
    EXPECT_DOUBLE_EQ(Scene3Globals::tidalLockAngle, 30.0);
    EXPECT_NEAR(pivot->transform()->localEulerAngles().y, 60.0f, 1e-3f);
    // Turning on its own axis has to stop, or the locked side would drift away from the star.
    EXPECT_FALSE(pivot->GetComponent<input::PitchYawAutoRotate>()->enabled());
    EXPECT_TRUE(builder->currentTidalLock);
    GameObject* low = ChildAt(pivot, 0);
    // The albedo and the height map come from different numbered sets, so one name cannot be
    // worked out from the other.
    EXPECT_EQ(Slot(low, "_MainTex"), "Tropical5_TidalLock_Albedo");
    EXPECT_EQ(Slot(low, "_HeightMap"), "Tropical4_TidalLock_Height");
    const VisualParts parts = Parts(low);
    EXPECT_EQ(NameOf(parts.clouds->mainTex), "CloudsphereTidal");
    EXPECT_FLOAT_EQ(parts.clouds->brightness, 0.75f);
    EXPECT_LT(engine::Quaternion::Angle(parts.cloudObject->transform()->localRotation,
                                        engine::Quaternion::Euler(6.0f, 80.0f, 0.0f)),
              0.01f);
    EXPECT_EQ(parts.depth->innerColor, Html("#B4B4B4"));
}

TEST_F(RockyLooksTest, AHotAndAFrozenExoplanetTakeTheirLooks) {
    ComponentPtr hot = ShippedPlanet("55 Cancri A e", "55 Cancri");
    ASSERT_NE(hot, nullptr);
    GameObject* lava = ChildAt(Visit(hot), 0);
    EXPECT_EQ(Slot(lava, "_MainTex"), "Lava1_Albedo");
    EXPECT_EQ(Slot(lava, "_NormalMapR"), "PlanetDetail14");
    // Locked to its star: the locked sea floor and a lower molten sea.
    EXPECT_EQ(Slot(lava, "_HeightMap"), "WaterWorld_TidalLock_Height");
    // The level is checked as a band and not as one value. It lies below the 0.28 to 0.4 that a
    // molten lava world without a lock gets in a later test.
    EXPECT_GE(WaterLevel(lava), 0.15f);
    EXPECT_LE(WaterLevel(lava), 0.25f);
    VisualParts parts = Parts(lava);
    EXPECT_EQ(parts.cloudObject, nullptr);
    EXPECT_TRUE(parts.extraLayer->activeSelf());
    EXPECT_EQ(parts.atmosphere->tintColor, Html("#985F51"));
    // These colours sit on a material of the builder, not of the body, so they are read before the
    // next planet is visited.
    EXPECT_EQ(builder->defaultOceanMaterialVertical->GetColor("_Color"), Html("#CF1020"));
    EXPECT_EQ(builder->defaultOceanMaterialVertical->GetColor("_DeepColor"), Html("#F8AD00"));

    ComponentPtr cold = ShippedPlanet("TRAPPIST-1 g", "TRAPPIST-1");
    ASSERT_NE(cold, nullptr);
    GameObject* ice = ChildAt(Visit(cold), 0);
    EXPECT_EQ(Slot(ice, "_MainTex"), "Frozen1_Albedo");
    // A frozen surface over a lava height map is expected: the relief is chosen apart from the
    // colours.
    EXPECT_EQ(Slot(ice, "_HeightMap"), "Lava1_Height");
    parts = Parts(ice);
    EXPECT_NE(parts.cloudObject, nullptr);
    EXPECT_EQ(parts.depth->innerColor, Html("#A4B4BE"));
    EXPECT_EQ(parts.depth->outerColor, Html("#8DABB7"));
}

TEST_F(RockyLooksTest, TheLookFollowsTypeSubtypeAndTemperature) {
    struct Case {
        const char* what;
        ComponentPtr sc;
        const char* albedo;  // "(none)": nothing asked for
        bool atmosphere;
        bool clouds;
    };
    // With no PLANETTYPE, MAIN is what this moon has to go by. The record named lone below differs
    // by having a type and a subtype, and so takes the Earthlike look.
    ComponentPtr small = Body("Fixture I", "Natural");
    small->MAIN = true;
    ComponentPtr unknown = Body("Fixture c", "Planet");
    unknown->PLANETTYPE = "Unknown";
    // Exactly on the limit, to fix which side 0.05 falls on. This body stops before any texture is
    // requested and keeps the sphere's air and clouds.
    unknown->MASS_JUPITER = 0.05f;
    unknown->RADIUS_JUPITER = 0.1f;
    ComponentPtr lone = Body("Fixture II", "Natural");
    lone->PLANETTYPE = "Terrestrial";
    lone->PLANETSUBTYPE = "Earthlike";
    lone->MAIN = true;
    // The first two rows stand on either side of the heat limit: 850 gives lava with air, 849.9
    // gives barren ground without it.
    const Case cases[] = {
        {"another subtype at 850 K is hot", Rock(nullptr, 850.0f), "Lava1_Albedo", true, false},
        {"just below is barren", Rock("Super-Earth", 849.9f), "Barren1_Albedo2", false, false},
        {"a main moon without a planet type is a small body", small, "Barren1_Albedo2", false,
         false},
        {"the same with a type follows its subtype", lone, "Tropical3_Albedo", true, true},
        {"an unknown type of exactly 0.05 Jupiter masses stops early", unknown, "(none)", true,
         true},
        {"a frozen world", Rock("Frozen world"), "Frozen1_Albedo", true, true},
        {"a Venusian world", Rock("Venusian"), "Barren1_Albedo2", true, true},
        {"a chthonian planet", Rock("Chthonian planet"), "Chthonian_Albedo", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* visual = Dress(c.sc);
        // Generated looks are put on the builder's matOld, unlike named bodies, which wear a
        // material from the globals' list. Read the slots before dressing another body, since the
        // next generated look goes onto matOld too.
        EXPECT_EQ(Surface(visual), builder->matOld.get());
        EXPECT_EQ(Slot(visual, "_MainTex"), c.albedo);
        const VisualParts parts = Parts(visual);
        EXPECT_EQ(parts.atmosphereObject->activeSelf(), c.atmosphere);
        // This asks only whether the cloud object still exists. The chthonian planet counts as
        // having clouds here although its cloud object is switched off.
        EXPECT_EQ(parts.cloudObject != nullptr, c.clouds);
    }
}

TEST_F(RockyLooksTest, LookDetailsOfTheGeneratedWorlds) {
    // A hot world's shell is a fifteenth of its radius, halved as the one shell it has.
    VisualParts hot = Parts(Dress(Rock(nullptr, 900.0f)));
    EXPECT_FLOAT_EQ(hot.atmosphere->height, 0.5f / 15.0f);
    EXPECT_EQ(hot.depth->horizonColor, Html("#E59692"));

    GameObject* venusian = Dress(Rock("Venusian"));
    VisualParts parts = Parts(venusian);
    // A Venusian world leaves this detail slot empty, where the hot planet above fills it.
    EXPECT_EQ(Slot(venusian, "_NormalMapR"), "(none)");
    EXPECT_FLOAT_EQ(parts.clouds->radius, 1.04f);
    EXPECT_EQ(parts.clouds->color, Html("#B29A7A"));
    EXPECT_EQ(parts.depth->innerEase, space::AtmosphereEase::Exponential);
    EXPECT_EQ(parts.atmosphere->sourceMaterial->GetFloat(space::Atmosphere::kLighting), 1.0f);

    GameObject* chthonian = Dress(Rock("Chthonian planet"));
    parts = Parts(chthonian);
    auto* planet = chthonian->GetComponent<space::Planet>();
    // A negative value with displacement still on, in contrast to the 0.01 of the named bodies.
    EXPECT_FLOAT_EQ(planet->displacement, -0.04f);
    EXPECT_TRUE(planet->displace);
    EXPECT_FLOAT_EQ(planet->waterLevel, 0.45f);
    // The clouds are hidden but not removed, so their depth texture can still be read at the end
    // of this test.
    EXPECT_FALSE(parts.cloudObject->activeSelf());
    EXPECT_EQ(parts.depth->horizonColor, Html("#FFD2AA"));
    EXPECT_EQ(Surface(chthonian)->renderQueue, 3000);

    // Finish: the depth textures are rebuilt for the new colours.
    EXPECT_GT(parts.depth->generatedCount(), 0);
    EXPECT_GT(parts.cloudDepth->generatedCount(), 0);
}

TEST_F(RockyLooksTest, EarthlikeWorldsWithoutTheExtraTexturesUseTheThirdSet) {
    // Set here because the flag is shared between tests. With it off, the Earthlike choice narrows
    // to one set, and exact names can be expected.
    CommonGlobals::downloadedExtraTextures = false;
    GameObject* visual = Dress(Rock("Earthlike"));
    EXPECT_EQ(Slot(visual, "_MainTex"), "Tropical3_Albedo");
    EXPECT_EQ(Slot(visual, "_BumpMap"), "Tropical3");
    EXPECT_EQ(Slot(visual, "_HeightMap"), "Tropical3_Height");
    EXPECT_FALSE(builder->currentTidalLock);
    EXPECT_EQ(Parts(visual).depth->outerColor, Html("#21E0A6"));
}

TEST_F(RockyLooksTest, ALockedWaterWorldFreezesInTheRecord) {
    ComponentPtr sea = Rock("Water world");
    sea->TIDALLOCK = true;
    GameObject* visual = Dress(sea);
    // Dressing the body writes to its record: a locked water world is marked as frozen. Code that
    // passes in a shared record would see that change, so the test uses one of its own.
    EXPECT_EQ(sea->ALBEDO, "Frozen");
    EXPECT_EQ(Slot(visual, "_MainTex"), "Frozen1_Albedo");
    // Only the surface comes from the frozen set. The relief is still the locked water world's.
    EXPECT_EQ(Slot(visual, "_HeightMap"), "WaterWorld_TidalLock_Height");
    const VisualParts parts = Parts(visual);
    EXPECT_EQ(parts.depth->innerColor, Html("#51B1FA"));
    EXPECT_EQ(parts.depth->outerColor, Html("#7AA7D6"));

    ComponentPtr open = Rock("Water world");
    open->WATER_EMISSION = 0.5f;
    GameObject* turning = Dress(open);
    EXPECT_FALSE(open->ALBEDO.has_value());
    // An emission of 0.5 gives a level of 0.6 on a water world, whereas a lava world takes the
    // same 0.5 unchanged.
    EXPECT_FLOAT_EQ(WaterLevel(turning), 0.6f);
    EXPECT_EQ(Parts(turning).depth->innerColor, Html("#5175FA"));
}

TEST_F(RockyLooksTest, ALavaWorldsSeaRisesOnlyWhenMoltenOrGiven) {
    struct Case {
        float emission;
        float temperature;
        float low;
        float high;
    };
    // An emission of zero counts as not given, and temperature then decides: 1499 leaves the sea
    // at 0 and 1500 raises it to between 0.28 and 0.4. A given emission is used as it stands, even
    // at 2000.
    const Case cases[] = {
        {0.0f, 1499.0f, 0.0f, 0.0f},
        {0.0f, 1500.0f, 0.28f, 0.4f},
        {0.5f, 1499.0f, 0.5f, 0.5f},
        {0.5f, 2000.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.emission) + " at " + std::to_string(c.temperature));
        ComponentPtr lava = Rock("Lava world", c.temperature);
        lava->WATER_EMISSION = c.emission;
        const float level = WaterLevel(Dress(lava));
        // Where low and high are equal, the two checks together demand exactly that level.
        EXPECT_GE(level, c.low);
        EXPECT_LE(level, c.high);
    }
}

TEST_F(RockyLooksTest, PlanetsOfDeadStarsWearAlienSurfaces) {
    CommonGlobals::downloadedExtraTextures = true;
    std::set<std::string> pulsar;
    std::set<std::string> rogue;
    // The pulsar's surface varies from one dressing to the next, so it is sampled many times. If
    // the three surfaces were equally likely, 40 draws would miss one of them about three times in
    // ten million runs.
    for (int i = 0; i < 40; ++i) {
        pulsar.insert(Slot(Dress(Rock("Earthlike"), std::string("Pulsar")), "_MainTex"));
        rogue.insert(Slot(Dress(Rock("Earthlike"), std::string("Rogue pulsar")), "_MainTex"));
    }
    EXPECT_EQ(rogue, std::set<std::string>{"Alien4_Albedo"});
    // Comparing whole sets catches a surface that never appears as well as one that should not
    // appear.
    EXPECT_EQ(pulsar, (std::set<std::string>{"Alien4_Albedo", "Alien2_Albedo", "Alien5_Albedo"}));

    // A lone planet is styled as a dead star's.
    system->SYSTEMTYPE = "Single Planet";
    // This goes through Visit and passes no parent type, so the dead-star look has to come from
    // the system type set just above.
    GameObject* pivot = Visit(Rock("Earthlike"));
    EXPECT_EQ(Slot(ChildAt(pivot, 0), "_MainTex"), "Alien4_Albedo");
    EXPECT_EQ(Parts(ChildAt(pivot, 0)).cloudObject, nullptr);
}

TEST_F(RockyLooksTest, AnEarthWithoutItsMaterialGetsAGeneratedLook) {
    auto& materials = globals->PlanetMaterials;
    // The look is found by material name, so removing the entry sends Earth down the path for
    // generated worlds.
    std::erase_if(materials, [](const engine::MaterialPtr& m) { return m->name == "Earth"; });
    ComponentPtr earth = Rock("Earthlike");
    earth->NAME = "Earth";
    GameObject* visual = Dress(earth);
    EXPECT_EQ(Surface(visual), builder->matOld.get());
    EXPECT_EQ(Slot(visual, "_MainTex"), "Tropical3_Albedo");
    // The aurora belongs to the named look and not to the name, so it is absent once the material
    // is.
    EXPECT_EQ(visual->GetComponentInChildren<space::Aurora>(), nullptr);
}

TEST_F(RockyLooksTest, MissingOrDamagedTiltRadiusAndFlatteningStayNeutral) {
    // NaN plays the part of a value the record lacks. The second case uses zero as well, because a
    // zero radius counts as no size too.
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        const char* planetType;
        float tilt;
        float radius;
        float oblateness;
    };
    const Case cases[] = {
        {"a rock of unknown tilt and size", "Terrestrial", nan, nan, nan},
        {"a rock of zero size", "Terrestrial", 0.0f, 0.0f, 0.0f},
        {"a giant of unknown tilt", "Giant planet", nan, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentPtr planet = Rock("Earthlike");
        planet->PLANETTYPE = c.planetType;
        // The orbit distance is kept valid, so a value that is not finite can only come from the
        // tilt, size or flattening under test.
        planet->SMAXIS_AU = 1.0f;
        planet->AXIALTILT = c.tilt;
        planet->RADIUS_KM = c.radius;
        planet->RADIUS_EARTH = c.radius;
        planet->OBLATENESS = c.oblateness;
        GameObject* pivot = Visit(planet);
        EXPECT_EQ(planet->RADIUS_KM, 1.0f) << "no size: the record's placeholder";
        // These two are shared state, so a NaN left in them could spread to whatever reads them
        // after this planet.
        EXPECT_TRUE(std::isfinite(HalcyraGlobals::ParentScale));
        EXPECT_TRUE(std::isfinite(Scene3Globals::oblateMedian));
        // A pivot may lack this component. Its rotation is then covered only by the check for
        // finite angles below.
        if (auto* pitchYaw = pivot->GetComponent<input::PitchYaw>()) {
            EXPECT_EQ(pitchYaw->pitch, 0.0f);
        }
        // Gives per-frame code a chance to run on the odd values before the transforms are read.
        engine::Loop::Run(2);
        // The whole tree is checked, since a bad scale may sit on a shell or a cloud layer while
        // the pivot itself looks normal.
        for (engine::Transform* part : pivot->GetComponentsInChildren<engine::Transform>(true)) {
            EXPECT_TRUE(Finite(part->localScale)) << part->gameObject()->name;
            EXPECT_TRUE(Finite(part->localEulerAngles())) << part->gameObject()->name;
        }
    }
}

}  // namespace
