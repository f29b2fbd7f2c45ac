/*
 * Runs a two-room laboratory lesson about precipitates, played by gaze or touch, on the screen or
 * in a viewer. The manager moves from the mode choice and the title through a fade into the first
 * room, whose steps run from the bottle and the bag to a labelling quiz and its analysis.
 * Finishing that room opens the door to the second one, where three colour quizzes earn the paints
 * for a final colouring, and a way leads back to a fresh first room. Buttons and finished scene
 * events drive the public methods, which share the scene state, the quiz selections and the
 * completion flags. The edge arrows and the tilting rack are components of their own.
 */
#pragma once

#include "engine/render/effects/outline.h"
#include "frameworks/marker_kit/gaze/view_triggers.h"
#include "frameworks/marker_kit/motion/tilt_rotator.h"
#include "frameworks/marker_kit/script/scene_events.h"
#include "frameworks/marker_kit/script/scripted_scene.h"
#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::m220001101 {

using marker_kit::Nodes;
using Scenes = List<Ref<marker_kit::Scene_O>>;
using Outlines = List<Ref<Outline>>;
using Animators = List<Ref<Animator>>;
using Texts = List<String>;

// Home leads to Mission01 from either room, not back to Title or SelectMode, so a state reached by
// Home has to start the first room afresh.
enum class Scene_State_m220001101 { SelectMode, Title, Mission01, Mission02 };

/// Keeps an arrow at the edge of the view that points towards a target out of sight.
class Indicator_m220001101 : public Component {
public:
    Ref<Camera> Camera;
    Ref<Node> Target, ActiveGroup;
    Ref<UiRect> Indicator, Arrow;
    // Widens the view range of 0 to 1 before a target counts as out of sight, so the arrow doesn't
    // appear for one just past the edge. With 0.1, a target at x 1.05 still hides it and one at
    // 1.3 shows it.
    float Offset = 0;
    // The arrow's furthest position to either side of the centre, in the units of its placing:
    // with 500 and 300, a target past the lower left corner puts it at (-500, -300).
    float MaxX = 1, MaxY = 1;
    // halfX decides the side for a target behind the camera, where left and right are mirrored: a
    // view x above it sends the arrow to the left edge.
    float halfX = 0.5f, halfY = 0.5f;

    /// Where the arrow sits for a target at this view position, and whether it shows at all.
    struct Placing {
        bool shown = false;
        // An axis on which the target is within the view keeps its view value instead of going to
        // an edge: view (1.3, 0.5) with MaxX 500 gives (500, 0.5).
        Vec2 at;
        float degrees = 0;
    };
    // Works from the view position and the limits alone, so it can be checked without a camera or
    // a scene. A negative z means the target is behind: the arrow then shows even for a position
    // inside the view, and the position is mirrored. With MaxX 500 and halfX 250, view (600, 0.2,
    // -1) gives x -500, as 600 exceeds 250, and y 1 - 0.2 = 0.8.
    Placing place(Vec3 view) const;

private:
    void wake() override;
    void lateUpdate() override;

    VQ_EXPOSE(Indicator_m220001101, Camera, Target, ActiveGroup, Indicator, Arrow, Offset, MaxX, MaxY, halfX, halfY)
};

/// Leans the rack of glasses while the viewer tilts the head sideways over the table.
class CameraRotate_m220001101 : public marker_kit::TiltRotator {
public:
    // Choosing the rule is all this class adds; the motion itself comes from the base. A head
    // tilted 30 degrees leans the rack, and a level head has to bring it back to exactly the
    // identity rotation, with its sign hidden.
    CameraRotate_m220001101() { rule = Rule::Lean; }

private:
    VQ_EXPOSE(CameraRotate_m220001101)
};

/// The laboratory: the mode choice, the title, and two rooms, each reached through a fade.
class Manager_m220001101 : public Component {
public:
    Scene_State_m220001101 SceneState = Scene_State_m220001101::SelectMode;
    Nodes EnvironmentScenes;

    Ref<Node> UserHead;
    Ref<Camera> MainCamera, UICamera;
    Ref<Graphic> Reticle;
    Color ReticleTitleColor = Color::white, ReticleInGameColor = Color::white;
    Ref<Node> UIFadePanel, BlockPanel, TransparentBlockPanel, SystemUI, HomeButton;

