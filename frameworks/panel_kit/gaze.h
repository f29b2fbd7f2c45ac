#pragma once

#include "frameworks/panel_kit/point_client.h"

namespace vq::app::panel_kit {

/// Loads the "cardboard" viewer unless it is loaded already (then waits a frame for it) and turns stereo on.
/// Nothing here turns it off again.
Routine useCardboard();

/// A gaze point that presses the button on its object, or the first one below it.
class NextPoint : public PointClient {
public:
    Ref<Button> button;

    void NextButton();

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(NextPoint, NextButton)
};

/// Picks gaze points: by a dwell of the gaze while the gauge is there, and by click or tap in both modes.
class RaycastPoint : public Component {
public:
    LayerMask layerMask = Physics::defaultLayers;
    Ref<Animator> animator;

private:
    void wake() override;
    void onDestroy() override;
    void update() override;
    void gaze();
    void pickAt(Vec2 screenPoint);

    Ref<PointClient> oldPointClient, newPointClient;
    Vec2 touchStart;
    bool woke = false;
    static inline int pickers = 0;
    static inline bool mouseWasEmulated = true;

    VQ_EXPOSE(RaycastPoint, layerMask)
};

/// Turns a touch-mode camera as a finger or the mouse drags across the picture.
class TouchLook : public Component {
public:
    float degreesPerPixel = 0.12f;
    float maxPitch = 80;

private:
    void update() override;

    Vec2 angles;  // pitch, yaw
    std::optional<Vec2> last;

    VQ_EXPOSE(TouchLook, degreesPerPixel, maxPitch)
};

}  // namespace vq::app::panel_kit
