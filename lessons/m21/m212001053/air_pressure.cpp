/*
 * Runs a lesson on pressure as chains of numbered phases. Each scene manager's Next_Phase runs one
 * case of a switch on phase++, and most cases hand nextPhase() to a fade, narration, tween or
 * timer that starts the next; the others wait for the viewer to press something. The flags
 * clearSheets, introed and focused and the name nowScene live in the program manager, where the
 * scenes, experiments and chapter choice share them. Molecule classes separately keep bodies
 * flying at a set speed. The experiments interrupt a scene, set focused and then hand control back
 * to it.
 */
#include "lessons/m21/m212001053/air_pressure.h"

namespace vq::app::m212001053 {
namespace {

// Drops the ClipInfo that playSound returns; code that has to wait for a clip's length calls
// playSound itself.
void play(int number, Type_AudioClip type, Callback<> done = {}) { playSound(number, type, done); }

void setMaterialAlpha(const Shared<Material>& material, float alpha, float seconds) {
    if (material) tween::fade(material, alpha, seconds);
}

}  // namespace

// The fade time comes from the program manager, or is half a second when there is none. The
// callback is what moves a scene on, so a fade without one ends a chain unless something else
// calls Next_Phase.
void FadingSceneManager::Set_Fade(float _endValue, Callback<> _callback) {
    const Ref<Frax_Manager_Program> manager = program();
    fadeCover(_fadeIMG, _endValue, manager ? manager->fadeTime : 0.5f, _callback);
}

Routine FadingSceneManager::nextPhaseAfter(float wait) {
    co_await seconds(wait);
    Next_Phase();
}

// Showing grows the node for 0.2 seconds and then punches it; hiding punches for 0.1 seconds and
// then shrinks it, done at 0.3. The node is only scaled, to 1 or 0, and stays active, so callers
// that must block presses also clear isInteraction or hide the node.
void popButton(Ref<Node> target, bool isPop) {
    if (!target) return;
    const Tween punch = tween::punchScale(target, Vec3(0.2f, 0.2f, 0.2f), 0.1f, 2, 1).ease(Ease::Linear);
    const Tween size = tween::scale(target, isPop ? 1.f : 0.f, 0.2f).ease(Ease::Linear);
    if (isPop) {
        tween::sequence().insert(0, size).insert(0.2f, punch);
    } else {
        tween::sequence().insert(0, punch).insert(0.1f, size);
    }
}

// Switches the first children one after another, spread evenly over the time. With time 1 and
// count 17 in a group of 20, one child changes about every 0.06 seconds; in a group of 10 the
// count drops to 10 and the gap is 0.1. A count of 0 skips the loop, so there is no division by
// zero.
Routine switchMolecules(Ref<Node> group, float time, int count, bool isOn) {
    if (!group) co_return;
    count = std::min(count, group->childCount());
    for (int i = 0; i < count; ++i) {
        co_await seconds(time / count);
        // The group is tested again after each wait, as it may have gone in the meantime.
        if (group) group->child(i)->setActive(isOn);
    }
}

// The chapter choice.

void Frax_Manager_SceneSelect::start() {
    Next_Phase();
    play(0, Type_AudioClip::BGM);
}

// The counter goes up before the case body runs, so a Next_Phase() called inside a case enters the
// following case rather than the same one again. Case 1 relies on this to skip the introduction.
void Frax_Manager_SceneSelect::Next_Phase() {
    const Ref<Frax_Manager_Program> manager = program();
    switch (phase++) {
        case 0: Set_Fade(0, nextPhase()); break;
        case 1: {
            // With no sheet left uncleared the lesson is over: the end popup comes and nothing
            // here calls for the next phase, so the chapters are not offered.
            if (!manager->clearSheets.contains(false)) {
                endPopup->show();
                play(1, Type_AudioClip::Narration);
                break;
            }
            if (manager->introed) {
                Next_Phase();
                break;
            }
            // Set before the narration starts, so coming back to this scene from a chapter goes
            // straight to the choice.
            manager->introed = true;
            play(0, Type_AudioClip::Narration, nextPhase());
            startPopup->show();
            break;
        }
        case 2:
            startPopup->hide();
            _fadeIMG->node().hide();
            for (const Ref<InteractOBJ>& chapter : chapters) {
                popButton(chapter->node(), true);
                chapter->isInteraction = true;
            }
            break;
        default: break;
    }
}

// The chapters stop taking presses before the fade begins, so a second choice cannot start another
// load while the screen darkens. The scene name is captured by value because the callback runs
// after this call has returned.
void Frax_Manager_SceneSelect::Func_SelectChapter(String _sceneName) {
    for (const Ref<InteractOBJ>& chapter : chapters) {
        popButton(chapter->node(), false);
        chapter->isInteraction = false;
    }
    Set_Fade(1, Callback<>(Owner(this), [_sceneName] { Frax_Manager_Program::Inn()->Load_Scene(_sceneName); }));
}

// Puts the shared progress back to the beginning and loads the index scene again. With introed
// false the introduction plays once more, and with focused false the experiments are shown again.
void Frax_Manager_SceneSelect::Set_DataReset() {
    play(0, Type_AudioClip::Effect);
    const Ref<Frax_Manager_Program> manager = program();
    for (bool& sheet : manager->clearSheets) sheet = false;
    manager->focused = manager->introed = false;
    Set_Fade(1, Callback<>(Owner(this), [] {
                 const Ref<Frax_Manager_Program> kept = Frax_Manager_Program::Inn();
                 kept->Load_Scene(kept->indexName());
             }));
}

void Frax_Manager_SceneSelect::Func_AppExit() {
    play(0, Type_AudioClip::Effect);
    Set_Fade(1, Callback<>(Owner(this), [] { Frax_Manager_Program::Inn()->Func_Restart(); }));
}

// Molecules.

namespace {

Vec3 anyWorldFace() {
    static const Vec3 faces[] = {Vec3::up, Vec3::down, Vec3::left, Vec3::right, Vec3::forward, Vec3::back};
    return faces[Random::range(0, 6)];
}

}  // namespace

// The children are gathered once, and a moveManager that is already set is kept. On the first
// enable each molecule gets its number, has its place recorded and is given a direction. On later
// enables it is only put back at that place. A zero vector in primPosis marks a place not yet
// recorded.
void Frax_MoleculeMove::onEnable() {
    if (childRigs.empty()) {
        for (int i = 0; i < node().childCount(); ++i) {
            if (Ref<Frax_MoleculeCollision> molecule = node().child(i)->get<Frax_MoleculeCollision>()) {
                if (!molecule->moveManager) molecule->moveManager = Ref<Frax_MoleculeMove>(this);
                childRigs.add(molecule);
            }
        }
    }
    if (primPosis.size() != childRigs.size()) primPosis = List<Vec3>::filled(childRigs.size());
    if (lastVs.size() != childRigs.size()) lastVs = List<Vec3>::filled(childRigs.size());
    for (int i = 0; i < childRigs.size(); ++i) {
        Ref<Frax_MoleculeCollision> molecule = childRigs[i];
        if (!molecule) continue;
        if (primPosis[i] != Vec3()) {
            // Back where it started, still flying as it was.
            molecule->node().setLocalPosition(primPosis[i]);
            continue;
        }
        // The number is the index in childRigs that bounce later hands to CalculVec. A contact
        // that came before it waits in bounceOnceNumbered.
        molecule->Set_IDX(i);
        primPosis[i] = molecule->node().localPosition();
        CalculVec(nullptr, i);
    }
}

// Sends a molecule straight away from the contact point, or in a random direction when there is no
// contact. With primSpeed 2, a molecule at (0, 1, 0) touched at (0, 0.5, 0) gets the velocity (0,
// 2, 0).
void Frax_MoleculeMove::CalculVec(const Collision* _collision, int _idx) {
    if (!childRigs.hasIndex(_idx) || !childRigs[_idx]) return;
    Frax_MoleculeCollision& molecule = *childRigs[_idx];
    Ref<RigidBody> body = molecule.Get_Rig();
    if (!body) return;
    const Vec3 direction = _collision ? (molecule.node().position() - _collision->point).normalized()
                                      : Get_RandomFace(Ref<Node>(&molecule.node()));
    body->velocity = direction * primSpeed;
    // -1 means no speed has been recorded yet. The first molecule set off fixes the value for the
    // whole group, and update does nothing until then.
    if (primMag == -1) primMag = body->velocity.length();
}

// With isLocalEuler the choice leaves out forward and back and is turned by the target's local
// rotation, so a molecule sets off within its own flat plane. Otherwise it takes one of the six
// world axes.
Vec3 Frax_MoleculeMove::Get_RandomFace(Ref<Node> _target) {
    if (isLocalEuler) {
        static const Vec3 plane[] = {Vec3::up, Vec3::down, Vec3::left, Vec3::right};
        const Vec3 face = plane[Random::range(0, 4)];
        return _target ? _target->localRotation() * face : face;
    }
    return anyWorldFace();
}

// Holds each molecule at the group's speed without changing its heading: with primMag 2 and a
// speed of 0.5 the velocity is multiplied by 4. lastVs starts at zero, so the first update with
// isClampSpeed draws a fresh direction instead. The small threshold keeps the division away from a
// speed of zero.
void Frax_MoleculeMove::update() {
    if (primMag == -1) return;
    for (int i = 0; i < childRigs.size() && i < lastVs.size(); ++i) {
        if (!childRigs[i]) continue;
        Ref<RigidBody> body = childRigs[i]->Get_Rig();
        if (!body) continue;
        if (isClampSpeed) {
            // A stopped molecule sets off again; a slowed or sped one is brought back to the speed.
            const float speed = body->velocity.length();
            if (lastVs[i] != Vec3() && speed > 1e-5f)
                childRigs[i]->Func_RevisionVelocity(primMag / speed);
            else
                CalculVec(nullptr, i);
        }
        lastVs[i] = body->velocity;
    }
}

// Looked up on first use and then kept, so it works whichever of the manager and the molecule is
// enabled first.
Ref<RigidBody> Frax_MoleculeCollision::Get_Rig() {
    if (!myRig) myRig = node().get<RigidBody>();
    return myRig;
}

void Frax_MoleculeCollision::Func_RevisionVelocity(float _revVal) {
    Ref<RigidBody> body = Get_Rig();
    if (!body || _revVal == 0 || body->velocity == Vec3()) return;
    body->velocity = body->velocity * _revVal;
}

// A myIDX of -1 means the manager has not numbered this molecule yet. In that state only the first
// contact is kept, as wait_IDX then holds its routine, and further ones are dropped.
void Frax_MoleculeCollision::bounce(const Collision& collision) {
    if (!moveManager) return;
    if (myIDX != -1) {
        moveManager->CalculVec(&collision, myIDX);
        return;
    }
    if (wait_IDX) return;
    // Not numbered yet: the new direction waits for the number.
    wait_IDX = run(bounceOnceNumbered(collision));
}

// Takes the collision by value, because the routine goes on after bounce has returned and a
// reference could outlive what it points to.
Routine Frax_MoleculeCollision::bounceOnceNumbered(Collision collision) {
    while (myIDX == -1) co_await endOfFrame();
    if (moveManager) moveManager->CalculVec(&collision, myIDX);
}

namespace {

/// At its speed again: the first time from where it stands in a new direction, later back where it began.
template <class Flier>
void setOff(Flier& flier) {
    flier.speed = flier.primSpeed;
    // A zero primPosi stands for no start recorded yet.
    if (flier.primPosi == Vec3()) {
        flier.primPosi = flier.node().localPosition();
        flier.CalculVec(nullptr);
    } else {
        // Only the position is put back; the velocity is not set here.
        flier.node().setLocalPosition(flier.primPosi);
    }
}

}  // namespace

void Frax_MoleculePerson::onEnable() { setOff(*this); }

// Without a contact the flier sets off along a random world axis at primSpeed. The first call that
// finds the body also fixes primMag, the speed that update restores.
void Frax_MoleculePerson::CalculVec(const Collision* _collision) {
    if (!myRig) myRig = node().get<RigidBody>();
    if (!myRig) return;
    Vec3 direction;
    if (!_collision) {
        speed = primSpeed;
        direction = anyWorldFace();
    } else {
        // One contact in two sends the flier along a random axis; the other mirrors its last
        // heading. A lastV of (3, 0, 0) against the normal (-1, 0, 0) gives the direction (-1, 0,
        // 0). lastV is the velocity saved by update, so it does not depend on what the contact has
        // since done to the body.
        direction = Random::range(0, 2) == 1 ? anyWorldFace() : reflect(lastV.normalized(), _collision->normal);
    }
    myRig->velocity = direction * speed;
    if (primMag == -1) primMag = myRig->velocity.length();
}

// Unlike Frax_MoleculeMove, a body at rest is left at rest here, since there is no heading to
// scale.
void Frax_MoleculePerson::update() {
    if (primMag == -1 || !myRig) return;
    if (isClampSpeed && myRig->velocity != Vec3()) myRig->velocity = myRig->velocity.normalized() * primMag;
    lastV = myRig->velocity;
}

void Frax_ClampOBJ::onEnable() { setOff(*this); }

// The heading is held in the node's rotation: both branches may turn the node, and the velocity is
// then set along its forward axis. The first start takes a random rotation about all three axes.
void Frax_ClampOBJ::CalculVec(const Collision* _collision) {
    if (!_collision) {
        startPosi = node().position();
        node().setLocalRotation(
            Quat::euler(Random::range(-180.f, 180.f), Random::range(-180.f, 180.f), Random::range(-180.f, 180.f)));
    } else {
        if (isTestOBJ) logInfo("contact normal {0}", _collision->normal.length());
        // The incoming path runs from where this flight began to the contact point. It must be
        // worked out before startPosi moves to the new place on the next step.
        const Vec3 reflected = reflect(_collision->point - startPosi, _collision->normal);
        startPosi = node().position();
        // A contact where the flight began gives no way out: the object keeps its heading.
        if (reflected.length() > 1e-5f) {
            const Vec3 part = reflected.normalized();
            node().setLocalRotation(Quat(part.x, part.y, part.z, 0));
        }
    }
    if (!myBody) myBody = node().get<RigidBody>();
    if (!myBody) return;
    myBody->velocity = node().forward() * speed;
    calculrated = myBody->velocity;
}

// The manager's height picks how many of the first children to switch. With reduceMole {0, 3, 6}
// and height 5 the last entry, 6, is used, and a group of 4 children then has all 4 switched.
// Without a manager the height is 0. Switching back on reaches the same children only if the
// height has not changed in between.
void Frax_MoveBox::switchOutside(bool isOn) {
    if (!outsideMole) return;
    const int height = manager ? manager->Get_Heigth() : 0;
    // A height past the table, or more molecules than there are, is held at the table's and the group's ends.
    const int count = reduceMole.empty() ? 0 : reduceMole[std::clamp(height, 0, reduceMole.size() - 1)];
    const int hidden = std::clamp(count, 0, outsideMole->childCount());
    for (int i = 0; i < hidden; ++i) outsideMole->child(i)->setActive(isOn);
}

// The random vector gives a direction and also an uneven speed, which Func_RevisionVelocity
// corrects at the next physics step. With speed 2 and a draw of (0.3, 0.4) the velocity is (0.6,
// 0.8), of length 1, and is then doubled to (1.2, 1.6). magV keeps the first speed it is given.
void Frax_MoveStarter::Set_Vector(float speed) {
    if (!myRigid2D) myRigid2D = node().get<RigidBody2D>();
    if (!myRigid2D) return;
    myRigid2D->velocity = Vec2(Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)) * speed;
    if (magV == 0) magV = speed;
}

