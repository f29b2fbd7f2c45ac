#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300040/blockchain.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300040 {

namespace {

int missionScore() { return Main::instance().contantData.MissonScore; }

class BlockchainPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
};

void BlockchainPupil::playToTheEnd() {
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut, covered or too small at any step
    begin("c000300040", "DM01", 2);

    // Three entries of the board, 50 each as they open.
    untilChapter("DM01_2_1");
    for (int n = 1; n <= 3; ++n) {
        press("Info_" + toText(n) + "/Closed/Btn_Open", true, 60);
        driver.waitFor([&] { return score() == 50 * n; }, "50 for the entry", 5);
    }

    // Block B starts the heap; an unsuitable pick costs nothing; the ninth suitable one links the chain (150).
    untilChapter("DM01_2_2", 60);
    press("StartBlock", true, 60);
    press("Heap/BlockL/Wrong_L1", true, 60);
    for (int n = 1; n <= 9; ++n) press("Heap/Main_" + toText(n), false, 30);
    driver.waitFor([&] { return score() == 300; }, "150 for the chain", 20);
    EXPECT_TRUE(driver.find("Chain/Link_1")->activeInHierarchy()) << "the chain links";

    // Five blocks hacked before the countdown ends, then repaired until the chain relinks (150); the quiz.
    untilChapter("DM01_2_4", 90);
    press("Blocks/Block_1", true, 60);
    const int left = std::stoi(driver.text("TimeText/Value"));
    EXPECT_TRUE(left >= 0 && left < 20) << "the countdown shows whole seconds left: " << left;
    for (int n = 2; n <= 5; ++n) press("Blocks/Block_" + toText(n), false, 10);
    driver.waitFor([&] { return !driver.find("Blocks/Chain")->active(); }, "the hacked chain breaks", 5);
    for (int n = 1; n <= 5; ++n) press("Blocks/Block_" + toText(n), n == 1, 60);
    driver.waitFor([&] { return score() == 450; }, "150 for the repaired chain", 30);
    EXPECT_TRUE(driver.find("Blocks/Chain/Link_1")->activeInHierarchy()) << "the repaired chain relinks";
    press("Quiz/Answers/Answer_2", true, 60);
    untilChapter("DM01_3_1", 60);
    EXPECT_EQ(score(), 500);

    // The app's chain: A is genuine; C answered as genuine only sounds a failure, as falsified it turns red (50).
    press("BlockChainOpen/Btn", true, 90);
    press("Blocks/Block_A", true, 60);
    press("Windows/A_UI/Btn_True", true, 10);
    press("Blocks/Block_C", true, 10);
    press("Windows/C_UI/Btn_True", true, 10);
    EXPECT_TRUE(driver.isVisible("Windows/C_UI")) << "a wrong answer leaves the window open";
    EXPECT_EQ(score(), 500);
    press("Windows/C_UI/Btn_False", true, 10);
    driver.waitFor([&] { return score() == 550; }, "50 for the falsified block", 5);
    EXPECT_TRUE(driver.isVisible("Windows/C_UI/After"));

    // Two streets marked, then the dodging suspect shot (200); the quiz.
    untilChapter("DM01_3_2", 90);
    press("City01/Point", true, 90);
    press("City02/Point", true, 90);
    const Ref<Node> suspect = driver.find("City03/Suspect");
    List<float> seen;
    driver.waitFor(
        [&] {
            const float x = suspect->position().x;
            if (seen.empty() || std::abs(seen.last() - x) > 0.3f) seen.add(x);
            return driver.find("City03/Suspect")->get<Button>()->isUsable();
        },
        "the suspect to take a shot", 60);
    EXPECT_GE(seen.size(), 2) << "the suspect dodges between its hiding points";
    driver.waitFor(
        [&] {
            for (const char* point : {"Left", "Middle", "Right"})
                if ((driver.find(String("City03/Points/") + point)->position() - suspect->position()).length() < 0.01f)
                    return true;
            return false;
        },
        "the suspect at a hiding point", 10);
    if (vr()) {
        driver.gaze("City03/Suspect");
        driver.wait(VRControl::instance()->SelectTime + 0.1f);
    } else {
        driver.tap("City03/Suspect");
    }
    driver.waitFor([&] { return score() == 750; }, "200 for the shot", 20);
    // As the mission clears, its sign, the catch, the street's sign and the fallen suspect's tag read apart; the
    // mission's sign lay over the other two and the tag, gone back and down with the figure, stood under 12 pixels high
    // on a small tablet.
    driver.until("MissionClear", 10);
    driver.checkScreen();
    Sight::lookAgain();
    const String signs[] = {"MissionClear", "City03/CatchEff", "City03/Sign", "City03/Suspect/Tag"};
    for (size_t i = 0; i < std::size(signs); ++i)
        for (size_t j = i + 1; j < std::size(signs); ++j) {
            const std::map<Eye, Rect> one = areaInEachEye(*driver.find(signs[i] + "/Plate"));
            for (const auto& [eye, other] : areaInEachEye(*driver.find(signs[j] + "/Plate")))
                if (one.contains(eye)) EXPECT_FALSE(one.at(eye).overlaps(other)) << signs[i] << " meets " << signs[j];
        }
    EXPECT_EQ(VRControl::instance()->SelectTime, 1.5f);
    press("Quiz/Answers/Answer_2", true, 60);
    untilChapter("DM01_5_1", 60);
    EXPECT_EQ(score(), 800);

    end(800, vr());
}

