#include <gtest/gtest.h>

#include "lessons/m21/m210002003/chapters.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002003 {

namespace {

struct Cards {
    Driver driver;

    Cards() {
        driver.launch("m210002003");
        driver.tap("시작하기");
    }

    Ref<AudioSource> chat() { return driver.get<AudioSource>("ChatSound"); }
    String chatClip() { return chat()->clip() ? chat()->clip()->name() : String(); }
    bool talking(const char* person) { return driver.get<Animator>(person)->state().isName("talk"); }
    bool lit(const char* light) { return driver.get<Light>(light)->enabled(); }
};

}  // namespace

TEST(M210002003, ASituationPlaysItsConversationAndThenOffersItsLaw) {
    Cards cards;
    auto& driver = cards.driver;
    driver.marker("SchoolCard");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Sign_0_0"));
    EXPECT_TRUE(driver.get<Outline>("Sign_0_0")->enabled());
    EXPECT_TRUE(driver.isVisible("GuidePopup"));
    EXPECT_FALSE(driver.isVisible("Btn_Legal"));
    EXPECT_TRUE(cards.lit("Light_0"));
    EXPECT_EQ(driver.get<AudioSource>("BGSound")->clip()->name(), "bg_0");

    // The characters take turns, and the law is offered at the end.
    driver.tap("없어진 필통");
    EXPECT_FALSE(driver.isVisible("Sign_0_1"));
    EXPECT_FALSE(driver.isVisible("GuidePopup"));
    EXPECT_EQ(cards.chatClip(), "chat_0_0");
    EXPECT_TRUE(cards.chat()->isPlaying());
    driver.wait(1);
    EXPECT_TRUE(cards.talking("Person_0_1"));
    EXPECT_FALSE(cards.talking("Person_0_2"));
    driver.wait(1.7f);
    EXPECT_TRUE(cards.talking("Person_0_2"));
    EXPECT_FALSE(cards.talking("Person_0_1"));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.get<Animator>("Person_0_2")->state().isName("surprise"));
    EXPECT_FALSE(driver.isVisible("Btn_Legal"));
    driver.wait(2.5f);
    EXPECT_TRUE(driver.isVisible("Sign_0_1"));
    driver.tap("⚖️ 어떤 법일까?");
    EXPECT_EQ(driver.get<RawImage>("LegalImage")->texture->name(), "law_0_0");
    EXPECT_FALSE(driver.isVisible("Sign_0_1"));
    driver.tap("닫기");
    EXPECT_TRUE(driver.isVisible("Sign_0_1"));

    // This chapter's second situation lets its animation start the sound.
    driver.tap("허락 없이 올린 사진");
    EXPECT_EQ(cards.chatClip(), "chat_0_0");
    EXPECT_FALSE(cards.chat()->isPlaying());
    driver.wait(1.2f);
    EXPECT_EQ(cards.chatClip(), "chat_0_1");
    EXPECT_TRUE(cards.chat()->isPlaying());

    // A lost marker pauses the situation; found again, it goes on, and the buttons wait for its end.
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(cards.chat()->isPlaying());
    EXPECT_FALSE(driver.get<Animator>("Chapter_0")->enabled());
    driver.marker("SchoolCard");
    driver.wait(0.3f);
    EXPECT_TRUE(cards.chat()->isPlaying());
    EXPECT_FALSE(driver.isVisible("Sign_0_0"));
    driver.wait(4.5f);
    EXPECT_TRUE(driver.isVisible("Sign_0_0"));
    driver.tap("⚖️ 어떤 법일까?");
    EXPECT_EQ(driver.get<RawImage>("LegalImage")->texture->name(), "law_0_1");
    driver.tap("닫기");

    // Another card switches the chapter, its background and its light.
    driver.marker("-");
    driver.marker("ShopCard");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Sign_2_2"));
    EXPECT_FALSE(driver.isVisible("Sign_0_0"));
    EXPECT_TRUE(cards.lit("Light_2"));
    EXPECT_EQ(driver.get<AudioSource>("BGSound")->clip()->name(), "bg_2");
    EXPECT_FALSE(driver.isVisible("Btn_Legal"));
    driver.tap("신분증 확인");
    driver.wait(5.6f);
    driver.tap("⚖️ 어떤 법일까?");
    EXPECT_EQ(driver.get<RawImage>("LegalImage")->texture->name(), "law_2_2");
    driver.tap("닫기");

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Each conversation is spoken by the two people on its card, in the order in which they talk: the first speaker's
// name is the one over the figure that talks first. The thing that it is about stands on the table while it plays, and
// none of another's: a blue block came up for every situation.
TEST(M210002003, EachConversationIsSpokenByTheTwoPeopleOnItsCard) {
    Cards cards;
    auto& driver = cards.driver;
    const struct {
        const char* card;
        int chapter;
        List<String> people;
    } cardsPeople[] = {
        {"SchoolCard", 0, {"민수", "지현"}}, {"StreetCard", 1, {"할머니", "학생"}}, {"ShopCard", 2, {"점원", "손님"}}};
    for (const auto& [card, chapter, people] : cardsPeople) {
        driver.marker("-");
        driver.marker(card);
        driver.wait(0.5f);
        for (int topic = 0; topic < 3; ++topic) {
            const String sign = formatText("Sign_{0}_{1}", chapter, topic);
            SCOPED_TRACE(sign);
            driver.until(sign, 10);
            driver.tap(sign);
            driver.wait(1.5f);  // the delayed situation starts its sound after a second
            ASSERT_TRUE(driver.isVisible("Caption"));
            // Each line starts with its speaker's name and a colon.
            const List<String> parts = split(driver.text("Caption"), ": ");
            List<String> speakers;
            for (int k = 0; k + 1 < static_cast<int>(parts.size()); ++k) {
                const auto space = parts[k].rfind(' ');
                speakers.add(space == String::npos ? parts[k] : parts[k].substr(space + 1));
            }
            EXPECT_EQ(speakers, people) << driver.text("Caption");
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(driver.isVisible(formatText("Prop_{0}_{1}", chapter, other)), other == topic) << other;
            driver.wait(4.5f);
            for (int other = 0; other < 3; ++other)
                EXPECT_FALSE(driver.isVisible(formatText("Prop_{0}_{1}", chapter, other))) << "at the end, " << other;
        }
    }
}

