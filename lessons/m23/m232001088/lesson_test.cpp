#include <gtest/gtest.h>

#include <functional>

#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m232001088/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001088 {
namespace {

using video_lobby::selectByGaze;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

const char* const stars[] = {"Dubhe", "Merak", "Phecda", "Megrez", "Alioth", "Mizar", "Alkaid"};

String nameOf(Driver& driver, const String& star) {
    return driver.get<Text>("Big_Dipper/" + star + "/" + star + "_Text/Name")->text();
}

/// The start by touch: the title, the choice of view, then the two contents.
void start(Driver& driver, bool isHMD) {
    driver.launch("m232001088");
    driver.until("Btn_Start", 30);
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("Btn_Start");
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.wait(0.5f);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_FALSE(driver.isVisible("StartCanvas"));
    EXPECT_EQ(state(), ContentStates::INTRO_01);
    if (!isHMD)
        EXPECT_EQ(driver.find("Telescope/Player/CameraRig/Head")->getAll<grade3_kit::GyroController>().size(), 1);
    driver.until("Btn_Content01", 10);
    EXPECT_TRUE(driver.isVisible("Btn_Content02"));
    // Until they are named, the stars cannot be picked.
    for (const char* star : stars)
        EXPECT_FALSE(driver.get<VizoObjectRayReceiver>(String("Big_Dipper/") + star)->interactable);
    // Nothing is chosen by eyes at rest.
    driver.holdStill(Driver::stillSeconds);
}

/// The seven explained views of the telescope, one step button after another, and back to the two contents.
void telescopeViews(Driver& driver) {
    selectByGaze(driver, "Btn_Content01");
    // The buttons go a quarter of a second after the choice and the narration starts a quarter later.
    driver.untilHidden("Btn_Content01", 1);
    driver.waitFor([&] { return bool(driver.get<AudioSource>("SoundManager")->clip()); }, "the narration", 1);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "001");
    EXPECT_TRUE(driver.isVisible("SunRig/Sun"));
    for (int step = 2; step <= 7; ++step) {
        selectByGaze(driver, "UI_Canvas/Btn_Next");
        EXPECT_EQ(UI_Canvas::Instance()->state, step - 1);
        EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "00" + std::to_string(step));
        EXPECT_TRUE(driver.find("Telescope")->get<Animator>()->state().isName("s" + std::to_string(step)));
    }
    EXPECT_TRUE(driver.isVisible("SunRig/FarStar"));
    selectByGaze(driver, "UI_Canvas/Btn_Complete");
    EXPECT_EQ(UI_Canvas::Instance()->state, 0);
    EXPECT_EQ(UI_Canvas::Instance()->SunRig, driver.find("Telescope/SunRig"));
    EXPECT_FALSE(driver.isVisible("SunRig/Sun"));
    EXPECT_TRUE(driver.isVisible("Btn_Content01"));
    EXPECT_EQ(state(), ContentStates::INTRO_01);
}

/// Finds both constellations, in either order, and names the Big Dipper's stars.
void findConstellations(Driver& driver, bool bigDipperFirst) {
    selectByGaze(driver, "Btn_Content02");
    EXPECT_EQ(state(), ContentStates::DIPPER_02);
    EXPECT_TRUE(driver.isVisible("UI_Description/Img_BG/Page_1"));
    driver.waitFor([] { return state() == ContentStates::DIPPER_FIND_STARS; }, "the constellations", 20);
    const String first = bigDipperFirst ? "Constellation/Big_Dipper" : "Constellation/Casiopea";
    const String second = bigDipperFirst ? "Constellation/Casiopea" : "Constellation/Big_Dipper";
    selectByGaze(driver, first);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), bigDipperFirst ? "Sound_04" : "Sound_03");
    EXPECT_EQ(driver.get<SkinnedMeshRenderer>("Line_Dubhe_Merak")->enabled(), bigDipperFirst);
    // Only the other one can be picked, once its narration has told of it.
    driver.waitFor([&] { return driver.isVisible(bigDipperFirst ? "Page_4" : "Page_2"); }, "the hint", 30);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), bigDipperFirst ? "Sound_06" : "Sound_05");
    EXPECT_FALSE(driver.get<VizoObjectRayReceiver>(first)->interactable);
    EXPECT_TRUE(driver.get<VizoObjectRayReceiver>(second)->interactable);
    selectByGaze(driver, second);
    driver.waitFor([] { return state() == ContentStates::DIPPER_SELECT_STAR; }, "the stars", 30);
    EXPECT_TRUE(driver.get<SkinnedMeshRenderer>("Line_Dubhe_Merak")->enabled());

    selectByGaze(driver, "Btn_Names");
    EXPECT_FALSE(driver.isVisible("Btn_Names"));
    EXPECT_TRUE(driver.isVisible("UI_StarCheck"));
    EXPECT_FALSE(driver.isVisible("UI_StarCheck/Btn_Confirm"));
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->text(), UI_Canvas::instruction);
    for (const char* star : stars) EXPECT_EQ(nameOf(driver, star).find("년"), String::npos);
    driver.untilHidden("UI_StarCheck", 30);
    for (const char* star : stars)
        EXPECT_TRUE(driver.get<VizoObjectRayReceiver>(String("Big_Dipper/") + star)->interactable) << star;
    // The stars lie clear of the eyes at rest.
    driver.turn(0, 0);
    driver.holdStill(Driver::stillSeconds);
}

