#pragma once

#include "frameworks/virtual_lab/phases.h"

namespace vq::app::virtual_lab {

class VRInteractive;

/// One step of a lab run by `PhaseControl`: entered, it starts `condition`; left once that holds.
class Phase : public Component {
public:
    Ref<PhaseCondition> condition;
    Events onEnter, onExit;
    String comment;

    void EnterPhase();
    void ExitPhase();

private:
    VQ_EXPOSE(Phase, condition, onEnter, onExit, comment, EnterPhase, ExitPhase)
};

/// Enters the lab's phases one after another, each once the one before has been left.
class PhaseControl : public Component {
public:
    enum class LogicType { Procedural, Manually };

    LogicType logicType = LogicType::Procedural;
    List<Ref<Phase>> phases;  ///< gathered from its object and those below it, unless set by hand
    Ref<Phase> curPhase;
    int curIndex = 0;
    Events onProceduralStarted;

    void StartProcedural();
    void FinishProcedural();

private:
    void wake() override;
    void start() override { StartProcedural(); }

    VQ_EXPOSE(PhaseControl, logicType, phases, curIndex, onProceduralStarted, StartProcedural, FinishProcedural)
};

/// Lets the lab's tools be tried one at a time, each once, and keeps a pointer arrow for each name.
class ExToolPhaseHelper : public Component {
public:
    struct ObjectAndBool {
        bool hasBeenInteracted = false;
        Ref<Node> obj;

        ObjectAndBool(Ref<Node> _obj, bool _hasBeenInteracted) : hasBeenInteracted(_hasBeenInteracted), obj(_obj) {}
        void SetHasbeen(bool has) { hasBeenInteracted = has; }
        bool GetHasBeen() const { return hasBeenInteracted; }
    };

    List<Ref<Node>> arrows;
    List<String> objNames;
    List<Ref<QuestableObject>> tools;
    List<std::pair<String, ObjectAndBool>> dic;
    List<std::pair<Ref<QuestableObject>, bool>> dic2;

    void Make_AllInteractables_False();
    void MakeArroTrue(const String& objName);
    void MakeAllDeactive();
    void MakeFalseToActive();

private:
    void wake() override;
    void onEnable() override { logInfo("ENABELD"); }
    void Make_dic2_Questable_True(Ref<QuestableObject> qo);

    VQ_EXPOSE(ExToolPhaseHelper, arrows, objNames, tools, Make_AllInteractables_False, MakeArroTrue, MakeAllDeactive,
              MakeFalseToActive)
};

/// Completes when the button on its object is pressed, and again at every later press.
class ButtonCondition : public PhaseCondition {
public:
    String conditionName() const override { return "[ButtonCondition] "; }
    void InitiateChecking() override;
    void UpdateCondition() override;

private:
    void SubscribeButtonClick() { UpdateCondition(); }

    VQ_EXPOSE(ButtonCondition)
};

/// Completes at once.
class DebugCondition : public PhaseCondition {
public:
    String conditionName() const override { return "[DebugCondition]"; }
    void InitiateChecking() override;

private:
    VQ_EXPOSE(DebugCondition)
};

/// Plays its narration through the lab's sound manager with the skip button shown; completes at the narration's end,
/// or at once when the skip is pressed.
class TTSCondition : public PhaseCondition {
public:
    Shared<AudioClip> tts;

    String conditionName() const override { return "[TTSCondition] "; }
    void InitiateChecking() override;

private:
    Routine WaitTillTTsEnd();
    void SkipTTS();
    Ref<VRInteractive> skip() const;

    VQ_EXPOSE(TTSCondition, tts)
};

/// Flies the object it works on to the viewer's camera, then hides it.
class SimpleMoveCondition : public PhaseCondition {
public:
    String destination = "Hand";  ///< a note for the scene's author
    float movingSpd = 20;         ///< units a second

    String conditionName() const override { return "[SimpleMoveCondition]"; }
    void InitiateChecking() override;

private:
    Routine WaitTillMovingEnd();

    VQ_EXPOSE(SimpleMoveCondition, destination, movingSpd)
};

/// Moves the hand to its own place, holds it there while the washing effect plays and brings it back.
class HandWashCondition : public PhaseCondition {
public:
    Ref<Node> hand;
    Ref<Node> particle;

    void InitiateChecking() override { run(InitCheckingRoutine()); }

private:
    Routine InitCheckingRoutine();

    VQ_EXPOSE(HandWashCondition, hand, particle)
};

/// Something that can complete a collision condition; its events run when it does.
class Collidable : public Component {
public:
    Events onTriggeredEvent;

    void ProcessCollision();

private:
    VQ_EXPOSE(Collidable, onTriggeredEvent, ProcessCollision)
};

/// Turns the picking up and letting go of its object's `Grabbable` into two scene events.
class Grabbable_Fire : public Component {
public:
    Events onGrabbed, onReleased;

    void SubscribeGrab(bool grabbed);

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(Grabbable_Fire, onGrabbed, onReleased)
};

/// The hot plate's read-out: 0 up to 100 while it heats, 50 down to 0 while it cools, over `timer` real seconds.
class HotPlateExecution : public Component {
public:
    float timer = 4;  ///< seconds
    Ref<Text> temperUI;

    void IncreaseTemper() { run(Execute()); }
    void DecreaseTemper() { run(Disexecute()); }

private:
    Routine Execute() { return show(true); }
    Routine Disexecute() { return show(false); }
    Routine show(bool heating);

    VQ_EXPOSE(HotPlateExecution, timer, temperUI, IncreaseTemper, DecreaseTemper)
};

/// Runs `onDelayed` `timer` seconds after each call.
class DelayLampCap : public Component {
public:
    Events onDelayed;
    float timer = 1;  ///< seconds

    void DelayAfter() { run(InvokeInDelay()); }

private:
    Routine InvokeInDelay();

    VQ_EXPOSE(DelayLampCap, onDelayed, timer, DelayAfter)
};

/// The alcohol lamp's cap, which drops out of the hand when it meets the lamp.
class LampCab : public Component {
public:
    Ref<Grabbable> grab;

    void OnCollided();

private:
    void start() override { grab = node().get<Grabbable>(); }

    VQ_EXPOSE(LampCab, OnCollided)
};

/// Carries `mover` to its own place at 2 units a second.
class PlayerMove2Point : public Component {
public:
    Ref<Node> mover;

    void StartMoving() { run(StartMovingRoutine()); }

private:
    Routine StartMovingRoutine();

    VQ_EXPOSE(PlayerMove2Point, mover, StartMoving)
};

/// Switches its object off on its first frame, once the object's components have set themselves up.
class OnUpdateDeactive : public Component {
private:
    void update() override;

    VQ_EXPOSE(OnUpdateDeactive)
};

/// For trying a lab: its phases start at `jumpTo`.
class TestManager : public Component {
public:
    int jumpTo = 3;

private:
    void wake() override;

    VQ_EXPOSE(TestManager, jumpTo)
};

}  // namespace vq::app::virtual_lab
