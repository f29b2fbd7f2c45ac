/*
 * Declares the parts of an activity in which sixteen creatures are sorted by four two-valued
 * traits until one is left. A tap on a creature brings up its close-up, where it can be taken as
 * the target. Each of the four steps then runs through the trait popup and the value popup, and
 * the creatures walk between the boards according to the choice. The manager keeps the choices of
 * all steps, and the result popup turns them into a creature number and compares it with the
 * target.
 */
#pragma once

#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/markers/handlers.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::m210001010 {

using namespace marker_kit;

// Sorting on two boards: the pupil picks a target creature, then sends the herd between the boards by four trait
// choices. Traits: 0 head, 1 body pattern, 2 eyes, 3 legs.

enum class Phase_m210001010 {
    Intro = 0,
    SelectBug = 1,
    WaitReady = 2,
    WaitMarker2 = 3,
    SortReady = 4,
    Sort = 5,
    Finish = 6,
    Last = 7
};

enum class BugState_m210001010 { Idle = 0, Rotate = 1, Roam = 2, Move = 3, Zoom = 4, Select = 5 };

/// One roaming creature of the two boards.
class Bug_m210001010 : public Component {
public:
    int BugIndex = 0;
    // Each trait is 0 or 1, and together they give the creature number with the weights 8, 4, 2
    // and 1. Creature 5 has a round head (0), stripes (1), two eyes (0) and four pairs of legs
    // (1): 0 + 4 + 0 + 1.
    int HeadType = 0, PatternType = 0, EyeType = 0, LegType = 0;
    Ref<Node> SelectPopup, Mark;
    BugState_m210001010 BugState = BugState_m210001010::Idle;
    float speed = 2;
    Ref<Node> Destination;
    Vec3 DestPos;
    float max_x = 1, max_y = 1;
    float time = 1;

    void Init(float x, float y, float s);
    void SetState(BugState_m210001010 state);
    Vec3 GetRandomLocalPos() const;
    void SetDestination();
    void Reposition();
    void SetSelect(bool selected);
    void SetClickable(bool clickable);
    bool IsClickable() const { return is_clickable; }
    void OnClick();
    void Move(Ref<Node> dest);
    void MoveComplete();
    /// -1 for an unknown trait.
    int TraitValue(int trait) const;

private:
    void update() override;

    Ref<Animator> ani;
    Ref<Collider> col;
    // Creatures take taps from the start, until SetClickable() says otherwise.
    bool is_clickable = true;

    VQ_EXPOSE(Bug_m210001010, BugIndex, HeadType, PatternType, EyeType, LegType, SelectPopup, Mark, speed, max_x, max_y,
              Init, SetSelect, SetClickable, OnClick, MoveComplete)
};

/// The close-up in which a tapped creature is looked at and, while the target is chosen, taken.
class SelectBugManager_m210001010 : public Component {
public:
    Ref<Node> SelectBugPosition, RTTGroup, PopupGroup, PopupGroup2, Dim, OKButton;
    Ref<Layout> ButtonGrid;
    Ref<C_HandMotionGuide> Guide;
    Ref<SwipeManager_O> Swipe;
    Nodes ShowBugs;  ///< by `BugIndex`
    float Speed = 4;

    void Init();
    void SetBugOnCenter(Ref<Bug_m210001010> bug, bool select);
    void ClickOK();
    void ClickCancel();
    // True during the glide alone; IsShowing() also covers the time the creature is looked at.
    bool IsMoving() const { return is_moving; }
    /// Whether a creature is on its way into the close-up or looked at there.
    bool IsShowing() const { return bug && (is_moving || (RTTGroup && RTTGroup->active())); }

private:
    void update() override;
    void close();

    // IsShowing() needs this set together with a running glide or an active `RTTGroup`, so a
    // creature still referenced after the group is hidden does not count as shown.
    Ref<Bug_m210001010> bug;
    bool is_moving = false;

    VQ_EXPOSE(SelectBugManager_m210001010, SelectBugPosition, RTTGroup, PopupGroup, PopupGroup2, Dim, OKButton,
              ButtonGrid, Guide, Swipe, ShowBugs, Speed, Init, ClickOK, ClickCancel)
};

