#pragma once

#include "frameworks/event_task/callback_task.h"
#include "frameworks/event_task/services.h"
#include "frameworks/task_runner/common_assets.h"
#include "frameworks/task_runner/popups.h"
#include "frameworks/task_runner/progress_menu.h"
#include "frameworks/task_runner/scene_helpers.h"
#include "frameworks/task_runner/tweens.h"

/// Choosing the site of a bank by laying map information over one another: income, rent and floating population.
namespace vq::app::m211002030 {

using event_task::callback_tasks::DovelEnum;
using event_task::callback_tasks::DovelEventTask;
using event_task::callback_tasks::DovelEventTaskPlayer;
using task_runner::EasingEquations;
using EaseType = EasingEquations::EaseType;

enum class GIS_STEP_TYPE { FIX_GIS_STEP, ADD_GIS_STEP };

class EventTaskCallbackController;
class GISMapController;
class GISCubeController;

/// A popup of this lesson: a title and a text that the lesson's callbacks fill for the step.
class GISPopupController : public task_runner::PopupController {
public:
    Ref<Text> m_Title;
    Ref<Text> m_Description;

    void SetTexts(const String& title, const String& description);

    VQ_EXPOSE(GISPopupController, m_Title, m_Description)
};

/// The step menu: the same row of named step buttons as the task-runner lessons' progress menu.
using ArrowButton = task_runner::ProgressMenu;
using ArrowButtonController = task_runner::ProgressMenuController;

/// One map cube of a condition's set.
class GISCubeTrigger : public Component, public MouseHandler {
public:
    int ButtonID = 1;
    Color Color = vq::Color(1, 1, 1, 1);
    Vec3 m_OriginalPosition;  // its place on the card, taken at wake
    Ref<Renderer> m_Reander;
    Ref<GISCubeController> m_Controller;
    EaseType m_EaseType = EaseType::EaseInOutBack;
    float m_Duration = 0.5f;

    bool ButtonTrigger() const;
    void SetButtonTrigger(bool value);
    void Init();
    void SetAlpha(float InValue);
    void SetAlphaZero() { SetAlpha(0); }
    void SetAlphaZeroDelayed(float InDelay);
    void TweenMove();
    /// A touch on the cube, or a finger sliding onto it.
    void CheckAnswer();

protected:
    void wake() override;
    void onMouseDown() override { CheckAnswer(); }
    void onMouseEnter() override;

private:
    Routine alphaZeroAfter(float InDelay);
    task_runner::TweenRunner<task_runner::Vector3Tween> m_MoveTweenRunner;
    task_runner::Vector3Tween m_MoveTween;

    VQ_EXPOSE(GISCubeTrigger, ButtonID, Color, m_Reander, m_EaseType, m_Duration)
};

/// The bank of the chosen site: drops in, then its particles play.
class Bank : public Component {
public:
    Ref<Particles> m_ParticleSystem;
    EaseType m_EaseType = EaseType::EaseInOutBack;
    float m_Duration = 0.5f;
    float m_Margin = 0.4f;

    void TweenMove();

protected:
    void wake() override;
    void onEnable() override;

private:
    task_runner::TweenRunner<task_runner::Vector3Tween> m_MoveTweenRunner;
    task_runner::Vector3Tween m_MoveTween;
    Vec3 rest_;

    VQ_EXPOSE(Bank, m_ParticleSystem, m_EaseType, m_Duration, m_Margin)
};

/// The mark of the crossroads: bounces back to its rest.
class Mark : public Component {
public:
    EaseType m_EaseType = EaseType::EaseInOutBack;
    float m_Duration = 0.5f;
    float m_Margin = 0.4f;
    Vec3 m_OriginalPosition;

    void TweenMove();

protected:
    void wake() override;

private:
    task_runner::TweenRunner<task_runner::Vector3Tween> m_MoveTweenRunner;
    task_runner::Vector3Tween m_MoveTween;

