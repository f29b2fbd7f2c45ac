#pragma once

#include "frameworks/task_runner/common_assets.h"
#include "frameworks/task_runner/popups.h"
#include "frameworks/task_runner/progress_menu.h"
#include "frameworks/task_runner/scene_helpers.h"

namespace vq::app::task_runner {

class AppManager;

/// The lesson's callbacks, which the script attaches to its tasks. A lesson derives its own.
class TaskCallback : public Object {
public:
    explicit TaskCallback(Ref<AppManager> manager) : m_Manager(manager) {}

    /// Whether the pause and the resume are logged with their value.
    bool logsPauses = true;

    Ref<ProgressMenuController> ProgressMenu();
    void SetResume(Value InValue);
    void SetPause(Value InValue);
    /// Lets the script go on after an activity of the pupil's. Done before the script pauses for it, it lets that pause
    /// pass, so that an early answer never leaves the script waiting.
    void ResumeActivity(const String& activity);
    /// The pause that waits for that activity, unless it is over already.
    void PauseFor(const String& activity, Value InValue);
    /// A new script starts: activities done for the old one no longer count.
    void ForgetActivities() { released_.clear(); }

    void GoNextStepButtonEnabled(Value InValue);
    void SetNextStepButtonClick(Value InValue);
    void ShowPopupFinsh(Value InValue);
    Routine DoSkipARTargetFound();

    float skipDelay = 3;
    /// The effect that a step's own advance plays.
    String nextStepSound = "FX_NextSound";

protected:
    Ref<AppManager> m_Manager;
    Ref<ProgressMenuController> m_ProgressMenu;

private:
    List<String> released_;
};

/// Ties the shared pieces together and drives the lesson through its steps: the script starts when the marker is
/// first seen (or at once in VR), a step back in the progress menu rebuilds it from there, a step forward releases it.
class AppManager : public Singleton<AppManager> {
public:
    enum class PROJECT_TYPE { AR, VR };
    /// Steps as the progress menu counts them, from 1.
    enum class APP_STEP_TYPE {
        APP_STEP1 = 1,
        APP_STEP2,
        APP_STEP3,
        APP_STEP4,
        APP_STEP5,
        APP_STEP6,
        APP_STEP7,
        APP_STEP8
    };

    /// A routine of the script with the callback that gets its result.
    struct Chain {
        NamedRoutine Routine;
        Callback<Value> Action;
    };

    /// Whether the common screens open with the notice; read by their opening with the notice.
    bool m_IsPlayIntro = true;
    PROJECT_TYPE m_ProjectType = PROJECT_TYPE::AR;
    APP_STEP_TYPE m_WhereToAppStart = APP_STEP_TYPE::APP_STEP1;
    Ref<TargetTracker> m_ARTarget;
    Ref<DovelCommonAssetCtrl> m_CommonAssetController;

    // What differs between the lessons.
    int stepCount = 3;
    List<String> popupNames;
    List<int> popupLayers;
    List<String> shownAtCreation;
    List<String> hiddenAtCreation;
    List<String> hiddenOnStepChange;
    List<String> rebindOnStepChange;
    /// Whether the sounds stop and the touch sounds only when the pupil goes back.
    bool soundsOnlyGoingBack = false;
    /// Whether going on to the last step also rebuilds the script from there.
    bool rebuildsOnLastStep = false;
    bool logsStepBack = true;
    /// The effect of a step change; none when empty.
    String touchSound = "FX_Touch";
    /// Whether a step forward also stops the free routines, or only a step back does.
    bool stopsRoutinesGoingOn = true;
    /// Held until the intro shows or is skipped.
    bool LockCamera = false;

    Ref<DovelCommonAssetCtrl> CommonAssetController() const { return m_CommonAssetController; }
    Shared<class TaskCallback> TaskCallback() const { return m_TaskCallback; }
    bool IsPlayIntro() const { return m_IsPlayIntro; }

    /// When the intro has gone.
    virtual void Init();
    /// Builds every step's chains, then plays from the given step.
    void SetupTask(int InStartAppStep);
    void PlayTask(int InStartAppStep);
    void OnTargetFound();
    void OnProgressMenuStepChanged(int InNewProgressStep, int InPreviousProgressStep);
    void HandleShowPopup() {}
    void HandleHidePopup() {}

    bool isInitialized() const { return m_Initialized; }
    Map<String, List<Chain>>& chainPool() { return m_ChainPool; }

    /// "Step01" and so on.
    static String stepName(int step) { return formatText("Step{0:00}", step); }

protected:
    void wake() override;
    virtual Shared<class TaskCallback> CreateTaskCallback();
    /// The lesson's script: `m_ChainPool` under every step's name.
    virtual void BuildChains() {}

    Shared<class TaskCallback> m_TaskCallback;
    bool m_ARTargetFound = false;
    Map<String, List<Chain>> m_ChainPool;
    bool m_Initialized = false;

private:
    void update() override;
    void switchObjects(const List<String>& names, bool shown);

    VQ_EXPOSE(AppManager, m_ProjectType, m_WhereToAppStart, m_ARTarget, m_CommonAssetController, stepCount, popupNames,
              popupLayers, shownAtCreation, hiddenAtCreation, hiddenOnStepChange, rebindOnStepChange,
              soundsOnlyGoingBack, rebuildsOnLastStep, logsStepBack, touchSound, stopsRoutinesGoingOn)
};

/// The running lesson's own callbacks, as its class.
template <class T>
Shared<T> lessonCallbacks() {
    return AppManager::Instance()->TaskCallback().template as<T>();
}

}  // namespace vq::app::task_runner
