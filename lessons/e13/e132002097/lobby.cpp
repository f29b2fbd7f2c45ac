/*
 * Connects the gaze buttons to their handlers and keeps exit buttons, clouds, dialogs and arrows
 * in maps keyed by content state. UI_VR_Lobby::wake has to run first, since it fills those maps. A
 * gazed lobby button becomes a state through its node name; the activity then opens its
 * SelectDoguDlgCtrl, where a right answer reveals the start button, and that button leads through
 * a narration to the activity's animation. LobbyButtonCtrl polls for completed states, and
 * SpeechsBallonCtrl plays a timed chain of pictures with sound.
 */
#include "lessons/e13/e132002097/lesson.h"

namespace vq::app::e132002097 {

namespace {

// Compares a lowered copy, so a node named Btn_ENTRY gives true. Such buttons get no gaze handler
// in wake and are kept hidden.
bool isOfEndOrEntry(const String& name) {
    const String lower = toLower(name);
    return contains(lower, "ending") || contains(lower, "entry");
}

void stopTimerAndSound() {
    Timer::Instance()->Stop();
    SoundManager::Instance()->StopSound();
}

}  // namespace

void UI_VR_Lobby::wake() {
    _self = node();
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<Ref<Node>>{this, &UI_VR_Lobby::OnGazeButtonClicked});
    }
    for (const Ref<Node> button : LobbyButtons) {
        if (isOfEndOrEntry(button->name())) {
            button->hide();
        } else {
            VRControl_Extension::GazeObject(button, Callback<Ref<Node>>{this, &UI_VR_Lobby::OnGazeLobbyButtonClicked});
        }
    }
    const std::tuple<ContentStates, Ref<Node>, Ref<CloudAniCtrl>> perState[] = {
        {CS::ENTRY, Btn_Exit_Entry, ENTRY_CloudAni},          {CS::LOBBY, Btn_Exit_Lobby, LOBBY_CloudAni},
        {CS::HUNTING, Btn_Exit_Hunting, HUNTING_CloudAni},    {CS::FISHING, Btn_Exit_Fishing, FISHING_CloudAni},
        {CS::GRINDING, Btn_Exit_Grinding, GRINDING_CloudAni}, {CS::COOKING, Btn_Exit_Cooking, COOKING_CloudAni},
        {CS::ENDING, Btn_Exit_Ending, ENDING_CloudAni}};
    for (const auto& [state, exit, curtain] : perState) {
        ExitButtons.set(state, exit);
        CloudAnis.set(state, curtain);
    }
    const std::tuple<ContentStates, Ref<Node>, Ref<Node>> activities[] = {
        {CS::HUNTING, HUNTING_DlgObject, HUNTING_Arrow},
        {CS::FISHING, FISHING_DlgObject, FISHING_Arrow},
        {CS::GRINDING, GRINDING_DlgObject, GRINDING_Arrow},
        {CS::COOKING, COOKING_DlgObject, COOKING_Arrow}};
    for (const auto& [state, dialog, arrow] : activities) {
        DoguDlgs.set(state, dialog->get<SelectDoguDlgCtrl>());
        PosArrows.set(state, arrow);
    }
    // Walks the map filled above, so this loop has to stay behind the one that sets ExitButtons,
    // or the exit buttons would get no handler.
    for (const auto& [state, exit] : ExitButtons) {
        VRControl_Extension::GazeObject(exit, Callback<Ref<Node>>{this, &UI_VR_Lobby::OnGazeGlobalButtonClicked});
    }
    HidePosArrows();
    for (const Ref<Node> button : {ENDING_Popup_BtnExit, ENDING_Popup_BtnTryAgain}) {
        VRControl_Extension::GazeObject(button, Callback<Ref<Node>>{this, &UI_VR_Lobby::OnGazeGlobalButtonClicked});
        button->hide();
    }
}

// Shows the whole list and then takes the ending and entry buttons out again, because showing the
// list undoes the hiding done in wake.
void UI_VR_Lobby::ShowLobbyButtons() {
    show(_self, LobbyButtons);
    for (const Ref<Node> button : LobbyButtons) {
        if (isOfEndOrEntry(button->name())) button->hide();
    }
}

void UI_VR_Lobby::HideLobbyButtons() { hide(_self, LobbyButtons); }

void UI_VR_Lobby::ShowDoguDlgAndGlobalButtons(ContentStates state) {
    show(Btn_Exit_Ending);
    if (!DoguDlgs.contains(state)) return;
    show(DoguDlgs[state]);
    // Show picks its title from currentState(), not from this argument, so the caller has to pass
    // the state the machine is in.
    DoguDlgs[state]->Show();
}

// Hides the exit buttons of all seven states in the map, so a state that wants its own one visible
// must show it after this call.
void UI_VR_Lobby::HideDoguDlgAndGlobalButtons() {
    SetActiveDoguDlgAll(false);
    for (const auto& [state, exit] : ExitButtons) hide(exit);
}

