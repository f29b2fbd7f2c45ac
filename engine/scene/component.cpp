/*
 * Carries out what a component can ask for: switching, routines, delayed calls, its removal and
 * its memory. Delayed calls of all components wait in one list, which `LifeCycle::runDelayedCalls`
 * walks; cancelling only empties an entry's target, and the walk's end erases such entries. Memory
 * comes from a pool by size class, and routines go to `Routines` after checks here.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/life_cycle.h"

namespace vq {
namespace {

struct DelayedCall {
    Ref<Component> target;  // empty once done or cancelled
    String name;
    Callback<> code;
    double due;
    int64_t madeInFrame;
};

std::vector<DelayedCall> delayedCalls;

struct FreeMemory {
    // Lies in the freed memory itself, so the list of free slots needs no storage of its own.
    FreeMemory* next;
};

struct SizeClass {
    FreeMemory* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

#if defined(__SANITIZE_ADDRESS__)
#define VQ_CHECKS_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_CHECKS_ADDRESSES 1
#endif
#endif

/// Memory in classes of 16 bytes, cut from large blocks. What a destroyed component gave back goes to the next one of
/// its class; the blocks stay for the program's life.
struct ComponentPool {
    static constexpr size_t grain = 16;
    static constexpr size_t largest = 512;
#ifdef VQ_CHECKS_ADDRESSES
    static constexpr bool isUsed = false;  // the address checker sees a use after destruction only in memory of its own
#else
    static constexpr bool isUsed = true;
#endif
    static constexpr size_t blockBytes = 64 * 1024;

    // Class 0 serves 1 to 16 bytes, class 31 serves 497 to 512. No lock guards them.
    static inline SizeClass classes[largest / grain];

    static void* take(size_t size) {
        if (!isUsed || size > largest) return ::operator new(size);
        SizeClass& sizeClass = classes[(size - 1) / grain];
        if (FreeMemory* reused = sizeClass.free) {
            sizeClass.free = reused->next;
            return reused;
        }
        const size_t bytes = ((size - 1) / grain + 1) * grain;
        if (sizeClass.next == sizeClass.end) {
            // A whole number of slots, so that `next` meets `end` exactly: a 40-byte component
            // takes 48 bytes, and 65536 / 48 = 1365 slots make a block of 65520. Before the first
            // block both are null, hence equal.
            sizeClass.next = static_cast<char*>(::operator new(blockBytes / bytes * bytes));
            sizeClass.end = sizeClass.next + blockBytes / bytes * bytes;
        }
        return std::exchange(sizeClass.next, sizeClass.next + bytes);
    }

    // `size` must be what `take` was given, since it alone tells pool from heap and picks the
    // class.
    static void give(void* memory, size_t size) {
        if (!memory) return;
        if (!isUsed || size > largest) return ::operator delete(memory, size);
        SizeClass& sizeClass = classes[(size - 1) / grain];
        sizeClass.free = new (memory) FreeMemory{sizeClass.free};
    }
};

Routine completeAfter(Routine routine, Completion<> completion) {
    co_await routine;
    completion.complete();
}

}  // namespace

void Component::setEnabled(bool enabled) {
    const bool was = enabled_;
    enabled_ = enabled;
    // The hook already sees the new value, and runs before `refresh` brings the live state into
    // line.
    if (was != enabled) guarded(this, [&] { onEnabledChanged(); });
    if (isAwake_) LifeCycle::refresh(*this);
}

RoutineHandle Component::run(Routine routine) { return run("", std::move(routine)); }

RoutineHandle Component::run(StringView name, Routine routine) {
    if (isEnding_ || node_->isEnding_) return {};
    if (!node_->activeInHierarchy()) {
        logError("{0} cannot start a routine on an inactive object", describe());
        return {};
    }
    // Set before the start, because the routine runs at once to its first wait and may itself call
    // `stopAllRoutines`, which does nothing without this flag.
    hasRunRoutines_ = true;
    return Routines::start(std::move(routine), this, this, name);
}

Task<> Component::runAsTask(Routine routine) {
    const Completion<> completion;
    run(completeAfter(std::move(routine), completion));
    return completion.task();
}

void Component::stopRoutine(StringView name) { Routines::stopNamed(*this, name); }

void Component::stopAllRoutines() {
    if (!hasRunRoutines_) return;
    hasRunRoutines_ = false;
    Routines::stopAll(*this);
}

void Component::callLater(StringView operation, float seconds) {
    // The callback keeps its own copy of the name, as the view may be gone by then. The operation
    // is looked up only when due, so an unknown name is logged then.
    callLater(operation, seconds, {this, [this, name = String(operation)] {
                                       if (!callByName(*this, name))
                                           logError("{0} has no operation {1}", describe(), name);
                                   }});
}

void Component::callLater(StringView name, float seconds, Callback<> code) {
    delayedCalls.push_back({this, String(name), std::move(code), Time::preciseNow() + seconds, Time::frame()});
}

// Calls made by `after` share the empty name, so cancelling "" cancels all of this component's.
// Entries stay in place because a running delayed call may cancel others during the walk.
void Component::cancelCalls(StringView name) {
    for (DelayedCall& call : delayedCalls) {
        if (call.target == this && call.name == name) call.target = nullptr;
    }
}

void Component::cancelAllCalls() {
    for (DelayedCall& call : delayedCalls) {
        if (call.target == this) call.target = nullptr;
    }
}

bool Component::isCallPending(StringView name) const {
    return std::ranges::any_of(delayedCalls,
                               [&](const auto& call) { return call.target == this && call.name == name; });
}

void LifeCycle::runDelayedCalls() {
    // Runs due calls in the order they were made, not by due time. An index is used because a call
    // may append to the list and move it.
    for (size_t index = 0; index < delayedCalls.size(); ++index) {
        DelayedCall& call = delayedCalls[index];
        // Calls made in this frame wait for a later one; otherwise code that renews itself with 0
        // seconds would keep this loop going forever. The tolerance lets a call due at 2.0 run at
        // 1.999995 instead of a frame later.
        if (!call.target || call.madeInFrame == Time::frame() || Time::preciseNow() < call.due - 1e-5) continue;
        // Copied, and the target emptied before the call, since `call` may dangle once the code
        // adds another. The code thus no longer sees itself as pending and can schedule its name
        // afresh.
        const Callback<> code = call.code;
        guarded(std::exchange(call.target, nullptr).pointer(), code);
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.target; });
}

void Component::destroyComponent() { LifeCycle::destroyLater(*this, 0); }
void Component::destroyComponentNow() { LifeCycle::destroyNow(*this); }

String Component::describe() const { return node_ ? Object::describe() + " on " + node_->path() : Object::describe(); }

void Component::physicsStep() {
    // All three bits start set, so each step is tried once; reaching this default body shows that
    // it is not overridden. `restate` must follow the change of bits.
    wantedSteps_ &= ~(1 << LifeCycle::PhysicsStep);
    LifeCycle::restate(*this);
}

void Component::update() {
    wantedSteps_ &= ~(1 << LifeCycle::Update);
    LifeCycle::restate(*this);
}

void Component::lateUpdate() {
    wantedSteps_ &= ~(1 << LifeCycle::LateUpdate);
    LifeCycle::restate(*this);
}

void* Component::operator new(size_t size) { return ComponentPool::take(size); }
void Component::operator delete(void* memory, size_t size) { ComponentPool::give(memory, size); }

void detail::runOperation(Object& object, const char* name, Routine routine) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // Goes through `run` for its checks and its flag; started directly, the routine could be
        // missed by `stopAllRoutines`.
        component->run(name, std::move(routine));
    } else {
        Routines::start(std::move(routine), &object, &object, name);
    }
}

}  // namespace vq