    // The first room.
    Nodes Mission01Popups;
    Scenes Scene01Events;
    Ref<marker_kit::Scene_Event_Popup_O> SceneEventPopups_Mission01_1;
    Ref<Node> Popup_Mission01Content3D, Popup_Mission01ContentHMD;
    Ref<Outline> Mission01BottleOutline, Mission01BagOutline, Mission01DoorOutline;
    Ref<Outline> Mission01DropTableGlass01Outline, Mission01DropTableGlass02Outline, Mission01DropTableGlass03Outline;
    Ref<Node> Mission01BottleButton, Mission01BottleButtonObject, Mission01BagButton, Mission01DropTableGlassButton;
    // The zoom button must not outlive its step. If it stayed active after Home, choosing it would
    // bring up the label quiz while the fresh room is still at the bottle.
    Ref<Node> Mission01ZoomTestTubeButton, Mission01DoorButton;
    Ref<Animator> Mission01WaterAni, Mission01BottleAni, Mission01Prop_Anim, Mission01DoorAni;
    // Each arrow waits for its own step: the first room begins with the bottle's alone active, and
    // that one still hides while the bottle is in view.
    Ref<Indicator_m220001101> Mission01BagIndicator, Mission01PostItIndicator, Mission01BottleIndicator;
    Ref<Indicator_m220001101> Mission01DoorIndicator;
    Ref<Node> Mission01BoardCanvas, Mission01TableCanvas;
    Ref<Node> Mission01DropTableLabelGroup, Mission01DropTableTubeLabel, Mission01AnalysisTableLabelGroup;
    Ref<Node> Mission01PostItQuizPopup, Mission01QuizPopupTitle, Mission01QuizButtonGroup;
    Ref<Node> Mission01QuizCorrectPopup, Mission01QuizWrongPopup, Mission01QuizNotAllPopup;
    Nodes Mission01BoardPostIts, Mission01BoardPostItButtons, Mission01PostItPointers;
    Nodes Mission01GlassTopPostItPositions, Mission01GlassTopPostItPostionButtons;
    Nodes Mission01GlassTopPostIts, Mission01GlassTopPostItTexts;
    Ref<Animator> Mission01GlassTopItPositionAni, Mission01PostItQuizCheckButtonAni;
    Ref<Node> Mission01AnalysisPopup, Mission01DepthStudyPopup, Mission01GuideMission02Popup;
    Ref<Node> Mission01CheckMission01Complete, Mission01NextPopup, Mission01TubeObjectGroup;
    Ref<marker_kit::Scene_Event_Audio_O> Narration;
    Ref<marker_kit::SoundPlayEvent> SoundPlayEvent;
    Ref<AudioSource> AffordanceSound;
    Vec2 Mission01PlayerDegrees;
    Vec3 Mission01PlayerPosition;

    // Seconds before the door button returns after the pupil closes the request to finish the
    // experiment first. The button is hidden meanwhile, so a gaze resting there can't choose it
    // again at once.
    float Mission01DoorButtonDelayTime = 3;
    // Indexed by tube, holding the label that belongs there: tube 0 takes label 1, tube 1 takes
    // label 0 and tube 2 takes label 2.
    List<int> mission01QuizAnswers{1, 0, 2};
    // Matches the length of the answer list and of the placement list, so the three have to change
    // together.
    int missionSolutionNum = 3;
    // The label the pupil is holding, or -1 for none. It decides whether choosing a tube puts a
    // label down or picks one up.
    int mission01QuizSelected = -1;
    // Indexed by tube, holding the label set on it, or -1 for an empty tube. Placing each label on
    // the tube of its own number gives {0, 1, 2}, which fails the check; swapping the first two
    // gives {1, 0, 2}, which passes.
    List<int> mission01GlassTopAttachedPostItIndexs{-1, -1, -1};
    // Follows the mode button, and the title's instructions differ with it: one text for the
    // viewer, another for the screen.
    bool isHMDMode = false;
    bool isFirstSelectPostIt = true;
    bool isFirstMission01QuizAllSelected = true;
    // Becomes true once the analysis has ended, also when it was skipped. Until then the door only
    // asks the pupil to finish the experiment. A return to the first room, by Home or by the
    // second room's door, sets it back to false.
    bool isClearMission01 = false;

