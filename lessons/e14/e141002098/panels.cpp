/*
 * Handles what the pupil chooses by gaze inside the temple: panel buttons, popups and their close
 * and sound icons. A click on a panel hides its buttons, then either moves the tour to another
 * state or opens a popup with its narration. The close icon hides the popup and gives the buttons
 * back to the panel of the current state, so ShowBt must follow each HideBt that does not leave
 * the place.
 */
#include "lessons/e14/e141002098/lesson.h"

namespace vq::app::e141002098 {

namespace {

void logClick(StringView panel, StringView name) { logInfo("*** [ {0} ] OnGazeButtonClicked : {1}", panel, name); }

}  // namespace

void TourPanel::wake() {
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &TourPanel::OnGazeButtonClicked});
    }
}

void TourPanel::ShowBt() {
    if (logName()) logInfo(" *** {0} ShowBt ***", logName());
    show(btn_gazes);
}

void TourPanel::HideBt() {
    if (logName()) logInfo(" *** {0} HideBt ***", logName());
    hide(btn_gazes);
}

void TourPanel::HidePopUp() {
    if (logName()) logInfo(" *** {0} HidePopUp ***", logName());
    hide(popupObject);
}

// Common path for a panel's buttons. The first entry of clicks() with this name decides, and a
// target state wins over a popup. With no match the buttons just stay hidden, and an override that
// calls this first can act on the name.
void TourPanel::OnGazeButtonClicked(String name) {
    // typeid of the object itself logs the derived panel's name, so panels need no logging of
    // their own.
    logClick(shortTypeName(typeid(*this)), name);
    stopSound();
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
    HideBt();
    for (const Click& click : clicks()) {
        if (name != click.name) continue;
        if (click.to) return changeState(*click.to);
        return open(click.popup, click.narration);
    }
}

// The index is a position in popupObject, so reordering that list changes which popup opens. Empty
// narration opens the popup in silence.
void TourPanel::open(int index, const String& narration) {
    if (!narration.empty()) narrate(narration);
    show(popupObject[index]);
}

void UI_VR_DaeWoongJun_Side::OnGazeButtonClicked(String name) {
    // Runs first because it stops the sound; called later, it would cut off the narration started
    // below.
    TourPanel::OnGazeButtonClicked(name);
    if (name != "Btn_Side_video") return;
    narrate("SND_NA_Daewoongjun_Side_Video", [this] { EndVideo(); });
    models().PlayVideo();
}

void UI_VR_DaeWoongJun_Side::EndVideo() {
    startTimer(2, [this] {
        // The pupil may have left by the global buttons during the two seconds, and this panel's
        // buttons must not appear at another place.
        if (currentState() != CS::DAEWOONGJUN_SIDE) return;
        ShowBt();
        // The film's button comes back where the sight that started it may still rest: the ring waits until the
        // sight has left it, or the film would start over by itself.
        if (const Ref<video_lobby::VR_GazeControl> ring = vr().gazeControl) {
            for (const Ref<Node> button : btn_gazes) {
                if (button->name() == "Btn_Side_video") ring->Currentgaze = button;
            }
        }
        models().SetVideoTime(0);
    });
}

void UI_VR_DaeWoongJun_SukTop::OnGazeButtonClicked(String name) {
    TourPanel::OnGazeButtonClicked(name);
    if (name != "Btn_SukTop_Video") return;
    // Popup 1 holds the film's own player, separate from the place's video, which is not stopped
    // here.
    open(1, "SND_NA_Daewoongjun_Suktop_Video");
    video->setUrl(MediaDownloadManager::Instance()->GetMediaPath("e141002098_018_2d.mp4"));
    video->play();
}

void UI_VR_Lobby::wake() {
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &UI_VR_Lobby::OnGazeButtonClicked});
    }
}

void UI_VR_Lobby::OnGazeButtonClicked(String name) {
    logClick("UI_VR_Lobby", name);
    stopSound();
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
    if (name == "Button") changeState(CS::MAP);
}

void UI_Close::start() {
    VRControl_Extension::GazeObject(Ref<Node>(&node()), Callback<String>{this, &UI_Close::OnGazeButtonClicked});
}

void UI_Close::OnGazeButtonClicked(String name) {
    logClick("UI_Close", name);
    stopSound();
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
    hide(CloseObject);
    // One close icon class serves the popups of several places, so the panel is found from the
    // state. In a state not listed the popup still closes, but no buttons are brought back.
    TourPanel* panel = nullptr;
    switch (currentState()) {
        case CS::MAP: panel = &*UI_VR_Map::Instance(); break;
        case CS::CHUNWANGMOON: panel = &*UI_VR_ChunWangMoon::Instance(); break;
        case CS::FOURMAN: panel = &*UI_VR_FourMan::Instance(); break;
        case CS::DAEWOONGJUN_OUT: panel = &*UI_VR_DaeWoongJun_Out::Instance(); break;
        case CS::DAEWOONGJUN_SIDE: panel = &*UI_VR_DaeWoongJun_Side::Instance(); break;
        case CS::DAEWOONGJUN_SUKTOP: panel = &*UI_VR_DaeWoongJun_SukTop::Instance(); break;
        default: break;
    }
    if (panel) panel->ShowBt();
}

void UI_SoundOff::start() {
    VRControl_Extension::GazeObject(Ref<Node>(&node()), Callback<String>{this, &UI_SoundOff::OnGazeButtonClicked});
}

void UI_SoundOff::OnGazeButtonClicked(String name) {
    logClick("UI_SoundOff", name);
    // Both icons call this same toggle, so each click must also swap them, or the icon shown would
    // no longer match the sound.
    SoundManager::Instance()->PauseNPlaySound();
    show(UI_SoundOn);
    node().hide();
}

void UI_SoundOn::start() {
    VRControl_Extension::GazeObject(Ref<Node>(&node()), Callback<String>{this, &UI_SoundOn::OnGazeButtonClicked});
}

void UI_SoundOn::OnGazeButtonClicked(String name) {
    logClick("UI_SoundOn", name);
    SoundManager::Instance()->PauseNPlaySound();
    show(UI_SoundOff);
    node().hide();
}

}  // namespace vq::app::e141002098
