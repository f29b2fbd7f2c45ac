#include <gtest/gtest.h>

#include "lessons/e14/e141001038/mixture.h"
#include "tools/drive/driver.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/open_mouth.h"

namespace vq::app::e141001038 {
namespace {

using Game = MainController;

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

/// How many particles of each material a zone holds, in the order glass marble, red bean, millet, iron ball, salt.
std::array<int, 5> census(Driver& driver, const String& zone) {
    const Ref<MainController> game = driver.get<MainController>();
    std::array<int, 5> counts{};
    const Ref<Node> node = driver.find(zone);
    for (int i = 0; i < node->childCount(); ++i) {
        const int material = game->materialOf(*node->child(i));
        if (material >= 0) ++counts[material];
    }
    return counts;
}

struct Pupil {
    Driver& driver;

    Ref<MainController> game() { return driver.get<MainController>(); }

    void startWithoutTheMarker() {
        driver.launch("e141001038");
        driver.until("마커 없이 시작", 10);
        driver.tap("마커 없이 시작");
        driver.waitFor([&] { return game()->gameState == Game::eGAME_GLASS_MARBLE; }, "the first material", 30);
        driver.waitFor([&] { return shows(driver, "PanelRemainExplain"); }, "what is left", 3);
    }

    /// From the panel of what is left to the tool's start.
    void choose(const String& toolButton) {
        driver.tap("ButtonCloseExplain");
        EXPECT_TRUE(shows(driver, "PanelAlertUseMenu"));
        driver.tap(toolButton);
        EXPECT_FALSE(driver.get<Button>(toolButton)->interactable);
        driver.until("ButtonCloseIndicate", 2);
        driver.tap("ButtonCloseIndicate");
    }

    void shake(const String& sieve, int times) {
        std::vector<Vec2> moves{{150, 0}};
        for (int i = 0; i < times; ++i) moves.insert(moves.end(), {{-300, 0}, {300, 0}});
        driver.stroke(sieve, moves);
    }

    void succeed() {
        driver.waitFor([&] { return shows(driver, "PanelAlertGesture"); }, "the success", 30);
        driver.tap("ButtonAlertGestureClose");
    }

