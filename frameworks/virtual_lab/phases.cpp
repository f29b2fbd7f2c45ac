/*
 * Runs a lab as a chain of conditions, each started by its owner and reporting back through
 * OnCompleteCondition. PhaseController walks its children by InitiatePhase, or hands over to one
 * condition by InitiateChecking, which is also how MultipleCondition walks its nested ones. An
 * owner subscribes before it starts a condition and unsubscribes when that one reports, so the
 * report is what moves the chain on. The conditions wait for time, clips, clicks, collisions,
 * narration or an outside report. A clicked object can run a condition of its own, handing itself
 * down as questObject.
 */
#include "frameworks/virtual_lab/phases.h"

#include "frameworks/virtual_lab/lab_input.h"
#include "frameworks/virtual_lab/labs/conduction_lab.h"
#include "frameworks/virtual_lab/labs/phase_lab.h"
#include "frameworks/virtual_lab/sound.h"

namespace vq::app::virtual_lab {

void PhaseCondition::StartOrFinishPhase(bool start) {
    if (start) {
        StaticMethods::markRunning(&node());
        onPhaseStarted.raise();
    } else {
        StaticMethods::markComplete(&node());
        onPhaseEnded.raise();
        // Raised last, because the owner starts the next phase from it and this phase's own end
        // events have to come first.
        OnCompleteCondition.raise();
    }
}

void PhaseCondition::finishChecking() {
    StaticMethods::markComplete(&node());
    onPhaseEnded.raise();
    OnCompleteCondition.raise();
}

void PhaseController::start() {
    // A given multipleCondition starts at once and the children are not collected; otherwise
    // nothing runs until StartFuckingers.
    if (multipleCondition) return StartPhase();
    for (const Ref<Node>& child : node().children()) {
        if (const Ref<PhaseCondition> phase = child->get<PhaseCondition>()) phases.add(phase);
    }
    if (curIndex < phases.size())
        phases[curIndex]->OnCompleteCondition += {this, &PhaseController::StartProceduralPhase};
}

void PhaseController::StartFuckingers() {
    if (curIndex >= phases.size()) {
        logError(node().name() + ": no phase to start");
        return;
    }
    phases[curIndex]->InitiatePhase();
}

void PhaseController::StartProceduralPhase() {
    phases[curIndex]->OnCompleteCondition -= {this, &PhaseController::StartProceduralPhase};
    ++curIndex;
    if (curIndex >= phases.size()) {
        logInfo("FINISHED");
        return;
    }
    // Subscribed before the start, so a phase that completes inside InitiatePhase is still heard.
    phases[curIndex]->OnCompleteCondition += {this, &PhaseController::StartProceduralPhase};
    phases[curIndex]->InitiatePhase();
}

void PhaseController::StartPhase() {
    multipleCondition->OnCompleteCondition += {this, &PhaseController::ExitPhase};
    multipleCondition->InitiateChecking();
}

void PhaseController::ExitPhase() { multipleCondition->OnCompleteCondition -= {this, &PhaseController::ExitPhase}; }

void MultipleCondition::wake() {
    if (!conditions.empty()) return;
    conditions = node().getAllInChildren<PhaseCondition>(Inactive::Include);
    if (!conditions.empty()) conditions.removeAt(0);  // itself
}

void MultipleCondition::InitiateChecking() {
    // Serves as start and as advance: with three sub-conditions the first three calls start one
    // each and raise onPhaseStarted, and the fourth completes the whole. An empty list completes
    // on the first call.
    if (curIndex >= conditions.size()) {
        onPhaseEnded.raise();
        StaticMethods::markComplete(&node());
        OnCompleteCondition.raise();
        return;
    }
    onPhaseStarted.raise();
    StaticMethods::markRunning(&node());
    const Ref<PhaseCondition> next = conditions[curIndex];
    next->OnCompleteCondition += {this, &MultipleCondition::SubscribeCompleteCondition};
    next->questObject = questObject;
    // Counted before it starts, so that one which completes inside its own start moves on to the next.
    ++curIndex;
    next->InitiateChecking();
}

void MultipleCondition::SubscribeCompleteCondition() {
    // curIndex already points past the running condition, hence the one before it is the one that
    // reported.
    conditions[curIndex - 1]->OnCompleteCondition -= {this, &MultipleCondition::SubscribeCompleteCondition};
    InitiateChecking();
    onPhaseChange.raise();
}

void MultipleCondition::OnSkipButtonClicked() {
    if (curIndex == 0 || conditions.size() < 5) {
        logError(node().name() + ": nothing to skip to");
        return;
    }
    if (AudioManagery::Instance()) AudioManagery::Instance()->StopTTS();
    // A condition left behind is only unhooked, not stopped. A narration whose speech was cut
    // still finishes on a later frame, but then no longer moves this sequence on.
    conditions[curIndex - 1]->OnCompleteCondition -= {this, &MultipleCondition::SubscribeCompleteCondition};
    conditions[4]->OnCompleteCondition += {this, &MultipleCondition::SubscribeCompleteCondition};
    // Matches the state after a normal start of index 4: its completion unhooks index 4 and goes
    // on to index 5.
    curIndex = 5;
    conditions[4]->InitiateChecking();
}

void WaitCondition::InitiatePhase() {
    PhaseCondition::InitiatePhase();
    run(waitPhase(time));
}

Routine WaitCondition::waitPhase(float seconds) {
    // A time of 0 or less completes the phase without waiting a frame.
    if (seconds > 0) co_await realSeconds(seconds);
    CompletePhase();
}

void WaitCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    onPhaseStarted.raise();
    run(waitChecking());
}

