#include <gtest/gtest.h>

#include "lessons/m22/m222002039/gdp.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m222002039 {

namespace {

const Color yellow(1, 0.92156863f, 0.01568628f, 1);
const Color gray(0.5f, 0.5f, 0.5f, 1);
const Color white(1, 1, 1, 1);

Color cardColor(Driver& driver, int card) { return driver.find(formatText("Card_{0}", card))->get<Image>()->color; }

bool gateOpen(Driver& driver) { return driver.find("Gate")->get<Animator>()->getBool("GateOpen"); }

/// The input blockers are clear: the driver never sees them, so wait for them to be switched off.
void untilUnblocked(Driver& driver, const char* block) {
    driver.waitFor([&] { return !driver.find(block)->active(); }, formatText("{0} goes", block), 60);
}

void start(Driver& driver) {
    driver.launch("m222002039");
    driver.until("국내 총생산 카드를 비춰 주세요", 10);
    driver.marker("GdpCard");
    driver.until("Btn_01_01", 60);
    EXPECT_TRUE(driver.isVisible("Popup_Gate"));
    EXPECT_FALSE(gateOpen(driver));
    driver.tap("Btn_01_01");
}

void answer(Driver& driver, int question, const char* button) {
    driver.until(formatText("Quiz_{0}/Buttons/{1}", question, button), 60);
    driver.tap(formatText("Quiz_{0}/Buttons/{1}", question, button));
}

void playMission1(Driver& driver) {
    // A wrong answer leaves the question open and the blank as it was.
    answer(driver, 1, "Btn_X");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Quiz_1"));
    EXPECT_EQ(driver.text("Blank_1"), "(1)");
    answer(driver, 1, "Btn_O");
    EXPECT_EQ(driver.text("Blank_1"), "일정기간 동안(1년)");
    EXPECT_FALSE(driver.isVisible("Quiz_1"));
    answer(driver, 2, "Btn_X");
    EXPECT_EQ(driver.text("Blank_2"), "새로이 생산한");
    answer(driver, 3, "Btn_O");
    EXPECT_EQ(driver.text("Blank_3"), "최종 생산물의 시장가치의 합");
    driver.until("Sheet/Lock", 10);
    driver.waitFor([&] { return gateOpen(driver); }, "the first gate opens", 60);
    EXPECT_FALSE(driver.isVisible("Mission1"));
}

/// The guide's bubble shows when the mission begins; the cards take answers once it goes.
void waitForCards(Driver& driver) {
    driver.until("Guide/Talk", 90);
    driver.untilHidden("Guide/Talk", 10);
    untilUnblocked(driver, "Mission2/Block");
}

void playMission2(Driver& driver) {
    waitForCards(driver);
    EXPECT_EQ(driver.text("Counter/Number"), "3");
    EXPECT_FALSE(gateOpen(driver)) << "the gate shut again for the second mission";
    // Card 5 does not count: saying it does is explained, and the card is open again after the explanation.
    driver.tap("Card_5/Buttons/Btn_In");
    driver.until("Popup_02_03_3", 5);
    driver.untilHidden("Popup_02_03_3", 30);
    EXPECT_EQ(cardColor(driver, 5), white);
    // The right answer on a card that does not count turns it gray and leaves the counter.
    driver.tap("Card_3/Buttons/Btn_Out");
    driver.wait(0.5f);
    EXPECT_EQ(cardColor(driver, 3), gray);
    EXPECT_EQ(driver.text("Counter/Number"), "3");
    for (const auto& [card, left] : {std::pair{7, "2"}, std::pair{2, "1"}}) {
        driver.tap(formatText("Card_{0}/Buttons/Btn_In", card));
        driver.wait(0.5f);
        EXPECT_EQ(cardColor(driver, card), yellow);
        EXPECT_EQ(driver.text("Counter/Number"), left);
    }
    driver.tap("Card_4/Buttons/Btn_In");
    driver.until("Popup_02_04", 5);
    EXPECT_EQ(cardColor(driver, 4), yellow);
    EXPECT_FALSE(driver.isVisible("Card_1"));
    EXPECT_TRUE(driver.isVisible("Mission2/Done"));
    driver.waitFor([&] { return gateOpen(driver); }, "the second gate opens", 60);
}

void choose(Driver& driver, int line, const char* option) {
    driver.tap(formatText("Line_{0}/Choice", line));
    driver.tap(option);
}

void playMission3(Driver& driver) {
    driver.until("Mission3/Guide", 90);
    EXPECT_FALSE(driver.isVisible("Popup_03_02"));
    // Not every choice made: told so, and nothing counts.
    choose(driver, 1, "시장에서 거래되는");
    driver.tap("Btn_Check");
    untilUnblocked(driver, "Mission3/Block");
    EXPECT_EQ(driver.find("Line_1/Choice")->get<Dropdown>()->value(), 0);
    EXPECT_EQ(driver.find("Mission3")->get<Mission3>()->falseCount, 0);
    // A wrong answer is explained, reset, and moves the hint on.
    choose(driver, 1, "시장에서 거래되는");
    choose(driver, 2, "재화와 서비스의 가격");
    choose(driver, 3, "인구");
    driver.tap("Btn_Check");
    driver.until("Sheet/Judging", 5);
    driver.untilHidden("Sheet/Judging", 60);
    EXPECT_EQ(driver.find("Mission3")->get<Mission3>()->falseCount, 1);
    driver.tap("Btn_Hint");
    driver.until("Hint_1", 5);
    EXPECT_FALSE(driver.isVisible("Hint_0"));
    driver.tap("Hint_1/Window/Btn_HideHint");
    driver.untilHidden("Hint_1", 5);
    choose(driver, 1, "시장에서 거래되는");
    choose(driver, 2, "소득이 나뉘는 모습");
    choose(driver, 3, "인구");
    driver.tap("Btn_Check");
    driver.until("Popup_03_03", 60);
}

}  // namespace

