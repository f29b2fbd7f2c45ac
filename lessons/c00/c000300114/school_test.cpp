#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/safety_kit/practice.h"
#include "frameworks/safety_kit/pupil_test.h"
#include "frameworks/safety_kit/settings.h"
#include "lessons/c00/c000300114/controls.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300114 {

/// A pupil in the classroom on the tablet: answers by touch and walks by holding the screen while looking.
class SchoolPupil : public testing::Test {
public:
    /// From the cover through the index and the notice into the classroom of the mode.
    void enter(bool inViewer) {
        viewer = inViewer;
        index();
        safety_kit::playThroughTheNotice(driver, viewer, viewer ? "Earthqueke_Main" : "Earthqueke_Main_Tablet");
    }

    /// From the cover to the index.
    void index() { safety_kit::openIndex(driver, "c000300114", "Btn_Start"); }

    Ref<Frax_Manager_Earthqueke> room() { return Frax_Manager_Earthqueke::Inn(); }

    /// Taps the answer whose label reads `label`.
    void answer(const String& label, float timeout = 40) {
        driver.waitFor(
            [&] {
                for (const char* name : {"Answer_A", "Answer_B"})
                    if (driver.find(name)->activeInHierarchy() && driver.get<Text>(name)->text() == label) return true;
                return false;
            },
            label, timeout);
        for (const char* name : {"Answer_A", "Answer_B"}) {
            if (driver.get<Text>(name)->text() == label) return press(name);
        }
    }

    /// Turns to a button and uses it: a tap on the tablet, a resting gaze in the viewer.
    void press(const String& name, float timeout = 20) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
        // While the red alert blinks over the view, the pupil waits for it to pass.
        if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn(); canvas && canvas->alert_Red) {
            const Ref<Image> alert = canvas->alert_Red;
            driver.waitFor([alert] { return !alert->node().activeInHierarchy() || alert->color.a < 0.01f; },
                           "the red alert to pass", 12);
        }
        if (viewer) {
            // At each menu a gaze held still first chooses nothing; a target that comes up under it waits for
            // the view to move onto it.
            restTheGaze();
            driver.turn(25, 0);
            driver.wait(0.2f);
        }
        // On the tablet what is wholly in view is tapped as it stands, even while the room shakes.
        if (viewer || !whollyInView(name)) driver.gaze(name);
        if (!viewer) return driver.tap(name);
        driver.wait(2.5f);
    }

    /// Holds the gaze still at a menu for 6 s: the dwell chooses nothing.
    void restTheGaze() {
        const int64_t before = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chooses nothing";
    }

    bool whollyInView(const String& name) {
        if (!driver.isVisible(name)) return false;
        const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
        return area && area->x >= 0 && area->y >= 0 && area->x + area->width <= Screen::width() &&
               area->y + area->height <= Screen::height();
    }

    /// Turns to `zone` and holds the screen until the pupil has walked in.
    void walkTo(const String& zone, const std::function<bool()>& arrived) {
        for (int tries = 0; tries < 40 && !arrived(); ++tries) {
            // Where the agent has already brought the pupil into the zone, there is nothing to turn to.
            const Vec3 offset = driver.find(zone)->position() - driver.find("Player")->position();
            if (Vec2(offset.x, offset.z).length() < 0.8f) {
                driver.wait(0.5f);
                continue;
            }
            driver.gaze(zone);
            driver.holdAt(Vec2(60, 60), 0.5f);
        }
        ASSERT_TRUE(arrived()) << zone;
    }

    /// Walks up to the classroom door, which stops the pupil and asks for a drag, and drags it open.
    void openTheDoor() {
        const Ref<Frax_SolidDrag> drag = driver.get<Frax_SolidDrag>("Classroom_Door");
        const Ref<Outline> glow = driver.get<Outline>("Door_Panel");
        walkTo("Classroom_Door", [&] { return glow->enabled(); });
        EXPECT_TRUE(room()->player_Nav_Con->isEvent) << "the door stops the walk";
        // It may be dragged once its narration has been heard; the press is at mid-height, where it lands as it is.
        EXPECT_FALSE(drag->isReady);
        driver.waitFor([&] { return drag->isReady; }, "the door's narration", 5);
        driver.strokeAt(Vec2(500, 360), {Vec2(150, 0), Vec2(150, 0)});
        EXPECT_FLOAT_EQ(driver.find("Door_Panel")->localPosition().z, -1.2f);
        EXPECT_FALSE(driver.get<Outline>("Door_Panel")->enabled());
        EXPECT_FALSE(room()->player_Nav_Con->isEvent);
    }

    /// In the viewer, from the classroom's first quiz down the stairs to the end buttons on the ground.
    void gazeToTheEnd() {
        EXPECT_TRUE(Stereo::isActive());
        driver.waitFor([&] { return driver.find("Answer_A")->activeInHierarchy(); }, "quiz 0", 30);
        restTheGaze();
        EXPECT_TRUE(driver.find("Answer_A")->activeInHierarchy()) << "a still gaze answers nothing";
        answer("책상 아래로 들어간다");
        answer("선생님 말씀을 듣고 기다린다", 60);
        answer("가방으로 머리를 가린다", 20);
        // The agent walks the pupil to the door, then along the safe way and down the stairs.
        press("Way_Right", 30);
        EXPECT_TRUE(driver.get<Animator>("Classroom_Door")->getBool("IsOpened")) << "the door opens as the pupil comes";
        press("Take_Stairs", 40);
        driver.untilScene("Norvale_SCHOOL_GROUND", 40);
        driver.waitFor([&] { return driver.find("Ground_Right")->activeInHierarchy(); }, "quiz 5", 10);
        restTheGaze();
        EXPECT_EQ(Frax_Manager_SchoolGround::Inn()->nowPhase, 2) << "a still gaze answers nothing";
        press("Ground_Right");
        driver.waitFor([&] { return driver.find("End_Buttons")->activeInHierarchy(); }, "the end", 60);
        restTheGaze();
        EXPECT_EQ(Scenes::activeName(), "Norvale_SCHOOL_GROUND") << "a still gaze leaves the end buttons alone";
    }

    Driver driver;
    bool viewer = false;

    /// On the tablet: the wrong place by the window, the wrong way down the corridor and the elevator are each lived
    /// through and asked again, and the stairs lead out.
    void liveTheWrongWayAndTheElevator();
};

