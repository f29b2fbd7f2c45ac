#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300038/metaverse.h"
#include "tools/drive/driver.h"
#include "tools/drive/facing.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300038 {

/// Starts a game and pauses; the game's jump to "step02" adds 1000, so that each jump shows.
class MetaverseGameFrame : public SceneFrame {
public:
    Ref<IUnitOrder> Game;

    static void start(Ref<IUnitOrder> game, Ref<Node> rig) {
        const Ref<MetaverseGameFrame> frame = Node::create("Frame")->add<MetaverseGameFrame>();
        frame->VRControlObject = rig;
        frame->Game = game;
    }

    void ScenarioData() override {
        uc->__ScheduleGroup("step01");
        uc->Wait(0.1f);
        if (Game) uc->UnitOrder_Init(Game);
        uc->__SchedulePause();
        uc->__ScheduleGroup("step02");
        uc->AddMissionScore(1000);
        uc->__SchedulePause();
    }

private:
    VQ_EXPOSE(MetaverseGameFrame)
};

namespace {

class MetaversePupil : public ScenarioPupil {
protected:
    /// Where the panel's card runs past the edge of the eye (or the screen) that draws it; empty when it is drawn
    /// nowhere.
    List<String> cutEdges(const String& panel) {
        DrawnRecord::survey();
        List<String> cuts;
        const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.get<Image>(panel));
        for (const DrawnShape& shape : shapes) {
            const String eye = shape.eye == Eye::Left ? "left eye" : shape.eye == Eye::Right ? "right eye" : "screen";
            const float slack = ScreenCheck::slack;
            if (shape.whole.min().x < shape.picture.min().x - slack) cuts.add(panel + " past the left of the " + eye);
            if (shape.whole.max().x > shape.picture.max().x + slack) cuts.add(panel + " past the right of the " + eye);
            if (shape.whole.min().y < shape.picture.min().y - slack) cuts.add(panel + " below the " + eye);
            if (shape.whole.max().y > shape.picture.max().y + slack) cuts.add(panel + " above the " + eye);
        }
        if (shapes.size() != (vr() ? 2u : 1u)) cuts.add(panel + " drawn " + toText(int(shapes.size())) + " times");
        return cuts;
    }

    /// The friends whose name plates lie partly under the panel where the eye sees them, as stubs below its edge.
    List<String> namesHalfUnder(const String& panel) {
        Sight::lookAgain();
        List<String> half;
        const std::optional<Rect> card = Sight::screenArea(*driver.find(panel));
        for (int n = 1; n <= 6 && card; ++n) {
            const Ref<Node> tag = driver.find("Friend_" + toText(n) + "/Tag/Plate");
            const std::optional<Rect> plate = Sight::screenArea(*tag);
            if (!tag->activeInHierarchy() || !plate || !plate->overlaps(*card)) continue;
            const Rect under = plate->intersection(*card);
            if (under.width * under.height < plate->width * plate->height * 0.99f) half.add("Friend_" + toText(n));
        }
        return half;
    }

    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
};

// On a small tablet the name over the future avatar that greets the pupil before the choice stood 9 pixels high, on
// the screen and in each eye: once it has grown to its size, it reads.
TEST_P(MetaversePupil, OnASmallTabletTheFutureAvatarsNameReads) {
    const ScreenSize screen(1024, 600);
    driver.launch("c000300038");
    driver.until("Btn_3D", 60);
    driver.tap(vr() ? "Btn_VR" : "Btn_3D");
    driver.untilScene("MV01_1_1", 60);
    const Ref<Node> avatar = driver.find("FutureAvatar");
    driver.waitFor([&] { return avatar->activeInHierarchy() && avatar->localScale().x > 0.99f; }, "the avatar", 60);
    driver.gaze("FutureAvatar/Tag/Plate/Text");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("FutureAvatar/Tag/Plate/Text")), ScreenCheck::smallestLetters);
}

