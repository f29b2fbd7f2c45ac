#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "frameworks/future_tech/frame.h"
#include "frameworks/future_tech/gaze.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"
#include "tools/drive/test_names.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::future_tech {

/// Where each armed button's hint lies, as the screen last showed it, at the height of its pulse: one sentence for
/// each hint over the edge of its own plate (a badge wholly on it is none), on another button's plate or caption or
/// on another hint, and for the hint of the button looked at past the edge of its eye or the screen.
inline List<String> hintFaults(const Node& looked) {
    struct Drawn {
        Ref<RayButton> button;
        Eye eye;
        Rect area, picture;
    };
    List<Drawn> hints, plates, captions;
    for (const Ref<RayButton>& button : findComponents<RayButton>()) {
        if (button->plate && Sight::isVisible(button->plate->node())) {
            for (const DrawnShape& shape : DrawnRecord::of(*button->plate))
                if (shape.alpha > 0.05f) plates.add({button, shape.eye, shape.area, shape.picture});
        }
        if (button->initSprite && Sight::isVisible(*button->initSprite)) {
            for (const Ref<Graphic>& text : button->initSprite->getAllInChildren<Graphic>()) {
                for (const DrawnShape& shape : DrawnRecord::of(*text))
                    if (shape.alpha > 0.05f) captions.add({button, shape.eye, shape.area, shape.picture});
            }
        }
        const Ref<Node> fx = button->selectedFx;
        if (!button->plate || !fx || !fx->activeInHierarchy() || !Sight::isVisible(*fx)) continue;
        const Ref<c00030000_UISelectedFX> pulse = fx->get<c00030000_UISelectedFX>();
        const float grow = pulse ? std::max(1.0f, pulse->scaleValue / std::max(fx->localScale().x, 0.01f)) : 1;
        for (const Ref<Graphic>& graphic : fx->getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                if (shape.alpha <= 0.05f) continue;
                const Vec2 middle = shape.whole.center();
                const Vec2 half(shape.whole.width * grow / 2, shape.whole.height * grow / 2);
                hints.add(
                    {button, shape.eye, {middle.x - half.x, middle.y - half.y, half.x * 2, half.y * 2}, shape.picture});
            }
        }
    }
    const auto where = [](const Drawn& drawn) {
        return drawn.eye == Eye::None ? String(" on the screen")
                                      : String(drawn.eye == Eye::Left ? " in the left eye" : " in the right eye");
    };
    const auto meet = [](Rect a, Rect b) { return a.intersection(b).width > 1 && a.intersection(b).height > 1; };
    std::set<String> faults;
    for (const Drawn& hint : hints) {
        const String name = hint.button->node().path() + "'s hint";
        const auto within = [](Rect part, Rect outer) {
            const Rect inside = part.intersection(outer);
            return inside.width >= part.width - 2 && inside.height >= part.height - 2;
        };
        if (&hint.button->node() == &looked && !within(hint.area, hint.picture))
            faults.insert(name + " runs past the edge" + where(hint));
        // Of a button at the edge of the eye, the plate is drawn only as far as that edge: so is the hint.
        const Rect seen = hint.area.intersection(hint.picture);
        for (const Drawn& plate : plates) {
            if (plate.eye != hint.eye || !meet(hint.area, plate.area)) continue;
            if (plate.button != hint.button)
                faults.insert(name + " lies on " + plate.button->node().path() + where(hint));
            else if (!within(seen, plate.area))
                faults.insert(name + " lies over the edge of its plate" + where(hint));
        }
        for (const Drawn& caption : captions) {
            if (caption.button != hint.button && caption.eye == hint.eye && meet(hint.area, caption.area))
                faults.insert(name + " lies on " + caption.button->node().path() + "'s caption" + where(hint));
        }
        for (const Drawn& other : hints) {
            if (other.button != hint.button && other.eye == hint.eye && meet(hint.area, other.area))
                faults.insert(name + " lies on " + other.button->node().path() + "'s hint" + where(hint));
        }
    }
    List<String> told;
    for (const String& fault : faults) told.add(fault);
    return told;
}

