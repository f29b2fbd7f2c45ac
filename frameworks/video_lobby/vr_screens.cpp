/*
 * Gives the lobby's screens, cards, camera and films their behaviour. On waking, a screen
 * registers its gaze buttons with one shared callback that receives the pressed button's name, so
 * names decide what a press does. For that, btn_gazes must be filled before the wake here runs.
 * Exit buttons end in ExitController, sound buttons in SoundManager, and films reach the player by
 * a path from the download manager or one given whole.
 */
#include "frameworks/video_lobby/vr_screens.h"

#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"

namespace vq::app::video_lobby {

void clickWithSound(Ref<Button> button, Callback<> then) {
    button->onClick += [then] {
        state_lesson::playClick();
        then();
    };
}

void ExitController::ApplicationExit() {
    logInfo("*** [Exit] ApplicationExit");
    // The markers choose only the log line here, the first taking precedence when both are
    // present; leave() runs in each case.
    if (_checkObj_OnHollinPlay) {
        logInfo("*** [Exit] OnHollinPlay : " + _checkObj_OnHollinPlay->name());
    } else if (_checkObj_OnKessaPlay) {
        logInfo("*** [Exit] OnKessaPlay : " + _checkObj_OnKessaPlay->name());
    }
    leave();
}

void UI_VR_Global_Buttons::wake() {
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &UI_VR_Global_Buttons::OnGazeButtonClicked});
    }
}

void UI_VR_Global_Buttons::ShowGlobalButtons() {
    // Hiding covers btn_gazes only, so a button that shownNow returns from outside that list would
    // stay on screen through later states.
    HideGlobalButtons();
    for (const Ref<Node> button : shownNow()) button->show();
}

void UI_VR_Global_Buttons::HideGlobalButtons() {
    for (const Ref<Node> button : btn_gazes) button->hide();
}

void UI_VR_Global_Buttons::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_Global_Buttons ] OnGazeButtonClicked : " + name);
    state_lesson::playClick();
    if (exitNames.contains(name)) ExitController::Instance()->ApplicationExit();
}

// isFront changes at once, before the card has moved, so it names the face being turned to: from
// true the target is 180 and the flag becomes false. The reference is used only during this call
// and is not kept by the delayed callback. The delay of 1 has to match the length of the turn, or
// the button would return while the card still moves.
void flipCard(Component& owner, Ref<Node> card, bool& isFront, Ref<Node> button) {
    hide(button);
    const float target = isFront ? 180 : 0;
    isFront = !isFront;
    tween::rotateLocal(card, {0, target, 0}, 1);
    owner.after(1, [button] { show(button); });
}

void resetInsideCameraRotation(Ref<Node> insideCamera) {
    // The heading is the rotation's y component taken as degrees, which keeps the camera close to forward.
    tween::rotateLocal(insideCamera, {0, insideCamera->rotation().y, 0}, 1);
}

void ModeCanvas::SetDebugText(const String& text) {
    if (UseDebugUI && UI_Debug && TxtDebug && !text.empty()) TxtDebug->setText(text);
}

void ModeCanvas::ShowDebugText() {
    if (UseDebugUI && UI_Debug && TxtDebug) show(UI_Debug);
}

void ModeCanvas::HideDebugText() {
    // UseDebugUI is not asked here, so a panel already showing can still be hidden after the flag
    // is turned off.
    if (UI_Debug && TxtDebug) hide(UI_Debug);
}

void DescriptionPages::wake() {
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &DescriptionPages::OnGazeButtonClicked});
    }
}

void DescriptionPages::RegistDescription(Ref<Node> page, int mission) {
    _desList.add(page);
    for (const Ref<Node> child : page->children()) {
        if (child->name() == "Btn_Sound_On") _btn_Sound_On_Objects.set(mission, child);
        if (child->name() == "Btn_Sound_Off") _btn_Sound_Off_Objects.set(mission, child);
    }
}

void DescriptionPages::OnGazeButtonClicked(String name) {
    logInfo("*** [ {0} ] OnGazeButtonClicked : {1}", shortTypeName(typeid(*this)), name);
    state_lesson::playClick();
    // Each sound button shows the present state, so pressing it asks for the opposite: the "on"
    // button mutes and the "off" button unmutes.
    if (name == "Btn_Sound_On") SoundVolumeOff();
    if (name == "Btn_Sound_Off") SoundVolumeOn();
    if (name == "Btn_Close") CloseMissionDescription();
}

void DescriptionPages::SoundVolumeOn() {
    SoundManager::Instance()->VolumeOn();
    showSoundButton(true);
}

void DescriptionPages::SoundVolumeOff() {
    SoundManager::Instance()->VolumeOff();
    showSoundButton(false);
}

void DescriptionPages::showSoundButton(bool isOn) {
    // When no page is open the mission is in neither map; the volume has then changed but no
    // button does.
    const int mission = openMission();
    if (_btn_Sound_On_Objects.contains(mission)) _btn_Sound_On_Objects[mission]->setActive(isOn);
    if (_btn_Sound_Off_Objects.contains(mission)) _btn_Sound_Off_Objects[mission]->setActive(!isOn);
}

void DescriptionPages::SetActiveDesListAll(bool isActive) {
    for (const Ref<Node> page : _desList) page->setActive(isActive);
}

void GazeScreen::wake() {
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &GazeScreen::OnGazeButtonClicked});
        if (button->name().starts_with(zoomPrefix)) _zoomBtnList.add(button);
    }
}

String GazeScreen::GetZoomButtonPosString() const {
    String lines;
    for (const Ref<Node> button : _zoomBtnList) lines += formatText("{0} : {1}\n", button->name(), button->position());
    return lines;
}

void GazeScreen::OnGazeButtonClicked(String name) {
    logInfo("*** [ {0} ] OnGazeButtonClicked : {1}", shortTypeName(typeid(*this)), name);
    state_lesson::playClick();
}

void VideoModels::ChangeVideo(const String& fileName) {
    PlayVideoAt(MediaDownloadManager::Instance()->GetMediaPath(fileName));
}

void VideoModels::PlayVideoAt(const String& path) {
    if (videoPlayer->isPlaying()) videoPlayer->stop();
    videoPlayer->setUrl(path);
    videoPlayer->mute = true;
    videoPlayer->play();
    // Listened to once, however many clips have played: a clip's end is one end.
    const Callback<Ref<VideoPlayer>> finished{this, &VideoModels::OnMovieFinished};
    // Removing comes before adding, so replays leave one listener. On the first clip there is
    // nothing to remove.
    videoPlayer->ended -= finished;
    videoPlayer->ended += finished;
}

// Neither mutes, plays nor listens for the end; ChangeVideo does all three when the film is really
// wanted.
void VideoModels::PrepareVideo(const String& fileName) {
    if (videoPlayer->isPlaying()) videoPlayer->stop();
    videoPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath(fileName));
    videoPlayer->prepare();
}

void VideoModels::PauseVideo() {
    if (videoPlayer->isPlaying()) videoPlayer->pause();
}

void VideoModels::StopVideo() {
    if (videoPlayer->isPlaying()) videoPlayer->stop();
}

}  // namespace vq::app::video_lobby
