#include "frameworks/lobby_videos/video_lesson_test.h"

#include <functional>

#include "tools/drive/within_eyes.h"

namespace vq::app::lobby_videos {
namespace {

constexpr const char* code = "c000300013";
const String normal = "c000300013_hantangang_normal.mp4", high = "c000300013_hantangang_high.mp4";

/// Launches the lesson and chooses a quality.
void chooseQuality(Driver& driver, bool isHigh) {
    driver.launch(code);
    driver.until("UI_Quality", 10);
    driver.tap(isHigh ? "btn_High" : "btn_Low");
}

/// Through the title and the viewer choice to the video.
Ref<VideoPlayer> startInViewer(Driver& driver) {
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying(); }, "the video to play", 5);
    return player;
}

/// Whether the picture is near white and grey there, in degrees right of north and up from the horizon: a caption's
/// plate or a compass letter, which the painted floors and fields are not.
bool isWords(const VideoPicture& picture, float yaw, float pitch) {
    const auto [grey, u, v] = colourAt(picture, yaw, pitch);
    return grey >= (picture.fullRange ? 240 : 226) && std::abs(u) <= 4 && std::abs(v) <= 4;
}

TEST(VideoLesson, EachQualityIsItsOwnFileAndAStoredOneIsNotFetchedAgain) {
    {
        Driver driver;
        chooseQuality(driver, true);
        driver.until("btn_Start", 30);
        EXPECT_EQ(MediaDownloadManager::Instance()->m_MediaNames, List<String>{high}) << "the choice renames once";
        EXPECT_FALSE(Files::exists(MediaDownloadManager::Instance()->GetMediaPath(normal)));
    }
    Driver driver;
    chooseQuality(driver, true);
    EXPECT_TRUE(driver.isVisible("UI_Title")) << "a stored video needs no download";
    EXPECT_FALSE(driver.isVisible("btn_Start"));
    driver.wait(0.9f);
    EXPECT_FALSE(driver.isVisible("btn_Start")) << "the start button follows a second later";
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("btn_Start"));
    driver.key("Escape");
    driver.untilScene("Main", 1);  // the back key leaves as the exit does

    // The other quality is fetched, and both stay.
    Driver again;
    chooseQuality(again, false);
    again.until("btn_Start", 30);
    const auto download = MediaDownloadManager::Instance();
    EXPECT_GT(Files::size(download->GetMediaPath(normal)), 0);
    EXPECT_GT(Files::size(download->GetMediaPath(high)), 0);
    again.tap("UI_Canvas_2D/btn_Exit");
    again.untilScene("Main", 1);
}

TEST(VideoLesson, TheExitGazeButtonLeavesWhileTheVideoPlays) {
    Driver driver;
    chooseQuality(driver, false);
    const Ref<VideoPlayer> player = startInViewer(driver);
    ASSERT_TRUE(player->isPlaying());
    video_lobby::selectByGaze(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main", 1);
}

TEST(VideoLesson, ALoopingVideoLeavesAfterItsFirstPass) {
    Driver driver;
    chooseQuality(driver, false);
    const Ref<VideoPlayer> player = startInViewer(driver);
    player->loop = true;
    driver.wait(float(player->length()) + 0.3f);
    EXPECT_TRUE(player->isPlaying()) << "on its second pass";
    driver.untilScene("Main", 1.5f);
}

TEST(VideoLesson, ARefusedVideoStopsAtTheErrorPanelUntilTheRetryFetchesIt) {
    ScriptedServer server;
    server.serveFolder(Paths::join(Storage::installDirectory(), "site"));
    const std::string refused = std::string("/360vr/KessaAssetBundle/android/") + code + "/video/" + normal;
    server.on(refused, {.status = 500, .body = "busy"});
    Settings::set("content_address", server.url());
    Driver driver;
    chooseQuality(driver, false);
    driver.until("ErrorPanel", 30);
    driver.wait(1.5f);
    EXPECT_FALSE(driver.isVisible("btn_Start"));
    EXPECT_FALSE(Files::exists(MediaDownloadManager::Instance()->GetMediaPath(normal)));

    server.forget(refused);
    driver.tap("Btn_TryAgain");
    driver.until("btn_Start", 30);
    EXPECT_GT(Files::size(MediaDownloadManager::Instance()->GetMediaPath(normal)), 0);
    Settings::set("content_address", "");
}

// The mode choice's note never parts "VR" from "안경에" at the end of its first line, on a phone or a tablet.
TEST(VideoLesson, TheModeChoiceKeepsTheViewerOnOneLine) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        chooseQuality(driver, false);
        driver.until("btn_Start", 30);
        driver.tap("btn_Start");
        const Ref<Text> note = driver.get<Text>("UI_Mode/Window/Text");
        const std::string words = note->text();
        for (const auto& line : note->layout().lines()) {
            const std::string_view shown =
                std::string_view(words).substr(line.firstByte, line.endByte - line.firstByte);
            EXPECT_FALSE(shown.find("VR") != shown.npos && shown.find("안경에") == shown.npos) << shown;
        }
    });
}

