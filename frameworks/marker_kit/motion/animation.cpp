/*
 * Scales objects over time in a routine, and starts an animator state at a time given in seconds.
 */
#include "frameworks/marker_kit/motion/animation.h"

namespace vq::app::marker_kit {

Routine AnimScale::ScaleAni() {
    while (fromScale.size() < targets.size()) fromScale.add(targets[fromScale.size()]->localScale());
    for (float currentTime = 0; currentTime <= time;) {
        currentTime += Time::delta();
        // The last step lands exactly on `toScale`, and a `time` of 0 never reaches the division.
        const float share = currentTime >= time ? 1 : currentTime / time;
        for (int index = 0; index < targets.size(); ++index)
            targets[index]->setLocalScale(lerp(fromScale[index], toScale, share));
        co_await nextFrame();
    }
}

void StartSetTimeAnimator_G::PlayAnimationSetTime() {
    if (!m_SourceAnimator) m_SourceAnimator = node().get<Animator>();
    const float length = m_SourceAnimator->clipLength(m_targetClip.empty() ? m_StateName : m_targetClip);
    // The start is passed as a share of the clip: 1.5 seconds into one of 6 gives 0.25.
    m_SourceAnimator->playAt(m_StateName, length > 0 ? m_StartingTime / length : 0, m_layer);
}

}  // namespace vq::app::marker_kit
