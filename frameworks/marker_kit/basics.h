#pragma once

#include "engine/engine.h"

namespace vq::app::marker_kit {

using Nodes = List<Ref<Node>>;

/// These skip empty entries, as all of the kit does.
void setAllActive(const Nodes& nodes, bool active);
/// Activates the first list and then deactivates the second; the opposite with `forward` false.
void switchLists(const Nodes& first, const Nodes& second, bool forward = true);
inline void setActiveIfSet(Ref<Node> node, bool active) {
    if (node) node->setActive(active);
}

/// The node and all below it, depth first, inactive ones included.
Nodes subtreeOf(Node& root);
/// The last node of that name on or below the active node `parentName`; empty if there is none.
Ref<Node> findLastBelow(const String& parentName, const String& name);

/// Switches every `T` on and below the node.
template <class T>
void enableBelow(Node& root, bool enabled, Inactive inactive = Inactive::Include) {
    for (Ref<T> each : root.getAllInChildren<T>(inactive)) each->setEnabled(enabled);
}
/// The same for renderers, colliders and canvases together.
void enableVisuals(Node& root, bool enabled, Inactive inactive = Inactive::Include);

/// Whether the list has that entry; logs a warning if not.
template <class T>
bool checkIndex(const List<T>& list, int index, const Component& user) {
    if (!list.hasIndex(index)) logWarning("{0}: there is no entry {1}", user.describe(), index);
    return list.hasIndex(index);
}

/// What the camera sees under the first finger, and straight ahead.
RayHit hitUnderPointer(float reach = Physics::unlimited, Ref<Camera> camera = Camera::main());
RayHit hitAhead(Node& viewer);

/// Acts once when it starts if `m_isStart` is set, and otherwise on each `OnClick`.
class StartOrClick : public Component {
public:
    bool m_isStart = false;

    void OnClick() {
        if (!m_isStart) act();
    }

protected:
    virtual void act() = 0;
    void start() override {
        if (m_isStart) act();
    }

    VQ_EXPOSE(StartOrClick, m_isStart, OnClick)
};

/// Acts each time it is enabled if `beStart` is set, and otherwise on each `OnClick`.
class EnableOrClick : public Component {
public:
    bool beStart = false;

    void OnClick() {
        if (!beStart) act();
    }

protected:
    virtual void act() = 0;
    void onEnable() override {
        if (beStart) act();
    }

    VQ_EXPOSE(EnableOrClick, beStart, OnClick)
};

/// Sends its node "OnPress" and "OnClick" when its graphic or collider is touched, so that the kit's components beside
/// it act without a click list. A node whose own collider is switched off takes no press or click through its graphic
/// either: that is how a lesson shuts a gaze button, and the touch makes the same calls as the dwell.
class TouchMessages : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    void onPointerDown(PointerEvent&) override {
        if (takesTouch()) node().trySend("OnPress", true);
    }
    void onPointerUp(PointerEvent&) override { node().trySend("OnPress", false); }
    void onPointerClick(PointerEvent&) override {
        if (takesTouch()) node().trySend("OnClick");
    }
    bool takesTouch() const {
        const Ref<Collider> collider = node().get<Collider>();
        return !collider || collider->enabled();
    }

    VQ_EXPOSE(TouchMessages)
};

}  // namespace vq::app::marker_kit
