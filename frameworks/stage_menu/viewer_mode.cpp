/*
 * Switches a lesson between the mode choice, 3D and headset views, and separately turns an arrow
 * towards a target outside the view. Choosing 3D or headset disables both look controllers, sets
 * the reticle and interface roots, and enables the look controller that fits the gyroscope.
 * LoadDevice finishes a frame after it is started, and its callers do not wait for it. The arrow's
 * update relies on targetSeen, which draws on VisibilityCheck.
 */
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::stage_menu {
namespace {

bool onScreen(Vec3 point) {
    return point.x >= 0 && point.x < Screen::width() && point.y >= 0 && point.y < Screen::height();
}

}  // namespace

bool VrModeSelect::hasGyroscope() { return Gyroscope::isSupported(); }

void VrModeSelect::looks(bool gyro, bool touch) {
    if (gyroController) gyroController->setEnabled(gyro);
    if (withoutGyroController) withoutGyroController->setEnabled(touch);
}

void VrModeSelect::reticle(bool shown) {
    if (vizoRecticlePointer) vizoRecticlePointer->setActive(shown);
    if (canvasReticleTimer) canvasReticleTimer->setActive(shown);
}

void VrModeSelect::roots(bool choice, bool mode3D, bool hmd) {
    if (!switchesRoots) return;
    if (rootUIModeSelectAnd3D) rootUIModeSelectAnd3D->setActive(choice || mode3D);
    if (rootUIMode3D) rootUIMode3D->setActive(mode3D);
    if (rootUIModeHMD) rootUIModeHMD->setActive(hmd);
    if (rootUIModeCommon) rootUIModeCommon->setActive(mode3D || hmd);
}

void VrModeSelect::chosenRoots(bool mode3D) {
    if (!switchesRoots) return;
    if (rootsDelay <= 0) return roots(false, mode3D, !mode3D);
    // With a delay only the roots of the mode being left are hidden now. The others are shown
    // later by a method called by name, so renaming it means changing the string too.
    if (mode3D) {
        if (rootUIModeHMD) rootUIModeHMD->hide();
    } else {
        if (rootUIModeSelectAnd3D) rootUIModeSelectAnd3D->hide();
        if (rootUIMode3D) rootUIMode3D->hide();
    }
    callLater(mode3D ? "UIActive_3D" : "UIActive_HMD", rootsDelay);
}

void VrModeSelect::UIActive_3D() {
    for (const Ref<Node>& root : {rootUIModeCommon, rootUIMode3D, rootUIModeSelectAnd3D}) {
        if (root) root->show();
    }
}

void VrModeSelect::UIActive_HMD() {
    if (rootUIModeHMD) rootUIModeHMD->show();
}

void VrModeSelect::SelectMode3D() {
    looks(false, false);
    reticle(true);
    chosenRoots(true);
    logInfo("선택 3D");
    if (hasGyroscope()) {
        // The device is loaded with stereo off, so the picture stays single in this mode.
        run(LoadDevice("cardboard", false));
        looks(true, false);
    } else {
        logInfo("자이로 없음");
        looks(false, true);
    }
}

void VrModeSelect::SelectModeHMD() {
    looks(false, false);
    reticle(true);
    chosenRoots(false);
    const bool gyro = hasGyroscope();
    run(LoadDevice(gyro ? "cardboard" : "None", gyro));
    looks(gyro, !gyro);
}

void VrModeSelect::ShowModeSelect() {
    looks(false, false);
    reticle(false);
    roots(true, false, false);
    run(LoadDevice("None", false));
}

void VrModeSelect::PauseVR() {
    if (!headTrackingOnly) reticle(false);
    run(LoadDevice("None", false));
    if (headTrackingOnly) looks(false, false);
    if (!gyroController) return;
    gyroController->setEnabled(false);
    // Clearing the local pose drops the turn left by the gyroscope, so the view returns to the
    // rig's own direction.
    gyroController->node().setLocalPosition(Vec3());
    gyroController->node().setLocalRotation(Quat());
}

// The device is loaded even without a gyroscope: the finger turns the rig then.
void VrModeSelect::ResumeVR() {
    if (!(resumesMode || headTrackingOnly) || Stereo::enabled()) return;
    // PauseVR leaves the roots alone, so an active headset root still tells that headset mode was
    // chosen and stereo has to return.
    run(LoadDevice("cardboard", !headTrackingOnly && rootUIModeHMD && rootUIModeHMD->active()));
    if (!headTrackingOnly) reticle(true);
    const bool gyro = hasGyroscope();
    looks(gyro, !gyro);
}

// The name is taken by value because the routine outlives the call. Stereo is switched one frame
// after the load request, not together with it.
Routine VrModeSelect::LoadDevice(String name, bool stereo) {
    Stereo::loadDevice(name);
    co_await nextFrame();
    Stereo::setEnabled(stereo);
}

int VisibilityCheck::CountCornersVisibleFrom(UiRect& rect, const Camera& camera) {
    int seen = 0;
    for (const Vec3& corner : rect.worldCorners()) {
        const Vec3 point = camera.worldToScreen(corner);
        // A point behind the camera can still project to pixels on the screen, so its depth is
        // tested too.
        if (point.z >= 0 && onScreen(point)) ++seen;
    }
    return seen;
}

int VisibilityCheck::CountCornersVisibleOnScreen(UiRect& rect) {
    int seen = 0;
    for (const Vec3& corner : rect.worldCorners()) seen += onScreen(corner) ? 1 : 0;
    return seen;
}

void ArrowDirectionController::SetTargetObj(Ref<Renderer> target) {
    targetRenderer = target;
    targetPlacard = {};
}

void ArrowDirectionController::SetTargetRect(Ref<UiRect> target) {
    targetRenderer = {};
    targetPlacard = target;
}

bool ArrowDirectionController::targetSeen() {
    if (targetPlacard) {
        // An inactive target counts as seen, as does having none, so the arrow hides.
        if (!targetPlacard->node().activeInHierarchy()) return true;
        return isImageFullyNeed ? VisibilityCheck::IsFullyVisibleFrom(*targetPlacard, *lookCamera)
                                : VisibilityCheck::IsVisibleFrom(*targetPlacard, *lookCamera);
    }
    if (targetRenderer) {
        if (!targetRenderer->node().activeInHierarchy()) return true;
        return modelSeenInView ? VisibilityCheck::IsVisibleFrom(*targetRenderer, *lookCamera)
                               : targetRenderer->isVisible();
    }
    return true;
}

void ArrowDirectionController::update() {
    arrowRotationRoot->setActive(!targetSeen());
    // Past this line a target exists, since targetSeen returns true without one. The root can also
    // be inactive through a hidden parent.
    if (!arrowRotationRoot->activeInHierarchy()) return;
    const Node& eye = lookCamera->node();
    const Vec3 target = targetPlacard ? targetPlacard->node().position() : targetRenderer->node().position();
    const Vec3 toTarget = (target - eye.position()).normalized();
    // For a view along (0, 0, 1) and a target to the right along (1, 0, 0), side is (0, 1, 0). Its
    // length is zero when the target lies straight ahead or behind.
    const Vec3 side = cross(eye.forward(), toTarget);
    if (side == Vec3::zero) return;  // straight behind gives no way to turn: the arrow keeps its last one
    // The rotation is set afresh each time, so the fixed turn after it does not add up over
    // frames.
    arrowRotationRoot->setRotation(Quat::lookRotation(side, eye.forward()));
    arrowRotationRoot->rotate(Vec3(90, 0, 90), Space::Own);
}

}  // namespace vq::app::stage_menu
