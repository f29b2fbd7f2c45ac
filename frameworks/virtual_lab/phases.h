#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// One thing a lab waits for. Its owner starts it; it reports its end through `OnCompleteCondition`, and its object's
/// name shows it running and complete. A list of phases starts each by `InitiatePhase`; a `MultipleCondition` starts
/// its sub-conditions by `InitiateChecking`.
class PhaseCondition : public Component {
public:
    List<Ref<Node>> objectsWhoActivateThis;  ///< a note for the scene's author
    /// What the condition works on: a clicked questable object's own, or its enclosing chain's.
    Ref<Node> questObject;
    VoidNotier OnCompleteCondition;
    Events onPhaseStarted, onPhaseEnded;
    bool hasInitiated = false;
    String comment;

    /// The kind's tag.
    virtual String conditionName() const { return "[PhaseCondition]"; }
    virtual void InitiatePhase() { StartOrFinishPhase(true); }
    virtual void CompletePhase() { StartOrFinishPhase(false); }
    void StartOrFinishPhase(bool start);
    virtual void InitiateChecking() {}
    /// Told from outside that the condition holds.
    virtual void UpdateCondition() {}

protected:
    /// Marks the object complete and raises the end events, as each nested condition does.
    void finishChecking();

    VQ_EXPOSE(PhaseCondition, objectsWhoActivateThis, onPhaseStarted, onPhaseEnded, comment, InitiatePhase,
              CompletePhase, InitiateChecking, UpdateCondition)
};

/// Runs the lab's conditions: its child conditions one after another from `StartFuckingers`, or, given a
/// `multipleCondition`, that one from the start.
class PhaseController : public Component {
public:
    Ref<PhaseCondition> multipleCondition;  ///< may be empty
    Events onProceduralStarted;
    List<Ref<PhaseCondition>> phases;
    int curIndex = 0;

    void StartFuckingers();

private:
    void start() override;
    void StartProceduralPhase();
    void StartPhase();
    void ExitPhase();

    VQ_EXPOSE(PhaseController, multipleCondition, onProceduralStarted, StartFuckingers)
};

/// Starts its sub-conditions in turn, each once the one before has completed, and completes after the last.
class MultipleCondition : public PhaseCondition {
public:
    List<Ref<PhaseCondition>> conditions;  ///< empty: those below it, in the hierarchy's order
    Ref<PhaseCondition> curCondition;
    Events onPhaseChange;
    int curIndex = 0;  ///< of the next to start

    String conditionName() const override { return "[MultipleCondition]"; }
    void InitiateChecking() override;
    /// Jumps to the fifth sub-condition, forward or back.
    void OnSkipButtonClicked();

private:
    void wake() override;
    void SubscribeCompleteCondition();

    VQ_EXPOSE(MultipleCondition, conditions, onPhaseChange, OnSkipButtonClicked)
};

/// Completes after a time on the real-time clock: `time` in a list of phases, `timer` in a nested one.
class WaitCondition : public PhaseCondition {
public:
    float time = 4;   ///< seconds
    float timer = 0;  ///< seconds
    Events onWaitingStarted;

    String conditionName() const override { return "[WaitCondition]"; }
    void InitiatePhase() override;
    void InitiateChecking() override;

private:
    Routine waitPhase(float seconds);
    Routine waitChecking();

    VQ_EXPOSE(WaitCondition, time, timer, onWaitingStarted)
};

/// Completes after the length of a clip of the animator it listens to; the clip is left to the scene to start.
class AnimCondition : public PhaseCondition {
public:
    Ref<Animator> listenToThisAnimator;
    String animationName;
    float waitingAnimationTime = 0;

    String conditionName() const override { return "[AnimCondition]"; }
    void InitiatePhase() override;

private:
    Routine waitPhase();

    VQ_EXPOSE(AnimCondition, listenToThisAnimator, animationName)
};

class QuestableObject;
using VoidInterNotier = Event<Ref<QuestableObject>>;

/// Something the pupil clicks while its phase runs: `OnPointerClicked` takes its collider away and tells the listening
/// phase; `InteractWithClick`, once armed, runs `condition` on it and reports when that holds.
class QuestableObject : public Component {
public:
    VoidNotier onPointerClicked;
    bool IsQuestable = false;
    VoidInterNotier OnInteractionFinished;
    bool isInteractable = false;
    Ref<PhaseCondition> condition;
    Events onInterStartEvents, onInterEndEvents;

