/*
 * Records which nodes are active for a later restore, and applies a reset button's list pairs.
 */
#include "frameworks/marker_kit/objects/initial_state.h"

namespace vq::app::marker_kit {

void ActiveStates::record(Node& root, bool obeysIgnoreInit) {
    for (Ref<Node> each : subtreeOf(root)) {
        const Ref<IgnoreInit> fixed = each->get<IgnoreInit>();
        // Only when the caller asks does `AllWays` replace the node's present state.
        states_.add({each, obeysIgnoreInit && fixed ? fixed->AllWays : each->active()});
    }
}

void ContentResetGroup::OnClick() {
    switchLists(enableObj, disableObj);
    switchLists(enableButton, disableButton);
    switchLists(enablePopup, disablePopup);
    switchLists(enableImage, disableImage);
    switchLists(enableSound, disableSound);
}

}  // namespace vq::app::marker_kit
