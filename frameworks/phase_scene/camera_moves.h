#pragma once

#include "frameworks/phase_scene/vr_manager.h"

namespace vq::app::phase_scene {

/// A message box that is placed relative to the viewer.
class ViewerMessageBox : public Component {
public:
    Ref<Node> Camera;
    Ref<Node> CameraParent;

    VQ_EXPOSE(ViewerMessageBox, Camera, CameraParent)
};

class PelzoSceneScience28_CameraMove : public ViewerMessageBox {
public:
    /// Puts it at the camera rig, facing along the view.
    void SetTransform();

    VQ_EXPOSE(PelzoSceneScience28_CameraMove, SetTransform)
};

/// Follows the camera's yaw, a little below the horizon.
class PelzoSceneSocial_CameraMove : public ViewerMessageBox {
    void update() override { node().setLocalEuler({19.113f, Camera->localEuler().y, 0}); }

    VQ_EXPOSE(PelzoSceneSocial_CameraMove)
};

/// While the timeline of its own node plays, the camera rig rides on `target` and the gyro camera is off.
class PelzoSceneScience05_CameraMove : public Component {
public:
    Ref<GyroCamera> gyrocamera;
    Ref<Node> target;

private:
    void wake() override { playable = node().get<Director>(); }
    void update() override;

    Ref<Director> playable;

    VQ_EXPOSE(PelzoSceneScience05_CameraMove, gyrocamera, target)
};

}  // namespace vq::app::phase_scene