// On a small tablet the star's scan mode over the face stood 11 pixels high on the screen and in each eye, the
// quiz's answers after the rendering just under 12, and the names of the stage's parts 10: the pupil looks at each on
// the way to the concert, and it reads; the parts' names stand apart.
TEST_P(MetaversePupil, OnASmallTabletTheScanModeTheAnswersAndThePartsRead) {
    const ScreenSize screen(1024, 600);
    const auto reads = [&](const String& name) {
        lookAt(name);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
    };
    begin("c000300038", "MV01", 2);
    press("ClientInfoObject/Btn", true, 60);
    press("TopStarScanObject/Btn", true, 90);
    // The mode shows over the button just pressed, where the pupil still looks; then the pupil looks at it.
    driver.until("ClientPopup/Mod", 10);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("ClientPopup/Mod/Text")), ScreenCheck::smallestLetters);
    reads("ClientPopup/Mod/Text");
    press("AIanaButtonObject/Btn", true, 60);
    press("RenderingButtonObject/Btn", true, 90);
    driver.until("Quiz/Question", 40);
    for (const char* answer : {"Answer_1", "Answer_2", "Answer_3"}) reads(String("Quiz/Answers/") + answer + "/Text");
    press("Quiz/Answers/Answer_1", false, 60);
    driver.untilScene("MV01_3_1", 60);
    // Turned to the middle of the row of parts, which on a small tablet's eyes takes nearly their width.
    driver.waitFor([&] { return driver.find("Parts/Design_Parts/Tag")->activeInHierarchy(); }, "the parts", 90);
    faceRoughly(driver, "Parts", 2, 2, 10);
    driver.until("Parts/Design_Parts/Tag", 10);
    const Ref<Node> parts = driver.find("Parts");
    for (const Ref<Node>& part : parts->children()) {
        reads(part->path() + "/Tag/Plate/Text");
        const Rect plate = *Sight::screenArea(*driver.find(part->path() + "/Tag/Plate"));
        for (const Ref<Node>& other : parts->children()) {
            if (other == part) continue;
            const std::optional<Rect> beside = Sight::screenArea(*driver.find(other->path() + "/Tag/Plate"));
            EXPECT_FALSE(beside && plate.overlaps(*beside)) << part->name() << " meets " << other->name();
        }
    }
}

// On a small tablet the pillar among the stage's parts, taller than the rest, stood with its foot over the top of its
// own name's plate and hid a letter of it: no part's model stands over a name.
TEST_P(MetaversePupil, OnASmallTabletNoPartStandsOverTheNames) {
    const ScreenSize screen(1024, 600);
    begin("c000300038", "MV01", 2);
    press("ClientInfoObject/Btn", true, 60);
    press("TopStarScanObject/Btn", true, 90);
    press("AIanaButtonObject/Btn", true, 60);
    press("RenderingButtonObject/Btn", true, 90);
    press("Quiz/Answers/Answer_1", true, 60);
    driver.untilScene("MV01_3_1", 60);
    // Turned to the middle of the row of parts, which on a small tablet's eyes takes nearly their width.
    driver.waitFor([&] { return driver.find("Parts/Design_Parts/Tag")->activeInHierarchy(); }, "the parts", 90);
    faceRoughly(driver, "Parts", 2, 2, 10);
    driver.until("Parts/Design_Parts/Tag", 10);
    driver.wait(1);
    Sight::lookAgain();
    const Ref<Node> parts = driver.find("Parts");
    for (const Ref<Node>& part : parts->children()) {
        const std::optional<Rect> model = Sight::screenArea(*driver.find(part->path() + "/Model"));
        ASSERT_TRUE(model) << part->name();
        for (const Ref<Node>& other : parts->children()) {
            const std::optional<Rect> plate = Sight::screenArea(*driver.find(other->path() + "/Tag/Plate"));
            EXPECT_FALSE(plate && model->overlaps(*plate)) << part->name() << " over the name of " << other->name();
        }
    }
}

