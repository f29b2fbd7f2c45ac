/*
 * Switches the viewer's views and mouse pointer, and lets a touch area be dragged. A Navigater
 * looks up the scene's one ViewerManager and CursorManager on each event and passes its index or
 * pointer state on, so both have to be in the scene, or the event ends in a log line. TouchAreaObj
 * works apart from these and comes back to rest through reset().
 */
#include "frameworks/viewer360/view_switching.h"

#include "engine/device/window.h"

namespace vq::app::viewer360 {
namespace {

void showCursor(Shared<Texture> picture) {
    if (!picture) return Cursor::reset();
    const Vec2 hotSpot(5, 5);
    Bitmap pixels = picture->pixels();
    Cursor::setImage(pixels.row(0), pixels.width(), pixels.height(), hotSpot);
}

}  // namespace

void ViewerManager::ResetViews() {
    if (views.empty()) logError("{0} has no views", node().path());
    LoadNextView(0);
}

void ViewerManager::LoadNextView(int index) {
    for (int each = 0; each < views.size(); ++each) {
        // An unset entry is logged and passed over, so the views after it still switch and keep
        // their index.
        if (views[each]) {
            views[each]->setActive(each == index);
        } else {
            logError("View {0} of {1} is not set", each, node().path());
        }
    }
}

void CursorManager::SetCursor(CursorType status) {
    switch (status) {
        case CursorType::Normal: return showCursor(cursorNormal);
        case CursorType::Drag: return showCursor(cursorDrag);
        case CursorType::Hover: return showCursor(cursorHover);
    }
}

void CursorManager::update() {
    if (Input::mouseDown()) SetCursor(CursorType::Drag);
    // Tested after the press, so a press and release within one frame end with the normal pointer.
    if (Input::mouseUp()) SetCursor(CursorType::Normal);
}

void Navigater::onMouseUp() {
    const Ref<ViewerManager> manager = ViewerManager::Instance();
    if (!manager) return logError("The scene has no ViewerManager");
    manager->LoadNextView(index);
}

void Navigater::setCursor(CursorType status) {
    const Ref<CursorManager> manager = CursorManager::Instance();
    if (!manager) return logError("The scene has no CursorManager");
    manager->SetCursor(status);
}

void TouchAreaObj::onPointerDown(PointerEvent& event) {
    logInfo("OnPointerDown Game Object OnPointerDown!");
    if (!touchArea) return logError("{0} has no touchArea", node().path());
    if (event.pressHit.node == Ref<Node>(&touchArea->node())) logInfo("Wefwef");
}

void TouchAreaObj::onPointerUp(PointerEvent&) {
    logInfo(node().name() + " Game Object OnPointerUp!");
    reset();
}

void TouchAreaObj::onDrag(PointerEvent&) {
    // reset() also clears m_DragOn, so the flag has to be set anew for each drag.
    if (!m_DragOn) return reset();
    const Ref<Camera> camera = Camera::main();
    // The mouse gives only x and y. Taking the depth from the node's present place keeps it as far
    // in front of the camera as it was.
    const float depth = camera->worldToScreen(node().position()).z;
    node().setPosition(camera->screenToWorld(Vec3(Input::mousePosition().x, Input::mousePosition().y, depth)));
    node().setLocalScale(m_DragScale);
}

void TouchAreaObj::reset() {
    node().setLocalPosition(Vec3());
    m_DragOn = m_DragOnCheck = false;
    m_dragStartTime = m_dragStartTimeInit;
    m_StartDragPoint = Vec3();
    node().setLocalScale(m_StartScale);
}

}  // namespace vq::app::viewer360
