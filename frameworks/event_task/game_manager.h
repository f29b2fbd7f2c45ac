#pragma once

#include "frameworks/event_task/controls.h"
#include "frameworks/event_task/navi_arrows.h"
#include "frameworks/event_task/player.h"
#include "frameworks/task_runner/common_assets.h"
#include "frameworks/task_runner/scene_helpers.h"

namespace vq::app::event_task {

/// Conducts a lesson: builds its script of scene lists, starts it once the marker is found while the guide shows,
/// restarts it from a finished step that the pupil picks on the arrow bar, and offers the routines that the script's
/// custom tasks run. A lesson derives it and fills `eventDic` and the clear list in `InitData`.
class DovelGameManager : public DovelSingleton<DovelGameManager> {
public:
    using PROJECT_TYPE = DovelEnum::PROJECT_TYPE;
    using GAME_STATUS = DovelEnum::GAME_STATUS;
    using SOUND_TYPE = DovelEnum::SOUND_TYPE;

    PROJECT_TYPE projectType = PROJECT_TYPE::AR;
    GAME_STATUS gameStatus = GAME_STATUS::NONE;
    bool isForcePause = false;
    bool isPause = false;
    float taskDelay = 0.5f;  ///< seconds before the first task
    bool showLog = true;
    bool isAutoPlay = true;
    bool isPassAudioPlayEvent = false;
    /// Which scene lists `GetEventList` joins, "scene1" first.
    List<bool> playScenes = {true, true, true, true, true};
    Ref<Node> UI_Common;
    Ref<Node> UI_Main;
    Ref<Camera> mainCamera;
    Ref<task_runner::TargetTracker> AR_Target;
    Ref<Node> Popup_Finish;
    Ref<DovelFadeCtrl> fadeCtrl;
    Ref<task_runner::DovelCommonAssetCtrl> commonAssets;
    /// Shown by the script's step lists: the objects hidden whenever a step starts over.
    List<String> clearObjectList;
    Map<String, EventList> eventDic;
    /// Never emptied while the scene lives.
    List<int> finishedStep;
    bool m_ARTargetFound = false;

    /// The settings that `InitTaskPlayer` gives the player.
    TaskPlayerSettings taskSettings;
    Shared<DovelEventTaskPlayer> taskPlayer;

    void InitTaskPlayer();
    /// The lesson's script and clear list.
    virtual void InitData() {}
    /// The tasks of every scene whose flag is set, in order.
    EventList GetEventList();
    void PlayGame();
    void StartGame();
    void OnTargetFound();
    void ChangeStep();
    /// Ends a held wait.
    void GetStart() { isPause = false; }
    void AddEventList(const String& key, EventList events) { eventDic.set(key, std::move(events)); }
    void ClearObjects(const List<String>& names);
    bool CheckStepComplete(int step) const { return finishedStep.contains(step); }
    void OnClick_GoFirst();
    void OnClick_SetPause(bool setPause);

    /// What a pupil's activity calls when it is done: it lets the script go on, and when the script has not reached
    /// the wait for it yet, that wait passes at once.
    void ReleaseWait();
    /// A wait task: holds the script, unless the activity it waits for is done already.
    void WaitForPupil();

    // The routines that custom tasks run.
    Routine SetObjectActive(String name, bool isActive, bool setPause, bool ignoreClear);
    Routine SetNaviStep(int step, bool clearObject);
    Routine SetStepFinish(int step);
    Routine BlinkNextArrow();
    Routine RebindAnimation(String name);
    Routine ShowFinish();
    Routine SetBlackScreen();
    // Routines of the later scripts, which fetch their objects when the lists are built. With `showHideDelay` the
    // object is shown or hidden after that many seconds, else at once.
    float showHideDelay = 0;
    Routine GetShowObject(Ref<Node> object);
    Routine GetHideObject(Ref<Node> object);
    Routine GetDelay(float seconds);