void MetaversePupil::playToTheEnd() {
    begin("c000300038", "MV01", 2);

    // The star's face: her information, the scan, the AI's analysis and the rendering, one button after the other.
    press("ClientInfoObject/Btn", true, 60);
    EXPECT_TRUE(driver.isVisible("Pictures/TopStar"));
    press("TopStarScanObject/Btn", true, 90);
    driver.waitFor([&] { return driver.isVisible("Pictures/ana00"); }, "the scan's points over the face", 5);
    press("AIanaButtonObject/Btn", true, 60);
    press("RenderingButtonObject/Btn", true, 90);
    driver.waitFor([&] { return driver.isVisible("Pictures/AvatarRen02"); }, "the rendered avatar", 20);
    driver.waitFor([&] { return score() == 100; }, "100 for the avatar", 20);
    // The quiz fits the view still turned to the rendering button, and the view straight ahead.
    driver.until("Quiz/Question", 20);
    EXPECT_EQ(cutEdges("Quiz"), List<String>()) << "turned to the last button";
    if (vr()) {
        driver.turn(-std::remainder(driver.find("UICameraL")->euler().y, 360.0f), 0);
        EXPECT_EQ(cutEdges("Quiz"), List<String>()) << "straight ahead";
    }
    press("Quiz/Answers/Answer_1", true, 60);
    driver.untilScene("MV01_3_1", 60);
    EXPECT_EQ(score(), 150);

    // The stage: a wrong part costs 10; the stage, the lights and the screen build the concert hall.
    press("Parts/Design_Parts/Model", true, 90);
    driver.wait(0.3f);
    EXPECT_EQ(score(), 140);
    for (const char* part : {"Stage_Parts_o", "Light_Parts_o", "Screen_Parts_o"}) {
        press(String("Parts/") + part + "/Model", false, 60);
    }
    driver.waitFor([&] { return driver.isVisible("Built/ConcertScreen/Glass"); }, "the screen built", 20);
    EXPECT_EQ(score(), 230);

    // The friends: invited, shown one after the other, and the last one leaves when the show begins.
    // The friends' names, below the panel that starts the show and the quiz, or wholly behind them.
    press("FriendList/Btn", true, 90);
    driver.waitFor([&] { return driver.isVisible("Friend_6"); }, "every friend come", 10);
    driver.until("FriendListOut/Btn", 60);
    EXPECT_EQ(namesHalfUnder("FriendListOut"), List<String>{});
    press("FriendListOut/Btn", true, 60);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Friend_6"));
    EXPECT_TRUE(driver.isVisible("Friend_3"));
    EXPECT_EQ(score(), 290);
    driver.until("OXQuiz", 60);
    driver.wait(6);
    EXPECT_EQ(score(), 290) << "a resting view answered the O/X quiz";
    EXPECT_EQ(namesHalfUnder("OXQuiz"), List<String>{});
    lookAt("Answer_O");
    driver.untilScene("MV01_4_1", 60);
    EXPECT_EQ(score(), 340);

    // The track: a piece out of its order costs 10; the eight in order lay it, 30 each.
    driver.untilScene("MV01_4_2", 90);
    press("Targets/Track_3", true, 60);
    driver.wait(0.3f);
    EXPECT_EQ(score(), 330);
    for (int n = 1; n <= 8; ++n) {
        press("Targets/Track_" + toText(n), false, 10);
        driver.wait(0.3f);
    }
    EXPECT_EQ(score(), 570);
    EXPECT_TRUE(driver.isVisible("Complete/Track_8/Rail"));
    driver.untilScene("MV01_4_3", 60);

    // The ride, then the quiz.
    press("StartButton/Btn", true, 60);
    driver.waitFor([&] { return driver.isVisible("SphereMovie"); }, "the ride's film all around", 10);
    EXPECT_EQ(score(), 620);
    driver.until("Quiz/Question", 90);
    EXPECT_EQ(cutEdges("Quiz"), List<String>()) << "turned to the start button";
    press("Quiz/Answers/Answer_1", true, 90);
    driver.untilScene("MV01_5_1", 60);
    EXPECT_EQ(score(), 670);

    end(670, vr());
}

