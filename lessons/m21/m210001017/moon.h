#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001017 {

/// Turns its target by fixed angles at each click, and at each dwell report of a view trigger on its object.
class RotateObject_m210001017 : public Component {
public:
    Ref<Node> m_trsTarget;
    Vec3 m_vec3Rotate;  ///< degrees added per step

    void OnClick() { step(); }
    void SetEventDelta([[maybe_unused]] float fDelta) { step(); }
    void InitRotate() { m_trsTarget->setLocalEuler(Vec3::zero); }

private:
    void step();

    VQ_EXPOSE(RotateObject_m210001017, m_trsTarget, m_vec3Rotate, OnClick, SetEventDelta, InitRotate)
};

}  // namespace vq::app::m210001017
