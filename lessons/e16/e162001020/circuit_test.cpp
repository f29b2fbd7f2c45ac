/*
 * Tests the circuit solver and its displays on boards built in the running lesson. The fixture
 * takes elements through the controller's selectNew, snaps wire ends into named sockets, and solve
 * runs the computation plus one frame before results are read. Expected voltages follow one rule:
 * a line of total resistance r carries (100 - r) percent of the battery's voltage. Stacking tests
 * set hitTg by hand and call checkHit, which stands in for a drag and drop. Later tests cover the
 * wire band, the digit counter, Korean particles and legibility on screen.
 */
#include <gtest/gtest.h>

#include "lessons/e16/e162001020/circuit_board.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001020 {
namespace {

// The values are menu entries, passed to selectNew and used as indexes of the stock and the
// counters, so the order must match the controller's lists.
enum Entry { Bulb, Battery, Switch, Wire, Motor };

/// Small boards built on the shipped element templates, wired by putting wire ends straight into sockets.
class CircuitBoard : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162001020");
        driver.until("Btn_Quit");
        driver.marker("CircuitBoard");
        story = driver.get<MarkerStory01>("Story");
        // The alpha reaches 1 only at the end of ContentPlay, after the narration and the fade.
        driver.waitFor([&] { return story->ContentSelectUI->alpha() == 1; }, "the menu", 60);
        // selectNew returns nothing once an entry is used up, and put would then fail on the empty
        // node.
        story->CirculetCount = {9, 9, 9, 9, 9};  // one digit each
    }

    // `at` is a shift from the place selectNew gives the element's kind, not a position on the
    // board.
    template <class T>
    Ref<T> put(Entry entry, Vec3 at = {}) {
        const Ref<Node> made = story->selectNew(entry, false);
        made->setLocalPosition(made->localPosition() + at);
        return made->get<T>();
    }
    static Ref<CSocket> socket(Ref<ICirculetPart> part, const char* name) {
        for (const Ref<CSocket>& each : part->_sockets)
            if (each->node().name() == name) return each;
        throw std::runtime_error("no socket");
    }
    /// A wire from socket `a` to socket `b`; an empty `b` leaves its second end loose.
    Ref<CWire> wire(Ref<CSocket> a, Ref<CSocket> b) {
        const Ref<CWire> made = put<CWire>(Wire);
        // This form of checkHit snaps the end in without any touch, so the distance between the
        // elements does not matter.
        made->clamp1->checkHit(a);
        if (b) made->clamp2->checkHit(b);
        return made;
    }
    Ref<CHub> hub() {
        // The hub's template hangs on a wire end, so each call also uses up one wire, which stays
        // on the board unconnected.
        const Ref<Node> made = put<CWire>(Wire)->clamp1->hub->clone(story->moveRoot->node());
        made->show();
        return made->get<CHub>();
    }
    /// A battery with its plus wire to `first` and its minus wire from `last`.
    Ref<CBattery> loop(Ref<ICirculetPart> first, Ref<ICirculetPart> last) {
        // Socket2 is the plus side and Socket4 the minus side for wires. For a single element pass
        // it as both `first` and `last`; with two different ones the caller has to wire the gap
        // between them.
        const Ref<CBattery> cell = put<CBattery>(Battery);
        wire(socket(cell, "Socket2"), socket(first, "Socket1"));
        wire(socket(last, "Socket2"), socket(cell, "Socket4"));
        return cell;
    }
    void solve() {
        story->ReCalculate();
        // The frame lets the elements' own updates act on the result before a test reads it.
        driver.step();
    }

    Driver driver;
    Ref<MarkerStory01> story;
};

