#include <gtest/gtest.h>

#include "frameworks/phase_scene/sound_manager.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq {

TEST(E131001031, PlaysFromTheLarvaToTheButterflyWithoutAMarker) {
    Driver driver;
    driver.launch("e131001031");
    driver.until("마커 없이 시작하기");
    driver.tap("마커 없이 시작하기");
    driver.until("TapHint");
    driver.tap("Crawler");
    driver.until("Btn_Change");
    EXPECT_TRUE(driver.isVisible("NewPupa"));
    driver.tap("Btn_Phase_1");  // a second visit plays by itself
    driver.until("Opening1", 1);
    driver.until("Btn_Change");
    driver.tap("Btn_Change");
    driver.tap("Btn_Compare");

    driver.until("LarvaView");
    driver.tap("Btn_Both");
    EXPECT_FALSE(driver.isVisible("LarvaView"));
    EXPECT_TRUE(driver.isVisible("Comparison/Pupa"));
    driver.tap("Btn_Pupa");
    EXPECT_TRUE(driver.isVisible("PupaView"));
    EXPECT_FALSE(driver.isVisible("Comparison/Pupa"));
    driver.until("ButtonNext");
    driver.tap("ButtonNext");

    driver.until("Clock");
    driver.untilHidden("Clock");
    driver.wait(43);
    EXPECT_TRUE(driver.isVisible("Adult"));
    EXPECT_FALSE(driver.isVisible("Btn_Movie"));
    driver.until("Btn_Movie", 2);
    driver.tap("Btn_Movie");
    driver.until("Btn_End");
    EXPECT_TRUE(driver.get<VideoPlayer>("Movie")->isPlaying());
    driver.tap("Btn_End");
    driver.untilQuit();
}

// From the title to the pupa's first step, without the card.
static void startWithoutTheCard(Driver& driver) {
    driver.launch("e131001031");
    driver.until("마커 없이 시작하기");
    driver.tap("마커 없이 시작하기");
    driver.until("TapHint");
}

// From the title to the comparison with the larva, by pupation.
static void toTheComparison(Driver& driver) {
    startWithoutTheCard(driver);
    driver.tap("Crawler");
    driver.until("Btn_Change");
    driver.tap("Btn_Change");
    driver.tap("Btn_Compare");
}

// The comparison offers its way on only once its narration has asked the pupil to compare the two, where the button
// came while the narration still spoke.
TEST(E131001031, TheComparisonOffersTheWayOnAfterItsNarration) {
    Driver driver;
    toTheComparison(driver);
    driver.until("Phase2_UI");
    const Ref<app::phase_scene::JSoundManager> sound = app::phase_scene::JSoundManager::Instance;
    ASSERT_TRUE(sound && sound->IsPlayNarration());
    driver.until("ButtonNext", 15);
    EXPECT_FALSE(sound->IsPlayNarration()) << "the way on came while the narration spoke";
}

// While the butterfly comes out, the time's fill grows over a dial that shows it whole from its start; the dial comes
// and goes with it.
TEST(E131001031, TheTimeFlowsOverAWholeDial) {
    Driver driver;
    toTheComparison(driver);
    driver.until("ButtonNext");
    driver.tap("ButtonNext");
    driver.until("Clock");
    EXPECT_FALSE(driver.isVisible("TimeflowDial"));
    driver.untilHidden("Clock");
    driver.until("Timeflow");
    ASSERT_TRUE(driver.isVisible("TimeflowDial"));
    EXPECT_EQ(*Sight::screenArea(*driver.find("TimeflowDial")), *Sight::screenArea(*driver.find("Timeflow")));
    EXPECT_LT(driver.get<Image>("Timeflow")->fillAmount(), 0.2f) << "the fill has only begun";
    driver.tap("Btn_Phase_1");
    driver.tap("Btn_Phase_2");
    driver.until("Clock");
    EXPECT_FALSE(driver.isVisible("TimeflowDial"));
}

// A card already before the camera while the title shows is taken once the title has gone: the larva comes on the
// card, where the screen went on asking for the card that it saw.
TEST(E131001031, ACardShownDuringTheTitleIsTakenAfterIt) {
    Driver driver;
    driver.launch("e131001031");
    driver.marker("CabbagePupa");
    driver.until("TapHint", 10);
    EXPECT_FALSE(driver.isVisible("카메라로 마커를 비춰 주세요"));
    driver.tap("Crawler");
    driver.until("Btn_Change");
}

// Each step's screen comes with only what it shows at first, from its first frame: the comparison with the larva
// alone and no note, the days with the clock alone, pupation seen again with no way on yet, where for a frame the two
// views lay on one another with their names, the hint, bar, caption and note stood over the clock, and the way on
// showed before the pupa formed.
TEST(E131001031, EachStepShowsOnlyItsStartFromItsFirstFrame) {
    Driver driver;
    toTheComparison(driver);
    driver.until("Phase2_UI");
    EXPECT_TRUE(driver.isVisible("LarvaView"));
    for (const char* hidden : {"PupaView", "Differences"}) EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
    driver.until("ButtonNext");
    driver.tap("ButtonNext");
    driver.until("Phase3_UI");
    EXPECT_TRUE(driver.isVisible("Clock"));
    for (const char* hidden : {"SliderHint", "EmergenceCaption", "EmergenceBar", "EmergencePopup", "Emerging"})
        EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
    driver.tap("Btn_Phase_1");
    driver.until("Phase1_UI");
    for (const char* hidden : {"Btn_Change", "ButtonDiscription"}) EXPECT_FALSE(driver.isVisible(hidden)) << hidden;
}

