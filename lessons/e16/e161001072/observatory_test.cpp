#include <gtest/gtest.h>

#include <tuple>

#include "engine/engine.h"
#include "engine/render/stand_in/picture.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001072 {

namespace {

bool says(const String& narration) {
    return AudioSource::sounding().any([&](const Shared<AudioClip>& each) { return each->name() == narration; });
}

// Looks down off the chosen button and up again, so that the head does not end up facing the floor.
void press(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.wait(2.5f);
    driver.holdStill(Driver::stillSeconds);  // first where the choice left the eyes
    driver.turn(0, -25);
    driver.wait(0.1f);
    driver.turn(0, 25);
}

double movieTime(Driver& driver) { return driver.get<VideoPlayer>("MovieSphere")->time(); }

/// The share of the movie's sky, from 15 to 40 degrees above its horizon, that is as dark as a night sky.
float darkSky(Driver& driver) {
    const Bitmap picture = driver.get<VideoPlayer>("MovieSphere")->texture()->pixels();
    int dark = 0, all = 0;
    for (int y = picture.height() * 105 / 180; y < picture.height() * 130 / 180; ++y) {
        for (int x = 0; x < picture.width(); x += 4, ++all) {
            const Color c = picture.pixel(x, y);
            dark += 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 0.3f;
        }
    }
    return all == 0 ? 0 : float(dark) / float(all);
}

}  // namespace

TEST(E161001072, StopsAtItsOwnPromptsAndLeadsFromSectionToSectionByGaze) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e161001072");
    driver.until("Phase0/Choice/Btn_Watch");
    driver.waitFor([] { return says("na_22_01_00"); }, "the welcome");
    EXPECT_FALSE(driver.isVisible("MovieSphere"));
    press(driver, "Phase0/Choice/Btn_Watch");

    for (const auto& [prompt, at] : {std::pair{"Prompt2_1", 10.0}, std::pair{"Prompt2_2", 37.17}}) {
        driver.until(prompt, 45);
        EXPECT_NEAR(driver.get<Director>("Phase2")->time(), at, 0.2) << prompt;
        EXPECT_NEAR(movieTime(driver), at, 0.3) << "the movie holds with the timeline";
        EXPECT_TRUE(driver.get<VideoPlayer>("MovieSphere")->isPaused());
        EXPECT_GT(darkSky(driver), 0.9f) << "the way up the mountain and the observatory lie under the night sky";
        press(driver, String(prompt) + "/Btn_Go");
    }
    driver.until("Prompt3", 60);
    EXPECT_NEAR(movieTime(driver), 51 + 38, 0.3);
    press(driver, "Prompt3/Btn_Go");

    driver.until("Prompt4", 60);
    driver.waitFor([] { return says("na_22_01_19"); }, "the last section's narration");
    press(driver, "Prompt4/Btn_Go");
    EXPECT_FALSE(says("na_22_01_19"));
    driver.until("Btn_Finish", 45);
    EXPECT_NEAR(movieTime(driver), 123 + 36, 0.5);
    press(driver, "Btn_Finish");
    driver.untilQuit();
}

