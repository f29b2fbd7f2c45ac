/*
 * Applies a scene's settings as it wakes and switches stereo on request. The instance is looked up
 * at first use and again once the cached one is gone. The device report and the reset of
 * isEnableXR happen once per run, guarded by a static flag, while the rest is repeated by each new
 * instance.
 */
#include "frameworks/vr_interaction/vantry_setting.h"

namespace vq::app::vr_interaction {

Ref<VantrySetting> VantrySetting::Instance() {
    if (!_Instance) _Instance = findComponent<VantrySetting>();
    return _Instance;
}

void VantrySetting::wake() {
    Application::setTargetFrameRate(180);
    if (!isInitDefaultScale) {
        isInitDefaultScale = true;
        logInfo("Loaded Device : {0}", Stereo::loadedDevice());
        const List<String> devices = Stereo::supportedDevices();
        for (int index = 0; index < devices.size(); ++index)
            logInfo("supportedDevices {0} : {1}", index, devices[index]);
        isEnableXR = false;
    }
    curVRTeleport = vrTeleport;
    Camera::main()->depthTexture = true;
    applyAntiAliasing();
}

/// The sample count belongs to the quality level, so this takes the best level that stays within it.
void VantrySetting::applyAntiAliasing() const {
    for (int level = Quality::levelCount - 1; level >= 0; --level) {
        // Samples can be read only for the current level, so each one is set to be tried; if none
        // fits, level 0 remains.
        Quality::setLevel(level);
        if (Quality::samples() <= antiAliasing) return;
    }
}

void VantrySetting::SetEnableVRMode(bool isEnable) {
    selectDevice = isEnable ? "cardboard" : "none";
    run(switchDevice(selectDevice, isEnable));
}

Routine VantrySetting::switchDevice(String device, bool isEnable) {
    Stereo::loadDevice(device);
    // Stereo is switched a frame later, once the device has had time to load.
    co_await nextFrame();
    Stereo::setEnabled(isEnable);
}

}  // namespace vq::app::vr_interaction