    // The numbers are text that picks the voice clip: "2" plays the clip named N2. Without a
    // gyroscope the bottle leads straight to the bag, so "1" is not spoken.
    String NarrationNumMission01Bottle = "1", NarrationNumMission01Bag = "2";
    String NarrationNumMission01DropTableGlassButton = "3", NarrationNumMission01PostIt = "4";
    String NarrationNumMission01QuizWrong = "5", NarrationNumMission01QuizCorrect = "6";

    // The second room.
    Scenes Scene02Events;
    // The opening text asks for the bag only until it is open, then has to go, so that it doesn't
    // stand over the quizzes. The closing text takes the same board once the room is painted.
    Ref<marker_kit::Scene_Event_Text_O> Mission02EventText, Mission02EndEventText;
    Texts Mission02EventIntoTexts, Mission02EventEndTexts;
    Ref<Outline> Mission02BagOutline, Mission02BottleOutline;
    Ref<Outline> Mission02Glass01Outline, Mission02Glass02Outline, Mission02Glass03Outline;
    Ref<Node> Mission02BagButton, Mission02BottleButton;
    Ref<Node> Mission02Glass01Button, Mission02Glass02Button, Mission02Glass03Button;
    Ref<Animator> Mission02Prop_Anim, Mission02SedimentAni, Mission02BottleAni;
    Ref<Node> Mission02ActivityPanel;
    Ref<marker_kit::Scene_Event_Popup_O> SceneEventPopupMission02Color, SceneEventPopupMission02Complete;
    Texts Mission02SedimentTriggers, Mission02BottleTriggers;
    Ref<Node> Mission02QuizQuestion, Mission02QuizAnswer, Mission02QuizWaterText;
    Nodes Mission02QuizSolutions;
    Ref<UiRect> Mission02QuizQuestionLine01, Mission02QuizQuestionLine02;
    List<float> Mission02QuizQuestionLine01Sizes, Mission02QuizQuestionLine02Sizes;
    Texts Mission02SedimentColors;
    // The title carries markup: for the first quiz, a colour tag encloses the word for yellow and
    // the plain sentence follows it.
    Ref<Text> Mission02QuizTitleText, Mission02QuizQuestionText;
    String Mission02QuizTitleSentence, Mission02QuizQuestionSentence, Mission02QuizQuestionSentence2;
    Texts Mission02QuizQuestionSedimentWords, Mission02QuizQuestionMatterWords;
    Ref<Text> Mission02QuizAnswerWaterText, Mission02QuizAnswerMatterText, Mission02QuizAnswerAqueousSolutionText;
    Ref<Text> Mission02QuizAnswerColorText, Mission02QuizAnswerSedimentText;
    Texts Mission02QuizAnswerMatterWords, Mission02QuizAnswerAqueousSolutionWords, Mission02QuizAnswerSedimentWords;
    // Names the colour that the chosen glass produced, not the one asked for: when yellow is
    // wanted and glass 2 is chosen, it says that a black precipitate formed.
    Ref<Text> Mission02QuizWrongText;
    String Mission02QuizWrongSenctence;
    // The obtain button belongs to a colour's first right answer; a colour reopened from the
    // palette shows its answer card without it. The replay button follows a wrong glass and goes
    // once it is chosen.
    Ref<Node> Mission02QuizObtainButton, Mission02QuizReplayButton;
    Nodes Mission02PaletteColors;
    List<Ref<marker_kit::ViewTrigger2_O>> Mission02ColorButtons;
    Ref<Animator> Mission02ColoringButton, Mission02Scene02Ani, Mission02DecalParentAni;
    Animators Mission02DecalAnis;
    Ref<Animator> Mission02DoorAni;
    Ref<Node> Mission02DoorButton, Mission02MoveToMission01Popup, Mission02ColoringCompletePopup;
    Nodes Mission02InfoPages;
    Ref<Node> Mission02InfoLeftButton, Mission02InfoRightButton;
    Vec2 Mission02PlayerDegress;
    Vec3 Mission02PlayerPosition;
    Texts NarrationNumMission02QuizWrongs{"14", "15", "16"};

