#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/charts/ChartLabels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"

namespace charts {

// One bar as the chart would draw it.
struct Bar {
    std::string category;
    std::string group;
    double value = 0;
    engine::MaterialPtr material;
    // Height as a share of the chart's height: the value over the maximum, within 0..1.
    double height = 0;
    std::string valueLabel;
};

// A bar chart: categories by name, each with a material, drawn as one bar per named
// group. It keeps its data, so what it would draw can be read and pictured.
class BarChart : public engine::Component {
public:
    // The value of a full-height bar; 0 or less: the largest value set.
    double maxValue = 0;
    ChartLabels valueLabels;
    ChartLabels categoryLabels;

    // Each refuses an empty or used name.
    void AddCategory(const std::string& name, engine::MaterialPtr material);
    void AddGroup(const std::string& name);
    bool HasCategory(const std::string& name) const;
    bool HasGroup(const std::string& name) const;
    // Refuses an unknown category or group and a value that is negative or not a number.
    void SetValue(const std::string& category, const std::string& group, double value);
    // 0 for a bar never set; refuses unknown names.
    double GetValue(const std::string& category, const std::string& group) const;
    const std::vector<std::string>& groups() const { return groups_; }
    int categoryCount() const { return static_cast<int>(categories_.size()); }

    // Category by category in the order added, then group by group.
    std::vector<Bar> Bars() const;

    // A picture of the bars, width x height texels, transparent behind them.
    engine::Texture Picture(int width = 256, int height = 256) const;
    void WritePng(const std::string& path, int width = 256, int height = 256) const;

private:
    void RequireKnown(const std::string& category, const std::string& group) const;
    double FullHeight() const;

    std::vector<std::pair<std::string, engine::MaterialPtr>> categories_;
    std::vector<std::string> groups_;
    std::map<std::pair<std::string, std::string>, double> values_;
};

}  // namespace charts
