#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001011 {

/// Sets one of its triggers, chosen at random, after a random wait; then waits again.
class RandomPlay_m210001011 : public Component {
public:
    Ref<Animator> m_Anim;
    List<String> m_strAnim;       ///< trigger names, at least one
    float m_fRandomMinTime = 3;   ///< seconds
    float m_fRandomMaxTime = 10;  ///< seconds
    float m_fTargetTime = 10;     ///< the current wait, seconds
    float m_fDeltaTime = 0;       ///< seconds since the last trigger

private:
    void start() override { m_fTargetTime = Random::range(m_fRandomMinTime, m_fRandomMaxTime); }
    void update() override;

    VQ_EXPOSE(RandomPlay_m210001011, m_Anim, m_strAnim, m_fRandomMinTime, m_fRandomMaxTime, m_fTargetTime, m_fDeltaTime)
};

}  // namespace vq::app::m210001011
