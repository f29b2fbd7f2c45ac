/*
 * Runs a quiz of three questions drawn from eight, then shows a result that depends on the score.
 * The buttons drive it, and the counts and the current question stay in members between presses.
 * While a narration plays, coverPanel is shown and audioSrc is lowered, and the narration's
 * callback undoes both. Clip numbers are worked out from the question number, so questions, answer
 * texts and clips must keep the same order.
 */
#include "lessons/c00/c000300115/dust.h"

namespace vq::app::c000300115 {

void Outro::start() {
    quizCount = 0;
    // Taken before anything lowers the volume, since Func_CoverHide restores this value.
    startaudioLeval = audioSrc->volume;
    enQuizIndex = 1;
    tween::after(9, {this, [this] { Func_CoverHide(); }});
}

void Outro::Func_CoverHide() {
    audioSrc->volume = startaudioLeval;
    coverPanel->hide();
}

void Outro::narrate(int number) {
    coverPanel->show();
    audioSrc->volume = 0.1f;
    narrationSound(number, {this, [this] { Func_CoverHide(); }});
}

// then runs while the image is opaque, so the panels change out of sight. The alpha goes back to 0
// so that the next fade starts clear.
Routine Outro::fadeThen(Callback<> then) {
    fadeImage->node().show();
    co_await tween::fade(fadeImage, 1, 0.5f);
    then();
    fadeImage->node().hide();
    fadeImage->color.a = 0;
}

void Outro::Button_OuttroStart() {
    dozeObj->hide();
    run(fadeThen({this, [this] {
                      Func_NextQuiz(Random::range(1, 9));
                      startPanel->hide();
                      quizPanel->show();
                      coverPanel->show();
                      audioSrc->volume = 0.1f;
                  }}));
}

// An index outside 1 to 8 still counts as a question but leaves the current one in place.
void Outro::Func_NextQuiz(int index) {
    effectSound(0);
    ++quizCount;
    rightAnswerPanel->hide();
    wrongAnswerPanel->hide();
    quizNo->setText(formatText("문제{0}", quizCount));
    if (index >= 1 && index <= 8) {
        enQuizIndex = index;
        quiz->setText(questions[index - 1].text);
    }
    coverPanel->show();
    audioSrc->volume = 0.1f;
    // Three clips belong to a question: the question itself, the right answer and the wrong one.
    // Question 4 has 10, 11 and 12.
    const int narration = 3 * enQuizIndex - 2;
    tween::after(1, {this, [this, narration] { narrate(narration); }});
}

void Outro::answer(bool saysTrue) {
    effectSound(1);
    if (!saysTrue) logInfo("{0}", enQuizIndex);
    if (enQuizIndex < 1 || enQuizIndex > 8) return;
    const int q = enQuizIndex;
    const E_ANSWER_TYPE type =
        saysTrue == questions[q - 1].isTrue ? E_ANSWER_TYPE::RightAnswer : E_ANSWER_TYPE::WrongAnswer;
    const bool right = type == E_ANSWER_TYPE::RightAnswer;
    narrate(right ? 3 * q - 1 : 3 * q);
    if (right) ++rightAnswerCount;
    Func_QuizAnswerSet(q - 1, type);
    const Ref<Node> panel = right ? rightAnswerPanel : wrongAnswerPanel;
    panel->show();
    if (quizCount == 3) {
        (right ? rightNextButton : wrongNextButton)->hide();
        (right ? rightResultButton : wrongResultButton)->show();
    }
    // Marks the question as used; Button_NextQuiz draws again until it finds an unmarked number.
    quizIndex[q - 1] = q;
}

void Outro::Func_QuizAnswerSet(int index, E_ANSWER_TYPE type) {
    const List<Ref<Node>>& texts = type == E_ANSWER_TYPE::RightAnswer ? rightAnswers : wrongAnswers;
    for (const Ref<Node>& text : texts) text->hide();
    texts[index]->show();
}

void Outro::Button_NextQuiz() {
    int next = Random::range(1, 9);
    while (quizIndex.contains(next)) next = Random::range(1, 9);
    Func_NextQuiz(next);
}

void Outro::Button_ResultDisplay() {
    effectSound(0);
    run(fadeThen({this, [this] {
                      quizPanel->hide();
                      resultPanel->show();
                      for (const Ref<Node>& text : resultText2) text->hide();
                      // No right answer gives band 0, one or two give 1, three give 2, so the
                      // clips are 25, 26 and 27.
                      const int band = rightAnswerCount == 0 ? 0 : rightAnswerCount < 3 ? 1 : 2;
                      static constexpr std::array<const char*, 3> titles{"미세먼지는 내 친구!", "미세먼지 주의보!",
                                                                         "미세먼지는 철벽 방어 OK!"};
                      resultText1->setText(titles[band]);
                      resultText2[band]->show();
                      narrate(25 + band);
                      dozeObj->show();
                      // Lipsync_Script does nothing without an Audio source, so the figure's mouth
                      // gets the camera's.
                      if (const Ref<Lipsync_Script> mouth = dozeObj->getInChildren<Lipsync_Script>()) {
                          if (const Ref<Camera> camera = Camera::main())
                              mouth->Audio = camera->node().get<AudioSource>();
                      }
                      rightAnswerCount = 0;
                  }}));
}

void Outro::Button_Return() {
    effectSound(0);
    loadThrough("Outro");
}

void Outro::Button_ApplicationQuit() {
    effectSound(0);
    loadThrough("#01.New Index");
}

}  // namespace vq::app::c000300115
