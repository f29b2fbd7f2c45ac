#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300036/reactor.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300036 {

/// Starts a game and pauses; the game's jump to "step02" adds 1000, so that each jump shows.
class GameFrame : public SceneFrame {
public:
    Ref<IUnitOrder> Game;

    static void start(Ref<IUnitOrder> game, Ref<Node> rig) {
        const Ref<GameFrame> frame = Node::create("Frame")->add<GameFrame>();
        frame->VRControlObject = rig;
        frame->Game = game;
    }

    void ScenarioData() override {
        uc->__ScheduleGroup("step01");
        uc->Wait(0.1f);
        uc->UnitOrder_Init(Game);
        uc->__SchedulePause();
        uc->__ScheduleGroup("step02");
        uc->AddMissionScore(1000);
        uc->__SchedulePause();
    }

private:
    VQ_EXPOSE(GameFrame)
};

namespace {

/// Starts at the battle and sends the fleet flying, until its fighters can be shot.
void toTheFleetsFlight(Driver& driver) {
    scenario::startAtChapter(driver, "c000300036", "EG01_4_3", false);
    driver.until("flyBtn/Btn", 60);
    driver.tap("flyBtn/Btn");
    driver.waitFor([&] { return driver.find("Fighter_3/Hull")->get<Object3DButton>()->isUsable(); }, "the fighters",
                   60);
}

class ReactorPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
};

/// Whether anything drawn of the one meets anything drawn of the other, on the screen or in either eye.
bool meet(Driver& driver, const Target& one, const Target& other) {
    const Ref<Node> first = driver.find(one), second = driver.find(other);
    const auto under = [](const DrawnShape& shape, const Ref<Node>& root) {
        for (Ref<Node> node(&shape.owner->node()); node; node = node->parent())
            if (node == root) return true;
        return false;
    };
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (shape.alpha <= 0.05f || !under(shape, first)) continue;
        for (const DrawnShape& another : DrawnRecord::shapes())
            if (another.eye == shape.eye && another.alpha > 0.05f && under(another, second) &&
                another.body().overlaps(shape.body()))
                return true;
    }
    return false;
}

