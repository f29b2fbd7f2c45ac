#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m21/m211002032/flood.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m211002032 {

namespace {

float heightOf(Driver& driver, const char* name) { return driver.find(name)->localPosition().y; }

/// Counts, frame by frame, the frames in which all the renderers below its object are dark, and those in which only
/// some are.
class CloudShades : public Component {
public:
    int allDark = 0, partlyDark = 0;

private:
    void update() override {
        int dark = 0, all = 0;
        for (const Ref<Renderer>& renderer : node().getAllInChildren<Renderer>()) {
            const Color colour = renderer->sharedMaterial()->color();
            dark += std::max({colour.r, colour.g, colour.b}) < 0.3f;
            ++all;
        }
        allDark += all > 0 && dark == all;
        partlyDark += dark > 0 && dark < all;
    }
};

/// A step is over once the arrows are lit: the highest unlocked arrow blinks and the arrows answer again.
void arrowsLit(Driver& driver, int top) {
    const Ref<Animator> blink = driver.find(formatText("Arrow_{0}", top))->get<Animator>();
    driver.waitFor([&] { return !GameManager::Inst()->isPlay && blink->enabled(); }, "the arrows light up", 90);
}

/// Rests a finger on the cloud until the water has stopped rising, then lifts it.
void rainOn(Driver& driver, float seconds) {
    driver.until("tCloud", 10);
    driver.hold("tCloud", seconds);
}

/// Launches the lesson and lays its card, until the forest land is rained on.
void toTheRainedForest(Driver& driver) {
    driver.launch("m211002032");
    driver.until("Maker", 10);
    driver.marker("FloodCard");
    rainOn(driver, 4);
}

/// Draws the saw over the trees, one after another, and counts those felled.
int fellTrees(Driver& driver) {
    const Ref<Node> trees = ObjManager::Inst()->aTree;
    std::vector<std::pair<Target, float>> stops;
    for (int i = 0; i < 11; ++i) stops.push_back({trees->child(i), 0.2f});
    driver.dragVia(trees->child(0), stops);
    int felled = 0;
    for (const Ref<Node>& tree : trees->children())
        if (const Ref<CreateCheck> check = tree->get<CreateCheck>(); check && check->isCreate) ++felled;
    return felled;
}

/// From the rained forest, fells its trees and goes on to the city, until it has risen.
void toTheCity(Driver& driver) {
    toTheRainedForest(driver);
    arrowsLit(driver, 1);
    driver.tap("Arrow_1");
    driver.wait(1);
    fellTrees(driver);
    arrowsLit(driver, 2);
    driver.tap("Arrow_2");
    driver.until("tCloud", 30);
}

/// The land's four top corners lie between the screen's left and right edges.
void expectTheLandWithinTheScreensSides(Driver& driver, int width) {
    const Bounds land = driver.get<Renderer>("Map/Ground")->bounds();
    for (const float x : {land.min().x, land.max().x}) {
        for (const float z : {land.min().z, land.max().z}) {
            const Vec3 corner = Camera::main()->worldToScreen(Vec3(x, land.max().y, z));
            EXPECT_GE(corner.x, 0) << "a corner of the land past the screen's left edge";
            EXPECT_LE(corner.x, float(width)) << "a corner of the land past the screen's right edge";
        }
    }
}

}  // namespace

