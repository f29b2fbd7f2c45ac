#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "frameworks/program_kit/outline.h"
#include "lessons/m22/m222001064/experiments.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m222001064 {
namespace {

/// Notes, frame by frame, the materials that its object's renderer shows.
class SeenMaterials : public Component {
public:
    List<Shared<Material>> seen;

private:
    void update() override {
        const Shared<Material> now = node().get<MeshRenderer>()->sharedMaterial();
        if (seen.empty() || seen.last() != now) seen.add(now);
    }
};

class M222001064 : public testing::Test {
protected:
    Driver driver;

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// Where on the screen a ball held at the tongs' height hangs straight above the ring, or above something else.
    Vec2 aboveTheRing() { return above("RodCheck"); }
    Vec2 above(const String& name) {
        const Ref<Node> thing = driver.find(name);
        const Ref<Node> plane = driver.find("TouchPanal_0");
        const Vec3 up = plane->rotation() * Vec3(0, 1, 0);
        const float height = dot(plane->position() - thing->position(), up);
        return Camera::main()->worldToScreen(thing->position() + up * height).xy();
    }
    /// Lays a strip or rod into its slot from beside it, so that it crosses no other slot on the way.
    void layInto(const String& piece, const String& slot) {
        const Ref<Node> plane = driver.find("TouchPanal_1");
        const Vec3 beside = driver.find(slot)->position() + plane->rotation() * Vec3(0.3f, 0, 0);
        driver.dragViaPoints(piece, {{Camera::main()->worldToScreen(beside).xy(), 0.2f}, {onScreen(slot), 0.2f}});
    }
    Vec2 onScreen(const String& name) { return Camera::main()->worldToScreen(driver.find(name)->position()).xy(); }

    /// From the laboratory through the ball and the rods, each played right, to the bimetal's table.
    void throughTheFirstTwoStages(Frax_VolumeChange& flow) {
        toTheRodStage(flow);
        for (const char* slot : {"0", "1", "2"}) layInto(String("Rod_") + slot, String("Slot_") + slot);
        driver.wait(0.2f);
        driver.drag("Campfire_1", "HeatZone");
        driver.wait(7);
        driver.until("GuideStic", 5);
        driver.wait(2.2f);
        driver.tap("GuideStic/Window/Buttons/Btn_Close");
        driver.tap("Btn_Potal");
        driver.waitFor([&] { return flow.mainStepNum == 2; }, "the bimetal stage", 5);
        driver.wait(1.5f);
    }

    /// From the laboratory through the ball, played right, to the rods' table.
    void toTheRodStage(Frax_VolumeChange& flow) {
        driver.tap("Btn_Potal");
        driver.waitFor([&] { return flow.mainStepNum == 0; }, "the ball-and-ring stage", 5);
        driver.wait(1.5f);
        driver.dragViaPoints("Tongs",
                             {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aboveTheRing(), 0.3f}});
        driver.until("GuideMoringStar", 8);
        driver.wait(2.2f);
        driver.tap("GuideMoringStar/Window/Buttons/Btn_Close");
        driver.tap("Btn_Potal");
        driver.waitFor([&] { return flow.mainStepNum == 1; }, "the rod stage", 5);
        driver.wait(1.5f);
    }

    /// From the title to the laboratory on the marker, through the start guide.
    Ref<Frax_VolumeChange> enter() {
        driver.launch("m222001064");
        driver.tap("시작하기");
        driver.untilScene("m222001064_#02.Play", 30);
        driver.until("GuideMarker");
        EXPECT_FALSE(shown("Map"));
        driver.marker("HeatMarker", 0, 0, 0);
        driver.until("GuideStart_0", 20);
        EXPECT_FALSE(shown("GuideMarker"));
        EXPECT_TRUE(shown("Map"));
        driver.tap("GuideStart_0/Window/Buttons/Btn_Next");
        driver.until("GuideStart_1");
        driver.tap("GuideStart_1/Window/Buttons/Btn_Next");
        driver.until("Btn_Potal");
        return driver.get<Frax_VolumeChange>("Flow");
    }
};

TEST_F(M222001064, TheMarkerPlacesTheLaboratoryAndThePortalOpensTheFirstStage) {
    const Ref<Frax_VolumeChange> flow = enter();
    EXPECT_EQ(flow->mainStepNum, -1);
    EXPECT_TRUE(flow->isClickEnable);
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1);
    EXPECT_TRUE(shown("Stage_0"));
    EXPECT_TRUE(shown("Door_0"));
    EXPECT_TRUE(shown("TimerUI"));
    EXPECT_FALSE(shown("Btn_Potal"));
}

// The card taken out of the camera's view, the laboratory stays where it was last seen, its names read as before: it
// fell flat and far off, its names 5 pixels high.
TEST_F(M222001064, TheLaboratoryStaysWhereTheCardWasLastSeen) {
    const Ref<Frax_VolumeChange> flow = enter();
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1.5f);
    const Vec3 lab = driver.find("Lab")->position();
    driver.checksLetterSizes = true;
    driver.marker("-");
    driver.wait(1);
    EXPECT_LT((driver.find("Lab")->position() - lab).length(), 0.001f);
    EXPECT_TRUE(driver.isVisible("Stage0Hint/Plate/Text"));
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aboveTheRing(), 0.3f}});
    driver.until("GuideMoringStar", 8);
}

// The wooden ball reddens in the fire and takes the burnt-wood look with its smoke, then, let go, shows its table
// material: it only darkened its colour.
TEST_F(M222001064, AWoodenBallHeatedInTheTongsBurnsAndSmokes) {
    const Ref<Frax_VolumeChange> flow = enter();
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the ball-and-ring stage", 5);
    driver.wait(1.5f);
    const Ref<Frax_MorningStar> ball = driver.get<Frax_MorningStar>("Ball_Wood");
    ASSERT_GE(ball->redMaterial.size(), 2);
    const Ref<SeenMaterials> seen = ball->node().add<SeenMaterials>();
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Wood"), 0.3f}, {onScreen("Campfire"), 7}});
    EXPECT_TRUE(shown("Smoke_Ball_Wood"));
    EXPECT_TRUE(seen->seen.contains(ball->redMaterial[0])) << "held";
    EXPECT_TRUE(seen->seen.contains(Assets::find<Material>("BurntWood"))) << "burnt in the fire";
    EXPECT_EQ(seen->seen.last(), ball->redMaterial[1]) << "let go";
    EXPECT_GT(ball->redMaterial[0]->color().r - ball->redMaterial[0]->color().b, 0.5f) << "red from the fire";
}

