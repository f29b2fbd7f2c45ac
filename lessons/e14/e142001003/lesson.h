#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/look.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142001003 {

using namespace viewer_scene;

/// The click of every scene, and the delayed popups and fades that the scenes may call.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    using viewer_scene::ButtonEventHandler::DelayFadeOut;
    /// The same with the scene's number in the package.
    void DelayFadeOut(int sceneNum, float waitTime) { run(DelayFadeOutNumber(sceneNum, waitTime)); }

private:
    Routine DelayFadeOutNumber(int sceneNum, float waitTime);

    VQ_EXPOSE(ButtonEventHandler)
};

/// The way from the main scene to the three scenes and round them, with the shakes of an earthquake.
class MainHandler : public ButtonEventHandler {
public:
    Ref<CameraShake> m_camShake;
    Ref<Node> m_effect;  ///< shown when the popup is confirmed

    void HandleOver(Ref<Node> sender) override;

private:
    void start() override;

    VQ_EXPOSE(MainHandler, m_camShake, m_effect)
};

/// Scrolls a texture of its renderer's shared material, `uvAnimationRate` texture widths a second.
class ScrollingUVs_Layers : public Component {
public:
    Vec2 uvAnimationRate{1, 0};
    String textureName = "_MainTex";

private:
    void lateUpdate() override;

    Vec2 uvOffset;

    VQ_EXPOSE(ScrollingUVs_Layers, uvAnimationRate, textureName)
};

}  // namespace vq::app::e142001003
