#include <functional>

#include "common/vr/menu_lesson_test.h"
#include "lessons/e16/e161001016/stage_travel.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001016 {
namespace {

class E161001016Base : public VrMenuLessonTest {
protected:
    /// Picks the view mode and waits for the start's menu.
    void begin(const String& mode) {
        enter("e161001016", mode);
        untilAlpha("MainMenu", 1, 10);
    }
    float alphaOf(const String& name) { return driver.get<CanvasGroup>(name)->alpha(); }
    void untilAlpha(const String& name, float alpha, float timeout) {
        driver.waitFor([&] { return alphaOf(name) == alpha; }, name, timeout);
    }
    Vec3 playerAt() { return driver.find("Player")->position(); }
    Ref<MarkerStory01> story(int stage) { return driver.get<MarkerStory01>("Story_" + toText(stage)); }
    /// Travels to the stage and waits through its opening until its levels can be chosen.
    void explore(int stage) {
        dwellOn(stage == 0 ? "Btn_Sky" : "Btn_Sea");
        untilAlpha("StageUi_" + toText(stage), 1, 5);
        driver.until("ArrowTarget_" + toText(stage), 60);
    }

    /// Travels to the sky and sees each level's picture in turn, `atEach` with the level's number as it shows.
    void seeEachLevelOfTheSky(const std::function<void(const String&)>& atEach = {}) {
        explore(0);
        for (int level = 0; level < 4; ++level) {
            const String n = toText(level);
            if (level > 0) {
                dwellOn("DepthBtn_0_" + n);
                driver.waitFor([&] { return alphaOf("PicBtnGroup_0_" + n) == 1; }, "the level's picture button", 5);
            }
            dwellOn("PicBtn_0_" + n);
            untilAlpha("Picture_0_" + n, 1, 2);
            if (atEach) atEach(n);
        }
    }

    /// Sees every level's picture of the sky, opens the overview and rests the eyes on its middle.
    void openTheSkysOverview() {
        seeEachLevelOfTheSky();
        untilAlpha("ViewAllBtn_0", 1, 5);
        dwellOn("Btn_ViewAll_0");
        untilAlpha("ViewAll_0", 1, 2);
        driver.gaze("ViewAll_0");
        driver.step();
        Sight::lookAgain();
    }

