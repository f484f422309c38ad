#pragma once

#include "platform/maths/Color.h"
#include "platform/maths/ColorUtility.h"

namespace buildertest {

// A colour from its HTML text, as the builders' tables write it.
inline engine::Color Html(const char* text) {
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

}  // namespace buildertest