    VQ_EXPOSE(Mark, m_EaseType, m_Duration, m_Margin)
};

/// The cube quiz of conditions 1 to 3: right cubes vanish, a wrong touch removes its group and drops the right ones in
/// again, and a reminder repeats every 10 s while the quiz waits.
class GISCubeController : public Component {
public:
    /// One condition's cubes: the right groups and the parent of its 25 cubes.
    struct GISButton {
        List<int> TriggerID = {1};
        Ref<Node> Target;
        VQ_EXPOSE(GISButton, TriggerID, Target)
    };

    struct GISStep {
        GISButton Income;
        GISButton Rental;
        GISButton FloatingPopulation;
        VQ_EXPOSE(GISStep, Income, Rental, FloatingPopulation)
    };

    GIS_STEP_TYPE CurrentGISStep = GIS_STEP_TYPE::FIX_GIS_STEP;
    int m_GameStepInProgress = 1;
    GISStep m_FixStep;
    GISStep m_AddStep;
    EaseType EaseType = EaseType::EaseOutBounce;
    float Duration = 0.5f;
    Map<int, GISStep*> m_GISCubeDIc;
    GISButton* m_CurrentSetpButton = nullptr;
    int TRIGGER_BUTTON_TOTAL_SIZE = 0;
    int TRIGGER_BUTTON_COUNT = 0;
    bool TimerEnabled = false;
    float TimeLeft = 10;

    GISButton* CurrentSetpButton() const { return m_CurrentSetpButton; }
    bool ButtonEnabled() const { return m_ButtonEnabled; }
    void SetButtonEnabled(bool v);
    int CurrentGameStepInProgress() const { return m_GameStepInProgress; }
    void Init();
    void SetGameStepInProgress(int InValue);
    void InitGISCubeButton(Ref<Node> InTarget);
    List<Ref<GISCubeTrigger>> GetGISCubeButton(Ref<Node> InTarget, int InButtonID);
    void TweenMove(Vec3 start, Vec3 target);
    void TweenAlpha(float start, float target);

protected:
    void wake() override;
    void start() override;
    void update() override;

private:
    bool m_ButtonEnabled = false;
    task_runner::TweenRunner<task_runner::Vector3Tween> m_MoveTweenRunner;
    task_runner::Vector3Tween m_MoveTween;
    task_runner::TweenRunner<task_runner::FloatTween> m_AlphaTweenRunner;
    task_runner::FloatTween m_AlphaTween;

    VQ_EXPOSE(GISCubeController, m_GameStepInProgress, m_FixStep, m_AddStep, EaseType, Duration)
};

/// The result grid: paints the cells by how many of the conditions found so far each meets.
class GISResultController : public Component {
public:
    /// One overlay: the three colours and the cells that meet each condition.
    struct GISStep {
        vq::Color OverlapColor;
        vq::Color TwiceOverlapColor;
        vq::Color ThreeOverlapColor;
        List<int> Income;
        List<int> Rental;
        List<int> FloatingPopulation;
        VQ_EXPOSE(GISStep, OverlapColor, TwiceOverlapColor, ThreeOverlapColor, Income, Rental, FloatingPopulation)
    };

    GIS_STEP_TYPE CurrentGISStep = GIS_STEP_TYPE::FIX_GIS_STEP;
    int m_CompletedGameStep = 1;
    GISStep m_FixStep;
    GISStep m_AddStep;
    Map<int, GISStep*> m_GISResultDIc;

    void ResetGISGrid();
    void HideOutline() { setOutlines(false); }
    void ShowOutline() { setOutlines(true); }
    void SetCompletedGameStep(int InValue);
    static void AddGISGrid(Map<int, int>& counts, const List<int>& list);
    static void AddGISGrid2(Map<int, int>& counts, const List<int>& list, int InOverlapCount);
    void ApplyGISGird(const Map<int, int>& counts, vq::Color InOverlapColor, vq::Color InTwiceOverlapColor,
                      vq::Color InThreeOverlapColor);

protected:
    void wake() override;
    void start() override;

private:
    Ref<Node> grid();
    void setOutlines(bool shown);