// On the screen the device or a finger turns the rig above the camera, and the buttons below the view come round with
// it as they do with the head in the viewer: "나가기" stayed in the north, behind a pupil who had turned to a sight.
TEST(VideoLesson, OnTheScreenTheButtonsBelowTheViewComeRoundWithIt) {
    const std::pair<const char*, std::function<void(Driver&)>> ways[] = {
        {code,
         [](Driver& driver) {
             chooseQuality(driver, false);
             toTheVideoOnTheScreen(driver);
         }},
        {"e142002100",
         [](Driver& driver) {
             driver.launch("e142002100");
             driver.until("btn_Start", 30);
             driver.tap("btn_Start");
             driver.tap("btn_Normal");
             driver.until("UI_Lobby", 3);
             driver.wait(1.2f);  // the handheld view settles first, as before a video
         }},
    };
    for (const auto& [lesson, wayIn] : ways) {
        Driver driver;
        wayIn(driver);
        driver.turn(120, 0);
        driver.turn(0, -40);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("GlobalButtons/Btn_Exit")) << lesson << ", turned by the device";
        const Ref<Node> rig = driver.find("CamRig");
        const float heading = rig->euler().y;
        driver.strokeAt(Vec2(900, 600), {Vec2(-500, 0)});
        driver.wait(0.5f);
        EXPECT_GT(std::abs(std::remainder(rig->euler().y - heading, 360.0f)), 20)
            << lesson << ": the finger turned the view";
        EXPECT_TRUE(driver.isVisible("GlobalButtons/Btn_Exit")) << lesson << ", turned by a finger";
        video_lobby::selectAtOnce(driver, "GlobalButtons/Btn_Exit");
        driver.untilScene("Main", 2);
    }
}

// In the viewer, on a phone or a tablet, the buttons below the view lie whole within each eye as the pupil looks down
// to each, and at rest none lies on the line of sight, nor shows cut at the foot of an eye: "나가기" stood half
// below the eyes' edge under "처음으로" on the smaller screens, round the video and in the lobby.
TEST(VideoLesson, TheButtonsBelowTheViewStandWholeInEachEye) {
    struct Way {
        const char* lesson;
        std::function<void(Driver&)> in;
        std::vector<const char*> buttons;  ///< the exit last, which leaves
    };
    const Way ways[] = {
        {code,
         [](Driver& driver) {
             chooseQuality(driver, false);
             startInViewer(driver);
         },
         {"GlobalButtons/Btn_GoFirst", "GlobalButtons/Btn_GoBefore", "GlobalButtons/Btn_Exit"}},
        {"e142002100",
         [](Driver& driver) {
             driver.launch("e142002100");
             driver.until("btn_Start", 30);
             driver.tap("btn_Start");
             driver.tap("btn_HMD");
             driver.until("UI_Lobby", 3);
         },
         {"GlobalButtons/Btn_Capture", "GlobalButtons/Btn_Exit"}},
    };
    for (const Way& way : ways) {
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            way.in(driver);
            driver.wait(0.5f);
            for (const char* button : way.buttons) {
                const Ref<Node> node = driver.find(button);
                EXPECT_TRUE(node->activeInHierarchy()) << way.lesson << " " << button;
                EXPECT_EQ(onEyeMiddles(*node), List<String>()) << way.lesson << " at rest";
                // Out of sight, or whole in each eye.
                if (!areaInEachEye(*node).empty())
                    EXPECT_EQ(outsideEachEye(*node), List<String>()) << way.lesson << " at rest";
            }
            for (const char* button : way.buttons) {
                driver.gaze(button);
                driver.wait(0.2f);
                EXPECT_EQ(outsideEachEye(*driver.find(button)), List<String>()) << way.lesson << " looking at it";
            }
            driver.untilScene("Main", 3);  // the exit chosen last
        });
    }
}

