#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101005 {

using namespace model_viewer;

TEST(C000101005, ShowsTheFourStages) {
    Driver driver;
    viewEveryModel(driver, "c000101005", {"알", "애벌레", "번데기", "어른벌레"});
    driver.tap("닫기");
    driver.tap("다음");
    driver.tap("이전");
    driver.until("날개 두 쌍", 1);
    leave(driver);
}

TEST(C000101005, TheGuideShowsTheChosenCard) { guideShowsTheChosenCard("c000101005", 4); }

}  // namespace vq::app::c000101005
