#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300033/food.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300033 {
namespace {

class FoodPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
    /// Plays from the title to the ice cream of olive oil.
    void playToTheIceCream();
};

void FoodPupil::playToTheIceCream() {
    begin("c000300033", "LF02", 2);

    for (int n : {5, 1, 3, 2}) press("Food_" + toText(n) + "/Closed/Btn_Open", true, 60);
    driver.waitFor([&] { return score() == 200; }, "50 for each of four foods", 30);
    EXPECT_TRUE(driver.isVisible("Food_2/Open")) << "the fourth food stays open";
    press("Quiz/Answers/Answer_2");
    driver.untilScene("LF02_3_1", 60);
    EXPECT_EQ(score(), 250);

    // Salmon before the cows is wrong and changes nothing; so is a pig cell.
    press("Cells/Salmon_1");
    press("Cells/Pig_2", false);
    EXPECT_FALSE(driver.isVisible("Salmon_1/Picked"));
    for (const char* group : {"Cow", "Salmon", "Chicken"}) {
        const int count = String(group) == "Cow" ? 5 : String(group) == "Salmon" ? 2 : 3;
        for (int n = 1; n <= count; ++n) press(String("Cells/") + group + "_" + toText(n), n == 1, 60);
    }
    EXPECT_EQ(score(), 250 + 150);
    press("Groups/Cow/Btn_Put", true, 60);
    EXPECT_EQ(driver.get<c000300033_MeatCell_info2_LF02_3_1>("MeatCell_info2")->score, 5);
    press("Groups/Cow/Btn_Put", false, 5);
    EXPECT_EQ(driver.get<c000300033_MeatCell_info2_LF02_3_1>("MeatCell_info2")->score, 5) << "a group counts once";
    press("Groups/Salmon/Btn_Put", false);
    EXPECT_TRUE(driver.isVisible("MeatCell_info2")) << "the chicken cells are still to go";
    press("Groups/Chicken/Btn_Put", false);
    press("OXQuiz/Answer_X", true, 90);
    driver.untilScene("LF02_4_1", 60);
    untilChapter("LF02_4_1");
    EXPECT_FALSE(contains(missionCaption(), "퀴즈")) << "no quiz as the future food is shown: " << missionCaption();
    EXPECT_EQ(score(), 450);

    driver.untilScene("LF02_4_2", 60);
    driver.until("CricketUI", 60);
    // A look that passes over a neighbour on its way may catch that one first: go on with those still free.
    const Ref<c000300033_Cricket_info> caught = driver.get<c000300033_Cricket_info>("CricketUI");
    for (int n = 1; n <= 6 && caught->score < 5; ++n) {
        const String name = "Crickets/Cricket_" + toText(n);
        for (int tries = 0; tries < 20 && caught->score < 5; ++tries) {
            const Ref<Node> cricket = driver.find(name);
            if (!cricket->activeInHierarchy() || !cricket->get<Selectable>() || cricket->localScale().x <= 0.1f) break;
            press(name, false, 30);
            driver.wait(0.4f);
        }
    }
    EXPECT_EQ(caught->score, 5);
    press("OkNext/Btn", true, 60);
    driver.untilScene("LF02_4_3", 30);
    EXPECT_EQ(score(), 550);
}

void FoodPupil::playToTheEnd() {
    playToTheIceCream();
    press("OliveOil/Bottle", true, 60);
    press("Btn_Level1", false, 60);
    press("Btn_Level2", false, 60);
    press("Mixer/Jar", false, 60);
    press("Btn_Spray", false, 60);
    driver.until("OliveIcecreamUI", 30);
    press("Quiz/Answers/Answer_2", true, 60);
    driver.untilScene("LF02_5_1", 60);
    EXPECT_EQ(score(), 700);

    end(700, false);
}

