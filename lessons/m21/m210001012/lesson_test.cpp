#include <gtest/gtest.h>

#include "lessons/m21/m210001012/items.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marks.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001012 {

namespace {

void start(Driver& driver) {
    driver.launch("m210001012");
    driver.tap("시작하기");
    driver.marker("CellCard");
    driver.wait(1);
}

/// The captions of the button that the pupil sees, at least one.
List<Ref<Text>> shownCaptions(Driver& driver, const char* button) {
    List<Ref<Text>> shown;
    for (const Ref<Text>& text : driver.find(button)->getAllInChildren<Text>())
        if (driver.isVisible(text->node())) shown.add(text);
    return shown;
}

}  // namespace

TEST(M210001012, AnItemIsSeenInThreeViewsByTheStepButtonsAndByZooming) {
    Driver driver;
    start(driver);
    const auto manager = driver.get<Manager_m210001012>("Manager");
    EXPECT_TRUE(driver.isVisible("FirstPopup"));
    EXPECT_FALSE(driver.isVisible("Default_0"));

    driver.tap("Btn_Item_0");
    EXPECT_EQ(manager->current_index, 0);
    EXPECT_FALSE(driver.isVisible("IntroGroup"));
    EXPECT_TRUE(driver.isVisible("Default_0"));
    EXPECT_FALSE(driver.isVisible("Default_1"));
    EXPECT_TRUE(driver.isVisible("RightPress_0"));
    EXPECT_TRUE(driver.isVisible("Btn_Step2_0"));
    EXPECT_FALSE(driver.isVisible("Btn_Step2_1"));
    EXPECT_TRUE(driver.isVisible("HandGuide"));
    EXPECT_EQ(driver.text("ItemName"), "양파 표피");

    driver.tap("Btn_ZoomOut");  // the first view is the widest
    EXPECT_EQ(manager->current_zoom_step, 0);
    EXPECT_FALSE(driver.get<AudioSource>("ZoomSound")->isPlaying());

    driver.tap("Btn_Step2_0");
    EXPECT_TRUE(driver.isVisible("Picture_0"));
    EXPECT_FALSE(driver.isVisible("Default_0"));
    EXPECT_TRUE(driver.isVisible("RightPress_1"));
    EXPECT_FALSE(driver.isVisible("RightPress_0"));
    EXPECT_FALSE(driver.isVisible("HandGuide"));

    driver.tap("Btn_ZoomIn");
    EXPECT_EQ(manager->current_zoom_step, 2);
    EXPECT_TRUE(driver.isVisible("Nucleus_0"));
    EXPECT_FALSE(driver.isVisible("Picture_0"));
    driver.tap("Btn_ZoomIn");  // already the closest
    EXPECT_EQ(manager->current_zoom_step, 2);

    driver.tap("Btn_ZoomOut");
    driver.tap("Btn_ZoomOut");
    EXPECT_TRUE(driver.isVisible("Default_0"));
    EXPECT_TRUE(driver.get<AudioSource>("LoopSound")->isPlaying());  // the first item's own sound

    // The other item: its own views and step button; the guide shows only once.
    driver.tap("Btn_Other_1");
    EXPECT_EQ(manager->current_index, 1);
    EXPECT_FALSE(driver.get<AudioSource>("LoopSound")->isPlaying());
    EXPECT_TRUE(driver.isVisible("Default_1"));
    EXPECT_FALSE(driver.isVisible("Default_0"));
    EXPECT_TRUE(driver.isVisible("Btn_Step2_1"));
    EXPECT_FALSE(driver.isVisible("Btn_Step2_0"));
    EXPECT_FALSE(driver.isVisible("HandGuide"));
    driver.tap("Btn_Step3");
    EXPECT_TRUE(driver.isVisible("Nucleus_1"));
    EXPECT_FALSE(driver.isVisible("Nucleus_0"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001012, ARightAnswerOpensTheNextQuestionAndTheLastBringsAllTheAnswers) {
    Driver driver;
    start(driver);
    driver.tap("Btn_Item_0");
    driver.tap("Btn_Quiz");
    EXPECT_TRUE(driver.isVisible("Question_0_0"));

    driver.tap("No_0_0");  // wrong: the question stays open after the popup
    EXPECT_TRUE(driver.isVisible("WrongPopup"));
    EXPECT_FALSE(driver.isVisible("FirstPopup"));
    EXPECT_FALSE(driver.get<Collider2D>("Yes_0_0")->enabled());
    driver.wait(1.1f);
    EXPECT_FALSE(driver.isVisible("WrongPopup"));
    EXPECT_TRUE(driver.get<Collider2D>("Yes_0_0")->enabled());
    EXPECT_TRUE(driver.isVisible("Question_0_0"));

    driver.tap("Yes_0_0");
    EXPECT_TRUE(driver.isVisible("CorrectPopup"));
    driver.wait(1.1f);
    EXPECT_FALSE(driver.isVisible("Question_0_0"));
    EXPECT_TRUE(driver.isVisible("Question_0_1"));

    // A wrong answer to the last question still brings the answers after both delays.
    driver.tap("Yes_0_1");
    driver.wait(1.1f);
    EXPECT_TRUE(driver.isVisible("Question_0_1"));
    EXPECT_FALSE(driver.isVisible("AllAnswer_0"));
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("AllAnswer_0"));
    EXPECT_TRUE(driver.isVisible("NextInducePopup"));
    driver.tap("Btn_AnswerClose_0");
    EXPECT_FALSE(driver.isVisible("AllAnswer_0"));
    driver.tap("No_0_1");
    driver.wait(1.1f);
    EXPECT_TRUE(driver.isVisible("Question_0_2"));

    // Choosing another item while a popup is up cancels its follow-up, and the quiz starts from its first question.
    driver.tap("Btn_Other_1");
    EXPECT_FALSE(driver.isVisible("NextInducePopup"));
    driver.tap("Btn_Quiz");
    EXPECT_TRUE(driver.isVisible("Question_1_0"));
    driver.tap("Yes_1_0");
    EXPECT_TRUE(driver.isVisible("WrongPopup"));
    driver.tap("Btn_Other_0");
    driver.wait(1.5f);
    EXPECT_FALSE(driver.isVisible("Question_1_0"));
    driver.tap("Btn_Quiz");
    EXPECT_TRUE(driver.isVisible("Question_0_0"));
    EXPECT_FALSE(driver.isVisible("Question_0_2"));
    driver.tap("Yes_0_0");  // its buttons answer again
    EXPECT_TRUE(driver.isVisible("CorrectPopup"));
}

// The first hint and the invitation to the other item each leave after their few seconds, where both stayed over the
// top of the screen for the rest of the lesson.
TEST(M210001012, TheFirstHintAndTheInvitationLeaveByThemselves) {
    Driver driver;
    start(driver);
    EXPECT_TRUE(driver.isVisible("FirstPopup"));
    driver.tap("Btn_Item_0");
    driver.wait(4.5f);
    EXPECT_FALSE(driver.isVisible("FirstPopup"));

    driver.tap("Btn_Quiz");
    for (const char* answer : {"Yes_0_0", "No_0_1"}) {
        driver.tap(answer);
        driver.wait(1.1f);
    }
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("NextInducePopup"));
    driver.wait(4.5f);
    EXPECT_FALSE(driver.isVisible("NextInducePopup"));
    EXPECT_TRUE(driver.isVisible("AllAnswer_0"));
}

