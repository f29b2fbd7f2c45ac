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
    /// Per copy: a scene that no open package holds is logged and the lesson is left, rather than the pupil being
    /// kept on the loading scene.
    bool leavesWhenSceneMissing = false;

    /// Empty while no manager is loaded.
    static Ref<Frax_Manager_Program> Inn();

    /// A name waits behind the loading scene, which calls again with the empty name to load it.
    void Load_Scene(String _sceneName);
    /// Loads "cardboard" or "None", a frame later switches stereo rendering, then calls back.
    Routine Set_XR(bool _isOn, Callback<> _callback = {});
    void Func_WaitMethod(float _time, Callback<> _callback);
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
    /// False, once the lesson is being left, for a scene that cannot load.
    bool loads(const String& name);
    void SceneManager_activeSceneChanged1(const String& next);

    bool keptScreenOn_ = false;

    VQ_EXPOSE(Frax_Manager_Program, isCleared, clearSheets, focused, introed, nowScene, fadeTime, selectTime, playStyle,
              started, bundleID, isTrellbin, indexScene, loadingScene, leavesWhenSceneMissing, Load_Scene,
              Func_TrellbinLoad, Func_Restart)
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

/// The lesson's first screen: stereo off, a fade from black and the choice between the viewer and the handheld.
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

    void Set_ModePopup(bool _isOn);
    void Set_Mode(Frax_Manager_Program::Playstyle _style);
    void Set_Fade(float _endValue, Callback<> _callback);

private:
    void start() override;
    Routine Set_Loading();

    VQ_EXPOSE(Frax_Index, _fadeIMG, ModePopup, modeButtons, loadTXT, titleScreen, firstScene, Set_ModePopup)
};

}  // namespace vq::app::manager_kit
