#include <gtest/gtest.h>

#include "common/ar/window_groups.h"
#include "engine/render/drawn_record.h"
#include "lessons/e15/e152001013/clouds.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152001013 {
namespace {

/// From the launch, once the title has gone, to the ordinary cloud on its card.
void toTheOrdinaryCloud(Driver& driver) {
    driver.launch("e152001013");
    driver.until("Btn_Quit");
    driver.untilHidden("TitleGroup/Content/Title");
    driver.marker("Cloud_Normal");
    driver.wait(1.5f);
}

/// The close-up lies whole on the screen and under none of the ordinary cloud's buttons that show.
void expectWholeAndClearOfTheButtons(Driver& driver, Node& closeUp) {
    EXPECT_EQ(modelsOutsideTheScreen(closeUp), List<String>());
    const Rect seen = *Sight::screenArea(closeUp);
    for (const char* button : {"UpBtn", "DownBtn", "Home_Normal", "Shrink_Normal", "Btn_Quit", "Btn_CloseContent"})
        if (driver.isVisible(button))
            EXPECT_FALSE(seen.overlaps(*Sight::screenArea(*driver.find(button)))) << "under " << button;
}

/// Where the models below the node were drawn on the screen, as they were turned: the screen's bounds of a turned
/// label's box run well past its words.
Rect drawnArea(const Node& node) {
    Rect area;
    for (const Ref<Renderer>& model : node.getAllInChildren<Renderer>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*model))
            area = area.width <= 0 ? shape.whole
                                   : Rect::between({std::min(area.x, shape.whole.x), std::min(area.y, shape.whole.y)},
                                                   {std::max(area.max().x, shape.whole.max().x),
                                                    std::max(area.max().y, shape.whole.max().y)});
    }
    return area;
}

class E152001013 : public ::testing::Test {
protected:
    Driver driver;

    void SetUp() override {
        driver.launch("e152001013");
        driver.until("Btn_Quit");
    }
    Normalcloud& normal() { return *driver.get<Normalcloud>("Normal"); }
    RainCloud& rain() { return *driver.get<RainCloud>("Rain"); }
    /// Puts the cards away and closes the content that is open, then shows that marker alone.
    void show(const String& marker) {
        driver.marker("-");
        if (driver.isVisible("Btn_CloseContent")) {
            driver.tap("Btn_CloseContent");
            driver.wait(0.5f);
        }
        driver.wait(1.5f);
        driver.marker(marker);
        driver.wait(1.5f);
    }
};

// A rain cloud seen while the title still shows asks for the ordinary cloud once the title has gone, not over its
// words.
TEST(E152001013Title, AskingForTheCloudFirstWaitsForTheTitle) {
    Driver driver;
    driver.launch("e152001013");
    driver.marker("Cloud_Rain");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("TitleGroup/Content/Title"));
    EXPECT_EQ(driver.get<CanvasGroup>("FirstMsg_Rain")->alpha(), 0);
    driver.untilHidden("TitleGroup/Content/Title");
    driver.wait(0.5f);
    EXPECT_GT(driver.get<CanvasGroup>("FirstMsg_Rain")->alpha(), 0.9f);
}

// The rain's and the snow's cards both seen while the title shows: once the title has gone, the one seen last asks
// for the ordinary cloud alone, not both over each other.
TEST(E152001013Title, TwoCardsSeenUnderTheTitleAskForTheCloudOnce) {
    Driver driver;
    driver.launch("e152001013");
    driver.marker("Cloud_Snow");
    driver.marker("Cloud_Rain");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("TitleGroup/Content/Title"));
    driver.untilHidden("TitleGroup/Content/Title");
    driver.wait(0.5f);
    EXPECT_GT(driver.get<CanvasGroup>("FirstMsg_Rain")->alpha(), 0.9f);
    EXPECT_EQ(driver.get<CanvasGroup>("FirstMsg_Snow")->alpha(), 0);
}

