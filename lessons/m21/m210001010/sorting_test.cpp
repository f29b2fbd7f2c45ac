#include <gtest/gtest.h>

#include "lessons/m21/m210001010/cards_test.h"
#include "lessons/m21/m210001010/sorting.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001010 {

namespace {

String sortBug(int index) { return "SortBug_" + toText(index); }

/// Into the sorting activity with the first board in view and the guide closed.
void openSort(Driver& driver) {
    driver.launch("m210001010");
    driver.tap("Btn_Sort");
    driver.untilScene("Sort");
    driver.marker("BugBoard_1", 0, 0, 0);
    driver.until("Btn_GuideOK");
    driver.tap("Btn_GuideOK");
}

/// Looks at a creature and takes it as the target.
void chooseTarget(Driver& driver, int index) {
    driver.tap(sortBug(index));
    driver.until("Btn_ViewerOK");
    driver.tap("Btn_ViewerOK");
    driver.wait(0.3f);
}

/// Taps a creature of the herd that roams the board. One that walks over it between the press and the let-go takes
/// the let-go, and nothing is chosen: the pupil taps again.
void tapInTheHerd(Driver& driver, int index) {
    for (int attempt = 0; attempt < 3 && driver.find(sortBug(index))->parent()->name() == "BugParent"; ++attempt) {
        driver.tap(sortBug(index));
    }
}

/// Both boards side by side, a board's width apart.
void layBothBoards(Driver& driver) {
    driver.marker("BugBoard_1", 0, 0, 0);
    driver.marker("BugBoard_2", 1.3f, 0, 0);
    driver.wait(0.5f);
}

/// One sorting step through the two popups; waits until the walk has ended.
void sortStep(Driver& driver, int step, int trait, int value) {
    driver.until("State_" + toText(step + 1));
    driver.tap("State_" + toText(step + 1));
    driver.tap("Trait_" + toText(trait));
    driver.tap("Btn_ClassifyOK");
    driver.tap("Value_" + toText(value));
    driver.tap("Btn_TypeOK");
}

/// The creature numbers on the second board.
List<int> onBoard2(Driver& driver) {
    List<int> numbers;
    for (int index = 0; index < 16; ++index) {
        if (driver.find(sortBug(index))->parent()->name() == "BugParent2") numbers.add(index);
    }
    return numbers;
}

}  // namespace

// Random play laid the second board while a creature was looked at close up: the first step's button came up on the
// viewer's hint, and waits now until the viewer is closed.
TEST(M210001010, TheSecondBoardFoundDuringACloseLookBringsItsStepButtonAfterIt) {
    Driver driver;
    openSort(driver);
    chooseTarget(driver, 5);
    driver.tap("State_0");
    driver.tap(sortBug(3));
    driver.until("Btn_ViewerBack");
    layBothBoards(driver);
    EXPECT_FALSE(driver.isVisible("StateGroup"));
    EXPECT_TRUE(driver.isVisible("ViewerHint"));
    driver.tap("Btn_ViewerBack");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("State_1"));
}

// The target's label and mark are the board's: looked at close up with the device turned down to the board, the target
// glided in with its label high above it, past the top of the screen.
TEST(M210001010, TheTargetGlidesIntoTheCloseLookWithoutItsLabelAndGetsItBackOnTheBoard) {
    Driver driver;
    openSort(driver);
    chooseTarget(driver, 15);
    driver.gaze(sortBug(0));
    driver.wait(3);
    driver.tap(sortBug(15));
    for (int frame = 0; frame < 40; ++frame) driver.wait(0.03f);
    driver.until("Btn_ViewerBack");
    driver.tap("Btn_ViewerBack");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Tag_15"));
    EXPECT_TRUE(driver.isVisible("Mark_15"));
}

