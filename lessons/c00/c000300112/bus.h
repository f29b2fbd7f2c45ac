/*
 * Holds the state and entry points of a bus escape played as steps: belt open, hammer taken, pane
 * struck, glass pushed out, walk outside. Frax_BusEvacuateSystem keeps the belt, hammer and strike
 * state, and its strike calls feed a hit type and a window into one shared path, press. Each
 * Frax_BusWindowsObject keeps its own durability, so damage belongs to the pane and the strike
 * counts to the system. The belt components and the walking pupil work on their own nodes and hold
 * no reference to the system. Frax_WindowBreakPhase stands apart: it changes only its own flag and
 * writes to the log.
 */
#pragma once

#include "frameworks/content_phase/content_system.h"
#include "frameworks/content_phase/events.h"

/// The escape from a bus after an accident: the seat belt, the emergency hammer, a side window struck at its edge,
/// the pane pushed out and the walk to the shoulder of the road.
namespace vq::app::c000300112 {

using namespace content_phase;

/// A breakable side window: crack marks where it is struck, and a broken pane that can be pushed out.
class Frax_BusWindowsObject : public Component {
public:
    // Full strength of an unstruck pane. In the lesson's tests five strikes on the middle take it
    // from 100 to 75, 5 a strike, while one strike on the edge takes it below 1.
    int defaultDurability = 100;
    Ref<Node> windowsCrashPrefabObject;
    Ref<Node> windowsCrashParentObject;
    Ref<Node> busEscapeGuideArrowObject;
    Ref<Node> windowsObject;
    Ref<Node> pushBrokenWindowsObject;
    Ref<RigidBody> pushBrokenWindowsRigidbody;
    Event<> windowsBreakEvent;
    Ref<Frax_PhysicsEvent> physicsEvent;
    Ref<Node> windowsEdgeAreaObject;
    Ref<Node> windowsCenterAreaObject;

    int Durability() const { return durability; }
    void Func_Hit(Vec3 _point, int _damage);
    // Subtracts and nothing more: the pane is not broken here, and the result is not held at zero.
    // With 95 left, a damage of 100 gives -5, so a broken pane is recognised by a durability below
    // 1, not by exactly 0.
    void Func_HitDamage(int _damage) { durability -= _damage; }
    void Func_Break();
    void Func_ResetDurability();
    void Func_DestroyCrashObject();
    void Func_PushBrokenWindows();
    // Dereferences physicsEvent directly, so that reference must be set before this is called.
    void Func_Explosion() { physicsEvent->Fucn_Explosion(); }

private:
    // Copies the default once. A later change to defaultDurability does not reach a pane already
    // awake by itself, and before this runs durability reads 0, the same as a broken pane.
    void wake() override { durability = defaultDurability; }

    int durability = 0;
    List<Ref<Node>> createdWindowsCrashObjectList;

    VQ_EXPOSE(Frax_BusWindowsObject, defaultDurability, windowsCrashPrefabObject, windowsCrashParentObject,
              busEscapeGuideArrowObject, windowsObject, pushBrokenWindowsObject, pushBrokenWindowsRigidbody,
              windowsBreakEvent, physicsEvent, windowsEdgeAreaObject, windowsCenterAreaObject, Durability,
              Func_HitDamage, Func_Break, Func_ResetDurability, Func_DestroyCrashObject, Func_PushBrokenWindows,
              Func_Explosion)
};

/// The seat belt: two buckle pieces that face away from their anchors and slide fastened or open.
class Frax_SeatBeltObject : public Component {
public:
    Ref<Node> beltBuckleTransform, beltBuckle2Transform;
    Ref<Node> beltTopTransform, beltBottomTransform;
    Vec3 buckleEndPosition, buckle2EndPosition;  ///< local, fastened
    float endTime = 0.3f;                        ///< seconds

    // Fastening and opening share one slide and differ only in the pair of local positions they
    // aim for, so a change to Co_Slide affects both directions.
    void Func_End() { run(Co_Slide(buckleEndPosition, buckle2EndPosition)); }
    void Func_Reset() { run(Co_Slide(buckleStartPosition, buckle2StartPosition)); }

private:
    void wake() override;
    void physicsStep() override;
    Routine Co_Slide(Vec3 first, Vec3 second);

