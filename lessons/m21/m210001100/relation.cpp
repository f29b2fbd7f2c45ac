/*
 * Measures how one marker lies relative to another and reduces it to flags. GetState takes
 * distance and turn from world space but direction from the screen, and stateOf turns the three
 * numbers into range, angle and position flags. The measure is ordered: swapping the markers can
 * change turn and direction, so a caller that needs both views of a pair asks twice.
 */
#include "lessons/m21/m210001100/relation.h"

#include <cmath>

namespace vq::app::m210001100 {

namespace {

constexpr float degreesPerRadian = 180 / 3.1415927f;

Vec2 screenPoint(Vec3 world) {
    // Without a main camera, world x and y stand in for the screen, so the functions still return
    // values.
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->worldToScreen(world).xy() : world.xy();
}

}  // namespace

float MarkerRelationMgr::Converting360(float value) {
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330, while 370 gives 10.
    const float rest = std::fmod(value, 360.0f);
    return rest < 0 ? rest + 360 : rest;
}

float MarkerRelationMgr::GetValueByAngle(const Node& targetA, const Node& targetB) {
    const Vec3 a = targetA.forward(), b = targetB.forward();
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. acos
    // alone yields 0 to 180; the cross product tells the side, so 90 the other way becomes 270.
    const float unsignedAngle =
        std::acos(std::clamp(dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * degreesPerRadian;
    const bool against = dot(cross(a, b), Vec3::up) < 0;
    return Converting360(against ? -unsignedAngle : unsignedAngle);
}

float MarkerRelationMgr::GetValueBySelfAngle(const Node& targetA) {
    const Vec2 from = screenPoint(targetA.position()),
               to = screenPoint(targetA.position() + targetA.forward() * 0.001f);
    const Vec2 d = to - from;
    return Converting360(std::atan2(d.x, d.y) * (180 / 3.1415927f));
}

float MarkerRelationMgr::GetValueByPosition(const Node& targetA, const Node& targetB) {
    const Vec2 a = screenPoint(targetA.position()), b = screenPoint(targetB.position());
    // The direction runs from B to A, less A's own heading. With A at (0, 0) facing up and B at
    // (100, 0), atan2(-100, 0) is -90, so 270, right; if A faces right, 270 - 90 = 180, ahead.
    const float d = Converting360(std::atan2(a.x - b.x, a.y - b.y) * degreesPerRadian);
    return Converting360(d - GetValueBySelfAngle(targetA));
}

float MarkerRelationMgr::GetValueByDistance(const Node& targetA, const Node& targetB) {
    return (targetA.position() - targetB.position()).length();
}

int MarkerRelationMgr::GetStateByAngle(float angle, float gap) {
    // Zero needs an or, as it wraps: with gap 10, both 5 and 355 pass. The limits are exclusive,
    // and 45 falls between the bands and yields 0, which leaves a result no plate row matches.
    if (angle < gap || angle > 360 - gap) return Angle_0;
    if (angle > 90 - gap && angle < 90 + gap) return Angle_90;
    if (angle > 180 - gap && angle < 180 + gap) return Angle_180;
    if (angle > 270 - gap && angle < 270 + gap) return Angle_270;
    return 0;
}

int MarkerRelationMgr::GetStateByPosition(float angle, float gap) {
    if (angle < gap || angle > 360 - gap) return Position_down;
    if (angle > 90 - gap && angle < 90 + gap) return Position_left;
    if (angle > 270 - gap && angle < 270 + gap) return Position_right;
    if (angle > 180 - gap && angle < 180 + gap) return Position_up;
    return 0;
}

String MarkerRelationMgr::GetStringByAngle(int state) {
    switch (state) {
        case Angle_0: return "angle_0";
        case Angle_90: return "angle_90";
        case Angle_180: return "angle_180";
        case Angle_270: return "angle_270";
        default: return "null";
    }
}

String MarkerRelationMgr::GetStringByPosition(int state) {
    switch (state) {
        case Position_left: return "left";
        case Position_right: return "right";
        case Position_up: return "up";
        case Position_down: return "down";
        default: return "null";
    }
}

MarkerRelationMgr::State MarkerRelationMgr::stateOf(float distance, float angle, float position) const {
    return State(distance, angle, position, GetStateByDistance(distance, distanceMin, distanceMax),
                 GetStateByAngle(angle, angleGap), GetStateByPosition(position, positionGap));
}

MarkerRelationMgr::State MarkerRelationMgr::GetState(const Node& targetA, const Node& targetB) const {
    return stateOf(GetValueByDistance(targetA, targetB), GetValueByAngle(targetA, targetB),
                   GetValueByPosition(targetA, targetB));
}

String MarkerRelationMgr::State::ToString() const {
    return formatText("targetDistance : {0} \n", targetDistance) + formatText("targetAngle : {0} \n", targetAngle) +
           formatText("targetPosition : {0} \n", targetPosition) + formatText("distanceState : {0} \n", distanceState) +
           "angleState : " + GetStringByAngle(angleState) + " \n" +
           "positionState : " + GetStringByPosition(positionState) + " \n" + formatText("result : {0} \n", result);
}

}  // namespace vq::app::m210001100
