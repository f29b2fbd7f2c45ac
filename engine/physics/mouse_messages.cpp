/*
 * Turns the state of the mouse into enter, exit, press, drag, click and release calls. The node
 * under the pointer is looked up first, then compared with the one remembered from the last run
 * and with the one on which the press began.
 */
#include "engine/core/input.h"
#include "engine/physics/handlers.h"
#include "engine/physics/notify.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/steps.h"
#include "engine/render/camera.h"

namespace vq {
namespace {

void send(Ref<Node> node, void (MouseHandler::*message)()) {
    notify<MouseHandler>(node, [message](MouseHandler& handler) { (handler.*message)(); });
}

}  // namespace

Ref<Node> nodeUnderMouse(Vec2 screenPoint) {
    List<Ref<Camera>> cameras = Camera::all();
    cameras.sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->order > b->order; });
    for (const Ref<Camera>& camera : cameras) {
        // In the viewer the touch meets what the eye under it shows.
        if (camera->targetTexture || !camera->takesTouch(screenPoint)) continue;
        const Ray ray = camera->touchRay(screenPoint);
        const LayerMask layers = camera->cullingMask & Physics::defaultLayers;
        const RayHit solid = Physics::raycast(ray, camera->farClip, layers);
        // The distance of the 3D hit limits the search, so a 2D collider behind a solid one is not
        // found, while one in front of it wins.
        if (const RayHit2D flat = Physics2D::pierce(ray, solid ? solid.distance : camera->farClip, layers))
            return flat.node;
        // A camera that hits something ends the search, so those of lower order are not asked.
        if (solid) return solid.node->get<MouseHandler>() ? solid.node : solid.owner;
    }
    return {};
}

void sendMouseMessages() {
    static Ref<Node> hovered, pressed;
    if (MouseHandler::mouseHandlerCount() == 0) return;
    const Ref<Node> under = nodeUnderMouse(Input::mousePosition());
    if (under != hovered) {
        send(std::exchange(hovered, under), &MouseHandler::onMouseExit);
        send(under, &MouseHandler::onMouseEnter);
    }

    if (Input::mouseDown(0)) {
        pressed = under;
        send(pressed, &MouseHandler::onMouseDown);
    } else if (Input::mouseHeld(0)) {
        send(pressed, &MouseHandler::onMouseDrag);
    }
    // Not an else branch: a press and release within one frame has `mouseDown` true and
    // `mouseHeld` false, and gets down, click and up in one call.
    if (!Input::mouseHeld(0) && pressed) {
        const Ref<Node> released = std::exchange(pressed, Ref<Node>());
        if (released == under) send(released, &MouseHandler::onMouseClick);
        send(released, &MouseHandler::onMouseUp);
    }
}

}  // namespace vq
