#include <gtest/gtest.h>

#include "common/ar/cam_zoom_rotation.h"
#include "lessons/e16/e161002017/trade_game.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e161002017 {
namespace {

// The catalogue's previews draw the eight countries' flags, goods flying along arcs between them on the world map, a
// container ship sailing out and a tanker coming home with the gold between them, and the trading company's people on
// the film screen, where a pennant, a plane, a money bag and a clapperboard stood for them as emoji.
TEST(E161002017Catalogue, DrawsTheFlagsTheFlightsTheTradeAndTheFilm) {
    Driver driver;
    expectDrawnPreviews(driver, "e161002017", 4,
                        {{0, "여덟 나라의 깃발"}, {1, "오가는 물건"}, {2, "수출과 수입"}, {3, "무역 이야기"}});
}

class E161002017 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e161002017");
        driver.until("Btn_Quit", 60);
        driver.wait(1);
        driver.marker("Trade");
        driver.wait(0.5f);
        driver.marker("-");  // the free view over the map
        story = driver.get<MarkerStory01>("Story");
    }

    bool usable(const char* group) {
        const auto canvas = driver.get<CanvasGroup>(group);
        return canvas->alpha() == 1 && canvas->interactable;
    }
    void next() {
        driver.waitFor([&] { return usable("NextGroup"); }, "the next button", 60);
        driver.tap("Btn_Next");
    }
    String gold() { return driver.text("GoldText"); }
    Ref<VideoPlayer> video() { return driver.get<VideoPlayer>("VideoScreen"); }
    void waitVideo() {
        driver.waitFor([&] { return video()->isPlaying(); }, "the film", 60);
    }

    /// From the first flags to the home country's tutorial done, with the export flags up.
    void playToExports() {
        for (int step = 0; step < 4; ++step) next();
        driver.waitFor([&] { return driver.isVisible("FlagTouchA_3"); }, "the home flag", 90);
        EXPECT_FALSE(usable("NextGroup")) << "the home flag leads on, not the button";
        driver.tap("FlagTouchA_3");
        driver.until("TutoKoreaPanel", 2);
        driver.tap("Btn_TutoOk");
        driver.until("TutoGood_1", 5);
        EXPECT_EQ(gold(), "0");
        driver.tap("TutoGood_0");
        driver.tap("TutoGood_1");
        driver.waitFor([&] { return driver.isVisible("FlagTouchA_0"); }, "the export flags", 60);
        driver.tap("FlagTouchA_3");
        driver.wait(0.5f);
        EXPECT_FALSE(usable("ExportView")) << "no export to the home country";
        EXPECT_FALSE(driver.isVisible("TutoKoreaPanel"));
    }

    /// Country and the number of pages to turn to its good.
    void exportTo(int country, int pages, const char* price) {
        driver.tap("FlagTouchA_" + std::to_string(country));
        driver.waitFor([&] { return usable("ExportView"); }, "the export panel", 2);
        for (int i = 0; i < pages; ++i) driver.tap("Btn_ExportNext");
        EXPECT_EQ(driver.text("ExportPrice"), price) << "country " << country;
        driver.tap("Btn_ExportSend");
        driver.wait(0.3f);
        EXPECT_FALSE(driver.isVisible("FlagTouchA_" + std::to_string(country))) << "one export a country";
    }

    void importFrom(int country, int choice, const char* price) {
        driver.tap("FlagTouchB_" + std::to_string(country));
        driver.waitFor([&] { return usable("ImportView"); }, "the import panel", 2);
        driver.tap("Btn_Import_" + std::to_string(choice));
        EXPECT_EQ(driver.text("ImportPrice"), price) << "country " << country;
        driver.tap("Btn_ImportSend");
        driver.wait(0.3f);
    }

    Driver driver;
    Ref<MarkerStory01> story;
};

TEST_F(E161002017, TheBestPricesEarnFortyAndLeaveTwentyForTheSuccessFilm) {
    playToExports();
    exportTo(0, 1, "10");
    exportTo(1, 3, "10");
    exportTo(4, 0, "10");
    // A second export to the same country is not offered, and a late tutorial touch changes nothing.
    story->TutoItemCheck(0);
    EXPECT_EQ(story->contentIndex, 8);
    exportTo(7, 2, "10");
    driver.waitFor([&] { return gold() == "40"; }, "the gold of four landings", 5);

    waitVideo();
    EXPECT_TRUE(video()->url().ends_with("interview_1280x720.mp4"));
    driver.waitFor([&] { return driver.isVisible("FlagTouchB_0"); }, "the import flags after the film", 90);
    importFrom(0, 3, "5");
    importFrom(1, 2, "5");
    importFrom(4, 1, "5");
    importFrom(7, 0, "5");
    driver.waitFor([&] { return gold() == "20"; }, "the gold after the imports", 5);
    waitVideo();
    EXPECT_TRUE(video()->url().ends_with("ending_success_1280x720.mp4"));
    driver.waitFor([&] { return driver.text("StoryNarration") == story->narrationText[18]; }, "the last word", 60);
    EXPECT_EQ(story->contentIndex, 11);
}

