/*
 * Builds the star-like bodies of a system as a tree of spawned objects. CreateStellarObject fills
 * one StellarBody and passes it through fixed steps: classify, spawn, model, look, orbit, motion,
 * children and label, where later steps rely on the fields that earlier ones set.
 * CreateStellarChildren recurses into CreateStellarObject or hands a child to the planet or pair
 * builders. Lights, orbits, scalers and wobble scripts are collected in lists of Scene3Globals and
 * CommonGlobals shared by the whole system. Some component fields are written back during the
 * build, so it is not a read-only pass over the data.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateParts.h"
#include "platform/maths/Random.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SignalListener.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/LookAtCamera.h"
#include "sector/RadialVelocitySine.h"
#include "sector/Scene3Globals.h"
#include "sector/StellarLook.h"

namespace {

constexpr float kAU = Scene3Globals::AU_TO_Meters;
// 30 AU in scene units: the orbit visual of a star gets one AU of thickness per 30 AU of radius.
constexpr float kThicknessPerAU = 4.48794e12f;
constexpr float kMaxOrbitThicknessAU = 1200.0f;
constexpr int kStellarOrbitPoints = 120;
constexpr double kStarScalerMultiplier = 0.3;
constexpr double kNucleusScalerMultiplier = 1.0;
constexpr float kWhiteDwarfModelScale = 0.1f;
constexpr float kTerrestrialPrimaryScale = 0.3f;
constexpr float kCompactHolderScale = 0.5f;
constexpr float kSingleNucleusScale = 0.4f;
constexpr float kSmallNucleusScale = 0.2f;
constexpr float kNucleusLabelScale = 1e12f;
constexpr int kBillboardQueue = 3000;

// The layout a star-like component is spawned with; a compact object keeps its own type.
std::string InstanceType(const SystemComponent& sc, bool compact) {
    // Later tests override earlier ones: a Planet whose PLANETTYPE is Terrestrial is first set to
    // Brown dwarf and ends as Terrestrial. A compact component must have a TYPE, because it is
    // dereferenced below.
    std::string type = "Star";
    if (sc.BASE1 == "T" || sc.BASE1 == "Y" || sc.TYPE == "Planet") {
        type = "Brown dwarf";
    } else if (compact) {
        type = *sc.TYPE;
    }
    if (sc.PLANETTYPE == "Terrestrial") {
        type = "Terrestrial";
    }
    return type;
}

// TryAdd keeps the key a name already has, so the first body of that name decides its icon. Bodies
// without a name share the empty one.
void AddIconKey(const NullableString& name, const char* key) {
    CommonGlobals::ObjectTypes.TryAdd(name.value_or(""), key);
}

// The renderer's own copy of its material, so a change does not reach the template.
engine::MaterialPtr OwnMaterial(space::Renderer* renderer) {
    if (renderer == nullptr) {
        return nullptr;
    }
    engine::MaterialPtr own = engine::CopyMaterial(renderer->material());
    renderer->SetMaterial(own);
    return own;
}

template <class T>
void RemoveComponents(engine::GameObject* object) {
    for (T* component : object->GetComponents<T>()) {
        engine::DestroyImmediate(component);
    }
}

}  // namespace

// A missing template or parent is logged and gives null; what is used only for that message.
// Callers go on without the model, so one absent template does not stop the system.
engine::GameObject* FloatingSpawnerSystem::CopyTemplate(
    const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent, const char* what) {
    if (!prefab || parent == nullptr) {
        engine::Log::Line(std::string("FloatingSpawnerSystem: no ") + what + " template");
        return nullptr;
    }
    return engine::GameObject::Instantiate(prefab.get(), parent);
}

// What one star-like component is, and what has been built for it so far.
struct FloatingSpawnerSystem::StellarBody {
    // From here to parentSum the fields repeat the arguments of CreateStellarObject. The angle is
    // in degrees, radius and ctf are in scene units, and smaxis and parentSum are in AU.
    ComponentPtr sc;
    std::string pairtype;
    float angle = 0.0f;
    float radius = 0.0f;
    bool isSingle = false;
    int inverse = 0;
    float smaxis = 0.0f;
    float period = 0.0f;
    float ecc = 0.0f;
    double ctf = 0.0;
    space::FloatingObject* parent = nullptr;
    float parentSum = 0.0f;

    std::string lowerType;
    std::string instanceType;
    bool galacticNucleus = false;
    bool remnant = false;
    bool xray = false;
    bool massCenter = false;
    bool drawnAsStar = false;
    bool labelAsObject = false;

    space::FloatingObject* instance = nullptr;
    SystemBodyParts parts;
    space::FloatingScaler* scaler = nullptr;
    space::FloatingOrbit* orbit = nullptr;
    // Stays null unless the body is drawn as a star, also for a galactic nucleus. The surface and
    // style steps use this to tell a star model from a planet model.
    engine::GameObject* billboard = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* orbitVisual = nullptr;
    engine::Color color;
    // Axis, period and parent sum that the children are built with.
    float childAxis = 0.0f;
    float childPeriod = 0.0f;
    float sum = 0.0f;
};

// Splits the separation so that the heavier member stays nearer the centre of mass. With smaxis
// 10, masses 3 and 1 and ecc 0.4, share is 7.5: an even index gets 2.5 AU at 90 degrees and an
// offset of -1 AU, an odd one 7.5 AU at -90 degrees and +3 AU, with the lengths multiplied by kAU.
std::tuple<float, float, double> FloatingSpawnerSystem::CalculateOrbit(int i, float smaxis,
                                                                       float ecc, float mass1,
                                                                       float mass2) {
    float total = mass1 + mass2;
    // Without masses the pair is taken as equal: each member half the separation out.
    float share = total == 0.0f ? smaxis * 0.5f : smaxis * mass1 / total;
    if (i % 2 == 0) {
        float distance = smaxis - share;
        return {90.0f, distance * kAU, static_cast<double>(-distance * ecc * kAU)};
    }
    return {-90.0f, share * kAU, static_cast<double>(share * ecc * kAU)};
}

// Axes of exactly 0 or 1 are passed over, so 0, 1 and 4.5 give 4.5. A result of 0 means that no
// axis qualified, and SetStellarMotion then falls back to the sum of axes.
float FloatingSpawnerSystem::furthestCircumbinary(const std::vector<ComponentPtr>& components) {
    float furthest = 0.0f;
    for (const ComponentPtr& sc : components) {
        if (sc && sc->SMAXIS_AU != 0.0f && sc->SMAXIS_AU != 1.0f) {
            furthest = std::max(furthest, sc->SMAXIS_AU);
        }
    }
    return furthest;
}

void FloatingSpawnerSystem::CreateStellarObject(ComponentPtr sc, const std::string& pairtype,
                                                float angle, float radius, bool isSingle,
                                                int inverse, float smaxis, float period, float ecc,
                                                double ctf, space::FloatingObject* parent,
                                                float parentSum) {
    if (!sc) {
        return;
    }
    StellarBody body;
    body.sc = sc;
    body.pairtype = pairtype;
    body.angle = angle;
    body.radius = radius;
    body.isSingle = isSingle;
    body.inverse = inverse;
    body.smaxis = smaxis;
    body.period = period;
    body.ecc = ecc;
    body.ctf = ctf;
    body.parent = parent;
    body.parentSum = parentSum;
    ClassifyStellarBody(body);

    if (!SpawnStellarInstance(body)) {
        return;
    }
    BuildStellarModel(body);
    ApplyStellarLook(body);
    PlaceStellarOrbit(body);
    if (isSingle) {
        // PlaceStellarOrbit guarantees an orbit, hence no null check. A single body stands still,
        // so its orbit line is hidden and its axis, period and parent sum go to the children
        // unchanged.
        body.orbit->oblateness = 1.0;
        body.orbit->degreesPerSecond = 0.0;
        if (body.orbitVisual != nullptr) {
            body.orbitVisual->SetActive(false);
            if (auto* visual = body.orbitVisual->GetComponent<space::FloatingOrbitVisual>()) {
                visual->thickness = space::FloatingLength(0.0, space::LengthUnit::AU);
            }
        }
        body.childAxis = smaxis;
        body.childPeriod = period;
        body.sum = parentSum;
    } else {
        SetStellarMotion(body);
    }
    // Children come before the mass centre is hidden: they are placed relative to this instance
    // and may still set the range of its scaler, which HideMassCenter destroys.
    CreateStellarChildren(body);
    if (body.massCenter) {
        HideMassCenter(body);
        return;
    }
    AddStellarLabel(body);
}

void FloatingSpawnerSystem::ClassifyStellarBody(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    body.lowerType = Lower(sc.TYPE);
    body.galacticNucleus = IsGalacticNucleus(sc);
    body.remnant = sc.TYPE == "Stellar black hole" || sc.TYPE == "Magnetar" ||
                   sc.TYPE == "Soft Gamma Repeater" || IsPulsarLike(body.lowerType);
    body.xray = sc.TYPE == "Xray";
    body.massCenter = sc.TYPE == "Mass Center";
    // The substring test is wider than the exact xray flag: a longer type that contains the word
    // also keeps its own layout, though it is not flagged as xray.
    body.instanceType = InstanceType(sc, body.remnant || Contains(body.lowerType, "xray"));
    // Only the star layout has a billboard to draw on; a terrestrial primary gets a holder.
    body.drawnAsStar = sc.BASE1 != "T" && sc.BASE1 != "Y" && sc.TYPE != "Planet" && !body.remnant &&
                       !body.xray && body.instanceType == "Star";
    body.labelAsObject = body.instanceType == "Brown dwarf" || body.remnant || body.galacticNucleus;
}

bool FloatingSpawnerSystem::SpawnStellarInstance(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    BuildPrefabs();
    space::FloatingPosition centre =
        body.parent ? body.parent->position : space::FloatingPosition();
    space::FloatingPosition position = space::FloatingOrbit::CalculatePosition(
        centre, body.radius, body.angle, engine::Vector3::zero(), engine::Vector3d());
    body.instance = createInstance(position, sc.NAME.value_or(""), body.instanceType);
    if (body.instance == nullptr) {
        engine::Log::Line("FloatingSpawnerSystem: could not spawn " + sc.NAME.value_or(""));
        return false;
    }
    engine::GameObject* object = body.instance->gameObject();
    Append(CommonGlobals::FloatingTargets, object->GetComponent<space::FloatingTarget>());

    body.scaler = object->GetComponent<space::FloatingScaler>();
    if (body.scaler != nullptr) {
        // A radius of 1 gives 200 AU and a radius of 0 still gives 100 AU, so a body without a
        // size keeps a usable range. SetStellarMotion replaces it for bodies that move.
        body.scaler->range =
            space::FloatingLength((sc.RADIUS_SOL + 1.0f) * 100.0f, space::LengthUnit::AU);
        body.scaler->multiplier = kStarScalerMultiplier;
        Scene3Globals::StellarObjectFloatingScalers.push_back(body.scaler);
    }

    body.color = CommonGlobals::GetColor(sc.BASE1);
    body.parts = engine::CopyOfParts<SystemBodyParts>(object);
    if (body.instanceType == "Star") {
        if (engine::GameObject* lightObject = body.parts.light.get()) {
            if (auto* light = lightObject->GetComponent<space::Light>()) {
                Append(Scene3Globals::Lights, light);
                light->color = CommonGlobals::GetLightColor(sc.BASE1);
            }
        }
    }
    return true;
}

// Takes one of three ways: a nucleus has its own builder, a star gets its model on the billboard,
// and other bodies get the terrestrial template on their holder. Remnants receive their model
// later, in BuildRemnant.
void FloatingSpawnerSystem::BuildStellarModel(StellarBody& body) {
    if (body.galacticNucleus) {
        BuildGalacticNucleus(body);
        return;
    }
    if (body.drawnAsStar) {
        body.billboard = body.parts.billboard.get();
        if (body.billboard == nullptr) {
            return;
        }
        Append(Scene3Globals::Billboards, body.billboard);
        body.model = CopyTemplate(StarPrefab, body.billboard->transform(), "star");
        auto* sprite = body.billboard->GetComponent<space::SpriteRenderer>();
        if (sprite != nullptr) {
            sprite->sprite = Scene3Globals::DefaultStarSprite;
        }
        // This white reaches only the flare, because ApplyStellarLook sets the colour of a white
        // dwarf again before the sprite is tinted.
        if (body.sc->TYPE == "White Dwarf") {
            body.color = engine::Color::white();
        }
        TintFlare(body.parts.flare.get(), body.color);
        // The queue is changed on a private copy of the material; on the shared one it would
        // affect other users of the template.
        if (engine::MaterialPtr material = OwnMaterial(sprite)) {
            material->renderQueue = kBillboardQueue;
        }
        return;
    }
    if (!body.remnant && !body.xray) {
        if (engine::GameObject* holder = body.parts.model.get()) {
            body.model = CopyTemplate(TerrestrialPrefab, holder->transform(), "terrestrial");
        }
    }
}

void FloatingSpawnerSystem::BuildGalacticNucleus(StellarBody& body) {
    if (body.scaler != nullptr) {
        body.scaler->multiplier = kNucleusScalerMultiplier;
    }
    // The star light goes; the billboard carries the hole.
    if (engine::GameObject* light = body.parts.light.get()) {
        engine::DestroyImmediate(light);
    }
    engine::GameObject* billboard = body.parts.billboard.get();
    if (billboard != nullptr) {
        RemoveComponents<space::SpriteRenderer>(billboard);
        if (engine::GameObject* marker = body.parts.marker.get()) {
            engine::DestroyImmediate(marker);
        }
        engine::GameObject* hole =
            CopyTemplate(Scene3Globals::BlackHolePrefab, billboard->transform(), "black hole");
        // The hole must not turn with the camera as a flat sprite does, so the rotation is reset
        // and LookAtCamera is switched off.
        billboard->transform()->localRotation = engine::Quaternion::identity();
        if (auto* facing = billboard->GetComponent<LookAtCamera>()) {
            facing->SetEnabled(false);
        }
        // A lone nucleus is shrunk as a whole to 0.4. With company only the core goes to 0.2, and
        // the remaining parts of the template keep their size.
        if (hole != nullptr && body.isSingle) {
            hole->transform()->localScale = engine::Vector3::one() * kSingleNucleusScale;
        } else if (hole != nullptr) {
            if (engine::GameObject* core = engine::CopyOfParts<BlackHoleParts>(hole).hole.get()) {
                core->transform()->localScale = engine::Vector3::one() * kSmallNucleusScale;
                if (auto* blackHole = core->GetComponent<space::BlackHole>()) {
                    blackHole->sourceMaterial = FakeBH;
                }
            }
        }
    }
    AddIconKey(body.sc->NAME, "blackhole");
    // Starts a fresh list, which also drops the light destroyed above. Lights gathered from bodies
    // built earlier leave the list as well.
    Scene3Globals::Lights.emplace();
}

void FloatingSpawnerSystem::ApplyStellarLook(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    if (body.galacticNucleus || body.massCenter || body.xray) {
        return;
    }
    if (body.remnant) {
        BuildRemnant(body);
        return;
    }
    if (body.scaler != nullptr) {
        body.scaler->multiplier = kStarScalerMultiplier;
    }
    auto* sprite = body.billboard ? body.billboard->GetComponent<space::SpriteRenderer>() : nullptr;
    if (sc.TYPE == "White Dwarf" || StartsWith(sc.BASE1, "D")) {
        if (sprite != nullptr) {
            sprite->sprite = WhiteDwarfSprite;
        }
        if (body.model != nullptr) {
            body.model->transform()->localScale = engine::Vector3::one() * kWhiteDwarfModelScale;
        }
        // Set before PlaceStellarOrbit, which passes body.color on to the sprite, the star model
        // and the spectrum table.
        body.color = Html("#cfefff");
    } else if (Contains(sc.TYPE.value_or(""), "T Tau") ||
               Contains(sc.TYPE.value_or(""), "Pre-main") ||
               Contains(sc.TYPE.value_or(""), "Young") ||
               Contains(sc.TYPE.value_or(""), "Herbig") ||
               Contains(sc.TYPE.value_or(""), "Post-AGB")) {
        if (sprite != nullptr) {
            sprite->sprite = EnvelopedStarSprite;
        }
    } else if (sc.BASE1 == "UKN" && body.billboard != nullptr && body.model != nullptr) {
        AddGlow(body.model->transform(), engine::Color(1.0f, 1.0f, 1.0f, 0.7f), UnknownPlanet,
                BillboardOverlay);
    }
    ApplyHolderSurface(body);
    AddIconKey(sc.NAME, "singleStar");
}

void FloatingSpawnerSystem::ApplyHolderSurface(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    // Only bodies without a billboard carry their model on the holder.
    if (body.model == nullptr || body.billboard != nullptr) {
        return;
    }
    if (sc.BASE1 == "T") {
        // BASE1 is tested before PLANETTYPE, so a T or Y body gets its own texture even when it is
        // marked Terrestrial, and it then keeps the template's scale and atmosphere.
        SetSurface(body.model,
                   FindTextureAndSetMaterial(DefaultSystemObjectTextures, "Brown Dwarf 1"));
    } else if (sc.BASE1 == "Y" || (sc.TYPE == "Planet" && sc.PLANETTYPE != "Terrestrial")) {
        SetSurface(body.model,
                   FindTextureAndSetMaterial(DefaultSystemObjectTextures, "Cold Jovian 7"));
    } else if (sc.PLANETTYPE == "Terrestrial") {
        body.model->transform()->localScale = engine::Vector3::one() * kTerrestrialPrimaryScale;
        SetSurface(body.model,
                   FindTextureAndSetMaterial(DefaultSystemObjectTextures, "pulsarplanet"));
        body.model->name = sc.NAME.value_or("");
        SetAtmosphere(body.model, Html("#6666FF"), 0.02f);
    }
}

// Puts a black hole, magnetar or pulsar model on the holder, with pulsar as the choice for the
// remaining types. The copies are not stored in body.model, so the star styling passes them by.
// Without a holder there is neither model nor icon key, and the light list stays as it is.
void FloatingSpawnerSystem::BuildRemnant(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    engine::GameObject* holder = body.parts.model.get();
    if (holder == nullptr) {
        return;
    }
    engine::Transform* holderTransform = holder->transform();
    holderTransform->localRotation = engine::Quaternion::identity();
    if (sc.TYPE == "Stellar black hole") {
        CopyTemplate(Scene3Globals::BlackHolePrefab, holderTransform, "black hole");
        AddIconKey(sc.NAME, "blackhole");
    } else if (sc.TYPE == "Magnetar" || sc.TYPE == "Soft Gamma Repeater") {
        CopyTemplate(Scene3Globals::MagnetarPrefab, holderTransform, "magnetar");
        holderTransform->localScale = engine::Vector3::one() * kCompactHolderScale;
        AddIconKey(sc.NAME, "magnetar");
    } else {
        if (engine::GameObject* pulsar =
                CopyTemplate(Scene3Globals::PulsarPrefab, holderTransform, "pulsar")) {
            const PulsarParts parts = engine::CopyOfParts<PulsarParts>(pulsar);
            SetShown(parts.light.get(), false);
            SetShown(parts.wind.get(), false);
            CopyTemplate(Scene3Globals::PulsarJetPrefab, pulsar->transform(), "pulsar jet");
        }
        holderTransform->localScale = engine::Vector3::one() * kCompactHolderScale;
        AddIconKey(sc.NAME, "PSR");
    }
    Scene3Globals::Lights.emplace();
}

void FloatingSpawnerSystem::PlaceStellarOrbit(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    engine::GameObject* object = body.instance->gameObject();
    // addFloatingOrbit may return null. An orbit component already on the object is then reused,
    // or a new one added, because the later steps use body.orbit unchecked.
    body.orbit = addFloatingOrbit(body.instance, body.parent, body.ctf, body.radius, body.angle,
                                  engine::Vector3::zero());
    if (body.orbit == nullptr) {
        body.orbit = object->GetComponent<space::FloatingOrbit>();
        if (body.orbit == nullptr) {
            body.orbit = object->AddComponent<space::FloatingOrbit>();
        }
    }
    Append(Scene3Globals::FloatingOrbits, body.orbit);

    if (body.drawnAsStar && !body.galacticNucleus) {
        if (body.billboard != nullptr) {
            if (auto* sprite = body.billboard->GetComponent<space::SpriteRenderer>()) {
                sprite->color = body.color;
            }
        }
        body.orbitVisual = body.parts.orbitVisual.get();
        Append(Scene3Globals::SystemLights, body.parts.systemLight.get());
        if (body.parent != nullptr && body.parent->gameObject()->name == "Sagittarius A*") {
            SetOrbitColor(body.orbitVisual, engine::Color::yellow());
        }
    } else {
        // Only the layouts that keep a system light add one: a remnant's or a planet's halo
        // is no light.
        body.orbitVisual = body.parts.orbitVisual.get();
        Append(Scene3Globals::SystemLights, body.parts.systemLight.get());
    }

    StyleStarModel(body);
    if (IsSet(sc.BASE1) && sc.TYPE != "Stellar black hole" && sc.TYPE != "Magnetar" &&
        sc.TYPE != "Soft Gamma Repeater" && !body.xray) {
        Scene3Globals::SystemSpectrum.TryAdd(*sc.BASE1, body.color);
    }

    if (auto* visual = body.orbitVisual
                           ? body.orbitVisual->GetComponent<space::FloatingOrbitVisual>()
                           : nullptr) {
        // A radius of 3000 AU gives 100. Above that the factor 0.66 applies: 6000 AU gives 200 and
        // then 132, and 90000 AU gives 3000, then 1980, which is capped at 1200. A single body has
        // this set back to zero afterwards.
        float thickness = body.radius / kThicknessPerAU;
        if (thickness > 100.0f) {
            thickness *= 0.66f;
        }
        thickness = std::min(thickness, kMaxOrbitThicknessAU);
        visual->thickness = space::FloatingLength(thickness, space::LengthUnit::AU);
        visual->points = kStellarOrbitPoints;
    }
}

void FloatingSpawnerSystem::StyleStarModel(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    if (body.model == nullptr) {
        return;
    }
    // Only a star drawn on its billboard has a star model; a holder's model is a planet.
    if (body.billboard == nullptr) {
        return;
    }
    const StarBodyParts parts = engine::CopyOfParts<StarBodyParts>(body.model);
    engine::GameObject* surface = parts.surface.get();
    if (surface == nullptr) {
        return;
    }
    std::string style = "Other";
    if (sc.NAME == "Sun") {
        style = "SunSys";
    } else if (sc.PULSE == "Spots" || sc.PULSE == "Rotate") {
        style = "Variable";
    }
    NullableString pairtype;
    if (!body.pairtype.empty()) {
        pairtype = body.pairtype;
    }
    if (auto* look = surface->GetComponent<StellarLook>()) {
        look->StellarObject(body.color, style, pairtype);
    }
    if (body.pairtype.empty() && sc.BASE1 != "UKN") {
        SetShown(parts.prominence2.get(), false);
    }
}

void FloatingSpawnerSystem::SetStellarMotion(StellarBody& body) {
    SystemComponent& sc = *body.sc;
    engine::GameObject* object = body.instance->gameObject();
    Append(Scene3Globals::OrbitTrails, body.orbitVisual);
    // For ecc 0.6 the root is 0.8 and the oblateness 0.2; a circular orbit gives 0. The value of
    // ecc must stay between 0 and 1, or the root is not defined.
    body.orbit->oblateness = 1.0 - std::sqrt(1.0 - static_cast<double>(body.ecc * body.ecc));

    // The sum adds up the axes from the top of the tree: an axis of 4 under a parent sum of 6
    // gives 10. It is also stored in the component.
    body.sum = body.smaxis + body.parentSum;
    sc.PARENT_SMAXIS_AU = body.sum;
    if (body.scaler != nullptr) {
        float furthest = 0.0f;
        const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
        if (foundCircumbinary && system && system->COMPONENT) {
            furthest = furthestCircumbinary(*system->COMPONENT);
        }
        // With foundCircumbinary set and a furthest axis of 5 the range is 15 AU; otherwise it is
        // the sum of axes. A pair member with an eccentric orbit, where ctf is not zero, gets ten
        // times that.
        float rangeAU = furthest > 0.0f && foundCircumbinary ? 3.0f * furthest : body.sum;
        if (!body.pairtype.empty() && body.ctf != 0.0) {
            rangeAU *= 10.0f;
        }
        body.scaler->range = space::FloatingLength(rangeAU, space::LengthUnit::AU);
        if (body.pairtype == "PCEB") {
            body.scaler->multiplier = 1.0;
        }
    }

    auto* wobble = object->AddComponent<RadialVelocitySine>();
    Append(Scene3Globals::RVScripts, wobble);
    // The index 1 marks the second member, whose wobble runs against that of the first.
    if (body.inverse == 1) {
        wobble->inverse = -1.0f;
    }
    wobble->smaxis = body.smaxis;
    if (body.pairtype == "PCEB") {
        if (body.model != nullptr) {
            wobble->Sphere = body.model->transform();
        }
        std::string name = sc.NAME.value_or("");
        // The length test comes first, because size() - 2 would wrap around for a shorter name.
        // The second member of a PCEB pair, named with a closing B, gives no light.
        if (name.size() >= 2 && name.compare(name.size() - 2, 2, " B") == 0) {
            HideStarLight(body.parts.light.get());
        }
    }
    // A longer period means a slower wobble: 50 gives -2 and 200 gives -0.5. A zero period would
    // divide by zero, so the component's default velocity stays.
    if (body.period != 0.0f) {
        wobble->defaultVelocity = -100.0f / body.period;
    }

    // A period of exactly 100 and an axis of exactly 0 count as not given; the children then use
    // this body's own value divided by defaultDisplacement.
    body.childPeriod = sc.PERIOD_DAYS == 100.0f
                           ? body.period / static_cast<float>(defaultDisplacement)
                           : sc.PERIOD_DAYS;
    body.childAxis =
        sc.SMAXIS_AU == 0.0f ? body.smaxis / static_cast<float>(defaultDisplacement) : sc.SMAXIS_AU;
    sc.CALC_SMAXIS_AU = body.childAxis;
}

void FloatingSpawnerSystem::HideStarLight(engine::GameObject* lightObject) {
    if (lightObject == nullptr) {
        return;
    }
    lightObject->SetActive(false);
    if (auto* light = lightObject->GetComponent<space::Light>()) {
        light->SetEnabled(false);
    }
}

namespace {

// An axis for a planet that the catalogue gives none, just outside the star's own orbit.
float RandomPlanetAxis(float a) {
    // For a of 1 the range is 1.25 to 3, for 25 it is 2.5 to 6.25, and for 50 it is 10 to 12.5.
    // From 2 upwards the result is therefore smaller than a.
    if (a < 2.0f) {
        return engine::Random::Range(1.25f * a, 3.0f * a);
    }
    if (a == 25.0f) {
        return engine::Random::Range(2.5f, 6.25f);
    }
    return engine::Random::Range(a / 5.0f, a / 4.0f);
}

// The widest average (else minimum) axis among the children from the third on; 0 when none.
float WidestOuterAxis(const std::vector<ComponentPtr>& children) {
    float widest = 0.0f;
    // The first two children are left out here; the caller uses the result only when there are
    // more than two.
    for (std::size_t k = 2; k < children.size(); ++k) {
        const ComponentPtr& child = children[k];
        if (!child) {
            continue;
        }
        float axis = child->SMAXISAVG_AU != 0.0f ? child->SMAXISAVG_AU : child->SMAXISMIN_AU;
        if (axis != 0.0f && (widest == 0.0f || axis > widest)) {
            widest = axis;
        }
    }
    return widest;
}

NullableString SystemType() {
    if (Scene3Globals::objInfo) {
        return Scene3Globals::objInfo->SYSTEMTYPE;
    }
    if (CommonGlobals::currentObjectInfo) {
        return CommonGlobals::currentObjectInfo->SYSTEMTYPE;
    }
    return std::nullopt;
}

}  // namespace

// Sends each child to one of three builders: planets and the like to CreateSubStellarObject, the
// two members of a typed pair together to CreateStellarPair, and other stars back to
// CreateStellarObject one generation down. The axis a and period p start from this body's child
// values and may be changed on the way.
void FloatingSpawnerSystem::CreateStellarChildren(StellarBody& body) {
    SystemComponent& sc = *body.sc;
    if (!sc.CHILDREN || sc.CHILDREN->empty()) {
        return;
    }
    // The loop below may build further bodies; keep the list it walks.
    const std::vector<ComponentPtr> children = *sc.CHILDREN;
    float a = body.childAxis;
    float p = body.childPeriod;
    // When the third child is not a star, the separation is drawn from 10 to 90 percent of the
    // widest outer axis. For 5 AU that is between 0.5 and 4.5, which keeps it below that axis.
    if (children.size() > 2 && children[2] && !Contains(Lower(children[2]->TYPE), "star")) {
        float widest = WidestOuterAxis(children);
        if (widest != 0.0f) {
            a = engine::Random::Range(0.1f * widest, 0.9f * widest);
        }
    }
    bool singleSystem = StartsWith(SystemType(), "Single");
    // The masses walk the children's own trees: once for the whole list.
    const auto [m1, m2] = CommonGlobals::GetMasses(children);
    for (std::size_t k = 0; k < children.size(); ++k) {
        const ComponentPtr& child = children[k];
        if (!child) {
            continue;
        }
        std::string childType = Lower(child->TYPE);
        // In a system of type Single with more than two children, a child without a pair type is
        // built as a planet whatever its own type says.
        bool subStellar = IsSubStellarType(childType) ||
                          (singleSystem && children.size() > 2 && !IsSet(child->PAIRTYPE));
        if (subStellar) {
            if (HasNoAxis(*child)) {
                float axis = RandomPlanetAxis(a);
                child->SMAXIS_AU = axis;
                child->SMAXISAVG_AU = axis;
            }
            CreateSubStellarObject(child, body.instance, sc.TYPE.value_or(""));
            continue;
        }
        // Stars around Sagittarius A* have separate orbits, so a is replaced by the axis of the
        // child at hand, and the scaler and the newest wobble script follow it.
        if (sc.NAME == "Sagittarius A*") {
            if (body.scaler != nullptr) {
                body.scaler->range = space::FloatingLength(child->SMAXIS_AU, space::LengthUnit::AU);
            }
            if (Scene3Globals::RVScripts && !Scene3Globals::RVScripts->empty()) {
                if (RadialVelocitySine* last = Scene3Globals::RVScripts->back().get()) {
                    last->smaxis = child->SMAXIS_AU;
                }
            }
            a = child->SMAXIS_AU;
        }
        // a and p are declared outside the loop, so these fixed values carry over to the children
        // that follow.
        if (child->TYPE == AlgolType) {
            a = 5.0f;
            p = 50.0f;
        }
        auto [angle, radius, ctf] = CalculateOrbit(static_cast<int>(k), a, sc.ECCENTRICITY, m1, m2);
        // One call takes both members, so the loop ends here instead of building the pair again
        // for the next child.
        if (IsSet(sc.PAIRTYPE) && sc.PAIRTYPE != "PCEB") {
            if (children.size() < 2) {
                engine::Log::Line("FloatingSpawnerSystem: the pair of " + sc.NAME.value_or("") +
                                  " needs two members");
                return;
            }
            CreateStellarPair(sc.NAME.value_or(""), *sc.PAIRTYPE, "Binary system", children[0],
                              children[1], body.instance);
            return;
        }
        CreateStellarObject(child, "", angle, radius, false, static_cast<int>(k), a, p,
                            sc.ECCENTRICITY, ctf, body.instance, body.sum);
    }
}

// The object itself must stay, because the children orbit it; only what makes it visible is taken
// away. The light's components are destroyed rather than disabled, and the scaler pointer is
// cleared so that nothing uses it after its destruction.
void FloatingSpawnerSystem::HideMassCenter(StellarBody& body) {
    engine::GameObject* object = body.instance->gameObject();
    object->name = body.sc->NAME.value_or("") + " MC";
    if (engine::GameObject* light = body.parts.light.get()) {
        light->SetActive(false);
        RemoveComponents<space::LightIntensity>(light);
        RemoveComponents<ui::SignalListener>(light);
        RemoveComponents<space::SpaceLight>(light);
        RemoveComponents<space::LightPointer>(light);
        RemoveComponents<space::Light>(light);
    }
    SetShown(body.parts.billboard.get(), false);
    if (body.scaler != nullptr) {
        engine::DestroyImmediate(body.scaler);
        body.scaler = nullptr;
    }
}

// Ties the label to the instance for compact bodies and brown dwarfs, and to the billboard for
// stars. A body with neither gets none.
void FloatingSpawnerSystem::AddStellarLabel(StellarBody& body) {
    const SystemComponent& sc = *body.sc;
    const std::string name = sc.NAME.value_or("");
    engine::Transform* own = body.instance->transform();
    engine::Transform* board = body.billboard ? body.billboard->transform() : nullptr;
    NullableString systemType = SystemType();

    if (!StartsWith(systemType, "Single")) {
        if (body.labelAsObject) {
            Scene3Globals::addSystemPinText(name, own, 14.0f, 0.0f, ui::TextAlignment::Top, 1.0f);
            if (body.galacticNucleus) {
                if (engine::GameObject* element = body.parts.halo.get()) {
                    element->transform()->localScale = engine::Vector3::one() * kNucleusLabelScale;
                }
            }
        } else if (board != nullptr) {
            float size = body.pairtype.empty() ? 10.0f : 3.0f;
            Scene3Globals::addSystemPinText(name, board, size, 1.0f, ui::TextAlignment::Middle,
                                            1.0f);
        }
        return;
    }

    const std::shared_ptr<ObjectInfo>& system =
        Scene3Globals::objInfo ? Scene3Globals::objInfo : CommonGlobals::currentObjectInfo;
    // A missing system counts as not close. For a labelled object, 1.5 AU leads to the arguments 2
    // and 0.4, and 5 AU to 4 and -0.6.
    bool closeSystem = system && system->SMAXIS_AU < 2.0f;
    if (!closeSystem && sc.PLANETTYPE == "Terrestrial") {
        return;
    }
    if (body.labelAsObject) {
        Scene3Globals::addSystemPinText(name, own, closeSystem ? 2.0f : 4.0f,
                                        closeSystem ? 0.4f : -0.6f, ui::TextAlignment::Middle,
                                        1.0f);
    } else if (board != nullptr) {
        Scene3Globals::addSystemPinText(name, board, closeSystem ? 2.0f : 3.0f,
                                        closeSystem ? 0.5f : 0.7f, ui::TextAlignment::Middle, 1.0f);
    }
}
