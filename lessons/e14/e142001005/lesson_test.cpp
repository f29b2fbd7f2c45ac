#include "lessons/e14/e142001005/lesson.h"
#include <set>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/legibility.h"

namespace vq::app::e142001005 {
namespace {

class E142001005 : public ViewerLessonTest {
protected:
    bool active(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// In a detail scene: the check button walks the viewer to z 3, and then the way on shows.
    void walkUp() {
        dwell("CheckButton");
        EXPECT_FALSE(active("Popup"));
        driver.waitFor([&] { return active("Menu"); }, "the end of the walk", 5);
        EXPECT_NEAR(driver.find("CamRig")->position().z, 3, 1e-4);
    }
};

TEST_P(E142001005, GoesRoundTheSeasonsAndTheirFlowers) {
    enter("e142001005");
    dwell("Check_Btn");
    EXPECT_TRUE(active("MainTitle"));

    dwell("Season_01");
    untilClear("Scene02");
    dwell("PF_ConePoint_1");
    untilClear("Scene02_A");
    EXPECT_FALSE(active("Menu"));
    walkUp();
    dwell("Front_Btn");
    untilClear("Scene02_B");
    walkUp();
    dwell("Back_Btn");
    untilClear("Scene02");

    dwell("Front_Btn");
    untilClear("Scene03");
    dwell("PF_ConePoint_5");
    untilClear("Scene03_E");
    walkUp();
    dwell("Front_Btn");
    untilClear("Scene03_A");  // the last flower leads to the first
    walkUp();
    dwell("Back_Btn");
    untilClear("Scene03");

    dwell("Front_Btn");
    untilClear("Scene04");
    EXPECT_ANY_THROW(driver.find("PF_ConePoint_4")) << "autumn has three flowers";
    dwell("PF_ConePoint_3");
    untilClear("Scene04_C");
    walkUp();
    dwell("Front_Btn");
    untilClear("Scene04_A");
    walkUp();
    dwell("Main_Btn");
    untilClear("MainMenu");
    EXPECT_FALSE(active("Popup"));
    EXPECT_TRUE(active("MainTitle"));
    EXPECT_TRUE(driver.get<AudioSource>("mentSnd")->isPlaying()) << "the narration again";

    dwell("Season_04");
    untilClear("Scene05");
    dwell("Front_Btn");
    untilClear("Scene02");
    dwell("Main_Btn");
    untilClear("MainMenu");
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// Looked down to, in a season and at a flower walked up to, the names of the ways on stand clear of their buttons'
// round ends, on the screen and in each eye: in a row of six, each name ran from end to end of its button.
TEST_P(E142001005, TheNamesOfTheWaysOnStandClearOfTheirButtonsEnds) {
    const auto expectNamesClear = [&](const String& where) {
        const Heading was = heading();
        face("Menu/Title");
        driver.gaze("Menu/Title");
        driver.wait(0.5f);
        Sight::lookAgain();
        int seen = 0;
        for (const Ref<ButtonHandler>& button : driver.find("Menu")->getAllInChildren<ButtonHandler>()) {
            const Ref<Image> pill = button->node().get<Image>();
            const Ref<UiRect> rect = button->node().get<UiRect>();
            for (const DrawnShape& face : DrawnRecord::of(*pill)) {
                for (const DrawnShape& name : DrawnRecord::of(*button->node().find("Text")->get<Text>())) {
                    if (name.eye != face.eye) continue;
                    // In the button's own units, a quarter of its height from either end: off the round ends.
                    const float perUnit = face.body().width / rect->width(), clear = pill->radius / 2 * perUnit;
                    EXPECT_GE(name.area.x - face.body().x, clear) << where << ": " << button->node().name();
                    EXPECT_GE(face.body().max().x - name.area.max().x, clear) << where << ": " << button->node().name();
                    ++seen;
                }
            }
        }
        EXPECT_GE(seen, inViewer() ? 4 : 2) << where;
        lookBackTo(was);
    };
    enter("e142001005");
    dwell("Check_Btn");
    dwell("Season_01");
    untilClear("Scene02");
    expectNamesClear("the season");
    dwell("PF_ConePoint_1");
    untilClear("Scene02_A");
    walkUp();
    expectNamesClear("the flower");
}

// Each plant walked up to looks like what it is: a flower's petals ring its heart, a hydrangea's small flowers cluster
// in a ball and a tree's turned leaves crown its trunk, where each was one coloured ball on a stick. Its name, over its
// cone and on its popup, goes with a picture of a flower or leaf or with none, where the forsythia had a yellow heart,
// the magnolia a white one, the morning glory a trumpet and the hydrangea a blue diamond.
TEST_P(E142001005, EachPlantWalkedUpToLooksLikeItself) {
    // Before the name on its board, or as its popup's emoji: a plant's picture, where one stands there.
    const auto expectAPlantsPicture = [](const String& picture, const String& where) {
        static const std::set<String> plants = {"🌸", "💮", "🪷", "🌹", "🌺", "🌻", "🌼", "🌷", "🍁", "🍂"};
        EXPECT_TRUE(plants.contains(picture)) << where << " shows " << picture;
    };
    // Where each of its parts lies in the picture, as the last frame drew it.
    const auto drawn = [&](const String& prefix) {
        std::vector<Rect> areas;
        for (const Ref<Renderer>& part : driver.find("Flower")->getAllInChildren<Renderer>())
            if (part->node().name().starts_with(prefix) || part->node().parent()->name().starts_with(prefix))
                for (const DrawnShape& shape : DrawnRecord::of(*part))
                    if (shape.eye != Eye::Right) areas.push_back(shape.area);
        return areas;
    };
    const auto expectRinged = [&](const std::vector<Rect>& round, Vec2 middle, const String& what) {
        int left = 0, right = 0, above = 0, below = 0;
        for (const Rect& area : round) {
            left += area.center().x < middle.x - 2;
            right += area.center().x > middle.x + 2;
            above += area.center().y > middle.y + 2;
            below += area.center().y < middle.y - 2;
        }
        EXPECT_TRUE(left && right && above && below) << what << " lies all to one side";
    };
    enter("e142001005");
    dwell("Check_Btn");
    for (const auto& [season, scene, plants] :
         {std::tuple{"Season_01", "Scene02", 5}, std::tuple{"Season_02", "Scene03", 5},
          std::tuple{"Season_03", "Scene04", 3}}) {
        dwell(season);
        untilClear(scene);
        for (int plant = 1; plant <= plants; ++plant) {
            const Ref<Text3D> board = driver.get<Text3D>("PF_ConePoint_" + std::to_string(plant) + "/Board");
            if (const size_t space = board->text.find(' '); space != String::npos)  // else its name alone
                expectAPlantsPicture(board->text.substr(0, space), board->text);
        }
        dwell("PF_ConePoint_1");
        for (int plant = 0; plant < plants; ++plant) {
            const String detail = String(scene) + "_" + String(1, char('A' + plant));
            SCOPED_TRACE(detail);
            untilClear(detail);
            if (const Ref<Node> emoji = driver.find("Popup")->findDescendant("Emoji"))
                expectAPlantsPicture(emoji->get<Text>()->text(), "its popup");
            walkUp();
            face("Flower/Fact");
            driver.gaze("Flower/Fact");
            driver.wait(0.5f);
            Sight::lookAgain();
            if (driver.find("Flower")->findDescendant("Trunk")) {
                const std::vector<Rect> trunk = drawn("Trunk"), crown = drawn("Leaves_");
                ASSERT_FALSE(trunk.empty());
                EXPECT_GE(crown.size(), 4u) << "the crown's leaves in sight";
                for (const Rect& leaves : crown) EXPECT_GT(leaves.center().y, trunk[0].center().y);
            } else {
                const std::vector<Rect> hearts = drawn("Heart"), petals = drawn("Petal_");
                ASSERT_FALSE(hearts.empty());
                EXPECT_GE(petals.size(), 4 * hearts.size()) << "petals round each heart";
                Rect all = hearts[0];
                for (const Rect& heart : hearts)
                    all =
                        Rect::between(Vec2(std::min(all.x, heart.x), std::min(all.y, heart.y)),
                                      Vec2(std::max(all.max().x, heart.max().x), std::max(all.max().y, heart.max().y)));
                expectRinged(petals, all.center(), "the petals");
            }
            dwell("Front_Btn");
        }
        untilClear(String(scene) + "_A");
        walkUp();
        dwell("Main_Btn");
        untilClear("MainMenu");
    }
}

TEST_P(E142001005, TheBackKeyLeavesByTheExitRule) {
    enter("e142001005");
    driver.key("back");
    driver.untilScene("Main", 2);
}

// Come to a flower from its season, the gaze's dot at rest lay on its popup's button; it now rests clear of it.
TEST_P(E142001005, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e142001005");
    expectTheDotRestsClear("the opening popup");
    dwell("Check_Btn");
    dwell("Season_01");
    untilClear("Scene02");
    dwell("PF_ConePoint_1");
    untilClear("Scene02_A");
    expectTheDotRestsClear("the flower's popup");
}

INSTANTIATE_TEST_SUITE_P(, E142001005, testing::Bool(), modeName);

// In the viewer a flower chosen at the side of its season opens its scene with the popup and its only button before
// the eyes: the head's turn carried over, and the popup stood straight ahead, 70 to 100 degrees aside.
class E142001005InTheViewer : public E142001005 {};

TEST_P(E142001005InTheViewer, AFlowerChosenAtTheSideOpensItsPopupInSight) {
    enter("e142001005");
    dwell("Check_Btn");
    dwell("Season_01");
    for (const auto [cone, scene] :
         {std::pair("PF_ConePoint_1", "Scene02_A"), std::pair("PF_ConePoint_5", "Scene02_E")}) {
        SCOPED_TRACE(cone);
        untilClear("Scene02");
        dwell(cone);
        untilClear(scene);
        Sight::lookAgain();
        EXPECT_LT(std::abs(yawTo("Popup")), 10);
        EXPECT_TRUE(driver.isVisible("CheckButton"));
        walkUp();
        dwell("Back_Btn");
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001005InTheViewer, testing::Values(true), modeName);

// On a small tablet's eyes in the viewer the letters of a season's sign were drawn 10 to 11 px high, and on its screen
// 11: the board is drawn larger there, in the viewer as far as it fits an eye, and stays whole in each eye.
class E142001005SmallViewer : public E142001005 {};

TEST_P(E142001005SmallViewer, TheBoardCanBeReadOnASmallTablet) {
    expectTheSignReadsOnASmallTablet("e142001005", "Check_Btn", "Season_01", "Scene02");
}

// The main menu stands off the line of sight and leans to it: turned to with the view level, its row of buttons ran
// past the inner edge of each eye of a small tablet.
TEST_P(E142001005SmallViewer, TheMainMenuFitsEachEyeOfASmallTablet) {
    expectTheMainMenuFitsASmallTablet("e142001005", "Check_Btn");
}

TEST_P(E142001005SmallViewer, TheWaysOnBelowTheViewCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e142001005");
    dwell("Check_Btn");
    dwell("Season_01");
    untilClear("Scene02");
    face("Menu/Title");
    driver.gaze("Menu/Title");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const Ref<Text>& text : driver.find("Menu")->getAllInChildren<Text>())
        EXPECT_GE(letterPixels(*text), 12) << text->text();
    for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>("Menu"))) {
        EXPECT_GE(shape.whole.x, shape.picture.x) << "past the left edge";
        EXPECT_LE(shape.whole.max().x, shape.picture.max().x) << "past the right edge";
    }
}

// The ways on below the view, in a season and at a flower walked up to, lie whole on the screen and in each eye of the
// viewer as the pupil looks at them, their words still read, on a small tablet and a 4:3 one: on the screen the
// flower's, close below the eyes, ran past both sides with its next flower and its way back to the start, on a 4:3
// tablet all but its way back to the season, and the season's next season and way to the start were cut in half.
class E142001005Tablets : public E142001005 {
protected:
    void expectTheWaysOnWhole(int width, int height) {
        const ScreenSize screen(width, height);
        enter("e142001005");
        dwell("Check_Btn");
        dwell("Season_01");
        untilClear("Scene02");
        expectTheMenuWholeAndRead("the season");
        dwell("PF_ConePoint_1");
        untilClear("Scene02_A");
        walkUp();
        expectTheMenuWholeAndRead("the flower");
    }
};

TEST_P(E142001005Tablets, TheWaysOnLieWholeOnASmallTablet) { expectTheWaysOnWhole(1024, 600); }

TEST_P(E142001005Tablets, TheWaysOnLieWholeOnA4By3Tablet) { expectTheWaysOnWhole(2224, 1668); }

INSTANTIATE_TEST_SUITE_P(, E142001005SmallViewer, testing::Bool(), modeName);
INSTANTIATE_TEST_SUITE_P(, E142001005Tablets, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e142001005
