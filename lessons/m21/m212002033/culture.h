#pragma once

#include "common/vr_kit/selection.h"
#include "frameworks/task_runner/app_manager.h"
#include "frameworks/task_runner/lesson_kit.h"

namespace vq::app::m212002033 {

using task_runner::SOUND_TYPE;
using SelectionRadial = VR_Common_by_quib::SelectionRadial;

/// The quiz of scene 6: each property of culture in turn, its description narrated and its name revealed by a look
/// (the ring), a touch, or at the latest ten seconds after it was shown. The lesson goes on once the last one has
/// had its time.
class Scene06Controller : public Component {
public:
    Ref<Text> m_AnswerTxt;
    Ref<Node> m_MarkTxt;  ///< stands in the name's place while it is hidden
    Ref<Text> m_QuestionsTxt;
    Ref<Node> m_PrevBtn;
    Ref<Node> m_NextBtn;
    Ref<Node> m_CompleteBtn;
    List<String> m_Answers = defaultAnswers();
    List<String> m_Questions = defaultQuestions();
    bool m_TimerEnabled = false;
    float m_TimeLeft = 10;  ///< seconds until the name shows by itself
    int m_CurrentStep = 0;
    Ref<SelectionRadial> m_SelectionRadial;

    void Init();
    void ChangeStep(int index);
    void OnSelection();
    void OnCllickNext();
    void OnClickPrev();
    void OnClickAllComplete() { node().hide(); }
    Routine OnCompleteRoutine(float delay);

    static List<String> defaultAnswers();
    static List<String> defaultQuestions();

private:
    void start() override { Init(); }
    void update() override;

    VQ_EXPOSE(Scene06Controller, m_AnswerTxt, m_MarkTxt, m_QuestionsTxt, m_PrevBtn, m_NextBtn, m_CompleteBtn, m_Answers,
              m_Questions, Init, ChangeStep, OnSelection, OnCllickNext, OnClickPrev, OnClickAllComplete)
};

/// A statement of the two-statement quiz and the marks that tell which one is right.
struct Problem {
    List<String> m_String;
    List<String> m_OX;

    VQ_EXPOSE(Problem, m_String, m_OX)
};

/// The quiz with two statements per property, one to be chosen; it moves on a second after each choice and completes
/// once the last narration has had its time and a choice was made.
class Scene06ControllerNew : public Component {
public:
    Ref<Text> m_TopProblemTxt;
    Ref<Text> m_BottomProblemTxt;
    Ref<Text> m_TopOXTxt;
    Ref<Text> m_BottomOXTxt;
    Ref<Text> m_QuestionsTxt;
    Ref<Node> m_PrevBtn;
    Ref<Node> m_NextBtn;
    List<String> m_Answers = Scene06Controller::defaultAnswers();
    List<Problem> m_Problems;
    List<String> m_Questions = Scene06Controller::defaultQuestions();
    bool m_TimerEnabled = false;
    float m_TimeLeft = 10;
    int m_CurrentStep = 0;
    bool m_IsNarrationEnded = false;
    bool m_IsSolved = false;
    String m_AnswerTxt;
    Problem m_Problem;

    void Init();
    void ChangeStep(int index);
    /// 0 the top statement, 1 the bottom one.
    void OnSelection(int choice);
    void OnCllickNext();
    void OnClickPrev();
    void OnClickAllComplete() { node().hide(); }
    void CheckComplete();
    Routine ChangeStepRoutine(float delay);
    Routine OnNarrationCompleteRoutine(float delay);

private:
    void start() override { Init(); }
    void update() override;

    VQ_EXPOSE(Scene06ControllerNew, m_TopProblemTxt, m_BottomProblemTxt, m_TopOXTxt, m_BottomOXTxt, m_QuestionsTxt,
              m_PrevBtn, m_NextBtn, m_Answers, m_Problems, m_Questions, Init, ChangeStep, OnSelection, OnCllickNext,
              OnClickPrev, OnClickAllComplete)
};

/// A target for an event of Raphael's clips; it does nothing.
class RaphaelAnimationHandler : public Component {
public:
    void OnComplete() {}

    VQ_EXPOSE(RaphaelAnimationHandler, OnComplete)
};

/// On a popup of the room, the finish popup or the question before leaving. Each time it opens, the pivot that
/// carries the popups about the pupil turns to where the pupil faces, so that it stands before the eyes however far
/// the head has turned since the lesson began; and while it is open, the step menu of the plain screen, which would
/// stand over its veil and restart a scene under it, steps aside.
class RoomPopup : public Component {
public:
    Ref<Node> pivot;
    Ref<Node> stepMenu;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool tookTheMenu_ = false;

    VQ_EXPOSE(RoomPopup, pivot, stepMenu)
};

/// The lesson's callbacks: the narration and animation hooks are empty here.
class TaskCallback : public task_runner::TaskCallback {
public:
    using task_runner::TaskCallback::TaskCallback;

    void GeneralNarration(Value) {}
    void GeneralAnimation(Value) {}
    void ShowPopup(Value) {}
    void HidePopup(Value) {}
};

/// The culture lesson: after the notice, the mode choice and the intro, six scenes around Raphael play one after the
/// other by themselves, and the last ends in the quiz of the five properties of culture.
class AppManager : public task_runner::AppManager {
public:
    AppManager();

    void Init() override;
    /// A faded restart at a step.
    void ChangeStep(int step);
    Routine SetFadeInRoutine();
    Routine SetFadeOutRoutine();
    Routine ShowUIScene06();

protected:
    void wake() override;
    void onDestroy() override;
    Shared<task_runner::TaskCallback> CreateTaskCallback() override;
    void BuildChains() override;

private:
    Routine changeStep(int step);
    /// Starts the main camera's fade: its seconds.
    float fade(bool in);
    Ref<Node> registered(const String& name);

    bool screenWasKeptOn_ = false;

    VQ_EXPOSE(AppManager, ChangeStep)
};

}  // namespace vq::app::m212002033