TEST_P(BlockchainPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// The three faces to choose from, the ledger keeper, the security guard and the data detective, stood each over its
// name in letters 7 to 9 pixels high on a small tablet, beside the name below it: each face is a picture alone now, on
// the screen and in each eye.
TEST_P(BlockchainPupil, OnASmallTabletTheFacesToChooseCarryNoLettersTooSmallToRead) {
    expectTheFacesToChooseToCarryNoLettersTooSmallToRead("c000300040", "DM01");
}

// On a small tablet, on its screen and in each eye of its viewer, the spot to mark and the suspect's name stood 7 to 11
// pixels high: every letter of the play reads there now.
TEST_P(BlockchainPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

/// As the first board comes, the head at rest, each entry's button lies whole in each eye of the viewer and on the
/// screen, from 4:3 to 21:9, off the line of sight: in the viewer the left eye cut them at its edge.
TEST_P(BlockchainPupil, TheFirstBoardsButtonsLieWholeInSightAtRest) {
    begin("c000300040", "DM01", 2);
    untilChapter("DM01_2_1");
    driver.until("Info_1/Closed/Btn_Open", 60);
    driver.rest();
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1024, 600), std::pair(1280, 720), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.5f);
        Sight::lookAgain();
        for (int n = 1; n <= 3; ++n) {
            const Ref<Node> button = driver.find("Info_" + toText(n) + "/Closed/Btn_Open");
            EXPECT_EQ(vr() ? outsideEachEye(*button) : outsideTheScreen(*button), List<String>())
                << button->path() << " at " << width << " x " << height;
            if (vr()) EXPECT_EQ(onEyeMiddles(*button), List<String>()) << button->path();
        }
    }
}

// In 3D, the first entry's name lay under the resting dot as the board of entries came, and the words of each opened
// one: the entries now hang below the dot, whole on the screen and off the mission board, as each opens in turn.
TEST_P(BlockchainPupil, TheEntriesLeaveTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    startAtChapter(driver, "c000300040", "DM01_2_1", false);
    for (int n = 1; n <= 3; ++n) {
        const String button = "Info_" + toText(n) + "/Closed/Btn_Open";
        driver.waitFor([&] { return driver.get<Button>(button)->isUsable(); }, button, 60);
        EXPECT_EQ(underTheResting3DDotFor(driver, 3), List<String>{}) << "before " << button;
        press(button, false);
        EXPECT_EQ(underTheResting3DDotFor(driver, 3), List<String>{}) << button;
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("BlockChain_info")), List<String>{});
        expectClearOfTheMissionBoard(driver, "BlockChain_info");
        driver.waitFor([&] { return score() == 50 * n; }, "50 for the entry", 5);
    }
}