TEST_P(MetaversePupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// On a small tablet, on its screen and in each eye of its viewer, the names of the concert screen, the friends and the
// screen's part, the track's caption, the quiz's answers and the licence's line stood 6 to 11 pixels high: every letter
// of the play reads there now.
TEST_P(MetaversePupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// The O/X quiz's two discs stood among the friends, over the bodies of friends 2 and 5, their words by the friends'
// heads: they lie on the floor before the friends, clear of each of them and of their names, on the screen and in each
// eye.
TEST_P(MetaversePupil, TheOXQuizsAnswersStandClearOfTheFriends) {
    scenario::startAtChapter(driver, "c000300038", "MV01_3_1", vr());
    untilChapter("MV01_3_1", 10);
    for (const char* part : {"Stage_Parts_o", "Light_Parts_o", "Screen_Parts_o"}) {
        press(String("Parts/") + part + "/Model", false, 90);
    }
    press("FriendList/Btn", true, 90);
    press("FriendListOut/Btn", true, 60);
    driver.until("OXQuiz", 60);
    driver.holdStill(1);
    EXPECT_EQ(scenario::answersOverPeople(driver, {"Friend_1", "Friend_2", "Friend_3", "Friend_4", "Friend_5"}),
              List<String>{});
}

// In the stage game the hint over the six parts stood on the line of sight, the gaze's dot at rest on its words
// "순서로 알맞은": it stands below the dot, over the parts, on every screen and in each eye of the viewer.
TEST(MetaverseConcert, TheHintOverThePartsLiesClearOfTheGazesDotAtRest) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            Main::Clear();
            scenario::startAtChapter(driver, "c000300038", "MV01_3_1", viewer);
            const Ref<Button> part = driver.get<Button>("Parts/Design_Parts/Model");
            driver.waitFor([&] { return part->node().activeInHierarchy() && part->isUsable(); }, "the parts", 90);
            driver.holdStill(1);
            EXPECT_EQ(scenario::underTheDot(
                          driver, {"Parts/Design_Parts/Caption/Plate", "Parts/Design_Parts/Caption/Plate/Text"}),
                      List<String>{});
        });
    }
}

// As the show was to begin, the gaze's dot at rest lay on the words of its button 공연 시작하기: the button stands
// beside the picture and the dot in the blank below the picture, on every screen and in each eye of the viewer.
TEST(MetaverseFriends, TheShowsButtonStandsClearOfTheGazesDotAtRest) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            const auto choose = [&](const String& name) {
                const Ref<Button> control = driver.get<Button>(name);
                driver.waitFor([&] { return control->node().activeInHierarchy() && control->isUsable(); }, name, 90);
                if (!viewer) return driver.tap(name);
                driver.gaze(name);
                driver.wait(VRControl::instance()->SelectTime + 0.3f);
            };
            Main::Clear();
            scenario::startAtChapter(driver, "c000300038", "MV01_3_1", viewer);
            for (const char* part : {"Stage_Parts_o", "Light_Parts_o", "Screen_Parts_o"})
                choose(String("Parts/") + part + "/Model");
            choose("FriendList/Btn");
            const Ref<Button> start = driver.get<Button>("FriendListOut/Btn");
            driver.waitFor([&] { return start->node().activeInHierarchy() && start->isUsable(); }, "the show", 60);
            driver.rest();
            driver.holdStill(1);
            EXPECT_EQ(scenario::underTheDot(driver, {"FriendListOut/Btn", "FriendListOut/Btn/Text",
                                                     "FriendListOut/Title", "FriendListOut/Picture"}),
                      List<String>{});
        });
    }
}

// At the theme park's request, the AI's analysis and its proposal the gaze's dot at rest lay on the words of each
// panel, and the proposal's name 인기 1위 stood over the panel's foot: their words and pictures stand above the dot,
// the name below the panel, on every screen and in each eye of the viewer.
TEST(MetaverseRequest, ThePanelsWordsLieClearOfTheGazesDotAtRest) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            Main::Clear();
            scenario::startAtChapter(driver, "c000300038", "MV01_4_1", viewer);
            for (const String panel : {"Client", "Analysis", "Rollercost"}) {
                driver.until(panel, 60);
                driver.rest();
                driver.holdStill(1);
                List<String> words = {panel + "/Title", panel + "/Picture"};
                if (panel != "Rollercost") words.add(panel + "/Text");
                EXPECT_EQ(scenario::underTheDot(driver, words), List<String>{}) << panel;
            }
            driver.until("RollercostText/Plate", 10);
            const std::map<Eye, Rect> card = areaInEachEye(*driver.find("Rollercost"));
            for (const auto& [eye, name] : areaInEachEye(*driver.find("RollercostText/Plate")))
                EXPECT_FALSE(card.contains(eye) && card.at(eye).overlaps(name)) << "the proposal's name on its panel";
        });
    }
}

