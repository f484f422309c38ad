/*
 * Assembles the objects for orbiting, picking and flying in the sector scene. BuildOrbitCameras
 * comes first: it makes two pivoted cameras and stores their zoom scripts in the globals, and its
 * result is passed to BuildWarpPin. That function puts the pin on the master canvas, joins it to
 * the main camera, and then adds its controls and the ship. Buttons act through checked references
 * to the pin, so a press after it is gone is ignored.
 */
#include "scenes/FlightTemplates.h"

#include <string>

#include "extras/ContentFitterRefresh.h"
#include "flight/ResetCamera.h"
#include "flight/StopRotation.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/FloatingWarp.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/ShipRigTemplate.h"
#include "scenes/UiObject.h"
#include "scenes/WalkingPlayer.h"

namespace scenes {

namespace {

using Orvenna::SectorScene::WarpPinExtra;

// The orbit cameras see from close in to far beyond any system.
constexpr float kOrbitFarClip = 1e9f;

// A UI object filling its parent.
engine::GameObject* MakeStretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    auto* area = object->GetComponent<ui::RectTransform>();
    // Anchors at opposite corners tie the size to the parent, and a zero size delta adds nothing
    // to it. In a parent 1920 wide the object is 1920 wide, and it follows later changes of the
    // parent.
    area->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area->sizeDelta = {0.0f, 0.0f};
    return object;
}

// Returns the object already inactive; callers may still add components to it, as BuildPinControls
// does.
engine::GameObject* MakeHiddenUi(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = MakeUi(name, parent);
    object->SetActive(false);
    return object;
}

// A pivot turned by a one-finger look drag with its camera at child 0, zoomed by a pinch.
struct OrbitRig {
    input::PitchYaw* look;
    // Lives on the pivot, next to the look script, and moves the camera below it.
    CustomZoomDistance* zoom;
    input::PinchScale* pinch;
    engine::Transform* camera;
};

// The pivot carries the look, zoom and pinch scripts, while the camera is its first child, so
// turning the pivot swings the camera around it. The terrain camera may be null, as it is for the
// second rig.
OrbitRig MakeOrbitRig(engine::Scene& scene, const std::string& name,
                      engine::Transform* terrainCamera) {
    engine::GameObject* pivot = engine::GameObject::Create(name + "Pivot", &scene);
    auto* look = pivot->AddComponent<input::PitchYaw>();
    engine::GameObject* camera = engine::GameObject::Create(name, pivot->transform());
    camera->AddComponent<space::Camera>()->farClipPlane = kOrbitFarClip;
    auto* zoom = pivot->AddComponent<CustomZoomDistance>();
    // The zoom script needs both the camera and the look script, which is why it is set up after
    // them.
    zoom->mainCamera = camera->transform();
    zoom->terrainCamera = terrainCamera;
    zoom->lookScript = look;
    auto* pinch = pivot->AddComponent<input::PinchScale>();
    // Pinches reach the zoom as a factor on its distance, not as a new distance. The reference
    // guards against a pinch that arrives after the zoom script is gone.
    engine::Ref<CustomZoomDistance> zoomed(zoom);
    pinch->onPinch.AddListener([zoomed](float scale) {
        if (zoomed) {
            zoomed->MultiplyDistance(scale);
        }
    });
    return {look, zoom, pinch, camera->transform()};
}

// The ship model shakes between the ship's shake signals.
ShakeShip* AddShipShake(Scene3Globals& globals) {
    // Without a ship parent there is nothing to shake; the null result ends up in the returned
    // OrbitCameras, so users of that field must expect it.
    engine::Transform* parent = globals.SceneShipParent.get();
    if (parent == nullptr) {
        return nullptr;
    }
    auto* shake = engine::GameObject::Create("ShipModel", parent)->AddComponent<ShakeShip>();
    // Starts disabled, so the model stays still until the first ShakeOn signal.
    shake->SetEnabled(false);
    ui::Signals::Bind(shake, appsignals::ShakeOn,
                      [shake](const std::string&) { shake->SetEnabled(true); });
    ui::Signals::Bind(shake, appsignals::ShakeOff,
                      [shake](const std::string&) { shake->SetEnabled(false); });
    return shake;
}

// The pin itself: it fades as a group and follows its target across the canvas.
void BuildPinRect(WarpPinExtra& pin, engine::Transform* area) {
    engine::GameObject* rect = MakeUi("Pin", area);
    pin.rect = rect->GetComponent<ui::RectTransform>();
    pin.group = rect->AddComponent<ui::CanvasGroup>();
    // The pin is active from the start but fully transparent, so its scripts and layout exist
    // before it is first shown.
    pin.group->alpha = 0.0f;
    pin.cfr = rect->AddComponent<ContentFitterRefresh>();
    engine::Transform* own = rect->transform();
    pin.TopInfo = MakeUi("TopInfo", own)->AddComponent<ui::Image>();
    pin.title = MakeUi("Title", own)->AddComponent<ui::Text>();
    pin.ObjectIcon = MakeUi("ObjectIcon", own);
    pin.ObjectIcon->AddComponent<ui::Image>();
    pin.PinHeader = MakeUi("PinHeader", own);
    pin.CenterSystem = MakeImageButton("CenterSystem", own, false);
    pin.DeselectButton = MakeImageButton("DeselectButton", own)->GetComponent<ui::RectTransform>();
    pin.VisitS3Button = MakeImageButton("VisitS3Button", own, false);
    pin.InfoButton = MakeImageButton("InfoButton", own);
    engine::Ref<WarpPinExtra> self(&pin);
    // In the sector view the visit button warps into the picked system; in the system view it
    // visits the picked body.
    pin.VisitS3Button->GetComponent<ui::Button>()->onClick.AddListener([self] {
        if (!self) {
            return;
        }
        // The view is looked up at each press, because the same button serves both views. A
        // missing or inactive Scene3 means the sector view and leads to ZoomTransition; an active
        // one leads to VisitSystemObj.
        engine::GameObject* system = Scene3Globals::Scene3.get();
        if (system == nullptr || !system->activeInHierarchy()) {
            self->ZoomTransition();
        } else {
            self->VisitSystemObj();
        }
    });
    pin.DeselectButton->gameObject()->GetComponent<ui::Button>()->onClick.AddListener([self] {
        if (self) {
            self->ResetTargetNoDelay();
        }
    });
    pin.CenterSystem->GetComponent<ui::Button>()->onClick.AddListener([self] {
        if (self) {
            self->CenterSystemObject();
        }
    });
}

// The scene's UI the pin shows and hides for the later steps.
void BuildPinControls(WarpPinExtra& pin, Scene3Globals& globals, engine::Transform* canvas) {
    pin.NameLabel = MakeUi("NameLabel", canvas)->AddComponent<ui::Text>();
    pin.FakeShield = MakeHiddenUi("FakeShield", canvas);
    pin.FakeShield->AddComponent<ui::Image>();
    pin.BG = MakeHiddenUi("CompactObjectBackdrop", canvas);
    pin.BG->AddComponent<ui::Image>();
    pin.LoadingCircle = MakeHiddenUi("LoadingCircle", canvas);
    // This button belongs to the scene globals and is not created here, so it may be missing.
    // BuildShipMode adds a second listener to it for the proximity check.
    pin.ExitOrbitButton = globals.ExitOrbit;
    if (auto* exit =
            pin.ExitOrbitButton ? pin.ExitOrbitButton->GetComponent<ui::Button>() : nullptr) {
        engine::Ref<WarpPinExtra> self(&pin);
        exit->onClick.AddListener([self] {
            if (self) {
                self->ExitOrbit();
            }
        });
    }
    pin.ExitSubSystemButton = MakeImageButton("ExitSubSystemButton", canvas, false);
    engine::Ref<WarpPinExtra> self(&pin);
    pin.ExitSubSystemButton->GetComponent<ui::Button>()->onClick.AddListener([self] {
        if (self) {
            self->ExitCenterSystemObject();
        }
    });
    pin.FlightModeButton = MakeImageButton("FlightModeButton", canvas, false);
    pin.RefreshButton = MakeImageButton("RefreshButton", canvas, false);
    pin.ZoomTwistTooltip = MakeHiddenUi("ZoomTwistTooltip", canvas);
    // The slider is optional; without one, pin.Slider is left as it was.
    if (ui::Slider* slider = globals.timeSlider.get()) {
        pin.Slider = slider->gameObject();
    }
}

// The flyable ship and the flight-mode buttons: entering places the ship beside the visited
// body and starts flying it; leaving stops the joysticks, switches the ship's shield and
// shaking off and puts the view back. Leaving the orbit ends the proximity check's visit.
void BuildShipMode(WarpPinExtra& pin, Scene3Globals& globals, engine::Scene* scene) {
    // The rig is kept by value in the listeners below, so they do not refer to this local after
    // the function returns.
    const ShipRig rig = BuildShipRig(globals, scene);
    pin.SpaceShip = rig.body;
    // The walking player is built on the ship body's object, so it is skipped when the rig has no
    // body. It also takes the pin's FakeShield, which BuildPinControls must have created already.
    if (space::FloatingRigidbody* body = rig.body.get()) {
        BuildWalkingPlayer(globals, *body->gameObject(), scene, pin.FakeShield);
    }
    engine::Ref<WarpPinExtra> self(&pin);
    if (auto* enter = pin.FlightModeButton->GetComponent<ui::Button>()) {
        enter->onClick.AddListener([self, rig] {
            if (self) {
                // The ship is placed first and only then set flying, so that flight starts from
                // beside the visited body and not from the ship's old position.
                self->CopyRocketShipLocation();
                rig.SetFlying(true);
            }
        });
    }
    // The proximity check puts the bodies back when the visit ends.
    if (auto* exitOrbit =
            pin.ExitOrbitButton ? pin.ExitOrbitButton->GetComponent<ui::Button>() : nullptr) {
        // Holds its own reference to the proximity check, so it works independently of the pin's
        // ExitOrbit listener on the same button.
        exitOrbit->onClick.AddListener([proximity = rig.proximity] {
            if (proximity) {
                proximity->OnExit();
            }
        });
    }
    engine::GameObject* exit = globals.ExitFlightModeButton.get();
    if (auto* leave = exit ? exit->GetComponent<ui::Button>() : nullptr) {
        // All three steps depend on the pin being alive, even the static ResetShipScripts. Flying
        // is switched off before the ship's scripts are reset and the view is handed back.
        leave->onClick.AddListener([self, rig] {
            if (self) {
                rig.SetFlying(false);
                WarpPinExtra::ResetShipScripts();
                self->ResumeOrientation();
            }
        });
    }
}

}  // namespace

