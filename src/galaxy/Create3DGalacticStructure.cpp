/*
 * Shows the selected galactic object in 3D. Start and the CreateStructure signal both lead to
 * CheckStructure, which reads Scene1Globals::foundObj and either signals for satellite galaxies,
 * builds the black-hole view, or passes the object's layers and children to CreateStructure. The
 * built root is kept in instantiatedStructure, with member stars and labels in the static lists
 * CustomStars and StarPins. A rebuild must run DestroyStructure first, because a new build
 * overwrites the reference to the old root.
 */
#include "galaxy/Create3DGalacticStructure.h"

#include <exception>

#include "core/CommonGlobals.h"
#include "flight/CustomZoomDistance.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/SceneHelpers.h"
#include "model/AppSignals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/ui/Signals.h"

namespace Orvenna::GalaxyScene::S1 {

namespace {

// The black-hole view of a galactic centre.
constexpr float kBlackHoleScale = 500.0f;
constexpr float kBlackHoleTilt = -12.0f;
// These distances are negative, so the minimum is the one nearest zero; the starting distance of
// -3 lies between -0.01 and -30.
constexpr float kBlackHoleZoomMin = -0.01f;
constexpr float kBlackHoleZoomMax = -30.0f;
constexpr float kBlackHoleZoom = -3.0f;
constexpr const char* kJetColorA = "#3E5D8A";
constexpr const char* kJetColorB = "#2F4663";
constexpr float kJetHeight = 2500.0f;
constexpr float kJetEmissionRate = 4.0f;
constexpr float kJetStartSpeed = 3.0f;
constexpr float kJetStartSize = 1.0f;
constexpr float kJetSizeOverLifetime = 0.4f;
constexpr float kJetLifetime = 1.0f;
constexpr float kRingOuterRadius = 3.0f;
// Children of the black-hole template.
enum BlackHoleChild { kRing = 0, kHole = 1, kJetUp = 2, kJetDown = 3 };

// Gives null both for too few children and for a child without the component, so callers need one
// check. With two children, index 2 fails the test and GetChild is not reached.
template <class T>
T* ChildComponent(engine::GameObject& object, int index) {
    engine::Transform* transform = object.transform();
    return transform->childCount() > index
               ? transform->GetChild(index)->gameObject()->GetComponent<T>()
               : nullptr;
}

// The parse result is ignored; starting from white gives the colour a defined value before the
// call.
engine::Color Html(const char* text) {
    engine::Color color = engine::Color::white();
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// The galaxy type name comes from a list, so its index is tested against the size first. If the
// list is too short, the two fixed types can still match.
bool IsGalaxyView(const GalacticObject& selection) {
    const std::vector<std::string>& strings = OrvennaGlobals::Instance()->GalaxyStrings;
    const auto index = static_cast<std::size_t>(galaxykeys::GalaxyTypeStringIndex);
    return (index < strings.size() && selection.TYPE == strings[index]) ||
           selection.TYPE == galaxykeys::RegionType ||
           selection.TYPE == galaxykeys::SatelliteGalaxyType;
}

// A template that lacks one jet still builds, since null is skipped. The sign of the height picks
// the side: 2500 puts the jet above the parent's origin, -2500 below it.
void SetJet(space::ParticleSystem* jet, float height, engine::Color a, engine::Color b) {
    if (jet == nullptr) {
        return;
    }
    jet->transform()->localPosition = engine::Vector3(0.0f, height, 0.0f);
    jet->startColor.min = a;
    jet->startColor.max = b;
    jet->emissionRate = kJetEmissionRate;
    jet->startSpeed = kJetStartSpeed;
    jet->startSize = kJetStartSize;
    jet->sizeOverLifetime = kJetSizeOverLifetime;
    jet->startLifetime = kJetLifetime;
}

}  // namespace

// Both handlers drop the string that the signal carries.
void Create3DGalacticStructure::BindSignals() {
    ui::Signals::Bind(this, galaxykeys::signals::CreateStructure,
                      [this](const std::string&) { RecreateCurrentStructure(); });
    ui::Signals::Bind(this, galaxykeys::signals::HideShip,
                      [this](const std::string&) { HideShip(false); });
}

void Create3DGalacticStructure::Start() {
    BindSignals();
    // The tutorial replaces the selection with the first catalogue object. With an absent or empty
    // catalogue, foundObj stays as it was.
    if (CommonGlobals::duringTutorial) {
        if (OrvennaGlobals::GalacticObjects && !OrvennaGlobals::GalacticObjects->empty()) {
            Scene1Globals::foundObj = OrvennaGlobals::GalacticObjects->front();
        }
    } else {
        // A standard exception from the analytics call is logged and dropped, so that it does not
        // stop the structure from being built.
        try {
            const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
            CommonGlobals::LogAnalyticsEvent("Create3DGalacticStructure", "objname",
                                             selection ? selection->NAME.value_or("") : "");
        } catch (const std::exception& failure) {
            engine::Log::Line(failure.what());
        }
    }
    CheckStructure(true);
    ui::Signals::Send(galaxykeys::signals::JumpToScene1);
    ui::Signals::Send(appsignals::UpgradeShipSpeed);
}

// For an ordinary structure, value decides whether the flight button and, outside the tutorial,
// the map button are shown; galaxy views ignore it. The camera moves to its start position before
// the selection is tested, so that happens even when there is nothing to build.
void Create3DGalacticStructure::CheckStructure(bool value) {
    Scene1Globals* globals = Scene1Globals::Instance();
    globals->PlaceCamera(Scene1Globals::kCameraStart);
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    if (!selection) {
        engine::Log::Line("Create3DGalacticStructure: nothing is selected; nothing to build");
        return;
    }
    if (IsGalaxyView(*selection)) {
        SetShown(FlightModeButton, false);
        // A missing name counts as empty and therefore not as a centre. The text may stand
        // anywhere in the name.
        if (selection->NAME.value_or("").find(galaxykeys::GalacticCenter) == std::string::npos) {
            ui::Signals::Send(galaxykeys::signals::CreateSatelliteGalaxies);
            return;
        }
        BuildBlackHoleView();
        return;
    }
    if (!CommonGlobals::duringTutorial) {
        SetShown(globals->StructuresMapButton, value);
    }
    // The selection that was tested is the one built: the warp's object may be unset or
    // another one.
    const GalacticObject built = *selection;
    CreateStructure(built.STRUCTURELAYERS, built.CI,
                    globals->Scene1Parent ? globals->Scene1Parent->transform() : nullptr);
    SetShown(FlightModeButton, value);
}

// Needs both the template and the scene root, and returns before changing the tilt, gestures or
// zoom when one is absent.
void Create3DGalacticStructure::BuildBlackHoleView() {
    Scene1Globals* globals = Scene1Globals::Instance();
    engine::GameObject* source = OrvennaGlobals::Instance()->SuperMassiveBlackHolePrefab.get();
    engine::GameObject* root = globals->Scene1Parent.get();
    if (source == nullptr || root == nullptr) {
        engine::Log::Line("Create3DGalacticStructure: no black-hole template or scene root");
        return;
    }
    engine::GameObject* view = engine::GameObject::Instantiate(source, root->transform());
    instantiatedStructure = view;
    // The ring and the hole get a local scale of 500, while the jets keep the template's scale and
    // are placed by SetJet.
    for (int child : {kRing, kHole}) {
        if (view->transform()->childCount() > child) {
            view->transform()->GetChild(child)->localScale =
                engine::Vector3(kBlackHoleScale, kBlackHoleScale, kBlackHoleScale);
        }
    }
    // The tilt goes on the root, so ring, hole and jets turn together.
    root->transform()->SetLocalEulerAngles(engine::Vector3(kBlackHoleTilt, 0.0f, 0.0f));
    // This view swaps the scene's pinch scaling for the camera gesture; RevertToScale swaps them
    // back.
    if (scene1PinchScale) {
        scene1PinchScale->SetEnabled(false);
    }
    if (cameraMultiPinch) {
        cameraMultiPinch->SetEnabled(true);
    }
    if (customZoomDistance) {
        customZoomDistance->setMinDistance(kBlackHoleZoomMin);
        customZoomDistance->setMaxDistance(kBlackHoleZoomMax);
        customZoomDistance->setDistance(kBlackHoleZoom);
    }
    const engine::Color a = Html(kJetColorA);
    const engine::Color b = Html(kJetColorB);
    if (auto* hole = ChildComponent<space::BlackHole>(*view, kHole)) {
        hole->tintColor = b;
    }
    SetJet(ChildComponent<space::ParticleSystem>(*view, kJetUp), kJetHeight, a, b);
    SetJet(ChildComponent<space::ParticleSystem>(*view, kJetDown), -kJetHeight, a, b);
    if (auto* ring = ChildComponent<space::Ring>(*view, kRing)) {
        ring->radiusOuter = kRingOuterRadius;
    }
    if (!CommonGlobals::duringTutorial) {
        SetShown(globals->StructuresMapButton, true);
    }
}

// The old structure goes first, while instantiatedStructure still refers to it. The root's scale
// then follows the mode: 10 when the flight settings scene is loaded, 0.002 otherwise.
void Create3DGalacticStructure::RecreateCurrentStructure() {
    DestroyStructure();
    engine::GameObject* root = Scene1Globals::Instance()->Scene1Parent.get();
    const bool flying = engine::SceneManager::IsLoaded(galaxykeys::FlightModeSettingsScene);
    const float scale = flying ? kFlightModeScale : kStructureScale;
    if (root != nullptr) {
        root->transform()->localScale = engine::Vector3(scale, scale, scale);
    }
    CheckStructure(!flying);
    if (!flying) {
        return;
    }
    // DestroyStructure emptied this list and the build refilled it, so these scalers are new and
    // are divided once per rebuild: a multiplier of 2 becomes 0.002.
    for (const engine::Ref<engine::GameObject>& star : Scene1Globals::CustomStars) {
        if (auto* scaler = star ? star->GetComponent<space::FloatingScaler>() : nullptr) {
            scaler->multiplier /= kFlightModeScalerDivisor;
        }
    }
}

void Create3DGalacticStructure::DestroyStructure() {
    // Immediate destruction removes the old structure before the rebuild goes on in the same call.
    if (engine::GameObject* structure = instantiatedStructure.get()) {
        engine::DestroyImmediate(structure);
    }
    instantiatedStructure = nullptr;
    // Member stars are children of the structure and went with it, so clearing their list is
    // enough. Labels hang under PinHolder instead and have to be destroyed separately.
    Scene1Globals::CustomStars.clear();
    CommonGlobals::DestroyObjectsInList(Scene1Globals::StarPins);
    RevertToScale();
}

// Undoes the gesture swap of BuildBlackHoleView and returns the camera to its parent's origin. A
// reference that is unset skips its own step and leaves the others to run.
void Create3DGalacticStructure::RevertToScale() {
    if (scene1PinchScale) {
        scene1PinchScale->SetEnabled(true);
    }
    if (cameraMultiPinch) {
        cameraMultiPinch->SetEnabled(false);
    }
    if (space::Camera* camera = Scene1Globals::Instance()->SceneCamera.get()) {
        camera->transform()->localPosition = engine::Vector3::zero();
    }
}

// The argument is the visibility: false hides the ship and true shows it. The ship object itself
// stays active; its renderer, second child and thrusters are switched instead.
void Create3DGalacticStructure::HideShip(bool value) {
    engine::GameObject* ship = CommonGlobals::CurrentSpaceShip.get();
    if (ship == nullptr) {
        return;
    }
    if (auto* renderer = ship->GetComponent<space::MeshRenderer>()) {
        renderer->rendererEnabled = value;
    }
    if (ship->transform()->childCount() > 1) {
        ship->transform()->GetChild(1)->gameObject()->SetActive(value);
    }
    try {
        // Passing true includes inactive objects; otherwise thrusters hidden earlier would not be
        // found when the ship is shown again.
        for (space::Thruster* thruster : ship->GetComponentsInChildren<space::Thruster>(true)) {
            thruster->gameObject()->SetActive(value);
        }
    } catch (const std::exception&) {
        // A ship without its thrusters still hides.
    }
}

void Create3DGalacticStructure::HideShipFlagFromMenu(bool value) {
    CommonGlobals::isShipHiddenFromShipMenu = value;
}

// Here too the argument is the visibility: true shows the labels, false hides them.
void Create3DGalacticStructure::HideClusterNames(bool active) {
    for (const engine::Ref<engine::GameObject>& label : Scene1Globals::StarPins) {
        if (label) {
            label->SetActive(active);
        }
    }
}

}  // namespace Orvenna::GalaxyScene::S1