TEST_P(FoodPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// The avatars of the choice look like what they are named, the two cooks as cooks and the researcher as a scientist,
// where the first two were astronauts and the chef a mechanic with a wrench.
TEST(FoodAvatars, EachLooksLikeItsName) {
    Driver driver;
    scenario::expectTheAvatarsToLookLikeTheirNames(
        driver, "c000300033", {{"꼼꼼한 요리사", "🍳"}, {"씩씩한 연구원", "🔬"}, {"척척 셰프", "🍳"}});
}

// With the view at rest on the board of foods, the gaze's dot lies on none of their names: it stood on "곤충 식품",
// whose "식" then read as "싱".
TEST_P(FoodPupil, TheGazesDotRestsClearOfTheFoodsNames) {
    begin("c000300033", "LF02", 2);
    driver.until("Food_1/Closed/Btn_Open", 60);
    driver.holdStill(1);
    EXPECT_EQ(underTheDot(driver, {"Food_1/Closed/Title", "Food_2/Closed/Title", "Food_3/Closed/Title",
                                   "Food_4/Closed/Title", "Food_5/Closed/Title"}),
              List<String>{});
}

// On a small tablet the incubator's name, as the collected cells go into it, stood 10 pixels high.
TEST(C000300033, OnASmallTabletTheIncubatorsNameReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("c000300033");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("LF02_1_0", 10);
    Scenes::loadInBackground(scene(EScene::LF02_Chapter3_1).sceneName());
    driver.untilScene("LF02_3_1", 20);
    for (const char* group : {"Cow", "Salmon", "Chicken"}) {
        const int count = String(group) == "Cow" ? 5 : String(group) == "Salmon" ? 2 : 3;
        for (int n = 1; n <= count; ++n) {
            const String name = String("Cells/") + group + "_" + toText(n);
            driver.waitFor([&] { return driver.find(name)->get<Button>()->isUsable(); }, name, 90);
            driver.tap(name);
        }
    }
    driver.waitFor([&] { return driver.find("SyntheticMeat/Incubator")->activeInHierarchy(); }, "the incubator", 30);
    driver.wait(3);
    EXPECT_GE(letterPixels(*driver.get<Text>("SyntheticMeat/Incubator/Tag/Plate/Text")), 12.0f);
}

// On a small tablet, on its screen and in each eye of its viewer, the caption and the check marks of the collected
// cells and the names on the ice cream table stood 11 pixels high: every letter of the play reads there now.
TEST_P(FoodPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// A collected cell's check mark lies on the cell, clear of every cell's tag, on the screen and in each eye of the
// viewer: it stood as a label of its own over the cell's tag and hid the animal on it.
TEST_P(FoodPupil, TheCollectedCellsMarksLeaveTheTagsClear) {
    begin("c000300033", "LF02", 2);
    for (int n : {5, 1, 3, 2}) press("Food_" + toText(n) + "/Closed/Btn_Open", true, 60);
    press("Quiz/Answers/Answer_2");
    driver.untilScene("LF02_3_1", 60);
    for (int n = 1; n <= 5; ++n) press("Cells/Cow_" + toText(n), n == 1, 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    const List<Ref<Node>> cells = driver.find("SyntheticMeat/Cells")->children();
    int marks = 0;
    for (const Ref<Node>& cell : cells) {
        const Ref<Node> mark = cell->find("Picked");
        if (!mark || !driver.isVisible(mark)) continue;
        ++marks;
        const std::map<Eye, Rect> mine = areaInEachEye(*mark);
        for (const Ref<Node>& other : cells) {
            for (const auto& [eye, area] : areaInEachEye(*other->find("Tag/Plate")))
                EXPECT_FALSE(mine.contains(eye) && mine.at(eye).overlaps(area))
                    << cell->name() << "'s mark lies on " << other->name() << "'s tag";
        }
    }
    EXPECT_EQ(marks, 5) << "a mark on each cow's cell";
}

// A caught cricket shrinks away for 0.3 s; a second tap in that time must not light a second icon.
// On a small tablet, on its screen and in each eye of its viewer, the name on the button that sprays the liquid
// nitrogen reads, before it sprays and while it does, where it stood 8 to 9 px high under the button's snowflake.
TEST_P(FoodPupil, TheSprayButtonsNameReads) {
    const ScreenSize screen(1024, 600);
    playToTheIceCream();
    press("OliveOil/Bottle", true, 60);
    press("Btn_Level1", false, 60);
    press("Btn_Level2", false, 60);
    press("Mixer/Jar", false, 60);
    const auto expectTheNameReads = [&] {
        driver.wait(0.3f);
        Sight::lookAgain();
        const Shared<Texture> picture = driver.get<Image>("Btn_Spray")->sprite();
        const auto inks = paintedTexts(*picture);  // a drawing's sign first, then its name; else a card's caption
        const float ink = inks.size() > 1 ? inks.last().second.height : captionInkHeight(*picture);
        const std::map<Eye, Rect> seen = areaInEachEye(*driver.find("Btn_Spray"));
        ASSERT_FALSE(seen.empty()) << "the spray's button is not seen";
        for (const auto& [eye, area] : seen)
            EXPECT_GE(ink * area.height / picture->paintedSize().y, ScreenCheck::smallestLetters) << picture->name();
    };
    driver.waitFor([&] { return driver.get<Button>("Btn_Spray")->enabled(); }, "the spray's button", 60);
    expectTheNameReads();
    press("Btn_Spray", false, 60);
    expectTheNameReads();
}

TEST(FoodCrickets, ACaughtCricketCountsOnce) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Cricket_1: {position: [0, 0, 2], scale: 0.2, shape: cube, collider: box, RigidBody: {useGravity: false}, Button: {}}
- Icon_1: {active: false}
- Icon_2: {active: false}
)",
                 {"scenario"});
    const Ref<Node> cricket = driver.find("Cricket_1");
    cricket->add<c000300033_Cricket>();
    const Ref<c000300033_Cricket_info> info = Node::create("Info")->add<c000300033_Cricket_info>();
    info->Crickets = {driver.find("Icon_1"), driver.find("Icon_2")};
    const Ref<c000300033_CricketSet> game = Node::create("Game")->add<c000300033_CricketSet>();
    game->CricketSets = {cricket};
    game->CricketInfo = info;
    cricket->get<Button>()->onClick.add([game] { game->OnClick(0); });
    driver.step();
    game->InitOrder();
    driver.tap("Cricket_1");
    driver.step();
    driver.tap("Cricket_1");
    driver.wait(1);
    EXPECT_EQ(info->score, 1);
    EXPECT_FALSE(driver.find("Icon_2")->active());
}

