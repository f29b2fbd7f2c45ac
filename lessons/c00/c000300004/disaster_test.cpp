#include "lessons/c00/c000300004/disaster.h"
#include "frameworks/future_tech/pupil_test.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300004 {

class DisasterPupil : public FuturePupil {
protected:
    int mission() { return common()->Scene3Score(); }

    /// Chooses `name` and waits until the mission score has become `score`.
    void chooseFor(const String& name, int score, float timeout = 60) {
        choose(name, timeout);
        driver.waitFor([&] { return mission() == score; }, name + "'s points", 15);
    }

    /// Starts the lesson at `scene` with the given mission score, as the scenes before it would leave it.
    void startAt(const char* scene, int score) {
        begin("c000300004", "Btn_2D");
        common()->setScene3Score(score);
        Scenes::load(scene);
        driver.untilScene(scene);
    }
};

class DisasterInEachMode : public FuturePlayOnEachScreen<DisasterPupil> {};

TEST_P(DisasterInEachMode, PlaysByGazeFromTheChoiceToTheEnd) {
    // Every text on the way reads on each screen, the smallest tablet's too and in each eye of its viewer: the five
    // sites' names and signal hints, the words under their films, the far wrecks' hints, the signal in the ruins, the
    // targets under the drones and the choice panels stood under 12 pixels high there. The hints that swell and shrink
    // over a site, a sign and a drone's target read at the smallest of their pulse, where they stood 11 px high.
    driver.checksLetterSizes = true;
    begin("c000300004", mode());
    playOpeningAndCapsules("Disaster_Scene_2", "Disaster_Scene_3");
    const int capsules = common()->Scene2Score();
    EXPECT_GT(capsules, 0);
    driver.untilScene("Disaster_Scene_4", 25);

    // Four sites each open their film and earn 30 at their button; the fifth leads on.
    const char* sites[] = {"vitalOffice", "vitalApt", "vitalSubway", "vitalSchool"};
    for (int i = 0; i < 4; ++i) {
        choose(String(sites[i]) + "/Point", 20);
        EXPECT_FALSE(driver.find(String(sites[i]) + "/Flare")->activeInHierarchy()) << "the site's flare has flown";
        EXPECT_TRUE(driver.isVisible("video" + toText(i + 1) + "Canvas"));
        const Ref<VideoPlayer> film = driver.get<VideoPlayer>("video" + toText(i + 1) + "Canvas/Face/Screen/Film");
        driver.waitFor([&] { return film->isPlaying(); }, "the site's film", 3);
        EXPECT_TRUE(film->url().ends_with(formatText("4Movie{0}.mp4", i + 1))) << film->url();
        chooseFor("video" + toText(i + 1) + "CanvasBtn", 30 * (i + 1), 20);
        EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), toText(30 * (i + 1)));
    }
    choose("vitalAnother/Point", 20);
    driver.untilScene("Disaster_Scene_5", 10);

    // A wrong way costs 10, the right one earns 30; the robot stops at each wreck until it is chosen.
    EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), "120");
    choose("vitalSign/Point", 20);
    chooseFor("LoadPoint_1", 110, 20);
    driver.gaze("LoadPoint_1");  // spent: no second charge
    driver.wait(4.5f);
    EXPECT_EQ(mission(), 110);
    chooseFor("LoadPoint_2", 140);
    choose("RobotBtn", 10);
    for (int i = 0; i < 3; ++i) chooseFor("Wreck_" + toText(i), 160 + 20 * i, 30);
    driver.untilScene("01.LoadingScene", 15);
    driver.untilScene("Disaster_Scene_6", 15);

    // The ride stops at three wrecks; each earns 20.
    for (int i = 0; i < 3; ++i) chooseFor("Wreck_" + toText(i), 220 + 20 * i, 40);
    driver.until("missionClear", 5);
    driver.untilScene("Disaster_Scene_7", 15);

    // The water: one wrong, then the right; then the drones, each target in time.
    chooseFor("WaterBtn_0", 250, 40);
    chooseFor("WaterBtn_2", 260);
    choose("droneBtn", 30);
    for (int n = 1; n <= 3; ++n) chooseFor("Target_" + toText(n), 260 + 20 * n, 30);
    driver.waitFor([&] { return Scenes::activeName() != "Disaster_Scene_7"; }, "scene 8", 20);
    EXPECT_EQ(Scenes::activeName(), "Disaster_Scene_8") << "a drone that did its work leads on directly";

    // The robot: a wrong one costs 10, the right one opens its panel, whose button brings the board.
    driver.untilScene("Disaster_Scene_8");
    chooseFor("RobotBtn_0", 310, 20);
    choose("RobotBtn_2");
    choose("RobotInfoBtn", 20);
    driver.waitFor([&] { return driver.find("rank")->activeInHierarchy(); }, "the stamp", 40);
    EXPECT_EQ(mission(), 360);
    driver.wait(2.5f);
    EXPECT_EQ(driver.text("score3Text"), "360 점");
    EXPECT_EQ(driver.text("totalText"), toText(capsules + 360) + " 점");
    const int total = capsules + 360;
    EXPECT_TRUE(driver.isVisible(total >= 450 ? "rankS" : total >= 400 ? "rankA" : "rankB"));
    driver.untilScene("Main", 40);
}

