#include <gtest/gtest.h>

#include "frameworks/task_runner/guide_test.h"
#include "lessons/m22/m221002037/president.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m221002037 {

namespace {

void start(Driver& driver) {
    driver.launch("m221002037");
    driver.until("대통령 카드를 비춰 주세요", 10);
    driver.marker("PresidentCard");
}

void finishTheOath(Driver& driver) {
    driver.until("ConfirmButton", 60);
    EXPECT_TRUE(driver.isVisible("Oath"));
    driver.tap("ConfirmButton");
}

void dropAllCards(Driver& driver) {
    driver.until("Card_1", 30);
    driver.wait(0.5f);
    for (int card = 1; card <= 6; ++card) driver.drag(formatText("Card_{0}", card), "DropBox");
}

void answerTheQuiz(Driver& driver) {
    driver.until("Btn_O", 60);
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("Text1"), "대통령은 법률을 집행하기 위해 필요한 사항에 관하여 대통령령을 발할 수 있다.");
    driver.tap("Btn_X");  // either answer shows the same explanation
    driver.wait(1);
    EXPECT_EQ(driver.text("Text3"), "정답:O");
    EXPECT_TRUE(driver.isVisible("Text2"));
}

int signsShown(Driver& driver, const char* sign) {
    int count = 0;
    for (int i = 1; i <= 20; ++i) {
        if (driver.find(formatText("minister_{0}/Sign/{1}", i, sign))->activeInHierarchy()) ++count;
    }
    return count;
}

void vote(Driver& driver, const char* title) {
    driver.until("Btn_Vote", 90);
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("VotePopup/Window/Title"), title);
    driver.tap("Btn_Vote");
    driver.wait(0.5f);
    const int yes = signsShown(driver, "AgressVoteUI");
    EXPECT_TRUE(yes == 16 || yes == 17) << yes;
    EXPECT_EQ(signsShown(driver, "DisagressVoteUI"), 20 - yes);
    driver.wait(5);
    EXPECT_EQ(signsShown(driver, "AgressVoteUI") + signsShown(driver, "DisagressVoteUI"), 0);
}

}  // namespace

TEST(M221002037, PlaysFromItsMarkerThroughTheThreeStepsToItsExit) {
    Driver driver;
    start(driver);
    finishTheOath(driver);

    dropAllCards(driver);
    answerTheQuiz(driver);
    driver.until("Bubble_5", 60);
    driver.until("Bubble_8", 30);
    EXPECT_TRUE(driver.isVisible("Bubble_5"));
    driver.until("Item_9", 30);
    driver.until("ConfirmButton", 90);
    driver.tap("ConfirmButton");

    driver.until("Conference", 30);
    EXPECT_FALSE(driver.isVisible("Task"));
    vote(driver, "청년 추가 고용 장려금");
    vote(driver, "청년 주거안정 정책");
    driver.until("Btn_Finish", 90);
    driver.tap("Btn_Finish");
    driver.untilScene("Main");
}

TEST(M221002037, CardsAndQuizDoneBeforeTheirNarrationEndsDoNotHoldTheScript) {
    Driver driver;
    start(driver);
    finishTheOath(driver);

    driver.until("Card_1", 30);
    driver.wait(0.5f);
    // All six in while the narration still asks for them.
    for (int card = 1; card <= 5; ++card) driver.drag(formatText("Card_{0}", card), "DropBox");
    EXPECT_TRUE(driver.find("Card_5")->isInside(driver.find("Slots")));
    driver.drag("Card_6", "DropBox");
    const Ref<AudioSource> voice = task_runner::SoundManager::Instance()->channel(SOUND_TYPE::VOICE);
    ASSERT_TRUE(voice->isPlaying()) << "the narration that asks for the cards has ended already";
    EXPECT_EQ(task_runner::clipName(*voice->clip()), "SV_Scene3_15");
    driver.untilHidden("EndingPopup", 30);

    // The quiz answered and closed at once, before the narration that waits for it has ended.
    driver.until("Btn_O", 30);
    driver.wait(0.5f);
    driver.tap("Btn_O");
    driver.wait(0.3f);
    ASSERT_FALSE(task_runner::TaskCoroutines::IsPaused) << "the script waits for the quiz already";
    driver.tap("Btn_Close");
    driver.until("Bubble_5", 60);
    driver.until("ConfirmButton", 120);
}