TEST_F(SchoolPupil, TheBoardsTitleIsSeenWholeFromNearby) {
    // Once walking is free, on the way to the door, the pupil may walk up to the board (in the viewer the pupil is
    // walked to the door); its title must still be read whole from a step or two away.
    enter(false);
    driver.waitFor([&] { return driver.find("Answer_A")->activeInHierarchy(); }, "quiz 0", 30);
    answer("책상 아래로 들어간다");
    answer("선생님 말씀을 듣고 기다린다", 60);
    answer("가방으로 머리를 가린다", 20);
    driver.waitFor([&] { return !room()->player_Nav_Con->isEvent; }, "the walk to the door", 20);
    walkTo("Board_Text", [&] {
        const Vec3 offset = driver.find("Board_Text")->position() - driver.find("Player")->position();
        return Vec2(offset.x, offset.z).length() < 1.2f;
    });
    driver.gaze("Board_Text");
    EXPECT_NO_THROW(driver.checkScreen());
}

TEST_F(SchoolPupil, TheIndexsCardsStandAsOneRowOfEqualCards) {
    // A card with a one-line caption stood shorter and lower than its neighbours.
    const auto sameRow = [&](std::initializer_list<const char*> cards) {
        Sight::lookAgain();
        const std::optional<Rect> first = Sight::screenArea(*driver.find(*cards.begin()));
        ASSERT_TRUE(first);
        for (const char* card : cards) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find(card));
            ASSERT_TRUE(area) << card;
            EXPECT_NEAR(area->y, first->y, 1) << card;
            EXPECT_NEAR(area->height, first->height, 1) << card;
        }
    };
    index();
    sameRow({"Btn_Think", "Btn_Play", "Btn_Organize"});
    driver.tap("Btn_Play");
    driver.until("Btn_Tablet");
    sameRow({"Btn_VR", "Btn_Tablet"});
}

