/*
 * Lets the user look around and pick gaze points, by gaze, click or tap. RaycastPoint casts a ray
 * from its own position in each case: the gaze only sets the status of the point it meets and of
 * the gauge, while a click or tap runs the point's action at once. NextPoint makes that action a
 * press of its button, and TouchLook turns its node from drags.
 */
#include "frameworks/panel_kit/gaze.h"

namespace vq::app::panel_kit {

Routine useCardboard() {
    if (toLower(Stereo::loadedDevice()) != "cardboard") {
        Stereo::loadDevice("cardboard");
        co_await nextFrame();
    }
    // Reached only after the frame's wait when the device had to be loaded, so stereo is not
    // switched on in the same frame as the load.
    Stereo::setEnabled(true);
}

// ---- NextPoint

void NextPoint::wake() {
    button = node().get<Button>();
    if (!button) button = node().getInChildren<Button>(Inactive::Include);
}

void NextPoint::start() {
    PointClient::start();
    // This is what RaycastPoint::pickAt() calls on a click or tap.
    action = {this, &NextPoint::NextButton};
}

void NextPoint::NextButton() {
    if (button && button->isUsable()) button->onClick.raise();
}

// ---- RaycastPoint

void RaycastPoint::wake() {
    const Ref<Node> gauge = node().find("Eye_gauge_ani");
    // Without the gauge `animator` may stay empty, and update() then skips the gaze and handles
    // only clicks and taps.
    if (gauge) animator = gauge->get<Animator>();
    // Touches reach the picking as touches only; the first picker to wake turns the made-up mouse off, and the last
    // to go gives it back.
    if (pickers++ == 0) mouseWasEmulated = Input::emulatesMouse();
    Input::setEmulatesMouse(false);
    woke = true;
}

void RaycastPoint::onDestroy() {
    // `woke` keeps a picker that never woke from lowering a count it did not raise.
    if (woke && --pickers == 0) Input::setEmulatesMouse(mouseWasEmulated);
}

void RaycastPoint::update() {
    if (animator) gaze();
    const Ref<EventSystem> events = EventSystem::current();
    if (Input::mouseDown(0) && !(events && events->isPointerOverUi())) pickAt(Input::mousePosition());
    if (Input::touchCount() != 1) return;
    const Touch touch = Input::touch(0);
    if (events && events->isPointerOverUi(touch.finger)) return;
    if (touch.phase == TouchPhase::Began) touchStart = touch.position;
    // Less than 10 pixels between press and release is a tap: from (100, 100) to (103, 104) is 5
    // and picks, to (106, 108) is 10 and does not.
    if (touch.phase == TouchPhase::Ended && distance(touch.position, touchStart) < 10) pickAt(touch.position);
}

void RaycastPoint::gaze() {
    const RayHit hit = Physics::raycast(Ray(node().position(), node().forward()), Physics::unlimited, layerMask);
    if (!hit) {
        if (oldPointClient) {
            oldPointClient->setStatus(false);
            animator->setBool("status", false);
            oldPointClient = nullptr;
        }
        return;
    }
    newPointClient = hit.node->get<PointClient>();
    // Still on the same point, so its status is left as it is.
    if (newPointClient == oldPointClient) return;
    // Moving straight from one point to another takes two frames: this one clears the old point,
    // and the next finds none remembered and starts the new one.
    if (oldPointClient) {
        oldPointClient->setStatus(false);
        animator->setBool("status", false);
        oldPointClient = nullptr;
        return;
    }
    if (newPointClient) {
        const Ref<Button> button = newPointClient->node().get<Button>();
        if (button && button->isUsable()) {
            newPointClient->setStatus(true);
            animator->setBool("status", true);
        }
    }
    oldPointClient = newPointClient;
}

void RaycastPoint::pickAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ray through = camera->screenRay(screenPoint);
    // The direction comes from the camera but the origin is the picker's own position, as in
    // gaze().
    const RayHit hit = Physics::raycast(Ray(node().position(), through.direction), Physics::unlimited, layerMask);
    if (!hit) return;
    const String& name = hit.node->name();
    if (name == "stone_End" || name == "stone_default" || hit.node->tag() == "VideoView") return;
    if (const Ref<PointClient> point = hit.node->get<PointClient>()) point->action();
}

// ---- TouchLook

void TouchLook::update() {
    std::optional<Vec2> now;
    if (Input::touchCount() == 1 && !Input::touch(0).isLifted()) now = Input::touch(0).position;
    if (!now && Input::mouseHeld(0)) now = Input::mousePosition();
    if (now && !last) {
        // Whatever turned the camera meanwhile (a new area faces ahead again) is where the drag starts.
        const Vec3 euler = node().localEuler();
        // Pitch is brought into -180 to 180 for the clamp below: 350 becomes -10, where unchanged
        // it would jump to `maxPitch`.
        angles = Vec2(euler.x > 180 ? euler.x - 360 : euler.x, euler.y);
    }
    if (now && last) {
        const Vec2 moved = *now - *last;
        // Dragging 100 pixels to the right at 0.12 degrees a pixel lowers the yaw by 12, so the
        // picture follows the finger.
        angles.y -= moved.x * degreesPerPixel;
        angles.x = clamp(angles.x + moved.y * degreesPerPixel, -maxPitch, maxPitch);
        node().setLocalEuler(Vec3(angles.x, angles.y, 0));
    }
    // Empty once the finger or button is up, so the next press starts a new drag instead of
    // jumping from the old position.
    last = now;
}

}  // namespace vq::app::panel_kit
