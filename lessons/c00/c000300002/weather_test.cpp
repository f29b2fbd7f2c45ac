#include "lessons/c00/c000300002/weather.h"
#include "engine/render/drawn_record.h"
#include "frameworks/future_tech/capsule_game.h"
#include "frameworks/future_tech/frame.h"
#include "frameworks/future_tech/pupil_test.h"
#include "frameworks/future_tech/score_board.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300002 {

class Weather : public FuturePupil {
protected:
    void playTasks() {
        choose("cloudBtn");
        choose("StartBtn");
        driver.wait(0.5f);
        EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(),
                  "30");  // the take-off's points are the first written
        driver.wait(0.6f);
        EXPECT_FALSE(driver.isVisible("cloudContent")) << "the analysis closes as the drone takes off";
        for (const char* target : {"target1", "target2", "target3"}) choose(target, 30);
        driver.untilScene("Weather_Scene_4", 60);
        EXPECT_EQ(common()->Scene3Score(), 180);
        // The position panel's button comes where the last rocket part was looked at: resting eyes leave it folded.
        driver.waitFor([&] { return armed("InfoBtn"); }, "InfoBtn to be armed", 40);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_FALSE(driver.find("openUI")->activeInHierarchy());
        choose("InfoBtn");
        // The opened panel shows the launch site's facts over its grown background.
        driver.until("openUI/Face/Text", 3);
        EXPECT_EQ(driver.text("openUI/Face"),
                  "🛰️ 발사 위치 확인\n위도 37.5°, 경도 127.0°\n구름 높이 3 km · 바람 약함\n발사하기 좋은 날씨예요.");
        choose("OkBtn");
        for (int step = 1; step <= 3; ++step) choose("rocketCanvas" + toText(step) + "Btn", 20);
        driver.untilScene("Weather_Scene_5");
        EXPECT_EQ(common()->Scene3Score(), 240);
        for (const char* target :
             {"CloudTarget_0", "CloudTarget_1", "CloudTarget_2", "RainTarget_0", "RainTarget_1", "RainTarget_2"}) {
            choose(target, 30);
        }
        driver.untilScene("Weather_Scene_6", 60);
        EXPECT_EQ(common()->Scene3Score(), 360);
    }
};

class WeatherInEachMode : public FuturePlayOnEachScreen<Weather> {};

TEST_P(WeatherInEachMode, PlaysByGazeFromTheChoiceToTheStamp) {
    // Every text on the way reads on each screen, the smallest tablet's too and in each eye of its viewer: the drones'
    // names and the clouds' hints far off, the launch site's facts, the last rocket step and the marks over the city
    // stood under 12 pixels high there.
    driver.checksLetterSizes = true;
    begin("c000300002", mode());
    driver.wait(0.2f);
    EXPECT_EQ(Stereo::isActive(), String(mode()) == "Btn_VR");
    const int shot = playOpeningAndCapsules("Weather_Scene_2", "Weather_Scene_3");
    EXPECT_GT(shot, 0);
    const int capsules = common()->Scene2Score();
    EXPECT_GT(capsules, 0);
    playTasks();
    driver.until("rank", 20);
    EXPECT_EQ(driver.text("score2Text"), toText(capsules) + " 점");
    EXPECT_EQ(driver.text("score3Text"), "360 점");
    EXPECT_EQ(driver.text("totalText"), toText(capsules + 360) + " 점");
    EXPECT_TRUE(driver.isVisible(capsules + 360 >= 500 ? "rankS" : capsules + 360 >= 450 ? "rankA" : "rankB"));
    driver.untilScene("Main", 15);
    EXPECT_FALSE(FutureCommon::Instance()) << "the common object goes with the lesson";
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, WeatherInEachMode, playsOnEachScreen(), playName);

// Under the mission that hangs over the city, the boards of the cloud's study stand clear of it, on the screen and in
// each eye of the viewer: the weather's board, the cloud's and the analysis's result each ran onto the mission's foot.
class WeatherBoardsInEachMode : public FuturePlayOnEachScreen<Weather> {};

