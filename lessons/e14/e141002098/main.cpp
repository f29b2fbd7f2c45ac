/*
 * Leads the tour from its title screen into the temple and gives each place its panel and film.
 * The 2D buttons go from title to mode choice, which moves the shared state to the map. From then
 * on currentState() picks the panel, the global buttons and the video file, so the states from
 * LOBBY on must keep the order of both lists here. The flag isPlay links ChangeVideo, PlayVideo
 * and PauseVideo to the started callback, which lets a film run or holds it.
 */
#include "lessons/e14/e141002098/lesson.h"

namespace vq::app::e141002098 {

namespace {

constexpr auto clicked = video_lobby::clickWithSound;

// The viewer mode is set before the change to MAP, so whatever that change triggers already finds
// the chosen mode. InitComponent runs for the screen only, after the state has changed.
void chooseMode(bool isHMD) {
    logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
    hide(canvas().UI_Mode);
    vr().SetModeHMD(isHMD);
    changeState(CS::MAP);
    if (!isHMD) vr().InitComponent();
}

}  // namespace

void Main::wake() {
    show(m_DownloadManager);
    MainOf::wake();
}

void Main::start() {
    keepScreenOnWhileRunning();
    MainOf::start();
}

void Main::EndVideoCheck() {
    ui().SetActive_Canvas2D(true);
    show(canvas().UI_Title);
    startTimer(1, [] {
        logInfo("*** [ State ] Main : UI_Canvas_2D.btn_Start on");
        show(canvas().btn_Start);
    });
}

void UIControl::SetActive_CanvasVR() {
    logInfo("*** [UIControl] SetActive_CanvasVR");
    show(UI_VR_Global_Buttons);
    const List<Ref<Node>> panels = {
        UI_VR_Lobby,          UI_VR_MAP,           UI_VR_CHUNWANGMOON,    UI_VR_FOURMAN,
        UI_VR_DAEWOONJUN_OUT, UI_VR_DAEWOONJUN_IN, UI_VR_DAEWOONJUN_SIDE, UI_VR_DAEWOONJUN_SUKTOP};
    // Hiding the whole list first leaves at most one panel showing, whichever place came before.
    hide(panels);
    const int state = int(currentState());
    // The index is the distance from LOBBY: FOURMAN, three states on, picks panels[3],
    // UI_VR_FOURMAN. An earlier state shows no panel.
    if (state >= int(CS::LOBBY)) show(panels[state - int(CS::LOBBY)]);
}

void UI_Canvas_2D::wake() {
    logInfo("*** [UI_Canvas] Awake : " + main().node().name());
    clicked(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick");
        hide(UI_Title);
        show(UI_Mode);
    });
    clicked(btn_Normal, [] { chooseMode(false); });
    clicked(btn_HMD, [] { chooseMode(true); });
    InitNaviPinList();
}

void UI_Canvas_2D::ShowNavi() {
    show(UI_Navi);
    ShowNaviPin(int(main().ContentsMapPos));
}

// The pins are cleared first, so a position without a case here leaves none showing.
void UI_Canvas_2D::ShowNaviPin(int pos) {
    HideNaviPinAll();
    switch (ContentsMapPos(pos)) {
        case ContentsMapPos::DAEWOONGJUN: show(Pin_DaeWoongJun); break;
        case ContentsMapPos::CHUNWANGMOON: show(Pin_ChunWangMoon); break;
        case ContentsMapPos::ALL: ShowNaviPinAll(); break;
        default: break;
    }
}

void UI_Canvas_2D::InitGlobalButtons() {
    clicked(btn_Exit, [] { changeState(CS::LOBBY); });
}

void UI_Canvas_2D::SetDebugText(const String& text) {
    if (!DebugTextUI) return;
    show(DebugTextUI);
    if (const Ref<Text> label = DebugTextUI->getInChildren<Text>()) label->setText(text);
}

List<Ref<Node>> UI_VR_Global_Buttons::shownNow() const {
    if (currentState() == CS::MAP) return {Btn_Exit};
    return {Btn_GoFirst, Btn_Exit};
}

void UI_VR_Global_Buttons::OnGazeButtonClicked(String name) {
    TourGlobalButtons::OnGazeButtonClicked(name);
    if (name == "Btn_GoFirst") changeState(CS::MAP);
}

void Models::wake() {
    for (const Shared<VideoClip>& clip : VideoClips) logInfo("*** [ Models ] Awake : Video name = " + clip->name());
}

String Models::GetVideoUrl() {
    // By state, from LOBBY on; the lobby and the map share one video.
    static constexpr const char* files[] = {"e141002098_008.mp4",    "e141002098_008.mp4", "e141002098_012.mp4",
                                            "e141002098_016.mp4",    "e141002098_017.mp4", "e141002098_021.mp4",
                                            "e141002098_020_3d.mp4", "e141002098_022.mp4"};
    const int state = int(currentState());
    // A state before LOBBY passes an empty name, as its index would fall before the start of the
    // array.
    return MediaDownloadManager::Instance()->GetMediaPath(state >= int(CS::LOBBY) ? files[state - int(CS::LOBBY)] : "");
}

void Models::ChangeVideo() {
    if (videoPlayer->isPlaying()) videoPlayer->stop();
    const String path = GetVideoUrl();
    videoPlayer->setUrl(path);
    logInfo("*** [ Models ] ChangeVideo = " + path);
    logInfo("*** [ Models ] ChangeVideo = " + path + (videoPlayer->clip() ? videoPlayer->clip()->name() : ""));
    videoPlayer->mute = true;
    const CS state = currentState();
    // Set before play(), because OnMovieStarted reads it. The lobby, the map and the side of the
    // hall get a held film; the side's runs once PlayVideo is called.
    isPlay = state != CS::MAP && state != CS::LOBBY && state != CS::DAEWOONGJUN_SIDE;
    videoPlayer->started += Callback<Ref<VideoPlayer>>{this, &Models::OnMovieStarted};
    videoPlayer->ended += Callback<Ref<VideoPlayer>>{this, &Models::OnMovieFinished};
    videoPlayer->play();
}

// Holds a film that should not run yet: it has been played like the others, and is paused here at
// 0.1 s, then set back to 0 half a second later.
void Models::OnMovieStarted(Ref<VideoPlayer> player) {
    logInfo("OnMovieStarted " + String(isPlay ? "True" : "False"));
    if (isPlay) return;
    player->setTime(0.1);
    player->pause();
    startTimer(0.5f, [player] { player->setTime(0); });
}

void Models::PauseVideo() {
    if (!videoPlayer->isPlaying()) return;
    isPlay = false;
    videoPlayer->pause();
}

void Models::PlayVideo() {
    videoPlayer->setTime(0);
    // Without this the started callback would pause the film again.
    isPlay = true;
    videoPlayer->play();
}

// Paints the pin red, the mark of a place already visited; a button without a child named "pin" is
// left alone.
void Models::SetColor_ZoomBtn(Ref<Node> zoomBtn) {
    if (const Ref<Node> pin = zoomBtn->find("pin")) pin->get<Renderer>()->material()->setColor(Color(1, 0, 0, 1));
}

}  // namespace vq::app::e141002098
