/*
 * Draws the finished tree as three columns of pictures in fixed slots. Init takes the criteria and
 * the first-level values from the two earlier managers, splits the creatures by the first
 * criterion, then by the second and the third, and gives each branch its own range of slots. It
 * hides the slots and lines of an earlier drawing before it fills any, and it rebuilds the layouts
 * last, from the inner grids outwards. The managers it reads from must exist by the time it runs.
 */
#include "lessons/m21/m210001010/result.h"

#include "lessons/m21/m210001010/phases.h"

namespace vq::app::m210001010 {

namespace {

// Room in the tree: four pictures a first-level group, two second-level groups of two pictures each, and two
// third-level pictures a second-level group. What does not fit is left out rather than drawn into a neighbour's slots.
constexpr int GroupSlots = 4, Subgroups = 2, SubgroupSlots = 2, ThirdSlots = 2;

// Switches the grid's parent, so whatever lies beside the grid under that parent appears and
// disappears with it.
void showParent(const Ref<Layout>& grid, bool shown) { grid->node().parent()->setActive(shown); }

}  // namespace

void Phase2Manager_m210001010::onDestroy() {
    // A second copy never became Instance, so its end must not clear the reference to the first.
    if (Instance == Ref<Phase2Manager_m210001010>(this)) Instance = {};
}

// Also makes the slot visible: Init hides all slots first, so one that is never passed here stays
// blank. The index is a `BugIndex` and has to lie within ImagineBugSpriteNames.
void Phase2Manager_m210001010::SetBugSprite(Ref<LegacySprite> sprite, int index) {
    sprite->setSpriteName(ImagineBugSpriteNames[index]);
    sprite->node().show();
}

void Phase2Manager_m210001010::ShowPage(int /*page*/) {
    Page0Group->show();
    Page1Group->show();
    Page0Button->hide();
    Page1Button->hide();
}

void Phase2Manager_m210001010::Init() {
    // Positions 0 to 2 of both lists are read below without a size test.
    const List<int> criteria = Phase1Manager2_m210001010::Instance->GetStepClassifies();
    const List<int>& step1 = Manager_m210001010::Instance->Step_1_types;
    const BugList& bugs = ImagineBugManager_m210001010::Instance->Bugs;
    const Ref<LegacySprite> labels[] = {Step1ClassifiedName, Step2ClassifiedName, Step3ClassifiedName};
    for (int level = 0; level < 3; ++level) {
        // A level without a valid criterion keeps whatever label it had.
        if (!ClassifySpriteNames.hasIndex(criteria[level])) continue;
        labels[level]->setSpriteName(ClassifySpriteNames[criteria[level]]);
        labels[level]->useNativeSize();
    }
    // Stays hidden unless some second-level group below yields a value of the third criterion.
    Step3ClassifiedName->node().hide();

    UIGroup->show();
    // The code below mostly switches things on, so a picture or line left from a larger tree would
    // otherwise remain.
    for (const List<Ref<LegacySprite>>* sprites :
         {&Step1BugSprites, &Step2BugSprites, &Step3BugSprites, &Step2Lines, &Step3Lines}) {
        for (const Ref<LegacySprite>& sprite : *sprites) sprite->node().hide();
    }
    setAllActive(Step3Groups, false);
    for (const Ref<Layout>& grid : Step2Sub2Grid) showParent(grid, false);
    for (const Ref<Layout>& grid : Step3Sub2Grid) showParent(grid, false);

    for (int g = 0; g < step1.size(); ++g) {
        const int a = step1[g];
        String log = formatText("= 1 단계 {0} : {1} =\n", g, a);
        // An unused group is logged and skipped; its slots and lines were hidden above.
        if (a < 0) {
            logInfo(log);
            continue;
        }
        const BugList members = membersOf(bugs, criteria[0], a);
        for (int k = 0; k < members.size(); ++k) {
            log += formatText(" {0}", members[k]->BugIndex);
            // Group 1 starts at slot 4, so its third creature (k = 2) goes to slot 6. A fifth (k =
            // 4) would land in slot 8, the first of group 2, hence the limit.
            if (k < GroupSlots) SetBugSprite(Step1BugSprites[GroupSlots * g + k], members[k]->BugIndex);
        }
        const List<int> seconds = distinctValues(members, criteria[1]);
        // A line is drawn only where the group really splits in two or more.
        Step2Lines[g]->node().setActive(seconds.size() >= 2);
        for (int j = 0; j < seconds.size(); ++j) {
            log += formatText("\n== 2 단계 {0} : {1} ==\n", j, seconds[j]);
            const BugList sub = membersOf(members, criteria[1], seconds[j]);
            for (int k = 0; k < sub.size(); ++k) {
                log += formatText(" {0}", sub[k]->BugIndex);
                // For g = 1, j = 1, k = 0 the slot is 4 + 2 + 0 = 6. With j = 0, k = 2 would give
                // 6 as well, so k has to stay below 2.
                if (j < Subgroups && k < SubgroupSlots)
                    SetBugSprite(Step2BugSprites[GroupSlots * g + SubgroupSlots * j + k], sub[k]->BugIndex);
            }
            const List<int> thirds = distinctValues(sub, criteria[2]);
            for (int m = 0; m < thirds.size(); ++m) {
                log += formatText("\n=== 3 단계 {0} : {1} ===\n", m, thirds[m]);
                // A value has a single slot in the third column, so among creatures that share it
                // the last one's picture stays. The log names them all.
                for (const Ref<ImagineBug_m210001010>& bug : membersOf(sub, criteria[2], thirds[m])) {
                    log += formatText(" {0}", bug->BugIndex);
                    if (j < Subgroups && m < ThirdSlots)
                        SetBugSprite(Step3BugSprites[GroupSlots * g + SubgroupSlots * j + m], bug->BugIndex);
                }
                Step3ClassifiedName->node().show();
            }
            // There are two cells a group: g = 0 with j = 2 would give cell 2, which belongs to
            // group 1. Further subgroups end up in the log alone.
            if (j >= Subgroups) continue;
            const int cell = Subgroups * g + j;
            showParent(Step2Sub2Grid[cell], true);
            Step2Sub2Grid[cell]->rebuild();
            Step3Lines[cell]->node().setActive(thirds.size() >= 2);
            Step3Groups[cell]->show();
            Step3Sub2Grid[cell]->node().show();
            Step3Sub2Grid[cell]->rebuild();
        }
        logInfo(log);
    }

    // The first two groups keep their place even when empty; the third appears only if it has a
    // value.
    for (int g = 0; g < 2; ++g) {
        showParent(Step2SubGrid[g], true);
        Step3SubGrid[g]->node().show();
        Step2SubGrid[g]->rebuild();
        Step3SubGrid[g]->rebuild();
    }
    const bool third = step1[2] >= 0;
    showParent(Step1SubGrid[2], third);
    showParent(Step2SubGrid[2], third);
    Step3SubGrid[2]->node().setActive(third);
    if (third) {
        Step2SubGrid[2]->rebuild();
        Step3SubGrid[2]->rebuild();
    }
    // The width is kept; the line is 600 high for two groups and 1200 when the third is shown.
    Step1Line->uiRect().setSizeDelta({Step1Line->uiRect().sizeDelta().x, third ? 1200.0f : 600.0f});
    // The column grids come after the grids inside them, so that they arrange cells which are
    // already laid out.
    for (const Ref<Layout>& grid : Step1SubGrid) grid->rebuild();
    Step1Grid->rebuild();
    Step2Grid->rebuild();
    Step3Grid->rebuild();
    ReStartButton->show();
    ScrollBar->setValue(0);
}

}  // namespace vq::app::m210001010
