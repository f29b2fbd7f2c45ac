#include <gtest/gtest.h>

#include <set>

#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220001021/coil.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001021 {

namespace {

void start(Driver& driver) {
    driver.launch("m220001021");
    driver.tap("시작하기");
    driver.marker("CoilMotor");
    driver.wait(0.5f);
}

/// Past the tutorial's hints, the two-sided coil chosen and its switch on.
void runTheTwoSidedCoil(Driver& driver) {
    start(driver);
    driver.wait(14);  // past the tutorial's hints
    driver.tap("Toggle_Coil_1");
    driver.tap("SwitchButton");
    driver.wait(0.5f);
}

/// Degrees the rotor turns in that many seconds, counterclockwise positive.
float turn(Driver& driver, const char* rotor, float seconds) {
    const Ref<Node> node = driver.find(rotor);
    float total = 0, last = node->localEuler().z;
    for (float time = 0; time < seconds; time += 1 / 60.0f) {
        driver.step();
        float step = node->localEuler().z - last;
        if (step > 180) step -= 360;
        if (step < -180) step += 360;
        total += step;
        last = node->localEuler().z;
    }
    return total;
}

/// The least and the most that the rotor's angle reaches in that many seconds, counted on from where it starts,
/// counterclockwise positive.
std::pair<float, float> sweep(Driver& driver, const char* rotor, float seconds) {
    const Ref<Node> node = driver.find(rotor);
    float angle = node->localEuler().z, last = angle;
    angle = last > 180 ? last - 360 : last;
    float least = angle, most = angle;
    for (float time = 0; time < seconds; time += 1 / 60.0f) {
        driver.step();
        float step = node->localEuler().z - last;
        if (step > 180) step -= 360;
        if (step < -180) step += 360;
        angle += step;
        last = node->localEuler().z;
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    return {least, most};
}

/// Slides the handle by that share of its track, as long on the screen as the canvas's scale makes it.
void slide(Driver& driver, const char* slider, float share) {
    const Ref<Node> area = driver.find(String(slider) + "/Handle Slide Area");
    const float track = area->get<UiRect>()->rect().width * Canvas::of(*area)->root().scaleFactor();
    driver.stroke(String(slider) + "/Handle Slide Area/Handle", {Vec2(share * track, 0)});
}

}  // namespace

TEST(M220001021, TheCoilTurnsFasterWithTheCurrentAndReversesWithBatteryOrMagnet) {
    Driver driver;
    start(driver);
    const auto manager = driver.get<Manager_m220001021>("Manager");

    // The coil's first showing starts the tutorial: after 1.8 s four hints, three seconds each, then the flip buttons.
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("Blink_0")->active());
    EXPECT_TRUE(driver.isVisible("BottomGuide"));
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Blink_1"));
    EXPECT_FALSE(driver.find("Blink_0")->active());
    driver.wait(9);
    EXPECT_EQ(manager->tuto_step, -1);
    EXPECT_FALSE(driver.isVisible("BottomGuide"));
    EXPECT_TRUE(driver.isVisible("Btn_Battery"));

