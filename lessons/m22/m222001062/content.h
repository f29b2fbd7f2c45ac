/*
 * Declares the lesson's message names, clip keys and shared record, and its controller and view
 * pairs. The title, step 1 and step 2 each refer to the content record, which carries the mode and
 * the chosen activity across scene loads, so they must all point at the same object. Controllers
 * receive bus messages through Func_Notificaiotn and own the flow; views hold the buttons and
 * groups and call back into their controller. Step 2 reaches the activities derived from its phase
 * class through messages, with the phase number as the payload.
 */
#pragma once

#include "engine/engine.h"
#include "frameworks/message_bus/audio.h"
#include "frameworks/message_bus/services.h"

/// The hydrosphere lesson: the title and mode choice, the turning Earth and the step-2 frame on the message bus.
namespace vq::app::m222001062 {

using message_bus::Frax_AudioPlayer;
using message_bus::Frax_Controller;
using message_bus::MessageData;

/// Scene names and the lesson's own messages.
namespace m222001062_Notification {
// Also the name under which the lesson's package is looked up and opened, so it has to match the
// package as well as the scene.
inline constexpr const char* Scene_Title = "m222001062";
inline constexpr const char* Scene_Intro = "m222001062_Intro";
inline constexpr const char* Scene_Index = "m222001062_Index";
inline constexpr const char* Scene_Step1_NoneVR = "m222001062_Earth";
// The space is part of the name: the scene is asked for by this exact string.
inline constexpr const char* Scene_Step2_NoneVR = "m222001062_Fresh Water";
inline constexpr const char* Scene_Step1_VR = "m222001062_Earth VR";
inline constexpr const char* Scene_Step2_VR = "m222001062_Fresh Water VR";
inline constexpr const char* Scene_PaddyFieldLighting = "m222001062_PaddyFieldLighting";
inline constexpr const char* Scene_HouseBathroomLighting = "m222001062_HouseBathroomLighting";
// Makes step 2 show its next button; the step doesn't move on by itself.
inline constexpr const char* Step2NowPhaseEnd = "step2_nowPhaseEnd";
// Carries exactly one item, the phase number as a float made by boxed().
inline constexpr const char* Step2PhaseStart = "step2_phaseStart";
inline constexpr const char* Step2PhaseStop = "step2_phaseStop";
inline constexpr const char* Step2End = "step2_end";
}  // namespace m222001062_Notification

/// Keys of the audio players' clip tables.
namespace m222001062_AudioClipDataKey {
// The text is what the clip table is searched by, and the constant's name may differ from it, as
// here. A key that isn't in the table gives a clipLength of 0.
inline constexpr const char* BGM_Step2 = "1. Morning Town";
inline constexpr const char* ClickCommon = "sound_ClickCommon";
inline constexpr const char* SFX_WaterSteam_0 = "Water Steam_0";
inline constexpr const char* SFX_ScaleUp = "Slidewhistleup_cut";
inline constexpr const char* SFX_BuildFactoryDrop = "drop_multiple_boxes_003";
inline constexpr const char* SFX_BuildFactoryShortage = "machine_power_off";
inline constexpr const char* SFX_BuildFactorySupply = "power_hose_start_up";
inline constexpr const char* NA_Step1_0 = "step1_0";
inline constexpr const char* NA_Step1_1 = "step1_1";
inline constexpr const char* NA_Step2_0_0 = "step2_0_0";
inline constexpr const char* NA_Step2_0_1 = "step2_0_1";
inline constexpr const char* NA_Step2_0_2_0 = "step2_0_2_0";
inline constexpr const char* NA_Step2_0_2_1 = "step2_0_2_1";
inline constexpr const char* NA_Step2_0_3 = "step2_0_3";
inline constexpr const char* NA_Step2_1_0_0 = "step2_1_0_0";
inline constexpr const char* NA_Step2_1_0_1 = "step2_1_0_1";
inline constexpr const char* NA_Step2_1_1_0 = "step2_1_1_0";
inline constexpr const char* NA_Step2_1_1_1 = "step2_1_1_1";
inline constexpr const char* NA_Step2_1_2 = "step2_1_2";
inline constexpr const char* NA_Step2_2_0_0 = "step2_2_0_0";
inline constexpr const char* NA_Step2_2_0_1 = "step2_2_0_1";
inline constexpr const char* NA_Step2_2_0_2 = "step2_2_0_2";
inline constexpr const char* NA_Step2_2_0_3 = "step2_2_0_3";
inline constexpr const char* NA_Step2_2_1_0 = "step2_2_1_0";
inline constexpr const char* NA_Step2_2_1_1 = "step2_2_1_1";
inline constexpr const char* NA_Step2_2_1_2 = "step2_2_1_2";
inline constexpr const char* NA_Step2_2_2 = "step2_2_2";
inline constexpr const char* NA_Step2_2_3_1 = "step2_2_3_1";
inline constexpr const char* NA_Step2_2_3_2 = "step2_2_3_2";
inline constexpr const char* NA_Step2_2_3_3 = "step2_2_3_3";
inline constexpr const char* NA_Step2_2_3_4 = "step2_2_3_4";
inline constexpr const char* NA_Step2_2_3_5 = "step2_2_3_5";
inline constexpr const char* NA_Step2_2_3_6 = "step2_2_3_6";
inline constexpr const char* NA_Content_End = "content_end";
}  // namespace m222001062_AudioClipDataKey

/// The water-footprint uses.
namespace m222001062_InteractionKey {
inline constexpr const char* useWaterCreateJeans = "water_footprint_jeans";
inline constexpr const char* useWaterCreatePaper = "water_footprint_paper";
inline constexpr const char* useWaterCreatePizza = "water_footprint_pizza";
inline constexpr const char* useWaterDrinkWater = "water_footprint_drink";
inline constexpr const char* useWaterBrushingTeeth = "water_footprint_brushing_teeth";
inline constexpr const char* useWaterTakeShower = "water_footprint_take_shower";
inline constexpr const char* useWaterCultivateRice = "water_footprint_cultivate_rice";
inline constexpr const char* useWaterCultivateFruit = "water_footprint_cultivate_fruit";
}  // namespace m222001062_InteractionKey

/// The lesson's one record, kept in memory from scene to scene for the run.
class m222001062_ContentData : public Asset {
public:
    // None means that no mode is chosen yet; the controllers load no scene of step 1 or 2 for it.
    enum class VR_STATE { None = 0, NoneVR = 1, VR = 2 };
    // The numbers travel on the bus and are compared there, so each activity needs a value of its
    // own.
    enum class SELECT_STEP2_PHASE {
        None = 0,
        DistributionOfHydrosphere = 1,
        CirculationOfHydrosphere = 2,
        UseFreshwater = 3
    };