// Saves the velocity before correcting it, so that onCollisionEnter2D knows how the molecule was
// flying. If magV is still 0 when a resting molecule is pushed, the 0.5 used for the push becomes
// its lasting speed.
void Frax_MoveStarter::Func_RevisionVelocity() {
    if (!myRigid2D) myRigid2D = node().get<RigidBody2D>();
    if (!myRigid2D) return;
    lastVelo = myRigid2D->velocity;
    // A molecule at rest sets off slowly and is brought to its speed at the next step.
    if (lastVelo == Vec2()) {
        Set_Vector(0.5f);
        return;
    }
    if (magV == 0) return;
    myRigid2D->velocity = myRigid2D->velocity * (magV / lastVelo.length());
}

// Mirrors the saved heading about the contact normal and keeps the saved speed. A heading of (0.6,
// -0.8) on a floor with normal (0, 1) has a dot product of -0.8 and leaves as (0.6, 0.8). The
// body's present velocity is not used, as the contact may already have changed it.
void Frax_MoveStarter::onCollisionEnter2D(const Collision2D& collision) {
    if (!myRigid2D) return;
    const Vec2 heading = lastVelo.normalized();
    const Vec2 mirrored = heading - collision.normal * (2 * dot(heading, collision.normal));
    myRigid2D->velocity = mirrored * lastVelo.length();
}

