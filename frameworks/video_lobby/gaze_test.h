#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/sensors.h"
#include "engine/engine.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/motion.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"

namespace vq::app::video_lobby {

/// Rests the eyes on a target until the ring has filled, turning to it wherever it stands: first it waits for the
/// target and for the ring, which lessons hide while they speak or fly, and holds the eyes still for `still` seconds.
inline void selectAfterStill(Driver& driver, const String& name, float still) {
    driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 60);
    // The pointer may lie under the panel that the pupil reads; it only needs to be there.
    driver.waitFor([&] { return driver.find("GazePointer")->activeInHierarchy(); }, "the gaze pointer", 60);
    if (still > 0) driver.holdStill(still);
    driver.gaze(name);
    driver.wait(2.2f);
}

/// A choice at a menu, after a still gaze that chooses nothing.
inline void selectByGaze(Driver& driver, const String& name) { selectAfterStill(driver, name, Driver::stillSeconds); }

/// Brings the device back level and facing north, where the head rests, as a pupil who looks straight ahead again.
inline void restHead(Driver& driver) { driver.rest(); }

/// Looks at a button's caption to read it, `read` measuring it while the eyes are on it, and then straight ahead again
/// before the ring has filled: the gaze takes a caption with its button's face, and a longer look would choose it.
template <class Read>
void readCaptionAndLookAway(Driver& driver, const String& caption, Read read) {
    driver.gaze(caption);
    read();
    restHead(driver);
}

/// The mode screen's note keeps "VR 안경에" on one line, and the gaze pointer, with nothing to choose by gaze there,
/// waits for the lobby that comes after the mode tapped on the screen.
inline void expectTheModeScreenReadWhole(Driver& driver, const String& code) {
    driver.launch(code);
    driver.until("시작", 30);
    driver.tap("시작");
    driver.until("어떻게 볼까요?");
    EXPECT_FALSE(partsOnLines(*driver.get<Text>("UI_Mode/Window/Text"), "VR", "안경에"));
    EXPECT_FALSE(driver.isVisible("GazePointer"));
    driver.tap("화면으로 보기");
    driver.until("GazePointer", 30);
}

/// A choice made before a clip or a timer runs out.
inline void selectAtOnce(Driver& driver, const String& name) { selectAfterStill(driver, name, 0); }

/// From the choice of a place by gaze until the view has flown there, the buttons below the view are not left behind
/// where the flight began, too small to read, as the pupil looks down to each of them; once there, they are below it
/// again.
inline void expectTheButtonsBelowTheViewKeptOffTheFlight(Driver& driver, const String& place) {
    const Ref<Node> camera = driver.find("Main Camera");
    driver.waitFor([&] { return driver.find(place)->activeInHierarchy(); }, place, 30);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(place);
    driver.waitFor([&] { return camera->localPosition().length() > 1; }, "the flight", 5);
    for (int look = 0; look < 15 && camera->localPosition() != Vec3(); ++look) {
        for (const char* name : {"GlobalButtons/Btn_Exit", "GlobalButtons/Btn_GoBefore"}) {
            if (!driver.find(name)->activeInHierarchy()) continue;
            driver.gaze(name);
            driver.step();
            Sight::lookAgain();
            if (driver.isVisible(name))
                EXPECT_GE(letterPixels(*driver.get<Text>(String(name) + "/Button/Caption/Text")), 12)
                    << name << " in the flight";
        }
        driver.wait(0.2f);
    }
    driver.waitFor([&] { return driver.get<VideoPlayer>("Video")->isPlaying(); }, "the video", 5);
    EXPECT_TRUE(driver.find("GlobalButtons/Btn_Exit")->activeInHierarchy());
}

/// Launches a lesson with a title and a mode choice, waits through its download for the start button and picks the
/// mode by touch: the viewer, or the handheld view in which the device turns `rig`.
inline void startInMode(Driver& driver, const String& code, bool isHMD, const String& rig = "CamRig") {
    driver.launch(code);
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_EQ(driver.find(rig)->getAll<GyroController>().size(), isHMD ? 0 : 1);
}