    void OnPointerClicked();
    bool IsInteractable() const { return isInteractable; }
    void setIsInteractable(bool armed) { isInteractable = armed; }
    virtual void InteractWithClick() { OnClickedTask(); }
    /// Ends the interaction, whether one runs or not.
    void SubscribeCompleteCondition();

protected:
    void OnClickedTask();

    VQ_EXPOSE(QuestableObject, IsQuestable, isInteractable, condition, onInterStartEvents, onInterEndEvents,
              OnPointerClicked, IsInteractable, setIsInteractable, InteractWithClick, SubscribeCompleteCondition)
};

/// Completes when its object is clicked (`objectToListen`, in a list of phases), or once every questable object of
/// `objsToCheck` has finished its interaction (as a condition that is checked).
class ObjectCondition : public PhaseCondition {
public:
    Ref<QuestableObject> objectToListen;  ///< may be empty
    List<Ref<QuestableObject>> objsToCheck;
    Ref<QuestableObject> curInteractingObj;

    String conditionName() const override { return "[ObjectCondition]"; }
    void InitiatePhase() override;
    void CompletePhase() override;
    void InitiateChecking() override;

private:
    void SubscribeInterStartEvents(Ref<QuestableObject> qo);
    void SubscribeObjs(Ref<QuestableObject> qo);
    static bool CheckIfAllTrue(const List<std::pair<Ref<QuestableObject>, bool>>& dic);

    List<std::pair<Ref<QuestableObject>, bool>> dic;

    VQ_EXPOSE(ObjectCondition, objectToListen, objsToCheck)
};

class Grabbable;

/// Completes once the trigger of its animator has played the length of the animator's first clip.
class SimpleAnimCondition : public PhaseCondition {
public:
    Ref<Animator> anim;    ///< empty: the nearest on its object or above
    String animationName;  ///< the trigger to set
    float animationLength = 0;

    String conditionName() const override { return "[SimpleAnimCondition]"; }
    void InitiateChecking() override;

private:
    void wake() override;
    Routine play();

    VQ_EXPOSE(SimpleAnimCondition, anim, animationName)
};

/// Completes when the object it listens to reaches a target, or, listening to none, when something carrying a
/// `Collidable` enters its own trigger after the start.
class SimpleCollisionCondition : public PhaseCondition, public TriggerHandler {
public:
    Ref<Grabbable> listenTo;  ///< may be empty

    String conditionName() const override { return "[SimpleCollisionCondition]"; }
    void InitiateChecking() override;
    bool IsCollidable() const { return isCollidable; }
    void setIsCollidable(bool listening) { isCollidable = listening; }

private:
    void reached();
    void onTriggerEnter(Ref<Collider> other) override;

    bool isCollidable = false;

    VQ_EXPOSE(SimpleCollisionCondition, listenTo, comment, IsCollidable, setIsCollidable)
};

/// Plays a narration through the lab's sound manager and completes when it has ended, or when it is cut short.
class SimpleTTSCondition : public PhaseCondition {
public:
    Events onTTSStarted;
    Shared<AudioClip> tts;

    String conditionName() const override { return "[SimpleTTSCondition]"; }
    void InitiateChecking() override;
    void CompleteCondition();

private:
    Routine narrate();

    VQ_EXPOSE(SimpleTTSCondition, onTTSStarted, tts, CompleteCondition)
};

/// Completes once when something reports the interaction, after it has started.
class ListenInterCondition : public PhaseCondition {
public:
    String conditionName() const override { return "[ListenInterCondition]"; }
    void InitiateChecking() override;
    void CompleteCondition();

private:
    bool hasComplete = false;

    VQ_EXPOSE(ListenInterCondition, CompleteCondition)
};

/// Sets "HEAT" on an animator and raises `onWaitEnd` after the length of its first clip.
class WaitAction : public Component {
public:
    Events onWaitEnd;
    Ref<Animator> parentAnim;
    float timer = 0;  ///< seconds

    void StartAction() { run(act()); }

private:
    void wake() override;
    Routine act();

    VQ_EXPOSE(WaitAction, onWaitEnd, parentAnim, StartAction)
};

}  // namespace vq::app::virtual_lab
