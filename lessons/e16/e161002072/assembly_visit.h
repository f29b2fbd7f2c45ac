/*
 * Drives a narrated visit as a state machine: button presses move aState from the front to the
 * choice of course and on into the hall or the office, while the ballot follows the bill without a
 * press. Routines carry the timed parts such as voices and changing answer texts, and short
 * private helpers place venues, panels and viewpoint around the pupil. The same flow serves the
 * screen and the viewer, told apart by isHMD. Two small components beside the controller handle
 * the door and button sounds and the start in the 3D view.
 */
#pragma once
#include <optional>

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e161002072 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_SO_19_01_01,
    eAUDIO_VOICE_SO_19_02_01,
    eAUDIO_VOICE_SO_19_02_W01,
    eAUDIO_VOICE_SO_19_02_02,
    eAUDIO_VOICE_SO_19_02_02_01,
    eAUDIO_VOICE_SO_19_02_02_W01,
    eAUDIO_VOICE_SO_19_02_02_02,
    eAUDIO_VOICE_SO_19_02_02_W02,
    eAUDIO_VOICE_SO_19_02_02_03,
    eAUDIO_VOICE_SO_19_02_03,
    eAUDIO_VOICE_SO_19_02_03_01,
    eAUDIO_VOICE_SO_19_02_03_02,
    eAUDIO_VOICE_SO_19_02_04,
    eAUDIO_VOICE_SO_19_02_05,
    eAUDIO_VOICE_SO_19_02_05_W01,
    eAUDIO_VOICE_SO_19_03_01,
    eAUDIO_VOICE_SO_19_03_W02,
    eAUDIO_VOICE_SO_19_03_02_01,
    eAUDIO_VOICE_SO_19_03_02_W02,
    eAUDIO_VOICE_SO_19_03_02_03,
    eAUDIO_VOICE_SO_19_03_W03,
    eAUDIO_VOICE_SO_19_03_03_01,
    eAUDIO_VOICE_SO_19_03_03_02,
    eAUDIO_VOICE_SO_19_03_03_W03,
    eAUDIO_VOICE_SO_19_03_03_04,
    eAUDIO_VOICE_SO_19_03_W04,
    eAUDIO_VOICE_SO_19_03_04_01,
    // Values count up from 0, so this one is 27; a line inserted above shifts every later value
    // and needs the same insertion in the clip table.
    eAUDIO_VOICE_GAVEL,
};

// ACTIVE_ACTIVITY1 is the hall, 1_1 the bill, 1_2 the open ballot, 1_3 the vote just cast and 1_4
// its result; ACTIVE_ACTIVITY2 is the office, reached from 1_4 or straight from ACTIVE_SELECTMODE.
enum class ActiveState {
    ACTIVE_INIT,
    ACTIVE_START,
    ACTIVE_SELECTMODE,
    ACTIVE_ACTIVITY1,
    ACTIVE_ACTIVITY1_1,
    ACTIVE_ACTIVITY1_2,
    ACTIVE_ACTIVITY1_3,
    ACTIVE_ACTIVITY1_4,
    ACTIVE_ACTIVITY2,
};
using enum ActiveState;

/// The entries of `listLookTargetRect`.
enum EArrowTargetRect {
    eCheckButtonFrontEntry,
    eCheckButtonVoteABill,
    eCheckButtonQuestionSelect,
    eCheckButtonVoteResult,
    eCheckButtonInterview,
    eCheckButtonQuestion2Arrow,
    eCheckButtonArrowDirActive,
    eCheckButtonArrowDirActive1_2,
};

/// The door and button sounds, by their own ids; it starts silent.
class ButtonAudioTextController : public AudioTextController {
public:
    // Hides the narration's enum of the same name inside this class. Both count from 0, so
    // eAUDIO_VOICE_DOOR_OPEN equals eAUDIO_VOICE_SO_19_01_01 as a number, and an id means nothing
    // without its controller.
    enum EAUDIO_VOICE { eAUDIO_VOICE_DOOR_OPEN, eAUDIO_VOICE_BUTTON_SOUND };

private:
    void start() override { audioSourceVoice->setClip({}); }

    VQ_EXPOSE(ButtonAudioTextController)
};

