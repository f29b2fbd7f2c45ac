/*
 * Shows the device camera, steps through a ring of pictures, turns a camera rig and pulses a hint,
 * in four components that do not call each other. The picture viewer and the rig poll the input
 * every frame. The viewer turns drags and taps into calls of setStatus, where the number is
 * wrapped and the picture chosen.
 */
#include "frameworks/scene_modules/viewers.h"

namespace vq::app::scene_modules {

Routine PlayCamTexture::StartWebCam() {
    co_await until([] { return !DeviceCamera::devices().empty(); });
    webCamTexture = make<DeviceCamera>("", 3840, 2160, 60);
    rawImage = node().get<RawImage>();
    rawImage->texture = webCamTexture;
    webCamTexture->play();
}

void PlayCamTexture::onDisable() {
    // Without this, a wait for a device could end after the component was switched off and start
    // the camera.
    stopRoutine("StartWebCam");
    if (webCamTexture) webCamTexture->stop();
}

void PlayCamTexture::update() {
    node().setLocalEuler({0, 0, Screen::orientation() == Orientation::LandscapeLeft ? 0.0f : 180.0f});
}

void Image2D_360::wake() {
    // Touches and the mouse are both followed each frame, so a touch that also counted as mouse
    // input would turn the pictures twice.
    Input::setEmulatesMouse(false);
    image = node().get<Image>();
}

void Image2D_360::onEnable() {
    setStatus(0);
    node().setLocalScale(Vec3::one * 0.5f);
}

void Image2D_360::setStatus(float position) {
    const int last = spriteAtlas.size() - 1;
    // With 36 pictures, last is 35: position 35 wraps to 0 and shows picture 01, while -1 becomes
    // 35 and shows 36. Testing last avoids a remainder by zero when there is a single picture.
    Status = last > 0 ? std::fmod(position, static_cast<float>(last)) : 0;
    if (Status < 0) Status = last;
    const String name = formatText("{0}_{1:D2}", imageName, roundToInt(Status) + 1);
    const int found = spriteAtlas.indexWhere([&](const Shared<Texture>& sprite) { return sprite->name() == name; });
    image->setSprite(found < 0 ? nullptr : spriteAtlas[found]);
}

void Image2D_360::update() {
    followTouches();
    followMouse();
    scaleLimits.zoom(node(), Input::wheel().y);
}

void Image2D_360::followTouches() {
    if (Input::touchCount() == 2) scaleLimits.pinch(node(), oldTouchValue);
    if (Input::touchCount() != 1) return;
    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began && !isOverUi(touch.finger)) {
        oldPoint = Input::mousePosition();
        oneClick = oldPoint.x;
    }
    if (touch.phase == TouchPhase::Moved) drag(TouchSpeed);
    if (touch.phase == TouchPhase::Ended && Input::mousePosition() == oldPoint) stepByTap();
}

void Image2D_360::followMouse() {
    if (isOverUi()) {
        statusm = false;
        return;
    }
    if (Input::mouseUp()) {
        oneClick = Input::mousePosition().x;
        if (oneClick == oldPoint.x) stepByTap();
        statusm = false;
    }
    if (Input::mouseDown()) {
        oldPoint = Input::mousePosition();
        statusm = true;
    }
    if (statusm) drag(MouseSpeed);
}

void Image2D_360::drag(float speed) {
    const float x = Input::mousePosition().x;
    // The direction counts, not the distance: a frame with sideways movement adds one step, and a
    // small speed such as 0.2 needs several frames to change the rounded number.
    if (oneClick != x) setStatus(Status + (oneClick > x ? speed : -speed));
    oneClick = x;
}

void Image2D_360::stepByTap() { setStatus(Status + (Input::mousePosition().x > Screen::width() / 2 ? -1 : 1)); }

void CameraTouchMove::start() {
    if (!target) target = node();
}

void CameraTouchMove::update() {
    if (obj) {
        obj->setLocalPosition(Vec3::zero);
        obj->setLocalRotation(Camera::main()->node().localRotation());
        obj->translate(Vec3::forward * 4.9f);
    }
    if (Input::touchCount() == 1) {
        const Touch touch = Input::touch(0);
        if (isOverUi(touch.finger)) return;
        if (touch.phase == TouchPhase::Moved) turn(touch.delta * Speed);
    }
    if (Input::mouseHeld() && !isOverUi()) turn(Vec2(Input::axis("Mouse X"), Input::axis("Mouse Y")) * Speed * 80);
}

void CameraTouchMove::turn(Vec2 degrees) {
    constexpr float steepest = 85;
    // The step is limited too, since a quick drag would carry the view over the pole and turn it round.
    const float pitch = deltaAngle(0, target->localEuler().x);
    // At a pitch of 80, a step of 30 is cut to 5 and ends at 85.
    target->rotate(Vec3::right, clamp(degrees.y, -steepest - pitch, steepest - pitch));
    target->rotate(Vec3::up, -degrees.x);
    const Vec3 angles = target->localEuler();
    // Turning about the tilted up axis also changes the pitch and adds roll, so the pitch is
    // limited again and the roll removed. deltaAngle reads an angle of 350 as -10, which the
    // limits need.
    target->setLocalEuler({clamp(deltaAngle(0, angles.x), -steepest, steepest), angles.y, 0});
}

Routine HandAnimation::HandEvent() {
    static const int percents[] = {90, 90, 91, 92, 93, 94, 95, 96, 97, 98, 100, 100, 99, 98, 97, 96, 95, 94, 93, 92};
    while (true) {
        co_await endOfFrame();
        // Twenty steps of 0.03 seconds make a pulse of roughly 0.6 seconds.
        for (const int percent : percents) {
            rectTransform->setLocalScale(Vec3::one * (percent / 100.0f));
            co_await realSeconds(0.03f);
        }
        rectTransform->setLocalScale(Vec3::one * 0.91f);
    }
}

}  // namespace vq::app::scene_modules
