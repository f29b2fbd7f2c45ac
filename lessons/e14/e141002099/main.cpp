/*
 * Drives the lesson's flat opening screen, its navigation map and the video behind each state.
 * Choosing a view mode moves the state machine to LOBBY; after that the global buttons and the
 * video file follow from the current state. The navigation map reads main().ContentsMapPos
 * instead, so that must be set before ShowNavi() is called.
 */
#include "lessons/e14/e141002099/lesson.h"

namespace vq::app::e141002099 {

void Main::EndVideoCheck() {
    ui().SetActive_Canvas2D(true);
    show(canvas().UI_Title);
    startTimer(1, [] { show(canvas().btn_Start); });
}

void UIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    show(UI_VR_Global_Buttons, UI_VR_Descriptions);
    hide(UI_VR_Lobby, UI_VR_MAP);
}

void UI_Canvas_2D::wake() {
    logInfo("*** [UI_Canvas] Awake : " + main().node().name());
    TourCanvas::wake();
    InitNaviPinList();
}

void UI_Canvas_2D::onModeChosen(bool isHMD) {
    // The mode is chosen before LOBBY is requested, because entering LOBBY calls StartVR().
    vr().ChooseMode(isHMD);
    changeState(CS::LOBBY);
}

void UI_Canvas_2D::ShowNavi() {
    show(UI_Navi);
    ShowNaviPin(int(main().ContentsMapPos));
}

void UI_Canvas_2D::ShowNaviPin(int pos) {
    HideNaviPinAll();
    if (pos == int(ContentsMapPos::ALL)) return ShowNaviPinAll();
    // The pin list starts at RINDO, so RINDO gives index 0 and the position after it gives 1.
    // NONE, or a position without a pin, leaves them hidden.
    const int index = pos - int(ContentsMapPos::RINDO);
    if (pos > int(ContentsMapPos::NONE) && UI_Navi_Pin_List.hasIndex(index)) show(UI_Navi_Pin_List[index]);
}

void UI_Canvas_2D::InitGlobalButtons() {
    video_lobby::clickWithSound(btn_Exit, [] { changeState(CS::LOBBY); });
}

List<Ref<Node>> UI_VR_Global_Buttons::shownNow() const {
    const int state = int(currentState());
    // This range test relies on the order of the states. MAP lies outside it and offers only the
    // exit.
    if (state >= int(CS::PLAY_RINDO) && state <= int(CS::MISSION_COMPLETED)) return {Btn_Exit, Btn_GoFirst};
    return {Btn_Exit};
}

void UI_VR_Global_Buttons::OnGazeButtonClicked(String name) {
    TourGlobalButtons::OnGazeButtonClicked(name);
    if (name == "Btn_GoBefore" || name == "Btn_GoFirst") changeState(CS::MAP);
}

void Models::wake() {
    for (const Ref<Node> object : gazeObjects) {
        VRControl_Extension::GazeObject(object, Callback<String>{this, &Models::OnGazeObjectClick});
    }
}

String Models::videoFile() {
    // By state, from the map on; the completion shows the first stop again.
    static constexpr const char* files[] = {
        "e141002099_010.mp4", "e141002099_012.mp4", "e141002099_014.mp4", "e141002099_016-1.mp4", "e141002099_019.mp4",
        "e141002099_028.mp4", "e141002099_030.mp4", "e141002099_025.mp4", "e141002099_022.mp4",   "e141002099_012.mp4"};
    const int state = int(currentState());
    // MAP gives entry 0 and the state after it entry 1, "e141002099_012.mp4". A new state after
    // MAP needs its own entry at the matching place.
    return state >= int(CS::MAP) ? files[state - int(CS::MAP)] : "";
}

String Models::GetVideoUrl() { return MediaDownloadManager::Instance()->GetMediaPath(videoFile()); }

void Models::ChangeVideo(bool isPauseImmediately) {
    if (!isPauseImmediately) return PlayVideoAt(GetVideoUrl());
    PrepareVideo(videoFile());
    videoPlayer->mute = true;
    videoPlayer->ended += Callback<Ref<VideoPlayer>>{this, &Models::OnMovieFinished};
}

}  // namespace vq::app::e141002099
