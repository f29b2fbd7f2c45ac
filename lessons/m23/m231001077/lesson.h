#pragma once

#include "frameworks/grade3_kit/kit.h"

/// The crane lesson: a tower crane on the marker lifts bricks onto the five levels of a castle wall, and the work done
/// against gravity, weight times height, is what the bricks store.
namespace vq::app::m231001077 {

using grade3_kit::Singleton;

enum class ContentStates : int32_t { Title, MarkerTracking, MissionBriefing, Mission, Result, PrincipleView };

/// This lesson's machine announces nothing and runs on a runner of its own.
using Machine = state_machine::Quorra::StateMachine<ContentStates, state_machine::SilentLog>;
using FrameState = state_machine::Quorra::StateBase<ContentStates, state_machine::SilentLog>;

class Brick;
class PointArea;
class CraneArm;
class LookAtObject;

/// The missions, the countdown, the result and the lesson's machine.
class Logic : public Singleton<Logic> {
public:
    enum class MissionResult : int32_t { Success, FailTimeout, FailEnergy };
    struct RangeMission {
        int low = 0, hight = 0, fixedRandom = 0;  ///< the target energy in joules is `fixedRandom`
    };

    List<RangeMission> Missions = {{350, 400, 350}, {410, 450, 360}, {460, 500, 380}, {510, 550, 410}, {350, 400, 450},
                                   {410, 450, 490}, {460, 500, 520}, {510, 550, 540}, {510, 550, 550}};
    RangeMission CurrentMission;
    int MyWork = 0;          ///< J, the crane's work on the carried brick
    int LocationEnergy = 0;  ///< J, stored by the bricks on the wall
    float CraneMoveSpeed = 10;
    float CraneRotateSpeed = 20;
    int gameTimeSecond = 240;
    int remainGameTime = 0;
    List<Ref<Brick>> stackBricks;
    MissionResult missionReslt = MissionResult::Success;
    Ref<Joystick> fixedJoystick;
    Ref<PictureTargetController> imageTarget;

    virtual Shared<Machine> StateMachine() const { return stateMachine; }

    RangeMission SetRandomMission();
    void InitMission();
    void InitMissionRetry();
    void StartMission();
    void TimeOver();
    void ConfirmMissionComplete();
    int GetRemainTime() const { return remainGameTime; }
    void SetRemainTime(int time) { remainGameTime = time; }
    int MissionTime() const { return gameTimeSecond - remainGameTime; }
    void OnBtnClose();
    void ARStart();

private:
    void wake() override;
    void start() override;
    Routine GameTimer(Callback<> onTime);
    Routine Co_ARStart();

    Shared<Machine> stateMachine;
    RoutineHandle gameTimeCoroutine;

    VQ_EXPOSE(Logic, CraneMoveSpeed, CraneRotateSpeed, gameTimeSecond, InitMissionRetry, OnBtnClose, ARStart)
};

/// A second machine over the same states, of its own, for a scene that wants one.
class ContentStatesBehaviour : public Component {
public:
    virtual Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void start() override { stateMachine = Machine::create(ContentStates::Title); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(ContentStatesBehaviour)
};

/// The lesson's panels, the two energy sliders, the countdown and the close button with its exit.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Button> Btn_Close, Btn_ScreenCapture, Btn_Take, Btn_Release, Btn_Retry;
    Ref<Node> UI_Title, UI_NotificationPanel, UI_ExitPanel, UI_MissionPanel, UI_MissionStatus;
    Ref<Slider> Slider_MyWork, Slider_LocationEnergy;
    Ref<Node> UI_MissionPanel_Top, UI_MissionSuccess, UI_MissionFail, UI_PrincipleView, UI_ControlStick, UI_CalcPanel_1,
        UI_CalcPanel_2;

    void SetSliderCalc();
    void SetGameTimeUI(int gameTime);
    void ShowTopButtons(bool show);
    /// Leaves for the catalogue when it launched the lesson, and quits otherwise.
    static void Exit();

private:
    void wake() override;
    void update() override { SetSliderCalc(); }
    void openExitConfirm();

    VQ_EXPOSE(UI_Canvas, SetSliderCalc, SetGameTimeUI, ShowTopButtons)
};

/// Turns the joystick into the crane's motion, lowers and raises the arm, and carries a caught brick to a tapped spot.
class Crane : public Singleton<Crane> {
public:
    enum class TakingState : int32_t {
        None,
        Down,
        Up,
        Catch,
        Release,
        DownForCatchGroundBlock,
        WaitForReleaseToCastle,
        DownForReleaseToCastle,
        DownForReleaseGroundBlock,
        DownForCatchCastleBlock
    };

    Ref<Node> ConnectY, RotateBody, touchedBlock;
    Ref<CraneArm> Arm;
    Ref<LookAtObject> rotateLookAt;
    Ref<Brick> catchedBrick;
    TakingState taking = TakingState::None;
    bool isAutoMoving = false;
    String calcStr_1 = "0.0N x 0.0m = 0.0J", calcStr_2_1 = "기중기가 한 일 : 0J", calcStr_2_2 = "0J + 0J = 0J";
    List<Ref<Node>> AutoMoveTargets;

