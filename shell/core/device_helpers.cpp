/*
 * Puts device-wide state back after a lesson and handles Android's permissions and storage folder.
 * The engine settings are global, so whatever a lesson changed would otherwise carry over into the
 * next scene.
 */
#include "shell/core/device_helpers.h"

#include "engine/render/stand_in/panorama.h"

namespace vq::app {

void undoLessonSettings() {
    Time::setScale(1);
    // In seconds: 0.02 gives 50 physics steps per second.
    Time::setPhysicsStep(0.02f);
    Screen::setOrientation(Orientation::LandscapeLeft);
    Screen::clearResolution();
    Input::setEmulatesMouse(true);
    AudioListener::volume = 1;
    Physics::gravity = {0, -9.81f, 0};
    Physics2D::gravity = {0, -9.81f};
    Ar::startTracker();
    Layers::forgetNames();
    Package::unloadAll();     // one that stayed open could not be opened again
    forgetPanoramaScenery();  // kept for the lesson's next spot of the same place, 32 MB
}

void leaveStereo() {
    Ar::setMode(ViewMode::HandheldAr);
    Stereo::setEnabled(false);
    Stereo::loadDevice("None");
}

void PermissionManager::start() {
    CallPermission();
    OnGrantButtonPress();
}

void PermissionManager::CallPermission() {
    if (!Device::isAndroid()) return;
    // One missing permission is enough for the warning; this only logs and requests nothing.
    if (WantedPermissions.all(CheckPermissions)) {
        logInfo("퍼미션 확인 완료..");
    } else {
        logWarning("권한이 없습니다, 권한 승인을 해주세요");
    }
}

void PermissionManager::OnGrantButtonPress() {
    for (const String& permission : WantedPermissions) {
        // Each permission granted at once repeats the check, so two such grants log twice.
        if (Permissions::request(permission) == PermissionState::Granted) CallPermission();
    }
}

bool PermissionManager::CheckPermissions(const String& permission) {
    // Off Android each permission counts as held.
    return !Device::isAndroid() || Permissions::has(permission);
}

String GetAndroidSdCardDir::GetAndroidInternalFilesDir() {
    if (!Device::isAndroid()) return "";
    // The first directory that exists wins, so the order sets the preference; with none the result
    // is empty.
    for (const char* directory : {"/mnt/sdcard", "/sdcard", "/storage/sdcard0", "/storage/sdcard1"}) {
        if (Files::directoryExists(directory)) return directory;
    }
    return "";
}

}  // namespace vq::app
