#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/event_task/card_test.h"
#include "lessons/m21/m211002031/plates.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m211002031 {

namespace {

Ref<Animator> animatorOf(Driver& driver, const char* name) { return driver.find(name)->get<Animator>(); }

void start(Driver& driver) {
    driver.launch("m211002031");
    driver.until("판의 경계 카드를 비춰 주세요", 10);
    driver.marker("PlateCard");
}

/// The arrow of the next step blinks once a step is done; tapping it goes on.
void goOnByTheArrow(Driver& driver, const char* arrow) {
    const Ref<DovelNaviArrowCtrl> next = driver.find(arrow)->get<DovelNaviArrowCtrl>();
    driver.waitFor([&] { return next->status() == DovelNaviArrowCtrl::ARROW_STATUS::BLINK; }, "the next arrow blinks",
                   90);
    driver.tap(arrow);
}

void playThePlates(Driver& driver) {
    driver.until("s1_btn_next", 60);
    EXPECT_TRUE(driver.isVisible("s1_map_arrow"));
    EXPECT_TRUE(driver.isVisible("s1_map_plate_red"));
    driver.tap("s1_btn_next");
}

void playTheDisasters(Driver& driver) {
    driver.until("s2_btn_step1", 60);
    EXPECT_TRUE(driver.isVisible("s2_model"));
    EXPECT_FALSE(driver.isVisible("s1_model"));
    driver.tap("s2_btn_step1");
    driver.wait(0.5f);
    EXPECT_TRUE(animatorOf(driver, "s2_world")->state().isName("Quake"));
    EXPECT_TRUE(driver.isVisible("s2_world_eq_01"));

    driver.until("s2_btn_step2", 60);
    EXPECT_FALSE(animatorOf(driver, "s2_world")->state().isName("Quake"));
    driver.tap("s2_btn_step2");
    driver.until("s2_lava", 30);
    EXPECT_TRUE(driver.isVisible("s2_world_volcano"));
    EXPECT_TRUE(driver.isVisible("s2_volcano_tooltip"));

    driver.until("s2_btn_step3", 60);
    EXPECT_EQ(driver.find("s2_tsunami")->localScale().y, 1);
    driver.tap("s2_btn_step3");
    driver.wait(6);
    EXPECT_GT(driver.find("s2_tsunami")->localScale().y, 2.5f) << "the wave rises";
    EXPECT_TRUE(driver.isVisible("s2_tsunami_tooltip"));
    EXPECT_TRUE(animatorOf(driver, "s2_world")->state(1).isName("EruptAgain"));
}

/// From the marker through the plates and the disasters, on by the arrow to the disaster areas' step.
void toTheDisasterAreas(Driver& driver) {
    start(driver);
    playThePlates(driver);
    playTheDisasters(driver);
    goOnByTheArrow(driver, "Arrow_2");
}

void visitTheDisasterAreas(Driver& driver) {
    driver.until("Spot_1", 60);
    for (int spot = 1; spot <= 4; ++spot) {
        const String name = formatText("Spot_{0}", spot);
        const Ref<Button> button = driver.find(name)->get<Button>();
        driver.waitFor([&] { return button->enabled(); }, name + " lights up", 30);
        driver.tap(name);
        driver.until("Btn_ClosePopup", 5);
        EXPECT_FALSE(driver.text("Popup/Window/Title").empty());
        driver.tap("Btn_ClosePopup");
    }
}

void compareTheBoundaries(Driver& driver) {
    driver.until("Toggle_Converge", 60);
    driver.tap("Toggle_Converge");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Img_Converge"));
    driver.tap("Toggle_Diverge");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Img_DivergeSea"));
    EXPECT_TRUE(driver.isVisible("Img_DivergeLand"));
}

void answerTheQuestions(Driver& driver) {
    for (int question = 0; question < 3; ++question) {
        driver.until("Button_A", 30);
        driver.tap("Button_A");
        driver.until("Button_OK", 5);
        EXPECT_FALSE(driver.text("s5_ui_a/Answer").empty());
        driver.tap("Button_OK");
    }
}

/// A colour with its strongest channel at full, alike in light and shade.
Vec3 hue(Color c) {
    const float top = std::max({c.r, c.g, c.b, 1e-3f});
    return Vec3(c.r / top, c.g / top, c.b / top);
}

/// How much of a model's place on the screen shows its own colour, as the pupil sees it now: none where another
/// model stands before it.
float shareInItsColour(Node& model, Color colour, float within = 0.12f) {
    Sight::lookAgain();
    const std::optional<Rect> area = Sight::screenArea(model);
    if (!area || area->width < 2 || area->height < 2) return 0;
    const Bitmap shot = Display::screenshot();
    int alike = 0, all = 0;
    for (int y = int(area->y); y < int(area->max().y); ++y) {
        for (int x = int(area->x); x < int(area->max().x); ++x) {
            ++all;
            alike += distance(hue(shot.pixel(x, y)), hue(colour)) < within;
        }
    }
    return float(alike) / float(all);
}

}  // namespace

