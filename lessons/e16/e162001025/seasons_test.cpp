#include <gtest/gtest.h>

#include "frameworks/page_book/book_viewer_test.h"
#include "lessons/e16/e162001025/seasons.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162001025 {
namespace {

/// Launches the lesson on the screen, sends the Earth to winter and picks it there: its close-up starts.
void pickTheWinterEarthOnTheScreen(Driver& driver) {
    driver.launch("e162001025");
    driver.tap("Btn_Screen");
    driver.until("Btn_Winter");
    driver.tap("Btn_Winter");
    driver.wait(3.2f);
    driver.tap("Earth");
}

/// Waits for the ground page, which in the viewer comes up whether or not the eyes see its start control.
void untilTheGround(Driver& driver, float seconds) {
    driver.waitFor([&] { return driver.find("Btn_Start")->activeInHierarchy(); }, "the ground", seconds);
}

class E162001025 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162001025");
        driver.tap("Btn_Screen");
        driver.until("Btn_Summer");
    }

    /// Sends the Earth to the season, picks it there, and waits for the ground.
    void goToGround(const String& button) {
        driver.tap(button);
        driver.wait(3.2f);
        driver.tap("Earth");
        driver.until("EarthCaption", 3);
        driver.waitFor([&] { return driver.isVisible("Btn_Start"); }, "the ground", 25);
    }

    bool voicePlaying(const String& name) { return driver.get<AudioSource>(name)->isPlaying(); }

    Driver driver;
};

TEST_F(E162001025, ThePupilFollowsASummerDayFromSunriseOverNoonToSunsetAndMovesOnToAutumn) {
    driver.tap("Btn_Summer");
    driver.wait(1.5f);
    EXPECT_FALSE(driver.get<Collider>("Earth")->enabled()) << "the travelling Earth cannot be picked";
    driver.wait(1.7f);
    driver.tap("Earth");
    driver.until("EarthCaption/Summer", 3);
    EXPECT_TRUE(driver.isVisible("SummerFilm"));
    EXPECT_FALSE(driver.isVisible("WinterFilm"));
    const Ref<AnimationController> film = driver.get<AnimationController>("SummerFilm");
    driver.wait(1.5f);
    EXPECT_EQ(film->index, 0) << "the film holds its first pose for 2 s";
    driver.waitFor([&] { return film->index == 2; }, "both narration lines", 12);
    driver.waitFor([&] { return driver.isVisible("Btn_Start"); }, "the ground", 20);
    EXPECT_TRUE(driver.isVisible("DaySummer"));
    EXPECT_TRUE(driver.isVisible("SummerGround"));
    EXPECT_EQ(driver.text("DayLength"), "낮의 길이 : 0시간 0분");
    EXPECT_FALSE(driver.isVisible("Btn_Play"));

    driver.tap("Btn_Start");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Btn_Start"));
    EXPECT_TRUE(driver.isVisible("Btn_Stop"));
    driver.waitFor([&] { return driver.isVisible("NoonAngle/Summer"); }, "noon", 20);
    EXPECT_TRUE(voicePlaying("NoonVoice1"));
    EXPECT_TRUE(driver.isVisible("Btn_Play"));
    const String atNoon = driver.text("DayLength");
    EXPECT_EQ(atNoon, "낮의 길이 : 7시간 23분");
    const Vec3 sun = driver.find("SummerGround/Sunlight")->forward();
    EXPECT_NEAR(std::asin(-sun.y) * 180 / 3.1415927f, 76, 1.5f) << "the summer sun stands high at noon";
    driver.wait(2);
    EXPECT_EQ(driver.text("DayLength"), atNoon) << "the sun waits at noon";

    driver.tap("Btn_Play");
    driver.wait(5);
    driver.tap("Btn_Stop");
    const String paused = driver.text("DayLength");
    driver.wait(2);
    EXPECT_EQ(driver.text("DayLength"), paused);
    driver.tap("Btn_Play");
    driver.waitFor([&] { return driver.isVisible("Btn_Play"); }, "sunset", 20);
    const String atSunset = driver.text("DayLength");
    EXPECT_EQ(atSunset, "낮의 길이 : 14시간 47분");

    driver.tap("Btn_Next/Fall");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("FallGround"));
    EXPECT_TRUE(driver.isVisible("DayFall"));
    EXPECT_EQ(driver.text("DayLength"), "낮의 길이 : 0시간 0분");
    EXPECT_TRUE(driver.isVisible("Btn_Prev/Summer"));
    EXPECT_TRUE(driver.isVisible("Btn_Next/Winter"));

    driver.tap("Btn_Home");
    driver.until("Btn_Spring", 2);
    EXPECT_TRUE(driver.isVisible("Earth"));
    driver.tap("Btn_Quit");
    driver.untilScene("Main");
}

