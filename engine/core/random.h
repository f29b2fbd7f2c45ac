#pragma once

#include "engine/core/list.h"
#include "engine/core/rotation.h"

namespace vq {

/// The same seed gives the same numbers on every machine.
class RandomGenerator {
public:
    /// Seeded from the application's generator, so that a run can be repeated.
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed) : state_(seed) {}

    uint64_t nextBits();
    /// Without `top`; `low` when they are equal.
    int range(int low, int top);
    /// With `top`.
    float range(float low, float top);
    /// 0..1, with both ends.
    float value();

private:
    uint64_t state_;
};

/// The application's generator: seeded from the clock on screen, fixed when headless.
struct Random {
    static void seed(uint64_t seed);
    /// Without `top`; `low` when they are equal.
    static int range(int low, int top);
    /// With `top`.
    static float range(float low, float top);
    static float value();
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static Quat rotation();

    template <class T>
    static void shuffle(List<T>& items) {
        for (int index = items.size() - 1; index > 0; --index) std::swap(items[index], items[range(0, index + 1)]);
    }
};

}  // namespace vq