// In 3D, the middle block's tag lay under the resting dot as the hacked blocks waited for the pupil's touch: the row
// now stands lower, the dot between the middle block's tag and the sign over it as it is mended, each block whole on
// the screen.
TEST_P(BlockchainPupil, TheHackedBlocksLeaveTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    startAtChapter(driver, "c000300040", "DM01_2_4", false);
    driver.waitFor([&] { return driver.get<Button>("Blocks/Block_1")->isUsable(); }, "the blocks to take a touch", 60);
    EXPECT_EQ(underTheResting3DDotFor(driver, 6), List<String>{});
    Sight::lookAgain();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find("Blocks/Block_" + toText(n))), List<String>{});
    // Each block mended shows its sign over it.
    for (int n = 1; n <= 5; ++n) press("Blocks/Block_" + toText(n), false, 10);
    driver.waitFor([&] { return !driver.find("Blocks/Chain")->active(); }, "the hacked chain breaks", 5);
    press("Blocks/Block_3", false, 60);
    driver.waitFor([&] { return driver.isVisible("Blocks/Block_3/Repair"); }, "the middle block's sign", 5);
    EXPECT_EQ(underTheResting3DDotFor(driver, 0.5f), List<String>{});
}

// In 3D, the app's chain board opened with block B's name under the resting dot, and its button there: the board now
// comes clear of the dot, whole on the screen and off the mission board, as each block's window opens over it too.
TEST_P(BlockchainPupil, TheAppsChainLeavesTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    startAtChapter(driver, "c000300040", "DM01_3_1", false);
    press("BlockChainOpen/Btn", false, 90);
    driver.until("ChainUI/Blocks/Block_A", 30);
    EXPECT_EQ(underTheResting3DDotFor(driver, 8), List<String>{});
    Sight::lookAgain();
    EXPECT_EQ(outsideTheScreen(*driver.find("ChainUI")), List<String>{});
    expectClearOfTheMissionBoard(driver, "ChainUI");
    press("Blocks/Block_A", false, 30);
    EXPECT_EQ(underTheResting3DDotFor(driver, 8), List<String>{});
}

// A time-out before block B starts the game by itself under the same limit; block B then counts once among the picks;
// a time-out in the picks links the chain with no points, and a pick that lands after it neither scores nor links.
/// The first board's heading stands clear of the mission panel and its score and of the board's first entry, in the
/// viewer as each eye sees it and on the screen, from 4:3 to 21:9.
TEST_P(BlockchainPupil, TheFirstBoardsHeadingStandsClear) {
    begin("c000300040", "DM01", 2);
    untilChapter("DM01_2_1");
    driver.until("BlockChain_info/Heading", 60);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1366, 768), std::pair(2000, 1200), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> heading = areaInEachEye(*driver.find("BlockChain_info/Heading"));
        ASSERT_EQ(heading.size(), vr() ? 2 : 1);
        for (const char* name : {"MissionInfo", "Info_1/Closed"}) {
            const std::map<Eye, Rect> other = areaInEachEye(*driver.find(name));
            for (const auto& [eye, area] : heading) {
                ASSERT_TRUE(other.contains(eye)) << name;
                EXPECT_FALSE(area.overlaps(other.at(eye))) << name << " at " << width << " x " << height;
            }
        }
    }
    // Opened, the first entry stays clear of the heading above it.
    press("Info_1/Closed/Btn_Open", true, 60);
    driver.until("Info_1/Open");
    Sight::lookAgain();
    const std::map<Eye, Rect> open = areaInEachEye(*driver.find("Info_1/Open"));
    for (const auto& [eye, area] : areaInEachEye(*driver.find("BlockChain_info/Heading")))
        EXPECT_FALSE(area.overlaps(open.at(eye)));
}

/// The words of a caption's last line, where it wraps: a word left alone there reads as cut off from the rest.
int wordsOnTheLastLine(Text& text) {
    const std::vector<TextLayout::Line>& lines = text.layout().lines();
    if (lines.size() < 2) return 2;
    std::istringstream last(text.text().substr(lines.back().firstByte, lines.back().endByte - lines.back().firstByte));
    int words = 0;
    for (std::string word; last >> word;) ++words;
    return words;
}

