#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101006 {

using namespace model_viewer;

TEST(C000101006, ShowsTheSixInstruments) {
    Driver driver;
    viewEveryModel(driver, "c000101006", {"비커", "삼각 플라스크", "스포이트", "알코올램프", "돋보기", "막대자석"});
    driver.tap("닫기");
    driver.tap("다음");
    driver.tap("이전");
    driver.until("끌어당깁니다", 1);
    leave(driver);
}

TEST(C000101006, TheGuideShowsTheChosenCard) { guideShowsTheChosenCard("c000101006", 6); }

}  // namespace vq::app::c000101006