    VR_STATE contentVRState = VR_STATE::None;
    // Written by step 1 and by the phase selection of step 2. Func_NextPhase moves on without
    // changing it, so it isn't always the activity on show.
    SELECT_STEP2_PHASE selectStep2Phase = SELECT_STEP2_PHASE::None;
    Color paddyFieldSkyColor, paddyFieldEquatorColor, paddyFieldGroundColor;
    // True from the first title fade-in until step 2 initialises; while it is true the title skips
    // its fade.
    bool isOnceIndexFade = false;

    // Fills in only an empty choice: None (0) becomes DistributionOfHydrosphere (1), while
    // UseFreshwater (3) stays 3. This gives step 2 a phase to look up even when none was picked in
    // step 1.
    void Func_InitContentData() {
        if (selectStep2Phase == SELECT_STEP2_PHASE::None)
            selectStep2Phase = SELECT_STEP2_PHASE::DistributionOfHydrosphere;
    }

    // Lists members by name, so a renamed or removed field or method has to be changed here too.
    VQ_EXPOSE(m222001062_ContentData, contentVRState, selectStep2Phase, paddyFieldSkyColor, paddyFieldEquatorColor,
              paddyFieldGroundColor, isOnceIndexFade, Func_InitContentData)
};

using VR_STATE = m222001062_ContentData::VR_STATE;
using SELECT_STEP2_PHASE = m222001062_ContentData::SELECT_STEP2_PHASE;

/// The clip's length in seconds from a player's table; 0 when the key has no clip.
float clipLength(const Ref<Frax_AudioPlayer>& player, const String& key);

/// Opens the package of assets carried inside the lesson's package when it wakes.
class m222001062_ScriptableObjectLoad : public Component {
public:
    Shared<DataFile> assetBundleData;

private:
    void wake() override;

    Shared<Package> opened;

    VQ_EXPOSE(m222001062_ScriptableObjectLoad, assetBundleData)
};

/// The first scene: opens the lesson's package again, copies its videos and goes on to the intro.
class m222001062_ContentInitController : public Component {
public:
    // False leaves out the package opening and the loader node; the video node and the intro
    // follow either way.
    bool isTrellbinUse = false;
    // The coroutine switches this on after the package step, so it has to be inactive in the scene
    // for its components to wait that long.
    Ref<Node> contentVideoWriter;
    Ref<Node> contentDataTrellbinLoader;

    // Each call starts another run, and start() already makes the first.
    void Func_InitContent() { run(Co_InitContentProgress()); }

private:
    void start() override { Func_InitContent(); }
    Routine Co_InitContentProgress();

