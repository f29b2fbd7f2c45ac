/*
 * Turns finger drags and pinches into rotation and scale of a model, and flies models between
 * their marker's place and an anchor before the camera. `TouchCtrl` decides each frame from the
 * play manager's index whether its children show, and only while they show does it move the model
 * and then apply touches. `ModelFollower` makes a similar flight, but hangs its parent elsewhere
 * while it moves itself. Both remember in `marker_lost` that the model has left, so a return
 * starts only after a departure.
 */
#include "frameworks/image_target/touch.h"

namespace vq::app::image_target {

namespace {

constexpr float degreesPerPixel = 0.06f;
constexpr float arrival = 5;  // scene units

/// Moves `mover` one frame's way towards `target`, and tells whether it is now within the arrival distance.
bool stepTowards(Node& mover, Vec3 target, float speed, Vec3& direction) {
    // The direction is taken afresh each frame, so a moving target is followed. At speed 100 a
    // frame of 0.02 s covers 2 units. Callers set the exact position on arrival, which closes the
    // last 5 units or less.
    direction = (target - mover.position()).normalized();
    mover.setPosition(mover.position() + direction * Time::delta() * speed);
    return distance(mover.position(), target) <= arrival;
}

}  // namespace

void turnAndPinch(Node& viewport, float& initTouchDist, const PinchLimits& limits, bool ownYFirst) {
    const List<Touch>& touches = Input::touches();
    if (touches.size() == 1) {
        const Touch& finger = touches[0];
        if (finger.phase != TouchPhase::Moved) return;
        // Sideways drags turn about the model's own y axis, vertical ones about the world's x
        // axis, so a vertical drag tilts the same way however far the model has been turned. 100
        // pixels give 6 degrees.
        const Vec3 sideways(0, -finger.delta.x * degreesPerPixel, 0);
        const Vec3 upward(finger.delta.y * degreesPerPixel, 0, 0);
        if (ownYFirst) {
            viewport.rotate(sideways, Space::Own);
            viewport.rotate(upward, Space::World);
        } else {
            viewport.rotate(upward, Space::World);
            viewport.rotate(sideways, Space::Own);
        }
        return;
    }
    if (touches.size() < 2) return;
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    if (either(TouchPhase::Began)) {
        initTouchDist = distance(first.position, second.position);
    } else if (either(TouchPhase::Moved)) {
        const float apart = distance(first.position, second.position);
        const float scale = viewport.localScale().x;
        // Spreading keeps the starting distance, while closing moves it along. From 200 pixels,
        // 300 grows the model and so does 250 after it; 180 shrinks it and becomes the new
        // measure. The limit is tested before the step, so the scale may pass it by less than one
        // `deltaScale`.
        if (apart > initTouchDist) {
            if (scale < limits.maxScale) viewport.setLocalScale(viewport.localScale() + Vec3::one * limits.deltaScale);
        } else {
            if (scale > limits.minScale) viewport.setLocalScale(viewport.localScale() - Vec3::one * limits.deltaScale);
            initTouchDist = apart;
        }
    } else if (either(TouchPhase::Ended)) {
        initTouchDist = 0;
    }
}

void TouchCtrl::start() {
    if (const Ref<Node> found = findNode("ButtonManager")) buttonMgr = found->get<ButtonManager>();
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager>();
    dinoObj = node().child(0);
    centerPos = findNode("CenterPos");
    viewportTr = &node();
    // Kept because `MoveCenter` hangs the node under the centre anchor, and the return needs the
    // original parent.
    page = node().parent();
    mDefaultRotation = node().localRotation();
    mDefaultScale = node().localScale();
    // Both limits come in as distances from the default scale and become absolute here: with a
    // default of 1, 0.5 and 0.3 turn into 1.5 and 0.7. A second run would shift them again.
    maxScale = mDefaultScale.x + maxScale;
    minScale = mDefaultScale.x - minScale;
}

bool TouchCtrl::hidesAll() const { return playMgr->pmIndex == -1 || ButtonManager::kept().mObserverMode == 2; }

void TouchCtrl::showModels(bool shown) {
    // Children past `modelCount` keep their state, and a count above the number of children is
    // harmless.
    for (int each = 0; each < std::min(modelCount, node().childCount()); ++each) node().child(each)->setActive(shown);
}

void TouchCtrl::update() {
    if (hidesAll()) {
        showModels(false);
        // Makes the next showing restore the default rotation and scale and call
        // `modelShown(true)` again.
        isShowObj = false;
        return;
    }
    if (index == playMgr->pmIndex && playMgr->isWaiting()) {
        showModels(false);
        isShowObj = false;
        return;
    }
    if (index == playMgr->pmIndex) {
        if (!isShowObj) {
            showModels(true);
            isShowObj = true;
            node().setLocalRotation(mDefaultRotation);
            node().setLocalScale(mDefaultScale);
            modelShown(true);
        }
        MoveObj();
        TouchObj();
    } else if (isShowObj) {
        showModels(false);
        isShowObj = false;
        node().setLocalRotation(mDefaultRotation);
        node().setLocalScale(mDefaultScale);
        // The next `MoveCenter` then hangs the model under the anchor again and applies its
        // starting pose.
        if (returnFlies) isSetParent = false;
        modelShown(false);
    }
}

void TouchCtrl::MoveObj() {
    Node& viewport = *viewportTr;
    // `MoveCenter` clears `isCentering` on arrival, so this flight stops there until the flag is
    // set again.
    if ((trackerScript->target_lost || markerless()) && buttonMgr->isCentering) MoveCenter();
    if (bool* reShow = playMgr->reShowFlag(); reShow && *reShow) {
        if (reShowClearsParent) isSetParent = false;
        MoveCenter();
        isSetParent = false;
        *reShow = false;
    }
    if (marker_lost && trackerScript->findFlag && !markerless()) {
        // Back onto its own page, wherever that lies: the world's origin is only the first page that was seen, and
        // another card on the desk would have got this one's model.
        viewport.setParent(page);
        // Without a flown return the model is put on its page at once, so the step below starts at
        // its target.
        if (!returnFlies) {
            viewport.setLocalPosition(Vec3::zero);
            viewport.setLocalEuler(Vec3::zero);
        }
        center_move2 = true;
        marker_lost = false;
        isSetParent = false;
        move_vec = Vec3::zero;
    }
    if (center_move2 && stepTowards(viewport, page ? page->position() : Vec3::zero, speed, move_vec)) {
        viewport.setLocalPosition(Vec3::zero);
        if (returnFlies) viewport.setLocalEuler(Vec3::zero);
        center_move2 = false;
    }
}

void TouchCtrl::applyPose(const ModelPose& pose) {
    Node& viewport = *viewportTr;
    viewport.setLocalScale(Vec3::one * pose.scale);
    viewport.setLocalEuler(pose.angles);
    // A pose without a position leaves the model where it is, so a flight goes on from there.
    if (pose.position) viewport.setLocalPosition(*pose.position);
}

void TouchCtrl::MoveCenter() {
    Node& viewport = *viewportTr;
    // Set from the first step, so a marker found again in mid-flight can still call the model
    // back.
    marker_lost = true;
    if (!isSetParent) {
        viewport.setParent(centerPos);
        isSetParent = true;
        applyPose(poseAtStart(playMgr->pmIndex));
    }
    if (stepTowards(viewport, centerPos->position(), speed, move_vec) || markerless()) {
        trackerScript->target_lost = false;
        // The position comes before the pose, because a pose with a position of its own must win
        // over the anchor's.
        viewport.setPosition(centerPos->position());
        applyPose(poseOnArrival(playMgr->pmIndex));
        buttonMgr->isCentering = false;
    }
}

void TouchCtrl::TouchObj() {
    if (touches()) turnAndPinch(*viewportTr, mInitTouchDist, {minScale, maxScale, deltaScale}, true);
}

void ModelFollower::wake() {
    anchor = findNode(anchorName);
    centre = findNode(centreName);
}

void ModelFollower::turnForBack() { node().setEuler(vDefaultRot); }

void ModelFollower::MoveCtrl() {
    if (!trackerScript) return;
    Node& viewport = node();
    const Ref<Node> pivot = viewport.parent();
    const bool markerless = ButtonManager::kept().mIsMarkerlessOn;
    if (trackerScript->target_lost || markerless) {
        marker_lost = true;
        // `isSetCenterMode` and `isSetBackMarkerMode` let each change of parent happen once per
        // direction; each switch clears the other.
        if (!isSetCenterMode) {
            pivot->setParent(centre);
            isSetCenterMode = true;
            isSetBackMarkerMode = false;
            if (awayZeroesPosition) viewport.setLocalPosition(Vec3::zero);
            if (awayAngles) viewport.setLocalEuler(*awayAngles);
        }
        const Vec3 spot = anchor->position();
        if (stepTowards(viewport, spot, speed, move_vec) || markerless) {
            pivot->setLocalPosition(Vec3::zero);
            pivot->setLocalRotation(Quat::identity);
            trackerScript->target_lost = false;
            // Comes last, since resetting the pivot above carries the model along with it.
            viewport.setPosition(spot);
        }
    } else if (marker_lost && trackerScript->findFlag) {
        if (!isSetBackMarkerMode) {
            pivot->setParent({});
            if (backTurns) turnForBack();
            isSetCenterMode = false;
            isSetBackMarkerMode = true;
        }
        const Vec3 back = backTarget();
        if (stepTowards(viewport, back, speed, move_vec)) {
            // The pivot has no parent now. Once it is at the origin and unturned, the world target
            // that the flight used also serves as the local position, given a pivot scale of 1.
            pivot->setPosition(Vec3::zero);
            pivot->setRotation(Quat::identity);
            viewport.setLocalPosition(back);
            marker_lost = false;
        }
    }
}

void ModelFollower::TouchCtrl() { turnAndPinch(node(), mInitTouchDist, {minScale, maxScale, deltaScale}, ownYFirst); }

}  // namespace vq::app::image_target
