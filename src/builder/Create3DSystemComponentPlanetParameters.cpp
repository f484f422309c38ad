// What the orbit-scale and walkable planets share: the host star's apparent size, the
// atmosphere set-up, the texture label choice and the top-level test.
#include <algorithm>
#include <cmath>
#include <limits>

#include "builder/BodyKinds.h"
#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/maths/Vector4.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::Color;
using engine::Random;

// Neutral factor. At 1.0 SetCommonPlanetParameters takes its lower branch, with a first scattering
// term of 1500 and the sunset span of 0.4 to 0.8.
constexpr float kNoFactor = 1.0f;

// A factor that a zero radius or a zero orbit would make zero, infinite or not a number:
// such a body takes the factor the lookups fall back to, so nothing unbounded reaches a look.
float Bounded(float factor) {
    // The finite test turns away infinity and NaN alike: 1/0 and 0/0 both come back as 1. A
    // negative ratio fails the second test.
    return std::isfinite(factor) && factor > 0.0f ? factor : kNoFactor;
}

// Callers read the pair as the parent first and the body itself second. Both are null when no
// system is loaded, so the callers' null tests cover that case too.
std::pair<ComponentPtr, ComponentPtr> Lookup(const NullableString& name) {
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    if (system == nullptr || !system->COMPONENT) {
        return {nullptr, nullptr};
    }
    return CommonGlobals::FindComponent(name, *system->COMPONENT, nullptr, false);
}

// Hue runs from 0 to 1 here, so the open interval covers about 85 to 240 degrees, green through
// blue.
bool InBand(float hue) {
    return hue > 0.236f && hue < 0.666f;
}

}  // namespace

// Divides the star's radius by the orbit's axis, which grows with the star's apparent size: radius
// 1 at axis 0.5 gives 2. A body without a parent gets the neutral factor.
float Create3DSystemComponent::GetCalculatedMultiplier(const SystemComponent& sc) {
    const auto [parent, found] = Lookup(sc.NAME);
    if (!parent) {
        return kNoFactor;
    }
    // A natural satellite is lit from as far off as its planet, so the search climbs one level:
    // the planet's own host gives the radius and the planet's orbit the distance.
    if (bodykinds::Is(sc.TYPE, bodykinds::kNatural)) {
        const auto [host, planet] = Lookup(parent->NAME);
        if (!host || !planet) {
            return kNoFactor;
        }
        return Bounded(host->RADIUS_SOL / planet->SMAXIS_AU);
    }
    // The catalogue axis wins; the calculated one stands in only when the first is zero.
    const float axis = sc.SMAXIS_AU != 0.0f ? sc.SMAXIS_AU : sc.CALC_SMAXIS_AU;
    if (axis == 0.0f) {
        return kNoFactor;
    }
    return Bounded(parent->RADIUS_SOL / axis);
}

