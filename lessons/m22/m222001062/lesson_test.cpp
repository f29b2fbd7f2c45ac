#include <gtest/gtest.h>

#include "lessons/m22/m222001062/freshwater.h"
#include "lessons/m22/m222001062/hydrosphere.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/globe_lands.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"

namespace vq::app::m222001062 {
namespace {

/// Where the Earth's ball lies on the screen as the main camera sees it: round its middle, as far as its radius reaches
/// across the view.
Rect earthOnTheScreen(Driver& driver) {
    Sight::lookAgain();
    const Ref<Node> ball = driver.find("Earth");
    const Camera& eye = *Camera::main();
    const Vec3 middle = eye.worldToScreen(ball->position()),
               top = eye.worldToScreen(ball->position() + eye.node().up() * ball->worldScale().y * 0.5f);
    const float radius = (top - middle).length();
    return {middle.x - radius, middle.y - radius, 2 * radius, 2 * radius};
}

/// How far the Earth and the lands rising out of it reach on the screen, as the main camera sees them now.
Rect earthAndLandsOnTheScreen(Driver& driver) {
    const Camera& eye = *Camera::main();
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Ref<MeshRenderer>& shape : driver.find("Earth")->getAllInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = Mesh::primitive(shape->shape(), shape->size());
        for (const Vec3 corner : mesh->vertices) {
            const Vec3 at = eye.worldToScreen(shape->node().toWorldPoint(corner));
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Plays the lesson as a pupil would: by touch on the tablet, by a resting gaze in the viewer.
class M222001062 : public testing::TestWithParam<bool> {
protected:
    bool viewer = GetParam();
    bool gazes = viewer;  ///< on the tablet too, by turning it
    Driver driver;

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    void press(const String& name) {
        driver.waitFor([&] { return shown(name); }, name, 90);
        if (gazes) {
            driver.gaze(name);
            driver.wait(2.3f);
        } else {
            driver.tap(name);
            driver.wait(0.2f);
        }
    }

    /// Waits until the object takes a touch or a gaze: shown, with its collider on.
    void pressWhenReady(const String& name, float timeout = 60) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(name);
                if (!node || !node->activeInHierarchy()) return false;
                const Ref<Collider> collider = node->getInChildren<Collider>();
                return !collider || collider->enabled();
            },
            name, timeout);
        press(name);
    }

    void holdStill() {
        if (gazes) driver.holdStill(6);
    }

    void enterStep1() {
        driver.launch("m222001062");
        driver.untilScene("m222001062_Intro", 30);
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
        driver.untilScene("m222001062_Index", 30);
        driver.until(viewer ? "Btn_VR" : "Btn_Tablet");
        driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
        driver.untilScene(viewer ? "m222001062_Earth VR" : "m222001062_Earth", 30);
        driver.wait(0.5f);
        EXPECT_EQ(Stereo::isActive(), viewer);
    }

    void enterStep2(const String& activity) {
        enterStep1();
        driver.waitFor([&] { return driver.get<CanvasGroup>("SelectGroup")->interactable; }, "the activities", 40);
        holdStill();
        press(activity);
        driver.untilScene(viewer ? "m222001062_Fresh Water VR" : "m222001062_Fresh Water", 30);
    }

    void next() {
        driver.waitFor([&] { return shown("Btn_Next"); }, "the next button", 120);
        holdStill();
        press("Btn_Next");
    }

    void playDistribution() {
        holdStill();
        pressWhenReady("WaterTouch");
        driver.waitFor([&] { return shown("ArcticOcean"); }, "the fifth ocean", 30);
        for (const char* ocean : {"PacificOcean", "AtlanticOcean", "IndianOcean", "SouthernOcean"}) {
            EXPECT_TRUE(shown(ocean)) << ocean;
        }
        const auto distribution = driver.get<m222001062_Step2DistributionOfHydrosphere>("Distribution");
        driver.waitFor(
            [&] {
                return bool(distribution->createdSeaFreshwaterPieChart) &&
                       bool(distribution->createdSeaFreshwaterPieChart->get<EventTrigger>());
            },
            "the first chart taking a touch", 60);
        EXPECT_FALSE(shown("WorldMap"));
        holdStill();
        press(distribution->createdSeaFreshwaterPieChart->name());
        driver.waitFor([&] { return bool(distribution->createdFreshwaterPieChart); }, "the second chart", 10);
        EXPECT_FALSE(distribution->createdSeaFreshwaterPieChart->get<EventTrigger>()) << "it answers one touch";
    }

