/*
 * Holds the room's gaze actions outside the hanging: leaving, swapping two nodes, taking a photo
 * and switching what a camera draws. A photo passes from the permission check to the render
 * camera, which copies its target texture, saves it and reports back through a callback. That
 * callback then starts the routine that shows the result for a while.
 */
#include "lessons/c00/c000300118/gallery.h"

namespace vq::app::c000300118 {

void ExitObject::OnExecute() {
    VantrySetting::leaveViewer();
    EventObject::OnExecute();
    Scenes::load(VantrySetting::startScene);
}

void ToggleSwapEventObject::OnExecute() {
    EventObject::OnExecute();
    if (SwapObject) SwapObject->show();
    if (toggleTarget) toggleTarget->hide();
}

String SR_RenderCamera::fileName(const DateTime& time) { return time.format("yyyy_M_d_H_m_s") + ".png"; }

// Calls `callback` once on every path, before returning. Without a camera or target texture it
// stops early, leaving the last image and the counter as they were.
void SR_RenderCamera::CamCapture(Callback<String> callback) {
    const Ref<Camera> camera = node().get<Camera>();
    if (!camera || !camera->targetTexture) return callback("The capture camera draws into no texture");
    Image = make<Texture>(camera->targetTexture->pixels());
    if (captureImage) captureImage->texture = Image;
    const String path = Gallery::save(Image, album, fileName(DateTime::now()));
    // Counts captures taken, including those the gallery failed to save.
    ++FileCounter;
    callback(path.empty() ? String("The picture could not be saved") : String());
}

void CaptureObject::OnExecute() {
    EventObject::OnExecute();
    const PermissionState state = Permissions::check(Permissions::writeStorage);
    logInfo("Check Permission : {0}", state == PermissionState::Granted ? "Granted" : "Denied");
    if (state == PermissionState::Granted) return capture();
    // The answer is used directly, so a grant leads to a photo within the same execution, while a
    // refusal takes none.
    const PermissionState answer = Permissions::request(Permissions::writeStorage);
    if (answer == PermissionState::Granted) capture();
    logInfo("Request Permission : {0}", answer == PermissionState::Granted ? "Granted" : "Denied");
}

void CaptureObject::capture() {
    if (renderCamera) renderCamera->CamCapture(Callback<String>{this, &CaptureObject::CallBack_Capture});
}

void CaptureObject::CallBack_Capture(const String& error) {
    // The button has hidden itself by now, so the camera, which stays, shows the picture.
    if (renderCamera) renderCamera->run(Co_Capture());
    logInfo("CallBack_Capture : " + error);
}

Routine CaptureObject::Co_Capture() {
    if (!captureImage) co_return;
    captureImage->show();
    co_await seconds(3);
    captureImage->hide();
}

// Both masks must be set up beforehand, as the camera's own mask is overwritten on each call and
// not remembered.
void CameraLayerMask::SelectPictureView(bool isSelect) {
    cam->clear = CameraClear::Color;  // in the room its walls hide the colour
    cam->backgroundColor = isSelect ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
    cam->cullingMask = isSelect ? selectPicture : layerMaskDefault;
}

}  // namespace vq::app::c000300118
