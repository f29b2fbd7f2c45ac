/*
 * Runs a puzzle room explored by touch: each frame, a press and release on the same node is
 * resolved to the coin box, a lens or a wrong object, and the match starts timed moves. A lens tap
 * runs through showcase, LerpMap, the longer LerpPlayerPosition, ScaleUp, ScaleDown and
 * LerpMapReverse, with the objOld and environmentOld fields carrying what has to be put back. The
 * coin box instead switches to dial mode, where swipes turn four wheels and CheckTheAnswer
 * compares them with the code. Taps start nothing while answerIsPlaying or wrongIsPlaying is set;
 * the moves raise answerIsPlaying themselves, and whoever started them has to clear it. Buttons
 * lead to the side views and the second floor through the same moves, with magnifyState recording
 * which view is current.
 */
#include "lessons/e16/e161001051/touch_puzzle.h"

namespace vq::app::e161001051 {

namespace {

constexpr float lensSeeThrough = 0.45f;  ///< the opacity of a thing under the lens

/// A thing under the lens shows without its name tag, which would grow with it (the panel names it instead), and
/// lets the code tag behind it show through, as a lens would.
void underLens(const Ref<Node>& thing, bool under) {
    // A node without a skinned mesh renderer is left as it is. Turning the effect off writes full
    // opacity, not the opacity the thing had before.
    const Ref<SkinnedMeshRenderer> look = thing->get<SkinnedMeshRenderer>();
    if (!look) return;
    look->setCaptionShown(!under);
    Color tint = look->color();
    tint.a = under ? lensSeeThrough : 1;
    look->setColor(tint);
}

}  // namespace

// The row order must match lensNodes(), because showcase uses one index for the row, the node and
// the tag in tagsRandom. A hit on "Lupe" is row 2, so it moves lensNodes()[2], which is lupe, and
// shows tagsRandom[2]. Adding or moving a row means changing lensNodes() and the loop bound in
// resolveTap as well.
const TouchControllScript::Lens TouchControllScript::lenses[8] = {
    {"Telescope", "망원경", {-0.3f, -0.3f, 4.3f}, {-0.35f, -0.05f, -1}, {2, 1, 2}},
    {"SM_Cup", "일회용투명커피컵", {-0.3f, -0.3f, 3.8f}, {0, -0.3f, 0}, {3, 3, 3}},
    {"Lupe", "루페", {-0.3f, -0.3f, 3.8f}, {-0.05f, 0, 0}, {5, 5, 5}},
    {"SM_Fishbowl", "어항", {-0.3f, -0.3f, 3.8f}, {0, -0.13f, -0.2f}, {1, 1, 1}},
    {"SM_Glass", "돋보기 안경", {-0.3f, -0.3f, 3.8f}, {0.2f, -0.1f, 0}, {5, 5, 5}},
    {"SM_Magicbead", "수정구슬", {-0.3f, -0.3f, 3.8f}, {0, -0.3f, 0}, {2, 2, 2}},
    {"SM_Glass_Stick", "유리막대", {-0.3f, -0.3f, 3.8f}, {0.2f, 0, 0}, {8, 8, 3}},
    {"Round_Glass_Cup", "유리컵", {-0.3f, -0.3f, 3.8f}, {0, -0.3f, 0}, {5, 5, 5}},
};

// Order does not matter here: resolveTap searches by name and hides the node that was hit, so no
// index links these rows to wrongNodes().
const TouchControllScript::Wrong TouchControllScript::wrongs[7] = {
    {"Ball", "배구공"},           {"Basket", "플라스틱 바구니"},
    {"Pot", "불투명 항아리"},     {"SM_PaperCup", "일회용종이커피컵"},
    {"Dice", "투명주사위"},       {"Mirror", "거울"},
    {"PencilHolder", "연필꽂이"},
};

List<Ref<Node>> TouchControllScript::lensNodes() const {
    return {telescope, cup, lupe, fishBowl, glass, magicBead, glassStick, glassCup};
}

List<Ref<Node>> TouchControllScript::wrongNodes() const {
    return {ball, basket, pot, paperCup, dice, mirror, pencilHolder};
}

void TouchControllScript::wake() {
    returnButton->onClick.add({this, [this] { SetCoinBoxDialModeBool(false); }});
    secondFloor->onClick.add({this, [this] { run(LerpSecondFloor()); }});
    buttonSecondFloorBack->onClick.add({this, [this] { walkDown(); }});
    buttonBack->onClick.add({this, [this] { backMove(); }});
    buttonLeftObject->onClick.add({this, [this] { sideView(true); }});
    buttonRightObject->onClick.add({this, [this] { sideView(false); }});
}

void TouchControllScript::start() {
    // Whole copies of tags are added until there are at least nine entries, which covers lens
    // indexes 0 to 7. Four tags, for example, give twelve entries, so the same tag can answer for
    // several lenses. The empty check keeps the loop from running forever when there are no tags.
    tagsRandom.clear();
    while (!tags.empty() && tagsRandom.size() < 9) {
        for (const Ref<Node>& tag : tags) tagsRandom.add(tag);
    }
    TagsRandomRoulette();
    // The coin box, the lenses and the wrong objects, in one list.
    outlines_.clear();
    List<Ref<Node>> outlined{coinBox};
    for (const List<Ref<Node>>& group : {lensNodes(), wrongNodes()}) {
        for (const Ref<Node>& each : group) outlined.add(each);
    }
    for (const Ref<Node>& each : outlined) {
        if (const Ref<Outline> outline = each->get<Outline>()) outlines_.add(outline);
    }
    // From here on onEnable and onDisable may switch the outlines, since outlines_ is now filled.
    gathered_ = true;
    panelObjName->hide();
    SetOutline(true);
}

void TouchControllScript::TagsRandomRoulette() {
    // Shuffles in place by swapping each entry with one at the same or a later position. The upper
    // bound passed to Random::range must be exclusive, or j could run past the end.
    for (int i = 0; i < tagsRandom.size(); ++i) {
        const int j = Random::range(i, tagsRandom.size());
        std::swap(tagsRandom[i], tagsRandom[j]);
    }
}

void TouchControllScript::SetOutline(bool state) {
    for (const Ref<Outline>& outline : outlines_) outline->setEnabled(state);
}

List<Ref<Outline>> TouchControllScript::outlines() const { return outlines_; }

void TouchControllScript::sides(bool interactable) {
    for (const Ref<Button>& button : {buttonLeftObject, buttonRightObject, secondFloor}) {
        button->setInteractable(interactable);
    }
}

void TouchControllScript::onEnable() {
    if (gathered_) SetOutline(true);
    for (const Ref<Button>& button : {secondFloor, buttonLeftObject, buttonRightObject}) {
        button->node().show();
        button->setInteractable(true);
    }
    // Hiding the room can cut a move off before it clears its own flags. A leftover
    // answerIsPlaying or wrongIsPlaying would make resolveTap ignore taps, and a leftover
    // flashIsPlaying would keep touchStep from starting the outline flash again.
    clickLeft = isMagnify = clickRight = wrongIsPlaying = answerIsPlaying = coinBoxDialModeBool = false;
    coinBox->get<Collider>()->setEnabled(true);
    flashIsPlaying = false;
}

void TouchControllScript::onDisable() {
    if (gathered_) SetOutline(false);
    for (const Ref<Button>& button : {secondFloor, buttonLeftObject, buttonRightObject, buttonBack}) {
        button->node().hide();
    }
    sides(false);
    buttonSecondFloorBack->node().hide();
    // The room hidden stops the feedback that would have taken its name and its words away.
    if (roomHidden()) hide(panelObjName, Dialogue, wrongAnswerController->node());
}

void TouchControllScript::update() { touchStep(); }

Ref<Node> TouchControllScript::rayHit(Vec2 screenPoint) const {
    // The result is empty both when there is no main camera and when the ray meets nothing, so
    // callers test it before use.
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const RayHit hit = Physics::raycast(camera->screenRay(screenPoint));
    return hit ? hit.node : Ref<Node>();
}

Task<> TouchControllScript::touchStep() {
    if (!flashIsPlaying) run(OutlineFlash());
    // Refreshed every frame because the tag's world position changes as the room moves. showcase
    // reads it only after the room has arrived.
    newPosition = asteriskTag->position();
    // In dial mode swipeStep gets all the input, so no object in the room can be tapped while the
    // wheels are being turned.
    if (coinBoxDialModeBool) {
        swipeStep();
        co_return;
    }
    if (Input::mouseDown()) {
        if (const Ref<Node> hit = rayHit(Input::mousePosition())) firstTouchObject = hit;
    }
    if (Input::mouseUp()) {
        const Ref<Node> hit = rayHit(Input::mousePosition());
        if (hit && hit == firstTouchObject) resolveTap(hit);
    }
}

void TouchControllScript::resolveTap(Ref<Node> hit) {
    // The coin box is recognised by its tag, the other objects by node name. A match ends the
    // search even while a move or feedback is running; the tap is then simply dropped.
    if (hit->tag() == "CoinBox") {
        if (!answerIsPlaying && !wrongIsPlaying) SetCoinBoxDialModeBool(true);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        if (hit->name() != lenses[i].hitName) continue;
        if (!answerIsPlaying && !wrongIsPlaying) showcase(i);
        return;
    }
    for (const Wrong& wrong : wrongs) {
        if (hit->name() != wrong.hitName) continue;
        // The label is set before WrongAnswer shows the panel. The object disappears at once, and
        // ObjectInitialize brings it back.
        if (!wrongIsPlaying && !answerIsPlaying) {
            textObjName->setText(wrong.label);
            run(WrongAnswer());
            hit->hide();
        }
        return;
    }
}

Task<> TouchControllScript::showcase(int lens) {
    // Set before LerpMap starts, which hides the back button when it sees this flag.
    // LerpMapReverse later uses the same flag to show that button again in a side view.
    isMagnify = true;
    textObjName->setText(lenses[lens].label);
    objTarget = lensNodes()[lens];
    // Local position and scale are saved before the flight changes the parent and the size.
    // ScaleUp hands the scale to ScaleDown, and ObjectInitialize uses both.
    objOldLocalPosition = objTarget->localPosition();
    objOldLocalScale = objTarget->localScale();
    run(LerpMap(environment, lenses[lens].roomGoal, 1, false));
    // Waits out the one second given to LerpMap, so that the lens flies to where the tag is after
    // the room has moved. If the room was hidden meanwhile, the flight is not started.
    co_await realSeconds(1);
    if (roomHidden()) co_return;
    run(LerpPlayerPosition(objTarget, newPosition + lenses[lens].offset, 1, lenses[lens].scale, tagsRandom[lens]));
}

Routine TouchControllScript::WrongAnswer() {
    wrongIsPlaying = true;
    panelObjName->show();
    oneShot(audioNoAnswer, 1);
    co_await seconds(0.5f);
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_WRONG_ANSWER);
    Dialogue->show();
    DialogueText->setText("좀 더 생각해 보세요.");
    wrongAnswerController->node().show();
    co_await nextFrame();
    // Three red blinks of 0.4 seconds each, 1.2 seconds in all. With the half second before the
    // voice, wrongIsPlaying blocks taps for about 1.7 seconds.
    for (int i = 0; i < 3; ++i) {
        wrongAnswerController->color = Color(1, 0, 0, 0.5f);
        co_await seconds(0.2f);
        wrongAnswerController->color = Color(1, 0, 0, 0);
        co_await seconds(0.2f);
    }
    hide(wrongAnswerController->node(), Dialogue, panelObjName);
    wrongIsPlaying = false;
}

