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

Routine completeAfter(Routine routine, Completion<> completion) {
    co_await routine;
    completion.complete();
}

}  // namespace

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) guarded(this, [&] { onEnabledChanged(); });
    if (isAwake_) LifeCycle::refresh(*this);
}

RoutineHandle Component::run(Routine routine) { return run("", std::move(routine)); }

RoutineHandle Component::run(StringView name, Routine routine) {
    if (isEnding_ || node_->isEnding_) return {};
    if (!node_->activeInHierarchy()) {
        logError("{0} cannot start a routine on an inactive object", describe());
        return {};
    }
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
    if (std::exchange(hasRunRoutines_, false)) Routines::stopAll(*this);
}

void Component::callLater(StringView operation, float seconds) {
    callLater(operation, seconds, {this, [this, name = String(operation)] {
                                       if (!callByName(*this, name))
                                           logError("{0} has no operation {1}", describe(), name);
                                   }});
}

void Component::callLater(StringView name, float seconds, Callback<> code) {
    delayedCalls.push_back({this, String(name), std::move(code), Time::preciseNow() + seconds, Time::frame()});
}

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
    for (size_t index = 0; index < delayedCalls.size(); ++index) {
        DelayedCall& call = delayedCalls[index];
        if (!call.target || call.madeInFrame == Time::frame() || Time::preciseNow() < call.due - 1e-5) continue;
        const Callback<> code = call.code;
        guarded(std::exchange(call.target, nullptr).pointer(), code);
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.target; });
}

void Component::destroyComponent() { LifeCycle::destroyLater(*this, 0); }
void Component::destroyComponentNow() { LifeCycle::destroyNow(*this); }

String Component::describe() const { return node_ ? Object::describe() + " on " + node_->path() : Object::describe(); }

void Component::physicsStep() { wantedSteps_ &= ~(1 << LifeCycle::PhysicsStep); }
void Component::update() { wantedSteps_ &= ~(1 << LifeCycle::Update); }
void Component::lateUpdate() { wantedSteps_ &= ~(1 << LifeCycle::LateUpdate); }

void detail::runOperation(Object& object, const char* name, Routine routine) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        component->run(name, std::move(routine));
    } else {
        Routines::start(std::move(routine), &object, &object, name);
    }
}

}  // namespace vq