// The catalogue's previews draw the gate with its torches, the meaning's sentence with its blanks over the right and
// wrong buttons, the seven cards with their two buttons each and the last mission's lines to choose from, where a door,
// a pencil, a joker and a triangle stood for them as emoji.
TEST(M222002039Catalogue, DrawsTheGateAndTheThreeMissions) {
    Driver driver;
    expectDrawnPreviews(
        driver, "m222002039", 4,
        {{0, "GDP 관문"}, {1, "미션 1 GDP의 뜻"}, {2, "미션 2 GDP에 들어가는 것"}, {3, "미션 3 GDP의 한계"}});
}

TEST(M222002039, PlaysFromItsMarkerThroughTheThreeMissionsToItsExit) {
    Driver driver;
    start(driver);
    EXPECT_EQ(driver.text("Arrow_0/Title"), "GDP의 뜻");
    EXPECT_EQ(driver.text("Arrow_2/Title"), "GDP의 한계");
    playMission1(driver);
    playMission2(driver);
    playMission3(driver);
    driver.until("Btn_ContentExit", 120);
    EXPECT_TRUE(gateOpen(driver));
    EXPECT_FALSE(driver.isVisible("Mission3"));
    driver.tap("Btn_ContentExit");
    driver.untilScene("Main");
}

// On a large tablet the first line's open list lies over the dropdowns of the lines below, which it shuts away: a touch
// there picks from the list.
TEST(M222002039, TheThirdMissionsOpenListShutsAwayTheLinesBelowOnALargeTablet) {
    const ScreenSize screen(2224, 1668);
    Driver driver;
    start(driver);
    playMission1(driver);
    playMission2(driver);
    driver.until("Mission3/Guide", 90);
    untilUnblocked(driver, "Mission3/Block");
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.tap("Line_1/Choice");
    ASSERT_TRUE(driver.isVisible("Dropdown List"));
    driver.wait(0.5f);
}

// The welcome note stands at the right, clear of the gate and its torches on the card, so that the pupil sees the gate
// while reading it: on a 4:3 tablet it lay over half of the gate, and on every screen over some.
TEST(M222002039, TheWelcomeNoteStandsClearOfTheGate) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m222002039");
        driver.until("국내 총생산 카드를 비춰 주세요", 10);
        driver.marker("GdpCard");
        driver.until("Btn_01_01", 60);
        Sight::lookAgain();
        const std::optional<Rect> note = Sight::screenArea(*driver.find("Popup_01_01"));
        ASSERT_TRUE(note);
        for (const char* part : {"Gate", "Torch_L", "Torch_R"}) {
            const std::optional<Rect> model = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(model) << part;
            EXPECT_FALSE(note->overlaps(*model)) << "the note lies over " << part;
        }
    });
}

// On every screen the welcome note breaks its lines between whole phrases: "국내 총생산" and "온 것을" stay on one
// line, where the heading ran "GDP 관문에 온 / 것을 환영해요" and the words "국내 / 총생산(GDP)" parted at a line's
// end.
TEST(M222002039, TheWelcomeNoteKeepsItsPhrasesWhole) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m222002039");
        driver.until("국내 총생산 카드를 비춰 주세요", 10);
        driver.marker("GdpCard");
        driver.until("Btn_01_01", 60);
        Text& title = *driver.get<Text>("Popup_01_01/Title");
        Text& text = *driver.get<Text>("Popup_01_01/Text");
        EXPECT_FALSE(partsOnLines(title, "온", "것을")) << title.text();
        EXPECT_FALSE(partsOnLines(text, "국내", "총생산")) << text.text();
    });
}