void UI_VR_Lobby::SetActiveDoguDlgAll(bool isActive) {
    for (const auto& [state, dialog] : DoguDlgs) dialog->node().setActive(isActive);
}

void UI_VR_Lobby::HidePosArrows() {
    for (const auto& [state, arrow] : PosArrows) hide(arrow);
}

void UI_VR_Lobby::ResetClouds() {
    for (const auto& [state, curtain] : CloudAnis) curtain->ResetClouds();
}

void UI_VR_Lobby::OnGazeLobbyButtonClicked(Ref<Node> object) {
    click();
    ContentStates state;
    if (!ConvertContentStateByButtonName(object->name(), state) || state == currentState()) return;
    // The refusal returns before HideLobbyButtons and changeState, so the lobby buttons stay in
    // place for another choice.
    if (state == CS::COOKING && !main().IsEnableCooking()) {
        narrate("cooking_alert");
        BtnCOOKING_ShakeEffect->shakeTime = 1;
        return;
    }
    HideLobbyButtons();
    changeState(state);
}

// The node's name selects the branch, not the field it came from. The tests run in order: a name
// with both exit and gobefore quits the application, and a name with none of the three words
// changes no state.
void UI_VR_Lobby::OnGazeGlobalButtonClicked(Ref<Node> object) {
    click();
    // Kept before changeState moves the machine on, since the checks below need the state being
    // left.
    const ContentStates noted = currentState();
    const String name = toLower(object->name());
    if (contains(name, "exit")) {
        stopTimerAndSound();
        object->hide();
        main().QuitApplication();
    } else if (contains(name, "gobefore")) {
        stopTimerAndSound();
        object->hide();
        changeState(CS::LOBBY);
        if (noted == CS::HUNTING) animations().Reset_HUNTING();
        if (noted == CS::FISHING) animations().Exit_FISHING();
        if (noted == CS::COOKING) animations().Exit_COOKING();
    } else if (contains(name, "tryagain")) {
        stopTimerAndSound();
        object->hide();
        main().RemoveAllCompletedContentState();
        changeState(CS::LOBBY);
    }
}

void LobbyButtonCtrl::start() {
    ConvertContentStateByButtonName(node().name(), _myContentStatesType);
    _isCompleted = false;
    hide(ImgCompleted);
    show(ImgDefault);
}

void LobbyButtonCtrl::update() {
    // Cooking shows whether it is open, not whether it is done, and sets its pictures on each
    // update. The other buttons go by completion and are touched just when it changes.
    if (_myContentStatesType == CS::COOKING) {
        const bool isOpen = main().IsEnableCooking();
        ImgDefault->setActive(!isOpen);
        ImgCompleted->setActive(isOpen);
        if (BlinkImg) BlinkImg->setActive(isOpen);
        return;
    }
    const bool completed = main().IsCompletedContentState(_myContentStatesType);
    // exchange stores the new value and returns the old one. When completion turns from false to
    // true it returns false, so the pictures switch; on the next update it returns true and the
    // method ends here.
    if (std::exchange(_isCompleted, completed) == completed) return;
    ImgCompleted->setActive(completed);
    ImgDefault->setActive(!completed);
}

void SelectDoguDlgCtrl::wake() {
    for (const Ref<Node> button : {Btn_Start, BtnExam_HUNTING, BtnExam_FISHING, BtnExam_GRINDING, BtnExam_COOKING}) {
        VRControl_Extension::GazeObject(button, Callback<Ref<Node>>{this, &SelectDoguDlgCtrl::OnGazeButtonClicked});
    }
}

std::optional<SelectDoguDlgCtrl::Activity> SelectDoguDlgCtrl::activityOf(ContentStates state) const {
    switch (state) {
        case CS::HUNTING:
            return Activity{Text_Select_Title_HUNTING, Text_HUNTING, Img_HUNTING_BLACK, Img_HUNTING_COLOR};
        case CS::FISHING:
            return Activity{Text_Select_Title_FISHING, Text_FISHING, Img_FISHING_BLACK, Img_FISHING_COLOR};
        case CS::GRINDING:
            return Activity{Text_Select_Title_GRINDING, Text_GRINDING, Img_GRINDING_BLACK, Img_GRINDING_COLOR};
        case CS::COOKING:
            return Activity{Text_Select_Title_COOKING, Text_COOKING, Img_COOKING_BLACK, Img_COOKING_COLOR};
        default: return std::nullopt;
    }
}

// Puts the page back to the unanswered question. Titles, texts and the start button are hidden
// before the state is looked up, so a state without a page ends with a warning and none of them on
// view.
void SelectDoguDlgCtrl::Show() {
    _answerOk = false;
    hide(Btn_Start, Text_TryAgain, Text_HUNTING, Text_FISHING, Text_GRINDING, Text_COOKING, Text_Select_Title_HUNTING,
         Text_Select_Title_FISHING, Text_Select_Title_GRINDING, Text_Select_Title_COOKING);
    const auto activity = activityOf(currentState());
    if (!activity) {
        return logWarning("*** [ SelectDoguDlgCtrl ] Show() error. Invalid ContentStates : {0}",
                          enumName(currentState()));
    }
    show(activity->title);
    click();
    show(Text_Select, BtnExam_HUNTING, BtnExam_FISHING, BtnExam_GRINDING, BtnExam_COOKING, Img_HUNTING_BLACK,
         Img_FISHING_BLACK, Img_GRINDING_BLACK, Img_COOKING_BLACK);
    hide(Img_HUNTING_COLOR, Img_FISHING_COLOR, Img_GRINDING_COLOR, Img_COOKING_COLOR);
}