TEST(M211002031, PlaysFromItsMarkerThroughTheFiveStepsToItsExit) {
    Driver driver;
    toTheDisasterAreas(driver);
    visitTheDisasterAreas(driver);
    goOnByTheArrow(driver, "Arrow_3");
    compareTheBoundaries(driver);
    goOnByTheArrow(driver, "Arrow_4");
    answerTheQuestions(driver);
    driver.until("Btn_Finish", 90);
    driver.tap("Btn_Finish");
    driver.untilScene("Main");
}

// The arrows of the plates' motion and of the rising magma stand on the pupil's side of their models: they stood on the
// far side, the globe's and the magma's hidden whole behind the globe and the slice, the others floating past its back.
// The wave's arrow is of the others' colour, where it stood blue on the blue wave.
TEST(M211002031, TheArrowsStandBeforeTheirModels) {
    const Color arrow(1, 0.824f, 0.247f), magma(1, 0.478f, 0.102f);
    const auto expectShown = [](Driver& driver, const char* name, Color colour) {
        EXPECT_GT(shareInItsColour(*driver.find(name), colour), 0.2f) << name;
    };
    Driver driver;
    start(driver);
    driver.until("s1_btn_next", 60);
    expectShown(driver, "s1_map_arrow/Arrow_L", arrow);
    expectShown(driver, "s1_map_arrow/Arrow_R", arrow);
    driver.tap("s1_btn_next");
    driver.until("s2_btn_step1", 60);
    driver.tap("s2_btn_step1");
    driver.wait(0.5f);
    expectShown(driver, "s2_arrow_right", arrow);
    driver.until("s2_btn_step2", 60);
    expectShown(driver, "s2_arrow_right_cut", arrow);
    driver.tap("s2_btn_step2");
    driver.wait(0.5f);
    expectShown(driver, "s2_vocano_arrow", magma);
    driver.until("s2_btn_step3", 60);
    driver.tap("s2_btn_step3");
    driver.wait(0.5f);
    expectShown(driver, "s2_tsunami_arrow", arrow);
    driver.wait(5);  // and once the wave has risen behind it
    expectShown(driver, "s2_tsunami_arrow", arrow);
}

// The globe of the plates shows the world's lands on its face, with the plates' boundaries over them: it was a blue
// ball with two green lumps bulging from its back and two red rings round it.
TEST(M211002031, TheGlobeOfThePlatesShowsTheWorld) {
    const Color land(0.549f, 0.769f, 0.369f), boundary(0.878f, 0.192f, 0.169f);
    Driver driver;
    start(driver);
    driver.until("s1_btn_next", 60);
    const Ref<Node> globe = driver.find("s1_model/Globe");
    const Ref<Camera> camera = Camera::main();
    const Vec3 centre = globe->position(), side = centre + camera->node().right() * 0.21f * globe->worldScale().x;
    const Vec2 middle(camera->worldToScreen(centre).x, camera->worldToScreen(centre).y);
    const float radius = distance(middle, Vec2(camera->worldToScreen(side).x, camera->worldToScreen(side).y));
    const Bitmap shot = Display::screenshot();
    int lands = 0, boundaries = 0, all = 0;
    for (int y = int(middle.y - radius); y < int(middle.y + radius); ++y) {
        for (int x = int(middle.x - radius); x < int(middle.x + radius); ++x) {
            if (distance(Vec2(float(x), float(y)), middle) > radius * 0.85f) continue;
            ++all;
            lands += distance(hue(shot.pixel(x, y)), hue(land)) < 0.2f;
            boundaries += distance(hue(shot.pixel(x, y)), hue(boundary)) < 0.3f;
        }
    }
    EXPECT_GT(float(lands) / float(all), 0.15f) << "the lands";
    EXPECT_GT(float(boundaries) / float(all), 0.01f) << "the boundaries";
}

// The pictures of the boundaries draw each in a cross-section, the plates over the orange mantle: the mid-ocean ridge
// was a breaking wave's sign and the rift valley a desert's.
TEST(M211002031, ThePicturesOfTheBoundariesDrawThemInSection) {
    const Color mantle(0.851f, 0.337f, 0.169f);
    Driver driver;
    toTheDisasterAreas(driver);
    visitTheDisasterAreas(driver);
    goOnByTheArrow(driver, "Arrow_3");
    compareTheBoundaries(driver);
    driver.wait(0.5f);
    for (const char* picture : {"Img_Converge", "Img_DivergeSea", "Img_DivergeLand"})
        EXPECT_GT(shareInItsColour(*driver.find(picture), mantle), 0.15f) << picture;
}

