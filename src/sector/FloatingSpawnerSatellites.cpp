/*
 * Builds the moons of one planet for the system view. For each main moon of the list, one pass
 * places an object beside the planet, sizes it, gives it an orbit, dresses it with a model, and
 * then enters it in the shared lists of targets, billboards and orbits and gives it a pin label.
 * The pass also writes to the components it reads: the planet's radius in km and the moon's
 * missing orbit size and tidal lock are filled in on the way.
 */
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/TemplateParts.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Random.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/RichText.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"

namespace {

constexpr float kEarthRadiusKm = 6371.0f;
constexpr float kJupiterRadiusKm = 69911.0f;

// Colours are HTML strings, turned into colours by Html at the point of use. The glow goes on the
// moon's object whatever model it gets, while atmosphere and height are used just for a model made
// from TerrestrialPrefab.
struct MoonLook {
    const char* name;
    const char* glow;
    const char* atmosphere;
    float height;
};

// The moons drawn with an atmosphere and a glow in the system view.
constexpr MoonLook kMoonLooks[] = {
    {"Io", "#FFD1CC", "#FF6666", 0.02f},
    {"Titan", "#eedc86", "#eedc86", 0.02f},
    {"Triton", "#E6F9FF", "#66B6FF", 0.03f},
};

// The match is exact and case-sensitive. The pointer refers to the static table, so it stays valid
// and needs no freeing; null means the moon has no special look.
const MoonLook* FindMoonLook(const std::string& name) {
    for (const MoonLook& look : kMoonLooks) {
        if (name == look.name) {
            return &look;
        }
    }
    return nullptr;
}

// The planet's radius in km, from its Earth or Jupiter radius when the catalogue gives no km;
// the value found is kept on the planet.
float PlanetRadiusKm(SystemComponent& planet) {
    // A value of 1.0 marks a radius as not given, in all three fields. The Earth radius is tried
    // before the Jupiter one: 4 Earth radii give 25484 km, and 0.5 Jupiter radii give 34955.5 km.
    // With none given the result stays 1.0.
    if (planet.RADIUS_KM != 1.0f) {
        return planet.RADIUS_KM;
    }
    float radius = 1.0f;
    if (planet.RADIUS_EARTH != 1.0f) {
        radius = planet.RADIUS_EARTH * kEarthRadiusKm;
    } else if (planet.RADIUS_JUPITER != 1.0f) {
        radius = planet.RADIUS_JUPITER * kJupiterRadiusKm;
    }
    planet.RADIUS_KM = radius;
    return radius;
}

engine::GameObject* CustomMoon(const std::string& name) {
    // The scene is searched just when no instance is registered yet. With neither, the null return
    // keeps Instance() from being called and the caller falls back to the general model.
    if (!HalcyraGlobals::HasInstance() &&
        engine::FindFirstObjectByType<HalcyraGlobals>() == nullptr) {
        return nullptr;
    }
    return HalcyraGlobals::Instance()->GetCustomMoon(name);
}

}  // namespace