    /// The list's name of a scene, from 1.
    static String sceneKey(int scene) { return formatText("scene{0}", scene); }

protected:
    void wake() override;
    void update() override;
    void onHideIntro() { gameStatus = GAME_STATUS::MARKER; }
    /// An activity done early no longer lets the next wait pass.
    void forgetEarlyRelease() { released_ = false; }
    /// What a lesson undoes on a step change besides the script, before the lists are built again.
    virtual void onStepChange() {}

    Ref<Node> registered(const String& name) { return DovelObjectManager::Get()->GetKavel(name); }
    Ref<DovelNaviArrowManager> arrows() { return DovelNaviArrowManager::Get(); }
    void playClick() { DovelSoundManager::Get()->PlaySound(SOUND_TYPE::FX, 5, 0); }

    // The script's words.
    static Shared<DovelEventTask> custom(Routine routine) { return DovelEventTask::GetCustomEvent(std::move(routine)); }
    Shared<DovelEventTask> step(int n, bool clear) { return custom(SetNaviStep(n, clear)); }
    Shared<DovelEventTask> show(String name, bool pause = false) {
        return custom(SetObjectActive(std::move(name), true, pause, false));
    }
    Shared<DovelEventTask> hide(String name) { return custom(SetObjectActive(std::move(name), false, false, false)); }
    Shared<DovelEventTask> finish(int n) { return custom(SetStepFinish(n)); }
    Shared<DovelEventTask> blinkNext() { return custom(BlinkNextArrow()); }
    static Shared<DovelEventTask> voice(int n, bool wait, float preDelay = 0) {
        return DovelEventTask::GetPlayAudioClip(SOUND_TYPE::MAIN, n, preDelay, wait);
    }
    static Shared<DovelEventTask> fx(int n) { return DovelEventTask::GetPlayAudioClip(SOUND_TYPE::FX, n); }
    static Shared<DovelEventTask> animate(String name, String parameter, bool value) {
        return DovelEventTask::GetAnimationPlayByBool(std::move(name), std::move(parameter), value);
    }
    static Shared<DovelEventTask> fadeOut() {
        return DovelEventTask::GetFadeTransition(DovelEnum::EVENTTYPE::FADE_OUT);
    }
    static Shared<DovelEventTask> fadeIn() { return DovelEventTask::GetFadeTransition(DovelEnum::EVENTTYPE::FADE_IN); }
    static Shared<DovelEventTask> delay(float seconds) { return DovelEventTask::GetDelayEvent(seconds); }
    static Shared<DovelEventTask> wait() { return DovelEventTask::GetWait(); }
    // The later scripts' words: a step as a task, and narration k with the wait for its length.
    Ref<Node> object(const String& name) { return DovelObjectManager::Get()->GetGameObject(name); }
    static Shared<DovelEventTask> task(Routine routine) { return custom(std::move(routine)); }
    Shared<DovelEventTask> showTask(const String& name) { return task(GetShowObject(object(name))); }
    Shared<DovelEventTask> hideTask(const String& name) { return task(GetHideObject(object(name))); }
    Shared<DovelEventTask> delayTask(float seconds) { return task(GetDelay(seconds)); }
    static Shared<DovelEventTask> sound(SOUND_TYPE type, int clip) {
        return DovelEventTask::GetPlayAudioClip(type, clip, 0, false);
    }
    void addNarration(EventList& list, int clip);

private:
    bool released_ = false;

    VQ_EXPOSE(DovelGameManager, projectType, isForcePause, taskDelay, showLog, isAutoPlay, isPassAudioPlayEvent,
              playScenes, UI_Common, UI_Main, mainCamera, AR_Target, Popup_Finish, fadeCtrl, commonAssets, StartGame,
              ChangeStep, GetStart, OnClick_GoFirst, OnClick_SetPause, ReleaseWait)
};

}  // namespace vq::app::event_task