// Each component pointer may be null and is then skipped. The caller regenerates the textures
// afterwards, since only fields are set here.
void Create3DSystemComponent::SetCommonPlanetParameters(
    space::Atmosphere* atmosphere, space::Atmosphere* atmosphereUnder,
    space::AtmosphereDepthTex* atmosphereDepthTex,
    space::AtmosphereLightingTex* atmosphereLightingTex,
    space::AtmosphereScatteringTex* atmosphereScatteringTex, Color horizonColor, Color innerColor,
    Color outerColor, float height, float innerAlphaSharpness, float calculatedMultiplier,
    float scatterSunsetSH_R, float scatterSunsetSH_G, float scatterSunsetSH_B,
    float lightingSunsetSH_R, float lightingSunsetSH_G, float lightingSunsetSH_B,
    bool randomHorizonColor, const NullableString& planetSubType) {
    // The upper bound is exclusive, so this is 0 or 1: the lower or the upper hue band used
    // further down.
    const int band = Random::Range(0, 2);
    const float factor = calculatedMultiplier;
    // A body seen from no distance at all keeps its atmosphere's light as it was.
    if (factor != std::numeric_limits<float>::infinity()) {
        // Zero, negative or unknown factors take the lookups' fallback, not a division by zero.
        const float bounded = Bounded(factor);
        if (atmosphereLightingTex != nullptr) {
            atmosphereLightingTex->sunsetStart = 0.4f;
            atmosphereLightingTex->sunsetEnd = 0.8f;
        }
        engine::Vector4 terms;
        engine::Vector4 outer;
        // A large, near star weakens the scattering. The second term falls by 5 per unit of factor
        // and stops at 15: factor 10 gives 50, factor 17 and above give 15.
        if (bounded > 2.0f) {
            terms = {500.0f, std::max(100.0f - 5.0f * bounded, 15.0f), 2.0f, -2.0f};
            outer = {1.0f, std::max(bounded, 0.0f), 0.25f, 0.05f};
            if (atmosphereLightingTex != nullptr) {
                atmosphereLightingTex->sunsetStart = 0.3f;
            }
        } else {
            // Below 1 the first term grows as the star shrinks: 0.5 gives 4000, 0.25 gives 8000.
            // From 1 to 2 it stays at 1500.
            terms = {bounded < 1.0f ? 2000.0f / bounded : 1500.0f, 100.0f, 2.0f, -2.0f};
            outer = {1.0f, 0.0f, 0.25f, 0.05f};
        }
        if (atmosphere != nullptr && atmosphere->sourceMaterial) {
            atmosphere->sourceMaterial->SetVector(space::Atmosphere::kScatteringTerms, terms);
            atmosphere->sourceMaterial->SetVector(space::Atmosphere::kScatteringOuter, outer);
        }
    }

    float hue = 0.0f;
    if (atmosphereDepthTex != nullptr) {
        atmosphereDepthTex->horizonColor =
            randomHorizonColor ? Color::HSVToRGB(Random::Range(0.0f, 360.0f) / 360.0f, 0.5f, 1.0f)
                               : horizonColor;
        float saturation = 0.0f;
        float value = 0.0f;
        Color::RGBToHSV(atmosphereDepthTex->horizonColor, hue, saturation, value);
        Color inner = innerColor;
        if (randomHorizonColor && bodykinds::Is(planetSubType, "Venusian") && InBand(hue)) {
            engine::ColorUtility::TryParseHtmlString("#D9FF53", inner);
        }
        atmosphereDepthTex->innerColor = inner;
        const bool banded = bodykinds::Is(planetSubType, "Unknown") ||
                            bodykinds::Is(planetSubType, "Venusian") ||
                            bodykinds::Is(planetSubType, "Lava world");
        if (randomHorizonColor && banded) {
            // These subtypes leave out hues between 140 and 260 degrees. The two remaining bands
            // are equally likely although one is wider.
            const float degrees =
                band == 0 ? Random::Range(0.0f, 140.0f) : Random::Range(260.0f, 360.0f);
            atmosphereDepthTex->horizonColor = Color::HSVToRGB(degrees / 360.0f, 0.5f, 1.0f);
        }
        atmosphereDepthTex->outerColor = outerColor;
        atmosphereDepthTex->innerAlphaSharpness = innerAlphaSharpness;
    }
    if (atmosphereLightingTex != nullptr) {
        atmosphereLightingTex->sunsetSharpness = {lightingSunsetSH_R, lightingSunsetSH_G,
                                                  lightingSunsetSH_B};
    }
    if (atmosphereScatteringTex != nullptr) {
        atmosphereScatteringTex->sunsetSharpness = {scatterSunsetSH_R, scatterSunsetSH_G,
                                                    scatterSunsetSH_B};
    }
    if (atmosphere != nullptr) {
        atmosphere->height = height;
    }
    // Must follow the full height: when a caller passes one atmosphere for both shells, the half
    // height is the one that stays.
    if (atmosphereUnder != nullptr) {
        atmosphereUnder->height = height * 0.5f;
    }
}

std::string Create3DSystemComponent::GetRandomTextureName(const std::vector<std::string>& labels) {
    if (labels.empty()) {
        return {};
    }
    // Without the pack the first label is always taken, so the order of the list matters.
    if (CommonGlobals::CheckAssetPack("ExtraTextures")) {
        return labels[static_cast<std::size_t>(Random::Range(0, static_cast<int>(labels.size())))];
    }
    return labels.front();
}

// Hands back the child itself when it stands in the list, and null otherwise; no parent is looked
// up. Entries are matched by pointer, not by name.
ComponentPtr Create3DSystemComponent::FindParent(const std::vector<ComponentPtr>& scList,
                                                 const ComponentPtr& child) {
    for (const ComponentPtr& entry : scList) {
        if (entry == child) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace Orvenna::SectorScene
