#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/effects/text_3d.h"
#include "lessons/e15/e152001011/indicator_plate.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e152001011 {
namespace {

/// Whether a painted text holds Korean letters, not only a picture's emoji.
bool isWords(const String& text) {
    const std::u32string letters = codePoints(text);
    return std::any_of(letters.begin(), letters.end(), [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; });
}

class E152001011 : public ::testing::Test {
protected:
    Driver driver;

    void SetUp() override {
        driver.launch("e152001011");
        driver.until("Btn_Quit");
        driver.marker("Indicator");
        driver.waitFor([&] { return manager().TextCanvasGroup->alpha() == 1; }, "the opening");
    }
    Playmanager& manager() { return *driver.get<Playmanager>("Manager"); }
    String well(int number) { return driver.get<MeshRenderer>("Wells/" + toText(number))->sharedMaterial()->name(); }
    void drop(const String& dropper, int number) {
        driver.tap(dropper);
        driver.wait(0.8f);
        driver.tap("Wells/" + toText(number));
        driver.wait(2);
    }
};

// The names over the indicator and the solution on show read on their white plates: dark letters, not white ones.
TEST_F(E152001011, TheNamesOverTheBeakerAndTheBottleShowTheirWords) {
    for (const char* label : {"BeakerLabel_1", "LiquidLabel_1"}) {
        ASSERT_TRUE(driver.isVisible(label)) << label;
        const Rect plate = driver.get<Text3D>(label)->screenArea(*Camera::main());
        const Bitmap shot = Display::screenshot();
        int ink = 0, all = 0;
        for (int y = int(plate.y); y < int(plate.max().y); ++y) {
            for (int x = int(plate.x); x < int(plate.max().x); ++x, ++all) {
                const Color pixel = shot.pixel(x, y);
                ink += std::max({pixel.r, pixel.g, pixel.b}) < 0.4f;
            }
        }
        EXPECT_GT(ink, all / 40) << label << ": " << ink << " dark pixels of " << all;
    }
}

// On the smallest tablet the name over each indicator and each solution reads once the plate has settled after the
// opening: they stood 10 and 11 pixels high.
TEST(E152001011Screens, EachIndicatorsAndSolutionsNameReadsOnTheSmallestTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e152001011");
    driver.until("Btn_Quit");
    driver.marker("Indicator");
    const Ref<CanvasGroup> opening = driver.get<Playmanager>("Manager")->TextCanvasGroup;
    driver.waitFor([&] { return opening->alpha() == 1; }, "the opening");
    driver.waitFor([&] { return opening->alpha() == 0; }, "the opening to go", 30);
    driver.wait(1);
    for (const auto& [label, count, next] :
         {std::tuple("BeakerLabel_", 4, "Btn_LiquidNext"), std::tuple("LiquidLabel_", 8, "Btn_AcidNext")}) {
        for (int number = 1; number <= count; ++number) {
            const String name = label + toText(number);
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters) << name;
            if (number < count) {
                driver.tap(next);
                driver.wait(1.1f);
            }
        }
    }
}

// On the smallest tablet the name of each indicator and each solution on the droppers' cards reads as the pupil pages
// through them: the card's caption band left "비트", "묽은 염산" and the rest too small to read.
TEST(E152001011Screens, TheDroppersCardsNameEachIndicatorAndSolutionLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e152001011");
    driver.until("Btn_Quit");
    driver.marker("Indicator");
    for (const auto& [card, count, next] :
         {std::tuple("LiquidSource", 4, "Btn_LiquidNext"), std::tuple("AcidSource", 8, "Btn_AcidNext")}) {
        for (int number = 1; number <= count; ++number) {
            ASSERT_TRUE(driver.isVisible(card));
            Shared<Texture> picture = driver.get<Image>(card)->sprite();
            if (picture->atlas) picture = picture->atlas;
            // Its name, in one line or two, under its picture.
            const auto lines = paintedTexts(*picture).where([](const auto& ink) { return isWords(ink.first); });
            ASSERT_GE(lines.size(), 1) << card << " " << number;
            const float shown = Sight::screenArea(*driver.find(card))->height / picture->paintedSize().y;
            for (const auto& [words, ink] : lines) EXPECT_GE(ink.height * shown, ScreenCheck::smallestLetters) << words;
            if (number < count) {
                driver.tap(next);
                driver.wait(1.1f);
            }
        }
    }
}

