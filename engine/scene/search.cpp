#include "engine/scene/search.h"

#include "engine/scene/world.h"

namespace vq {
namespace {

/// Visits in hierarchy order until `visit` returns true.
template <class Visit>
bool walk(Node& node, Inactive inactive, const Visit& visit) {
    if (inactive == Inactive::Skip && !node.activeInHierarchy()) return false;
    return visit(node) ||
           std::ranges::any_of(node.childPointers(), [&](Node* child) { return walk(*child, inactive, visit); });
}

template <class Visit>
void walkAll(Inactive inactive, const Visit& visit) {
    for (const bool templates : {false, true}) {
        for (Node* root : World::rootPointers()) {
            if (root->isTemplate() == templates && walk(*root, inactive, visit)) return;
        }
    }
}

/// Whether the node's own path ends with this one.
bool matches(const Node* node, StringView path) {
    if (!node || !path.ends_with(node->name())) return false;
    path.remove_suffix(node->name().size());
    if (path.empty()) return true;
    if (path == "/") return node->parentPointer() == nullptr;
    return path.ends_with('/') && matches(node->parentPointer(), path.substr(0, path.size() - 1));
}

template <class Test>
Ref<Node> findFirst(const Test& test) {
    Ref<Node> found;
    walkAll(Inactive::Skip, [&](Node& node) { return test(node) && (found = &node); });
    return found;
}

}  // namespace

Ref<Node> findNode(StringView path) {
    return findFirst([&](const Node& node) { return matches(&node, path); });
}

Ref<Node> findTagged(StringView tag) {
    return findFirst([&](const Node& node) { return node.tag() == tag; });
}

List<Ref<Node>> findAllTagged(StringView tag) {
    return findAllNodes().where([&](Ref<Node> node) { return node->tag() == tag; });
}

List<Ref<Node>> findAllNodes(Inactive inactive) {
    List<Ref<Node>> found;
    walkAll(inactive, [&](Node& node) {
        found.add(&node);
        return false;
    });
    return found;
}

std::vector<Component*> detail::findEverywhere(bool (*test)(const Object&), Inactive inactive, bool firstOnly) {
    std::vector<Component*> found;
    walkAll(inactive, [&](const Node& node) {
        for (Component* component : node.componentPointers()) {
            if (test(*component)) found.push_back(component);
        }
        return firstOnly && !found.empty();
    });
    return found;
}

}  // namespace vq