// In 3D the mission board at the top of the view lay over the top left corner of each panel of the second request, and
// of the computer graphics' panel after them: each panel lies below it, on every screen and in each eye of the viewer.
TEST(MetaverseRequest, ThePanelsLieBelowTheMissionBoard) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 768}}, [&](Driver& driver, int, int) {
            Main::Clear();
            // Where a card is drawn, in each eye, without its soft shadow.
            const auto cardInEachEye = [&](const String& name) {
                std::map<Eye, Rect> cards;
                for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(name)))
                    cards[shape.eye] = shape.solid ? shape.fill : shape.area;
                return cards;
            };
            scenario::startAtChapter(driver, "c000300038", "MV01_4_1", viewer);
            for (const String panel : {"Client", "Analysis", "Rollercost", "CGInfo"}) {
                driver.until(panel, 60);
                driver.rest();
                driver.holdStill(1);
                const std::map<Eye, Rect> board = cardInEachEye("MissionInfo/Back");
                ASSERT_EQ(board.size(), viewer ? 2u : 1u) << panel;
                for (const auto& [eye, area] : cardInEachEye(panel))
                    EXPECT_FALSE(board.contains(eye) && board.at(eye).overlaps(area))
                        << panel << " under the board by " << board.at(eye).intersection(area).height << " px";
            }
        });
    }
}

// The avatars of the choice look like what they are named: the world designer an artist, the concert's director a
// singer on stage and the 3D modeller one at a computer, where they were two astronauts and a mechanic.
TEST(MetaverseAvatars, EachLooksLikeItsName) {
    Driver driver;
    scenario::expectTheAvatarsToLookLikeTheirNames(
        driver, "c000300038",
        {{"꼼꼼한 월드 디자이너", "🎨"}, {"용감한 가상 공연 감독", "🎤"}, {"손재주 좋은 3D 모델러", "💻"}});
}

// In 3D the pupil who had turned the view in a chapter met the next one turned the same way, as the kept rig held the
// turn: the ending's score board stood off to the right, at a slant. Each chapter begins facing its scene.
TEST(MetaverseChapters, EachBeginsFacingItsScene) {
    Driver driver;
    scenario::startAtChapter(driver, "c000300038", "MV01_4_3", false);
    const Ref<Button> start = driver.get<Button>("StartButton/Btn");
    driver.waitFor([&] { return start->node().activeInHierarchy() && start->isUsable(); }, "the ride's start", 60);
    // The pupil looks 14 degrees to the left, from the screen's edge where nothing takes a touch, and rides from there.
    const float pixels = 14 / Main::instance().MouseRotateSpeed;
    driver.strokeAt(Vec2(Screen::size().x * 0.04f, Screen::size().y * 0.5f),
                    {Vec2(pixels / 2, 0), Vec2(pixels / 2, 0)});
    ASSERT_NEAR(std::remainder(driver.find("UICameraL")->euler().y, 360.0f), -14, 1);
    driver.tap("StartButton/Btn");
    const Ref<Button> answer = driver.get<Button>("Quiz/Answers/Answer_1");
    driver.waitFor([&] { return answer->node().activeInHierarchy() && answer->isUsable(); }, "the quiz", 90);
    driver.tap("Quiz/Answers/Answer_1");
    driver.untilScene("MV01_5_1", 60);
    driver.until("TotalScoreUI", 10);
    Sight::lookAgain();
    const std::optional<Rect> board = Sight::screenArea(*driver.find("TotalScoreUI"));
    ASSERT_TRUE(board);
    EXPECT_NEAR(board->center().x, Screen::size().x / 2, Screen::size().x * 0.05f);
}

