// The hand-tuned terrain recipes of Solar System bodies that have a terrain material of their
// own: one row per body, read in order, with the few bodies whose recipe does more than set
// values (Earth, Mars, Venus, Pluto and Triton, Haumea, Eris and Makemake, Titan) given a step
// of their own.
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainBuild.h"
#include "builder/TerrainRecipes.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::terrainrecipes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Step = void (*)(TerrainRecipe&);

// Starting relief for a named body: ApplyNamedRecipe writes both values before the row is applied,
// so a row replaces just the ones it sets. Venus keeps 100 and 50, while Mercury ends at 150 and
// 40.
constexpr float kRelief = 100.0f;
constexpr float kReliefAmplitude = 50.0f;

// One body's recipe. Unset values keep what the common start left.
struct NamedTerrainRow {
    // Up to four bodies can share a row. Unfilled slots stay null and are skipped by RowOf, so a
    // row without names can only be reached as the fallback.
    const char* names[4] = {};
    // Atmosphere, clouds and water: the atmosphere and both cloud spheres, then the body's own
    // layer work.
    bool atmosphere = false;
    // False means "leave alone", not "switch off": the layers were already switched off before the
    // row is read. Titan leaves both flags false and switches its layers on in its own step.
    bool clouds = false;
    // Runs before the row's relief and colour values are written, so where a step and its row set
    // the same thing, the row wins.
    Step layers = nullptr;
    // Relief.
    std::optional<float> frequency = std::nullopt;
    std::optional<float> amplitude = std::nullopt;
    std::optional<float> displacement = std::nullopt;
    // Runs after frequency, amplitude and displacement, so it can build on them or replace them.
    Step relief = nullptr;
    // Colours of the depth gradient; null keeps the template's.
    const char* horizon = nullptr;
    const char* inner = nullptr;
    const char* outer = nullptr;
    // Surface object set; null keeps the template's scatterers.
    const char* objects = nullptr;
    // Other.
    bool withAtmosphere = false;
    bool canHaveClouds = false;
    bool canHaveHaze = false;
    std::optional<float> innerAlphaSharpness = std::nullopt;
    std::optional<Vector3> scattering = std::nullopt;
    std::optional<Vector3> lighting = std::nullopt;
    // Runs last of all, after the build's air values are filled in, and may therefore override any
    // of them.
    Step other = nullptr;
};

const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

// --- Earth

void EarthLayers(TerrainRecipe& r) {
    TerrainPlanetParts& parts = r.parts;
    // The ocean object was switched off by the common start, so a body with a sea has to bring it
    // back itself.
    parts.oceanObject->SetActive(true);
    r.ShowUnderwater();
    parts.atmosphere->brightness = 0.7f;
    // Both seas must lie at the same level; otherwise the second surface would show above or below
    // the first.
    parts.secondOcean->radius = parts.ocean->radius;
    r.RequestClouds(parts.clouds, kDenseClouds);
    r.RequestClouds(parts.innerClouds, kDenseClouds);
    const Color sea = rockylooks::Html("#0f3e52");
    r.SetWaterColours(sea, sea);
}

void EarthAurora(TerrainRecipe& r) {
    const engine::Ref<GameObject>& prefab = r.builder.AuroraPrefab;
    if (!prefab) {
        return;
    }
    GameObject* aurora = GameObject::Instantiate(prefab.get(), r.parts.root->transform());
    auto* curtains = aurora->GetComponent<space::Aurora>();
    if (curtains == nullptr) {
        return;
    }
    // The curtains reach from 2% to 10% of the radius above the ground: a planet size of 100000
    // gives 102000 to 110000.
    curtains->radiusMin = r.planetSize + r.planetSize / 50.0f;
    // Its own material, so the template's queue stays for the other auroras.
    curtains->sourceMaterial = engine::CopyMaterial(curtains->sourceMaterial);
    curtains->sourceMaterial->renderQueue = 3001;
    curtains->radiusMax = r.planetSize + r.planetSize / 10.0f;
    const Color green(0.0f, 1.0f, 0.0f, 1.0f);
    auto [colors, alphas] = CommonGlobals::CreateGradient(green, green, 0, 1, 1, 1, 0, 1);
    curtains->colors.SetKeys(colors, alphas);
}

