#pragma once

#include "frameworks/vr_interaction/teleporter.h"

namespace vq::app::vr_interaction {

/// The settings of a VR scene. Every scene with a controller hub holds one.
class VantrySetting : public Component {
public:
    /// Empty when the scene has none.
    static Ref<VantrySetting> Instance();
    /// While it is set, the exit button switches stereo off.
    static inline bool isEnableXR = false;

    float timeScale = 1;  ///< imposed on the engine in every frame
    Ref<VRTeleporter> vrTeleport;
    Ref<VRTeleporter> curVRTeleport;  ///< the one that others use
    int antiAliasing = 2;             ///< samples
    String selectDevice = "none";

    void SetEnableVRMode(bool isEnable);
    void SetActiveSceneShop3() { Scenes::setActive("Shop3"); }

private:
    void wake() override;
    void update() override { Time::setScale(timeScale); }
    void applyAntiAliasing() const;
    Routine switchDevice(String device, bool isEnable);

    static inline Ref<VantrySetting> _Instance;
    static inline bool isInitDefaultScale = false;

    VQ_EXPOSE(VantrySetting, timeScale, vrTeleport, antiAliasing, SetEnableVRMode, SetActiveSceneShop3)
};

}  // namespace vq::app::vr_interaction
