#include <algorithm>
#include <map>

#include "frameworks/future_tech/pupil_test.h"
#include "lessons/c00/c000300003/space.h"
#include "tools/drive/globe_lands.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300003 {

/// How many of the clips sounding now bear this name.
static int soundingNow(const String& name) {
    int count = 0;
    for (const Shared<AudioClip>& clip : AudioSource::sounding()) count += clip->name() == name;
    return count;
}

class SpaceInEachMode : public FuturePlayOnEachScreen<> {
protected:
    void trainTheCustomers() {
        for (int n = 1; n <= 3; ++n) {
            choose("customer" + toText(n) + "InfoIcon");
            choose("OkBtn" + toText(n));
        }
        choose("startBtn");
        for (int n = 1; n <= 3; ++n) {
            choose("TrainingBtn" + toText(n), 40);
            driver.waitFor([&] { return common()->Scene3Score() == 50 * n; }, "the training's points", 30);
            EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), toText(50 * n));
        }
        driver.untilScene("Space_Scene_4", 20);
    }

    /// Out in space the dark reaches down to the horizon all round, and the Earth below shows lands on the face turned
    /// to the ship, where a daylight glow ringed the horizon and the Earth was a bare blue ball.
    void expectDarkSpaceAndTheEarthsLands() {
        const Atmosphere& space = Environment::atmosphere();
        for (const Color colour : {space.skyColor, space.horizonColor, space.groundColor})
            EXPECT_LT((colour.r + colour.g + colour.b) / 3, 0.1f) << "a bright sky in space";
        // The stars twinkle beyond the Earth, where some shone before its face.
        driver.wait(1);
        const Bounds stars = driver.get<Particles>("Stars")->bounds();
        EXPECT_GT(stars.min().z, driver.get<Renderer>("Earth")->bounds().max().z) << "stars before the Earth";
        const Vec3 earth = driver.find("Earth")->position(), ship = Camera::main()->node().position();
        const List<std::pair<String, float>> lands = risesOfLands(driver, "Earth", "Earth");
        EXPECT_GE(lands.size(), 3);
        for (const auto& [land, rise] : lands) {
            SCOPED_TRACE(land);
            EXPECT_GT(rise, 0.02f) << "sunk into the Earth";
            EXPECT_LT(rise, 0.15f) << "of the radius out of the Earth";
            const Vec3 way = (driver.find(land)->position() - earth).normalized();
            EXPECT_GT(dot(way, (ship - earth).normalized()), std::cos(toRadians(50.0f))) << "on the far side";
        }
    }

    /// The station's module stands round the pupil, its walls beyond every point to look at, and its window onto the
    /// Earth lies behind the point that names it, where the points hung over a bare plain under the sky.
    void expectTheStationRoundThePoints() {
        const Vec3 eye = Camera::main()->node().position();
        List<Vec3> inside = {eye};
        for (int i = 0; i < 4; ++i) inside.add(driver.find("Point_" + toText(i))->position());
        for (const char* wall : {"Station/WallN", "Station/WallS", "Station/WallE", "Station/WallW"}) {
            const Node& plane = *driver.find(wall);
            const Vec3 inward = (Vec3(0, plane.position().y, 0) - plane.position()).normalized();
            for (const Vec3 point : inside) EXPECT_GT(dot(point - plane.position(), inward), 0.5f) << "beyond " << wall;
        }
        const Vec3 toWindow = (driver.find("Station/Window")->position() - eye).normalized();
        const Vec3 toPoint = (driver.find("Point_3")->position() - eye).normalized();
        EXPECT_GT(dot(toWindow, toPoint), std::cos(toRadians(15.0f))) << "the window lies away from its point";
    }

    /// Gazes at every stone still whole while they can be shot; returns the hits.
    int shootStones() {
        driver.waitFor([&] { return armed("Stone_0"); }, "the stones", 40);
        int hits = 0;
        for (int i = 0; i < 6; ++i) {
            const String stone = "Stone_" + toText(i);
            if (driver.get<c000300003_Space5Stone>(stone)->isClicked || !armed(stone)) continue;
            driver.gaze(stone);
            driver.wait(0.7f);
            hits += driver.get<c000300003_Space5Stone>(stone)->isClicked;
        }
        return hits;
    }
};