// The card laid again elsewhere once the laboratory stood on it, what goes back to its place goes back to its place on
// the table: the campfire as the stage opens and a cold ball that fell through the ring. They went back to where they
// had stood in the room, off the table, the campfire hanging in the air beside it.
TEST_F(M222001064, WhatGoesBackGoesToItsPlaceOnTheTableWhereverTheCardWasLaidAgain) {
    const Ref<Frax_VolumeChange> flow = enter();
    const Vec3 fire = driver.find("Campfire")->localPosition();
    const Vec3 ball = driver.find("Ball_Steel")->localPosition();
    driver.marker("-");
    driver.marker("HeatMarker", 0.2f, 0.1f, 30);
    driver.wait(1);
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1.5f);
    EXPECT_LT((driver.find("Campfire")->localPosition() - fire).length(), 0.001f) << "the campfire on the table";
    const Ref<Frax_MorningStar> steel = driver.get<Frax_MorningStar>("Ball_Steel");
    driver.dragViaPoints("Tongs", {{above("Ball_Steel"), 0.3f}, {aboveTheRing(), 0.3f}});
    driver.waitFor(
        [&] {
            return !steel->grabTriger && steel->node().tag() == "Ball" &&
                   (steel->node().position() - steel->startPos).length() < 1e-3f;
        },
        "the cold ball back", 5);
    EXPECT_LT((driver.find("Ball_Steel")->localPosition() - ball).length(), 0.001f) << "the ball on the table";
}

// On a 4:3 tablet, the card laid again a little farther off, the names of the first stage's door and table still read:
// the door's name came to 11 pixels.
TEST_F(M222001064, TheFirstStagesNamesReadWithTheCardLaidAgainOnA43Tablet) {
    const ScreenSize screen(1024, 768);
    const Ref<Frax_VolumeChange> flow = enter();
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1.5f);
    driver.checksLetterSizes = true;
    driver.marker("-");
    driver.marker("HeatMarker");
    driver.wait(1);
    for (const char* name : {"DoorFrame_0/Label", "Label_Ring", "Label_Tongs", "Label_Fire"})
        EXPECT_TRUE(driver.isVisible(String(name) + "/Plate/Text")) << name;
}

// The viewfinder that asks for the laboratory's card shows the flame printed on it, where its frame stood empty.
TEST_F(M222001064, TheViewfinderShowsTheCardsFlame) {
    driver.launch("m222001064");
    driver.tap("시작하기");
    driver.untilScene("m222001064_#02.Play", 30);
    driver.until("GuideMarker/Frame/Picture");
    EXPECT_EQ(driver.get<Image>("GuideMarker/Frame/Picture")->sprite()->emoji, "🔥");
}

// The intro on the marker: the flame pops out of its stone, leaves it and glides to its place; then the start guide.
TEST_F(M222001064, TheIntroFigureGlidesOffItsStoneBeforeTheStartGuide) {
    driver.launch("m222001064");
    driver.tap("시작하기");
    driver.untilScene("m222001064_#02.Play", 30);
    driver.until("GuideMarker");
    driver.marker("HeatMarker", 0, 0, 0);
    driver.until("IntroFigure", 5);
    EXPECT_TRUE(shown("IntroStone"));
    EXPECT_TRUE(shown("IntroMark"));
    const float mark = driver.find("IntroMark")->localScale().x;
    EXPECT_FALSE(shown("GuideStart_0"));
    driver.wait(3.5f);
    EXPECT_FALSE(shown("IntroStone")) << "the figure leaves its stone once its animation has played";
    driver.wait(1.4f);
    const Vec3 target = driver.find("IntroTarget")->position();
    EXPECT_LT((driver.find("IntroFigure")->position() - target).length(), 0.01f);
    driver.wait(0.4f);
    EXPECT_LT(driver.find("IntroMark")->localScale().x, mark * 0.7f) << "the exclamation mark pops away after 5 s";
    driver.until("GuideStart_0", 5);
    EXPECT_FALSE(shown("IntroAnim"));
}

// On a small tablet nothing of the intro stands in letters too small to read: the exclamation mark grows with the
// figure and pops away as a picture, where its "!" came up from 3 pixels high and went down to nothing.
TEST_F(M222001064, TheIntrosExclamationMarkHasNoLettersTooSmallOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    driver.launch("m222001064");
    driver.tap("시작하기");
    driver.untilScene("m222001064_#02.Play", 30);
    driver.until("GuideMarker");
    driver.marker("HeatMarker", 0, 0, 0);
    for (int step = 0; step < 24; ++step) driver.wait(0.25f);
    EXPECT_FALSE(shown("IntroMark"));
    driver.until("GuideStart_0", 5);
}