    void next(Game::EGameState state) {
        driver.tap("ButtonSelectMenuTool");
        driver.waitFor([&] { return game()->gameState == state; }, "the next material", 3);
        driver.waitFor([&] { return shows(driver, "PanelRemainExplain"); }, "what is left", 3);
    }
};

// Every material with its own tool: what is smaller than the holes goes through the sieves, the magnet takes only
// iron balls, the filter keeps the millet from the salt water, and boiling leaves the salt.
TEST(E141001038, SeparatesTheFiveMaterialsWithTheirToolsAndLeaves) {
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    const Ref<MainController> game = pupil.game();
    EXPECT_EQ(census(driver, "SpawnFloor"), (std::array<int, 5>{100, 100, 100, 100, 100}));

    pupil.choose("ButtonMenuToolBigEye");
    driver.wait(1);
    const std::array<int, 5> heap = census(driver, "SpawnBigEye");
    EXPECT_EQ(heap[0], 40);
    EXPECT_EQ(heap[1], 40) << "at rest only the finest grains go through";
    EXPECT_EQ(heap[3], 40);
    pupil.shake("seive_big_geo", 12);
    pupil.succeed();
    EXPECT_EQ(census(driver, "SpawnBigEye"), (std::array<int, 5>{40, 0, 0, 0, 0})) << "only the marbles stay";
    EXPECT_EQ(census(driver, "SpawnFloorUp")[0], 0);
    EXPECT_TRUE(game->distinguishGlassMarble);

    pupil.next(Game::eGAME_IRON_BALL);
    EXPECT_FALSE(shows(driver, "RemainBean"));
    EXPECT_EQ(census(driver, "SpawnFloor")[0], 0);
    pupil.choose("ButtonMenuToolMagnet");
    driver.wait(1);
    std::vector<Vec2> lowered{{0, -420}};
    lowered.resize(80, Vec2());
    driver.stroke("magnet_geo", lowered);
    pupil.succeed();
    const std::array<int, 5> onMagnet = census(driver, "SpawnMagnet");
    EXPECT_EQ(onMagnet, (std::array<int, 5>{0, 0, 0, 20, 0})) << "the magnet takes only iron balls";
    EXPECT_EQ(census(driver, "SpawnMagnetBowl")[3], 0);

    pupil.next(Game::eGAME_RED_BEAN);
    pupil.choose("ButtonMenuToolSmallEye");
    pupil.shake("Sieve_small_geo", 12);
    pupil.succeed();
    EXPECT_EQ(census(driver, "SpawnSmallEye"), (std::array<int, 5>{0, 30, 0, 0, 0}));

    pupil.next(Game::eGAME_MILLET);
    pupil.choose("ButtonMenuToolFilteringBoiling");
    EXPECT_TRUE(shows(driver, "CanvasIndicateStick"));
    driver.hold("Stick", 4);
    driver.waitFor([&] { return shows(driver, "CanvasIndicateBeaker"); }, "the beaker's turn", 3);
    driver.drag("filter_system_Beaker1", "BeakerTrigger");
    driver.waitFor([&] { return shows(driver, "FilterGlassWater"); }, "the water running through", 3);
    driver.waitFor([&] { return shows(driver, "PanelAlertGesture"); }, "the success", 30);
    const std::array<int, 5> kept = census(driver, "SpawnFilterBeaker2");
    // Kept inside the paper's cone, which is 0.12 across at its mouth and 0.08 deep, not beside it under the funnel.
    const Ref<Node> filter = driver.find("SpawnFilterBeaker2"), paper = driver.find("Paper");
    const Vec3 mouth = paper->localPosition() + Vec3(0, 0.04f, 0);
    for (int i = 0; i < filter->childCount(); ++i) {
        const Vec3 grain = paper->parent()->toLocalPoint(filter->child(i)->position());
        const float across = Vec2(grain.x - mouth.x, grain.z - mouth.z).length();
        EXPECT_LE(across, 0.06f * std::min(1.0f, 1 - (mouth.y - grain.y) / 0.08f) + 0.005f)
            << "outside the paper " << grain.x << "," << grain.y << "," << grain.z << " " << filter->child(i)->name();
    }
    pupil.succeed();
    EXPECT_EQ(kept[2], 30) << "the filter keeps the millet";
    EXPECT_EQ(kept[4], 0) << "the salt is dissolved";
    EXPECT_TRUE(game->distinguishSaltsReady);

    pupil.next(Game::eGAME_SALT);
    EXPECT_TRUE(shows(driver, "FilterSuccessBeaker")) << "only salt water is left";
    EXPECT_TRUE(shows(driver, "RemainSalt"));
    EXPECT_FALSE(shows(driver, "RemainMillet"));
    pupil.choose("ButtonMenuToolFilteringBoiling");
    driver.until("Lighter", 3);
    driver.tap("Lighter");
    EXPECT_FALSE(driver.isVisible("IndicateBoiling")) << "the lamp is lit: no more asking for the igniter";
    // The flame burns at the bare wick, the cap set down beside the lamp; at the end the cap goes back over it.
    const auto capped = [&] {
        for (const char* cap : {"BoilLampCapStart", "BoilLampCapEnd"}) {
            const Ref<Renderer> shape = driver.get<Renderer>(cap);
            if (shape->node().activeInHierarchy() && shape->bounds().contains(driver.find("Wick")->position()))
                return true;
        }
        return false;
    };
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("AlcholFire"));
    EXPECT_FALSE(capped()) << "the cap sits on the burning wick";
    driver.waitFor([&] { return census(driver, "SpawnBoil")[4] == 30; }, "the salt left in the dish", 8);
    pupil.succeed();
    EXPECT_FALSE(driver.isVisible("IndicateBoiling")) << "all done: no more asking for the igniter";
    EXPECT_TRUE(capped()) << "the flame put out under the cap";
    EXPECT_EQ(game->toolUseCount, 5);
    EXPECT_TRUE(shows(driver, "ButtonExitGame"));
    EXPECT_FALSE(shows(driver, "ButtonSelectMenuTool"));

