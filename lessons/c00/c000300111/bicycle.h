#pragma once

#include "frameworks/content_phase/content_system.h"
#include "frameworks/content_phase/events.h"

/// The ridden bicycle and the road-rule checks that the phases run against it.
namespace vq::app::c000300111 {

using namespace content_phase;

/// The bicycle the pupil rides: forward along its own heading while the lesson lets it move, at full speed when
/// mounted and half when walked; the handlebar turns with the joystick; hand signals stay shown for a while.
class Frax_BicycleObject : public Component {
public:
    enum class BICYCLE_STATE { None = 0, Stand = 1, Move = 2 };
    enum class HAND_SIGNAL { None = 0, Stand = 1, Up = 2, Left = 4, Right = 8 };
    enum class BICYCLE_GET_STATE { None = 0, GetOn = 1, GetOff = 2 };

    /// Riding is on: the content system sets it with its lesson running.
    static inline PerLesson<bool>& isMove = Frax_ContentSystem::isMove;

    Vec3 defaultHandleAngle = Vec3(-70, 180, 0);  ///< degrees
    Ref<message_bus::Frax_Joystic> joystic;
    Ref<Node> myTransform;
    Ref<Node> handleTransform;
    Ref<AudioSource> bicycleMoveAudio;
    float bicycleSpeed = 5;            ///< units a second
    float handSignalMaintainTime = 3;  ///< seconds
    Ref<RigidBody> rigidbody;

    int HandSignal() const { return handSignal; }
    BICYCLE_STATE BicycleState() const { return bicycleState; }
    BICYCLE_GET_STATE BicycleGetState() const { return bicycleGetState; }

    void Func_ForwardMove() { bicycleState = BICYCLE_STATE::Move; }
    void Func_Stand();
    void Func_LeftMove() {}
    void Func_RightMove() {}
    void Func_Back() {}
    void Func_GetOn() { bicycleGetState = BICYCLE_GET_STATE::GetOn; }
    void Func_GetOff() { bicycleGetState = BICYCLE_GET_STATE::GetOff; }
    void Func_HandSignalUp() { raise(HAND_SIGNAL::Up); }
    void Func_HandSignalLeft() { raise(HAND_SIGNAL::Left); }
    void Func_HandSignalRight() { raise(HAND_SIGNAL::Right); }
    void Func_Bell();
    void Func_SmallVibrate() { run(Co_SmallVibrate()); }
    void Func_NormalVibrate() { run(Co_NormalVibrate()); }

private:
    void wake() override;
    void physicsStep() override;
    void raise(HAND_SIGNAL signal);
    Routine Co_HandSignalMaintainTimer();
    Routine Co_SmallVibrate();
    Routine Co_NormalVibrate();

    BICYCLE_STATE bicycleState = BICYCLE_STATE::None;
    int handSignal = 0;
    BICYCLE_GET_STATE bicycleGetState = BICYCLE_GET_STATE::None;
    RoutineHandle coHandSignalMaintainTimer;

    VQ_EXPOSE(Frax_BicycleObject, defaultHandleAngle, joystic, myTransform, handleTransform, bicycleMoveAudio,
              bicycleSpeed, handSignalMaintainTime, rigidbody, HandSignal, BicycleState, BicycleGetState,
              Func_ForwardMove, Func_Stand, Func_LeftMove, Func_RightMove, Func_Back, Func_GetOn, Func_GetOff,
              Func_HandSignalUp, Func_HandSignalLeft, Func_HandSignalRight, Func_Bell, Func_SmallVibrate,
              Func_NormalVibrate)
};

/// Passes when exactly the listed hand signals are shown by the bicycle of "Player".
class Frax_HandSignalEvent : public Component {
public:
    List<Frax_BicycleObject::HAND_SIGNAL> checkHandSignalList;
    Event<> successEvent;
    Event<> failEvent;

    void Func_CheckHandSignalFromPlayer();

    VQ_EXPOSE(Frax_HandSignalEvent, checkHandSignalList, successEvent, failEvent, Func_CheckHandSignalFromPlayer)
};

/// Passes when the bicycle stands.
class Frax_DecelerateEvent : public Component {
public:
    Ref<Frax_BicycleObject> bicycleObject;
    Event<> decelerateSuccessEvent;

    void Func_CheckDecelerate() {
        if (bicycleObject && bicycleObject->BicycleState() == Frax_BicycleObject::BICYCLE_STATE::Stand)
            decelerateSuccessEvent();
    }

    VQ_EXPOSE(Frax_DecelerateEvent, bicycleObject, decelerateSuccessEvent, Func_CheckDecelerate)
};

/// Tells whether the pupil is on the bicycle or walks it.
class Frax_BicycleGetOnOffEvent : public Component {
public:
    Event<> getOnEvent;
    Event<> getOffEvent;

    void Func_CheckGetOnOff(Ref<Frax_BicycleObject> _bicycle);

    VQ_EXPOSE(Frax_BicycleGetOnOffEvent, getOnEvent, getOffEvent, Func_CheckGetOnOff)
};

/// Shows the guide for the pupil's way of steering: tilting where there is a gyroscope, else the joystick.
class Frax_BicycleGuideBranch : public Component {
public:
    Ref<Node> joystickGuideObject;
    Ref<Node> handSignalGuideObject;
    Ref<Node> joystickObject;

    void Func_GuideBranchGyroscopeSupport();
    void Func_GuideBranchJoystickActive() { joystickObject->setActive(!Gyroscope::isSupported()); }

    VQ_EXPOSE(Frax_BicycleGuideBranch, joystickGuideObject, handSignalGuideObject, joystickObject,
              Func_GuideBranchGyroscopeSupport, Func_GuideBranchJoystickActive)
};

/// The pedestrian signal at a crosswalk: green with a two-digit countdown, blinking at the end, then red.
class Frax_WalkSignObject : public Component {
public:
    bool playOnAwake = false;
    int defaultMaxTime = 10;   ///< seconds, 0 to 99
    int twinkleStartTime = 5;  ///< seconds
    Event<> timeOutEvent;
    Ref<Node> blueSignObject;
    Ref<Node> redSignObject;
    Ref<Image> tensNumber;
    Ref<Image> unitsNumber;
    List<Shared<Texture>> numberTextureList;

    int NowTime() const { return nowTime; }
    void Func_BlueSign();
    void Func_RedSign();
    void Func_Play() { isPlay = true; }
    void Func_Stop() { isPlay = false; }
    void Func_UpdateWalkSignTimeText();

private:
    void onEnable() override;
    void onDisable() override;
    Routine Co_Countdown();
    void setDigits(bool shown);

    int nowTime = 0;
    bool isPlay = false;

    VQ_EXPOSE(Frax_WalkSignObject, playOnAwake, defaultMaxTime, twinkleStartTime, timeOutEvent, blueSignObject,
              redSignObject, tensNumber, unitsNumber, numberTextureList, NowTime, Func_BlueSign, Func_RedSign,
              Func_Play, Func_Stop, Func_UpdateWalkSignTimeText)
};

}  // namespace vq::app::c000300111
