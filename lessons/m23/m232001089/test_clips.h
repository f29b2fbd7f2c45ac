#pragma once

#include "engine/engine.h"

namespace vq::app::m232001089 {

/// A spoken clip of that name and length, for the scenes that the tests build.
inline Shared<AudioClip> spokenClip(StringView name, float seconds) {
    Shared<AudioClip> made = make<AudioClip>();
    made->text = "말";
    made->setName(name);
    made->setLength(seconds);
    return made;
}

}  // namespace vq::app::m232001089