void ReactorPupil::playToTheEnd() {
    begin("c000300036", "EG01", 2);

    // Two cards of the board, 30 after each narration; the board then goes on.
    press("Card_1/Closed/Btn_Open", true, 60);
    EXPECT_FALSE(driver.find("Card_3/Closed/Btn_Open")->get<Button>()->isUsable()) << "closed while it speaks";
    press("Card_3/Closed/Btn_Open", true, 60);
    driver.waitFor([&] { return score() == 60; }, "30 for each card", 30);
    driver.untilScene("EG01_2_2", 90);

    // The first nucleus splits into two neutrons, each neutron's target into two uranium nuclei; four hits end it.
    press("EG01_Uranium_A_Appear", true, 60);
    driver.waitFor([&] { return score() == 90; }, "the first split", 10);
    const Ref<Node> field = driver.find("FirstUrianiumSet");
    for (const char* name : {"Proton_B_G01", "Proton_B_G02"}) {
        const Ref<Node> target = field->findDescendant(name);
        ASSERT_TRUE(target) << name << " flew out of the split";
        press(target, false, 10);
        driver.wait(0.7f);
    }
    const Ref<Node> uranium = field->findDescendant("Uranium_C_G01");
    ASSERT_TRUE(uranium) << "a neutron split a uranium nucleus";
    press(uranium, false, 10);
    driver.waitFor([&] { return score() == 180; }, "30 for each of four hits", 10);
    driver.wait(0.5f);
    for (const Ref<Node>& left : field->descendants()) {
        if (const Ref<Button> button = left->get<Button>()) EXPECT_FALSE(button->isUsable()) << left->path();
    }
    press("OXQuiz/Answer_O", true, 60);
    driver.untilScene("EG01_3_1", 60);
    EXPECT_EQ(score(), 230);
    EXPECT_TRUE(driver.isVisible("AlarmLight/Lamp"));
    // As the alarm's panel comes up before the pupil, the alarm's banner stood with its corner under the mission board,
    // and the reactor before the panel's left side. In the viewer the pupil looks up at the banner, then at the panel.
    driver.until("Coll_Info", 60);
    if (vr()) driver.gaze("Warning");
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible("Warning"));
    for (const char* other : {"MissionInfo", "Coll_Info"}) EXPECT_FALSE(meet(driver, "Warning", other)) << other;
    if (vr()) driver.gaze("Coll_Info");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const char* other : {"Reactor", "AlarmLight"}) EXPECT_FALSE(meet(driver, "Coll_Info", other)) << other;
    driver.untilScene("EG01_3_2", 90);

    // A segment out of its order costs 10 and leaves the guide; the eight in order lay the pipe.
    press("Targets/Pipe_2", true, 60);
    driver.wait(0.3f);
    EXPECT_EQ(score(), 220);
    EXPECT_TRUE(driver.isVisible("GuideOn/Pipe_1"));
    for (int n = 1; n <= 8; ++n) {
        press("Targets/Pipe_" + toText(n), false, 10);
        driver.wait(0.3f);
    }
    EXPECT_EQ(score(), 460);
    EXPECT_TRUE(driver.isVisible("Complete/Pipe_8"));
    driver.untilScene("EG01_3_3", 60);
    // As the cooled reactor's panel comes up before the pupil, the reactor's heat pipe lay across its words.
    driver.until("Cool_Info", 60);
    if (vr()) driver.gaze("Cool_Info");
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible("Micro_Nuclear/Pipe"));
    EXPECT_FALSE(meet(driver, "Cool_Info", "Micro_Nuclear"));

    press("Quiz/Answers/Answer_2", true, 90);
    driver.untilScene("EG01_4_1", 60);
    EXPECT_EQ(score(), 510);

    // The battery button sends the robot to fit the battery, the drone button starts the drone: 20 each. Meanwhile the
    // mission board names the lesson's work, where it told of a quiz.
    driver.until("WaterDroneButton1/Btn", 60);
    EXPECT_FALSE(contains(missionCaption(), "퀴즈")) << missionCaption();
    press("WaterDroneButton1/Btn", true, 60);
    driver.waitFor([&] { return score() == 530; }, "20 for the battery", 30);
    // Once the robot has come to the drone to fit the battery, their names stand clear of each other, where the drone's
    // lay over the end of the robot's.
    Sight::lookAgain();
    const std::optional<Rect> robotName = Sight::screenArea(*driver.find("DiverRobot/Tag/Plate")),
                              droneName = Sight::screenArea(*driver.find("Drone/Tag/Plate"));
    ASSERT_TRUE(robotName && droneName);
    EXPECT_FALSE(robotName->overlaps(*droneName));
    press("WaterDroneButton2/Btn", true, 60);
    driver.waitFor([&] { return score() == 550; }, "20 for the drone", 30);
    driver.untilScene("EG01_4_2", 60);

    press("Suit", true, 90);
    driver.untilScene("EG01_4_3", 60);
    if (vr()) {
        // The suit's visor goes with the head: its words stood in the room, half out of sight once the pupil looked
        // aside and down.
        driver.until("SuitGlass/Hud", 30);
        driver.turn(35, -15);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("SuitGlass/Hud"));
        EXPECT_EQ(outsideEachEye(*driver.find("SuitGlass/Hud")), List<String>());
        driver.turn(-35, 15);
    }
    press("flyBtn/Btn", true, 60);
    for (int n = 1; n <= 6; ++n) press("Fighter_" + toText(n) + "/Hull", false, 30);
    driver.waitFor([&] { return score() == 730; }, "30 for each fighter", 10);
    EXPECT_EQ(VRControl::instance()->SelectTime, 0.3f);
    press("Quiz/Answers/Answer_1", true, 60);
    EXPECT_EQ(VRControl::instance()->SelectTime, 1.5f);
    driver.untilScene("EG01_5_1", 60);
    EXPECT_EQ(score(), 780);

    end(780, vr());
}