// Each season's Earth close up leans its axis to its sun as it leans on the orbit: in summer the north end towards
// the sun, in winter away from it, in spring and autumn across the way to it, forwards and back as on the orbit.
// Summer's and winter's had swapped their leans, so that the summer Earth turned its north end away from the sun
// while the narration told the opposite.
TEST_F(E162001025, EachSeasonsEarthCloseUpLeansItsAxisToTheSunAsOnTheOrbit) {
    // The axis's north end in the frame of the way to the sun, the plane's up and the third way across both.
    const auto leanTo = [](const Node& axis, Vec3 sun, Vec3 up) {
        const Vec3 toSun = (sun - axis.position()).normalized(), across = cross(up, toSun).normalized();
        return Vec3(dot(axis.up(), toSun), dot(axis.up(), cross(toSun, across)), dot(axis.up(), across));
    };
    const struct {
        const char *button, *film;
        float toTheSun;  // degrees between the axis's north end and the way to the sun
    } seasons[] = {{"Btn_Spring", "SpringFilm", 90},
                   {"Btn_Summer", "SummerFilm", 66.5f},
                   {"Btn_Fall", "FallFilm", 90},
                   {"Btn_Winter", "WinterFilm", 113.5f}};
    for (const auto& season : seasons) {
        SCOPED_TRACE(season.film);
        driver.tap(season.button);
        driver.wait(3.2f);
        const Vec3 onTheOrbit =
            leanTo(*driver.find("EarthTilt"), driver.find("Sun")->position(), driver.find("Orbit")->up());
        EXPECT_NEAR(std::acos(onTheOrbit.x) * 180 / 3.1415927f, season.toTheSun, 1);
        driver.tap("Earth");
        driver.until("EarthCaption", 3);
        ASSERT_TRUE(driver.isVisible(season.film));
        const Vec3 closeUp =
            leanTo(*driver.find(String(season.film) + "/Tilt"), driver.find("FilmSun")->position(), Vec3::up);
        EXPECT_LT(angleBetween(closeUp, onTheOrbit), 2) << toText(closeUp) << " on the orbit " << toText(onTheOrbit);
        driver.tap("Btn_Home");
        driver.until("Btn_Spring", 2);
    }
}

// The wait from the end of the Earth close up to the ground ends with its page: a pupil who goes home then stays on the
// orbit, and one who goes on to the ground at once and starts the sun is not taken to the ground a second time, which
// stopped the sun again. Both had happened 2.5 s after the film's end.
TEST_F(E162001025, LeavingTheEarthCloseUpEndsItsWaitForTheGround) {
    const auto filmEnded = [&] {
        driver.tap("Btn_Summer");
        driver.wait(3.2f);
        driver.tap("Earth");
        driver.until("EarthCaption", 3);
        const Ref<AnimationController> film = driver.get<AnimationController>("SummerFilm");
        const Ref<ClipPlayer> clip = driver.get<ClipPlayer>("SummerFilm");
        driver.waitFor([&] { return film->index == 2; }, "both lines", 12);
        driver.waitFor([&] { return !clip->isPlaying(); }, "the film's end", 12);
        driver.wait(0.5f);
    };
    filmEnded();
    driver.tap("Btn_Home");
    driver.until("Btn_Spring", 2);
    driver.wait(4);
    EXPECT_TRUE(driver.isVisible("Btn_Spring"));
    EXPECT_FALSE(driver.isVisible("Btn_Start"));

    filmEnded();
    driver.tap("Btn_ToGround");
    driver.waitFor([&] { return driver.isVisible("Btn_Start"); }, "the ground", 5);
    driver.tap("Btn_Start");
    driver.wait(4);
    EXPECT_TRUE(driver.isVisible("Btn_Stop")) << "the sun runs on";
    EXPECT_NE(driver.text("DayLength"), "낮의 길이 : 0시간 0분");
}

