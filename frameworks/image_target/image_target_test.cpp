/*
 * Drives small marker scenes through the card lessons' tracking, markerless and touch behaviour.
 * The tests feed tracking statuses to a page's image target, or call the button manager as a scene
 * button would, then step frames and read the flags, parents, positions and pictures that result.
 * Pages are numbered from 1 in the scene, but the button manager's handler array counts from 0, so
 * `MarkerlessMode(0)` stands for Page1.
 */
#include <gtest/gtest.h>

#include "frameworks/image_target/touch.h"
#include "tools/drive/driver.h"

namespace vq::app::image_target {

namespace {

// Two pages, each with a model under a touch controller, and the managers' controls.
const char* const twoPages = R"(
- use: rig
- for k in 1..2:
    - Page$k:
        use: marker
        BrannokTrackableEventHandler: {index: $k, imageText: ~}
        children:
          - Root$k:
              scale: 100
              TouchCtrl: {index: $k, trackerScript: Page$k}
              children: [{Model$k: {shape: cube, size: 1, active: false}}]
- PlayManager: {PlayManager: {}}
- ButtonManager: {ButtonManager: {trackableEventHandlerArray: [Page1, Page2], helpPopUp: ~, alarmImage: ~, m_ResourcesImages: []}}
- UI:
    use: theme/canvas
    children:
      - progressView: {use: scanning_view}
      - mode: {anchor: bottom-left, children: [{Btn_Mode: {use: theme/button, text: 모드}}]}
      - Markerless: {use: markerless_controls}
)";

// `driver` must stay the first member, as the lookups below it read it while the struct is being
// filled. Load the scene before making one, since both managers are looked up at once.
struct Pages {
    Driver& driver;
    Ref<ButtonManager> buttons = driver.get<ButtonManager>("ButtonManager");
    Ref<PlayManager> play = driver.get<PlayManager>("PlayManager");

    Ref<BrannokTrackableEventHandler> handler(int k) {
        return driver.get<BrannokTrackableEventHandler>("Page" + toText(k));
    }
    // Steps one frame after the status, so that what the components do in their updates has
    // happened before the caller looks.
    void report(int k, TrackingStatus status) {
        driver.get<ImageTarget>("Page" + toText(k))->report(status);
        driver.step();
    }
};

}  // namespace

TEST(ImageTarget, EveryStatusChangeFindsOrLosesAndOnlyALossEndsMarkerFreeMode) {
    Driver driver;
    driver.scene(twoPages, {"image_target"});
    Pages pages{driver};
    struct Case {
        TrackingStatus status;
        bool found;
    };
    // The three statuses from Detected upwards count as finds, Limited and NoPose as losses. The
    // row ends on a loss, so what follows starts with no page found.
    for (const Case& each : {Case{TrackingStatus::Tracked, true}, Case{TrackingStatus::ExtendedTracked, true},
                             Case{TrackingStatus::Limited, false}, Case{TrackingStatus::Detected, true},
                             Case{TrackingStatus::NoPose, false}}) {
        pages.report(2, each.status);
        EXPECT_EQ(pages.handler(2)->findFlag, each.found) << nameOf(each.status);
        EXPECT_EQ(pages.handler(2)->target_lost, !each.found) << nameOf(each.status);
        EXPECT_EQ(pages.play->foundedObjName, each.found ? "Page2" : "") << nameOf(each.status);
        // The index outlives the loss although the name is emptied, so a lesson can still tell
        // which card was last seen.
        EXPECT_EQ(pages.play->pmIndex, 2) << "a loss keeps the current marker";
    }

    // A simulated find keeps the stepping; a detected page does too, a tracked one hides it.
    pages.buttons->MarkerlessMode(0);
    driver.step();
    EXPECT_TRUE(ButtonManager::kept().mIsMarkerlessOn);
    // Handler 0 belongs to Page1, whose own index is 1; its find records that index, not the array
    // position.
    EXPECT_EQ(pages.play->pmIndex, 1);
    EXPECT_TRUE(driver.isVisible("nextMarkerButton"));
    pages.report(2, TrackingStatus::Detected);
    EXPECT_TRUE(driver.isVisible("nextMarkerButton"));
    pages.report(2, TrackingStatus::Tracked);
    EXPECT_FALSE(driver.isVisible("nextMarkerButton"));
    EXPECT_TRUE(ButtonManager::kept().mIsMarkerlessOn) << "only a loss clears the flag";
    pages.report(2, TrackingStatus::NoPose);
    EXPECT_FALSE(ButtonManager::kept().mIsMarkerlessOn);
    // The loss has cleared the flag that stepping checks first, so the index stays at 0 instead of
    // moving on to 1.
    pages.buttons->NextMarkerIndex();
    EXPECT_EQ(pages.buttons->markerIndex, 0) << "no stepping once the mode is off";

    // A scene button's argument beyond the handlers is ignored.
    pages.buttons->MarkerlessMode(2);
    // Two handlers accept 0 and 1 only. Both calls return before the flag is set, which is why it
    // is still off below.
    pages.buttons->MarkerlessMode(-1);
    EXPECT_FALSE(ButtonManager::kept().mIsMarkerlessOn);
}

