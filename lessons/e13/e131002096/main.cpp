/*
 * Keeps the record of completed missions and derives from the current state what belongs on show:
 * the VR screen, the global buttons and the video file. These choices read currentState() when
 * called, so the state must already have changed before they are asked for. Gaze clicks arrive as
 * object names and are turned into state changes.
 */
#include "lessons/e13/e131002096/lesson.h"

namespace vq::app::e131002096 {

void Main::AddCompletedContentsMission(ContentsMssion mission) {
    // A mission already in the set ends here, so reopening an item neither logs nor repeats the
    // completion check.
    if (!_completedContentsMission.add(mission)) return;
    logInfo("*** [ Main ] AddCompletedContentsMission : {0} : {1}", enumName(mission),
            _completedContentsMission.size());
    if (IsCompletedContentsMissionAll()) IsContentsMissionCompleted = true;
}

void Main::EndVideoCheck() {
    ui().SetActive_Canvas2D(true);
    show(canvas().UI_Title);
    startTimer(1, [] { show(canvas().btn_Start); });
}

void UIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    show(UI_VR_Global_Buttons);
    const List<Ref<Node>> screens = {UI_VR_Lobby,        UI_VR_MAP,      UI_VR_PLAY_OJH,
                                     UI_VR_MAP_CCD_ULVO, UI_VR_PLAY_CCD, UI_VR_PLAY_MORRAT};
    // The list must follow the state order from LOBBY to PLAY_MORRAT, because the offset from
    // LOBBY is the index: LOBBY gives 0 and UI_VR_Lobby. States outside that range leave every
    // screen in the list hidden.
    hide(screens);
    const int state = int(currentState());
    if (state >= int(CS::LOBBY) && state <= int(CS::PLAY_MORRAT)) show(screens[state - int(CS::LOBBY)]);
}

void UI_VR_Global_Buttons::wake() {
    btn_gazes = {Btn_Exit, Btn_GoFirst, Btn_GoBefore};
    exitNames = {"Btn_Exit"};
    video_lobby::UI_VR_Global_Buttons::wake();
}

List<Ref<Node>> UI_VR_Global_Buttons::shownNow() const {
    switch (currentState()) {
        case CS::PLAY_OJH:
        case CS::MAP_CCD_ULVO:
        case CS::PLAY_MORRAT:
        case CS::MISSION_COMPLETED: return {Btn_Exit, Btn_GoFirst};
        case CS::PLAY_CCD: return {Btn_Exit, Btn_GoBefore, Btn_GoFirst};
        default: return {Btn_Exit};
    }
}

void UI_VR_Global_Buttons::OnGazeButtonClicked(String name) {
    video_lobby::UI_VR_Global_Buttons::OnGazeButtonClicked(name);
    // PLAY_CCD is the one state whose shown buttons include Btn_GoBefore; it steps back to the
    // intermediate map, not the main one.
    if (name == "Btn_GoBefore") changeState(currentState() == CS::PLAY_CCD ? CS::MAP_CCD_ULVO : CS::MAP);
    if (name == "Btn_GoFirst") changeState(CS::MAP);
}

void Models::wake() {
    for (const Ref<Node> object : gazeObjects) {
        VRControl_Extension::GazeObject(object, Callback<String>{this, &Models::OnGazeObjectClick});
    }
    for (const Shared<VideoClip>& clip : VideoClips) logInfo("*** [ Models ] VideoClip : " + clip->name());
}

String Models::GetVideoUrl() {
    const char* file = "";
    switch (currentState()) {
        case CS::MAP:
        // The completion screen plays the same video as the map.
        case CS::MISSION_COMPLETED: file = "e131002096_011-012.mp4"; break;
        case CS::PLAY_OJH: file = "e131002096_013.mp4"; break;
        case CS::MAP_CCD_ULVO: file = "e131002096_017.mp4"; break;
        case CS::PLAY_CCD: file = "e131002096_018.mp4"; break;
        case CS::PLAY_MORRAT: file = "e131002096_027.mp4"; break;
        default: break;
    }
    return MediaDownloadManager::Instance()->GetMediaPath(file);
}

}  // namespace vq::app::e131002096