    // The targets of Func_Reset. Unlike the fastened positions they are private and absent from
    // the exposed list, so they are not set from outside.
    Vec3 buckleStartPosition, buckle2StartPosition;

    VQ_EXPOSE(Frax_SeatBeltObject, beltBuckleTransform, beltBuckle2Transform, beltTopTransform, beltBottomTransform,
              buckleEndPosition, buckle2EndPosition, endTime, Func_End, Func_Reset)
};

/// A simpler belt: a blend shape of its mesh eased from one weight to another.
class Frax_SimpleBeltEvent : public Component {
public:
    Ref<SkinnedMeshRenderer> blendShapeMesh;
    int blendShapeIndex = 0;
    // The start may be the larger of the two: a strap that lies drawn up at 100 and crosses the
    // chest at 0 is fastened by easing from 100 down to 0.
    float startBlendShape = 0, endBlendShape = 100;  ///< weights
    // A time of 0 is allowed and gives the end weight at the end of the first frame.
    float blendShapeTime = 0.5f;                     ///< seconds

    /// Eases the weight from the start to the end, applied at the end of each frame.
    void Func_SimpleBeltPutOn();
    /// The start weight at once; a put-on under way stops.
    void Func_ResetBlendShape();

private:
    Routine Co_PutOn();
    void apply(float weight);

    // Kept so that a reset can stop the easing; otherwise a reset halfway through a one-second
    // put-on would be overwritten by the next frame's weight.
    RoutineHandle putOn;

    VQ_EXPOSE(Frax_SimpleBeltEvent, blendShapeMesh, blendShapeIndex, startBlendShape, endBlendShape, blendShapeTime,
              Func_SimpleBeltPutOn, Func_ResetBlendShape)
};

/// The pupil walking out of the bus horizontally wherever the view looks, while the walk control is held.
class Frax_BusEvacuatePlayer : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<RigidBody> myRigidbody;
    float moveSpeed = 2;  ///< units a second

    Ref<Frax_BusEvacuatePlayer> BusEvacuatePlayer() const { return busEvacuatePlayer; }
    bool IsMove() const { return isMove; }
    // Only raises a flag, which outlasts the call, so the release of the walk control has to reach
    // Func_Stop as surely as its press reaches this.
    void Func_Move() { isMove = true; }
    void Func_Stop() { isMove = false; }
    void Func_SetMoveState(bool _moving) { isMoving = _moving; }

private:
    void wake() override;
    void physicsStep() override;

    Ref<Frax_BusEvacuatePlayer> busEvacuatePlayer;
    Ref<Node> myTransform;
    bool isMove = false;
    // Separate from isMove: Func_SetMoveState changes this one alone, and IsMove() does not report
    // it.
    bool isMoving = false;

    VQ_EXPOSE(Frax_BusEvacuatePlayer, mainCamera, myRigidbody, moveSpeed, IsMove, Func_Move, Func_Stop,
              Func_SetMoveState)
};

/// Writes what the hammer and the window do to the log.
class Frax_WindowBreakPhase : public Component {
public:
    void Func_HammerDonw() {
        hammerCatched = true;
        logInfo("HamerDonw");
    }
    void Func_HammerUp() {
        hammerCatched = false;
        logInfo("HamerUp");
    }
    // Reports whether the window could be broken, judged by the hammer flag alone; no pane is
    // damaged and no state changes.
    void Func_WindowClick() { logInfo(hammerCatched ? "창문을 깰 수 있음" : "창문을 깰 수 없음"); }
    void Func_WindowDonw() { logInfo("WindowDown"); }
    void Func_WindowUp() { logInfo("WindowUp"); }

private:
    void start() override { hammerCatched = false; }

    bool hammerCatched = false;

    VQ_EXPOSE(Frax_WindowBreakPhase, Func_HammerDonw, Func_HammerUp, Func_WindowClick, Func_WindowDonw, Func_WindowUp)
};

