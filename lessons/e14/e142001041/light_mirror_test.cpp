#include <gtest/gtest.h>

#include "lessons/e14/e142001041/light_mirror.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e142001041 {
namespace {

using Game = MainController;

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
int burst(Driver&) { return LifeBarController::Instance()->balloonCount(); }

float degreesBetween(Vec3 a, Vec3 b) {
    return toDegrees(std::acos(std::clamp(dot(a.normalized(), b.normalized()), -1.f, 1.f)));
}

void findBoth(Driver& driver) {
    driver.launch("e142001041");
    driver.until("PanelMarker", 10);
    driver.marker("Laser", -0.6f, 0);
    driver.wait(1);
    EXPECT_EQ(driver.get<MainController>()->gameState, Game::eGAME_INIT) << "one sheet is not enough";
    driver.marker("Mirror", 0.7f, 0, 30);
    driver.waitFor([&] { return driver.get<MainController>()->gameState == Game::eGAME_TUTORIAL_0; }, "page 1", 5);
    driver.wait(0.5f);
}

/// Moves and turns the mirror sheet, as a pupil does, until the reflected beam has burst one more balloon.
bool aimUntilABurst(Driver& driver, float from, float to) {
    const int before = burst(driver);
    const Ref<LaserController> laser = driver.get<LaserController>();
    for (const Vec2 place : {Vec2(0.7f, 0), Vec2(0.7f, 0.3f), Vec2(0.7f, -0.3f), Vec2(0.5f, 0.2f), Vec2(0.9f, -0.2f)}) {
        for (float angle = from; angle <= to; angle += 1.5f) {
            driver.marker("Mirror", place.x, place.y, angle);
            driver.wait(0.05f);
            if (burst(driver) > before) return true;
            // Kept too long on the car, the laser cools down before it fires again.
            if (!laser->canShoot) driver.waitFor([&] { return laser->canShoot; }, "the laser cooled", 12);
        }
    }
    return false;
}

// The catalogue's card draws the turret's beam turned by the mirror onto a balloon behind a wall, and the first preview
// the turret shooting its beam, where a torch stood for both.
TEST(E142001041, TheCatalogueDrawsTheTurretAndItsBeam) {
    Driver driver;
    expectDrawnPreviews(driver, "e142001041", 3, {{0, "레이저를 비추는 포탑"}});
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SC/e142001041");
    EXPECT_GE(thumbnail->draw.where([](const Figure& figure) { return figure.color == Color::hex(0xff3b3b); }).size(),
              2)
        << "the beam before and after the mirror";
}

// The angle shown on the mirror is large enough to read on a 1024 x 600 tablet, where its letters were 5 px high.
TEST(E142001041, TheMirrorsAngleCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    findBoth(driver);
    driver.until("AngleText", 2);
    driver.wait(0.5f);
}

// The beam leaves the mirror at the angle it came in, within the laser sheet's plane, and the number shown on the
// mirror is the angle between the two beams.
TEST(E142001041, TheBeamReflectsAtTheAngleShown) {
    Driver driver;
    findBoth(driver);
    for (const float angle : {20.f, 35.f, 50.f}) {
        driver.marker("Mirror", 0.7f, 0, angle);
        driver.wait(0.2f);
        const List<Vec3>& points = driver.get<LineRenderer>("Beam")->points;
        ASSERT_GE(points.size(), 5) << "reflected once at least";
        const Vec3 in = points[2] - points[0], out = points[4] - points[3];
        const Ref<Collider> mirror = driver.get<Collider>("MirrorReflection");
        const Vec3 normal = mirror->node().forward();
        EXPECT_NEAR(degreesBetween(-in, normal), degreesBetween(out, normal), 0.5f) << angle;
        EXPECT_NEAR(dot(out.normalized(), driver.find("Laser")->forward()), 0, 1e-3f) << "in the laser sheet's plane";
        const float shown = std::stof(std::string(driver.get<Text>("AngleText/Text")->text()));
        EXPECT_NEAR(shown, degreesBetween(-in, out), 1.01f) << angle;
    }
}

/// The lowest and highest points of what the node draws, in the frame of another node.
std::pair<Vec3, Vec3> extentIn(Node& node, Node& frame) {
    const Bounds local = node.get<Renderer>()->localBounds();
    Vec3 low(INFINITY, INFINITY, INFINITY), high(-INFINITY, -INFINITY, -INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = local.min() + local.size * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec3 there = frame.toLocalPoint(node.toWorldPoint(at));
        low = Vec3(std::min(low.x, there.x), std::min(low.y, there.y), std::min(low.z, there.z));
        high = Vec3(std::max(high.x, there.x), std::max(high.y, there.y), std::max(high.z, there.z));
    }
    return {low, high};
}

// The car that overheats the laser stands on four wheels at its body's corners, the body clear of the ground, where a
// wheelless box stood for it.
TEST(E142001041, TheCarStandsOnFourWheels) {
    Driver driver;
    findBoth(driver);
    const Ref<Node> car = driver.find("Car");
    const auto [bodyLow, bodyHigh] = extentIn(*driver.find("Car/Body"), *car);
    EXPECT_GT(bodyLow.y, 0.005f) << "the body above the ground";
    int corners = 0;
    for (const Ref<Node>& wheel : car->children()) {
        if (wheel->name() != "Wheel") continue;
        const auto [low, high] = extentIn(*wheel, *car);
        EXPECT_NEAR(low.y, 0, 0.002f) << "on the ground";
        EXPECT_GT(high.y, bodyLow.y) << "under the body's edge";
        const Vec3 middle = (low + high) / 2;
        corners |= (middle.x > 0 ? 1 : 2) << (middle.z > 0 ? 0 : 2);
    }
    EXPECT_EQ(corners, 0b1111) << "one wheel at each corner";
}

// Marker search, the pages and the two hands-on steps, then stage 1 won by bursting seven standing balloons with the
// mirror; the next stage's button leads on.
TEST(E142001041, PlaysTheTutorialAndWinsTheFirstStage) {
    Driver driver;
    findBoth(driver);
    const Ref<MainController> game = driver.get<MainController>();
    const auto said = [&](const char* name) { return driver.get<Text>(name)->text(); };
    driver.wait(1);
    EXPECT_EQ(said("TextStage"), "1 / 5");
    EXPECT_TRUE(said("CanvasDialogue/Text").starts_with("장애물이 있어")) << said("CanvasDialogue/Text");
    for (const Game::EGameState page : {Game::eGAME_TUTORIAL_1, Game::eGAME_TUTORIAL_2, Game::eGAME_TUTORIAL_3_PLAY1}) {
        driver.tap("ButtonNext");
        driver.waitFor([&] { return game->gameState == page; }, "the next page", 5);
    }
    // The mirror sheet is in view, so the second step follows at once.
    driver.waitFor([&] { return game->gameState == Game::eGAME_TUTORIAL_4_PLAY2; }, "the second step", 2);
    EXPECT_TRUE(aimUntilABurst(driver, 0, 120)) << "the reflected beam reaches the tutorial balloon";
    driver.waitFor([&] { return game->gameState == Game::eGAME_TUTORIAL_5; }, "page 4", 5);
    EXPECT_TRUE(game->isCompleteTutorial3_4);
    driver.wait(1);
    EXPECT_EQ(said("TextStage"), "4 / 5");
    EXPECT_EQ(said("CanvasDialogue/Text").find("1. 레이저는"), String::npos) << "the first warning page";
    driver.wait(4);
    EXPECT_NE(said("CanvasDialogue/Text").find("1. 레이저는"), String::npos) << "the second page after 4 s";
    EXPECT_EQ(said("CanvasDialogue/Text").find("2. 자동차를"), String::npos);
    driver.tap("ButtonNext");
    driver.waitFor([&] { return game->gameState == Game::eGAME_TUTORIAL_6; }, "page 5", 5);
    driver.tap("ButtonStart");
    driver.waitFor([&] { return game->gameState == Game::eGAME_EASY; }, "stage 1", 5);
    driver.wait(1);
    EXPECT_TRUE(shows(driver, "GameEasy"));
    EXPECT_FALSE(driver.isVisible("TextStage")) << "the number of page 5 stays with the pages";
    for (int i = 0; i < 16 && burst(driver) < 7; ++i) {
        driver.wait(2.5f);
        aimUntilABurst(driver, 0, 150);
    }
    ASSERT_GE(burst(driver), 7);
    driver.waitFor([&] { return shows(driver, "ButtonGameNormal"); }, "stage 1 won", 5);
    EXPECT_GE(burst(driver), 7);
    EXPECT_FALSE(game->gameOverCheck->isGameOver);
    EXPECT_NE(said("TextAlert").find("1단계를 통과하셨습니다."), String::npos);
    driver.tap("ButtonGameNormal");
    driver.waitFor([&] { return game->gameState == Game::eGAME_NORMAL; }, "stage 2", 5);
    EXPECT_EQ(burst(driver), 0);
    EXPECT_FLOAT_EQ(BalloonHealth::moveSpeed, 0.15f);
}

// A drifting balloon that reaches the line ends the stage; retry starts it again. The stage bar leads to a stage
// that can still be won or lost after a loss.
TEST(E142001041, ABalloonAtTheLineLosesTheStage) {
    Driver driver;
    findBoth(driver);
    const Ref<MainController> game = driver.get<MainController>();
    driver.marker("Mirror", 0.7f, 0, 170);  // the beam away from the field
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[2]->node());
    driver.waitFor([&] { return game->gameState == Game::eGAME_HARD; }, "stage 3", 5);
    driver.waitFor([&] { return shows(driver, "ButtonGameReTry"); }, "the loss", 90);
    EXPECT_TRUE(game->gameOverCheck->isGameOver);
    // The light green of the result's first words stands out from its box, where it lay faint on white.
    driver.wait(0.5f);
    const Ref<Text> result = driver.get<Text>("TextAlert");
    EXPECT_NE(result->text().find("<color=#86FF6F>안타깝네요!"), String::npos) << result->text();
    EXPECT_GE(letterContrast(*result, Color::hex(0x86FF6F)), 4.5f);
    EXPECT_GE(letterContrast(*result), 4.5f) << "the words after them";
    EXPECT_FALSE(game->laserController->startDrawing);
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[1]->node());
    driver.waitFor([&] { return game->gameState == Game::eGAME_NORMAL; }, "stage 2", 5);
    driver.wait(1);
    EXPECT_FALSE(game->gameOverCheck->isGameOver);
    driver.waitFor([&] { return shows(driver, "ButtonGameReTry"); }, "a second loss, from the stage bar", 120);
    driver.tap("ButtonGameReTry");
    driver.waitFor([&] { return !shows(driver, "ButtonGameReTry"); }, "the retry", 5);
    EXPECT_EQ(game->gameState, Game::eGAME_NORMAL);
}

