/*
 * Carries a lesson from its title through the choice of view to its videos, as singletons that
 * reach each other by short accessors such as `lobby()` and `models()`. A mode button moves the
 * state machine to LOBBY, whose `Enter` either plays the one video or calls `ShowIntro`, to which
 * the lobby returns after a video. `selectIndex` ties lobby and player together: the gazed button
 * sets it, the end of the video uses it to mark `isClear`, and `ShowIntro` resets it and reads the
 * marks to place the buttons.
 */
#include "frameworks/lobby_videos/lobby_videos.h"

namespace vq::app::lobby_videos {

namespace {

constexpr auto clicked = video_lobby::clickWithSound;

void stopSound() { SoundManager::Instance()->StopSound(); }
void logStep(StringView state, StringView step) { logInfo("*** [ State ] {0} : {1}", state, step); }

/// The title, and its start button a second later.
void showTitle(StringView by) {
    ui().SetActive_Canvas2D(true);
    show(canvas().UI_Title);
    // The label is copied into a `String`, because the text behind a view may be gone when the
    // timer fires a second later.
    startTimer(1, [by = String(by)] {
        logInfo("*** [ State ] " + by + " : UI_Canvas_2D.btn_Start on");
        show(canvas().btn_Start);
    });
}

// On from the choice of a lobby video until `ShowIntro` turns it off.
void showGoFirst(bool isShown) { UI_VR_Global_Buttons::Instance()->Btn_GoFirst->setActive(isShown); }

}  // namespace

void Main::wake() {
    MainOf::wake();
    if (!ownsVideoBackground) return;
    show(ui().UI_Canvas_2D);
    Ar::setVideoBackground(false);
    show(m_DownloadManager);
}

void Main::start() {
    keepScreenOnWhileRunning();
    MainOf::start();
    videoState = VideoStates::NONE;
}

void Main::update() {
    if (Input::keyDown(Key::Escape)) QuitApplication();
}

void Main::onDestroy() {
    if (ownsVideoBackground) Ar::setVideoBackground(true);
    MainOf::onDestroy();
}

void Main::QuitApplication() {
    models().StopVideo();
    ExitController::Instance()->ApplicationExit();
}

void Main::EndVideoCheck() {
    logInfo("*** [Main] EndVideoCheck");
    showTitle("Main");
}

void UIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    // Hidden first, so that it stays hidden in a state other than LOBBY.
    hide(UI_VR_Lobby);
    if (currentState() == CS::LOBBY) show(UI_VR_Lobby);
}

void UI_Canvas_2D::wake() {
    if (downloadManager) hide(downloadManager);
    logInfo("*** [UI_Canvas] Awake : " + main().node().name());
    if (UI_VR_Lobby) hide(UI_VR_Lobby);
    // The quality buttons may be unset; the start and mode buttons below are registered without a
    // check and must be set.
    if (btn_Low) clicked(btn_Low, [this] { chooseQuality("_normal.mp4"); });
    if (btn_High) clicked(btn_High, [this] { chooseQuality("_high.mp4"); });
    clicked(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick");
        hide(UI_Title);
        show(UI_Mode);
    });
    clicked(btn_Normal, [this] { chooseMode(false); });
    clicked(btn_HMD, [this] { chooseMode(true); });
}

void UI_Canvas_2D::chooseQuality(const String& ending) {
    logInfo("*** [UI_Canvas] btn_{0}.onClick : {1}", ending == "_high.mp4" ? "High" : "Low", main().node().name());
    // Once only: the panel goes with the first choice.
    List<String>& names = downloadManager->m_MediaNames;
    // Changes the manager's own list, so it comes before `Excute`. "a.mp4" becomes "a_high.mp4"; a
    // second pass would make that "a_high_high.mp4", since the new name still holds ".mp4".
    if (!names.empty()) names[0] = replaceAll(names[0], ".mp4", ending);
    hide(UI_Quality);
    show(downloadManager);
    downloadManager->Excute();
    show(UI_Title);
}