TEST(M210001010, SortsTheHerdOnTwoBoardsDownToTheTarget) {
    Driver driver;
    openSort(driver);
    const Ref<Manager2_m210001010> manager = driver.get<Manager2_m210001010>();

    // A look without taking it keeps the target open.
    driver.tap(sortBug(3));
    driver.until("Btn_ViewerBack");
    EXPECT_TRUE(driver.isVisible("Btn_ViewerOK"));
    EXPECT_TRUE(driver.isVisible("ViewerHint"));
    driver.tap("Btn_ViewerBack");
    driver.wait(0.3f);
    EXPECT_FALSE(driver.isVisible("ViewerPanel"));
    EXPECT_EQ(driver.find(sortBug(3))->parent()->name(), "BugParent");

    // Target: round head, stripes, two eyes, four pairs of legs, number 8*0 + 4*1 + 2*0 + 1.
    chooseTarget(driver, 5);
    EXPECT_TRUE(driver.isVisible("Tag_5"));
    EXPECT_FALSE(driver.find("Tag_3")->active());
    // Without the second board no notice yet: sorting has not begun.
    driver.tap("State_0");
    EXPECT_TRUE(driver.isVisible("Marker1Popup"));
    EXPECT_FALSE(driver.isVisible("MarkerNoticePopup"));
    layBothBoards(driver);
    EXPECT_FALSE(driver.isVisible("Marker1Popup"));
    EXPECT_TRUE(driver.isVisible("State_1"));
    EXPECT_FALSE(driver.isVisible("MarkerClosedPopup"));

    // Step 1 sends every round head to board 2.
    sortStep(driver, 0, 0, 0);
    EXPECT_TRUE(driver.isVisible("StepBar_0"));
    EXPECT_TRUE(driver.isVisible("Btn_StepClear"));
    driver.until("State_2");
    EXPECT_EQ(onBoard2(driver), (List<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // The head is dimmed now and refused; going back from the value popup keeps only the new trait.
    driver.tap("State_2");
    EXPECT_TRUE(driver.isVisible("TraitDim_0"));
    driver.tap("Trait_0");
    driver.tap("Btn_ClassifyOK");
    EXPECT_TRUE(driver.isVisible("ClassifyPopup"));
    EXPECT_FALSE(driver.isVisible("TypePopup"));
    driver.tap("Trait_2");
    driver.tap("Btn_ClassifyOK");
    driver.tap("Btn_TypeBack");
    driver.tap("Trait_1");
    driver.tap("Btn_ClassifyOK");
    EXPECT_EQ(manager->SelectClassifies(), (List<int>{0, 1}));
    driver.tap("Value_1");
    driver.tap("Btn_TypeOK");
    driver.until("State_3");
    EXPECT_EQ(onBoard2(driver), (List<int>{4, 5, 6, 7}));

    // A board taken away during sorting: the notice, and the board's creatures stop taking touches.
    driver.marker("-");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("MarkerNoticePopup"));
    EXPECT_FALSE(driver.isVisible("StepPanel"));
    EXPECT_FALSE(driver.get<Collider>(sortBug(0))->enabled());
    // Laid on top of each other they are too close.
    driver.marker("BugBoard_1", 0, 0, 0);
    driver.marker("BugBoard_2", 0.4f, 0, 0);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("MarkerClosedPopup"));
    EXPECT_FALSE(driver.isVisible("MarkerNoticePopup"));
    layBothBoards(driver);
    EXPECT_FALSE(driver.isVisible("MarkerClosedPopup"));

    sortStep(driver, 2, 2, 0);
    driver.until("State_4");
    EXPECT_EQ(onBoard2(driver), (List<int>{4, 5}));
    sortStep(driver, 3, 3, 1);
    driver.until("State_5");
    EXPECT_EQ(onBoard2(driver), (List<int>{5}));
    EXPECT_FALSE(driver.isVisible("Btn_StepClear"));
    driver.tap("State_5");
    driver.until("ResultPopup");
    EXPECT_TRUE(driver.isVisible("ResultO"));
    EXPECT_FALSE(driver.isVisible("ResultX"));
    EXPECT_EQ(driver.get<Image>("ResultBug")->sprite()->name(), "sbug_5");
    EXPECT_EQ(driver.get<Image>("StepBar2_3")->sprite()->name(), "value_3_1");

    // Sorting again keeps the target; all creatures are back on board 1.
    driver.tap("Btn_ResultReset");
    driver.until("State_1");
    EXPECT_FALSE(driver.isVisible("ResultPopup"));
    EXPECT_EQ(onBoard2(driver), List<int>{});
    EXPECT_EQ(manager->SelectedBugIndex(), 5);
    EXPECT_FALSE(driver.isVisible("StepBar_0"));
}