// Leaving the ground while the sun climbs stops it there: it reached noon on the page left behind, whose noon step
// could no longer start its wait for the noon's height, and said so in the log.
TEST_F(E162001025, LeavingTheGroundStopsTheSun) {
    goToGround("Btn_Summer");
    driver.tap("Btn_Start");
    driver.wait(2);
    Log::record();
    driver.tap("Btn_Home");
    driver.until("Btn_Spring", 2);
    driver.wait(1);
    EXPECT_FALSE(driver.get<DayAndNightSkyBox>("Lesson")->testRoll) << "the sun still climbs";
    driver.wait(20);
    EXPECT_EQ(Log::count("cannot start"), 0);
}

// Each season's Earth close up tells its two lines whole, one after the other, before the film ends and the lesson
// moves on to the ground: the second line of summer and of winter began while the first was still being told, and
// cut its last words.
TEST_F(E162001025, EachSeasonsEarthCloseUpTellsBothItsLinesWhole) {
    for (const auto& [button, film] : {std::pair("Btn_Spring", "SpringFilm"), std::pair("Btn_Summer", "SummerFilm"),
                                       std::pair("Btn_Fall", "FallFilm"), std::pair("Btn_Winter", "WinterFilm")}) {
        SCOPED_TRACE(film);
        driver.tap(button);
        driver.wait(3.2f);
        driver.tap("Earth");
        driver.until("EarthCaption", 3);
        const Ref<AudioSource> voice = driver.get<AudioSource>(film);
        const Ref<AnimationController> lines = driver.get<AnimationController>(film);
        List<Shared<AudioClip>> told;
        float heard = 0;  // seconds into the line last heard
        while (driver.isVisible(film)) {
            if (voice->isPlaying()) {
                if (told.empty() || voice->clip() != told.last()) {
                    if (!told.empty())
                        EXPECT_GE(heard, told.last()->length() - 0.1f) << told.last()->name() << " cut short";
                    told.add(voice->clip());
                }
                heard = voice->time();
            }
            driver.step();
        }
        ASSERT_EQ(told, lines->listSnd);
        EXPECT_GE(heard, told.last()->length() - 0.1f) << told.last()->name() << " cut short";
        driver.waitFor([&] { return driver.isVisible("Btn_Start"); }, "the ground", 20);
        driver.tap("Btn_Home");
        driver.until("Btn_Spring", 2);
    }
}

// The Earth close up and the sun it leans to lie whole on the screen, on a 4:3 tablet as on wider screens: on the
// tablet the sun stood all but wholly past the left edge, and the Earth leant to nothing.
TEST(E162001025Film, TheEarthCloseUpAndItsSunLieWholeOnTheScreen) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        pickTheWinterEarthOnTheScreen(driver);
        driver.until("EarthCaption", 3);
        const Rect screen(0, 0, float(width), float(height));
        for (const char* part : {"FilmSun", "WinterFilm/Tilt/Globe/Ball"}) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(area) << part;
            EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->max().x <= screen.max().x &&
                        area->max().y <= screen.max().y)
                << part << " spans " << area->x << ".." << area->max().x << " x " << area->y << ".." << area->max().y;
        }
    });
}

/// What of the part that the lesson's camera draws into the book's picture lies past an edge of an eye, as the book
/// shows that picture to each: its place in the picture carried onto the picture's own rectangle in that eye.
List<String> outsideEachEyeOnTheBook(Driver& driver, const Node& part) {
    Sight::lookAgain();
    std::optional<DrawnShape> drawn;
    for (const Ref<Renderer>& renderer : part.getAllInChildren<Renderer>())
        for (const DrawnShape& shape : DrawnRecord::of(*renderer))
            if (shape.inTexture) drawn = shape;
    if (!drawn) return {part.path() + " is not drawn into the book's picture"};
    const Rect &picture = drawn->picture, &whole = drawn->whole;
    List<String> faults;
    for (const DrawnShape& book : DrawnRecord::of(*driver.get<RawImage>("SkyPicture"))) {
        if (book.eye == Eye::None) continue;
        const Rect& face = book.whole;
        const Rect seen(face.x + (whole.x - picture.x) / picture.width * face.width,
                        face.y + (whole.y - picture.y) / picture.height * face.height,
                        whole.width / picture.width * face.width, whole.height / picture.height * face.height);
        const Rect& eye = book.picture;
        if (seen.x < eye.x - 2 || seen.y < eye.y - 2 || seen.max().x > eye.max().x + 2 ||
            seen.max().y > eye.max().y + 2)
            faults.add(part.path() + " runs past the edge of the " + (book.eye == Eye::Left ? "left" : "right") +
                       " eye");
    }
    return faults;
}

