/*
 * Leads from a title screen through the choice of a viewing mode into a lobby, where a gaze on a
 * region's button flies the camera through clouds and starts that region's video. `EndVideoCheck`
 * opens the title, the mode buttons change the state to `LOBBY`, and its entry calls `ShowIntro`.
 * When a video finishes, `RegionFinished` marks the region and returns to the lobby after a pause.
 * `selectIndex` names the chosen region across these steps, and `selectObject` blocks further
 * choices during a flight. Buttons, camera places and marks share the order of `regions`.
 */
#include "frameworks/video_lobby/region_lobby.h"

#include "frameworks/state_machine/state_registry.h"

#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"

namespace vq::app::video_lobby {

namespace {

// The mode is set before the state changes, because entering `LOBBY` starts VR.
void chooseMode(bool isHMD) {
    logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
    hide(RegionCanvas::Instance()->UI_Mode);
    VRControl::Instance()->ChooseMode(isHMD);
    state_lesson::Main::Instance()->ChangeStateNamed("LOBBY");
}

void logCanvas(bool isActive) { RegionUIControl::Instance()->SetActive_Canvas2D(isActive); }

}  // namespace

void RegionVRControl::ResetInsideCameraRotation() { resetInsideCameraRotation(insideCamera); }

// Writes the log alone; the title and its buttons are shown and hidden by `RegionCanvas` and the
// states.
void RegionUIControl::SetActive_Canvas2D(bool isActive) {
    logInfo("*** [UIControl] SetActive_Canvas2D : " + String(isActive ? "True" : "False"));
}

// Reads `isEntered`, so the lobby state must set that before calling this; otherwise the lobby
// stays hidden.
void RegionUIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    hide(UI_VR_Lobby);
    if (RegionLobby::Instance()->isEntered) show(UI_VR_Lobby);
}

void RegionCanvas::wake() {
    logInfo("*** [UI_Canvas_2D] Awake");
    clickWithSound(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick : Main");
        hide(UI_Title);
        show(UI_Mode);
    });
    clickWithSound(btn_Normal, [] { chooseMode(false); });
    clickWithSound(btn_HMD, [] { chooseMode(true); });
}

void RegionCanvas::IntroAni() {
    logCanvas(true);
    show(UI_Title);
    // The start button follows the title by a second.
    state_lesson::startTimer(1, [this] {
        logInfo("*** [ State ] UI_Canvas_2D : UI_Canvas_2D.btn_Start on");
        show(btn_Start);
    });
}

// A negative index, as in the lobby where nothing is chosen, shows the bar with no pin. An index
// past the list does the same and logs a warning.
void RegionCanvas::ShowNavi(int index) {
    show(UI_Navi);
    HideNaviPinAll();
    if (index < 0) return;
    if (!UI_Navi_Pin_List.hasIndex(index))
        return logWarning("*** [ UI_Canvas_2D ] UI_Navi_Pin_List has no entry {0}", index);
    show(UI_Navi_Pin_List[index]);
}

void RegionLobby::wake() {
    hide(Cloud);
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &RegionLobby::OnGazeButtonClicked});
    }
    // Copies the places into a list of their own and gives `isClear` one entry per region, so both
    // can be indexed by `selectIndex`.
    for (const LobbyRegion& region : regions) cameraPlace.add(region.cameraPlace);
    isClear.resize(regions.size());
}

// A negative index means that nothing is chosen and gives none silently, while one past the end is
// logged as a gap in the setup.
Ref<Node> RegionLobby::entry(const List<Ref<Node>>& list, int index, StringView what) const {
    if (index < 0) return {};
    if (!list.hasIndex(index)) {
        logWarning("*** [ UI_VR_Lobby ] {0} has no entry {1}", what, index);
        return {};
    }
    return list[index];
}

Ref<Node> RegionLobby::goFirstButton() const {
    for (const Ref<Node> button : UI_VR_Global_Buttons::Instance()->btn_gazes) {
        if (button->name() == "Btn_GoFirst") return button;
    }
    return {};
}