/// The rules of each step of the escape.
class Frax_BusEvacuateSystem : public Component {
public:
    enum class WINDOWS_HIT_TYPE { None, Center, Edge };

    Ref<Frax_ContentSystem> contentSystem;
    Ref<Node> seatBeltUIObject, seatBeltInactiveUIObject, seatBeltPutOffPopupUIObject, beforeBeltPutOffPopupUIObject;
    Ref<Node> breakWindowsFailPopupUIObject, breakWindowsTimeOutPopupUIObject, busEvacuateTimeOutPopupUIObject,
        busEvacuateSuccessPopupUIObject;
    Ref<Node> seatBeltObject, followHammerObject, hammerObejct;
    Ref<Node> windowsHitPoint, windowsHitHammerPoint, windowsCenterPoint, windowsEdgePoint;
    Ref<Node> vrModeWindowsCenterPoint, vrModeWindowsEdgePoint, vrModeWindowsCenterPointUI, vrModeWindowsEdgePointUI;
    Ref<Frax_MoveEvent> defaultBreakWindowsMoveEvent;
    List<Ref<Frax_MoveEvent>> breakWindowsMoveEventList;
    List<Ref<Frax_BusWindowsObject>> breakWindowsObjectList;
    Ref<Frax_MoveEvent> evacuateViewMoveEvent;
    Ref<Frax_AudioObject> evacuateBusAudioObject;
    Ref<Node> busStrongSmokeEffectObject, busWindowsBreakFailEffectObject;
    List<Ref<Node>> busWindowsBreakTimeOutEffectObject;
    List<Ref<Node>> busWindowsBreakFailInactiveList;
    // Strikes on the middle before the phase fails. One lands every 2 s while the finger stays, so
    // holding for 9.5 s is enough for all five.
    int maxHitWindowsCenterCount = 5;

    bool IsSeatBelt() const { return isSeatBelt; }
    int HitWindowsCount() const { return hitWindowsCount; }
    int HitWindowsCenterCount() const { return hitWindowsCenterCount; }
    // True once the pupil is outside the bus, despite the name. Time running out before that
    // brings the message about not leaving the bus, and after it the one about not reaching the
    // shoulder.
    bool IsEvacuateInBus() const { return isEvacuateInBus; }

    void Func_ResetPhase();
    void Func_PutOnSeatBelt() { isSeatBelt = true; }
    void Func_PutOffSeatBelt();
    // Hides the belt's node but leaves isSeatBelt as it is; Func_PutOffSeatBelt is the call after
    // which IsSeatBelt() is false.
    void Func_SeatBeltPutOff() { seatBeltObject->hide(); }
    void Func_SeatBeltInactiveEnd() { seatBeltInactiveUIObject->hide(); }
    // The answer to a tap on the hammer while still belted. It shows the message without touching
    // the belt or hammer flags, so the pupil has to open the belt and tap the hammer again.
    void Func_SelectHammerMessagePopup() { beforeBeltPutOffPopupUIObject->show(); }
    void Func_SelectHammer(Ref<Node> _hammer);
    void Func_GetHammer(Ref<Node> _hammer);
    void Func_HoldHammer() { isHammer = true; }
    void Func_ReleaseHammer() { isHammer = false; }
    // Clears the total only; the separate counts for the middle and the edge keep their values.
    void Func_ResetHitWindowsCount() { hitWindowsCount = 0; }
    void Func_HitWindowsCenter(Ref<Frax_BusWindowsObject> _window) { press(WINDOWS_HIT_TYPE::Center, _window); }
    void Func_HitWindowsEdge(Ref<Frax_BusWindowsObject> _window) { press(WINDOWS_HIT_TYPE::Edge, _window); }
    void Func_StopHitWindows();
    void Func_CheckHitWindowsEnd() { judge(nowBusWindowsObject); }
    // Reached after too many strikes on the middle. The pupil may restart with a whole pane or
    // continue; continuing leaves a score of 4, where striking the edge first ends with 5.
    void Func_HitWindowsPhaseFail();
    void Func_HitWindowsPhaseSuccess();
    // Plays the sound only; the glass itself belongs to the window's own method of the same name.
    void Func_PushBrokenWindows() { evacuateBusAudioObject->Func_PlayAudio(); }
    void Func_MoveEvacuateViewPoint();
    void Func_EvacuateInBus() { isEvacuateInBus = true; }
    void Func_ResultEvacuateShoulder();
    void Func_SuccessResult() { busEvacuateSuccessPopupUIObject->show(); }
    void Func_BusEvacuateTimeOut();
    void Func_TimeOutInBus();
    void Func_TimeOutOutBus();

private:
    void press(WINDOWS_HIT_TYPE type, Ref<Frax_BusWindowsObject> window);
    // Takes its reference by value: Func_CheckHitWindowsEnd passes nowBusWindowsObject, and a copy
    // still names the same window if that member is reassigned during the judging.
    void judge(Ref<Frax_BusWindowsObject> window);
    void succeed(const Ref<Frax_BusWindowsObject>& window);
    void sound(const String& name);
    // The routines take their references by value because they run on after the caller returns; a
    // reference parameter could outlive what it refers to.
    Routine Co_PickUpHammer(Ref<Node> hammer);
    Routine Co_ReStrike();
    Routine Co_Strike(Ref<Frax_BusWindowsObject> window);
    void showBusTimeOutPopup() { busEvacuateTimeOutPopupUIObject->show(); }
    void showBreakTimeOutPopup() { breakWindowsTimeOutPopupUIObject->show(); }
    void setMarkers(bool shown);