/// The corners of the screen past which the main camera sees beyond `backdrop`, a flat picture that stands upright
/// across the view (a sky's): one sentence each.
inline List<String> cornersPastTheBackdrop(const Node& backdrop) {
    List<String> past;
    const Ref<Renderer> drawn = backdrop.get<Renderer>();
    const Ref<Camera> camera = Camera::main();
    if (!drawn || !camera) return {backdrop.path() + " is not drawn"};
    const Bounds area = drawn->bounds();
    const Vec2 size = Screen::size();
    const std::pair<Vec2, const char*> corners[] = {{{0, 0}, "bottom left"},
                                                    {{size.x, 0}, "bottom right"},
                                                    {{0, size.y}, "top left"},
                                                    {{size.x, size.y}, "top right"}};
    for (const auto& [corner, name] : corners) {
        const Ray ray = camera->screenRay(corner);
        const float along = ray.direction.z > 1e-4f ? (area.center.z - ray.origin.z) / ray.direction.z : -1;
        const Vec3 hit = ray.origin + ray.direction * along;
        if (along <= 0 || std::abs(hit.x - area.center.x) > area.extents().x ||
            std::abs(hit.y - area.center.y) > area.extents().y)
            past.add(String("past ") + backdrop.path() + " at the " + name + " corner");
    }
    return past;
}

/// Under a night sky the dark reaches down to the horizon: no daylight glow lies along it.
inline void expectANightSky(const String& where) {
    const Atmosphere& night = Environment::atmosphere();
    for (const Color colour : {night.skyColor, night.horizonColor})
        EXPECT_LT((colour.r + colour.g + colour.b) / 3, 0.3f) << "a bright band in the sky of " << where;
}

/// A pupil of a future-technology lesson, who acts by gaze alone.
/// The laser sight, once shown, stands in the middle of the view, in each eye of the viewer, wide enough to see round
/// what the pupil aims at, as the head looks ahead and turned to the side.
inline void expectTheLaserSightRoundTheAim(Driver& driver, bool viewer) {
    for (const float yaw : {0.0f, 25.0f}) {
        SCOPED_TRACE(formatText("turned {0}", yaw));
        driver.turn(yaw, 0);
        driver.wait(0.5f);
        Sight::lookAgain();
        // What the sight draws, of its models and its canvas.
        std::map<Eye, Rect> sight = areaInEachEye(*driver.find("laser_Target"));
        for (const auto& [eye, area] : areaInEachEye<Renderer>(*driver.find("laser_Target"))) {
            const auto [at, fresh] = sight.try_emplace(eye, area);
            if (!fresh)
                at->second = Rect::between(
                    {std::min(at->second.x, area.x), std::min(at->second.y, area.y)},
                    {std::max(at->second.max().x, area.max().x), std::max(at->second.max().y, area.max().y)});
        }
        const std::map<Eye, Rect> ring = areaInEachEye(*driver.find("Ring/Dot"));
        ASSERT_EQ(sight.size(), viewer ? 2u : 1u);
        for (const auto& [eye, area] : sight) {
            EXPECT_GE(std::min(area.width, area.height), 40) << "a sight too small to see";
            EXPECT_TRUE(ring.contains(eye) && area.contains(ring.at(eye).center())) << "the sight beside the aim";
        }
    }
    driver.rest();
}

class FuturePupil : public testing::Test {
protected:
    /// Launches the lesson and makes the choice of the start scene: "Btn_VR" or "Btn_2D".
    void begin(const char* code, const char* mode) {
        driver.checksScreen = Driver::ScreenChecks::InLessons;  // nothing cut or covered at any step
        driver.launch(code);
        driver.untilHidden("BackPanel", 60);  // the videos are in the media cache
        driver.until(mode, 30);
        driver.tap(mode);
        driver.waitFor([] { return FutureCommon::Instance() && Scenes::activeName().ends_with("_Scene_1"); }, "scene 1",
                       30);
    }