TEST_P(SpaceInEachMode, PlaysByGazeFromTheChoiceToTheStamp) {
    // Every text on the way reads on each screen, the smallest tablet's too and in each eye of its viewer: the
    // customers' info buttons, the names under the health graphs' bars and the hints to look stood under 12 pixels high
    // there.
    driver.checksLetterSizes = true;
    begin("c000300003", mode());
    playOpeningAndCapsules("Space_Scene_2", "Space_Scene_3");
    const int capsules = common()->Scene2Score();
    trainTheCustomers();
    driver.untilScene("Space_Scene_5", 30);
    expectDarkSpaceAndTheEarthsLands();
    const int hits = shootStones();
    EXPECT_GT(hits, 0);
    driver.untilScene("Space_Scene_6", 50);
    const int missions = 150 + 30 * hits;
    EXPECT_EQ(common()->Scene3Score(), missions);
    expectTheStationRoundThePoints();
    for (int i = 0; i < 4; ++i) {
        choose("Point_" + toText(i), 20);
        driver.until("PointUI_" + toText(i), 2);
    }
    driver.waitFor([&] { return driver.find("rank")->activeInHierarchy(); }, "the stamp", 60);
    driver.gaze("scoreImage");  // the board stands where the film did
    EXPECT_EQ(common()->Scene3Score(), missions + 40);
    driver.wait(1);
    EXPECT_EQ(driver.text("score3Text"), toText(missions + 40) + " 점");
    EXPECT_TRUE(driver.isVisible(capsules + missions + 40 >= 390 ? "rankS" : "rankB"));
    EXPECT_FALSE(driver.find("rankA")->activeInHierarchy()) << "the space board gives no A";
    driver.untilScene("Main", 15);
}

INSTANTIATE_TEST_SUITE_P(Modes, SpaceInEachMode, playsOnEachScreen(), playName);

class SpaceStones : public FuturePupil {};

TEST_F(SpaceStones, TheEndingStartsOnceWhenTheClipEndsJustAfterTheLastHit) {
    begin("c000300003", "Btn_2D");
    common()->setScene3Score(150);
    Scenes::load("Space_Scene_5");
    driver.untilScene("Space_Scene_5");
    Log::record();
    driver.waitFor([&] { return armed("Stone_5"); }, "the stones", 40);
    for (const Ref<c000300003_Space5Stone>& stone : findComponents<c000300003_Space5Stone>()) {
        stone->Run();
        stone->Run();  // a second hit does nothing
    }
    driver.wait(1);
    EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), "330");
    driver.get<c000300003_Space5Anim>()->EndAnim();  // before the last hit's ending, 2 s after it
    EXPECT_FALSE(armed("Stone_0"));
    driver.wait(1.5f);  // past the call that the last hit planned
    EXPECT_EQ(soundingNow("05-09-03"), 1) << "one mission panel, one narration";
    driver.untilScene("Space_Scene_6", 15);
    driver.wait(2);
    EXPECT_EQ(Log::count("Space Scene 6 Load"), 1);
    EXPECT_EQ(common()->Scene3Score(), 330);
}

class SpaceSight : public FuturePlayOnEachScreen<> {};

// Out in space the laser sight shows in the middle of the view, in each eye of the viewer, a ring wide enough to see
// round what the pupil aims at, and stays there as the head turns: it was a dot of a few pixels far ahead.
TEST_P(SpaceSight, TheLaserSightStandsRoundTheAimAsTheHeadTurns) {
    begin("c000300003", mode());
    common()->setScene3Score(150);
    Scenes::load("Space_Scene_5");
    driver.untilScene("Space_Scene_5");
    driver.waitFor([&] { return driver.find("laser_Target")->activeInHierarchy(); }, "the laser sight", 40);
    expectTheLaserSightRoundTheAim(driver, String(mode()) == "Btn_VR");
}

INSTANTIATE_TEST_SUITE_P(Modes, SpaceSight, playsOnEachScreen(), playName);

class SpaceCustomers : public FuturePlayOnEachScreen<> {
protected:
    /// At the training centre, once each customer's health was looked at, the training starts.
    void startTheTraining() {
        begin("c000300003", mode());
        Scenes::load("Space_Scene_3");
        driver.untilScene("Space_Scene_3");
        for (int n = 1; n <= 3; ++n) {
            choose("customer" + toText(n) + "InfoIcon");
            choose("OkBtn" + toText(n));
        }
        choose("startBtn");
    }

