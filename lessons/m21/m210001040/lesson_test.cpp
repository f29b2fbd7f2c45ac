#include <gtest/gtest.h>

#include <utility>

#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210001040/panels.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001040 {

namespace {

void start(Driver& driver) {
    driver.launch("m210001040");
    driver.tap("시작하기");
    driver.marker("RockCard");
    driver.wait(0.5f);
}

Vec3 at(Driver& driver, const char* panel) { return driver.find(panel)->localPosition(); }
float size(Driver& driver, const char* panel) { return driver.find(panel)->localScale().x; }

}  // namespace

// The viewfinder that asks for the card shows the rock printed on it, where its frame stood empty.
TEST(M210001040, TheViewfinderShowsTheCardsRock) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m210001040"), "🪨");
}

// Each card shows its stone drawn as it looks, where a brick, a notebook and a volcano stood for feldspar, biotite and
// basalt, a cut diamond for quartz, an ice cube for calcite and a plain grey stone for granite.
TEST(M210001040, EachCardShowsItsStoneDrawn) {
    Driver driver;
    start(driver);
    const auto drawn = [&](const String& card) {
        ASSERT_TRUE(driver.isVisible(card + "/Picture")) << card;
        const Shared<Texture> picture = driver.get<Image>(card + "/Picture")->sprite();
        EXPECT_EQ(picture->emoji, "") << card << " shows " << picture->emoji;
    };
    for (const char* card : {"Mineral_0", "Mineral_1", "Mineral_2", "Mineral_3"}) drawn(card);
    driver.tap("화강암과 현무암");
    for (const char* card : {"Rock_0", "Rock_1"}) drawn(card);
}

// The row below the cards shows which group stands above it, the chosen one full and the other soft, where both looked
// alike whichever group was shown.
TEST(M210001040, TheRowMarksTheGroupShown) {
    Driver driver;
    start(driver);
    EXPECT_EQ(marker_kit::chosenTab(driver, "Menu", "Btn_Start"), "광물 네 가지");
    for (const char* group : {"🪨 화강암과 현무암", "광물 네 가지", "🪨 화강암과 현무암"}) {
        driver.tap(group);
        EXPECT_EQ(marker_kit::chosenTab(driver, "Menu", "Btn_Start"), group);
    }
    EXPECT_TRUE(driver.isVisible("Rock_0"));
    EXPECT_FALSE(driver.isVisible("Mineral_0"));
}

// The row's way to the minerals, chosen or not, shows a quartz crystal drawn by the lesson before its words, where a
// cut gem stood for the minerals.
TEST(M210001040, TheRowsMineralsShowACrystalOfTheirOwn) {
    Driver driver;
    start(driver);
    const auto expectCrystal = [&](const String& tab) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(driver.isVisible(tab + "/Icon"));
        const Shared<Texture> sign = driver.get<Image>(tab + "/Icon")->sprite();
        EXPECT_EQ(sign->emoji, "");
        EXPECT_FALSE(sign->draw.empty());
        for (const char32_t code : codePoints(driver.text(tab))) EXPECT_FALSE(isPictograph(code)) << driver.text(tab);
    };
    expectCrystal("Minerals_On");
    driver.tap("Btn_Rocks");
    expectCrystal("Btn_Minerals");
}

// The catalogue's first two previews draw the four minerals and the two rocks as their cards do, where a cut diamond
// stood for the minerals and a plain grey stone for granite and basalt.
TEST(M210001040, ThePreviewsDrawTheStonesAsTheCardsDo) {
    Driver driver;
    expectDrawnPreviews(driver, "m210001040", 3, {{0, "주요 광물 네 가지"}, {1, "화강암과 현무암"}});
}

