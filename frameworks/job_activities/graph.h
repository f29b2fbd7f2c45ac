#pragma once

#include "engine/engine.h"
#include "frameworks/event_graph/objects/head_input.h"

/// What the activities use of the event graph.
namespace vq::app::job_activities {

using event_graph::DragEventObject;
using event_graph::EventObject;
using event_graph::GameEvent;
using event_graph::HeadInput;
using event_graph::SceneReference;

inline void startIfSet(Ref<GameEvent> event) {
    if (event) event->OnStartEvent();
}

inline bool wasExecuted(const Ref<EventObject>& button) { return button->isExecuted; }

template <class Button>
void setGazeable(const List<Ref<Button>>& buttons, bool isGazeable) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->isEnableEvent = isGazeable;
    }
}

inline void setActiveIfLoaded(const SceneReference& reference, bool active) {
    if (const Ref<Node> node = reference.resolve()) node->setActive(active);
}

/// Does nothing for an index outside the list, or an entry that the scene left unset.
inline void setActiveAt(const List<Ref<Node>>& nodes, int index, bool active) {
    if (nodes.hasIndex(index) && nodes[index]) nodes[index]->setActive(active);
}

}  // namespace vq::app::job_activities