// In the viewer the Earth close up and the sun it leans to lie whole in each eye while the head rests, on a small
// tablet and a 4:3 one as on wider screens, as every season's film stands at the same place: on the small tablet the
// sun stood half past the left edge of each eye, and the Earth leant to a half.
TEST(E162001025Viewer, AtRestTheEarthCloseUpAndItsSunLieWholeInEachEye) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162001025");
        driver.tap("VR로 보기");
        driver.until("Btn_Winter", 5);
        driver.gaze("Btn_Winter");
        driver.waitFor([&] { return driver.find("Btn_EarthClose")->active(); }, "the Earth to rest in winter", 10);
        driver.gaze("Btn_EarthClose");
        driver.until("EarthCaption/Winter", 5);
        driver.gaze("Book");  // the head back at rest
        for (const char* part : {"FilmSun", "WinterFilm/Tilt/Globe/Ball"})
            EXPECT_EQ(outsideEachEyeOnTheBook(driver, *driver.find(part)), List<String>{});
    });
}

// At noon the sun stands in sight over the south mark while its height is told beside the day's length, in summer
// as high as it climbs and in winter as low: the summer sun stood under the words that told its height.
TEST_F(E162001025, AtNoonNothingOfThePageLiesOverTheSun) {
    goToGround("Btn_Summer");
    for (const auto& [season, next] :
         {std::pair("Summer", "Btn_Next/Fall"), std::pair("Fall", "Btn_Next/Winter"), std::pair("Winter", "")}) {
        SCOPED_TRACE(season);
        driver.tap("Btn_Start");
        driver.waitFor([&] { return driver.isVisible(String("NoonAngle/") + season); }, "noon", 20);
        const Ref<Node> sun = driver.find(String(season) + "Ground/Sunlight/SunDisk");
        ASSERT_TRUE(driver.isVisible(sun));
        const std::optional<Rect> disc = Sight::screenArea(*sun);
        ASSERT_TRUE(disc);
        for (const Ref<Image>& part : driver.find("Sheet")->getAllInChildren<Image>()) {
            if (!driver.isVisible(part->node())) continue;
            const std::optional<Rect> area = Sight::screenArea(part->node());
            EXPECT_FALSE(area && area->overlaps(*disc)) << part->node().path() << " lies over the sun";
        }
        if (*next) driver.tap(next);
    }
}

// On the ground, tilting the device sideways swings the view round the stick, a quarter turn at most, and tilting it
// the other way swings it back and on round the other side; back on the orbit the view stands as at first. Nothing
// read the device's tilt: the camera that the page watched never turned.
TEST_F(E162001025, TiltingTheDeviceSidewaysSwingsTheViewRoundTheGround) {
    goToGround("Btn_Summer");
    const Ref<Node> rig = driver.find("CameraRig");
    const Vec3 stick = driver.find("SummerGround/Stick")->position();
    // Degrees that the view has swung round the stick, clockwise seen from above.
    const auto swung = [&] {
        const Vec3 from = rig->position() - stick;
        return std::atan2(-from.x, -from.z) * 180 / 3.1415927f;
    };
    EXPECT_NEAR(swung(), 0, 0.5f);
    driver.turn(0, 0, 30);
    driver.wait(0.5f);
    const float first = swung();
    EXPECT_GT(std::abs(first), 10) << "the view swings while the device leans";
    driver.wait(3);
    EXPECT_NEAR(std::abs(swung()), 90, 1.5f) << "a quarter turn at most";
    driver.turn(0, 0, -60);
    driver.wait(4);
    EXPECT_NEAR(swung(), -first / std::abs(first) * 90, 1.5f) << "leaning the other way swings it round the other side";
    driver.turn(0, 0, 30);
    driver.tap("Btn_Home");
    driver.until("Btn_Spring", 2);
    EXPECT_LT(rig->position().length(), 1e-3f);
    EXPECT_LT(angleBetween(rig->rotation(), Quat()), 0.1f);
}