TEST_F(E161002017, OneExportAtEightEndsWithTheFailureFilmAndTheSkipFinishesItOnce) {
    playToExports();
    exportTo(0, 0, "8");
    exportTo(1, 3, "10");
    exportTo(4, 0, "10");
    exportTo(7, 2, "10");
    waitVideo();
    driver.tap("Btn_VideoSkip");
    EXPECT_FALSE(video()->isPlaying()) << "a skip stops the film";
    driver.waitFor([&] { return story->contentIndex == 10; }, "the import phase", 60);
    for (auto [country, choice] : {std::pair{0, 3}, {1, 2}, {4, 1}, {7, 0}}) importFrom(country, choice, "5");
    driver.waitFor([&] { return gold() == "18"; }, "38 less 20", 5);
    waitVideo();
    EXPECT_TRUE(video()->url().ends_with("ending_fail_1280x720.mp4"));
    driver.tap("Btn_VideoSkip");
    driver.waitFor([&] { return story->contentIndex == 12; }, "the ending", 5);
    driver.wait(3);
    EXPECT_EQ(story->contentIndex, 12) << "the skipped film does not finish twice";
    EXPECT_EQ(driver.text("StoryNarration"), story->narrationText[19]);
}

TEST_F(E161002017, ClosingTheContentResetsTheGameAndStopsTheFilm) {
    playToExports();
    exportTo(0, 1, "10");
    driver.wait(2.5f);
    EXPECT_EQ(gold(), "10");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_EQ(story->profitText->text(), "0");
    EXPECT_EQ(story->contentIndex, 0);
    EXPECT_TRUE(driver.find("WorldMap1")->active());
    EXPECT_FALSE(driver.find("WorldMap2")->active());
    EXPECT_EQ(driver.find("FlagA_0")->localScale().x, 0);
    driver.marker("Trade");
    driver.waitFor([&] { return driver.find("FlagA_7")->localScale().x > 1; }, "the flags again", 10);
}

TEST_F(E161002017, AFilmStopsWithTheContentAndFinishesNothing) {
    playToExports();
    for (auto [country, pages] : {std::pair{0, 1}, {1, 3}, {4, 0}, {7, 2}}) exportTo(country, pages, "10");
    waitVideo();
    // The video screen covers the close button; the content closes from the camera's side.
    driver.get<ArCamZoomRotation>()->OnClickARContentClose();
    driver.wait(0.5f);
    EXPECT_FALSE(video()->isPlaying());
    EXPECT_FALSE(usable("VideoScreen"));
    driver.wait(8);
    EXPECT_EQ(story->contentIndex, 0);
}

