/*
 * Runs one lesson scene as a state machine, with two small animations beside it. A button press
 * usually starts a fade and a routine that sets the next state a second later; entering a state
 * brings up its board, surroundings, clock time and narration, and some states lead on by
 * themselves. The steps share gameState, the two bus counters and the scene objects named in
 * VQ_EXPOSE. Waits and timelines outlast the press that began them, so leaving a trip midway has
 * to end them. ButtonSwitch and BlinkAnim keep their own timers and use none of the controller's
 * state.
 */
#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e151002067 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // Values count up from 0 in steps of one, but the names have gaps (no eNA_17_03_02, no
    // eNA_17_04_05), so a value can't be worked out from its name: eNA_17_04_01 is 34. A line put
    // in or taken out here shifts every later value against the clip table, which must change with
    // it.
    eNA_17_02_01,
    eNA_17_02_01_01,
    eNA_17_02_02,
    eNA_17_02_02_01,
    eNA_17_02_02_02,
    eNA_17_02_03,
    eNA_17_02_03_01,
    eNA_17_02_03_02,
    eNA_17_02_04,
    eNA_17_02_05,
    eNA_17_02_05_01,
    eNA_17_02_05_02,
    eNA_17_02_06,
    eNA_17_02_06_01,
    eNA_17_02_06_02,
    eNA_17_02_07,
    eNA_17_02_07_01,
    eNA_17_02_08,
    eNA_17_02_09,
    eNA_17_02_10,
    eNA_17_03_01,
    eNA_17_03_01_01,
    eNA_17_03_01_02,
    eNA_17_03_03,
    eNA_17_03_04,
    eNA_17_03_05,
    eNA_17_03_05_01,
    eNA_17_03_06,
    eNA_17_03_07,
    eNA_17_03_08,
    eNA_17_03_09,
    eNA_17_03_10,
    eNA_17_03_11,
    eNA_17_03_12,
    eNA_17_04_01,
    eNA_17_04_02,
    eNA_17_04_03,
    eNA_17_04_04,
    eNA_17_04_06,
    eNA_17_04_07,
    eNA_17_04_07_01,
    eNA_17_04_08,
    eNA_17_04_09,
    eNA_17_04_10,
    eNA_17_04_11,
    eNA_17_04_12,
    eNA_17_04_12_01,
    eNA_17_04_13,
    eNA_17_04_14,
    eNA_17_04_15,
    eNA_17_04_16,
    eNA_17_04_17,
    eNA_17_04_18,
    eNA_17_04_19,
    eNA_17_04_20,
    eNA_17_04_21,
    eNA_17_04_22,
    eNA_17_04_23,
    eNA_17_04_24,
    eNA_17_04_25,
    eNA_17_04_26,
    eNA_17_04_27,
    eNA_17_04_28,
};