// Each enable gives the movers new random directions. Since a mover's magV stays as first set, a
// later change of speed alters only this first push, not the speed they are brought to.
void Frax_Reflact2D::onEnable() {
    if (movers.empty()) movers = node().getAllInChildren<Frax_MoveStarter>(Inactive::Include);
    for (const Ref<Frax_MoveStarter>& mover : movers) {
        if (mover) mover->Set_Vector(speed);
    }
}

void Frax_Reflact2D::physicsStep() {
    for (const Ref<Frax_MoveStarter>& mover : movers) {
        if (mover && mover->isLive()) mover->Func_RevisionVelocity();
    }
}

// Going up.

void Frax_Manager_UpMain::wake() {
    for (const Ref<Canvas>& canvas : worldCanvases) canvas->setMode(CanvasMode::World);
}

void Frax_Manager_UpMain::start() {
    _fadeIMG->node().show();
    run(skyVideo());
}

// Keeps the cover on until the video is ready or has failed. Both ways out of the loop lead to the
// fade, so the phases start even without a video.
Routine Frax_Manager_UpMain::skyVideo() {
    vp->setUrl(Paths::join(Storage::path("MediaData/m212001053"), "Up_Sky.mp4"));
    vp->prepare();
    while (!vp->isPrepared()) {
        if (!vp->isOpening()) {
            // Without its sky the lesson still goes on, on the still sky.
            logError("Going up: the sky video cannot be played: {0}", vp->error());
            break;
        }
        co_await nextPhysicsStep();
    }
    if (vp->isPrepared()) {
        // The video is left paused 0.1 seconds in; climb sets it playing when the viewer goes up.
        vp->play();
        vp->pause();
        vp->setTime(0.1);
    }
    Set_Fade(0, nextPhase());
    play(0, Type_AudioClip::BGM);
}

// Cases 1 and 4 wait for a button that leads to climb, case 2 for the balloon's return, and case 7
// for a press on the airplane. The others move on by themselves through a fade, narration or
// timer.
void Frax_Manager_UpMain::Next_Phase() {
    const Ref<Frax_Manager_Program> manager = program();
    switch (phase++) {
        case 0:
            _fadeIMG->node().hide();
            play(0, Type_AudioClip::Narration, nextPhase());
            break;
        case 1:
            heightSlider->node().hide();
            popButton(upButton2, true);
            break;
        case 2:
            // clearSheets[1] is set by the scenes that go down, so a viewer who has already
            // finished there hears narration 8 instead of 1.
            play(manager->clearSheets[1] ? 8 : 1, Type_AudioClip::Narration);
            popButton(focus, true);
            break;
        case 3: {
            compareScreen->show();
            const Ref<Frax_MovieReady> movies = node().get<Frax_MovieReady>();
            movies->Set_Video(0, "Balloon_Small.mp4");
            movies->Set_Video(1, "Balloon_Big.mp4");
            manager->Func_WaitMethod(10, nextPhase());
            break;
        }
        case 4:
            compareScreen->hide();
            button_Move->show();
            popButton(upButton, true);
            break;
        // The cover is already fully on here, from climb with target 1. skyChange holds it for two
        // seconds before case 6.
        case 5: run(skyChange()); break;
        case 6:
            manager->Func_WaitMethod(1, Callback<>(Owner(this), [this] { heightSlider->node().hide(); }));
            // The sky is changed and the balloon replaced by the airplane in one go with the start
            // of the fade, while the cover still hides the view.
            if (skyMat.hasIndex(3)) Environment::current()->sky = skyMat[3];
            if (screenRender) screenRender->setEnabled(false);
            Set_Fade(0, nextPhase());
            balloon->hide();
            airplain->node().get<Frax_Airplain>()->Set_Outline(true);
            airplain->node().show();
            break;
        case 7: play(3, Type_AudioClip::Narration); break;
        case 8:
            // The move takes 3 seconds, but the fade begins after 1. The tween can therefore still
            // be running when the scene is about to change, which is why it is kept in neckToAirp
            // and killed in case 10.
            neckToAirp = tween::move(neck, airplain->node().position(), 3);
            run(nextPhaseAfter(1));
            break;
        case 9: Set_Fade(1, nextPhase()); break;
        case 10:
            neckToAirp.kill();
            manager->Load_Scene("m212001053_#05.Main_Airplain");
            break;
        default: break;
    }
}

