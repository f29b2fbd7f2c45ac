#pragma once

#include <variant>

#include "engine/engine.h"
#include "frameworks/message_bus/notifications.h"

namespace vq::app::message_bus {

using MessageValue = std::variant<String, float, Callback<>, Ref<Object>>;
/// A handler picks the values that it understands by their kind, and ignores the others.
using MessageData = List<MessageValue>;

List<Callback<>> callbacksIn(const MessageData& data);

class Frax_Application;

/// Whatever needs the bus. Its scene holds exactly one Frax_Application.
class Frax_Element : public Component {
public:
    Ref<Frax_Application> Application();

private:
    Ref<Frax_Application> application;
};

/// Registers itself when it wakes, and then hears every message.
class Frax_Controller : public Frax_Element {
public:
    virtual void Func_Notificaiotn(const String& /*_message*/, Ref<Object> /*_target*/, const MessageData& /*_data*/) {}

protected:
    virtual void Func_InitController() {}
    void wake() override;
};

/// The bus. It also loads scenes, and announces the steps of a load.
class Frax_Application : public Frax_Element {
public:
    /// Returns once every controller has heard it.
    void Func_Notify(const String& _message, Ref<Object> _target = {}, const MessageData& _data = {});
    void Func_Notify(float _delay, const String& _message, Ref<Object> _target = {}, const MessageData& _data = {});

    List<Ref<Frax_Controller>> Func_GetAllController() const { return controllerList; }
    void Func_AddController(Ref<Frax_Controller> _controller);

    String Func_GetActiveSceneName() const { return Scenes::activeName(); }
    void Func_LoadScene(const String& _sceneName, bool _isAsync);

protected:
    void wake() override;
    void start() override;

private:
    Routine coNotify(float delay, String message, Ref<Object> target, MessageData data);
    Routine coLoad(String sceneName);
    Routine coLoadInBackground(String sceneName);

    List<Ref<Frax_Controller>> controllerList;

    VQ_EXPOSE(Frax_Application)
};

}  // namespace vq::app::message_bus