    // Which of the three colours is being made. Obtaining a colour moves on to the next, and a
    // palette button sets it back to a colour already made. Quiz and glass numbers differ: quizzes
    // 0, 1 and 2 are solved by glasses 1, 2 and 0.
    int mission02QuizIndex = 0;
    int mission02QuizSelected = -1;
    List<int> mission02BottleIndexs{0, 1, 2};
    List<bool> mission02QuizChecked{false, false, false};
    bool isFirstMission02QuizCompleted = false;
    int mission02InfoIndex = 0;

    // The frame.
    void OnClick_Start3DMode();
    void OnClick_StartHMDMode();
    // Only starts the fade. The room changes later in the chain, so that the swap happens while
    // the view is covered.
    void OnClick_TitleStart() { FadeOut(); }
    void FadeOut();
    void OnEndFadeOut();
    void OnEndFadeIn();
    // Works from either room and at any step, so whatever a step has opened, such as the zoom
    // button, the quiz popup, the bag button or the painted decals, must be put away before the
    // first room shows again.
    void OnClickHomeButton();
    // SceneState has to hold the wanted scene before this is called, as the method takes no
    // argument to choose one.
    void SetCurrentStateScene();

    // The first room.
    void SkipMission01_0();
    void PrepareMission01_1();
    void StartMission01_1();
    void EndMission01_1();
    void EndMission01_2();
    void ShowBottomGlassLabels_Mission01_3();
    void EndMission01_3_BagOpen();
    void OnClickMission01_3_2_Pipette();
    void EndMission01_3_2_Drop();
    void StartMission01_3_3_ZoomTestTube();
    void SetMission01TubeLayer(int layer);
    void EndMission01_3_3_ZoomTestTube();
    void OnSelectPostIt(int index);
    // With a label in hand, the tube takes it and hands back the one it held; with empty hands,
    // the tube gives up its own. From {0, 1, 2}, choosing tube 0 picks up label 0, tube 1 then
    // takes it and returns label 1, and tube 0 takes that, leaving {1, 0, 2}.
    void OnSelectGlassTopPosition(int index);
    void ActiveMission01GlassTopPostItPostionButtons();
    // Leads to one of three popups: not all tubes labelled, wrong, or correct. After a wrong
    // answer the labels stay on the tubes, so the pupil can swap them rather than start over.
    void OnClickMission01_4_CheckButton();
    void CloseMission01_4Popup();
    void ClearPostIt();
    void EndMission01_4();
    void OnClickMission01DepthStudyButton();
    void CloseMission01DepthStudyPopup();
    // Jumps to the closing parts of the analysis rather than straight out of it, so the room still
    // ends in the usual way and counts as done a few seconds later. The skip button must go by
    // then.
    void OnClickSkipMission01_5();
    void EndMission01_5();
    // The same button serves both cases: before the first room is done it brings up the request to
    // finish, afterwards it opens the way to the second room.
    void OnClickMission02Door();
    void OnClickMission01CheckMission01CompleteClose();
    void EndOpenMission02Door();
    void ClearMission01();
    void GoToMission02();
    void PlayAffordanceSound();

    // The second room.
    void OnClickSkipMission02_2();
    void EndMission02_0();
    void EndMission02_1();
    void OnClickMission02BagButton();
    void EndMission02BagOpen();
    void ShowMission02Question();
    void ShowMission02BottleButton();
    void ShowMission02GlassButton();
    void OnClickMission02BottleButton();
    void OnClickMission02GlassButton(int index);
    void EndMission02SedimentAni();
    void ShowMission02Answer();
    void OnClickMission02ReplayButton();
    void OnClickMission02ObtainButton();
    // Serves the second room's palette: choosing a colour makes its quiz current again, so the
    // pupil can repeat the experiment.
    void OnClickMission01ColorButton(int index);
    // Available once all three colours are obtained. The decals grow to full size before the
    // completion popup appears, which takes several seconds.
    void OnClickMission02ColoringButton();
    void EndMission02();
    void OnClickMission02InfoLeftButton();
    void OnClickMission02InfoRightButton();
    void ShowMission02InfoPage();
    void SetDisableMission02InfoButtons();
    void SetEnableMission02InfoButtons();
    void PlayEventMission02IntroText(int index);
    void PlayEventMission02EndText(int index);
    void ClearEventMission02Text();
    void StopEventMission02Text();
    // Asks first: the second room is left only through the OK choice of the popup this opens.
    void OnClickGoMission01();
    void OnClickGoMission01OK();
    void OnClickGoMission01Cancel();
    void OnClickMission02Replay();
    void ResetMission02();
    void ClearMission02();

private:
    void wake() override;
    void start() override;
    void lateUpdate() override;
    // Runs over several frames, so the state does not read Mission02 as soon as the door is
    // chosen, but a few seconds later.
    Routine walkThroughDoor();
    void playSound(int index);
    void stopSound(int index);
    void stopAllSounds();
    void narrate(const String& number);
    void setOutlines(const Outlines& outlines, bool on);
    // Gathers the three separately held outlines into one list, so that setOutlines can switch
    // them together.
    Outlines dropTableGlassOutlines() const;
    Outlines mission02GlassOutlines() const;
    Nodes mission02GlassButtons() const;
    // Returns a plain pointer to an arrow that the Ref fields keep; the caller must not delete it.
    Indicator_m220001101* indicators(int index) const;
    void enterMission02();
    // Static, as it works only on the animators passed in and needs nothing from the manager.
    static void setDecalTriggers(const Animators& animators, const String& trigger);
    void setInfoButtonsInteractable(bool on);
    Ref<Node> placeButtonParent() const;
    Ref<Node> boardButtonParent() const;

