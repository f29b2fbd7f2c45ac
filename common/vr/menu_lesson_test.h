#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/drawn_record.h"
#include "engine/ui/image.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app {

/// Launches a lesson on the VR menu, picks the mode by its button's text once the download cover has gone, and after a
/// still gaze that chooses nothing rests the eyes on the start button until its dwell clicks it.
inline void enterVrMenuLesson(Driver& driver, const String& code, const String& mode = "3D로 보기") {
    driver.launch(code);
    driver.untilHidden("BackPanel");
    driver.tap(mode);
    driver.untilHidden("Loading");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("StartBtn");
    driver.wait(2);
}

/// A lesson on the VR menu played as a pupil does: the mode by touch once the download cover has gone, then the start
/// button and everything after it by gaze.
class VrMenuLessonTest : public testing::Test {
protected:
    /// Launches the lesson, picks the mode by its button's text and rests the eyes on the start button.
    void enter(const String& code, const String& mode = "3D로 보기") { enterVrMenuLesson(driver, code, mode); }

    /// After a still gaze that chooses nothing, rests the eyes on it long enough for the dwell to click it.
    void dwellOn(const String& name) {
        driver.holdStill(Driver::stillSeconds);
        dwellAtOnce(name);
    }

    /// The same without the still gaze, for a choice that a film, a narration or a highlight does not wait for.
    void dwellAtOnce(const String& name) {
        driver.gaze(name);
        driver.wait(2);
    }

    /// Without a gyroscope: drags the view with a finger until it lies in the middle, then rests there.
    void dwellByFinger(const String& name) {
        const Ref<Node> target = driver.find(name);
        const Vec2 middle = Screen::size() / 2;
        const auto offset = [&] {
            const Vec3 seen = Camera::main()->worldToScreen(target->position());
            // Behind the eyes it may project onto the middle: turn round first.
            if (seen.z <= 0) return Vec2(middle.x * 2, 0);
            return Vec2(seen.x, seen.y) - middle;
        };
        Vec2 gain(0.5f, 0.5f);  // per axis, its sign found by trying
        for (int tries = 0; tries < 40 && offset().length() > 8; ++tries) {
            const Vec2 before = offset();
            // Short strokes: a long one can swing the view past the target, even over the top.
            const auto part = [](float pixels) { return std::clamp(pixels, -200.0f, 200.0f); };
            driver.strokeAt(middle, {Vec2(part(before.x * gain.x), part(before.y * gain.y))});
            driver.wait(0.1f);
            const Vec2 after = offset();
            if (std::abs(after.x) > std::abs(before.x) + 1) gain.x = -gain.x;
            if (std::abs(after.y) > std::abs(before.y) + 1) gain.y = -gain.y;
        }
        ASSERT_LE(offset().length(), 8) << "a finger does not bring " << name << " to the middle of the view";
        driver.wait(2);
    }

    /// Turns the device until the view looks level, whichever way a turn of it tips the view.
    void lookLevel() {
        const auto pitch = [] { return toDegrees(std::asin(Camera::main()->node().forward().y)); };
        float way = 1;
        for (int tries = 0; tries < 60 && std::abs(pitch()) > 0.5f; ++tries) {
            const float before = pitch();
            driver.turn(0, before > 0 ? -way : way);
            if (std::abs(pitch()) > std::abs(before)) way = -way;
        }
        ASSERT_LE(std::abs(pitch()), 0.5f) << "the view does not come level";
        driver.step();
    }

    /// What each eye draws of the node's pictures, each without its soft shadow.
    std::vector<DrawnShape> drawnByEachEye(const String& name) {
        std::vector<DrawnShape> shapes;
        for (const Ref<Image>& image : driver.find(name)->getAllInChildren<Image>()) {
            for (DrawnShape shape : DrawnRecord::of(*image)) {
                if (shape.alpha <= 0) continue;
                const float shadow =
                    image->shadow * shape.whole.width / (image->uiRect().rect().width + 2 * image->shadow);
                shape.whole = Rect(shape.whole.x + shadow, shape.whole.y + shadow, shape.whole.width - 2 * shadow,
                                   shape.whole.height - 2 * shadow);
                shapes.push_back(shape);
            }
        }
        return shapes;
    }

