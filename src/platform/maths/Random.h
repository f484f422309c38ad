#pragma once

#include <cstdint>

#include "platform/maths/Color.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"

namespace engine {

// The engine's shared random generator (xorshift128). Until InitState is called it is
// seeded from the clock on first use, so runs differ; InitState makes the sequence repeat.
class Random {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
    };

    static void InitState(int seed);
    static State state();
    static void state(State value);

    // Uniform in [0, 1], both ends possible.
    static float value();
    // Uniform integer in [min, max); min itself when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max], both ends possible (in either order of the bounds).
    static float Range(float min, float max);

    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // An opaque colour from hue, saturation and value drawn between their bounds (each 0..1
    // by default), and alpha between its bounds (1 by default).
    static Color ColorHSV();
    static Color ColorHSV(float hueMin, float hueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax, float alphaMin, float alphaMax);

    // Forgets any seed: the next draw seeds from the clock again.
    static void ResetStatics();

private:
    static std::uint32_t NextUInt();
};

}  // namespace engine
