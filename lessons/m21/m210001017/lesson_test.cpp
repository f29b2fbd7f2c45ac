#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m21/m210001017/moon.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001017 {

namespace {

float moonDistanceTo(Driver& driver, const char* place) {
    return distance(driver.find("Moon")->position(), driver.find(place)->position());
}

}  // namespace

TEST(M210001017, TheGazeNamesWhatItRestsOnAndTurnsTheMoon) {
    Driver driver;
    driver.launch("m210001017");
    driver.tap("시작하기");
    driver.holdStill(6);  // nothing to choose on the resting line of sight

    // A check point shows its name while looked at, and gives it back half a second after.
    driver.gaze("Earth");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("EarthTag"));
    EXPECT_FALSE(driver.isVisible("Guide"));
    driver.gaze("Sun");
    driver.wait(0.7f);
    EXPECT_FALSE(driver.isVisible("EarthTag"));
    EXPECT_TRUE(driver.isVisible("Guide"));

    // Each place of the orbit names its phase; two touch steps bring the Moon to the first quarter.
    driver.gaze("Phase_2");
    driver.wait(0.2f);
    EXPECT_EQ(driver.text("PhaseTag_2"), "상현달");
    driver.tap("45° 움직이기");
    driver.tap("45° 움직이기");
    EXPECT_LT(moonDistanceTo(driver, "Phase_2"), 0.01f);
    driver.tap("Btn_Reset");
    EXPECT_LT(moonDistanceTo(driver, "Phase_0"), 0.01f);

    // The gaze button turns the Moon on every frame of the dwell, and once more at the click.
    const Vec3 before = driver.find("Moon")->position();
    driver.gaze("Btn_MoveMoon");
    driver.wait(0.5f);
    const float turned = distance(before, driver.find("Moon")->position());
    EXPECT_GT(turned, 0.3f);
    driver.gaze("Btn_ResetMoon");
    driver.wait(1.7f);
    EXPECT_LT(moonDistanceTo(driver, "Phase_0"), 0.01f);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// A pupil who turns aside while the title shows finds the Earth, the Moon, its orbit and the gaze buttons before them
// as they start, where all of it had been laid where the device looked a moment after the lesson opened, out of sight.
TEST(M210001017, TheModelLiesBeforeThePupilWhereTheyStart) {
    Driver driver;
    driver.launch("m210001017");
    driver.wait(1);
    driver.turn(60, -30);
    driver.tap("시작하기");
    driver.wait(0.5f);
    for (const char* name : {"Earth", "Orbit", "Btn_MoveMoon", "Btn_ResetMoon"})
        EXPECT_TRUE(driver.isVisible(name)) << name;
    driver.holdStill(6);  // nothing to choose on the resting line of sight
    driver.gaze("Earth");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("EarthTag"));
    const Vec3 before = driver.find("Moon")->position();
    driver.gaze("Btn_MoveMoon");
    driver.wait(0.5f);
    EXPECT_GT(distance(before, driver.find("Moon")->position()), 0.3f);
}

/// On 4:3 and 16:10 tablets the gaze buttons at the left are whole, and turn the Moon.
TEST(M210001017OnTablets, TheGazeButtonsFitTheScreen) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 800)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.holdStill(6);  // nothing to choose on the resting line of sight
        EXPECT_TRUE(driver.isVisible("Btn_MoveMoon")) << width;
        EXPECT_TRUE(driver.isVisible("Btn_ResetMoon")) << width;
        const Vec3 before = driver.find("Moon")->position();
        driver.gaze("Btn_MoveMoon");
        driver.wait(0.5f);
        EXPECT_GT(distance(before, driver.find("Moon")->position()), 0.3f) << width;
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    }
}

