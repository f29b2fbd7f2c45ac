/*
 * Makes the lesson canvas a screen standing before the stereo viewer's camera and has the main
 * camera draw into a texture shown on it. `start` finds the canvas and the image; `Init` needs
 * both, so it has to come later. Outside stereo `Init` hides the image and gives the camera its
 * own turn back.
 */
#include "frameworks/page_book/screen_match.h"

#include <cmath>

#include "common/vr/menu_manager.h"

namespace vq::app {

void ScreenMatch::start() {
    image_ = node().get<RawImage>();
    const Vec2 size = Common::ScreenSize();  // finds the lesson canvas first
    if (const Ref<CanvasScaler> scaler = Common::canvasScaler) canvasRect_ = scaler->node().get<UiRect>();
    if (image_) image_->setEnabled(false);
    logInfo("{0}, {1}", size.x, size.y);
}

void ScreenMatch::Init() {
    const Ref<vr::MainManager> menu = vr::MainManager::instance;
    const bool stereo = menu && menu->viewMode == vr::MainManager::ViewMode::VR_HMD;
    if (!stereo || !canvasRect_ || !mainCam) {
        if (image_) image_->setEnabled(false);
        if (mainCam && ownTurn_) mainCam->node().setLocalRotation(*ownTurn_);
        return;
    }
    // The screen is placed first, since this may resize the canvas, and both the camera's angle
    // and the texture's size are taken from it.
    standBeforeViewer();
    layOutForViewer();
    image_->setEnabled(true);
    texture_ = {};
    const Vec2 size = canvasRect_->rect().size();
    texture_ = make<RenderTexture>(int(size.x), int(size.y));
    mainCam->targetTexture = texture_;
    image_->texture = texture_;
}

void ScreenMatch::standBeforeViewer() {
    if (!viewerCam) return;
    const Ref<Canvas> canvas = canvasRect_->node().get<Canvas>();
    // A canvas already in the world keeps its place when `Init` runs again.
    if (!canvas || canvas->mode() == CanvasMode::World) return;
    const Vec2 size = viewerSize.x > 0 && viewerSize.y > 0 ? viewerSize : canvasRect_->rect().size();
    canvas->setMode(CanvasMode::World);
    canvas->camera = viewerCam;
    canvasRect_->setSizeDelta(size);
    Node& screen = canvasRect_->node();
    const Node& eye = viewerCam->node();
    // This is the world's forward, not the eye's, so a turned head does not shift the screen.
    screen.setPosition(eye.position() + Vec3::forward * viewerDistance);
    screen.setRotation(Quat::identity);
    // A canvas 1920 units wide and 4.4 across gets a scale of about 0.0023.
    screen.setLocalScale(Vec3::one * (viewerWidth / std::max(size.x, 1.0f)));
    mainCam->node().setTag("Untagged");
    viewerCam->node().setTag("MainCamera");
}

void ScreenMatch::layOutForViewer() {
    if (!sheet && pictureDrop == 0) return;
    if (sheet) {
        sheet->setAnchor(Anchor::at(Align::Center));
        sheet->setSize(sheetSize);
        sheet->node().setLocalScale(Vec3(sheetScale, sheetScale, 1));
    }
    if (pictureDrop != 0) {
        // Turned rather than moved, the picture keeps the whole screen and shows the scene lower on it: the camera
        // draws the canvas's height over its field, and looks up by the angle of the drop from the picture's middle.
        Node& camera = mainCam->node();
        // Kept once, so repeated calls turn from the same start and do not add up.
        if (!ownTurn_) ownTurn_ = camera.localRotation();
        const float middleToTop = canvasRect_->rect().height / 2;
        // With a height of 1080 and a field of 60 degrees the reach is 540 / tan 30, about 935; a
        // drop of 100 then turns the camera up by about 6.1 degrees.
        const float reach = middleToTop / std::tan(toRadians(mainCam->fieldOfView) / 2);
        camera.setLocalRotation(*ownTurn_ * Quat::euler(-toDegrees(std::atan(pictureDrop / reach)), 0, 0));
    }
}

}  // namespace vq::app
