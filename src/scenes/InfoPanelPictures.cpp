/*
 * Paints the orbit diagram and the thermometer into textures texel by texel. Each public function
 * returns null when its part of the panel is hidden; otherwise it fills a Canvas, draws on it and
 * hands the result over through Take. Later shapes overwrite earlier ones without blending, so the
 * order of the draw calls is the stacking order. Sizes, places and colours come from the panel's
 * laid-out objects, so the panel must be filled in before a picture is taken.
 */
#include "scenes/InfoPanelPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/maths/Vector2.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

namespace {

// Canvas units are drawn one to a texel; the widest ellipse (e near 1) spans -550 to 500.
constexpr int kOrbitWidth = 1200;
constexpr int kOrbitHeight = 500;
// One segment for every half degree of the ellipse.
constexpr int kOutlineSteps = 720;
constexpr float kHostRadius = 18.0f;
constexpr float kBodyRadius = 9.0f;
constexpr int kThermometerWidth = 48;
constexpr int kThermometerHeight = 256;
constexpr int kThermometerMargin = 6;

const engine::Color kBackground(0.05f, 0.07f, 0.12f, 1.0f);
const engine::Color kFrame(0.45f, 0.45f, 0.5f, 1.0f);
// The thermometer sprite runs from blue to red.
const engine::Color kCold(0.1f, 0.4f, 1.0f, 1.0f);
const engine::Color kHot(1.0f, 0.15f, 0.05f, 1.0f);

// Texels of one picture, row 0 at the bottom as textures keep them; points are canvas units
// with the origin at the picture's centre.
class Canvas {
public:
    Canvas(int width, int height, engine::Color fill)
        : width_(width),
          height_(height),
          texels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    // All shapes end here, so this bounds test is what clips them: drawing partly or wholly
    // outside the picture is allowed. Rows are stored one after another, so in a picture 48 wide
    // the point (3, 2) is texel 2 * 48 + 3 = 99.
    void Plot(int x, int y, engine::Color colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            texels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)] = colour;
        }
    }

    // Scans the square around the centre and keeps offsets within the radius. Radius 1 gives five
    // texels, a plus sign; radius 0.5 still gives the centre one.
    void Disc(engine::Vector2 centre, float radius, engine::Color colour) {
        const engine::Vector2 at = Texel(centre);
        const int r = static_cast<int>(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (static_cast<float>(dx * dx + dy * dy) <= radius * radius) {
                    Plot(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy, colour);
                }
            }
        }
    }

    // A line as discs along it, so that its width holds at every slope.
    void Line(engine::Vector2 from, engine::Vector2 to, float width, engine::Color colour) {
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // Discs sit at most one unit apart, so the line has no gaps. The minimum of one step
        // avoids dividing by zero when both ends coincide.
        const int steps = std::max(1, static_cast<int>(std::ceil(length)));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            Disc({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, width * 0.5f,
                 colour);
        }
    }

    // Right and top are exclusive, so a row of height one is drawn with top = bottom + 1.
    void Rectangle(int left, int bottom, int right, int top, engine::Color colour) {
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                Plot(x, y, colour);
            }
        }
    }

    std::unique_ptr<engine::Texture> Take() {
        auto texture = std::make_unique<engine::Texture>(width_, height_,
                                                         engine::TextureFormat::RGBA32, false);
        texture->SetPixels(texels_);
        return texture;
    }

private:
    // Moves the origin from the centre to the bottom left corner: on the 1200 x 500 canvas the
    // point (0, 0) becomes texel (600, 250).
    engine::Vector2 Texel(engine::Vector2 point) const {
        return {std::round(point.x + static_cast<float>(width_) * 0.5f),
                std::round(point.y + static_cast<float>(height_) * 0.5f)};
    }

    int width_;
    int height_;
    std::vector<engine::Color> texels_;
};

// Tests the whole chain of parents, so an object that is active itself still counts as hidden
// inside a closed view.
bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

engine::Color ImageColour(const engine::GameObject* object, engine::Color otherwise) {
    const auto* image = object ? object->GetComponent<ui::Image>() : nullptr;
    return image ? image->color : otherwise;
}

}  // namespace

