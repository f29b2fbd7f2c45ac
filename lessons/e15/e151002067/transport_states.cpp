/*
 * Moves the lesson from state to state. SetGameState stops the running routines and the voice,
 * records the new state, then sets up its screens itself or through one of three enter methods,
 * for Busan in 1980, Busan in 2020 and Yeosu. Those methods start routines that wait for seconds,
 * for a voice line to end or for a timeline to pass a threshold, and some of these hand the next
 * state to enter. The routines share gameState and the buttons' interactable flags, so the stop
 * has to come before a new state starts its own. Two small components at the end blink a button
 * and a sprite.
 */
#include "lessons/e15/e151002067/transport_change.h"

#include "lessons/e15/e151002067/switches.h"

namespace vq::app::e151002067 {
namespace {

// The timelines' thresholds, single-precision seconds as the scene data's timelines were cut.
constexpr double busRideEnd = double(21.03f), mapWalkEnd = double(21.499f), busanArrival = double(6.8f);
// A float literal widened to double keeps its rounding: double(0.1f) is about 0.1000000015, not
// 0.1. 48.5 has an exact binary form, so it needs no such cast. yeosuRideStart lies 0.01 s after
// gwangjuRideEnd, so key 6 of Activity_Time picks the timeline up just past the point where key 5
// lets it stop.
constexpr double yeosuStill = double(0.1f), gwangjuRideStart = double(18.33f), gwangjuRideEnd = 48.5,
                 yeosuRideStart = double(48.51f);

using namespace switches;

}  // namespace

// Entering a state stops whatever the last one started, then switches the screens of the new one.
void MainController::SetGameState(EGameState state) {
    // This has to stay ahead of the switch: the cases below start the new state's routines, and a
    // stop placed after them would end those too.
    stopAllRoutines();
    audioTextController->StopVoice();
    // Recorded before any screen is switched, because ButtonInteracable and StateDelay read
    // gameState to decide which buttons to free.
    gameState = state;
    logInfo("Current State : {0}", stateName(state));
    switch (state) {
        case eGame_SELECT:
            stageMenuController->ChangeStageMenu(0);
            SetUIObject();
            break;
        case eGame_ACTIVITY1:
            unlock();
            vrModeSelect->ResumeVR();
            arrow(eCheckArrowSelectActive1);
            voice(eNA_17_02_01);
            // The line above starts the first voice line and the chained ones each wait for the
            // playing line to end, so voice comes before chain. The states that call chain are the
            // same ones that have a case in AudioDelay; a state added to one needs its entry in
            // the other.
            chain(state);
            stageMenuController->ChangeStageMenu(1);
            stageReset();
            PlayerMovePosition(state);
            show({CanvasAttendingBusanMeeting, of(button1980), of(button2020), of(buttonFromFirst)});
            hide({CanvasActivity2, of(buttonGotoBusStopStation)});
            break;
        case eGame_ACTIVITY2:
            stopAllRoutines();
            unlock();
            stageMenuController->ChangeStageMenu(2);
            vrModeSelect->ResumeVR();
            stageReset();
            PlayerMovePosition(state);
            show({CanvasActivity2, of(buttonFromFirst)});
            hide({CanvasAttendingBusanMeeting, of(buttonPM5o_Clock)});
            arrow(eCheckArrowActivity2);
            voice(eNA_17_04_01);
            break;
        // The sub-states are only sorted by branch here, after the common stop and record above. A
        // new sub-state needs a label both here and in its enter method; with either one absent it
        // falls to a default that changes no screen.
        case eGame_ACTIVITY1_1:
        case eGame_ACTIVITY1_1_1_Clone:
        case eGame_ACTIVITY1_1_1:
        case eGame_ACTIVITY1_1_2:
        case eGame_ACTIVITY1_1_3:
        case eGame_ACTIVITY1_1_4: enterBusan1980(state); break;
        case eGame_ACTIVITY1_2:
        case eGame_ACTIVITY1_2_2:
        case eGame_ACTIVITY1_2_3:
        case eGame_ACTIVITY1_2_4:
        case eGame_ACTIVITY1_2_5:
        case eGame_ACTIVITY1_2_6:
        case eGame_ACTIVITY1_2_7: enterBusan2020(state); break;
        case eGame_ACTIVITY2_1:
        case eGame_ACTIVITY2_1_1:
        case eGame_ACTIVITY2_2:
        case eGame_ACTIVITY2_2_1:
        case eGame_ACTIVITY2_2_2:
        case eGame_ACTIVITY2_2_3:
        case eGame_ACTIVITY2_2_4:
        case eGame_ACTIVITY2_3_1:
        case eGame_ACTIVITY2_3_2:
        case eGame_ACTIVITY2_3_3:
        case eGame_ACTIVITY2_3_4: enterYeosu(state); break;
        // eGAME_INIT lands here: it is recorded and logged, but the intro screens come from
        // StartGame.
        default: break;
    }
}

void MainController::enterBusan1980(EGameState state) {
    switch (state) {
        case eGame_ACTIVITY1_1:
            show({ImageTitle, ImageTitle_HMD, CanvasActivity1_1, of(buttonGotoBusStop), of(buttonReturnFirst)});
            hide({of(button1980), of(button2020), CanvasActivity1_2, of(buttonFromFirst), CanvasAttendingBusanMeeting});
            hide(routeOutlines());
            hide({SuitMan_1_1_1, BusAll100});
            unlock();
            titles("1980년 부산 전시회 참석하기");
            // The label is shared between states. This wording stays on it until SetUIObject or
            // eGame_ACTIVITY1_2_7 writes the return-to-start text again, so a state that shows the
            // button with another meaning must set the text itself.
            textButton->setText("버스정류장 가기");
            arrow(eCheckArrowGoToBusStop);
            voice(eNA_17_02_02);
            chain(state);
            usable({buttonReturnFirst, buttonGetOnBus, buttonDonotGetOnBus}, true);
            Activity1_1_1->initialTime = 0;
            break;
        case eGame_ACTIVITY1_1_1_Clone:
            show({PeopleStreet, CanvasActivity1_1_1_Clone, watchAll, Clock, SuitMan_1_1_1});
            hide({CanvasActivity1_1, CanvasActivity1_1_1});
            Activity1_1_1_Clone->play();
            PlayerMovePosition(state);
            clock(-233, 0);
            voice(eNA_17_02_03);
            chain(state);
            // The clone state and eGame_ACTIVITY1_1_1 write to the same label, bus 59 here and bus
            // 100 there, so each sets its text on entry instead of relying on what the other left.
            BusStopTitleText->setText("59번 버스가 왔습니다.\n방향을 보고 타야 할 지 타지 않아야 할 지 선택하세요.");
            break;
        case eGame_ACTIVITY1_1_1:
            show({CanvasActivity1_1_1, watchAll, Clock, SuitMan_1_1_1, descriptionWindow});
            hide({CanvasActivity1_1_1_Clone, CanvasActivity1_1, CanvasActivity1_2});
            unlock();
            arrow(eCheckArrowSelectButton);
            // No voice line is started directly in this state. The first one, eNA_17_02_05, comes
            // from the matching case in AudioDelay.
            chain(state);
            clock(-242, -150);
            usable({buttonDonotGetOnBus, buttonGetOnBus}, true);
            BusStopTitleText->setText("100번 버스가 왔습니다.\n방향을 보고 타야 할 지 타지 않아야 할 지 선택하세요.");
            break;
        case eGame_ACTIVITY1_1_2:
            show({CanvasActivity1_1_2, PeopleStreet, watchAll});
            hide({CanvasActivity1_1, CanvasActivity1_1_1, CanvasActivity1_1_1_Clone, CanvasActivity1_1_3,
                  CanvasActivity1_1_4, CanvasActivity1_2, descriptionWindow, Clock});
            vrModeSelect->ResumeVR();
            voice(eNA_17_02_06);
            chain(state);
            PlayerMovePosition(state);
            // The state leaves by itself: key 1 polls the timeline until it passes 21.03 s, fades
            // and runs DelayCanvas, which enters eGame_ACTIVITY1_1_3 one second later. Voice lines
            // still queued by then are dropped, since SetGameState stops the routines and the
            // voice.
            run(Activity_Time(Activity1_1_2, 1));
            break;
        case eGame_ACTIVITY1_1_3:
            // Busan at night all round, in place of the home town that the pupil left in the morning.
            show({CanvasActivity1_1_3, of(buttonGotoBusStopStation), Busan1980_360});
            hide({CanvasActivity1_1, CanvasActivity1_1_1, CanvasActivity1_1_2, CanvasActivity1_1_4, CanvasActivity1_2,
                  PeopleStreet, SuitMan_1_1_1, Activity1_1_2_3D});
            showSprite(Activity1_1_3, BgBusStop, 0);
            arrow(eCheckArrowBusStopStation);
            voice(eNA_17_02_07);
            chain(state);
            clock(-270, -207);
            // Reset on each entry, so a repeat visit starts from 0 whatever value the last one
            // left.
            BusStationKey = 0;
            buttonGotoBusStopStation->setInteractable(true);
            PlayerMovePosition(state);
            break;
        case eGame_ACTIVITY1_1_4:
            // The map's parent node is shown and Gallery and buttonBexcoAttend are hidden for the
            // walk. Key 3 of Activity_Time turns this round once the timeline passes 21.499 s: it
            // brings up both and hides the map with its parent.
            show({CanvasActivity1_1_4, Activity1_1_4_Map->node().parent()});
            hide({CanvasActivity1_1, CanvasActivity1_1_1, CanvasActivity1_1_2, CanvasActivity1_1_3, Gallery,
                  of(buttonBexcoAttend), CanvasActivity1_2});
            run(Activity_Time(Activity1_1_4_Map, 3));
            arrow(eCheckArrowBexcoAttend);
            voice(eNA_17_02_09);
            break;
        default: break;
    }
}

void MainController::enterBusan2020(EGameState state) {
    // Each state of the 2020 trip shows its own canvas among the seven.
    const auto only = [this](const Ref<Node>& canvas) {
        hide(busan1980(false));
        // One pass turns the wanted canvas on and its siblings off, so a caller need not know
        // which one was showing before. The loop touches just the nodes that busan2020() returns;
        // panoramas and buttons are left to each case.
        for (const Ref<Node>& other : busan2020()) other->setActive(other == canvas);
    };
    switch (state) {
        case eGame_ACTIVITY1_2:
            show({CanvasActivity1_2});
            hide({CanvasAttendingBusanMeeting});
            hide(busan1980());
            hide({ImageTitle, ImageTitle_HMD, of(buttonFromFirst), of(buttonBexcoAttend), SubWayToSeoul360,
                  Busan1980_360, FrontDoor360, SeoulStationToBusan360, of(buttonGoToSeoul), of(buttonGoToBusan)});
            buttonAttendingWork->setInteractable(true);
            arrow(eCheckArrowAttendingWork);
            voice(eNA_17_03_01);
            chain(state);
            break;
        case eGame_ACTIVITY1_2_2:
            show({CanvasActivity1_2_2, SubWayToSeoul360_Chro, watchAll, Clock});
            hide(busan1980(false));
            hide({CanvasActivity1_2, SubWayToSeoul360, seoulStation_Entry, SeoulStationToBusan360});
            clock(-298.25f, 0);
            // Three states pick from the same Ticket set by index: 0 here, 4 in
            // eGame_ACTIVITY2_2_1 and 6 in eGame_ACTIVITY2_3_1. Reordering the set changes the
            // picture in all three.
            showSprite(TicketImage, Ticket, 0);
            arrow(eCheckArrowAm11o_ClockButton);
            voice(eNA_17_03_03);
            chain(state);
            break;
        case eGame_ACTIVITY1_2_3:
            only(CanvasActivity1_2_3);
            show({SubWayToSeoul360, of(buttonGoToSeoul)});
            hide({SubWayToSeoul360_Chro, seoulStation_Platform});
            clock(60, 0);
            arrow(eCheckArrowGoToSeoul);
            voice(eNA_17_03_06);
            break;
        case eGame_ACTIVITY1_2_4:
            only(CanvasActivity1_2_4);
            show({seoulStation_Platform, of(buttonGoToBusan)});
            hide({SubWayToSeoul360, FrontDoor360, SeoulStationToBusan360});
            clock(30, 0);
            arrow(eCheckArrowGoToBusan);
            voice(eNA_17_03_07);
            chain(state);
            break;
        case eGame_ACTIVITY1_2_5:
            only(CanvasActivity1_2_5);
            show({BusanStation360});
            hide({of(buttonGoToSeoulStation), SubWayToSeoul360, of(buttonGoToBusan), FrontDoor360,
                  SeoulStationToBusan360, seoulStation_Platform});
            logInfo("여기왔음 1_2_5");
            clock(-45, -180);
            voice(eNA_17_03_09);
            // Nothing has to be pressed to leave this state. Key 2 waits for the timeline to pass
            // 6.8 s and DelayCanvas adds one second, so eGame_ACTIVITY1_2_6 follows about 7.8 s
            // after a start from zero.
            run(Activity_Time(Activity1_2_5, 2));
            break;
        case eGame_ACTIVITY1_2_6:
            only(CanvasActivity1_2_6);
            // This case sets no arrow of its own. Activity_Time has already pointed it at the
            // Seoul station button before the change, in key 2.
            show({of(buttonGoToSeoulStation), SeoulStationToBusan360});
            hide({SubWayToSeoul360, FrontDoor360, BusanStation360});
            voice(eNA_17_03_10);
            buttonGoToSeoulStation->setInteractable(true);
            clock(-147, 16);
            break;
        case eGame_ACTIVITY1_2_7:
            hide(busan1980());
            only(CanvasActivity1_2_7);
            show({FrontDoor360, suitMan, of(buttonFromFirst)});
            hide({SeoulStationToBusan360});
            textButton->setText("시작화면으로 돌아가기");
            clock(-235, 0);
            arrow(eCheckArrowFromfirst);
            voice(eNA_17_03_11);
            chain(state);
            break;
        default: break;
    }
}

void MainController::enterYeosu(EGameState state) {
    switch (state) {
        case eGame_ACTIVITY2_1:
            show({ImageTitle, ImageTitle_HMD, CanvasActivity2_1});
            hide({CanvasActivity1_1, CanvasActivity2, CanvasActivity2_1_1, of(buttonFromFirst), watchAll, Clock});
            titles("1980년 여수 가기");
            // The title canvas gives way to the terminal without a press: DelayCanvas waits 5.5 s
            // for eGame_ACTIVITY2_1_1 and then enters it.
            run(DelayCanvas(eGame_ACTIVITY2_1_1));
            voice(eNA_17_04_02);
            break;
        case eGame_ACTIVITY2_1_1:
            show({BusTerminal, CanvasActivity2_1_1, Activity2_1_1_MoveBus});
            hide({GwangJuTerminal, YeosuTerminal, SevenHours, ThreeHours, GoToYeosuByTime, CanvasActivity1_1,
                  CanvasActivity2, CanvasActivity2_1});
            voice(eNA_17_04_03);
            chain(state);
            run(Activity_Time(Activity2_1_1_CanvasActivity2_1_1, 4));
            // Both terminals start locked and are freed in order. AudioDelay frees Gwangju when
            // line eNA_17_04_04 has ended, and key 5 of Activity_Time frees Yeosu when the
            // timeline reaches 48.5 s. The ButtonSwitch is switched together with the lock and may
            // be absent, hence the test.
            for (const Ref<Button>& terminal : {buttonGwangJuBusTerminal, buttonYeosuBusTerminal}) {
                terminal->setInteractable(false);
                if (const Ref<ButtonSwitch> look = terminal->node().get<ButtonSwitch>()) look->setEnabled(false);
            }
            arrow(eCheckArrowGoToYeosuByTime);
            break;
        case eGame_ACTIVITY2_2:
            showOnlyYeosu(CanvasActivity2_2);
            hide({ImageTitle, ImageTitle_HMD, of(buttonBookTrainTicketToYeosu)});
            // The stop must stay ahead of chain; in the other order it would end the voice routine
            // that chain is there to start.
            stopAllRoutines();
            chain(state);
            break;
        case eGame_ACTIVITY2_2_1:
            showOnlyYeosu(CanvasActivity2_2_1);
            hide({watchAll, Clock, of(buttonFromFirst)});
            titles("2020년 KTX로 여수 가기");
            showSprite(YeosuTicketImage_KTX, Ticket, 4);
            arrow(eCheckArrowYeosuButton);
            voice(eNA_17_04_13);
            chain(state);
            break;
        case eGame_ACTIVITY2_2_2:
            showOnlyYeosu(CanvasActivity2_2_2);
            show({of(buttonGoToSeoul), SubWayToSeoul360});
            arrow(eCheckArrowGoToSeoul);
            voice(eNA_17_04_15);
            break;
        case eGame_ACTIVITY2_2_3:
            showOnlyYeosu(CanvasActivity2_2_3);
            show({of(buttonGoToYeosuExpoStation), SeoulStationToBusan360});
            hide({of(buttonGoToSeoul), SubWayToSeoul360});
            arrow(eCheckArrowGoToYeosuExpoStation);
            voice(eNA_17_04_16);
            chain(state);
            break;
        case eGame_ACTIVITY2_2_4:
            showOnlyYeosu(CanvasActivity2_2_4);
            show({of(buttonOtherWayMoving), YeosuExpo360});
            hide({of(buttonGoToYeosuExpoStation), SubWayToSeoul360, SeoulStationToBusan360});
            arrow(eCheckArrowOtherWayMoving);
            voice(eNA_17_04_18);
            chain(state);
            break;
        case eGame_ACTIVITY2_3_1:
            showOnlyYeosu(CanvasActivity2_3_1);
            hide({of(buttonFromFirst), of(buttonOtherWayMoving), of(buttonGoToSeoulStation),
                  of(buttonGoToYeosuExpoStation), YeosuExpo360});
            showSprite(YeosuTicketImage_AIR, Ticket, 6);
            titles("2020년 비행기로 여수 가기");
            arrow(eCheckArrowBookTrainTicketYeosu);
            voice(eNA_17_04_21);
            chain(state);
            break;
        case eGame_ACTIVITY2_3_2:
            showOnlyYeosu(CanvasActivity2_3_2);
            show({of(buttonToKimpoAir), SubWayToSeoul360});
            hide({of(buttonBookTrainTicketToYeosu)});
            arrow(eCheckArrowGoToKimpoAir);
            voice(eNA_17_04_23);
            break;
        case eGame_ACTIVITY2_3_3:
            showOnlyYeosu(CanvasActivity2_3_3);
            show({KimpoAir360});
            hide({of(buttonToKimpoAir), SubWayToSeoul360});
            // The rest of this state runs in AudioDelay: it swaps the outside panorama for the
            // inside one, speaks two lines and moves on to eGame_ACTIVITY2_3_4. Timing changes
            // belong there.
            chain(state);
            break;
        case eGame_ACTIVITY2_3_4:
            showOnlyYeosu(CanvasActivity2_3_4);
            show({of(buttonFromFirst), yeosuAIR});
            hide({KimpoAir360, InKimpoAir360, of(buttonToKimpoAir), SubWayToSeoul360});
            arrow(eCheckArrowFromfirst);
            voice(eNA_17_04_26);
            chain(state);
            break;
        default: break;
    }
}

// The select menu: nothing of an activity is left over.
void MainController::SetUIObject() {
    hide({PanelDialogue});
    show({modeSelectAnd3D, of(buttonReturnFirst)});
    hide({canvasSelectMode});
    show({canvasSelectMenu});
    hide({CanvasAttendingBusanMeeting});
    hide(busan1980());
    hide({suitMan, MoveBus, PeopleStreet, Activity1_1_2_3D});
    PlayerMovePosition(eGame_SELECT);
    hide(busan2020());
    hide(yeosu());
    hide({Activity2_1_1_MoveBus, descriptionWindow, of(buttonBookTrainTicketToYeosu), of(buttonGoToYeosuExpoStation),
          of(buttonOtherWayMoving), of(buttonToKimpoAir), of(buttonFromFirst), of(buttonGoToSeoul),
          of(buttonGotoBusStopStation), Gallery, watchAll, Clock});
    clock(0, 0);
    hide({canvasSpeech, girl_walk, ImageTitle, ImageTitle_HMD});
    textButton->setText("시작화면으로 돌아가기");
    textYear1980->setText("1980년 부산 전시회 참석하기");
    textYear2020->setText("2020년 부산 벡스코 전시회 참석하기");
    arrow(eCheckArrowSelectMenu);
    hide({SubWayToSeoul360, SubWayToSeoul360_Chro, FrontDoor360, KimpoAir360, InKimpoAir360, BusanStation360,
          Busan1980_360, SeoulStationToBusan360, YeosuExpo360, seoulStation_Platform, seoulStation_Entry, yeosuAIR,
          of(buttonGoToBusan)});
    // The explicit unlock matters because a state change can stop ButtonInteracable halfway, after
    // it has locked these buttons and before it has freed them. button3D and buttonHMD are not in
    // this list; StateDelay frees them when it arrives in the menu.
    usable({buttonAttendingBusanMeeting, buttonGoToYeosu, buttonMenuHome, buttonMenuExit, buttonReturnFirst, button1980,
            button2020},
           true);
    for (const Ref<Button>& button : routeButtons()) button->setInteractable(true);
    hide(routeOutlines());
    hide({of(buttonAM11o_Clock), of(buttonPM5o_Clock)});
    restFigure();
}

// The routines.

Routine MainController::StartGame() {
    // Everything is set before the first wait, so no activity canvas shows behind the intro. The
    // intro stays up for two seconds, with the fade starting after the first, and is then replaced
    // by the mode choice.
    show({canvasIntro});
    hide({canvasSelectMode, CanvasAttendingBusanMeeting});
    hide(busan1980());
    hide(busan2020());
    hide(yeosu());
    hide({of(buttonBookTrainTicketToYeosu), of(buttonGoToYeosuExpoStation), of(buttonBexcoAttend),
          of(buttonOtherWayMoving), of(buttonToKimpoAir), of(buttonFromFirst), of(buttonGoToSeoul), ImageTitle,
          ImageTitle_HMD, of(buttonGotoBusStopStation), descriptionWindow, watchAll, Clock});
    co_await seconds(1);
    fade();
    co_await seconds(1);
    hide({canvasIntro});
    show({canvasSelectMode, modeSelectAnd3D});
}

// A press locks the way on and frees it step by step. The engine resumes routines that fall due in one frame in the
// order they were started, and every handler starts this before its delayed change: a step due with the change runs
// first, so the route buttons never stay locked behind it.
Routine MainController::ButtonInteracable() {
    usable({button1980, button2020, buttonAttendingBusanMeeting, buttonGoToYeosu, buttonMenuHome, buttonMenuExit,
            buttonReturnFirst, button3D, buttonHMD, buttonGotoBusStop},
           false);
    // The list is held in a local that lives in the coroutine across its waits, so the buttons
    // freed at the end are exactly those locked here.
    const List<Ref<Button>> route = routeButtons();
    for (const Ref<Button>& button : route) button->setInteractable(false);
    // These are separate tests, not an else chain, and each reads gameState afresh after the waits
    // before it. The waits add up: a press in the select menu frees the activity buttons after 1 s
    // and the return and route buttons after 2 s, while in eGAME_INIT the mode buttons come back
    // at 1.5 s and the rest at 2.5 s. In a state without a test the final block runs after 1 s.
    if (gameState == eGAME_INIT) {
        co_await seconds(1.5f);
        usable({button3D, buttonHMD}, true);
    }
    if (gameState == eGame_SELECT) {
        co_await seconds(1);
        usable({buttonAttendingBusanMeeting, buttonGoToYeosu, buttonMenuHome, buttonMenuExit}, true);
    }
    if (gameState == eGame_ACTIVITY1) {
        co_await seconds(1);
        usable({button1980, button2020, buttonMenuHome, buttonMenuExit}, true);
    }
    if (gameState == eGame_ACTIVITY1_1) {
        co_await seconds(1);
        usable({buttonGotoBusStop, buttonMenuHome, buttonMenuExit}, true);
    }
    co_await seconds(1);
    usable({buttonMenuHome, buttonMenuExit, buttonReturnFirst}, true);
    for (const Ref<Button>& button : route) button->setInteractable(true);
}

Routine MainController::StateDelay(EGameState state) {
    co_await seconds(1);
    enter(state);
    // Read after enter, so the test sees the state that holds by then. ButtonInteracable locks
    // these two buttons and frees them only in eGAME_INIT, and SetUIObject leaves them out, so
    // without this line they could stay locked in the menu.
    if (gameState == eGame_SELECT) usable({button3D, buttonHMD}, true);
}

Routine MainController::DelayCanvas(EGameState state) {
    // Each listed state has its own wait before it is entered. The bus ride waits 6.5 s, fades and
    // waits 1 s more, 7.5 s in all. For several one-second cases the caller has just called fade,
    // so the screens change a second after the fade begins.
    switch (state) {
        case eGame_ACTIVITY1_1_1: co_await seconds(6); break;
        case eGame_ACTIVITY1_1_2:
            co_await seconds(6.5f);
            fade();
            co_await seconds(1);
            break;
        case eGame_ACTIVITY1_1_3:
        case eGame_ACTIVITY1_2_3:
        case eGame_ACTIVITY1_2_5:
        case eGame_ACTIVITY1_2_6:
        case eGame_ACTIVITY2_3_4: co_await seconds(1); break;
        case eGame_ACTIVITY2_1_1: co_await seconds(5.5f); break;
        case eGame_ACTIVITY2_2_2: break;
        case eGame_ACTIVITY2_3_2: co_await seconds(2); break;
        // Leaves the coroutine without reaching enter, so a state that has no case above is never
        // entered by this routine. A state without a delay still needs a case, as
        // eGame_ACTIVITY2_2_2 has.
        default: co_return;
    }
    enter(state);
}

Routine MainController::AudioDelay(EGameState state, int key) {
    // Each afterVoice waits for the line before it and returns once its own has been started, not
    // finished. A step that must follow the end of the last line therefore needs a voiceEnded of
    // its own.
    switch (state) {
        case eGame_ACTIVITY1: co_await afterVoice(eNA_17_02_01_01); break;
        case eGame_ACTIVITY1_1:
            co_await afterVoice(eNA_17_02_02_01);
            co_await afterVoice(eNA_17_02_02_02);
            break;
        case eGame_ACTIVITY1_1_1_Clone:
            co_await afterVoice(eNA_17_02_03_01);
            co_await afterVoice(eNA_17_02_03_02);
            break;
        case eGame_ACTIVITY1_1_1:
            co_await afterVoice(eNA_17_02_05);
            co_await afterVoice(eNA_17_02_05_01);
            co_await afterVoice(eNA_17_02_05_02);
            break;
        case eGame_ACTIVITY1_1_2:
            co_await afterVoice(eNA_17_02_06_01);
            co_await afterVoice(eNA_17_02_06_02);
            break;
        case eGame_ACTIVITY1_1_3: co_await afterVoice(eNA_17_02_07_01); break;
        case eGame_ACTIVITY1_2:
            co_await afterVoice(eNA_17_03_01_01);
            co_await afterVoice(eNA_17_03_01_02);
            break;
        case eGame_ACTIVITY1_2_2:
            if (key == 1) {
                co_await afterVoice(eNA_17_03_05_01);
            } else {
                co_await afterVoice(eNA_17_03_04);
                // Counted from the start of eNA_17_03_04, not from its end: the clock button and
                // its outline appear one second into that line.
                co_await seconds(1);
                show({of(buttonAM11o_Clock), Active_1_2_2_OutlineObject});
            }
            break;
        case eGame_ACTIVITY1_2_4: co_await afterVoice(eNA_17_03_08); break;
        case eGame_ACTIVITY1_2_7: co_await afterVoice(eNA_17_03_12); break;
        case eGame_ACTIVITY2_1_1:
            co_await afterVoice(eNA_17_04_04);
            // Waits for eNA_17_04_04 itself to end, so the terminal cannot be pressed while the
            // instruction is still being spoken.
            co_await voiceEnded();
            buttonGwangJuBusTerminal->setInteractable(true);
            if (const Ref<ButtonSwitch> look = buttonGwangJuBusTerminal->node().get<ButtonSwitch>()) {
                look->setEnabled(true);
            }
            break;
        case eGame_ACTIVITY2_2:
            co_await afterVoice(eNA_17_04_11);
            co_await afterVoice(eNA_17_04_12);
            co_await afterVoice(eNA_17_04_12_01);
            break;
        case eGame_ACTIVITY2_2_1:
            co_await voiceEnded();
            // The first button and its outline are shown and the second pair hidden in one go, so
            // a repeat visit begins at the first step again. eGame_ACTIVITY2_3_1 does the same
            // with its own two pairs.
            show({of(LookUpButton), Active_2_1_1_OutlineObject});
            hide({of(ReservationButton), Active_2_1_1_OutlineObject2});
            voice(eNA_17_04_14);
            break;
        case eGame_ACTIVITY2_2_3: co_await afterVoice(eNA_17_04_17); break;
        case eGame_ACTIVITY2_2_4:
            co_await afterVoice(eNA_17_04_19);
            co_await afterVoice(eNA_17_04_20);
            break;
        case eGame_ACTIVITY2_3_1:
            co_await voiceEnded();
            show({of(SearchingButton), Active_2_3_1_OutlineOjbect});
            hide({of(SelectButton), Active_2_3_1_OutlineOjbect2});
            voice(eNA_17_04_22);
            break;
        case eGame_ACTIVITY2_3_3:
            co_await seconds(2);
            show({InKimpoAir360});
            hide({KimpoAir360});
            voice(eNA_17_04_24);
            co_await afterVoice(eNA_17_04_25);
            // Without this wait the fade would come one second after eNA_17_04_25 starts and cut
            // it off. With it, the next state follows two seconds after that line ends: one here
            // and one in DelayCanvas.
            co_await voiceEnded();
            co_await seconds(1);
            fade();
            run(DelayCanvas(eGame_ACTIVITY2_3_4));
            break;
        case eGame_ACTIVITY2_3_4:
            co_await afterVoice(eNA_17_04_27);
            co_await afterVoice(eNA_17_04_28);
            break;
        default: break;
    }
}

// The director is taken by value, so the coroutine keeps its own handle across the frames it
// waits. Buskey picks the timeline's part. The polls look once a frame, so a threshold is overshot
// by up to one frame, about 0.017 s at 60 frames a second.
Routine MainController::Activity_Time(Ref<Director> t, int Buskey) {
    switch (Buskey) {
        case 1:
            t->play();
            logInfo("Activity1_1_2");
            while (t->time() <= busRideEnd) co_await nextFrame();
            // Rewound before the stop, so the time past 21.03 s is not left on the director for
            // the next ride's poll to find.
            t->setTime(0);
            t->stop();
            fade();
            run(DelayCanvas(eGame_ACTIVITY1_1_3));
            break;
        case 2:
            t->play();
            logInfo("Activity1_2_5");
            while (t->time() <= busanArrival) co_await nextFrame();
            fade();
            run(DelayCanvas(eGame_ACTIVITY1_2_6));
            arrow(eCheckArrowGoToSeoulStation);
            break;
        case 3:
            t->play();
            logInfo("Activity1_1_4");
            while (t->time() <= mapWalkEnd) co_await nextFrame();
            voice(eNA_17_02_10);
            show({Gallery});
            hide({watchAll, Clock});
            show({of(buttonBexcoAttend)});
            logInfo("전시회 화면!!");
            hide({Ref<Node>(&t->node()), t->node().parent()});
            hide({MoveBus});
            break;
        case 4:
            // Keys 4 and 5 act on this one timeline and do nothing for another director. Key 4
            // starts it at 0.1 s and stops it about a tenth of a second later, leaving the long
            // rides to keys 5 and 6.
            if (t != Activity2_1_1_CanvasActivity2_1_1) break;
            t->initialTime = yeosuStill;
            t->play();
            co_await seconds(0.1f);
            t->stop();
            break;
        case 5:
            if (t != Activity2_1_1_CanvasActivity2_1_1) break;
            logInfo("여기탐!");
            // initialTime is set before play so that this ride begins at 18.33 s instead of the
            // 0.1 s left by key 4. The poll then ends at 48.5 s or just after, and only then is
            // the Yeosu terminal freed.
            t->initialTime = gwangjuRideStart;
            t->play();
            while (t->time() < gwangjuRideEnd) co_await nextFrame();
            logInfo("t 시간{0}", t->time());
            t->stop();
            buttonYeosuBusTerminal->setInteractable(true);
            if (const Ref<ButtonSwitch> look = buttonYeosuBusTerminal->node().get<ButtonSwitch>()) {
                look->setEnabled(true);
            }
            break;
        case 6:
            // Plays on from 48.51 s with no poll, no stop and no state change, so whatever follows
            // this ride has to be started elsewhere.
            t->initialTime = yeosuRideStart;
            t->play();
            break;
        default: break;
    }
}

// Waits for the line that plays to end, checking at once and then every frame.
Routine MainController::voiceEnded() {
    while (!audioTextController->IsPlayEnd()) co_await nextFrame();
}

Routine MainController::afterVoice(EAUDIO_VOICE next) {
    co_await voiceEnded();
    voice(next);
}

// The two small looks of the scene.

void ButtonSwitch::update() {
    const Ref<Button> button = node().get<Button>();
    const Ref<Image> image = node().get<Image>();
    if (!image) return;
    // A locked button stays blue and time does not advance, so the blink picks up where it paused
    // once the button is freed. A node without a Button blinks all the time.
    if (button && !button->interactable) {
        image->setSprite(blueButton);
        return;
    }
    if (time < 0.5f) {
        image->setSprite(redButton);
    } else {
        image->setSprite(blueButton);
        // The reset comes after the sprite is chosen and before the delta is added. With frames of
        // 0.25 s, the frame at 1.25 is still blue, time becomes 0 and then 0.25, and the next
        // frame is red.
        if (time > 1.0f) time = 0;
    }
    time += Time::delta();
}

void BlinkAnim::update() {
    const Ref<SpriteRenderer> renderer = node().get<SpriteRenderer>();
    if (!renderer) return;
    if (time < 0.5f) {
        // Alpha falls from 1 to 0.5 in the first half second and climbs back in the second: 0.2
        // gives 0.8, and 0.7 gives 0.7. Both branches meet at 0.5, so there is no jump. The colour
        // is written whole, so any other tint on the renderer is replaced by white.
        renderer->color = Color(1, 1, 1, 1 - time);
    } else {
        renderer->color = Color(1, 1, 1, time);
        if (time > 1.0f) time = 0;
    }
    time += Time::delta();
}

}  // namespace vq::app::e151002067