    WINDOWS_HIT_TYPE windowsHitType = WINDOWS_HIT_TYPE::None;
    // The escape begins belted and without the hammer, so isSeatBelt starts true while both hammer
    // flags start false.
    bool isSeatBelt = true, isGetHammer = false, isHammer = false, isWindowsHit = true, isEvacuateInBus = false;
    int hitWindowsCount = 0, hitWindowsCenterCount = 0, hitWindowsEdgeCount = 0;
    Ref<Frax_BusWindowsObject> nowBusWindowsObject;

    VQ_EXPOSE(Frax_BusEvacuateSystem, contentSystem, seatBeltUIObject, seatBeltInactiveUIObject,
              seatBeltPutOffPopupUIObject, beforeBeltPutOffPopupUIObject, breakWindowsFailPopupUIObject,
              breakWindowsTimeOutPopupUIObject, busEvacuateTimeOutPopupUIObject, busEvacuateSuccessPopupUIObject,
              seatBeltObject, followHammerObject, hammerObejct, windowsHitPoint, windowsHitHammerPoint,
              windowsCenterPoint, windowsEdgePoint, vrModeWindowsCenterPoint, vrModeWindowsEdgePoint,
              vrModeWindowsCenterPointUI, vrModeWindowsEdgePointUI, defaultBreakWindowsMoveEvent,
              breakWindowsMoveEventList, breakWindowsObjectList, evacuateViewMoveEvent, evacuateBusAudioObject,
              busStrongSmokeEffectObject, busWindowsBreakFailEffectObject, busWindowsBreakTimeOutEffectObject,
              busWindowsBreakFailInactiveList, maxHitWindowsCenterCount, IsSeatBelt, Func_ResetPhase,
              Func_PutOnSeatBelt, Func_PutOffSeatBelt, Func_SeatBeltPutOff, Func_SeatBeltInactiveEnd,
              Func_SelectHammerMessagePopup, Func_SelectHammer, Func_GetHammer, Func_HoldHammer, Func_ReleaseHammer,
              Func_ResetHitWindowsCount, Func_HitWindowsCenter, Func_HitWindowsEdge, Func_StopHitWindows,
              Func_CheckHitWindowsEnd, Func_HitWindowsPhaseFail, Func_HitWindowsPhaseSuccess, Func_PushBrokenWindows,
              Func_MoveEvacuateViewPoint, Func_EvacuateInBus, Func_ResultEvacuateShoulder, Func_SuccessResult,
              Func_BusEvacuateTimeOut, Func_TimeOutInBus, Func_TimeOutOutBus, showBusTimeOutPopup,
              showBreakTimeOutPopup)
};

}  // namespace vq::app::c000300112