// The lock.

Task<> TouchControllScript::SetCoinBoxDialModeBool(bool setBool) {
    coinBoxDialModeBool = setBool;
    if (setBool) {
        isMagnify = true;
        run(LerpMap(environment, Vec3(-0.265f, 0.2f, 0.3f), 1, true));
        // While its collider is off, the coin box cannot catch the ray, which lets swipeStep reach
        // the wheels. The lock's animator stays off while the wheels are turned from code, until
        // CheckTheAnswer accepts them.
        coinBox->get<Collider>()->setEnabled(false);
        lockRollGroup->get<Animator>()->setEnabled(false);
        co_await realSeconds(1);
        // LerpMap raised this flag. It is cleared before the hidden check, so that leaving the
        // room during the wait does not keep it set.
        answerIsPlaying = false;
        if (roomHidden()) co_return;
        thinkPanel->show();
        run(NarationSound());
        co_return;
    }
    // Makes LerpMap work in local space when the card is tracked, where the room's home is the
    // local origin.
    backButtonClick = true;
    if (!imageTargetControllerCustom->isTracking) {
        // environmentOldPos still holds where the room stood before it moved to the lock. LerpMap
        // takes its goal by value, so it can overwrite the field with the new starting point
        // without losing the goal.
        run(LerpMap(environment, environmentOldPos, 1, true));
    } else {
        run(LerpMap(environment, Vec3(), 1, true));
        tumbleTowardHome(1);
    }
    coinBox->get<Collider>()->setEnabled(true);
    thinkPanel->hide();
    audioTextController->StopVoice();
    SetOutline(true);
    co_await realSeconds(1);
    trackingPossible(true);
    lookOn(true);
    isMagnify = false;
    answerIsPlaying = false;
    sides(true);
    backButtonClick = false;
}

