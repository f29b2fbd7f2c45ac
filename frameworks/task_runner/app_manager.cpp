/*
 * Starts the lesson's script and keeps it in step with the progress menu. Once the intro has gone,
 * Init registers the popups; VR then plays at once, while AR waits in update until the marker has
 * been found and its guide is showing. The script's callbacks and the step changes meet in one
 * shared flag, TaskCoroutines::IsPaused: a callback sets it to hold the script, and a step change
 * or a finished activity clears it. Going back throws the queued script away and builds it anew
 * from the chosen step.
 */
#include "frameworks/task_runner/app_manager.h"

namespace vq::app::task_runner {

Ref<ProgressMenuController> TaskCallback::ProgressMenu() {
    if (!m_ProgressMenu) {
        m_ProgressMenu = m_Manager->CommonAssetController()->Group_ProgressMenu->get<ProgressMenuController>();
    }
    return m_ProgressMenu;
}

void TaskCallback::SetResume(Value InValue) {
    if (logsPauses) logInfo("SetResume: " + InValue.toText());
    TaskCoroutines::IsPaused = false;
}

void TaskCallback::SetPause(Value InValue) {
    if (logsPauses) logInfo("SetPause: " + InValue.toText());
    TaskCoroutines::IsPaused = true;
}

// An activity that ends while the script is running is noted once, however often it is reported.
// If "quiz" ends early, the next PauseFor("quiz") removes the note and returns without pausing;
// the one after that pauses as usual.
void TaskCallback::ResumeActivity(const String& activity) {
    if (TaskCoroutines::IsPaused) {
        SetResume({});
    } else if (!released_.contains(activity)) {
        released_.add(activity);
    }
}

void TaskCallback::PauseFor(const String& activity, Value InValue) {
    if (released_.contains(activity)) {
        released_.remove(activity);
        return;
    }
    SetPause(std::move(InValue));
}

void TaskCallback::GoNextStepButtonEnabled(Value InValue) {
    // The script is held here until something clears the pause; OnProgressMenuStepChanged does so
    // as its last act.
    SetPause(std::move(InValue));
    SoundManager::Instance()->PlaySoundByClipName(SOUND_TYPE::SE, "FX_NextSound", 0);
    ProgressMenu()->GoNextStepButtonEnabled();
}

void TaskCallback::SetNextStepButtonClick(Value) {
    ProgressMenu()->HandleClick(ProgressMenu()->CurrentProgressStep() + 1);
    SoundManager::Instance()->PlaySoundByClipName(SOUND_TYPE::SE, nextStepSound, 0);
}

void TaskCallback::ShowPopupFinsh(Value) { m_Manager->CommonAssetController()->ShowPopupFinsh(); }

Routine TaskCallback::DoSkipARTargetFound() {
    co_await seconds(skipDelay);
    // Stands in for the marker being seen; if it was found during the delay, OnTargetFound returns
    // at once.
    m_Manager->OnTargetFound();
    co_await endOfFrame();
}

Shared<TaskCallback> AppManager::CreateTaskCallback() { return make<class TaskCallback>(this); }

void AppManager::wake() {
    m_CommonAssetController->OnHideInrto.add({this, &AppManager::Init});
    m_CommonAssetController->OnShowPopup.add({this, &AppManager::HandleShowPopup});
    m_CommonAssetController->OnHidePopup.add({this, &AppManager::HandleHidePopup});
    m_CommonAssetController->Group_ProgressMenu->get<ProgressMenuController>()->OnStepChanged.add(
        {this, &AppManager::OnProgressMenuStepChanged});
    m_CommonAssetController->Group_MarkerGuide->hide();
    m_TaskCallback = CreateTaskCallback();
    if (m_ProjectType == PROJECT_TYPE::AR && m_ARTarget)
        m_ARTarget->OnTrackingFound.add({this, &AppManager::OnTargetFound});
    // Hiding comes second, so a name in both lists ends up hidden.
    switchObjects(shownAtCreation, true);
    switchObjects(hiddenAtCreation, false);
}

void AppManager::switchObjects(const List<String>& names, bool shown) {
    const Ref<GameObjectManager> registry = GameObjectManager::Instance();
    for (const String& name : names) {
        if (const Ref<Node> object = registry->InstanceIDToObject(name)) {
            object->setActive(shown);
        } else {
            logError("{0} is not among the lesson's objects", name);
        }
    }
}

void AppManager::Init() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // Popups without a layer of their own get 0: three names with the layers {5} give 5, 0 and 0.
    for (int i = 0; i < popupNames.size(); ++i) {
        popups->AddPopupState(make<PopupState>(popupNames[i], 0, i < popupLayers.size() ? popupLayers[i] : 0));
    }
    m_ChainPool = {};
    if (m_ProjectType == PROJECT_TYPE::VR) {
        SetupTask(static_cast<int>(m_WhereToAppStart));
        return;
    }
    // AR begins at step 1 whatever was set before; only the VR branch above uses the configured
    // step. The script itself is started later, by update.
    m_WhereToAppStart = APP_STEP_TYPE::APP_STEP1;
    m_TaskCallback->ProgressMenu()->SetCurrentProgressStep(static_cast<int>(m_WhereToAppStart));
}

