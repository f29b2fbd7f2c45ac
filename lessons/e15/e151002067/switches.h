/*
 * Switches lists of nodes or buttons in one call, so that callers need no loop of their own. Empty
 * handles in a list are skipped, which lets optional parts of a scene be passed untested. show and
 * hide merely fix the flag and go through setShown.
 */
#pragma once

#include "engine/engine.h"

// Switching the lesson's screens and buttons by the handful.
namespace vq::app::e151002067::switches {

inline void setShown(std::initializer_list<Ref<Node>> nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(shown);
    }
}

inline void setShown(const List<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(shown);
    }
}

inline void show(std::initializer_list<Ref<Node>> nodes) { setShown(nodes, true); }
inline void hide(std::initializer_list<Ref<Node>> nodes) { setShown(nodes, false); }
inline void hide(const List<Ref<Node>>& nodes) { setShown(nodes, false); }

/// The button's own object, or none.
inline Ref<Node> of(const Ref<Button>& button) { return button ? Ref<Node>(&button->node()) : Ref<Node>(); }

// Changes whether the buttons react, not whether they are shown.
inline void usable(std::initializer_list<Ref<Button>> buttons, bool on) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->setInteractable(on);
    }
}

}  // namespace vq::app::e151002067::switches
