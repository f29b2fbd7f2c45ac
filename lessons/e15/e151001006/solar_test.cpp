#include <gtest/gtest.h>

#include "lessons/e15/e151001006/solar_flow.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151001006 {
namespace {

/// On the screen, to the first step with its narration shown.
void toTheFirstStepIn3D(Driver& driver) {
    driver.launch("e151001006");
    driver.until("Btn_Screen");
    driver.tap("3D로 보기");
    driver.until("NarrationText1");
    driver.wait(1);
}

class E151001006 : public testing::Test {
protected:
    void enter(const String& mode) {
        driver.launch("e151001006");
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap(mode);
        driver.wait(1);
    }

    void dwell(const String& name) {
        driver.gaze(name);
        driver.wait(2.5f);
    }

    static int step() { return ProgressController::curChapterIndex; }

    /// From the first step, past the sizes and distances, until the planets on their orbits can be chosen.
    void skipToTheOrbits() {
        driver.turn(-20, 0);
        driver.wait(0.2f);
        dwell("Btn_Skip");
        const Ref<Collider> sun = driver.get<Collider>("C2_SunBody");
        driver.waitFor([&] { return sun->enabled(); }, "the planets to be chosen", 40);
    }

    /// Chooses the planet by a look, once it stands clear of the Sun, and waits until it is up close.
    void observe(const String& planet) {
        driver.waitFor(
            [&] {
                Sight::lookAgain();
                const std::optional<Rect> body = Sight::screenArea(*driver.find(planet + "/Body"));
                return body && !body->overlaps(*Sight::screenArea(*driver.find("C2_SunBody")));
            },
            planet + " clear of the Sun", 60);
        dwell(planet + "/Body");
        driver.wait(3);
    }

    Driver driver;
};

TEST_F(E151001006, ThePupilStepsThroughTheSizesThenObservesAPlanetOnItsOrbit) {
    enter("3D로 보기");
    EXPECT_EQ(step(), 0);
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    EXPECT_TRUE(driver.find("Btn_Home")->active());
    EXPECT_EQ(step(), 1);
    dwell("Btn_FirstNext");
    driver.wait(3);
    EXPECT_EQ(driver.text("Narration1"), "지구와 태양을 비교해 보아요. 태양의 지름은 지구 지름의 약 109배나 된답니다.");
    EXPECT_FALSE(driver.find("C1_Mars")->active()) << "only the Earth and the Sun";

    dwell("Btn_Skip");
    EXPECT_EQ(step(), 5);
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("SolarSystem"));
    EXPECT_FALSE(driver.find("Content1")->active());
    const Ref<Collider> earth = driver.get<Collider>("C2_Earth/Body");
    driver.waitFor([&] { return earth->enabled(); }, "the planets to be chosen", 40);

    driver.gaze("C2_Earth/Body");
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<Animator>("Orbit_Mars")->speed, 0) << "a planet looked at stops the orbits";
    driver.wait(2);
    EXPECT_EQ(step(), 9);
    EXPECT_EQ(Chapter2::curPlanetIndex, 3);
    EXPECT_FALSE(driver.find("C2_Mars")->active());
    EXPECT_NEAR(driver.get<Animator>("Orbit_Sun")->speed, 0.33802816f, 1e-4f);
    driver.wait(3.5f);
    EXPECT_EQ(driver.text("Narration2"), "지구는 물과 공기가 있어 생물이 살 수 있는 행성이에요.");
    driver.waitFor([&] { return Chapter2::curPlanetIndex == -1; }, "the end of the observation", 40);
    EXPECT_EQ(driver.find("C2_Earth/Body")->localScale().x, 15);
    EXPECT_TRUE(driver.find("C2_Mars")->active());

    driver.turn(0, 0);
    dwell("Btn_Home");
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(driver.find("Content1")->active());
    EXPECT_FALSE(driver.find("SolarSystem")->active());
}

