#pragma once

#include "model/ObjectInfo.h"
#include "platform/maths/Color.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "sector/Scene3Globals.h"

// Names and small helpers that several of the builder's sources share.
namespace Orvenna::SectorScene {

inline constexpr const char* kSolarSystem = "The Solar System";
inline constexpr float kKmPerEarthRadius = 6371.0f;
inline constexpr float kKmPerJupiterRadius = 69911.0f;
// The terrain material's height map slot.
inline constexpr const char* kHeightMap = "_HeightMap";

// Whether the system laid out is the home system.
inline bool IsSolarSystem() {
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    return system != nullptr && system->NAME == kSolarSystem;
}

// An HTML colour written in the code; a typo leaves the default colour.
inline engine::Color Html(const char* text) {
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// A whole number from `from` to `to`, both included.
inline int RandomWhole(int from, int to) {
    return engine::Random::Range(from, to + 1);
}

}  // namespace Orvenna::SectorScene
