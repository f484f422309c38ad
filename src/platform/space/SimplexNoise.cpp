/*
 * Computes 3D simplex noise and layers it into fractal noise. Noise finds the tetrahedron of a
 * skewed lattice that holds the point and adds the shares of its four corners, whose gradients are
 * hashed from the cell through Perm. Fbm calls Noise once per octave and returns the weighted
 * mean. Only constant tables are shared, so the same input gives the same value.
 */
#include "platform/space/SimplexNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace space {
namespace {

// Ken Perlin's reference permutation; indices wrap at 256.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The twelve edge midpoints of a cube: the gradients of 3D simplex noise.
constexpr std::array<std::array<double, 3>, 12> kGradients = {{{1, 1, 0},
                                                               {-1, 1, 0},
                                                               {1, -1, 0},
                                                               {-1, -1, 0},
                                                               {1, 0, 1},
                                                               {-1, 0, 1},
                                                               {1, 0, -1},
                                                               {-1, 0, -1},
                                                               {0, 1, 1},
                                                               {0, -1, 1},
                                                               {0, 1, -1},
                                                               {0, -1, -1}}};

int Perm(int index) {
    // The sums passed in reach 255 + 1 + 255 = 511, so the index has to wrap.
    return kPermutation[static_cast<std::size_t>(index & 255)];
}

// One corner's share: a falloff of the squared distance times the gradient's slope.
double Corner(int gradientIndex, double x, double y, double z) {
    double t = 0.6 - x * x - y * y - z * z;
    // Without this cut, raising t to the fourth power would make a negative value positive and let
    // distant corners add to the sum.
    if (t < 0) {
        return 0.0;
    }
    const auto& g = kGradients[static_cast<std::size_t>(gradientIndex % 12)];
    t *= t;
    return t * t * (g[0] * x + g[1] * y + g[2] * z);
}

// The lattice cell of a floored coordinate, wrapped into the permutation's range.
int Cell(double floored) {
    // The mask also brings negative cells into range: -1 becomes 255. The step through long long
    // is needed because coordinates near the limit do not fit an int.
    return static_cast<int>(static_cast<long long>(floored) & 255);
}

// Beyond this the cell index would not fit an integer and double spacing is coarser
// than the lattice anyway.
constexpr double kLargestCoordinate = 1e15;

}  // namespace

double SimplexNoise::Noise(double xin, double yin, double zin) {
    // Written as negated comparisons so that NaN, which fails every comparison, is turned away
    // along with infinities.
    if (!(std::fabs(xin) < kLargestCoordinate) || !(std::fabs(yin) < kLargestCoordinate) ||
        !(std::fabs(zin) < kLargestCoordinate)) {
        return 0.0;
    }
    constexpr double F3 = 1.0 / 3.0;
    constexpr double G3 = 1.0 / 6.0;
    // Skew into the simplex lattice to find the cell, then unskew back.
    double s = (xin + yin + zin) * F3;
    // For (1.2, 0.5, 0.1) s is 0.6 and the cell is (1, 1, 0); t is then 1/3 and the offsets from
    // its corner are about (0.53, -0.17, 0.43).
    double fi = std::floor(xin + s);
    double fj = std::floor(yin + s);
    double fk = std::floor(zin + s);
    double t = (fi + fj + fk) * G3;
    double x0 = xin - (fi - t);
    double y0 = yin - (fj - t);
    double z0 = zin - (fk - t);
    int i1, j1, k1, i2, j2, k2;  // offsets of the second and third corners
    // The order of the offsets tells which of the cell's six tetrahedra holds the point: the
    // second corner steps along the largest, the third also along the next. With the offsets
    // above, x then z, that gives (1, 0, 0) and (1, 0, 1).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }
    // Each lattice step taken moves the unskewed corner back by G3 on all axes, hence one, two and
    // three times G3.
    double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    double x2 = x0 - i2 + 2 * G3, y2 = y0 - j2 + 2 * G3, z2 = z0 - k2 + 2 * G3;
    double x3 = x0 - 1 + 3 * G3, y3 = y0 - 1 + 3 * G3, z3 = z0 - 1 + 3 * G3;
    int ii = Cell(fi);
    int jj = Cell(fj);
    int kk = Cell(fk);
    // The hash takes the same corner steps as the offsets, so neighbouring cells agree on the
    // gradient of a shared corner and the noise has no seams.
    double n = Corner(Perm(ii + Perm(jj + Perm(kk))), x0, y0, z0) +
               Corner(Perm(ii + i1 + Perm(jj + j1 + Perm(kk + k1))), x1, y1, z1) +
               Corner(Perm(ii + i2 + Perm(jj + j2 + Perm(kk + k2))), x2, y2, z2) +
               Corner(Perm(ii + 1 + Perm(jj + 1 + Perm(kk + 1))), x3, y3, z3);
    // Scales the sum of the four corners into [-1, 1].
    return 32.0 * n;
}

double SimplexNoise::Fbm(engine::Vector3d point, const Fractal& fractal) {
    double sum = 0.0;
    double weight = 1.0;
    double totalWeight = 0.0;
    double scale = 1.0;
    for (int octave = 0; octave < fractal.octaves; ++octave) {
        double value = Noise(point * scale);
        if (fractal.ridged) {
            // Folds the noise so that zero crossings become crests: 0 gives 1, and both 0.3 and
            // -0.3 give 0.7.
            value = 1.0 - std::fabs(value);
        }
        sum += value * weight;
        totalWeight += weight;
        weight *= fractal.gain;
        scale *= fractal.lacunarity;
    }
    // Dividing by the weights keeps the range the same for any number of octaves: a gain of 0.5
    // over three octaves divides by 1.75. With no octaves the result is 0.
    return totalWeight > 0.0 ? sum / totalWeight : 0.0;
}

}  // namespace space
