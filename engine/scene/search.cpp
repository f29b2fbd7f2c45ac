/*
 * Walks the root list depth-first, parents before children, and hands each node met to a visitor
 * that may end the walk by returning true. Searches for one node stop at the first match, while
 * those for a list pass a visitor that goes on to the end. Component searches use the same walk,
 * but remember the answer to a first-only search until the world's structure version changes.
 */
#include "engine/scene/search.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"

namespace vq {
namespace {

/// Visits in hierarchy order until `visit` returns true.
template <class Visit>
bool walk(Node& node, Inactive inactive, const Visit& visit) {
    // One inactive node shuts out its whole subtree here; false tells the caller to go on with the
    // next sibling.
    if (inactive == Inactive::Skip && !node.activeInHierarchy()) return false;
    return visit(node) ||
           std::ranges::any_of(node.childPointers(), [&](Node* child) { return walk(*child, inactive, visit); });
}

template <class Visit>
void walkAll(Inactive inactive, const Visit& visit) {
    // Two passes over the same roots put those of scenes before templates, wherever a template
    // stands in the root list.
    for (const bool templates : {false, true}) {
        for (Node* root : World::rootPointers()) {
            if (root->isTemplate() == templates && walk(*root, inactive, visit)) return;
        }
    }
}

/// Whether the node's own path ends with this one.
bool matches(const Node* node, StringView path) {
    // Compares from the last name backwards. For "a/b", a node "b" leaves "a/", and its parent is
    // then asked for "a". "/a" leaves "/", which only a root answers, and "xb" leaves "x", which
    // has no slash and so fails.
    if (!node || !path.ends_with(node->name())) return false;
    path.remove_suffix(node->name().size());
    if (path.empty()) return true;
    if (path == "/") return node->parentPointer() == nullptr;
    return path.ends_with('/') && matches(node->parentPointer(), path.substr(0, path.size() - 1));
}

template <class Test>
Ref<Node> findFirst(const Test& test) {
    Ref<Node> found;
    // The assignment gives the handle just set, so the first node that passes also ends the walk.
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
    // Lessons ask for their managers at every frame. The first of a class stays the one while the world's structure
    // stays as it was, so it is remembered for a few classes.
    struct First {
        bool (*test)(const Object&);
        Inactive inactive;
        uint64_t structure;
        Component* found;
    };
    constexpr size_t rememberedClasses = 16;
    static thread_local std::array<First, rememberedClasses> firsts{};
    static thread_local size_t nextFirst = 0;
    First* remembered = nullptr;
    if (firstOnly) {
        const auto same = [&](const First& first) { return first.test == test && first.inactive == inactive; };
        const auto at = std::ranges::find_if(firsts, same);
        // A new question takes the next slot in turn, so a seventeenth overwrites the first. The
        // slot may still hold another question, which is why the key is compared again below.
        remembered = at != firsts.end() ? &*at : &firsts[nextFirst++ % rememberedClasses];
        if (same(*remembered) && remembered->structure == World::structureVersion()) {
            // A null `found` is an answer too: a class with no instance is not searched for again
            // until the structure changes.
            return remembered->found ? std::vector{remembered->found} : std::vector<Component*>();
        }
    }

    std::vector<Component*> found;
    walkAll(inactive, [&](const Node& node) {
        for (Component* component : node.componentPointers()) {
            if (passesClassTest(*component, test)) found.push_back(component);
        }
        // Asked after a node's components are all gathered, so `found` may hold several even for
        // `firstOnly`; the first one counts.
        return firstOnly && !found.empty();
    });
    if (remembered) *remembered = {test, inactive, World::structureVersion(), found.empty() ? nullptr : found[0]};
    return found;
}

}  // namespace vq
