/*
 * Opens one star system for viewing: it clears what the previous system left, estimates a missing
 * orbit size and period, builds the bodies and settles the camera distance. CreateSystem drives
 * this, and the order matters, because later steps read what earlier ones put in Scene3Globals,
 * smallestSMAxis and foundCircumbinary. Estimates are written back into the ObjectInfo, so the
 * builders and the zoom work from the same numbers. The top level is laid out in one of three
 * ways: a lone object, a stellar pair built as a unit, or separate bodies orbiting the mass
 * centre. The last helpers make a single body: spawn it and trim its parts, put it on an orbit,
 * and give it a surface material.
 */
#include "sector/FloatingSpawnerSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "model/AppSignals.h"
#include "model/Favourites.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateParts.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Camera.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/text/Case.h"
#include "platform/ui/SignalListener.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace {

constexpr const char* kSolarSystem = "The Solar System";
// Default zoom of single-star systems and the distance the reset leaves the camera at.
constexpr float kDefaultSmallestAxis = 2.0056e11f;
constexpr float kPcebDistance = 2.9919598e12f;  // 20 AU
constexpr float kPairDistance = 1.49598e11f;    // 1 AU
constexpr float kSolarSystemDistance = 4.053658e11f;
// An index into the caller's texture list, so it can be used only when that list has at least 41
// entries.
constexpr int kFallbackTexture = 40;

// A missing "SystemBG" counts as true, and so does one that cannot be read: the backdrop is
// the usual look.
bool SystemBackgroundShown() {
    try {
        return save::Load<bool>("SystemBG", true);
    } catch (const save::LoadError& error) {
        engine::Log::Line(std::string("FloatingSpawnerSystem: ") + error.what());
        return true;
    }
}

void ShowBackdrop() {
    engine::GameObject* background = Scene3Globals::Background.get();
    if (background == nullptr) {
        return;
    }
    if (!SystemBackgroundShown()) {
        background->SetActive(false);
        return;
    }
    background->SetActive(true);
    Scene3Globals::SetBackgroundNoStars(5000);
    engine::Transform* root = background->transform();
    // The root itself must be active for its children to show, so it is switched on first. An
    // index beyond the child count is skipped, which lets a backdrop with fewer children work too.
    for (int index : {1, 0}) {
        if (index < root->childCount()) {
            root->GetChild(index)->gameObject()->SetActive(true);
        }
    }
}

void SaveLastVisited(const ObjectInfo& info) {
    const Favourites visited(info.NAME, info.SYSTEMTYPE, info.PAIRTYPE, "", "", "", "", "", "",
                             info.SYSTEMSUMMARY, info.SPTYPES, true);
    save::Save("LastVisited", visited);
}

// The children of the first component and, when there are two or more, of the second: where
// the estimates look next when a level says nothing.
std::vector<ComponentPtr> NextLevel(const std::vector<ComponentPtr>& components) {
    std::vector<ComponentPtr> gathered;
    // Two components at most are followed, and those without a child list add nothing. With
    // components A (children a1, a2), B (child b1) and C (child c1) the result is a1, a2, b1. An
    // empty result tells the estimates to stop descending.
    for (std::size_t i = 0; i < components.size() && i < 2; ++i) {
        if (components[i] && components[i]->CHILDREN) {
            gathered.insert(gathered.end(), components[i]->CHILDREN->begin(),
                            components[i]->CHILDREN->end());
        }
    }
    return gathered;
}

void BuildPcebNebula(const ObjectInfo& info, engine::Transform* mcTransform) {
    engine::GameObject* source = Scene3Globals::PCEBPrefab.get();
    if (source == nullptr) {
        engine::Log::Line("FloatingSpawnerSystem: no PCEB template");
        return;
    }
    engine::GameObject* pceb = engine::GameObject::Instantiate(source, mcTransform);
    Scene3Globals::PCEB = pceb;
    // Missing summary data counts as no planet. A planet shrinks the nebula tenfold, from 5e12 to
    // 5e11, and its star shell with it, from 8e11-9e11 to 8e10-9e10, so the proportions stay the
    // same.
    bool hasPlanet = info.SYSTEMSUMMARY && info.SYSTEMSUMMARY->Find("Planet") != nullptr;
    if (auto* nebula = pceb->GetComponentInChildren<space::StarfieldNebula>(true)) {
        float size = hasPlanet ? 5e11f : 5e12f;
        nebula->size = engine::Vector3(size, 1.0f, size);
        nebula->starRadiusMin = hasPlanet ? 8e10f : 8e11f;
        nebula->starRadiusMax = hasPlanet ? 9e10f : 9e11f;
    }
    if (auto* rotate = pceb->GetComponentInChildren<input::PitchYawAutoRotate>(true)) {
        rotate->speed = -10.0f;
    }
}

}  // namespace

