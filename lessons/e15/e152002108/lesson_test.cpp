#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e15/e152002108/ui_canvas.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002108 {

namespace {

using state_lesson::tapWhenEnabled;

void openGround(Driver& driver) {
    driver.launch("e152002108");
    tapWhenEnabled(driver, "Btn_Start");
    EXPECT_FALSE(driver.isVisible("Btn_Exit"));
    driver.marker("Wrestling");
    driver.until("UI_Menu");
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
}

bool isPlaying(Driver& driver, const String& figure) { return driver.get<ClipPlayer>(figure)->isPlaying(); }

/// Fills the board with every piece; each snaps to the middle, where the guide lines cross.
void fillBoard(Driver& driver) {
    for (int piece = 0; piece < 7; ++piece) {
        const String name = formatText("Piece_{0}", piece);
        driver.until(name);
        driver.drag(name, "Wrestling_BackGround");
        driver.wait(0.1f);
        EXPECT_TRUE(driver.get<ObjectMouseMove>(name)->arrangement) << name;
    }
}

}  // namespace

TEST(E152002108, TheShowTheTouchChainAndThePuzzleLeadToTheReplay) {
    Driver driver;
    openGround(driver);
    tapWhenEnabled(driver, "Btn_Wrestling_Start");
    driver.until("Wrestling_03");
    EXPECT_FALSE(driver.isVisible("Referee"));
    driver.wait(3.1f);
    EXPECT_TRUE(driver.isVisible("Referee"));
    EXPECT_FALSE(driver.isVisible("Seller_0"));
    driver.until("Watcher_1", 12);
    EXPECT_TRUE(driver.isVisible("Wrestling_06"));
    EXPECT_TRUE(isPlaying(driver, "Watcher_1"));

    tapWhenEnabled(driver, "Btn_Explanation_Start");
    EXPECT_FALSE(isPlaying(driver, "Referee"));  // the show's clips stopped with it
    for (const char* step : {"03", "05", "06", "04", "01", "01_01", "01_02", "02", "02_01"}) {
        SCOPED_TRACE(step);
        const String target = formatText("Wrestling_{0}_Collider", step);
        driver.until(target, 40);
        EXPECT_TRUE(driver.isVisible(formatText("Wrestling_{0}_Arrow", step)));
        driver.tap(target);
        EXPECT_FALSE(driver.isVisible(target));
    }
    driver.until("Piece_0", 40);
    EXPECT_FALSE(driver.isVisible("Wrestling_Group"));

    fillBoard(driver);
    EXPECT_FLOAT_EQ(driver.find("Piece_6")->position().x, -3);
    EXPECT_FLOAT_EQ(driver.find("Piece_6")->position().y, 1.25f);
    tapWhenEnabled(driver, "Btn_Arrangement");
    EXPECT_TRUE(driver.isVisible("Wrestling_Puzzle"));
    tapWhenEnabled(driver, "Btn_Next");
    driver.until("Wrestling_Group");
    EXPECT_FALSE(driver.isVisible("Piece_0"));
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// The arrow that bobs over the first spectator came down over the ground's title at its top left, on a wide screen and
/// on a 4:3 tablet alike. No arrow of the chain meets the title as it bobs.
TEST(E152002108, NoArrowOfTheTouchChainBobsOverTheGroundsTitle) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openGround(driver);
        tapWhenEnabled(driver, "Btn_Wrestling_Start");
        tapWhenEnabled(driver, "Btn_Explanation_Start");
        const Ref<Node> title = driver.find("Wrestling_Group/Title");
        for (const char* step : {"03", "05", "06", "04", "01", "01_01", "01_02", "02", "02_01"}) {
            SCOPED_TRACE(step);
            const String target = formatText("Wrestling_{0}_Collider", step);
            driver.until(target, 40);
            const Ref<Node> arrow = driver.find(formatText("Wrestling_{0}_Arrow", step));
            for (int frame = 0; frame < 10; ++frame) {
                driver.wait(0.1f);
                const Rect words = *Sight::screenArea(*title);
                const Rect sign = *Sight::screenArea(*arrow);
                EXPECT_FALSE(words.overlaps(sign))
                    << "the arrow reaches the title at " << sign.x << ", " << sign.max().y;
            }
            driver.tap(target);
        }
    });
}

/// The catalogue's card shows things of the wrestling ground, each one a picture of the puzzle's pieces; beside the
/// wrestlers and the drum it showed a pair of dolls of another country's festival, which the ground never holds.
TEST(E152002108, TheCardShowsThingsOfTheGround) {
    Driver driver;
    driver.launch("e152002108");
    const Shared<Texture> card = Assets::find<Texture>("Thumbnail/SO/e152002108");
    ASSERT_TRUE(card);
    String left = card->emoji;
    ASSERT_FALSE(left.empty());
    for (int piece = 0; piece < 7; ++piece) {
        const String emoji = driver.get<SpriteRenderer>(formatText("Piece_{0}/Picture", piece))->sprite->emoji;
        for (size_t at = left.find(emoji); !emoji.empty() && at != String::npos; at = left.find(emoji))
            left.erase(at, emoji.size());
    }
    EXPECT_EQ(left, "") << "on the card and on no piece";
}

