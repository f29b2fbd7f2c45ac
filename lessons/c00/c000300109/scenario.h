/*
 * Declares the components of a lesson in three parts: an escalator ride, an elevator ride and an
 * escape with a descent device. Each part has a manager singleton whose coroutines hold its steps,
 * a UI singleton with the button handlers and a sprite singleton with references to its arrows,
 * while small trigger components react to bodies touching. VQ_EXPOSE lists members by their
 * spelling, so renaming a member means renaming it in that list as well, and a member missing from
 * the list is not exposed.
 */
#pragma once

#include "lessons/c00/c000300109/building.h"

/// The three scenarios of the scenario scene, on the tablet ("Escalator") or in the viewer ("EscalatorVR").
namespace vq::app::c000300109 {

// --- Characters and crowds ---

/// The pupil's rig and the friend who goes through the scenarios with the pupil. Reports the elevator's button zone.
class Player_Manager : public OnceSingleton<Player_Manager>, public TriggerHandler {
public:
    Ref<Node> Player, Friend;

private:
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    VQ_EXPOSE(Player_Manager, Player, Friend)
};

/// The pupil's body: reaching the descent device ends the walk there.
class PlayerCollider : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(PlayerCollider)
};

/// The friend's body: the pad snaps onto it, and a turn point turns it.
class Friend : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Friend)
};

/// Puts the pad onto the friend's body, wherever it came from.
void snapPadOnto(Ref<Node> pad, Ref<Node> body);

/// The rope's hook end: reaching the ring hooks it.
class String_Ring : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(String_Ring)
};

/// Holds its local position.
class Fixing : public Component {
public:
    Vec3 FixPos;

private:
    // Written again on every update, so any other change to the local position lasts until the
    // next one at most. To move the node for good, change FixPos. The position is relative to the
    // parent, so the node still follows a moving parent.
    void update() override { node().setLocalPosition(FixPos); }
    VQ_EXPOSE(Fixing, FixPos)
};

/// Marks a wall that the free walk stops at.
class Wall : public Component {
    // Has no data and no behaviour of its own: the presence of the component on a node is the
    // whole mark.
    VQ_EXPOSE(Wall)
};

/// Shoppers that stroll between waypoints; each that arrives is replaced by a new one.
class NPC_Manager : public OnceSingleton<NPC_Manager> {
public:
    int NPC_Count = 8;
    // NPC_PoolingList is the one list here that is left out of VQ_EXPOSE, so it starts empty and
    // is filled by code alone.
    List<Ref<Node>> NPCPrefab_List, Pos_List, NPC_List, NPC_PoolingList;

    void Create_NPC();

private:
    void start() override;
    VQ_EXPOSE(NPC_Manager, NPC_Count, NPCPrefab_List, Pos_List, NPC_List)
};

/// A shopper walking to its waypoint.
class NPC : public Component {
public:
    Ref<NPC_Manager> _Manager;
    Ref<Node> Target;

private:
    // The agent is looked up once and kept, so it has to sit on the same node as this component,
    // and _Nav is empty until start has run.
    void start() override { _Nav = node().get<NavAgent>(); }
    void update() override;
    Ref<NavAgent> _Nav;
    VQ_EXPOSE(NPC, _Manager, Target)
};

/// A figure that only stands.
class NPC_Idle : public Component {
    void start() override;
    VQ_EXPOSE(NPC_Idle)
};

/// Escalator riders: one starts every 12 to 19 s, walks up, rides and walks off.
class NPC_Stair_Manager : public Component {
public:
    Ref<Node> Start_Pos, End_0;
    List<Ref<Node>> Escal_Pos_List, Ground_Pos_List, NPCPrefab_List;

private:
    // Starts the endless part as a coroutine and returns at once. A Routine in this header is
    // handed to run in this way; Retry, Continue and Continue2 further down do the same.
    void start() override { run(spawn()); }
    Routine spawn();
    // The rider is taken by value, so the coroutine's frame keeps its own Ref across the waits
    // instead of pointing at a variable of the caller.
    Routine ride(Ref<Node> rider);
    VQ_EXPOSE(NPC_Stair_Manager, Start_Pos, End_0, Escal_Pos_List, Ground_Pos_List, NPCPrefab_List)
};