TEST(ImageTarget, WithoutAPictureOfItsOwnTheScanningViewShowsADrawnCardBeforeTheCamera) {
    Driver driver;
    driver.scene(twoPages, {"image_target"});
    const Ref<Node> picture = driver.find("progressView/Frame/Picture");
    ASSERT_TRUE(driver.isVisible(picture));
    const Shared<Texture> card = driver.get<Image>(picture)->sprite();
    // Stops the test here if there is no picture, since the checks below read through it.
    ASSERT_TRUE(card);
    // A playing card's emoji told the pupil nothing of the printed page to show the camera.
    EXPECT_EQ(card->emoji, "");
    EXPECT_FALSE(card->draw.empty()) << "the printed card and the camera are drawn";
    EXPECT_GT(card->width(), card->height()) << "a learning card lies on its long side, as the pages do";
}

TEST(ImageTarget, PinchStepsOnlyInFramesWhereAFingerMoves) {
    Driver driver;
    driver.scene(twoPages, {"image_target"});
    Pages pages{driver};
    pages.report(1, TrackingStatus::Tracked);
    const Ref<Node> root = driver.find("Root1");
    // Moves the given fingers, runs one frame and returns the model's scale; an empty list makes a
    // frame in which the fingers rest.
    const auto frame = [&](std::initializer_list<std::pair<int, Vec2>> moves) {
        for (auto [finger, to] : moves) InputFeed::move(finger, to);
        driver.step();
        return root->localScale().x;
    };
    InputFeed::press(0, {500, 360});
    InputFeed::press(1, {700, 360});
    driver.step();
    // The fingers began 200 apart and are now 260, so the scale takes one step of 3 from 100. The
    // step does not depend on how far they moved: at 261 it is 3 again. At 180 they are closer
    // than the reference, which gives a step down and makes 180 the new reference, so 190 then
    // counts as spreading.
    EXPECT_EQ(frame({{1, {760, 360}}}), 103);  // spread
    EXPECT_EQ(frame({}), 103);                 // held still
    EXPECT_EQ(frame({{1, {761, 360}}}), 106);  // still farther apart than where it began
    EXPECT_EQ(frame({{1, {680, 360}}}), 103);  // closer than where it began: the reference follows inwards
    EXPECT_EQ(frame({{1, {690, 360}}}), 106);
    InputFeed::release(1, {690, 360});
    driver.step();
    InputFeed::press(1, {600, 360});
    driver.step();  // a new reference
    // The second finger came down again 100 from the first, so 90 is a pinch inwards and takes 106
    // back to 103. Measured against the old reference of 180, the new press itself would have
    // counted as a pinch.
    EXPECT_EQ(frame({{1, {590, 360}}}), 103);
    InputFeed::release(0, {500, 360});
    InputFeed::release(1, {590, 360});
    driver.step();

    // Shown again, a model starts at its start pose.
    pages.report(2, TrackingStatus::Tracked);
    pages.report(1, TrackingStatus::Tracked);
    EXPECT_EQ(root->localScale().x, 100);
}

// The find hides the markerless controls, which also allows centring; the loss after it uses that
// up in one flight.
TEST(ImageTarget, ALostModelFliesToTheAnchorOnceAndLandsOnItsPageAgain) {
    Driver driver;
    driver.scene(twoPages, {"image_target"});
    Pages pages{driver};
    const Ref<Node> root = driver.find("Root1");
    const Ref<Node> anchor = driver.find("CenterPos");
    pages.report(1, TrackingStatus::Tracked);
    pages.report(1, TrackingStatus::NoPose);
    driver.step();
    EXPECT_EQ(root->parent(), anchor);
    // Still far off after these frames, which tells a flight from a jump to the anchor.
    EXPECT_GT(distance(root->position(), anchor->position()), 100) << "it flies";
    driver.wait(3);
    EXPECT_LT(distance(root->position(), anchor->position()), 0.01f);
    // The flight has switched centring off, and a loss alone does not switch it on again.
    EXPECT_FALSE(pages.buttons->isCentering);

    // A further loss starts no flight until a find or the controls allow centring again.
    pages.report(1, TrackingStatus::Limited);
    driver.wait(1);
    EXPECT_TRUE(pages.handler(1)->target_lost);
    // Seen again where the card now lies, away from the world's origin, the model lands on it.
    const Ref<Node> page = driver.find("Page1");
    page->setPosition(Vec3(250, 0, 40));
    pages.report(1, TrackingStatus::Tracked);
    driver.step();
    EXPECT_EQ(root->parent(), page);
    // The page was moved first, so a model put back at the world's origin would fail here.
    EXPECT_LT(distance(root->position(), page->position()), 0.01f);
    pages.buttons->MarkerlessMode(0);  // marker-free: at the anchor at once
    driver.step();
    EXPECT_EQ(root->parent(), anchor);
    // Checked after a single frame, where the flight above was still more than 100 away.
    EXPECT_LT(distance(root->position(), anchor->position()), 0.01f);
}