TEST_F(E162001025, WithTheAxisUprightEverySeasonHasTheSameNoonAndDay) {
    driver.tap("Btn_Upright");
    driver.wait(0.3f);
    EXPECT_FALSE(driver.isVisible("TiltNote"));
    EXPECT_TRUE(driver.isVisible("Btn_Tilt"));
    driver.wait(3);
    EXPECT_NEAR(driver.find("EarthTilt")->localEuler().z, 0, 0.5f);
    goToGround("Btn_Winter");
    EXPECT_TRUE(driver.isVisible("DayUpright"));
    EXPECT_TRUE(driver.isVisible("SpringGround")) << "an upright axis shows the plain ground";
    driver.tap("Btn_Start");
    driver.waitFor([&] { return driver.isVisible("NoonAngle/Neutral"); }, "noon", 20);
    EXPECT_TRUE(voicePlaying("NoonVoiceUpright"));
    const String atNoon = driver.text("DayLength");
    EXPECT_EQ(atNoon, "낮의 길이 : 6시간 0분");
}

TEST(E162001025Viewer, InTheViewerTheGazeSendsTheEarthPicksItAndRunsTheWinterDay) {
    Driver driver;
    driver.launch("e162001025");
    driver.tap("VR로 보기");
    driver.until("Btn_Winter", 5);
    EXPECT_EQ(driver.find("Book")->get<Canvas>()->mode(), CanvasMode::World) << "the book stands as a screen";
    EXPECT_FALSE(driver.find("Btn_EarthClose")->active()) << "nothing to pick while the Earth runs free";
    // At each screen and right after each choice the eyes rest, and choose nothing.
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Winter");
    driver.waitFor([&] { return driver.find("Btn_EarthClose")->active(); }, "the Earth to rest in winter", 10);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_EarthClose");
    driver.until("EarthCaption/Winter", 5);
    driver.holdStill(Driver::stillSeconds);
    untilTheGround(driver, 30);
    EXPECT_TRUE(driver.isVisible("WinterGround"));
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Start");
    driver.waitFor([&] { return driver.isVisible("Btn_Play"); }, "noon", 30);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Play");  // and the eyes rest there: the pause that comes up stands elsewhere
    driver.waitFor([&] { return !driver.isVisible("Btn_Play"); }, "the sun to go on", 5);
    driver.holdStill(Driver::stillSeconds);
    driver.waitFor([&] { return driver.isVisible("Btn_Play"); }, "sunset", 40);
    driver.holdStill(Driver::stillSeconds);  // the way on comes back under the eyes at sunset
    driver.gaze("DayLength");                // on the wide screen the pupil turns to read it
    const String atSunset = driver.text("DayLength");
    EXPECT_EQ(atSunset, "낮의 길이 : 9시간 36분");
    driver.gaze("Btn_Quit");
    driver.untilScene("Main");
}

// In the viewer the ground comes up with its start control off the line the eyes rest on, whole within each eye: eyes
// that stay where the way on to the ground was, or come back to rest, choose nothing, where coming back to rest started
// the sun.
TEST(E162001025Viewer, OnTheGroundTheEyesAtRestLeaveTheSunUnstarted) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162001025");
        driver.tap("VR로 보기");
        driver.until("Btn_Summer", 5);
        driver.gaze("Btn_Summer");
        driver.waitFor([&] { return driver.find("Btn_EarthClose")->active(); }, "the Earth to rest in summer", 10);
        driver.gaze("Btn_EarthClose");
        driver.until("EarthCaption/Summer", 5);
        driver.gaze("Btn_ToGround");
        driver.waitFor([&] { return driver.isVisible("Btn_Start"); }, "the ground", 30);
        driver.holdStill(Driver::stillSeconds);
        driver.rest();
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(driver.isVisible("Btn_Start"));
        EXPECT_EQ(driver.text("DayLength"), "낮의 길이 : 0시간 0분");
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("Btn_Start")), List<String>{});
    });
}

