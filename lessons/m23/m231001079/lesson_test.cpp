#include <gtest/gtest.h>

#include "lessons/m23/m231001079/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001079_script {

namespace {

/// From the title past the card, through the introduction, to the sentence mission.
void openTheMission(Driver& driver) {
    driver.launch("m231001079");
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("UI_NotificationPanel"));
    driver.tap("Btn_Start");
    driver.until("UI_NotificationPanel");
    driver.marker("Reflex");
    driver.until("Human_Anatomy");
    driver.marker("-");
    EXPECT_FALSE(driver.isVisible("Btn_MissionStart"));
    driver.until("Btn_MissionStart", 40);
    driver.tap("Btn_MissionStart");
    driver.until("UI_MissionSentences");
}

void sortEveryCard(Driver& driver) {
    for (const char* tag : {"A", "B", "C", "D", "E"}) {
        driver.drag(formatText("Btn_Sentence_{0}/Grip", tag), formatText("Btn_Slot_{0}", tag));
    }
}

/// The mission played through, to the menu that follows it.
void toTheMenuPastTheMission(Driver& driver) {
    openTheMission(driver);
    sortEveryCard(driver);
    driver.untilHidden("UI_Mission_Complete", 6);
}

String groupText(Driver& driver, const char* group) {
    return driver.find(String("UI_DescriptionPanel_Detail/") + group + "/Txt_Description")->get<Text>()->text();
}

/// Presses the right card in each of the three sight trials, after its countdown.
void passTheSightTest(Driver& driver) {
    const auto sight = driver.get<TestSightBehaviour>("UI_Test_Sight");
    for (int trial = 0; trial < 3; ++trial) {
        driver.until("UI_CountDown");
        driver.untilHidden("UI_CountDown", 6);
        EXPECT_EQ(sight->depth, trial);
        const String question = driver.text("Txt_Question");
        if (trial == 0) EXPECT_EQ(question, Util::CARD_KO[sight->answerCard]);
        if (trial == 1) EXPECT_EQ(question, Util::COLOR_KO[sight->answerColor]);
        if (trial == 2)
            EXPECT_EQ(question, Util::COLOR_KO[sight->answerColor] + " " + Util::CARD_KO[sight->answerCard]);
        // The wrong card changes nothing.
        driver.tap(sight->position == 0 ? "Answer_2" : "Answer_1");
        EXPECT_TRUE(driver.isVisible("UI_Test_Sight"));
        driver.wait(0.5f);
        driver.tap(sight->position == 0 ? "Answer_1" : "Answer_2");
    }
}

}  // namespace

