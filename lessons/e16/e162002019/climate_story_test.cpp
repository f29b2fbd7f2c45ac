#include <gtest/gtest.h>

#include "lessons/e16/e162002019/climate_story.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002019 {
namespace {

class E162002019 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002019");
        driver.until("Btn_Quit");
        driver.marker("Climate");
        driver.waitFor([&] { return alpha("ClimateBar") == 1; }, "the climate bar", 5);
    }

    String narration() { return driver.text("StoryNarrationText"); }
    void untilNarration(int n, float timeout = 60) {
        const String text = driver.get<MarkerStory01>("Story")->narrationText[n];
        driver.waitFor([&] { return narration() == text && alpha("StoryNarration") == 1; }, "narration " + toText(n),
                       timeout);
    }
    float alpha(const String& group) { return driver.get<CanvasGroup>(group)->alpha(); }
    float rise(int map) { return driver.find("TempMap_" + toText(map))->localScale().z; }
    void untilOpeningEnds() {
        driver.waitFor([&] { return alpha("OpeningPanel") == 1; }, "the opening narration", 4);
        driver.waitFor([&] { return alpha("OpeningPanel") == 0; }, "the end of the opening narration", 60);
    }

    Driver driver;
};

TEST_F(E162002019, AClimateLeadsFromItsTemperatureMapThroughItsPicturesToItsHouseAndTheOpeningSpeaksOnce) {
    untilOpeningEnds();
    driver.tap("Btn_Climate_4");
    EXPECT_FALSE(driver.isVisible("Btn_PictureNext_4")) << "the arrows wait for the panel";
    untilNarration(0, 8);
    EXPECT_TRUE(driver.isVisible("Btn_PictureNext_4"));
    EXPECT_FALSE(driver.isVisible("Btn_PictureBack_4"));
    EXPECT_FALSE(driver.isVisible("ColourSurface"));
    EXPECT_FLOAT_EQ(rise(4), 1);
    EXPECT_FLOAT_EQ(rise(0), -0.1f);
    untilNarration(1);

    // Each picture narrates its own line, the band coming back at once for it.
    const List<int> pictures = {2, 3, 4, 46};
    for (int page = 1; page <= 4; ++page) {
        driver.tap("Btn_PictureNext_4");
        untilNarration(pictures[page - 1], 2);
        EXPECT_TRUE(driver.isVisible("Picture_4_" + toText(page - 1)));
        EXPECT_FLOAT_EQ(rise(4), -0.1f) << "a picture lays the temperature map flat";
        EXPECT_FALSE(driver.isVisible("PlainSurface"));
    }

    driver.tap("Btn_PictureNext_4");
    EXPECT_FALSE(driver.isVisible("Btn_PictureNext_4"));
    untilNarration(5, 8);
    EXPECT_TRUE(driver.isVisible("Model_4"));
    EXPECT_TRUE(driver.isVisible("Palm_0"));
    untilNarration(41);
    driver.tap("Btn_HouseDetail");
    EXPECT_TRUE(driver.isVisible("Detail_4_0"));
    driver.tap("Btn_HouseSimple");
    EXPECT_FALSE(driver.isVisible("Detail_4_0"));
    EXPECT_FALSE(driver.isVisible("Palm_0"));
    EXPECT_FLOAT_EQ(driver.find("House_4")->localPosition().x, 52);
    untilNarration(6);

    driver.tap("Btn_HouseBack");
    EXPECT_FALSE(driver.isVisible("Model_4"));
    EXPECT_TRUE(driver.isVisible("ColourSurface"));
    EXPECT_EQ(narration(), "");

    // Opening the content again puts the tropical house back, and the opening narration stays silent.
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("Climate");
    driver.wait(2.5f);
    EXPECT_EQ(alpha("OpeningPanel"), 0);
    EXPECT_FALSE(driver.get<AudioSource>("OpeningVoice")->isPlaying());
    EXPECT_FLOAT_EQ(driver.find("House_4")->localPosition().x, 57.5f);
    EXPECT_TRUE(driver.find("TropicalHouse")->active());
}