// Saturn shows its rings open round it, in the row of planets and up close as its narration speaks of them, where a
// ring smaller than the body lay hidden inside it and stayed on the orbit as the body flew to the pupil.
TEST_F(E151001006, SaturnShowsItsRingsInTheRowAndUpClose) {
    const auto ringsRound = [&](const char* saturn) {
        Sight::lookAgain();
        const String band = formatText("{0}/Body/Ring/Band", saturn);
        ASSERT_TRUE(driver.isVisible(band)) << saturn;
        const Rect ring = *Sight::screenArea(*driver.find(band));
        const Rect body = *Sight::screenArea(*driver.find(formatText("{0}/Body", saturn)));
        EXPECT_GT(ring.width, 1.8f * body.width) << saturn;
        EXPECT_GT(ring.height, 0.25f * ring.width) << saturn << ": open, not seen from its edge";
        EXPECT_NEAR(ring.center().x, body.center().x, 0.25f * body.width) << saturn;
    };
    enter("3D로 보기");
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    ringsRound("C1_Saturn");

    skipToTheOrbits();
    observe("C2_Saturn");
    ASSERT_EQ(Chapter2::curPlanetIndex, 6);
    ringsRound("C2_Saturn");
}

// While a planet is watched up close, the Sun and its glow are away with the other planets, where the glow stayed as an
// orange smudge under the planet.
TEST_F(E151001006, TheSunsGlowGoesWithTheSun) {
    enter("3D로 보기");
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    skipToTheOrbits();
    driver.gaze("C2_SunBody");
    driver.step();
    EXPECT_TRUE(driver.isVisible("Glow"));
    observe("C2_Jupiter");
    ASSERT_EQ(Chapter2::curPlanetIndex, 5);
    driver.gaze("C2_Jupiter/Body");
    driver.step();
    for (const char* sun : {"C2_SunBody", "Glow"}) EXPECT_FALSE(driver.isVisible(sun)) << sun;
}

// As the ride runs along the ruler, its marks far ahead are away, where they stood there as a smudge of letters 6
// pixels high; each reads as the ride brings it near, below the view.
TEST_F(E151001006, TheRulersMarksReadAsTheRideBringsThemNear) {
    enter("3D로 보기");
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    dwell("Btn_FirstNext");
    while (step() < 4) {
        const int shown = step();
        driver.waitFor([&] { return driver.find("Btn_Next")->active(); }, "the way on", 60);
        driver.turn(25, 0);
        driver.wait(0.2f);
        dwell("Btn_Next");
        ASSERT_EQ(step(), shown + 1);
    }
    driver.waitFor([&] { return driver.isVisible("RulerBar"); }, "the ruler", 40);
    // Ahead along the ruler, then down to it as it passes, never back to the way on, which a fresh look would take.
    driver.checksLetterSizes = true;
    for (int look = 0; look < 2; ++look) {
        driver.wait(5);
        EXPECT_NO_THROW(driver.checkScreen()) << "ahead, at " << look * 5 << " s of the ride";
    }
    driver.turn(0, -30);
    int read = 0;
    for (int look = 0; look < 8; ++look) {
        driver.wait(5);
        EXPECT_NO_THROW(driver.checkScreen()) << "down, at " << look * 5 << " s of the ride";
        for (const Ref<Text>& mark : driver.find("SolarPack_02")->getAllInChildren<Text>())
            if (driver.isVisible(mark->node()) && letterPixels(*mark) >= 12) ++read;
    }
    EXPECT_GT(read, 0) << "no mark read on the way";
}

// Eyes that rest where the last way on was do not take the next one by themselves.
TEST_F(E151001006, TheNextStepWaitsForAFreshLook) {
    enter("3D로 보기");
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    dwell("Btn_FirstNext");
    const int shown = step();
    driver.waitFor([&] { return driver.find("Btn_Next")->active(); }, "the way on", 40);
    driver.wait(4);
    EXPECT_EQ(step(), shown + 1) << "one step on, where the way on waits";
    EXPECT_TRUE(driver.find("Btn_Next")->active());
    driver.turn(20, 0);
    driver.wait(0.2f);
    dwell("Btn_Next");
    EXPECT_FALSE(driver.find("Btn_Next")->active()) << "a look at it takes it";
}