// The room's own orientation on the card, where the map move beside it turns the room in the world: started after
// it, this turn has the last word each frame.
void TouchControllScript::tumbleTowardHome(float seconds) {
    playerOldRot = environment->rotation();
    run(LerpRotation(environment, Quat::identity, seconds, MoveSpace::Local));
}

Routine TouchControllScript::NarationSound() {
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_08);
    co_await seconds(6);
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_09);
}

int TouchControllScript::LockRollAngleIndexCheck(int idxNum) {
    // Wraps the nine positions 0 to 8 for single steps: -1 becomes 8 and 9 becomes 0. A larger
    // jump would not keep its remainder, since 10 also gives 0.
    if (idxNum < 0) return 8;
    if (idxNum > 8) return 0;
    return idxNum;
}

int TouchControllScript::wheelIndex(int wheel) const {
    const int indexes[4] = {lockRollAngleIndexA, lockRollAngleIndexB, lockRollAngleIndexC, lockRollAngleIndexD};
    // An out-of-range wheel number is clamped to the first or last wheel, so 7 reads wheel D.
    return indexes[std::clamp(wheel, 0, 3)];
}

void TouchControllScript::swipeStep() {
    // A swipe has three phases: the press stores its start, the held frames store the latest point
    // and the node under the start, and the first frame after release turns that node. The ray is
    // cast from the start point, so the finger may slide off the wheel without losing it.
    if (Input::mouseDown()) {
        firstTouth = Input::mousePosition();
        return;
    }
    if (Input::mouseHeld()) {
        lastTouth = Input::mousePosition();
        if (const Ref<Node> hit = rayHit(firstTouth)) touthObj = hit;
        return;
    }
    if (!touthObj) return;
    // A rise in screen y steps the index back, anything else steps it forward. Going from y 300 to
    // 360 on a wheel at index 0 gives step -1, which wraps to 8, so the goal is
    // lockRollAngleArr[8]. A press without movement counts as a forward step.
    const int step = lastTouth.y - firstTouth.y > 0 ? -1 : 1;
    const Ref<Node> wheels[4] = {lockRollA, lockRollB, lockRollC, lockRollD};
    int* indexes[4] = {&lockRollAngleIndexA, &lockRollAngleIndexB, &lockRollAngleIndexC, &lockRollAngleIndexD};
    // A node that is not one of the four wheels keeps its own rotation as the goal, so it does not
    // visibly turn.
    Quat goal = touthObj->localRotation();
    for (int i = 0; i < 4; ++i) {
        if (wheels[i]->name() != touthObj->name()) continue;
        *indexes[i] = LockRollAngleIndexCheck(*indexes[i] + step);
        goal = lockRollAngleArr[*indexes[i]];
        break;
    }
    run(LockRollRotate(touthObj, goal, 0.2f));
    // Cleared so that one swipe turns a wheel once; otherwise each following frame without input
    // would turn it again.
    touthObj = {};
}

