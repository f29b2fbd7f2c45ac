#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace vq {

/// On a 3D text: shows it only once the eye comes near enough for its letters to stand `letters` pixels high on the
/// main camera's picture, fading it in until they stand `wholeAt` pixels high, and takes it away again as the eye steps
/// back, as a world canvas's far fade does: a label read near, that would be a smudge from afar. It fades the colours
/// that the text has when it wakes.
class TextFarFade : public Component {
public:
    float letters = 12;  ///< pixels high that its letters stand at as it first shows
    float wholeAt = 13;  ///< pixels high at which it is whole

    /// Its strength for the main camera as the text stands now: 1 to 0.
    float strength();

private:
    void wake() override;
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
    void apply();

    float color_ = 1, plate_ = 1, outline_ = 1;  ///< the alphas written for it

    VQ_EXPOSE(TextFarFade, letters, wholeAt, strength)
};

}  // namespace vq