INSTANTIATE_TEST_SUITE_P(Modes, DisasterInEachMode, playsOnEachScreen(), playName);

TEST_F(DisasterPupil, DronesLeftAloneEndBySelfAndReachTheLastSceneThroughTheLoadingScene) {
    startAt("Disaster_Scene_7", 200);
    chooseFor("WaterBtn_2", 210, 40);
    choose("droneBtn", 30);
    driver.waitFor([&] { return driver.find("Target_1")->activeInHierarchy(); }, "the first target", 30);
    // Nobody looks: each drone times out in turn, and the next one still comes on.
    driver.turn(0, 60);
    driver.waitFor([&] { return driver.find("Target_2")->activeInHierarchy(); }, "the second drone's turn", 30);
    driver.waitFor([&] { return driver.find("Target_3")->activeInHierarchy(); }, "the third drone's turn", 30);
    driver.untilScene("01.LoadingScene", 30);
    driver.untilScene("Disaster_Scene_8", 15);
    EXPECT_EQ(mission(), 210) << "a timeout earns nothing";
}

TEST_F(DisasterPupil, ALateDroneStillTakesItsTurn) {
    startAt("Disaster_Scene_7", 0);
    const auto manager = driver.get<c000300004_Disaster7Manager>();
    const auto drone2 = driver.get<c000300004_Disaster7Drone2Anim>();
    // Drone 2 reaches its wait only after drone 1 has handed over to it: it must keep moving.
    manager->startTurn(2, manager->drone2Anim, manager->target2);
    drone2->Frame165();
    EXPECT_EQ(manager->drone2Anim->speed, 0.5f);
    // Before its turn the wait holds it.
    const auto drone3 = driver.get<c000300004_Disaster7Drone3Anim>();
    drone3->Frame200();
    EXPECT_EQ(manager->drone3Anim->speed, 0);
}

// All along the ride the vital sign stands clear of the survivor's raised hand and of the wrecks' hints, where it lay
// behind the hand on the same line of sight and the two plates showed one over the other.
TEST_F(DisasterPupil, TheSurvivorsHandAndTheVitalSignStandApartAlongTheRide) {
    startAt("Disaster_Scene_6", 0);
    int seen = 0;
    const auto apart = [&] {
        Sight::lookAgain();
        if (!driver.isVisible("vitalSign/Heart/Plate")) return;
        const Rect sign = *Sight::screenArea(*driver.find("vitalSign/Heart/Plate"));
        for (const char* other :
             {"Survivor/Figure/Plate", "Wreck_0/Fx/Hint/Plate", "Wreck_1/Fx/Hint/Plate", "Wreck_2/Fx/Hint/Plate"}) {
            if (!driver.isVisible(other)) continue;
            if (other == std::string_view("Survivor/Figure/Plate")) ++seen;
            EXPECT_FALSE(sign.overlaps(*Sight::screenArea(*driver.find(other))))
                << other << " at the mission's " << mission();
        }
    };
    for (int i = 0; i < 3; ++i) {
        const int score = 20 + 20 * i;
        driver.waitFor([&] { return armed("Wreck_" + toText(i)); }, "the wreck", 40);
        apart();
        choose("Wreck_" + toText(i), 40);
        driver.waitFor(
            [&] {
                apart();
                return mission() == score;
            },
            "the wreck's points", 15);
    }
    driver.waitFor(
        [&] {
            apart();
            return !driver.find("vitalSign")->activeInHierarchy();
        },
        "the sign's end", 15);
    EXPECT_GT(seen, 0) << "the hand and the sign were seen at once";
}

// At each of the ride's stops the sight's hint stands before the wreck that has come up to the pupil, where the wreck,
// nearer, cut the end of its words away.
TEST_F(DisasterPupil, TheSightsHintStandsBeforeEachWreckAtItsStop) {
    startAt("Disaster_Scene_6", 0);
    for (int i = 0; i < 3; ++i) {
        const String wreck = "Wreck_" + toText(i);
        driver.waitFor([&] { return armed(wreck); }, wreck, 40);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("sightCanvas/Hint/Plate"));
        const Rect hint = *Sight::screenArea(*driver.find("sightCanvas/Hint/Plate"));
        const float hintDepth = driver.find("sightCanvas/Hint/Plate")->position().z;
        for (const char* part : {"Slab", "Bar"}) {
            Node& model = *driver.find(wreck + "/" + part);
            if (hint.overlaps(*Sight::screenArea(model)))
                EXPECT_LT(hintDepth, model.get<MeshRenderer>()->bounds().min().z) << wreck << "'s " << part;
        }
        choose(wreck, 40);
        driver.waitFor([&] { return mission() == 20 + 20 * i; }, wreck + "'s points", 15);
    }
}

