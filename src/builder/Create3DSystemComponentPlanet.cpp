// The visited planet or dwarf planet: its pivot, the body (a gas giant, or a rocky body in its
// orbit and walkable versions), spin and tidal lock, oblateness, rings and moons.
#include <cmath>
#include <string>

#include "builder/BodyKinds.h"
#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using namespace bodykinds;
using engine::GameObject;
using engine::Vector3;

constexpr float kGiantMassFrom = 0.05f;
constexpr float kGiantRadiusFrom = 0.36f;
// A giant measured smaller than this many scene units is drawn ten times larger.
constexpr float kSmallGiant = 10000.0f;
constexpr float kGiantSizeOfScale = 10.0f;
constexpr float kRetrogradeSpin = 5.0f;
// Planets closer to their star than this many AU (or of unknown distance) are tidally locked.
constexpr float kTidalLockWithin = 0.1f;
// "Giant planet", or an "Unknown" one heavier or larger than the giant limits.
bool IsGiant(const SystemComponent& sc) {
    if (Is(sc.PLANETTYPE, "Giant planet")) {
        return true;
    }
    if (!Is(sc.PLANETTYPE, "Unknown")) {
        return false;
    }
    const bool heavy = sc.MASS_JUPITER > kGiantMassFrom && sc.MASS_JUPITER != 1.0f;
    const bool large = sc.RADIUS_JUPITER > kGiantRadiusFrom && sc.RADIUS_JUPITER != 1.0f;
    return heavy || large;
}

// A catalogue size that is there: 1 stands for no value, and a damaged record's 0, negative
// or not-a-number size is none either, so no scale of the body is made from it.
bool Known(float value) {
    return std::isfinite(value) && value > 0.0f && value != 1.0f;
}

void DeriveRadius(SystemComponent& sc) {
    if (Known(sc.RADIUS_KM)) {
        return;
    }
    if (Known(sc.RADIUS_EARTH)) {
        sc.RADIUS_KM = sc.RADIUS_EARTH * kKmPerEarthRadius;
    } else if (Known(sc.RADIUS_JUPITER)) {
        sc.RADIUS_KM = sc.RADIUS_JUPITER * kKmPerJupiterRadius;
    } else {
        sc.RADIUS_KM = 1.0f;
    }
}

// Angles and flattening the record does not give leave the body upright and round.
float Neutral(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

float GiantSize(float parentScale) {
    const float terrestrial = HalcyraGlobals::TerrestrialScale;
    if (IsSolarSystem()) {
        return terrestrial * kGiantSizeOfScale;
    }
    float size = parentScale == 0.0f ? terrestrial * kGiantSizeOfScale : terrestrial * parentScale;
    if (size < kSmallGiant) {
        size *= kGiantSizeOfScale;
    }
    return size;
}

// A lone planet is dressed as one round a dead star.
NullableString HostKind(const NullableString& parentType) {
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    if (system != nullptr && Is(system->SYSTEMTYPE, kSinglePlanet)) {
        return std::string("Rogue pulsar");
    }
    return parentType;
}

// The angle of the planet's orbit in the system view, so the locked face looks at its star.
double TidalLockAngle(const std::string& name) {
    double angle = 0.0;
    for (const engine::Ref<space::FloatingOrbit>& orbit : Scene3Globals::SubStellarOrbits) {
        if (orbit && orbit->gameObject()->name == name) {
            angle = orbit->angle;
        }
    }
    return angle;
}

}  // namespace

GameObject* Create3DSystemComponent::CreatePlanet(SystemComponent& sc, engine::Color color) {
    (void)color;
    const std::string name = sc.NAME.value_or("");
    if (GameObject* previous = PlanetParent.get()) {
        engine::DestroyImmediate(previous);
    }
    PlanetParent = Instantiate(PlanetParentPrefab, ShipRoot());
    GameObject* pivot = PlanetParent.get();
    if (pivot == nullptr) {
        return nullptr;
    }
    DeriveRadius(sc);
    GameObject* walkable = nullptr;
    const bool giant = IsGiant(sc);
    GameObject* shown = giant ? CreateGiantBody(sc, pivot) : CreateRockyBody(sc, pivot, walkable);
    if (shown == nullptr) {
        engine::Log::Line("Create3DSystemComponent: no model to show " + name);
        return pivot;
    }
    // A rocky body is sized before its look, so the shapes of named bodies hold.
    if (giant) {
        shown->transform()->localScale = Vector3::one() * HalcyraGlobals::ParentSize;
    }
    if (sc.MOONCHILDREN && pivot->transform()->childCount() > 0) {
        auto* shadow =
            pivot->transform()->GetChild(0)->gameObject()->AddComponent<space::ShadowSphere>();
        shadow->radiusMax = 1.0f;
        shadow->sharpness = Vector3(2.0f, 2.0f, 2.0f);
    }
    shown->name = name;
    Scene3Globals::RocketVisuals.emplace_back(shown);
    SetPlanetSpin(sc, pivot);
    AddRings(name, shown, walkable, sc.RINGSIZE);
    SetOblateness(sc, shown);
    if (sc.MOONCHILDREN) {
        CreateSatelliteObjects(*sc.MOONCHILDREN, sc, currentSysComp.first,
                               HalcyraGlobals::ParentScale);
    }
    // A gas giant has no walkable version: it stays shown whatever the terrain setting.
    const bool walk = HalcyraGlobals::useTerrainPlanets && walkable != nullptr;
    shown->SetActive(!walk);
    if (walkable != nullptr) {
        walkable->SetActive(walk);
    }
    if (GameObject* moon = SpecificMoon.get()) {
        if (!HalcyraGlobals::useTerrainPlanets) {
            moon->SetActive(true);
        }
        return moon->transform()->parent()->gameObject();
    }
    return pivot;
}