// In the viewer of a small tablet the book stands as a wide screen that the pupil turns to read: on the orbit, the
// Earth and the ground every text reads in each eye and every control lies whole within it. On a screen as wide as one
// eye the words stood 6 to 8 pixels high.
TEST(E162001025Viewer, InTheViewerOfASmallTabletEveryPageReadsInEachEye) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e162001025");
    driver.tap("VR로 보기");
    driver.until("Btn_Winter", 5);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the orbit";
    driver.gaze("Btn_Winter");
    driver.waitFor([&] { return driver.find("Btn_EarthClose")->active(); }, "the Earth to rest in winter", 10);
    driver.gaze("Btn_EarthClose");
    driver.until("EarthCaption/Winter", 5);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the Earth";
    driver.gaze("EarthCaption");  // back from the quit corner, the last control looked at, which a rest would choose
    untilTheGround(driver, 30);
    driver.rest();  // looking ahead to find the ground
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the ground";
    driver.gaze("Btn_Start");
    driver.waitFor([&] { return driver.isVisible("Btn_Play"); }, "noon", 30);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "noon";
}

// In the viewer of a small tablet the first page's seasons, the control that picks the resting Earth (on its two
// lines), the way on from the Earth close up and the ground page's controls read in each eye as the eyes rest on each,
// where autumn's and winter's, the Earth's pick on one line, the way on from the Earth and the ways to the seasons
// before and after stood 11 pixels high.
TEST(E162001025Viewer, InTheViewerOfASmallTabletTheSeasonsTheEarthsPickAndTheGroundsControlsRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto expectReads = [&](const Ref<Text>& text) {
        driver.gaze(text->node());
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
    };
    driver.launch("e162001025");
    driver.tap("VR로 보기");
    driver.until("Btn_Winter", 5);
    for (const char* season : {"Btn_Spring", "Btn_Summer", "Btn_Fall", "Btn_Winter"})
        expectReads(driver.get<Text>(String(season) + "/Text"));
    driver.waitFor([&] { return driver.find("Btn_EarthClose")->active(); }, "the Earth to rest in winter", 10);
    expectReads(driver.get<Text>("Btn_EarthClose/Text"));
    driver.gaze("Btn_EarthClose");
    driver.until("EarthCaption/Winter", 5);
    expectReads(driver.get<Text>("Btn_ToGround/Text"));
    driver.gaze("EarthCaption");
    untilTheGround(driver, 30);
    driver.gaze("Btn_Start");
    driver.waitFor([&] { return driver.isVisible("Btn_Play"); }, "noon", 30);
    for (const char* control : {"Btn_Prev", "Btn_Next", "PlaySlot"}) {
        for (const Ref<Text>& text : driver.find(control)->getAllInChildren<Text>())
            if (text->node().activeInHierarchy()) expectReads(text);
    }
}

// In the viewer the first page lies whole within each eye while the head rests, on a 4:3 tablet too, its words still
// reading on the smallest tablet: the book's card stood past each eye's left edge and the quit corner past its right,
// where the pupil had to turn to find them; and once the Earth rests, the control that picks it as well.
TEST(E162001025Viewer, AtRestTheFirstPageLiesWholeInEachEye) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e162001025");
        driver.tap("VR로 보기");
        driver.until("Btn_Winter", 5);
        const auto whole = [&](std::initializer_list<const char*> parts, const char* when) {
            driver.holdStill(Driver::stillSeconds);
            Sight::lookAgain();
            for (const char* part : parts) EXPECT_EQ(outsideEachEye(*driver.find(part)), List<String>{}) << when;
            if (width != 1024 || height != 600) return;
            for (const Ref<Text>& text : driver.find("All")->getAllInChildren<Text>()) {
                if (driver.isVisible(text->node()))
                    EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path() << " " << when;
            }
        };
        whole({"AllCard", "Btn_Upright", "SeasonButtons", "Btn_Quit"}, "on entering");
        driver.gaze("Btn_Winter");
        driver.waitFor([&] { return driver.find("Btn_EarthClose")->active(); }, "the Earth to rest in winter", 10);
        driver.gaze("Book");  // the head back at rest
        whole({"AllCard", "Btn_Upright", "Btn_EarthClose", "SeasonButtons", "Btn_Quit"}, "with the Earth at rest");
    });
}

