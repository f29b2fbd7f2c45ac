/*
 * Runs a lesson on how population is spread, as a state machine driven by buttons. Most buttons
 * start a fade, lock the input and start Delay, which calls setActiveState a second later; that
 * method arranges the panels, the voice, the arrow and the timelines of the new state. Work that
 * lasts longer than a call runs as routines, some kept in handles so that they can be stopped
 * alone. The flag isHMD, set once the headset mode is chosen, decides which menus and return
 * buttons show. MapChangeTest stands apart: it blends map pictures from a slider and uses the
 * controller only for its click sound.
 */
#include "lessons/e15/e151002066/city_change.h"

namespace vq::app::e151002066 {
namespace {

// Volumes of the first three AudioControll sources, in that order: 0 clicks, 1 capture, 2 choice
// of an activity. start sets them and setVolumes restores them, so both must list them alike.
constexpr float clickVolume = 0.3f, captureVolume = 0.3f, choiceVolume = 0.75f;
// Positions in ByTimeImage, not counts: the lit look needs a list of at least ten pictures.
constexpr int normalLook = 8, litLook = 9;

// The director and start of each jump of the period and year buttons.
struct Jump {
    int director;  ///< 0 the period timeline, 1 and 2 the two regional ones
    double start;
};
// Rows 0 to 3 belong to the four period buttons, 4 and 5 to the year buttons of the first region
// part, 6 and 7 to those of the second. The callers pass plain row numbers, so inserting or moving
// a row breaks wake, enterActivity2Part and year.
constexpr std::array<Jump, 8> jumps{
    {{0, 0}, {0, 4}, {0, 8}, {0, 12}, {1, 0}, {1, double(5.8f)}, {2, 0}, {2, double(5.8f)}}};

}  // namespace

// The state's number is the index into the list, so the names must stand in the order of the
// ActiveState enumerators. A new enumerator needs its name at the same place; one past the end
// would read outside the array.
const char* MainController::stateName(ActiveState state) {
    static constexpr const char* names[] = {"ACTIVE_INIT",
                                            "ACTIVE_START",
                                            "ACTIVE_SELECT",
                                            "ACTIVE_ACTIVITY1",
                                            "ACTIVE_ACTIVITY1_1",
                                            "ACTIVE_ACTIVITY1_2",
                                            "ACTIVE_ACTIVITY1_2_1",
                                            "ACTIVE_ACTIVITY1_2_1_1",
                                            "ACTIVE_ACTIVITY1_2_1_2",
                                            "ACTIVE_ACTIVITY1_2_1_3",
                                            "ACTIVE_ACTIVITY1_2_1_4",
                                            "ACTIVE_ACTIVITY1_2_2",
                                            "ACTIVE_ACTIVITY1_3",
                                            "ACTIVE_ACTIVITY1_4",
                                            "ACTIVE_ACTIVITY1_5",
                                            "ACTIVE_ACTIVITY2",
                                            "ACTIVE_ACTIVITY2_1",
                                            "ACTIVE_ACTIVITY2_2"};
    return names[state];
}

// Start-up.

void MainController::wake() {
    StageController::wake();
    wire(Button3DMode, {this, [this] {
                            click();
                            VrModeSelect->SelectMode3D();
                            fade();
                            delayTo(0);
                        }});
    wire(ButtonHMDMode, {this, [this] {
                             click();
                             VrModeSelect->SelectModeHMD();
                             fade();
                             // Set before the delayed entry into ACTIVE_SELECT, which reads it to
                             // choose between the screen's menus and the headset's.
                             isHMD = true;
                             delayTo(0);
                         }});
    wire(ButtonCapture, {this, [this] {
                             if (AudioControll.size() > 1) AudioControll[1]->play();
                             if (captureController) captureController->Capture();
                         }});
    wire(ButtonMute, {this, [this] { mute(true); }});
    wire(ButtonUnMute, {this, [this] { mute(false); }});
    wire(ButtonPopulationDistribution, {this, [this] {
                                            inputLock();
                                            if (AudioControll.size() > 2) AudioControll[2]->play();
                                            fade();
                                            delayTo(1);
                                        }});
    wire(ButtonPopulationRatio, {this, [this] {
                                     inputLock();
                                     if (AudioControll.size() > 2) AudioControll[2]->play();
                                     ButtonPopulationDistribution->node().hide();
                                     ButtonPopulationRatio->node().hide();
                                     ImageDialogue->node().hide();
                                     fade();
                                     delayTo(9);
                                 }});
    wire(ButtonOfFirst, {this, [this] {
                             // Comes first because inputLock and delayTo below start routines of
                             // their own. Stopped after them, the change of state would not arrive
                             // and the locked buttons would not be released.
                             stopAllRoutines();
                             fade();
                             inputLock();
                             delayTo(0);
                             if (!isHMD) stageMenuController->ChangeStageMenu(0);
                             click();
                             Player->setPosition({});
                             Player->setRotation(Quat::identity);
                         }});
    wire(ButtonHome_HMD, {this, [this] {
                              stopAllRoutines();
                              inputLock();
                              click();
                              fade();
                              delayTo(0);
                              Player->setPosition({});
                              Player->setRotation(Quat::identity);
                          }});
    wire(ButtonQuit, {this, &MainController::openQuit});
    wire(ButtonNo, {this, &MainController::cancelQuit});
    wire(ButtonYes, {this, &MainController::leave});
    wire(ButtonExit_HMD, {this, &MainController::leave});
    wire(ButtonNext, {this, [this] {
                          click();
                          // The state change is a second away, so the current line is cut here and
                          // does not talk on through the fade.
                          audioTextController->StopVoice();
                          fade();
                          inputLock();
                          delayTo(3);
                      }});
    // The buttons that only fade, lock and go on.
    for (const auto& [button, key] :
         {std::pair{ButtonOfFirst_HMD, 0}, std::pair{ButtonPopulationChange_ByTime, 4},
          std::pair{ButtonPopulationChange_ForEachRegion, 9}, std::pair{ButtonReturnToTheCity, 1},
          std::pair{PopulationByRegionUnder14, 10}, std::pair{PopulationByRegion65andOlder, 11}}) {
        // The key is copied into the callback, since the list of pairs is gone long before a
        // button is pressed. The keys are cases of Delay: 4, for example, leads to
        // ACTIVE_ACTIVITY1_2_1.
        wire(button, {this, [this, key] {
                          click();
                          fade();
                          inputLock();
                          delayTo(key);
                      }});
    }
    wire(ButtonBackToPrevious, {this, [this] {
                                    click();
                                    fade();
                                    if (aState == ACTIVE_ACTIVITY2_1 || aState == ACTIVE_ACTIVITY2_2) delayTo(9);
                                }});
    const std::array periods{ButtonByYears_1960, ButtonByYears_1980, ButtonByYears_2000, ButtonByYears_2020};
    for (int n = 0; n < 4; ++n) wire(periods[n], {this, [this, n] { period(n); }});
    // The order follows rows 4 to 7 of jumps: Activity2_2_1990Years has k = 2, so it plays row 6,
    // director 2 from 0.
    const std::array years{Activity2_1_1990Years, Activity2_1_2020Years, Activity2_2_1990Years, Activity2_2_2020Years};
    for (int k = 0; k < 4; ++k) wire(years[k], {this, [this, k] { year(4 + k); }});
}

void MainController::start() {
    StageController::start();
    const std::array volumes{clickVolume, captureVolume, choiceVolume};
    // Goes only as far as the shorter of the two lists: with two sources the choice volume is
    // dropped, and a fourth source keeps the volume it had.
    for (int i = 0; i < int(std::min<size_t>(AudioControll.size(), volumes.size())); ++i) {
        AudioControll[i]->volume = volumes[i];
    }
    if (camera) camera->clear = CameraClear::Sky;
    setActiveState(ACTIVE_INIT);
}

// A button that is not assigned is skipped, so a scene may leave one out here. Many of the states
// use the same buttons without such a test.
void MainController::wire(Ref<Button> button, Callback<> action) {
    if (button) button->onClick.add(std::move(action));
}

// The words of the steps.

void MainController::click() {
    if (!AudioControll.empty()) AudioControll[0]->play();
}

void MainController::fade() {
    if (fadeOutController) fadeOutController->StartFadeAnim();
}

// Locks at once in effect, but the release comes 1.2 seconds later from the same routine. Stopping
// that routine in between leaves the buttons locked until another lock has run its course.
void MainController::inputLock() { run(ButtonStartDelay()); }

// Takes a key of Delay's switch, which is a different numbering from the rows of jumps: 4 here is
// a state, 4 in TimelinePlay is a start on a timeline.
void MainController::delayTo(int ActivityKey) { run(Delay(ActivityKey)); }

// A target beyond the list is logged and the arrow keeps its old aim. arrowSpots may be shorter
// than the target list; then the aim changes and the arrow's place does not.
void MainController::point(EArrowTargetRect target) {
    if (int(target) >= int(listLookTargetRect.size())) {
        logWarning("화살표 대상이 없습니다: " + std::to_string(int(target)));
        return;
    }
    ArrowDirectionController->SetTargetRect(listLookTargetRect[target]);
    // The arrow stands in the gap beside the boards of the step, not before the eyes, where it lay over what they read.
    if (int(target) < int(arrowSpots.size()) && ArrowDirectionController->arrowRotationRoot)
        ArrowDirectionController->arrowRotationRoot->setPosition(arrowSpots[target]->position());
}

void MainController::playVoice(EAUDIO_VOICE key) { audioTextController->PlayVoice(key); }

// The index is checked for the look asked for: with nine pictures the normal look still works,
// while the lit one only logs a warning. A button whose node has no Image is left alone.
void MainController::look(Ref<Button> button, bool lit) {
    const int index = lit ? litLook : normalLook;
    if (index >= int(ByTimeImage.size())) {
        logWarning("버튼 그림이 없습니다: " + std::to_string(index));
        return;
    }
    if (const Ref<Image> image = button->node().get<Image>()) image->setSprite(ByTimeImage[index]);
}

// Lights the first period, which matches a timeline that starts at 0.
void MainController::resetPeriodButtons() {
    look(ButtonByYears_1960, true);
    for (const Ref<Button>& other : {ButtonByYears_1980, ButtonByYears_2000, ButtonByYears_2020}) look(other, false);
}

// Shows the given activity canvases and hides the others.
void MainController::showActivity(std::initializer_list<Ref<Node>> shown) {
    // The eight canvases are settled in one pass, so an empty list hides them all.
    // CanvasActivity1_2_1_1 is not among them; naming it in the list has no effect, and the states
    // that need it shown or hidden do so themselves.
    for (const Ref<Node>& canvas : {CanvasActivity1, CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_2_1,
                                    CanvasActivity1_2_2, CanvasActivity2, CanvasActivity2_1, CanvasActivity2_2}) {
        canvas->setActive(std::find(shown.begin(), shown.end(), canvas) != shown.end());
    }
}

// The world's way back to the choice serves the viewer: on the screen the step panel's 처음으로 does the same, and two
// of them stood in view together, one passing under the other as the device turned. Its panel goes with it, so that
// the arrow points at it only where it shows.
void MainController::showWorldOfFirst() {
    ButtonOfFirst_HMD->node().setActive(isHMD);
    if (const Ref<Node> panel = ButtonOfFirst_HMD->node().parent()) panel->setActive(isHMD);
}

// Also runs at the end of every input lock, so on the screen the main menu, the step panel and
// ButtonOfFirst come back about 1.2 seconds after a lock, even if something hid them meanwhile.
void MainController::isHMDCheck() {
    if (isHMD) {
        CanvasMainMenu->hide();
    } else {
        CanvasMainMenu->show();
        StepPanel->show();
        ButtonOfFirst->node().show();
    }
}

// The state machine.

void MainController::setActiveState(ActiveState state) {
    // Set before the case runs, because routines and buttons started from there read it:
    // ButtonStartDelay treats ACTIVE_INIT apart and AudioDelay ends unless it finds
    // ACTIVE_ACTIVITY2. A state without a case changes only this field, the log and the clean-up
    // below.
    aState = state;
    logInfo(String("현재 상태 : ") + stateName(state));
    // The long timeline and the second line of the second activity end with the state that started them.
    if (state != ACTIVE_ACTIVITY1_2_1 && state != ACTIVE_ACTIVITY1_2_1_1 && Activity1_2_1->node().active()) {
        timeLineStart_.stop();
        Activity1_2_1->stop();
        Activity1_2_1->node().hide();
    }
    // Without this, the follow-up line of the second activity could start over the voice of the
    // next state.
    if (state != ACTIVE_ACTIVITY2) audioDelay_.stop();
    const auto hideBoth = [this] {
        sliderKavel_2_1->hide();
        sliderKavel_2_2->hide();
    };
    switch (state) {
        case ACTIVE_INIT:
            CanvasSelectActive->hide();
            CanvasIntro->show();
            CanvasSelectMode->hide();
            CanvasMainMenu->hide();
            showActivity({});
            for (const Ref<Button>& button : {ButtonPresentPopulationRatio_HMD, ButtonNext, ButtonOfFirst}) {
                button->node().hide();
            }
            stageMenuController->node().hide();
            for (const Ref<Button>& button : {ButtonQuit, ButtonMute, ButtonUnMute, ButtonCapture}) {
                button->node().hide();
            }
            TitleImage->hide();
            ByYearsMenu->hide();
            ButtonOfFirst_HMD->node().hide();
            ButtonBackToPrevious->node().hide();
            hideBoth();
            // The opening needs no button: after one second Loading starts the fade, and one
            // second later Delay(5) enters ACTIVE_START, which then waits for a choice of mode.
            after(1, {this, &MainController::Loading});
            break;
        case ACTIVE_START:
            CanvasIntro->hide();
            CanvasSelectMode->show();
            CanvasMainMenu->show();
            showActivity({});
            ButtonQuit->node().show();
            break;
        // The common place to return to, through key 0, from any activity. It therefore puts away
        // what either activity may have left showing instead of relying on the state before.
        case ACTIVE_SELECT:
            if (camera) camera->clear = CameraClear::Sky;
            TitleImage->hide();
            isHMDCheck();
            resetPeriodButtons();
            stageMenuController->node().show();
            ImageDialogue->node().show();
            ImageHomeBg->node().show();
            playVoice(eAUDIO_VOICE_SO_13_01_01);
            CanvasSelectActive->show();
            CanvasIntro->hide();
            for (const Ref<Button>& button :
                 {ButtonNext, ButtonPresentPopulationRatio_HMD, ButtonReturnToTheCity, ButtonOfFirst_HMD}) {
                button->node().hide();
            }
            CanvasSelectMode->hide();
            showActivity({});
            CanvasActivity1_2_1_1->hide();
            for (const Ref<Button>& choice : {ButtonPopulationDistribution, ButtonPopulationRatio}) {
                choice->node().show();
                choice->setInteractable(true);
            }
            for (const Ref<Button>& button : {ButtonOfFirst, ButtonQuit, ButtonCapture}) button->node().show();
            ByYearsMenu->hide();
            // Both sound buttons are hidden at start-up, so the first visit shows ButtonMute. On
            // later visits a visible ButtonUnMute means the sound is off, and ButtonMute stays
            // hidden.
            ButtonMute->node().setActive(!ButtonUnMute->node().active());
            ImageMarkerRecognization->node().hide();
            ButtonBackToPrevious->node().hide();
            hideBoth();
            point(eCheckSelectActiveArrowPosition);
            if (!isHMD) stageMenuController->ChangeStageMenu(0);
            inputLock();
            break;
        case ACTIVE_ACTIVITY1_1:
            inputLock();
            if (!isHMD) stageMenuController->ChangeStageMenu(1);
            // Started before the canvases are switched, which works because TimelinePlay waits a
            // frame before it looks for the canvas that shows.
            run(TimelinePlay(0));
            ImageDialogue->node().hide();
            CanvasSelectActive->hide();
            showActivity({CanvasActivity1_1});
            CanvasActivity1_2_1_1->hide();
            TitleImage->hide();
            ByYearsMenu->show();
            ButtonNext->node().show();
            point(eCheckButtonNext_HMD);
            ButtonBackToPrevious->node().hide();
            showWorldOfFirst();
            playVoice(eAUDIO_VOICE_SO_13_01_03);
            hideBoth();
            break;
        case ACTIVE_ACTIVITY1_2:
            resetPeriodButtons();
            showActivity({CanvasActivity1_2});
            TitleImage->hide();
            ButtonNext->node().hide();
            ByYearsMenu->hide();
            playVoice(eAUDIO_VOICE_SO_13_01_04_01);
            ButtonOfFirst_HMD->node().hide();
            ButtonBackToPrevious->node().hide();
            point(eCheckCanvasActivity1_2ArroPosition);
            break;
        case ACTIVE_ACTIVITY1_2_1:
            resetPeriodButtons();
            ButtonOfFirst_HMD->node().hide();
            audioTextController->StopVoice();
            // TimeLineStart hides this node when it ends, so a second visit has to show it again
            // before the director plays.
            Activity1_2_1->node().show();
            showActivity({CanvasActivity1_2_1});
            TitleImage->show();
            ButtonBackToPrevious->node().hide();
            TitleText->setText("시기별 인구 분포 변화");
            MarkerText->setText("1960 년대");
            // Ends an earlier wait, so that entering the state twice does not leave two routines
            // that both move on at the end.
            timeLineStart_.stop();
            timeLineStart_ = run(TimeLineStart(Activity1_2_1));
            break;
        // No key of Delay leads here; the state follows from the end of the long timeline. From
        // now on the period buttons also change the map and the voice line.
        case ACTIVE_ACTIVITY1_2_1_1:
            stopAllRoutines();
            CanvasActivity1_2_1->hide();
            CanvasActivity1_2_1_1->show();
            Image_1960->show();
            playVoice(eAUDIO_VOICE_SO_13_01_07);
            point(eCheckButtonOfFirst_HMD);
            MarkerText->setText("1980 년대");
            ButtonBackToPrevious->node().hide();
            showWorldOfFirst();
            resetPeriodButtons();
            break;
        case ACTIVE_ACTIVITY2:
            // Must precede inputLock and AudioDelay, which would otherwise be stopped as soon as
            // they were started.
            stopAllRoutines();
            inputLock();
            TitleImage->hide();
            if (!isHMD) stageMenuController->ChangeStageMenu(2);
            ImageDialogue->node().hide();
            CanvasSelectActive->hide();
            showActivity({CanvasActivity2});
            ImageHomeBg->node().hide();
            ByYearsMenu->hide();
            hideBoth();
            ButtonBackToPrevious->node().hide();
            showWorldOfFirst();
            ButtonNext->node().hide();
            playVoice(eAUDIO_VOICE_SO_13_02_W01);
            point(eCheckCanvasActivity2ArrowPosition);
            // Runs after playVoice, since the routine waits for the end of the line that is
            // playing then.
            audioDelay_ = run(AudioDelay());
            break;
        case ACTIVE_ACTIVITY2_1:
        case ACTIVE_ACTIVITY2_2: enterActivity2Part(state); break;
        default: break;
    }
}

// Both region parts share one course and differ by the flag: the title, canvas, slider, voice and
// timeline row. Row 4 starts Activity2_1 from 0 and row 6 does the same for Activity2_2. As in the
// activity before it, old routines are stopped before new ones start.
void MainController::enterActivity2Part(ActiveState state) {
    const bool young = state == ACTIVE_ACTIVITY2_1;
    stopAllRoutines();
    inputLock();
    TitleImage->show();
    TitleText->setText(young ? "지역별 14세 이하 인구분포" : "지역별 65세 이상 인구분포");
    showActivity({young ? CanvasActivity2_1 : CanvasActivity2_2});
    ButtonBackToPrevious->node().hide();
    showWorldOfFirst();
    sliderKavel_2_1->setActive(young);
    sliderKavel_2_2->setActive(!young);
    run(TimelinePlay(young ? 4 : 6));
    playVoice(young ? eAUDIO_VOICE_SO_13_02_02 : eAUDIO_VOICE_SO_13_02_03);
    point(eCheckButtonOfFirst_HMD);
}

void MainController::Loading() {
    fade();
    delayTo(5);
}

// Stage 0, the choice, is ignored here; the states set it themselves. Stages 1 and 2 use keys 1
// and 9, the same as the choice buttons, and the two stage buttons are disabled directly because
// inputLock leaves them alone in headset mode.
void MainController::OnStageChanged(int StageNum) {
    if (StageNum != 1 && StageNum != 2) return;
    for (int i = 0; i < std::min(2, int(stageMenuController->listStageButton.size())); ++i) {
        stageMenuController->listStageButton[i]->setInteractable(false);
    }
    click();
    fade();
    inputLock();
    delayTo(StageNum == 1 ? 1 : 9);
}

// The buttons of the periods and the years.

void MainController::period(int n) {
    // n is 0 to 3 and serves as the index of the map, the voice line, the button and the row of
    // jumps. The map and voice change only in ACTIVE_ACTIVITY1_2_1_1; a missing map is logged and
    // the rest still happens.
    click();
    if (aState == ACTIVE_ACTIVITY1_2_1_1) {
        if (n < int(MapChangeSprite.size())) {
            MapImage->setSprite(MapChangeSprite[n]);
        } else {
            logWarning("시기 지도가 없습니다: " + std::to_string(n));
        }
        static constexpr std::array lines{eAUDIO_VOICE_SO_13_01_07, eAUDIO_VOICE_SO_13_01_08, eAUDIO_VOICE_SO_13_01_09,
                                          eAUDIO_VOICE_SO_13_01_10};
        playVoice(lines[n]);
    }
    const std::array periods{ButtonByYears_1960, ButtonByYears_1980, ButtonByYears_2000, ButtonByYears_2020};
    // In ACTIVE_ACTIVITY1_2_1_1 this is what lights the button, because TimelinePlay finds no
    // canvas to follow there. With CanvasActivity1_1 showing, its loop takes the looks over.
    for (int i = 0; i < 4; ++i) look(periods[i], i == n);
    run(TimelinePlay(n));
}

void MainController::year(int key) {
    // Keys 4 to 7 use slots 0 to 3. TimelinePlay may loop without end, so the last run of the same
    // button is stopped first; otherwise each press would add another loop.
    yearPlays_[key - 4].stop();
    click();
    yearPlays_[key - 4] = run(TimelinePlay(key));
}

// Sound.

void MainController::setVolumes(bool on) {
    // Off writes 0 and on writes the fixed volumes, so nothing has to be remembered between the
    // two. Sources after the third are not touched.
    const std::array volumes{clickVolume, captureVolume, choiceVolume};
    for (int i = 0; i < int(std::min<size_t>(AudioControll.size(), volumes.size())); ++i) {
        AudioControll[i]->volume = on ? volumes[i] : 0;
    }
}

// The visible button doubles as the record of the state: ACTIVE_SELECT reads ButtonUnMute to
// decide whether ButtonMute may show.
void MainController::mute(bool on) {
    setVolumes(!on);
    ButtonMute->node().setActive(!on);
    ButtonUnMute->node().setActive(on);
    on ? audioTextController->MuteVoice() : audioTextController->UnMuteVoice();
}

void MainController::openQuit() {
    CanvasQuitConfirm->show();
    if (muted()) {
        setVolumes(false);
    } else {
        click();
        // Starts at 1 so that source 0 keeps its volume and the click just played can be heard.
        for (int i = 1; i < int(AudioControll.size()); ++i) AudioControll[i]->volume = 0;
    }
    audioTextController->MuteVoice();
    // Holds the lesson's time while the question is open. Each way back into it must set the scale
    // to 1 again, as cancelQuit does.
    Time::setScale(0);
}

void MainController::cancelQuit() {
    // If the sound was off before the question, it stays off: neither the volumes nor the voice
    // are restored, and the click below plays at volume 0.
    if (!muted()) {
        setVolumes(true);
        audioTextController->UnMuteVoice();
    }
    click();
    CanvasQuitConfirm->hide();
    Time::setScale(1);
}

void MainController::leave() {
    click();
    QuitProgram();
}

// The back key goes straight to the application's first scene.
void MainController::update() {
    StageController::update();
    if (Input::keyDown(Key::Escape)) {
        // Escape can be pressed while the quit question holds time at 0, so the scale is restored
        // before the scene is left.
        Time::setScale(1);
        Scenes::load(0);
    }
}

// The routines.

Routine MainController::Delay(int ActivityKey) {
    // Leaves a second for the fade the caller has started, so the panels are not switched at the
    // moment of the press. A key without a case changes no state but still frees ButtonOfFirst at
    // the end.
    co_await seconds(1);
    switch (ActivityKey) {
        case 0: setActiveState(ACTIVE_SELECT); break;
        case 1: setActiveState(ACTIVE_ACTIVITY1_1); break;
        case 3: setActiveState(ACTIVE_ACTIVITY1_2); break;
        case 4: setActiveState(ACTIVE_ACTIVITY1_2_1); break;
        case 5: setActiveState(ACTIVE_START); break;
        case 9: setActiveState(ACTIVE_ACTIVITY2); break;
        case 10: setActiveState(ACTIVE_ACTIVITY2_1); break;
        case 11: setActiveState(ACTIVE_ACTIVITY2_2); break;
        default: break;
    }
    co_await seconds(1);
    ButtonOfFirst->setInteractable(true);
}

Routine MainController::ButtonStartDelay() {
    if (aState == ACTIVE_INIT) {
        co_await seconds(1);
        CanvasIntro->hide();
    }
    // The list and the lambda that refers to it are locals of the routine and live on across its
    // waits, so exactly the buttons that were locked are released.
    const std::array locked{ButtonHome_HMD,
                            ButtonExit_HMD,
                            ButtonPopulationChange_ByTime,
                            ButtonPopulationChange_ForEachRegion,
                            ButtonPopulationDistribution,
                            ButtonPopulationRatio,
                            PopulationByRegionUnder14,
                            PopulationByRegion65andOlder,
                            ButtonOfFirst,
                            ButtonNext};
    const auto lock = [&](bool on) {
        for (const Ref<Button>& button : locked) button->setInteractable(!on);
        // With a headset the stage menu is left out of the lock and of its release.
        if (isHMD) return;
        for (int i = 0; i < std::min(2, int(stageMenuController->listStageButton.size())); ++i) {
            stageMenuController->listStageButton[i]->setInteractable(!on);
        }
    };
    lock(true);
    // Longer than the one second of Delay, so a button locked at the press stays dead until the
    // new state has been entered. At 1 second or less, a second press could start another change
    // before the first is done.
    co_await seconds(1.2f);
    lock(false);
    isHMDCheck();
}

// Does two things: restarts the director of the given row, then keeps the button looks in step
// with the timeline on show. key must be 0 to 7, as it is not checked.
Routine MainController::TimelinePlay(int key) {
    // Lets the caller finish switching canvases in this frame; the test below depends on which one
    // is active.
    co_await nextFrame();
    const std::array directors{Activity1_1, Activity2_1, Activity2_2};
    const Ref<Director> jumped = directors[jumps[key].director];
    jumped->stop();
    // Set between stop and play so that the new run begins there: key 5 stops Activity2_1 and
    // plays it from 5.8.
    jumped->initialTime = jumps[key].start;
    jumped->play();

    // The looks follow the timeline of the canvas that shows, whichever the key.
    int followed = -1;
    if (CanvasActivity1_1->active()) {
        followed = 0;
    } else if (CanvasActivity2_1->active()) {
        followed = 1;
    } else if (CanvasActivity2_2->active()) {
        followed = 2;
    }
    // For example, a period button in ACTIVE_ACTIVITY1_2_1_1 restarts Activity1_1, but none of the
    // three canvases shows, so the routine ends here.
    if (followed < 0) co_return;
    const Ref<Director> director = directors[followed];
    if (float(director->time()) >= (followed == 0 ? 16.f : 6.f)) co_return;
    const std::array periods{ButtonByYears_1960, ButtonByYears_1980, ButtonByYears_2000, ButtonByYears_2020};
    const std::array years{std::array{Activity2_1_1990Years, Activity2_1_2020Years},
                           std::array{Activity2_2_1990Years, Activity2_2_2020Years}};
    // The loop has no exit of its own and the canvas was chosen once before it. It goes on until
    // year or stopAllRoutines stops the routine.
    while (true) {
        const float time = float(director->time());
        if (followed == 0) {
            // The bands begin at the starts in jumps, lower bound included: 3.9 gives 0, 4 gives
            // 1, and 12 or later gives 3. Changing a start there means changing its band here.
            const int lit = time >= 0 && time < 4 ? 0 : time >= 4 && time < 8 ? 1 : time >= 8 && time < 12 ? 2 : 3;
            for (int i = 0; i < 4; ++i) look(periods[i], i == lit);
        } else if (time >= 0) {
            // The later year starts at 5.8, just under this limit, so a jump to it shows the first
            // button lit for about a tenth of a second before the looks change over. Directors 1
            // and 2 use rows 0 and 1 of years.
            const bool early = time < 5.9f;
            look(years[followed - 1][0], early);
            look(years[followed - 1][1], !early);
        }
        co_await endOfFrame();
    }
}

Routine MainController::TimeLineStart(Ref<Director> Timeline) {
    Timeline->stop();
    Timeline->play();
    while (Timeline->time() < 63) co_await nextFrame();
    // Rewound and hidden before the state changes, so setActiveState finds nothing left to clean
    // up for this director in later states.
    Timeline->setTime(0);
    Timeline->stop();
    Timeline->node().hide();
    ByYearsMenu->show();
    CanvasActivity1_2_1->hide();
    CanvasActivity1_2_1_1->show();
    showWorldOfFirst();
    // Has to stay the last step: the state it enters stops all routines, this one included.
    setActiveState(ACTIVE_ACTIVITY1_2_1_1);
}

Routine MainController::AudioDelay() {
    // Checks only the moment of starting. If the state is left during the wait, setActiveState
    // stops the routine through audioDelay_.
    if (aState != ACTIVE_ACTIVITY2) co_return;
    while (!audioTextController->IsPlayEnd()) co_await nextFrame();
    playVoice(eAUDIO_VOICE_SO_13_02_01_01);
}

// The map slider.

void MapChangeTest::wake() {
    // The values are slider positions: 0 shows the first map alone, 1 brings picture 1 in fully.
    if (Button1990Years) Button1990Years->onClick.add({this, [this] { jump(0, false); }});
    if (Button2010Years) Button2010Years->onClick.add({this, [this] { jump(1, true); }});
}

void MapChangeTest::start() { Slider = node().get<vq::Slider>(); }

void MapChangeTest::onEnable() {
    // Looked up here as well as in start because the value is set at once. The type is written
    // vq::Slider since the member of the same name hides it inside the class.
    Slider = node().get<vq::Slider>();
    if (Slider) Slider->setValue(0);
}

// Hiding the maps starts them again from the first year; the blending goes on when they show again.
void MapChangeTest::onDisable() {
    if (Slider) Slider->setValue(0);
}

// Indexes outside the list are ignored, which lets update count by the slider's range even when
// there are fewer pictures than steps.
void MapChangeTest::opacity(int index, float alpha) {
    if (index < 0 || index >= int(Image.size())) return;
    Image[index]->color.a = alpha;
}

void MapChangeTest::update() {
    // Runs before the blend and even without a slider. Opacities written further down are held to
    // these limits only at the next update.
    for (const Ref<vq::Image>& image : Image) image->color.a = std::clamp(image->color.a, MinValue, MaxValue);
    if (!Slider) return;
    const float value = Slider->value(), max = Slider->maxValue();
    if (value < Slider->minValue() || value > max) return;
    // Step i fades picture i + 1 in; earlier pictures are full and later ones clear. With a
    // maximum of 3 and a value of 1.25, picture 1 gets 1, picture 2 gets 0.25 and picture 3 gets
    // 0. Picture 0 is not blended and serves as the ground.
    for (int i = 0; i < max; ++i) {
        // Both ends count, so a whole value matches two steps, which agree: at 1 of 2, each pass
        // leaves picture 1 at 1 and picture 2 at 0.
        if (value < i || value > i + 1) continue;
        for (int j = 0; j < max; ++j) {
            if (j == i) {
                opacity(i + 1, value - i);
            } else if (j < i) {
                opacity(j + 1, 1);
                // The looks change only where there are steps beside the current one. With a
                // maximum of 1 there are none, and jump alone sets them.
                if (const Ref<vq::Image> look = Button2010Years->node().get<vq::Image>()) {
                    look->setSprite(ActiveSprites);
                }
            } else {
                opacity(j + 1, 0);
                if (const Ref<vq::Image> look = Button1990Years->node().get<vq::Image>()) {
                    look->setSprite(UnActiveSprites);
                }
            }
        }
    }
}

void MapChangeTest::jump(float value, bool to2010) {
    // Borrows the controller's click source, so muting there silences these buttons too. Without a
    // controller the jump is silent.
    if (mainController && !mainController->AudioControll.empty()) mainController->AudioControll[0]->play();
    Slider->setValue(value);
    // Applies the blend at once instead of waiting for the next update, using the value read back
    // from the slider.
    opacity(1, Slider->value());
    for (const auto& [button, chosen] : {std::pair{Button1990Years, !to2010}, std::pair{Button2010Years, to2010}}) {
        if (const Ref<vq::Image> look = button->node().get<vq::Image>()) {
            look->setSprite(chosen ? ActiveSprites : UnActiveSprites);
        }
    }
}

}  // namespace vq::app::e151002066
