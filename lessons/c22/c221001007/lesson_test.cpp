#include "frameworks/virtual_lab/labs/seasons_lab_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c221001007 {

using namespace virtual_lab;

class SeasonsLab22 : public SeasonsLabPupil {
protected:
    /// From the choice through the summer to the winter, chosen.
    void toTheWinter() {
        begin("c221001007");
        use("Btn_Start");
        driver.until("P_Summer", 15);
        use("Btn_Summer");
        driver.until("P_Winter", 30);
        use("Btn_Winter");
    }
    /// Where a model is drawn, in each eye.
    std::map<Eye, Rect> drawnInEachEye(const String& name) {
        std::map<Eye, Rect> areas;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Renderer>(name)))
            areas.emplace(shape.eye, shape.area);
        return areas;
    }
};

TEST_P(SeasonsLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001007");
    driver.untilQuit(5);
}

// The arrow that asks for the lamp points at the lamp's body from beside it, where the glass above it leaves room.
TEST_P(SeasonsLab22, TheLampsArrowPointsAtTheLamp) {
    toTheWinter();
    driver.until("P_Lamp", 20);
    face("Lamp");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> arrow = drawnInEachEye("Lamp/Inter_Arrow"), lamp = drawnInEachEye("Lamp/Body"),
                              glass = drawnInEachEye("Glass");
    ASSERT_FALSE(arrow.empty());
    for (const auto& [eye, area] : arrow) {
        ASSERT_TRUE(lamp.contains(eye) && glass.contains(eye));
        EXPECT_FALSE(area.overlaps(glass.at(eye))) << "the arrow stands in the glass";
        EXPECT_TRUE(area.y < lamp.at(eye).y + lamp.at(eye).height && lamp.at(eye).y < area.y + area.height)
            << "the arrow is not level with the lamp";
    }
}

// The winter's snow falls beyond the window: no flake drifts in over the sill, the lintel or the room's walls.
TEST_P(SeasonsLab22, TheSnowStaysOutsideTheWindow) {
    toTheWinter();
    const float window = driver.get<Renderer>("Sill")->bounds().max().z;
    const Ref<Particles> snow = driver.get<Particles>("Snow");
    float nearest = INFINITY;
    for (int look = 0; look < 40; ++look) {
        driver.wait(0.25f);
        ASSERT_GT(snow->count(), 0);
        nearest = std::min(nearest, snow->bounds().min().z);
    }
    EXPECT_GT(nearest, window) << "a flake falls inside the room";
}

// Each season's midday temperature stands in the window clear of the panel that tells of the season, where the pupil
// reads it as the panel asks to look outside.
TEST_P(SeasonsLab22, TheSeasonsTemperatureStandsClearOfThePanel) {
    begin("c221001007");
    use("Btn_Start");
    expectCaptionClearOf("Summer/Caption", "P_Summer");
    use("Btn_Summer");
    driver.until("P_Winter", 30);
    use("Btn_Winter");
    expectCaptionClearOf("Winter/Caption", "P_WinterSeen");
}

// The summer's sun shines in the window, whole below its lintel and clear of the summer's panel, on the screen and in
// each eye of the viewer: it stood behind the panel, raised to keep the resting gaze off its words, and the lintel.
TEST_P(SeasonsLab22, TheSummersSunShinesInTheWindowClearOfThePanel) {
    begin("c221001007");
    use("Btn_Start");
    driver.until("P_Summer", 15);
    driver.wait(1);
    Sight::lookAgain();
    const std::map<Eye, Rect> sun = drawnInEachEye("SunDisc"), lintel = drawnInEachEye("Lintel");
    ASSERT_EQ(sun.size(), inViewer() ? 2u : 1u) << "the sun in sight";
    const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("P_Summer"));
    for (const auto& [eye, area] : sun) {
        EXPECT_FALSE(panel.contains(eye) && panel.at(eye).overlaps(area)) << "behind the panel in eye " << int(eye);
        EXPECT_FALSE(lintel.contains(eye) && lintel.at(eye).overlaps(area)) << "behind the lintel in eye " << int(eye);
    }
}

// The winter's panel tells of the sun standing low: it shines low in the window, above the sill and below the winter's
// temperature, clear of the panel, on the screen and in each eye of the viewer, where no sun stood in the winter at
// all.
TEST_P(SeasonsLab22, TheWintersSunShinesLowInTheWindow) {
    toTheWinter();
    driver.until("P_WinterSeen", 30);
    driver.wait(1);
    Sight::lookAgain();
    const std::map<Eye, Rect> sun = drawnInEachEye("LowSun"), sill = drawnInEachEye("Sill");
    ASSERT_EQ(sun.size(), inViewer() ? 2u : 1u) << "the winter's sun in sight";
    if (inViewer()) EXPECT_EQ(outsideEachEye<Renderer>(*driver.find("LowSun")), List<String>{});
    const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("P_WinterSeen"));
    std::map<Eye, Rect> caption;
    for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Text3D>("Winter/Caption")))
        caption.emplace(shape.eye, shape.area);
    for (const auto& [eye, area] : sun) {
        EXPECT_FALSE(panel.contains(eye) && panel.at(eye).overlaps(area)) << "behind the panel in eye " << int(eye);
        EXPECT_FALSE(sill.contains(eye) && sill.at(eye).overlaps(area)) << "behind the sill in eye " << int(eye);
        ASSERT_TRUE(caption.contains(eye));
        EXPECT_FALSE(caption.at(eye).overlaps(area)) << "behind the temperature in eye " << int(eye);
    }
}

// The catalogue's previews draw the summer and the winter beyond the window, where a lone sun and a lone snowman stood
// for them, and the glass on the tripod over the lit lamp, glowing orange, where a lone flame stood for it.
TEST(SeasonsLab22Catalogue, ThePreviewsDrawTheSeasonsAndTheGlassGlowingOverTheLamp) {
    Driver driver;
    expectDrawnPreviews(driver, "c221001007", 3, {{0, ""}, {1, ""}, {2, "뜨거워지는 유리"}});
}

INSTANTIATE_TEST_SUITE_P(Modes, SeasonsLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001007
