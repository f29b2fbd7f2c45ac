/*
 * Runs the lesson's camera rig: its fades, its moves, the head rotation and the choosing of
 * objects. Each frame the controller takes one of two paths: with a gaze picture, a ray from the
 * middle of the view fills a ring and a full ring chooses; without one, a press casts a ray and
 * chooses at once. Both report to the `Frax_IObjectEvent` on the node that was hit. `timer`,
 * `isGazeOver` and `onset_` carry the dwell from frame to frame, and `Func_GazeOff` clears the
 * first two. Moves run as tweens or routines that write the rig's own node.
 */
#include "frameworks/program_kit/rig.h"

#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::program_kit {

// Without a picture the caller still gets a tween of the same length, so whatever is chained to
// its end keeps its timing.
Tween fadeImage(Ref<Image> image, float alpha, float seconds) {
    if (!image) {
        logError("No fade picture to fade");
        return tween::after(seconds, {});
    }
    return tween::fade(image, alpha, seconds);
}

bool DwellRing::advance() {
    // The timer may run past `seconds`, as `fill` clamps: with 2 seconds, a timer of 0.5 fills a
    // quarter and 2.1 counts as full. A length of 0 is full on the first call.
    timer += unscaled ? Time::unscaledDelta() : Time::delta();
    if (image) image->setFillAmount(fill());
    return fill() >= 1;
}

void DwellRing::reset() {
    timer = 0;
    if (image) image->setFillAmount(0);
}

void MotionBlur::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // At zero the picture is copied without the shader, so an idle blur needs no material; one is
    // made at the first frame that blurs and then kept.
    if (Intensity == 0) return Draw::blit(source, destination);
    if (!material) material = make<Material>("MotionBlur");
    material->setFloat("_Intensity", Intensity);
    Draw::blit(source, destination, material);
}

// Head rotation.

bool XRRotate::offersCardboard() {
    // Names are compared in lower case, so "Cardboard" counts as well.
    for (const String& device : Stereo::supportedDevices()) {
        if (toLower(device) == "cardboard") return true;
    }
    return false;
}

void XRRotate::wake() {
    if (!rotateTarget) rotateTarget = &node();
    // `GyroStyle` depends on the play style alone and `WhileStereoOff` on stereo being off at this
    // moment. The other setups give false here and are left to `start` or to an explicit call.
    const bool initsNow =
        setup == Setup::GyroStyle ? *gyroPlayStyle : setup == Setup::WhileStereoOff && !Stereo::enabled();
    if (initsNow) TrackingInit();
}

void XRRotate::TrackingInit() {
    if (!offersCardboard()) {
        setEnabled(false);
    } else if (setup == Setup::GyroStyle && Stereo::isLoaded("cardboard")) {
        // Only `GyroStyle` spares itself a second load when "cardboard" is already there; the
        // other setups load it regardless.
        Stereo::setEnabled(false);
    } else {
        Stereo::setEnabled(false);
        Stereo::loadDevice("cardboard");
    }
    // Tracking is only ever raised here, so outside the gyro play style the value set in the scene
    // stands.
    if (*gyroPlayStyle) isTracking = true;
}

void XRRotate::start() {
    // The first two had their turn in `wake`, and `None` waits for the lesson to call
    // `setUpCardboard`; going on would load the device against the chosen setup.
    if (setup == Setup::GyroStyle || setup == Setup::WhileStereoOff || setup == Setup::None) return;
    if (setup == Setup::NonIsVR && !nonIsVR) return;
    if (setup == Setup::AtStartUnlessLoaded && Stereo::isLoaded("cardboard")) {
        Stereo::setEnabled(false);
        return;
    }
    setUpCardboard();
}

void XRRotate::setUpCardboard() {
    if (!offersCardboard()) return setEnabled(false);
    Stereo::setEnabled(false);
    Stereo::loadDevice("cardboard");
}

void XRRotate::physicsStep() {
    if (!isTracking || !rotateTarget) return;
    // In `World` the head rotation replaces the target's whole orientation, whatever its parents
    // do. In `Self` it is relative to the parent, so turning the parent still turns the view.
    const Quat head = Stereo::headRotation();
    if (rotateSpace == RotateSpace::World) {
        rotateTarget->setRotation(head);
    } else {
        rotateTarget->setLocalRotation(head);
    }
}

void XRRotate::lateUpdate() {
    if (!rotateTarget2 || !rotateTarget) return;
    // Only the heading is copied, so a target at (30, 90, 10) gives (0, 90, 0) and the follower
    // stays upright. This goes on even while tracking is off.
    rotateTarget2->setEuler(Vec3(0, rotateTarget->euler().y, 0));
}

// Rig controller.

void Frax_PlayerController::start() {
    // A gazing rig notes where it stands for `Func_MoveFirstPos` and leaves fading in to others; a
    // touch rig uncovers the view itself.
    if (gazes()) {
        firstPos = node().position();
        return;
    }
    logInfo(Scenes::activeName());
    fadeImage(fade, 0, fadeTime);
}