// The beet, the red cabbage and the black bean stood as a red, a purple and a black dot on the dropper's card, over the
// beaker and in the colour chart, like the colours that they turn. Each indicator's plant is drawn in all three places,
// one picture of it, and the dots show nowhere.
// The glasses of the indicator and of the solution on show stand open at the top: seen from above, what each holds
// shows through the mouth, where a milky lid lay over it.
TEST_F(E152001011, TheGlassesOnShowAreOpenAtTheTop) {
    for (const char* glass : {"BeakerGlass", "AcidGlass"}) expectOpenAtTheTop(driver, glass);
}

TEST_F(E152001011, EachIndicatorShowsItsPlant) {
    const List<String> dots{"🔴", "🟣", "⚫"}, rows{"Beat", "Rose", "Cabbage", "BlackBean"};
    const auto showsADot = [&](const String& text) {
        return dots.any([&](const String& dot) { return contains(text, dot); });
    };
    const auto pictureOf = [](Shared<Texture> picture) { return picture && picture->atlas ? picture->atlas : picture; };
    driver.tap("Btn_ColorTable");
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const String row = "ChartPlant_" + rows[number - 1];
        ASSERT_TRUE(driver.isVisible(row));
        EXPECT_FALSE(showsADot(driver.text("ColorChart")));
        const Shared<Texture> plant = pictureOf(driver.get<Image>(row)->sprite());
        ASSERT_TRUE(plant);
        EXPECT_EQ(pictureOf(driver.get<SpriteRenderer>("LiquidImage_" + toText(number))->sprite), plant)
            << "over the beaker";
        // A drawn plant paints no emoji; the rose is one.
        if (number != 2) EXPECT_TRUE(paintedTexts(*plant).empty()) << plant->name();
        for (const auto& [words, ink] : paintedTexts(*pictureOf(driver.get<Image>("LiquidSource")->sprite())))
            EXPECT_FALSE(showsADot(words)) << "on the card";
        if (number < 4) {
            driver.tap("Btn_CloseChart");
            driver.tap("Btn_LiquidNext");
            driver.wait(1.1f);
            EXPECT_TRUE(driver.isVisible("LiquidImage_" + toText(number + 1)));
            EXPECT_FALSE(showsADot(driver.tree()));
            driver.tap("Btn_ColorTable");
        }
    }
}

// A bottle of hand soap stood for the glass cleaner and a glass of milk for limewater, on the dropper's card, in the
// colour chart and over the bottle. The cleaner is now drawn as a spray bottle of blue liquid whose nozzle reaches out
// past the bottle's side, limewater as clear liquid in a glass, and neither emoji shows anywhere.
TEST_F(E152001011, TheGlassCleanerIsASprayBottleAndLimewaterIsClear) {
    const List<String> standIns{"🧴", "🥛"};
    const auto showsAStandIn = [&](const String& text) {
        return standIns.any([&](const String& emoji) { return contains(text, emoji); });
    };
    const auto pictureOf = [](Shared<Texture> picture) { return picture && picture->atlas ? picture->atlas : picture; };
    for (int number = 1; number < 5; ++number) {
        driver.tap("Btn_AcidNext");
        driver.wait(1.1f);
    }
    for (int number = 5; number <= 6; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(driver.isVisible("LiquidLabel_" + toText(number)));
        EXPECT_FALSE(showsAStandIn(driver.get<Text3D>("LiquidLabel_" + toText(number))->text)) << "over the bottle";
        for (const auto& [words, ink] : paintedTexts(*pictureOf(driver.get<Image>("AcidSource")->sprite())))
            EXPECT_FALSE(showsAStandIn(words)) << "on the card";
        const Shared<Texture> drawing = Assets::find<Texture>("SolutionDrawing_" + toText(number));
        ASSERT_TRUE(drawing);
        driver.tap("Btn_ColorTable");
        const String chart = "ChartSolutionPicture_" + toText(number);
        ASSERT_TRUE(driver.isVisible(chart));
        EXPECT_EQ(pictureOf(driver.get<Image>(chart)->sprite()), pictureOf(drawing));
        EXPECT_FALSE(showsAStandIn(driver.tree()));
        const Bitmap painted = drawing->pixels();
        // Its picture alone, the bottom row first: where it is painted, and where in blue.
        int left = painted.width(), top = -1, blue = 0, lowLeft = painted.width(), highLeft = painted.width();
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const Color c = painted.pixel(x, y);
                if (c.a < 0.5f) continue;
                left = std::min(left, x), top = std::max(top, y);
                blue += c.b > c.r + 0.3f && c.a > 0.9f;
                (y < painted.height() / 2 ? lowLeft : highLeft) =
                    std::min(y < painted.height() / 2 ? lowLeft : highLeft, x);
            }
        }
        if (number == 5) {
            EXPECT_GT(blue, painted.width() * painted.height() / 12) << "the cleaner's blue liquid";
            EXPECT_LT(highLeft, lowLeft - painted.width() / 10) << "the spray's nozzle past the bottle's side";
        } else {
            // The glass's middle lets the card through: the liquid is clear, not white as milk.
            const Color middle = painted.pixel(painted.width() / 2, painted.height() * 2 / 5);
            EXPECT_LT(middle.a, 0.6f) << "clear liquid";
            EXPECT_GT(top, painted.height() * 3 / 4) << "the glass's rim above it";
        }
        driver.tap("Btn_CloseChart");
        if (number == 5) {
            driver.tap("Btn_AcidNext");
            driver.wait(1.1f);
        }
    }
}

