#include "frameworks/task_runner/common_assets.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"

namespace vq::app::task_runner {

void DovelCommonAssetCtrl::wake() {
    Group_Intro->show();
    Group_MarkerGuide->setActive(showsGuideFromStart);
    Group_PopupClose->hide();
    Group_PopupFinish->hide();
}

void DovelCommonAssetCtrl::start() {
    if (hidesIntroAtStart) run(HideIntro(intro_delay));
}

void DovelCommonAssetCtrl::update() {
    if (Input::keyDown(Key::Escape)) ShowPopupClose();
}

Routine DovelCommonAssetCtrl::HideIntro(float delay) {
    co_await seconds(delay);
    if (!showsGuideFromStart) Group_MarkerGuide->show();
    Group_Intro->hide();
    OnHideInrto.raise();
}

void DovelCommonAssetCtrl::ShowPopupClose() {
    Group_PopupClose->show();
    OnShowPopup.raise();
}

void DovelCommonAssetCtrl::HidePopupClose() {
    Group_PopupClose->hide();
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
    if (wasLaunchedFromCatalogue()) {
        playExitTransition();
        switchOffArCamera();
    }
    leaveLesson();
}

}  // namespace vq::app::task_runner
