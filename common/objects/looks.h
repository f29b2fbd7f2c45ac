#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Gives its node's image and text a depth test of their own; by default they draw over everything.
class CustomRenderQueue : public Component {
public:
    int comparison = 8;     ///< as a material's "_ZTest"
    bool apply = true;      ///< cleared once it is done
    bool rawImages = true;  ///< a raw image gets the depth test too

private:
    void update() override;

    VQ_EXPOSE(CustomRenderQueue, comparison, apply, rawImages)
};

/// Draws the plane, the tray, the water and the glass in this order.
class RenderCheck : public Component {
public:
    Ref<Node> tray, water, plane;
    Shared<Material> glass;

private:
    void start() override;

    VQ_EXPOSE(RenderCheck, tray, water, plane, glass)
};

/// Starts an animator after a random delay, so that like figures do not move in step.
class StudentAnimationHandler : public Component {
public:
    Ref<Animator> m_Animator;

private:
    void onEnable() override { run(startLate()); }
    void onDisable() override;
    Routine startLate();

    VQ_EXPOSE(StudentAnimationHandler, m_Animator)
};

}  // namespace vq::app