/// Among the heap that it brings, block B's tag, looked at, lies on no other block on the screen from 4:3 to 16:9 and
/// in each eye of the viewer, where the block above it stood over its words; and no mission's caption leaves one word
/// alone on its last line, as "지키기" stood under "블록체인을 만들고".
TEST_P(BlockchainPupil, BlockBsTagAndTheMissionsReadWhole) {
    begin("c000300040", "DM01", 2);
    for (int n = 0; n < 3; ++n) {
        const Ref<Text> mission = driver.get<Text>("MissionInfo/Missions/Mission_" + toText(n));
        EXPECT_GE(wordsOnTheLastLine(*mission), 2) << mission->text();
    }
    untilChapter("DM01_2_1");
    for (int n = 1; n <= 3; ++n) press("Info_" + toText(n) + "/Closed/Btn_Open", true, 60);
    untilChapter("DM01_2_2", 60);
    press("StartBlock", true, 60);
    driver.waitFor([&] { return driver.find("Heap/Main_1")->get<Button>()->isUsable(); }, "the heap", 30);
    List<Ref<Node>> heap;
    for (const char* group : {"Heap", "Heap/BlockL", "Heap/BlockK"}) {
        for (const Ref<Node>& block : driver.find(group)->children())
            if (block->get<Button>()) heap.add(block);
    }
    ASSERT_EQ(heap.size(), 15);
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        lookAt("StartBlock/Tag");
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> tag = areaInEachEye(*driver.find("StartBlock/Tag/Plate"));
        ASSERT_EQ(tag.size(), vr() ? 2 : 1);
        for (const Ref<Node>& block : heap) {
            for (const auto& [eye, cube] : areaInEachEye<Renderer>(*block))
                EXPECT_FALSE(tag.contains(eye) && tag.at(eye).overlaps(cube))
                    << block->path() << " lies on block B's tag at " << width << " x " << height;
        }
    }
}

TEST(BlockchainHeap, TimeOutsStartAndEndTheGameOnce) {
    Driver driver;
    String blocks;
    for (int n = 0; n < 9; ++n) blocks += formatText("      - Main_{0}: {{active: false, Button: {{}}}}\n", n);
    const auto game = startGame<c000300040_BlockChain01_Set>(driver, R"(
- Game: {}
- Start: {Button: {}}
- Chain: {active: false}
- Heap:
    children:
)" + blocks + R"(      - L: {children: [{Wrong_L: {active: false, Button: {}}}]}
      - K: {children: [{Wrong_K: {active: false, Button: {}}}]}
)",
                                                             [&](c000300040_BlockChain01_Set& set) {
                                                                 set.GotoGroupKey1 = "step02";
                                                                 set.node().add<GameTimer>()->Timer = 4;
                                                                 set.StartBlock = driver.find("Start");
                                                                 for (int n = 0; n < 9; ++n)
                                                                     set.Blocks.add(driver.find("Main_" + toText(n)));
                                                                 set.BlockLObject = driver.find("Heap/L");
                                                                 set.BlockKObject = driver.find("Heap/K");
                                                                 set.Chain = driver.find("Chain");
                                                             });
    EXPECT_TRUE(driver.find("Start")->get<Button>()->enabled());
    driver.wait(6.5f);
    EXPECT_EQ(game->Step, 1) << "the time-out chose block B";
    EXPECT_TRUE(driver.find("Wrong_L")->active()) << "the heap is shown";
    game->OnClickBlockB();
    game->OnClickBlockB();
    EXPECT_EQ(game->Score, 1) << "block B counts once";
    for (int n = 0; n < 7; ++n) game->OnClickMainBlocks(n);
    game->OnClickWrongBlocks();
    EXPECT_EQ(game->Score, 8);
    driver.wait(2.5f);
    EXPECT_EQ(missionScore(), 1000) << "the time-out linked the chain once, for no points";
    EXPECT_TRUE(driver.find("Chain")->active());
    game->OnClickMainBlocks(8);
    driver.wait(1);
    EXPECT_EQ(missionScore(), 1000) << "a pick after the end";
}

