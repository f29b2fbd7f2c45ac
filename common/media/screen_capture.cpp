/*
 * Turns the finished frame into picture files. Both entries of the button lead into one routine,
 * which waits for the frame's end, asks for the storage permission if needed and leaves encoding
 * to a later write. TakeScreenshot saves through Gallery instead, from the screen or its chosen
 * camera.
 */
#include "common/media/screen_capture.h"

namespace vq::app {

namespace {

Bitmap pictureOf(Camera& camera) {
    const auto offScreen = make<RenderTexture>(Screen::width(), Screen::height());
    // The camera's own target is put back after one render, or it would go on drawing into the
    // texture released below.
    const Shared<RenderTexture> own = std::exchange(camera.targetTexture, offScreen);
    camera.render();
    camera.targetTexture = own;
    const Bitmap picture = offScreen->pixels();
    offScreen->release();
    return picture;
}

}  // namespace

void ScreenCaptureButton::PressBtnCapture() {
    if (!onCapture) run(CRSaveScreenshot());
}

void ScreenCaptureButton::CaptureThen(Callback<> endEvent) {
    if (onCapture) return;
    captureEndEvent = std::move(endEvent);
    run(CRSaveScreenshot());
}

Routine ScreenCaptureButton::CRSaveScreenshot() {
    onCapture = true;
    co_await endOfFrame();
    if (!Permissions::has(Permissions::writeStorage)) {
        Permissions::request(Permissions::writeStorage);
        // The pause gives the permission dialog time to take the focus; without it the wait below
        // could end at once.
        co_await seconds(0.2f);
        co_await until(&Application::hasFocus);
    }
    onCapture = false;
    if (Permissions::has(Permissions::writeStorage)) {
        // Taken out before the write, so a failed capture leaves no callback behind for the next
        // press.
        const Callback<> endEvent = std::exchange(captureEndEvent, {});
        // The picture is encoded and written off the frame loop; a roll that cannot take it is known at once.
        if (writePicture() && endEvent) endEvent();
    } else {
        captureEndEvent = {};
        OpenAppSetting();
    }
}

bool ScreenCaptureButton::writePicture() {
    const String name = "Velquin_" + DateTime::now().format("yyyyMMddHHmmss");
    const String stem = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots/" + name);
    try {
        Files::makeDirectory(Paths::directoryOf(stem));
    } catch (const Fault& failure) {
        logError("The capture was not saved: {0}", failure.what());
        return false;
    }
    String path = stem + ".png";
    for (int copy = 1; Files::exists(path); ++copy) path = formatText("{0}_{1}.png", stem, copy);
    Files::writeLater(path, [picture = Display::screenshot()] { return picture.encodePng(); });
    Gallery::scan(path);
    return true;
}

void TakeScreenshot::wake() {
    if (!claimInstance()) destroyComponent();
}

Routine TakeScreenshot::TakeScreenshotAndSave(Callback<> onComplete) {
    co_await endOfFrame();
    Gallery::save(ScreenShotCamera ? pictureOf(*ScreenShotCamera) : Display::screenshot(), "Gallery",
                  "Screenshot_" + DateTime::now().format("yyyyMMdd") + ".png");
    onComplete();
}

}  // namespace vq::app
