#pragma once

#include "engine/scene/node.h"

namespace vq {

/// Takes nodes and components through their steps. For engine/scene only.
struct LifeCycle {
    enum Step { PhysicsStep, Update, LateUpdate };

    static std::vector<Node*>& roots();
    static void noteStructureChange();
    /// A node was made, destroyed or given another parent, or a component was added or removed: a structure change that
    /// also changes what lies above a node.
    static void noteLineageChange();

    /// Brings the subtrees' flags up to date, and then wakes, enables or disables their components.
    static void refresh(std::span<Node* const> tops);
    static void refresh(Node& top);
    static void refresh(Component& component);
    static void notifyChildrenChanged(Node* parent);

    /// Brings the component's places on the step lists up to date with its state.
    static void restate(Component& component);
    static void startPending();
    static void runStep(Step step);
    static void runDelayedCalls();

    static void destroyLater(Object& target, double due);
    static void destroyDue();
    static void destroyNow(std::span<Node* const> tops);
    static void destroyNow(Node& node);
    static void destroyNow(Component& component);
    /// Takes destroyed components off every list, before their memory goes.
    static void forgetDestroyed();

private:
    static void updateFlags(Node& node, std::vector<Component*>& affected);
    static void markEnding(Node& node, std::vector<Node*>& subtree);
    static void end(Component& component);
    static void remove(Component& component);
    template <Step step, void (Component::*method)()>
    static void runList();
};

}  // namespace vq
