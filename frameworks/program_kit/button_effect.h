#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

enum class BUTTON_EFFECT_KIND { Slide, Sequential_Disable };

/// Animates a group of buttons as it is shown: each slides out to its own place, or they pop up one after another.
/// The group can also shrink its buttons away one after another.
class Frax_ButtonEffect : public Component {
public:
    BUTTON_EFFECT_KIND buttonKind = BUTTON_EFFECT_KIND::Slide;
    Ref<Node> initPos;
    List<Ref<Node>> buttonArr;  ///< its children, when the scene names none
    List<Ref<Node>> movePosArr;
    float speed = 3;  ///< units a second of a slide; seconds of a growth or shrink
    List<List<Vec3>> pathVectorList;
    List<Vec3> pathArr;
    int num = 0;  ///< the next button that the hide switches off

    void Func_PlayEffect_Sequential_Enable();
    void Func_PlayEffect_Sequential_Disable();

private:
    void wake() override;
    void onEnable() override;
    void Func_SetSlide();
    void Func_PlayEffect_Slide();
    void Func_SequentialDisable();
    Routine Co_PlayEffect_Sequential_Enable();
    Routine Co_PlayEffect_Sequential_Disable();

    VQ_EXPOSE(Frax_ButtonEffect, buttonKind, initPos, buttonArr, movePosArr, speed, Func_PlayEffect_Sequential_Enable,
              Func_PlayEffect_Sequential_Disable)
};

}  // namespace vq::app::program_kit
