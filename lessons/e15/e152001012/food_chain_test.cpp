#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "engine/render/drawn_record.h"
#include "lessons/e15/e152001012/food_chain.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152001012 {
namespace {

/// With the head at rest, no button of the title menu, drawn over all, covers a place's label.
void expectTheMenuClearOfThePlacesLabels(Driver& driver) {
    driver.holdStill(Driver::stillSeconds);
    Sight::lookAgain();
    for (const char* button : {"HomeBtn", "ExitBtn"}) {
        const std::map<Eye, Rect> over = areaInEachEye(*driver.find(button));
        for (int place = 0; place < 5; ++place) {
            const String label = "MoveText_" + toText(place);
            if (!driver.isVisible(label)) continue;
            for (const auto& [eye, area] : areaInEachEye(*driver.find(label))) {
                const auto under = over.find(eye);
                EXPECT_FALSE(under != over.end() && area.overlaps(under->second))
                    << button << " covers " << driver.text(label);
            }
        }
    }
}

class E152001012 : public VrMenuLessonTest {
protected:
    void SetUp() override {
        enter("e152001012");
        driver.until("Select_0", 5);
    }
    void arrive() {
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        driver.wait(0.2f);
    }
    String message() { return driver.get<Text>("MsgText")->text(); }
    bool marked(int slot) { return driver.find("EatIcon_" + toText(slot))->active(); }
};

TEST_F(E152001012, TheRaccoonFindsItsFoodsAndItsChainEndsWithTheEagle) {
    dwellOn("Select_0");
    arrive();
    EXPECT_TRUE(driver.isVisible("FoodPanel_0"));
    EXPECT_FALSE(driver.find("FoodPanel_1")->active());
    EXPECT_TRUE(driver.find("Character_0")->active());
    EXPECT_NEAR(distance(driver.find("Player")->position(), driver.find("Viewpoint")->position()), 0, 0.01f);

    dwellOn("Food_너구리_5");
    EXPECT_EQ(message(), "너구리는 개구리를 먹지 않습니다.");
    EXPECT_TRUE(driver.find("Eagle")->active()) << "the eagle comes for the raccoon";

    dwellOn("MovePoint_2");
    arrive();
    EXPECT_NEAR(distance(driver.find("Player")->position(), driver.find("Point_2")->position()), 0, 0.01f);
    EXPECT_TRUE(driver.find("Name_2")->active());
    EXPECT_FALSE(driver.find("MovePoint_2")->active()) << "no button where the player stands";
    EXPECT_NEAR(driver.find("Rect")->localEuler().y, 128, 0.5f);
    EXPECT_FALSE(driver.find("HideName_0")->active());

    // Three of the four foods: slots 1, 8 and 7.
    for (const int food : {0, 1, 2}) dwellOn("Food_너구리_" + toText(food));
    EXPECT_TRUE(marked(1) && marked(8) && marked(7));
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(driver.isVisible("EatImage_7")) << "the last one's picture";
    EXPECT_FALSE(driver.find("EatImage_1")->active());

    dwellOn("ChainBtn");
    EXPECT_TRUE(driver.isVisible("FoodChainCanvas"));
    EXPECT_FALSE(driver.find("ChainMsg_0")->active()) << "the chain is not complete yet";
    dwellOn("ChainClose");

    dwellOn("Food_너구리_3");
    EXPECT_TRUE(marked(0));
    driver.wait(5.3f);
    EXPECT_TRUE(driver.isVisible("EagleCanvas"));
    driver.wait(5.5f);
    EXPECT_TRUE(driver.find("EndingArrow_0")->active());
    driver.wait(3.2f);
    EXPECT_FALSE(driver.find("Body_0")->active()) << "the eagle takes the raccoon for a moment";
    driver.wait(1.2f);
    EXPECT_TRUE(driver.find("Body_0")->active());

    dwellOn("ChainBtn");
    driver.gaze("FoodChainCanvas");  // it opens above the foods: the pupil looks up to read it
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("ChainMsg_0"));
    EXPECT_FALSE(driver.find("EndArrow")->active()) << "two chains are still open";
}