/// What shows the star in the sky: its sphere until it is first picked, then its small model's star.
String markOf(Driver& driver, const String& star) {
    const String sphere = "Big_Dipper/" + star + "/Sphere";
    return driver.find(sphere)->activeInHierarchy() ? sphere : "Big_Dipper/" + star + "/Solar/Star_01/Sun/Star/Dubhe";
}

/// Picks a star, watches its circle and confirms its distance.
void measure(Driver& driver, const String& star) {
    selectByGaze(driver, markOf(driver, star));
    for (const char* each : stars)
        EXPECT_FALSE(driver.get<VizoObjectRayReceiver>(String("Big_Dipper/") + each)->interactable);
    driver.until("UI_Checking", 10);
    driver.until("UI_StarCheck", 20);
    const Ref<StarAnim> path = driver.find("Big_Dipper/" + star + "/Solar/Star_01/Sun/Star/Dubhe")->get<StarAnim>();
    EXPECT_EQ(path->TempLineRendererPosition.size(), StarAnim::maxPoints);
    EXPECT_TRUE(path->LineChild);
    const BigDipperStar::Row* row = BigDipperStar::rowOf(star);
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->text(), row->result);
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->fontSize(), row->fontSize);
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    EXPECT_FALSE(path->LineChild);
    EXPECT_NE(nameOf(driver, star).find("광년"), String::npos) << star;
}

