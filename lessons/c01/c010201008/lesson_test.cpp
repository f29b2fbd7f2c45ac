#include "engine/render/display.h"
#include "frameworks/virtual_lab/labs/conduction_lab_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c010201008 {

using namespace virtual_lab;

class ConductionLab01 : public ConductionLabPupil {};

TEST_P(ConductionLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201008");
    expectBackInTheCatalogue();
}

TEST_P(ConductionLab01, SkipsToTheAtomsFromAnyStep) {
    begin("c010201008");
    use("Btn_Skip");
    driver.waitFor([&] { return stepName(4) == "[CONRUNNING] Atoms_TTS"; }, "the atoms", 5);
    EXPECT_TRUE(driver.find("Grid")->activeInHierarchy());
    EXPECT_FALSE(Camera::main()->cullingMask.contains(Layers::named("GroupA")))
        << "the lab copy hides its layer from the rig's cameras";
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Skip")) << "the skip has done its work";
}

// The skip from the lab's first step left the glove and the plate on the bench and the lamp unlit, and the thermal
// camera's step after the atoms waited for ever on a plate that was never clamped: the skip clamps and heats it, and
// the camera finds its heated end.
TEST_P(ConductionLab01, AfterTheSkipTheThermalCameraFindsTheHeatedPlate) {
    begin("c010201008");
    use("Btn_Skip");
    EXPECT_FALSE(driver.find("Glove")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("PlacedPlate"));
    driver.waitFor([&] { return contains(stepName(6), "CONRUNNING"); }, "the thermal camera's step", 60);
    use("ThermalCam");
    carryTo("HeatBox");
    driver.waitFor([&] { return stepName(6) == "[COMPLETE]"; }, "the thermal camera on the plate", 5);
    EXPECT_GT(warmthSeen("Part1"), warmthSeen("Part6") + 0.3f) << "the heated end reads hotter than the far one";
    driver.until("EndPanel", 20);
}

// The skip to the atoms offered itself on through the atoms and the thermal camera, where it led back to the atoms and
// the heat warning came to lie on its name: it goes once the atoms have come.
TEST_P(ConductionLab01, TheSkipGoesOnceTheHeatedAtomsCome) {
    heatTheClampedPlate("c010201008");
    driver.waitFor([&] { return stepName(4) == "[CONRUNNING] Atoms_TTS"; }, "the atoms", 10);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Skip"));
}

// On a small tablet the caption over the atom model stood under 12 pixels high, on the screen and in each eye of the
// viewer: it reads there now, once the skip has brought the atoms.
TEST_P(ConductionLab01, OnASmallTabletTheAtomModelsCaptionReads) {
    const ScreenSize screen(1024, 600);
    begin("c010201008");
    use("Btn_Skip");
    driver.waitFor([&] { return stepName(4) == "[CONRUNNING] Atoms_TTS"; }, "the atoms", 5);
    // In the middle of the view, where its letters come out smallest.
    face("GridCaption");
    driver.gaze("GridCaption/Plate");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("GridCaption/Plate/Text"));
    EXPECT_GE(letterPixels(*driver.get<Text>("GridCaption/Plate/Text")), ScreenCheck::smallestLetters);
}

// On a small tablet the skip to the atoms reads as the pupil looks at it, on the screen and in each eye of the viewer,
// where it stood 11 pixels high, seen aslant.
TEST_P(ConductionLab01, OnASmallTabletTheSkipReads) {
    const ScreenSize screen(1024, 600);
    begin("c010201008");
    expectTheNamesRead({"Btn_Skip"});
}

// The copper plate in hand followed a hand held 2.9 m straight ahead of the eyes, into the bench, the floor and the
// atom model's table as the pupil looked down: wherever the pupil looks, it floats over the bench and the table, with
// nothing between it and the eyes.
TEST_P(ConductionLab01, ThePlateInHandStaysInSightWhereverThePupilLooks) {
    begin("c010201008");
    driver.waitFor([&] { return contains(stepName(1), "CONRUNNING"); }, "the glove's step", 15);
    use("Glove");
    driver.waitFor([&] { return !driver.find("Glove")->activeInHierarchy(); }, "the glove on the hand", 10);
    // Looking down past the side of the stand, over the atom model's table.
    face("CopperPlate");
    driver.gaze("CopperPlate");
    use("CopperPlate");
    ASSERT_TRUE(driver.get<Grabbable>("CopperPlate")->IsGrabbed());
    expectInSightAllRound("CopperPlate", "");
}

