/*
 * Turns a touch or a completed gaze into a use of the object under it, and holds the small
 * components that react in a scene. `Touch` casts one ray per frame, starts or empties the
 * `VRCircle` ring by what it hits, and calls `Click_OBJ` or raises the button's click once the
 * ring is full. The ring only counts time and never clicks by itself. The rest pulse outlines,
 * step the lesson on, carry lost lives between scenes and adjust colliders.
 */
#include "frameworks/safety_kit/interaction.h"

#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/rig.h"

namespace vq::app::safety_kit {

// Interactive objects.

void InteractOBJ::onEnable() {
    // Reopens even an object whose once-only use is spent. Without the option `isInteraction`
    // keeps its value when the object is enabled again.
    if (readyOnEnable) isInteraction = true;
}

void InteractOBJ::Click_OBJ() {
    // The only gate: callers may pass an inert object and nothing happens.
    if (!isInteraction) return;
    Func_Enter();
    if (isSound) {
        if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
            clipInfo = sound->SetSound(sound_Number, sound_Type, {}, {}, isPlayOnce, isInstantPlay);
    }
    if (isPopup) {
        if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->SetPopup();
    }
    if (isInteractionOnce) {
        // Where `onEnable` reopens the object, the collider stays on, because `onEnable` restores
        // only the flag and would leave the collider off.
        Set_Interaction(false, !readyOnEnable);
        ++count;
    }
    Func_Exit();
    // Hiding comes last, after `Func_Exit` has run on a still visible object.
    if (isHide) node().hide();
}

void InteractOBJ::Set_Interaction(bool _isInterct, bool _isColliderToo) {
    isInteraction = _isInterct;
    if (_isColliderToo) {
        if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(_isInterct);
    }
}

int InteractOBJ::ID_Show() {
    // 0 means no id yet; an id set beforehand is kept.
    if (id == 0) id = instanceId(*this);
    return id;
}

// Gaze ring.

bool isEyeGaging() {
    // The VR record decides if there is one, then the program's play style, and only without both
    // the stereo state.
    if (const Ref<Frax_Manager_VR> record = Frax_Manager_VR::Inn()) return record->isEyeGaging;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    return program ? program->playStyle == Frax_Manager_Program::Playstyle::Calder : Stereo::isActive();
}

void VRCircle::Set_Dist(float _dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = _dist;
}

void VRCircle::Func_VIZOOn() {
    // Leaves the timer alone, so `Touch` can call this on each frame of a gaze without restarting
    // the count.
    if (isEyeGaging()) isVizoStatus = true;
}

void VRCircle::Func_VIZOOff() {
    if (!isEyeGaging()) return;
    // Timer and fill are reset together, so the next gaze starts from zero.
    vizoTimer = 0;
    isVizoStatus = false;
    if (circleImage) circleImage->setFillAmount(0);
}

void VRCircle::update() {
    if (!isVizoStatus || isPaused) return;
    // With `totalTime` 2, a gaze of 1.5 s fills the ring to 0.75. The timer may run past the
    // total; the fill stops at 1, which `isFull` looks for.
    vizoTimer += countsGameTime ? Time::delta() : Time::unscaledDelta();
    if (circleImage) circleImage->setFillAmount(clamp01(vizoTimer / totalTime));
}

// Pointer.

void Touch::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || touchLock) return;
    const bool isStereo = Stereo::isActive();
    // In stereo the ray follows the middle of the view; otherwise it passes through the pointer's
    // position.
    ray =
        isStereo ? Ray{camera->node().position(), camera->node().forward()} : camera->touchRay(Input::mousePosition());
    const RayHit hit = Physics::raycast(ray);
    const Ref<VRCircle> circle = VRCircle::Inn();
    // A target that came to the gaze while the head stood still waits for a look.
    const bool mayDwell = bool(onset_.rest(hit ? hit.node : Ref<Node>()));
    // The onset has already been told of the empty target above, so looking away counts for it
    // too.
    if (!hit) {
        if (circle) circle->Func_VIZOOff();
        return;
    }
    const Ref<InteractOBJ> target = hit.node->get<InteractOBJ>();
    const Ref<Button> button = hit.node->get<Button>();
    if (circle) {
        circle->Set_Dist((hit.point - camera->node().position()).length());
        if (!circle->IsVizoStatus) {
            if (target) {
                // A usable target starts the ring once the onset allows it. An inert one empties
                // it, unless `keepsRingOverInert` is set and the onset allows the dwell.
                if (target->isInteraction && mayDwell) {
                    circle->Func_VIZOOn();
                } else if (!keepsRingOverInert || !mayDwell) {
                    circle->Func_VIZOOff();
                }
            } else {
                // A node with neither component also ends here: `button` is empty, so the ring
                // stops.
                button&& mayDwell ? circle->Func_VIZOOn() : circle->Func_VIZOOff();
            }
        }
        if (circle->isFull()) {
            GazeOnset::chose(*hit.node);
            onset_.reset();
            // An object that has both components is used as a target and its button is not raised.
            // If the ring filled over an inert target, `Click_OBJ` refuses it.
            if (target) {
                target->Click_OBJ();
            } else if (button) {
                button->onClick.raise();
            }
            // Emptied after the use, so another one needs a whole new gaze.
            circle->Func_VIZOOff();
        }
    }
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool isViewerPlay = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    // Presses count only outside viewer play, where the gaze does the choosing; without a program
    // they count. Plain buttons are not raised from here.
    if (Input::mouseDown() && !isViewerPlay && target) {
        logInfo("{0}", hit.node->name());
        target->Click_OBJ();
        if (circle) circle->Func_VIZOOff();
    }
}

