#pragma once

#include "engine/ui/selectable.h"

namespace vq {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// `fillRect` stretches over its parent up to the value, and `handleRect` travels along its own parent. Either may be
/// left out.
class Slider : public Selectable, public PrepareDragHandler, public DragHandler {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    Event<float> onValueChanged;
    Event<> onRelease;  ///< the pupil has let go

    float value() const { return value_; }
    /// Clamped to the range. Notifies if that is a change.
    void setValue(float value) { set(value, true); }
    void setValueSilently(float value) { set(value, false); }
    float minValue() const { return min_; }
    void setMinValue(float value);
    float maxValue() const { return max_; }
    void setMaxValue(float value);
    /// 0 to 1.
    float normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }
    void setNormalizedValue(float fraction) { setValue(min_ + (max_ - min_) * fraction); }

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPrepareDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;

protected:
    /// How much of the track the handle covers; at 0 it keeps its own size.
    virtual float handleShare() const { return 0; }
    void lateUpdate() override;

private:
    void wake() override { hasWoken_ = true; }
    void set(float value, bool notify);
    void placeParts();
    Axis axis() const { return direction < SlideDirection::BottomToTop ? AxisX : AxisY; }
    /// Turns a fraction of the range into one of the track from its left or bottom, and back.
    float oriented(float fraction) const;
    std::optional<float> fractionAt(const PointerEvent& event);

    float value_ = 0;
    float asked_ = 0;  // before it wakes, the value may be given ahead of its range
    bool hasWoken_ = false;
    float min_ = 0;
    float max_ = 1;
    float grip_ = 0;  // from the handle's middle to the finger, as a fraction of the range

    VQ_EXPOSE(Slider, direction, wholeNumbers, fillRect, handleRect, minValue, setMinValue, maxValue, setMaxValue,
              value, setValue, onValueChanged, onRelease, setValueSilently)
};

/// A slider whose handle is as long as the part in view.
class Scrollbar : public Slider {
public:
    float handleSize = 0.2f;  ///< 0 to 1

private:
    float handleShare() const override { return handleSize; }

    VQ_EXPOSE(Scrollbar, handleSize)
};

}  // namespace vq