void EarthOther(TerrainRecipe& r) {
    // This choice is final, because ApplyNamedRecipe returns for Earth straight after the row and
    // never puts the named material on the terrain.
    r.UseMaterial(IsXiaomiDevice() ? r.builder.EarthWithNoShoreMaterial
                                   : r.builder.NewEarthMaterial);
    EarthAurora(r);
    // Earth's row names no object set, so the first two scatterers are handed to this loader
    // instead of going through SetObjects.
    r.builder.StartCoroutine(r.builder.LoadTerrainAreas(
        "EarthTerrainAreas", r.parts.terrain, {r.parts.scatterers[0], r.parts.scatterers[1]}));
}

// --- Mars: its own cloud map, laid straight.

void MarsLayers(TerrainRecipe& r) {
    for (space::CloudSphere* clouds : {r.parts.clouds, r.parts.innerClouds}) {
        r.RequestClouds(clouds, kMarsClouds);
        // PlaceClouds gave both spheres a random turn of up to 180 degrees on each axis; it has to
        // be undone here, or the cloud map would sit askew on the planet.
        clouds->transform()->SetLocalEulerAngles(Vector3::zero());
    }
}

// --- Venus: the orbit view's enlarged shell hangs round the walkable planet as its clouds.

void VenusOther(TerrainRecipe& r) {
    // Slightly taller air than the common start's sixteenth of the radius: for a planet size of
    // 100000, about 6667 instead of 6250. It is set before the check below, so it holds even when
    // there is no orbit visual to copy.
    r.build.height = r.planetSize / 15.0f;
    GameObject* visual = r.builder.CurrentVisual.get();
    if (visual == nullptr) {
        return;
    }
    // A copy is hung under the planet's root, so the orbit view's own visual is left as it was.
    GameObject* shell = GameObject::Instantiate(visual, r.parts.root->transform());
    for (space::Collider* collider : shell->GetComponentsInChildren<space::Collider>(true)) {
        // Just the first sphere collider found is disabled, so that the shell does not act as a
        // solid ball round the walkable ground. Colliders of other shapes, and any further sphere,
        // stay as they are.
        if (collider->shape == space::ColliderShape::Sphere) {
            collider->SetEnabled(false);
            break;
        }
    }
}

// --- Pluto and Triton: thin, cold air, Triton's the hazier at its edge.

struct ThinAirFog {
    const char* name;
    float outerFog;
};
constexpr ThinAirFog kThinAirFogs[] = {{"Pluto", -0.2f}, {"Triton", -0.5f}};

void ThinAirLayers(TerrainRecipe& r) {
    const std::string name = r.sc.NAME.value_or("");
    space::Atmosphere& air = *r.parts.atmosphere;
    air.brightness = 0.7f;
    air.innerFog = -1.0f;
    // Both bodies share one row, so the name is looked up again for the single value that differs:
    // -0.2 for Pluto, -0.5 for Triton. A name added to the row but not to this table keeps the
    // outer fog it already had.
    for (const ThinAirFog& fog : kThinAirFogs) {
        if (name == fog.name) {
            air.outerFog = fog.outerFog;
        }
    }
    air.sky = 0.8f;
    r.parts.depth->innerColorSharpness = 2.0f;
}

// --- Haumea: a small, stretched body.

void HaumeaRelief(TerrainRecipe& r) {
    // A record without a radius keeps the full size rather than shrinking to a point.
    const float radius = r.sc.RADIUS_EARTH;
    if (std::isfinite(radius) && radius > 0.0f) {
        // Shrinks the terrain alone: a record radius of 0.12 on a planet size of 100000 gives
        // 12000. r.planetSize is unchanged, so whatever is derived from it still uses the full
        // size.
        r.parts.terrain->radius = radius * r.planetSize;
    }
    engine::Transform* terrain = r.parts.terrainObject->transform();
    // The old y scale is the measure for all three axes, so a scale of 1 becomes (0.6, 0.6, 1).
    // Running this twice on one terrain would shrink it again, to (0.36, 0.36, 0.6).
    const float y = terrain->localScale.y;
    terrain->localScale = Vector3(0.6f * y, 0.6f * y, y);
}

