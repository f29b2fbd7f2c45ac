#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Turns an object while the viewer rolls the device, or the head in the viewer, to one side. Two rules:
/// - `Steady`: while `m_bActive`, `m_objTarget` turns about its vertical at a fixed rate whose sign follows the roll;
///   `Block` shows once the turn comes round behind. Inactive, the target eases back to no turn.
/// - `Lean`: only while the viewer looks ahead and down into the working range, `RotateTarget` leans about its
///   forward axis towards `RotateAngle` (a quaternion component) on the side of the roll; `Button` shows while it
///   leans, and a level head sets the target straight at once.
/// The other rule's references stay empty.
class TiltRotator : public Component {
public:
    enum class Rule { Steady, Lean };
    Rule rule = Rule::Steady;
    Ref<Node> m_objCamera;  ///< whose local angles are read

    Ref<Node> m_objTarget, Block;
    bool m_bActive = false;
    bool left = false, right = false;  ///< set by rotate buttons; nothing reads them

    Ref<Node> RotateTarget, Button;
    float RangeAngleYMin = 60, RangeAngleYMax = 330;
    float RangeAngleXMin = 15, RangeAngleXMax = 60;
    float RotateAngle = 0;
    float Speed = 1;

    void SetAction(bool active);
    void RotateRight() { right = true; }
    void RotateLeft() { left = true; }
    void RotateRightStop() { right = false; }
    void RotateLeftStop() { left = false; }

    /// Degrees a second the steady rule turns at this roll (0 to 360).
    static float turnRate(float roll);
    /// Which way the lean rule leans at this roll (0 to 360): +1, -1, or 0 for a level head.
    static int leanSide(float roll);

private:
    void update() override;
    void steady(float delta);
    void lean(float delta);

    VQ_EXPOSE(TiltRotator, rule, m_objCamera, m_objTarget, Block, m_bActive, left, right, RotateTarget, Button,
              RangeAngleYMin, RangeAngleYMax, RangeAngleXMin, RangeAngleXMax, RotateAngle, Speed, SetAction,
              RotateRight, RotateLeft, RotateRightStop, RotateLeftStop)
};

}  // namespace vq::app::marker_kit
