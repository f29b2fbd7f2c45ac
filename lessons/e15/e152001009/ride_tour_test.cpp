#include <gtest/gtest.h>

#include <numbers>

#include "common/vr/menu_lesson_test.h"
#include "lessons/e15/e152001009/ride_tour.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152001009 {
namespace {

class E152001009 : public VrMenuLessonTest {
protected:
    void SetUp() override { enter("e152001009"); }
    ActiveManager& manager() { return *driver.get<ActiveManager>("Manager"); }
    Ref<Node> player() { return driver.find("Player"); }
    float panel() { return driver.get<CanvasGroup>("MainPanel")->alpha(); }
    /// Where the object lies in the frame of the pupil's view.
    Vec3 inView(Ref<Node> object) {
        const Node& eye = Camera::main()->node();
        return eye.rotation().inverse() * (object->position() - eye.position());
    }
};

/// Into the viewer by touch and through the start by gaze, until the opening's words have come in; returns their panel.
Ref<CanvasGroup> toTheOpeningInTheViewer(Driver& driver) {
    enterVrMenuLesson(driver, "e152001009", "VR로 보기");
    const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("MainPanel");
    driver.waitFor([&] { return panel->alpha() == 1; }, "the opening", 5);
    return panel;
}

// The catalogue's previews draw each ride: the drop tower, its ring of seats high on the pole, and the Viking ship
// swinging under its frame, where a tower of another land and a pirate's flag stood for them; the merry-go-round's
// horses on their poles and the roller coaster's lift hill and drop, where emoji stood for them.
TEST(E152001009Menu, TheCatalogueDrawsEachRide) {
    Driver driver;
    expectDrawnPreviews(driver, "e152001009", 4, {{0, "드롭타워"}, {1, "바이킹"}, {2, ""}, {3, ""}});
}

// The ride controls belong to the park: the mode menu, which the gaze reaches first, shows none of them.
TEST(E152001009Menu, TheRideControlsWaitForTheStart) {
    Driver driver;
    driver.launch("e152001009");
    driver.until("3D로 보기", 10);
    EXPECT_FALSE(driver.find("RideControls")->activeInHierarchy());
    driver.wait(4);
    EXPECT_EQ(driver.get<CanvasGroup>("MainPanel")->alpha(), 0) << "no ride's words before the start";
}

// In each eye of the viewer the opening's words, and then a ride's, are large enough to read: on a 16:10 tablet, and
// on a small one, where they stood 11 pixels high.
class E152001009Words : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E152001009Words, TheOpeningsAndARidesWordsReadInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    const Ref<CanvasGroup> panel = toTheOpeningInTheViewer(driver);
    driver.checksLetterSizes = true;
    EXPECT_NO_THROW(driver.checkScreen()) << "the opening";
    driver.checksLetterSizes = false;
    driver.waitFor([&] { return panel->alpha() == 0; }, "the end of the opening", 30);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("GyroDropRide");
    driver.wait(2);
    driver.waitFor([&] { return panel->alpha() == 1; }, "what to watch for", 5);
    driver.checksLetterSizes = true;
    EXPECT_NO_THROW(driver.checkScreen()) << "the ride";
}

INSTANTIATE_TEST_SUITE_P(Screens, E152001009Words, testing::Values(std::pair(1280, 800), std::pair(1024, 600)),
                         [](const auto& info) { return formatText("W{0}x{1}", info.param.first, info.param.second); });

// In each eye of the viewer on a small tablet the ride points' names read as the gaze first goes to each ride.
TEST(E152001009Viewer, TheRideNamesReadAtTheFirstGazeOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const Ref<CanvasGroup> panel = toTheOpeningInTheViewer(driver);
    driver.waitFor([&] { return panel->alpha() == 0; }, "the end of the opening", 30);
    driver.holdStill(Driver::stillSeconds);
    driver.checksLetterSizes = true;
    for (const char* ride : {"GyroDropRide", "VikingRide", "MerryGoroundRide", "RollerCosterRide"}) {
        driver.gaze(ride);
        driver.wait(0.2f);  // before the dwell chooses
        EXPECT_NO_THROW(driver.checkScreen()) << ride;
    }
}