TEST_F(E152001011, WellsTakeTheTableColourOfTheirIndicatorAndSolution) {
    EXPECT_EQ(driver.get<Text>("Message")->text(), manager().Textarray[0]);
    driver.wait(5);
    driver.waitFor([&] { return manager().TextCanvasGroup->alpha() == 0; }, "the opening to go", 20);

    drop("BeakerGlass", 12);
    EXPECT_EQ(well(12), "Indicator_1") << "beet alone";
    EXPECT_EQ(manager().BeakerList[12], 1);
    drop("AcidGlass", 12);
    EXPECT_EQ(well(12), "Beat_0") << "beet in vinegar";

    // A solution alone, then red cabbage on it: the table's colour of the base.
    for (int page = 0; page < 5; ++page) {
        driver.tap("Btn_AcidNext");
        driver.wait(1.1f);
    }
    EXPECT_EQ(manager().AcidIndex, 6);
    EXPECT_FALSE(manager().AcidActive) << "paging lets the dropper go";
    EXPECT_TRUE(driver.isVisible("Btn_AcidBefore"));
    drop("AcidGlass", 20);
    EXPECT_EQ(well(20), "Solution_6");
    EXPECT_LT(distance(driver.find("AcidSpoid")->position(), driver.find("Wells/20")->position()), 0.3f)
        << "the dropper flew to the well";
    driver.tap("Btn_LiquidNext");
    driver.wait(0.3f);
    driver.tap("Btn_LiquidNext");
    driver.wait(0.6f);
    EXPECT_EQ(manager().beakerIndex, 3);
    EXPECT_TRUE(driver.find("LiquidImage_3")->active());
    EXPECT_FALSE(driver.find("LiquidImage_2")->active());
    drop("BeakerGlass", 20);
    EXPECT_EQ(well(20), "Cabbage_5");

    driver.tap("Btn_ColorTable");
    EXPECT_TRUE(driver.isVisible("ColorChart"));
    driver.tap("Btn_CloseChart");
    EXPECT_FALSE(driver.find("ColorChart")->active());

    driver.tap("Btn_SelectClear");
    EXPECT_FALSE(manager().Select);
    driver.tap("Wells/20");
    EXPECT_EQ(well(20), "Clear");
    EXPECT_EQ(manager().LiquidList[20], 0);
    EXPECT_EQ(well(12), "Beat_0") << "only the tapped well";
    driver.tap("Btn_SelectClear");
    EXPECT_TRUE(manager().Select);

    driver.tap("Btn_AllClear");
    EXPECT_EQ(well(12), "Clear");
    EXPECT_EQ(manager().BeakerList[12], 0);
    EXPECT_EQ(manager().beakerIndex, 3) << "the pages stay";
}

/// On a taller screen, as a 16:10 tablet's, the colour chart still covers the droppers' cards below it whole: none of
/// their paging buttons peeks out half under it.
class E152001011OnA16To10Tablet : public E152001011 {
protected:
    void SetUp() override {
        driver.checksScreen = Driver::ScreenChecks::Always;
        E152001011::SetUp();
    }
    const ScreenSize screen{1280, 800};
};

TEST_F(E152001011OnA16To10Tablet, TheColourChartCoversTheCardsBelowIt) {
    driver.tap("Btn_ColorTable");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("ColorChart"));
    EXPECT_FALSE(driver.isVisible("Btn_LiquidNext"));
}

/// There the message panel lies where the chart's upper part stands: it gives way while the chart is open rather than
/// show half under it, and comes back as the chart closes.
TEST_F(E152001011OnA16To10Tablet, TheMessageGivesWayToTheColourChart) {
    driver.tap("Btn_SelectClear");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("Message"));
    driver.tap("Btn_ColorTable");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("ColorChart"));
    EXPECT_FALSE(driver.isVisible("Message"));
    driver.tap("Btn_ColorTable");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("ColorChart"));
    EXPECT_TRUE(driver.isVisible("Message"));
}