INSTANTIATE_TEST_SUITE_P(, FoodPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// In the viewer the heading over the foods' cards met the mission board's score, which rests up to the left, as the
// pupil looked at the cards' buttons to open them. It stands clear of the board while each card is opened.
class FoodPupilOnAWideTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{1366, 768};
};

TEST_P(FoodPupilOnAWideTablet, TheCardsHeadingStandsClearOfTheMissionBoard) {
    begin("c000300033", "LF02", 2);
    openCardsClearOfTheMissionBoard(
        {"Food_5/Closed/Btn_Open", "Food_1/Closed/Btn_Open", "Food_3/Closed/Btn_Open", "Food_2/Closed/Btn_Open"},
        "Foods_info/Heading/Plate");
}

INSTANTIATE_TEST_SUITE_P(, FoodPupilOnAWideTablet, testing::Values(true), [](const auto&) { return "InTheViewer"; });

// In the viewer on a large tablet the foods' cards and their heading ran past the right edge of each eye as the board
// came up before the pupil, the cards' buttons cut in half: the board shows whole in each eye, its heading clear of
// the mission board.
class FoodPupilOnALargeTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{2732, 2048};
};

TEST_P(FoodPupilOnALargeTablet, TheFoodsBoardShowsWholeInEachEye) {
    begin("c000300033", "LF02", 2);
    driver.until("Food_1/Closed/Btn_Open", 60);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("Foods_info")), List<String>{});
    const std::map<Eye, Rect> board = areaInEachEye(*driver.find("MissionInfo"));
    for (const auto& [eye, area] : areaInEachEye(*driver.find("Foods_info/Heading/Plate")))
        EXPECT_FALSE(board.contains(eye) && board.at(eye).overlaps(area)) << "the heading meets the mission board";
}

INSTANTIATE_TEST_SUITE_P(, FoodPupilOnALargeTablet, testing::Values(true), [](const auto&) { return "InTheViewer"; });

// In 3D the words of an opened food's card lay under the resting dot, the second one's straight on it: the first card
// now stands above the dot and the other four below it, clear of it as each opens and closes.
TEST(C000300033, TheFoodCardsLeaveTheResting3DDotClear) {
    scenario::expectTheCardsLeaveTheResting3DDotClear(
        "c000300033", "LF02_2_1", "Foods_info",
        {"Food_1/Closed/Btn_Open", "Food_2/Closed/Btn_Open", "Food_3/Closed/Btn_Open", "Food_4/Closed/Btn_Open",
         "Food_5/Closed/Btn_Open"});
}

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(FoodModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300033");
}

// At the work table of the dessert the kitchen's frying pan, a picture on the room's walls, lies clear of the table
// and its things: it stood straight ahead, right behind the olive oil, the mixer and the bowl of ice cream, which then
// looked to be made in a pan with a fried egg.
TEST(FoodDessert, TheKitchensPanLiesClearOfTheWorkTable) {
    Driver driver;
    scenario::startAtChapter(driver, "c000300033", "LF02_4_3", false);
    driver.until("Table/OliveOil/Bottle", 60);
    driver.holdStill(1);
    scenario::expectTheRoomsPicturesClearOf(driver, "IcecreamSet/Table");
}

// On the ending, the licence's two photo buttons lie on the card's blank photo place, where under the card they stood
// over the frying pan that the room shows straight ahead.
TEST(FoodEnding, ThePhotoButtonsLieOnTheLicence) {
    scenario::expectThePhotoButtonsLieOnTheLicence("c000300033", "LF02_5_1");
}

}  // namespace
}  // namespace vq::app::c000300033