TEST_F(SchoolPupil, ClassroomFromTheQuakeToTheWayOut) {
    enter(false);
    // While the teacher speaks, the learning board offers to start at once.
    driver.until("▶ 바로 체험하기", 20);
    press("Btn_Experience");
    EXPECT_GE(room()->nowPhase, 3);
    EXPECT_FALSE(driver.isVisible("Learning_Board"));
    EXPECT_FALSE(driver.isVisible("Fade_1"));
    answer("책상 아래로 들어간다");
    // Under the desk: the quake shakes the room, the stationery falls and the lights go out five at a time.
    driver.waitFor([&] { return room()->nowPhase >= 7; }, "the main quake", 10);
    EXPECT_TRUE(driver.find("Students2")->activeInHierarchy());
    driver.waitFor([&] { return driver.find("Light_1")->position().y < 2.5f; }, "the lights falling", 4);
    // The red alert blinks while the room shakes, and the dust rises cloud by cloud.
    driver.waitFor([&] { return driver.get<Image>("Alert_Red")->color.a > 0.1f; }, "the red alert", 2);
    driver.waitFor(
        [&] { return driver.find("Dust_1")->activeInHierarchy() && driver.find("Dust_2")->activeInHierarchy(); },
        "the dust", 5);
    // The last cloud rises right before the pupil's eyes, a metre ahead of the camera where it stood.
    const Ref<Node> before = driver.find("Dust_3");
    const Ref<Node> camera = driver.find("Main Camera");
    Vec3 eyes;
    driver.waitFor([&] { return (eyes = camera->position(), before->activeInHierarchy()); }, "the dust before the eyes",
                   6);
    driver.step();
    const Vec3 ahead = before->position() - eyes;  // the room shakes the camera meanwhile
    EXPECT_NEAR(ahead.z, 1, 0.15f);
    EXPECT_NEAR(ahead.x, 0, 0.15f);
    EXPECT_NEAR(ahead.y, 0, 0.15f);
    answer("선생님 말씀을 듣고 기다린다", 60);
    answer("가방으로 머리를 가린다", 20);
    const Ref<Node> bag = room()->player_Nav_Con->playerBackpack;
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->name(), "Backpack");
    driver.waitFor([&] { return bag->activeInHierarchy(); }, "the bag on", 2);
    driver.waitFor([&] { return room()->nowPhase == 15; }, "the walk to the door", 20);
    openTheDoor();
    walkTo("Goal_Door", [&] { return driver.find("Quiz_2")->activeInHierarchy(); });
    EXPECT_EQ(Frax_Manager_Program::Inn()->phase, Frax_Manager_Program::PhaseInfo::Fire);
    press("Way_Right");
    // The aftershock opens a crack where the pupil stands, which cracks aloud under the pupil's feet.
    const Ref<Interact_Crack> crack = driver.get<Interact_Crack>("Floor_Crack");
    driver.waitFor([&] { return crack->node().activeInHierarchy(); }, "the crack", 5);
    const Vec3 pupil = room()->player_Nav_Con->node().position();
    EXPECT_NEAR(crack->node().position().x, pupil.x, 0.3f);
    EXPECT_NEAR(crack->node().position().z, pupil.z + 0.1f, 0.3f);
    driver.waitFor([&] { return crack->count == 1; }, "the crack under the pupil's feet", 2);
    EXPECT_TRUE(driver.isVisible("⚠️ 바닥이 갈라졌어요"));
    walkTo("Goal_Hall", [&] { return driver.find("Quiz_3")->activeInHierarchy(); });
    press("Take_Stairs");
    walkTo("Goal_Stairs", [&] { return !room() || room()->nowPhase >= 23; });  // the scene may already be going
    // A pupil of the next class ran past towards the stairs and is gone.
    EXPECT_FALSE(driver.find("Run_Trigger_1")->activeInHierarchy());
    EXPECT_EQ(driver.get<NavAgent>("Hall_Runner_1")->speed, 0);

    // The school ground: a wrong place first, then the gathering place and the end.
    driver.untilScene("Norvale_SCHOOL_GROUND_Tablet", 10);
    press("Ground_Wrong");
    walkTo("Wrong_Wall", [&] { return Frax_Manager_SchoolGround::Inn()->incorrectPhase >= 2; });
    driver.until("Explain_Text", 10);
    // The notice board fell in the quake and lies where it fell.
    EXPECT_LT(driver.find("Notice_Board")->position().y, 1.2f);
    press("Btn_Return");
    press("Ground_Right");
    driver.waitFor([&] { return Frax_Manager_SchoolGround::Inn()->nowPhase >= 4; }, "the guide", 10);
    EXPECT_TRUE(driver.find("Runner_1")->activeInHierarchy());
    walkTo("Goal_Gather", [&] { return driver.find("End_Popup")->activeInHierarchy(); });
    driver.wait(1);
    EXPECT_EQ(driver.get<Text>("End_Text")->text(), "지진 대피 체험을 마쳤어요! 남은 생명은 5개예요.");
    driver.until("Btn_Exit", 15);
    press("Btn_Exit");
    driver.untilScene("Cover", 20);
    driver.key("Escape");
    driver.untilScene("Main", 20);
    EXPECT_FALSE(Frax_Manager_Program::Inn()) << "the program manager ends with its lesson";
}

// The plate of the things put on holds the bag in its middle, as wide as the bag needs, where a plate made for two
// showed the bag at its right end beside an empty dark half.
TEST_F(SchoolPupil, ThePlateOfThingsPutOnHoldsTheBagInItsMiddle) {
    enter(false);
    answer("책상 아래로 들어간다");
    answer("선생님 말씀을 듣고 기다린다", 60);
    answer("가방으로 머리를 가린다", 20);
    driver.waitFor([&] { return driver.find("Icon_Bag")->activeInHierarchy(); }, "the bag on", 10);
    driver.wait(1);
    Sight::lookAgain();
    const auto plate = Sight::screenArea(*driver.find("Equip_Man"));
    const auto bag = Sight::screenArea(*driver.find("Icon_Bag"));
    ASSERT_TRUE(plate && bag);
    EXPECT_NEAR(plate->center().x, bag->center().x, 2);
    EXPECT_LT(plate->width, bag->width + 80) << "no room beside the bag is left empty";
}

// Random play walked the corridor with the elevator's sign half inside its wall and the stairs' sign through the dark
// ceiling of the lights gone out: each sign turns to the pupil's view, and stood too near them. Looking all round from
// the door, from the hall and on the way to the stairs, each keeps its plate clear of the walls and of the dark.
TEST_F(SchoolPupil, TheCorridorsSignsStandClearOfTheWallsAndTheDarkCeiling) {
    enter(false);
    driver.until("▶ 바로 체험하기", 20);
    press("Btn_Experience");
    answer("책상 아래로 들어간다");
    answer("선생님 말씀을 듣고 기다린다", 60);
    answer("가방으로 머리를 가린다", 20);
    driver.waitFor([&] { return room()->nowPhase == 15; }, "the walk to the door", 20);
    std::set<String> faults;
    const auto lookRound = [&] {
        for (int turn = 0; turn < 12; ++turn) {
            driver.turn(30, 0);
            faults.merge(signsInWalls(*driver.find("Room"), {driver.find("Light_Off")}));
        }
    };
    openTheDoor();
    lookRound();
    walkTo("Goal_Door", [&] { return driver.find("Quiz_2")->activeInHierarchy(); });
    press("Way_Right");
    walkTo("Goal_Hall", [&] { return driver.find("Quiz_3")->activeInHierarchy(); });
    lookRound();
    EXPECT_TRUE(driver.find("Light_Off")->activeInHierarchy()) << "the lights are out";
    EXPECT_EQ(faults, std::set<String>{});
}