// The cloud's card shows the sea at the mountain's foot, lying level on the card while it is seen and tilted a little
// toward the free view while it is not, and level again once the card comes back.
TEST_F(E152001013, TheSeaLiesLevelWithTheCardAndTiltsWithoutIt) {
    const Ref<Node> ocean = driver.find("Ocean");
    ASSERT_TRUE(ocean);
    auto turnedTo = [&](Vec3 euler) { return angleBetween(ocean->localRotation(), Quat::euler(euler)) < 0.01f; };
    show("Cloud_Normal");
    EXPECT_TRUE(driver.isVisible("Sea"));
    EXPECT_TRUE(driver.isVisible("SeaLabel"));
    EXPECT_TRUE(turnedTo({0, 90, 0})) << ocean->localEuler().z;
    driver.marker("-");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Sea")) << "the content stays open";
    EXPECT_TRUE(turnedTo({0, 90, -9})) << ocean->localEuler().z;
    driver.marker("Cloud_Normal");
    driver.wait(1);
    EXPECT_TRUE(turnedTo({0, 90, 0})) << ocean->localEuler().z;
}

TEST_F(E152001013, TheRainWaitsForTheCloudThenFallsAndHomeStopsIt) {
    EXPECT_EQ(Screen::requestedOrientation(), Orientation::Portrait);
    show("Cloud_Rain");
    EXPECT_GT(driver.get<CanvasGroup>("FirstMsg_Rain")->alpha(), 0.9f) << "the ordinary cloud comes first";
    EXPECT_FALSE(driver.find("RainUI")->activeInHierarchy()) << "the content closed at once";
    driver.wait(2.5f);
    EXPECT_EQ(driver.get<CanvasGroup>("FirstMsg_Rain")->alpha(), 0);

    show("Cloud_Normal");
    EXPECT_TRUE(driver.find("Clouds")->get<MarkerTrackingManager>()->Cloudclear);
    show("Cloud_Rain");
    EXPECT_EQ(rain().cloudrain->color, Color(0.4f, 0.4f, 0.4f, 1)) << "the cloud darkens";
    driver.wait(17);
    EXPECT_TRUE(rain().rain->isPlaying());
    EXPECT_TRUE(driver.find("Puddle")->active());

    driver.tap("Expand_Rain");
    EXPECT_TRUE(driver.get<Camera>("OrbitCamera")->orthographic);
    EXPECT_EQ(driver.get<Camera>("OrbitCamera")->orthographicSize, 3);
    EXPECT_TRUE(driver.find("RainCloseDrops")->active());
    // The magnifier shows the drops in the cloud, where the view went away from them and showed the bare card.
    driver.wait(0.5f);
    for (const char* seen : {"RainCloseDrops", "RainCloudParticle", "Puddle"})
        EXPECT_TRUE(driver.isVisible(seen)) << seen;
    driver.tap("Home_Rain");
    EXPECT_FALSE(rain().rain->isEmitting());
    EXPECT_FALSE(driver.find("Puddle")->active());
    EXPECT_FALSE(rain().expansioncheck) << "home ends the magnifier";
    EXPECT_FALSE(driver.get<Camera>("OrbitCamera")->orthographic);
}

TEST_F(E152001013, TheSnowMarkerRightAfterTheRainMarkerAsksForTheCloudOnceNotTwiceOverItself) {
    show("Cloud_Rain");
    driver.marker("-");
    driver.marker("Cloud_Snow");  // while the rain's message still holds; the screen check sees every step
    driver.wait(0.3f);
    EXPECT_GT(driver.get<CanvasGroup>("FirstMsg_Snow")->alpha(), 0.9f);
    EXPECT_EQ(driver.get<CanvasGroup>("FirstMsg_Rain")->alpha(), 0);
}

TEST_F(E152001013, HomeDuringTheRainSequenceKeepsTheSkyDry) {
    show("Cloud_Normal");
    show("Cloud_Rain");
    driver.wait(3);
    driver.tap("Home_Rain");
    driver.wait(20);
    EXPECT_FALSE(rain().rain->isEmitting()) << "the stopped sequence does not start the rain";
    EXPECT_FALSE(driver.find("Puddle")->active());
}