// Outline pulse.

void Frax_OutlineFlicker::wake() {
    myLine = node().get<Outline>();
    if (myLine) startWidth = myLine->width;
    if (!childLines.empty() && childLines.first()) startWidth = childLines.first()->width;
}

List<Ref<Outline>> Frax_OutlineFlicker::lines() const {
    // An outline on the node itself takes precedence; the child lines count only without one.
    if (myLine) return {myLine};
    return childLines;
}

void Frax_OutlineFlicker::OutlineFlicker() {
    const List<Ref<Outline>> all = lines();
    if (all.empty()) return;
    if (const Ref<InteractOBJ> target = node().get<InteractOBJ>()) target->isInteraction = true;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
    for (const Ref<Outline>& line : all) line->setEnabled(true);
    if (all.first()->width != outlineRange) {
        // The old pulse is stopped first, so two routines never change the widths in the same
        // frame.
        flicker.stop();
        flicker = run(Flickerring());
    }
}

void Frax_OutlineFlicker::OutlineOff() {
    const List<Ref<Outline>> all = lines();
    if (all.empty()) return;
    // The widths and `bigger` stay as they are, so a later pulse goes on from there. The object
    // and its collider stay usable.
    for (const Ref<Outline>& line : all) line->setEnabled(false);
    flicker.stop();
}

Routine Frax_OutlineFlicker::Flickerring() {
    while (true) {
        co_await endOfFrame();
        const List<Ref<Outline>> all = lines();
        // The first line's width drives them all. With a start of 2, a range of 5 and a rate of 6,
        // one rise takes half a second. A step may pass the limit slightly; the next frame then
        // only turns the direction. The list must not be empty, which `OutlineFlicker` checks
        // before starting this.
        const float width = all.first()->width;
        float next = width;
        if (bigger) {
            width < outlineRange ? next = width + flickTime * Time::delta() : bigger = false;
        } else {
            width > startWidth ? next = width - flickTime * Time::delta() : bigger = true;
        }
        for (const Ref<Outline>& line : all) line->width = next;
    }
}

// Small pieces.

void CamLook::onEnable() {
    if (const Ref<Camera> camera = Camera::main()) node().lookAt(camera->node().position());
}

void Frax_LookObject::update() {
    if (isLook && target) node().lookAt(target->position());
}

void AnimEvent::AnimEnd() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::find()) manager->Next_Phase();
}

void PhaseIncrease::Eventer() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::find()) manager->Next_Phase();
}

void PhaseIncrease::ParticleStop() { particle->stop(); }

void PhaseIncrease::ParticleStart() { particle->play(); }

void LifeController::start() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program) return;
    // Set to zero first because `LifeDicrease` counts each loss again: 2 lost lives become 0, then
    // 2 once more, with two icons played. Without the reset the total would double at each start.
    const int lost = std::exchange(program->lifeDecre, 0);
    for (int each = 0; each < lost; ++each) LifeDicrease();
}

void LifeController::LifeDicrease() {
    // Past the last icon nothing is counted, so the program's total does not grow either.
    if (lifeIDX >= node().childCount()) return;
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) ++program->lifeDecre;
    // The list may be shorter than the icons or have gaps; the life is lost all the same.
    if (brakeAnim.hasIndex(lifeIDX) && brakeAnim[lifeIDX]) brakeAnim[lifeIDX]->setTrigger("Brake");
    ++lifeIDX;
}

void ReroadCollider::onEnable() {
    if (const Ref<Collider> collider = node().get<Collider>()) {
        // Off at once, then on again a frame later by `rearm`, which runs only if a collider was
        // found.
        collider->setEnabled(false);
        run(rearm());
    }
}

Routine ReroadCollider::rearm() {
    co_await nextFrame();
    node().get<Collider>()->setEnabled(true);
}

void Frax_CoverCollider::start() {
    const Ref<UiRect> area = node().get<UiRect>();
    const Ref<Collider> box = node().get<Collider>();
    if (!area || !box) return;
    // Measured once at start, so a later change of the rectangle is not followed. The depth is
    // fixed at 10.
    const Rect rect = area->rect();
    box->boxSize = Vec3(rect.width, rect.height, 10);
}

}  // namespace vq::app::safety_kit