/// The two wrestlers in the ring stood so close, leaning in, that their heads and shoulders made one man with a
/// single head; each now shows a head of his own, clear of the other's, and the glow of their touch rings both.
TEST(E152002108, TheRingShowsTwoWrestlers) {
    Driver driver;
    openGround(driver);
    tapWhenEnabled(driver, "Btn_Wrestling_Start");
    driver.until("Wrestling_03");
    driver.wait(0.8f);  // half a sway of their clip, leaning furthest
    const Rect left = *Sight::screenArea(*driver.find("Wrestling_03/Body/Left/Body/Head"));
    const Rect right = *Sight::screenArea(*driver.find("Wrestling_03/Body/Right/Body/Head"));
    EXPECT_FALSE(left.overlaps(right)) << "the heads meet between " << left.max().x << " and " << right.x;
    EXPECT_LT(left.max().x, right.x);

    // The glow that asks for a touch rings both of them, where it lay between their feet.
    tapWhenEnabled(driver, "Btn_Explanation_Start");
    driver.until("Wrestling_03_Collider", 40);
    const Rect ring = *Sight::screenArea(*driver.find("Wrestling_03_Collider/Glow"));
    for (const char* side : {"Left", "Right"}) {
        const Rect legs = *Sight::screenArea(*driver.find(formatText("Wrestling_03/Body/{0}/Body/Legs", side)));
        EXPECT_LE(ring.x, legs.x) << side;
        EXPECT_GE(ring.max().x, legs.max().x) << side;
    }
}

TEST(E152002108, ARedoSendsEveryPieceHomeAndTheyMoveAgain) {
    Driver driver;
    openGround(driver);
    driver.key("f");
    driver.until("Piece_0", 20);
    const Vec3 home = driver.find("Piece_3")->position();
    driver.stroke("Piece_3", {Vec2(90, 0)});  // beside the board: moved, but not placed
    driver.wait(0.1f);
    EXPECT_FALSE(driver.get<ObjectMouseMove>("Piece_3")->arrangement);
    fillBoard(driver);
    driver.until("Btn_ReArrangement");

    const Vec3 placed = driver.find("Piece_6")->position();
    driver.stroke("Piece_6", {Vec2(0, -200)});  // frozen once all are on the board
    EXPECT_EQ(driver.find("Piece_6")->position(), placed);

    driver.tap("Btn_ReArrangement");
    EXPECT_EQ(driver.find("Piece_3")->position(), home);
    EXPECT_FALSE(driver.isVisible("Btn_Arrangement"));
    EXPECT_FALSE(driver.get<ObjectMouseMove>("Piece_0")->arrangement);
    fillBoard(driver);
    EXPECT_TRUE(driver.isVisible("Puzzle_Guide"));
    tapWhenEnabled(driver, "Btn_Arrangement");
    EXPECT_TRUE(driver.isVisible("Wrestling_Puzzle"));
    EXPECT_FALSE(driver.isVisible("Puzzle_Guide")) << "the finished picture asks for no more pieces";
    tapWhenEnabled(driver, "Btn_ReArrangement_1");
    EXPECT_FALSE(driver.isVisible("Wrestling_Puzzle"));
    EXPECT_TRUE(driver.isVisible("Puzzle_Guide")) << "the pieces are asked for again";
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    EXPECT_EQ(driver.find("Piece_3")->position(), home);
}

/// On a 4:3 tablet the puzzle's pieces wait whole on the screen beside the board; the right column of them lay past
/// its edge.
TEST(E152002108, OnATabletEveryPieceWaitsWholeOnTheScreen) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    openGround(driver);
    driver.key("f");
    driver.until("Piece_6", 20);
    const Rect view = Rect::between(Vec2(0, 0), Screen::size());
    for (int piece = 0; piece < 7; ++piece) {
        const String name = formatText("Piece_{0}", piece);
        const Rect seen = *Sight::screenArea(*driver.find(name));
        EXPECT_EQ(view.intersection(seen), seen) << name;
    }
    driver.drag("Piece_1", "Wrestling_BackGround");
    EXPECT_TRUE(driver.get<ObjectMouseMove>("Piece_1")->arrangement);
}

/// From 4:3 to 21:9 the ground's title reads whole, clear of the menu's title and the corner buttons; on a 4:3 tablet
/// its first letter lay past the edge.
class E152002108OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E152002108OnEachScreen, TheGroundsTitleReadsWhole) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openGround(driver);
    const Ref<Node> title = driver.find("Wrestling_Group/Title");
    driver.until(title);
    for (const char* other : {"Menu_Title", "Btn_Capture", "Btn_Exit"}) {
        ASSERT_TRUE(driver.isVisible(other)) << other;
        EXPECT_FALSE(Sight::screenArea(*driver.find(other))->overlaps(*Sight::screenArea(*title))) << other;
    }
    tapWhenEnabled(driver, "Btn_Wrestling_Start");
    driver.until(title);
    const Rect seen = *Sight::screenArea(*title);
    const Rect view = Rect::between(Vec2(0, 0), Screen::size());
    EXPECT_EQ(view.intersection(seen), seen);
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002108OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2560, 1080)));

}  // namespace vq::app::e152002108

