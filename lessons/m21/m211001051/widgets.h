#pragma once

#include "lessons/m21/m211001051/content.h"

namespace vq::app::m211001051 {

/// Pulses some interface images three times each time it is switched on, to draw the eye to them.
class Frax_ImgBlinking : public Component {
public:
    List<Ref<Image>> blinkingIMG;
    bool _isTutorial = false;
    Vec2 sizeDeltaValue = Vec2(2250, 2250);
    Vec2 originalValue = Vec2(1500, 1500);

private:
    void onEnable() override;
    Routine coBlink();
    void resizeAll(Vec2 to);

    VQ_EXPOSE(Frax_ImgBlinking, blinkingIMG, _isTutorial, sizeDeltaValue, originalValue)
};

}  // namespace vq::app::m211001051
