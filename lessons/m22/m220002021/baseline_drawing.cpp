/*
 * Turns the callbacks of PointTracer into glow, sound and success objects, and keeps a second line
 * laid through its points. Arming moves the glow to one point, and reaching the last lights the
 * line. Completion then shows the success objects.
 */
#include "lessons/m22/m220002021/baseline_drawing.h"

namespace vq::app::m220002021 {

namespace {

void setOutline(Node& node, bool on) {
    if (const Ref<Outline> outline = node.get<Outline>()) outline->setEnabled(on);
}

}  // namespace

void lineCtrl_m220002021::setLineOutline(bool on) { setOutline(m_objLine->node(), on); }

void lineCtrl_m220002021::onEnable() {
    m_bActive = false;
    PointTracer::onEnable();
    setLineOutline(false);
    m_objSound_start->show();
    for (Ref<Node> success : m_objSuccessEnable) {
        if (success) success->hide();
    }
}

void lineCtrl_m220002021::start() {
    PointTracer::start();
    setLineOutline(false);
    m_objSound_start->show();
}

void lineCtrl_m220002021::onArm(int index) {
    // Visits every point, so arming 2 also darkens 1 without remembering which was lit.
    for (int i = 0; i < m_colPoint.size(); ++i) setOutline(m_colPoint[i]->node(), i == index);
}

void lineCtrl_m220002021::onReach(int index) {
    if (index == m_colPoint.size() - 1) setLineOutline(true);
    if (index == 0) m_objSound_start->hide();
    if (m_srcSound) m_srcSound->play();
}

void lineCtrl_m220002021::onComplete() {
    // A repeated call does nothing until onEnable clears the flag; start leaves it as it is.
    if (m_bActive) return;
    m_bActive = true;
    for (Ref<Node> success : m_objSuccessEnable) {
        if (success) success->show();
    }
    for (Ref<Collider> point : m_colPoint) setOutline(point->node(), false);
}

void lineCtrl2_m220002021::update() {
    if (m_colPoint.empty()) return;
    m_objLine->setPointCount(m_colPoint.size());
    // Positions are read afresh each frame, so the line follows points that move.
    for (int i = 0; i < m_colPoint.size(); ++i) m_objLine->setPoint(i, m_colPoint[i]->node().position());
}

}  // namespace vq::app::m220002021
