/*
 * Turns the progress that reticles report into clicks, hover events and changes of look. The dwell
 * triggers share one latch in dwell(), which sends OnClick to the node once per dwell, and differ
 * in what they count as complete. ViewTriggerEventRunnerQuorra_G needs no reticle and times its
 * own ray, while VRPopupAutoClose listens to the events of its buttons and counts down between
 * visits.
 */
#include "frameworks/marker_kit/gaze/view_triggers.h"

#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::marker_kit {

bool DwellTrigger::dwell(float progress, bool isComplete) {
    if (m_texFill) m_texFill->setFillAmount(progress);
    // Clicks only on the change from incomplete to complete: reports of 0.5, 1, 1, 0, 1 click at
    // the second and the fifth. The exchange stands first so that the latch is updated by every
    // report.
    const bool clicks = !std::exchange(m_bCheck, isComplete) && isComplete;
    if (clicks) GazeOnset::chose(node());
    if (clicks) node().send("OnClick");
    return clicks;
}

void ViewTrigger_O::SetEventDelta(float progress) {
    // Without a ring the outline is left alone during the dwell; the click below still switches it
    // on.
    if (m_texFill) OutLineActive(progress <= 0);
    if (dwell(progress, progress >= 1)) OutLineActive(true);
}

void ViewTrigger2_O::SetEventDelta(float progress) {
    const bool isOver = progress > 0;
    // m_bOver stays true through the click, so OverEndEvent comes there and once more when the
    // progress falls to 0.
    if (std::exchange(m_bOver, isOver) != isOver) (isOver ? OverStartEvent : OverEndEvent)();
    if (dwell(progress, progress == 1)) OverEndEvent();
}

void ViewTrigger2_O::onDisable() {
    C_ViewTrigger::onDisable();
    // Comes even if no gaze was on the button, so listeners must bear an end without a start.
    OverEndEvent();
    m_bOver = false;
}

void ViewTrigger2_O::PlayClickSound() {
    if (!ClickSoundClip) return;
    if (SoundPlayManager::Instance) return SoundPlayManager::Instance->PlayAudioClip(ClickSoundClip);
    Ref<Component> ears = findComponent<AudioListener>();
    if (!ears) ears = Camera::main();
    // The source sits on the listener's node, or else the main camera's, and not on the button,
    // which its click may hide.
    if (ears) ears->node().getOrAdd<AudioSource>()->playClip(ClickSoundClip);
}

void ViewTriggerEventRunner_G::showFocus(bool focused) {
    Node& target = m_TargetObj ? *m_TargetObj : node();
    if (const auto renderer = target.get<MeshRenderer>())
        renderer->setMaterial(focused ? focusedMaterial : nonFocusedMaterial);
}

void ViewTriggerEventRunnerQuorra_G::start() {
    cameraTransform = Camera::main()->node();
    UpdateMaterials();
}

void ViewTriggerEventRunnerQuorra_G::UpdateMaterials() {
    if (const auto own = node().get<Renderer>()) own->setMaterial(Focused ? focusedMaterial : nonFocusedMaterial);
    for (Ref<Renderer> renderer : node().getAllInChildren<Renderer>()) {
        if (renderer->sharedMaterial()->shader() != "Custom/SurfaceScan") continue;
        // Halfway through a dwell, at 0.75 s of 1.5 s, the scan ratio is 0.5.
        renderer->material()->setFloat("_ScanRatio", Focused ? clamp01(mFocusedTime / activationTime) : 0);
    }
}

void ViewTriggerEventRunnerQuorra_G::update() {
    Focused = hitAhead(*cameraTransform).node == &node();
    // A finger may choose what lies ahead at once; the dwell waits until the gaze has moved onto it.
    const bool movedOnto = bool(onset.rest(Focused ? &node() : Ref<Node>()));
    if (mTriggered) return;
    UpdateMaterials();
    mFocusedTime = Focused && movedOnto ? mFocusedTime + Time::delta() : 0;
    // A finger lifted in this frame fires at once; otherwise the time must pass activationTime.
    // Either way the node must be what the ray hits first.
    if (!Focused || (!Input::mouseUp() && mFocusedTime <= activationTime)) return;
    if (!Input::mouseUp()) GazeOnset::chose(node());
    mFocusedTime = 0;
    // Set before m_Event runs and held until ResetAfter, so one dwell or touch fires it once.
    mTriggered = true;
    after(0.001f, {this, &ViewTriggerEventRunnerQuorra_G::ResetAfter});  // also if its event hides it
    m_Event();
}

void ViewTriggerEventRunnerQuorra_G::ResetAfter() {
    logInfo("Resetting View trigger: {0}", node().name());
    mFocusedTime = 0;
    mTriggered = Focused = false;
    UpdateMaterials();
}

void ReticleEnable_wendl::showReticle(bool shown) {
    for (Ref<Graphic> part : m_reticle) {
        if (part) part->setEnabled(shown);
    }
    if (m_audio) m_audio->setEnabled(shown);
}

void ReticleEnable_wendl::update() {
    if (!m_bCheck2) return;
    // SetCheck restarts this time at each report other than 0. It brings the reticle back where no
    // 0 follows, as when the gaze of a C_Reticle goes straight on to another trigger.
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime <= m_fTime) return;
    m_bCheck2 = false;
    showReticle(true);
}

void VRPopupAutoClose::start() {
    for (Ref<ViewTrigger2_O> button : {MainButton, CloseButton}) {
        if (!button) continue;
        button->OverStartEvent.add({this, &VRPopupAutoClose::resetCountdown});
        // A click sets isWaitEnd before its OverEndEvent comes, so the countdown does not start
        // again after it.
        button->OverEndEvent.add({this, [this] { isWaitTime = !isWaitEnd; }});
        button->OnClickEvent.add({this, [this] { isWaitEnd = true; }});
    }
}

void VRPopupAutoClose::resetCountdown() {
    isWaitTime = false;
    waitTime = 0;
    if (CloseFilledImage) CloseFilledImage->setFillAmount(0);
}

void VRPopupAutoClose::update() {
    if (isWaitEnd || !isWaitTime) return;
    // At 1.5 s of 3 s the image is half full. The case of 0 avoids 0 / 0 when WaitCloseTime is 0.
    CloseFilledImage->setFillAmount(waitTime == 0 ? 0 : waitTime / WaitCloseTime);
    // OnClick raises OnClickEvent, whose listener sets isWaitEnd, and that ends the countdown for
    // good.
    if (WaitCloseTime <= waitTime) return CloseButton->OnClick();
    waitTime += Time::delta();
}

}  // namespace vq::app::marker_kit
