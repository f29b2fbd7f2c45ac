#pragma once

#include "lessons/e10/e100001095/content_states.h"

namespace vq::app::e100001095 {

/// Keeps a line taut from its own object to `end`.
class Thread : public Component {
public:
    Ref<Node> end;

private:
    void lateUpdate() override {
        node().get<LineRenderer>()->points = {Vec3::zero, node().toLocalPoint(end->position())};
    }

    VQ_EXPOSE(Thread, end)
};

/// Keeps a sign of the canvas pointing down at the tip of the stick's shadow, wherever the screen's shape shows the
/// tip: the lower middle of its `point` stands on it.
class ShadowTipSign : public Component {
public:
    Ref<Node> stickTop;  ///< where the ray of sunlight that grazes the stick starts
    Ref<Node> sun;
    Ref<Node> board;  ///< its height is that of the board's face
    Ref<Node> point;

private:
    void lateUpdate() override;

    VQ_EXPOSE(ShadowTipSign, stickTop, sun, board, point)
};

/// The protractor or the thread's end, which the pupil slides along the meter's scale, towards larger z.
struct SlidingTool {
    Ref<Node> node;
    float height = 0;  ///< its local y

    void setFree(bool isFree) const { node->get<TovinDragMove>()->zFlag = isFree; }
    void putAt(float z) const { node->setLocalPosition({0, height, z}); }
    /// Whether it has reached `z`; if so it is fixed exactly there.
    bool settleAt(float z) const;
};

class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class SUN_TIME_IDX { Time_9_30, Time_10_30, Time_11_30, Time_12_30, Time_13_30, Time_14_30, Time_15_30 };

    Ref<Node> ImageTargets, Obj_Plane, Obj_SunLight;
    Ref<Node> Obj_SunProtractor;  ///< the whole meter
    Ref<Node> Obj_SunAnglrator;   ///< its protractor
    Ref<Node> Obj_SunLine, Obj_SunLineRig;
    SUN_TIME_IDX currentSunTimeIdx = SUN_TIME_IDX::Time_9_30;

    SlidingTool protractor() const { return {Obj_SunAnglrator, 0.088f}; }
    SlidingTool threadEnd() const { return {Obj_SunLineRig, -0.00492f}; }

    /// Puts both tools at the far end of the scale, and empties the readings.
    void ResetAnglePos();
    /// Turns the sun to a time of day, and marks that time on the canvas.
    void SetShadow(SUN_TIME_IDX idx);
    /// Called when a tool becomes draggable. These tools do not glow.
    void RunAngleGlow() {}
    void RunLineGlow() {}
    void ResetMission() { hide(Obj_SunAnglrator); }

private:
    void wake() override { hide(Obj_SunAnglrator, Obj_SunLine); }

    VQ_EXPOSE(Models, ImageTargets, Obj_Plane, Obj_SunLight, Obj_SunProtractor, Obj_SunAnglrator, Obj_SunLine,
              Obj_SunLineRig)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e100001095