Routine Frax_Manager_UpMain::skyChange() {
    co_await seconds(2);
    Set_Fade(1, nextPhase());
}

void Frax_Manager_UpMain::Set_360Video(float _endPosi) {
    isUp = videoUpPosi < _endPosi;
    run(climb(isUp ? _endPosi : 1 - _endPosi));
}

// Carries the view up to a fraction of the sky video. Targets 0.5, 0.75 and 1 each have their own
// effects; these values are exact as floats, so comparing them with == works. Any other target, or
// a missing balloon scale, only plays the video and hides the slider at the end.
Routine Frax_Manager_UpMain::climb(float target) {
    popButton(upButton, false);
    popButton(upButton2, false);
    co_await seconds(1);
    button_Move->hide();
    co_await nextPhysicsStep();
    vp->play();
    heightSlider->node().show();
    const double length = vp->length();
    const auto slide = [this](float to) {
        return tween::number(
                   heightSlider, [this] { return heightSlider->value(); },
                   [this](float value) { heightSlider->setValue(value); }, to, balloonScaleSec)
            .ease(Ease::Linear);
    };
    // The last climb ends in the dark: the video is left running, and the end of the fade starts
    // the next phase.
    if (target == 1) {
        slide(1);
        Set_Fade(1, nextPhase());
        co_return;
    }
    const Tween climbing = tween::sequence();
    if (target == 0.5f && balloonScales.hasIndex(2)) {
        // Reaching half way ends phase 1: the finished growth calls for phase 2, which offers the
        // focus button.
        climbing.insert(
            0, tween::scale(balloon, balloonScales[2], balloonScaleSec).ease(Ease::Linear).onComplete(nextPhase()));
        climbing.insert(0, slide(0.5f));
    } else if (target == 0.75f && balloonScales.hasIndex(3)) {
        climbing.insert(0, tween::scale(balloon, balloonScales[3], 2).ease(Ease::Linear));
        const Ref<Frax_UpBalloon> up = balloon->get<Frax_UpBalloon>();
        // Five seconds in, the balloon is returned without a button sound. Return_Balloon then
        // either starts the experiment or goes on to the next phase.
        climbing.insertCall(5, Callback<>(Owner(this), [up] { up->Return_Balloon(false); }));
        climbing.insert(0, slide(0.75f));
        up->Set_MoleEA(balloonScaleSec, 17, false);
    }
    climbing.insertCall(balloonScaleSec, Callback<>(Owner(this), [this] { heightSlider->node().hide(); }));
    // A video of no length, or one that failed, ends its watch at once.
    while (length > 0 && vp->isPlaying() && vp->time() / length + 0.05 < target) co_await nextPhysicsStep();
    // The wait above ends 0.05 short of the target: for a 100-second video and target 0.5 it is
    // paused at about 45 seconds.
    vp->pause();
}

// False tells Return_Balloon to stop, because the experiment has to be seen first and its popup
// has just been opened. At its end the experiment sets focused and calls Set_balloonMole(false),
// which leads back here, and this time the return goes through.
bool Frax_Manager_UpMain::Func_CheckClear() {
    focus->hide();
    const bool seen = program()->focused;
    if (!seen) presher->Func_ExpPopup();
    return seen;
}

// Set_balloonMole fades this material's alpha to 0, so each enable starts it opaque again.
void Frax_UpBalloon::onEnable() {
    if (halfMat) halfMat->setColor(Color::bytes(255, 123, 0, 255));
}

// With true the view moves in to the balloon, its molecules appear and, on arrival, the climb to
// 0.75 begins. With false, as at the end of an experiment, it goes straight to the return.
void Frax_UpBalloon::Set_balloonMole(bool _isPlaySound) {
    const Ref<Frax_Manager_UpMain> manager = Frax_Manager_UpMain::Inn();
    if (_isPlaySound) {
        play(0, Type_AudioClip::Effect);
        tween::move(neck, neckPosi->position(), 2).onComplete(Callback<>(Owner(this), [] {
            Frax_Manager_UpMain::Inn()->Set_360Video(0.75f);
        }));
        Set_MoveBox(true);
        setMaterialAlpha(halfMat, 0, 0.5f);
    } else {
        Return_Balloon(false);
    }
    manager->Func_PopButton(focus, false);
}

void Frax_UpBalloon::Return_Balloon(bool _isPlaySound) {
    const Ref<Frax_Manager_UpMain> manager = Frax_Manager_UpMain::Inn();
    if (!manager->Func_CheckClear()) return;
    if (_isPlaySound) play(0, Type_AudioClip::Effect);
    Set_MoveBox(false);
    if (returnButton) returnButton->hide();
    // Without halfMat an empty half-second tween takes the place of the fade, so the sequence can
    // be built the same way. Its completion, after the 2-second move, is what starts the next
    // phase.
    tween::sequence()
        .insert(0, tween::moveLocal(neck, Vec3(), 2))
        .insert(0, halfMat ? tween::fade(halfMat, 1, 0.5f) : tween::after(0.5f, {}))
        .onComplete(Callback<>(Owner(this), [] { Frax_Manager_UpMain::Inn()->Next_Phase(); }));
}

void Frax_UpBalloon::Set_MoveBox(bool _isOn) {
    for (const Ref<Node>& group : moles) group->setActive(_isOn);
    if (moveBox_Balloon) moveBox_Balloon->setActive(_isOn);
}

void Frax_UpBalloon::Set_MoleEA(float _time, int _num, bool _isOn) { run(Set_Mole(_time, _num, _isOn)); }

// Only the second group, moles[1], is thinned out or filled; the other groups are switched by
// Set_MoveBox alone.
Routine Frax_UpBalloon::Set_Mole(float _time, int _num, bool _isOn) {
    if (moles.hasIndex(1)) co_await switchMolecules(moles[1], _time, _num, _isOn);
}