    VQ_EXPOSE(m222001062_ContentInitController, isTrellbinUse, contentVideoWriter, contentDataTrellbinLoader,
              Func_InitContent)
};

class m222001062_TitleView;

/// The intro and the index: fades in once, then the mode buttons lead to step 1.
class m222001062_TitleController : public Frax_Controller {
public:
    Shared<m222001062_ContentData> contentData;
    Ref<m222001062_TitleView> titleView;
    Ref<Frax_AudioPlayer> soundAudioPlayer;
    Ref<Node> fadeObject;

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;
    // Only stores the mode; Func_StartContent has to follow to leave the scene, whereas the view's
    // mode buttons do both.
    void Func_SelectPlayMode(VR_STATE _state) { contentData->contentVRState = _state; }
    // Needs a mode other than None in the record by the time the fade-out ends.
    void Func_StartContent();

private:
    // Each title that initialises forgets the earlier mode, so a replay can switch between VR and
    // tablet.
    void Func_InitController() override { contentData->contentVRState = VR_STATE::None; }

    VQ_EXPOSE(m222001062_TitleController, contentData, titleView, soundAudioPlayer, fadeObject, Func_SelectPlayMode,
              Func_StartContent)
};

// The two mode buttons store the choice and start the content, while Button_SelectMode only leads
// to the index scene and leaves the mode alone.
class m222001062_TitleView : public Component {
public:
    Ref<m222001062_TitleController> titleController;
    Ref<Node> modeSelectUI;
    Ref<Node> loadingTextObject;
    Ref<Button> vrModeButton, noneVRModeButton;

    void Func_SelectVRMode() { selectMode(VR_STATE::VR); }
    void Func_SelectTabletMode() { selectMode(VR_STATE::NoneVR); }
    void Button_SelectMode();

private:
    void wake() override;
    void selectMode(VR_STATE state);

    VQ_EXPOSE(m222001062_TitleView, titleController, modeSelectUI, loadingTextObject, vrModeButton, noneVRModeButton,
              Func_SelectVRMode, Func_SelectTabletMode, Button_SelectMode)
};

class m222001062_Step1View;

/// Step 1: the Earth turns while the narration introduces the three activities.
class m222001062_Step1 : public Frax_Controller {
public:
    Shared<m222001062_ContentData> contentData;
    Ref<m222001062_Step1View> stepView;
    // The length of the first narration is read from narationAudioPlayer's own table, so its key
    // must be there for the timing to hold.
    Ref<Frax_AudioPlayer> backgroundAudioPlayer, soundAudioPlayer, voiceAudioPlayer, narationAudioPlayer;
    Ref<Node> earthTransform;

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;
    void Func_StepStart();
    void Func_StepUnload();
    // Runs the narration alone, without the fade or the turning Earth; each call starts a further
    // run.
    void Func_Step1Start() { run(Co_Step1Start()); }
    void Func_Step2PhaseSelect(SELECT_STEP2_PHASE _phase);
    void Func_ContentEnd();

private:
    Routine Co_Step1Start();
    void turnEarth();

    VQ_EXPOSE(m222001062_Step1, contentData, stepView, backgroundAudioPlayer, soundAudioPlayer, voiceAudioPlayer,
              narationAudioPlayer, earthTransform, Func_StepStart, Func_StepUnload, Func_Step1Start,
              Func_Step2PhaseSelect, Func_ContentEnd)
};

// Holds the group of activity buttons, which takes input only between the end of its fade-in and
// the first pick.
class m222001062_Step1View : public Component {
public:
    Ref<m222001062_Step1> stepController;
    Ref<CanvasGroup> step2PhaseSelectGroup;
    Ref<Button> distributionOfHydrosphereButton, circulationOfHydrosphereButton, useFreshwaterButton;
    Ref<Node> loadingTextObject;

    void Func_ShowSelectStep2Phase();
    // Closes the group and then passes the pick on; a direct call to the controller would leave
    // the buttons open.
    void Func_Step2PhaseSelect(SELECT_STEP2_PHASE _phase);
    void Button_ApplicationQuit() { stepController->Func_ContentEnd(); }

private:
    void wake() override;