TEST_F(E152001012, EachAnimalRefusesWithItsOwnWordsAndTheMarksOutliveARestart) {
    dwellOn("Select_1");
    arrive();
    for (const auto& [food, text] :
         {std::pair{6, "다람쥐는 풀을 먹지 않습니다."}, {3, "다람쥐는 물고기를 먹지 않습니다."}}) {
        dwellOn("Food_다람쥐_" + toText(food));
        EXPECT_EQ(message(), text);
    }
    dwellOn("Food_다람쥐_1");
    EXPECT_TRUE(marked(3));
    EXPECT_FALSE(driver.find("MsgBox")->active());

    dwellOn("HomeBtn");
    dwellOn("StartBtn");
    driver.until("Select_2", 5);
    EXPECT_TRUE(marked(3)) << "eaten marks stay";
    EXPECT_FALSE(driver.find("FoodPanel_1")->active());
    EXPECT_NEAR(distance(driver.find("Player")->position(), Vec3::zero), 0, 0.01f);
    dwellOn("Select_2");
    arrive();
    dwellOn("Food_뱀_0");
    EXPECT_EQ(message(), "뱀은 메뚜기를 먹지 않습니다.");
    driver.wait(3.2f);
    EXPECT_FALSE(driver.find("MsgBox")->active()) << "the message goes by itself";

    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

// The message of a food refused and the picture of a food eaten stand above the foods' panel, and its title, which
// asks for the animal's food, stays in sight: both lay over it.
TEST_F(E152001012, TheMessageAndThePictureOfAFoodLeaveThePanelsTitleInSight) {
    dwellOn("Select_0");
    arrive();
    for (const auto& [food, card] :
         {std::pair("Food_너구리_5", "MsgCard"), std::pair("Food_너구리_0", "EatPictureCard_1")}) {
        dwellOn(food);
        Sight::lookAgain();
        const std::optional<Rect> title = Sight::screenArea(*driver.find("FoodTitle_0")),
                                  over = Sight::screenArea(*driver.find(card));
        ASSERT_TRUE(title && over) << card;
        EXPECT_FALSE(title->overlaps(*over)) << card;
    }
}

// Where an animal is chosen, the message of a food refused stands between the menu's home and exit buttons, which
// stand beside the foods' panel there: its ends lay under them.
// On the chains' panel the arrow of the animal's first food stands whole beside the animal's name, where the name's
// plate hid its head and left a dash.
TEST_F(E152001012, TheFirstFoodsArrowStandsBesideTheAnimal) {
    dwellOn("Select_0");
    arrive();
    dwellOn("Food_너구리_0");
    dwellOn("ChainBtn");
    driver.gaze("FoodChainCanvas");
    driver.wait(0.2f);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Arrow_1")) << "the grasshopper's";
    const Rect arrow = *Sight::screenArea(*driver.find("Arrow_1"));
    const Rect both = arrow.intersection(*Sight::screenArea(*driver.find("ChainAnimal_0")));
    EXPECT_FALSE(both.width > 0 && both.height > 0) << "the raccoon's name lies on the arrow";
}

// On the chains' panel each food found has its own arrow from it to the animal that eats it, where the arrows stood
// between the foods in a row and the row read as if each food ate the next.
TEST_F(E152001012, EachFoodsArrowPointsFromItToTheAnimal) {
    dwellOn("Select_0");
    arrive();
    for (const int food : {0, 1, 2, 3}) dwellOn("Food_너구리_" + toText(food));
    dwellOn("ChainBtn");
    driver.gaze("FoodChainCanvas");
    driver.wait(0.2f);
    Sight::lookAgain();
    const Rect animal = *Sight::screenArea(*driver.find("ChainAnimal_0"));
    for (const int slot : {1, 0, 8, 7}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(driver.isVisible("Arrow_" + toText(slot)));
        const Vec2 arrow = Sight::screenArea(*driver.find("Arrow_" + toText(slot)))->center();
        const Rect food = *Sight::screenArea(*driver.find("LinkPicture_" + toText(slot)));
        EXPECT_TRUE(arrow.x > food.x && arrow.x < food.max().x && arrow.y < food.y) << "not below its food";
        EXPECT_TRUE(arrow.x > animal.x && arrow.x < animal.max().x && arrow.y > animal.max().y)
            << "not above the raccoon";
    }
}

TEST_F(E152001012, TheMessageOfAFoodRefusedStandsBetweenTheMenusButtons) {
    dwellOn("Select_0");
    arrive();
    dwellOn("Food_너구리_5");
    Sight::lookAgain();
    const std::optional<Rect> message = Sight::screenArea(*driver.find("MsgCard"));
    ASSERT_TRUE(message);
    for (const char* button : {"HomeBtn", "ExitBtn"}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(button));
        ASSERT_TRUE(area) << button;
        EXPECT_FALSE(message->overlaps(*area)) << button;
    }
}

