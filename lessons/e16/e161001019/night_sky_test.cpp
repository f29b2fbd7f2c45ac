#include <gtest/gtest.h>

#include "frameworks/page_book/book_viewer_test.h"
#include "lessons/e16/e161001019/night_sky.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001019 {
namespace {

class E161001019 : public testing::Test {
protected:
    void launch(const String& mode) {
        driver.launch("e161001019");
        driver.tap(mode);
        driver.until("Btn_Summer", 5);
        driver.wait(1);
    }
    void untilCaption(const String& line) {
        driver.waitFor([&] { return driver.isVisible("NightCaption") && driver.text("NightCaption") == line; }, line,
                       45);
    }
    /// Until the season's night has been narrated and its controls are up.
    void untilNight() {
        // In the viewer the narration stands at the top of the wide screen, perhaps out of sight of the eyes.
        driver.waitFor([&] { return driver.find("NightCaption")->activeInHierarchy(); }, "the night's narration", 45);
        driver.until("GroundUI", 20);
    }
    Ref<StarItem> star(const String& name) { return StarManager::Instance()->FindStar(name); }
    bool live(const String& name) { return bool(star(name)->boxCollider); }
    float thickness(const char* material) { return Assets::find<Material>(material)->getFloat("_Thickness"); }

    Driver driver;
};

TEST_F(E161001019, TheSummerEveningBringsItsConstellationsUpInTheSouth) {
    launch("3D로 보기");
    driver.tap("Btn_Summer");
    const Ref<Earth> earth = Earth::Instance();
    driver.waitFor([&] { return earth->fLock && earth->timer <= 0; }, "the Earth at its summer place", 5);
    EXPECT_EQ(earth->fRoate, 270);
    driver.tap("Earth");
    driver.until("SummerGround", 5);
    EXPECT_FALSE(driver.find("SpringGround")->active());
    EXPECT_FALSE(driver.find("StarField")->active()) << "it is day";
    EXPECT_FALSE(driver.isVisible("GroundUI"));

    untilCaption("여름에 보이는 밤하늘입니다.");
    EXPECT_NEAR(driver.find("StarField")->localEuler().x, 360 - 37, 0.01f) << "tilted to the pupil's latitude";
    EXPECT_EQ(driver.get<Camera>("SkyCamera")->clear, CameraClear::Color);
    driver.until("GroundUI", 20);

    // The overlay: the Little Dipper only gives the North Star; the first three of a season are coloured.
    EXPECT_EQ(StarManager::Instance()->listStar.size(), 13);
    EXPECT_FALSE(star("UrsaMinor"));
    ASSERT_TRUE(StarItem::mainStar);
    struct Row {
        const char* name;
        Color colour;
    };
    for (const Row& row :
         {Row{"Lyra", Color(1, 1, 0, 1)}, Row{"Cygnus", Color(0, 1, 0, 1)}, Row{"Aquila", Color(1, 0, 1, 1)},
          Row{"Scorpius", Color::white}, Row{"Leo", Color(1, 1, 0, 1)}})
        EXPECT_EQ(star(row.name)->defColor, row.colour) << row.name;
    EXPECT_TRUE(live("Lyra"));
    EXPECT_FALSE(live("Orion")) << "only the season's constellations answer the gaze";

    driver.tap("Btn_Main");
    EXPECT_TRUE(star("Cygnus")->isOn);
    EXPECT_FALSE(star("Leo")->isOn);
    driver.tap("Btn_All");
    EXPECT_EQ(thickness("AllLines"), 3);
    EXPECT_EQ(thickness("SeasonLines"), 0);
    driver.tap("Btn_Main");
    EXPECT_FALSE(star("Cygnus")->isOn);
    EXPECT_FALSE(live("Cygnus")) << "with every line shown, the season's constellations stay quiet";
    driver.tap("Btn_All");
    EXPECT_TRUE(live("Cygnus"));

    driver.tap("Btn_StarImg");
    EXPECT_TRUE(driver.find("Lyra_Picture")->active());
    EXPECT_FALSE(driver.find("Leo_Picture")->active());

    driver.tap("Btn_Next");
    driver.until("FallGround", 5);
    EXPECT_FALSE(driver.find("Lyra_Picture")->active()) << "a new evening starts without pictures";
    EXPECT_FALSE(driver.isVisible("GroundUI"));
    untilCaption("가을에 보이는 밤하늘입니다.");
    driver.until("GroundUI", 20);
    EXPECT_TRUE(live("Pegasus"));
    EXPECT_FALSE(live("Lyra"));

    driver.tap("Btn_Home");
    driver.until("Btn_Summer", 5);
    EXPECT_FALSE(driver.find("Ground")->activeInHierarchy());
}

// On a small phone the south's mark on the ground, farther off than the east's and the west's, reads as the day of
// the season's sky comes, where it stood 11 pixels high.
TEST_F(E161001019, OnASmallPhoneTheSouthsMarkIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    launch("3D로 보기");
    driver.tap("Btn_Summer");
    driver.waitFor([&] { return Earth::Instance()->fLock && Earth::Instance()->timer <= 0; }, "the Earth in summer", 5);
    driver.tap("Earth");
    driver.until("SummerGround", 5);
    driver.checksLetterSizes = true;
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("SouthMark"));
}

