#pragma once

#include <gtest/gtest.h>

#include "frameworks/event_task/tour_game_manager.h"
#include "tools/drive/driver.h"

namespace vq::app::event_task {

/// Plays a viewer tour as a pupil: the notice and the mode choice by touch, then by touch on the plain screen or by
/// gaze alone in the viewer (the test's parameter), resting the eyes at every screen before choosing.
class TourPupilTest : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// Through the notice's four points and the mode choice, up to the intro's start button.
    void open(const String& code, bool viewer) {
        driver.launch(code);
        driver.until("Point_1", 30);
        for (const char* point : {"Point_1", "Point_2", "Point_3"}) driver.tap(point);
        EXPECT_FALSE(driver.isVisible("Btn_VR")) << "until every point is ticked";
        driver.tap("Point_4");
        driver.until("Btn_VR", 5);
        driver.tap(viewer ? "Btn_VR" : "Btn_3D");
        driver.until("Btn_Start", 5);
        EXPECT_FALSE(driver.find("Lesson")->activeInHierarchy()) << "the lesson objects wait for the start";
    }
    /// Into the lesson on the plain screen, by touch.
    void startOnThePlainScreen(const String& code) {
        open(code, false);
        driver.tap("Btn_Start");
    }

    /// Waits for it, then touches it; in the viewer, where it may lie outside the view until the pupil turns to it,
    /// holds the gaze still first, then rests the eyes on it for the dwell and, when `rests`, holds them still again.
    void choose(const String& name, bool rests = true) {
        if (!inViewer()) {
            driver.until(name, 120);
            driver.tap(name);
            return;
        }
        driver.waitFor([&] { return shown(name); }, name, 120);
        rest();
        driver.gaze(name);
        driver.wait(2.3f);
        if (rests) rest();
    }
    /// In the viewer the eyes rest where they are, and nothing may be chosen meanwhile.
    void rest() {
        if (inViewer()) driver.holdStill(Driver::stillSeconds);
    }

    /// Asked at the title by the back key, the exit question stands before the title's board, where it stood hidden
    /// behind it, unread and unanswerable; declined, it leaves the title to start the lesson.
    void declinesTheExitQuestionAtTheTitle(const String& code) {
        open(code, inViewer());
        driver.key("back");
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("Group_PopupClose/Window/Title"));
        choose("Btn_CloseNo");
        EXPECT_FALSE(shown("Group_PopupClose"));
        EXPECT_TRUE(driver.isVisible("Group_Intro/Title"));
        choose("Btn_Start");
        driver.untilHidden("Group_Intro", 30);
    }

    /// Asked at the notice by the back key, the exit question stands alone: the title and its start wait for the mode
    /// choice. Left up under the notice, the title stood behind the question with its start live (beside it, where the
    /// title was drawn after it), so that a lesson could start there; declining then brought the notice back over the
    /// room, and the start after the mode choice faded out for good. The pupil touches where the start would stand,
    /// declines, goes through the opening and starts, and the lesson opens out of the dark.
    void asksAtTheNoticeWithTheTitleStillToCome(const String& code) {
        driver.launch(code);
        driver.until("Point_1", 30);
        driver.tap("Point_1");
        driver.key("back");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("Group_PopupClose/Window/Title"));
        EXPECT_FALSE(driver.isVisible("Group_Intro/Title")) << "the title behind the question";
        const Ref<Node> start = driver.find("Btn_Start");
        const Vec3 where = Camera::main()->worldToScreen(start->position());
        driver.tapAt(Vec2(where.x, where.y));
        driver.wait(2);
        EXPECT_FALSE(shown("Lesson")) << "a touch where the title's start stood started the lesson";
        driver.tap("Btn_CloseNo");
        driver.until("Point_2", 5);
        for (const char* point : {"Point_2", "Point_3", "Point_4"}) driver.tap(point);
        driver.until("Btn_3D", 5);
        driver.tap("Btn_3D");
        driver.until("Btn_Start", 5);
        driver.tap("Btn_Start");
        const Ref<CameraFade> fade = Camera::main()->node().get<CameraFade>();
        driver.waitFor([&] { return shown("Lesson") && fade->cover() == 0; }, "the lesson out of the dark", 30);
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    void untilShown(const String& name, float timeout = 120) {
        driver.waitFor([&] { return shown(name); }, name, timeout);
    }
    /// Whether the rig stands on the camera point.
    bool at(const String& rig, const String& point) {
        return driver.find(rig)->position() == driver.find(point)->position();
    }

    Driver driver;
};

}  // namespace vq::app::event_task