// The oak, the wild grapes' vine and the eagle look like what they are: the oak spreads its green crown over a brown
// trunk, the vine bears bunches of purple berries under its green leaves and the eagle, brown, has a yellow beak, where
// the oak was one green cone, the vine one purple ball and the eagle a brown egg.
TEST_F(E152001012, TheOakTheVineAndTheEagleLookLikeWhatTheyAre) {
    dwellOn("Select_0");
    arrive();
    dwellOn("Food_너구리_5");  // the eagle comes
    const auto brown = [](Color c) { return c.r > c.g && c.g > c.b && c.r < 0.6f; };
    const auto green = [](Color c) { return c.g > c.r + 0.1f && c.g > c.b; };
    const auto purple = [](Color c) { return c.b > c.g + 0.05f && c.r > c.g; };
    const auto yellow = [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; };
    // Whether some part of a model is painted so, among those whose height lies in the given share of its span.
    const auto painted = [&](const char* name, const std::function<bool(Color)>& like, float from = 0, float to = 1) {
        const Shared<Mesh> mesh = driver.find(name)->get<MeshRenderer>()->mesh();
        if (!mesh || mesh->colors.size() != mesh->vertices.size()) return false;
        float low = INFINITY, high = -INFINITY;
        for (const Vec3& at : mesh->vertices) low = std::min(low, at.y), high = std::max(high, at.y);
        for (int i = 0; i < mesh->vertices.size(); ++i) {
            const float share = (mesh->vertices[i].y - low) / (high - low);
            if (share >= from && share <= to && like(mesh->colors[i])) return true;
        }
        return false;
    };
    EXPECT_TRUE(painted("Oak", brown, 0, 0.2f)) << "a trunk at its foot";
    EXPECT_TRUE(painted("Oak", green, 0.8f, 1)) << "a crown at its top";
    EXPECT_FALSE(painted("Oak", green, 0, 0.2f)) << "nothing green at its foot";
    EXPECT_TRUE(painted("Vine", purple)) << "the berries";
    EXPECT_TRUE(painted("Vine", green)) << "the leaves";
    EXPECT_TRUE(painted("Vine", brown, 0, 0.2f)) << "the posts";
    EXPECT_TRUE(painted("EagleBody", brown)) << "the eagle's body";
    EXPECT_TRUE(painted("EagleBody", yellow)) << "the eagle's beak";
}

// The eyes stand 1.6 above the ground, where the title menu is: in the viewer it lies whole within each eye, and on
// the screen within it, as the eyes at the ground saw only the start button under the top edge.
// The animals to choose and the raccoon's foods read by their names, on a 16:10 screen and a 4:3 tablet.
TEST(E152001012Names, TheAnimalsAndTheFoodsRead) {
    onEachScreen({{1440, 900}, {2732, 2048}}, [](Driver& driver, int, int) {
        driver.launch("e152001012");
        driver.untilHidden("BackPanel");
        driver.tap("3D로 보기");
        driver.untilHidden("Loading");
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("StartBtn");
        driver.wait(2);
        driver.until("Select_0", 5);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << "the animals";
        driver.checksLetterSizes = false;
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Select_0");
        driver.wait(2);
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        driver.until("FoodPanel_0", 5);
        driver.gaze("FoodPanel_0");
        driver.wait(0.2f);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << "the foods";
    });
}

// In each eye of the viewer on a 16:10 and a 4:3 tablet, the animals to choose, the places to walk to from where an
// animal lives, and its foods read by their names.
TEST(E152001012Names, TheAnimalsThePlacesAndTheFoodsReadInTheViewer) {
    for (const auto& [animal, width, height] :
         {std::tuple(0, 1280, 800), std::tuple(1, 1280, 800), std::tuple(0, 1024, 768), std::tuple(1, 1024, 768)}) {
        SCOPED_TRACE(formatText("animal {0} at {1} x {2}", animal, width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e152001012");
        driver.until("Btn_Viewer");
        driver.tap("Btn_Viewer");
        driver.until("StartBtn");
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("StartBtn");
        driver.wait(2);
        driver.until("Select_0", 5);
        driver.gaze("Select_1");
        driver.wait(0.2f);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << "the animals";
        driver.checksLetterSizes = false;
        driver.holdStill(Driver::stillSeconds);
        const String chosen = "Select_" + toText(animal);
        driver.gaze(chosen);
        driver.wait(2);
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        driver.wait(1);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << "the places";
        driver.checksLetterSizes = false;
        const String foods = "FoodPanel_" + toText(animal);
        driver.until(foods, 5);
        driver.gaze(foods);
        driver.wait(0.2f);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << "the foods";
    }
}

/// In the viewer of a 4:3 tablet, where the eyes are the narrowest: chooses by gaze.
class E152001012Viewer : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152001012");
        driver.until("Btn_Viewer");
        driver.tap("Btn_Viewer");
        driver.until("StartBtn");
        choose("StartBtn");
        driver.until("Select_0", 5);
    }
    void choose(const String& name) {
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(name);
        driver.wait(2);
    }
    void arrive() {
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
    }

    const ScreenSize screen{1600, 1200};
    Driver driver;
};

