#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace space {

class Renderer;

// One level of a level-of-detail group: shown while the object covers more than
// screenRelativeTransitionHeight of the screen height.
struct LodLevel {
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<engine::Ref<Renderer>> renderers;
};

// Swaps an object's meshes for simpler ones as it gets smaller on screen.
class LodGroup : public engine::Component {
public:
    // Largest on screen first; heights must fall from level to level.
    std::vector<LodLevel> GetLODs() const { return levels_; }
    void SetLODs(std::vector<LodLevel> levels);
    int lodCount() const { return static_cast<int>(levels_.size()); }
    void RecalculateBounds() { ++boundsRecalculatedCount_; }
    int boundsRecalculatedCount() const { return boundsRecalculatedCount_; }
    // The level shown at a screen height share; lodCount() when culled.
    int LevelFor(float screenRelativeHeight) const;

private:
    std::vector<LodLevel> levels_;
    int boundsRecalculatedCount_ = 0;
};

}  // namespace space