void AppManager::SetupTask(int InStartAppStep) {
    // Notes left from the old script must go before the new one plays, or one of its pauses would
    // be skipped.
    m_TaskCallback->ForgetActivities();
    BuildChains();
    PlayTask(InStartAppStep);
    m_Initialized = true;
}

void AppManager::PlayTask(int InStartAppStep) {
    List<String> names;
    // With stepCount 3, a start at 2 plays Step02 and Step03. A start below 1 or above stepCount
    // plays nothing.
    if (InStartAppStep >= 1) {
        for (int step = InStartAppStep; step <= stepCount; ++step) names.add(stepName(step));
    }
    List<Chain> chains;
    // All the names are checked before the first chain is played, so a missing step is reported
    // before any part of the script is queued.
    for (const String& name : names) {
        const List<Chain>* found = m_ChainPool.find(name);
        if (!found) fail("the script has no " + name);
    }
    for (const String& name : names) {
        for (Chain& chain : m_ChainPool[name]) {
            // The routines are moved out of the pool, so it can't be played a second time;
            // SetupTask calls BuildChains before each play.
            TaskCoroutines::Play(std::move(chain.Routine), chain.Action);
        }
    }
}

void AppManager::OnTargetFound() {
    if (!m_ARTarget || m_ARTargetFound) return;
    m_ARTarget->OnTrackingFound.remove({this, &AppManager::OnTargetFound});
    m_ARTargetFound = true;
}

void AppManager::update() {
    // A marker found while the guide is still hidden isn't lost: m_ARTargetFound stays set and the
    // script starts once the guide is active. m_Initialized keeps this from happening twice.
    if (m_Initialized || !m_ARTargetFound || !m_CommonAssetController->Group_MarkerGuide->activeInHierarchy()) return;
    m_CommonAssetController->Group_MarkerGuide->hide();
    SetupTask(static_cast<int>(m_WhereToAppStart));
}

void AppManager::OnProgressMenuStepChanged(int InNewProgressStep, int InPreviousProgressStep) {
    // Choosing the current step again counts as going back. With stepCount 3, a change from 2 to 3
    // does too, but only if rebuildsOnLastStep is set.
    const bool back =
        InNewProgressStep <= InPreviousProgressStep || (rebuildsOnLastStep && InNewProgressStep == stepCount);
    if (back) {
        if (logsStepBack) logInfo("InNewProgressStep({0})", InNewProgressStep);
        // The old queue is emptied before SetupTask fills it, or the old steps would remain beside
        // the new ones.
        TaskCoroutines::Instance()->Coroutines().clear();
        TaskCoroutines::SetThis({});
        m_ChainPool = {};
        SetupTask(InNewProgressStep);
    }
    if (back || stopsRoutinesGoingOn) CoroutineManager::StopAll();
    if (back || !soundsOnlyGoingBack) {
        const Ref<SoundManager> sound = SoundManager::Instance();
        sound->StopSound(SOUND_TYPE::VOICE);
        sound->StopSound(SOUND_TYPE::SE);
        if (!touchSound.empty()) sound->PlaySoundByClipName(SOUND_TYPE::SE, touchSound, 0);
    }
    // A missing object must not break off the step change.
    const Ref<GameObjectManager> registry = GameObjectManager::Instance();
    for (const String& name : rebindOnStepChange) {
        const Ref<Node> object = registry->InstanceIDToObject(name);
        if (!object) {
            logError("{0} is not among the lesson's objects", name);
        } else if (const Ref<Animator> animator = object->get<Animator>()) {
            animator->rebind();
        }
    }
    switchObjects(hiddenOnStepChange, false);
    // Going forward, this releases the script from its wait. After a rebuild it clears a pause
    // left by the old script, which would otherwise hold the new one.
    m_TaskCallback->SetResume({});
}

}  // namespace vq::app::task_runner
