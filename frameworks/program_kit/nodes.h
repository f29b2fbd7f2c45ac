#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// Shows or hides the entry at `index`; an index outside the list, or an empty entry, changes nothing.
inline void showAt(const List<Ref<Node>>& nodes, int index, bool on = true) {
    if (index >= 0 && index < nodes.size() && nodes[index]) nodes[index]->setActive(on);
}

inline void hideAll(const List<Ref<Node>>& nodes) {
    for (const Ref<Node>& each : nodes) {
        if (each) each->hide();
    }
}

}  // namespace vq::app::program_kit
