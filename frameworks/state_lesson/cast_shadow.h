#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// Lays its object's shadow on a screen as a lamp at `Light` casts it: the flat `Silhouette` goes where the line from
/// the lamp through the object meets the screen, grown as much as the screen lies further from the lamp than the
/// object, and as wide as the object stands across the screen as it is turned. It shows only while lamp, object and
/// screen are all active and the shadow falls within the screen.
class CastShadow : public Component {
public:
    Ref<Node> Light;
    Ref<Node> Screen;       ///< its local x-y plane receives the shadow
    Vec2 screenSize{1, 1};  ///< in the screen's own units
    Ref<Node> Silhouette;   ///< faces the lamp like the screen, at its own scale for a shadow as large as the object

    /// How many times larger than the object its shadow is, or 0 while there is none.
    float magnification() const { return magnification_; }

private:
    void wake() override { baseScale = Silhouette->localScale(); }
    void onDisable() override;
    void lateUpdate() override;
    /// The spread of the object's drawn points along `across`.
    float widthAlong(Vec3 across);

    Vec3 baseScale;
    float faceWidth = 0;  ///< the object's width along its own x, which faces the screen when its card lies straight
    float magnification_ = 0;

    VQ_EXPOSE(CastShadow, Light, Screen, screenSize, Silhouette)
};

}  // namespace vq::app::state_lesson
