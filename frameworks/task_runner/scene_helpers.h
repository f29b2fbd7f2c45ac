#pragma once

#include "frameworks/task_runner/registry.h"

namespace vq::app::task_runner {

/// Turns a marker's tracking reports into found and lost events.
class TargetTracker : public Component {
public:
    Ref<ImageTarget> m_TrackableBehaviour;
    Event<> OnTrackingFound;
    Event<> OnTrackingLost;
    /// A flag that one lesson's manager keeps here; the tracker never touches it.
    bool TargetFounded = false;

    void OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus);

private:
    void start() override;

    VQ_EXPOSE(TargetTracker, m_TrackableBehaviour, OnTrackingFound, OnTrackingLost, TargetFounded)
};

/// Announces rotations and resizes of the screen.
class Orientation : public Component {
public:
    static inline Event<> OnChanged;

    void Trigger();

private:
    void start() override;
    void update() override;

    bool m_Wide = false;
    float m_Width = 0;
    float m_Height = 0;

    VQ_EXPOSE(Orientation)
};

/// Scales a full-screen picture to cover the screen, on a canvas scaled by height to `m_Resolution`.
class Background : public Component {
public:
    Vec2 m_Resolution = Vec2(1920, 1080);

    void OrientationChanged();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    Ref<Node> m_T;
    Ref<Image> m_Image;

    VQ_EXPOSE(Background, m_Resolution, OrientationChanged)
};

/// Keeps its object turned to the main camera.
class AlwaysFaceCamera : public Component {
private:
    void start() override;
    void update() override;

    Ref<Node> m_Camera;

    VQ_EXPOSE(AlwaysFaceCamera)
};

}  // namespace vq::app::task_runner
