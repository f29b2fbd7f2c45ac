/*
 * Keeps named lists of type-erased callables, one table for the whole run and one for each target
 * object. Adding and removing both go through `matching`, which drops dead callables and holds a
 * name to one signature. Raising works on the copy from `GetDelegate`, so a handler may register
 * or unregister while the event runs.
 */
#include "frameworks/phase_scene/event_handler.h"

namespace vq::app::phase_scene {

JEventHandler::Table JEventHandler::s_GlobalEventTable;
Map<Ref<Object>, JEventHandler::Table> JEventHandler::s_EventTable;

JEventHandler::Delegate& JEventHandler::matching(Table& table, const String& name, const std::type_info& signature) {
    Delegate& handlers = table.obtain(name);
    handlers.calls.removeIf([](const detail::FunctionBase& call) { return !call; });
    // The signature binds only while callables remain; once the list is empty, the name may take
    // another.
    if (!handlers.calls.empty() && *handlers.signature != signature) {
        fail("the handlers of the event " + name + " have another signature");
    }
    handlers.signature = &signature;
    return handlers;
}

void JEventHandler::add(Table& table, const String& name, const std::type_info& signature,
                        const detail::FunctionBase& handler) {
    matching(table, name, signature).calls.add(handler);
}

void JEventHandler::remove(Table& table, const String& name, const std::type_info& signature,
                           const detail::FunctionBase& handler) {
    // Without this check `matching` would create an entry for an unknown name.
    if (!table.contains(name)) return;
    List<detail::FunctionBase>& calls = matching(table, name, signature).calls;
    // Backwards, so that of A, B, A the last A goes and A, B stay.
    for (int index = calls.size() - 1; index >= 0; --index) {
        if (!calls[index].isSame(handler)) continue;
        calls.removeAt(index);
        return;
    }
}

JEventHandler::Table* JEventHandler::tableOf(Ref<Object> target, const char* operation) {
    if (target) return &s_EventTable.obtain(target);
    logInfo(String("JEventHandler.") + operation + " error: target object cannot be null.");
    return nullptr;
}

void JEventHandler::UnregisterEvent(Ref<Object> obj, const String& eventName) {
    if (Table* table = tableOf(obj, "UnregisterEvent")) table->remove(eventName);
}

JEventHandler::Delegate JEventHandler::GetDelegate(Ref<Object> obj, const String& eventName) {
    const Table* table = obj ? s_EventTable.find(obj) : nullptr;
    return table ? table->valueOr(eventName) : Delegate();
}

void JEventHandler::ClearTable() {
    s_EventTable.clear();
    // Goes to handlers in the global table, which is not cleared.
    ExecuteEvent("OnEventHandlerClear");
}

}  // namespace vq::app::phase_scene
