#pragma once

#include "engine/engine.h"
#include "frameworks/safety_kit/interaction.h"

namespace vq::app::safety_kit {

class SettingCheck;

/// Counts frames over a period and, when the rate falls in a band, fires the band's event, remembers its quality
/// level and may switch to it. It can also pause the lesson for a warning.
class AutomaticQualitySetting : public Component {
public:
    static constexpr int DefaultQualityLevel = 3;

    /// One band of frame rates, both bounds excluded.
    struct AutomaticQuality {
        bool onceOptionEvent = false;
        bool rightNowChangeQualityLevel = false;
        bool sameQualityLevel = false;  ///< false: ignored while the engine runs at `qualityLevel`
        int qualityLevel = 0;
        int minimumFrame = 0, maximumFrame = 0;
        Ref<Canvas> waringCanvas;  ///< turned into the world before the event
        Event<> optionEvent;
        /// Raised each time the band acts, before `optionEvent` and also once that has fired.
        Event<> actingEvent;
        bool isOnceProcess = false;

        void Process(int _frame);

        VQ_EXPOSE(AutomaticQuality, onceOptionEvent, rightNowChangeQualityLevel, sameQualityLevel, qualityLevel,
                  minimumFrame, maximumFrame, waringCanvas, optionEvent, actingEvent)
    };

    struct Saved {
        int savedHighQualityLevel, savedLowQualityLevel, savedQualityLevel;
        int eventCount;
    };
    /// For the whole run of each lesson.
    static inline PerLesson<Saved> saved{Saved{DefaultQualityLevel, DefaultQualityLevel, DefaultQualityLevel, 0}};

    bool onceEventRunningApp = false;
    bool checkOnAwake = true;
    float waitCheckTime = 0;         ///< scaled seconds before checking, unless `checkOnAwake`
    float averageCalculateTime = 1;  ///< unscaled seconds of a period
    bool isCheck = false;
    List<AutomaticQuality> automaticOptionList;
    Ref<Node> canvas;
    Ref<Node> fadeBack;
    /// Per copy: the school's return hides the backdrop in every play style, the laboratory's in the viewer only.
    bool alwaysHidesBack = false;
    /// Per copy: the bus's counting stands still while the application is paused.
    bool pausesWithApplication = false;
    /// Colliders that take no touch while the lesson is paused, and take it again on the return.
    List<Ref<Collider>> pauseLocks;
    /// Per copy: the building's watcher logs the quality level it starts at.
    bool logsQualityOnWake = false;
    /// Per copy: `canvas` comes before the eyes in every play style, not only in the viewer's.
    bool placesCanvasAlways = false;
    /// Per copy: the notice turns with the whole view, also looking up or down, rather than with its heading only.
    bool alignsWithView = false;
    /// The lesson's settings request, found when the watcher wakes; none in a lesson without one.
    Ref<SettingCheck> settingCheck;

    void SetCheckState(bool _isCheck) { isCheck = _isCheck; }
    static void ClearSavedQualityLevel();
    void SetTimeScale(float _timeScale);
    /// With `_returnIDX` the lesson goes back to its cover, where the settings window opens.
    void ReturnTimeScale(bool _returnIDX);
    /// Raises the settings request, so that the index opens its settings window when it next comes up.
    void SettingOn();
    void CheckQualitySetting();

private:
    void wake() override;
    void update() override;
    void onDestroy() override;
    void OnApplicationPause(bool paused) { savedApplicationPause = paused; }
    Routine startChecking();

    int frame = 0;
    float time = 0;
    float oldTimeScale = 1;
    bool isPaused_ = false;
    bool savedApplicationPause = false;

    VQ_EXPOSE(AutomaticQualitySetting, onceEventRunningApp, checkOnAwake, waitCheckTime, averageCalculateTime, isCheck,
              automaticOptionList, canvas, fadeBack, alwaysHidesBack, pauseLocks, alignsWithView, placesCanvasAlways,
              logsQualityOnWake, SetCheckState, SetTimeScale, ReturnTimeScale, SettingOn)
};

/// A choice of the slow-screen notice: time runs again, and with `num` 0 the pupil leaves for the index, which opens
/// its settings window; the notice then closes.
class Interact_VRSettint : public InteractOBJ {
public:
    int num = 0;
    Ref<Node> fade;  ///< the notice's backdrop, hidden with it
    Ref<AutomaticQualitySetting> setting;
    Ref<Node> topView, sircle;
    /// Per copy: the playground shows the backdrop whenever the choice comes up.
    bool showsFadeOnEnable = false;
    /// What the scene does whenever the choice comes up.
    Event<> enabled;
    /// The way to the index for the settings.
    Event<> toSettings;

    void Func_Enter() override;

protected:
    /// The base's step, which makes the object selectable again, is left out: `isInteraction` keeps its value.
    void onEnable() override;

    VQ_EXPOSE(Interact_VRSettint, num, fade, setting, topView, sircle, showsFadeOnEnable, enabled, toSettings)
};

/// "FPS: n" on its own text, every `update_Sec` seconds.
class Frax_Check_FPS : public Component {
public:
    float update_Sec = 0.5f;

private:
    void wake() override;
    void start() override { show(); }
    void update() override;
    void show();

    Ref<Text> test_FPS;
    float deltaTime = 0;

    VQ_EXPOSE(Frax_Check_FPS, update_Sec)
};

/// A test screen: the frame rate, the quality and the saved levels, with buttons for the target rate and marks.
class SampleAutoQS : public Component {
public:
    List<Ref<Image>> changeColorImageList;
    Ref<Text> frameText, qualityText;
    float frames = 0, timeElap = 0;

    void FrameSettingButton(int _frame) { Application::setTargetFrameRate(_frame); }
    void ChangeColor(Ref<Image> _image) { _image->color = Color(1, 0, 0, 1); }
    void ClearColor();
    void LoadLevelCheckScene() { Scenes::load("Sample Level Check"); }
    void UpdateText();

private:
    void update() override;

    VQ_EXPOSE(SampleAutoQS, changeColorImageList, frameText, qualityText, FrameSettingButton, ChangeColor, ClearColor,
              LoadLevelCheckScene, UpdateText)
};

/// A test screen that runs at 15 frames a second and shows the rate measured.
class SampleNorvaleQualitySetting : public Component {
public:
    Ref<Text> frameText;
    float frames = 0, timeElap = 0;

    void UpdateText();

private:
    void start() override { Application::setTargetFrameRate(15); }
    void update() override;

    VQ_EXPOSE(SampleNorvaleQualitySetting, frameText, UpdateText)
};

/// The saved quality levels.
class SampleQualityCheck : public Component {
public:
    Ref<Text> levelText;

private:
    void update() override;

    VQ_EXPOSE(SampleQualityCheck, levelText)
};

/// "FPS : n, FrameTime : t ms" over the last second.
String frameRateText(float frames);
/// Counts one frame; true once a second has gathered.
bool countFrame(float& frames, float& timeElap);

}  // namespace vq::app::safety_kit
