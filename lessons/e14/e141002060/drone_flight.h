/*
 * Flies a drone by playing film: a place has a climb video and a descent video, and going up,
 * going down or hovering means playing or pausing one of them. MainController keeps the chosen
 * place in gameState and the phase of the flight in that place's own state variable. On the screen
 * a touch runs from Joystick through JoystickController to the lesson and the two players; in the
 * viewer buttons take the stick's part. MiniMapController refers to a climb and a descent player
 * too, so that its marker can follow the picture. A change of direction has to carry the position
 * over to the other film before the flight goes on.
 */
#pragma once

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e141002060 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_SO_09_00,
    eAUDIO_VOICE_SO_09_00_1,
    eAUDIO_VOICE_SO_09_01,
    eAUDIO_VOICE_SO_09_02,
    // The values count up from 0 and serve as plain numbers, so a line inserted or removed shifts
    // all those after it. SO_09_01 is 2 and SO_09_02 is 3; as there is no 03, the extra 00_1 makes
    // up for the gap, and from here on value and suffix agree: 04 is 4, 29 is 29.
    eAUDIO_VOICE_SO_09_04,
    eAUDIO_VOICE_SO_09_05,
    eAUDIO_VOICE_SO_09_06,
    eAUDIO_VOICE_SO_09_07,
    eAUDIO_VOICE_SO_09_08,
    eAUDIO_VOICE_SO_09_09,
    eAUDIO_VOICE_SO_09_10,
    eAUDIO_VOICE_SO_09_11,
    eAUDIO_VOICE_SO_09_12,
    eAUDIO_VOICE_SO_09_13,
    eAUDIO_VOICE_SO_09_14,
    eAUDIO_VOICE_SO_09_15,
    eAUDIO_VOICE_SO_09_16,
    eAUDIO_VOICE_SO_09_17,
    eAUDIO_VOICE_SO_09_18,
    eAUDIO_VOICE_SO_09_19,
    eAUDIO_VOICE_SO_09_20,
    eAUDIO_VOICE_SO_09_21,
    eAUDIO_VOICE_SO_09_22,
    eAUDIO_VOICE_SO_09_23,
    eAUDIO_VOICE_SO_09_24,
    eAUDIO_VOICE_SO_09_25,
    eAUDIO_VOICE_SO_09_26,
    eAUDIO_VOICE_SO_09_27,
    eAUDIO_VOICE_SO_09_28,
    eAUDIO_VOICE_SO_09_29,
};

/// The motor's sounds.
enum EAUDIO_VOICE_DRONE {
    // Counts from 0 again, so as a number this equals eAUDIO_VOICE_SO_09_00. Only the enum type
    // tells a motor sound from a narration line, which is why motor() and say() take different
    // types.
    eAUDIO_VOICE_DRONE_START,
    eAUDIO_VOICE_DRONE_END,
    eAUDIO_VOICE_DRONE_UP,
    eAUDIO_VOICE_DRONE_STAY,
    eAUDIO_VOICE_DRONE_LANDANDDOWN,
};

// The last four values are the places. They are not stage numbers: eGAME_DRONE is 3 here but
// lights stage 1 on the bar, and eGAME_FARM is 5 but lights stage 3.
enum class EGameState { eGAME_INIT, eGAME_START, eGAME_START3D, eGAME_DRONE, eGAME_CITY, eGAME_FARM, eGAME_SEA };

/// The practice flight.
enum class DroneState {
    Drone_Start,
    Drone_AutoUp,
    Drone_AutoUpConfirm,
    // The practice has no first stage to stop at, so its numbers part from the villages' here:
    // Drone_MoreUp is 3 in this enum and 5 in VillageDroneState. A value must not be cast from one
    // to the other.
    Drone_MoreUp,
    Drone_MoreUpConfirm,
    Drone_Down,
    Drone_DownConfirm,
    Drone_AutoDown,
};

/// A village's flight: `Drone_SchoolUp` climbs to the first stage, `Drone_MoreUp` above it.
enum class VillageDroneState {
    Drone_Start,
    Drone_AutoUp,
    // The hover after lift-off, with the climb video paused at about frame 40 and the narration
    // asking for the next step.
    Drone_AutoUpConfirm,
    Drone_SchoolUp,
    Drone_SchoolUpConfirm,
    // Also the state of a climb resumed after a descent, if the drone is already above the first
    // stage; the flight does not pass through Drone_SchoolUp again.
    Drone_MoreUp,
    Drone_MoreUpConfirm,
    Drone_Down,
    Drone_DownConfirm,
    // Runs to the end of the descent video. In a village the state then returns to Drone_Start,
    // which allows another lift-off.
    Drone_AutoDown,
};
using CityDroneState = VillageDroneState;
using FarmDroneState = VillageDroneState;
using SeaDroneState = VillageDroneState;