// Leaving a point, its place button comes back only once the pupil stands elsewhere: shown at once, its label stood
// round the pupil's head through the fade, larger than either eye.
TEST_F(E152001012Viewer, TheLabelOfThePlaceLeftDoesNotStandRoundThePupilsHead) {
    choose("Select_2");
    arrive();
    choose("MovePoint_3");
    arrive();
    // With the device leant on its side and lowered, the pupil touches the pond's button, looking on through the fade.
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("MovePoint_0");
    driver.turn(-23, -21, -86);
    driver.tap("MovePoint_0");
    driver.wait(3);
    EXPECT_FALSE(driver.get<PlayerController>()->isMove);
    EXPECT_TRUE(driver.find("MovePoint_3")->active()) << "back once the pupil stands at the pond";
}

// A place touched while the pupil is still carried to another leaves the pupil going there: the place reached keeps
// its name over it, and its button, whose label would stand round the pupil's head, stays hidden.
TEST_F(E152001012Viewer, APlaceTouchedOnTheWayIsNotTakenForTheOneReached) {
    choose("Select_0");
    arrive();
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("MovePoint_1");
    driver.waitFor([&] { return driver.get<PlayerController>()->isMove; }, "the fade", 3);
    driver.gaze("MovePoint_2");
    ASSERT_TRUE(driver.get<PlayerController>()->isMove);
    driver.tap("MovePoint_2");
    arrive();
    driver.wait(0.2f);
    EXPECT_LT(distance(driver.find("ARCamera")->position().withY(0), driver.find("Point_1")->position()), 0.01f);
    EXPECT_FALSE(driver.find("MovePoint_1")->active()) << "the button of the place where the pupil stands";
    EXPECT_TRUE(driver.find("MovePoint_2")->active());
    EXPECT_TRUE(driver.find("Name_1")->active());
    EXPECT_FALSE(driver.find("Name_2")->active());
}

// A place's label is touched where either eye shows it, the gaze turned aside from it: in the right eye's half a tap
// on it took no touch, and the pupil stayed where the pupil stood.
TEST_F(E152001012Viewer, APlacesLabelTakesATapWhereEitherEyeShowsIt) {
    choose("Select_0");
    arrive();
    for (const auto& [place, eye] : {std::pair(1, Eye::Left), std::pair(2, Eye::Right)}) {
        SCOPED_TRACE(eye == Eye::Left ? "left eye" : "right eye");
        const String label = "MoveText_" + toText(place);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(label);
        driver.turn(8, 0);
        Sight::lookAgain();
        const std::map<Eye, Rect> areas = areaInEachEye(*driver.find(label));
        ASSERT_TRUE(areas.contains(eye));
        driver.tapAt(areas.at(eye).center());
        driver.wait(0.5f);
        arrive();
        EXPECT_LT(
            distance(driver.find("ARCamera")->position().withY(0), driver.find("Point_" + toText(place))->position()),
            0.01f);
    }
}

// At the first viewpoint the menu's 처음으로 covered the oak forest's label and 나가기 the start of the rocky hill's,
// both drawn at eye height: the labels stand above the menu, on the screen and in the viewer.
TEST_F(E152001012Viewer, TheMenuLeavesThePlacesLabelsClear) {
    choose("Select_0");
    arrive();
    expectTheMenuClearOfThePlacesLabels(driver);
}

TEST_F(E152001012, TheMenuLeavesThePlacesLabelsClear) {
    dwellOn("Select_0");
    arrive();
    expectTheMenuClearOfThePlacesLabels(driver);
}

// Where an animal is chosen the pond's place stands a step and a half off: its label, large enough to read across the
// forest, lies within each eye there when looked at.
TEST_F(E152001012Viewer, TheNearPlacesLabelLiesWithinEachEye) {
    choose("Select_0");
    arrive();
    driver.gaze("MoveLabel_0");
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_EQ(join(outsideEachEye(*driver.find("MoveText_0")), "; "), "");
}

