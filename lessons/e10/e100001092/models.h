#pragma once

#include "lessons/e10/e100001092/content_states.h"

namespace vq::app::e100001092 {

/// The magnified scale, which the pupil drags onto the stand.
class SpringScale : public Component, public MouseHandler, public TriggerHandler {
public:
    enum class SpringScale_State { None, Stay, Move, Stop };

    SpringScale_State springState = SpringScale_State::None;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    Vec3 offset;

    VQ_EXPOSE(SpringScale)
};

/// Stretches a coil that is one unit long down to the pointer, so that the two never part.
class Coil : public Component {
public:
    Ref<Node> end;

private:
    void lateUpdate() override;

    VQ_EXPOSE(Coil, end)
};

class Models : public Singleton<Models, state_lesson::Models> {
public:
    /// The body's local z at which the pointer shows zero.
    static constexpr float BODY_Z = -0.00664f;

    Ref<Node> Obj_SpringScale, Obj_Magnification_SpringScale;
    Ref<ObjectTouch> Btn_Marker_SpringScale, Obj_Spring_Glass, Obj_Spring_Cap;
    Ref<Renderer> Obj_SpringScale_Head;
    Ref<Node> Obj_SpringScale_Spring, Obj_SpringScale_Body;
    Ref<Node> Obj_SpringScale_Chu30g, Obj_SpringScale_Chu50g, Obj_SpringScale_Chu70g;
    Ref<Node> Obj_Chu30g, Obj_Chu50g, Obj_Chu70g;
    bool IsSpringScale_HeadGlowEffect = false;

    /// Moves the mission on once the pointer has come up to zero.
    void Check_Body_Position();
    void ResetMission();
    void Spirng_Chu_SetActive(bool isVisible);

    /// Moves body and spring over two seconds. Returns the spring's tween, which ends last.
    Tween stretch(float bodyZ, float springScale);
    void relax() { stretch(BODY_Z, 1.1057861f); }
    /// Whether the magnified scale and its cap can be touched.
    void enableColliders(bool on);

private:
    void wake() override;
    void update() override;
    void OnClick_Spring_Cap(String name);
    void OnClick_Spring_Glass(String name);

    Color originColor;

    VQ_EXPOSE(Models, Obj_SpringScale, Obj_Magnification_SpringScale, Btn_Marker_SpringScale, Obj_Spring_Glass,
              Obj_Spring_Cap, Obj_SpringScale_Head, Obj_SpringScale_Spring, Obj_SpringScale_Body,
              Obj_SpringScale_Chu30g, Obj_SpringScale_Chu50g, Obj_SpringScale_Chu70g, Obj_Chu30g, Obj_Chu50g,
              Obj_Chu70g, IsSpringScale_HeadGlowEffect)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e100001092