// The first time-out of the hacking gives a second try from no hacks; the second goes to repairing; five repairs
// relink the chain and jump on.
TEST(BlockchainHacking, TwoTimeOutsLeadToTheRepair) {
    Driver driver;
    String blocks;
    for (int n = 0; n < 5; ++n)
        blocks += formatText(
            "      - Block_{0}: {{Button: {{}}, children: [{{Repair: {{active: false}}}}, {{Laser: {{active: "
            "false}}}}]}}\n",
            n);
    const auto game =
        startGame<c000300040_BlockChain02_Set>(driver, R"(
- Game: {}
- Time: {active: false}
- Chain: {}
- Blocks:
    children:
)" + blocks,
                                               [&](c000300040_BlockChain02_Set& set) {
                                                   set.GotoGroupKey1 = "step02";
                                                   for (int n = 0; n < 5; ++n) {
                                                       const String block = "Blocks/Block_" + toText(n);
                                                       set.HackBlocks.add(driver.find(block));
                                                       set.RepairAniBlocks.add(driver.find(block + "/Repair"));
                                                       set.Laser.add(driver.find(block + "/Laser"));
                                                   }
                                                   set.Chain = driver.find("Chain");
                                                   set.timeTextObject = driver.find("Time");
                                               });
    game->OnClickHackBlock(0);
    game->OnClickHackBlock(7);  // no such block: told and ignored
    driver.wait(20);
    EXPECT_EQ(game->Retry, 1);
    EXPECT_EQ(game->hackScore, 0);
    driver.wait(3);
    EXPECT_TRUE(game->timeFlag) << "the second try";
    EXPECT_TRUE(driver.find("Blocks/Block_0")->get<Button>()->enabled()) << "a block hacked before is open again";
    driver.wait(22);
    EXPECT_EQ(game->step, 2) << "the second time-out repairs";
    EXPECT_FALSE(game->timeFlag);
    for (int n = 0; n < 5; ++n) game->OnClickHackBlock(n);
    driver.wait(4);
    EXPECT_EQ(game->repairScore, 5);
    EXPECT_TRUE(driver.find("Chain")->active());
    EXPECT_EQ(missionScore(), 1000);
}

// From the middle the suspect goes either way; from an outer point it comes back to the middle; the angles of a turn
// are taken the short way round.
TEST(BlockchainChase, TheSuspectPassesTheMiddleAndTurnsTheShortWay) {
    c000300040_City03_DM01_3_2& chase = *Node::create("Chase")->add<c000300040_City03_DM01_3_2>();
    chase.pcube01 = Node::create("Left");
    chase.pcube02 = Node::create("Middle");
    chase.pcube03 = Node::create("Right");
    std::set<String> fromMiddle;
    for (int round = 0; round < 40; ++round) {
        chase.currentPosition = 2;
        fromMiddle.insert(chase.GetTargetCube()->name());
        EXPECT_EQ(chase.direction, chase.currentPosition == 3 ? 1 : 0);
        EXPECT_EQ(chase.GetTargetCube(), chase.pcube02) << "back from " << chase.currentPosition;
    }
    EXPECT_EQ(fromMiddle, (std::set<String>{"Left", "Right"}));
    chase.currentPosition = 0;
    EXPECT_FALSE(chase.GetTargetCube());
    const struct {
        float s, e;
        Vec2 turned;
    } turns[] = {{350, 10, {-10, 10}}, {10, 350, {10, -10}},   {100, 300, {100, -60}}, {100, 200, {100, 200}},
                 {-90, 0, {-90, 0}},   {300, 100, {-60, 100}}, {45, 90, {45, 90}}};
    for (const auto& turn : turns)
        EXPECT_EQ(c000300040_City03_DM01_3_2::CalRot(turn.s, turn.e), turn.turned) << turn.s << " to " << turn.e;
}

