/*
 * Runs a guided visit to a grotto in which one narration sequence plays at a time. Each stage
 * stops the sequence and the sound, resets what the last one showed, and starts a routine that
 * plays numbered clips with their captions. The number goes into _currentAudioIndex, which
 * update() reads on each frame to switch pictures and materials in time with the voice. Stages
 * follow from teleport callbacks, from clicks, from direction points and from the trigger zones
 * that PlayerMove walks into.
 */
#include "lessons/e15/e152002007/grotto_walk.h"

namespace vq::app::e152002007 {

namespace {
// The instance is dereferenced without a test, so the controller must exist before any stage runs.
PlayerController& player() { return *PlayerController::Instance(); }

void fade(Ref<CanvasGroup> group, float alpha) { tween::fade(group, alpha, 0.2f); }

/// The player is carried with a fade, and `arrived` runs once the view is back.
void teleport(Ref<Node> to, Callback<> arrived) { player().CharacterTeleport(std::move(arrived), to); }
}  // namespace

// ---- the lesson's course

void StoryManager::stopAll() {
    // Both stops are needed. The narration routines wait for the source to fall silent, so
    // stopping just the sound would make a running sequence go straight on to its next clip.
    current_.stop();
    source->stop();
}

// Puts the whole scene back to its opening state, then moves the player. The lesson goes on in
// CharacterTeleport() once the teleport reports arrival.
void StoryManager::ContentStart() {
    OneFormerWifeDirCount = 0;
    LockHeadDirCount = 0;
    // No case of update() matches 0, so pictures and materials stay as they are set here until
    // narration reaches a step that has one.
    _currentAudioIndex = 0;
    hide(LightingObj, _fowardObj, _backObj);
    hide(OneFormerWifeDirBtnArray, OneFormerWifeDirPosArray, LockHeadDirBtnArray, LockHeadDirPosArray,
         RoundHouseDirBtnArray, RoundHouseDirPosArray, ForwardDirBtnArray, ForwardDirPosArray);
    hide(ObjectRoot, CeilingCollider, floorCollider, LightCollider, SecokguramCollider);
    for (const Ref<TweenAnimation>& animation : _swayleAnimArray) animation->node().hide();
    hide(_triggerColliderObjArray);
    InitMat();
    _jumpOverBtnObj->hide();
    teleport(StartPlayerPos, {this, &StoryManager::CharacterTeleport});
}

// Sets the caption's alpha directly instead of fading it, so the text is gone at once.
void StoryManager::CotnetStop() {
    current_.stop();
    narCanvasGroup->setAlpha(0);
    source->stop();
    ObjectInit();
}

void StoryManager::CharacterTeleport() {
    show(ObjectRoot, homeBtn, _jumpOverBtnObj);
    player().node().setLocalRotation(StartPlayerPos->localRotation());
    // The content stands offset and turned by 90 degrees for the opening; Stage01Corotine()
    // returns it to zero.
    _contentTrans->setLocalPosition({-4.5f, 0, 10});
    _contentTrans->setLocalEuler({0, 90, 0});
    stopAll();
    ContentReset();
    startSequence(StageInitCorotine());
}

// Plays steps 0 to 4 without captions; steps 3 and 4 are the ones update() accompanies with
// pictures. It ends in a teleport whose callback starts the next stage.
Routine StoryManager::StageInitCorotine() {
    homeBtn->show();
    for (int n = 0; n <= 4; ++n) co_await full(n, false, false);
    player().node().setLocalRotation(Quat());
    teleport(InPlayerPos, {this, &StoryManager::StartTeleportCallBack});
}

void StoryManager::StartTeleportCallBack() {
    stopAll();
    ContentReset();
    startSequence(Stage01Corotine());
}

Routine StoryManager::Stage01Corotine() {
    _jumpOverBtnObj->hide();
    _contentTrans->setLocalPosition({});
    _contentTrans->setLocalEuler({});
    co_await full(5, true, true);
    co_await seconds(2);
    // The colliders, the first two trigger zones and the walking controls appear before steps 6 to
    // 8, so the visitor can already act while these play. Starting another stage then cuts them
    // off.
    show(floorCollider, LightCollider, CeilingCollider, SecokguramCollider, _triggerColliderObjArray[0],
         _triggerColliderObjArray[1], _fowardObj, _backObj);
    for (int n = 6; n <= 8; ++n) co_await full(n, true, false);
}

// floor and the pair floorObject and floorWater take each other's place, so they are switched
// together.
void StoryManager::ObjectInit() {
    hide(LightingObj, floorObject, floorWater);
    floor->show();
}

// Stops at the end of the shorter list. With four renderers, three materials and from = 1, entries
// 1 and 2 are changed; update() uses this to treat entry 0 on its own.
void StoryManager::highlight(const List<Ref<Renderer>>& renderers, const List<Shared<Material>>& materials, int from) {
    for (int i = from; i < renderers.size() && i < materials.size(); ++i) renderers[i]->setSharedMaterial(materials[i]);
}

void StoryManager::InitMat() {
    highlight(_firstSpaceLeftMeshRendererArray, _firstSpaceLeftInitmaterialArray);
    highlight(_firstSpaceRightMeshRendererArray, _firstSpaceRightInitmaterialArray);
    highlight(_secondSpaceLeftMeshRendererArray, _secondSpaceLeftInitmaterialArray);
    highlight(_secondSpaceRightMeshRendererArray, _secondSpaceRightInitmaterialArray);
    highlight(_thirdSpaceMeshRendererArray, _thirdSpaceInitmaterialArray);
}

// The fade takes 0.2 seconds, but input is switched at once, so a panel on its way out no longer
// catches clicks.
void StoryManager::setGroup(Ref<CanvasGroup> group, bool shown) {
    fade(group, shown ? 1.f : 0.f);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void StoryManager::ContentReset() {
    startNarCanvasGroup->setAlpha(0);
    startNarCanvasGroup->interactable = false;
    startNarCanvasGroup->blocksRaycasts = false;
    OnClickMiniMapHide();
    hide(floorObject, floorWater);
    floor->show();
    LightingObj->hide();
}

// ---- minimaps and teleport points

void StoryManager::showMiniMap(int n) {
    // n is 0 to 2 and picks a map and its targets from two lists that must keep the same order.
    const Ref<CanvasGroup> maps[] = {miniMapCanvasGroup_01, miniMapCanvasGroup_02, miniMapCanvasGroup_03};
    const List<Ref<Collider>>* targets[] = {&miniMapBoxCollider_01, &miniMapBoxCollider_02, &miniMapBoxCollider_03};
    fade(startNarCanvasGroup, 0);
    setGroup(maps[n], true);
    for (const Ref<Collider>& target : *targets[n]) target->setEnabled(true);
    miniMapBtn->hide();
}

void StoryManager::OnClickMiniMapHide() {
    floorObject->hide();
    floor->show();
    floorWater->hide();
    fade(narCanvasGroup, 0);
    // Closes all three maps without asking which is open, so it can be called at any time.
    for (const Ref<CanvasGroup>& map : {miniMapCanvasGroup_01, miniMapCanvasGroup_02, miniMapCanvasGroup_03})
        setGroup(map, false);
    for (const auto* targets : {&miniMapBoxCollider_01, &miniMapBoxCollider_02, &miniMapBoxCollider_03})
        for (const Ref<Collider>& target : *targets) target->setEnabled(false);
}

void StoryManager::OnClickMapSelect(int num) {
    SeokguramAnimator->play("Stop");
    stopAll();
    // Kept for TeleportCallBack(), which gets no argument and finds the destination here.
    posNum = num;
    OnClickMiniMapHide();
    // An unknown number leaves the player in place, although narration and map have already been
    // closed.
    if (num >= 0 && num < movePoint.size()) teleport(movePoint[num], {this, &StoryManager::TeleportCallBack});
}

// Each destination enables what can be clicked there: the floor at 0, neither floor nor ceiling at
// 1, the ceiling at 2. The last also starts a narration of its own.
void StoryManager::TeleportCallBack() {
    switch (posNum) {
        case 0:
            CeilingCollider->hide();
            floorCollider->show();
            OnClickMiniMapShow_01();
            break;
        case 1:
            hide(CeilingCollider, floorCollider);
            OnClickMiniMapShow_02();
            break;
        case 2:
            CeilingCollider->show();
            floorCollider->hide();
            OnClickMiniMapShow_03();
            stopAll();
            startSequence(Stage02Corotine());
            break;
        default: break;
    }
}

Routine StoryManager::Stage02Corotine() { co_await shortStep(1); }

// ---- the explanations

void StoryManager::OnClickCeilinAnimation() {
    stopAll();
    CeilingCollider->hide();
    // The trigger zones and walking controls go because this stage moves the player itself, and
    // passing through a zone could start another narration.
    hide(_triggerColliderObjArray);
    ObjectInit();
    hide(_fowardObj, _backObj);
    startSequence(Stage03Corotine());
}

Routine StoryManager::Stage03Corotine() {
    co_await shortStep(18);
    co_await shortStep(19);
    tween::move(player().node(), CeilingPlayerPos->position(), 1.5f);
    SeokguramAnimator->play("Take 001");
    // Returns as soon as the effect sound starts, after 2.2 seconds, so the long wait below begins
    // while it is playing.
    co_await AudioPlay();
    // A controller without one of the clips waits no time for it.
    co_await seconds(SeokguramAnimator->clipLength("Take 001") + SeokguramAnimator->clipLength("Take 002") + 15.5f);
    SeokguramAnimator->play("Stop");
    // The way down ends at the first round house position, and the walking controls return without
    // waiting for the move to finish.
    tween::move(player().node(), RoundHouseDirPosArray[0]->position(), 1.5f);
    show(_fowardObj, _backObj);
}

void StoryManager::OnClickfloorAnimation() {
    stopAll();
    ObjectInit();
    startSequence(Stage04Corotine());
}

Routine StoryManager::Stage04Corotine() {
    floorObject->show();
    floor->hide();
    floorWater->show();
    // The half speed applies to the animators found under floorObject on this run.
    _animatorArray = floorObject->getAllInChildren<Animator>();
    for (const Ref<Animator>& animator : _animatorArray) animator->speed = 0.5f;
    floorCollider->hide();
    fade(startNarCanvasGroup, 0);
    co_await shortStep(11);
    co_await shortStep(12, true);
    floor->show();
    hide(floorWater, floorObject);
    // The next direction point appears only when both steps have been heard to the end; a sequence
    // stopped earlier does not reach this line.
    ForwardDirBtnArray[0]->show();
}

void StoryManager::OnClickLightAnimation() {
    stopAll();
    startSequence(LightingCorotine());
}

Routine StoryManager::LightingCorotine() {
    LightingObj->show();
    // Hidden as the narration starts, so a second click cannot restart it.
    LightCollider->hide();
    co_await shortStep(9, true);
    co_await shortStep(10);
    LightingObj->hide();
    ForwardDirBtnArray[1]->show();
}

void StoryManager::OnClickSeokguramAnimation() {
    stopAll();
    ObjectInit();
    SecokguramCollider->hide();
    startSequence(RoundHouseCorotion());
}

Routine StoryManager::RoundHouseCorotion() {
    co_await full(17, true, false, true);
    tween::lookAt(player().node(), LookAtPoint->position(), 1);
    // Opens the way to the ceiling stage by making its collider available.
    CeilingCollider->show();
}

void StoryManager::StartLockHeadCorotine() {
    current_.stop();
    // A sequence cut short leaves its highlighted materials behind, because update() restores them
    // during the following step. They are reset here before the new one begins.
    InitMat();
    source->stop();
    ObjectInit();
    startSequence(LockHeadCorotine());
}

void StoryManager::StartForwardMoveCorotine() {
    current_.stop();
    InitMat();
    source->stop();
    ObjectInit();
    startSequence(ForwardMoveCorotine());
}

// Step 13 highlights the second space and step 14 ends that in update(), so the two have to play
// in this order.
Routine StoryManager::LockHeadCorotine() {
    co_await full(13, true, false, true);
    co_await full(14, true, false);
}

Routine StoryManager::ForwardMoveCorotine() {
    co_await full(15, true, false, true);
    co_await full(16, true, false, true);
    // The third trigger zone appears only now; the first two were shown in Stage01Corotine().
    _triggerColliderObjArray[2]->show();
}

// ---- narration

Routine StoryManager::full(int n, bool showText, bool isNarCanvas, bool breaks) {
    // A number beyond a list gives an empty caption or no clip, and AudioPlay() replaces a missing
    // clip with a 2 second pause, so the course carries on. Negative numbers are not caught.
    const String text = n < narrationText.size() ? narrationText[n] : String();
    return AudioPlay(n, n < clip.size() ? clip[n] : nullptr, breaks ? newLineReplace(text) : text, showText,
                     isNarCanvas);
}

// The lookup is the same as in full(), but the overload it leads to has no pause in place of a
// clip, so n needs one.
Routine StoryManager::shortStep(int n, bool breaks) {
    const String text = n < narrationText.size() ? narrationText[n] : String();
    return AudioPlay(n, n < clip.size() ? clip[n] : nullptr, breaks ? newLineReplace(text) : text);
}

// Clip and text are taken by value because the routine goes on after the caller's temporaries are
// gone.
Routine StoryManager::AudioPlay(int index, Shared<AudioClip> playClip, String playText, bool showText,
                                bool isNarCanvas) {
    co_await nextFrame();
    if (playClip) {
        // Changes only along with a clip, so during a silent step update() keeps acting on the
        // previous number.
        _currentAudioIndex = index;
        source->setClip(playClip);
        source->play();
    }
    (isNarCanvas ? startNarTextUI : narTextUI)->setText(playText);
    if (showText) tween::fade(isNarCanvas ? startNarCanvasGroup : narCanvasGroup, 1, 0.2f);
    if (playClip)
        co_await until([voice = source] { return !voice->isPlaying(); });
    else
        co_await seconds(2);
    // Fades out whichever panel is fully shown. One that was not used is left as it is, which
    // matters for steps played without a caption.
    for (const Ref<CanvasGroup>& panel : {startNarCanvasGroup, narCanvasGroup})
        if (panel->alpha() == 1) fade(panel, 0);
}

// The plain form: the caption goes to the ordinary panel and is shown for exactly as long as the
// clip plays.
Routine StoryManager::AudioPlay(int index, Shared<AudioClip> playClip, String playText) {
    co_await nextFrame();
    _currentAudioIndex = index;
    source->setClip(playClip);
    source->play();
    narTextUI->setText(playText);
    fade(narCanvasGroup, 1);
    co_await until([voice = source] { return !voice->isPlaying(); });
    fade(narCanvasGroup, 0);
}

Routine StoryManager::AudioPlay() {
    source->setClip(_ceilingAniEffSound);
    co_await seconds(2.2f);
    source->play();
}

// Plays the clips one after another without touching _currentAudioIndex, so update() stays on the
// step it had.
Routine StoryManager::AudioPlay(List<Shared<AudioClip>> playClip, List<String>) {
    co_await nextFrame();
    for (const Shared<AudioClip>& each : playClip) {
        source->setClip(each);
        source->play();
        co_await until([voice = source] { return !voice->isPlaying(); });
    }
}

// update() calls this on each frame of a picture's time span, not just once at its start.
void StoryManager::swayleOn(int k) {
    _swayleAnimArray[k]->node().show();
    _swayleAnimArray[k]->play();
}

void StoryManager::update() {
    const float at = source ? source->time() : 0;
    // Position 0 counts as finished. It also holds in the moment before a new clip has advanced.
    const bool ended = at <= 0;
    switch (_currentAudioIndex) {
        case 3:
            // Three pictures take turns: from second 1 to 4, to 6 and to 10. The limits overlap,
            // but the first match wins, so exactly 4 still belongs to the first picture; at 5 the
            // first is hidden and the second shown.
            if (at >= 1 && at <= 4) {
                swayleOn(0);
            } else if (at >= 4 && at <= 6) {
                swayleOff(0);
                swayleOn(1);
            } else if (at >= 6 && at <= 10) {
                swayleOff(1);
                swayleOn(2);
            }
            logInfo("오디오 시간 : {0}", at);
            break;
        case 4:
            swayleOff(2);
            swayleOn(3);
            break;
        case 5: swayleOff(3); break;
        case 7:
            // Entry 0 is left out here and follows in step 8, where the others go back and it
            // stays highlighted until the clip ends.
            highlight(_firstSpaceLeftMeshRendererArray, _firstSpaceLeftChangeMaterialArray, 1);
            highlight(_firstSpaceRightMeshRendererArray, _firstSpaceRightChangeMaterialArray, 1);
            break;
        case 8:
            highlight(_firstSpaceLeftMeshRendererArray, _firstSpaceLeftInitmaterialArray, 1);
            highlight(_firstSpaceRightMeshRendererArray, _firstSpaceRightInitmaterialArray, 1);
            _firstSpaceLeftMeshRendererArray[0]->setSharedMaterial(
                (ended ? _firstSpaceLeftInitmaterialArray : _firstSpaceLeftChangeMaterialArray)[0]);
            _firstSpaceRightMeshRendererArray[0]->setSharedMaterial(
                (ended ? _firstSpaceRightInitmaterialArray : _firstSpaceRightChangeMaterialArray)[0]);
            break;
        case 13:
            highlight(_secondSpaceLeftMeshRendererArray, _secondSpaceLeftChangeMaterialArray);
            highlight(_secondSpaceRightMeshRendererArray, _secondSpaceRightChangeMaterialArray);
            break;
        case 14:
            // The highlight from step 13 is kept through this clip and removed once it is over.
            if (!ended) break;
            highlight(_secondSpaceLeftMeshRendererArray, _secondSpaceLeftInitmaterialArray);
            highlight(_secondSpaceRightMeshRendererArray, _secondSpaceRightInitmaterialArray);
            break;
        case 15:
            // Entry 7 waits for step 16. There is no limit by the material list here, unlike in
            // highlight(), so that list must be at least as long as the renderers.
            for (int i = 0; i < _thirdSpaceMeshRendererArray.size(); ++i)
                if (i != 7) _thirdSpaceMeshRendererArray[i]->setSharedMaterial(_thirdSpaceChangematerialArray[i]);
            break;
        case 16:
            highlight(_thirdSpaceMeshRendererArray, _thirdSpaceInitmaterialArray);
            _thirdSpaceMeshRendererArray[7]->setSharedMaterial(
                (ended ? _thirdSpaceInitmaterialArray : _thirdSpaceChangematerialArray)[7]);
            break;
        default: break;
    }
}

// ---- the direction points

void StoryManager::OneFormerWifeStartDirShow() { show(OneFormerWifeDirBtnArray[0], OneFormerWifeDirPosArray[0]); }

// arrived runs when the move is complete, so whatever it stops or starts waits until the player is
// there.
Tween StoryManager::moveTo(Ref<Node> target, float seconds, Callback<> arrived) {
    return tween::move(player().node(), target->position(), seconds).onComplete(std::move(arrived));
}

void StoryManager::OneFormerWifeMoveDirection(int num) {
    moveTo(OneFormerWifeDirPosArray[num], 1.5f, [this, num] {
        // The narration plays on during the move and is cut on arrival.
        stopAll();
        arriveLooping(0, num);
    });
}

// Unlike the other two families, this one does not stop the narration on arrival.
void StoryManager::LockHeadMoveDirection(int num) {
    moveTo(LockHeadDirPosArray[num], 1.5f, [this, num] { arriveLooping(1, num); });
}

void StoryManager::RoundHouseMoveDirection(int num) {
    // The target is the control itself, not its position marker, and the move takes 2.5 seconds
    // instead of 1.5.
    moveTo(RoundHouseDirBtnArray[num], 2.5f, [this, num] {
        stopAll();
        arriveLooping(2, num);
    });
}

// Leads the visitor round a ring of points by showing one at a time. For family 0 with four
// points, arriving at 0 opens 1, then 1 opens 2, 2 opens 3, and 3 opens 0 again; the second
// arrival at 0 ends the round and enables LightCollider.
void StoryManager::arriveLooping(int family, int num) {
    List<Ref<Node>>* controls[] = {&OneFormerWifeDirBtnArray, &LockHeadDirBtnArray, &RoundHouseDirBtnArray};
    List<Ref<Node>>* markers[] = {&OneFormerWifeDirPosArray, &LockHeadDirPosArray, &RoundHouseDirPosArray};
    int* counters[] = {&OneFormerWifeDirCount, &LockHeadDirCount, &RoundHouseDirCount};
    const auto point = [&](int k, bool on) {
        (*controls[family])[k]->setActive(on);
        (*markers[family])[k]->setActive(on);
    };
    const int last = controls[family]->size() - 1;
    if (num == 0) {
        // The counter tells the start of a round (0) from its end (1). ForwardMoveDirection()
        // raises those of families 1 and 2, so a counter it took from 0 to 1 makes the next
        // arrival at point 0 count as the end.
        if (*counters[family] == 0) {
            *counters[family] = 1;
            if (family == 0 && last >= 1) point(1, true);
        } else {
            *counters[family] = 0;
            if (family == 0) LightCollider->show();
            if (family == 1) show(ForwardDirBtnArray[1], ForwardDirPosArray[1]);
            if (family == 2) SecokguramCollider->show();
        }
    }
    if (family == 0) {
        floorObject->hide();
        floor->show();
        hide(floorWater, floorCollider);
    }
    // The reached point is switched off before the next is switched on. In a list with a single
    // point both are the same, and this order leaves it visible.
    point(num, false);
    if (num == last) point(0, true);
    // Point 4 of family 0 is an exception: arriving there opens no further point.
    if (num != 0 && num != last && !(family == 0 && num == 4)) point(num + 1, true);
}

// Starts the same two narrations as the trigger zones do, but without resetting materials and
// floor first. Other numbers move the player and hide the point.
void StoryManager::ForwardMoveDirection(int num) {
    moveTo(ForwardDirPosArray[num], 1.5f, [this, num] {
        stopAll();
        hide(ForwardDirBtnArray[num], ForwardDirPosArray[num]);
        if (num == 0) {
            ++LockHeadDirCount;
            startSequence(LockHeadCorotine());
        } else if (num == 1) {
            ++RoundHouseDirCount;
            startSequence(ForwardMoveCorotine());
        }
    });
}

// ---- walking

void PlayerMove::update() {
    if (!_characterController || !_camTrans) return;
    // Dropping the height keeps the player on the ground wherever the camera looks. The direction
    // is not brought back to full length, so looking 60 degrees down halves the pace.
    const auto level = [](Vec3 direction) { return Vec3(direction.x, 0, direction.z); };
    if (_isMoveForward) _characterController->walk(level(_camTrans->forward()) * _speed);
    if (_isMoveBack) _characterController->walk(level(-_camTrans->forward()) * _speed);
}

void PlayerMove::onTriggerEnter(Ref<Collider> other) {
    // Colliders without a TriggerType are ordinary scenery and are ignored.
    const Ref<TriggerType> zone = other->node().get<TriggerType>();
    if (!zone) return;
    static constexpr const char* names[] = {"None", "Forward_01", "Forward_02", "Round"};
    // Limits the value to the four names for the log, so 7 would be logged as Round. The decisions
    // below use eTriggerType() instead.
    const int kind = std::clamp(zone->_eTriggerType, 0, 3);
    logInfo("triggerType : {0}", names[kind]);
    // Hiding the zone makes it work once; walking through the same place again starts nothing
    // until a stage shows it.
    zone->node().hide();
    if (zone->eTriggerType() == eTriggerType::Forward_01) StoryManager::Instance()->StartLockHeadCorotine();
    if (zone->eTriggerType() == eTriggerType::Forward_02) StoryManager::Instance()->StartForwardMoveCorotine();
}

}  // namespace vq::app::e152002007
