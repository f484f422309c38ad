#pragma once

#include "platform/maths/Vector3d.h"

namespace space {

// Classic 3D simplex noise in double precision: the same point gives the same value
// on every machine and run. Values lie in [-1, 1].
class SimplexNoise {
public:
    static double Noise(double x, double y, double z);
    static double Noise(engine::Vector3d point) { return Noise(point.x, point.y, point.z); }

    // Octaves of noise, each `lacunarity` times finer and `gain` times weaker than
    // the last, normalised back into [-1, 1]; ridged octaves fold each value into
    // 1 - |n|, giving sharp crests in [0, 1]. No octaves give 0.
    struct Fractal {
        int octaves = 4;
        double lacunarity = 2.0;
        double gain = 0.5;
        bool ridged = false;
    };
    static double Fbm(engine::Vector3d point, const Fractal& fractal);
};

}  // namespace space
