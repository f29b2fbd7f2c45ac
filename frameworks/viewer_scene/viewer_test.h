#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/sensors.h"
#include "engine/physics/queries.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/ui/image.h"
#include "frameworks/viewer_scene/fade_manager.h"
#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/gaze.h"
#include "tools/drive/facing.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::viewer_scene {

/// Plays a lesson of the family by gaze alone, on the screen or in the stereo viewer (the test's parameter).
class ViewerLessonTest : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// Launches the lesson, chooses the mode by gaze and goes through the mode scene into the main scene, in the
    /// viewer by the button `goOn`.
    void enter(const String& code, const String& goOn = "Loading") {
        driver.launch(code);
        const ViewerLesson& lesson = *ViewerLesson::find(code);
        // The mode scenes go on by themselves after a while, so no still gaze is held there.
        dwell(inViewer() ? "Btn_VR" : "Btn_3D", 0);
        if (inViewer()) {
            driver.untilScene(lesson.modeVR);
            dwell(goOn, 0);
        }
        driver.untilScene(lesson.mainScene, 30);
        EXPECT_EQ(Stereo::isActive(), inViewer());
    }

    /// Waits for the scene's fade and the button, holds the gaze still for `still` seconds, then rests the eyes on the
    /// button until the ring has filled.
    void dwell(const String& name, float still = Driver::stillSeconds) {
        const auto ready = [&] { return isClear() && driver.find(name)->activeInHierarchy(); };
        driver.waitFor(ready, name, 30);
        // Some scenes fade in twice: the gaze rests through both, and a turn under a fade moves it onto nothing.
        driver.wait(0.2f);
        driver.waitFor(ready, name, 30);
        if (still > 0) driver.holdStill(still);
        face(name);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    /// Brings the object within 25 degrees of the view's middle, for the gaze's own steering.
    void face(const String& name) { faceRoughly(driver, name, 25, 8, 60); }

    /// Degrees to the right of the view's middle.
    float yawTo(const String& name) { return vq::yawTo(driver, name); }

    /// No fade covers the scene.
    bool isClear() {
        const Ref<ScreenFadeManager> manager = findComponent<ScreenFadeManager>();
        // The gaze rests while any fade runs: a turn then does not move it onto anything.
        const auto fading = [](const Ref<ScreenFadeManager>& each) { return each->GetIsFading(); };
        return manager && manager->FadeMaterial()->color.a == 0 &&
               !findComponents<ScreenFadeManager>(Inactive::Include).any(fading);
    }

    /// Follows a fade-out into the scene and waits until it is clear. On the screen the pupil raises the device level
    /// while the fade covers the last scene: each scene's look begins level wherever the device points, so a device
    /// lowered to each scene's way on would point at the floor a few scenes later.
    void untilClear(const String& scene) {
        if (!inViewer() && Scenes::activeName() != scene) {
            const auto covered = [] {
                const Ref<ScreenFadeManager> manager = findComponent<ScreenFadeManager>();
                return manager && manager->FadeMaterial()->color.a >= 0.99f;
            };
            driver.waitFor([&] { return Scenes::activeName() == scene || covered(); }, "the fade out of the scene", 30);
            if (Scenes::activeName() != scene) driver.turn(0, -Motion::pitch());
        }
        driver.untilScene(scene, 30);
        driver.waitFor([&] { return isClear(); }, scene + " faded in", 10);
    }

    /// Turned towards it with the view level, the panel lies whole on the screen, and in the viewer within each eye;
    /// its soft shadow may reach past.
    void expectWholeInEachPicture(const String& panel) {
        const float down = std::remainder(Camera::main()->node().euler().x, 360.0f);
        driver.turn(yawTo(panel), down);
        driver.step();
        expectWholeWhereTheEyesRest(panel);
    }

    /// Without a turn of the head, the panel lies whole on the screen, and in the viewer within each eye; its soft
    /// shadow may reach past.
    void expectWholeWhereTheEyesRest(const String& panel) {
        Sight::lookAgain();
        const Ref<Image> image = driver.get<Image>(panel);
        const std::vector<DrawnShape> shapes = DrawnRecord::of(*image);
        ASSERT_EQ(shapes.size(), inViewer() ? 2u : 1u) << panel;
        for (const DrawnShape& shape : shapes) {
            const float width = image->uiRect().rect().width;
            const float shadow = image->shadow * shape.whole.width / (width + 2 * image->shadow);
            const Rect body(shape.whole.x + shadow, shape.whole.y + shadow, shape.whole.width - 2 * shadow,
                            shape.whole.height - 2 * shadow);
            const Rect& picture = shape.picture;
            EXPECT_GE(body.x, picture.x) << panel << " past the left edge";
            EXPECT_LE(body.x + body.width, picture.x + picture.width) << panel << " past the right edge";
            EXPECT_GE(body.y, picture.y) << panel << " past the bottom edge";
            EXPECT_LE(body.y + body.height, picture.y + picture.height) << panel << " past the top edge";
        }
    }

    /// Where the device points, degrees to the right and upward.
    struct Heading {
        float yaw = 0, pitch = 0;
    };
    static Heading heading() { return {Motion::yaw(), Motion::pitch()}; }
    /// A glance ends: the device turns back to where it pointed before it, where the last choice left the eyes, and a
    /// still gaze holds there.
    void lookBackTo(Heading was) {
        for (int pass = 0; pass < 3; ++pass) {
            driver.turn(0, was.pitch - Motion::pitch());
            driver.turn(std::remainder(was.yaw - Motion::yaw(), 360.0f), 0);
        }
    }

    /// Looked at by its title, the menu below the view lies whole on the screen, and in the viewer within each eye, to
    /// two pixels, and its words read, 12 pixels high or more; `where` names the moment in the failures. Then the
    /// eyes look back to where they were.
    void expectTheMenuWholeAndRead(const String& where = "") {
        const Heading was = heading();
        face("Menu/Title");
        driver.gaze("Menu/Title");
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const Ref<Text>& text : driver.find("Menu")->getAllInChildren<Text>())
            EXPECT_GE(letterPixels(*text), 12) << where << ": " << text->text();
        for (const Ref<Graphic>& graphic : driver.find("Menu")->getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                const Rect &whole = shape.whole, &seen = shape.picture;
                EXPECT_TRUE(whole.x >= seen.x - 2 && whole.max().x <= seen.max().x + 2 && whole.y >= seen.y - 2 &&
                            whole.max().y <= seen.max().y + 2)
                    << where << ": " << graphic->node().path() << " runs past the edge";
            }
        }
        lookBackTo(was);
    }

    /// Once it shows, the row of the ways on below the view (back, to the menu, forward) lies whole looked down to.
    void expectTheWaysOnWholeLookedDownTo() {
        driver.until("Main_Btn");
        expectTheRowWholeLookedAt("Main_Btn", {"Back_Btn", "Main_Btn", "Front_Btn"});
    }

    /// Looked at by its middle button, a row of buttons below the view lies whole on the screen, and in the viewer
    /// within each eye; `where` names the moment in the failures.
    void expectTheRowWholeLookedAt(const String& middle, std::initializer_list<const char*> row,
                                   const String& where = "") {
        face(middle);
        driver.gaze(middle);
        driver.wait(0.3f);  // well before its ring fills
        Sight::lookAgain();
        for (const char* button : row) {
            for (const Ref<Graphic>& graphic : driver.find(button)->getAllInChildren<Graphic>()) {
                const std::vector<DrawnShape> shapes = DrawnRecord::of(*graphic);
                EXPECT_EQ(shapes.size(), inViewer() ? 2u : 1u) << where << ": " << graphic->node().path();
                for (const DrawnShape& shape : shapes) {
                    const Rect &whole = shape.whole, &seen = shape.picture;
                    EXPECT_TRUE(whole.x >= seen.x - 2 && whole.max().x <= seen.max().x + 2 && whole.y >= seen.y - 2 &&
                                whole.max().y <= seen.max().y + 2)
                        << where << ": " << graphic->node().path() << " runs past the edge";
                }
            }
        }
    }

    /// Of the texts shown on and below the panel, the lowest letters that the screen, or an eye of the viewer, draws,
    /// in pixels high, measured as the screen check measures them.
    float smallestLetters(const String& panel) {
        Sight::lookAgain();
        float lowest = INFINITY;
        for (const Ref<Text>& text : driver.find(panel)->getAllInChildren<Text>()) {
            const std::optional<Rect> seen = Sight::screenArea(text->node());
            const float height = text->uiRect().rect().height;
            if (!seen || height <= 0 || text->text().empty()) continue;
            lowest = std::min(lowest, text->layout().fontSize() * seen->height / height);
        }
        return lowest;
    }

    /// Turned towards it with the view level, the panel lies whole on the screen, and in the viewer within each eye,
    /// and its words read there, 12 pixels high or more.
    void expectWholeAndRead(const String& panel) {
        face(panel);
        expectWholeInEachPicture(panel);
        EXPECT_GE(smallestLetters(panel), 12) << panel;
    }

    /// Past the button of the popup before it, the board, once it has come into view, lies whole on the screen, and in
    /// the viewer within each eye, and its words read there.
    void expectTheBoardWholeAndReadPast(const String& button, const String& board) {
        dwell(button);
        driver.waitFor([&] { return driver.find(board)->activeInHierarchy(); }, board, 5);
        driver.wait(1);  // as it has come into view
        expectWholeAndRead(board);
    }

    /// With the head held still for 6 seconds, the gaze's dot, where the screen or each eye of the viewer draws it,
    /// lies on no letter of a text shown, on a canvas or in 3D (an emoji is a picture), and on nothing that the gaze
    /// can choose: a dot on a word reads as a mark or hides one, and a button under it waits there to be chosen.
    /// `where` names the moment in the failures.
    void expectTheDotRestsClear(const String& where) {
        driver.holdStill(Driver::stillSeconds);
        Sight::lookAgain();
        const Ref<VRSelectionRadial> ring = Camera::main()->node().get<VRSelectionRadial>();
        ASSERT_TRUE(ring && ring->m_selection) << where << ": no gaze ring";
        const Ref<Node> point = ring->m_selection->node().parent();
        const Ref<Node> dot = point->find("Dot");
        ASSERT_TRUE(dot) << where << ": no gaze dot";
        const std::vector<DrawnShape> dots = DrawnRecord::of(*dot->get<Graphic>());
        ASSERT_EQ(dots.size(), inViewer() ? 2u : 1u) << where << ": the gaze dot is not drawn in each picture";
        // What lies beyond an opaque panel nearer the eye that the dot lies on, as a sign behind a popup, is hidden.
        const auto hiddenDepth = [&](const DrawnShape& at) {
            float nearest = INFINITY;
            for (const DrawnShape& shape : DrawnRecord::shapes()) {
                const Rect& fill = shape.fill;
                const Ref<Graphic> face = shape.owner ? shape.owner.as<Graphic>() : Ref<Graphic>();
                if (face && face->node().isInside(point)) continue;  // the dot and its ring
                if (shape.eye == at.eye && shape.solid && shape.alpha >= 0.95f && shape.nearest > 0 &&
                    fill.x <= at.area.x && fill.y <= at.area.y && fill.max().x >= at.area.max().x &&
                    fill.max().y >= at.area.max().y)
                    nearest = std::min(nearest, shape.farthest);
            }
            return nearest + 0.05f;
        };
        List<String> meets;
        const auto meet = [&](const Component& owner, const String& what) {
            for (const DrawnShape& shape : DrawnRecord::of(owner)) {
                for (const DrawnShape& at : dots) {
                    if (shape.eye == at.eye && shape.alpha > 0.05f && shape.area.overlaps(at.area) &&
                        shape.nearest < hiddenDepth(at)) {
                        meets.add(what + (at.eye == Eye::None   ? ""
                                          : at.eye == Eye::Left ? " (left eye)"
                                                                : " (right eye)"));
                    }
                }
            }
        };
        for (const Ref<Text>& text : findComponents<Text>()) {
            if (hasLetters(text->plainText()) && !text->node().isInside(point))
                meet(*text, "\"" + text->plainText() + "\" of " + text->node().path());
        }
        for (const Ref<Text3D>& text : findComponents<Text3D>()) {
            if (hasLetters(text->text)) meet(*text, "\"" + text->text + "\" of " + text->node().path());
        }
        // Of what the gaze can choose, only what lies on its layers now counts: a button that the dot lies on, and
        // whatever the gaze's ray meets.
        const Ref<EyeRayCast> gaze = Camera::main()->node().get<EyeRayCast>();
        ASSERT_TRUE(gaze) << where << ": no gaze";
        for (const Ref<Interactive>& button : findComponents<Interactive>()) {
            const Ref<Collider> collider = button->node().get<Collider>();
            if (!collider || !collider->enabled() || !gaze->m_setting.layer.contains(button->node().layer())) continue;
            for (const Ref<Graphic>& graphic : button->node().getAllInChildren<Graphic>())
                meet(*graphic, "the button " + button->node().path());
        }
        const Node& eye = *gaze->m_setting.mainCamera;
        const RayHit hit =
            Physics::raycast(Ray(eye.position(), eye.forward()), gaze->m_setting.rayLength, gaze->m_setting.layer);
        if (hit && hit.node->get<Interactive>()) meets.add("the gaze's ray on " + hit.node->path());
        EXPECT_EQ(meets, List<String>{}) << where << ": the gaze dot at rest lies on them";
    }

    /// Turns the device about the vertical, the view kept level, until the view's middle lies toward the object; the
    /// view may turn more or less than the device, and either way.
    void turnLevelTo(const String& name) {
        float gain = 1;  // degrees of the view for a degree of the device
        for (int round = 0; round < 8; ++round) {
            const float before = yawTo(name);
            if (std::abs(before) < 0.5f) return;
            const float turned = before / gain;
            driver.turn(turned, 0);
            driver.step();
            const float moved = before - yawTo(name);
            if (std::abs(moved) > 0.1f * std::abs(turned)) gain = std::clamp(moved / turned, -10.0f, 10.0f);
        }
    }

    /// Past the opening popup's button `check`, with the head bowed to it, the board `menu` opens; the pupil looks
    /// straight ahead again and holds still, and then holds the view level toward each of its buttons in turn: nothing
    /// is chosen, the dot rests clear, and the board is left open.
    void expectNothingChosenAtRestPast(const String& check, const String& menu) {
        dwell(check);
        driver.until(menu);
        driver.wait(1);
        driver.rest();
        expectTheDotRestsClear(menu + ", the head at rest");
        for (const Ref<Interactive>& button : driver.find(menu)->getAllInChildren<Interactive>()) {
            const String path = button->node().path();
            turnLevelTo(path);
            EXPECT_LT(std::abs(yawTo(path)), 1) << "the view lies toward " << path;
            EXPECT_NEAR(std::remainder(Camera::main()->node().euler().x, 360.0f), 0, 1)
                << path << ": the view is level";
            expectTheDotRestsClear(menu + ", the view level toward " + path);
        }
        EXPECT_TRUE(driver.find(menu)->activeInHierarchy()) << menu << " is left";
    }

    /// On a small tablet, past the title's button and into a scene by its button: the scene's sign reads, 12 px or
    /// more, and lies whole in each picture.
    void expectTheSignReadsOnASmallTablet(const String& code, const String& title, const String& way,
                                          const String& scene) {
        const ScreenSize screen(1024, 600);
        enter(code);
        dwell(title);
        dwell(way);
        untilClear(scene);
        expectWholeAndRead("Sign");
    }

    /// On a wide phone in the viewer, and on the screen, the main scene's first board lies whole before the eyes as
    /// the scene comes clear, with the head still where the mode scene's button left it, and the eyes rest there on
    /// none of its buttons.
    void expectTheFirstBoardWholeAtRest(const String& code, const String& board = "Popup") {
        const ScreenSize screen(1600, 720);
        enter(code);
        driver.waitFor([&] { return isClear() && driver.find(board)->activeInHierarchy(); }, board, 30);
        driver.holdStill(Driver::stillSeconds);  // nothing on it is chosen meanwhile
        expectWholeWhereTheEyesRest(board);
    }

    /// On a small tablet, past the title's button: the main menu, off the line of sight and leaning to it, lies whole
    /// in each picture turned to with the view level.
    void expectTheMainMenuFitsASmallTablet(const String& code, const String& title) {
        const ScreenSize screen(1024, 600);
        enter(code);
        dwell(title);
        driver.waitFor([&] { return driver.find("MainTitle")->activeInHierarchy(); }, "the main menu", 5);
        expectWholeInEachPicture("MainTitle");
    }

    Driver driver;
};

/// Names the two runs of a test.
inline String modeName(const testing::TestParamInfo<bool>& info) { return info.param ? "InTheViewer" : "OnTheScreen"; }

}  // namespace vq::app::viewer_scene