// Held on the screen at rest, the telescope beside the pupil stands clear of the way on through its explained views:
// its tube lay over the next button's caption.
TEST(M232001088Handheld, TheTelescopeStandsClearOfTheWayOn) {
    onEachScreen({{1024, 600}, {1280, 720}, {1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        start(driver, false);
        selectByGaze(driver, "Btn_Content01");
        for (int step = 1; step < 7; ++step) {
            SCOPED_TRACE(step);
            driver.waitFor([&] { return driver.find("UI_Canvas/Btn_Next")->activeInHierarchy(); }, "the next", 10);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            const std::optional<Rect> scope = Sight::screenArea(*driver.find("Background/Scope"));
            for (const char* part : {"UI_Canvas/Btn_Next", "UI_Canvas/Btn_Next/Caption"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(part));
                ASSERT_TRUE(area) << part;
                EXPECT_TRUE(!scope || !scope->overlaps(*area)) << part;
            }
            selectByGaze(driver, "UI_Canvas/Btn_Next");
        }
    });
}

// In each eye of the viewer, with the head at rest, each of the telescope's explained views reads whole: on a 4:3
// tablet its card ran past both edges of each eye.
TEST(M232001088InTheViewer, EachTelescopeViewsWordsStandWholeInEachEyeAtRest) {
    onEachScreen({{1024, 600}, {1600, 720}, {2224, 1668}, {2732, 2048}}, [](Driver& driver, int, int) {
        start(driver, true);
        selectByGaze(driver, "Btn_Content01");
        for (int step = 1; step <= 7; ++step) {
            SCOPED_TRACE(step);
            const String next = step < 7 ? "UI_Canvas/Btn_Next" : "UI_Canvas/Btn_Complete";
            driver.waitFor([&] { return driver.find(next)->activeInHierarchy(); }, next, 10);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            EXPECT_EQ(outsideEachEye(*driver.find("UI_View")), List<String>{});
            EXPECT_GE(letterPixels(*driver.get<Text>("UI_View/Txt")), ScreenCheck::smallestLetters);
            selectByGaze(driver, next);
        }
    });
}

// In each eye of the viewer, with the head at rest, a star's result reads whole: on a 4:3 tablet its card ran past both
// edges of each eye, the first words of its lines cut away.
TEST(M232001088InTheViewer, EachStarsResultStandsWholeInEachEyeAtRest) {
    onEachScreen({{1600, 720}, {2224, 1668}, {2732, 2048}}, [](Driver& driver, int, int) {
        start(driver, true);
        findConstellations(driver, true);
        for (const char* star : {"Dubhe", "Alkaid"}) {
            SCOPED_TRACE(star);
            selectByGaze(driver, markOf(driver, star));
            driver.waitFor([&] { return driver.find("UI_StarCheck/Btn_Confirm")->activeInHierarchy(); }, "the result",
                           30);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            EXPECT_EQ(outsideEachEye(*driver.find("UI_StarCheck")), List<String>{});
            EXPECT_GE(letterPixels(*driver.get<Text>("UI_StarCheck/Txt")), ScreenCheck::smallestLetters);
            selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
            EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
        }
    });
}

// While a star's circle is measured, its badge hides the stars and lines that lie behind it: through its glass the
// Big Dipper's stars and lines showed nearly as bright as beside it.
TEST(M232001088Stars, TheMeasuringBadgeHidesTheStarsBehindIt) {
    Driver driver;
    start(driver, false);
    findConstellations(driver, true);
    selectByGaze(driver, markOf(driver, "Dubhe"));
    driver.until("UI_Checking", 10);
    Sight::lookAgain();
    const std::optional<Rect> badge = Sight::areaInPicture(*driver.find("UI_Checking"));
    ASSERT_TRUE(badge);
    const auto behind = [&](const String& name) {
        const std::optional<Rect> area = Sight::areaInPicture(*driver.find(name));
        return area && area->overlaps(*badge);
    };
    List<String> hidden;
    for (const char* star : stars)
        if (behind(markOf(driver, star))) hidden.add(star);
    for (const Ref<Node>& line : driver.find("Dipper_Lines")->children())
        if (behind(line->path())) hidden.add(line->name());
    EXPECT_NE(hidden, List<String>{}) << "nothing lies behind the badge";
    EXPECT_EQ(driver.get<Image>("UI_Checking")->color.a, 1.0f);
}

class M232001088 : public testing::TestWithParam<bool> {};

TEST_P(M232001088, PlaysTheTelescopeViewsThenMeasuresTheSevenStarsAndLeaves) {
    Driver driver;
    Log::record();
    start(driver, GetParam());
    telescopeViews(driver);
    EXPECT_EQ(Log::count("ChangeState"), 0) << "the lesson's machine announces nothing";
    findConstellations(driver, GetParam());
    measure(driver, "Dubhe");
    const auto skipShown = [&] { return driver.find("Btn_SkipDistance")->activeInHierarchy(); };
    EXPECT_FALSE(skipShown());
    measure(driver, "Mizar");
    EXPECT_TRUE(skipShown());
    for (const char* star : {"Merak", "Phecda", "Megrez", "Alioth", "Alkaid"}) measure(driver, star);
    driver.until("UI_StarCheck", 10);
    EXPECT_NE(driver.get<Text>("UI_StarCheck/Txt")->text().find("종료버튼"), String::npos);
    EXPECT_FALSE(skipShown());
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    selectByGaze(driver, "UI_Canvas/Btn_Exit");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Stereo::isActive());
}

