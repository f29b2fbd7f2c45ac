#pragma once

#include "lessons/e10/e100001093/content_states.h"

namespace vq::app::e100001093 {

/// Stretches a column that is one unit high up to `top`.
class AlcoholColumn : public Component {
public:
    Ref<Node> top;

private:
    void lateUpdate() override;

    VQ_EXPOSE(AlcoholColumn, top)
};

/// Keeps the magnifier's camera on the stretch of the scale between the two numbers on either side of `top`, so that
/// the lens shows those two whole and none cut at its edges, and glides to the next stretch as the column passes a
/// number. Its parent is the thermometer, whose scale has its zero at `zero` and a number every `step`.
class ScaleLens : public Component {
public:
    Ref<Node> top;
    float zero = 0, step = 1;

private:
    void onEnable() override { placed_ = false; }
    void lateUpdate() override;

    bool placed_ = false;

    VQ_EXPOSE(ScaleLens, top, zero, step)
};

class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> Obj_Alcohol_Thermometer, Obj_Alcohol_Dai, Obj_Beaker;
    Ref<ObjectTouch> Obj_Alcohol_Glass, Obj_Beaker_Glass;
    Ref<Node> Obj_Alcohol_Control;  ///< its local y is the top of the column
    Ref<Node> Alcohol_Collider, Beaker_Collider;
    /// Whether its landing has been handled.
    bool Obj_Alcohol_Thermometer_isEnter = false, Obj_Beaker_isEnter = false;
    bool control_Start = false;  ///< asks for the rise of the reading step

    /// Over two seconds.
    void moveColumn(float height, Callback<> then = {});
    /// Stops the column and puts the instruments away.
    void clearAway();

private:
    void update() override;
    void watchPlacement();
    void onThermometerLanded();
    void onBeakerLanded();
    void showReading();

    VQ_EXPOSE(Models, Obj_Alcohol_Thermometer, Obj_Alcohol_Dai, Obj_Beaker, Obj_Alcohol_Glass, Obj_Beaker_Glass,
              Obj_Alcohol_Control, Alcohol_Collider, Beaker_Collider)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e100001093