    VQ_EXPOSE(GISResultController, m_CompletedGameStep, m_FixStep, m_AddStep)
};

/// Links the cube quiz and the result grid; counts the right cubes and shows what a solved condition reveals.
class GISMapController : public Component {
public:
    Ref<GISResultController> m_ResultController;
    Ref<GISCubeController> m_CubeController;
    Ref<task_runner::DovelCommonAssetCtrl> m_CommonAssetController;
    Ref<Node> m_BlockScreen;

    Ref<GISResultController> ResultController() const { return m_ResultController; }
    Ref<GISCubeController> CubeController() const { return m_CubeController; }
    GIS_STEP_TYPE CurrentGISStep() const { return m_CurrentGISStep; }
    void SetCurrentGISStep(GIS_STEP_TYPE v);
    void Init();
    void HandleShowPopup();
    void HandleHidePopup();
    void HandleResult();

protected:
    void start() override;

private:
    void setBlocking(bool on);
    GIS_STEP_TYPE m_CurrentGISStep = GIS_STEP_TYPE::FIX_GIS_STEP;

    VQ_EXPOSE(GISMapController, m_ResultController, m_CubeController, m_CommonAssetController, m_BlockScreen)
};

/// A dotted line whose animation plays five times.
class DotlineAnimationHandler : public Component {
public:
    int m_RepeatCount = 0;
    Ref<Animator> m_Animator;
    void OnComplete();

protected:
    void onEnable() override;

    VQ_EXPOSE(DotlineAnimationHandler, m_Animator, OnComplete)
};

/// A filling line that hides itself once filled.
class LineFillAnimationHandler : public Component {
public:
    void OnComplete() { node().hide(); }
    VQ_EXPOSE(LineFillAnimationHandler, OnComplete)
};

/// A tooltip panel that fades and scales in and out, and can slide into its place. It never takes touches: what it
/// comes over, such as the button that opened it, keeps them.
class Tooltip : public Component {
public:
    EaseType EaseType = EaseType::EaseInQuad;
    float Duration = 1;
    bool m_Deactivate = false;

    Ref<CanvasGroup> CanvasGroup();
    void Show();
    void Close();
    void TweenAlpha(float value);
    void TweenScale(float x, float y, float z);
    void TweenMove(float x, float y, float z);
    void TweenCanvasGroupAlpha(float start, float target);
    void TweenTransformScale(Vec3 start, Vec3 target);
    void TweenTransformMove(Vec3 start, Vec3 target);

protected:
    void wake() override;
    void start() override;

private:
    Ref<vq::CanvasGroup> m_CanvasGroup;
    task_runner::TweenRunner<task_runner::FloatTween> m_AlphaTweenRunner;
    task_runner::TweenRunner<task_runner::Vector3Tween> m_ScaleTweenRunner;
    task_runner::TweenRunner<task_runner::Vector3Tween> m_MoveTweenRunner;
    task_runner::FloatTween m_AlphaTween;
    task_runner::Vector3Tween m_ScaleTween;
    task_runner::Vector3Tween m_MoveTween;

    VQ_EXPOSE(Tooltip, EaseType, Duration, Show, Close, TweenAlpha)
};

/// Slides an element into its place from a fixed height.
class Tweener : public Component {
public:
    EaseType m_EaseType = EaseType::EaseInOutBack;
    float m_Duration = 0.5f;
    float m_Margin = 0.05f;

    void TweenMove();
    void TweenTransorMove(Vec3 start, Vec3 target);

protected:
    void wake() override { m_TweenRunner.Init(this); }

private:
    task_runner::TweenRunner<task_runner::Vector3Tween> m_TweenRunner;
    task_runner::Vector3Tween m_Tween;

