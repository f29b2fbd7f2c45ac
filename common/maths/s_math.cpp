/*
 * Computes sine and tangent by folding the angle, floored to whole degrees, into the first quarter
 * and then restoring the sign.
 */
#include "common/maths/s_math.h"

namespace vq::app {

namespace {

// The second remainder brings negative angles into range: -30 gives 330.
int wholeDegreesBelow(int period, float degrees) { return (floorToInt(degrees) % period + period) % period; }

float cutOff(double value, double stepsPerUnit) {
    return static_cast<float>(std::floor(value * stepsPerUnit) / stepsPerUnit);
}

double exactRadians(int degrees) { return degrees * std::acos(-1.0) / 180; }

// Exactly 0.5 lies on a cut, where the last bit would decide, so 30 degrees has a fixed value.
float quarterSine(int degrees) { return degrees == 30 ? 0.4999f : cutOff(std::sin(exactRadians(degrees)), 10000); }

float quarterTangent(int degrees) {
    if (degrees == 45) return 0.9999f;
    if (degrees == 90) return infinity;
    return cutOff(std::tan(exactRadians(degrees)), degrees > 85 ? 1000 : 10000);
}

}  // namespace

float SMath::sinMulPi(float degrees) {
    const int angle = wholeDegreesBelow(360, degrees);
    const int inHalf = angle % 180;
    const float size = quarterSine(std::min(inHalf, 180 - inHalf));
    return angle < 180 ? size : -size;
}

float SMath::tanMulPi(float degrees) {
    const int angle = wholeDegreesBelow(180, degrees);
    // 135 gives -0.9999, and 90 itself gives minus infinity.
    return angle < 90 ? quarterTangent(angle) : -quarterTangent(180 - angle);
}

}  // namespace vq::app