/// The hint to zoom, on the screen, lies flat on it whichever way the camera looks, and reads in full over the card.
TEST(M210001012, TheZoomHintReadsInFullOnTheScreen) {
    Driver driver;
    start(driver);
    driver.tap("Btn_Item_0");
    driver.wait(1);
    const Ref<Text> hand = driver.get<Text>("Hand");
    const std::optional<Rect> drawn = Sight::screenArea(hand->node());
    ASSERT_TRUE(drawn);
    const float scale = hand->canvas()->scaleFactor();  // screen pixels to a unit of the canvas
    EXPECT_GT(drawn->width, 0.9f * hand->layout().size().x * scale);
    EXPECT_NEAR(letterPixels(*hand), hand->fontSize() * scale, 1);
    EXPECT_GE(letterContrast(*hand), 4.5f);
}

/// A step button stays readable once pressed, when its face turns to the primary colour.
TEST(M210001012, APressedStepButtonsCaptionStandsOutOnItsFace) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    start(driver);
    const struct {
        const char* item;
        List<const char*> steps;
    } items[] = {{"Btn_Item_0", {"Btn_Step1", "Btn_Step2_0", "Btn_Step3"}}, {"Btn_Other_1", {"Btn_Step2_1"}}};
    for (const auto& item : items) {
        driver.tap(item.item);
        for (const char* step : item.steps) {
            driver.tap(step);
            driver.wait(0.5f);
            const List<Ref<Text>> captions = shownCaptions(driver, step);
            ASSERT_EQ(captions.size(), 1) << step;
            EXPECT_GE(letterContrast(*captions[0]), 4.5f) << step;
        }
    }
}

