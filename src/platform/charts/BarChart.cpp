/*
 * Keeps bar values by category and group, and turns them into laid-out bars or a picture.
 * Categories and groups have to be added before a value can name them. Bars pairs each category
 * with each group and scales the values by FullHeight; Picture draws that list from left to right,
 * and WritePng saves the drawing.
 */
#include "platform/charts/BarChart.h"

#include <algorithm>

#include "platform/charts/ChartError.h"
#include "platform/charts/ChartPicture.h"
#include "platform/charts/ChartValue.h"

namespace charts {

bool BarChart::HasCategory(const std::string& name) const {
    return std::any_of(categories_.begin(), categories_.end(),
                       [&](const auto& category) { return category.first == name; });
}

bool BarChart::HasGroup(const std::string& name) const {
    return std::find(groups_.begin(), groups_.end(), name) != groups_.end();
}

void BarChart::AddCategory(const std::string& name, engine::MaterialPtr material) {
    if (name.empty() || HasCategory(name)) {
        throw ChartError("bar chart: the category name '" + name + "' is empty or exists already");
    }
    // Appending keeps the order of the calls, which is also the order in which bars are drawn.
    categories_.emplace_back(name, std::move(material));
}

void BarChart::AddGroup(const std::string& name) {
    if (name.empty() || HasGroup(name)) {
        throw ChartError("bar chart: the group name '" + name + "' is empty or exists already");
    }
    groups_.push_back(name);
}

void BarChart::RequireKnown(const std::string& category, const std::string& group) const {
    if (!HasCategory(category)) {
        throw ChartError("bar chart: no category named '" + category + "'");
    }
    if (!HasGroup(group)) {
        throw ChartError("bar chart: no group named '" + group + "'");
    }
}

void BarChart::SetValue(const std::string& category, const std::string& group, double value) {
    RequireKnown(category, group);
    RequireChartValue(value, "bar chart bar '" + category + "' in '" + group + "'");
    values_[{category, group}] = value;
}

// A known pair without a value reads as 0, while an unknown name throws.
double BarChart::GetValue(const std::string& category, const std::string& group) const {
    RequireKnown(category, group);
    auto found = values_.find({category, group});
    return found == values_.end() ? 0.0 : found->second;
}

// A positive maxValue fixes the scale; otherwise the largest value fills the height. The result is
// 0 when no value is above zero.
double BarChart::FullHeight() const {
    if (maxValue > 0) {
        return maxValue;
    }
    double largest = 0;
    for (const auto& [key, value] : values_) {
        largest = std::max(largest, value);
    }
    return largest;
}

std::vector<Bar> BarChart::Bars() const {
    const double full = FullHeight();
    std::vector<Bar> bars;
    for (const auto& [category, material] : categories_) {
        for (const std::string& group : groups_) {
            Bar bar;
            bar.category = category;
            bar.group = group;
            bar.value = GetValue(category, group);
            bar.material = material;
            // The test avoids dividing by zero. With a full height of 50, a value of 20 gives 0.4
            // and one of 75 is cut to 1.
            bar.height = full > 0 ? std::clamp(bar.value / full, 0.0, 1.0) : 0.0;
            bar.valueLabel = ValueLabel(bar.value, valueLabels.fractionDigits);
            bars.push_back(std::move(bar));
        }
    }
    return bars;
}

engine::Texture BarChart::Picture(int width, int height) const {
    engine::Texture picture(width, height, engine::TextureFormat::RGBA32, false);
    const std::vector<Bar> bars = Bars();
    // Returning here also keeps the column width below from being divided by zero.
    if (bars.empty()) {
        return picture;
    }
    // Each bar takes an equal column, with a quarter of it left empty on either side.
    const double column = static_cast<double>(width) / static_cast<double>(bars.size());
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const Bar& bar = bars[index];
        // With a width of 100 and four bars a column is 25 wide, and the first bar covers x from 6
        // to 17.
        int left = static_cast<int>(column * (static_cast<double>(index) + 0.25));
        // Keeps a bar at least one pixel wide when the columns are narrower than that; the x loop
        // stops at the picture's edge.
        int right =
            std::max(left + 1, static_cast<int>(column * (static_cast<double>(index) + 0.75)));
        int top = static_cast<int>(bar.height * height);
        for (int y = 0; y < top; ++y) {
            // The fraction is measured against the whole picture, not the bar, so equal rows of
            // bars with the same material get the same colour.
            engine::Color color = PictureColor(bar.material, static_cast<float>(y) / height);
            for (int x = left; x < std::min(right, width); ++x) {
                picture.SetPixel(x, y, color);
            }
        }
    }
    return picture;
}

void BarChart::WritePng(const std::string& path, int width, int height) const {
    Picture(width, height).WritePng(path);
}

}  // namespace charts
