/*
 * Fades the stars of a system when a body near one of them is visited, and brings them back
 * afterwards. ScaleStellarObjects walks the shared scaler list once: the host star, matched by its
 * exact name, gets its own ScaleStellarObjectsSeparate routine, while the other entries only have
 * a light factor set. That second routine ramps the star's multiplier and size over one second.
 * The visit run stores the starting multiplier in currentMultiplier and the restore run ramps back
 * to it, so a restore relies on an earlier visit run.
 */
#include <algorithm>

#include "core/CommonGlobals.h"
#include "flight/WarpPinExtra.h"
#include "flight/WarpPinExtraShared.h"
#include "platform/engine/Time.h"
#include "platform/space/Light.h"
#include "platform/space/Renderer.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

using pinshared::Child;

namespace {

// Other stars' lights change only for a strong dimming.
constexpr float kOtherLightsThreshold = 15.0f;
constexpr float kRestoredLight = 1.3f;
constexpr float kOwnPartsLight = 0.8f;
constexpr float kOtherStarsLight = 0.01f;
// The corona shrinks for a strong dimming and comes back at its resting size.
constexpr float kCoronaThreshold = 35.0f;
constexpr float kCoronaVisit = 0.1f;
constexpr float kCoronaRestored = 0.3f;
// The sprite of a star is swapped for its corona between these factors.
constexpr float kSpriteLow = 0.5f;
constexpr float kSpriteHigh = 10.0f;
// The change takes 1 s; the routine idles for a second more.
constexpr float kRunSeconds = 2.0f;
constexpr float kShrunkScale = 0.25f;

float Advance(float t) {
    // Capped at kRunSeconds so that the loops' test ends them. While timeScale is 0, t stands
    // still and the loops keep waiting.
    return std::min(t + engine::Time::deltaTime() * engine::Time::timeScale(), kRunSeconds);
}

}  // namespace

engine::Routine WarpPinExtra::ScaleStellarObjects(float multiplier, std::string parentName,
                                                  bool restore) {
    for (engine::Ref<space::FloatingScaler>& scaler : Scene3Globals::StellarObjectFloatingScalers) {
        if (!scaler) {
            continue;
        }
        const std::string& name = scaler->name();
        if (name == parentName) {
            StartCoroutine(ScaleStellarObjectsSeparate(scaler, multiplier, restore));
            continue;
        }
        engine::Transform* first = Child(scaler->transform(), 0);
        auto* light = first ? first->GetComponent<space::LightIntensity>() : nullptr;
        if (multiplier <= kOtherLightsThreshold || light == nullptr) {
            continue;
        }
        if (restore) {
            light->multiplier = kRestoredLight;
        } else {
            // Searching from position 0 makes this a prefix test: with parentName Foo, an entry
            // Foo b gets 0.8 and Bar gets 0.01.
            light->multiplier = name.rfind(parentName, 0) == 0 ? kOwnPartsLight : kOtherStarsLight;
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine WarpPinExtra::ScaleStellarObjectsSeparate(engine::Ref<space::FloatingScaler> scaler,
                                                          float multiplier, bool restore) {
    float t = 0.0f;
    engine::Transform* visual = scaler ? Child(scaler->transform(), 1) : nullptr;
    if (visual != nullptr && visual->childCount() > 2) {
        engine::Transform* corona = visual->GetChild(2);
        auto* sprite = visual->GetComponent<space::SpriteRenderer>();
        // Both bounds are exclusive, so exactly 0.5 or 10 counts as outside.
        const bool midRange = multiplier > kSpriteLow && multiplier < kSpriteHigh;
        if ((CommonGlobals::lowRes || midRange) && corona->childCount() == 1 && sprite != nullptr) {
            sprite->SetEnabled(restore);
        }
    }
    if (visual == nullptr) {
        co_return;
    }
    if (multiplier > kCoronaThreshold && visual->childCount() > 2) {
        engine::Transform* corona = visual->GetChild(2);
        if (!restore) {
            corona->localScale = engine::Vector3::one() * kCoronaVisit;
        } else if (engine::Transform* inner = Child(corona, 0); Child(inner, 0) != nullptr) {
            corona->localScale = engine::Vector3::one() * kCoronaRestored;
        }
    }
    if (!restore && visual->childCount() > 0) {
        // Stored before the first step changes it, because the restore run uses it as its end
        // value.
        currentMultiplier = scaler->multiplier;
        while (t < kRunSeconds) {
            t = Advance(t);
            const double k = std::clamp(t, 0.0f, 1.0f);
            // The star can disappear between frames, so the reference is tested again after each
            // wait.
            if (!scaler) {
                co_return;
            }
            // Going from 1 to 21, k = 0.4 gives a multiplier of 9 and a scale of 0.7; k = 1 gives
            // 21 and 0.25.
            scaler->multiplier = currentMultiplier + k * (multiplier - currentMultiplier);
            scaler->scale = engine::Vector3::one() * static_cast<float>(1.0 - 0.75 * k);
            co_await engine::NextFrame{};
        }
        co_return;
    }
    while (t < kRunSeconds && scaler && visual->childCount() > 0) {
        t = Advance(t);
        const double k = std::clamp(t, 0.0f, 1.0f);
        // The visit ramp in reverse: the scale runs from 0.25 back to 1. The multiplier passed in
        // has to be the one the visit ended on, or the light jumps at the start.
        scaler->multiplier = multiplier + k * (currentMultiplier - multiplier);
        scaler->scale = engine::Vector3::one() * static_cast<float>(kShrunkScale + 0.75 * k);
        co_await engine::NextFrame{};
    }
}

}  // namespace Orvenna::SectorScene
