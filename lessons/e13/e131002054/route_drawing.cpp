/*
 * Polls the pointer each frame to pick a start point on the map or collect a drawn route, and
 * walks a node along such a route. The two halves meet only through data: a route leaves with
 * OnNewPathCreated and enters a mover by SetPoints, which walks while its isEnabled is set. Route
 * points lie in the map's x and y with its scale divided out, and SetDestination turns each one
 * into the mover's ground plane.
 */
#include "lessons/e13/e131002054/route_drawing.h"

namespace vq::app::e131002054 {

void PathCreateController::start() {
    const Ref<Node> drawn = Node::create("DrawnLine3D", &node());
    line = drawn->add<LineRenderer>();
    line->widthInPixels = true;
    line->redrawnPoints = 2;
    line->width = capLineWidth;
    line->capTexture = capTex;
    line->color = Color::bytes(15, 15, 15, 255);
    line->sortingOrder = 10;
    Shared<Material> material = make<Material>("Sprites/Default");
    material->setTexture(capLineTex);
    line->setMaterial(material);
    // Worked out once here, so a later change of minPixelMove has no effect on drawPath.
    sqrMinPixelMove = minPixelMove * minPixelMove;
    redraw();
}

void PathCreateController::onEnable() {
    if (line) ClearLine();
}

void PathCreateController::ClearLine() {
    if (!line) return;
    line->points.clear();
    redraw();
}

// The line is kept under this node wherever the map is.
void PathCreateController::redraw() {
    Node& drawn = line->node();
    drawn.setParent(node());
    drawn.setLocalPosition(Vec3());
    drawn.setLocalRotation(Quat());
    drawn.setLocalScale(Vec3::one);
}

RayHit PathCreateController::castRay() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    return Physics::raycast(camera->screenRay(Input::mousePosition()));
}

Vec3 PathCreateController::mapPoint(const RayHit& hit) const {
    const Vec3 scale = rotationObj ? rotationObj->localScale() : Vec3::one;
    return Vec3(hit.point.x / scale.x, hit.point.y / scale.y, 1.25f);
}

bool PathCreateController::isCharacter(const RayHit& hit) const {
    if (!hit.owner) return false;
    const String& name = hit.owner->name();
    return (modelGirl && name == modelGirl->name()) || (modelBoy && name == modelBoy->name());
}

bool PathCreateController::isMap(const RayHit& hit) const {
    return hit.owner && capturedImg && hit.owner->name() == capturedImg->name();
}

void PathCreateController::update() {
    if (!isEnabled) return;
    if (inputState == InputState::SELECT_POSITION) {
        if (!Input::mouseDown()) return;
        ClearLine();
        const RayHit hit = castRay();
        if (!isMap(hit)) return;
        // Cleared before the event, so that a mode set by a listener is not overwritten. A press
        // off the map returns earlier and leaves the mode for another try.
        inputState = InputState::NONE;
        OnNewCharacterPositioned.raise(mapPoint(hit));
    } else if (inputState == InputState::DRAW_PATH) {
        drawPath();
    }
}

void PathCreateController::drawPath() {
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDown()) {
        ClearLine();
        // touchStartCorrect lasts until the release and decides whether a route is raised; canDraw
        // may fall earlier and only stops new points.
        touchStartCorrect = canDraw = isCharacter(castRay());
        if (!touchStartCorrect) return;
        previousPosition = Vec3(pointer.x, pointer.y, 0);
    } else if (!touchStartCorrect) {
        return;
    }
    if (Input::mouseHeld() && !Input::mouseUp()) {
        if (!canDraw || Input::touchCount() > 1) return;
        const RayHit hit = castRay();
        if (isMap(hit)) {
            const Vec2 moved = pointer - Vec2(previousPosition.x, previousPosition.y);
            // With the default of 5 pixels, a move of (3, 4) gives 25 and adds nothing, while (4,
            // 4) gives 32 and adds a point.
            if (dot(moved, moved) > float(sqrMinPixelMove)) {
                previousPosition = Vec3(pointer.x, pointer.y, 0);
                line->points.add(mapPoint(hit));
                redraw();
            }
            if (line->pointCount() >= maxPoints) canDraw = false;
        } else if (!isCharacter(hit)) {
            // Over the character the drawing goes on without new points. Anywhere else off the map
            // it ends for this press, even if the finger comes back.
            canDraw = false;
        }
    } else if (Input::mouseUp()) {
        canDraw = false;
        // A tap on the character adds no points and so raises an empty route.
        if (std::exchange(touchStartCorrect, false)) OnNewPathCreated.raise(line->points);
    }
}

Event<>& PathMover::OnPathMoved() {
    static Event<> event;
    return event;
}

void PathMover::SetPoints(std::deque<Vec3> points) {
    pathPoints = std::move(points);
    // With the node already at its destination, the first enabled update takes the first point at
    // once.
    destinationPoint = node().localPosition();
}

void PathMover::ClearPath() {
    isEnabled = false;
    pathPoints.clear();
}

void PathMover::update() {
    if (isEnabled) UpdatePathing();
}

void PathMover::UpdatePathing() {
    // A destination on the spot is reached at once.
    const float t = destinationDistance < 0.0001f
                        ? 1
                        : std::clamp((Time::now() - startTime) * moveSpeed / destinationDistance, 0.f, 1.f);
    Node& mover = node();
    // Each step starts from where the node now is, not from where the leg began, so it arrives
    // ahead of the clock: a leg of 0.3 at speed 0.6 has t at 1 after 0.5 s at the latest.
    mover.setLocalPosition(lerp(mover.localPosition(), destinationPoint, t));
    const Vec3 ahead = destinationPoint - mover.localPosition();
    if (ahead.length() > 1e-5f) {
        mover.setLocalRotation(lerp(mover.localRotation(), Quat::lookRotation(ahead, Vec3::up), Time::delta() * 5));
    }
    if (ShouldSetDestination()) {
        const Vec3 next = pathPoints.front();
        pathPoints.pop_front();
        SetDestination(next);
    }
}

bool PathMover::ShouldSetDestination() {
    // An empty queue counts as the end, so an empty route ends on its first update. The event
    // repeats each update until isEnabled is cleared, as ClearPath does.
    if (pathPoints.empty()) {
        OnPathMoved().raise();
        return false;
    }
    return distance(node().localPosition(), destinationPoint) < 0.01f;
}

void PathMover::SetDestination(Vec3 point) {
    // A quarter turn from the upright map to the ground: (0.5, 0.2, 1.25) becomes (-0.2, 0, 0.5),
    // and the point's depth is dropped.
    destinationPoint = Vec3(-point.y, 0, point.x);
    destinationDistance = distance(node().localPosition(), destinationPoint);
    startTime = Time::now();
}

}  // namespace vq::app::e131002054
