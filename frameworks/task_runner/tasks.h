#pragma once

#include <deque>

#include "frameworks/task_runner/sound_manager.h"

namespace vq::app::task_runner {

/// What a task waits for before its routine's next step.
class ICoroutineYield {
public:
    virtual ~ICoroutineYield() = default;
    /// `InDeltaTime` is the frame's scaled step in seconds.
    virtual bool IsDone(float InDeltaTime) = 0;
};

/// The next step runs at the next test.
struct YieldDefault : ICoroutineYield {
    bool IsDone(float) override { return true; }
};

/// Counts down in place; done once below 0.
struct YieldWaitForSeconds : ICoroutineYield {
    float TimeLeft = 0;
    explicit YieldWaitForSeconds(float seconds) : TimeLeft(seconds) {}
    bool IsDone(float InDeltaTime) override {
        TimeLeft -= InDeltaTime;
        return TimeLeft < 0;
    }
};

/// A web request, until it is done.
struct YieldWWW : ICoroutineYield {
    Shared<HttpRequest> Www;
    explicit YieldWWW(Shared<HttpRequest> request) : Www(std::move(request)) {}
    bool IsDone(float) override { return Www->isDone(); }
};

/// A load or another operation that reports when it is done.
struct YieldAsync : ICoroutineYield {
    Function<bool()> AsyncOperation;
    explicit YieldAsync(Function<bool()> done) : AsyncOperation(std::move(done)) {}
    bool IsDone(float) override {
        logInfo("YieldAsync");
        return AsyncOperation();
    }
};

class Task;

/// Another task, until it is finished.
struct YieldNestedCoroutine : ICoroutineYield {
    Shared<class Task> Task;
    explicit YieldNestedCoroutine(Shared<class Task> task) : Task(std::move(task)) {}
    bool IsDone(float) override;
};

/// A routine with the text that describes it; a name between '<' and '>' names its task.
struct NamedRoutine {
    Routine routine;
    String description;
};

/// A routine of the script, with the callback that gets its result when it is over.
class Task : public Object {
public:
    Task(Routine InRoutine, Callback<Value> InEmitFn, StringView description = {});

    Value m_Result;
    Callback<Value> m_EmitFn;
    Shared<ICoroutineYield> CurrentYield;
    Routine routine;
    String m_Name;
    bool Finished = false;

    /// "Task" while it has no name of its own.
    String Name() const { return m_Name.empty() ? String("Task") : m_Name; }
    void SetName(StringView name) { m_Name = name; }

    /// The runner ends it at its next look.
    void Cancel() { Finished = true; }
    void Return(Value InValue) { m_Result = std::move(InValue); }
    void HandleReturn();
};

/// Plays the script: one task at a time from a queue, a step a frame. While paused it does nothing at all.
class TaskCoroutines : public Singleton<TaskCoroutines> {
public:
    enum class ANI_PARAM_TYPE { FLOAT, INT, BOOL, TRIGGER };

    /// What each lesson's runner logs when it is made, and whether it forgets the task and the pause of a run before.
    String creationLog = ">>>> TaskCoroutines 20201210 수정";
    bool logsAfterReset = false;
    bool resetsOnCreation = true;
    /// Whether the audio routine by number hands back its result after the wait rather than before.
    bool returnsAfterAudio = false;

    static Shared<Task> Play(Routine InRoutine, Callback<Value> InEmitFn = {}, StringView description = {});
    static Shared<Task> Play(NamedRoutine InRoutine, Callback<Value> InEmitFn = {});

    static Shared<Task> This() { return m_CurrentTask; }
    static void SetThis(Shared<Task> task) { m_CurrentTask = std::move(task); }
    std::deque<Shared<Task>>& Coroutines() { return m_Coroutines; }

    /// Hands a value to the current task's callback.
    static void Return(Value InValue);
    static bool MoveNext(Task& InTask);
    static bool Process(Task& InTask);

    static inline bool IsPaused = false;

    // What a routine of the script may wait for, besides `seconds(…)` and the fixed step `nextPhysicsStep()`.
    /// Ends the task here.
    static Wait YieldNothing();
    static Wait YieldRequest(Shared<HttpRequest> request);
    static Wait YieldOperation(Function<bool()> isDone);
    static Wait YieldTask(Shared<Task> task);

    static NamedRoutine WaitRoutine(float InWait);
    static NamedRoutine PlayAudioClipRoutine(SOUND_TYPE InType, int InClipIndex, float InDelay);
    static NamedRoutine PlayAudioClipRoutine(SOUND_TYPE InType, String InClipName, float InDelay);
    static NamedRoutine PlayAnimationRoutine(String InInstanceID, String InName, ANI_PARAM_TYPE InParamType,
                                             Value InValue, float InSpeed);
    static NamedRoutine RebindAnimationRoutine(String InInstanceID);
    static NamedRoutine SetActiveObjectRoutine(String InName, bool InIsActive);
    static NamedRoutine ShowPopupRoutine(String InPopupName);
    static NamedRoutine ClosePopupRoutine(String InPopupName);

protected:
    void wake() override;
    void onDestroy() override;

private:
    void update() override;

    Routine coWait(float InWait);
    Routine coAudioByIndex(SOUND_TYPE InType, int InClipIndex, float InDelay);
    Routine coAudioByName(SOUND_TYPE InType, String InClipName, float InDelay);
    Routine coAnimation(String InInstanceID, String InName, ANI_PARAM_TYPE InParamType, Value InValue, float InSpeed);
    Routine coRebind(String InInstanceID);
    Routine coSetActive(String InName, bool InIsActive);
    Routine coShowPopup(String InPopupName);
    Routine coClosePopup(String InPopupName);

    enum class Marked { None, Nothing, Request, Operation, Task };
    static inline Marked marked_ = Marked::None;
    static inline Shared<HttpRequest> markedRequest_;
    static inline Function<bool()> markedOperation_;
    static inline Shared<Task> markedTask_;

    std::deque<Shared<Task>> m_Coroutines;
    static inline Shared<Task> m_CurrentTask;

    VQ_EXPOSE(TaskCoroutines, creationLog, logsAfterReset, resetsOnCreation, returnsAfterAudio)
};

/// Hosts the lesson's free routines, so that a step change can stop them all at once. The pause does not hold them.
class CoroutineManager : public Singleton<CoroutineManager> {
public:
    static RoutineHandle Start(Routine enumerator);
    static void Stop(RoutineHandle enumerator);
    static void StopAll();

    VQ_EXPOSE(CoroutineManager)
};

}  // namespace vq::app::task_runner