// Over the choice of the water and of the robot the mission score stands clear of the panel, and the sight's hint clear
// of the buttons' eyes at the height of their pulse, where the score's digits lay under the panel's top corner and the
// hint's plate on the middle button's eyes.
TEST_F(DisasterPupil, TheChoicePanelsLeaveTheScoreAndTheSightsHintClear) {
    struct Row {
        const char* scene;
        const char* panel;
        const char* buttons;
    };
    begin("c000300004", "Btn_2D");
    for (const Row& row :
         {Row{"Disaster_Scene_7", "droneCanvas", "WaterBtn_"}, Row{"Disaster_Scene_8", "robotCanvas", "RobotBtn_"}}) {
        SCOPED_TRACE(row.scene);
        Scenes::load(row.scene);
        driver.untilScene(row.scene);
        driver.waitFor([&] { return armed(row.buttons + String("1")); }, "the choice", 40);
        driver.wait(0.6f);  // the panel has grown to its size
        Sight::lookAgain();
        const auto area = [&](const String& name) {
            const std::optional<Rect> shown = Sight::screenArea(*driver.find(name));
            EXPECT_TRUE(shown) << name << " is not in sight";
            return shown.value_or(Rect());
        };
        EXPECT_FALSE(area("scoreCanvas").overlaps(area(row.panel + String("/Face"))));
        const Rect hint = area("sightCanvas/Hint/Plate");
        for (int i = 0; i < 3; ++i) {
            const Rect eyes = area(row.buttons + toText(i) + "/Face/Fx");
            const Rect pulsed{eyes.x - eyes.width * 0.1f, eyes.y - eyes.height * 0.1f, eyes.width * 1.2f,
                              eyes.height * 1.2f};
            EXPECT_FALSE(hint.overlaps(pulsed)) << row.buttons << i;
        }
    }
}

// Over the map of the rescue robot's ways the mission score reads whole, where the map's top corner hid its digits.
TEST_F(DisasterPupil, TheRobotsMapLeavesTheScoreClear) {
    startAt("Disaster_Scene_5", 120);
    choose("vitalSign/Point", 20);
    driver.waitFor([&] { return armed("LoadPoint_1"); }, "the ways", 20);
    driver.gaze("mapCanvas/Face/Title");
    driver.wait(0.3f);  // well before a dwell ends
    Sight::lookAgain();
    const std::optional<Rect> score = Sight::screenArea(*driver.find("scoreCanvas")),
                              map = Sight::screenArea(*driver.find("mapCanvas/Face"));
    ASSERT_TRUE(score && map);
    EXPECT_FALSE(score->overlaps(*map));
}

// A wrong way, water or robot, once chosen, shows a cross before its name, where it showed the same tick as the right
// one while the narration said it was wrong.
TEST_F(DisasterPupil, AWrongWayWaterOrRobotShowsACrossOnceChosen) {
    begin("c000300004", "Btn_2D");
    struct Row {
        const char* scene;
        const char* before;  ///< what opens the choice, if anything
        const char* button;
        const char* shown;
    };
    for (const Row& row : {Row{"Disaster_Scene_5", "vitalSign/Point", "LoadPoint_1", "❌ 무너진 다리"},
                           Row{"Disaster_Scene_7", nullptr, "WaterBtn_1", "❌ 탄산수"},
                           Row{"Disaster_Scene_8", nullptr, "RobotBtn_0", "❌ 바퀴 로봇"}}) {
        SCOPED_TRACE(row.scene);
        Scenes::load(row.scene);
        driver.untilScene(row.scene);
        if (row.before) choose(row.before, 20);
        choose(row.button, 40);
        const Ref<Node> chosen = driver.find(row.button + String("/Face/Caption/Chosen"));
        EXPECT_TRUE(chosen->activeInHierarchy());
        EXPECT_FALSE(driver.find(row.button + String("/Face/Caption/Init"))->activeInHierarchy());
        EXPECT_EQ(chosen->get<Text>()->text(), row.shown);
    }
}

TEST_F(DisasterPupil, ALoopSoundThatIsMissingLeavesTheRideGoing) {
    startAt("Disaster_Scene_6", 0);
    const auto manager = driver.get<c000300004_Disaster6Manager>();
    driver.waitFor([&] { return bool(manager->vitalSound); }, "the vital sign's loop", 10);
    manager->vitalSound->destroy();
    for (int i = 0; i < 3; ++i) chooseFor("Wreck_" + toText(i), 20 + 20 * i, 40);
    EXPECT_FALSE(driver.find("vitalSign")->activeInHierarchy());
    driver.untilScene("Disaster_Scene_7", 15);
}

}  // namespace vq::app::c000300004
