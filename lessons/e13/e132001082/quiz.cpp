/*
 * Draws questions, collects two different cards as picks and judges them together. Models passes
 * found cards to TrackMarker, the second pick calls judge, and the pop-up buttons lead to the next
 * question or another try. While isTrack is false, found cards are ignored. The fourth right pair
 * opens no pop-up; its narration leads back to the menu.
 */
#include "lessons/e13/e132001082/quiz.h"

namespace vq::app::e132001082 {

void QUIZ::Enter() {
    quizIndex = 0;
    openPanel(ui().UI_Quiz);
    narrate("Sound_NA_Quiz");
    models().StarTacking();
    // openPanel has just hidden these marks, so they have to be shown after it.
    show(ui().UI_QuizNum);
    models().SetQuizTrack({this, &QUIZ::TrackMarker});
    models().SetQuizLost({this, &QUIZ::LostMarker});
    for (int number = 0; number < quiz.size(); ++number) quizRanNum.add(number);
    SetQuiz();
    quizRemoveAll();
    initButton();
}

void QUIZ::Exit() {
    models().SetQuizTrack({});
    models().SetQuizLost({});
    stopNarration();
    models().StopTacking();
    quizRemoveAll();
    unwire(ui().Bt_Popup_QuizSuccess, ui().Bt_Popup_QuizFail);
}

void QUIZ::initButton() {
    ui().Bt_Popup_QuizSuccess->onClick.add([this] {
        hide(ui().UI_Popup_QuizSuccess);
        ++quizIndex;
        SetQuiz();
        quizRemoveAll();
    });
    ui().Bt_Popup_QuizFail->onClick.add([this] {
        hide(ui().UI_Popup_QuizFail);
        // A single pick means that its card was shown twice; it stays, and only the second animal
        // is still wanted. Two picks were a wrong pair and go.
        if (quizCorrect.size() == 2) quizRemoveAll();
        isTrack = true;
    });
}

void QUIZ::showProgress(int solved) {
    if (solved > 0) {
        hide(ui().UI_QuizNum[solved - 1]);
        show(ui().UI_QuizSuccess[solved - 1]);
    }
    // With four questions this gives 0, 25, 50, 75 and 100. At two solved, the marks at index 1
    // have just been swapped.
    ui().Tx_Quiz_Gaze->setText(formatText("{0}", solved * 100 / questionsInRun));
}

void QUIZ::SetQuiz() {
    showProgress(quizIndex);
    quizNum = quizRanNum.removeAt(RandomGenerator().range(0, quizRanNum.size() - 1 - quizIndex));
    logInfo("현재 문제 번호 : {0}", quizNum);
    ui().Tx_Quiz->setText(quiz[quizNum]);
}

void QUIZ::quizRemoveAll() {
    quizCorrect.clear();
    models().placeStage();
    models().hideAnimals();
    isTrack = true;
}

void QUIZ::TrackMarker(String name) {
    if (!isTrack) return;
    if (quizCorrect.contains(name)) {
        show(ui().UI_Popup_QuizFail);
        isTrack = false;
        return narrate("Sound_NA_Again_Think");
    }

    hide(ui().UI_Popup_QuizFail);  // left open, its button would clear the new answer
    playClick();
    quizCorrect.add(name);
    const bool isFirst = quizCorrect.size() == 1;
    models().showAnimal(models().animalrNames.indexOf(name), isFirst ? 0.27f : -0.27f);
    if (!isFirst) judge();
}

bool QUIZ::isRight(const String& name) const {
    // Compares whole names, so 사슴 does not pass where only 사슴벌레 is listed.
    return split(quizCorrectString[quizNum], ",").any([&](const String& answer) { return trim(answer) == name; });
}

void QUIZ::judge() {
    isTrack = false;
    for (const String& pick : quizCorrect) logInfo(" name : " + pick);

    if (!quizCorrect.all([this](const String& pick) { return isRight(pick); })) {
        show(ui().UI_Popup_QuizFail);
        narrate("Sound_NA_Again_Think", [this] {
            if (quizCorrect.size() == 2) quizRemoveAll();  // unless the pop-up's button has done so
        });
    } else if (quizIndex + 1 < questionsInRun) {
        // Cards stay ignored until the pop-up's button draws the next question and clears the
        // picks.
        show(ui().UI_Popup_QuizSuccess);
        narrate("Sound_EF_Success");
    } else {
        showProgress(questionsInRun);
        narrate("Sound_EF_Complete", [] { changeState(ContentStates::MENU); });
    }
}

}  // namespace vq::app::e132001082