/// Travel then and now: to an exhibition in Busan and to Yeosu, in 1980 by bus and in 2020 by train or plane, with a
/// clock that shows how long each trip takes. One scene, in the 3D view or in the viewer; a press usually fades and
/// leads on one second later, while the pressed screen's buttons unlock step by step.
class MainController : public StageController {
public:
    // The 1980 stop has two states, and the Clone one comes first: there bus 59 calls, then
    // eGame_ACTIVITY1_1_1 brings bus 100. Not every state is passed through: buttonAttendingWork
    // leads from eGame_ACTIVITY1_2 straight to eGame_ACTIVITY1_2_2.
    enum EGameState {
        eGAME_INIT,
        eGame_SELECT,
        eGame_ACTIVITY1,
        eGame_ACTIVITY1_1,
        eGame_ACTIVITY1_1_1_Clone,
        eGame_ACTIVITY1_1_1,
        eGame_ACTIVITY1_1_1_Result,
        eGame_ACTIVITY1_1_2,
        eGame_ACTIVITY1_1_3,
        eGame_ACTIVITY1_1_4,
        eGame_ACTIVITY1_2,
        eGame_ACTIVITY1_2_1,
        eGame_ACTIVITY1_2_2,
        eGame_ACTIVITY1_2_3,
        eGame_ACTIVITY1_2_4,
        eGame_ACTIVITY1_2_5,
        eGame_ACTIVITY1_2_6,
        eGame_ACTIVITY1_2_7,
        eGame_ACTIVITY2,
        eGame_ACTIVITY2_1,
        eGame_ACTIVITY2_1_1,
        eGame_ACTIVITY2_1_2,
        eGame_ACTIVITY2_2,
        eGame_ACTIVITY2_2_1,
        eGame_ACTIVITY2_2_2,
        eGame_ACTIVITY2_2_3,
        eGame_ACTIVITY2_2_4,
        eGame_ACTIVITY2_3_1,
        eGame_ACTIVITY2_3_2,
        eGame_ACTIVITY2_3_3,
        eGame_ACTIVITY2_3_4,
        eGame_Yeosu_Start,
        eGame_Yeosu_Tutorial1,
    };
    enum EArrowTargetRect {
        eCheckArrowSelectMenu,
        eCheckArrowSelectActive1,
        eCheckArrowGoToBusStop,
        eCheckArrowSelectButton,
        eCheckArrowBusStopStation,
        eCheckArrowBexcoAttend,
        eCheckArrowAttendingWork,
        eCheckArrowKTXadvance,
        eCheckArrowAm11o_ClockButton,
        eCheckArrowGoToSeoul,
        eCheckArrowGoToBusan,
        eCheckArrowGoToSeoulStation,
        eCheckArrowFromfirst,
        eCheckArrowGoToYeosuByTime,
        eCheckArrowActivity2,
        eCheckArrowActivity2_2,
        eCheckArrowBookTrainTicketYeosu,
        eCheckArrowGoToYeosuExpoStation,
        eCheckArrowOtherWayMoving,
        eCheckArrowGoToKimpoAir,
        eCheckArrowPm5o_ClockButton,
        eCheckArrowYeosuButton,
    };

    Ref<Node> canvasSelectMode, modeSelectAnd3D, canvasSelectMenu, CanvasAttendingBusanMeeting;
    Ref<Node> CanvasActivity1_1, CanvasActivity1_1_1, CanvasActivity1_1_1_Clone, CanvasActivity1_1_2,
        CanvasActivity1_1_3, CanvasActivity1_1_4;
    // No canvas here is named for eGame_ACTIVITY1_2_1, nor below for eGame_ACTIVITY2_1_2, so a
    // canvas can't be found by counting along the states.
    Ref<Node> CanvasActivity1_2, CanvasActivity1_2_2, CanvasActivity1_2_3, CanvasActivity1_2_4, CanvasActivity1_2_5,
        CanvasActivity1_2_6, CanvasActivity1_2_7;
    Ref<Node> CanvasActivity2, CanvasActivity2_1, CanvasActivity2_1_1, CanvasActivity2_2, CanvasActivity2_2_1,
        CanvasActivity2_2_2, CanvasActivity2_2_3, CanvasActivity2_2_4, CanvasActivity2_3_1, CanvasActivity2_3_2,
        CanvasActivity2_3_3, CanvasActivity2_3_4;

    Ref<Node> canvasSpeech, canvasOverlayButton, descriptionWindow, PanelDialogue, ImageTitle, ImageTitle_HMD;
    Ref<Text> textTitle, textTitle_HMD, textButton, textYear1980, textYear2020, BusStopTitleText;
    // The hour hand turns clockwise by negative z, 30 degrees an hour. Half past one is 1.5 * 30 =
    // 45, so -45, which reads back as 315; a quarter to eight is about -233 and reads back as 127.
    Ref<Node> watchAll, Clock, Hours, Minutes, Gallery;

