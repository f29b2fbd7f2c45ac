/*
 * Slides the chosen content's button into place, swaps the selection for its map behind a fade,
 * and runs the archery range with its target and balloon phases. In the target phase a shot shows
 * the gravity arrow, the pupil turns it, and Func_AnswerCheck judges arrowRotateNum and starts
 * coRight or coWrong. The balloon phase scores through Func_JumpObject until the timer ends it.
 * Both phases count in goalNum and write their result to the same label.
 */
#include "lessons/m21/m211001051/archery.h"

#include "lessons/m21/m211001051/targets.h"
#include "lessons/m21/m211001051/timing.h"

namespace vq::app::m211001051 {

using program_kit::fadeImage;
using program_kit::Frax_PlayerController;

// The contents selection.

void Frax_SellectContents::start() {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    if (rig && rig->fade) fadeImage(rig->fade, 0, rig->fadeTime);
}

void Frax_SellectContents::Func_SellectBasketball() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coSellect(CONTENT::Basketball));
}

void Frax_SellectContents::Func_SellectArchery() {
    Frax_ProgramManager::Instance()->playArchery = true;
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coSellect(CONTENT::Archery));
}

Routine Frax_SellectContents::coSellect(CONTENT chosen) {
    // Both entries are needed whichever is chosen, since the other one is moved away.
    if (sellct.size() < 2) co_return;
    const bool basketball = chosen == CONTENT::Basketball;
    const SellectButton& button = sellct[basketball ? 0 : 1];
    const SellectButton& other = sellct[basketball ? 1 : 0];
    if (button.parent_Tr) {
        // The slide to local x 0 is measured from sellectParent, so the new parent has to be set
        // first.
        button.parent_Tr->setParent(sellectParent);
        tween::moveLocalX(button.parent_Tr, 0, moveTime);
    }
    if (button.mask_Rect) button.mask_Rect->setSize(Vec2(2560, 1600));
    if (button.image_Tr) tween::moveLocalX(button.image_Tr, 0, moveTime);
    if (button.title_Tr) tween::moveLocalX(button.title_Tr, 0, moveTime);
    // The button not chosen leaves sideways: to 1800 when basketball is picked, to -1800 when
    // archery is.
    if (other.parent_Tr) tween::moveLocalX(other.parent_Tr, basketball ? 1800 : -1800, moveTime);
    co_await realSeconds(moveTime);
    if (basketball) Frax_ProgramManager::Instance()->playBasketball = true;
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    const float fadeTime = rig ? rig->fadeTime : 0;
    if (rig && rig->fade) fadeImage(rig->fade, 1, fadeTime);
    co_await realSeconds(fadeTime);
    // The player is moved and the map swapped only after the fade-out has had its time, so the
    // jump is not seen.
    Func_SetPlayerTransform(chosen);
    const Ref<Node> map = basketball ? map_Basketball : map_Archery;
    if (map) map->show();
    // No wait follows the hide, so the fade back in starts within the same step of the routine.
    node().hide();
    if (rig && rig->fade) fadeImage(rig->fade, 0, fadeTime);
}

void Frax_SellectContents::Func_SetPlayerTransform(CONTENT _value) {
    // With the first child's own turn cleared, the heading comes from the player's rotation set
    // below.
    if (player && player->childCount() > 0) player->child(0)->setLocalRotation(Quat::identity);
    // In the viewer the head tracking sets the camera's turn: its present heading becomes forward instead, so that
    // the map faces the pupil wherever the head was turned to choose it.
    if (Stereo::isActive()) Stereo::recenter();
    // Elastic has no stand here: the heading is still reset, but the player stays in place.
    const Ref<Node> stand = _value == CONTENT::Archery      ? archery_Pos
                            : _value == CONTENT::Basketball ? basketball_Pos
                                                            : Ref<Node>();
    if (!stand || !player) return;
    player->setPosition(stand->position());
    player->setRotation(stand->rotation());
}

void Frax_SellectContents::Func_Reset() {
    if (map_Basketball) map_Basketball->hide();
    if (map_Archery) map_Archery->hide();
}

// The archery content.

void Frax_Archery::start() {
    Func_SetPlatform();
    if (player) {
        // Func_CheckEnd puts the player back to this pose between tries.
        _playerFirstPos = player->position();
        _playerFirstRot = player->rotation();
    }
    Func_SetWorldCanvasTransfrom();
    if (popup_HowToPlay) popup_HowToPlay->show();
}

void Frax_Archery::wake() {
    if (timer) timer->limitTime = limitTime;
}

void Frax_Archery::Func_JumpObject(bool _isCorrect) {
    isPowerCollect = _isCorrect;
    // A miss uses up a try too; only the goal below depends on _isCorrect.
    ++tryNum;
    // In the balloon phase a shot released at the right moment flies into a balloon.
    if (!_isCorrect || !balloon || !balloon->activeInHierarchy()) return;
    ++goalNum;
    burstBalloon();
}

void Frax_Archery::burstBalloon() {
    for (const Ref<Frax_SetTarget>& seats : findComponents<Frax_SetTarget>()) {
        // Seats of another kind, or with no target left, are passed over. The return below ends
        // the search at the first match, so one call bursts at most one balloon.
        if (seats->targetKind != TARGETKIND::Archer || seats->useTarget.empty()) continue;
        if (const Ref<Frax_Balloon> first = seats->useTarget.first().as<Frax_Balloon>()) first->Func_Burst();
        return;
    }
}

