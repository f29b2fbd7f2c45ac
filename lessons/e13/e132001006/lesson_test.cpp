#include "lessons/e13/e132001006/lesson.h"
#include "engine/render/display.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/sight.h"

namespace vq::app::e132001006 {
namespace {

class E132001006 : public ViewerLessonTest {
protected:
    bool isOpen(const String& name) { return driver.find(name)->activeInHierarchy(); }
    Ref<AudioSource> noise() { return driver.get<AudioSource>("Noise"); }
};

TEST_P(E132001006, HearsTheRailwayWithAndWithoutTheFenceAndGoesRound) {
    enter("e132001006");
    dwell("CheckBtn");
    dwell("Train_Noise");
    untilClear("03_01_Train");
    EXPECT_TRUE(*GlobalVariable::gbIsBeginning);
    EXPECT_FALSE(noise()->isPlaying());
    dwell("Click_Btn");
    EXPECT_FALSE(isOpen("Popup"));
    EXPECT_TRUE(driver.get<Director>("Maker")->isPlaying());
    EXPECT_TRUE(noise()->isPlaying());
    const float loud = noise()->volume;

    dwell("Sound_Block_Btn");
    untilClear("03_02_Train_With_Fence");
    dwell("Click_Btn");
    EXPECT_TRUE(noise()->isPlaying());
    EXPECT_LT(noise()->volume, loud * 0.5f) << "the fence makes the train quieter";
    dwell("Front_Btn");
    untilClear("04_Airport");
    dwell("Click_Btn");
    dwell("Back_Btn");
    untilClear("03_01_Train");
    dwell("Click_Btn");
    dwell("Back_Btn");
    untilClear("05_School");
    dwell("Click_Btn");
    dwell("Front_Btn");
    untilClear("03_01_Train");
    dwell("Click_Btn");

    dwell("Main_Btn");
    untilClear("02_Stage_Select");
    EXPECT_FALSE(isOpen("Popup"));
    EXPECT_FALSE(isOpen("/Title"));
    EXPECT_TRUE(isOpen("SecondTitle"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

TEST_P(E132001006, VisitsEveryPlaceFromTheStageSelection) {
    enter("e132001006");
    dwell("CheckBtn");
    for (const auto& [button, scene] : {std::pair{"Airport_Noise", "04_Airport"},
                                        {"Road_Noise", "04_Car_Road"},
                                        {"Floor_Noise", "05_Bedroom"},
                                        {"School_Noise", "05_School"}}) {
        dwell(button);
        untilClear(scene);
        dwell("Click_Btn");
        EXPECT_TRUE(noise()->isPlaying()) << scene;
        dwell("Main_Btn");
        untilClear("02_Stage_Select");
    }
}

// Below the view, the ways to the places beside and back to the choice lie whole in each eye of a 4:3 tablet's viewer
// as the pupil looks down to them: the ends of the row ran past the eyes' sides.
TEST_P(E132001006, TheWaysOnLieWholeLookedDownTo) {
    const ScreenSize screen(2732, 2048);
    enter("e132001006");
    dwell("CheckBtn");
    dwell("Airport_Noise");
    untilClear("04_Airport");
    dwell("Click_Btn");
    expectTheWaysOnWholeLookedDownTo();
}

// In the bedroom the thumps from upstairs stand above the board that tells how loud they are: as they swell and
// shrink, no part of their words lies behind the board, which stands nearer.
TEST_P(E132001006, TheThumpsInTheBedroomStandClearOfTheBoard) {
    enter("e132001006");
    dwell("CheckBtn");
    dwell("Floor_Noise");
    untilClear("05_Bedroom");
    dwell("Click_Btn");
    driver.until("Board");
    driver.gaze("Board");
    const Ref<Text3D> thump = driver.get<Text3D>("Thump");
    for (int sample = 0; sample < 10; ++sample) {
        driver.wait(0.1f);  // through one swell
        Sight::lookAgain();
        for (const DrawnShape& words : DrawnRecord::of(*thump)) {
            for (const Ref<Graphic>& graphic : driver.find("Title/Board")->getAllInChildren<Graphic>()) {
                for (const DrawnShape& board : DrawnRecord::of(*graphic)) {
                    if (board.eye == words.eye && board.solid)
                        EXPECT_FALSE(board.body().overlaps(words.area))
                            << "the thumps behind " << graphic->node().path();
                }
            }
        }
    }
}

// At the airport the plane lifts off and climbs away below the board that tells how loud it is: no part of it passes
// behind the board, where its climb straight ahead took it behind the board's lower half.
TEST_P(E132001006, ThePlaneTakesOffBelowTheBoard) {
    enter("e132001006");
    dwell("CheckBtn");
    dwell("Airport_Noise");
    untilClear("04_Airport");
    dwell("Click_Btn");
    driver.until("Board");
    driver.gaze("Board");
    int seen = 0;
    for (int sample = 0; sample < 40; ++sample) {
        driver.wait(0.2f);  // through one flight
        Sight::lookAgain();
        for (const Ref<Renderer>& part : driver.find("Plane")->getAllInChildren<Renderer>()) {
            for (const DrawnShape& plane : DrawnRecord::of(*part)) {
                ++seen;
                for (const DrawnShape& board : DrawnRecord::of(*driver.get<Graphic>("Title/Board"))) {
                    if (board.eye == plane.eye)
                        EXPECT_FALSE(board.body().overlaps(plane.area))
                            << part->node().name() << " behind the board at x "
                            << driver.find("Plane")->localPosition().x;
                }
            }
        }
    }
    EXPECT_GT(seen, 0) << "the plane never came into view";
}

// Behind the sound-blocking fence the train passes unseen, as the pupil looks ahead at the board: through a slit
// between two of the fence's panels, straight ahead, it showed all the way past.
TEST_P(E132001006, TheFenceHidesTheTrainWhole) {
    enter("e132001006");
    dwell("CheckBtn");
    dwell("Train_Noise");
    untilClear("03_01_Train");
    dwell("Click_Btn");
    dwell("Sound_Block_Btn");
    untilClear("03_02_Train_With_Fence");
    dwell("Click_Btn");
    driver.until("Board");
    driver.gaze("Board");
    const Ref<Node> train = driver.find("Train");
    const auto isTrainRed = [](Color c) { return c.r > 0.5f && c.g < 0.4f && c.b < 0.4f; };
    int ahead = 0;
    for (int sample = 0; sample < 12; ++sample) {
        driver.wait(0.5f);  // through one pass
        const float front = train->localPosition().x;
        if (front > 0 || front < -17) continue;  // no car straight ahead
        ++ahead;
        const Bitmap shot = Display::screenshot();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) red += isTrainRed(shot.pixel(x, y));
        }
        EXPECT_EQ(red, 0) << "the train shows with its front at " << front;
    }
    EXPECT_GT(ahead, 0) << "no car passed straight ahead";
}

// On a small tablet the places' buttons and the way out of the choice of a place were named 11 px high, in each eye
// of the viewer, where the board already stands as wide as an eye lets it.
TEST_P(E132001006, TheChoiceOfAPlaceReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e132001006");
    dwell("CheckBtn");
    driver.until("Title/Buttons");
    driver.wait(1);
    expectWholeAndRead("/Title");
}

// Come to the railway from the sounds' title, the gaze's dot at rest lay on its popup's words, and past the fence's
// way on on its popup's button; it now rests clear of them.
TEST_P(E132001006, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e132001006");
    expectTheDotRestsClear("the opening popup");
    dwell("CheckBtn");
    dwell("Train_Noise");
    untilClear("03_01_Train");
    expectTheDotRestsClear("the railway's popup");
    dwell("Click_Btn");
    dwell("Sound_Block_Btn");
    untilClear("03_02_Train_With_Fence");
    expectTheDotRestsClear("the fence's popup");
}

INSTANTIATE_TEST_SUITE_P(, E132001006, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e132001006
