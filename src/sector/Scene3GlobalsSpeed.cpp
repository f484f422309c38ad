/*
 * Turns the time slider into motion and switches groups of scene objects on or off. RVScriptsSpeed
 * derives a factor from the slider, the system period and the selected object, shows it on the
 * label, then passes it to the orbit scripts, belts and rotators. ToggleRVScripts stops the belts
 * by zeroing their speed and relies on RVScriptsSpeed to restore it. The trail toggle keeps a
 * record of what it hid in TemporaryTrails, shared between calls.
 */
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "core/CommonGlobals.h"
#include "extras/TextFadeOut.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/text/NumberFormat.h"
#include "sector/Scene3Globals.h"

namespace {

// Periods this short (or unknown) animate as if the system turned in 25 days.
constexpr float kShortestPeriod = 20.0f;
constexpr float kShortPeriodStandIn = 25.0f;
constexpr float kMaxBeltSpeed = 1000.0f;
constexpr float kBeltSpeedDivisor = 200.0f;
constexpr float kPCEBSpeedFactor = -10.0f;
constexpr float kFunnelPulseFactor = 40.0f;
// Marks a pair rotator that turns against the slider.
constexpr float kReversedDelay = -1.0f;

// Null text counts as not containing the part.
bool Contains(const NullableString& text, const char* part) {
    return text && text->find(part) != std::string::npos;
}

// The period's digits decide how much the slider is scaled down for systems that are not
// single stars.
struct PeriodScale {
    // 10^(B - D + 7): the divisor of the slider value.
    float divisor = 1.0f;
    // The period's first two digits (the period itself below 100).
    float leadingDigits = 0.0f;
};

// Works on the whole part of the period. For 365.2 there are 3 digits, so the divisor is 10^(0 - 3
// + 7) = 10000 and the leading digits are 36. A system that is not single and has fewer than 3 or
// more than 5 digits uses base -2: a period of 25 then gives 10^(-2 - 2 + 7) = 1000 and 25. A null
// system is treated as single.
PeriodScale ScaleForPeriod(float period, const std::shared_ptr<ObjectInfo>& system) {
    long long whole = static_cast<long long>(period);
    int digits = static_cast<int>(std::to_string(whole).size());
    long long leading = whole;
    if (whole >= 100) {
        while (leading >= 100) {
            leading /= 10;
        }
    }
    int base = 0;
    bool single = !system || Contains(system->SYSTEMTYPE, "Single");
    if (!single && (digits < 3 || digits > 5)) {
        base = -2;
    }
    PeriodScale scale;
    scale.divisor = std::pow(10.0f, static_cast<float>(base - digits + 7));
    scale.leadingDigits = static_cast<float>(leading);
    return scale;
}

// Each slider band has its own curve, and the band edges matter: 5 gives 0.5, 10 gives 1, 15 gives
// 5, 20 gives 10, 50 gives 50, 95 gives 500 and 100 gives 10000. Values below 1 also reach the
// last line, so 0 stays 0.
float SingleStarFactor(float v) {
    if (v >= 1.0f && v <= 10.0f) {
        return v / 10.0f;
    }
    if (v > 10.0f && v < 20.0f) {
        return std::fmod(v, 10.0f);
    }
    if (v >= 20.0f && v < 50.0f) {
        return v * 0.5f;
    }
    if (v >= 50.0f && v <= 90.0f) {
        return v;
    }
    if (v > 90.0f && v < 100.0f) {
        return std::fmod(v, 90.0f) * 100.0f;
    }
    return v * 100.0f;
}

// From 60 up the factor grows faster, because v - 59 starts at 1 and reaches 41. With divisor
// 10000 and leading digits 36, a slider at 59 gives 0.0059, at 60 gives 0.216 and at 100 gives
// 14.76. Values outside 1 to 100 pass through unscaled.
float OtherSystemFactor(float v, const PeriodScale& scale) {
    if (v >= 1.0f && v < 60.0f) {
        return v / scale.divisor;
    }
    if (v >= 60.0f && v <= 100.0f) {
        return (v / scale.divisor) * (v - 59.0f) * scale.leadingDigits;
    }
    return v;
}

// The factor as the label shows it: fixed-point digits without trailing zeros or point.
std::string FactorLabel(float factor) {
    std::string digits = text::Format(factor, "F99");
    // Zeros go first and the point second, so 0.5 becomes "0.5 x" and 10 becomes "10 x": stripping
    // stops at the point and keeps the zero of the whole number.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    while (!digits.empty() && digits.back() == '.') {
        digits.pop_back();
    }
    return digits + " x";
}

float BeltInnerSpeed(float factor, float innerRadius) {
    float speed = factor * Scene3Globals::AU_TO_Meters / (innerRadius * kBeltSpeedDivisor);
    // A zero factor over a zero radius is NaN, which std::min would pass through, so it is tested
    // before the cap.
    if (std::isnan(speed)) {
        return kMaxBeltSpeed;
    }
    return std::min(speed, kMaxBeltSpeed);
}

void ShowFactor(float factor) {
    ui::Text* label = Scene3Globals::CurrentOptionText.get();
    if (label == nullptr) {
        return;
    }
    label->text = FactorLabel(factor);
    if (auto* fade = label->GetComponent<TextFadeOut>()) {
        fade->FadeOut();
    }
}