TEST(E152001012Title, StandsBeforeTheEyesInEitherView) {
    onEachScreen({{2048, 1536}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.launch("e152001012");
        driver.until("Btn_Viewer");
        driver.tap("Btn_Viewer");
        driver.until("StartBtn");
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("TitleCard")), "; "), "");
    });
    onEachScreen({{2048, 1536}, {1280, 720}}, [](Driver& driver, int width, int height) {
        driver.launch("e152001012");
        driver.until("Btn_Screen");
        driver.tap("Btn_Screen");
        driver.until("StartBtn");
        const std::optional<Rect> card = Sight::screenArea(*driver.find("TitleCard"));
        ASSERT_TRUE(card) << "the title is out of sight";
        EXPECT_GE(card->y, 0);
        EXPECT_LE(card->max().y, float(height));
        EXPECT_GE(card->x, 0);
        EXPECT_LE(card->max().x, float(width));
    });
}

// The menu's home and exit buttons, which the viewer cut half away at each eye's side, stand whole in each eye and keep
// clear of the title, of the opening's question and of the animals to choose, and then of the chosen animal's foods.
class E152001012Menu : public VrMenuLessonTest {};

// As the raccoon's chain ends where it stands, the eagle's board comes below the name of the place, on the screen and
// in each eye of the viewer: it stood over the name's lower half, the upper half of its letters showing above the
// board.
TEST_F(E152001012Menu, TheEaglesBoardLeavesThePlacesNameWhole) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enter("e152001012", mode);
        driver.until("Select_0", 5);
        dwellOn("Select_0");
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        dwellOn("MovePoint_2");
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        for (const int food : {0, 1, 2, 3}) dwellOn("Food_너구리_" + toText(food));
        driver.wait(5.3f);
        ASSERT_TRUE(driver.find("EagleCanvas")->active());
        driver.gaze("EagleCanvas");
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::vector<DrawnShape> board = DrawnRecord::of(*driver.get<Image>("EagleCard"));
        const std::vector<DrawnShape> name = DrawnRecord::of(*driver.get<Text>("NameText_2"));
        ASSERT_FALSE(board.empty() || name.empty());
        for (const DrawnShape& card : board) {
            for (const DrawnShape& letters : name)
                EXPECT_FALSE(card.eye == letters.eye && card.fill.overlaps(letters.area))
                    << "the board lies on the name";
        }
    }
}

TEST_F(E152001012Menu, ItsHomeAndExitStandWholeInEachEyeClearOfTheBoards) {
    expectTheMenusSideButtonsWholeAndClear("e152001012", {"NarPanel", "SelectCanvas"}, [&] {
        dwellOn("Select_0");
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        driver.until("FoodPanel_0", 5);
        return List<String>{"FoodPanel_0", "ChainBtnCanvas"};
    });
}

// Looking at the chosen animal's foods, from a small tablet to a wide phone: the panel and its chain button, at its
// right end, stand whole within each eye of the viewer, where the eye's edge cut the button beside the panel, and
// within the screen in 3D.
TEST_F(E152001012Menu, TheFoodsAndTheChainButtonStandWholeInEachEye) {
    for (const auto& [width, height] :
         {std::pair(1024, 600), std::pair(1280, 720), std::pair(2224, 1668), std::pair(2400, 1080)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e152001012", mode);
            driver.until("Select_0", 10);
            dwellOn("Select_0");
            driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
            driver.until("FoodPanel_0", 5);
            driver.gaze("FoodPanel_0");
            driver.wait(0.2f);
            Sight::lookAgain();
            for (const char* board : {"FoodPanel_0", "ChainBtnCanvas"}) {
                if (String(mode) == "VR로 보기") {
                    EXPECT_EQ(join(outsideEachEye(*driver.find(board)), "; "), "");
                    continue;
                }
                const std::optional<Rect> area = Sight::screenArea(*driver.find(board));
                ASSERT_TRUE(area) << board << " is out of sight";
                EXPECT_GE(area->x, 0) << board;
                EXPECT_LE(area->max().x, float(width)) << board;
                EXPECT_GE(area->y, 0) << board;
                EXPECT_LE(area->max().y, float(height)) << board;
            }
            for (const DrawnShape& button : drawnByEachEye("ChainBtn"))
                for (const DrawnShape& card : drawnByEachEye("FoodCard_0"))
                    if (button.eye == card.eye) EXPECT_GT(button.order, card.order) << "the card hides the button";
        }
    }
}

