#include <gtest/gtest.h>

#include "lessons/e16/e161002016/world_food.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e161002016 {
namespace {

// Per dish: the answer options in the order they are pressed, and the countries their flags stand for.
struct Dish {
    int number;
    std::vector<int> presses;
    std::vector<int> flags;
};
const Dish kimchiStew{2, {4, 1, 3}, {5, 2, 4}};
const Dish pizza{0, {7, 0, 3}, {0, 1, 2}};
const Dish fruits{4, {1, 3, 4}, {0, 1, 2}};

/// From the launch, on the card, with three dishes ordered, until the kimchi stew's dish is shown from the receipt.
void toTheStewsDish(Driver& driver) {
    const auto usable = [&](const char* group) {
        driver.waitFor(
            [&] {
                const auto canvas = driver.get<CanvasGroup>(group);
                return canvas->alpha() == 1 && canvas->interactable;
            },
            group, 60);
    };
    driver.launch("e161002016");
    driver.until("Btn_Quit", 60);
    driver.wait(1);
    driver.marker("Restaurant");
    usable("SubtitleGroup");
    driver.tap("Btn_CloseSubtitle");
    usable("MenuGroup");
    for (int dish : {0, 2, 4}) driver.tap("Btn_Menu_" + std::to_string(dish));
    usable("ReceiptGroup");
    driver.tap("Receipt_2");
    driver.until("Btn_FoodOk", 5);
}

class E161002016 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e161002016");
        driver.until("Btn_Quit", 60);
        driver.wait(1);
        driver.marker("Restaurant");
        driver.until("Btn_CloseSubtitle", 5);
        story = driver.get<StoryManager>("Story");
        content = driver.get<ContentManager>("ContentManager");
        quiz = driver.get<QuizSetting>("QuizOptions");
        map = driver.get<WorldMapManager>("WorldMapManager");
        sounds = driver.get<SoundManager>("SoundManager");
    }

    bool usable(const char* group) {
        const auto canvas = driver.get<CanvasGroup>(group);
        return canvas->alpha() == 1 && canvas->interactable;
    }
    void untilUsable(const char* group, float timeout = 60) {
        driver.waitFor([&] { return usable(group); }, group, timeout);
    }
    /// The content's lean about X, in degrees from -180 to 180.
    float tilt() {
        const float x = driver.find("Tilt")->localEuler().x;
        return x > 180 ? x - 360 : x;
    }
    Shared<Texture> picture(const String& name) { return driver.get<Image>(name)->sprite(); }
    Shared<Texture> asset(const String& name) { return Assets::find<Texture>(name); }
    String effect() {
        const Shared<AudioClip> clip = sounds->audioSourceForEftSound->clip();
        return clip ? clip->name() : String();
    }

    /// From the opening to the receipt, with three dishes chosen.
    void orderThree(int a, int b, int c) {
        untilUsable("SubtitleGroup", 5);  // the close takes touches once the window has faded in
        driver.tap("Btn_CloseSubtitle");
        untilUsable("MenuGroup", 30);
        for (int dish : {a, b, c}) driver.tap("Btn_Menu_" + std::to_string(dish));
        untilUsable("ReceiptGroup", 60);
    }

    /// From the receipt entry to the options of its dish.
    void openQuiz(int dish) {
        const String entry = "Receipt_" + std::to_string(dish);
        driver.tap(entry);
        EXPECT_FALSE(driver.find(entry)->active()) << "an entry is used once";
        driver.until("Btn_FoodOk", 5);
        EXPECT_EQ(driver.text("FoodNameText"), driver.get<QuizManager>("QuizManager")->foodName[dish]);
        driver.tap("Btn_FoodOk");
        driver.until("Option_7", 10);
    }

    /// From the receipt entry to the answers on the flags.
    void solve(const Dish& dish) {
        openQuiz(dish.number);
        for (int option : dish.presses) driver.tap("Option_" + std::to_string(option));
        driver.until("PlayMark_" + std::to_string(dish.flags[2]), 60);
    }

    void watch(int country) {
        driver.tap("VideoBtn_" + std::to_string(country));
        driver.until("Display", 5);
        driver.untilHidden("Display", 30);
    }

    void playDish(const Dish& dish) {
        solve(dish);
        for (int country : dish.flags) watch(country);
    }

    /// From the stage buttons through one dish of the replay list, back to the stage buttons.
    void replay(const Dish& dish) {
        driver.tap("Btn_Replay");
        untilUsable("ReplayGroup", 5);
        EXPECT_TRUE(driver.isVisible("Btn_Home")) << "the replay offers the way home";
        driver.tap("Replay_" + std::to_string(dish.number));
        driver.until("Btn_FoodOk", 5);
        driver.tap("Btn_FoodOk");
        driver.until("Option_7", 10);
        for (int option : dish.presses) driver.tap("Option_" + std::to_string(option));
        driver.until("PlayMark_" + std::to_string(dish.flags[2]), 60);
        for (int country : dish.flags) watch(country);
        untilUsable("StageBtnGroup", 30);
    }

    /// Three dishes ordered and explored, and the meal eaten.
    void playToTheMeal() {
        orderThree(0, 2, 4);
        for (const Dish* dish : {&kimchiStew, &pizza, &fruits}) {
            if (dish != &kimchiStew) untilUsable("ReceiptGroup", 30);
            playDish(*dish);
        }
        untilUsable("StageBtnGroup", 120);
    }

    Driver driver;
    Ref<StoryManager> story;
    Ref<ContentManager> content;
    Ref<QuizSetting> quiz;
    Ref<WorldMapManager> map;
    Ref<SoundManager> sounds;
};