/// The address of one of the lesson's videos on the content server.
String droneVideo(StringView file);

/// The altitude that the read-out shows for a climb at `frame` of `frameCount`, or a descent at the same place.
int ascentHeight(int64_t frame, int64_t frameCount);
// Runs from 150 m down to 0, nearly the climb in reverse: frame 499 of 1000 gives 75 both ways,
// and frame 99 gives 135 here against 5 for the climb. Rounding keeps the two from matching
// exactly, as frame 900 gives 4 here. A frameCount of 0 is allowed and yields the starting height,
// 150 here and 0 for the climb.
int descentHeight(int64_t frame, int64_t frameCount);

/// Turns its mesh inside out on its first frame, so that a video on it is seen from within.
class ReverseNormals : public Component {
    void start() override;
    VQ_EXPOSE(ReverseNormals)
};

/// The small map: a marker that moves away from the map as the drone climbs, and turns, with a compass needle, as the
/// pupil looks round.
class MiniMapController : public Component {
public:
    Ref<Node> mainCamera;
    Ref<VideoPlayer> videoPlayer, videoPlayer_Rewind;
    List<Shared<Texture>> minimapImg;
    // The map itself is shifted to suit the chosen place: its local position is (-947, 1096, 0) at
    // the city and (0, 0, 0) at sea. The marker climbs towards smaller z, and stays put while the
    // drone hovers.
    Ref<Node> miniMap, bearing, miniMapPlayer;
    Vec3 defaultMinimapPlayerPosition;
    float additionalCorrectRotation = 0, additionalCorrectHeight = 0, additionalCorrectEndHeight = 0;
    int stepNumber = 0;

    void step(int n);
    void setDefaultMinimapPlayerPosition(float x, float y, float z) { defaultMinimapPlayerPosition = Vec3(x, y, z); }

private:
    void start() override;
    void update() override;
    void picture(int entry);

    VQ_EXPOSE(MiniMapController, mainCamera, videoPlayer, videoPlayer_Rewind, minimapImg, miniMap, bearing,
              miniMapPlayer, defaultMinimapPlayerPosition, additionalCorrectRotation, additionalCorrectHeight,
              additionalCorrectEndHeight, stepNumber, step)
};

// Declared ahead because the references form a ring: MainController holds the Joystick, which
// holds the JoystickController, which points back to MainController.
class MainController;

/// What the on-screen stick asks of the drone.
class JoystickController : public Component {
public:
    Ref<Node> player;
    Ref<VideoPlayer> videoPlayer, videoPlayer_rewind;
    Ref<MainController> mainController;
    Ref<AudioTextController> DroneAudioTextController;
    float speed = 20;  ///< degrees a second at full stick
    bool isPlayingUpConfirm = false, isPlayingDownConfirm = false;
    bool droneAudioCheck = true;
    bool enableUpAndDown = true, enablePause = true, videoEndCheck = false;

    void playerRotate(float value);
    void playerUp();
    void playerDown();
    void playerStop();
    // Sets only the rate of the climb video, not whether it plays. Once the stick is let go the
    // rate is back at 1, so the next climb does not inherit the last push.
    void playerUpSpeedSet(float value) { videoPlayer->speed = value; }
    void playerDownSpeedSet(float value) { videoPlayer_rewind->speed = value; }

    VQ_EXPOSE(JoystickController, player, videoPlayer, videoPlayer_rewind, mainController, DroneAudioTextController,
              speed, isPlayingUpConfirm, isPlayingDownConfirm, droneAudioCheck, enableUpAndDown, enablePause,
              videoEndCheck)
};

/// The stick of 3D mode: one axis at a time, sideways to turn, up and down to climb and descend faster the further it
/// goes.
class Joystick : public UiComponent,
                 public PointerDownHandler,
                 public PrepareDragHandler,
                 public DragHandler,
                 public PointerUpHandler {
public:
    Ref<UiRect> joyStick, handle;
    Ref<JoystickController> joystickController;
    float handleRange = 1, deadZone = 0;
    Vec2 input;
    String joystickUpDownMode = "Stop", joystickRotateMode = "Stop";
    float joystickplayUpDownSpeed = 1, playUpDownSpeed = 1;

    // A touch counts as a drag at once, so pressing away from the centre steers before the finger
    // has moved.
    void onPointerDown(PointerEvent& event) override { onDrag(event); }
    // Without the threshold even the smallest movement reaches onDrag, which fine control of the
    // speed needs.
    void onPrepareDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;
    void onPointerUp(PointerEvent&) override { reset(); }

private:
    void start() override;
    void update() override;
    void mode();
    void reset();
    Ref<Canvas> canvas_;

    VQ_EXPOSE(Joystick, joyStick, handle, joystickController, handleRange, deadZone, joystickUpDownMode,
              joystickRotateMode, joystickplayUpDownSpeed, playUpDownSpeed)
};

