#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "common/media/media_cache.h"
#include "engine/core/files.h"
#include "engine/device/sensors.h"
#include "engine/media/media_source.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/xr/gaze_onset.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::phase_scene {

/// The film `name` of the lesson `code` that the driver has launched, once the lesson's downloader has brought it into
/// the media cache.
inline MediaSource downloadedFilm(Driver& driver, const String& code, const String& name) {
    const String path = MediaCache::path(code, name);
    driver.waitFor([&] { return Files::size(path) > 0; }, name + " in the media cache", 60);
    return {.address = path};
}

/// The head comes level again, as a pupil's does after a choice below the view to see what it brought (each phase
/// starts with the view as bowed as the head), or before the device is handed on to play anew.
inline void levelTheHead(Driver& driver) { driver.turn(0, -Motion::pitch()); }

/// Degrees round the middle of each eye within which a pupil's head sways as it rests: nothing to choose may lie there
/// while it does, or the slightest nod chooses it.
inline constexpr float restingSway = 4;

/// Launches the lesson `code` and chooses the viewer at its mode choice.
inline void launchInTheViewer(Driver& driver, const String& code) {
    driver.launch(code);
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
}

/// Once `button` shows, the eyes rest where they are, choosing nothing, and then turn to it.
inline void gazeOnceRested(Driver& driver, const String& button, float timeout = Driver::patience) {
    driver.until(button, timeout);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(button);
}

/// As the pupil of the lesson `code` chooses the viewer and rests the head once `shown` has come and faded in: none of
/// its buttons lies within the resting sway of the middle of either eye, and a still gaze there chooses nothing.
inline void expectTheRestingGazeChoosesNothing(Driver& driver, const String& code, const String& shown) {
    launchInTheViewer(driver, code);
    driver.until(shown, 60);
    driver.wait(3);  // the first phase fades in and sets its view
    EXPECT_EQ(onEyeMiddles(*driver.find(shown), restingSway), List<String>()) << "at rest";
    driver.holdStill(Driver::stillSeconds);
}

/// As the pupil of the lesson `code` chooses the viewer and looks down at the main menu once it has come: it lies
/// clear of the middle of each eye by more than the resting sway while the head rests, a still gaze there chooses
/// nothing, then whole within each eye, every button's words 12 px high or more.
inline void expectTheViewersMenuReads(Driver& driver, const String& code) {
    launchInTheViewer(driver, code);
    const Ref<Node> menu = driver.find("Viewer/MainMenu");
    driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
    driver.wait(3);  // the first phase fades in and sets its view
    EXPECT_EQ(onEyeMiddles(*menu, restingSway), List<String>()) << "at rest";
    driver.holdStill(Driver::stillSeconds);
    driver.gaze(menu);
    EXPECT_EQ(outsideEachEye(*menu), List<String>());
    for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
        if (!button->node().activeInHierarchy()) continue;
        EXPECT_GE(letterPixels(*button->node().getInChildren<Text>()), 12) << button->node().path();
    }
    levelTheHead(driver);
}

/// Degrees above the horizon of the line of sight `forward`, and to the right of the lesson's ahead.
inline Vec2 pitchAndHeading(Vec3 forward) {
    return {toDegrees(std::atan2(forward.y, std::hypot(forward.x, forward.z))),
            toDegrees(std::atan2(forward.x, forward.z))};
}

/// As the pupil of the lesson `code` in the viewer bows to the main menu, chooses the phases of `buttons` one after
/// the other and keeps the head down meanwhile: each phase starts with the view ahead again and as bowed as the head,
/// so that each choice asks the bow at which its button lies, and lifting the head levels the view.
inline void expectEachChoiceAsksTheSameBow(const String& code, const List<String>& buttons) {
    Driver driver;
    launchInTheViewer(driver, code);
    const Ref<Node> menu = driver.find("Viewer/MainMenu");
    driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
    driver.wait(3);
    for (const String& button : buttons) {
        SCOPED_TRACE(button);
        const Ref<Node> target = driver.find("Viewer/MainMenu/" + button);
        driver.gaze(target);
        const Vec3 eye = Camera::main()->node().position();
        EXPECT_NEAR(Motion::pitch(), pitchAndHeading(target->position() - eye).x, 3) << "the head's bow to the menu";
        driver.wait(2.5f);
        EXPECT_TRUE(GazeOnset::lastChoice().ends_with(button)) << GazeOnset::lastChoice();
        driver.wait(3);  // the phase fades out, starts and fades in, the head still down
        const Vec2 view = pitchAndHeading(Camera::main()->node().forward());
        EXPECT_NEAR(view.x, Motion::pitch(), 2) << "the view's tilt against the head's";
        EXPECT_NEAR(view.y, 0, 2) << "the view's heading";
    }
    // The gyroscope's turn, read as degrees a frame, turns the view a twentieth more than the head.
    const float bow = Motion::pitch();
    driver.turn(0, -bow);
    driver.wait(0.5f);
    EXPECT_NEAR(pitchAndHeading(Camera::main()->node().forward()).x, 0, 1 - 0.06f * bow) << "the head lifted";
}

/// As the pupil of the lesson `code`, on the screen and in the viewer, chooses its last section from the main menu
/// (`button`) and starts it at its prompt: its closing row `Ending` comes up off the spot where the eyes rest then, the
/// view level on the screen and on the prompt's button in the viewer, clear of it by more than a small sway of the
/// head, and lies whole in view; then the pupil ends the lesson with it.
inline void expectTheClosingRowComesUpOffTheRestingEyes(const String& code, const String& button = "Btn_Phase_3") {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        const auto choose = [&](const String& name) { viewer ? driver.gaze(name) : driver.tap(name); };
        driver.launch(code);
        const char* mode = viewer ? "Btn_HmdMode" : "Btn_3DMode";
        driver.until(mode);
        driver.tap(mode);
        driver.until("Phase0/Choice/Btn_Watch");
        choose(button);
        driver.until("Prompt4/Btn_Go", 30);
        choose("Prompt4/Btn_Go");
        const Ref<Node> ending = driver.find("Phase4/Ending");
        driver.waitFor([&] { return ending->activeInHierarchy(); }, "the closing row", 60);
        driver.holdStill(Driver::stillSeconds);
        std::map<Eye, Rect> pictures;
        for (const Ref<Graphic>& graphic : ending->getAllInChildren<Graphic>())
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) pictures[shape.eye] = shape.picture;
        ASSERT_EQ(pictures.size(), viewer ? 2u : 1u);
        for (const auto& [eye, area] : areaInEachEye(*ending)) {
            // clear of the middle by more than a small sway of the head: a tenth of the eye's height
            const Rect picture = pictures.at(eye);
            const float margin = picture.height / 10;
            EXPECT_FALSE(Rect(area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin)
                             .contains(picture.center()))
                << "eye " << int(eye);
        }
        EXPECT_EQ(viewer ? outsideEachEye(*ending) : outsideTheScreen(*ending), List<String>());
        choose("Btn_Finish");
        driver.untilQuit();
    }
}

/// The same on a small tablet, a 720p phone and a wide phone.
inline void expectTheViewersMenuReadsOnEachScreen(const String& code) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}},
                 [&](Driver& driver, int, int) { expectTheViewersMenuReads(driver, code); });
}

}  // namespace vq::app::phase_scene