// Closing the content brings back the hint that asks for the marker, which lies where a long subtitle's window would:
// the window gives way to it.
// A close pressed as the opening's subtitle fades in did nothing but empty it, as a hide then leaves the window up,
// and the story went on to the menu under the empty window and its close.
TEST_F(E161002016, TheSubtitlesCloseTakesNoTouchAsItFadesIn) {
    EXPECT_ANY_THROW(driver.tap("Btn_CloseSubtitle"));
    untilUsable("SubtitleGroup", 5);
    EXPECT_FALSE(driver.text("SubtitleText").empty());
    driver.tap("Btn_CloseSubtitle");
    untilUsable("MenuGroup", 30);
    EXPECT_FALSE(driver.isVisible("SubtitleWindow"));
}

TEST_F(E161002016, TheSubtitleGivesWayToTheMarkerHint) {
    untilUsable("SubtitleGroup", 5);
    driver.tap("Btn_CloseContent");
    driver.until("MarkerGuide", 5);
    EXPECT_FALSE(driver.isVisible("SubtitleText"));
    EXPECT_ANY_THROW(driver.tap("Btn_CloseSubtitle")) << "a window given way takes no touch";
}

// The content closed and its card found again starts the lesson over: the receipt of the dishes ordered before goes
// with the old run, as it lay under the opening's window and offered a second quiz beside the new one (random play,
// seed 201, 600 s).
// The family, the waiter and the cook stand as people, with legs, a body in clothes, arms, hands and a head, where
// each was a capsule of one colour under a ball.
TEST_F(E161002016, ThePeopleInTheRoomStandAsFigures) {
    for (const char* person : {"Family/Mom", "Family/Dad", "Waiter", "Waiter_End"}) {
        SCOPED_TRACE(person);
        const Ref<Node> figure = driver.find(person);
        for (const char* part : {"Head", "Hair", "Torso", "Arm_L", "Arm_R", "Hand_L", "Hand_R", "Leg_L", "Leg_R"})
            EXPECT_TRUE(figure->findDescendant(part)) << part;
        EXPECT_FALSE(figure->findDescendant("Body")) << "the capsule of old";
    }
    for (const char* part : {"Head", "Torso", "Arm_L", "Arm_R", "Leg_L", "Leg_R"})
        for (const char* parent : {"Mom", "Dad"}) EXPECT_TRUE(driver.isVisible(String(parent) + "/" + part)) << part;
}