/// In the viewer and on the screen, from a small tablet to a wide phone, the map's title over the view can be read at
/// the map and lies beside the navigation map where that shows, each drawing of it within its eye.
inline void expectTheMapTitleCanBeRead(const String& code) {
    for (const bool isHMD : {true, false}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}, {2560, 1440}}, [&](Driver& driver, int, int) {
            startInMode(driver, code, isHMD);
            driver.waitFor([&] { return driver.isVisible("UI_Map_Title"); }, "the map's title", 30);
            driver.wait(0.5f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>("UI_Map_Title/Text")), 12);
            const std::vector<DrawnShape> titles = DrawnRecord::of(*driver.get<Image>("UI_Map_Title"));
            const std::vector<DrawnShape> maps = DrawnRecord::of(*driver.get<Image>("UI_Navi"));
            ASSERT_EQ(titles.size(), isHMD ? 2u : 1u);
            for (size_t eye = 0; eye < titles.size(); ++eye) {
                const Rect& title = titles[eye].whole;
                EXPECT_LE(title.max().x, titles[eye].picture.max().x) << "the title runs past the eye's right edge";
                if (eye < maps.size()) EXPECT_GE(title.x, maps[eye].whole.max().x) << "it runs over the navigation map";
            }
        });
    }
}

/// Launches a lesson whose server refuses one of its videos: the lesson stops at the error panel with nothing saved,
/// and its retry fetches every video and the title follows.
inline void expectRetryOfRefusedVideo(const String& code, const List<String>& videos, const String& refusedVideo) {
    ScriptedServer server;
    server.serveFolder(Paths::join(Storage::installDirectory(), "site"));
    const std::string refused = std::string("/360vr/KessaAssetBundle/android/") + code + "/video/" + refusedVideo;
    server.on(refused, {.status = 500, .body = "busy"});
    Settings::set("content_address", server.url());
    Driver driver;
    driver.launch(code);
    driver.until("ErrorPanel", 30);
    const auto download = MediaDownloadManager::Instance();
    EXPECT_FALSE(Files::exists(download->GetMediaPath(refusedVideo)));

    server.forget(refused);
    driver.tap("Btn_TryAgain");
    driver.until("btn_Start", 30);
    EXPECT_FALSE(driver.isVisible("ErrorPanel"));
    for (const String& video : videos) EXPECT_GT(Files::size(download->GetMediaPath(video)), 0) << video;
    Settings::set("content_address", "");
}

/// The device is pitched up by 10 degrees and turned, then a finger drags across the screen. Seen from the place
/// where `rig` stands (its parent, which the lesson moves and turns), the view through `eye` looks up by the device's
/// pitch once, not twice; the drag turns it on the screen, and nothing in the viewer.
inline void expectADragCountsTheDeviceOnce(Driver& driver, const String& rig, const String& eye) {
    const Ref<Node> place = driver.find(rig)->parent();
    const Ref<Node> camera = driver.find(eye);
    const auto view = [&] { return (place ? place->rotation().inverse() : Quat::identity) * camera->rotation(); };
    const auto elevation = [&] { return toDegrees(std::asin(clamp((view() * Vec3::forward).y, -1, 1))); };
    const auto heading = [&] { return view().eulerAngles().y; };
    const auto apart = [](float a, float b) { return std::abs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f); };
    driver.turn(35, 10);
    driver.wait(0.2f);
    const float headingBefore = heading();
    driver.strokeAt(Vec2(640, 600), {Vec2(-150, 0)});
    driver.wait(1);
    EXPECT_NEAR(elevation(), Motion::pitch(), 1.5f) << "the view looks up by the device's pitch";
    if (Stereo::isActive()) {
        EXPECT_LT(apart(heading(), headingBefore), 0.5f) << "in the viewer only the head turns the view";
    } else {
        EXPECT_GT(apart(heading(), headingBefore), 10) << "the drag turns the view";
    }
}

/// While a video plays, the buttons below the view are named in letters large enough to read, and lie whole, as the
/// eyes look down to each of them.
inline void expectTheButtonsBelowTheVideoRead(Driver& driver) {
    for (const char* button : {"GlobalButtons/Btn_GoFirst", "GlobalButtons/Btn_Exit", "GlobalButtons/Btn_GoBefore"}) {
        if (!driver.find(button)->activeInHierarchy()) continue;
        driver.gaze(button);
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "GlobalButtons/")) ADD_FAILURE() << fault << ", looking at " << button;
        }
    }
}

}  // namespace vq::app::video_lobby
