#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vq {

/// What a pupil can see of the loaded scenes.
struct Sight {
    /// Visible: active, drawn by an enabled canvas or renderer, not faded out, and at least partly on the screen.
    /// A node that draws nothing itself is visible if something below it is.
    static bool isVisible(Node& node) { return whyHidden(node).empty(); }
    /// Finishes the sentence "It …"; empty for a visible node.
    static std::string whyHidden(Node& node);
    /// The visible texts on and below the node, without tags, a line each.
    static std::string text(Node& node);
    /// The visible nodes that show exactly this text, or failing that, a text that contains it. Any run of white space
    /// counts as one blank.
    static std::vector<Ref<Node>> findByText(const std::string& text);
    /// The visible nodes, indented, with their texts.
    static std::string tree();
    /// Every active node.
    static std::vector<Ref<Node>> activeNodes();
    /// The screen pixels that the node's own rectangle, colliders or renderers span, or else those of the nodes below.
    static std::optional<Rect> screenArea(Node& node);
    static std::string path(Node& node);
};

}  // namespace vq
