#include <gtest/gtest.h>

#include "frameworks/page_book/page_common.h"
#include "frameworks/page_book/page_manager.h"
#include "frameworks/page_book/scripting.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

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
                PageInfo: {pageType: 1, go3D: Sky, listStep: [Step0, Step1]}
                children:
                  - Step0: {CanvasGroup: {}, children: [{Step0Text: {use: theme/label, text: 첫째}}]}
                  - Step1: {CanvasGroup: {}, children: [{Step1Text: {use: theme/label, text: 둘째}}]}
            - Twin: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 1, go3D: ~}, children: [{TwinText: {use: theme/label, text: 겹침}}]}
      - Btn_Home: {use: theme/icon_button, icon: home, anchor: top-left}
      - Narration:
          AudioSource: {}
          Scripting: {PlayOnAwake: false, listMessage: [하나, 둘], listAudio: [One, Two]}
          children: [{Caption: {use: theme/label}}]
- Sky: {shape: sphere})",
                     {"page_book"});
        driver.wait(0.5f);
        book = PageManager::Instance();
    }

    Driver driver;
    Ref<PageManager> book;
};

TEST_F(PageBook, ShowsOnePageAtATimeAndInitialisesItWhenAsked) {
    EXPECT_FALSE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
    EXPECT_FALSE(book->dicPage.contains(2));
    EXPECT_EQ(&book->dicPage[1]->node(), &*driver.find("Stars")) << "the first of two pages of one type is kept";

    ASSERT_TRUE(book->SetPage(1));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Step0Text"));
    EXPECT_FALSE(driver.isVisible("Step1Text"));
    EXPECT_TRUE(driver.isVisible("Sky"));
    EXPECT_TRUE(driver.isVisible("Btn_Home"));
    const auto stars = PageManager::GetPage<PageInfo>(1);
    stars->NextStep();
    stars->NextStep();
    driver.wait(0.5f);
    EXPECT_EQ(stars->nStep, 1);
    EXPECT_TRUE(driver.isVisible("Step1Text"));
    EXPECT_FALSE(driver.isVisible("Step0Text"));

    EXPECT_FALSE(book->SetPage(7));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Step1Text")) << "an unknown page hides nothing";

    book->SetPage(1);
    driver.wait(0.5f);
    EXPECT_EQ(stars->nStep, 1) << "no second Init without asking";
    stars->BtnComplete();
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("Sky"));
    book->SetPage(1);
    driver.wait(0.5f);
    EXPECT_EQ(stars->nStep, 0);
    EXPECT_TRUE(driver.isVisible("Step0Text"));
}

TEST_F(PageBook, DelayedActionsRunOnTheNextFrameAtTheEarliestAndAllStopDropsThem) {
    int ran = 0;
    Delay::Run(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    driver.step();
    EXPECT_EQ(ran, 1);
    Delay::Run(0.5f, [&] { ++ran; });
    Delay::AllStop();
    driver.wait(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(PageBook, ANarrationCaptionsEachClipCompletesAndRestartsWhenPlayedAgain) {
    const auto narration = driver.get<Scripting>("Narration");
    int completed = 0;
    narration->Play({"하나", "둘"}, narration->listAudio, [&] { ++completed; });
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

    narration->Play({"하나"}, {});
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
    EXPECT_FALSE(book->isShow);
    EXPECT_FALSE(driver.isVisible("MenuText"));
    EXPECT_FALSE(driver.isVisible("ControlsText"));
}

TEST(PageCommon, FindDegreeTurnsAnUpwardSprite) {
    const std::tuple<float, float, float> cases[] = {{0, 1, 0}, {1, 0, -90}, {-1, 0, -270}, {0, -1, -180}};
    for (const auto& [x, y, degrees] : cases) EXPECT_NEAR(Common::FindDegree(x, y), degrees, 0.01f) << x << " " << y;
}

}  // namespace
}  // namespace vq::app