/// The captions under the two gaze buttons read at the start, on a 4:3 tablet too, where the space is laid smaller to
/// fit its width.
TEST(M210001017, TheGazeButtonsCaptionsAreLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {1280, 960}, {1280, 720}, {1920, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.wait(1);
        for (const char* caption : {"Btn_MoveMoon/Caption/Text", "Btn_ResetMoon/Caption/Text"}) {
            ASSERT_TRUE(driver.isVisible(caption)) << caption;
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption;
        }
    });
}

// On a 4:3 tablet the first quarter's place, on the orbit's far side, lay hidden behind the Earth: a gaze there rested
// on the Earth and never named "상현달". Every place of the orbit can be looked at and named, from 4:3 to 2:1.
TEST(M210001017, EachPlaceOfTheOrbitIsNamedWhereTheGazeRestsOnEachScreen) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int) {
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.holdStill(6);
        for (int phase = 0; phase < 6; ++phase) {
            driver.gaze(formatText("Phase_{0}", phase));
            driver.wait(0.2f);
            EXPECT_TRUE(driver.isVisible(formatText("PhaseTag_{0}", phase))) << phase << " at " << width;
        }
    });
}

// On a 16:9 screen the Sun stood half under the button that moves the Moon by 45° as the lesson began: from 4:3 to 2:1
// it stands whole between the picture of the Moon above and the buttons below, its name above it.
TEST(M210001017, TheSunStandsClearOfThePictureAndTheButtonsOnEachScreen) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.wait(1);
        Sight::lookAgain();
        for (const char* thing : {"Sun", "SunTag/Plate"}) {
            const Rect area = *Sight::screenArea(*driver.find(thing));
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height) << thing;
            for (const char* other : {"PhaseView", "Btn_Step", "Btn_Reset"})
                EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(other))))
                    << thing << " and " << other << " at " << width << " x " << height;
        }
    });
}

// Looking from the Earth up to the first quarter's place, for the half second that the Earth kept its name both names
// showed, "상현달" half under "지구": from 4:3 to 2:1 the Earth's name stands clear of each place's.
TEST(M210001017, TheEarthsNameStandsClearOfEachPlacesName) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int) {
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.holdStill(6);
        for (int phase = 0; phase < 6; ++phase) {
            driver.gaze("Earth");
            driver.wait(0.1f);
            driver.gaze(formatText("Phase_{0}", phase));
            driver.wait(0.1f);
            ASSERT_TRUE(driver.isVisible("EarthTag")) << phase;
            Sight::lookAgain();
            const Rect earth = *Sight::screenArea(*driver.find("EarthTag/Plate"));
            const Rect place = *Sight::screenArea(*driver.find(formatText("PhaseTag_{0}/Plate", phase)));
            EXPECT_FALSE(earth.overlaps(place)) << phase << " at " << width;
        }
    });
}

// On a small tablet the phase named at a place of the orbit came to 11 pixels as the gaze rested on it: each is read
// there now.
TEST(M210001017OnASmallTablet, EachPhasesNameIsLargeEnoughToReadWhereTheGazeRests) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m210001017");
    driver.tap("시작하기");
    driver.holdStill(6);
    for (int phase = 0; phase < 6; ++phase) {
        driver.gaze(formatText("Phase_{0}", phase));
        driver.wait(0.2f);
        const String tag = formatText("PhaseTag_{0}/Plate/Text", phase);
        ASSERT_TRUE(driver.isVisible(tag)) << tag;
        EXPECT_GE(letterPixels(*driver.get<Text>(tag)), 12) << tag;
    }
}

