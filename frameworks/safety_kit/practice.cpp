/*
 * Runs the extinguisher practice as a chain of numbered steps. `Frax_Manager_Fire::Next_Phase`
 * performs the step that `phase` points at, and the end of a fade, camera flight, subtitle range,
 * wait or the pupil's own action calls it again. Spray particles take lives from the fires, and
 * each beaten fire reports back through `FireOutSign`. The last fire or the timer then ends the
 * exercise. `fireOff` decides the popup's text, while `isPass`, set by the pressed button, decides
 * the scene that follows.
 */
#include "frameworks/safety_kit/practice.h"

namespace vq::app::safety_kit {

// Subtitles.

void Frax_Manager_Subtitles::SetSubtitles(int _flagIDX, Callback<> _callback) {
    // An unknown range still calls back, at once, because the practice waits for this call to go
    // on.
    if (!stepFlags.hasIndex(_flagIDX)) {
        logWarning("Array overrange");
        return _callback();
    }
    subtitle_Target->node().parent()->show();
    run(Subtitle_Pop(stepFlags[_flagIDX], _callback));
}

Routine Frax_Manager_Subtitles::Subtitle_Pop(SubtitleRange _flags, Callback<> _callback) {
    const float darkening = float(_flags.start_IDX);
    if (dimmer) tween::color(dimmer, Color::black.withAlpha(0.3f), darkening);
    co_await seconds(startWaitTime);
    for (int line = _flags.start_IDX; line <= _flags.end_IDX; ++line) {
        // A line beyond the tables is skipped.
        if (!xmlKeys.hasIndex(line)) continue;
        const bool hasPicture = subtitle_sprites.hasIndex(line) && subtitle_sprites[line];
        if (subtitle_Image) {
            // A line without a picture hides the image, so the previous line's picture does not
            // stay.
            subtitle_Image->node().setActive(hasPicture);
            if (hasPicture) subtitle_Image->setSprite(subtitle_sprites[line]);
        }
        subtitle_Target->Update_Text(xmlKeys[line]);
        co_await seconds(xmlTimes.hasIndex(line) ? xmlTimes[line] : 2);
    }
    subtitle_Target->node().parent()->hide();
    _callback();
    if (dimmer) tween::color(dimmer, Color::black.withAlpha(0), darkening);
}

// Result popup.

void Frax_PopupController::EndSet(bool _isClear) {
    node().show();
    if (mycan) mycan->setParent({});
    // `keys` needs at least two entries, success first.
    textMesh->Update_Text(keys[_isClear ? 0 : 1]);
}

// Practice manager.

void Frax_Manager_Fire::physicsStep() {
    if (!cam || !lookMover) return;
    cam->lookAt(lookMover->position());
    if (!moveSign) return;
    cam->setPosition(lerp(cam->position(), camTarget, Time::physicsStep()));
    lookMover->setPosition(lerp(lookMover->position(), lookTarget, Time::physicsStep()));
}

// The targets are read once, so moving a waypoint during the flight has no effect. The steps use
// viewpoints up to 4 and look targets up to 3, so the lists need at least five and four entries.
void Frax_Manager_Fire::flyTo(int viewpoint, int look) {
    camTarget = camPosi[viewpoint]->position();
    lookTarget = lookTargets[look]->position();
    run(MoveSign(5));
}

Routine Frax_Manager_Fire::MoveSign(float _time) {
    moveSign = true;
    co_await seconds(_time);
    // Cleared before the step changes, so the camera is at rest when the next step begins.
    moveSign = false;
    Next_Phase();
}

Routine Frax_Manager_Fire::waitThenNext(float _time) {
    co_await seconds(_time);
    Next_Phase();
}

Routine Frax_Manager_Fire::FireTimer(float _time) {
    co_await seconds(_time);
    // If the fires went out in time, `FireOutSign` has already moved the practice on, and a second
    // call here would skip the result popup.
    if (!fireOff) Next_Phase();
}

// Without `arrow`, the hint is simply one of `arrows` switched on or off. With it, the single
// arrow is reused, so its old swing is stopped before it is hidden or sent to another place.
void Frax_Manager_Fire::hint(int index, bool shown) {
    if (!arrow) {
        if (arrows.hasIndex(index) && arrows[index]) arrows[index]->setActive(shown);
        return;
    }
    arrowTweener.kill();
    arrow->setActive(shown);
    if (!shown || !arrowPosi) return;
    // The pin's arrow swings from where it stands; the others start at a waypoint of their own.
    const int from = index * 2, to = index * 2 + 1;
    if (to >= arrowPosi->childCount()) return;
    if (index > 0) {
        arrow->setPosition(arrowPosi->child(from)->position());
        arrow->setRotation(Quat::euler(index == 1 ? Vec3(0, 0, -90) : Vec3()));
    }
    const Ref<RigidBody> body = arrow->get<RigidBody>();
    const Vec3 goal = arrowPosi->child(to)->position();
    // An arrow with a rigid body is moved through that body. The swing repeats without end until
    // the next `hint` call kills it.
    arrowTweener = (body ? tween::move(body, goal, 1) : tween::move(arrow, goal, 1)).loops(-1, Loop::Yoyo);
}

String Frax_Manager_Fire::passSceneForStyle() const {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool inViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    // The tablet's scene needs both a name and play outside the viewer. With no program object,
    // play counts as outside the viewer.
    return tabletPassScene.empty() || inViewer ? passScene : tabletPassScene;
}

void Frax_Manager_Fire::FireOutSign() {
    // The count starts at 5, so the fifth report ends the exercise. `fireOff` keeps further
    // reports from advancing the practice again.
    if (--aliveFire <= 0 && !fireOff) {
        fireOff = true;
        Next_Phase();
    }
}

// Each call advances one step, whoever makes it, so a part's collider is enabled only for the step
// that waits for it. A stray call would skip a step.
void Frax_Manager_Fire::Next_Phase() {
    // Counted up before the step runs, because a step can call back at once, as `SetSubtitles`
    // does for an unknown range, and that nested call must find the next number.
    const int step = phase++;
    const Callback<> next{this, [this] { Next_Phase(); }};
    switch (step) {
        case 0:
            fade2->node().show();
            tween::color(fade2, Color::black.withAlpha(0), 3).onComplete(next);
            break;
        case 1: flyTo(1, 1); break;
        case 2: manager_Sub->SetSubtitles(0, next); break;
        case 3:
            hint(0, true);
            pin->setEnabled(true);
            break;
        case 4:
            // Switched off first, so that selecting the pin again cannot advance the practice.
            pin->setEnabled(false);
            hint(0, false);
            anim->setTrigger("PinOff");
            break;
        case 5: flyTo(3, 2); break;
        case 6: manager_Sub->SetSubtitles(1, next); break;
        case 7:
            tube->setEnabled(true);
            hint(1, true);
            break;
        case 8:
            tube->setEnabled(false);
            hint(1, false);
            anim->setTrigger("Ready");
            break;
        case 9: flyTo(4, 3); break;
        case 10: manager_Sub->SetSubtitles(2, next); break;
        case 11:
            handle->setEnabled(true);
            hint(2, true);
            break;
        case 12:
            handle->setEnabled(false);
            hint(2, false);
            anim->setTrigger("Fire");
            effects[0]->show();
            // The one-second turn below is finished before this wait ends and step 13 freezes the
            // scene.
            run(waitThenNext(1.5f));
            if (swingsExtinguisher) tween::rotate(extingusher, Vec3(0, 154.5f, 0), 1);
            break;
        case 13:
            // Spray and animation are frozen while the subtitles explain the next task. Step 14
            // sets both going again.
            if (const Ref<Particles> spray = effects[0]->get<Particles>()) spray->pause();
            anim->speed = 0;
            manager_Sub->SetSubtitles(3, next);
            break;
        case 14:
            if (const Ref<Particles> spray = effects[0]->get<Particles>()) spray->play();
            anim->speed = 1;
            bottom->setEnabled(true);
            if (swingsExtinguisher) {
                // Starting from the 154.5 degrees reached in step 12, it sweeps 51 degrees to
                // 205.5 and back, two seconds each way, until step 15 kills the tween.
                extingT = tween::rotate(extingusher, Vec3(0, 205.5f, 0), 2).loops(-1, Loop::Yoyo);
            } else if (const Ref<Frax_LookObject> look = extingusher->get<Frax_LookObject>()) {
                look->isLook = true;
            }
            if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
                program && program->touch && extingTarget) {
                program->touch->trackOBj = extingTarget;
            }
            // From here two things can bring on step 15: the last fire's report or this timer.
            run(FireTimer(fireTime));
            break;
        case 15:
            extingT.kill();
            if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn(); program && program->touch)
                program->touch->trackOBj = {};
            anim->setEnabled(false);
            effects[0]->hide();
            fade1->node().show();
            fade1->color = Color::black.withAlpha(0);
            tween::color(fade1, Color::black.withAlpha(0.3f), 3);
            // `fireOff` is still false when the timer got here first, which gives the failure
            // text.
            popupCon->EndSet(fireOff);
            break;
        case 16: {
            popupCon->node().hide();
            fade1->node().hide();
            fade2->node().show();
            const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
            if (isPass && program) program->phase = Frax_Manager_Program::PhaseInfo::FireOff;
            tween::color(fade2, Color::black, 3).onComplete({this, [this] {
                                                                 const Ref<Frax_Manager_Program> program =
                                                                     Frax_Manager_Program::Inn();
                                                                 // Not passing reloads the practice scene, so the
                                                                 // exercise begins again from its first step.
                                                                 if (program)
                                                                     program->Load_Scene(isPass
                                                                                             ? passSceneForStyle()
                                                                                             : String("Extinguisher"));
                                                             }});
            break;
        }
        default: break;
    }
}

