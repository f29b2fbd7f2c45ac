#pragma once

#include "frameworks/marker_kit/popups/page_popup.h"
#include "lessons/m21/m210001010/bugs.h"

namespace vq::app::m210001010 {

/// An earlier classifier for the same tree: it works on creature indexes, fixes a group's members at its first touch,
/// offers at a new level only the criteria that split the group at hand, and closes by itself the groups that need no
/// touch. The lesson's phases do not use it; a scene may bind it in their place.
class Phase1Manager_m210001010 : public Component {
public:
    static inline Ref<Phase1Manager_m210001010> Instance;

    Ref<Node> StockGroup, RestartButton, NextButton;
    List<Ref<PopupList_O>> ClassificationPopups;
    Nodes StockBugs;
    List<Ref<LegacySprite>> StockBugImgs;
    Nodes SelectGuides;  ///< by criterion
    List<String> PopupItemSpriteNames, StockBugSpriteNames;
    Shared<AudioClip> CorrectAudioClip, WrongAudioClip;

    void Init();
    void BugClick(Ref<ImagineBug_m210001010> bug);
    void SelectClassificationItem(Ref<PopupList_O> popup);
    void Restart();
    void Disable();
    List<int>& GetStepClassifies() { return selected_popupitem_ids; }
    int CurrentStep() const { return current_popup_index; }

private:
    void wake() override;
    void onDestroy() override;
    void SetCurrentPopup();
    void ShowStep();
    void ShowGuide();
    void HideGuides();
    void NextStep();
    void ShowBugs(const List<int>& shown);
    void ShowStock(const List<int>& listed);
    void ClearStock() { ShowStock({}); }
    void SetCorrectBugs(int value);
    void ClickBugStep1();
    void ClickBugStep2();
    void ClickBugStep3();
    void CheckNextStock1();
    void CheckNextStock2();
    void RemoveInStock1(int index) { stock_1_bug_idxs.remove(index); }
    void RemoveInStock2(int index) { stock_2_bug_idxs.remove(index); }
    void Finish();
    /// Descends with the group if a criterion splits it; false if none can.
    bool descend(const List<int>& group, int level, List<int>& waiting);
    int valueOf(int index, int classify) const;
    int valueCount(const List<int>& indexes, int classify) const;

    List<int> selected_popupitem_ids, except_popupitem_ids;
    List<int> question_bug_idxs, answer_bug_idxs, select_bug_idxs, stock_1_bug_idxs, stock_2_bug_idxs;
    int current_popup_index = 0, current_popup_item_index = -1, current_type = -1;

    VQ_EXPOSE(Phase1Manager_m210001010, StockGroup, RestartButton, NextButton, ClassificationPopups, StockBugs,
              StockBugImgs, SelectGuides, PopupItemSpriteNames, StockBugSpriteNames, CorrectAudioClip, WrongAudioClip,
              Init, BugClick, Restart, Disable)
};

}  // namespace vq::app::m210001010