/// Carries kinematic bodies standing on it along its length.
class ElevatorSimple : public Component, public TriggerHandler {
public:
    static constexpr float DEFAULT_TRAVEL_TIME = 7;
    // Starts at the same 7 as DEFAULT_TRAVEL_TIME, but belongs to one object and is exposed, so a
    // single belt can differ while the constant stays a fixed point of comparison. A changed
    // default has to be changed in both lines.
    float _travelTime = 7;
    bool _goesDown = false;
    // Not exposed, unlike the two settings above it, and 0 until code gives it a value.
    float _length = 0;

private:
    void start() override;
    void physicsStep() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    List<Ref<Node>> _characters;
    VQ_EXPOSE(ElevatorSimple, _travelTime, _goesDown)
};

/// The strap's end: reaching it tightens the pad.
class BodyTight : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(BodyTight)
};

/// A pupil-shaped hologram: the pad entering it is on.
class ChildHologram : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(ChildHologram)
};

// --- Escalator ---

class Escalator_Manager : public OnceSingleton<Escalator_Manager> {
public:
    // RideEscalator_Handle is also a member of EscalatorUI_Manager and Escalator_Sprite_Manager.
    // The three are separate references, so assigning one leaves the others as they were.
    Ref<Node> _Touchpad, White_Screen, Store_Enterance, Escalator_Environemt, IntroWaning, Image_Background,
        Canvas_Gage, ElevatorManager, RideEscalator_Handle;
    Ref<Animator> EscalatorUpStep, EscalatorDownStep;
    Ref<Node> PlayerPosition, FriendPosition;
    List<float> PlayerMoveTimeArr, FriendMoveTimeArr;
    bool IsDownHandle = false;
    // This counter and the flag below it are public but not exposed, so they begin at 0 and false
    // and change through code only.
    int _escalCheckerTime = 0;
    bool _isEscalGoTime = false;

    void Init();
    Routine StoreEnterance_CRT();
    Routine AfterExperienceStart_CRT();
    Routine RideEscalator_CRT();
    Routine WalkEscalator();

private:
    void wake() override;
    void start() override;
    void update() override;
    Routine pulse();
    Routine PlayerRideEscalator();
    Routine FriendRideEscalator();
    Routine Success();
    Routine Fail();
    void runEscalators(bool on);
    // Both path methods are const and return a list by value, so a caller may change the points it
    // receives without touching the manager.
    List<Vec3> playerPath(int k) const;
    List<Vec3> friendPath(int k) const;

    VQ_EXPOSE(Escalator_Manager, _Touchpad, White_Screen, Store_Enterance, Escalator_Environemt, IntroWaning,
              Image_Background, Canvas_Gage, ElevatorManager, RideEscalator_Handle, EscalatorUpStep, EscalatorDownStep,
              PlayerPosition, FriendPosition, PlayerMoveTimeArr, FriendMoveTimeArr, IsDownHandle)
};

// Button side of the escalator part. Its wake does nothing but call Init, which is public as well,
// so the same starting state can be set up again later without reloading the scene.
class EscalatorUI_Manager : public OnceSingleton<EscalatorUI_Manager> {
public:
    Ref<Node> Start_Btn, SmartPhone, Notice_Escalator, SafetyBall_Set, RideEscalator_Btn, RideEscalator_Handle,
        RetryContinueAlert, SuccessAlert, WalkEscalator_Btn, Wanning, BackgroundImg, IfAlert;

    void Init();
    void Click_Start();
    void Retry();
    void Continue();
    void Click_ExperienceStart() {}

private:
    void wake() override { Init(); }
    VQ_EXPOSE(EscalatorUI_Manager, Start_Btn, SmartPhone, Notice_Escalator, SafetyBall_Set, RideEscalator_Btn,
              RideEscalator_Handle, RetryContinueAlert, SuccessAlert, WalkEscalator_Btn, Wanning, BackgroundImg,
              IfAlert, Retry, Continue, Click_ExperienceStart)
};

