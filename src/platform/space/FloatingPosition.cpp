/*
 * Does the arithmetic of positions split into an integer cell and a double offset on each axis.
 * Constructors and operator+ end in Snap, and subtraction, += and Lerp go through operator+, so
 * their results have finite offsets within half a cell. Differences go through Vector, which
 * distance, interpolation and equality build on. Code that writes the fields directly must call
 * Snap itself.
 */
#include "platform/space/FloatingPosition.h"

#include <cmath>

namespace space {

using engine::Vector3d;

namespace {

// Moves whole cells from offset into cell.
void SnapAxis(long long& cell, double& offset) {
    // Converting NaN or infinity to an integer cell count would be undefined behaviour.
    if (!std::isfinite(offset)) {
        return;
    }
    double half = FloatingPosition::CellSize * 0.5;
    // The range is half-open, so a border has one form: offset 5000 becomes -5000 in the next
    // cell, while -5000 stays.
    if (offset >= -half && offset < half) {
        return;
    }
    // Offset 12000 gives floor(1.7) = 1, leaving 2000; -6000 gives floor(-0.1) = -1, leaving 4000.
    double cells = std::floor((offset + half) / FloatingPosition::CellSize);
    cell += static_cast<long long>(cells);
    offset -= cells * FloatingPosition::CellSize;
}

}  // namespace

FloatingPosition::FloatingPosition(long long cellX, long long cellY, long long cellZ,
                                   Vector3d local)
    : x(cellX), y(cellY), z(cellZ), offset(local) {
    Snap();
}

FloatingPosition::FloatingPosition(Vector3d meters) : offset(meters) {
    Snap();
}

void FloatingPosition::Snap() {
    SnapAxis(x, offset.x);
    SnapAxis(y, offset.y);
    SnapAxis(z, offset.z);
}

Vector3d FloatingPosition::ToMeters() const {
    return Vector3d(static_cast<double>(x) * CellSize + offset.x,
                    static_cast<double>(y) * CellSize + offset.y,
                    static_cast<double>(z) * CellSize + offset.z);
}

Vector3d FloatingPosition::Vector(const FloatingPosition& a, const FloatingPosition& b) {
    // The cell difference is an exact integer before it becomes metres.
    return Vector3d(static_cast<double>(b.x - a.x) * CellSize + (b.offset.x - a.offset.x),
                    static_cast<double>(b.y - a.y) * CellSize + (b.offset.y - a.offset.y),
                    static_cast<double>(b.z - a.z) * CellSize + (b.offset.z - a.offset.z));
}

double FloatingPosition::Distance(const FloatingPosition& a, const FloatingPosition& b) {
    return Vector(a, b).magnitude();
}

double FloatingPosition::SqrDistance(const FloatingPosition& a, const FloatingPosition& b) {
    return Vector(a, b).sqrMagnitude();
}

FloatingPosition FloatingPosition::Lerp(const FloatingPosition& a, const FloatingPosition& b,
                                        double t) {
    // Clamping keeps the result between a and b, so a factor above 1 cannot overshoot.
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return a + Vector(a, b) * t;
}

FloatingPosition operator+(FloatingPosition position, Vector3d meters) {
    position.offset += meters;
    position.Snap();
    return position;
}

FloatingPosition operator-(FloatingPosition position, Vector3d meters) {
    return position + (-meters);
}

FloatingPosition& operator+=(FloatingPosition& position, Vector3d meters) {
    return position = position + meters;
}

bool operator==(const FloatingPosition& a, const FloatingPosition& b) {
    // The limit is on the squared distance. Being a tolerance, equality does not chain: a may
    // equal b and b equal c while a differs from c. A NaN offset equals nothing, itself included.
    return FloatingPosition::SqrDistance(a, b) < 1e-10;
}

}  // namespace space
