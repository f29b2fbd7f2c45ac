#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101009 {

using namespace model_viewer;

TEST(C000101009, ShowsTheFourHouses) {
    Driver driver;
    viewEveryModel(driver, "c000101009", {"초가집", "이글루", "게르", "고상 가옥"});
    EXPECT_FALSE(driver.isVisible("습기와 벌레"));
    driver.tap("More");
    driver.until("습기와 벌레", 1);
    leave(driver);
}

TEST(C000101009, ItsMoreButtonClearsTheTitle) { moreClearsTheTitle("c000101009", 4); }

TEST(C000101009, ItsMoreButtonReadsWithEveryCardLaid) { moreReadsWithEveryCardLaid("c000101009", 4); }

}  // namespace vq::app::c000101009