Routine TouchControllScript::LockRollRotate(Ref<Node> obj, Quat endRotation, float duration) {
    if (lockRollRotateBool) {
        lockRollRotateBool = false;
        CheckTheAnswer();
        co_return;
    }
    lockRollRotateBool = true;
    const Quat from = obj->localRotation();
    // The last rotation written falls a little short of endRotation, since t stays below duration:
    // with frames of about 0.02 seconds the final share is roughly 0.9. CheckTheAnswer therefore
    // has to compare with a margin. Unscaled time keeps the wheel turning whatever the time scale.
    for (float t = 0; t < duration; t += Time::unscaledDelta()) {
        obj->setLocalRotation(lerp(from, endRotation, t / duration));
        co_await nextFrame();
    }
    // Cleared before the check, because a correct code calls stopAllRoutines, and the flag must
    // not stay set for the next attempt.
    lockRollRotateBool = false;
    CheckTheAnswer();
}

bool TouchControllScript::CompareQuaternion(Quat q1, Quat q2) {
    // Only x and w are compared, since the wheels turn about x. The second test accepts the
    // negated quaternion, which is the same rotation. The margin of 0.09 cannot confuse
    // neighbouring positions: in lockRollAngleArr they differ by at least 0.27 in x or w.
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.09f; };
    return (near(q1.x, q2.x) && near(q1.w, q2.w)) || (near(q1.x, -q2.x) && near(q1.w, -q2.w));
}

Task<> TouchControllScript::CheckTheAnswer() {
    const Ref<Node> wheels[4] = {lockRollA, lockRollB, lockRollC, lockRollD};
    const int answers[4] = {lockRollAnswerIdxA, lockRollAnswerIdxB, lockRollAnswerIdxC, lockRollAnswerIdxD};
    // Judges the wheels by their actual rotations, not by the stored indexes. Wheel A needs index
    // 4, for instance, so its x must be near 0.98 and its w near 0.17, or both near the negated
    // values. The first wheel that does not fit ends the check.
    for (int i = 0; i < 4; ++i) {
        if (!CompareQuaternion(wheels[i]->localRotation(), lockRollAngleArr[answers[i]])) co_return;
    }
    lockRollGroup->get<Animator>()->setEnabled(true);
    lockRollAngleIndexA = lockRollAngleIndexB = lockRollAngleIndexC = lockRollAngleIndexD = 0;
    // Has to come before the LerpMap below, which would otherwise be stopped along with the
    // narration and the wheel turn.
    stopAllRoutines();
    audioTextController->StopVoice();
    // With no target left, ObjectInitialize skips the block that puts a lens and the room back.
    objTarget = {};
    run(LerpMap(environment, Vec3(-0.265f, -0.8f, 3.9f), 1, false));
    isMagnify = false;
    thinkPanel->hide();
    if (const Ref<MainController> main = mainController->get<MainController>()) main->NextTutorial();
}