TEST_F(E151001006, TheStereoViewerLeadsToTheSameLessonAndItsExit) {
    enter("VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(step(), 1);
    dwell("Btn_FirstNext");
    driver.holdStill(Driver::stillSeconds);
    dwell("Btn_Skip");
    EXPECT_EQ(step(), 5);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(step(), 5);
    driver.waitFor([&] { return driver.find("Btn_Leave")->activeInHierarchy(); }, "the controls");
    dwell("Btn_Leave");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

/// In the viewer of a 16:10 screen and of a 4:3 tablet the controls under the view read by their names, the way out
/// among them: on the tablet they stood 11 pixels high.
TEST(E151001006OnEachScreen, TheControlsNamesReadInTheViewer) {
    onEachScreen({{1440, 900}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("e151001006");
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap("VR로 보기");
        driver.waitFor([&] { return driver.find("Btn_Leave")->activeInHierarchy(); }, "the controls", 30);
        driver.gaze("Btn_Leave");
        driver.wait(0.3f);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen());
    });
}

/// In the viewer of a 4:3 tablet and of a small one the first step's narration reads as the pupil looks up at it: its
/// letters stood 10 pixels high.
TEST(E151001006OnEachScreen, TheNarrationReadsInTheViewer) {
    onEachScreen({{1024, 768}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e151001006");
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap("VR로 보기");
        driver.waitFor([&] { return driver.text("NarrationText1") != ""; }, "the first narration", 10);
        driver.wait(1);
        driver.gaze("NarrationText1");
        driver.wait(0.3f);
        ASSERT_TRUE(driver.isVisible("NarrationText1"));
        EXPECT_GE(letterPixels(*driver.get<Text>("NarrationText1")), 12);
    });
}

/// In the viewer of a 16:10 tablet and of a 4:3 one the planets' names, sixty metres away at the first step, are large
/// enough to read.
TEST(E151001006OnEachScreen, ThePlanetsNamesReadInTheViewer) {
    onEachScreen({{1280, 800}, {2048, 1536}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("e151001006");
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap("VR로 보기");
        driver.until("C1_Mercury/Label/Name", 10);
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("C1_Earth/Label/Name"));
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen());
    });
}

/// At the first step, on screens from 4:3 to 21:9, the title board keeps clear of Mercury's name plate below it and of
/// the narration's caption above it.
TEST(E151001006OnEachScreen, TheTitleBoardKeepsClearOfTheNamePlatesAndTheCaption) {
    for (const auto& [width, height] : {std::pair(2732, 2048), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toTheFirstStepIn3D(driver);
        const Rect board = *Sight::screenArea(*driver.find("SolarPack_01/Board"));
        const Rect apart(board.x - 4, board.y - 4, board.width + 8, board.height + 8);
        for (const char* other : {"C1_Mercury/Label/Plate", "Narration1"}) {
            const Rect both = apart.intersection(*Sight::screenArea(*driver.find(other)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << other << " at " << width << " x " << height;
        }
    }
}

/// While a planet is observed, from 4:3 to 21:9 and in each eye of the viewer, the caption of what is said about it
/// stands below the ways home and out, clear of them and of the title board above the planet: the caption lay over
/// the bottom of the title's letters and over the top of the planet.
TEST(E151001006OnEachScreen, ThePlanetsCaptionKeepsClearOfTheTitleBoardAndTheButtons) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} at {1} x {2}", mode, width, height));
            const ScreenSize screen(width, height);
            Driver driver;
            driver.launch("e151001006");
            driver.until("Btn_Screen");
            driver.wait(1);
            driver.tap(mode);
            driver.waitFor([&] { return driver.find("Btn_Skip")->activeInHierarchy(); }, "the way to skip", 30);
            driver.gaze("Btn_Skip");
            driver.wait(2.5f);
            driver.waitFor([&] { return driver.get<Collider>("C2_Earth/Body")->enabled(); }, "the planets", 40);
            driver.gaze("C2_Earth/Body");
            driver.waitFor([&] { return driver.text("Narration2") != ""; }, "the Earth's caption", 20);
            driver.wait(1);
            Sight::lookAgain();
            const auto caption = areaInEachEye(*driver.find("Narration2"));
            ASSERT_FALSE(caption.empty());
            for (const char* other : {"SolarPack_01/Board", "Btn_Home", "Btn_Leave"}) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find(other))) {
                    const Rect both = caption.at(eye).intersection(area);
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << other;
                }
            }
        }
    }
}