TEST(M210001010, ResultNamesAnotherCreatureAndStartsOverWithANewTarget) {
    Driver driver;
    openSort(driver);
    chooseTarget(driver, 9);
    driver.tap("State_0");
    layBothBoards(driver);
    // Horned heads, then four pairs of legs sent back, then spots and two eyes kept: number 8.
    sortStep(driver, 0, 0, 1);
    driver.until("State_2");
    sortStep(driver, 1, 3, 0);
    driver.until("State_3");
    sortStep(driver, 2, 1, 0);
    driver.until("State_4");
    sortStep(driver, 3, 2, 0);
    driver.until("State_5");
    EXPECT_EQ(onBoard2(driver), (List<int>{8}));
    driver.tap("State_5");
    driver.until("ResultPopup");
    EXPECT_TRUE(driver.isVisible("ResultX"));
    EXPECT_FALSE(driver.isVisible("ResultO"));
    EXPECT_EQ(driver.get<Image>("ResultBug")->sprite()->name(), "sbug_8");

    driver.tap("Btn_ResultFirst");
    driver.until("GuidePopup");
    EXPECT_EQ(driver.get<Manager2_m210001010>()->SelectedBugIndex(), -1);
    EXPECT_FALSE(driver.find("Tag_9")->active());
    driver.tap("Btn_GuideOK");
    // Started over, the herd roams the first board in a crowd.
    tapInTheHerd(driver, 2);
    driver.until("Btn_ViewerOK");
    EXPECT_TRUE(driver.isVisible("Btn_ViewerOK"));
    driver.tap("Btn_Menu");
    driver.untilScene("m210001010");
    EXPECT_TRUE(driver.isVisible("Btn_Virtual"));
}

// The picture of each creature in the sorting result draws that creature as its 3D body is made, where a ladybug emoji
// stood for every creature: its head round or square with horns, spots or bands along its back, two eyes or one, and
// its pairs of legs.
TEST(M210001010, EachSortedCreaturesPictureDrawsItsOwnTraits) {
    Driver driver;
    openSort(driver);
    const Color horn = partColour(driver, sortBug(8) + "/Model_8/Horn_L");
    const Color spot = partColour(driver, sortBug(0) + "/Model_0/Spot_0");
    const Color stripe = partColour(driver, sortBug(4) + "/Model_4/Stripe_0");
    const Color twoEyes = partColour(driver, sortBug(0) + "/Model_0/Eye_L");
    const Color oneEye = partColour(driver, sortBug(2) + "/Model_2/Eye_C");
    const List<Shared<Texture>>& pictures = driver.get<ResultPopup_m210001010>()->BugTextures;
    ASSERT_EQ(pictures.size(), 16u);
    for (int index = 0; index < 16; ++index) {
        SCOPED_TRACE(sortBug(index));
        const PictureStandIn& picture = *pictures[index];
        const Ref<Bug_m210001010> creature = driver.get<Bug_m210001010>(sortBug(index));
        const String model = sortBug(index) + "/Model_" + toText(index) + "/";
        expectDrawnWithOnly(picture, "곤충 " + toText(index + 1));

        const Color body = partColour(driver, model + "Shell");
        const size_t horned = creature->HeadType == 1;
        EXPECT_EQ(figuresIn(picture, &Figure::circle, body).size(), 2 - horned);
        EXPECT_EQ(figuresIn(picture, &Figure::polygon, body).size(), horned);
        EXPECT_EQ(figuresIn(picture, &Figure::line, horn).size(), 2 * horned);
        EXPECT_EQ(figuresIn(picture, &Figure::circle, spot).size(), creature->PatternType == 0 ? 3u : 0u);
        const List<Figure> bars = figuresIn(picture, &Figure::rect, stripe);
        EXPECT_EQ(bars.size(), creature->PatternType == 1 ? 3u : 0u);
        expectBarsAcross(bars, true);
        EXPECT_EQ(figuresIn(picture, &Figure::circle, twoEyes).size(), creature->EyeType == 0 ? 2u : 0u);
        EXPECT_EQ(figuresIn(picture, &Figure::circle, oneEye).size(), creature->EyeType == 1 ? 1u : 0u);
        EXPECT_EQ(figuresIn(picture, &Figure::line, partColour(driver, model + "Legs/Leg_L0")).size(),
                  2 * (3 + creature->LegType));
    }
}

