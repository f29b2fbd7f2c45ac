#include "frameworks/marker_kit/touch/point_tracing.h"

namespace vq::app::marker_kit {

void PointTracer::resetLine() {
    m_objLine->setPointCount(0);
    for (Ref<Collider> point : m_colPoint) {
        if (point) point->setEnabled(false);
    }
    if (!m_colPoint.empty()) m_colPoint[0]->setEnabled(true);
}

void PointTracer::onEnable() {
    iStart = 0;
    resetLine();
}

void PointTracer::update() {
    const int count = m_colPoint.size();
    if (iStart >= count) {
        onComplete();
        m_objLine->setPointCount(count);
        for (int i = 0; i < count; ++i) m_objLine->setPoint(i, pointAt(i));
        return;
    }
    for (int i = 0; i < iStart; ++i) m_objLine->setPoint(i, pointAt(i));

    const RayHit hit = hitUnderPointer(10000, m_Camera);
    if (!hit) return;
    if (hit.collider != m_colPoint[iStart]) {
        if (iStart >= 1) m_objLine->setPoint(iStart, hit.point);
        return;
    }
    onReach(iStart);
    m_colPoint[iStart]->setEnabled(false);
    ++iStart;
    m_objLine->setPointCount(iStart + 1);
    if (iStart < count) {
        m_objLine->setPoint(iStart, pointAt(iStart - 1));
        m_colPoint[iStart]->setEnabled(true);
    }
}

}  // namespace vq::app::marker_kit
