/*
 * Moves the player rig, turns the view with the device's gyroscope, fits panels to the screen and
 * sways a liquid's surface. Several components pick their branch by the play style in
 * `Frax_Manager_Program`; where no manager is found they take the path for play outside the
 * viewer. `Frax_InitComponent` copies that choice into the scene's `Frax_Manager_VR` record and,
 * outside the viewer, asks `XRRotate` to begin tracking. The gyroscope classes share the global
 * switch `Gyroscope::enabled`, so what one of them sets the others see.
 */
#include "frameworks/safety_kit/rig.h"

#include "frameworks/safety_kit/program.h"

namespace vq::app::safety_kit {

void Frax_Player_Nav_Controller::wake() {
    isXR = Stereo::isActive();
    if (!player) player = node().get<NavAgent>();
    if (isXR) {
        for (const Ref<Node>& each : obj_VR) each->show();
    }
}

void Frax_Player_Nav_Controller::update() {
    if (walksWhilePointerHeld) {
        if (!isEvent && Input::mouseDown()) MoveSign();
        if (Input::mouseUp()) StopSign();
    }
    if (!moveSign || isEvent) return;
    if (const Ref<Camera> camera = Camera::main())
        node().setPosition(node().position() + camera->node().forward() * speed * Time::delta());
}

// Raises the walk flag even when `isEvent` blocks the rig, since `update` does the holding back.
// Only the sound is decided here.
void Frax_Player_Nav_Controller::MoveSign() {
    moveSign = true;
    if (walksWhilePointerHeld ? !viewOnly : !isEvent) {
        if (mySource) mySource->play();
    }
}

void Frax_Player_Nav_Controller::StopSign() {
    moveSign = false;
    if (mySource) mySource->stop();
    if (player && !walksWhilePointerHeld) player->speed = 0;
}

// With `reportsArrival` the agent walks at once and `MoveEnd` watches the distance. Otherwise the
// agent gets its goal, is halted, and `Check_Goaled` releases it. `_goalNum` must index
// `playerPosi`, and `player` must be set.
void Frax_Player_Nav_Controller::Set_Goal(int _goalNum, float _endDist, Callback<> _callback) {
    if (reportsArrival) {
        const Vec3 goal = playerPosi[_goalNum]->position();
        player->setDestination(goal);
        if (_callback) run(MoveEnd(goal, _endDist, _callback));
        return;
    }
    logInfo("{0}", player->isStopped);
    // An agent that is already halted keeps its old destination, and the callback is not called.
    if (player->isStopped) return;
    player->setDestination(playerPosi[_goalNum]->position());
    player->isStopped = true;
    run(Check_Goaled(_endDist, _callback));
}

Routine Frax_Player_Nav_Controller::Check_Goaled(float _endDist, Callback<> _callback) {
    // The agent was halted just before, so the check ends at once and the walk goes on after it.
    for (bool first = true; !player->isStopped; first = false) {
        if (!first) {
            const float dist = (node().position() - player->destination()).length();
            logInfo("dist{0}", dist);
            if (dist <= _endDist) break;
        }
        co_await nextFrame();
    }
    player->isStopped = false;
    // `StopSign` may have left the agent's speed at 0, and it would then never set off.
    if (player->speed <= 0) player->speed = speed;
    _callback();
}

// Measures to its own copy of the goal, so a later `Set_Goal` does not move the point this wait
// ends at.
Routine Frax_Player_Nav_Controller::MoveEnd(Vec3 _goal, float _endDist, Callback<> _callback) {
    while ((node().position() - _goal).length() > _endDist) co_await nextFrame();
    _callback();
}

void Frax_WritePosition::start() {
    startPosi3 = node().position();
    startAngle = node().euler();
}

void Frax_WritePosition::ResetPosi() {
    node().trySend("DisableSound");  // a pushed object falls silent first
    node().setPosition(startPosi3);
    node().setEuler(startAngle);
}

Routine Frax_Sync_Load::load() {
    const Shared<Package> package = Package::find(RunningLesson::code());
    // The scene wanted is at index 1, so a package of one scene ends here with nothing loaded.
    if (!package || package->scenePaths().size() < 2) {
        logWarning("No second scene to load");
        co_return;
    }
    const Shared<SceneLoad> loading = Scenes::loadInBackground(Paths::stem(package->scenePaths()[1]));
    co_await loading;
}

void Frax_Gyro::wake() {
    if (!gatedByPlayStyle && !turnsWhileTracking) Gyroscope::enabled = true;
}

// The options are tried in order: `sumsAngles` wins over `turnsWhileTracking`, which wins over
// `gatedByPlayStyle`. A gated copy without a program manager switches the gyroscope off.
void Frax_Gyro::start() {
    if (sumsAngles) {
        Gyroscope::enabled = true;
        v3_Angle_Euler = Vec3(0, camTrans ? camTrans->euler().y : 0, 0);
        return;
    }
    if (turnsWhileTracking) return EnableGyro();
    if (!gatedByPlayStyle) return;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    isGyro = program && program->playStyle == Frax_Manager_Program::Playstyle::Gyro;
    Gyroscope::enabled = isGyro;
}

void Frax_Gyro::EnableGyro() {
    isTracking = Gyroscope::isSupported();
    if (isTracking) Gyroscope::enabled = true;
}

void Frax_Gyro::SetHead() {
    if (node().parent()) node().parent()->setLocalEuler(Vec3(90, 0, -90));
    if (Gyroscope::isSupported()) Gyroscope::enabled = true;
    isTracking = true;
}

void Frax_Gyro::ResetHead() {
    if (node().parent()) node().parent()->setLocalRotation(Quat());
}

void Frax_Gyro::StopGyro() {
    if (!Gyroscope::isSupported()) return;
    isTracking = false;
    Gyroscope::enabled = false;
    ResetHead();
    ResetCamera();
}

namespace {

/// Into [-180, 180): 180 becomes -180.
float wrapDegrees(float degrees) {
    while (degrees >= 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

// Turns `camTrans` at once; this node follows in the next `update` that finds the gyroscope on.
// The pitch is not limited here: 120 stands until that update clamps it to 88.
void Frax_Gyro::SetAngleEuler(Vec3 degrees) {
    v3_Angle_Euler = Vec3(wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z));
    if (camTrans) camTrans->setEuler(v3_Angle_Euler);
}

void Frax_Gyro::update() {
    // The device's turn over the frame in degrees, so that the view turns as far as the device did at any frame rate:
    // the rate read as degrees a frame turned it as many degrees a second as there were frames where a radian is 57.3
    // degrees. `turnSpeed` is the gain on that turn, one to one at `trueTurnSpeed`.
    const Vec3 turn = Gyroscope::rotationRate() * toDegrees(Time::unscaledDelta());
    if (sumsAngles) {
        if (isTracking && camTrans) node().setPosition(camTrans->position());
        if (!Gyroscope::enabled) return;
        const float s = turnSpeed / trueTurnSpeed;
        Vec3& e = v3_Angle_Euler;
        // A rate of 1 radian a second over 1/60 s is about 0.95 degrees; with `turnSpeed` 50 the
        // gain is 0.5 and the pitch changes by about 0.48.
        e.x = std::clamp(e.x - turn.x * s, -88.f, 88.f);
        // Wrapping keeps the heading from growing without end: -179.9 less 0.5 is -180.4, which
        // becomes 179.6.
        e.y = wrapDegrees(e.y - turn.y * s);
        e.z = wrapDegrees(e.z);
        node().setEuler(e);
        if (camTrans) camTrans->setEuler(e);
        return;
    }
    if (turnsWhileTracking) {
        if (isTracking) node().rotate(Vec3(-turn.x, -turn.y, turn.z), Space::Own);
        return;
    }
    if (isTracking && camTrans) node().setPosition(camTrans->position());
    if (!gatedByPlayStyle) return node().rotate(Vec3(-turn.x, -turn.y, turn.z), Space::Own);
    const float s = turnSpeed / trueTurnSpeed;
    if (isGyro) node().rotate(Vec3(-turn.x * s, -turn.y * s, turn.z * s), Space::Own);
}

// The old reference size is read before the screen's replaces it, since the ratio needs both. With
// a 1920 by 1080 reference on a 960 by 1080 screen the ratios are 0.5 and 1; the smaller scales
// the panel evenly, and a place of (600, 600) becomes (300, 300).
void Frax_RectCheck::start() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool isViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    if ((inViewerOnly && !isViewer) || !parentCanScale) return;
    myRT = node().get<UiRect>();
    const Vec2 screen = Screen::size();
    const Vec2 reference = parentCanScale->referenceResolution;
    ratio_Changed = Vec2(screen.x / reference.x, screen.y / reference.y);
    if (myRT) {
        myRT->setAnchorMin(Vec2(0.5f, 0.5f));
        myRT->setAnchorMax(Vec2(0.5f, 0.5f));
    }
    parentCanScale->referenceResolution = screen;
    const float ratio = std::min(ratio_Changed.x, ratio_Changed.y);
    node().setLocalScale(node().localScale() * ratio);
    if (myRT) myRT->setAnchoredPosition((inViewerOnly ? posiValue : Vec2(600, 600)) * ratio);
    if (isChangeScale) node().setLocalScale(node().localScale() * changeValue);
    // Comes last, because the direction to the camera depends on the place set above.
    if (faceCam) {
        if (const Ref<Camera> camera = Camera::main()) node().lookAt(camera->node().position());
    }
}

void XRRotate::wake() {
    if (!rotateTarget) rotateTarget = &node();
}

void XRRotate::start() {
    if (initOnStart) switchDevice();
}

bool XRRotate::switchDevice() {
    for (const String& name : Stereo::supportedDevices()) {
        if (toLower(name) != "calder") continue;
        Stereo::setEnabled(false);
        Stereo::loadDevice("Calder");
        return true;
    }
    setEnabled(false);
    return false;
}

void XRRotate::TrackingInit() {
    if (!switchDevice()) return;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (program && program->playStyle == Frax_Manager_Program::Playstyle::Gyro) isTracking = true;
}

void XRRotate::physicsStep() {
    if (!isTracking) return;
    // The first step only switches the gyroscope on; turning begins with a later one.
    if (turnsInChosenSpace && !Gyroscope::enabled) {
        Gyroscope::enabled = true;
        return;
    }
    // The device's turn since the last step, in degrees: the rate read as degrees a step turned the view as many
    // degrees a second as there were steps where a radian is 57.3 degrees.
    gatherTurn();
    // Emptied before the target is checked, so turns do not pile up while there is none.
    const Vec3 turn = std::exchange(unappliedTurn, Vec3());
    if (!rotateTarget) return;
    rotateTarget->rotate(Vec3(-turn.x, -turn.y, turn.z), turnsInChosenSpace ? rotateSpace : Space::Own);
}

void XRRotate::update() {
    if (isTracking) gatherTurn();
}

// Gathered once a frame, so that the steps, however many fall in a frame, turn the view as far as the device.
void XRRotate::gatherTurn() {
    // Whichever of `update` and `physicsStep` comes first in a frame gathers; the other finds the
    // frame number already stored. A turn made while time stands still is dropped, so the view
    // does not jump on resuming.
    if (std::exchange(gatheredFrame, Time::frame()) == Time::frame() || !Gyroscope::enabled || Time::scale() <= 0)
        return;
    unappliedTurn += Gyroscope::rotationRate() * toDegrees(Time::unscaledDelta());
}

Routine Frax_GyroscopeRotate::follow() {
    if (way.needsGyroscope && !Gyroscope::isSupported()) co_return;
    Gyroscope::enabled = true;
    if (way.asksFrameRate) Application::setTargetFrameRate(60);
    if (way.waitsFrameEnd) co_await endOfFrame();
    initialYAngle = node().euler().y;
    if (way.posesParent) gyroParentTransform->setLocalEuler(Vec3(90, 180, -45));
    rawGyroRotation = Node::create("GyroRaw");
    rawGyroRotation->setParent(gyroParentTransform);
    rawGyroRotation->setPosition(node().position());
    rawGyroRotation->setRotation(node().rotation());
    // Gives `update` time to read the device's heading into `appliedGyroYAngle`, which the
    // calibration needs.
    co_await seconds(way.calibrationDelay);
    setted = true;
    run(CalibrateYAngle());
}

// If the device reads 100 and the view stood at 30, the offset is 70, and `update` turns the raw
// heading back to 30. Smoothing is 1 for one frame so that the view snaps there instead of
// drifting.
Routine Frax_GyroscopeRotate::CalibrateYAngle() {
    tempSmoothing = smoothing;
    smoothing = 1;
    calibrationYAngle = appliedGyroYAngle - initialYAngle;
    co_await nextFrame();
    smoothing = tempSmoothing;
}

void Frax_GyroscopeRotate::update() {
    if ((way.needsGyroscope && !Gyroscope::isSupported()) || !rawGyroRotation) return;
    rawGyroRotation->setLocalRotation(Gyroscope::attitude());
    rawGyroRotation->rotate(Vec3(0, 0, 180), Space::Own);
    // Read before the calibration turn, so that it stays the device's own heading; read after it,
    // the offset would feed into itself.
    appliedGyroYAngle = rawGyroRotation->euler().y;
    rawGyroRotation->rotate(Vec3(0, -calibrationYAngle, 0), way.calibrationSpace);
    node().setRotation(slerp(node().rotation(), rawGyroRotation->rotation(), smoothing));
}

void Frax_InitComponent::wake() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool isViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    Ref<Frax_Manager_VR> record = Frax_Manager_VR::Inn();
    if (!record) record = node().add<Frax_Manager_VR>();
    record->playStyle = isViewer ? Frax_Manager_VR::PlayStyle::Calder : Frax_Manager_VR::PlayStyle::Tblet;
    record->isEyeGaging = isViewer;
    if (switchesStereo) Stereo::setEnabled(isViewer);
    if (gageCanvas) gageCanvas->setActive(isViewer);
    if (!isViewer && camRot) {
        Gyroscope::enabled = true;
        camRot->TrackingInit();
    }
}

void Frax_UnuseSet::start() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool inViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    if (inViewer != outsideViewer) node().hide();
}

void LiquidVolumeAnimator::wake() {
    finalAnchor = node().position();
    finalPoint = finalAnchor + Vec3::up;
}

void LiquidVolumeAnimator::lateUpdate() {
    // A damped spring pulls the surface back to level.
    const float dt = Time::delta();
    // The speed changes first and the sway then uses the new speed. A push of 1 at 1/60 s leaves a
    // speed of 0.933 and a sway of 0.0156. Damping 4 against stiffness 30 is weak enough for the
    // surface to swing past level before it rests.
    anchorVelocity -= (sway_ * 30 + anchorVelocity * 4) * dt;
    sway_ += anchorVelocity * dt;
    finalAnchor = node().position();
    finalPoint = finalAnchor + (Vec3::up + sway_).normalized();
    if (!surface) return;
    const float shown = clamp01(level);
    // The height stops at 0.001 so that the scale never reaches zero; at or below that level the
    // column is hidden.
    surface->setLocalScale(Vec3(1, std::max(shown, 0.001f), 1));
    surface->setActive(shown > 0.001f);
}

}  // namespace vq::app::safety_kit
