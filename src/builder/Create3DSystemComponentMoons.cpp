// The moons of a visited planet: pivot, body by kind, fixed orbit round the ship, orbit line,
// name label and, for the moon a visit asked for, its walkable version.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/VisitTemplateParts.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Random.h"
#include "platform/space/Collider.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "platform/text/Case.h"
#include "platform/ui/RichText.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kMoonType = "moon";
constexpr const char* kAsteroidMaterial = "AsteroidsMat";
constexpr const char* kColor = "_Color";
constexpr int kMoonLayer = 3;
constexpr float kHandMadeSpin = -5.0f;
// In the body's local units, so the collider grows and shrinks with localScale. It sits just
// outside a sphere of radius 1.
constexpr float kMoonColliderRadius = 1.005f;
// The sandy hue of the rocks, 33 degrees.
constexpr float kRockHue = 0.09166667f;
// Moons farther out than this show their orbit line.
constexpr float kOrbitLineFrom = 50000.0f;
// Every moon outside the Solar System orbits this far out, in metres.
constexpr double kFarOrbit = 2000000.0;
// The line's thickness is the orbit radius divided by this: 2,000,000 gives 80,000.
constexpr float kLineWidthPart = 25.0f;
constexpr float kShadowPart = 500.0f;
// Used both ways in CreateMainMoon: as a divisor of TerrestrialScale, and as a multiplier for
// moons outside the Solar System.
constexpr float kMainMoonSizeOfScale = 10.0f;

bool IsNamed(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* each : names) {
        if (name == each) {
            return true;
        }
    }
    return false;
}

