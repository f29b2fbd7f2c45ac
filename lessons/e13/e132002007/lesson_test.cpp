#include <gtest/gtest.h>

#include "engine/render/text/text_layout.h"
#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e132002007/ondol.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e132002007 {

TEST(E132002007, TheFireWarmsTheFloorTwiceAndTheLessonStartsAgain) {
    Driver driver;
    driver.launch("e132002007");
    driver.marker("SO32_008_mark1");
    driver.until("OndolObj");
    EXPECT_FALSE(driver.isVisible("observer_title"));
    EXPECT_TRUE(driver.isVisible("observer_info"));
    driver.until("FireImg", 11);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Sprite_10"));

    driver.tap("FireImage");
    EXPECT_TRUE(driver.isVisible("FireObj_Low"));
    EXPECT_TRUE(driver.get<AudioSource>("OndolObj")->isPlaying());
    const Ref<ClipPlayer> stones = driver.get<ClipPlayer>("OndolRockObj");
    driver.wait(13.2f);
    EXPECT_TRUE(driver.isVisible("ThermoTxt"));
    EXPECT_TRUE(stones->isPlaying("Rock01"));
    driver.wait(4);
    EXPECT_TRUE(stones->isPlaying("Rock01_Loop"));
    driver.until("WoodImg", 4);
    driver.step();

    driver.tap("woodObj");
    EXPECT_TRUE(driver.isVisible("FireObj_High"));
    EXPECT_FALSE(driver.isVisible("WoodImg"));
    EXPECT_FLOAT_EQ(driver.get<AudioSource>("OndolObj")->volume, 0.3f);
    driver.wait(13.2f);
    EXPECT_TRUE(driver.get<ClipPlayer>("ThermoObj")->isPlaying("3. Rise 2 (Once)"));
    driver.until("ReplayButton", 10);
    EXPECT_FALSE(driver.isVisible("FireObj_Low"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Sprite_2"));

    driver.tap("다시 하기");
    driver.step();
    EXPECT_FALSE(driver.isVisible("OndolObj"));
    EXPECT_TRUE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Sprite_12"));
    // The title that asks for the card again shows the camera to show it to, where a playing card's joker stood.
    image_target::expectNoPictureOrCardShows("e132002007", "🃏", "SO32_008_mark1");
    driver.marker("-");
    driver.marker("SO32_008_mark1");
    driver.until("FireImg", 11);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The title of the warm room draws the room, the hot smoke under its floor's stones and the warmth rising into it,
// where a sign of a hot spring stood for it.
TEST(E132002007, TheWarmRoomsTitleDrawsTheRoom) {
    Driver driver;
    driver.launch("e132002007");
    driver.until("progressView");
    image_target::expectNoPictureOrCardShows("e132002007", "♨️", "SO32_008_mark1");
    const Shared<Texture> title = Assets::find<Texture>("Sprite_2");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->emoji, "");
    // Where the banner's emoji stands: the floor's heat and the warmth over it.
    const Bitmap painted = title->paint();
    int heat = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.height(); ++x) {
            const Color pixel = painted.pixel(x, y);
            heat += pixel.r > 0.85f && pixel.g < 0.6f && pixel.b < 0.3f;
        }
    EXPECT_GT(heat, painted.height() * painted.height() / 100) << "too little of the heat";
}

// Each title keeps a request whole on its line, the verb with the 보세요 that goes with it, where the wood's title
// broke "해" from "보세요" and left that alone on its second line.
TEST(E132002007, TheTitlesKeepEachRequestOnOneLine) {
    Driver driver;
    driver.launch("e132002007");
    driver.until("progressView");
    for (const int index : {0, 1, 2, 9, 10, 11, 12}) {
        const Shared<Texture> title = Assets::find<Texture>("Sprite_" + toText(index));
        ASSERT_TRUE(title) << index;
        // Its words as the title's banner lays them out beside its emoji.
        const Vec2 size = title->paintedSize();
        const float unit = std::min(size.x, size.y);
        TextStyle style;
        style.size = unit * 0.42f;
        style.align = TextAlign::Center;
        style.bold = true;
        style.bestFit = true;
        style.minSize = style.size / 5;
        const TextLayout layout(title->caption, style, Rect(unit, unit * 0.1f, size.x - unit * 1.2f, unit * 0.8f));
        for (const TextLayout::Line& line : layout.lines())
            EXPECT_FALSE(std::string_view(title->caption).substr(line.firstByte).starts_with("보"))
                << title->caption << ": a line starts at " << std::string_view(title->caption).substr(line.firstByte);
    }
}

// Without the page the warm room ends on a replay button that the pupil can reach, where it lay under the button that
// starts without the page, which stays in that mode.
TEST(E132002007, PlaysWithoutThePageToItsReplay) {
    Driver driver;
    driver.launch("e132002007");
    driver.tap("마커 없이 보기");
    driver.until("FireImg", 11);
    driver.tap("FireImage");
    driver.wait(5);
    EXPECT_EQ(driver.get<ButtonManager_e132002007>("ButtonManager")->isFireStep, 1);
    EXPECT_FALSE(driver.isVisible("WoodImg")) << "the wood waits for the small fire";
    driver.until("WoodImg", 16);
    driver.step();
    driver.tap("woodObj");
    driver.until("ReplayButton", 23);
    driver.checkScreen();
    driver.tap("다시 하기");
    driver.step();
    EXPECT_TRUE(driver.isVisible("progressView"));
    driver.tap("마커 없이 보기");
    driver.until("FireImg", 11);
}

// On a small tablet the person in the warm room is named over its head in letters that read, where the small tag of
// its picture stood too small to read.
TEST(E132002007, ThePersonsNameReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e132002007");
    driver.marker("SO32_008_mark1");
    driver.until("FireImg", 11);
    EXPECT_TRUE(driver.isVisible("OndolManObj/PersonName"));
    EXPECT_EQ(driver.text("OndolManObj/PersonName"), "사람");
    EXPECT_GE(letterPixels(*driver.get<Text>("OndolManObj/PersonName")), 12);
}

// With the detail open, the fire picture and the wood that the pupil taps lie clear of it, on the marker and without
// it, on a 4:3 tablet as on a phone: without the page the house stands larger, and on a 4:3 tablet the detail at mid
// height hid the fireplace and all but a sliver of the wood.
TEST(E132002007, TheDetailLeavesTheFireAndTheWoodInSight) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720)}) {
        for (const bool page : {true, false}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, page ? "on the page" : "without it"));
            const ScreenSize screen(width, height);
            Driver driver;
            driver.launch("e132002007");
            page ? driver.marker("SO32_008_mark1") : driver.tap("마커 없이 보기");
            driver.until("FireImg", 11);
            driver.tap("observer_infoDetailButton");
            driver.step();
            ASSERT_TRUE(driver.isVisible("observer_infoDetail"));
            const Rect detail = *Sight::screenArea(*driver.find("observer_infoDetail"));
            const auto clear = [&](const char* name) {
                const std::optional<Rect> seen = Sight::screenArea(*driver.find(name));
                ASSERT_TRUE(seen) << name;
                const Rect both = seen->intersection(detail);
                EXPECT_FALSE(both.width > 0 && both.height > 0) << name << " under the detail";
            };
            clear("FireImg/Picture");
            driver.tap("FireImage");
            driver.until("WoodImg", 21);
            driver.step();
            clear("WoodImg/Logs");
            clear("Fireplace");
        }
    }
}

}  // namespace vq::app::e132002007