TEST(E161002017Flights, ACallBackFlightLandsOnceAtZeroScaleAndACutFlightStartsAgainFromItsStart) {
    Driver driver;
    driver.launch("e161002017");
    driver.until("Btn_Quit", 60);
    driver.wait(1);
    driver.marker("Trade");
    driver.wait(0.5f);
    const auto goods = driver.get<ItemRandomMove>("Goods");
    const auto good = goods->item[14];
    int landed = 0;
    good->MoveComplete += Callback<>([&] { ++landed; });
    goods->ItemMoveCallBack(14, 6, 4);
    driver.wait(1);
    EXPECT_NEAR(good->node().localScale().x, 2, 0.15f) << "carried at about twice its size";
    goods->RandomMoveStop();
    EXPECT_EQ(good->node().localScale().x, 0);
    goods->ItemMoveCallBack(14, 6, 4);
    driver.step();
    EXPECT_LT(good->m_time, 0.1f) << "from its start";
    driver.wait(2.2f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(good->node().localScale().x, 0);
    EXPECT_NEAR((good->node().position() - goods->flagPointArray[4]->position()).length(), 0, 0.05f);
}

TEST(E161002017Prices, TheTablesGiveTheBestPricesInFourCountriesAndNothingOutside) {
    for (auto [country, choice] : {std::pair{0, 1}, {1, 3}, {4, 0}, {7, 2}})
        EXPECT_EQ(trade::exportPrice(country, choice), 10);
    for (auto [country, choice] : {std::pair{0, 3}, {1, 2}, {4, 1}, {7, 0}})
        EXPECT_EQ(trade::importPrice(country, choice), 5);
    EXPECT_EQ(trade::importPrice(2, 1), 10);
    EXPECT_EQ(trade::exportPrice(5, 2), 5);
    EXPECT_EQ(trade::exportPrice(8, 0), 0);
    EXPECT_EQ(trade::importPrice(0, 4), 0);
    EXPECT_EQ(trade::pointOf(7), 0);
    EXPECT_EQ(trade::pointOf(0), 7);
    EXPECT_EQ(trade::exportGood(5), 0);
}

/// The game on a small tablet's screen.
using E161002017OnASmallTablet = OnASmallTablet<E161002017>;

// On a small tablet a good reads as it flies between two countries at its full size, and so do the two goods of the
// home country's tutorial: they stood 10 and 11 pixels high.
TEST_F(E161002017OnASmallTablet, TheGoodsRead) {
    const auto goods = driver.get<ItemRandomMove>("Goods");
    goods->ItemMoveCallBack(14, 6, 4);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Good_14/Picture/Plate/Text")), ScreenCheck::smallestLetters);
    goods->RandomMoveStop();
    for (int step = 0; step < 4; ++step) next();
    driver.waitFor([&] { return driver.isVisible("FlagTouchA_3"); }, "the home flag", 90);
    driver.tap("FlagTouchA_3");
    driver.until("TutoKoreaPanel", 2);
    driver.tap("Btn_TutoOk");
    driver.until("TutoGood_1", 5);
    driver.wait(1);
    Sight::lookAgain();
    for (const char* good : {"TutoPicture_0/Plate/Text", "TutoPicture_1/Plate/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(good)), ScreenCheck::smallestLetters) << good;
}

// On a small tablet the trade map's title, in the map's front corner, lay under the narration along the bottom all
// through the exports, and stood 10 pixels high: it reads above the sea now, clear of the narration and of the flags.
TEST_F(E161002017OnASmallTablet, TheMapsTitleReadsClearOfTheNarrationAndTheFlags) {
    playToExports();
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("StoryNarration"));
    ASSERT_TRUE(driver.isVisible("MapTitle/Plate/Text"));
    EXPECT_GE(letterPixels(*driver.get<Text>("MapTitle/Plate/Text")), ScreenCheck::smallestLetters);
    const Rect title = *Sight::screenArea(*driver.find("MapTitle/Plate"));
    EXPECT_FALSE(title.overlaps(*Sight::screenArea(*driver.find("StoryNarration"))));
    EXPECT_GE(title.x, 0);
    for (int country = 0; country < 8; ++country) {
        const String flag = "FlagA_" + toText(country) + "/Cloth/Plate";
        ASSERT_TRUE(driver.isVisible(flag)) << flag;
        EXPECT_FALSE(title.overlaps(*Sight::screenArea(*driver.find(flag)))) << flag;
    }
}

// Over the laid marker the map's title reads as the second map comes, where it stood 9 pixels high, and 7 on the
// smallest tablet.
TEST_F(E161002017, TheMapsTitleReadsOverTheLaidMarker) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        driver.marker("Trade");
        for (int step = 0; step < 4; ++step) next();
        driver.until("MapTitle/Plate/Text", 10);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("MapTitle/Plate/Text")), ScreenCheck::smallestLetters);
        driver.tap("Btn_CloseContent");
        driver.marker("-");
    }
}

// On a small tablet the names of the country and of the goods on the export and import panels' pictures read: the
// pictures' caption bands left "미국", "원유", "석탄" and the rest too small to read.
TEST_F(E161002017OnASmallTablet, TheExportAndImportPanelsNameTheCountryAndTheGoodsLargeEnoughToRead) {
    const auto nameReads = [&](const String& picture) {
        ASSERT_TRUE(driver.isVisible(picture)) << picture;
        Shared<Texture> texture = driver.get<Image>(picture)->sprite();
        if (texture->atlas) texture = texture->atlas;
        const auto inks = paintedTexts(*texture);
        ASSERT_EQ(inks.size(), 2) << picture;  // the emoji and the name
        const float shown = Sight::screenArea(*driver.find(picture))->height / texture->paintedSize().y;
        EXPECT_GE(inks[1].second.height * shown, ScreenCheck::smallestLetters) << picture << ": " << inks[1].first;
    };
    playToExports();
    driver.tap("FlagTouchA_0");
    driver.waitFor([&] { return usable("ExportView"); }, "the export panel", 2);
    nameReads("ExportFlag");
    nameReads("ExportGood");
    driver.tap("Btn_ExportSend");
    driver.wait(0.3f);
    for (const auto [country, pages] : {std::pair(1, 3), std::pair(4, 0), std::pair(7, 2)})
        exportTo(country, pages, "10");
    waitVideo();
    driver.waitFor([&] { return driver.isVisible("FlagTouchB_0"); }, "the import flags after the film", 90);
    driver.tap("FlagTouchB_0");
    driver.waitFor([&] { return usable("ImportView"); }, "the import panel", 2);
    nameReads("ImportFlag");
    for (int good = 0; good < 4; ++good) nameReads("ImportGood_" + toText(good));
}