TEST(FloodLesson, TheRiverRisesHighestOnTheCityAndTheLessonEndsByItsExit) {
    Driver driver;
    driver.launch("m211002032");
    driver.until("Maker", 10);
    driver.marker("FloodCard");

    // Forest land: the land rises, then the pupil makes it rain.
    driver.until("tCloud", 30);
    EXPECT_TRUE(driver.isVisible("HandTouch"));
    rainOn(driver, 4);
    const float forest = heightOf(driver, "RiverA");
    EXPECT_NEAR(forest, 0.06f, 1e-4f) << "the river stops at its forest level";
    arrowsLit(driver, 1);
    EXPECT_FALSE(driver.isVisible("HandTouch")) << "no call to press the cloud once the step is over";

    // Felling: ten trees, one stroke of the saw.
    driver.tap("Arrow_1");
    driver.wait(1);
    EXPECT_GE(fellTrees(driver), 10);
    arrowsLit(driver, 2);

    // The city is built, then it rains on it: the river rises high and the lake fills after it.
    driver.tap("Arrow_2");
    driver.wait(8);
    EXPECT_EQ(driver.find("City")->localPosition().y, 0) << "the city has risen";
    rainOn(driver, 17);
    EXPECT_NEAR(heightOf(driver, "RiverB"), 0.17f, 1e-4f);
    EXPECT_NEAR(heightOf(driver, "Lake"), 0.042f, 1e-4f);
    arrowsLit(driver, 3);
    driver.tap("Arrow_3");
    arrowsLit(driver, 4);

    // The facilities, each with its popup; the third leads on to the rain by itself.
    driver.tap("Arrow_4");
    for (const char* button : {"Btn_Tank", "Btn_Pavement", "Btn_Pump"}) {
        driver.until(button, 10);
        driver.tap(button);
        driver.wait(1);
    }
    EXPECT_TRUE(driver.isVisible("Popup_Pump"));
    EXPECT_TRUE(driver.isVisible("Install_Tank"));
    driver.waitFor([] { return GameManager::Inst()->state == StateC3::inst(); }, "the rain with the facilities", 30);
    rainOn(driver, 8);
    const float withFacilities = heightOf(driver, "RiverB");
    EXPECT_NEAR(withFacilities, 0.12f, 1e-4f);
    EXPECT_LT(withFacilities, 0.17f) << "lower than on the city without facilities";
    arrowsLit(driver, 5);

    // The report, page by page, then the end screen and its exit.
    driver.tap("Arrow_5");
    driver.until("FloodPage", 10);
    EXPECT_TRUE(driver.isVisible("Install_Pump")) << "the facilities stand during the report";
    for (int step = 0; step < 6; ++step) {
        const String entry = formatText("Navi_{0}", step);
        EXPECT_FALSE(Sight::screenArea(*driver.find("FloodPage"))->overlaps(*Sight::screenArea(*driver.find(entry))))
            << "the report's page lies on " << driver.text(entry);
    }
    for (int page = 0; page < 3; ++page) driver.tap("FloodPage");
    driver.until("Btn_Finish", 10);
    EXPECT_FALSE(driver.isVisible("FloodPage"));

    // The report read again from the end screen shows its page again, and the arrows wait for its end.
    driver.tap("Arrow_5");
    driver.until("FloodPage", 10);
    EXPECT_TRUE(GameManager::Inst()->isPlay);
    for (int page = 0; page < 3; ++page) driver.tap("FloodPage");
    driver.until("Btn_Finish", 10);
    driver.tap("Btn_Finish");
    driver.waitFor([&] { return !driver.isVisible("Btn_Finish"); }, "the lesson is left", 10);
}

// On a tablet narrower than 16:9 the whole land stands on the screen, side to side, where its left end ran off it.
TEST(FloodLesson, TheLandStandsWholeOnANarrowerScreen) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1024, 600), std::pair(1280, 720)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m211002032");
        driver.until("Maker", 10);
        driver.marker("FloodCard");
        driver.until("tCloud", 30);
        expectTheLandWithinTheScreensSides(driver, width);
    }
}

TEST(FloodLesson, AnArrowTappedAsItBlinksKeepsItsSizeBesideTheNextOneLit) {
    Driver driver;
    toTheRainedForest(driver);
    arrowsLit(driver, 1);
    driver.wait(0.3f);  // partway through its blink
    driver.tap("Arrow_1");
    EXPECT_EQ(driver.find("Arrow_1")->localScale(), Vec3(1, 1, 1));
    driver.wait(1);
    fellTrees(driver);
    arrowsLit(driver, 2);
    driver.wait(0.4f);  // the next arrow at the height of its blink
}

TEST(FloodLesson, ArrowsStayInertWhileAStepRunsAndLockedOnesOnlySilenceTheArrowSound) {
    Driver driver;
    driver.launch("m211002032");
    driver.until("Maker", 10);
    driver.marker("FloodCard");
    driver.until("tCloud", 30);
    driver.tap("Arrow_1");
    EXPECT_EQ(GameManager::Inst()->state, StateA3::inst()) << "the rain step is running";
    driver.tap("Arrow_4");
    EXPECT_TRUE(driver.isVisible("Top_A")) << "the forest is still named over the bar";
    EXPECT_FALSE(driver.isVisible("Top_C"));
    rainOn(driver, 4);
    arrowsLit(driver, 1);
    driver.tap("Arrow_3");
    EXPECT_EQ(GameManager::Inst()->state, StateA3::inst()) << "a locked arrow changes no step";
    EXPECT_TRUE(driver.isVisible("Top_A")) << "nor the place named over the bar";
    EXPECT_FALSE(driver.isVisible("Top_B"));

    // Two captures within one second keep two pictures.
    driver.tap("Btn_Shot");
    driver.tap("Btn_Shot");
    driver.wait(0.5f);
    Files::finishWrites();
    const String album = Paths::join(Gallery::folder(), "ScreenShot");
    ASSERT_TRUE(Files::directoryExists(album));
    EXPECT_EQ(Files::namesIn(album).size(), 2);

    driver.key("back");
    driver.until("Btn_QuitNo", 5);
    driver.tap("Btn_QuitNo");
    EXPECT_FALSE(driver.isVisible("AppQuit"));
}