TEST(M231001079, SortsTheSentencesOpensThePathsAndTimesBothReactions) {
    Driver driver;
    openTheMission(driver);

    // A card let go over the wrong slot goes home; on its own slot it is placed.
    const Ref<UiRect> card = driver.get<UiRect>("Btn_Sentence_A");
    const Vec2 home = card->anchoredPosition();
    driver.drag("Btn_Sentence_A/Grip", "Btn_Slot_C");
    driver.step();
    EXPECT_EQ(card->anchoredPosition(), home);
    EXPECT_TRUE(driver.isVisible("Btn_Sentence_A"));
    // Let go past the edge of the screen, away from every slot, a card stops whole on its board at the board's left
    // edge, not half over it, from 4:3 to 21:9.
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        driver.stroke("Btn_Sentence_B/Grip", {Vec2(-400, 0)});
        driver.step();
        const Rect seen = *Sight::screenArea(*driver.find("Btn_Sentence_B"));
        const Rect board = *Sight::screenArea(*driver.find("UI_MissionSentences/Img_BG"));
        EXPECT_NEAR(seen.x, board.x, 1) << "at the board's left edge at " << width << " x " << height;
        EXPECT_EQ(board.intersection(seen), seen) << "wholly on the board at " << width << " x " << height;
        EXPECT_TRUE(driver.isVisible("Btn_Sentence_B"));
    }
    // Let go on the skip button, a card would hide it: it goes back to where it was taken, and the button works.
    const Ref<UiRect> last = driver.get<UiRect>("Btn_Sentence_C");
    const Vec2 taken = last->anchoredPosition();
    EXPECT_TRUE(driver.isVisible("Btn_Skip"));
    driver.drag("Btn_Sentence_C/Grip", "Btn_Skip");
    driver.step();
    EXPECT_EQ(last->anchoredPosition(), taken);
    EXPECT_TRUE(driver.isVisible("Btn_Sentence_C"));
    // So does a card let go half on a slot, with the finger beside it.
    const Ref<UiRect> beside = driver.get<UiRect>("Btn_Sentence_D");
    const Vec2 before = beside->anchoredPosition();
    driver.stroke("Btn_Sentence_D/Grip", {Vec2(0, 200 * Canvas::of(beside->node())->root().scaleFactor())});
    driver.step();
    EXPECT_EQ(beside->anchoredPosition(), before);
    sortEveryCard(driver);
    driver.until("UI_Mission_Complete");

    // The menu after two seconds: a unit's next button leads to its example page, then back to the menu.
    driver.untilHidden("UI_Mission_Complete", 4);
    EXPECT_TRUE(driver.isVisible("Btn_Menu_B"));
    driver.tap("Btn_Menu_B");
    driver.until("Txt_Reflection_B");
    EXPECT_EQ(driver.get<Animator>("Anatomy")->state().name, "Spinal");
    driver.tap("UI_DescriptionPanel_Detail/Btn_Next");
    EXPECT_EQ(driver.text("Txt_Reflection_B/Txt_Title"), "척수반사의 예");
    EXPECT_EQ(groupText(driver, "Txt_Reflection_B"), "\"손가락이 가시에 찔리면 손을 움츠린다.\"");
    driver.tap("UI_DescriptionPanel_Detail/Btn_Next");
    driver.until("Btn_Menu_B");
    EXPECT_FALSE(driver.isVisible("UI_DescriptionPanel_Detail"));
    EXPECT_EQ(groupText(driver, "Txt_Reflection_B"),
              "자극 → 감각 기관 → 감각 신경 → 반사 중추(척수) → 운동 신경 → 운동 기관 → 반응");
    EXPECT_TRUE(ButtonPressBehaviour::Instance()->pressed["B"]);
    // The menu has been entered twice: a letter still opens its unit once, and previous on the path page leaves it.
    driver.tap("Btn_Menu_C");
    driver.until("Txt_Reflection_C");
    driver.tap("UI_DescriptionPanel_Detail/Btn_Previous");
    driver.until("Btn_Menu_C");

    // The sight test: three trials, then the mean in seconds.
    driver.tap("Btn_Skip");
    driver.until("UI_Test_StartPanel");
    EXPECT_FALSE(driver.isVisible("Human_Anatomy"));
    driver.tap("Btn_Test_Sight");
    driver.until("Txt_Guide_Sight");
    EXPECT_FALSE(driver.isVisible("Txt_Guide_Hearing"));
    driver.tap("Btn_GuideStart");
    passTheSightTest(driver);
    driver.until("UI_Test_Result");
    EXPECT_TRUE(driver.isVisible("Txt_Result_Sight"));
    EXPECT_FALSE(driver.isVisible("Txt_Result_Hearing"));
    // Each trial runs from the cards' showing to the right press, the wrong press and a wait between.
    const auto seconds = [&] { return std::stof(driver.text("Txt_Result_Time").substr(0, 4)); };
    EXPECT_GT(seconds(), 0.5f);
    EXPECT_LT(seconds(), 1.5f);

    // The hearing test: the button waits for the sound, three times.
    driver.tap("Btn_Test_Exit");
    driver.until("UI_Test_StartPanel");
    driver.tap("Btn_Test_Hearing");
    driver.until("Txt_Guide_Hearing");
    driver.tap("Btn_GuideStart");
    driver.until("UI_Test_Hearing");
    const auto heard = driver.get<Button>("Btn_Heard");
    for (int trial = 0; trial < 3; ++trial) {
        EXPECT_FALSE(heard->interactable);
        driver.waitFor([&] { return heard->interactable; }, "the sound", 6);
        driver.wait(0.3f);
        driver.tap("Btn_Heard");
    }
    driver.until("UI_Test_Result");
    EXPECT_TRUE(driver.isVisible("Txt_Result_Hearing"));
    EXPECT_GE(seconds(), 0.3f);
    EXPECT_LT(seconds(), 0.6f);

    // Back from the tests: the model and the menu again.
    driver.tap("Btn_Test_Next");
    driver.until("UI_Test_StartPanel");
    driver.tap("/UI/Btn_Previous");
    driver.until("Human_Anatomy");
    EXPECT_FALSE(driver.isVisible("UI_Test_StartPanel"));
    EXPECT_TRUE(driver.isVisible("Btn_Menu_A") && driver.isVisible("Btn_Skip"));

    // The exit question: no comes back to the menu, yes leaves.
    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("UI_ExitPanel/Img_BG/Btn_No");
    driver.until("Btn_Menu_A");
    driver.tap("/UI/Btn_Previous");
    driver.until("Btn_Sentence_A");
    driver.tap("Btn_Close");
    driver.tap("UI_ExitPanel/Img_BG/Btn_Yes");
    driver.untilScene("Main");
}