// The countries' names on the map read on a phone and on tablets, the smallest too, where they stood 10 and 11 pixels
// high, and 8 to 10 on the smallest; each name stands clear of every other and of every other flag's pole and foot,
// where Vietnam's covered the end of Saudi Arabia's, Saudi Arabia's stood before Germany's pole and foot, and on a 4:3
// tablet Vietnam's before China's and Korea's poles and Korea's before Japan's.
TEST(E161002017Screens, TheCountriesNamesReadAndStandApart) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1280, 800), std::pair(1024, 768),
                                       std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        driver.launch("e161002017");
        driver.until("Btn_Quit", 60);
        driver.marker("Trade");
        driver.waitFor([&] { return driver.isVisible("FlagA_3/Cloth/Plate/Text"); }, "the flags", 30);
        driver.wait(5);
        List<Rect> names;
        for (int country = 0; country < 8; ++country) {
            const String flag = "FlagA_" + toText(country);
            ASSERT_TRUE(driver.isVisible(flag + "/Cloth/Plate/Text")) << flag;
            names.add(*Sight::screenArea(*driver.find(flag + "/Cloth/Plate")));
        }
        for (int a = 0; a < names.size(); ++a) {
            for (int b = a + 1; b < names.size(); ++b) EXPECT_FALSE(names[a].overlaps(names[b])) << a << " and " << b;
            for (int b = 0; b < names.size(); ++b) {
                if (b == a) continue;
                const String flag = "FlagA_" + toText(b);
                EXPECT_FALSE(names[a].overlaps(*Sight::screenArea(*driver.find(flag + "/Pole"))))
                    << a << " on the pole of " << b;
                EXPECT_FALSE(names[a].overlaps(*Sight::screenArea(*driver.find(flag)))) << a << " on the foot of " << b;
            }
        }
    }
}

// The map shows the sea and its continents, each country's flag standing on its own land, where bare rectangles lay on
// the sea for land, Germany's on the open sea; each tag on a pole shows the country's flag beside its name, where a
// panda, a pretzel or a kangaroo stood for the flag.
TEST(E161002017Map, ShowsTheContinentsWithEachCountrysFlagOnItsLand) {
    Driver driver;
    driver.launch("e161002017");
    driver.until("Btn_Quit", 60);
    driver.marker("Trade");
    driver.waitFor([&] { return driver.isVisible("FlagA_3/Cloth/Plate/Text"); }, "the flags", 30);
    driver.wait(5);  // all eight up
    const Bitmap map = driver.get<MeshRenderer>("WorldMap1/Land")->texture()->pixels();
    const auto at = [&](float x, float z) {
        const int px = std::clamp(int((x + 7) / 14 * map.width()), 0, map.width() - 1);
        const int py = std::clamp(int((4 - z) / 8 * map.height()), 0, map.height() - 1);
        return map.pixel(px, map.height() - 1 - py);  // the bitmap's bottom row first
    };
    const auto isLand = [](Color pixel) { return pixel.g > pixel.b + 0.1f; };
    const char* flags[] = {"🇺🇸", "🇨🇳", "🇯🇵", "🇰🇷", "🇻🇳", "🇸🇦", "🇩🇪", "🇦🇺"};
    for (int country = 0; country < 8; ++country) {
        const String flag = "FlagA_" + toText(country);
        const Vec3 place = driver.find("FlagB_" + toText(country))->localPosition();  // the import flag's, at its point
        EXPECT_TRUE(isLand(at(place.x, place.z))) << flag << " stands on the sea";
        EXPECT_TRUE(driver.text(flag + "/Cloth").starts_with(flags[country])) << driver.text(flag + "/Cloth");
    }
    // The open sea between the continents: the Atlantic off Africa, the Pacific, the Indian Ocean.
    for (const Vec2 sea : {Vec2(-6.6f, -2), Vec2(3.4f, 0), Vec2(-1.4f, -2.4f)})
        EXPECT_FALSE(isLand(at(sea.x, sea.y))) << sea.x << ", " << sea.y << " is land";
}

}  // namespace
}  // namespace vq::app::e161002017
