#pragma once

#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::manager_kit {

/// The spine of a manager-style lesson: kept from its index scene until it leaves, it holds the play style and the
/// progress flags, switches the stereo viewer, and loads every further scene through the lesson's loading scene.
class Frax_Manager_Program : public Component {
public:
    enum class Playstyle { Joystic, Gyro, Cardboard };
    enum class PhaseInfo { Start };

    bool isCleared = false;
    List<bool> clearSheets = {false, false};  ///< one a chapter
    bool focused = false;
    bool introed = false;
    String nowScene;
    String targetScene;       ///< waits behind the loading scene; empty when none waits
    float fadeTime = 0.5f;    ///< seconds
    float selectTime = 1.5f;  ///< seconds of gaze to a click
    Playstyle playStyle = Playstyle::Gyro;
    bool started = false;  ///< the index has been shown once: later visits open its mode popup
    String bundleID;       ///< the package's file name in "AssetData"; the running lesson's code when empty
    Shared<Package> tempAsset;
    bool isTrellbin = false;  ///< the scenes come from the package; the end then leaves for "Main", else quits
    /// The lesson's index and loading scenes; the first scene's name and "CODE_#00.Loading" when empty.
    String indexScene;
    String loadingScene;
    /// A scene change and the end stop every running tween first, without completing it.
    bool killsTweens = false;
    /// Outside the package the end loads this scene rather than quitting; quits when empty.
    String restartScene;

    /// Empty while no manager is loaded.
    static Ref<Frax_Manager_Program> Inn();

    /// A name waits behind the loading scene, which calls again with the empty name to load it.
    void Load_Scene(String _sceneName);
    /// Loads "cardboard" or "None", a frame later switches stereo rendering, then calls back.
    Routine Set_XR(bool _isOn, Callback<> _callback = {});
    void Func_WaitMethod(float _time, Callback<> _callback);
    void Func_Mathod(float _time, Callback<> _callback) { Func_WaitMethod(_time, _callback); }
    Routine Func_Waiter(float _time, Callback<> _callback);
    /// Loads a scene of the package directly, past the loading scene.
    void Func_TrellbinLoad(String _loadTarget);
    Routine Func_SceneChange(String _loadTarget);
    /// Ends the lesson: from its package it leaves for "Main", otherwise the application quits. Stereo stays as it
    /// is. However the lesson is left, the manager goes once "Main" is active, closing the package.
    void Func_Restart();

    String indexName() const;
    String loadingName() const;

private:
    void wake() override;
    void start() override;
    void onDestroy() override;
    void loadNow(const String& name);
    void SceneManager_activeSceneChanged1(const String& next);

    bool keptScreenOn_ = false;

    VQ_EXPOSE(Frax_Manager_Program, isCleared, clearSheets, focused, introed, nowScene, fadeTime, selectTime, playStyle,
              started, bundleID, isTrellbin, indexScene, loadingScene, killsTweens, restartScene, Load_Scene,
              Func_TrellbinLoad, Func_Restart)
};

/// The loading scene: loads what waits behind it.
class Frax_Manager_Middle : public Component {
    void start() override { Frax_Manager_Program::Inn()->Load_Scene(""); }

    VQ_EXPOSE(Frax_Manager_Middle)
};

/// The base of a lesson's scene managers: the hooks that the kit's start and exit objects and the lesson's own objects
/// call. All do nothing here.
class Frax_SceneManager : public Component {
public:
    virtual void CheckAnswer(bool) {}
    virtual void Next_Phase() {}
    virtual void ReturnQuiz() {}
    /// Fades the scene's cover to `_endValue` and then calls back.
    virtual void Set_Fade(float, Callback<> _callback) {
        if (_callback) _callback();
    }
    virtual void Set_360Video(float) {}
    virtual int Get_Heigth() { return 0; }

    /// The first loaded one, or nothing.
    static Ref<Frax_SceneManager> Inn() { return findComponent<Frax_SceneManager>(); }

    VQ_EXPOSE(Frax_SceneManager, Next_Phase, ReturnQuiz)
};

/// Fades an image's alpha to `alpha` over `seconds`, showing it first; then calls back.
void fadeCover(Ref<Image> cover, float alpha, float seconds, Callback<> done = {});

/// The lesson's first screen: stereo off, a fade from black and the choice between the viewer and the handheld. A mode
/// chosen on it also says whether the head tracking of the content scenes turns the view (`XRRotate`'s gyro play
/// style). Where the scene gives it a `main` screen, the choice only switches the viewer and replaces `startUi` with
/// `main`, whose button leaves by `Set_NextScene`.
class Frax_Index : public Component {
public:
    Ref<Image> _fadeIMG;
    Ref<Node> ModePopup;
    List<Ref<Button>> modeButtons;  ///< the viewer's, then the handheld's
    Ref<Node> loadTXT;
    /// Gives way to the mode popup whenever it shows; none when empty.
    Ref<Node> titleScreen;
    /// The first content scene.
    String firstScene;
    /// The start screen, and the screen that replaces it once a mode is chosen; none when empty.
    Ref<Node> startUi;
    Ref<Node> main;

    void Set_ModePopup(bool _isOn);
    void Set_Mode(Frax_Manager_Program::Playstyle _style);
    /// Fades out, shows the loading notice and leaves for the first content scene, in the viewer once it is on.
    void Set_NextScene();
    void Set_Fade(float _endValue, Callback<> _callback);

private:
    void start() override;
    Routine Set_Loading();

    bool leaving_ = false;

    VQ_EXPOSE(Frax_Index, _fadeIMG, ModePopup, modeButtons, loadTXT, titleScreen, firstScene, startUi, main,
              Set_ModePopup, Set_NextScene)
};

}  // namespace vq::app::manager_kit