TEST_F(SchoolPupil, HoldingTheScreenUnderTheDeskLeavesThePupilInPlaceAndTheNextQuizBeforeTheEyes) {
    enter(false);
    driver.until("▶ 바로 체험하기", 20);
    press("Btn_Experience");
    const Ref<Node> pupil = room()->player_Nav_Con->node();
    const Vec3 seat = pupil->position();
    // Holding the screen walks only where the pupil has to walk: not in the seat, nor under the desk.
    driver.holdAt(Vec2(640, 200), 2);
    answer("책상 아래로 들어간다");
    driver.waitFor([&] { return room()->nowPhase >= 7; }, "the main quake", 10);
    driver.holdAt(Vec2(640, 200), 4);
    EXPECT_LT((pupil->position() - seat).length(), 0.01f);
    driver.waitFor([&] { return driver.find("Quiz")->activeInHierarchy(); }, "the second quiz", 60);
    driver.wait(1);
    const Vec3 eyes = Camera::main()->node().position();
    EXPECT_LT((driver.find("Quiz")->position() - eyes).length(), 1.5f) << "the quiz stands before the eyes";
    answer("선생님 말씀을 듣고 기다린다", 20);
}

TEST_F(SchoolPupil, AWrongPlaceIsLivedThroughExplainedAndAskedAgain) {
    enter(false);
    answer("창가로 가서 밖을 본다");
    EXPECT_TRUE(driver.find("Wrong_Window")->activeInHierarchy());
    walkTo("Wrong_Window", [&] { return room()->incorrectPhase >= 2; });
    // The rocks fall one by one, then the explanation opens.
    driver.until("Explain_Text", 10);
    EXPECT_EQ(driver.get<Text>("Explain_Text")->text(),
              "땅이 흔들릴 때는 창가에서 떨어져 책상 아래로 들어가 책상 다리를 꼭 잡아요.");
    EXPECT_TRUE(driver.find("Rock_2")->activeInHierarchy());
    press("Btn_Return");
    // Back at the desk, the same quiz again, the room as it was.
    driver.until("Answer_A", 5);
    EXPECT_FALSE(driver.find("Rock_1")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Teacher")->activeInHierarchy());
    EXPECT_LT((driver.find("Player")->position() - Vec3(0, 1.065f, 0)).length(), 0.2f);
    answer("책상 아래로 들어간다", 5);
    EXPECT_EQ(room()->nowPhase, 6);
}

void SchoolPupil::liveTheWrongWayAndTheElevator() {
    enter(false);
    answer("책상 아래로 들어간다");
    answer("선생님 말씀을 듣고 기다린다", 60);
    answer("겉옷을 챙겨 입는다", 20);
    // The jacket goes on, the wrong place is lived out, and the return takes the jacket off again.
    EXPECT_TRUE(driver.find("Icon_Jacket")->activeInHierarchy());
    walkTo("Wrong_Window", [&] { return room()->incorrectPhase >= 2; });
    press("Btn_Return");
    driver.waitFor([&] { return driver.find("Answer_A")->activeInHierarchy(); }, "quiz 2 again", 5);
    EXPECT_FALSE(driver.find("Icon_Jacket")->activeInHierarchy());
    answer("가방으로 머리를 가린다", 5);
    driver.waitFor([&] { return room()->nowPhase == 15; }, "the walk to the door", 20);
    openTheDoor();
    walkTo("Goal_Door", [&] { return driver.find("Quiz_2")->activeInHierarchy(); });

    press("Way_Left");
    walkTo("Wrong_Way_L", [&] { return room()->incorrectPhase >= 2; });
    driver.waitFor([&] { return driver.find("Explain")->activeInHierarchy(); }, "the aftershock's explanation", 10);
    EXPECT_EQ(driver.get<Text>("Explain_Text")->text(),
              "물건이 떨어지는 복도 쪽은 위험해요. 막힌 곳이 없는 안전한 길로 가요.");
    press("Btn_Return");
    driver.waitFor([&] { return driver.find("Way_Right")->activeInHierarchy(); }, "quiz 7 again", 5);
    EXPECT_TRUE(driver.get<Collider>("Wrong_Way_L")->enabled()) << "the way that was taken can be taken again";
    EXPECT_TRUE(driver.find("Block_1_B")->activeInHierarchy());
    press("Way_Right");

    walkTo("Goal_Hall", [&] { return driver.find("Quiz_3")->activeInHierarchy(); });
    press("Take_Elevator");
    walkTo("Wrong_Elevator", [&] { return room()->incorrectPhase >= 2; });
    // The ride: the doors close, the car jolts twice in the dark and stops.
    driver.waitFor([&] { return driver.find("Explain")->activeInHierarchy(); }, "the elevator's explanation", 20);
    EXPECT_NEAR(driver.get<Image>("Fade_1")->color.a, 0.7f, 0.01f);
    EXPECT_EQ(driver.get<Text>("Explain_Text")->text(),
              "지진이 나면 엘리베이터가 멈출 수 있어요. 반드시 계단으로 대피해요.");
    press("Btn_Return");
    driver.waitFor([&] { return driver.find("Take_Stairs")->activeInHierarchy(); }, "quiz 4 again", 5);
    EXPECT_FALSE(driver.find("Fade_1")->activeInHierarchy());
    EXPECT_LT((driver.find("Player")->position() - driver.find("Back_4")->position()).length(), 0.3f);
    press("Take_Stairs");
    walkTo("Goal_Stairs", [&] { return !room() || room()->nowPhase >= 23; });  // the scene may already be going
}

TEST_F(SchoolPupil, TheWrongWayAndTheElevatorAreLivedThroughAndAskedAgain) { liveTheWrongWayAndTheElevator(); }

// On a small tablet the stairs' sign down the corridor stood just under 12 pixels high as the pupil came back from the
// elevator, and the names of the friends ducked under their desks 9 as the pupil turned to them from the window:
// every letter on the way reads there now.
TEST_F(SchoolPupil, OnASmallTabletTheSignsOfTheWrongWaysRead) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    liveTheWrongWayAndTheElevator();
}

