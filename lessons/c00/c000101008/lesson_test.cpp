#include "frameworks/image_target/pictures_test.h"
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

// The planets are drawn as their models stand, on their cards in the menu, in the viewfinder and on their marker cards,
// where a dark new moon stood for grey Mercury, plain yellow, red, orange, green and blue balls for pale Venus, Mars
// with its ice caps, banded Jupiter, Uranus in its upright ring and banded Neptune, and emoji of another style for the
// Earth with its Moon and pale Saturn in its rings.
TEST(C000101008, ThePlanetsAreDrawnAsTheirModelsStand) {
    Driver driver;
    driver.launch("c000101008");
    driver.tap("Choice_5");
    driver.until("Picture_5");
    image_target::expectNoPictureShows("c000101008", "🟠", "Marker5");
    for (const auto& [number, drawing] : {std::pair{1, "planet_mercury"},
                                          {2, "planet_venus"},
                                          {3, "planet_earth"},
                                          {4, "planet_mars"},
                                          {5, "planet_jupiter"},
                                          {6, "planet_saturn"},
                                          {7, "planet_uranus"},
                                          {8, "planet_neptune"}}) {
        const Shared<Texture> picture = Assets::find<Texture>(drawing);
        ASSERT_TRUE(picture) << drawing;
        EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*picture), 1) << drawing;
        for (const String& shown : {formatText("Choice_{0}/Picture", number), formatText("Picture_{0}", number)}) {
            const Shared<Texture> sprite = driver.get<Image>(shown)->sprite();
            EXPECT_EQ(sprite ? sprite->name() : "", picture->name()) << shown;
        }
        const MarkerDesign card = MarkerLibrary::find("c000101008", formatText("Marker{0}", number));
        EXPECT_TRUE(card.emoji.empty() && !card.file.empty()) << "the card of marker " << number << " is no drawing";
    }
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
