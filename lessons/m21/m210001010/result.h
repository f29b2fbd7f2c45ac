#pragma once

#include "lessons/m21/m210001010/bugs.h"

namespace vq::app::m210001010 {

/// The result: the tree that the pupil built, in three columns, drawn again each time it opens.
class Phase2Manager_m210001010 : public Component {
public:
    static inline Ref<Phase2Manager_m210001010> Instance;

    Ref<Node> UIGroup;
    Ref<LegacySprite> Step1ClassifiedName, Step2ClassifiedName, Step3ClassifiedName, Step1Line;
    List<Ref<LegacySprite>> Step2Lines;  ///< by group
    List<Ref<LegacySprite>> Step3Lines;  ///< by 2 group + subgroup
    Nodes Step3Groups;                   ///< by 2 group + subgroup
    Ref<Layout> Step1Grid, Step2Grid, Step3Grid;
    List<Ref<Layout>> Step1SubGrid, Step2SubGrid, Step3SubGrid;  ///< by group
    List<Ref<Layout>> Step2Sub2Grid, Step3Sub2Grid;              ///< by 2 group + subgroup
    List<Ref<LegacySprite>> Step1BugSprites, Step2BugSprites, Step3BugSprites;
    Ref<Scrollbar> ScrollBar;
    Ref<Node> Page0Group, Page1Group, Page0Button, Page1Button, ReStartButton;
    List<String> ClassifySpriteNames;    ///< by criterion
    List<String> ImagineBugSpriteNames;  ///< by `BugIndex`

    void Init();
    void ReStart() { ReStartButton->hide(); }
    void SetBugSprite(Ref<LegacySprite> sprite, int index);
    void ShowPage0() { ShowPage(0); }
    void ShowPage1() { ShowPage(1); }
    /// Both pages show, whichever is asked for.
    void ShowPage(int page);

private:
    void wake() override {
        if (!Instance) Instance = this;
    }
    void onDestroy() override;

    VQ_EXPOSE(Phase2Manager_m210001010, UIGroup, Step1ClassifiedName, Step2ClassifiedName, Step3ClassifiedName,
              Step1Line, Step2Lines, Step3Lines, Step3Groups, Step1Grid, Step2Grid, Step3Grid, Step1SubGrid,
              Step2SubGrid, Step3SubGrid, Step2Sub2Grid, Step3Sub2Grid, Step1BugSprites, Step2BugSprites,
              Step3BugSprites, ScrollBar, Page0Group, Page1Group, Page0Button, Page1Button, ReStartButton,
              ClassifySpriteNames, ImagineBugSpriteNames, Init, ReStart, SetBugSprite, ShowPage0, ShowPage1, ShowPage)
};

/// Only keeps an instance of itself.
class Phase2Manager2_m210001010 : public Component {
public:
    static inline Ref<Phase2Manager2_m210001010> Instance;

private:
    void wake() override {
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        if (Instance == Ref<Phase2Manager2_m210001010>(this)) Instance = {};
    }

    VQ_EXPOSE(Phase2Manager2_m210001010)
};

}  // namespace vq::app::m210001010
