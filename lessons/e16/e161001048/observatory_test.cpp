#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001048 {

namespace {

bool says(const String& narration) {
    return AudioSource::sounding().any([&](const Shared<AudioClip>& each) { return each->name() == narration; });
}

/// Where the 360 movie stands against the section's own timeline, in seconds of the movie.
struct InStep {
    double timeline, movie;
};

InStep inStep(Driver& driver, const String& phase) {
    return {driver.get<Director>(phase)->time(), driver.get<VideoPlayer>("MovieSphere")->time()};
}

/// Rests the eyes on it until the gaze presses it, then looks up, away from every button.
void press(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.wait(2.5f);
    driver.holdStill(Driver::stillSeconds);  // first where the choice left the eyes
    driver.turn(0, -25);
    driver.wait(0.1f);
}

/// Launched, into the tour on the screen or in the viewer.
void enter(Driver& driver, bool viewer) {
    driver.launch("e161001048");
    const char* mode = viewer ? "Btn_HmdMode" : "Btn_3DMode";
    driver.until(mode);
    driver.tap(mode);
}

}  // namespace

TEST(E161001048, IsWatchedByGazeFromTheMenuThroughEverySectionToItsEnd) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e161001048");
    driver.until("Phase0/Choice/Btn_Watch");
    driver.waitFor([] { return says("na_22_01_00"); }, "the welcome");
    EXPECT_TRUE(driver.isVisible("BackgroundSphere"));
    EXPECT_FALSE(driver.isVisible("MovieSphere"));
    for (const String mark : {"Mark_1", "Mark_2", "Mark_3"}) EXPECT_FALSE(driver.find(mark)->active()) << mark;
    driver.gaze("Phase0/Choice/Btn_Watch");

    driver.until("Prompt2_1", 30);
    EXPECT_TRUE(driver.find("Mark_1")->active());
    auto step = inStep(driver, "Phase2");
    EXPECT_NEAR(step.timeline, 12, 0.2);
    EXPECT_NEAR(step.movie, step.timeline, 0.3) << "the movie starts its first section at 0 s";
    press(driver, "Btn_Play");
    EXPECT_EQ(driver.text("Btn_Play"), "정지하기") << "the button does nothing at a prompt";
    EXPECT_TRUE(driver.get<Director>("Phase2")->isPaused());
    press(driver, "Prompt2_1/Btn_Go");
    EXPECT_FALSE(driver.isVisible("Prompt2_1"));
    press(driver, "Btn_Play");
    EXPECT_EQ(driver.text("Btn_Play"), "재생하기");
    const auto paused = inStep(driver, "Phase2");
    driver.wait(3);
    EXPECT_EQ(inStep(driver, "Phase2").timeline, paused.timeline);
    EXPECT_EQ(inStep(driver, "Phase2").movie, paused.movie);
    EXPECT_TRUE(driver.get<VideoPlayer>("MovieSphere")->isPaused());
    press(driver, "Btn_Play");
    EXPECT_EQ(driver.text("Btn_Play"), "정지하기");

    // It comes up beside the play button that the pupil last looked at, who then turns to it.
    driver.waitFor([&] { return driver.find("Prompt2_2")->activeInHierarchy(); }, "the second prompt", 40);
    EXPECT_NEAR(inStep(driver, "Phase2").timeline, 42, 0.2);
    driver.gaze("Prompt2_2/Btn_Go");

    driver.until("Prompt3", 60);
    EXPECT_TRUE(driver.find("Mark_2")->active()) << "the second section follows by itself";
    step = inStep(driver, "Phase3");
    EXPECT_NEAR(step.timeline, 38, 0.2);
    EXPECT_NEAR(step.movie, 55.5 + step.timeline, 0.3);
    driver.gaze("Prompt3/Btn_Go");

    driver.until("Prompt4", 60);
    driver.waitFor([] { return says("na_22_01_19"); }, "the last section's narration");
    EXPECT_TRUE(driver.find("Mark_3")->active());
    driver.wait(3);
    EXPECT_FALSE(driver.get<Director>("Phase4")->isPlaying()) << "the last section waits for its prompt";
    press(driver, "Prompt4/Btn_Go");
    EXPECT_FALSE(says("na_22_01_19")) << "the prompt cuts the narration";
    driver.wait(3);
    step = inStep(driver, "Phase4");
    EXPECT_NEAR(step.movie, 129 + step.timeline, 0.3);
    driver.gaze("Phase4/Subtitle/Line");  // the closing row comes above the subtitles
    driver.until("Btn_Finish", 50);
    driver.gaze("Btn_Finish");
    driver.untilQuit();
}

