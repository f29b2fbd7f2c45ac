/*
 * Switches the viewer between the small view, the full view and the stereo view. Entering a view
 * sets its camera, the one sphere and the one video player that stay active, and the panels.
 * OnVideoReady and setLiveVideoButtons act on the view that detailview_fullviewMode names, so it
 * matters whether they are called before or after it changes. Stereo is entered and left through
 * LoadDevice, which covers the change with black, and a touch or a long look at the exit mark
 * leads out of it.
 */
#include "frameworks/viewer360/play_control_manager.h"

namespace vq::app::viewer360 {
namespace {

constexpr const char* exitMark = "Index(0)";
constexpr float gazeFillPerSecond = 0.5f;

void setPerspective(Node& node, float fieldOfView) {
    const Ref<Camera> camera = node.get<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fieldOfView;
}

/// Hands the view to one look, which starts out facing the front.
void switchLook(CameraControl360& on, CameraControl360& off) {
    off.SetInit();
    on.SetInit();
    on._enable = true;
}

void prepareTouchOnlyLook(CameraControl360& look, bool isFullView) {
    look.OnInitRotAngle();
    look.m_OnOverRollEnable = true;
    look.m_OnFullView = isFullView;
}

}  // namespace

// An empty reference matches no sphere and so hides them all, which bindViews uses.
void PlayControlManager::showOnlySphere(Ref<Node> sphere) const {
    for (const Ref<Renderer> each : sphereRenderers()) each->node().setActive(Ref<Node>(&each->node()) == sphere);
}

void PlayControlManager::showOnlyPlayer(Ref<VideoPlayer> player) const {
    for (const Ref<VideoPlayer> each : {_VideoPlayerSmall360, _VideoPlayerFull360, _VideoPlayerVR360}) {
        each->node().setActive(each == player);
    }
}

void PlayControlManager::On360SmallViewAtDetailPage() {
    logInfo("On360SmallViewAtDetailPage");
    // Set ahead of the calls below, so that they reach the small view's buttons and bar.
    detailview_fullviewMode = false;
    Camera::main()->orthographic = true;
    Camera::main()->orthographicSize = 60;

    CameraControl360& look = *_CameraControl360SmallView;
    look.node().show();
    switchLook(look, *_CameraControl360FullView);
    setPerspective(look.node(), _deviceGyroUse ? 120 : 80);
    if (!_deviceGyroUse) prepareTouchOnlyLook(look, false);
    showOnlySphere(_deviceGyroUse ? View_Small360 : View_Small360_GyroUnUse);
    detailview->show();
    detailview_fullview->hide();

    showOnlyPlayer(_VideoPlayerSmall360);
    _VideoPlayerSmall360_IsPlaying = false;
    btn_VideoView.button->show();
    btn_VideoView.setLook(_videoUseOn ? VideoButton::Look::Play : VideoButton::Look::Unable);
    if (_videoUseOn) return;
    stopPlayers();
    OnVideoReady(false);
}

void PlayControlManager::On360FullViewAtDetailPage() {
    logInfo("On360FullViewAtDetailPage");
    // Called while the old mode still holds, so that it hides the small view's bar when coming
    // from there. After the flag changes it would reach the full view's bar instead.
    OnVideoReady(false);
    showSubPageButtons();
    detailview_fullviewMode = true;
    m_detailPageSubIndex_fullview = m_detailPageSubIndex;

    CameraControl360& look = *_CameraControl360FullView;
    _CameraControl360SmallView->node().hide();
    switchLook(look, *_CameraControl360SmallView);
    setPerspective(look.node(), _deviceGyroUse ? 100 : 120);
    if (!_deviceGyroUse) prepareTouchOnlyLook(look, true);
    showOnlySphere(_deviceGyroUse ? View_CloseUp360 : View_CloseUp360_GyroUnUse);
    detailview->hide();
    detailview_fullview->show();

    showOnlyPlayer(_VideoPlayerFull360);
    // Also clears the running flag, so that the first tap in the full view starts the video.
    stopPlayers();
    show(btn_FullView_VideoView_rot1.button, btn_FullView_VideoView_rot2.button);
    setLiveVideoButtons(_videoUseOn ? VideoButton::Look::Play : VideoButton::Look::Unable);
    onDeviceRotFullView = !_deviceGyroUse;
    fullview_con_rot1->show();
    fullview_con_rot2->hide();

    Screen::setOrientation(Orientation::Automatic);
    onFullViewOpened();
    run(LoadingBlackWindow());
}

void PlayControlManager::showSubPageButtons() {
    for (const Ref<Node> button : fullViewSubPageButtons) button->setActive(m_curPageSubPageCntMax > 1);
}

void PlayControlManager::OnCloseUp() {
    logInfo("OnCloseUp FullView!");
    _blackloading->show();
    On360FullViewAtDetailPage();
}

void PlayControlManager::OnNextFullViewPageAtDetailPage() {
    logInfo("OnNextFullViewPageAtDetailPage");
    turnFullViewPage(1);
}

void PlayControlManager::OnPrevtFullViewPageAtDetailPage() {
    logInfo("OnPrevtFullViewPageAtDetailPage");
    turnFullViewPage(-1);
}

void PlayControlManager::turnFullViewPage(int step) {
    stopPlayers();  // a running video would block the selection
    m_OnNaviFullViewPage = true;
    // The step runs in a ring: from the last of three photos, a step of 1 leads to the first.
    OnSubPageSelect(steppedAround(m_detailPageSubIndex, step, m_curPageSubPageCntMax));
    // Comes after the selection because it copies m_detailPageSubIndex for the full view.
    On360FullViewAtDetailPage();
    m_OnNaviFullViewPage = false;
}

void PlayControlManager::OnBackAtFullView() {
    logInfo("OnBackAtFullView");
    // Hides the full view's bar while the mode still names that view.
    OnVideoReady(false);
    On360SmallViewAtDetailPage();
    Screen::setOrientation(Orientation::Portrait);
}

void PlayControlManager::On360VideoAtDetailPage() { logInfo("On360VideoAtDetailPage"); }

void PlayControlManager::On360VRAtDetailPage() {
    logInfo("On360VRAtDetailPage");
    if (!_deviceGyroUse) return;
    OnVideoReady(false);
    setPerspective(_CameraControl360SmallView->node(), 60);
    setPerspective(Camera::main()->node(), 60);
    // Must be settled before the panels are hidden below, or the test would pick the full view's
    // player even from the small view.
    curVideoPlayer = detailview->active() ? _VideoPlayerSmall360 : _VideoPlayerFull360;
    _VideoPlayerVR360->setClip(curVideoPlayer->clip());

    _CameraControl360FullView->SetInit();
    _CameraControl360SmallView->node().hide();
    _CameraControl360SmallView->SetInit();
    showOnlySphere(View_VR360);
    hide(detailview, detailview_fullview);
    // Not stopPlayers, which would clear _VideoPlayerSmall360_IsPlaying; LoadDevice reads that
    // flag when it decides whether the stereo player starts.
    _VideoPlayerSmall360->stop();
    _VideoPlayerFull360->stop();
    run(LoadDevice("Cardboard"));
}

void PlayControlManager::Off360VRAtDetailPage() {
    logInfo("Off360VRAtDetailPage");
    Camera::main()->orthographic = false;
    Camera::main()->orthographicSize = 60;
    _VideoPlayerFull360->stop();
    run(LoadDevice("None"));
    returnFromStereo();
}

// The name is taken by value because the coroutine still compares it after its first wait, when a
// caller's temporary would be gone.
Routine PlayControlManager::LoadDevice(String newDevice) {
    _blackloading->show();
    // The white tint undoes this once awaitVideo has finished, and the black cover goes 1.5
    // seconds later.
    tintSpheres(Color::black);
    if (!Stereo::isLoaded(newDevice)) Stereo::loadDevice(newDevice);
    co_await nextFrame();

    if (newDevice == "Cardboard") {
        logInfo("LoadDevice Cardboard");
        Stereo::setEnabled(true);
        showOnlyPlayer(_VideoPlayerVR360);
        // Only now is the player's object active, so that it can take over a running video.
        if (_VideoPlayerSmall360_IsPlaying || _VideoPlayerVR360->clip()) _VideoPlayerVR360->play();
        co_await run(awaitVideo(_VideoPlayerVR360));
    } else if (newDevice == "None") {
        co_await run(awaitVideo(_VideoPlayerFull360));
    } else {
        co_return;
    }
    tintSpheres(Color::white);
    co_await seconds(1.5f);
    _blackloading->hide();
}

void PlayControlManager::closeStereoOnTouch() {
    if (Input::touchCount() == 0 || Input::touch(0).isLifted()) return;
    const RayHit2D hit = Physics2D::pierce(Camera::main()->touchRay(Input::touch(0).position));
    if (hit && hit.node->name() == exitMark) Off360VRAtDetailPage();
}

void PlayControlManager::OnRayCasetVR360() {
    const RayHit hit = Physics::raycast(Camera::main()->viewportRay(Vec2(0.5f, 0.5f)));
    const bool onMark = hit && hit.node->name() == exitMark;
    // Asked at each call, with an empty node when the mark is not looked at, so that exitOnset
    // hears of the gaze leaving as well as arriving.
    const bool movedOnto = bool(exitOnset.rest(onMark ? hit.node : Ref<Node>()));
    // Looking at nothing empties the fill; looking at another object keeps it but adds nothing.
    if (!hit) return gazefill->setFillAmount(0);
    if (!onMark || !movedOnto) return;

    // At 0.5 a second and 0.02 seconds between calls, a call adds 0.01, so the 0.99 below takes
    // about 99 calls, or two seconds.
    gazefill->setFillAmount(gazefill->fillAmount() + gazeFillPerSecond * Time::delta());
    if (gazefill->fillAmount() < 0.99f) return;
    gazefill->setFillAmount(1);
    GazeOnset::chose(*hit.node);
    Off360VRAtDetailPage();
}

void PlayControlManager::UpdateDeviceRot() {
    if (UpdateDeviceRot_debugTxt) UpdateDeviceRot_debugTxt->setText(toText(Screen::orientation()));
    // Any value other than Portrait counts as not upright; the picture is then narrowed to 0.85 of
    // its width instead of its height.
    onDeviceRot = Screen::orientation() == Orientation::Portrait;
    imgDescCloseUp_con.img_DescCloseUp->node().setLocalScale(onDeviceRot ? Vec3(1, 0.85f, 1) : Vec3(0.85f, 1, 1));
}

}  // namespace vq::app::viewer360