// The restart button above the home button starts the same stage again, and wears a sign of its own: with the home
// sign the pupil saw two ways home.
TEST(E142001041, TheRestartButtonDoesNotLookLikeTheWayHome) {
    Driver driver;
    findBoth(driver);
    const Ref<MainController> game = driver.get<MainController>();
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[1]->node());
    driver.waitFor([&] { return game->gameState == Game::eGAME_NORMAL; }, "stage 2", 5);
    driver.until("ButtonRestart");
    const auto sign = [&](const char* button) { return driver.get<Image>(String(button) + "/Icon")->sprite(); };
    EXPECT_TRUE(sign("ButtonRestart") != sign("ButtonHome"));
    EXPECT_TRUE(sign("ButtonRestart") == Assets::find<Texture>("icon_replay"));
    driver.tap("다시 시작");
    driver.wait(1);
    EXPECT_EQ(game->gameState, Game::eGAME_NORMAL);
    EXPECT_TRUE(driver.isVisible("ButtonHome"));
}

// On the car the heat rises five times faster than it falls; leaving the car hotter than the start locks the turret
// for the heat's value in seconds, and then it fires again by itself.
TEST(E142001041, TheCarOverheatsTheLaser) {
    Driver driver;
    findBoth(driver);
    const Ref<LaserController> laser = driver.get<LaserController>();
    float onCar = -1;
    for (float angle = 0; angle <= 150 && onCar < 0; angle += 0.5f) {
        driver.marker("Mirror", 0.7f, 0, angle);
        driver.step();
        if (laser->overheatTimer > 0) onCar = angle;
    }
    ASSERT_GE(onCar, 0) << "some turn of the mirror sends the beam onto the car";
    const float start = laser->overheatTimer;
    driver.wait(0.3f);
    EXPECT_NEAR(laser->overheatTimer - start, 1.5f, 0.2f);
    EXPECT_TRUE(shows(driver, "Overheat"));
    const float heat = laser->overheatTimer;
    driver.marker("Mirror", 0.7f, 0, onCar + 40);
    driver.wait(0.1f);
    EXPECT_FALSE(laser->canShoot) << "locked";
    EXPECT_TRUE(driver.get<LineRenderer>("Beam")->points.empty());
    driver.wait(heat - 0.4f);
    EXPECT_FALSE(laser->canShoot);
    driver.waitFor([&] { return laser->canShoot; }, "the cool-down", 1);
    EXPECT_FALSE(shows(driver, "Overheat"));
}

