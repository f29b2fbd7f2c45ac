/*
 * Declares the phases of a sorting activity and the component that runs them. Each class keeps a
 * static Instance, through which the phases and the result drawing reach one another. The
 * classifying phase records one criterion a level, and the running component holds the values that
 * head the first-level groups; the result is drawn from these two lists. In both lists -1 marks an
 * entry that has not been filled, and both have to keep three entries, because the result reads
 * them by fixed positions.
 */
#pragma once

#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/popups/page_popup.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"
#include "lessons/m21/m210001010/bugs.h"

namespace vq::app::m210001010 {

/// Offers every criterion that is neither taken nor left out, and opens the list.
void offerCriteria(Component& owner, const Ref<PopupList_O>& popup, const List<String>& spriteNames,
                   const List<int>& taken, const List<int>& leftOut = {});

/// Collecting: a touched creature is lifted into the display spot, where it can be turned, zoomed, put back or
/// dropped into the collection box.
class Phase0Manager_m210001010 : public Component {
public:
    static inline Ref<Phase0Manager_m210001010> Instance;

    Ref<Node> CollectBoxGroup, GuidePopup, HandGuide, ZoomButtonGroup;
    Ref<TweenActive_O> CatchBoxTweenActive;
    Nodes CatchedBugImgs;  ///< by `BugIndex`
    Nodes BugParents;      ///< by `BugIndex`
    List<Vec3> BugRotations;
    List<Ref<C_RotateModel>> RotateModels;
    Ref<Node> ClickPos;
    Ref<SwipeManager_O> SwipeManager;
    Ref<Animator> BugRouteAnimator;
    Ref<AudioSource> Sound;
    Shared<AudioClip> BugClickAudioClip, ZoomInAudioClip;

    void BugClick(Ref<ImagineBug_m210001010> bug);
    void BoxClick();
    void ZoomInBug();
    void ZoomOutBug();
    void StartGuide();
    void FinishGuide();
    // Starts at -1, which is no valid position, so test the result before using it on the lists
    // kept by `BugIndex`.
    int HeldIndex() const { return select_bug_index; }

private:
    // The latest copy to wake takes over Instance, unlike the result's component, which keeps the
    // first one.
    void wake() override { Instance = this; }
    void start() override;
    void update() override;
    void onDestroy() override;
    Routine CatchBug();
    void putBack(ImagineBug_m210001010& bug);
    void release();

    // Returned as it stands by HeldIndex(); the initial -1 means that no creature has been picked
    // yet.
    int select_bug_index = -1;
    Ref<ImagineBug_m210001010> selected_bug;
    BugList catchedbugs;
    float move_time = 0, zoom_in_time = 0, zoom_out_time = 0;
    bool zoom_in = false, is_first = true, catching = false;

    VQ_EXPOSE(Phase0Manager_m210001010, CollectBoxGroup, GuidePopup, HandGuide, ZoomButtonGroup, CatchBoxTweenActive,
              CatchedBugImgs, BugParents, BugRotations, RotateModels, ClickPos, SwipeManager, BugRouteAnimator, Sound,
              BugClickAudioClip, ZoomInAudioClip, BugClick, BoxClick, ZoomInBug, ZoomOutBug, StartGuide, FinishGuide)
};

/// Classifying: a tree of three levels, one criterion a level, built group by group from the creatures on display.
class Phase1Manager2_m210001010 : public Component {
public:
    // The result calls GetStepClassifies() through this, so it has to be set before the result is
    // drawn.
    static inline Ref<Phase1Manager2_m210001010> Instance;

    Ref<Node> StockGroup, RestartButton, NextButton;
    Ref<Collider2D> GuideCollider;
    List<Ref<PopupList_O>> ClassificationPopups;  ///< one per level
    Nodes StockBugs;
    List<Ref<LegacySprite>> StockBugImgs;
    List<Ref<Event_Runner_Time_O>> GuidePopupEvents;  ///< by criterion
    List<String> PopupItemSpriteNames;                ///< by criterion
    List<String> StockBugSpriteNames;                 ///< by `BugIndex`
    Shared<AudioClip> CorrectAudioClip, WrongAudioClip;

