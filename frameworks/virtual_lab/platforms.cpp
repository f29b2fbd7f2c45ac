/*
 * Sets up the camera and controls for the chosen platform and turns the view each frame.
 * PlaygroundManager clones the platform's rig under the player and adds a look controller to the
 * player; a switch takes both away before it sets up the next pair. The controllers find the
 * player and camera by tag, add input to `xAngle` and `yAngle`, and write these as yaw on the
 * player and pitch on the camera. Every `update` calls its base first, so the nodes are looked up
 * before the angles are used.
 */
#include "frameworks/virtual_lab/platforms.h"
#include "frameworks/virtual_lab/lab_copy.h"

#include "engine/device/window.h"

namespace vq::app::virtual_lab {

// `Init` is virtual, so this runs the derived version, and does so again on each frame until both
// nodes are found. An override must therefore bear being repeated.
void PlatformsSetting::update() {
    if (!player || !centerCamera) Init();
}

// A lookup that finds nothing leaves the earlier reference as it was.
void PlatformsSetting::Init() {
    if (const Ref<Node> tagged = findTagged("Player")) player = tagged;
    if (const Ref<Node> tagged = findTagged("MainCamera")) centerCamera = tagged;
}

void GyroPlatformsSetting::Init() {
    PlatformsSetting::Init();
    // The pose is a multiple of the accumulators, so a rig that starts turned keeps its pose; the device's turn so far
    // goes on top, so that the rig faces its way with the device back at rest, not the way the device pointed.
    const float turn = LabCopy::current().gyroTurn;
    // Undoes the multiplication in `update`. With a factor of 2, no offsets and no device turn, a
    // rig at 90 degrees gives 45, which `update` writes back as 90. The factor must not be zero.
    if (player) xAngle = (player->euler().y + deviceTurn_.x) / turn;
    // The sign is turned because `update` subtracts `yAngle`: at a factor of 2, a tilt of 10 is
    // stored as -5 and comes out as 10 again.
    if (centerCamera) yAngle = (-centerCamera->localEuler().x + deviceTurn_.y) / turn;
    Gyroscope::enabled = true;
}

void GyroPlatformsSetting::GyroRotate() {
    // The device's turn over the frame, in the accumulators' share of the pose, so that the rig turns as far as the
    // device: read as degrees a frame, the rate turned the view twice as far and more at sixty frames a second.
    const Vec3 turned = Gyroscope::rotationRate() * (toDegrees(Time::unscaledDelta()) / LabCopy::current().gyroTurn);
    // For example, 0.5 rad/s over 0.02 s is about 0.57 degrees; a factor of 2 stores 0.29 and the
    // pose turns by 0.57. Unscaled time keeps the look alive while the game's time is slowed or
    // stopped.
    xAngle -= turned.y;
    yAngle += turned.x;
}

void GyroPlatformsSetting::update() {
    // Must come before `GyroRotate`: when `Init` runs it sets both accumulators afresh and would
    // wipe out this frame's turn.
    PlatformsSetting::update();
    GyroRotate();
    const float turn = LabCopy::current().gyroTurn;
    if (player) player->setRotation(Quat::euler(0, (xAngle + xDamping) * turn, 0));
    if (centerCamera) centerCamera->setLocalRotation(Quat::euler((yDamping - yAngle) * turn, 0, 0));
}

void TabletSetting::update() {
    GyroPlatformsSetting::update();
    // Runs after the pose is written, so a drag shows on the next frame.
    TouchRotate();
}

void TabletSetting::TouchRotate() {
    if (Input::touchCount() == 0) return;
    if (Input::touch(0).phase == TouchPhase::Began) {
        xAngleTemp = xAngle;
        yAngleTemp = yAngle;
        FirstPoint = Vec3(Input::touch(0).position, 0);
    }
    if (Input::touch(0).phase == TouchPhase::Moved) {
        SecondPoint = Vec3(Input::touch(0).position, 0);
        // Worked out from where the drag began and not added up, so on a frame with movement it
        // replaces what the gyroscope has added since then. At speed 1, a drag over half the width
        // adds 90 to the accumulator.
        xAngle = xAngleTemp + touchMoveSpeed * ((SecondPoint.x - FirstPoint.x) * 180 / float(Screen::width()));
        yAngle = yAngleTemp + touchMoveSpeed * ((SecondPoint.y - FirstPoint.y) * 90 / float(Screen::height()));
    }
}

// Unlike the gyroscope's version, this does not read the rig's pose: the view starts from whatever
// `xAngle` and `yAngle` hold.
void MousePlatformsSetting::Init() {
    PlatformsSetting::Init();
    Cursor::setLocked(true);
    Cursor::setVisible(false);
}

void MousePlatformsSetting::MouseRotate() {
    xAngle += Input::axis("Mouse X") * Time::delta() * rotSpeed;
    yAngle += Input::axis("Mouse Y") * Time::delta() * rotSpeed;
}

void MousePlatformsSetting::CursorLockSetting() {
    if (Cursor::isVisible() && Input::mouseDown(0)) {
        Cursor::setLocked(true);
        Cursor::setVisible(false);
    }
    // Tested after the click, so if both come in one frame Escape wins and the cursor ends up
    // free.
    if (Input::keyDown(Key::Escape)) {
        Cursor::setLocked(false);
        Cursor::setVisible(true);
    }
}

void MousePlatformsSetting::update() {
    PlatformsSetting::update();
    MouseRotate();
    CursorLockSetting();
    if (centerCamera && player) {
        centerCamera->setLocalRotation(Quat::euler(-yAngle, 0, 0));
        player->setRotation(Quat::euler(0, xAngle, 0));
    }
}

void QuorraEditorSetting::update() {
    MousePlatformsSetting::update();
    PlayerMove();
}

void QuorraEditorSetting::PlayerMove() {
    if (!player) return;
    const float step = moveSpeed * Time::delta();
    if (Input::keyHeld(Key::W)) player->translate(Vec3::forward * step);
    if (Input::keyHeld(Key::S)) player->translate(Vec3::back * step);
    if (Input::keyHeld(Key::A)) player->translate(Vec3::left * step);
    if (Input::keyHeld(Key::D)) player->translate(Vec3::right * step);
}

void PlaygroundManager::wake() {
    // Tagged before the lookup below, so that this node can be found by it, and later by the
    // controllers, which know the player only by its tag.
    node().setTag("Player");
    node().setName("Player");
    player = findTagged("Player");
    if (!player) player = &node();
    // Given back when the lab's scene goes, so that the catalogue sleeps as it did.
    if (!Device::isScreenKeptOn()) {
        // Done only if nobody has asked for it yet; the flag records that the request is this
        // manager's own, so `onDestroy` does not cancel someone else's.
        Device::keepScreenOn();
        keptScreenOn_ = true;
    }
    SetPlaySetting();
}

void PlaygroundManager::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

template <class Controller>
void PlaygroundManager::setUp(Platforms platform, Ref<Node> rig) {
    currentPlatform = platform;
    if (rig) {
        m_Camera = rig->clone(player);
        m_Camera->setActive(true);
    } else {
        logError("no camera rig for the platform " + toText(platform));
    }
    // Added even when the rig is missing; the controller then keeps looking for a tagged camera.
    player->add<Controller>();
}

void PlaygroundManager::QuorraEditorSet() {
    setUp<QuorraEditorSetting>(Platforms::QuorraEditor, QuorraSettingTemplate);
}
void PlaygroundManager::PCSet() { setUp<PCSetting>(Platforms::PC, PCSettingTemplate); }
void PlaygroundManager::VRSet() { setUp<VRSetting>(Platforms::VR, VRSettingTemplate); }
void PlaygroundManager::TabletSet() { setUp<TabletSetting>(Platforms::Tablet, TabletSettingTemplate); }

void PlaygroundManager::SetPlaySetting() {
    switch (platforms) {
        case Platforms::None: return NoneSet();
        case Platforms::QuorraEditor: return QuorraEditorSet();
        case Platforms::PC: return PCSet();
        case Platforms::VR: return VRSet();
        case Platforms::Tablet: return TabletSet();
        case Platforms::Web: currentPlatform = Platforms::Web; return;
    }
}

void PlaygroundManager::SwitchPlatform(Platforms switchPlatform) {
    if (switchPlatform == currentPlatform) return;
    if (m_Camera) m_Camera->destroy();
    m_Camera = {};
    Ref<PlatformsSetting> controller;
    // `platforms` still names the old platform here, which is how its controller is found. It may
    // be overwritten only after that controller is gone, or two would turn the same player.
    switch (platforms) {
        case Platforms::None:
        case Platforms::Web: break;
        case Platforms::QuorraEditor: controller = player->get<QuorraEditorSetting>(); break;
        case Platforms::PC: controller = player->get<PCSetting>(); break;
        case Platforms::VR: controller = player->get<VRSetting>(); break;
        case Platforms::Tablet: controller = player->get<TabletSetting>(); break;
    }
    if (controller) controller->destroyComponent();
    platforms = switchPlatform;
    SetPlaySetting();
}

}  // namespace vq::app::virtual_lab