// Holds the references to the escalator's two arrows and its handle in one singleton, so that
// other classes can show or hide them without a reference of their own.
class Escalator_Sprite_Manager : public OnceSingleton<Escalator_Sprite_Manager> {
public:
    Ref<Node> RideArrow, WalkArrow, RideEscalator_Handle;

private:
    void wake() override;
    VQ_EXPOSE(Escalator_Sprite_Manager, RideArrow, WalkArrow, RideEscalator_Handle)
};

/// The handrail's grip, sliding with the rail: held by a finger on the tablet, chosen once by gaze in the viewer.
class Ride_Handle : public Component {
public:
    Ref<Node> Handle_Highlight;
    Vec3 StartPos, EndPos;
    Ref<Node> Handle;
    // Public, so code outside the class can reach the running slide, for example to stop it.
    Tween tween_;

    void Move();
    // Returns nothing in spite of its name: it is an action to be called on a choice, not a
    // question about the state.
    void IsVRHandleClicked();

private:
    void wake() override;
    void onEnable() override;
    void update() override;
    void prepare();
    // Starts false and is not exposed, so touch is not checked until code in this class turns it
    // on.
    bool checksTouch_ = false;
    VQ_EXPOSE(Ride_Handle, Handle_Highlight, StartPos, EndPos, Move, IsVRHandleClicked)
};

// --- Elevator ---

class Elevator_Manager : public OnceSingleton<Elevator_Manager> {
public:
    Ref<Node> Door, ElevatorButton, Btn4F, BtnHelp, AfterDoor, ElevCallBtnPanel;
    bool IsRightArrowClicked = false, IsLeftArrowClicked = false;
    Ref<Text> Text_4F;
    Ref<Node> ElevRight, ElevatorCollider, ElevLed_2, ElevLed_3, Help_Btn, ArrowDragPlane, EvNumb, NPC_2Floor_Manager;
    bool IsBtnCollide = false;
    Ref<Node> ElevatorNumber;
    // The state is plain text, compared letter by letter. A misspelt name still compiles and
    // simply matches nothing, so copy the spelling from where the state is set.
    String STATE = "Idle";
    Ref<Node> Sunglass_Screen, ButtonUp, After4F, AfterHelp, AfterNumber, WaningMachineManager;

    void Start_Elevator();
    void Init();
    void Btn4_Click();
    void VRLeftArrow();
    void VRRightArrow();

    Routine SetElevator();
    Routine OpenElevator();
    Routine IntoElevator_Event();
    Routine InsideElevator_Event();
    Routine Zoon_Tick();
    Routine Btn4_Tick();
    Routine Btn4_Event();
    Routine UpElevator();
    Routine StopEleator();
    Routine BoyNarrition();
    Routine Strong_Event();
    Routine ArrowDrag_Tick();
    Routine StrongOpen_Event();
    Routine SomeHelp_Event();
    Routine Warnning_Tick();
    Routine Warnning_Event();
    Routine FiveCount();
    Routine WaitingSave();
    Routine OutElevator();
    Routine OutArrowClick_Tick();
    Routine CannotMove();

private:
    void wake() override;
    void fadeSunglass(float alpha, float seconds);

    // Private and not exposed, unlike the public flags above, so only this class can end these
    // waits.
    bool IsZoonEventEnd = false, IsFiveCount = false;

    VQ_EXPOSE(Elevator_Manager, Door, ElevatorButton, Btn4F, BtnHelp, AfterDoor, ElevCallBtnPanel, Text_4F, ElevRight,
              ElevatorCollider, ElevLed_2, ElevLed_3, Help_Btn, ArrowDragPlane, EvNumb, NPC_2Floor_Manager,
              ElevatorNumber, Sunglass_Screen, ButtonUp, After4F, AfterHelp, AfterNumber, WaningMachineManager,
              Btn4_Click, VRLeftArrow, VRRightArrow)
};

/// The first or second highlight of an object, by their order on it.
Ref<Highlight> highlight(Ref<Node> object, int which);
// Takes the object and the number of the highlight separately, as highlight does, so the two
// highlights of one object can be switched independently.
void setHighlight(Ref<Node> object, int which, bool on);
void setBoxCollider(Ref<Node> object, bool on);