OrbitCameras BuildOrbitCameras(engine::Scene& scene, Scene3Globals& globals) {
    engine::GameObject* terrain = engine::GameObject::Create("TerrainCamera", &scene);
    terrain->AddComponent<space::Camera>()->farClipPlane = kOrbitFarClip;
    // A terrain camera already present in the globals is kept.
    if (!globals.terrainCamera) {
        globals.terrainCamera = terrain->transform();
    }
    const OrbitRig first = MakeOrbitRig(scene, "OrbitCamera", terrain->transform());
    // Gets no terrain camera, so only the first rig is linked to one.
    const OrbitRig second = MakeOrbitRig(scene, "OrbitCamera2", nullptr);
    globals.customZoomScript = first.zoom;
    globals.customZoomScript2 = second.zoom;
    engine::GameObject* field = engine::GameObject::Create("WarpField", first.camera);
    // As a child of the first orbit camera, the field keeps this offset of 20 units along the
    // camera's own z axis however the camera turns. It stays inactive until it is needed.
    field->transform()->localPosition = {0.0f, 0.0f, -20.0f};
    field->SetActive(false);
    // Sits on the first rig's pivot and works with that rig's scripts only. The globals'
    // mainCamera is read here, so it should be set before this function is called.
    auto* reset = first.look->gameObject()->AddComponent<ResetCamera>();
    reset->cameraScript = first.look;
    reset->cameraZoomScript = first.pinch;
    reset->MainCameraRT = globals.mainCamera;
    // The values follow the member order of OrbitCameras, so a change there must be repeated here.
    // The ship shake is created in this statement and may be null.
    return {first.look,   first.zoom, second.zoom,          first.pinch,
            second.pinch, field,      AddShipShake(globals)};
}

