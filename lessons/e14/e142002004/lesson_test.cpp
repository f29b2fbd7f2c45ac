#include <map>
#include <set>

#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "lessons/e14/e142002004/lesson.h"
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

// Each place stands before a backdrop of its own that pictures it, reaching past the sides of its board:
// every place of the city stood before the same grey towers, and every place of the village before the same fields.
TEST_P(E142002004, EachPlaceStandsBeforeABackdropOfItsOwn) {
    std::map<String, std::set<uint32_t>> looks;  // of each place, the colours of its backdrop's parts
    const auto look = [&](const String& scene) {
        SCOPED_TRACE(scene);
        untilClear(scene);
        face("Place");
        driver.gaze("Place");
        driver.wait(0.3f);
        ASSERT_TRUE(driver.isVisible("Backdrop"));
        const List<Ref<MeshRenderer>> parts = driver.find("Backdrop")->getAllInChildren<MeshRenderer>();
        EXPECT_GE(parts.size(), 6);
        std::set<uint32_t>& colours = looks[scene];
        for (const Ref<MeshRenderer>& part : parts) {
            const Color colour = part->material()->color();
            colours.insert(uint32_t(colour.r * 255 + 0.5f) << 16 | uint32_t(colour.g * 255 + 0.5f) << 8 |
                           uint32_t(colour.b * 255 + 0.5f));
        }
        if (inViewer()) return;
        const Rect backdrop = *Sight::areaInPicture(*driver.find("Backdrop"));
        const Rect board = *Sight::areaInPicture(*driver.find("Place"));
        EXPECT_LT(backdrop.x, board.x - 40) << "past its left";
        EXPECT_GT(backdrop.max().x, board.max().x + 40) << "past its right";
    };
    enter("e142002004");
    dwell("CheckButton");
    dwell("SceneA_Btn");
    untilClear("SceneA");
    dwell("A01");
    for (int point = 1; point <= 7; ++point) {
        look(formatText("SceneA_0{0}", point));
        dwell("Front_Btn");
    }
    untilClear("SceneA_01");
    dwell("Back_Btn");
    untilClear("SceneA");
    dwell("Front_Btn");
    untilClear("SceneB");
    dwell("B01");
    for (int point = 1; point <= 4; ++point) {
        look(formatText("SceneB_0{0}", point));
        if (point < 4) dwell("Front_Btn");
    }
    ASSERT_EQ(looks.size(), 11u);
    for (auto one = looks.begin(); one != looks.end(); ++one)
        for (auto other = std::next(one); other != looks.end(); ++other)
            EXPECT_NE(one->second, other->second) << one->first << " and " << other->first << " look alike";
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
