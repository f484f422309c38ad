/*
 * Prepares the galaxy scene on start and serves its selection, labels and visibility while it
 * runs. Three methods read CommonGlobals::switchJoysticks and have to agree: CheckJoystickPosition
 * maps the controls, SwitchTexts their captions and HideJoystickTooltip the hints. The signal
 * handlers act on state stored beforehand: SelectRegion reads foundObj, and ToggleUIVisibility
 * flips nothing but applies the flag SetUIShown left. CreateObject adds its label to none of the
 * shared lists, so a caller that wants TogglePins to reach it must do that.
 */
#include "galaxy/Scene1Globals.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "flight/CustomZoomDistance.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/SceneHelpers.h"
#include "model/AppSignals.h"
#include "model/SaveTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signals.h"
#include "sector/PinText.h"
#include "sector/SectorKeys.h"

namespace Orvenna::GalaxyScene {

namespace {

void SwapTexts(const engine::Ref<ui::Text>& a, const engine::Ref<ui::Text>& b) {
    if (a && b) {
        std::swap(a->text, b->text);
    }
}

void SwapTexts(const engine::Ref<ui::RichText>& a, const engine::Ref<ui::RichText>& b) {
    if (a && b) {
        // The first text is copied before SetText overwrites it. With only one of the labels set
        // nothing changes, so no text is lost.
        const std::string first = a->text();
        a->SetText(b->text());
        b->SetText(first);
    }
}

void ShowLabels(const std::vector<engine::Ref<engine::GameObject>>& labels, bool shown) {
    for (const engine::Ref<engine::GameObject>& label : labels) {
        SetShown(label, shown);
    }
}

}  // namespace

void Scene1Globals::BindSignals() {
    ui::Signals::Bind(this, galaxykeys::signals::SelectRegion,
                      [this](const std::string&) { SelectRegion(); });
    ui::Signals::Bind(this, appsignals::ToggleUIVisibility,
                      [this](const std::string&) { ToggleUIVisibility(); });
}

void Scene1Globals::Start() {
    BindSignals();
    CommonGlobals::SceneShipParent = SceneShipParent;
    // A saved list replaces the galaxy types; without one, those already in CommonGlobals stay.
    if (std::optional<std::vector<GalaxyType>> saved =
            LoadSavedSetting<std::vector<GalaxyType>>(galaxykeys::GalaxyType)) {
        CommonGlobals::GalaxyTypes = std::move(*saved);
    }
    if (NameLabel) {
        NameLabel->text = CommonGlobals::CurrentName.value_or("");
    }
    if (auto* zoom = SceneCamera ? SceneCamera->GetComponent<CustomZoomDistance>() : nullptr) {
        zoom->setMinDistance(kMinimumZoomDistance);
    }
    CommonGlobals::moveJoystick = moveJoystick;
    CommonGlobals::lookJoystick = lookJoystick;
    CheckJoystickPosition();
    SwitchTexts();
    // The key is saved at the first showing, so later starts leave the hints alone.
    if (!save::KeyExists(galaxykeys::JoystickTips)) {
        SetShown(LookJoystickTooltip, true);
        SetShown(MoveJoystickTooltip, true);
        save::Save(galaxykeys::JoystickTips, true);
    }
}

// Works from the scene's own two fields, not from the published pair, so repeated calls give the
// same result.
void Scene1Globals::CheckJoystickPosition() {
    const bool switched = CommonGlobals::switchJoysticks;
    CommonGlobals::moveJoystick = switched ? lookJoystick : moveJoystick;
    CommonGlobals::lookJoystick = switched ? moveJoystick : lookJoystick;
}

// Swaps in place while the joysticks are not switched, so a second call would put the texts back;
// Start calls it once.
void Scene1Globals::SwitchTexts() {
    if (CommonGlobals::switchJoysticks) {
        return;
    }
    SwapTexts(LookJoystickRichText, MoveJoystickRichText);
    SwapTexts(LookJoystickText, MoveJoystickText);
}

// Unswitched, 2 hides the look hint and 1 the move hint; switched, 2 hides MoveJoystickTooltip and
// 1 LookJoystickTooltip.
void Scene1Globals::HideJoystickTooltip(int value) {
    const bool switched = CommonGlobals::switchJoysticks;
    if (value == 2) {
        SetShown(switched ? MoveJoystickTooltip : LookJoystickTooltip, false);
    } else if (value == 1) {
        SetShown(switched ? LookJoystickTooltip : MoveJoystickTooltip, false);
    }
}

void Scene1Globals::AskRating() {
    if (!CommonGlobals::itsRatingTime || CommonGlobals::duringTutorial ||
        save::KeyExists(sectorkeys::Rating2)) {
        return;
    }
    SetShown(RatingPopup, true);
    // Both keys are saved as soon as the popup is shown, whatever the user answers, and the saved
    // Rating2 stops further asking.
    save::Save(galaxykeys::Rating, true);
    save::Save(sectorkeys::Rating2, true);
}

void Scene1Globals::SelectRegion() {
    const std::string selected = foundObj ? foundObj->NAME.value_or("") : "";
    for (const engine::Ref<input::TouchSelectable>& selectable : TouchSelectables) {
        if (!selectable || !selectable->isSelected()) {
            continue;
        }
        // A region is known by the name of its parent object, which has to equal the selection's
        // NAME; a selected region without a parent is deselected.
        engine::Transform* parent = selectable->transform()->parent();
        if (parent == nullptr || parent->gameObject()->name != selected) {
            selectable->Deselect();
        }
    }
}

void Scene1Globals::DeselectAll() {
    for (const engine::Ref<input::TouchSelectable>& selectable : TouchSelectables) {
        if (selectable && selectable->isSelected()) {
            selectable->Deselect();
        }
    }
}

void Scene1Globals::ToggleUIVisibility() {
    for (const engine::Ref<engine::GameObject>* button :
         {&ExitFlightModeButton, &FlightModeSettingsButton, &HideShipButton, &ShipMenuButton}) {
        SetShown(*button, isUIShown);
    }
}

void Scene1Globals::TogglePins(bool active) {
    if (!active) {
        ShowLabels(OrionPins, false);
    }
    ShowLabels(Scene1Pins, active);
    ShowLabels(StarPins, active);
}

space::FloatingCamera* Scene1Globals::SceneFloatingCamera() const {
    return SceneCamera ? SceneCamera->GetComponentInParent<space::FloatingCamera>(true) : nullptr;
}

void Scene1Globals::PlaceCamera(engine::Vector3d position) const {
    space::FloatingCamera* camera = FloatingCamera.get();
    if (camera == nullptr) {
        return;
    }
    camera->SetSnappedPoint(space::FloatingPosition());
    camera->transform()->SetPosition(position.ToVector3());
}

engine::GameObject* Scene1Globals::CreateObject(const std::string& name,
                                                engine::GameObject* pinHolder,
                                                space::FloatingTarget* target, bool active,
                                                bool hideIfClose, engine::Color color) {
    engine::GameObject* source = CommonGlobals::Instance()->TextAbovePrefab.get();
    if (source == nullptr || pinHolder == nullptr) {
        return nullptr;
    }
    engine::GameObject* label = engine::GameObject::Instantiate(source, pinHolder->transform());
    label->name = name;
    if (auto* pin = label->GetComponent<PinText>()) {
        pin->currentTarget = target;
        // The pin's area is the holder's parent, not the holder itself, and stays null when the
        // holder has no parent.
        engine::Transform* area = pinHolder->transform()->parent();
        pin->parent = area ? area->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
        pin->floatingCamera = SceneFloatingCamera();
        pin->worldCamera = SceneCamera;
        pin->hideIfTooClose = hideIfClose;
    }
    if (auto* title = label->GetComponentInChildren<ui::RichText>(true)) {
        title->color = color;
    }
    // Set last, so a label created hidden already has its target and colour when it is shown
    // later.
    label->SetActive(active);
    return label;
}

// The pointer leads into the list itself and holds only until the list changes or goes. A nameless
// object never matches, since an empty optional is unequal to any string.
const GalacticObject* Scene1Globals::FindGalacticObjectInList(
    const std::string& name, const std::vector<GalacticObject>& list) {
    for (const GalacticObject& object : list) {
        if (object.NAME == name) {
            return &object;
        }
    }
    return nullptr;
}

float Scene1Globals::GetScale(const GalacticObject& node,
                              const std::vector<GalaxyType>& galaxyTypes) {
    // Starting at 1 leaves that scale for a node whose code matches no type; categories with 0.25
    // and 0.5 give 1.75.
    float scale = 1.0f;
    for (const GalaxyType& type : galaxyTypes) {
        if (type.CODE != node.GALAXYTYPE || !type.CATEGORIES) {
            continue;
        }
        for (const NOM_GalaxyType& category : *type.CATEGORIES) {
            scale += category.ECCENTRICITY;
        }
    }
    return scale;
}

}  // namespace Orvenna::GalaxyScene