    driver.tap("SwitchButton");  // no coil yet: nothing happens
    EXPECT_FALSE(manager->switch_on);
    driver.tap("Toggle_Coil_0");
    EXPECT_TRUE(driver.isVisible("SwitchOutline"));
    EXPECT_TRUE(driver.isVisible("SwitchHint"));
    driver.tap("SwitchButton");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("DirectSelectWindow"));
    EXPECT_TRUE(driver.isVisible("Coil1Direct_0"));
    EXPECT_TRUE(driver.get<Animator>("Rotor_0")->state().isName("HalfForward"));
    EXPECT_TRUE(driver.get<AudioSource>("CoilSound")->isPlaying());
    const float normal = turn(driver, "Rotor_0", 2);
    EXPECT_LT(normal, -300);  // a whole turn clockwise in its two seconds
    // The one-sided coil carries no current for half of each turn.
    driver.waitFor([&] { return driver.isVisible("NoCurrentText"); }, "a half turn without current", 2);
    EXPECT_FALSE(driver.isVisible("Spark_0"));
    driver.waitFor([&] { return driver.isVisible("Spark_0"); }, "the current again", 2);
    EXPECT_FALSE(driver.isVisible("NoCurrentText"));

    slide(driver, "Slider_Strength", 0.8f);
    EXPECT_NEAR(manager->current_speed, 2, 0.01f);
    EXPECT_NEAR(driver.get<AudioSource>("CoilSound")->pitch, 2, 0.01f);
    EXPECT_LT(turn(driver, "Rotor_0", 1), normal * 0.9f);  // as far in half the time

    driver.tap("전지 뒤집기");
    EXPECT_NEAR(driver.get<Slider>("Slider_Strength")->value(), 0.34f, 1e-4f);
    EXPECT_EQ(manager->current_speed, 1);
    EXPECT_TRUE(driver.get<Animator>("Rotor_0")->state().isName("HalfBack"));
    EXPECT_GT(turn(driver, "Rotor_0", 2), 300);  // the other way
    EXPECT_TRUE(driver.isVisible("Coil1Direct_2"));
    driver.tap("자석 뒤집기");
    EXPECT_TRUE(driver.get<Animator>("Rotor_0")->state().isName("HalfForward"));
    EXPECT_LT(turn(driver, "Rotor_0", 2), -300);

    // The two-sided coil while the switch is on starts at once.
    driver.tap("Toggle_Coil_1");
    EXPECT_TRUE(driver.isVisible("Coil_1"));
    EXPECT_FALSE(driver.isVisible("Coil_0"));
    EXPECT_TRUE(driver.get<Animator>("Rotor_1")->state().isName("SwingForward"));
    EXPECT_TRUE(driver.isVisible("Coil2Direct_3"));

    driver.tap("➡️ 전류");
    EXPECT_TRUE(driver.isVisible("CurrentArrows_1"));
    driver.tap("🧲 자기장");
    EXPECT_TRUE(driver.isVisible("FieldArrows_1"));

    driver.tap("PauseButton");
    EXPECT_FALSE(driver.isVisible("Btn_Battery"));
    EXPECT_TRUE(driver.isVisible("DirectPopup"));
    EXPECT_NEAR(turn(driver, "Rotor_1", 0.5f), 0, 0.01f);
    slide(driver, "Slider_Scrub", -0.5f);
    const float scrubbed = driver.find("Rotor_1")->localEuler().z;
    slide(driver, "Slider_Scrub", 0.3f);
    EXPECT_GT(std::abs(driver.find("Rotor_1")->localEuler().z - scrubbed), 20);
    driver.tap("UnPauseButton");
    EXPECT_TRUE(driver.isVisible("Btn_Battery"));
    const auto [least, most] = sweep(driver, "Rotor_1", 1);
    EXPECT_GT(most - least, 60);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220001021, ALostMarkerHaltsTheCoilAndAFoundOneRestartsTheHint) {
    Driver driver;
    start(driver);
    const auto manager = driver.get<Manager_m220001021>("Manager");
    driver.wait(1);  // in the first hint
    EXPECT_EQ(manager->tuto_step, 0);
    driver.marker("-");  // lost before a coil is chosen: no controller of its own to halt
    driver.wait(0.5f);
    driver.marker("CoilMotor");
    driver.wait(2.6f);  // the hint started again, so it is still the first
    EXPECT_EQ(manager->tuto_step, 0);
    driver.wait(0.6f);
    EXPECT_EQ(manager->tuto_step, 1);

    driver.wait(10);
    driver.tap("Toggle_Coil_1");
    driver.tap("SwitchButton");
    driver.wait(0.5f);
    driver.marker("-");
    driver.step();
    EXPECT_FALSE(driver.get<Animator>("Rotor_1")->enabled());
    EXPECT_FALSE(driver.get<AudioSource>("CoilSound")->isPlaying());
    driver.marker("CoilMotor");
    driver.step();
    EXPECT_TRUE(driver.get<Animator>("Rotor_1")->enabled());
    EXPECT_TRUE(driver.get<AudioSource>("CoilSound")->isPlaying());
}

TEST(M220001021, TheStrengthSliderMapsToHalfNormalAndDoubleSpeed) {
    struct Case {
        float value, speed;
    };
    for (const Case each : {Case{0, 0.5f}, Case{0.34f, 1}, Case{1, 2}, Case{0.999f, 1.995f}, Case{0.2f, 0.794f}}) {
        EXPECT_NEAR(Manager_m220001021::speedFor(each.value, 0.34f), each.speed, 0.002f) << each.value;
    }
}