TEST_F(M222001064, AHeatedSteelBallSticksInTheRingAndOpensTheFirstDoor) {
    const Ref<Frax_VolumeChange> flow = enter();
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1.5f);
    const Ref<Frax_MorningStar> steel = driver.get<Frax_MorningStar>("Ball_Steel");
    const Vec3 cold = steel->node().localScale();
    // A cold ball let go over the ring clanks, falls and comes back to its place.
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Steel"), 0.3f}, {aboveTheRing(), 0.3f}});
    driver.waitFor([&] { return !steel->grabTriger && (steel->node().position() - steel->startPos).length() < 1e-3f; },
                   "the cold ball back at its place", 5);
    EXPECT_FALSE(steel->clearTriger);
    // Held in the fire long enough, it reddens and swells; let go over the ring, it sticks and the door opens.
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aboveTheRing(), 0.3f}});
    EXPECT_GT(steel->node().localScale().x, cold.x * 1.2f);
    driver.until("GuideMoringStar", 8);
    EXPECT_FALSE(driver.get<Frax_EventTimerManager>("Flow")->timerTriger);
    // The explanation compares the two balls: the heated one slides aside and the ring's answers grow in their places.
    driver.wait(2.2f);
    const Vec3 heatAt = driver.find("HeatBall")->position();
    EXPECT_FALSE(shown("StuckLabel"));
    driver.tap("달군 쇠구슬");
    driver.wait(2.3f);
    EXPECT_TRUE(shown("TutoText_1"));
    EXPECT_FALSE(shown("TutoText_0"));
    EXPECT_TRUE(shown("StuckLabel"));
    EXPECT_LT((driver.find("HeatBall")->position() - driver.find("HeatTarget")->position()).length(), 1);
    EXPECT_LT((driver.find("StuckMark")->position() - heatAt).length(), 1);
    EXPECT_NEAR(driver.find("StuckMark")->localScale().x, 1, 0.01f);
    driver.tap("보통 쇠구슬");
    driver.wait(3.2f);
    EXPECT_TRUE(shown("TutoText_0"));
    EXPECT_FALSE(shown("StuckLabel"));
    EXPECT_NEAR(driver.find("StuckMark")->localScale().x, 0, 0.01f);
    EXPECT_LT((driver.find("HeatBall")->position() - heatAt).length(), 1);
}

// Steel taken out of the fire stays hot for 15 s: let go over the ring after 16 s it falls through and comes back,
// after 10 s it still sticks.
TEST_F(M222001064, HeatedSteelStaysHotForFifteenSecondsOutOfTheFire) {
    const Ref<Frax_VolumeChange> flow = enter();
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1.5f);
    const Ref<Frax_MorningStar> steel = driver.get<Frax_MorningStar>("Ball_Steel");
    const Vec2 aside = (onScreen("Ball_Steel") + aboveTheRing()) * 0.5f;
    driver.dragViaPoints(
        "Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aside, 16}, {aboveTheRing(), 0.3f}});
    driver.waitFor([&] { return !steel->grabTriger && (steel->node().position() - steel->startPos).length() < 1e-3f; },
                   "the cooled ball back at its place", 5);
    EXPECT_FALSE(shown("GuideMoringStar"));
    driver.dragViaPoints(
        "Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aside, 10}, {aboveTheRing(), 0.3f}});
    driver.until("GuideMoringStar", 8);
}

/// What the screen shows of a node: its pixels on a grid over its area, and how many differ from the clock's ground.
struct Look {
    std::vector<Color> grid;
    int drawn = 0;
    bool operator==(const Look& other) const {
        for (size_t i = 0; i < grid.size(); ++i) {
            const Color a = grid[i], b = other.grid[i];
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) return false;
        }
        return true;
    }
};

Look lookOf(Driver& driver, const String& name) {
    const Bitmap shot = Display::screenshot();
    const auto pixel = [&](Vec2 at) {
        const Vec2 share = at / Screen::size();
        return shot.pixel(int(share.x * shot.width()), int(share.y * shot.height()));
    };
    const Rect bar = *Sight::screenArea(*driver.find("TimerUI")), area = *Sight::screenArea(*driver.find(name));
    const Color plain = pixel(Vec2(bar.x + bar.width * 0.6f, bar.y + bar.height * 0.2f));
    Look look;
    for (float u = 0.1f; u < 0.95f; u += 0.08f) {
        for (float v = 0.1f; v < 0.95f; v += 0.08f) {
            const Color seen = pixel(Vec2(area.x + u * area.width, area.y + v * area.height));
            look.grid.push_back(seen);
            look.drawn += std::abs(seen.r - plain.r) + std::abs(seen.g - plain.g) + std::abs(seen.b - plain.b) > 0.15f;
        }
    }
    return look;
}

// The stage clock as the pupil sees it: the man runs and the stone rolls towards him, it reaches him as the stage's
// minute runs out, and he is knocked down and stays down until the stage is played again.
TEST_F(M222001064, TheClockShowsAStoneRollingOntoARunningManUntilTheTimeRunsOut) {
    enter();
    const Ref<Frax_EventTimerManager> clock = driver.get<Frax_EventTimerManager>("Flow");
    driver.tap("Btn_Potal");
    driver.until("TimerUI", 5);
    driver.wait(1);
    std::vector<Look> running;
    const float startX = Sight::screenArea(*driver.find("Stone"))->x;
    for (int step = 0; step < 4; ++step, driver.wait(0.12f)) running.push_back(lookOf(driver, "Man"));
    const Look stone = lookOf(driver, "Stone");
    EXPECT_GT(running[0].drawn, 10) << "the man is a figure on the white of the clock, not a disc";
    EXPECT_LT(running[0].drawn, int(running[0].grid.size()) * 2 / 3);
    EXPECT_FALSE(running[0] == running[1] && running[1] == running[2]) << "the man runs";
    driver.wait(0.15f);
    EXPECT_FALSE(stone == lookOf(driver, "Stone")) << "the stone rolls";
    driver.wait(20);
    const Rect target = *Sight::screenArea(*driver.find("StoneTarget"));
    const float nowX = Sight::screenArea(*driver.find("Stone"))->x;
    EXPECT_GT(nowX, startX + (target.x - startX) * 0.25f);
    EXPECT_LT(nowX, target.x - (target.x - startX) * 0.5f) << "a third of the minute has gone";

    driver.until("RestartPopUp", 45);
    EXPECT_TRUE(clock->eventTriger);
    const Rect stoneAt = *Sight::screenArea(*driver.find("Stone")), man = *Sight::screenArea(*driver.find("Man"));
    EXPECT_NEAR(stoneAt.x, target.x, 1);
    EXPECT_NEAR(stoneAt.y, target.y, 1);
    EXPECT_GE(stoneAt.x + stoneAt.width, man.x) << "the stone has reached the man";
    driver.wait(1.5f);
    const Look down = lookOf(driver, "Man");
    for (const Look& step : running) EXPECT_FALSE(down == step) << "the man is knocked down";
    driver.wait(3);
    EXPECT_TRUE(down == lookOf(driver, "Man")) << "and stays down";
    EXPECT_NEAR(Sight::screenArea(*driver.find("Stone"))->x, target.x, 1);

    // Played again, the stage's clock starts afresh: the stone back at the start, the man up and running.
    driver.tap("RestartPopUp/Window/Buttons/Btn_Restart");
    driver.untilHidden("RestartPopUp");
    driver.wait(0.5f);
    EXPECT_NEAR(Sight::screenArea(*driver.find("Stone"))->x, startX, 10);
    EXPECT_FALSE(down == lookOf(driver, "Man"));
}