TEST_F(E162002019, TheMapBackButtonSinksTheMapsAndTheClosedPanelOpensAgainAtItsFirstPage) {
    untilOpeningEnds();
    driver.tap("Btn_Climate_0");
    untilNarration(26, 8);
    EXPECT_TRUE(driver.find("TempMap_0")->active());
    driver.tap("Btn_TempBack");
    EXPECT_EQ(narration(), "");
    EXPECT_TRUE(driver.isVisible("ColourSurface"));
    driver.waitFor([&] { return !driver.find("TempMap_0")->active(); }, "the first map to sink away", 2);
    EXPECT_TRUE(driver.find("TempMap_3")->active()) << "only the first map goes";
    EXPECT_FLOAT_EQ(rise(3), -0.1f);
    driver.wait(3);
    EXPECT_EQ(narration(), "") << "the map's narration ended with it";

    driver.tap("Btn_PictureNext_0");
    untilNarration(28, 2);
    driver.tap("Btn_PanelClose_0");
    EXPECT_FALSE(driver.isVisible("Picture_0_0"));
    driver.waitFor([&] { return alpha("InforGroup") == 1; }, "the button that opens the panel again", 2);
    driver.tap("Btn_ClimateInfor");
    untilNarration(26, 8);
    EXPECT_FALSE(driver.isVisible("Btn_PictureBack_0"));
    EXPECT_FLOAT_EQ(rise(0), 1);
}

TEST_F(E162002019, AClimateChosenWhileTheOpeningSpeaksSilencesItAndItsPicturesStandClearOfTheCloseButton) {
    driver.waitFor([&] { return alpha("OpeningPanel") == 1; }, "the opening narration", 4);
    driver.tap("Btn_Climate_1");
    EXPECT_FALSE(driver.get<AudioSource>("OpeningVoice")->isPlaying());
    driver.waitFor([&] { return alpha("OpeningPanel") == 0; }, "the opening panel to leave", 2);
    untilNarration(20, 8);  // the cold climate's map, alone

    driver.tap("Btn_PictureNext_1");
    const float pictureBottom = driver.get<UiRect>("Picture_1_0")->worldCorners()[0].y;
    EXPECT_GT(pictureBottom, driver.get<UiRect>("Btn_PanelClose_1")->worldCorners()[1].y);
}

// A climate chosen before the opening began: the opening still speaks, and gives way to the climate's words.
// Before the pupil chooses a climate no climate's title shows: the first one's stood there as if it had been chosen.
TEST_F(E162002019, TheTitleShowsTheClimateOnceOneIsChosen) {
    EXPECT_FALSE(driver.isVisible("ClimateTitle"));
    driver.tap("Btn_Climate_3");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("ClimateTitle"));
    EXPECT_EQ(driver.get<Image>("ClimateTitle")->sprite(), driver.get<MarkerStory01>("Story")->titleImage[3]);
}

TEST_F(E162002019, TheOpeningGivesWayToAClimatesWords) {
    ASSERT_EQ(alpha("OpeningPanel"), 0) << "the opening is still to come";
    driver.tap("Btn_Climate_2");
    driver.waitFor([&] { return alpha("OpeningPanel") == 1; }, "the opening narration", 4);
    driver.waitFor([&] { return alpha("StoryNarration") > 0; }, "the climate's words", 8);
    driver.step();
    EXPECT_EQ(alpha("OpeningPanel"), 0);
    EXPECT_FALSE(driver.get<AudioSource>("OpeningVoice")->isPlaying());
}

// A climate's panel opens over a second and a half; the content closed meanwhile puts it away with the map's and the
// house's controls, so that the content found again opens on the climate bar alone.
TEST_F(E162002019, TheContentClosedAsAClimateOpensFindsItsMarkerAgainOnTheClimateBarAlone) {
    driver.tap("Btn_Climate_0");
    driver.wait(0.3f);
    driver.tap("Btn_CloseContent");
    driver.wait(3);
    driver.marker("-");
    driver.wait(1);
    driver.marker("Climate");
    driver.waitFor([&] { return alpha("ClimateBar") == 1; }, "the climate bar", 5);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("PanelContent_0"));
    EXPECT_FALSE(driver.isVisible("Btn_TempBack"));
    driver.tap("Btn_Climate_0");
    untilNarration(26, 8);
}