// The kimchi stew is drawn steaming in its pot, on the menu, the receipt and the table as in its picture, where the
// emoji of a paella pan stood for it.
TEST_F(E161002016, TheKimchiStewIsAStewPot) {
    for (const char* name : {"Dish_2", "DishSign_2"}) {
        const Shared<Texture> drawing = asset(name);
        ASSERT_TRUE(drawing) << name;
        EXPECT_EQ(drawing->emoji, "") << name;
        EXPECT_FALSE(drawing->draw.empty()) << name;
    }
    const auto nowhere = [&](const char* where) { EXPECT_EQ(driver.tree().find("🥘"), String::npos) << where; };
    untilUsable("SubtitleGroup", 5);
    driver.tap("Btn_CloseSubtitle");
    untilUsable("MenuGroup", 30);
    nowhere("on the menu");
    EXPECT_EQ(picture("MenuSign_2"), asset("DishSign_2"));
    for (int dish : {0, 2, 4}) driver.tap("Btn_Menu_" + std::to_string(dish));
    untilUsable("ReceiptGroup", 60);
    nowhere("on the receipt");
    EXPECT_EQ(picture("Receipt_2/DishSign"), asset("DishSign_2"));
    EXPECT_EQ(driver.get<SpriteRenderer>("TableDish_2/Food")->sprite, asset("DishSign_2"));
}

// The receipt holds the three dishes ordered with a margin below, where it stood as tall as the menu of five, an empty
// third of it under the last.
TEST_F(E161002016, TheReceiptFitsItsThreeDishes) {
    orderThree(0, 2, 4);
    const Rect receipt = *Sight::screenArea(*driver.find("ReceiptGroup"));
    const Rect last = *Sight::screenArea(*driver.find("Receipt_4"));
    const float scale = Screen::size().y / 1080;
    EXPECT_LT(last.y - receipt.y, 48 * scale) << "empty space under the dishes";
    EXPECT_GT(last.y - receipt.y, 12 * scale) << "the last dish runs to the edge";
}

TEST_F(E161002016, TheCardFoundAgainStartsOverWithoutTheLastReceipt) {
    orderThree(0, 2, 4);
    driver.tap("Btn_CloseContent");
    driver.until("MarkerGuide", 5);
    driver.marker("-");
    driver.wait(1);
    driver.marker("Restaurant");
    driver.until("Btn_CloseSubtitle", 5);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("ReceiptGroup"));
    EXPECT_ANY_THROW(driver.tap("Receipt_0")) << "no entry of the old receipt takes a touch";
    for (bool chosen : story->selectFood) EXPECT_FALSE(chosen);

    orderThree(1, 3, 4);
    EXPECT_FALSE(driver.isVisible("Receipt_0"));
    for (int dish : {1, 3, 4}) EXPECT_TRUE(driver.isVisible("Receipt_" + std::to_string(dish)));
}