GameObject* Create3DSystemComponent::CreateGiantBody(SystemComponent& sc, GameObject* pivot) {
    HalcyraGlobals::ParentScale = GetRadiusScale(sc);
    GameObject* giant = Instantiate(JovianPrefab, pivot->transform());
    if (giant == nullptr) {
        return nullptr;
    }
    Scene3Globals::JovianParent = giant->transform();
    ConfigureJovian(sc.NAME.value_or(""), sc.PLANETTYPE, sc.PLANETSUBTYPE, sc.COLOR, giant,
                    Neutral(sc.AXIALTILT), sc.TAIL);
    HalcyraGlobals::ParentSize = GiantSize(HalcyraGlobals::ParentScale);
    return giant;
}

GameObject* Create3DSystemComponent::CreateRockyBody(SystemComponent& sc, GameObject* pivot,
                                                     GameObject*& walkable) {
    HalcyraGlobals* edition = Edition();
    if (edition == nullptr) {
        return nullptr;
    }
    const std::string name = sc.NAME.value_or("");
    GameObject* low = Instantiate(edition->VisualPrefab, pivot->transform());
    walkable = Instantiate(edition->LargeTerrestrialPrefab, pivot->transform());
    if (low != nullptr) {
        low->name = name;
    }
    if (walkable != nullptr) {
        walkable->name = name;
        Scene3Globals::RocketVisuals.emplace_back(walkable);
    }
    if (Neutral(sc.AXIALTILT) != 0.0f) {
        if (auto* pitchYaw = pivot->GetComponent<input::PitchYaw>()) {
            pitchYaw->pitch = sc.AXIALTILT;
        }
    }
    HalcyraGlobals::ParentScale = sc.RADIUS_KM / HalcyraGlobals::TerrestrialScale;
    HalcyraGlobals::ParentSize = HalcyraGlobals::TerrestrialScale;
    if (low != nullptr) {
        low->transform()->localScale = Vector3::one() * HalcyraGlobals::ParentSize;
        SetLowResTerrestrial(low, sc, HostKind(currentParent), HalcyraGlobals::TerrestrialScale);
    }
    if (walkable != nullptr) {
        SetHighResTerrestrial(walkable, sc, HostKind(currentParent),
                              HalcyraGlobals::TerrestrialScale);
    }
    return low;
}

void Create3DSystemComponent::SetPlanetSpin(SystemComponent& sc, GameObject* pivot) {
    if (sc.SMAXIS_AU <= kTidalLockWithin) {
        sc.TIDALLOCK = true;
    }
    auto* spin = pivot->GetComponent<input::PitchYawAutoRotate>();
    if (sc.RETROGRADE) {
        if (spin != nullptr) {
            spin->speed = kRetrogradeSpin;
        }
        Scene3Globals::inverseOrbit = -1;
    } else {
        Scene3Globals::inverseOrbit = 1;
    }
    if (!sc.TIDALLOCK) {
        return;
    }
    if (spin != nullptr) {
        spin->speed = 0.0f;
        spin->SetEnabled(false);
    }
    if (auto* pitchYaw = pivot->GetComponent<input::PitchYaw>()) {
        pitchYaw->SetEnabled(false);
    }
    Scene3Globals::tidalLockAngle = TidalLockAngle(sc.NAME.value_or(""));
    pivot->transform()->SetLocalEulerAngles(
        Vector3(0.0f, 90.0f - static_cast<float>(Scene3Globals::tidalLockAngle), 0.0f));
}

void Create3DSystemComponent::SetOblateness(const SystemComponent& sc, GameObject* shown) {
    Vector3& scale = shown->transform()->localScale;
    const float oblateness = Neutral(sc.OBLATENESS);
    if (oblateness == 0.0f) {
        Scene3Globals::oblateMedian = scale.x;
        return;
    }
    const float y = scale.y;
    const float flattened = y - oblateness * y;
    scale = Vector3(y, flattened, flattened);
    Scene3Globals::oblateMedian = (scale.x + scale.y) / 2.0f;
}

}  // namespace Orvenna::SectorScene
