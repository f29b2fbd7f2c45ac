#pragma once

#include "engine/physics/handlers.h"
#include "engine/render/light.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/message_bus/joystick.h"
#include "frameworks/program_kit/button_effect.h"
#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/nodes.h"
#include "frameworks/program_kit/outline.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/singletons.h"

namespace vq::app::m222001063 {

using program_kit::Frax_ButtonEffect;
using program_kit::Frax_Naration;
using program_kit::Frax_Outline;

class Frax_ClamQuizManger;

enum class SeaLevel { Nomal, Mud, Route };

/// The sea, the sky and the sun through one day on the tidal flat: the sea rises and falls with the hour and the
/// chosen day, bares the flat or the route to the island, and shows the button that goes there.
class Frax_OceanManager : public Component {
public:
    Ref<Frax_Naration> naration;
    float eventDuration = 1;  ///< seconds of one hour step
    int nowDayNum = 1;
    int nowHourNum = 0;  ///< 0 to 8
    Ref<Node> water;
    Ref<Node> mudQuizStartBtn;
    List<Shared<Material>> skyboxMats;
    Shared<Material> nowSkyboxMat;
    Ref<Light> directionLight;
    float skyBoxBlendEndValue = 0;
    RoutineHandle blendChange;
    Ref<Node> moveRoutetBtn;

    /// The world height of the sea surface at each level.
    static float heightOf(SeaLevel level);

    void Func_SeaLevelUpdate(bool _isRight);
    void Func_SkyboxBlendChange(bool _isRight);
    void Func_ChangeSeaLevel(SeaLevel _level);
    void Func_SeaNomal() { Func_ChangeSeaLevel(SeaLevel::Nomal); }
    void Func_SkyboxChange(bool _isRight);
    void Func_LightChange(bool _isRight);
    void Func_CeackendValueBlend(bool _isRight);

private:
    void start() override;
    Routine coSeaButtons(SeaLevel level);
    Routine coBlend(bool isRight);
    void setSky(int index);

    VQ_EXPOSE(Frax_OceanManager, naration, eventDuration, nowDayNum, nowHourNum, water, mudQuizStartBtn, skyboxMats,
              nowSkyboxMat, directionLight, skyBoxBlendEndValue, moveRoutetBtn, Func_SeaLevelUpdate,
              Func_SkyboxBlendChange, Func_ChangeSeaLevel, Func_SeaNomal, Func_SkyboxChange, Func_LightChange,
              Func_CeackendValueBlend)
};

/// The day chooser: the day number the sea follows.
class Frax_DayPanalManger : public Component {
public:
    Ref<Frax_OceanManager> oceanManager;
    Ref<Frax_ButtonEffect> effect;
    Ref<Node> dayBtn;
    /// The day panel with the button that opens the chooser, whose heading the chooser's card stands in front of:
    /// away while it shows.
    Ref<Node> dayPanel;
    Ref<Node> goButtons;  ///< the shore's ways on, which the chooser stands over in the viewer: away while it shows
    Ref<Text> dayText;

    void Func_NowDayBtn();
    void Btn_Day(int _day);

    VQ_EXPOSE(Frax_DayPanalManger, oceanManager, effect, dayBtn, dayPanel, goButtons, dayText, Func_NowDayBtn, Btn_Day)
};

/// The time arrow: an hour back or on, or a jump to a chosen hour, one hour step at a time.
class Frax_MoveArrow : public Component {
public:
    Ref<Frax_OceanManager> oceanManager;
    Ref<Node> timeArrow;
    Ref<Node> leftArrow, rightArrow;
    List<Ref<Node>> moveTr;
    int arrowTrNum = 0;
    bool isRight = false;

    void Button_LeftButton();
    void Button_RightButton();
    void Button_Time(int _target);

private:
    void start() override;
    Routine coPlace();
    Routine coStep(bool isRight);
    Routine coJump(int target);

    VQ_EXPOSE(Frax_MoveArrow, oceanManager, timeArrow, leftArrow, rightArrow, moveTr, arrowTrNum, isRight,
              Button_LeftButton, Button_RightButton, Button_Time)
};

/// Walks the pupil along the opened sea route, with footsteps, then shows what follows.
class Frax_RouteManager : public Component {
public:
    Ref<Frax_Naration> naration;
    float moveTime = 5;
    Ref<Node> player;
    List<Ref<Node>> routeMovePath;
    List<Vec3> movePath;
    List<Ref<Node>> eventEndUI;

    void Func_MovePlayer() { run(Co_MovePlayer()); }
    Routine Co_MovePlayer();

private:
    void start() override;

