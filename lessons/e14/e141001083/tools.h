#pragma once

#include "lessons/e14/e141001083/content_states.h"

namespace vq::app::e141001083 {

/// The knife of the cutting step. Any press cuts the current fruit: the knife swings for a second, the fruit falls
/// apart, and a second later its observation begins. The blade follows the finger, leaving a trail, until it is lifted.
class Blade : public Component {
public:
    Ref<Node> bladeTrailPrefab;
    Ref<Image> bladeEffect1, bladeEffect2;  ///< their material's "_Animation" grows while the knife swings
    Ref<Node> Obj_Knife;

    /// Also hides the blade, which takes one press for each cut.
    void StopCutting();
    void isKnifeVisible(bool isVisible) { Obj_Knife->setActive(isVisible); }

private:
    void start() override { rb = node().get<RigidBody2D>(); }
    void update() override;
    void StartCutting();
    void UpdateCut();
    void StartKnife();
    void setEffect(float value);

    float effectValue = 0;
    bool isCutting = false;
    bool isKnife = false;
    Ref<Node> currentBladeTrail;
    Ref<RigidBody2D> rb;

    VQ_EXPOSE(Blade, bladeTrailPrefab, bladeEffect1, bladeEffect2, Obj_Knife, StopCutting, isKnifeVisible)
};

/// The ruler of the measuring step. Once armed it slides along one world axis under the finger, and when it reaches
/// its end it stops there and calls back, once.
class Ruler : public Component, public MouseHandler {
public:
    enum class Block_State { None, Stay, Stay_Horizontal, Move, Move_Result };

    Block_State blockState = Block_State::None;

    void RunRuler(float end, Block_State _state, Callback<> callback);

    void onMouseDown() override;
    void onMouseDrag() override;

private:
    Vec3 pointerInWorld() const;
    void finish();

    Vec3 offset, screenSpace, defaultPosition;
    Callback<> finishListener;
    float endPoint = 0;

    VQ_EXPOSE(Ruler)
};

/// A hint that glides down its canvas, and starts again at the top.
class Drag : public Component {
public:
    float Speed = 1;  ///< canvas units a second
    float MaxPosition = 230, MinPosition = -230;

private:
    void start() override { rectTransform = &UiRect::of(node()); }
    void update() override;

    Ref<UiRect> rectTransform;

    VQ_EXPOSE(Drag, Speed, MaxPosition, MinPosition)
};

}  // namespace vq::app::e141001083
