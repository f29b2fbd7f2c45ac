#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/xr/tracking/picture.h"
#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e132002003/tools.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132002003 {

TEST(E132002003, StartsAToolAndSetsItToWork) {
    Driver driver;
    driver.launch("e132002003");
    driver.marker("SO32_003_mark1");
    driver.until("startPage");
    EXPECT_TRUE(driver.isVisible("guideImage"));
    EXPECT_EQ(driver.get<RawImage>("guideImage")->texture, Assets::find<Texture>("GuideStart_0"));
    EXPECT_FALSE(driver.isVisible("Content_0"));
    driver.tap("startButton");
    driver.until("Content_0");
    EXPECT_TRUE(driver.isVisible("infoImg"));
    EXPECT_FALSE(driver.isVisible("guideImage"));
    driver.tap("eventButton");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Event_0"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Content_0")->isPlaying("Once01"));
    EXPECT_EQ(driver.get<AudioSource>("UIManager")->clip(), Assets::find<AudioClip>("Event_Turn"));
    driver.tap("infoDetatilBtn");
    EXPECT_TRUE(driver.isVisible("infoDetailImg"));

    // The same page again changes nothing; a lost page sends the tool before the camera.
    driver.marker("-");
    driver.wait(3);
    EXPECT_LT(distance(driver.find("Tool_0")->position(), driver.find("CenterPos")->position()), 0.01f);
    driver.marker("SO32_003_mark1");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Content_0"));
    EXPECT_FALSE(driver.isVisible("startPage"));
    EXPECT_LT(driver.find("Tool_0")->position().length(), 0.01f);

    // Another page: the tool goes, with its event, and the new start page opens with the guide.
    driver.marker("-");
    driver.marker("SO32_003_mark4");
    driver.until("startPage");
    driver.step();
    EXPECT_FALSE(driver.isVisible("Content_0"));
    EXPECT_FALSE(driver.isVisible("Event_0"));
    driver.tap("startButton");
    driver.tap("eventButton");
    driver.until("Flame");
    EXPECT_EQ(driver.get<AudioSource>("UIManager")->clip(), Assets::find<AudioClip>("Event_Fire"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The catalogue's first preview draws the hand mill, two round stones with the upright handle that turns the upper one,
// whole inside the card with its words on the tag, where a rough rock stood for it.
TEST(E132002003, DrawsTheHandMillInItsFirstPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e132002003", 3, {{0, "맷돌 돌리기"}});
}

TEST(E132002003, MarkerFreeToolsStayAtTheCamera) {
    Driver driver;
    driver.launch("e132002003");
    driver.tap("마커 없이 보기");
    driver.until("startPage");
    driver.tap("startButton");
    driver.until("Content_0");
    driver.step();
    EXPECT_LT(distance(driver.find("Tool_0")->position(), driver.find("CenterPos")->position()), 0.01f);
    driver.tap("nextMarkerButton");
    driver.tap("startButton");
    driver.until("Content_1");
    EXPECT_EQ(driver.get<AudioSource>("UIManager")->clip(), Assets::find<AudioClip>("Event_Pound"));
}

// Before the camera without a card, the treadle mill's foot end, where the pupil steps, stands clear of the
// information picture, on small tablets as on a wide phone; it ran under the picture on small tablets.
TEST(E132002003, TheMarkerFreeTreadleMillsFootEndStandsClearOfTheInformation) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e132002003");
        driver.tap("마커 없이 보기");
        driver.tap("nextMarkerButton");
        driver.until("startPage");
        driver.tap("startButton");
        driver.until("Content_1");
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> info = Sight::screenArea(*driver.find("Info"));
        ASSERT_TRUE(info);
        const Ref<Node> beam = driver.find("Content_1/Beam");
        for (const Vec3 corner : {Vec3(-90, 6, 10), Vec3(-90, 6, -10), Vec3(-90, -6, 10), Vec3(-90, -6, -10)}) {
            const Vec3 point = Camera::main()->worldToScreen(beam->toWorldPoint(corner));
            EXPECT_FALSE(info->contains(Vec2(point.x, float(height) - point.y)))
                << "the foot end at " << point.x << ", " << float(height) - point.y << "; the information spans "
                << info->x << ".." << info->max().x << ", " << info->y << ".." << info->max().y;
        }
    }
}