// --- Eris and Makemake: sharp, deep ice.

void DeepIceRelief(TerrainRecipe& r) {
    r.Ridged();
    // Drawn anew for each build, and it replaces the 1500 to 1999 draw made by SetTerrainQuality.
    r.SetDisplacement(static_cast<float>(rockylooks::WholeBetween(1000, 1499)));
}

// --- Titan: thick orange haze over dark seas.

void TitanHazeShell(TerrainRecipe& r) {
    TerrainPlanetParts& parts = r.parts;
    // The second shell is a copy of the template's atmosphere, so TitanLayers calls this last,
    // once that atmosphere has been switched on and adjusted.
    GameObject* shell = GameObject::Instantiate(parts.atmosphereObject, parts.root->transform());
    auto* air = shell->GetComponent<space::Atmosphere>();
    auto* depth = shell->GetComponent<space::AtmosphereDepthTex>();
    // A fixed radius, like the seas' 100200 below: neither follows planetSize, and the shell
    // starts 4800 above the sea. Change them together.
    air->innerMeshRadius = 105000.0f;
    air->outerFog = -0.8f;
    air->height = 2500.0f;
    air->innerFog = 0.0f;
    air->cameraOffset = -100.0f;
    depth->outerColor = kBlack;
    // Both shells draw after the clouds, each with a material of its own.
    parts.atmosphere->sourceMaterial = engine::CopyMaterial(parts.atmosphere->sourceMaterial);
    parts.atmosphere->sourceMaterial->renderQueue = 3002;
    air->sourceMaterial = engine::CopyMaterial(parts.atmosphere->sourceMaterial);
    air->sourceMaterial->renderQueue = 3002;

    parts.underAtmosphere->tintColor = kBlack;
    r.ShowUnderwater();
    parts.innerCloudObject->SetActive(true);
    parts.ocean->radius = 100200.0f;
    parts.secondOcean->radius = 100200.0f;

    // The finish in SetHighResTerrestrial serves only the template's atmosphere and depth, so the
    // extra shell gets its values here. The under-atmosphere, lighting and scattering parts are
    // shared, and the finish passes them again later with the build's values.
    Create3DSystemComponent::SetCommonPlanetParameters(
        air, parts.underAtmosphere, depth, parts.lighting, parts.scattering,
        rockylooks::Hsv(240.0f, 1.0f, 0.55f), rockylooks::Html("#D6B66E"), kBlack, 40.0f, 3.0f,
        r.build.distanceFactor, 2.0f, 1.3f, 1.0f, 5.0f, 3.0f, 3.0f, false, std::nullopt);
    // The finish regenerates the template's depth texture, not this one, so it has to be done
    // here, after the colours are in place.
    depth->Regenerate();
}

void TitanLayers(TerrainRecipe& r) {
    TerrainPlanetParts& parts = r.parts;
    const Color tint = rockylooks::Html("#D6B66E");
    // Titan's row leaves the atmosphere and cloud flags unset, so this step switches on the
    // objects itself. The inner clouds follow in TitanHazeShell.
    parts.cloudObject->SetActive(true);
    parts.oceanObject->SetActive(true);
    parts.atmosphereObject->SetActive(true);
    parts.graphics->canHaveClouds = true;
    parts.graphics->canHaveHaze = true;

    parts.depth->innerColorSharpness = 3.0f;
    parts.atmosphere->innerFog = 0.0f;
    // The row writes the same displacement again after this step, and likewise the three colours
    // set below. A change made only here would be overwritten.
    r.SetDisplacement(1500.0f);

    r.RequestClouds(parts.clouds, kDenseClouds);
    parts.clouds->brightness = 0.7f;
    parts.clouds->color = tint;
    parts.cloudDepth->alphaDensity = 2.0f;
    r.RequestClouds(parts.innerClouds, kDenseClouds);
    parts.innerClouds->color = tint;

    // Without an ocean material the colours are skipped and the rest of the recipe goes on. The
    // waves interval of 0 stands against the 1 that the common start writes to the shared ocean
    // material.
    if (engine::Material* ocean = r.Ocean()) {
        ocean->SetFloat("_WavesInterval", 0.0f);
        ocean->SetColor("_Color", kBlack);
        ocean->SetColor("_DeepColor", rockylooks::Html("#000038"));
    }
    r.SetColours("#D6B66E", "#D6B66E", "#854714");
    TitanHazeShell(r);
}