TEST_P(WeatherBoardsInEachMode, TheCloudsBoardsStandClearOfTheMission) {
    begin("c000300002", mode());
    Scenes::load("Weather_Scene_3");
    driver.untilScene("Weather_Scene_3");
    const auto expectBelowTheMission = [&](const String& board) {
        driver.waitFor([&] { return driver.find(board)->worldScale().x >= driver.find(board)->worldScale().y; },
                       board + " open", 10);
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(board + "/Face"));
        const std::map<Eye, Rect> mission = areaInEachEye(*driver.find("missionCanvas/Face"));
        for (const auto& [eye, area] : areaInEachEye(*driver.find(board + "/Face")))
            EXPECT_FALSE(mission.contains(eye) && mission.at(eye).overlaps(area)) << board << " meets the mission";
    };
    expectBelowTheMission("tempCanvas");
    driver.waitFor([&] { return armed("cloudBtn"); }, "cloudBtn to be armed", 30);
    expectBelowTheMission("cloudCanvas");
    choose("cloudBtn");
    expectBelowTheMission("cloudSearching");
    driver.waitFor([&] { return armed("StartBtn"); }, "StartBtn to be armed", 30);
    expectBelowTheMission("cloudContent");
}

INSTANTIATE_TEST_SUITE_P(Modes, WeatherBoardsInEachMode, playsOnEachScreen(), playName);

// On a small tablet's screen the opening's marks and the capsule game's practice, level and score read clearly.
class WeatherOnASmallTablet : public Weather {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_F(WeatherOnASmallTablet, ReadsTheOpeningAndTheCapsuleGameOnTheScreen) {
    driver.checksLetterSizes = true;
    begin("c000300002", "Btn_2D");
    driver.until("centerPoint", 30);
    choose("tutorialOKBtn");
    driver.waitFor([&] { return armed("startBtn"); }, "startBtn to be armed", 60);
    choose("startBtn");
    driver.untilScene("Weather_Scene_2");
    // The game's boards, the title before the practice and the first level's card after it, each read only while it
    // shows, were 9 to 12 pixels high.
    const auto readsTheBoard = [&](const String& board) {
        driver.until(board + "/Face/Text", 30);
        driver.wait(1.2f);
        for (const char* part : {"/Face/Title", "/Face/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(board + part)), 12) << board << part;
    };
    readsTheBoard("titleCanvas");
    driver.until("tutorialCanvas", 60);
    driver.until("LevelCaption", 30);
    choose("tutorialCapsuleObj");
    readsTheBoard("level1Canvas");
    // The capsules then fly in from afar, small until they come near; the score beside them reads at once.
    driver.checksLetterSizes = false;
    driver.until("scoreCanvas/Caption", 30);
    driver.wait(1);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "scoreCanvas/")) << fault;
    // Nor as the pupil looks up after the capsules, where its caption stood just under 12 pixels high.
    driver.turn(0, 21.5f);
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("scoreCanvas/Caption")), 12) << "looking up";
    driver.turn(0, -21.5f);
    // Come near, each capsule shows what it holds on its tag, where the sign stood 6 pixels high.
    driver.wait(4);
    int tags = 0;
    for (const char* id : {"10", "11", "12", "13"}) {
        const String tag = String("Capsule") + id + "/Tag/Plate/Text";
        if (!driver.isVisible(tag)) continue;
        ++tags;
        EXPECT_GE(letterPixels(*driver.get<Text>(tag)), 12) << tag;
    }
    EXPECT_GT(tags, 0) << "the capsules are in sight";
}

// The mission that hangs high over the drought-struck city, told on a small board, stood 10 pixels high on a small
// tablet: the pupil looks up at it, and it reads; and so does the word to wait while the cloud is analysed.
TEST_F(WeatherOnASmallTablet, ReadsTheMissionOverTheCity) {
    begin("c000300002", "Btn_2D");
    Scenes::load("Weather_Scene_3");
    driver.untilScene("Weather_Scene_3");
    driver.until("missionCanvas/Face/Text", 30);
    driver.wait(1);
    driver.gaze("missionCanvas/Face/Text");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const char* part : {"missionCanvas/Face/Title", "missionCanvas/Face/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(part)), 12) << part;
    // So does the word to wait while the cloud is analysed, which stood 11 pixels high.
    choose("cloudBtn");
    driver.until("cloudSearching/Face/Text", 10);
    driver.gaze("cloudSearching/Face/Text");
    driver.wait(0.3f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("cloudSearching/Face/Text")), 12);
}

TEST_F(WeatherOnASmallTablet, NamesTheWayOutLargeEnoughWhereThePupilLooksAtIt) {
    begin("c000300002", "Btn_2D");
    driver.gaze("Exit");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Exit/")) << fault;
    EXPECT_FALSE(driver.get<c00030000_ExitBtn>()->isClicked) << "a look shorter than the dwell";
}

