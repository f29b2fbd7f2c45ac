#include "frameworks/image_target/pictures_test.h"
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

// The pupa is drawn, green and pointed on its twig, on its card in the menu, in the viewfinder and on its marker card,
// where a leaf blown by the wind stood for it.
TEST(C000101005, ThePupaIsDrawnWhereALeafStoodForIt) {
    Driver driver;
    driver.launch("c000101005");
    driver.tap("Choice_3");
    driver.until("Picture_3");
    image_target::expectNoPictureShows("c000101005", "🍃", "Marker3");
    EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*Assets::find<Texture>("pupa")), 4);
}

TEST(C000101005, TheGuideShowsTheChosenCard) { guideShowsTheChosenCard("c000101005", 4); }

}  // namespace vq::app::c000101005