TEST(M210001040, AFourPanelGroupEnlargesOneAndPushesItsPartner) {
    Driver driver;
    start(driver);
    const Vec3 first = at(driver, "Mineral_0"), second = at(driver, "Mineral_1");

    driver.tap("Mineral_1");
    EXPECT_FLOAT_EQ(size(driver, "Mineral_1"), 1.4f);
    const auto& changer = *driver.get<TransformChanger_m210001040>("GroupFour");
    const float aside = changer.changeXpos, back = changer.changeZPos;
    EXPECT_EQ(at(driver, "Mineral_0"), Vec3(-aside, first.y, back));

    driver.tap("Mineral_2");  // the enlargement moves over, and the old partner comes back
    EXPECT_FLOAT_EQ(size(driver, "Mineral_1"), 1);
    EXPECT_FLOAT_EQ(size(driver, "Mineral_2"), 1.4f);
    EXPECT_EQ(at(driver, "Mineral_0"), first);
    EXPECT_EQ(at(driver, "Mineral_3").x, aside);

    driver.tap("Mineral_2");  // the same panel again: all back
    EXPECT_FLOAT_EQ(size(driver, "Mineral_2"), 1);
    EXPECT_EQ(at(driver, "Mineral_3").z, 0);

    driver.tap("Mineral_0");  // an inner partner steps back only
    EXPECT_EQ(at(driver, "Mineral_1"), Vec3(second.x, second.y, back));
}

TEST(M210001040, ATwoPanelGroupOnlyEnlargesAndSwitchingOffPutsItBack) {
    Driver driver;
    start(driver);
    driver.tap("화강암과 현무암");
    driver.tap("Rock_1");
    EXPECT_FLOAT_EQ(size(driver, "Rock_1"), 1.4f);
    driver.tap("Rock_0");
    EXPECT_FLOAT_EQ(size(driver, "Rock_0"), 1.4f);
    EXPECT_FLOAT_EQ(size(driver, "Rock_1"), 1);
    EXPECT_EQ(at(driver, "Rock_1").z, 0);

    // Away and back: at rest, and the first touch on the panel that was enlarged only resets.
    driver.tap("광물 네 가지");
    driver.tap("화강암과 현무암");
    EXPECT_FLOAT_EQ(size(driver, "Rock_0"), 1);
    driver.tap("Rock_0");
    EXPECT_FLOAT_EQ(size(driver, "Rock_0"), 1);
    driver.tap("Rock_0");
    EXPECT_FLOAT_EQ(size(driver, "Rock_0"), 1.4f);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Where the cards rest on the marker, each one's description reads on a small tablet and a large one, in both
// groups, and no card lies on another, and every card lies whole within the screen, also of a 4:3 tablet: the
// descriptions stood 8 pixels high, and on a large 4:3 tablet the outer minerals ran past the screen's sides.
TEST(M210001040, TheCardsDescriptionsReadWhereTheyRest) {
    onEachScreen({{1024, 600}, {1024, 768}, {2732, 2048}}, [](Driver& driver, int width, int height) {
        driver.checksLetterSizes = true;
        start(driver);
        const auto seen = [&](const char* card) {
            EXPECT_TRUE(driver.isVisible(String(card) + "/Text")) << card;
            const Rect area = *Sight::screenArea(*driver.find(card));
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                << card << " runs past the screen's edge, from " << area.x << " to " << area.max().x;
        };
        for (const char* card : {"Mineral_0", "Mineral_1", "Mineral_2", "Mineral_3"}) seen(card);
        driver.tap("화강암과 현무암");
        driver.wait(0.5f);
        for (const char* card : {"Rock_0", "Rock_1"}) seen(card);
    });
}

// With the card taken away, the cards come to rest before the pupil: there too each description reads and every card
// lies whole within the screen, enlarged too, where they stood 11 pixels high on a wide laptop's screen.
TEST(M210001040, TheCardsDescriptionsReadWhereTheyRestWithoutTheMarker) {
    onEachScreen({{1024, 600}, {1366, 768}, {1024, 768}}, [](Driver& driver, int width, int height) {
        const auto within = [&](const String& card) {
            const Rect area = *Sight::screenArea(*driver.find(card));
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                << card << " from " << area.x << " to " << area.max().x << " of " << width;
        };
        start(driver);
        driver.marker("-");
        driver.wait(4);
        for (const auto& [group, cards] :
             {std::pair{"광물 네 가지", List<String>{"Mineral_0", "Mineral_1", "Mineral_2", "Mineral_3"}},
              std::pair{"화강암과 현무암", List<String>{"Rock_0", "Rock_1"}}}) {
            driver.checksLetterSizes = true;
            driver.tap(group);
            driver.wait(0.5f);
            for (const String& card : cards) {
                EXPECT_TRUE(driver.isVisible(card + "/Text")) << card;
                within(card);
            }
            driver.checksLetterSizes = false;  // the partner of the enlarged card steps back, smaller, as on the card
            driver.tap(cards.last());
            driver.wait(1);
            within(cards.last());
            driver.tap(cards.last());
        }
    });
}

// Shown without the card ever laid, the cards read on a small tablet from the moment they appear, where they came up
// small at the card's place and grew for a second into their rest, their letters 11 pixels high meanwhile.
TEST(M210001040, TheCardsShownWithoutTheMarkerReadAtOnce) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("m210001040");
    driver.tap("시작하기");
    driver.tap("Btn_NoMarker");
    for (const char* card : {"Mineral_0", "Mineral_3"}) {
        const String text = String(card) + "/Text";
        ASSERT_TRUE(driver.isVisible(text)) << card;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << card;
    }
    driver.wait(2);
    driver.tap("화강암과 현무암");
    EXPECT_GE(letterPixels(*driver.get<Text>("Rock_0/Text")), ScreenCheck::smallestLetters);
}

