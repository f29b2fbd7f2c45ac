/*
 * Walks an avatar by joystick, turns the view by finger or mouse, and keeps the maps and doors in
 * step with the player. Move turns the stick's push into a step along the camera arm's ground
 * directions, then brings the arm after the avatar. PlayerController blocks those steps through
 * isWall when a door is hit, and letting go of the stick lifts the block. The two camera classes
 * add up drags as angles and limit the pitch. The map and door classes follow the player's place,
 * choosing their part by node names that must match exactly.
 */
#include "engine/ui/event_system.h"
#include "lessons/e15/e152002122/temple_site.h"

namespace vq::app::e152002122 {

namespace {

// Drops the vertical part and restores unit length, so a camera looking down does not slow the
// walk: (0, -0.6, 0.8) becomes (0, 0, 1). A purely vertical direction leaves a zero vector, which
// is returned as it is instead of being normalized.
Vec3 flat(Vec3 direction) {
    direction.y = 0;
    return direction.length() > 0 ? direction.normalized() : direction;
}

}  // namespace

// Takes the node's first child as the avatar and keeps its rotation for onEnable, which therefore
// needs wake to have run.
void JoystickController::wake() {
    player = node().child(0);
    playerRotation = player->rotation();
}

void JoystickController::start() {
    cameraArm = node().find("CameraArm");
    speed = 5;
    isWall = false;
}

void JoystickController::onEnable() {
    player->setRotation(playerRotation);
    talk = false;
}

// Looks the animator up anew at each call, so a changed model under the avatar is picked up. Gives
// an empty reference without a model, which Move tests before playing anything.
Ref<Animator> JoystickController::animator() const {
    const Ref<Node> model = player->childCount() > 0 ? player->child(0) : Ref<Node>();
    return model ? model->get<Animator>() : Ref<Animator>();
}

// Takes one step per call, scaled by the frame's time: a full push forward at speed 5 over 0.02 s
// moves 0.1 units. Until start has found the arm it does nothing.
void JoystickController::Move() {
    if (!cameraArm || !charaterJoystick) return;
    const Vec2 stick(charaterJoystick->horizontal(), charaterJoystick->vertical());
    const Ref<AudioSource> steps =
        AudioController::Instance ? AudioController::Instance->walkAudioSource : Ref<AudioSource>();
    const Ref<Animator> model = animator();
    if (stick.length() == 0) {
        if (steps && steps->isPlaying()) steps->stop();
        // Rest lifts the block set by a door collision. Until then a push still plays the walk but
        // neither moves nor turns the avatar.
        isWall = false;
        // While talk is set, Idle is held back so that it does not replace what the model is
        // playing; the next push clears talk.
        if (!talk && model) model->play("Idle");
    } else {
        if (!isWall) {
            const Vec3 forward = flat(cameraArm->forward()), right = flat(cameraArm->right());
            // The stick's length is kept, so half a push walks at half speed. Both directions are
            // level, so the avatar's height stays.
            player->setPosition(player->position() + (forward * stick.y + right * stick.x) * Time::delta() * speed);
            Player_Rotation(stick);
        }
        if (model) model->play("Walking");
        talk = false;
        if (steps && !steps->isPlaying()) steps->play();
    }
    const Vec3 avatar = player->position();
    // Done at rest and when blocked too; the arm takes only x and z and keeps its own height.
    cameraArm->setPosition(Vec3(avatar.x, cameraArm->position().y, avatar.z));
}

// Faces the avatar where the stick points as seen from the arm. Stick up (0, 1) gives 90 degrees,
// so the yaw equals the arm's; stick right (1, 0) gives 0, so the yaw is the arm's plus 90.
void JoystickController::Player_Rotation(Vec2 stick) {
    const float angle = std::atan2(stick.y, stick.x) * 57.29578f;
    const Quat current = player->rotation();
    player->setRotation(Quat::euler(current.x, cameraArm->euler().y - angle + 90, current.z));
}

void PlayerController::onCollisionEnter(const Collision& collision) {
    const String& name = collision.node->name();
    logInfo(name);
    if (name == "Door1" || name == "Door2") joystickController->isWall = true;
}

// Brings an angle past a full turn back by one turn before limiting it: with limits -35 and 50,
// 370 becomes 10, while 60 becomes 50.
float CameraRotation::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraRotation::wake() {
    // Keeps a touch from also counting as mouse input, which lateUpdate would apply a second time.
    Input::setEmulatesMouse(false);
    if (!RotationCamera) RotationCamera = &node();
    if (!TragetCamera) TragetCamera = Camera::main();
    quaternion = RotationCamera->localRotation();
    // Zero means no size was set; the x scale then serves for all three axes in onEnable.
    if (DefaultSize == 0) DefaultSize = RotationCamera->localScale().x;
}

void CameraRotation::start() {
    rightFingerId = -1;
    cameraMin = -35;
    cameraMax = 50;
}

void CameraRotation::onEnable() {
    // Holds a third of the width: on a screen 1200 wide, a touch must begin beyond 400 to turn the
    // view.
    halfScreenWidth = Screen::width() / 3;
    RotationCamera->setRotation(quaternion);
    RotationCamera->setLocalScale(Vec3(DefaultSize, DefaultSize, DefaultSize));
    mouseStatus = false;
    // Read after the rotation is put back, so drags start from it. cameraX holds the yaw and
    // cameraY the pitch, after the drag's axes rather than the rotation's.
    const Vec3 euler = RotationCamera->euler();
    cameraX = euler.y;
    cameraY = euler.x;
}

// Casts a ray up to 1000 units through the point, against the layer RayMaskName alone. Without a
// camera the press counts as hitting nothing.
bool CameraRotation::pressHitsUi(Vec2 point) {
    const Ref<Camera> camera = TragetCamera ? TragetCamera : Camera::main();
    if (!camera) return false;
    const RayHit hit = Physics::raycast(camera->screenRay(point), 1000, LayerMask::named(RayMaskName));
    if (hit) logInfo(hit.node->name());
    return bool(hit);
}

// Limits the stored pitch itself, not just the rotation shown, so a drag past the limit leaves
// nothing to undo when it turns back.
void CameraRotation::turn() {
    cameraY = ClampAngle(cameraY, cameraMin, cameraMax);
    RotationCamera->setRotation(Quat::euler(cameraY, cameraX, 0));
}

void CameraRotation::lateUpdate() {
    if (!hub().rotate || !hub().isRestore) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            if (!RayObjectMode || pressHitsUi(touch.position)) continue;
            logInfo(formatText("{0}", touch.position.x));
            // One finger holds the view at a time; later ones are ignored until it lifts and the
            // id returns to -1.
            if (touch.position.x > halfScreenWidth && rightFingerId == -1) {
                rightFingerId = touch.finger;
                logInfo("오른쪽 손가락 입력");
            }
        } else if (touch.finger == rightFingerId) {
            if (touch.isLifted()) {
                rightFingerId = -1;
                logInfo("오른쪽 손가락 끝");
            } else if (touch.phase == TouchPhase::Moved) {
                cameraX += touch.delta.x * TouchInfo.MoveSpeed;
                cameraY -= touch.delta.y * TouchInfo.MoveSpeed;
                turn();
            }
        }
    }
    if (Input::mouseDown(0)) {
        oldMousePoint = Input::mousePosition();
        if (!RayObjectMode) {
            mouseStatus = true;
        } else if (pressHitsUi(oldMousePoint)) {
            mouseStatus = false;
        } else {
            logInfo(formatText("체크 안됨 {0}", oldMousePoint.x));
            mouseStatus = true;
        }
    } else if (Input::mouseUp(0)) {
        mouseStatus = false;
    } else if (mouseStatus) {
        // The frame of the press only records the point; turning begins on later frames, when the
        // pointer has moved since the last one.
        if (Input::mousePosition() != oldMousePoint && RotationMode == every) {
            cameraX += Input::axis("Mouse X") * MouseInfo.MoveSpeed;
            cameraY -= Input::axis("Mouse Y") * MouseInfo.MoveSpeed;
            turn();
        }
        oldMousePoint = Input::mousePosition();
    }
}