    driver.tap("ButtonExitGame");
    driver.until("학습을 종료하시겠습니까?", 2);
    driver.tap("예");
    driver.untilScene("Main");
}

// The grains in a sieve keep within its round rim, at rest and shaken, where some lay in the corners of a square.
TEST(E141001038, TheGrainsStayWithinTheSievesRim) {
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    pupil.choose("ButtonMenuToolBigEye");
    const Ref<Node> sieve = driver.find("seive_big_geo"), grains = driver.find("SpawnBigEye");
    const float rim = driver.get<MeshRenderer>("seive_big_geo/Rim")->mesh()->bounds().extents().x;
    const auto outside = [&] {
        int count = 0;
        for (int i = 0; i < grains->childCount(); ++i) {
            const Vec3 grain = sieve->toLocalPoint(grains->child(i)->position());
            count += Vec2(grain.x, grain.z).length() > rim;
        }
        return count;
    };
    driver.wait(2);
    EXPECT_EQ(outside(), 0) << "at rest";
    pupil.shake("seive_big_geo", 4);
    driver.wait(1);
    EXPECT_EQ(outside(), 0) << "shaken";
}

// The funnel's ring is held on the stand's pole by an arm, where it hung in the air beside the pole.
TEST(E141001038, TheFunnelsRingIsHeldOnThePole) {
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    pupil.choose("ButtonMenuToolFilteringBoiling");
    const Ref<Renderer> ring = driver.get<Renderer>("Stand/Ring"), pole = driver.get<Renderer>("Stand/Pole");
    ASSERT_TRUE(ring->isVisible() && pole->isVisible());
    ASSERT_FALSE(ring->bounds().overlaps(pole->bounds()));
    List<String> holders;
    for (const Ref<Renderer>& part : driver.find("Stand")->getAllInChildren<Renderer>()) {
        if (part != ring && part != pole && part->isVisible() && part->bounds().overlaps(ring->bounds()) &&
            part->bounds().overlaps(pole->bounds()))
            holders.add(part->node().name());
    }
    EXPECT_FALSE(holders.empty()) << "nothing joins the ring to the pole";
}

// A wrong tool works as that tool, then fails; its button stays used, and the prompt and the tools come back.
TEST(E141001038, AWrongToolRunsAndThenAsksAgain) {
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    pupil.choose("ButtonMenuToolMagnet");
    std::vector<Vec2> lowered{{0, -420}};
    lowered.resize(80, Vec2());
    driver.stroke("magnet_geo", lowered);
    driver.waitFor([&] { return shows(driver, "PanelAlertUseMenu"); }, "the failure", 30);
    EXPECT_EQ(census(driver, "SpawnMagnet")[0], 0) << "glass marbles never go to the magnet";
    EXPECT_GT(census(driver, "SpawnMagnet")[3], 0);
    EXPECT_EQ(driver.get<Text>("PanelAlertUseText")->text(), "혼합물이 분리되지 않았습니다.\n다시 분리해 보세요!");
    EXPECT_FALSE(pupil.game()->distinguishIronBalls);
    driver.tap("ButtonAlertUseMenuClose");
    driver.waitFor([&] { return shows(driver, "PanelMenuTool"); }, "the tools again", 2);
    EXPECT_FALSE(driver.get<Button>("ButtonMenuToolMagnet")->interactable);
    EXPECT_TRUE(driver.get<Button>("ButtonMenuToolBigEye")->interactable);
    EXPECT_EQ(census(driver, "SpawnFloor")[0], 100) << "the mixture is back on the table";

    // Home starts the work over with all progress cleared.
    driver.tap("ButtonHome");
    driver.waitFor([&] { return pupil.game()->gameState == Game::eGAME_MARKER_SUCCESS; }, "home", 3);
    EXPECT_EQ(pupil.game()->toolUseCount, 0);
}

// The filter's two hints over the table are large enough to read on a 1024 x 600 tablet, where their letters were 9 px
// high; a wrong tool shows them as the right one does.
// The filter's beakers stand open at the top: seen from above, the mixture in the first and the floor of the second
// show through the mouth, where a milky lid lay over each.
TEST(E141001038, TheFiltersBeakersAreOpenAtTheTop) {
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    pupil.choose("ButtonMenuToolFilteringBoiling");
    driver.wait(0.5f);
    for (const char* beaker : {"filter_system_Beaker1", "FilterBeaker2"})
        expectOpenAtTheTop(driver, String(beaker) + "/Vessel/Glass");
}

TEST(E141001038, TheFiltersHintsCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    driver.checksLetterSizes = true;
    pupil.choose("ButtonMenuToolFilteringBoiling");
    driver.until("CanvasIndicateStick", 3);
    driver.wait(0.5f);
    driver.hold("Stick", 4);
    driver.until("CanvasIndicateBeaker", 3);
    driver.wait(0.5f);
}

// The stage chosen again or home in the middle of a tool's work put the tool away, and its hint with it, which lay on
// the tools once they showed again.
TEST(E141001038, AToolsHintGoesWithTheToolWhenTheWorkStartsAgain) {
    for (const char* away : {"StageMenu1", "ButtonHome"}) {
        SCOPED_TRACE(away);
        Driver driver;
        Pupil pupil{driver};
        pupil.startWithoutTheMarker();
        pupil.choose("ButtonMenuToolMagnet");
        EXPECT_TRUE(driver.isVisible("IndicateMagnet"));
        driver.tap(away);
        driver.waitFor([&] { return shows(driver, "PanelRemainExplain"); }, "what is left", 30);
        EXPECT_FALSE(driver.isVisible("IndicateMagnet"));
        driver.tap("ButtonCloseExplain");
        EXPECT_TRUE(driver.isVisible("ButtonMenuToolMagnet"));
        EXPECT_FALSE(driver.isVisible("IndicateMagnet"));
    }
}

// The stage chosen again while the tools are offered starts the material over from the panel of what is left, whose
// button lay on the tools until they were put away with the prompt.
TEST(E141001038, TheStageChosenAgainPutsTheToolsAwayUntilThePanelOfWhatIsLeftCloses) {
    Driver driver;
    Pupil pupil{driver};
    pupil.startWithoutTheMarker();
    driver.tap("ButtonCloseExplain");
    driver.tap("ButtonAlertUseMenuClose");
    EXPECT_TRUE(driver.isVisible("ButtonMenuToolMagnet"));
    driver.tap("StageMenu1");
    driver.waitFor([&] { return shows(driver, "PanelRemainExplain"); }, "what is left", 30);
    EXPECT_FALSE(shows(driver, "PanelMenuTool"));
    driver.tap("ButtonCloseExplain");
    EXPECT_TRUE(driver.isVisible("ButtonMenuToolMagnet"));
}

// The viewfinder that asks for the sheet shows the bowl printed on it, where its frame stood empty.
TEST(E141001038, TheGuideShowsTheBowlOnItsSheet) {
    Driver driver;
    driver.launch("e141001038");
    driver.until("마커 없이 시작", 10);
    expectTheGuideShowsItsCard(driver, "e141001038", "Mixture", "PanelMarker");
}

// On the printed sheet: the mixture lies on the marker, falls along the marker's own axis, and the model gestures are
// off while the marker is seen; a sieve can be shaken there too.
TEST(E141001038, PlaysOnTheMarker) {
    Driver driver;
    driver.launch("e141001038");
    driver.until("마커 없이 시작", 10);
    driver.marker("Mixture");
    const Ref<MainController> game = driver.get<MainController>();
    driver.waitFor([&] { return game->gameState == Game::eGAME_GLASS_MARBLE; }, "the first material", 30);
    EXPECT_TRUE(game->imgTargetControllerMixture->Tracked);
    EXPECT_FALSE(driver.get<ArGestureController>()->enabled());
    EXPECT_NEAR(distance(Physics::gravity, driver.find("Mixture")->forward()), 0, 1e-3f);
    EXPECT_TRUE(shows(driver, "SpawnFloor"));
    Pupil pupil{driver};
    pupil.choose("ButtonMenuToolBigEye");
    pupil.shake("seive_big_geo", 12);
    pupil.succeed();
    EXPECT_TRUE(game->distinguishGlassMarble);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.get<ArGestureController>()->enabled()) << "without the marker a finger turns the table";
}

}  // namespace
}  // namespace vq::app::e141001038

