#include <gtest/gtest.h>

#include <set>

#include "engine/render/drawn_record.h"
#include "frameworks/content_phase/managers.h"
#include "frameworks/safety_kit/explain.h"
#include "frameworks/safety_kit/pupil_test.h"
#include "lessons/c00/c000300111/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300111 {

using safety_kit::Frax_Manager_Explain;

/// From the launch to the explanation, by the index's way to it.
static void toTheExplanation(Driver& driver) {
    driver.launch("c000300111");
    driver.untilScene("#01.Index");
    driver.wait(1);
    driver.tap("정리하기");
    driver.untilScene("#2_SCENE_Explain", 10);
}

/// From the launch to the quiz's situations, by the index's way to the explanation.
static void toTheSituations(Driver& driver) {
    toTheExplanation(driver);
    driver.until("시작하기", 40);
    driver.tap("시작하기");
    driver.until("자전거를 타기 전에", 3);
}

/// The explanation from the index: the presenter's four steps, then the matching quiz by touch.
TEST(BicycleExplain, ThePresenterLeadsToAQuizThatLocksAnsweredPicturesAndWrongPicks) {
    Log::record();
    Driver driver;
    driver.launch("c000300111");
    driver.untilScene("#01.Index");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("체험하기"));
    driver.tap("정리하기");
    driver.untilScene("#2_SCENE_Explain", 10);
    driver.until("자전거를 안전하게 타는 방법을 함께 알아봐요!", 5);
    driver.until("타기 전에는 헬멧을 쓰고, 브레이크와 바퀴를 살펴봐요.", 10);
    driver.until("길에서는 벨로 알리고, 방향을 바꿀 때는 손신호를 해요. 횡단보도에서는 내려서 끌고 건너요.", 15);
    driver.until("시작하기", 10);
    EXPECT_FALSE(driver.isVisible("타기 전에는 헬멧을 쓰고, 브레이크와 바퀴를 살펴봐요."));
    driver.tap("시작하기");
    driver.until("자전거를 타기 전에", 3);
    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();

    EXPECT_FALSE(driver.isVisible("헬멧을 써요"));  // the pictures wait for a topic
    driver.tap("자전거를 타기 전에");
    driver.until("헬멧을 써요", 3);
    driver.tap("헬멧을 써요");
    driver.wait(1.2f);
    EXPECT_ANY_THROW(driver.tap("헬멧을 써요"));  // answered once: it no longer takes a touch
    driver.tap("브레이크를 살펴봐요");
    driver.wait(1.2f);
    EXPECT_EQ(explain->correctCount(), 2);

    driver.tap("길을 달릴 때");
    driver.until("벨을 울려 알려요", 3);
    driver.tap("두 손을 놓고 타요");  // wrong: the description, and everything locked until it closes
    driver.until("길에서는 벨로 알리고 손신호로 가는 쪽을 알려요.", 3);
    EXPECT_ANY_THROW(driver.tap("벨을 울려 알려요"));
    EXPECT_ANY_THROW(driver.tap("횡단보도에서"));
    EXPECT_EQ(explain->correctCount(), 2);
    driver.tap("확인");
    driver.untilHidden("길에서는 벨로 알리고 손신호로 가는 쪽을 알려요.", 3);
    driver.tap("벨을 울려 알려요");
    driver.wait(1.2f);
    driver.tap("손신호를 해요");
    driver.wait(1.2f);
    EXPECT_EQ(explain->correctCount(), 4);

    driver.tap("횡단보도에서");
    driver.until("내려서 끌고 건너요", 3);
    driver.tap("내려서 끌고 건너요");
    driver.until("🎉 모두 맞혔어요!", 3);
    EXPECT_EQ(explain->correctCount(), 5);
    EXPECT_EQ(Log::count("cannot start a routine"), 0) << "the last picture closes the quiz without a fault";
    driver.tap("처음 화면");
    driver.untilScene("#01.Index", 10);
}

