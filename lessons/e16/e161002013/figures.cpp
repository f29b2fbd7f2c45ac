/*
 * Plays the figures of a voting scene by showing and hiding props around animation triggers, with
 * fixed waits that match the motions. Each `Cor` routine runs on its own timeline, and the
 * stamping and pushing ones end by reporting to `MainManager` through `ActionControl`.
 * `CharacterMove2` works with tweens instead and tells `objCallBack` when a walk or a turn is
 * done. `ClickPosition2` only supplies it with a target and starts no walk.
 */
#include "lessons/e16/e161002013/figures.h"

namespace vq::app::e161002013 {

// `Walk` and `Idle` both come through here, so a paper left on the hand by `CorTakeVotePaper`
// vanishes when a walk starts or stops. `objStampInVotingRoom` is not in the list and keeps its
// state.
void Character::AllObjectsDeactivate() {
    hide(objPencil, objIdCard, objStamp, objVotingPaper, objVotingPaperForTook, objVotingPaperOnHand);
    hide(objSignText, objSignStampText, objStampInVotingRoom2);
}

void Character::Reset() {
    AllObjectsDeactivate();
    for (const Ref<Animator>& each : {animator, animator2}) {
        each->play("idle");
        each->rebind();
    }
}

void Character::SetHead() {
    headCamera->node().setParent(tfHeadPosition);
    // Without this the camera could keep an offset from its former parent. Its rotation is left as
    // it was.
    headCamera->node().setLocalPosition(Vec3::zero);
}

void Character::SwapCharacter(CharacterEnum kind) {
    // Showing both figures and then hiding one leaves exactly one visible, whichever was on
    // before.
    show(objCharacters);
    const bool pushing = kind == CharacterEnum::PushVotePaper;
    headCamera->node().setParent(pushing ? tfHeadPosition2 : tfHeadPosition);
    objCharacters[pushing ? 0 : 1]->hide();
}

void Character::Walk() {
    AllObjectsDeactivate();
    animator->setBool("walk", true);
}

void Character::Idle() {
    AllObjectsDeactivate();
    animator->setBool("walk", false);
}

Routine Character::CorGiveID_Card() {
    objIdCard->show();
    animator->setTrigger("give_0");
    co_await seconds(0.7f);
    objIdCard->hide();
}

// Uses the same "give_0" motion as giving, but with the card reversed: hidden while the hand goes
// out, shown at 0.7 s, put away at 1.7 s.
Routine Character::CorTakeID_Card() {
    objIdCard->hide();
    animator->setTrigger("give_0");
    co_await seconds(0.7f);
    objIdCard->show();
    co_await seconds(1);
    objIdCard->hide();
}

Routine Character::CorDoSign() {
    objPencil->show();
    animator->setTrigger("sign");
    co_await seconds(1.7f);
    // The signature stays visible after the routine ends, until the props are next cleared.
    objSignText->show();
    co_await seconds(1);
    objPencil->hide();
}

Routine Character::CorTakeVotePaper() {
    objVotingPaperForTook->hide();
    animator->setTrigger("take_vote_paper");
    co_await seconds(2);
    objVotingPaperForTook->show();
    // The paper being taken shows from 2 s to 5.8 s, then the one on the hand replaces it at once,
    // so the hand never looks empty.
    co_await seconds(3.8f);
    objVotingPaperForTook->hide();
    objVotingPaperOnHand->show();
}

Routine Character::CorVotePaperPutOnTable() {
    objVotingPaperOnHand->hide();
    animator->setTrigger("on_table");
    objVotingPaper->hide();
    co_await seconds(0.5f);
    objVotingPaper->show();
}

// At index 3 the selection picks the motion: 0 gives "stamp", 1 "stamp2", 2 "stamp3". A selection
// outside that range gives an empty name, and `CorDoStamping` then sets no trigger but still runs
// its timeline.
String Character::stampTrigger() const {
    const MainManager& spine = *MainManager::instance;
    if (spine.currentIndex != 3) return "stamp";
    static const List<String> bySelection = {"stamp", "stamp2", "stamp3"};
    return spine.selectIndex >= 0 && spine.selectIndex < bySelection.size() ? bySelection[spine.selectIndex] : "";
}

Routine Character::CorDoStamping() {
    objStamp->show();
    if (const String trigger = stampTrigger(); !trigger.empty()) animator->setTrigger(trigger);
    objStampInVotingRoom->hide();
    co_await seconds(2.5f);
    objSignStampText->show();
    co_await seconds(1.7f);
    objSignStampText->hide();
    co_await seconds(2.3f);
    hide(objStamp, objVotingPaper);
    objStampInVotingRoom2->show();
    // Comes last, 6.5 s after the start, when the props already stand in their final state.
    MainManager::instance->ActionControl(8);
}

Routine Character::CorPushVotePaper() {
    SwapCharacter(CharacterEnum::PushVotePaper);
    animator2->setTrigger("push_vote_paper");
    co_await seconds(4.8f);
    // The walking figure and its camera parent are back before the manager is told, so what it
    // starts next finds the default figure.
    SwapCharacter(CharacterEnum::Default);
    MainManager::instance->ActionControl(10);
}

void CharacterMove2::Move(Ref<Node> target) {
    tfTarget = target;
    Move();
}

void CharacterMove2::LookAt(Ref<Node> target) {
    // `Move` and `LookAt` share this one target, so turning to a node also changes where a later
    // `Move()` without argument goes.
    tfTarget = target;
    LookAt();
}

void CharacterMove2::Move() {
    // A disabled walk returns at once and sends no "OnMoveComplete", so nothing may wait for that
    // message then.
    if (!ableMove) return;
    tween::kill(node());
    const Vec3 here = node().position();
    const Vec3 destination(tfTarget->position().x, here.y, tfTarget->position().z);
    // The destination keeps the present height, so the distance is horizontal. With `moveDuration`
    // 2 and a distance of 3 the walk takes 6 s, or 2 s without `moveNormalize`.
    const float seconds = moveNormalize ? moveDuration * distance(here, destination) : moveDuration;
    tween::move(node(), destination, seconds).ease(moveEase).onComplete([this] {
        if (objCallBack) objCallBack->trySend("OnMoveComplete");
    });
}

void CharacterMove2::LookAt() {
    if (!ableRotation) return;
    tween::kill(tfRotate);
    // Drops the pitch, so a target that is merely higher or lower adds nothing to the measured
    // angle.
    const auto heading = [](Quat rotation) {
        const Vec3 angles = rotation.eulerAngles();
        return Quat::euler(0, angles.y, angles.z);
    };
    const Vec3 toTarget = tfTarget->position() - node().position();
    // A target on the very same spot gives no direction to look in, so the angle counts as 0.
    const float angle =
        toTarget.length() > 0 ? angleBetween(heading(Quat::lookRotation(toTarget)), heading(tfRotate->rotation())) : 0;
    // Taken at the turning part's own height to keep the turn level. A 90 degree turn with the
    // default settings lasts 1 * 90 / 30 = 3 s.
    const Vec3 point(tfTarget->position().x, tfRotate->position().y, tfTarget->position().z);
    tween::lookAt(tfRotate, point, lookAtDuration * angle / standardAngle).ease(lookAtEase).onComplete([this] {
        if (objCallBack) objCallBack->trySend("OnLookAtComplete");
    });
}

void CharacterMove2::Reset() {
    if (tfTarget) tween::kill(tfTarget);
    // A walk still running would pull the node away again after the position is restored.
    tween::kill(node());
    node().setLocalPosition(initPos);
    logInfo("CharacterMove2 Reset");
    tfRotate->setLocalRotation(Quat::identity);
}

Routine VoteOfficial_0::CorTakeAndGive() {
    objIdleAndGive->hide();
    objTakeAndGive->show();
    co_await seconds(0.7f);
    objID_Card->show();
    co_await seconds(2.5f);
    objID_Card->hide();
    co_await seconds(1.5f);
    // The idle figure returns 4.7 s after the start; the card was visible from 0.7 s to 3.2 s.
    objIdleAndGive->show();
    objTakeAndGive->hide();
}

Routine VoteOfficial_0::CorGiveList() {
    objIdleAndGive->show();
    objTakeAndGive->hide();
    aniIdleAndGive->setTrigger("list");
    objList->show();
    objCharacterHeadedList->hide();
    tween::move(objList, tfListDest->position(), 1.5f).ease(Ease::Linear);
    tween::rotateTo(objList, Quat::euler(tfListDest->euler()), 1.5f).ease(Ease::Linear);
    // Both tweens run side by side for this same time, so a caller awaiting the routine goes on
    // once the list has arrived.
    co_await seconds(1.5f);
}

void VoteOfficial_0::Idle() {
    hide(objTakeAndGive, objID_Card);
    objIdleAndGive->show();
}

Routine VoteOfficial_1::CorGiveVotePaper() {
    objVotePaper->show();
    animator->setTrigger("give");
    co_await seconds(2);
    objVotePaper->hide();
    // Keeps an awaiting caller for 2 s more after the paper has gone, 4 s in all.
    co_await seconds(2);
}

void ClickPosition2::update() {
    if (!Input::mouseDown(0)) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const RayHit hit = Physics::raycast(camera->screenRay(Input::mousePosition()));
    // A press that hits nothing leaves the former target in place.
    if (!hit) return;
    lastDummy = objRayDummy->clone(hit.point, Quat::identity);
    character2->tfTarget = lastDummy;
}

}  // namespace vq::app::e161002013
