/*
 * Runs two forms of quiz that share one verdict routine: browsing options to match a drawn
 * question, and pairing cards with three blanks. A gazed card or blank asks the quiz to start
 * coPair and then stores itself in the quiz's selection, and coPair goes on once both halves are
 * there. Each finished pair is recorded under its blank, and when the three blanks are filled the
 * cards' indices are compared with answerIndexArr. A small video component points its player at a
 * file in the lesson's media directory.
 */
#include "lessons/m21/m212001054/quiz.h"

#include "frameworks/program_kit/videos.h"
#include "lessons/m21/m212001054/manager.h"

namespace vq::app::m212001054 {

void Frax_VideoFileCache::wake() {
    const Ref<VideoPlayer> player = node().get<VideoPlayer>();
    if (!player) {
        logError("No video player for {0}", videoName);
        return;
    }
    player->setUrl(Paths::join(program_kit::lessonMediaDirectory("m212001054"), videoName));
    // The player may have started its earlier source already; it starts again on the copied file.
    if (player->playOnWake && player->isLive()) player->play();
}

void Frax_ContentsQuiz::start() {
    answerNum = Random::range(0, 2);
    text_QuizArr[answerNum]->show();
    text_ComparisonArr[answerNum]->show();
    sellect_UIArr[0]->show();
    nowNum = 0;
}

void Frax_ContentsQuiz::Func_PrepareVideo() {
    for (const Ref<Node>& option : sellect_UIArr) {
        if (const Ref<VideoPlayer> player = option->getInChildren<VideoPlayer>(Inactive::Include)) player->prepare();
    }
}

// nowNum is the record of which option is up, so the old one is hidden before it changes. The
// buttons pass an index already wrapped: left from 0 gives (0 + 2) % 3 = 2.
void Frax_ContentsQuiz::show(int option) {
    sellect_UIArr[nowNum]->hide();
    nowNum = option;
    sellect_UIArr[nowNum]->show();
}

void Frax_ContentsQuiz::Button_AnswerCheck() {
    const bool correct = answerNum == nowNum;
    logInfo(correct ? "정답" : "오답");
    run(coVerdict(correct));
}

Routine Frax_ContentsQuiz::coVerdict(bool correct) {
    const Ref<Node> panel = manager->answerCheckUIArr[correct ? 0 : 1];
    panel->show();
    if (!correct) logInfo("오답 나레이션 재생");
    co_await realSeconds(2);
    panel->hide();
    if (correct) manager->Func_CorrectQuiz();
    co_await nextFrame();
}

void Frax_ContentsQuiz::Func_SellectAnswer() {
    // A card chosen but not yet paired goes back to its start before the new one replaces it.
    if (sellectAnswer) sellectAnswer->Func_Reset();
    run(coPair());
}

void Frax_ContentsQuiz::Func_SellectBlank(int _blankIndex) {
    if (sellectBlank) sellectBlank->Func_Reset();
    blankIndex = _blankIndex;
    run(coPair());
}

Routine Frax_ContentsQuiz::coPair() {
    // The caller stores its selection only after starting this routine, so the fields are read a
    // frame later.
    co_await nextFrame();
    // With one half chosen the routine ends; choosing the other half starts a new one.
    if (!sellectBlank || !sellectAnswer) co_return;
    sellectAnswer->node().setPosition(sellectBlank->node().position());
    sellectBlank->Func_IsSellect(sellectAnswer);
    if (blankIndex < 0 || blankIndex >= isAllSellectArr.size()) {
        logInfo(formatText("No blank {0}", blankIndex));
    } else {
        isAllSellectArr[blankIndex] = true;
        sellectAnswerArr[blankIndex] = sellectAnswer;
    }
    // Cleared so that the next choice does not send the placed card back through Func_Reset.
    sellectBlank = {};
    sellectAnswer = {};
    for (bool filled : isAllSellectArr) {
        if (!filled) co_return;
    }
    logInfo("다 고름");
    int right = 0;
    for (int blank = 0; blank < 3; ++blank) {
        if (sellectAnswerArr[blank] && answerIndexArr[blank] == sellectAnswerArr[blank]->index) ++right;
    }
    run(coVerdict(right == 3));
}

void Frax_ContentsQuiz::Func_ResetQuiz() {
    logInfo("초기화");
    for (int i = 0; i < text_QuizArr.size(); ++i) {
        text_QuizArr[i]->hide();
        text_ComparisonArr[i]->hide();
        sellect_UIArr[i]->hide();
    }
}

void Frax_ContentsAnswer::start() {
    parent = node().parent();
    myCollider = node().get<Collider>();
    firstPos = node().localPosition();
}

void Frax_ContentsAnswer::Func_GazeInteraction() {
    quiz->Func_SellectAnswer();
    logInfo("캐싱");
    quiz->sellectAnswer = this;
    myCollider->setEnabled(false);
}

void Frax_ContentsAnswer::Func_Reset() {
    logInfo("정답지 초기화");
    node().setParent(parent);
    node().setLocalPosition(firstPos);
    myCollider->setEnabled(true);
}

void Frax_ContentsBlank::Func_GazeInteraction() {
    quiz->Func_SellectBlank(index);
    quiz->sellectBlank = this;
    answerButton->show();
    myCollider->setEnabled(false);
    // Choosing a filled blank again hands its card to the answer button and makes it selectable.
    if (playerSellectAnswer) {
        playerSellectAnswer->node().setParent(answerButton);
        playerSellectAnswer->myCollider->setEnabled(true);
    }
}

void Frax_ContentsBlank::Func_IsSellect(Ref<Frax_ContentsAnswer> _sellect) {
    // A different card already in this blank goes home; the same card stays.
    if (playerSellectAnswer && !(playerSellectAnswer == _sellect)) playerSellectAnswer->Func_Reset();
    playerSellectAnswer = _sellect;
    _sellect->node().setParent(&node());
    _sellect->node().setPosition(node().position());
    _sellect->myCollider->setEnabled(false);
    answerButton->hide();
    myCollider->setEnabled(true);
}

void Frax_ContentsBlank::Func_Reset() {
    logInfo("빈칸 초기화");
    answerButton->hide();
    myCollider->setEnabled(true);
    if (!playerSellectAnswer) return;
    // If another blank is chosen before a new card, the old card returns to its place here.
    playerSellectAnswer->node().setParent(&node());
    playerSellectAnswer->node().setPosition(node().position());
    playerSellectAnswer->myCollider->setEnabled(false);
}

}  // namespace vq::app::m212001054
