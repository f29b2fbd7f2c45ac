#pragma once

#include "engine/ui/graphic.h"

namespace vq {

enum class FillMethod { None, Horizontal, Vertical, Radial };
/// Start is the left for a horizontal fill, the bottom for a vertical one and the top for a radial one.
enum class FillOrigin { Start, Left, Right, Top, Bottom };

/// A picture, or without one a rounded box. A sprite with a border is sliced: its corners keep their size.
/// In scene text: `image: SPRITE` or `box: COLOUR`.
class Image : public Graphic {
public:
    Shared<Texture> sprite() const { return sprite_; }
    void setSprite(Shared<Texture> sprite) { change(sprite_, sprite); }
    bool preserveAspect = false;  ///< shows the whole picture, undistorted
    bool crop = false;            ///< covers the rectangle, undistorted
    bool sliced = true;           ///< false stretches a bordered sprite whole

    float radius = 0;  ///< of the corners; half the height or more makes a pill
    float border = 0;  ///< width, inside the rectangle. Round a clear box with a radial fill it is a ring gauge.
    Color borderColor = Color(1, 1, 1, 1);
    float shadow = 0;  ///< how far a soft shadow reaches
    Color shadowColor = Color(0.06f, 0.11f, 0.25f, 0.22f);

    FillMethod fill = FillMethod::None;  ///< how `fillAmount` shows
    FillOrigin fillOrigin = FillOrigin::Start;
    bool clockwise = true;
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);

    /// Makes the rectangle as large as the sprite, a unit to a pixel.
    void useNativeSize();
    float contentLength(Axis axis) override;
    bool isPlainFill() const override;
    Rect reach(Rect rect) const override { return shapeIn(rect).reach(); }
    bool addPaintInputs(PaintInputs& inputs) override;

protected:
    void draw(DrawList& list, Rect rect) override;
    void drawHalo(DrawList& list, Rect rect, const TextHalo& halo) override;

private:
    RoundedRect shapeIn(Rect rect) const;
    void drawShape(DrawList& list, RoundedRect shape) const;
    bool isSliced() const;

    Shared<Texture> sprite_;
    float fillAmount_ = 1;

    VQ_EXPOSE(Image, sprite, setSprite, preserveAspect, crop, sliced, radius, border, borderColor, shadow, shadowColor,
              fill, fillOrigin, clockwise, fillAmount, setFillAmount, useNativeSize)
};

/// Any texture as it is: a video, a camera's target, a photo.
class RawImage : public Graphic {
public:
    Shared<Texture> texture;  ///< empty: plain `color`
    Rect uvRect = Rect(0, 0, 1, 1);
    float radius = 0;  ///< of the corners

    /// Makes the rectangle as large as the shown part of the texture, a unit to a pixel.
    void useNativeSize();
    bool isPlainFill() const override { return !texture && radius <= 0; }
    bool addPaintInputs(PaintInputs& inputs) override;

protected:
    void draw(DrawList& list, Rect rect) override;

private:
    VQ_EXPOSE(RawImage, texture, uvRect, radius, useNativeSize)
};

}  // namespace vq
