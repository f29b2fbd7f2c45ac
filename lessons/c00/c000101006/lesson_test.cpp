#include "frameworks/image_target/pictures_test.h"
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

// Each instrument is drawn as its model stands, on its card in the menu and in the viewfinder: a glass of milk stood
// for the beaker, an alembic on a tripod for the conical flask, a drop of water for the dropper, a flame for the
// alcohol lamp and a horseshoe magnet for the bar magnet.
TEST(C000101006, EachInstrumentIsDrawnAsItLooks) {
    Driver driver;
    driver.launch("c000101006");
    driver.tap("Choice_6");
    driver.until("Picture_6");
    int number = 0;
    for (const char* drawing : {"beaker", "conical_flask", "dropper", "alcohol_lamp", "magnifier", "bar_magnet"}) {
        ++number;
        const Shared<Texture> picture = Assets::find<Texture>(drawing);
        ASSERT_TRUE(picture) << drawing;
        EXPECT_EQ(picture->emoji, "") << drawing;
        EXPECT_GT(picture->draw.size(), 2) << drawing;
        for (const String& shown : {formatText("Choice_{0}/Picture", number), formatText("Picture_{0}", number)}) {
            const Shared<Texture> sprite = driver.get<Image>(shown)->sprite();
            EXPECT_EQ(sprite ? sprite->name() : "", picture->name()) << shown;
        }
    }
}

TEST(C000101006, TheGuideShowsTheChosenCard) { guideShowsTheChosenCard("c000101006", 6); }

}  // namespace vq::app::c000101006