    void playCirculation() {
        const auto circulation = driver.get<m222001062_Step2CirculationOfHydrosphere>("Circulation");
        holdStill();
        pressWhenReady("CloudTouch", 60);
        EXPECT_FALSE(shown("CloudTouch"));
        driver.waitFor([&] { return shown("Drop_0"); }, "the rain running down the rivers", 15);
        EXPECT_GT(circulation->createCloudGroup->getInChildren<Particles>()->maxCount, 0) << "it rains";
        driver.waitFor([&] { return shown("Sun"); }, "the sun lifting the vapour", 30);
        driver.wait(3.5f);
        EXPECT_EQ(driver.get<Particles>("SeaVapour")->maxCount, 1000);
        EXPECT_FALSE(shown("Btn_Next")) << "the first cycle has not ended";
    }

    /// Builds the three kinds, enters each footprint view and presses its uses; returns to the step view each time.
    void playUseOfFreshwater() {
        holdStill();
        for (const auto& [area, option] : {std::pair{"Area_0", "Option_0_1"}, std::pair{"Area_1", "Option_1_2"},
                                           std::pair{"Area_2", "Option_2_3"}}) {
            pressWhenReady(area);
            driver.wait(0.6f);
            if (String(area) == "Area_1") {
                EXPECT_FALSE(driver.isVisible("Option_1_1")) << "a kind that stands already is not offered";
                EXPECT_TRUE(shown("Option_1_3"));
            }
            press(option);
            driver.wait(0.3f);
        }
        const auto phase = driver.get<m222001062_Step2UseFreshwater>("UseFreshwater");
        using Kinds = List<USE_FRESHWATER_BUILD_TYPE>;
        EXPECT_EQ(phase->builtTypeList, (Kinds{USE_FRESHWATER_BUILD_TYPE::Factory, USE_FRESHWATER_BUILD_TYPE::House,
                                               USE_FRESHWATER_BUILD_TYPE::PaddyField}));

        const auto visit = [&](const String& building, const String& panel, std::initializer_list<const char*> uses) {
            SCOPED_TRACE(building);
            const String clone = building + "(Clone)";
            driver.waitFor(
                [&] {
                    const Ref<EventTrigger> trigger = driver.find(clone)->get<EventTrigger>();
                    return trigger && trigger->enabled();
                },
                "the buildings taking a touch", 60);
            holdStill();
            pressWhenReady(clone, 60);
            driver.waitFor([&] { return shown(panel) && driver.get<Image>("EyeCurtain")->color.a == 0; }, panel, 10);
            for (const char* use : uses) {
                holdStill();
                press(formatText("{0}/Use_{1}", panel, use));
                driver.waitFor(
                    [&] {
                        return driver.get<CanvasGroup>("FootprintPanels")->blocksRaycasts && shown("FootprintExplain");
                    },
                    "the amount", 30);
            }
            holdStill();
            press(panel + "/Btn_Back");
            driver.waitFor([&] { return shown("StepGrid"); }, "the step view", 10);
        };
        visit("FactoryBuilding", "FactoryPanel", {"jeans", "paper", "pizza"});
        EXPECT_FALSE(shown("Summary")) << "two views are still to be seen";
        visit("HouseBuilding", "HousePanel", {"drink", "take_shower", "drink"});
        visit("PaddyBuilding", "PaddyPanel", {"cultivate_rice", "cultivate_fruit"});
    }

    /// Builds the three kinds and goes into the factory's view, with the jeans' board up.
    void toTheFactorysView() { toTheView("FactoryBuilding", "FactoryPanel"); }

    /// Builds the three kinds and goes into the view of one of them.
    void toTheView(const String& building, const String& panel) {
        enterStep2("Btn_UseFreshwater");
        holdStill();
        for (const auto& [area, option] : {std::pair{"Area_0", "Option_0_1"}, std::pair{"Area_1", "Option_1_2"},
                                           std::pair{"Area_2", "Option_2_3"}}) {
            pressWhenReady(area);
            driver.wait(0.6f);
            press(option);
            driver.wait(0.3f);
        }
        const String clone = building + "(Clone)";
        driver.waitFor(
            [&] {
                const Ref<EventTrigger> trigger = driver.find(clone)->get<EventTrigger>();
                return trigger && trigger->enabled();
            },
            "the building taking a touch", 60);
        holdStill();
        pressWhenReady(clone, 60);
        driver.waitFor([&] { return shown(panel) && driver.get<Image>("EyeCurtain")->color.a == 0; }, panel, 10);
        holdStill();
    }