void Frax_PlayerController::Func_Fade(FADEKIND _kind) {
    const bool hides = fade && KitCopy::current().fadeHidesImage;
    // A fade that is still under way gives way, so that its end cannot hide the next one's picture.
    if (hides) tween::kill(fade);
    switch (_kind) {
        case FADEKIND::In: {
            Tween uncover = fadeImage(fade, 0, fadeTime);
            if (hides) uncover.onComplete({this, [this] { fade->node().hide(); }});
            break;
        }
        case FADEKIND::Out:
            // An earlier fade in may have hidden the node at its end; without showing it again the
            // picture would darken unseen.
            if (hides) fade->node().show();
            fadeImage(fade, 1, fadeTime);
            break;
    }
}

// Empties the ring and arms the next choice, so a new target always needs a full dwell.
void Frax_PlayerController::Func_GazeOff() {
    timer = 0;
    isGazeOver = false;
    isGazeEnd = true;
    if (image_Gaze) image_Gaze->setFillAmount(0);
}

bool RigGazePointer::dwellsOn(const Node& target) const {
    for (const Ref<RigGazeRing>& ring : node().getAllInParents<RigGazeRing>()) {
        if (ring->choosesByGaze(target)) return false;
    }
    return true;
}

bool Frax_PlayerController::choosesByGaze(const Node& target) const {
    if (!enabled() || !gazes()) return false;
    // Has to agree with `gazeUpdate`, or a target would be chosen twice or not at all. The ring's
    // ray finds colliders only, so a button without one is left to the pointer's dwell.
    if (KitCopy::current().gazeClicksButtons) {
        return (target.get<Button>() || target.get<Frax_IObjectEvent>()) && target.get<Collider>();
    }
    return target.get<EventTrigger>() || target.get<Frax_IObjectEvent>();
}

void Frax_PlayerController::update() {
    if (gazes()) {
        gazeUpdate();
    } else {
        clickUpdate();
    }
}

void Frax_PlayerController::clickUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!Input::mouseDown(0) || !camera) return;
    const RayHit hit = Physics::raycast(camera->touchRay(Input::mousePosition()));
    if (!hit) return;
    // Only the hit node itself is asked, not its parents.
    if (const Ref<Frax_IObjectEvent> target = hit.node->get<Frax_IObjectEvent>()) target->Func_ClickEvent();
}

void Frax_PlayerController::gazeUpdate() {
    if (!playerCamera) return;
    // (0.5, 0.5) is the middle of the view, and the mask takes in every layer except 9.
    const RayHit hit =
        Physics::raycast(playerCamera->viewportRay(Vec2(0.5f, 0.5f)), float(distanceOfRay), ~LayerMask::only(9));
    // Called every frame, also with an empty node when nothing is hit, so that the onset follows
    // the gaze leaving as well as arriving.
    const bool movedOnto = bool(onset_.rest(hit ? hit.node : Ref<Node>()));
    const bool onButtons = KitCopy::current().gazeClicksButtons;
    // In these copies the ray itself decides that the gaze is on a target; in the others
    // `Func_GazeOn` does, and the ray only takes that back.
    if (onButtons) {
        // Any button or gaze target under the gaze runs the ring; anything else empties it.
        if (hit && (hit.node->get<Button>() || hit.node->get<Frax_IObjectEvent>())) {
            isGazeOver = true;
        } else if (isGazeOver || timer > 0) {
            Func_GazeOff();
        }
    } else if (isGazeOver &&
               !(hit && (hit.node->getInParent<EventTrigger>() || hit.node->getInParent<Frax_IObjectEvent>()))) {
        // A target hidden under the gaze tells nothing of the gaze leaving it: with no target under the gaze the ring
        // stops, so that it never fills on a wall or a floor behind where the target stood.
        Func_GazeOff();
    }
    // The ring is a short-lived helper over the controller's fields: the timer is copied in and
    // has to be written back, or the dwell would start anew each frame. With `gazeTime` 2, a frame
    // of 0.02 seconds adds a hundredth.
    DwellRing ring{image_Gaze, gazeTime, false, timer};
    if (isGazeOver && movedOnto) {
        ring.advance();
        timer = ring.timer;
    }
    if (!hit || !isGazeOver || ring.fill() < 1 || !isGazeEnd) return;
    isGazeEnd = false;
    // Cleared before the target is told, so its handler finds the ring empty and cannot be chosen
    // again by the same dwell.
    Func_GazeOff();
    GazeOnset::chose(*hit.node);
    onset_.reset();
    logInfo("Gaze choice: " + hit.node->name());
    if (onButtons) {
        // A button takes the choice alone: a `Frax_IObjectEvent` on the same node is not told.
        if (const Ref<Button> button = hit.node->get<Button>()) return button->onClick.raise();
    } else {
        Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    }
    if (const Ref<Frax_IObjectEvent> target = hit.node->get<Frax_IObjectEvent>()) target->Func_GazeInteraction();
}

