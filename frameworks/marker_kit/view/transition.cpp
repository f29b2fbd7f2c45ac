/*
 * Keeps the AR mode in step with a transition and the choice between full screen and viewer. Each
 * update first compares the wanted mode and picture with the current ones and switches datasets
 * and mode together if they differ, then moves the cursor of a running transition.
 * C_ChangeARVRMode sets the cursor directly, without playing, and VR_SystemUI_O brings a panel
 * back before a camera that has turned away.
 */
#include "frameworks/marker_kit/view/transition.h"

#include "frameworks/marker_kit/view/background_plane.h"

namespace vq::app::marker_kit {

namespace {

// The viewer choice lasts across scenes, not across runs: the next starts on the full screen, as a new process does.
const FrameHook forgetViewerChoice(Stage::Shutdown, [] {
    C_TransitionManager::isFullScreenMode = true;
    C_TransitionManager_b::isFullScreenMode = true;
});

}  // namespace

void TransitionManager::Play(bool reverse) {
    if (mPlaying) return;
    mPlaying = true;
    mBackward = reverse;
    mTransitionCursor = reverse ? 1 : 0;
}

ViewMode TransitionManager::GetMixedRealityMode() const {
    if (InAR()) return isFullScreen() ? ViewMode::HandheldAr : ViewMode::ViewerAr;
    return isFullScreen() ? ViewMode::HandheldVr : ViewMode::ViewerVr;
}

void TransitionManager::SetupMixedRealityMode() {
    mCurrentMode = GetMixedRealityMode();
    Ar::setMode(mCurrentMode);
    if (!isFullScreen() && StereoViewDivider) StereoViewDivider->setEnabled(true);
}

void TransitionManager::ActivateDatasets(bool enableDataset) {
    for (const String& name : Ar::datasets()) {
        if (Ar::datasetExists(name)) Ar::setDatasetActive(name, enableDataset);
    }
}

void TransitionManager::update() {
    Application::setTargetFrameRate(Ar::recommendedFrameRate);
    // A long stall counts as one second at most, so the transition does not leap ahead by the
    // whole gap.
    const float elapsed = clamp01(float(Time::unscaledNow() - mCurrentTime));
    mCurrentTime = Time::unscaledNow();

    // A picture hidden by a BackgroundPlane is left out, or the mode would be set up again in
    // every frame while it is hidden.
    const bool isPictureWrong = InAR() != Ar::videoBackground() && !BackgroundPlane::isHidden();
    if (GetMixedRealityMode() != mCurrentMode || isPictureWrong) {
        logInfo(InAR() ? "Switching to AR: activating datasets" : "Switching to VR: deactivating datasets");
        ActivateDatasets(InAR());
        SetupMixedRealityMode();
    }

    if (!mPlaying) return;
    const float cursor = mTransitionCursor + (mBackward ? -elapsed : elapsed) / transitionDuration;
    // Play starts the cursor exactly at 0 or 1, which would read as finished in a frame where no
    // time has passed. With a duration of 2, half a second moves it from 0 to 0.25.
    mPlaying = elapsed == 0 || (cursor > 0 && cursor < 1);
    mTransitionCursor = clamp01(cursor);
}

void C_ChangeARVRMode::OnClick() {
    if (!C_TransitionManager::Instance) return logWarning("{0}: the scene has no transition manager", describe());
    C_TransitionManager::Instance->mTransitionCursor = m_bARMode ? 0 : TransitionManager::vrCursor;
    // AR is always full screen; the viewer is used only for VR with m_bHMD set.
    C_TransitionManager::isFullScreenMode = m_bARMode || !m_bHMD;
    switchLists(m_objEnable, m_objDisable);
}

void VR_SystemUI_O::wake() {
    distance = (node().position() - TargetCamera->position()).length();
    height = node().position().y;
    Camera = TargetCamera->get<vq::Camera>();
}

void VR_SystemUI_O::update() {
    // The panel stays put while its centre or any corner is in view, so it moves only once all
    // five points are off the screen.
    if (isOnScreen(Camera->worldToViewport(FixArea->node().position()))) return;
    for (Vec3 corner : FixArea->worldCorners()) {
        if (isOnScreen(Camera->worldToViewport(corner))) return;
    }
    // Flattened, so looking up or down does not shorten the distance to the panel.
    const Vec3 ahead = projectOnPlane(TargetCamera->forward(), Head->up()).normalized();
    node().setPosition((TargetCamera->position() + ahead * distance).withY(height));
    const Quat look = Quat::lookRotation(node().position() - TargetCamera->position());
    // Keeps only the turn about the vertical, so the panel stays upright; dropping x and z
    // shortens the quaternion, hence the normalizing.
    node().setRotation(Quat(0, look.y, 0, look.w).normalized());
}

}  // namespace vq::app::marker_kit
