#pragma once

#include <string>
#include <vector>

#include "platform/charts/ChartLabels.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"

namespace charts {

// One slice as the pie would draw it.
struct PieSlice {
    std::string name;
    double value = 0;
    engine::MaterialPtr material;
    // Degrees, counter-clockwise from the pie's right; angle is the slice's share of 360.
    double startAngle = 0;
    double angle = 0;
    // What is drawn of the share now: grown by the appear animation, less the spacing
    // angle, never below 0; centred in the share.
    double drawnAngle = 0;
    // The texts of the slice's value and category labels.
    std::string valueLabel;
    std::string categoryLabel;
};

// A pie chart: named slices with values and materials, drawn extruded in a ring of
// segments. It keeps its data and computes the geometry, so what it would draw can be
// read and pictured.
class PieChart : public engine::Component {
public:
    int meshSegments = 20;
    // The object copied for each slice.
    engine::Ref<engine::GameObject> prefab;
    float radius = 40.0f;
    float extrusion = 0.0f;
    float spacingAngle = 0.0f;
    float lineSpacing = 0.0f;
    // The material of the lines from slices to their labels.
    engine::MaterialPtr lineMaterial;
    ChartLabels valueLabels;
    ChartLabels categoryLabels;
    // The pointer that follows a hovering finger and lifts the slice under it.
    bool hoverPointer = true;
    // Seconds the pie takes to grow in when it starts; 0 shows it whole at once.
    float appearTime = 0.0f;

    // Refuses an empty or used name and a value that is negative or not a number.
    void AddSlice(const std::string& name, double value, engine::MaterialPtr material);
    // Refuses an unknown name and a bad value.
    void SetValue(const std::string& name, double value);
    bool HasSlice(const std::string& name) const;
    int sliceCount() const { return static_cast<int>(slices_.size()); }
    void Clear() { slices_.clear(); }

    // 0 to 1 while the pie grows in, 1 once it has.
    float appearProgress() const;
    std::vector<PieSlice> Slices() const;

    // A square picture of the pie, side texels wide, with a transparent background.
    engine::Texture Picture(int side = 256) const;
    void WritePng(const std::string& path, int side = 256) const;

    void Start() override;
    void Update() override;

private:
    struct Entry {
        std::string name;
        double value;
        engine::MaterialPtr material;
    };
    int IndexOf(const std::string& name) const;
    double Total() const;

    std::vector<Entry> slices_;
    bool appearing_ = false;
    float appearElapsed_ = 0.0f;
};

}  // namespace charts
