/*
 * Describes the walkable version of a planet or moon as readable text and finds that object by
 * name. TerrainPlanetSummary gathers the parts of the object, stops early if they are incomplete,
 * and otherwise writes one line per aspect with the small helpers above it. The helpers read the
 * live components, so the text shows the state at the moment of the call. SampleSurfaceHeights
 * supplies the height range by probing the terrain in many directions.
 */
#include "scenes/TerrainPlanetSummary.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <sstream>

#include "builder/Create3DSystemComponent.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/GravitySource.h"
#include "platform/text/NumberFormat.h"
#include "scenes/SceneShared.h"
#include "sector/Scene3Globals.h"

namespace scenes {

namespace {

using Parts = Orvenna::TerrainPlanetParts;

// Spread over the whole sphere, 4096 directions leave about 10 square degrees to each, roughly 3
// degrees between neighbours. The reported range is therefore an estimate, and a narrower peak or
// pit can fall between samples.
constexpr int kHeightSamples = 4096;
constexpr const char* kObjectsPack =
    Orvenna::SectorScene::Create3DSystemComponent::kTerrainObjectsPack;

// Adds the plus sign for zero and above; a negative value brings its own minus from Number.
std::string Signed(double value) {
    return (value >= 0.0 ? "+" : "") + Number(value);
}

// Asks for the object's own active flag, not whether a parent hides it. An ocean is thus still
// described when the whole planet is hidden, which the heading reports separately.
bool ShownSelf(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

std::string Relief(const Parts& parts) {
    std::ostringstream out;
    out << "simplex noise (frequency " << Number(parts.simplex->frequency) << ", amplitude "
        << Number(parts.simplex->amplitude) << ", " << (parts.simplex->ridged ? "ridged" : "smooth")
        << "); height map (displacement " << Number(parts.heightMap->displacement) << ", "
        << (parts.heightMap->heightTexture
                ? "texture \"" + parts.heightMap->heightTexture->name + "\""
                : std::string("no height texture"))
        << ")";
    return out.str();
}

// The ocean radius is measured from the planet's centre, so the sea level relative to the land is
// its difference from the terrain radius: 102 against 100 gives +2. An ocean without a material
// only loses its colours from the line.
std::string Ocean(const Parts& parts) {
    if (!ShownSelf(parts.oceanObject)) {
        return "none";
    }
    const double level = parts.ocean->radius - parts.terrain->radius;
    std::string line =
        "sea level " + Number(parts.ocean->radius) + " (" + Signed(level) + " about the radius)";
    if (const engine::MaterialPtr& water = parts.ocean->material) {
        line += ", shallow " + Hex(water->GetColor("_Color")) + ", deep " +
                Hex(water->GetColor("_DeepColor"));
    }
    if (ShownSelf(parts.secondOceanObject)) {
        line += "; under water: second ocean, under-atmosphere and haze shown";
    }
    return line;
}

std::string Atmosphere(const Parts& parts) {
    if (!ShownSelf(parts.atmosphereObject)) {
        return "none";
    }
    std::ostringstream out;
    out << "height " << Number(parts.atmosphere->height) << ", horizon "
        << Hex(parts.depth->horizonColor) << ", inner " << Hex(parts.depth->innerColor)
        << ", outer " << Hex(parts.depth->outerColor);
    return out.str();
}

std::string TextureName(const engine::TexturePtr& texture) {
    return texture ? "\"" + texture->name + "\"" : std::string("none");
}

// The terrain material and the textures in its slots, as the recipe left them.
std::string Surface(const Parts& parts) {
    // A planet may have no terrain material, so this is checked before the name and slots are
    // read. An empty slot is still listed, as "none".
    const engine::MaterialPtr& material = parts.terrain->material;
    if (!material) {
        return "no material";
    }
    struct Slot {
        const char* property;
        const char* role;
    };
    constexpr Slot kSlots[] = {{"_MainTex", "colour map"},
                               {"_BumpMap", "bump map"},
                               {"_NormalMapR", "detail map"},
                               {"_HeightMap", "height map"}};
    std::ostringstream out;
    out << "material \"" << material->name << "\" (";
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        out << (i > 0 ? ", " : "") << kSlots[i].role << " "
            << TextureName(material->GetTexture(kSlots[i].property));
    }
    out << ")";
    return out.str();
}

// The outer cloud layer decides the answer: when it is hidden the result is "none", even if the
// surface clouds are shown.
std::string Clouds(const Parts& parts) {
    if (!ShownSelf(parts.cloudObject)) {
        return "none";
    }
    std::string line = "radius " + Number(parts.clouds->radius) + ", map " +
                       TextureName(parts.clouds->mainTex) + ", tint " + Hex(parts.clouds->color);
    line += ShownSelf(parts.innerCloudObject) ? "; surface clouds shown" : "; no surface clouds";
    return line;
}

std::string Scatterer(const char* role, const space::TerrainObjectScatterer& scatterer) {
    std::ostringstream out;
    out << role << ": ";
    if (scatterer.prefabs.empty()) {
        out << "no templates";
    } else {
        for (std::size_t i = 0; i < scatterer.prefabs.size(); ++i) {
            // The list can hold references whose object no longer exists; these print as "(gone)"
            // so that the number of entries stays visible.
            const engine::Transform* prefab = scatterer.prefabs[i].get();
            out << (i > 0 ? ", " : "") << (prefab != nullptr ? prefab->name() : "(gone)");
        }
    }
    out << " (limit " << scatterer.limit << ", resolution " << scatterer.resolution << ", radius "
        << scatterer.radius;
    // A negative area means that none is set, so it is left out, while area 0 is a real value and
    // is printed.
    if (scatterer.area >= 0) {
        out << ", area " << scatterer.area;
    }
    if (scatterer.isTidalLockEarthlike) {
        out << ", terminator band only";
    }
    out << "), " << (scatterer.enabled() ? "placing" : "off");
    return out.str();
}

std::string Gravity(const engine::GameObject& planet) {
    const auto* source = planet.GetComponent<space::GravitySource>();
    if (source == nullptr) {
        return "none";
    }
    // A record without a surface gravity pulls as one Earth gravity does.
    return Number(source->massScale) + " g (source mass " +
           text::Format(static_cast<double>(source->mass), "0.##E+0") +
           " at the ship's gravity setting)";
}

}  // namespace

// Returns the lowest and highest terrain height, measured from the centre like the radius. The
// cost is one GetHeight call per sample.
SurfaceHeights SampleSurfaceHeights(const space::Terrain& terrain, int samples) {
    SurfaceHeights heights;
    // At least one sample is taken. Zero would leave the two infinities below in the result, and
    // the loop divides by this count.
    heights.samples = std::max(samples, 1);
    heights.lowest = std::numeric_limits<double>::infinity();
    heights.highest = -std::numeric_limits<double>::infinity();
    // A Fibonacci spiral spreads the directions evenly from pole to pole.
    const double golden = std::numbers::pi * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < heights.samples; ++i) {
        // Steps y evenly and starts half a step from the pole: with 4 samples it takes 0.75, 0.25,
        // -0.25 and -0.75. Equal steps in y cut a sphere into bands of equal area, which keeps the
        // poles from being crowded.
        const double y = 1.0 - (2.0 * i + 1.0) / heights.samples;
        // The radius of the circle at height y, which makes the direction a unit vector. The clamp
        // keeps a rounding error from putting a negative number under the root.
        const double ring = std::sqrt(std::max(0.0, 1.0 - y * y));
        const double turn = golden * i;
        const double height =
            terrain.GetHeight(engine::Vector3d(ring * std::cos(turn), y, ring * std::sin(turn)));
        heights.lowest = std::min(heights.lowest, height);
        heights.highest = std::max(heights.highest, height);
    }
    return heights;
}

