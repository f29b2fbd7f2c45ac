#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// An outline that draws attention to an object, whose width can breathe between two values. The modes say where the
/// line shows: everywhere, where the object is seen, or where it is hidden (the two silhouette modes also wash it).
class BreathingOutline : public Outline {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    Mode outlineMode = Mode::OutlineAll;
    Color outlineColor = Color(1, 1, 1, 1);
    float outlineWidth = 2;
    bool breathEffect = false;
    float breathMinimumValue = 2, breathMaximumValue = 6;
    float breathEffectSpeed = 4;  ///< width a second

    Mode OutlineMode() const { return outlineMode; }
    void setOutlineMode(Mode mode) { change(outlineMode, mode); }
    Color OutlineColor() const { return outlineColor; }
    void setOutlineColor(Color color) { change(outlineColor, color); }
    float OutlineWidth() const { return outlineWidth; }
    void setOutlineWidth(float width) { change(outlineWidth, width); }

private:
    void wake() override { needsUpdate = true; }
    void onEnable() override;
    void update() override;
    float wash() const override;
    Routine Co_BreathEffect();
    template <class T>
    void change(T& field, T value) {
        field = value;
        needsUpdate = true;
    }

    bool needsUpdate = true;
    RoutineHandle coBreathEffect;

    VQ_EXPOSE(BreathingOutline, outlineMode, outlineColor, outlineWidth, breathEffect, breathMinimumValue,
              breathMaximumValue, breathEffectSpeed)
};

}  // namespace vq::app::content_phase
