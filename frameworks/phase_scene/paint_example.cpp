/*
 * Stamps the brush on the target from the frame update while `activation` is on. Choosing a brush
 * by `SettingBrush` turns painting on, whereas the default brush set at the start leaves it off.
 */
#include "frameworks/phase_scene/paint_example.h"

namespace vq::app::phase_scene {

void PaintExample::start() {
    activation = false;
    Reset_Brush();
}

void PaintExample::takeBrush(ePaintMode mode, float scale, bool stampsAtPointer) {
    brush.erase = mode == ePaintMode::Erase;
    // The eraser has a texture of its own at index 1, so `Texture` needs both entries.
    brush.texture = Texture[brush.erase ? 1 : 0];
    brush.scale = scale;
    UserPaintingType = stampsAtPointer;
}

void PaintExample::SettingBrush(ePaintMode mode, float Scale, bool PaintingType) {
    takeBrush(mode, Scale, PaintingType);
    activation = true;
}

void PaintExample::ClearAllPaint() {
    _PaintTarget->clearAll();
    activation = false;
}

void PaintExample::update() {
    if (!activation || !(UserPaintingType ? Input::mouseDown() : Input::mouseHeld())) return;
    // Drawn anew for each stamp, so that neighbouring stamps differ.
    const float angle = bRandomRot ? Random::range(0.0f, 360.0f) : 0;
    if (UserPaintingType) {
        _PaintTarget->paintAtScreen(Input::mousePosition(), brush, Scalexy, angle);
    } else {
        _PaintTarget->paintAt(Pos->position(), Vec3::forward, brush, Scalexy, angle);
    }
}

}  // namespace vq::app::phase_scene