// The catalogue's first preview draws the lesson's observatory, its dome with the slit over the round wall, where it
// showed a building of columns under a gable that no observatory has.
TEST(E161001048, ThePreviewOfTheDomeDrawsTheObservatory) {
    Driver driver;
    expectDrawnPreviews(driver, "e161001048", 3, {{0, "둥근 지붕의 천문대"}});
}

TEST(E161001048, TheMenuStartsEachSectionAtItsPlaceAndLeavingStopsTheMovie) {
    Driver driver;
    driver.launch("e161001048");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Phase0/Choice/Btn_Watch");
    driver.tap("Btn_Phase_3");
    driver.until("Btn_Play");
    EXPECT_NEAR(driver.get<VideoPlayer>("MovieSphere")->time(), 129, 0.1);
    driver.tap("Btn_Mute");
    EXPECT_TRUE(driver.get<AudioSource>("MovieSphere")->mute);
    EXPECT_TRUE(driver.get<AudioSource>("TimelineAudio")->mute);
    driver.tap("Prompt4/Btn_Go");
    driver.wait(2);
    EXPECT_TRUE(driver.get<VideoPlayer>("MovieSphere")->isPlaying());

    driver.tap("Btn_Home");
    driver.until("Phase0/Choice/Btn_LookRound");
    driver.wait(1);
    EXPECT_FALSE(driver.get<VideoPlayer>("MovieSphere")->isPlaying()) << "the movie does not play on into the menu";
    EXPECT_TRUE(driver.isVisible("BackgroundSphere"));

    driver.tap("Btn_Phase_2");
    driver.until("Btn_Play");
    EXPECT_NEAR(driver.get<VideoPlayer>("MovieSphere")->time(), 55.5, 0.1);
    EXPECT_TRUE(driver.get<AudioSource>("TimelineAudio")->mute) << "muting holds across phases";
    driver.tap("Btn_Mute");
    EXPECT_FALSE(driver.get<AudioSource>("TimelineAudio")->mute);
    EXPECT_FALSE(driver.get<AudioSource>("MovieSphere")->mute);
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

}  // namespace vq::app::e161001048

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and clear of the middle of the view by more than a resting head's sway: the first
// phase's view rested with the gaze's dot a hair under "끝내기", so that the slightest nod ended the lesson.
TEST(E161001048Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e161001048");
}

}  // namespace vq

