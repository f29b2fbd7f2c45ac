#include "frameworks/image_target/pictures_test.h"
#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"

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

// The catalogue shows the igloo as a dome of snow blocks and the ger as a round tent beside the house on posts, where
// an ice cube and a camping tent stood for them.
TEST(C000101009, ItsPreviewsDrawTheIglooTheGerAndTheHouseOnPosts) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101009", 3, {{1, "이글루"}, {2, "게르와 고상 가옥"}});
}

// The house on stilts is drawn as its model stands, raised on its posts with a ladder up to its door, on its card in
// the menu, in the viewfinder and on its marker card, where a palm tree stood for it.
TEST(C000101009, TheHouseOnStiltsIsDrawnAsItStands) {
    Driver driver;
    driver.launch("c000101009");
    driver.tap("Choice_4");
    driver.until("Picture_4");
    image_target::expectNoPictureShows("c000101009", "🌴", "Marker4");
    const Shared<Texture> picture = Assets::find<Texture>("stilt_house");
    ASSERT_TRUE(picture);
    EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*picture), 8);
    for (const char* shown : {"Choice_4/Picture", "Picture_4"}) {
        const Shared<Texture> sprite = driver.get<Image>(shown)->sprite();
        EXPECT_EQ(sprite ? sprite->name() : "", picture->name()) << shown;
    }
}

}  // namespace vq::app::c000101009