// The grown snowflake's label stood level above it and came down before it as the card was seen from higher up.
TEST_F(E152001013, TheGrownFlakesLabelStaysAboveItAsTheViewTurns) {
    show("Cloud_Normal");
    show("Cloud_Snow");
    driver.tap("SnowZoom");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("SnowExpansionLabel"));
    driver.marker("-");  // lost, the card is turned by a finger: over it, round it and low beside it
    driver.wait(1);
    for (const Vec2 move : {Vec2(0, -300), Vec2(400, 0), Vec2(0, 500), Vec2(-600, 0)}) {
        driver.stroke("SnowUI", {move});
        driver.wait(1);
    }
    EXPECT_TRUE(driver.isVisible("SnowExpansionLabel"));
}

// The grown snowflake and its name stand before the grown snow cloud: beside the cloud's middle, the cloud's grey
// grew over them and hid them.
TEST_F(E152001013, TheGrownFlakeAndItsNameStandBeforeTheCloud) {
    show("Cloud_Normal");
    show("Cloud_Snow");
    driver.tap("SnowZoom");
    driver.wait(1);
    int cloud = -1;
    for (const DrawnShape& puff : DrawnRecord::of(*driver.get<SnowCloud>("Snow")->Cloudsnow))
        cloud = std::max(cloud, puff.order);
    ASSERT_GE(cloud, 0) << "the cloud is drawn";
    const std::pair<const char*, const Component*> flakes[] = {
        {"FlakeShape", &*driver.get<MeshRenderer>("FlakeShape")},
        {"SnowExpansionLabel", &*driver.get<Text3D>("SnowExpansionLabel")}};
    for (const auto& [flake, drawer] : flakes) {
        const std::vector<DrawnShape> drawn = DrawnRecord::of(*drawer);
        ASSERT_FALSE(drawn.empty()) << flake;
        EXPECT_GT(drawn.front().order, cloud) << flake << " lies behind the cloud's grey";
    }
}

// Under the rain's and the snow's magnifier the close-up drops are painted over the cloud round them: inside it, its
// grey veiled them until they hardly showed.
TEST_F(E152001013, TheMagnifiedDropsStandOverTheirCloud) {
    show("Cloud_Normal");
    for (const char* who : {"Rain", "Snow"}) {
        SCOPED_TRACE(who);
        show(formatText("Cloud_{0}", who));
        driver.tap(formatText("Expand_{0}", who));
        driver.wait(1);
        int cloud = -1;
        for (const DrawnShape& puff : DrawnRecord::of(*driver.get<FallingCloud>(who)->pmain))
            cloud = std::max(cloud, puff.order);
        ASSERT_GE(cloud, 0) << "the cloud is drawn";
        for (int i = 0; i < 6; ++i) {
            const std::vector<DrawnShape> drawn =
                DrawnRecord::of(*driver.get<MeshRenderer>(formatText("{0}Drop_{1}", who, i)));
            ASSERT_FALSE(drawn.empty()) << i;
            EXPECT_GT(drawn.front().order, cloud) << "drop " << i << " lies under the cloud's grey";
        }
    }
}

// The names on the cards of the air and of the grown snowflake stand out from their white cards: white on white, they
// showed as blank cards.
TEST_F(E152001013, TheLabelsWordsStandOutFromTheirCards) {
    show("Cloud_Normal");
    show("Cloud_Snow");
    driver.tap("SnowZoom");
    driver.wait(1);
    for (const char* label : {"AirLabel", "SnowExpansionLabel"}) {
        const Text3D& text = *driver.get<Text3D>(label);
        const float words = relativeLuminance(text.color), card = relativeLuminance(text.plate);
        EXPECT_GE((std::max(words, card) + 0.05f) / (std::min(words, card) + 0.05f), 4.5f) << label;
    }
    EXPECT_TRUE(driver.isVisible("SnowExpansionLabel"));
}

