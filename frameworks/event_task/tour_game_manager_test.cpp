/*
 * Plays a small two-list tour in a driven scene and checks where the rig stands, which objects
 * show and whether a wait holds. TourOfTwo supplies the script, and each test starts it by a
 * different path: PlayGame directly, ChangeStep, or the intro's start button. The driver's waits
 * advance the lesson between checks, so their lengths are chosen to fall on either side of a fade
 * or a delayed start.
 */
#include <gtest/gtest.h>

#include "frameworks/event_task/tour_game_manager.h"
#include "frameworks/task_runner/common_assets.h"
#include "tools/drive/driver.h"

namespace vq::app::event_task {

namespace {

// Eye starts 1 above User and the two points differ in position, so a rig move and a camera placed
// on its point can be told apart. With isAutoPlay false and no commonAssets, nothing starts the
// script but the test itself.
constexpr const char* tourScene = R"(
- use: event_task/managers
  objects: [User, CamA, CamB, Note, Popup]
- User: {children: [{Eye: {position: [0, 1, 0], Camera: {}, CameraFade: {}}}]}
- CamA: {position: [5, 0, 0]}
- CamB: {position: [0, 0, 9], rotation: [0, 90, 0]}
- Note: {active: false}
- Popup: {active: false}
- UI: {use: theme/canvas, children: [{Fade: {use: event_task/fade}}]}
- Game:
    TourOfTwo:
      isAutoPlay: false
      mainCamera: Eye
      fadeCtrl: Fade
      UI_Common: ~
      UI_Main: ~
      AR_Target: ~
      Popup_Finish: ~
      commonAssets: ~
      subCamera: []
      tempTransform: ~
      tempUI: ~
)";

/// Two lists: the first moves to A, shows its note and waits on the popup; the second views B.
class TourOfTwo : public DovelTourGameManager {
public:
    // The count must match the "scene1" and "scene2" lists that InitData registers; playScenes
    // then has two flags.
    TourOfTwo() {
        variant.scenes = 2;
        variant.hiddenOnJump = {"Note", "Popup"};
    }

    void InitData() override {
        eventDic.clear();
        EventList one{task(GetCamReset()), task(GetMove(object("CamA"))), showTask("Note")};
        // The wait closes the first list, so the second cannot begin before GetStart. Note is
        // shown ahead of it and so marks that the first list has run.
        addPopupAndWait(one, "Popup");
        AddEventList("scene1", one);
        AddEventList("scene2", EventList{task(GetCamView(object("CamB")))});
    }

    VQ_EXPOSE(TourOfTwo)
};

}  // namespace

TEST(EventTaskTour, AWaitHoldsUntilGetStartAndAJumpReplaysFromItsStepOrWithTheFlagsAsTheyAre) {
    Driver driver;
    driver.scene(tourScene, {"event_task"});
    const Ref<TourOfTwo> game = driver.get<TourOfTwo>("Game");
    const Ref<Node> user = driver.find("User");
    game->PlayGame();
    driver.wait(1);
    EXPECT_EQ(user->position(), Vec3(5, 0, 0));
    EXPECT_TRUE(driver.find("Popup")->active());
    EXPECT_TRUE(game->isPause) << "the popup's wait holds";
    // The second list opens with a 1 s fade-out: 0.5 s later the rig is still on CamA, and at 1.5
    // s it has reached CamB.
    game->GetStart();
    driver.wait(0.5f);
    EXPECT_EQ(user->position(), Vec3(5, 0, 0)) << "a camera view fades a second before the rig moves";
    driver.wait(1);
    EXPECT_EQ(user->position(), Vec3(0, 0, 9));
    EXPECT_EQ(driver.find("Eye")->localPosition(), Vec3()) << "the camera sits on the point";

    // Objects are hidden and flags set within the call itself, so both are checked without a wait.
    // Under the default variant a jump flags the chosen list through the last, here only the
    // second.
    game->ChangeStep(2);
    EXPECT_FALSE(driver.find("Popup")->active());
    EXPECT_EQ(game->playScenes, (List<bool>{false, true}));
    game->ChangeStep(9);
    EXPECT_EQ(game->playScenes, (List<bool>{false, true})) << "a step outside replays with the flags as they are";
    driver.wait(1.5f);
    EXPECT_FALSE(driver.find("Note")->active()) << "the first list is not played";

    // The second list has no popup wait, so the held state is set by hand. The jump clears it at
    // once, then the replayed first list reaches its own popup and sets it again.
    game->isPause = true;
    game->ChangeStep(1);
    EXPECT_FALSE(game->isPause) << "a jump ends a held wait";
    driver.wait(1);
    EXPECT_EQ(user->position(), Vec3(5, 0, 0));
    EXPECT_TRUE(game->isPause);
}

TEST(EventTaskTour, ChosenOnlyJumpsFadeOutAndStartOnceAfterTheirDelay) {
    Driver driver;
    driver.scene(tourScene, {"event_task"});
    const Ref<TourOfTwo> game = driver.get<TourOfTwo>("Game");
    game->variant.jumpPlaysChosenOnly = true;
    game->variant.jumpStartDelay = 2;
    game->variant.fadesWait = false;
    game->ChangeStep(1);
    driver.wait(0.5f);
    EXPECT_GT(driver.get<CameraFade>("Eye")->cover(), 0) << "the screen fades out at once";
    // The second jump comes 0.5 s after the first, whose start would fall due 2.5 s after it. The
    // check 2.7 s after the first jump is past that time but only 2.2 s after the second, so a
    // Note showing there would betray a start that was not dropped.
    game->ChangeStep(1);
    EXPECT_EQ(game->playScenes, (List<bool>{true, false}));
    driver.wait(2.2f);
    EXPECT_FALSE(driver.find("Note")->active()) << "the first jump's start was dropped; the second waits 2 s + 0.5 s";
    driver.wait(0.5f);
    EXPECT_TRUE(driver.find("Note")->active());
    EXPECT_EQ(game->taskPlayer->eventTasks.size(), 5) << "one list, played by one loop";
}

TEST(EventTaskTour, AStartTappedAgainWhileTheIntroFadesPlaysTheScriptOnce) {
    // Connecting the common asset control makes the end of the intro start the script, in place of
    // a direct PlayGame call.
    String scene = replaceAll(tourScene, "commonAssets: ~", "commonAssets: Common");
    scene += R"(
- Group_PopupClose: {active: false}
- Group_Intro: {use: theme/canvas, children: [{Btn_Start: {use: theme/button, text: Start,
                                                            click: DovelCommonAssetCtrl.OnClick_StartGame}}]}
- Common:
    DovelCommonAssetCtrl: {hidesIntroAtStart: false, Group_MarkerGuide: ~, Group_PopupFinish: ~,
                           Group_ProgressMenu: ~, Canvas_Notice: ~, Canvas_SelectMode: ~, Intro_Spehere: ~,
                           OptionPopups: ~, gyroCamera: ~}
)";
    Driver driver;
    driver.scene(scene, {"event_task", "task_runner"});
    const Ref<TourOfTwo> game = driver.get<TourOfTwo>("Game");
    driver.tap("Btn_Start");
    driver.wait(0.5f);
    driver.tap("Btn_Start");
    driver.wait(3);
    EXPECT_TRUE(driver.find("Popup")->active());
    ASSERT_TRUE(game->isPause) << "the popup's wait holds";
    game->GetStart();
    driver.wait(2);
    EXPECT_EQ(driver.find("User")->position(), Vec3(0, 0, 9));
    EXPECT_FALSE(game->isPause) << "no second script waits on the popup again";
}

}  // namespace vq::app::event_task