    /// Where the name painted along the foot of the jeans' board stands on the screen: what painting the board's
    /// picture with other letters changes, at its place between the board's corners.
    Rect nameOnTheBoard() {
        Sight::lookAgain();
        const Shared<Texture> picture = Assets::find<Material>("FactoryJeansBack")->texture();
        PictureStandIn other = *picture;
        other.caption = "일이삼 사오육";
        const Bitmap with = picture->paint(), without = other.paint();
        Vec2 low(with.width(), with.height()), high(-1, -1);
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                low = Vec2(std::min(low.x, float(x)), std::min(low.y, float(y)));
                high = Vec2(std::max(high.x, float(x + 1)), std::max(high.y, float(y + 1)));
            }
        }
        EXPECT_GE(high.x, 0) << "the board's name";
        const Bounds board = driver.find("JeansBackdrop")->get<Renderer>()->bounds();
        const Camera& eye = *Camera::main();
        const auto onTheScreen = [&](Vec2 pixel) {
            const Vec2 share(pixel.x / with.width(), pixel.y / with.height());
            const Vec3 at =
                eye.worldToScreen(Vec3(board.min().x + share.x * (board.max().x - board.min().x),
                                       board.min().y + share.y * (board.max().y - board.min().y), board.center.z));
            return Vec2(at.x, at.y);
        };
        const Vec2 from = onTheScreen(low), to = onTheScreen(high);
        return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
    }
};

