#pragma once

#include "frameworks/message_bus/bus.h"

/// The stock controllers of a scene on the bus.
namespace vq::app::message_bus {

/// Runs callbacks every frame until their owner is removed or destroyed. Within a frame removals come first and
/// additions last, so removing and adding together replaces an owner's callbacks.
class Frax_ApplicationUpdater : public Frax_Controller {
public:
    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;

private:
    struct UpdateEvent {
        Ref<Object> owner;
        Callback<> callback;
    };

    void update() override;
    void Func_AddUpdateEvent(Ref<Object> _target, const MessageData& _data);
    void Func_RemoveEvent(Ref<Object> _target) { removeUpdateTargetQueue.add(_target); }
    void Func_PreUpdate();
    void Func_Update();
    void Func_Updated() { updateEventQueue.addAll(std::exchange(updatedEvent, {})); }

    List<UpdateEvent> updateEventQueue;
    List<UpdateEvent> updatedEvent;  // to be added after the next pass
    List<Ref<Object>> removeUpdateTargetQueue;

    VQ_EXPOSE(Frax_ApplicationUpdater)
};

/// A curtain over the screen. It takes touches from the start of a fade out to the end of the next fade in.
class Frax_FadeEffector : public Frax_Controller {
public:
    enum class FADE_TYPE { FadeIn = 1, FadeOut = 2 };

    Ref<Image> fadeImage;
    float fadeTime = 1;  // seconds

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;

private:
    void Func_FadeIn(const MessageData& _data) { run(Co_FadeEffect(FADE_TYPE::FadeIn, callbacksIn(_data))); }
    void Func_FadeOut(const MessageData& _data) { run(Co_FadeEffect(FADE_TYPE::FadeOut, callbacksIn(_data))); }
    Routine Co_FadeEffect(FADE_TYPE _fadeType, List<Callback<>> _fadedEvent);

    VQ_EXPOSE(Frax_FadeEffector, fadeImage, fadeTime)
};

/// A lesson's component that turns the view with the head.
class HeadRotation : public Component {
public:
    virtual void SetTracking(bool isTracking) = 0;
    /// The turn applied in the target's own space, or else in the world's.
    virtual void SetLocalSpace(bool local) = 0;

    VQ_EXPOSE(HeadRotation)
};

/// Sets the stereo viewer up, and switches head tracking and the gaze pointer.
class Frax_VRController : public Frax_Controller {
public:
    Ref<HeadRotation> xrRotate;
    Ref<Component> eyeRaycaster;
    bool isBothEyesMode = false;

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;

private:
    void Func_InitController() override;

    VQ_EXPOSE(Frax_VRController, xrRotate, eyeRaycaster, isBothEyesMode)
};

/// Marks a scene as an AR one; the tracker needs no messages.
class Frax_ARController : public Frax_Controller {
    VQ_EXPOSE(Frax_ARController)
};

/// Holds the lesson's package open while one of its scenes loads.
class Frax_AssetBundleController : public Frax_Controller {
public:
    String contentId;

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;

private:
    void Func_ContentTrellbinLoad();
    void Func_ContentTrellbinUnload();

    static inline Shared<Package> contentTrellbin;

    VQ_EXPOSE(Frax_AssetBundleController, contentId)
};

/// Points video players at the copies of their files in the lesson's media cache.
class Frax_ZibPathParser : public Component {
public:
    List<Ref<VideoPlayer>> videoPlayerList;
    String contentId;

private:
    void wake() override { Func_ZibPathParse(); }
    void Func_ZibPathParse();

    VQ_EXPOSE(Frax_ZibPathParser, videoPlayerList, contentId)
};

}  // namespace vq::app::message_bus
