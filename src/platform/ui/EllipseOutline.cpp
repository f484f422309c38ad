/*
 * Derives an ellipse's size and outline from its object's rectangle, read afresh on each call so
 * that a resized rectangle needs no update here.
 */
#include "platform/ui/EllipseOutline.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

engine::Vector2 EllipseOutline::size() const {
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    return rect != nullptr ? rect->rect().size() : engine::Vector2{};
}

std::vector<engine::Vector2> EllipseOutline::OutlinePoints(int resolution) const {
    // Checked before the outline switch, so a bad resolution throws even while the outline is off.
    if (resolution < 3) {
        throw std::invalid_argument("an ellipse outline needs at least 3 points, not " +
                                    std::to_string(resolution));
    }
    if (!outline) {
        return {};
    }
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    const Rect area = rect->rect();
    const engine::Vector2 centre = area.center();
    std::vector<engine::Vector2> points;
    points.reserve(static_cast<std::size_t>(resolution));
    for (int i = 0; i < resolution; ++i) {
        // Dividing by resolution leaves the last point one step short of the first, which is not
        // repeated: 4 points lie at 0, 90, 180 and 270 degrees.
        double angle = 2.0 * std::numbers::pi * i / resolution;
        points.push_back({centre.x + static_cast<float>(std::cos(angle)) * area.width / 2,
                          centre.y + static_cast<float>(std::sin(angle)) * area.height / 2});
    }
    return points;
}

}  // namespace ui