// --- Shared helpers

bool FloatingSpawnerSystem::IsSet(const NullableString& value) {
    return value.has_value() && !value->empty();
}

bool FloatingSpawnerSystem::StartsWith(const NullableString& value, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // prefix without scanning the rest of the string. A null value has no prefix, not even an
    // empty one.
    return value.has_value() && value->rfind(prefix, 0) == 0;
}

bool FloatingSpawnerSystem::Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string FloatingSpawnerSystem::Lower(const NullableString& value) {
    return text::ToLowerAscii(value.value_or(""));
}

engine::Color FloatingSpawnerSystem::Html(const char* text) {
    engine::Color color = engine::Color::white();
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

bool FloatingSpawnerSystem::HasNoAxis(const SystemComponent& sc) {
    // Zero stands for "not given" in these fields, hence the exact comparison. One non-zero field
    // out of the four is enough for the component to count as having an orbit size.
    return sc.SMAXIS_AU == 0.0f && sc.SMAXISAVG_AU == 0.0f && sc.SMAXISMAX_AU == 0.0f &&
           sc.SMAXISMIN_AU == 0.0f;
}

bool FloatingSpawnerSystem::IsPulsarLike(const std::string& lowerType) {
    // The search words are lower case, so the type has to go through Lower first; "Neutron star"
    // passed as it stands would not match. The same holds for IsSubStellarType.
    return Contains(lowerType, "pulsar") || Contains(lowerType, "neutron");
}

bool FloatingSpawnerSystem::IsSubStellarType(const std::string& lowerType) {
    return Contains(lowerType, "planet") || Contains(lowerType, "disk") ||
           Contains(lowerType, "asteroid");
}

bool FloatingSpawnerSystem::IsGalacticNucleus(const SystemComponent& sc) {
    // This one works on the type in its original spelling, unlike the two tests above: full names
    // must match exactly, capitals included, and a null type gives false.
    const std::string type = sc.TYPE.value_or("");
    return type == "Supermassive black hole" || type == "Quasar" ||
           type == "Intermediate mass black hole" || type == "BL Lac" || type == "Blazar" ||
           Contains(type, "gala") || Contains(type, "LINER");
}

void FloatingSpawnerSystem::SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void FloatingSpawnerSystem::TintFlare(engine::GameObject* flareObject, engine::Color color) {
    auto* flare = flareObject ? flareObject->GetComponent<space::LensFlare>() : nullptr;
    if (flare == nullptr) {
        return;
    }
    // The flare gets its own copy before the tint, since changing the material in place would
    // recolour whatever else uses it.
    flare->material = engine::CopyMaterial(flare->material);
    flare->material->SetMainColor(color);
}

void FloatingSpawnerSystem::SetOrbitColor(engine::GameObject* orbitVisual, engine::Color color) {
    auto* visual = orbitVisual ? orbitVisual->GetComponent<space::FloatingOrbitVisual>() : nullptr;
    if (visual == nullptr) {
        return;
    }
    // The same colour is given for both ends, so the hue stays constant along the orbit line.
    auto [colorKeys, alphaKeys] =
        CommonGlobals::CreateGradient(color, color, 0.0f, 1.0f, 0.3f, 0.3f, 0.0f, 1.0f);
    visual->colors.SetKeys(colorKeys, alphaKeys);
}

engine::GameObject* FloatingSpawnerSystem::AddGlow(engine::Transform* parent,
                                                   std::optional<engine::Color> color,
                                                   engine::SpritePtr sprite,
                                                   engine::MaterialPtr material) {
    // The caller has to allow for a null result, which comes back when there is no parent or no
    // glow template. Colour, sprite and material are each optional, and one left out keeps the
    // look of the template.
    if (parent == nullptr || !PlanetGlowPrefab) {
        return nullptr;
    }
    engine::GameObject* glow = engine::GameObject::Instantiate(PlanetGlowPrefab.get(), parent);
    if (auto* renderer = glow->GetComponent<space::SpriteRenderer>()) {
        if (color) {
            renderer->color = *color;
        }
        if (sprite) {
            renderer->sprite = std::move(sprite);
        }
        if (material) {
            renderer->SetMaterial(std::move(material));
        }
    }
    return glow;
}

void FloatingSpawnerSystem::SetAtmosphere(engine::GameObject* model, engine::Color color,
                                          float height) {
    engine::GameObject* shell =
        model ? engine::CopyOfParts<TerrestrialParts>(model).atmosphere.get() : nullptr;
    auto* atmosphere = shell ? shell->GetComponent<space::Atmosphere>() : nullptr;
    if (atmosphere == nullptr) {
        return;
    }
    atmosphere->tintColor = color;
    // A negative height means "leave it as it is", so a caller can change the tint alone. Zero is
    // a real height and is applied.
    if (height >= 0.0f) {
        atmosphere->height = height;
    }
}

void FloatingSpawnerSystem::SetSurface(engine::GameObject* model, engine::MaterialPtr material) {
    if (auto* planet = model ? model->GetComponent<space::Planet>() : nullptr) {
        planet->material = std::move(material);
    }
}

bool FloatingSpawnerSystem::ExitButtonWanted() {
    const std::shared_ptr<ObjectInfo>& current = CommonGlobals::currentObjectInfo;
    if (!current) {
        return true;
    }
    // Coordinates of exactly 0, 0, 0 hide the button unless the object is the Solar System, which
    // may sit at the origin. With no current object the button shows, and otherwise it depends on
    // scene not being 0.
    bool atOrigin = current->X == 0.0f && current->Y == 0.0f && current->Z == 0.0f;
    if (atOrigin && current->NAME != kSolarSystem) {
        return false;
    }
    return CommonGlobals::scene != 0;
}

void FloatingSpawnerSystem::SetExitButton() {
    SetShown(Scene3Globals::ExitSystemButton.get(), ExitButtonWanted());
}

space::Camera* FloatingSpawnerSystem::SystemCamera() {
    // Instance() is reached only once an instance is registered or one can be found in the scene,
    // so asking for the camera early gives null. Callers test for that.
    if (!Scene3Globals::HasInstance() &&
        engine::FindFirstObjectByType<Scene3Globals>() == nullptr) {
        return nullptr;
    }
    engine::Transform* camera = Scene3Globals::Instance()->mainCamera2.get();
    return camera ? camera->gameObject()->GetComponent<space::Camera>() : nullptr;
}

void FloatingSpawnerSystem::RefreshInfoPanel() {
    ui::Text* label = Scene3Globals::InfoPanelCurrentObject.get();
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    if (auto* refresh = parent->gameObject()->GetComponent<ContentFitterRefresh>()) {
        refresh->RefreshContentFitters();
    }
}

// --- Scene start

void FloatingSpawnerSystem::Start() {
    CommonGlobals::LogAnalyticsEvent("FloatingSpawnerSystem", "StartFunction", "ok");
    for (const engine::MaterialPtr& material : {DefaultSystemPlanet, BillboardOverlay, Earth}) {
        if (material) {
            material->renderQueue = 3000;
        }
    }
}

// --- Opening a system

void FloatingSpawnerSystem::CreateSystem(std::shared_ptr<ObjectInfo> objInfo) {
    // Checked before ResetScene, so a system that cannot be built leaves the one on display
    // untouched. Past this point the component list is known to have a non-null first entry, which
    // CreateTopLevel and DefaultDistance rely on.
    if (!objInfo || !objInfo->COMPONENT || objInfo->COMPONENT->empty() ||
        !objInfo->COMPONENT->front()) {
        std::string name = objInfo ? objInfo->NAME.value_or("") : "";
        engine::Log::Line("FloatingSpawnerSystem: " + name + " has no components to build");
        return;
    }
    ObjectInfo& info = *objInfo;
    const std::string name = info.NAME.value_or("");
    const ComponentPtr first = info.COMPONENT->front();
    CommonGlobals::LogAnalyticsEvent("FloatingSpawnerSystem", "CreateSystem", name);
    // Has to come before the estimates and the building: it clears foundCircumbinary,
    // firstStellarPair and the global lists, and would otherwise wipe out what this call has just
    // made.
    ResetScene();
    ShowBackdrop();
    smallestSMAxis = kDefaultSmallestAxis;
    if (name != kSolarSystem) {
        SaveLastVisited(info);
    }

    if (ui::Slider* slider = Scene3Globals::TimeSlider.get()) {
        slider->SetValue(0.0f);
    }
    if (ui::Text* label = Scene3Globals::InfoPanelCurrentObject.get()) {
        label->text = name;
        RefreshInfoPanel();
    }
    CommonGlobals::CurrentName = info.NAME;
    Scene3Globals::sectorX = info.SECTORX;
    Scene3Globals::sectorY = info.SECTORY;
    Scene3Globals::sectorZ = info.SECTORZ;

    // Zero means the system gives no axis of its own, so one is derived from its components.
    // Systems led by AlgolType are left at zero because CreateTopLevel sets their axis to 1
    // itself.
    if (info.SMAXIS_AU == 0.0f && first->TYPE != AlgolType) {
        auto [a, depth] = SetSMAxis(*info.COMPONENT, 0);
        // 10 is what SetSMAxis returns when no level has an axis. A PCEB starts from 3 instead,
        // and the swap comes before the scaling so that the smaller value is scaled as well.
        if (info.PAIRTYPE == "PCEB" && a == 10.0f) {
            a = 3.0f;
        }
        // Orbits are taken to differ by a factor of defaultDisplacement per level, and depth 0
        // already lies one level below the system, hence the + 1. If the displacement were 5, an
        // axis of 2 found at depth 1 would give a factor of 25 and a system axis of 50. A
        // circumbinary orbit goes round the pair from outside, so there the division applies and
        // gives 0.08.
        float factor = std::pow(static_cast<float>(defaultDisplacement), depth + 1);
        float axis = foundCircumbinary ? a / factor : a * factor;
        bool single = StartsWith(info.SYSTEMTYPE, "Single");
        // Unpaired multiple systems get a lower limit, so that stars drawn on separate orbits do
        // not end up crowded together: a result of 1.5 becomes 20. Circumbinary results are
        // exempt, as the division above makes them small on purpose.
        if (axis < 2.0f && !single && !IsSet(info.PAIRTYPE) && !foundCircumbinary) {
            axis = 20.0f;
        }
        if (single && axis == 250.0f) {
            axis = 25.0f;
        }
        info.SMAXIS_AU = axis;
    }
    // Depends on the flag SetSMAxis has just set. If the system had its own axis that search did
    // not run, and the flag is still false from ResetScene. In the circumbinary case the period
    // stays 0.
    if (info.PERIOD_DAYS == 0.0f && !foundCircumbinary) {
        auto [p, depth] = SetPeriod(*info.COMPONENT, 0);
        info.PERIOD_DAYS = p * std::pow(static_cast<float>(defaultDisplacement), depth + 1);
    }

    Scene3Globals::topSystemPeriod = info.PERIOD_DAYS;
    Scene3Globals::objInfo = objInfo;
    engine::GameObject* mcObject = Scene3Globals::MC ? Scene3Globals::MC->gameObject() : nullptr;
    auto* mc = mcObject ? mcObject->GetComponent<space::FloatingObject>() : nullptr;
    if (mc == nullptr) {
        engine::Log::Line("FloatingSpawnerSystem: no mass-centre point to build " + name +
                          " round");
        return;
    }

    // Comes before DefaultDistance, which reads the smallestSMAxis set here and adjusts the
    // scalers in a list that ResetScene emptied.
    CreateTopLevel(info, mc);
    Scene3Globals::RVScriptsSpeed();
    float distance = DefaultDistance(info);
    save::Save(DefaultDistanceKey, distance);

    if (HalcyraGlobals::WarpOption) {
        StartCoroutine(CameraWarp(name));
        // The warp starts a hundred times farther out than the resting distance and zooms in.
        // DefaultDistance has already put the camera at its resting place, so it is moved out
        // again first.
        float from = distance * 100.0f;
        if (input::MaintainDistance* camera = Scene3Globals::Scene3MaintainDistance.get()) {
            camera->distance = from;
        }
        Scene3Globals::ZoomToPos(from, distance);
    } else {
        if (save::KeyExists(sectorkeys::ObjectNameToGO)) {
            ui::Signals::Send(appsignals::WarpToPlanet);
        }
        if (!CommonGlobals::duringTutorial) {
            SetExitButton();
        }
    }

    // The mass centre itself cannot be picked.
    if (auto* target = mcObject->GetComponent<space::FloatingTarget>()) {
        engine::Destroy(target);
    }
    ui::Signals::Send(appsignals::JumpToScene3);
    if (CommonGlobals::duringTutorial) {
        ui::Signals::Send(appsignals::Create3DArrow);
    } else if (ui::Slider* slider = Scene3Globals::TimeSlider.get()) {
        // A lone object has nothing to animate unless it carries a child list, so the time slider
        // is hidden for it. During the tutorial the slider's visibility is left alone.
        bool hasPeriods = !StartsWith(info.SYSTEMTYPE, "Single") || first->CHILDREN.has_value();
        slider->gameObject()->SetActive(hasPeriods);
    }
}

void FloatingSpawnerSystem::CreateTopLevel(ObjectInfo& info, space::FloatingObject* mc) {
    const std::vector<ComponentPtr>& components = *info.COMPONENT;
    const ComponentPtr& first = components.front();
    const std::string pairtype = info.PAIRTYPE.value_or("");
    auto buildPairOnce = [&] {
        // The loop below reaches this for each star of a paired system, though one call builds
        // both members. The flag makes later calls do nothing until ResetScene clears it. It stays
        // false when the second member is missing, so the message is then logged for each star.
        if (firstStellarPair) {
            return;
        }
        if (components.size() < 2 || !components[1]) {
            engine::Log::Line("FloatingSpawnerSystem: " + info.NAME.value_or("") +
                              " names a pair but has one member");
            return;
        }
        CreateStellarPair(info.NAME.value_or(""), pairtype, info.SYSTEMTYPE.value_or(""),
                          components[0], components[1], nullptr);
        firstStellarPair = true;
    };

    if (StartsWith(info.SYSTEMTYPE, "Single")) {
        if (info.SYSTEMTYPE == "Single Star" && IsSet(info.PAIRTYPE)) {
            buildPairOnce();
            return;
        }
        CreateStellarObject(first, pairtype, 0.0f, first->RADIUS_SOL, true, 0, info.SMAXIS_AU,
                            info.PERIOD_DAYS, info.ECCENTRICITY, 0.0, mc, 0.0f);
        return;
    }

    // Replaces the single-star default with this system's own axis, converted from AU to metres.
    // It has to follow the estimate in CreateSystem, or a missing axis would give 0 here.
    smallestSMAxis = info.SMAXIS_AU * Scene3Globals::AU_TO_Meters;
    if (ui::Slider* slider = Scene3Globals::TimeSlider.get()) {
        slider->SetValue(10.0f);
    }
    auto [mass1, mass2] = CommonGlobals::GetMasses(components);
    float a = info.SMAXIS_AU;
    int starIndex = 0;
    for (const ComponentPtr& sc : components) {
        if (!sc) {
            continue;
        }
        if (IsSubStellarType(Lower(sc->TYPE))) {
            // With a = 20 the body lands between 20 + 5 and 20 + 40 AU; with a = 1 the one-AU
            // minimum applies and the range is 2 to 3. The draw is stored in the component, so
            // HasNoAxis is false the next time and the body keeps its place.
            if (HasNoAxis(*sc)) {
                // Outside the stars' orbit, so that the body never crosses it.
                float axis = engine::Random::Range(a + std::max(a / 4.0f, 1.0f),
                                                   a + std::max(2.0f * a, 1.0f));
                sc->SMAXIS_AU = axis;
                sc->SMAXISAVG_AU = axis;
            }
            // In a binary with the pair type "Semi-detached disk", a sub-stellar component is
            // passed over here unless its name contains "(AB)". Such a component goes round both
            // stars and is built like other bodies.
            bool diskOfThePair = info.PAIRTYPE == "Semi-detached disk" &&
                                 info.SYSTEMTYPE == "Binary system" &&
                                 sc->NAME.value_or("").find("(AB)") == std::string::npos;
            if (!diskOfThePair) {
                CreateSubStellarObject(sc, mc, sc->TYPE.value_or(""));
            }
            continue;
        }
        // Set before the orbit is computed, since CreateSystem left the axis of these systems
        // unestimated. The variable lives outside the loop, so components after the first star see
        // 1 as well.
        if (components.size() >= 2 && first->TYPE == AlgolType) {
            a = 1.0f;
        }
        auto [angle, radius, ctf] = CalculateOrbit(starIndex, a, info.ECCENTRICITY, mass1, mass2);
        // A PCEB has a pair type but is still built star by star; its nebula is added later, in
        // DefaultDistance.
        if (IsSet(info.PAIRTYPE) && info.PAIRTYPE != "PCEB") {
            buildPairOnce();
        } else {
            CreateStellarObject(sc, pairtype, angle, radius, false, starIndex, a, info.PERIOD_DAYS,
                                info.ECCENTRICITY, ctf, mc, a);
        }
        // Counts stars only. Empty entries and sub-stellar bodies leave the loop earlier, so a
        // planet listed between two stars does not shift the index CalculateOrbit gets for the
        // second one.
        ++starIndex;
    }
}

float FloatingSpawnerSystem::DefaultDistance(ObjectInfo& info) {
    float distance = 0.0f;
    if (info.PAIRTYPE == "PCEB") {
        // Besides choosing a distance this branch creates the nebula, so calling the method twice
        // for one system would add a second one.
        distance = kPcebDistance;
        BuildPcebNebula(info, Scene3Globals::MC->transform());
    } else if (IsSet(info.PAIRTYPE)) {
        distance = kPairDistance;
    } else if (!StartsWith(info.SYSTEMTYPE, "Single")) {
        // The camera stands at twice the axis and the scalers reach four times the axis, but at
        // least 4 AU. An axis of 20 AU gives 40 and 80 AU; an axis of 0.5 AU gives 1 AU and the
        // minimum of 4.
        distance = info.SMAXIS_AU * Scene3Globals::AU_TO_Meters * 2.0f;
        float range = std::max(4.0f * info.SMAXIS_AU, 4.0f);
        for (const auto& scaler : Scene3Globals::StellarObjectFloatingScalers) {
            if (scaler) {
                scaler->range = space::FloatingLength(range, space::LengthUnit::AU);
            }
        }
    } else {
        const ComponentPtr& first = info.COMPONENT->front();
        // Children without any axis give no zoom; the camera would then sit in the star.
        if (first->CHILDREN) {
            if (float zoom = Scene3Globals::GetDefaultZoomSMAxis(*first->CHILDREN); zoom > 0.0f) {
                smallestSMAxis = zoom;
            }
        }
        distance = info.NAME == kSolarSystem ? kSolarSystemDistance : smallestSMAxis;
        const auto& scalers = Scene3Globals::StellarObjectFloatingScalers;
        if (!scalers.empty() && scalers.front()) {
            scalers.front()->range = space::FloatingLength(20000.0, space::LengthUnit::AU);
            scalers.front()->multiplier = 0.5;
        }
    }
    if (input::MaintainDistance* camera = Scene3Globals::Scene3MaintainDistance.get()) {
        camera->distance = distance;
    }
    return distance;
}

void FloatingSpawnerSystem::DespawnAll() {
    // The objects are gathered first because destroying one may change the list being walked.
    // Holding them as Ref lets the second loop skip an object that has already gone along with an
    // earlier one.
    std::vector<engine::Ref<engine::GameObject>> spawned;
    for (space::FloatingObject* instance : Instances()) {
        spawned.emplace_back(instance->gameObject());
    }
    for (const auto& object : spawned) {
        if (object) {
            engine::DestroyImmediate(object.get());
        }
    }
}

void FloatingSpawnerSystem::ResetScene() {
    // The package's spawner forgets its objects when disabled; this one only forgets its
    // floating point, so the bodies of the previous system go here.
    DespawnAll();
    OnDisable();
    OnEnable();
    if (auto* ring = RingPrefab ? RingPrefab->GetComponent<space::Ring>() : nullptr) {
        if (ring->sourceMaterial) {
            ring->sourceMaterial->renderQueue = 3000;
        }
    }
    firstStellarPair = false;
    // Decides whether the period is filled: a value left from the previous system would
    // leave this one's period at 0.
    foundCircumbinary = false;
    Scene3Globals::subSystemEntered = false;

    const std::shared_ptr<ObjectInfo>& current = CommonGlobals::currentObjectInfo;
    // The choice rests on the global current object, not on the one handed to CreateSystem, so the
    // caller has to set it beforehand for the background to suit the system.
    if (current && current->NAME != kSolarSystem) {
        ui::Signals::Send(appsignals::GenerateBackground);
    }

    SetShown(Scene3Globals::Scene2.get(), false);
    SetShown(Scene3Globals::Scene3.get(), true);
    SetShown(CenterSector.get(), false);
    SetShown(VisitS2.get(), false);
    SetShown(CenterSystem.get(), true);
    SetShown(VisitS3.get(), true);
    if (space::Camera* camera = SystemCamera()) {
        camera->fieldOfView = 60.0f;
    }

    if (Scene3Globals::PCEB) {
        // Removed at once rather than at a later point, because CreateSystem builds the
        // replacement in the same call and old and new must not exist side by side.
        engine::DestroyImmediate(Scene3Globals::PCEB.get());
    }
    if (pair) {
        engine::DestroyImmediate(pair.get());
    }

    CommonGlobals::FloatingTargets = std::vector<engine::Ref<space::FloatingTarget>>{};
    Scene3Globals::PairAutoRotateScripts.clear();
    Scene3Globals::StellarObjectFloatingScalers.clear();
    Scene3Globals::TemporaryTrails.clear();
    Scene3Globals::RocketVisuals.clear();
    // Every pair root goes, not only the last one built: a system whose components each
    // carry a pair type leaves several, and they hang under the system view, not the spawner.
    CommonGlobals::DestroyObjectsInList(Scene3Globals::BinaryPairs);
    Scene3Globals::AllMoons.clear();
    Scene3Globals::SystemNameplates.clear();
    Scene3Globals::FunnelPulse = nullptr;
    Scene3Globals::OrbitTrails = std::vector<engine::Ref<engine::GameObject>>{};
    Scene3Globals::FloatingOrbits = std::vector<engine::Ref<space::FloatingOrbit>>{};
    Scene3Globals::SystemSpectrum.Clear();
    Scene3Globals::SubStellarOrbits.clear();
    Scene3Globals::BeltScripts.clear();
    Scene3Globals::RVScripts = std::vector<engine::Ref<RadialVelocitySine>>{};
    Scene3Globals::Billboards = std::vector<engine::Ref<engine::GameObject>>{};
    Scene3Globals::SystemLights = std::vector<engine::Ref<engine::GameObject>>{};
    Scene3Globals::Lights = std::vector<engine::Ref<space::Light>>{};
    CommonGlobals::ObjectTypes.Clear();
    CommonGlobals::DestroyObjectsInList(Belts);

    if (engine::GameObject* scene3 = Scene3Globals::Scene3.get()) {
        scene3->transform()->localRotation = engine::Quaternion::Euler(-25.0f, 0.0f, 180.0f);
    }
    if (input::MaintainDistance* camera = Scene3Globals::Scene3MaintainDistance.get()) {
        camera->distance = kDefaultSmallestAxis;
    }
}

std::pair<float, int> FloatingSpawnerSystem::SetSMAxis(const std::vector<ComponentPtr>& components,
                                                       int depth) {
    float a = 0.0f;
    int k = 0;
    // Reset at each level of the recursion, so the flag the caller sees describes the last level
    // searched and not a level above it.
    foundCircumbinary = false;
    for (const ComponentPtr& sc : components) {
        if (!sc) {
            // An empty entry still counts as a position, which keeps the "third or later" test
            // below tied to the place in the list.
            ++k;
            continue;
        }
        if (sc->NAME.value_or("").find(" (AB) ") != std::string::npos) {
            foundCircumbinary = true;
        }
        float s = sc->SMAXIS_AU;
        // Once a component is marked " (AB) ", the smallest non-zero axis wins, as the innermost
        // orbit is what limits the pair. An axis that first turns up in the third or a later place
        // is treated the same way: for two stars with no axis and a planet at 5, the result is 5
        // and the flag becomes true.
        if (foundCircumbinary || (k >= 2 && a == 0.0f)) {
            if (s != 0.0f) {
                if (a == 0.0f) {
                    a = s;
                    foundCircumbinary = true;
                } else if (s < a && foundCircumbinary) {
                    a = s;
                }
            }
        } else if (s != 0.0f && s > a) {
            // For ordinary components the largest axis wins, so 3 followed by 8 gives 8.
            a = s;
        } else if (float v = sc->SMAXISAVG_AU; v != 0.0f && (a == 0.0f || v < 10.0f * a)) {
            // The average is used at a tenth of its value, and replaces an earlier figure only if
            // that makes it smaller. An average of 50 alone gives 5; a following average of 30
            // passes the test 30 < 50 and gives 3.
            a = v / 10.0f;
        }
        ++k;
    }
    if (a != 0.0f) {
        return {a, depth};
    }
    std::vector<ComponentPtr> next = NextLevel(components);
    if (!next.empty()) {
        return SetSMAxis(next, depth + 1);
    }
    // No level had an axis. The default goes back with the deepest level searched, so the caller
    // scales it by that depth too.
    return {10.0f, depth};
}

std::pair<float, int> FloatingSpawnerSystem::SetPeriod(const std::vector<ComponentPtr>& components,
                                                       int depth) {
    // 100 serves as both the starting value and the "nothing found" mark, so only periods longer
    // than 100 days count. Periods of 40 and 365 give 365; 40 and 80 give nothing at this level
    // and the search moves on to the children. The depth returned lets CreateSystem scale the
    // result as it does the axis.
    float p = 100.0f;
    for (const ComponentPtr& sc : components) {
        if (sc && sc->PERIOD_DAYS > p && sc->PERIOD_DAYS != 100.0f) {
            p = sc->PERIOD_DAYS;
        }
    }
    if (p != 100.0f) {
        return {p, depth};
    }
    std::vector<ComponentPtr> next = NextLevel(components);
    if (!next.empty()) {
        return SetPeriod(next, depth + 1);
    }
    return {100.0f, depth};
}

// --- Spawning steps

space::FloatingObject* FloatingSpawnerSystem::createInstance(
    const space::FloatingPosition& position, const std::string& instanceName,
    const std::string& type) {
    // An empty object that serves as the source for the model node below. It is temporary and has
    // to be destroyed on each way out, including the one where spawning fails.
    engine::GameObject* holder = engine::GameObject::Create("Object", transform());
    space::FloatingObject* instance = Spawn(position, 0);
    if (instance == nullptr) {
        engine::Log::Line("FloatingSpawnerSystem: no body template for " + instanceName);
        engine::DestroyImmediate(holder);
        return nullptr;
    }
    engine::GameObject* object = instance->gameObject();
    SystemBodyParts* parts = engine::PartsOf<SystemBodyParts>(object);
    // Tolerates a part that is already absent, so the layouts below can ask for a removal without
    // checking.
    auto remove = [](engine::Ref<engine::GameObject>& part) {
        if (engine::GameObject* child = part.get()) {
            engine::DestroyImmediate(child);
        }
    };
    // Every layout but the star's keeps only the parts it draws: a disk its billboard and orbit,
    // a brown dwarf its orbit and system light, any other body its orbit; all keep the halo.
    if (type != "Star" && parts != nullptr) {
        for (ui::SignalListener* listener : object->GetComponents<ui::SignalListener>()) {
            engine::DestroyImmediate(listener);
        }
        remove(parts->light);
        if (type == "Disk") {
            remove(parts->systemLight);
        } else {
            remove(parts->billboard);
            if (type != "Brown dwarf") {
                remove(parts->systemLight);
            }
            engine::GameObject* model =
                engine::GameObject::Instantiate(holder, object->transform());
            // Recorded in the parts so that code looking up the model through them finds this new
            // node. Stars and disks do not get one here: a star keeps the template as spawned, and
            // a disk is left without it.
            parts->model = model;
            model->transform()->SetAsFirstSibling();
            model->transform()->localRotation = engine::Quaternion::Euler(180.0f, 0.0f, 0.0f);
            if (type == "Brown dwarf") {
                model->transform()->localScale = engine::Vector3::one() * 0.3f;
            }
        }
    }
    object->name = instanceName;
    if (auto* target = object->GetComponent<space::FloatingTarget>()) {
        target->warpName = instanceName;
    }
    engine::DestroyImmediate(holder);
    return instance;
}

space::FloatingOrbit* FloatingSpawnerSystem::addFloatingOrbit(space::FloatingObject* instance,
                                                              space::FloatingObject* parent,
                                                              double ctf, float radius, float angle,
                                                              engine::Vector3 tilt) {
    if (instance == nullptr) {
        return nullptr;
    }
    // An orbit already on the body is reused and overwritten, so a repeated call changes the path
    // instead of adding a second orbit component.
    auto* orbit = instance->GetComponent<space::FloatingOrbit>();
    if (orbit == nullptr) {
        orbit = instance->gameObject()->AddComponent<space::FloatingOrbit>();
    }
    // The centre-to-focus offset is kept in single precision, as the layouts compute it.
    orbit->offset = engine::Vector3d(static_cast<float>(ctf), 0.0, 0.0);
    orbit->parentPoint = parent;
    // The radius comes in as metres and is stored in AU, so about 1.496e11 becomes 1. Passing AU
    // here would shrink the orbit to almost nothing.
    orbit->radius =
        space::FloatingLength(radius / Scene3Globals::AU_TO_Meters, space::LengthUnit::AU);
    orbit->tilt = tilt;
    orbit->angle = angle;
    return orbit;
}

engine::MaterialPtr FloatingSpawnerSystem::FindTextureAndSetMaterial(
    const std::vector<engine::TexturePtr>& texList, const std::string& name) {
    // Both sides are lowered, and a texture matches if its name contains the key anywhere. The
    // first match wins, so list order matters when several names share the word, and an empty name
    // takes the first texture present.
    const std::string key = Lower(name);
    engine::TexturePtr found;
    for (const engine::TexturePtr& texture : texList) {
        if (texture && Lower(texture->name).find(key) != std::string::npos) {
            found = texture;
            break;
        }
    }
    if (!found) {
        if (static_cast<int>(texList.size()) > kFallbackTexture) {
            found = texList[kFallbackTexture];
        } else {
            engine::Log::Line("FloatingSpawnerSystem: no texture for " + name +
                              " and no fallback texture");
        }
    }
    // Works on a copy because DefaultSystemPlanet is shared; setting the texture on it directly
    // would change the other bodies using it. If neither a match nor a fallback exists, the copy
    // is still returned, with a null texture.
    engine::MaterialPtr material = engine::CopyMaterial(DefaultSystemPlanet);
    material->SetMainTexture(found);
    return material;
}

void FloatingSpawnerSystem::ResetStatics() {
    // Drops the references without destroying the belt objects; destroying them is done in
    // ResetScene.
    Belts.clear();
}
