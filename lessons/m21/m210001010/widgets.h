#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001010 {

/// Shows or hides one entry of a list, if the list has it and it is set.
inline void showIfSet(const marker_kit::Nodes& nodes, int index, bool active) {
    if (nodes.hasIndex(index) && nodes[index]) nodes[index]->setActive(active);
}

/// Puts one picture of a list on an image, if both are there.
inline void setPicture(const Ref<Image>& image, const List<Shared<Texture>>& textures, int index) {
    if (image && textures.hasIndex(index)) image->setSprite(textures[index]);
}

}  // namespace vq::app::m210001010
