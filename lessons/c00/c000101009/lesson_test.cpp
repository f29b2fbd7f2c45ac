#include "common/assets/houses_test.h"
#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/image_target/pictures_test.h"
#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screens.h"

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

// With the first house's card laid in the middle, "이전" and "다음" stand in the corner at the foot, clear of the
// card's printed name "초가집", where they lay over it, on every screen.
TEST(C000101009, TheStepsLeaveTheCardsNameToRead) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("c000101009");
        driver.tap("Choice_1");
        driver.marker("Marker1");
        driver.untilHidden("markerFocusButton");
        driver.wait(1);
        Sight::lookAgain();
        const Rect name = cardsNameOnScreen(*driver.get<ImageTarget>("Marker1"));
        for (const char* step : {"Btn_Prev", "Btn_Next"}) {
            ASSERT_TRUE(driver.isVisible(step)) << step;
            EXPECT_FALSE(Sight::screenArea(*driver.find(step))->overlaps(name)) << step << " lies over the card's name";
        }
    });
}

// The catalogue shows the igloo as a dome of snow blocks and the ger as a round tent beside the house on posts, where
// an ice cube and a camping tent stood for them.
TEST(C000101009, ItsPreviewsDrawTheIglooTheGerAndTheHouseOnPosts) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101009", 3, {{1, "이글루"}, {2, "게르와 고상 가옥"}});
}

// Each house is drawn as its model stands, on its card in the menu, in the viewfinder and on its marker card: the
// thatched house under its round straw roof, the igloo of snow blocks, the round ger and the house raised on posts,
// where a rice plant, an ice cube, a horse and a palm tree stood for them.
TEST(C000101009, EachHouseIsDrawnAsItStands) {
    for (const auto& [choice, emoji, marker, drawing] :
         {std::tuple("1", "🌾", "Marker1", "thatched_house"), std::tuple("2", "🧊", "Marker2", "igloo"),
          std::tuple("3", "🐎", "Marker3", "ger"), std::tuple("4", "🌴", "Marker4", "stilt_house")}) {
        SCOPED_TRACE(drawing);
        Driver driver;
        driver.launch("c000101009");
        driver.tap(String("Choice_") + choice);
        driver.until(String("Picture_") + choice);
        image_target::expectNoPictureShows("c000101009", emoji, marker);
        const MarkerDesign card = MarkerLibrary::find("c000101009", marker);
        EXPECT_TRUE(card.emoji.empty() && !card.file.empty()) << "the card of " << marker << " shows " << card.emoji;
        const Shared<Texture> picture = Assets::find<Texture>(drawing);
        ASSERT_TRUE(picture);
        EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*picture), 6);
        for (const String& shown : {String("Choice_") + choice + "/Picture", String("Picture_") + choice}) {
            const Shared<Texture> sprite = driver.get<Image>(shown)->sprite();
            EXPECT_EQ(sprite ? sprite->name() : "", picture->name()) << shown;
        }
    }
}

// The thatched house wears the common thatched roof over its earth walls, where a flattened ball sat on them.
TEST(C000101009, TheThatchedHousesRoofOverhangsItsWalls) {
    Driver driver;
    driver.launch("c000101009");
    driver.tap("Choice_1");
    driver.marker("Marker1");
    driver.until("Marker1/Content/Model");
    expectTheRoofOverhangsTheWalls(*driver.find("Marker1/Content/Model"), Color::hex(0xd9b47c));
}

// The house that "다음", "이전" and the replay button bring stands at once where the last one floated before the
// camera: it came out of the eye itself, filling the screen for a moment before it drew back to its place.
TEST(C000101009, EachHouseThatComesNextStandsWhereTheLastFloated) {
    Driver driver;
    driver.launch("c000101009");
    driver.tap("Choice_1");
    driver.until("markerFreeButton");
    driver.tap("markerFreeButton");
    driver.wait(2);
    for (const auto& [button, marker] :
         {std::pair("다음", "Marker2"), std::pair("이전", "Marker1"), std::pair("restartButton", "Marker1")}) {
        SCOPED_TRACE(button);
        driver.tap(button);
        float nearest = 100;
        for (int frame = 0; frame < 30; ++frame) {
            driver.wait(0.05f);
            DrawnRecord::survey();
            for (const Ref<Renderer>& part : driver.find(marker)->getAllInChildren<Renderer>())
                for (const DrawnShape& seen : DrawnRecord::of(*part)) nearest = std::min(nearest, seen.nearest);
        }
        EXPECT_GT(nearest, 2.0f) << "the house came within " << nearest << " of the eye";
    }
}

}  // namespace vq::app::c000101009
