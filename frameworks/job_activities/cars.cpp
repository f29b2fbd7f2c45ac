/*
 * Moves cars and roads a little each frame and draws the lines that go with them. BuildingGroup
 * drives the endless city: when a block jumps forward it calls MoveMap on the roads inside it, and
 * FlyingCarWithRoad reads its road's ends every frame, so it follows them to their new place.
 * MoveCarWithBezier walks a path anchor by anchor and can pause at an event, while MoveCar only
 * measures a car that something else moves. CarLineRendererBezier redraws a route from the path's
 * segment lengths.
 */
#include "frameworks/job_activities/cars.h"

namespace vq::app::job_activities {

void FlyingCarRoad::wake() {
    // These are the unscattered ends. MoveMap shifts them and scatters from them again, so random
    // offsets do not pile up over many jumps.
    originalStartPos = startPos->position();
    originalEndPos = endPos->position();
    spanLine(*lineRenderer, originalStartPos, originalStartPos);
}

void FlyingCarRoad::update() {
    // With arTime 5, a frame of 0.1 s adds 0.02. Zero or less counts as fully grown, which also
    // avoids the division.
    _arTime = arTime > 0 ? clamp01(_arTime + Time::delta() / arTime) : 1;
    spanLine(*lineRenderer, startPos->position(), lerp(originalStartPos, originalEndPos, _arTime));
}

Vec3 FlyingCarRoad::scattered(Vec3 point) const {
    // Height is only ever added, while z goes either way and x is kept.
    point.y += Random::range(0.f, YRandomMax);
    point.z += Random::range(-ZRandomRange, ZRandomRange);
    return point;
}

void FlyingCarRoad::MoveMap(float distance) {
    originalStartPos.z += distance;
    originalEndPos.z += distance;
    if (isRandom) {
        startPos->setPosition(scattered(originalStartPos));
        endPos->setPosition(scattered(originalEndPos));
    }
    Reset();
}

void FlyingCarWithRoad::Initialize() {
    targetRoad->Reset();
    // lastPos has to start at the car's new place, since update compares against it to detect
    // arrival.
    lastPos = targetRoad->startPos->position();
    node().setPosition(lastPos);
    node().lookAt(targetRoad->endPos->position());
}

void FlyingCarWithRoad::update() {
    const Ref<event_graph::InAppPlayer> player = event_graph::InAppPlayer::Instance();
    if (!player) return;
    const Vec3 next = moveTowards(node().position(), targetRoad->endPos->position(), speed * Time::delta());
    node().setPosition(next);
    // moveTowards stops at the end of the road, so a frame without movement is taken as arrival
    // and the car goes back to the start.
    if (std::exchange(lastPos, next) == next) Initialize();

    const float away = distance(player->node().position(), node().position());
    // The first level that reaches wins, hence the nearest-first order: with distances 50 and 200,
    // a car 120 away shows entry 1.
    const int shown = lod.indexWhere([&](const FlyingCarLOD& level) { return away < level.lodDistance; });
    for (int level = 0; level < lod.size(); ++level) lod[level].gameObject->setActive(level == shown);
}

void MoveCar::lateUpdate() {
    constexpr float metresPerUnit = 1.5060241f;
    // Without elapsed time there is no speed to compute. lastPos is left alone too, so no movement
    // is lost from the next measurement.
    if (Time::delta() == 0) return;
    viewSpeed = distance(lastPos, carTrans->position()) / Time::delta();
    lastPos = carTrans->position();
    // Units a second become kilometres an hour: 10 units a second give 10 * 3.6 * 1.5060241, about
    // 54.2, shown as 54. The arrow uses the unrounded figure.
    const float kmh = viewSpeed * 3600 / 1000 * metresPerUnit;
    const String shown = toText(floorToInt(kmh));
    for (const Ref<Text>& text : speedText) text->setText(shown + " (Km/h)");
    for (const Ref<Text>& text : navigationSpeedText) text->setText(shown);
    speedArrow->setLocalEuler({0, 0, -kmh});
}

void MoveCarWithBezier::update() {
    if (!move || moveToBezier->anchorCount() < 2) return;
    // bezierToIndex names the anchor ahead, and segment 0 leads to anchor 1.
    const int segment = bezierToIndex - 1;
    // Dividing by the length turns units into a share of the segment, so long and short segments
    // are driven at a like pace: speed 10 for 0.1 s on a length of 50 adds 0.02.
    normalDistance += Time::delta() * speed / moveToBezier->segmentLength(segment);
    const Vec3 target = moveToBezier->point(segment, normalDistance);
    // With no distance to the target there is no direction to look in.
    if (target != node().position()) {
        const Quat heading = Quat::lookRotation(target - node().position());
        node().setRotation(slerp(node().rotation(), heading, Time::delta() * 5));
        node().setPosition(target);
    }
    if (target != moveToBezier->anchorPosition(bezierToIndex)) return;

    if (bezierToIndex < moveToBezier->anchorCount() - 1) {
        // Must come before the increment, because it looks up the event of the anchor just
        // reached.
        stopForEvent();
        ++bezierToIndex;
        normalDistance = 0;
        logSegment();
    } else if (normalDistance >= 1) {
        move = false;
        normalDistance = 0;
        stopForEvent();
        logSegment();
        logInfo("이동 완료");
    }
}

void MoveCarWithBezier::stopForEvent() {
    if (!stepInfo.hasIndex(bezierToIndex) || !stepInfo[bezierToIndex].completeEvent) return;
    // Cleared before the event starts, so that a SetMove(true) called from within the event is not
    // overwritten.
    move = false;
    stepInfo[bezierToIndex].completeEvent->OnStartEvent();
}

void MoveCarWithBezier::logSegment() const {
    logInfo("Point {0} 에서 Point {1} 으로 이동 완료", bezierToIndex - 1, bezierToIndex);
}

void BuildingGroup::findTarget() {
    _target = target.resolve();
    // The last entry is taken as the front of the city, so the list has to run in order along z.
    if (_target && !buildingGroups.empty()) lastGroup = buildingGroups.last();
}

void BuildingGroup::update() {
    if (!_target) findTarget();
    if (!_target) return;
    for (const Ref<Node>& block : buildingGroups) {
        if (_target->position().z <= block->position().z + groupDistance) continue;
        // With blocks of length 100 at 0, 100 and 200, a target past 100 sends the first to 300.
        // It then becomes lastGroup, so another block that jumps in the same frame lands beyond
        // it.
        block->setPosition(block->position().withZ(lastGroup->position().z + groupDistance));
        lastGroup = block;
        for (const Ref<FlyingCarRoad>& road : block->getAllInChildren<FlyingCarRoad>()) {
            // Roads remember their ends as world positions, so they need the same shift as the
            // block: 100 * 3 = 300 in that example. This holds while the blocks are evenly spaced.
            road->MoveMap(groupDistance * static_cast<float>(buildingGroups.size()));
        }
    }
}

/// The point at a share of the whole path's length.
static Vec3 pointAlong(BezierPath& path, const List<float>& lengths, float share) {
    float total = 0;
    for (const float length : lengths) total += length;
    float left = total * share;
    for (int segment = 0; segment < lengths.size(); ++segment) {
        // With lengths 30 and 10, a share of 0.8 leaves 32, then 2 after the first segment, which
        // is 0.2 of the second. A segment of length zero is passed over, so it never divides.
        if (left < lengths[segment]) return path.point(segment, left / lengths[segment]);
        left -= lengths[segment];
    }
    return path.anchorPosition(path.anchorCount() - 1);
}

void CarLineRendererBezier::update() {
    if (bezierCurve->anchorCount() < 2) return lineRenderer->setPointCount(0);
    List<float> lengths;
    for (int end = 1; end < bezierCurve->anchorCount(); ++end) lengths.add(bezierCurve->segmentLength(end - 1));
    lineRenderer->worldSpace = true;
    // A negative resolution gives an empty line, and the loop below then does not run.
    lineRenderer->setPointCount(std::max(resolution, 0));
    for (int index = 0; index < resolution; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(resolution);
        lineRenderer->setPoint(index, pointAlong(*bezierCurve, lengths, share));
    }
}

}  // namespace vq::app::job_activities