// In each eye of a small tablet's viewer, as the pupil is carried to another place, the foods and the chain button,
// which already stand there across the forest, give way until the pupil stands before them, where their words stood
// 5 to 8 pixels high; there the marks of the foods found read on the chain's panel, where they stood 9 pixels high.
TEST_F(E152001012Menu, InTheViewerOfASmallTabletTheFoodsAndTheirMarksReadWhereThePupilStands) {
    const ScreenSize screen(1024, 600);
    enter("e152001012", "VR로 보기");
    driver.until("Select_0", 10);
    dwellOn("Select_0");
    driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
    driver.checksLetterSizes = true;
    dwellOn("Food_너구리_0");
    dwellOn("MovePoint_2");
    driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
    driver.gaze("FoodPanel_0");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Food_너구리_3/Caption"));
    dwellOn("ChainBtn");
    driver.gaze("EatIcon_1");
    driver.step();
    EXPECT_TRUE(driver.isVisible("EatIcon_1"));
}

// In each eye of a small tablet's viewer the foods' names on the chains' panel read as the pupil turns to each, also
// with the head rolled, from where the animals are chosen, the farthest from the panel, where they stood just under
// 12 pixels high. The marks and arrows of the foods found keep clear of the names, as the screen check sees.
TEST_F(E152001012Menu, InTheViewerOfASmallTabletTheChainsFoodsReadAsThePupilTurnsToThem) {
    const ScreenSize screen(1024, 600);
    enter("e152001012", "VR로 보기");
    driver.until("Select_0", 10);
    const auto readEachFood = [&](const char* where) {
        driver.checksLetterSizes = true;
        for (const float roll : {0.0f, 20.0f, -20.0f}) {
            for (int slot = 0; slot < 9; ++slot) {
                SCOPED_TRACE(formatText("{0}, slot {1}, head rolled {2}", where, slot, roll));
                driver.gaze("LinkPicture_" + toText(slot));
                driver.turn(0, 0, roll);
                driver.step();
                EXPECT_TRUE(driver.isVisible("LinkPicture_" + toText(slot)));
                driver.turn(0, 0, -roll);
            }
        }
        driver.checksLetterSizes = false;
    };
    dwellOn("ChainBtn");
    readEachFood("where the animals are chosen");
    dwellOn("ChainClose");
    dwellOn("Select_0");
    driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
    for (const int food : {0, 1, 2}) dwellOn("Food_너구리_" + toText(food));
    dwellOn("ChainBtn");
    readEachFood("with three of the raccoon's foods found");
}

// The name of a place, shown over it as its button is touched, faces the pupil from that touch on, as they look on
// through the fade: it stood turned as it was last left, edge on from the rocky hill, its letters 8 pixels high.
TEST_F(E152001012Menu, APlacesNameFacesThePupilFromTheTouchThatShowsIt) {
    const ScreenSize screen(1024, 600);
    enter("e152001012");
    driver.until("Select_0", 10);
    dwellOn("Select_0");
    driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
    dwellOn("MovePoint_4");
    driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
    driver.checksLetterSizes = true;
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("MovePoint_3");
    // As the picture stands on the frame of the dwell's click.
    driver.waitFor([&] { return driver.find("Name_3")->active(); }, "the name of the vine", 5);
    driver.checkScreen();
}

// The chain's panel closes by its own button wherever the pupil stands, in the viewer and on the screen: where an
// animal is chosen the menu's exit button stood over it, and the pupil who looked to close the panel left the lesson.
TEST_F(E152001012Menu, TheChainsPanelClosesWhereverThePupilStands) {
    for (const char* mode : {"VR로 보기", "3D로 보기"}) {
        SCOPED_TRACE(mode);
        enter("e152001012", mode);
        driver.until("Select_0", 10);
        dwellOn("Select_0");
        driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
        for (const int point : {-1, 0, 1, 2, 3, 4}) {
            SCOPED_TRACE(point);
            if (point >= 0) {
                dwellOn("MovePoint_" + toText(point));
                driver.waitFor([&] { return !driver.get<PlayerController>()->isMove; }, "the arrival", 5);
            }
            dwellOn("ChainBtn");
            ASSERT_TRUE(driver.find("FoodChainCanvas")->active());
            dwellOn("ChainClose");
            ASSERT_FALSE(driver.find("FoodChainCanvas")->active()) << "the menu's exit was chosen in its place";
        }
    }
}

}  // namespace
}  // namespace vq::app::e152001012
