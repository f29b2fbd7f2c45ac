#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/media/audio_source.h"
#include "frameworks/virtual_lab/gaze.h"
#include "tools/drive/facing.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::virtual_lab {

/// How a pupil plays a lab: by gaze alone in the viewer, or by touch on the screen.
enum class LabMode { Viewer, Screen };

inline String labModeName(const testing::TestParamInfo<LabMode>& info) {
    return info.param == LabMode::Viewer ? "ByGazeInTheViewer" : "ByTouchOnTheScreen";
}

/// Launches the lab, holds the gaze still on the choice, which chooses nothing, then chooses the viewer by resting the
/// gaze on it or the screen by a tap, and looks ahead again, the head at rest.
inline void openTheLab(Driver& driver, const String& code, bool viewer) {
    driver.launch(code);
    driver.until("Btn_VR", 30);
    driver.wait(6);
    EXPECT_TRUE(driver.isVisible("Btn_VR") && driver.isVisible("Btn_3D")) << "a still gaze chooses nothing";
    if (viewer) {
        faceRoughly(driver, "Btn_VR", 20, 6, 80);
        driver.gaze("Btn_VR");
        driver.wait(3.3f);
    } else {
        driver.tap("Btn_3D");
        driver.wait(0.1f);
    }
    driver.wait(0.2f);
    EXPECT_EQ(Stereo::isActive(), viewer);
    EXPECT_FALSE(driver.isVisible("ChoicePanel"));
    driver.rest();
}

/// Launches the lab and chooses the screen by a tap once the pupil has read the choice for three seconds, as long as a
/// narration that began behind it would have played unseen.
inline void chooseTheScreenAfterReading(Driver& driver, const String& code) {
    driver.launch(code);
    driver.until("Btn_3D", 30);
    driver.wait(3);
    driver.tap("Btn_3D");
}

/// Waits until the lab's button shows and takes the gaze or a tap: its collider, if it has one, is on.
inline void untilPressable(Driver& driver, const String& name, float timeout = 60) {
    driver.waitFor(
        [&] {
            const Ref<Node> button = driver.find(name);
            const Ref<Collider> collider = button->get<Collider>();
            return button->activeInHierarchy() && (!collider || collider->enabled());
        },
        name, timeout);
}

/// Each panel's narration, heard from its beginning in sight and as far as it is heard before the panel goes, as the
/// test steps the lab through this a frame at a time.
class NarrationsHeard {
public:
    NarrationsHeard(Driver& driver, std::initializer_list<String> panels) : driver_(driver), panels_(panels) {}

    /// One frame, minding the panels.
    void step() {
        driver_.step();
        look();
    }
    /// Minds the panels now.
    void look() {
        for (const String& panel : panels_) {
            const Node& node = *driver_.find(panel);
            const Ref<AudioSource> voice = node.get<AudioSource>();
            if (node.activeInHierarchy()) {
                shown_.insert(panel);
                if (!voice->isPlaying()) continue;
                if (!heard_.count(panel)) EXPECT_LT(voice->time(), 0.2f) << panel << "'s narration began out of sight";
                heard_[panel] = std::max(heard_[panel], voice->time());
            } else if (shown_.count(panel) && !gone_.count(panel)) {
                gone_.insert(panel);
                EXPECT_GT(heard_[panel], voice->clip()->length() - 0.1f)
                    << panel << "'s narration was cut off, " << heard_[panel] << " s in";
            }
        }
    }
    /// Taps the button each quarter of a second, from the first moment it shows, until it has done its work.
    void tapAtOnce(const char* button, const std::function<bool()>& done) {
        for (float waited = 0; !done(); waited += 0.25f) {
            ASSERT_LT(waited, 30) << button << " did nothing";
            look();
            if (driver_.isVisible(button)) driver_.tap(button);
            for (int frame = 0; frame < 15; ++frame) step();
        }
    }
    void until(const char* name) {
        look();
        for (int frame = 0; !driver_.isVisible(name); ++frame) {
            ASSERT_LT(frame, 60 * 30) << name;
            step();
        }
    }

private:
    Driver& driver_;
    List<String> panels_;
    std::set<String> shown_, gone_;
    std::map<String, float> heard_;
};

/// Plays a lab's scene as a pupil would.
class LabPupil : public testing::TestWithParam<LabMode> {
protected:
    bool inViewer() const { return GetParam() == LabMode::Viewer; }

    void TearDown() override { Log::setEnabled(true); }

    /// Opens the lab in the test's mode (`openTheLab`).
    void begin(const String& code) { openTheLab(driver, code, inViewer()); }

    /// Presses a button of the lab once it takes the gaze or a tap: in the viewer by resting the gaze on it until the
    /// ring has filled, on the screen by a tap, turning first to bring it into view.
    void use(const String& name, float timeout = 60) {
        untilPressable(driver, name, timeout);
        if (inViewer()) {
            face(name);
            driver.gaze(name);
            driver.wait(3.3f);
        } else {
            if (!driver.isVisible(name)) {
                face(name);
                driver.gaze(name);
            }
            driver.tap(name);
            driver.wait(0.1f);
        }
    }

