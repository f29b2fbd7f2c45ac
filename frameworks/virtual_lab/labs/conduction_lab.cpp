/*
 * Runs the moving parts of a heat lab: atoms that redden and jitter row by row, objects picked up
 * and dropped, and helpers that report progress. TotalAtomController shows one AtomController,
 * which builds its atoms once, tilts, then starts the rows' heat routines in turn. A Grabbable
 * follows the hand from a press until InputManageria's click notice. ListenCam and
 * AnimatableObject end by completing a ListenInterCondition. Timed work runs in routines, so a
 * reset stops those before it puts state back.
 */
#include "frameworks/virtual_lab/labs/conduction_lab.h"

#include "frameworks/virtual_lab/lab_input.h"
#include "frameworks/virtual_lab/phases.h"
#include "frameworks/virtual_lab/sound.h"

namespace vq::app::virtual_lab {

// Must run once the atom stands in its place and before its parent tilts: the world position read
// here is the home that goHome and ResetAtom return to.
void Atom::InitAtom() {
    originPos = node().position();
    knowsHome = false;
    mr = node().get<Renderer>();
}

void Atom::setHeatParam(float heat) {
    heatParam = heat;
    if (mr) mr->material()->setColor(Color(1, 1 - heat, 1 - heat, 1));
}

// Every other frame an atom goes back to where it started, which lies at the same place in its parent's space while
// the parent and those above it stay, and is found again from the world only when one of them has moved.
void Atom::goHome() {
    const Ref<Node> parent = node().parent();
    const uint32_t version = parent ? parent->transformVersion() : 0;
    if (!knowsHome || parent.pointer() != homeParent || version != homeVersion) {
        homeInParent = parent ? parent->toLocalPoint(originPos) : originPos;
        homeParent = parent.pointer();
        homeVersion = version;
        knowsHome = true;
    }
    node().setLocalPosition(homeInParent);
}

// Frames alternate between a random offset and the way home, so offsets do not add up. With
// viveParam 0.025, full heat gives at most 0.025 * 1 * 0.5 = 0.0125 an axis.
void Atom::update() {
    if (hasVived) {
        goHome();
        hasVived = false;
        return;
    }
    hasVived = true;
    const float x = Random::range(-viveParam, viveParam), y = Random::range(-viveParam, viveParam),
                z = Random::range(-viveParam, viveParam);
    node().setPosition(node().position() + Vec3(x, y, z) * heatParam * 0.5f);
}

// Heat follows the unscaled clock: 3.75 s into a goalTime of 7.5 gives 0.5. The time is read after
// the loop's test, so the last pass reaches 1 or slightly more instead of stopping short.
Routine Atom::heat() {
    double elapsed = 0;
    const double noted = Time::unscaledNow();
    while (elapsed < goalTime) {
        elapsed = Time::unscaledNow() - noted;
        setHeatParam(float(elapsed / goalTime));
        co_await nextFrame();
    }
}

void Atom::ResetAtom() {
    // The heat routine has to stop first, or its next frame would overwrite the zero set below.
    stopAllRoutines();
    node().setPosition(originPos);
    hasVived = false;
    setHeatParam(0);
}

void AtomController::InitializeAtomContoller() {
    // Both start and heatRows come here, in whichever order; the flag lets only the first build
    // the grid.
    if (std::exchange(hasInited, true)) return;
    const Vec3 origin = node().position();
    atoms.clear();
    for (int x = 0; x < xDimension; ++x) {
        List<Ref<Atom>> row;
        for (int z = 0; z < zDimension; ++z) {
            const Ref<Node> copy = instanciableAtom->node().clone(origin + Vec3(distance * x, 0.3f, distance * z),
                                                                  Quat::identity, &node());
            copy->show();
            const Ref<Atom> atom = copy->get<Atom>();
            atom->InitAtom();
            row.add(atom);
        }
        atoms.add(row);
    }
}

Routine AtomController::heatRows() {
    InitializeAtomContoller();
    node().rotate(node().toLocalDirection(node().right()), 30);
    // The tilt carries the atoms with it until each goes home at its next vibration: they go home at once, so that no
    // frame shows the grid sunk into its table.
    for (const List<Ref<Atom>>& row : atoms) {
        for (const Ref<Atom>& atom : row) atom->goHome();
    }
    logInfo(toText(xDimension * zDimension) + " atoms");
    // With an interval of 5 s and a goalTime of 7.5, row 1 starts when row 0 is at about 0.67. The
    // loop counts to xDimension, which must not grow once the grid is built.
    for (int x = 0; x < xDimension; ++x) {
        for (const Ref<Atom>& atom : atoms[x]) atom->StartHeat();
        co_await seconds(interval);
    }
}

// Stopping heatRows keeps rows still waiting from heating after the reset. The rotation is
// levelled because heatRows adds its 30 degrees to whatever tilt it finds.
void AtomController::ResetAtoms() {
    stopAllRoutines();
    for (const List<Ref<Atom>>& row : atoms) {
        for (const Ref<Atom>& atom : row) atom->ResetAtom();
    }
    node().setRotation(Quat::identity);
}

void TotalAtomController::ActivateAtomController(Ref<AtomController> atom) {
    if (curControl) {
        curControl->ResetAtoms();
        curControl->node().hide();
    }
    curControl = atom;
    curControl->node().show();
    curControl->StartViberation();
}

void Grabbable::wake() { InitialzeGrabbable(); }

void Grabbable::InitialzeGrabbable() {
    rb = node().get<RigidBody>();
    if (!hand) hand = findNode("Hand");
    coll = node().get<Collider>();
    if (rb) rb->isKinematic = true;
    node().getOrAdd<GrabbableContact>();
}

void Grabbable::AddMethodEventTrigger() {
    node().getOrAdd<EventTrigger>()->down += {this, [this](Shared<PointerEvent>) { ChangeGrabState(); }};
}

void Grabbable::ChangeGrabState() {
    const Ref<InputManageria> input = InputManageria::Instance();
    if (!IsGrabbable || (input && input->curEventData.eventId != 0) || isGrabbed) return;
    if (!hand) hand = findNode("Hand");  // the rig that carries it may have been chosen since
    setIsGrabbed(true);
    hide(hiddenWhileHeld);
    OnGrabbed.raise(true);
    if (rb) rb->isKinematic = true;
    run(listenForTheDrop());
}

// The frame's wait keeps a click raised in the same frame as the pick-up from dropping the object
// at once.
Routine Grabbable::listenForTheDrop() {
    co_await nextFrame();
    if (InputManageria::Instance()) InputManageria::Instance()->OnFingerClick += {this, &Grabbable::ReleaseObject};
}

void Grabbable::update() {
    if (!isGrabbed || !hand) return;
    // Each frame closes a quarter of the gap, so 1 unit becomes 0.75, then about 0.56: the pull
    // depends on frames, not seconds.
    node().setPosition(lerp(node().position(), hand->position(), 0.25f));
    node().setRotation(hand->rotation());
}

// Listeners to OnGrabbed still find IsGrabbed true during a drop, as the flag is cleared last. For
// an object not held, the notice is still raised and the body freed, but hiddenWhileHeld is left
// alone.
void Grabbable::ReleaseObject(CustomEventData) {
    if (InputManageria::Instance()) InputManageria::Instance()->OnFingerClick -= {this, &Grabbable::ReleaseObject};
    if (isGrabbed) show(hiddenWhileHeld);
    OnGrabbed.raise(false);
    if (rb) rb->isKinematic = false;
    setIsGrabbed(false);
}

void Grabbable::reach(Ref<Collider> other) {
    const Ref<Collidee> target = other->node().get<Collidee>();
    if (!target || target->hasCollided) return;
    onTriggerEnter.raise();
    node().hide();
}

void GloveMove::StartMoveToPlayer() {
    if (AudioManagery::Instance()) AudioManagery::Instance()->PlayOneShot(sfx);
    run(fly());
}

Routine GloveMove::fly() {
    while (true) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) co_return;
        const Vec3 destination = camera->node().position();
        const Vec3 before = destination - node().position();
        node().setPosition(node().position() + before.normalized() * Time::delta() * spd);
        const Vec3 after = destination - node().position();
        // A step can pass the camera: from 0.3 away, a step of 0.5 ends 0.2 beyond, the dot
        // product is -0.06, and the glove is set on its goal rather than swinging back and forth.
        if (dot(before, after) <= 0 || after.length() < 0.001f) {
            node().setPosition(destination);
            node().hide();
            co_return;
        }
        co_await nextFrame();
    }
}

