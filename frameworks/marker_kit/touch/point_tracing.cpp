/*
 * Advances iStart along m_colPoint as the pointer hits each point in turn, moving the enabled
 * collider on with it. While points remain, the line has one position for each reached point plus
 * a loose end; once all are reached, the loose end is gone. After a reset, its length and
 * positions go through setLength and setPosition, which apply maxPositions.
 */
#include "frameworks/marker_kit/touch/point_tracing.h"

namespace vq::app::marker_kit {

void PointTracer::resetLine() {
    m_objLine->setPointCount(0);
    for (Ref<Collider> point : m_colPoint) {
        if (point) point->setEnabled(false);
    }
    if (m_colPoint.empty()) return;
    m_colPoint[0]->setEnabled(true);
    onArm(0);
}

void PointTracer::onEnable() {
    iStart = 0;
    resetLine();
}

Vec3 PointTracer::positionOf(int index) const {
    // With maxPositions 20, index 19 gives point 18, so the last position allowed repeats the one
    // before.
    return pointAt(maxPositions > 1 && index == maxPositions - 1 ? index - 1 : index);
}

void PointTracer::setLength(int positions) {
    m_objLine->setPointCount(maxPositions > 0 ? std::min(positions, maxPositions) : positions);
}

void PointTracer::setPosition(int index, Vec3 position) {
    if (maxPositions <= 0 || index < maxPositions) m_objLine->setPoint(index, position);
}

void PointTracer::update() {
    const int count = m_colPoint.size();
    if (iStart < count) {
        for (int i = 0; i < iStart; ++i) setPosition(i, positionOf(i));
        trace();
    }
    // Asked again because trace() may just have reached the last point.
    if (iStart < count) return;
    onComplete();
    setLength(count);
    for (int i = 0; i < count; ++i) setPosition(i, positionOf(i));
}

void PointTracer::trace() {
    if (reachOnPress && !Input::mouseDown()) {
        if (iStart >= 1) setPosition(iStart, pointAt(iStart - 1));
        return;
    }
    const RayHit hit = hitUnderPointer(10000, m_Camera);
    if (!hit) return;
    if (hit.collider != m_colPoint[iStart]) {
        if (iStart >= 1) setPosition(iStart, hit.point);
        return;
    }
    onReach(iStart);
    m_colPoint[iStart]->setEnabled(false);
    ++iStart;
    setLength(iStart + 1);
    if (iStart >= m_colPoint.size()) return;
    setPosition(iStart, pointAt(iStart - 1));
    m_colPoint[iStart]->setEnabled(true);
    onArm(iStart);
}

}  // namespace vq::app::marker_kit
