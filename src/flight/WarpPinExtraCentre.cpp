/*
 * Brings one member of a star system to the system's centre and later puts it back. Entry saves
 * the member's parent, orbit and camera distance, hides the other members and re-parents the
 * member to the mass centre; leaving reverses this from the saved fields, so it relies on an
 * earlier entry. DelayedWarp serves both directions as a coroutine: it glides angle and radius
 * over many frames, then GlideEnd switches the buttons. While warping is 1, Pick refuses new
 * targets. In the Solar System the request goes to VisitSystemObj instead.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/CameraS3.h"
#include "flight/CustomZoomDistance.h"
#include "flight/WarpPinExtra.h"
#include "flight/WarpPinExtraShared.h"
#include "model/AppSignals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/input/MaintainDistance.h"
#include "platform/ui/Signals.h"
#include "sector/RadialVelocitySine.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

using namespace pinshared;

namespace {

// In metres, about 1.34 AU. It seeds smallestSMAxis, so it is the zoom basis when FindComponent
// matches no record.
constexpr float kDefaultZoomAxis = 2.0056e11f;
constexpr double kMetersPerAU = 1.49598e11;
// The centred member parks on the system centre at this angle, radius 0.
constexpr double kCentredAngle = -90.0;
constexpr float kZoomOutFactor = 3.0f;
constexpr double kCentredStarMultiplier = 0.15;
// Leaving writes this fixed value, twice the centred one; the multiplier in force before entry is
// not saved.
constexpr double kRestoredStarMultiplier = 0.3;
// Progress per unit of deltaTime times timeScale, so a full glide needs that product to add up to
// 2.
constexpr float kGlideRate = 0.5f;
constexpr float kGlideSettleSeconds = 1.0f;
constexpr int kGlideLookSpeed = 8;
// The time slider's period while a subsystem is centred: the clock stands still.
constexpr float kStandstillPeriod = 99999.0f;
constexpr float kTerrainNearClip = 1000.0f;
// Children are addressed by position, so their order under a member's object matters. The orbit
// visual is also checked by name before it is hidden.
constexpr int kOrbitVisualChild = 1;
constexpr int kThirdChild = 2;
constexpr const char* kOrbitVisualName = "Orbit Visual";
constexpr const char* kMassCentreSuffix = " MC";
constexpr const char* kAlphaCentauri = "Alpha Centauri";

// Removes each " MC", searching from the start again after an erasure, so "X A MC" becomes "X A".
// The string shrinks every time, which ends the loop.
std::string Stripped(const std::string& name) {
    std::string stripped = name;
    for (size_t at = stripped.find(kMassCentreSuffix); at != std::string::npos;
         at = stripped.find(kMassCentreSuffix)) {
        stripped.erase(at, std::char_traits<char>::length(kMassCentreSuffix));
    }
    return stripped;
}

bool IsPlanetLike(const ComponentPtr& record) {
    return IsType(record, "Planet") || IsType(record, "Dwarf planet");
}

// Treats a missing list and an empty one alike, so callers can fall through to their next choice.
bool HasList(const NullableList<ComponentPtr>& list) {
    return list && !list->empty();
}

engine::GameObject* ThirdChild(engine::GameObject* object) {
    return ChildObject(object, kThirdChild);
}

void SetWobble(space::FloatingOrbit& orbit, bool enabled) {
    if (auto* wobble = orbit.GetComponent<RadialVelocitySine>()) {
        wobble->SetEnabled(enabled);
    }
}

// Either pointer may be null, and a pinch object without a CustomZoomDistance is passed over.
void ResetPinchDistances(input::PinchScale* first, input::PinchScale* second) {
    for (input::PinchScale* pinch : {first, second}) {
        if (auto* zoom = pinch ? pinch->GetComponent<CustomZoomDistance>() : nullptr) {
            zoom->resetDistance();
        }
    }
}

}  // namespace

// Outside the Solar System, the lookups that can fail come before the first change, so a refused
// request leaves the scene as it was.
void WarpPinExtra::CenterSystemObject() {
    if (InSolarSystem()) {
        CentreSolarSystemBody();
        return;
    }
    space::FloatingTarget* member = currentTarget ? CentredMember() : nullptr;
    auto* memberOrbit = member ? member->GetComponent<space::FloatingOrbit>() : nullptr;
    if (memberOrbit == nullptr || !Scene3Globals::objInfo) {
        engine::Log::Line("Cannot centre: the picked target has no orbit in this system");
        return;
    }
    SetShown(FakeShield, true);
    warping = 1;
    // Reset on each entry: FindComponent can leave the axis alone and CheckChildren only appends,
    // so values from the last visit would otherwise carry over.
    smallestSMAxis = kDefaultZoomAxis;
    foundChildren.clear();
    Scene3Globals::subSystemEntered = true;
    if (group) {
        group->gameObject()->SetActive(false);
    }

    CloneWarpTarget = member;
    // The old parent must be read before it is replaced; ExitCenterSystemObject gives it back.
    InitialParent = memberOrbit->parentPoint;
    memberOrbit->parentPoint = Scene3Globals::MC;
    if (LookScript) {
        LookScript->target = member->gameObject();
    }

    const std::string name = member->ObjectName();
    const std::vector<ComponentPtr>& components =
        Scene3Globals::objInfo->COMPONENT.value_or(std::vector<ComponentPtr>{});
    CheckChildren(name, components);
    FindComponent(name, components);
    HideOtherMembers(member->gameObject());

    // SaveCentredOrbit reads through orbit, and ZoomToPos needs the currentDistance it stores, so
    // these lines keep this order. With an axis of 1 AU the second argument is 3 * 1.49598e11 =
    // 4.48794e11 m.
    orbit = memberOrbit;
    SaveCentredOrbit();
    Scene3Globals::ZoomToPos(currentDistance, kZoomOutFactor * smallestSMAxis);

    std::vector<engine::Ref<space::FloatingScaler>>& scalers =
        Scene3Globals::StellarObjectFloatingScalers;
    // One range stands for the whole list: only the first scaler is sampled, and leaving gives
    // that number to all live scalers.
    if (!scalers.empty() && scalers.front()) {
        tempScalerRange = scalers.front()->range.value;
    }
    EachLive(scalers,
             [](space::FloatingScaler& scaler) { scaler.multiplier = kCentredStarMultiplier; });
    StartCoroutine(
        DelayedWarp(orbit, angle, kCentredAngle, radius, 0.0f, engine::Vector3::zero(), true));
}

// SavedTarget is copied after VisitSystemObj has run; ExitToPlanetOrbit later makes the copy its
// current target. isSolCenter stays set until ExitReleaseSystemView clears it.
void WarpPinExtra::CentreSolarSystemBody() {
    Scene3Globals::isSolCenter = true;
    VisitSystemObj();
    SavedCenteredTarget = SavedTarget;
    if (Scene3Globals* globals = Scene3Globals::Instance()) {
        globals->ToggleAllTargets(false);
    }
    SetShown(Slider, false);
    ToggleEverything(false);
    ResetPinchDistances(multiPinchScript.get(), multiPinchScript2.get());
}

// Needs a non-null currentTarget, which the caller checks. Null comes back when the pick has no
// orbit, the orbit has no parent, or the parent carries no target; the caller then gives up.
space::FloatingTarget* WarpPinExtra::CentredMember() {
    auto* pickedOrbit = currentTarget->GetComponent<space::FloatingOrbit>();
    space::FloatingPoint* centre = pickedOrbit ? pickedOrbit->parentPoint.get() : nullptr;
    if (centre == nullptr) {
        return nullptr;
    }
    // Picking a body round the system centre centres that body; a planet centres its star or
    // its pair.
    if (centre->gameObject()->name == MassCentreMark) {
        return currentTarget.get();
    }
    return centre->GetComponent<space::FloatingTarget>();
}

// Works from the names CheckChildren collected, so it must run after it. Hiding an orbit twice
// does no harm, so duplicate names are fine. Needs a non-null objInfo.
void WarpPinExtra::HideOtherMembers(engine::GameObject* member) {
    const std::string picked = currentTarget ? currentTarget->ObjectName() : std::string();
    const bool keepAlphaCentauri = picked == std::string(kAlphaCentauri) + " A" ||
                                   picked == std::string(kAlphaCentauri) + " B";
    for (const std::string& hidden : foundChildren) {
        EachLive(Scene3Globals::FloatingOrbits, [&](space::FloatingOrbit& each) {
            const std::string& name = each.gameObject()->name;
            // A member's orbit may carry the mass-centre suffix: the entry "X B" hides both "X B"
            // and "X B MC".
            if (name != hidden && name != hidden + kMassCentreSuffix) {
                return;
            }
            // With A or B picked, orbits whose names begin with the system's name stay visible;
            // others in the list are still hidden.
            if (keepAlphaCentauri && name.starts_with(kAlphaCentauri)) {
                return;
            }
            each.gameObject()->SetActive(false);
        });
    }
    const std::shared_ptr<ObjectInfo>& system = Scene3Globals::objInfo;
    if (bodykinds::Is(system->SYSTEMTYPE, bodykinds::kSingleStar)) {
        return;
    }
    // More than two children means index 2 exists. The object hidden here comes back in GlideEnd
    // on leaving.
    if (member->transform()->childCount() > kThirdChild) {
        ThirdChild(member)->SetActive(false);
    }
    // Counted after the hiding above, so a result of 1 means a single orbit is left and its orbit
    // visual can go.
    int active = 0;
    EachLive(Scene3Globals::FloatingOrbits, [&active](space::FloatingOrbit& each) {
        active += each.gameObject()->activeInHierarchy() ? 1 : 0;
    });
    engine::GameObject* visual = ChildObject(member, kOrbitVisualChild);
    if (active == 1 && visual != nullptr && visual->name == kOrbitVisualName) {
        visual->SetActive(false);
    }
}

// Must run before the glide, which overwrites the angle and radius read here.
// ExitCenterSystemObject feeds the saved values back as the glide's destination.
void WarpPinExtra::SaveCentredOrbit() {
    if (engine::GameObject* system = Scene3Globals::Scene3.get()) {
        if (auto* keeper = system->GetComponent<input::MaintainDistance>()) {
            Scene3Globals::Scene3MaintainDistance = keeper;
        }
    }
    radius = orbit->radius.meters();
    // Drops whole turns so the glide does not replay them: 725 becomes 5, and the sweep to -90 is
    // 95 degrees instead of 815. The sign is kept, so -450 becomes -90.
    angle = std::fmod(orbit->angle, 360.0);
    if (input::MaintainDistance* keeper = Scene3Globals::Scene3MaintainDistance.get()) {
        currentDistance = keeper->distance;
    }
    localPosition = orbit->offset;
}

// Collects the names to hide, walking the record tree recursively. Results are appended to
// foundChildren across all levels, so the caller clears it first.
void WarpPinExtra::CheckChildren(const std::string& name, const std::vector<ComponentPtr>& scList) {
    const std::string stripped = Stripped(name);
    bool member = false;
    for (const ComponentPtr& sc : scList) {
        if (!sc) {
            continue;
        }
        const std::string entry = sc->NAME.value_or("");
        if (entry == stripped && !IsPlanetLike(sc)) {
            member = true;
        }
        // Spares the centred member and names that contain its stripped form. For "X A MC", the
        // entries "X A" and "X A b" are spared while "X B" is collected.
        if (entry != name && entry.find(stripped) == std::string::npos) {
            foundChildren.push_back(entry);
        }
    }
    // A second pass is needed because the match may stand anywhere in the list, and member must be
    // settled before deciding which lists to walk.
    for (const ComponentPtr& sc : scList) {
        if (!sc) {
            continue;
        }
        // The centred star keeps its planets.
        const bool keeps = member && sc->NAME.value_or("") == stripped;
        if (sc->CHILDREN && !keeps) {
            CheckChildren(name, *sc->CHILDREN);
        }
        // At the level that holds the centred star no moon list is walked; at other levels moon
        // names are collected too.
        if (!member && sc->MOONCHILDREN) {
            CheckChildren(name, *sc->MOONCHILDREN);
        }
    }
}

// Sets smallestSMAxis from the matching record, searching nested lists where a record does not
// match. The search does not stop at a match, so a later one would overwrite it.
void WarpPinExtra::FindComponent(const std::string& name, const std::vector<ComponentPtr>& scList) {
    const std::string stripped = Stripped(name);
    for (const ComponentPtr& sc : scList) {
        if (!sc) {
            continue;
        }
        const std::string entry = sc->NAME.value_or("");
        if (entry == name) {
            // An exact match zooms by what circles the body: its children, else its moons, else
            // the list it stands in.
            const std::vector<ComponentPtr>& basis = HasList(sc->CHILDREN)       ? *sc->CHILDREN
                                                     : HasList(sc->MOONCHILDREN) ? *sc->MOONCHILDREN
                                                                                 : scList;
            smallestSMAxis = Scene3Globals::GetDefaultZoomSMAxis(basis);
        } else if (entry == stripped) {
            // Reached only when the name carried the suffix. The given axis wins over the
            // calculated one: 2 AU gives 2.99196e11 m. With both zero the earlier value stays.
            const float axis = sc->SMAXIS_AU != 0.0f ? sc->SMAXIS_AU : sc->CALC_SMAXIS_AU;
            if (axis != 0.0f) {
                smallestSMAxis = static_cast<float>(axis * kMetersPerAU);
            }
        } else if (HasList(sc->CHILDREN)) {
            FindComponent(name, *sc->CHILDREN);
        } else if (HasList(sc->MOONCHILDREN)) {
            FindComponent(name, *sc->MOONCHILDREN);
        }
    }
    // The entry seed is not zero, so a zero here comes from the default-zoom lookup; the system's
    // own axis replaces it.
    if (smallestSMAxis == 0.0f && Scene3Globals::objInfo) {
        smallestSMAxis = static_cast<float>(Scene3Globals::objInfo->SMAXIS_AU * kMetersPerAU);
    }
}

// Undoes CenterSystemObject with the fields it saved. The parent is restored before the glide, so
// the member travels out around its old centre.
void WarpPinExtra::ExitCenterSystemObject() {
    SetShown(FakeShield, true);
    ShowAll(Scene3Globals::FlightModeTexts, true);
    warping = 1;
    Scene3Globals::subSystemEntered = false;
    SetShown(ExitSubSystemButton, false);
    CommonGlobals::DestroyObjectsInList(Scene3Globals::AllMoons);
    if (engine::GameObject* light = goLight.get()) {
        engine::Destroy(light);
    }
    SetShown(CenterSystem, true);
    if (CloneWarpTarget && InitialParent) {
        if (auto* memberOrbit = CloneWarpTarget->GetComponent<space::FloatingOrbit>()) {
            memberOrbit->parentPoint = InitialParent;
        }
    }
    EachLive(Scene3Globals::StellarObjectFloatingScalers, [](space::FloatingScaler& scaler) {
        scaler.range = space::FloatingLength(tempScalerRange, space::LengthUnit::AU);
        scaler.multiplier = kRestoredStarMultiplier;
    });
    EachLive(Scene3Globals::Lights,
             [](space::Light& light) { light.type = space::LightType::Directional; });
    StartCoroutine(DelayedWarp(orbit, kCentredAngle, angle, 0.0, radius, localPosition, false));
    Scene3Globals::ZoomToPos(smallestSMAxis, currentDistance);
    SetTerrainNearClip(kTerrainNearClip);
}

// The arguments are passed by value, so the coroutine keeps its own copies across frames. The
// orbit is tested again after each suspension.
engine::Routine WarpPinExtra::DelayedWarp(engine::Ref<space::FloatingOrbit> floatingOrbit,
                                          double fromAngle, double toAngle, double fromRadius,
                                          double toRadius, engine::Vector3d offset, bool enter) {
    float t = 0.0f;
    // The exact comparison works because leaving passes a literal 0.0. It also holds on entry for
    // a member whose radius was already zero.
    const bool fromCentre = fromRadius == 0.0;
    if (enter && floatingOrbit) {
        degreesPerSecond = static_cast<float>(floatingOrbit->degreesPerSecond);
        floatingOrbit->degreesPerSecond = 0.0;
        SetWobble(*floatingOrbit, false);
    }
    if (LookScript) {
        LookScript->rotationSpeed = kGlideLookSpeed;
    }
    if (fromCentre && floatingOrbit) {
        SetShown(ThirdChild(floatingOrbit->gameObject()), false);
    }
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * engine::Time::timeScale() * kGlideRate;
        // The last step can overshoot: at t = 1.02, k is 1, so the glide ends exactly on its
        // target. ExitReshowSubsystem depends on a centred radius of exactly zero.
        const double k = std::clamp(t, 0.0f, 1.0f);
        if (floatingOrbit) {
            floatingOrbit->angle = fromAngle + k * (toAngle - fromAngle);
            floatingOrbit->radius = space::FloatingLength(fromRadius + k * (toRadius - fromRadius));
        }
        // The increment grows with progress and is cut to an integer: t = 0.05 adds 0, t = 0.55
        // adds 5.
        if (LookScript) {
            LookScript->rotationSpeed += static_cast<int>(10.0f * t);
        }
        co_await engine::NextFrame{};
    }
    if (floatingOrbit) {
        floatingOrbit->offset = offset;
    }
    currentTarget = nullptr;
    co_await engine::WaitForSeconds{kGlideSettleSeconds};

    GlideEnd(floatingOrbit ? floatingOrbit->gameObject() : nullptr, enter, fromCentre);
    if (!enter && floatingOrbit) {
        floatingOrbit->degreesPerSecond = degreesPerSecond;
        SetWobble(*floatingOrbit, true);
    }
    // Brings back the orbits that HideOtherMembers switched off.
    if (!enter) {
        ShowAll(Scene3Globals::FloatingOrbits, true);
    }
    warping = 0;
    ui::Signals::Send(appsignals::UpdateDistance);
    // Entry saves the period and leaving gives it back, so the two must alternate; a second entry
    // would save the standstill value.
    if (enter) {
        tempTopSystemPeriod = Scene3Globals::topSystemPeriod;
        Scene3Globals::topSystemPeriod = kStandstillPeriod;
    } else {
        Scene3Globals::topSystemPeriod = tempTopSystemPeriod;
    }
    Scene3Globals::RVScriptsSpeed();
    co_await engine::WaitForSeconds{kGlideSettleSeconds};

    if (group) {
        group->gameObject()->SetActive(true);
    }
    SetShown(FakeShield, false);
}

// The first part serves both directions; what follows the early return is restored only on
// leaving.
void WarpPinExtra::GlideEnd(engine::GameObject* orbitObject, bool enter, bool fromCentre) {
    SetShown(CenterSystem, false);
    if (fromCentre) {
        SetShown(ThirdChild(orbitObject), true);
    }
    SetShown(LoadingCircle, false);
    SetShown(ExitSubSystemButton, enter);
    if (enter) {
        return;
    }
    ApplyExitSystemRule();
    Scene3Globals::ToggleAllTrails(true);
    if (CloneWarpTarget) {
        SetShown(ChildObject(CloneWarpTarget->gameObject(), kOrbitVisualChild), true);
    }
    ShowAll(Scene3Globals::SubStellarOrbits, true);
}

}  // namespace Orvenna::SectorScene