// Inside an obstacle a balloon flickers under another name: the limit line does not count it; outside it does.
TEST(E142001041, ABalloonInsideAnObstacleIsShielded) {
    Driver driver;
    findBoth(driver);
    const Ref<MainController> game = driver.get<MainController>();
    driver.find("GameEasy")->show();
    const Ref<BalloonSpawnController> spawner = driver.get<BalloonSpawnController>();
    spawner->RemoveSpawnedBalloon();
    spawner->SpawnBalloonTutorial();
    const Ref<Node> balloon = spawner->listBalloonSpawned[0];
    const Ref<Node> body = balloon->find("GeoSphere01");
    const Ref<Node> pillar = driver.find("GameEasy")->find("Pillar/Guard");
    balloon->setPosition(pillar->position() - body->position() + balloon->position());
    driver.wait(0.2f);
    EXPECT_EQ(body->name(), "AVOID_LASER");
    EXPECT_TRUE(body->get<BalloonHealth>()->isTriggerEnter);
    // Both the pillar and the line: still shielded.
    const Ref<Node> line = driver.find("PlaneGameOverCheck");
    pillar->parent()->setPosition(line->position() - Vec3(0, 0.06f, 0));
    balloon->setPosition(line->position() - body->position() + balloon->position());
    driver.wait(0.2f);
    EXPECT_FALSE(game->gameOverCheck->isGameOver) << "the line does not see a shielded balloon";
    pillar->parent()->setPosition(Vec3(-0.2f, 0, 0.6f));
    driver.wait(0.2f);
    EXPECT_EQ(body->name(), "GeoSphere01");
    balloon->setPosition(balloon->position() + Vec3(0, 0.001f, 0));
    driver.find("PlaneGameOverCheck")->hide();
    driver.step();
    driver.find("PlaneGameOverCheck")->show();
    driver.wait(0.2f);
    EXPECT_TRUE(game->gameOverCheck->isGameOver) << "an ordinary balloon at the line ends the stage";
}