/// Once the planets run on their orbits, on screens from 16:9 to 2:1 and a 4:3 tablet, on the screen and in each eye of
/// the viewer, the ways home and out stand below the solar system as the pupil looks ahead, and the caption of the
/// orbits below them lies whole: the ways lay over the near side of the orbits.
TEST(E151001006OnEachScreen, TheWaysHomeAndOutStandBelowTheOrbits) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [mode](Driver& driver, int, int) {
            driver.launch("e151001006");
            driver.until("Btn_Screen");
            driver.wait(1);
            driver.tap(mode);
            driver.waitFor([&] { return driver.find("Btn_Skip")->activeInHierarchy(); }, "the way to skip", 30);
            driver.turn(-20, 0);
            driver.wait(0.2f);
            driver.gaze("Btn_Skip");
            driver.wait(2.5f);
            driver.rest();
            driver.waitFor([&] { return driver.text("Narration2") != ""; }, "the caption of the orbits", 20);
            driver.wait(1);
            Sight::lookAgain();
            const Node& caption = *driver.find("Narration2");
            EXPECT_EQ(join(Stereo::isActive() ? outsideEachEye(caption) : outsideTheScreen(caption), "; "), "");
            driver.waitFor([&] { return driver.get<Collider>("C2_SunBody")->enabled(); }, "the planets", 40);
            driver.wait(1);
            Sight::lookAgain();
            const auto world = areaInEachEye<Renderer>(*driver.find("SolarSystem"));
            ASSERT_FALSE(world.empty());
            for (const char* button : {"Btn_Home", "Btn_Leave"}) {
                const auto shown = areaInEachEye(*driver.find(button));
                ASSERT_EQ(shown.size(), world.size()) << button;
                for (const auto& [eye, area] : shown) {
                    const Rect both = world.at(eye).intersection(area);
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << button << " over the orbits";
                }
            }
        });
    }
}

/// In the viewer of a phone and of a tall 4:3 tablet, the title board over the first step stands whole within each eye
/// at rest, as the pupil looks ahead after the choice of view: it stood to the left, past each eye's edge.
TEST(E151001006OnEachScreen, TheTitleBoardStandsWithinEachEyeInTheViewer) {
    onEachScreen({{1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        driver.launch("e151001006");
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap("VR로 보기");
        driver.until("SolarPack_01/BoardText", 10);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("SolarPack_01")), "; "), "");
    });
}

/// From 4:3 to 21:9 a planet's name stands in the middle of its plate, which reached twice as far below it, empty.
TEST(E151001006OnEachScreen, APlanetsNameStandsInTheMiddleOfItsPlate) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        toTheFirstStepIn3D(driver);
        for (const char* planet : {"C1_Mercury", "C1_Earth"}) {
            const String label = String(planet) + "/Label";
            ASSERT_TRUE(driver.isVisible(label + "/Name")) << planet;
            const Rect plate = *Sight::screenArea(*driver.find(label + "/Plate"));
            const Rect name = *Sight::screenArea(*driver.find(label + "/Name"));
            EXPECT_EQ(plate.intersection(name), name) << planet << " at " << width << " x " << height;
            EXPECT_NEAR(name.center().y, plate.center().y, plate.height * 0.1f)
                << planet << " at " << width << " x " << height;
        }
    }
}

// Launched in a mode, past the first narration by the gaze on its way on.
void pastTheFirstStep(Driver& driver, const char* mode) {
    driver.launch("e151001006");
    driver.until("Btn_Screen");
    driver.wait(1);
    driver.tap(mode);
    driver.waitFor([&] { return driver.find("Btn_FirstNext")->active(); }, "the end of the first narration", 30);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_FirstNext");
    driver.wait(2.5f);
}

/// From the third step's way on, turned off the resting line and chosen by gaze, to the end of that step.
void toTheEndOfTheThirdStep(Driver& driver) {
    driver.waitFor([&] { return driver.find("Btn_Next")->active(); }, "the way on", 60);
    driver.turn(30, 0);
    driver.wait(0.3f);
    driver.gaze("Btn_Next");
    driver.wait(2.5f);
    driver.waitFor([&] { return driver.find("Btn_Next")->active(); }, "the end of the third step", 60);
}

}  // namespace
/// In the viewer of a 4:3 tablet and of a 16:10 one, and on a small tablet also on the screen, the Earth's diameter
/// under its name, which comes once the Earth and the Sun have gone far off at the second step, is large enough to
/// read when the pupil looks at it: it stood 8 pixels high, and 10 on the small tablet.
TEST(E151001006OnEachScreen, TheEarthsDiameterReadsFarOff) {
    const auto readsIn = [](const char* mode) {
        return [mode](Driver& driver, int, int) {
            SCOPED_TRACE(mode);
            pastTheFirstStep(driver, mode);
            driver.waitFor([&] { return driver.find("C1_Earth/Label/Info")->activeInHierarchy(); }, "the diameters",
                           40);
            driver.wait(0.5f);
            driver.gaze("C1_Earth/Label/Info");
            driver.wait(0.3f);
            ASSERT_TRUE(driver.isVisible("C1_Earth/Label/Info"));
            driver.checksLetterSizes = true;
            EXPECT_NO_THROW(driver.checkScreen());
        };
    };
    onEachScreen({{2732, 2048}, {1280, 800}, {1024, 600}}, readsIn("VR로 보기"));
    onEachScreen({{1024, 600}}, readsIn("3D로 보기"));
}