/// The cycler's order, read once a second, for a given number of images.
static String cycle(Driver& driver, int count, int seconds) {
    const Ref<Node> holder = Node::create("Cycler");
    holder->setActive(false);
    const Ref<c000300002_Weather4ImageChange> cycler = holder->add<c000300002_Weather4ImageChange>();
    for (int i = 0; i < count; ++i) {
        cycler->images.add(Node::create("Image_" + toText(i), holder));
        cycler->images.last()->hide();  // as the scene gives them
    }
    holder->setActive(true);
    String seen;
    for (int second = 0; second <= seconds; ++second) {
        for (int i = 0; i < count; ++i) {
            if (cycler->images[i]->active()) seen += toText(i);
        }
        seen += ' ';
        driver.wait(1);
    }
    holder->destroy();
    return seen;
}

TEST(WeatherRocket, TheImagesCycleBackAndForthAndOneImageStaysStill) {
    Driver driver;
    driver.scene("- Camera: {tag: MainCamera, Camera: {}}");
    EXPECT_EQ(cycle(driver, 4, 7), "1 2 3 2 1 0 1 2 ");
    EXPECT_EQ(cycle(driver, 2, 3), "1 0 1 0 ");
    EXPECT_EQ(cycle(driver, 1, 2), "0 0 0 ");
    EXPECT_EQ(cycle(driver, 0, 1), "  ");
}

class WeatherScenes : public FuturePupil {};

TEST_F(WeatherScenes, ACapsuleWithoutABoardImageStillScoresOnce) {
    begin("c000300002", "Btn_2D");
    Scenes::load("Weather_Scene_2");
    driver.untilScene("Weather_Scene_2");
    const Ref<CapsuleObj> capsule = driver.get<CapsuleObj>("Capsule10");
    capsule->index = 9;  // beyond the four images of stage 1
    const int before = common()->Scene2Score();
    Log::record();
    capsule->Run();
    capsule->Run();
    driver.wait(0.5f);
    EXPECT_EQ(common()->Scene2Score(), before + capsule->score) << "scored once";
    EXPECT_EQ(Log::count("board image 9"), 2) << "each call names the missing image, and nothing breaks";
    EXPECT_EQ(capsule->node().layer(), Layers::standard) << "out of the ring's reach";
}

// The launch step's card has its heading at its top, as the other steps' cards do, and its words above its button:
// the heading and the words sat in the middle of the whole card, under an empty band a third of its height.
TEST_F(WeatherScenes, TheLaunchStepsCardStartsAtItsTop) {
    begin("c000300002", "Btn_2D");
    Scenes::load("Weather_Scene_4");
    driver.untilScene("Weather_Scene_4");
    driver.waitFor([&] { return armed("InfoBtn"); }, "InfoBtn to be armed", 40);
    driver.holdStill(Driver::stillSeconds);
    choose("InfoBtn");
    choose("OkBtn");
    for (int step = 1; step <= 2; ++step) choose("rocketCanvas" + toText(step) + "Btn", 20);
    driver.waitFor([&] { return armed("rocketCanvas3Btn"); }, "rocketCanvas3Btn to be armed", 40);
    Sight::lookAgain();
    const std::optional<Rect> card = Sight::screenArea(*driver.find("rocketCanvas3/Face"));
    const std::optional<Rect> title = Sight::screenArea(*driver.find("rocketCanvas3/Face/Title"));
    const std::optional<Rect> words = Sight::screenArea(*driver.find("rocketCanvas3/Face/Launch"));
    const std::optional<Rect> button = Sight::screenArea(*driver.find("rocketCanvas3Btn"));
    ASSERT_TRUE(card && title && words && button);
    EXPECT_LT(card->max().y - title->max().y, card->height / 5) << "an empty band over the heading";
    EXPECT_GE(words->y, button->max().y) << "the words run under the button";
}

TEST_F(WeatherScenes, TheLoadingSceneFillsItsBarBeforeTheNextSceneComes) {
    begin("c000300002", "Btn_2D");
    c00030000_LoadingSceneManager::LoadScene("Weather_Scene_6");
    driver.untilScene("01.LoadingScene");
    const Ref<Image> bar = driver.get<c00030000_LoadingSceneManager>()->progressBar;
    float last = bar->fillAmount();
    while (Scenes::activeName() == "01.LoadingScene") {
        EXPECT_GE(bar->fillAmount(), last) << "the bar never runs backwards";
        last = bar->fillAmount();
        driver.step();
    }
    EXPECT_EQ(last, 1);
    EXPECT_EQ(Scenes::activeName(), "Weather_Scene_6");
}

