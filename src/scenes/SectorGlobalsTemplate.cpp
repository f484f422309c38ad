/*
 * Builds the object that holds the sector scene's shared references, Scene3Globals, together with
 * the interface and world objects it points at. BuildSectorGlobals adds the component first, then
 * BuildCanvas and BuildWorld create objects and store them in its fields, and the two label
 * templates come last. Controls that depend on a mode, such as orbit, flight or walking, are
 * created hidden, so that other code only has to switch them on. The joysticks and sliders get
 * their ranges and starting settings here as well.
 */
#include "scenes/SectorGlobalsTemplate.h"

#include <string>

#include "flight/MobileJoystick.h"
#include "menus/GenerateBackground.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipTrigger.h"
#include "scenes/RichBillboardTextTemplate.h"
#include "scenes/TextAboveTemplate.h"
#include "scenes/UiObject.h"
#include "scenes/WidgetParts.h"

namespace scenes {

namespace {

// Returns the object it was given, so hiding can be chained into an assignment or an AddComponent
// call.
engine::GameObject* MakeHidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// A joystick's caption pair: the plain label "Text" and the rich label "RichText".
void MakeCaptions(Scene3Globals& globals, engine::Transform* joystick, bool look) {
    // Both labels are made for a joystick and stored in the pair of fields that look selects. They
    // start with the same word, the rich one copying the plain one, so the two must be changed
    // together later.
    ui::Text* plain = MakeUi("Text", joystick->transform())->AddComponent<ui::Text>();
    ui::RichText* rich = MakeUi("RichText", joystick->transform())->AddComponent<ui::RichText>();
    plain->text = look ? "Look" : "Move";
    rich->SetText(plain->text);
    (look ? globals.LookJoystickText : globals.MoveJoystickText) = plain;
    (look ? globals.LookJoystickRichText : globals.MoveJoystickRichText) = rich;
}

// A joystick widget on its object: the base is the object's image, the knob a child. The look
// joystick is a touch pad that lets go when the finger stops; the move joystick is a stick.
MobileJoystick* AddJoystick(engine::GameObject* object, bool look) {
    // The object must come from MakeUi or otherwise have a RectTransform, as its size is set
    // through the existing component. It must not have an Image yet, because the base image is
    // added here.
    constexpr float kBaseSize = 300.0f;
    constexpr float kKnobSize = 100.0f;
    object->GetComponent<ui::RectTransform>()->sizeDelta = {kBaseSize, kBaseSize};
    auto* joystick = object->AddComponent<MobileJoystick>();
    joystick->bg = object->AddComponent<ui::Image>();
    // The knob is a child of the base, so it moves with it. At 100 against 300 it covers a third
    // of the base's width.
    engine::GameObject* knob = MakeUi("Knob", object->transform());
    knob->GetComponent<ui::RectTransform>()->sizeDelta = {kKnobSize, kKnobSize};
    joystick->Jbutton = knob->AddComponent<ui::Image>();
    // Both flags follow look: on for the touch pad, off for the stick.
    joystick->m_Drag = look;
    joystick->StopJoyStick = look;
    // Just the stick's sensitivity is set here; the look pad keeps the defaults of MobileJoystick.
    // Deriving it from kStickRange keeps the response at the edge the same if that range is
    // changed.
    if (!look) {
        // The stick gives full thrust at the edge of its base.
        joystick->sensitivityX = joystick->sensitivityY = 2.0f / MobileJoystick::kStickRange;
    }
    return joystick;
}

// The animation speed, from a standstill at 0 to the fastest row of the speed table at 100;
// every move applies it to the system's animations at once.
ui::Slider* BuildTimeSlider(engine::Transform* parent) {
    constexpr float kFastest = 100.0f;
    auto* slider = MakeUi("TimeSlider", parent)->AddComponent<ui::Slider>();
    // The maximum is set before the listener is added, so setting up the range cannot call
    // RVScriptsSpeed while globals.timeSlider is still unassigned.
    slider->SetMaxValue(kFastest);
    // The new value is not passed on, as RVScriptsSpeed is static and takes no argument.
    slider->onValueChanged.AddListener([](float) { Scene3Globals::RVScriptsSpeed(); });
    return slider;
}

// The walking player's slider: the landed planet's spin in degrees per second, from still to
// a turn every twelve seconds.
ui::Slider* BuildPlayerTimeSlider(engine::Transform* parent) {
    // At 30 degrees per second a full turn takes 360 / 30 = 12 seconds.
    constexpr float kFastestSpin = 30.0f;
    // Hidden from the start, unlike the time slider, and without a listener: a reader has to fetch
    // the value from the slider.
    auto* slider = MakeHidden(MakeUi("PlayerTimeSlider", parent))->AddComponent<ui::Slider>();
    slider->SetMaxValue(kFastestSpin);
    return slider;
}

// Objects are created under the canvas root in the order of these lines. The fields are plain
// references to them, so an object taken out here leaves its field empty for the code that uses
// it.
void BuildCanvas(Scene3Globals& globals, engine::Scene& scene) {
    engine::GameObject* canvas = engine::GameObject::Create("MasterCanvas", &scene);
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    engine::Transform* root = canvas->transform();
    globals.MasterCanvas = canvas;

    // These two buttons are visible from the start; the other buttons below are created hidden.
    globals.exitSystemButton = MakeImageButton("ExitSystemButton", root);
    globals.SearchButton = MakeImageButton("SearchButton", root);
    globals.ExitOrbit = MakeHidden(MakeImageButton("ExitOrbit", root));
    globals.PlayerWalkButton = MakeHidden(MakeImageButton("PlayerWalkButton", root));
    // The shake is attached while the button is still hidden, so it is in place when the button
    // first appears.
    widgets::AddShake(globals.PlayerWalkButton->GetComponent<ui::Button>());
    globals.HideShipButton = MakeHidden(MakeImageButton("HideShipButton", root));
    globals.LeftRollButton = MakeHidden(MakeImageButton("LeftRollButton", root));
    globals.RightRollButton = MakeHidden(MakeImageButton("RightRollButton", root));
    // Both roll buttons get the same pulsing hint, which is why they are handled together after
    // being stored.
    for (engine::GameObject* roll : {globals.LeftRollButton.get(), globals.RightRollButton.get()}) {
        widgets::AddPulsingHint(roll);
    }
    globals.PlaceFlagButton = MakeHidden(MakeImageButton("PlaceFlagButton", root));
    globals.ExitPlayerModeButton = MakeHidden(MakeImageButton("ExitPlayerModeButton", root));
    globals.HidePlayerButton = MakeHidden(MakeImageButton("HidePlayerButton", root));
    globals.ExitFlightModeButton = MakeHidden(MakeImageButton("ExitFlightModeButton", root));
    globals.FlightModeSettingsButton =
        MakeHidden(MakeImageButton("FlightModeSettingsButton", root));
    globals.CharacterMenuButton = MakeHidden(MakeImageButton("CharacterMenuButton", root));
    globals.ShipMenuButton = MakeHidden(MakeImageButton("ShipMenuButton", root));
    globals.FlagMenuButton = MakeHidden(MakeImageButton("FlagMenuButton", root));
    // This field holds the button's transform and not its object, so switching it on or off goes
    // through gameObject().
    globals.PlayerJumpButton = MakeHidden(MakeImageButton("PlayerJumpButton", root))->transform();
    globals.RatingPopup = MakeHidden(MakeUi("RatingPopup", root));

    // The captions and tooltips are made before AddJoystick, which adds the knob, so the knob
    // comes last among the joystick's children.
    engine::GameObject* look = MakeUi("LookJoystick", root);
    engine::GameObject* move = MakeUi("MoveJoystick", root);
    MakeCaptions(globals, look->transform(), true);
    MakeCaptions(globals, move->transform(), false);
    // The tooltips are children of their joysticks, so hiding a joystick hides its tooltip as
    // well. They start hidden and get their triggers below.
    globals.LookJoystickTooltip = MakeHidden(MakeUi("LookJoystickTooltip", look->transform()));
    globals.MoveJoystickTooltip = MakeHidden(MakeUi("MoveJoystickTooltip", move->transform()));
    globals.LookJoystickTooltip->AddComponent<ui::TooltipTrigger>();
    globals.MoveJoystickTooltip->AddComponent<ui::TooltipTrigger>();
    globals.lookJoystick = AddJoystick(look, true);
    globals.moveJoystick = AddJoystick(move, false);

    globals.timeSlider = BuildTimeSlider(root);
    globals.playerTimeSlider = BuildPlayerTimeSlider(root);
    globals.infoPanelCurrentObject =
        MakeUi("InfoPanelCurrentObject", root)->AddComponent<ui::Text>();
    globals.currentOptionText = MakeUi("CurrentOptionText", root)->AddComponent<ui::Text>();
    // The image's object is what is hidden here, so showing it means activating the object and not
    // just the Image component.
    globals.outerCore = MakeHidden(MakeUi("OuterCore", root))->AddComponent<ui::Image>();
    globals.PinHolder = MakeUi("PinHolder", root);
}

// Creates the objects outside the canvas: the sky, the Scene3 root, the ship and its camera.
void BuildWorld(Scene3Globals& globals, engine::Scene& scene) {
    engine::GameObject* background = engine::GameObject::Create("Background", &scene);
    // The sky the system spawner re-rolls for every system but the home one.
    auto* sky = background->AddComponent<Orvenna::SectorScene::S3::GenerateBackground>();
    // Stars is created before Clouds, which makes it child 0 of Background. Code that finds the
    // star backdrop by index relies on this order.
    sky->StarScript = engine::GameObject::Create("Stars", background->transform())
                          ->AddComponent<space::Backdrop>();
    sky->CloudScript = engine::GameObject::Create("Clouds", background->transform())
                           ->AddComponent<space::Backdrop>();
    globals.background = background;
    globals.scene3 = engine::GameObject::Create("Scene3", &scene);
    engine::GameObject* ship = engine::GameObject::Create("RocketShip", &scene);
    globals.RocketShip = ship;
    // A child of the ship, so whatever is placed under it moves and turns with the ship.
    globals.SceneShipParent =
        engine::GameObject::Create("SceneShipParent", ship->transform())->transform();
    // The camera is a root of its own and not a child of the ship, so it does not follow the ship
    // by itself. It starts hidden.
    globals.SpaceShipCamera = MakeHidden(engine::GameObject::Create("SpaceShipCamera", &scene));
}

}  // namespace

// The returned component lives on an object of the scene, so the pointer is good for as long as
// that object exists.
Scene3Globals* BuildSectorGlobals(engine::Scene& scene) {
    engine::GameObject* object = engine::GameObject::Create("Scene3Globals", &scene);
    auto* globals = object->AddComponent<Scene3Globals>();
    BuildCanvas(*globals, scene);
    BuildWorld(*globals, scene);
    // The templates are built without the scene and just referenced here, ready to be copied for
    // labels.
    globals->richBillboardText = BuildRichBillboardTextTemplate();
    globals->textAbovePrefab = BuildTextAboveTemplate();
    return globals;
}

}  // namespace scenes