/// On a small tablet, on the screen and in the viewer, the Sun's diameter under its name reads when the pupil looks at
/// it as it is shown far off and once the Sun has drawn farther off at the third step: it stood under 12 pixels high.
TEST(E151001006OnEachScreen, TheSunsDiameterReadsFarOff) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        onEachScreen({{1024, 600}}, [mode](Driver& driver, int, int) {
            SCOPED_TRACE(mode);
            pastTheFirstStep(driver, mode);
            const String info = "C1_Sun/Label/Info";
            const auto reads = [&](const char* when) {
                driver.gaze(info);
                driver.wait(0.3f);
                ASSERT_TRUE(driver.isVisible(info)) << when;
                EXPECT_GE(letterPixels(*driver.get<Text>(info)), 12) << when;
            };
            driver.waitFor([&] { return driver.find(info)->activeInHierarchy(); }, "the Sun's diameter", 60);
            driver.wait(0.5f);
            reads("as it is shown");
            toTheEndOfTheThirdStep(driver);
            reads("at the end of the third step");
        });
    }
}

/// Fifteen kilometres off at the end of the third step, on a small tablet and on a wide screen, Venus's and the Earth's
/// diameters stand apart, each read as its own: they ran into one line.
TEST(E151001006OnEachScreen, VenussAndTheEarthsDiametersStandApart) {
    // The letters' reach across the screen, about the middle of the box that they are centred in.
    const auto across = [](Driver& driver, const String& info) {
        const Ref<Text> text = driver.get<Text>(info);
        const Rect box = *Sight::screenArea(text->node());
        const float half = text->preferredWidth() * box.width / text->uiRect().rect().width / 2;
        return std::pair(box.center().x - half, box.center().x + half);
    };
    onEachScreen({{1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
        pastTheFirstStep(driver, "3D로 보기");
        toTheEndOfTheThirdStep(driver);
        driver.gaze("C1_Venus/Label/Info");
        driver.wait(0.3f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("C1_Venus/Label/Info"));
        ASSERT_TRUE(driver.isVisible("C1_Earth/Label/Info"));
        const auto [venusLeft, venusRight] = across(driver, "C1_Venus/Label/Info");
        const auto [earthLeft, earthRight] = across(driver, "C1_Earth/Label/Info");
        EXPECT_GT(earthLeft - venusRight, 8)
            << "Venus's reaches " << venusRight << ", the Earth's begins " << earthLeft;
    });
}

/// At the fourth step, in the viewer of a small tablet and on the screen, the diameters of Jupiter, Saturn, Uranus and
/// Neptune, two hundred kilometres off, read as the pupil looks at each: they stood 6 to 10 pixels high.
TEST(E151001006OnEachScreen, TheOuterPlanetsDiametersReadFarOff) {
    const auto readsIn = [](const char* mode) {
        return [mode](Driver& driver, int, int) {
            SCOPED_TRACE(mode);
            pastTheFirstStep(driver, mode);
            while (ProgressController::curChapterIndex < 4) {
                driver.waitFor([&] { return driver.find("Btn_Next")->active(); }, "the way on", 90);
                driver.turn(30, 0);  // away, so that the eyes come to it anew
                driver.wait(0.3f);
                driver.gaze("Btn_Next");
                driver.wait(2.5f);
            }
            driver.waitFor([&] { return driver.find("C1_Neptune/Label/Info")->activeInHierarchy(); }, "Neptune's", 40);
            driver.wait(1);
            for (const char* planet : {"C1_Jupiter", "C1_Saturn", "C1_Uranus", "C1_Neptune"}) {
                const String info = formatText("{0}/Label/Info", planet);
                driver.gaze(info);
                driver.wait(0.3f);
                ASSERT_TRUE(driver.isVisible(info));
                EXPECT_GE(letterPixels(*driver.get<Text>(info)), 12) << planet;
            }
        };
    };
    onEachScreen({{1024, 600}}, readsIn("VR로 보기"));
    onEachScreen({{1280, 720}, {1024, 600}}, readsIn("3D로 보기"));
}

}  // namespace vq::app::e151001006