TEST(M221002037, TheProgressMenuGoesBackToAnyStepReached) {
    Driver driver;
    start(driver);
    finishTheOath(driver);
    // A card dropped beside the box glides back and can be dragged again.
    driver.until("Card_1", 30);
    driver.wait(0.5f);
    const Vec2 home = driver.find("Card_1")->get<UiRect>()->anchoredPosition();
    driver.drag("Card_1", "Title");
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Card_1")->get<UiRect>()->anchoredPosition(), home);
    EXPECT_EQ(driver.find("Card_1")->parent()->name(), "Cards");

    dropAllCards(driver);
    driver.until("Btn_O", 60);
    driver.wait(0.5f);
    driver.tap("Btn_O");
    driver.wait(0.6f);
    driver.tap("Btn_Close");  // closed while the answer is read out: the script goes on at once
    driver.until("ConfirmButton", 120);
    driver.tap("ConfirmButton");
    driver.until("Btn_Vote", 90);
    driver.wait(0.5f);

    // From the meeting back to the roles: the cards again, the meeting gone.
    driver.tap("대통령의 역할");
    driver.until("Card_1", 30);
    EXPECT_FALSE(driver.isVisible("Conference"));
    EXPECT_FALSE(driver.isVisible("VotePopup"));
    EXPECT_EQ(driver.get<task_runner::ProgressMenuController>()->CurrentProgressStep(), 2);

    // And back to the oath, which plays again.
    driver.tap("취임 선서");
    driver.until("ConfirmButton", 60);
    EXPECT_TRUE(driver.isVisible("Oath"));
    EXPECT_FALSE(driver.isVisible("EndingPopup"));
    driver.tap("ConfirmButton");
    dropAllCards(driver);
    driver.until("Btn_O", 60);

    driver.tap("Btn_Exit");
    driver.tap("예");
    driver.untilScene("Main");
}

// The viewfinder that asks for the card shows the building printed on it, where its frame stood empty.
TEST(M221002037, TheViewfinderShowsTheCardsBuilding) {
    Driver driver;
    EXPECT_EQ(task_runner::viewfinderPictureAtStart(driver, "m221002037"), "🏛️");
}

// While the ministers vote, the meeting's card keeps to its heading, where it held an empty band below it as tall as
// the line that had been said.
TEST(M221002037, WhileTheMinistersVoteTheMeetingsCardHoldsNoEmptyBand) {
    Driver driver;
    start(driver);
    finishTheOath(driver);
    dropAllCards(driver);
    answerTheQuiz(driver);
    driver.tap("Btn_Close");
    driver.until("ConfirmButton", 120);
    driver.tap("ConfirmButton");
    driver.until("Btn_Vote", 90);
    driver.wait(0.5f);
    Sight::lookAgain();
    const Rect card = *Sight::screenArea(*driver.find("PresidentPopup/Panel"));
    const Rect heading = *Sight::screenArea(*driver.find("PresidentPopup/Panel/Heading"));
    EXPECT_LT(heading.y - card.y, 40) << "below the heading " << heading.y - card.y << " pixels of the card are empty";
    driver.tap("Btn_Vote");
    driver.until("첫 번째 안건이 찬성 다수로 통과되었습니다.", 10);
}

/// From 4:3 to 21:9 the window of the cards to sort lies below the capture and exit buttons at the top right, and holds
/// its cards and its box.
class M221002037OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M221002037OnEachScreen, TheCardsWindowKeepsClearOfTheCornersButtons) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    start(driver);
    finishTheOath(driver);
    driver.until("Card_1", 30);
    const Rect window = *Sight::screenArea(*driver.find("EndingPopup/Window"));
    for (const char* button : {"Common/Btn_Capture", "Common/Btn_Exit"}) {
        const Rect both = window.intersection(*Sight::screenArea(*driver.find(button)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the window meets " << button;
    }
    for (const char* part : {"Card_1", "Card_6", "DropBox", "EndingPopup/Window/Title"}) {
        const Rect inner = *Sight::screenArea(*driver.find(part));
        EXPECT_EQ(window.intersection(inner), inner) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M221002037OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

// On a small tablet the speech bubbles of the president's work read as they pop up, where their words stood just
// under 12 pixels high at the start of the pop.
TEST(M221002037, TheRolesBubblesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    start(driver);
    finishTheOath(driver);
    dropAllCards(driver);
    answerTheQuiz(driver);
    for (int bubble = 5; bubble <= 8; ++bubble) driver.until(formatText("Bubble_{0}", bubble), 60);
}

// While the four roles stand on the card, the president at his desk and the citizens before him stand whole above
// it, where the roles in one column raised the card over the desk and all but the president's head.
TEST(M221002037, TheRolesCardLeavesThePresidentAndTheCitizensInSight) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        finishTheOath(driver);
        dropAllCards(driver);
        answerTheQuiz(driver);
        driver.tap("Btn_Close");
        driver.until("Bubble_8", 60);
        driver.wait(1);
        Sight::lookAgain();
        const float card = Sight::screenArea(*driver.find("RolePopup/Panel"))->max().y;  // its top, counted from below
        List<String> parts = {"Task/Desk", "TaskAnim/Body", "TaskAnim/Head"};
        for (int citizen = 1; citizen <= 5; ++citizen) parts.add(formatText("Citizen_{0}/Head", citizen));
        for (const String& part : parts) {
            const std::optional<Rect> drawn = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(drawn) << part << " is not drawn";
            EXPECT_GE(drawn->y, card) << part << " lies under the roles' card";
        }
    });
}

}  // namespace vq::app::m221002037