Routine TouchControllScript::OutlineFlash() {
    flashIsPlaying = true;
    // One cycle widens the outlines from 0.5 to 3 in a second, holds for a second, then narrows
    // and holds again, about four seconds in all. touchStep starts the next cycle once the flag is
    // cleared.
    for (const auto& [from, to] : {std::pair(0.5f, 3.f), std::pair(3.f, 0.5f)}) {
        for (float t = 0; t < 1;) {
            // Time is added before the width is set, so the last pass is clamped to 1 and lands
            // exactly on the end width.
            t += Time::delta();
            for (const Ref<Outline>& outline : outlines_) outline->width = lerp(from, to, clamp01(t));
            co_await nextFrame();
        }
        co_await seconds(1);
    }
    flashIsPlaying = false;
}

// Attempts.

void TouchControllScript::ObjectInitialize() {
    thinkPanel->hide();
    // Only a lens that has been shown leaves anything to undo here; the steps after this block run
    // on every call.
    if (objTarget) {
        SetOutline(false);
        objTarget->setLocalScale(objOldLocalScale);
        for (const Ref<Node>& resized : {box, loveTag, asteriskTag}) resized->setLocalScale(Vec3::one);
        // The lens must be back under this node before its saved local position is written at the
        // end of the block, because that position is relative to the parent.
        if (objOldTarget) objOldTarget->setParent(node());
        environment->setLocalRotation(Quat::identity);
        environment->setLocalPosition(Vec3());
        environment->setLocalScale(environmentOldScale);
        // Rotation and position are written in world space last, so these values win over the
        // local ones set just above.
        environment->setRotation(environmentOldRotation);
        environment->setPosition(environmentOldPos);
        asteriskTag->show();
        loveTag->hide();
        for (const Ref<Node>& tag : tags) {
            tag->hide();
            tag->setLocalScale(Vec3::one);
        }
        loveTag->setLocalScale(Vec3::one);
        objTarget->setLocalPosition(objOldLocalPosition);
    }
    if (!look()->enabled()) lookOn(true);
    trackingPossible(true);
    if (!imageTargetControllerCustom->Tracked) {
        imageTargetControllerCustom->node().setPosition(ImageTargetControllerCustom::parkedPosition);
        imageTargetControllerCustom->node().setEuler(ImageTargetControllerCustom::parkedRotation);
    }
    panelObjName->hide();
    // Shows the lenses hidden by ScaleUp and the wrong objects hidden by resolveTap, and gives
    // each its name tag and full opacity back.
    for (const Ref<Node>& each : {broom,      bagpack,   ball,     basket,   bear,         binoculars, lupe, pot,
                                  glassStick, telescope, fishBowl, glass,    cup,          magicBead,  pig,  cap,
                                  paperCup,   book,      box,      glassCup, pencilHolder, mirror,     dice}) {
        each->show();
        underLens(each, false);
    }
    answerIsPlaying = false;
}

void TouchControllScript::ResetObject() {
    coinBox->get<Collider>()->setEnabled(true);
    // Shuffling again changes which tag each lens index reveals in the next attempt.
    TagsRandomRoulette();
    environment->setLocalRotation(Quat::identity);
    environment->setLocalPosition(Vec3());
    SetOutline(true);
    // While this is set, touchStep starts no new flash; a flash still running clears it at its
    // end, as does onEnable.
    flashIsPlaying = true;
    coinBoxDialModeBool = false;
}

// Moves.

Routine TouchControllScript::LerpPlayerPosition(Ref<Node> target, Vec3 goal, float lerpSpeed) {
    // Every move of this kind blocks taps, free looking, tracking and outlines, and undoes none of
    // it. The caller has to restore them after its last move, since a later move would block them
    // again.
    answerIsPlaying = true;
    lookOn(false);
    trackingPossible(false);
    SetOutline(false);
    playerOldPos = target->position();
    co_await LerpPosition(target, goal, lerpSpeed, MoveSpace::World);
}

Routine TouchControllScript::LerpPlayerRotation(Ref<Node> target, Quat goal, float lerpSpeed) {
    playerOldRot = target->rotation();
    co_await LerpRotation(target, goal, lerpSpeed, MoveSpace::World);
}