// A button that was pressed is not pressable the next time it is enabled, as the viewer is already
// at its place. The flag is then cleared, so the enable after that makes it usable again.
void Frax_UpDownButton::onEnable() {
    InteractOBJ::onEnable();
    Set_Interaction(!isNowRoca, true);
    isNowRoca = false;
}

void Frax_UpDownButton::Func_Enter() {
    if (manager) manager->Set_360Video(endPosi);
    isNowRoca = true;
}

void Frax_Airplain::onEnable() {
    InteractOBJ::onEnable();
    // The old turn is stopped first, or each new enable would add another endless tween on the
    // same axis. One round takes 100 seconds, which is 3.6 degrees a second.
    rotateT.kill();
    rotateT =
        tween::rotate(airAxis, Vec3(0, -360, 0), 100, Turn::Beyond360).ease(Ease::Linear).loops(-1, Loop::Incremental);
}

void Frax_Airplain::Func_Enter() {
    // The turn stops before the next phase starts, because phase 8 reads the airplane's position
    // once as the goal of the move.
    rotateT.kill();
    Frax_Manager_UpMain::Inn()->Next_Phase();
    for (const Ref<Outline>& line : lines) line->setEnabled(false);
}

void Frax_Airplain::Set_Outline(bool _isOn) {
    isInteraction = true;
    for (const Ref<Outline>& line : lines) line->setEnabled(_isOn);
}

// The airplane cabin.

void Frax_Manager_Airplain::start() {
    progress = blenMin;
    Next_Phase();
}

void Frax_Manager_Airplain::Next_Phase() {
    switch (phase++) {
        case 0: Set_Fade(0, nextPhase()); break;
        case 1:
            _fadeIMG->node().hide();
            if (const Ref<Frax_Manager_Sound> sound = Frax_Manager_Sound::Inn())
                sound->SetSound(0, Type_AudioClip::Narration, narr1Source, nextPhase(), true, false);
            run(Func_HighPassReduce());
            break;
        case 2: play(1, Type_AudioClip::Narration, nextPhase()); break;
        case 3: tween::move(neck, earPosi->position(), 2).onComplete(nextPhase()); break;
        case 4:
            play(2, Type_AudioClip::Narration, nextPhase());
            run(Func_Blend());
            earCut->show();
            targetHuman->hide();
            if (_subFade) {
                _subFade->node().show();
                tween::fade(_subFade, 0.3f, 0.5f);
            }
            break;
        case 5:
            Set_Fade(1, Callback<>(Owner(this), [] { Frax_Manager_Program::Inn()->Load_Scene(selectScene); }));
            // Marks this chapter as done for the chapter choice. Frax_Manager_DownMain also reads
            // it to choose between narrations 12 and 2.
            program()->clearSheets[0] = true;
            break;
        default: break;
    }
}

// Lowers the cut-off a little each frame, by reduceSpeed per second: from 5000 at a reduceSpeed of
// 500 it takes about ten seconds. A high-pass filter at 10 Hz lies below what people can hear, so
// the filter is then removed and the routine ends.
Routine Frax_Manager_Airplain::Func_HighPassReduce() {
    while (true) {
        co_await endOfFrame();
        if (!ahpf) co_return;
        if (ahpf->cutoffFrequency <= 10) {
            ahpf->destroyComponent();
            co_return;
        }
        ahpf->cutoffFrequency -= reduceSpeed * Time::delta();
    }
}

// Moves the eardrum in a repeating ramp from blenMin to just past blenMax, with a pause before
// each restart. It has no end of its own. A mesh with a blend shape uses that; otherwise earDrum
// is stretched instead.
Routine Frax_Manager_Airplain::Func_Blend() {
    const Vec3 rest = earDrum ? earDrum->localScale() : Vec3(1, 1, 1);
    while (true) {
        if (progress > blenMax) {
            co_await seconds(blendWaitTime);
            progress = blenMin;
        }
        co_await nextPhysicsStep();
        progress += blendSpeed * Time::physicsStep();
        if (earBlend && earBlend->blendShapeCount() > 0) {
            earBlend->setBlendShapeWeight(0, progress);
        } else if (earDrum) {
            // The scale is worked out from the rest size taken at the start, so it does not build
            // up from step to step. Progress 50 gives twice the height and 100 three times. The
            // cap at blenMax matters because progress overshoots it by part of a step before it is
            // reset.
            earDrum->setLocalScale(Vec3(rest.x, rest.y * (1 + 2 * std::min(progress, blenMax) / 100), rest.z));
        }
    }
}

// Going down.

void Frax_Diver::start() {
    run(bubbling());
    if (colliderAnim) bubbleCollider = colliderAnim->node().get<Collider>();
}

void Frax_Diver::Set_BubbleCollider(bool _isOn) {
    if (bubbleCollider) bubbleCollider->setEnabled(_isOn);
}

void Frax_Diver::Set_BubbleInter(bool _isOn) {
    for (const Ref<Frax_DiveBubble>& bubble : bubbles) bubble->isInteraction = _isOn;
}

void Frax_Diver::Func_MoveBoxOff() {
    isInteract = false;
    for (const Ref<Frax_DiveBubble>& bubble : bubbles) bubble->Func_OffMoveBox();
}

// One round lasts ten seconds: the bubbles start, a sound follows after three, and seven more
// pass. The collider animation is not triggered while a bubble has the viewer's focus.
Routine Frax_Diver::bubbling() {
    while (true) {
        for (const Ref<Particles>& particles : bubbleParticles) {
            particles->play();
            const Ref<Frax_Manager_DownMain_2> manager = Frax_Manager_DownMain_2::Inn();
            if (colliderAnim && !(manager && manager->isFocus)) colliderAnim->setTrigger("SetExt");
        }
        co_await seconds(3);
        play(Random::range(1, 4), Type_AudioClip::Effect);
        co_await seconds(7);
    }
}

void Frax_Manager_DownMain_2::start() {
    if (rotateAxis)
        tween::rotate(rotateAxis, Vec3(0, -360, 0), 100, Turn::Beyond360)
            .ease(Ease::Linear)
            .loops(-1, Loop::Incremental);
    Set_Fade(0, nextPhase());
    if (const Ref<Frax_Manager_Sound> sound = Frax_Manager_Sound::Inn())
        sound->SetSound(0, Type_AudioClip::BGM, sourceBGM, {}, false, false);
}

