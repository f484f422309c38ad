/*
 * Builds and fills the gradient textures and converts screen points into the coordinates the
 * controls work in. Paint calls the given function once for each texel, so its cost grows with the
 * area that QuarterSize allows.
 */
#include "extras/PickTexture.h"

#include <vector>

#include "extras/ColorHSV.h"
#include "extras/ColorLab.h"
#include "extras/ColorPickerEvents.h"
#include "platform/ui/RectTransform.h"

namespace ColorPickerUtil::PickTexture {
namespace {

constexpr float kQuarter = 0.25f;
constexpr float kMaxSide = 512.0f;

}  // namespace

engine::Color Hsv(float h, float s, float v) {
    ColorHSV hsv;
    hsv.h = h;
    hsv.s = s;
    hsv.v = v;
    hsv.alpha = 1;
    return hsv.ToColor();
}

engine::Color Lab(float L, float a, float b) {
    ColorLab lab;
    lab.L = L;
    lab.a = a;
    lab.b = b;
    lab.alpha = 1;
    return lab.ToColor();
}

int QuarterSize(float length) {
    // Clamping comes before the cast, so long sides stay within the limit: 300 gives 75, 3000
    // gives 750 held to 512, and 3 gives 0.75, cut to 0 and raised to 1 below.
    const int side = static_cast<int>(ClampRange(length * kQuarter, 0, kMaxSide));
    return side < 1 ? 1 : side;
}

engine::TexturePtr Make(int width, int height) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    texture->isReadable = true;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    return texture;
}

void Paint(engine::Texture& texture, const std::function<engine::Color(float, float)>& colour) {
    const int width = texture.width();
    const int height = texture.height();
    std::vector<engine::Color> texels;
    texels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int j = 0; j < height; ++j) {
        // Dividing by the height keeps t below 1: four rows give 0, 0.25, 0.5 and 0.75.
        const float t = static_cast<float>(j) / static_cast<float>(height);
        for (int i = 0; i < width; ++i) {
            texels.push_back(colour(static_cast<float>(i) / static_cast<float>(width), t));
        }
    }
    // SetPixels takes the texels row by row, which is why the row loop is the outer one.
    texture.SetPixels(texels);
    texture.Apply();
}

bool PointFromCorner(const ui::RectTransform& rect, engine::Vector2 screenPoint,
                     engine::Vector2& point) {
    engine::Vector2 local;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(&rect, screenPoint, local)) {
        return false;
    }
    // The local point is measured from the pivot, so the rectangle's minimum is taken off: with a
    // minimum x of -100, a local x of 30 becomes 130.
    point = local - rect.rect().min();
    return true;
}

bool GrabOffset(const ui::RectTransform* marker, engine::Vector2 screenPoint,
                engine::Vector2& offset) {
    if (marker == nullptr ||
        !ui::RectTransformUtility::RectangleContainsScreenPoint(marker, screenPoint)) {
        return false;
    }
    return ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(marker, screenPoint,
                                                                        offset);
}

}  // namespace ColorPickerUtil::PickTexture