void Frax_Archery::Func_AfterShootArrow() {
    logInfo("중력방향 화살표 이벤트 시작");
    ++tryNum;
    isFirst = false;
    gravityArrow->show();
    // The angle is read 0.1 s after the arrow is shown and folded into 0 to 360, because fmod
    // keeps the sign: -90 becomes 270, which Func_AnswerCheck accepts.
    after(0.1f, {this, [this] {
                     float z = std::fmod(gravityArrow->localEuler().z, 360.0f);
                     if (z < 0) z += 360;
                     arrowRotateNum = z;
                 }});
}

void Frax_Archery::Func_AnswerCheck() {
    gravityArrow->hide();
    // Both ends count as right, so 270 may be missed by 10 either way. The test expects a folded
    // angle; Func_SetArrowRotateNum stores its value as given, so it has to be passed 270, not
    // -90.
    if (arrowRotateNum >= 260 && arrowRotateNum <= 280) {
        logInfo("중력 정답!");
        logInfo("중력 정답 방향 : {0}", arrowRotateNum);
        run(coRight());
    } else {
        logInfo("중력 오답");
        logInfo("중력 오답 방향 : {0}", arrowRotateNum);
        run(coWrong());
    }
}

Routine Frax_Archery::coRight() {
    gravityArrow->hide();
    co_await realSeconds(1);
    logInfo("화살 날리기");
    ++goalNum;
    // The arrow that points the right way bursts the first balloon still standing.
    burstBalloon();
    // The burst stays in view for two seconds before Func_CheckEnd moves the player.
    co_await realSeconds(2);
    Func_CheckEnd();
}

// The try was already counted when the arrow was shot, so nothing is counted here. The explanation
// stays up until Func_StartSimulation or Func_CheckEnd hides it.
Routine Frax_Archery::coWrong() {
    if (popup_X) popup_X->show();
    co_await realSeconds(popup_X_time);
    if (popup_X) popup_X->hide();
    if (popup_Explain) popup_Explain->show();
}

void Frax_Archery::Func_CheckEnd() {
    if (popup_Explain) popup_Explain->hide();
    // With tryMaxNum at 3, tries 1 and 2 return the player to the start and the third shows the
    // score.
    if (tryNum < tryMaxNum) {
        if (player) {
            player->setPosition(_playerFirstPos);
            player->setRotation(_playerFirstRot);
        }
        return;
    }
    logInfo("화살 몇개 던졌는지 확인");
    if (popup_Explain) popup_Explain->show();
    if (text_HowMuch) text_HowMuch->setText(formatText("총 {0}개의 화살을 잘 넣으셨습니다.", goalNum));
}

void Frax_Archery::Func_TimeOut() {
    logInfo("시간초 끝남");
    Func_SetWorldCanvasTransfrom();
    if (popup_TimeOut) popup_TimeOut->show();
}

// Waits for the fade back in as well, so a caller that awaits it goes on only when the view has
// returned.
Routine Frax_Archery::switchPhase(bool balloons) {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    const float fadeTime = rig ? rig->fadeTime : 0;
    if (rig) rig->Func_Fade(program_kit::FADEKIND::Out);
    co_await realSeconds(fadeTime);
    if (joystic) joystic->setActive(balloons);
    // Goals of the target phase must not count as balloons, so the count restarts on this way in
    // only.
    if (balloons) goalNum = 0;
    if (balloon) balloon->setActive(balloons);
    if (targetOBJ) targetOBJ->setActive(!balloons);
    if (const Ref<Frax_SellectContents> selection = Frax_SellectContents::Inn()) {
        selection->Func_SetPlayerTransform(CONTENT::Archery);
    }
    if (rig) rig->Func_Fade(program_kit::FADEKIND::In);
    co_await realSeconds(fadeTime);
}

Routine Frax_Archery::coBalloonPhase() {
    co_await realSeconds(2);
    co_await switchPhase(true);
    if (!timer) co_return;
    // The countdown starts after the fade, which therefore costs no playing time. At its end the
    // balloons go first, so that Func_JumpObject scores no more, and the result is written before
    // the popup opens.
    timer->Func_StartTimer({this, [this] {
                                if (balloon) balloon->hide();
                                Func_GetGoalNum();
                                Func_TimeOut();
                            }});
}

Routine Frax_Archery::coTargetPhase() {
    if (popup_TimeOut) popup_TimeOut->hide();
    // Goes one page back, not to the first: from page 2 it shows page 1.
    Button_ResetTimeOut();
    co_await switchPhase(false);
    logInfo("2페이즈 시작");
}

void Frax_Archery::Button_NextContents() {
    if (popup_TimeOut) popup_TimeOut->hide();
    run(coNextContents());
}

Routine Frax_Archery::coNextContents() {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    const float fadeTime = rig ? rig->fadeTime : 0;
    if (rig) rig->Func_Fade(program_kit::FADEKIND::Out);
    co_await realSeconds(fadeTime);
    const Ref<Frax_SellectContents> selection = Frax_SellectContents::Inn();
    if (selection) {
        // Hides both maps, so the basketball map can only be shown after it.
        selection->Func_Reset();
        selection->Func_SetPlayerTransform(CONTENT::Basketball);
    }
    // Together with playArchery this makes Frax_CheckContents offer the finish button.
    Frax_ProgramManager::Instance()->playBasketball = true;
    if (selection && selection->map_Basketball) selection->map_Basketball->show();
    if (rig) rig->Func_Fade(program_kit::FADEKIND::In);
}

void Frax_Archery::Func_GetGoalNum() {
    if (text_HowMuch) text_HowMuch->setText(formatText("총 {0}개의 풍선을 맞췄습니다.", goalNum));
}

}  // namespace vq::app::m211001051