TEST(M232001088Stars, ARepeatedStarKeepsOneDistanceAndTheSkipFillsTheRestThenTheTextbookQuits) {
    Driver driver;
    start(driver, false);
    findConstellations(driver, true);
    measure(driver, "Dubhe");
    measure(driver, "Dubhe");
    EXPECT_EQ(nameOf(driver, "Dubhe"), "두베 <color=#ffE000>(124광년)</color>");
    EXPECT_FALSE(driver.find("Btn_SkipDistance")->activeInHierarchy());
    measure(driver, "Alkaid");
    selectByGaze(driver, "Btn_SkipDistance");
    EXPECT_EQ(nameOf(driver, "Dubhe"), "두베 <color=#ffE000>(124광년)</color>");
    EXPECT_EQ(nameOf(driver, "Merak"), "메라크 <color=#ffE000>(79.4광년)</color>");
    for (const char* star : stars) EXPECT_NE(nameOf(driver, star).find("광년"), String::npos) << star;
    // The closing panel comes once, after the way back from the star confirmed last, and stays small once closed.
    driver.until("UI_StarCheck", 10);
    EXPECT_FALSE(driver.find("Btn_SkipDistance")->activeInHierarchy());
    EXPECT_NE(driver.get<Text>("UI_StarCheck/Txt")->text().find("종료버튼"), String::npos);
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->fontSize(), 55);
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    EXPECT_EQ(driver.find("UI_StarCheck")->localScale(), Vec3(0.7f, 0.7f, 0.7f));
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    // A star picked after it shows its result at full size, clear of the alert below.
    selectByGaze(driver, markOf(driver, "Megrez"));
    driver.until("UI_StarCheck", 20);
    EXPECT_TRUE(driver.isVisible("UI_Alert"));
    EXPECT_EQ(driver.find("UI_StarCheck")->localScale(), Vec3::one);
    EXPECT_EQ(driver.get<Text>("UI_StarCheck/Txt")->text(), BigDipperStar::rowOf("Megrez")->result);
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_FALSE(driver.isVisible("UI_StarCheck"));
    Node::create("OnHollinPlay");
    selectByGaze(driver, "UI_Canvas/Btn_Exit");
    driver.untilQuit(10);
}

// In each eye of the viewer on a 4:3 tablet the stars' names read from where the constellation is first shown, and with
// their distances on a second line once measured: Mizar's and Alioth's stood 11 pixels high.
TEST(M232001088Stars, OnATabletTheNamesReadInTheViewer) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.checksLetterSizes = true;
    EXPECT_NO_THROW({
        start(driver, true);
        findConstellations(driver, true);
        for (const char* star : {"Mizar", "Alioth"}) measure(driver, star);
    });
}

// A star picked while the skip led to the closing panel began a measurement whose alert lay under that panel.
TEST(M232001088Stars, NoStarIsPickedUntilTheClosingPanelIsConfirmed) {
    Driver driver;
    start(driver, false);
    findConstellations(driver, true);
    measure(driver, "Dubhe");
    measure(driver, "Alkaid");
    selectByGaze(driver, "Btn_SkipDistance");
    EXPECT_FALSE(driver.get<VizoObjectRayReceiver>("Big_Dipper/Megrez")->interactable);
    driver.until("UI_StarCheck", 10);
    EXPECT_FALSE(driver.get<VizoObjectRayReceiver>("Big_Dipper/Megrez")->interactable);
    selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
    EXPECT_TRUE(driver.get<VizoObjectRayReceiver>("Big_Dipper/Megrez")->interactable);
}

// The two contents' captions read on a small tablet and in each eye of the viewer: they stood 11 pixels high.
TEST(M232001088Captions, TheContentsCaptionsAreLargeEnoughToRead) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, isHMD);
            for (const String button : {"Btn_Content01", "Btn_Content02", "Btn_Exit"}) {
                const String caption = button + "/Caption/Text";
                driver.gaze(caption);
                ASSERT_TRUE(driver.isVisible(caption)) << caption;
                EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
            }
        });
    }
}

// Once the stars are named, the Big Dipper's name keeps off the stars' labels however the pupil tilts the phone while
// looking at the middle star, the first or the handle's: tilted by some 50 degrees, the name swung round onto Megrez's
// label.
TEST(M232001088Stars, TheConstellationsNameKeepsOffTheStarsLabelsAsThePhoneTilts) {
    const ScreenSize phone(1334, 750);
    Driver driver;
    start(driver, false);
    findConstellations(driver, true);
    driver.checksScreen = Driver::ScreenChecks::Always;
    for (const char* star : {"Megrez", "Dubhe", "Alioth"}) {
        SCOPED_TRACE(star);
        driver.gaze(String("Big_Dipper/") + star + "/" + star + "_Text/Name");
        for (int step = 0; step < 6; ++step) driver.turn(0, 0, -15);
        for (int step = 0; step < 12; ++step) driver.turn(0, 0, 15);
        driver.turn(0, 0, -90);
    }
}

