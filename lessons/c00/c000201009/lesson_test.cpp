#include "engine/core/files.h"
#include "frameworks/virtual_lab/labs/phase_lab_test.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000201009 {

using namespace virtual_lab;

class PhaseLab00 : public PhaseLabPupil {};

TEST_P(PhaseLab00, PlaysFromTheChoiceToTheCatalogue) {
    begin("c000201009");
    playPhases(GetParam() == LabMode::Screen);
    use("Btn_Exit");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Stereo::isActive());
}

// Random play rested the eyes on the lamp's cap while the narration began: the cap came up into the hand, before the
// eyes, and with its name over the goggles' the gaze chose nothing more. It waits on the bench until its own step, and
// the gear and the plate come first.
TEST_P(PhaseLab00, TheCapStaysOnTheBenchUntilTheLampsStep) {
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curPhase; }, "the first phase", 10);
    const Vec3 resting = driver.find("Cap")->position();
    use("Cap");
    EXPECT_FALSE(driver.get<Grabbable>("Cap")->IsGrabbed()) << "taken up at the narration";
    EXPECT_LT(distance(driver.find("Cap")->position(), resting), 0.01f);
    driver.waitFor([&] { return phases()->curIndex == 1; }, "the gear", 15);
    use("Goggles");
    driver.waitFor([&] { return !driver.find("Goggles")->activeInHierarchy(); }, "the goggles worn", 5);
    use("Cap");
    EXPECT_FALSE(driver.get<Grabbable>("Cap")->IsGrabbed()) << "taken up with the gear";
    use("Gloves");
    driver.waitFor([&] { return phases()->curIndex == 2; }, "the gloves worn", 5);
    EXPECT_TRUE(driver.find("LampFlame")->activeInHierarchy()) << "the lamp still burns";
}

// The arrows that point out the goggles, the gloves and the cap stood behind the tags over them, the cone a sliver
// above each plate: each shows clear of its tag, from where the pupil looks on at the bench.
TEST_P(PhaseLab00, EachHintsArrowShowsClearOfItsTag) {
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curIndex == 1; }, "the gear", 25);
    const auto clearOfItsTag = [&](const String& arrow, const String& tag) {
        face(arrow);
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::optional<Rect> cone = Sight::screenArea(*driver.find(arrow)),
                                  plate = Sight::screenArea(*driver.find(tag + "/Plate"));
        ASSERT_TRUE(cone && plate) << arrow << " and " << tag << " in sight";
        EXPECT_FALSE(cone->overlaps(*plate)) << arrow << " behind " << tag;
    };
    clearOfItsTag("GogglesArrow", "Goggles/Tag");
    clearOfItsTag("GlovesArrow", "Gloves/Tag");
    toTheLampsStep();
    clearOfItsTag("CapArrow", "Cap/Tag");
}

// On a small tablet's screen the button that switches the hot plate on lay over the top of the name of the lamp's cap
// beside it, as the pupil looked on at the bench and at the button: it stands clear of it, on the screen and in each
// eye of the viewer.
TEST_P(PhaseLab00, ThePlatesButtonLeavesTheCapsNameClear) {
    const ScreenSize screen(1024, 600);
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curIndex == 1; }, "the gear", 25);
    wearTheGear();
    const String button = "[CONRUNNING] Btn_PlateOn";
    for (const char* look : {"Board", "[CONRUNNING] Btn_PlateOn", "Cap/Tag"}) {
        face(look);
        driver.gaze(look);
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::map<Eye, Rect> on = areaInEachEye(*driver.find(button));
        const std::map<Eye, Rect> name = areaInEachEye(*driver.find("Cap/Tag/Plate"));
        ASSERT_FALSE(on.empty() || name.empty()) << "the button and the cap's name in sight, looking at " << look;
        for (const auto& [eye, area] : name)
            EXPECT_FALSE(on.contains(eye) && on.at(eye).overlaps(area))
                << "the button lies on the cap's name, looking at " << look;
    }
    EXPECT_EQ(phases()->curIndex, 2) << "nothing chosen by the looks";
}

