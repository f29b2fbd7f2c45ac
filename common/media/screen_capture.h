#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app {

/// Writes the screen into the camera roll, after asking for the permission.
class ScreenCaptureButton : public Component {
public:
    void PressBtnCapture();
    /// The same; `captureEndEvent` runs once the picture is on its way into the roll, and not when the roll cannot
    /// take it. A press while a capture runs is dropped with it.
    void CaptureThen(Callback<> captureEndEvent);
    void OpenAppSetting() { Device::openSettings(); }

private:
    void onDisable() override { onCapture = false; }
    Routine CRSaveScreenshot();
    /// False, and logged, when the camera roll cannot take the picture.
    static bool writePicture();

    bool onCapture = false;
    Callback<> captureEndEvent;

    VQ_EXPOSE(ScreenCaptureButton, PressBtnCapture, OpenAppSetting)
};

/// Saves the screen in the album "Gallery".
class TakeScreenshot : public UniqueComponent<TakeScreenshot, SingletonRules{.searchScenes = false, .home = "{name}"}> {
public:
    static inline Ref<Camera> ScreenShotCamera;  ///< when set, its view is saved in place of the screen

    // `Instance()` is made when there is none.
    static void Take(Callback<> onComplete = {}) { Instance()->_Take(onComplete); }
    void _Take(Callback<> onComplete = {}) { run(TakeScreenshotAndSave(onComplete)); }

private:
    void wake() override;
    Routine TakeScreenshotAndSave(Callback<> onComplete);

    VQ_EXPOSE(TakeScreenshot)
};

}  // namespace vq::app
