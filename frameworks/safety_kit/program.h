#pragma once

#include "frameworks/safety_kit/manager_sound.h"

/// The spine of a safety-training lesson: the program manager that lives across its scenes, the clean-up scene
/// through which every scene change passes, the language texts and the base of the lesson managers.
namespace vq::app::safety_kit {

class Frax_Canvas_ProgramPopup;
class Touch;

/// The records of a language texts file: "Root/Element", each with a "Name" and one child per language.
class LanguageTexts {
public:
    /// Throws a Fault on malformed text.
    void load(StringView xml);
    /// The first record's text in `language`; "" (logging the key and " Not Found") when there is none or it is empty.
    /// A record without that language throws a Fault, as a broken texts file should be seen.
    String find(StringView key, StringView language) const;
    bool empty() const { return nodes_.empty(); }

private:
    List<XmlElement> nodes_;
};

/// Fills the numbered places of `format` with `numbers`; a malformed format, or one that wants more numbers than
/// there are, is logged and comes back as it stands.
String formatTexts(const String& format, const List<float>& numbers);

/// Holds the templates that a scene may need before it holds their objects.
class PrepareObject : public Component {
public:
    List<Ref<Node>> Prefabs;

    VQ_EXPOSE(PrepareObject, Prefabs)
};

/// Keeps the lesson's state across its scenes and changes scenes through "Middle". The copies differ only in the
/// options below; the laboratory's are the defaults of its template.
class Frax_Manager_Program
    : public UniqueComponent<Frax_Manager_Program, SingletonRules{.home = "",
                                                                  .keepAcrossScenes = Keep::WhenClaimed,
                                                                  .duplicate = Duplicate::RemovesItsObject}> {
public:
    enum class PhaseInfo {
        Start = 0,
        Nose = 1,  ///< the fine-dust steps from here to `Step2_Lung`
        Step2_Main,
        Step2_Nose,
        Step2_Bronchial,
        Step2_Lung,
        Fire = 11,
        FireOff = 18,
        EyeHurt = 19,
        Pour = 20
    };
    enum class Playstyle { Joystic, Gyro, Calder };
    enum class Quality { High = 2, Low = 3 };
    enum class BuildType { Test, Provision };
    /// How the copy reads "Setting.txt": not at all (it applies `quality`), or its two-field line; `Untouched` leaves
    /// the file, the frame rate and the textures to the settings window.
    enum class SettingFile { None, StyleAndQuality, Untouched };
    struct ClearLog {
        List<bool> chapters;

        VQ_EXPOSE(ClearLog, chapters)
    };

    bool isCleared = false;
    PhaseInfo phase = PhaseInfo::Start;
    int riqColor = 0;
    String nowScene;
    String targetScene;
    int lifeDecre = 0;
    int selectedChapter = 0;  ///< 0: none chosen, else 1 or 2
    bool isOnBook = false;
    ClearLog clearLog;
    bool openSetting = false;
    Ref<Frax_Canvas_ProgramPopup> canvProg;
    Ref<Touch> touch;
    float fadeTime = 0.5f;  ///< seconds of a scene fade
    Playstyle playStyle = Playstyle::Gyro;
    Quality quality = Quality::High;
    BuildType buildType = BuildType::Test;
    String settingPath;
    String xmlFilePath;  ///< the texts' data file, as "Language/Korean"
    String language;
    bool moveWait = false;

    // Per-copy options.
    SettingFile settingFile = SettingFile::None;
    /// The school's stereo switch sets the AR camera's VR flag on when it ends, also when it switches stereo off.
    bool xrSetsVrFlag = false;
    /// The school resets no chapter on "Cover" and leaves the AR camera's flag alone there.
    bool resetsChapterOnCover = true;
    /// The back key leads to "Cover", and there to "Main"; the bicycle lesson's scenes handle the key themselves.
    bool handlesBackKey = true;
    /// The stereo switch sets the AR camera's VR flag on when it switches stereo on, and leaves it when it switches
    /// off.
    bool xrOnSetsVrFlag = false;
    /// The scene that every change passes through; the playground's is its loading scene.
    String middleScene = "Middle";
    /// A texts record without the language reads as "" (logged once) instead of failing.
    bool toleratesMissingTexts = false;

    /// The cached manager, else an active one of the running lesson, else one made from the template "PrepareObject"
    /// (or the packaged "SystemPrefabs/Manager_Program") holds; empty when there is none of these.
    static Ref<Frax_Manager_Program> Inn();

    /// A name that the lesson's package has no scene for, or "" with nothing asked for, is logged and refused, so the
    /// pupil never stays in "Middle".
    void Load_Scene(String _sceneName);
    /// Leaves for "Main" at once: the AR camera's flag off, the lesson's own objects (this manager too) destroyed.
    static void ExitToMain();
    /// The way back of the lessons whose home is their index: the AR camera's flag off; outside `home` to `home`
    /// (through "Middle" when `throughProgram`, else directly); in `home` itself to "Main".
    static void ExitRule(const String& home, bool throughProgram);
    void SettingInit();
    void Save_Setting();
    /// Loads the stereo device "Calder" or "None", waits a frame, switches stereo, then calls back.
    Routine Set_XR(bool _isOn, Callback<> _callback);
    void SetPopup();
    void OffPopup();
    String Set_Language(String objName);
    void Setting_XML();

    /// Gives the application back as the lesson found it and destroys the manager; loading "Main" does it too.
    void release();

private:
    void wake() override;
    void update() override;
    void onDestroy() override;
    void OnSceneLoaded(String name);
    void applyQuality();

    LanguageTexts nodes;
    struct Found {
        int qualityLevel = 0, textureLimit = 0, frameRate = 60;
        float timeScale = 1;
        bool screenKeptOn = false;
    } found_;
    bool released_ = false;
    bool toldMissingTexts_ = false;

    VQ_EXPOSE(Frax_Manager_Program, isCleared, phase, riqColor, nowScene, lifeDecre, selectedChapter, isOnBook,
              clearLog, openSetting, canvProg, touch, fadeTime, playStyle, quality, buildType, xmlFilePath, language,
              moveWait, settingFile, xrSetsVrFlag, resetsChapterOnCover, handlesBackKey, xrOnSetsVrFlag, middleScene,
              toleratesMissingTexts, Load_Scene, SetPopup, OffPopup, Save_Setting)
};

/// Applies the exit rule when the back key goes down.
class Frax_BackKey : public Component {
public:
    String homeScene;
    bool throughProgram = true;
    /// Outside `homeScene` the program manager goes too, so that the home starts afresh with its own.
    bool freshHome = false;

private:
    void update() override;

