#include "lessons/e14/e142002004/lesson.h"
#include "engine/render/drawn_record.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e142002004 {
namespace {

class E142002004 : public ViewerLessonTest {
protected:
    /// Whether the guide of the scene is playing.
    bool guiding() { return driver.get<AudioSource>("mentSnd")->isPlaying(); }
};

TEST_P(E142002004, VisitsThePointsOfBothScenesAndLeaves) {
    enter("e142002004");
    EXPECT_TRUE(driver.isVisible("Popup"));
    dwell("CheckButton");
    EXPECT_FALSE(driver.find("Popup")->activeInHierarchy());
    EXPECT_TRUE(guiding());

    dwell("SceneA_Btn");
    EXPECT_GE(driver.find("Picture_A")->localScale().x, 1.7f) << "a gazed picture grows, and stays larger";
    untilClear("SceneA");
    EXPECT_TRUE(guiding()) << "the first visit is guided";
    EXPECT_TRUE(*VisitA);

    // A point glides the view toward its cone, with all cones gone, while the screen fades to its scene.
    const Vec3 start = driver.find("CamRig")->position();
    dwell("A07");
    EXPECT_FALSE(driver.find("A01")->activeInHierarchy());
    const Vec3 glided = driver.find("CamRig")->position();
    EXPECT_GT((glided - start).length(), 0.03f);
    EXPECT_LT((glided - start).length(), 6.0f);
    untilClear("SceneA_07");
    dwell("Front_Btn");
    untilClear("SceneA_01");  // after the last point comes the first
    dwell("Front_Btn");
    untilClear("SceneA_02");
    dwell("Back_Btn");
    untilClear("SceneA");
    EXPECT_FALSE(guiding()) << "the guide plays on the first visit only";

    dwell("Front_Btn");
    untilClear("SceneB");
    EXPECT_TRUE(guiding());
    dwell("B04");
    untilClear("SceneB_04");
    dwell("Front_Btn");
    untilClear("SceneB_01");
    dwell("Back_Btn");
    untilClear("SceneB");
    dwell("Back_Btn");
    untilClear("SceneA");

    dwell("Main_Btn");
    untilClear("MainMenu");
    EXPECT_FALSE(driver.find("Popup")->activeInHierarchy()) << "the first-visit popup is past";
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// The gaze's dot at rest lies on no word or button of the opening popup nor of the first scene's.
TEST_P(E142002004, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e142002004");
    expectTheDotRestsClear("the opening popup");
    dwell("CheckButton");
    dwell("SceneA_Btn");
    untilClear("SceneA");
    expectTheDotRestsClear("the first scene");
}

INSTANTIATE_TEST_SUITE_P(, E142002004, testing::Bool(), modeName);

// On a small tablet's eyes in the viewer the letters of a place's sign were drawn 10 to 11 px high, and on its screen
// 11: the board is drawn larger there, in the viewer as far as it fits an eye, and stays whole in each eye.
class E142002004SmallViewer : public E142002004 {};

TEST_P(E142002004SmallViewer, TheBoardCanBeReadOnASmallTablet) {
    expectTheSignReadsOnASmallTablet("e142002004", "CheckButton", "SceneA_Btn", "SceneA");
}

// The main menu stands off the line of sight and leans to it: turned to with the view level, its row of buttons ran
// past the inner edge of each eye of a small tablet.
TEST_P(E142002004SmallViewer, TheMainMenuFitsEachEyeOfASmallTablet) {
    expectTheMainMenuFitsASmallTablet("e142002004", "CheckButton");
}

INSTANTIATE_TEST_SUITE_P(, E142002004SmallViewer, testing::Bool(), modeName);

// The way on below the view lies whole on the screen and in each eye of the viewer as the pupil looks down to it, its
// letters read, on a small tablet and a 4:3 one: on a 4:3 tablet's screen its ends ran past the sides.
class E142002004Tablets : public E142002004 {
protected:
    void seeTheWayOnWhole(int width, int height) {
        const ScreenSize screen(width, height);
        enter("e142002004");
        dwell("CheckButton");
        dwell("SceneA_Btn");
        untilClear("SceneA");
        expectTheMenuWholeAndRead();
    }
};

TEST_P(E142002004Tablets, TheWayOnLiesWholeOnASmallTablet) { seeTheWayOnWhole(1024, 600); }

TEST_P(E142002004Tablets, TheWayOnLiesWholeOnA4By3Tablet) { seeTheWayOnWhole(2224, 1668); }

INSTANTIATE_TEST_SUITE_P(, E142002004Tablets, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e142002004
