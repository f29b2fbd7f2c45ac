/*
 * Drives small scenes to check the balance counter and the group quiz from the outside. Each scene
 * holds a node that starts inactive and is shown only through the completion event, so its being
 * active proves that the event ran. Inputs are made by direct calls, followed by a driver step
 * before the results are read.
 */
#include "frameworks/event_graph/objects/groups.h"
#include "frameworks/event_graph/objects/quiz.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::event_graph {

TEST(EventGroups, ABalanceOffersWhatCanChangeItAndCompletesAtItsMaximum) {
    Driver driver;
    driver.scene(R"(
- Plus: {active: false, EventObject: {eventRoot: ., others: ~}}
- Minus: {active: false, EventObject: {eventRoot: ., others: ~}}
- Prize: {active: false}
- Win: {use: call, calls: Prize.show}
- Count: {Text: {}, BalanceGroup: {eventGroups: [Plus, Minus], balanceText: ., max: 2, callBackComplete: Win, others: ~}})",
                 {"event_graph"});
    const auto balance = driver.get<BalanceGroup>();
    const auto offer = [&] {
        // ActivateIsMaxOrMinus hides nothing, so points from the previous offer would otherwise
        // remain in the result.
        balance->DeactivatePointAll();
        balance->ActivateIsMaxOrMinus();
        driver.step();
        // Joins the counter's text and the names of active nodes, so "1PlusMinus" means a balance
        // of 1 with both points on offer.
        String shown = driver.get<Text>("Count")->text();
        for (const char* name : {"Plus", "Minus", "Prize"}) shown += driver.find(name)->active() ? name : "";
        return shown;
    };
    // Already at the minimum, so the balance stays 0, but the call still writes the text that is
    // read next.
    balance->OnMinus();
    EXPECT_EQ(offer(), "0Plus");
    balance->OnPlus();
    EXPECT_EQ(offer(), "1PlusMinus");
    balance->OnPlus();
    // One press too many: the balance is 2 by now and must stay there.
    balance->OnPlus();
    EXPECT_EQ(offer(), "2Prize");
}

TEST(EventGroups, AnOpenQuizJudgesEveryLineAfreshAndEndsOnItsLastRightAnswer) {
    Driver driver;
    driver.scene(R"(
- for line in 0..1:
    - for answer in [Right, Wrong]:
        - $(answer)_$line: {QuizEvent: {eventRoot: ., quizLine: Line_$line, others: ~}}
    - Line_$line: {InteractiveGroupQuizLine: {quizLineAttributes: [[Right_$line, true], [Wrong_$line, false]], groupQuiz: Quiz}}
- Verdict: {active: false}
- Ended: {use: call, calls: Verdict.show}
- Quiz: {InteractiveGroupQuiz: {eventLineGroups: Line_*, helpIndicator: ~, callBackOKEvent: ~, callBackFailEvent: ~,
                                callBackCompleteQuiz: Ended, callBackStepOK: ~, callBackStepFail: ~}})",
                 {"event_graph"});
    const auto answer = [&](const char* name) {
        driver.get<QuizEvent>(name)->OnClick();
        driver.step();
    };
    // A wrong answer must leave its line open without stopping the other line from completing, and
    // one complete line must not end the quiz.
    answer("Wrong_0");
    answer("Right_1");
    EXPECT_FALSE(driver.get<InteractiveGroupQuizLine>("Line_0")->Complete);
    EXPECT_TRUE(driver.get<InteractiveGroupQuizLine>("Line_1")->Complete);
    EXPECT_FALSE(driver.find("Verdict")->active());
    // The earlier wrong answer does not count against this one, and with both lines right the quiz
    // ends.
    answer("Right_0");
    EXPECT_TRUE(driver.find("Verdict")->active());
}

}  // namespace vq::app::event_graph