void UI_Canvas_2D::chooseMode(bool isHMD) {
    logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
    hide(UI_Mode);
    vr().SetModeHMD(isHMD);
    if (!isHMD) vr().Set3dMode();
    const auto enterLobby = [this] {
        changeState(CS::LOBBY);
        if (UI_VR_Lobby) show(UI_VR_Lobby);
    };
    // The viewer ignores `normalDelay`. With 2, the handheld choice enters the lobby two seconds
    // later; `UI_Mode` is already hidden by then, so the wait offers no second choice.
    if (isHMD || normalDelay <= 0) return enterLobby();
    after(normalDelay, enterLobby);
}

void UI_VR_Global_Buttons::OnGazeButtonClicked(String name) {
    if (name == "Btn_Exit") models().StopVideo();
    TourGlobalButtons::OnGazeButtonClicked(name);
    // In a lobby lesson `Btn_GoFirst` leaves the video without a check mark, as only
    // `OnMovieFinished` sets one.
    if (!main().singleVideo) {
        if (name == "Btn_GoFirst") lobby().ShowIntro();
        return;
    }
    // The one video: back to its start, or some seconds back.
    const Ref<VideoPlayer> player = models().videoPlayer;
    if (name == "Btn_GoFirst") player->setTime(0);
    // Held at the start: with a step of 10, second 25 goes back to 15, and second 4 to 0 instead
    // of -6.
    if (name == "Btn_GoBefore") player->setTime(std::max(0.0, player->time() - stepBackSeconds));
}

void Models::wake() {
    if (registersAtWake) OnGaze();
}

void Models::onDestroy() {
    if (videoPlayer && videoPlayer->targetTexture) videoPlayer->targetTexture->release();
}

void Models::OnGaze() {
    for (const Ref<Node> object : gazeObjects) {
        VRControl_Extension::GazeObject(object, Callback<String>{this, &Models::OnGazeObjectClick});
    }
}

void Models::OnGazeObjectClick(String name) {
    logInfo("*** [ Models ] OnGazeObjectClick : " + name);
    playClick();
}

void Models::ChangeVideo(int index) {
    logInfo(formatText("ChangeVideo {0}", index));
    videoPlayer->playOnWake = false;
    PlayVideoAt(GetVideoUrl(index));
}

String Models::GetVideoUrl(int index) const {
    const Ref<MediaDownloadManager> download = MediaDownloadManager::Instance();
    // A filled `videoFiles` decides alone: with three names, index 3 gives an empty name and does
    // not fall back to the download's list.
    const String name = videoFiles.empty()           ? download->GetMediaFileName(index)
                        : videoFiles.hasIndex(index) ? videoFiles[index]
                                                     : "";
    const String path = download->GetMediaPath(name);
    logInfo(" Load Url <<<  : " + path);
    return path;
}

void Models::StopVideo() {
    VideoModels::StopVideo();
    // Also after its end, so that the lobby's own picture comes back in place of the last frame.
    videoPlayer->stop();
    if (videoPlayer->targetTexture) videoPlayer->targetTexture->release();
}

void Models::OnMovieFinished(Ref<VideoPlayer> player) {
    VideoModels::OnMovieFinished(player);
    // Also when the player loops: the end of the first pass leaves.
    if (main().singleVideo) return startTimer(1, [] { main().QuitApplication(); });
    UI_VR_Lobby& panel = lobby();
    // -1 stands for no chosen button and would index outside `isClear`. The mark is set before the
    // timer starts, because `ShowIntro` resets `selectIndex` and counts the marks.
    if (panel.selectIndex != -1) panel.isClear[panel.selectIndex] = true;
    startTimer(1.5f, [] { lobby().ShowIntro(); });
}

void UI_VR_Lobby::wake() {
    for (const Ref<Node> object : btn_gazes) {
        VRControl_Extension::GazeObject(object, Callback<String>{this, &UI_VR_Lobby::OnGazeButtonClicked});
        // Off until the first narration ends, when the callback in `ShowIntro` turns the colliders
        // on through `onGazeCollider`.
        object->get<Collider>()->setEnabled(false);
    }
}