// Fires.

void Frax_Life::LifeDecrea() {
    if (--life > 0) return;
    // `Frax_ParticleTrigger` ignores a fire whose collider is off, so spray that still hits the
    // sinking flame does not start this again.
    if (collider) collider->setEnabled(false);
    const Vec3 at = node().position();
    tween::move(node(), Vec3(at.x, -1.3f, at.z), 5).onComplete({this, [this] {
                                                                    if (const Ref<Frax_Manager_Fire> manager =
                                                                            Frax_Manager_Fire::Inn())
                                                                        manager->FireOutSign();
                                                                    node().hide();
                                                                }});
}

void Frax_ParticleTrigger::onParticleCollision(Ref<Node> other) {
    // A hit object without a parent gives no holder and is ignored.
    const Ref<Node> holder = lifeOnParent ? other->parent() : other;
    if (!holder) return;
    if (const Ref<Frax_Life> fire = holder->get<Frax_Life>(); fire && (!fire->collider || fire->collider->enabled()))
        fire->LifeDecrea();
}

void Frax_FireButtons::Func_Enter() {
    const Ref<Frax_Manager_Fire> manager = Frax_Manager_Fire::Inn();
    // Must be set before the call below, since step 16 reads it to choose the next scene.
    manager->isPass = isPassButton;
    manager->Next_Phase();
}

void Interact_FirePin::Func_Enter() {
    if (const Ref<Frax_Manager_Fire> manager = Frax_Manager_Fire::Inn()) manager->Next_Phase();
}

Routine MoreFireUp::grow() {
    float scale = ps->size.max;
    while (ps->size.max < endSize) {
        co_await endOfFrame();
        scale += speed * Time::delta();
        ps->size = ps->size.max + scale;
    }
    // The last increase can overshoot, so the size is set to exactly `endSize`. A flame that
    // starts out larger is brought down to it at once.
    ps->size = endSize;
}

}  // namespace vq::app::safety_kit