    /// What `area` shows in each eye meets no customer's name there.
    void expectClearOfTheNames(const std::map<Eye, Rect>& area, const String& what) {
        for (int other = 1; other <= 3; ++other) {
            const String name = "customer" + toText(other) + "Name/Tag";
            for (const auto& [eye, tag] : areaInEachEye(*driver.find(name)))
                EXPECT_FALSE(area.contains(eye) && area.at(eye).overlaps(tag)) << what << " meets " << name;
        }
    }
};

/// The health graphs stay once shown, so the next customers' OK buttons stand over them: never over a title.
TEST_P(SpaceCustomers, EachOkButtonStandsClearOfTheHealthGraphsTitle) {
    begin("c000300003", mode());
    Scenes::load("Space_Scene_3");
    driver.untilScene("Space_Scene_3");
    for (int n = 1; n <= 3; ++n) {
        const String who = "customer" + toText(n);
        choose(who + "InfoIcon");
        const String ok = "OkBtn" + toText(n);
        driver.waitFor([&] { return armed(ok); }, ok + " to be armed", 30);
        driver.step();
        Sight::lookAgain();
        const Ref<RayButton> button = driver.get<RayButton>(ok);
        for (int g = 1; g <= 3; ++g) {
            const String graph = "customer" + toText(g) + "InfoGraph";
            for (const Ref<Graphic>& title : driver.find(graph + "/Face/Title")->getAllInChildren<Graphic>()) {
                for (const DrawnShape& words : DrawnRecord::of(*title)) {
                    for (const DrawnShape& plate : DrawnRecord::of(*button->plate))
                        EXPECT_FALSE(words.eye == plate.eye && words.alpha > 0.05f && plate.alpha > 0.05f &&
                                     plate.area.overlaps(words.area))
                            << ok << " lies on " << graph << "'s title";
                }
            }
        }
        choose(ok);
    }
}

// Each customer's profile stands below the customers' names beyond it, on the screen and in each eye of the viewer,
// where it stood before them and hid the middle one's.
TEST_P(SpaceCustomers, EachProfileStandsClearOfTheCustomersNames) {
    begin("c000300003", mode());
    Scenes::load("Space_Scene_3");
    driver.untilScene("Space_Scene_3");
    for (int n = 1; n <= 3; ++n) {
        choose("customer" + toText(n) + "InfoIcon");
        const String ok = "OkBtn" + toText(n);
        driver.waitFor([&] { return armed(ok); }, ok + " to be armed", 30);
        driver.step();
        Sight::lookAgain();
        const std::map<Eye, Rect> profile = areaInEachEye(*driver.find("customer" + toText(n) + "Info/Face"));
        ASSERT_FALSE(profile.empty());
        // Seen aslant from where the pupil chose it, the card's corners reach past its edge's middle: its area meets
        // no name's words.
        for (int other = 1; other <= 3; ++other) {
            const String name = "customer" + toText(other) + "Name/Tag/Text";
            for (const auto& [eye, words] : areaInEachEye(*driver.find(name)))
                EXPECT_FALSE(profile.contains(eye) && profile.at(eye).overlaps(words)) << n << " meets " << name;
        }
        choose(ok);
    }
}

// Each customer's training card is as tall as its words and stands below the customers' names beyond it, on the
// screen and in each eye of the viewer: its top lay over the foot of the middle customer's name.
TEST_P(SpaceCustomers, EachTrainingCardStandsClearOfTheCustomersNames) {
    startTheTraining();
    for (int n = 1; n <= 3; ++n) {
        const String button = "TrainingBtn" + toText(n);
        driver.waitFor([&] { return armed(button); }, button + " to be armed", 40);
        driver.step();
        Sight::lookAgain();
        const std::map<Eye, Rect> card = areaInEachEye(*driver.find("customer" + toText(n) + "Training/Face"));
        ASSERT_FALSE(card.empty());
        expectClearOfTheNames(card, "training " + toText(n));
        choose(button, 40);
        driver.waitFor([&] { return common()->Scene3Score() == 50 * n; }, "the training's points", 30);
    }
}

// At night before the launch, in the opening and at the training centre, the dark reaches down to the horizon, where a
// white glow lay along it.
class SpaceNight : public FuturePupil {};