// The button to the law of the situation comes only with a card and a situation played on it: it stood over the
// request to show a card from the start, and did nothing there.
TEST(M210002003, TheLawsButtonWaitsForACardsSituation) {
    Cards cards;
    auto& driver = cards.driver;
    driver.until("MarkerHint");
    EXPECT_FALSE(driver.isVisible("Btn_Legal"));
    driver.marker("SchoolCard");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Legal"));
    driver.tap("Sign_0_0");
    driver.until("Btn_Legal", 20);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Legal"));
}

// A conversation cut short by another card goes on when its own card comes back, with the situations' signs shown
// again: its words at the foot of the screen lie clear of the signs and of the card's name below them, on each
// screen, where they struck through the signs' second lines.
TEST(M210002003, AConversationGoingOnOverTheSignsLeavesThemToRead) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m210002003");
        driver.tap("시작하기");
        driver.marker("SchoolCard");
        driver.wait(0.5f);
        driver.tap("Sign_0_1");
        driver.wait(1.5f);
        driver.marker("-");
        driver.marker("StreetCard");
        driver.wait(0.5f);
        driver.marker("-");
        driver.marker("SchoolCard");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Caption"));
        const Rect caption = *Sight::screenArea(*driver.find("CaptionBox"));
        for (int topic = 0; topic < 3; ++topic) {
            const String words = formatText("Sign_0_{0}/SignText", topic);
            ASSERT_TRUE(driver.isVisible(words));
            const Rect sign = *Sight::screenArea(*driver.find(words));
            EXPECT_LT(caption.y + caption.height, sign.y) << words << " lies under the conversation's words";
        }
    });
}

