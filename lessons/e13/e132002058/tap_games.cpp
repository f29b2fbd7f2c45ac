/*
 * Turns presses and two timeline events into a score. While IsTimer is set, a press goes to
 * takeTap, which rewinds the phase's timeline; a window that closes without one goes to endGame,
 * where showResult picks the panel. The count survives endGame, so clear must run before another
 * round.
 */
#include "lessons/e13/e132002058/tap_games.h"

namespace vq::app::e132002058 {

void TapGame::OnEvent_Touch_Start() {
    IsClick = false;
    IsTimer = true;
}

void TapGame::OnEvent_Touch_End() {
    if (!IsClick) endGame();
}

void TapGame::clear() {
    count = 0;
    score_count->setText("");
    hide(GameEnd);
    IsClick = IsTimer = false;
}

void TapGame::update() {
    if (Input::mouseDown() && IsTimer) takeTap();
    // The success test spares a finger still held down after the hit that cleared IsTimer.
    if (phase().touch_check->active() && Input::mouseHeld() && !IsTimer && !phase().success->active()) endGame();
}

void TapGame::takeTap() {
    IsClick = true;
    IsTimer = false;
    // A press in an open window without success showing still restarts the movement, but adds
    // nothing.
    if (phase().success->active()) {
        ++count;
        JSoundManager::Instance->PlayEffect("Positive sfx 5", 1);
    }
    phase().Director->initialTime = restartTime();
    playFrom(phase().Director, restartTime());
    logInfo("Count {}", count);
    score_count->setText("성공 횟수 : " + toText(count));
}

void TapGame::endGame() {
    showResult();
    hide(phase().counting);
    show(GameEnd);
    phase().stopTimeline();
    IsClick = IsTimer = false;
}

void JegiGame::showResult() {
    result->setText(formatText("게임종료!\n 당신이 성공한 횟수는 {0}개 입니다.", count));
    show(anicontrol->Phase1_3->fail);
}

void JwibulGame::showResult() {
    constexpr int hitsToWin = 5;
    // Judged only once the round ends: 4 hits fail, 5 or more succeed.
    if (count < hitsToWin) {
        result->setText(formatText("미션실패!\n당신이 성공한 횟수는 {0}개 입니다.\n 다시 도전해 보세요!", count));
        show(Jwibulcontrol->Phase2_3->Mission_Fail);
    } else {
        result2->setText(
            formatText("미션성공!\n당신이 성공한 횟수는 {0}개 입니다.\n 이제 깡통을 하늘에 날려볼까요?", count));
        show(Jwibulcontrol->Phase2_3->Mission_Success);
    }
}

}  // namespace vq::app::e132002058
