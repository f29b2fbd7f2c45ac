#include "frameworks/event_graph/objects/quiz.h"

namespace vq::app::event_graph {

void QuizEvent::OnExecute() {
    EventObject::OnExecute();
    quizLine->CheckOK(this);
}

void InteractiveGroupQuizLine::ActivateAllEvents() {
    for (const QuizLineAttribute& answer : quizLineAttributes) answer.eventObject->eventRoot->show();
}

void InteractiveGroupQuizLine::ActivateWithoutExcutedEvents() {
    for (const QuizLineAttribute& answer : quizLineAttributes) {
        answer.eventObject->eventRoot->setActive(!answer.isOK || !answer.eventObject->isExecuted);
    }
}

void InteractiveGroupQuizLine::DeactivateAllEvents() {
    for (const QuizLineAttribute& answer : quizLineAttributes) answer.eventObject->eventRoot->hide();
}

bool InteractiveGroupQuizLine::CheckLineComplete() {
    Complete = quizLineAttributes.all(
        [](const QuizLineAttribute& answer) { return !answer.isOK || answer.eventObject->isExecuted; });
    logInfo("Complete : {0}", Complete);
    return Complete;
}

bool InteractiveGroupQuizLine::CheckOK(Ref<QuizEvent> answer) {
    const bool isRight = quizLineAttributes.any(
        [&](const QuizLineAttribute& each) { return each.isOK && &each.eventObject->node() == &answer->node(); });
    if (isRight) logInfo("isOK : True");
    groupQuiz->CallBackQuizExcuted(answer, isRight);
    return isRight;
}

void InteractiveGroupQuiz::DeactivatePointAll() {
    for (const Ref<InteractiveGroupQuizLine>& line : eventLineGroups) line->DeactivateAllEvents();
    helpIndicator->hide();
}

void InteractiveGroupQuiz::activate(void (InteractiveGroupQuizLine::*operation)()) {
    if (!std::exchange(isFirst, false)) {
        for (int index = 0; index < eventLineGroups.size(); ++index) {
            if (quizType == QuizType::None || index == StepCount) (*eventLineGroups[index].*operation)();
        }
    }
    ShowHelpIndicator();
}

bool InteractiveGroupQuiz::CheckExcutedAll(bool& lineComplete) {
    lineComplete = false;
    if (quizType == QuizType::None) {
        return eventLineGroups.all([](const Ref<InteractiveGroupQuizLine>& line) { return line->CheckLineComplete(); });
    }
    if (!eventLineGroups.hasIndex(StepCount)) return true;
    lineComplete = eventLineGroups[StepCount]->CheckLineComplete();
    const List<Ref<GameEvent>>& outcomes = lineComplete ? callBackStepOK : callBackStepFail;
    if (outcomes.hasIndex(StepCount)) outcomes[StepCount]->OnStartEvent();
    return lineComplete && ++StepCount >= eventLineGroups.size();
}

void InteractiveGroupQuiz::CallBackQuizExcuted(Ref<QuizEvent>, bool isResult) {
    if (quizType == QuizType::Step && !eventLineGroups.hasIndex(StepCount)) return;
    bool lineComplete = false;
    if (CheckExcutedAll(lineComplete)) {
        logInfo("CheckExcutedAll");
        return callBackCompleteQuiz->OnStartEvent();
    }
    logInfo("Else CheckExcutedAll isLineComplete : {0}", lineComplete);
    (lineComplete || isResult ? callBackOKEvent : callBackFailEvent)->OnStartEvent();
}

}  // namespace vq::app::event_graph