// The moons measured by a scale that cannot divide: they take their own radius.
float SafeScale(float scale) {
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// A random sandy rock colour: saturation, then value.
Color RockColor() {
    // Two statements fix the order of the draws. As arguments of one call they could be evaluated
    // in either order, and the same random sequence could then give different colours.
    const float saturation = engine::Random::Range(0.0f, 0.42f);
    const float value = engine::Random::Range(0.5f, 1.0f);
    return Color::HSVToRGB(kRockHue, saturation, value, true);
}

void SetLayer(GameObject* body) {
    if (body != nullptr) {
        body->layer = kMoonLayer;
    }
}

// A body whose template carries its sphere collider keeps that one, resized, rather than
// two spheres on one body.
void AddCollider(GameObject* body, float radius) {
    auto* collider = body->GetComponent<space::Collider>();
    // GetComponent hands back one collider. If that one is not a sphere, a new sphere is added
    // beside it and the other shape is left untouched.
    if (collider == nullptr || collider->shape != space::ColliderShape::Sphere) {
        collider = body->AddComponent<space::Collider>();
    }
    collider->shape = space::ColliderShape::Sphere;
    collider->radius = radius;
}

// Removes every copy of both components from the pivot, so that nothing turns it and the moon with
// it. Components on the body below are not touched.
void RemoveSpin(GameObject* pivot) {
    for (auto* rotate : pivot->GetComponents<input::PitchYawAutoRotate>()) {
        engine::DestroyImmediate(rotate);
    }
    for (auto* pitchYaw : pivot->GetComponents<input::PitchYaw>()) {
        engine::DestroyImmediate(pitchYaw);
    }
}

// Null for a missing body, a body without a mesh renderer, or a renderer without a material, so
// one test of the result covers all three.
engine::MaterialPtr FirstMaterial(GameObject* body) {
    auto* renderer = body ? body->GetComponent<space::MeshRenderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

// How far out a moon orbits its planet, in metres, from its distance in scale units.
double OrbitRadius(const std::string& planet, float smaxisScaled) {
    const float parentSize = HalcyraGlobals::ParentSize;
    // A distance shorter than the parent's size would put the moon inside the planet, so the size
    // is added: 600 with a ParentSize of 1,000 gives 1,600. A distance equal to the size goes on
    // to the factors below.
    if (smaxisScaled < parentSize) {
        return static_cast<double>(smaxisScaled) + parentSize;
    }
    if (IsNamed(planet, {"Saturn", "Earth", "Pluto"})) {
        return smaxisScaled / 3.0;
    }
    if (planet == "Mars") {
        return smaxisScaled / 1.7;
    }
    if (planet == "Neptune") {
        return smaxisScaled * 0.5;
    }
    return smaxisScaled * 0.25;
}

}  // namespace

// The result can be null, and callers test it before use.
HalcyraGlobals* Create3DSystemComponent::Edition() {
    return HalcyraGlobals::ExistingInstance();
}

// At the Solar System's centre, unless warping after it, every moon is built. Elsewhere a
// requested moon is built alone, even if another has MAIN set; without a request the MAIN moons
// are built.
bool Create3DSystemComponent::IsMoonBuilt(const SystemComponent& moon,
                                          const NullableString& specificMoon) {
    const std::string name = moon.NAME.value_or("");
    if (Scene3Globals::isSolCenter && !Scene3Globals::isWarpingAfterSolCenter) {
        return true;
    }
    return specificMoon ? *specificMoon == name : moon.MAIN;
}

// Walks the moon records, registers their names and hands the chosen ones to CreateMoon. The scale
// is made divisible once here, so the methods below can divide by it freely.
void Create3DSystemComponent::CreateSatelliteObjects(const std::vector<ComponentPtr>& sc,
                                                     SystemComponent& parentSysComp,
                                                     const NullableString& specificMoon,
                                                     float subSystemScale) {
    const float scale = SafeScale(subSystemScale);
    Scene3Globals* globals = Scene3Globals::Instance();
    GameObject* ship = globals ? globals->RocketShip.get() : nullptr;
    // The moons orbit the ship's floating object rather than the planet's. Without a ship this is
    // null and is passed on as such.
    space::FloatingObject* centre = ship ? ship->GetComponent<space::FloatingObject>() : nullptr;
    for (const ComponentPtr& entry : sc) {
        if (!entry) {
            continue;
        }
        SystemComponent& moon = *entry;
        const std::string name = moon.NAME.value_or("");
        // Done before the build test, so moons that are not built still get their type registered,
        // while a name already known keeps its type.
        if (!CommonGlobals::CheckObjectTypeList(name)) {
            CommonGlobals::ObjectTypes.TryAdd(name, kMoonType);
        }
        if (!IsMoonBuilt(moon, specificMoon)) {
            continue;
        }
        CreateMoon(moon, parentSysComp, specificMoon, scale, centre);
    }
}

// Builds one moon under its own pivot: a hand-made model if the edition has one, else the main
// look, else a rock. The pivot carries the name, orbit and warp target; the body carries the
// shape, size and collider.
void Create3DSystemComponent::CreateMoon(SystemComponent& moon, SystemComponent& parentSysComp,
                                         const NullableString& specificMoon, float scale,
                                         space::FloatingObject* centre) {
    const std::string name = moon.NAME.value_or("");
    // Written into the shared record itself, so the change outlasts this call.
    moon.TIDALLOCK = true;
    GameObject* pivot = Instantiate(PlanetParentPrefab, ShipRoot());
    if (pivot == nullptr) {
        return;
    }
    pivot->name = name;
    RemoveSpin(pivot);

    HalcyraGlobals* edition = Edition();
    GameObject* custom = edition ? edition->GetCustomMoon(name) : nullptr;
    // A hand-made model wins over the main look, even for a MAIN moon. Mimas and Miranda get the
    // main look without being MAIN.
    const bool mainLook = !custom && (moon.MAIN || IsNamed(name, {"Mimas", "Miranda"}));
    GameObject* body = custom     ? CreateHandMadeMoon(moon, custom, pivot, scale)
                       : mainLook ? CreateMainMoon(moon, pivot, scale)
                                  : CreateRockMoon(moon, pivot, scale);
    // Without a body the pivot is removed as well, before anything is registered, so no empty moon
    // is left in the lists.
    if (body == nullptr) {
        engine::DestroyImmediate(pivot);
        return;
    }
    body->name = name;
    // Runs after the body is made because AddMoonLabel hangs the label on the pivot's first child.
    AddMoonOrbitalItems(pivot, custom, parentSysComp, moon, centre, specificMoon, scale);
    Scene3Globals::RocketVisuals.emplace_back(pivot);
    // The pivot is built switched off, and RocketVisuals holds the reference through which it can
    // be found again.
    pivot->SetActive(false);

    GameObject* walkable = nullptr;
    if (specificMoon && *specificMoon == name) {
        // The ordinary body serves as the visited moon when terrain planets are off, when the moon
        // is hand-made or when there is no edition. The last branch falls back to it too if the
        // walkable prefab yields nothing.
        if (!HalcyraGlobals::useTerrainPlanets || custom != nullptr || !edition) {
            SpecificMoon = body;
        } else if ((walkable = Instantiate(edition->LargeTerrestrialPrefab, pivot->transform()))) {
            walkable->name = name;
            SpecificMoon = walkable;
            // Body and walkable version share the pivot, so the body is hidden to keep the two
            // from overlapping.
            body->SetActive(false);
        } else {
            SpecificMoon = body;
        }
    }
    // Applies to the body even when the walkable version has just hidden it.
    if (mainLook) {
        SetLowResTerrestrial(body, moon, std::nullopt, HalcyraGlobals::TerrestrialScale);
    }
    // The visited main moon walks on its own terrain, ringed as its orbit view is.
    if (mainLook && walkable != nullptr) {
        SetHighResTerrestrial(walkable, moon, std::nullopt, HalcyraGlobals::TerrestrialScale);
        AddRings(name, body, walkable, moon.RINGSIZE);
    }
}

// Copies the edition's model under the pivot and gives it layer, collider, spin, tilt and size.
// Models with a plain default material also get a rock tint.
GameObject* Create3DSystemComponent::CreateHandMadeMoon(const SystemComponent& moon,
                                                        GameObject* custom, GameObject* pivot,
                                                        float scale) {
    GameObject* body = GameObject::Instantiate(custom, pivot->transform());
    SetLayer(body);
    AddCollider(body, 0.5f);
    // The spin goes on the body, not the pivot, so the moon turns in place while its orbit stays
    // fixed.
    auto* spin = body->AddComponent<input::PitchYawAutoRotate>();
    spin->speed = kHandMadeSpin;
    body->transform()->localPosition = Vector3::zero();
    // A tilt of 0 leaves the pitch the model came with, and a model without a PitchYaw component
    // is not tilted.
    if (moon.AXIALTILT != 0.0f) {
        if (auto* pitchYaw = body->GetComponent<input::PitchYaw>()) {
            pitchYaw->pitch = moon.AXIALTILT;
        }
    }
    const engine::MaterialPtr first = FirstMaterial(body);
    // The search is on the lower-cased name, so "Default-Material" counts as plain too. Models
    // with any other material name keep their own look.
    if (first && text::ToLowerAscii(first->name).find("default") != std::string::npos) {
        // Each plain model gets its own tinted copy, so the next moon's tint stays its own.
        engine::MaterialPtr tinted = engine::CopyMaterial(defaultMoonMaterial);
        tinted->SetColor(kColor, RockColor());
        // The renderer is known to exist here, because FirstMaterial found a material through it.
        body->GetComponent<space::MeshRenderer>()->SetMaterial(tinted);
    }
    // A radius of 1,700 km at a scale of 100 gives a scale factor of 17 on all three axes.
    body->transform()->localScale = Vector3::one() * (moon.RADIUS_KM / scale);
    return body;
}

// Returns null when there is no edition or the visual could not be made, and CreateMoon then drops
// the pivot. The surface is dressed later by SetLowResTerrestrial.
GameObject* Create3DSystemComponent::CreateMainMoon(const SystemComponent& moon, GameObject* pivot,
                                                    float scale) {
    HalcyraGlobals* edition = Edition();
    GameObject* body = edition ? Instantiate(edition->VisualPrefab, pivot->transform()) : nullptr;
    if (body == nullptr) {
        return nullptr;
    }
    SetLayer(body);
    // The planet holds still so its moons keep their places round it.
    if (GameObject* planet = PlanetParent.get()) {
        if (auto* spin = planet->GetComponent<input::PitchYawAutoRotate>()) {
            spin->speed = 0.0f;
        }
    }
    const std::string name = moon.NAME.value_or("");
    // These three keep the atmosphere of the template; on the other moons it is switched off.
    if (!IsNamed(name, {"Titan", "Triton", "Io"})) {
        if (GameObject* air = engine::CopyOfParts<RockyVisualParts>(body).atmosphere.get()) {
            air->SetActive(false);
        }
    }
    float size = moon.RADIUS_KM / scale;
    // A radius of exactly 1 is not divided by the scale: with a TerrestrialScale of 500 the size
    // is 50. Outside the Solar System other radii are enlarged tenfold, so 2,000 km at a scale of
    // 100 gives 200 rather than 20.
    if (moon.RADIUS_KM == 1.0f) {
        size = HalcyraGlobals::TerrestrialScale / kMainMoonSizeOfScale;
    } else if (!IsSolarSystem()) {
        size *= kMainMoonSizeOfScale;
    }
    body->transform()->localScale = Vector3::one() * size;
    AddCollider(body, kMoonColliderRadius);
    GameObject* shadowed = pivot->transform()->childCount() > 0
                               ? pivot->transform()->GetChild(0)->gameObject()
                               : nullptr;
    if (shadowed != nullptr) {
        auto* shadow = shadowed->AddComponent<space::ShadowSphere>();
        shadow->radiusMax = 1.0f;
        shadow->sharpness = Vector3(2.0f, 2.0f, 2.0f);
    }
    return body;
}

// Picks one of the generated rock prefabs at random and turns it at random, so that moons sharing
// a prefab look different. With no prefabs it returns null and CreateMoon drops the moon.
GameObject* Create3DSystemComponent::CreateRockMoon(const SystemComponent& moon, GameObject* pivot,
                                                    float scale) {
    Scene3Globals* globals = Scene3Globals::Instance();
    // Gives the reference below something to bind to when there are no globals. It must stay a
    // named local, since it has to live as long as rocks is used.
    const RefList<GameObject> none;
    const RefList<GameObject>& rocks = globals ? globals->GeneratedMoonPrefabs : none;
    if (rocks.empty()) {
        return nullptr;
    }
    // The upper bound is left out, so four rocks give an index from 0 to 3. The empty list was
    // ruled out above, as it would leave no valid index.
    const int index = engine::Random::Range(0, static_cast<int>(rocks.size()));
    GameObject* body = Instantiate(rocks[static_cast<std::size_t>(index)], pivot->transform());
    if (body == nullptr) {
        return nullptr;
    }
    SetLayer(body);
    // Separate statements keep the draws in the order x, y, z; the order of evaluation inside one
    // call is not fixed.
    const float x = engine::Random::Range(0.0f, 180.0f);
    const float y = engine::Random::Range(0.0f, 180.0f);
    const float z = engine::Random::Range(0.0f, 180.0f);
    body->transform()->localRotation = engine::Quaternion::Euler(x, y, z);
    if (auto* renderer = body->GetComponent<space::MeshRenderer>()) {
        // The rock gets its own material, which the load then dresses.
        renderer->SetMaterial(engine::CopyMaterial(renderer->material()));
        // Reads the material again after the swap, so the load changes this rock's copy and not
        // the one the prefab shares.
        StartCoroutine(LoadAsteroid(renderer->material()));
    }
    body->transform()->localScale = Vector3::one() * (moon.RADIUS_KM / scale);
    AddCollider(body, kMoonColliderRadius);
    return body;
}

// Here moon is the pivot, not the body. It receives the warp target, the orbit and, for distant
// moons, the orbit line; CustomMoon merely helps decide about the label.
void Create3DSystemComponent::AddMoonOrbitalItems(GameObject* moon, GameObject* CustomMoon,
                                                  const SystemComponent& parentSysComp,
                                                  const SystemComponent& syscomp,
                                                  space::FloatingObject* parentFloatingObject,
                                                  const NullableString& specificMoon,
                                                  float subSystemScale) {
    const std::string name = syscomp.NAME.value_or("");
    moon->AddComponent<space::FloatingObject>();
    auto* target = moon->AddComponent<space::FloatingTarget>();
    target->warpName = name;
    target->warpDistance = space::FloatingLength(1.0);
    auto* orbit = moon->AddComponent<space::FloatingOrbit>();
    orbit->parentPoint = parentFloatingObject;
    orbit->tilt = Vector3(syscomp.INCLINATION_DEG, syscomp.NODE_DEG, 0.0f);

    // A record without a distance gets no radius, angle or line, and leaves lastMoonOrbitAngle as
    // it was.
    if (syscomp.SMAXIS_KM != 0.0f) {
        space::FloatingOrbitVisual* line = nullptr;
        // Compared in kilometres before any scaling: a moon at 384,400 km gets a line, one at
        // 9,400 km does not.
        if (syscomp.SMAXIS_KM > kOrbitLineFrom) {
            line = moon->AddComponent<space::FloatingOrbitVisual>();
            line->orbit = orbit;
            line->material = OrbitVisual;
            auto [colors, alphas] = CommonGlobals::CreateGradient(Color::white(), Color::white(), 0,
                                                                  1, 0.3f, 0.3f, 0, 1);
            line->colors.SetKeys(colors, alphas);
        }
        // A new angle is a whole number of degrees from 360 to 719, which covers one full turn.
        // With useSameMoonOrbitAngle set, the last stored angle is used again, so a rebuilt moon
        // returns to its place.
        const double angle = useSameMoonOrbitAngle
                                 ? lastMoonOrbitAngle
                                 : static_cast<double>(engine::Random::Range(360, 720));
        orbit->angle = angle;
        lastMoonOrbitAngle = angle;
        const bool solar = IsSolarSystem();
        // Outside the Solar System the line starts hidden while the refresh button is switched
        // off. Without a button it stays visible.
        if (!solar && line != nullptr && RefreshButton && !RefreshButton->activeSelf()) {
            line->SetEnabled(false);
        }
        // With no speed the moon stays at the angle set above.
        orbit->degreesPerSecond = 0.0;
        const double radius =
            solar ? OrbitRadius(parentSysComp.NAME.value_or(""), syscomp.SMAXIS_KM / subSystemScale)
                  : kFarOrbit;
        orbit->radius = space::FloatingLength(radius);
        if (line != nullptr) {
            line->thickness = space::FloatingLength(radius / kLineWidthPart);
        }
        if (auto* shadow = moon->GetComponent<space::ShadowSphere>()) {
            shadow->radiusMax = static_cast<float>(radius / kShadowPart);
        }
    }
    // When a moon was asked for, only a hand-made one gets a name label. Without a request every
    // moon that reaches this point is labelled.
    if (specificMoon && CustomMoon == nullptr) {
        return;
    }
    AddMoonLabel(moon, name);
}

// Hangs the label under the pivot's first child, or under the pivot itself if it has none. It is
// added to FlightModeTexts only when the prefab carries a ScalableText.
void Create3DSystemComponent::AddMoonLabel(GameObject* moon, const std::string& name) {
    engine::Transform* under =
        moon->transform()->childCount() > 0 ? moon->transform()->GetChild(0) : moon->transform();
    GameObject* label = Instantiate(FlightModeTextBillboardPrefab, under);
    if (label == nullptr) {
        return;
    }
    // Uses the pivot's name, which CreateMoon sets before it gets here.
    label->name = moon->name + " Text";
    auto* text = label->GetComponent<ScalableText>();
    if (text == nullptr) {
        return;
    }
    if (ui::RichText* rich = text->richText.get()) {
        rich->SetText(moon->name);
    }
    text->objectName = name;
    // Points at the pivot, although the label itself may hang one level lower.
    text->parent = moon;
    label->transform()->localScale = Vector3::one();
    text->SetEnabled(false);
    Scene3Globals::FlightModeTexts.emplace_back(text);
}

// Runs as a coroutine and dresses the rock once the shared asteroid material has loaded. The
// pointer is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could outlive what it refers to.
engine::Routine Create3DSystemComponent::LoadAsteroid(engine::MaterialPtr myMat) {
    auto load = assets::Addressables::LoadAssetAsync<engine::Material>(kAsteroidMaterial);
    co_await load;
    // If the load fails, the rock simply keeps the copy of its prefab's material.
    if (load.Status() != assets::AsyncOperationStatus::Succeeded || !load.Result() || !myMat) {
        co_return;
    }
    myMat->CopyPropertiesFrom(*load.Result());
    // The tint comes after the copy, which would otherwise overwrite it with the loaded material's
    // colour.
    myMat->SetColor(kColor, RockColor());
}

}  // namespace Orvenna::SectorScene
