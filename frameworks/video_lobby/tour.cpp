/*
 * Leads a tour from its title to the chosen viewing mode, and parts the clouds of its lobby. The
 * canvas hides each screen before the next step, and the lesson takes over in `onModeChosen`.
 */
#include "frameworks/video_lobby/tour.h"

#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::video_lobby {

void TourCanvas::wake() {
    clickWithSound(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick");
        hide(UI_Title);
        show(UI_Mode);
    });
    for (const bool isHMD : {false, true}) {
        clickWithSound(isHMD ? btn_HMD : btn_Normal, [this, isHMD] {
            logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
            hide(UI_Mode);
            onModeChosen(isHMD);
        });
    }
}

void TourCanvas::SetDebugText(const String& text) {
    if (!DebugTextUI) return;
    show(DebugTextUI);
    if (const Ref<Text> label = DebugTextUI->getInChildren<Text>()) label->setText(text);
}

void CloudLobby::partClouds(Vec3 signTo, Callback<> signArrived, Callback<> cloudsParted) {
    show(GdoInCamera, Cloud);
    const Ref<Action> action = Action::Instance();
    // The moves overlap: the pin appears at 1.5 s, the sign arrives at 2 s, and `cloudsParted`
    // hangs on a three-second move, so it comes last.
    action->MoveTo(GdoInCamera, 2, signTo, signArrived);
    action->MoveTo(Cloud_1, 1.5f, {10, 0, 0}, [this] { show(Pin); });
    action->MoveTo(Cloud_3, 3, {5, 0, 0});
    action->MoveTo(Cloud_2, 1.5f, {-10, 0, 0});
    action->MoveTo(Cloud_4, 3, {-5, 0, 0}, cloudsParted);
}

}  // namespace vq::app::video_lobby
