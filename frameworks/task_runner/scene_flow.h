#pragma once

#include "frameworks/task_runner/registry.h"

/// The viewer lessons' opening when it runs across scenes: the notice points with their timer, the mode buttons that
/// load a device and then a scene, each scene's manager of scene changes and the loading scene's bar.
namespace vq::app::task_runner {

/// The notice's four points. A confirmed point cannot be taken back within `checkTime` of being confirmed; once all
/// four are confirmed, the scene "Select" is loaded through the scene manager in use.
class NoticeBtnCheck : public Component {
public:
    static constexpr int points = 4;

    List<Ref<Node>> btnOn;     ///< per point, the look of a confirmed point
    List<Ref<Node>> btnOff;    ///< per point, the look of an unconfirmed point
    List<Ref<Node>> selectOn;  ///< per point, the mark of a confirmed point
    bool isBtn[points] = {};
    float timeSpan[points] = {};  ///< seconds since each point was last confirmed
    float checkTime = 1;          ///< seconds

    /// `Index` from 1 to 4; other values change nothing.
    void ChangeBtn(int Index);

private:
    void start() override;
    void update() override;
    static void setShown(const List<Ref<Node>>& nodes, int i, bool shown);

    VQ_EXPOSE(NoticeBtnCheck, btnOn, btnOff, selectOn, ChangeBtn)
};

/// Shows its button once `checkTime` seconds have passed since it started or was reset; it never hides it.
class NoticeTime : public Component {
public:
    float checkTime = 0;  ///< seconds
    Ref<Button> button;
    float timeSpan = 0;

    void ResetTime() { timeSpan = 0; }

private:
    void start() override { timeSpan = 0; }
    void update() override;

    VQ_EXPOSE(NoticeTime, checkTime, button, ResetTime)
};

/// Each scene's one manager of scene changes; a second one in a scene removes its own object. It keeps the screen on.
/// With `throughLoadingScene` a faded change goes through the loading scene; else it loads the scene directly.
class SceneMgr : public Component {
public:
    static constexpr float fadeTime = 2;  ///< seconds of a faded change

    bool throughLoadingScene = true;
    int levelToLoad = 0;  ///< the last scene number asked for

    /// The scene manager in use: the one held, or else the first one loaded; none when there is none.
    static Ref<SceneMgr> instance();
    void LoadScene(const String& sceneName) { Scenes::load(sceneName); }
    void LoadSceneAt(int levelIndex);
    void FadeOutLoadScene(const String& sceneName) { run(fadeOutLoadeScene(sceneName, fadeTime)); }
    void QuitApp() { Application::quit(); }
    /// "Main" through the loading scene.
    void LoadingBar();

private:
    void wake() override;
    void start() override { Device::keepScreenOn(); }
    Routine fadeOutLoadeScene(String sceneName, float time);

    static inline Ref<SceneMgr> m_instance;

    VQ_EXPOSE(SceneMgr, throughLoadingScene, LoadScene, LoadSceneAt, FadeOutLoadScene, QuitApp, LoadingBar)
};

/// The scene "LoadingScene": loads `nextScene` behind a bar that follows the load, then runs on to full; the new scene
/// comes in only once the bar is full.
class LoadingSceneManager : public Component {
public:
    static constexpr const char* loadingScene = "LoadingScene";
    static inline String nextScene;

    Ref<Image> progressBar;

    static void LoadScene(const String& sceneName);

private:
    void start() override { run(LoadScene()); }
    Routine LoadScene();
    void followLoad(float progress);

    float timer_ = 0;

    VQ_EXPOSE(LoadingSceneManager, progressBar)
};

/// The mode buttons of the opening across scenes: each loads its device, switches stereo on (also for "None") and then
/// loads the scene its binding names through the scene manager in use.
class ModeSelect : public Component {
public:
    void EnableVR(const String& loadeScene) { run(LoadDevice("Cardboard", loadeScene)); }
    void DisableVR(const String& loadeScene) { run(LoadDevice("None", loadeScene)); }

private:
    Routine LoadDevice(String newDevice, String loadscene);

    VQ_EXPOSE(ModeSelect, EnableVR, DisableVR)
};

}  // namespace vq::app::task_runner