// The picture of the ring of fire draws the Pacific with volcanoes along its rim, where it was a flame's sign on
// orange.
TEST(M211002031, TheRingOfFiresPictureDrawsThePacificWithItsVolcanoes) {
    const Color ocean(0.247f, 0.525f, 0.851f);
    Driver driver;
    toTheDisasterAreas(driver);
    driver.until("Spot_1", 60);
    const Ref<Button> first = driver.find("Spot_1")->get<Button>();
    driver.waitFor([&] { return first->enabled(); }, "the first area lights up", 30);
    driver.tap("Spot_1");
    driver.until("Btn_ClosePopup", 5);
    driver.wait(1);
    EXPECT_GT(shareInItsColour(*driver.find("Popup/Window/Picture"), ocean), 0.1f);
}

// The tsunami rises from the sea as a wall that runs to the coast, clear of its label all the way and of the arrow bar
// at the end: it grew from the middle of the slice, swept through the label's corner and came to float under the bar.
TEST(M211002031, TheTsunamiRisesFromTheSeaClearOfItsLabel) {
    Driver driver;
    start(driver);
    playThePlates(driver);
    for (const char* disaster : {"s2_btn_step1", "s2_btn_step2", "s2_btn_step3"}) {
        driver.until(disaster, 60);
        driver.tap(disaster);
    }
    const Ref<Node> wave = driver.find("Wave");
    for (int frame = 0; frame < 40; ++frame) {
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::optional<Rect> block = Sight::screenArea(*wave);
        const std::optional<Rect> label = Sight::screenArea(*driver.find("s2_tsunami_tooltip"));
        ASSERT_TRUE(block);
        if (label && label->overlaps(*block)) {
            ADD_FAILURE() << "the wave meets its label " << (frame + 1) * 0.2f << " s after the choice";
            break;
        }
    }
    EXPECT_GT(driver.find("s2_tsunami")->localScale().y, 2.5f) << "the wave has risen";
    const std::optional<Rect> block = Sight::screenArea(*wave), sea = Sight::screenArea(*driver.find("Sea"));
    ASSERT_TRUE(block && sea);
    EXPECT_TRUE(block->overlaps(*sea) && block->y < sea->max().y) << "the wave stands on the sea";
}

// While a disaster plays and once all three have, the panel of the disasters holds its words alone: an empty band as
// tall as a button waited under them, to the end of the step.
TEST(M211002031, TheDisastersPanelKeepsNoEmptyBandUnderItsWords) {
    Driver driver;
    start(driver);
    playThePlates(driver);
    const auto bandUnderTheWords = [&] {
        Sight::lookAgain();
        const std::optional<Rect> panel = Sight::screenArea(*driver.find("ui_s2"));
        const std::optional<Rect> words = Sight::screenArea(*driver.find("ui_s2/Text"));
        EXPECT_TRUE(panel && words);
        return panel && words ? words->y - panel->y : 0.0f;
    };
    driver.until("s2_btn_step1", 60);
    const float padding = bandUnderTheWords() - Sight::screenArea(*driver.find("s2_btn_step1"))->height;
    driver.tap("s2_btn_step1");
    driver.wait(1);
    EXPECT_LT(bandUnderTheWords(), padding + 20) << "while the earthquake plays";
    for (const char* disaster : {"s2_btn_step2", "s2_btn_step3"}) {
        driver.until(disaster, 60);
        driver.tap(disaster);
    }
    const Ref<DovelNaviArrowCtrl> next = driver.find("Arrow_2")->get<DovelNaviArrowCtrl>();
    driver.waitFor([&] { return next->status() == DovelNaviArrowCtrl::ARROW_STATUS::BLINK; }, "the next arrow blinks",
                   90);
    EXPECT_LT(bandUnderTheWords(), padding + 20) << "once the step is done";
}

TEST(M211002031, EveryFinishedStepCanBeChosenAgainOnTheArrowBar) {
    Driver driver;
    toTheDisasterAreas(driver);
    driver.until("Spot_1", 60);
    // Back to the plates, then on to the disasters again from the bar.
    driver.tap("Arrow_0");
    driver.until("s1_btn_next", 60);
    EXPECT_FALSE(driver.isVisible("ui_s3"));
    driver.tap("Arrow_1");
    driver.until("s2_btn_step1", 60);
    EXPECT_FALSE(driver.isVisible("s2_tsunami_tooltip"));
    EXPECT_FALSE(driver.isVisible("s2_lava"));
}

