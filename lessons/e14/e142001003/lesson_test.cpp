#include "lessons/e14/e142001003/lesson.h"
#include "engine/render/drawn_record.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/facing.h"
#include "tools/drive/sight.h"

namespace vq::app::e142001003 {
namespace {

class E142001003 : public ViewerLessonTest {
protected:
    float shaking() { return driver.get<CameraShake>("Shake")->shake; }
    /// How far the shaker has moved the camera from its place in the rig.
    float wobble() { return driver.find("Main Camera")->localPosition().length(); }
};

TEST_P(E142001003, ShakesOnTheConfirmationAndGoesRoundTheThreeScenes) {
    enter("e142001003", "VR_Btn");
    EXPECT_TRUE(driver.isVisible("Popup"));
    EXPECT_FALSE(driver.find("Effect")->activeInHierarchy());
    EXPECT_EQ(shaking(), 0);
    dwell("Check_Btn");
    EXPECT_FALSE(driver.find("Popup")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Effect")->activeInHierarchy());
    EXPECT_GT(shaking(), 1.4f);
    EXPECT_LT(shaking(), 2);
    EXPECT_GT(wobble(), 0.001f) << "the camera shakes";
    EXPECT_TRUE(driver.get<AudioSource>("mentSnd")->isPlaying());
    driver.wait(2.5f);
    EXPECT_EQ(shaking(), 0);
    EXPECT_LT(wobble(), 0.001f) << "and comes to rest where it was";

    dwell("ConePoint_01");
    driver.untilScene("02_SceneA", 30);
    driver.wait(0.1f);
    EXPECT_GT(shaking(), 0.5f) << "scene A opens with a second of shaking";
    EXPECT_LE(shaking(), 1);
    untilClear("02_SceneA");
    driver.until("Front_Btn", 10);
    expectWholeInEachPicture("Menu");
    dwell("Front_Btn");
    untilClear("02_SceneB");
    EXPECT_GT(driver.get<Renderer>("Lava")->sharedMaterial()->textureOffset().y, 0) << "the lava flows";
    dwell("Front_Btn");
    untilClear("02_SceneC");
    dwell("Front_Btn");
    untilClear("02_SceneA");
    dwell("Main_Btn");
    untilClear("02_Main");
    EXPECT_FALSE(driver.find("Popup")->activeInHierarchy());
    EXPECT_TRUE(driver.find("MainTitle")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Effect")->activeInHierarchy()) << "no second rumble";
    dwell("ConePoint_03");
    untilClear("02_SceneC");
    dwell("Main_Btn");
    untilClear("02_Main");
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// In scene C the desk stood across the left of the way on: its top lay over the board's corner and a leg ran down
// through it. It stands clear beside the board now, in each eye of the viewer too.
TEST_P(E142001003, TheDeskOfSceneCStandsClearOfTheWayOn) {
    enter("e142001003", "VR_Btn");
    dwell("Check_Btn");
    dwell("ConePoint_03");
    untilClear("02_SceneC");
    expectWholeInEachPicture("Menu");
    const std::vector<DrawnShape> boards = DrawnRecord::of(*driver.get<Image>("Menu"));
    ASSERT_FALSE(boards.empty());
    int drawn = 0;
    for (const Ref<Renderer>& part : driver.find("Desk")->getAllInChildren<Renderer>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*part)) {
            ++drawn;
            for (const DrawnShape& board : boards)
                if (board.eye == shape.eye)
                    EXPECT_FALSE(shape.area.overlaps(board.fill)) << part->node().name() << " lies on the board";
        }
    }
    EXPECT_GT(drawn, 0) << "the desk is in sight beside the board";
}

// In the earthquake's scene the leaning buildings show rows of windows on the sides turned to the pupil, and the
// rubble is a heap of broken pieces: the buildings were blank grey slabs and the rubble one smooth grey stone.
TEST_P(E142001003, TheEarthquakesBuildingsShowTheirWindows) {
    enter("e142001003", "VR_Btn");
    dwell("Check_Btn");
    dwell("ConePoint_01");
    untilClear("02_SceneA");
    driver.until("Sign", 10);
    Sight::lookAgain();
    int seen = 0;
    for (int building = 0; building < 4; ++building) {
        const Ref<Node> node = driver.find("Building_" + std::to_string(building));
        for (const DrawnShape& block : DrawnRecord::of(*node->find("Block")->get<Renderer>())) {
            if (block.area.width < block.whole.width / 2) continue;  // mostly past the edge of the picture
            ++seen;
            int windows = 0;
            for (const Ref<Renderer>& part : node->getAllInChildren<Renderer>())
                if (part->node().name().starts_with("Window_"))
                    for (const DrawnShape& window : DrawnRecord::of(*part))
                        windows += window.eye == block.eye && window.area.overlaps(block.area);
            EXPECT_GE(windows, 4) << node->name() << " shows its windows";
        }
    }
    EXPECT_GE(seen, 2) << "the buildings in sight";
    EXPECT_GE(driver.find("Rubble")->getAllInChildren<Renderer>().size(), 4u) << "the rubble's pieces";
}

// In the volcano's scene the ash rises from the crater on the volcano's top and the lava runs down from it to the
// ground before the pupil, in each eye too: the ash was one ball that hung apart over the cone's point, and the lava
// lay only on the ground.
TEST_P(E142001003, TheVolcanosAshAndLavaComeFromItsCrater) {
    enter("e142001003", "VR_Btn");
    dwell("Check_Btn");
    dwell("ConePoint_02");
    untilClear("02_SceneB");
    face("Things/Crater");
    driver.gaze("Things/Crater");
    driver.wait(0.5f);
    Sight::lookAgain();
    const auto drawn = [&](const String& name) {
        std::map<Eye, Rect> areas;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.find(name)->get<Renderer>()))
            areas[shape.eye] = shape.area;
        return areas;
    };
    const std::map<Eye, Rect> crater = drawn("Things/Crater"), ash = drawn("Ash/Puff_1"), flow = drawn("Flow");
    ASSERT_EQ(crater.size(), inViewer() ? 2u : 1u) << "the crater in sight";
    for (const auto& [eye, rim] : crater) {
        ASSERT_TRUE(ash.contains(eye) && flow.contains(eye)) << "the ash and the lava in sight";
        EXPECT_TRUE(ash.at(eye).overlaps(rim)) << "the ash rises from the crater";
        EXPECT_TRUE(flow.at(eye).overlaps(rim)) << "the lava runs from the crater";
        EXPECT_LE(flow.at(eye).y, 1) << "down to the foot of the picture, where the lava on the ground lies";
    }
}

// The gaze's dot at rest lies on no word or button of the opening popup nor of the first scene's.
TEST_P(E142001003, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e142001003", "VR_Btn");
    expectTheDotRestsClear("the opening popup");
    dwell("Check_Btn");
    dwell("ConePoint_01");
    untilClear("02_SceneA");
    expectTheDotRestsClear("the earthquake's scene");
}

// With the head at rest in scene C the sign to the open ground lies whole on the screen and in each eye of the
// viewer, and the eyes rest on nothing they could choose: in the viewer it was cut at the right eye's edge.
TEST_P(E142001003, TheWayToTheOpenGroundIsWholeAtRest) {
    enter("e142001003", "VR_Btn");
    dwell("Check_Btn");
    dwell("ConePoint_03");
    untilClear("02_SceneC");
    driver.turn(0, 0);
    expectTheDotRestsClear("scene C");
    const Ref<Text3D> arrow = driver.get<Text3D>("Things/Arrow");
    const std::vector<DrawnShape> shapes = DrawnRecord::of(*arrow);
    ASSERT_EQ(shapes.size(), inViewer() ? 2u : 1u) << "the sign in sight";
    for (const DrawnShape& shape : shapes) {
        const Rect &whole = shape.whole, &seen = shape.picture;
        EXPECT_TRUE(whole.x >= seen.x - 2 && whole.max().x <= seen.max().x + 2 && whole.y >= seen.y - 2 &&
                    whole.max().y <= seen.max().y + 2)
            << "the sign runs past the edge: " << whole.x << " to " << whole.max().x << " of " << seen.x << " to "
            << seen.max().x;
    }
}

// A turn of the device turns the view as far in every scene, on the screen and in the viewer: on the screen the view
// turned twice as far, so that a turn towards a thing went far past it.
TEST_P(E142001003, ATurnOfTheDeviceTurnsTheViewAsFarInEveryScene) {
    enter("e142001003", "VR_Btn");
    EXPECT_NEAR(viewTurnFor(driver, 30), 30, 2) << "at the opening popup";
    driver.rest();
    dwell("Check_Btn");
    EXPECT_NEAR(viewTurnFor(driver, -30), -30, 2) << "among the cones";
    driver.rest();
    dwell("ConePoint_01");
    for (const char* scene : {"02_SceneA", "02_SceneB", "02_SceneC"}) {
        SCOPED_TRACE(scene);
        untilClear(scene);
        driver.rest();
        EXPECT_NEAR(viewTurnFor(driver, 30), 30, 2);
        EXPECT_NEAR(viewTurnFor(driver, -50), -50, 2);
        driver.rest();
        dwell("Front_Btn");
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001003, testing::Bool(), modeName);

// The catalogue's card and previews draw the lesson's own scenes, each preview with its words on the tag at its foot,
// where emoji stood for them.
TEST(E142001003Catalogue, TheCardAndPreviewsDrawTheLessonsScenes) {
    Driver driver;
    expectDrawnPreviews(driver, "e142001003", 3, {{0, ""}, {1, ""}, {2, ""}});
    drawnThumbnail("Thumbnail/SC/e142001003");
}

// On a small tablet's eyes in the viewer the letters of the sign of the scenes were drawn 10 to 11 px high, and on its
// screen 11: the board is drawn larger there, in the viewer as far as it fits an eye, and stays whole in each eye.
class E142001003SmallViewer : public E142001003 {};

TEST_P(E142001003SmallViewer, TheBoardCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e142001003", "VR_Btn");
    expectTheBoardWholeAndReadPast("Check_Btn", "Sign");
}

// So is each scene's sign, on the screen too, with the way on below it whole.
TEST_P(E142001003SmallViewer, EachScenesBoardCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e142001003", "VR_Btn");
    dwell("Check_Btn");
    dwell("ConePoint_01");
    for (const char* scene : {"02_SceneA", "02_SceneB"}) {
        SCOPED_TRACE(scene);
        untilClear(scene);
        driver.until("Front_Btn", 10);
        expectWholeAndRead("Sign");
        expectWholeInEachPicture("Menu");
        dwell("Front_Btn");
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001003SmallViewer, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e142001003
