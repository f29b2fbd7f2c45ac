#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// One thing a lab waits for. Its owner starts it; it reports its end through `OnCompleteCondition`, and its object's
/// name shows it running and complete. A list of phases starts each by `InitiatePhase`; a `MultipleCondition` starts
/// its sub-conditions by `InitiateChecking`.
class PhaseCondition : public Component {
public:
    List<Ref<Node>> objectsWhoActivateThis;  ///< a note for the scene's author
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

protected:
    /// Marks the object complete and raises the end events, as each nested condition does.
    void finishChecking();

    VQ_EXPOSE(PhaseCondition, objectsWhoActivateThis, onPhaseStarted, onPhaseEnded, comment, InitiatePhase,
              CompletePhase, InitiateChecking)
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

    String conditionName() const override { return "[WaitCondition]"; }
    void InitiatePhase() override;
    void InitiateChecking() override;

private:
    Routine waitPhase(float seconds);
    Routine waitChecking();

    VQ_EXPOSE(WaitCondition, time, timer)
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

/// Something the pupil clicks while its phase runs; the click takes its collider away.
class QuestableObject : public Component {
public:
    VoidNotier onPointerClicked;
    bool IsQuestable = false;

    void OnPointerClicked();

private:
    VQ_EXPOSE(QuestableObject, IsQuestable, OnPointerClicked)
};

/// Completes when its object is clicked.
class ObjectCondition : public PhaseCondition {
public:
    Ref<QuestableObject> objectToListen;

    String conditionName() const override { return "[ObjectCondition]"; }
    void InitiatePhase() override;
    void CompletePhase() override;

private:
    VQ_EXPOSE(ObjectCondition, objectToListen)
};

}  // namespace vq::app::virtual_lab