// The heap's shuffle is as many random pair swaps as the list has elements, two draws each, on the list it was given.
TEST(BlockchainHeap, TheShuffleSwapsPairsOncePerElement) {
    List<int> list = {1, 2, 3, 4, 5};
    Random::seed(7);
    EXPECT_EQ(&Sorting::ShuffleList(list), &list);
    Random::seed(7);
    List<int> swapped = {1, 2, 3, 4, 5};
    for (int pass = 0; pass < 5; ++pass) {
        const int a = Random::range(0, 5);
        const int b = Random::range(0, 5);
        std::swap(swapped[a], swapped[b]);
    }
    EXPECT_EQ(list, swapped);
    List<int> empty;
    Random::seed(3);
    Sorting::ShuffleList(empty);
    const int first = Random::range(0, 1000);
    Random::seed(3);
    EXPECT_EQ(Random::range(0, 1000), first) << "an empty list draws nothing";
}

INSTANTIATE_TEST_SUITE_P(, BlockchainPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

class BlockchainPupilOnASmallTablet : public BlockchainPupil {
protected:
    const ScreenSize screen{1024, 600};
};

// The blocks' tags, block B's, those of the heap that it brings and those of the blocks that the hacker shoots, stood
// 7 pixels high on a small tablet and in its viewer, and the countdown's name just under 12. The pupil looks at each:
// it reads and lies whole in each eye; no tag meets another, nor the sign over a block being mended its tag.
TEST_P(BlockchainPupilOnASmallTablet, ReadsEachBlocksTagClearOfTheOthers) {
    begin("c000300040", "DM01", 2);
    untilChapter("DM01_2_1");
    for (int n = 1; n <= 3; ++n) press("Info_" + toText(n) + "/Closed/Btn_Open", true, 60);
    untilChapter("DM01_2_2", 60);
    const auto reads = [&](const String& block) {
        lookAt(block + "/Tag");
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(block + "/Tag/Plate/Text")), ScreenCheck::smallestLetters) << block;
        if (vr()) EXPECT_EQ(outsideEachEye(*driver.find(block + "/Tag")), List<String>()) << block;
    };
    driver.waitFor([&] { return driver.find("StartBlock")->activeInHierarchy(); }, "block B", 60);
    reads("StartBlock");
    press("StartBlock", true, 60);
    List<String> heap;
    for (int n = 1; n <= 9; ++n) heap.add("Heap/Main_" + toText(n));
    for (int n = 1; n <= 3; ++n)
        heap.add("Heap/BlockL/Wrong_L" + toText(n)), heap.add("Heap/BlockK/Wrong_K" + toText(n));
    driver.waitFor([&] { return driver.find("Heap/Main_1")->get<Button>()->isUsable(); }, "the heap", 30);
    for (const String& block : heap) reads(block);
    heap.add("StartBlock");
    const auto clearOfEachOther = [&](const List<String>& tags, const String& middle) {
        lookAt(middle);
        driver.wait(0.3f);
        Sight::lookAgain();
        for (int i = 0; i < tags.size(); ++i) {
            const std::map<Eye, Rect> tag = areaInEachEye(*driver.find(tags[i] + "/Plate"));
            for (int j = i + 1; j < tags.size(); ++j) {
                for (const auto& [eye, other] : areaInEachEye(*driver.find(tags[j] + "/Plate"))) {
                    if (tag.contains(eye)) EXPECT_FALSE(tag.at(eye).overlaps(other)) << tags[i] << " meets " << tags[j];
                }
            }
        }
    };
    List<String> tags;
    for (const String& block : heap) tags.add(block + "/Tag");
    clearOfEachOther(tags, "Heap/Main_2");
    for (int n = 1; n <= 9; ++n) {
        // In 3D a drag of the view that begins on a block may have picked it already.
        const String block = "Heap/Main_" + toText(n);
        if (driver.find(block)->get<Button>()->isUsable()) press(block, false, 30);
    }

    // The five blocks that the hacker shoots, and the sign over each while it is mended.
    untilChapter("DM01_2_4", 90);
    driver.waitFor([&] { return driver.find("Blocks/Block_1")->get<Button>()->isUsable(); }, "the blocks", 60);
    tags.clear();
    for (int n = 1; n <= 5; ++n) {
        reads("Blocks/Block_" + toText(n));
        tags.add("Blocks/Block_" + toText(n) + "/Tag");
    }
    clearOfEachOther(tags, "Blocks/Chain/Link_2");  // between two blocks, where a look chooses none
    // The countdown that the first shot starts stands clear of the missions, which the view carries on the screen.
    press("Blocks/Block_1", false, 10);
    driver.until("TimeText/Value", 3);
    Sight::lookAgain();
    const std::map<Eye, Rect> missions = areaInEachEye(*driver.find("MissionInfo"));
    for (const auto& [eye, countdown] : areaInEachEye(*driver.find("TimeText")))
        EXPECT_FALSE(missions.contains(eye) && missions.at(eye).overlaps(countdown))
            << "the countdown meets the missions";
    lookAt("TimeText/Caption");  // which stood just under 12 pixels high
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("TimeText/Caption")), ScreenCheck::smallestLetters);
    for (int n = 2; n <= 5; ++n) press("Blocks/Block_" + toText(n), false, 10);
    driver.waitFor([&] { return !driver.find("Blocks/Chain")->active(); }, "the hacked chain breaks", 5);
    for (int n = 1; n <= 5; ++n) {
        const String block = "Blocks/Block_" + toText(n);
        press(block, n == 1, 60);
        driver.until(block + "/Repair", 2);
        lookAt(block + "/Repair");
        driver.wait(0.2f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(block + "/Repair/Plate/Text")), ScreenCheck::smallestLetters) << n;
        const std::map<Eye, Rect> sign = areaInEachEye(*driver.find(block + "/Repair/Plate"));
        for (const auto& [eye, tag] : areaInEachEye(*driver.find(block + "/Tag/Plate"))) {
            if (sign.contains(eye)) EXPECT_FALSE(sign.at(eye).overlaps(tag)) << "the sign over block " << n;
        }
    }
}

