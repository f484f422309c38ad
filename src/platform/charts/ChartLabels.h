#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace charts {

// How a chart writes one kind of label (values or category names) beside its slices or bars.
struct ChartLabels {
    enum class Alignment { Base, Top };

    bool enabled = true;
    // The text object copied for each label.
    engine::Ref<engine::GameObject> textPrefab;
    int fontSize = 14;
    // Distance of the label from the slice's edge.
    float separation = 0.0f;
    float fontSharpness = 1.0f;
    Alignment alignment = Alignment::Base;
    // Decimals a value label shows at most.
    int fractionDigits = 0;
};

}  // namespace charts
