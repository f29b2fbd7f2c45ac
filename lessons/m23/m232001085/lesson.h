#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m232001085 {

using grade3_kit::Singleton;

enum class ContentStates { INTRO, RECOGNITION, LOBBY, MISSION_01, MISSION_02, MISSION_03 };

/// Builds the lesson's machine.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void start() override { stateMachine = Machine::create(ContentStates::INTRO); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic)
};

/// The screen: its panels found by name when it wakes, the record of completed missions, the machine view and the exit.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Title, Btn_Close, Btn_ScreenCapture, UI_NotificationPanel, UI_Siren, UI_Intro_Step1, UI_Intro_Step2,
        UI_Game_Intro, Btn_GoMain, UI_MachineView, Btn_CloseView, UI_MissionMenu, Btn_Mission1, Btn_Mission2,
        Btn_Mission3, UI_ProgressBar, Check_1, Check_2, Check_3, Btn_ReturnLobby, UI_GameUI, GameCheck_1, GameCheck_2,
        GameCheck_3, UI_Failed1, UI_Failed2, UI_Failed3, UI_Result1, UI_Result2, UI_Result3, UI_ResultAll,
        Btn_InteractionMission3, Btn_InteractionMission1;
    bool isComplete_Mission1 = false, isComplete_Mission2 = false, isComplete_Mission3 = false;

    /// The in-mission bar's machine button: on wires it, off unwires it.
    void SetActiveMachineButton(bool isActive);
    void SetActiveMachineCloseButton(bool isActive);
    void OnMachineButton();
    void OnMachineCloseButton();
    /// 1 to 3; any other number changes nothing.
    void SetMissionComplete(int num);
    bool IsMissionComplete(int num) const;
    bool IsAllMissionComplete() const;
    /// Shows the marks of the completed missions and locks their menu buttons; hides nothing.
    void CheckMissionComplete();
    void ResetMission();
    void ShowUpperRightButtons();
    void ApplicationExit();
    static void Quit();
    void HideAll();

private:
    void wake() override;
    void OpenExitPanel();
    Ref<Node> gameMachineButton() const;

    VQ_EXPOSE(UI_Canvas, OnMachineButton, OnMachineCloseButton, ApplicationExit)
};

class SteeringWheel;
class DragHandle;

/// The machines of the three missions around the generator, the door that opens on a full charge, and their effects.
class GameObjects : public Singleton<GameObjects> {
public:
    Ref<Node> door, generator, interactionMission1, interactionMission2, interactionMission3, electricLine;
    /// The object that holds the marker cards.
    Ref<Node> ImageTargets;

    void StartMission();
    void StartMission1();
    void StartMission2();
    void StartMission3();
    void StopMission();
    Ref<DragHandle> GetHandle() const;
    float GetHandleHeight() const;
    /// Turns the mill by `speedRate` degrees a second of this frame.
    void PlayMill(float speedRate);
    void PlayMission2_Particle();
    void StopMission2_Particle();
    void SetMission2_ParticleStartTime(float sValue, float vValue);
    void PlayDoorOpen();
    void StopDoorOpen();
    void PlayFootPad();
    void PlayGeneraterRotate() {}
    void StopGeneraterRotate() {}

private:
    void wake() override;
    Ref<Node> inMill(StringView path) const;
    Ref<SteeringWheel> wheel() const;

    VQ_EXPOSE(GameObjects, ImageTargets, PlayDoorOpen, StopDoorOpen, PlayFootPad)
};

/// The charge gauge.
class ProgressBar : public Component {
public:
    Ref<Image> gagebar;
    float currentMinusTime = 0;
    float currentMinusValue = 0;
    List<float> currentMinusRange = {0.5f, 0.85f};
    bool isStart = false, isMinus = true, isFullCharge = false;
    float currentValue = 0;

    void SetProgressValue(float value);
    void AddProgressValue(float value);
    float GetProgressValue() const;
    void SetIsMinus(bool value);
    void RunProgress() { isStart = true; }
    void StopProgress() { isStart = false; }
    bool IsFullCharge() const { return isFullCharge; }
    void Reset();
    void SetCurrentMinusRange(const List<float>& range) { currentMinusRange = range; }
    void SetCurrentMinusValue(float value) { currentMinusValue = value; }
    /// One step of draining, faster in the middle band.
    void CheckMinusValue();

private:
    void setFill();
    void applyFullCharge();

