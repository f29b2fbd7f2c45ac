/*
 * Ties a content to scene objects by name, and moves labels round a model to follow the eye.
 * Parent and child names stand in separate lists matched by index. What is found is either shown
 * at once or written into a button's lists; what is not found is logged and skipped.
 */
#include "frameworks/model_viewer/wiring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frameworks/marker_kit/buttons/buttons.h"
#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::model_viewer {

Ref<Node> findBelow(const String& parent, const String& child) {
    const Ref<Node> above = findNode(parent);
    const Ref<Node> found = above ? above->find(child) : nullptr;
    if (!found) logError("There is no {0} below an active {1}", child, parent);
    return found;
}

void fillEntry(List<Ref<Node>>& list, int index, Ref<Node> object) {
    if (!list.hasIndex(index)) return logError("A button's list has no entry {0}", index);
    if (object) list[index] = object;
}

void FindButton::start() {
    const auto button = node().get<marker_kit::C_UIBtnEnable>();
    // Names without a partner in the other list are ignored.
    for (int index = 0; index < std::min(findObjName.size(), findParentName.size()); ++index) {
        const Ref<Node> found = findBelow(findParentName[index], findObjName[index]);
        // Each find overwrites entry 0, so the last one found stays.
        if (isExcept && button) fillEntry(button->m_objEnable, 0, found);
        if (!isExcept && found) found->show();
    }
    if (!isExcept) applyFoundLists();
}

void FindButton::applyFoundLists() {
    const Ref<Node> marker = node().find("../..");
    const auto handler = marker ? marker->get<marker_kit::TrackableEventRunner_O>() : nullptr;
    if (!handler) return logError("{0} is not two levels below a marker", describe());
    const auto isThere = [](Ref<Node> entry) { return static_cast<bool>(entry); };
    // Empty entries are dropped first. Hiding comes second, so an object in both lists ends up
    // hidden.
    show(handler->m_objFindEnable.where(isThere));
    hide(handler->m_objFindDisable.where(isThere));
}

void FindObj::onEnable() {
    const auto button = node().get<marker_kit::C_UIBtnEnable>();
    if (!button) return;
    const auto fill = [](List<Ref<Node>>& list, const List<String>& parents, const List<String>& children) {
        // Lists of unequal length are skipped whole, without a log, unlike in FindButton.
        if (parents.size() != children.size()) return;
        for (int index = 0; index < parents.size(); ++index)
            fillEntry(list, index, findBelow(parents[index], children[index]));
    };
    fill(button->m_objEnable, enableParentStr, enableChildStr);
    fill(button->m_objDisable, disableParentStr, disableChildStr);
}

void KeepsItsSide::start() {
    // Must be read before the first update, which overwrites the local position. Each update turns
    // this stored place, not the current one, so no error builds up.
    placed = node().localPosition();
    update();
}

void KeepsItsSide::update() {
    const Ref<Node> parent = node().parent();
    const Ref<Camera> camera = Camera::main();
    if (!parent || !camera) return;
    const Vec3 eye = parent->toLocalPoint(camera->node().position());
    if (std::abs(eye.x) + std::abs(eye.z) < 1e-4f) return;  // straight above the axis: no side to keep
    // An eye in front, at -z, gives 180 - 180 = 0 and leaves the label as placed. An eye at +x
    // gives 90 - 180 = -90, which takes a label from (0, 1, -2) to (2, 1, 0).
    const float aside = std::atan2(eye.x, eye.z) * 180 / std::numbers::pi_v<float> - 180;
    node().setLocalPosition(Quat::angleAxis(aside, {0, 1, 0}) * placed);
}

}  // namespace vq::app::model_viewer
