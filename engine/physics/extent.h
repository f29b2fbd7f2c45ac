#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vq {

/// For a component that takes up room without being a renderer, such as a UI rectangle. Colliders fit themselves to it.
class HasExtent {
public:
    /// In the node's space.
    virtual Bounds extent() = 0;

protected:
    ~HasExtent() = default;
};

/// Follows the room that a node takes up, in its own space: that of its rectangle or renderer; failing these, that of
/// the renderers below it when first asked; failing those, a unit cube.
class Fit {
public:
    Bounds of(Node& node);

    /// The room that `part`, a node below `owner`, takes up in `owner`'s space: that of its own rectangle or renderer,
    /// placed by the local poses between them; nothing if it has neither.
    static std::optional<Bounds> ofPart(Node& owner, Node& part);

private:
    void search(Node& node);

    Ref<Component> source_;
    HasExtent* extent_ = nullptr;  // the source, unless that is a renderer
    std::optional<Bounds> below_;
};

}  // namespace vq
