/*
 * Produces a repeatable stream of numbers and shapes it into ranges, points and rotations.
 * Random's functions share one generator that each draw advances, as does each default-constructed
 * RandomGenerator, so results depend on the order of calls.
 */
#include "engine/core/random.h"

namespace vq {
namespace {

RandomGenerator& applicationGenerator() {
    static RandomGenerator generator(1);
    return generator;
}

float signedUnit() { return Random::range(-1.0f, 1.0f); }

}  // namespace

RandomGenerator::RandomGenerator() : state_(applicationGenerator().nextBits()) {}

uint64_t RandomGenerator::nextBits() {
    // SplitMix64: the state only steps by a constant, and the mixing below is not fed back into
    // it.
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::range(int low, int top) {
    // Equal ends would make the remainder below divide by zero.
    if (low == top) return low;
    // With (3, 1) the span is -2 and the offset 0 or 1, which gives 3 or 2.
    const int64_t span = int64_t{top} - low;
    const auto offset = static_cast<int64_t>(nextBits() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomGenerator::range(float low, float top) { return lerp(low, top, value()); }
// Keeps 24 bits, as many as a float holds exactly, so the largest draw gives exactly 1.
float RandomGenerator::value() { return static_cast<float>(nextBits() >> 40) / 0xffffff; }

void Random::seed(uint64_t seed) { applicationGenerator() = RandomGenerator(seed); }
int Random::range(int low, int top) { return applicationGenerator().range(low, top); }
float Random::range(float low, float top) { return applicationGenerator().range(low, top); }
float Random::value() { return applicationGenerator().value(); }

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.0f, 2 * pi);
    // Half the radius encloses a quarter of the area, so 0.25 must map to 0.5; without the root,
    // points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vec3 Random::onUnitSphere() {
    // Equal steps in z cut equal areas from a sphere, so an even z gives even directions.
    const float z = signedUnit();
    const float angle = range(0.0f, 2 * pi);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Quat Random::rotation() {
    const Quat tilt = Quat::fromTo(Vec3::forward, onUnitSphere());
    // The spin about forward comes first; the tilt then carries that axis to its random direction.
    return tilt * Quat::angleAxis(range(0.0f, 360.0f), Vec3::forward);
}

}  // namespace vq
