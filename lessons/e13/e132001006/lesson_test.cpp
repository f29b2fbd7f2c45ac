#include "lessons/e13/e132001006/lesson.h"
#include "engine/render/display.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

#include <algorithm>
#include <map>

namespace vq::app::e132001006 {
namespace {

class E132001006 : public ViewerLessonTest {
protected:
    bool isOpen(const String& name) { return driver.find(name)->activeInHierarchy(); }
    Ref<AudioSource> noise() { return driver.get<AudioSource>("Noise"); }

    /// From the place beside the bedroom, by its way on, hears the thumps and holds the eyes still on the board.
    void expectTheThumpsWholeAtRestComeFrom(const String& place, const String& scene, const String& wayOn) {
        enter("e132001006");
        dwell("CheckBtn");
        dwell(place);
        untilClear(scene);
        dwell("Click_Btn");
        dwell(wayOn);
        untilClear("05_Bedroom");
        dwell("Click_Btn");
        driver.until("Board");
        driver.holdStill(1);
        const Node& thump = *driver.find("Thump");
        for (int sample = 0; sample < 10; ++sample) {
            driver.wait(0.1f);  // through one swell
            Sight::lookAgain();
            EXPECT_EQ(inViewer() ? outsideEachEye<Renderer>(thump) : modelsOutsideTheScreen(thump), List<String>{});
        }
    }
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

// Come into the bedroom from the way on of the place beside it, the eyes resting where they chose to hear it, the
// thumps from upstairs stand whole on the screen and in each eye of the viewer above the board, as they swell and
// shrink, where in the viewer the head, still bowed from the way on, left them past the top of each eye, the board
// filling it.
TEST_P(E132001006, TheThumpsInTheBedroomStandWholeAtRestComeFromTheRoadOnAWidePhone) {
    const ScreenSize screen(2160, 1080);
    expectTheThumpsWholeAtRestComeFrom("Road_Noise", "04_Car_Road", "Front_Btn");
}

TEST_P(E132001006, TheThumpsInTheBedroomStandWholeAtRestComeFromTheSchoolOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    expectTheThumpsWholeAtRestComeFrom("School_Noise", "05_School", "Back_Btn");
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

// Where a thing lies in the picture last drawn: the span of each of its parts named with a word of `words` (its
// wheels, its legs), and of all else that it is made of, its body.
struct DrawnParts {
    Rect body;
    std::map<String, Rect> parts;
    bool cut = false;  ///< part of its body runs past the picture's edge

    DrawnParts(const Ref<Node>& thing, std::initializer_list<const char*> words) {
        const auto join = [](Rect& into, Rect a) {
            into = into.width <= 0
                       ? a
                       : Rect::between(Vec2(std::min(into.x, a.x), std::min(into.y, a.y)),
                                       Vec2(std::max(into.max().x, a.max().x), std::max(into.max().y, a.max().y)));
        };
        for (const Ref<Renderer>& part : thing->getAllInChildren<Renderer>()) {
            const String& name = part->node().name();
            const auto word =
                std::find_if(words.begin(), words.end(), [&](const char* w) { return contains(name, w); });
            for (const DrawnShape& drawn : DrawnRecord::of(*part)) {
                if (word != words.end()) {
                    join(parts[*word], drawn.area);
                } else {
                    join(body, drawn.area);
                    cut = cut || !(drawn.whole == drawn.area);
                }
            }
        }
    }
    Rect operator[](const String& word) const { return parts.contains(word) ? parts.at(word) : Rect{}; }
};

// The carriages of the train and the cars on the road roll past on dark wheels under their bodies and show windows on
// the side turned to the pupil, where each was one plain red, blue or yellow box.
TEST_P(E132001006, TheTrainAndTheCarsRollByOnWheelsWithWindows) {
    enter("e132001006");
    dwell("CheckBtn");
    const auto watch = [&](const String& button, const String& scene, std::initializer_list<const char*> groups) {
        dwell(button);
        untilClear(scene);
        dwell("Click_Btn");
        driver.until("Board");
        driver.gaze("Board");
        driver.turn(0, 0);
        int seen = 0;
        for (int sample = 0; sample < 30; ++sample) {
            driver.wait(0.2f);
            Sight::lookAgain();
            for (const char* group : groups) {
                for (const Ref<Node>& vehicle : driver.find(group)->children()) {
                    const DrawnParts drawn(vehicle, {"Wheel", "Window"});
                    if (drawn.body.width <= 0 || drawn.cut) continue;  // not whole in the view
                    ++seen;
                    EXPECT_GT(drawn["Wheel"].width, 0) << vehicle->path() << " in " << scene << " has no wheels";
                    EXPECT_LT(drawn["Wheel"].y, drawn.body.y) << vehicle->path() << "'s wheels stand below its body";
                    EXPECT_GT(drawn["Window"].width, 0) << vehicle->path() << " in " << scene << " has no windows";
                }
            }
        }
        EXPECT_GT(seen, 0) << "nothing came by in " << scene;
    };
    watch("Train_Noise", "03_01_Train", {"Train"});
    dwell("Front_Btn");
    untilClear("04_Airport");
    dwell("Click_Btn");
    watch("Front_Btn", "04_Car_Road", {"Cars", "Cars_Back"});
}

// In the classroom the desks and the chair stand on legs down to the floor, where their tops and the chair's seat hung
// in the air.
TEST_P(E132001006, TheDesksAndTheChairStandOnLegs) {
    enter("e132001006");
    dwell("CheckBtn");
    dwell("School_Noise");
    untilClear("05_School");
    dwell("Click_Btn");
    driver.until("Board");
    driver.gaze("Board");
    driver.turn(0, -20);
    driver.wait(0.5f);
    Sight::lookAgain();
    int seen = 0;
    for (const Ref<Node>& thing : driver.find("Maker")->children()) {
        if (!contains(thing->name(), "Desk") && thing->name() != "Chair") continue;
        const DrawnParts drawn(thing, {"Leg"});
        if (drawn.body.width <= 0 || drawn.cut) continue;  // not whole in the view
        ++seen;
        EXPECT_GT(drawn["Leg"].width, 0) << thing->name() << " has no legs";
        EXPECT_LT(drawn["Leg"].y + 10, drawn.body.y) << thing->name() << "'s legs reach down below it";
    }
    EXPECT_GE(seen, 2) << "the desks and the chair out of sight";
}

// In the bedroom the bed has a headboard standing above it, a pillow at its head and a blanket over it, where it was
// one pale blue box.
TEST_P(E132001006, TheBedHasAHeadboardAPillowAndABlanket) {
    enter("e132001006");
    dwell("CheckBtn");
    dwell("Floor_Noise");
    untilClear("05_Bedroom");
    dwell("Click_Btn");
    driver.gaze("Bed");
    driver.wait(0.5f);
    Sight::lookAgain();
    const DrawnParts bed(driver.find("Bed"), {"Headboard", "Pillow", "Blanket"});
    ASSERT_GT(bed.body.width, 0) << "the bed out of sight";
    for (const char* part : {"Headboard", "Pillow", "Blanket"}) EXPECT_GT(bed[part].width, 0) << "no " << part;
    EXPECT_GT(bed["Headboard"].max().y, bed.body.max().y) << "the headboard stands above the bed";
    EXPECT_GT(bed["Pillow"].center().y, bed["Blanket"].center().y) << "the pillow lies at the head, past the blanket";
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

// Past the opening popup's check, the head bowed to it, the choice of a place opens; a pupil who then looked straight
// ahead again and held still chose the place whose button lay on the level line of sight.
TEST_P(E132001006, AStillGazeAtRestChoosesNoPlace) {
    enter("e132001006");
    expectNothingChosenAtRestPast("CheckBtn", "/Title");
}

INSTANTIATE_TEST_SUITE_P(, E132001006, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e132001006