// Button side of the elevator part. The handlers are void functions so that they can be listed in
// VQ_EXPOSE; where a handler needs waits, it starts a private coroutine, as Retry does with
// Retry_CRT.
class ElevatorUI_Manager : public OnceSingleton<ElevatorUI_Manager> {
public:
    Ref<Node> ElevatorMakr, ElevatorButton, IntoElevator, Pannel, OutAlert, RetryContinueAlert, DesaPannel;
    Ref<Text> DesaPannelText;
    Ref<Node> DesaPannelInput, FindPannel;
    Ref<CanvasGroup> TouchpadCanvas;
    bool MoveTouchStart = false, IsMove = false;
    bool IsFriendRun = false;

    void Init();
    void ElevatorMakr_Down();
    void ElevatorMakr_Up();
    void Run_Friend();
    void Elevator_Btn();
    void IntoElevator_Btn();
    void Strong_Btn();
    void SomeHelp_Btn();
    // Returns before the retry is done, since the work goes on in Retry_CRT. Code placed after a
    // call to Retry must not count on its result, and each call starts a new coroutine.
    void Retry() { run(Retry_CRT()); }
    void Continue() { run(Continue_CRT()); }
    void Submit();

private:
    void wake() override;
    void update() override;
    void arrive();
    Routine Retry_CRT();
    Routine Continue_CRT();

    // Kept as a member so that the walk begun in one call can still be reached from a later one.
    Tween PlayerMoveTwn;
    bool walking_ = false;

    VQ_EXPOSE(ElevatorUI_Manager, ElevatorMakr, ElevatorButton, IntoElevator, Pannel, OutAlert, RetryContinueAlert,
              DesaPannel, DesaPannelText, DesaPannelInput, FindPannel, TouchpadCanvas, MoveTouchStart, IsMove,
              ElevatorMakr_Down, ElevatorMakr_Up, Elevator_Btn, IntoElevator_Btn, Strong_Btn, SomeHelp_Btn, Retry,
              Continue, Submit)
};

// Holds the references to the elevator's arrows for the other classes; apart from wake it has no
// behaviour of its own.
class Elevator_Sprite_Manager : public OnceSingleton<Elevator_Sprite_Manager> {
public:
    Ref<Node> OpenRight, OpenLeft, OutArrow, IntoArrow;

private:
    void wake() override;
    VQ_EXPOSE(Elevator_Sprite_Manager, OpenRight, OpenLeft, OutArrow, IntoArrow)
};

// --- Descent device ---

class WaningMachine_Manager : public OnceSingleton<WaningMachine_Manager> {
public:
    Ref<Node> SupportFixture, StubbornnessBox;
    List<Ref<Node>> CableStart, CableEnd;
    Ref<Node> BodyLine, DragCamera;
    // The three connections are kept as separate flags, all false at first, and are public so that
    // the trigger components can report to them from outside.
    bool IsConnectRing = false, IsConnectPad = false, IsConnectTight = false;
    Ref<Node> DescentRing;
    bool IsSuccess = false;
    // Inside this class the name ChildHologram means this node reference and hides the component
    // type of the same name. To name the type here, qualify it with the namespace.
    Ref<Node> RingDragPlane, PadDragPlane, TightDragPlane, ChildHologram, WaningMachineCollider, StringRing, Path_Set;

    void Init();
    Routine Start_WaningMachine();
    Routine StubbornnessArrow_Tick();
    Routine MoveStubbornness();
    Routine TouchStubbornness();
    Routine TouchStubbornness_Tick();
    Routine SupportFixture_Click();
    Routine StubbornnessBox_Click();
    Routine StubbornnessBoxArrow_Click();
    Routine TakeSupportFixtureArrow_Click();
    Routine SupportFixture_Click2();
    Routine SupportFixture_Drag_Tick();
    Routine Connect_Ring();
    Routine RotateSupportFixture_Click();
    Routine ThrowSupportFixture_Click();
    Routine TightPad0();
    Routine Pad_Drag_Tick();
    Routine TightPad_Drag_Tick();
    Routine Handrail();
    Routine HandrailArrow_Click();
    Routine JumpReady();
    Routine SuccessEscape();
    Routine FailEscape();

