#pragma once

#include <string>
#include <vector>

namespace space {

// Heights in [0, 1] on a grid laid over a sphere by longitude (u, across) and
// latitude (v, up), read back with bilinear filtering: the relief of a height map.
class HeightField {
public:
    // Refuses (with a reason in error) a grid whose size does not match its samples or
    // that holds a value outside [0, 1] or not a number; the field stays as it was.
    bool Set(int width, int height, std::vector<float> samples, std::string* error = nullptr);
    void Clear() { *this = HeightField(); }
    bool empty() const { return samples_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // u wraps round the sphere; v is clamped at the poles. Empty fields give 0.
    double Sample(double u, double v) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> samples_;
};

}  // namespace space