// Looking level ahead as the opening's words come in, on the screen and in each eye of the viewer, their panel keeps
// clear of the menu's home and exit buttons, which the viewer shows whole in each eye: on a 16:9 screen the panel lay
// over both buttons' names, and a 4:3 tablet's viewer cut the buttons at the eyes' sides.
class E152001009Opening : public VrMenuLessonTest {};

TEST_F(E152001009Opening, ItsWordsKeepClearOfTheMenusButtons) {
    for (const auto& [width, height] : {std::pair(1366, 768), std::pair(1024, 600), std::pair(2048, 1536)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e152001009", mode);
            const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("MainPanel");
            driver.waitFor([&] { return panel->alpha() == 1; }, "the opening", 5);
            lookLevel();
            Sight::lookAgain();
            for (const char* button : {"HomeBtn", "ExitBtn"}) expectApartInEachEye("MainPanel", button);
            if (String(mode) == "VR로 보기") expectWholeInEachEye({"HomeBtn", "ExitBtn"});
        }
    }
}

TEST_F(E152001009, TheOpeningThenADropTowerRideThatCarriesThePupilUpAndHome) {
    driver.waitFor([&] { return panel() == 1; }, "the opening", 5);
    EXPECT_EQ(
        driver.get<Text>("MainText")->text(),
        "놀이공원에 있는 여러 가지 놀이기구를 체험해 \v보면서  \n 놀이기구의 빠르기가 어떻게 다른지 \v알아봅시다.");
    driver.waitFor([&] { return panel() == 0; }, "the end of the opening", 30);
    EXPECT_TRUE(driver.find("RideControls")->activeInHierarchy()) << "the ride controls came with the start";
    EXPECT_TRUE(manager().BGMSource->isPlaying()) << "the music";
    EXPECT_TRUE(driver.isVisible("GyroDropRide"));

    dwellOn("GyroDropRide");
    driver.wait(0.5f);
    EXPECT_EQ(player()->parent(), driver.find("GyroDropPoint"));
    EXPECT_LT(distance(player()->position(), driver.find("GyroDropPoint")->position()), 0.01f);
    EXPECT_FALSE(driver.find("Points")->active());
    EXPECT_TRUE(driver.find("ReplayBtn")->active());
    EXPECT_EQ(manager().PlaynumIndex, 1);
    driver.waitFor([&] { return panel() == 1; }, "what to watch for", 5);
    EXPECT_EQ(driver.get<Text>("MainText")->text(), "드롭타워가 올라갈 때와 내려올 때의 빠르기에 \v대해 확인해봅시다.");
    driver.wait(0.2f);
    EXPECT_TRUE(manager().EftSource->isPlaying());
    driver.wait(12);
    EXPECT_GT(player()->position().y, 6) << "the ring climbs with the pupil on it";

    dwellOn("HouseBtn");
    driver.wait(1);
    EXPECT_EQ(player()->parent(), driver.find("HomePoint"));
    EXPECT_LT(distance(player()->position(), driver.find("HomePoint")->position()), 0.01f);
    EXPECT_TRUE(driver.find("Points")->active());
    EXPECT_FALSE(driver.find("ReplayBtn")->active());
    EXPECT_FALSE(manager().EftSource->isPlaying());
    EXPECT_EQ(panel(), 0) << "no opening the second time";
}

TEST_F(E152001009, TheVikingShipSwingsItsLoopingSoundStopsAtHomeAndTheReplayRidesAgain) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    manager().PlayAgain();  // before any ride: nothing
    EXPECT_TRUE(driver.find("Points")->active());

    dwellOn("VikingRide");
    driver.wait(4);
    const Ref<AudioSource> ride = manager().EftSource;
    EXPECT_TRUE(ride->isPlaying() && ride->loop);
    const float before = driver.find("VikingPivot")->localEuler().z;
    driver.wait(2.5f);
    EXPECT_GT(std::abs(deltaAngle(before, driver.find("VikingPivot")->localEuler().z)), 5) << "the ship swings";

    driver.wait(23);
    EXPECT_FALSE(ride->loop) << "the ride is over";
    dwellOn("ReplayBtn");
    driver.turn(0, 40);  // away, or the dwell rides again
    driver.wait(1.5f);
    EXPECT_EQ(manager().PlaynumIndex, 2);
    EXPECT_EQ(player()->parent(), driver.find("VikingPoint"));
    driver.wait(30);
    dwellOn("HouseBtn");
    driver.wait(1);
    EXPECT_TRUE(driver.find("Points")->active());

    // Home in the middle of the roller coaster's climb, while its sound loops.
    dwellOn("RollerCosterRide");
    driver.wait(5);
    EXPECT_TRUE(ride->isPlaying() && ride->loop);
    EXPECT_GT(player()->position().y, 2) << "the car climbs";
    dwellOn("HouseBtn");
    driver.wait(1);
    EXPECT_FALSE(ride->isPlaying()) << "the looping ride sound ends at home";
    EXPECT_FALSE(ride->loop);
    EXPECT_EQ(player()->parent(), driver.find("HomePoint"));

    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

