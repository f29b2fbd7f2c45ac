#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001030 {

using namespace marker_kit;

/// A bar that eases toward the value it is given and shows the arrival object once it is nearly there.
class ProgressCtrl_m220001030 : public Component {
public:
    float m_fValue = 0;
    Ref<Slider> m_srcProgress;
    Ref<Node> m_objSound;

    void SetValue(float fValue) {
        m_fValue = fValue;
        setActiveIfSet(m_objSound, false);
    }

private:
    void update() override;

    Vec2 vec2Value;

    VQ_EXPOSE(ProgressCtrl_m220001030, m_fValue, m_srcProgress, m_objSound, SetValue)
};

}  // namespace vq::app::m220001030