std::unique_ptr<engine::Texture> OrbitDiagramPicture(const Orvenna::InfoPanel& panel) {
    const ui::RectTransform* rect = panel.PlanetObjectEccentricity.get();
    if (!Shown(panel.PlanetOrbitalInfoSection.get()) || rect == nullptr) {
        return nullptr;
    }
    const auto* ellipse = rect->GetComponent<ui::EllipseOutline>();
    const engine::Vector2 centre = rect->anchoredPosition;
    const engine::Vector2 size = rect->sizeDelta;
    const engine::Color orbit = ellipse ? ellipse->outlineColor : engine::Color::white();
    // A width below 1 would give discs with a radius under 0.5; the floor keeps the outline at
    // least one texel thick.
    const float width = ellipse ? std::max(ellipse->outlineWidth, 1.0f) : 2.0f;

    Canvas canvas(kOrbitWidth, kOrbitHeight, kBackground);
    const float a = size.x * 0.5f;
    const float b = size.y * 0.5f;
    // The outline starts at angle 0, the right end, and the last step reaches the full turn, which
    // closes the curve.
    engine::Vector2 last{centre.x + a, centre.y};
    for (int step = 1; step <= kOutlineSteps; ++step) {
        const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(step) /
                            static_cast<float>(kOutlineSteps);
        const engine::Vector2 next{centre.x + a * std::cos(angle), centre.y + b * std::sin(angle)};
        canvas.Line(last, next, width, orbit);
        last = next;
    }
    const engine::GameObject* line =
        panel.PlanetEccentricityLine1 ? panel.PlanetEccentricityLine1->gameObject() : nullptr;
    const engine::Vector2 end{centre.x + a, centre.y};
    canvas.Line(centre, end, 2.0f, ImageColour(line, orbit));
    // The marker is the first child of the axis line's object; without a line there is no marker
    // colour to read and white is used.
    const engine::Transform* marker = line ? line->transform()->GetChild(0) : nullptr;
    canvas.Disc(end, kBodyRadius,
                ImageColour(marker ? marker->gameObject() : nullptr, engine::Color::white()));
    // The ellipse's place follows the eccentricity, so the host goes where it stands in it.
    const float focus = std::sqrt(std::max(a * a - b * b, 0.0f));
    canvas.Disc({centre.x - focus, centre.y}, kHostRadius,
                ImageColour(panel.PlanetStar1Icon.get(), engine::Color::white()));
    return canvas.Take();
}

std::unique_ptr<engine::Texture> ThermometerPicture(const Orvenna::InfoPanel& panel) {
    const ui::Image* bar = panel.ThermoBar.get();
    if (bar == nullptr || !Shown(bar->gameObject())) {
        return nullptr;
    }
    // The canvas starts in the frame colour, and the inner rectangle leaves a border of 6 texels.
    // The inside spans rows 6 to 249, 244 in all.
    Canvas canvas(kThermometerWidth, kThermometerHeight, kFrame);
    const int left = kThermometerMargin;
    const int right = kThermometerWidth - kThermometerMargin;
    const int bottom = kThermometerMargin;
    const int top = kThermometerHeight - kThermometerMargin;
    canvas.Rectangle(left, bottom, right, top, kBackground);
    const float fill = std::clamp(bar->fillAmount(), 0.0f, 1.0f);
    // A fill of 0.5 gives 122 rows, so filledTop is 128; a fill of 0 leaves the loop below without
    // a pass.
    const int filledTop = bottom + static_cast<int>(std::lround(fill * (top - bottom)));
    for (int y = bottom; y < filledTop; ++y) {
        // The shade depends on the row's height in the whole tube, not on the fill, so a half-full
        // bar stops at mid-gradient. Dividing by the row count less one, 243, makes the top row
        // exactly the hot colour.
        const float t = static_cast<float>(y - bottom) / static_cast<float>(top - bottom - 1);
        const engine::Color shade = engine::Color::Lerp(kCold, kHot, t);
        const engine::Color tint = bar->color;
        canvas.Rectangle(left, y, right, y + 1,
                         engine::Color(shade.r * tint.r, shade.g * tint.g, shade.b * tint.b, 1.0f));
    }
    return canvas.Take();
}

}  // namespace scenes