// On a phone the crack's warning stood 10 pixels high as the pupil came back past it from the elevator, and the names
// of the friends ducked under their desks 11: they read there now.
TEST_F(SchoolPupil, OnAPhoneTheCracksSignReadsOnTheWayBack) {
    driver.checksLetterSizes = true;
    liveTheWrongWayAndTheElevator();
}

// Back on the cover the phone leaves the viewer: the cover is the flat screen's, which the viewer would not draw.
TEST_F(SchoolPupil, InTheViewerGazesAndIsWalkedFromTheClassroomToTheEnd) {
    enter(true);
    gazeToTheEnd();
    press("Btn_Exit");
    driver.untilScene("Cover", 20);
    driver.until("Btn_Start", 5);
    EXPECT_FALSE(Stereo::isActive());
    driver.key("Escape");
    driver.untilScene("Main", 20);
}

/// From the way-out quiz, as after a practice passed before, through the practice and back.
void practise(SchoolPupil& pupil) {
    Driver& driver = pupil.driver;
    const String classroom = pupil.viewer ? "Earthqueke_Main" : "Earthqueke_Main_Tablet";
    Frax_Manager_Program::Inn()->phase = Frax_Manager_Program::PhaseInfo::FireOff;
    Frax_Manager_Program::Inn()->Load_Scene(classroom);
    driver.untilScene("Middle", 5);
    driver.untilScene(classroom, 10);
    driver.until("Btn_Practice", 5);
    driver.wait(1);
    pupil.press("Btn_Practice");
    driver.untilScene("Extinguisher", 10);
    // One arrow swings towards the pin, the hose and the handle in turn.
    const Ref<Node> arrow = driver.find("Arrow");
    for (const char* part : {"Pin", "Hose", "Handle"}) {
        const Ref<Collider> collider = driver.get<Collider>(part);
        driver.waitFor([collider] { return collider->enabled(); }, part, 40);
        EXPECT_TRUE(arrow->activeInHierarchy()) << part;
        const Vec3 before = arrow->position();
        driver.wait(0.5f);
        EXPECT_GT((arrow->position() - before).length(), 0.1f) << "the arrow swings at the " << part;
        pupil.press(part);
    }
    EXPECT_FALSE(arrow->activeInHierarchy());
    // The extinguisher sprays where the pupil looks: each fire in turn.
    driver.waitFor([&] { return driver.find("Spray")->activeInHierarchy(); }, "the spray", 20);
    for (const char* fire : {"Fire_1", "Fire_2", "Fire_3", "Fire_4", "Fire_5"}) {
        const Ref<Frax_Life> life = driver.get<Frax_Life>(fire);
        for (int look = 0; look < 40 && life->life > 0; ++look) {
            driver.gaze(String(fire) + "_Body");
            driver.wait(0.25f);
        }
        EXPECT_LE(life->life, 0) << fire;
    }
    driver.until("Result_Popup", 30);
    EXPECT_EQ(driver.text("Result_Text"), "불을 모두 껐어요! 이제 교실로 돌아가 대피를 이어가요.");
    if (pupil.viewer) {
        // With the head at rest the result lies whole in each eye, its buttons off the middle where the eyes rest.
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("Result_Popup")), List<String>{});
        EXPECT_EQ(onEyeMiddles(*driver.find("Result_Popup"), 2), List<String>{});
        pupil.restTheGaze();
        EXPECT_EQ(Scenes::activeName(), "Extinguisher") << "a still gaze leaves the result alone";
    }
    pupil.press("Btn_Pass");
    driver.untilScene(classroom, 20);
    driver.until("Way_Right", 10);
    EXPECT_LT((driver.find("Player")->position() - driver.find("Back_3")->position()).length(), 0.3f);
}

TEST_F(SchoolPupil, PractisesTheExtinguisherAtTheWayOutAndComesBackToIt) {
    enter(false);
    practise(*this);
}

TEST_F(SchoolPupil, InTheViewerPractisesTheExtinguisherByTheGazeGauge) {
    enter(true);
    practise(*this);
}