Routine WaitCondition::waitChecking() {
    onWaitingStarted.raise();
    double elapsed = 0;
    const double noted = Time::unscaledNow();
    // The test comes after a frame has passed, so the wait ends on the frame after the one that
    // measured enough; a timer of 0 skips the loop.
    while (elapsed < timer) {
        elapsed = Time::unscaledNow() - noted;
        co_await nextFrame();
    }
    finishChecking();
}

void AnimCondition::InitiatePhase() {
    PhaseCondition::InitiatePhase();
    bool found = false;
    for (const Shared<AnimationClip>& clip : listenToThisAnimator->clips()) {
        if (clip->name() == animationName) {
            waitingAnimationTime = listenToThisAnimator->clipLength(animationName);
            found = true;
        }
    }
    // A missing clip does not hold the phase up: waitPhase goes on with the waitingAnimationTime
    // already there, 0 by default.
    if (!found) logError(animationName + " is not in " + listenToThisAnimator->node().name());
    run(waitPhase());
}

Routine AnimCondition::waitPhase() {
    if (waitingAnimationTime > 0) co_await realSeconds(waitingAnimationTime);
    CompletePhase();
}

void QuestableObject::OnPointerClicked() {
    if (!IsQuestable) return;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    onPointerClicked.raise();
}

void ObjectCondition::InitiatePhase() {
    PhaseCondition::InitiatePhase();
    objectToListen->IsQuestable = true;
    objectToListen->onPointerClicked += {this, &ObjectCondition::CompletePhase};
}

void ObjectCondition::CompletePhase() {
    if (objectToListen) {
        // Disarmed before the base call, because that starts the next phase; if it listens to the
        // same object, disarming afterwards would undo its arming.
        objectToListen->IsQuestable = false;
        objectToListen->onPointerClicked -= {this, &ObjectCondition::CompletePhase};
    }
    PhaseCondition::CompletePhase();
}

void QuestableObject::OnClickedTask() {
    const Ref<InputManageria> input = InputManageria::Instance();
    if (!isInteractable || (input && input->curEventData.eventId == 1)) return;
    // Cleared first, so further clicks do nothing until the object is armed again.
    isInteractable = false;
    onInterStartEvents.raise();
    if (!condition) {
        logError(node().name() + ": no condition to run");
        return SubscribeCompleteCondition();
    }
    condition->questObject = &node();
    condition->OnCompleteCondition += {this, &QuestableObject::SubscribeCompleteCondition};
    condition->InitiateChecking();
}

void QuestableObject::SubscribeCompleteCondition() {
    if (condition) condition->OnCompleteCondition -= {this, &QuestableObject::SubscribeCompleteCondition};
    onInterEndEvents.raise();
    OnInteractionFinished.raise(this);
}

void ObjectCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    for (const Ref<QuestableObject>& qo : objsToCheck) {
        if (!qo) continue;
        qo->isInteractable = true;
        dic.add({qo, false});
        // The event carries no object, so the handler captures which one started.
        qo->onInterStartEvents += {this, [this, qo] { SubscribeInterStartEvents(qo); }};
        qo->OnInteractionFinished += {this, &ObjectCondition::SubscribeObjs};
    }
}

void ObjectCondition::SubscribeInterStartEvents(Ref<QuestableObject> qo) {
    // Starting a second object ends the first one's interaction: with A open, a click on B reports
    // A as finished, and A then counts towards completion.
    if (curInteractingObj) curInteractingObj->SubscribeCompleteCondition();
    curInteractingObj = qo;
}