TEST(ImageTarget, AFollowerGoesToItsAnchorAndBackToItsPlace) {
    Driver driver;
    driver.scene(R"(
- use: rig
- Page:
    use: marker
    BrannokTrackableEventHandler: {index: 1, imageText: ~}
    children:
      - Pivot:
          children:
            - Model: {shape: cube, size: 50, position: [0, 30, 0], ModelFollower: {trackerScript: Page, vDefaultPos: [0, 30, 0]}}
- PlayManager: {PlayManager: {}}
- ButtonManager: {ButtonManager: {trackableEventHandlerArray: [Page], others: ~}}
)",
                 {"image_target"});
    const auto follower = driver.get<ModelFollower>("Model");
    // Calls `MoveCtrl` by hand before each frame, so the follower gets exactly one call a frame
    // for as many frames as asked.
    const auto step = [&](int frames) {
        for (int each = 0; each < frames; ++each) {
            follower->MoveCtrl();
            driver.step();
        }
    };
    const Ref<Node> model = driver.find("Model");
    const Ref<Node> spot = driver.find("TargetPos");
    driver.get<ImageTarget>("Page")->report(TrackingStatus::Tracked);
    driver.get<ImageTarget>("Page")->report(TrackingStatus::NoPose);
    step(1);
    EXPECT_EQ(driver.find("Pivot")->parent(), driver.find("CamCenter"));
    // One call covers only part of the way; the 180 that follow must finish it.
    EXPECT_GT(distance(model->position(), spot->position()), 100);
    step(180);
    EXPECT_LT(distance(model->position(), spot->position()), 0.01f);
    driver.get<ImageTarget>("Page")->report(TrackingStatus::Tracked);
    step(180);
    // After the find the pivot hangs under no node, so the model's start place can be compared in
    // world coordinates below.
    EXPECT_FALSE(driver.find("Pivot")->parent());
    EXPECT_LT(distance(model->position(), Vec3(0, 30, 0)), 0.01f);
    EXPECT_FALSE(follower->marker_lost);
}

TEST(ImageTarget, TheAlarmBlinksUntilMarkerFreeModeIsOn) {
    Driver driver;
    driver.scene(R"(
- use: rig
- Page: {use: marker, BrannokTrackableEventHandler: {imageText: ~}}
- PlayManager: {PlayManager: {}}
- ButtonManager:
    ButtonManager:
      trackableEventHandlerArray: [Page]
      m_ResourcesImages: [🃏 카드를 비추어요, 👆 마커 없이 보기]
      alarmImage: Title
      alarmFirst: 1
      alarmSecond: 0
      others: ~
- UI: {use: theme/canvas, children: [{Title: {image: 🃏 카드를 비추어요, size: [400, 100]}}]}
)",
                 {"image_target"});
    // With `alarmFirst` 1 and `alarmSecond` 0 the title starts on picture 0, turns to 1 after 2 s
    // and back to 0 after 4 s.
    const auto buttons = driver.get<ButtonManager>("ButtonManager");
    const auto title = driver.get<Image>("Title");
    buttons->StartMarkerlessAlarm();
    // The extra tenth of a second puts the look just past the change at 2 s; the next look falls
    // at 4.1 s.
    driver.wait(2.1f);
    EXPECT_EQ(title->sprite(), buttons->m_ResourcesImages[1]);
    driver.wait(2);
    EXPECT_EQ(title->sprite(), buttons->m_ResourcesImages[0]);
    buttons->MarkerlessMode(0);  // the find stops it
    // This reaches about 6.6 s, past the 6 s at which a running alarm would have shown picture 1
    // again.
    driver.wait(2.5f);
    EXPECT_EQ(title->sprite(), buttons->m_ResourcesImages[0]);
}

}  // namespace vq::app::image_target