// The constellations' names, shown as each is found, read from the ground on a small tablet, a 4:3 one and a wide
// phone, before the eyes and in each eye of the viewer: they stood 7 pixels high on the small tablet and 11 on the 4:3
// one.
class M232001088Names : public testing::TestWithParam<std::tuple<bool, int, int>> {};

TEST_P(M232001088Names, TheConstellationsNamesAreLargeEnoughToRead) {
    const auto [isHMD, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    start(driver, isHMD);
    selectByGaze(driver, "Btn_Content02");
    driver.waitFor([] { return state() == ContentStates::DIPPER_FIND_STARS; }, "the constellations", 20);
    for (const String constellation : {"Constellation/Big_Dipper", "Constellation/Casiopea"}) {
        driver.waitFor([&] { return driver.get<VizoObjectRayReceiver>(constellation)->interactable; }, constellation,
                       30);
        selectByGaze(driver, constellation);
        const String name = constellation + "/Title/Plate/Text";
        driver.gaze(name);
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, M232001088Names,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 1600, 1200), std::tuple(true, 1600, 1200),
                                         std::tuple(false, 2400, 1080), std::tuple(true, 2400, 1080)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

// The stars' names, shown once they are named, read from the telescope on a small tablet, before the eyes and in each
// eye of the viewer, and on a wide screen, whether or not their distance has been measured: they stood 8 to 12 pixels
// high on the small tablet.
class M232001088StarNames : public testing::TestWithParam<std::tuple<bool, int, int>> {
protected:
    /// Started before the eyes or in the viewer, with the constellations found and their stars named.
    void SetUp() override {
        start(driver, isHMD);
        findConstellations(driver, isHMD);
    }

    /// Measures the first star, and then the next and skips the rest, checking the star's result and the panel that
    /// closes the measuring as each comes.
    void onTheResultAndTheClosingPanel(const std::function<void(const char*)>& check) {
        selectByGaze(driver, markOf(driver, "Dubhe"));
        driver.until("UI_StarCheck", 20);
        driver.wait(1);
        check("on a star's result");
        selectByGaze(driver, "UI_StarCheck/Btn_Confirm");
        measure(driver, "Mizar");
        selectByGaze(driver, "Btn_SkipDistance");
        driver.until("UI_StarCheck", 30);
        driver.wait(1);
        check("on the closing panel");
    }

    const bool isHMD = std::get<0>(GetParam());
    const ScreenSize screen{std::get<1>(GetParam()), std::get<2>(GetParam())};
    Driver driver;
};

TEST_P(M232001088StarNames, TheStarsNamesAreLargeEnoughToRead) {
    const auto readAll = [&](const char* when) {
        for (const char* star : stars) {
            const String name = String("Big_Dipper/") + star + "/" + star + "_Text/Name";
            driver.gaze(name);
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name << " " << when;
        }
    };
    readAll("named");
    measure(driver, "Dubhe");
    measure(driver, "Mizar");
    selectByGaze(driver, "Btn_SkipDistance");
    readAll("measured");
}

// The result of a star and the panel that closes the measuring read with the way to confirm each, on a small tablet
// before the eyes and in each eye of the viewer, and on a wide screen: the closing panel, shown at 0.4 of a result's
// size, stood 9 pixels high and its button's name 7, and that name on a result stood 11 as the pupil turned to it.
TEST_P(M232001088StarNames, TheResultAndTheClosingPanelRead) {
    const auto readAll = [&](const char* panel) {
        for (const char* at : {"UI_StarCheck/Txt", "UI_StarCheck/Btn_Confirm"}) {
            driver.gaze(at);
            driver.wait(0.3f);
            for (const char* words : {"UI_StarCheck/Txt", "UI_StarCheck/Btn_Confirm/Caption/Text"}) {
                ASSERT_TRUE(driver.isVisible(words)) << words << " " << panel;
                EXPECT_GE(letterPixels(*driver.get<Text>(words)), ScreenCheck::smallestLetters)
                    << words << " " << panel << ", looking at " << at;
            }
        }
    };
    onTheResultAndTheClosingPanel(readAll);
}

// The way to confirm stands at the lower right of a star's result and of the panel that closes the measuring, its name
// on the panel with it: that name hung past the panel's foot, half on it and half on the sky.
TEST_P(M232001088StarNames, TheWayToConfirmStandsWithItsNameOnThePanel) {
    const auto onThePanel = [&](const char* panel) {
        video_lobby::restHead(driver);
        Sight::lookAgain();
        const Rect card = *Sight::screenArea(*driver.find("UI_StarCheck"));
        const Rect name = *Sight::screenArea(*driver.find("UI_StarCheck/Btn_Confirm/Caption"));
        EXPECT_EQ(card.intersection(name), name) << panel;
    };
    onTheResultAndTheClosingPanel(onThePanel);
}

// The way to confirm stands beside the words of a star's result and of the closing panel, not over them: its disc lay
// over the ends of their lower lines.
TEST_P(M232001088StarNames, TheWayToConfirmLeavesTheWordsClear) {
    const auto besideTheWords = [&](const char* panel) {
        video_lobby::restHead(driver);
        Sight::lookAgain();
        const Rect words = *Sight::screenArea(*driver.find("UI_StarCheck/Txt"));
        const Rect button = *Sight::screenArea(*driver.find("UI_StarCheck/Btn_Confirm"));
        const Rect both = words.intersection(button);
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << panel;
    };
    onTheResultAndTheClosingPanel(besideTheWords);
}

// The closing panel sends the pupil to the way out by the name that it bears: it named a button that read otherwise.
TEST_P(M232001088StarNames, TheClosingPanelNamesTheWayOutByItsCaption) {
    onTheResultAndTheClosingPanel([&](const char* panel) {
        if (String(panel) != "on the closing panel") return;
        const String caption = driver.text("UI_Canvas/Btn_Exit/Caption/Text");
        ASSERT_TRUE(driver.isVisible("UI_Canvas/Btn_Exit"));
        EXPECT_NE(driver.text("UI_StarCheck/Txt").find(caption + "버튼"), String::npos) << caption;
    });
}

INSTANTIATE_TEST_SUITE_P(Views, M232001088StarNames,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 1280, 720)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

// On a small tablet, on the screen and in each eye of the viewer, the near star's name in the telescope's views, seen
// with the head at rest, and the stars' names from where they are first shown, as the telescope flies on to them, read:
// they stood 10 to 11 pixels high.
TEST(M232001088StarNames, TheNearStarAndTheNamedStarsReadAllTheWayOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        driver.checksLetterSizes = true;
        start(driver, isHMD);
        selectByGaze(driver, "Btn_Content01");
        for (int step = 1; step <= 7; ++step) {
            const String next = step < 7 ? "UI_Canvas/Btn_Next" : "UI_Canvas/Btn_Complete";
            driver.waitFor([&] { return driver.find(next)->activeInHierarchy(); }, next, 10);
            video_lobby::restHead(driver);
            selectByGaze(driver, next);
        }
        findConstellations(driver, true);
    }
}

// The page that sends the pupil to the constellations reads from where the Big Dipper's button was chosen, all the time
// it shows, while the panels rise to the sky: at the panels' top, it rose out of sight within half a second in each
// eye of the viewer.
TEST(M232001088Description, TheConstellationsPageStaysInSightAsThePanelsRise) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Content02");
            const String page = "UI_Description/Img_BG/Page_1";
            for (float shown = 0; driver.find(page)->activeInHierarchy(); shown += 0.25f) {
                ASSERT_TRUE(driver.isVisible(page)) << "after " << shown << " s";
                driver.wait(0.25f);
            }
            EXPECT_EQ(state(), ContentStates::DIPPER_02);
        });
    }
}

