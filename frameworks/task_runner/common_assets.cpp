#include "frameworks/task_runner/common_assets.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"
#include "frameworks/task_runner/app_manager.h"
#include "frameworks/task_runner/lesson_kit.h"

namespace vq::app::task_runner {

void DovelCommonAssetCtrl::wake() {
    Group_Intro->show();
    // The viewer lessons without a marker or a finish popup leave those empty.
    if (Group_MarkerGuide) Group_MarkerGuide->setActive(showsGuideFromStart);
    Group_PopupClose->hide();
    if (Group_PopupFinish) Group_PopupFinish->hide();
}

void DovelCommonAssetCtrl::start() {
    if (modeChoice) {
        if (!opensOnStart) openWithModeChoice();
    } else if (opensWithNotice) {
        openWithNotice();
    } else if (hidesIntroAtStart) {
        run(HideIntroAfter(intro_delay));
    }
}

void DovelCommonAssetCtrl::OnStart() {
    if (modeChoice && opensOnStart) {
        openWithModeChoice();
    } else {
        run(HideIntroAfter(intro_delay));
    }
}

void DovelCommonAssetCtrl::openWithNotice() {
    for (const Ref<Node>& each : {Canvas_SelectMode, Group_ProgressMenu, Group_MarkerGuide, Group_PopupClose,
                                  Group_PopupFinish, Group_Intro, Intro_Spehere}) {
        if (each) each->hide();
    }
    const Ref<AppManager> app = AppManager::Instance();
    if (app->IsPlayIntro()) {
        Canvas_Notice->show();
    } else {
        HideIntro();
        Group_ProgressMenu->show();
        Canvas_Notice->hide();
        app->LockCamera = false;
    }
    if (const Ref<Node> viewerUi = registered("vr_ui")) viewerUi->hide();
}

void DovelCommonAssetCtrl::openWithModeChoice() {
    for (const Ref<Node>& each : {Canvas_SelectMode, Group_MarkerGuide, Group_PopupClose, Group_PopupFinish}) {
        if (each) each->hide();
    }
    if (!PlayIntro) {
        run(StartGame());
        return;
    }
    ShowHideObjects(false);
    ShowNaviArrows(Navi_Arrows.size(), false);
    // The title and its start come after the mode choice: left up under the notice, they stood open to a touch
    // whenever the exit question set the notice aside, and a lesson started there got the notice back over its room.
    Group_Intro->hide();
    Canvas_Notice->show();
}

Ref<DovelCommonAssetCtrl> DovelCommonAssetCtrl::Get() {
    if (const Ref<AppManager> app = findComponent<AppManager>(Inactive::Include)) return app->CommonAssetController();
    return findComponent<DovelCommonAssetCtrl>(Inactive::Include);
}

void DovelCommonAssetCtrl::ShowHideObjects(bool show) {
    for (const Ref<Node>& each : hide_Objects) {
        if (each) each->setActive(show);
    }
}

void DovelCommonAssetCtrl::ShowNaviArrows(int n, bool show) {
    for (int i = 0; i < n && i < Navi_Arrows.size(); ++i) {
        if (Navi_Arrows[i]) Navi_Arrows[i]->setActive(show);
    }
}

Routine DovelCommonAssetCtrl::StartGame() {
    // A second start would fade out anew from clear, so the intro would go while the room already showed through, and
    // would end the intro a second time under the play.
    if (std::exchange(started_, true)) co_return;
    const Ref<Camera> camera = Camera::main();
    if (const Ref<CameraFade> fade = camera ? camera->node().get<CameraFade>() : nullptr) {
        fade->duration = 1.5f;
        fade->run(fade->fadeOut());
    }
    co_await seconds(1.5f);
    Group_Intro->hide();
    if (Intro_Spehere) Intro_Spehere->hide();
    ShowHideObjects(true);
    OnHideInrto.raise();
    co_await endOfFrame();
}

Ref<Node> DovelCommonAssetCtrl::registered(const String& name) {
    return GameObjectManager::Instance()->InstanceIDToObject(name);
}

void DovelCommonAssetCtrl::ShowSelectMode(bool show) {
    if (Canvas_SelectMode) Canvas_SelectMode->setActive(show);
}

void DovelCommonAssetCtrl::ShowIntro() {
    ableCameraMove = true;
    started_ = false;
    Group_Intro->show();
    if (Intro_Spehere) Intro_Spehere->show();
    if (const Ref<Node> viewerUi = registered("vr_ui")) viewerUi->show();
    if (const Ref<AppManager> app = findComponent<AppManager>(Inactive::Include)) app->LockCamera = false;
}

void DovelCommonAssetCtrl::CheckEveryToggleSelected() {
    if (const Ref<DovelNoticeCtrl> notice = Canvas_Notice ? Canvas_Notice->get<DovelNoticeCtrl>() : nullptr) {
        notice->CheckEveryToggleSelected();
    }
}

void DovelCommonAssetCtrl::SetLoadDevice(String name) { CoroutineManager::Start(LoadDevice(std::move(name))); }

Routine DovelCommonAssetCtrl::LoadDevice(String name) {
    if (!std::exchange(loadedDevice_, true)) {
        stereoWasEnabled_ = Stereo::enabled();
        deviceBefore_ = Stereo::loadedDevice();
    }
    Stereo::loadDevice(name);
    co_await nextFrame();
    Stereo::setEnabled(true);
    if (Group_ProgressMenu) Group_ProgressMenu->setActive(name != "Cardboard");
    if (!Navi_Arrows.empty()) {
        if (name == "Cardboard") {
            ShowNaviArrows(Navi_Arrows.size(), false);
        } else {
            ShowNaviArrows(Navi_Arrows.size() - 1, true);
        }
    }
    if (Group_Intro) Group_Intro->setParent(nullptr);
    if (gyroCamera) {
        gyroCamera->Init();
    } else if (const Ref<Camera> camera = Camera::main()) {
        if (const Ref<GyroCamera> gyro = camera->node().get<GyroCamera>()) gyro->Init();
    }
    co_await endOfFrame();
}

void DovelCommonAssetCtrl::onDestroy() {
    if (!loadedDevice_) return;
    Stereo::setEnabled(stereoWasEnabled_);
    Stereo::loadDevice(deviceBefore_);
}

void DovelCommonAssetCtrl::HideIntro() { CoroutineManager::Start(HideIntroRoutine()); }

Routine DovelCommonAssetCtrl::HideIntroRoutine() {
    const Ref<Camera> camera = Camera::main();
    if (const Ref<CameraFade> fade = camera ? camera->node().get<CameraFade>() : nullptr) {
        fade->run(fade->fadeOut());
        co_await seconds(fade->duration);
    }
    Group_Intro->hide();
    if (Intro_Spehere) Intro_Spehere->hide();
    OnHideInrto.raise();
    co_await endOfFrame();
}

Event<>& DovelCommonAssetCtrl::Close() {
    static Event<> event;
    return event;
}

void DovelCommonAssetCtrl::onEnable() {
    if (answersClose) Close().add({this, &DovelCommonAssetCtrl::ShowPopupClose});
}

void DovelCommonAssetCtrl::onDisable() { Close().remove({this, &DovelCommonAssetCtrl::ShowPopupClose}); }

void DovelCommonAssetCtrl::update() {
    if (Input::keyDown(Key::Escape)) ShowPopupClose();
}

Routine DovelCommonAssetCtrl::HideIntroAfter(float delay) {
    co_await seconds(delay);
    if (!showsGuideFromStart) Group_MarkerGuide->show();
    Group_Intro->hide();
    OnHideInrto.raise();
}

void DovelCommonAssetCtrl::ShowPopupClose() {
    // The notice and the mode choice lie on the screen over everything in the room, where the question stands: they
    // step aside until it is answered, and No gives back the one that was up as the pupil left it.
    for (const Ref<Node>& each : {Canvas_Notice, Canvas_SelectMode}) {
        if (each && each->active()) {
            each->hide();
            setAsideForClose_.add(each);
        }
    }
    Group_PopupClose->show();
    OnShowPopup.raise();
}

void DovelCommonAssetCtrl::HidePopupClose() {
    Group_PopupClose->hide();
    for (const Ref<Node>& each : std::exchange(setAsideForClose_, {})) {
        if (each) each->show();
    }
    OnHidePopup.raise();
}

Routine DovelCommonAssetCtrl::TakeScreenshot() { return takeGalleryScreenshot(); }

Routine takeGalleryScreenshot() {
    co_await endOfFrame();
    // The gallery never replaces a picture: a second capture in the same second takes the next free name.
    const String stamp = DateTime::now().format("yyyy-MM-dd_HH-mm-ss");
    const String path = Gallery::save(Display::screenshot(), "ScreenShot", "norvale_" + stamp + "_{0}.png");
    if (path.empty()) {
        logError("the screenshot could not be saved");
        co_return;
    }
    Device::openUrl("file://" + path);
}

void DovelCommonAssetCtrl::SetAppFinish() {
    if (appFinishQuits) {
        Application::quit();
        return;
    }
    SetGameFinish();
}

void DovelCommonAssetCtrl::SetGameFinish() {
    if (wasLaunchedFromCatalogue()) {
        playExitTransition();
        switchOffArCamera();
    }
    leaveLesson();
}

}  // namespace vq::app::task_runner
