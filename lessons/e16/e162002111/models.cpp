/*
 * Runs the hands-on part of the lesson: a gazed piece of trash is swapped for a movable copy,
 * carried to the question board, and later prepared in front of the camera and dropped into its
 * bin. Each type has a fixed model, a copy and its own animation sequence, written as nested
 * callbacks so that every step waits for the one before. The current trash type, held by Main,
 * links the gaze click to the sequence and the bin. Poses recorded at wake let the reset methods
 * undo what a sequence moved, and the set of completed types decides which gaze targets come back.
 */
#include "lessons/e16/e162002111/lesson.h"

namespace vq::app::e162002111 {

namespace {

AnimationControl& clips() { return *AnimationControl::Instance(); }

/// Starts the clip and calls `then` after its length times `share`, plus `extra` seconds.
void startThen(Ref<ClipPlayer> anim, const String& clip, float share, float extra, Callback<> then) {
    // StartAnimation() fills this in, so the timer below works with the real clip length. For a 2
    // second clip, share 0.5 and extra 0 call `then` after 1 second, while share 1 and extra 0.5
    // do so after 2.5.
    float length = 0;
    clips().StartAnimation(anim, clip, length);
    startTimer(length * share + extra, then);
}

}  // namespace

// Registers the gaze targets and records the resting poses. The recording must come before
// ResetAllModels(), because the resets look up restPoses and would otherwise find no entry for the
// parts they restore.
void Models::wake() {
    const std::pair<TrashType, Ref<Node>> offered[] = {{TrashType::pet, PetGaze},
                                                       {TrashType::glass, GlassGaze},
                                                       {TrashType::paperbox, PaperBoxGaze},
                                                       {TrashType::note, NoteGaze},
                                                       {TrashType::vinyl, VinylGaze}};
    for (const auto& [type, gaze] : offered) {
        VRControl_Extension::GazeObject(gaze, Callback<Ref<Node>>{this, &Models::OnGazeButtonClicked});
        _gazeTrashObjects.add({type, gaze});
    }
    // World pose, unlike the local poses kept for the carried parts below; Reset_Note() writes it
    // back with the matching world setters.
    NoteAnimeOriginPos = NoteAnim->node().position();
    NoteAnimeOriginAngle = NoteAnim->node().rotation().eulerAngles();
    // What the preparations carry into the bins, so that a retry finds each item whole in its place.
    const Ref<Node> carried[] = {GlassCopyAnimIdle->node(), PetCopyAnimCompression->node(), CanCopyAnimIdle->node(),
                                 PaperBoxCopyAnimFold->node()};
    for (const Ref<Node> part : carried) {
        restPoses.set(part, {part->localPosition(), part->localEuler()});
    }
    AllTrashGazeOff();
    ResetAllModels(true);
}

// Puts a part back where wake() found it relative to its parent, so it follows the copy wherever
// that has been placed. Only the parts listed in `carried` have an entry.
void Models::restorePose(Ref<Node> part) {
    const auto& [position, euler] = restPoses[part];
    part->setLocalPosition(position);
    part->setLocalEuler(euler);
}

void Models::OnGazeButtonClicked(Ref<Node> gazed) {
    stopSound();
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
    // The type comes from the node's name, not from _gazeTrashObjects, so each gaze node's name
    // must contain the enum name of its type.
    const TrashType type = Main::GetContainTrashTypeFromString(gazed->name());
    if (type == TrashType::none) {
        return logError("*** [ Models ] OnGazeButtonClicked - Unkonw trashType : " + gazed->name());
    }
    logInfo("*** [ Models ] OnGazeButtonClicked : {0}, TrashType : {1}", gazed->name(), enumName(type));
    const Ref<Node> fixed = GetFixedModelObject(type), copy = GetCopyModelObject(type);
    // Leaving here, before any state is changed, keeps a type without models from being marked as
    // completed or switching off the other targets.
    if (!fixed || !copy) return;
    board().MainTitleText->hide();
    // All targets go dark so that no second piece can be picked while this one is being handled.
    AllTrashGazeOff();
    // PlayTrashAnimationSequence() and the drop into the bin read the type from Main later on, so
    // it has to stay unchanged until the sequence has ended.
    main().SetCurrentTrashType(type);
    // A type counts as completed from the moment it is chosen, not when it lands in the bin; the
    // next AllTrashGazeOn() then leaves its target off.
    if (!_completedTrashs.contains(type)) _completedTrashs.add(type);
    StartTrashAction(type, fixed, copy);
}

// Swaps the fixed model for its copy, which the resets have placed in the same pose, so the
// exchange is not noticeable. The title and question follow once the copy has reached the board.
void Models::StartTrashAction(TrashType trashType, Ref<Node> fixedOjb, Ref<Node> copyObj) {
    fixedOjb->hide();
    copyObj->show();
    MoveToQuestionTrashPreviewPos(trashType, copyObj, [trashType] {
        board().MainTitleText->hide();
        board().ShowContentsTitle(trashType);
        board().ShowQuestionMark();
        const Map<TrashType, const char*> questions{{TrashType::glass, "glass_q1"}, {TrashType::pet, "pet_q1"},
                                                    {TrashType::can, "can_q1"},     {TrashType::paperbox, "box_q1"},
                                                    {TrashType::vinyl, "vinyl_q1"}, {TrashType::note, "note_q1"}};
        // A type without an entry, such as general_trash, stops here with the title and question
        // mark showing and the pointer untouched.
        const char* question = questions.valueOr(trashType, nullptr);
        if (!question) return;
        // The pointer is off while the question is spoken and returns in the narration's callback,
        // so the answer can't be given before the question is over.
        pointer(false);
        narrate(question, [] {
            SoundManager::Instance()->PlayClickEffect();
            pointer(true);
        });
    });
}

// Returns an empty reference for types without a model, here and in GetCopyModelObject();
// OnGazeButtonClicked() tests for that before using either result.
Ref<Node> Models::GetFixedModelObject(TrashType trashType) const {
    switch (trashType) {
        case TrashType::glass: return GlassFixed;
        case TrashType::pet: return PetFixed;
        case TrashType::can: return CanFixed;
        case TrashType::paperbox: return PaperBoxFixed;
        case TrashType::vinyl: return VinylFixed;
        case TrashType::note: return NoteFixed;
        default: logInfo("*** [ Models ] GetFixedModelObject - Unkonw {0}", enumName(trashType)); return {};
    }
}

Ref<Node> Models::GetCopyModelObject(TrashType trashType) const {
    switch (trashType) {
        case TrashType::glass: return GlassCopy;
        case TrashType::pet: return PetCopy;
        case TrashType::can: return CanCopy;
        case TrashType::paperbox: return PaperBoxCopy;
        case TrashType::vinyl: return VinylCopy;
        case TrashType::note: return NoteCopy;
        default: logError("*** [ Models ] GetCopyModelObject - Unkonw {0}", enumName(trashType)); return {};
    }
}

// Moves for 1 second, then turns for 1 second, so onCompleted comes after about 2. The marker's
// angles are read at the start and captured by value, so the turn does not depend on what happens
// to the marker during the move.
void Models::moveThenTurn(Ref<Node> target, Ref<Node> marker, Callback<> onCompleted) {
    const Vec3 euler = marker->rotation().eulerAngles();
    tween::move(target, marker->position(), 1).onComplete([target, euler, onCompleted] {
        tween::rotate(target, euler, 1).onComplete(onCompleted);
    });
}

void Models::MoveToCameraFront(Ref<Node> moveTarget, Ref<Node> moveToPos, Callback<> onCompleted) {
    moveTarget->show();
    moveThenTurn(moveTarget, moveToPos, onCompleted);
}

void Models::MoveToQuestionTrashPreviewPos(TrashType trashType, Ref<Node> moveTarget, Callback<> onCompleted) {
    moveThenTurn(moveTarget, board().GetQuestionTrashPreviewPos(trashType), onCompleted);
}

// Takes the copy model of the type as the thing to move. Unlike the gaze handler it doesn't test
// the reference, so the type must be one that has a copy.
void Models::MoveToQuestionTrashPreviewPos(TrashType trashType, Callback<> onCompleted) {
    MoveToQuestionTrashPreviewPos(trashType, GetCopyModelObject(trashType), onCompleted);
}

void Models::MoveToPopupTrashPreviewPos(TrashType trashType, Callback<> onCompleted) {
    moveThenTurn(GetCopyModelObject(trashType), board().GetPopupTrashPreviewPos(trashType), onCompleted);
}

void Models::MoveTrashCanToEndPos(float duration, Callback<> onCompleted) {
    tween::move(TrashCanModel, TrashCanEndPos->position(), duration).onComplete(onCompleted);
}

// Lifts the item above its bin, lowers it and reports back. The two moves take 0.7 seconds each
// and the two timers 1 second each, so onComplete runs after about 3.4 seconds. If the bin has no
// up and down positions, the failure is logged and onComplete is not called.
void Models::MoveIntoTrashCan(TrashType trashType, Ref<Node> moveTarget, Callback<> onComplete) {
    Ref<Node> up, down;
    if (!TrashMovePos->GetUpDownPosition(trashType, up, down)) {
        return logError("*** [ Models ] MoveIntoTrashCan - trashcan Up or Down Pos is null : {0}", enumName(trashType));
    }
    tween::move(moveTarget, up->position(), 0.7f).onComplete([this, trashType, moveTarget, down, onComplete] {
        // Started at the top of the drop, so the sound runs during the fall and is cut by
        // stopSound() 1 second after the item has landed.
        PlayDropSound(trashType);
        tween::move(moveTarget, down->position(), 0.7f).onComplete([onComplete] {
            startTimer(1, [onComplete] {
                stopSound();
                startTimer(1, onComplete);
            });
        });
    });
}

void Models::PlayDropSound(TrashType trashType) {
    switch (trashType) {
        case TrashType::glass: return playEffect("drop_glass_1");
        case TrashType::can: return playEffect("drop_can_1");
        case TrashType::pet:
        case TrashType::paperbox:
        case TrashType::vinyl:
        case TrashType::note:
        case TrashType::general_trash: return playEffect("drop_pet");
        default: logInfo("*** [ Models ] PlayDropSound - Unknown {0}", enumName(trashType));
    }
}

void Models::PlayWaterTap() {
    WaterTapObj->show();
    WaterTapAnim->play(ANIM_CLIPNAME_WATERTAP_ON);
    WaterTapLeak->show();
    narrate("tap_water");
}

// Counterpart of PlayWaterTap(): besides hiding the tap and the leak it ends the "tap_water"
// sound, which would otherwise run on into the next step.
void Models::StopWaterTap() {
    hide(WaterTapObj, WaterTapLeak);
    stopSound();
}

// Works in world space, so the two nodes may have different parents. Scale is not copied, and
// although dest is a reference, the node it refers to is changed, not the reference itself.
void Models::CopyPositionAndAngle(Ref<Node> source, Ref<Node>& dest) {
    dest->setPosition(source->position());
    dest->setEuler(source->rotation().eulerAngles());
}

void Models::PlayPetBottleAnimIdle() {
    PetCopyAnimCompression->node().show();
    PetCopyAnimCompression->play(ANIM_CLIPNAME_PET_COMPRESSION_IDLE);
    PetCopyAnimCut->node().show();
    PetCopyAnimCut->play(ANIM_CLIPNAME_PET_CUT_IDLE);
}

// Readies the copy for another run. With isInit the fixed model returns to the table as well;
// without it the fixed model is left as it is, so a piece already dealt with stays gone. The other
// resets use the flag in the same way.
void Models::Reset_Pet(bool isInit) {
    PetGaze->hide();
    CopyPositionAndAngle(PetFixed, PetCopy);
    restorePose(PetCopyAnimCompression->node());
    // Shows the bottle's parts even though PetCopy is hidden just afterwards: StartTrashAction()
    // later shows PetCopy alone, so the parts must already be in their visible idle state.
    PlayPetBottleAnimIdle();
    hide(PetKnifeAnim->node(), PetWaterLeakEffect, PetCopy);
    if (isInit) PetFixed->show();
}

void Models::Reset_Glass(bool isInit) {
    GlassGaze->hide();
    CopyPositionAndAngle(GlassFixed, GlassCopy);
    // The sequence carries this part, not GlassCopy, into the bin. Placing GlassCopy back on the
    // table would not by itself undo that trip.
    restorePose(GlassCopyAnimIdle->node());
    GlassCopyAnimIdle->node().show();
    GlassCopyAnimIdle->play(ANIM_CLIPNAME_GLASS_FULL);
    hide(GlassCopy, GlassCopy_Inside);
    if (isInit) GlassFixed->show();
}

void Models::Reset_PaperBox(bool isInit) {
    PaperBoxGaze->hide();
    CopyPositionAndAngle(PaperBoxFixed, PaperBoxCopy);
    restorePose(PaperBoxCopyAnimFold->node());
    // The box on the table comes back only with the whole room: after its own turn it lies folded in its bin.
    show(PaperBoxCopy, PaperBoxCopyAnimLabel_Fixed->node(), PaperBoxCopyAnimClosed->node());
    hide(PaperBoxCopyAnimLabel_Copy->node(), PaperBoxCopyAnimFold->node(), PaperBoxCopy);
    if (isInit) PaperBoxFixed->show();
}

void Models::Reset_Vinyl(bool isInit) {
    VinylGaze->hide();
    CopyPositionAndAngle(VinylFixed, VinylCopy);
    VinylCopy->hide();
    if (isInit) VinylFixed->show();
}

void Models::Reset_Note(bool isInit) {
    NoteGaze->hide();
    NoteAnim->node().hide();
    Note_Spring->show();
    Note_NipperCopy->hide();
    CopyPositionAndAngle(NoteFixed, NoteCopy);
    // The nipper takes over position and angle from its start marker because the note sequence
    // both moves and turns it.
    CopyPositionAndAngle(Note_NipperStartPos, Note_NipperCopy);
    NoteCopy->hide();
    if (isInit) {
        NoteFixed->show();
        hide(Note_NipperStartPos, Note_NipperEndPos);
    } else {
        NoteFixed->hide();
        // Undoes the trip into the bin, for which the sequence moves NoteAnim rather than
        // NoteCopy.
        NoteAnim->node().setPosition(NoteAnimeOriginPos);
        NoteAnim->node().setEuler(NoteAnimeOriginAngle);
    }
}

void Models::Reset_Can(bool isInit) {
    CanGaze->hide();
    CopyPositionAndAngle(CanFixed, CanCopy);
    restorePose(CanCopyAnimIdle->node());
    CanCopy->hide();
    // Position is enough for the awl, since the can sequence moves it back and forth without
    // turning it.
    Can_AwlCopy->setPosition(Can_AwlStartPos->position());
    hide(Can_AwlCopy, Can_AwlPubchingHole);
    if (isInit) CanFixed->show();
}

void Models::ResetAllModels(bool isInit) {
    Reset_Pet(isInit);
    Reset_Glass(isInit);
    Reset_PaperBox(isInit);
    Reset_Vinyl(isInit);
    Reset_Note(isInit);
}

// Resets a single type after its turn and passes false, so the fixed model does not reappear on
// the table.
void Models::ResetModelAnimation(TrashType trashType) {
    switch (trashType) {
        case TrashType::glass: return Reset_Glass(false);
        case TrashType::pet: return Reset_Pet(false);
        case TrashType::can: return Reset_Can(false);
        case TrashType::paperbox: return Reset_PaperBox(false);
        case TrashType::vinyl: return Reset_Vinyl(false);
        case TrashType::note: return Reset_Note(false);
        default: logInfo("*** [ Models ] ResetModelAnimation - Unknown {0}", enumName(trashType));
    }
}

void Models::InitCompletedTrashes() {
    main().SetCurrentTrashType(TrashType::none);
    _completedTrashs.clear();
}

void Models::AllTrashGazeOff() {
    for (const auto& [type, gaze] : _gazeTrashObjects) gaze->hide();
}

void Models::AllTrashGazeOn() {
    // Targets of completed types are actively switched off, not just left alone, so the result is
    // right whatever was showing before.
    for (const auto& [type, gaze] : _gazeTrashObjects) gaze->setActive(!_completedTrashs.contains(type));
}

// Tests just the types registered as gaze targets in wake(), so a type without a target is not
// needed for the answer to be true.
bool Models::IsCompletedTrash() const {
    return _gazeTrashObjects.all([this](const auto& entry) { return _completedTrashs.contains(entry.first); });
}

// Tilts the copy for 1 second, shows the effect for 1 second and turns the copy back in another,
// so `then` follows after about 3. The upright angle is taken at the call, which makes the copy
// return to the pose it holds in front of the camera and not to its pose on the table.
void Models::tiltAndPour(Ref<Node> copy, Ref<Node> tilt, Ref<Node> effect, Callback<> then) {
    const Vec3 upright = copy->rotation().eulerAngles();
    tween::rotate(copy, tilt->rotation().eulerAngles(), 1).onComplete([copy, effect, upright, then] {
        effect->show();
        startTimer(1, [copy, effect, upright, then] {
            effect->hide();
            tween::rotate(copy, upright, 1).onComplete(then);
        });
    });
}

// Hands over to the sequence for the type stored in Main. For a type without a sequence it logs an
// error and doesn't call onCompleted, so a caller must not count on the callback after none or
// general_trash.
void Models::PlayTrashAnimationSequence(Callback<> onCompleted) {
    const TrashType type = main().GetCurrentTrashType();
    logInfo("*** [ Models ] PlayTrashAnimationSequence : " + enumName(type));
    switch (type) {
        case TrashType::glass: return PlayAnimationSequence_Glass(onCompleted);
        case TrashType::pet: return PlayAnimationSequence_Pet(onCompleted);
        case TrashType::can: return PlayAnimationSequence_Can(onCompleted);
        case TrashType::paperbox: return PlayAnimationSequence_PaperBox(onCompleted);
        case TrashType::vinyl: return PlayAnimationSequence_Vinyl(onCompleted);
        case TrashType::note: return PlayAnimationSequence_Note(onCompleted);
        default: logError("*** [ Models ] PlayTrashAnimationSequence - Unknown {0}", enumName(type));
    }
}

// Presents the glass, empties it, rinses it under the tap and drops it into the bin. The
// narrations and the clip lengths pace the steps.
void Models::PlayAnimationSequence_Glass(Callback<> onCompleted) {
    MoveToCameraFront(GlassCopy, rigs().CamFrontGlass, [this, onCompleted] {
        narrate("glass_a0", [this, onCompleted] {
            narrate("glass_a1", [this, onCompleted] {
                tiltAndPour(GlassCopy, GlassWaterLeakRotate_1, GlassWaterLeakEffect_1, [this, onCompleted] {
                    narrate("glass_a2", [this, onCompleted] {
                        PlayWaterTap();
                        GlassCopy_Inside->show();
                        // The tap runs for exactly the length of this clip; the next callback
                        // shuts it off before the shaking starts.
                        startThen(GlassCopyAnimIdle, ANIM_CLIPNAME_GLASS_FULL, 1, 0, [this, onCompleted] {
                            StopWaterTap();
                            startThen(GlassCopyAnimIdle, ANIM_CLIPNAME_GLASS_SHAKE, 1, 0, [this, onCompleted] {
                                // Half of the clip is enough of a wait here: with a 2 second clip
                                // the water appears after 1 second, while the glass is still
                                // moving, and is hidden half a second later.
                                startThen(GlassCopyAnimIdle, ANIM_CLIPNAME_GLASS_OFF, 0.5f, 0, [this, onCompleted] {
                                    GlassWaterLeakEffect_2->show();
                                    startTimer(0.5f, [this, onCompleted] {
                                        hide(GlassWaterLeakEffect_2, GlassCopy_Inside);
                                        narrate("glass_a3", [this, onCompleted] {
                                            startTimer(0.5f, [this, onCompleted] {
                                                // The type is read when this callback runs, not when
                                                // the sequence began. Only the animated part
                                                // travels, and Reset_Glass() brings it back through
                                                // restorePose().
                                                MoveIntoTrashCan(main().GetCurrentTrashType(),
                                                                 GlassCopyAnimIdle->node(), onCompleted);
                                            });
                                        });
                                    });
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

// Empties the bottle, cuts it, compresses it and drops it. The knife is shown just for the length
// of its clip, and the bottle's own cut animation starts once the knife is gone.
void Models::PlayAnimationSequence_Pet(Callback<> onCompleted) {
    MoveToCameraFront(PetCopy, rigs().CamFrontPet, [this, onCompleted] {
        narrate("pet_a0", [this, onCompleted] {
            narrate("pet_a1", [this, onCompleted] {
                tiltAndPour(PetCopy, PetWaterLeakRotate, PetWaterLeakEffect, [this, onCompleted] {
                    narrate("pet_a2", [this, onCompleted] {
                        PetKnifeAnim->node().show();
                        startThen(PetKnifeAnim, ANIM_CLIPNAME_KNIFE_CUT_PET, 1, 0, [this, onCompleted] {
                            PetKnifeAnim->node().hide();
                            PlayPetBottleAnimCut();
                            narrate("pet_a3", [this, onCompleted] {
                                startTimer(1, [this, onCompleted] {
                                    PlayPetBottleAnimCompression();
                                    startTimer(1, [this, onCompleted] {
                                        narrate("pet_a4", [this, onCompleted] {
                                            // Only the compression part goes into the bin;
                                            // Reset_Pet() puts it back at its recorded local pose.
                                            MoveIntoTrashCan(main().GetCurrentTrashType(),
                                                             PetCopyAnimCompression->node(), onCompleted);
                                        });
                                    });
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

void Models::PlayAnimationSequence_Can(Callback<> onCompleted) {
    MoveToCameraFront(CanCopy, rigs().CamFrontCan, [this, onCompleted] {
        narrate("can_a0", [this, onCompleted] {
            Can_AwlCopy->show();
            narrate("can_a1", [this, onCompleted] {
                startTimer(1, [this, onCompleted] {
                    // Runs alongside the awl's movement below. Counted from here, the awl starts
                    // at 0 seconds, the punch clip and its sound at 0.5, and the hole appears at
                    // 1.0, just as the awl reaches its end position. A change to the 1 second
                    // tween needs matching changes to both timers.
                    startTimer(0.5f, [this] {
                        CanCopyAnimIdle->play("Punch");
                        playEffect("awl_punch_hole_1");
                        startTimer(0.5f, [this] {
                            Can_AwlPubchingHole->show();
                            stopSound();
                        });
                    });
                    // This branch alone carries the sequence on: 1 second in, 1 second back, then
                    // the narration and the bin. The timers above capture no onCompleted because
                    // nothing waits for them.
                    tween::move(Can_AwlCopy, Can_AwlEndPos->position(), 1).onComplete([this, onCompleted] {
                        tween::move(Can_AwlCopy, Can_AwlStartPos->position(), 1).onComplete([this, onCompleted] {
                            narrate("can_a2", [this, onCompleted] {
                                Can_AwlCopy->hide();
                                MoveIntoTrashCan(main().GetCurrentTrashType(), CanCopyAnimIdle->node(), onCompleted);
                            });
                        });
                    });
                });
            });
        });
    });
}

void Models::PlayAnimationSequence_PaperBox(Callback<> onCompleted) {
    MoveToCameraFront(PaperBoxCopy, rigs().CamFrontPaperBox, [this, onCompleted] {
        narrate("box_a0", [this, onCompleted] {
            narrate("box_a1", [this, onCompleted] {
                // The fixed label gives way to a copy that can play the peeling clip;
                // Reset_PaperBox() reverses the swap.
                PaperBoxCopyAnimLabel_Fixed->node().hide();
                PaperBoxCopyAnimLabel_Copy->node().show();
                // The extra second leaves the finished clip on view for a moment before the next
                // narration begins.
                startThen(PaperBoxCopyAnimLabel_Copy, ANIM_CLIPNAME_PAPERBOX_LABEL_OFF, 1, 1, [this, onCompleted] {
                    narrate("box_a2", [this, onCompleted] {
                        hide(PaperBoxCopyAnimLabel_Copy->node(), PaperBoxCopyAnimClosed->node());
                        PaperBoxCopyAnimFold->node().show();
                        // Needed only as the output argument of StartAnimation(). The step after
                        // the folding is timed by the "box_a3" narration, not by the clip length.
                        float length = 0;
                        clips().StartAnimation(PaperBoxCopyAnimFold, ANIM_CLIPNAME_PAPERBOX_FOLD, length);
                        narrate("box_a3", [this, onCompleted] {
                            MoveIntoTrashCan(main().GetCurrentTrashType(), PaperBoxCopyAnimFold->node(), onCompleted);
                        });
                    });
                });
            });
        });
    });
}

void Models::PlayAnimationSequence_Vinyl(Callback<> onCompleted) {
    MoveToCameraFront(VinylCopy, rigs().CamFrontVinyl, [this, onCompleted] {
        narrate("vinyl_a0", [this, onCompleted] {
            narrate("vinyl_a1", [this, onCompleted] {
                PlayWaterTap();
                // The shaking model stands in for the copy during the rinse. The two are swapped
                // back before tiltAndPour(), which turns VinylCopy and needs it visible.
                VinylCopy->hide();
                VinylCopyShakeAnim->node().show();
                VinylCopyShakeAnim->play("Snack_Dry");
                // The rinse lasts a fixed 2 seconds, whatever the length of the shake clip, which
                // is why the clip is stopped explicitly afterwards.
                startTimer(2, [this, onCompleted] {
                    StopWaterTap();
                    clips().StopAnimation(VinylCopyShakeAnim, "Snack_Dry");
                    VinylCopyShakeAnim->node().hide();
                    VinylCopy->show();
                    tiltAndPour(VinylCopy, VinylWaterLeakRotate, VinylWaterLeakEffect, [this, onCompleted] {
                        narrate("vinyl_a3", [this, onCompleted] {
                            MoveIntoTrashCan(main().GetCurrentTrashType(), VinylCopy, onCompleted);
                        });
                    });
                });
            });
        });
    });
}

void Models::PlayAnimationSequence_Note(Callback<> onCompleted) {
    MoveToCameraFront(NoteCopy, rigs().CamFrontNote, [this, onCompleted] {
        narrate("note_a0", [this, onCompleted] {
            Note_NipperCopy->show();
            tween::move(Note_NipperCopy, Note_NipperEndPos->position(), 1).onComplete([this, onCompleted] {
                tween::rotate(Note_NipperCopy, Note_NipperEndPos->rotation().eulerAngles(), 1)
                    .onComplete([this, onCompleted] {
                        narrate("note_a1", [this, onCompleted] {
                            Note_NipperCopy->hide();
                            Note_NipperAnim->node().show();
                            playEffect("awl_punch_hole_1");
                            // Waits for the whole clip plus half a second, so the cut is finished
                            // before the nipper and the copy are hidden.
                            startThen(Note_NipperAnim, "Off", 1, 0.5f, [this, onCompleted] {
                                stopSound();
                                hide(Note_NipperAnim->node(), Note_NipperCopy, NoteCopy);
                                NoteAnim->node().show();
                                NoteAnim->play("Off");
                                // Taken before the drop and carried through the callbacks by
                                // value, so that NoteAnim can be returned to this pose once it has
                                // been in the bin.
                                const Vec3 position = NoteAnim->node().position();
                                const Vec3 euler = NoteAnim->node().rotation().eulerAngles();
                                startTimer(1, [this, onCompleted, position, euler] {
                                    narrate("note_a2", [this, onCompleted, position, euler] {
                                        // The spring is hidden before the note moves, so it
                                        // doesn't go along into the bin; Reset_Note() shows it
                                        // again.
                                        Note_Spring->hide();
                                        MoveIntoTrashCan(main().GetCurrentTrashType(), NoteAnim->node(),
                                                         [this, onCompleted, position, euler] {
                                                             // onCompleted() runs first, and the pose and
                                                             // visibility are set after it, so whatever the
                                                             // callback does to NoteAnim's pose is overwritten
                                                             // and the node ends up hidden at its starting place.
                                                             onCompleted();
                                                             NoteAnim->node().setPosition(position);
                                                             NoteAnim->node().setEuler(euler);
                                                             NoteAnim->node().hide();
                                                         });
                                    });
                                });
                            });
                        });
                    });
            });
        });
    });
}

}  // namespace vq::app::e162002111