// From the note on emergence to the timeline's end, the butterfly flies clear of the note and of the hint above it,
// wings and all, on a wide screen, a 4:3 and a 16:10 tablet and a 2:1 phone, where on a 4:3 tablet the note hid its
// head and feelers as it rose, and on the others its feelers met the note's edge.
TEST(E131001031, TheButterflyFliesClearOfTheNoteAndTheHint) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        startWithoutTheCard(driver);
        driver.tap("Btn_Phase_2");
        driver.until("Clock");
        driver.untilHidden("Clock");
        driver.until("EmergencePopup", 50);
        const Ref<Director> emergence = driver.get<Director>("Emergence");
        while (emergence->isPlaying()) {
            Sight::lookAgain();
            for (const char* part : {"Adult", "Adult/Wings"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(part));
                ASSERT_TRUE(area) << part;
                for (const char* words : {"EmergencePopup", "SliderHint"})
                    EXPECT_FALSE(area->overlaps(*Sight::screenArea(*driver.find(words))))
                        << part << " on " << words << " on " << width << " x " << height << " at " << emergence->time()
                        << " s";
            }
            driver.wait(0.05f);
        }
    });
}

// The share of the pixels in `area` of a flat picture of 640 x 360 that are orange or red, of a high red difference.
static float shareOfOrange(const VideoPicture& picture, Rect area) {
    const float scale = float(picture.width) / 640 / 2;  // the colour planes have half the pixels each way
    int orange = 0, all = 0;
    for (int y = int(area.y * scale); y < int(area.max().y * scale); ++y) {
        for (int x = int(area.x * scale); x < int(area.max().x * scale); ++x) {
            orange += picture.planes[2][y * picture.strides[2] + x] > 150;
            ++all;
        }
    }
    return all ? float(orange) / float(all) : 0;
}

// The closing film shows the cabbage white itself: the ripe pupa at first, then the white butterfly with its wings
// spread beside the empty shell, where an orange butterfly of another kind stood over its name throughout.
TEST(E131001031, TheClosingFilmShowsTheWhiteButterflyLeavingItsPupa) {
    Driver driver;
    startWithoutTheCard(driver);
    driver.tap("Btn_Phase_2");
    driver.until("Btn_Movie", 120);
    driver.tap("Btn_Movie");
    driver.until("Btn_End", 20);
    const MediaSource film{.address = driver.get<VideoPlayer>("Movie")->url()};
    const Rect picture{200, 10, 280, 140};
    const VideoPicture pupa = videoPictureAt(film, 2), butterfly = videoPictureAt(film, 10);
    ASSERT_TRUE(pupa && butterfly);
    for (const VideoPicture* shown : {&pupa, &butterfly})
        EXPECT_LT(shareOfOrange(*shown, picture), 0.01f) << "an orange butterfly";
    EXPECT_GT(1 - shareUnlike(butterfly, {262, 60, 44, 26}, 236, 14), 0.5f) << "the white forewing";
}

/// The shares of the picture's pixels that are white, as the cabbage white's wings, and orange, as the wings of
/// another kind.
static std::pair<float, float> whiteAndOrange(Texture& picture) {
    Bitmap pixels = picture.pixels();
    int white = 0, orange = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Color c = pixels.pixel(x, y);
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.85f;
            orange += c.r > 0.8f && c.g > 0.35f && c.g < 0.7f && c.b < 0.35f;
        }
    }
    const float all = float(pixels.width() * pixels.height());
    return {white / all, orange / all};
}

// The catalogue's preview of the emergence shows the white cabbage white and the pupa it leaves, where an orange
// butterfly of another kind stood for it.
TEST(E131001031, TheEmergencePreviewShowsTheWhiteButterfly) {
    Driver driver;
    driver.launch("e131001031");
    const Shared<Texture> preview = Assets::find<Texture>("Sarvo/ContImage/e131001031/e131001031_2");
    ASSERT_TRUE(preview);
    const auto [white, orange] = whiteAndOrange(*preview);
    EXPECT_GT(white, 0.08f) << "white wings";
    EXPECT_LT(orange, 0.005f) << "an orange butterfly";
}

// The title's emblem draws the white cabbage white, where the emoji of an orange butterfly of another kind stood, and
// the printed card that the pupil lays before the camera draws the green pupa on its stem that its caption names,
// where that butterfly stood too.
TEST(E131001031, TheTitleDrawsTheWhiteButterflyAndTheCardThePupa) {
    Driver driver;
    driver.launch("e131001031");
    driver.until("StartScene/Content/Emblem");
    EXPECT_FALSE(driver.isVisible("🦋"));
    ASSERT_TRUE(driver.isVisible("StartScene/Content/Emblem/Picture"));
    const Shared<Texture> emblem = driver.get<Image>("StartScene/Content/Emblem/Picture")->sprite();
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->emoji, "");
    EXPECT_TRUE(paintedTexts(*emblem).empty());
    const auto [white, orange] = whiteAndOrange(*emblem);
    EXPECT_GT(white, 0.15f) << "white wings";
    EXPECT_LT(orange, 0.005f) << "an orange butterfly";
    expectDrawnMarkerCard("e131001031", "CabbagePupa", {Color::hex(0xa9d46f), Color::hex(0x8a6040)});
}

// The catalogue's previews of the larva becoming a pupa and of the two compared draw the green larva girdled to its
// stem beside the pupa it becomes, and the two side by side on a leaf, where a striped caterpillar of another kind and
// a magnifying glass stood for them.
TEST(E131001031, ThePreviewsDrawTheLarvaAndThePupa) {
    Driver driver;
    expectDrawnPreviews(driver, "e131001031", 3, {{0, ""}, {1, ""}, {2, ""}});
}

}  // namespace vq
