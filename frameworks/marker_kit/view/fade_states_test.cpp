/*
 * Checks the fade-driven state changes on a small scene with a three-state lesson. The test raises
 * the relay's two events by hand in place of the fade animation, so it can look at the scene
 * between the halves. The lesson writes its handler calls into one string, which proves their
 * order at the end.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/tally_test.h"
#include "frameworks/marker_kit/view/fade_states.h"

namespace vq::app::marker_kit {

namespace {

/// Three states in a row; the last shows the first environment again. It records its handlers' calls.
class ThreeRooms : public FadeStateFrame {
public:
    int State = 0;
    String Calls;

    void Next() { StartFade(); }

private:
    int stateValue() const override { return State; }
    void setStateValue(int state) override { State = state; }
    int leaveState(int state) override {
        Calls += formatText("leave {0} ", state);
        // Tinted on leaving, so the colour shows whether the leaving handler ran in the first
        // half.
        if (state == 0) TintReticle(ReticleInGameColor);
        return state + 1;
    }
    void stateShown(int state) override { Calls += formatText("shown {0} ", state); }
    void enterState(int state) override {
        Calls += formatText("enter {0} ", state);
        MatchUICameraToMain();
    }
    // States 0, 1 and 2 show rooms 0, 1 and 0, so a state's value and its room's index differ for
    // the last.
    int sceneOf(int state) const override { return state == 2 ? 0 : state; }

    VQ_EXPOSE(ThreeRooms, State, Next)
};

}  // namespace

TEST(KitFadeStates, TheRelayRunsBothHalvesAndEachStateShowsItsRoomAndPlacesTheHead) {
    Driver driver;
    // The lists are uneven on purpose: three pairs of angles but two positions, which leaves state
    // 2 without one. The two cameras start with different fields of view, so that matching them
    // can be seen.
    loadWithTally(driver, R"(
- Main: {Camera: {fieldOfView: 75}}
- Head: {}
- Ui: {Camera: {fieldOfView: 40}}
- Dot: {use: theme/canvas, children: [{Ring: {Image: {}}}]}
- Fade: {active: false, Multiple_Event_O: {}}
- Room0: {}
- Room1: {}
- Lesson:
    ThreeRooms:
      Scenes: [Room0, Room1]
      UserHead: Head
      SceneUserDegrees: [[0, 0], [10, 90], [0, 180]]
      SceneUserPositions: [[0, 0, 0], [1, 2, 3]]
      MainCamera: Main
      UICamera: Ui
      Reticle: Ring
      ReticleInGameColor: [1, 0, 0, 1]
      UIFadePanelEvent: Fade
)");
    const auto lesson = driver.get<ThreeRooms>();
    // The lesson's start has already shown state 0, before any fade.
    EXPECT_TRUE(driver.find("Room0")->active());
    EXPECT_FALSE(driver.find("Room1")->active());

    lesson->Next();
    EXPECT_TRUE(driver.find("Fade")->active());
    const auto relay = driver.get<Multiple_Event_O>();
    // Stands for the covered screen: the state, room, head and reticle must all have changed after
    // this event alone.
    relay->RunEvent(0);
    EXPECT_EQ(lesson->State, 1);
    EXPECT_TRUE(driver.find("Room1")->active());
    EXPECT_FALSE(driver.find("Room0")->active());
    EXPECT_NEAR(driver.find("Head")->euler().y, 90, 0.01f);
    EXPECT_NEAR(driver.find("Head")->euler().x, 10, 0.01f);
    EXPECT_EQ(driver.find("Head")->position(), Vec3(1, 2, 3));
    EXPECT_EQ(driver.find("Ring")->get<Image>()->color, Color(1, 0, 0, 1));
    // The cameras are matched in enterState, which waits for event 1.
    EXPECT_EQ(driver.find("Ui")->get<Camera>()->fieldOfView, 40) << "before the fade is over";
    relay->RunEvent(1);
    EXPECT_EQ(driver.find("Ui")->get<Camera>()->fieldOfView, 75);
    EXPECT_FALSE(driver.find("Fade")->active());

    // The third state has no position: the head keeps the last one, and its room is the first again.
    lesson->Next();
    relay->RunEvent(0);
    relay->RunEvent(1);
    EXPECT_TRUE(driver.find("Room0")->active());
    EXPECT_EQ(driver.find("Head")->position(), Vec3(1, 2, 3));
    EXPECT_NEAR(driver.find("Head")->euler().y, 180, 0.01f);
    // Each change gives leave with the old state, then shown and enter with the new one; a handler
    // run twice or out of turn would break the match.
    EXPECT_EQ(lesson->Calls, "leave 0 shown 1 enter 1 leave 1 shown 2 enter 2 ");
}

}  // namespace vq::app::marker_kit