void SelectDoguDlgCtrl::OnGazeButtonClicked(Ref<Node> object) {
    click();
    const ContentStates state = currentState();
    if (object->name() == Btn_Start->name()) {
        Hide();
        pointer(false);
        // The state is captured at the click and carried through both timers. With a 4-second clip
        // the action starts 1 + 4 + 1 = 6 seconds after the click, and StartAction turns the
        // pointer on again.
        startTimer(1, [this, state] {
            const char* second = state == CS::HUNTING    ? "hunting2"
                                 : state == CS::FISHING  ? "fishing2"
                                 : state == CS::GRINDING ? "grinding2"
                                 : state == CS::COOKING  ? "cooking2"
                                                         : "";
            if (!*second) return StartAction(state);
            narrate(second);
            const float length = SoundManager::Instance()->GetClipTime(second, SoundManager::Sound_Type::Narration);
            startTimer(length + 1, [this, state] { StartAction(state); });
        });
    } else if (contains(toLower(object->name()), toLower(enumName(state)))) {
        // The answer is right when the button's name holds the current state's name: in FISHING, a
        // node named BtnExam_FISHING lowers to btnexam_fishing, which contains fishing.
        _answerOk = true;
        ShowContentsText();
    } else if (!_answerOk) {
        // Reached for a wrong button while no right answer has been given. Once _answerOk is set,
        // further wrong picks are ignored and the coloured picture stays.
        show(Text_TryAgain);
        narrate("tryagain", [this] { hide(Text_TryAgain); });
    }
}

void SelectDoguDlgCtrl::ShowContentsText() {
    const auto activity = activityOf(currentState());
    if (!activity) {
        return logWarning("*** [ SelectDoguDlgCtrl ] ShowContentsText() error. Invalid ContentStates : {0}",
                          enumName(currentState()));
    }
    show(activity->text, activity->color);
    hide(activity->black, Text_Select);
    show(Btn_Start);
}

void SelectDoguDlgCtrl::StartAction(ContentStates state) {
    Timer::Instance()->Stop();
    pointer(true);
    if (state == CS::HUNTING) animations().Start_HUNTING();
    if (state == CS::FISHING) animations().Start_FISHING();
    if (state == CS::GRINDING) animations().Start_GRINDING();
    if (state == CS::COOKING) animations().Start_COOKING();
}

void SpeechsBallonCtrl::start() {
    _self = node();
    Reset();
    node().hide();
}

void SpeechsBallonCtrl::Reset() {
    for (const Ref<Node> picture : {Img_Text, Img_Gogi, Img_Fish, Img_Sush}) {
        tween::moveLocal(picture, StartPos->localPosition(), 0.1f);
        picture->hide();
    }
}

// Starts the sound and the half-second move together and returns the clip's length for the
// caller's next timer. onArrival belongs to the end of the move, not of the sound. A null clip is
// replaced by an empty name instead of being dereferenced.
float SpeechsBallonCtrl::present(Ref<Node> picture, Ref<Node> place, const Shared<AudioClip>& clip,
                                 Callback<> onArrival) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const float length = sound->GetClipTime(clip ? clip->name() : "", SoundManager::Sound_Type::Narration);
    narrate(clip ? clip->name() : "");
    picture->show();
    tween::moveLocal(picture, place->localPosition(), 0.5f).onComplete(onArrival);
    return length;
}

void SpeechsBallonCtrl::PlayAnimation(Callback<> onComplete) {
    show(_self, Img_Bg);
    startTimer(0.5f, [this, onComplete] {
        startTimer(present(Img_Text, TextPos, TextAudio) + 0.5f, [this, onComplete] {
            hide(Img_Text);
            startTimer(present(Img_Gogi, GogiPos, GogiAudio) + 0.5f, [this, onComplete] {
                startTimer(present(Img_Fish, FishPos, FishAudio) + 0.5f, [this, onComplete] {
                    // Read ahead, because present returns the length too late for the callback
                    // that is passed into the same call.
                    const float length = SoundManager::Instance()->GetClipTime(SusuAudio ? SusuAudio->name() : "",
                                                                               SoundManager::Sound_Type::Narration);
                    present(Img_Sush, SusuPos, SusuAudio, [this, onComplete, length] {
                        startTimer(length, [this, onComplete] {
                            onComplete();
                            _self->hide();
                        });
                    });
                });
            });
        });
    });
}

}  // namespace vq::app::e132002097
