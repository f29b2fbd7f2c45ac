#include "engine/core/files.h"
#include "frameworks/virtual_lab/labs/conduction_lab_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/screens.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c221001008 {

using namespace virtual_lab;

class ConductionLab22 : public ConductionLabPupil {};

TEST_P(ConductionLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001008");
    driver.untilQuit(5);
}

// Resting after the choice, the gaze lies on no button, the skip to the atoms among them, and on no thing to take.
TEST_P(ConductionLab22, TheRestingGazeAfterTheChoiceLiesOnNothing) {
    begin("c221001008");
    expectTheRestingGazeOnNothing({});
}

// The atoms' caption hangs before the table, below the atoms, where it lies on none of them: the pupil sees every row
// warm up and reads the caption whole.
class ConductionLab22Caption : public ConductionLabPupil {};

TEST_P(ConductionLab22Caption, TheAtomsCaptionLiesOnNoAtom) {
    begin("c221001008");
    face("GridCaption");
    driver.gaze("GridCaption/Plate");
    driver.step();
    Sight::lookAgain();
    const std::optional<Rect> caption = Sight::screenArea(*driver.find("GridCaption/Plate"));
    ASSERT_TRUE(caption);
    int atoms = 0;
    for (const Ref<Node>& atom : driver.find("Grid")->children()) {
        const std::optional<Rect> area = Sight::screenArea(*atom);
        if (!atom->activeInHierarchy() || !area) continue;
        ++atoms;
        EXPECT_FALSE(area->overlaps(*caption)) << atom->name();
    }
    EXPECT_EQ(atoms, 50);
}

// As the heat reaches the atoms they stand on their table in every frame, where in the frame that their grid tilted
// with its controller its back rows sank into the table before the atoms went home.
TEST_P(ConductionLab22Caption, TheAtomsStandOnTheirTableAsTheHeatReachesThem) {
    heatTheClampedPlate("c221001008");
    const float top = driver.get<Collider>("Table")->bounds().max().y;
    const Ref<Node> grid = driver.find("Grid");
    for (int frame = 0; frame < 1000 && grid->rotation() == Quat::identity; ++frame) driver.step();
    ASSERT_FALSE(grid->rotation() == Quat::identity) << "the atoms' heating began";
    for (int frame = 0; frame < 4; ++frame) {
        for (const Ref<Node>& atom : grid->children()) {
            if (atom->activeInHierarchy())
                EXPECT_GT(atom->get<Renderer>()->bounds().min().y, top - 0.01f) << atom->name() << " " << frame;
        }
        driver.step();
    }
}

// The alcohol lamp lit under the clamped plate plays its flame on the plate's left end, where the plate hung a third of
// a metre above the flame and nothing heated it.
TEST_P(ConductionLab22Caption, TheLampsFlamePlaysOnThePlatesLeftEnd) {
    heatTheClampedPlate("c221001008");
    driver.wait(4.5f);
    ASSERT_TRUE(driver.isVisible("Flame"));
    const Bounds end = driver.find("PlacedPlate/Part1")->get<Renderer>()->bounds();
    const Vec3 flame = driver.find("Flame")->position();
    EXPECT_TRUE(flame.x > end.min().x && flame.x < end.max().x && flame.z > end.min().z && flame.z < end.max().z)
        << "the flame at " << flame.x << ", " << flame.z << " is not under the left end";
    EXPECT_GT(end.min().y, flame.y);
    EXPECT_LT(end.min().y - flame.y, 0.12f) << "the plate hangs out of the flame's reach";
}

/// Opens the lab in the viewer or on the screen, until its board shows.
void openTheLab(Driver& driver, bool viewer) {
    virtual_lab::openTheLab(driver, "c221001008", viewer);
    driver.until("Board", 10);
}

// In the view that the lab opens with the atoms' caption stands whole below the atoms, on a wide screen, a 4:3 tablet
// and a 2:1 phone and in each eye of the viewer, where half its plate and words lay past the bottom edge.
TEST(ConductionLabScreens22, TheAtomsCaptionStandsWholeInTheOpeningView) {
    for (const bool viewer : {false, true}) {
        onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            openTheLab(driver, viewer);
            Sight::lookAgain();
            const Node& plate = *driver.find("GridCaption/Plate");
            EXPECT_EQ(viewer ? outsideEachEye(plate) : outsideTheScreen(plate), List<String>()) << viewer;
        });
    }
}

// The skip to the atoms reads on one line and stands whole on the screen and in each eye of the viewer in the opening
// view, turned to the stand and turned to the skip itself, where its words wrapped onto two lines behind a wide gap
// and it ran past the left edge once the view turned to the stand.
TEST(ConductionLabScreens22, TheSkipReadsOnOneLineAndStandsWholeWhereverThePupilLooks) {
    for (const bool viewer : {false, true}) {
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            openTheLab(driver, viewer);
            EXPECT_EQ(driver.get<Text>("Btn_Skip/Text")->layout().lines().size(), 1u);
            for (const char* look : {"", "Stand", "Btn_Skip"}) {
                if (*look) faceRoughly(driver, look, 20, 6, 80);
                Sight::lookAgain();
                const Node& skip = *driver.find("Btn_Skip");
                EXPECT_EQ(viewer ? outsideEachEye(skip) : outsideTheScreen(skip), List<String>())
                    << (viewer ? "in the viewer" : "on the screen") << ", looking at " << (*look ? look : "the lab");
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, ConductionLab22Caption, testing::Values(LabMode::Screen), labModeName);

INSTANTIATE_TEST_SUITE_P(Modes, ConductionLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// Turned round at the choice of the viewer or the screen, the pupil sees the sky: not the lab's room small in the
// distance, whose first panel's words are too small to read there on a wide phone.
TEST(LabChoice22, TurnedRoundTheChoiceShowsNoneOfTheLab) {
    const String packages = Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/";
    const ScreenSize screen(2960, 1440);
    int played = 0;
    for (const char* code :
         {"c221001003", "c221001004", "c221001007", "c221001008", "c222001001", "c222001005", "c223001002"}) {
        if (!Files::exists(packages + code + "/" + code)) continue;  // not built here
        SCOPED_TRACE(code);
        Driver driver;
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW({
            driver.launch(code);
            driver.until("Btn_VR");
            driver.turn(180, 0);
            driver.wait(1);
            EXPECT_FALSE(driver.isVisible("WallS")) << "the wall of the room that faces the choice";
            driver.turn(180, 0);
            driver.wait(1);
            EXPECT_TRUE(driver.isVisible("Btn_VR"));
        });
        ++played;
    }
    EXPECT_GT(played, 0);
}

// The detail page's previews draw the glove, the plate heated, the atoms and the thermal camera, where emoji stood for
// some of them.
TEST(ConductionLab22Catalogue, EachPreviewIsDrawn) {
    Driver driver;
    expectDrawnPreviews(driver, "c221001008", 4, {{0, ""}, {1, ""}, {2, ""}, {3, ""}});
}

}  // namespace vq::app::c221001008