TEST_P(ReactorPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// On a small tablet, on its screen and in each eye of its viewer, the names of the aquarium's robot and drone and the
// small reactor's name stood 8 pixels high: every letter of the play reads there now.
TEST_P(ReactorPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// Every key that a component of a chapter jumps to names a group that follows a pause of that chapter's script.
TEST(ReactorScenes, EveryGroupKeyResumesAPause) {
    Driver driver;
    expectEveryGroupKeyResumesAPause(driver, "c000300036",
                                     {"SelectMode", "EG01_1_1", "EG01_2_1", "EG01_2_2", "EG01_3_2", "EG01_3_3",
                                      "EG01_4_1", "EG01_4_2", "EG01_4_3", "EG01_5_1"});
}

// A ball still in flight when the time runs out hits and scores, but what it spawns takes no shot, and the game goes on
// to the script once.
TEST(ReactorUranium, AHitAfterTheTimeOutScoresButItsTargetsStayOff) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Uranium:
    children:
      - Field:
          active: false
          children:
            - EG01_Uranium_A_Appear: {position: [0, 0.4, 3], shape: sphere, size: 0.3, collider: sphere, Button: {}}
      - Patterns:
          active: false
          children:
            - for set, a, b in [[B, Proton_B_G01, Proton_B_G02], [C, Uranium_C_G01, Uranium_C_G02]]:
                - $set:
                    children:
                      - Core: {shape: sphere, size: 0.1}
                      - $a: {position: [-0.3, 0, 0], shape: sphere, size: 0.2, collider: sphere, Button: {}}
                      - $b: {position: [0.3, 0, 0], shape: sphere, size: 0.2, collider: sphere, Button: {}}
      - Launcher: {position: [0, -0.5, 1.5], children: [{Ball: {shape: sphere, size: 0.05}}]}
      - Explosion: {active: false, children: [{Burst: {Particles: {preset: burst}}}]}
)",
                 {"scenario"});
    const Ref<c000300036_UIGame_Uranium> game = driver.find("Uranium")->add<c000300036_UIGame_Uranium>();
    game->GotoGroupKey = "step02";
    game->FirstUrianiumSet = driver.find("Field");
    game->FirstUrianiumBall_A = driver.find("EG01_Uranium_A_Appear");
    game->FirstUrianiumBall_B = driver.find("Patterns/B");
    game->FirstUrianiumBall_C = driver.find("Patterns/C");
    game->Shootball = driver.find("Launcher");
    game->ObjectExplosion = driver.find("Explosion");
    driver.find("Uranium")->add<GameTimer>()->Timer = 1;
    GameFrame::start(Ref<IUnitOrder>(game), driver.find("VRControl"));
    driver.wait(0.95f);
    game->Select(driver.find("EG01_Uranium_A_Appear"));
    driver.wait(1);
    EXPECT_EQ(game->hitScore, 1);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 30);
    const Ref<Node> field = driver.find("Field");
    ASSERT_TRUE(field->findDescendant("Proton_B_G01"));
    for (const char* name : {"Proton_B_G01", "Proton_B_G02"}) {
        EXPECT_FALSE(field->findDescendant(name)->get<Button>()->isUsable()) << name;
    }
    driver.wait(3);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1030);
    EXPECT_FALSE(driver.find("Launcher")->active());
}

// After the time-out the cursor goes but the fighters left can still be hit during the fly-off; the UFO leaves and the
// script goes on once, 5.5 s after the end.
TEST(ReactorUFO, AfterTheTimeOutTheFightersLeftStillScoreAndTheScriptGoesOnOnce) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- UFO:
    children:
      - Fleet:
          Animator: {Hover: {loop: true, length: 2, keys: {position.y: [0, 0.05, 0]}}}
          children:
            - Mother: {position: [0, 1, 5], shape: cylinder, size: [1, 0.1, 1]}
            - for x in [-0.6, 0.6]:
                - Fighter_$x:
                    position: [$x, 0.3, 4]
                    children:
                      - Hull: {shape: cylinder, size: [0.4, 0.1, 0.4], collider: box, Object3DButton: {}}
- Effects: {children: [{for n in 1..4: [{Burst_$n: {Particles: {preset: burst, playOnEnable: false}}}]}]}
- Laser: {children: [{Beam: {Particles: {preset: sparkle, playOnEnable: false}}}]}
)",
                 {"scenario"});
    for (const char* name : {"Fighter_-0.6", "Fighter_0.6"}) driver.find(name)->add<c000300036_UFO_Fighter>();
    const Ref<c000300036_UFO> game = driver.find("UFO")->add<c000300036_UFO>();
    game->GotoGroupKey1 = "step02";
    game->UFOSet = driver.find("Fleet");
    game->EffectSet = driver.find("Effects");
    game->Laser = driver.find("Laser");
    GameFrame::start(Ref<IUnitOrder>(game), driver.find("VRControl"));
    driver.wait(1);
    EXPECT_EQ(VRControl::instance()->SelectTime, 0.3f);
    EXPECT_TRUE(driver.find("Fighter_0.6/Hull")->get<Object3DButton>()->isUsable());
    game->OnClickUFO(0);
    game->OnClickUFO(5);  // no such fighter
    driver.wait(59.5f);
    EXPECT_EQ(game->gamePhase, 1);
    EXPECT_FALSE(driver.find("GameTargetCursor")->active());
    EXPECT_TRUE(driver.find("Fighter_0.6/Hull")->get<Object3DButton>()->isUsable()) << "kept during the fly-off";
    game->OnClickUFO(1);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 60);
    driver.wait(5);
    EXPECT_TRUE(driver.find("UFO")->active());
    driver.wait(1);
    EXPECT_FALSE(driver.find("UFO")->active());
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1060);
    EXPECT_EQ(VRControl::instance()->SelectTime, 1.5f);
}

