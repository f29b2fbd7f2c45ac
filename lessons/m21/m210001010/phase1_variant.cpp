/*
 * Sorts creature indexes into a tree up to three levels deep, with one criterion chosen per level
 * and kept until Init() runs again. A choice in the level's list unlocks the creatures, and
 * BugClick() then collects one group until it is complete. The matching ClickBugStep method goes
 * down with that group through descend() or turns to the creatures still waiting in the two
 * stocks, until Finish() ends the run. current_popup_index is the level and doubles as the index
 * into selected_popupitem_ids.
 */
#include "lessons/m21/m210001010/phase1_variant.h"

#include "lessons/m21/m210001010/phases.h"

namespace vq::app::m210001010 {

namespace {

List<int> allIndexes() {
    List<int> indexes;
    for (int index = 0; index < bugSet().BugNum(); ++index) indexes.add(index);
    return indexes;
}

}  // namespace

void Phase1Manager_m210001010::wake() { Instance = this; }

void Phase1Manager_m210001010::onDestroy() {
    if (Instance == Ref<Phase1Manager_m210001010>(this)) Instance = {};
}

int Phase1Manager_m210001010::valueOf(int index, int classify) const {
    return bugSet().Bugs[index]->GetBugType(classify);
}

// Counts distinct values by keeping one of each: values 0, 1, 0 give 2. A result below 2 means
// that the criterion cannot split the list; an empty list gives 0.
int Phase1Manager_m210001010::valueCount(const List<int>& indexes, int classify) const {
    List<int> values;
    for (int index : indexes) {
        if (!values.contains(valueOf(index, classify))) values.add(valueOf(index, classify));
    }
    return values.size();
}

void Phase1Manager_m210001010::Init() {
    // The lists may be shared with the other classifier: the one that starts takes them.
    for (Ref<PopupList_O> popup : ClassificationPopups) {
        popup->SelectEventHandler = {this, &Phase1Manager_m210001010::SelectClassificationItem};
    }
    RestartButton->show();
    bugSet().InitBugs(false);
    current_popup_index = 0;
    current_popup_item_index = -1;
    current_type = -1;
    selected_popupitem_ids = {};
    except_popupitem_ids = {};
    answer_bug_idxs = {};
    select_bug_idxs = {};
    for (Ref<PopupList_O> popup : ClassificationPopups) {
        popup->Init();
        popup->DisableToggle();
    }
    SetCurrentPopup();
    ClassificationPopups[0]->node().parent()->show();
    setAllActive(StockBugs, false);
    StockGroup->show();
    question_bug_idxs = allIndexes();
    stock_1_bug_idxs = allIndexes();
    stock_2_bug_idxs = {};
}

void Phase1Manager_m210001010::Restart() {
    ClearStock();
    HideGuides();
    Init();
}

void Phase1Manager_m210001010::Disable() {
    RestartButton->hide();
    NextButton->hide();
    ClassificationPopups[0]->node().parent()->hide();
}

void Phase1Manager_m210001010::SetCurrentPopup() {
    offerCriteria(*this, ClassificationPopups[current_popup_index], PopupItemSpriteNames, selected_popupitem_ids,
                  except_popupitem_ids);
}

void Phase1Manager_m210001010::SelectClassificationItem(Ref<PopupList_O> popup) {
    HideGuides();
    current_popup_item_index = popup->SelectedIndex();
    // The position in this list is the level. NextStep() offers a list only when the level has no
    // entry yet, so the added id lands at current_popup_index.
    selected_popupitem_ids.add(current_popup_item_index);
    popup->DisableToggle();
    ShowStep();
}

void Phase1Manager_m210001010::ShowStep() {
    bugSet().SetBugClickableAll(true);
    ShowGuide();
}

void Phase1Manager_m210001010::ShowGuide() {
    for (int id = 0; id < SelectGuides.size(); ++id) SelectGuides[id]->setActive(id == current_popup_item_index);
    for (Ref<ImagineBug_m210001010> bug : bugSet().Bugs) bug->ShowPopup(current_popup_item_index);
}

void Phase1Manager_m210001010::HideGuides() {
    for (const Ref<Node>& guide : SelectGuides) {
        if (const Ref<Event_Runner_Time_O> runner = guide->get<Event_Runner_Time_O>()) runner->stopAllRoutines();
        guide->hide();
    }
}

void Phase1Manager_m210001010::NextStep() {
    logInfo("{0} 단계", current_popup_index + 1);
    // A level asks for its criterion once. With selected ids {2, 0}, coming back to level 1 reuses
    // criterion 0 and goes straight to the creatures; level 2 has no entry, so the creatures are
    // locked and its list opens.
    if (selected_popupitem_ids.hasIndex(current_popup_index)) {
        current_popup_item_index = selected_popupitem_ids[current_popup_index];
        ShowStep();
        return;
    }
    bugSet().SetBugClickableAll(false);
    SetCurrentPopup();
}

void Phase1Manager_m210001010::ShowBugs(const List<int>& shown) {
    bugSet().ShowBugIndexes(shown);
    List<int> waiting;
    for (const List<int>* stock : {&stock_1_bug_idxs, &stock_2_bug_idxs}) {
        for (int index : *stock) {
            if (!shown.contains(index)) waiting.add(index);
        }
    }
    ShowStock(waiting);
}

// Fills the slots in order and hides the rest, so an empty list clears the row. For {3, 5}, slot 0
// gets the sprite of creature 3, slot 1 that of creature 5, and later slots are hidden.
void Phase1Manager_m210001010::ShowStock(const List<int>& listed) {
    for (int slot = 0; slot < StockBugSpriteNames.size() && slot < StockBugImgs.size(); ++slot) {
        const bool used = listed.hasIndex(slot);
        if (used) StockBugImgs[slot]->setSpriteName(StockBugSpriteNames[listed[slot]]);
        StockBugImgs[slot]->node().setActive(used);
    }
}

// Collects the members of the touched creature's group, from those in play only. BugClick()
// compares this count with the creatures touched to know when the group is complete.
void Phase1Manager_m210001010::SetCorrectBugs(int value) {
    answer_bug_idxs = {};
    for (int index = 0; index < bugSet().BugNum(); ++index) {
        if (question_bug_idxs.contains(index) && valueOf(index, current_popup_item_index) == value)
            answer_bug_idxs.add(index);
    }
}

void Phase1Manager_m210001010::BugClick(Ref<ImagineBug_m210001010> bug) {
    const int index = bug->BugIndex;
    // A creature counts once towards its group.
    if (current_type != -1 && select_bug_idxs.contains(index)) return;
    const int value = bug->GetBugType(current_popup_item_index);
    if (current_type == -1) {
        current_type = value;
        select_bug_idxs = {index};
        SetCorrectBugs(value);
    } else if (value == current_type) {
        select_bug_idxs.add(index);
    } else {
        Manager_m210001010::Instance->PlaySound(WrongAudioClip);
        return;
    }
    Manager_m210001010::Instance->PlaySound(CorrectAudioClip);
    bug->ShowPopupCircle(current_popup_item_index);
    if (current_popup_index == 0) RemoveInStock1(index);
    if (current_popup_index == 1) RemoveInStock2(index);
    if (current_popup_index == 2) question_bug_idxs.remove(index);
    if (select_bug_idxs.size() < answer_bug_idxs.size()) return;
    if (current_popup_index == 0)
        ClickBugStep1();
    else if (current_popup_index == 1)
        ClickBugStep2();
    else
        ClickBugStep3();
}

// True means that the step has been dealt with, which includes ending the activity when no unused
// criterion splits the group. False comes only from a level whose criterion was chosen earlier and
// gives the whole group one value; the caller then moves on to what waits.
bool Phase1Manager_m210001010::descend(const List<int>& group, int level, List<int>& waiting) {
    if (selected_popupitem_ids.hasIndex(level)) {
        if (valueCount(group, selected_popupitem_ids[level]) < 2) return false;
    } else {
        bool splits = false;
        for (int id = 0; id < PopupItemSpriteNames.size(); ++id) {
            if (except_popupitem_ids.contains(id)) continue;
            // Criteria with a single value here join the left-out ids, which SetCurrentPopup()
            // keeps off the list. One already chosen does not count as a split, since it is not
            // offered again.
            if (valueCount(group, id) < 2)
                except_popupitem_ids.add(id);
            else
                splits = splits || !selected_popupitem_ids.contains(id);
        }
        if (!splits) {
            logInfo(level == 1 ? "1단계 끝" : "2단계 끝");
            Finish();
            return true;
        }
    }
    question_bug_idxs = group;
    // Set before ShowBugs(), which reads the stocks to fill the row; at level 1 this is the second
    // stock.
    waiting = group;
    ShowBugs(group);
    current_popup_index = level;
    NextStep();
    return true;
}

void Phase1Manager_m210001010::ClickBugStep1() {
    const List<int> group = answer_bug_idxs;
    if (group.size() >= 2) {
        current_type = -1;
        if (descend(group, 1, stock_2_bug_idxs)) return;
    }
    CheckNextStock1();
}

void Phase1Manager_m210001010::CheckNextStock1() {
    current_popup_index = 0;
    // A single creature cannot be split, so it closes the run without a touch.
    if (stock_1_bug_idxs.size() < 2) {
        Finish();
        return;
    }
    current_type = -1;
    question_bug_idxs = stock_1_bug_idxs;
    ShowBugs(stock_1_bug_idxs);
    ClearStock();
    NextStep();
}

void Phase1Manager_m210001010::ClickBugStep2() {
    const List<int> group = answer_bug_idxs;
    if (group.size() >= 2) {
        current_type = -1;
        List<int> unused;
        if (descend(group, 2, unused)) return;
    }
    CheckNextStock2();
}

void Phase1Manager_m210001010::CheckNextStock2() {
    logInfo("Step2 Count : {0}", stock_2_bug_idxs.size());
    // The second criterion must have been chosen by now: this is reached only from the second and
    // third steps.
    if (stock_2_bug_idxs.size() >= 2 && valueCount(stock_2_bug_idxs, selected_popupitem_ids[1]) >= 2) {
        current_type = -1;
        question_bug_idxs = stock_2_bug_idxs;
        current_popup_index = 1;
        ShowBugs(stock_2_bug_idxs);
        NextStep();
        return;
    }
    // What waits here is one group already.
    current_type = -1;
    stock_2_bug_idxs = {};
    CheckNextStock1();
}

void Phase1Manager_m210001010::ClickBugStep3() {
    // The creatures left in play are the other third-level group.
    if (stock_1_bug_idxs.size() >= 2 && valueCount(stock_1_bug_idxs, selected_popupitem_ids[0]) >= 2) {
        CheckNextStock1();
        return;
    }
    if (stock_1_bug_idxs.size() >= 2) {
        // The waiting creatures share one first-level value, so that level would be a single
        // group. They move to the second stock and are tried with the second criterion; if that
        // does not split them either, CheckNextStock2() ends the run through CheckNextStock1(),
        // which finds its stock empty.
        stock_2_bug_idxs = stock_1_bug_idxs;
        stock_1_bug_idxs = {};
        current_popup_index = 1;
        CheckNextStock2();
        return;
    }
    Finish();
}

void Phase1Manager_m210001010::Finish() {
    logInfo("Finish");
    HideGuides();
    bugSet().HideAllBugs();
    stock_1_bug_idxs = {};
    stock_2_bug_idxs = {};
    ClearStock();
    NextButton->show();
    StockGroup->hide();
}

}  // namespace vq::app::m210001010