    /// Once the lab has ended: back in the catalogue, out of the viewer.
    void expectBackInTheCatalogue() {
        driver.untilScene("Main", 5);
        EXPECT_FALSE(Stereo::isActive());
    }

    /// Brings the object within 20 degrees of the view's middle, for the gaze's own steering.
    void face(const String& name) { faceRoughly(driver, name, 20, 6, 80); }

    /// Each button's name reads as the pupil turns to it and looks at it.
    void expectTheNamesRead(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            const String text = String(button) + "/Text";
            driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 30);
            face(button);
            driver.gaze(text);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << button;
        }
    }

    /// From a look at `from` (or from where the pupil looks, if empty), turns the look down to the floor, on over the
    /// head to the wall behind, up to the ceiling and down again, with the object in hand: at each look it floats over
    /// the bench's top with nothing between it and the eyes.
    void expectInSightAllRound(const String& held, const String& from) {
        const float benchTop = driver.find("Bench")->get<Collider>()->bounds().max().y;
        if (!from.empty()) {
            face(from);
            driver.gaze(from);
        }
        for (int look = 0; look < 30; ++look) {
            driver.turn(0, -12);
            driver.wait(0.4f);
            const Bounds object = driver.get<Collider>(held)->bounds();
            const Vec3 eye = Camera::main()->node().position();
            Ref<Node> first;
            for (const RayHit& hit : Physics::raycastAll(Ray(eye, object.center - eye))) {
                if (hit.collider->isTrigger) continue;
                first = hit.node;
                break;
            }
            const float pitch = toDegrees(std::asin(Camera::main()->node().forward().y));
            EXPECT_GT(object.min().y, benchTop) << held << " sunk into the bench, looking " << pitch << " degrees up";
            EXPECT_EQ(first, driver.find(held))
                << held << " hidden behind " << (first ? first->name() : String("nothing")) << ", looking " << pitch
                << " degrees up";
            Sight::lookAgain();
            EXPECT_TRUE(Sight::screenArea(*driver.find(held)))
                << held << " out of sight, looking " << pitch << " degrees up";
        }
    }

    /// Holds the head still for the rest that a pupil takes after a choice, and at each half second checks that where
    /// the gaze's ring stands in each eye (its footprint about the dot, shown or not) lies no letter, no button and no
    /// thing to gaze at (its own model, not a hint hung on it), and that each of the panels that shows lies whole in
    /// each eye.
    void expectTheRestingGazeOnNothing(std::initializer_list<const char*> panels) {
        for (float rested = 0.5f; rested <= Driver::stillSeconds; rested += 0.5f) {
            driver.holdStill(0.5f);
            Sight::lookAgain();
            const Ref<Reticle> reticle = driver.get<Reticle>("Gaze");
            const Ref<Graphic> dot = reticle->node().find("Dot")->get<Graphic>();
            const float ringToDot =
                reticle->node().find("Ring")->get<UiRect>()->size().x / dot->node().get<UiRect>()->size().x;
            for (const DrawnShape& seen : DrawnRecord::of(*dot)) {
                const float half = seen.area.width * ringToDot / 2;
                const Rect ring(seen.area.center().x - half, seen.area.center().y - half, 2 * half, 2 * half);
                const auto expectClear = [&](const Component& drawn, const char* what) {
                    for (const DrawnShape& shape : DrawnRecord::of(drawn)) {
                        EXPECT_FALSE(shape.eye == seen.eye && shape.alpha > 0.05f && shape.area.overlaps(ring))
                            << "the ring lies on " << what << " " << drawn.node().path() << " in eye " << int(seen.eye)
                            << ", " << rested << " s after the head came to rest";
                    }
                };
                for (const Ref<Text>& text : findComponents<Text>())
                    if (!text->node().isInside(reticle->node())) expectClear(*text, "the words");
                for (const Ref<VRInteractive>& item : findComponents<VRInteractive>()) {
                    const Ref<Collider> collider = item->node().get<Collider>();
                    if (!collider || !collider->enabled()) continue;
                    if (const Ref<Graphic> face = item->node().get<Graphic>())
                        expectClear(*face, "the button");
                    else if (const Ref<Renderer> model = item->node().get<Renderer>())
                        expectClear(*model, "the thing to gaze at");
                }
            }
            for (const char* panel : panels) {
                if (driver.find(panel)->activeInHierarchy())
                    EXPECT_EQ(outsideEachEye(*driver.find(panel)), List<String>());
            }
        }
    }

    /// Holds the gaze still and checks that nothing is chosen by itself.
    void holdStill(const String& shown, float seconds = 6) {
        driver.wait(seconds);
        EXPECT_TRUE(driver.isVisible(shown)) << shown << " went away under a still gaze";
    }

    Driver driver;
};

}  // namespace vq::app::virtual_lab