// Phase 0 ends by enabling the bubble colliders and then waits for a press. The chosen bubble's
// ride leads to phase 1 through Func_ReturnPosi. If the experiment has not been seen, phase 1
// opens it, and Set_GraphEnd calls Next_Phase for phase 2; otherwise phase 2 follows at once.
void Frax_Manager_DownMain_2::Next_Phase() {
    const Ref<Frax_Manager_Program> manager = program();
    switch (phase++) {
        case 0:
            _fadeIMG->node().hide();
            play(0, Type_AudioClip::Narration, Callback<>(Owner(this), [this] {
                     for (const Ref<Frax_Diver>& one : diver) one->Set_BubbleCollider(true);
                 }));
            break;
        case 1:
            if (manager->focused) {
                Next_Phase();
            } else {
                // The order matters: the first call moves canvasPosi to the anchor and the second
                // moves the canvas to canvasPosi. The other way round the canvas would land at the
                // old place.
                Set_CanvasAnchorSet();
                Set_CanvasPosition();
                presher->Func_ExpPopup();
            }
            break;
        case 2:
            for (const Ref<Frax_Diver>& one : diver) one->Func_MoveBoxOff();
            player->Set_NeckPosi({}, nextPhase());
            manager->clearSheets[1] = true;
            break;
        case 3: {
            Set_CanvasAnchorSet();
            Set_CanvasPosition();
            compareMovie->show();
            const Ref<Frax_MovieReady> movies = compareMovie->get<Frax_MovieReady>();
            movies->Set_Video(0, "Bubble_Small.mp4");
            movies->Set_Video(1, "Bubble_Big.mp4");
            manager->Func_WaitMethod(5, nextPhase());
            break;
        }
        case 4:
            compareMovie->hide();
            Set_Fade(1, nextPhase());
            break;
        case 5:
            // The turn begun in start loops without end, so it has to be stopped before the scene
            // is left.
            tween::killAll();
            manager->Load_Scene(selectScene);
            break;
        default: break;
    }
}

void Frax_Manager_DownMain_2::Func_ReturnPosi() {
    isFocus = false;
    Next_Phase();
    if (returnButton) returnButton->hide();
}

void Frax_Manager_DownMain_2::Set_CanvasAnchorSet() {
    if (!canvasPosi || !canvAnchor) return;
    canvasPosi->setPosition(canvAnchor->position());
    canvasPosi->setRotation(canvAnchor->rotation());
}

void Frax_Manager_DownMain_2::Set_CanvasPosition() {
    if (!canvasT || !canvasPosi) return;
    canvasT->setPosition(canvasPosi->position());
    canvasT->setRotation(canvasPosi->rotation());
}

void Frax_Manager_DownMain_2::Set_ReturnButton(bool _isOn) {
    if (_isOn) Set_CanvasPosition();
    if (returnButton) returnButton->setActive(_isOn);
}

void Frax_Manager_DownMain_2::Set_MainOBJ(Ref<Node> _target) {
    if (presher) presher->Set_MainOBJ(_target);
}

void Frax_Manager_DownMain_2::Set_Bubbles(bool _isOn) {
    for (const Ref<Frax_Diver>& one : diver) one->Set_BubbleInter(_isOn);
}

void Frax_Manager_DownMain_2::Set_BubbleMole(float _time, int _num, bool _isOn) {
    if (bubbleTarget) bubbleTarget->Set_MoleEA(_time, _num, _isOn);
}

void Frax_Manager_DownMain_2::Set_HeightSlider(float _value, float _changeTime) {
    tween::number(
        heightSlider, [this] { return heightSlider->value(); }, [this](float value) { heightSlider->setValue(value); },
        _value, _changeTime);
}

// The first bubble becomes the object that the experiment will scale later, so it is handed over
// before the ride begins.
void Frax_DiveBubble::Func_Enter() {
    const Ref<Frax_Manager_DownMain_2> manager = Frax_Manager_DownMain_2::Inn();
    if (bubbles.hasIndex(0)) manager->Set_MainOBJ(bubbles[0]->node());
    manager->Set_Notice(false);
    mainBubble->show();
    mainBubble->setPosition(node().position());
    mainBubble->setLocalScale(Vec3(1, 1, 1));
    Next_LocalPhase();
}

void Frax_DiveBubble::Next_LocalPhase() {
    const Ref<Frax_Manager_DownMain_2> manager = Frax_Manager_DownMain_2::Inn();
    switch (localPhase++) {
        case 0:
            manager->isFocus = true;
            manager->Set_PlayerPosi(playerPosi);
            if (bubbles.hasIndex(0)) {
                tween::fade(bubbles[0]->material(), 0.3f, 2).onComplete(Callback<>(Owner(this), [this] {
                    Next_LocalPhase();
                }));
            }
            // No bubble takes a press from here on, so a second ride cannot start during this one.
            manager->Set_Bubbles(false);
            break;
        case 1: {
            if (moveBox) moveBox->node().show();
            manager->Set_BubbleTarget(this);
            const Ref<Node> rig = Camera::main()->node().parent();
            // The bubble and the camera's parent both rise to height 25 in the same 50 seconds, so
            // the view goes up along with the bubble. The sequence is kept in rise_ because the
            // narration, not the tween, decides when the ride ends.
            rise_ = tween::sequence()
                        .insert(0, tween::scale(bubbles[0]->node(), 0.3f, 50))
                        .insert(0, tween::moveY(mainBubble, 25, 50))
                        .insert(0, tween::moveY(rig, 25, 50));
            play(1, Type_AudioClip::Narration, Callback<>(Owner(this), [this] {
                     Frax_Manager_DownMain_2::Inn()->Func_ReturnPosi();
                     rise_.kill();
                 }));
            // Over 50 seconds, 17 molecules go out one by one, about one every 2.9 seconds if the
            // group has that many.
            manager->Set_BubbleMole(50, 17, false);
            break;
        }
        default: break;
    }
}

void Frax_DiveBubble::Set_MoleEA(float _time, int _num, bool _isOn) { run(Set_Mole(_time, _num, _isOn)); }

Routine Frax_DiveBubble::Set_Mole(float _time, int _num, bool _isOn) {
    if (moles.hasIndex(1)) co_await switchMolecules(moles[1], _time, _num, _isOn);
}

void Frax_DiveBubble::Func_OffMoveBox() {
    isInteraction = false;
    if (mainBubble) mainBubble->hide();
}

// The pressure experiment.

bool Frax_Presher::isUp() const { return Frax_Manager_Program::Inn()->nowScene == upScene; }

// Plays the next narration in number order and runs the given step when it ends. Func_ExpPopup,
// Func_CapMove and Func_UpDownPhase each use it once, so a start number of 4 plays 4, 5 and 6
// before Set_GraphEnd. The clips therefore have to be numbered in a row.
void Frax_Presher::narrate(void (Frax_Presher::*next)()) {
    play(narrationStartNum++, Type_AudioClip::Narration, Callback<>(Owner(this), [this, next] { (this->*next)(); }));
}

void Frax_Presher::Func_ExpPopup() {
    narrate(&Frax_Presher::Func_CapMove);
    expPopup->show();
}