/// Writes each click of the home button to the log, and starts in the 3D view.
class dasldj : public Component {
public:
    Ref<Button> HomeBg;
    Ref<VrModeSelect> vizo;

private:
    void wake() override;
    // vizo has to be assigned before the node first becomes active; the test adds the component to
    // an inactive node, fills both fields and then shows it.
    void start() override { vizo->SelectMode3D(); }

    VQ_EXPOSE(dasldj, HomeBg, vizo)
};

/// The visit to the national assembly: the front, the entrance and the choice of two courses, the plenary meeting
/// where the pupil hears a bill, votes and hears the result under the gavel, and the talk with a member in the office,
/// who answers three questions. The venues are not walked through: the one in view is moved to where the pupil
/// stands.
class MainController : public StageController {
public:
    Ref<FadeImage> FadeController;
    // The stage_menu:: prefix is needed here and below because each member bears its type's name
    // and hides it within the class.
    Ref<stage_menu::VrModeSelect> VrModeSelect;
    Ref<stage_menu::ArrowDirectionController> ArrowDirectionController;
    Ref<stage_menu::AudioTextController> AudioTextController;
    Ref<stage_menu::CaptureController> CaptureController;
    Ref<StageMenu> StageMenuController;
    Ref<Outline> Cube;
    Ref<Animator> ManAnim;
    List<Ref<AudioSource>> AudioControll;  ///< the button, the entrance and course, the capture
    List<Ref<UiRect>> listLookTargetRect;

    // Going home from the hall has to hide CanvasActivity1 and CanvasActivity1_3 again, or they
    // would hang over the front and then over the courses.
    Ref<Node> CanvasIntro, CanvasGazeSlider, CanvasSelectMode, CanvasQuitConfirm, CanvasEntryINIT, CanvasSelectActive,
        CanvasMainMenu, CanvasActivity1, CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_3, CanvasActivity1_4,
        CanvasActivity2;
    // ButtonVote1 and ButtonVote2 cast no vote: they choose the hall and the office as courses.
    // The ballots are Button_Agree, Button_Against and Button_Abstention.
    Ref<Button> Button3D, ButtonHMD, ButtonFrontEntry, ButtonExit, ButtonYes, ButtonNo, ButtonVote1, ButtonVote2,
        ButtonVoteABill_HMD, ButtonVoteResult_HMD, ButtonInterviewwithParliamentarians_HMD, Button_Start_HMD,
        Button_SelectQuestion_HMD, Button_Agree, Button_Against, Button_Abstention, Button_Question1, Button_Question2,
        Button_Question3, Button_HomeBg, Button_OfFirst, Button_ExitBg, Button_AppQuit, Button_Mute, Button_UnMute,
        Button_Capture;
    Ref<Image> Dialogue, ImageHomeBg, ImageExitBg, ImageUnderBg;
    Ref<Text> DialogTitle, DialogContents, SelectedVoteText, QuestionTitle, AnswerContents;
    Ref<Node> Questions, Answer, AnswerWays, Office, Man, Player, AssemblyFront, AssemblyConferenceEntrance,
        AssemblyMainHall;
    Shared<Texture> ButtonagreeSprite, ButtonagainstSprite, ButtonabstentionSprite, ButtonOrinAgreeSprite,
        ButtonOrinAgainstSprite, ButtonOrinAbstentionSprite;

    // Not indexed by question number: the first question alone opens with ListAnswerContents[0],
    // moves to [1] once the member talks, then shows ListQuestionTitle[1] over an empty answer.
    static const List<String> ListDialogExplainTitle, ListDialogExplainContens, ListQuestionTitle, ListAnswerContents;

    ActiveState aState = ACTIVE_INIT;

    void setActiveState(ActiveState state);
    void Loading();
    void StartActive();
    void SelectDelay();
    void OnStageChanged(int StageNum) override;
    void ShowQuestion(int key, int Textkey);
    void isHMDCheck();
    void AllReset();
    bool hmd() const { return isHMD; }

    Routine InteractiveState(int ActivityKey);
    Routine StartButtonDelay();
    Routine SelectActiveAudio(ActiveState state);
    Routine SelectQuestionAudio(String question);
    Routine AnswerCangeText(int key);
    Routine ManStartAni();
    Routine OutlineFlash();