// The avatars of the choice look like what they are named: the researcher a scientist and the plant's operator a
// worker in a hard hat, where both were astronauts.
TEST(ReactorAvatars, EachLooksLikeItsName) {
    Driver driver;
    scenario::expectTheAvatarsToLookLikeTheirNames(
        driver, "c000300036",
        {{"꼼꼼한 원자력 연구원", "🔬"}, {"용감한 발전소 운전원", "👷"}, {"손재주 좋은 기술자", "🔧"}});
}

// Under the sea the drone and the robot, with their names, stand clear of the sea's wave, a picture on the room's
// sphere, where they stood before its middle.
TEST(ReactorScenes, TheSeasWaveLiesClearOfTheDroneAndTheRobot) {
    Driver driver;
    scenario::startAtChapter(driver, "c000300036", "EG01_4_1", false);
    driver.until("WaterDroneButton1", 60);
    driver.holdStill(1);
    scenario::expectTheRoomsPicturesClearOf(driver, "Aquarium");
}

// At the battle the fleet flies clear of a UFO painted on the sky, which stood in the middle of it, under the mother
// ship, and stayed there after the fleet had flown off.
TEST(ReactorUFO, NoUFOPaintedOnTheSkyStandsInTheFleet) {
    Driver driver;
    toTheFleetsFlight(driver);
    scenario::expectTheRoomsPicturesClearOf(driver, "Fleet");
}

// The mission board leaves the mother ship of the fleet whole, where the score covered its left edge.
TEST(ReactorUFO, TheMissionBoardLeavesTheMotherShipClear) {
    Driver driver;
    toTheFleetsFlight(driver);
    Sight::lookAgain();
    const std::map<Eye, Rect> ship = areaInEachEye<Renderer>(*driver.find("MotherShip")),
                              board = areaInEachEye(*driver.find("MissionInfo"));
    ASSERT_FALSE(ship.empty() || board.empty());
    for (const auto& [eye, area] : ship) EXPECT_FALSE(board.contains(eye) && area.overlaps(board.at(eye)));
}

// A hit fires a thin beam from below the view to the fighter: the laser was a cloud of sparkles a metre wide just
// before the eyes, which stood over a quarter of the picture as big pink stars and reached nowhere near the fighter.
TEST(ReactorUFO, TheLaserIsABeamToTheFighter) {
    Driver driver;
    toTheFleetsFlight(driver);
    const Ref<Node> laser = driver.find("Laser"), fighter = driver.find("Fighter_3");
    const Vec3 from = laser->position(), to = fighter->position();
    driver.tap("Fighter_3/Hull");
    driver.wait(0.25f);
    const Ref<Particles> beam = laser->child(0)->get<Particles>();
    ASSERT_GT(beam->count(), 0);
    // The corners of the box round its particles, along the way to the fighter and off it.
    const Bounds box = beam->localBounds();
    const Vec3 way = (to - from) / distance(from, to);
    float along = 0, aside = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                         corner & 4 ? box.max().z : box.min().z);
        const Vec3 offset = beam->node().worldMatrix().transformPoint(local) - from;
        along = std::max(along, dot(offset, way));
        aside = std::max(aside, distance(offset, way * dot(offset, way)));
    }
    EXPECT_GT(along, 0.6f * distance(from, to)) << "the beam falls short of the fighter";
    EXPECT_LT(aside, 0.3f) << "the beam spreads sideways";
}