// Each summer constellation's picture spreads over its stars, as its figure, and carries no words: the pictures were
// cards as wide as a small constellation, which left most of the swan's and the scorpion's stars beside them, and
// wrote the name under the emoji some 9 pixels high, under the name the overlay writes large.
TEST_F(E161001019, TheSummerPicturesSpreadOverTheirStars) {
    launch("3D로 보기");
    driver.tap("Btn_Summer");
    driver.waitFor([&] { return Earth::Instance()->fLock && Earth::Instance()->timer <= 0; }, "the Earth in summer", 5);
    driver.tap("Earth");
    untilNight();
    driver.tap("Btn_Main");
    driver.tap("Btn_StarImg");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const char* name : {"Lyra", "Cygnus", "Aquila", "Scorpius"}) {
        SCOPED_TRACE(name);
        const Ref<Node> picture = driver.find(String(name) + "_Picture");
        EXPECT_TRUE(Assets::find<Texture>(String(name) + "_picture")->caption.empty());
        const std::optional<Rect> area = Sight::screenArea(*picture);
        ASSERT_TRUE(area) << "the picture is drawn";
        int dots = 0, covered = 0;
        for (const Ref<StarUI>& line : star(name)->listStar) {
            for (const Ref<Image>& dot : {line->start, line->end}) {
                const std::optional<Rect> at = Sight::screenArea(dot->node());
                if (!at) continue;
                ++dots;
                covered += area->contains(at->center());
            }
        }
        ASSERT_GT(dots, 3);
        EXPECT_GE(covered, dots * 0.8f) << "of " << dots << " stars, " << covered << " lie on the figure";
    }
}

TEST_F(E161001019, InTheViewerTheWinterSkyIsReachedThroughTheEarthAndDrawnByTheGaze) {
    launch("VR로 보기");
    EXPECT_EQ(driver.find("Book")->get<Canvas>()->mode(), CanvasMode::World);
    driver.holdStill(Driver::stillSeconds);  // at each screen and after each choice the eyes rest, and choose nothing
    driver.gaze("Btn_Winter");
    driver.wait(2);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_ToEarth");
    driver.wait(2);
    // The caption stands at the top of the wide screen, out of sight of the eyes still down at the button.
    driver.waitFor([&] { return driver.find("EarthCaption/Winter")->activeInHierarchy(); }, "the winter Earth", 3);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_ToGround");
    driver.wait(2);
    driver.until("WinterGround", 6);
    driver.holdStill(Driver::stillSeconds);
    untilNight();
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(live("Orion"));

    const Ref<StarItem> orion = star("Orion");
    driver.gaze("/Book/Stars/Orion/TouchArea");
    driver.waitFor([&] { return orion->GetUI(0)->isSelect; }, "Orion drawn", 2);
    EXPECT_FALSE(driver.isVisible("Reticle"));
    driver.gaze("GroundTitle");
    driver.waitFor([&] { return !orion->GetUI(0)->isSelect; }, "Orion undrawn", 2);
    EXPECT_TRUE(driver.find("Reticle")->active());
}

// In the viewer of a small tablet the book stands as a wide screen that the pupil turns to read: on each page every
// text reads in each eye and every control lies whole within it. On a screen as wide as one eye the words stood 6 to 8
// pixels high.
TEST_F(E161001019, InTheViewerOfASmallTabletEveryPageReadsInEachEye) {
    const ScreenSize screen(1024, 600);
    launch("VR로 보기");
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the orbit";
    driver.gaze("Btn_Winter");
    driver.wait(2);
    driver.gaze("Btn_ToEarth");
    driver.wait(2);
    driver.waitFor([&] { return driver.find("EarthCaption/Winter")->activeInHierarchy(); }, "the winter Earth", 3);
    driver.wait(1);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the Earth";
    driver.gaze("Btn_ToGround");
    driver.wait(2);
    driver.waitFor([&] { return driver.find("NightCaption")->activeInHierarchy(); }, "the night's narration", 45);
    driver.wait(1);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the narration";
    driver.waitFor([&] { return driver.find("GroundUI")->activeInHierarchy(); }, "the night's controls", 20);
    driver.wait(1);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the night's controls";
}

// In the viewer the sky's picture covers the book's face to its edges, the Sun, the orbit and the sky behind the pages:
// it had shrunk to nothing, and the book stood black but for its card and buttons.
TEST_F(E161001019, InTheViewerTheSkysPictureCoversTheBook) {
    launch("VR로 보기");
    const std::array<Vec3, 4> face = driver.get<UiRect>("Book")->worldCorners();
    const std::array<Vec3, 4> picture = driver.get<UiRect>("SkyPicture")->worldCorners();
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_LT(distance(picture[corner], face[corner]), 0.01f) << "corner " << corner;
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible("SkyPicture"));
}

