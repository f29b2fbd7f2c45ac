#include "frameworks/phase_scene/util_math.h"

#include "frameworks/phase_scene/timer.h"

namespace vq::app::phase_scene::JUtil {

float LerpAngle(float current_angle, float target_angle, float rotation_speed, float delta_time) {
    const float way = deltaAngle(current_angle, target_angle);
    if (way == 0) return current_angle;
    const float beyond = std::abs(way) + 45;
    const float aim = sign(way) * (beyond > 180 ? 360 - beyond : beyond);
    const float next = lerpAngle(current_angle, current_angle + aim, rotation_speed * delta_time);
    const bool hasPassed = way * deltaAngle(next, target_angle) < 0;
    return hasPassed ? current_angle + way : next;
}

bool SphereCollisionDetect(Vec3 velocityA, Vec3 positionA, float radiusA, Vec3 velocityB, Vec3 positionB, float radiusB,
                           float& t) {
    const Vec3 apart = positionA - positionB;
    const Vec3 velocity = velocityA - velocityB;
    const float c = apart.lengthSquared() - (radiusA + radiusB) * (radiusA + radiusB);
    t = 0;
    if (c < 0) return true;

    const float a = velocity.lengthSquared();
    const float b = dot(velocity, apart);
    const float discriminant = b * b - a * c;
    if (a < 1e-5f || b >= 0 || discriminant < 0) return false;
    t = (-b - std::sqrt(discriminant)) / a;
    return true;
}

float GetMax(const List<float>& array, int& index, int cheak) {
    float largest = 0;
    index = 0;
    for (int position = 0; position < array.size(); ++position) {
        if (position == cheak || array[position] <= largest) continue;
        largest = array[position];
        index = position;
    }
    return largest;
}

Vec2 VectorToEuler(Vec3 position) {
    const Vec3 direction = position.normalized();
    return {repeat(toDegrees(std::atan2(direction.x, direction.z)), 360), toDegrees(std::acos(direction.y))};
}

float DistanceToLine(Vec3 p1, Vec3 p2, Vec3 point) {
    return std::min(dot(MakeDirection(p1, p2), point - p1), dot(MakeDirection(p2, p1), point - p2));
}

int ColorToInt(Color color) {
    const auto byte = [](float part) { return roundToInt(clamp01(part) * 255); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Vec3 RandomVector3(Vec3 size) {
    return Vec3{Random::value() - 0.5f, Random::value() - 0.5f, Random::value() - 0.5f} * size;
}

void RandomValues(List<int>& recordTime, int min, int max) {
    for (int& value : recordTime) value = Random::range(min, max);
}

void Memset(List<int>& target, int value, int count) {
    std::fill_n(target.begin(), std::min(count, target.size()), value);
}

int StringHash(StringView str) {
    constexpr int modulus = 1'000'000'009;
    int hash = 0;
    int power = 1;
    const auto add = [&](uint32_t unit) {
        hash = int(uint32_t(power) * (unit - 96) + uint32_t(hash)) % modulus;
        power = int(uint32_t(power) * 31) % modulus;
    };
    for (const char32_t code : codePoints(str)) {  // as 16-bit units
        if (code > 0xFFFF) add(0xD7C0 + (code >> 10));
        add(code > 0xFFFF ? 0xDC00 + (code & 0x3FF) : code);
    }
    return hash;
}

int64_t CreateUniqueId() {
    static int64_t s_uniqueIndex = 1;
    return JTimer::GetCurrentTick() + ++s_uniqueIndex;
}

}  // namespace vq::app::phase_scene::JUtil
