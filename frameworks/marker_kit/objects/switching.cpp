/*
 * Applies the lists of the current step, and advances a timed slide show.
 */
#include "frameworks/marker_kit/objects/switching.h"

namespace vq::app::marker_kit {

void ArrayIndexEnable::OnClick() {
    // Tested first, so with a `maxIndex` of 1 an index of 2 applies the final lists and not
    // `objEnable2`.
    if (index > maxIndex) return switchLists(objEnable, objDisable);
    const Nodes* shown[] = {&objEnable0, &objEnable1, &objEnable2, &objEnable3};
    const Nodes* hidden[] = {&objDisable0, &objDisable1, &objDisable2, &objDisable3};
    if (index >= 0 && index < std::ssize(shown)) switchLists(*shown[index], *hidden[index]);
}

void ArraySetActiveManager::update() {
    if (!slides().hasIndex(index + 1)) return logInfo("Last Array");
    timer += Time::delta();
    if (timer < maxTime) return;
    timer = 0;
    setActiveIfSet(slides()[index], false);
    setActiveIfSet(slides()[++index], true);
}

}  // namespace vq::app::marker_kit