// A country's 360 video opens looking at its name, which hangs in the sky ahead, some 26 degrees up; the hint to look
// round stands clear of it.
TEST_F(E161002016, TheVideosHintLeavesTheNameOfThePlaceInSight) {
    orderThree(0, 2, 4);
    solve(kimchiStew);
    driver.tap("VideoBtn_" + std::to_string(kimchiStew.flags[0]));
    driver.until("Display", 5);
    driver.until("VideoHint", 5);
    const Ref<Camera> camera = driver.get<Camera>("VideoCam");
    const Rect display = Sight::screenArea(*driver.find("Display")).value();
    const Rect hint = Sight::screenArea(*driver.find("VideoHint")).value();
    for (const float yaw : {-8.0f, 0.0f, 8.0f}) {
        for (const float pitch : {24.0f, 26.0f, 28.0f}) {
            const float y = yaw * 3.14159265f / 180, p = pitch * 3.14159265f / 180;
            const Vec3 ahead(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
            const Vec3 seen = camera->worldToViewport(camera->node().position() + ahead * 50);
            const Vec2 point = display.min() + display.size() * Vec2(seen.x, seen.y);
            EXPECT_FALSE(hint.contains(point)) << "the name at " << yaw << ", " << pitch << " lies under the hint";
        }
    }
}

// The third video closed ends the dish a second later; the card closed and found again within that second starts the
// lesson over, and the old dish's ending stays with the old run: it set the fresh opening's step to the dish's end,
// where the opening's narration ran past the last clip and the menu never came (random play, seed 183, 900 s).
TEST_F(E161002016, TheCardFoundAgainAsADishEndsStartsOverAtTheMenu) {
    orderThree(0, 2, 4);
    solve(kimchiStew);
    watch(kimchiStew.flags[0]);
    watch(kimchiStew.flags[1]);
    driver.tap("VideoBtn_" + std::to_string(kimchiStew.flags[2]));
    driver.until("Display", 5);
    driver.tap("Btn_CloseVideo");
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.marker("Restaurant");
    ASSERT_TRUE(driver.find("Restaurant_Room")->activeInHierarchy());
    driver.wait(2);
    EXPECT_EQ(content->subtitleNum, 1) << "the opening's narration plays";
    untilUsable("SubtitleGroup", 5);
    driver.tap("Btn_CloseSubtitle");
    untilUsable("MenuGroup", 30);
    for (bool chosen : story->selectFood) EXPECT_FALSE(chosen);
}

// A later dish's solved quiz brings the map a second after its narration would start, without one; the card closed and
// found again within that second starts the lesson over, and the old dish's map stays with the old run: it cut the
// fresh opening's narration and started the story under the opening's window.
TEST_F(E161002016, TheCardFoundAgainBeforeALaterDishsMapStartsOverWithTheOpeningsNarration) {
    orderThree(0, 2, 4);
    playDish(kimchiStew);
    untilUsable("ReceiptGroup", 30);
    openQuiz(pizza.number);
    for (int option : pizza.presses) driver.tap("Option_" + std::to_string(option));
    driver.wait(2.8f);  // the answers have gone to their slots, and the wait for the map has begun
    ASSERT_EQ(content->subtitleNum, 4);
    ASSERT_FALSE(driver.find("WorldMap")->activeInHierarchy());
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.marker("Restaurant");
    ASSERT_TRUE(driver.find("Restaurant_Room")->activeInHierarchy());
    driver.wait(2);
    EXPECT_EQ(content->subtitleNum, 1);
    EXPECT_TRUE(sounds->isNarrating()) << "the opening's narration plays";
    EXPECT_FALSE(driver.isVisible("WorldMap"));
    EXPECT_FALSE(usable("MenuGroup")) << "the story waits for the opening's window";
    untilUsable("SubtitleGroup", 5);
    driver.tap("Btn_CloseSubtitle");
    untilUsable("MenuGroup", 30);
    for (bool chosen : story->selectFood) EXPECT_FALSE(chosen);
}

// The waiter taking the order and the cook serving the meal stand beside Dad behind the table, their names apart from
// his, where the cook's name lay on Dad's.
TEST_F(E161002016, ThoseBesideDadKeepTheirNamesApartFromHis) {
    const auto apart = [&](const char* person) {
        const auto name = [&](const char* who) {  // the plate, which reaches past the letters
            return Sight::screenArea(*driver.find(who)->findDescendant("Name")->findDescendant("Plate"));
        };
        const std::optional<Rect> theirs = name(person), dads = name("Dad");
        ASSERT_TRUE(theirs && dads) << person;
        EXPECT_FALSE(theirs->overlaps(*dads)) << person << "'s name on Dad's";
    };
    untilUsable("SubtitleGroup", 5);
    driver.tap("Btn_CloseSubtitle");
    untilUsable("MenuGroup", 30);
    for (int dish : {0, 2, 4}) driver.tap("Btn_Menu_" + std::to_string(dish));
    driver.wait(2.5);  // the waiter has come to the table
    apart("Waiter");
    untilUsable("ReceiptGroup", 60);
    for (const Dish* dish : {&kimchiStew, &pizza, &fruits}) {
        if (dish != &kimchiStew) untilUsable("ReceiptGroup", 30);
        playDish(*dish);
    }
    driver.until("Waiter_End", 120);
    apart("Waiter_End");
}

TEST_F(E161002016, ThreeDishesTheMealAndTheStreetEndTheLesson) {
    orderThree(0, 2, 4);
    for (int dish : {0, 2, 4}) EXPECT_TRUE(driver.isVisible("Receipt_" + std::to_string(dish)));
    EXPECT_FALSE(driver.isVisible("Receipt_1"));

    playDish(kimchiStew);
    untilUsable("ReceiptGroup", 30);
    EXPECT_EQ(content->subtitleNum, 2);
    EXPECT_FALSE(driver.isVisible("WorldMap"));

    // The second solved quiz skips the map's narration: no panel, and the map comes on its own.
    solve(pizza);
    EXPECT_FALSE(usable("SubtitleGroup"));
    for (int country : pizza.flags) watch(country);
    untilUsable("ReceiptGroup", 30);
    playDish(fruits);

    // No entry left: the family eats the three dishes, then the stage buttons come.
    driver.until("TableDish_4", 30);
    EXPECT_TRUE(driver.isVisible("TableDish_0"));
    EXPECT_FALSE(driver.isVisible("TableDish_1"));
    untilUsable("StageBtnGroup", 90);
    EXPECT_FALSE(driver.isVisible("TableDish_0"));

    // A replayed dish, even one not ordered, ends with the stage buttons again.
    replay({3, {7, 4, 6}, {6, 7, 5}});
    EXPECT_FALSE(usable("ReceiptGroup"));

    driver.tap("Btn_Outside");
    untilUsable("OutsideGroup", 60);
    for (int shop = 0; shop < 4; ++shop) {
        const String n = std::to_string(shop);
        driver.tap("Shop_" + n);
        driver.until("ShopInfo_" + n, 2);
        driver.tap("Btn_ShopClose_" + n);
        EXPECT_EQ(usable("OutsideGroup"), shop < 3) << "the closing begins with the last shop";
    }
    driver.waitFor([&] { return driver.text("StoryNarration") == story->narrationText[12]; }, "the last line", 60);

    driver.tap("Btn_Quit");
    driver.until("Btn_Yes", 5);
    driver.tap("Btn_Yes");
    driver.untilScene("Main", 30);
}

// Home clears every choice and brings the room back, and the lesson starts afresh; the map's narration is given again,
// but its centred panel, shown once in the scene's life, stays away.
TEST_F(E161002016, HomeAfterAReplayStartsTheLessonAfresh) {
    playToTheMeal();
    replay(pizza);
    driver.tap("Btn_Home");
    driver.step();
    EXPECT_FALSE(driver.find("Restaurant_Room")->active());
    driver.wait(0.6f);
    EXPECT_TRUE(driver.find("Restaurant_Room")->active());
    EXPECT_FALSE(story->replay);
    EXPECT_FALSE(driver.get<NarrationManager>("NarrationManager")->isOne);
    for (bool chosen : story->selectFood) EXPECT_FALSE(chosen);
    EXPECT_EQ(content->subtitleNum, 0);
    EXPECT_FALSE(driver.isVisible("Btn_Home"));

    orderThree(1, 3, 4);
    solve({1, {2, 4, 6}, {3, 2, 4}});
    EXPECT_FALSE(usable("SubtitleGroup"));
    EXPECT_EQ(sounds->narrations[4], sounds->audioSourceForNarration->clip());
}

TEST_F(E161002016, EachAnswerFillsItsOwnSlotAndAWrongOneOnlySounds) {
    orderThree(0, 1, 3);
    openQuiz(0);
    EXPECT_FALSE(driver.isVisible("FoodChangePanel"));

    driver.tap("Option_1");
    EXPECT_EQ(effect(), "Eft_Incorrect");
    EXPECT_EQ(picture("Option_1"), asset("Option_0_1"));
    EXPECT_TRUE(driver.get<Button>("Option_1")->interactable) << "a wrong option stays selectable";

    driver.tap("Option_7");  // the right-hand slot, though pressed first
    EXPECT_EQ(effect(), "Eft_Correct");
    EXPECT_EQ(picture("Option_7"), asset("Option_0_7_correct"));
    EXPECT_EQ(picture("AnswerSlot_2"), asset("Option_0_7_correct"));
    EXPECT_FALSE(driver.get<Button>("Option_7")->interactable);
    driver.tap("Option_0");
    EXPECT_EQ(picture("AnswerSlot_0"), asset("Option_0_0_correct"));
    EXPECT_EQ(quiz->answerCount, 2);

    driver.tap("Option_3");
    driver.wait(1.6f);
    EXPECT_FALSE(driver.isVisible("Option_1")) << "only the answers stay";
    const float row[] = {-335.5f, -103.0f, 129.5f};
    for (int k = 0; k < 3; ++k) {
        const String option = "Option_" + std::to_string(std::vector{0, 3, 7}[k]);
        EXPECT_NEAR(UiRect::of(*driver.find(option)).anchoredPosition().x, row[k], 0.5f) << option;
    }
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("AnswerOptionPanel"));
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(driver.isVisible("AnswerSlot_" + std::to_string(slot)));
    EXPECT_EQ(content->subtitleNum, 4);

    // The flights: flag i gets answer slot i, and a flight of 2 s ends within about 94 frames.
    driver.waitFor([&] { return driver.find("Flag_0")->activeInHierarchy(); }, "the pizza's flags", 60);
    int frames = 0;
    while (!driver.find("Arrived_0")->active() && frames < 400) {
        driver.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 95, 3);
    EXPECT_FALSE(driver.isVisible("AnswerSlot_0")) << "a picture that has arrived leaves its slot";
    driver.until("PlayMark_2", 30);
    EXPECT_EQ(picture("VideoBtn_0"), asset("Option_0_0_correct"));
    EXPECT_EQ(picture("VideoBtn_2"), asset("Option_0_7_correct"));

    // The same video twice counts once.
    driver.tap("VideoBtn_0");
    driver.until("Display", 5);
    EXPECT_TRUE(driver.get<VideoPlayer>("VideoPlayer360")
                    ->url()
                    .ends_with("/MediaData/e161002016/e161002016_video_01_360.mp4"));
    driver.tap("Btn_CloseVideo");
    watch(0);
    watch(1);
    EXPECT_EQ(map->watchedVideoNums.size(), 2);
    EXPECT_TRUE(driver.isVisible("WorldMap"));
    watch(2);
    untilUsable("ReceiptGroup", 30);
    EXPECT_TRUE(driver.isVisible("Receipt_1"));
}