TEST(FloodLesson, TheNavigationBarKeepsItsPlaceWithinItsEntriesAndStartsAgainOnASecondLaunch) {
    for (int launch = 0; launch < 2; ++launch) {
        Driver driver;
        driver.launch("m211002032");
        driver.until("Maker", 10);
        EXPECT_EQ(UIManager::nCurrentLocation, 0);
        const Ref<UIManager> ui = UIManager::Inst();
        ui->NaviMove(-1);
        EXPECT_EQ(UIManager::nCurrentLocation, 0);
        ui->NaviMove(9);
        EXPECT_EQ(UIManager::nCurrentLocation, 5) << "the last of the six entries";
        NaviCommon::Inst()->NaviNext(9);
    }
}

// With the three facilities installed, the tank and the pump at the land's ends stand clear of the facilities' popups
// and of their buttons, which stand beside the land, where the pump's popup lay over the pump and the row of buttons
// over the front of the city; the whole land stands on the screen, where the view moved aside for the buttons left its
// left end with the first building past the screen's edge.
TEST(FloodLesson, TheFacilitiesStandClearOfTheirPopupsAndButtons) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        toTheCity(driver);
        rainOn(driver, 17);
        arrowsLit(driver, 3);
        driver.tap("Arrow_3");
        arrowsLit(driver, 4);
        driver.tap("Arrow_4");
        std::vector<Rect> covers;
        for (const char* button : {"Btn_Tank", "Btn_Pavement", "Btn_Pump"}) {
            driver.until(button, 10);
            driver.tap(button);
            driver.wait(1);
            covers.push_back(*Sight::screenArea(*driver.find(button)));
        }
        for (const char* popup : {"Popup_Tank", "Popup_Pavement", "Popup_Pump"})
            covers.push_back(*Sight::screenArea(*driver.find(popup)));
        const Rect land = *Sight::screenArea(*driver.find("Map/Ground"));
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(land.overlaps(covers[i])) << "the land under a button";
        expectTheLandWithinTheScreensSides(driver, width);
        for (const char* facility : {"Tank", "Pump"}) {
            ASSERT_TRUE(driver.isVisible(facility)) << facility;
            const Rect area = *Sight::screenArea(*driver.find(facility));
            for (const Rect& cover : covers) EXPECT_FALSE(area.overlaps(cover)) << facility;
        }
    }
}

// As it rains the whole cloud darkens, a cloud of puffs, where one of its two balls stayed light grey beside the other.
TEST(FloodLesson, TheWholeCloudDarkensAsItRains) {
    Driver driver;
    driver.launch("m211002032");
    driver.until("Maker", 10);
    driver.marker("FloodCard");
    driver.until("tCloud", 30);
    const Ref<CloudShades> shades = driver.find("tCloud")->add<CloudShades>();
    driver.hold("tCloud", 2);
    EXPECT_GT(shades->allDark, 10) << "dark while it rains";
    EXPECT_EQ(shades->partlyDark, 0);
}

// The city's buildings show rows of windows on their fronts and on the sides turned to the pupil, where each was a
// blank grey box.
TEST(FloodLesson, TheCitysBuildingsShowTheirWindows) {
    Driver driver;
    toTheCity(driver);
    Sight::lookAgain();
    // Where the screen shows it, not a camera that draws into a picture.
    const auto onTheScreen = [](const Renderer& renderer) {
        std::optional<Rect> area;
        for (const DrawnShape& shape : DrawnRecord::of(renderer))
            if (!shape.inTexture) area = shape.area;
        return area;
    };
    for (int building = 1; building <= 10; ++building) {
        const Ref<Node> node = driver.find(formatText("Building_{0}", building));
        const Ref<Node> body = node->find("Block");
        ASSERT_TRUE(body) << node->name() << " is more than a box";
        const std::optional<Rect> block = onTheScreen(*body->get<Renderer>());
        ASSERT_TRUE(block) << node->name();
        int front = 0, side = 0;
        for (const Ref<Renderer>& part : node->getAllInChildren<Renderer>()) {
            if (!part->node().name().starts_with("Window_")) continue;
            const std::optional<Rect> window = onTheScreen(*part);
            (part->node().name().ends_with("_Side") ? side : front) += window && window->overlaps(*block);
        }
        EXPECT_GE(front, 3) << node->name() << " shows windows on its front";
        EXPECT_GE(side, 3) << node->name() << " and on its side";
    }
}

}  // namespace vq::app::m211002032
