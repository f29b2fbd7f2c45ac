/*
 * Runs the lobby, the map of stops, the descriptions inside each stop and the completion screen.
 * Gazing at a map pin enters that stop's state, whose zoom buttons open descriptions and mark
 * their missions as completed. Closing a description brings the buttons back and, when no mission
 * is left, leads to the completion state. Two constant tables tie the pins and buttons to states,
 * missions and pages, while main() holds the progress that the screens share.
 */
#include "lessons/e14/e141002099/lesson.h"

namespace vq::app::e141002099 {

namespace {

using enum ContentsMssion;

/// A stop: its map pin's name, where it lies, its state and the missions that make it complete.
struct Stop {
    const char* pin;
    ContentsMapPos pos;
    ContentStates state;
    List<ContentsMssion> missions;
};

const List<Stop>& stops() {
    // Built once, on the first call, and constant from then on, so the pointers that stopOf()
    // hands out stay valid while the program runs.
    static const List<Stop> table = {
        {"ZoomBtn_Rindo", ContentsMapPos::RINDO, CS::PLAY_RINDO, {RINDO}},
        {"ZoomBtn_Gan", ContentsMapPos::GAN, CS::PLAY_GAN, {GAN}},
        {"ZoomBtn_Chuk", ContentsMapPos::CHUK, CS::PLAY_CHUK, {CHUK, CHUK_AIRPLANE}},
        {"ZoomBtn_Soo", ContentsMapPos::SOO, CS::PLAY_SOO, {SOO, SOO_AIRPLANE}},
        {"ZoomBtn_Hyun", ContentsMapPos::HYUN, CS::PLAY_HYUN, {HYUN}},
        {"ZoomBtn_Ilsung", ContentsMapPos::ILSUNG, CS::PLAY_ILSUNG, {ILSUNG}},
        {"ZoomBtn_Hon", ContentsMapPos::HON, CS::PLAY_HON, {HON, HON_AIRPLANE}},
        {"ZoomBtn_Ahng", ContentsMapPos::AHNG, CS::PLAY_AHNG, {AHNG, AHNG_AIRPLANE}},
    };
    return table;
}

// The pin's node name must match the table exactly; any other name gives null, which both callers
// check for.
const Stop* stopOf(const String& pin) {
    for (const Stop& stop : stops()) {
        if (pin == stop.pin) return &stop;
    }
    return nullptr;
}

/// A zoom button's description, and what shows half a second after it opens: a narration, or how the instrument works.
struct Description {
    const char* button;
    ContentsMssion mission;
    // A pointer to a member, not a node: the table can be constant before the screen exists, and
    // `this->*row.page` finds the node in the live instance.
    Ref<Node> UI_VR_Descriptions::* page;
    const char* narration;
    // Null marks a row that is narrated; the rows that set it leave the narration blank.
    Ref<Node> UI_VR_Descriptions::* animation = nullptr;
};

using D = UI_VR_Descriptions;

constexpr Description descriptions[] = {
    {"ZoomBtn_Rindo", RINDO, &D::Des_Rindo, "13"},
    {"ZoomBtn_Gan", GAN, &D::Des_Gan, "15"},
    {"ZoomBtn_Chuk", CHUK, &D::Des_Chuk, "17"},
    {"ZoomBtn_Chuk_Airplane", CHUK_AIRPLANE, &D::Des_Chuk_Airplane, "", &D::AirplanAni_Chuk},
    {"ZoomBtn_Soo", SOO, &D::Des_Soo, "20"},
    {"ZoomBtn_Soo_Airplane", SOO_AIRPLANE, &D::Des_Soo_Airplane, "", &D::AirplanAni_Soo},
    {"ZoomBtn_Hyun", HYUN, &D::Des_Hyun, "29"},
    {"ZoomBtn_Ilsung", ILSUNG, &D::Des_Ilsung, "31"},
    {"ZoomBtn_Hon", HON, &D::Des_Hon, "26"},
    {"ZoomBtn_Hon_Airplane", HON_AIRPLANE, &D::Des_Hon_Airplane, "", &D::AirplanAni_Hon},
    {"ZoomBtn_Ahng", AHNG, &D::Des_Ahng, "23"},
    {"ZoomBtn_Ahng_Airplane", AHNG_AIRPLANE, &D::Des_Ahng_Airplane, "", &D::AirplanAni_Ahng},
};

const Description* descriptionOf(ContentsMssion mission) {
    for (const Description& row : descriptions) {
        if (row.mission == mission) return &row;
    }
    return nullptr;
}

}  // namespace

void UI_VR_Lobby::ShowCloud() {
    partClouds({-1, 2.7f, 3},
               [this] {
                   // The steps are nested so that the map waits for the narration and one more
                   // second. Leaving the lobby earlier stops both the timer and the sound.
                   narrate("09", [this] {
                       startTimer(1, [this] {
                           changeState(CS::MAP);
                           hide(GdoInCamera, Cloud);
                       });
                   });
               },
               {});
}

void UI_VR_Map::ShowZoomButtons() {
    for (const Ref<Node> pin : _zoomBtnList) {
        pin->show();
        const Stop* stop = stopOf(pin->name());
        // A pin turns red only when its whole list is done: with CHUK completed but not
        // CHUK_AIRPLANE, "ZoomBtn_Chuk" stays white. A pin without a stop stays white too. The
        // colours are worked out afresh on each showing.
        const bool isComplete = stop && stop->missions.all([](ContentsMssion mission) {
            return main().IsCompletedContentsMission(mission);
        });
        SetColor_ZoomBtn(pin, isComplete ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
    }
}

void UI_VR_Map::SetColor_ZoomBtn(Ref<Node> zoomBtn, Color color) {
    // The tint goes on the child named "pin", so each zoom button needs one with a Renderer.
    zoomBtn->find("pin")->get<Renderer>()->material()->setColor(color);
}

void UI_VR_Map::OnGazeButtonClicked(String name) {
    GazeScreen::OnGazeButtonClicked(name);
    const Stop* stop = stopOf(name);
    if (!stop) return;
    // Set before the state changes, because entering the stop calls ShowNavi(), which picks the
    // pin from this position.
    main().ContentsMapPos = stop->pos;
    changeState(stop->state);
}

void UI_VR_Map::movePoint(ContentStates state) {
    // The state is captured by value, since the callback can run after this method has returned.
    narrate("Sound_EF_Click", [state] {
        SoundManager::Instance()->StopSound();
        models().StopVideo();
        changeState(state);
    });
}

void UI_VR_Descriptions::wake() {
    DescriptionPages::wake();
    InitDescriptionOjects();
    InitZoomButtonObjects();
}

void UI_VR_Descriptions::InitDescriptionOjects() {
    // The plain pages first, then those of the instruments at work.
    for (const bool isAnimation : {false, true}) {
        for (const Description& row : descriptions) {
            // Both passes register the page, under its mission's number. The animation node is not
            // registered; it is shown when its button is chosen.
            if (bool(row.animation) == isAnimation) RegistDescription(this->*row.page, int(row.mission));
        }
    }
}

void UI_VR_Descriptions::InitZoomButtonObjects() {
    for (const Ref<Node> button :
         {ZoomBtn_Rindo, ZoomBtn_Gan, ZoomBtn_Chuk, ZoomBtn_Soo, ZoomBtn_Hyun, ZoomBtn_Ilsung, ZoomBtn_Hon,
          ZoomBtn_Ahng, ZoomBtn_Chuk_Airplane, ZoomBtn_Soo_Airplane, ZoomBtn_Hon_Airplane, ZoomBtn_Ahng_Airplane}) {
        RegistZoomButton(button);
    }
}

void UI_VR_Descriptions::RegistZoomButton(Ref<Node> button) {
    // The handler looks the button up by name, so a new button also needs a row in `descriptions`
    // with that same name, or gazing at it opens nothing.
    VRControl_Extension::GazeObject(button, Callback<String>{this, &UI_VR_Descriptions::On_ZoomBtn_GazeButtonClicked});
    _zoomBtnList.add(button);
}

void UI_VR_Descriptions::ShowZoomButton() {
    // Clears the buttons first, so that the ones left showing belong to the current state alone.
    HideZoomButton();
    switch (currentState()) {
        case CS::PLAY_RINDO: show(ZoomBtn_Rindo); break;
        case CS::PLAY_GAN: show(ZoomBtn_Gan); break;
        case CS::PLAY_CHUK: show(ZoomBtn_Chuk, ZoomBtn_Chuk_Airplane); break;
        case CS::PLAY_SOO: show(ZoomBtn_Soo, ZoomBtn_Soo_Airplane); break;
        case CS::PLAY_HYUN: show(ZoomBtn_Hyun); break;
        case CS::PLAY_ILSUNG: show(ZoomBtn_Ilsung); break;
        case CS::PLAY_HON: show(ZoomBtn_Hon, ZoomBtn_Hon_Airplane); break;
        case CS::PLAY_AHNG: show(ZoomBtn_Ahng, ZoomBtn_Ahng_Airplane); break;
        // States that are not stops show no zoom button.
        default: break;
    }
}

void UI_VR_Descriptions::On_ZoomBtn_GazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_Descriptions ] On_ZoomBtn_GazeButtonClicked : " + name);
    playClick();
    const Description* row = nullptr;
    for (const Description& each : descriptions) {
        if (name == each.button) row = &each;
    }
    if (!row) return;
    show(this->*row->page);
    HideZoomButton();
    // CloseMissionDescription() finds the page to hide through this value.
    main().CurrentContentsMssion = row->mission;
    // The mission counts as completed on opening, but the check for the whole set waits until the
    // page is closed, so the last description can be read before the completion comes up.
    main().AddCompletedContentsMission(row->mission, "");
    startTimer(0.5f, [this, mission = row->mission] {
        // The lookup cannot fail here: the mission was taken from a row of the same table.
        const Description& opened = *descriptionOf(mission);
        if (opened.animation) return show(this->*opened.animation);
        narrate(opened.narration);
    });
}