// Rebuilds the lobby from `isClear`, `isStart` and `isEnd`, whichever way the viewer comes back.
// The first visit leaves the buttons where the scene put them.
void UI_VR_Lobby::ShowIntro() {
    hide(UI_Result);
    models().StopVideo();
    HideIntro();
    selectIndex = -1;
    ShowBt();
    showGoFirst(false);
    canvas().HideNavi();
    show(UI_Lobby);
    if (!isStart) {
        narrate(firstNarration, [this] { onGazeCollider(); });
        isStart = true;
    } else if (!isEnd) {
        std::array<float, 3> x = {-120, 0, 120};
        // Marks {true, false, true} keep the row at -120, 0, 120. The third mark moves it to -145,
        // -45, 55, making room for the result button; `isEnd` then skips this branch, so the
        // closing narration plays once and the row stays.
        if (std::ranges::all_of(isClear, std::identity{})) {
            narrate(closingNarration);
            isEnd = true;
            x = {-145, -45, 55};
        }
        for (int i = 0; i < 3; ++i) btn_gazes[i]->setLocalPosition(Vec3(x[i], 0, 0));
    }
    // Must follow `ShowBt`, which shows the whole list, the result button included.
    btn_gazes[3]->setActive(isEnd);
}

void UI_VR_Lobby::HideIntro() {
    show(ui().UI_VR_Global_Buttons);
    HideBt();
}

void UI_VR_Lobby::ShowBt() {
    show(btn_gazes);
    for (int i = 0; i < 3; ++i) btn_gazes_check[i]->setActive(isClear[i]);
}

// Spares "BtClose": the "bt4" branch calls this just before it shows the result, and nothing there
// would bring the closing button back.
void UI_VR_Lobby::HideBt() {
    for (const Ref<Node> object : btn_gazes) {
        if (object->name() != "BtClose") object->hide();
    }
}

void UI_VR_Lobby::onGazeCollider() {
    for (const Ref<Node> object : btn_gazes) object->get<Collider>()->setEnabled(true);
}

void UI_VR_Lobby::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_Lobby ] OnGazeButtonClicked : " + name);
    stopSound();
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
    if (name == "bt1" || name == "bt2" || name == "bt3") {
        // The third character gives the index: "bt2" gives '2' - '1' = 1.
        selectIndex = name[2] - '1';
        models().ChangeVideo(selectIndex);
        showGoFirst(true);
        hide(UI_Lobby);
    } else if (name == "bt4") {
        // Only the buttons go; `UI_Lobby` stays on behind the result.
        HideIntro();
        show(UI_Result);
        if (!resultNarration.empty()) narrate(resultNarration);
    } else if (name == "BtClose") {
        ShowIntro();
    }
}

/// A one-video lesson has no intro of its own: its quality choice shows the title.
class INTRO : public State {
    void Enter() override {
        if (main().singleVideo) return;
        logStep("INTRO", "Enter");
        canvas().HideNavi();
        showTitle("INTRO");
    }
    void Exit() override {
        // A one-video lesson keeps its screen canvas here; `Enter` of LOBBY hides it.
        if (main().singleVideo) return;
        logStep("INTRO", "Exit");
        stopSound();
        hide(canvas().UI_Title);
        ui().SetActive_Canvas2D(false);
    }
};

// Starts the VR view for both kinds of lesson, then either plays the one video or opens the lobby.
class LOBBY : public State {
public:
    bool isStart = true;

private:
    void Enter() override {
        vr().StartVR();
        if (main().singleVideo) {
            // The screen canvas has had its day: only its exit is left, and touch no longer reaches it.
            hide(ui().UI_Canvas_2D);
            show(ui().UI_VR_Global_Buttons);
            const Ref<UI_VR_Global_Buttons> buttons = UI_VR_Global_Buttons::Instance();
            show(buttons->Btn_GoFirst, buttons->Btn_GoBefore);
            return models().ChangeVideo(0);
        }
        ui().SetActive_CanvasVR();
        lobby().ShowIntro();
    }
    void Exit() override {
        Timer::Instance()->Stop();
        stopSound();
        lobby().HideBt();
    }
};

VQ_STATES(INTRO, LOBBY)

}  // namespace vq::app::lobby_videos