// The options keep the dish they were set for, even if the chosen dish changes under them.
TEST_F(E161002016, AnAnswerCountsForTheDishItsOptionsShow) {
    orderThree(0, 1, 3);
    openQuiz(0);
    content->OnClickFood(1);
    driver.tap("Option_7");  // an answer of the pizza only
    EXPECT_EQ(picture("AnswerSlot_2"), asset("Option_0_7_correct"));
    EXPECT_EQ(quiz->answerCount, 1);
}

TEST_F(E161002016, TheDishesGoRoundAndAConfirmWithoutANumberKeepsTheOneShown) {
    orderThree(0, 1, 3);
    driver.tap("Receipt_0");
    driver.until("Btn_PrevFood", 5);
    driver.tap("Btn_PrevFood");
    EXPECT_EQ(driver.text("FoodNameText"), "과일모듬");
    EXPECT_TRUE(driver.isVisible("QuizDish_4"));
    EXPECT_FALSE(driver.isVisible("QuizDish_0"));
    driver.tap("Btn_NextFood");
    driver.tap("Btn_NextFood");
    EXPECT_EQ(driver.text("FoodNameText"), "닭볶음탕");
    driver.tap("Btn_FoodOk");
    EXPECT_EQ(content->food(), 1);
    driver.until("Option_7", 10);
    EXPECT_EQ(picture("Option_2"), asset("Option_1_2"));
    EXPECT_EQ(quiz->answers, (List<int>{2, 4, 6}));
}

