#include "lessons/e15/e151002102/lesson.h"

namespace vq::app::e151002102 {

namespace {

constexpr auto clicked = video_lobby::clickWithSound;

void logStep(StringView state, StringView step) { logInfo("*** [ State ] {0} : {1}", state, step); }

/// A list of the scene that should hold an entry per coast; a short one is logged and its missing entry is none.
Ref<Node> regionEntry(const List<Ref<Node>>& list, int index, StringView what) {
    if (index < 0) return {};
    if (!list.hasIndex(index)) {
        logWarning("*** [ UI_VR_Lobby ] {0} has no entry {1}", what, index);
        return {};
    }
    return list[index];
}

void chooseMode(bool isHMD) {
    logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
    hide(canvas().UI_Mode);
    vr().ChooseMode(isHMD);
    changeState(CS::LOBBY);
}

}  // namespace

void Main::wake() {
    logInfo("*** [Main] Awake");
    show(m_DownloadManager);
    MainOf::wake();
}

void Main::start() {
    logInfo("*** [Main] Init StateMachine");
    Device::keepScreenOn();
    MainOf::start();
    videoState = VideoStates::NONE;
}

void Main::EndVideoCheck() {
    logInfo("*** [Main] EndVideoCheck");
    ui().SetActive_Canvas2D(true);
    show(canvas().UI_Title);
    startTimer(1, [] {
        logInfo("*** [ State ] Main : UI_Canvas_2D.btn_Start on");
        show(canvas().btn_Start);
    });
}

void VRControl::ResetInsideCameraRotation() {
    const float heading = insideCamera->rotation().y;
    tween::rotateLocal(insideCamera, Vec3(0, heading, 0), 1);
}

void UIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    hide(UI_VR_Lobby);
    if (currentState() == CS::LOBBY) show(UI_VR_Lobby);
}

void UI_Canvas_2D::wake() {
    logInfo("*** [UI_Canvas_2D] Awake");
    clicked(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick : Main");
        hide(UI_Title);
        show(UI_Mode);
    });
    clicked(btn_Normal, [] { chooseMode(false); });
    clicked(btn_HMD, [] { chooseMode(true); });
    UI_Navi_Pin_List = {Pin_East, Pin_West, Pin_South};
}

void UI_Canvas_2D::ShowNavi(int index) {
    show(UI_Navi);
    HideNaviPinAll();
    if (const Ref<Node> pin = regionEntry(UI_Navi_Pin_List, index, "UI_Navi_Pin_List")) show(pin);
}

void UI_VR_Lobby::wake() {
    hide(Cloud);
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &UI_VR_Lobby::OnGazeButtonClicked});
    }
    for (const Region& region : regions) cameraPlace.add(region.cameraPlace);
}

void UI_VR_Lobby::ShowIntro() {
    models().StopVideo();
    HideIntro();
    selectIndex = -1;
    ShowBt();
    show(Gdo);
    hide(UI_VR_Global_Buttons::Instance()->Btn_GoFirst);
    canvas().HideNavi();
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

void UI_VR_Lobby::HideIntro() {
    show(UI_VR_Global_Buttons::Instance()->node());
    selectObject = {};
    HideBt();
    hide(Cloud, Gdo);
    canvas().ShowNavi(selectIndex);
}

void UI_VR_Lobby::ShowBt() {
    show(btn_gazes);
    for (int index = 0; index < int(isClear.size()); ++index) {
        if (!isClear[index]) continue;
        if (const Ref<Node> description = regionEntry(Description, index, "Description")) show(description);
    }
}

void UI_VR_Lobby::HideBt() { hide(btn_gazes, Description); }

void UI_VR_Lobby::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_Lobby ] OnGazeButtonClicked : {0}:{1}", name, selectObject ? selectObject->name() : "null");
    if (selectObject) return;
    SoundManager::Instance()->StopSound();
    playClick();
    const auto region = std::ranges::find_if(regions, [&](const Region& each) { return name == each.name; });
    if (region == regions.end()) return;
    selectIndex = int(region - regions.begin());
    ShowCloud(name);
}

void UI_VR_Lobby::ShowCloud(String /*name*/) {
    show(Cloud);
    const Ref<Action> action = Action::Instance();
    action->MoveTo(Cloud_1, 1, {10, 0, 0});
    action->MoveTo(Cloud_3, 2, {5, 0, 0});
    action->MoveTo(Cloud_2, 1, {-10, 0, 0});
    action->MoveTo(Cloud_4, 2, {-5, 0, 0}, [this] { hide(Cloud); });
    if (selectIndex != -1) selectObject = regionEntry(btn_gazes, selectIndex, "btn_gazes");
    if (!selectObject) return;
    HideBt();
    show(selectObject);
    const Ref<Node> camera = Camera::main()->node();
    action->MoveTo(camera, 2, cameraPlace[selectIndex], [this, camera] {
        logInfo("cameraAni End");
        camera->setLocalPosition(Vec3());
        for (const Ref<Node> cloud : {Cloud_1, Cloud_2, Cloud_3, Cloud_4}) cloud->setLocalPosition({-0.04f, 0, -2.51f});
        HideIntro();
        models().ChangeVideo(selectIndex);
        show(UI_VR_Global_Buttons::Instance()->Btn_GoFirst);
    });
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

void Models::ChangeVideo(int index) {
    logInfo("ChangeVideo {0}", index);
    videoPlayer->playOnWake = false;
    PlayVideoAt(GetVideoUrl(index));
}

String Models::GetVideoUrl(int index) {
    if (index < 0 || index >= int(regions.size())) return "";
    return MediaDownloadManager::Instance()->GetMediaPath(regions[index].file);
}

void Models::OnMovieFinished(Ref<VideoPlayer> player) {
    VideoModels::OnMovieFinished(player);
    UI_VR_Lobby& lobby = e151002102::lobby();
    if (lobby.selectIndex != -1) lobby.isClear[lobby.selectIndex] = true;
    startTimer(1.5f, [] { e151002102::lobby().ShowIntro(); });
}

class INTRO : public State {
    void Enter() override {
        logStep("INTRO", "Enter");
        canvas().HideNavi();
    }
    void Exit() override {
        logStep("INTRO", "Exit");
        SoundManager::Instance()->StopSound();
        hide(canvas().UI_Title);
        ui().SetActive_Canvas2D(false);
    }
};

class LOBBY : public State {
public:
    bool isStart = true;

private:
    void Enter() override {
        logStep("LOBBY", "Enter");
        vr().StartVR();
        ui().SetActive_CanvasVR();
        show(lobby().Gaze);
        lobby().ShowIntro();
    }
    void Exit() override {
        logStep("LOBBY", "Exit");
        show(lobby().Gaze);
        Timer::Instance()->Stop();
        SoundManager::Instance()->StopSound();
        lobby().HideBt();
    }
};

VQ_STATES(INTRO, LOBBY)

}  // namespace vq::app::e151002102
