#pragma once

#include <string>
#include <string_view>

#include "platform/maths/Color.h"

namespace engine {

// HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case)
// or one of the engine's colour names.
struct ColorUtility {
    // On success sets `color` (channels in steps of 1/255) and returns true; otherwise
    // returns false and leaves `color` as it was.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" and "RRGGBBAA": upper-case hex without "#", channels clamped to 0..1.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