    /// Waits until the target can be chosen, holds the eyes still for `still` seconds (none in a timed search), then
    /// rests the view on it for the ring's dwell.
    void choose(const String& name, float timeout = 60, float still = Driver::stillSeconds) {
        driver.waitFor([&] { return armed(name); }, name + " to be armed", timeout);
        if (still > 0) driver.holdStill(still);
        driver.gaze(name);
        // The hints of the armed buttons in sight stand clear of each other and of the buttons.
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(hintFaults(*driver.find(name)), List<String>()) << "looking at " << name;
        driver.wait(2.2f);
    }

    /// Shoots every capsule of the stage that still flies, as long as the stage lasts.
    int shootCapsules(int stage, int count) {
        driver.until("Capsule" + toText(stage) + "0", 30);
        int shot = 0;
        for (int i = 0; i < count; ++i) {
            const String name = "Capsule" + toText(stage) + toText(i);
            if (!driver.find(name)->activeInHierarchy()) continue;
            driver.waitFor([&] { return armed(name); }, name + " to be armed", 5);
            driver.gaze(name);
            driver.wait(0.3f);
            ++shot;
        }
        return shot;
    }

    /// Scene 1 and the capsule game of scene 2, up to `nextScene`: returns the capsules shot. `task` plays what a
    /// longer opening asks before its start button.
    int playOpeningAndCapsules(const String& capsuleScene, const String& nextScene,
                               const std::function<void()>& task = {}) {
        choose("tutorialOKBtn");
        driver.until("videoCanvas", 5);
        if (task) task();
        driver.waitFor([&] { return armed("startBtn"); }, "startBtn to be armed", 60);
        EXPECT_FALSE(driver.find("videoCanvas")->activeInHierarchy()) << "the folded video panel goes away";
        choose("startBtn");
        driver.untilScene(capsuleScene);
        choose("tutorialCapsuleObj");
        int shot = 0;
        const int counts[] = {4, 4, 3};
        for (int stage = 1; stage <= 3; ++stage) {
            shot += shootCapsules(stage, counts[stage - 1]);
            choose("level" + toText(stage) + "Btn", 40);
        }
        choose("emergencyBtn", 60);
        driver.untilScene(nextScene);
        return shot;
    }

    bool armed(const String& name) {
        const Ref<Node> node = driver.find(name);
        return node->activeInHierarchy() && node->layer() == insideLayer() && node->worldScale().x > 0.001f;
    }

    Ref<FutureCommon> common() { return FutureCommon::Instance(); }

    Driver driver;
};

/// A pupil of `Pupil`'s kind who plays in a way of viewing ("Btn_2D" or "Btn_VR") on a screen: a small tablet's, a
/// laptop's or a wide phone's. Each choice looks whether the hints of the armed buttons in sight stand clear.
template <class Pupil = FuturePupil>
class FuturePlayOnEachScreen : public Pupil,
                               public testing::WithParamInterface<std::tuple<const char*, std::pair<int, int>>> {
protected:
    const char* mode() const { return std::get<0>(this->GetParam()); }
    const ScreenSize screen{std::get<1>(this->GetParam()).first, std::get<1>(this->GetParam()).second};
};

inline auto playsOnEachScreen() {
    return testing::Combine(testing::Values("Btn_2D", "Btn_VR"),
                            testing::Values(std::pair(1024, 600), std::pair(1366, 768), std::pair(2160, 1080)));
}

inline String playName(const testing::TestParamInfo<std::tuple<const char*, std::pair<int, int>>>& info) {
    return modeAndScreenName(String(std::get<0>(info.param)) == "Btn_VR", std::get<1>(info.param));
}

}  // namespace vq::app::future_tech
