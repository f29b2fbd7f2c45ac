#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001026 {

using namespace marker_kit;

/// Keeps its node's sound in step with a pulsing outline: it starts where the pulse stands and begins again each
/// time the line fades out completely; it is silent while the outline is off.
class OutlineSoundCtrl_m220001026 : public Component {
public:
    Ref<Animator> m_srcAnim;  ///< the pulse, which keys the outline's colour
    bool m_bFirst = false;

private:
    void onEnable() override { m_bFirst = false; }
    void update() override;

    VQ_EXPOSE(OutlineSoundCtrl_m220001026, m_srcAnim, m_bFirst)
};

}  // namespace vq::app::m220001026