TEST_F(CircuitBoard, ASingleLoopLightsItsBulbAtTheBatterysVoltageLessItsResistance) {
    const Ref<CBulb> bulb = put<CBulb>(Bulb);
    const Ref<CBattery> cell = loop(bulb, bulb);
    solve();
    EXPECT_EQ(cell->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(bulb->liveStatus(), LiveStatus::POWERED);
    EXPECT_FLOAT_EQ(bulb->_r, 25.2f) << "the bulb and the cell";
    // The line's resistance is 25 + 0.2 = 25.2, which leaves 74.8 percent of 1.5 V, about 1.122 V.
    EXPECT_NEAR(bulb->_v, (100 - 25.2f) * 1.5f / 100, 1e-5f);
    EXPECT_EQ(bulb->level(), 2);
    EXPECT_TRUE(bulb->_pl->node().active());
    EXPECT_FLOAT_EQ(cell->_v, 1.5f);
    // A cell on its own is neither in series nor in parallel, so no panel shows.
    EXPECT_FALSE(cell->panelSerial->active() || cell->panelParallel->active() || cell->panelError->active());
    for (const Ref<CWire>& each : story->moveRoot->node().getAllInChildren<CWire>())
        EXPECT_EQ(each->liveStatus(), LiveStatus::POWERED);
}

TEST_F(CircuitBoard, AnOpenSwitchDarkensTheWholeLoopAndClosingItLightsIt) {
    // The lever is not set before the first run, so the test relies on the template being open.
    // Switch and bulb start at the same place, hence the shifts apart.
    const Ref<CSwitch> lever = put<CSwitch>(Switch, {-1, 0, 0});
    const Ref<CBulb> bulb = put<CBulb>(Bulb, {1, 0, 0});
    loop(lever, bulb);
    wire(socket(lever, "Socket2"), socket(bulb, "Socket1"));
    solve();
    EXPECT_EQ(bulb->liveStatus(), LiveStatus::DISCONNECTED);
    EXPECT_EQ(lever->liveStatus(), LiveStatus::DISCONNECTED);
    EXPECT_EQ(bulb->level(), 0);

    lever->setOnOff(true);
    solve();
    EXPECT_EQ(bulb->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(bulb->level(), 2);
    // Opening it again shows that a run does not keep the powered state of the one before.
    lever->setOnOff(false);
    solve();
    EXPECT_EQ(bulb->level(), 0);
}

TEST_F(CircuitBoard, BulbsInSeriesShareTheVoltageAndALooseWireLightsNothing) {
    const Ref<CBulb> a = put<CBulb>(Bulb, {-1, 0, 0});
    const Ref<CBulb> b = put<CBulb>(Bulb, {1, 0, 0});
    const Ref<CBattery> cell = loop(a, b);
    const Ref<CWire> middle = wire(socket(a, "Socket2"), socket(b, "Socket1"));
    solve();
    for (const Ref<CBulb>& each : {a, b}) {
        EXPECT_EQ(each->liveStatus(), LiveStatus::POWERED);
        // Two bulbs and the cell make 50.2, which leaves 49.8 percent of 1.5 V, about 0.747 V, and
        // that is one level below the single bulb's.
        EXPECT_NEAR(each->_v, (100 - 50.2f) * 1.5f / 100, 1e-4f);
        EXPECT_EQ(each->level(), 1) << "dimmer than one bulb alone";
    }

    middle->clamp2->moving(true);  // pulled out of the second bulb
    solve();
    EXPECT_EQ(a->liveStatus(), LiveStatus::DISCONNECTED);
    EXPECT_EQ(b->liveStatus(), LiveStatus::DISCONNECTED);
    EXPECT_NE(cell->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(a->level(), 0);
}

// The current runs from plus to `split`, through either bulb to `join`, and back to minus.
TEST_F(CircuitBoard, BranchesThroughHubsLightBothBulbs) {
    const Ref<CBulb> a = put<CBulb>(Bulb, {0, 0, -1});
    const Ref<CBulb> b = put<CBulb>(Bulb, {0, 0, 1});
    const Ref<CBattery> cell = put<CBattery>(Battery);
    // Both hubs must get at least two wire ends before the first frame, or they remove themselves.
    // The two hubs and six wires below use eight of the nine wires in stock.
    const Ref<CHub> split = hub(), join = hub();
    wire(socket(cell, "Socket2"), split->_sockets[0]);
    wire(split->_sockets[1], socket(a, "Socket1"));
    wire(split->_sockets[2], socket(b, "Socket1"));
    wire(socket(a, "Socket2"), join->_sockets[0]);
    wire(socket(b, "Socket2"), join->_sockets[1]);
    wire(join->_sockets[2], socket(cell, "Socket4"));
    solve();
    EXPECT_EQ(split->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(join->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(a->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(b->liveStatus(), LiveStatus::POWERED);
    EXPECT_GT(a->level(), 0);
    EXPECT_GT(b->level(), 0);
}

TEST_F(CircuitBoard, AMotorTurnsWithTheCurrentAndTheOtherWayRoundWhenItsWiresSwap) {
    const auto spinAfterAWhile = [&](bool swapped) {
        const Ref<CMotor> motor = put<CMotor>(Motor);
        const Ref<CBattery> cell = put<CBattery>(Battery);
        wire(socket(cell, "Socket2"), socket(motor, swapped ? "Socket2" : "Socket1"));
        wire(socket(motor, swapped ? "Socket1" : "Socket2"), socket(cell, "Socket4"));
        solve();
        EXPECT_EQ(motor->liveStatus(), LiveStatus::POWERED);
        driver.wait(1);
        const float spin = motor->spinSpeed;
        // Clears the board so that the second motor is measured in a loop of its own.
        story->OnClickDeleteAll();
        driver.step();
        return spin;
    };
    const float forward = spinAfterAWhile(false);
    const float backward = spinAfterAWhile(true);
    // The motor's 15 and the cell's 0.2 leave 84.8 percent of 1.5 V, about 1.272. Which way counts
    // as forward is left open here; the next check asks only that swapping the wires reverses it.
    EXPECT_NEAR(std::abs(forward), (100 - 15.2f) * 1.5f / 100, 0.05f);
    EXPECT_NEAR(forward, -backward, 0.05f);
}

TEST_F(CircuitBoard, StackedBatteriesShowTheirPanelAndVoltage) {
    const Ref<CBattery> top = put<CBattery>(Battery);
    const Ref<CBattery> cell = put<CBattery>(Battery, {0, 0, -1.5f});
    cell->Select(true);
    // hitTg is the socket a drag would have touched; setting it by hand lets checkHit attach the
    // cell without one.
    cell->hitTg = socket(top, "Socket3");
    ASSERT_TRUE(cell->checkHit()) << "end to end";
    solve();
    EXPECT_TRUE(top->isTop());
    EXPECT_EQ(cell->topBattery(), top);
    EXPECT_TRUE(top->panelSerial->active());
    // End to end the cells add up, 2 x 1.5 V, and both report the sum. Side by side, further down,
    // the voltage stays at 1.5 V.
    EXPECT_FLOAT_EQ(top->_v, 3.0f);
    EXPECT_FLOAT_EQ(cell->_v, 3.0f);

    driver.wait(2);      // it glides into place first
    cell->Select(true);  // picked off the stack
    story->moveRoot->setSelected({});
    cell->hitTg = socket(top, "Socket2");
    cell->Select(true);
    ASSERT_TRUE(cell->checkHit()) << "side by side";
    solve();
    EXPECT_TRUE(top->panelParallel->active());
    EXPECT_FALSE(top->panelSerial->active());
    EXPECT_FLOAT_EQ(top->_v, 1.5f);
}

// The name of the connection over two cells side by side stands clear of both cells' plus and minus marks, where it
// covered the upper half of the far cell's marks.
TEST_F(CircuitBoard, TheNameOfTheConnectionStandsClearOfTheMarksOfCellsSideBySide) {
    // Covers a neighbour on either side of the top cell, since the label has to clear the marks in
    // both layouts.
    for (const char* side : {"Socket2", "Socket5"}) {
        SCOPED_TRACE(side);
        const Ref<CBattery> top = put<CBattery>(Battery);
        const Ref<CBattery> cell = put<CBattery>(Battery, {0, 0, -1.5f});
        cell->Select(true);
        cell->hitTg = socket(top, side);
        ASSERT_TRUE(cell->checkHit());
        solve();
        driver.wait(2);  // the glide
        ASSERT_TRUE(top->panelParallel->active());
        Sight::lookAgain();
        const std::optional<Rect> name = Sight::screenArea(*top->node().find("PanelParallel/PanelParallelLabel/Plate"));
        ASSERT_TRUE(name);
        // Four marks are checked per side, the plus and minus of both cells, because the label
        // lies over the pair.
        for (const Ref<CBattery>& each : {top, cell})
            for (const char* mark : {"MinusSign/Plate", "PlusSign/Plate"}) {
                const std::optional<Rect> plate = Sight::screenArea(*each->node().find(mark));
                ASSERT_TRUE(plate) << mark;
                EXPECT_FALSE(name->overlaps(*plate))
                    << (each == top ? "the top cell's " : "the other cell's ") << mark << ": its top at "
                    << plate->max().y << ", the name's foot at " << name->min().y;
            }
        // The next side starts on an empty board with its stock refilled.
        driver.tap("Btn_DeleteAll");
        driver.step();
    }
}

TEST_F(CircuitBoard, ACellTakesOneSideAtATimeAndPickingUpTheMiddleOfAStackFreesTheRest) {
    // Drops `cell` on the named socket of `on` and tells whether it was taken. A refused cell is
    // let go, so it is not left selected for the next step.
    const auto drop = [&](Ref<CBattery> cell, Ref<CBattery> on, const char* at) {
        cell->Select(true);
        cell->hitTg = socket(on, at);
        const bool taken = cell->checkHit();
        if (!taken) cell->Select(false);
        driver.wait(2);  // the glide
        return taken;
    };
    const Ref<CBattery> top = put<CBattery>(Battery);
    const Ref<CBattery> middle = put<CBattery>(Battery, {0, 0, -1.5f});
    const Ref<CBattery> last = put<CBattery>(Battery, {0, 0, 1.5f});
    driver.step();
    ASSERT_TRUE(drop(middle, top, "Socket4"));
    // `middle` sits at Socket4, so the place beside the top cell at Socket2 is refused although
    // that socket itself is empty.
    EXPECT_FALSE(drop(last, top, "Socket2")) << "the other side is taken";
    EXPECT_EQ(last->topBattery(), last);

    // Selecting a stacked cell takes it out of its stack, which frees the top cell for the
    // end-to-end arrangement.
    middle->Select(true);
    story->moveRoot->setSelected({});
    ASSERT_TRUE(drop(middle, top, "Socket3"));
    ASSERT_TRUE(drop(last, middle, "Socket3"));
    EXPECT_EQ(last->topBattery(), top) << "three cells end to end";
    EXPECT_EQ(last->parentPlusBattery(), middle);

    // `last` hangs below `middle` in the hierarchy. It must go back to the board when `middle` is
    // picked up, or it would be carried along.
    middle->Select(true);  // picked up
    EXPECT_EQ(middle->topBattery(), middle);
    EXPECT_EQ(last->topBattery(), last) << "no longer part of a stack";
    EXPECT_FALSE(top->childBatteryMinus());
    EXPECT_EQ(last->node().parent(), Ref<Node>(&story->moveRoot->node())) << "it stays on the board";
}

TEST_F(CircuitBoard, BatteriesJoinedAtLikeTerminalsShowTheErrorAtEveryRun) {
    const Ref<CBattery> a = put<CBattery>(Battery, {0, 0, -1});
    const Ref<CBattery> b = put<CBattery>(Battery, {0, 0, 1});
    // Plus is wired to plus and minus to minus, so the two cells work against each other and
    // neither line is powered.
    wire(socket(a, "Socket2"), socket(b, "Socket2"));
    wire(socket(a, "Socket4"), socket(b, "Socket4"));
    for (int run = 0; run < 2; ++run) {
        // Stopped before each run, so that a playing sound proves this run started it and not the
        // one before.
        story->_audioSource4->stop();
        solve();
        EXPECT_EQ(a->liveStatus(), LiveStatus::DISCONNECTED);
        EXPECT_EQ(b->liveStatus(), LiveStatus::DISCONNECTED);
        EXPECT_TRUE(a->panelError->active() && b->panelError->active());
        EXPECT_TRUE(story->_audioSource4->isPlaying()) << "run " << run;
    }
}

TEST_F(CircuitBoard, APlusPassBackAtItsStartPowersTheCellUnlessASwitchOnTheLineIsOpen) {
    const Ref<CBattery> start = put<CBattery>(Battery);
    const Ref<CBattery> cell = put<CBattery>(Battery, {0, 0, -1.5f});
    // No frame runs in this test: the junction holds a single wire end and would remove itself at
    // the next update.
    const Ref<CHub> junction = hub();
    const Ref<CWire> line = wire(socket(cell, "Socket2"), junction->_sockets[0]);
    const Ref<CSwitch> lever = put<CSwitch>(Switch, {1.5f, 0, 0});
    // The state a power pass finds: the line at the cell's plus side ends at the node the pass started from.
    const auto pass = [&](bool open) {
        // Set anew on each call, so that the second pass finds the same line as the first.
        line->clamp1->status = CheckingStatus::CHECKED;
        line->clamp1->_startNode = junction;
        line->clamp1->_endNode = start;
        cell->_startNode = cell->_endNode = start;
        // The lever is wired to nothing. It counts as part of the line because its start and end
        // nodes are those of the line.
        lever->_startNode = lever->_endNode = start;
        lever->setOnOff(!open);
        cell->checkPowerPlus();
        EXPECT_EQ(cell->status, CheckingStatus::FINISHED);
        return cell->liveStatus();
    };
    EXPECT_EQ(pass(false), LiveStatus::POWERED);
    EXPECT_EQ(pass(true), LiveStatus::DISCONNECTED);
}

TEST_F(CircuitBoard, ALoopWithoutResistanceCarriesTheFullVoltageAndNothingBreaks) {
    const Ref<CBattery> cell = put<CBattery>(Battery);
    // The wire joins the cell's own plus and minus, so no bulb or motor adds resistance to the
    // loop.
    const Ref<CWire> shortcut = wire(socket(cell, "Socket2"), socket(cell, "Socket4"));
    solve();
    EXPECT_EQ(shortcut->liveStatus(), LiveStatus::POWERED);
    EXPECT_FLOAT_EQ(shortcut->_v, 1.5f) << "its far end takes nothing off";
    // The band ramps up to its target speed, so it is read after a while. The sign follows the
    // direction of the walk, hence the absolute value.
    driver.wait(1);
    EXPECT_FLOAT_EQ(std::abs(shortcut->wrope->scrollSpeed), 1.5f) << "the band follows the walk's voltage";
}

TEST_F(CircuitBoard, RandomBoardsAreSolvedWithoutAFault) {
    int lit = 0;  // boards on which some bulb or motor carries current
    // Fixed seeds make a failing board come back the same on the next run.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        RandomGenerator roll(seed);
        // OnClickDeleteAll puts the stock back to the lesson's own maximum, so it is raised again
        // for each board. Nine wires just suffice: two go with the hubs and at most seven are laid
        // below.
        story->CirculetCount = {9, 9, 9, 9, 9};  // one digit each
        List<Ref<ICirculetPart>> parts;
        for (int n = 0; n < 7; ++n) {
            const Entry entry = List<Entry>{Bulb, Battery, Switch, Motor}[roll.range(0, 4)];
            parts.add(put<ICirculetPart>(entry, {roll.range(-2.0f, 2.0f), 0, roll.range(-1.5f, 1.5f)}));
        }
        for (int n = 0; n < 2; ++n) parts.add(hub());  // gone at the next frame unless two ends sit in it
        const auto anySocket = [&] {
            const Ref<ICirculetPart> part = parts[roll.range(0, parts.size())];
            return part->_sockets[roll.range(0, part->_sockets.size())];
        };
        for (int n = 0; n < 7; ++n) {
            const Ref<CSocket> a = anySocket(), b = anySocket();
            // A socket takes one wire end, so a pair with an occupied socket, or the same socket
            // twice, is skipped and the board gets fewer wires.
            if (a->connect() || (b && b->connect()) || a == b) continue;
            // About one wire in five keeps a loose second end.
            wire(a, roll.range(0, 5) == 0 ? Ref<CSocket>() : b);
        }
        for (const Ref<ICirculetPart>& part : parts)
            if (const Ref<CSwitch> lever = part.as<CSwitch>()) lever->setOnOff(roll.range(0, 2) == 1);
        solve();
        // The second run starts from the states the first one left, and without the hubs that
        // removed themselves in the frame between.
        solve();
        lit += story->moveRoot->circulets().any([](const Ref<ICirculetPart>& part) {
            return (part.as<CBulb>() || part.as<CMotor>()) && part->liveStatus() == LiveStatus::POWERED;
        });
        story->OnClickDeleteAll();
        driver.step();
    }
    EXPECT_GT(lit, 0) << "the boards are not all dead";
}

TEST_F(CircuitBoard, TheBandRampsToItsTargetAndShowsTheOverloadLookBeyondTwelve) {
    const Ref<WireRenderer> band = put<CWire>(Wire)->wrope;
    driver.step();
    band->voltage = -1.5f;
    int frames = 0;
    // The ramp ends exactly on its target, so plain equality works; the limit of 100 ends the loop
    // if the target is not reached.
    while (band->scrollSpeed != -1.5f && frames < 100) {
        driver.step();
        ++frames;
    }
    EXPECT_EQ(frames, 29);
    band->voltage = 12;
    driver.wait(6);
    EXPECT_EQ(band->scrollSpeed, 12);
    EXPECT_FALSE(band->stopped) << "still scrolls at 12";
    // The limit itself still scrolls; only a voltage above 12 stops the band.
    band->voltage = 12.5f;
    driver.step();
    EXPECT_TRUE(band->stopped);
    EXPECT_EQ(band->rend->material()->textureScale(), Vec2(1, 0.2f));
    band->voltage = 0;
    driver.step();
    EXPECT_EQ(band->rend->material()->textureScale(), Vec2(1, 0.2f)) << "the still look stays";
}

TEST_F(CircuitBoard, ACounterRollsLikeAMechanicalOne) {
    const Ref<SpinNumber> counter = story->CirculetNumbers[Wire];
    struct Roll {
        int from, to;
        bool up;
        float restsAt;
    };
    // The two ends of the strip both show 0. Going up from 9 runs to the upper end at 196.9 and
    // then jumps to -238; going down from 1 runs to -238 and then jumps to 196.9. The roll from 3
    // to 5 stays inside the strip and rests on its own entry.
    for (const Roll& roll : {Roll{9, 0, true, -238.0f}, Roll{1, 0, false, 196.9f}, Roll{3, 5, true, -19.5f}}) {
        counter->ShowNumber(roll.from, 0, true, true);
        counter->ShowNumber(roll.to, 10, roll.up, false);
        driver.wait(2);
        EXPECT_FLOAT_EQ(counter->currentY, roll.restsAt) << roll.from << " to " << roll.to;
        EXPECT_TRUE(counter->finishedMove());
        EXPECT_FLOAT_EQ(counter->myImage->anchoredPosition().y, roll.restsAt);
    }
    // The last roll rests exactly on the entry of 5, and num finds a digit only strictly between
    // two entries, so it falls back to 0.
    EXPECT_EQ(counter->num(), 0) << "resting on an entry";
}

TEST(CircuitParts, TheParticleFollowsTheLastSyllable) {
    // The first word ends in a vowel and takes the second particle, the next ends in a consonant
    // and takes the first. A word that does not end in a Hangul syllable comes back without a
    // particle.
    EXPECT_EQ(CSocket::getComleteWordByJongsung("전구", "을", "를"), "전구를");
    EXPECT_EQ(CSocket::getComleteWordByJongsung("전선", "을", "를"), "전선을");
    EXPECT_EQ(CSocket::getComleteWordByJongsung("LED", "을", "를"), "LED");
}

/// The same boards on a small tablet's screen.
using CircuitBoardOnASmallTablet = OnASmallTablet<CircuitBoard>;

// On a small tablet a cell's plus and minus marks read, and so does the name of the connection over two cells laid end
// to end, where the marks stood 6 pixels high and the name 10.
TEST_F(CircuitBoardOnASmallTablet, ACellsMarksAndTheNameOfItsConnectionRead) {
    // Two cells end to end make the top one show its series panel, so both marks and the name can
    // be measured on that cell.
    const Ref<CBattery> top = put<CBattery>(Battery);
    const Ref<CBattery> cell = put<CBattery>(Battery, {0, 0, -1.5f});
    cell->Select(true);
    cell->hitTg = socket(top, "Socket3");
    ASSERT_TRUE(cell->checkHit());
    solve();
    driver.wait(2);
    ASSERT_TRUE(top->panelSerial->active()) << "end to end";
    Sight::lookAgain();
    for (const char* text :
         {"MinusSign/Plate/Text", "PlusSign/Plate/Text", "PanelSerial/PanelSerialLabel/Plate/Text"}) {
        const Ref<Node> node = top->node().find(text);
        // Checked before the size, since the letter height of a hidden text would prove nothing.
        ASSERT_TRUE(node && driver.isVisible(node)) << text;
        EXPECT_GE(letterPixels(*node->get<Text>()), ScreenCheck::smallestLetters) << text;
    }
}

}  // namespace
}  // namespace vq::app::e162001020
