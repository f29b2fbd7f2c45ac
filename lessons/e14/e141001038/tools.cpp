/*
 * Turns the pointer into the movement of one tool at a time and into flags that tell how the work
 * stands. update() leads a press to press(), the held pointer to drag() and the release to
 * ReturnPosition(), which sends the tool home in a routine. isProceesing says that the tool is
 * working, and isProceedNext that the step may advance. ColliderObject supplies triggeredObject,
 * which the beaker needs to advance. After EndStep() new presses are ignored until the tool is
 * home or reset() is called.
 */
#include "lessons/e14/e141001038/mixture.h"

namespace vq::app::e141001038 {
namespace {

// Ties a scene node's exact name to its tool type; a node whose name is not in the table cannot be
// dragged.
struct ToolName {
    const char* name;
    UseToolController::EToolType type;
};
constexpr ToolName toolNames[] = {{"seive_big_geo", UseToolController::EToolType::eTOOL_BIG_EYE},
                                  {"Sieve_small_geo", UseToolController::EToolType::eTOOL_SMALL_EYE},
                                  {"magnet_geo", UseToolController::EToolType::eTOOL_MAGNET},
                                  {"Stick", UseToolController::EToolType::eTOOL_FILTER_STICK},
                                  {"filter_system_Beaker1", UseToolController::EToolType::eTOOL_FILTER_BEAKER}};

std::optional<UseToolController::EToolType> toolTypeOf(const Node& node) {
    for (const ToolName& tool : toolNames) {
        if (node.name() == tool.name) return tool.type;
    }
    return {};
}

// The cap keeps a long frame from overshooting: a factor of 20 * dt at 0.1 seconds would be 2 and
// is cut to 1, landing on the target.
Vec3 lerpTo(Vec3 from, Vec3 to, float factor) { return from + (to - from) * std::min(factor, 1.f); }

}  // namespace

// Makes the next press record a new home position. It does not move the tool, so one left away
// from its place would have that spot taken as home. Among these methods only this one clears
// isProceedNext.
void UseToolController::reset() {
    isMovedFirstPosition = true;
    selectedDraggingObject = {};
    triggeredObject = {};
    isStepEnd = isMouseDragging = isProceesing = isProceedNext = false;
}

Ref<Node> UseToolController::ReturnIfClickedObject() {
    const RayHit hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    if (!hit) return {};
    const Ref<Node> node = hit.node;
    // A hit on a "Colliders" child stands for its parent, whose name is the one the tool table
    // knows.
    return node->name() == "Colliders" && node->parent() ? node->parent() : node;
}

// Needs a selected tool. The plane passes through the tool's present position, square to its up
// axis, and is rebuilt on each call because the tool moves. The result is empty when the pointer's
// ray misses the plane.
std::optional<Vec3> UseToolController::hitOnPlane() {
    const Node& tool = *selectedDraggingObject;
    const Vec3 up = toolType == EToolType::eTOOL_FILTER_BEAKER ? -tool.up() : tool.up();
    floorPlane = Plane{up, tool.position()};
    const Ray ray = Camera::main()->screenRay(Input::mousePosition());
    if (const std::optional<float> distance = floorPlane.raycast(ray)) return ray.pointAt(*distance);
    return {};
}

void UseToolController::update() {
    // A press and the first drag never share a frame, while on the frame of release drag() still
    // runs once before the tool is sent back.
    if (Input::mouseDown() && !isStepEnd) {
        press();
    } else if (isMouseDragging) {
        drag();
    }
    if (Input::mouseUp() && isMouseDragging) {
        isProceesing = false;
        ReturnPosition();
    }
}

void UseToolController::press() {
    selectedDraggingObject = ReturnIfClickedObject();
    if (!selectedDraggingObject) {
        logInfo("not clicked");
        _mouseReference = Input::mousePosition();
        return;
    }
    logInfo("{0}", selectedDraggingObject->name());
    // The lighter works by a tap. As isMouseDragging stays false, letting go does not clear
    // isProceesing.
    if (selectedDraggingObject->name() == "Lighter") {
        selectedDraggingObject = {};
        triggeredObject = {};
        isMouseDragging = false;
        isProceesing = isProceedNext = true;
        return;
    }
    const std::optional<EToolType> type = toolTypeOf(*selectedDraggingObject);
    if (!type) {
        selectedDraggingObject = {};
        triggeredObject = {};
        isMouseDragging = false;
        return;
    }
    // A tool caught again on its way back keeps its old home; recording here each time would make
    // it settle wherever it was caught.
    if (isMovedFirstPosition) {
        firstPosition = selectedDraggingObject->position();
        firstLocalPosition = selectedDraggingObject->localPosition();
    }
    isMovedFirstPosition = false;
    _mouseReference = Input::mousePosition();
    // Set before hitOnPlane() below, which chooses the plane's direction by it.
    toolType = *type;
    isMouseDragging = true;
    // Keeps the gap between the grabbed point and the tool's origin, so the beaker does not jump
    // to the pointer when drag() places it.
    if (const std::optional<Vec3> hit = hitOnPlane()) offsetVector = selectedDraggingObject->position() - *hit;
}

void UseToolController::drag() {
    const std::optional<Vec3> hit = hitOnPlane();
    if (!hit) return;
    Node& tool = *selectedDraggingObject;
    const Vec2 pointer = Input::mousePosition();
    // Measured from where the press began, not from the last frame: 300 pixels give 0.15, and the
    // limit of 1.3 is reached at 2600.
    const float dx = std::clamp((pointer.x - _mouseReference.x) / 2000, -1.3f, 1.3f);
    const float dt = Time::delta();
    switch (toolType) {
        case EToolType::eTOOL_BIG_EYE:
        case EToolType::eTOOL_SMALL_EYE:
            // Any sideways offset starts the work, and holding still afterwards does not stop it;
            // the release does.
            if (dx != 0) isProceesing = true;
            tool.setLocalPosition(lerpTo(tool.localPosition(), firstLocalPosition + Vec3(0, 0, dx), 2 * dt));
            break;
        case EToolType::eTOOL_MAGNET: {
            // Dragging down 420 pixels gives -0.7, held to -0.67. The work starts below -0.57,
            // that is after more than 342 pixels.
            const float dy = std::clamp((pointer.y - _mouseReference.y) / 600, -0.67f, 0.09f);
            if (dy < -0.57f) isProceesing = true;
            tool.setLocalPosition(lerpTo(tool.localPosition(), firstLocalPosition + Vec3(0, dy, 0.5f * dx), 20 * dt));
            break;
        }
        case EToolType::eTOOL_FILTER_STICK:
            // Holding the stick is enough; it need not be moved.
            isProceesing = true;
            tool.setLocalPosition(lerpTo(tool.localPosition(), firstLocalPosition + Vec3(0, 0, dx), dt));
            break;
        case EToolType::eTOOL_FILTER_BEAKER:
            isProceesing = true;
            tool.setPosition(*hit + offsetVector);
            // The step advances on reaching the trigger, while the beaker is still held.
            if (triggeredObject && triggeredObject->name() == "BeakerTrigger") isProceedNext = true;
            break;
    }
}

void UseToolController::ReturnPosition() {
    isMouseDragging = false;
    _mouseReference = Vec2();
    if (!selectedDraggingObject) return;
    // The node is passed along because selectedDraggingObject may change or be emptied before the
    // tool is home.
    run(ReturnPosition(selectedDraggingObject));
    if (triggeredObject && triggeredObject->name() == "BeakerTrigger" && toolType == EToolType::eTOOL_FILTER_BEAKER) {
        isProceedNext = true;
    }
}

// Its own routine: it goes on while the component is disabled.
Routine UseToolController::ReturnPosition(Ref<Node> selectedDraggingObj) {
    if (!selectedDraggingObj) co_return;
    // Each frame closes 0.8 * dt of the gap, which alone would never quite reach home, so under
    // 0.045 the tool is set there outright. From 0.45 away this takes about 2.9 seconds.
    while (selectedDraggingObj->localPosition() != firstLocalPosition) {
        const Vec3 at = lerpTo(selectedDraggingObj->localPosition(), firstLocalPosition, Time::delta() * 4 / 5);
        selectedDraggingObj->setLocalPosition(at);
        if (distance(at, firstLocalPosition) < 0.045f) break;
        co_await endOfFrame();
    }
    selectedDraggingObj->setLocalPosition(firstLocalPosition);
    // Only at home are presses accepted again after EndStep() and a new home position allowed.
    isStepEnd = false;
    isMovedFirstPosition = true;
}

void UseToolController::EndStep() {
    isProceesing = false;
    // Raised before the return starts, because the return routine lowers it at its end.
    isStepEnd = true;
    ReturnPosition();
}

// A change of tracking drops the tool in hand and sends it home; a call with the same state
// changes nothing. With setOnly the state is just recorded, so the next call compares against it.
void UseToolController::SetTrackState(bool tracked, bool setOnly) {
    if (!setOnly && tracked != lastTrackedState) {
        if (selectedDraggingObject) run(ReturnPosition(selectedDraggingObject));
        selectedDraggingObject = {};
        isMouseDragging = isProceesing = false;
        _mouseReference = Vec2();
    }
    lastTrackedState = tracked;
}

void ColliderObject::start() {
    if (const Ref<Node> holder = findNode("UseToolController")) useToolController = holder->get<UseToolController>();
}

void ColliderObject::onTriggerStay(Ref<Collider>) {
    // The tool in hand does not report itself, so triggeredObject names what it touches. Without a
    // controller both callbacks do nothing.
    if (!useToolController || useToolController->selectedDraggingObject == Ref<Node>(node())) return;
    useToolController->triggeredObject = Ref<Node>(node());
}

void ColliderObject::onTriggerExit(Ref<Collider>) {
    if (!useToolController || useToolController->selectedDraggingObject == Ref<Node>(node())) return;
    // Cleared only during a drag, so that a beaker let go over its trigger still counts when
    // ReturnPosition() looks.
    if (useToolController->isMouseDragging) useToolController->triggeredObject = {};
}

}  // namespace vq::app::e141001038