// While the user has command, the device turns the head and `Func_LookAt` refuses to turn the rig;
// without command it is the other way round.
void Frax_PlayerController::Func_SetCameraCommand(bool _isCommand) {
    isCommand = _isCommand;
    logInfo("Gyro Version");
    if (gyro) gyro->SetTracking(_isCommand);
}

void Frax_PlayerController::Func_SetTransform(Ref<Node> _tr) {
    node().setPosition(_tr->position());
    node().setRotation(_tr->rotation());
}

void Frax_PlayerController::Func_LookAt(Vec3 _v3) {
    if (isCommand) {
        logInfo("사용자가 제어권을 가지고 있음");
        return;
    }
    // The camera is straightened first, as its own leftover turn would otherwise add to the rig's
    // and miss the point.
    if (playerCamera) playerCamera->node().setLocalRotation(Quat::identity);
    node().lookAt(_v3);
}

void Frax_PlayerController::Func_MoveForward() { moveRoutine = run(coMoveForward()); }

Routine Frax_PlayerController::coMoveForward() {
    isMove = true;
    while (isMove) {
        co_await nextPhysicsStep();
        // At speed 2 and a step of 0.02 seconds this is 0.04 units. The direction is read at each
        // step, so turning the rig bends its path.
        node().setPosition(node().position() + node().forward() * (speed * Time::physicsStep()));
    }
}

void Frax_PlayerController::Func_MoveStop() {
    // The handle knows only the latest routine; the flag also ends an earlier one that is still
    // looping.
    isMove = false;
    moveRoutine.stop();
}

void Frax_PlayerController::Func_MovePos(Vec3 _pos) {
    tween::move(node(), _pos, 2 * fadeTime);
    if (motionBlur) motionBlur->setEnabled(true);
    run(coBlur());
}

Routine Frax_PlayerController::Co_MovePosDynamic(Ref<Node> target, Callback<> callback) {
    for (float t = 0; t <= speed;) {
        // At speed 2, `t` grows by 0.5 a second and passes 2 after about 4 seconds. The target is
        // read every frame, so a moving one is followed, and it has to last as long as the glide.
        t += Time::delta() / speed;
        node().setPosition(lerp(node().position(), target->position(), Time::delta() * speed));
        co_await endOfFrame();
    }
    if (callback) callback();
}

Routine Frax_PlayerController::Co_LookPosDynamic(Ref<Node> target) {
    while (enabled() && target) {
        co_await endOfFrame();
        // Checked again because the controller may be disabled or the target destroyed during the
        // wait.
        if (!enabled() || !target) co_return;
        const Quat look = Quat::lookRotation(target->position());
        node().setRotation(slerp(node().rotation(), look, 2 * Time::delta()));
    }
}

Routine Frax_PlayerController::coBlur() {
    for (float t = 0; t <= 1;) {
        // Takes 2 * `fadeTime` seconds, as long as the glide in `Func_MovePos`: halfway the
        // intensity is -0.2, at the end about -0.4. Setting it to 0 afterwards returns
        // `onRenderImage` to plain copying, though the component stays enabled.
        t += Time::delta() / (2 * fadeTime);
        if (motionBlur) motionBlur->Intensity = lerp(0.0f, -0.4f, t);
        co_await nextFrame();
    }
    if (motionBlur) motionBlur->Intensity = 0;
}

// Only a gazing rig records `firstPos`, in `start`.
void Frax_PlayerController::Func_MoveFirstPos() { tween::move(node(), firstPos, 2 * fadeTime); }

// Test panel.

void XRRotateSample::ToggleRotateSpace(bool isOn) {
    xrRotate->SetLocalSpace(isOn);
    rotateSpaceText->setText(isOn ? "Local" : "World");
}

void XRRotateSample::ToggleOverloadBackground(bool isOn) {
    overloadBackgroundObject->setActive(isOn);
    overloadBackgroundActiveText->setText(isOn ? "True" : "False");
}

void XRRotateSample::ToggleVeryOverloadBackground(bool isOn) {
    veryOverloadBackgroundObject->setActive(isOn);
    veryOverloadBackgroundActiveText->setText(isOn ? "True" : "False");
}

void XRRotateSample::physicsStep() {
    // Multiplying on the right turns the rig about its own vertical axis; with both flags set the
    // two turns cancel out.
    if (leftRotate) xrRig->setRotation(xrRig->rotation() * Quat::euler(Vec3(0, -1, 0)));
    if (rightRotate) xrRig->setRotation(xrRig->rotation() * Quat::euler(Vec3(0, 1, 0)));
}

void XRRotateSample::update() {
    frames += 1;
    // Real time keeps the figures right when the game's time is slowed or paused. 60 frames in
    // 1.01 seconds show as 60 FPS and 16.83 ms, and the spare 0.01 seconds carry over into the
    // next count.
    timeElap += Time::unscaledDelta();
    if (timeElap <= 1) return;
    frametime = timeElap / frames;
    if (fpsText) fpsText->setText(formatText("FPS: {0}\nFrameTime: {1:F2} ms", frames, frametime * 1000));
    timeElap -= 1;
    frames = 0;
}

}  // namespace vq::app::program_kit