TEST_F(SchoolPupil, OrganisesByMatchingEveryPictureToItsSituation) {
    index();
    driver.tap("Btn_Organize");
    driver.untilScene("Explain");
    driver.until("Btn_QuizStart", 5);
    EXPECT_FALSE(driver.find("Btn_Skip")->activeInHierarchy()) << "the skip belongs to the lesson video";
    driver.tap("Btn_QuizStart");
    driver.until("Topic_Room", 5);
    driver.wait(0.6f);
    EXPECT_EQ(driver.get<Text>("State_Text")->text(), "왼쪽에서 상황을 하나 골라요");
    EXPECT_TRUE(driver.isVisible("Toggle_Cover"));

    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();
    // A topic lays its four pictures out; a picture of another topic is wrong, and the mark says so.
    driver.tap("Topic_Room");
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<Text>("Picture_C/Picture_Text")->text(), "창가로 가서 밖을 봐요");
    EXPECT_EQ(driver.get<Text>("State_Text")->text(), "교실에서 흔들릴 때 알맞은 그림을 모두 골라요");
    driver.tap("Picture_C");
    EXPECT_EQ(driver.get<Text>("State_Text")->text(), "이 상황에 알맞은 행동이 아니에요. 다시 골라 봐요.");
    EXPECT_EQ(driver.get<Image>("Picture_C/Picture_Mark")->sprite()->name(), "wrong_mark");
    EXPECT_EQ(explain->correctCount(), 0);
    driver.wait(1.2f);
    EXPECT_FALSE(driver.get<Toggle>("Picture_C")->isOn()) << "a picked picture lets go after a second";

    // Both right pictures clear the situation; each opens its description.
    for (const char* picture : {"Picture_A", "Picture_B"}) {
        driver.tap(picture);
        EXPECT_EQ(driver.get<Image>(String(picture) + "/Picture_Mark")->sprite()->name(), "right_mark");
        driver.until("Desc_Room", 2);
        driver.tap("Btn_DescClose");
        driver.wait(1.2f);
    }
    EXPECT_EQ(explain->correctCount(), 2);
    // A cleared situation counts no more.
    driver.tap("Topic_Room");
    driver.wait(0.3f);
    driver.tap("Picture_A");
    driver.tap("Btn_DescClose");
    driver.wait(1.2f);
    EXPECT_EQ(explain->correctCount(), 2);

    driver.tap("Topic_Hall");
    driver.wait(0.3f);
    EXPECT_EQ(driver.get<Text>("Picture_A/Picture_Text")->text(), "가방으로 머리를 가려요");
    for (const char* picture : {"Picture_A", "Picture_B"}) {
        driver.tap(picture);
        driver.tap("Btn_DescClose");
        driver.wait(1.2f);
    }
    driver.tap("Topic_Ground");
    driver.wait(0.3f);
    driver.tap("Picture_C");
    EXPECT_EQ(explain->correctCount(), 5);
    // The end waits for the last narration.
    EXPECT_FALSE(driver.find("End_Panel")->activeInHierarchy());
    driver.until("Btn_Index", 6);
    driver.tap("Btn_Index");
    driver.untilScene("#0_Scene_Index");
}

TEST_F(SchoolPupil, ThinksWithTheStoryAndTheLessonVideoThenSkipsIntoTheClassroom) {
    index();
    driver.tap("Btn_Think");
    driver.untilScene("Intro");
    driver.wait(1);
    driver.until("Btn_Lesson", 20);
    driver.tap("Btn_Lesson");
    driver.untilScene("Explain");
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Screen");
    driver.waitFor([&] { return video->isPlaying(); }, "the lesson video", 5);
    EXPECT_FALSE(driver.find("Intro_Panel")->activeInHierarchy());
    driver.wait(1);
    // A tap pauses, the next resumes.
    driver.tap("Btn_Pause");
    EXPECT_TRUE(video->isPaused());
    EXPECT_TRUE(driver.find("PauseBack")->activeInHierarchy());
    driver.tap("Btn_Pause");
    EXPECT_FALSE(video->isPaused());
    // At its end: watch again, which starts it from the beginning.
    driver.until("Btn_Replay", 20);
    driver.tap("Btn_Replay");
    EXPECT_FALSE(driver.find("End_Buttons")->activeInHierarchy());
    driver.waitFor([&] { return video->isPlaying() && video->time() < 2; }, "the video again", 5);
    driver.tap("Btn_Skip");
    driver.untilScene("Earthqueke_Main", 10);
    driver.until("Answer_A", 30);
}

TEST_F(SchoolPupil, TheCorridorLampFlickersUntilItIsStopped) {
    enter(false);
    const Ref<TurnOffLight> lamp = driver.get<TurnOffLight>("Hall_Lamp");
    const Ref<Renderer> shade = driver.get<Renderer>("Hall_Lamp");
    // Each flicker comes 5 to 14 seconds after the lamp's animation has ended.
    driver.waitFor([&] { return !lamp->isOn; }, "the first flicker", 16);
    EXPECT_EQ(shade->material()->name(), "lamp_dark");
    driver.waitFor([&] { return lamp->isOn; }, "the second flicker", 16);
    lamp->StopFlicker();
    driver.untilHidden("Hall_Lamp", 16);
}

