/*
 * Sequences the two falls, with the helpers that keep the player, board and labels in step. The
 * scene's buttons start one of three routines through a single handle, so two sequences started
 * this way can't overlap. The flag isVacuum picks the air or the vacuum variant of each step and
 * turns true at the end of a fall. The pump sequence then clears the air and runs the grip again
 * for the second fall. Notices raised along the way reach the scene through StepCatcher.
 */
#include "frameworks/virtual_lab/labs/free_fall_lab.h"

namespace vq::app::virtual_lab::free_fall {

namespace {

/// Until the animation has started and then until it has ended.
Routine played(Ref<SimpleAnimationAbstract> animation) {
    // Nothing to wait for, so a sequence goes on past a part that isn't set. An animation that is
    // set must be playing or about to play, because the first loop waits for its start.
    if (!animation) co_return;
    while (!animation->isPlaying) co_await nextFrame();
    while (animation->isPlaying) co_await nextFrame();
}

// A kinematic body ignores forces and gravity, which leaves the position animation in charge of it
// until the release.
void body(Ref<SimplePositionAnimation> animation, bool kinematic) {
    if (!animation) return;
    if (const Ref<RigidBody> rigid = animation->node().get<RigidBody>()) rigid->isKinematic = kinematic;
}

void play(Ref<SimpleAnimationAbstract> animation, bool forward = true) {
    if (!animation) return;
    if (forward) {
        animation->Play();
    } else {
        animation->PlayReverse();
    }
}

void setActive(Ref<Node> node, bool active) {
    if (node) node->setActive(active);
}

void playSound(Ref<AudioSource> source) {
    if (source) source->play();
}

}  // namespace

void PinchAnimation::QuitApp() {
    Application::quit();
    logError("Application.Quit()");
}

// A request made while a sequence runs is dropped, not queued.
void PinchAnimation::startOnce(Routine sequence) {
    if (runningCoroutine && runningCoroutine.isRunning()) return;
    runningCoroutine = run(std::move(sequence));
}

Routine PinchAnimation::tell(Shared<AudioClip> clip) {
    if (!narration) co_return;
    narration->setClip(clip);
    narration->play();
    while (narration->isPlaying()) co_await nextFrame();
}

void PinchAnimation::setHeld(bool held) {
    body(aPos, held);
    body(bPos, held);
    // Only the first object has its tumbling switched here, off while held and on again at the
    // release.
    if (aPos) {
        if (const Ref<VelocityToTorque> tumble = aPos->node().get<VelocityToTorque>()) tumble->setEnabled(!held);
    }
}

Routine PinchAnimation::CoroutinePinchAnimation1() {
    setHeld(true);
    for (const auto& part : {leftRotPart1, leftRotPart2, rightRotPart1, rightRotPart2}) play(part);
    // The four parts start together and only the last is awaited, so the others should take no
    // longer than it does.
    co_await played(rightRotPart2);

    playSound(crane_Left);
    playSound(crane_Right);
    for (const auto& part : {Ref<SimpleAnimationAbstract>(leftPos), Ref<SimpleAnimationAbstract>(rightPos)}) play(part);
    play(leftScale);
    play(rightScale);
    co_await played(rightScale);
    co_await seconds(1);

    playSound(crane_Left);
    playSound(crane_Right);
    play(leftPos, false);
    play(rightPos, false);
    play(aPos);
    play(bPos);
    for (const auto& scale : {leftScale, rightScale}) {
        if (!scale) continue;
        scale->GoTo(1);
        scale->PlayReverse();
    }
    co_await played(bPos);

    if (!isVacuum) co_await tell(ttsNo3);
    co_await tell(ttsNo5);
    // Enabled after the narration has been told; the fall sequence disables it again at the
    // release.
    if (step1collider) step1collider->setEnabled(true);
    onIntroFinished();
    runningCoroutine = {};
}

Routine PinchAnimation::CoroutineFallButtonAction() {
    co_await seconds(1.9f);
    if (aPos) {
        // Set before the release so that the whole fall uses it: drag 3 slows the first object in
        // air, and 0 lets it keep pace in the vacuum.
        if (const Ref<RigidBody> feather = aPos->node().get<RigidBody>()) feather->drag = isVacuum ? 0 : 3;
    }
    for (const auto& part : {leftRotPart1, leftRotPart2, rightRotPart1, rightRotPart2}) play(part, false);
    co_await seconds(0.4f);

    // The claws have had 0.4 seconds to open by now, so the objects are let go after the grip
    // loosens, not during it.
    setHeld(false);
    if (step1collider) step1collider->setEnabled(false);
    // A fixed wait, not tied to the landing: the results show ten seconds after the release in
    // either variant.
    co_await seconds(10);

    setActive(uis, true);
    if (isVacuum) {
        setActive(SummeryCanvas, true);
        if (narration) narration->setClip(winEffectSound);
        setActive(capsule, false);
        setActive(result, true);
    } else {
        setActive(graphObj, true);
        if (narration) narration->setClip(ttsNo4);
        onFirstExpFinished();
    }
    // Plays whichever clip the branch above has set.
    if (narration) {
        narration->play();
        while (narration->isPlaying()) co_await nextFrame();
    }
    if (isVacuum) {
        // Not awaited, so the second graph appears as this clip begins.
        if (narration) narration->playClip(ttsNo6_LetusGoToTheMoon);
        setActive(graph2Obj, true);
    } else {
        co_await tell(ttsNo45);
        if (step2collider) step2collider->setEnabled(true);
    }
    runningCoroutine = {};
    // Changed last, so that the first run reads false throughout. From here on the grip skips
    // ttsNo3, the drag is 0 and the fall ends in the summary branch.
    isVacuum = true;
}

Routine PinchAnimation::CoroutinePinchAnimation3(Ref<SimpleLightAnimation> spot) {
    setActive(warning, true);
    // The light animation is only awaited here, not played, so whoever starts this sequence must
    // also start that animation.
    co_await played(spot);
    co_await seconds(0.5f);
    setActive(warning, false);
    setActive(aircompresseorSound, false);
    setActive(vacuumParticle, false);
    if (reflectionProbe) reflectionProbe->setEnabled(true);
    setActive(bgObj, false);
    // The grip sequence takes over the running mark; it clears it at its end.
    co_await CoroutinePinchAnimation1();
}

void StepCatcher::start() {
    pinchAnim = node().get<PinchAnimation>();
    if (!pinchAnim) return;
    pinchAnim->onIntroFinished += {this, &StepCatcher::SubscribeIntroFinished};
    pinchAnim->onFirstExpFinished += {this, &StepCatcher::SubscribeFirstFinished};
}

void StepCatcher::onDisable() {
    if (!pinchAnim) return;
    pinchAnim->onIntroFinished -= {this, &StepCatcher::SubscribeIntroFinished};
    pinchAnim->onFirstExpFinished -= {this, &StepCatcher::SubscribeFirstFinished};
}

// Plays the animators only; the fall itself is started by FallButtonAction. Without an experiment
// the air variant is chosen, and after the first fall has run to its end the feather gets
// VACFALLFEATHER.
void StepCatcher::OnFallButtonClicked() {
    const bool vacuum = pinchAnim && pinchAnim->isVacuum;
    if (feather) feather->setTrigger(vacuum ? "VACFALLFEATHER" : "FALLFEATHER");
    if (ball) ball->setTrigger("FALLBALL");
    if (buttonBlinker) buttonBlinker->setTrigger("BLINKNOR");
}

void PlayerTeleport::start() {
    run("watch", PlayerHeight());
    // Replaces any value set beforehand with the place where the player stands at the start.
    startPos = node().position();
}

Routine PlayerTeleport::PlayerHeight() {
    while (true) {
        // The starting point has to lie above this height, or the condition would hold again right
        // after each return.
        co_await until([this] { return node().position().y < lowest; });
        StartTeleport();
    }
}

void PlayerTeleport::DeleayTeleport() {
    // Also drops a move still waiting for its frame to end, so repeated requests lead to one move.
    stopAllRoutines();
    run(CoroutineTeleport());
}

Routine PlayerTeleport::CoroutineTeleport() {
    co_await endOfFrame();
    if (teleportSpot) place(teleportSpot->position(), teleportSpot->rotation());
    // The move stopped the fall watch with every other routine; a later fall out of the lab must still end.
    run("watch", PlayerHeight());
}

void PlayerTeleport::place(Vec3 position, Quat rotation) {
    const Ref<CharacterController> controller = node().get<CharacterController>();
    // An active controller may hold on to its own position and undo the move, so it is off while
    // the node is placed. It is on afterwards, whatever its state was before.
    if (controller) controller->setEnabled(false);
    node().setPosition(position);
    node().setRotation(rotation);
    if (controller) controller->setEnabled(true);
}

void VelocityToTorque::physicsStep() {
    if (!aRigidbody) return;
    const float speed = aRigidbody->velocity.length();
    // Below this speed no torque is added, which lets a landed body come to rest.
    if (speed <= 0.1f) return;
    const float r1 = Random::range(0.0f, 1.0f);
    const float r2 = Random::range(0.0f, 1.0f);
    // Only the z part grows with speed: at speed 4 with r1 at 0.5 it is 2, while y stays between 0
    // and 1.
    aRigidbody->addTorque({0, r2, speed * r1});
}

void LineRendererExtention::update() {
    if (!lineRenderer) return;
    lineRenderer->setPointCount(int(transforms.size()));
    for (int i = 0; i < int(transforms.size()); ++i) {
        // An empty entry keeps its index and its point is left unwritten, so the points after it
        // don't shift.
        if (transforms[i]) lineRenderer->setPoint(i, transforms[i]->position());
    }
}

int PlatformDependentText::runningPlatform() {
    switch (Device::platform()) {
        case Platform::Android: return 11;
        case Platform::Ios: return 8;
        case Platform::Windows: return 2;
        case Platform::Mac: return 1;
        case Platform::Linux: return 13;
    }
    return -1;
}

void PlatformDependentText::wake() {
    if (!m_TextComponent) return;
    const int running = runningPlatform();
    for (const PlatformTextPair& pair : m_PlatformTextPairs) {
        // The loop doesn't stop at a match, so the last of several pairs for one platform wins.
        // With no match the label keeps its text.
        if (pair.m_Platform == running) m_TextComponent->setText(pair.m_Text);
    }
}

String BoardStepControl::clipName() const {
    const Shared<AudioClip> clip = narrationSource ? narrationSource->clip() : nullptr;
    return clip ? clip->name() : String();
}

Routine BoardStepControl::follow() {
    if (!narrationSource) co_return;
    while (!narrationSource->isPlaying()) co_await nextFrame();
    // Cleared so that the first named clip counts as a change and gets its text shown.
    lastClipName.clear();
    while (true) {
        while (clipName() == lastClipName) co_await nextFrame();
        const Shared<AudioClip> clip = narrationSource->clip();
        if (boardText && !clipTexts.empty()) {
            String shown;
            // Changes are noticed by name but the text is looked up by the clip itself. The first
            // matching entry wins, and a clip without an entry blanks the board.
            for (const ClipText& entry : clipTexts) {
                if (entry.clip == clip) {
                    shown = entry.text;
                    break;
                }
            }
            boardText->setText(shown);
        }
        lastClipName = clipName();
    }
}

}  // namespace vq::app::virtual_lab::free_fall