void VrCameraRotation::update() {
    if (obj) {
        const Ref<Camera> camera = Camera::main();
        // Back to the parent's origin first, so the shift of 4.9 starts afresh each frame instead
        // of piling up.
        obj->setLocalPosition(Vec3());
        if (camera) obj->setLocalRotation(camera->node().localRotation());
        obj->translate(Vec3(0, 0, 4.9f));
    }
    const Ref<EventSystem> events = EventSystem::current();
    if (Input::touchCount() == 1) {
        const Touch touch = Input::touch(0);
        // Leaves the whole update, so the mouse branch below cannot turn the view for a finger on
        // the UI either.
        if (events && events->isPointerOverUi(touch.finger)) return;
        if (touch.phase == TouchPhase::Moved) {
            target->rotate(Vec3::right, touch.delta.y * Speed);
            target->rotate(Vec3::up, -(touch.delta.x * Speed));
            clamp();
        }
    }
    if (Input::mouseHeld(0) && !(events && events->isPointerOverUi())) {
        target->rotate(Vec3::right, Input::axis("Mouse Y") * Speed * 80);
        target->rotate(Vec3::up, Input::axis("Mouse X") * Speed * -80);
        clamp();
    }
}

// Angles above 180 are read as negative before limiting: 350 becomes -10 and stays, where
// unconverted it would be cut to 85. Zero roll removes the tilt that turning about two axes builds
// up. num keeps the pitch from before the limit.
void VrCameraRotation::clamp() {
    const Vec3 euler = target->localEuler();
    float pitch = euler.x > 180 ? euler.x - 360 : euler.x;
    num = pitch;
    pitch = std::clamp(pitch, -85.0f, 85.0f);
    target->setLocalEuler(Vec3(pitch, euler.y, 0));
}

