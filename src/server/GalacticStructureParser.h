#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/GalacticObject.h"
#include "model/GalacticStructureLayer.h"
#include "model/RecordTypes.h"
#include "platform/json/JsonNode.h"
#include "platform/maths/Gradient.h"

// A galactic-structure recipe that is valid JSON but cannot be made into records: two images
// under one name, or more star colours than a layer's gradient has times for.
class GalacticStructureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The colour keys and alpha keys of a gradient; both null when there is no gradient.
struct GradientKeys {
    NullableList<engine::GradientColorKey> colorKeys;
    NullableList<engine::GradientAlphaKey> alphaKeys;
};

// Turns the galactic-structure document into GalacticObject records with their starfield
// layers. Failures are raised (JsonReadError, GalacticStructureError); nothing is caught here.
class GalacticStructureParser {
public:
    // One record per element, in document order.
    static std::vector<GalacticObject> Parse(std::string_view text);
    static GalacticObject Object(const json::JsonNode& node);
    static GalacticStructureLayer Layer(const json::JsonNode& node);

    // gradientKeys colour keys from the colour texts at the given times and alphaKeys alpha
    // keys, fully opaque at 0 and 1; (null, null) when gradientKeys is below 1. Throws
    // GalacticStructureError when there are fewer colours or times than keys, or fewer than
    // two alpha keys.
    static GradientKeys CreateGradient(int gradientKeys, int alphaKeys,
                                       const std::vector<std::string>& gradientColors,
                                       const std::vector<float>& gradientTimes);
    // The layer's gradient from its keys; none when the keys are null.
    static std::optional<engine::Gradient> ToGradient(const GradientKeys& keys);
};