// The plate's name tag rode along with it in hand and could lie over the atom model's caption as the pupil carried it
// past the table: it gives way while the plate is held.
TEST_P(ConductionLab01, ThePlatesNameLeavesTheAtomModelsCaptionClearWhileItIsCarried) {
    begin("c010201008");
    driver.waitFor([&] { return contains(stepName(1), "CONRUNNING"); }, "the glove's step", 15);
    use("Glove");
    driver.waitFor([&] { return !driver.find("Glove")->activeInHierarchy(); }, "the glove on the hand", 10);
    use("CopperPlate");
    ASSERT_TRUE(driver.get<Grabbable>("CopperPlate")->IsGrabbed());
    face("GridCaption");
    driver.gaze("GridCaption/Plate");
    // From the caption down past it, the plate and its name float by below the eyes' point.
    for (int look = 0; look < 10; ++look) {
        driver.turn(0, -1.5f);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> caption = Sight::screenArea(*driver.find("GridCaption/Plate/Text"));
        ASSERT_TRUE(caption) << "the caption in sight";
        const std::optional<Rect> name = Sight::screenArea(*driver.find("CopperPlate/Tag/Plate"));
        EXPECT_FALSE(driver.isVisible("CopperPlate/Tag") && name && name->overlaps(*caption))
            << "the plate's name lies on the caption, look " << look;
    }
}

// The thermal camera's picture on its screen showed the plate mirrored, hottest by the clamp on the pupil's right: its
// heat now lies on the side where the pupil sees the heated end, on the screen and in each eye of the viewer.
TEST_P(ConductionLab01, TheThermalCamerasScreenShowsTheHeatedEndWhereThePupilSeesIt) {
    heatTheClampedPlate("c010201008");
    driver.waitFor([&] { return contains(stepName(6), "CONRUNNING"); }, "the thermal camera's step", 60);
    use("ThermalCam");
    carryTo("HeatBox");
    driver.waitFor([&] { return stepName(6) == "[COMPLETE]"; }, "the thermal camera on the plate", 5);
    Sight::lookAgain();
    const Bitmap picture = Display::screenshot();
    const bool heatedOnTheLeft = Camera::main()->worldToScreen(driver.find("Part1")->position()).x <
                                 Camera::main()->worldToScreen(driver.find("Part6")->position()).x;
    const std::map<Eye, Rect> views = areaInEachEye(*driver.find("ThermalCam/Screen/View"));
    ASSERT_EQ(views.size(), inViewer() ? 2u : 1u);
    for (const auto& [eye, view] : views) {
        // The warmest pixel of the picture: along its colours red and green only grow with heat.
        float warmest = -1, warmestX = 0;
        for (float x = 0.05f; x <= 0.95f; x += 0.01f)
            for (float y = 0.1f; y <= 0.9f; y += 0.02f) {
                const Color seen = picture.pixel(int(view.x + view.width * x), int(view.y + view.height * y));
                if (seen.r + seen.g > warmest) warmest = seen.r + seen.g, warmestX = x;
            }
        EXPECT_EQ(warmestX < 0.5f, heatedOnTheLeft) << "the picture's heat is at " << warmestX << " of its width";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ConductionLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// On the screen the skip to the atoms stands whole in the view that the lab opens with, on a wide screen, a 4:3 tablet
// and a 2:1 phone: its mark and the start of its name ran past the left edge.
TEST(ConductionLabScreens, TheSkipStandsWholeInTheOpeningView) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("c010201008");
        driver.until("Btn_3D", 30);
        driver.tap("Btn_3D");
        driver.until("Btn_Skip", 5);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("Btn_Skip")), List<String>());
    });
}

// The detail page's previews draw the glove, the plate heated, the atoms and the thermal camera, where emoji stood for
// some of them.
TEST(ConductionLab01Catalogue, EachPreviewIsDrawn) {
    Driver driver;
    expectDrawnPreviews(driver, "c010201008", 4, {{0, ""}, {1, ""}, {2, ""}, {3, ""}});
}

}  // namespace vq::app::c010201008