// The ride points' names carry no sign that stands for something else: a tower of another land stood before the drop
// tower's and a pirate's flag before the Viking ship's, and signs of a toy horse and a track before the
// merry-go-round's and the roller coaster's, which the rides themselves stand beside.
TEST_F(E152001009, TheRidePointsNamesReadAsTheRidesAlone) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    EXPECT_EQ(driver.text("GyroDropRide"), "드롭타워");
    EXPECT_EQ(driver.text("VikingRide"), "바이킹");
    // The other two stand behind the pupil at the start.
    for (const auto& [point, name] :
         {std::pair("MerryGoroundRide", "회전목마"), std::pair("RollerCosterRide", "롤러코스터")}) {
        const List<Ref<Text>> texts = driver.find(point)->getAllInChildren<Text>();
        ASSERT_EQ(texts.size(), 1) << point;
        EXPECT_EQ(texts[0]->text(), name);
    }
}

/// How far the point lies from the nearest edge of the renderer's mesh, in the world: a rod's long edges run along it.
float distanceToEdges(const MeshRenderer& renderer, Vec3 point) {
    const Shared<Mesh> mesh = const_cast<MeshRenderer&>(renderer).sharedMesh();
    const List<int>& triangles = mesh->triangles();
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i + 2 < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = renderer.node().toWorldPoint(mesh->vertices[triangles[i + k]]);
            const Vec3 b = renderer.node().toWorldPoint(mesh->vertices[triangles[i + (k + 1) % 3]]);
            const float along = std::clamp(dot(point - a, b - a) / std::max(dot(b - a, b - a), 1e-6f), 0.f, 1.f);
            nearest = std::min(nearest, distance(point, a + (b - a) * along));
        }
    }
    return nearest;
}

/// What of the renderer's mesh, seen from above, passes under the box's floor: one sentence for each edge that rises
/// into the box (more than a rail's touch above its floor), or that runs under it neither along nor across it (by
/// more than 10 degrees).
List<String> unevenUnder(const MeshRenderer& renderer, const Bounds& box) {
    List<String> faults;
    const Shared<Mesh> mesh = const_cast<MeshRenderer&>(renderer).sharedMesh();
    const List<int>& triangles = mesh->triangles();
    for (int i = 0; i + 2 < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = renderer.node().toWorldPoint(mesh->vertices[triangles[i + k]]);
            const Vec3 b = renderer.node().toWorldPoint(mesh->vertices[triangles[i + (k + 1) % 3]]);
            bool under = false, into = false;
            for (int step = 0; step <= 16; ++step) {
                const Vec3 point = a + (b - a) * (step / 16.f);
                if (point.x > box.min().x && point.x < box.max().x && point.z > box.min().z && point.z < box.max().z) {
                    under = true;
                    into = into || point.y > box.min().y + 0.05f;
                }
            }
            if (!under) continue;
            const float slant = std::atan2(std::min(std::abs(b.x - a.x), std::abs(b.z - a.z)),
                                           std::max(std::abs(b.x - a.x), std::abs(b.z - a.z))) *
                                180 / std::numbers::pi_v<float>;
            if (into)
                faults.add(formatText("an edge from {0} rises into it", a));
            else if (slant > 10)
                faults.add(formatText("an edge from {0} slants {1} degrees under it", a, slant));
        }
    }
    return faults;
}