// Another climate chosen from the bar while a house is shown brings the map's button alone, at once: the house's
// buttons, which stand in the same place, give way to it before the new climate's panel has opened.
TEST_F(E162002019, AnotherClimateChosenAtAHouseLeavesOnlyTheMapsButton) {
    untilOpeningEnds();
    driver.tap("Btn_Climate_4");
    untilNarration(0, 8);
    for (int page = 1; page <= 5; ++page) driver.tap("Btn_PictureNext_4");
    untilNarration(5, 8);
    ASSERT_EQ(alpha("HouseGroup"), 1);
    driver.tap("Btn_Climate_2");
    driver.wait(0.3f);  // the groups' fades, while the climate's panel still opens
    EXPECT_EQ(alpha("HouseGroup"), 0);
    EXPECT_EQ(alpha("TempGroup"), 1);
    untilNarration(14, 8);
    EXPECT_EQ(alpha("HouseGroup"), 0);
    EXPECT_FALSE(driver.get<CanvasGroup>("HouseGroup")->interactable);
    EXPECT_EQ(alpha("TempGroup"), 1);
    driver.tap("Btn_TempBack");
    EXPECT_TRUE(driver.isVisible("ColourSurface"));
}

TEST_F(E162002019, EachHousesDetailsReadApartAndPointInSightOnTheMarker) {
    untilOpeningEnds();
    for (int c = 0; c < 6; ++c) {
        const String climate = toText(c);
        driver.tap("Btn_Climate_" + climate);
        driver.until("Btn_PictureNext_" + climate, 8);
        for (int page = 1; page <= 5; ++page) driver.tap("Btn_PictureNext_" + climate);
        driver.waitFor([&] { return alpha("HouseGroup") == 1; }, "the house", 8);
        driver.tap("Btn_HouseDetail");
        List<Rect> plates, stems, dots;
        for (int part = 0; part < 2; ++part) {
            const String detail = "Detail_" + climate + "_" + toText(part);
            EXPECT_TRUE(driver.isVisible(detail));
            EXPECT_GE(letterPixels(*driver.get<Text>(detail)), 12) << detail;
            plates.add(Sight::screenArea(*driver.find(detail + "/Plate")).value());
            stems.add(Sight::screenArea(*driver.find(detail + "/Stem")).value());
            dots.add(Sight::screenArea(*driver.find(detail + "/Dot")).value());
        }
        EXPECT_FALSE(plates[0].overlaps(plates[1])) << "the details of house " << c;
        for (int part = 0; part < 2; ++part) {
            EXPECT_FALSE(plates[part].overlaps(stems[1 - part])) << "a stem across a plate at house " << c;
            EXPECT_FALSE(plates[part].overlaps(dots[1 - part])) << "a point under a plate at house " << c;
        }
        driver.tap("Btn_HouseBack");
    }
}

// The temperature map risen again, by paging back from the house or by the panel opened again, brings its button back
// to the world map, where the house had hidden it and the pupil was left with the risen map and no way back from it.
TEST_F(E162002019, TheRisenMapBringsItsButtonBackToTheWorldMapEachTime) {
    untilOpeningEnds();
    driver.tap("Btn_Climate_3");
    untilNarration(7, 8);
    for (int page = 1; page <= 5; ++page) driver.tap("Btn_PictureNext_3");
    driver.waitFor([&] { return alpha("HouseGroup") == 1; }, "the house", 8);
    EXPECT_EQ(alpha("TempGroup"), 0);
    for (int page = 4; page >= 0; --page) driver.tap("Btn_PictureBack_3");
    untilNarration(7, 8);
    EXPECT_FLOAT_EQ(rise(3), 1);
    EXPECT_EQ(alpha("TempGroup"), 1) << "paged back from the house";
    driver.tap("Btn_TempBack");
    EXPECT_TRUE(driver.isVisible("ColourSurface"));

    for (int page = 1; page <= 5; ++page) driver.tap("Btn_PictureNext_3");
    driver.waitFor([&] { return alpha("HouseGroup") == 1; }, "the house again", 8);
    driver.tap("Btn_HouseBack");
    driver.tap("Btn_PanelClose_3");
    driver.waitFor([&] { return alpha("InforGroup") == 1; }, "the button that opens the panel again", 2);
    driver.tap("Btn_ClimateInfor");
    untilNarration(7, 8);
    EXPECT_EQ(alpha("TempGroup"), 1) << "the panel opened again";
    driver.tap("Btn_TempBack");
    EXPECT_TRUE(driver.isVisible("ColourSurface"));
}