void ObjectCondition::SubscribeObjs(Ref<QuestableObject> qo) {
    for (auto& entry : dic) {
        if (entry.first == qo) entry.second = true;
    }
    if (!CheckIfAllTrue(dic)) return;
    StaticMethods::markComplete(&node());
    OnCompleteCondition.raise();
    curInteractingObj = {};
}

bool ObjectCondition::CheckIfAllTrue(const List<std::pair<Ref<QuestableObject>, bool>>& dic) {
    for (const auto& entry : dic) {
        if (!entry.second) return false;
    }
    return true;
}

namespace {

/// The length of an animator's first clip; 0 without one.
float firstClipLength(const Ref<Animator>& animator) {
    if (!animator) return 0;
    const List<Shared<AnimationClip>> clips = animator->clips();
    return clips.empty() ? 0 : animator->clipLength(clips.first()->name());
}

}  // namespace

void SimpleAnimCondition::wake() {
    if (!anim) anim = node().getInParent<Animator>(Inactive::Include);
    if (!anim) logError(node().name() + "'s Animator is Null!!!!!!");
    // Without an animator the length is 0 and play finishes without waiting.
    animationLength = firstClipLength(anim);
}

void SimpleAnimCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    onPhaseStarted.raise();
    run(play());
}

Routine SimpleAnimCondition::play() {
    if (anim && !animationName.empty()) anim->setTrigger(animationName);
    if (animationLength > 0) co_await realSeconds(animationLength);
    finishChecking();
}

void SimpleCollisionCondition::InitiateChecking() {
    if (!listenTo) {
        // Only arms onTriggerEnter, which completes the condition on the first collider with a
        // Collidable.
        isCollidable = true;
        return;
    }
    StaticMethods::markRunning(&node());
    onPhaseStarted.raise();
    listenTo->onTriggerEnter += {this, &SimpleCollisionCondition::reached};
}

void SimpleCollisionCondition::onTriggerEnter(Ref<Collider> other) {
    if (!isCollidable || !other) return;
    const Ref<Collidable> collidable = other->node().get<Collidable>();
    if (!collidable) return;
    logInfo(other->node().name() + " collided");
    // Disarmed before the event, so a further collider entering does not complete it again.
    isCollidable = false;
    OnCompleteCondition.raise();
    collidable->ProcessCollision();
}

void SimpleCollisionCondition::reached() {
    StaticMethods::markComplete(&node());
    listenTo->onTriggerEnter -= {this, &SimpleCollisionCondition::reached};
    onPhaseEnded.raise();
    OnCompleteCondition.raise();
}

void SimpleTTSCondition::InitiateChecking() {
    StaticMethods::markRunning(&node());
    run(narrate());
}

Routine SimpleTTSCondition::narrate() {
    if (!tts) logError(node().name() + " : TTS가 없음!!! 어서 채워야함!");
    onPhaseStarted.raise();
    onTTSStarted.raise();
    // Without a sound manager the loop below is skipped and the condition completes at once.
    const Ref<AudioManagery> sound = AudioManagery::Instance();
    if (sound) sound->PlayTTS(tts);
    while (sound && sound->GetIsPlaying()) co_await nextFrame();
    finishChecking();
}

void SimpleTTSCondition::CompleteCondition() {
    // Stopped first, or narrate would see the speech end and complete the condition a second time.
    stopAllRoutines();
    if (AudioManagery::Instance()) AudioManagery::Instance()->StopTTS();
    finishChecking();
}

void ListenInterCondition::InitiateChecking() {
    if (hasComplete) return;
    onPhaseStarted.raise();
    StaticMethods::markRunning(&node());
    // Set last: a report that comes before this, even from an onPhaseStarted handler, is ignored
    // and not remembered.
    hasInitiated = true;
}

void ListenInterCondition::CompleteCondition() {
    if (!hasInitiated || hasComplete) return;
    hasComplete = true;
    onPhaseEnded.raise();
    StaticMethods::markComplete(&node());
    OnCompleteCondition.raise();
}

// The length is read once, here; when it is 0, act raises onWaitEnd directly after setting the
// trigger.
void WaitAction::wake() { timer = firstClipLength(parentAnim); }

Routine WaitAction::act() {
    parentAnim->setTrigger("HEAT");
    if (timer > 0) co_await realSeconds(timer);
    onWaitEnd.raise();
}

}  // namespace vq::app::virtual_lab