// The first board's buttons and the third entry's text, once open, stood just under 12 pixels high on a small tablet
// and in its viewer. The pupil looks at each button and at each opened entry's text: they read, lie whole in each eye,
// and the board keeps clear of the mission panel.
TEST_P(BlockchainPupilOnASmallTablet, ReadsTheFirstBoardsButtonsAndEntries) {
    begin("c000300040", "DM01", 2);
    untilChapter("DM01_2_1");
    const auto reads = [&](const String& name) {
        lookAt(name);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
        if (vr()) EXPECT_EQ(outsideEachEye(*driver.find(name)), List<String>()) << name;
        const std::map<Eye, Rect> board = areaInEachEye(*driver.find("MissionInfo"));
        for (const auto& [eye, area] : areaInEachEye(*driver.find(name)))
            if (board.contains(eye)) EXPECT_FALSE(board.at(eye).overlaps(area)) << name << " meets the mission panel";
    };
    for (int n = 1; n <= 3; ++n) {
        const String entry = "Info_" + toText(n);
        driver.until(entry + "/Closed/Btn_Open", 60);
        reads(entry + "/Closed/Btn_Open/Text");
        press(entry + "/Closed/Btn_Open", true, 60);
        driver.until(entry + "/Open/Detail", 10);
        reads(entry + "/Open/Detail");
    }
}

