#pragma once

#include "frameworks/marker_kit/touch/point_tracing.h"

namespace vq::app::m220002021 {

using namespace marker_kit;

/// Drawing the baseline: a press on the next island joins it to the line, the next island glows, and once the last
/// is reached the line is highlighted and the success objects appear. The line holds at most 20 positions.
class lineCtrl_m220002021 : public PointTracer {
public:
    List<Vec3> vec3Pos;  ///< carried
    Ref<Node> m_objSound_start;
    Ref<AudioSource> m_srcSound;
    bool m_bActive = false;
    List<Ref<Node>> m_objSuccessEnable;  ///< empty entries are skipped

    lineCtrl_m220002021() {
        reachOnPress = true;
        maxPositions = 20;
    }

private:
    void onEnable() override;
    void start() override;
    void onArm(int index) override;
    void onReach(int index) override;
    void onComplete() override;
    void setLineOutline(bool on);

    VQ_EXPOSE(lineCtrl_m220002021, vec3Pos, m_objSound_start, m_srcSound, m_bActive, m_objSuccessEnable)
};

/// A finished line through all of its points, laid again every frame.
class lineCtrl2_m220002021 : public Component {
public:
    Ref<LineRenderer> m_objLine;
    List<Vec3> vec3Pos;  ///< carried
    List<Ref<Collider>> m_colPoint;
    int iStart = 0;

private:
    void onEnable() override { m_objLine->setPointCount(0); }
    void start() override { m_objLine->setPointCount(0); }
    void update() override;

    VQ_EXPOSE(lineCtrl2_m220002021, m_objLine, vec3Pos, m_colPoint, iStart)
};

}  // namespace vq::app::m220002021
