#pragma once

#include "frameworks/task_runner/registry.h"

namespace vq::app::task_runner {

/// After the frame is drawn, saves it to the gallery album "ScreenShot" under the next free name and opens it.
Routine takeGalleryScreenshot();

/// The screens every lesson of the family shares: the intro, the marker guide, the close and finish popups and the
/// progress menu. It hides the intro after a delay, opens the close popup on the back key, captures the screen and
/// leaves the lesson.
class DovelCommonAssetCtrl : public Component {
public:
    Event<> OnShowPopup;
    Event<> OnHidePopup;
    Event<> OnHideInrto;
    Ref<Node> Group_Intro;
    float intro_delay = 2;
    Ref<Node> Group_MarkerGuide;
    Ref<Node> Group_PopupClose;
    Ref<Node> Group_PopupFinish;
    Ref<Node> Group_ProgressMenu;
    /// Whether it hides the intro by itself when it first runs, or waits for `OnStart`.
    bool hidesIntroAtStart = true;
    /// Whether the marker guide shows from the start, under the intro, rather than once the intro ends.
    bool showsGuideFromStart = false;

    Routine HideIntro(float delay);
    void OnStart() { run(HideIntro(intro_delay)); }
    void ShowPopupClose();
    void HidePopupClose();
    void ShowPopupFinsh() { Group_PopupFinish->show(); }
    void HidePopupFinish() { Group_PopupFinish->hide(); }
    void HideMarkerGuide() { Group_MarkerGuide->hide(); }
    void CaptureScreenShot() { run(TakeScreenshot()); }
    Routine TakeScreenshot();
    void SetAppFinish();

private:
    void wake() override;
    void start() override;
    void update() override;

    VQ_EXPOSE(DovelCommonAssetCtrl, OnShowPopup, OnHidePopup, OnHideInrto, Group_Intro, intro_delay, Group_MarkerGuide,
              Group_PopupClose, Group_PopupFinish, Group_ProgressMenu, hidesIntroAtStart, showsGuideFromStart, OnStart,
              ShowPopupClose, HidePopupClose, ShowPopupFinsh, HidePopupFinish, HideMarkerGuide, CaptureScreenShot,
              SetAppFinish)
};

}  // namespace vq::app::task_runner
