#pragma once

#include "platform/maths/Vector3d.h"

namespace space {

// A position in the floating-origin world: a whole cell index on each axis and a
// double offset inside the cell. Distances of many light years keep metre
// precision because the large part is an integer.
struct FloatingPosition {
    // Ten kilometres: small enough that the offset keeps sub-millimetre precision,
    // large enough that a galaxy's width still fits the cell index.
    static constexpr double CellSize = 10000.0;

    long long x = 0;
    long long y = 0;
    long long z = 0;
    engine::Vector3d offset;

    FloatingPosition() = default;
    FloatingPosition(long long cellX, long long cellY, long long cellZ, engine::Vector3d local);
    // A position from metres along each axis from the origin.
    explicit FloatingPosition(engine::Vector3d meters);
    FloatingPosition(double metersX, double metersY, double metersZ)
        : FloatingPosition(engine::Vector3d(metersX, metersY, metersZ)) {}

    // Moves whole cells out of the offset so that it stays within half a cell.
    // A non-finite offset is left alone: it has no cell to move to.
    void Snap();
    // Metres from the origin; loses precision only at astronomical magnitudes.
    engine::Vector3d ToMeters() const;

    // b - a in metres, exact in the cells and precise in the offsets.
    static engine::Vector3d Vector(const FloatingPosition& a, const FloatingPosition& b);
    static double Distance(const FloatingPosition& a, const FloatingPosition& b);
    static double SqrDistance(const FloatingPosition& a, const FloatingPosition& b);
    static FloatingPosition Lerp(const FloatingPosition& a, const FloatingPosition& b, double t);
};

FloatingPosition operator+(FloatingPosition position, engine::Vector3d meters);
FloatingPosition operator-(FloatingPosition position, engine::Vector3d meters);
FloatingPosition& operator+=(FloatingPosition& position, engine::Vector3d meters);
// The same point, whatever cell each side states it from (to within 1e-5 m).
bool operator==(const FloatingPosition& a, const FloatingPosition& b);
inline bool operator!=(const FloatingPosition& a, const FloatingPosition& b) {
    return !(a == b);
}

}  // namespace space