/// The drone lesson: the introduction, the choice of the 3D view or the viewer, the choice of four places, and in each
/// a flight of two videos, the climb and the descent, that meet at the mirrored frame.
class MainController : public StageController {
public:
    Ref<Node> player, miniMapPlayer, miniMapCamera, miniMap, mapCity, mapFarm, mapSea, mapObject;
    Ref<Node> canvasSelectMode, canvasSelectMenu, canvasControl3D, canvasSeeMiniMap3D, panelControl;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD;
    Ref<Button> buttonMenuDrone, buttonMenuCity, buttonMenuFarm, buttonMenuSea;
    // The bar and the text beside it use different scales. The bar shows the frame as a share of
    // the film, the text the height from ascentHeight or descentHeight: at frame 99 of 1000 the
    // bar stands near a tenth while the text reads 5 of 150 m.
    Ref<Slider> scrollbarHeight, scrollbarHeight3D;
    Ref<Text> scrollbarText, scrollbarText3D;
    Ref<Button> buttonMapOn, buttonMapOn3D;
    Ref<Text> buttonMapOnText, buttonMapOn3DText;
    Ref<Button> buttonMute3D, buttonUnmute3D, buttonMenuHome, buttonMenuHome3D;
    // Names without a suffix belong to the viewer, those ending in 3D to the screen, so a change
    // to one of a pair usually concerns its twin. Up and down have no 3D twin because the stick
    // does their work. In the viewer each is a toggle: one press sets the drone going, the next
    // holds it.
    Ref<Button> buttonUp, buttonDown, buttonLeft, buttonRight, buttonAutoLiftOff, buttonAutoLanding,
        buttonAutoLiftOff3D, buttonAutoLanding3D;
    Ref<AudioTextController> DroneAudioTextController;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<MiniMapController> minimapController;
    List<Ref<UiRect>> listLookTargetRect;
    // Both players stay in the scene during a flight. The one in view is the one whose node has a
    // local y below 1.
    Ref<VideoPlayer> videoPlayer, videoPlayer_rewind;
    Ref<Joystick> joystickControl;

    EGameState gameState = EGameState::eGAME_INIT;
    bool is3DMode = false;
    bool videoStateDrone = false, videoStateCity = false, videoStateFarm = false, videoStateSea = false;
    bool videoStateRewind_Drone = false, videoStateRewind_City = false, videoStateRewind_Farm = false,
         videoStateRewind_Sea = false;
    // One state for each place, with gameState telling which is current. The three village states
    // share a type, so villageRules() can work on any of them by reference.
    DroneState droneState = DroneState::Drone_Start;
    CityDroneState cityDroneState = CityDroneState::Drone_Start;
    FarmDroneState farmDroneState = FarmDroneState::Drone_Start;
    SeaDroneState seaDroneState = SeaDroneState::Drone_Start;
    int StateProressNum = 0;
    // False while the other film is still opening after a change of direction. Going home can
    // interrupt that, and the flag must then be restored, or the next place could not lift off.
    bool videoChangeEndBool = true;
    String videoModeStr = "Stop";
    // videoEndCheck is set when the climb reaches the top, schollUpCheck when it reaches a
    // village's first stage.
    bool videoEndCheck = false, schollUpCheck = false, isPlaySpin = false;
    // A frame number of the climb video, not a time in seconds: the automatic lift-off ends there.
    int64_t AutoUpTime = 40;
    // The frame at which the other film takes over, the frame count less the frame held. A descent
    // of 1471 frames held at 200 resumes as a climb at 1271.
    int64_t frameInverse = 0;
    float defaultPlayerRotationY = 0, distancePlayerRotationY = 0;

    Task<> SetGameState(EGameState state);
    void OnStageChanged(int stage) override;
    void DroneSelect();
    void CitySelect();
    void FarmSelect();
    void SeaSelect();
    void CommonStart();
    void CommonStartInvoke();
    void videoSelect();
    void videoHome();
    void videoStateReset();
    // The large map and the small one take turns: opening the large one hides canvasSeeMiniMap3D
    // and changes the button's label to Off. Starting a descent closes the large map again.
    void ButtonMapOnEvent();
    void ScrollbarTextRefresh();