void MiniMapController::onEnable() {
    const bool atMiReuk = Controller::Instance && Controller::Instance->selectName == "MiReuk";
    const String& name = node().name();
    if (name == "FullMapCam") {
        node().setLocalPosition(Vec3(node().localPosition().x, 90, atMiReuk ? 42 : 21));
        if (const auto camera = node().get<Camera>()) camera->orthographicSize = atMiReuk ? 85 : 90;
    } else if (name == "MiniMap") {
        if (const auto picture = node().get<SpriteRenderer>())
            picture->sprite = Controller::Instance->sprite(atMiReuk ? "img-minimap-m" : "img-minimap-h");
        node().setLocalPosition(atMiReuk ? Vec3(-2, 500, 56.7f) : Vec3(0.3f, 500, 39.4f));
        node().setLocalScale(atMiReuk ? Vec3(15, 12, 15) : Vec3(17, 13.5f, 15));
        // Shows the group that belongs to the chosen place; the other group is left as it is.
        if (const Ref<Node> npcs = node().find(atMiReuk ? "MnpcPos" : "HnpcPos")) npcs->show();
    }
}

void MiniMapController::physicsStep() {
    if (!player) return;
    const String& name = node().name();
    const Vec3 avatar = player->localPosition();
    if (name == "MiniMapCam") {
        node().setLocalPosition(Vec3(avatar.x, -5, avatar.z));
    } else if (name == "FullMapPlayerPoint") {
        if (const auto rect = node().get<UiRect>()) rect->setAnchoredPosition(Vec2(avatar.x, 0));
    } else if (name == "playerPoint") {
        // The yaw becomes an opposite turn in the picture's plane: a player at yaw 90 gives -90
        // about z.
        node().setLocalEuler(Vec3(0, 0, -player->localEuler().y));
    }
}

// Fits the camera's picture into a UI frame, recomputed each frame so it follows layout and screen
// changes. The viewport is in fractions of the screen: a frame from 960 to 1440 on a width of 1920
// gives x 0.5 and width 0.25.
void MapViewport::lateUpdate() {
    const Ref<Camera> camera = node().get<Camera>();
    if (!camera || !frame || Screen::width() <= 0 || Screen::height() <= 0) return;
    UiRect& rect = UiRect::of(*frame);
    const std::array<Vec3, 4> corners = rect.worldCorners();
    Vec2 low(corners[0].x, corners[0].y), high(corners[2].x, corners[2].y);
    if (rect.width() > 0) {
        // Scales inset from the frame's own units to its size on screen: 10 in a frame 200 wide
        // that spans 400 becomes 20. Zero width is skipped to avoid dividing by it.
        const float border = inset * (high.x - low.x) / rect.width();
        low += Vec2(border, border);
        high -= Vec2(border, border);
    }
    const Vec2 screen = Screen::size();
    // An inset wider than half the frame would make the size negative, so it stops at zero.
    camera->viewport = Rect(low.x / screen.x, low.y / screen.y, std::max(0.0f, high.x - low.x) / screen.x,
                            std::max(0.0f, high.y - low.y) / screen.y);
}

void DoorController::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() != "Player") return;
    Controller& lesson = hub();
    // Recorded for an open door too; only the button depends on isOpen. A parent with another name
    // than Door1 counts as door 2.
    lesson.checkDoor = node().parent()->name() == "Door1" ? 1 : 2;
    if (!isOpen) lesson.actionButton(1)->show();
}

void DoorController::onTriggerExit(Ref<Collider> other) {
    if (other->node().tag() == "Player") hub().actionButton(1)->hide();
}

}  // namespace vq::app::e152002122
