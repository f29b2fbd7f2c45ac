/*
 * Hands each message to the registered controllers in a plain loop, in the order they registered.
 * Controllers register as they wake, so one that wakes after a message was sent has missed it.
 * Delayed messages and scene loads run as coroutines that end up in the same loop.
 */
#include "frameworks/message_bus/bus.h"

namespace vq::app::message_bus {

List<Callback<>> callbacksIn(const MessageData& data) {
    List<Callback<>> callbacks;
    for (const MessageValue& value : data) {
        // Other kinds of value give null here and are skipped, so {a, 1.0f, b} yields a, b in that
        // order.
        if (const auto* callback = std::get_if<Callback<>>(&value)) callbacks.add(*callback);
    }
    return callbacks;
}

Ref<Frax_Application> Frax_Element::Application() {
    if (!application) application = findComponent<Frax_Application>();
    return application;
}

void Frax_Controller::wake() {
    // Registering comes first, so a message sent from Func_InitController reaches this controller
    // too.
    Application()->Func_AddController(this);
    Func_InitController();
}

void Frax_Application::wake() { Func_Notify(ApplicationNotification::SceneLoad, this, {Func_GetActiveSceneName()}); }

void Frax_Application::start() { Func_Notify(ApplicationNotification::SceneStart, this, {Func_GetActiveSceneName()}); }

void Frax_Application::Func_AddController(Ref<Frax_Controller> _controller) {
    if (_controller) controllerList.add(_controller);
}

void Frax_Application::Func_Notify(const String& _message, Ref<Object> _target, const MessageData& _data) {
    for (const Ref<Frax_Controller> controller : Func_GetAllController()) {
        // A destroyed controller stays in the list as an empty reference and is passed over here.
        if (controller) controller->Func_Notificaiotn(_message, _target, _data);
    }
}

void Frax_Application::Func_Notify(float _delay, const String& _message, Ref<Object> _target,
                                   const MessageData& _data) {
    run(coNotify(_delay, _message, _target, _data));
}

// The parameters are values, not references, because the caller's arguments may be gone when the
// wait ends.
Routine Frax_Application::coNotify(float delay, String message, Ref<Object> target, MessageData data) {
    co_await seconds(delay);
    Func_Notify(message, target, data);
}

void Frax_Application::Func_LoadScene(const String& _sceneName, bool _isAsync) {
    run(_isAsync ? coLoadInBackground(_sceneName) : coLoad(_sceneName));
}

Routine Frax_Application::coLoad(String sceneName) {
    co_await endOfFrame();
    co_await endOfFrame();
    // Sent before the load, while the active scene's name is still the old one.
    Func_Notify(ApplicationNotification::SceneUnload, this, {Func_GetActiveSceneName(), sceneName});
    Scenes::load(sceneName);
}

Routine Frax_Application::coLoadInBackground(String sceneName) {
    const Shared<SceneLoad> load = Scenes::loadInBackground(sceneName);
    // A load that could not begin sends no messages at all.
    if (!load) co_return;
    Func_Notify(ApplicationNotification::ContentTrellbinLoad);
    co_await Scenes::holdWhenReady(load, {this, [this, sceneName](float progress) {
                                              Func_Notify(ApplicationNotification::SceneLoading, this,
                                                          {sceneName, progress});
                                          }});
    // Activation is allowed only after this message, so controllers hear it while the old scene is
    // still active.
    Func_Notify(ApplicationNotification::SceneUnload, this, {Func_GetActiveSceneName(), sceneName});
    load->allowActivation = true;
    Func_Notify(ApplicationNotification::ContentTrellbinUnload);
}

}  // namespace vq::app::message_bus