TEST(M231001079, ALetterChosenBesideTheTestsPutsThemAwayAndOpensItsUnitOnTheModel) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    // From the start page: the unit's page stands alone, not under the tests' window.
    driver.tap("Btn_Skip");
    driver.until("UI_Test_StartPanel");
    driver.tap("Btn_Menu_A");
    driver.until("Txt_Reflection_A");
    EXPECT_FALSE(driver.isVisible("UI_Test_StartPanel"));
    EXPECT_TRUE(driver.isVisible("Human_Anatomy"));
    driver.tap("UI_DescriptionPanel_Detail/Btn_Previous");
    driver.until("Btn_Skip");

    // In a sight trial's countdown: its cards do not come after, and the test starts again at its first trial.
    driver.tap("Btn_Skip");
    driver.tap("Btn_Test_Sight");
    driver.tap("Btn_GuideStart");
    driver.until("UI_CountDown");
    driver.tap("Btn_Menu_D");
    driver.until("Txt_Reflection_D");
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("UI_CountDown") || driver.isVisible("UI_Test_Sight"));
    EXPECT_TRUE(driver.isVisible("Human_Anatomy"));
    driver.tap("UI_DescriptionPanel_Detail/Btn_Next");
    driver.tap("UI_DescriptionPanel_Detail/Btn_Next");
    driver.tap("Btn_Skip");
    driver.tap("Btn_Test_Sight");
    driver.tap("Btn_GuideStart");
    driver.until("UI_Test_Sight", 6);
    EXPECT_EQ(driver.get<TestSightBehaviour>("UI_Test_Sight")->depth, 0);
}

// Each count down to a sight trial stands on the tests' page, where it dimmed the desk under the model's hint to turn
// and pinch it, which the tests had put away; the trial's cards show at once over the count's end.
TEST(M231001079, EachCountdownOfTheSightTestStandsOnTheTestsPage) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    driver.tap("Btn_Skip");
    driver.tap("Btn_Test_Sight");
    driver.tap("Btn_GuideStart");
    const auto sight = driver.get<TestSightBehaviour>("UI_Test_Sight");
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE(trial);
        driver.until("UI_CountDown");
        // The page lets nothing of the hint through.
        const Ref<Image> page = driver.find("UI_CountDown")->get<Image>();
        ASSERT_TRUE(page);
        EXPECT_FLOAT_EQ(page->color.a, 1);
        EXPECT_FALSE(driver.isVisible("Static_UI_Canvas/Guide"));
        EXPECT_FALSE(driver.isVisible("Human_Anatomy"));
        driver.waitFor([&] { return sight->node().activeInHierarchy(); }, "the trial", 6);
        driver.step();
        EXPECT_TRUE(driver.isVisible("Answer_1") && driver.isVisible("Answer_2"));
        driver.tap(sight->position == 0 ? "Answer_1" : "Answer_2");  // the count's end no longer covers them
    }
    driver.until("UI_Test_Result");
}