TEST_F(E161002016, LosingTheMarkerTiltsTheContentAndEndsAFlight) {
    orderThree(0, 1, 3);
    openQuiz(1);
    const Ref<Node> slot = driver.find("AnswerSlot_0");
    const Vec3 home = slot->localPosition();
    for (int option : {2, 4, 6}) driver.tap("Option_" + std::to_string(option));
    driver.waitFor([&] { return driver.find("Flag_3")->activeInHierarchy(); }, "the stew's flags", 60);
    driver.wait(0.3f);
    EXPECT_NE(slot->localPosition(), home);

    driver.marker("-");
    driver.step();
    driver.step();
    EXPECT_FALSE(slot->active()) << "the flight ends when the tracking changes";
    EXPECT_EQ(slot->localPosition(), home);
    EXPECT_NEAR(tilt(), -60, 0.01f);
    driver.until("PlayMark_4", 30);  // the map goes on as if the picture had arrived

    driver.marker("Restaurant");
    driver.wait(0.5f);
    EXPECT_NEAR(tilt(), 0, 0.01f);
}

/// From 4:3 to 21:9 the world map of the ingredients' flights lies clear of the content's replay button in the top
/// left corner.
class E161002016OnEachScreen : public E161002016, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {}
};

TEST_P(E161002016OnEachScreen, TheWorldMapKeepsClearOfTheReplayButton) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E161002016::SetUp();
    driver.find("WorldMap")->show();
    driver.step();
    ASSERT_TRUE(driver.isVisible("Btn_CloseContent"));
    const Rect both =
        Sight::screenArea(*driver.find("WorldMap"))->intersection(*Sight::screenArea(*driver.find("Btn_CloseContent")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the map's corner lies under the button";
}

// With the marker lost, the answers fly up along the screen on their way to the flags: they stay below its top and
// clear of the buttons in its corner, under which the first one passed on a wide phone (random play, seed 190, 900 s).
TEST_P(E161002016OnEachScreen, TheAnswersFlightsWithoutTheMarkerStayClearOfTheCornersButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E161002016::SetUp();
    orderThree(0, 1, 3);
    openQuiz(1);
    for (int option : {2, 4, 6}) driver.tap("Option_" + std::to_string(option));
    driver.marker("-");
    driver.waitFor([&] { return driver.find("Flag_3")->activeInHierarchy(); }, "the stew's flags", 60);
    Sight::lookAgain();
    const Rect capture = *Sight::screenArea(*driver.find("Btn_Capture"));
    int flown = 0;
    for (int frame = 0; frame < 600 && !driver.find("PlayMark_4")->activeInHierarchy(); ++frame) {
        driver.step();
        for (int slot = 0; slot < 3; ++slot) {
            const Ref<Node> picture = driver.find("AnswerSlot_" + std::to_string(slot));
            if (!picture->activeInHierarchy()) continue;
            ++flown;
            const std::array<Vec3, 4> corners = UiRect::of(*picture).worldCorners();
            const Rect area = Rect::between({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
            ASSERT_LE(area.max().y, float(Screen::height())) << "slot " << slot << " past the top";
            ASSERT_FALSE(area.overlaps(capture)) << "slot " << slot << " under the capture button";
        }
    }
    EXPECT_GT(flown, 30);
    EXPECT_TRUE(driver.find("PlayMark_4")->activeInHierarchy());
}

// On the world map each video button's badge hangs below its picture, within the map, where it lay over the name of
// the ingredient at the picture's foot.
TEST_P(E161002016OnEachScreen, EachVideoButtonsBadgeLeavesItsIngredientsNameInSight) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E161002016::SetUp();
    orderThree(0, 2, 4);
    solve(pizza);
    driver.wait(0.5f);
    Sight::lookAgain();
    const Rect map = *Sight::screenArea(*driver.find("WorldMap"));
    for (const int country : pizza.flags) {
        const String button = "VideoBtn_" + std::to_string(country);
        const Shared<Texture> card = picture(button);
        const std::array<Vec3, 4> corners = UiRect::of(*driver.find(button)).worldCorners();
        const Rect area = Rect::between({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
        const Rect ink = captionInk(*card);
        const Vec2 scale = area.size() / card->paintedSize();
        const Rect name{area.x + ink.x * scale.x, area.y + ink.y * scale.y, ink.width * scale.x, ink.height * scale.y};
        const Rect badge = *Sight::screenArea(*driver.find("PlayMark_" + std::to_string(country)));
        EXPECT_FALSE(name.overlaps(badge)) << card->caption << " lies under the badge";
        EXPECT_EQ(map.intersection(badge), badge) << card->caption << "'s badge runs past the map";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E161002016OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

// The family's names read whole above the dish's picture and its answers, as the pupil looks at the dish and answers
// its quiz, where the picture lay over Mom's name on a 4:3 tablet and the answers over both names on a wide screen.
TEST(E161002016Screens, TheQuizLeavesTheFamilysNamesWhole) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        const auto clear = [&](const String& panel) {
            const std::optional<Rect> over = Sight::screenArea(*driver.find(panel));
            ASSERT_TRUE(over) << panel;
            for (const char* name : {"Mom/Name", "Dad/Name"}) {
                const std::optional<Rect> words = Sight::screenArea(driver.get<Text>(name)->node());
                ASSERT_TRUE(words) << name;
                EXPECT_FALSE(words->overlaps(*over)) << panel << " over " << name << " at " << width << " x " << height;
            }
        };
        toTheStewsDish(driver);
        clear("QuizDish_2");
        driver.tap("Btn_FoodOk");
        driver.until("Option_7", 10);
        clear("QuizDish_2");
        for (int option = 0; option < 8; ++option) clear("Option_" + std::to_string(option));
    });
}

// On the world map the names of the people in the room read whole beside it or lie wholly under it, where the map's
// right edge cut the waiter's name on a wide screen and Dad's on a 4:3 tablet.
TEST(E161002016Screens, TheWorldMapCutsNoNameInTheRoom) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheStewsDish(driver);
        driver.tap("Btn_FoodOk");
        driver.until("Option_7", 10);
        for (int option : {4, 1, 3}) driver.tap("Option_" + std::to_string(option));
        driver.until("PlayMark_4", 60);
        const Rect map = *Sight::screenArea(*driver.find("WorldMap"));
        for (const char* person : {"Mom", "Dad", "Waiter"}) {
            const std::optional<Rect> words =
                Sight::screenArea(driver.find(person)->findDescendant("Name")->getInChildren<Text>()->node());
            if (!words) continue;  // out of the view
            const Rect under = words->intersection(map);
            EXPECT_TRUE(under.width <= 0 || under.height <= 0 || under == *words)
                << person << "'s name half under the map at " << width << " x " << height;
        }
    });
}

