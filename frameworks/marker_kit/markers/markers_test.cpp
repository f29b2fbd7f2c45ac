/*
 * Drives small scenes through finding, losing, blocking and switching off markers, and through the
 * view modes, popups and coloring around them. Each test has its own `Driver` and loads its own
 * scene. `marker` with a name brings that marker into view and with "-" takes it away; the tests
 * then let frames pass with `step`, `wait` or `until` before they check what came of it.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/markers/coloring.h"
#include "frameworks/marker_kit/markers/marker_free.h"
#include "frameworks/marker_kit/markers/multi_target.h"
#include "frameworks/marker_kit/view/transition.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

constexpr const char* twoMarkers = "frameworks/marker_kit/fixtures/two_markers";

TEST(KitMarkers, ShowTheLastMarkerAndKeepItsContentInViewWhenItIsLost) {
    Driver driver;
    driver.launchFixture(twoMarkers);
    driver.marker("Tree");
    driver.until("Model_Tree");
    EXPECT_FALSE(driver.isVisible("Hint"));

    driver.marker("-");
    // Finding a second marker must hide the content of the first, although that stayed in view
    // when its own marker went.
    driver.marker("Fish");
    driver.until("Model_Fish");
    EXPECT_FALSE(driver.isVisible("Model_Tree"));

    driver.marker("-");
    // Easing by 2 * delta per frame, as `MarkerFree_O` does, leaves about e^-8 of the way after
    // four seconds, or 0.03%. A much shorter wait would miss the tolerance below.
    driver.wait(4);
    EXPECT_TRUE(driver.isVisible("Model_Fish"));
    EXPECT_LT(distance(driver.find("Model_Fish")->position(), driver.find("MarkerFreeAnchor")->position()), 0.01f);

    // A stroke of 20 is too short to turn the model at all, hence the exact comparison with 0.
    driver.strokeAt({300, 400}, {Vec2(20, 0)});
    EXPECT_EQ(driver.find("Model_Fish")->localEuler().y, 0);
    driver.strokeAt({300, 400}, {Vec2(200, 0)});
    // Angles here run from 0 to 360, so more than 180 means a turn to the negative side: -60 would
    // read as 300.
    EXPECT_GT(driver.find("Model_Fish")->localEuler().y, 180);
    driver.pinch(2);
    EXPECT_GT(driver.find("Model_Fish")->localScale().x, 1.1f);
}

TEST(KitMarkers, BlockingRefusesOtherMarkersUntilCleared) {
    Driver driver;
    driver.launchFixture(twoMarkers);
    const auto manager = driver.get<MultiTargetManager_O>();
    // Setting this after the launch is enough, since the manager reads it at each report.
    manager->BlockDetectIfHaveTarget = true;
    driver.marker("Tree");
    driver.until("Model_Tree");
    driver.marker("-");
    driver.marker("Fish");
    // A fixed wait, because the test is that nothing happens: Tree, index 0, stays current though
    // its marker is gone.
    driver.wait(1);
    EXPECT_EQ(manager->CurrentIndex(), 0);

    // Fish is still in view, so clearing alone must let it be found, without another call of
    // `marker`.
    manager->ClearTarget();
    driver.until("Model_Fish");
    EXPECT_FALSE(driver.isVisible("Model_Tree"));
}

TEST(KitMarkers, OnlyLosingATrackedMarkerClearsTheFlag) {
    Driver driver;
    driver.scene("- Card: {use: marker, lostShow: Hint}\n- Hint: {active: false}", {"marker_kit"});
    driver.step();
    const auto handler = driver.get<C_TrackableEventHandler>();
    // The hint starts inactive, so it is the handler that has shown it, with no marker found yet.
    EXPECT_TRUE(driver.find("Hint")->active());
    // Extended tracking followed by no pose leaves the flag set; full tracking followed by no pose
    // clears it.
    for (TrackingStatus found : {TrackingStatus::ExtendedTracked, TrackingStatus::Tracked}) {
        handler->mTrackableBehaviour->report(found);
        handler->mTrackableBehaviour->report(TrackingStatus::NoPose);
        EXPECT_EQ(handler->m_bTargetDetected, found != TrackingStatus::Tracked);
    }
}

// A lesson switches a marker off to look for another. Taken away meanwhile, its card is not found when the marker comes
// back on; still lying there, it is found again.
TEST(KitMarkers, AMarkerSwitchedOffIsLostAndFoundAfreshWhenBackOn) {
    Driver driver;
    driver.launchFixture(twoMarkers);
    // Recording starts before the first find, so the counts below include it.
    Log::record();
    const auto tree = driver.get<TrackableEventRunner_O>("Tree");
    driver.marker("Tree");
    driver.until("Model_Tree");
    ASSERT_TRUE(tree->m_bTargetDetected);

    tree->node().hide();
    // The loss is checked one frame after the node is hidden, not at once.
    driver.step();
    EXPECT_FALSE(tree->m_bTargetDetected);
    EXPECT_EQ(Log::count("Trackable Tree lost"), 1);
    tree->node().show();
    driver.step();
    EXPECT_TRUE(tree->m_bTargetDetected);
    // One find from the first sight and one from coming back on with the card still there.
    EXPECT_EQ(Log::count("Trackable Tree found"), 2);

    tree->node().hide();
    driver.marker("-");
    driver.wait(0.5f);
    tree->node().show();
    // Checked in each of ten frames, the first directly after `show`, so that even a brief false
    // find fails; the streamed number tells the frame.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(tree->m_bTargetDetected) << frame;
        driver.step();
    }
    // One loss for each `hide`; coming back on without the card adds none.
    EXPECT_EQ(Log::count("Trackable Tree lost"), 2);
    driver.marker("Tree");
    driver.step();
    EXPECT_TRUE(tree->m_bTargetDetected);
}

TEST(KitMarkers, QuittingFromVrReturnsToArFirst) {
    Driver driver;
    driver.launchFixture(twoMarkers);
    driver.tap("Btn_Plain");
    driver.wait(0.5f);
    EXPECT_FALSE(Ar::videoBackground());
    driver.tap("Btn_Vr");
    driver.step();
    EXPECT_EQ(Ar::mode(), ViewMode::HandheldVr);
    // Handheld VR leaves no dataset active, so no marker can be found there.
    EXPECT_TRUE(Ar::activeDatasets().empty());

    driver.tap("Btn_Exit");
    driver.wait(0.5f);
    EXPECT_EQ(Ar::mode(), ViewMode::HandheldAr);
    // Half a second after the tap the view is back in AR while the scene has not changed yet,
    // which pins the order of the two.
    EXPECT_NE(Scenes::activeName(), "Main");
    driver.untilScene("Main");
}

// The way out of the lesson shows a door, apart from the cross that closes a popup, where both were a bare cross at the
// top right and a pupil could not tell which ended the lesson.
TEST(KitMarkers, TheWayOutShowsApartFromAPopupsClose) {
    Driver driver;
    driver.launchFixture(twoMarkers);
    driver.tap("Btn_Pages");
    // Both show at the top right over the open popup.
    ASSERT_TRUE(driver.isVisible("Btn_Exit/Icon"));
    ASSERT_TRUE(driver.isVisible("Btn_Close/Icon"));
    // Reads the name of the sprite that the button's icon shows, so the test compares pictures and
    // not button names.
    const auto sign = [&](const char* button) { return driver.get<Image>(String(button) + "/Icon")->sprite()->name(); };
    EXPECT_EQ(sign("Btn_Close"), "icon_close");
    EXPECT_EQ(sign("Btn_Exit"), "icon_door");
    driver.tap("Btn_Close");
    EXPECT_FALSE(driver.isVisible("Facts"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(KitMarkers, ColoringWaitsForTheSheetAndDressesTheModel) {
    Driver driver;
    driver.launchFixture("frameworks/marker_kit/fixtures/coloring");
    // Gives the model a second in which it could wrongly appear without the sheet.
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Banner"));
    driver.marker("Sheet");
    driver.until("Banner");
    const auto coloring = driver.get<ColoringDrawCtrl>();
    EXPECT_TRUE(coloring->IsCaptureEnd());
    // The model must wear the very texture that the coloring holds, not merely one that looks like
    // it.
    EXPECT_EQ(driver.get<MeshRenderer>("Banner")->texture(), coloring->m_tex);
}

TEST(KitMarkers, PopupsTurnPagesAndRewindTheirVideo) {
    Driver driver;
    driver.launchFixture(twoMarkers);
    driver.tap("Btn_Pages");
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));
    driver.tap("Btn_Next");
    EXPECT_TRUE(driver.isVisible("잎은 양분을 만듭니다."));
    EXPECT_TRUE(driver.isVisible("PageDot (1)/Lit"));
    // One tap reaches the last page, so the button onwards goes, just as the one back was missing
    // on the first page.
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    driver.tap("Btn_Close");

    driver.tap("Btn_Video");
    EXPECT_EQ(driver.text("VideoTimeLabel"), "00:03");
    // The second round proves the rewind: a film left at its end would not read 00:01 again after
    // two seconds.
    for (int round = 0; round < 2; ++round) {
        driver.tap("Btn_Play");
        driver.wait(2);
        EXPECT_EQ(driver.text("PlayTimeLabel"), "00:01");
        // The play button returns when the film has ended, about a second after the check above.
        driver.until("Btn_Play", 3);
    }
    driver.tap("Btn_Close");
    EXPECT_FALSE(driver.isVisible("Film"));
}

}  // namespace vq::app::marker_kit
