#pragma once

#include "frameworks/event_graph/objects/event_object.h"

namespace vq::app::event_graph {

class InteractiveGroupQuiz;
class InteractiveGroupQuizLine;

/// An answer of a quiz line.
class QuizEvent : public EventObject {
public:
    Ref<InteractiveGroupQuizLine> quizLine;

    void OnExecute() override;

    VQ_EXPOSE(QuizEvent, quizLine)
};

struct QuizLineAttribute {
    Ref<QuizEvent> eventObject;
    bool isOK = false;

    VQ_EXPOSE(QuizLineAttribute, eventObject, isOK)
};

/// A question: it is complete when all its right answers were chosen.
class InteractiveGroupQuizLine : public Component {
public:
    List<QuizLineAttribute> quizLineAttributes;
    Ref<InteractiveGroupQuiz> groupQuiz;
    bool Complete = false;

    void ActivateAllEvents();
    /// Hides the right answers that were chosen, and shows the rest.
    void ActivateWithoutExcutedEvents();
    void DeactivateAllEvents();
    bool CheckLineComplete();
    bool CheckOK(Ref<QuizEvent> answer);

    VQ_EXPOSE(InteractiveGroupQuizLine, quizLineAttributes, groupQuiz, ActivateAllEvents, ActivateWithoutExcutedEvents,
              DeactivateAllEvents)
};

/// Questions that are all open at once, or one after the other.
class InteractiveGroupQuiz : public Component {
public:
    enum class QuizType { None, Step };

    List<Ref<InteractiveGroupQuizLine>> eventLineGroups;
    QuizType quizType = QuizType::None;
    int StepCount = 0;
    Ref<GameEvent> callBackOKEvent;
    List<Ref<GameEvent>> callBackStepOK;  ///< one for each line
    Ref<GameEvent> callBackFailEvent;
    List<Ref<GameEvent>> callBackStepFail;
    Ref<GameEvent> callBackCompleteQuiz;
    Ref<Node> helpIndicator;
    bool isFirst = true;  ///< the first activation shows only the hint

    void ShowHelpIndicator() {
        if (helpIndicator) helpIndicator->show();
    }
    void DeactivatePointAll();
    void ActivatePointAll() { activate(&InteractiveGroupQuizLine::ActivateAllEvents); }
    void ActivatePointWithoutExcuted() { activate(&InteractiveGroupQuizLine::ActivateWithoutExcutedEvents); }
    bool CheckExcutedAll(bool& lineComplete);
    void CallBackQuizExcuted(Ref<QuizEvent> quiz, bool isResult);

private:
    void activate(void (InteractiveGroupQuizLine::*operation)());

    VQ_EXPOSE(InteractiveGroupQuiz, eventLineGroups, quizType, callBackOKEvent, callBackStepOK, callBackFailEvent,
              callBackStepFail, callBackCompleteQuiz, helpIndicator, isFirst, ShowHelpIndicator, DeactivatePointAll,
              ActivatePointAll, ActivatePointWithoutExcuted)
};

}  // namespace vq::app::event_graph