// In the viewer of a small tablet and of a 4:3 one, whose eyes are the narrowest, what the pupil looks at on the way to
// the night sky reads in each eye as the eyes rest on it: the first page's words (11 pixels high on the 4:3 tablet),
// its seasons and its way to the Earth, the Earth page's way to the night sky at its corner (they stood 11 to just
// under 12 pixels high), and the night's controls wherever along their row the pupil looks (the lines' and the
// constellations' toggles stood 10 and 11 pixels high while the gaze rested on the controls at the side, and on the
// 4:3 tablet the whole row 11).
TEST(E161001019Pages, InTheViewerThePagesWaysOnAndTheNightsControlsReadWhereverTheEyesRest) {
    onEachScreen({{1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        const auto lookAtEach = [&](std::initializer_list<const char*> controls) {
            driver.checksLetterSizes = true;
            for (const char* control : controls) {
                SCOPED_TRACE(control);
                driver.gaze(control);
                driver.step();
            }
            driver.checksLetterSizes = false;
        };
        driver.launch("e161001019");
        driver.tap("VR로 보기");
        driver.until("Btn_Summer", 5);
        driver.wait(1);
        lookAtEach({"AllText", "Btn_Spring", "Btn_Summer", "Btn_Fall", "Btn_Winter", "Btn_ToEarth"});
        driver.gaze("Btn_Winter");
        driver.wait(2);
        driver.gaze("Btn_ToEarth");
        driver.wait(2);
        driver.waitFor([&] { return driver.find("EarthCaption/Winter")->activeInHierarchy(); }, "the winter Earth", 3);
        driver.wait(1);
        lookAtEach({"Btn_ToGround"});
        driver.wait(2);
        driver.waitFor([&] { return driver.find("GroundUI")->activeInHierarchy(); }, "the night's controls", 60);
        driver.wait(1);
        lookAtEach({"Btn_Prev", "Btn_All", "Btn_Main", "Btn_StarImg", "Btn_Next"});
    });
}

// The names of the four places on the orbit read at the size of the smallest letters anywhere, the far ones drawn
// larger: spring's, behind the sun, was 7 pixels high on a phone of 1024 × 600 and those at the sides 9; summer's and
// winter's, at the sides of the view, were 11 there as the pupil turned to read them.
TEST(E161001019Orbit, TheSeasonsNamesOnTheOrbitAreLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e161001019");
        driver.tap("3D로 보기");
        driver.until("Btn_Summer", 5);
        for (const char* mark : {"SpringMark", "SummerMark", "FallMark", "WinterMark"}) {
            const Ref<Text> name = driver.get<Text>(mark);
            ASSERT_TRUE(driver.isVisible(mark)) << mark;
            EXPECT_GE(letterPixels(*name), ScreenCheck::smallestLetters) << mark;
        }
        driver.checksLetterSizes = true;
        driver.wait(1);
    });
}

// Each season's name on the orbit stands clear of the Sun and of the Earth at each of its places, on the screen and in
// each eye of the viewer: autumn's, on the near side of the ring, stood over the foot of the Sun's disc.
TEST(E161001019Orbit, TheSeasonsNamesStandClearOfTheSunAndOfTheEarthAtEachOfItsPlaces) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(mode);
            const bool viewer = String(mode) == "VR로 보기";
            driver.launch("e161001019");
            driver.tap(mode);
            driver.until("Btn_Summer", 5);
            driver.wait(1);
            for (int season = SPRING; season <= WINTER; ++season) {
                const char* const keys[] = {"Spring", "Summer", "Fall", "Winter"};
                SCOPED_TRACE(keys[season]);
                const String button = String("Btn_") + keys[season];
                if (viewer) {
                    driver.holdStill(Driver::stillSeconds);
                    driver.gaze(button);
                } else {
                    driver.tap(button);
                }
                const Ref<Earth> earth = Earth::Instance();
                driver.waitFor([&] { return earth->seasonType == season && earth->fLock && earth->timer <= 0; },
                               "the Earth at its place", 8);
                driver.step();
                const std::map<Eye, Rect> sun = areaInEachEye<Renderer>(*driver.find("Orbit/Sun")),
                                          globe = areaInEachEye<Renderer>(*driver.find("Earth"));
                for (const char* mark : {"SpringMark", "SummerMark", "FallMark", "WinterMark"}) {
                    for (const auto& [eye, name] : areaInEachEye(*driver.find(mark))) {
                        SCOPED_TRACE(String(mark) + " in eye " + toText(int(eye)));
                        EXPECT_FALSE(name.overlaps(sun.at(eye))) << "over the Sun";
                        EXPECT_FALSE(name.overlaps(globe.at(eye))) << "over the Earth";
                    }
                }
            }
        }
    });
}

}  // namespace
}  // namespace vq::app::e161001019