TEST_F(M222001064, ATimeOutOffersARestartThatShowsTheHints) {
    const Ref<Frax_VolumeChange> flow = enter();
    const Ref<Frax_EventTimerManager> clock = driver.get<Frax_EventTimerManager>("Flow");
    clock->timeLimit = 3;
    driver.tap("Btn_Potal");
    driver.until("RestartPopUp", 8);
    EXPECT_TRUE(clock->eventTriger);
    EXPECT_FALSE(flow->isClickEnable);
    // A clear after the time has run out opens nothing.
    flow->Func_OpenDoor(0);
    driver.wait(0.5f);
    EXPECT_FALSE(shown("GuideMoringStar"));
    driver.tap("RestartPopUp/Window/Buttons/Btn_Restart");
    driver.untilHidden("RestartPopUp");
    driver.waitFor([&] { return !clock->eventTriger && flow->isClickEnable; }, "the restarted stage", 3);
    EXPECT_EQ(flow->mainStepNum, 0);
    // The stage's hint glows 1.5 s after the restart began; the other stages' hints stay off.
    driver.waitFor([&] { return clock->hinObj[0]->enabled(); }, "the hint", 3);
    for (int other = 1; other < clock->hinObj.size(); ++other) EXPECT_FALSE(clock->hinObj[other]->enabled());
    EXPECT_TRUE(clock->timerTriger);
}

// A time-out in the rod stage with rods in their slots: the restarted stage has empty slots, the rods on the table
// and a campfire that waits for them again.
TEST_F(M222001064, ARestartedRodStageStartsWithEmptySlots) {
    Log::record();
    const Ref<Frax_VolumeChange> flow = enter();
    const Ref<Frax_EventTimerManager> clock = driver.get<Frax_EventTimerManager>("Flow");
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the ball-and-ring stage", 5);
    driver.wait(1.5f);
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aboveTheRing(), 0.3f}});
    driver.until("GuideMoringStar", 8);
    driver.wait(2.2f);
    driver.tap("GuideMoringStar/Window/Buttons/Btn_Close");
    clock->timeLimit = 9;
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 1; }, "the rod stage", 5);
    driver.wait(1.5f);
    const Ref<Collider> fire1 = driver.find("Campfire_1")->get<Collider>();
    // A rod in a slot that the pupil picks up goes back to the table.
    layInto("Rod_0", "Slot_0");
    driver.tap("Rod_0");
    driver.wait(1.2f);
    EXPECT_FALSE(driver.get<Frax_SticTriger>("Slot_0")->isOver);
    layInto("Rod_0", "Slot_0");
    layInto("Rod_1", "Slot_1");
    layInto("Rod_2", "Slot_2");
    driver.wait(0.2f);
    ASSERT_TRUE(fire1->enabled());
    driver.until("RestartPopUp", 10);
    driver.tap("RestartPopUp/Window/Buttons/Btn_Restart");
    driver.untilHidden("RestartPopUp");
    driver.waitFor([&] { return flow->isClickEnable; }, "the restarted stage", 3);
    driver.wait(1);
    EXPECT_EQ(flow->mainStepNum, 1);
    // The time out cooled the steel ball of the first stage, hidden with it, and its cooling could not start there.
    EXPECT_EQ(Log::count("cannot start a routine on an inactive object"), 0);
    EXPECT_FALSE(fire1->enabled()) << "the campfire waits for the rods again";
    for (const auto& [slotName, rodName] : {std::pair{"Slot_0", "Rod_0"}, {"Slot_1", "Rod_1"}, {"Slot_2", "Rod_2"}}) {
        EXPECT_FALSE(driver.get<Frax_SticTriger>(slotName)->isOver) << slotName;
        const Ref<Frax_Stic> rod = driver.get<Frax_Stic>(rodName);
        EXPECT_FALSE(rod->sticTriger) << rodName;
        EXPECT_LT((rod->node().position() - rod->startPos).length(), 0.01f) << rodName;
    }
    // The rods go into the slots as before, and the quiz can be heated.
    clock->timeLimit = 100;
    layInto("Rod_0", "Slot_0");
    layInto("Rod_1", "Slot_1");
    layInto("Rod_2", "Slot_2");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.get<Frax_SticTriger>("Slot_2")->isOver);
    EXPECT_TRUE(fire1->enabled());
}

