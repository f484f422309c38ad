/*
 * Builds close-up planets from small body records and checks that the finished parts carry the
 * colours, seas, clouds, rocks and heights their recipe promises. A test fills in a body, Build
 * dresses a fresh template copy and runs the engine loop, and the assertions read the components
 * of that copy. Some results land outside the copy, in the builder's shared ocean and shore
 * materials and in Scene3Globals, so they must be read before the next build overwrites them.
 * Packs, device model, graphics profile and haze switch are global inputs that have to be set
 * before the build they should affect.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "TerrainPlanetTest.h"
#include "builder/TerrainRecipes.h"
#include "core/CommonGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "scenes/TerrainPlanetSummary.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The base set-up does not install this pack, so a test sees the recipes' fallback textures until
// it installs the pack itself. Several tests build first without it and then with it, and that
// order matters.
constexpr const char* kExtraTextures = "ExtraTextures";

// Comparing colours as RRGGBB text rounds the float channels to 8 bits, so a computed colour can
// match a literal such as "#D6B66E" exactly. Alpha is dropped, so a difference in alpha alone goes
// unnoticed here.
std::string Hex(Color color) {
    return "#" + engine::ColorUtility::ToHtmlStringRGB(color);
}

// Terrain planets dressed by their recipes, with the surface objects' pack on the device so the
// sets they ask for arrive.
class TerrainRecipesTest : public TerrainPlanetFixture {
protected:
    // The base set-up has to run first: it points the packs root at this test's temporary
    // directory, and the install below relies on that. The template's colours are read from the
    // prefab itself, before a recipe has dressed a copy.
    void SetUp() override {
        TerrainPlanetFixture::SetUp();
        assets::AssetPacks::Testing::Install(kObjectsPack);
        const Parts shape = Parts::Of(edition->LargeTerrestrialPrefab.get());
        templateHorizon = Hex(shape.depth->horizonColor);
        templateInner = Hex(shape.depth->innerColor);
        templateOuter = Hex(shape.depth->outerColor);
        size = HalcyraGlobals::TerrestrialScale;
    }

    // The body dressed, and every texture and object load arrived.
    Parts Build(const ComponentPtr& body, NullableString host = std::nullopt) {
        // Parts points into the dressed copy, so it can be taken before the loop runs: textures
        // and rocks that arrive during the 12 frames show up through the same pointers. Assertions
        // made before those frames could see empty slots.
        const Parts parts = Dress(body, host);
        engine::Loop::Run(12);
        return parts;
    }

    // Unlike Rocky, this sets no orbit, so name and type are what a recipe has to go by. Tests
    // that need a radius add it afterwards.
    static ComponentPtr Named(const std::string& name) {
        ComponentPtr body = Body(name, "Planet");
        body->PLANETTYPE = "Terrestrial";
        return body;
    }

    // The rock templates' common word ("SandRock"...); empty when none arrived.
    static std::string Rocks(const Parts& parts) {
        // The first scatterer stands for the rest. The list may be empty or hold a null first
        // entry when no rocks came, and both give the empty word that the tables use for "none
        // placed".
        const auto& prefabs = parts.scatterers[0]->prefabs;
        if (prefabs.empty() || !prefabs.front()) {
            return "";
        }
        // Trailing digits are stripped, so "SandRock3" becomes "SandRock" and a test need not know
        // which numbered variant came first. The cast to unsigned char is needed because isdigit
        // is undefined for negative char values.
        std::string name = prefabs.front()->gameObject()->name;
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
            name.pop_back();
        }
        return name;
    }

    // A missing material and an empty slot both give "", so a texture that failed to arrive shows
    // up as a readable name mismatch and not as a crash on a null pointer.
    static std::string Texture(const engine::MaterialPtr& material, const char* slot) {
        const engine::TexturePtr texture = material ? material->GetTexture(slot) : nullptr;
        return texture ? texture->name : "";
    }

    // Reads the object's own switch, which is what the recipes turn on and off for air, sea,
    // clouds and haze.
    static bool Shown(const GameObject* object) { return object->activeSelf(); }

    // Expected values for table rows that leave a colour to the template. They are stored as text
    // to compare directly with Hex.
    std::string templateHorizon;
    std::string templateInner;
    std::string templateOuter;
    // The planet radius passed to the builder. Expected sea levels, cloud radii and air heights
    // are written as offsets or shares of it.
    float size = 0.0f;
};

TEST_F(TerrainRecipesTest, EveryLabelARecipeAsksForIsInTheCatalogue) {
    // Some labels are on-demand content.
    assets::AssetPacks::Testing::Install(kExtraTextures);
    // The labels come from the recipes' own list, so a newly listed label is checked without
    // touching this test. A misspelt one would otherwise show up only as a surface that lacks its
    // texture.
    for (const std::string& label : Orvenna::SectorScene::terrainrecipes::EveryTerrainLabel()) {
        auto locations = assets::Addressables::LoadResourceLocationsAsync(label);
        // A lookup may need several frames. The cap of five keeps a request that does not finish
        // from hanging the test, and the assertion after the loop then names the label before its
        // result is read.
        for (int frame = 0; frame < 5 && !locations.IsDone(); ++frame) {
            engine::Loop::Step();
        }
        ASSERT_TRUE(locations.IsDone()) << label;
        EXPECT_FALSE(locations.Result().empty()) << label << " is no catalogue asset";
    }
}

// --- Named bodies

TEST_F(TerrainRecipesTest, NamedBodiesFollowTheirRows) {
    // The profile is fixed because it changes the outcome: at profile 1 Makemake loses its ridges,
    // while its row and that of Eris expect them.
    HalcyraGlobals::GraphicsProfile = 2;
    // One row holds the expected outcome of one named body. Equal displacement ends pin an exact
    // value, as for Mars at 2500, while 1500 to 1999 leaves room for a random draw.
    struct Case {
        const char* name;
        bool atmosphere;
        bool ocean;
        bool clouds;  // both cloud spheres
        float frequency;
        float amplitude;
        int displacementFrom;  // the displacement lies in [from, to]
        int displacementTo;
        bool ridged;
        const char* horizon;  // null: the template's
        const char* inner;
        const char* outer;
        const char* rocks;  // the rock templates' word; empty: none placed
        bool withAtmosphere;
        bool canHaveClouds;
        bool canHaveHaze;
        float innerAlphaSharpness;
        Vector3 scattering;
        Vector3 lighting;
        float heightShare;  // of the planet size
    };
    // Values shared by many rows: the two sunset sharpness vectors and the air height as a share
    // of the radius. The share 0.0625 is one sixteenth, so a radius of 100000 gives 6250; Venus
    // differs with one fifteenth.
    const Vector3 s0{2.0f, 1.3f, 1.0f};
    const Vector3 l0{5.0f, 3.0f, 3.0f};
    const float h0 = 0.0625f;
    const Case cases[] = {
        {"Earth", true,    true, true, 100,  50,   300,  300, false, nullptr,
         nullptr, nullptr, "",   true, true, true, 1.5f, s0,  l0,    h0},
        {"Mars",
         true,
         false,
         true,
         150,
         50,
         2500,
         2500,
         false,
         "#FFA278",
         "#FF5204",
         "#FF9B6D",
         "SandRock",
         true,
         true,
         false,
         1.3f,
         {0.5f, 0.9f, 1.0f},
         {1.0f, 1.0f, 2.0f},
         h0},
        {"Mercury", false,     false,      false, 150,   40,    300,  300, false, "#856241",
         "#856241", "#856241", "SandRock", false, false, false, 1.0f, s0,  l0,    h0},
        {"Venus",   true,      false,      false, 100,   50,    1500, 1999, false, "#FFF073",
         "#C7BB3A", "#C7B43A", "SandRock", true,  false, false, 1.0f, s0,   l0,    1.0f / 15.0f},
        {"Pluto",   true,    false,     false,      100,  50,    1500,  1999, false,
         "#386489", nullptr, "#263F4B", "SandRock", true, false, false, 2.5f, {0.0f, 0.8f, 1.0f},
         l0,        h0},
        {"Triton",  true,    false,     false,      100,  50,    1500,  1999, false,
         "#386489", nullptr, "#263F4B", "SandRock", true, false, false, 2.5f, {0.0f, 0.8f, 1.0f},
         l0,        h0},
        {"Haumea", false,   false, false, 50,    25,    100,  100, false, nullptr,
         nullptr,  nullptr, "",    false, false, false, 1.0f, s0,  l0,    h0},
        {"Makemake", false,   false,      false, 100,   50,    1000, 1499, true, nullptr,
         nullptr,    nullptr, "SandRock", false, false, false, 1.0f, s0,   l0,   h0},
        {"Eris",  false,   false,      false, 100,   50,    1000, 1499, true, nullptr,
         nullptr, nullptr, "SnowRock", false, false, false, 1.0f, s0,   l0,   h0},
        {"Io",      false,     false,      false, 100,   50,    1500, 1999, false, "#E59692",
         "#A83539", "#FF0000", "SandRock", false, false, false, 1.0f, s0,   l0,    h0},
        {"Titan",   true,      true,       true, 100,  50,   1500, 1500, false, "#D6B66E",
         "#D6B66E", "#854714", "SandRock", true, true, true, 1.0f, s0,   l0,    h0},
        {"Callisto", false,   false,      false, 100,   50,    1500, 1999, false, nullptr,
         nullptr,    nullptr, "SandRock", false, false, false, 1.0f, s0,   l0,    h0},
        {"Ganymede", false,   false,      false, 100,   50,    1500, 1999, false, nullptr,
         nullptr,    nullptr, "SandRock", false, false, false, 1.0f, s0,   l0,    h0},
        {"Titania", false,   false,      false, 100,   50,    1500, 1999, false, nullptr,
         nullptr,   nullptr, "SandRock", false, false, false, 1.0f, s0,   l0,    h0},
        {"Weywot", false,   false,      false, 100,   50,    1500, 1999, false, nullptr,
         nullptr,  nullptr, "SandRock", false, false, false, 1.0f, s0,   l0,    h0},
        {"Moon",  false,   false,      false, 100,   50,    1500, 1999, false, nullptr,
         nullptr, nullptr, "SnowRock", false, false, false, 1.0f, s0,   l0,    h0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous body's air must not carry over.
        Scene3Globals::isPlanetWithAtmosphere = true;
        ComponentPtr body = Named(c.name);
        // The whole table uses this small radius, yet the air height below is compared with a
        // share of the full size. A body's own radius must therefore not shrink its atmosphere,
        // not even for Haumea, whose terrain does scale with it.
        body->RADIUS_EARTH = 0.13f;
        const Parts parts = Build(body);
        // The recipe text quotes the material's name, so Mars must report: its own (material
        // "Mars"). This proves that the body was matched by name and did not fall through to a
        // generated recipe.
        EXPECT_EQ(parts.graphics->terrainRecipe,
                  std::string("its own (material \"") + c.name + "\")");
        EXPECT_EQ(Shown(parts.atmosphereObject), c.atmosphere);
        EXPECT_EQ(Shown(parts.oceanObject), c.ocean);
        EXPECT_EQ(Shown(parts.cloudObject), c.clouds);
        EXPECT_EQ(Shown(parts.innerCloudObject), c.clouds);
        EXPECT_EQ(parts.simplex->frequency, c.frequency);
        EXPECT_EQ(parts.simplex->amplitude, c.amplitude);
        EXPECT_GE(parts.heightMap->displacement, static_cast<float>(c.displacementFrom));
        EXPECT_LE(parts.heightMap->displacement, static_cast<float>(c.displacementTo));
        EXPECT_EQ(parts.simplex->ridged, c.ridged);
        EXPECT_EQ(Hex(parts.depth->horizonColor), c.horizon ? c.horizon : templateHorizon);
        EXPECT_EQ(Hex(parts.depth->innerColor), c.inner ? c.inner : templateInner);
        EXPECT_EQ(Hex(parts.depth->outerColor), c.outer ? c.outer : templateOuter);
        // Earth is left out here, so the empty rock word in its row is a filler and does not claim
        // that Earth has no rocks.
        if (std::string(c.name) != "Earth") {
            EXPECT_EQ(Rocks(parts), c.rocks);
        }
        EXPECT_EQ(Scene3Globals::isPlanetWithAtmosphere, c.withAtmosphere);
        EXPECT_EQ(parts.graphics->canHaveClouds, c.canHaveClouds);
        EXPECT_EQ(parts.graphics->canHaveHaze, c.canHaveHaze);
        EXPECT_FLOAT_EQ(parts.depth->innerAlphaSharpness, c.innerAlphaSharpness);
        EXPECT_EQ(parts.scattering->sunsetSharpness, c.scattering);
        EXPECT_EQ(parts.lighting->sunsetSharpness, c.lighting);
        EXPECT_FLOAT_EQ(parts.atmosphere->height, size * c.heightShare);
        // The body wears its own material, which the requests fill.
        if (std::string(c.name) != "Earth") {
            // Earth is exempt because it wears the builder's shared Earth material, which its own
            // test compares by pointer.
            EXPECT_EQ(parts.terrain->material->name, c.name);
        }
    }
}

// Mars has a height map under its own name. Io has none and falls back to "Alien5_Height", which
// must reach both the height map component and the material's slot, so that the two describe the
// same relief.
TEST_F(TerrainRecipesTest, ANamedBodyTakesItsOwnHeightMapElseTheAlienOne) {
    const Parts mars = Build(Named("Mars"));
    ASSERT_TRUE(mars.heightMap->heightTexture);
    EXPECT_EQ(mars.heightMap->heightTexture->name, "Mars_Height");
    const Parts io = Build(Named("Io"));
    ASSERT_TRUE(io.heightMap->heightTexture);
    EXPECT_EQ(io.heightMap->heightTexture->name, "Alien5_Height");
    EXPECT_EQ(Texture(io.terrain->material, "_HeightMap"), "Alien5_Height");

    // The Moon's own colour map comes in on its material.
    const Parts moon = Build(Named("Moon"));
    EXPECT_EQ(Texture(moon.terrain->material, "_MainTex"), "moonhd");
    EXPECT_EQ(moon.heightMap->heightTexture->name, "Moon_Height");
}

// Both settings of the haze switch are built in turn, since the second ocean, the under-atmosphere
// and the haze object must follow it together. The remaining expectations hold either way.
TEST_F(TerrainRecipesTest, EarthHasItsSeasAuroraAndAreas) {
    for (const bool haze : {false, true}) {
        SCOPED_TRACE(haze ? "underwater haze on" : "underwater haze off");
        HalcyraGlobals::underwaterHaze = haze;
        const Parts parts = Build(Named("Earth"));
        EXPECT_EQ(parts.terrain->material, builder->NewEarthMaterial);
        EXPECT_EQ(Shown(parts.secondOceanObject), haze);
        EXPECT_EQ(Shown(parts.underAtmosphereObject), haze);
        EXPECT_EQ(Shown(parts.haze), haze);
        EXPECT_EQ(parts.secondOcean->radius, parts.ocean->radius);
        EXPECT_FLOAT_EQ(parts.atmosphere->brightness, 0.7f);
        EXPECT_EQ(parts.clouds->mainTex->name, "DenseClouds");
        EXPECT_EQ(parts.innerClouds->mainTex->name, "DenseClouds");
        // The ocean material belongs to the builder and not to the planet's copy, so its colours
        // are those of the last body built. Read them before building another.
        const engine::MaterialPtr& ocean = builder->defaultOceanMaterialVertical;
        EXPECT_EQ(Hex(ocean->GetColor("_Color")), "#0F3E52");
        EXPECT_EQ(Hex(ocean->GetColor("_DeepColor")), "#0F3E52");
        ASSERT_TRUE(parts.terrain->areaMap) << "Earth's terrain areas arrived";
        EXPECT_EQ(parts.terrain->areaMap->name, "EarthTerrainAreas");

        const auto* aurora = parts.root->GetComponentInChildren<space::Aurora>();
        ASSERT_NE(aurora, nullptr);
        // The aurora's band starts 2% above the surface and ends 10% above it: for a radius of
        // 100000 that is 102000 to 110000.
        EXPECT_FLOAT_EQ(aurora->radiusMin, size + size / 50.0f);
        EXPECT_FLOAT_EQ(aurora->radiusMax, size + size / 10.0f);
        EXPECT_EQ(aurora->sourceMaterial->renderQueue, 3001);
        EXPECT_EQ(Hex(aurora->colors.Evaluate(0.5f)), "#00FF00");
    }
    // Such devices get the material without a shore. The three tests that set a model spell the
    // maker's name in different letter case, so the match must ignore case. Setting it last keeps
    // the builds above on the normal material.
    engine::Device::deviceModel = "Xiaomi Redmi Note";
    EXPECT_EQ(Build(Named("Earth")).terrain->material, builder->EarthWithNoShoreMaterial);
}

TEST_F(TerrainRecipesTest, TitanWearsItsHazeShellOverDarkSeas) {
    // The second sea and the haze object depend on this switch, so it must be on before the build
    // for the haze expectation below to hold.
    HalcyraGlobals::underwaterHaze = true;
    const Parts parts = Build(Named("Titan"));
    EXPECT_EQ(parts.terrain->material->name, "Titan");
    EXPECT_FLOAT_EQ(parts.ocean->radius, 100200.0f);
    EXPECT_FLOAT_EQ(parts.secondOcean->radius, 100200.0f);
    EXPECT_TRUE(Shown(parts.haze));
    EXPECT_EQ(Hex(parts.clouds->color), "#D6B66E");
    EXPECT_EQ(Hex(parts.innerClouds->color), "#D6B66E");
    EXPECT_FLOAT_EQ(parts.clouds->brightness, 0.7f);
    EXPECT_FLOAT_EQ(parts.cloudDepth->alphaDensity, 2.0f);
    EXPECT_FLOAT_EQ(parts.depth->innerColorSharpness, 3.0f);
    EXPECT_EQ(parts.underAtmosphere->tintColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    const engine::MaterialPtr& ocean = builder->defaultOceanMaterialVertical;
    // A zero wave interval and near-black colours mark Titan's sea. These values too sit on the
    // builder's shared ocean material.
    EXPECT_EQ(ocean->GetFloat("_WavesInterval"), 0.0f);
    EXPECT_EQ(Hex(ocean->GetColor("_Color")), "#000000");
    EXPECT_EQ(Hex(ocean->GetColor("_DeepColor")), "#000038");

    // The shell: a copy of the atmosphere after the template's ten children.
    ASSERT_EQ(parts.root->transform()->childCount(), Parts::kChildCount + 1);
    GameObject* shell = parts.root->transform()->GetChild(Parts::kChildCount)->gameObject();
    const auto* air = shell->GetComponent<space::Atmosphere>();
    ASSERT_NE(air, nullptr);
    // The shell begins at 105000, well above the sea at 100200, and has its own height, fog and
    // colours. If the copy shared components with the planet's first atmosphere, the checks on one
    // would break those on the other.
    EXPECT_FLOAT_EQ(air->innerMeshRadius, 105000.0f);
    EXPECT_FLOAT_EQ(air->outerFog, -0.8f);
    EXPECT_FLOAT_EQ(air->height, 40.0f) << "the shell's own set-up";
    EXPECT_FLOAT_EQ(air->cameraOffset, -100.0f);
    const auto* depth = shell->GetComponent<space::AtmosphereDepthTex>();
    EXPECT_EQ(Hex(depth->horizonColor), "#00008C");
    EXPECT_EQ(Hex(depth->innerColor), "#D6B66E");
    EXPECT_EQ(Hex(depth->outerColor), "#000000");
    EXPECT_FLOAT_EQ(depth->innerAlphaSharpness, 3.0f);
    // A count of one means that the shell's depth texture was generated a single time, although
    // several of its colours and sharpness values differ from the planet's own.
    EXPECT_EQ(depth->generatedCount(), 1);
    // Both shells draw after the clouds, each on a material of its own.
    EXPECT_EQ(air->sourceMaterial->renderQueue, 3002);
    // Raising the queue on a shared material would change other users as well. The checks
    // therefore want equal queues on two distinct materials and an unchanged queue on the
    // template's.
    EXPECT_EQ(parts.atmosphere->sourceMaterial->renderQueue, 3002);
    EXPECT_NE(air->sourceMaterial, parts.atmosphere->sourceMaterial);
    const Parts shape = Parts::Of(edition->LargeTerrestrialPrefab.get());
    EXPECT_NE(shape.atmosphere->sourceMaterial->renderQueue, 3002) << "the template is untouched";
    // The finish tunes child 1 with the recipe's colours.
    EXPECT_EQ(Hex(parts.depth->outerColor), "#854714");

    engine::Device::deviceModel = "xiaomi 13";
    EXPECT_EQ(Build(Named("Titan")).terrain->material, builder->TitanWithNoShoreMaterial);
}

TEST_F(TerrainRecipesTest, BodiesWithAShapeOrSkyOfTheirOwn) {
    // Haumea: small and stretched, its atmosphere, clouds and ocean off.
    ComponentPtr haumea = Named("Haumea");
    haumea->RADIUS_EARTH = 0.13f;
    const Parts stretched = Build(haumea);
    // With a radius of 0.13 Earths the terrain is 0.13 of the full size, so 100000 becomes 13000.
    // The stretch is a separate matter on the object's scale: x and y are each 0.6 of z.
    EXPECT_FLOAT_EQ(static_cast<float>(stretched.terrain->radius), 0.13f * size);
    const Vector3 scale = stretched.terrainObject->transform()->localScale;
    EXPECT_FLOAT_EQ(scale.x, 0.6f * scale.z);
    EXPECT_FLOAT_EQ(scale.y, 0.6f * scale.z);

    // Mars's own clouds, laid straight.
    const Parts mars = Build(Named("Mars"));
    // Both cloud layers are looked up by child index and must agree. Zero angles mean that the
    // template's or a recipe's turn is reset; locked planets, by contrast, expect a turn of 6 and
    // 80 degrees.
    for (const Parts::Child layer : {Parts::kCloudSphere, Parts::kInnerCloudSphere}) {
        GameObject* clouds = mars.root->transform()->GetChild(layer)->gameObject();
        EXPECT_EQ(clouds->GetComponent<space::CloudSphere>()->mainTex->name, "MarsCloudMap");
        EXPECT_EQ(clouds->transform()->localEulerAngles(), Vector3::zero());
    }

    // Thin cold air: Triton's outer fog is thicker than Pluto's.
    const Parts pluto = Build(Named("Pluto"));
    EXPECT_FLOAT_EQ(pluto.atmosphere->outerFog, -0.2f);
    const Parts triton = Build(Named("Triton"));
    EXPECT_FLOAT_EQ(triton.atmosphere->outerFog, -0.5f);
    // The two bodies share these air values and differ in outer fog alone among those checked
    // here, so the common part is tested in one loop.
    for (const Parts* thin : {&pluto, &triton}) {
        EXPECT_FLOAT_EQ(thin->atmosphere->brightness, 0.7f);
        EXPECT_FLOAT_EQ(thin->atmosphere->innerFog, -1.0f);
        EXPECT_FLOAT_EQ(thin->atmosphere->sky, 0.8f);
        EXPECT_FLOAT_EQ(thin->depth->innerColorSharpness, 2.0f);
    }

    // The lowest graphics profile smooths Makemake's ice.
    HalcyraGlobals::GraphicsProfile = 1;
    EXPECT_FALSE(Build(Named("Makemake")).simplex->ridged);
}

TEST_F(TerrainRecipesTest, VenusHangsItsOrbitShellRoundTheSurface) {
    // The orbit view built first, as the visit does: it keeps its enlarged shell.
    ComponentPtr venus = ShippedPlanet("Venus");
    ASSERT_NE(venus, nullptr);
    // The order is essential: building the orbit view sets the builder's CurrentVisual, and the
    // close-up build takes its shell from there. The assertion on CurrentVisual confirms this
    // hand-over before the close-up starts.
    GameObject* low = GameObject::Instantiate(edition->VisualPrefab.get(), holder->transform());
    builder->SetLowResTerrestrial(low, *venus, std::nullopt, size);
    ASSERT_EQ(builder->CurrentVisual.get(), low);
    const Parts parts = Build(venus);
    ASSERT_EQ(parts.root->transform()->childCount(), Parts::kChildCount + 1);
    // The shell is appended after the template's children, so its index equals the template's
    // child count. The count is asserted first, as the index would otherwise be out of range.
    GameObject* shell = parts.root->transform()->GetChild(Parts::kChildCount)->gameObject();
    std::vector<space::Collider*> spheres;
    for (space::Collider* collider : shell->GetComponentsInChildren<space::Collider>(true)) {
        if (collider->shape == space::ColliderShape::Sphere) {
            spheres.push_back(collider);
        }
    }
    ASSERT_FALSE(spheres.empty());
    // Only the first sphere is switched off, so that the ship can pass the cloud layer. The loop
    // starts at 1 to confirm that any further spheres still collide; with a single sphere it has
    // nothing to check.
    EXPECT_FALSE(spheres.front()->enabled()) << "the ship flies through the clouds";
    for (std::size_t i = 1; i < spheres.size(); ++i) {
        EXPECT_TRUE(spheres[i]->enabled());
    }
}

TEST_F(TerrainRecipesTest, ANameWithoutARowTakesTheLastOne) {
    // The scene's list decides who has a material; a body with one but no row gets ice rocks.
    engine::MaterialPtr own = engine::MakeMaterial("SpaceGraphics/Terrain");
    own->name = "Ceres";
    globals->LargePlanetMaterials.push_back(own);
    const Parts parts = Build(Named("Ceres"));
    EXPECT_EQ(parts.terrain->material, own);
    EXPECT_EQ(Rocks(parts), "SnowRock");
    EXPECT_FALSE(Shown(parts.atmosphereObject));
    // Without a material of its own, Mars's name alone gets a generated recipe.
    globals->LargePlanetMaterials.clear();
    EXPECT_EQ(Build(Named("Mars")).graphics->terrainRecipe, "generated: barren");
}

// --- Generated recipes

TEST_F(TerrainRecipesTest, EachSubtypeFollowsItsRecipe) {
    HalcyraGlobals::underwaterHaze = false;
    // "=" marks the template's colour; null a colour the recipe draws.
    struct Case {
        const char* label;
        const char* planetType;
        const char* subtype;
        float temperature;
        const char* host;
        const char* recipe;
        bool atmosphere;
        bool ocean;
        bool clouds;
        const char* rocks;
        bool withAtmosphere;
        bool canHaveClouds;
        bool canHaveHaze;
        const char* inner;
        const char* outer;
        float alphaFrom;
        float alphaTo;
        float seaFrom;  // the sea above the radius, when there is one
        float seaTo;
    };
    // The rows cover precedence and limits. A pulsar or neutron star host overrides even "Lava
    // world", and 850 K is hot while 849 K is barren. The chthonian sea lies below the radius: at
    // 100000 its offset runs from -3000 to -2700.
    const Case cases[] = {
        {"pulsar host", "Terrestrial", "Earthlike", 300, "Pulsar", "generated: pulsar planet", true,
         false, false, "PulsarRock", false, false, false, "#51A5FA", "#2D84D6", 1, 1, 0, 0},
        {"neutron host", "Terrestrial", "Lava world", 300, "Neutron star",
         "generated: pulsar planet", true, false, false, "PulsarRock", false, false, false,
         "#51A5FA", "#2D84D6", 1, 1, 0, 0},
        {"frozen", "Terrestrial", "Frozen world", 100, nullptr, "generated: Frozen world", true,
         false, true, "SnowRock", true, true, true, nullptr, nullptr, 1, 1.5f, 0, 0},
        {"earthlike", "Terrestrial", "Earthlike", 290, nullptr, "generated: Earthlike", true, true,
         true, "MossRock", true, true, true, nullptr, "=", 1.3f, 1.7f, 100, 199},
        {"venusian", "Terrestrial", "Venusian", 700, nullptr, "generated: Venusian", true, false,
         false, "SandRock", true, false, false, nullptr, "#EEE4A3", 1, 1, 0, 0},
        {"water", "Terrestrial", "Water world", 300, nullptr, "generated: Water world", true, true,
         true, "", true, true, true, "=", "=", 2, 2, 200, 499},
        {"lava", "Terrestrial", "Lava world", 1600, nullptr, "generated: Lava world", true, true,
         true, "LavaRock", true, true, true, "#A83539", "#FF0000", 1.5f, 1.5f, 100, 499},
        {"chthonian", "Terrestrial", "Chthonian planet", 1200, nullptr,
         "generated: Chthonian planet", false, true, false, "", false, false, false, "#CA9E77",
         "#F6B686", 1, 1, -0.03f * 100000, -0.027f * 100000},
        {"hot at 850 K", "Terrestrial", "Super-Earth", 850, nullptr,
         "generated: hot (850 K or more)", true, false, true, "SandRock", false, true, false,
         "#A83539", "#FF0000", 1.5f, 1.5f, 0, 0},
        {"barren at 849 K", "Terrestrial", "Super-Earth", 849, nullptr, "generated: barren", false,
         false, false, "SandRock", false, false, false, "#CA9E77", "#F6B686", 1, 1, 0, 0},
        {"no subtype", "Terrestrial", nullptr, 300, nullptr, "generated: barren", false, false,
         false, "SandRock", false, false, false, "#CA9E77", "#F6B686", 1, 1, 0, 0},
        {"unknown small body", "Unknown", nullptr, 300, nullptr, "generated: small body", false,
         false, false, "SandRock", false, false, false, "#856241", "#856241", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scene3Globals::isPlanetWithAtmosphere = true;
        // The "Fixture" prefix keeps the name apart from the named bodies, so the generated
        // recipes are reached. The type is overwritten afterwards because Rocky sets "Terrestrial"
        // and one row needs "Unknown".
        ComponentPtr body = Rocky(std::string("Fixture ") + c.label,
                                  c.subtype ? NullableString(c.subtype) : std::nullopt);
        body->PLANETTYPE = c.planetType;
        body->EST_TEMPERATURE = c.temperature;
        const Parts parts =
            Build(body, c.host ? NullableString(c.host) : NullableString(std::nullopt));
        EXPECT_EQ(parts.graphics->terrainRecipe, c.recipe);
        EXPECT_EQ(Shown(parts.atmosphereObject), c.atmosphere);
        EXPECT_EQ(Shown(parts.oceanObject), c.ocean);
        EXPECT_EQ(Shown(parts.cloudObject), c.clouds);
        EXPECT_EQ(Shown(parts.innerCloudObject), c.clouds);
        EXPECT_EQ(Rocks(parts), c.rocks);
        EXPECT_EQ(Scene3Globals::isPlanetWithAtmosphere, c.withAtmosphere);
        EXPECT_EQ(parts.graphics->canHaveClouds, c.canHaveClouds);
        EXPECT_EQ(parts.graphics->canHaveHaze, c.canHaveHaze);
        // Turns the "=" mark into the template's colour read in SetUp, so the table need not
        // repeat the template's values. Null entries skip the comparison, since their colour is
        // drawn at random.
        const auto colour = [](const char* expected, const std::string& shape) {
            return std::string(expected) == "=" ? shape : std::string(expected);
        };
        if (c.inner != nullptr) {
            EXPECT_EQ(Hex(parts.depth->innerColor), colour(c.inner, templateInner));
        }
        if (c.outer != nullptr) {
            EXPECT_EQ(Hex(parts.depth->outerColor), colour(c.outer, templateOuter));
        }
        EXPECT_GE(parts.depth->innerAlphaSharpness, c.alphaFrom);
        EXPECT_LE(parts.depth->innerAlphaSharpness, c.alphaTo);
        if (c.ocean) {
            // Sea level is compared as an offset from the radius: a sea at 100150 on a radius of
            // 100000 gives 150, inside the earthlike range of 100 to 199. Rows without an ocean
            // skip this, so their zeros are fillers.
            const double sea = parts.ocean->radius - size;
            EXPECT_GE(sea, c.seaFrom);
            EXPECT_LE(sea, c.seaTo);
        }
        // A generated body wears a material of its own, never the template's.
        EXPECT_NE(parts.terrain->material,
                  Parts::Of(edition->LargeTerrestrialPrefab.get()).terrain->material);
    }
}

TEST_F(TerrainRecipesTest, BodiesThatAreNeitherTerrestrialNorSmallStopAfterTheCommonSetUp) {
    struct Case {
        const char* label;
        NullableString planetType;
        float massJupiter;
        bool main;
        bool stops;
    };
    // A mass and a radius of exactly 1 Jupiter count as missing sizes, so the first row is still a
    // small body. Giving the second row a mass of 0.05 makes one size known and stops the recipe.
    // A missing type passes for a main body only, and "Natural" stops even then.
    const Case cases[] = {
        {"unknown, both sizes missing", std::string("Unknown"), 1.0f, false, false},
        {"unknown of 0.05 Jupiter masses", std::string("Unknown"), 0.05f, false, true},
        {"a main moon without a type", std::nullopt, 1.0f, true, false},
        {"a moon without a type", std::nullopt, 1.0f, false, true},
        {"natural", std::string("Natural"), 1.0f, true, true},
    };
    // Taken from the prefab, because an unchanged height is the sign that the atmosphere set-up
    // was skipped. The comparison in the loop works both ways: stopped bodies must keep this
    // height, and small bodies must have a different one.
    const float templateHeight =
        Parts::Of(edition->LargeTerrestrialPrefab.get()).atmosphere->height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ComponentPtr body = Rocky(c.label);
        body->PLANETTYPE = c.planetType;
        body->MASS_JUPITER = c.massJupiter;
        body->RADIUS_JUPITER = 1.0f;
        body->MAIN = c.main;
        const Parts parts = Build(body);
        EXPECT_EQ(parts.graphics->terrainRecipe,
                  c.stops ? "generated: none beyond the common set-up" : "generated: small body");
        // Without the atmosphere set-up the template's height stays.
        EXPECT_EQ(parts.atmosphere->height == templateHeight, c.stops);
        EXPECT_EQ(parts.depth->generatedCount(), 1) << "the depth textures are rebuilt anyway";
    }
}

TEST_F(TerrainRecipesTest, AnEarthlikePlanetWithoutTheExtraTexturesWearsSetThree) {
    const Parts parts = Build(Rocky("Fixture e", std::string("Earthlike")));
    // This refers to the builder's shared shore material, so the pointer check proves that the
    // planet wears that very object and the texture checks read what the build wrote into it.
    const engine::MaterialPtr& shore = builder->TerrainWithShoreMaterial;
    EXPECT_EQ(parts.terrain->material, shore);
    EXPECT_EQ(Texture(shore, "_MainTex"), "Tropical3_Albedo");
    EXPECT_EQ(Texture(shore, "_BumpMap"), "Tropical3");
    EXPECT_EQ(Texture(shore, "_HeightMap"), "Tropical3_Height");
    EXPECT_EQ(Texture(shore, "_NormalMapR"), "PlanetDetail4");
    EXPECT_TRUE(shore->HasProperty("_BakedDetailScaleR")) << "the detail map's own scale";
    EXPECT_EQ(shore->renderQueue, 2001);
    // The range is drawn at random, so the test accepts 10 to 19 in place of one number.
    EXPECT_GE(shore->GetFloat("_ShoreRange"), 10.0f);
    EXPECT_LE(shore->GetFloat("_ShoreRange"), 19.0f);
    EXPECT_FLOAT_EQ(parts.clouds->radius, size + size / 20.0f);
    EXPECT_EQ(parts.heightMap->heightTexture->name, "Tropical3_Height");

    // The second build runs on the same builder, whose shore material still exists. The planet
    // must merely not wear it.
    engine::Device::deviceModel = "XIAOMI Mi 11";
    const Parts plain = Build(Rocky("Fixture f", std::string("Earthlike")));
    EXPECT_NE(plain.terrain->material, shore) << "no shore on those devices";
}

TEST_F(TerrainRecipesTest, ALockedEarthlikePlanetWearsItsLockedSetAndClouds) {
    ComponentPtr planet = Rocky("Fixture locked", std::string("Earthlike"));
    planet->TIDALLOCK = true;
    // The star type is given on the planet itself. During the first build the planet is not yet in
    // the system's list and the extra textures are absent, so one of the two fallback sets is
    // expected.
    planet->BASE1 = "G";
    const Parts parts = Build(planet);
    const std::string albedo = Texture(parts.terrain->material, "_MainTex");
    EXPECT_TRUE(albedo == "Tropical5_TidalLock_Albedo" || albedo == "Tropical6_TidalLock_Albedo")
        << albedo;
    // Both fallback sets share this bump map and this height map, so these names are fixed
    // although the albedo may come from either set.
    EXPECT_EQ(Texture(parts.terrain->material, "_BumpMap"), "Tropical3");
    EXPECT_EQ(Texture(parts.terrain->material, "_HeightMap"), "Tropical4_TidalLock_Height");
    EXPECT_EQ(parts.terrain->material->renderQueue, 2550);
    EXPECT_EQ(Hex(parts.depth->innerColor), "#B4B4B4");
    for (const space::CloudSphere* clouds : {parts.clouds, parts.innerClouds}) {
        EXPECT_EQ(clouds->mainTex->name, "CloudsphereTidal");
        EXPECT_EQ(clouds->color, Color::white());
        EXPECT_FLOAT_EQ(clouds->brightness, 0.75f);
        // Detail strength and tiling live on the cloud sphere's source material and not on the
        // component, so they are read from there for both layers.
        EXPECT_FLOAT_EQ(clouds->sourceMaterial->GetFloat(space::CloudSphere::kDetailStrength), 7);
        EXPECT_FLOAT_EQ(clouds->sourceMaterial->GetFloat(space::CloudSphere::kDetailTiling), 1.3f);
        const Vector3 turn = clouds->transform()->localEulerAngles();
        EXPECT_NEAR(turn.x, 6.0f, 1e-3f);
        EXPECT_NEAR(turn.y, 80.0f, 1e-3f);
    }

    // A G star's own planet, with the extra textures, wears the sunlit set.
    assets::AssetPacks::Testing::Install(kExtraTextures);
    // Two things change before the second build: the extra textures are installed and the planet
    // joins the system's list. Together they lead to the sunlit set, "Tropical4_TidalLock_Albedo".
    system->COMPONENT->push_back(planet);
    const Parts sunlit = Build(planet);
    EXPECT_EQ(Texture(sunlit.terrain->material, "_MainTex"), "Tropical4_TidalLock_Albedo");
}

TEST_F(TerrainRecipesTest, SeaLevelsOfFrozenWaterAndLavaWorlds) {
    // A frozen world's ice sea: its water share without the extra textures, a draw with them.
    ComponentPtr frozen = Rocky("Fixture ice", std::string("Frozen world"));
    // With this water share and no extra textures the ice sea stands at a fixed 100 above the
    // radius. The same body is built again at the end, with the pack, to show the drawn level
    // instead.
    frozen->WATER_EMISSION = -0.2f;
    Parts parts = Build(frozen);
    EXPECT_TRUE(Shown(parts.oceanObject));
    EXPECT_FLOAT_EQ(static_cast<float>(parts.ocean->radius), size + 100.0f);

    // A locked water world with no water share: a shallow sea, and it freezes over.
    ComponentPtr water = Rocky("Fixture sea", std::string("Water world"));
    water->TIDALLOCK = true;
    parts = Build(water);
    // The build writes back into the body record: it marks the planet as frozen. A body used for a
    // second build can therefore start from a different state than the first time.
    EXPECT_EQ(water->ALBEDO, std::string("Frozen"));
    EXPECT_FLOAT_EQ(static_cast<float>(parts.ocean->radius), size + 30.0f);
    // The second sea lies one twenty-fifth of the depth below the first: 30 / 25 = 1.2, so it
    // stands 28.8 above the radius where the first stands 30.
    EXPECT_FLOAT_EQ(static_cast<float>(parts.secondOcean->radius), size + 30.0f - 30.0f / 25.0f);
    EXPECT_EQ(Hex(parts.depth->innerColor), "#51B1FA");
    EXPECT_EQ(Hex(parts.depth->outerColor), "#7AA7D6");
    EXPECT_EQ(parts.heightMap->heightTexture->name, "WaterWorld_TidalLock_Height");

    // A lava world melts a sea only from 1500 K, or with a water share.
    ComponentPtr lava = Rocky("Fixture lava", std::string("Lava world"));
    // One degree below the limit there is no sea and no cloud, and at 1500 both the sea and its
    // glow appear. The body has no water share, so temperature alone decides.
    lava->EST_TEMPERATURE = 1499.0f;
    parts = Build(lava);
    EXPECT_FALSE(Shown(parts.oceanObject)) << "no molten sea";
    EXPECT_FALSE(Shown(parts.cloudObject));
    EXPECT_FALSE(parts.graphics->canHaveClouds);
    lava->EST_TEMPERATURE = 1500.0f;
    parts = Build(lava);
    EXPECT_TRUE(Shown(parts.oceanObject));
    EXPECT_GE(parts.ocean->radius, size + 100.0f);
    EXPECT_LE(parts.ocean->radius, size + 499.0f);
    EXPECT_EQ(builder->defaultOceanMaterialVertical->GetFloat("_Emission"), 0.5f);

    // Installed last because the earlier builds need the pack to be absent. The frozen world's sea
    // now lies anywhere from 50 to 199 above the radius, whatever its water share.
    assets::AssetPacks::Testing::Install(kExtraTextures);
    parts = Build(frozen);
    EXPECT_GE(parts.ocean->radius, size + 50.0f);
    EXPECT_LE(parts.ocean->radius, size + 199.0f);
}

TEST_F(TerrainRecipesTest, APulsarPlanetsSecondDrawDecidesItsHeightMapAndAir) {
    assets::AssetPacks::Testing::Install(kExtraTextures);
    // These record which of the two outcomes the seeds have produced. Without them the loop could
    // pass while one branch had not been reached.
    bool ownHeight = false;
    bool groupHeight = false;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before the build makes a given run repeatable, so a failure can be traced to the
        // seed named in the trace.
        engine::Random::InitState(seed);
        const Parts parts = Build(Rocky("Fixture pulsar", std::string("Earthlike")), "Pulsar");
        const std::string albedo = Texture(parts.terrain->material, "_MainTex");
        // The part before the first underscore names the surface: "Alien3_Albedo" gives "Alien3",
        // whose own height map would be "Alien3_Height". Any other height map counts as the
        // group's.
        const std::string base = albedo.substr(0, albedo.find('_'));
        const std::string height = Texture(parts.terrain->material, "_HeightMap");
        const float air = parts.atmosphere->height;
        if (height == base + "_Height") {
            ownHeight = true;
            // A thick air unless the surface is the fifth alien one.
            if (base != "Alien5") {
                // With its own height map the planet gets three to four times the thin air: for a
                // radius of 100000 that is 1500 to 2000, against 500 with the group's map. Surface
                // "Alien5" is exempt from this range.
                EXPECT_GE(air, 3.0f * size / 200.0f);
                EXPECT_LE(air, 4.0f * size / 200.0f);
            }
        } else {
            groupHeight = true;
            EXPECT_FLOAT_EQ(air, size / 200.0f);
        }
        EXPECT_TRUE(parts.simplex->ridged == (HalcyraGlobals::GraphicsProfile != 1));
    }
    EXPECT_TRUE(ownHeight && groupHeight) << "both draws came up";

    // A lone planet's rogue host keeps the one alien surface, whatever the pack.
    for (int seed = 1; seed <= 6; ++seed) {
        // Several seeds are tried because one could hit this surface by chance. The extra textures
        // are still installed, so a host named "Rogue pulsar" must win over the wider choice they
        // offer.
        engine::Random::InitState(seed);
        const Parts parts = Build(Rocky("Fixture rogue", std::string("Earthlike")), "Rogue pulsar");
        EXPECT_EQ(Texture(parts.terrain->material, "_MainTex"), "Alien4_Albedo");
    }
}

TEST_F(TerrainRecipesTest, TwoBuildsWithTheSameSeedAreAlike) {
    assets::AssetPacks::Testing::Install(kExtraTextures);
    // The rock materials are drawn once in the builder's life: after this build.
    Build(Rocky("Fixture warm-up", std::string("Earthlike")));
    // Several generated recipes are covered because they draw different values. An added draw that
    // does not come from the seeded generator would make the two summaries differ.
    for (const char* subtype : {"Earthlike", "Frozen world", "Venusian", "Water world",
                                "Lava world", "Chthonian planet", "Super-Earth"}) {
        SCOPED_TRACE(subtype);
        std::string first;
        for (int build = 0; build < 2; ++build) {
            // The seed is reset directly before the build so that both builds draw the same
            // sequence from its start. The body is also made anew, because a build may write into
            // it, as the locked water world shows.
            engine::Random::InitState(77);
            const Parts parts = Build(Rocky("Fixture twin", std::string(subtype)));
            // The summary turns the planet into text, so one comparison covers what it describes,
            // and a mismatch prints both versions for the subtype in the trace.
            const std::string summary = scenes::TerrainPlanetSummary(*parts.root);
            if (build == 0) {
                first = summary;
            } else {
                EXPECT_EQ(summary, first);
            }
        }
    }
}

}  // namespace
