/*
 * Checks the split of a position into a whole cell and a small offset, which keeps metres exact at
 * huge distances. Construction normalises the split, while differences and equality work on the
 * point that cell and offset describe together.
 */
#include <gtest/gtest.h>

#include "platform/space/FloatingPosition.h"

namespace {

using engine::Vector3d;
using space::FloatingPosition;

TEST(FloatingPositionTest, OffsetStaysWithinHalfACell) {
    struct Case {
        double meters;
        long long cell;
        double offset;
    };
    // The offset range includes the lower half-cell edge and excludes the upper one: exactly +half
    // moves to cell 1 with offset -half, while -half stays in cell 0.
    const double cell = FloatingPosition::CellSize;
    for (const Case& c :
         {Case{0.0, 0, 0.0}, Case{cell * 0.5 - 1.0, 0, cell * 0.5 - 1.0},
          Case{cell * 0.5, 1, -cell * 0.5}, Case{-cell * 0.5, 0, -cell * 0.5},
          Case{-cell * 0.5 - 1.0, -1, cell * 0.5 - 1.0}, Case{5e12 + 3.0, 500000000, 3.0}}) {
        FloatingPosition position(c.meters, 0.0, 0.0);
        EXPECT_EQ(position.x, c.cell) << c.meters;
        EXPECT_DOUBLE_EQ(position.offset.x, c.offset) << c.meters;
    }
}

TEST(FloatingPositionTest, DifferencesKeepMetresAtFiveTerametres) {
    FloatingPosition far(5e12, -5e12, 5e12);
    FloatingPosition nextDoor = far + Vector3d(1.0, 0.25, -1.0);
    Vector3d gap = FloatingPosition::Vector(far, nextDoor);
    EXPECT_DOUBLE_EQ(gap.x, 1.0);
    EXPECT_DOUBLE_EQ(gap.y, 0.25);
    EXPECT_DOUBLE_EQ(gap.z, -1.0);
    // 1 + 0.0625 + 1 = 2.0625.
    EXPECT_DOUBLE_EQ(FloatingPosition::SqrDistance(far, nextDoor), 2.0625);
    // The same metre is lost in single precision.
    EXPECT_EQ(static_cast<float>(5e12), static_cast<float>(5e12 + 1.0));
}

TEST(FloatingPositionTest, SamePointFromDifferentCellsIsEqual) {
    FloatingPosition snapped(1e9, 0.0, 0.0);
    FloatingPosition unsnapped;
    // Writing the offset directly skips the normalising, leaving cell 0 with a huge offset.
    unsnapped.offset = Vector3d(1e9, 0.0, 0.0);
    EXPECT_EQ(snapped, unsnapped);
    EXPECT_NE(snapped, snapped + Vector3d(0.01, 0.0, 0.0));
}

TEST(FloatingPositionTest, NonFiniteOffsetIsLeftAlone) {
    FloatingPosition position(std::numeric_limits<double>::infinity(), 0.0, 0.0);
    // Infinity has no cell index, so the cell stays 0 and the offset carries the value.
    EXPECT_EQ(position.x, 0);
    EXPECT_TRUE(std::isinf(position.offset.x));
}

}  // namespace