// The roller coaster's car waits at its station on a straight, level stretch of its rails, square across under it, as
// the pupil boards: the rails that climbed the hill rose through its front and the station's sleeper ran slantwise
// under it, where the track turned from the way back onto the hill right there.
TEST_F(E152001009, TheCoasterWaitsOnLevelRailsThatRunStraightUnderIt) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    dwellOn("RollerCosterRide");
    driver.wait(1);
    ASSERT_EQ(manager().PlaynumIndex, 4);
    EXPECT_EQ(unevenUnder(*driver.get<MeshRenderer>("Track"), driver.get<Renderer>("CoasterCar/Car")->bounds()),
              List<String>());
}

// The rides look like what they are: the roller coaster's car runs on its rails all the way round, where it flew
// through the air past a flat plate; the Viking ship hangs by its arms from the axle that the frame's legs hold, where
// a box floated under the axle; the merry-go-round's horses ride on poles from the floor to the roof.
TEST_F(E152001009, EachRideIsBuiltAsWhatItNames) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    const auto spans = [&](const char* part, float bottom, float top) {
        const Bounds bounds = driver.get<Renderer>(part)->bounds();
        return bounds.min().y <= bottom + 0.1f && bounds.max().y >= top - 0.1f;
    };
    const float axle = driver.find("VikingPivot")->position().y;
    EXPECT_TRUE(spans("Arms", driver.get<Renderer>("Ship")->bounds().max().y, axle)) << "the ship's arms";
    EXPECT_TRUE(spans("Viking/Frame", 0, axle)) << "the frame's legs";
    const float floor = driver.get<Renderer>("Platform/Floor")->bounds().max().y;
    const float roof = driver.get<Renderer>("Carousel/Roof")->bounds().min().y;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(spans(formatText("Horse{0}/Pole", i).c_str(), floor, roof)) << i;
        EXPECT_GT(driver.get<Renderer>(formatText("Horse{0}/Saddle", i))->bounds().min().y, floor) << i;
    }

    dwellOn("RollerCosterRide");
    const Ref<MeshRenderer> track = driver.get<MeshRenderer>("Track");
    const Ref<Renderer> car = driver.get<Renderer>("CoasterCar/Car");
    float farthest = 0;
    for (int i = 0; i < 50; ++i) {
        const Bounds body = car->bounds();
        farthest = std::max(farthest, distanceToEdges(*track, Vec3(body.center.x, body.min().y, body.center.z)));
        driver.wait(1);
    }
    EXPECT_LT(farthest, 0.8f) << "the car leaves its rails";
    EXPECT_GT(driver.find("CoasterCar")->localPosition().y, 0) << "round and back";
}

// On each seat the ride controls, below the pupil's view, lie above what the pupil sits on (the car, the ship's
// benches, the ring, the horse's saddle), not in it, and stay where they are in the view as the ride runs; the gaze
// takes the pupil home from there.
TEST_F(E152001009, TheRideControlsLieAboveEachRidesCarAndStayInView) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    const Ref<Node> replay = driver.find("ReplayBtn");
    for (const auto& [ride, car] : {std::pair{"GyroDropRide", "Ring"}, std::pair{"MerryGoroundRide", "Horse/Saddle"},
                                    std::pair{"RollerCosterRide", "Car"}, std::pair{"VikingRide", "Ship"}}) {
        dwellOn(ride);
        driver.waitFor([&] { return panel() == 1; }, "what to watch for", 8);
        EXPECT_GT(replay->position().y, driver.get<Renderer>(car)->bounds().max().y + 0.05f) << ride;
        const Vec3 boarded = inView(replay);
        driver.wait(7);
        EXPECT_LT(distance(inView(replay), boarded), 0.02f) << ride << " moves the controls in the view";
        dwellOn("HouseBtn");
        driver.wait(1);
        ASSERT_TRUE(driver.find("Points")->active()) << ride;
    }
}

