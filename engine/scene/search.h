#pragma once

#include "engine/scene/node.h"

/// Searches through all loaded scenes and the kept objects, in hierarchy order. They see active nodes only, unless
/// they say otherwise, and give an empty handle when nothing matches.
namespace vq {

/// By name, or by a path "a/b" that may start anywhere; "/a/b" starts at a root.
Ref<Node> findNode(StringView path);
Ref<Node> findTagged(StringView tag);
List<Ref<Node>> findAllTagged(StringView tag);
/// With Inactive::Include, the templates outside any scene too.
List<Ref<Node>> findAllNodes(Inactive inactive = Inactive::Skip);

namespace detail {
std::vector<Component*> findEverywhere(bool (*test)(const Object&), Inactive inactive, bool firstOnly);
}

/// With Inactive::Include, those on inactive nodes too, and after them those on templates.
template <class T>
List<Ref<T>> findComponents(Inactive inactive = Inactive::Skip) {
    List<Ref<T>> result;
    for (Component* found : detail::findEverywhere(&detail::isInstance<T>, inactive, false)) {
        result.add(dynamic_cast<T*>(found));
    }
    return result;
}

template <class T>
Ref<T> findComponent(Inactive inactive = Inactive::Skip) {
    const auto found = detail::findEverywhere(&detail::isInstance<T>, inactive, true);
    return found.empty() ? nullptr : dynamic_cast<T*>(found[0]);
}

}  // namespace vq