// The hint pages read whole in each eye of the viewer as the pupil finds one constellation and then the other, on
// wide phones, a 4:3 tablet and a small one, their words large enough to read: at the middle of the panels, they stood
// partly past the eye's edge of a pupil turned to a constellation.
TEST(M232001088Description, TheConstellationsPagesOpenWithinEachEyeWhereThePupilLooks) {
    for (const bool bigDipperFirst : {true, false}) {
        SCOPED_TRACE(bigDipperFirst ? "the Big Dipper first" : "Cassiopeia first");
        onEachScreen({{2400, 1080}, {1280, 720}, {2048, 1536}, {1024, 600}}, [&](Driver& driver, int, int) {
            start(driver, true);
            driver.checksLetterSizes = true;  // at every step, as the pages rise with the panels too
            const auto readsWhole = [&](const String& page) {
                driver.waitFor([&] { return driver.isVisible(page); }, page, 30);
                driver.wait(0.2f);
                ASSERT_TRUE(driver.isVisible(page)) << page;
                EXPECT_EQ(outsideEachEye(*driver.find(page)), List<String>{});
            };
            selectByGaze(driver, "Btn_Content02");
            readsWhole("UI_Description/Img_BG/Page_1");
            driver.waitFor([] { return state() == ContentStates::DIPPER_FIND_STARS; }, "the constellations", 20);
            const String first = bigDipperFirst ? "Constellation/Big_Dipper" : "Constellation/Casiopea";
            const String second = bigDipperFirst ? "Constellation/Casiopea" : "Constellation/Big_Dipper";
            selectByGaze(driver, first);
            readsWhole(bigDipperFirst ? "UI_Description/Img_BG/Page_4" : "UI_Description/Img_BG/Page_2");
            driver.waitFor([&] { return driver.get<VizoObjectRayReceiver>(second)->interactable; }, second, 30);
            selectByGaze(driver, second);
            readsWhole("UI_Description/Img_BG/Page_3");
        });
    }
}