// The detail picture of a started tool goes with it: another card's start page shows no words of the tool before.
TEST(E132002003, AnotherCardsStartPageClosesTheDetailOfTheToolBefore) {
    Driver driver;
    driver.launch("e132002003");
    driver.marker("SO32_003_mark4");
    driver.until("startPage");
    driver.tap("startButton");
    driver.tap("infoDetatilBtn");
    driver.until("infoDetailImg");
    driver.marker("-");
    driver.marker("SO32_003_mark2");
    driver.until("startPage");
    EXPECT_FALSE(driver.isVisible("infoDetailImg"));
    driver.tap("startButton");
    driver.until("Content_1");
    EXPECT_FALSE(driver.isVisible("infoDetailImg"));
    driver.tap("infoDetatilBtn");
    driver.until("infoDetailImg");
    EXPECT_EQ(driver.get<RawImage>("infoDetailImg")->texture, Assets::find<Texture>("Detail_1"));
}

// On a tool's screen the back key leaves the lesson, as its exit button does.
TEST(E132002003, TheBackKeyLeavesFromAToolsScreen) {
    Driver driver;
    driver.launch("e132002003");
    driver.marker("SO32_003_mark1");
    driver.until("startPage");
    driver.tap("startButton");
    driver.until("Content_0");
    driver.key("back");
    driver.untilScene("Main");
}

// The treadle mill at work: the foot end goes down and lifts the pestle's end out of the mortar, which falls back
// onto it; it swung the other way, the beam's end sinking into the stone.
TEST(E132002003, TheTreadleMillsPestleLiftsAndFallsBackIntoTheMortar) {
    Driver driver;
    driver.launch("e132002003");
    driver.marker("SO32_003_mark2");
    driver.until("startPage");
    driver.tap("startButton");
    driver.until("Content_1");
    Node& tool = *driver.find("Content_1");
    const auto pestleEnd = [&] {
        const Mat4 toTool = tool.worldMatrix().inverse() * driver.find("Beam")->worldMatrix();
        return toTool.transformPoint(Vec3(90, 0, 0)).y;
    };
    const float atRest = pestleEnd();
    driver.tap("eventButton");
    float lowest = atRest, highest = atRest;
    for (int frame = 0; frame < 200; ++frame) {
        driver.wait(1.f / 60);
        lowest = std::min(lowest, pestleEnd());
        highest = std::max(highest, pestleEnd());
    }
    EXPECT_GT(highest - atRest, 15) << "the pestle's end lifts";
    EXPECT_GT(lowest, atRest - 0.5f) << "and never sinks below where it rests on the mortar";
}

// The lit lamp's flame stands over its wick large enough to see it burn, on the card and before the camera without
// it; it flickered as a speck a few pixels high.
TEST(E132002003, TheLitLampsFlameReadsOverItsWick) {
    for (const char* marker : {"SO32_003_mark4", "-"}) {
        SCOPED_TRACE(marker);
        Driver driver;
        driver.launch("e132002003");
        driver.marker("SO32_003_mark4");
        driver.until("startPage");
        driver.tap("startButton");
        driver.tap("eventButton");
        driver.marker(marker);
        driver.wait(3);
        Sight::lookAgain();
        const std::optional<Rect> flame = Sight::screenArea(*driver.find("Flame"));
        const std::optional<Rect> lamp = Sight::screenArea(*driver.find("Lamp"));
        ASSERT_TRUE(flame && lamp);
        // The rows of the flame's area where it glows: warm, bright pixels.
        const Bitmap shot = Display::screenshot();
        int rows = 0;
        for (int y = int(flame->y); y < int(flame->max().y); ++y) {
            bool glows = false;
            for (int x = int(flame->x); x < int(flame->max().x) && !glows; ++x) {
                const Color pixel = shot.pixel(x, y);
                glows = pixel.r > 0.85f && pixel.g > 0.35f && pixel.b < 0.35f;
            }
            rows += glows;
        }
        EXPECT_GE(rows, 0.12f * lamp->height) << "of a lamp " << lamp->height << " pixels high";
    }
}