// With the cloud's card lost and its content held before the eyes, the air's name stands clear of the thermometer
// beside it and under the button that raises the air, on each screen: it stood under the thermometer's panel, which
// hid all but its first letter.
TEST(E152001013Held, TheAirsNameStandsClearOfTheThermometer) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toTheOrdinaryCloud(driver);
        driver.marker("-");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.isVisible("AirLabel"));
        const auto label = screenCorners(*driver.get<Text3D>("AirLabel"), *driver.get<Camera>("OrbitCamera"));
        ASSERT_TRUE(label);
        const std::array<Vec3, 4> panel = driver.find("Gauge")->get<UiRect>()->worldCorners();
        const float labelRight = std::max((*label)[2].x, (*label)[3].x);
        const float labelTop = std::max((*label)[1].y, (*label)[2].y);
        const float labelBottom = std::min((*label)[0].y, (*label)[3].y);
        const bool apart = labelRight < panel[0].x || labelBottom > panel[1].y || labelTop < panel[0].y;
        EXPECT_TRUE(apart) << width << "x" << height << ": the name ends at " << labelRight << ", " << labelBottom
                           << " to " << labelTop << "; the thermometer starts at " << panel[0].x << ", " << panel[0].y
                           << " to " << panel[1].y;
        const std::array<Vec3, 4> up = driver.find("UpBtn")->get<UiRect>()->worldCorners();
        EXPECT_LT(labelTop, up[0].y) << width << "x" << height << ": the name reaches the button that raises the air";
    }
}

// The content closed with a magnifier on switches it off: the next card's cloud is seen whole rather than through the
// close-up, where the snow cloud's grey filled the screen, and back at the ordinary cloud the magnifier's button shows.
TEST_F(E152001013, ClosingTheContentSwitchesItsMagnifierOff) {
    show("Cloud_Normal");
    driver.tap("Expand_Normal");
    driver.wait(1);
    const Camera& camera = *driver.get<Camera>("OrbitCamera");
    ASSERT_LT(camera.orthographicSize, 5);
    show("Cloud_Snow");
    EXPECT_EQ(camera.orthographicSize, 5);
    EXPECT_FALSE(camera.orthographic) << "the snow cloud is seen flat";
    EXPECT_TRUE(driver.isVisible("Expand_Snow"));
    driver.tap("Expand_Snow");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Shrink_Snow"));
    show("Cloud_Normal");
    EXPECT_FALSE(camera.orthographic) << "the snow's magnifier left the camera as it was";
    EXPECT_TRUE(driver.isVisible("Expand_Normal"));
    EXPECT_FALSE(driver.isVisible("Shrink_Normal"));
    EXPECT_EQ(camera.orthographicSize, 5);
}

// The pupil closes the cloud's content with its card away: the lesson's own marker window comes back and asks for a
// card again.
TEST_F(E152001013, ClosingTheContentBringsBackTheLessonsMarkerWindow) {
    show("Cloud_Normal");
    const Ref<CustomArMarkerBasicMsgWindowGroupUI> window =
        driver.get<CustomArMarkerBasicMsgWindowGroupUI>("HintGroup");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->canvasGroup->alpha(), 0) << "hidden while the card is seen";
    driver.marker("-");
    driver.wait(1);
    EXPECT_EQ(window->canvasGroup->alpha(), 0) << "hidden while the content is open";
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_EQ(window->canvasGroup->alpha(), 1);
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));
    EXPECT_FALSE(driver.isVisible("Sea"));
}

// The camera turned about the cloud by the lesson's own move keeps its distance and its height above the card: the
// view glides round to the new heading and the pivot stands where it was put.
TEST_F(E152001013, TheLessonsOwnCameraMoveTurnsTheViewAloneKeepingDistanceAndHeight) {
    show("Cloud_Normal");
    driver.marker("-");
    driver.wait(1.5f);
    const Ref<CustomArCamZoomRotation> camera = CustomArCamZoomRotation::Instance();
    ASSERT_TRUE(camera);
    const float distanceBefore = camera->distance, elevationBefore = camera->y;
    camera->CustomCamMove(90, 0.5f, 1, -0.5f);
    driver.wait(2);
    EXPECT_EQ(camera->x, 90);
    EXPECT_EQ(camera->distance, distanceBefore);
    EXPECT_EQ(camera->y, elevationBefore);
    const Node& pivot = *driver.find("Pivot");
    EXPECT_LT(distance(pivot.localPosition(), Vec3(0.5f, 1, -0.5f)), 0.01f);
    const Vec3 seen = camera->node().localEuler();
    EXPECT_NEAR(seen.y, 90, 1) << "the view turned round";
    EXPECT_NEAR(seen.x, elevationBefore, 1) << "as high above the card as before";
    EXPECT_NEAR(distance(camera->node().position(), pivot.position()), distanceBefore, 0.05f) << "as far away";
}