TEST(M232001088Handheld, ADragTurnsTheView) {
    Driver driver;
    start(driver, false);
    const Ref<Node> head = driver.find("Telescope/Player/CameraRig/Head");
    const Quat before = head->rotation();
    driver.strokeAt(Vec2(640, 650), {Vec2(-300, 0)});
    driver.wait(0.5f);
    EXPECT_NE(head->rotation(), before);
}

TEST(M232001088Stars, TheTrailFindsTheCircleCentreAtItsNinetiethPointAndStopsAtAHundred) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Orbit:
    position: [0, 0, 10]
    children:
      - Point: {position: [2, 0, 0]}
)");
    driver.find("Orbit")->add<RotateSelf>()->speed = 72;
    driver.wait(0.2f);
    const Ref<StarAnim> path = driver.find("Point")->add<StarAnim>();
    path->OpenAnim();
    driver.wait(4.4f);
    EXPECT_FALSE(path->LineChild);
    EXPECT_EQ(path->centerpoint, Vec3());
    driver.wait(0.3f);
    ASSERT_TRUE(path->LineChild);
    EXPECT_EQ(path->LineChild->name(), "KK");
    EXPECT_NEAR((path->centerpoint - Vec3(0, 0, 10)).length(), 0, 0.05f);
    driver.wait(1);
    EXPECT_EQ(path->TempLineRendererPosition.size(), StarAnim::maxPoints);
    EXPECT_EQ(driver.find("Point")->get<LineRenderer>()->pointCount(), StarAnim::maxPoints);
    path->PlayFlickerling();
    const Ref<LineRenderer> radius = path->LineChild->get<LineRenderer>();
    EXPECT_EQ(radius->points[0], path->centerpoint);
    EXPECT_EQ(radius->points[1], path->TempLineRendererPosition[0]);
    driver.wait(1);
    EXPECT_GT(radius->color.a, 0);
    path->CloseAnim();
    driver.step();
    EXPECT_FALSE(driver.find("Point")->get<LineRenderer>());
    EXPECT_FALSE(driver.find("Point")->find("KK"));
    EXPECT_TRUE(path->TempLineRendererPosition.empty());
    EXPECT_EQ(path->centerpoint, Vec3());
    // Closed early, a trail has no centre.
    path->OpenAnim();
    driver.wait(2);
    path->CloseAnim();
    path->OpenAnim();
    driver.wait(2);
    EXPECT_FALSE(path->LineChild);
}

TEST(M232001088Stars, TheFarthestPointIsLookedForAmongTheFirstEightyNine) {
    List<Vec3> points;
    for (int i = 0; i < 100; ++i) points.add(Vec3(float(i), 0, 0));
    EXPECT_EQ(StarAnim::centreOf(points), Vec3(44, 0, 0));
    EXPECT_EQ(StarAnim::centreOf(List<Vec3>{Vec3(1, 1, 1), Vec3(1, 1, 1)}), Vec3());
    EXPECT_EQ(StarAnim::centreOf({}), Vec3());
}