TEST_F(SpaceNight, IsDarkDownToTheHorizonBeforeTheLaunch) {
    begin("c000300003", "Btn_2D");
    expectANightSky("Space_Scene_1");
    Scenes::load("Space_Scene_3");
    driver.untilScene("Space_Scene_3");
    expectANightSky("Space_Scene_3");
}

// Each customer's figure, in every pose of the training, stands below the customer's name, on the screen and in each
// eye of the viewer: the top of its bubble lay over the foot of the name, over the letters of the first one's.
TEST_P(SpaceCustomers, EachFigureStandsBelowTheCustomersName) {
    begin("c000300003", mode());
    Scenes::load("Space_Scene_3");
    driver.untilScene("Space_Scene_3");
    const auto expectFiguresBelowTheNames = [&](const String& when) {
        driver.step();
        Sight::lookAgain();
        for (int n = 1; n <= 3; ++n) {
            for (int pose = 1; pose <= 4; ++pose) {
                const String figure = "character" + toText(n) + "_" + toText(pose) + "/Figure";
                const std::map<Eye, Rect> drawn = areaInEachEye(*driver.find(figure));
                for (int other = 1; other <= 3; ++other) {
                    const String name = "customer" + toText(other) + "Name/Tag";
                    for (const auto& [eye, area] : areaInEachEye(*driver.find(name)))
                        EXPECT_FALSE(drawn.contains(eye) && drawn.at(eye).overlaps(area))
                            << figure << " meets " << name << " " << when;
                }
            }
        }
    };
    for (int n = 1; n <= 3; ++n) {
        const String icon = "customer" + toText(n) + "InfoIcon";
        driver.waitFor([&] { return armed(icon); }, icon + " to be armed", 30);
        expectFiguresBelowTheNames("at rest");
        driver.gaze(icon);
        expectFiguresBelowTheNames("looking at " + icon);
        driver.wait(2.2f);
        choose("OkBtn" + toText(n));
    }
    choose("startBtn");
    for (int n = 1; n <= 3; ++n) {
        const String button = "TrainingBtn" + toText(n);
        choose(button, 40);
        for (int frame = 0; frame < 4; ++frame) {
            driver.wait(1.5f);
            expectFiguresBelowTheNames("in training " + toText(n));
        }
        driver.waitFor([&] { return common()->Scene3Score() == 50 * n; }, "the training's points", 30);
    }
}

// The names under the health graphs' bars read on each screen and in each eye of the viewer, also those of a graph
// low at the side of the view while the pupil looks aside and down: in the viewer on a small tablet they stood under
// 12 pixels high there.
TEST_P(SpaceCustomers, TheHealthGraphsBarsReadAtTheSideOfTheView) {
    driver.checksLetterSizes = true;
    begin("c000300003", mode());
    Scenes::load("Space_Scene_3");
    driver.untilScene("Space_Scene_3");
    for (int n = 1; n <= 3; ++n) {
        choose("customer" + toText(n) + "InfoIcon");
        // The pupil looks aside and down while the customer's graph opens beside the others.
        driver.turn(15, -5);
        driver.wait(3);
        for (const float yaw : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
            driver.turn(yaw, -10);
            driver.wait(0.5f);
        }
        choose("OkBtn" + toText(n));
    }
}