// The ordinary cloud's magnifier switched off by its own button or by home brings back the first view in depth, its
// lens gone with the close-up, where the camera stayed flat on the mountain and the air close up under the lens.
TEST_F(E152001013, TheOrdinaryCloudsMagnifierOffBringsBackTheFirstView) {
    show("Cloud_Normal");
    const Camera& camera = *driver.get<Camera>("OrbitCamera");
    ASSERT_FALSE(camera.orthographic);
    for (const char* off : {"Shrink_Normal", "Home_Normal"}) {
        SCOPED_TRACE(off);
        driver.tap("Expand_Normal");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("Magnifier"));
        EXPECT_FALSE(driver.isVisible("AirLabel")) << "the air's name stands across the edge, under the droplets";
        driver.tap(off);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("AirLabel"));
        EXPECT_FALSE(camera.orthographic);
        EXPECT_FALSE(driver.isVisible("Magnifier"));
        EXPECT_TRUE(driver.isVisible("Expand_Normal"));
    }
    show("Cloud_Snow");
    EXPECT_FALSE(camera.orthographic) << "the snow cloud is seen flat";
}

// With all three cards on the desk the camera stands back to show them, and the air's name, too small there to read,
// goes until the pupil comes near, where it stood as a speck of 6 to 9 pixels; held near, it reads again.
TEST(E152001013Desk, WithAllThreeCardsOnTheDeskTheAirsNameGoesUntilItReads) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        driver.launch("e152001013");
        driver.until("Btn_Quit");
        driver.untilHidden("TitleGroup/Content/Title");
        for (const char* card : {"Cloud_Rain", "Cloud_Snow", "Cloud_Normal"}) driver.marker(card);
        driver.wait(2);  // the letters are checked at each step
        EXPECT_TRUE(driver.isVisible("Mountain"));
        driver.marker("-");
        driver.wait(2);
        EXPECT_TRUE(driver.isVisible("AirLabel"));
        EXPECT_GE(letterPixels(*driver.get<Text3D>("AirLabel"), *driver.get<Camera>("OrbitCamera")), 12);
    });
}

TEST_F(E152001013, TheCloudRisesLevelByLevelToTheTopAndHomeBringsItDown) {
    show("Cloud_Normal");
    const float start = driver.find("CamDummy")->localPosition().y;
    for (int level = 1; level <= 9; ++level) {
        driver.tap("UpBtn");
        driver.wait(0.6f);
        if (level == 1) EXPECT_TRUE(driver.find("DownBtn")->active());
    }
    EXPECT_EQ(normal().Upindex, 9);
    EXPECT_NEAR(driver.find("CamDummy")->localPosition().y, start + 3.6f, 0.01f);
    EXPECT_FALSE(driver.find("UpBtn")->active());
    EXPECT_TRUE(driver.find("Drops_9")->active());
    EXPECT_FALSE(driver.find("Drops_8")->active());
    EXPECT_NEAR(normal().temperatureFillImage->fillAmount(), 0.65f - 9 * 0.04f, 0.01f) << "colder up high";
    EXPECT_NEAR(driver.find("TempArrow")->localPosition().y, -43, 0.5f);
    driver.wait(1);
    EXPECT_GT(driver.get<CanvasGroup>("TopText")->alpha(), 0.9f);

    driver.tap("DownBtn");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("UpBtn")->active());
    EXPECT_EQ(driver.get<CanvasGroup>("HomeBlink")->alpha(), 0) << "the blink stops below the top";

    driver.tap("Expand_Normal");
    driver.tap("UpBtn");
    driver.wait(0.6f);
    EXPECT_NEAR(driver.find("CamDummy")->localPosition().y, start + 3.2f, 0.01f) << "the magnifier holds the cloud";
    driver.tap("Home_Normal");
    EXPECT_EQ(normal().Upindex, 0);
    EXPECT_FALSE(driver.find("DownBtn")->active());
    EXPECT_NEAR(driver.find("CamDummy")->localPosition().y, start, 0.01f);
    EXPECT_FALSE(driver.find("Magnifier")->active());
}

