/*
 * Turns a node each frame by real time, and pages through children, where showPage sets every
 * optional control from one clamped index.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vq {

void UiSpin::update() { node().rotate(Vec3(0, 0, -speed * Time::unscaledDelta())); }

void UiPages::showPage(int index) {
    const int last = pages->childCount() - 1;
    // With no children last is -1, and the outer max still gives page 0.
    page_ = std::max(std::min(index, last), 0);
    showOnly(pages->children(), page_);
    if (previous) previous->setActive(page_ > 0);
    if (next) next->setActive(page_ < last);
    if (done) done->setActive(page_ >= last);
    if (counter) counter->setText(std::to_string(page_ + 1) + " / " + std::to_string(last + 1));
}

}  // namespace vq