TEST(M210001010, DescribedCreatureWeighsTheTraitsByTheirOrder) {
    const struct {
        List<int> classifies, types;
        int number;
    } cases[] = {
        {{0, 1, 2, 3}, {1, 0, 1, 1}, 11},
        {{3, 2, 1, 0}, {1, 0, 1, 1}, 13},
        {{2, 0}, {1, 1}, 10},  // traits no step chose count as 0
        {{}, {}, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ResultPopup_m210001010::DescribedBug(each.classifies, each.types), each.number) << each.number;
    }
}

// On a small tablet the name of each trait and of each of its two looks reads on its card in the popups, and the look
// chosen on the step's bar, where they stood along the cards' feet 6 to 9 pixels high.
TEST(M210001010OnASmallTablet, TheTraitsAndTheirLooksReadInThePopups) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openSort(driver);
    chooseTarget(driver, 5);
    driver.tap("State_0");
    layBothBoards(driver);
    driver.until("State_1");
    driver.tap("State_1");
    for (int trait = 0; trait < 4; ++trait) {
        const String card = "Trait_" + toText(trait);
        EXPECT_GE(nameLetters(driver, card), ScreenCheck::smallestLetters) << card;
    }
    driver.tap("Trait_3");
    driver.tap("Btn_ClassifyOK");
    for (const char* card : {"Normal_0", "Normal_1"})
        EXPECT_GE(nameLetters(driver, card), ScreenCheck::smallestLetters) << card;
    driver.tap("Value_1");
    EXPECT_GE(nameLetters(driver, "Over_1"), ScreenCheck::smallestLetters);
    driver.tap("Btn_TypeOK");  // and on the step's bar, where they stood 10 pixels high, and in the result's
    ASSERT_TRUE(driver.isVisible("StepBar_0"));
    EXPECT_GE(nameLetters(driver, "StepBar_0"), ScreenCheck::smallestLetters);
    for (const auto [step, trait, value] : {std::tuple(1, 0, 0), {2, 2, 0}, {3, 1, 1}})
        sortStep(driver, step, trait, value);
    driver.until("State_5");
    driver.tap("State_5");
    driver.until("ResultPopup");
    for (const String& card : {"StepBar2_0", "StepBar2_1", "StepBar2_2", "StepBar2_3", "ResultBug", "ResultDetail"}) {
        EXPECT_GE(nameLetters(driver, card), ScreenCheck::smallestLetters) << card;
    }
}

// The steps panel's title stands over the middle of its four cells, where it stood off to their left.
TEST(M210001010, TheStepsTitleStandsOverItsCells) {
    Driver driver;
    openSort(driver);
    const Rect title = *Sight::screenArea(*driver.find("StepPanel/StepTitle"));
    const Rect cells = *Sight::screenArea(*driver.find("StepPanel/Bars"));
    EXPECT_NEAR(title.center().x, cells.center().x, 4) << "the title from " << title.x << " to " << title.max().x;
}

// On a small tablet the target's label reads on the first board, and on as both boards come into view and the herd
// walks between them: it stood 6 to 10 pixels high.
TEST(M210001010OnASmallTablet, TheTargetsLabelReadsOnTheBoards) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openSort(driver);
    driver.checksLetterSizes = true;
    chooseTarget(driver, 5);
    EXPECT_GE(letterPixels(*driver.get<Text>("Tag_5/Plate/Text")), ScreenCheck::smallestLetters);
    driver.tap("State_0");
    layBothBoards(driver);
    sortStep(driver, 0, 0, 0);
    driver.until("State_2");
    EXPECT_GE(letterPixels(*driver.get<Text>("Tag_5/Plate/Text")), ScreenCheck::smallestLetters);
}

}  // namespace vq::app::m210001010