INSTANTIATE_TEST_SUITE_P(, ReactorPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

/// Whether the named node's pictures meet the mission board's as a frame drew them, on the screen or in either eye.
bool meetsTheMissionBoard(Driver& driver, const Target& name) {
    for (const Ref<Graphic>& graphic : driver.find(name)->getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            for (const Ref<Graphic>& board : driver.find("MissionInfo")->getAllInChildren<Graphic>()) {
                for (const DrawnShape& other : DrawnRecord::of(*board))
                    if (other.eye == shape.eye && other.alpha > 0.05f && other.body().overlaps(shape.body()))
                        return true;
            }
        }
    }
    return false;
}

class ReactorPupilOnASmallTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{1024, 600};

    /// From the reactor board's cards through the chain reaction and its quiz to the heat pipe's chapter.
    void playToTheHeatPipe() {
        begin("c000300036", "EG01", 2);
        press("Card_1/Closed/Btn_Open", true, 60);
        press("Card_3/Closed/Btn_Open", true, 60);
        untilChapter("EG01_2_2", 90);
        press("EG01_Uranium_A_Appear", true, 60);
        driver.wait(1);
        const Ref<Node> field = driver.find("FirstUrianiumSet");
        for (const char* name : {"Proton_B_G01", "Proton_B_G02"}) {
            press(field->findDescendant(name), false, 10);
            driver.wait(0.7f);
        }
        press(field->findDescendant("Uranium_C_G01"), false, 10);
        press("OXQuiz/Answer_O", true, 60);
        untilChapter("EG01_3_2", 150);
    }
};

// The small reactor's tag stood 8 to 10 pixels high on a small tablet and in its viewer. The pupil looks at it: it
// reads, clear of the project's board beside it, and lies whole in each eye.
TEST_P(ReactorPupilOnASmallTablet, ReadsTheSmallReactorsTagBesideItsBoard) {
    begin("c000300036", "EG01", 2);
    press("Card_1/Closed/Btn_Open", true, 60);
    press("Card_3/Closed/Btn_Open", true, 60);
    driver.until("PopInfo02/Text", 60);
    driver.waitFor([&] { return driver.find("MicroNuclearReactor2")->activeInHierarchy(); }, "the small reactor", 5);
    lookAt("MicroNuclearReactor2/Tag");
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("MicroNuclearReactor2/Tag/Plate/Text")), ScreenCheck::smallestLetters);
    const Rect tag = *Sight::screenArea(*driver.find("MicroNuclearReactor2/Tag/Plate"));
    EXPECT_FALSE(tag.overlaps(*Sight::screenArea(*driver.find("PopInfo02"))));
    if (vr()) EXPECT_EQ(outsideEachEye(*driver.find("MicroNuclearReactor2/Tag")), List<String>());
}

// An opened card of the board about reactors wrote its text 11 pixels high on a small tablet and in its viewer: the
// pupil opens two and looks at each one's text, which reads and lies whole in each eye.
TEST_P(ReactorPupilOnASmallTablet, ReadsTheOpenedCardsOfTheReactorBoard) {
    begin("c000300036", "EG01", 2);
    for (const char* card : {"Card_1", "Card_3"}) {
        const String detail = String(card) + "/Open/Detail";
        press(String(card) + "/Closed/Btn_Open", true, 60);
        driver.until(detail, 10);
        lookAt(detail);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(detail)), ScreenCheck::smallestLetters) << card;
        if (vr()) EXPECT_EQ(outsideEachEye(*driver.find(String(card) + "/Open")), List<String>()) << card;
    }
}

// A random play in the viewer that opened the first card found its text 11 pixels high there.
TEST(ReactorRandomPlay, ReadsTheFirstCardOfTheReactorBoard) {
    const ScreenSize screen{1024, 600};
    replayRandomPlay("c000300036", {.seed = 1357218, .seconds = 116.13f, .letters = true});
}