    VQ_EXPOSE(Tweener, m_EaseType, m_Duration, m_Margin, TweenMove)
};

/// Conducts the lesson: builds the script of five game steps, starts it once the marker is found while the guide
/// shows, and restarts it when the pupil goes back on the step menu.
class DovelGameManager : public task_runner::Singleton<DovelGameManager> {
public:
    using GAME_STEP_TYPE = DovelEnum::GAME_STEP_TYPE;
    using EVENTTYPE = DovelEnum::EVENTTYPE;
    using SOUND_TYPE = DovelEnum::SOUND_TYPE;

    event_task::DovelEnum::PROJECT_TYPE m_ProjectType = event_task::DovelEnum::PROJECT_TYPE::AR;
    event_task::callback_tasks::PlayerFlags flags;
    bool ShowLog = true;
    Ref<task_runner::TargetTracker> m_ARTarget;
    Ref<task_runner::DovelCommonAssetCtrl> m_CommonAssetController;
    Map<String, event_task::callback_tasks::CallbackTaskList> m_EventDic;
    bool m_ARTargetFound = false;
    bool m_Initialized = false;

    bool IsForcePause() const { return flags.IsForcePause; }
    void SetForcePause(bool v) { flags.IsForcePause = v; }
    Shared<DovelEventTaskPlayer> EventTaskPlayer() const { return m_EventTaskPlayer; }
    EventTaskCallbackController& CallbackController();
    Ref<task_runner::DovelCommonAssetCtrl> CommonAssetController() const { return m_CommonAssetController; }

    void Init() { SetEventTaskSetting(); }
    void SetEventTaskSetting();
    void OnTargetFound();
    void RunTask(int InStartGameStep);
    event_task::callback_tasks::CallbackTaskList GetEventTaskList(int InStartGameStep);
    void HandleStepChanged(int InNewStep, int InPreviousStep);

    static Ref<Node> registered(const String& name) { return event_task::DovelObjectManager::Get()->GetKavel(name); }

protected:
    void wake() override;
    void update() override;
    void onDestroy() override;

private:
    Shared<DovelEventTaskPlayer> m_EventTaskPlayer;
    Shared<EventTaskCallbackController> m_CallbackController;

    VQ_EXPOSE(DovelGameManager, ShowLog, m_ARTarget, m_CommonAssetController)
};

/// What the script's tasks call: each is one moment of the lesson.
class EventTaskCallbackController : public Object {
public:
    explicit EventTaskCallbackController(Ref<DovelGameManager> InManager) : m_Manager(InManager) {}

    Ref<Node> MapContainer();
    Ref<GISMapController> MapController();
    Ref<ArrowButtonController> Menu();

    void GeneralNarration_S_4_1_1();
    void GeneralNarration_S_4_1_2(float InPlayTime = 0);
    void GeneralNarration_S_4_1_3(float InPlayTime = 0);
    void GeneralNarration_S_4_2(float InPlayTime = 0);
    void GeneralNarration_S_4_5(float InPlayTime = 0);
    void OnShowConditionPopup();
    void OnShowDetailPopup();
    void OnShowSectionChiefDialog();
    void OnShowManagerDialog();
    void SetForcePause();
    void SetForcePauseAndNextStepButtonClick(float InPlayTime = 0);
    void SetForcePauseAndNextStepButtonClick2();
    Routine DoSkipARTargetFound();

private:
    Routine CubeButtonRoutine();
    Routine NextStepRoutine();
    Routine FinishRoutine();
    void fill(const String& popup, int step, const String& title, const String& text);

    Ref<DovelGameManager> m_Manager;
    Ref<Node> m_MapContainer;
    Ref<GISMapController> m_MapController;
    Ref<ArrowButtonController> m_Menu;
};

}  // namespace vq::app::m211002030
