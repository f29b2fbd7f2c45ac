#pragma once

#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "frameworks/event_task/tour_game_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::event_task {

/// Plays a viewer tour as a pupil: the notice and the mode choice by touch, then by touch on the plain screen or by
/// gaze alone in the viewer (the test's parameter), resting the eyes at every screen before choosing.
class TourPupilTest : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// Through the notice's four points and the mode choice, up to the intro's start button.
    void open(const String& code, bool viewer) { open(driver, code, viewer); }
    static void open(Driver& driver, const String& code, bool viewer) {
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

    /// The capture and exit buttons ride below the view, where the pupil looks down to them: with the eyes at rest
    /// ahead, at the title where they show there and at the first stop, neither runs past the screen's sides or an
    /// eye's, and looked at they lie whole within the screen or each eye, on a 4:3 tablet and on a wide phone. Off to
    /// the lower left, the capture button stood past the tablet's left side and each eye's.
    void seesTheExitMenuWithinTheSides(const String& code, bool atTheTitle) {
        onEachScreen({{2732, 2048}, {1600, 720}}, [&](Driver& driver, int, int) {
            const auto within = [&](const String& where, bool sidesOnly) {
                SCOPED_TRACE(where);
                Sight::lookAgain();
                int drawn = 0;
                for (const Ref<Graphic>& graphic : driver.find("exit_menu")->getAllInChildren<Graphic>()) {
                    for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                        if (shape.alpha <= 0.05f) continue;
                        ++drawn;
                        const Rect &whole = shape.whole, &picture = shape.picture;
                        EXPECT_TRUE(whole.x >= picture.x - 2 && whole.max().x <= picture.max().x + 2 &&
                                    (sidesOnly || (whole.y >= picture.y - 2 && whole.max().y <= picture.max().y + 2)))
                            << graphic->node().path() << " runs past the edge of "
                            << (shape.eye == Eye::None ? "the screen" : "an eye");
                    }
                }
                if (!sidesOnly) EXPECT_GT(drawn, 0);
            };
            const auto atRestAndLookedAt = [&](const String& where) {
                within(where + ", at rest", true);
                driver.gaze("exit_menu");  // looked at, before the dwell chooses either button
                within(where + ", looked at", false);
            };
            open(driver, code, inViewer());
            if (atTheTitle) atRestAndLookedAt("at the title");
            // Back up to the start, from the menu where the eyes went, or from the rest after the mode choice.
            if (!atTheTitle && inViewer()) driver.holdStill(Driver::stillSeconds);
            if (atTheTitle || inViewer()) driver.gaze("Btn_Start");
            if (inViewer()) {
                driver.wait(2.3f);
            } else {
                driver.tap("Btn_Start");
            }
            const Ref<CameraFade> fade = Camera::main()->node().get<CameraFade>();
            driver.waitFor([&] { return driver.find("exit_menu")->activeInHierarchy() && fade->cover() == 0; },
                           "the first stop", 30);
            atRestAndLookedAt("at the first stop");
        });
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