// The hint to turn and pinch the model and the model's touches go with the model into the tests and the avatars'
// part, where the hint stayed over the desk above an avatar's contents and a drag beside the tests' page turned the
// hidden model; back on the menu they return with it.
TEST(M231001079, TheModelsHintAndTouchesLeaveWithItForTheTestsAndComeBack) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    const Ref<Node> pivot = driver.find("Pivot");
    // From the desk at the screen's right edge, beside the menu's row, which the tests' start page leaves uncovered.
    auto dragTurns = [&] {
        const Quat before = pivot->localRotation();
        driver.strokeAt({1272, 100}, {{-120, 0}, {-120, 0}});
        driver.wait(0.3f);
        return angleBetween(before, pivot->localRotation()) > 1;
    };
    EXPECT_TRUE(driver.isVisible("Static_UI_Canvas/Guide/Hint"));
    EXPECT_TRUE(dragTurns()) << "on the menu";
    for (const bool contents : {false, true}) {
        SCOPED_TRACE(contents ? "an avatar's contents" : "the tests' start page");
        driver.tap("Btn_Skip");
        driver.until("UI_Test_StartPanel");
        if (contents) {
            driver.tap("Btn_Contents");
            driver.tap("Btn_Select");
            driver.until("UI_Contents_Menu");
        }
        EXPECT_FALSE(driver.isVisible("Human_Anatomy"));
        EXPECT_FALSE(driver.isVisible("Static_UI_Canvas/Guide/Hint"));
        EXPECT_FALSE(dragTurns());
        driver.tap("/UI/Btn_Previous");
        driver.until("Btn_Menu_A");
        EXPECT_TRUE(driver.isVisible("Human_Anatomy"));
        EXPECT_TRUE(driver.isVisible("Static_UI_Canvas/Guide/Hint"));
        EXPECT_TRUE(dragTurns()) << "back on the menu";
    }
}

// Declining the exit question on the tests' start page brought the menu back under that page, its skip button over
// the page's window: the menu comes back alone, the skip button offered clear of any page, and opens the tests again.
TEST(M231001079, NoToTheExitQuestionOnTheTestsBringsTheMenuBackAlone) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    driver.tap("Btn_Skip");
    driver.until("UI_Test_StartPanel");
    driver.tap("/UI/Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("UI_ExitPanel/Img_BG/Btn_No");
    driver.untilHidden("UI_ExitPanel");
    driver.until("/UI/Btn_Skip");
    EXPECT_FALSE(driver.isVisible("UI_Test_StartPanel"));
    EXPECT_TRUE(driver.isVisible("Btn_Menu_A"));
    EXPECT_TRUE(driver.isVisible("Human_Anatomy"));
    EXPECT_TRUE(driver.isVisible("Static_UI_Canvas/Guide/Hint")) << "the model's hint comes back with it";
    driver.tap("/UI/Btn_Skip");
    driver.until("UI_Test_StartPanel");
}

// Back from the avatars, the menu stands alone: the avatar's page, its close button and the avatar leave with the
// tests, and the mission then played again has its cards clear of that close button.
TEST(M231001079, BackFromTheAvatarsPutsTheirPartAway) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    driver.tap("Btn_Skip");
    driver.tap("Btn_Contents");
    driver.until("UI_Avatar");
    driver.tap("/UI/Btn_Previous");
    driver.until("Btn_Menu_A");
    for (const char* part : {"UI_Avatar", "Btn_Test_Close"}) EXPECT_FALSE(driver.isVisible(part)) << part;
    EXPECT_TRUE(driver.isVisible("Human_Anatomy"));

    // And so do the contents once an avatar is chosen, with the notice that comes after.
    driver.tap("Btn_Skip");
    driver.tap("Btn_Contents");
    driver.tap("Btn_Select");
    driver.until("UI_Contents_Menu");
    driver.tap("Toggle_Teapot");
    driver.tap("Toggle_Center");
    driver.until("Small_Teapot");
    driver.tap("/UI/Btn_Previous");
    driver.wait(1);
    for (const char* part : {"UI_Contents_Menu", "UI_Contents_Notice", "UI_Detail_Small", "Female", "Btn_Test_Close"})
        EXPECT_FALSE(driver.isVisible(part)) << part;
    driver.tap("/UI/Btn_Previous");
    driver.until("Btn_Sentence_B");
    sortEveryCard(driver);
    driver.until("UI_Mission_Complete");
}