// Searches the listed visuals first and then the visited moon. The PlanetGraphics check skips
// objects that share the name but are not walkable versions, and the first match wins. The result
// is null when neither place has one.
engine::GameObject* FindTerrainPlanet(const std::string& name) {
    for (const engine::Ref<engine::GameObject>& visual : Scene3Globals::RocketVisuals) {
        engine::GameObject* object = visual.get();
        if (object != nullptr && object->name == name &&
            object->GetComponent<Orvenna::PlanetGraphics>() != nullptr) {
            return object;
        }
    }
    // A visited moon's walkable version hangs from its pivot, which is what the visit listed.
    if (const auto* builder = Scene3Globals::Create3DComponentScript.get()) {
        engine::GameObject* moon = builder->SpecificMoon.get();
        if (moon != nullptr && moon->name == name &&
            moon->GetComponent<Orvenna::PlanetGraphics>() != nullptr) {
            return moon;
        }
    }
    return nullptr;
}

std::string TerrainPlanetSummary(engine::GameObject& planet) {
    const Parts parts = Parts::Of(&planet);
    std::ostringstream out;
    out << "Walkable version of \"" << planet.name << "\""
        << (planet.activeSelf() ? "" : " (hidden: walkable terrain is off)") << "\n";
    // The helpers below use the parts without null checks, so this return must stay ahead of them.
    if (!parts.complete()) {
        out << "  (not a complete terrain planet)\n";
        return out.str();
    }
    const double radius = parts.terrain->radius;
    const SurfaceHeights heights = SampleSurfaceHeights(*parts.terrain, kHeightSamples);
    out << "  Recipe: "
        << (parts.graphics->terrainRecipe.empty() ? std::string("none")
                                                  : parts.graphics->terrainRecipe)
        << "\n";
    out << "  Radius: " << Number(radius) << " scene units\n";
    out << "  Surface: " << Surface(parts) << "\n";
    out << "  Relief: " << Relief(parts) << "\n";
    // The heights are given twice, from the centre and relative to the radius: a lowest height of
    // 98 on a radius of 100 reads as 98 and -2.
    out << "  Surface height over " << heights.samples << " directions: " << Number(heights.lowest)
        << " to " << Number(heights.highest) << " (" << Signed(heights.lowest - radius) << " to "
        << Signed(heights.highest - radius) << " about the radius)\n";
    out << "  Ocean: " << Ocean(parts) << "\n";
    out << "  Atmosphere: " << Atmosphere(parts) << "\n";
    out << "  Clouds: " << Clouds(parts) << "\n";
    out << "  Surface objects:\n";
    out << "    " << Scatterer("rocks", *parts.scatterers[0]) << "\n";
    out << "    " << Scatterer("plants, volcanoes and barren objects", *parts.scatterers[1])
        << "\n";
    if (!assets::AssetPacks::IsOnDevice(kObjectsPack)) {
        out << "    (the \"" << kObjectsPack
            << "\" pack with the surface objects is not on this device; its download was asked "
               "for)\n";
    }
    out << "  Gravity: " << Gravity(planet) << "\n";
    // Read from the shared scene state and not from the planet passed in, so it describes the
    // scene as currently set up.
    out << "  Tidally locked: " << (Scene3Globals::isTidalLock ? "yes" : "no") << "\n";
    return out.str();
}

}  // namespace scenes