// Each card's start button reads its tool's name, and under it the action whole on a line of its own, where the
// action's last word stood alone on the button's second line.
TEST(E132002003, TheStartButtonKeepsTheActionOnOneLine) {
    Driver driver;
    driver.launch("e132002003");
    for (int card = 1; card <= 4; ++card) {
        SCOPED_TRACE(card);
        driver.marker("-");
        driver.marker(formatText("SO32_003_mark{0}", card));
        driver.until("startPage");
        const Shared<Texture> button = driver.get<RawImage>("startButton")->texture;
        ASSERT_TRUE(button);
        // The width of the caption's ink on each of its lines, from the top: rows that the caption paints, parted by
        // rows that it leaves alone.
        PictureStandIn blank = *button;
        blank.caption = " ";
        const Bitmap with = button->paint(), without = blank.paint();
        List<float> lines;
        bool inLine = false;
        for (int y = with.height() - 1; y >= 0; --y) {
            int left = with.width(), right = -1;
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) left = std::min(left, x), right = std::max(right, x);
            if (right < 0) {
                inLine = false;
                continue;
            }
            if (!inLine) lines.add(0);
            inLine = true;
            lines.last() = std::max(lines.last(), float(right - left + 1));
        }
        ASSERT_EQ(lines.size(), 2) << button->caption;
        EXPECT_GT(lines[1], lines[0]) << "the action under the name, whole: " << button->caption;
    }
}