    VQ_EXPOSE(Frax_RouteManager, naration, moveTime, player, routeMovePath, eventEndUI, Func_MovePlayer)
};

/// Something the gaze ring or a touch picks.
class InteractOBJ : public Component {
public:
    int id = 0;
    bool isInteraction = false;
    bool isInteractionOnce = false;
    bool isHide = false;
    int count = 0;

    void Click_OBJ();
    int ID_Show();

    virtual void Func_Enter() {}
    virtual void Func_Exit() {}

protected:
    void onEnable() override { isInteraction = true; }

    VQ_EXPOSE(InteractOBJ, isInteraction, isInteractionOnce, isHide, Click_OBJ)
};

/// A clam: picked once, counted, and thrown into the bucket.
class InteractClam : public InteractOBJ, public CollisionHandler {
public:
    Ref<Frax_ClamQuizManger> quizManager;
    Ref<Frax_Outline> outLine;
    List<Ref<Node>> jumpTr;
    float jumpDuration = 1;
    float jumpPower = 0.5f;
    RoutineHandle jumpShell;
    bool isOver = false;
    bool isOnce = false;

    void Func_Enter() override;

private:
    void start() override;
    void onCollisionEnter(const Collision&) override;
    Routine Co_MoveShell();

    VQ_EXPOSE(InteractClam, quizManager, outLine, jumpTr, jumpDuration, jumpPower)
};

/// A picture that opens into a panel when picked.
class InteractPlanet : public InteractOBJ {
public:
    Ref<Node> galaxy;
    Ref<Image> frame;
    Ref<RawImage> image_galaxy;
    Ref<Button> exit;

    void Func_Enter() override;

    VQ_EXPOSE(InteractPlanet, galaxy, frame, image_galaxy, exit)
};

/// What a full gaze ring does to a stereo-view control.
class Frax_VRInterface {
public:
    virtual ~Frax_VRInterface() = default;
    virtual void Func_VRUIEvent() = 0;
};

/// A stereo-view control known by its number: the first one reports that it was chosen.
class Frax_VRUIManager : public Component, public Frax_VRInterface {
public:
    int index = 0;

    void Func_VRUIEvent() override;

    VQ_EXPOSE(Frax_VRUIManager, index, Func_VRUIEvent)
};

/// An image that fills up over a second each time it is shown.
class Frax_TestText : public Component {
private:
    void onEnable() override;

    VQ_EXPOSE(Frax_TestText)
};

/// Puts its object at another's place each time it is shown.
class Frax_Uireset : public Component {
public:
    Ref<Node> a;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_Uireset, a)
};

/// The gaze ring of the tidal flat: fills in unscaled seconds while it runs.
class VRCircle : public program_kit::Frax_Singleton<VRCircle> {
public:
    Ref<Canvas> canvas_Gage;
    Ref<Image> circleImage;
    float totalTime = 2;
    bool isVizoStatus = false;
    float vizoTimer = 0;

    void Func_VIZOOn() { isVizoStatus = true; }
    void Func_VIZOOff();
    void Set_Dist(float _dist);

private:
    void wake() override {}
    void update() override;

    VQ_EXPOSE(VRCircle, canvas_Gage, circleImage, totalTime, Func_VIZOOn, Func_VIZOOff)
};

/// The gaze from the middle of the view: it runs the ring over what can be picked or pressed and picks it when the
/// ring is full. A target that comes under a still gaze waits until the view moves onto it.
class Frax_RaycastHit : public Component, public program_kit::RigGazeRing {
public:
    int distanceOfRay = 20;
    RayHit hit;

    /// What can be picked or pressed, under a collider that the ray can hit.
    bool choosesByGaze(const Node& target) const override;

private:
    void update() override;

    GazeOnset onset_;

    VQ_EXPOSE(Frax_RaycastHit, distanceOfRay)
};

/// Clam digging against the clock: walk onto the bared flat, pick clams into the bucket, and get to the island
/// before the tide returns.
class Frax_ClamQuizManger : public Component {
public:
    Ref<Frax_Naration> naration;
    int captureClamCount = 0;
    Ref<Node> moveBtn;
    List<Ref<Node>> tutoPopup;
    Ref<Node> btnMoveIsland;
    List<Ref<Node>> endEventPopUp;
    Ref<Node> timerUI, timer;
    Ref<Node> timerEnd;
    Ref<Node> mudPhaseSea;
    List<Ref<Node>> Shells;
    Ref<Node> player;
    Ref<Node> bucket;
    Ref<Node> eventTr, endTr;
    Ref<Text> calmText;
    float eventTime = 30;
    float tideTime = 20;
    bool clearTriger = false;
    RoutineHandle startEvent;

    static constexpr float tideHeight = -34.2f;
    static constexpr float floodHeight = -34;