TEST(M211002031, TheSummaryGoesBackToTheBoundariesAndToTheDisasterMap) {
    Driver driver;
    toTheDisasterAreas(driver);
    visitTheDisasterAreas(driver);
    goOnByTheArrow(driver, "Arrow_3");
    compareTheBoundaries(driver);
    goOnByTheArrow(driver, "Arrow_4");
    driver.until("Button_A", 30);
    driver.tap("Arrow_3");
    driver.untilHidden("ui_s5", 5);
    driver.wait(4);  // the fade
    // The boundary panel stays as the pupil left it: a toggle switched off and on again plays its narration, which
    // lets the step end once more.
    driver.tap("Toggle_Diverge");
    driver.tap("Toggle_Diverge");
    goOnByTheArrow(driver, "Arrow_4");
    driver.until("Button_A", 30);
    driver.tap("Arrow_2");
    driver.untilHidden("ui_s5", 5);
    driver.until("Spot_1", 30);
    EXPECT_FALSE(driver.isVisible("ui_s4"));
    EXPECT_TRUE(driver.isVisible("s3_map_red"));
}

TEST(M211002031, TheLastDisasterClosedDuringTheNarrationStillLetsTheStepEnd) {
    Driver driver;
    toTheDisasterAreas(driver);
    // The buttons light up 7.5 s after the panel opens, well inside the narration: all four are done before its end.
    visitTheDisasterAreas(driver);
    EXPECT_TRUE(driver.find("AudioSource_Main")->get<AudioSource>()->isPlaying());
    goOnByTheArrow(driver, "Arrow_3");
    driver.until("Toggle_Converge", 60);
}

// With the card taken away once the lesson has begun, its plates go with it: the pupil is asked for the card again,
// where the table lay bare under the step's words and buttons, and no more once it is back.
TEST(M211002031, TheCardTakenAwayIsAskedForAgain) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    event_task::startWithTheCard(driver, "m211002031", "판의 경계 카드를 비춰 주세요", "PlateCard", "s1_btn_next");
    event_task::expectTheCardAskedForAgain(driver, "PlateCard", "판의 경계 카드를 다시 비춰 주세요");
    driver.tap("s1_btn_next");
    driver.until("s2_btn_step1", 60);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("판의 경계 카드를 다시 비춰 주세요"));
    driver.tap("s2_btn_step1");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("판의 경계 카드를 다시 비춰 주세요"));
}

// The disaster map draws the world, its lands with the plates' boundaries over them, and at the step of the boundaries
// the boundaries alone: it showed a card with a folded map's sign and its name, crossed by two straight red bars, and
// the areas of the disasters stood as four dots in a row across it.
TEST(M211002031, TheDisasterMapDrawsTheWorldWithItsBoundaries) {
    const Color land(0.549f, 0.769f, 0.369f), boundary(0.878f, 0.192f, 0.169f);
    Driver driver;
    toTheDisasterAreas(driver);
    driver.until("Spot_1", 60);
    ASSERT_TRUE(driver.isVisible("s3_map_plate"));
    ASSERT_TRUE(driver.isVisible("s3_map_red"));
    Node& map = *driver.find("s3_map/Map/Picture");
    EXPECT_GT(shareInItsColour(map, land), 0.1f) << "the lands";
    EXPECT_GT(shareInItsColour(map, boundary, 0.3f), 0.01f) << "the boundaries";

    visitTheDisasterAreas(driver);
    goOnByTheArrow(driver, "Arrow_3");
    driver.until("Toggle_Converge", 60);
    EXPECT_TRUE(driver.isVisible("s3_map_plate"));
    EXPECT_FALSE(driver.isVisible("s3_map_red"));
    EXPECT_GT(shareInItsColour(map, land), 0.1f) << "the lands";
    EXPECT_GT(shareInItsColour(map, boundary, 0.3f), 0.01f) << "the boundaries";
}

/// From 4:3 to 21:9 each disaster area's window lies below the arrow bar along the top, clear of its arrows.
class M211002031OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M211002031OnEachScreen, TheDisasterAreasWindowsKeepClearOfTheArrowBar) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Never;  // what it judges is seen below
    toTheDisasterAreas(driver);
    driver.until("Spot_1", 60);
    for (int spot = 1; spot <= 4; ++spot) {
        const String name = formatText("Spot_{0}", spot);
        const Ref<Button> button = driver.find(name)->get<Button>();
        driver.waitFor([&] { return button->enabled(); }, name + " lights up", 30);
        driver.tap(name);
        driver.until("Btn_ClosePopup", 5);
        driver.wait(1);
        const Rect window = *Sight::screenArea(*driver.find("Popup/Window"));
        for (int arrow = 0; arrow <= 4; ++arrow) {
            const Rect both = window.intersection(*Sight::screenArea(*driver.find(formatText("Arrow_{0}", arrow))));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << name << "'s window meets arrow " << arrow;
        }
        driver.tap("Btn_ClosePopup");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M211002031OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::m211002031