// The card that tells of each training's end, and the mission's after the last, reads on each screen and in each eye
// of the viewer, below the customers' names: squeezed into a card too low for them, its words stood 11 pixels high on
// a small tablet.
TEST_P(SpaceCustomers, EachTrainingsEndReadsBelowTheCustomersNames) {
    driver.checksLetterSizes = true;
    startTheTraining();
    for (int n = 1; n <= 3; ++n) {
        choose("TrainingBtn" + toText(n), 40);
        const String card = n < 3 ? "customer" + toText(n) + "TrainingCompleted" : "missionCompleted";
        for (const String& shown : n < 3 ? List<String>{card} : List<String>{"customer3TrainingCompleted", card}) {
            const Ref<Node> panel = driver.find(shown);
            driver.waitFor([&] { return panel->activeInHierarchy(); }, shown, 30);
            driver.wait(0.6f);  // wholly open
            Sight::lookAgain();
            for (const char* words : {"/Face/Title", "/Face/Text"})
                EXPECT_GE(letterPixels(*driver.get<Text>(shown + words)), ScreenCheck::smallestLetters)
                    << shown << words;
            const std::map<Eye, Rect> face = areaInEachEye(*driver.find(shown + "/Face"));
            ASSERT_FALSE(face.empty()) << shown;
            expectClearOfTheNames(face, shown);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SpaceCustomers, playsOnEachScreen(), playName);

// Each customer's health graph, as the pupil sees it beside the profile, is lowest where the profile tells of a
// weakness: the painter's bars stood near alike, and the child's muscles, which the profile calls weak, highest.
class SpaceHealth : public FuturePupil {};

TEST_F(SpaceHealth, EachGraphIsLowestWhereItsProfileTellsOfAWeakness) {
    begin("c000300003", "Btn_2D");
    Scenes::load("Space_Scene_3");
    driver.untilScene("Space_Scene_3");
    const struct {
        const char* need;
        const char* weakest;
    } customers[] = {{"심장이 조금 약해요", "심장"}, {"멀미를 잘 해요", "균형"}, {"근육이 아직 약해요", "근육"}};
    for (int n = 1; n <= 3; ++n) {
        const String who = "customer" + toText(n);
        SCOPED_TRACE(who);
        choose(who + "InfoIcon");
        const Ref<Node> graph = driver.find(who + "InfoGraph");
        driver.waitFor([&] { return graph->activeInHierarchy(); }, "the graph", 10);
        driver.wait(0.6f);  // wholly open
        EXPECT_TRUE(contains(driver.text(who + "Info"), customers[n - 1].need)) << driver.text(who + "Info");
        String lowest;
        float lowestHeight = 1e9f;
        for (int bar = 1; bar <= 3; ++bar) {
            const String path = who + "InfoGraph/Face/Bars/Bar_" + toText(bar);
            const std::vector<DrawnShape> drawn = DrawnRecord::of(*driver.get<Image>(path));
            ASSERT_FALSE(drawn.empty()) << path << " is not drawn";
            const float height = drawn.front().area.height;
            EXPECT_GT(height, 4) << path;
            if (height < lowestHeight) lowestHeight = height, lowest = driver.text(path + "/Label");
        }
        EXPECT_EQ(lowest, customers[n - 1].weakest);
        choose("OkBtn" + toText(n));
    }
}

// In the station each point's panel, open while the pupil still looks at the point, stands whole in sight and clear
// of the thing it tells of, on each screen and in each eye of the viewer: it stood before the sleeping bag, the table,
// the bike and the window onto the Earth, hiding them.
class SpaceStation : public FuturePlayOnEachScreen<> {};

TEST_P(SpaceStation, EachPointsPanelLeavesItsThingInSight) {
    driver.checksLetterSizes = true;
    begin("c000300003", mode());
    common()->setScene3Score(330);
    Scenes::load("Space_Scene_6");
    driver.untilScene("Space_Scene_6");
    const char* things[] = {"Station/SleepingBag", "Station/Table", "Station/Bike", "Station/Window"};
    for (int i = 0; i < 4; ++i) {
        const String panel = "PointUI_" + toText(i);
        SCOPED_TRACE(panel);
        choose("Point_" + toText(i), 20);
        driver.waitFor([&] { return driver.find(panel)->activeInHierarchy(); }, panel, 5);
        driver.wait(0.7f);  // wholly open
        Sight::lookAgain();
        const std::map<Eye, Rect> face = areaInEachEye(*driver.find(panel + "/Face"));
        const std::map<Eye, Rect> thing = areaInEachEye<Renderer>(*driver.find(things[i]));
        ASSERT_FALSE(face.empty());
        ASSERT_FALSE(thing.empty()) << things[i] << " is out of sight";
        for (const auto& [eye, area] : face)
            EXPECT_FALSE(thing.contains(eye) && thing.at(eye).overlaps(area)) << panel << " lies before " << things[i];
        const bool viewer = String(mode()) == "Btn_VR";
        EXPECT_EQ(viewer ? outsideEachEye(*driver.find(panel)) : outsideTheScreen(*driver.find(panel)), List<String>());
        driver.untilHidden(panel, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SpaceStation, playsOnEachScreen(), playName);

}  // namespace vq::app::c000300003
