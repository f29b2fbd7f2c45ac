#include <functional>
#include <map>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "lessons/e14/e142001002/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142001002 {
namespace {

class E142001002 : public ViewerLessonTest {
protected:
    bool clickable(const String& name) { return driver.find(name)->get<Collider>()->enabled(); }
    bool active(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// Round the three areas, opens each plant's detail with the eyes on the plant and, the detail shown, calls
    /// `check` with the plant, its detail, the other plant's hint and the detail's close, then closes it.
    void openEachDetailRoundTheAreas(
        const std::function<void(const char* plant, const char* detail, const char* hint, const char* close)>& check) {
        enter("e142001002");
        dwell("CheckButton");
        dwell("Arrow_Ui_To_Cactus_Grp");
        for (const auto& [scene, first, way] : {std::tuple("03_Cactus_Area", "Agave", "Arrow_Ui_To_Baobab_N"),
                                                std::tuple("04_Baobab_Area", "Cactus_Detail", "Arrow_Ui_To_Oasis_N"),
                                                std::tuple("05_Oasis_Area", "Cactus_Detail", "")}) {
            SCOPED_TRACE(scene);
            untilClear(scene);
            for (const auto& [plant, detail, hint, close] :
                 {std::tuple(first, "Detail_0", "Hint_1", "Content_Exit_Btn"),
                  std::tuple("Kumho_Detail", "Detail_1", "Hint_0", "Content_Exit_Btn2")}) {
                dwell(plant);
                driver.until(detail, 1.5f);
                check(plant, detail, hint, close);
                dwell(close);
            }
            if (*way) dwell(way);
        }
    }

    /// Round the three areas, each plant's detail opened with the eyes on the plant leaves its close button clear of
    /// the way on below the view, on the screen and in each eye of the viewer.
    void expectEachCloseButtonClearOfTheWayOn() {
        openEachDetailRoundTheAreas([&](const char* plant, const char*, const char*, const char* close) {
            driver.wait(1.5f);  // the view's move to the plant has ended
            const std::map<Eye, Rect> board = areaInEachEye(*driver.find("Menu"));
            for (const auto& [eye, button] : areaInEachEye(*driver.find(close))) {
                const auto under = board.find(eye);
                EXPECT_FALSE(under != board.end() && button.overlaps(under->second))
                    << "the way on lies over " << close << " of " << plant;
            }
        });
    }
};

TEST_P(E142001002, WalksToTheAreasAndOpensThePlantsDetails) {
    enter("e142001002");
    EXPECT_TRUE(driver.isVisible("Popup"));
    EXPECT_FALSE(active("MainTitle"));
    dwell("CheckButton");
    EXPECT_FALSE(active("Popup"));
    EXPECT_TRUE(driver.isVisible("MainTitle"));

    // A walk arrow: no arrow takes a second walk, the rig walks, and the area follows some 3.5 s later.
    const float start = driver.find("CamRig")->position().z;
    dwell("Arrow_Ui_To_Cactus_Grp");
    EXPECT_FALSE(clickable("Arrow_Ui_To_Oasis"));
    EXPECT_GT(driver.find("CamRig")->position().z, start);
    driver.wait(3);
    EXPECT_LT(driver.find("CamRig")->position().z, driver.find("MainTitle")->position().z - 1.5f)
        << "the walk stops short of the title, which grows wider than an eye as the rig comes near";
    EXPECT_EQ(Scenes::activeName(), "02_MainMenu");
    untilClear("03_Cactus_Area");

    // Agave opens the first detail a second after the click, with the plants out of the gaze's reach meanwhile.
    dwell("Agave");
    EXPECT_FALSE(clickable("Cactus_Detail"));
    driver.until("Detail_0", 1.5f);
    EXPECT_FALSE(active("Hint_0"));
    EXPECT_EQ(driver.get<Animator>("CamRig")->getInt("camMove"), 1);
    dwell("Content_Exit_Btn");
    EXPECT_FALSE(active("Detail_0"));
    EXPECT_TRUE(active("Hint_0"));
    EXPECT_TRUE(clickable("Kumho_Detail"));
    EXPECT_EQ(driver.get<Animator>("CamRig")->getInt("camMove"), 2);

    dwell("Kumho_Detail");
    driver.until("Detail_1", 1.5f);
    EXPECT_EQ(driver.get<Animator>("CamRig")->getInt("camMove"), 3);
    dwell("Content_Exit_Btn2");
    EXPECT_FALSE(active("Detail_1"));
    EXPECT_EQ(driver.get<Animator>("CamRig")->getInt("camMove"), 4);

    // A direct arrow goes at once; back in the main menu the first-visit popup is past.
    dwell("Arrow_Ui_To_Oasis_N");
    untilClear("05_Oasis_Area");
    dwell("Cactus_Detail");
    driver.until("Detail_0", 1.5f);
    EXPECT_EQ(driver.text("Detail_0/Title"), "대추야자");
    dwell("Content_Exit_Btn");
    dwell("Arrow_Ui_To_Baobab_N");
    untilClear("04_Baobab_Area");
    dwell("Back_Btn");
    untilClear("02_MainMenu");
    EXPECT_FALSE(active("Popup"));
    EXPECT_TRUE(driver.isVisible("MainTitle"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// Random play in the viewer looked at the fruit's detail a little off its middle: a line of its text ran wider than an
// eye, so that it was never read whole.
TEST_P(E142001002, ADetailsLinesFitAnEyeOfTheViewer) {
    if (!GetParam()) GTEST_SKIP() << "the viewer's eyes only";
    enter("e142001002");
    dwell("CheckButton");
    dwell("Arrow_Ui_To_Baobab");
    driver.wait(3);
    untilClear("04_Baobab_Area");
    dwell("Kumho_Detail");
    driver.until("Detail_1", 1.5f);
    driver.wait(1);
    driver.gaze("Detail_1/Text");
    driver.checksScreen = Driver::ScreenChecks::Always;
    // Round the middle of the text, as far as the faced look goes.
    for (const float pitch : {-8, 8, 8}) {
        driver.turn(-14, pitch);
        for (int step = 0; step < 14; ++step) driver.turn(2, 0);
        driver.turn(-14, 0);
    }
}

/// How far, in pixels, what is drawn of the node and below it runs past the side edges of an eye's picture; 0 where it
/// lies within both eyes.
float pastTheEyes(const Node& node) {
    Sight::lookAgain();
    float past = 0;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        Ref<Node> at = shape.owner ? Ref<Node>(shape.owner->node()) : Ref<Node>();
        while (at && !(at == &node)) at = at->parent();
        if (!at || shape.eye == Eye::None) continue;
        past = std::max({past, shape.picture.x - shape.whole.x, shape.whole.max().x - shape.picture.max().x});
    }
    return past;
}

// The way to the other areas lies below the view, a row of buttons as wide as a wide screen's: in the viewer a pupil
// who looks down to it sees the whole row in each eye, from a wide screen's eyes to a 4:3 tablet's, in letters large
// enough to read.
class E142001002Viewer : public E142001002 {
protected:
    void seeTheRowBelowTheView() {
        enter("e142001002");
        dwell("CheckButton");
        dwell("Arrow_Ui_To_Cactus_Grp");
        driver.wait(3);
        untilClear("03_Cactus_Area");
        driver.gaze("Menu/Title");  // over the middle of the row
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Back_Btn"));
        EXPECT_EQ(pastTheEyes(*driver.find("Menu/Buttons")), 0);
        for (const Ref<Text>& text : driver.find("Menu")->getAllInChildren<Text>())
            EXPECT_GE(letterPixels(*text), 12) << text->text();
    }
};

TEST_P(E142001002Viewer, TheRowBelowTheViewFitsEachEyeAt16By9) {
    const ScreenSize screen(1280, 720);
    seeTheRowBelowTheView();
}

TEST_P(E142001002Viewer, TheRowBelowTheViewFitsEachEyeAt4By3) {
    const ScreenSize screen(2048, 1536);
    seeTheRowBelowTheView();
}

// On a small tablet's eyes the row's names were drawn 11 px high.
TEST_P(E142001002Viewer, TheRowBelowTheViewFitsEachEyeAndCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    seeTheRowBelowTheView();
}

// With a detail open the eyes step nearer, and the row fits them smaller: on a 4:3 tablet its names stood 11 to 12 px
// high. Each area's row still leaves the gaze that chose it resting on no arrow as the pupil arrives.
TEST_P(E142001002Viewer, TheRowBelowTheViewReadsWithADetailOpenOnA4By3Tablet) {
    const ScreenSize screen(1024, 768);
    enter("e142001002");
    dwell("CheckButton");
    dwell("Arrow_Ui_To_Cactus_Grp");
    driver.wait(3);
    untilClear("03_Cactus_Area");
    for (const auto& [plant, detail, close] : {std::tuple{"Agave", "Detail_0", "Content_Exit_Btn"},
                                               std::tuple{"Kumho_Detail", "Detail_1", "Content_Exit_Btn2"}}) {
        dwell(plant);
        driver.until(detail, 1.5f);
        driver.wait(1.5f);
        driver.gaze("Menu/Title");
        driver.wait(0.5f);
        EXPECT_EQ(pastTheEyes(*driver.find("Menu/Buttons")), 0) << plant;
        for (const Ref<Text>& text : driver.find("Menu")->getAllInChildren<Text>())
            EXPECT_GE(letterPixels(*text), 12) << text->text() << " with " << plant << "'s detail open";
        dwell(close);
    }
    // Where the chosen arrow's middle lay, the next area's row has its empty place.
    for (const auto& [arrow, area] :
         {std::pair{"Arrow_Ui_To_Oasis_N", "05_Oasis_Area"}, std::pair{"Arrow_Ui_To_Baobab_N", "04_Baobab_Area"},
          std::pair{"Arrow_Ui_To_Cactus_Grp_N", "03_Cactus_Area"}}) {
        dwell(arrow);
        untilClear(area);
        driver.holdStill(Driver::stillSeconds);
    }
}

// On a 4:3 tablet the pupil who came into the cactus area with the head at rest, where it had chosen the way in the
// main menu, saw the way on cut at the right edge of each eye, its way back to the start half gone: in each area the
// board lies whole in each eye with the head at rest where the pupil arrived.
TEST_P(E142001002Viewer, TheWayOnLiesWholeInEachEyeAtRestOnA4By3Tablet) {
    const ScreenSize screen(1024, 768);
    enter("e142001002");
    dwell("CheckButton");
    dwell("Arrow_Ui_To_Cactus_Grp");
    for (const auto& [area, way] :
         {std::pair{"03_Cactus_Area", "Arrow_Ui_To_Oasis_N"}, std::pair{"05_Oasis_Area", "Arrow_Ui_To_Baobab_N"},
          std::pair{"04_Baobab_Area", "Arrow_Ui_To_Cactus_Grp_N"}, std::pair{"03_Cactus_Area", ""}}) {
        SCOPED_TRACE(area);
        untilClear(area);
        driver.holdStill(Driver::stillSeconds);
        expectWholeWhereTheEyesRest("Menu");
        if (*way) dwell(way);
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001002Viewer, testing::Values(true), modeName);

// On the screen too the row below the view lies whole as the pupil looks down to it, its letters read, on a small
// tablet and a 4:3 one: there its way back to the start ran past the right edge.
class E142001002Screen : public E142001002 {
protected:
    void seeTheRowWhole(int width, int height) {
        const ScreenSize screen(width, height);
        enter("e142001002");
        dwell("CheckButton");
        dwell("Arrow_Ui_To_Cactus_Grp");
        driver.wait(3);
        untilClear("03_Cactus_Area");
        expectTheMenuWholeAndRead();
    }
};

TEST_P(E142001002Screen, TheRowBelowTheViewLiesWholeOnASmallTablet) { seeTheRowWhole(1024, 600); }

TEST_P(E142001002Screen, TheRowBelowTheViewLiesWholeOnA4By3Tablet) { seeTheRowWhole(2224, 1668); }

// On a 4:3 tablet the board stood higher still over the close buttons, up to the middle of the agave's.
TEST_P(E142001002Screen, AnOpenDetailsCloseButtonLiesClearOfTheWayOnA4By3Tablet) {
    const ScreenSize screen(1024, 768);
    expectEachCloseButtonClearOfTheWayOn();
}

INSTANTIATE_TEST_SUITE_P(, E142001002Screen, testing::Values(false), modeName);

// The gaze's dot at rest lies on no word or button of the opening popup nor of a plant's detail.
TEST_P(E142001002, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e142001002");
    expectTheDotRestsClear("the opening popup");
    dwell("CheckButton");
    dwell("Arrow_Ui_To_Cactus_Grp");
    untilClear("03_Cactus_Area");
    dwell("Agave");
    driver.until("Detail_0", 1.5f);
    expectTheDotRestsClear("the agave's detail");
}

// The pupil who looks straight ahead again, past the opening popup and on arriving in each area, sees the view level
// and chooses nothing with the eyes at rest there. On the screen, where the look adds up the phone's turns from where
// the phone was held as the scene began, the phone held level left the view some 13 degrees up.
TEST_P(E142001002, LookingStraightAheadAgainInEachAreaChoosesNothing) {
    const auto restHere = [&](const String& where) {
        driver.rest();
        EXPECT_NEAR(std::remainder(Camera::main()->node().euler().x, 360.0f), 0, 1) << where << ": the view is level";
        expectTheDotRestsClear(where + ", the head at rest");
    };
    enter("e142001002");
    dwell("CheckButton");
    restHere("the main menu");
    dwell("Arrow_Ui_To_Cactus_Grp");
    for (const auto& [area, way] :
         {std::pair{"03_Cactus_Area", "Arrow_Ui_To_Baobab_N"}, std::pair{"04_Baobab_Area", "Arrow_Ui_To_Oasis_N"},
          std::pair{"05_Oasis_Area", ""}}) {
        untilClear(area);
        restHere(area);
        if (*way) dwell(way);
    }
}

// Chosen with the eyes on the plant at its foot, some 16 degrees down, the agave's detail opens whole on the screen and
// in each eye of the viewer: it opened with its top above the view.
TEST_P(E142001002, ThePlantsDetailOpensWholeWhereTheEyesRest) {
    enter("e142001002");
    dwell("CheckButton");
    dwell("Arrow_Ui_To_Cactus_Grp");
    untilClear("03_Cactus_Area");
    dwell("Agave");
    driver.until("Detail_0", 1.5f);
    driver.wait(1);
    SCOPED_TRACE(testing::Message() << "looking " << std::remainder(Camera::main()->node().euler().x, 360.0f)
                                    << " degrees down");
    expectWholeWhereTheEyesRest("Detail_0");
}

// With a plant's detail open, the other plant's hint beside it reads whole, on the screen and in each eye of the
// viewer: in the cactus area the detail of the cactus and the agave covered the start of the ball cactus's hint.
TEST_P(E142001002, AnOpenDetailLeavesTheOtherPlantsHintWhole) {
    openEachDetailRoundTheAreas([&](const char*, const char* detail, const char* hint, const char*) {
        const std::map<Eye, Rect> board = areaInEachEye(*driver.find(detail));
        for (const DrawnShape& words : DrawnRecord::of(*driver.get<Text3D>(hint))) {
            const auto over = board.find(words.eye);
            EXPECT_FALSE(over != board.end() && words.area.overlaps(over->second))
                << detail << " lies on " << hint << " " << driver.text(hint);
        }
    });
}

// Each plant's detail leaves its close button clear of the way on below the view: on the screen the row's board stood
// over the lower half of the agave's and the ball cactus's close buttons.
TEST_P(E142001002, AnOpenDetailsCloseButtonLiesClearOfTheWayOn) { expectEachCloseButtonClearOfTheWayOn(); }

// The baobab's fruit was a coconut's emoji on its detail and a capsule lying on the sand: the detail draws the long,
// velvety fruit hanging on its stalk, and the fruit hangs so from a low bough, clear of the sand.
TEST_P(E142001002, TheBaobabsFruitIsDrawnLongAndVelvetyOnItsStalk) {
    enter("e142001002");
    dwell("CheckButton");
    dwell("Arrow_Ui_To_Baobab");
    untilClear("04_Baobab_Area");
    const Ref<Node> fruit = driver.find("Kumho_Detail/Fruit"), stalk = driver.find("Kumho_Detail/Stalk");
    const Bounds hanging = fruit->get<Renderer>()->bounds(), held = stalk->get<Renderer>()->bounds();
    EXPECT_GT(hanging.size.y, 2 * hanging.size.x) << "the fruit is long and hangs down";
    EXPECT_GT(hanging.min().y, 0.1f) << "the fruit lies on the sand";
    EXPECT_NEAR(held.min().y, hanging.max().y, 0.05f) << "the stalk holds the fruit";
    dwell("Kumho_Detail");
    driver.until("Detail_1", 1.5f);
    driver.wait(1);
    EXPECT_FALSE(driver.find("Detail_1")->find("Emoji")) << "the emoji stays";
    EXPECT_TRUE(driver.isVisible("Detail_1/Picture"));
    const Shared<Texture> picture = driver.get<Image>("Detail_1/Picture")->sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->emoji, "");
    const auto longEllipse = [](const Figure& figure) {
        return figure.circle.size() == 4 && figure.circle[3] > 1.6f * figure.circle[2];
    };
    EXPECT_GE(picture->draw.where(longEllipse).size(), 1u) << "its long fruit";
    EXPECT_GE(picture->draw.where([](const Figure& figure) { return figure.line.size() >= 4; }).size(), 1u)
        << "its stalk";
    EXPECT_GE(picture->draw.where([](const Figure& figure) { return figure.circle.size() == 3; }).size(), 6u)
        << "the velvet's specks";
}

INSTANTIATE_TEST_SUITE_P(, E142001002, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e142001002
