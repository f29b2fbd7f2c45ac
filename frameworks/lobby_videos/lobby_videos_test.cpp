#include <gtest/gtest.h>

#include "frameworks/lobby_videos/lobby_videos.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::lobby_videos {
namespace {

/// A lobby lesson as its scene gives it.
struct LobbyCase {
    const char* code;
    List<String> videos;
    const char* closing;
    const char* result;  ///< the result's narration, or empty
};

/// Plays the lobby lesson from its title to its exit, in the viewer or on the screen, by gaze alone.
void playLobbyLesson(const LobbyCase& lesson, bool isHMD) {
    constexpr auto select = video_lobby::selectByGaze;
    Driver driver;
    driver.launch(lesson.code);
    driver.until("btn_Start", 30);
    EXPECT_FALSE(driver.isVisible("GazePointer")) << "the gaze mark waits for a mode, off the title's words";
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    ASSERT_TRUE(isInState(CS::LOBBY));
    driver.until("UI_Lobby", 3);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    const Ref<AudioSource> voice = driver.get<AudioSource>("Main");
    const auto narration = [&] { return voice->isPlaying() && voice->clip() ? voice->clip()->name() : String(); };
    const auto buttonXs = [&] {
        List<float> xs;
        for (const char* name : {"bt1", "bt2", "bt3"}) xs.add(driver.find(name)->localPosition().x);
        return xs;
    };
    const List<float> placed = buttonXs();

    // The buttons wait for the first narration, and then for the eyes to come onto them again.
    driver.gaze("bt1");
    driver.wait(2.2f);
    EXPECT_FALSE(player->isPlaying()) << "a button took the gaze during the first narration";
    driver.waitFor([&] { return narration().empty(); }, "the end of the first narration", 40);
    driver.wait(2.2f);
    EXPECT_FALSE(player->isPlaying()) << "a button that woke under the resting eyes took them";
    select(driver, "bt1");
    driver.waitFor([&] { return player->isPlaying(); }, "the first video", 40);
    EXPECT_TRUE(player->url().ends_with(String("/MediaData/") + lesson.code + "/" + lesson.videos[0])) << player->url();
    EXPECT_TRUE(Files::exists(player->url()));
    EXPECT_FALSE(driver.isVisible("UI_Lobby"));

    // Back before its end, at once: no check mark, and the buttons where the scene put them.
    driver.until("Btn_GoFirst");
    driver.gaze("Btn_GoFirst");
    driver.wait(2.2f);
    EXPECT_TRUE(driver.isVisible("bt1"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(driver.find("bt1/Check")->activeInHierarchy());
    EXPECT_EQ(buttonXs(), placed);

    // Each video watched to its end marks its button; the same one twice completes nothing.
    const auto watch = [&](const String& button, int index) {
        select(driver, button);
        EXPECT_TRUE(player->url().ends_with("/" + lesson.videos[index])) << player->url();
        driver.holdStill(Driver::stillSeconds);  // the eyes rest as the video plays round them, and choose nothing
        driver.waitFor([&] { return driver.find("UI_Lobby")->activeInHierarchy(); }, "the lobby after " + button, 40);
        EXPECT_TRUE(driver.find(button + "/Check")->activeInHierarchy()) << button;
    };
    watch("bt1", 0);
    EXPECT_EQ(buttonXs(), (List<float>{-120, 0, 120}));
    watch("bt1", 0);
    EXPECT_FALSE(driver.find("bt4")->activeInHierarchy());
    watch("bt2", 1);
    EXPECT_FALSE(driver.find("bt4")->activeInHierarchy());
    watch("bt3", 2);
    // The result button comes clear of where the eyes rested on the third button, which the three leave as they
    // move aside, not under the resting gaze.
    Sight::lookAgain();
    if (isHMD) {
        EXPECT_EQ(onEyeMiddles(*driver.find("bt4")), List<String>{});
    } else {
        const std::optional<Rect> result = Sight::screenArea(*driver.find("bt4"));
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->contains(Screen::size() / 2)) << "the result button came under the resting gaze";
    }
    EXPECT_EQ(narration(), lesson.closing);
    EXPECT_EQ(buttonXs(), (List<float>{-145, -45, 55}));
    EXPECT_TRUE(driver.isVisible("bt4"));
    for (const char* check : {"bt1/Check", "bt2/Check", "bt3/Check"}) EXPECT_TRUE(driver.isVisible(check)) << check;
    // Leant to one side, as the screen is checked: each mark keeps to its button, clear of the next one's picture.
    driver.gaze("Question");
    driver.turn(0, 0, -10);
    driver.turn(0, 0, 10);

    select(driver, "bt4");
    EXPECT_TRUE(driver.isVisible("UI_Result"));
    EXPECT_FALSE(driver.find("bt1")->activeInHierarchy());
    EXPECT_EQ(narration(), lesson.result);
    select(driver, "BtClose");
    EXPECT_FALSE(driver.find("UI_Result")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("bt4"));
    EXPECT_EQ(narration(), "") << "the closing narration plays once";
    EXPECT_EQ(buttonXs(), (List<float>{-145, -45, 55}));

    // A photo of the view goes to the gallery.
    const String roll = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots");
    const int photos = Files::namesIn(roll).size();
    select(driver, "Btn_Capture");
    driver.wait(0.5f);
    EXPECT_EQ(Files::namesIn(roll).size(), photos + 1);

    select(driver, "Btn_Exit");
    driver.untilScene("Main");
}

const LobbyCase lessons[] = {
    {"e142002100", {"e142002100_farm.mp4", "e142002100_fishing.mp4", "e142002100_mountainous.mp4"}, "02", "03"},
    {"e142002101", {"e142002101_building.mp4", "e142002101_amenities.mp4", "e142002101_traffic.mp4"}, "14", ""},
};

class LobbyLesson : public testing::TestWithParam<std::tuple<LobbyCase, bool>> {};

TEST_P(LobbyLesson, WatchesTheThreeVideosByGazeAndOpensTheResult) {
    playLobbyLesson(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, LobbyLesson, testing::Combine(testing::ValuesIn(lessons), testing::Bool()),
                         [](const auto& test) {
                             return String(std::get<0>(test.param).code) +
                                    (std::get<1>(test.param) ? "_InTheViewer" : "_OnTheScreen");
                         });

class LobbyDownload : public testing::TestWithParam<LobbyCase> {};

TEST_P(LobbyDownload, ARefusedVideoIsFetchedAgainByTheRetry) {
    video_lobby::expectRetryOfRefusedVideo(GetParam().code, GetParam().videos, GetParam().videos[1]);
}

INSTANTIATE_TEST_SUITE_P(, LobbyDownload, testing::ValuesIn(lessons),
                         [](const auto& test) { return String(test.param.code); });

// The title and the mode choice carry the screen's exit, where the pupil had only the back key to leave; once a mode
// is chosen the view is worked by gaze, and the exit below the view takes over.
class LobbyExit : public testing::TestWithParam<LobbyCase> {};

TEST_P(LobbyExit, TheTitleAndTheModeChoiceCarryTheExit) {
    {
        Driver driver;
        driver.launch(GetParam().code);
        driver.until("btn_Start", 30);
        EXPECT_TRUE(driver.isVisible("UI_Canvas_2D/btn_Exit"));
        driver.tap("btn_Start");
        EXPECT_TRUE(driver.isVisible("UI_Canvas_2D/btn_Exit"));
        driver.tap("btn_Normal");
        EXPECT_FALSE(driver.isVisible("UI_Canvas_2D/btn_Exit")) << "touch no longer reaches the screen's exit";
        driver.until("UI_Lobby", 3);
        EXPECT_TRUE(driver.find("GlobalButtons/Btn_Exit")->activeInHierarchy());
    }
    Driver driver;
    driver.launch(GetParam().code);
    driver.until("btn_Start", 30);
    driver.tap("UI_Canvas_2D/btn_Exit");
    driver.untilScene("Main", 2);
}

INSTANTIATE_TEST_SUITE_P(, LobbyExit, testing::ValuesIn(lessons),
                         [](const auto& test) { return String(test.param.code); });

}  // namespace
}  // namespace vq::app::lobby_videos