// The bodies in the order they are looked up; a name without a row takes the last one.
const NamedTerrainRow kNamedTerrainRecipes[] = {
    {.names = {"Earth"},
     .atmosphere = true,
     .clouds = true,
     .layers = &EarthLayers,
     .displacement = 300.0f,
     .withAtmosphere = true,
     .canHaveClouds = true,
     .canHaveHaze = true,
     .innerAlphaSharpness = 1.5f,
     .other = &EarthOther},
    {.names = {"Mars"},
     .atmosphere = true,
     .clouds = true,
     .layers = &MarsLayers,
     .frequency = 150.0f,
     .amplitude = 50.0f,
     .displacement = 2500.0f,
     .horizon = "#FFA278",
     .inner = "#FF5204",
     .outer = "#FF9B6D",
     .objects = "Sand Rocks",
     .withAtmosphere = true,
     .canHaveClouds = true,
     .innerAlphaSharpness = 1.3f,
     .scattering = Vector3(0.5f, 0.9f, 1.0f),
     .lighting = Vector3(1.0f, 1.0f, 2.0f)},
    {.names = {"Mercury"},
     .frequency = 150.0f,
     .amplitude = 40.0f,
     .displacement = 300.0f,
     .horizon = "#856241",
     .inner = "#856241",
     .outer = "#856241",
     .objects = "Sand Rocks"},
    {.names = {"Venus"},
     .atmosphere = true,
     .horizon = "#FFF073",
     .inner = "#C7BB3A",
     .outer = "#C7B43A",
     .objects = "Sand Rocks",
     .withAtmosphere = true,
     .other = &VenusOther},
    {.names = {"Pluto", "Triton"},
     .atmosphere = true,
     .layers = &ThinAirLayers,
     .horizon = "#386489",
     .outer = "#263F4B",
     .objects = "Sand Rocks",
     .withAtmosphere = true,
     .innerAlphaSharpness = 2.5f,
     .scattering = Vector3(0.0f, 0.8f, 1.0f)},
    {.names = {"Haumea"},
     .frequency = 50.0f,
     .amplitude = 25.0f,
     .displacement = 100.0f,
     .relief = &HaumeaRelief},
    {.names = {"Makemake"}, .relief = &DeepIceRelief, .objects = "Sand Rocks"},
    {.names = {"Eris"}, .relief = &DeepIceRelief, .objects = "Ice Rocks"},
    {.names = {"Io"},
     .horizon = "#E59692",
     .inner = "#A83539",
     .outer = "#FF0000",
     .objects = "Sand Rocks"},
    {.names = {"Titan"},
     .layers = &TitanLayers,
     .displacement = 1500.0f,
     .horizon = "#D6B66E",
     .inner = "#D6B66E",
     .outer = "#854714",
     .objects = "Sand Rocks",
     .withAtmosphere = true,
     .canHaveClouds = true,
     .canHaveHaze = true},
    {.names = {"Callisto", "Ganymede", "Titania", "Weywot"}, .objects = "Sand Rocks"},
    // Any other name, the Moon's too.
    {.objects = "Ice Rocks"},
};

// Finds the row by exact, case-sensitive name; the first match wins.
const NamedTerrainRow& RowOf(const std::string& name) {
    for (const NamedTerrainRow& row : kNamedTerrainRecipes) {
        for (const char* rowName : row.names) {
            // The null check must come first, since comparing a std::string with a null pointer is
            // undefined.
            if (rowName != nullptr && name == rowName) {
                return row;
            }
        }
    }
    // The nameless row must stay last in the table: "Moon", an empty name and any unlisted one all
    // end up here and get "Ice Rocks".
    return std::end(kNamedTerrainRecipes)[-1];
}

