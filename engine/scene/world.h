#pragma once

#include "engine/scene/node.h"

namespace vq {

/// All nodes, and the frame loop. This is the side that scene loading, the window and the driver use.
///
/// A root belongs to a scene by number; whoever loads scenes chooses the numbers, from 0 up.
struct World {
    static constexpr int keptScene = -1;
    /// Templates never wake. They go at a full scene change unless a kept object's exposed field names them.
    static constexpr int templateScene = -2;

    /// One whole frame of that many real seconds.
    static void runFrame(double seconds = 1.0 / 60);
    /// Quit steps, the destruction of everything, and the Shutdown hooks.
    static void shutDown();

    /// A root in which nothing wakes until `activate`; give it children with Node::create.
    static Node& createDormant(StringView name, int scene);
    static Component& addComponent(Node& node, const TypeInfo& type);
    /// Makes dormant roots active together, and then wakes their components in hierarchy order.
    static void activate(const List<Ref<Node>>& roots);

    /// The first half of a full scene change: destroys all but the kept objects, runs the SceneChange hooks, and frees
    /// the memory of everything destroyed. Only with no application code on the stack, as in a Load hook.
    static void clear();
    static void destroyScene(int scene);

    /// Where new roots go.
    static int activeScene();
    static void setActiveScene(int scene);
    static int sceneOf(const Node& node);
    static void moveToScene(Node& root, int scene);
    /// Inactive ones too.
    static List<Ref<Node>> rootsOf(int scene);
    /// Of all scenes, the kept ones and the templates, for the engine's own walks.
    static const std::vector<Node*>& rootPointers();

    /// Changes whenever a node or component is made, destroyed, moved in the hierarchy, or switched on or off.
    static uint64_t structureVersion();
    /// Changes whenever a node is made, destroyed or moved to another parent, or a component is added or removed; not
    /// when nodes are switched on or off, components enabled or disabled, or siblings reordered.
    static uint64_t lineageVersion();
};

}  // namespace vq