    Ref<Node> SubWayToSeoul360, SubWayToSeoul360_Chro, SeoulStationToBusan360, BusanStation360, FrontDoor360,
        Busan1980_360, YeosuExpo360, KimpoAir360, InKimpoAir360, yeosuAIR, seoulStation_Platform, seoulStation_Entry;
    Ref<Node> suitMan, SuitMan_1_1_1, girl_walk, PeopleStreet, Activity1_1_2_3D, MoveBus, BusTerminal,
        Activity2_1_1_MoveBus, GwangJuTerminal, YeosuTerminal, SevenHours, ThreeHours, GoToYeosuByTime, BusAll100;
    Ref<Node> Active_1_2_2_OutlineObject, Active_1_2_2_OutlineObject2, Active_2_1_1_OutlineObject,
        Active_2_1_1_OutlineObject2, Active_2_3_1_OutlineOjbect, Active_2_3_1_OutlineOjbect2;
    Ref<Node> player;

    Ref<Image> Activity1_1_3, TicketImage, YeosuTicketImage_KTX, YeosuTicketImage_AIR;
    List<Shared<Texture>> BgBusStop, Ticket;

    // The last of these times the 1980 bus ride to Yeosu. Its two terminal buttons unlock one
    // after the other as the legs end, and the second can't be pressed before the timeline has
    // reached 48.5 seconds.
    Ref<Director> Activity1_1_1_Clone, Activity1_1_1, Activity1_1_2, Activity1_1_4_Map, Activity1_2_5,
        Activity2_1_1_CanvasActivity2_1_1;

    Shared<AudioClip> audioDoorOpen, audioCorrect, audioWrong;

    // Choosing the viewer isn't the same as drawing in stereo. Without a gyroscope buttonHMD
    // leaves stereo off, yet canvasOverlayButton stays hidden and the viewer's own menu shows, so
    // what belongs to a view must follow the choice and not Stereo::enabled().
    Ref<VrModeSelect> vrModeSelect;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<Camera> MainCamera;
    List<Ref<UiRect>> listLookTargetRect;

    // buttonGoToSeoul serves both trips: it leads from eGame_ACTIVITY1_2_3 to eGame_ACTIVITY1_2_4,
    // and from eGame_ACTIVITY2_2_2 to eGame_ACTIVITY2_2_3. What it does therefore depends on
    // gameState, and a change made for one trip touches the other.
    Ref<Button> button3D, buttonHMD, buttonExit, buttonReturnFirst, buttonMenuHome, buttonMenuExit, buttonFromFirst,
        buttonAttendingBusanMeeting, buttonGoToYeosu, button1980, button2020, buttonGotoBusStop, buttonGetOnBus,
        buttonDonotGetOnBus, buttonGotoBusStopStation, buttonBexcoAttend, buttonAttendingWork, buttonAM11o_Clock,
        buttonPM5o_Clock, buttonGoToSeoul, buttonGoToBusan, buttonGoToSeoulStation, buttonYeosu1980, buttonYeosu2020,
        buttonYeosuByTime, buttonGwangJuBusTerminal, buttonYeosuBusTerminal, buttonKTXYeosu, buttonAIRYeosu,
        buttonOtherWayMoving, LookUpButton, ReservationButton, buttonBookTrainTicketToYeosu, buttonGoToYeosuExpoStation,
        SearchingButton, buttonToKimpoAir, SelectButton;

    // This can run ahead of the picture: button1980 sets eGame_ACTIVITY1_1 at the press, while
    // CanvasActivity1_1 appears a little later.
    EGameState gameState = eGAME_INIT;
    int BusKey = 0;         ///< bus choices made at the 1980 stop: 0 while bus 59 waits, 1 while bus 100 does
    // The first press changes the picture from busstop_sign to busstop_route; the second leads on
    // to eGame_ACTIVITY1_1_4.
    int BusStationKey = 0;  ///< presses of the stop's sign since the Busan stop was entered
    bool ConfirmPanelTogle = false;
    Vec3 SuitManPrevPos{-11.825f, -5.48f, -15.11f};
    Quat SuitManPrevRot = Quat::identity;

