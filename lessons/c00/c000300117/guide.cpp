/*
 * Ties dialog lines to the guide's gestures: reading a line's action resets the guide and then
 * sets the new one, and the line's end resets it again.
 */
#include "lessons/c00/c000300117/guide.h"

namespace vq::app::c000300117 {

Ref<ZoveDialogAction> ZoveDialogAction::Instance() {
    // Searches again on later calls for as long as none is found.
    if (!_Instance) _Instance = findComponent<ZoveDialogAction>();
    return _Instance;
}

void Action_Dialog::readField(const event_graph::XMLData& data) {
    if (data.key != "ZoveAction") return;
    const Ref<ZoveDialogAction> guide = ZoveDialogAction::Instance();
    if (!guide) return;
    guide->InitializeZoveAnimation();
    guide->SetActionString(data.value);
}

void Action_Dialog::OnActionEnd(GameEvent& gameEvent) {
    event_graph::Action_Dialog::OnActionEnd(gameEvent);
    if (const Ref<ZoveDialogAction> guide = ZoveDialogAction::Instance()) guide->InitializeZoveAnimation();
}

}  // namespace vq::app::c000300117