// On every screen the cards of the second mission break their lines between whole phrases: "중고 거래", "외국 공장"
// and "우리나라 공장" stay on one line, where the cards read "중고 / 거래로", "외국 / 공장에서" and "우리나라 /
// 공장에서".
TEST(M222002039, TheCardsKeepTheirPhrasesWhole) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        playMission1(driver);
        waitForCards(driver);
        const auto whole = [&](int card, const String& first, const String& second) {
            Text& text = *driver.get<Text>(formatText("Card_{0}/Text", card));
            EXPECT_FALSE(partsOnLines(text, first, second)) << text.text();
            EXPECT_GE(letterPixels(text), ScreenCheck::smallestLetters) << text.text();
        };
        whole(3, "중고", "거래로");
        whole(5, "외국", "공장에서");
        whole(7, "우리나라", "공장에서");
    });
}

// The guide's round portrait beside the cards and the lines of the last mission carries no words too small to read:
// the name along its foot came to 11 pixels on a small tablet.
TEST(M222002039, TheGuidesPortraitCarriesNoWordsTooSmallToRead) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        start(driver);
        playMission1(driver);
        driver.until("Guide/Talk", 90);
        const Ref<Node> guide = driver.find("Mission2/Guide");
        ASSERT_TRUE(driver.isVisible(guide));
        Shared<Texture> portrait = guide->get<Image>()->sprite();
        if (portrait->atlas) portrait = portrait->atlas;
        const float ink = captionInkHeight(*portrait);
        if (ink == 0) return;
        const float shown = Sight::screenArea(*guide)->height / portrait->paintedSize().y;
        // A line of Hangul inks some nine tenths of its letters' height.
        EXPECT_GE(ink * shown / 0.9f, ScreenCheck::smallestLetters) << portrait->caption;
    });
}

TEST(M222002039, AfterTheEndEachArrowPlaysFromItsStep) {
    Driver driver;
    start(driver);
    playMission1(driver);
    playMission2(driver);
    playMission3(driver);
    driver.until("Btn_ContentExit", 120);
    // The last step alone: the exit goes, the gate shuts, and mission 3 starts afresh.
    driver.tap("Arrow_2");
    driver.untilHidden("ContentExit", 5);
    EXPECT_FALSE(gateOpen(driver));
    driver.until("Popup_03_02", 30);
    EXPECT_FALSE(driver.isVisible("Mission2"));
    driver.until("Mission3/Guide", 60);
    EXPECT_EQ(driver.find("Mission3")->get<Mission3>()->falseCount, 0);
    // Then the first again, which leads through all three.
    driver.tap("Arrow_0");
    driver.untilHidden("Mission3", 5);
    driver.until("Btn_01_01", 60);
}

TEST(M222002039, TheMarkerFoundAgainDoesNotRestartTheScript) {
    Driver driver;
    start(driver);
    answer(driver, 1, "Btn_O");
    driver.marker("-");
    driver.wait(1);
    driver.marker("GdpCard");
    driver.wait(1);
    EXPECT_EQ(driver.text("Blank_1"), "일정기간 동안(1년)");
    EXPECT_TRUE(driver.isVisible("Quiz_2"));
}

TEST(M222002039, AFinishedStepsArrowPlaysItAgainAndAnUnfinishedOneDoesNothing) {
    Driver driver;
    start(driver);
    // Step 1 is not finished yet: its arrow changes nothing.
    driver.until("Quiz_1/Buttons/Btn_O", 60);
    driver.tap("Arrow_1");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Quiz_1"));
    answer(driver, 1, "Btn_O");
    answer(driver, 2, "Btn_X");
    answer(driver, 3, "Btn_O");
    waitForCards(driver);
    driver.tap("Card_2/Buttons/Btn_In");
    driver.wait(0.5f);
    // Back to the first step while mission 2 waits: everything is put away and mission 1 starts afresh.
    driver.tap("Arrow_0");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Mission2"));
    EXPECT_FALSE(gateOpen(driver));
    driver.until("Btn_01_01", 60);
    driver.tap("Btn_01_01");
    answer(driver, 1, "Btn_O");
    // The arrow of the step under way, finished before, plays it again from its start.
    driver.tap("Arrow_0");
    driver.until("Btn_01_01", 60);
    driver.tap("Btn_01_01");
    driver.until("Quiz_1/Buttons/Btn_O", 60);
    EXPECT_EQ(driver.text("Blank_1"), "(1)");
    answer(driver, 1, "Btn_O");
    answer(driver, 2, "Btn_X");
    answer(driver, 3, "Btn_O");
    waitForCards(driver);
    EXPECT_EQ(cardColor(driver, 2), white);
    EXPECT_EQ(driver.text("Counter/Number"), "3");
}

}  // namespace vq::app::m222002039
