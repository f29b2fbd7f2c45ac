/*
 * Switches toggles and keeps check marks, groups and listeners in step. A toggle enters its
 * group's list through `join`, when it is enabled, regrouped or switched, and `set` then switches
 * off the others that belong to the same group.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace vq {

Ref<Toggle> ToggleGroup::activeToggle() {
    const auto found = std::ranges::find_if(toggles_, [](Ref<Toggle> toggle) { return toggle && toggle->isOn(); });
    return found == toggles_.end() ? Ref<Toggle>() : *found;
}

void ToggleGroup::switchAllOff() {
    // A copy, as switching runs `join` and listeners, which may change the list.
    for (Ref<Toggle> toggle : std::vector(toggles_)) {
        if (toggle) toggle->setIsOn(false);
    }
}

void Toggle::setGraphic(Ref<Graphic> graphic) {
    graphic_ = graphic;
    if (graphic_) graphic_->setEnabled(isOn_);
}

Ref<ToggleGroup> Toggle::group() const {
    if (group_) return group_;
    for (Ref<Node> at = node().parent(); at; at = at->parent()) {
        if (const Ref<ToggleGroup> found = at->get<ToggleGroup>()) return found;
    }
    return {};
}

void Toggle::setGroup(Ref<ToggleGroup> newGroup) {
    // Before `group_` changes, as `group()` then answers with the new one.
    if (const Ref<ToggleGroup> old = group()) std::erase(old->toggles_, Ref<Toggle>(this));
    group_ = newGroup;
    join();
}

void Toggle::join() {
    const Ref<ToggleGroup> joined = group();
    if (!joined) return;
    std::erase_if(joined->toggles_, [](Ref<Toggle> toggle) { return !toggle; });
    if (std::ranges::count(joined->toggles_, Ref<Toggle>(this)) == 0) joined->toggles_.push_back(this);
}

void Toggle::onEnable() {
    join();
    setGraphic(graphic_);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored first, so that listeners already read the new value.
    isOn_ = on;
    setGraphic(graphic_);
    join();
    if (const Ref<ToggleGroup> joined = group(); joined && on) {
        for (Ref<Toggle> other : std::vector(joined->toggles_)) {
            // The list may still hold a toggle that now belongs to another group.
            if (other && &*other != this && other->group() == joined) other->set(false, notify);
        }
    }
    if (notify) onValueChanged.raise(on);
}

void Toggle::onPointerClick(PointerEvent& event) {
    if (!accepts(event)) return;
    const Ref<ToggleGroup> joined = group();
    if (isOn_ && joined && !joined->allowSwitchOff) return;
    setIsOn(!isOn_);
}

}  // namespace vq