// The rods lie as one of the three arrangements lays them, each drawn in its turn as the quiz is shown again. A rod
// picked out of its slot turns over and glides back over a second to its place in the arrangement drawn, out of the
// finger's reach on the way, and its slot clicks again for the next rod: it came back at once, half-turned.
TEST_F(M222001064, TheRodsLieAsTheArrangementDrawnAndAPickedRodGlidesBackToItsPlace) {
    toTheRodStage(*enter());
    const Ref<Frax_SticQuizChecker> checker = driver.get<Frax_SticQuizChecker>("HeatZone");
    const Ref<Frax_SticQuizManager> quiz = driver.get<Frax_SticQuizManager>("Flow");
    const Ref<Node> set = checker->sticsFreeSetArr[checker->freeSetRandomRange];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(checker->sticsFreeSetArr[k]->active(), k == checker->freeSetRandomRange) << "arrangement " << k;
    }
    ASSERT_EQ(checker->randomArr.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Ref<Frax_Stic> rod = driver.get<Frax_Stic>("Rod_" + std::to_string(i));
        EXPECT_EQ(checker->randomArr[i], Ref<Node>(&rod->node()));
        EXPECT_LT((rod->node().position() - set->child(i)->position()).length(), 0.001f) << i;
        EXPECT_EQ(rod->sticResetPos, set->child(i));
        EXPECT_EQ(quiz->sticsResettPos[rod->resetPosNum], set->child(i));
    }

    const Ref<Frax_Stic> rod = driver.get<Frax_Stic>("Rod_0");
    const Ref<Frax_SticTriger> slot = driver.get<Frax_SticTriger>("Slot_0");
    layInto("Rod_0", "Slot_0");
    ASSERT_TRUE(slot->isOver);
    EXPECT_FALSE(slot->dalkacTriger);
    const Vec3 inSlot = rod->node().position();
    const Vec3 place = set->child(0)->position();
    driver.tap("Rod_0");
    EXPECT_FALSE(slot->isOver);
    EXPECT_TRUE(slot->dalkacTriger) << "the next rod clicks";
    driver.wait(0.5f);
    EXPECT_FALSE(rod->node().get<Collider>()->enabled()) << "out of reach on its way";
    EXPECT_GT((rod->node().position() - inSlot).length(), 0.02f);
    EXPECT_GT((rod->node().position() - place).length(), 0.02f) << "still on its way";
    driver.wait(0.7f);
    EXPECT_LT((rod->node().position() - place).length(), 0.001f);
    EXPECT_TRUE(rod->node().get<Collider>()->enabled());

    // Shown again, the quiz draws its arrangement anew, each of the three in its turn.
    std::vector<int> drawn(3);
    for (int i = 0; i < 30; ++i) {
        checker->node().setActive(false);
        checker->node().setActive(true);
        driver.wait(0.05f);
        ++drawn[checker->freeSetRandomRange];
        EXPECT_TRUE(checker->sticsFreeSetArr[checker->freeSetRandomRange]->active());
    }
    for (int k = 0; k < 3; ++k) EXPECT_GT(drawn[k], 3) << "arrangement " << k;
}

// A wrong answer plays the error sound, lifts the rods off the slots to where they jump first and, 1.5 s after the
// judgement, lays them at their places in the arrangement drawn, cold and at their resting size, clicks allowed again
// 3.5 s after it: the rods went straight back and no error sounded.
TEST_F(M222001064, AWrongRodAnswerSoundsTheErrorAndTheRodsJumpOffTheSlotsBeforeGoingBack) {
    const Ref<Frax_VolumeChange> flow = enter();
    toTheRodStage(*flow);
    const Ref<Frax_SticQuizManager> quiz = driver.get<Frax_SticQuizManager>("Flow");
    const Ref<Frax_SticQuizChecker> checker = driver.get<Frax_SticQuizChecker>("HeatZone");
    layInto("Rod_0", "Slot_1");
    layInto("Rod_1", "Slot_0");
    layInto("Rod_2", "Slot_2");
    driver.drag("Campfire_1", "HeatZone");
    driver.waitFor([&] { return quiz->isOnce; }, "the judgement", 12);
    EXPECT_FALSE(quiz->rightTriger);
    EXPECT_TRUE(quiz->errorSound->isPlaying());
    EXPECT_TRUE(AudioSource::sounding().contains(quiz->errorSound->clip()));
    driver.wait(1.2f);
    EXPECT_FALSE(flow->isClickEnable);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT((checker->randomArr[i]->position() - quiz->jumpPos[i]->position()).length(), 0.001f) << i;
    }
    driver.wait(1.5f);
    for (int i = 0; i < 3; ++i) {
        const Ref<Frax_Stic> rod = checker->randomArr[i]->get<Frax_Stic>();
        EXPECT_LT((rod->node().position() - rod->sticResetPos->position()).length(), 0.001f) << i;
        EXPECT_LT((rod->node().localScale() - quiz->resetScale).length(), 0.001f) << i;
        const Color now = rod->redMaterial->color(), white = rod->White();
        EXPECT_NEAR(now.g, white.g, 0.01f) << i << " cold again";
    }
    EXPECT_FALSE(flow->isClickEnable);
    driver.waitFor([&] { return flow->isClickEnable; }, "clicks allowed again", 1.2f);
    EXPECT_FALSE(quiz->isOnce);
}

// The campfire taken away while the rods grow: nothing is judged, the rods keep the length they reached and 3 s later
// shrink back and whiten; brought back within those 3 s it heats them again and the shrinking never starts.
TEST_F(M222001064, TheCampfireTakenAwayWhileTheRodsGrowCancelsTheJudgement) {
    Log::record();
    toTheRodStage(*enter());
    const Ref<Frax_SticQuizManager> quiz = driver.get<Frax_SticQuizManager>("Flow");
    const Ref<Node> rod = driver.find("Rod_0");
    const Vec2 away = onScreen("Campfire_1");
    for (const char* slot : {"0", "1", "2"}) layInto(String("Rod_") + slot, String("Slot_") + slot);
    driver.drag("Campfire_1", "HeatZone");
    driver.wait(6.6f);
    EXPECT_EQ(Log::count("0601 확인2"), 1);
    driver.dragViaPoints("Campfire_1", {{away, 0.2f}});
    const float reached = rod->localScale().x;
    EXPECT_GT(reached, 2.25f);
    EXPECT_LT(reached, 2.6f);
    driver.wait(1.5f);
    EXPECT_NEAR(rod->localScale().x, reached, 0.001f) << "kept as far as it grew";
    EXPECT_FALSE(quiz->isOnce) << "nothing judged";
    EXPECT_EQ(Log::count("오다다답"), 0);
    EXPECT_EQ(Log::count("식히기 시작"), 0);
    driver.wait(4);
    EXPECT_EQ(Log::count("식히기 시작"), 1);
    EXPECT_NEAR(rod->localScale().x, 2.2f, 0.01f);
    EXPECT_NEAR(rod->localScale().z, 3.5f, 0.01f);

    // Heated again, then taken away and back within 3 s: the shrinking is cancelled.
    driver.drag("Campfire_1", "HeatZone");
    driver.wait(6.6f);
    driver.dragViaPoints("Campfire_1", {{away, 0.2f}});
    const float second = rod->localScale().x;
    driver.wait(1);
    driver.drag("Campfire_1", "HeatZone");
    EXPECT_EQ(Log::count("재가열"), 2);
    driver.wait(2.5f);
    EXPECT_EQ(Log::count("식히기 시작"), 1) << "no second shrinking";
    EXPECT_GE(rod->localScale().x, second - 0.001f);
}

