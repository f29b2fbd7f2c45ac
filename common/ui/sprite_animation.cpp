/*
 * Shows the first sprite and can loop over the others, rereading the speed before each wait.
 */
#include "common/ui/sprite_animation.h"

namespace vq::app {

void Frax_RotateAnim::onEnable() {
    if (!target || animSpr.empty()) return;
    target->setSprite(animSpr[0]);
    // One sprite has nothing to cycle.
    if (animates && animSpr.size() > 1) run(rotate());
}

Routine Frax_RotateAnim::rotate() {
    // With 5 sprites at speed 2, each picture holds for 0.2 / 2 = 0.1 seconds.
    const float perSprite = 1.f / animSpr.size();
    int idx = 1;
    while (true) {
        co_await seconds(animSpeed > 0 ? perSprite / animSpeed : 1e9f);
        target->setSprite(animSpr[idx]);
        if (++idx >= animSpr.size()) idx = 1;
    }
}

}  // namespace vq::app
