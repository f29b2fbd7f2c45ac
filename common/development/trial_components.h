#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Turns `Player` about `CameraTarget` by one finger.
class TestZoomAndRot : public Component {
public:
    Ref<Node> Player, CameraTarget;
    float perspectiveRotSpeed = 0.2f;  ///< degrees for each pixel

private:
    void update() override;

    std::optional<Vec2> draggedAt_;

    VQ_EXPOSE(TestZoomAndRot, Player, CameraTarget, perspectiveRotSpeed)
};

/// Two buttons that try the outline's blink.
class OutlineTestManager : public Component, public GuiHandler {
public:
    Ref<Outline> objTarget_00;

    void onGui() override;

private:
    Tween sequence;

    VQ_EXPOSE(OutlineTestManager, objTarget_00)
};

/// Logs its contacts.
class CollisionTest : public Component, public CollisionHandler, public TriggerHandler {
    void onCollisionEnter(const Collision&) override { logInfo("OnCollisionEnter"); }
    void onTriggerEnter(Ref<Collider>) override { logInfo("OnTriggerEnter"); }

    VQ_EXPOSE(CollisionTest)
};

/// The keys A and V choose viewer AR and viewer VR.
class NewBehaviourScript : public Component {
    void update() override;

    VQ_EXPOSE(NewBehaviourScript)
};

/// The keys G and H fade its mesh in and out.
class SwayleRe : public Component {
    void update() override;

    VQ_EXPOSE(SwayleRe)
};

}  // namespace vq::app
