/*
 * Builds scenes from text and drives them in game time to check how a book switches and
 * initialises its pages, how delayed actions are dropped, how world points land on the canvas and
 * how a narration restarts. The tests of the fixture share one scene layout, built anew for each;
 * the marker test builds its own, and the angle test needs no scene. Most checks follow a wait,
 * because pages and steps come and go through fades of 0.2 seconds that change the objects only
 * when they end.
 */
#include <gtest/gtest.h>

#include "frameworks/page_book/page_common.h"
#include "frameworks/page_book/page_manager.h"
#include "frameworks/page_book/scripting.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

// Stars and Twin both carry type 1 and no page carries type 2, which gives the tests a duplicate
// and a missing type. The clips last one second each, and the narration tests time their checks by
// that.
class PageBook : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- assets: {AudioClip: {One: {text: 하나, length: 1}, Two: {text: 둘, length: 1}}}
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    use: theme/canvas
    children:
      - Book:
          anchor: fill
          PageManager: {goHomeBtn: Btn_Home, startPage: 0, PlayOnAwake: true, controlPanel: ~, tContent: ~}
          children:
            - Menu: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 0, go3D: ~}, children: [{MenuText: {use: theme/label, text: 차례}}]}
            - Stars:
                anchor: fill
                CanvasGroup: {}
                PageInfo: {pageType: 1, go3D: Sky, listSceneObject: [Ground], listStep: [Step0, Step1]}
                children:
                  - Step0: {CanvasGroup: {}, children: [{Step0Text: {use: theme/label, text: 첫째}}]}
                  - Step1: {CanvasGroup: {}, children: [{Step1Text: {use: theme/label, text: 둘째}}]}
            - Twin: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 1, go3D: ~}, children: [{TwinText: {use: theme/label, text: 겹침}}]}
      - Btn_Home: {use: theme/icon_button, icon: home, anchor: top-left}
      - Narration:
          AudioSource: {}
          Scripting: {goBtn: ~, sptAnswer: ~, PlayOnAwake: false, listMessage: [하나, 둘], listAudio: [One, Two]}
          children: [{Caption: {use: theme/label}}]
- Sky: {shape: sphere}
- Ground: {shape: cube, position: [0, -2, 5]})",
                     {"page_book"});
        // Half a second outlasts the hides that waking queues, the longest of which takes 0.2
        // seconds, so every test starts with the pages already gone.
        driver.wait(0.5f);
        book = PageManager::Instance();
    }

    Driver driver;
    Ref<PageManager> book;
};

TEST_F(PageBook, ShowsOnePageAtATimeAndInitialisesItWhenAsked) {
    // Waking initialises the start page, which turns the home button on, then hides the pages and
    // turns the button off again. Neither may be seen here.
    EXPECT_FALSE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
    EXPECT_FALSE(book->dicPage.contains(2));
    EXPECT_EQ(&book->dicPage[1]->node(), &*driver.find("Stars")) << "the first of two pages of one type is kept";

    // This is the first showing of type 1, so `needInit` is still set and `Init` brings in step 0.
    ASSERT_TRUE(book->SetPage(1));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Step0Text"));
    EXPECT_FALSE(driver.isVisible("Step1Text"));
    EXPECT_TRUE(driver.isVisible("Sky"));
    EXPECT_TRUE(driver.isVisible("Ground"));
    EXPECT_TRUE(driver.isVisible("Btn_Home"));
    const auto stars = PageManager::GetPage<PageInfo>(1);
    stars->NextStep();
    // With two steps the first call goes from 0 to 1, and the second finds no step 2 and leaves 1
    // in place.
    stars->NextStep();
    driver.wait(0.5f);
    EXPECT_EQ(stars->nStep, 1);
    EXPECT_TRUE(driver.isVisible("Step1Text"));
    EXPECT_FALSE(driver.isVisible("Step0Text"));

    // The unknown type is refused before `curPage` or any page is touched.
    EXPECT_FALSE(book->SetPage(7));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Step1Text")) << "an unknown page hides nothing";

    book->SetPage(1);
    driver.wait(0.5f);
    EXPECT_EQ(stars->nStep, 1) << "no second Init without asking";
    // Completing sets `needInit` again and returns to page 0, which is why the next `SetPage(1)`
    // starts at step 0, whereas the one before it kept step 1.
    stars->BtnComplete();
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("Sky"));
    EXPECT_FALSE(driver.isVisible("Ground"));
    book->SetPage(1);
    driver.wait(0.5f);
    EXPECT_EQ(stars->nStep, 0);
    EXPECT_TRUE(driver.isVisible("Step0Text"));
}

TEST_F(PageBook, DelayedActionsRunOnTheNextFrameAtTheEarliestAndAllStopDropsThem) {
    int ran = 0;
    Delay::Run(0, [&] { ++ran; });
    // Even a delay of 0 must not run inside the call that asks for it.
    EXPECT_EQ(ran, 0);
    driver.step();
    EXPECT_EQ(ran, 1);
    Delay::Run(0.5f, [&] { ++ran; });
    Delay::AllStop();
    driver.wait(1);
    EXPECT_EQ(ran, 1);

    // One on a component's own routines goes with them, and leaves the others.
    const Ref<Node> owner = driver.find("Narration");
    Common::Run(*owner->get<Scripting>(), 0.5f, [&] { ran += 10; });
    // The amounts tell which action ran: 1 is left from the shared delay, 10 would come from the
    // hidden narration and 100 comes from the book, so 101 proves that only the narration's action
    // was dropped.
    Common::Run(*book, 0.5f, [&] { ran += 100; });
    owner->hide();
    driver.wait(1);
    EXPECT_EQ(ran, 101);
}