// At the top the highlight that blinks rings the home button, with the magnifier off and on, on a phone, tablets and a
// wide phone: it blinked beside the button, over the desk at its left.
TEST(E152001013Screens, TheBlinkAtTheTopRingsTheHomeButton) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheOrdinaryCloud(driver);
        for (int level = 1; level <= 9; ++level) {
            driver.tap("UpBtn");
            driver.wait(0.6f);
        }
        for (const bool magnified : {false, true}) {
            SCOPED_TRACE(magnified ? "under the magnifier" : "without the magnifier");
            const CanvasGroup& blink = *driver.get<CanvasGroup>("HomeBlink");
            for (int step = 0; step < 40 && blink.alpha() < 0.9f; ++step) driver.wait(0.05f);
            ASSERT_GT(blink.alpha(), 0.9f);
            Sight::lookAgain();
            const std::optional<Rect> ring = Sight::screenArea(*driver.find("HomeBlink"));
            const std::optional<Rect> home = Sight::screenArea(*driver.find("Home_Normal"));
            ASSERT_TRUE(ring && home);
            EXPECT_LT((ring->center() - home->center()).length(), 4) << "the blink stands beside the home button";
            EXPECT_GE(ring->width, home->width);
            if (!magnified) driver.tap("Expand_Normal");
        }
    });
}

// Under the magnifier the ordinary cloud's close-up, its lens and droplets, lies whole on the screen and clear of every
// button, on a phone, tablets and a wide phone, before the cloud rises and once the way down shows: it sat at the
// right edge, partly past it and under "올리기". The air below it, there until the cloud rises, lies whole as well: it
// stood past the screen's right edge, and past its bottom on a wide phone.
TEST(E152001013Screens, TheMagnifiedCloudLiesWholeAndClearOfTheButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e152001013");
        driver.until("Btn_Quit");
        driver.wait(1.5f);
        driver.marker("Cloud_Normal");
        driver.wait(1.5f);
        driver.tap("Expand_Normal");
        for (const bool risen : {false, true}) {
            SCOPED_TRACE(risen ? "risen a level" : "at the start");
            driver.wait(1);
            Sight::lookAgain();
            const Ref<Node> closeUp = driver.find("NormalCloseDrops");
            ASSERT_TRUE(driver.isVisible("Magnifier"));
            expectWholeAndClearOfTheButtons(driver, *closeUp);
            if (!risen) {
                SCOPED_TRACE("the air");
                ASSERT_TRUE(driver.isVisible("Airobj"));
                expectWholeAndClearOfTheButtons(driver, *driver.find("Airobj"));
                driver.tap("UpBtn");
            }
        }
        EXPECT_TRUE(driver.isVisible("DownBtn"));
    });
}