    VQ_EXPOSE(m222001062_Step1View, stepController, step2PhaseSelectGroup, distributionOfHydrosphereButton,
              circulationOfHydrosphereButton, useFreshwaterButton, loadingTextObject, Func_ShowSelectStep2Phase,
              Func_Step2PhaseSelect, Button_ApplicationQuit)
};

class m222001062_Step2View;

/// Step 2: runs the activities of its order list one after another, each after a stop of all of them.
class m222001062_Step2 : public Frax_Controller {
public:
    Shared<m222001062_ContentData> contentData;
    Ref<m222001062_Step2View> stepView;
    Ref<Frax_AudioPlayer> backgroundAudioPlayer, soundAudioPlayer, voiceAudioPlayer, narationAudioPlayer;
    // The running order, and the numbering used by Button_SelectPhaseIndex. An activity that isn't
    // listed is never started by this controller.
    List<SELECT_STEP2_PHASE> step2PhaseOrderList;
    // Zero-based place in the order list. Func_PhaseStart checks only the upper end, so whoever
    // sets this keeps it at 0 or more.
    int phaseIndex = 0;

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;
    void Func_InitStep();
    void Func_StepStart();
    void Func_Step2Start();
    void Func_PhaseStart();
    void Func_SelectPhaseFromIndex(int _index);
    void Func_NextPhase();
    void Func_PhaseEnd();
    void Func_PhaseStop();
    void Func_StepEnd();
    void Func_ReplayContent();
    void Func_ContentEnd();

private:
    void Func_InitController() override;

    VQ_EXPOSE(m222001062_Step2, contentData, stepView, backgroundAudioPlayer, soundAudioPlayer, voiceAudioPlayer,
              narationAudioPlayer, step2PhaseOrderList, phaseIndex, Func_InitStep, Func_StepStart, Func_Step2Start,
              Func_PhaseStart, Func_SelectPhaseFromIndex, Func_NextPhase, Func_PhaseEnd, Func_PhaseStop, Func_StepEnd,
              Func_ReplayContent, Func_ContentEnd)
};

// Shows and hides the controls of step 2 and passes clicks on; the controller decides which
// activity runs.
class m222001062_Step2View : public Component {
public:
    Ref<m222001062_Step2> stepController;
    Ref<Node> stepPhaseSelectUI;
    Ref<Node> loadingTextObject;
    Ref<Button> nextPhaseButton;
    Ref<CanvasGroup> stepEndPopupCanvasGroup;

    void Func_ShowNextPhaseButton() { nextPhaseButton->node().setActive(true); }
    void Func_HideNextPhaseButton() { nextPhaseButton->node().setActive(false); }
    void Func_ShowStepPhaseSelectUI() { stepPhaseSelectUI->setActive(true); }
    void Func_HideStepPhaseSelectUI() { stepPhaseSelectUI->setActive(false); }
    void Show_StepEndPopup();
    void Hide_StepEndPopup();
    // The index is a place in the order list and not a phase number: 0 means the first entry, not
    // None.
    void Button_SelectPhaseIndex(int _index);
    void Button_ContentReplay();
    void Button_ContentExit() { stepController->Func_ContentEnd(); }

private:
    void wake() override;

    VQ_EXPOSE(m222001062_Step2View, stepController, stepPhaseSelectUI, loadingTextObject, nextPhaseButton,
              stepEndPopupCanvasGroup, Func_ShowNextPhaseButton, Func_HideNextPhaseButton, Func_ShowStepPhaseSelectUI,
              Func_HideStepPhaseSelectUI, Show_StepEndPopup, Hide_StepEndPopup, Button_SelectPhaseIndex,
              Button_ContentReplay, Button_ContentExit)
};

/// An activity of step 2. It starts on "step2_phaseStart" with its own value, and resets on "step2_phaseStop".
class m222001062_Step2Phase : public Frax_Controller {
public:
    SELECT_STEP2_PHASE phase = SELECT_STEP2_PHASE::None;

    SELECT_STEP2_PHASE Phase() const { return phase; }
    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;
    // Called for every start message, whichever activity it names, so an override first asks
    // startsThis and returns when that is false.
    virtual void Func_PhaseStart(const MessageData& _data) = 0;
    // The base class doesn't call this; it passes on starts and stops only.
    virtual void Func_PhaseEnd() = 0;
    // May come to an activity that isn't running, and twice in a row: Func_NextPhase sends a stop
    // and Func_PhaseStart sends another. An override has to bear both.
    virtual void Func_PhaseStop() = 0;

protected:
    /// Whether the start message names this activity: exactly one item, and no other activity's value.
    bool startsThis(const MessageData& data) const;
    /// Moves the rig to the view point over 3 s, then calls `then`; at once when it stands there already.
    void moveToViewPoint(Ref<Node> player, Ref<Node> point, Tween& sequence, Callback<> then);

    VQ_EXPOSE(m222001062_Step2Phase, phase)
};

/// The phase value as the bus carries it.
message_bus::MessageValue boxed(SELECT_STEP2_PHASE phase);

}  // namespace vq::app::m222001062