/// The tutorial ran from the start button, while the viewfinder still asked for the card: a pupil who laid it after 14
/// s found the tutorial over and never saw a hint. It waits for the coil, on the card or without it, and shows every
/// hint.
TEST(M220001021, TheTutorialWaitsForTheCoilAndShowsEachHint) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "with the card" : "without the card");
        Driver driver;
        driver.launch("m220001021");
        driver.tap("시작하기");
        driver.wait(20);
        EXPECT_TRUE(driver.isVisible("MarkerHint/Hint"));
        EXPECT_FALSE(driver.isVisible("BottomGuide"));
        EXPECT_FALSE(driver.isVisible("Btn_Battery")) << "the tutorial ended before the coil showed";
        if (withCard) {
            driver.marker("CoilMotor");
        } else {
            driver.tap("마커 없이 보기");
        }
        const auto guide = driver.get<RawImage>("BottomGuide");
        std::set<const Texture*> hints;
        for (float time = 0; time < 16 && !driver.isVisible("Btn_Battery"); time += 0.25f, driver.wait(0.25f))
            if (driver.isVisible("BottomGuide")) hints.insert(guide->texture.pointer());
        EXPECT_EQ(hints.size(), 4u) << "the hints shown";
        EXPECT_TRUE(driver.isVisible("Btn_Battery"));
    }
}

/// The coil's controls stood on the viewfinder before the card was laid, where a coil chosen and switched on turned
/// unseen: they come with the coil.
TEST(M220001021, TheControlsComeWithTheCoil) {
    marker_kit::expectControlsComeWithTheContent("m220001021", "CoilMotor",
                                                 {"Toggle_Coil_0", "Toggle_Coil_1", "Btn_Electric", "Slider_Strength"});
}

/// A marker laid while the title shows starts the tutorial's first hint early: the start button starts it once more,
/// and once the first had ended the flip buttons' row came under the arrows' row while the second ran on, its hint
/// strip half over the force button that it asks for. The tutorial runs once from the start, one hint lit at a time.
TEST(M220001021, AMarkerLaidAtTheTitleLeavesOneTutorial) {
    Driver driver;
    driver.launch("m220001021");
    driver.until("시작하기", 10);
    driver.marker("CoilMotor");
    driver.wait(10.5f);  // the early tutorial at its last hint
    driver.tap("시작하기");
    const auto manager = driver.get<Manager_m220001021>("Manager");
    for (float time = 0; time < 16; time += 0.25f, driver.wait(0.25f)) {
        int lit = 0;
        for (int blink = 0; blink < 4; ++blink) lit += driver.find(formatText("Blink_{0}", blink))->active();
        EXPECT_LE(lit, 1) << time << " s after the start";
        EXPECT_FALSE(driver.isVisible("BottomGuide") && driver.isVisible("Btn_Battery"))
            << time << " s after the start";
    }
    EXPECT_EQ(manager->tuto_step, -1);
    EXPECT_TRUE(driver.isVisible("Btn_Battery"));
}