// Sets the first state to compare: the balloon at scale 3 or the bubble at 0.1, with 17 molecules
// switched on within a second. Func_UpDownPhase then takes the molecules away and lets the object
// grow, to 4 or 0.2.
void Frax_Presher::Func_CapMove() {
    expPopup->hide();
    node().show();
    const String scene = Frax_Manager_Program::Inn()->nowScene;
    if (scene == upScene && mainOBJ) {
        tween::scale(mainOBJ, 3.f, 1);
        if (const Ref<Frax_UpBalloon> up = mainOBJ->get<Frax_UpBalloon>()) up->Set_MoleEA(1, 17, true);
    } else if (scene == downScene && mainOBJ) {
        tween::scale(mainOBJ, 0.1f, 1);
        if (const Ref<Frax_Manager_DownMain_2> down = Frax_Manager_DownMain_2::Inn()) {
            down->Set_BubbleMole(1, 17, true);
        } else {
            logError("Experiment: no diver scene manager here");
        }
    }
    narrate(&Frax_Presher::Func_UpDownPhase);
}

void Frax_Presher::Func_UpDownPhase() {
    if (mainOBJ) tween::scale(mainOBJ, isUp() ? 4.f : 0.2f, 1);
    if (isUp()) {
        if (const Ref<Frax_UpBalloon> up = mainOBJ ? mainOBJ->get<Frax_UpBalloon>() : Ref<Frax_UpBalloon>())
            up->Set_MoleEA(1, 17, false);
    } else if (const Ref<Frax_Manager_DownMain_2> down = Frax_Manager_DownMain_2::Inn()) {
        down->Set_BubbleMole(1, 17, false);
    }
    narrate(&Frax_Presher::Set_GraphEnd);
}

void Frax_Presher::Set_GraphEnd() {
    if (bottle) bottle->hide();
    if (cap) cap->hide();
    // Has to be set before control goes back. In the scene going up, Set_balloonMole(false) leads
    // to Func_CheckClear, which would open the experiment again if focused were still false.
    Frax_Manager_Program::Inn()->focused = true;
    const String scene = Frax_Manager_Program::Inn()->nowScene;
    if (scene == downScene) {
        if (const Ref<Frax_Manager_DownMain_2> down = Frax_Manager_DownMain_2::Inn()) {
            down->Next_Phase();
        } else {
            logError("Experiment: no diver scene manager here");
        }
    } else if (const Ref<Frax_UpBalloon> up = mainOBJ ? mainOBJ->get<Frax_UpBalloon>() : Ref<Frax_UpBalloon>()) {
        up->Set_MoveBox(false);
        up->Set_balloonMole(false);
    }
    if (graph) graph->hide();
    node().hide();
}

}  // namespace vq::app::m212001053