namespace vq::app::e161001048 {

// In the viewer on a small tablet each button of the main menu at the feet reads as the pupil turns to it, the lower
// row's too: "관측" read 11 px high there, on a tablet 1024 by 768.
TEST(E161001048Menu, EachOfTheViewersMenuButtonsReadsAsThePupilTurnsToIt) {
    onEachScreen({{1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        app::phase_scene::launchInTheViewer(driver, "e161001048");
        const Ref<Node> menu = driver.find("Viewer/MainMenu");
        driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
        driver.wait(3);
        for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
            driver.gaze(button->node());
            EXPECT_GE(letterPixels(*button->node().getInChildren<Text>()), 12) << button->node().path();
        }
    });
}

// Each section's films come up below its subtitles, clear of their words: the first film of the observatory's section
// stood over the second line of "둥근 지붕은 열리고 돌아가서 망원경이 하늘 어디든 볼 수 있게 해요".
TEST(E161001048, TheSectionsFilmsStandClearOfTheSubtitles) {
    const ScreenSize screen(2224, 1668);
    Driver driver;
    driver.launch("e161001048");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Phase0/Choice/Btn_Watch");
    struct Section {
        const char *button, *phase;
        List<String> films;
    };
    for (const Section& section :
         {Section{"Btn_Phase_1", "Phase2", {"Popup2_1", "Popup2_2"}},
          Section{"Btn_Phase_2", "Phase3", {"Popup3_1", "Popup3_2"}}, Section{"Btn_Phase_3", "Phase4", {"Popup4"}}}) {
        SCOPED_TRACE(section.phase);
        driver.tap(section.button);
        const Ref<Node> line = driver.find(String(section.phase) + "/Subtitle/Line");
        for (const String& film : section.films) {
            SCOPED_TRACE(film);
            const Ref<Node> screen = driver.find(String(section.phase) + "/" + film + "/Screen");
            driver.waitFor(
                [&] {
                    for (const Ref<Button>& go : driver.find(section.phase)->getAllInChildren<Button>())
                        if (go->node().name() == "Btn_Go" && driver.isVisible(go->node())) driver.tap(go->node());
                    return screen->activeInHierarchy();
                },
                film, 60);
            driver.wait(1);
            driver.gaze(screen);
            const auto words = areaInEachEye(*line), film_ = areaInEachEye(*screen);
            ASSERT_TRUE(words.contains(Eye::None) && film_.contains(Eye::None)) << driver.text(line);
            EXPECT_FALSE(words.at(Eye::None).overlaps(film_.at(Eye::None))) << driver.text(line);
        }
    }
}

// On the screen and in the viewer the closing row comes up off the spot where the eyes rest after starting the night
// sky, the view level on the screen and on the prompt's button in the viewer, and lies whole in view: in the viewer it
// came up with the gap between "처음으로" and "끝내기" on the gaze's dot, a slight turn of the head from choosing
// either, the lesson's end among them.
TEST(E161001048, TheClosingRowComesUpOffTheRestingEyes) {
    app::phase_scene::expectTheClosingRowComesUpOffTheRestingEyes("e161001048");
}

// Looking round the observatory, on the screen and in the viewer, the pupil turns to the observatory and to the
// telescope and reads each one's name clear of the board that asks for them: both stood ahead behind the board, the
// observatory's name half under its title and the telescope's under the end of its line.
TEST(E161001048, TheObservatoryAndTheTelescopeShowTheirNamesClearOfTheBoard) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        enter(driver, viewer);
        driver.until("Phase0/Choice/Btn_LookRound");
        driver.gaze("Phase0/Choice/Btn_LookRound");
        driver.until("Phase1/Choice/Btn_Watch", 10);
        const Ref<Node> board = driver.find("Phase1/Board");
        for (const char* model : {"Observatory", "Telescope"}) {
            SCOPED_TRACE(model);
            driver.gaze(model);
            driver.wait(1);
            const Ref<Camera> camera = Camera::main();
            const std::optional<SkinnedMeshRenderer::CaptionPlace> tag =
                driver.get<SkinnedMeshRenderer>(model)->captionPlace(*camera);
            ASSERT_TRUE(tag);
            // the middle of its name's letters and the board's corners, in degrees round the eye: yaw clockwise,
            // pitch up
            const Vec3 eye = camera->node().position();
            const auto around = [&](Vec3 at) {
                const Vec3 way = (at - eye).normalized();
                return Vec2(std::atan2(way.x, way.z), std::asin(way.y)) * (180 / std::numbers::pi_v<float>);
            };
            const Vec2 name = around(tag->foot + camera->node().up() * (tag->letters / 2));
            float left = 180, right = -180, low = 90, high = -90;
            for (const Vec3 corner : board->get<UiRect>()->worldCorners()) {
                const Vec2 at = around(corner);
                left = std::min(left, at.x), right = std::max(right, at.x);
                low = std::min(low, at.y), high = std::max(high, at.y);
            }
            const bool clear = name.x < left - 2 || name.x > right + 2 || name.y < low - 2 || name.y > high + 2;
            EXPECT_TRUE(clear) << "its name at " << name.x << ", " << name.y << "; the board from " << left << " to "
                               << right << " degrees, " << low << " to " << high << " up";
        }
    }
}

