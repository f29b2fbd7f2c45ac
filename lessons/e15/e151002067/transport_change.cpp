/*
 * Drives the lesson from its buttons. wake() ties a handler to each button; a handler typically
 * clicks, fades and names the next state, which is reached at once through enter() or later
 * through after1sTo or DelayCanvas. The handlers share gameState, which decides where some buttons
 * lead, and the counters BusKey and BusStationKey, which decide what a repeated press means. The
 * helpers further down play sounds, set titles and sprites, and build the node lists that
 * stageReset and showOnlyYeosu switch together. The pause is not left to the handlers alone:
 * update() derives the time scale from the quit panel on each frame.
 */
#include "lessons/e15/e151002067/transport_change.h"

#include "lessons/e15/e151002067/switches.h"

namespace vq::app::e151002067 {
namespace {

using namespace switches;

// Shared by the right and wrong answer sounds, so that neither is louder by its setting.
constexpr float effectVolume = 1.0f;

// Takes the button itself and switches its node, so that handlers can pass buttons and node lists
// to the same name. An empty button is skipped.
void setShown(const Ref<Button>& button, bool shown) {
    if (button) button->node().setActive(shown);
}

}  // namespace

// The value of the state is the index into the table, so the names must stand in the numeric order
// of EGameState and a new state needs its name at the same place. With 33 names, state must lie
// between 0 and 32; value 5, for example, gives "eGame_ACTIVITY1_1_1".
const char* MainController::stateName(EGameState state) {
    static constexpr const char* names[] = {"eGAME_INIT",
                                            "eGame_SELECT",
                                            "eGame_ACTIVITY1",
                                            "eGame_ACTIVITY1_1",
                                            "eGame_ACTIVITY1_1_1_Clone",
                                            "eGame_ACTIVITY1_1_1",
                                            "eGame_ACTIVITY1_1_1_Result",
                                            "eGame_ACTIVITY1_1_2",
                                            "eGame_ACTIVITY1_1_3",
                                            "eGame_ACTIVITY1_1_4",
                                            "eGame_ACTIVITY1_2",
                                            "eGame_ACTIVITY1_2_1",
                                            "eGame_ACTIVITY1_2_2",
                                            "eGame_ACTIVITY1_2_3",
                                            "eGame_ACTIVITY1_2_4",
                                            "eGame_ACTIVITY1_2_5",
                                            "eGame_ACTIVITY1_2_6",
                                            "eGame_ACTIVITY1_2_7",
                                            "eGame_ACTIVITY2",
                                            "eGame_ACTIVITY2_1",
                                            "eGame_ACTIVITY2_1_1",
                                            "eGame_ACTIVITY2_1_2",
                                            "eGame_ACTIVITY2_2",
                                            "eGame_ACTIVITY2_2_1",
                                            "eGame_ACTIVITY2_2_2",
                                            "eGame_ACTIVITY2_2_3",
                                            "eGame_ACTIVITY2_2_4",
                                            "eGame_ACTIVITY2_3_1",
                                            "eGame_ACTIVITY2_3_2",
                                            "eGame_ACTIVITY2_3_3",
                                            "eGame_ACTIVITY2_3_4",
                                            "eGame_Yeosu_Start",
                                            "eGame_Yeosu_Tutorial1"};
    return names[state];
}

// Start-up and the buttons.

void MainController::wake() {
    StageController::wake();
    // The two view buttons differ in the overlay canvas: 3D shows it, HMD hides it. Each turns
    // itself off on the press, so that a second press during the wait does not start the change
    // again.
    wire(button3D, {this, [this] {
                        PlayButtonSound();
                        button3D->setInteractable(false);
                        fade();
                        vrModeSelect->SelectMode3D();
                        setShown({canvasOverlayButton}, true);
                        after1sTo(eGame_SELECT);
                    }});
    wire(buttonHMD, {this, [this] {
                         buttonHMD->setInteractable(false);
                         PlayButtonSound();
                         fade();
                         vrModeSelect->SelectModeHMD();
                         setShown({canvasOverlayButton}, false);
                         after1sTo(eGame_SELECT);
                     }});
    wire(buttonExit, {this, &MainController::OpenQuit});
    onClick(buttonMenuExit, {this, &MainController::QuitProgram});
    // Running routines are stopped first, so that the stop cannot touch the change to the menu
    // that backToMenu schedules.
    wire(buttonReturnFirst, {this, [this] {
                                 stopAllRoutines();
                                 buttonReturnFirst->setInteractable(false);
                                 backToMenu();
                             }});
    wire(buttonMenuHome, {this, &MainController::backToMenu});
    wire(buttonFromFirst, {this, &MainController::backToMenu});
    wire(buttonAttendingBusanMeeting, {this, [this] {
                                           doorSound();
                                           fade();
                                           unlock();
                                           after1sTo(eGame_ACTIVITY1);
                                       }});
    wire(buttonGoToYeosu, {this, [this] {
                               doorSound();
                               unlock();
                               fade();
                               after1sTo(eGame_ACTIVITY2);
                           }});
    // gameState already changes at the press, not after the wait, so code that reads it during the
    // fade sees eGame_ACTIVITY1_1.
    wire(button1980, {this, [this] {
                          PlayButtonSound();
                          fade();
                          unlock();
                          gameState = eGame_ACTIVITY1_1;
                          after1sTo(eGame_ACTIVITY1_1);
                      }});
    wire(buttonGotoBusStop, {this, [this] {
                                 logInfo("버스 정류장 가기 버튼 누름");
                                 PlayButtonSound();
                                 fade();
                                 unlock();
                                 after1sTo(eGame_ACTIVITY1_1_1_Clone);
                             }});
    // Both answers share one handler, because what is right depends on which bus is being asked
    // about, and busChoice keeps that count.
    wire(buttonGetOnBus, {this, [this] { busChoice(true); }});
    wire(buttonDonotGetOnBus, {this, [this] { busChoice(false); }});
    // One button serves two steps, told apart by BusStationKey. At 0 the press changes the picture
    // to sprite 1 and plays a voice; at 1 it hides the button and leads on to eGame_ACTIVITY1_1_4.
    // The count rises on each press, so from 2 on a press just clicks and unlocks.
    wire(buttonGotoBusStopStation, {this, [this] {
                                        PlayButtonSound();
                                        unlock();
                                        if (BusStationKey == 0) {
                                            showSprite(Activity1_1_3, BgBusStop, 1);
                                            voice(eNA_17_02_08);
                                        } else if (BusStationKey == 1) {
                                            setShown(buttonGotoBusStopStation, false);
                                            fade();
                                            after1sTo(eGame_ACTIVITY1_1_4);
                                        }
                                        ++BusStationKey;
                                    }});
    // The first of two steps in choosing a ticket: it hides its own button and outline and brings
    // up those of the 5 o'clock choice. The running voice is stopped before the new one starts, so
    // that the two do not overlap.
    wire(buttonAM11o_Clock, {this, [this] {
                                 PlayButtonSound();
                                 audioTextController->StopVoice();
                                 voice(eNA_17_03_05);
                                 run(AudioDelay(eGame_ACTIVITY1_2_2, 1));
                                 setShown(buttonAM11o_Clock, false);
                                 setShown(buttonPM5o_Clock, true);
                                 showSprite(TicketImage, Ticket, 1);
                                 setShown({Active_1_2_2_OutlineObject}, false);
                                 setShown({Active_1_2_2_OutlineObject2}, true);
                             }});
    // The second step clears both buttons and both outlines, whichever are showing, before it
    // leads on to eGame_ACTIVITY1_2_3.
    wire(buttonPM5o_Clock, {this, [this] {
                                PlayButtonSound();
                                audioTextController->StopVoice();
                                setShown(buttonAM11o_Clock, false);
                                setShown(buttonPM5o_Clock, false);
                                setShown({Active_1_2_2_OutlineObject, Active_1_2_2_OutlineObject2}, false);
                                run(DelayCanvas(eGame_ACTIVITY1_2_3));
                            }});
    // The buttons of a trip's legs hide themselves and lead on by the state that they are pressed in.
    const auto leg = [this](Ref<Button> button, std::initializer_list<std::pair<EGameState, EGameState>> ways) {
        // The pairs are copied into a List because the array behind an initializer_list ends with
        // the call to leg, while the handler needs them at each later press.
        const List<std::pair<EGameState, EGameState>> table(ways);
        wire(button, {this, [this, button, table] {
                          PlayButtonSound();
                          setShown(button, false);
                          unlock();
                          fade();
                          for (const auto& [from, to] : table) {
                              // gameState is read at the press, not at the wiring. The first pair
                              // that starts from the current state wins, and the return keeps
                              // later pairs from scheduling a second change.
                              if (gameState == from) return after1sTo(to);
                          }
                      }});
    };
    // Pressed in eGame_ACTIVITY2_2_2, this fails the first pair, matches the second and goes to
    // eGame_ACTIVITY2_2_3. The same button in eGame_ACTIVITY1_2_3 goes to eGame_ACTIVITY1_2_4. A
    // new use of the button needs a pair of its own here.
    leg(buttonGoToSeoul, {{eGame_ACTIVITY1_2_3, eGame_ACTIVITY1_2_4},
                          {eGame_ACTIVITY2_2_2, eGame_ACTIVITY2_2_3},
                          {eGame_ACTIVITY2_3_2, eGame_ACTIVITY2_3_3}});
    leg(buttonGoToSeoulStation,
        {{eGame_ACTIVITY2_2_2, eGame_ACTIVITY2_2_3}, {eGame_ACTIVITY1_2_6, eGame_ACTIVITY1_2_7}});
    leg(buttonBookTrainTicketToYeosu,
        {{eGame_ACTIVITY2_3_1, eGame_ACTIVITY2_3_2}, {eGame_ACTIVITY2_2_1, eGame_ACTIVITY2_2_2}});
    wire(buttonGoToBusan, {this, [this] {
                               PlayButtonSound();
                               unlock();
                               fade();
                               run(DelayCanvas(eGame_ACTIVITY1_2_5));
                           }});
    // The buttons that only click, fade, unlock and lead on.
    for (const auto& [button, next] :
         {std::pair{button2020, eGame_ACTIVITY1_2}, std::pair{buttonBexcoAttend, eGame_ACTIVITY1_2},
          std::pair{buttonAttendingWork, eGame_ACTIVITY1_2_2}, std::pair{buttonYeosu1980, eGame_ACTIVITY2_1},
          std::pair{buttonYeosu2020, eGame_ACTIVITY2_2}, std::pair{buttonYeosuByTime, eGame_ACTIVITY2},
          std::pair{buttonKTXYeosu, eGame_ACTIVITY2_2_1}, std::pair{buttonAIRYeosu, eGame_ACTIVITY2_3_1},
          std::pair{buttonOtherWayMoving, eGame_ACTIVITY2_3_1},
          std::pair{buttonGoToYeosuExpoStation, eGame_ACTIVITY2_2_4},
          std::pair{buttonToKimpoAir, eGame_ACTIVITY2_3_3}}) {
        // next is captured by value, since the list of pairs is gone once the loop ends. These
        // buttons lead to the same place whatever gameState holds; one whose target depends on the
        // state belongs with leg.
        wire(button, {this, [this, next] {
                          PlayButtonSound();
                          unlock();
                          fade();
                          after1sTo(next);
                      }});
    }
    // The stop comes before the run, because the other way round it would also end the routine
    // just started. This button and the next run Activity_Time on the same director and differ in
    // the number passed, 5 here and 6 there.
    wire(buttonGwangJuBusTerminal, {this, [this] {
                                        PlayButtonSound();
                                        audioTextController->StopVoice();
                                        stopAllRoutines();
                                        run(Activity_Time(Activity2_1_1_CanvasActivity2_1_1, 5));
                                        unlock();
                                        buttonGwangJuBusTerminal->setInteractable(false);
                                    }});
    wire(buttonYeosuBusTerminal, {this, [this] {
                                      if (!buttonYeosuBusTerminal->interactable) PlayWrongSound();
                                      audioTextController->StopVoice();
                                      stopAllRoutines();
                                      PlayButtonSound();
                                      unlock();
                                      buttonYeosuBusTerminal->setInteractable(false);
                                      run(Activity_Time(Activity2_1_1_CanvasActivity2_1_1, 6));
                                  }});
    // Looking up swaps this button and its outline for the reservation ones, so the ticket has to
    // be looked up before it can be reserved.
    wire(LookUpButton, {this, [this] {
                            PlayButtonSound();
                            setShown(LookUpButton, false);
                            setShown(ReservationButton, true);
                            setShown({Active_2_1_1_OutlineObject}, false);
                            setShown({Active_2_1_1_OutlineObject2}, true);
                            showSprite(YeosuTicketImage_KTX, Ticket, 5);
                        }});
    // Hides both buttons and both outlines, so that nothing of the ticket step can be pressed
    // while DelayCanvas leads on to eGame_ACTIVITY2_2_2.
    wire(ReservationButton, {this, [this] {
                                 PlayButtonSound();
                                 audioTextController->StopVoice();
                                 setShown(LookUpButton, false);
                                 setShown(ReservationButton, false);
                                 setShown({Active_2_1_1_OutlineObject, Active_2_1_1_OutlineObject2}, false);
                                 run(DelayCanvas(eGame_ACTIVITY2_2_2));
                             }});
    // The air route has a single step here: the search itself shows the ticket, sprite 7, and
    // leads on, with no reservation button between.
    wire(SearchingButton, {this, [this] {
                               PlayButtonSound();
                               setShown(SearchingButton, false);
                               setShown({Active_2_3_1_OutlineOjbect}, false);
                               showSprite(YeosuTicketImage_AIR, Ticket, 7);
                               run(DelayCanvas(eGame_ACTIVITY2_3_2));
                           }});
    setShown({Activity2_1_1_MoveBus}, false);
}

// The mute and unmute buttons stand for one switch, so one is shown while the other is hidden.
// StartGame is launched last, after the bar is in its starting form.
void MainController::start() {
    StageController::start();
    setShown(buttonMute, true);
    setShown(buttonUnmute, false);
    run(StartGame());
}

// Adds the action to the button's click list, or does nothing for an empty button. A handler can
// therefore use its own button without testing it first: it was wired because the button was
// there.
void MainController::wire(Ref<Button> button, Callback<> action) {
    if (button) button->onClick.add(std::move(action));
}

// BusKey goes back to 0 so that the next visit to the stop begins with the question about bus 59.
// Several buttons share this way to the menu, so what must be reset on leaving by them belongs
// here.
void MainController::backToMenu() {
    PlayButtonSound();
    BusKey = 0;
    fade();
    unlock();
    after1sTo(eGame_SELECT);
}

// The quit question stops time; the back key toggles it by a flag of its own.

void MainController::OpenQuit() {
    // The 0 set here lasts while the panel is active, since update() works the scale out again on
    // each frame. The camera's order drops to -1 for as long as the question is open, and
    // CancelQuit puts it back to 1.
    PlayButtonSound();
    Time::setScale(0);
    QuitProgramConfirm();
    if (MainCamera) MainCamera->order = -1;
}

// Hiding the panel is what keeps time running: with the panel still active, the next update()
// would set the scale back to 0.
void MainController::CancelQuit() {
    if (MainCamera) MainCamera->order = 1;
    PlayButtonSound();
    setShown({panelQuitConfirm}, false);
    Time::setScale(1);
}

void MainController::update() {
    StageController::update();
    if (Input::keyDown(Key::Escape) && panelQuitConfirm) {
        // exchange flips the flag and hands back its old value. From false, the first press stores
        // true and opens the question; the second finds true, stores false and hides the panel.
        const bool wasOn = std::exchange(ConfirmPanelTogle, !ConfirmPanelTogle);
        wasOn ? panelQuitConfirm->setActive(false) : QuitProgramConfirm();
    }
    // Set on each frame from the panel alone, so a scale set elsewhere is overwritten at the next
    // update. Without a panel the scale is 1. Code that wants to pause the lesson in another way
    // has to be taken into account here.
    Time::setScale(panelQuitConfirm && panelQuitConfirm->active() ? 0 : 1);
}

// The stage bar.

void MainController::OnStageChanged(int StageNum) {
    PlayButtonSound();
    // The stage bar can be used in the middle of a bus question, so the count starts afresh here
    // just as it does in backToMenu.
    BusKey = 0;
    // The timelines are rewound as well as stopped, so that none stays at the point where the
    // stage just left had brought it.
    for (const Ref<Director>& director : {Activity1_1_1_Clone, Activity1_1_4_Map, Activity2_1_1_CanvasActivity2_1_1}) {
        director->setTime(0);
        director->stop();
    }
    unlock();
    // A stage chosen in the second after the choice of view stops the way to the menu: the title goes with it.
    hide({canvasSelectMode});
    // A stage is entered at once, without the wait of the lesson's own buttons. Numbers other than
    // 1 and 2 leave the state as it is, though the resets above have been done by then.
    if (StageNum == 2) {
        enter(eGame_ACTIVITY2);
    } else if (StageNum == 1) {
        enter(eGame_ACTIVITY1);
    }
}

// The words of the steps.

void MainController::fade() {
    // The fade is optional: without a controller the step goes on with no fade.
    if (fadeOutController) fadeOutController->StartFadeAnim();
}

// gameState is set before SetGameState runs, so code called from there already reads the new
// state. Setting one without the other would make the leg buttons choose their way from a state
// that is not on show.
void MainController::enter(EGameState state) {
    gameState = state;
    SetGameState(state);
}

void MainController::doorSound() {
    // Needs both a source and a clip; if either is empty the step goes on in silence. The answer
    // sounds below keep the same rule.
    if (audioSource && audioDoorOpen) audioSource->playClip(audioDoorOpen);
}

void MainController::PlayCorrectSound() {
    if (audioSource && audioCorrect) audioSource->playOneShot(audioCorrect, effectVolume);
}

void MainController::PlayWrongSound() {
    if (audioSource && audioWrong) audioSource->playOneShot(audioWrong, effectVolume);
}

// A slot at or past the end of the list is logged and the arrow keeps its old target. With three
// targets, slots 0 to 2 are accepted and 3 is refused.
void MainController::arrow(EArrowTargetRect slot) {
    if (int(slot) >= listLookTargetRect.size()) {
        logWarning("화살표 대상이 없습니다: {0}", int(slot));
        return;
    }
    arrowDirectionController->SetTargetRect(listLookTargetRect[slot]);
}

void MainController::voice(EAUDIO_VOICE key) { audioTextController->PlayVoice(key); }

// Writes the title for both the screen and the headset, so the text is right whichever view was
// chosen. The images are turned on here as well, because stageReset hides them.
void MainController::titles(const String& text) {
    setShown({ImageTitle, ImageTitle_HMD}, true);
    for (const Ref<Text>& title : {textTitle, textTitle_HMD}) {
        if (title) title->setText(text);
    }
}

// The arguments are rotation angles about z for the two hands, not a time of day: passing 3 for
// hours turns the hand by an angle of 3, not to three o'clock. The caller has to work out the
// angles.
void MainController::clock(float hours, float minutes) {
    Hours->setLocalRotation(Quat::euler(0, 0, hours));
    Minutes->setLocalRotation(Quat::euler(0, 0, minutes));
}

// Indexes count from 0, so sprite 7 of Ticket needs a list of at least eight. A shorter list is
// logged and the image keeps its last picture. Negative indexes are not caught, so callers must
// pass 0 or more.
void MainController::showSprite(const Ref<Image>& image, const List<Shared<Texture>>& sprites, int index) {
    if (index >= sprites.size()) {
        logWarning("그림이 없습니다: {0}", index);
        return;
    }
    image->setSprite(sprites[index]);
}

// Returns the figure to the pose held in SuitManPrevPos and SuitManPrevRot before hiding it, so
// that it does not reappear where an earlier walk left it. Both values must hold the starting pose
// by then.
void MainController::restFigure() {
    SuitMan_1_1_1->setLocalPosition(SuitManPrevPos);
    SuitMan_1_1_1->setLocalRotation(SuitManPrevRot);
    SuitMan_1_1_1->hide();
}

// Positions are local to the player's parent. Four states put the player back at the origin facing
// forward, and two have a viewpoint of their own. In any other state the player is left alone:
// going from eGame_ACTIVITY1_1_1_Clone to eGame_ACTIVITY1_1_1, this function keeps the place at
// -15.37, -2.36, -12.62.
void MainController::PlayerMovePosition(EGameState state) {
    switch (state) {
        case eGame_SELECT:
        case eGame_ACTIVITY1:
        case eGame_ACTIVITY1_1_3:
        case eGame_ACTIVITY2:
            player->setLocalPosition({0, 0, 0});
            player->setLocalRotation(Quat::euler(0, 0, 0));
            break;
        case eGame_ACTIVITY1_1_1_Clone:
            player->setLocalPosition({-15.37f, -2.36f, -12.62f});
            player->setLocalRotation(Quat::euler(0, 42, 0));
            break;
        case eGame_ACTIVITY1_1_2:
            player->setLocalPosition({-7.415f, -1.25f, 18.361f});
            player->setLocalRotation(Quat::euler(0, 35.757f, 0));
            break;
        default: break;
    }
}

// At the 1980 stop bus 59 is the one not to take and bus 100 the one to take; a wrong answer at 100 still rides on.
void MainController::busChoice(bool board) {
    setShown({descriptionWindow}, false);
    PlayButtonSound();
    // Both buttons are turned off at once, because a second press on the same question would raise
    // BusKey twice and skip the question about bus 100.
    usable({buttonGetOnBus, buttonDonotGetOnBus}, false);
    // Bus 59: boarding is wrong, so the voice explains and DelayCanvas brings the next state
    // later; declining is right and enters it at once. Either way the lesson reaches
    // eGame_ACTIVITY1_1_1.
    if (BusKey == 0) {
        if (board) {
            PlayWrongSound();
            run(DelayCanvas(eGame_ACTIVITY1_1_1));
            voice(eNA_17_02_04);
        } else {
            PlayCorrectSound();
            enter(eGame_ACTIVITY1_1_1);
        }
    } else if (BusKey == 1) {
        // Bus 100: the answer changes the sound and nothing else. The figure is told to walk if it
        // has an animator, and both answers lead to eGame_ACTIVITY1_1_2.
        board ? PlayCorrectSound() : PlayWrongSound();
        if (const Ref<Animator> walker = SuitMan_1_1_1->get<Animator>()) walker->setTrigger("Walk");
        run(DelayCanvas(eGame_ACTIVITY1_1_2));
    }
    // The count is tested before it is raised, so this covers both questions. Raising it last also
    // means that SetGameState, called through enter above, still sees BusKey at 0.
    if (BusKey <= 1) unlock();
    ++BusKey;
}

// The groups that the entries switch together.

List<Ref<Node>> MainController::busan1980(bool withClone) const {
    // The clone canvas is added on request, so that a caller can switch the other five and leave
    // that one as it is. The list is built anew from the fields on each call, so changing it does
    // not affect the next one.
    List<Ref<Node>> canvases{CanvasActivity1_1, CanvasActivity1_1_1, CanvasActivity1_1_2, CanvasActivity1_1_3,
                             CanvasActivity1_1_4};
    if (withClone) canvases.add(CanvasActivity1_1_1_Clone);
    return canvases;
}

List<Ref<Node>> MainController::busan2020() const {
    return {CanvasActivity1_2,   CanvasActivity1_2_2, CanvasActivity1_2_3, CanvasActivity1_2_4,
            CanvasActivity1_2_5, CanvasActivity1_2_6, CanvasActivity1_2_7};
}

List<Ref<Node>> MainController::yeosu() const {
    // CanvasActivity2 must stay first, because stageReset drops element 0 to spare it. A new
    // canvas of this part goes after it; it is then covered by both stageReset and showOnlyYeosu.
    return {CanvasActivity2,     CanvasActivity2_1,   CanvasActivity2_1_1, CanvasActivity2_2,
            CanvasActivity2_2_1, CanvasActivity2_2_2, CanvasActivity2_2_3, CanvasActivity2_2_4,
            CanvasActivity2_3_1, CanvasActivity2_3_2, CanvasActivity2_3_3, CanvasActivity2_3_4};
}

List<Ref<Node>> MainController::set360() const {
    // The surroundings for the separate scenes, kept in one list so that stageReset can clear
    // whichever was on. A new one has to be added here, or it would stay visible behind the next
    // state.
    return {SubWayToSeoul360, SubWayToSeoul360_Chro, KimpoAir360,           InKimpoAir360, SeoulStationToBusan360,
            YeosuExpo360,     FrontDoor360,          seoulStation_Platform, yeosuAIR,      Busan1980_360};
}

List<Ref<Node>> MainController::routeOutlines() const {
    return {Active_1_2_2_OutlineObject, Active_1_2_2_OutlineObject2, Active_2_3_1_OutlineOjbect,
            Active_2_3_1_OutlineOjbect2};
}

List<Ref<Button>> MainController::routeButtons() const {
    List<Ref<Button>> buttons{buttonGotoBusStopStation,
                              buttonBexcoAttend,
                              buttonAttendingWork,
                              buttonGoToSeoul,
                              buttonGoToBusan,
                              buttonGoToSeoulStation,
                              buttonFromFirst,
                              buttonYeosu1980,
                              buttonYeosu2020,
                              buttonYeosuByTime,
                              buttonKTXYeosu,
                              buttonAIRYeosu,
                              buttonBookTrainTicketToYeosu,
                              buttonGoToYeosuExpoStation,
                              buttonOtherWayMoving,
                              buttonToKimpoAir};
    // Adds at most the first two stage buttons and copes with a shorter list: with one button it
    // adds one, with none it adds none, and with five it still adds two.
    for (int i = 0; i < std::min(2, int(stageMenuController->listStageButton.size())); ++i) {
        buttons.add(stageMenuController->listStageButton[i]);
    }
    return buttons;
}

// Clears what earlier states may have left on, without needing to know which state came before. It
// shows nothing, so whatever the new state needs must be turned on after this call; turned on
// before, it could be hidden again here.
void MainController::stageReset() {
    setShown({PanelDialogue, suitMan, descriptionWindow, canvasSelectMenu}, false);
    setShown(busan1980(), false);
    setShown({MoveBus, PeopleStreet, Activity1_1_2_3D}, false);
    setShown(busan2020(), false);
    List<Ref<Node>> yeosuButOne = yeosu();
    // Takes CanvasActivity2 out of this copy, so that the canvas keeps whatever state it had while
    // the other eleven are hidden.
    yeosuButOne.removeAt(0);
    setShown(yeosuButOne, false);
    setShown({Activity2_1_1_MoveBus}, false);
    for (const Ref<Button>& button : {buttonGoToYeosuExpoStation, buttonGoToSeoulStation, buttonBookTrainTicketToYeosu,
                                      buttonOtherWayMoving, buttonToKimpoAir, buttonBexcoAttend}) {
        setShown(button, false);
    }
    setShown(set360(), false);
    setShown({ImageTitle, ImageTitle_HMD, watchAll, Clock}, false);
    setShown(routeOutlines(), false);
    setShown(buttonAM11o_Clock, false);
    // Comes with the reset because the walk started in busChoice may have been cut short by a
    // change of stage.
    restFigure();
}

// Sets each of the twelve canvases in one pass, turning on the one that equals canvas and the rest
// off. A canvas that is not in yeosu(), or an empty handle, therefore hides the whole group.
void MainController::showOnlyYeosu(const Ref<Node>& canvas) {
    for (const Ref<Node>& other : yeosu()) other->setActive(other == canvas);
}

}  // namespace vq::app::e151002067
