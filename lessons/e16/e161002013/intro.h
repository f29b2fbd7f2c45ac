#pragma once

#include "lessons/e16/e161002013/spine.h"

namespace vq::app::e161002013 {

/// Loads the lesson behind a bar that fills with the load and jumps to full once only the swap remains.
class CIntro : public Component {
public:
    static constexpr float LOAD_READY_PERCENTAGE = 0.9f;

    String sceneName;
    Ref<Image> _loadingProgress;

    void ChangeScene(String name);

private:
    void start() override;
    Routine LoadingSceneRealProgress(String name);

    Shared<SceneLoad> sceneAO;

    VQ_EXPOSE(CIntro, sceneName, _loadingProgress, ChangeScene)
};

/// Darkens the view, loads the next of the lesson's scenes, and lightens it again. It outlives the scenes it loads.
class SceneLoadManager : public Component {
public:
    enum class SceneFadeState { In, Out };

    static inline Ref<SceneLoadManager> instance;

    Ref<Node> objFadePanel;
    List<String> buildOrder;  ///< the lesson's scenes, first first
    int sceneIndex = -1;

    void OnStartFullScreen(bool willRunFullScreen);
    void LoadNextScene(bool isFirst) { run(CorLoadNextScene(isFirst)); }
    void FadeScene(float value, SceneFadeState state);
    void Quit();
    /// Ends the one that lives across scenes, as the lesson leaves.
    static void release();

private:
    void wake() override;
    Routine CorLoadNextScene(bool isFirst);

    VQ_EXPOSE(SceneLoadManager, objFadePanel, buildOrder, sceneIndex, OnStartFullScreen, LoadNextScene, FadeScene, Quit)
};

}  // namespace vq::app::e161002013