TEST_F(SchoolPupil, ChoosesHowToLookAroundAndThePictureQualityOnTheCover) {
    using Program = Frax_Manager_Program;
    driver.launch("c000300114");
    driver.wait(1);
    driver.tap("Btn_Setting");
    driver.until("Settings_Window", 2);
    const Ref<Program> program = Program::Inn();
    // The window shows what is chosen now.
    EXPECT_EQ(driver.get<Toggle>("Toggle_Gyro")->isOn(), program->playStyle == Program::Playstyle::Gyro);
    EXPECT_TRUE(driver.get<Toggle>("Toggle_High")->isOn());
    // Each choice applies and is saved at once.
    driver.tap("Toggle_Low");
    EXPECT_EQ(program->quality, Program::Quality::Low);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Quality::textureLimit, 1);
    EXPECT_EQ(readSettingFields(settingFilePath()).last(), "Low");
    driver.tap("Toggle_Joystic");
    EXPECT_EQ(program->playStyle, Program::Playstyle::Joystic);
    EXPECT_EQ(readSettingFields(settingFilePath()), (List<String>{"Joystic", "Low"}));
    driver.tap("Toggle_High");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(readSettingFields(settingFilePath()), (List<String>{"Joystic", "High"}));
    // The sound check plays until it is stopped, however often it is pressed.
    const auto sounding = [] {
        int playing = 0;
        for (const Ref<AudioSource>& voice : Camera::main()->node().getAll<AudioSource>())
            playing += voice->isPlaying();
        return playing;
    };
    const int quiet = sounding();
    driver.tap("Btn_SoundTest");
    driver.tap("Btn_SoundTest");
    driver.wait(2);
    EXPECT_EQ(sounding(), quiet + 1);
    driver.tap("Btn_SoundStop");
    EXPECT_EQ(sounding(), quiet);
    driver.tap("Btn_CloseSettings");
    EXPECT_FALSE(driver.find("Cover_Settings")->activeInHierarchy());
    driver.tap("Btn_Start");
    driver.untilScene("#0_Scene_Index");
}

}  // namespace vq::app::c000300114

namespace vq::app::c000300114 {

/// The viewer on a small tablet, where the signs of the classroom, the corridor and the ground came to 8 to 11 pixels
/// in each eye from where the pupil stands: each is read there now.
class SchoolPupilOnASmallTablet : public SchoolPupil {
public:
    void SetUp() override {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        enter(true);
    }

    const ScreenSize screen{1024, 600};
};

TEST_F(SchoolPupilOnASmallTablet, InTheViewerReadsTheSignsOnTheWayOut) { gazeToTheEnd(); }

TEST_F(SchoolPupilOnASmallTablet, InTheViewerReadsTheBoardsTitleBackFromThePractice) {
    practise(*this);
    driver.gaze("Board_Text");
    EXPECT_GE(letterPixels(*driver.get<Text>("Board_Text/Plate/Text")), ScreenCheck::smallestLetters);
}

}  // namespace vq::app::c000300114

