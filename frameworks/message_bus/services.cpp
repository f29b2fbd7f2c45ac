/*
 * Controllers that compare each message's name with those they serve and ignore the rest, and a
 * component that rewrites video addresses as it wakes. The updater only queues what messages ask
 * for and applies it in its own update, while a fade runs on as a coroutine.
 */
#include "frameworks/message_bus/services.h"

#include "shell/core/package_store.h"

namespace vq::app::message_bus {

void Frax_ApplicationUpdater::Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) {
    // Each callback lives as long as its owner, so a message without a target can neither add nor
    // remove one.
    if (!_target) return;
    if (_message == ApplicationNotification::AddUpdateEvent) Func_AddUpdateEvent(_target, _data);
    if (_message == ApplicationNotification::RemoveUpdateEvent) Func_RemoveEvent(_target);
}

void Frax_ApplicationUpdater::Func_AddUpdateEvent(Ref<Object> _target, const MessageData& _data) {
    // They go to the waiting list, so a callback may add others while Func_Update is walking the
    // main one.
    for (const Callback<>& callback : callbacksIn(_data)) updatedEvent.add({_target, callback});
}

void Frax_ApplicationUpdater::update() {
    Func_PreUpdate();
    Func_Update();
    Func_Updated();
}

void Frax_ApplicationUpdater::Func_PreUpdate() {
    // Only the main list is searched: callbacks still waiting in updatedEvent survive a removal,
    // whichever message came first.
    updateEventQueue.removeIf(
        [this](const UpdateEvent& event) { return removeUpdateTargetQueue.contains(event.owner); });
    // Without this, the owner's newly added callbacks would be dropped on the next frame.
    removeUpdateTargetQueue.clear();
}

void Frax_ApplicationUpdater::Func_Update() {
    for (const UpdateEvent& event : updateEventQueue) {
        // The owner is tested at each entry, because an earlier callback of the same pass may have
        // destroyed it.
        if (event.owner) guarded(event.owner.pointer(), event.callback);
    }
    // Entries are dropped after the loop, so that the list does not change under it.
    updateEventQueue.removeIf([](const UpdateEvent& event) { return !event.owner || !event.callback; });
}

void Frax_FadeEffector::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData& _data) {
    if (_message == ApplicationNotification::FadeIn) Func_FadeIn(_data);
    if (_message == ApplicationNotification::FadeOut) Func_FadeOut(_data);
}

Routine Frax_FadeEffector::Co_FadeEffect(FADE_TYPE _fadeType, List<Callback<>> _fadedEvent) {
    const bool covers = _fadeType == FADE_TYPE::FadeOut;
    if (covers) fadeImage->raycastTarget = true;
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Time::delta()) {
        fadeImage->setAlpha(covers ? elapsed / fadeTime : 1 - elapsed / fadeTime);
        co_await endOfFrame();
    }
    // The loop ends without drawing the last value, so the final alpha is set here; with a
    // fadeTime of 0 this is the only step.
    fadeImage->setAlpha(covers ? 1 : 0);
    // On a fade in, the callbacks run while the curtain still takes touches.
    for (const Callback<>& callback : _fadedEvent) callback();
    if (!covers) fadeImage->raycastTarget = false;
}

void Frax_VRController::Func_InitController() {
    if (!isBothEyesMode) return;
    for (const String& device : Stereo::supportedDevices()) {
        // The comparison ignores case, but the device's own spelling is what gets loaded. Without
        // such a device nothing is changed.
        if (toLower(device) != "cardboard") continue;
        xrRotate->setEnabled(false);
        Stereo::setEnabled(true);
        if (Stereo::loadedDevice() != device) Stereo::loadDevice(device);
        return;
    }
}

void Frax_VRController::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData&) {
    using namespace ApplicationNotification;
    // The outer test keeps unrelated messages from switching tracking off.
    if (_message == VRTrackingOff || _message == VRTrackingOn) xrRotate->SetTracking(_message == VRTrackingOn);
    if (_message == EyeGazeOff || _message == EyeGazeOn) {
        eyeRaycaster->setEnabled(_message == EyeGazeOn);
        eyeRaycaster->node().setActive(_message == EyeGazeOn);
    }
}

void Frax_AssetBundleController::Func_Notificaiotn(const String& _message, Ref<Object>, const MessageData&) {
    if (_message == ApplicationNotification::ContentTrellbinLoad) Func_ContentTrellbinLoad();
    if (_message == ApplicationNotification::ContentTrellbinUnload) Func_ContentTrellbinUnload();
}

void Frax_AssetBundleController::Func_ContentTrellbinLoad() {
    // The field is static, so a package opened by any instance counts. The id becomes part of a
    // path and must be a plain name.
    if ((contentTrellbin && contentTrellbin->isOpen()) || !Paths::isPlainName(contentId)) return;
    // A package found here is not stored, so the unload message leaves it open.
    if (Package::find(contentId)) return;  // the lesson opened it itself
    contentTrellbin = Package::open(PackageStore::packagePath(contentId));
}

void Frax_AssetBundleController::Func_ContentTrellbinUnload() {
    // The field is emptied first, so a second unload message does nothing.
    if (const Shared<Package> package = std::exchange(contentTrellbin, nullptr)) package->unload();
}

void Frax_ZibPathParser::Func_ZibPathParse() {
    const String root = Device::platform() == Platform::Windows ? Storage::streamingDirectory() : Storage::directory();
    for (const Ref<VideoPlayer> player : videoPlayerList) {
        // Only the file name is kept: with contentId "12", "a/intro.mp4" becomes root +
        // "/MediaData/12/intro.mp4".
        if (player) player->setUrl(root + "/MediaData/" + contentId + "/" + Paths::fileName(player->url()));
    }
}

}  // namespace vq::app::message_bus
