/*
 * Small scene components that turn outside changes into events or transforms. One reports an image
 * target as found or lost; another watches the screen size and raises a shared event, on which
 * backgrounds rescale themselves to cover the screen; the last keeps its node turned to the main
 * camera.
 */
#include "frameworks/task_runner/scene_helpers.h"

namespace vq::app::task_runner {

void TargetTracker::start() {
    if (!m_TrackableBehaviour) m_TrackableBehaviour = node().get<ImageTarget>();
    if (!m_TrackableBehaviour) return;
    m_TrackableBehaviour->onStatusChanged.add({this, &TargetTracker::OnTrackableStateChanged});
}

void TargetTracker::OnTrackableStateChanged(TrackingStatus, TrackingStatus newStatus) {
    // Raised on each status change, not only when found turns to lost: going from Detected to
    // Tracked raises found twice, so handlers must bear repeats.
    if (newStatus == TrackingStatus::Detected || newStatus == TrackingStatus::Tracked ||
        newStatus == TrackingStatus::ExtendedTracked) {
        OnTrackingFound.raise();
    } else {
        OnTrackingLost.raise();
    }
}

void Orientation::start() {
    m_Width = static_cast<float>(Screen::width());
    m_Height = static_cast<float>(Screen::height());
    m_Wide = m_Width > m_Height;
    Trigger();
}

void Orientation::Trigger() {
    // The size is stored before raising, so the comparison on the next frame matches and one
    // change is not reported again and again.
    m_Width = static_cast<float>(Screen::width());
    m_Height = static_cast<float>(Screen::height());
    OnChanged.raise();
}

void Orientation::update() {
    if (!approximately(m_Width, static_cast<float>(Screen::width())) ||
        !approximately(m_Height, static_cast<float>(Screen::height()))) {
        Trigger();
        return;
    }
    // Reached only on a frame with an unchanged size. A turn from 1920 x 1080 to 1080 x 1920
    // therefore raises once for the size and once more on the next frame for the shape.
    const bool wide = Screen::width() > Screen::height();
    if (wide != m_Wide) {
        m_Wide = wide;
        Trigger();
    }
}

void Background::wake() {
    m_T = &node();
    m_Image = node().get<Image>();
}

void Background::onEnable() {
    Orientation::OnChanged.add({this, &Background::OrientationChanged});
    // Called directly as well, since a change while the component was disabled did not reach it.
    OrientationChanged();
}

void Background::onDisable() { Orientation::OnChanged.remove({this, &Background::OrientationChanged}); }

void Background::OrientationChanged() {
    const Shared<Texture> picture = m_Image ? m_Image->sprite() : Shared<Texture>();
    if (!picture) return;
    const float width = static_cast<float>(picture->width());
    const float height = static_cast<float>(picture->height());
    if (width <= 0 || height <= 0) return;
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    // The larger ratio covers the screen on both axes, and the second factor turns screen pixels
    // into units of the reference height. A 1000 x 500 picture on a 2000 x 1500 screen with a
    // reference height of 750 gives max(2, 3) * 0.5 = 1.5.
    const float scale = std::max(screenWidth / width, screenHeight / height) * (m_Resolution.y / screenHeight);
    m_T->setLocalScale(Vec3(scale, scale, 1));
}

void AlwaysFaceCamera::start() {
    // Looked up once, so a later change of the main camera is not followed.
    if (const Ref<Camera> camera = Camera::main()) m_Camera = &camera->node();
}

void AlwaysFaceCamera::update() { node().lookAt(m_Camera->position(), Vec3::up); }

}  // namespace vq::app::task_runner