Routine TouchControllScript::LerpMap(Ref<Node> target, Vec3 goal, float lerpSpeed, bool BtnSound) {
    answerIsPlaying = true;
    lookOn(false);
    trackingPossible(false);
    SetOutline(false);
    // The player is brought back to the origin while the room moves, so the room goals are chosen
    // for a viewer standing there. These runs also store the player's old position and rotation,
    // which LerpMapReverse returns to.
    run(LerpPlayerPosition(player, Vec3(), lerpSpeed));
    run(LerpPlayerRotation(player, Quat::identity, lerpSpeed));
    for (const Ref<Button>& button : {buttonLeftObject, buttonRightObject, secondFloor}) button->setInteractable(false);
    if (isMagnify) buttonBack->node().hide();
    BtnSound ? oneShot(audioClipButton, 0.3f) : oneShot(audioAnswer, 1);
    if (magnifyState != MagnifyState::Default) buttonSecondFloorBack->node().hide();
    const bool local = imageTargetControllerCustom->isTracking && backButtonClick;
    // Captured once because sideView changes magnifyState after one second, possibly while the
    // last frames of this loop still run. Reading it live could switch the goal rotation at the
    // end of the move.
    const bool fromDefault = magnifyState == MagnifyState::Default;
    const Vec3 from = local ? target->localPosition() : target->position();
    const Quat turnedFrom = target->rotation();
    const Vec3 scaledFrom = target->localScale();
    // The starting pose is kept for LerpMapReverse and ObjectInitialize. Each LerpMap overwrites
    // it, so only the latest move can be undone.
    environmentOldPos = from;
    environmentOldRotation = turnedFrom;
    environmentOldScale = scaledFrom;
    for (LerpClock clock{.seconds = lerpSpeed}; !clock.advance(); co_await nextFrame()) {
        const float at = clock.share();
        // The usual goal is a half turn about y. The left view's goal amounts, once normalised, to
        // about 191 degrees about y, some 11 past the half turn; the right view keeps the half
        // turn but tips its axis slightly toward negative z.
        Quat goalRotation(0, -1, 0, 0);
        if (fromDefault && clickLeft) goalRotation = Quat(0, 1, 0, -0.1f);
        if (fromDefault && !clickLeft && clickRight) goalRotation = Quat(0, 1, -0.1f, 0);
        const Vec3 position = lerp(from, goal, at);
        local ? target->setLocalPosition(position) : target->setPosition(position);
        target->setLocalScale(lerp(scaledFrom, Vec3::one, at));
        target->setRotation(lerp(turnedFrom, goalRotation, at));
    }
    // The loop reads these flags every frame, so they can be cleared only after it. Left set, they
    // would tilt the next move that starts from the default view.
    if (fromDefault) clickLeft = clickRight = false;
}

Routine TouchControllScript::LerpMapReverse(Ref<Node> target, float lerpSpeed) {
    const Vec3 from = target->position(), scaledFrom = target->localScale();
    const Quat turnedFrom = target->rotation();
    for (LerpClock clock{.seconds = lerpSpeed}; !clock.advance(); co_await nextFrame()) {
        const float at = clock.share();
        target->setPosition(lerp(from, environmentOldPos, at));
        target->setRotation(lerp(turnedFrom, environmentOldRotation, at));
        target->setLocalScale(lerp(scaledFrom, environmentOldScale, at));
    }
    trackingPossible(true);
    // playerOldPos and playerOldRot are passed by value, so the moves can store new starting
    // points in them without disturbing the goals. They also block tracking again, which is why
    // the switch below allows it once more after the wait.
    run(LerpPlayerPosition(player, playerOldPos, lerpSpeed));
    run(LerpPlayerRotation(player, playerOldRot, lerpSpeed));
    co_await seconds(1);
    if (isSecondFloor) buttonSecondFloorBack->node().show();
    SetOutline(true);
    // Restores the controls of the view the lens was tapped in: the side and floor buttons in the
    // default view, the back button hidden by LerpMap in a side view. On the second floor tracking
    // stays off.
    switch (magnifyState) {
        case MagnifyState::Default:
            sides(true);
            trackingPossible(true);
            break;
        case MagnifyState::Left:
        case MagnifyState::Right:
            if (isMagnify) {
                isMagnify = false;
                buttonBack->node().show();
            }
            trackingPossible(true);
            break;
        case MagnifyState::SecondFloor: break;
    }
    lookOn(true);
    answerIsPlaying = false;
    panelObjName->hide();
}

