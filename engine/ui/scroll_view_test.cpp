#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq {
namespace {

struct PageTally : Component {
    String heard;

    void Started() { heard += "start "; }
    void Settled() { heard += "end "; }
    void Page(int page) { heard += "page " + toText(page) + " "; }

    VQ_EXPOSE(PageTally, Started, Settled, Page)
};

class SnappingPages : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"yaml(
- Tally: {PageTally: {}}
- UI:
    Canvas: {}
    children:
      - List:
          box: white
          size: [300, 200]
          Mask: {}
          ScrollView: {content: Pages, horizontal: true, vertical: false, snapsToPages: true,
                       onSelectionStart: Tally.Started, onSelectionEnd: Tally.Settled, onPageChanged: Tally.Page}
          children:
            - Pages:
                size: [300, 200]
                children:
                  - for i in 0..4:
                      - Page_$i: {box: accent, size: [280, 180], position: ["$(i * 300 - 600)", 0, 0]}
)yaml");
        view = driver.get<ScrollView>();
        tally = driver.get<PageTally>();
    }

    /// How far the page's middle is from the view's, in screen pixels.
    float offCentre(int page) {
        const auto corners = driver.get<UiRect>("Page_" + toText(page))->worldCorners();
        const auto frame = driver.get<UiRect>("List")->worldCorners();
        return (corners[0].x + corners[2].x) / 2 - (frame[0].x + frame[2].x) / 2;
    }

    Driver driver;
    Ref<ScrollView> view;
    Ref<PageTally> tally;
};

// The content is one page wide, so that the pages lie beyond its ends: a drag follows the finger all the same.
TEST_F(SnappingPages, AReleasedDragSettlesOnTheNearestPageAndTellsWhichOne) {
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_NEAR(offCentre(0), 0, 1) << "the first page starts in the middle";

    // Slow drags: 400 pixels left brings page 1 nearest (its middle 100 off), 100 more leaves page 2 nearest.
    driver.stroke("List", {Vec2(-200, 0), Vec2(-200, 0)});
    driver.wait(1);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_NEAR(offCentre(1), 0, 1);
    EXPECT_EQ(tally->heard, "start page 1 end ");

    tally->heard.clear();
    driver.stroke("List", {Vec2(-100, 0)});
    driver.wait(1);
    EXPECT_EQ(view->currentPage(), 1) << "a short slow drag springs back";
    EXPECT_NEAR(offCentre(1), 0, 1);
    EXPECT_EQ(tally->heard, "start end ");
}

TEST_F(SnappingPages, CodeTurnsPagesWithinTheListOnly) {
    // Raising a page over its neighbours leaves the order of the pages as they lie.
    driver.find("Page_0")->setSiblingIndex(4);
    view->goToPage(9);
    driver.wait(1);
    EXPECT_EQ(view->currentPage(), 4);
    EXPECT_NEAR(offCentre(4), 0, 1);
    view->goToPage(-1);
    driver.wait(1);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_NEAR(offCentre(0), 0, 1);
    EXPECT_EQ(tally->heard, "page 4 end page 0 end ");
}

}  // namespace
}  // namespace vq