// Returns null when there is no master canvas, before anything is created or added to the camera.
// The camera itself must not be null. The warp and look scripts are added to it on each call, so
// it should be called once per camera.
WarpPinExtra* BuildWarpPin(Scene3Globals& globals, engine::Transform* camera,
                           const OrbitCameras& orbit) {
    engine::GameObject* canvas = globals.MasterCanvas.get();
    if (canvas == nullptr) {
        return nullptr;
    }
    engine::GameObject* holder = MakeStretched("WarpPinHolder", canvas->transform());
    engine::GameObject* area = MakeStretched("WarpPinExtra", holder->transform());
    auto* pin = area->AddComponent<WarpPinExtra>();
    pin->parent = area->GetComponent<ui::RectTransform>();
    // The two camera components are looked up, not added, so they should be on the camera object
    // beforehand; the warp and look scripts are created here.
    pin->floatingCamera = camera->GetComponent<space::FloatingCamera>();
    pin->worldCamera = camera->GetComponent<space::Camera>();
    pin->warp = camera->gameObject()->AddComponent<space::FloatingWarp>();
    pin->LookScript = camera->gameObject()->AddComponent<Orvenna::CameraS3>();
    pin->MainCamera = camera;
    pin->CameraLookScript = orbit.look;
    pin->multiPinchScript = orbit.pinch;
    pin->multiPinchScript2 = orbit.pinch2;
    pin->stopRotationScript = area->AddComponent<StopRotation>();
    if (engine::GameObject* ship = globals.RocketShip.get()) {
        pin->RocketShip = ship->GetComponent<space::FloatingObject>();
        // An existing FloatingObject is reused, so the ship does not end up with two.
        if (!pin->RocketShip) {
            pin->RocketShip = ship->AddComponent<space::FloatingObject>();
        }
    }
    // Where the camera returns when an orbit is left: the system view's own place. Its name
    // keeps it out of picking.
    engine::GameObject* home =
        engine::GameObject::Create(std::string(WarpPinExtra::UnpickableMark) + " SystemViewHome",
                                   camera->gameObject()->scene());
    home->AddComponent<space::FloatingPoint>();
    pin->InitialTarget = home->AddComponent<space::FloatingTarget>();
    pin->InitialTarget->warpDistance = space::FloatingLength(0.0);
    // This order is required: BuildShipMode uses the FakeShield, FlightModeButton and
    // ExitOrbitButton that BuildPinControls sets, and it reads the flight button without a null
    // check.
    BuildPinRect(*pin, area->transform());
    BuildPinControls(*pin, globals, canvas->transform());
    BuildShipMode(*pin, globals, camera->gameObject()->scene());
    return pin;
}

}  // namespace scenes
