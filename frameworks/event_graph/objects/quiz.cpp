/*
 * Judges the answers of a quiz. An executed QuizEvent asks its line whether it is right, and the
 * line passes the verdict to the quiz, which checks completion and starts the outcome events.
 * Completion rests on the isExecuted flags of the answers, so the base OnExecute runs before the
 * check. In Step mode StepCount selects the one line that is open.
 */
#include "frameworks/event_graph/objects/quiz.h"

namespace vq::app::event_graph {

void QuizEvent::OnExecute() {
    EventObject::OnExecute();
    if (quizLine) quizLine->CheckOK(this);
}

/// An answer that the scene left unset is never shown, and a right one of them counts as chosen.
static void switchAnswer(const QuizLineAttribute& answer, bool isShown) {
    if (answer.eventObject && answer.eventObject->eventRoot) answer.eventObject->eventRoot->setActive(isShown);
}

static bool wasChosen(const QuizLineAttribute& answer) { return !answer.eventObject || answer.eventObject->isExecuted; }

void InteractiveGroupQuizLine::ActivateAllEvents() {
    for (const QuizLineAttribute& answer : quizLineAttributes) switchAnswer(answer, true);
}

void InteractiveGroupQuizLine::ActivateWithoutExcutedEvents() {
    // A wrong answer stays visible even after it was chosen; only right ones drop out.
    for (const QuizLineAttribute& answer : quizLineAttributes) switchAnswer(answer, !answer.isOK || !wasChosen(answer));
}

void InteractiveGroupQuizLine::DeactivateAllEvents() {
    for (const QuizLineAttribute& answer : quizLineAttributes) switchAnswer(answer, false);
}

bool InteractiveGroupQuizLine::CheckLineComplete() {
    // A line without right answers is complete at once, since nothing in it can fail the test.
    Complete =
        quizLineAttributes.all([](const QuizLineAttribute& answer) { return !answer.isOK || wasChosen(answer); });
    logInfo("Complete : {0}", Complete);
    return Complete;
}

bool InteractiveGroupQuizLine::CheckOK(Ref<QuizEvent> answer) {
    // The test for an unset eventObject keeps an empty answer from matching an unset entry.
    const bool isRight = quizLineAttributes.any(
        [&](const QuizLineAttribute& each) { return each.isOK && each.eventObject && each.eventObject == answer; });
    if (isRight) logInfo("isOK : True");
    if (groupQuiz) groupQuiz->CallBackQuizExcuted(answer, isRight);
    return isRight;
}

void InteractiveGroupQuiz::DeactivatePointAll() {
    for (const Ref<InteractiveGroupQuizLine>& line : eventLineGroups) {
        if (line) line->DeactivateAllEvents();
    }
    if (helpIndicator) helpIndicator->hide();
}

void InteractiveGroupQuiz::activate(void (InteractiveGroupQuizLine::*operation)()) {
    // While isFirst is set, the call only clears it and shows the hint; the lines open from the
    // next call on.
    if (!std::exchange(isFirst, false)) {
        for (int index = 0; index < eventLineGroups.size(); ++index) {
            const bool isOpen = quizType == QuizType::None || index == StepCount;
            if (isOpen && eventLineGroups[index]) (*eventLineGroups[index].*operation)();
        }
    }
    ShowHelpIndicator();
}

bool InteractiveGroupQuiz::CheckExcutedAll(bool& lineComplete) {
    lineComplete = false;
    if (quizType == QuizType::None) {  // every line is judged afresh, so that the last right answer ends the quiz
        bool isComplete = true;
        for (const Ref<InteractiveGroupQuizLine>& line : eventLineGroups) {
            // The check stands left of && so that it runs for each line and refreshes its Complete
            // flag, even after one was found incomplete.
            if (line) isComplete = line->CheckLineComplete() && isComplete;
        }
        return isComplete;
    }
    if (!eventLineGroups.hasIndex(StepCount)) return true;
    const Ref<InteractiveGroupQuizLine>& line = eventLineGroups[StepCount];
    // An unset line counts as complete, so it cannot block the steps.
    lineComplete = !line || line->CheckLineComplete();
    const List<Ref<GameEvent>>& outcomes = lineComplete ? callBackStepOK : callBackStepFail;
    if (outcomes.hasIndex(StepCount) && outcomes[StepCount]) outcomes[StepCount]->OnStartEvent();
    return lineComplete && ++StepCount >= eventLineGroups.size();
}

void InteractiveGroupQuiz::CallBackQuizExcuted(Ref<QuizEvent>, bool isResult) {
    // After the last step StepCount equals the number of lines. Without this return, a late answer
    // would start the completion event again.
    if (quizType == QuizType::Step && !eventLineGroups.hasIndex(StepCount)) return;
    bool lineComplete = false;
    if (CheckExcutedAll(lineComplete)) {
        logInfo("CheckExcutedAll");
        if (callBackCompleteQuiz) callBackCompleteQuiz->OnStartEvent();
        return;
    }
    logInfo("Else CheckExcutedAll isLineComplete : {0}", lineComplete);
    // With QuizType::None lineComplete stays false, so isResult alone decides.
    if (const Ref<GameEvent> outcome = lineComplete || isResult ? callBackOKEvent : callBackFailEvent)
        outcome->OnStartEvent();
}

}  // namespace vq::app::event_graph