TEST(M232001088Stars, TheMotionsAndTheSightLineFollowTheirRules) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Blinking: {}
- Homing: {rotation: [0, 300, 0]}
- Target: {position: [0, 0, 4]}
- Sight: {LineRenderer: {}}
)");
    const Ref<RotateSelf> blinking = driver.find("Blinking")->add<RotateSelf>();
    blinking->speed = 90;
    blinking->stopbehaviour = true;
    const Ref<RotateSelf> homing = driver.find("Homing")->add<RotateSelf>();
    homing->speed = 100;
    homing->end = true;
    driver.find("Sight")->add<FixedStarLineSet>()->TargetStar = driver.find("Target");
    driver.wait(0.9f);
    const float turned = driver.find("Blinking")->euler().y;
    EXPECT_GT(turned, 60);
    driver.wait(0.9f);
    EXPECT_NEAR(driver.find("Blinking")->euler().y, 90, 3);
    driver.wait(0.6f);
    EXPECT_GT(driver.find("Blinking")->euler().y, 95);
    // Turning from 300 degrees, it stops once it faces forward.
    driver.wait(1.5f);
    const float yaw = std::fmod(driver.find("Homing")->euler().y + 360, 360.0f);
    EXPECT_TRUE(yaw < 2.5f || yaw > 357.5f) << yaw;
    const Ref<LineRenderer> line = driver.get<LineRenderer>("Sight");
    ASSERT_EQ(line->pointCount(), 3);
    EXPECT_EQ(line->points[1], Vec3(0, 0, 4));
    EXPECT_EQ(line->points[2], Vec3(0, 0, -1));
}

TEST(M232001088Panels, TheFlickeringTextFadesInAndOutAndTheRowKeepsItsMargins) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    use: theme/canvas
    children:
      - Notice: {use: theme/label, text: 측정 중}
      - Row: {size: [400, 100]}
)");
    driver.find("Notice")->add<TextFlicker>();
    const Ref<textform> row = driver.find("Row")->add<textform>();
    row->x = 12;
    row->y = 7;
    row->spacing = 5;
    driver.wait(1.55f);
    EXPECT_GT(driver.get<Text>("Notice")->color.a, 0.95f);
    driver.wait(1.55f);
    EXPECT_LT(driver.get<Text>("Notice")->color.a, 0.1f);
    const Ref<RowLayout> layout = driver.get<RowLayout>("Row");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->padding().left, 12);
    EXPECT_EQ(layout->padding().bottom, 7);
    EXPECT_EQ(layout->padding().right, 0);
    EXPECT_EQ(layout->spacing(), 5);
}

TEST(M232001088Panels, TheStepsStopAfterTheSixthAndAPageBeyondThePopupKeepsItOpen) {
    Driver driver;
    start(driver, false);
    UI_Canvas& panels = *UI_Canvas::Instance();
    for (int i = 0; i < 8; ++i) panels.GoAnim();
    EXPECT_EQ(panels.state, 6);
    EXPECT_TRUE(driver.find("Telescope")->get<Animator>()->state().isName("s7") ||
                driver.find("Telescope")->get<Animator>()->state().isName("Idle"));
    panels.Complete();
    EXPECT_EQ(panels.state, 0);
    // The pages stand where the content buttons are, which the lesson puts away before it shows any.
    panels.Btn_Content01->hide();
    panels.Btn_Content02->hide();
    bool called = false;
    panels.ShowDescriptionPopup(5, 1, [&] { called = true; });
    driver.wait(2);
    EXPECT_TRUE(driver.find("UI_Description")->activeInHierarchy());
    EXPECT_FALSE(called);
    panels.ShowDescriptionPopup(2, 1, [&] { called = true; });
    EXPECT_TRUE(driver.isVisible("Page_2"));
    driver.wait(1.2f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(driver.find("UI_Description")->activeInHierarchy());
    const List<Ref<Node>> all = GetChildObjectRecursive(driver.find("UI_Description"));
    EXPECT_EQ(all[0]->name(), "Img_BG");
    EXPECT_EQ(all[1]->name(), "Page_0");
    EXPECT_EQ(all[2]->name(), "Emoji");
}

INSTANTIATE_TEST_SUITE_P(Modes, M232001088, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

}  // namespace
}  // namespace vq::app::m232001088