/// The request to show a card comes back whenever no card is in view, and goes again with the card.
TEST(M210002003, TheCardRequestReturnsWhenTheCardIsTakenAway) {
    Cards cards;
    auto& driver = cards.driver;
    EXPECT_TRUE(driver.isVisible("MarkerHint"));
    for (const char* card : {"SchoolCard", "SchoolCard", "ShopCard"}) {
        SCOPED_TRACE(card);
        driver.marker(card);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible("MarkerHint"));
        driver.marker("-");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("MarkerHint"));
    }
}

TEST(M210002003, ALostMarkerStopsAPendingPopupAndStartingAgainTurnsTheLightsOff) {
    Cards cards;
    auto& driver = cards.driver;
    driver.marker("StreetCard");
    driver.wait(0.5f);
    const auto manager = driver.get<Manager_m210002003>();
    manager->WaitPopup();  // as a scene event would start it
    driver.wait(0.5f);
    driver.marker("-");
    driver.wait(0.2f);
    driver.marker("StreetCard");
    driver.wait(1.5f);
    EXPECT_FALSE(driver.isVisible("LegalPopupGroup"));

    manager->WaitPopup();
    driver.wait(1.1f);
    EXPECT_TRUE(driver.isVisible("LegalPopupGroup"));  // the image of situation 0 before any was played
    EXPECT_EQ(driver.get<RawImage>("LegalImage")->texture->name(), "law_1_0");
    driver.tap("닫기");

    manager->Init();
    EXPECT_FALSE(cards.lit("Light_1"));
    EXPECT_FALSE(driver.find("Sign_1_0")->active());
    EXPECT_FALSE(driver.get<Outline>("Sign_1_0")->enabled());
    EXPECT_FALSE(driver.get<Outline>("Table_1")->enabled());
}

// On a small tablet the signs of each card's situations, which the pupil taps to choose one, stood 11 pixels high on
// the screen: they read now, from where the card is first seen.
TEST(M210002003, OnASmallTabletTheSituationsSignsRead) {
    const ScreenSize screen(1024, 600);
    Cards cards;
    auto& driver = cards.driver;
    for (const auto& [card, n] : {std::pair{"SchoolCard", 0}, {"StreetCard", 1}, {"ShopCard", 2}}) {
        driver.marker(card);
        driver.wait(0.5f);
        for (int sign = 0; sign < 3; ++sign) {
            const String words = formatText("Sign_{0}_{1}/SignText", n, sign);
            ASSERT_TRUE(driver.isVisible(words)) << words;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(words), *Camera::main()), 12) << words;
        }
        driver.marker("-");
        driver.wait(0.5f);
    }
}

// With all three cards laid across a small tablet's desk the camera stands back to show them, and the situations'
// signs and the names of the people of the card in view still read, where they came to 7 and 8 pixels.
TEST(M210002003, WithAllThreeCardsOnTheDeskTheSignsAndNamesRead) {
    const ScreenSize screen(1024, 600);
    Cards cards;
    auto& driver = cards.driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    for (const char* card : {"SchoolCard", "StreetCard", "ShopCard"}) driver.marker(card);
    driver.wait(1);
    int signs = 0, named = 0;
    for (int n = 0; n < 3; ++n) {
        for (int k = 0; k < 3; ++k) {
            const String words = formatText("Sign_{0}_{1}/SignText", n, k);
            if (!driver.isVisible(words)) continue;
            ++signs;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(words), *Camera::main()), 12) << words;
        }
        for (int person = 1; person <= 2; ++person)
            named += driver.isVisible(formatText("Person_{0}_{1}/Body", n, person));
    }
    EXPECT_EQ(signs, 3);  // those of the card in view, the names checked at each step above
    EXPECT_EQ(named, 2);
    driver.tap("Sign_2_1");
    driver.until("Btn_Legal", 20);
}

// Random play on a small tablet found the signs of the card laid first, leftmost of the three across the desk and
// seen most aslant, just under 12 pixels high.
TEST(M210002003RandomPlay, OnASmallTabletTheSignsOfTheLeftmostCardRead) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("m210002003", {.seed = 39625, .seconds = 26, .letters = true});
}
}  // namespace vq::app::m210002003