    /// Looking at the middle of the menu that the player carries: each of these lies whole in each eye of the viewer.
    void expectWholeInEachEye(const List<String>& names) {
        driver.gaze(driver.find("TitleMenu"));
        driver.wait(0.2f);
        Sight::lookAgain();
        for (const String& name : names) {
            const std::vector<DrawnShape> shapes = drawnByEachEye(name);
            const auto in = [&](Eye eye) {
                return std::count_if(shapes.begin(), shapes.end(), [&](const DrawnShape& s) { return s.eye == eye; });
            };
            EXPECT_GT(in(Eye::Left), 0) << name;
            EXPECT_EQ(in(Eye::Left), in(Eye::Right)) << name << " is drawn whole by one eye only";
            for (const DrawnShape& shape : shapes) {
                const Rect& eye = shape.picture;
                const float slack = ScreenCheck::slack;
                EXPECT_GE(shape.whole.x, eye.x - slack) << name << " past the left edge";
                EXPECT_LE(shape.whole.x + shape.whole.width, eye.x + eye.width + slack)
                    << name << " past the right edge";
                EXPECT_GE(shape.whole.y, eye.y - slack) << name << " past the bottom edge";
                EXPECT_LE(shape.whole.y + shape.whole.height, eye.y + eye.height + slack)
                    << name << " past the top edge";
            }
        }
    }

    /// As each eye sees them, nothing of the one lies on the other.
    void expectApartInEachEye(const String& one, const String& other) {
        for (const DrawnShape& part : drawnByEachEye(one)) {
            for (const DrawnShape& beside : drawnByEachEye(other)) {
                EXPECT_FALSE(part.eye == beside.eye && part.whole.overlaps(beside.whole))
                    << one << " lies on " << other;
            }
        }
    }

    /// From a small tablet to a wide phone, on the screen and in the viewer, the pupil looks ahead at the menu as it
    /// comes, then starts and looks ahead again once the first of `boards` has come in: the home and exit buttons lie
    /// clear of the title and the start button, and then of the boards; in the viewer they stand whole in each eye.
    /// Of the two, only those the lesson shows are judged. `further`, if given, plays on from there and names the
    /// boards they keep clear of then, looking ahead again.
    void expectTheMenusSideButtonsWholeAndClear(const String& code, const List<String>& boards,
                                                const std::function<List<String>()>& further = {}) {
        for (const auto& [width, height] :
             {std::pair(1024, 600), std::pair(1280, 720), std::pair(2224, 1668), std::pair(2400, 1080)}) {
            for (const char* mode : {"3D로 보기", "VR로 보기"}) {
                SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
                const ScreenSize screen(width, height);
                const bool viewer = String(mode) == "VR로 보기";
                const auto expectSeen = [&](const List<String>& others) {
                    driver.gaze(driver.find("TitleMenu"));
                    driver.wait(0.2f);
                    Sight::lookAgain();
                    // A lesson may leave one of the two out of its menu.
                    List<String> shown;
                    for (const char* button : {"HomeBtn", "ExitBtn"}) {
                        if (driver.isVisible(button)) shown.add(button);
                    }
                    EXPECT_FALSE(shown.empty()) << "neither the home nor the exit button is shown";
                    if (viewer) expectWholeInEachEye(shown);
                    for (const String& other : others) {
                        EXPECT_FALSE(drawnByEachEye(other).empty()) << other << " is not seen";
                        for (const String& button : shown) expectApartInEachEye(button, other);
                    }
                };
                driver.launch(code);
                driver.untilHidden("BackPanel");
                driver.tap(mode);
                driver.untilHidden("Loading");
                driver.until("TitleCard");
                expectSeen({"TitleCard", "StartBtn"});
                dwellOn("StartBtn");
                if (!boards.empty()) driver.until(boards[0], 10);
                expectSeen(boards);
                if (further) expectSeen(further());
            }
        }
    }

    Driver driver;
};

}  // namespace vq::app