    void ShowControlUI(bool show);
    void TakeAndReleaseBrick();
    Ref<Node> GetClickedObject() const;
    void SelectBrick(Ref<Node> selectTransform);
    void CatchBrick(Ref<Brick> brick);
    void CatchComplete();
    void ReleaseBrick(Ref<PointArea> pointArea);
    void ReleaseBrick();
    void ReleaseComplete();
    void InitMission();
    float ConnectYValue() const;
    float ArmPositionZ() const;
    int CalcAndSetMyWork(bool isFloat);
    void BackLocationBrick();

private:
    void wake() override;
    void start() override;
    void update() override;
    void moveByJoystick();
    void moveArm();
    Routine Co_CrainAutoMove2(Ref<Node> _t);
    /// Moves the arm up or down so that the carried brick stands at `height`.
    void shiftArmTo(float height);
    Routine turnBody(Vec3 from, float toZ, bool liftsToDrop, float targetHeight);

    Ref<Joystick> joystick;
    Vec3 originalConnectYPosition;
    Quat originalRotateBodyRotation;
    RoutineHandle autoMove_;

    VQ_EXPOSE(Crane, AutoMoveTargets, ShowControlUI, TakeAndReleaseBrick)
};

/// The tongs: they catch a brick that enters their trigger, aim at what lies below, and show where a carried brick
/// would land.
class CraneArm : public Component, public TriggerHandler {
public:
    bool isCatched = false;
    bool isAimBlock = false;
    Ref<Brick> AimedBlock;
    Ref<Node> brickPoint;
    bool dropable = false;
    Ref<Node> DropTransform;

    void CatchAnim();
    void CatchBrick(Ref<Brick> catchBrick);
    void ReleaseAnim();
    void ReleaseBrick(Ref<Brick> releaseBrick, Ref<PointArea> pointArea);
    void ReleaseBrick(Ref<Brick> releaseBrick);
    void SetAreasToDeselect();
    Ref<PointArea> GetSelectPointArea() const { return selectPointArea; }
    void InitMission();

private:
    friend class Crane;
    void start() override;
    void update() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void showGuides();
    void aim();
    void release(Ref<Brick> releaseBrick, Ref<PointArea> pointArea);

    Ref<Animator> animator;
    float catchAnimTime = 0;
    Ref<PointArea> selectPointArea;
    Shared<grade3_kit::TimerStream> pending;  // the catch's or the release's step
    Ref<Node> cable;

    VQ_EXPOSE(CraneArm, isCatched, isAimBlock, dropable)
};

/// An indicator that turns towards a brick and gives the heading that points the jib at it.
class LookAtObject : public Component {
public:
    Ref<Node> lookAtBody;
    float resultRot = 0;

    Vec3 _LookAt(Ref<Node> lookAtTarget);

    VQ_EXPOSE(LookAtObject, resultRot)
};

/// A brick: its weight from its name, the level it stands on and what undoing its last placement needs.
class Brick : public Component {
public:
    struct CRANE_SET {
        Quat _RotateBody;
        Vec3 _ConnectY, _ArmPos;
    };

    int power = 0;  ///< N
    int where = 0;  ///< level 1 to 5, 0 on the ground
    int lastLocationEnergy = 0, lastLocationPosition = 0, lastTime = 0;
    Ref<PointArea> lastPointArea;
    CRANE_SET lastCraneSet;
    bool catchable = true, released = false;

    void InitMission();
    Routine Co_FreshEffect(int cnt);
    RoutineHandle FreshEffect(int cnt);
    int job() const { return power * where; }

private:
    void wake() override;
    void setRenderers(bool on);

    Ref<Node> originalParent;
    Vec3 originalPosition;
    Quat originalRotation;

    VQ_EXPOSE(Brick, power, where, released)
};

/// A spot on a level of the wall, free or taken, shown by colour.
class PointArea : public Component {
public:
    enum class PointAreaMode : int32_t { Normal, YellowBrick, GreenBrick, Selected, DeSelected, NULL_ };

    Ref<Node> normal, yellow, green;
    int where = 0;

    PointAreaMode pointAreaMode() const { return _pointAreaMode; }
    void setPointAreaMode(PointAreaMode mode);
    void InitMission() { setPointAreaMode(PointAreaMode::YellowBrick); }
    void DeSelect() { setPointAreaMode(PointAreaMode::DeSelected); }

private:
    void wake() override;
    void update() override;

    PointAreaMode _pointAreaMode = PointAreaMode::YellowBrick;

    VQ_EXPOSE(PointArea, where)
};

/// The crane, the bricks, the wall's spots, the ghost bricks and the aim ring.
class Models : public Singleton<Models> {
public:
    Ref<Crane> crane;
    Ref<Node> lineBricks, bricksObj, TargetRing, TargetRing_Blue, TargetRing_Red;
    List<Ref<Brick>> bricks;
    List<Ref<PointArea>> pointAreas;

    void InitMission();
    int CurrentTotalWork() const;

private:
    void wake() override;

    VQ_EXPOSE(Models)
};

/// The level of a rounded height for the second readout: 0 < h ≤ 1.3 is 1, and so on up to 5.3; 0 elsewhere.
int levelOfHeight(double h);
/// "4분 " for 240 s, "1분 30초 " for 90 s.
String timePhrase(int seconds);

}  // namespace vq::app::m231001077
