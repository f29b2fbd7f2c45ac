#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace vq {

/// What a clip's event does: `OnStretched`, `Select(2)`, `Popup.hide`, `Voice:AudioSource.play` or `Label.text = 안녕`.
/// Empty, with `error` set, if it names nothing that exists.
std::function<void()> resolveCall(Node& from, const std::string& text, std::string& error);

/// Starts an audio clip on a source: `Intro` on the node's own, or `Voice: Intro` on that of another node.
struct SoundCue {
    /// Returns the source; adds one to the node if it has none.
    std::function<Ref<Component>()> start;
    std::string error;
};
SoundCue resolveSound(Node& from, const std::string& text);

}  // namespace vq