namespace vq::app::m212001053 {

// Accepts either kind of experiment, so a scene can hold a plain node without knowing which one it
// carries. A null node, or one with neither component, only logs an error, and the scene then
// stays where it is.
void startExperiment(Ref<Node> experiment) {
    if (const Ref<Frax_Presher> one = experiment ? experiment->get<Frax_Presher>() : Ref<Frax_Presher>()) {
        one->Func_ExpPopup();
    } else if (const Ref<Frax_PresherUp> other =
                   experiment ? experiment->get<Frax_PresherUp>() : Ref<Frax_PresherUp>()) {
        other->Func_ExpPopup();
    } else {
        logError("No experiment to start");
    }
}

// Going down with the balloon.

void Frax_Manager_DownMain::start() {
    Set_Fade(0, nextPhase());
    if (const Ref<Frax_Manager_Sound> sound = Frax_Manager_Sound::Inn())
        sound->SetSound(0, Type_AudioClip::BGM, sourceBGM, {}, false, false);
    bubbleSound = run(bubbling());
}

Routine Frax_Manager_DownMain::bubbling() {
    co_await seconds(1);
    while (true) {
        const ClipInfo info = playSound(Random::range(1, 4), Type_AudioClip::Effect);
        // A negative clip length counts as 0, so there is still at least a second between two
        // sounds.
        co_await seconds(std::max(0.f, info.clipLenth) + Random::range(1, 5));
    }
}

// The viewer's depth steps come between phases 1 and 2, since arrive calls for the next phase only
// at the lowest index. From phase 2 on, Func_CheckClear decides whether to go on. Phase 3 waits
// for the breath button, whose narration leads to phase 4.
void Frax_Manager_DownMain::Next_Phase() {
    switch (phase++) {
        case 0:
            _fadeIMG->node().hide();
            playSound(0, Type_AudioClip::Narration, nextPhase());
            break;
        case 1:
            // The depth bar comes only with the end of the intro, so that no step is taken during it.
            barButton->show();
            break;
        case 2: Func_CheckClear(); break;
        case 3:
            playSound(5, Type_AudioClip::Narration);
            breathButton->show();
            balloon->hide();
            break;
        case 4:
            program()->clearSheets[1] = true;
            Set_Fade(1, nextPhase());
            break;
        case 5: program()->Load_Scene(selectScene); break;
        default: break;
    }
}

void Frax_Manager_DownMain::Set_360Video(bool _isUp) {
    // Keeps nowIDX from 0 to 3: a step up at 3 or down at 0 is ignored. The bar and focus button
    // are then hidden until arrive, so two steps cannot overlap.
    if (_isUp ? nowIDX > 2 : nowIDX < 1) return;
    playSound(0, Type_AudioClip::Effect);
    barButton->hide();
    focus->hide();
    run(depthStep(_isUp));
}

// A step down first lets narration 1 finish, plus a second, while a step up moves almost at once.
// nowIDX changes before the moves are built, because it picks their goals. A list without an entry
// for that index just leaves its part out.
Routine Frax_Manager_DownMain::depthStep(bool isUp) {
    co_await seconds(1);
    if (isUp) {
        ++nowIDX;
    } else {
        const ClipInfo info = playSound(1, Type_AudioClip::Narration);
        co_await seconds(info.clipLenth + 1);
        --nowIDX;
    }
    const Tween moving = tween::sequence();
    if (balloonScales.hasIndex(nowIDX)) moving.insert(0, tween::scale(balloon, balloonScales[nowIDX], 2));
    if (playerPosi.hasIndex(nowIDX)) moving.insert(0, tween::move(player, playerPosi[nowIDX], 2));
    if (linePosi.hasIndex(nowIDX) && line)
        moving.insert(0, tween::moveLocal(line, linePosi[nowIDX]->localPosition(), 2));
    moving.onComplete(Callback<>(Owner(this), [this] { arrive(); }));
}

// Indexes 1 and 2 play narrations 3 and 4, index 0 plays 12 or 2, and index 3 is silent. Above 0
// the controls return at once, while at 0 they stay hidden until the narration has ended and the
// next phase decides.
void Frax_Manager_DownMain::arrive() {
    float length = 0;
    if (nowIDX == 1 || nowIDX == 2) length = playSound(nowIDX + 2, Type_AudioClip::Narration).clipLenth;
    if (nowIDX == 0) length = playSound(program()->clearSheets[0] ? 12 : 2, Type_AudioClip::Narration).clipLenth;
    if (nowIDX > 0) {
        focus->show();
        barButton->show();
    } else {
        run(afterNarration(length));
    }
}

Routine Frax_Manager_DownMain::afterNarration(float length) {
    co_await seconds(std::max(0.f, length) + 1);
    Next_Phase();
}

void Frax_Manager_DownMain::Set_ButtonTrigger(String _trigger) {
    if (!button_Move) return;
    button_Move->setTrigger(_trigger);
    if (_trigger == "Shut") {
        // The node stays for one more second so that the triggered animation has time to show
        // before it is hidden.
        program()->Func_WaitMethod(1, Callback<>(Owner(this), [this] { button_Move->node().hide(); }));
    }
}

// Going on needs both a look at the balloon and the lowest index; otherwise the bar returns so the
// viewer can keep moving. When both hold, the experiment runs first if it has not been seen. It
// comes back here through Set_Focus(false) and Func_RePosiPlayer, and then the next phase starts.
void Frax_Manager_DownMain::Func_CheckClear() {
    if (!localFocused || nowIDX != 0) {
        barButton->show();
        return;
    }
    focus->hide();
    if (program()->focused) {
        Next_Phase();
    } else {
        startExperiment(presher);
    }
}

void Frax_Manager_DownMain::Set_Breath() {
    playSound(0, Type_AudioClip::Effect);
    breathParticle->show();
    breathButton->hide();
    playSound(3, Type_AudioClip::Effect);
    const ClipInfo info = playSound(6, Type_AudioClip::Narration);
    // afterNarration adds a second of its own, so a 5-second narration gives a wait of 9 seconds
    // before the next phase.
    run(afterNarration(std::max(0.f, info.clipLenth) + 3));
}

void Frax_DownBalloon::onEnable() {
    if (halfMat) halfMat->setColor(Color::bytes(255, 123, 0, 255));
}

// With true, from a press, the view stays at the balloon until the return button is used. With
// false, from the end of the experiment, no return button is shown and the end of narration 11
// takes the view back.
void Frax_DownBalloon::Set_Focus(bool _isSound) {
    if (_isSound) {
        playSound(0, Type_AudioClip::Effect);
    } else {
        playSound(11, Type_AudioClip::Narration, Callback<>(Owner(this), [this] { Func_RePosiPlayer(false); }));
    }
    if (barbutton) barbutton->hide();
    if (halfMat) tween::fade(halfMat, 0, 0.5f);
    if (focusButton) focusButton->hide();
    tween::move(neck, balloonViewPosi->position(), 2).onComplete(Callback<>(Owner(this), [this, _isSound] {
        run(openBox(_isSound));
    }));
}

Routine Frax_DownBalloon::openBox(bool withReturn) {
    if (moveBox) moveBox->show();
    if (withReturn && button_Return) button_Return->show();
    co_await seconds(2);
}

void Frax_DownBalloon::Func_RePosiPlayer(bool _isSound) {
    // Set before the move back starts, because Func_CheckClear reads it when that move ends.
    if (const Ref<Frax_Manager_DownMain> manager = Frax_Manager_DownMain::Inn()) manager->localFocused = true;
    if (_isSound) playSound(0, Type_AudioClip::Effect);
    if (moveBox) moveBox->hide();
    if (button_Return) button_Return->hide();
    tween::moveLocal(neck, Vec3(), 2).onComplete(Callback<>(Owner(this), [] {
        if (const Ref<Frax_Manager_DownMain> manager = Frax_Manager_DownMain::Inn()) manager->Func_CheckClear();
    }));
    if (halfMat) tween::fade(halfMat, 1, 0.5f);
}

// The experiment with the cap.

void Frax_PresherUp::narrate(void (Frax_PresherUp::*next)()) {
    playSound(narrationStartNum++, Type_AudioClip::Narration,
              Callback<>(Owner(this), [this, next] { (this->*next)(); }));
}

// Can return null, with a logged note, so each caller tests the result; the narration chain goes
// on without the balloon.
Ref<Frax_UpBalloon> Frax_PresherUp::upBalloon() const {
    const Ref<Frax_UpBalloon> up = mainOBJ ? mainOBJ->get<Frax_UpBalloon>() : Ref<Frax_UpBalloon>();
    if (!up) logInfo("Experiment: the main object is no balloon going up");
    return up;
}

// Place 1 is used when the molecules come on and place 0 when they go. A place missing from
// capPosi leaves the cap where it is.
void Frax_PresherUp::moveCap(int place) {
    if (cap && capPosi.hasIndex(place)) tween::move(cap, capPosi[place]->position(), 1);
}

void Frax_PresherUp::Func_ExpPopup() {
    narrate(&Frax_PresherUp::Func_CapMove);
    expPopup->show();
}

void Frax_PresherUp::Func_CapMove() {
    expPopup->hide();
    node().show();
    moveCap(1);
    // A time of 0 puts no delay between the molecules; Func_UpDownPhase later takes them away over
    // a second.
    if (const Ref<Frax_UpBalloon> up = upBalloon()) up->Set_MoleEA(0, 17, true);
    narrate(&Frax_PresherUp::Func_UpDownPhase);
}

void Frax_PresherUp::Func_UpDownPhase() {
    if (const Ref<Frax_UpBalloon> up = upBalloon()) up->Set_MoleEA(1, 17, false);
    moveCap(0);
    narrate(&Frax_PresherUp::Set_GraphEnd);
}

void Frax_PresherUp::Set_GraphEnd() {
    // The lookup does not go through upBalloon, which would log a note whenever mainOBJ is the
    // balloon going down.
    const Ref<Frax_UpBalloon> up = mainOBJ ? mainOBJ->get<Frax_UpBalloon>() : Ref<Frax_UpBalloon>();
    if (up) up->Set_MoveBox(false);
    if (bottle) bottle->hide();
    if (cap) cap->hide();
    // Set before any hand-over below, since Func_CheckClear in both balloon scenes reads it to
    // tell a finished experiment from one still to be shown.
    Frax_Manager_Program::Inn()->focused = true;
    const bool isDown = Frax_Manager_Program::Inn()->nowScene == downScene;
    if (mainOBJ) {
        if (isDown) {
            if (const Ref<Frax_DownBalloon> down = mainOBJ->get<Frax_DownBalloon>()) down->Set_Focus(false);
        } else if (up) {
            up->Set_balloonMole(false);
        }
    } else if (isDown) {
        // Without a main object in the scene going down, control goes straight to the diver
        // scene's manager, whose next phase takes over.
        if (const Ref<Frax_Manager_DownMain_2> diver = Frax_Manager_DownMain_2::Inn()) {
            diver->Next_Phase();
        } else {
            logError("Experiment: no diver scene manager here");
        }
    }
    if (graph) graph->hide();
    node().hide();
}

}  // namespace vq::app::m212001053
