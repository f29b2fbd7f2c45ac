/*
 * Runs a three-page pager in a test scene and checks the page number after buttons, drags,
 * automatic paging and added children. The number changes at once while the content eases after
 * it, so waits stand where the position, a timer or a new layout matters.
 */
#include "frameworks/grade3_kit/page_view.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::grade3_kit {

namespace {

// Pages are 600 wide, which puts the default drag limit at 180. The high `smooting` lets the
// content settle well within the one-second waits.
constexpr const char* pager = R"yaml(
- Camera: {tag: MainCamera, Camera: {}}
- SoundManager: {AudioSource: {}, SoundManager: {}}
- UI:
    use: theme/canvas
    children:
      - Pages:
          use: theme/scroll_view
          horizontal: true
          anchor: center
          size: [600, 300]
          PageView: {Btn_Right: Next, Btn_Left: Back, smooting: 20}
          children:
            - for page in [1, 2, 3]:
                - Page_$page: {use: theme/label, text: 쪽 $page}
      - Next: {use: theme/button, text: 다음, anchor: bottom-right}
      - Back: {use: theme/button, text: 이전, anchor: bottom-left}
)yaml";

struct Pager : testing::Test {
    void SetUp() override {
        driver.scene(pager, {"grade3_kit"});
        // The first `update` lays out the pages; before it `page()` is still 0.
        driver.wait(0.2f);
        view = driver.get<PageView>("Pages");
    }

    Driver driver;
    Ref<PageView> view;
};

}  // namespace

TEST_F(Pager, TheButtonsStepThroughThePagesAndHideAtTheEnds) {
    EXPECT_EQ(view->page(), 1);
    EXPECT_FALSE(driver.isVisible("Back"));
    driver.tap("Next");
    driver.tap("Next");
    EXPECT_EQ(view->page(), 3);
    EXPECT_FALSE(driver.isVisible("Next"));
    EXPECT_TRUE(driver.isVisible("Back"));
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Page_3"));
    view->MoveLeft(true);
    EXPECT_EQ(view->page(), 1) << "looping past the last page";
    view->MoveRight(true);
    EXPECT_EQ(view->page(), 3);
}

TEST_F(Pager, ADragTurnsOnePageOnlyPastItsLimit) {
    driver.stroke("Page_1", {Vec2(-120, 0)});
    driver.wait(1);
    EXPECT_EQ(view->page(), 1) << "a fifth of a page springs back";
    // Goes past the limit of 180, yet the end of a drag adds just one to the page.
    driver.stroke("Page_1", {Vec2(-300, 0), Vec2(-250, 0)});
    driver.wait(1);
    EXPECT_EQ(view->page(), 2) << "never more than one page";
}

TEST_F(Pager, AutomaticPagingWrapsAndANewPageStartsOverUnlessThePageIsKept) {
    view->autoPlay = true;
    view->autoPlaySeconds = 1;
    // Turns come after about 1, 2 and 3 seconds, taking the page 1 → 2 → 3 → 1; the extra tenth
    // allows for frame times.
    driver.wait(3.1f);
    EXPECT_EQ(view->page(), 1) << "from the third back to the first";
    view->autoPlay = false;

    view->MoveLeft();
    const Ref<Node> content = driver.find("Pages/Viewport/Content");
    // A fourth child no longer matches the stored count, so the next `update` initialises again
    // and drops page 2 for page 1.
    Node::create("Page_4", content)->add<UiRect>();
    driver.wait(0.1f);
    EXPECT_EQ(view->pageCount(), 4);
    EXPECT_EQ(view->page(), 1);

    // The same steps with the page kept: page 2 survives the growth to five pages.
    view->keepsPageOnInit = true;
    view->MoveLeft();
    Node::create("Page_5", content)->add<UiRect>();
    driver.wait(0.1f);
    EXPECT_EQ(view->page(), 2);
}

}  // namespace vq::app::grade3_kit
