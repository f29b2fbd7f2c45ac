#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Faces the way the main camera does, about the chosen axes.
class CameraBillboard : public Component {
public:
    bool BillboardX = true, BillboardY = true, BillboardZ = true;
    float OffsetToCamera = 0;  ///< along its facing; below 0 it comes nearer
    /// Faces the point ahead of the camera from its position mirrored through the origin, not from its own.
    bool LookAtInverse = false;

private:
    void start() override { localStartPosition = node().localPosition(); }
    void update() override;

    Vec3 localStartPosition;

    VQ_EXPOSE(CameraBillboard, BillboardX, BillboardY, BillboardZ, OffsetToCamera, LookAtInverse)
};

/// Faces the way that the main camera of its start does.
class PellicLookAtCamera : public Component {
    void start() override;
    void update() override;

    Ref<Node> camTrans;

    VQ_EXPOSE(PellicLookAtCamera)
};

/// Turns its back to the main camera every frame, so that a label whose readable side is its back reads rightly.
class LookAtCam : public Component {
    void update() override;

    VQ_EXPOSE(LookAtCam)
};

/// Keeps a dialog turned like the "Camera" of its grandparent "360Object", or else like the main camera. While it is
/// enabled the dialog has a box collider.
class DialogController : public Component {
public:
    Routine Dialog_Follow(Ref<Node> npcDialog);

private:
    void onEnable() override;
    void onDisable() override;
    Ref<Collider> box() const;

    VQ_EXPOSE(DialogController)
};

/// Stays ahead of and below a camera, turned like it.
class FollowCamera : public Component {
public:
    Ref<Camera> cameraToFollow;  ///< empty: the main one
    float distanceZ = 6, distanceY = -4;

private:
    void update() override;

    VQ_EXPOSE(FollowCamera, cameraToFollow, distanceZ, distanceY)
};

}  // namespace vq::app