// The chain reaction's nucleus, the neutrons that fly out of its split and the nuclei that they split in turn were
// named 7 pixels high: the pupil looks at each and reads it, clear of the other names beside it; and so the quiz's
// answers and its badge after them.
TEST_P(ReactorPupilOnASmallTablet, ReadsTheNamesInTheChainReactionAndTheQuizAfterIt) {
    begin("c000300036", "EG01", 2);
    press("Card_1/Closed/Btn_Open", true, 60);
    press("Card_3/Closed/Btn_Open", true, 60);
    untilChapter("EG01_2_2", 90);
    const Ref<Node> field = driver.find("FirstUrianiumSet");
    const auto reads = [&](const Ref<Node>& thing) {
        const Ref<Node> tag = thing->findDescendant("Tag");
        lookAt(tag->path());
        driver.wait(0.2f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*tag->getInChildren<Text>()), ScreenCheck::smallestLetters) << thing->path();
        if (vr()) EXPECT_EQ(outsideEachEye(*tag), List<String>()) << thing->path();
        for (const Ref<Node>& other : field->descendants()) {
            if (other->name() != "Plate" || other->parent() == tag || !driver.isVisible(other)) continue;
            EXPECT_FALSE(Sight::screenArea(*tag->findDescendant("Plate"))->overlaps(*Sight::screenArea(*other)))
                << thing->path() << " meets " << other->path();
        }
    };
    driver.waitFor([&] { return driver.find("EG01_Uranium_A_Appear")->activeInHierarchy(); }, "the nucleus", 60);
    reads(driver.find("EG01_Uranium_A_Appear"));
    press("EG01_Uranium_A_Appear", true, 60);
    driver.wait(1);
    for (const char* name : {"Proton_B_G01", "Proton_B_G02"}) {
        const Ref<Node> neutron = field->findDescendant(name);
        ASSERT_TRUE(neutron) << name;
        reads(neutron);
    }
    press(field->findDescendant("Proton_B_G01"), false, 10);
    driver.wait(1);
    for (const char* name : {"Uranium_C_G01", "Uranium_C_G02"}) {
        const Ref<Node> nucleus = field->findDescendant(name);
        ASSERT_TRUE(nucleus) << name;
        reads(nucleus);
    }

    // Then the quiz's two answers, whose marks stood 10 pixels high.
    press(field->findDescendant("Proton_B_G02"), false, 10);
    driver.wait(0.7f);
    press(field->findDescendant("Uranium_C_G01"), false, 10);
    driver.waitFor([&] { return driver.find("OXQuiz/Answer_O")->activeInHierarchy(); }, "the quiz", 60);
    driver.until("OXQuiz/Question", 10);
    for (const char* answer : {"OXQuiz/Answer_O", "OXQuiz/Answer_X"}) {
        const String mark = String(answer) + "/Mark";
        lookAt(mark);
        driver.wait(0.2f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(mark + "/Plate/Text")), ScreenCheck::smallestLetters) << answer;
    }
    // And its badge over the question, which stood just under 12 pixels high.
    lookAt("OXQuiz/Badge");
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("OXQuiz/Badge/Text")), ScreenCheck::smallestLetters);
    if (vr()) EXPECT_EQ(outsideEachEye(*driver.find("OXQuiz")), List<String>());
}

// The heat pipe's game names the reactor and the cooler at the pipe's ends, which stood 8 and 9 pixels high: the
// pupil looks at each name and reads it, clear of the other and of both ends, also once the arrow has turned the pipe
// some three quarters round, which carries the reactor's end furthest off.
TEST_P(ReactorPupilOnASmallTablet, ReadsThePipesEndsAlsoTurned) {
    playToTheHeatPipe();
    const auto readsTheEnds = [&](bool turned) {
        for (const char* end : {"Complete/Start", "Complete/End"}) {
            const String tag = String(end) + "/Tag";
            lookAt(tag);
            driver.wait(0.2f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(tag + "/Plate/Text")), ScreenCheck::smallestLetters)
                << end << (turned ? ", turned" : "");
            if (vr()) EXPECT_EQ(outsideEachEye(*driver.find(tag)), List<String>()) << end;
            if (turned) continue;  // seen from the side, what lies in the pipe's plane lines up
            const Rect plate = *Sight::screenArea(*driver.find(tag + "/Plate"));
            for (const char* other :
                 {"Complete/Start/Core", "Complete/End/Cooler", "Complete/Start/Tag/Plate", "Complete/End/Tag/Plate"}) {
                if (String(other).starts_with(tag)) continue;
                EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(other)))) << end << " meets " << other;
            }
        }
    };
    driver.waitFor([&] { return driver.find("ArrowUI/Btn")->get<Button>()->isUsable(); }, "the game", 60);
    readsTheEnds(false);
    for (int turn = 0; turn < 5; ++turn) {
        press("ArrowUI/Btn", turn == 0, 10);
        driver.wait(3);  // the turn slows to a stop
    }
    readsTheEnds(true);
}