/// The choice of a trait for a sorting step.
class ClassifyPopup_m210001010 : public Component {
public:
    Nodes PressButtons, DimButtons;  ///< by trait
    Ref<Image> StepTitle;
    List<Shared<Texture>> StepTitleTextures;  ///< by step

    // `dimmed` holds the traits that earlier steps used up. They are refused: pressing one and
    // then the select button leaves the popup open, so no trait is sorted by twice.
    void ShowPopup(int step, const List<int>& dimmed);
    void ClickButton(int index);
    void ClickSelectButton();
    void ClosePopup() { node().hide(); }

private:
    // Starts at -1 because 0 is already a trait, the head.
    int select_index = -1;
    List<int> dimmed_traits;

    VQ_EXPOSE(ClassifyPopup_m210001010, PressButtons, DimButtons, StepTitle, StepTitleTextures, ClickButton,
              ClickSelectButton, ClosePopup)
};

/// The choice of a value of the chosen trait.
class TypePopup_m210001010 : public Component {
public:
    Ref<Image> Title;
    List<Shared<Texture>> TitleTextures;  ///< by trait
    List<Ref<Image>> ButtonNormals, ButtonOvers;
    // Two lists for each trait, one for the normal and one for the pressed look of its value
    // buttons.
    List<Shared<Texture>> HeadNormalTextures, HeadOverTextures, PatternNormalTextures, PatternOverTextures,
        EyeNormalTextures, EyeOverTextures, LegNormalTextures, LegOverTextures;

    void ShowPopup(int trait);
    void ClickButton(int index);
    void ClickBackButton();
    void ClickSelectButton();
    void ClosePopup() { node().hide(); }

private:
    int select_index = -1;

    VQ_EXPOSE(TypePopup_m210001010, Title, TitleTextures, ButtonNormals, ButtonOvers, HeadNormalTextures,
              HeadOverTextures, PatternNormalTextures, PatternOverTextures, EyeNormalTextures, EyeOverTextures,
              LegNormalTextures, LegOverTextures, ClickButton, ClickBackButton, ClickSelectButton, ClosePopup)
};

/// Names the creature that the four choices describe, and whether it is the target.
class ResultPopup_m210001010 : public Component {
public:
    // One of the two shows: the O when the described creature is the target, the X when it is
    // another.
    Ref<Node> ResultTitleO, ResultTitleX;
    Ref<Image> BugImg, Detail;
    List<Shared<Texture>> BugTextures, DetailTextures;  ///< by creature number

    /// The creature number of four trait choices, made step by step; traits that no step chose count as 0.
    static int DescribedBug(const List<int>& classifies, const List<int>& types);
    // `types` runs by step like `classifies`, not by trait. Head 1, legs 0, pattern 0 and eyes 0
    // arrive as {0, 3, 1, 2} and {1, 0, 0, 0} and describe creature 8, which is a miss if the
    // target is 9.
    void ShowResult(int target, const List<int>& classifies, const List<int>& types);
    void ClickFirst();
    void ClickReset();
    void ClosePopup() { node().hide(); }

    VQ_EXPOSE(ResultPopup_m210001010, ResultTitleO, ResultTitleX, BugImg, Detail, BugTextures, DetailTextures,
              ClickFirst, ClickReset, ClosePopup)
};

/// Runs the sorting activity.
class Manager2_m210001010 : public Component {
public:
    // One slot for the whole program, so it can name a single manager at a time.
    static inline Ref<Manager2_m210001010> Instance;

    Ref<TrackableEventRunner_O> ImageTarget_1, ImageTarget_2;
    // A creature's parent tells which board it is on: `BugParent` for the first, `BugParent2` for
    // the second.
    Ref<Node> Target1Group, Target2Group, MoveDest1, MoveDest2, BugParent, BugParent2;
    float MaxX = 1, MaxY = 1, MoveSpeed = 1;
    List<Ref<Bug_m210001010>> Bugs;  ///< by `BugIndex`
    Nodes MakerlessHideGroup;
    Nodes States;  ///< 0 ready, 1 to 4 the steps, 5 finish
    Ref<Node> StateGroup;
    List<Ref<Image>> StepBars, StepBar2s;
    List<Shared<Texture>> StepHeadTypeTextures, StepPatternypeTextures, StepEyeTypeTextures, StepLegTypeTextures;
    // The button of the first step waits while this close-up is showing, even if both boards have
    // come into view, since it would cover the viewer's hint.
    Ref<SelectBugManager_m210001010> SelectBugManager;
    Ref<ClassifyPopup_m210001010> ClassifyPopup;
    Ref<TypePopup_m210001010> TypePopup;
    Ref<ResultPopup_m210001010> ResultPopup;
    // `MarkerNoticePopup` is for a board lost during sorting, `MarkerClosedPopup` for boards lying
    // too close together. Before sorting has begun, a missing second board brings up
    // `Marker1Popup` instead.
    Ref<Node> ResetStepButton, GuidePopup, Marker1Popup, MarkerNoticePopup, MarkerClosedPopup;
    Ref<AudioSource> Sound;
    Shared<AudioClip> BugSelectAudioClip, BottomButtonAudioClip;