// The two helpers that a scene's buttons may call: a rod button shows its rod once and keeps its pressed look, and the
// rods' manager lays each rod at its return point.
TEST_F(M222001064, ARodButtonShowsItsRodOnceAndTheRodsGoToTheirReturnPoints) {
    toTheRodStage(*enter());
    const Ref<Frax_SticTrManager> places = driver.find("Flow")->add<Frax_SticTrManager>();
    places->sticTr = {driver.find("Rod_0"), driver.find("Rod_2")};
    places->resetSticTr = {driver.find("RodJump_1"), driver.find("RodJump_2")};
    places->Func_ResetSticTr();
    EXPECT_LT((driver.find("Rod_0")->position() - driver.find("RodJump_1")->position()).length(), 0.001f);
    EXPECT_LT((driver.find("Rod_2")->position() - driver.find("RodJump_2")->position()).length(), 0.001f);

    const Ref<Frax_SticBtn> button = driver.find("Watch")->add<Frax_SticBtn>();
    const Ref<Image> look = driver.get<Image>("Watch");
    const Shared<Texture> before = look->sprite(), pressed = Assets::find<Texture>("Man_Run_0");
    button->stic = driver.find("Smoke_Ball_Steel");
    button->targetImg = look;
    button->swapBtnImg = {before, pressed};
    ASSERT_FALSE(button->stic->active());
    button->Func_OnOffStic();
    EXPECT_TRUE(button->stic->active());
    EXPECT_EQ(look->sprite(), pressed);
    button->stic->setActive(false);
    look->setSprite(before);
    button->Func_OnOffStic();
    EXPECT_FALSE(button->stic->active()) << "a second press does nothing";
    EXPECT_EQ(look->sprite(), before);
}

// The finished bimetal shows its two metals, the iron's grey over the brass's yellow, reddens in the fire and, bent
// the wrong way, sounds the error as it goes back; it came up white on both sides and went back silently.
TEST_F(M222001064, TheFinishedBimetalShowsItsTwoMetalsAndAWrongBendSoundsTheError) {
    throughTheFirstTwoStages(*enter());
    const auto colour = [&](const String& name) { return driver.find(name)->get<MeshRenderer>()->material()->color(); };
    const auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    const Color iron = colour("Strip_Iron"), brass = colour("Strip_Brass");
    layInto("Strip_Brass", "BiSlot_0");
    layInto("Strip_Iron", "BiSlot_1");
    driver.until("Finished_0");
    for (const char* half : {"Half_L_0", "Half_R_0"}) {
        EXPECT_LT(near(colour(String("Finished_0/") + half + "/Top"), iron), 0.01f) << half;
        EXPECT_LT(near(colour(String("Finished_0/") + half + "/Bottom"), brass), 0.01f) << half;
    }
    driver.drag("Campfire_2", "Finished_0");
    driver.wait(4.5f);
    const Color hot = colour("Finished_0/Half_L_0/Bottom");
    EXPECT_GT(hot.r, 0.9f);
    EXPECT_LT(hot.g, 0.5f) << "red in the fire";
    const Ref<Frax_BimetalManager> stage = driver.get<Frax_BimetalManager>("Stage_2");
    driver.waitFor([&] { return stage->errorSound->isPlaying(); }, "the error sound", 4);
    EXPECT_FALSE(shown("Finished_0"));
    EXPECT_LT(near(colour("Finished_0/Half_L_0/Bottom"), brass), 0.01f) << "cold again";
}

// On a small tablet the names on the three experiments' tables read, from the tongs and the campfire to the rods, their
// slots, the bimetal's strips and the iron: they stood 8 to 11 pixels high, the rods' names less seen from the side.
TEST_F(M222001064, TheNamesOnEachExperimentsTableReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    const Ref<Frax_VolumeChange> flow = enter();
    driver.checksLetterSizes = true;
    throughTheFirstTwoStages(*flow);
    layInto("Strip_Iron", "BiSlot_0");
    layInto("Strip_Brass", "BiSlot_1");
    driver.until("Finished_0");
    driver.drag("Campfire_2", "Finished_0");
    driver.until("GuideBiMetal_0", 10);
    driver.tap("GuideBiMetal_0/Window/Buttons/Btn_Next");
    driver.tap("GuideBiMetal_1/Window/Buttons/Btn_Next");
    driver.tap("GuideBiMetal_2/Window/Buttons/Btn_Iron");
    driver.until("IronText_1", 8);
}

// On the bimetal's table the names of its two slots, which lie close one behind the other, stand apart: "아래" on the
// far slot lay over "위" on the near one.
TEST_F(M222001064, TheBimetalsSlotNamesStandApart) {
    throughTheFirstTwoStages(*enter());
    ASSERT_TRUE(driver.isVisible("BiSlot_0/Side"));
    ASSERT_TRUE(driver.isVisible("BiSlot_1/Side"));
    EXPECT_FALSE(Sight::screenArea(*driver.find("BiSlot_0/Side/Plate"))
                     ->overlaps(*Sight::screenArea(*driver.find("BiSlot_1/Side/Plate"))));
}