// In the viewer the eyes that look down to the buttons below the view and rest there, some 35 to 45 degrees down,
// lie on none of them and choose nothing, and the three look one size: "나가기" lay there, between "처음으로" and
// "이전으로", and filled its ring, and "이전으로" stood nearer and larger than the other two.
TEST(VideoLesson, TheEyesThatRestLookingDownToTheButtonsChooseNoneAndTheyLookOneSize) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        chooseQuality(driver, false);
        startInViewer(driver);
        List<float> heights;
        for (const char* button : {"Btn_GoFirst", "Btn_GoBefore", "Btn_Exit"}) {
            driver.gaze(String("GlobalButtons/") + button + "/Button");
            driver.wait(0.2f);
            const std::map<Eye, Rect> eyes = areaInEachEye(*driver.find(String("GlobalButtons/") + button + "/Button"));
            ASSERT_EQ(eyes.size(), 2u) << button;
            heights.add(eyes.begin()->second.height);
            driver.turn(0, 50);  // away, before the ring fills
        }
        for (const float height : heights) EXPECT_NEAR(height / heights[0], 1, 0.04f) << "one size";
        const Ref<Node> buttons = driver.find("GlobalButtons");
        for (const float down : {35.f, 45.f, 40.f}) {
            driver.rest();
            driver.turn(0, -down);
            driver.wait(0.2f);
            EXPECT_EQ(onEyeMiddles(*buttons, 3), List<String>()) << down << " degrees down";
        }
        driver.holdStill(Driver::stillSeconds);  // 40 degrees down
    });
}

// The picture that stands in for a video the server lacks here paints its compass and its landmarks' names where the
// words of the buttons below the view, which turn with it, never lie: "처음으로" read over "대장경 경판" in the room.
TEST(VideoLesson, TheButtonsBelowTheViewLieOverNoWordsOfTheStandIn) {
    for (const auto& [lesson, video] : {std::pair{"c000300023", "c000300023_janggyeong_normal.mp4"},
                                        std::pair{"c000300013", "c000300013_hantangang_normal.mp4"}}) {
        lookAtFirstPicture(lesson, video, [&](Driver& driver, const VideoPicture& picture) {
            const Vec3 eye = driver.find("Video")->position();
            for (int heading = 0; heading < 360; heading += 10) {
                for (const char* button : {"Btn_GoFirst", "Btn_Exit", "Btn_GoBefore"}) {
                    const Ref<Node> node = driver.find(String("GlobalButtons/") + button + "/Button/Caption");
                    ASSERT_TRUE(node->activeInHierarchy()) << button;
                    // The button's words as the eye sees them on the sphere, in radians from north and the horizon.
                    float left = 1e9f, right = -1e9f, low = 90, high = -90;
                    const float ahead = std::atan2(node->position().x - eye.x, node->position().z - eye.z);
                    for (const Vec3& corner : node->get<UiRect>()->worldCorners()) {
                        const Vec3 to = corner - eye;
                        const float yaw = std::remainder(std::atan2(to.x, to.z) - ahead, 2 * pi) + ahead;
                        const float pitch = std::atan2(to.y, std::hypot(to.x, to.z));
                        left = std::min(left, yaw), right = std::max(right, yaw);
                        low = std::min(low, pitch), high = std::max(high, pitch);
                    }
                    int words = 0;
                    for (float pitch = low; pitch <= high; pitch += 0.002f) {
                        for (float yaw = left; yaw <= right; yaw += 0.002f) {
                            words += isWords(picture, std::remainder(yaw, 2 * pi) * 180 / pi, pitch * 180 / pi);
                        }
                    }
                    EXPECT_EQ(words, 0) << lesson << " " << button << " looking " << heading
                                        << " degrees right of north, " << high * 180 / pi << " degrees up at its top";
                }
                driver.turn(10, 0);
                driver.wait(0.1f);
            }
        });
    }
}

// The video's own emoji stands alone in the north under the place's name, and its sights round it, each with its name
// over it: the crab of the wetland no longer stands behind the reeds with one name, "갈대밭", over the two.
TEST(VideoLesson, TheSightsStandClearOfTheEmojiInTheNorth) {
    lookAtFirstPicture("c000300019", "c000300019_suncheonman_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int plate = 0;  // a sight's name stands some 17 degrees up, over its picture
        for (float pitch = 15; pitch <= 20; pitch += 0.1f) {
            for (float yaw = -8; yaw <= 8; yaw += 0.1f) plate += isWords(picture, yaw, pitch);
        }
        EXPECT_EQ(plate, 0) << "a sight's name stands over the north";
        int names = 0;  // and a quarter of the way round, half a step off the north, the first sight's
        for (float pitch = 15; pitch <= 20; pitch += 0.1f) {
            for (float yaw = 37; yaw <= 53; yaw += 0.1f) names += isWords(picture, yaw, pitch);
        }
        EXPECT_GT(names, 0) << "no name stands over the first sight";
    });
}

// The mode choice covers the middle of the view, and the place's name over the north stands above it, on a phone or a
// tablet: the popup hid its lower half and left the tops of its letters showing above its edge.
TEST(VideoLesson, ThePlacesNameStandsAboveTheModeChoice) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("c000300021");
        driver.until("UI_Quality", 10);
        driver.tap("btn_Low");
        driver.until("btn_Start", 30);
        driver.tap("btn_Start");
        driver.until("UI_Mode");
        EXPECT_EQ(panoramaUnderTheModeChoice(driver), 0)
            << width << " x " << height << ": the popup lies over the place's name";
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
