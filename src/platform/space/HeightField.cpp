/*
 * Stores a checked grid of heights and reads it back with bilinear filtering. Set makes all its
 * checks before it writes a member, and Sample relies on them for its index arithmetic.
 */
#include "platform/space/HeightField.h"

#include <algorithm>
#include <cmath>

namespace space {

bool HeightField::Set(int width, int height, std::vector<float> samples, std::string* error) {
    auto refuse = [error](const char* reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    };
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return refuse("height field size out of range");
    }
    if (samples.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return refuse("height field samples do not match its size");
    }
    // NaN fails both comparisons, so it is refused too.
    if (!std::all_of(samples.begin(), samples.end(),
                     [](float value) { return value >= 0.0f && value <= 1.0f; })) {
        return refuse("height field sample outside [0, 1]");
    }
    width_ = width;
    height_ = height;
    samples_ = std::move(samples);
    return true;
}

double HeightField::Sample(double u, double v) const {
    if (samples_.empty() || !std::isfinite(u) || !std::isfinite(v)) {
        return 0.0;
    }
    // Samples sit at cell centres, hence the half. With width 4 and u = 0, x is -0.5, so column
    // -1, wrapped to 3, and column 0 are mixed equally, which hides the seam.
    double x = (u - std::floor(u)) * width_ - 0.5;
    double y = std::clamp(v, 0.0, 1.0) * height_ - 0.5;
    double fx = std::floor(x);
    double fy = std::floor(y);
    double tx = x - fx;
    double ty = y - fy;
    auto at = [this](long long column, long long row) {
        long long wrapped = ((column % width_) + width_) % width_;
        // The row above the top one is the top one again: with height 4 and v = 1, y is 3.5 and
        // both rows read are row 3.
        long long clamped = std::clamp<long long>(row, 0, height_ - 1);
        return static_cast<double>(samples_[static_cast<std::size_t>(clamped * width_ + wrapped)]);
    };
    auto column = static_cast<long long>(fx);
    auto row = static_cast<long long>(fy);
    double bottom = at(column, row) * (1 - tx) + at(column + 1, row) * tx;
    double top = at(column, row + 1) * (1 - tx) + at(column + 1, row + 1) * tx;
    return bottom * (1 - ty) + top * ty;
}

}  // namespace space
