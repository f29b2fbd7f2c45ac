#include <gtest/gtest.h>

#include <utility>

#include "engine/render/display.h"
#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002004 {

TEST(M210002004, TheGlobeUnfoldsIntoAMapWhereGreenlandLooksLargerThanAustralia) {
    Driver driver;
    driver.launch("m210002004");
    driver.tap("시작하기");
    driver.marker("GlobeCard");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Globe"));
    EXPECT_FALSE(driver.isVisible("Map"));
    EXPECT_EQ(driver.text("Caption"),
              "지구본은 둥근 지구를 작게 줄인 모형이에요. 땅의 모양과 크기, 거리와 방향이 실제와 거의 같아요.");
    const auto spin = driver.find("Spin")->localRotation();
    driver.wait(1);
    EXPECT_GT(angleBetween(driver.find("Spin")->localRotation(), spin), 10.0f);  // the globe turns

    driver.tap("🗺️ 세계 지도로 펼치기");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("StepPanel"));  // no empty bar while the globe unfolds
    driver.wait(1.2f);
    EXPECT_TRUE(driver.isVisible("Map"));
    EXPECT_NEAR(driver.find("Map")->localScale().x, 0.75f, 1e-3f);  // fully unfolded
    driver.tap("📏 크기 비교하기");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("StepPanel"));
    driver.wait(0.7f);
    EXPECT_TRUE(driver.isVisible("📖 정리하기"));
    EXPECT_TRUE(driver.isVisible("Label_Greenland"));
    EXPECT_TRUE(driver.isVisible("CompareCard"));
    EXPECT_EQ(driver.text("Area_Australia"), "오스트레일리아: 약 769만 km²");
    EXPECT_TRUE(driver.isVisible("Result"));

    driver.tap("📖 정리하기");
    EXPECT_TRUE(driver.isVisible("Summary"));
    EXPECT_FALSE(driver.isVisible("CompareCard"));
    driver.tap("Summary/Window/Btn_Close");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The globe is round, its lands drawn on its face, all the way round as it turns: its continents were balls half sunk
// in it, that bulged out of its outline as it turned. Off the card, where the table round the globe shows no green.
TEST(M210002004, TheGlobeIsRound) {
    Driver driver;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002004", "GlobeCard", false);
    const auto hue = [](Color c) {
        const float top = std::max({c.r, c.g, c.b, 1e-3f});
        return Vec3(c.r / top, c.g / top, c.b / top);
    };
    const Vec3 land = hue(Color(0.435f, 0.682f, 0.345f));
    for (int eighth = 0; eighth < 8; ++eighth) {
        driver.wait(2);  // an eighth of a turn
        // Its outline as the eye sees it: round its middle, as far as a point on its face beside the middle
        const Ref<Node> ocean = driver.find("Ocean");
        const Ref<Camera> camera = Camera::main();
        const Vec3 centre = ocean->position(), side = centre + camera->node().right() * 0.18f * ocean->worldScale().x;
        const Vec2 middle(camera->worldToScreen(centre).x, camera->worldToScreen(centre).y);
        const float radius = distance(middle, Vec2(camera->worldToScreen(side).x, camera->worldToScreen(side).y));
        const Bitmap shot = Display::screenshot();
        int outside = 0;
        for (int y = int(middle.y - radius * 1.4f); y < int(middle.y + radius * 1.4f); ++y) {
            for (int x = int(middle.x - radius * 1.4f); x < int(middle.x + radius * 1.4f); ++x) {
                const float away = distance(Vec2(float(x), float(y)), middle);
                if (away < radius + 2 || away > radius * 1.35f) continue;
                outside += distance(hue(shot.pixel(x, y)), land) < 0.15f;
            }
        }
        EXPECT_LE(outside, 3) << "land beside the globe after " << eighth + 1 << " eighths of a turn";
    }
}

// On a small tablet the name under the globe came to 10 pixels over the card, and the names on the unfolded map to 11.
TEST(M210002004OnASmallTablet, TheGlobesAndTheMapsNamesAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002004", "GlobeCard", true);
    marker_kit::expectReadable(driver, {"Label_Globe/Plate/Text"});
    driver.tap("🗺️ 세계 지도로 펼치기");
    driver.wait(3);
    driver.tap("📏 크기 비교하기");
    driver.wait(1.5f);
    marker_kit::expectReadable(driver,
                               {"Label_Map/Plate/Text", "Label_Greenland/Plate/Text", "Label_Australia/Plate/Text"});
}