    // Searches below StubbornnessBox on every call and keeps nothing, so the result follows
    // changes in the scene. StubbornnessBox has to be set before the first call.
    Ref<Node> box(const char* child) const { return StubbornnessBox->find(child); }
    // Finds the node by name under the box and does not read the BodyLine member, which is a
    // reference set on its own.
    Ref<Node> pad() const { return box("BodyLine"); }
    // The path makes the strap a child of the pad, so it moves along when the pad is moved.
    // Renaming either node in the scene breaks this search without a compile error.
    Ref<Node> strap() const { return box("BodyLine/BodyTight"); }

private:
    void wake() override { Init(); }
    void highlightCovers(bool on);
    void highlightSupport(bool on);
    void cables(bool on);

    Vec3 tmpPlayerPos;

    VQ_EXPOSE(WaningMachine_Manager, SupportFixture, StubbornnessBox, CableStart, CableEnd, BodyLine, DragCamera,
              IsConnectRing, IsConnectPad, IsConnectTight, DescentRing, IsSuccess, RingDragPlane, PadDragPlane,
              TightDragPlane, ChildHologram, WaningMachineCollider, StringRing, Path_Set)
};

// Button side of the descent part. Continue, Continue2 and Continue3 are separate handlers, so
// each alert has to be bound to its own one.
class WaningMachineUI_Manager : public OnceSingleton<WaningMachineUI_Manager> {
public:
    Ref<Node> StubbornnessAlert, WarningAlert, Success, Alert, WearingComplete, JumpingAlert, EscapeFailAlert,
        JumpingFailAlert, MoveTouch, Wanning, Counts, WaningMachineFriendPath;
    float Speed = 0.05f;
    bool MoveTouchStart = false, IsMove = false;
    String STATE = "Idle";
    bool IsRunFriend = false;

    void MoveTouchDown();
    void MoveTouchUp();
    void Run_Friend();
    void PlayerVRModeMove();
    void Start_WaningMachine();
    void Continue();
    void WearingComplete_Btn();
    void Jumping();
    // Starts the coroutine and returns; the steps after the press happen in Continue2CRT.
    void Continue2() { run(Continue2CRT()); }
    void Continue3();
    void Retry();
    void Exit();
    /// Free walk on (the walk button shown) or off.
    void freeWalk(bool on);

private:
    void wake() override;
    void update() override;
    Routine Continue2CRT();
    Routine Comp3CRT();
    // Takes the node that will be moved, so the same method can build a route for different
    // movers, and returns the points by value.
    List<Vec3> friendPath(Ref<Node> mover) const;
    bool walkSounding_ = false;

    VQ_EXPOSE(WaningMachineUI_Manager, StubbornnessAlert, WarningAlert, Success, Alert, WearingComplete, JumpingAlert,
              EscapeFailAlert, JumpingFailAlert, MoveTouch, Wanning, Counts, WaningMachineFriendPath, Speed,
              MoveTouchStart, IsMove, MoveTouchDown, MoveTouchUp, Start_WaningMachine, Continue, WearingComplete_Btn,
              Jumping, Continue2, Continue3, Retry, Exit)
};

// Holds the references to the six arrows of the descent part for the classes that show them.
class WaningMachine_Sprite_Manager : public OnceSingleton<WaningMachine_Sprite_Manager> {
public:
    Ref<Node> StubbornnessArrow, OpenStubbornnessBoxArrow, TakeSupportFixtureArrow, RotateSupportFixtureArrow,
        ThrowSupportFixtureArrow, HandrailArrow;

private:
    void wake() override;
    VQ_EXPOSE(WaningMachine_Sprite_Manager, StubbornnessArrow, OpenStubbornnessBoxArrow, TakeSupportFixtureArrow,
              RotateSupportFixtureArrow, ThrowSupportFixtureArrow, HandrailArrow)
};

// These functions are declared after the classes, so the inline bodies above cannot call them,
// while method definitions in a source that includes this header can.
Ref<Node> player();
Ref<Node> friendOf();
Ref<Animator> friendAnimator();
void friendPlays(const String& state);

}  // namespace vq::app::c000300109