TEST_P(M222001062, PlaysTheThreeActivitiesAddsTheLitresAndLeaves) {
    enterStep2("Btn_Distribution");
    playDistribution();
    next();
    playCirculation();
    next();
    playUseOfFreshwater();

    driver.waitFor([&] { return shown("Summary"); }, "the summary", 10);
    // 7,600 + 10 + 1,216 + 0.2 twice + 60 + 2,500 + 70
    EXPECT_EQ(driver.text("SummaryTotal"), "총 사용량 - 약 11,456.4L");
    EXPECT_EQ(driver.find("SummaryGrid")->children().size(), 7);
    EXPECT_FALSE(shown("SummaryZero"));
    driver.waitFor([&] { return shown("Btn_Confirm"); }, "the confirm button", 30);
    holdStill();
    press("Btn_Confirm");
    driver.waitFor([&] { return shown("DearCaption1"); }, "the first caption", 15);
    driver.waitFor([&] { return shown("EndPopup") && driver.get<CanvasGroup>("EndPopup")->interactable; },
                   "the end popup", 60);
    EXPECT_FALSE(shown("ActivityBar"));

    // Again from the index, which fades in anew after step 2, and out from step 1.
    holdStill();
    press("Btn_Replay");
    driver.untilScene("m222001062_Index", 30);
    EXPECT_GT(driver.get<Image>("Cover")->color.a, 0.5f);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive()) << "the index is on the screen, not in the viewer";
    driver.until(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.untilScene(viewer ? "m222001062_Earth VR" : "m222001062_Earth", 30);
    driver.wait(1);
    holdStill();
    press("Btn_Quit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(Package::find("m222001062"));
}

// The rain's two streams started in the air over the mountain and flew down through it to the sea: each springs from
// the rock on the mountain's side and runs down it and over the ground, the drop resting on them all the way.
TEST_P(M222001062, TheStreamsRunOverTheMountainAndTheGround) {
    enterStep2("Btn_Circulation");
    holdStill();
    pressWhenReady("CloudTouch", 60);
    driver.waitFor([&] { return shown("Drop_0"); }, "the rain running down the rivers", 15);
    const Ref<Node> mountain = driver.find("Mountain");
    const Vec3 cone = driver.get<MeshRenderer>("Mountain")->size();
    const float ground = driver.find("Ground")->position().y;
    // How high the land stands under the point: the mountain's slope, or the ground about it.
    const auto landUnder = [&](Vec3 point) {
        const Vec3 at = mountain->toLocalPoint(point);
        const float out = Vec2(at.x / cone.x, at.z / cone.z).length();  // 0.5 at the cone's base
        return std::max(ground, mountain->toWorldPoint(Vec3(at.x, cone.y * (0.5f - 2 * out), at.z)).y);
    };
    std::string astray;
    for (int frame = 0; frame < 4 * 60 && shown("Drop_0"); ++frame) {
        for (const char* name : {"Drop_0", "Drop_1"}) {
            const Ref<Node> drop = driver.find(name);
            const float radius = driver.get<MeshRenderer>(name)->size().y / 2 * drop->worldScale().y;
            // How far the drop's lower half stands above the land at its nearest, or dips into it: it rests on a
            // slope by its side.
            float gap = INFINITY;
            for (int down = 0; down <= 90; down += 10) {
                for (int round = 0; round < 360; round += 20) {
                    const float across = std::sin(toRadians(float(down))), below = std::cos(toRadians(float(down)));
                    const Vec3 point = drop->position() + Vec3(across * std::cos(toRadians(float(round))), -below,
                                                               across * std::sin(toRadians(float(round)))) *
                                                              radius;
                    gap = std::min(gap, point.y - landUnder(point));
                }
            }
            // Above the land's face, or into it, by more than a tenth of the drop's own size.
            if (std::abs(gap) > 0.06f && astray.empty())
                astray = formatText("{0} {1} by {2:F2} at {3}", name, gap > 0 ? "above" : "into the land", gap,
                                    drop->position());
        }
        driver.step();
    }
    EXPECT_EQ(astray, "");
}

TEST_P(M222001062, ChoosesAnActivityFromTheBarAndLeavesFromIt) {
    enterStep2("Btn_Circulation");
    const auto circulation = driver.get<m222001062_Step2CirculationOfHydrosphere>("Circulation");
    driver.waitFor([&] { return shown("CloudTouch"); }, "the cloud", 60);
    EXPECT_EQ(driver.get<m222001062_Step2>("Step")->phaseIndex, 1);

    // The bar restarts the distribution: the circulation resets at once.
    holdStill();
    press("Btn_Phase_0");
    EXPECT_FALSE(circulation->createCloudGroup);
    EXPECT_FALSE(shown("CloudTouch"));
    // The tablet turned towards the water and the chart chooses them as the head does in the viewer.
    gazes = true;
    playDistribution();
    driver.waitFor([&] { return shown("Btn_Next"); }, "the next button", 60);

    holdStill();
    press("Btn_Exit");
    driver.untilScene("Main", 30);
}

// A video that cannot be opened is given up, with its limit counted from the preparation: the amounts, the summary
// and the end still come.
TEST_P(M222001062, GoesOnWithoutTheVideosThatCannotBeOpened) {
    enterStep2("Btn_UseFreshwater");
    for (const char* video : {"jeans.mp4", "paddy_field.mp4", "water_dear.mp4"}) {
        Files::remove(Storage::path(String("MediaData/m222001062/") + video));
    }
    playUseOfFreshwater();
    driver.waitFor([&] { return shown("Btn_Confirm"); }, "the summary's confirm button", 40);
    EXPECT_EQ(driver.text("SummaryTotal"), "총 사용량 - 약 11,456.4L");
    holdStill();
    press("Btn_Confirm");
    driver.waitFor([&] { return shown("EndPopup"); }, "the end popup", 40);
}

// On a small tablet and in each eye of its viewer the activity bar's buttons and the summary's lines of the water used
// read: they stood 10 to 11 pixels high.
TEST_P(M222001062, TheSummaryOfTheWaterUsedReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enterStep2("Btn_UseFreshwater");
    playUseOfFreshwater();
    driver.waitFor([&] { return shown("Btn_Confirm"); }, "the summary's confirm button", 40);
    const List<Ref<Node>> lines = driver.find("SummaryGrid")->children();
    ASSERT_EQ(lines.size(), 7);
    for (const Ref<Node>& line : lines) {
        if (viewer) driver.gaze(line);
        EXPECT_GE(letterPixels(*line->get<Text>()), 12) << line->get<Text>()->text();
    }
}

// On a small tablet, in each eye of its viewer, the way out over the Earth, the activity bar's first button and the
// charts' smaller shares stood 11 to 12 pixels high as the pupil turned to the waters and the charts: they read now.
TEST_P(M222001062, TheWayOutTheBarAndTheChartsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enterStep1();
    for (const char* at : {"Earth", "Btn_Quit", "Btn_Distribution"}) {
        driver.gaze(at);
        driver.wait(0.3f);
    }
    driver.waitFor([&] { return driver.get<CanvasGroup>("SelectGroup")->interactable; }, "the activities", 40);
    holdStill();
    press("Btn_Distribution");
    driver.untilScene(viewer ? "m222001062_Fresh Water VR" : "m222001062_Fresh Water", 30);
    gazes = true;  // the tablet turned to the water and the charts, as the head turns in the viewer
    playDistribution();
    const auto distribution = driver.get<m222001062_Step2DistributionOfHydrosphere>("Distribution");
    for (const char* at : {"Btn_Phase_0", "ActivityBar"}) {
        driver.gaze(at);
        driver.wait(0.3f);
    }
    driver.gaze(distribution->createdFreshwaterPieChart);
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("FreshChart(Clone)/SurfaceLabel"));
}