// The cap in hand followed a hand held 2.9 m straight ahead of the eyes: looking down past about 16 degrees the pupil
// saw it sink into the bench and then into the floor, and looking up or round, into the ceiling and the wall behind.
// Wherever the pupil looks, it floats over the bench's top, clear of the room's walls, with nothing between it and the
// eyes.
TEST_P(PhaseLab00, TheCapInHandStaysAboveTheBenchAndInSightWhereverThePupilLooks) {
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curIndex == 1; }, "the gear", 25);
    toTheLampsStep();
    use("Cap", 10);
    ASSERT_TRUE(driver.get<Grabbable>("Cap")->IsGrabbed());
    expectInSightAllRound("Cap", "Board");
}

// The cap's name tag rode along with it in hand, above it: looking straight down the tag stood at the top edge of the
// view, in the viewer at that of each eye. It gives way while the cap is held.
TEST_P(PhaseLab00, TheCapsNameKeepsOffTheViewsEdgeAsThePupilLooksDownWithItInHand) {
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curIndex == 1; }, "the gear", 25);
    toTheLampsStep();
    use("Cap", 10);
    ASSERT_TRUE(driver.get<Grabbable>("Cap")->IsGrabbed());
    driver.turn(0, -90);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_FALSE(driver.isVisible("Cap/Tag")) << "the cap's name at the edge of the view";
    driver.checkScreen();
}

// The lab's end, shared with its twin, on the screen too: the end panel comes up whole where the lamp was capped,
// and the hand goes back low on the pupil's side of the bench, where it hung 35 cm over the lamp.
TEST_P(PhaseLab00, TheEndPanelComesUpWhereTheViewRestsAndTheHandGoesBackLow) {
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curIndex == 1; }, "the gear", 25);
    expectTheEndWhereTheHeadRests();
}

INSTANTIATE_TEST_SUITE_P(Modes, PhaseLab00, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// In the viewer the button that skips the first narration stood past the left eye's edge as the pupil looked on at the
// bench after the choice, cut on a wide phone and half gone on a large tablet: it shows whole in each eye, away from
// the middle where the gaze rests.
TEST(PhaseLab00Viewer, TheSkipButtonShowsWholeInEachEyeAtRest) {
    onEachScreen({{1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        driver.launch("c000201009");
        driver.until("Btn_VR", 30);
        driver.tap("Btn_VR");
        driver.until("Btn_Skip", 10);
        driver.wait(1);
        EXPECT_EQ(outsideEachEye(*driver.find("Btn_Skip")), List<String>{});
        EXPECT_EQ(onEyeMiddles(*driver.find("Btn_Skip")), List<String>{});
    });
}

// On a small tablet's screen the board's words, the tags and the read-out stay large enough to read at every step.
class PhaseLab00Small : public PhaseLabPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(PhaseLab00Small, ReadsEveryStepOnASmallScreen) {
    driver.checksLetterSizes = true;
    begin("c000201009");
    playPhases(false);
}

// Looking down at the bench, the tags of the gear and the cap lie near the top of the view: there the letters of the
// goggles' and the gloves' names came to 11 px as the pupil turned to read them.
TEST_P(PhaseLab00Small, TheTagsReadAsThePupilLooksDownAtTheBench) {
    driver.checksLetterSizes = true;
    begin("c000201009");
    driver.waitFor([&] { return phases() && phases()->curPhase; }, "the first phase", 10);
    driver.turn(0, -15);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Gloves/Tag") && driver.isVisible("Cap/Tag"));
    EXPECT_NO_THROW(driver.checkScreen());
}

INSTANTIATE_TEST_SUITE_P(Modes, PhaseLab00Small, testing::Values(LabMode::Screen), labModeName);

// On a small tablet's screen each lab's first words (its start panel, the board above the bench, the labels and
// read-outs on it) are large enough to read from where the pupil stands.
TEST(LabLetters, EveryLabReadsOnASmallTabletsScreen) {
    const String packages = Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/";
    const ScreenSize screen(1024, 600);
    int played = 0;
    for (const char* code : {"c000201009", "c010201003", "c010201004", "c010201007", "c010201008", "c020201001",
                             "c020201005", "c020201006", "c030201002", "c220001009", "c221001003", "c221001004",
                             "c221001007", "c221001008", "c222001001", "c222001005", "c223001002"}) {
        if (!Files::exists(packages + code + "/" + code)) continue;  // not built here
        SCOPED_TRACE(code);
        Driver driver;
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW({
            driver.launch(code);
            driver.wait(3);
            if (driver.isVisible("Btn_3D")) driver.tap("Btn_3D");
            driver.wait(8);
        });
        ++played;
    }
    EXPECT_GT(played, 0);
}

}  // namespace vq::app::c000201009
