/*
 * Runs the hunting, fishing, grinding and cooking scenes and poses the parents at the entry and
 * the ending. Resting the gaze on an activity's target leads to one handler, which picks the
 * branch by the target's name and chains tweens, timers and narration, each step begun by the end
 * of the one before. The chain closes with a state change, to the lobby after the first three and
 * to the ending after cooking. Resting poses are recorded in wake and start, and the reset methods
 * later put things back by them.
 */
#include "lessons/e13/e132002097/lesson.h"

namespace vq::app::e132002097 {

namespace {

float clipTime(const String& name) {
    return SoundManager::Instance()->GetClipTime(name, SoundManager::Sound_Type::Narration);
}

/// Says the line, and goes on a second after its whole seconds.
void narrateThen(const String& name, Callback<> then) {
    narrate(name);
    // The next step hangs on this timer and not on the sound itself: a clip time of 4 goes on
    // after 5 seconds.
    startTimer(clipTime(name) + 1, then);
}

}  // namespace

// The four targets share one handler and stay hidden until their activity's Start method shows
// them. The pose of ChangOrigin is kept here for Reset_HUNTING.
void AnimationControl::wake() {
    for (const Ref<Node> target : {GazeTarget_HUNTING, GazeTarget_FISHING, GazeTarget_GRINDING, GazeTarget_COOKING}) {
        VRControl_Extension::GazeObject(target, Callback<Ref<Node>>{this, &AnimationControl::OnGazeButtonClicked});
        target->hide();
    }
    ChangOriginParent = ChangOrigin->parent();
    ChangOriginPos = ChangOrigin->localPosition();
    ChangOriginRot = ChangOrigin->localEuler();
    show(BoarExtraGroup);
}

void AnimationControl::start() {
    // Emptied first, so that index i here stays the place of TogiStartModels[i].
    TogiStartPosOrigin.clear();
    for (const Ref<Node> pot : TogiStartModels) TogiStartPosOrigin.add(pot->localPosition());
    StartAnimation(EndingFatherAnim, "Father_Sit_Talk02");
    StartAnimation(EndingMotherAnim, "Mother_Talk");
}

void AnimationControl::BlendAnimation(Ref<ClipPlayer> anim, const String& name) {
    anim->setEnabled(true);
    anim->crossFade(name);
}

void AnimationControl::RewindAnimation(Ref<ClipPlayer> anim, const String& name) {
    anim->setEnabled(true);
    anim->play(name);
    // The rewind takes no clip name, so play comes first to choose the clip.
    anim->rewind();
}

void AnimationControl::showArrow() {
    // A state with no entry in the map simply shows no arrow.
    if (lobby().PosArrows.contains(currentState())) show(lobby().PosArrows[currentState()]);
}

void AnimationControl::OnGazeButtonClicked(Ref<Node> object) {
    click();
    lobby().HidePosArrows();
    // The activity counts as done from the gaze on, not from the end of its scene. This must come
    // before the branches, whose last step changes the current state.
    main().AddCompletedContentState(currentState());
    const String& name = object->name();
    if (name == GazeTarget_HUNTING->name()) {
        hide(GazeTarget_HUNTING);
        lobby().HideDoguDlgAndGlobalButtons();
        const Vec3 rest = ChangBullet->localPosition();
        // Draws back half a unit along the line from the parent's origin: a rest of (3, 0, 4) has
        // the direction (0.6, 0, 0.8) and goes to (3.3, 0, 4.4). The shot then starts from that
        // drawn place.
        tween::moveLocal(ChangBullet, rest + rest.normalized() * 0.5f, 0.5f).onComplete([this] {
            simul->Shoot(ChangBullet, ChangBullet->position(), endPoint, g, heightGo->position().y, true,
                         {this, &AnimationControl::OnComplete_HUNTING});
        });
    } else if (name == GazeTarget_FISHING->name()) {
        Reset_FISHING();
        lobby().HideDoguDlgAndGlobalButtons();
        Timer::Instance()->Stop();
        // The waits and moves add up to 2 + 1 + 2 + 1 = 6 seconds before the narration starts.
        startTimer(2, [this] {
            show(FishModel);
            // From here the line follows HookTarget, no longer the node that Reset_FISHING gave
            // it.
            FishingLineIK->target = HookTarget;
            tween::moveLocal(HookTarget, FishingHookPos_End->localPosition(), 1).onComplete([this] {
                startTimer(2, [this] {
                    tween::moveLocal(FishingLineIK->target, FishingHookPos_End->localPosition(), 1).onComplete([this] {
                        narrateThen("fishing3", [this] {
                            Exit_FISHING();
                            changeState(CS::LOBBY);
                        });
                    });
                });
            });
        });
    } else if (name == GazeTarget_GRINDING->name()) {
        hide(GazeTarget_GRINDING);
        show(GrindingMainModel);
        StartAnimation(AnimStone, "");
        StartAnimation(AnimHand, "");
        lobby().HideDoguDlgAndGlobalButtons();
        Timer::Instance()->Stop();
        startTimer(1, [this] {
            narrateThen("grinding3", [this] {
                hide(GrindingMainModel);
                changeState(CS::LOBBY);
                for (const Ref<ClipPlayer> player : {AnimStone, AnimHand}) {
                    player->rewind();
                    player->stop();
                }
            });
        });
    } else if (name == GazeTarget_COOKING->name()) {
        hide(GazeTarget_COOKING);
        lobby().HideDoguDlgAndGlobalButtons();
        // The camera waits until the last pot has arrived. This branch alone leads to the ending
        // instead of the lobby.
        MoveToEndTogiRecursive(0, [] {
            Timer::Instance()->Stop();
            startTimer(0.5f, [] {
                vr().MoveMainCamera(CamPosGroup::Instance()->COOKING_CLOSE_UP->position(), 0.5f,
                                    [] { narrateThen("cooking3", [] { changeState(CS::ENDING); }); });
            });
        });
    }
}

void AnimationControl::OnComplete_HUNTING(Ref<Node> /*bullet*/) {
    Timer::Instance()->Stop();
    hide(GazeTarget_HUNTING);
    lobby().HideDoguDlgAndGlobalButtons();
    StartAnimation(AnimBoar, "Death");
    // The camera moves in only after the whole length of the death clip, so the fall is seen from
    // the wider place.
    after(AnimBoar->length("Death"), [] {
        vr().MoveMainCamera(CamPosGroup::Instance()->HUNTING_CLOSE_UP->position(), 1,
                            [] { narrateThen("hunting3", [] { changeState(CS::LOBBY); }); });
    });
}

void AnimationControl::Reset_HUNTING() {
    show(Models::Instance()->BoarModel);
    StartAnimation(AnimBoar, "IdleLookAround");
    // The parent is set back before the moves, since the kept position and rotation are local to
    // it; under another parent the same numbers would be another place.
    ChangBullet->setParent(ChangOriginParent);
    tween::moveLocal(ChangBullet, ChangOriginPos, 0.1f);
    tween::rotateLocal(ChangBullet, ChangOriginRot, 0.1f);
    hide(GazeTarget_HUNTING, ChangBullet);
}

void AnimationControl::Start_HUNTING() {
    click();
    show(GazeTarget_HUNTING, ChangBullet);
    showArrow();
}

void AnimationControl::Start_FISHING() {
    show(FishingMainModel);
    // Kept in a local so that both moves act on the same node, even if the chain is given another
    // target between them. The gaze target appears after 0.1 + 1 + 0.5 = 1.6 seconds.
    const Ref<Node> hook = FishingLineIK->target;
    tween::moveLocal(hook, FishingHookPos_PreStart->localPosition(), 0.1f).onComplete([this, hook] {
        tween::moveLocal(hook, FishingHookPos_Start->localPosition(), 1).onComplete([this] {
            startTimer(0.5f, [this] {
                click();
                showArrow();
                show(GazeTarget_FISHING);
            });
        });
    });
}

void AnimationControl::Reset_FISHING() {
    hide(GazeTarget_FISHING);
    // The old target is moved before the chain changes over. The other way round, the new target
    // would be set to its own position and the old one left behind.
    FishingLineIK->target->setPosition(FishHookTargetModel->position());
    FishingLineIK->target = FishHookTargetModel;
    hide(FishHookTargetModel, FishModel);
}

void AnimationControl::Exit_FISHING() {
    hide(FishingMainModel, FishModel);
    show(FishHookTargetModel);
    // After a catch the chain's target is still HookTarget, so that is the node sent back to the
    // place before the start.
    tween::moveLocal(FishingLineIK->target, FishingHookPos_PreStart->localPosition(), 0.01f);
}

void AnimationControl::Start_GRINDING() {
    click();
    show(GazeTarget_GRINDING);
    showArrow();
}

void AnimationControl::Reset_COOKING() {
    hide(GazeTarget_COOKING);
    show(CookingFishs, CookingBoar, CookingSusu);
    ResetTogiPositions();
    show(CookingTogis);
}

void AnimationControl::Start_COOKING() {
    click();
    show(GazeTarget_COOKING);
    showArrow();
}

void AnimationControl::Exit_COOKING() {
    hide(GazeTarget_COOKING, CookingFishs, CookingBoar, CookingSusu);
    ResetTogiPositions();
    hide(CookingTogis);
}

void AnimationControl::ResetTogiPositions() {
    // Bounded by both lists: before start has recorded the places nothing moves, and a pot added
    // later without a recorded place is left where it is.
    for (int index = 0; index < TogiStartModels.size() && index < TogiStartPosOrigin.size(); ++index) {
        tween::moveLocal(TogiStartModels[index], TogiStartPosOrigin[index], 0.01f);
    }
}

// Moves one pot at a time, by way of the shared middle place, and calls itself for the next index
// once the pot has arrived. The first index missing or empty in either list ends the run: with 3
// pots and 2 end places, two pots move in about 2 seconds and onCompleted follows. With empty
// lists it is called at once.
void AnimationControl::MoveToEndTogiRecursive(int idx, Callback<> onCompleted) {
    const bool hasPot = TogiStartModels.hasIndex(idx) && TogiStartModels[idx];
    const bool hasEnd = TogiEndPos.hasIndex(idx) && TogiEndPos[idx];
    if (!hasPot || !hasEnd) return onCompleted();
    const Ref<Node> pot = TogiStartModels[idx];
    tween::moveLocal(pot, TogiMoveMiddlePos->localPosition(), 0.5f).onComplete([this, pot, idx, onCompleted] {
        tween::moveLocal(pot, TogiEndPos[idx]->localPosition(), 0.5f).onComplete([this, idx, onCompleted] {
            MoveToEndTogiRecursive(idx + 1, onCompleted);
        });
    });
}

// Only the entry and the ending have something to set up here; in other states the call does
// nothing.
void AnimationControl::Prepare() {
    if (currentState() == CS::ENTRY) Prepare_ENTRY();
    if (currentState() == CS::ENDING) Prepare_ENDING();
}

// The idle clips start on the entry parents, the ones shown.
void AnimationControl::Prepare_ENTRY() {
    show(EntryMotherModel, EntryFatherModel);
    StartAnimation(EntryMotherAnim, "Mother_Idle");
    StartAnimation(EntryFatherAnim, "Father_Idle");
    show(BoarExtraGroup);
}

void AnimationControl::Prepare_ENDING() {
    show(endingObjects());
    StartAnimation(EndingMotherAnim, "Mother_Sit_Idle");
    StartAnimation(EndingFatherAnim, "Father_Sit_Idle");
}

void AnimationControl::PlayHideClouds(float duration, Callback<> onCompleted) {
    Clouds->PlayHideClouds(duration, onCompleted);
}

void EndingAnimationCtrl::update() {
    // Reads and clears the flag in one step, so one StartPlay gives one run although update comes
    // again and again.
    if (!std::exchange(_isStart, false)) return;
    animations().PlayEndingFatherAnimation();
    narrate("ending1", [this] {
        animations().RewindEndingFatherAnimation();
        animations().PlayEndingMotherAnimation();
        narrate("ending2", [this] {
            animations().PlayEndingFatherAnimation();
            // The field is emptied before the callback runs, so a callback that calls StartPlay
            // again keeps its new one.
            narrate("ending3", [this] { std::exchange(_onCompleted, {})(); });
        });
    });
}

}  // namespace vq::app::e132002097