// Orbit scripts, belts and the PCEB rotator follow the computed factor, while pair rotators and
// the funnel pulse follow the raw slider value v. Null references are skipped.
void ApplyFactor(float factor, float v) {
    if (Scene3Globals::RVScripts) {
        for (const engine::Ref<RadialVelocitySine>& script : *Scene3Globals::RVScripts) {
            if (script) {
                script->objectDefaultVelocity = factor;
            }
        }
    }
    for (const engine::Ref<space::SimpleBelt>& belt : Scene3Globals::BeltScripts) {
        if (belt) {
            belt->innerSpeed = BeltInnerSpeed(factor, belt->innerRadius);
            // The mesh is rebuilt after innerSpeed is set, so the rebuild sees the new speed.
            belt->RebuildMesh();
        }
    }
    if (engine::GameObject* pceb = Scene3Globals::PCEB.get()) {
        if (auto* rotate = pceb->GetComponentInChildren<input::PitchYawAutoRotate>(true)) {
            rotate->speed = factor * kPCEBSpeedFactor;
        }
    }
    for (const engine::Ref<input::PitchYawAutoRotate>& rotate :
         Scene3Globals::PairAutoRotateScripts) {
        if (rotate) {
            float direction = rotate->delay == kReversedDelay ? -1.0f : 1.0f;
            rotate->speed = direction * v * rotate->acceleration;
        }
    }
    if (space::StarfieldNebula* funnel = Scene3Globals::FunnelPulse.get()) {
        if (funnel->sourceMaterial) {
            funnel->sourceMaterial->SetFloat(Scene3Globals::NebulaPulseSpeed,
                                             v * kFunnelPulseFactor);
        }
    }
}

bool HasLiveBelt() {
    for (const engine::Ref<space::SimpleBelt>& belt : Scene3Globals::BeltScripts) {
        if (belt) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Scene3Globals::RVScriptsSpeed() {
    // The replacement is written back to the shared field, so later readers also see 25 instead of
    // the short period.
    if (topSystemPeriod < kShortestPeriod) {
        topSystemPeriod = kShortPeriodStandIn;
    }
    float v = TimeSlider ? TimeSlider->value() : 0.0f;
    PeriodScale scale = ScaleForPeriod(topSystemPeriod, objInfo);

    float factor = 0.0f;
    // The selected object picks the curve by exact match with "Single Star", whereas the scale
    // above comes from objInfo and a looser "Single" search. With nothing selected the factor
    // stays 0.
    const std::shared_ptr<ObjectInfo>& selection = CommonGlobals::currentObjectInfo;
    if (selection) {
        factor = selection->SYSTEMTYPE == "Single Star" ? SingleStarFactor(v)
                                                        : OtherSystemFactor(v, scale);
    }
    // Both curves return a negative result for a negative slider value; it is replaced by the
    // largest float.
    if (factor < 0.0f) {
        factor = std::numeric_limits<float>::max();
    }

    ShowFactor(factor);
    ApplyFactor(factor, v);
}

void Scene3Globals::ToggleRVScripts(bool isActive) {
    if (RVScripts) {
        for (const engine::Ref<RadialVelocitySine>& script : *RVScripts) {
            if (script) {
                script->SetEnabled(isActive);
            }
        }
    }
    if (FloatingOrbits) {
        for (const engine::Ref<space::FloatingOrbit>& orbit : *FloatingOrbits) {
            if (orbit) {
                orbit->SetEnabled(isActive);
            }
        }
    }
    // Switching on recomputes belt speeds from the current slider, since switching off overwrote
    // them with 0. Without a live belt no speed update runs, and the orbit scripts keep the
    // velocity they had.
    if (isActive) {
        // One speed update covers every belt; repeating it per belt only redoes the same work.
        if (HasLiveBelt()) {
            RVScriptsSpeed();
        }
        return;
    }
    for (const engine::Ref<space::SimpleBelt>& belt : BeltScripts) {
        if (belt) {
            belt->innerSpeed = 0.0f;
            belt->RebuildMesh();
        }
    }
}

void Scene3Globals::ToggleAllTargets(bool isActive) {
    if (!CommonGlobals::FloatingTargets || subSystemEntered) {
        return;
    }
    for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
        if (!target) {
            continue;
        }
        // Caught per target, so one that throws does not keep the remaining ones from being
        // switched.
        try {
            target->SetEnabled(isActive);
        } catch (const std::exception& error) {
            engine::Log::Line(std::string(error.what()) + " .Toggling all targets");
        }
    }
}

namespace {

std::string ParentName(const engine::GameObject& trail) {
    engine::Transform* parent = trail.transform()->parent();
    return parent != nullptr ? parent->gameObject()->name : std::string();
}

bool IsRecordedTrail(const std::string& parentName) {
    for (const std::string& name : Scene3Globals::TemporaryTrails) {
        if (name == parentName) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Hiding records the parent name of each trail that was active, so trails already hidden are not
// recorded. Showing then reactivates just the trails whose parent name is on record, or every live
// trail when the record is empty. Matching is by name, so trails under equally named parents are
// restored together.
void Scene3Globals::ToggleAllTrails(bool isActive) {
    if (!OrbitTrails || subSystemEntered) {
        return;
    }
    bool restoreRecorded = !TemporaryTrails.empty();
    for (const engine::Ref<engine::GameObject>& trail : *OrbitTrails) {
        engine::GameObject* object = trail.get();
        if (object == nullptr) {
            continue;
        }
        if (!isActive) {
            if (object->activeSelf()) {
                TemporaryTrails.push_back(ParentName(*object));
                object->SetActive(false);
            }
        } else if (!restoreRecorded || IsRecordedTrail(ParentName(*object))) {
            object->SetActive(true);
        }
    }
}

// Unlike targets and trails, these are switched even when subSystemEntered is set. Either list may
// be null and is then skipped.
void Scene3Globals::ToggleAllBillboards(bool isActive) {
    for (const auto* list : {&Billboards, &SystemLights}) {
        if (!*list) {
            continue;
        }
        for (const engine::Ref<engine::GameObject>& object : **list) {
            if (object) {
                object->SetActive(isActive);
            }
        }
    }
}
