/*
 * Takes the lesson from collecting creatures to sorting them and on to the result.
 * Manager_m210001010 holds phase_num, which decides who gets a click on a creature and which
 * manager Next() turns on. Phase0Manager_m210001010 holds one creature at a time on a spot and
 * calls Next() once all are caught. Phase1Manager2_m210001010 then sorts them over three levels:
 * selectable_bugs are on display and still to be grouped, current_selected_bugs form the group
 * being built, and the two stock lists hold what waits at the first and second level.
 */
#include "lessons/m21/m210001010/phases.h"

#include "lessons/m21/m210001010/result.h"

namespace vq::app::m210001010 {

namespace {

bool holds(const BugList& bugs, const ImagineBug_m210001010& bug) {
    for (const Ref<ImagineBug_m210001010>& other : bugs) {
        if (other->BugIndex == bug.BugIndex) return true;
    }
    return false;
}

void removeFrom(BugList& bugs, const ImagineBug_m210001010& bug) {
    bugs.removeIf([&](const Ref<ImagineBug_m210001010>& other) { return other->BugIndex == bug.BugIndex; });
}

// Serves both as the seconds a glide runs and as its rate. Each frame covers 4 * delta of the
// distance left, about 0.067 at 60 frames a second, so the move starts fast and slows down, and
// the time limit ends it when next to nothing is left.
constexpr float GlideTime = 4;
constexpr float SpotScale = 1.4f, ZoomedScale = 2.1f;

}  // namespace

// Collecting ---------------------------------------------------------------------------------------------------------

void Phase0Manager_m210001010::start() { bugSet().InitBugs(true); }

void Phase0Manager_m210001010::onDestroy() {
    if (Instance == Ref<Phase0Manager_m210001010>(this)) Instance = {};
}

void Phase0Manager_m210001010::update() {
    const float step = GlideTime * Time::delta();
    if (move_time > 0 && selected_bug) {
        move_time -= Time::delta();
        Node& bug = selected_bug->node();
        bug.setLocalPosition(lerp(bug.localPosition(), Vec3(), step));
    }
    if (zoom_in_time > 0 && zoom_in) {
        zoom_in_time -= Time::delta();
        ClickPos->setLocalScale(lerp(ClickPos->localScale(), Vec3::one * ZoomedScale, step));
    }
    // Each direction has its own timer and zoom_in picks which one runs, so a reversal halfway
    // does not pull the scale two ways.
    if (zoom_out_time > 0 && !zoom_in) {
        zoom_out_time -= Time::delta();
        ClickPos->setLocalScale(lerp(ClickPos->localScale(), Vec3::one * SpotScale, step));
    }
}

void Phase0Manager_m210001010::BugClick(Ref<ImagineBug_m210001010> bug) {
    Sound->playOneShot(BugClickAudioClip);
    // With an empty spot the touched creature goes onto it. Otherwise only the creature already
    // there reacts, and its second touch sends it back.
    if (select_bug_index == -1) {
        select_bug_index = bug->BugIndex;
        // The spot is at scale one while the creature changes parent, as in putBack(), and grows
        // only afterwards. Rotation is set at once, but the position is left to move_time, with
        // which update() glides the creature to the spot's origin.
        ClickPos->setLocalScale(Vec3::one);
        bug->node().setParent(ClickPos);
        bug->node().setLocalRotation(Quat());
        ClickPos->setLocalScale(Vec3::one * SpotScale);
        bug->SetAniTrigger("Idle");
        move_time = GlideTime;
        selected_bug = bug;
        bugSet().SetBugClickableOnly(bug->BugIndex);
        ZoomButtonGroup->show();
        CatchBoxTweenActive->setEnabled(true);
        ClickPos->show();
        // Has to follow SetBugClickableOnly(): StartGuide() takes the click away from this
        // creature again until FinishGuide() gives it back.
        if (is_first) {
            StartGuide();
            is_first = false;
        }
        SwipeManager->setEnabled(true);
        RotateModels[select_bug_index]->setEnabled(true);
        SwipeManager->SetRotateModel(RotateModels[select_bug_index]);
        return;
    }
    if (bug->BugIndex != select_bug_index) return;
    bug->SetAniTrigger("Walk");
    putBack(*bug);
    release();
    bugSet().SetBugClickableAll(true);
    ClickPos->hide();
}

// Undoes the move onto the spot: parent, origin and the rotation listed for this index. It leaves
// the selection alone, so callers follow it with release().
void Phase0Manager_m210001010::putBack(ImagineBug_m210001010& bug) {
    RotateModels[bug.BugIndex]->InitValue();
    ClickPos->setLocalScale(Vec3::one);
    bug.node().setParent(BugParents[bug.BugIndex]);
    bug.node().setLocalPosition(Vec3());
    bug.node().setLocalRotation(Quat::euler(BugRotations[bug.BugIndex]));
}

// Index -1 makes the next touch a fresh pick. Clearing selected_bug and zoom_in also stops the
// glide and the zoom-in in update(), whatever their timers still hold.
void Phase0Manager_m210001010::release() {
    zoom_in = false;
    select_bug_index = -1;
    selected_bug = {};
    ZoomButtonGroup->hide();
    CatchBoxTweenActive->Clear();
    CatchBoxTweenActive->setEnabled(false);
    SwipeManager->setEnabled(false);
    if (SwipeManager->RotateModel) SwipeManager->RotateModel->setEnabled(false);
    SwipeManager->SetRotateModel({});
}

void Phase0Manager_m210001010::ZoomInBug() {
    if (zoom_in) return;
    zoom_in = true;
    zoom_in_time = GlideTime;
    Sound->playOneShot(ZoomInAudioClip);
}

void Phase0Manager_m210001010::ZoomOutBug() {
    if (!zoom_in) return;
    zoom_in = false;
    zoom_out_time = GlideTime;
}

void Phase0Manager_m210001010::BoxClick() {
    // A second press while the box takes the creature would collect it twice.
    if (catching || !selected_bug || !CatchedBugImgs.hasIndex(select_bug_index) ||
        !bugSet().Bugs.hasIndex(select_bug_index))
        return;
    Manager_m210001010::Instance->PlayCorrectSound();
    selected_bug->SetClickEnable(false);
    run(CatchBug());
}

Routine Phase0Manager_m210001010::CatchBug() {
    catching = true;
    // Kept in a local reference because release() clears selected_bug below.
    const Ref<ImagineBug_m210001010> bug = selected_bug;
    SwipeManager->setEnabled(false);
    SwipeManager->SetRotateModel({});
    catchedbugs.add(bug);
    HandGuide->hide();
    co_await seconds(0.1f);
    catching = false;

    bug->node().hide();
    bugSet().SetBugClickableAll(true);
    for (const Ref<ImagineBug_m210001010>& caught : catchedbugs) CatchedBugImgs[caught->BugIndex]->show();
    // The caught creature returns to its own parent while hidden, since the sorting phase works on
    // the same creatures.
    putBack(*bug);
    release();
    ClickPos->hide();
    if (catchedbugs.size() < bugSet().BugNum()) co_return;
    CollectBoxGroup->hide();
    GuidePopup->hide();
    SwipeManager->node().hide();
    BugRouteAnimator->setTrigger("Idle");
    // Overrides the rotations set by putBack(), so sorting begins with all creatures unrotated
    // relative to their parents.
    for (Ref<ImagineBug_m210001010> each : bugSet().Bugs) each->node().setLocalRotation(Quat());
    Manager_m210001010::Instance->Next();
}

void Phase0Manager_m210001010::StartGuide() {
    HandGuide->show();
    if (select_bug_index >= 0 && select_bug_index < bugSet().BugNum())
        bugSet().SetBugClickable(select_bug_index, false);
}

void Phase0Manager_m210001010::FinishGuide() {
    if (select_bug_index >= 0 && select_bug_index < bugSet().BugNum()) bugSet().SetBugClickable(select_bug_index, true);
}

// Classifying --------------------------------------------------------------------------------------------------------

void Phase1Manager2_m210001010::wake() {
    Instance = this;
    for (Ref<PopupList_O> popup : ClassificationPopups) {
        popup->SelectEventHandler = {this, &Phase1Manager2_m210001010::SelectClassificationItem};
    }
}

void Phase1Manager2_m210001010::onDestroy() {
    if (Instance == Ref<Phase1Manager2_m210001010>(this)) Instance = {};
}

void Phase1Manager2_m210001010::Init() {
    RestartButton->show();
    setAllActive(StockBugs, false);
    StockGroup->show();
    bugSet().InitBugs(false);
    // -1 stands for a level whose criterion has not been chosen yet.
    popup_step_ids = {-1, -1, -1};
    // A reference into the shared manager, which must exist by now. Its three entries take the
    // first-level value of each group in the order the groups are begun; BugClick() fills them.
    List<int>& step1 = Manager_m210001010::Instance->Step_1_types;
    step1 = {-1, -1, -1};
    selectable_bugs = bugSet().Bugs;
    step_1_stocks = bugSet().Bugs;
    step_2_stocks = {};
    current_selected_bugs = {};
    current_popup_step = 0;
    selected_popupitem_id = -1;
    current_bug_type = -1;
    current_step_1_index = 0;
    for (int i = 0; i < step1.size(); ++i) logInfo("=== {0} : {1}", i, step1[i]);
    for (Ref<PopupList_O> popup : ClassificationPopups) {
        popup->Init();
        popup->DisableToggle();
    }
    SetCurrentPopup();
    ClassificationPopups[0]->node().parent()->show();
}

// Builds two parallel lists, so a sprite keeps its criterion id when others are skipped. With
// three names, taken {1, -1, -1} and nothing left out, the ids are {0, 2}; the -1 entries match no
// id.
void offerCriteria(Component& owner, const Ref<PopupList_O>& popup, const List<String>& spriteNames,
                   const List<int>& taken, const List<int>& leftOut) {
    List<int> ids;
    List<String> sprites;
    for (int id = 0; id < spriteNames.size(); ++id) {
        if (taken.contains(id) || leftOut.contains(id)) continue;
        ids.add(id);
        sprites.add(spriteNames[id]);
    }
    popup->SetPopup(ids, sprites);
    popup->EnableToggle();
    // A list that was shown just now closes itself when it starts: open it a frame later.
    owner.after(0, [popup] {
        popup->Toggle->setIsOn(true);
        popup->ShowPopup();
    });
}

void Phase1Manager2_m210001010::SetCurrentPopup() {
    offerCriteria(*this, ClassificationPopups[current_popup_step], PopupItemSpriteNames, popup_step_ids);
}

void Phase1Manager2_m210001010::SelectClassificationItem(Ref<PopupList_O> popup) {
    HideGuides();
    selected_popupitem_id = popup->SelectedIndex();
    popup_step_ids[current_popup_step] = selected_popupitem_id;
    popup->DisableToggle();
    bugSet().SetBugClickableAll(true);
    ShowGuide();
}

void Phase1Manager2_m210001010::ShowGuide() {
    for (int i = 0; i < GuidePopupEvents.size(); ++i) GuidePopupEvents[i]->node().setActive(i == selected_popupitem_id);
    for (Ref<ImagineBug_m210001010> bug : bugSet().Bugs) bug->ShowPopup(selected_popupitem_id);
    GuideCollider->setEnabled(true);
}

void Phase1Manager2_m210001010::HideGuides() {
    GuideCollider->setEnabled(false);
    for (Ref<Event_Runner_Time_O> guide : GuidePopupEvents) {
        guide->stopAllRoutines();
        guide->node().hide();
    }
}

// Fills the row without gaps from the first-level list, then the second-level one, and stops when
// the slots run out. With creatures 2 and 4 on display and 2, 4, 5 waiting, only 5 gets a slot.
void Phase1Manager2_m210001010::ShowStock() {
    for (Ref<LegacySprite> slot : StockBugImgs) slot->node().hide();
    int slot = 0;
    for (const BugList* list : {&step_1_stocks, &step_2_stocks}) {
        for (const Ref<ImagineBug_m210001010>& bug : *list) {
            // Creatures on display are not waiting.
            if (holds(selectable_bugs, *bug)) continue;
            if (!StockBugImgs.hasIndex(slot)) return;
            StockBugImgs[slot]->setSpriteName(StockBugSpriteNames[bug->BugIndex]);
            StockBugImgs[slot++]->node().show();
        }
    }
}

void Phase1Manager2_m210001010::ClearStock() {
    for (int i = 0; i < StockBugSpriteNames.size() && i < StockBugImgs.size(); ++i) StockBugImgs[i]->node().hide();
}

void Phase1Manager2_m210001010::Restart() {
    ClearStock();
    HideGuides();
    Init();
}

void Phase1Manager2_m210001010::Disable() {
    RestartButton->hide();
    NextButton->hide();
    ClassificationPopups[0]->node().parent()->hide();
}

void Phase1Manager2_m210001010::ShowCorrect(ImagineBug_m210001010& bug) {
    Manager_m210001010::Instance->PlaySound(CorrectAudioClip);
    bug.ShowPopupCircle(selected_popupitem_id);
    bug.SetClickEnable(false);
}

void Phase1Manager2_m210001010::ShowWrong() { Manager_m210001010::Instance->PlaySound(WrongAudioClip); }

void Phase1Manager2_m210001010::RemoveInSelectable(const ImagineBug_m210001010& bug) {
    removeFrom(selectable_bugs, bug);
}

// Correctly touched creatures leave selectable_bugs at once, so false means that the current group
// is complete.
bool Phase1Manager2_m210001010::anySelectableOf(int value) const {
    for (const Ref<ImagineBug_m210001010>& bug : selectable_bugs) {
        if (bug->GetBugType(selected_popupitem_id) == value) return true;
    }
    return false;
}

void Phase1Manager2_m210001010::BugClick(Ref<ImagineBug_m210001010> bug) {
    // A creature counts once in its group.
    if (holds(current_selected_bugs, *bug) || !holds(selectable_bugs, *bug)) return;
    const int value = bug->GetBugType(selected_popupitem_id);
    // Normally the first touch names the group. nextSecondGroup() sets the type beforehand, and
    // then a creature of another value is wrong even as the first touch.
    if (current_bug_type == -1) {
        current_bug_type = value;
        if (current_popup_step == 0) {
            Manager_m210001010::Instance->Step_1_types[current_step_1_index] = value;
            logInfo("==== step 1 type {0} : {1}", current_step_1_index, value);
        }
    }
    if (value == current_bug_type) {
        ShowCorrect(*bug);
        current_selected_bugs.add(bug);
        if (current_popup_step == 0) removeFrom(step_1_stocks, *bug);
        if (current_popup_step == 1) removeFrom(step_2_stocks, *bug);
        RemoveInSelectable(*bug);
    } else {
        ShowWrong();
    }
    if (anySelectableOf(current_bug_type)) return;

    // A copy is needed: descend() empties current_selected_bugs before it shows the group it was
    // given.
    const BugList group = current_selected_bugs;
    // A group of one needs no further level. Play then returns to what waits at the second level,
    // after that to the first, and ends when both lists are empty.
    const bool split = group.size() >= 2;
    if (current_popup_step == 0) {
        if (split) {
            descend(group);
            ShowStock();
            step_2_stocks = group;
        } else if (step_1_stocks.empty()) {
            logInfo("끝");
            ShowLog();
            Finish();
        } else {
            nextFirstGroup();
        }
    } else if (current_popup_step == 1) {
        if (split) {
            descend(group);
            ShowStock();
        } else if (!step_2_stocks.empty()) {
            nextSecondGroup();
        } else if (step_1_stocks.empty()) {
            logInfo("끝");
            ShowLog();
            Finish();
        } else {
            nextFirstGroup();
        }
    } else if (!step_2_stocks.empty()) {
        // One finished group is enough at the third level. Step and criterion go back to the
        // second level before nextSecondGroup(), whose guide and later clicks use them.
        current_popup_step = 1;
        selected_popupitem_id = popup_step_ids[1];
        nextSecondGroup();
    } else if (step_1_stocks.empty()) {
        logInfo("끝");
        Finish();
    } else {
        nextFirstGroup();
    }
}

// The step must be 0 or 1 on entry, since popup_step_ids has three entries. With {0, 2, -1}
// stored, a later first-level group finds criterion 2 at step 1 and play goes on at once; step 2
// finds -1, so the creatures stay locked until SelectClassificationItem() gets a choice.
void Phase1Manager2_m210001010::descend(const BugList& group) {
    current_bug_type = -1;
    ++current_popup_step;
    selectable_bugs = group;
    current_selected_bugs = {};
    bugSet().ShowBugs(group);
    if (popup_step_ids[current_popup_step] == -1) {
        bugSet().SetBugClickableAll(false);
        SetCurrentPopup();
        return;
    }
    bugSet().SetBugClickableAll(true);
    selected_popupitem_id = popup_step_ids[current_popup_step];
    ShowGuide();
}

// Puts all that still waits at the first level on display. The type is -1, so the next touch picks
// the group, and its value goes into the next entry of Step_1_types.
void Phase1Manager2_m210001010::nextFirstGroup() {
    current_popup_step = 0;
    current_bug_type = -1;
    ++current_step_1_index;
    selected_popupitem_id = popup_step_ids[0];
    displayGroupOf(step_1_stocks);
}

// selectable_bugs is a copy: BugClick() takes a creature out of it and out of the waiting list
// separately. It must be set before ShowStock(), which skips the creatures on display.
void Phase1Manager2_m210001010::displayGroupOf(const BugList& waiting) {
    selectable_bugs = waiting;
    current_selected_bugs = {};
    bugSet().ShowBugs(selectable_bugs);
    ShowStock();
    ShowGuide();
}

// Needs a non-empty second-level list. The group is set by the first creature waiting there, not
// by the player's touch.
void Phase1Manager2_m210001010::nextSecondGroup() {
    current_bug_type = step_2_stocks[0]->GetBugType(popup_step_ids[1]);
    // The waiting list keeps the creatures on display: with three values the third ones are still to be grouped.
    displayGroupOf(step_2_stocks);
}

void Phase1Manager2_m210001010::Finish() {
    logInfo("Finish");
    HideGuides();
    bugSet().HideAllBugs();
    NextButton->show();
    StockGroup->hide();
}

// Rebuilds the tree from the full set of creatures, the chosen criteria and the recorded
// first-level values, as the working lists have been used up by then. It only writes to the log.
void Phase1Manager2_m210001010::ShowLog() {
    const List<int>& step1 = Manager_m210001010::Instance->Step_1_types;
    const List<int>& c = popup_step_ids;
    String log;
    for (int k = 0; k < step1.size(); ++k) {
        log += formatText("= 1 단계 {0} : {1} =\n", k, step1[k]);
        const BugList members = membersOf(bugSet().Bugs, c[0], step1[k]);
        for (const Ref<ImagineBug_m210001010>& bug : members) log += formatText(" {0}", bug->BugIndex);
        const List<int> seconds = distinctValues(members, c[1]);
        for (int j = 0; j < seconds.size(); ++j) {
            log += formatText("\n== 2 단계 {0} : {1} ==\n", j, seconds[j]);
            const BugList sub = membersOf(members, c[1], seconds[j]);
            for (const Ref<ImagineBug_m210001010>& bug : sub) log += formatText(" {0}", bug->BugIndex);
            const List<int> thirds = distinctValues(sub, c[2]);
            for (int m = 0; m < thirds.size(); ++m) {
                log += formatText("\n=== 3 단계 {0} : {1} ===\n", m, thirds[m]);
                for (const Ref<ImagineBug_m210001010>& bug : membersOf(sub, c[2], thirds[m]))
                    log += formatText(" {0}", bug->BugIndex);
            }
        }
    }
    logInfo(log);
}

// Phases -------------------------------------------------------------------------------------------------------------

void Manager_m210001010::onDestroy() {
    if (Instance == Ref<Manager_m210001010>(this)) Instance = {};
}

void Manager_m210001010::BugClick(Ref<ImagineBug_m210001010> bug) {
    if (phase_num == 0) Phase0Manager_m210001010::Instance->BugClick(bug);
    if (phase_num == 1) Phase1Manager2_m210001010::Instance->BugClick(bug);
}

// The value before the increment is the phase being left, so each branch prepares the one after
// it: 0 starts sorting, 1 starts the result. From 2 on only the counter moves.
void Manager_m210001010::Next() {
    const int left = phase_num++;
    if (left == 0) {
        Phase0Manager_m210001010::Instance->setEnabled(false);
        Phase1Manager2_m210001010::Instance->setEnabled(true);
        Phase2Manager_m210001010::Instance->setEnabled(false);
        Phase1Manager2_m210001010::Instance->Init();
        ImagineBugManager_m210001010::Instance->SetAniIdle();
    } else if (left == 1) {
        BugGroup->hide();
        Phase1Manager2_m210001010::Instance->Disable();
        Phase1Manager2_m210001010::Instance->setEnabled(false);
        Phase2Manager_m210001010::Instance->setEnabled(true);
        Phase2Manager_m210001010::Instance->Init();
    }
}

void Manager_m210001010::GoPhase1() {
    Phase2Manager_m210001010::Instance->ReStart();
    BugGroup->show();
    ReStartEnable->OnClick();
    // Setting the phase to 0 makes Next() act as if collecting had just ended: Init() starts the
    // sorting afresh and phase_num becomes 1. BugGroup is shown again above because Next() hid it
    // on leaving the sorting.
    phase_num = 0;
    BugRouteAnimator->setTrigger("Idle");
    Next();
}

}  // namespace vq::app::m210001010
