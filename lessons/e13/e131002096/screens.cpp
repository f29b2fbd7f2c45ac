/*
 * Turns gaze clicks on the VR screens into map positions, state changes and opened items, and runs
 * an item from opening to closing. A click on the map picks a place, a click inside a place opens
 * a description, and closing that description records the mission and may lead to the completion
 * screen. Main holds what they share: ContentsMapPos selects the navigation pin, and
 * CurrentContentsMssion tells the closing code which item was open. Several tables here are
 * indexed by enum value, so their order must match the enums.
 */
#include "lessons/e13/e131002096/lesson.h"

namespace vq::app::e131002096 {

namespace {

using enum ContentsMssion;

constexpr auto clicked = video_lobby::clickWithSound;

void goTo(ContentsMapPos pos, ContentStates state) {
    // The position is stored before the state changes, since the Enter of a place state calls
    // ShowNavi, which reads it to choose the pin.
    main().ContentsMapPos = pos;
    changeState(state);
}

/// Records an item's mission and opens it.
void openItem(ContentsMssion mission) {
    main().CurrentContentsMssion = mission;
    // Recording on opening means the last mission can complete the set while its description is
    // still open. The move to the completion screen then waits for CloseMissionDescription, or for
    // MAP's Enter if the user leaves for the map first. The second recording on closing changes
    // nothing, as repeats are ignored.
    main().AddCompletedContentsMission(mission);
    UI_VR_Descriptions::Instance()->ShowDescription(mission);
}

/// The screen whose zoom buttons an item hides while it is open.
GazeScreen& screenOf(ContentsMssion mission) {
    switch (mission) {
        case DES_CCD_1:
        case DES_CCD_2: return *UI_VR_PLAY_CCD::Instance();
        case DES_ULVO: return *UI_VR_MAP_CCD_ULVO::Instance();
        case DES_MORRAT: return *UI_VR_PLAY_MORRAT::Instance();
        // Covers DES_OJH, DES_MRS and DES_OJ, which share one screen.
        default: return *UI_VR_PLAY_OJH::Instance();
    }
}

}  // namespace

void UI_Canvas_2D::wake() {
    TourCanvas::wake();
    // Pins must stand in the order of ContentsMapPos starting at OJH, because ShowNaviPin uses the
    // distance from OJH as the index.
    UI_Navi_Pin_List = {Pin_Ojh, Pin_Mrs, Pin_Oj, Pin_Ccd, Pin_Ulvo, Pin_Morrat};
}

void UI_Canvas_2D::onModeChosen(bool isHMD) {
    vr().ChooseMode(isHMD);
    changeState(CS::LOBBY);
}

void UI_Canvas_2D::ShowNavi() {
    show(UI_Navi);
    ShowNaviPin(main().ContentsMapPos);
}

void UI_Canvas_2D::ShowNaviPin(ContentsMapPos pos) {
    HideNaviPinAll();
    if (pos == ContentsMapPos::ALL) return ShowNaviPinAll();
    // OJH gives index 0 and so Pin_Ojh. A position outside the list shows no pin, and the earlier
    // ones are already hidden.
    const int index = int(pos) - int(ContentsMapPos::OJH);
    if (UI_Navi_Pin_List.hasIndex(index)) show(UI_Navi_Pin_List[index]);
}

void UI_Canvas_2D::InitGlobalButtons() {
    clicked(btn_Exit, [] { changeState(CS::LOBBY); });
}

void UI_VR_Lobby::ShowCloud() {
    // Three steps in sequence: the clouds part, one second passes, then the map state starts and
    // the camera objects are hidden.
    partClouds({-1, 0.26f, 3}, {}, [this] {
        startTimer(1, [this] {
            changeState(CS::MAP);
            hide(GdoInCamera, Cloud);
        });
    });
}

void UI_VR_Map::ShowZoomButtons() {
    // Tells whether a place counts as done, which colours its pin red. Ccd holds two missions and
    // needs both: with DES_CCD_1 recorded but not DES_CCD_2 its pin stays white. An unknown button
    // name counts as not done.
    const auto isRecorded = [](String name) {
        const Main& record = main();
        if (name == "ZoomBtn_Ojh") return record.IsCompletedContentsMission(DES_OJH);
        if (name == "ZoomBtn_Mrs") return record.IsCompletedContentsMission(DES_MRS);
        if (name == "ZoomBtn_Oj") return record.IsCompletedContentsMission(DES_OJ);
        if (name == "ZoomBtn_Ccd")
            return record.IsCompletedContentsMission(DES_CCD_1) && record.IsCompletedContentsMission(DES_CCD_2);
        if (name == "ZoomBtn_Ulvo") return record.IsCompletedContentsMission(DES_ULVO);
        if (name == "ZoomBtn_Morrat") return record.IsCompletedContentsMission(DES_MORRAT);
        return false;
    };
    for (const Ref<Node> button : _zoomBtnList) {
        button->show();
        // A button without a child named "pin" is still shown, just not coloured.
        if (const Ref<Node> pin = button->find("pin")) {
            pin->get<Renderer>()->material()->setColor(isRecorded(button->name()) ? Color::red : Color::white);
        }
    }
}

void UI_VR_Map::OnGazeButtonClicked(String name) {
    GazeScreen::OnGazeButtonClicked(name);
    // The first three places share PLAY_OJH, so the stored position is what tells them apart and
    // puts the pin in the right spot.
    if (name == "ZoomBtn_Ojh") goTo(ContentsMapPos::OJH, CS::PLAY_OJH);
    if (name == "ZoomBtn_Mrs") goTo(ContentsMapPos::MRS, CS::PLAY_OJH);
    if (name == "ZoomBtn_Oj") goTo(ContentsMapPos::OJ, CS::PLAY_OJH);
    // Ccd and Ulvo both lead to an intermediate map, where a second click picks the item or its
    // screen.
    if (name == "ZoomBtn_Ccd") goTo(ContentsMapPos::CCD, CS::MAP_CCD_ULVO);
    if (name == "ZoomBtn_Ulvo") goTo(ContentsMapPos::ULVO, CS::MAP_CCD_ULVO);
    if (name == "ZoomBtn_Morrat") goTo(ContentsMapPos::MORRAT, CS::PLAY_MORRAT);
}

void UI_VR_Map::movePoint(ContentStates state) {
    // The state is captured by value because the callback may run after this method has returned.
    // Sound and video stop before the change, so the new state starts its own video afterwards.
    narrate("Sound_EF_Click", [state] {
        SoundManager::Instance()->StopSound();
        models().StopVideo();
        changeState(state);
    });
}

void UI_VR_MAP_CCD_ULVO::OnGazeButtonClicked(String name) {
    GazeScreen::OnGazeButtonClicked(name);
    if (name == "ZoomBtn_Ccd") goTo(ContentsMapPos::CCD, CS::PLAY_CCD);
    if (name == "ZoomBtn_Ulvo") {
        main().ContentsMapPos = ContentsMapPos::ULVO;
        // Unlike openItem, this does not record the mission on opening; DES_ULVO is recorded when
        // its description is closed.
        UI_VR_Descriptions::Instance()->ShowDescription(DES_ULVO);
    }
    if (name == "Btn_GoFirst") goTo(ContentsMapPos::ALL, CS::MAP);
}

void UI_VR_PLAY_OJH::OnGazeButtonClicked(String name) {
    GazeScreen::OnGazeButtonClicked(name);
    if (name == "ZoomBtn_Room_Ojh") openItem(DES_OJH);
    if (name == "ZoomBtn_Room_Mrs") openItem(DES_MRS);
    if (name == "ZoomBtn_Wood_Oj") openItem(DES_OJ);
    if (name == "Btn_GoFirst") changeState(CS::MAP);
}

void UI_VR_PLAY_CCD::OnGazeButtonClicked(String name) {
    GazeScreen::OnGazeButtonClicked(name);
    if (name == "ZoomBtn_Ccd_1" || name == "ZoomBtn_Ccd_2") {
        main().ContentsMapPos = ContentsMapPos::CCD;
        openItem(name == "ZoomBtn_Ccd_1" ? DES_CCD_1 : DES_CCD_2);
    }
    if (name == "Btn_GoFirst") changeState(CS::MAP);
}

void UI_VR_PLAY_MORRAT::OnGazeButtonClicked(String name) {
    GazeScreen::OnGazeButtonClicked(name);
    if (name == "ZoomBtn_Morrat") openItem(DES_MORRAT);
    if (name == "Btn_GoFirst") changeState(CS::MAP);
}

void UI_VR_Descriptions::wake() {
    DescriptionPages::wake();
    // Ties each page to its mission number. The two CCD missions have no entry, as ShowDescription
    // shows animations for them instead of pages with menus.
    for (const auto& [page, mission] :
         {std::pair{Des_Ojh, DES_OJH}, std::pair{Des_Mrs, DES_MRS}, std::pair{Des_Oj, DES_OJ},
          std::pair{Des_Ulvo, DES_ULVO}, std::pair{Des_Morrat, DES_MORRAT}}) {
        RegistDescription(page, int(mission));
    }
}

void UI_VR_Descriptions::ShowDescription(ContentsMssion mission) {
    // Everything is hidden first, so a page left open cannot stay beside the new one. With
    // MAX_COUNT, which stands for no mission, the method ends with nothing shown.
    hide(Menus, _desList);
    // Both arrays are indexed by int(mission) and must keep the enum's order together: DES_ULVO
    // picks Des_Ulvo and narration "026". The narration slots of the two CCD missions are never
    // read, because animations return earlier.
    const Ref<Node> shown[] = {Des_Ojh, Des_Mrs, Des_Oj, Ani_Ccd_1, Ani_Ccd_2, Des_Ulvo, Des_Morrat};
    const char* narrations[] = {"014", "015", "016", "", "", "026", "028"};
    if (mission == MAX_COUNT) return;
    screenOf(mission).HideZoomButtons();
    const bool isAnimation = mission == DES_CCD_1 || mission == DES_CCD_2;
    if (isAnimation) hide(canvas().UI_Ccd_Title);
    show(shown[int(mission)]);
    // CloseMissionDescription relies on this value to restore the right screen and record the
    // right mission.
    main().CurrentContentsMssion = mission;
    if (isAnimation) return;
    show(Menus);
    SoundVolumeOn();
    const String narration = narrations[int(mission)];
    startTimer(0.5f, [narration] { narrate(narration); });
}

void UI_VR_Descriptions::CloseMissionDescription() {
    // The pages are hidden even when no mission is current; the steps below need one and are
    // skipped for MAX_COUNT.
    HideDescription();
    const ContentsMssion mission = main().CurrentContentsMssion;
    if (mission == MAX_COUNT) return;
    const bool isAnimation = mission == DES_CCD_1 || mission == DES_CCD_2;
    // Undoes what ShowDescription hid for an animation: the title here, and the zoom buttons on
    // the next line.
    if (isAnimation) show(canvas().UI_Ccd_Title);
    screenOf(mission).ShowZoomButtons();
    if (!isAnimation) SoundManager::Instance()->StopSound();
    // Once the contents have ended, closing an item only restores the screen, so the completion
    // screen is not scheduled again.
    if (main().IsContentsEnd) return;
    main().AddCompletedContentsMission(mission);
    // With six of the seven missions recorded nothing is scheduled; closing the seventh starts the
    // one-second wait.
    if (main().IsCompletedContentsMissionAll()) startTimer(1, [] { changeState(CS::MISSION_COMPLETED); });
    main().ResetCurrentContentsMission();
}

void UI_VR_Descriptions::movePoint(ContentStates /*state*/) {
    // The target state is ignored: the click sound plays, sound is stopped, and the lesson stays
    // where it is.
    narrate("Sound_EF_Click", [] { SoundManager::Instance()->StopSound(); });
}

void UI_VR_MISSION_COMPLETED::wake() {
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &UI_VR_MISSION_COMPLETED::OnGazeButtonClicked});
    }
}

void UI_VR_MISSION_COMPLETED::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_MISSION_COMPLETED ] OnGazeButtonClicked : " + name);
    playClick();
    if (name == "Btn_Flip_Ulvo") video_lobby::flipCard(*this, FlipUI_Ulvo_Des, IsFront_FlipUI_Ulvo_Des, Btn_Flip_Ulvo);
    if (name == "Btn_Flip_Morrat") {
        video_lobby::flipCard(*this, FlipUI_Morrat_Des, IsFront_FlipUI_Morrat_Des, Btn_Flip_Morrat);
    }
    if (name == "Btn_GoFirst") changeState(CS::MAP);
}

}  // namespace vq::app::e131002096
