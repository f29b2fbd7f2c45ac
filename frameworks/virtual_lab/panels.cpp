/*
 * Handles how a pupil enters, views and leaves a lab. The entry choice shows one rig and destroys
 * the other; a stereo rig turns the split view on when enabled and off again when destroyed.
 * Panels can turn and glide with the camera each frame, and the end buttons pick their way out
 * from the flags of the current LabCopy. The back key works through a subscription that is held
 * while its component is enabled.
 */
#include "frameworks/virtual_lab/panels.h"

#include "frameworks/virtual_lab/lab_copy.h"
#include "frameworks/virtual_lab/platforms.h"

namespace vq::app::virtual_lab {

void Choice::wake() {
    vrPlayer->hide();
    triDPlayer->hide();
}

void Choice::choose(Ref<Node> chosen, Ref<Node> other) {
    // The choice's camera has followed the head to the button; the chosen rig takes on that turn.
    Vec2 deviceTurn;
    if (const Ref<RotationByGyro> look = node().getInChildren<RotationByGyro>(Inactive::Include)) {
        // Brings the angles into -180 to 180, so a head that has turned to 350 hands on -10.
        deviceTurn = {std::remainder(look->xAngle, 360.0f), std::remainder(look->yAngle, 360.0f)};
    }
    chosen->show();
    for (const Ref<GyroPlatformsSetting>& rig : chosen->getAllInChildren<GyroPlatformsSetting>(Inactive::Include)) {
        rig->startFrom(deviceTurn);
    }
    other->destroy();
    node().destroy();
}

void StereoRig::onEnable() {
    if (!Stereo::isLoaded("Cardboard")) Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    switchedOn_ = true;
    // The rig's controller turns the cameras by the gyroscope; the head would turn them a second time.
    for (const Ref<Camera>& camera : node().getAllInChildren<Camera>(Inactive::Include)) {
        Stereo::setHeadTracking(camera, false);
    }
}

void StereoRig::onDestroy() {
    // A rig destroyed without having been enabled must not switch off the mode that the chosen one
    // has set; the exchange also clears the flag.
    if (!std::exchange(switchedOn_, false)) return;
    Stereo::setEnabled(false);
    Stereo::loadDevice("None");
}

void UIMovement::start() { m_DistanceFromCamera = distance(m_UIElement->position(), m_Camera->position()); }

void UIMovement::update() {
    if (m_LookatCamera) {
        m_UIElement->setRotation(Quat::lookRotation(m_UIElement->position() - m_Camera->position(), Vec3::up));
    }
    if (m_RotateWithCamera) {
        Vec3 heading = m_Camera->forward();
        heading.y = 0;
        heading = heading.normalized();
        const Vec3 target = m_Camera->position() + heading * m_DistanceFromCamera;
        const Vec3 now = m_UIElement->position();
        // At speed 10 a frame of 0.02 s covers a fifth of the remaining way; the clamp makes
        // frames over 0.1 s land on the target instead of past it.
        const Vec3 p = lerp(now, target, clamp01(m_FollowSpeed * Time::delta()));
        m_UIElement->setPosition({p.x, now.y, p.z});
    }
}

void ReplayAndExitHandler::OnReplayButtonClicked() {
    if (LabCopy::current().exitsInBackground) {
        Scenes::loadInBackground("Main");
    } else if (LabCopy::current().exitsToCatalogue) {
        Scenes::load("Main");
    } else {
        Scenes::load(0);
    }
}

void ReplayAndExitHandler::OnExitButtonClicked() {
    // The flags are asked in order, so exitRestarts counts only when neither way to Main is set,
    // and quitting is what remains.
    if (LabCopy::current().exitsInBackground) {
        Scenes::loadInBackground("Main");
    } else if (LabCopy::current().exitsToCatalogue) {
        Scenes::load("Main");
    } else if (LabCopy::current().exitRestarts) {
        Scenes::load(0);
    } else {
        Application::quit();
    }
}

void ReturnToMainMenu::onEnable() {
    if (m_VRInput) m_VRInput->onCancel += {this, &ReturnToMainMenu::HandleCancel};
}

void ReturnToMainMenu::onDisable() {
    if (m_VRInput) m_VRInput->onCancel -= {this, &ReturnToMainMenu::HandleCancel};
}

Routine ReturnToMainMenu::FadeToMenu() {
    co_await m_VRCameraFade->fadeOut(true);
    Scenes::load(m_MenuSceneName);
}

void Test::wake() {
    // A screen that reports no density has no physical size: the box stays as it is.
    if (Screen::dpi() <= 0) return;
    screenX = float(Screen::width()) / Screen::dpi() / 2.54f;
    screenY = float(Screen::height()) / Screen::dpi();
    vrBox->setWidth(screenX);
    vrBox->setHeight(screenY);
}

}  // namespace vq::app::virtual_lab