    VQ_EXPOSE(Frax_BackKey, homeScene, throughProgram, freshHome)
};

/// The clean-up scene "Middle": switches stereo off, releases what nothing uses and loads the scene asked for.
class Memory_Clear : public Component {
public:
    bool stereoOff = true;  ///< the school's copy leaves stereo as it is

private:
    void start() override;

    VQ_EXPOSE(Memory_Clear, stereoOff)
};

/// Lesson managers derive from this, so that buttons, zones and relays reach the scene's one without knowing it.
class Frax_SceneManager : public Component {
public:
    virtual void Quiz_Correct() {}
    virtual void Quiz_Incorrect() {}
    virtual void Next_Phase() {}
    virtual void ReturnQuiz() {}
    virtual void SetOtherEvent() {}
    virtual void CheckAnswer(bool) {}
    virtual void ReturnCover() {}

    /// The first of the scene, or empty.
    static Ref<Frax_SceneManager> find() { return findComponent<Frax_SceneManager>(); }

    VQ_EXPOSE(Frax_SceneManager, Quiz_Correct, Quiz_Incorrect, Next_Phase, ReturnQuiz, SetOtherEvent, CheckAnswer,
              ReturnCover)
};

/// The school's cover: the curtain lifts on the first frame; the next call lowers it and loads `nextScene`.
class Frax_Manager_Cover : public Frax_SceneManager {
public:
    Ref<Image> fadeImage;
    String nextScene = "#0_Scene_Index";
    Ref<Image> playStyleSelect;

    void Next_Phase() override;

private:
    void start() override;

    int phase = 0;

    VQ_EXPOSE(Frax_Manager_Cover, fadeImage, nextScene, playStyleSelect)
};

/// The popup that the program manager opens: on the screen, or in the world before the viewer.
class Frax_Canvas_ProgramPopup : public Component {
public:
    enum class UseCanvasType { ScreenOverlay, ScreenSpace, WorldPosition };

    UseCanvasType useCanvas = UseCanvasType::WorldPosition;
    Ref<Canvas> popup;
    Ref<Node> popupContent;
    Ref<Node> popupPosi;  ///< where it shows, and where it is parked
    /// Per copy: the laboratory's opens by its `useCanvas`; the others on the screen, or in the world in stereo.
    bool opensByUseCanvas = true;

    void SetPopup();
    /// In the world before the main camera, facing it.
    void WorldPopupSet();
    /// Parked under `popupPosi` and hidden.
    void OffPopup();
    bool isOpen() const { return popup && popup->node().activeInHierarchy(); }

    VQ_EXPOSE(Frax_Canvas_ProgramPopup, useCanvas, popup, popupContent, popupPosi, opensByUseCanvas, SetPopup,
              WorldPopupSet, OffPopup)
};

}  // namespace vq::app::safety_kit