// `HideIntro` runs first as a common reset: it clears the selection and hides the buttons, which
// `ShowBt` then brings back. It also shows the navigation bar for the old index, so `HideNavi` has
// to come after it.
void RegionLobby::ShowIntro() {
    VideoModels::Instance()->StopVideo();
    HideIntro();
    selectIndex = -1;
    ShowBt();
    show(Gdo);
    if (const Ref<Node> button = goFirstButton()) hide(button);
    RegionCanvas::Instance()->HideNavi();
    onShownAgain();
}

// Serves both the landing in a region and the return to the lobby. It clears `selectObject`, which
// lets buttons be chosen again, but keeps `selectIndex`, which the landing still needs for the bar
// and the video.
void RegionLobby::HideIntro() {
    show(UI_VR_Global_Buttons::Instance()->node());
    selectObject = {};
    HideBt();
    hide(Cloud, Gdo);
    RegionCanvas::Instance()->ShowNavi(selectIndex);
}

// Hides the whole set of marks before showing those of finished regions, so the display follows
// `isClear` alone.
void RegionLobby::ShowBt() {
    show(btn_gazes);
    const List<Ref<Node>> marks = seenMarks();
    hide(marks);
    for (int index = 0; index < isClear.size(); ++index) {
        if (!isClear[index]) continue;
        if (const Ref<Node> mark = entry(marks, index, "the marks")) show(mark);
    }
}

void RegionLobby::HideBt() {
    hide(btn_gazes);
    hide(seenMarks());
}

void RegionLobby::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_Lobby ] OnGazeButtonClicked : {0}:{1}", name, selectObject ? selectObject->name() : "null");
    // While a flight runs `selectObject` is set, and a second choice is dropped before it can
    // change `selectIndex`.
    if (selectObject) return;
    SoundManager::Instance()->StopSound();
    state_lesson::playClick();
    // The button's name must equal the region's name exactly. An unknown name still stops the
    // sound and clicks, but starts no flight.
    const int index = regions.indexWhere([&](const LobbyRegion& region) { return region.name == name; });
    if (index < 0) return;
    selectIndex = index;
    ShowCloud(name);
}

// The clouds part sideways, two for 1 second and two for 2, while the camera flies for 2. The
// region comes from `selectIndex`, which must be set before the call.
void RegionLobby::ShowCloud(String /*name*/) {
    show(Cloud);
    const Ref<Action> action = Action::Instance();
    action->MoveTo(Cloud_1, 1, {10, 0, 0});
    action->MoveTo(Cloud_3, 2, {5, 0, 0});
    action->MoveTo(Cloud_2, 1, {-10, 0, 0});
    action->MoveTo(Cloud_4, 2, {-5, 0, 0}, [this] { hide(Cloud); });
    if (selectIndex != -1) selectObject = entry(btn_gazes, selectIndex, "btn_gazes");
    if (!selectObject) return;
    // Hides the buttons with their marks, after which the chosen one is shown again as the target
    // of the flight.
    HideBt();
    // The buttons below the view stay where the flight starts: away until it lands, where `HideIntro` brings them.
    hide(UI_VR_Global_Buttons::Instance()->node());
    show(selectObject);
    // Preparing here uses the two seconds of the flight for loading, so less waiting may be left
    // at the landing.
    if (preparesDuringFlight) VideoModels::Instance()->PrepareVideo(fileOf(selectIndex));
    const Ref<Node> camera = Camera::main()->node();
    action->MoveTo(camera, 2, cameraPlace[selectIndex], [this, camera] {
        logInfo("cameraAni End");
        // The camera returns to its origin on landing and the clouds to one common place, so the
        // next flight starts from the same positions.
        camera->setLocalPosition(Vec3());
        for (const Ref<Node> cloud : {Cloud_1, Cloud_2, Cloud_3, Cloud_4}) cloud->setLocalPosition({-0.04f, 0, -2.51f});
        HideIntro();
        logInfo("ChangeVideo {0}", selectIndex);
        VideoModels::Instance()->ChangeVideo(fileOf(selectIndex));
        if (const Ref<Node> button = goFirstButton()) show(button);
    });
}

// The index test covers a video that ends with nothing chosen, when `selectIndex` is -1. The mark
// is stored before the pause, so `ShowIntro` finds it: after region 2, `isClear[2]` is true and
// mark 2 appears.
void RegionLobby::RegionFinished() {
    if (isClear.hasIndex(selectIndex)) isClear[selectIndex] = true;
    state_lesson::startTimer(1.5f, [this] { ShowIntro(); });
}

