#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/virtual_lab/labs/seasons_lab_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/sight.h"

namespace vq::app::c010201007 {

using namespace virtual_lab;

class SeasonsLab01 : public SeasonsLabPupil {};

TEST_P(SeasonsLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201007");
    expectBackInTheCatalogue();
}

TEST_P(SeasonsLab01, SkipsToTheLampAndReplaysItsOwnScene) {
    begin("c010201007");
    use("Btn_Start");
    use("Btn_Skip");
    driver.until("P_Lamp", 5);
    EXPECT_EQ(manager()->nowInteractionNum, 3) << "the two season buttons are counted";
    use("Btn_Restart");
    driver.waitFor([] { return Scenes::activeName() == "c221001007_1" && Time::sinceSceneLoad() < 1; }, "the replay",
                   5);
}

TEST_P(SeasonsLab01, SkipsFromTheIntroductionToALampThatLights) {
    begin("c010201007");
    use("Btn_Skip");
    driver.until("P_Lamp", 5);
    EXPECT_TRUE(driver.find("Glass")->activeInHierarchy()) << "the apparatus comes in as the start brings it";
    use("Lamp");
    EXPECT_TRUE(driver.isVisible("Flame"));
    driver.until("P_Glass", 20);
}

// The winter button stands beside the summer one from the start: a touch on it while the lab asks for summer
// brought winter in and moved on to the summer's panel, which then spoke of strong sunshine over a snowy window.
TEST_P(SeasonsLab01, TakesOnlyTheSeasonItAsksFor) {
    begin("c010201007");
    use("Btn_Start");
    driver.until("P_Summer", 15);
    driver.tap("Btn_Winter");
    driver.wait(12);
    EXPECT_TRUE(driver.isVisible("P_Summer")) << "the summer's step waits for its own button";
    EXPECT_TRUE(driver.isVisible("Tree"));
    EXPECT_FALSE(driver.isVisible("Snowman"));
    use("Btn_Summer");
    driver.until("P_SummerSeen", 10);
    EXPECT_TRUE(driver.isVisible("Tree"));
    driver.until("P_Winter", 15);
    use("Btn_Winter");
    EXPECT_TRUE(driver.isVisible("Snowman"));
    driver.until("P_WinterSeen", 10);
}

// The glass stood on a plate that hung in the air over the lamp, with nothing under it: it stands on a tripod's gauze,
// whose legs stand on the bench about the lamp.
TEST_P(SeasonsLab01, TheGlassStandsOnATripodOverTheLamp) {
    begin("c010201007");
    use("Btn_Skip");
    driver.until("P_Lamp", 5);
    const auto bounds = [&](const String& name) { return driver.get<Renderer>(name)->bounds(); };
    const Bounds bench = bounds("Bench"), gauze = bounds("Stand/Gauze"), glass = bounds("Glass"),
                 lamp = bounds("Lamp/Body");
    const float tolerance = 0.002f;
    EXPECT_NEAR(glass.min().y, gauze.max().y, tolerance) << "the glass stands on the gauze";
    EXPECT_GT(gauze.min().y, lamp.max().y) << "the gauze is over the lamp";
    for (const char* name : {"Stand/Leg_Front", "Stand/Leg_Left", "Stand/Leg_Right"}) {
        const Bounds leg = bounds(name);
        EXPECT_NEAR(leg.min().y, bench.max().y, tolerance) << name << " stands on the bench";
        EXPECT_NEAR(leg.max().y, gauze.min().y, tolerance) << name << " holds the gauze";
        EXPECT_TRUE(gauze.contains(Vec3(leg.center.x, gauze.center.y, leg.center.z))) << name;
        EXPECT_FALSE(leg.overlaps(lamp)) << name << " stands in the lamp";
    }
}

// The summer's temperature ran past the right edge of each eye of the viewer as the pupil looked ahead, its degrees
// cut, and the winter's stands where it does: it stands whole in each eye, and on the screen, with the head at rest.
TEST_P(SeasonsLab01, TheSeasonsTemperatureStandsWholeInSight) {
    begin("c010201007");
    driver.until("StartPanel", 10);
    driver.wait(0.5f);
    Sight::lookAgain();
    const auto words = DrawnRecord::of(*driver.get<Text3D>("Summer/Caption"));
    ASSERT_FALSE(words.empty()) << "the temperature is not drawn";
    for (const DrawnShape& shape : words) {
        EXPECT_EQ(shape.whole.intersection(shape.picture), shape.whole) << "the temperature runs out of its picture";
    }
}

// The start button's end lay over the summer's temperature, on the screen and in each eye of the viewer: the
// temperature stands below the start panel and its button.
TEST_P(SeasonsLab01, TheSummersTemperatureStandsClearOfTheStartButton) {
    begin("c010201007");
    expectCaptionClearOf("Summer/Caption", "StartPanel");
}

// On a small tablet the side buttons' names read as the pupil looks at each, on the screen and in each eye of the
// viewer, where they stood 11 to just under 12 pixels high, the buttons seen aslant.
TEST_P(SeasonsLab01, OnASmallTabletTheSideButtonsRead) {
    const ScreenSize screen(1024, 600);
    begin("c010201007");
    expectTheNamesRead({"Btn_Skip", "Btn_Restart", "Btn_Quit"});
}

// The panel that tells of the glass growing hot showed an orange square: it shows the glass itself glowing orange in
// a halo of its heat, the hot air shimmering over its rim, in the viewer and on the screen.
TEST_P(SeasonsLab01, TheHotGlassPanelShowsTheGlassGlowing) {
    begin("c010201007");
    use("Btn_Skip");
    driver.until("P_Lamp", 5);
    use("Lamp");
    driver.until("P_Glass", 20);
    face("P_Glass/Picture");
    driver.gaze("P_Glass/Picture");
    driver.step();
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("P_Glass/Picture")) << Sight::whyHidden(*driver.find("P_Glass/Picture"));
    EXPECT_EQ(driver.tree().find("🟧"), String::npos);
    const Shared<Texture> glass = driver.get<Image>("P_Glass/Picture")->sprite();
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->emoji, "");
    const Bitmap painted = glass->pixels();
    // The bottom row first: the glowing glass, and above its rim the shimmer.
    int glowing = 0, rim = -1, shimmer = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color c = painted.pixel(x, y);
            if (c.a > 0.9f && c.r > 0.9f && c.g > 0.3f && c.g < 0.85f && c.b < 0.5f) ++glowing, rim = std::max(rim, y);
        }
    }
    for (int y = rim + painted.height() / 20; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) shimmer += painted.pixel(x, y).a > 0.5f;
    EXPECT_GT(glowing, painted.width() * painted.height() / 8) << "the glass glowing orange";
    EXPECT_GT(shimmer, painted.width() * painted.height() / 200) << "the hot air over its rim";
}

// The catalogue's third preview draws the glass on the tripod over the lit lamp, glowing orange, where a lone flame
// stood for it.
TEST(SeasonsLab01Catalogue, TheThirdPreviewDrawsTheGlassGlowingOverTheLamp) {
    Driver driver;
    expectDrawnPreviews(driver, "c010201007", 3, {{2, "뜨거워지는 유리"}});
}

INSTANTIATE_TEST_SUITE_P(Modes, SeasonsLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// The start panel's narration begins as the lab comes into sight, where it played behind the choice, and is heard to
// its end: the start button, which takes the panel away, comes to the pupil once it has.
TEST(SeasonsLab01Narration, TheStartPanelTellsOfTheLabInSight) {
    Driver driver;
    chooseTheScreenAfterReading(driver, "c010201007");
    NarrationsHeard heard(driver, {"StartPanel"});
    heard.until("StartPanel");
    heard.tapAtOnce("Btn_Start", [&] { return driver.isVisible("P_Summer"); });
}

}  // namespace vq::app::c010201007