// Applies a row in a fixed order: layers, relief, colours, objects, flags, air values, then the
// last step. The steps rely on this order to override values, or to be overridden by them.
void ApplyRow(TerrainRecipe& r, const NamedTerrainRow& row) {
    TerrainPlanetParts& parts = r.parts;
    if (row.atmosphere) {
        parts.atmosphereObject->SetActive(true);
    }
    if (row.clouds) {
        r.SetCloudsActive(true);
    }
    if (row.layers != nullptr) {
        row.layers(r);
    }
    if (row.frequency) {
        parts.simplex->frequency = *row.frequency;
    }
    if (row.amplitude) {
        parts.simplex->amplitude = *row.amplitude;
    }
    if (row.displacement) {
        r.SetDisplacement(*row.displacement);
    }
    if (row.relief != nullptr) {
        row.relief(r);
    }
    // A null colour keeps what the build took from the template: Pluto's row gives no inner
    // colour, so the template's stays.
    r.SetColours(row.horizon, row.inner, row.outer);
    if (row.objects != nullptr) {
        r.SetObjects(row.objects);
    }
    if (row.withAtmosphere) {
        // Only ever raised here; SetHighResTerrestrial clears it before the recipe runs, so a body
        // without the flag does not inherit it from the last planet.
        Scene3Globals::isPlanetWithAtmosphere = true;
    }
    if (row.canHaveClouds) {
        parts.graphics->canHaveClouds = true;
    }
    if (row.canHaveHaze) {
        parts.graphics->canHaveHaze = true;
    }
    if (row.innerAlphaSharpness) {
        r.build.innerAlphaSharpness = *row.innerAlphaSharpness;
    }
    if (row.scattering) {
        // The vector just carries three separate factors: Mars's (0.5, 0.9, 1.0) becomes A = 0.5,
        // B = 0.9, C = 1.0. They wait in the build until the finish hands them to the atmosphere.
        r.build.scatteringA = row.scattering->x;
        r.build.scatteringB = row.scattering->y;
        r.build.scatteringC = row.scattering->z;
    }
    if (row.lighting) {
        r.build.lightingA = row.lighting->x;
        r.build.lightingB = row.lighting->y;
        r.build.lightingC = row.lighting->z;
    }
    if (row.other != nullptr) {
        row.other(r);
    }
}

// The body's own height map when the scene has one, else the alien one once it arrives.
void SetNamedHeightMap(TerrainRecipe& r, const std::string& name) {
    r.parts.heightMap->heightTexture =
        HalcyraGlobals::FindTextureMap(name, r.builder.CustomHeightMaps);
    // The lookup's result is stored first and tested afterwards, so the loader is started only
    // when no map was found.
    if (!r.parts.heightMap->heightTexture) {
        r.RequestOn(r.build.namedMaterial, kNamedHeight, "_HeightMap");
    }
}

}  // namespace

void ApplyNamedRecipe(TerrainRecipe& r) {
    const std::string name = r.sc.NAME.value_or("");
    const engine::MaterialPtr& named = r.build.namedMaterial;
    r.build.recipe = "its own (material \"" + name + "\")";
    // Only notes the material for the recipe's requests; the terrain itself receives one through
    // UseMaterial.
    r.material = named;
    r.SetRelief(kRelief, kReliefAmplitude);
    TerrainPlanetParts& parts = r.parts;
    // Everything optional is switched off first, so a row needs to name only what its body has.
    parts.atmosphereObject->SetActive(false);
    parts.oceanObject->SetActive(false);
    r.SetCloudsActive(false);
    SetNamedHeightMap(r, name);
    ApplyRow(r, RowOf(name));
    // EarthOther has already put Earth's material on the terrain; going on would replace it with
    // the named one.
    if (name == "Earth") {
        return;
    }
    // The Moon has no row of its own, so its surface texture is asked for here, on the same
    // material that goes onto the terrain below.
    if (name == "Moon") {
        r.RequestOn(named, kMoonSurface, "_MainTex");
    }
    const bool noShore = name == "Titan" && IsXiaomiDevice();
    r.UseMaterial(noShore ? r.builder.TitanWithNoShoreMaterial : named);
}

}  // namespace Orvenna::SectorScene::terrainrecipes