void RegionModels::wake() {
    for (const Ref<Node> object : gazeObjects) {
        VRControl_Extension::GazeObject(object, Callback<String>{this, &RegionModels::OnGazeObjectClick});
    }
    for (const Shared<VideoClip>& clip : VideoClips) logInfo("*** [ Models ] VideoClip : " + clip->name());
}

void RegionModels::OnGazeObjectClick(String name) {
    logInfo("*** [ Models ] OnGazeObjectClick : " + name);
    state_lesson::playClick();
}

// A region without a file gives an empty address, and the download manager is not asked for a
// path.
String RegionModels::GetVideoUrl(int index) {
    const String file = RegionLobby::Instance()->fileOf(index);
    return file.empty() ? "" : MediaDownloadManager::Instance()->GetMediaPath(file);
}

// The base handles the end of the video before the lobby records it and starts its pause.
void RegionModels::OnMovieFinished(Ref<VideoPlayer> player) {
    VideoModels::OnMovieFinished(player);
    RegionLobby::Instance()->RegionFinished();
}

// The lists are filled before the base's `wake`, so that it finds them complete.
void RegionGlobalButtons::wake() {
    btn_gazes = {Btn_Exit, Btn_GoFirst, Btn_GoBefore};
    exitNames = {"Btn_Exit"};
    UI_VR_Global_Buttons::wake();
}

// The base handles each button first; "Btn_GoFirst" then also leads back to the lobby, where
// `ShowIntro` stops the video.
void RegionGlobalButtons::OnGazeButtonClicked(String name) {
    UI_VR_Global_Buttons::OnGazeButtonClicked(name);
    if (name == "Btn_GoFirst") RegionLobby::Instance()->ShowIntro();
}

void RegionMain::wake() {
    logInfo("*** [Main] Awake");
    show(m_DownloadManager);
    MainOf::wake();
}

void RegionMain::start() {
    logInfo("*** [Main] Init StateMachine");
    keepScreenOnWhileRunning();
    MainOf::start();
}

void RegionMain::EndVideoCheck() {
    logInfo("*** [Main] EndVideoCheck");
    RegionCanvas::Instance()->IntroAni();
}

void RegionMain::QuitApplication() { ExitController::Instance()->ApplicationExit(); }

namespace {

using LobbyState = state_machine::Quorra::StateBase<LobbyStates>;

class INTRO : public LobbyState {
    void Enter() override {
        logInfo("*** [ State ] INTRO : Enter");
        RegionCanvas::Instance()->HideNavi();
    }
    void Exit() override {
        logInfo("*** [ State ] INTRO : Exit");
        SoundManager::Instance()->StopSound();
        // `btn_Start` has already hidden the title on the usual way; hiding it here covers leaving
        // the state by another.
        hide(RegionCanvas::Instance()->UI_Title);
        logCanvas(false);
    }
};

class LOBBY : public LobbyState {
public:
    bool isStart = true;

private:
    // `isEntered` is set before `SetActive_CanvasVR`, which shows the lobby on that condition.
    // `ShowIntro` comes last and fills the lobby that is now visible.
    void Enter() override {
        logInfo("*** [ State ] LOBBY : Enter");
        VRControl::Instance()->StartVR();
        const Ref<RegionLobby> lobby = RegionLobby::Instance();
        lobby->isEntered = true;
        RegionUIControl::Instance()->SetActive_CanvasVR();
        show(lobby->Gaze);
        lobby->ShowIntro();
    }
    void Exit() override {
        logInfo("*** [ State ] LOBBY : Exit");
        const Ref<RegionLobby> lobby = RegionLobby::Instance();
        show(lobby->Gaze);
        Timer::Instance()->Stop();
        SoundManager::Instance()->StopSound();
        lobby->HideBt();
    }
};

}  // namespace

// `chooseMode` asks for `LOBBY` by this name as text, so a renamed state must be changed there
// too.
VQ_STATES(INTRO, LOBBY)

}  // namespace vq::app::video_lobby