    static const char* stateName(ActiveState state);

private:
    void start() override;
    void lateUpdate() override;
    void wireButtons() override;

    void wire(Ref<Button> button, Callback<> action);
    void sound(int n);
    void fade() { FadeController->StartFadeAnim(); }
    // The key is a plain int, and ActiveState, being a scoped enum, does not convert to it without
    // a cast.
    void go(int key) { run(InteractiveState(key)); }
    void off(std::initializer_list<Ref<Button>> buttons);
    void stageButtons(bool on);
    // A vote counts at once and only once: Button_Against leaves "[반대]" in SelectedVoteText, takes
    // its "on" picture, disables Button_Agree and puts aState at ACTIVE_ACTIVITY1_3 within the
    // same press.
    void vote(Ref<Button> button, const char* text, const Shared<Texture>& sprite);
    void question(const String& name, int key, int Textkey);
    void point(EArrowTargetRect entry);
    // The string must match the animator's parameter name exactly; the test reads the same "Talk"
    // back.
    void talk(bool on) { ManAnim->setBool("Talk", on); }
    // The venue in view belongs at local (0, 0, 0): the entrance during ACTIVE_SELECTMODE, the
    // hall during ACTIVE_ACTIVITY1.
    void arrange(Vec3 front, Vec3 entrance, Vec3 hall);
    // Sets x and z back to 0 as well. The height is 5.1 in the office and must return to 2 for the
    // courses.
    void viewpoint(float height) { Player->setLocalPosition({0, height, 0}); }
    void shown(std::initializer_list<Ref<Node>> nodes, bool on);
    Vec2 look(const Node* node = nullptr) const;
    bool nearTheMiddle(const Node& node) const;
    void stand(Node& panel, Vec2 way);
    void waysInView(Node& panel);
    // A still gaze presses buttons in the viewer, so a panel has to come up whole in view yet keep
    // its ballots off the spot where the eyes rest.
    void inView(Node& panel, std::optional<float> belowGaze = {});
    void dialogue(int entry);
    // The back key asks with time still running (scale 1), while ButtonExit stops it (scale 0); a
    // paused scale has to be 1 again by the time the main scene loads.
    void openQuit(bool pauses);
    Routine voices(std::initializer_list<EAUDIO_VOICE> lines);
    Routine untilQuiet();

    bool isHMD = false;
    bool Toggle = false;
    Vec3 PrevFront, PrevConferenceEntrance, PrevMainHall;

    // Loading, StartActive and SelectDelay are exposed beside the fields; running state such as
    // aState, isHMD and Toggle is left out.
    VQ_EXPOSE(MainController, FadeController, VrModeSelect, ArrowDirectionController, AudioTextController,
              CaptureController, StageMenuController, Cube, ManAnim, AudioControll, listLookTargetRect, CanvasIntro,
              CanvasGazeSlider, CanvasSelectMode, CanvasQuitConfirm, CanvasEntryINIT, CanvasSelectActive,
              CanvasMainMenu, CanvasActivity1, CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_3,
              CanvasActivity1_4, CanvasActivity2, Button3D, ButtonHMD, ButtonFrontEntry, ButtonExit, ButtonYes,
              ButtonNo, ButtonVote1, ButtonVote2, ButtonVoteABill_HMD, ButtonVoteResult_HMD,
              ButtonInterviewwithParliamentarians_HMD, Button_Start_HMD, Button_SelectQuestion_HMD, Button_Agree,
              Button_Against, Button_Abstention, Button_Question1, Button_Question2, Button_Question3, Button_HomeBg,
              Button_OfFirst, Button_ExitBg, Button_AppQuit, Button_Mute, Button_UnMute, Button_Capture, Dialogue,
              ImageHomeBg, ImageExitBg, ImageUnderBg, DialogTitle, DialogContents, SelectedVoteText, QuestionTitle,
              AnswerContents, Questions, Answer, AnswerWays, Office, Man, Player, AssemblyFront,
              AssemblyConferenceEntrance, AssemblyMainHall, ButtonagreeSprite, ButtonagainstSprite,
              ButtonabstentionSprite, ButtonOrinAgreeSprite, ButtonOrinAgainstSprite, ButtonOrinAbstentionSprite,
              Loading, StartActive, SelectDelay)
};

}  // namespace vq::app::e161002072