TEST_F(M222001064, ThePupilPlaysTheThreeExperimentsToTheEnd) {
    const Ref<Frax_VolumeChange> flow = enter();
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the ball-and-ring stage", 5);
    driver.wait(1.5f);
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aboveTheRing(), 0.3f}});
    driver.until("GuideMoringStar", 8);
    EXPECT_FALSE(flow->isClickEnable);
    driver.wait(2.2f);
    // The stage's own door opens, where the leaves of the third door turned and the shown door stayed shut.
    EXPECT_NEAR(std::remainder(driver.find("RightLeaf_0")->writtenEuler().y - 120, 360.0f), 0, 1);
    EXPECT_NEAR(std::remainder(driver.find("LeftLeaf_0")->writtenEuler().y + 120, 360.0f), 0, 1);
    EXPECT_NEAR(driver.find("RightLeaf_2")->writtenEuler().y, 0, 1);
    EXPECT_FALSE(driver.find("Door_0")->get<Collider>()->enabled());
    driver.tap("GuideMoringStar/Window/Buttons/Btn_Close");

    // The rods: each into the slot of how far its metal grows, then the campfire under them.
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 1; }, "the rod stage", 5);
    driver.wait(1.5f);
    const Ref<Collider> fire1 = driver.find("Campfire_1")->get<Collider>();
    // Two rods swapped: once grown, the answer is wrong, the rods and the campfire go back.
    const Vec3 fireStart = driver.find("Campfire_1")->position();
    const auto colour = [&](const char* rod) { return driver.find(rod)->get<MeshRenderer>()->material()->color(); };
    const Color brass = colour("Rod_1");
    layInto("Rod_0", "Slot_1");
    layInto("Rod_1", "Slot_0");
    layInto("Rod_2", "Slot_2");
    driver.drag("Campfire_1", "HeatZone");
    driver.wait(13);
    EXPECT_FALSE(shown("GuideStic"));
    EXPECT_LT((driver.find("Campfire_1")->position() - fireStart).length(), 0.01f);
    EXPECT_LT((driver.find("Rod_0")->position() - driver.get<Frax_Stic>("Rod_0")->startPos).length(), 0.01f);
    const Color after = colour("Rod_1");
    EXPECT_NEAR(after.r, brass.r, 0.01f) << "the brass rod keeps its colour";
    EXPECT_NEAR(after.b, brass.b, 0.01f) << "the brass rod keeps its colour";
    EXPECT_TRUE(flow->isClickEnable);
    layInto("Rod_0", "Slot_0");
    layInto("Rod_1", "Slot_1");
    EXPECT_FALSE(fire1->enabled()) << "the campfire heats nothing before every slot is full";
    layInto("Rod_2", "Slot_2");
    driver.wait(0.2f);
    EXPECT_TRUE(fire1->enabled());
    driver.drag("Campfire_1", "HeatZone");
    driver.wait(7);
    EXPECT_GT(driver.find("Rod_0")->localScale().x, driver.find("Rod_2")->localScale().x + 0.1f);
    driver.until("GuideStic", 5);
    driver.wait(2.2f);
    EXPECT_NEAR(std::remainder(driver.find("RightLeaf_1")->writtenEuler().y + 165, 360.0f), 0, 1);
    EXPECT_NEAR(std::remainder(driver.find("LeftLeaf_1")->writtenEuler().y - 165, 360.0f), 0, 1);
    driver.tap("GuideStic/Window/Buttons/Btn_Close");

    // The bimetal: brass over iron bends the wrong way and everything goes back; iron over brass opens the door.
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 2; }, "the bimetal stage", 5);
    driver.wait(1.5f);
    EXPECT_NEAR(driver.find("RightLeaf_2")->writtenEuler().y, 0, 1) << "the bimetal's door stands shut";
    // A strip dragged out of its slot onto the table goes back, and its slot is empty again.
    layInto("Strip_Iron", "BiSlot_0");
    const Vec3 ironStart = driver.get<Frax_BimetalStic>("Strip_Iron")->firstPos;
    const Vec3 table =
        driver.find("BiSlot_0")->position() + driver.find("TouchPanal_1")->rotation() * Vec3(0, 0, -0.2f);
    driver.dragViaPoints("Strip_Iron", {{Camera::main()->worldToScreen(table).xy(), 0.3f}});
    driver.wait(0.3f);
    EXPECT_FALSE(driver.get<Frax_BimetalTiger>("BiSlot_0")->checkTemp);
    EXPECT_LT((driver.find("Strip_Iron")->position() - ironStart).length(), 0.01f);
    layInto("Strip_Brass", "BiSlot_1");
    driver.wait(0.3f);
    EXPECT_FALSE(shown("Finished_0")) << "one strip in its slot is no bimetal yet";
    layInto("Strip_Brass", "BiSlot_0");
    layInto("Strip_Iron", "BiSlot_1");
    driver.until("Finished_0");
    EXPECT_NEAR(std::remainder(driver.find("Finished_0")->writtenEuler().x - 180, 360.0f), 0, 1);
    driver.drag("Campfire_2", "Finished_0");
    driver.untilHidden("Finished_0", 8);
    EXPECT_FALSE(shown("GuideBiMetal_0"));
    driver.wait(2);
    EXPECT_TRUE(shown("Strip_Brass"));
    layInto("Strip_Iron", "BiSlot_0");
    layInto("Strip_Brass", "BiSlot_1");
    driver.until("Finished_0");
    driver.drag("Campfire_2", "Finished_0");
    driver.wait(4.5f);
    EXPECT_GT(driver.get<Frax_BiMetal>("Finished_0")->weight, 50);
    driver.until("GuideBiMetal_0", 5);
    driver.wait(2.2f);
    EXPECT_NEAR(std::remainder(driver.find("RightLeaf_2")->writtenEuler().y - 120, 360.0f), 0, 1);
    EXPECT_NEAR(std::remainder(driver.find("LeftLeaf_2")->writtenEuler().y + 120, 360.0f), 0, 1);
    // The explanation's pages stop at the first and at the last.
    flow->Button_PreviousGuide_BiMetal();
    EXPECT_TRUE(shown("GuideBiMetal_0"));
    driver.tap("GuideBiMetal_0/Window/Buttons/Btn_Next");
    driver.tap("GuideBiMetal_1/Window/Buttons/Btn_Next");
    flow->Button_NextGuide_BiMetal();
    EXPECT_TRUE(shown("GuideBiMetal_2"));
    EXPECT_EQ(flow->guideBiMetalNum, 2);

    // The iron: pressed, one finger turns it and two fingers size it; its shell fades to show the strip inside.
    driver.tap("GuideBiMetal_2/Window/Buttons/Btn_Iron");
    EXPECT_FALSE(shown("GuideBiMetal_2"));
    EXPECT_TRUE(shown("Iron"));
    EXPECT_TRUE(shown("IronText_0"));
    EXPECT_FALSE(shown("IronInside"));
    const Ref<Node> iron = driver.find("Iron");
    const Quat facing = iron->rotation();
    driver.tap("Iron");
    driver.stroke("Iron", {Vec2(-120, 0)});
    EXPECT_GT(std::abs(dot(facing * Vec3(1, 0, 0), iron->rotation() * Vec3(0, 0, 1))), 0.3f) << "turned";
    driver.pinch(0.5f);
    EXPECT_LT(iron->localScale().x, 1);
    EXPECT_GE(iron->localScale().x, 0.3f);
    driver.until("IronText_1", 8);
    EXPECT_FALSE(shown("IronText_0"));
    EXPECT_TRUE(shown("IronInside"));
    driver.wait(2.2f);
    EXPECT_LT(Assets::find<Material>("IronShell")->color().a, 0.01f) << "the shell has faded";
    EXPECT_FALSE(shown("IronNext"));
    driver.until("IronNext", 2);
    driver.tap("Btn_IronEnd");
    EXPECT_FALSE(shown("Iron"));
    driver.until("GuideEnd");

    // The notebook: its pages turn by a swipe, on by one leftwards from the right edge of at least 300 reference
    // pixels, back by one rightwards that starts left of it; past either end the book closes.
    driver.tap("📖 실험 노트");
    const auto book = driver.get<PageTurnBook>("Book");
    driver.wait(0.6f);
    ASSERT_TRUE(book->isOpen());
    // Open at its first leaf, the inside of the cover lies left of the spine, where the left half stood empty.
    ASSERT_TRUE(driver.isVisible("InsideCover"));
    const float spine = Sight::screenArea(*driver.find("Leaf_0/Front"))->x;
    const Rect inside = *Sight::screenArea(*driver.find("InsideCover"));
    EXPECT_NEAR(inside.x + inside.width, spine, 2);
    EXPECT_NEAR(inside.width, Sight::screenArea(*driver.find("Leaf_0/Front"))->width, 2);
    const float px = driver.get<Canvas>("UI")->scaleFactor();
    const float y = Screen::height() / 2.f;
    struct Swipe {
        float from, by;
        int turned;
    };
    // From 1300 by -300 turns on, by -299 does not; from 1213 by +300 turns back; from the right part never back.
    for (const Swipe swipe : {Swipe{1240, -300, 1},
                              {1240, -299, 1},
                              {1240, -400, 2},
                              {1230, 300, 2},
                              {1213, 300, 1},
                              {1240, -320, 2},
                              {1240, -320, 3}}) {
        driver.strokeAt(Vec2(swipe.from * px, y), {Vec2(swipe.by * px, 0)});
        driver.wait(0.6f);
        EXPECT_EQ(book->turned(), swipe.turned) << "from " << swipe.from << " by " << swipe.by;
    }
    EXPECT_TRUE(driver.isVisible("Leaf_2/Back"));
    EXPECT_FALSE(driver.isVisible("Leaf_2/Front"));
    driver.strokeAt(Vec2(1240 * px, y), {Vec2(-320 * px, 0)});
    driver.wait(0.6f);
    EXPECT_FALSE(book->isOpen()) << "past the last page";
    EXPECT_TRUE(driver.isVisible("Cover/Front"));
    driver.tap("노트 덮기");
    EXPECT_TRUE(shown("GuideEnd"));
    driver.tap("나가기");
    driver.untilScene("Main", 30);
}