// The tallest run of bright letters in the strip along the foot of the desk's picture, in the screen's pixels.
float stripLetterPixels() {
    const tracking::Picture picture = Desk::paint();
    const int band = int(std::ceil(Desk::hintHeight(float(picture.height))));
    int top = picture.height, bottom = -1;
    for (int y = picture.height - band; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = &picture.rgba[4 * (y * picture.width + x)];
            if (std::min({pixel[0], pixel[1], pixel[2]}) < 200) continue;
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return bottom < top ? 0 : float(bottom - top + 1) * Screen::size().y / float(picture.height);
}

// On the desktop, the strip of number keys names the cards as the pupil knows them, in letters large enough to read
// on a small tablet, below the bottom buttons; at 1024 x 600 its letters stood 9 pixels high.
TEST(E132002003, TheDesktopsMarkerStripNamesTheCardsReadablyBelowTheButtons) {
    onEachScreen({{1024, 600}, {1280, 720}, {2048, 1536}}, [](Driver& driver, int width, int height) {
        driver.launch("e132002003");
        driver.until("마커 없이 보기");
        EXPECT_EQ(Desk::hint(), "숫자 키로 마커 놓기 :   [1] 맷돌   [2] 디딜방아   [3] 물레   [4] 호롱불");
        EXPECT_GE(stripLetterPixels(), ScreenCheck::smallestLetters) << width << " x " << height;
        const std::optional<Rect> button = Sight::screenArea(*driver.find("마커 없이 보기")->parent());  // y up
        ASSERT_TRUE(button);
        EXPECT_GE(button->y, Desk::hintHeight(float(height))) << width << " x " << height;
    });
}

// Once a tool has started, the guide button opens the guide on how to set it to work, and closes it again; the guide
// lay inside the start page's frame and went with it, the button turning to "close" over nothing.
TEST(E132002003, TheGuideButtonOpensTheGuideOfAStartedTool) {
    Driver driver;
    driver.launch("e132002003");
    driver.marker("SO32_003_mark3");
    driver.until("startPage");
    driver.tap("startButton");
    driver.until("Content_2");
    EXPECT_FALSE(driver.isVisible("guideImage"));
    driver.tap("guideButton");
    driver.until("guideImage", 1);
    EXPECT_EQ(driver.get<RawImage>("guideImage")->texture, Assets::find<Texture>("GuideDefault"));
    EXPECT_EQ(driver.get<Image>("guideButton")->sprite(), Assets::find<Texture>("Guide_Open"));
    driver.tap("guideButton");
    EXPECT_FALSE(driver.isVisible("guideImage"));
}

// Each card's start page and its tool's information picture draw the tool, with the words whole on the plate below,
// where an emoji stood for it: a rough rock for the hand mill, a rice plant for the treadle mill, a ball of yarn for
// the spinning wheel.
TEST(E132002003, TheStartPageAndTheInformationDrawTheTool) {
    Driver driver;
    driver.launch("e132002003");
    const String names[] = {"맷돌", "디딜방아", "물레", "호롱불"};
    for (int card = 0; card < 4; ++card) {
        SCOPED_TRACE(names[card]);
        driver.marker("-");
        driver.marker(formatText("SO32_003_mark{0}", card + 1));
        driver.until("startPage");
        const Shared<Texture> page = driver.get<RawImage>("startPage")->texture;
        driver.tap("startButton");
        driver.until("infoImg");
        const Shared<Texture> info = driver.get<RawImage>("infoImg")->texture;
        for (const auto& [picture, words] : {std::pair{page, names[card]}, std::pair{info, String()}}) {
            ASSERT_TRUE(picture);
            EXPECT_TRUE(picture->emoji.empty() && picture->draw.size() > 3) << picture->caption;
            const List<std::pair<String, Rect>> inks = paintedTexts(*picture);
            ASSERT_EQ(inks.size(), 1);
            if (!words.empty()) EXPECT_EQ(inks[0].first, words);
            const Vec2 size = picture->paintedSize();
            EXPECT_GT(inks[0].second.x, size.x * 0.04f) << inks[0].first;
            EXPECT_LT(inks[0].second.max().x, size.x * 0.96f) << inks[0].first;
            EXPECT_LT(inks[0].second.max().y, size.y * 0.3f) << "on the plate at the foot: " << inks[0].first;
        }
    }
}

// The catalogue's card, its previews, the scanning view and the printed cards draw the old tools as their models
// stand, where a rough rock stood for the hand mill, a rice plant for the treadle mill and a ball of yarn for the
// spinning wheel, the rock on the catalogue's card and in the scanning view too; the lamp's printed card draws the wick
// lamp on its stand, where a clay saucer lamp stood for it.
TEST(E132002003, TheToolsAreDrawnWhereEmojiStoodForThem) {
    Driver driver;
    expectDrawnPreviews(driver, "e132002003", 3, {{0, "맷돌 돌리기"}, {1, "호롱불 켜기"}, {2, "물레로 실 뽑기"}});
    expectDrawnThumbnailNamed("Thumbnail/SO/e132002003", "옛날의 생활 도구");
    image_target::expectNoPictureOrCardShows(
        "e132002003",
        {{"🪨", "SO32_003_mark1"}, {"🌾", "SO32_003_mark2"}, {"🧶", "SO32_003_mark3"}, {"🪔", "SO32_003_mark4"}});
    const Color stone = Color::hex(0xb0b0a8), beam = Color::hex(0x8a5a3a), wheel = Color::hex(0xa8784a);
    expectDrawnMarkerCard("e132002003", "SO32_003_mark1", {stone});
    expectDrawnMarkerCard("e132002003", "SO32_003_mark2", {beam});
    expectDrawnMarkerCard("e132002003", "SO32_003_mark3", {wheel});
    expectDrawnMarkerCard("e132002003", "SO32_003_mark4", {beam, Color::hex(0xe8d8b8)});
    driver.until("progress/Frame/Picture");
    const Shared<Texture> shown = driver.get<Image>("progress/Frame/Picture")->sprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name(), "tools_card");
    EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*shown), 30);
}

}  // namespace vq::app::e132002003