/// While the hand of the guide at the top bobs, it stays on the guide's plate and on the screen, from 4:3 to 21:9.
TEST(M231001079, TheGuidesHandBobsOnItsPlate) {
    const auto sizes = {std::pair(1024, 768), std::pair(2960, 1848), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int, int height) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the hand is asked below
        driver.launch("m231001079");
        driver.tap("Btn_Start");
        driver.until("UI_NotificationPanel");
        driver.marker("Reflex");
        driver.until("Hand");
        driver.wait(3);  // the bobbing begins
        float highest = 0, lowest = float(height);
        for (int look = 0; look < 40; ++look) {
            driver.wait(0.1f);
            const Rect hand = *Sight::screenArea(*driver.find("Guide/HandSlot/Hand"));
            const Rect plate = *Sight::screenArea(*driver.find("Guide"));
            highest = std::max(highest, hand.max().y);
            lowest = std::min(lowest, hand.max().y);
            EXPECT_LE(hand.max().y, plate.max().y) << "at " << look;
            EXPECT_GE(hand.min().y, plate.min().y) << "at " << look;
        }
        EXPECT_LE(highest, float(height));
        EXPECT_GT(highest - lowest, 4) << "it bobs";
    });
}

// The card is looked for once the title has given way to the marker's guide, whose step brings the lesson's close and
// capture buttons: shown on the title, it skipped that step.
TEST(M231001079, TheCardIsLookedForFromTheGuideOn) {
    Driver driver;
    driver.launch("m231001079");
    EXPECT_THROW(driver.marker("Reflex"), std::exception) << "no card is looked for on the title";
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("Human_Anatomy"));
    driver.tap("Btn_Start");
    driver.until("UI_NotificationPanel");
    driver.marker("Reflex");
    driver.until("Human_Anatomy");
    EXPECT_TRUE(driver.isVisible("Btn_Close") && driver.isVisible("Btn_ScreenCapture"));
}

TEST(M231001079, TheCardIsFoundAgainAfterTheExitQuestion) {
    Driver driver;
    driver.launch("m231001079");
    driver.tap("Btn_Start");
    driver.until("UI_NotificationPanel");
    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("UI_ExitPanel/Img_BG/Btn_No");
    driver.until("UI_NotificationPanel");
    driver.marker("Reflex");
    driver.until("Human_Anatomy");
}

TEST(M231001079, AnAvatarShowsAReflexWithItsPagesAndPicture) {
    Driver driver;
    openTheMission(driver);
    sortEveryCard(driver);
    driver.until("UI_Mission_Complete");
    driver.untilHidden("UI_Mission_Complete", 4);
    driver.tap("Btn_Skip");
    driver.tap("Btn_Contents");
    driver.until("UI_Avatar");
    driver.tap("Toggle_Male");
    driver.tap("Btn_Select");
    driver.until("Male");
    EXPECT_FALSE(driver.isVisible("Female"));
    driver.until("UI_Contents_Notice");

    // No stimulus chosen: the views only close the panels.
    driver.tap("Toggle_Bottom");
    EXPECT_FALSE(driver.isVisible("UI_Description"));

    driver.tap("Toggle_Dust");
    driver.tap("Toggle_Center");
    driver.until("Small_Dust");
    EXPECT_FALSE(driver.isVisible("Small_Teapot"));
    driver.tap("Toggle_Bottom");
    driver.until("UI_Description");
    EXPECT_TRUE(driver.isVisible("Large_Dust"));
    EXPECT_EQ(driver.text("UI_Description/Text"), ContentsManager::Instance().GetContents("Dust")->textString[0]);
    // The next page waits for the bell, then the page's narration starts.
    EXPECT_FALSE(driver.get<Button>("Btn_Description_Next")->interactable);
    driver.waitFor([&] { return driver.get<Button>("Btn_Description_Next")->interactable; }, "the bell", 3);
    EXPECT_TRUE(driver.find("Sounds_Dust_02")->active());
    driver.tap("Btn_Description_Next");
    EXPECT_EQ(driver.text("UI_Description/Text"), ContentsManager::Instance().GetContents("Dust")->textString[1]);
    driver.waitFor([&] { return driver.get<Button>("Btn_Description_Next")->interactable; }, "the bell", 3);
    driver.tap("Btn_Description_Next");
    driver.until("UI_Description_Done");
    driver.tap("Btn_Description_Done");
    EXPECT_TRUE(ContentsManager::Instance().GetContents("Dust")->isComplete);

    // This part's own exit question, opened twice, leaves once.
    driver.tap("Btn_Test_Close");
    driver.until("UI_Test_Exit");
    driver.tap("UI_Test_Exit/Img_BG/Btn_No");
    EXPECT_FALSE(driver.isVisible("UI_Test_Exit"));
    driver.tap("Btn_Test_Close");
    driver.tap("UI_Test_Exit/Img_BG/Btn_Yes");
    driver.untilScene("Main");
}

