/*
 * Picks the first level whose threshold the screen height exceeds.
 */
#include "platform/space/LodGroup.h"

#include "platform/space/Renderer.h"

namespace space {

void LodGroup::SetLODs(std::vector<LodLevel> levels) {
    levels_ = std::move(levels);
}

int LodGroup::LevelFor(float screenRelativeHeight) const {
    for (size_t index = 0; index < levels_.size(); ++index) {
        // A height equal to the threshold falls through to the next level.
        if (screenRelativeHeight > levels_[index].screenRelativeTransitionHeight) {
            return static_cast<int>(index);
        }
    }
    return lodCount();
}

}  // namespace space
