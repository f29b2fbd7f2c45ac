#pragma once

#include "frameworks/task_runner/answers.h"
#include "frameworks/task_runner/app_manager.h"

namespace vq::app::m221002037 {

using task_runner::PopupController;
using task_runner::SOUND_TYPE;

/// The oath popup: the president's speech bubble, then the button to the next step.
class IntroPopupController : public PopupController {
public:
    Ref<Node> m_SpeechBubble;
    Ref<Button> m_ConfirmButton;

    void ShowSpeechBubble() { m_SpeechBubble->show(); }
    void HideSpeechBubble() { m_SpeechBubble->hide(); }
    void ShowConfirmButton();
    void HandleNextStepButtonClick();

private:
    void start() override;

    VQ_EXPOSE(IntroPopupController, m_SpeechBubble, m_ConfirmButton, ShowSpeechBubble, HideSpeechBubble,
              ShowConfirmButton, HandleNextStepButtonClick)
};

/// Numbered items of a popup, shown by the list of their numbers (from 1).
class ContentPopupController : public PopupController {
public:
    List<Ref<Node>> m_ContentList;

    /// Shows exactly the listed items.
    virtual void UpdateContent(List<int> items);

protected:
    bool isListed(const List<int>& items, int number) const { return items.contains(number); }

    VQ_EXPOSE(ContentPopupController, m_ContentList)
};

/// The president's roles: items that appear one after another, and the button to the next step.
class RolePopupController : public ContentPopupController {
public:
    Ref<Button> m_ConfirmButton;

    void UpdateContent(List<int> items) override;
    void Reset();
    void ShowConfirmButton();
    void HandleNextStepButtonClick();

protected:
    void OnPopupShow() override { Reset(); }

    VQ_EXPOSE(RolePopupController, m_ConfirmButton, ShowConfirmButton, HandleNextStepButtonClick)
};

/// The president's figure: the oath and the listening, whose clips report their moments.
class PresidentController : public Component {
public:
    Ref<Animator> m_Animator;

    void StartOath() { m_Animator->setTrigger("StartOath"); }
    void EndOath() { m_Animator->setTrigger("EndOath"); }
    void StartListen() { m_Animator->setTrigger("StartListen"); }
    void EndListen() { m_Animator->setTrigger("EndListen"); }

    void OnStartOath();
    void OnEndOath() {}
    void OnStartListen();
    void OnEndListen();

private:
    Routine coAfterOath();
    Routine coAfterListen();

    VQ_EXPOSE(PresidentController, m_Animator, StartOath, EndOath, StartListen, EndListen, OnStartOath, OnEndOath,
              OnStartListen, OnEndListen)
};

/// A role's speech bubble, whose appearance brings on the next one.
class SpeechBubbleAnimationHandler : public Component {
public:
    void OnStart();
    void OnComplete();

private:
    Routine coNext();

    VQ_EXPOSE(SpeechBubbleAnimationHandler, OnStart, OnComplete)
};

class TextAnimationHandler : public Component {
public:
    void OnStart();

    VQ_EXPOSE(TextAnimationHandler, OnStart)
};

class VotePopupController : public PopupController {
public:
    enum class VOTE_TYPE { NONE, FIRST_VOTE, SECOND_VOTE };

    Ref<Text> m_Title;
    Ref<Text> m_Description;

    void StartVote(VOTE_TYPE type);
    void SetMessage(const String& title, const String& description);
    void HandleClick();

protected:
    void OnPopupShow() override { Reset(); }
    void Reset();

private:
    VOTE_TYPE m_VoteType = VOTE_TYPE::NONE;
    String m_Message1;
    String m_Message2;

    VQ_EXPOSE(VotePopupController, m_Title, m_Description, HandleClick)
};

/// A minister at the cabinet table, with a sign for each vote.
class MinisterController : public Component {
public:
    Ref<Animator> m_Animator;
    Ref<Image> m_AgressVoteUI;
    Ref<Image> m_DisagressVoteUI;

    void DoVoting(bool agree);
    void CloseVote();
    void StartTalking() { m_Animator->setTrigger("StartTalking"); }
    void EndTalking() { m_Animator->setTrigger("EndTalking"); }

private:
    void start() override;

    VQ_EXPOSE(MinisterController, m_Animator, m_AgressVoteUI, m_DisagressVoteUI, StartTalking, EndTalking)
};

/// The cabinet meeting: the president's words item by item, and the ministers' votes.
class PresidentPopupController : public ContentPopupController {
public:
    VotePopupController::VOTE_TYPE VoteType = VotePopupController::VOTE_TYPE::FIRST_VOTE;
    int m_MinisterSize = 20;

    void Reset() { UpdateContent({}); }
    void DoVoting();
    void CloseVote();
    int GetRandom(List<int>& candidates);
    bool isTimerEnabled() const { return m_TimerEnabled; }

protected:
    void OnPopupShow() override {
        Reset();
        CloseVote();
    }

private:
    void update() override;
    Ref<MinisterController> minister(int number);

    bool m_TimerEnabled = false;
    float m_TimeLeft = 5;

    VQ_EXPOSE(PresidentPopupController, m_MinisterSize)
};

/// The O/X quiz on the president's powers. Either answer reveals the explanation; the answer is always O.
class QuizOXPopupController : public PopupController {
public:
    enum class QUIZ_TYPE { NONE, FIRST_QUIZ, SECOND_QUIZ, THIRD_QUIZ };

    Ref<CanvasGroup> m_TextHolder1;
    Ref<Text> m_Text1;
    Ref<CanvasGroup> m_TextHolder2;
    Ref<Text> m_Text2;
    Ref<Text> m_Text3;
    Ref<Animator> m_Animator;

    void Reset();
    void StartQuiz(QUIZ_TYPE type);
    void SetMessage(const String& statement, const String& explanation, const String& answer);
    void HandleClick();
    Routine EndQuizRoutine(float wait);
    void EndQuiz();
    void HandlePopupClose();

protected:
    void OnPopupShow() override { Reset(); }

private:
    QUIZ_TYPE m_QuizType = QUIZ_TYPE::NONE;
    String m_Message1;
    String m_Message2;
    String m_Message3;

    VQ_EXPOSE(QuizOXPopupController, m_TextHolder1, m_Text1, m_TextHolder2, m_Text2, m_Text3, m_Animator, HandleClick,
              HandlePopupClose)
};

/// The lesson's callbacks, which its script attaches to its tasks.
class TaskCallback : public task_runner::TaskCallback {
public:
    using task_runner::TaskCallback::TaskCallback;

    QuizOXPopupController::QUIZ_TYPE m_QuizType = QuizOXPopupController::QUIZ_TYPE::NONE;
    VotePopupController::VOTE_TYPE m_VoteType = VotePopupController::VOTE_TYPE::NONE;

    void ShowPopup(Value value);
    void HidePopup(Value value);
    void GeneralAnimation(Value) {}
    void GeneralNarration(Value value);
    void TaskStopAfterWaiting(Value value);

private:
    int step();
    void setBlackScreen(bool shown);
    Ref<RolePopupController> role();
    Ref<PresidentPopupController> president();
};

/// The president lesson's script: the oath, the roles with the answer cards and the quiz, the cabinet meeting.
class AppManager : public task_runner::AppManager {
protected:
    Shared<task_runner::TaskCallback> CreateTaskCallback() override;
    void BuildChains() override;

private:
    Shared<m221002037::TaskCallback> callbacks();

    VQ_EXPOSE(AppManager)
};

}  // namespace vq::app::m221002037