    const Vec3 start{0, 1.6f, 0};
};

class E161001016 : public E161001016Base {
protected:
    void SetUp() override { begin("3D로 보기"); }
};

class E161001016Viewer : public E161001016Base {
protected:
    void SetUp() override { begin("VR로 보기"); }
};

class E161001016PicturesOnASmallTablet : public E161001016Base, public testing::WithParamInterface<const char*> {
protected:
    const ScreenSize tablet{1024, 600};
    void SetUp() override { begin(GetParam()); }
};

// On a small tablet, on the screen and in each eye of the viewer, each level's picture names its level and tells what
// the balloon does there in letters that read as the pupil looks at them: they stood 9 to 11 pixels high.
TEST_P(E161001016PicturesOnASmallTablet, EachLevelsPictureNamesItsLevel) {
    seeEachLevelOfTheSky([&](const String& n) {
        for (const String& text : {"PictureTag_0_" + n + "/Text", "PictureLook_0_" + n + "/Caption"}) {
            driver.gaze(text);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
    });
}

// On a small tablet, on the screen and in each eye of the viewer, the stage's name, its hint to choose a height and the
// ways to observe the first level and back to the start read as the pupil looks at each: they stood just under 12
// pixels high.
TEST_P(E161001016PicturesOnASmallTablet, TheStagesNameHintAndWaysRead) {
    explore(0);
    driver.waitFor([&] { return alphaOf("PicBtnGroup_0_0") == 1; }, "the level's picture button", 5);
    for (const char* text :
         {"StageTitle_0/Text", "ArrowTarget_0/Text", "PicBtn_0_0/Caption/Text", "Btn_Back_0/Caption/Text"}) {
        driver.gaze(text);
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, E161001016PicturesOnASmallTablet, testing::Values("3D로 보기", "VR로 보기"),
                         [](const auto& info) { return info.index == 0 ? "OnTheScreen" : "InTheViewer"; });

TEST_F(E161001016Viewer, TheGazeChoosesTheSeabedsLevels) {
    EXPECT_TRUE(Stereo::isActive());
    explore(1);
    dwellOn("DepthBtn_1_2");
    driver.waitFor([&] { return alphaOf("PicBtnGroup_1_2") == 1; }, "the level's picture button", 5);
    EXPECT_NEAR(playerAt().y, -298.4f + 2 * 83.333336f, 0.01f);
    dwellOn("PicBtn_1_2");
    untilAlpha("Picture_1_2", 1, 2);
}

TEST_F(E161001016, TheSkyStageRisesThroughFourLevelsToAnOverviewAndLeadsBack) {
    EXPECT_EQ(driver.text("NarrationText"),
              "기체의 부피는 압력에 따라 어떻게 달라질까요? 하늘과 바닷속 가운데 가 보고 싶은 곳을 골라 보세요.");
    dwellOn("Btn_Sky");
    driver.waitFor([&] { return driver.isVisible("FlightBalloon"); }, "the opening flight", 5);
    EXPECT_EQ(Environment::current()->sky->name(), "SkyHigh");
    EXPECT_FALSE(driver.find("MainMenu")->get<CanvasGroup>()->interactable);
    float highest = 0;
    driver.waitFor(
        [&] {
            highest = std::max(highest, playerAt().y);
            return driver.isVisible("ArrowTarget_0");
        },
        "the levels", 60);
    EXPECT_NEAR(highest, 251.6f, 0.1f) << "the flight reaches the top level";
    EXPECT_EQ(playerAt(), Vec3(300, 1.6f, 0));
    EXPECT_FALSE(driver.isVisible("FlightBalloon"));

    const auto arrow = driver.get<UiRect>("DepthArrow_0");
    for (int level = 0; level < 4; ++level) {
        const String n = toText(level);
        if (level > 0) {
            dwellOn("DepthBtn_0_" + n);
            driver.waitFor([&] { return alphaOf("PicBtnGroup_0_" + n) == 1; }, "the level's picture button", 5);
            EXPECT_NEAR(playerAt().y, 1.6f + level * 83.333336f, 0.01f);
        }
        EXPECT_NEAR(arrow->anchoredPosition().y, level * 150, 0.5f) << "the gauge follows the camera";
        EXPECT_NEAR(driver.find("GaugeItem_0")->localScale().x, 0.5f + level / 6.0f, 0.01f);
        dwellOn("PicBtn_0_" + n);
        untilAlpha("Picture_0_" + n, 1, 2);
        EXPECT_TRUE(driver.get<ImageShowBtn>("Level_0_" + n)->isOver) << "the gaze rests on the button";
    }
    EXPECT_EQ(alphaOf("ViewAllBtn_0"), 0) << "the closing narration comes first, three seconds on";
    untilAlpha("ViewAllBtn_0", 1, 5);
    EXPECT_EQ(driver.text("NarrationText"), story(0)->narrationText[3]);

    dwellOn("Btn_ViewAll_0");
    untilAlpha("ViewAll_0", 1, 2);
    EXPECT_FALSE(driver.find("Breeze_0")->active());
    EXPECT_EQ(alphaOf("Picture_0_3"), 0);
    dwellOn("Btn_ViewAllClose_0");
    untilAlpha("ViewAll_0", 0, 2);
    EXPECT_EQ(alphaOf("ViewAllBtn_0"), 0);
    EXPECT_TRUE(driver.get<Collider>("Btn_ViewAll_0/Gauge")->enabled()) << "the closed overview's button still listens";
    EXPECT_FALSE(driver.find("Breeze_0")->active()) << "the effects stay off";

    dwellOn("Btn_Back_0");
    untilAlpha("MainMenu", 1, 5);
    EXPECT_EQ(playerAt(), start);
    EXPECT_FALSE(driver.isVisible("ArrowTarget_0"));
    EXPECT_FALSE(driver.find("Basket")->active());
    EXPECT_EQ(Environment::current()->sky->name(), "SkyStart");
    driver.until("NarrationText", 2);  // the welcome again
}

TEST_F(E161001016, TheSeabedIsFoggedAndItsStopHaltsTheFlight) {
    const Ref<Camera> camera = Camera::main();
    dwellOn("Btn_Sea");
    driver.waitFor([&] { return driver.isVisible("FlightBubble"); }, "the opening flight", 20);
    EXPECT_EQ(camera->clear, CameraClear::Color);
    EXPECT_EQ(Environment::current()->fog, Fog::Exponential);
    EXPECT_EQ(Environment::current()->fogDensity, 0.06f);
    EXPECT_TRUE(driver.find("SubFrame")->active());
    EXPECT_FALSE(driver.find("Basket")->active());

    driver.waitFor([&] { return playerAt().y > -290; }, "the rise", 30);
    story(1)->Stop();
    const Vec3 stoppedAt = playerAt();
    driver.wait(3);
    EXPECT_EQ(playerAt(), stoppedAt) << "a stopped story's flight moves the camera no further";
    EXPECT_EQ(stoppedAt, Vec3(600, -298.4f, 0));

    story(1)->Play();
    driver.until("ArrowTarget_1", 60);
    EXPECT_EQ(playerAt(), Vec3(600, -298.4f, 0));
    dwellOn("Btn_Back_1");
    untilAlpha("MainMenu", 1, 5);
    EXPECT_EQ(camera->clear, CameraClear::Sky);
    EXPECT_EQ(Environment::current()->fog, Fog::Off);
    EXPECT_FALSE(driver.isVisible("ArrowTarget_1"));
}

// Under the sea the hint by the gauge asks for a depth, as the narration and the gauge's buttons do: it asked for a
// height there too.
TEST_F(E161001016, TheSeasHintAsksForADepth) {
    explore(1);
    EXPECT_EQ(driver.text("ArrowTarget_1"), "👈 깊이를 골라 보세요");
    EXPECT_TRUE(contains(driver.text("NarrationText"), "깊이를 고르고"));
}

// At the start the submarine waiting at the pier looks like one, a tower standing on its hull: it was a bare yellow
// capsule lying on the pier.
TEST_F(E161001016, TheSubmarineAtThePierStandsATowerOnItsHull) {
    driver.gaze("Pier");
    driver.step();
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("SubHull"));
    ASSERT_TRUE(driver.isVisible("SubTower"));
    const Rect hull = *Sight::screenArea(*driver.find("SubHull"));
    const Rect tower = *Sight::screenArea(*driver.find("SubTower"));
    EXPECT_GT(tower.center().y, hull.max().y) << "the tower rises above the hull";
    EXPECT_LT(tower.width, hull.width / 2) << "the tower is a small part of the submarine";
}

// At the start the hot-air balloon waiting in the field hangs by its ropes over its basket: its envelope floated over
// a bare box with nothing between them.
TEST_F(E161001016, TheBalloonAtTheStartHangsByItsRopesOverItsBasket) {
    driver.gaze("ParkedBalloon");
    driver.step();
    Sight::lookAgain();
    for (const char* part : {"Envelope", "Ropes", "ParkedBasket"}) ASSERT_TRUE(driver.isVisible(part)) << part;
    const Rect ropes = *Sight::screenArea(*driver.find("Ropes"));
    EXPECT_LE(ropes.y, Sight::screenArea(*driver.find("ParkedBasket"))->max().y) << "the ropes reach the basket";
    EXPECT_GE(ropes.max().y, Sight::screenArea(*driver.find("Envelope"))->y) << "the ropes reach the envelope";
}

// In the overview the close button's name lies within the panel, clear of the menu's home button just below the
// board: it hung under the panel's foot, on the top of the home button.
TEST_F(E161001016, TheOverviewsCloseNameLiesWithinItsPanel) {
    openTheSkysOverview();
    const Rect panel = *Sight::screenArea(*driver.find("ViewAll_0"));
    const Rect name = *Sight::screenArea(*driver.find("Btn_ViewAllClose_0/Caption"));
    const Rect home = *Sight::screenArea(*driver.find("HomeBtn"));
    EXPECT_GE(name.y, panel.y) << "the name's foot stands on the panel";
    EXPECT_FALSE(name.overlaps(home));
}

// Over the overview the way back to the start stands whole beside the menu's buttons below the board: it lay half
// under the panel's right edge, its name showing below the panel and its button hidden.
TEST_F(E161001016, TheWayBackStandsClearOfTheOverview) {
    openTheSkysOverview();
    const Rect panel = *Sight::screenArea(*driver.find("ViewAll_0"));
    const Rect back = *Sight::screenArea(*driver.find("Btn_Back_0"));
    EXPECT_FALSE(panel.overlaps(back));
    for (const char* button : {"HomeBtn", "ExitBtn"})
        EXPECT_FALSE(back.overlaps(*Sight::screenArea(*driver.find(button)))) << button;
}

// Over the overview the stage's name stands whole above the panel: its foot lay under the panel's top edge.
TEST_F(E161001016, TheStagesNameStandsAboveTheOverview) {
    openTheSkysOverview();
    const Rect panel = *Sight::screenArea(*driver.find("ViewAll_0"));
    EXPECT_FALSE(panel.overlaps(*Sight::screenArea(*driver.find("StageTitle_0"))));
}

// In the sky the name painted on the sky names the stage, not one of its levels, and stands clear of each level's
// picture and of the hint by the gauge: it read "높은 하늘" over the picture near the ground, under the hint.
TEST_F(E161001016, TheSkysNameStandsClearOfEachLevelsPicture) {
    seeEachLevelOfTheSky([&](const String& n) {
        PictureStandIn sky = *Environment::current()->sky->texture();
        EXPECT_NE(sky.caption, "높은 하늘") << "at level " << n;
        sky.size = {1440, 720};
        std::vector<std::vector<Vec3>> areas;
        for (const String& name : {"Picture_0_" + n, "PictureTag_0_" + n, String("ArrowTarget_0")}) {
            const auto corners = driver.get<UiRect>(name)->worldCorners();
            areas.emplace_back(corners.begin(), corners.end());
        }
        const std::vector<int> under = captionPointsBehind(sky, areas, Camera::main()->node().position());
        EXPECT_EQ(under[0], 0) << "the picture at level " << n;
        EXPECT_EQ(under[1], 0) << "the picture's name at level " << n;
        EXPECT_EQ(under[2], 0) << "the hint at level " << n;
    });
}

// On the seabed the bubbles rise behind the boards and buttons before the eyes: they rose in front of them, over the
// way out and its name.
TEST_F(E161001016, TheSeabedsBubblesRiseBehindTheBoards) {
    explore(1);
    driver.wait(3);
    const Ref<Camera> camera = Camera::main();
    const Vec3 eye = camera->node().position(), ahead = camera->node().forward();
    const float boards = dot(driver.find("PupilCanvas")->position() - eye, ahead);
    const Bounds bubbles = driver.get<Particles>("Breeze_1")->bounds();
    ASSERT_GT(driver.get<Particles>("Breeze_1")->count(), 0);
    float nearest = 1e9f;
    for (const float x : {bubbles.min().x, bubbles.max().x})
        for (const float y : {bubbles.min().y, bubbles.max().y})
            for (const float z : {bubbles.min().z, bubbles.max().z})
                nearest = std::min(nearest, dot(Vec3(x, y, z) - eye, ahead));
    EXPECT_GT(nearest, boards);
}

class E161001016OnASmallTablet : public E161001016Base {
protected:
    const ScreenSize screen{1024, 600};

    /// No letters too small to read, with the eyes resting on the object, or where they are for one that turns with
    /// the view.
    void readsAt(const String& name, bool look = true) {
        if (look) driver.gaze(name);
        driver.wait(0.3f);
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            EXPECT_FALSE(contains(fault, "letters")) << fault << ", looking at " << name;
        }
    }
};

// In the viewer on a small tablet, the start's menu and its buttons, the narration, the buttons home and out and the
// levels' buttons of the sky are named in letters large enough to read where the pupil looks at them.
TEST_F(E161001016OnASmallTablet, NamesItsButtonsAndNarrationLargeEnoughInTheViewer) {
    begin("VR로 보기");
    ASSERT_TRUE(Stereo::isActive());
    for (const char* name : {"MenuText", "Btn_Sky", "Btn_Sea", "HomeBtn", "ExitBtn"}) readsAt(name);
    explore(0);
    driver.until("NarrationText", 10);
    readsAt("NarrationText", false);
    for (const char* name : {"DepthBtn_0_0", "DepthBtn_0_1", "DepthBtn_0_2"}) readsAt(name);
}

// As each stage opens with the head at rest, its narration stands above the height buttons, the hint that points to
// them and the stage's name, on a phone, a small and a 4:3 tablet and a wide screen: the narration lay over the
// highest button, the hint and the name while it told the pupil to choose a height with those buttons.
TEST(E161001016Screen, EachStagesOpeningNarrationStandsAboveItsButtonsAndHint) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        enterVrMenuLesson(driver, "e161001016");
        for (const int stage : {0, 1}) {
            SCOPED_TRACE(stage == 0 ? "the sky" : "the seabed");
            const String n = toText(stage);
            driver.waitFor([&] { return driver.get<CanvasGroup>("MainMenu")->alpha() == 1; }, "the menu", 10);
            driver.holdStill(Driver::stillSeconds);
            driver.gaze(stage == 0 ? "Btn_Sky" : "Btn_Sea");
            driver.wait(2);
            driver.rest();
            driver.until("ArrowTarget_" + n, 60);
            ASSERT_TRUE(driver.isVisible("NarrationText"));
            Sight::lookAgain();
            const Rect narration = *Sight::screenArea(*driver.find("Narration"));
            for (const String& name : {"ArrowTarget_" + n, "StageTitle_" + n, "DepthBtn_" + n + "_0",
                                       "DepthBtn_" + n + "_1", "DepthBtn_" + n + "_2", "DepthBtn_" + n + "_3"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
                ASSERT_TRUE(area) << name;
                EXPECT_FALSE(area->overlaps(narration)) << name << " under the narration";
            }
            driver.holdStill(Driver::stillSeconds);
            driver.gaze("Btn_Back_" + n);
            driver.wait(2);
        }
    });
}

TEST(E161001016Screen, AFingerTurnsTheViewOnATallScreen) {
    const ScreenSize screen(3840, 2160);
    Driver driver;
    driver.launch("e161001016");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    const Ref<PlayerController> player = PlayerController::Instance();
    const float before = player->x;
    driver.strokeAt(Screen::size() / 2, {Vec2(400, 0)});
    EXPECT_GT(std::abs(player->x - before), 1) << "drags turn the view however tall the screen";
}

}  // namespace
}  // namespace vq::app::e161001016