    void Init();
    void BugClick(Ref<ImagineBug_m210001010> bug);
    void SelectClassificationItem(Ref<PopupList_O> popup);
    void Restart();
    void Disable();
    // Hands out the live list, not a copy: a caller that writes to it changes the phase's own
    // state, and one that needs a stable view must copy it, as the result does. Positions are
    // levels and values are criteria, so {2, 0, 1} means criterion 2 at the first level.
    List<int>& GetStepClassifies() { return popup_step_ids; }
    int CurrentStep() const { return current_popup_step; }

private:
    void wake() override;
    void onDestroy() override;
    void SetCurrentPopup();
    void ShowGuide();
    void HideGuides();
    void ShowStock();
    void ClearStock();
    void ShowCorrect(ImagineBug_m210001010& bug);
    void ShowWrong();
    void RemoveInSelectable(const ImagineBug_m210001010& bug);
    void Finish();
    void ShowLog();
    void descend(const BugList& group);
    void nextFirstGroup();
    void nextSecondGroup();
    /// Puts the waiting creatures on display as the candidates of a new group.
    void displayGroupOf(const BugList& waiting);
    bool anySelectableOf(int value) const;
    void offerAnotherGroupIfStranded();

    // One criterion a level, -1 while the level is open. The result reads positions 0 to 2 without
    // asking for the size, so reset the entries to -1 rather than emptying the list.
    List<int> popup_step_ids = {-1, -1, -1};
    BugList step_1_stocks, step_2_stocks, selectable_bugs, current_selected_bugs;
    // The -1 values mean that nothing is chosen; the step and the group index count from 0.
    int current_popup_step = 0, selected_popupitem_id = -1, current_bug_type = -1, current_step_1_index = 0;

    VQ_EXPOSE(Phase1Manager2_m210001010, StockGroup, RestartButton, NextButton, GuideCollider, ClassificationPopups,
              StockBugs, StockBugImgs, GuidePopupEvents, PopupItemSpriteNames, StockBugSpriteNames, CorrectAudioClip,
              WrongAudioClip, Init, BugClick, Restart, Disable)
};

/// Runs the activity's phases: 0 collecting, 1 classifying, 2 the result.
class Manager_m210001010 : public Component {
public:
    static inline Ref<Manager_m210001010> Instance;

    Ref<AudioSource> Sound;
    Shared<AudioClip> CorrectAudioClip;
    Ref<Animator> BugRouteAnimator;
    Ref<Node> BugGroup;
    Ref<C_UIBtnEnable> ReStartEnable;
    // The value of the first criterion that each first-level group stands for, -1 for a group that
    // does not exist. {0, 2, -1} gives two groups, with values 0 and 2, and the result then leaves
    // out the third branch. Position 2 is read directly, so the list must not be shortened.
    List<int> Step_1_types = {-1, -1, -1};

    void BugClick(Ref<ImagineBug_m210001010> bug);
    // Sound is used without a null test, so it has to be assigned before the first clip is played.
    void PlaySound(Shared<AudioClip> clip) { Sound->playOneShot(std::move(clip)); }
    void PlayCorrectSound() { PlaySound(CorrectAudioClip); }
    void Next();
    void GoPhase1();
    int Phase() const { return phase_num; }

private:
    void wake() override { Instance = this; }
    void onDestroy() override;

    int phase_num = 0;

    VQ_EXPOSE(Manager_m210001010, Sound, CorrectAudioClip, BugRouteAnimator, BugGroup, ReStartEnable, BugClick,
              PlaySound, PlayCorrectSound, Next, GoPhase1)
};

}  // namespace vq::app::m210001010