Routine TouchControllScript::LerpPlayerPosition(Ref<Node> target, Vec3 goal, float lerpSpeed, Vec3 newScale,
                                                Ref<Node> answerTag) {
    panelObjName->show();
    underLens(target, true);
    // Taken in world space while the room stands at its lens goal, so ScaleUp has to put the lens
    // back before the room returns.
    objOldPosition = objTarget->position();
    objOldTarget = target;
    objOldRotation = target->rotation();
    const Vec3 from = target->position();
    const Quat turnedFrom = target->rotation();
    const String name = target->name();
    for (LerpClock clock{.seconds = lerpSpeed}; !clock.advance(); co_await nextFrame()) {
        const float at = clock.share();
        target->setPosition(lerp(from, goal, at));
        if (name == "SM_Glass") target->setRotation(lerp(turnedFrom, Quat(0, 0, 0, -1), at));
        if (name == "Binoculars") target->setRotation(lerp(turnedFrom, Quat(-0.7f, 0.1f, 0.1f, 0.7f), at));
        if (name == "Lupe") target->setRotation(lerp(turnedFrom, Quat(0, -1, 0, 0), at));
    }
    // As a child of the box, the lens grows with it as well as by its own scale: for "Lupe", a box
    // scale of 3 and a lens scale of 5 multiply to 15.
    target->setParent(box);
    run(ScaleUp(target, newScale, lerpSpeed, answerTag));
}

Routine TouchControllScript::ScaleUp(Ref<Node> target, Vec3 newScale, float lerpSpeed, Ref<Node> answerTag) {
    const Vec3 targetFrom = target->localScale(), boxFrom = box->localScale();
    for (LerpClock clock{.seconds = lerpSpeed}; !clock.advance(); co_await nextFrame()) {
        box->setLocalScale(lerp(boxFrom, Vec3(3, 3, 3), clock.share()));
        target->setLocalScale(lerp(targetFrom, newScale, clock.share()));
    }
    asteriskTag->hide();
    answerTag->show();
    answerTag->setLocalScale(Vec3(2, 2, 2));
    co_await seconds(1);
    run(ScaleDown(objTarget, objOldLocalScale, 1));
    // Slightly longer than the second given to ScaleDown, so that the shrinking has ended before
    // the lens is moved, hidden and given back to this node.
    co_await seconds(1.1f);
    objTarget->setPosition(objOldPosition);
    objTarget->setRotation(objOldRotation);
    objTarget->hide();
    underLens(objTarget, false);
    objTarget->setParent(node());
    run(LerpMapReverse(environment, 1));
}

Routine TouchControllScript::ScaleDown(Ref<Node> target, Vec3 newScale, float lerpSpeed) {
    const Vec3 targetFrom = target->localScale(), boxFrom = box->localScale();
    asteriskTag->show();
    loveTag->hide();
    // All tags are hidden and reset, because this method is not told which one was the answer.
    for (const Ref<Node>& tag : tags) {
        tag->hide();
        tag->setLocalScale(Vec3::one);
    }
    loveTag->setLocalScale(Vec3::one);
    for (LerpClock clock{.seconds = lerpSpeed}; !clock.advance(); co_await nextFrame()) {
        box->setLocalScale(lerp(boxFrom, Vec3::one, clock.share()));
        target->setLocalScale(lerp(targetFrom, newScale, clock.share()));
    }
}

// The view buttons.

namespace {

/// One row of a walk: where the rig goes and how it turns, each with its seconds, then the wait.
struct Leg {
    // An empty position or euler means that the leg does not move or does not turn, and its
    // seconds are then ignored.
    std::optional<Vec3> position;
    float moveSeconds;
    std::optional<Vec3> euler;
    float turnSeconds;
    float wait;
};

}  // namespace