    void SetGameState(EGameState state);
    void SetUIObject();
    // In the viewer the title, the menu at the feet and buttonReturnFirst have to come along, or
    // they stay some 20 m behind, too small to read. The device's own turn must count once: turned
    // 30 degrees during the fade-in, the view turns 30, not 60.
    void PlayerMovePosition(EGameState state);
    // A stage can be chosen in the middle of a ride, or in the second before the menu opens. This
    // path must then take modeSelectAnd3D away, stop the running timeline and set it back to 0,
    // and let no earlier wait unlock a button or change the state afterwards.
    void OnStageChanged(int StageNum) override;
    /// The quit question stops time and draws the lesson camera first; its no button restarts time.
    void OpenQuit() override;
    // Waits begun before the question stood still at time scale 0 and go on from where they were,
    // such as the one for bus 100.
    void CancelQuit() override;
    void PlayCorrectSound();
    // Sounds beside the narration and leaves its clip in place, so the wrong bus gives both this
    // sound and its spoken line.
    void PlayWrongSound();

    static const char* stateName(EGameState state);

    Routine StartGame();
    Routine ButtonInteracable();
    Routine StateDelay(EGameState state);
    Routine DelayCanvas(EGameState state);
    Routine AudioDelay(EGameState state, int key);
    Routine Activity_Time(Ref<Director> t, int Buskey);
    Routine voiceEnded();
    Routine afterVoice(EAUDIO_VOICE next);

private:
    void wake() override;
    void start() override;
    void update() override;

    void wire(Ref<Button> button, Callback<> action);
    // Begins while the old state still holds, so that the objects are switched behind the darkened
    // screen.
    void fade();
    void unlock() { run(ButtonInteracable()); }
    // Leaves gameState as it is for now; StateDelay makes the change.
    void after1sTo(EGameState state) { run(StateDelay(state)); }
    void enter(EGameState state);
    void doorSound();
    void arrow(EArrowTargetRect slot);
    void voice(EAUDIO_VOICE key);
    void chain(EGameState state) { run(AudioDelay(state, 0)); }
    // Both headings get the same text in either view, though textTitle_HMD shows just in the
    // viewer.
    void titles(const String& text);
    void clock(float hours, float minutes);
    void showSprite(const Ref<Image>& image, const List<Shared<Texture>>& sprites, int index);
    void restFigure();
    // The outcome hangs on BusKey as well. With bus 59 at the stop, boarding plays the wrong sound
    // and bus 100 follows six seconds later, while declining brings it within a second. Boarding
    // bus 100 sends SuitMan_1_1_1 walking to it before eGame_ACTIVITY1_1_2 begins.
    void busChoice(bool board);
    void backToMenu();

    /// Groups of objects that the entries switch together.
    List<Ref<Node>> busan1980(bool withClone = true) const;
    List<Ref<Node>> busan2020() const;
    List<Ref<Node>> yeosu() const;
    List<Ref<Node>> set360() const;
    List<Ref<Node>> routeOutlines() const;
    List<Ref<Button>> routeButtons() const;
    void stageReset();
    // The twelve CanvasActivity2 boards exclude one another, so a new one has to be added to what
    // is hidden here.
    void showOnlyYeosu(const Ref<Node>& canvas);

    void enterBusan1980(EGameState state);
    void enterBusan2020(EGameState state);
    void enterYeosu(EGameState state);