TEST_F(PageBook, WorldToUIMapsTheViewOntoTheCanvasAndCanWidenWithANarrowerView) {
    const Ref<Camera> cam = driver.get<Camera>("Camera");
    // Called for its side effect: it finds and keeps the canvas scaler. Without plain extents
    // `WorldToUI` returns zero until that has happened, and the depth checks below would fail.
    Common::ScreenSize();
    // A point straight ahead lies at 0.5, 0.5 in the viewport, so it maps to the middle of the
    // canvas with its distance as z.
    const Vec3 ahead = cam->node().position() + cam->node().forward() * 10;
    const Vec3 centre = Common::WorldToUI(cam, ahead);
    EXPECT_NEAR(centre.x, 0, 0.01f);
    EXPECT_NEAR(centre.y, 0, 0.01f);
    EXPECT_NEAR(centre.z, 10, 0.01f);
    EXPECT_LT(Common::WorldToUI(cam, cam->node().position() - cam->node().forward() * 10).z, 0);

    const Vec3 aside = ahead + cam->node().right() * 2 + cam->node().up();
    const Vec3 plain = Common::WorldToUI(cam, aside);
    EXPECT_GT(plain.x, 0);
    book->extentsFollowFov = true;
    EXPECT_NEAR(Common::WorldToUI(cam, aside).x, plain.x, 0.01f) << "at 60 degrees nothing changes";
    // The factor is 60 / 30 = 2. Both results are taken at 30 degrees, because the narrower view
    // alone already moves the point in the viewport; only the flag differs between them.
    cam->fieldOfView = 30;
    const Vec3 narrow = Common::WorldToUI(cam, aside);
    book->extentsFollowFov = false;
    const Vec3 narrowPlain = Common::WorldToUI(cam, aside);
    EXPECT_NEAR(narrow.x, 2 * narrowPlain.x, 0.01f);
    EXPECT_NEAR(narrow.y, 2 * narrowPlain.y, 0.01f);
}

TEST_F(PageBook, ANarrationCaptionsEachClipCompletesAndRestartsWhenPlayedAgain) {
    const auto narration = driver.get<Scripting>("Narration");
    int completed = 0;
    narration->Play({"하나", "둘"}, narration->listAudio, [&] { ++completed; });
    // The checks fall at 0.3 and 1.5 seconds, inside the first and the second clip. The replay
    // then interrupts the second clip, so the completion has not been counted yet.
    driver.wait(0.3f);
    EXPECT_EQ(driver.text("Caption"), "하나");
    driver.wait(1.2f);
    EXPECT_EQ(driver.text("Caption"), "둘");
    narration->Play({"하나", "둘"}, narration->listAudio);
    driver.wait(0.3f);
    EXPECT_EQ(driver.text("Caption"), "하나");
    driver.wait(4);
    EXPECT_EQ(completed, 1) << "the first call's completion stays for the second run";
    EXPECT_FALSE(driver.find("Narration")->active());

    // A message without a clip still holds the narration for a while: it is up at 0.9 seconds and
    // gone at 1.4. The completion given to the first call counts once more.
    narration->Play(List<String>{"하나"}, {});
    driver.wait(0.9f);
    EXPECT_TRUE(driver.find("Narration")->active());
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("Narration")->active());
    EXPECT_EQ(completed, 2);
}

TEST(PageBookOnAMarker, ThePagesAndTheControlsComeWithTheMarkersContent) {
    Driver driver;
    driver.scene(R"(
- use: common/marker_lesson
  marker: Globe
  title: 지도
- Book:
    use: theme/canvas
    children:
      - Pages:
          anchor: fill
          PageManager: {goHomeBtn: ~, startPage: 0, followsMarker: true, controlPanel: Controls, tContent: ~}
          children:
            - Menu: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 0, go3D: ~}, children: [{MenuText: {use: theme/label, text: 차례}}]}
      - Controls: {anchor: top, size: [200, 60], children: [{ControlsText: {use: theme/label, text: 조작}}]})",
                 {"page_book"});
    driver.until("Btn_Quit");
    driver.wait(1);
    const Ref<PageManager> book = PageManager::Instance();
    // With `followsMarker` the start page is prepared while waking, but only the orbit camera's
    // event shows it and the control panel.
    EXPECT_FALSE(book->isShow);
    EXPECT_FALSE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("ControlsText"));
    driver.marker("Globe");
    driver.wait(1);
    EXPECT_TRUE(book->isShow);
    EXPECT_TRUE(driver.isVisible("MenuText"));
    EXPECT_TRUE(driver.isVisible("ControlsText"));
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(1);
    // Closing the content must reach the book as an event without a marker, which hides the pages
    // and the panel together.
    EXPECT_FALSE(book->isShow);
    EXPECT_FALSE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("ControlsText"));
}

TEST(PageCommon, FindDegreeTurnsAnUpwardSpriteInEitherRange) {
    // Each row holds x, y, the turn in (−360, 0] and the same turn in (0, 360]. Left is −270
    // rather than 90 in the first range, and straight up is 0 in one and 360 in the other.
    const std::tuple<float, float, float, float> cases[] = {
        {0, 1, 0, 360}, {1, 0, -90, 270}, {-1, 0, -270, 90}, {0, -1, -180, 180}};
    for (const auto& [x, y, degrees, upTo360] : cases) {
        EXPECT_NEAR(Common::FindDegree(x, y), degrees, 0.01f) << x << " " << y;
        EXPECT_NEAR(Common::FindDegree(x, y, true), upTo360, 0.01f) << x << " " << y;
    }
}

}  // namespace
}  // namespace vq::app
