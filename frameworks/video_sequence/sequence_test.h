#pragma once

#include <gtest/gtest.h>

#include "frameworks/video_sequence/video_sequence.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq::app::video_sequence {

/// A sequence lesson as its scenes give it.
struct SequenceLesson {
    String code;
    String title;
    String intro, contents;
    String epilogue;  ///< empty if it has none
};

/// Launches the lesson and waits until its videos are in and the choice of view is uncovered.
inline void launchToChoice(Driver& driver, const String& code) {
    driver.launch(code);
    driver.waitFor([&] { return !driver.find("Download/BackPanel")->activeInHierarchy(); }, "the videos", 60);
    driver.until("Btn_VR");
}

/// Rests the eyes on a menu button until it fires, and then still on the screen it brings, which must choose nothing.
inline void select(Driver& driver, const String& button) {
    driver.until(button, 8);
    driver.gaze(button);
    driver.wait(1.3f);
    driver.holdStill(Driver::stillSeconds);
}

/// The main scene plays the given video, with its menu.
inline void expectPlaying(Driver& driver, const String& file) {
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    EXPECT_TRUE(player->isPlaying()) << file;
    EXPECT_TRUE(player->url().ends_with("/MediaData/" + RunningLesson::code() + "/" + file)) << player->url();
}

/// Plays the lesson as a pupil does, on the screen or in the viewer: the choice, the title in the intro, the menu,
/// the contents to their end and back to the intro, the epilogue if it has one, and the exit.
inline void playSequenceLesson(const SequenceLesson& lesson, bool isViewer) {
    Driver driver;
    launchToChoice(driver, lesson.code);
    driver.tap(isViewer ? "Btn_VR" : "Btn_3D");
    driver.untilScene(lesson.code + "_Main", 5);
    EXPECT_FALSE(Stereo::isActive()) << "the view changes a second into the intro";
    driver.until("Menus/Title", 1.2f);
    EXPECT_EQ(Stereo::isActive(), isViewer);
    EXPECT_EQ(driver.text("Menus/Title/Heading"), lesson.title);
    expectPlaying(driver, lesson.intro);
    EXPECT_FALSE(driver.isVisible("Btn_Contents"));
    driver.until("Btn_Contents", 8);
    driver.holdStill(Driver::stillSeconds);  // the menu comes where the eyes rest

    select(driver, "Btn_Contents");
    expectPlaying(driver, lesson.contents);
    driver.until("Btn_Home", 2);  // once the change of film has faded in
    expectPlaying(driver, lesson.contents);
    EXPECT_FALSE(driver.find("IntroMenu")->activeInHierarchy());

    // Its end brings the intro back, without the title, and then the menu.
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->url().ends_with(lesson.intro); }, "the intro again", 30);
    driver.until("Btn_Contents", 2);
    EXPECT_FALSE(driver.find("Menus/Title")->activeInHierarchy());

    if (lesson.epilogue.empty()) {
        EXPECT_ANY_THROW(driver.find("Btn_Epilogue")) << "the menu offers the contents alone";
        select(driver, "Btn_Contents");
    } else {
        select(driver, "Btn_Epilogue");
        expectPlaying(driver, lesson.epilogue);
        ASSERT_FALSE(driver.hasQuit()) << "resting on the epilogue's place does not leave";
        expectPlaying(driver, lesson.epilogue);
        select(driver, "Btn_Home");
        expectPlaying(driver, lesson.intro);
        select(driver, "Btn_Contents");
    }
    select(driver, "ContentMenu/Btn_Exit");
    driver.untilScene("Main", 3);
    EXPECT_TRUE(findComponents<MediaDownloadManager>().empty()) << "the downloader goes with the lesson";
    driver.wait(0.2f);
    EXPECT_FALSE(Stereo::isActive()) << "the catalogue is seen whole again";
}