/// The tutorial's hint strip comes with the coil once the marker is found, and the marker guide's words have gone.
TEST(M220001021Screens, TheTutorialsHintStripComesWithTheCoil) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1334, 750), std::pair(2220, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m220001021");
        driver.tap("시작하기");
        driver.wait(2.5f);
        ASSERT_TRUE(driver.isVisible("MarkerHint/Hint"));
        EXPECT_FALSE(driver.isVisible("BottomGuide"));
        driver.marker("CoilMotor");
        driver.until("BottomGuide", 3);
        EXPECT_FALSE(driver.isVisible("MarkerHint/Hint"));
    }
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// Paused, the hint to move the slider lay over the left end of the scrub slider itself, where the handle slid to the
/// start went under it: the hint stands clear of the slider.
TEST(M220001021Screens, ThePausedHintLeavesTheScrubSliderClear) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        runTheTwoSidedCoil(driver);
        driver.tap("PauseButton");
        ASSERT_TRUE(driver.isVisible("DirectPopup2") && driver.isVisible("Slider_Scrub"));
        EXPECT_FALSE(Sight::screenArea(*driver.find("DirectPopup2"))
                         ->overlaps(*Sight::screenArea(*driver.find("Slider_Scrub"))));
    });
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// The battery's (+) mark stood on a plate smaller than the poles' N and S, and random play that laid the marker a
/// little farther off on a 4:3 tablet found its letters, and then the poles', 11 pixels high: the mark reads as large
/// as the poles, and all of them read there.
TEST(M220001021Screens, TheBatterysMarkAndThePolesReadOnA4To3Tablet) {
    {
        const ScreenSize screen(1024, 768);
        Driver driver;
        start(driver);
        driver.wait(14);  // past the tutorial's hints
        const auto letters = [&](const char* label) {
            return letterPixels(*driver.get<Text>(String(label) + "/Plate/Text"));
        };
        const float pole = letters("NLabel_0");
        ASSERT_GT(pole, 0);
        EXPECT_GE(letters("PlusMark_0"), pole * 0.95f);
        driver.tap("전지 뒤집기");
        driver.wait(0.5f);
        EXPECT_GE(letters("PlusMark_1"), pole * 0.95f);
    }
    onEachScreen({{1024, 768}, {1024, 600}}, [](Driver& driver, int, int) {
        EXPECT_NO_THROW(
            replayRandomPlay(driver, "m220001021",
                             {.seed = 2, .seconds = 120, .screen = Driver::ScreenChecks::InLessons, .letters = true}));
    });
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// The current slider's name stood bare on the camera's picture, its dark letters over the bench and the switch's dark
/// wood once the coil ran: it reads on a plate of its own, running and paused, on a tablet as on a wide phone.
TEST(M220001021Screens, TheCurrentSlidersNameReadsOverTheBench) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        runTheTwoSidedCoil(driver);
        const Text& name = *driver.get<Text>("StrengthLabel");
        EXPECT_GE(letterContrast(name), 4.5f) << "running";
        driver.tap("PauseButton");
        EXPECT_GE(letterContrast(name), 4.5f) << "paused";
    });
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// The viewfinder that asks for the card shows in its frame the picture printed on the card, where the frame stood
/// empty.
TEST(M220001021, TheViewfinderShowsTheCardsPicture) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m220001021"), "🧲");
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

namespace {

/// The right-handed frame in which the pupil reads the arrows: x to the right, y up, z out of the bench towards them.
Vec3 seenByThePupil(Vec3 world) { return {world.x, world.y, -world.z}; }

/// The shown node of those named, and that there is one.
Ref<Node> shownOf(Driver& driver, const List<String>& names) {
    Ref<Node> shown;
    for (const String& name : names) {
        const Ref<Node> node = driver.find(name);
        if (!node->activeInHierarchy()) continue;
        EXPECT_FALSE(shown) << name << " beside " << shown->name();
        shown = node;
    }
    EXPECT_TRUE(shown) << "none of " << names[0] << " and its kin";
    return shown;
}

}  // namespace