// In a stage one finger slides the turret sideways, within its rail's ends, and the beam follows it.
TEST(E142001041, AFingerSlidesTheTurretWithinItsRail) {
    Driver driver;
    findBoth(driver);
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
    const Ref<MainController> game = driver.get<MainController>();
    driver.waitFor([&] { return game->gameState == Game::eGAME_EASY; }, "stage 1", 5);
    driver.wait(1);
    const Ref<Node> turret = driver.find("TurretLaser");
    const Vec3 muzzleBefore = driver.find("Muzzle")->position();
    driver.strokeAt(Vec2(640, 330), {{200, 0}});
    EXPECT_NEAR(turret->localPosition().z, 200 * 0.005f, 0.05f);
    EXPECT_EQ(turret->localPosition().x, 0);
    EXPECT_GT(distance(driver.find("Muzzle")->position(), muzzleBefore), 0.05f);
    driver.strokeAt(Vec2(300, 330), {{900, 0}});
    EXPECT_FLOAT_EQ(turret->localPosition().z, 2.3f) << "held at the rail's end";
}

}  // namespace
}  // namespace vq::app::e142001041

namespace vq::app::e142001041 {
namespace {

TEST(E142001041Parts, TheClockTheCountAndTheSpawnPatterns) {
    Driver driver;
    driver.scene("- Empty: {}");
    const Ref<Node> panel = Node::create("TimerPanel");
    const Ref<Text> text = Node::create("TimerText", panel)->add<Text>();
    const Ref<TimeCount> clock = Node::create("Clock")->add<TimeCount>();
    clock->textTimer = text;
    for (const auto& [seconds, shown] : {std::pair{59.7f, "00:59"}, {60.f, "01:00"}, {3725.f, "62:05"}}) {
        clock->timer = seconds;
        clock->DisplayTime();
        EXPECT_EQ(text->text(), shown) << seconds;
    }

    const Ref<LifeBarController> bar = Node::create("Bar")->add<LifeBarController>();
    driver.step();
    bar->setBalloonCount(3);
    bar->setBalloonCount(-1);
    EXPECT_EQ(bar->balloonCount(), 3) << "a negative count changes nothing";

    // Four normal points: the last is never used, and no point twice in a row. Eight easy points: each once.
    const Ref<BalloonSpawnController> spawner = Node::create("Spawner")->add<BalloonSpawnController>();
    spawner->parentTransform = Node::create("Root");
    spawner->balloonPrefab = Node::create("Balloon");
    spawner->balloonPrefab->hide();
    for (int i = 0; i < 4; ++i) {
        spawner->listSpawnPosition.add(Node::create(formatText("Normal{0}", i)));
        spawner->listSpawnPosition.last()->setPosition(Vec3(float(i), 0, 0));
    }
    for (int i = 0; i < 8; ++i) {
        spawner->listEasySpawnPosition.add(Node::create(formatText("Easy{0}", i)));
        spawner->listEasySpawnPosition.last()->setPosition(Vec3(0, 0, float(i + 1)));
    }
    spawner->SpawnBalloon(12, false);
    driver.wait(31);
    ASSERT_EQ(spawner->listBalloonSpawned.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const float x = spawner->listBalloonSpawned[i]->position().x;
        EXPECT_LT(x, 2.5f) << "the last point is never drawn";
        if (i > 0) EXPECT_NE(x, spawner->listBalloonSpawned[i - 1]->position().x) << "twice in a row";
    }
    spawner->RemoveSpawnedBalloon();
    EXPECT_TRUE(spawner->listBalloonSpawned.empty());
    spawner->SpawnBalloon(15, true);
    driver.wait(40);
    std::set<float> used;
    for (const Ref<Node>& balloon : spawner->listBalloonSpawned) used.insert(balloon->position().z);
    EXPECT_EQ(spawner->listBalloonSpawned.size(), 8) << "as many as there are easy points";
    EXPECT_EQ(used.size(), 8) << "each easy point once";

    // With one normal point the pattern goes on instead of drawing for ever.
    spawner->RemoveSpawnedBalloon();
    spawner->listSpawnPosition.resize(1);
    spawner->SpawnBalloon(2, false);
    driver.wait(6);
    EXPECT_EQ(spawner->listBalloonSpawned.size(), 2);
}

// Closing the quit question lets the beam go on at once, and the mirror's arc may first show in a frame the beam
// meets it.
TEST(E142001041, AMirrorFoundWhileTheBeamIsOnShowsItsAngle) {
    Driver driver;
    driver.launch("e142001041");
    driver.until("PanelMarker", 10);
    driver.marker("Laser", -0.6f, 0);
    driver.wait(1);
    driver.tap("ButtonQuit");
    driver.until("ButtonQuitNo");
    driver.tap("ButtonQuitNo");
    driver.marker("Mirror", 0.7f, 0, 30);
    driver.wait(0.05f);
    EXPECT_NE(driver.text("AngleText/Text"), "-");
}

// The home button leads on from the marker search before the sheets were seen: the hint to aim at them stays, clear of
// the page's narration, until both are seen, and then the turret and the field show; the pages and stage 1 had run
// over an empty desk, with nothing to aim and no balloon to burst.
TEST(E142001041, AfterTheSearchIsSkippedTheHintStaysUntilTheSheetsAreSeen) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("e142001041");
        driver.until("PanelMarker", 10);
        driver.tap("ButtonHome");
        const Ref<MainController> game = driver.get<MainController>();
        driver.waitFor([&] { return game->gameState == Game::eGAME_TUTORIAL_0; }, "page 1", 5);
        driver.until("CanvasDialogue/Text", 5);
        driver.until("PanelMarker", 1);
        driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
        driver.waitFor([&] { return game->gameState == Game::eGAME_EASY; }, "stage 1", 5);
        driver.until("PanelMarker", 5);  // once the fade clears
        EXPECT_FALSE(driver.isVisible("TurretLaser"));
        EXPECT_FALSE(driver.isVisible("TextStage")) << "the number of page 1 stays with the pages";
        EXPECT_FALSE(Sight::screenArea(*driver.find("Hud/Timer"))
                         ->overlaps(*Sight::screenArea(*driver.find("PanelMarker/Frame"))))
            << "the clock's badge stands clear of the search frame";
        driver.marker("Laser", -0.6f, 0);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("PanelMarker")) << "one sheet is not enough";
        driver.marker("Mirror", 0.7f, 0, 30);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible("PanelMarker"));
        EXPECT_TRUE(driver.isVisible("TurretLaser"));
        EXPECT_TRUE(driver.isVisible("Stage/Ground"));
        // Lost, the sheets' content stays where they were last seen, and the hint does not come back.
        driver.marker("-");
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("TurretLaser"));
        EXPECT_FALSE(driver.isVisible("PanelMarker"));
    }
}

