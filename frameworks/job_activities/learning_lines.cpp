/*
 * Draws lines between circles with one coroutine per line, gathered by Co_LinePlayWrap, which
 * starts lineComplete once every flag in isPlay is false. Used circles and recorded pairs stay in
 * the point lists, so a later Play draws from the pairs that are left. Co_EffactStart fades lines
 * and circles together.
 */
#include "frameworks/job_activities/learning_lines.h"

namespace vq::app::job_activities {

using LinePoint = DrawLearnLineManager::LinePoint;

/// The drawn point, unless it is used and another is not.
static LinePoint& preferUnused(List<LinePoint>& points, int drawn) {
    const int unused = points.indexWhere([](const LinePoint& point) { return !point.isDrawCircle; });
    return points[points[drawn].isDrawCircle && unused >= 0 ? unused : drawn];
}

static void useCircle(LinePoint& point) {
    point.isDrawCircle = true;
    if (point.pointCircle) show(point.pointCircle);
}

static float planeAngle(Vec3 direction) { return toDegrees(std::atan2(direction.y, direction.x)); }

void DrawLearnLineManager::Play() {
    logInfo("Play");
    run(Co_LinePlayWrap());
}

void DrawLearnLineManager::onDisable() {
    for (const Ref<UiRect>& line : lines) {
        if (line) hide(line);
    }
}

void DrawLearnLineManager::LookAt2D(Ref<Node> target, Vec3 WorldPos) {
    target->setRotation(Quat::angleAxis(planeAngle(WorldPos - target->position()), Vec3::forward));
}

Routine DrawLearnLineManager::Co_LinePlayWrap() {
    // The flags must exist before the coroutines start, since each one clears the flag at its own
    // index.
    isPlay = List<bool>::filled(lines.size(), true);
    for (int index = 0; index < lines.size(); ++index) run(Co_LinePlay(lines[index], index));
    while (isPlay.contains(true)) co_await nextFrame();
    startIfSet(lineComplete);
}

// The ends in targets are distinct, so a shorter list than endPoints leaves at least one free.
// Without this check first, the loop in drawPair could never finish.
bool DrawLearnLineManager::hasFreePair() const {
    return startPoints.any([&](const LinePoint& start) { return start.targets.size() < endPoints.size(); });
}

int DrawLearnLineManager::drawPair(int start) {
    int end = Random::range(0, endPoints.size());
    while (startPoints[start].targets.contains(end)) {
        start = Random::range(0, startPoints.size());
        end = Random::range(0, endPoints.size());
    }
    startPoints[start].targets.add(end);
    return end;
}

Routine DrawLearnLineManager::Co_LinePlay(Ref<UiRect> line, int index) {
    co_await seconds(Random::range(0.f, 2.f));
    if (line && hasFreePair()) {
        const int drawn = Random::range(0, startPoints.size());
        LinePoint& start = preferUnused(startPoints, drawn);
        useCircle(start);
        if (start.pointCircle) line->setAnchoredPosition(start.pointCircle->anchoredPosition());

        LinePoint& end = preferUnused(endPoints, drawPair(drawn));
        if (end.pointCircle) {
            const Vec2 span = end.pointCircle->anchoredPosition() - line->anchoredPosition();
            // The bar starts at its left pivot, so a turn and a width make it reach the end: a
            // span of (3, 4) gives about 53 degrees and a width of 5.
            line->node().setLocalEuler({0, 0, planeAngle(span)});
            line->setWidth(span.length());
        }
        show(line);
        co_await seconds(0.1f);
        useCircle(end);
        co_await seconds(1);
    }
    // Cleared even when no line was drawn, or the wrapper would wait forever.
    isPlay[index] = false;
}

Routine DrawLearnLineManager::Co_EffactStart() {
    List<Ref<UiRect>> pieces = lines;
    for (const LinePoint& point : startPoints) pieces.add(point.pointCircle);
    for (const LinePoint& point : endPoints) pieces.add(point.pointCircle);
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::delta();
        for (const Ref<UiRect>& piece : pieces) {
            if (!piece) continue;
            for (const Ref<TextureSequence>& sequence : piece->node().getAllInChildren<TextureSequence>()) {
                // The clamp matters on the last frame: an elapsed time of 1.02 still gives an
                // alpha of 0.
                if (sequence->rawImage) sequence->rawImage->color = Color(1, 1, 1, 1 - clamp01(elapsed));
            }
        }
        co_await nextFrame();
    }
}

void spanLine(LineRenderer& line, Vec3 from, Vec3 to) {
    line.worldSpace = true;
    line.points = {from, to};
}

}  // namespace vq::app::job_activities