void WaxWarnMessage::start() {
    waxAni = node().get<Animator>();
    if (waxAni) run(watch());
}

Routine WaxWarnMessage::watch() {
    while (!waxAni->enabled()) co_await nextFrame();
    warnMessage->show();
}

// With three images, index 0 turns the previous button off and index 2 the next one (2 + 1 == 3).
// Both buttons must be set for either to change.
void ImagePages::showPage() {
    if (images.empty()) return;
    targetComponent = node().get<Image>();
    if (targetComponent && imageIndex >= 0 && imageIndex < images.size()) {
        targetComponent->setSprite(images[imageIndex]);
    }
    if (nextPageButton && prevPageButton) {
        prevPageButton->setInteractable(imageIndex != 0);
        nextPageButton->setInteractable(imageIndex + 1 != images.size());
    }
}

void ImagePages::NextPage() {
    if (imageIndex + 1 < images.size()) ++imageIndex;
    showPage();
}

void ImagePages::PrevPage() {
    if (imageIndex > 0) --imageIndex;
    showPage();
}

void CameraIndicator::wake() {
    anim = thermalCam->get<Animator>();
    internalCam = thermalCam->getInChildren<Camera>(Inactive::Include);
}

void CameraIndicator::update() {
    if (!internalCam) return;
    const Node& eye = internalCam->node();
    // 512 is 1 << 9, so the ray meets layer 9 alone, up to 30 units ahead.
    if (const RayHit hit = Physics::raycast({eye.position(), eye.forward()}, 30, LayerMask(512))) {
        if (const Ref<ListenCam> box = hit.node->get<ListenCam>()) box->OnBoxCasted();
    }
}

void ListenCam::OnBoxCasted() {
    if (hasCasted) return;
    if (targetCondition) targetCondition->CompleteCondition();
}

void AnimatableObject::start() {
    anim = node().get<Animator>();
    if (!condition) logError("Condition is Null!!!!!");
    const List<Shared<AnimationClip>> clips = anim ? anim->clips() : List<Shared<AnimationClip>>();
    animLength = clips.empty() ? 0 : anim->clipLength(clips.first()->name());
}

void AnimatableObject::StartAnimation() {
    if (!IsAnimatable) return;
    run(finish(animLength));
    if (anim) anim->setTrigger("CONDUCT");
}

// The length is that of the animator's first clip, measured in start; without an animator or a
// clip it is 0 and the condition completes with no wait.
Routine AnimatableObject::finish(float length) {
    if (length > 0) co_await realSeconds(length);
    // Without a condition there is nothing to complete; the object still goes.
    if (condition) condition->CompleteCondition();
    node().hide();
}

}  // namespace vq::app::virtual_lab