void FloatingSpawnerSystem::CreateSatelliteObject(const std::vector<ComponentPtr>& sc,
                                                  space::FloatingObject* parentPoint,
                                                  float parentThickness, float parentRange,
                                                  double parentMultiplier,
                                                  ComponentPtr parentSysComp, bool /*isMain*/) {
    if (parentPoint == nullptr || !parentSysComp) {
        return;
    }
    SystemComponent& planet = *parentSysComp;
    int rank = 1;
    for (const ComponentPtr& moon : sc) {
        // Skipped entries take no rank, so they leave no gap between the drawn orbits.
        if (!moon || !moon->MAIN) {
            continue;
        }
        const std::string name = moon->NAME.value_or("");
        if (!CommonGlobals::CheckObjectTypeList(name)) {
            CommonGlobals::ObjectTypes.TryAdd(name, "moon");
        }
        const float planetRadius = PlanetRadiusKm(planet);
        const engine::Vector3 tilt(moon->INCLINATION_DEG, moon->NODE_DEG, 0.0f);

        space::FloatingPosition position = space::FloatingOrbit::CalculatePosition(
            parentPoint->position, moon->RADIUS_KM * 1.2f / planetRadius,
            engine::Random::Range(360, 720), tilt, engine::Vector3d());
        space::FloatingObject* instance = createInstance(position, name, "Satellite");
        // A failed creation ends the whole loop, not just this moon; moons made earlier stay.
        if (instance == nullptr) {
            return;
        }
        engine::GameObject* object = instance->gameObject();

        const bool sized = moon->RADIUS_KM != 0.0f && moon->RADIUS_KM != 1.0f;
        // A radius of 0 or 1 counts as unknown and gives scale 1. Otherwise the scale grows
        // linearly from an offset, so small moons stay visible: 1315.6 km gives about 0.67 and
        // 2631.2 km gives about 1. The same factor scales both the object and its pin label.
        const float labelScale = sized ? (moon->RADIUS_KM + 1315.6f) / 3946.7998f : 1.0f;
        if (auto* scaler = object->GetComponent<space::FloatingScaler>()) {
            scaler->range = space::FloatingLength(parentRange, space::LengthUnit::AU);
            // Moons of giant planets get a fifth of the parent's multiplier, others half of it.
            scaler->multiplier = planet.PLANETTYPE == "Giant planet" ? parentMultiplier / 5.0
                                                                     : parentMultiplier * 0.5;
            scaler->multiplier *= labelScale;
        }
        const MoonLook* look = FindMoonLook(name);
        if (look != nullptr) {
            AddGlow(object->transform(), Html(look->glow));
        }
        // The default is stored on the moon and is above the 1000 km limit tested below, so a moon
        // without an orbit size is treated as an ordinary wide orbit.
        if (moon->SMAXIS_KM == 0.0f) {
            moon->SMAXIS_KM = 10000.0f;
        }
        ++rank;

        // Moon orbits are drawn far wider than they are, spaced by the moon's rank, so that
        // each one can be seen and picked beside its planet.
        float spacing = name == "Dysnomia" ? 1e9f : 5e9f;
        // The rank was raised just before, so the first moon has rank 2 and no orbit starts at one
        // spacing. For a planet at 1 AU that gives 1e10, then 1.5e10 for the next moon; an orbit
        // size under 1000 km makes it ten times wider, and a parent range under 12 doubles it.
        float radius = planet.SMAXIS_AU * static_cast<float>(rank) * spacing;
        if (moon->SMAXIS_KM < 1000.0f) {
            radius *= 10.0f;
        }
        if (parentRange < 12.0f) {
            radius *= 2.0f;
        }
        space::FloatingOrbit* orbit =
            addFloatingOrbit(instance, parentPoint, moon->SMAXIS_KM * moon->ECCENTRICITY, radius,
                             static_cast<float>(engine::Random::Range(360, 720)), tilt);
        orbit->degreesPerSecond = 0.0;
        addRV(instance, *moon);

        const SystemBodyParts parts = engine::CopyOfParts<SystemBodyParts>(object);
        engine::GameObject* orbitVisual = parts.orbitVisual.get();
        if (auto* visual =
                orbitVisual ? orbitVisual->GetComponent<space::FloatingOrbitVisual>() : nullptr) {
            // Uses the same 1000 km limit as the radius above: a fiftieth of the parent's
            // thickness below it, a third otherwise.
            float thickness =
                moon->SMAXIS_KM < 1000.0f ? parentThickness / 50.0f : parentThickness / 3.0f;
            visual->thickness = space::FloatingLength(thickness, space::LengthUnit::AU);
        }
        SetOrbitColor(orbitVisual, engine::Color::white());

        engine::GameObject* holder = parts.model.get();
        if (holder != nullptr) {
            // A custom model comes with its own look, so it gets no atmosphere, axial tilt or
            // surface texture here; those steps belong to the general prefab. With neither model
            // the holder stays empty, but the moon still gets its orbit and label.
            if (engine::GameObject* custom = CustomMoon(name)) {
                engine::GameObject* model =
                    engine::GameObject::Instantiate(custom, holder->transform());
                model->transform()->localScale = engine::Vector3::one();
            } else if (TerrestrialPrefab) {
                engine::GameObject* model =
                    engine::GameObject::Instantiate(TerrestrialPrefab.get(), holder->transform());
                if (look != nullptr) {
                    SetAtmosphere(model, Html(look->atmosphere), look->height);
                }
                if (moon->AXIALTILT != 0.0f) {
                    if (auto* pitchYaw = model->GetComponent<input::PitchYaw>()) {
                        pitchYaw->pitch = moon->AXIALTILT;
                    }
                }
                SetSurface(model, FindTextureAndSetMaterial(SystemObjectTextures, name));
            }
        }

        moon->TIDALLOCK = true;
        if (auto* target = object->GetComponent<space::FloatingTarget>()) {
            Append(CommonGlobals::FloatingTargets, target);
        }
        Scene3Globals::SubStellarOrbits.emplace_back(orbit);
        if (holder != nullptr) {
            Append(Scene3Globals::Billboards, holder);
        }
        // Hidden last, after its thickness and colour are set, so it is ready whenever it is
        // shown.
        SetShown(orbitVisual, false);
        Scene3Globals::addSystemPinText(name, object->transform(), 16.0f, 0.0f,
                                        ui::TextAlignment::Top, labelScale);
    }
}