// On a small tablet, on the screen and in each eye of its viewer, the oceans' names on the world map read as the
// pupil turns to each of them.
TEST_P(M222001062, TheOceansNamesReadAsThePupilTurnsToThem) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enterStep1();
    driver.waitFor([&] { return driver.get<CanvasGroup>("SelectGroup")->interactable; }, "the activities", 40);
    holdStill();
    press("Btn_Distribution");
    driver.untilScene(viewer ? "m222001062_Fresh Water VR" : "m222001062_Fresh Water", 30);
    gazes = true;
    holdStill();
    pressWhenReady("WaterTouch");
    for (const char* ocean : {"PacificOcean", "AtlanticOcean", "IndianOcean", "SouthernOcean", "ArcticOcean"}) {
        driver.waitFor([&] { return shown(ocean); }, ocean, 30);
        driver.wait(0.5f);  // grown to its size
        driver.gaze(ocean);
    }
}

// The world map stands below the activity bar, where the bar lay across its upper third and the names of the Pacific
// and the Atlantic; with the head level the gaze's dot rests between the oceans' names, where it lay on "남극해".
TEST_P(M222001062, TheWorldMapStandsBelowTheBarAndOffTheGazesRestingLine) {
    enterStep2("Btn_Distribution");
    holdStill();
    pressWhenReady("WaterTouch");
    driver.waitFor([&] { return shown("ArcticOcean"); }, "the fifth ocean", 30);
    driver.gaze("WorldMap");
    const Vec3 eye = Camera::main()->node().position(), map = driver.find("WorldMap")->position();
    driver.turn(0, -toDegrees(std::atan2(map.y - eye.y, map.z - eye.z)));  // level again
    driver.wait(0.5f);
    const Rect area = *Sight::screenArea(*driver.find("WorldMap"));
    for (const char* button : {"Btn_Phase_0", "Btn_Phase_1", "Btn_Phase_2", "Btn_Exit"})
        EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(String("StepGrid/ActivityBar/") + button))))
            << button;
    const Rect dot = *Sight::screenArea(*driver.find("GazeCanvas/Dot"));
    for (const char* ocean : {"PacificOcean", "AtlanticOcean", "IndianOcean", "SouthernOcean", "ArcticOcean"})
        EXPECT_FALSE(dot.overlaps(*Sight::screenArea(*driver.find(ocean)))) << ocean;
}

// The hints over the sea and under the cloud read against the sky behind them, as the bare white letters on the pale
// blue did not: looked at, the ground under their words differs from the letters' colour by at least 4.5 to 1.
TEST_P(M222001062, TheHintsToTouchTheSeaAndTheCloudReadAgainstTheSky) {
    const auto contrast = [&](const String& hint) {
        driver.gaze(hint);
        driver.wait(0.2f);
        Sight::lookAgain();
        const Ref<Text3D> text = driver.get<Text3D>(hint);
        const Rect area = text->screenArea(*Camera::main());
        const Bitmap shot = Display::screenshot();
        std::vector<float> ground;
        for (int y = std::max(0, int(area.y)); y < std::min(shot.height(), int(area.max().y)); ++y) {
            for (int x = std::max(0, int(area.x)); x < std::min(shot.width(), int(area.max().x)); ++x)
                ground.push_back(relativeLuminance(shot.pixel(x, y)));
        }
        if (ground.empty()) return 0.f;
        std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
        const float under = ground[ground.size() / 2], letters = relativeLuminance(text->color);
        return (std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f);
    };
    enterStep2("Btn_Distribution");
    driver.waitFor([&] { return shown("WaterTouch/Hint"); }, "the sea's hint", 60);
    EXPECT_GE(contrast("WaterTouch/Hint"), 4.5f);
    gazes = true;  // the tablet turned as well
    playDistribution();
    next();
    driver.waitFor([&] { return shown("CloudTouch/Hint"); }, "the cloud's hint", 60);
    EXPECT_GE(contrast("CloudTouch/Hint"), 4.5f);
}

// The house's sign stands on its front over the door, below the activity bar that rests in the world before the
// pupil: looked at past each of the bar's buttons and from above, none lies on it.
TEST_P(M222001062, TheHousesSignStaysClearOfTheActivityBar) {
    enterStep2("Btn_UseFreshwater");
    holdStill();
    pressWhenReady("Area_1");
    driver.wait(0.6f);
    press("Option_1_2");
    driver.waitFor([&] { return driver.isVisible("HouseBuilding(Clone)/HouseModel/HouseSign"); }, "the house", 10);
    driver.wait(2);
    driver.checksScreen = Driver::ScreenChecks::Always;
    for (const char* button : {"Btn_Phase_0", "Btn_Phase_1", "Btn_Phase_2", "Btn_Exit"}) {
        driver.gaze(formatText("StepGrid/ActivityBar/{0}", button));
        for (int step = 0; step < 3; ++step) driver.turn(0, -8);
    }
    driver.gaze("HouseBuilding(Clone)/HouseModel/HouseSign");
    EXPECT_TRUE(driver.isVisible("HouseBuilding(Clone)/HouseModel/HouseSign"));
}

