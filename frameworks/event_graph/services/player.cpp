/*
 * Applies a scene's display settings and moves the player without a viewer. VantrySetting picks
 * the quality level on waking and puts the earlier one back when destroyed. InAppPlayer turns the
 * main camera by gyroscope or drag, and walks only while the teleporter of the current setting
 * allows teleporting.
 */
#include "frameworks/event_graph/services/player.h"

namespace vq::app::event_graph {

void VantrySetting::wake() {
    Application::setTargetFrameRate(180);
    // The flag is static, so the devices are logged once in a run and not again for each scene.
    if (!std::exchange(isInitDefaultScale, true)) {
        logInfo("Loaded Device : " + Stereo::loadedDevice());
        int index = 0;
        for (const String& device : Stereo::supportedDevices()) logInfo("supportedDevices {0} : {1}", index++, device);
        isEnableXR = false;
    }
    curVRTeleport = vrTeleport;
    if (const Ref<Node> head = findTagged("MainCamera")) head->get<Camera>()->depthTexture = true;

    // The sample count belongs to the quality level, so take the best level that stays within it, for this scene only.
    sceneQuality_ = Quality::level();
    // Starts at the top and steps down: with 0, 2 and 4 samples on levels 0 to 2 and a limit of 2,
    // it stops at level 1. Level 0 is taken whatever its count.
    Quality::setLevel(Quality::levelCount - 1);
    while (Quality::level() > 0 && Quality::samples() > antiAliasing) Quality::setLevel(Quality::level() - 1);
}

void VantrySetting::onDestroy() {
    // The value is still -1 if wake never stored a level.
    if (sceneQuality_ >= 0) Quality::setLevel(sceneQuality_);
}

Routine VantrySetting::SetEnableVRMode(bool isEnable) {
    selectDevice = isEnable ? "cardboard" : "none";
    Stereo::loadDevice(selectDevice);
    co_await nextFrame();
    Stereo::setEnabled(isEnable);
}

void InAppPlayer::update() {
    if (isToggle && !isTouchScene && !Stereo::enabled()) look();
    // Read after looking, so the key takes effect in the next frame.
    if (Input::keyDown(Key::F10)) isToggle = !isToggle;
    const Ref<VantrySetting> setting = VantrySetting::Instance();
    if (setting && setting->curVRTeleport && setting->curVRTeleport->canTeleport) walk();
}

void InAppPlayer::look() {
    constexpr int ignoredDragFrames = 4;
    Vec3 turn;
    if (Input::touchCount() == 0) {
        // The first frame without a touch only switches the gyroscope on; its rate is used from
        // the next.
        if (!std::exchange(Gyroscope::enabled, true)) return;
        turn = -Gyroscope::rotationRate().withZ(0);
    } else if (Input::touchCount() == 1 && Input::touch(0).phase == TouchPhase::Moved) {
        if (m_TouchTime++ < ignoredDragFrames) return;
        const Vec2 drag = Input::touch(0).delta * (m_RotateSpeed * Time::delta());
        // Only the larger part of the drag turns the head, and a tie goes to the horizontal: (3,
        // -1) gives a turn of -3 about the y axis and none about x.
        turn = std::abs(drag.y) <= std::abs(drag.x) ? Vec3(0, -drag.x, 0) : Vec3(drag.y, 0, 0);
    } else {
        return;
    }
    Node& head = Camera::main()->node();
    head.rotate(turn);
    // Successive turns about two axes build up roll, which is removed here to keep the horizon
    // level.
    head.setEuler(head.euler().withZ(0));
}

void InAppPlayer::walk() {
    constexpr std::pair<Key, Vec3> directions[] = {
        {Key::W, Vec3::forward}, {Key::A, Vec3::left}, {Key::D, Vec3::right}, {Key::S, Vec3::back}};
    for (const auto& [key, direction] : directions) {
        if (!Input::keyHeld(key)) continue;
        const Node& head = Camera::main()->node();
        controller->move(head.toWorldDirection(direction * head.worldScale()) * (moveSpeed * Time::delta()));
    }
}

}  // namespace vq::app::event_graph
