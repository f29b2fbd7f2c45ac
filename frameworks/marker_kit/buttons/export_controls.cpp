/*
 * Plays a clip with its sound, scales a node by its distance from a centre, detaches a node and
 * repeats a vibration.
 */
#include "frameworks/marker_kit/buttons/export_controls.h"

#include "frameworks/marker_kit/sound/sound_controls.h"

namespace vq::app::marker_kit {

void ExportBtnAnimationClip::OnClick() {
    if (!m_Anim) return;
    if (!m_Clip.empty()) m_Anim->play(m_Clip);
    playClipAt(m_Audio, Vec3::zero);
}

void ExportCenterScale_mott::lateUpdate() {
    const bool isFound = markerFree->mTrackableBehaviour && markerFree->mTrackableBehaviour->m_bTargetDetected;
    const float limit = m_fMaxDistance * (isFound ? 1 : 1.5f);
    const float away = distance(m_objCenter->position(), node().position());
    // With the defaults and the marker found, a distance of 0.5 gives 0.5 * 0.5 = 0.25. The clamp
    // keeps visible sizes between 0.15 and 0.35.
    node().setLocalScale(Vec3::one * (away > limit ? 0 : m_fScaleValue * clamp((limit - away) / limit, 0.3f, 0.7f)));
}

void ExportUIDetach::start() {
    // Detached first, so that the resets below count from the scene's root.
    node().setParent({});
    node().setLocalPosition(Vec3::zero);
    node().setLocalEuler(Vec3::zero);
    node().setLocalScale(Vec3::one);
}

Routine ExportVibrateCtrl::vibrateRepeatedly() {
    for (int count = 0; count < 4; ++count) {
        co_await seconds(3);
        Test();
    }
}

}  // namespace vq::app::marker_kit
