#include "frameworks/image_target/pictures_test.h"
#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"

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

// Each stage is drawn as its model stands, on its card in the menu, in the viewfinder and on its marker card: a hen's
// brown egg stood for the long yellow one, a banded caterpillar for the plain green one, a leaf blown by the wind for
// the pupa and an orange butterfly for the white one.
TEST(C000101005, EachStageIsDrawnAsItLooks) {
    Driver driver;
    driver.launch("c000101005");
    driver.tap("Choice_3");
    driver.until("Picture_3");
    image_target::expectNoPictureShows("c000101005", "🍃", "Marker3");
    for (const auto& [number, drawing] :
         {std::pair{1, "cabbage_egg"}, {2, "caterpillar"}, {3, "pupa"}, {4, "cabbage_white"}}) {
        const Shared<Texture> picture = Assets::find<Texture>(drawing);
        ASSERT_TRUE(picture) << drawing;
        EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*picture), 4);
        for (const String& shown : {formatText("Choice_{0}/Picture", number), formatText("Picture_{0}", number)}) {
            const Shared<Texture> sprite = driver.get<Image>(shown)->sprite();
            EXPECT_EQ(sprite ? sprite->name() : "", picture->name()) << shown;
        }
        const MarkerDesign card = MarkerLibrary::find("c000101005", formatText("Marker{0}", number));
        EXPECT_TRUE(card.emoji.empty() && !card.file.empty()) << "the card of marker " << number << " is no drawing";
    }
}

// The catalogue's card shows the white butterfly over the lesson's name, and its previews the egg and the caterpillar
// hatched from it, the caterpillar and its pupa, and the grown butterfly, drawn as on the lesson's cards, where an
// orange butterfly, a hen's egg, a banded caterpillar and an orange butterfly stood as emoji.
TEST(C000101005, TheCatalogueDrawsTheStages) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101005", 3,
                        {{0, "알에서 애벌레로"}, {1, "번데기가 되기까지"}, {2, "어른벌레 살펴보기"}});
    expectDrawnThumbnailNamed("Thumbnail/CO/c000101005", "배추흰나비의 한살이");
}

TEST(C000101005, TheGuideShowsTheChosenCard) { guideShowsTheChosenCard("c000101005", 4); }

}  // namespace vq::app::c000101005
