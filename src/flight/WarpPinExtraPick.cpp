/*
 * Turns a finger press into a picked target and fits the pin's icon, buttons and saved state to
 * it. HandleFingerDown filters the press, Pick finds the nearest target on screen, and PickExtra
 * fills the pin. PickExtra then splits on whether the system scene is active: there the centre
 * button is weighed, otherwise the sector badges are renewed and the name saved. currentTarget is
 * set early because a later step reads it.
 */
#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"
#include "extras/ContentFitterRefresh.h"
#include "flight/CameraS3.h"
#include "flight/TargetPinPick.h"
#include "flight/WarpPinExtra.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/input/Touch.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "server/ObjectInfoRequest.h"

namespace Orvenna::SectorScene {

namespace {

// Where the deselect button sits beside the pin's centre button, and without it.
constexpr float kDeselectBesideCentre = -95.0f;
constexpr float kDeselectAlone = -45.0f;

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The discovery tip a target's name calls for; none for most.
const char* TipFor(const std::string& name) {
    // Saturn shares Jupiter's tip.
    if (name == "Jupiter" || name == "Saturn") {
        return "Jupiter";
    }
    return name == "Neptune" ? "Neptune" : nullptr;
}

// Moons with hand-made looks although no custom model names them.
bool IsHandMadeMoon(const NullableString& name) {
    // An absent name equals neither, so it gives false.
    return name == "Mimas" || name == "Miranda";
}

// Returns a pair: the record's parent first, the record itself second. Both are null while no
// system with components is loaded.
std::pair<ComponentPtr, ComponentPtr> FindInCurrentSystem(const NullableString& name,
                                                          bool includeMC) {
    const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
    if (!system || !system->COMPONENT) {
        return {nullptr, nullptr};
    }
    return CommonGlobals::FindComponent(name, *system->COMPONENT, nullptr, includeMC);
}

// Planets of the Solar System whose centring the pin does not offer.
bool RefusesSolarCentring(const std::string& name) {
    // These names must match in full, while the lower-case word "belt" is refused anywhere in a
    // name.
    for (const char* refused : {"Mercury", "Sun", "Venus", "Ceres", "Makemake"}) {
        if (name == refused) {
            return true;
        }
    }
    return Has(name, "belt");
}

// A failed load is logged and treated like a missing save, so OfferCentreButton then simply offers
// no centring.
std::optional<ObjectInfo> SavedSystem() {
    try {
        if (save::KeyExists(ObjectInfoRequest::SaveKey)) {
            return save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey);
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(failure.what());
    }
    return std::nullopt;
}

}  // namespace

void WarpPinExtra::HandleFingerDown(const input::Finger& finger) {
    if (input::Touch::PointOverGui(finger.screenPosition, guiLayers) || isShipModeOn) {
        return;
    }
    Pick(finger.screenPosition);
}

// Ignored while a warp can still be aborted or a centring glide is running, because changing
// currentTarget then would disturb it.
void WarpPinExtra::Pick(engine::Vector2 screenPoint) {
    space::FloatingWarp* mover = warp.get();
    if (!floatingCamera || !worldCamera || (mover != nullptr && mover->CanAbort()) ||
        warping != 0) {
        return;
    }
    const targetpin::Nearest nearest =
        targetpin::NearestOnScreen(floatingCamera.get(), worldCamera.get(), screenPoint);
    // No target at all clears the pick, but one that is merely out of reach leaves the earlier
    // pick standing.
    if (nearest.target == nullptr) {
        currentTarget = nullptr;
        return;
    }
    if (targetpin::WithinReach(nearest.squared, pickDistance)) {
        PickExtra(nearest.target);
    }
}

// Marked names are turned away before anything changes, so pressing one keeps the previous pick
// and its pin.
void WarpPinExtra::PickExtra(space::FloatingTarget* target) {
    if (target == nullptr) {
        return;
    }
    const std::string name = target->ObjectName();
    if (Has(name, MassCentreMark) || Has(name, UnpickableMark)) {
        return;
    }
    ui::Signals::Send(appsignals::Destroy3DArrow);
    currentTarget = target;
    if (const char* tip = TipFor(name); tip != nullptr && CommonGlobals::HasInstance()) {
        StartCoroutine(CommonGlobals::Instance()->CheckTipExists(tip));
    }
    // Inside a centred subsystem the camera keeps looking at the centred member, whatever is
    // picked.
    if (!Scene3Globals::subSystemEntered && LookScript) {
        LookScript->target = target->gameObject();
    }
    if (ObjectIcon) {
        if (auto* icon = ObjectIcon->GetComponent<ui::Image>()) {
            icon->sprite = CommonGlobals::GetIconType(name);
        }
    }
    const ComponentPtr record = FindInCurrentSystem(name, true).second;
    ColourIcon(record);
    CommonGlobals::CurrentName = name;
    // Shown first, because OfferCentreButton may hide it again further down.
    SetShown(VisitS3Button, true);
    if (Scene3Globals::Scene3 && Scene3Globals::Scene3->activeInHierarchy()) {
        SetShown(ObjectIcon, true);
        // The text is hidden through its alpha, so its object stays active; the sector branch
        // makes it opaque again.
        if (TopInfo) {
            TopInfo->color.a = 0.0f;
        }
        OfferCentreButton(record);
    } else {
        SetShown(ObjectIcon, false);
        if (TopInfo) {
            TopInfo->color.a = 1.0f;
        }
        RenewSectorBadges(name);
        save::Save(sectorkeys::SystemNameToGO, name);
    }
    // Comes last, once the icon, buttons and badges have taken their final state.
    if (cfr) {
        cfr->RefreshContentFitters();
    }
}

// The same image serves each pick, so a colour is always written; white clears the one left by the
// last pick.
void WarpPinExtra::ColourIcon(const ComponentPtr& record) {
    ui::Image* icon = ObjectIcon ? ObjectIcon->GetComponent<ui::Image>() : nullptr;
    if (icon == nullptr) {
        return;
    }
    engine::Color colour = engine::Color::white();
    if (record && bodykinds::Is(record->TYPE, bodykinds::kNatural)) {
        // The instance is tested before it is used, and a record without a name skips the custom
        // lookup.
        const bool custom = HalcyraGlobals::HasInstance() && record->NAME &&
                            HalcyraGlobals::Instance()->GetCustomMoon(*record->NAME) != nullptr;
        // Red: a moon drawn from a generated template; green: one with its own looks.
        const bool ownLooks = custom || record->MAIN || IsHandMadeMoon(record->NAME);
        colour = ownLooks ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                          : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    } else if (record && IsHandMadeMoon(record->NAME)) {
        colour = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    icon->color = colour;
}

// Reads currentTarget, so PickExtra must have set it. Without a readable save nothing is offered.
void WarpPinExtra::OfferCentreButton(const ComponentPtr& record) {
    const std::string name = currentTarget ? currentTarget->ObjectName() : std::string();
    const std::optional<ObjectInfo> saved = SavedSystem();
    const bool entered = Scene3Globals::subSystemEntered;
    bool offered = false;
    if (saved) {
        // Tests only the start of the type, so any type beginning with "Single" counts. A missing
        // type is not single and may pass the next test.
        const bool single = saved->SYSTEMTYPE && saved->SYSTEMTYPE->rfind("Single", 0) == 0;
        const bool multiple = !single && !entered && !saved->PAIRTYPE && !Has(name, " AB ") &&
                              !Has(name, "(AB)") && !Has(name, " disk");
        // Applies to the default system only. Jupiter qualifies when no orbit, subsystem or
        // tutorial is under way; Venus does not.
        const bool solarPlanet =
            !Shown(ExitOrbitButton) && !entered && !CommonGlobals::duringTutorial &&
            saved->NAME == Scene3::DefaultSystem && !RefusesSolarCentring(name);
        offered = multiple || solarPlanet;
    }
    SetShown(CenterSystem, offered);
    if (DeselectButton) {
        DeselectButton->anchoredPosition = {offered ? kDeselectBesideCentre : kDeselectAlone, 0.0f};
    }
    // A pick without a record keeps its visit button if the system's first component can be found.
    // If the system is empty or that lookup fails, the button goes.
    if (!record) {
        const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
        const bool firstFound =
            system && system->COMPONENT && !system->COMPONENT->empty() &&
            FindInCurrentSystem(system->COMPONENT->front()->NAME, false).second != nullptr;
        if (!firstFound) {
            SetShown(VisitS3Button, false);
        }
    }
}

void WarpPinExtra::RenewSectorBadges(const std::string& name) {
    if (!Scene3Globals::Systems || !CommonGlobals::HasInstance()) {
        return;
    }
    engine::Transform* header = PinHeader ? PinHeader->transform() : nullptr;
    // Runs through the whole list, so each entry with this name is passed to CreatePinInfo.
    for (const ::Systems& system : *Scene3Globals::Systems) {
        if (system.NAME == name && header != nullptr) {
            CommonGlobals::Instance()->CreatePinInfo(header, savedPinInfo, system.SYSTEMSUMMARY, 0);
        }
    }
}

}  // namespace Orvenna::SectorScene
