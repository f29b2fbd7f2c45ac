#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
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

    /// Without a gyroscope: drags the view with a finger until it lies in the middle, then rests there. Each stroke
    /// moves one axis, by what the last stroke on that axis did to the target's place on the screen: how far a pixel
    /// of the finger turns the view, and which way, differs by lesson and by screen.
    void dwellByFinger(const String& name) {
        const Ref<Node> target = driver.find(name);
        const Vec2 middle = Screen::size() / 2;
        // Behind the eyes it may project onto the middle, so it has no offset there.
        const auto offset = [&]() -> std::optional<Vec2> {
            const Vec3 seen = Camera::main()->worldToScreen(target->position());
            if (seen.z <= 0) return std::nullopt;
            return Vec2(seen.x, seen.y) - middle;
        };
        // Short strokes: a long one can swing the view past the target, even over the top.
        const float longest = Screen::size().y / 4;
        const auto stroke = [&](int axis, float pixels, float limit) {
            Vec2 move;
            move[axis] = std::clamp(pixels, -limit, limit);
            driver.strokeAt(middle, {move});
            driver.wait(0.1f);
            return move[axis];
        };
        for (int tries = 0; tries < 40; ++tries) {
            const std::optional<Vec2> before = offset();
            if (!before) {
                stroke(0, middle.x, middle.x);  // turn round until it comes in front
                continue;
            }
            if (before->length() <= 8) break;
            const int axis = std::abs((*before)[0]) >= std::abs((*before)[1]) ? 0 : 1;
            // Until a stroke has shown it, the target is taken to move against the finger, pixel for pixel.
            float& rate = fingerRate_[axis];
            const float stroked = stroke(axis, -(*before)[axis] / rate, longest);
            const std::optional<Vec2> after = offset();
            if (!after) continue;
            const float moved = (*after)[axis] - (*before)[axis];
            // A stroke that the view took no notice of (as the first moves that a look swallows) teaches nothing.
            if (std::abs(moved) >= 1) rate = moved / stroked;
        }
        const std::optional<Vec2> seen = offset();
        ASSERT_TRUE(seen && seen->length() <= 8) << "a finger does not bring " << name << " to the middle of the view";
        driver.wait(2);
    }

    /// How far the target moves on the screen per pixel of a stroke along each axis, as the last stroke showed; it
    /// is kept from one target to the next, so that later ones are steered to at once.
    Vec2 fingerRate_{-1, -1};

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
