#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// Turns a model with one finger and scales it with two, between bounds, easing toward the pinch's aim.
class ZoomView : public Component {
public:
    /// The axis of a sideways drag: the camera parent's forward or up axis, or the model's own vertical for a map.
    enum class TurnAxis { Forward, Up, Map };

    Ref<Node> LocalObject;   ///< scaled by a pinch
    Ref<Node> arObject;      ///< turned by a drag; `LocalObject` if empty
    Ref<Node> cameraParent;  ///< whose axis a sideways drag turns about
    TurnAxis turnAxis = TurnAxis::Forward;
    float minScale = 1, maxScale = 1.5f;
    float fscale = 1;
    float defaultZooomScale = 1;  ///< `fscale` after each enabling
    float perspectiveZoomSpeed = 1;
    float perspectiveRotSpeed = 0.2f;  ///< degrees a pixel
    float mapTurnSpeed = 0.09f;        ///< degrees a pixel, for a map
    bool retakesBaseOnEnable = true;   ///< the scale at enabling becomes the base; else the one at the start
    bool resetsOnEnable = true;        ///< enabling sets `fscale` to its default (and scales a map at once)
    bool turnsWithAnyFingers = false;  ///< a map turns by the first finger also while two pinch
    String logText;                    ///< logged with the scale at each pinch step, unless empty

    float originScale = 1;
    bool isRotating = false;

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void drag();
    void pinch();
    Ref<Node> turned() const { return arObject ? arObject : LocalObject; }

    Vec2 mouseReference;
    bool started_ = false;

    VQ_EXPOSE(ZoomView, LocalObject, arObject, cameraParent, turnAxis, minScale, maxScale, fscale, defaultZooomScale,
              perspectiveZoomSpeed, perspectiveRotSpeed, mapTurnSpeed, retakesBaseOnEnable, resetsOnEnable,
              turnsWithAnyFingers, logText, isRotating)
};

}  // namespace vq::app::stage_menu