// The mission board rests in the world above the view, where the heat pipe's hint stood under it: the pupil who looks
// at the hint reads it whole, clear of the board, in each eye.
TEST_P(ReactorPupilOnASmallTablet, ReadsThePipesHintClearOfTheMissionBoard) {
    playToTheHeatPipe();
    driver.waitFor([&] { return driver.find("ArrowUI/Btn")->get<Button>()->isUsable(); }, "the game", 60);
    lookAt("PipeSet/Caption");
    driver.wait(0.5f);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("MissionInfo"));
    EXPECT_FALSE(meetsTheMissionBoard(driver, "PipeSet/Caption/Plate"));
    EXPECT_GE(letterPixels(*driver.get<Text>("PipeSet/Caption/Plate/Text")), ScreenCheck::smallestLetters);
    if (vr()) EXPECT_EQ(outsideEachEye(*driver.find("PipeSet/Caption")), List<String>());
}

class ReactorPupilInTheViewer : public ScenarioPupil {};

// The chain reaction spread from a nucleus just below the mission board, which rests above the view in the viewer:
// names and nuclei came to lie on the board and under it. A pupil who always shoots what lies nearest the board
// looks up at it after each hit, and nothing of the reaction meets it.
TEST_P(ReactorPupilInTheViewer, KeepsTheChainReactionClearOfTheMissionBoard) {
    begin("c000300036", "EG01", 2);
    press("Card_1/Closed/Btn_Open", true, 60);
    press("Card_3/Closed/Btn_Open", true, 60);
    untilChapter("EG01_2_2", 90);
    press("EG01_Uranium_A_Appear", true, 60);
    const Ref<Node> field = driver.find("FirstUrianiumSet");
    const Vec3 board = driver.find("MissionInfo")->position();
    for (int hit = 1; hit <= 4; ++hit) {
        driver.wait(1);
        driver.gaze("MissionInfo");
        driver.wait(0.3f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("MissionInfo"));
        EXPECT_FALSE(meetsTheMissionBoard(driver, field)) << "after hit " << hit;
        if (hit == 4) break;
        Ref<Node> nearest;
        for (const Ref<Node>& target : field->descendants()) {
            const Ref<Button> button = target->get<Button>();
            if (!button || !button->isUsable()) continue;
            if (!nearest || (target->position() - board).length() < (nearest->position() - board).length())
                nearest = target;
        }
        ASSERT_TRUE(nearest) << "a target after hit " << hit;
        press(nearest, false, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(, ReactorPupilInTheViewer, testing::Values(true), [](const auto&) { return "InTheViewer"; });

INSTANTIATE_TEST_SUITE_P(, ReactorPupilOnASmallTablet, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(ReactorModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300036");
}

// When the heat pipe is not laid for the time limit, the closing panel said that the pipe carried the reactor's heat to
// the cooler, with none of it laid: it tells how many of the eight segments were laid, and only the whole pipe clears.
TEST(ReactorHeatPipe, AtTheTimeLimitTheClosingPanelTellsHowManySegmentsWereLaid) {
    for (const int laid : {0, 3, 8}) {
        SCOPED_TRACE(laid);
        Driver driver;
        Main::Clear();
        scenario::startAtChapter(driver, "c000300036", "EG01_3_2", false);
        const auto words = [&](const char* part) { return driver.get<Text>(String("MClear/") + part)->text(); };
        const String clearedTitle = words("Title"), clearedText = words("Text");
        for (int n = 1; n <= std::max(laid, 1); ++n) {
            const Ref<Node> target = driver.find("Targets/Pipe_" + toText(n));
            driver.waitFor([&] { return target->get<Button>()->isUsable(); }, "the place of the next segment", 60);
            if (n <= laid) driver.tap(target);
        }
        driver.until("MClear", driver.get<scenario::GameTimer>("PipeSet")->Timer + 10);
        if (laid < 8) EXPECT_FALSE(driver.isVisible("Complete/Pipe_" + toText(laid + 1))) << "unlaid";
        if (laid == 8) {
            EXPECT_EQ(words("Title"), clearedTitle);
            EXPECT_EQ(words("Text"), clearedText);
        } else {
            EXPECT_NE(words("Title"), clearedTitle);
            EXPECT_NE(words("Text"), clearedText);
            EXPECT_NE(words("Text").find(toText(laid)), String::npos) << words("Text");
        }
    }
}

}  // namespace
}  // namespace vq::app::c000300036
