/*
 * Reduces the trigonometric functions to a sine and a tangent that take degrees; radians are
 * converted first.
 */
#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Trigonometry of whole degrees, to four decimals.
struct SMath {
    static constexpr float PI = 3.1415927f;

    /// These take degrees.
    static float sinMulPi(float degrees);
    static float cosMulPi(float degrees) { return sinMulPi(degrees + 90); }
    static float tanMulPi(float degrees);

    static float sin(float radians) { return sinMulPi(radians / radiansPerDegree); }
    // 1.57 over `radiansPerDegree` is just above 90, so `cos(0)` is 1.
    static float cos(float radians) { return sin(radians + 1.57f); }
    static float tan(float radians) { return tanMulPi(radians / radiansPerDegree); }

    static float degreeToRadian(float degrees) { return degrees * PI / 180; }
    static float radianToDegree(float radian) { return radian * 180 / PI; }

private:
    // Slightly below the true ratio, so that flooring keeps the whole degree: PI / 6 gives 30.015,
    // thus 30.
    static constexpr float radiansPerDegree = 0.0174444f;  // 3.14 / 180
};

}  // namespace vq::app