Routine TouchControllScript::LerpSecondFloor() {
    secondFloor->node().hide();
    trackingPossible(false);
    // The image target is marked untracked and parked, so that the walk through the room does not
    // depend on a card in view.
    imageTargetControllerCustom->Tracked = false;
    imageTargetControllerCustom->node().setPosition(ImageTargetControllerCustom::parkedPosition);
    imageTargetControllerCustom->node().setEuler(ImageTargetControllerCustom::parkedRotation);
    oneShot(audioClipButton, 0.3f);
    buttonLeftObject->setInteractable(false);
    buttonRightObject->setInteractable(false);
    magnifyState = MagnifyState::SecondFloor;
    isSecondFloor = true;
    static const Leg climb[] = {
        {Vec3(4.56f, 0, 8.27f), 1.5f, Vec3(0, 11, 0), 0.8f, 1.5f},
        {Vec3(4.56f, 0, 13.5f), 1.5f, {}, 0, 1},
        {{}, 0, Vec3(0, -90, 0), 1.5f, 1.5f},
        {Vec3(-3.9f, 2.72f, 13.5f), 1.5f, Vec3(-11, -90, 0), 0.8f, 1.2f},
        {{}, 0, Vec3(0, -180, 0), 1, 1},
        {Vec3(-3.9f, 2.72f, 2), 1.5f, {}, 0, 1.5f},
    };
    // Move and turn run side by side, and only the wait decides when the next leg begins. In the
    // fourth leg the move takes 1.5 seconds but the wait is 1.2, so the following turn starts 0.3
    // seconds before the climb is over.
    for (const Leg& leg : climb) {
        if (leg.position) run(LerpPlayerPosition(player, *leg.position, leg.moveSeconds));
        if (leg.euler) run(LerpPlayerRotation(player, Quat::euler(*leg.euler), leg.turnSeconds));
        co_await seconds(leg.wait);
    }
    // Each moving leg raised this flag again, so it can be cleared only after the last one.
    answerIsPlaying = false;
    lookOn(true);
    SetOutline(true);
    buttonSecondFloorBack->node().show();
}

Task<> TouchControllScript::walkDown() {
    buttonSecondFloorBack->node().hide();
    oneShot(audioClipButton, 0.3f);
    // Set before the walk, so that later moves treat the room as seen from the default view.
    magnifyState = MagnifyState::Default;
    isSecondFloor = isLeft = isRight = false;
    static const Leg walk[] = {
        {{}, 0, Vec3(), 1, 1},           {Vec3(-3.9f, 2.72f, 14), 1.5f, {}, 0, 1.3f},
        {{}, 0, Vec3(25, 90, 0), 1, 1},  {Vec3(4.3f, 1, 14), 1.5f, {}, 0, 1.3f},
        {{}, 0, Vec3(23, 180, 0), 1, 1}, {Vec3(4.3f, 0, 11), 1, Vec3(15, 195, 0), 1, 1},
        {Vec3(), 1.5f, {}, 0, 1.5f},     {{}, 0, Vec3(), 1, 1},
    };
    for (const Leg& leg : walk) {
        if (leg.position) run(LerpPlayerPosition(player, *leg.position, leg.moveSeconds));
        if (leg.euler) run(LerpPlayerRotation(player, Quat::euler(*leg.euler), leg.turnSeconds));
        co_await realSeconds(leg.wait);
        // Checked after every leg, so a room hidden halfway gets no further moves; onEnable shows
        // and enables the buttons on return.
        if (roomHidden()) co_return;
    }
    answerIsPlaying = false;
    trackingPossible(true);
    lookOn(true);
    SetOutline(true);
    secondFloor->node().show();
    buttonLeftObject->setInteractable(true);
    buttonRightObject->setInteractable(true);
}

Task<> TouchControllScript::sideView(bool left) {
    const Ref<Button> button = left ? buttonLeftObject : buttonRightObject;
    button->node().hide();
    (left ? clickLeft : clickRight) = true;
    // The click flag is already set and magnifyState is still unchanged here, which is what
    // LerpMap needs to choose the tilted rotation for this side.
    run(LerpMap(environment, left ? Vec3(3.1f, -1, -3.1f) : Vec3(-3, -1.2f, -4.1f), 1, true));
    co_await realSeconds(1);
    answerIsPlaying = false;
    if (roomHidden()) co_return;
    buttonBack->node().show();
    (left ? isLeft : isRight) = true;
    magnifyState = left ? MagnifyState::Left : MagnifyState::Right;
    trackingPossible(true);
    lookOn(true);
    SetOutline(true);
    answerIsPlaying = false;
}

Task<> TouchControllScript::backMove() {
    buttonBack->node().hide();
    backButtonClick = true;
    // Without tracking the room returns to a fixed place in the world. With tracking it returns to
    // the card's local origin, and tumbleTowardHome also levels it there.
    if (!imageTargetControllerCustom->isTracking) {
        run(LerpMap(environment, Vec3(0, -1, 6), 1, true));
        run(LerpPlayerRotation(environment, Quat(0, -1, 0, 0), 1));
    } else {
        run(LerpMap(environment, Vec3(), 1, true));
        tumbleTowardHome(1);
    }
    co_await realSeconds(1);
    // The view state is reset before the hidden check, so a room left during the wait does not
    // come back still marked as a side view.
    answerIsPlaying = false;
    isLeft = isRight = false;
    magnifyState = MagnifyState::Default;
    backButtonClick = false;
    if (roomHidden()) co_return;
    trackingPossible(true);
    lookOn(true);
    SetOutline(true);
    sides(true);
    buttonLeftObject->node().show();
    buttonRightObject->node().show();
}

}  // namespace vq::app::e161001051
