/*
 * Leads the pupil through the classroom as a chain of steps, most of which choose a panel, start a
 * narration or play an animation state. Three quizzes open from a button or when a director's
 * timeline stops, and each runs a countdown that ends in the same answer step as the right choice.
 * A wrong choice stops the countdown and sets qSound, which silences the question on the retry
 * until the result clears it. The board at the end counts the different items opened and offers
 * the way back after six.
 */
#include "lessons/e15/e152002123/classroom_steps.h"

#include <algorithm>
#include <cmath>

#include "lessons/e15/e152002123/school_zone.h"

namespace vq::app::e152002123 {

// Leaves running_ alone: a stopwatch that is running goes on from zero, a stopped one stays
// stopped.
void Stopwatch::reset() {
    banked_ = 0;
    since_ = Time::unscaledNow();
}

void Stopwatch::start() {
    // A second start must not move since_, or the time run so far would be lost.
    if (running_) return;
    running_ = true;
    since_ = Time::unscaledNow();
}

void Stopwatch::stop() {
    if (!running_) return;
    // Adds the finished run to the earlier ones: 2 s, a pause, then 3 s gives 5000 ms.
    banked_ += Time::unscaledNow() - since_;
    running_ = false;
}

// Can be read while running or stopped; 1.5 s banked and 0.25 s of the current run give 1750.
// Parts of a millisecond are cut off.
int64_t Stopwatch::elapsedMilliseconds() const {
    const double seconds = banked_ + (running_ ? Time::unscaledNow() - since_ : 0);
    return int64_t(seconds * 1000);
}

// Puts panels, buttons, countdown and qSound back, so nothing of these carries over into the next
// enabling.
void S02_Controller::onDisable() {
    N00_Reset();
    Stop_Timer();
    qSound = false;
}

void S02_Controller::N00_Reset() {
    select("");
    turnPopups(0);
    Reset_Buttons();
    main->ani_Class->setEnabled(true);
}

void S02_Controller::Reset_Buttons() {
    touchBlock->show();
    for (const Ref<Node>& button : eventButtons) button->show();
    for (const Ref<Button>& button : boardButtons) button->setInteractable(true);
}

void S02_Controller::N00_Step1_Clear() {
    select("00_Step1_Clear");
    Play_Sound(narrations[0]);
}

void S02_Controller::N00_ClosePopup(Ref<Node> obj) {
    obj->show();
    select("");
    Play_Sound(narrations[1]);
}

void S02_Controller::A01_s02_ani01(Ref<Node> obj) {
    obj->hide();
    playState("s02_ani01");
}

void S02_Controller::A02_s02_ani02_btn() { playState("s02_ani02_btn"); }

void S02_Controller::N01_Step2_1() { select("01_Step2_1"); }

void S02_Controller::N01_ClosePopup() {
    select("");
    A02_s02_ani02_btn();
}

void S02_Controller::A02_s02_ani02() { playState("s02_ani02"); }

void S02_Controller::N02_Step2_1_Narration() {
    playState("s02_ani02");
    select("02_Step2_1_Narration");
    // Opens the quiz when director 1 stops. N04_Step2_1_Quiz takes the handler off again, so a
    // later stop does not start the quiz anew.
    hang(1, &S02_Controller::quiz1AfterTimeline);
}

void S02_Controller::N03_Step2_1_QuizStart(Ref<Director>) {
    s02_AS->stop();
    main->ani_Class->setEnabled(false);
    pds[1]->setEnabled(false);
    select("03_Step2_1_QuizStart");
}

void S02_Controller::N04_Step2_1_Quiz(Ref<Director>) {
    startQuiz(N04_Step2_1_QuizTimer());
    pds[1]->setEnabled(false);
    unhang(1, &S02_Controller::quiz1AfterTimeline);
    // The question is spoken on the first try only; wrongAnswer sets qSound before the retry comes
    // here.
    if (!qSound) Play_Sound(narrations[2]);
    select("04_Step2_1_Quiz");
    playState("Chat_Off");
}

// Reached by the right choice and also when the countdown runs out.
void S02_Controller::N05_Step2_1_Answer() { rightAnswer("05_Step2_1_Answer"); }
void S02_Controller::N06_Step2_1_Wrong() { wrongAnswer("06_Step2_1_Wrong"); }

void S02_Controller::N07_Step2_1_Result() {
    // Cleared here so that the next quiz speaks its question even if this one was first answered
    // wrongly.
    qSound = false;
    Play_Sound(narrations[3]);
    select("07_Step2_1_Result");
}

void S02_Controller::A03_s02_ani03() {
    // N03_Step2_1_QuizStart switched the class animator off, so it is enabled before the next
    // state is asked for.
    main->ani_Class->setEnabled(true);
    s02_AS->stop();
    select("");
    playState("s02_ani03");
    hang(2, &S02_Controller::boardAfterTimeline);
}

void S02_Controller::N08_Step2_2_Narration() { select("08_Step2_2_Narration"); }

void S02_Controller::A03_s02_ani03_btn(Ref<Director>) {
    select("");
    playState("s02_ani03_btn");
    pds[2]->setEnabled(false);
    unhang(2, &S02_Controller::boardAfterTimeline);
}

void S02_Controller::A03_s02_ani03_btn_Off(Ref<Node> obj) {
    obj->hide();
    N09_Step2_2_Quiz();
}

void S02_Controller::N09_Step2_2_Quiz() {
    startQuiz(N09_Step2_2_QuizTimer());
    if (!qSound) Play_Sound(narrations[2]);
    select("09_Step2_2_Quiz");
}

void S02_Controller::N10_Step2_2_Answer() { rightAnswer("10_Step2_2_Answer"); }
void S02_Controller::N11_Step2_2_Wrong() { wrongAnswer("11_Step2_2_Wrong"); }

void S02_Controller::N12_Step2_2_Result() {
    qSound = false;
    Play_Sound(narrations[4]);
    select("12_Step2_2_Result");
}

void S02_Controller::A04_s02_ani04_btn() {
    s02_AS->stop();
    select("");
    playState("s02_ani04_btn");
}

// Starts the animation and the narration panel together, then leaves the third quiz to director
// 3's stop.
void S02_Controller::A04_s02_ani04_btn_Off(Ref<Node> obj) {
    obj->hide();
    A04_s02_ani04();
    N13_Step2_3_Narration();
    hang(3, &S02_Controller::quiz3AfterTimeline);
}

void S02_Controller::A04_s02_ani04() { playState("s02_ani04"); }

void S02_Controller::N13_Step2_3_Narration() { select("13_Step2_3_Narration"); }

void S02_Controller::N14_Step2_3_Quiz(Ref<Director>) {
    main->ani_Class->setEnabled(false);
    pds[3]->setEnabled(false);
    if (!qSound) Play_Sound(narrations[2]);
    startQuiz(N14_Step2_3_QuizTimer());
    unhang(3, &S02_Controller::quiz3AfterTimeline);
    select("14_Step2_3_Quiz");
}

void S02_Controller::N15_Step2_3_Answer() { rightAnswer("15_Step2_3_Answer"); }
void S02_Controller::N16_Step2_3_Wrong() { wrongAnswer("16_Step2_3_Wrong"); }

void S02_Controller::N17_Step2_3_Result() {
    Play_Sound(narrations[5]);
    qSound = false;
    select("17_Step2_3_Result");
}

void S02_Controller::A05_s02_ani05() {
    select("");
    s02_AS->stop();
    main->ani_Class->setEnabled(true);
    playState("s02_ani05");
}

void S02_Controller::N18_Step3_Board() {
    // Counting starts over here, so items opened before this panel no longer count towards six.
    boardCount.clear();
    Play_Sound(narrations[6]);
    select("18_Step3_Board");
}

// Undoes what openItem set up: lets the board take presses again and turns the popups straight
// ahead.
void S02_Controller::N18_Step3_ClosePopup() {
    s02_AS->stop();
    select("");
    touchBlock->hide();
    turnPopups(0);
}

// Counts the item before showing it, so the way back can appear as soon as the sixth opens. Button
// may be empty; the item then counts all the same.
void S02_Controller::openItem(int num, Ref<Button> button, StringView panel) {
    Check_Step3(num);
    if (button) button->setInteractable(false);
    touchBlock->show();  // the board waits under the item's popup until it is closed
    // The board stands aside: its item's popup opens where the pupil looks, whole before the eyes.
    if (const Ref<Camera> camera = Camera::main()) {
        // This is the parent of the node that turnPopups moves, so the look direction is expressed
        // in the same space as its local pose.
        const Node& stand = *popUp->node().parent()->parent();
        const Vec3 look = stand.rotation().inverse() * camera->node().forward();
        // Only the yaw is taken: a look of (0, 0, 1) gives 0 degrees and (1, 0, 1) gives 45, while
        // looking up or down changes nothing.
        turnPopups(toDegrees(std::atan2(look.x, look.z)));
    }
    select(panel);
}

/// Turns the room's popups about the eyes by `yaw` degrees from straight ahead.
void S02_Controller::turnPopups(float yaw) {
    Node& popups = *popUp->node().parent();
    // The first call saves the untouched pose and later calls turn from it, so yaws do not add up:
    // 30 and then 45 ends at 45, not 75.
    if (!popupsAhead_) popupsAhead_ = {popups.localPosition(), popups.localRotation()};
    const Quat turn = Quat::euler(0, yaw, 0);
    popups.setLocalPosition(turn * popupsAhead_->first);
    popups.setLocalRotation(turn * popupsAhead_->second);
}

// Repeats do not count: 0, 1, 1, 2 makes three items. The way back shows at the sixth different
// number.
void S02_Controller::Check_Step3(int num) {
    if (std::ranges::find(boardCount, num) != boardCount.end()) return;
    boardCount.add(num);
    if (boardCount.size() >= 6) goHome->show();
}

void S02_Controller::N25_To_School() {
    touchBlock->show();
    select("25_To_School");
}

// Once a countdown runs out, this is called from the routine that Stop_Timer stops; the call is
// the last step there.
void S02_Controller::rightAnswer(StringView panel) {
    select(panel);
    main->Play_Sound(0);
    s02_AS->stop();
    Stop_Timer();
}

void S02_Controller::wrongAnswer(StringView panel) {
    main->Play_Sound(1);
    Stop_Timer();
    s02_AS->stop();
    qSound = true;
    select(panel);
}

// Also called from onDisable with no quiz running, so it must work without a countdown.
void S02_Controller::Stop_Timer() {
    timer.stop();
    timer = {};
    stopwatch.stop();
    timerObj->hide();
}

void S02_Controller::Play_Sound(Shared<AudioClip> clip) {
    s02_AS->stop();
    s02_AS->setClip(std::move(clip));
    s02_AS->play();
}

void S02_Controller::playState(StringView state) { main->ani_Class->playAt(String(state), 0, 0); }

void S02_Controller::startQuiz(Routine countdown) {
    timerObj->show();
    // An older countdown is stopped first; left running, it would show the answer before the new
    // one's time is up.
    timer.stop();
    timer = run(std::move(countdown));
}

// Empties the bar from 1 towards 0: at 4 s of 10 the handle is 0.6. It measures unscaled time, so
// the game's time scale does not change the limit.
Routine S02_Controller::Timer() {
    // A replaced countdown leaves the stopwatch running; reset followed by start gives zero and
    // running in either case.
    stopwatch.reset();
    stopwatch.start();
    for (;;) {
        const float elapsed = float(stopwatch.elapsedMilliseconds()) / 1000;
        // Checked before the division below, so a limit of zero ends at once.
        if (elapsed >= timeLimit) break;
        timerScroll->handleSize = 1 - elapsed / timeLimit;
        co_await endOfFrame();
    }
}

// Stopping the handle during the wait also drops the answer step after it.
Routine S02_Controller::N04_Step2_1_QuizTimer() {
    co_await Timer();
    N05_Step2_1_Answer();
}

Routine S02_Controller::N09_Step2_2_QuizTimer() {
    co_await Timer();
    N10_Step2_2_Answer();
}

Routine S02_Controller::N14_Step2_3_QuizTimer() {
    co_await Timer();
    N15_Step2_3_Answer();
}

void S02_Controller::hang(int director, void (S02_Controller::*handler)()) {
    pds[director]->stopped += Callback<>{this, handler};
}

// Needs the same director and handler that were given to hang.
void S02_Controller::unhang(int director, void (S02_Controller::*handler)()) {
    pds[director]->stopped -= Callback<>{this, handler};
}

}  // namespace vq::app::e152002123