namespace vq::app::e141001038 {
namespace {

// The zones' points, the choice of what remains, and the moves that take one particle more than they are asked.
TEST(E141001038Parts, ZonesSelectionAndPartialMoves) {
    Driver driver;
    driver.launch("e141001038");
    driver.step();
    const Ref<MainController> game = driver.get<MainController>();
    EXPECT_FALSE(game->SelectTargetObject(true).salt);
    const MainController::SpawningObject all = game->SelectTargetObject(false);
    EXPECT_TRUE(all.glassMarble && all.redBean && all.millet && all.ironBall && all.salt);
    game->distinguishGlassMarble = game->distinguishIronBalls = game->distinguishRedBeans = true;
    game->distinguishMillets = game->distinguishSaltsReady = true;
    const MainController::SpawningObject none = game->SelectTargetObject(false);
    EXPECT_FALSE(none.glassMarble || none.redBean || none.millet || none.ironBall || none.salt)
        << "the salt is dissolved";

    const Ref<CompositeSpawnZone> both = Node::create("Both")->add<CompositeSpawnZone>();
    const Ref<SphereSpawnZone> near = Node::create("Near")->add<SphereSpawnZone>();
    const Ref<SphereSpawnZone> far = Node::create("Far")->add<SphereSpawnZone>();
    near->radius = far->radius = 0;
    far->node().setPosition(Vec3(0, 0, 10));
    both->spawnZones = {near};
    both->spawnZonesForToggle = {far};
    for (const float z : {0.f, 10.f, 0.f, 10.f}) EXPECT_EQ(both->SpawnPoint().z, z);

    const Ref<SpawnZone> from = game->spawnBigEye, to = game->spawnFloorUp;
    game->SpawnRemoveAll(from);
    Node::create("SpawnMarker", Ref<Node>(from->node()));
    game->run(game->SpawnRandomly(from, {true, false, false, false, false}, 10, false));
    driver.step();
    for (const auto& [count, moved] : {std::pair{0, 1}, {1, 2}, {30, 7}}) {
        const int before = census(driver, "SpawnFloorUp")[0];
        game->run(game->SpawnRemovePartial(from, {true, false, false, false, false}, to, count, false, 0));
        driver.wait(0.5f);
        EXPECT_EQ(census(driver, "SpawnFloorUp")[0] - before, moved) << count;
    }
    EXPECT_TRUE(game->CheckEmptyRemainSpawn(from, {true, false, false, false, false}));
    EXPECT_TRUE(driver.find("SpawnBigEye")->find("SpawnMarker")) << "a marker of the zone stays";
    game->SpawnRemoveAll(from);
    EXPECT_TRUE(driver.find("SpawnBigEye")->find("SpawnMarker"));
}

}  // namespace
}  // namespace vq::app::e141001038
