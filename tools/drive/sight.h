#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace vq {

/// What a pupil can see of the loaded scenes, as the renderer last drew or surveyed them.
struct Sight {
    /// Surveys the screen as it is now. The answers below hold for the last survey or drawn frame.
    static void lookAgain();
    /// The same unless the screen was surveyed at this frame, for a caller that has changed nothing since.
    static void lookOnceAFrame();
    /// Visible: active, and something of it drawn on the screen, not faded out or cut away.
    /// A node that draws nothing itself is visible if something below it is.
    static bool isVisible(Node& node);
    /// Finishes the sentence "It …"; empty for a visible node.
    static std::string whyHidden(Node& node);
    /// The visible texts on and below the node, without tags, a line each.
    static std::string text(Node& node);
    /// The visible nodes that show exactly this text. Any run of white space counts as one blank.
    static List<Ref<Node>> findByText(const std::string& text);
    static List<Ref<Node>> findByPartOfText(const std::string& part);
    /// The visible nodes, indented, with their texts.
    static std::string tree();
    /// The screen pixels that the node's own rectangle, colliders or renderers span, or else those of the nodes below:
    /// of what lies beyond the camera's near plane, as that is all it draws. It may run past the screen's edges.
    static std::optional<Rect> screenArea(Node& node);
    /// The same, of what lies within the camera's picture alone (the screen, or an eye's half in the viewer); empty if
    /// nothing does.
    static std::optional<Rect> areaInPicture(Node& node);
    /// Of the most opaque part drawn on and below the node; 0 if none is drawn.
    static float opacity(Node& node);
    /// The point of the world at which to look to see it.
    static Vec3 worldMiddle(Node& node);
};

}  // namespace vq
