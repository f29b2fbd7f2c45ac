#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Events by name, for the whole run or for one target object. Handlers run inside the raiser's call, and only if
/// their parameter types are exactly those of its arguments.
///
///     JEventHandler::RegisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &Lesson::OnEvent_3DPicking});
class JEventHandler {
public:
    template <class... Args>
    using Handler = std::type_identity_t<Callback<Args...>>;

    /// The callables of one name.
    struct Delegate {
        const std::type_info* signature = nullptr;
        List<detail::FunctionBase> calls;
    };

    JEventHandler() { ClearTable(); }

    /// A handler of another signature than those under the name is a fault, here and in `UnregisterEvent`.
    template <class... Args>
    static void RegisterEvent(const String& eventName, Handler<Args...> handler) {
        add(s_GlobalEventTable, eventName, typeid(handler), handler);
    }
    template <class... Args>
    static void RegisterEvent(Ref<Object> obj, const String& eventName, Handler<Args...> handler) {
        if (Table* table = tableOf(obj, "RegisterEvent")) add(*table, eventName, typeid(handler), handler);
    }

    /// Removes the last registration of that method of that object.
    template <class... Args>
    static void UnregisterEvent(const String& eventName, Handler<Args...> handler) {
        remove(s_GlobalEventTable, eventName, typeid(handler), handler);
    }
    template <class... Args>
    static void UnregisterEvent(Ref<Object> obj, const String& eventName, Handler<Args...> handler) {
        if (Table* table = tableOf(obj, "UnregisterEvent")) remove(*table, eventName, typeid(handler), handler);
    }
    static void UnregisterEvent(Ref<Object> obj, const String& eventName);

    template <class... Args>
    static void ExecuteEvent(const String& eventName, Args... arguments) {
        call(GetDelegate(eventName), arguments...);
    }
    template <class... Args>
    static void ExecuteEvent(Ref<Object> obj, const String& eventName, Args... arguments) {
        call(GetDelegate(obj, eventName), arguments...);
    }

    /// Copies; without calls if there is none.
    static Delegate GetDelegate(const String& eventName) { return s_GlobalEventTable.valueOr(eventName); }
    static Delegate GetDelegate(Ref<Object> obj, const String& eventName);
    /// Empties the targets' tables only, and raises "OnEventHandlerClear".
    static void ClearTable();

private:
    using Table = Map<String, Delegate>;

    template <class... Args>
    static void call(const Delegate& handlers, Args... arguments) {
        if (handlers.calls.empty() || *handlers.signature != typeid(Callback<Args...>)) return;
        for (const detail::FunctionBase& each : handlers.calls) {
            Callback<Args...> handler;
            static_cast<detail::FunctionBase&>(handler) = each;
            handler(arguments...);
        }
    }
    static void add(Table& table, const String& name, const std::type_info& signature,
                    const detail::FunctionBase& handler);
    static void remove(Table& table, const String& name, const std::type_info& signature,
                       const detail::FunctionBase& handler);
    static Delegate& matching(Table& table, const String& name, const std::type_info& signature);
    /// Null, with a log line, without a target.
    static Table* tableOf(Ref<Object> target, const char* operation);

    static Table s_GlobalEventTable;
    static Map<Ref<Object>, Table> s_EventTable;
};

}  // namespace vq::app::phase_scene
