#pragma once

#include <string>
#include <string_view>

#include "engine/media/sound.h"

namespace vq {

/// The seconds that reading a text aloud takes, counted from its characters alone: the same on every machine.
float narrationLength(std::string_view text);

/// Speaks Korean with eSpeak NG, at the pace that fills `seconds` without overrunning them. Throws `MediaError`.
Sound speak(const std::string& text, float seconds);

}  // namespace vq