// The film of the opening dome shows the observatory's dome opening: the dark slit in it widens as the film plays,
// where it showed a still museum's emoji.
TEST(E161001048, TheDomesFilmShowsTheDomeOpening) {
    Driver driver;
    driver.launch("e161001048");
    const MediaSource film = phase_scene::downloadedFilm(driver, "e161001048", "Pelzo22_moive1.mp4");
    const Rect slit{285, 62, 70, 76};
    const float closed = shareUnlike(videoPictureAt(film, 1.5), slit, 60, -1);
    const float open = shareUnlike(videoPictureAt(film, 8.5), slit, 60, -1);
    EXPECT_LT(closed, 0.2f) << "the slit shut at the start";
    EXPECT_GT(open, 0.5f) << "the slit open at the end";
}

// The tour's film turns to night for its last section, the observation of the night sky, its sky dark above the
// mountains where it stood blue by day with clouds.
TEST(E161001048, TheToursNightSkySectionIsFilmedAtNight) {
    Driver driver;
    driver.launch("e161001048");
    const MediaSource film = phase_scene::downloadedFilm(driver, "e161001048", "Pelzo22_360_moive1.mp4");
    const Rect sky{0, 10, 640, 60};
    EXPECT_LT(shareUnlike(videoPictureAt(film, 20), sky, 80, -1), 0.2f) << "by day in the first section";
    EXPECT_GT(shareUnlike(videoPictureAt(film, 140), sky, 80, -1), 0.8f) << "by night in the last";
}

// The tour's film shows its running clock whole and uncovered as it starts, on the screen and in the viewer, as the
// pupil looks then, below the board of subtitles: in the viewer it stood past the eyes' left edge, the lesson turning
// the film 45 degrees away from the view.
TEST(E161001048, TheToursClockShowsUncoveredAsItStarts) {
    for (const bool viewer : {true, false}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
            if (viewer) {
                app::phase_scene::launchInTheViewer(driver, "e161001048");
            } else {
                driver.launch("e161001048");
                driver.until("Btn_3DMode");
                driver.tap("Btn_3DMode");
            }
            driver.until("Phase0/Choice/Btn_Watch");
            viewer ? driver.gaze("Phase0/Choice/Btn_Watch") : driver.tap("Phase0/Choice/Btn_Watch");
            const Ref<VideoPlayer> tour = driver.get<VideoPlayer>("MovieSphere");
            driver.waitFor([&] { return driver.isVisible("MovieSphere") && tour->isPlaying(); }, "the tour", 40);
            driver.wait(1);
            expectTheClockUncovered(driver, *tour, "the tour");
        });
    }
}

}  // namespace vq::app::e161001048

namespace vq::app::e161001048 {

namespace {

/// Where the pupil looks in the section, the play/stop row lies whole in view: on the screen, or in each eye.
void expectThePlayRowInView(Driver& driver, bool viewer) {
    const Ref<Node> row = driver.find("Btn_Play")->parent();
    if (viewer) {
        EXPECT_EQ(outsideEachEye(*row), List<String>());
        return;
    }
    EXPECT_TRUE(areaInEachEye(*row).contains(Eye::None)) << "not on the screen";
    EXPECT_EQ(outsideTheScreen(*row), List<String>());
}

}  // namespace

// Each section's play/stop row comes up in view below what the section shows, on the screen and in the viewer, and
// the eyes resting where the choice left them choose nothing: in the observatory's section it stood a quarter turn to
// the pupil's left, the section turning the view to the right as it starts.
TEST(E161001048, EachSectionsPlayRowComesUpInView) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        enter(driver, viewer);
        driver.until("Phase0/Choice/Btn_Watch");
        viewer ? driver.gaze("Phase0/Choice/Btn_Watch") : driver.tap("Phase0/Choice/Btn_Watch");
        driver.waitFor([&] { return driver.get<Director>("Phase2")->isPlaying(); }, "the first section", 40);
        driver.wait(1);
        expectThePlayRowInView(driver, viewer);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(driver.get<Director>("Phase2")->isPlaying()) << "a still gaze paused the section";
        if (viewer) continue;
        for (const char* section : {"Btn_Phase_2", "Btn_Phase_3"}) {
            SCOPED_TRACE(section);
            driver.tap(section);
            driver.wait(3);
            expectThePlayRowInView(driver, viewer);
        }
    }
}

}  // namespace vq::app::e161001048
