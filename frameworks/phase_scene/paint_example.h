#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Paints on a surface from a `SettingBrush` until the next `ClearAllPaint`.
class PaintExample : public Component {
public:
    enum class ePaintMode { Paint, Erase };

    Ref<PaintSurface> _PaintTarget;
    Ref<Node> Pos;  ///< the brush's tip
    Brush brush;
    Vec2 Scalexy = Vec2::one;
    List<Shared<vq::Texture>> Texture = {nullptr, nullptr};  ///< the brush's and the eraser's
    bool bRandomRot = false;
    bool UserPaintingType = true;  ///< a stamp at each press; otherwise stamps at the tip while pressed
    bool activation = false;

    void SettingBrush(ePaintMode mode, float Scale, bool PaintingType);
    void ClearAllPaint();
    void Reset_Brush() { takeBrush(ePaintMode::Paint, 0.2f, true); }

private:
    void start() override;
    void update() override;
    void takeBrush(ePaintMode mode, float scale, bool stampsAtPointer);

    VQ_EXPOSE(PaintExample, _PaintTarget, Pos, brush, Scalexy, Texture, bRandomRot, ClearAllPaint, Reset_Brush)
};

}  // namespace vq::app::phase_scene
