#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace vq {

/// An on-screen stick. It sits on the pad's graphic; `knob` is centred in it.
class Joystick : public UiComponent,
                 public PointerDownHandler,
                 public PrepareDragHandler,
                 public DragHandler,
                 public PointerUpHandler {
public:
    Ref<UiRect> knob;

    /// At most 1 long; zero at rest.
    Vec2 direction() const { return direction_; }
    float horizontal() const { return direction_.x; }
    float vertical() const { return direction_.y; }
    /// Degrees from up, positive to the right; 0 at rest.
    float angle() const;

    void onPointerDown(PointerEvent& event) override { onDrag(event); }
    void onPrepareDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;
    void onPointerUp(PointerEvent&) override { push(Vec2()); }

private:
    void onDisable() override { push(Vec2()); }
    void push(Vec2 direction);

    Vec2 direction_;

    VQ_EXPOSE(Joystick, knob)
};

}  // namespace vq