    VQ_EXPOSE(ProgressBar, gagebar, currentMinusTime, currentMinusValue, currentMinusRange, isMinus, CheckMinusValue)
};

/// The 30-second countdown: the kit's countdown by whole seconds, once a second from when it started, shown as "30초".
class Timer : public grade3_kit::Countdown {
public:
    Ref<Text> time;

    Timer() {
        steps = Steps::WholeSeconds;
        face = Face::Seconds;
        alertTime = -1;
    }
    int currentTime() const { return static_cast<int>(remainingTime); }
    void RunTimer() { isActive = true; }
    void StopTimer() { isActive = false; }
    bool IsFinished() const { return remainingTime < 1; }

private:
    void wake() override {
        if (time) timeText = time;
        Countdown::wake();
    }

    VQ_EXPOSE(Timer, time, RunTimer, StopTimer)
};

/// One particle effect, with the water's sound on "WaterMill_Particle".
class ParticlePlayer : public Component {
public:
    Ref<Particles> particleSystem;

    void Play();
    void Stop();
    /// The start lifetime, and an x velocity that falls from `vValue` at birth to 0 at death.
    void SetStarLifeTime(float sValue, float vValue);

private:
    void wake() override { particleSystem = node().get<Particles>(); }
    void start() override { logInfo("*** [ ParticleSystem ] name : " + node().name()); }
    Ref<AudioSource> water() const;

    VQ_EXPOSE(ParticlePlayer)
};

/// Runs a callback once its source's clip has played to the end.
class SoundFinishListener : public Component {
public:
    Callback<> finishCallback;

    void Play(const Ref<AudioSource>& source, Callback<> callback);

private:
    Routine finishAfter(float length);

    VQ_EXPOSE(SoundFinishListener)
};

/// Mission 1's wheel: a finger turning the picture turns the crank, and each whole turn either way charges the gauge.
class SteeringWheel : public Component {
public:
    Ref<Graphic> UI_Element;
    Ref<UiRect> rectT;
    Vec2 centerPoint;
    float maximumSteeringAngle = 200;
    float wheelAngle = 0, wheelPrevAngle = 0, prevWheelAngle = 0;
    bool wheelBeingHeld = false, isDrag = false;
    /// Whether the pointer was right of the centre at the previous pointer event.
    bool wheelPrevRight = false;
    float rightDelta = 360, leftDelta = 360;
    Ref<ProgressBar> chargeProgress;

    void ResetObject();
    void PressEvent(const Shared<PointerEvent>& eventData);
    void DragEvent(const Shared<PointerEvent>& eventData);
    void ReleaseEvent(const Shared<PointerEvent>& eventData);
    float GetAngle() const { return wheelAngle; }
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

private:
    void start() override;
    void update() override;
    void InitEventsSystem();
    void RotateWheel();
    void ChargeProgress();
    void turnCrank();

    VQ_EXPOSE(SteeringWheel, UI_Element, maximumSteeringAngle)
};

/// Mission 2's handle: dragged up and down between two heights, and sinking slowly when let go.
class DragHandle : public Component {
public:
    static constexpr float minHeight = 0.757f, maxHeight = 2.126f;

    Ref<Node> getTarget;
    bool isMouseDragging = false;
    Vec3 offsetValue, positionOfScreen, defaultValue;

    void ResetHandle();
    void ActiveCollider(bool isOn);

private:
    void wake() override { defaultValue = node().position(); }
    void physicsStep() override;
    Ref<Node> ReturnClickedObject(RayHit& hit) const;
    Vec3 pointerInWorld() const;
    void placeAt(float height);

    VQ_EXPOSE(DragHandle)
};

/// Turns its object about its own vertical axis while a finger drags sideways.
class DragRotate : public Component {
public:
    bool canDrag = false;
    float rotationSpeed = 8;
    Vec2 beginPosition;
    Quat beginLocalRotation;

private:
    void update() override;
    void RotateObject(Vec2 pos);

    VQ_EXPOSE(DragRotate, canDrag, rotationSpeed)
};

/// Keeps where each press began; its height step is not wired to the drag.
class DragObject : public Component {
public:
    bool enablePosition = false;
    Vec2 beginPosition;

    void MoveObject(Vec2 pos);
    void ResetHeight();

private:
    void update() override;

    VQ_EXPOSE(DragObject, enablePosition)
};

}  // namespace vq::app::m232001085