// On the merry-go-round the pupil rides round with the platform while the view keeps its heading: the ride controls
// stay where they are in the view, during the ride and once the platform has stopped, and the gaze chooses them.
TEST_F(E152001009, TheMerryGoRoundsControlsStayInViewAndTheGazeChoosesThem) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    dwellOn("MerryGoroundRide");
    driver.waitFor([&] { return panel() == 1; }, "what to watch for", 8);
    const Ref<Node> replay = driver.find("ReplayBtn");
    const Ref<Node> platform = driver.find("Platform");
    const auto inView = [&] {
        const Node& eye = Camera::main()->node();
        return eye.rotation().inverse() * (replay->position() - eye.position());
    };
    const Vec3 boarded = inView();
    driver.wait(6);
    EXPECT_GT(std::abs(deltaAngle(0, platform->localEuler().y)), 45) << "the platform turns";
    EXPECT_LT(distance(inView(), boarded), 0.02f) << "during the ride";
    driver.wait(10);
    EXPECT_FALSE(manager().EftSource->isPlaying()) << "the ride is over";
    const float stopped = platform->localEuler().y;
    driver.wait(2);
    EXPECT_NEAR(deltaAngle(stopped, platform->localEuler().y), 0, 0.1f) << "the platform stops with the ride";
    EXPECT_LT(distance(inView(), boarded), 0.02f) << "after the ride";

    dwellOn("ReplayBtn");
    driver.turn(0, 40);  // away, or the dwell rides again
    driver.waitFor([&] { return panel() == 1; }, "the replay's words", 5);
    EXPECT_EQ(player()->parent(), driver.find("MerryGoroundPoint"));
    driver.wait(2);
    dwellOn("HouseBtn");
    driver.wait(1);
    EXPECT_EQ(player()->parent(), driver.find("HomePoint"));
}

// The menu's home hides the park and shows the title: the pupil, taken home from a seat in the park, stays in view
// with the title and its start button, which opens the park again.
TEST_F(E152001009, TheMenusHomeDuringARideShowsTheTitleAndStartsAgain) {
    driver.waitFor([&] { return panel() == 0 && driver.find("Points")->active(); }, "the park", 40);
    dwellOn("GyroDropRide");
    driver.wait(3);
    dwellOn("HomeBtn");
    driver.wait(1);
    ASSERT_TRUE(Camera::main()) << "the pupil's camera went with the park";
    EXPECT_TRUE(driver.isVisible("StartBtn"));
    EXPECT_FALSE(driver.isVisible("GyroDropRide"));
    EXPECT_LT(distance(player()->position(), driver.find("HomePoint")->position()), 0.01f);
    driver.holdStill(6);  // the home button, back under the resting gaze, is not chosen again
    EXPECT_TRUE(driver.isVisible("StartBtn"));
    dwellAtOnce("StartBtn");  // from the home button, on which the eyes rest
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("GyroDropRide"));
}

// The drop tower's seat has its back to the pole: the pupil looks out over the land as the ring climbs, on the screen
// as the gaze chose the tower from home and in the viewer with the head at rest. The seat lay on the pole's near side,
// and the pupil faced the red pole between two seat backs.
class E152001009Seat : public VrMenuLessonTest {
protected:
    /// Boards the drop tower from home by the gaze.
    void board(const String& mode) {
        enter("e152001009", mode);
        const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("MainPanel");
        driver.waitFor([&] { return panel->alpha() == 0 && driver.find("Points")->active(); }, "the park", 40);
        dwellOn("GyroDropRide");
        driver.waitFor([&] { return panel->alpha() == 1; }, "what to watch for", 8);
        ASSERT_EQ(driver.find("Player")->parent(), driver.find("GyroDropPoint"));
    }
    /// How squarely the view's heading points at the pole: 1 straight at it, below 0 with the pole behind.
    float towardThePole() {
        const Node& eye = Camera::main()->node();
        Vec3 ahead = eye.forward(), toPole = driver.find("DropTower/Pole")->position() - eye.position();
        ahead.y = toPole.y = 0;
        return dot(ahead.normalized(), toPole.normalized());
    }
};

TEST_F(E152001009Seat, OnTheScreenTheRiderLooksAwayFromThePoleAsChosen) {
    board("3D로 보기");
    EXPECT_LT(towardThePole(), 0);
}

