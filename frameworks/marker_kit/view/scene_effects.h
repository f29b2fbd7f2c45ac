#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Changes the ambient light, until it is reset or disabled.
class LightSettingChanger_G : public Component {
public:
    Color m_Color;

    void OnClick() { Environment::current()->ambient = m_Color; }
    void ResetSkyboxMat() {
        if (m_origColor && environment_) environment_->ambient = *m_origColor;
    }

private:
    void start() override {
        environment_ = Environment::current();
        m_origColor = environment_->ambient;
    }
    void onDisable() override { ResetSkyboxMat(); }

    Ref<Environment> environment_;
    std::optional<Color> m_origColor;

    VQ_EXPOSE(LightSettingChanger_G, m_Color, OnClick, ResetSkyboxMat)
};

/// Changes the sky, until it is reset.
class SkyboxChanger_G : public Component {
public:
    Shared<Material> m_targetSkyboxMat;

    void OnClick() { Environment::current()->sky = m_targetSkyboxMat; }
    void ResetSkyboxMat() { Environment::current()->sky = m_originalMat; }

private:
    void start() override { m_originalMat = Environment::atmosphere().sky; }

    Shared<Material> m_originalMat;

    VQ_EXPOSE(SkyboxChanger_G, m_targetSkyboxMat, OnClick, ResetSkyboxMat)
};

/// Sets the shadow distance from its start to its end.
class ShadowDistanceChange_G : public Component {
public:
    float m_targetDis = 0;

private:
    void start() override { m_tempDis = std::exchange(Quality::shadowDistance, m_targetDis); }
    void onDestroy() override {
        if (m_tempDis) Quality::shadowDistance = *m_tempDis;
    }

    std::optional<float> m_tempDis;

    VQ_EXPOSE(ShadowDistanceChange_G, m_targetDis)
};

/// Draws its camera's picture through the two passes of a material: a thermal camera's look. Without one it takes the
/// heat image's colours, which read the picture's brightness as heat.
class CameraEffect_G : public Component, public ImageEffect {
public:
    Shared<Material> m_Mat;
    bool m_Enable = true;
    float m_ThermalHigh = 0.3f, m_BlurAmount = 0.5f, m_DimensionsX = 0.5f, m_DimensionsY = 0.5f;

private:
    void update() override;
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    VQ_EXPOSE(CameraEffect_G, m_Mat, m_Enable, m_ThermalHigh, m_BlurAmount, m_DimensionsX, m_DimensionsY)
};

/// Gives a second camera the main one's local pose.
class ThermalCamRender_G : public Component {
public:
    Ref<Camera> m_targetCam;

private:
    void start() override { m_mainCamera = Camera::main(); }
    void update() override;

    Ref<Camera> m_mainCamera;

    VQ_EXPOSE(ThermalCamRender_G, m_targetCam)
};

/// Gives a second camera the field of view of "ARCamera", until it is clicked.
class CameraFiledChanger_G : public Component {
public:
    Ref<Camera> m_targetCam;
    bool m_isRun = false;  ///< it has stopped following

    void OnClick() { m_isRun = true; }

private:
    void start() override {
        if (const Ref<Node> source = findNode("ARCamera")) m_sourceCam = source->get<Camera>();
    }
    void update() override {
        if (!m_isRun && m_sourceCam) m_targetCam->fieldOfView = m_sourceCam->fieldOfView;
    }

    Ref<Camera> m_sourceCam;

    VQ_EXPOSE(CameraFiledChanger_G, m_targetCam, m_isRun, OnClick)
};

/// Splits the screen between two cameras.
class CameraViewportChange_G : public Component {
public:
    Ref<Camera> m_ARCamera, m_UICamera;
    Rect m_ViewportAR{0, 0, 0.5f, 1}, m_ViewportUI{0.5f, 0, 0.5f, 1};

    void OnClick() { apply(m_ViewportAR, m_ViewportUI); }
    void ResetRectModify() { apply(m_tempViewportAR, m_tempViewportUI); }

private:
    void start() override {
        m_tempViewportAR = m_ARCamera->viewport;
        m_tempViewportUI = m_UICamera->viewport;
    }
    void apply(Rect ar, Rect ui) {
        m_ARCamera->viewport = ar;
        m_UICamera->viewport = ui;
    }

    Rect m_tempViewportAR, m_tempViewportUI;

    VQ_EXPOSE(CameraViewportChange_G, m_ARCamera, m_UICamera, m_ViewportAR, m_ViewportUI, OnClick, ResetRectModify)
};

/// Scrolls its renderer's picture with the game clock.
class ScrollUV_Caustics_G : public Component {
public:
    float horizontalScrollSpeed = 0.25f, verticalScrollSpeed = 0.25f;
    bool scroll = true;

    void DoActivateTrigger() { scroll = !scroll; }

private:
    void start() override {
        _myRenderer = node().get<Renderer>();
        if (!_myRenderer) setEnabled(false);
    }
    void physicsStep() override {
        if (scroll)
            _myRenderer->material()->setTextureOffset(Vec2(horizontalScrollSpeed, verticalScrollSpeed) * Time::now());
    }

    Ref<Renderer> _myRenderer;

    VQ_EXPOSE(ScrollUV_Caustics_G, horizontalScrollSpeed, verticalScrollSpeed, scroll, DoActivateTrigger)
};

/// A diagnostic: logs its mesh's UVs in every frame.
class meshtestsc : public Component {
    void update() override {
        for (Vec2 uv : node().get<MeshRenderer>()->sharedMesh()->uvs) logInfo(toText(uv));
    }

    VQ_EXPOSE(meshtestsc)
};

/// Marks a direction for the scene's author; it has no behaviour.
class GizmoTest : public Component {
    VQ_EXPOSE(GizmoTest)
};

}  // namespace vq::app::marker_kit
