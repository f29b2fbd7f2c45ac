#include <gtest/gtest.h>

#include "frameworks/event_graph/game_event_player.h"
#include "tools/drive/driver.h"

namespace vq::app::event_graph {
namespace {

void playScene(Driver& driver, const String& text) {
    Log::record();
    driver.scene(text, {"event_graph"});
}

TEST(EventGraph, TellsAStoryByDialogAndGaze) {
    Driver driver;
    driver.launchFixture("frameworks/event_graph/fixtures/short_story");
    driver.until("안녕하세요");
    EXPECT_EQ(driver.text("Speaker"), "로봇");
    EXPECT_EQ(driver.text("Line"), "안녕하세요");
    driver.until("Switch");
    EXPECT_FALSE(driver.isVisible("Line"));

    Stereo::loadDevice("cardboard");
    driver.step();
    Stereo::setEnabled(true);
    driver.gaze("Switch");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Switch"));
    EXPECT_GT(driver.get<Image>("Gauge")->fillAmount(), 0.3f);
    driver.untilHidden("Switch", 2);
    driver.untilScene("Outside", 10);
}

TEST(EventGraph, ASkipFinishesTheWorkAndStartsTheNextEventsOnce) {
    Driver driver;
    playScene(driver, R"(
- Cart
- prototypes: [Crate]
- Story:
    use: story
    children:
      - Roll:
          use: event
          when: Trigger_Start
          does: {Action_MoveTo: {targetReference: Cart, moveTo: [0, 0, 9], moveSpeed: 1}}
          then: [Drop, Muted]
      - Drop: {use: event, does: {Action_SpawnObject: {prefab: Crate}}}
      - Muted: {use: event, isMute: true, does: {Action_SpawnObject: {prefab: Crate}}}
      - Wait: {use: event, when: {Trigger_WaitingEvent: {waitingEvent: Roll}}, then: Drop}
)");
    const auto crates = [] {
        return findAllNodes().where([](Ref<Node> node) { return contains(node->name(), "Crate"); }).size();
    };
    driver.get<GameEvent>("Wait")->OnStartEvent();
    driver.get<GameEvent>("Wait")->SkipEvent(true);
    driver.wait(1);
    EXPECT_EQ(crates(), 1);
    EXPECT_NEAR(driver.find("Cart")->position().z, 1, 0.1);

    driver.get<GameEvent>("Roll")->SkipEvent(true);
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Cart")->position().z, 9);
    EXPECT_EQ(crates(), 2) << "the skipped wait must not hear the end either";
    EXPECT_FALSE(driver.get<GameEventPlayer>()->IsPlaying());
}

TEST(EventGraph, WaitsForAnotherStoryOfMotionsToPlayOut) {
    Driver driver;
    playScene(driver, R"(
- Cart: {collider: box}
- Gate: {position: [4, 0, 2], Collider: {isTrigger: true, boxSize: 1}}
- Road: {BezierPath: {anchors: [[[0, 0, 0], [1, 0, 0]], [[2, 0, 0], [1, 0, 0]], [[4, 0, 2], [0, 0, 1]]]}}
- Door: {Animator: {Shut: {}, Open: {length: 1, keys: {y: [0, 2]}}}}
- Flag: {active: false}
- Bell: {active: false, SceneIdentity: bell}
- Story:
    use: story
    children:
      - Begin:
          use: event
          when: Trigger_Start
          does: {Action_PlayEventPlayer: {targetReference: Ride, isWatingPlaying: true}}
          then: Finish
      - Finish: {use: call, calls: Flag.show}
- Ride:
    use: story
    isAutoStart: false
    children:
      - Go: {use: event, when: Trigger_Start, then: [Drive, Arrive]}
      - Drive: {use: event, does: {Action_MoveByBezierCurve: {targetReference: Cart, bezierReference: Road, moveSpeed: 1}}, then: Turn}
      - Arrive:
          use: event
          when: {Trigger_ColliderEnter: {triggerReference: Cart, targetReference: Gate}}
          does: {Action_Activate: {activateReference: {id: bell}, isActive: true}}
      - Turn: {use: event, does: {Action_RotateTowards: {targetReference: Cart, rotateAngleTo: [0, -90, 0], rotateSpeed: 180}}, then: Lift}
      - Lift:
          use: event
          when: {Trigger_Time: 0.5}
          does:
            Action_PlayAnimation:
              {targetAnimator: Door, animationParamType: Trigger, targetVariableName: Open, targetStateName: Open, isWatingPlayEnd: true}
)");
    driver.waitFor([&] { return driver.find("Flag")->active(); }, "the flag");
    EXPECT_EQ(driver.find("Cart")->position(), Vec3(4, 0, 2));
    EXPECT_NEAR(driver.find("Cart")->euler().y, 270, 0.01);
    EXPECT_NEAR(driver.find("Door")->position().y, 2, 0.01);
    EXPECT_TRUE(driver.find("Bell")->active());
}

TEST(EventGraph, AChoiceOfButtonsLeadsToAHuntThatFailsAndThenSucceeds) {
    Driver driver;
    playScene(driver, R"(
- use: theme/stage
- Gem: {shape: cube, position: [0, 0.5, 0], tag: Gem}
- UI:
    use: theme/canvas
    children:
      - Verdict: {use: theme/subtitle, text: 고르세요}
      - Btn_Yes: {use: theme/button, text: 예, position: [-300, 200, 0]}
      - Btn_No: {use: theme/button, text: 아니요, position: [300, 200, 0]}
- Story:
    use: story
    children:
      - Ask: {use: event, when: Trigger_Start, then: [Accept, Refuse]}
      - Accept: {use: event, when: {Trigger_UIButton: Btn_Yes}, group: [Accept, Refuse], then: Hunt}
      - Refuse: {use: event, when: {Trigger_UIButton: Btn_No}, group: [Accept, Refuse], then: Won}
      - Hunt:
          use: event
          when:
            Trigger_Branch:
              branchCondition:
                condition: {Branch_LimitTimeCountObject: {camera: Main Camera, limitTime: 3, searchObjects: [[Gem, 2]]}}
              SuccessEvent: Won
              FailEvent: Lost
      - Lost: {use: call, calls: Verdict/Text.text = 다시, then: Hunt}
      - Won: {use: call, calls: Verdict/Text.text = 성공}
)");
    driver.until("Btn_Yes");
    driver.tap("Btn_Yes");
    driver.wait(0.2f);
    EXPECT_FALSE(driver.isVisible("Btn_No"));
    driver.tap("Gem");
    driver.until("다시", 4);
    driver.wait(0.2f);
    driver.tap("Gem");
    EXPECT_EQ(driver.text("Verdict"), "다시");
    driver.tap("Gem");
    driver.until("성공", 1);
}

}  // namespace
}  // namespace vq::app::event_graph