// Under the magnifier the droplet of each level, from the first to the top, lies whole on the screen and clear of every
// button, on a phone, tablets and a wide phone, whether the magnifier came on low or at the top: it stood half past the
// screen's right edge on a phone and under "내리기" on a tablet.
TEST(E152001013Screens, UnderTheMagnifierEachLevelsDropletLiesWholeAndClearOfTheButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e152001013");
        driver.until("Btn_Quit");
        driver.wait(1.5f);
        driver.marker("Cloud_Normal");
        driver.wait(1.5f);
        const auto expectWholeAndClear = [&](int level) {
            SCOPED_TRACE(formatText("level {0}", level));
            Sight::lookAgain();
            const Ref<Node> drop = driver.find(formatText("Drops_{0}", level));
            ASSERT_TRUE(driver.isVisible(drop));
            expectWholeAndClearOfTheButtons(driver, *drop);
        };
        driver.tap("Expand_Normal");
        for (int level = 0; level <= 9; ++level) {
            if (level > 0) driver.tap("UpBtn");
            driver.wait(0.6f);
            expectWholeAndClear(level);
        }
        driver.tap("Home_Normal");
        for (int level = 1; level <= 9; ++level) {
            driver.tap("UpBtn");
            driver.wait(0.6f);
        }
        driver.tap("Expand_Normal");
        driver.wait(0.6f);
        expectWholeAndClear(9);
    });
}

// With the card lost, the ordinary cloud's magnifier shows its lens and droplets, and the air below them, whole on the
// screen and clear of every button, on a phone, tablets and a wide phone, switched on while the card was seen or
// after: the lens and its top drops stood past the screen's top, and the air past its right edge.
TEST(E152001013Screens, InTheFreeViewTheMagnifiedCloudLiesWholeAndClearOfTheButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheOrdinaryCloud(driver);
        for (const bool seenFirst : {true, false}) {
            SCOPED_TRACE(seenFirst ? "switched on with the card seen" : "switched on in the free view");
            if (seenFirst) driver.tap("Expand_Normal");
            driver.marker("-");
            driver.wait(1.5f);
            if (!seenFirst) driver.tap("Expand_Normal");
            driver.wait(1);
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("Magnifier"));
            for (const char* magnified : {"NormalCloseDrops", "Airobj"}) {
                SCOPED_TRACE(magnified);
                expectWholeAndClearOfTheButtons(driver, *driver.find(magnified));
            }
            driver.tap("Shrink_Normal");
            driver.marker("Cloud_Normal");
            driver.wait(1.5f);
        }
    });
}

// With both the snow cloud's magnifiers on, the grown flake, its name and the close-up drops lie whole on the screen,
// apart and clear of every button, with the card seen and lost, on a phone, tablets and a wide phone: the flake and
// its name stood past the screen's right edge. Its name still reads on the card seen from afar.
TEST(E152001013Screens, UnderBothSnowMagnifiersTheGrownFlakeLiesWholeBesideTheDrops) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheOrdinaryCloud(driver);
        driver.marker("-");
        driver.tap("Btn_CloseContent");
        driver.wait(1.5f);
        driver.marker("Cloud_Snow");
        driver.wait(1.5f);
        driver.tap("SnowZoom");
        driver.wait(1);
        EXPECT_GE(letterPixels(*driver.get<Text3D>("SnowExpansionLabel"), *driver.get<Camera>("OrbitCamera")), 12)
            << "the grown flake's name reads on the card before the magnifier too";
        driver.tap("Expand_Snow");
        for (const bool seen : {true, false}) {
            SCOPED_TRACE(seen ? "the card seen" : "the card lost");
            if (!seen) driver.marker("-");
            driver.wait(1.5f);
            Sight::lookAgain();
            const Rect drops = drawnArea(*driver.find("SnowCloseDrops"));
            for (const char* magnified : {"SnowCloseDrops", "FlakeShape", "SnowExpansionLabel"}) {
                SCOPED_TRACE(magnified);
                Node& node = *driver.find(magnified);
                ASSERT_TRUE(driver.isVisible(magnified));
                EXPECT_EQ(modelsOutsideTheScreen(node), List<String>());
                const Rect area = drawnArea(node);
                for (const char* button :
                     {"Home_Snow", "Shrink_Snow", "SnowZoom", "Btn_Quit", "Btn_Capture", "Btn_CloseContent"})
                    if (driver.isVisible(button))
                        EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(button)))) << "under " << button;
                if (node.name() != "SnowCloseDrops") EXPECT_FALSE(area.overlaps(drops)) << "over the drops";
            }
        }
    });
}

}  // namespace
}  // namespace vq::app::e152001013