// The factory's sign stands on its hall's front, as the house's does over its door, where above the chimney its plate
// lay over the corner of the activity bar's first button before the pupil: at rest, and past each of the bar's buttons,
// it lies clear of all of them.
TEST_P(M222001062, TheFactorysSignStaysClearOfTheActivityBar) {
    enterStep2("Btn_UseFreshwater");
    holdStill();
    pressWhenReady("Area_0");
    driver.wait(0.6f);
    press("Option_0_1");
    const String sign = "FactoryBuilding(Clone)/FactoryModel/FactorySign";
    driver.waitFor([&] { return driver.isVisible(sign); }, "the factory", 10);
    driver.wait(2);
    const List<String> buttons = {"Btn_Phase_0", "Btn_Phase_1", "Btn_Phase_2", "Btn_Exit"};
    const auto clear = [&](const String& where) {
        Sight::lookAgain();
        const std::optional<Rect> plate = Sight::screenArea(*driver.find(sign));
        ASSERT_TRUE(plate) << where;
        for (const String& button : buttons) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find("StepGrid/ActivityBar/" + button));
            if (area) EXPECT_FALSE(plate->overlaps(*area)) << button << " " << where;
        }
    };
    clear("at rest");
    for (const String& button : buttons) {
        driver.gaze("StepGrid/ActivityBar/" + button);
        clear("past " + button);
    }
}

// In the factory's view the card that tells the water a pair of jeans takes stands over the board's upper corner, where
// it lay over the end of the board's name, "청바지 공장", at its foot.
TEST_P(M222001062, TheAmountsCardLeavesTheFactorysNameWhole) {
    toTheFactorysView();
    press("FactoryPanel/Use_jeans");
    driver.waitFor([&] { return shown("FootprintExplain"); }, "the amount", 30);
    driver.wait(1);
    EXPECT_FALSE(Sight::screenArea(*driver.find("FootprintExplain"))->overlaps(nameOnTheBoard()));
}

// In the factory's view the board's name along its foot stands above the eye's height: with the head level the gaze's
// dot rests under it, where it lay on the name's words.
TEST_P(M222001062, TheBoardsNameStandsOffTheGazesRestingLine) {
    toTheFactorysView();
    driver.gaze("JeansBackdrop");
    const Vec3 eye = Camera::main()->node().position(), board = driver.find("JeansBackdrop")->position();
    driver.turn(0, -toDegrees(std::atan2(board.y - eye.y, board.z - eye.z)));  // level again
    driver.wait(0.5f);
    EXPECT_FALSE(Sight::screenArea(*driver.find("GazeCanvas/Dot"))->overlaps(nameOnTheBoard()));
}

// A pizza made in the factory stands on the ground between the board's name and the buttons, where it stood over the
// end of the name.
TEST_P(M222001062, WhatTheFactoryMadeLeavesTheBoardsNameWhole) {
    toTheFactorysView();
    press("FactoryPanel/Use_pizza");
    driver.waitFor([&] { return shown("Pizza"); }, "the pizza", 10);
    driver.gaze("JeansBackdrop");  // back up from the buttons
    driver.wait(1);
    const Rect pizza = *Sight::screenArea(*driver.find("Pizza"));
    EXPECT_FALSE(pizza.overlaps(nameOnTheBoard()));
    for (const char* use : {"Use_jeans", "Use_paper", "Use_pizza", "Btn_Back"})
        EXPECT_FALSE(pizza.overlaps(*Sight::screenArea(*driver.find(String("FactoryPanel/") + use)))) << use;
}

// Over the Earth, the heading and the way out stand above it and the activities below, where the heading lay on the
// Earth and the way out across its edge: at rest, on the screen and in the viewer, the Earth meets none of them.
TEST_P(M222001062, TheEarthStandsClearOfItsHeadingAndButtons) {
    enterStep1();
    driver.waitFor([&] { return driver.get<CanvasGroup>("SelectGroup")->interactable; }, "the activities", 40);
    const Rect earth = earthOnTheScreen(driver);
    for (const char* other : {"Heading", "Btn_Quit", "Btn_Distribution", "Btn_Circulation", "Btn_UseFreshwater"})
        EXPECT_FALSE(earth.overlaps(*Sight::screenArea(*driver.find(other)))) << other;
}