TEST_F(WeatherScenes, TheExitButtonReleasesTheLessonAndLeavesForTheCatalogue) {
    begin("c000300002", "Btn_2D");
    Log::record();
    driver.gaze("Exit");
    driver.wait(2.2f);
    EXPECT_TRUE(driver.get<c00030000_ExitBtn>()->isClicked);
    EXPECT_EQ(Log::count("c000300001_FluCommon"), 1) << "the series' objects are asked for in order";
    EXPECT_EQ(Log::count("c000300003_SpaceCommon"), 0) << "and no further than the lesson's own";
    EXPECT_FALSE(Package::find("c000300002")) << "the package is released before the way out";
    driver.untilScene("Main", 5);
    EXPECT_FALSE(findComponent<FutureCommon>());
}

/// What the eyes drew of the node and below it: in each eye, where and how near and far.
std::map<Eye, DrawnShape> drawnInEachEye(const Node& root) {
    std::map<Eye, DrawnShape> drawn;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (!shape.owner || shape.alpha <= 0.05f) continue;
        const Node* node = &shape.owner->node();
        while (node && node != &root) {
            const Ref<Node> up = node->parent();
            node = up ? &*up : nullptr;
        }
        if (!node) continue;
        const auto [at, fresh] = drawn.try_emplace(shape.eye, shape);
        if (fresh) continue;
        DrawnShape& all = at->second;
        const float left = std::min(all.area.x, shape.area.x), bottom = std::min(all.area.y, shape.area.y);
        all.area = {left, bottom, std::max(all.area.max().x, shape.area.max().x) - left,
                    std::max(all.area.max().y, shape.area.max().y) - bottom};
        all.nearest = std::min(all.nearest, shape.nearest), all.farthest = std::max(all.farthest, shape.farthest);
    }
    return drawn;
}

// Under each cloud over the city the mark to make it rain stood behind the front of the cloud's puffs, which covered
// its words' end, in each eye of the viewer as the pupil came from the cloud before and as they looked up at this one.
TEST_F(WeatherScenes, TheMarksToMakeItRainStandBeforeTheClouds) {
    const ScreenSize screen(2160, 1080);
    begin("c000300002", "Btn_VR");
    Scenes::load("Weather_Scene_5");
    driver.untilScene("Weather_Scene_5");
    for (int cloud = 0; cloud < 3; ++cloud) choose("CloudTarget_" + toText(cloud), 30);
    for (int cloud = 0; cloud < 3; ++cloud) {
        const String mark = "RainTarget_" + toText(cloud) + "/Fx/Mark/Plate";
        const auto expectBefore = [&](const char* when, bool inSight) {
            Sight::lookAgain();
            const std::map<Eye, DrawnShape> marks = drawnInEachEye(*driver.find(mark));
            if (inSight) ASSERT_FALSE(marks.empty()) << mark << " " << when;
            for (int puff = 1; puff <= 3; ++puff) {
                const String name = "Cloud_" + toText(cloud) + "/Puff_" + toText(puff);
                for (const auto& [eye, drawn] : drawnInEachEye(*driver.find(name))) {
                    if (!marks.contains(eye) || !marks.at(eye).area.overlaps(drawn.area)) continue;
                    EXPECT_LT(marks.at(eye).farthest, drawn.nearest)
                        << mark << " stands behind " << name << " " << when;
                }
            }
        };
        driver.waitFor([&] { return driver.find(mark)->activeInHierarchy(); }, mark, 30);
        driver.wait(0.5f);
        expectBefore("as it comes", false);                 // looking still at the cloud before, if it is in sight
        driver.gaze("Cloud_" + toText(cloud) + "/Puff_2");  // the pupil looks up at the cloud
        expectBefore("under the pupil's eyes", true);
        choose("RainTarget_" + toText(cloud), 30);
    }
}

/// On a 4:3 tablet's screen, or in the viewer on a phone's.
class WeatherMissionScore : public FuturePupil, public testing::WithParamInterface<bool> {
protected:
    const ScreenSize screen = GetParam() ? ScreenSize(1280, 720) : ScreenSize(1024, 768);

    /// The mission's score shows whole on the screen to the pupil who looks the way the scene starts, and in each eye
    /// of the viewer, narrower, to the pupil who turns to it.
    void expectTheScoreInSightAtRest() {
        driver.waitFor([&] { return driver.find("scoreCanvas")->localScale().x > 0.0013f; }, "the score", 30);
        if (GetParam()) driver.gaze("scoreCanvas");
        driver.step();
        Sight::lookAgain();
        const Ref<Node> score = driver.find("scoreCanvas");
        ASSERT_TRUE(driver.isVisible(*score));
        if (GetParam()) {
            EXPECT_EQ(outsideEachEye(*score), List<String>());
            driver.turn(0, 0);
        } else {
            const Rect area = *Sight::screenArea(*score);
            EXPECT_EQ(area.intersection({0, 0, Screen::size().x, Screen::size().y}), area);
        }
    }