    // Scene references and the two sound methods are listed; gameState, the bus counters,
    // ConfirmPanelTogle and the figure's saved pose are left out, as they start from the values
    // given in the class.
    VQ_EXPOSE(MainController, canvasSelectMode, modeSelectAnd3D, canvasSelectMenu, CanvasAttendingBusanMeeting,
              CanvasActivity1_1, CanvasActivity1_1_1, CanvasActivity1_1_1_Clone, CanvasActivity1_1_2,
              CanvasActivity1_1_3, CanvasActivity1_1_4, CanvasActivity1_2, CanvasActivity1_2_2, CanvasActivity1_2_3,
              CanvasActivity1_2_4, CanvasActivity1_2_5, CanvasActivity1_2_6, CanvasActivity1_2_7, CanvasActivity2,
              CanvasActivity2_1, CanvasActivity2_1_1, CanvasActivity2_2, CanvasActivity2_2_1, CanvasActivity2_2_2,
              CanvasActivity2_2_3, CanvasActivity2_2_4, CanvasActivity2_3_1, CanvasActivity2_3_2, CanvasActivity2_3_3,
              CanvasActivity2_3_4, canvasSpeech, canvasOverlayButton, descriptionWindow, PanelDialogue, ImageTitle,
              ImageTitle_HMD, textTitle, textTitle_HMD, textButton, textYear1980, textYear2020, BusStopTitleText,
              watchAll, Clock, Hours, Minutes, Gallery, SubWayToSeoul360, SubWayToSeoul360_Chro, SeoulStationToBusan360,
              BusanStation360, FrontDoor360, Busan1980_360, YeosuExpo360, KimpoAir360, InKimpoAir360, yeosuAIR,
              seoulStation_Platform, seoulStation_Entry, suitMan, SuitMan_1_1_1, girl_walk, PeopleStreet,
              Activity1_1_2_3D, MoveBus, BusTerminal, Activity2_1_1_MoveBus, GwangJuTerminal, YeosuTerminal, SevenHours,
              ThreeHours, GoToYeosuByTime, BusAll100, Active_1_2_2_OutlineObject, Active_1_2_2_OutlineObject2,
              Active_2_1_1_OutlineObject, Active_2_1_1_OutlineObject2, Active_2_3_1_OutlineOjbect,
              Active_2_3_1_OutlineOjbect2, player, Activity1_1_3, TicketImage, YeosuTicketImage_KTX,
              YeosuTicketImage_AIR, BgBusStop, Ticket, Activity1_1_1_Clone, Activity1_1_1, Activity1_1_2,
              Activity1_1_4_Map, Activity1_2_5, Activity2_1_1_CanvasActivity2_1_1, audioDoorOpen, audioCorrect,
              audioWrong, vrModeSelect, arrowDirectionController, MainCamera, listLookTargetRect, button3D, buttonHMD,
              buttonExit, buttonReturnFirst, buttonMenuHome, buttonMenuExit, buttonFromFirst,
              buttonAttendingBusanMeeting, buttonGoToYeosu, button1980, button2020, buttonGotoBusStop, buttonGetOnBus,
              buttonDonotGetOnBus, buttonGotoBusStopStation, buttonBexcoAttend, buttonAttendingWork, buttonAM11o_Clock,
              buttonPM5o_Clock, buttonGoToSeoul, buttonGoToBusan, buttonGoToSeoulStation, buttonYeosu1980,
              buttonYeosu2020, buttonYeosuByTime, buttonGwangJuBusTerminal, buttonYeosuBusTerminal, buttonKTXYeosu,
              buttonAIRYeosu, buttonOtherWayMoving, LookUpButton, ReservationButton, buttonBookTrainTicketToYeosu,
              buttonGoToYeosuExpoStation, SearchingButton, buttonToKimpoAir, SelectButton, PlayCorrectSound,
              PlayWrongSound)
};

/// A button that flashes between two looks about every half second while it can be pressed.
class ButtonSwitch : public Component {
public:
    // A button that can't be pressed yet rests on blueButton, so the flashing itself tells the
    // pupil that it has unlocked.
    Shared<Texture> redButton, blueButton;
    float time = 0;

private:
    void update() override;

    VQ_EXPOSE(ButtonSwitch, redButton, blueButton)
};

/// A sprite that pulses: its alpha falls to a half and rises back about once a second.
class BlinkAnim : public Component {
public:
    float time = 0;

private:
    // Changes the alpha of the sprite's colour, which stays at a half or more, so the marker is
    // still seen at its faintest.
    void update() override;

    VQ_EXPOSE(BlinkAnim)
};

}  // namespace vq::app::e151002067