/// The presenter was an emoji, 🧑‍🏫 as large as the words beside her: she stands drawn whole, from her shoes to
/// her hair, taller than wide, at each of her places beside the steps.
TEST(BicycleExplain, ThePresenterIsAWholeFigureNotEmoji) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(width);
        const ScreenSize screen(width, height);
        Driver driver;
        toTheExplanation(driver);
        for (const char* words :
             {"자전거를 안전하게 타는 방법을 함께 알아봐요!", "타기 전에는 헬멧을 쓰고, 브레이크와 바퀴를 살펴봐요."}) {
            driver.until(words, 15);
            driver.wait(1);
            SCOPED_TRACE(words);
            safety_kit::expectTheDrawnPresenterClearOf(driver, "Intro_Texts");
        }
    }
}

/// The marks that the pupil has earned stay: the chosen situation's dot, the ⭕ on each right picture and the ❌ on a
/// wrong one, where each went a second after its touch, and a right picture, no longer on, was open to a touch again
/// once a wrong pick's description closed.
TEST(BicycleExplain, TheMarksOfTheAnswersStay) {
    Driver driver;
    toTheSituations(driver);
    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();
    const auto markOf = [&](const char* picture) {
        return driver.get<Image>(formatText("{0}/Picture_Mark", picture))->sprite();
    };
    driver.tap("자전거를 타기 전에");
    driver.until("헬멧을 써요", 3);
    driver.tap("헬멧을 써요");
    driver.tap("브레이크를 살펴봐요");
    driver.tap("이어폰을 끼고 타요");  // wrong
    driver.until("타기 전에는 헬멧을 쓰고 브레이크를 꼭 살펴봐요.", 3);
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Topic_Before/Topic_Mark"));
    for (const char* right : {"Picture_A", "Picture_B"}) {
        EXPECT_TRUE(driver.isVisible(formatText("{0}/Picture_Mark", right))) << right;
        EXPECT_EQ(markOf(right), explain->oxSprite[0]) << right;
    }
    EXPECT_TRUE(driver.isVisible("Picture_D/Picture_Mark"));
    EXPECT_EQ(markOf("Picture_D"), explain->oxSprite[1]);
    driver.tap("확인");
    driver.untilHidden("타기 전에는 헬멧을 쓰고 브레이크를 꼭 살펴봐요.", 3);
    EXPECT_ANY_THROW(driver.tap("헬멧을 써요"));  // answered: it stays closed to a touch
    EXPECT_TRUE(driver.isVisible("Picture_A/Picture_Mark"));
    EXPECT_EQ(explain->correctCount(), 2);
}

/// The quiz's pictures and the marks on them carry no words too small to read: each picture's name along its foot, and
/// the mark's under its ⭕ or ❌, came to 7 pixels on a small tablet. The card under each picture names it.
TEST(BicycleExplain, ThePicturesAndTheirMarksCarryNoWordsTooSmallToRead) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        toTheSituations(driver);
        driver.tap("자전거를 타기 전에");
        driver.until("헬멧을 써요", 3);
        driver.tap("헬멧을 써요");
        driver.tap("이어폰을 끼고 타요");  // wrong
        driver.wait(1.2f);
        for (const char* picture : {"Picture_A", "Picture_B", "Picture_C", "Picture_D"}) {
            for (const char* part : {"Picture_Image", "Picture_Mark"}) {
                const Ref<Node> node = driver.find(formatText("{0}/{1}", picture, part));
                if (!driver.isVisible(node)) continue;
                Shared<Texture> drawn = node->get<Image>()->sprite();
                if (drawn->atlas) drawn = drawn->atlas;
                // Of one colour with and without its words: a card's colour follows from its words.
                PictureStandIn named = *drawn;
                named.color = Color::hex(0x5aa9f0);
                const Rect box = *Sight::screenArea(*node);
                const Vec2 painted = drawn->paintedSize();  // kept whole within its box
                const float ink = captionInkHeight(named) * std::min(box.width / painted.x, box.height / painted.y);
                // A line of Hangul inks some nine tenths of its letters' height.
                EXPECT_TRUE(ink == 0 || ink / 0.9f >= ScreenCheck::smallestLetters)
                    << picture << "/" << part << ": " << drawn->caption << ", " << ink;
            }
        }
    });
}