// In the viewer the scene's picture covers the book's face to its edges, on a 4:3 tablet and on a 16:9 screen, where it
// lay lower, what the pages show lies on it and the band left along the top showed the dark behind the book.
TEST(E162001025Viewer, TheScenesPictureCoversTheWholeBook) {
    onEachScreen({{1024, 768}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.launch("e162001025");
        driver.tap("VR로 보기");
        driver.until("Btn_Winter", 5);
        driver.holdStill(Driver::stillSeconds);
        const std::array<Vec3, 4> face = driver.get<UiRect>("Book")->worldCorners();
        const std::array<Vec3, 4> picture = driver.get<UiRect>("SkyPicture")->worldCorners();
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_LT(distance(picture[corner], face[corner]), 0.01f) << "corner " << corner;
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("AllCard")), List<String>{});
    });
}

// On the ground the compass marks read on each screen, on a small tablet too, where south stood 7 pixels high and east
// and west 10; the day's name stands above the south mark, which it hid until the sun started.
TEST(E162001025Ground, TheCompassMarksAreLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        pickTheWinterEarthOnTheScreen(driver);
        driver.waitFor([&] { return driver.isVisible("Btn_Start"); }, "the ground", 30);
        for (const char* mark : {"South", "East", "West"}) {
            const Ref<Text> name = driver.get<Text>(String(mark) + "/Plate/Text");
            ASSERT_TRUE(driver.isVisible(name->node())) << mark;
            EXPECT_GE(letterPixels(*name), ScreenCheck::smallestLetters) << mark;
        }
        const std::optional<Rect> title = Sight::screenArea(*driver.find("DayWinter"));
        const std::optional<Rect> south = Sight::screenArea(*driver.find("South/Plate"));
        ASSERT_TRUE(title && south);
        EXPECT_FALSE(title->overlaps(*south)) << "the day's name stands clear of the south mark";
    });
}

TEST(E162001025Day, TheDayLengthsOfTheSeasons) {
    const std::tuple<int, bool, int> cases[] = {{SPRING, false, 731}, {SUMMER, false, 887}, {FALL, false, 729},
                                                {WINTER, false, 576}, {WINTER, true, 721},  {7, false, 721}};
    for (const auto& [season, upright, minutes] : cases)
        EXPECT_EQ(PageGround::dayLength(season, upright), minutes) << season << " " << upright;
}

// The names of the four places on the orbit read at the size of the smallest letters anywhere, the far ones drawn
// larger: spring's, behind the sun, was 7 pixels high on a phone of 1024 × 600 and those at the sides 9.
TEST(E162001025Orbit, TheSeasonsNamesOnTheOrbitAreLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162001025");
        driver.tap("Btn_Screen");
        driver.until("Btn_Summer");
        for (const char* mark : {"SpringMark", "SummerMark", "FallMark", "WinterMark"}) {
            const Ref<Text> name = driver.get<Text>(mark);
            ASSERT_TRUE(driver.isVisible(mark)) << mark;
            EXPECT_GE(letterPixels(*name), ScreenCheck::smallestLetters) << mark;
        }
    });
}

// The catalogue's pictures of the tilted axis, of the Earth's four places round the Sun, of the sun's height at noon
// and of the day's length are drawn by the lesson, whole inside the card and with the card's words on its tag, where a
// globe, a cherry blossom, a lone sun and a stopwatch stood for them; and so is its card, the Earth on its orbit round
// the Sun over the lesson's name, where an emoji globe and sun stood.
TEST(E162001025Catalogue, DrawsTheTiltedAxisTheOrbitAndTheNoonSunInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e162001025", 4,
                        {{0, "기울어진 자전축"}, {1, "계절별 지구의 위치"}, {2, "태양의 남중 고도"}, {3, "낮의 길이"}});
    expectDrawnThumbnailNamed("Thumbnail/SC/e162001025", "계절의 변화");
}

}  // namespace
}  // namespace vq::app::e162001025