// The chain's tag and the sign of the finished chain, once the ninth block links it, lay over the mission panel: in
// 3D the panel is carried above the view, which rests where the last block was picked, and in the viewer it rests
// up to the left. Each stays clear of it for as long as it shows.
TEST_P(BlockchainPupilOnASmallTablet, TheLinkedChainsSignsStandClearOfTheMissionPanel) {
    begin("c000300040", "DM01", 2);
    untilChapter("DM01_2_1");
    for (int n = 1; n <= 3; ++n) press("Info_" + toText(n) + "/Closed/Btn_Open", true, 60);
    untilChapter("DM01_2_2", 60);
    press("StartBlock", true, 60);
    for (int n = 1; n <= 9; ++n) press("Heap/Main_" + toText(n), false, 30);
    for (const char* sign : {"Chain/Tag", "ChainClear"}) {
        driver.waitFor([&] { return driver.find(sign)->activeInHierarchy(); }, sign, 30);
        if (vr()) lookAt(sign);  // above the heap where the last pick left the eyes
        driver.waitFor([&] { return driver.isVisible(sign); }, sign, 5);
        int met = 0;
        for (int frame = 0; frame < 60 && driver.isVisible(sign); ++frame) {
            Sight::lookAgain();
            const std::map<Eye, Rect> board = areaInEachEye(*driver.find("MissionInfo"));
            for (const auto& [eye, area] : areaInEachEye(*driver.find(String(sign) + "/Plate")))
                if (board.contains(eye) && board.at(eye).overlaps(area)) ++met;
            driver.wait(0.05f);
        }
        EXPECT_EQ(met, 0) << sign << " meets the mission panel";
    }
}

// In the app's chain, on a small tablet, the picture that a block's window shows carries no words under 12 pixels, on
// the screen and in each eye, before block C is found falsified and after. Block C found falsified names itself so on
// its plate in letters that read, where the plate kept naming its warehouse alone beside the red picture.
TEST_P(BlockchainPupilOnASmallTablet, TheBlocksWindowsPicturesCarryNoWordsTooSmallToRead) {
    scenario::startAtChapter(driver, "c000300040", "DM01_3_1", vr());
    press("BlockChainOpen/Btn", true, 90);
    press("Blocks/Block_A", true, 60);
    driver.until("Windows/A_UI/Picture", 5);
    lookAt("Windows/A_UI/Picture");
    scenario::expectNoCaptionTooSmallToRead(driver, {"Windows/A_UI/Picture"});
    press("Windows/A_UI/Btn_True", true, 10);
    press("Blocks/Block_C", true, 10);
    driver.until("Windows/C_UI/Before", 5);
    lookAt("Windows/C_UI/Before");
    scenario::expectNoCaptionTooSmallToRead(driver, {"Windows/C_UI/Before"});
    const String before = driver.text("Blocks/Block_C/Plate/Text");
    press("Windows/C_UI/Btn_False", true, 10);
    driver.waitFor([&] { return driver.isVisible("Windows/C_UI/After"); }, "the falsified record", 5);
    lookAt("Windows/C_UI/After");
    scenario::expectNoCaptionTooSmallToRead(driver, {"Windows/C_UI/After"});
    lookAt("Blocks/Block_C");
    driver.wait(0.3f);
    const String forged = driver.text("Blocks/Block_C/Plate/Text");
    EXPECT_NE(forged, before);
    EXPECT_NE(forged.find("위조"), String::npos) << forged;
    EXPECT_GE(letterPixels(*driver.get<Text>("Blocks/Block_C/Plate/Text")), ScreenCheck::smallestLetters);
}

// In the app's chain, on a small tablet, the pictures of blocks A to D named each block in letters 10 pixels high on
// the screen and under 10 in each eye: the pupil who looks at each reads its name on it, and no words of its picture
// stand smaller.
TEST_P(BlockchainPupilOnASmallTablet, TheBlocksPicturesNameThemInWordsThatRead) {
    scenario::startAtChapter(driver, "c000300040", "DM01_3_1", vr());
    press("BlockChainOpen/Btn", true, 90);
    for (const char* block : {"Blocks/Block_A", "Blocks/Block_B", "Blocks/Block_C", "Blocks/Block_D"}) {
        driver.waitFor([&] { return driver.find(block)->activeInHierarchy(); }, block, 10);
        lookAt(block);
        driver.wait(0.3f);
        scenario::expectNoCaptionTooSmallToRead(driver, {block});
        EXPECT_GE(letterPixels(*driver.get<Text>(String(block) + "/Plate/Text")), ScreenCheck::smallestLetters)
            << block;
    }
}

INSTANTIATE_TEST_SUITE_P(, BlockchainPupilOnASmallTablet, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(BlockchainModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300040");
}

}  // namespace
}  // namespace vq::app::c000300040