namespace vq::app::c000300114 {

/// In the viewer the plates at the top corners of the view stand whole in each eye on every screen.
class SchoolHudOnEachScreen : public SchoolPupil, public testing::WithParamInterface<std::pair<int, int>> {};

// The plate of the things put on, at the top left of the classroom's view: the right eye, which sees the canvas
// shifted left, cut off its left edge.

TEST_P(SchoolHudOnEachScreen, InTheViewerThePlateOfThingsPutOnLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter(true);
    answer("책상 아래로 들어간다");
    answer("선생님 말씀을 듣고 기다린다", 60);
    answer("겉옷을 챙겨 입는다", 20);
    driver.waitFor([&] { return driver.find("Icon_Jacket")->activeInHierarchy(); }, "the jacket on", 10);
    driver.wait(1);
    driver.turn(0, 0);
    driver.step();
    Sight::lookAgain();
    for (const char* shown : {"Equip_Man", "Icon_Jacket"}) {
        EXPECT_TRUE(driver.isVisible(shown)) << shown;
        EXPECT_EQ(outsideEachEye(*driver.find(shown)), List<String>{});
    }
}

// The plate of the lives, at the top right of the school ground's view: the left eye cut off its right edge.
TEST_P(SchoolHudOnEachScreen, InTheViewerThePlateOfLivesOnTheGroundLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter(true);
    gazeToTheEnd();
    driver.turn(0, 0);
    driver.step();
    Sight::lookAgain();
    for (const char* shown : {"Lives", "Life_1"}) {
        EXPECT_TRUE(driver.isVisible(shown)) << shown;
        EXPECT_EQ(outsideEachEye(*driver.find(shown)), List<String>{});
    }
}

// The box of the practice's subtitles, along the bottom of the extinguisher's view: 1100 wide, it ran past the outer
// edge of each eye on a 16:10 and a 4:3 tablet.
TEST_P(SchoolHudOnEachScreen, InTheViewerThePracticesSubtitleBoxLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter(true);
    // From the way-out quiz, as after a practice passed before, to the practice.
    Frax_Manager_Program::Inn()->phase = Frax_Manager_Program::PhaseInfo::FireOff;
    Frax_Manager_Program::Inn()->Load_Scene("Earthqueke_Main");
    driver.untilScene("Middle", 5);
    driver.untilScene("Earthqueke_Main", 10);
    driver.until("Btn_Practice", 5);
    driver.wait(1);
    press("Btn_Practice");
    driver.untilScene("Extinguisher", 10);
    driver.until("Subtitle_Box", 20);
    driver.turn(0, 0);
    driver.step();
    Sight::lookAgain();
    for (const char* shown : {"Subtitle_Box", "Subtitle_Picture"}) {
        EXPECT_TRUE(driver.isVisible(shown)) << shown;
        EXPECT_EQ(outsideEachEye(*driver.find(shown)), List<String>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SchoolHudOnEachScreen,
                         testing::Values(std::pair(1280, 800), std::pair(2400, 1080), std::pair(2048, 1536)));

}  // namespace vq::app::c000300114

namespace vq::app::c000300114 {

/// The classroom's first quiz on each screen of the tablet.
class SchoolQuizOnEachScreen : public SchoolPupil, public testing::WithParamInterface<std::pair<int, int>> {};

// The teacher stood a little right of the middle of the board, and the quiz board before the pupil hid the figure's
// left half: the teacher stands clear of the board's right edge.
TEST_P(SchoolQuizOnEachScreen, TheTeacherStandsWholeBesideTheQuizBoard) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter(false);
    driver.waitFor([&] { return driver.find("Answer_A")->activeInHierarchy(); }, "quiz 0", 40);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Teacher"));
    const std::optional<Rect> board = Sight::screenArea(*driver.find("Quiz"));
    const std::optional<Rect> teacher = Sight::screenArea(*driver.find("Teacher"));
    ASSERT_TRUE(board && teacher);
    EXPECT_GE(teacher->x, board->x + board->width) << "the teacher's left edge lies behind the board";
    EXPECT_LE(teacher->x + teacher->width, Screen::width()) << "the teacher runs off the screen";
}

// The matching game's presenter was an emoji, 🧑‍🏫 as large as the card beside her: she stands drawn whole, from
// her shoes to her hair, taller than wide and clear of the card.
TEST_P(SchoolQuizOnEachScreen, TheMatchingGamesPresenterIsAWholeFigureNotEmoji) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    index();
    driver.tap("Btn_Organize");
    driver.untilScene("Explain");
    driver.until("Btn_QuizStart", 5);
    driver.until("Presenter", 5);
    driver.wait(1);
    safety_kit::expectTheDrawnPresenterClearOf(driver, "Intro_Card");
}

// The question over the quiz of what protects the head stood on the quiz board's top and hid its heading, half of it
// on a phone and all of it on a wide one; it stands above the board, and clear of the plate of the things put on.
TEST_P(SchoolQuizOnEachScreen, TheQuestionOverTheBagsQuizLeavesTheHeadingAndThePlateInSight) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter(false);
    answer("책상 아래로 들어간다");
    answer("선생님 말씀을 듣고 기다린다", 60);
    const auto apart = [&](const char* shown, const char* other) {
        driver.waitFor([&] { return driver.isVisible(shown) && driver.isVisible(other); },
                       formatText("{0} with {1}", shown, other), 20);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> one = Sight::screenArea(*driver.find(shown));
        const std::optional<Rect> two = Sight::screenArea(*driver.find(other));
        ASSERT_TRUE(one && two);
        EXPECT_FALSE(one->overlaps(*two)) << shown << " lies on " << other;
        EXPECT_TRUE(one->y >= 0 && one->x >= 0 && one->max().x <= Screen::width()) << shown << " runs off the screen";
    };
    apart("Title_Box", "Quiz_Mark");
    answer("가방으로 머리를 가린다", 20);
    apart("Title_Box", "Icon_Bag");
}

// The pictures of the matching game carried their names on a plate, in letters a few pixels high under the label that
// names each in full: each shows its picture alone.
TEST_P(SchoolQuizOnEachScreen, TheMatchingGamesPicturesCarryNoLettersTooSmallToRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    index();
    driver.tap("Btn_Organize");
    driver.untilScene("Explain");
    driver.until("Btn_QuizStart", 5);
    driver.tap("Btn_QuizStart");
    driver.until("Topic_Room", 5);
    driver.wait(0.6f);
    int seen = 0;
    for (const char* topic : {"Topic_Room", "Topic_Hall", "Topic_Ground"}) {
        driver.tap(topic);
        driver.wait(0.6f);
        for (const char* card : {"Picture_A", "Picture_B", "Picture_C", "Picture_D"}) {
            const String name = String(card) + "/Picture_Image";
            if (!driver.isVisible(name)) continue;
            Shared<Texture> picture = driver.get<Image>(name)->sprite();
            if (picture->atlas) picture = picture->atlas;
            const Rect area = *Sight::screenArea(*driver.find(name));
            const Vec2 size = picture->paintedSize();
            const float ink = captionInkHeight(*picture) * std::min(area.width / size.x, area.height / size.y);
            // A line of Hangul inks some nine tenths of its letters' height.
            EXPECT_TRUE(ink == 0 || ink / 0.9f >= ScreenCheck::smallestLetters) << topic << ", " << name << ": " << ink;
            ++seen;
        }
    }
    EXPECT_EQ(seen, 12) << "the four pictures of each of the three situations";
}

INSTANTIATE_TEST_SUITE_P(Screens, SchoolQuizOnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768),
                                         std::pair(2160, 1080)));

}  // namespace vq::app::c000300114