/// Nine of the quiz's twelve pictures were emoji, a bell for ringing it, a slipper for riding in slippers, a traffic
/// light for crossing without looking at it: each of the three situations lays out four drawn pictures under their
/// words, no emoji among them.
TEST(BicycleExplain, TheQuizsPicturesAreDrawnNotEmoji) {
    Driver driver;
    toTheSituations(driver);
    std::set<String> seen;
    for (const char* situation : {"자전거를 타기 전에", "길을 달릴 때", "횡단보도에서"}) {
        driver.tap(situation);
        driver.wait(0.6f);
        for (const char* picture : {"Picture_A", "Picture_B", "Picture_C", "Picture_D"}) {
            const String words = driver.text(String(picture) + "/Picture_Text");
            SCOPED_TRACE(words);
            Shared<Texture> drawn = driver.get<Image>(String(picture) + "/Picture_Image")->sprite();
            ASSERT_TRUE(drawn);
            if (drawn->atlas) drawn = drawn->atlas;
            EXPECT_TRUE(drawn->emoji.empty()) << drawn->emoji;
            EXPECT_FALSE(drawn->draw.empty()) << "drawn";
            seen.insert(words);
        }
    }
    EXPECT_EQ(seen.size(), 12u) << "the twelve pictures, each under its own words";
}

/// The mark that a touch brings up in the corner keeps clear of the quiz's state line, whose left end its words
/// covered.
TEST(BicycleExplain, TheTouchMarkKeepsClearOfTheStateLine) {
    Driver driver;
    toTheSituations(driver);
    driver.tap("자전거를 타기 전에");
    driver.until("헬멧을 써요", 3);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Touch_Mark"));
    EXPECT_FALSE(
        Sight::screenArea(*driver.find("Touch_Mark"))->overlaps(*Sight::screenArea(*driver.find("State_Line"))));
}

/// The story video from the index: its end keeps the last frame with the way on to the explanation.
TEST(BicycleExplain, TheStoryVideoEndsOnItsButtonsAndLeadsToTheExplanation) {
    Driver driver;
    driver.launch("c000300111");
    driver.untilScene("#01.Index");
    driver.wait(1);
    driver.tap("생각하기");
    driver.untilScene("Lobby", 10);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("영상을 다 봤어요"));
    driver.until("영상을 다 봤어요", 10);
    driver.tap("다시 보기");
    driver.untilHidden("영상을 다 봤어요", 2);
    driver.until("영상을 다 봤어요", 12);
    driver.tap("정리하기");
    driver.untilScene("#2_SCENE_Explain", 10);
}

/// Back on the index from the explanation, a card tapped while the screen still brightens: that way out is not taken
/// yet, and the index stays lit and takes the next tap.
TEST(BicycleExplain, ACardTappedWhileTheIndexBrightensLeavesItLit) {
    Driver driver;
    toTheExplanation(driver);
    driver.wait(1);
    driver.tap("Btn_Home");
    driver.untilScene("#01.Index", 10);
    const Ref<content_phase::Frax_SceneFade> fade = content_phase::Frax_SceneManager::Instance()->sceneFade;
    driver.wait(0.1f);
    ASSERT_TRUE(fade->IsFading());
    driver.tap("정리하기");
    driver.wait(2);
    EXPECT_EQ(Scenes::activeName(), "#01.Index");
    EXPECT_LT(driver.get<Image>("Curtain")->color.a, 0.1f);
    EXPECT_TRUE(driver.isVisible("정리하기"));
    driver.tap("정리하기");
    driver.untilScene("#2_SCENE_Explain", 10);
}

}  // namespace vq::app::c000300111