/// On a wide phone, a small tablet and a long phone, on the screen or in the viewer, each film shows its running clock
/// uncovered as it starts: the intro under its title and above its menu, and the contents and the epilogue where the
/// eyes rest on the intro's menu that chose them.
inline void expectEachFilmsClockUncovered(const SequenceLesson& lesson, bool isViewer) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
        const auto expectUncovered = [&](const char* what) {
            const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
            driver.waitFor([&] { return player->isPlaying(); }, what, 5);
            expectTheClockUncovered(driver, *player, what);
        };
        launchToChoice(driver, lesson.code);
        driver.tap(isViewer ? "Btn_VR" : "Btn_3D");
        driver.untilScene(lesson.code + "_Main", 5);
        driver.until("Menus/Title", 1.2f);
        expectUncovered("the intro");
        driver.until("Btn_Contents", 8);
        expectUncovered("the intro with its menu");
        driver.holdStill(Driver::stillSeconds);
        for (const String& film : {String("Btn_Contents"), String("Btn_Epilogue")}) {
            if (film == "Btn_Epilogue" && lesson.epilogue.empty()) continue;
            if (film == "Btn_Epilogue") {
                select(driver, "Btn_Home");
                driver.until("Btn_Contents", 8);
            }
            select(driver, film);
            driver.until("Btn_Home", 2);
            expectUncovered(film == "Btn_Contents" ? "the contents" : "the epilogue");
        }
    });
}

/// On a small tablet's screen, the menus of the intro and of the contents name their buttons large enough to read.
inline void readMenusOnASmallTablet(const String& code) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto readsClearly = [&](const char* menu) {
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, menu)) << fault;
    };
    launchToChoice(driver, code);
    driver.tap("Btn_3D");
    driver.untilScene(code + "_Main", 5);
    driver.until("Btn_Contents", 10);
    driver.holdStill(Driver::stillSeconds);
    readsClearly("IntroMenu/");
    select(driver, "Btn_Contents");
    driver.until("Btn_Home", 2);
    readsClearly("ContentMenu/");
}

/// The ways out before the menu: the exit of the choice of view, and the back key there and in the intro.
inline void leaveBeforeTheMenu(const String& code) {
    for (const char* way : {"the choice's exit", "the back key at the choice", "the back key in the intro"}) {
        SCOPED_TRACE(way);
        Driver driver;
        launchToChoice(driver, code);
        if (way == StringView("the choice's exit")) {
            driver.tap("Btn_Exit");
        } else if (way == StringView("the back key at the choice")) {
            driver.key("back");
        } else {
            driver.tap("Btn_3D");
            driver.untilScene(code + "_Main", 5);
            driver.wait(1);
            driver.key("back");
        }
        driver.untilScene("Main", 3);
        EXPECT_TRUE(findComponents<MediaDownloadManager>().empty()) << "the downloader goes with the lesson";
    }
}

}  // namespace vq::app::video_sequence

/// A lesson's own walks, on the screen and in the viewer, and its ways out before the menu.
#define VQ_SEQUENCE_LESSON_TESTS(CODE, ...)                                                               \
    TEST(CODE, PlaysOnTheScreen) { ::vq::app::video_sequence::playSequenceLesson({__VA_ARGS__}, false); } \
    TEST(CODE, PlaysInTheViewer) { ::vq::app::video_sequence::playSequenceLesson({__VA_ARGS__}, true); }  \
    TEST(CODE, EachFilmsClockShowsUncoveredOnTheScreen) {                                                 \
        ::vq::app::video_sequence::expectEachFilmsClockUncovered({__VA_ARGS__}, false);                   \
    }                                                                                                     \
    TEST(CODE, EachFilmsClockShowsUncoveredInTheViewer) {                                                 \
        ::vq::app::video_sequence::expectEachFilmsClockUncovered({__VA_ARGS__}, true);                    \
    }                                                                                                     \
    TEST(CODE, LeavesBeforeTheMenu) { ::vq::app::video_sequence::leaveBeforeTheMenu(#CODE); }             \
    TEST(CODE, NamesItsMenusOnASmallTablet) { ::vq::app::video_sequence::readMenusOnASmallTablet(#CODE); }
