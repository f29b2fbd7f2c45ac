/*
 * Gives images and texts a shared colour pulse: a derived class names its graphic through
 * `graphic()` and hands its two colours to the base, which does the blending.
 */
#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// Lets a graphic pulse between two colours, to point at a button.
class UiGlow : public Component {
public:
    Color dimColor, peakColor;  ///< parts above 1 hold the full value for longer
    bool isGlowEffect = false;

    virtual void RunGlow() { isGlowEffect = true; }
    void StopGlow();

protected:
    UiGlow(Color dim, Color peak) : dimColor(dim), peakColor(peak) {}
    virtual Ref<Graphic> graphic() const = 0;
    virtual void pulse();

private:
    void wake() override;
    void update() override;

    std::optional<Color> originColor;

    VQ_EXPOSE(UiGlow, dimColor, peakColor, RunGlow, StopGlow)
};

class ImgPoint : public UiGlow {
public:
    // Alpha goes from 0 to 2 and so reaches 1 at half of the blend; the image stays opaque through
    // the upper half.
    ImgPoint() : UiGlow(Color(1, 1, 1, 0), Color(1, 1, 1, 2)) {}

    Ref<Node> Img_Obj;
    bool logsEveryPulse = false;

    void RunGlow() override;

private:
    Ref<Graphic> graphic() const override { return Img_Obj->get<Image>(); }
    void pulse() override;

    VQ_EXPOSE(ImgPoint, Img_Obj, logsEveryPulse)
};

class TextPoint : public UiGlow {
public:
    // Green and blue likewise pass 1 at half of the blend, while red stays at 0.
    TextPoint() : UiGlow(Color::black, Color(0, 2, 2, 1)) {}

    Ref<Node> Text_obj;

private:
    Ref<Graphic> graphic() const override { return Text_obj->get<Text>(); }

    VQ_EXPOSE(TextPoint, Text_obj)
};

}  // namespace vq::app::state_lesson