/// On a screen twice the reference size the swipe's start and length count double, and each press and release is
/// logged with where the pointer is.
TEST(M222001064Page, ASwipeCountsInScreenPixelsWhateverTheScreensSize) {
    const ScreenSize screen(2560, 1440);
    Log::record();
    {
        Driver driver;
        driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Book:
          size: [1240, 560]
          PageTurnBook: {pages: [Leaf_0, Leaf_1], cover: ~}
          children:
            - for name in [Leaf_0, Leaf_1]:
                - $name: {anchor: center, size: [620, 560], pivot: [0, 0.5], children: [Front: {anchor: fill, box: white}, Back: {anchor: fill, box: white}]}
)");
        const auto book = driver.get<PageTurnBook>("Book");
        for (const char* leaf : {"Leaf_0", "Leaf_1"}) driver.find(leaf)->add<Frax_Page>()->book = book;
        book->NextPage();
        driver.step();
        struct Swipe {
            float from, by;
            int turned;
        };
        for (const Swipe swipe : {Swipe{1300, -299, 0},
                                  {1300, -300, 1},
                                  {1213, -300, 1},
                                  {1214, 300, 1},
                                  {1213, 300, 0},
                                  {1300, -300, 1},
                                  {1300, -300, 2},
                                  {800, 600, 1}}) {
            driver.strokeAt(Vec2(swipe.from, 720), {Vec2(swipe.by, 0)});
            driver.wait(0.6f);
            EXPECT_EQ(book->turned(), swipe.turned) << "from " << swipe.from << " by " << swipe.by;
        }
        const Ref<Frax_Page> page = driver.get<Frax_Page>("Leaf_1");
        EXPECT_EQ(page->touchDownX, 800);
        EXPECT_EQ(page->touchUpX, 1400);
        EXPECT_EQ(page->touchUp, Vec2(1400, 720));
    }
    int presses = 0, releases = 0;
    for (const LogLine& line : Log::recorded()) {
        presses += line.text == "클릭";
        releases += line.text == "클릭 뗌";
    }
    EXPECT_EQ(presses, 8);
    EXPECT_EQ(releases, 8);
}

}  // namespace
}  // namespace vq::app::m222001064