// Every key that a component of a chapter jumps to names a group that follows a pause of that chapter's script.
TEST(MetaverseScenes, EveryGroupKeyResumesAPause) {
    Driver driver;
    expectEveryGroupKeyResumesAPause(
        driver, "c000300038",
        {"SelectMode", "MV01_1_1", "MV01_2_1", "MV01_3_1", "MV01_4_1", "MV01_4_2", "MV01_4_3", "MV01_5_1"});
}

TEST(MetaverseFriends, RevealsTheTwoHalvesInTurnAndTheLastOne) {
    EXPECT_EQ(c000300038_MV01_AvatarFriends::revealOrder(6), List<int>({0, 3, 1, 4, 2, 5, 5}));
    EXPECT_EQ(c000300038_MV01_AvatarFriends::revealOrder(5), List<int>({0, 2, 1, 3, 4}));
    EXPECT_EQ(c000300038_MV01_AvatarFriends::revealOrder(1), List<int>({0}));
    EXPECT_EQ(c000300038_MV01_AvatarFriends::revealOrder(0), List<int>());
}

// With no friend to show the invitation goes straight on, instead of showing a friend that is not there.
TEST(MetaverseFriends, AnInvitationWithNoFriendGoesOnAtOnce) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Friends: {}
)",
                 {"scenario"});
    const Ref<c000300038_MV01_AvatarFriends> friends = driver.find("Friends")->add<c000300038_MV01_AvatarFriends>();
    friends->GotoGroupKey1 = "step02";
    friends->Friends = driver.find("Friends");
    MetaverseGameFrame::start(Ref<IUnitOrder>(), driver.find("VRControl"));
    driver.wait(0.5f);
    friends->OnClickOpen();
    driver.wait(0.1f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1030);
}

// At the time limit the current part is built as a pass, with no points, and the game goes on; after the screen the
// script goes on once.
TEST(MetaverseConcert, TheTimeLimitBuildsThePartWithoutPoints) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Concert:
    children:
      - for name in [ConcertStage, ConcertLight, ConcertScreen]:
          - $name: {children: [{Mesh: {shape: cube, size: 0.3}}]}
      - for name in [Design_Parts, Border_Parts, Truss_Parts, Light_Parts_o, Stage_Parts_o, Screen_Parts_o]:
          - $name: {children: [{Model: {shape: cube, size: 0.2, collider: box, Button: {}}}]}
)",
                 {"scenario"});
    const Ref<Node> root = driver.find("Concert");
    const Ref<c000300038_MV01_Concert> game = root->add<c000300038_MV01_Concert>();
    game->GotoGroupKey = "step02";
    game->ConcertStage = driver.find("ConcertStage");
    game->ConcertLight = driver.find("ConcertLight");
    game->ConcertScreen = driver.find("ConcertScreen");
    for (auto [field, name] : {std::pair{&game->Design_Parts, "Design_Parts"},
                               {&game->Border_Parts, "Border_Parts"},
                               {&game->Truss_Parts, "Truss_Parts"},
                               {&game->Light_Parts_o, "Light_Parts_o"},
                               {&game->Stage_Parts_o, "Stage_Parts_o"},
                               {&game->Screen_Parts_o, "Screen_Parts_o"}}) {
        *field = driver.find(name);
    }
    const Ref<GameTimer> timer = root->add<GameTimer>();
    timer->Timer = 2;
    MetaverseGameFrame::start(Ref<IUnitOrder>(game), driver.find("VRControl"));
    driver.wait(0.5f);
    EXPECT_EQ(game->GameStepNum, 1);
    game->OnClick("MV01_Light_Parts_o");  // the lights before the stage
    EXPECT_EQ(Main::instance().contantData.MissonScore, -10);
    driver.wait(2);  // the time-out passes the stage
    EXPECT_EQ(game->GameStepNum, 2);
    EXPECT_FALSE(driver.find("Design_Parts/Model")->get<Button>()->isUsable()) << "off while it builds";
    EXPECT_EQ(Main::instance().contantData.MissonScore, -10) << "a pass gives nothing";
    timer->timeLimit = 100;
    driver.wait(4);
    EXPECT_EQ(driver.find("ConcertStage")->localScale(), Vec3(0.66f, 0.66f, 0.66f));
    EXPECT_TRUE(driver.find("Design_Parts/Model")->get<Button>()->isUsable());
    game->OnClick("MV01_Light_Parts_o");
    driver.wait(4);
    game->OnClick("MV01_Screen_Parts_o");
    driver.wait(6);
    EXPECT_EQ(game->GameStepNum, 4);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1050);
    game->OnClick("MV01_Screen_Parts_o");  // after the end nothing counts
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1050);
}

