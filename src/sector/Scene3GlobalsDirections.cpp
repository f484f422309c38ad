/*
 * Labels the six face neighbours of the current sector with their coordinates: sector (0, 0, 5)
 * gives "+X (1, 0, 5)" first and "-Z (0, 0, 4)" last.
 */
#include <array>
#include <cstddef>
#include <string>

#include "platform/ui/Text.h"
#include "sector/Scene3Globals.h"

namespace {

std::string Cell(int x, int y, int z) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

}  // namespace

void Scene3Globals::calculateDirections() {
    if (!directions) {
        return;
    }
    const int x = sectorX;
    const int y = sectorY;
    const int z = sectorZ;
    // The faces in cube order: +X, -X, +Y, -Y, +Z, -Z.
    const std::array<std::string, 6> texts = {"+X " + Cell(x + 1, y, z), "-X " + Cell(x - 1, y, z),
                                              "+Y " + Cell(x, y + 1, z), "-Y " + Cell(x, y - 1, z),
                                              "+Z " + Cell(x, y, z + 1), "-Z " + Cell(x, y, z - 1)};
    // Texts and labels are paired by index, so directions must keep the same face order; a shorter
    // list gets the leading faces, and an empty slot is skipped without shifting the others.
    for (std::size_t i = 0; i < texts.size() && i < directions->size(); ++i) {
        if (ui::Text* label = (*directions)[i].get()) {
            label->text = texts[i];
        }
    }
}
