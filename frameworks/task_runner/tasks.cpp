/*
 * Runs queued tasks one after another, with at most one action a frame: take a task, resume its
 * routine, or call its callback. Play() queues a task, update() polls the current task's yield,
 * and MoveNext() and Process() resume the routine and turn its latest wait into the next yield.
 * Return and the Yield calls reach the running task through shared state, so they belong inside a
 * routine's step. The named routines wrap sounds, animations, objects and popups as such tasks.
 */
#include "frameworks/task_runner/tasks.h"

#include "frameworks/task_runner/popups.h"

namespace vq::app::task_runner {

bool YieldNestedCoroutine::IsDone(float) {
    logInfo("YieldNestedCoroutine");
    return Task->Finished;
}

// The default yield lets update() treat the first step like any later one. A description such as
// "<WaitRoutine>d__0" splits at the brackets into "", "WaitRoutine" and "d__0", and the middle
// piece becomes the name. With any other number of pieces, or an empty routine, the name stays as
// it was.
Task::Task(Routine InRoutine, Callback<Value> InEmitFn, StringView description)
    : m_EmitFn(std::move(InEmitFn)), CurrentYield(make<YieldDefault>()), routine(std::move(InRoutine)) {
    if (!routine) return;
    List<String> pieces;
    String piece;
    for (char each : description) {
        if (each == '<' || each == '>') {
            pieces.add(piece);
            piece.clear();
        } else {
            piece += each;
        }
    }
    pieces.add(piece);
    if (pieces.size() == 3) m_Name = pieces[1];
}

void Task::HandleReturn() {
    if (m_EmitFn) m_EmitFn(m_Result);
}

Shared<Task> TaskCoroutines::Play(Routine InRoutine, Callback<Value> InEmitFn, StringView description) {
    Shared<Task> task = make<Task>(std::move(InRoutine), std::move(InEmitFn), description);
    Instance()->m_Coroutines.push_back(task);
    return task;
}

Shared<Task> TaskCoroutines::Play(NamedRoutine InRoutine, Callback<Value> InEmitFn) {
    return Play(std::move(InRoutine.routine), std::move(InEmitFn), InRoutine.description);
}

// Sets the result that the callback will receive when the task ends. Without a current task the
// value is dropped.
void TaskCoroutines::Return(Value InValue) {
    if (m_CurrentTask) m_CurrentTask->Return(std::move(InValue));
}

// The pause and the current task outlive a single runner, so a new one resets them; otherwise a
// scene left while paused would hold up the next. With resetsOnCreation off, only the queue is
// emptied.
void TaskCoroutines::wake() {
    if (!resetsOnCreation) {
        m_Coroutines.clear();
        return;
    }
    if (!logsAfterReset && !creationLog.empty()) logInfo(creationLog);
    m_CurrentTask = {};
    IsPaused = false;
    m_Coroutines.clear();
    if (logsAfterReset && !creationLog.empty()) logInfo(creationLog);
}

void TaskCoroutines::onDestroy() {
    // The tasks' routines belong to this scene.
    m_Coroutines.clear();
    // Another runner may already have taken over, and the current task could then be its own, so
    // it is cleared only when no instance is left.
    if (m_CurrentTask && !Instance()) m_CurrentTask = {};
}

void TaskCoroutines::update() {
    if (IsPaused) return;
    // This copy keeps the task alive after m_CurrentTask is cleared below.
    if (const Shared<Task> current = m_CurrentTask) {
        if (current->Finished) {
            // Cleared before the callback, so a Return called from there cannot change the task
            // that has just ended.
            m_CurrentTask = {};
            current->HandleReturn();
            return;
        }
        // While paused this line is not reached, so paused time never counts towards a wait.
        if (!current->CurrentYield || !current->CurrentYield->IsDone(Time::delta())) return;
        if (!MoveNext(*current)) {
            current->CurrentYield = {};
            current->Finished = true;
        }
        return;
    }
    // Taking a task uses up the frame; its first step comes in the next one.
    if (!m_Coroutines.empty()) {
        m_CurrentTask = m_Coroutines.front();
        m_Coroutines.pop_front();
    }
}

bool TaskCoroutines::MoveNext(Task& InTask) {
    // A mark set outside a step, or left by one that failed, must not be taken for this step's
    // wait.
    marked_ = Marked::None;
    bool more = false;
    const bool ran = guarded(Instance().pointer(), [&] { more = InTask.routine.step(); });
    if (!ran) {
        // The failure ends the routine; the task ends in the next frame as usual.
        InTask.routine = {};
        InTask.CurrentYield = make<YieldDefault>();
        return true;
    }
    if (!more) return false;
    return Process(InTask);
}

bool TaskCoroutines::Process(Task& InTask) {
    // The mark is looked at before the wait itself, because the Yield calls return an ordinary
    // frame wait only to have something to await.
    const Marked marked = std::exchange(marked_, Marked::None);
    Shared<ICoroutineYield> next;
    switch (marked) {
        // Ends the task although its routine has code left, which then never runs.
        case Marked::Nothing: return false;
        case Marked::Request: next = make<YieldWWW>(std::exchange(markedRequest_, {})); break;
        case Marked::Operation: next = make<YieldAsync>(std::exchange(markedOperation_, {})); break;
        case Marked::Task: next = make<YieldNestedCoroutine>(std::exchange(markedTask_, {})); break;
        case Marked::None: break;
    }
    if (!next) {
        const Wait& wait = InTask.routine.currentWait();
        if (wait.kind == Wait::Kind::Seconds) {
            next = make<YieldWaitForSeconds>(parseFloat(toText(wait.seconds)));
        } else if (wait.kind == Wait::Kind::PhysicsStep) {
            next = make<YieldDefault>();
        } else {
            // Indexed by the kind's number, so the order has to follow Wait::Kind.
            static const char* const kinds[] = {"vq.Wait.Frame",      "vq.Wait.Seconds",     "vq.Wait.RealSeconds",
                                                "vq.Wait.EndOfFrame", "vq.Wait.PhysicsStep", "vq.Wait.Until",
                                                "vq.Wait.Routine"};
            logError("<" + InTask.Name() + "> yielded an unknown or unsupported type! (" +
                     kinds[static_cast<int>(wait.kind)] + ")");
            // An unsupported wait is logged but does not stop the task: it goes on as after a
            // physics step.
            next = make<YieldDefault>();
        }
    }
    InTask.CurrentYield = next;
    return true;
}

Wait TaskCoroutines::YieldNothing() {
    marked_ = Marked::Nothing;
    return nextFrame();
}

Wait TaskCoroutines::YieldRequest(Shared<HttpRequest> request) {
    marked_ = Marked::Request;
    markedRequest_ = std::move(request);
    return nextFrame();
}

// The operation is given as a question that answers true once it is done.
Wait TaskCoroutines::YieldOperation(Function<bool()> isDone) {
    marked_ = Marked::Operation;
    markedOperation_ = std::move(isDone);
    return nextFrame();
}

Wait TaskCoroutines::YieldTask(Shared<Task> task) {
    marked_ = Marked::Task;
    markedTask_ = std::move(task);
    return nextFrame();
}

NamedRoutine TaskCoroutines::WaitRoutine(float InWait) { return {Instance()->coWait(InWait), "<WaitRoutine>d__0"}; }

NamedRoutine TaskCoroutines::PlayAudioClipRoutine(SOUND_TYPE InType, int InClipIndex, float InDelay) {
    return {Instance()->coAudioByIndex(InType, InClipIndex, InDelay), "<PlayAudioClipRoutine>d__0"};
}

NamedRoutine TaskCoroutines::PlayAudioClipRoutine(SOUND_TYPE InType, String InClipName, float InDelay) {
    return {Instance()->coAudioByName(InType, std::move(InClipName), InDelay), "<PlayAudioClipRoutine>d__1"};
}

NamedRoutine TaskCoroutines::PlayAnimationRoutine(String InInstanceID, String InName, ANI_PARAM_TYPE InParamType,
                                                  Value InValue, float InSpeed) {
    return {
        Instance()->coAnimation(std::move(InInstanceID), std::move(InName), InParamType, std::move(InValue), InSpeed),
        "<PlayAnimationRoutine>d__0"};
}

NamedRoutine TaskCoroutines::RebindAnimationRoutine(String InInstanceID) {
    return {Instance()->coRebind(std::move(InInstanceID)), "<RebindAnimationRoutine>d__0"};
}

NamedRoutine TaskCoroutines::SetActiveObjectRoutine(String InName, bool InIsActive) {
    return {Instance()->coSetActive(std::move(InName), InIsActive), "<SetActiveObjectRoutine>d__0"};
}

NamedRoutine TaskCoroutines::ShowPopupRoutine(String InPopupName) {
    return {Instance()->coShowPopup(std::move(InPopupName)), "<ShowPopupRoutine>d__0"};
}

NamedRoutine TaskCoroutines::ClosePopupRoutine(String InPopupName) {
    return {Instance()->coClosePopup(std::move(InPopupName)), "<ClosePopupRoutine>d__0"};
}

Routine TaskCoroutines::coWait(float InWait) { co_await seconds(InWait); }

// returnsAfterAudio only decides whether the result is set before or after the wait; the callback
// comes at the end in both cases. The length already includes the delay, so a 3 second clip
// delayed by 2 is waited for 5.1 seconds.
Routine TaskCoroutines::coAudioByIndex(SOUND_TYPE InType, int InClipIndex, float InDelay) {
    const float length = SoundManager::Instance()->PlaySound(InType, InClipIndex, InDelay);
    if (!returnsAfterAudio) Return(InClipIndex);
    co_await seconds(length + 0.1f);
    if (returnsAfterAudio) Return(InClipIndex);
    co_await nextPhysicsStep();
}

Routine TaskCoroutines::coAudioByName(SOUND_TYPE InType, String InClipName, float InDelay) {
    const float length = SoundManager::Instance()->PlaySoundByClipName(InType, InClipName, InDelay);
    Return(InClipName);
    // When no clip was found the length is 0, and the task moves on after a tenth of a second.
    co_await seconds(length + 0.1f);
    co_await nextPhysicsStep();
}

Routine TaskCoroutines::coAnimation(String InInstanceID, String InName, ANI_PARAM_TYPE InParamType, Value InValue,
                                    float InSpeed) {
    const Ref<Node> target = GameObjectManager::Instance()->InstanceIDToObject(InInstanceID);
    // A missing object or Animator skips the animation, but the name is still handed back and the
    // queue goes on.
    const Ref<Animator> animator = target ? target->get<Animator>() : Ref<Animator>();
    if (animator) {
        animator->setEnabled(true);
        animator->speed = InSpeed;
        switch (InParamType) {
            case ANI_PARAM_TYPE::FLOAT: animator->setFloat(InName, InValue.asFloat()); break;
            case ANI_PARAM_TYPE::INT: animator->setInt(InName, InValue.asInt()); break;
            case ANI_PARAM_TYPE::BOOL: animator->setBool(InName, InValue.asBool()); break;
            // A trigger carries no value, so InValue is not read.
            case ANI_PARAM_TYPE::TRIGGER: animator->setTrigger(InName); break;
        }
    }
    Return(InName);
    co_await nextPhysicsStep();
}

Routine TaskCoroutines::coRebind(String InInstanceID) {
    // The id has to name a registered object with an Animator; unlike coAnimation, nothing is
    // checked here.
    GameObjectManager::Instance()->InstanceIDToObject(InInstanceID)->get<Animator>()->rebind();
    Return(InInstanceID);
    co_await nextPhysicsStep();
}

Routine TaskCoroutines::coSetActive(String InName, bool InIsActive) {
    GameObjectManager::Instance()->InstanceIDToObject(InName)->setActive(InIsActive);
    Return(InName);
    co_await nextPhysicsStep();
}

Routine TaskCoroutines::coShowPopup(String InPopupName) {
    // Only asks for the popup. The task ends without waiting for it to appear or be closed, as it
    // may stand in its layer's queue.
    PopupManager::Instance()->ShowPopup(make<PopupRequest>(InPopupName));
    Return(InPopupName);
    co_await nextPhysicsStep();
}

Routine TaskCoroutines::coClosePopup(String InPopupName) {
    const Shared<PopupState> state = PopupManager::Instance()->GetPopupState(InPopupName);
    Return(InPopupName);
    // A popup that is unknown or has no copy at the moment has nothing to close, and the routine
    // ends normally.
    if (state && state->AssetExists()) state->PopupController->Close();
    co_await nextPhysicsStep();
}

RoutineHandle CoroutineManager::Start(Routine enumerator) { return Instance()->run(std::move(enumerator)); }

void CoroutineManager::Stop(RoutineHandle enumerator) { enumerator.stop(); }

void CoroutineManager::StopAll() {
    // The host may already be gone, for instance while a scene is torn down, and then there is
    // nothing to stop.
    if (const Ref<CoroutineManager> host = Instance()) host->stopAllRoutines();
}

}  // namespace vq::app::task_runner