    // Lists the scene's references, the settings and the public methods, while the progress of a
    // run is left out: the held label, the placements, the quiz index and the completion flags
    // start from the initialisers above. A member renamed in the class has to be renamed here too.
    VQ_EXPOSE(Manager_m220001101, SceneState, EnvironmentScenes, UserHead, MainCamera, UICamera, Reticle,
              ReticleTitleColor, ReticleInGameColor, UIFadePanel, BlockPanel, TransparentBlockPanel, SystemUI,
              HomeButton, Mission01Popups, Scene01Events, SceneEventPopups_Mission01_1, Popup_Mission01Content3D,
              Popup_Mission01ContentHMD, Mission01BottleOutline, Mission01BagOutline, Mission01DoorOutline,
              Mission01DropTableGlass01Outline, Mission01DropTableGlass02Outline, Mission01DropTableGlass03Outline,
              Mission01BottleButton, Mission01BottleButtonObject, Mission01BagButton, Mission01DropTableGlassButton,
              Mission01ZoomTestTubeButton, Mission01DoorButton, Mission01WaterAni, Mission01BottleAni,
              Mission01Prop_Anim, Mission01DoorAni, Mission01BagIndicator, Mission01PostItIndicator,
              Mission01BottleIndicator, Mission01DoorIndicator, Mission01BoardCanvas, Mission01TableCanvas,
              Mission01DropTableLabelGroup, Mission01DropTableTubeLabel, Mission01AnalysisTableLabelGroup,
              Mission01PostItQuizPopup, Mission01QuizPopupTitle, Mission01QuizButtonGroup, Mission01QuizCorrectPopup,
              Mission01QuizWrongPopup, Mission01QuizNotAllPopup, Mission01BoardPostIts, Mission01BoardPostItButtons,
              Mission01PostItPointers, Mission01GlassTopPostItPositions, Mission01GlassTopPostItPostionButtons,
              Mission01GlassTopPostIts, Mission01GlassTopPostItTexts, Mission01GlassTopItPositionAni,
              Mission01PostItQuizCheckButtonAni, Mission01AnalysisPopup, Mission01DepthStudyPopup,
              Mission01GuideMission02Popup, Mission01CheckMission01Complete, Mission01NextPopup,
              Mission01TubeObjectGroup, Narration, SoundPlayEvent, AffordanceSound, Mission01PlayerDegrees,
              Mission01PlayerPosition, Mission01DoorButtonDelayTime, mission01QuizAnswers, NarrationNumMission01Bottle,
              NarrationNumMission01Bag, NarrationNumMission01DropTableGlassButton, NarrationNumMission01PostIt,
              NarrationNumMission01QuizWrong, NarrationNumMission01QuizCorrect, Scene02Events, Mission02EventText,
              Mission02EndEventText, Mission02EventIntoTexts, Mission02EventEndTexts, Mission02BagOutline,
              Mission02BottleOutline, Mission02Glass01Outline, Mission02Glass02Outline, Mission02Glass03Outline,
              Mission02BagButton, Mission02BottleButton, Mission02Glass01Button, Mission02Glass02Button,
              Mission02Glass03Button, Mission02Prop_Anim, Mission02SedimentAni, Mission02BottleAni,
              Mission02ActivityPanel, SceneEventPopupMission02Color, SceneEventPopupMission02Complete,
              Mission02SedimentTriggers, Mission02BottleTriggers, Mission02QuizQuestion, Mission02QuizAnswer,
              Mission02QuizWaterText, Mission02QuizSolutions, Mission02QuizQuestionLine01, Mission02QuizQuestionLine02,
              Mission02QuizQuestionLine01Sizes, Mission02QuizQuestionLine02Sizes, Mission02SedimentColors,
              Mission02QuizTitleText, Mission02QuizQuestionText, Mission02QuizTitleSentence,
              Mission02QuizQuestionSentence, Mission02QuizQuestionSentence2, Mission02QuizQuestionSedimentWords,
              Mission02QuizQuestionMatterWords, Mission02QuizAnswerWaterText, Mission02QuizAnswerMatterText,
              Mission02QuizAnswerAqueousSolutionText, Mission02QuizAnswerColorText, Mission02QuizAnswerSedimentText,
              Mission02QuizAnswerMatterWords, Mission02QuizAnswerAqueousSolutionWords, Mission02QuizAnswerSedimentWords,
              Mission02QuizWrongText, Mission02QuizWrongSenctence, Mission02QuizObtainButton, Mission02QuizReplayButton,
              Mission02PaletteColors, Mission02ColorButtons, Mission02ColoringButton, Mission02Scene02Ani,
              Mission02DecalParentAni, Mission02DecalAnis, Mission02DoorAni, Mission02DoorButton,
              Mission02MoveToMission01Popup, Mission02ColoringCompletePopup, Mission02InfoPages,
              Mission02InfoLeftButton, Mission02InfoRightButton, Mission02PlayerDegress, Mission02PlayerPosition,
              NarrationNumMission02QuizWrongs, mission02BottleIndexs, OnClick_Start3DMode, OnClick_StartHMDMode,
              OnClick_TitleStart, FadeOut, OnEndFadeOut, OnEndFadeIn, OnClickHomeButton, SetCurrentStateScene,
              SkipMission01_0, PrepareMission01_1, StartMission01_1, EndMission01_1, EndMission01_2,
              ShowBottomGlassLabels_Mission01_3, EndMission01_3_BagOpen, OnClickMission01_3_2_Pipette,
              EndMission01_3_2_Drop, StartMission01_3_3_ZoomTestTube, SetMission01TubeLayer,
              EndMission01_3_3_ZoomTestTube, OnSelectPostIt, OnSelectGlassTopPosition,
              ActiveMission01GlassTopPostItPostionButtons, OnClickMission01_4_CheckButton, CloseMission01_4Popup,
              ClearPostIt, EndMission01_4, OnClickMission01DepthStudyButton, CloseMission01DepthStudyPopup,
              OnClickSkipMission01_5, EndMission01_5, OnClickMission02Door, OnClickMission01CheckMission01CompleteClose,
              EndOpenMission02Door, ClearMission01, GoToMission02, PlayAffordanceSound, OnClickSkipMission02_2,
              EndMission02_0, EndMission02_1, OnClickMission02BagButton, EndMission02BagOpen, ShowMission02Question,
              ShowMission02BottleButton, ShowMission02GlassButton, OnClickMission02BottleButton,
              OnClickMission02GlassButton, EndMission02SedimentAni, ShowMission02Answer, OnClickMission02ReplayButton,
              OnClickMission02ObtainButton, OnClickMission01ColorButton, OnClickMission02ColoringButton, EndMission02,
              OnClickMission02InfoLeftButton, OnClickMission02InfoRightButton, ShowMission02InfoPage,
              SetDisableMission02InfoButtons, SetEnableMission02InfoButtons, PlayEventMission02IntroText,
              PlayEventMission02EndText, ClearEventMission02Text, StopEventMission02Text, OnClickGoMission01,
              OnClickGoMission01OK, OnClickGoMission01Cancel, OnClickMission02Replay, ResetMission02, ClearMission02)
};

}  // namespace vq::app::m220001101