// As the pupil orders from the menu board and picks a dish from the receipt, the names of the people in the room read
// clear of the board at the right, where it lay over Dad's name on a 4:3 tablet and over the waiter's on every screen.
TEST(E161002016Screens, TheMenuAndTheReceiptLeaveThePeoplesNamesClear) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        const auto clear = [&](const char* board) {
            driver.waitFor([&] { return driver.get<CanvasGroup>(board)->alpha() == 1; }, board, 60);
            const Rect over = *Sight::screenArea(*driver.find(board));
            for (const char* person : {"Mom", "Dad", "Waiter"}) {
                const std::optional<Rect> words =
                    Sight::screenArea(driver.find(person)->findDescendant("Name")->getInChildren<Text>()->node());
                ASSERT_TRUE(words) << person << "'s name in sight at " << width << " x " << height;
                EXPECT_FALSE(words->overlaps(over))
                    << board << " over " << person << "'s name at " << width << " x " << height;
            }
        };
        driver.launch("e161002016");
        driver.until("Btn_Quit", 60);
        driver.wait(1);
        driver.marker("Restaurant");
        driver.untilUsable("Btn_CloseSubtitle");
        driver.tap("Btn_CloseSubtitle");
        clear("MenuGroup");
        for (int dish : {0, 2, 4}) driver.tap("Btn_Menu_" + std::to_string(dish));
        clear("ReceiptGroup");
    });
}

}  // namespace
}  // namespace vq::app::e161002016