// The picture of the Moon seen from the Earth shows the Moon alone: as the Moon passed before the Sun, the Sun behind
// it, cut by the far edge of the picture's camera, stood there as a yellow sickle beside the dark new moon.
TEST(M210001017, TheMoonSeenFromTheEarthShowsNoSunBehindIt) {
    Driver driver;
    driver.launch("m210001017");
    driver.tap("시작하기");
    driver.wait(1);
    const Ref<Node> camera = driver.find("PhaseCamera"), sun = driver.find("Sun");
    const Ref<MeshRenderer> sunFace = sun->get<MeshRenderer>();
    ASSERT_TRUE(sunFace);
    // The gaze on the button turns the Moon a little each frame, once round the Earth.
    driver.gaze("Btn_MoveMoon");
    int beforeTheSun = 0;
    for (int frame = 0; frame < 200; ++frame) {
        driver.step();
        const Vec3 ahead = camera->rotation() * Vec3::forward;
        const Vec3 toSun = (sun->position() - camera->position()).normalized();
        if (angleBetween(ahead, toSun) > 10) continue;
        ++beforeTheSun;
        DrawnRecord::survey();
        for (const DrawnShape& shape : DrawnRecord::of(*sunFace))
            EXPECT_FALSE(shape.inTexture) << "the Sun in the Moon's picture, " << angleBetween(ahead, toSun) << "° off";
    }
    EXPECT_GT(beforeTheSun, 0) << "the Moon never passed before the Sun";
}

// As the gaze rested on the Moon, the dot standing on it came into the picture of the Moon seen from the Earth, a white
// dot in a dark ring over the lit half: the picture shows the Moon alone wherever the gaze rests.
TEST(M210001017, TheMoonSeenFromTheEarthShowsNoGazeDotOnIt) {
    Driver driver;
    driver.launch("m210001017");
    driver.tap("시작하기");
    driver.holdStill(6);
    const Ref<Image> dot = driver.get<Image>("Reticle/ReticleCanvas/Dot");
    for (const char* looked : {"Moon", "Phase_0", "Earth"}) {
        driver.gaze(looked);
        driver.wait(0.2f);
        DrawnRecord::survey();
        const std::vector<DrawnShape> drawn = DrawnRecord::of(*dot);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const DrawnShape& s) { return !s.inTexture; }))
            << "the dot on the screen, on " << looked;
        for (const DrawnShape& shape : drawn)
            EXPECT_FALSE(shape.inTexture) << "the dot in the Moon's picture, on " << looked;
    }
}

// On 16:9 and 16:10 screens the caption of the button that moves the Moon lay on the screen's left edge, its end cut
// there: from 4:3 to 2:1 both gaze buttons stand whole within the screen as the lesson begins.
TEST(M210001017, TheGazeButtonsStandWholeWithinTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.wait(1);
        Sight::lookAgain();
        for (const char* part : {"Btn_MoveMoon", "Btn_MoveMoon/Caption", "Btn_ResetMoon", "Btn_ResetMoon/Caption"}) {
            const Rect area = *Sight::screenArea(*driver.find(part));
            EXPECT_TRUE(area.x >= 8 && area.y >= 8 && area.max().x <= width - 8 && area.max().y <= height - 8)
                << part << " from " << area.x << " to " << area.max().x << " at " << width << " x " << height;
        }
    });
}

// On a 16:9 screen the near side of the orbit lay below the screen's foot as the lesson began: moved round by the
// buttons, the Moon sank out of sight at the last quarter and the waning crescent. From 4:3 to 2:1 every place of the
// orbit, with the Moon at it, stands within the screen.
TEST(M210001017, TheWholeOrbitStandsWithinTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("m210001017");
        driver.tap("시작하기");
        driver.wait(1);
        for (int phase = 0; phase < 6; ++phase) {
            Sight::lookAgain();
            const Rect area = *Sight::screenArea(*driver.find(formatText("Phase_{0}", phase)));
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                << phase << " from " << area.y << " to " << area.max().y << " at " << width << " x " << height;
        }
        for (int step = 0; step < 8; ++step) {
            Sight::lookAgain();
            const Rect moon = *Sight::screenArea(*driver.find("Moon"));
            EXPECT_TRUE(moon.x >= 0 && moon.y >= 0 && moon.max().x <= width && moon.max().y <= height)
                << "the Moon after " << step << " steps, to " << moon.max().y << " at " << width << " x " << height;
            driver.tap("Btn_Step");
        }
    });
}

}  // namespace vq::app::m210001017