// Whichever mineral the pupil enlarges where the cards rest on the marker, the partner that steps aside stays whole
// within the screen, also of a 4:3 tablet, where an outer one was pushed past its side, half cut away.
TEST(M210001040, APushedPartnerStaysWithinTheScreen) {
    onEachScreen({{1024, 768}, {1280, 720}, {2960, 1440}}, [](Driver& driver, int width, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        start(driver);
        for (int enlarged = 0; enlarged < 4; ++enlarged) {
            driver.tap(formatText("Mineral_{0}", enlarged));
            driver.wait(0.5f);
            for (int card = 0; card < 4; ++card) {
                const Rect area = *Sight::screenArea(*driver.find(formatText("Mineral_{0}", card)));
                EXPECT_TRUE(area.x >= 0 && area.max().x <= width)
                    << "Mineral_" << card << " with Mineral_" << enlarged << " enlarged, from " << area.x << " to "
                    << area.max().x << " of " << width;
            }
            driver.tap(formatText("Mineral_{0}", enlarged));
        }
    });
}

// Whichever card the pupil enlarges where the cards rest on the marker, it and the rest stand clear of the exit button
// in the screen's corner, where on a 4:3 tablet the enlarged outer mineral grew up under it.
TEST(M210001040, AnEnlargedCardStaysClearOfTheExitButton) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        const Rect exit = *Sight::screenArea(*driver.find("Btn_Exit"));
        for (const auto& [group, cards] :
             {std::pair{"광물 네 가지", List<String>{"Mineral_0", "Mineral_1", "Mineral_2", "Mineral_3"}},
              std::pair{"화강암과 현무암", List<String>{"Rock_0", "Rock_1"}}}) {
            driver.tap(group);
            for (const String& enlarged : cards) {
                driver.tap(enlarged);
                driver.wait(0.5f);
                for (const String& card : cards)
                    EXPECT_FALSE(Sight::screenArea(*driver.find(card))->overlaps(exit))
                        << card << " with " << enlarged << " enlarged";
                driver.tap(enlarged);
            }
        }
    });
}

// On a small tablet the name and description of the partner that steps back as another mineral is enlarged still read,
// on the marker and off it, also as the pupil turns to the outer one pushed aside: the description stood 11 pixels
// high, and once that read, an outer partner's name and description pushed aside on the card stood under 12 pixels
// high as the pupil turned to it.
TEST(M210001040, APushedPartnersDescriptionReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool onTheCard : {true, false}) {
        Driver driver;
        driver.checksLetterSizes = true;
        driver.checksScreen = Driver::ScreenChecks::Always;
        start(driver);
        if (!onTheCard) {
            driver.marker("-");
            driver.wait(4);
        }
        for (int enlarged = 0; enlarged < 4; ++enlarged) {
            const String partner = formatText("Mineral_{0}/Text", enlarged ^ 1);
            driver.tap(formatText("Mineral_{0}", enlarged));
            driver.wait(0.5f);
            ASSERT_TRUE(driver.isVisible(partner)) << partner;
            EXPECT_GE(letterPixels(*driver.get<Text>(partner)), ScreenCheck::smallestLetters)
                << partner << (onTheCard ? " on the card" : " off the card");
            driver.tap(formatText("Mineral_{0}", enlarged));
        }
    }
}

}  // namespace vq::app::m210001040
