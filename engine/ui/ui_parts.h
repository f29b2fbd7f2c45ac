#pragma once

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace vq {

/// For controls that build their own parts: a new child that fills its parent, with one component.
template <class T>
Ref<T> addUiPart(Node& parent, const String& name) {
    const Ref<Node> part = Node::create(name, &parent);
    part->setLayer(parent.layer());
    UiRect::of(*part).setAnchor(Anchor::fill());
    return part->add<T>();
}

}  // namespace vq
