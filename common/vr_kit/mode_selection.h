#pragma once

#include "common/ar/runtime_controllers.h"
#include "common/camera/camera_facing.h"
#include "engine/engine.h"

namespace vq::app::VR_Common_by_quib {

/// The kit's mode keeper, with a flag of its own. It also switches the video background off.
class InitCalder : public VrModeKeeper<InitCalder> {
public:
    void SetStereoviewDivider();

private:
    void start() override;

    VQ_EXPOSE(InitCalder, _stereoViewDivider, SetStereoviewDivider, ActivateDatasets)
};

/// The kit's mode menu: it hides before the switch, shows `_loadingObj` after it, and leaves once, by the exit rule.
class SelectMode : public ModeMenuOf<InitCalder> {
public:
    SelectMode() {
        hidesFirst = true;
        exitBy = ModeMenuExit::ByTheExitRule;
    }

private:
    VQ_EXPOSE(SelectMode, _loadingObj, SelectModePlay, QuitApp)
};

/// Hides itself at its start. Shown, it spins an image for a while and hides again.
class LoadingManager : public Component {
public:
    Ref<Image> _loadingImg;
    float _loadingTime = 3;  ///< seconds

private:
    void start() override { node().hide(); }
    void update() override;

    float _currentTime = 0;

    VQ_EXPOSE(LoadingManager, _loadingImg, _loadingTime)
};

/// Lifts a canvas above all others.
class CameraUI : public Component {
public:
    Ref<Canvas> _canvas;

private:
    void wake() override;

    VQ_EXPOSE(CameraUI, _canvas)
};

/// Copies the main camera's local rotation.
class FollowCamRot : public FacingCamera {
public:
    FollowCamRot() {
        followsMainCamera = true;
        turn = Turn::TurnsLikeItLocally;
    }

private:
    VQ_EXPOSE(FollowCamRot)
};

}  // namespace vq::app::VR_Common_by_quib
