/*
 * Drives the opening's components through a test driver, first in a small scene written inline and
 * then across the scenes of a fixture. The first test checks the timing of the notice points and
 * the single load request; the second follows the taps from notice to lesson and back, watching
 * the loading bar on the way.
 */
#include <gtest/gtest.h>

#include "frameworks/task_runner/scene_flow.h"
#include "tools/drive/driver.h"

namespace vq::app::task_runner {

TEST(TaskRunnerSceneFlow, ANoticePointHoldsASecondAndAllFourAskForTheModeSceneOnce) {
    Driver driver;
    driver.scene(R"(
- Scenes: {SceneMgr: {}}
- Second: {SceneMgr: {}}
- Notice: {NoticeBtnCheck: {btnOn: [On1, On2, On3, On4], btnOff: [Off1, Off2, Off3, Off4], selectOn: [S1, S2, S3, S4]}}
- On1: {active: false}
- On2: {active: false}
- On3: {active: false}
- On4: {active: false}
- Off1: {}
- Off2: {}
- Off3: {}
- Off4: {}
- S1: {active: false}
- S2: {active: false}
- S3: {active: false}
- S4: {active: false}
- Timer: {NoticeTime: {checkTime: 0, button: Go}}
- Go: {active: false, Button: {}}
)",
                 {"task_runner"});
    EXPECT_FALSE(findNode("Second")) << "each scene keeps one scene manager";
    const Ref<NoticeBtnCheck> notice = driver.get<NoticeBtnCheck>("Notice");
    EXPECT_TRUE(driver.find("Go")->active()) << "a timer of 0 shows its button on the first frame";
    notice->ChangeBtn(1);
    EXPECT_TRUE(notice->isBtn[0]);
    EXPECT_TRUE(driver.find("On1")->active());
    EXPECT_FALSE(driver.find("Off1")->active());
    // No time has passed since the point was confirmed, so its clock stands at 0 and the press is
    // ignored.
    notice->ChangeBtn(1);
    EXPECT_TRUE(notice->isBtn[0]) << "not taken back within a second";
    driver.wait(1.1f);
    notice->ChangeBtn(1);
    EXPECT_FALSE(notice->isBtn[0]);
    EXPECT_FALSE(driver.find("S1")->active());
    // These become positions -1 and 4, just outside the four points on either side.
    notice->ChangeBtn(0);
    notice->ChangeBtn(5);
    Log::record();
    // Point 1 was taken back a moment ago, which does not restart its clock, so it can be
    // confirmed here without another wait.
    for (int point = 1; point <= 4; ++point) notice->ChangeBtn(point);
    driver.wait(0.2f);
    EXPECT_EQ(Log::count("Select"), 1) << "the mode scene is asked for once";
    // The component clears the first point itself when it asks for the scene, which is what keeps
    // the count at 1.
    EXPECT_FALSE(notice->isBtn[0]);
}

TEST(TaskRunnerSceneFlow, TheOpeningGoesFromTheNoticeThroughTheModeToTheLessonAndBackBehindAFullBar) {
    Driver driver;
    driver.launchFixture("frameworks/task_runner/fixtures/scene_flow");
    driver.until("Point_1", 10);
    EXPECT_TRUE(Device::isScreenKeptOn());
    for (int point = 1; point <= 4; ++point) driver.tap("Point_" + toText(point));
    driver.untilScene("Select", 5);
    driver.tap("Btn_3D");
    driver.untilScene("Lesson", 5);
    EXPECT_TRUE(Stereo::enabled()) << "the plain screen switches stereo on too";
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("Btn_Back");
    // This ends inside the 2 s of SceneMgr::fadeTime, so the lesson must still be there; the
    // loading scene follows about half a second later.
    driver.wait(1.5f);
    EXPECT_TRUE(Scenes::isLoaded("Lesson")) << "the view fades for 2 s first";
    driver.untilScene("LoadingScene", 3);
    float fill = 0;
    driver.waitFor(
        [&] {
            // The condition is polled across scene changes, so the bar is looked up only while the
            // loading scene's component exists.
            if (const Ref<Image> bar = findComponent<LoadingSceneManager>() ? driver.get<Image>("Bar") : nullptr) {
                EXPECT_GE(bar->fillAmount(), fill) << "the bar only grows";
                fill = bar->fillAmount();
            }
            return Scenes::isLoaded("Select");
        },
        "the mode scene", 10);
    // The last value read before the loading scene went away, so it shows how full the bar was
    // when the new scene came in.
    EXPECT_FLOAT_EQ(fill, 1) << "the scene comes in once the bar is full";
    EXPECT_EQ(LoadingSceneManager::nextScene, "Select");
}

}  // namespace vq::app::task_runner