namespace vq::app::e152002108 {

/// The prize bull that the spectator and the narration speak of stands on the ground, whole on the screen from 4:3 to
/// 2:1, clear of the figures and their touches, as the spectator tells of it: the ground held no bull.
TEST(E152002108, ThePrizeBullStandsOnTheGround) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openGround(driver);
        tapWhenEnabled(driver, "Btn_Wrestling_Start");
        driver.until("Btn_Explanation_Start", 60);
        Sight::lookAgain();
        const Rect button = *Sight::screenArea(*driver.find("Btn_Explanation_Start"));
        EXPECT_FALSE(button.overlaps(*Sight::screenArea(*driver.find("Bull"))))
            << "the button over the bull at " << width << " x " << height;
        tapWhenEnabled(driver, "Btn_Explanation_Start");
        for (const char* step : {"03", "05", "06", "04"}) {
            driver.until(formatText("Wrestling_{0}_Collider", step), 40);
            driver.tap(formatText("Wrestling_{0}_Collider", step));
        }
        driver.until("Wrestling_01_Collider", 40);
        driver.tap("Wrestling_01_Collider");  // the spectator who asks who will take the bull home
        driver.wait(0.5f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Bull")) << width << " x " << height;
        const Rect bull = *Sight::screenArea(*driver.find("Bull"));
        const Rect view = Rect::between(Vec2(0, 0), Screen::size());
        EXPECT_EQ(view.intersection(bull), bull) << "past the screen's edge at " << width << " x " << height;
        EXPECT_GT(bull.width, bull.height) << "a bull stands longer than high";
        const Ref<Node> ground = driver.find("Wrestling_Group");
        for (int child = 0; child < ground->childCount(); ++child) {
            const Ref<Node> other = ground->child(child);
            const String name = other->name();
            if (name == "Bull" || name == "Ground" || name == "Ring" || !other->activeInHierarchy()) continue;
            const std::optional<Rect> seen = Sight::screenArea(*other);
            if (!seen) continue;
            EXPECT_FALSE(seen->overlaps(bull)) << name << " on the bull at " << width << " x " << height;
        }
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    });
}

}  // namespace vq::app::e152002108

namespace vq::app::e152002108 {

/// Above the puzzle's board the pupil reads what to do with the pieces, whole on the screen from 4:3 to 2:1 and clear
/// of the board, the pieces and the corner buttons: only the narration told it, and the board stood there untitled.
TEST(E152002108, ThePuzzleSaysWhatToDo) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openGround(driver);
        driver.key("f");
        driver.until("Piece_6", 20);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Puzzle_Guide")) << width << " x " << height;
        EXPECT_EQ(driver.text("Puzzle_Guide"), "그림 조각을 끌어 판 위에 모두 놓아 보세요");
        const Rect guide = *Sight::screenArea(*driver.find("Puzzle_Guide"));
        const Rect view = Rect::between(Vec2(0, 0), Screen::size());
        EXPECT_EQ(view.intersection(guide), guide) << "past the screen's edge at " << width << " x " << height;
        for (const char* other : {"Frame", "Piece_0", "Piece_1", "Btn_Exit", "Btn_Capture"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(other));
            ASSERT_TRUE(seen) << other;
            EXPECT_FALSE(seen->overlaps(guide)) << other << " on the guide at " << width << " x " << height;
        }
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    });
}

}  // namespace vq::app::e152002108

namespace vq::app::e152002108 {

/// The yeot seller holds before him a board of the yeot that he calls out, clear of the children beside him, from the
/// show on: he stood empty-handed, like any spectator.
TEST(E152002108, TheYeotSellerHoldsHisBoardOfYeot) {
    onEachScreen({{1024, 768}, {1280, 720}}, [](Driver& driver, int width, int height) {
        openGround(driver);
        EXPECT_FALSE(driver.isVisible("Yeot_Board")) << "before the seller comes";
        tapWhenEnabled(driver, "Btn_Wrestling_Start");
        driver.until("Seller_0", 15);
        driver.wait(0.5f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Yeot_Board")) << width << " x " << height;
        const Rect board = *Sight::screenArea(*driver.find("Yeot_Board"));
        const Rect chest = *Sight::screenArea(*driver.find("Seller_0/Body/Chest"));
        EXPECT_TRUE(board.overlaps(chest)) << "held before the seller";
        EXPECT_LT(std::abs(board.center().x - chest.center().x), chest.width / 2);
        for (const char* child : {"Seller_1", "Seller_2"}) {
            EXPECT_FALSE(board.overlaps(*Sight::screenArea(*driver.find(child)))) << child;
        }
        for (int stick = 0; stick < 3; ++stick) EXPECT_TRUE(driver.isVisible(formatText("Yeot_Board/Yeot_{0}", stick)));
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    });
}

}  // namespace vq::app::e152002108
