#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"

namespace vq::app::c000101008 {

using namespace model_viewer;

TEST(C000101008, ShowsTheEightPlanets) {
    Driver driver;
    viewEveryModel(driver, "c000101008", {"수성", "금성", "지구", "화성", "목성", "토성", "천왕성", "해왕성"});
    EXPECT_FALSE(driver.isVisible("가장 멉니다"));
    driver.tap("More");
    driver.until("가장 멉니다", 1);
    leave(driver);
}

TEST(C000101008, ItsMoreButtonClearsTheTitle) { moreClearsTheTitle("c000101008", 8); }

TEST(C000101008, ItsMoreButtonReadsWithEveryCardLaid) { moreReadsWithEveryCardLaid("c000101008", 8); }

// The catalogue shows the planets that each preview names, where a sun alone, one ringed planet and a plain blue ball
// stood for them.
TEST(C000101008, ItsPreviewsDrawThePlanetsTheyName) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101008", 3,
                        {{0, "태양에서 가까운 행성"}, {1, "목성과 토성"}, {2, "천왕성과 해왕성"}});
}

}  // namespace vq::app::c000101008