TEST(M231001079, TheResultShowsTheSecondsComponentAndItsHundredths) {
    const std::pair<float, const char*> cases[] = {
        {0.457f, "0.45초"}, {0.9f, "0.90초"},   {1, "01.00초"},    {1.235f, "01.23초"},
        {12.5f, "12.50초"}, {65.3f, "05.30초"}, {60.4f, "0.40초"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ReflexBehaviour::resultText(seconds), text) << seconds;
    EXPECT_EQ(SentenceBehaviour::tagOf("Btn_Sentence_A"), "A");
    EXPECT_EQ(SentenceBehaviour::tagOf("Btn_Slot_B_2"), "B");
    EXPECT_EQ(stopwatchText(3.27f), "03:27");
}

TEST(M231001079, TheContentListMarksEachReflexOnce) {
    ContentsManager list;
    list.Initialize();
    EXPECT_EQ(list.GetContentSize(), 4);
    EXPECT_EQ(list.GetContents("Lemon")->textString.size(), 3);
    EXPECT_FALSE(list.GetContents("Nothing"));
    list.SetCompleteState(make<Contents>(*list.GetContents("Dust")));  // an equal record is not in the list
    EXPECT_EQ(list.GetCompleteContentsCount(), 0);
    for (const char* id : {"Teapot", "Dust", "Light"}) list.SetCompleteState(String(id));
    EXPECT_FALSE(list.isAllComplete());
    list.SetCompleteState(list.GetContents("Lemon"));
    EXPECT_TRUE(list.isAllComplete());
}

// Whichever letter the pupil opens, on a tablet or a phone, the path that lights up on the model shows clear of the
// unit's panel beside it and of the hint above it: the brain at the head's top, the nerves along the arms.
TEST(M231001079, EachUnitsPathLightsUpClearOfThePanelAndTheHint) {
    const auto sizes = {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int) {
        toTheMenuPastTheMission(driver);
        for (const char* tag : {"A", "B", "C", "D", "E"}) {
            driver.tap(formatText("Btn_Menu_{0}", tag));
            driver.until(formatText("Txt_Reflection_{0}", tag));
            driver.wait(3);  // the whole path has lit up
            const Rect panel = *Sight::screenArea(*driver.find("UI_DescriptionPanel_Detail"));
            const Rect hint = *Sight::screenArea(*driver.find("Static_UI_Canvas/Guide"));
            int lit = 0;
            for (const char* path :
                 {"Path_Sense", "Path_Spinal", "Path_Medulla", "Path_Midbrain", "Path_Brain", "Path_Motor"}) {
                if (!driver.isVisible(path)) continue;
                ++lit;
                const Rect seen = *Sight::screenArea(*driver.find(path));
                EXPECT_FALSE(seen.overlaps(panel)) << tag << ": " << path << " runs under the panel";
                EXPECT_FALSE(seen.overlaps(hint)) << tag << ": " << path << " runs under the hint";
            }
            EXPECT_EQ(lit, 3) << tag;
            driver.tap("UI_DescriptionPanel_Detail/Btn_Previous");
            driver.until(formatText("Btn_Menu_{0}", tag));
        }
    });
}