/// Where the printed card lies on the screen, as the orbit camera sees it.
Rect cardOnScreen(Driver& driver) {
    const Ref<ImageTarget> card = driver.get<ImageTarget>("Climate");
    const Camera& camera = *driver.get<Camera>("OrbitCamera");
    const Vec2 half = card->size() / 2;
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 at = camera.worldToScreen(card->node().toWorldPoint({corner.x * half.x, 0, corner.y * half.y}));
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    return Rect::between(low, high);
}

/// The lesson launched, its marker laid and the fourth climate chosen, its panel open.
void openTheFourthClimate(Driver& driver) {
    driver.launch("e162002019");
    driver.until("Btn_Quit");
    driver.marker("Climate");
    driver.waitFor([&] { return driver.get<CanvasGroup>("ClimateBar")->alpha() == 1; }, "the climate bar", 5);
    driver.tap("Btn_Climate_4");
    driver.until("Btn_PictureNext_4", 8);
}

// On every screen, the marker laid before the camera, a climate's panel at the right leaves in sight the world map
// with its risen temperature map, and at the house the card that the house stands on, where on a small tablet it
// covered the east half of the map and the right third of the card.
TEST(E162002019OnEachScreen, TheClimatesPanelLeavesTheMapAndTheCardInSight) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        openTheFourthClimate(driver);
        driver.wait(1);  // the temperature map has risen
        Sight::lookAgain();
        const Rect panel = *Sight::screenArea(*driver.find("PanelContent_4"));
        EXPECT_FALSE(panel.overlaps(*Sight::screenArea(*driver.find("PlainSurface")))) << "the map";
        // Each picture shows its words below it, large enough to read, and none painted on it.
        for (int page = 1; page <= 4; ++page) {
            driver.tap("Btn_PictureNext_4");
            const String shot = "4_" + toText(page - 1);
            driver.until("PhotoName_" + shot, 2);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>("PhotoName_" + shot)), ScreenCheck::smallestLetters) << shot;
            Shared<Texture> photo = driver.get<Image>("Photo_" + shot)->sprite();
            if (photo->atlas) photo = photo->atlas;
            const PictureStandIn painted = *photo;
            EXPECT_EQ(painted.caption, "") << shot;
        }
        driver.tap("Btn_PictureNext_4");
        driver.until("Model_4", 8);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_FALSE(panel.overlaps(cardOnScreen(driver))) << "the card";
        EXPECT_FALSE(panel.overlaps(*Sight::screenArea(*driver.find("Model_4")))) << "the house";
    });
}

/// Whether any part of `area` on the screen lies on the world map, as the orbit camera sees its four corners.
bool onTheWorldMap(Driver& driver, Rect area) {
    const Ref<Node> map = driver.find("PlainSurface");
    const Camera& camera = *driver.get<Camera>("OrbitCamera");
    std::array<Vec2, 4> corners;
    const std::array<Vec2, 4> round = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (size_t i = 0; i < 4; ++i)
        corners[i] = camera.worldToScreen(map->toWorldPoint({round[i].x * 16, 0, round[i].y * 8})).xy();
    const auto inside = [&](Vec2 point) {
        int sides = 0;
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % 4];
            sides += (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) > 0 ? 1 : -1;
        }
        return std::abs(sides) == 4;
    };
    for (int x = 0; x <= 40; ++x) {
        for (int y = 0; y <= 10; ++y) {
            if (inside({area.x + area.width * float(x) / 40, area.y + area.height * float(y) / 10})) return true;
        }
    }
    return false;
}

// On every screen the button that sinks the temperature map, and the one that opens the climate's panel again, stand
// under the climate's title beside the world map, their words readable, where on a small and a 4:3 tablet the
// first lay over the map's west corner.
TEST(E162002019OnEachScreen, TheLeftColumnsButtonsStandClearOfTheWorldMap) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        openTheFourthClimate(driver);
        for (const char* button : {"Btn_TempBack", "Btn_ClimateInfor"}) {
            if (String(button) == "Btn_ClimateInfor") driver.tap("Btn_PanelClose_4");
            driver.until(button, 4);
            driver.wait(1);
            Sight::lookAgain();
            EXPECT_FALSE(onTheWorldMap(driver, *Sight::screenArea(*driver.find(button)))) << button;
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), ScreenCheck::smallestLetters)
                << button;
        }
    });
}

}  // namespace
}  // namespace vq::app::e162002019