    /// Looks at the target and chooses it; meanwhile the score stands before none of `clearOf` in any eye.
    void lookAndChoose(const String& target, const List<String>& clearOf) {
        driver.waitFor([&] { return armed(target); }, target + " to be armed", 40);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(target);
        driver.step();
        Sight::lookAgain();
        const std::map<Eye, DrawnShape> score = drawnInEachEye(*driver.find("scoreCanvas"));
        for (const String& name : clearOf) {
            for (const auto& [eye, drawn] : drawnInEachEye(*driver.find(name))) {
                EXPECT_FALSE(score.contains(eye) && score.at(eye).area.overlaps(drawn.area))
                    << "the score stands before " << name << " as the pupil looks at " << target;
            }
        }
        driver.wait(2.2f);
    }
};

// Over the city the mission's score stands low on the left, clear of the drones, the clouds and the marks that the
// pupil looks up to: it stood before the first drone's name, and beside the mark of the first cloud to make.
TEST_P(WeatherMissionScore, StandsClearOfWhatThePupilLooksUpTo) {
    begin("c000300002", GetParam() ? "Btn_VR" : "Btn_2D");
    Scenes::load("Weather_Scene_3");
    driver.untilScene("Weather_Scene_3");
    expectTheScoreInSightAtRest();
    choose("cloudBtn");
    choose("StartBtn");
    for (int n = 1; n <= 3; ++n) {
        const String target = "target" + toText(n);
        lookAndChoose(target,
                      {target + "/Ring" + toText(n) + "/Hint", target + "/Thin", "drone" + toText(n) + "/Label"});
    }
    Scenes::load("Weather_Scene_5");
    driver.untilScene("Weather_Scene_5");
    expectTheScoreInSightAtRest();
    for (int cloud = 0; cloud < 3; ++cloud)
        lookAndChoose("CloudTarget_" + toText(cloud), {"CloudTarget_" + toText(cloud) + "/Fx/Mark"});
    for (int cloud = 0; cloud < 3; ++cloud) {
        lookAndChoose("RainTarget_" + toText(cloud),
                      {"RainTarget_" + toText(cloud) + "/Fx/Mark", "Cloud_" + toText(cloud)});
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WeatherMissionScore, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

// The city's sky, dusty at first and clearing with each cloud seeded, fills the wide screen of the pupil who looks up
// at each cloud to seed it: its top and side edges showed there, a band of another sky over a slanted wall.
TEST_F(WeatherScenes, TheCitysSkyFillsTheViewAsThePupilLooksUpToTheClouds) {
    const ScreenSize screen(2400, 1080);
    begin("c000300002", "Btn_2D");
    Scenes::load("Weather_Scene_3");
    driver.untilScene("Weather_Scene_3");
    choose("cloudBtn");
    choose("StartBtn");
    for (int n = 1; n <= 3; ++n) {
        const String target = "target" + toText(n);
        driver.waitFor([&] { return armed(target); }, target + " to be armed", 40);
        driver.gaze(target);
        driver.step();
        for (int stage = 1; stage <= 7; ++stage) {
            const Ref<Node> sky = driver.find("bg" + toText(stage) + "_L");
            if (sky->activeInHierarchy())
                EXPECT_EQ(cornersPastTheBackdrop(*sky), List<String>()) << "looking at " << target;
        }
        driver.wait(2.2f);
    }
}

// While the cloud is analysed, its card is tall enough for its words, which read in each eye of the viewer on a 4:3
// tablet: squeezed into a card too low for them, they stood under 12 pixels high there.
TEST_F(WeatherScenes, TheCloudsAnalysisReadsInTheViewerOnATablet) {
    const ScreenSize screen(1024, 768);
    begin("c000300002", "Btn_VR");
    Scenes::load("Weather_Scene_3");
    driver.untilScene("Weather_Scene_3");
    choose("cloudBtn");
    const Ref<Node> card = driver.find("cloudSearching");
    driver.waitFor([&] { return card->activeInHierarchy(); }, "the analysis", 10);
    driver.wait(0.6f);  // wholly open
    Sight::lookAgain();
    for (const char* words : {"cloudSearching/Face/Title", "cloudSearching/Face/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(words)), ScreenCheck::smallestLetters) << words;
}

}  // namespace vq::app::c000300002
