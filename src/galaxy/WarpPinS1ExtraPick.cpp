/*
 * Turns a finger press into a target and sets the pin up for it. Pick finds the nearest target: a
 * galaxy model leads to PickRegion, which looks for the target of the region already selected,
 * while another target within reach goes straight to PickExtra. PickExtra resets the buttons and
 * the icon, then leaves the warp button to PickRegionTarget or PickObjectTarget. The steps share
 * Scene1Globals::foundObj as the selection, and the saved SelectRegion key serves as a request
 * that a successful region pick uses up.
 */
#include <string>

#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "flight/CameraS3.h"
#include "flight/TargetPinPick.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/GalaxySelectionRecord.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/WarpPinS1Extra.h"
#include "model/AppSignals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touch.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"

namespace Orvenna::GalaxyScene::S1 {

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string SelectionName() {
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    return selection ? selection->NAME.value_or("") : std::string();
}

std::string ParentName(const space::FloatingTarget& target) {
    const engine::Transform* parent = target.transform()->parent();
    return parent != nullptr ? parent->gameObject()->name : std::string();
}

std::string FirstChildName(const space::FloatingTarget& target) {
    const engine::Transform* own = target.transform();
    return own->childCount() > 0 ? own->GetChild(0)->gameObject()->name : std::string();
}

// Regions and satellites are looked at, not flown into; the Orion Arm opens the arm map.
bool HidesWarp(const GalacticObject& object) {
    return (object.TYPE == galaxykeys::RegionType ||
            object.TYPE == galaxykeys::SatelliteGalaxyType) &&
           object.NAME != galaxykeys::OrionArm;
}

}  // namespace

void WarpPinS1Extra::HandleFingerDown(const input::Finger& finger) {
    if (input::Touch::PointOverGui(finger.screenPosition, guiLayers) || isShipModeOn) {
        return;
    }
    Pick(finger.screenPosition);
}

void WarpPinS1Extra::Pick(engine::Vector2 screenPoint) {
    const space::FloatingWarp* mover = warp.get();
    // A pick during a warp would swap the target while the camera is still flying to it.
    if (!floatingCamera || !worldCamera || (mover != nullptr && mover->IsWarping())) {
        return;
    }
    const targetpin::Nearest nearest =
        targetpin::NearestOnScreen(floatingCamera.get(), worldCamera.get(), screenPoint);
    if (nearest.target == nullptr) {
        currentTarget = nullptr;
        return;
    }
    if (Has(nearest.target->ObjectName(), CloneMark)) {
        // The galaxy model itself: the region selected by touch is what the tap meant, however
        // far from its target the finger went down.
        save::Save(galaxykeys::SelectRegion, SelectionName());
        // PickRegion accepts the saved key only if it equals the selection's name, which is why
        // the key is written just before this call.
        PickRegion();
        return;
    }
    // A nearest target out of reach leaves the current one in place, unlike a search that finds
    // nothing, which clears it.
    if (targetpin::WithinReach(nearest.squared, pickDistance)) {
        PickExtra(nearest.target, false);
    }
}

void WarpPinS1Extra::PickRegion() {
    // Cleared before the checks, so a region without a matching target leaves the pin empty
    // instead of on its former target.
    currentTarget = nullptr;
    const std::string selection = SelectionName();
    // A key left over from another region does not match the selection and is ignored.
    if (!save::KeyExists(galaxykeys::SelectRegion) ||
        save::Load<std::string>(galaxykeys::SelectRegion) != selection ||
        !Scene1Globals::RegionFloatingTargets) {
        return;
    }
    for (const engine::Ref<space::FloatingTarget>& entry : *Scene1Globals::RegionFloatingTargets) {
        space::FloatingTarget* target = entry.get();
        if (target == nullptr) {
            continue;
        }
        // A region's own target is known by its parent, which carries the region's name. The
        // galactic centre has a second way in: the target of the model's copy stands for it.
        if (ParentName(*target) == selection ||
            (Has(target->ObjectName(), CloneMark) && Has(selection, galaxykeys::GalacticCenter))) {
            PickExtra(target, true);
            // Deleted only after a match, so the request is answered once; when no target fits,
            // the key stays.
            save::DeleteKey(galaxykeys::SelectRegion);
            return;
        }
    }
}