/// On each long side of the running coil the force's arrow stands across the current's arrow and the field's, as the
/// current crossed with the field, and the side moves the way it points, with the battery and the magnet either way
/// round: the coil spun about an axle through its face, its force arrows drawn along the current, the same whichever
/// way the battery or the magnet lay, and the field's arrows pointed from N to S with the magnet flipped too.
TEST(M220001021, TheForceStandsAcrossTheCurrentAndTheFieldAndTurnsTheCoil) {
    Driver driver;
    runTheTwoSidedCoil(driver);
    driver.tap("➡️ 전류");
    driver.tap("🧲 자기장");
    driver.tap("💪 힘");
    const auto manager = driver.get<Manager_m220001021>("Manager");
    for (const char* flip : {"", "전지 뒤집기", "자석 뒤집기", "전지 뒤집기"}) {
        if (*flip) driver.tap(flip);
        driver.wait(0.3f);
        SCOPED_TRACE(formatText("battery {0}, magnet {1}", manager->battery_state, manager->magnet_state));
        // Paused with the coil laid level between the poles, as it stands at the start.
        driver.tap("PauseButton");
        slide(driver, "Slider_Scrub", -1);
        const Ref<Node> field = shownOf(driver, {"FieldArrows_0", "FieldArrows_1"});
        ASSERT_TRUE(field);
        const Vec3 fromN = driver.find(formatText("S_{0}", manager->magnet_state))->position() -
                           driver.find(formatText("N_{0}", manager->magnet_state))->position();
        for (const Ref<Node>& line : field->children())
            EXPECT_GT(dot(line->up().normalized(), fromN.normalized()), 0.99f) << line->name() << " from N to S";
        const Vec3 b = seenByThePupil(fromN).normalized();
        List<std::pair<Ref<Node>, Vec3>> pushes;
        for (const char* side : {"Left", "Right"}) {
            const Ref<Node> force =
                shownOf(driver, {formatText("Force{0}_1_00", side), formatText("Force{0}_1_01", side),
                                 formatText("Force{0}_1_10", side), formatText("Force{0}_1_11", side)});
            ASSERT_TRUE(force) << side;
            // The current's arrow on the same long side.
            Ref<Node> current;
            for (const char* letter : {"a", "b", "c", "d"}) {
                const Ref<Node> cone = driver.find(formatText("CurrentCone_1{0}", letter));
                if (!cone->activeInHierarchy()) continue;
                if (!current ||
                    distance(cone->position(), force->position()) < distance(current->position(), force->position()))
                    current = cone;
            }
            ASSERT_TRUE(current) << side;
            const Vec3 f = seenByThePupil(force->up()).normalized();
            const Vec3 i = seenByThePupil(current->up()).normalized();
            EXPECT_NEAR(dot(f, i), 0, 0.05f) << force->name() << " along " << current->name();
            EXPECT_GT(dot(f, cross(i, b)), 0.95f) << force->name() << " against " << current->name();
            pushes.add({current->parent(), force->up()});
        }
        driver.tap("UnPauseButton");
        List<Vec3> before;
        for (const auto& [side, force] : pushes) before.add(side->position());
        driver.step();
        for (int n = 0; n < int(pushes.size()); ++n) {
            EXPECT_GT(dot(pushes[n].first->position() - before[n], pushes[n].second), 0)
                << pushes[n].first->name() << " moves against its force";
        }
    }
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// Paused, the popup of the force's direction gives the hand that finds it and tells how to hold it, where a compass
/// stood in it that neither its words nor the force had anything to do with.
TEST(M220001021, ThePausedPopupGivesTheHandThatFindsTheForce) {
    Driver driver;
    runTheTwoSidedCoil(driver);
    driver.tap("PauseButton");
    ASSERT_TRUE(driver.isVisible("DirectModel"));
    EXPECT_EQ(driver.text("DirectModel"), "🖐️");
    const String words = driver.text("DirectText");
    for (const char* part :
         {"오른손", "엄지손가락을 전류의 방향", "네 손가락을 자기장의 방향", "손바닥이 향하는 쪽이 힘의 방향"})
        EXPECT_NE(words.find(part), String::npos) << part;
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// The one-sided coil's force arrows go with its current for the half turn that its enamel cuts it off, and come
/// back with it: they stood on while the coil said no current flowed.
TEST(M220001021, TheOneSidedCoilsForceGoesWithItsCurrent) {
    Driver driver;
    start(driver);
    driver.wait(14);  // past the tutorial's hints
    driver.tap("Toggle_Coil_0");
    driver.tap("SwitchButton");
    driver.wait(0.5f);
    driver.tap("➡️ 전류");
    driver.tap("💪 힘");
    driver.waitFor([&] { return driver.isVisible("NoCurrentText"); }, "a half turn without current", 2);
    EXPECT_FALSE(driver.isVisible("ForceArrows_0"));
    EXPECT_FALSE(driver.isVisible("CurrentArrows_0"));
    driver.waitFor([&] { return driver.isVisible("Spark_0"); }, "the current again", 2);
    EXPECT_TRUE(driver.isVisible("ForceArrows_0"));
    EXPECT_TRUE(driver.isVisible("CurrentArrows_0"));
}

}  // namespace vq::app::m220001021

namespace vq::app::m220001021 {

/// The two-sided coil, its current never cut, swings from level half a turn the way its force pushes it and back, and
/// the other way with the magnet flipped, where it went round and round like the one-sided coil.
TEST(M220001021, TheTwoSidedCoilSwingsToAndFro) {
    Driver driver;
    runTheTwoSidedCoil(driver);
    EXPECT_TRUE(driver.isVisible("Coil2Direct_0"));
    EXPECT_NE(driver.text("Coil2Direct_0").find("되돌아와요"), String::npos);
    auto [least, most] = sweep(driver, "Rotor_1", 4);
    EXPECT_LT(least, -170);
    EXPECT_GT(most, -10);
    EXPECT_GT(least, -190) << "went round";
    EXPECT_LT(most, 10) << "went round the other way";
    driver.tap("자석 뒤집기");
    driver.wait(0.1f);
    std::tie(least, most) = sweep(driver, "Rotor_1", 4);
    EXPECT_GT(most, 170);
    EXPECT_LT(least, 10);
    EXPECT_LT(most, 190) << "went round";
    EXPECT_GT(least, -10) << "went round the other way";
}

}  // namespace vq::app::m220001021
