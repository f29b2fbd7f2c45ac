#pragma once

#include "frameworks/stage_menu/tracking.h"

namespace vq::app::stage_menu {

/// Handles a model shown without its marker: one finger tilts and turns it, two pinch it between half and twice its
/// size, and while re-posing one finger moves it.
class ArGestureController : public Component {
public:
    enum class InputState { PLAY, REPOSE };

    Ref<Node> arObject;      ///< nothing happens without it
    Ref<Node> cameraParent;  ///< the camera rig
    InputState inputState = InputState::PLAY;
    float perspectiveZoomSpeed = 2;
    float fscale = 1;
    float originScale = 1;  ///< the model's local x scale when it was set
    float twoFingerMoveSpeed = 4;
    float perspectiveRotSpeed = 0.2f;  ///< degrees a pixel
    bool isRotating = false;
    Plane planeGround, planeCameraView;

    void SetARObj(Ref<Node> model);
    void ReturnSize();
    void StartRePose();
    void EndRePose();

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void turn();
    void pinch();
    void move();

    Vec2 mouseReference, mouseOffset;
    Vec2 rotationAmount;

    VQ_EXPOSE(ArGestureController, arObject, cameraParent, inputState, perspectiveZoomSpeed, twoFingerMoveSpeed,
              perspectiveRotSpeed, SetARObj, ReturnSize, StartRePose, EndRePose)
};

/// The same gestures under the name that the image-tracking lessons give them.
class ArGestureControllerCustom : public ArGestureController {
public:
    /// Still while the marker carrying `arObject` is followed: the gestures act only on a board shown without it.
    bool onlyWithoutMarker = false;
    bool keepsRotatingOnEnable = false;  ///< enabling resets only the zoom

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(ArGestureControllerCustom, onlyWithoutMarker, keepsRotatingOnEnable)
};

}  // namespace vq::app::stage_menu