// On a large screen, from a water-footprint view, the buildings' signs far off on the step's land go rather than stand
// 5 px high, and read again once the pupil is back among the buildings.
TEST_P(M222001062, TheBuildingsSignsGoFromAfar) {
    const ScreenSize screen(2160, 1080);
    driver.checksLetterSizes = true;
    toTheFactorysView();
    const String house = "HouseBuilding(Clone)/HouseModel/HouseSign";
    driver.gaze(house);  // the view turned towards the land behind the board
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible(house));
    press("FactoryPanel/Btn_Back");
    driver.waitFor([&] { return shown("StepGrid"); }, "the step view", 10);
    driver.wait(2);
    for (const char* sign :
         {"FactoryBuilding(Clone)/FactoryModel/FactorySign", "HouseBuilding(Clone)/HouseModel/HouseSign",
          "PaddyBuilding(Clone)/PaddyModel/PaddySign"}) {
        driver.gaze(sign);
        EXPECT_TRUE(driver.isVisible(sign)) << sign;
    }
}

// On a small tablet the names of the chart's shares show as the chart turns up to the pupil, and read, where lying flat
// as it set out they stood 10 px high.
TEST_P(M222001062, TheChartsNamesReadAsItFliesIn) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enterStep2("Btn_Distribution");
    holdStill();
    pressWhenReady("WaterTouch");
    const auto distribution = driver.get<m222001062_Step2DistributionOfHydrosphere>("Distribution");
    driver.waitFor([&] { return bool(distribution->createdSeaFreshwaterPieChart); }, "the chart", 30);
    for (int step = 0; step < 14; ++step) driver.wait(0.5f);  // its flight, checked as it goes
    for (const char* name : {"SeaLabel", "FreshLabel"}) {
        EXPECT_TRUE(driver.isVisible(distribution->createdSeaFreshwaterPieChart->findDescendant(name))) << name;
    }
}

// While the chart of sea water and fresh water twinkles for a touch, both shares dim and brighten together and the
// sea's share keeps its name in white over it, where the name dimmed with the share to its own colour and the fresh
// share stayed white: over a whole twinkle the brightest of the name's pixels stands out from the ground by 3 to 1, as
// its large letters need, where at the dim end they met it at 1 to 1.
TEST_P(M222001062, TheChartsNameReadsWhileTheChartTwinkles) {
    enterStep2("Btn_Distribution");
    holdStill();
    pressWhenReady("WaterTouch");
    const auto distribution = driver.get<m222001062_Step2DistributionOfHydrosphere>("Distribution");
    driver.waitFor(
        [&] {
            return bool(distribution->createdSeaFreshwaterPieChart) &&
                   bool(distribution->createdSeaFreshwaterPieChart->get<EventTrigger>());
        },
        "the chart taking a touch", 90);
    const Ref<Node> chart = distribution->createdSeaFreshwaterPieChart;
    const Ref<Text3D> name = chart->findDescendant("SeaLabel")->get<Text3D>();
    const auto shareColour = [&](const char* share) {
        return chart->findDescendant(share)->getInChildren<Renderer>()->material()->color();
    };
    const Color sea = shareColour("Sea"), fresh = shareColour("Fresh");
    float weakest = 21;
    bool freshDimmed = false;
    for (int sample = 0; sample < 12; ++sample) {
        driver.wait(0.2f);
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        std::vector<float> ground;
        for (const DrawnShape& shape : DrawnRecord::of(*name)) {
            for (int y = std::max(0, int(shape.area.y)); y < std::min(shot.height(), int(shape.area.max().y)); ++y) {
                for (int x = std::max(0, int(shape.area.x)); x < std::min(shot.width(), int(shape.area.max().x)); ++x)
                    ground.push_back(relativeLuminance(shot.pixel(x, y)));
            }
        }
        ASSERT_FALSE(ground.empty()) << "the sea's name is drawn";
        std::sort(ground.begin(), ground.end());
        const float under = ground[ground.size() / 2], brightest = ground.back();
        weakest = std::min(weakest, (brightest + 0.05f) / (under + 0.05f));
        if (shareColour("Sea") != sea) freshDimmed = freshDimmed || shareColour("Fresh") != fresh;
    }
    EXPECT_GE(weakest, 3.0f);
    EXPECT_TRUE(freshDimmed) << "the fresh share twinkles with the sea's";
}

