/*
 * Keeps the two lists behind each event: calls stored as data, which name a target and an
 * operation, and listeners added by code. Only the stored calls are encoded, decoded and raised
 * here; the typed Event raises the listeners itself.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

namespace vq {

void EventBase::removeAll(const Object* owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener.owner() == Owner(owner); });
}

bool EventBase::empty() const {
    const auto isAlive = [](const auto& listener) { return static_cast<bool>(listener); };
    return stored_.empty() && std::ranges::none_of(listeners_, isAlive);
}

Value EventBase::encode() const {
    Value calls = Value::list();
    for (const StoredCall& call : stored_) {
        Value entry;
        entry.set("target", Value::reference(call.target)).set("operation", call.operation);
        // Left out when unset, so that decoding can tell no argument from an argument that is
        // Null.
        if (call.argument) entry.set("argument", *call.argument);
        calls.add(std::move(entry));
    }
    return calls;
}

void EventBase::decode(const Value& from) {
    detail::expectList(from);
    // Comes after the check, so a value of the wrong kind leaves the old calls in place, while
    // Null empties the list.
    stored_.clear();
    for (const Value& entry : from) {
        StoredCall call{entry["target"].asReference(), entry["operation"].asText()};
        if (entry.has("argument")) call.argument = entry["argument"];
        stored_.push_back(std::move(call));
    }
}

void EventBase::addListener(const detail::FunctionBase& listener) {
    // Each addition also sweeps out listeners that test false, so they do not pile up.
    std::erase_if(listeners_, [](const auto& earlier) { return !earlier; });
    if (listener) listeners_.push_back(listener);
}

void EventBase::removeListener(const detail::FunctionBase& listener) {
    // Walks from the back, so of several equal listeners the one added last goes.
    for (auto each = listeners_.end(); each != listeners_.begin();) {
        if ((--each)->isSame(listener)) {
            listeners_.erase(each);
            return;
        }
    }
}

void EventBase::raiseStored(const Value* ownValue) const {
    // Iterates over a copy, since a called operation may change this event's own list.
    for (const StoredCall& call : std::vector(stored_)) {
        Object* target = call.target.pointer();
        if (!target) continue;
        guarded(target, [&] {
            // The call's own argument takes precedence over the value the event was raised with.
            if (!callByName(*target, call.operation, call.argument ? &*call.argument : ownValue)) {
                fail("it has no operation " + call.operation);
            }
        });
    }
}

}  // namespace vq