// The lit nerves run up the arms from the hands and over the shoulders to the middle of the body, where the spinal
// cord lights, where they stood as two sticks in the air beside the arms, reaching past the hands and to neither the
// shoulders nor the centre.
TEST(M231001079, TheNervesRunOnTheModelFromTheHandsToTheCentre) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    driver.tap("Btn_Menu_B");
    driver.until("Txt_Reflection_B");
    driver.wait(3);
    const Rect body = *Sight::screenArea(*driver.find("Anatomy/Body"));
    const Rect spine = *Sight::screenArea(*driver.find("Path_Spinal"));
    const float middle = spine.x + spine.width / 2;
    for (const char* path : {"Path_Sense", "Path_Motor"}) {
        ASSERT_TRUE(driver.isVisible(path)) << path;
        const Rect nerve = *Sight::screenArea(*driver.find(path));
        EXPECT_GE(nerve.x, body.x - 1) << path << " stands out beside the model";
        EXPECT_LE(nerve.max().x, body.max().x + 1) << path << " stands out beside the model";
        EXPECT_TRUE(nerve.x <= middle && middle <= nerve.max().x) << path << " stops short of the centre";
        EXPECT_GE(nerve.max().y, spine.max().y) << path << " stops below the shoulders";
    }
}

// A reaction whose centre lies in the head lights the way up to it from where the nerves meet at the shoulders, where
// the centre glowed alone with a gap of the neck between it and the nerves.
TEST(M231001079, EachCentreInTheHeadMeetsTheNerves) {
    Driver driver;
    toTheMenuPastTheMission(driver);
    for (const auto [tag, centre] : {std::pair("A", "Path_Brain"), std::pair("C", "Path_Medulla"),
                                     std::pair("D", "Path_Midbrain"), std::pair("E", "Path_Brain")}) {
        driver.tap(formatText("Btn_Menu_{0}", tag));
        driver.until(formatText("Txt_Reflection_{0}", tag));
        driver.wait(3);
        ASSERT_TRUE(driver.isVisible(centre)) << tag;
        const Rect lit = *Sight::screenArea(*driver.find(centre));  // y up
        for (const char* nerve : {"Path_Sense", "Path_Motor"})
            EXPECT_LE(lit.y, Sight::screenArea(*driver.find(nerve))->max().y)
                << tag << ": " << centre << " over " << nerve;
        driver.tap("UI_DescriptionPanel_Detail/Btn_Previous");
        driver.until(formatText("Btn_Menu_{0}", tag));
    }
}

// Chosen beside the tests, the page of friends to choose covers the screen to its foot, the menu's row gone from under
// it, where the camera's bare picture showed below it as a band across the screen.
TEST(M231001079, ThePageOfFriendsCoversTheScreenWhole) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int width, int height) {
        toTheMenuPastTheMission(driver);
        driver.tap("Btn_Skip");
        driver.until("UI_Test_StartPanel");
        driver.tap("Btn_Contents");
        driver.until("UI_Avatar");
        EXPECT_FALSE(driver.isVisible("Btn_Menu_A"));
        const Rect page = *Sight::screenArea(*driver.find("UI_Avatar"));  // y up
        EXPECT_LE(page.y, 1) << width << " x " << height;
        EXPECT_GE(page.max().y, float(height) - 1) << width << " x " << height;
    });
}

// After each reaction the friend stands whole on the screen, its name and all, clear of the contents' menu, from 4:3 to
// 21:9: moved back from the hot teapot on a tablet, it stood with its arm and name under the menu.
TEST(M231001079, TheFriendStandsClearOfTheMenuAfterEachReaction) {
    onEachScreen({{1024, 768}, {1280, 720}, {2520, 1080}}, [](Driver& driver, int width, int height) {
        toTheMenuPastTheMission(driver);
        driver.tap("Btn_Skip");
        driver.tap("Btn_Contents");
        driver.until("UI_Avatar");
        driver.tap("Toggle_Male");
        driver.tap("Btn_Select");
        driver.until("UI_Contents_Menu");
        for (const char* stimulus : {"Teapot", "Dust", "Light", "Lemon"}) {
            SCOPED_TRACE(stimulus);
            driver.tap(formatText("Toggle_{0}", stimulus));
            driver.tap("Toggle_Top");
            driver.wait(1.5f);
            Sight::lookAgain();
            const Rect friendSeen = *Sight::screenArea(*driver.find("Male"));
            const Rect menu = *Sight::screenArea(*driver.find("UI_Contents_Menu"));
            EXPECT_FALSE(friendSeen.overlaps(menu)) << width << " x " << height;
            EXPECT_GE(friendSeen.x, 0);
            EXPECT_LE(friendSeen.max().x, float(width));
            driver.tap("Toggle_Top");
        }
    });
}

}  // namespace vq::app::m231001079_script
