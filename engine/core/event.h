#pragma once

#include "engine/core/codec.h"

namespace vq {

/// An entry of an event list in scene data.
struct StoredCall {
    Ref<Object> target;
    String operation;               // or a field, which is set to the argument
    std::optional<Value> argument;  // without one, an operation that takes one gets the event's own value
};

/// What all events share.
class EventBase {
public:
    /// Removes the listeners that code added; the calls from scene data stay.
    void clear() { listeners_.clear(); }
    /// Removes the listeners that name this owner.
    void removeAll(const Object* owner);
    bool empty() const;

    std::vector<StoredCall>& storedCalls() { return stored_; }
    const std::vector<StoredCall>& storedCalls() const { return stored_; }

    Value encode() const;
    void decode(const Value& from);

protected:
    void addListener(const detail::FunctionBase& listener);
    void removeListener(const detail::FunctionBase& listener);
    void raiseStored(const Value* ownValue) const;

    std::vector<StoredCall> stored_;
    std::vector<detail::FunctionBase> listeners_;
};

/// A list of calls: first those from scene data, then the listeners from code, in order and with duplicates.
/// It is raised over a copy, and a fault ends only the call that made it.
template <class... Args>
class Event : public EventBase {
public:
    void add(const Callback<Args...>& listener) { addListener(listener); }
    /// Drops the last match.
    void remove(const Callback<Args...>& listener) { removeListener(listener); }
    void operator+=(const Callback<Args...>& listener) { add(listener); }
    void operator-=(const Callback<Args...>& listener) { remove(listener); }

    void operator()(Args... args) const { raise(args...); }
    void raise(Args... args) const {
        const std::vector<detail::FunctionBase> listeners = listeners_;
        if (!stored_.empty()) {
            if constexpr (sizeof...(Args) == 1 && (Encodable<std::remove_cvref_t<Args>> && ...)) {
                const Value own = toValue(args...);
                raiseStored(&own);
            } else {
                raiseStored(nullptr);
            }
        }
        for (const detail::FunctionBase& listener : listeners) {
            Callback<Args...> callback;
            static_cast<detail::FunctionBase&>(callback) = listener;
            guarded(listener.owner().object(), [&] { callback(args...); });
        }
    }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static const ValueShape& shape() {
        static constexpr ValueShape shape = [] {
            ValueShape event{.kind = ValueShape::Kind::Event};
            if constexpr (sizeof...(Args) == 1 && (Encodable<std::remove_cvref_t<Args>> && ...)) {
                ((event.element = &Codec<std::remove_cvref_t<Args>>::shape), ...);
            }
            return event;
        }();
        return shape;
    }
    static Value encode(const Event<Args...>& from) { return from.encode(); }
    static void decode(const Value& from, Event<Args...>& to) { to.decode(from); }
};

}  // namespace vq
