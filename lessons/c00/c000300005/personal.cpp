/*
 * Runs two timed scenes as coroutines in which a step closes the panel just used, waits, plays
 * narration and brings up the next control, so the lesson's order lives in which button is shown
 * or armed next. In scene 3 a failed match arms the following style, and the third match loads
 * scene 4. Scene 4 routes part of its chain through animation events: an interview triggers a
 * figure's clip, and the clip's event comes back through c000300005_Personal4Anim to score the
 * try. Both scenes add to one score held by the lesson, and scene 4 ends with a film, the board
 * and quitting.
 */
#include "lessons/c00/c000300005/personal.h"

namespace vq::app::c000300005 {

using panels::popIn;
using panels::popOut;

// Scene 3.

Routine c000300005_Personal3Manager::PersonalScene3Start() {
    // Points start from zero here and not in scene 4, which goes on adding to the same score.
    // Without a lesson object the scene still plays.
    if (const Ref<FutureCommon> lesson = common()) lesson->setScene3Score(0);
    play("스타트01");
    co_await seconds(0.7f);
    play("05-02");
    co_await seconds(13.5f);
    popIn(customer1InfoIcon, 1);
    play("05-06-01");
}

Routine c000300005_Personal3Manager::IconClick_C() {
    popOut(customer1InfoIcon);
    co_await seconds(0.5f);
    character1->show();
    character1Anim->setTrigger("Run");
    popIn(customer1Info, 1);
    play("05-06-02");
}

Routine c000300005_Personal3Manager::Customer1InfoOkClick_C() {
    popOut(customer1Info);
    co_await seconds(0.5f);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    play("05-06-03");
    // Lets the figure move again if its clip was held at speed 0, as Frame1 of
    // c000300005_Personal3Anim1 does to its animator. After ten seconds of talk it is frozen once
    // more.
    character1Anim->speed = 1;
    co_await seconds(10);
    character1Anim->speed = 0;
    popIn(customer1BigDataBtn, 1);
    play("05-06-04");
}

Routine c000300005_Personal3Manager::BigDataBtnClick_C() {
    popOut(customer1BigDataBtn);
    co_await seconds(0.5f);
    character1->hide();
    character1_Scan->show();
    const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance();
    // The source is kept so that it can be silenced at the end. With no sound manager the Ref is
    // empty and the scan plays on without it.
    const Ref<AudioSource> scan = sounds ? sounds->PlaySoundObj("Scanning") : Ref<AudioSource>{};
    popIn(customer1BigData, 1);
    co_await seconds(3);
    // The panel's two states are found by child index, so reordering the children of
    // customer1BigData would show the wrong one.
    customer1BigData->child(1)->show();
    customer1BigData->child(0)->hide();
    co_await seconds(3);
    character1->show();
    character1Anim->setTrigger("Run");
    // Customer1InfoOkClick_C left the speed at 0; the trigger alone would start a clip that stands
    // still.
    character1Anim->speed = 1;
    character1_Scan->hide();
    if (scan) scan->volume = 0;
}

Routine c000300005_Personal3Manager::AnalysisBtn_C() {
    popOut(customer1BigData);
    co_await seconds(0.5f);
    play("05-06-05");
    popIn(customer1BigDataCompleted, 1);
    co_await seconds(5);
    play("05-07-01");
    co_await seconds(2.3f);
    style1Btn->ActiveBtn();
}

// Takes n from 1 to 3, and the arrays are indexed without a check. There are four figures because
// figures[n - 1] is the one standing there before and figures[n] the one in the new style: n = 2
// hides character2, shows character3, opens customer1BigData2Info and plays "05-07-05".
Routine c000300005_Personal3Manager::style(int n) {
    const Ref<Node> figures[] = {character1, character2, character3, character4};
    const Ref<Node> panels[] = {customer1BigData1Info, customer1BigData2Info, customer1BigData3Info};
    static const char* narrations[] = {"05-07-02", "05-07-05", "05-07-08"};
    co_await seconds(1);
    figures[n - 1]->hide();
    figures[n]->show();
    co_await seconds(1);
    popOut(customer1BigDataCompleted);
    co_await seconds(1);
    popIn(panels[n - 1], 1);
    co_await seconds(1);
    play(narrations[n - 1]);
}

// Serves styles 1 and 2; the third has Matching3Btn_C. A failed match still earns 30 points, so
// the scene adds up to 30 + 30 + 60 = 120.
Routine c000300005_Personal3Manager::failedMatch(int n) {
    const Ref<Node> panel = n == 1 ? customer1BigData1Info : customer1BigData2Info;
    const Ref<Node> result = n == 1 ? customer1BigData1InfoCompleted : customer1BigData2InfoCompleted;
    popOut(panel);
    co_await seconds(0.5f);
    popIn(result, 1);
    play("실패");
    co_await seconds(1);
    play(n == 1 ? "05-07-03" : "05-07-06");
    co_await seconds(n == 1 ? 4.2f : 4.8f);
    popOut(result);
    AddScore(30);
    co_await seconds(0.5f);
    // Brings back the panel that style() closed. The next style is armed after the narration,
    // which keeps the styles in turn.
    popIn(customer1BigDataCompleted, 1);
    play(n == 1 ? "05-07-04" : "05-07-07");
    co_await seconds(2.4f);
    (n == 1 ? style2Btn : style3Btn)->ActiveBtn();
}

Routine c000300005_Personal3Manager::Matching3Btn_C() {
    popOut(customer1BigData3Info);
    co_await seconds(0.5f);
    popIn(customer1BigData3InfoCompleted, 1);
    play("성공");
    co_await seconds(1);
    play("05-07-09");
    co_await seconds(4.8f);
    popOut(customer1BigData3InfoCompleted);
    co_await seconds(0.5f);
    play("05-07-10");
    co_await seconds(3.6f);
    character4Anim->setTrigger("Run");
    popIn(missionCanvas, 1);
    // The points have to be in before the load below, because scene 4 reads the total as it
    // starts.
    AddScore(60);
    co_await seconds(5);
    Scenes::load("Personal_Scene_4");
}

// Scene 4.

void c000300005_Personal4Manager::update() {
    FutureSceneManager::update();
    // A button counts as ready when it is active in the hierarchy and lies on the inside layer;
    // one such button is enough.
    bool armed = false;
    for (const Ref<RayButton>& button : findComponents<RayButton>())
        armed = armed || (button->node().activeInHierarchy() && button->node().layer() == insideLayer());
    // Touches the canvas only when its state has to change. Once hintDone is set the hint stays
    // off, even if a button is still armed.
    if (sightCanvas && sightCanvas->active() != (armed && !hintDone)) sightCanvas->setActive(armed && !hintDone);
}

Routine c000300005_Personal4Manager::PersonalScene4Start() {
    // Writes the total carried over from scene 3, 120 after a full play, into this scene's own
    // text.
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(0.7f);
    play("05-08-01");
    co_await seconds(4);
    popIn(infoIcon, 1);
    play("05-06-01");
}

Routine c000300005_Personal4Manager::IconClick_C() {
    popOut(infoIcon);
    co_await seconds(0.5f);
    character1->show();
    popIn(customer2Info, 0.7f);
    play("05-08-02");
}

Routine c000300005_Personal4Manager::Customer1InfoOkClick_C() {
    popOut(customer2Info);
    co_await seconds(0.5f);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    play("05-08-03");
    character1Anim->setTrigger("Run");
    co_await seconds(10);
    character1Anim->speed = 0;
    character1->hide();
    character2->show();
    popIn(customer2BigDataBtn, 1);
    play("05-08-04");
}

Routine c000300005_Personal4Manager::BigDataBtnClick_C() {
    popOut(customer2BigDataBtn);
    co_await seconds(0.5f);
    // Nothing follows here: the clip has to call Anim2Completed, which brings up the next button.
    // Without that event the lesson would stop at this point.
    character2Anim->setTrigger("Run");
}

void c000300005_Personal4Manager::Anim2Completed() { popIn(customer2BigDataCompletedBtn, 1); }

Routine c000300005_Personal4Manager::BigDataCompletedBtnClick_C() {
    popOut(customer2BigDataCompletedBtn);
    co_await seconds(0.5f);
    play("05-08-05");
    popIn(customer2BigDataCompleted, 1);
    co_await seconds(6);
    play("05-09-01");
    co_await seconds(2.5f);
    style1Btn->ActiveBtn();
}

// Takes n from 1 to 3. The figures are shifted by one as in scene 3, but start at character2: n =
// 1 hides character2 and shows character3. For n = 2 and 3 wrongStyle() has already hidden the old
// figure, so hiding it again changes nothing. The styles panel stays open until the interview
// begins.
Routine c000300005_Personal4Manager::style(int n) {
    const Ref<Node> figures[] = {character2, character3, character4, character5};
    static const char* narrations[] = {"05-09-02", "05-09-05", "05-09-08"};
    co_await seconds(1);
    figures[n - 1]->hide();
    figures[n]->show();
    co_await seconds(1);
    play(narrations[n - 1]);
    popIn(customer2InterviewBtn, 1);
}

void c000300005_Personal4Manager::Personal4InterviewBtn() {
    // stage counts from 0 and interview() from 1: stage 0 runs interview(1), which triggers
    // character3Anim. The check keeps the index inside the three animators.
    if (stage >= 0 && stage <= 2) run(interview(stage + 1));
}

// Ends at the trigger; the clip's own event, Anim3Completed to Anim5Completed, decides whether the
// style was wrong or right.
Routine c000300005_Personal4Manager::interview(int n) {
    const Ref<Animator> animators[] = {character3Anim, character4Anim, character5Anim};
    popOut(customer2BigDataCompleted);
    popOut(customer2InterviewBtn);
    co_await seconds(0.5f);
    animators[n - 1]->setTrigger("Run");
}

/// Opens a mark with its own sound in place of the pop.
static void showMark(const Ref<Node>& mark, const char* clip) {
    // The mark is shown and its sound played as the tween begins, so the two start together. The
    // callback keeps clip as a bare pointer, so pass a string literal.
    tween::scaleX(mark, 1, 0.5f).ease(Ease::OutBack).onStart([mark, clip] {
        mark->show();
        play(clip);
    });
}

// Reached from Anim3Completed with n = 1 and from Anim4Completed with n = 2, hence figure n + 2. A
// wrong style still earns 30 points.
Routine c000300005_Personal4Manager::wrongStyle(int n) {
    const Ref<Node> figure = n == 1 ? character3 : character4;
    play(n == 1 ? "05-09-03" : "05-09-06");
    showMark(wrongImage, "실패");
    co_await seconds(n == 1 ? 4.8f : 6);
    popOut(wrongImage);
    figure->hide();
    popIn(customer2BigDataCompleted, 1);
    AddScore(30);
    play(n == 1 ? "05-09-04" : "05-09-07");
    co_await seconds(2.5f);
    // Has to change before the next style is armed, or the interview button would trigger the
    // previous figure again. After n = 1 the stage is 1, and the next interview is number 2, on
    // character4Anim.
    stage = n;
    (n == 1 ? style2Btn : style3Btn)->ActiveBtn();
}

Routine c000300005_Personal4Manager::Anim5Completed_C() {
    play("05-09-09");
    showMark(rightImage, "성공");
    co_await seconds(4);
    popOut(rightImage);
    co_await seconds(0.5f);
    play("05-09-10");
    popIn(missionClear, 0.7f);
    // Brings a full play to 120 + 30 + 30 + 60 = 240.
    AddScore(60);
    co_await seconds(3.5f);
    popOut(missionClear);
    character5->hide();
    co_await seconds(0.5f);
    run(RankCou());
}

Routine c000300005_Personal4Manager::RankCou() {
    // Set before the canvas is hidden, since update() would otherwise show it again while a button
    // is armed.
    hintDone = true;
    sightCanvas->hide();
    popOut(scoreCanvas);
    openFilm(videoCanvas, 1.4f);
    co_await seconds(18);
    // Pausing waits for the end of the closing tween, so the film keeps moving while its canvas
    // goes.
    popOut(videoCanvas).onComplete([this] { video->pause(); });
    co_await seconds(1);
    // Awaited, so that quitting comes after the board has finished.
    co_await board->showBoard();
    if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
}

// Looks the manager up afresh for each event. If there is none it reports that and returns an
// empty Ref, and the four forwarding methods then drop the event.
Ref<c000300005_Personal4Manager> c000300005_Personal4Anim::manager() {
    if (const auto found = findComponent<c000300005_Personal4Manager>()) return found;
    singleton::reportMissing(typeid(c000300005_Personal4Manager));
    return {};
}

void c000300005_Personal4Anim::Anim2Completed() {
    if (const auto scene = manager()) scene->Anim2Completed();
}
void c000300005_Personal4Anim::Anim3Completed() {
    if (const auto scene = manager()) scene->Anim3Completed();
}
void c000300005_Personal4Anim::Anim4Completed() {
    if (const auto scene = manager()) scene->Anim4Completed();
}
void c000300005_Personal4Anim::Anim5Completed() {
    if (const auto scene = manager()) scene->Anim5Completed();
}

}  // namespace vq::app::c000300005