TEST_F(E152001009Seat, InTheViewerTheRiderLooksAwayFromThePoleAtRest) {
    board("VR로 보기");
    EXPECT_LT(towardThePole(), 0) << "as chosen";
    driver.rest();
    EXPECT_LT(towardThePole(), 0) << "at rest";
}

// In the viewer on a small tablet and on a phone, once the drop tower's or the Viking ship's ride has ended, the pupil
// looks down at either ride button and sees both whole in each eye.
class E152001009RideEnd : public VrMenuLessonTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(E152001009RideEnd, BothButtonsLieInEachEyeWhicheverThePupilLooksAt) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter("e152001009", "VR로 보기");
    const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("MainPanel");
    driver.waitFor([&] { return panel->alpha() == 0 && driver.find("Points")->active(); }, "the park", 40);
    for (const auto& [ride, seconds] : {std::pair{"GyroDropRide", 38.0f}, std::pair{"VikingRide", 28.0f}}) {
        dwellOn(ride);
        driver.wait(seconds);
        for (const char* looked : {"ReplayBtn", "HouseBtn"}) {
            driver.gaze(looked);
            driver.wait(0.2f);  // before the dwell chooses
            Sight::lookAgain();
            for (const char* button : {"ReplayBtn", "HouseBtn"})
                EXPECT_EQ(outsideEachEye(*driver.find(button)), List<String>{}) << ride << ", looking at " << looked;
            driver.checksLetterSizes = true;  // and their words still read there
            EXPECT_NO_THROW(driver.checkScreen()) << ride << ", looking at " << looked;
            driver.checksLetterSizes = false;
        }
        driver.wait(2);  // the eyes rest on the home button
        ASSERT_TRUE(driver.find("Points")->active()) << ride;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E152001009RideEnd, testing::Values(std::pair(1024, 600), std::pair(1280, 720)),
                         [](const auto& info) { return formatText("W{0}x{1}", info.param.first, info.param.second); });

// As a ride's words come in, the pupil still looks down as at the ride's point that the gaze chose it by: the words
// keep clear of the menu's home and exit buttons, on the screen and in each eye of the viewer, where they lay over
// both.
TEST_F(E152001009Opening, ARidesWordsKeepClearOfTheMenusButtonsAsTheGazeChoseIt) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e152001009", mode);
            const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("MainPanel");
            driver.waitFor([&] { return panel->alpha() == 0 && driver.find("Points")->active(); }, "the park", 40);
            for (const char* ride : {"GyroDropRide", "VikingRide"}) {
                dwellOn(ride);
                driver.waitFor([&] { return panel->alpha() == 1; }, "what to watch for", 8);
                Sight::lookAgain();
                for (const char* button : {"HomeBtn", "ExitBtn"}) expectApartInEachEye("MainPanel", button);
                dwellOn("HouseBtn");
                driver.wait(1);
                ASSERT_TRUE(driver.find("Points")->active()) << ride;
            }
        }
    }
}

// As the ride's words come in again after the replay, the pupil still looks down at the ride buttons that the gaze
// chose it by: the words keep clear of both, and of the menu's home and exit buttons, on the screen and in each eye of
// the viewer, where for two seconds they lay over "다시 타기".
TEST_F(E152001009Opening, ARidesWordsOnTheReplayKeepClearOfTheRideButtons) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e152001009", mode);
            const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("MainPanel");
            driver.waitFor([&] { return panel->alpha() == 0 && driver.find("Points")->active(); }, "the park", 40);
            dwellOn("VikingRide");
            driver.wait(28);
            ASSERT_EQ(panel->alpha(), 0) << "the ride is over";
            dwellOn("ReplayBtn");
            driver.waitFor([&] { return panel->alpha() == 1; }, "what to watch for again", 8);
            Sight::lookAgain();
            for (const char* button : {"ReplayBtn", "HouseBtn", "HomeBtn", "ExitBtn"})
                expectApartInEachEye("MainPanel", button);
        }
    }
}

// The menu's home and exit buttons, which hung on the title's lower corners, keep clear of it and of the start button,
// whole in each eye of the viewer.
TEST_F(E152001009Opening, ItsHomeAndExitKeepClearOfTheTitle) {
    expectTheMenusSideButtonsWholeAndClear("e152001009", {});
}

}  // namespace
}  // namespace vq::app::e152001009
