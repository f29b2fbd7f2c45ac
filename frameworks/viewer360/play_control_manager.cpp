/*
 * Starts the tour, runs its frame loop and draws the curtains that cover loading. StartInit()
 * shows the curtain and starts a routine that animates it until startInited is set; from then on
 * update() advances the animation and handles the video, rotation and gaze. The two loading
 * routines blacken the 360 spheres, wait in awaitVideo() and then restore them.
 */
#include "frameworks/viewer360/play_control_manager.h"

#include "common/return_rule.h"
#include "frameworks/viewer360/video_helpers.h"

namespace vq::app::viewer360 {
namespace {

constexpr int loadingFrameCount = 13;

}  // namespace

int steppedAround(int number, int step, int count) {
    // In a ring of 5, a step of 1 from 5 gives 1 and a step of -1 from 1 gives 5. Overshoot is not
    // carried over: 2 steps from 5 also give 1.
    const int next = number + step;
    return next > count ? 1 : next < 1 ? count : next;
}

void PlayControlManager::wake() {
    if (detectsGyroscope) Gyroscope::enabled = _deviceGyroUse = Gyroscope::isSupported();
    // Comes after the detection so that it wins. The sensor itself stays enabled; only the choice
    // of spheres and the stereo offer change.
    if (_testforceGyroUnUse) _deviceGyroUse = false;
}

void PlayControlManager::StartInit() {
    Screen::setOrientation(Orientation::Portrait);
    startInited = false;
    if (!CanvasMain) CanvasMain = findNode("CanvasMain")->get<Canvas>();
    _blackloading = partOf(&CanvasMain->node(), "panel/blackloading");
    _smallblackloading = partOf(&CanvasMain->node(), "panel/detailview/page/con/panel/con0/smallblackloading");
    _blackloading->show();

    l_LoadingAnims1.clear();
    for (int frame = 0; frame < loadingFrameCount; ++frame) {
        l_LoadingAnims1.add(partOf(_blackloading, "ui_common_main_intro_loading_" + toText(frame)));
    }
    // Has to be set before the routine below starts, since advanceLoadingAnimation() does nothing
    // while the count is 0.
    m_CntMax = l_LoadingAnims1.size();
    m_remainTime = m_remainTimeInit;

    run(CorAwakeDataAndUIInit());
    AwakeDataAndUIInit2();
}

Routine PlayControlManager::CorAwakeDataAndUIInit() {
    while (!startInited) {
        advanceLoadingAnimation();
        co_await nextFrame();
    }
    _blackloading->hide();
}

void PlayControlManager::update() {
    // The exchange clears the flag as it is read, so setting it once turns one page.
    if (std::exchange(testNextDetailPage, false)) OnNextPageAtDetailPage();
    if (std::exchange(testPrevDetailPage, false)) OnPrevPageAtDetailPage();
    if (!startInited) return;
    // The back key closes the information popup, as its "확인" does; the tour gives it no other use.
    if (Input::keyDown(Key::Escape) && home_popup_info->active()) OnHomePopupOffView();
    advanceLoadingAnimation();
    UpdateVideoPlay();
    UpdateDeviceRot();
    closeStereoOnTouch();
    OnRayCasetVR360();
}

void PlayControlManager::QuitApp() {
    logInfo("QuitApp");
    if (wasLaunchedFromCatalogue()) Screen::setOrientation(Orientation::LandscapeLeft);
    leaveLesson();
}

void PlayControlManager::onDestroy() { Stereo::loadDevice("None"); }

void PlayControlManager::advanceLoadingAnimation() {
    if (m_CntMax <= 0) return;
    m_remainTime -= Time::delta();
    if (m_remainTime > 0) return;
    // Wraps to the first picture: with 13 of them, 12 is followed by 0. A long frame still
    // advances by a single picture, because the timer restarts in full.
    m_Cnt = (m_Cnt + 1) % m_CntMax;
    SetCurAnimImage();
    m_remainTime = m_remainTimeInit;
}

void PlayControlManager::SetCurAnimImage() { showOnly(l_LoadingAnims1, m_Cnt); }

Routine PlayControlManager::LoadingBlackWindow() {
    _blackloading->show();
    tintSpheres(Color::black);
    co_await seconds(0.1f);
    // The wait can end without a prepared video, and the steps below run all the same, so the
    // spheres do not stay black nor the curtain closed.
    co_await run(awaitVideo(_VideoPlayerFull360));
    tintSpheres(Color::white);
    co_await seconds(0.1f);
    _blackloading->hide();
}

Routine PlayControlManager::LoadingSamllBlackWindow() {
    _smallblackloading->show();
    tintSpheres(Color::black);
    co_await run(awaitVideo(_VideoPlayerSmall360));
    tintSpheres(Color::white);
    co_await seconds(1);
    _smallblackloading->hide();
}

Routine PlayControlManager::awaitVideo(Ref<VideoPlayer> player) {
    VideoPatience patience;
    while (_VideoPlayerSmall360_IsPlaying && player->isLive() && !player->isPrepared()) {
        // Giving up does not leave the loop by itself; the conditions are tested again after the
        // next frame. The patience is local, so each wait begins with a new one.
        if (patience.isSpent(*player)) giveUpVideo();
        co_await nextFrame();
    }
}

List<Ref<Renderer>> PlayControlManager::sphereRenderers() const {
    List<Ref<Renderer>> renderers;
    for (const Ref<Node> sphere :
         {View_Small360, View_Small360_GyroUnUse, View_CloseUp360, View_CloseUp360_GyroUnUse, View_VR360}) {
        // Hidden spheres are included too, so a change of view finds the same tint and photo on
        // the next sphere.
        renderers.add(sphere->get<Renderer>());
    }
    return renderers;
}

void PlayControlManager::tintSpheres(Color tint) const {
    for (const Ref<Renderer> renderer : sphereRenderers()) renderer->material()->setColor("_MainColor", tint);
}

}  // namespace vq::app::viewer360
