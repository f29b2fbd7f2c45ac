/*
 * Fades, zooms or slides groups of nodes in and out, and turns pages with these effects. A request
 * waits out its delay, raises the start event and starts `drive`, which updates the targets each
 * frame and raises the end event. Handlers added in `wake` use these events to prepare and hide
 * the targets. The pager gives all its pages one slide direction, then fades the chosen one in and
 * the others out.
 */
#include "frameworks/marker_kit/popups/fade_control.h"

namespace vq::app::marker_kit {

void QuorraFadeCtrl::wake() {
    const auto prepareTargets = [this] {
        // `drive` changes nothing before the next frame, so the targets must be at their start
        // before they are shown.
        if (isInitState) SetInit_FadeIn();
        if (isPermit_SetActiveTargets) setAllActive(targets, true);
    };
    const auto hideTargets = [this] {
        if (isPermit_SetActiveTargets) setAllActive(targets, false);
    };
    fadeInStartEvent.add({this, prepareTargets});
    fadeOutEndEvent.add({this, hideTargets});
}

void QuorraFadeCtrl::Init() {
    for (Ref<Node> target : targets) {
        if (!target) continue;
        target->hide();
        target->setLocalScale(Vec3::one);
    }
}

Vec3 QuorraFadeCtrl::exitPoint() const {
    const Vec2 direction = animationType == AnimationType::Slide_Left    ? Vec2::left
                           : animationType == AnimationType::Slide_Right ? Vec2::right
                           : animationType == AnimationType::Slide_Up    ? Vec2::up
                                                                         : Vec2::down;
    // For fading in, the start is the opposite point: on a screen 800 wide, `Slide_Left` enters
    // from x = 800 and leaves towards -800.
    return direction * Screen::size();
}

void QuorraFadeCtrl::SetInit_FadeIn() {
    if (animationType == AnimationType::ColorFade) return setAlpha(0);
    for (Ref<Node> target : targets) stepTarget(*target, true, 0);
}

void QuorraFadeCtrl::SetInit_FadeOut() {
    if (animationType == AnimationType::Outline) SetInit_FadeIn();
}

Routine QuorraFadeCtrl::DimSetAtive(bool value) {
    co_await realSeconds(m_fOutTime);
    if (isAutoSetDim) setActiveIfSet(dimPanel, value);
}

void QuorraFadeCtrl::request(bool fadesIn, float duration) {
    if (node().activeInHierarchy()) run(beginAfterDelay(fadesIn, duration));
}

Routine QuorraFadeCtrl::beginAfterDelay(bool fadesIn, float duration) {
    co_await realSeconds(fadesIn ? fadeIn_delayTime : fadeOut_delayTime);
    // A fade still running gives way here, after the delay, and its end event isn't raised.
    isPlayCoroutine.stop();
    (fadesIn ? fadeInStartEvent : fadeOutStartEvent)();
    if (animationType == AnimationType::Zoom) {
        for (Ref<Node> target : targets) target->setLocalScale(Vec3::one * (fadesIn ? 0.5f : 1));
    }
    isPlayCoroutine = run(drive(fadesIn, duration));
    if (mask) mask->setEnabled(fadesIn);
    if (!fadesIn) co_await DimSetAtive(false);
    if (fadesIn && isAutoSetDim) setActiveIfSet(dimPanel, true);
}

Routine QuorraFadeCtrl::drive(bool fadesIn, float duration) {
    for (float m_fDeltaTime = 0; m_fDeltaTime <= duration;) {
        co_await nextFrame();
        m_fDeltaTime += Time::delta();
        // The last pass is held at exactly 1. With a duration of 0 this also avoids the division.
        const float share = m_fDeltaTime >= duration ? 1 : m_fDeltaTime / duration;
        if (isAutoFadeColorFade || animationType == AnimationType::ColorFade) setAlpha(fadesIn ? share : 1 - share);
        for (Ref<Node> target : targets) stepTarget(*target, fadesIn, share);
    }
    (fadesIn ? fadeInEndEvent : fadeOutEndEvent)();
}

void QuorraFadeCtrl::stepTarget(Node& target, bool fadesIn, float share) const {
    if (animationType == AnimationType::Zoom) {
        const float goal = share < 0.5f ? 1.2f : fadesIn ? 1 : 0;
        // Starts from the present scale, so the steps add up: at a share of 0.25, a scale of 0.5
        // moves to 0.675. At 1 it lands on the goal.
        target.setLocalScale(lerp(target.localScale(), Vec3::one * goal, share));
    } else if (animationType == AnimationType::Outline) {
        UiRect::of(target).setSizeDelta(Vec2::one * gapValue * (fadesIn ? 1 - share : share));
    } else if (animationType != AnimationType::ColorFade) {
        target.setLocalPosition(fadesIn ? lerp(-exitPoint(), Vec3::zero, share)
                                        : lerp(target.localPosition(), exitPoint(), share));
    }
}

void QuorraFadeCtrl::setAlpha(float alpha) const {
    for (Ref<Node> target : fadeColorTargets) {
        for (Ref<Graphic> graphic : target->getAll<Graphic>()) graphic->color = Color::white.withAlpha(alpha);
    }
}

void PageManager::SetButtonEvent() {
    // Without this, a second call would make each click turn two pages.
    leftButton->onClick.clear();
    rightButton->onClick.clear();
    leftButton->onClick.add({this, [this] { turn(-1); }});
    rightButton->onClick.add({this, [this] { turn(1); }});
}

void PageManager::turn(int direction) {
    for (Ref<Node> page : values) {
        // Set on all pages, since the one that leaves and the one that enters must move the same
        // way.
        page->get<QuorraFadeCtrl>()->animationType =
            direction < 0 ? AnimationType::Slide_Right : AnimationType::Slide_Left;
    }
    SetPage(currentPage + direction);
}

void PageManager::SetPage(int targetPage) {
    if (!checkIndex(values, targetPage, *this)) return;
    currentPage = targetPage;
    leftButton->node().setActive(targetPage > 0);
    rightButton->node().setActive(targetPage < values.size() - 1);
    run(RunSetPage(targetPage));
    RunSetClip(targetPage);
}

Routine PageManager::RunSetPage(int targetPage) {
    co_await realSeconds(0.01f);
    for (int index = 0; index < values.size(); ++index) {
        const Ref<QuorraFadeCtrl> fade = values[index]->get<QuorraFadeCtrl>();
        index == targetPage ? fade->Fade_In() : fade->Fade_Out();
    }
}

void PageManager::RunSetClip(int targetPage) {
    if (!audioSource) return;
    // A page whose clip has been played falls silent on return, whereas an empty entry leaves the
    // current sound running.
    if (!clips.hasIndex(targetPage) || aleayPlaySounds.contains(targetPage)) return audioSource->stop();
    if (!clips[targetPage]) return;
    audioSource->playClip(clips[targetPage]);
    aleayPlaySounds.add(targetPage);
}

}  // namespace vq::app::marker_kit