// A guide by its animator: the next piece's guide plays, a click restarts the limit, a number out of range is ignored,
// and the last piece ends the game once.
TEST(MetaverseTrack, TheNextGuidePlaysAndEachChoiceRestartsTheLimit) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Track:
    children:
      - for set in [Guides, Complete, Targets]:
          - $set:
              children:
                - for n in 1..3:
                    - Piece_$n: {shape: cube, size: 0.2, Animator: {Glow: {loop: true, length: 1, keys: {scale.y: [1, 2, 1]}}}}
)",
                 {"scenario"});
    const Ref<PipeSet> game = driver.find("Track")->add<PipeSet>();
    game->GotoGroupKey = "step02";
    game->GuideOffSet = driver.find("Guides");
    game->CompleteSet = driver.find("Complete");
    game->TargetSet = driver.find("Targets");
    game->segments = 3;
    game->readyIntro = false;
    game->guideByAnimator = true;
    game->limitPerChoice = true;
    driver.find("Track")->add<GameTimer>()->Timer = 2;
    MetaverseGameFrame::start(Ref<IUnitOrder>(game), driver.find("VRControl"));
    driver.wait(0.3f);
    const auto glows = [&](int n) { return driver.find("Guides/Piece_" + toText(n))->get<Animator>()->enabled(); };
    EXPECT_TRUE(glows(1));
    EXPECT_FALSE(glows(2));
    EXPECT_FALSE(driver.find("Complete/Piece_1")->active());
    for (int round = 0; round < 3; ++round) {
        driver.wait(1.5f);
        game->OnClick(2);  // wrong: -10, and the limit starts again
    }
    EXPECT_EQ(Main::instance().contantData.MissonScore, -30);
    game->OnClick(7);  // no such piece
    game->OnClick(0);
    EXPECT_TRUE(glows(2));
    EXPECT_FALSE(glows(1));
    game->OnClick(1);
    game->OnClick(2);
    driver.wait(0.1f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1060);
    driver.wait(3);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 1060) << "the game ends once";
}

INSTANTIATE_TEST_SUITE_P(, MetaversePupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(MetaverseModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300038");
}

}  // namespace
// When no place was chosen for the time limit, the closing panel said that all eight pieces were joined and the
// roller coaster finished, with none of them laid: it tells how many were laid, and only the whole track is cleared.
TEST(MetaverseTrack, AtTheTimeLimitTheClosingPanelTellsHowManyPiecesWereLaid) {
    for (const int laid : {0, 3, 8}) {
        SCOPED_TRACE(laid);
        Driver driver;
        Main::Clear();
        scenario::startAtChapter(driver, "c000300038", "MV01_4_2", false);
        const auto words = [&](const char* part) {
            return driver.get<Text>(String("RollercostComplete/") + part)->text();
        };
        const String finishedTitle = words("Title"), finishedText = words("Text");
        for (int n = 1; n <= std::max(laid, 1); ++n) {
            const Ref<Node> target = driver.find("Targets/Track_" + toText(n));
            driver.waitFor([&] { return target->get<Button>()->isUsable(); }, "the place of the next piece", 60);
            if (n <= laid) driver.tap(target);
        }
        driver.until("RollercostComplete", driver.get<GameTimer>("Rollercoaster")->Timer + 10);
        if (laid < 8) EXPECT_FALSE(driver.isVisible("Complete/Track_" + toText(laid + 1) + "/Rail")) << "unlaid";
        if (laid == 8) {
            EXPECT_EQ(words("Title"), finishedTitle);
            EXPECT_EQ(words("Text"), finishedText);
        } else {
            EXPECT_NE(words("Title"), finishedTitle);
            EXPECT_NE(words("Text"), finishedText);
            EXPECT_NE(words("Text").find(toText(laid)), String::npos) << words("Text");
        }
    }
}

