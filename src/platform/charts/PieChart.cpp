/*
 * Keeps the slices in the order added and works out their angles afresh on each call to Slices, so
 * a changed value leaves nothing stale. New slices and new values pass a name check and a value
 * check before the store is touched. Start and Update move the appear clock, which Slices reads as
 * a factor on the drawn angles. Picture then tests each texel against those angles.
 */
#include "platform/charts/PieChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/charts/ChartError.h"
#include "platform/charts/ChartPicture.h"
#include "platform/charts/ChartValue.h"
#include "platform/engine/Time.h"

namespace charts {

// A linear search by exact name; -1 means not found, so callers test the sign before using the
// index.
int PieChart::IndexOf(const std::string& name) const {
    auto found = std::find_if(slices_.begin(), slices_.end(),
                              [&](const Entry& entry) { return entry.name == name; });
    return found == slices_.end() ? -1 : static_cast<int>(found - slices_.begin());
}

bool PieChart::HasSlice(const std::string& name) const {
    return IndexOf(name) >= 0;
}

void PieChart::AddSlice(const std::string& name, double value, engine::MaterialPtr material) {
    if (name.empty()) {
        throw ChartError("pie chart: a slice needs a name");
    }
    if (HasSlice(name)) {
        throw ChartError("pie chart: a slice named '" + name + "' exists already");
    }
    RequireChartValue(value, "pie chart slice '" + name + "'");
    slices_.push_back({name, value, std::move(material)});
}

void PieChart::SetValue(const std::string& name, double value) {
    int index = IndexOf(name);
    if (index < 0) {
        throw ChartError("pie chart: no slice named '" + name + "'");
    }
    RequireChartValue(value, "pie chart slice '" + name + "'");
    slices_[index].value = value;
}

double PieChart::Total() const {
    double total = 0;
    for (const Entry& entry : slices_) {
        total += entry.value;
    }
    return total;
}

// With a positive appearTime this stays 0 until Start has run. An appearTime of 2 with 0.5 seconds
// elapsed gives 0.25.
float PieChart::appearProgress() const {
    if (appearTime <= 0) {
        return 1.0f;
    }
    return appearing_ ? std::min(1.0f, appearElapsed_ / appearTime) : 0.0f;
}

std::vector<PieSlice> PieChart::Slices() const {
    const double total = Total();
    const double progress = appearProgress();
    std::vector<PieSlice> slices;
    slices.reserve(slices_.size());
    double start = 0;
    for (const Entry& entry : slices_) {
        PieSlice slice;
        slice.name = entry.name;
        slice.value = entry.value;
        slice.material = entry.material;
        // Starts add up the full shares, not the drawn ones, so a slice keeps its place while it
        // grows.
        slice.startAngle = start;
        // An empty pie draws nothing rather than dividing by zero.
        slice.angle = total > 0 ? 360.0 * entry.value / total : 0.0;
        // Values 1 and 3 have shares of 90 and 270 degrees; at half progress with a spacing of 5
        // they are drawn 40 and 130 wide. The maximum catches a scaled share smaller than the
        // spacing.
        slice.drawnAngle = std::max(0.0, slice.angle * progress - spacingAngle);
        slice.valueLabel = ValueLabel(entry.value, valueLabels.fractionDigits);
        slice.categoryLabel = entry.name;
        start += slice.angle;
        slices.push_back(std::move(slice));
    }
    return slices;
}

void PieChart::Start() {
    appearing_ = true;
    appearElapsed_ = 0.0f;
}

void PieChart::Update() {
    // The last step may carry the clock past appearTime by part of a frame; appearProgress caps
    // the ratio at 1.
    if (appearing_ && appearElapsed_ < appearTime) {
        appearElapsed_ += engine::Time::deltaTime();
    }
}

engine::Texture PieChart::Picture(int side) const {
    engine::Texture picture(side, side, engine::TextureFormat::RGBA32, false);
    const std::vector<PieSlice> slices = Slices();
    const double centre = side / 2.0;
    const double outer = centre;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half moves the test to the texel's centre, which keeps the picture symmetric
            // about the middle.
            double dx = x + 0.5 - centre;
            double dy = y + 0.5 - centre;
            double distance = std::hypot(dx, dy);
            if (distance > outer) {
                continue;
            }
            double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            // atan2 gives -180 to 180 while the slices run from 0 to 360, so -90 becomes 270.
            if (degrees < 0) {
                degrees += 360.0;
            }
            for (const PieSlice& slice : slices) {
                // Half of the undrawn part goes before the slice: a share of 90 from 0, drawn 40
                // wide, covers 25 to 65. The end is exclusive, so a texel on a shared border goes
                // to the later slice.
                double from = slice.startAngle + (slice.angle - slice.drawnAngle) / 2;
                if (degrees >= from && degrees < from + slice.drawnAngle) {
                    picture.SetPixel(
                        x, y, PictureColor(slice.material, static_cast<float>(distance / outer)));
                    break;
                }
            }
        }
    }
    return picture;
}

void PieChart::WritePng(const std::string& path, int side) const {
    Picture(side).WritePng(path);
}

}  // namespace charts