    // The flight.
    void BtnEnable(Ref<Button> btnObj, bool setEnableBool, bool setBlink);
    void ButtonAutoUpEvent();
    void ButtonUpEvent();
    void ButtonDownEvent();
    void ButtonAutoDownEvent();
    void SpinEvent(bool right);
    void SpinComplate();
    void VideoPlayerStop(bool videoModeStrChange);
    void VideoPlayerEnd(Ref<VideoPlayer> player);
    void VideoPlayerRewindEnd(Ref<VideoPlayer> player);
    void CommonAutoUpConfirm();
    void CommonMoreUpConfirm();
    void CommonEndEvent();
    void CommonMoreUp();
    void CommonAutoDown();
    void VideoPlayerUpReady();
    void VideoPlayerUpSetActive();
    void VideoPlayerDownSetActive();
    void JoystickRotateCheck(bool spinning) { isPlaySpin = spinning; }
    void SetStateProressNum(int setInt);
    Routine VideoPlayerLoad();
    Routine VideoPlayerUp();
    Routine VideoPlayerDown(String key);
    // Left and right share one routine and differ only in the sign of the angle.
    Routine LSpin() { return spin(-0.5f); }
    Routine RSpin() { return spin(0.5f); }

    /// The current place's flight state as the villages count it; the practice flight's for `eGAME_DRONE`.
    bool autoLanding() const;

private:
    void start() override;
    void update() override;
    void wireButtons() override;
    void onIntroEnded() override;
    Task<> chooseMode(bool hmd);
    Task<> home(bool mode3D);
    Task<> visit(EGameState state);
    void sound(bool on);
    void place(EGameState state);
    // Without a gyroscope a finger turns the view, and that tilt would last into the next place.
    // Each place therefore starts with the head level and facing ahead.
    void levelTheView();
    void motor(EAUDIO_VOICE_DRONE sound);
    void motorOnce(EAUDIO_VOICE_DRONE sound);
    void say(EAUDIO_VOICE voice);
    void joystick(bool enabled);
    void setMapTexts(const char* text);
    void showMapsAndBars(float height);
    void hideBigMap();
    void point(int entry);
    // Differs from the villages at both ends of the flight: a turn of the drone prompts the
    // landing, and once on the ground lift-off stays disabled, leaving the way home.
    void practiceRules();
    void villageRules(EGameState place, VillageDroneState& state);
    VillageDroneState* villageState();
    Routine spin(float degrees);
    Routine mirror(Ref<VideoPlayer> from, Ref<VideoPlayer> to);
    Routine fade();

    List<Ref<Button>> placeButtons() const;

    VQ_EXPOSE(MainController, player, miniMapPlayer, miniMapCamera, miniMap, mapCity, mapFarm, mapSea, mapObject,
              canvasSelectMode, canvasSelectMenu, canvasControl3D, canvasSeeMiniMap3D, panelControl, vrModeSelect,
              button3D, buttonHMD, buttonMenuDrone, buttonMenuCity, buttonMenuFarm, buttonMenuSea, scrollbarHeight,
              scrollbarHeight3D, scrollbarText, scrollbarText3D, buttonMapOn, buttonMapOn3D, buttonMapOnText,
              buttonMapOn3DText, buttonMute3D, buttonUnmute3D, buttonMenuHome, buttonMenuHome3D, buttonUp, buttonDown,
              buttonLeft, buttonRight, buttonAutoLiftOff, buttonAutoLanding, buttonAutoLiftOff3D, buttonAutoLanding3D,
              DroneAudioTextController, arrowDirectionController, minimapController, listLookTargetRect, videoPlayer,
              videoPlayer_rewind, joystickControl, gameState, is3DMode, StateProressNum, videoChangeEndBool,
              videoModeStr, videoEndCheck, schollUpCheck, isPlaySpin, AutoUpTime, SetGameState, DroneSelect, CitySelect,
              FarmSelect, SeaSelect, CommonStart, CommonStartInvoke, videoSelect, videoHome, videoStateReset,
              ButtonMapOnEvent, ButtonAutoUpEvent, ButtonUpEvent, ButtonDownEvent, ButtonAutoDownEvent, CommonMoreUp,
              CommonAutoDown, JoystickRotateCheck, SetStateProressNum)
};

}  // namespace vq::app::e141002060