// The warning pages' tall box stands where the hint of a skipped search is: the hint waits under them until they are
// over, and is back for page 5, whose one line leaves it room. It lay half under the box from 1024 x 600 to 4:3. In
// the first hands-on step the hint stands for the mirror's guide, which lay over the top of the search frame.
TEST(E142001041, TheHintOfASkippedSearchWaitsUntilTheWarningPagesAreOver) {
    onEachScreen({{1024, 600}, {1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("e142001041");
        driver.until("PanelMarker", 10);
        driver.tap("ButtonHome");
        const Ref<MainController> game = driver.get<MainController>();
        while (game->gameState != Game::eGAME_TUTORIAL_5) {
            driver.until("ButtonNext", 5);
            driver.tap("ButtonNext");
            driver.wait(1.5f);
            if (game->gameState != Game::eGAME_TUTORIAL_3_PLAY1) continue;
            // The hint says what the mirror's guide of the first hands-on step would, over the top of its frame.
            driver.wait(1);
            const Ref<Node> guide = driver.find("MirrorGuide");
            EXPECT_FALSE(driver.isVisible(guide) &&
                         Sight::screenArea(*guide)->overlaps(*Sight::screenArea(*driver.find("PanelMarker/Frame"))))
                << "the mirror's guide lies over the search frame";
        }
        driver.until("TextStage", 5);
        EXPECT_EQ(driver.text("TextStage"), "4 / 5");
        driver.until("CanvasDialogue/Text", 5);
        EXPECT_FALSE(driver.isVisible("PanelMarker"));
        driver.wait(AudioTextController::alertTimes[0] + 1);
        EXPECT_TRUE(driver.text("CanvasDialogue/Text").find("1. ") != String::npos);
        EXPECT_FALSE(driver.isVisible("PanelMarker"));
        driver.wait(AudioTextController::alertTimes[1] + AudioTextController::alertTimes[2]);
        EXPECT_FALSE(driver.isVisible("CanvasDialogue"));
        EXPECT_TRUE(driver.isVisible("PanelMarker")) << "the warnings are over";
        driver.tap("ButtonNext");
        driver.waitFor([&] { return game->gameState == Game::eGAME_TUTORIAL_6; }, "page 5", 5);
        driver.until("CanvasDialogue/Text", 5);
        driver.until("PanelMarker", 2);
    });
}

// The mirror's guide belongs to the first hands-on step alone: left by the way back to page 3, the stage bar or the
// home button before the mirror sheet was seen, the step took it along, and it stood over a stage's result box.
TEST(E142001041, TheMirrorsGuideStaysWithTheFirstHandsOnStep) {
    for (const char* way : {"ButtonPrev", "the stage bar", "ButtonHome"}) {
        SCOPED_TRACE(way);
        Driver driver;
        findBoth(driver);
        driver.marker("-");
        const Ref<MainController> game = driver.get<MainController>();
        while (game->gameState != Game::eGAME_TUTORIAL_3_PLAY1) {
            driver.until("ButtonNext", 5);
            driver.tap("ButtonNext");
            driver.wait(1.5f);
        }
        ASSERT_TRUE(driver.isVisible("MirrorGuide"));
        if (String(way) == "the stage bar") {
            driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
        } else {
            driver.tap(way);
        }
        driver.waitFor([&] { return game->gameState != Game::eGAME_TUTORIAL_3_PLAY1; }, "the step left", 5);
        driver.wait(2);
        EXPECT_FALSE(driver.find("MirrorGuide")->activeInHierarchy()) << "state " << game->gameState;
    }
}

}  // namespace
}  // namespace vq::app::e142001041
