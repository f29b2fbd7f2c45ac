/*
 * Turns finger positions into turns and scale animations of a viewer's content, and places rebuilt
 * contents. A coroutine reads the touches once a frame: one finger leads to a turn, two to a
 * pinch. The start points and flags kept between frames tell a new gesture from a running one. The
 * derived viewer supplies the object to turn and the contents to scale.
 */
#include "frameworks/model_viewer/touch_manager.h"

#include "frameworks/marker_kit/markers/marker_free.h"

namespace vq::app::model_viewer {

Routine TouchManager::TouchCoroutine() {
    while (true) {
        co_await nextFrame();
        if (!isPopup) followTouches();
    }
}

void TouchManager::followTouches() {
    // The flags fall only once no finger is left; three or more fingers change nothing.
    if (Input::touchCount() == 0) {
        isRotate = isScale = false;
    } else if (Input::touchCount() == 1) {
        currPos1 = Input::touch(0).position;
        if (!std::exchange(isRotate, true)) prevPos1 = currPos1;
        // The test takes the finger's present place, not its start, so a turn pauses while the
        // finger is over the interface.
        if (!guardsUi || !IsPointerOverUIObject(currPos1)) Rotate();
    } else if (Input::touchCount() == 2) {
        currPos1 = Input::touch(0).position;
        currPos2 = Input::touch(1).position;
        if (std::exchange(isScale, true)) return Scale();
        prevPos1 = currPos1;
        prevPos2 = currPos2;
    }
}

void TouchManager::Rotate() {
    if (const Ref<Node> model = turningObject())
        marker_kit::turnByOffset(*model, axis, currPos1.x - prevPos1.x, rotationSpeed);
}

// Triggers only when the direction flips. With isScaleUp false, fingers that start 200 pixels
// apart and reach 520 change by 320 and trigger ScaleUp once; later frames and wide pinches do
// nothing until one ends up at least 300 narrower than it began.
void TouchManager::Scale() {
    constexpr float leastChange = 300;  // pixels
    const float prevDelta = distance(prevPos1, prevPos2), currDelta = distance(currPos1, currPos2);
    const float change = std::abs(currDelta - prevDelta);
    if (pinchLog == PinchLog::EveryFrame) logInfo("TouchPos Delta : {0}", currDelta - prevDelta);
    if (change < leastChange) return;
    if (pinchLog == PinchLog::WideOnly) logInfo("Touch Delta : {0}", change);

    const bool widens = currDelta > prevDelta;
    if (std::exchange(isScaleUp, widens) == widens) return;
    for (const Ref<Node> content : scaledContents()) {
        if (const Ref<Animator> animator = content ? content->get<Animator>() : nullptr) {
            animator->setTrigger(widens ? "ScaleUp" : "ScaleDown");
        }
    }
}

bool TouchManager::IsPointerOverUIObject(Vec2 touchPos) { return marker_kit::isPointerOverUi(touchPos); }

Ref<Node> TouchManager::buildContent(Ref<Node> prototype, Ref<Node> marker) {
    if (!prototype || !marker) {
        logError("A marker or the prototype of its content is missing");
        return {};
    }
    const Ref<Node> content = prototype->clone();
    content->setParent(marker);
    // A marker without a handler counts as not in view, so its content starts floating too.
    // Without a Target the content stays where parenting left it.
    if (const auto placement = content->get<marker_kit::MarkerFree_O>()) {
        placement->mTrackableBehaviour = marker->get<marker_kit::C_TrackableEventHandler>();
        placement->Target = firstBelow(Camera::main()->node());
        // A marker that is not in view lies at the eye: the rebuilt content starts where it floats without its marker,
        // as the content that it replaces did, rather than coming out of the eye.
        if (placement->Target &&
            !(placement->mTrackableBehaviour && placement->mTrackableBehaviour->m_bTargetDetected)) {
            content->setPosition(placement->Target->position() + placement->LostPosition);
            content->setRotation(Quat::euler(placement->LostRotation));
            content->setLocalScale(placement->LostScale);
        }
    }
    return content;
}

// Two levels give the first child's first child; zero gives the node itself, unlogged even when it
// is empty.
Ref<Node> TouchManager::firstBelow(Ref<Node> node, int levels) {
    for (; levels > 0; --levels) {
        if (!node || node->childCount() == 0) {
            logError("A viewer's marker, content or camera lacks its first child");
            return {};
        }
        node = node->child(0);
    }
    return node;
}

}  // namespace vq::app::model_viewer