void WarpPinS1Extra::PickExtra(space::FloatingTarget* target, bool noCheck) {
    if (target == nullptr) {
        return;
    }
    const std::string name = target->ObjectName();
    // Marked targets are turned away before anything is changed, so the buttons, the icon and the
    // names stay as they were.
    if (Has(name, MassCentreMark) || Has(name, UnpickableMark)) {
        return;
    }
    SetShown(InfoButton, true);
    ui::Signals::Send(appsignals::Destroy3DArrow);
    currentTarget = target;
    if (LookScript) {
        LookScript->target = target->gameObject();
    }
    ShowIcon(*target);
    // Has to be set before PickObjectTarget runs, which looks the catalogue entry up by this name.
    CommonGlobals::CurrentName = name;
    if (cfr) {
        cfr->RefreshContentFitters();
    }
    // Both buttons start hidden and the deselect button moves to its place without a neighbour, so
    // nothing of the former pick remains. The branch at the end shows what fits the new target.
    SetShown(VisitS1Button, false);
    SetShown(CenterObjectButton, false);
    if (DeselectButton) {
        DeselectButton->anchoredPosition = {kDeselectAlone, 0.0f};
    }
    PointTargetIcon();
    if (noCheck) {
        PickRegionTarget(*target);
    } else {
        PickObjectTarget(*target);
    }
}

void WarpPinS1Extra::ShowIcon(space::FloatingTarget& target) {
    ui::Image* icon = ObjectIcon ? ObjectIcon->GetComponent<ui::Image>() : nullptr;
    if (icon == nullptr) {
        return;
    }
    // A target called FloatingTarget says nothing about its region, so the parent's name picks the
    // icon; a model copy uses its first child's name. If that yields no sprite, the second lookup
    // goes by the target's own name.
    const std::string& own = target.ObjectName();
    const std::string iconName = own == RegionTargetName ? ParentName(target)
                                 : Has(own, CloneMark)   ? FirstChildName(target)
                                                         : own;
    engine::SpritePtr sprite = OrvennaGlobals::GetIconType(iconName);
    icon->sprite = sprite ? sprite : CommonGlobals::GetIconType(own);
}

void WarpPinS1Extra::PointTargetIcon() {
    if (TargetIcon) {
        TargetIcon->transform()->SetRotation(
            engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, kTargetIconTurn)));
        TargetIcon->sprite = GoIcon;
    }
}

void WarpPinS1Extra::PickRegionTarget(space::FloatingTarget& target) {
    const std::string region =
        Has(target.ObjectName(), CloneMark) ? FirstChildName(target) : ParentName(target);
    CommonGlobals::CurrentName = region;
    if (OrvennaGlobals::GalacticObjects) {
        for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
            if (object.NAME == region) {
                SaveSelection(object);
            }
        }
    }
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    const std::string selected = SelectionName();
    const bool centre = Has(selected, galaxykeys::GalacticCenter);
    // The galactic centre is exempt from HidesWarp and loses the button only during the tutorial.
    // For a centre of region type outside the tutorial, the first half is false because of !centre
    // and the second because of duringTutorial, so the button is shown.
    const bool hidden = (selection && HidesWarp(*selection) && !centre) ||
                        (centre && CommonGlobals::duringTutorial);
    SetShown(VisitS1Button, !hidden);
}

void WarpPinS1Extra::PickObjectTarget(space::FloatingTarget& target) {
    if (OrvennaGlobals::GalacticObjects) {
        // The loop does not stop at a match: if two entries share the name, the later one ends up
        // in foundObj and decides on the warp button. An entry without a name never matches.
        for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
            if (object.NAME != CommonGlobals::CurrentName) {
                continue;
            }
            Scene1Globals::foundObj = object;
            if (object.TYPE == galaxykeys::SatelliteGalaxyType) {
                SetShown(CenterObjectButton, true);
                if (DeselectButton) {
                    DeselectButton->anchoredPosition = {kDeselectBesideCentre, 0.0f};
                }
            }
            SaveSelection(object);
            PointTargetIcon();
            SetShown(VisitS1Button, !HidesWarp(object));
        }
    }
    // The Solar System and the member stars of a structure open in the sector scene.
    const bool system =
        CommonGlobals::CurrentName == SectorScene::Scene3::DefaultSystem || IsMemberStar(target);
    // Comes after the loop so that it can show a button the catalogue entry's type has hidden, or
    // one for a star with no entry at all. During the tutorial the loop's result stands.
    if (system && !CommonGlobals::duringTutorial) {
        SetShown(VisitS1Button, true);
    }
}

bool WarpPinS1Extra::IsMemberStar(const space::FloatingTarget& target) {
    // Compares the objects themselves and not their names, so a target that merely shares a star's
    // name does not count.
    for (const engine::Ref<engine::GameObject>& star : Scene1Globals::CustomStars) {
        if (star && star.get() == target.gameObject()) {
            return true;
        }
    }
    return false;
}

}  // namespace Orvenna::GalaxyScene::S1
