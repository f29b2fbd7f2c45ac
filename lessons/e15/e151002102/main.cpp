#include "lessons/e15/e151002102/lesson.h"

namespace vq::app::e151002102 {

namespace states = video_lobby::region_states;

void Main::wake() {
    logInfo("*** [Main] Awake");
    show(m_DownloadManager);
    MainOf::wake();
}

void Main::start() {
    logInfo("*** [Main] Init StateMachine");
    keepScreenOnWhileRunning();
    MainOf::start();
    videoState = VideoStates::NONE;
}

void Main::EndVideoCheck() {
    logInfo("*** [Main] EndVideoCheck");
    canvas().IntroAni();
}

void VRControl::ResetInsideCameraRotation() {
    tween::rotateLocal(insideCamera, Vec3(0, insideCamera->rotation().y, 0), 1);
}

void UIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    hide(UI_VR_Lobby);
    if (currentState() == CS::LOBBY) show(UI_VR_Lobby);
}

void UI_Canvas_2D::wake() {
    UI_Navi_Pin_List = {Pin_East, Pin_West, Pin_South};
    RegionCanvas::wake();
}

void UI_VR_Lobby::onShownAgain() {
    if (!isStart) {
        narrate("07");
        isStart = true;
        return;
    }
    if (!isEnd && std::ranges::all_of(isClear, std::identity{})) {
        narrate("18");
        isEnd = true;
    }
}

void UI_VR_Global_Buttons::wake() {
    btn_gazes = {Btn_Exit, Btn_GoFirst, Btn_GoBefore};
    exitNames = {"Btn_Exit"};
    video_lobby::UI_VR_Global_Buttons::wake();
}

void UI_VR_Global_Buttons::OnGazeButtonClicked(String name) {
    video_lobby::UI_VR_Global_Buttons::OnGazeButtonClicked(name);
    if (name == "Btn_GoFirst") lobby().ShowIntro();
}

void Models::wake() {
    for (const Ref<Node> object : gazeObjects) {
        VRControl_Extension::GazeObject(object, Callback<String>{this, &Models::OnGazeObjectClick});
    }
    for (const Shared<VideoClip>& clip : VideoClips) logInfo("*** [ Models ] VideoClip : " + clip->name());
}

void Models::OnGazeObjectClick(String name) {
    logInfo("*** [ Models ] OnGazeObjectClick : " + name);
    playClick();
}

String Models::GetVideoUrl(int index) {
    const String file = lobby().fileOf(index);
    return file.empty() ? "" : MediaDownloadManager::Instance()->GetMediaPath(file);
}

void Models::OnMovieFinished(Ref<VideoPlayer> player) {
    VideoModels::OnMovieFinished(player);
    lobby().RegionFinished();
}

class INTRO : public State {
    void Enter() override { states::introEnter(); }
    void Exit() override { states::introExit(); }
};

class LOBBY : public State {
public:
    bool isStart = true;

private:
    void Enter() override {
        states::lobbyEnter([] { ui().SetActive_CanvasVR(); });
    }
    void Exit() override { states::lobbyExit(); }
};

VQ_STATES(INTRO, LOBBY)

}  // namespace vq::app::e151002102