// At the track's end the clear panel lay over the stem and dot of the hint above the track and over the track's
// top: it stands below the laid track, clear of both, on every screen and in each eye of the viewer.
TEST(MetaverseTrack, TheClearPanelLiesClearOfTheHintAndTheTrack) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [&](Driver& driver, int, int) {
            Main::Clear();
            scenario::startAtChapter(driver, "c000300038", "MV01_4_2", viewer);
            for (int n = 1; n <= 8; ++n) {
                const Ref<Node> target = driver.find("Targets/Track_" + toText(n));
                driver.waitFor([&] { return target->get<Button>()->isUsable(); }, "the next place", 60);
                if (viewer) {
                    driver.gaze(target);
                    driver.wait(VRControl::instance()->SelectTime + 0.3f);
                } else {
                    driver.tap(target);
                }
            }
            driver.until("RollercostComplete", 30);
            driver.rest();
            driver.wait(0.5f);
            const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("RollercostComplete"));
            ASSERT_EQ(panel.size(), viewer ? 2u : 1u);
            List<String> under = {"Rollercoaster/Caption/Plate", "Rollercoaster/Caption/Stem",
                                  "Rollercoaster/Caption/Dot"};
            for (int n = 1; n <= 8; ++n) under.add("Complete/Track_" + toText(n) + "/Rail");
            for (const String& name : under) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find(name)))
                    EXPECT_FALSE(panel.contains(eye) && panel.at(eye).overlaps(area)) << name;
            }
        });
    }
}

// In 3D the mission and its score faded out for the whole of the track game, giving way to the hint above the track,
// whose plate lay just under the panel's corner: they show with the hint as the game begins, on every screen and in
// each eye of the viewer.
TEST(MetaverseTrack, TheMissionAndItsScoreShowWithTheHint) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            Main::Clear();
            scenario::startAtChapter(driver, "c000300038", "MV01_4_2", viewer);
            driver.waitFor([&] { return driver.get<Button>("Targets/Track_1")->isUsable(); }, "the game", 60);
            driver.rest();
            driver.wait(1);
            for (const char* name :
                 {"MissionInfo/Missions/Mission_3", "MissionInfo/Score/Value", "Rollercoaster/Caption/Plate"})
                EXPECT_TRUE(driver.isVisible(name)) << name;
            const Node& hint = *driver.find("Rollercoaster/Caption");
            EXPECT_EQ(viewer ? outsideEachEye(hint) : outsideTheScreen(hint), List<String>{});
        });
    }
}

// The future avatar who greets the pupil was an astronaut's picture over a bare purple body with its visor on the back
// of its head: it is an avatar of the virtual world, its name's picture VR goggles, and it wears them on the face that
// it turns to the pupil.
TEST(MetaverseAvatars, TheFutureAvatarWearsGogglesOnTheFaceItTurnsToThePupil) {
    Driver driver;
    Main::Clear();
    scenario::startAtChapter(driver, "c000300038", "MV01_1_1", false);
    const Ref<Node> avatar = driver.find("FutureAvatar");
    for (const char* place : {"entering", "where the pupil chooses"}) {
        SCOPED_TRACE(place);
        driver.waitFor([&] { return avatar->activeInHierarchy() && avatar->localScale().x > 0.99f; }, "the avatar", 60);
        if (String(place) != "entering") driver.until("Row/Avatar_3", 90);
        const String name = driver.text("FutureAvatar/Tag/Plate/Text");
        EXPECT_FALSE(contains(name, "🧑‍🚀")) << name;
        EXPECT_TRUE(contains(name, "🥽")) << name;
        const Vec3 eye = Camera::main()->node().position();
        const Vec3 head = driver.find("FutureAvatar/Head")->position();
        const Vec3 goggles = driver.find("FutureAvatar/Head/Visor")->position();
        EXPECT_LT((goggles - eye).length(), (head - eye).length() - 0.1f) << "the goggles on the side away";
        EXPECT_TRUE(driver.isVisible("FutureAvatar/Head/Visor"));
    }
}

}  // namespace vq::app::c000300038
