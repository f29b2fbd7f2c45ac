/*
 * Takes a pupil through a set of seed stories: a click on the board picks one, the pupil is
 * teleported or walked to its place, and narration and animation routines play it. Stories 0 to 2
 * go on to a second place with a follow-up, while 3 and 4 end where they are. Click handlers,
 * routines and the timers in update() share the chosen index and find the story's data through
 * current(). Init() sets the scene back to the board; replay and home stop running routines first.
 * A separate small component turns an object to the pupil's heading when enabled.
 */
#include "lessons/e16/e161001017/seed_story.h"

#include "common/flow/sequence.h"
#include "engine/device/sensors.h"

namespace vq::app::e161001017 {

namespace {

void fadeIn(const Ref<CanvasGroup>& group, float seconds) { tween::fade(group, 1, seconds); }
void fadeOut(const Ref<CanvasGroup>& group, float seconds) { tween::fade(group, 0, seconds); }

// The zero step moves no time on. It comes before the disabling, so the animator is still enabled
// when it is evaluated for the last time.
void stopAndHold(const Ref<Animator>& animator) {
    animator->advance(0);
    animator->setEnabled(false);
}

}  // namespace

// Turns the carrier once, at enabling, to the eye's heading; later head movements do not move it.
// With a centre given, the carrier also swings round that centre, so it ends up in front of the
// pupil instead of only turning on the spot.
void ShownWhereThePupilLooks::onEnable() {
    const Ref<Camera> eye = Camera::main();
    if (!eye || !carrier) return;
    // The eye turns with the device: taken away, what is left is the way the eye looks with the device at rest.
    const Quat looks = atRest ? eye->node().rotation() * Motion::orientation().inverse() : eye->node().rotation();
    // Dropping the height keeps the carrier upright however far the pupil looks up or down.
    const Vec3 way = (looks * Vec3::forward).withY(0);
    // Looking straight up or down leaves no heading to turn to, so the carrier stays as it was.
    if (way == Vec3::zero) return;
    const Quat turned = Quat::lookRotation(way);
    if (around) {
        // The pose is saved only while none is held, so enabling twice without a disable between
        // still restores the first one.
        if (!moved_) {
            stood_ = carrier->localPosition();
            stoodTurned_ = carrier->localRotation();
            moved_ = true;
        }
        const Vec3 centre = around->position();
        // The offset from the centre gets the same turn that takes the carrier from its present
        // rotation to the new one, so its distance is kept. If it faces heading 0 and stands 2
        // units ahead of the centre, a look towards heading 90 puts it 2 units from the centre
        // along heading 90. This has to come before setRotation(), because it needs the old
        // rotation.
        carrier->setPosition(centre + turned * carrier->rotation().inverse() * (carrier->position() - centre));
    }
    carrier->setRotation(turned);
}

// Puts back the local pose saved by onEnable(). That pose is saved only when there is a centre to
// swing round, so a carrier that was merely turned keeps its new rotation.
void ShownWhereThePupilLooks::onDisable() {
    if (!moved_ || !carrier) return;
    moved_ = false;
    carrier->setLocalPosition(stood_);
    carrier->setLocalRotation(stoodTurned_);
}

void StoryManager::wake() {
    if (_mainCamera) _mainCamera->clear = CameraClear::Color;
}

// Matches on sIndex, not on the position in the list. An index that matches nothing gives the
// first entry, so the list must not be empty. Routines hold the returned reference across their
// waits, so the list must not be resized while one runs.
sSeedData& StoryManager::current() {
    for (sSeedData& data : _seedDataList) {
        if (data.sIndex == _currentPlayIndex) return data;
    }
    return _seedDataList[0];
}

// Each missing object ends the reset at that point, so the order of the checks decides how much is
// done. The chosen index is left alone: current() goes on giving the last story until another seed
// is clicked.
void StoryManager::Init() {
    _mainCamera->clear = CameraClear::Sky;
    if (!_leafsSpaceObj) return;
    _leafsSpaceObj->hide();
    if (!_seedSelectBoard) return;
    _seedSelectBoard->show();
    if (!_popupCanvasGroup) return;
    // The test is for exactly 1, here and for the seed groups below, so a group caught part-way
    // through a fade is not touched.
    if (_popupCanvasGroup->alpha() == 1) _popupCanvasGroup->setAlpha(0);
    for (int i = 0; i < _seedDataList.size(); ++i) {
        sSeedData& data = _seedDataList[i];
        for (const Ref<Particles>& particles : data.sParticleArray) {
            particles->node().hide();
            particles->stop();
        }
        for (const Ref<Animator>& animator : data.sAnimatorArray) {
            animator->rebind();
            animator->setEnabled(false);
        }
        // This goes by list position, not sIndex. The entry at position 3 keeps its main objects
        // in sight; the others keep only their first, as the loop starts at 1.
        if (i != 3) {
            for (int k = 1; k < data.sMainObj.size(); ++k) data.sMainObj[k]->hide();
        }
        logInfo("{0}", data.sDescPopupGroup->node().name());
        data.sDescPopupGroup->setAlpha(0);
        data.sDescPopupGroup->interactable = false;
        data.sDescPopupGroup->blocksRaycasts = false;
        data.sDescPopupGroup->node().hide();
        data.sPointObj->hide();
        if (data.sSpacePointObj) data.sSpacePointObj->hide();
        hide(data.sSeedObj);
        if (data.sSeedCanvasGroup->alpha() == 1) fadeOut(data.sSeedCanvasGroup, 0.2f);
    }
    hide(_customBtnArray);
    if (_effAudioSource->clip()) _effAudioSource->stop();
    hide(_animalOnSeedCanvasObjArray, _birdSeedCanvasObj);
    // With the flags down, update() leaves the timed canvas objects alone, and the zeroed clocks
    // let the next viewing start from its beginning.
    _isDogPlay01 = _isDogPlay02 = false;
    _animalOnTime01 = _animalOnTime02 = 0;
    _isBirdPlay = false;
    _birdTime = 0;
}

// ---- moving the pupil

void StoryManager::whenMoverFree(std::function<void()> request) {
    if (PlayerController::Instance()->isMove) {
        pending_ = std::move(request);
        return;
    }
    request();
}

void StoryManager::turnTowards(Ref<Node> target) {
    // An earlier turn still under way would pull the view against this one.
    tween::kill(_playerRotate);
    const Vec3 from = _playerRotate->position();
    Vec3 toward = target->position() - from;
    toward.y = 0;
    Vec3 facing = _playerRotate->forward();
    facing.y = 0;
    // Both directions are flattened first, so only the sideways turn counts. A target straight
    // above or below has no flat direction, and the angle is then taken as 0.
    const float angle = toward.length() > 0 && facing.length() > 0 ? angleBetween(facing, toward) : 0;
    // The time grows with the angle, which keeps the turning speed even: 90 gives 1.5 and 180
    // gives 3.
    _duration = angle / 30 * 0.5f;
    // Aiming at a point at the view's own height keeps the view level, whatever the target's
    // height.
    tween::lookAt(_playerRotate, Vec3(target->position().x, from.y, target->position().z), _duration)
        .ease(Ease::Linear)
        .onComplete([this] {
            // The mover turns the view on from its own angles at the pupil's next drag or walk: from where this turn
            // left it, not from where the last walk did.
            const Ref<PlayerController> mover = PlayerController::Instance();
            if (!mover) return;
            mover->x = _playerRotate->rotation().eulerAngles().y;
            mover->y = 0;
        });
}

// Only the first point is walked to. A callback is stored in the member before the points are
// checked, and an empty one leaves the stored one in place to be called on arrival.
void StoryManager::CharacterMove(Ref<Node> player, Callback<> callback, const List<Ref<Node>>& points) {
    if (callback) OnCompleteCallBack = callback;
    if (points.empty()) return;
    const float distance = (points[0]->position() - player->position()).length();
    // The added 1 keeps the walk from being instant when the point is very near: 4 units take 5
    // seconds, and no distance at all takes 1.
    tween::move(player, points[0]->position(), distance + 1).ease(Ease::Linear).onComplete([this] {
        if (OnCompleteCallBack) OnCompleteCallBack();
    });
}

// Both ways of getting there end in OnMoveCallBack(), which reads current(), so the index is set
// before the move is asked for. An index without an entry hides the board and moves nobody.
void StoryManager::OnClickSeedBtn(int index) {
    _seedSelectBoard->hide();
    for (sSeedData& data : _seedDataList) {
        if (data.sIndex != index) continue;
        _currentPlayIndex = index;
        if (index == 0 || index == 1) {
            PlayerController::Instance()->CharacterTeleport({this, &StoryManager::OnMoveCallBack}, data.sMoveTrans[0]);
            turnTowards(&data.sAnimatorArray[0]->node());
        } else {
            PlayerController::Instance()->CharacterMove({this, &StoryManager::OnMoveCallBack}, {data.sMoveTrans[0]});
        }
    }
}

// Makes the story's place ready to start, after the first arrival and again after a replay, so it
// must clear whatever an earlier viewing left in the timers.
void StoryManager::OnMoveCallBack() {
    if (!_customBtnArray[0]->active()) _customBtnArray[0]->show();
    _leafsSpaceObj->hide();
    current().sPointObj->show();
    _isDogPlay01 = _isDogPlay02 = false;
    _animalOnTime01 = _animalOnTime02 = 0;
    _isBirdPlay = false;
    _birdTime = 0;
    show(_waterSeedObjArray);
}

// Arrival at the second place. Stories without a point there just show the leaves.
void StoryManager::TeleportCompleCallback() {
    logInfo("_currentPlayIndex : {0}", _currentPlayIndex);
    _leafsSpaceObj->show();
    if (current().sSpacePointObj) current().sSpacePointObj->show();
}

void StoryManager::showEndButtons() {
    if (!_customBtnArray[1]->active()) _customBtnArray[1]->show();
}

// ---- a story

Routine StoryManager::coStartContent() {
    sSeedData& data = current();
    data.sPointObj->hide();
    co_await coAudioPlayAndPopup(data.sMainAudioClipArray[0], data.sPopupText, true);
    CharacterMove(PlayerController::Instance()->node(), {}, {data.sMoveTrans[1]});
    co_await coAnimatorPlay();
}

// The clip and text are taken by value because the routine outlives the call that started it. With
// show false only the sound plays, as for the description, which brings its own popup.
Routine StoryManager::coAudioPlayAndPopup(Shared<AudioClip> clip, String text, bool show) {
    if (show) {
        if (_popupCanvasGroup->alpha() == 0) fadeIn(_popupCanvasGroup, 0.5f);
        _popupText->setText(newLineReplace(text));
    }
    _audioSource->setClip(clip);
    _audioSource->play();
    // Without a clip there is nothing to wait for, and the closing steps follow directly.
    co_await seconds(clip ? clip->length() : 0);
    if (_popupCanvasGroup->alpha() == 1) fadeOut(_popupCanvasGroup, 0.5f);
    // Looked up after the wait, so it is the popup of the story chosen by then. This is also what
    // fades the description out when its narration ends.
    const Ref<CanvasGroup> desc = current().sDescPopupGroup;
    if (desc->alpha() == 1) fadeOut(desc, 0.5f);
}

Routine StoryManager::coAnimatorPlay() {
    sSeedData& data = current();
    // A copy, so the branch taken and the later log lines keep to this story even if the index
    // changes during a wait.
    const int story = _currentPlayIndex;
    const Ref<Animator> main = data.sAnimatorArray[0];
    main->node().show();
    main->setEnabled(true);
    if (story == 1) {
        // Only the opening speed: update() slows the dog down and brings it to normal speed by its
        // own clock once the flag below is set.
        main->speed = 2;
        _isDogPlay01 = true;
    }
    main->play(data.sAnimatorName[0]);
    logInfo("coAnimatorPlay : {0}", data.sAnimatorName[0]);
    animationClip = data.sAnimatorName[0];
    logInfo("coAnimatorPlay : {0}", story);
    const float length = main->clipLength(animationClip);
    // The helpers capture by reference, which holds across the waits because the locals live as
    // long as the routine. Stopping also shows the nodes; it is Init() that hides them.
    const auto particles = [&](bool on) {
        for (const Ref<Particles>& each : data.sParticleArray) {
            each->node().show();
            on ? each->play() : each->stop();
        }
    };
    const auto effect = [&] {
        _effAudioSource->setClip(data.sEffAudioClipArray[0]);
        _effAudioSource->play();
    };
    const Callback<> followUp{this, &StoryManager::TeleportCompleCallback};
    switch (story) {
        case 0:
            effect();
            co_await seconds(length);
            particles(true);
            co_await seconds(10);
            PlayerController::Instance()->CharacterTeleport(followUp, _spaceTrans);
            particles(false);
            break;
        case 1:
            effect();
            co_await seconds(length);
            stopAndHold(main);
            // Ends the clock in update() before the pupil leaves, so it no longer changes the
            // speed of the held animator.
            _isDogPlay01 = false;
            _animalOnTime01 = 0;
            PlayerController::Instance()->CharacterTeleport(followUp, _spaceTrans);
            particles(false);
            break;
        case 2: {
            effect();
            const Ref<Node> birdA = &main->node();
            const Ref<Node> birdB = &data.sAnimatorArray[1]->node();
            birdA->setLocalPosition(_bridMovePointArray[0]->localPosition());
            co_await seconds(length);
            particles(false);
            co_await tween::moveLocal(birdA, _bridMovePointArray[1]->localPosition(), 2.5f);
            birdA->hide();
            // The jump to the third point is made while the bird is hidden, so it is not seen.
            // From there coBridAniPlaySub() shows it again for the second flight.
            birdA->setLocalPosition(_bridMovePointArray[2]->localPosition());
            birdB->show();
            co_await coBridAniPlaySub(birdA, birdB);
            break;
        }
        case 3: {
            const Ref<Animator> second = data.sAnimatorArray[1];
            second->setEnabled(true);
            second->play(data.sAnimatorName[1]);
            particles(true);
            for (int i = 0; i < _fruitBurstEffAudioSourceArray.size(); ++i) {
                const Ref<AudioSource>& source = _fruitBurstEffAudioSourceArray[i];
                source->setClip(data.sEffAudioClipArray[0]);
                // Each burst sound waits as long as the particles at the same position in the
                // list. With 3 particle systems and 5 sources, the last two sound at once.
                source->playDelayed(i < data.sParticleArray.size() ? data.sParticleArray[i]->delay : 0);
            }
            co_await seconds(length);
            fadeIn(data.sSeedCanvasGroup, 0.5f);
            stopAndHold(main);
            stopAndHold(second);
            particles(false);
            showEndButtons();
            break;
        }
        case 4:
            _effAudioSource->setClip(data.sEffAudioClipArray[0]);
            // The same sound is played three times, at 2.24, 3.04 and 3.84 seconds after the
            // animation starts.
            co_await seconds(2.24f);
            _effAudioSource->play();
            co_await seconds(0.8f);
            _effAudioSource->play();
            co_await seconds(0.8f);
            _effAudioSource->play();
            logInfo("연꽃 length{0}", length);
            co_await seconds(length - 2.24f - 0.8f);
            main->setEnabled(false);
            hide(_waterSeedObjArray);
            logInfo("연꽃 : {0}", story);
            CharacterMove(PlayerController::Instance()->node(), {}, {_lotusPlayerPos});
            fadeIn(data.sSeedCanvasGroup, 0.5f);
            showEndButtons();
            particles(false);
            break;
        default: break;
    }
}

// The middle and end of the bird story: the second bird plays its part while the first is hidden,
// then they change places and the first flies from the third point to the fourth. The teleport
// waits for that flight.
Routine StoryManager::coBridAniPlaySub(Ref<Node> birdA, Ref<Node> birdB) {
    sSeedData& data = current();
    const Ref<Animator> landing = data.sAnimatorArray[1];
    data.sMainObj[1]->show();
    landing->setEnabled(true);
    landing->play(data.sAnimatorName[0]);
    co_await seconds(landing->clipLength(data.sAnimatorName[1]));
    stopAndHold(landing);
    birdA->show();
    birdB->hide();
    data.sMainObj[1]->hide();
    co_await tween::moveLocal(birdA, _bridMovePointArray[3]->localPosition(), 2.5f);
    stopAndHold(data.sAnimatorArray[0]);
    birdA->hide();
    PlayerController::Instance()->CharacterTeleport({this, &StoryManager::TeleportCompleCallback}, _spaceTrans);
}

// ---- the follow-up place

void StoryManager::OnClick_SpacePlay() {
    sSeedData& data = current();
    if (data.sSpacePointObj) data.sSpacePointObj->hide();
    switch (_currentPlayIndex) {
        case 0:
            data.sMainObj[1]->show();
            run(coWindAniPlaySub());
            break;
        case 1:
            data.sMainObj[1]->show();
            // The dog that plays comes into sight with it, as again on a second viewing: its routine puts it away.
            data.sAnimatorArray[1]->node().show();
            data.sAnimatorArray[1]->setEnabled(true);
            data.sAnimatorArray[1]->play("Take 001");
            _isDogPlay02 = true;
            run(coDogAniPlaySub());
            break;
        case 2: {
            const Ref<Animator> flock = data.sAnimatorArray[2];
            flock->node().show();  // likewise the bird that flies off
            data.sMainObj[2]->show();
            flock->speed = 0.5f;
            flock->setEnabled(true);
            data.sMainObj[2]->hide();
            data.sMainObj[2]->show();
            flock->play(data.sAnimatorName[2]);
            _isBirdPlay = true;
            run(coBirdAniPlaySub());
            break;
        }
        default: break;
    }
}

Routine StoryManager::coWindAniPlaySub() {
    sSeedData& data = current();
    co_await seconds(10);
    CharacterMove(PlayerController::Instance()->node(), {}, {_subSpaceTrans});
    fadeIn(data.sSeedCanvasGroup, 0.5f);
    showEndButtons();
    // The end button is already up by now; the object stays in sight for ten more seconds, 20 in
    // all.
    co_await seconds(10);
    data.sMainObj[1]->hide();
}

// Common end of the dog and bird follow-ups. Rebinding takes the animator back to its starting
// state, and the hidden node is shown again by OnClick_SpacePlay() at the next viewing.
void StoryManager::endFollowUp(const Ref<Animator>& animator) {
    animator->rebind();
    animator->setEnabled(false);
    animator->node().hide();
    fadeIn(current().sSeedCanvasGroup, 0.5f);
    CharacterMove(PlayerController::Instance()->node(), {}, {_subSpaceTrans});
    showEndButtons();
}

Routine StoryManager::coDogAniPlaySub() {
    sSeedData& data = current();
    co_await seconds(data.sAnimatorArray[1]->clipLength(data.sAnimatorName[1]));
    endFollowUp(data.sAnimatorArray[1]);
}

Routine StoryManager::coBirdAniPlaySub() {
    sSeedData& data = current();
    // The flock plays at half speed, and the wait is the clip length plus 5 seconds: a 4-second
    // clip gives 9.
    co_await seconds(data.sAnimatorArray[2]->clipLength(data.sAnimatorName[2]) + 5);
    endFollowUp(data.sAnimatorArray[2]);
}

Routine StoryManager::coLeafs() {
    _leafsAnimator->setEnabled(true);
    _leafsAnimator->play("leafs 1");
    co_await seconds(_leafsAnimator->clipLength("leafs 1"));
    stopAndHold(_leafsAnimator);
}

// ---- timers and keys

void StoryManager::update() {
    if (Input::keyDown(Key::Q)) OnClickDescBtn();
    if (Input::keyDown(Key::W)) OnClickReplayBtn();
    // The slot is emptied before the request runs, so a request that stores a new one does not
    // lose it.
    if (pending_ && !PlayerController::Instance()->isMove) std::exchange(pending_, nullptr)();

    const float step = Time::delta();
    if (_currentPlayIndex == 1 && _isDogPlay01 && _animalOnSeedCanvasObjArray.size() > 0) {
        _animalOnTime01 += step;
        const Ref<Animator> dog = current().sAnimatorArray[0];
        // The two tests run in this order so that the later time wins once both have passed. With
        // times of 3 and 5, the dog keeps its opening speed up to 3, goes at half speed from 3 to
        // 5 and at normal speed after that; the canvas object shows from 7 to 9.
        if (_animalOnTime01 >= _animalOnSpeedTime01) {
            logInfo("_animalOnSpeedTime01");
            dog->speed = 0.5f;
        }
        if (_animalOnTime01 >= _animalOnSpeedTime02) {
            logInfo("_animalOnSpeedTime02");
            dog->speed = 1;
        }
        _animalOnSeedCanvasObjArray[0]->setActive(_animalOnTime01 >= _animalOnSpeedTime02 + 2 &&
                                                  _animalOnTime01 < _animalOnSpeedTime02 + 4);
    }
    if (_currentPlayIndex == 1 && _isDogPlay02 && _animalOnSeedCanvasObjArray.size() > 1) {
        _animalOnTime02 += step;
        // Set before the flag is cleared, so the pass that reaches 6 seconds also hides the
        // object. The bird's clock below relies on the same order.
        _animalOnSeedCanvasObjArray[1]->setActive(_animalOnTime02 >= 2 && _animalOnTime02 < 6);
        if (_animalOnTime02 >= 6) {
            _isDogPlay02 = false;
            _animalOnTime02 = 0;
        }
    }
    if (_currentPlayIndex == 2 && _isBirdPlay) {
        _birdTime += step;
        _birdSeedCanvasObj->setActive(_birdTime >= _birdSpeedTime01 && _birdTime < _birdSpeedTime02);
        if (_birdTime >= _birdSpeedTime02) {
            _isBirdPlay = false;
            _birdTime = 0;
        }
    }
}

// ---- the description, replay and home

void StoryManager::showPage(int page) {
    sSeedData& data = current();
    if (page >= 0 && page < data.sSpriteArray.size()) data.sDescBGImage->setSprite(data.sSpriteArray[page]);
    data.sDescBGImage->node().show();
}

void StoryManager::OnClickDescBtn() {
    _currentDescIndex = 0;
    for (sSeedData& data : _seedDataList) data.sDescBGImage->node().hide();
    sSeedData& data = current();
    data.sDescPopupGroup->node().show();
    fadeIn(data.sDescPopupGroup, 0.5f);
    showPage(0);
    run(coAudioPlayAndPopup(data.sMainAudioClipArray[1], "", false));
}

void StoryManager::OnClickLeftBtn() {
    // Counting at least one page keeps the index at 0 for a story without pictures. Otherwise it
    // wraps: with 3 pages, left from 0 goes to 2, and right from 2 goes to 0.
    const int pages = std::max(1, int(current().sSpriteArray.size()));
    _currentDescIndex = _currentDescIndex == 0 ? pages - 1 : _currentDescIndex - 1;
    logInfo("OnClickLeftBtn : {0}", _currentDescIndex);
    showPage(_currentDescIndex);
}

void StoryManager::OnClickRightBtn() {
    const int pages = std::max(1, int(current().sSpriteArray.size()));
    _currentDescIndex = _currentDescIndex >= pages - 1 ? 0 : _currentDescIndex + 1;
    logInfo("OnClickRightBtn : {0}", _currentDescIndex);
    showPage(_currentDescIndex);
}

void StoryManager::OnClickCloseBtn() {
    const Ref<CanvasGroup> group = current().sDescPopupGroup;
    // The node is hidden only after the fade, or the fade would not be seen. The group is captured
    // itself, so the right popup is hidden even if another story is chosen meanwhile.
    tween::fade(group, 0, 0.5f).onComplete([group] { group->node().hide(); });
}

// Stops the story at once, but the teleport may have to wait for the mover. After it,
// OnMoveCallBack() offers the same story again from its first point.
void StoryManager::OnClickReplayBtn() {
    for (sSeedData& data : _seedDataList) {
        for (const Ref<Particles>& particles : data.sParticleArray) particles->stop();
        for (const Ref<Animator>& animator : data.sAnimatorArray) {
            animator->rebind();
            animator->setEnabled(false);
        }
    }
    fadeOut(current().sSeedCanvasGroup, 0.2f);
    _customBtnArray[1]->hide();
    // A routine left waiting would wake later and go on with the old viewing in the middle of the
    // new one.
    stopAllRoutines();
    // A walk of the lesson's own would carry the pupil off again after the teleport.
    tween::kill(PlayerController::Instance()->node());
    whenMoverFree([this] {
        PlayerController::Instance()->CharacterTeleport(
            [this] {
                const Ref<CanvasGroup> group = current().sDescPopupGroup;
                tween::fade(group, 0, 0.1f).onComplete([group] { group->node().hide(); });
                OnMoveCallBack();
            },
            current().sMoveTrans[0]);
    });
}

void StoryManager::OnClickInitBtn() {
    stopAllRoutines();
    tween::kill(PlayerController::Instance()->node());
    whenMoverFree([this] {
        PlayerController::Instance()->CharacterTeleport(
            [this] {
                turnTowards(_seedSelectBoard);
                _playerRotate->setLocalRotation(Quat());
            },
            _playerInitPos);
        // Runs straight after the teleport is asked for, not on arrival. It also shows the board,
        // so the check for hiding it again has to follow.
        Init();
        // The board waits for the pupil at home, where the teleport's dark sets the pupil down: shown at once, it stood
        // far off, seen from behind with its names too small to read, as the view went dark.
        if (distance(PlayerController::Instance()->node().position(), _playerInitPos->position()) > 0.01f) {
            _seedSelectBoard->hide();
            run(coBoardAtHome());
        }
    });
}

// Checks the position until the pupil is within 0.01 of home, the same limit that decided to hide
// the board. Pressing home again stops this wait with the other routines and starts a new one if
// needed.
Routine StoryManager::coBoardAtHome() {
    co_await until([this] {
        return distance(PlayerController::Instance()->node().position(), _playerInitPos->position()) <= 0.01f;
    });
    _seedSelectBoard->show();
}

}  // namespace vq::app::e161001017
