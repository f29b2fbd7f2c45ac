#pragma once

#include "frameworks/content_phase/content_copy.h"

/// The managers of a content-phase lesson: the system manager that each scene base makes sure of, the scene manager
/// that lives across scene loads with its fade, and the stereo switch.
namespace vq::app::content_phase {

class Frax_SystemManager;

/// Finds the one manager of type T in the running lesson. One that is missing is made by the system manager, and is
/// found by the next call.
template <class T>
class Frax_MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (const Ref<T> cached = *instance) return cached;
        if (const Ref<T> found = firstLoaded()) return *instance = found;
        if constexpr (!std::is_same_v<T, Frax_SystemManager>) initSystem();
        return {};
    }

protected:
    static bool isTheInstance(const T& manager) { return *instance && &**instance == &manager; }

    /// A second manager of the type removes its object once another has been found.
    void wake() override {
        const Ref<T> cached = *instance;
        if (!cached || &*cached == this) return;
        if (ContentCopy::current().logsDuplicates) logInfo("Scenemanager Destroy");
        node().destroy();
    }

private:
    static Ref<T> firstLoaded() {
        for (const Ref<T>& each : findComponents<T>()) {
            if (RunningLesson::owns(each->node())) return each;
        }
        return {};
    }
    static void initSystem();

    static inline PerLesson<Ref<T>> instance;
};

/// Makes the audio and scene managers that the scene lacks, from "Prefabs/AudioManager" and "Prefabs/SceneManager".
class Frax_SystemManager : public Frax_MonoSingleton<Frax_SystemManager> {
public:
    void Func_InitSystem();

private:
    void update() override;

    VQ_EXPOSE(Frax_SystemManager, Func_InitSystem)
};

template <class T>
void Frax_MonoSingleton<T>::initSystem() {
    const Ref<Frax_SystemManager> system = Frax_SystemManager::Instance();
    if (!system) return;
    try {
        system->Func_InitSystem();
    } catch (const Fault&) {
        // A template that fails leaves this call empty; the next one searches again.
    }
}

/// The base of each lesson scene: its wake makes sure of the managers, and the scene manager calls `Func_InitScene`
/// once it has loaded the scene.
class Frax_SceneSystem : public Component {
public:
    virtual void Func_InitScene() = 0;

protected:
    void wake() override;
    /// Brightens a screen that the last scene left black. A scene left while its fade still ran (by the back key or a
    /// quit, which change the scene at once) arrives under that fade, which takes no other request, and whose own end
    /// went with the scene: the brightening then waits for the fade to end.
    void fadeInOnArrival();
    Routine Co_FadeInAfterFade();

    VQ_EXPOSE(Frax_SceneSystem, Func_InitScene)
};

/// Darkens the screen and brightens it again around scene changes: an overlay on flat screens, a world canvas at the
/// player's head in the viewer. A fade asked for while one runs is dropped with its completion.
class Frax_SceneFade : public Component {
public:
    enum class FADE_STATE { None, FadeIn, FadeOut };
    static constexpr float defaultFadeTime = 0.5f;

    Ref<Node> overlayCanvasObject;
    Ref<Image> overlayFadeImage;
    Ref<Node> worldCanvasObject;
    List<Ref<Image>> worldFadeImageList;

    FADE_STATE FadeState() const { return fadeState; }
    bool IsFading() const { return isFading; }

    void Func_FadeIn(Callback<> _event = {}) { begin(FADE_STATE::FadeIn, std::move(_event)); }
    void Func_FadeOut(Callback<> _event = {}) { begin(FADE_STATE::FadeOut, std::move(_event)); }
    /// Ends when the running fade, if any, has ended.
    Routine Co_WaitFade();

private:
    void begin(FADE_STATE state, Callback<> done);
    Routine Co_Fade(float length);
    void chooseCanvas();
    void paint(float alpha);

    FADE_STATE fadeState = FADE_STATE::None;
    float maxFadeTime = 0;
    float nowFadeTime = 0;
    List<Callback<>> fadeEndEvent;
    bool isFading = false;

    VQ_EXPOSE(Frax_SceneFade, overlayCanvasObject, overlayFadeImage, worldCanvasObject, worldFadeImageList, FadeState,
              IsFading)
};

/// Lives across the lesson's scenes and changes them: fade out, the loading scene, then the scene asked for, held
/// until it is nearly loaded.
class Frax_SceneManager : public Frax_MonoSingleton<Frax_SceneManager> {
public:
    Ref<Frax_SceneFade> sceneFade;
    String nowSceneName;

    Ref<Frax_SceneFade> SceneFade() const { return sceneFade; }
    void Func_LoadScene(String _sceneName);

private:
    void wake() override;
    void update() override;
    void onDestroy() override;
    /// "Main" ends the lesson however it was left: the layer pairs are the application's again, and the manager goes.
    void OnSceneLoaded(String name);
    Routine Co_LoadScene(String sceneName);

    VQ_EXPOSE(Frax_SceneManager, sceneFade, nowSceneName, Func_LoadScene)
};

/// The bus lesson's title: the start button fades to the mode choice; only tablet play is offered.
class Frax_TitleScene : public Frax_SceneSystem {
public:
    Ref<Node> titleUIObject;
    Ref<Node> modeSelectUIObject;

    void Func_InitScene() override {}
    void Button_Start();
    void Button_TabletMode();
    void Button_HMDMode() { logInfo("HMD 모드 미지원"); }

    VQ_EXPOSE(Frax_TitleScene, titleUIObject, modeSelectUIObject, Button_Start, Button_TabletMode, Button_HMDMode)
};

/// Puts the scene into the viewer or keeps it flat, as `vrEnable` says.
class Frax_VRModeSystem : public Component {
public:
    bool isAwake = false;
    bool vrEnable = false;

    void Func_SetVRMode(String _device);

private:
    void wake() override;
    Routine Co_SetVRMode();

    VQ_EXPOSE(Frax_VRModeSystem, isAwake, vrEnable, Func_SetVRMode)
};

/// The way out of a lesson scene: to the lesson's home scene, and from there to the catalogue with everything the
/// lesson made, kept managers included.
void leaveScene();

}  // namespace vq::app::content_phase
