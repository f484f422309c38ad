#pragma once

#include <optional>
#include <string>
#include <vector>

#include "galaxy/TouchObjectCommon.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Gradient.h"
#include "platform/space/Starfield.h"

// A selectable region of a galaxy model (a spiral arm, a galactic centre): selecting it makes
// it the selection and lights its starfields up in one colour with larger stars; deselecting it
// gives them back the colours and radii they had.
class TouchSpiralCommon : public TouchObjectCommon {
public:
    // --- Set in scene data; left empty, the spirals on this object and below.
    std::vector<engine::Ref<space::StarfieldSpiral>> SpiralScriptList;
    // The colour text the region's selectable passes when it is selected.
    std::string selectColor = "#FFFFFF";

    // The star colours of each starfield before the first highlight.
    std::optional<std::vector<engine::GradientColorKey>> savedStarColorKeys;
    std::optional<std::vector<engine::GradientAlphaKey>> savedStarAlphaKeys;

    // The selectable on the first child drives the highlight.
    void Awake() override;

    virtual void selectSpiralStructure(const std::string& color);
    virtual void deselectSpiralStructure();

private:
    struct Radii {
        float min = 0.0f;
        float max = 0.0f;
    };
    // Per starfield, the radii before each highlight still shown, so that a deselect puts back
    // exactly what the matching select grew.
    std::vector<std::vector<Radii>> radiiBeforeSelect_;
};