void UI_VR_Descriptions::CloseMissionDescription() {
    SoundManager::Instance()->StopSound();
    const ContentsMssion mission = main().CurrentContentsMssion;
    const Description* row = descriptionOf(mission);
    if (!row) return;
    hide(this->*row->page);
    ShowZoomButton();
    // Once the contents have ended, descriptions can still be opened and closed without starting
    // the completion again.
    if (main().IsContentsEnd) return;
    main().AddCompletedContentsMission(mission, "");
    // If the pupil goes back to the map within this second, leaving the stop cancels the timer,
    // but MAP makes the same check on entry and moves on to the completion itself.
    if (main().IsCompletedContentsMissionAll()) startTimer(1, [] { changeState(CS::MISSION_COMPLETED); });
    main().ResetCurrentContentsMission();
}

void UI_VR_MISSION_COMPLETED::wake() {
    // The buttons share one handler, which tells them apart by node name.
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<String>{this, &UI_VR_MISSION_COMPLETED::OnGazeButtonClicked});
    }
}

void UI_VR_MISSION_COMPLETED::OnGazeButtonClicked(String name) {
    logInfo("*** [ UI_VR_MISSION_COMPLETED ] OnGazeButtonClicked : " + name);
    playClick();
    if (name == "Btn_Flip") video_lobby::flipCard(*this, FlipUI_Ulvo_Des, IsFront_FlipUI_Ulvo_Des, Btn_Flip_Ulvo);
    // MAP sends the pupil back to the completion while IsContentsEnd is false, so
    // MISSION_COMPLETED calls SetContentsEnd() as it is entered, before this button can be used.
    if (name == "Btn_GoFirst") changeState(CS::MAP);
    // This check only writes to the log; it changes no state.
    if (main().IsCompletedContentsMissionAll()) logInfo("*** [ UI_VR_MISSION_COMPLETED ] All mission completed.");
}

}  // namespace vq::app::e141002099