// The rice grows as rice does, each plant a tuft of thin leaves fanning out from one root, in the paddy's view and on
// the paddy built in the step's view, where a green post of one piece stood for each plant.
TEST_P(M222001062, TheRiceGrowsInTuftsOfLeaves) {
    toTheView("PaddyBuilding", "PaddyPanel");
    press("PaddyPanel/Use_cultivate_rice");
    driver.wait(5);
    std::vector<String> plants;
    for (int plant = 0; plant < 5; ++plant)
        plants.push_back(formatText("PaddyFieldRice/RiceGrow_{0}/RicePlant_{0}", plant));
    for (int plant = 0; plant < 9; ++plant)
        plants.push_back(formatText("PaddyBuilding(Clone)/PaddyModel/PaddyRice/Rice_{0}", plant));
    for (const String& name : plants) {
        SCOPED_TRACE(name);
        const Ref<Node> plant = driver.find(name);
        ASSERT_TRUE(plant);
        std::vector<Bounds> leaves;
        for (const Ref<Node>& part : plant->descendants()) {
            if (const Ref<Renderer> renderer = part->get<Renderer>()) leaves.push_back(renderer->bounds());
        }
        ASSERT_GE(leaves.size(), 6u) << "leaves";
        Bounds tuft = leaves.front();
        float rootLow = leaves.front().min().y, rootHigh = rootLow;
        for (const Bounds& leaf : leaves) {
            tuft.include(leaf);
            rootLow = std::min(rootLow, leaf.min().y), rootHigh = std::max(rootHigh, leaf.min().y);
        }
        const float height = tuft.size.y;
        EXPECT_GT(std::min(tuft.size.x, tuft.size.z), 0.5f * height) << "the leaves fan out";
        EXPECT_LT(rootHigh - rootLow, 0.1f * height) << "from one root";
    }
    if (!viewer) EXPECT_TRUE(driver.isVisible("PaddyFieldRice/RiceGrow_2/RicePlant_2"));
}

INSTANTIATE_TEST_SUITE_P(, M222001062, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& mode) { return mode.param ? "Viewer" : "Tablet"; });

// The Earth beside the title and the choice of the viewer has its lands rising out of the sea, where the two lands lay
// sunk inside the ball and it showed all blue.
TEST(M222001062Title, TheEarthShowsItsLands) {
    Driver driver;
    driver.launch("m222001062");
    driver.untilScene("m222001062_Intro", 30);
    driver.until("Btn_Start");
    for (const bool choosing : {false, true}) {
        SCOPED_TRACE(choosing ? "the choice of the viewer" : "the title");
        if (choosing) {
            driver.tap("Btn_Start");
            driver.untilScene("m222001062_Index", 30);
            driver.until("Btn_Tablet");
        }
        int lands = 0, seen = 0;
        for (const auto& [land, rise] : risesOfLands(driver, "Earth", "Earth")) {
            if (land.find("/Land_") == String::npos) continue;  // not the ice at the poles
            ++lands;
            seen += driver.isVisible(land);
            EXPECT_GT(rise, 0.02f) << land << " is sunk into the Earth";
        }
        EXPECT_GE(lands, 4);
        EXPECT_GE(seen, 1) << "no land faces the pupil";
    }
}

// On a 4:3 tablet the Earth beside the title and the choice of the viewer ran past the right of the screen: it stands
// whole on the screen, from 4:3 to 16:9, and clear of the words and buttons beside it.
TEST(M222001062Title, TheEarthStandsWholeBesideTheTitleOnEveryScreen) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int width, int height) {
        driver.launch("m222001062");
        driver.untilScene("m222001062_Intro", 30);
        driver.until("Btn_Start");
        for (const char* words : {"Heading", "ModeSelect"}) {
            SCOPED_TRACE(words);
            if (String(words) == "ModeSelect") {
                driver.tap("Btn_Start");
                driver.untilScene("m222001062_Index", 30);
                driver.until("Btn_Tablet");
            }
            // Its lands rise out of the ball, and turn to its edge.
            const Rect whole = earthAndLandsOnTheScreen(driver);
            EXPECT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.max().x <= width && whole.max().y <= height)
                << formatText("{0}", whole);
            EXPECT_FALSE(earthOnTheScreen(driver).overlaps(*Sight::screenArea(*driver.find(words))));
        }
    });
}

// The catalogue's second preview draws the lesson's chart of the sea's share and the freshwater's slice, where a wave
// stood for the shares: whole inside the card, with its words on the tag.
TEST(M222001062Title, DrawsTheSharesOfTheWaterInItsPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "m222001062", 4, {{1, "바닷물과 담수의 비율"}});
}

TEST(M222001062Litres, AreGroupedByThreeWithAtMostFourDecimals) {
    const std::pair<double, const char*> cases[] = {
        {12345.5, "12,345.5"}, {0.5, "0.5"}, {12.34567, "12.3457"}, {7, "7"}, {0, "0"}, {1234567.25, "1,234,567.25"}};
    for (const auto& [litres, shown] : cases) EXPECT_EQ(formatLitres(litres), shown) << litres;
}

}  // namespace
}  // namespace vq::app::m222001062
