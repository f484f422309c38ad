/*
 * Builds the scene object of a binary pair from two system components. CreateStellarPair makes the
 * root, gathers the working state in a PairBodies and hands it to the builder for the pair type,
 * which copies templates under the root, places the members on either side of it along x, colours
 * them and adds lights, disks and funnels where the type has them. For the semi-detached disk the
 * state passes through steps whose order matters: choosing the bodies, colouring them, which may
 * swap one, adding the disk, and a last colouring. Roots and pair rotations are listed in
 * Scene3Globals.
 */
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateParts.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Random.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/RichText.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/PairFunnel.h"
#include "sector/RotateAxisTilt.h"
#include "sector/ScaleShift.h"
#include "sector/Scene3Globals.h"
#include "sector/StellarLook.h"

namespace {

using engine::Vector3;

// The divisor that turns the parent orbit's length back into AU for the pair's scaler.
constexpr double kPairRangeMetersPerAU = 149597870691.0;
constexpr float kPairWarpDistanceKm = 100000.0f;
constexpr float kPairScalerRangeAU = 50.0f;
constexpr double kPairScalerMultiplier = 0.15;
constexpr float kPointLightRange = 1e14f;
constexpr float kPulsarScale = 0.3f;
// The black hole of an X-ray pair and the accretion disk use this x too, so that they share the
// first member's place.
constexpr float kAccretorX = -2.7f;
constexpr float kCompanionX = 2.7f;
constexpr const char* kHorizontalBrightness = space::StarfieldNebula::kHorizontalBrightness;
constexpr const char* kHorizontalPower = space::StarfieldNebula::kHorizontalPower;
// Looks a planet companion of a pair is drawn with, one picked at random.
constexpr const char* kCompanionPlanetLooks[] = {"Hot Jupiter 2", "Hot Jupiter 4", "Hot Jupiter 5"};

// This and the two helpers below accept null, so a builder can pass on a template copy that was
// not made without testing it.
void Place(engine::GameObject* object, Vector3 position) {
    if (object != nullptr) {
        object->transform()->localPosition = position;
    }
}

void Rotate(engine::GameObject* object, Vector3 euler) {
    if (object != nullptr) {
        object->transform()->SetLocalEulerAngles(euler);
    }
}

void Scale(engine::GameObject* object, Vector3 scale) {
    if (object != nullptr) {
        object->transform()->localScale = scale;
    }
}

// A light of the pair named "Light", at the centre of the object it lights from.
engine::GameObject* AddLight(engine::GameObject* under, engine::Color color,
                             space::LightType type) {
    if (under == nullptr) {
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("Light", under->transform());
    object->transform()->localPosition = Vector3::zero();
    object->AddComponent<space::SpaceLight>();
    object->AddComponent<space::LightPointer>();
    auto* light = object->AddComponent<space::Light>();
    light->type = type;
    light->color = color;
    // A directional light reaches everything whatever its distance, so the range is set for a
    // point light alone.
    if (type == space::LightType::Point) {
        light->range = kPointLightRange;
    }
    return object;
}

input::PitchYawAutoRotate* AutoRotationOf(engine::GameObject* object) {
    return object ? object->GetComponent<input::PitchYawAutoRotate>() : nullptr;
}

void ListPairRotation(input::PitchYawAutoRotate* rotate) {
    if (rotate != nullptr) {
        Scene3Globals::PairAutoRotateScripts.push_back(rotate);
    }
}

// A new auto-rotation on object; it turns the object's pitch-yaw, which is added with it.
input::PitchYawAutoRotate* AddAutoRotation(engine::GameObject* object, float speed,
                                           float acceleration) {
    if (object == nullptr) {
        return nullptr;
    }
    if (object->GetComponent<input::PitchYaw>() == nullptr) {
        object->AddComponent<input::PitchYaw>();
    }
    auto* rotate = object->AddComponent<input::PitchYawAutoRotate>();
    rotate->delay = 0.0f;
    rotate->speed = speed;
    rotate->acceleration = acceleration;
    return rotate;
}

space::StarfieldNebula* NebulaOf(engine::GameObject* object) {
    return object ? object->GetComponent<space::StarfieldNebula>() : nullptr;
}

engine::Color Grey(float value) {
    return engine::Color(value, value, value, 1.0f);
}

}  // namespace

// The members of a pair being built, in the order the build steps fill them.
struct FloatingSpawnerSystem::PairBodies {
    engine::GameObject* root = nullptr;
    // Borrowed from the two ComponentPtr arguments of CreateStellarPair, which hold them while the
    // build runs; a PairBodies must not be kept longer.
    const SystemComponent* sc1 = nullptr;
    const SystemComponent* sc2 = nullptr;
    std::string pairtype;
    std::string systemtype;
    // Decides in ColourTeardrop whether the mesh is shown in place of the sprite.
    bool hasParent = false;
    // Lowered copies of TYPE for the substring tests such as "black hole"; exact comparisons such
    // as "White Dwarf" go to TYPE itself.
    std::string lowerType1;
    std::string lowerType2;
    // Used by the semi-detached disk builder: first is the body at x -2.7, where the disk goes,
    // and second the companion at 2.7.
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
    // The same object as second while a teardrop stands for the companion, so destroying it means
    // replacing second too.
    engine::GameObject* teardrop = nullptr;
    bool firstIsPulsar = false;
    // Working colour of the disk, the funnel and the last material pass.
    engine::Color c = engine::Color::yellow();
    // The companion turned out to be a planet.
    bool planetCompanion = false;
};

void FloatingSpawnerSystem::CreateStellarPair(const std::string& sysname,
                                              const std::string& pairtype,
                                              const std::string& systemtype, ComponentPtr sc1,
                                              ComponentPtr sc2, space::FloatingObject* parent) {
    // Tested before the root is made, so a rejected pair leaves nothing in the scene or in the
    // lists.
    if (!sc1 || !sc2) {
        engine::Log::Line("FloatingSpawnerSystem: the pair " + sysname + " needs two members");
        return;
    }
    PairBodies bodies;
    bodies.root = CreatePairRoot(sysname, parent);
    bodies.sc1 = sc1.get();
    bodies.sc2 = sc2.get();
    bodies.pairtype = pairtype;
    bodies.systemtype = systemtype;
    bodies.hasParent = parent != nullptr;
    bodies.lowerType1 = Lower(sc1->TYPE);
    bodies.lowerType2 = Lower(sc2->TYPE);

    // A pair type that no branch names still gets its root, with warp target and pin text, but no
    // bodies.
    if (pairtype == "Contact binary" || pairtype == "Ellipsoidal binary") {
        CreateTeardropPair(bodies);
    } else if (pairtype == "Intermediate polar") {
        CreateIntermediatePolar(bodies);
    } else if (pairtype == "Semi-detached disk") {
        CreateSemiDetachedDisk(bodies);
    } else if (pairtype == "Semi-detached arc") {
        CreateSemiDetachedArc(bodies);
    }
    CommonGlobals::ObjectTypes.TryAdd(sysname, "binaryPair");
}

engine::GameObject* FloatingSpawnerSystem::CreatePairRoot(const std::string& sysname,
                                                          space::FloatingObject* parent) {
    engine::GameObject* root =
        Scene3Globals::Scene3
            ? engine::GameObject::Create(sysname, Scene3Globals::Scene3->transform())
            : engine::GameObject::Create(sysname);
    root->transform()->localPosition = Vector3::zero();
    root->transform()->localRotation = engine::Quaternion::identity();
    pair = root;
    Scene3Globals::BinaryPairs.push_back(root);

    root->AddComponent<space::FloatingObject>();
    auto* target = root->AddComponent<space::FloatingTarget>();
    target->warpDistance = space::FloatingLength(kPairWarpDistanceKm, space::LengthUnit::Kilometer);
    target->warpName = sysname;
    Append(CommonGlobals::FloatingTargets, target);
    auto* scaler = root->AddComponent<space::FloatingScaler>();
    scaler->range = space::FloatingLength(kPairScalerRangeAU, space::LengthUnit::AU);
    scaler->multiplier = kPairScalerMultiplier;
    ListPairRotation(AddAutoRotation(root, 50.0f, 5.0f));

    float fontSize = 6.0f;
    float offset = 0.0f;
    // A pair inside a larger system orbits its parent, and its scaler range follows the parent's
    // own orbit in place of the fixed 50 AU: a parent orbit of 149597870691 m, which is 1 AU,
    // gives a range of 5 AU. The pin text is larger there, 32 against 6, and has an offset of -3.
    if (parent != nullptr) {
        auto* orbit = root->AddComponent<space::FloatingOrbit>();
        orbit->parentPoint = parent;
        double parentRadius = 0.0;
        if (auto* parentOrbit = parent->GetComponent<space::FloatingOrbit>()) {
            parentRadius = parentOrbit->radius.meters();
        }
        scaler->range = space::FloatingLength(5.0 * parentRadius / kPairRangeMetersPerAU,
                                              space::LengthUnit::AU);
        fontSize = 32.0f;
        offset = -3.0f;
    }
    Scene3Globals::addSystemPinText(sysname, root->transform(), fontSize, offset,
                                    ui::TextAlignment::Top, 1.0f);
    return root;
}

void FloatingSpawnerSystem::StyleModel(engine::GameObject* model, engine::Color color,
                                       const std::string& style, const NullableString& pairtype) {
    // A pair hands in whichever member it has; only a star or a teardrop has a surface look.
    engine::GameObject* surface = SurfaceOf(model);
    if (surface == nullptr) {
        return;
    }
    if (auto* look = surface->GetComponent<StellarLook>()) {
        look->StellarObject(color, style, pairtype);
    }
}

// Takes the template's own motion off a copy. The auto-rotations go before the PitchYaw they turn,
// and all are destroyed immediately, so that a rotation added right after does not find the old
// ones beside it.
void FloatingSpawnerSystem::StopSpinning(engine::GameObject* model) {
    if (model == nullptr) {
        return;
    }
    for (auto* rotate : model->GetComponents<input::PitchYawAutoRotate>()) {
        engine::DestroyImmediate(rotate);
    }
    for (auto* spin : model->GetComponents<space::AutoRotate>()) {
        engine::DestroyImmediate(spin);
    }
    for (auto* pitchYaw : model->GetComponents<input::PitchYaw>()) {
        engine::DestroyImmediate(pitchYaw);
    }
}

void FloatingSpawnerSystem::ColourTeardrop(PairBodies& pairBodies, engine::GameObject* teardrop,
                                           engine::Color color, const std::string& style) {
    if (teardrop == nullptr) {
        return;
    }
    StyleModel(teardrop, color, style, pairBodies.pairtype);
    const StarBodyParts parts = engine::CopyOfParts<StarBodyParts>(teardrop);
    engine::GameObject* mesh = parts.surface.get();
    engine::GameObject* sprite = parts.sprite.get();
    // A pair seen on its own shows its meshes; inside a system it stays a sprite.
    if (!pairBodies.hasParent) {
        if (auto* renderer = mesh ? mesh->GetComponent<space::MeshRenderer>() : nullptr) {
            renderer->rendererEnabled = true;
        }
        SetShown(sprite, false);
    }
    // Coloured even when it was hidden just above; the colour shows when the pair has a parent.
    if (auto* spriteRenderer = sprite ? sprite->GetComponent<space::SpriteRenderer>() : nullptr) {
        spriteRenderer->color = color;
    }
}

void FloatingSpawnerSystem::StartPairTip(const std::string& name) {
    // An inactive object cannot run a coroutine; the tip is skipped then and the pair is still
    // built.
    if (!isActiveAndEnabled()) {
        return;
    }
    StartCoroutine(CommonGlobals::Instance()->CheckTipExists(name));
}

void FloatingSpawnerSystem::CreateTeardropPair(PairBodies& p) {
    bool contact = p.pairtype == "Contact binary";
    // Half the distance between the two members: a contact pair stands 2.5 apart, an ellipsoidal
    // one 4.
    float c = contact ? 1.25f : 2.0f;
    engine::Transform* root = p.root->transform();
    engine::GameObject* a = CopyTemplate(Scene3Globals::TeardropPrefab, root, "teardrop");
    engine::GameObject* b = CopyTemplate(Scene3Globals::TeardropPrefab, root, "teardrop");
    Place(a, Vector3(c, 0.0f, 0.0f));
    Place(b, Vector3(-c, 0.0f, 0.0f));
    // Half a turn about z points the second drop the opposite way from the first.
    Rotate(b, Vector3(0.0f, 0.0f, 180.0f));
    if (contact) {
        Scale(b, Vector3::one() * 0.6f);
    }
    ColourTeardrop(p, a, CommonGlobals::GetColor(p.sc1->BASE1), "Teardrop");
    ColourTeardrop(p, b, CommonGlobals::GetColor(p.sc2->BASE1), "Teardrop2");
    StartPairTip("ContactBinary");
    AddLight(a, CommonGlobals::GetLightColor(p.sc1->BASE1), space::LightType::Directional);
}

void FloatingSpawnerSystem::CreateIntermediatePolar(PairBodies& p) {
    engine::Transform* root = p.root->transform();
    engine::GameObject* a = CopyTemplate(StarPrefab, root, "star");
    engine::GameObject* b = CopyTemplate(StarPrefab, root, "star");
    // The templates' own spin is removed first. The first star's surface then gets a new one, and
    // the funnel made under that surface further down turns with it.
    StopSpinning(a);
    StopSpinning(b);
    engine::GameObject* aSurface = SurfaceOf(a);
    ListPairRotation(AddAutoRotation(aSurface, 500.0f, 50.0f));
    Place(a, Vector3(3.0f, 0.0f, 0.0f));
    Scale(a, Vector3::one());
    // A quarter turn about z lays the star's y axis along x, the line on which both stars stand.
    Rotate(a, Vector3(0.0f, 0.0f, 90.0f));
    Place(b, Vector3(-3.0f, 0.0f, 0.0f));

    // The first component's colour serves its star, the disk and the funnel. The second star does
    // not use its own class: it gets the colour of "DA" whatever its BASE1 says.
    engine::Color m = CommonGlobals::GetColor(p.sc1->BASE1);
    StyleModel(a, m, "Other", p.pairtype);
    Scale(aSurface, Vector3(1.3f, 1.0f, 1.3f));

    engine::GameObject* disk =
        CopyTemplate(Scene3Globals::PCEBPrefab, b ? b->transform() : nullptr, "disk");
    if (space::StarfieldNebula* nebula = NebulaOf(disk)) {
        nebula->color = m;
        nebula->size = Vector3(20.0f, 1.0f, 20.0f);
        nebula->clampSizeMin = 10.0f;
        nebula->starRadiusMin = 3.0f;
        nebula->starRadiusMax = 4.0f;
        nebula->sourceTexture = Scene3Globals::PCEBcolorless;
    }
    if (input::PitchYawAutoRotate* rotate = AutoRotationOf(disk)) {
        rotate->speed = 200.0f;
        rotate->acceleration = 20.0f;
        ListPairRotation(rotate);
    }

    engine::GameObject* funnel = CopyTemplate(Scene3Globals::FunnelPrefab,
                                              aSurface ? aSurface->transform() : nullptr, "funnel");
    if (space::StarfieldNebula* nebula = NebulaOf(funnel)) {
        nebula->color = m;
        nebula->samples = 1;
        nebula->tint = Grey(0.95f);
        pairfunnel::StartPulse(*nebula, 1.0f);
    }
    StyleModel(b, CommonGlobals::GetColor(std::string("DA")), "Other", p.pairtype);
    StartPairTip("IntermediatePolar");
    AddLight(a, CommonGlobals::GetLightColor(p.sc1->BASE1), space::LightType::Directional);
}

void FloatingSpawnerSystem::CreateSemiDetachedArc(PairBodies& p) {
    engine::Transform* root = p.root->transform();
    engine::GameObject* k = CopyTemplate(Scene3Globals::TeardropPrefab, root, "teardrop");
    engine::GameObject* s = CopyTemplate(StarPrefab, root, "star");
    Place(k, Vector3(3.0f, 0.0f, 0.0f));
    Place(s, Vector3(-3.0f, 0.0f, 0.0f));
    Scale(s, Vector3::one() * 0.08f);
    StopSpinning(k);
    StopSpinning(s);

    engine::Color l = CommonGlobals::GetColor(p.sc1->BASE1);
    ColourTeardrop(p, k, l, "Teardrop");
    engine::GameObject* kSurface = SurfaceOf(k);
    // Made under the teardrop's surface, so the offset and angles below count from that surface
    // and not from the root.
    engine::GameObject* arc = CopyTemplate(Scene3Globals::FunnelPrefab,
                                           kSurface ? kSurface->transform() : nullptr, "funnel");
    Place(arc, Vector3(-0.38f, 0.0f, 0.0f));
    Rotate(arc, Vector3(-28.2f, 56.3f, -32.4f));
    if (space::StarfieldNebula* nebula = NebulaOf(arc)) {
        pairfunnel::StyleArc(*nebula, l);
    }
    // Lights the teardrop in the light colour of "DA", the class the small star is styled with, so
    // the light matches that star and not the teardrop's own class.
    AddLight(k, CommonGlobals::GetLightColor(std::string("DA")), space::LightType::Directional);
    StyleModel(s, CommonGlobals::GetColor(std::string("DA")), "Other", p.pairtype);
    StartPairTip("SemiDetachedArc");
}

engine::GameObject* FloatingSpawnerSystem::CreatePairPulsar(engine::Transform* parent) {
    engine::GameObject* pulsar = CopyTemplate(Scene3Globals::PulsarPrefab, parent, "pulsar");
    if (pulsar == nullptr) {
        return nullptr;
    }
    const PulsarParts parts = engine::CopyOfParts<PulsarParts>(pulsar);
    SetShown(parts.light.get(), false);
    SetShown(parts.wind.get(), false);
    Scale(pulsar, Vector3::one() * kPulsarScale);
    if (engine::GameObject* jet =
            CopyTemplate(Scene3Globals::PulsarJetPrefab, pulsar->transform(), "pulsar jet")) {
        auto* tilt = jet->AddComponent<RotateAxisTilt>();
        tilt->rotSpeed = 10.0f;
        tilt->angle2 = 8.0f;
    }
    return pulsar;
}

engine::GameObject* FloatingSpawnerSystem::CreatePairPlanet(engine::Transform* parent) {
    engine::GameObject* planet = CopyTemplate(TerrestrialPrefab, parent, "terrestrial");
    if (planet != nullptr) {
        // The 3 is the number of entries in kCompanionPlanetLooks and has to change with it.
        const char* look = kCompanionPlanetLooks[engine::Random::Range(0, 3)];
        SetSurface(planet, FindTextureAndSetMaterial(DefaultSystemObjectTextures, look));
    }
    return planet;
}

void FloatingSpawnerSystem::CreateSemiDetachedDisk(PairBodies& p) {
    ChooseSemiDetachedBodies(p);
    StopSpinning(p.first);
    Place(p.first, Vector3(kAccretorX, 0.0f, 0.0f));
    // Has to come before the second body is placed: it may destroy the teardrop and put a planet
    // or a pulsar in p.second, and the lines below must act on the new object.
    ColourSemiDetachedBodies(p);
    StopSpinning(p.second);
    Place(p.second, Vector3(kCompanionX, 0.0f, 0.0f));
    Scale(p.second, Vector3::one());
    Rotate(p.second, Vector3(0.0f, 25.0f, 0.0f));

    // A black hole with a pulsar gets neither disk nor funnel, as AddAccretionDisk makes both.
    bool blackHoleAndPulsar =
        Contains(p.lowerType1, "black hole") && Contains(p.lowerType2, "pulsar");
    if (!blackHoleAndPulsar) {
        AddAccretionDisk(p);
    }

    // The disk and funnel already have their colour, so this reaches the first body alone. For a
    // star of class "K" with a white dwarf, the teardrop, disk and funnel took the "K" colour of
    // the first component, and the star at x -2.7 now gets the "DA" colour for the second.
    if (p.sc2->TYPE == "White Dwarf") {
        p.c = CommonGlobals::GetColor(std::string("DA"));
    } else if (IsSet(p.sc2->BASE1)) {
        p.c = CommonGlobals::GetColor(p.sc2->BASE1);
    }
    // In the X-ray, pulsar and black hole cases the first body is no star, and a single star or a
    // star with a planet companion was dealt with in ColourSemiDetachedBodies.
    if (p.sc2->TYPE != "Xray" && !IsPulsarLike(p.lowerType1) &&
        !Contains(p.lowerType1, "black hole") && p.systemtype != "Single Star" &&
        !p.planetCompanion) {
        StyleModel(p.first, p.c, "Other", p.pairtype);
    }
}

void FloatingSpawnerSystem::ChooseSemiDetachedBodies(PairBodies& p) {
    engine::Transform* root = p.root->transform();
    // Here the second body is a planet from the outset and no teardrop is made; the early return
    // also means that no tip is started.
    if (p.systemtype == "Single Star") {
        p.second = CreatePairPlanet(root);
        p.firstIsPulsar = IsPulsarLike(p.lowerType1);
        p.first = p.firstIsPulsar ? CreatePairPulsar(root) : CopyTemplate(StarPrefab, root, "star");
        return;
    }
    p.teardrop = CopyTemplate(Scene3Globals::TeardropPrefab, root, "teardrop");
    p.second = p.teardrop;
    // An X-ray pair puts a pulsar and a black hole on the same spot, and one ScaleShift on the
    // root holds both. The second component's type is tested first, so the first one's type does
    // not affect this choice.
    if (p.sc2->TYPE == "Xray") {
        p.first = CreatePairPulsar(root);
        p.firstIsPulsar = true;
        engine::GameObject* hole = CopyTemplate(Scene3Globals::BlackHolePrefab, root, "black hole");
        Scale(hole, Vector3::one() * 0.5f);
        Place(hole, Vector3(kAccretorX, 0.0f, 0.0f));
        SetAccretionColour(hole, p.sc1->BASE1);
        auto* shift = p.root->AddComponent<ScaleShift>();
        shift->firstObject = p.first;
        shift->SecondObject = hole;
        Scale(hole, Vector3::one() * shift->mMinScale);
        StartPairTip("Xray");
        return;
    }
    if (IsPulsarLike(p.lowerType1)) {
        p.first = CreatePairPulsar(root);
        p.firstIsPulsar = true;
    } else if (Contains(p.lowerType1, "black hole")) {
        p.first = CopyTemplate(Scene3Globals::BlackHolePrefab, root, "black hole");
        engine::GameObject* ringObject =
            p.first ? engine::CopyOfParts<BlackHoleParts>(p.first).ring.get() : nullptr;
        if (auto* ring = ringObject ? ringObject->GetComponent<space::Ring>() : nullptr) {
            ring->radiusOuter = 6.0f;
        }
        Scale(p.first, Vector3::one() * 0.75f);
    } else {
        // This light is a child of the teardrop and goes with it if a planet takes its place
        // later; the star then gets a point light instead.
        AddLight(p.teardrop, CommonGlobals::GetLightColor(p.sc1->BASE1),
                 space::LightType::Directional);
        p.first = CopyTemplate(StarPrefab, root, "star");
    }
    StartPairTip("SemiDetachedDisk");
}

void FloatingSpawnerSystem::SetAccretionColour(engine::GameObject* hole,
                                               const NullableString& base1) {
    engine::GameObject* ringObject =
        hole ? engine::CopyOfParts<BlackHoleParts>(hole).ring.get() : nullptr;
    auto* ring = ringObject ? ringObject->GetComponent<space::Ring>() : nullptr;
    if (ring == nullptr) {
        return;
    }
    std::string code = base1.value_or("");
    // -1 means no match and leaves the ring its own texture. "G" gives 2, "K" gives 3, "M" gives 4
    // and "DA" gives 1; a missing class is read as the empty code and matches nothing.
    int index = -1;
    if (code == "F" || code == "G") {
        index = 2;
    } else if (code == "M" || Contains(code, "C")) {
        index = 4;
    } else if (code == "K") {
        index = 3;
    } else if (!code.empty() && code[0] == 'D') {
        index = 1;
    }
    const std::vector<engine::TexturePtr>& colours = Scene3Globals::Instance()->AccretionColors;
    if (index >= 0 && index < static_cast<int>(colours.size())) {
        ring->mainTex = colours[index];
    }
}

void FloatingSpawnerSystem::ColourSemiDetachedBodies(PairBodies& p) {
    engine::Transform* root = p.root->transform();
    if (p.systemtype == "Single Star") {
        if (!p.firstIsPulsar) {
            // BASE1 colours the light but not the star itself, which is either the white-dwarf
            // colour or yellow.
            p.c = p.sc1->TYPE == "White Dwarf" ? CommonGlobals::GetColor(std::string("DA"))
                                               : engine::Color::yellow();
            StyleModel(p.first, p.c, "Other", std::nullopt);
        }
        engine::GameObject* light = AddLight(p.first, CommonGlobals::GetLightColor(p.sc1->BASE1),
                                             space::LightType::Directional);
        Place(light, Vector3(-266.0f, 0.0f, 0.0f));
        return;
    }
    if (Contains(p.lowerType1, "black hole")) {
        if (IsPulsarLike(p.lowerType2)) {
            if (p.teardrop != nullptr) {
                // p.second still points at the same object, so it is given the pulsar straight
                // after. p.c stays yellow on this path, and a disk made later takes that colour.
                engine::DestroyImmediate(p.teardrop);
                p.teardrop = nullptr;
            }
            p.second = CreatePairPulsar(root);
            return;
        }
        // With a black hole as first member the teardrop takes the second component's class; in
        // the star case below it takes the first's.
        p.c = CommonGlobals::GetColor(p.sc2->BASE1);
        ColourTeardrop(p, p.teardrop, p.c, "Teardrop");
        return;
    }
    // A brown dwarf with no class has no colour to look up and is drawn as a planet.
    bool brownDwarfWithoutClass = p.sc2->TYPE == "Brown Dwarf" && !IsSet(p.sc2->BASE1);
    if (p.sc2->TYPE != "Planet" && !brownDwarfWithoutClass) {
        p.c = CommonGlobals::GetColor(p.sc1->BASE1);
        ColourTeardrop(p, p.teardrop, p.c, "Teardrop");
        return;
    }
    // A planet fills no Roche lobe: it takes the teardrop's place and the star lights it.
    if (p.teardrop != nullptr) {
        engine::DestroyImmediate(p.teardrop);
        p.teardrop = nullptr;
    }
    p.second = CreatePairPlanet(root);
    AddLight(p.first, CommonGlobals::GetLightColor(p.sc1->BASE1), space::LightType::Point);
    // A type that matches neither test leaves p.c yellow, as PairBodies starts it; the disk and
    // funnel take the same colour afterwards.
    if (p.sc1->TYPE == "White Dwarf") {
        p.c = CommonGlobals::GetColor(std::string("DA"));
    } else if (Contains(p.lowerType1, "star")) {
        p.c = CommonGlobals::GetColor(p.sc1->BASE1);
    }
    StyleModel(p.first, p.c, "Other", std::nullopt);
    // Read later: the funnel then goes under the root and is dimmed, and the final colouring in
    // CreateSemiDetachedDisk skips this star.
    p.planetCompanion = true;
}

// Uses p.second, p.c and p.planetCompanion as the colouring step left them, so it has to run after
// that step.
void FloatingSpawnerSystem::AddAccretionDisk(PairBodies& p) {
    engine::Transform* root = p.root->transform();
    engine::GameObject* disk = CopyTemplate(Scene3Globals::PCEBPrefab, root, "disk");
    Place(disk, Vector3(kAccretorX, 0.0f, 0.0f));
    Scale(disk, Vector3::one() * 0.3f);
    if (space::StarfieldNebula* nebula = NebulaOf(disk)) {
        nebula->color = p.c;
        nebula->size = Vector3(20.0f, 1.0f, 20.0f);
        nebula->starRadiusMin = 3.0f;
        nebula->starRadiusMax = 4.0f;
        nebula->sourceTexture = Scene3Globals::PCEBcolorless;
    }
    if (input::PitchYawAutoRotate* rotate = AutoRotationOf(disk)) {
        rotate->acceleration = 20.0f;
        rotate->delay = -1.0f;
        rotate->speed = -200.0f;
        ListPairRotation(rotate);
    }

    bool singleStar = p.systemtype == "Single Star";
    engine::GameObject* funnel = nullptr;
    if (!singleStar && !p.planetCompanion) {
        // The funnel leaves the second member: its teardrop, or a pulsar fed by a black hole.
        engine::GameObject* secondSurface = SurfaceOf(p.second);
        funnel = CopyTemplate(Scene3Globals::FunnelPrefab,
                              secondSurface ? secondSurface->transform() : nullptr, "funnel");
        Place(funnel, Vector3(-0.23f, 0.0f, 0.0f));
    } else {
        // With a planet as companion there is no teardrop for the funnel to leave, so it goes
        // under the root, placed in the pair's own coordinates and sized by its own scale of 7.
        funnel = CopyTemplate(Scene3Globals::FunnelPrefab, root, "funnel");
        Place(funnel, Vector3(0.7f, 0.0f, 0.0f));
        Scale(funnel, Vector3::one() * 7.0f);
    }
    // Holds for all cases but the planet companion, whose angle is set again at the end.
    Rotate(funnel, Vector3(0.0f, -20.0f, 0.0f));
    space::StarfieldNebula* nebula = NebulaOf(funnel);
    if (nebula == nullptr) {
        return;
    }
    nebula->color = p.c;
    nebula->size = Vector3(0.4f, 0.01f, 0.4f);
    nebula->starRadiusMin = 0.7f;
    nebula->starRadiusMax = 0.8f;
    nebula->starCount = 100;
    pairfunnel::StartPulse(*nebula, 0.5f);
    engine::Material& material = *nebula->sourceMaterial;
    // Three results come out of this and the last block: a single star has 0.1 for both material
    // and nebula, a planet companion 0.3 for the material and 0.1 for the nebula, and any other
    // pair 0.3 for the material, with the nebula's brightness not set here.
    if (singleStar) {
        material.SetFloat(kHorizontalBrightness, 0.1f);
        nebula->brightness = 0.1f;
    } else {
        material.SetFloat(kHorizontalBrightness, 0.3f);
    }
    material.SetFloat(kHorizontalPower, 1.0f);
    if (p.planetCompanion) {
        nebula->brightness = 0.1f;
        Rotate(funnel, Vector3(0.0f, 25.0f, 0.0f));
    }
}