// A random play on a small tablet that unfolded the map at once: the map's name stood under 12 pixels high there.
TEST(M210002004OnASmallTablet, ARandomPlayKeepsTheNamesReadable) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("m210002004", {.seed = 8, .seconds = 90, .letters = true});
}

// Off the card, through "마커 없이 보기", the globe's and the map's names read on a small tablet too, where they stood
// 11 and 10 pixels high; and Australia's name, grown with the map, stays clear of the card of the real areas beside it,
// also on a 4:3 tablet.
TEST(M210002004OnASmallTablet, TheNamesReadOffTheCardToo) {
    for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1024, 768}}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210002004");
        driver.tap("시작하기");
        driver.tap("마커 없이 보기");
        driver.wait(3);
        driver.tap("🗺️ 세계 지도로 펼치기");
        driver.wait(3);
        driver.tap("📏 크기 비교하기");
        driver.wait(1.5f);
        for (const char* label : {"Label_Globe/Plate/Text", "Label_Map/Plate/Text", "Label_Greenland/Plate/Text",
                                  "Label_Australia/Plate/Text"}) {
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label << " at " << width;
        }
        EXPECT_FALSE(Sight::screenArea(*driver.find("Label_Australia/Plate"))
                         ->overlaps(*Sight::screenArea(*driver.find("CompareCard"))))
            << "at " << width << " x " << height;
    }
}

// On the card too, Australia's name beside the unfolded map stays clear of the card of the real areas, on a 4:3 and a
// small tablet: on a 4:3 tablet the card lay over the end of the name.
TEST(M210002004OnASmallTablet, OnTheCardAustraliasNameStaysClearOfTheRealAreas) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1024, 600}}) {
        const ScreenSize screen(width, height);
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002004", "GlobeCard", true);
        driver.tap("🗺️ 세계 지도로 펼치기");
        driver.wait(3);
        driver.tap("📏 크기 비교하기");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.isVisible("Label_Australia/Plate/Text"));
        ASSERT_TRUE(driver.isVisible("CompareCard"));
        EXPECT_FALSE(Sight::screenArea(*driver.find("Label_Australia/Plate"))
                         ->overlaps(*Sight::screenArea(*driver.find("CompareCard"))))
            << "at " << width << " x " << height;
    }
}

// Once the globe had moved aside for the map, its name stayed on the card by the map's foot, pointing at the card's
// globe sign, its plate against the map's name, on the card and off it.
TEST(M210002004, TheGlobesNamePointsAtTheGlobeBesideTheUnfoldedMap) {
    for (const bool withCard : {true, false}) {
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002004", "GlobeCard", withCard);
        driver.tap("🗺️ 세계 지도로 펼치기");
        driver.wait(3);
        Sight::lookAgain();
        const std::optional<Rect> globe = Sight::screenArea(*driver.find("Ocean"));
        const std::optional<Rect> dot = Sight::screenArea(*driver.find("Label_Globe/Dot"));
        const std::optional<Rect> name = Sight::screenArea(*driver.find("Label_Globe/Plate"));
        const std::optional<Rect> mapsName = Sight::screenArea(*driver.find("Label_Map/Plate"));
        ASSERT_TRUE(globe && dot && name && mapsName) << (withCard ? "on the card" : "off it");
        EXPECT_TRUE(globe->contains(dot->center())) << (withCard ? "on the card" : "off it");
        EXPECT_FALSE(name->overlaps(*mapsName)) << (withCard ? "on the card" : "off it");
    }
}

// The map's name points at the map, on the card and off it, on a wide screen and on the tablets: its pointer ended
// below the map's foot, on the card's globe sign or off the card on the bare table.
TEST(M210002004, TheMapsNamePointsAtTheMap) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1024, 600}}) {
        for (const bool withCard : {true, false}) {
            const ScreenSize screen(width, height);
            Driver driver;
            marker_kit::startWithOrWithoutTheCard(driver, "m210002004", "GlobeCard", withCard);
            driver.tap("🗺️ 세계 지도로 펼치기");
            driver.wait(3);
            driver.tap("📏 크기 비교하기");
            driver.wait(1.5f);
            Sight::lookAgain();
            const std::optional<Rect> map = Sight::screenArea(*driver.find("Map/Sheet"));
            const std::optional<Rect> dot = Sight::screenArea(*driver.find("Label_Map/Dot"));
            ASSERT_TRUE(map && dot);
            EXPECT_TRUE(driver.isVisible("Label_Map/Plate/Text")) << "the map's name shows";
            EXPECT_TRUE(map->contains(dot->center()))
                << (withCard ? "on the card" : "off it") << " at " << width << " x " << height;
        }
    }
}

}  // namespace vq::app::m210002004