/// The zoom buttons draw a plus and a minus that the pupil makes out on a small tablet: their text signs, in the
/// label's letters, stood 8 to 11 pixels wide in buttons of 64 on a 600 high screen, where the theme's signs stand 21.
TEST(M210001012, TheZoomButtonsDrawAClearMark) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int height) {
        start(driver);
        driver.tap("Btn_Item_0");
        driver.wait(1);
        for (const char* button : {"Btn_ZoomIn", "Btn_ZoomOut"}) {
            EXPECT_GE(markPixels(*driver.find(button)), 18.f * height / 600) << button;
        }
    });
}

// Each item's name reads on a small tablet as the model rests before the camera with the card taken away: it stood
// 11 px high there.
TEST(M210001012, AnItemsNameReadsOffTheCardOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    start(driver);
    for (const char* item : {"Btn_Item_0", "Btn_Other_1"}) {
        driver.tap(item);
        driver.marker("-");
        driver.wait(3);
        driver.checkScreen();
        driver.marker("CellCard");
    }
}

// A finger held across the model of each view turns it, and the next view starts straight, where no view turned.
TEST(M210001012, AFingerAcrossEachViewsModelTurnsIt) {
    Driver driver;
    start(driver);
    driver.tap("Btn_Item_0");
    driver.wait(1);
    const struct {
        const char* step;
        const char* turned;
        const char* shown;
    } views[] = {{nullptr, "FirstViews", "Default_0"},
                 {"Btn_Step2_0", "Detail2D_0", "Picture_0"},
                 {"Btn_Step3", "Stage3D", "Detail3D_0"}};
    for (const auto& view : views) {
        if (view.step) driver.tap(view.step);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible(view.shown)) << view.shown;
        const Ref<Node> turned = driver.find(view.turned);
        EXPECT_EQ(turned->localRotation(), Quat()) << view.turned << " starts straight";
        const std::optional<Rect> area = Sight::screenArea(*driver.find(view.shown));
        ASSERT_TRUE(area);
        driver.dragViaPoints("SwipeArea",
                             {{area->center() + Vec2(80, 0), 0.5f}});  // the box the finger meets on the model
        const float degrees = 2 * toDegrees(std::acos(std::min(1.f, std::abs(turned->localRotation().w))));
        EXPECT_GT(degrees, 20) << view.turned << " turns under the finger";
        EXPECT_TRUE(driver.isVisible(view.shown));
    }
    driver.tap("Btn_Step1");
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("FirstViews")->localRotation(), Quat()) << "the first view shows straight again";
}

}  // namespace vq::app::m210001012
