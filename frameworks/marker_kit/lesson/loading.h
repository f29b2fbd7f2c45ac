#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// A button that loads the application's scene whose index follows its own among its siblings.
class SceneBridge : public Component {
public:
    void ChangeScene() { Scenes::load(node().siblingIndex() + 1); }

private:
    void start() override { node().get<Button>()->onClick.add({this, &SceneBridge::ChangeScene}); }

    VQ_EXPOSE(SceneBridge, ChangeScene)
};

/// Adds a scene to the open ones.
class LoadLevelAdditive_G : public EnableOrClick {
public:
    String m_levelName;

    void RunEvent() { Scenes::load(m_levelName, LoadMode::Add); }

private:
    void act() override { RunEvent(); }

    VQ_EXPOSE(LoadLevelAdditive_G, m_levelName, RunEvent)
};

/// Renders a camera once into a texture.
class LoadLevelInstanceManager_G : public EnableOrClick {
public:
    /// The one on the node tagged "GameController".
    static inline Ref<LoadLevelInstanceManager_G> m_instance;
    static inline Ref<Camera> m_VRcamera;

    Shared<RenderTexture> m_srcRenderTextrue;
    Ref<Camera> m_targetCamera;

    void RunEvent() {
        m_targetCamera->targetTexture = m_srcRenderTextrue;
        m_targetCamera->render();
    }

private:
    void wake() override;
    void act() override { RunEvent(); }

    VQ_EXPOSE(LoadLevelInstanceManager_G, m_srcRenderTextrue, m_targetCamera, RunEvent)
};

/// Loads the first scene of a package below the working directory.
class LoadingSceneSeconds_G : public Component {
    void start() override;

    VQ_EXPOSE(LoadingSceneSeconds_G)
};

/// Opens again the downloaded package that bears the active scene's name.
class LoadAssetBundle_O : public Component {
    void start() override;

    VQ_EXPOSE(LoadAssetBundle_O)
};

/// Loads the first scene of the package that ships among the streaming files.
class AssetbundleManager : public Component {
public:
    String path;

private:
    void start() override { LoadAB(); }
    void LoadAB();

    VQ_EXPOSE(AssetbundleManager)
};

}  // namespace vq::app::marker_kit