    void Init();
    void SetPhase(Phase_m210001010 phase);
    void ClickBug(Ref<Bug_m210001010> bug);
    void OKSelectBug(Ref<Bug_m210001010> bug);
    // The target stays open after this, and another creature can be looked at and taken.
    void CancelSelectBug(Ref<Bug_m210001010> bug);
    // `state` counts like `States`, one ahead of the step: step 0 starts from button 1, step 3
    // from button 4, and button 5 leads to the result.
    void ClickStateButton(int state);
    void ShowGuide1();
    void ShowClassifyPopup();
    void SelectClassify(int classify);
    // Drops the trait of the unfinished step. With the head used in step 1, choosing the eyes,
    // going back and choosing the pattern leaves {0, 1}, not {0, 2, 1}.
    void BackToClassify();
    void SelectType(int type);
    // The first step sends the matching creatures over; later steps send those that do not match
    // back to board 1. Round heads bring 0 to 7 to board 2, and stripes then leave 4 to 7 there.
    void MoveBugsTo2();
    void MoveBugsTo1();
    void MoveBugComplete(Ref<Bug_m210001010> bug);
    void NextStep();
    void ShowResult();
    // Brings all creatures back to board 1 and clears the steps but keeps the target.
    void ClickStepClear();
    void ClickReset() { ClickStepClear(); }
    // Goes further back than ClickStepClear(): the target is dropped too, its label goes, and the
    // guide comes up again.
    void ClickFirst();
    void SetAllBugClickable(bool clickable);
    void MarkerLessActive(bool active);
    static void RenderActive(bool active, Node& group);
    void PlaySound(Shared<AudioClip> clip);

    Phase_m210001010 CurrentPhase() const { return current_phase; }
    int CurrentStep() const { return current_step; }
    int SelectedBugIndex() const { return selected_bug_index; }
    const List<int>& SelectClassifies() const { return select_classifies; }
    const List<int>& SelectTypes() const { return select_types; }

private:
    void start() override;
    void update() override;
    void onDestroy() override;
    void putOnBoard(Bug_m210001010& bug, Ref<Node> parent);
    bool onBoard2(const Bug_m210001010& bug) const;
    void closePopups();

    Phase_m210001010 current_phase = Phase_m210001010::Intro;
    // The target starts at -1 because 0 is a creature's number.
    int bug_cnt = 0, state_cnt = 0, step_cnt = 0, current_step = 0, selected_bug_index = -1;
    List<int> select_classifies;
    // Four slots from the start, with -1 for a value not chosen yet, whereas `select_classifies`
    // starts empty and grows with the choices.
    List<int> select_types = {-1, -1, -1, -1};
    List<Ref<Bug_m210001010>> move_bugs, place2_bugs;

    VQ_EXPOSE(Manager2_m210001010, ImageTarget_1, ImageTarget_2, Target1Group, Target2Group, MoveDest1, MoveDest2,
              BugParent, BugParent2, MaxX, MaxY, MoveSpeed, Bugs, MakerlessHideGroup, States, StateGroup, StepBars,
              StepBar2s, StepHeadTypeTextures, StepPatternypeTextures, StepEyeTypeTextures, StepLegTypeTextures,
              SelectBugManager, ClassifyPopup, TypePopup, ResultPopup, ResetStepButton, GuidePopup, Marker1Popup,
              MarkerNoticePopup, MarkerClosedPopup, Sound, BugSelectAudioClip, BottomButtonAudioClip, Init,
              ClickStateButton, ShowResult, ClickStepClear, ClickReset, ClickFirst)
};

}  // namespace vq::app::m210001010
