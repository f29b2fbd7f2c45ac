#pragma once

#include <new>

#include "engine/core/event.h"
#include "engine/core/expose.h"
#include "engine/core/task.h"

namespace vq {

class Node;

/// Behaviour on a node. Its steps, in the order of a life:
///
///  - `wake`: once, inside the call that first makes its node active, enabled or not;
///  - `onEnable`, `onDisable`: inside the call that switches it or its node;
///  - `start`: once, after the first enable and before its first frame step;
///  - `physicsStep`, `update`, `lateUpdate`: while it is enabled and its node active;
///  - `onQuit`, then `onDestroy`: only if it ever woke.
///
/// A constructor cannot use `node()` yet.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active node: between `onEnable` and `onDisable`.
    bool isLive() const { return isLive_; }

    /// Runs a routine at once to its first wait. Deactivating or destroying the node ends it; disabling the component
    /// does not. On an inactive node nothing starts, and an error is logged.
    RoutineHandle run(Routine routine);
    RoutineHandle run(StringView name, Routine routine);
    /// A task that is done when the routine ends, and never if the routine is stopped.
    Task<> runAsTask(Routine routine);
    void stopRoutine(RoutineHandle routine) { routine.stop(); }
    void stopRoutine(StringView name);
    void stopAllRoutines();

    /// Calls an exposed operation after scaled seconds, also on an inactive node. Stopping routines leaves it pending.
    void callLater(StringView operation, float seconds);
    /// The same with code; the name serves to cancel it.
    void callLater(StringView name, float seconds, Callback<> code);
    void after(float seconds, Callback<> code) { callLater("", seconds, std::move(code)); }
    void cancelCalls(StringView name);
    void cancelAllCalls();
    bool isCallPending(StringView name) const;

    /// Removes this component alone: at the frame's end, or at once. `node().destroy()` removes the whole object.
    void destroyComponent();
    void destroyComponentNow();

    String describe() const override;

    /// Components lie side by side in blocks of their own, apart from nodes and the rest, so that the frame steps walk
    /// dense memory.
    static void* operator new(size_t size);
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, size_t size);
    static void operator delete(void* memory, size_t size, std::align_val_t alignment) {
        ::operator delete(memory, size, alignment);
    }

protected:
    virtual void wake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onQuit() {}

    /// For the engine's own components, awake or not. Put on a node, before any field is set:
    virtual void onAttach() {}
    /// Taken off its node for good; the place to give up resources.
    virtual void onDetach() {}
    /// `enabled` took another value, also on an inactive node and before any `onEnable` or `onDisable` that follows.
    virtual void onEnabledChanged() {}
    /// Its node got another parent, or its node's children or their order changed.
    virtual void onParentChanged() {}
    virtual void onChildrenChanged() {}
    /// This is a clone, its exposed fields are set, and it has not woken yet.
    virtual void onCloned(const Component& /*original*/) {}

private:
    friend class Node;
    friend struct World;
    friend struct LifeCycle;

    /// These three take the component off their list when they are not overridden, so an override cannot call them.
    virtual void physicsStep();
    virtual void update();
    virtual void lateUpdate();

    Node* node_ = nullptr;
    bool enabled_ : 1 = true;
    bool isLive_ : 1 = false;
    bool isAwake_ : 1 = false;
    bool isStarted_ : 1 = false;
    bool isEnding_ : 1 = false;
    bool hasRunRoutines_ : 1 = false;
    uint8_t wantedSteps_ : 3 = 7;
    uint8_t listedSteps_ : 3 = 0;

    VQ_EXPOSE(Component, enabled, setEnabled, stopAllRoutines)
};

}  // namespace vq
