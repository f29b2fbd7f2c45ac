#include <gtest/gtest.h>

#include <cmath>

#include "frameworks/program_kit/outline.h"
#include "lessons/m22/m222001064/experiments.h"
#include "tools/drive/driver.h"

namespace vq::app::m222001064 {
namespace {

class M222001064 : public testing::Test {
protected:
    Driver driver;

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// Where on the screen a ball held at the tongs' height hangs straight above the ring.
    Vec2 aboveTheRing() {
        const Ref<Node> ring = driver.find("RodCheck");
        const Ref<Node> plane = driver.find("TouchPanal_0");
        const Vec3 up = plane->rotation() * Vec3(0, 1, 0);
        const float height = dot(plane->position() - ring->position(), up);
        return Camera::main()->worldToScreen(ring->position() + up * height).xy();
    }
    Vec2 onScreen(const String& name) { return Camera::main()->worldToScreen(driver.find(name)->position()).xy(); }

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
    driver.shot("/tmp/m222001064_start.png");
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 0; }, "the first stage", 5);
    driver.wait(1);
    EXPECT_TRUE(shown("Stage_0"));
    EXPECT_TRUE(shown("Door_0"));
    EXPECT_TRUE(shown("TimerUI"));
    EXPECT_FALSE(shown("Btn_Potal"));
    driver.shot("/tmp/m222001064_stage0.png");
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
    driver.shot("/tmp/m222001064_s0.png");
    driver.dragViaPoints("Tongs", {{onScreen("Ball_Steel"), 0.3f}, {onScreen("Campfire"), 9}, {aboveTheRing(), 0.3f}});
    EXPECT_GT(steel->node().localScale().x, cold.x * 1.2f);
    driver.shot("/tmp/m222001064_ring.png");
    driver.until("GuideMoringStar", 8);
    EXPECT_FALSE(driver.get<Frax_EventTimerManager>("Flow")->timerTriger);
    driver.shot("/tmp/m222001064_ring_clear.png");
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
    driver.shot("/tmp/m222001064_timeout.png");
    driver.tap("RestartPopUp/Window/Buttons/Btn_Restart");
    driver.untilHidden("RestartPopUp");
    driver.waitFor([&] { return !clock->eventTriger && flow->isClickEnable; }, "the restarted stage", 3);
    EXPECT_EQ(flow->mainStepNum, 0);
    // The stage's hint glows 1.5 s after the restart began; the other stages' hints stay off.
    driver.waitFor([&] { return clock->hinObj[0]->enabled(); }, "the hint", 3);
    for (int other = 1; other < clock->hinObj.size(); ++other) EXPECT_FALSE(clock->hinObj[other]->enabled());
    EXPECT_TRUE(clock->timerTriger);
}

TEST_F(M222001064, EachClearOpensItsDoorAndTheLastLeadsToTheEnd) {
    const Ref<Frax_VolumeChange> flow = enter();
    const struct {
        const char* explanation;
        const char* close;
        const char* leaf;
        float angle;
    } stages[] = {
        {"GuideMoringStar", "GuideMoringStar/Window/Buttons/Btn_Close", "RightLeaf_2", 120},
        {"GuideStic", "GuideStic/Window/Buttons/Btn_Close", "RightLeaf_0", -165},
    };
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        driver.tap("Btn_Potal");
        driver.waitFor([&] { return flow->mainStepNum == stage; }, "the stage", 5);
        driver.wait(1);
        flow->Func_OpenDoor(stage);
        driver.until(stages[stage].explanation);
        EXPECT_FALSE(flow->isClickEnable);
        driver.wait(2.2f);
        const float turned = driver.find(stages[stage].leaf)->writtenEuler().y - stages[stage].angle;
        EXPECT_NEAR(std::remainder(turned, 360.0f), 0, 1);
        EXPECT_FALSE(driver.find("Door_" + std::to_string(stage))->get<Collider>()->enabled());
        driver.tap(stages[stage].close);
        driver.until("Btn_Potal");
    }
    driver.tap("Btn_Potal");
    driver.waitFor([&] { return flow->mainStepNum == 2; }, "the bimetal stage", 5);
    driver.wait(1);
    flow->Func_OpenDoor(2);
    driver.until("GuideBiMetal_0");
    // The explanation's pages stay within their range.
    flow->Button_PreviousGuide_BiMetal();
    EXPECT_EQ(flow->guideBiMetalNum, 0);
    driver.tap("GuideBiMetal_0/Window/Buttons/Btn_Next");
    driver.tap("GuideBiMetal_1/Window/Buttons/Btn_Next");
    flow->Button_NextGuide_BiMetal();
    EXPECT_EQ(flow->guideBiMetalNum, 2);
    driver.tap("GuideBiMetal_2/Window/Buttons/Btn_End");
    driver.until("GuideEnd");
    driver.shot("/tmp/m222001064_end.png");
    driver.tap("나가기");
    driver.untilScene("Main", 30);
}

}  // namespace
}  // namespace vq::app::m222001064