/// On a 21:9 phone the droppers' cards lie beside the colour chart, and the cue to page back above them gives way to
/// it rather than show half under it.
class E152001011OnAWidePhone : public E152001011 {
protected:
    void SetUp() override {
        driver.checksScreen = Driver::ScreenChecks::Always;
        E152001011::SetUp();
    }
    const ScreenSize screen{2400, 1080};
};

/// There the droppers' cards in the bottom corners stand out beside the open chart with their page buttons: they give
/// way while it is open, and come back as it closes.
TEST_F(E152001011OnAWidePhone, TheDroppersCardsGiveWayToTheColourChart) {
    driver.tap("Btn_ColorTable");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("ColorChart"));
    for (const char* part : {"Btn_LiquidNext", "Btn_AcidNext", "LiquidSource", "AcidSource"})
        EXPECT_FALSE(driver.isVisible(part)) << part;
    driver.tap("Btn_CloseChart");
    driver.wait(0.5f);
    for (const char* part : {"Btn_LiquidNext", "Btn_AcidNext", "LiquidSource", "AcidSource"})
        EXPECT_TRUE(driver.isVisible(part)) << part;
}

TEST_F(E152001011OnAWidePhone, TheCueToPageBackGivesWayToTheColourChart) {
    driver.tap("Btn_LiquidNext");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("BeakerCue"));
    driver.tap("Btn_ColorTable");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("ColorChart"));
    EXPECT_FALSE(driver.isVisible("BeakerCue"));
}

/// Each dropper's card holds its page buttons whole, none across its edge, from 4:3 to 21:9.
TEST(E152001011Cards, HoldTheirPageButtons) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e152001011");
        driver.until("Btn_Quit");
        driver.marker("Indicator");
        driver.tap("Btn_LiquidNext");
        driver.tap("Btn_AcidNext");
        driver.wait(1.2f);
        for (const auto [card, button] :
             {std::pair("BeakerCard", "Btn_LiquidBefore"), std::pair("BeakerCard", "Btn_LiquidNext"),
              std::pair("AcidCard", "Btn_AcidBefore"), std::pair("AcidCard", "Btn_AcidNext")}) {
            ASSERT_TRUE(driver.isVisible(button)) << button;
            const Rect on = *Sight::screenArea(*driver.find(card)), area = *Sight::screenArea(*driver.find(button));
            EXPECT_TRUE(area.x >= on.x && area.y >= on.y && area.max().x <= on.max().x && area.max().y <= on.max().y)
                << button << " at " << width << " x " << height;
        }
    }
}

TEST_F(E152001011, PagingStopsAtTheEndsAndTheOpeningComesOnce) {
    for (int page = 0; page < 3; ++page) driver.tap("Btn_LiquidNext");
    driver.wait(0.6f);
    EXPECT_EQ(manager().beakerIndex, 4);
    EXPECT_FALSE(driver.find("Btn_LiquidNext")->active());
    manager().LiquidNextButton();  // as a stray binding would
    EXPECT_EQ(manager().beakerIndex, 4) << "no page past the last";
    for (int page = 0; page < 3; ++page) driver.tap("Btn_LiquidBefore");
    driver.wait(0.6f);
    EXPECT_EQ(manager().beakerIndex, 1);
    EXPECT_FALSE(driver.find("Btn_LiquidBefore")->active());
    EXPECT_FALSE(driver.find("BeakerCue")->active());
    EXPECT_NEAR(driver.find("BeakerMark")->localPosition().x, -12, 0.01f);

    // A well that is not one of the plate's is ignored.
    manager().LiquidObjClick();
    manager().LiquidTray(driver.find("Plate"));
    EXPECT_FALSE(manager().move);

    driver.wait(8);
    EXPECT_EQ(manager().TextCanvasGroup->alpha(), 1) << "paging stopped the opening's hiding";
    driver.tap("Btn_SelectClear");
    driver.tap("Btn_SelectClear");
    EXPECT_EQ(manager().TextCanvasGroup->alpha(), 0);
    driver.marker("-");
    driver.wait(1);
    driver.marker("Indicator");
    driver.wait(1.5f);
    EXPECT_EQ(manager().TextCanvasGroup->alpha(), 0) << "the opening only once";
}

// The preview of dropping the indicator draws the well plate that the title's emblem shows, where a test tube stood
// for it.
TEST(E152001011Catalogue, TheDroppingPreviewDrawsTheWellPlate) {
    Driver driver;
    expectDrawnPreviews(driver, "e152001011", 3, {{0, ""}});
    expectDrawnPreviewWordsReadable("e152001011", 0);
}

}  // namespace
}  // namespace vq::app::e152001011