    void Func_StartEventPhase() { startEvent = run(Co_StartEventPhase()); }
    Routine Co_StartEventPhase();
    void Func_OnOffShellCol(bool _isOn);
    void Func_MudQuizStart();
    void Func_PlusCaptureClam();
    void Func_Tide();
    void Func_MoveIsland();

private:
    void start() override { Func_OnOffShellCol(false); }
    Routine Co_QuizEvent();
    Routine Co_MoveIsland();

    VQ_EXPOSE(Frax_ClamQuizManger, naration, captureClamCount, moveBtn, tutoPopup, btnMoveIsland, endEventPopUp,
              timerUI, timer, timerEnd, mudPhaseSea, Shells, player, bucket, eventTr, endTr, calmText, eventTime,
              tideTime, clearTriger, Func_StartEventPhase, Func_OnOffShellCol, Func_MudQuizStart, Func_PlusCaptureClam,
              Func_Tide, Func_MoveIsland)
};

/// The tidal flat from its opening to the route walk: each phase starts from a button of the scene.
class Frax_PhaseManager : public Component {
public:
    Ref<Frax_ClamQuizManger> clamQuizManager;
    Ref<Frax_MoveArrow> arrowManager;
    Ref<Frax_OceanManager> oceanMangaer;
    Ref<Frax_RouteManager> routeManager;
    Ref<Frax_Naration> naration;
    List<Ref<Node>> popUp;
    Ref<Node> timeGuigePanal;
    Ref<Node> dayPanal;
    Ref<Image> fade;

    static constexpr const char* restartScene = "#02.Step";

    void Func_StartPhase_0() { run(Co_StartPhase()); }
    void Func_OnOffPopUp(bool _isOn, int _num);
    void Func_StartPhase_1();
    void Func_timeguazePhase() { run(coTimeGauge()); }
    void Func_StartPhase_2();
    void Func_QuizPhaseEnd();
    void Func_StartPhase_3();
    void Func_FadeInOut(bool _isIn);
    void Btn_Click();
    void Btn_Exit();
    void Btn_Restart();
    /// Back to the lesson's content menu, through its loading scene.
    void Btn_Menu();

private:
    void start() override;
    Routine Co_StartPhase();
    Routine coTimeGauge();
    void showPanels(bool shown);

    VQ_EXPOSE(Frax_PhaseManager, clamQuizManager, arrowManager, oceanMangaer, routeManager, naration, popUp,
              timeGuigePanal, dayPanal, fade, Func_StartPhase_0, Func_OnOffPopUp, Func_StartPhase_1,
              Func_timeguazePhase, Func_StartPhase_2, Func_QuizPhaseEnd, Func_StartPhase_3, Func_FadeInOut, Btn_Click,
              Btn_Exit, Btn_Restart, Btn_Menu)
};

/// Short runs of popups, each with its narration.
class Frax_NarationEvent : public Component {
public:
    Ref<Frax_Naration> naration;
    List<Ref<Node>> popUp;
    RoutineHandle NarationPop;

    void Func_Na() { NarationPop = run(coFirst()); }
    void Func_Na_2() { run(coSecond()); }

private:
    Routine coFirst();
    Routine coSecond();

    VQ_EXPOSE(Frax_NarationEvent, naration, popUp, Func_Na, Func_Na_2)
};

/// The on-screen joystick that turns a view: left and right with the horizontal input, up and down with the vertical.
class Frax_JoysticEvent : public message_bus::Frax_Joystic {
public:
    Ref<Node> target;  ///< the main camera's when not set
    float speed = 3;   ///< degrees a second at full input

protected:
    void JoystickEvent(Vec3 _inputVector) override;

    VQ_EXPOSE(Frax_JoysticEvent, target, speed)
};

/// Each time it is enabled, turns about its own z by `rotateValue` times a whole number from 0 to 11.
class Frax_GravityArrow : public Component {
public:
    float rotateValue = 30;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_GravityArrow, rotateValue)
};

/// Spins about its own up axis, `speed` degrees a second, the other way round.
class Frax_Rotate : public Component {
public:
    float speed = 0;

private:
    void update() override;

    VQ_EXPOSE(Frax_Rotate, speed)
};

/// Circles round another object about the world's downward axis, `speed` degrees a second.
class Frax_Rotation : public Component {
public:
    Ref<Node> planet;
    int speed = 0;

private:
    void update() override;

    VQ_EXPOSE(Frax_Rotation, planet, speed)
};

/// Wanders once along a smooth path through its points, 0.3 units a second.
class Frax_Cube : public Component {
public:
    List<Ref<Node>> tt;

    static constexpr float unitsPerSecond = 0.3f;

private:
    void start() override;

    VQ_EXPOSE(Frax_Cube, tt)
};

}  // namespace vq::app::m222001063
