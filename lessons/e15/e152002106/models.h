#pragma once

#include "lessons/e15/e152002106/content_states.h"

namespace vq::app::e152002106 {

/// A piece of the finished type that the pupil drags onto the target "TLE"; the pieces must come in their order.
class DragTransform : public Component, public MouseHandler, public TriggerHandler {
public:
    Color mouseOverColor = Color::blue, originalColor = Color::yellow;
    bool dragging = false;
    float distance = 0;
    Vec3 originPosition;
    int index = 0;
    bool isTrigger = false;
    bool isDrag = false;
    Callback<int> finishListener;  ///< the index when dropped on the target, else -1

    void SetIsDrag(bool on) { isDrag = on; }
    void SetIndex(int value) { index = value; }
    void SetListener(Callback<int> listener) { finishListener = listener; }
    void MoveToOrigin() { node().setPosition(originPosition); }

    void onMouseDown() override;
    void onMouseUp() override;
    void onMouseExit() override { MoveToOrigin(); }
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void wake() override { originPosition = node().position(); }
    void start() override;
    void update() override;

    VQ_EXPOSE(DragTransform, SetIsDrag, MoveToOrigin)
};

/// The objects of the seven casting steps, each under the step's root; they stand before the camera.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> p08, p08_Cutter, p08_MilapDefault, p08_MilapCuted;
    Ref<Node> p10, p10_MilapCuted, p10_Gaji;
    Ref<Node> p11, p11_Gama, p11_Dogani, p11_Drip;
    Ref<Node> p12, p12_Gaji, p12_Top;
    Ref<Node> p13, p13_in;
    List<Ref<Node>> p13_in_obj;
    Ref<Node> p13_out;
    List<Ref<Node>> p13_out_obj;
    Ref<Node> p14, p14_Paper, p14_Brush;
    Ref<Node> p15;

    void LoadModel();
    void RestModel();
    void OnTacking() override;

private:
    VQ_EXPOSE(Models, p08, p08_Cutter, p08_MilapDefault, p08_MilapCuted, p10, p10_MilapCuted, p10_Gaji, p11, p11_Gama,
              p11_Dogani, p11_Drip, p12, p12_Gaji, p12_Top, p13, p13_in, p13_in_obj, p13_out, p13_out_obj, p14,
              p14_Paper, p14_Brush, p15)
};

/// Plays the clip on the object's clip player.
void play(Ref<Node> object, const String& clip);

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e152002106