TEST(E161001072, TheMenuPutsTheMovieAtEachSectionAndLeavingASectionStopsIt) {
    Driver driver;
    driver.launch("e161001072");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Phase0/Choice/Btn_Watch");
    driver.tap("Btn_Phase_2");
    driver.until("Phase3/Mute/Btn_Mute");
    driver.wait(0.5f);
    EXPECT_NEAR(movieTime(driver), 51, 0.1);
    driver.turn(0, -12);  // down to the menu's second row
    driver.tap("Btn_Phase_3");
    driver.turn(0, 12);
    driver.until("Phase4/Mute/Btn_Mute");
    EXPECT_FALSE(driver.get<VideoPlayer>("MovieSphere")->isPlaying());
    driver.wait(0.5f);
    EXPECT_NEAR(movieTime(driver), 123, 0.1);
    driver.tap("Phase4/Mute/Btn_Mute");
    EXPECT_TRUE(driver.get<AudioSource>("TimelineAudio")->mute);
    EXPECT_TRUE(driver.get<AudioSource>("MovieSphere")->mute);
    driver.tap("Btn_Home");
    driver.until("Phase0/Choice/Btn_Sky");
    driver.wait(1);
    EXPECT_FALSE(driver.get<VideoPlayer>("MovieSphere")->isPlaying());
    EXPECT_FALSE(driver.find("Mark_3")->active());
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

// In the viewer each phase that the pupil's gaze chooses comes up with nothing to choose on or round the gaze's dot,
// the view ahead again and as bowed as the head: the night sky's "영상 보기" came up on the spot of "밤하늘 보기",
// and the film's "영상 소리" a hair under the dot of either row, so that the slightest nod started the film or
// silenced it.
TEST(E161001072, EachPhaseChosenByGazeComesUpOffTheDot) {
    for (const auto& [first, then, shown] : {std::tuple{"", "Phase0/Choice/Btn_Sky", "Phase1"},
                                             std::tuple{"Phase0/Choice/Btn_Sky", "Phase1/Choice/Btn_Watch", "Phase2"},
                                             std::tuple{"", "Phase0/Choice/Btn_Watch", "Phase2"}}) {
        SCOPED_TRACE(then);
        Driver driver;
        app::phase_scene::launchInTheViewer(driver, "e161001072");
        driver.until("Phase0/Choice/Btn_Watch");
        driver.wait(3);
        EXPECT_EQ(onEyeMiddles(*driver.find("Phase0"), app::phase_scene::restingSway), List<String>()) << "at rest";
        if (*first) press(driver, first);
        driver.gaze(then);
        driver.wait(2.5f);
        const Ref<Node> phase = driver.find(shown);
        driver.waitFor([&] { return phase->activeInHierarchy(); }, shown);
        driver.wait(3);  // the phase fades in and sets its view
        EXPECT_EQ(onEyeMiddles(*phase, app::phase_scene::restingSway), List<String>())
            << "where the choice left the eyes";
        driver.holdStill(Driver::stillSeconds);
        app::phase_scene::levelTheHead(driver);
        driver.wait(0.5f);
        EXPECT_EQ(onEyeMiddles(*phase, app::phase_scene::restingSway), List<String>()) << "at rest";
        driver.holdStill(Driver::stillSeconds);
    }
}

// On the screen and in the viewer the closing row comes up off the spot where the eyes rest after starting the stars,
// the view level on the screen and on the prompt's button in the viewer, and lies whole in view: in the viewer it came
// up where the prompt's button had been, the gap between "처음으로" and "끝내기" on the gaze's dot, a slight turn of
// the head from choosing either, the lesson's end among them.
TEST(E161001072, TheClosingRowComesUpOffTheRestingEyes) {
    app::phase_scene::expectTheClosingRowComesUpOffTheRestingEyes("e161001072");
}

}  // namespace vq::app::e161001072

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E161001072Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e161001072");
}

// On the lesson's detail page the first preview, shown large, keeps its moon and stars clear of the page's "크게 보기"
// tag in its top right corner, where the moon lay half under it.
TEST(E161001072Menu, TheDetailPagesZoomTagLeavesTheMoonAndTheStarsWhole) {
    Driver driver;
    driver.startApplication();
    driver.until("Btn_WarningOk", 60);
    driver.tap("Btn_WarningOk");
    driver.tap("Btn_NoticeClose");
    driver.tap("TutorialSkipBtn");
    driver.tap("천문대에서 만나는 밤하늘");
    driver.until("actionBtn");
    const Rect picture = *Sight::screenArea(*driver.find("mImage1"));
    const Rect zoom = *Sight::screenArea(*driver.find("Zoom"));
    const Texture& preview = *Assets::folder<Texture>("Sarvo/ContImage/e161001072")[0];
    const Vec2 size = PictureStandIn{.color = preview.color, .size = preview.size, .draw = preview.draw}.paintedSize();
    int drawn = 0;
    for (const Figure& figure : preview.draw) {
        if (figure.circle.empty()) continue;
        ++drawn;
        const List<float>& circle = figure.circle;
        const float across = circle[2] / size.x * picture.width, down = circle.last() / size.y * picture.height;
        const Vec2 middle(picture.x + circle[0] / size.x * picture.width,
                          picture.max().y - circle[1] / size.y * picture.height);
        const Rect area(middle.x - across, middle.y - down, 2 * across, 2 * down);
        EXPECT_FALSE(area.overlaps(zoom)) << "the circle at " << circle[0] << ", " << circle[1];
    }
    EXPECT_GE(drawn, 10) << "the moon and the stars";
}

// The catalogue's previews draw the observatory's dome on the mountain's top under the stars, where a snowy mountain
// without an observatory stood for it, then the moon in the telescope's eyepiece and the starry sky, where a crescent
// emoji and a sparkle stood for them.
TEST(E161001072Menu, TheCatalogueDrawsTheObservatoryTheMoonAndTheStars) {
    Driver driver;
    expectDrawnPreviews(driver, "e161001072", 3, {{0, "산 위의 천문대"}, {1, ""}, {2, ""}});
}

}  // namespace vq
