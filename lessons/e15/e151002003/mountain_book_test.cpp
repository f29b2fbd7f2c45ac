#include <gtest/gtest.h>

#include "common/ar/runtime.h"
#include "lessons/e15/e151002003/mountain_book.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e151002003 {
namespace {

/// On the page drawn by the pupil: the four heights painted, then the three mountains drawn.
void paintTheHeightsAndDrawTheMountains(Driver& driver) {
    driver.tap("Btn_Self");
    driver.until("Btn_High_0");
    for (int layer = 0; layer < 4; ++layer) {
        driver.tap("Btn_High_" + toText(layer));
        driver.wait(1.1f);
    }
    driver.until("Btn_Mountain", 3);
    for (int peak = 0; peak < 3; ++peak) {
        driver.tap("Btn_Mountain");
        driver.wait(2.1f);
    }
}

class E151002003 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e151002003");
        driver.until("Btn_Quit");
        driver.wait(1);
        driver.marker("Mountain");
        driver.until("Btn_Self");
    }

    float alpha(const String& name) { return driver.get<MeshRenderer>(name)->material()->color().a; }
    bool usable(const String& button) { return driver.get<Button>(button)->interactable; }
    int step(const String& page) { return driver.get<PageInfo>(page)->nStep; }

    Driver driver;
};

TEST_F(E151002003, ThePupilPaintsTheHeightsDrawsTheMountainsRangesAndRiversAndRaisesTheMap) {
    driver.tap("Btn_Self");
    driver.until("Btn_High_0");
    EXPECT_TRUE(driver.isVisible("DefaultMap"));
    EXPECT_FALSE(usable("Btn_High_1")) << "only the next layer";
    for (int layer = 0; layer < 4; ++layer) {
        driver.tap("Btn_High_" + toText(layer));
        driver.wait(1.1f);
        EXPECT_NEAR(alpha("Layer_" + toText(layer)), 1, 0.01f);
        EXPECT_FALSE(usable("Btn_High_" + toText(layer)));
    }
    EXPECT_FALSE(driver.isVisible("DefaultMap"));
    driver.until("Btn_Mountain", 3);
    EXPECT_EQ(step("PlaySelf"), 1);

    // The groups in any order, interleaved.
    driver.tap("Btn_Mountain");
    EXPECT_FALSE(usable("Btn_Mountain")) << "a second apart";
    driver.tap("Btn_River");
    driver.wait(2.1f);
    for (const char* button : {"Btn_Mountain", "Btn_Mountain", "Btn_Range", "Btn_River", "Btn_Range"}) {
        driver.tap(button);
        driver.wait(2.1f);
    }
    EXPECT_TRUE(driver.isVisible("Peak_2"));
    EXPECT_TRUE(driver.isVisible("River_1"));
    EXPECT_FALSE(usable("Btn_Mountain")) << "its group is complete";
    driver.until("Btn_Relief", 3);

    driver.tap("Btn_Relief");
    EXPECT_TRUE(driver.isVisible("ReliefModel"));
    EXPECT_FALSE(driver.isVisible("Peak_0")) << "the drawn objects give way to the model";
    driver.wait(2.6f);
    EXPECT_NEAR(driver.find("ReliefModel")->localPosition().y, 0, 0.001f);
    EXPECT_FALSE(driver.isVisible("Layer_0"));
    driver.tap("Btn_SelfDone");
    driver.until("Btn_Detail", 2);

    driver.tap("Btn_Self");
    driver.until("Btn_High_0", 2);
    EXPECT_TRUE(driver.isVisible("DefaultMap")) << "the page starts afresh";
    EXPECT_FALSE(driver.isVisible("ReliefModel"));
    EXPECT_TRUE(usable("Btn_High_0"));
}

// Once the three mountains are drawn, their names stand clear of one another as the marker first shows them: 가산's
// plate lay over 다산's first letter.
TEST_F(E151002003, TheNamesOfThePeaksLieClearOfEachOther) {
    paintTheHeightsAndDrawTheMountains(driver);
    Sight::lookAgain();
    std::vector<Rect> plates;
    for (int peak = 0; peak < 3; ++peak) {
        const Ref<Node> plate = driver.find(formatText("Peak{0}Label/Plate", peak));
        ASSERT_TRUE(Sight::isVisible(*plate)) << peak;
        plates.push_back(*Sight::screenArea(*plate));
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_FALSE(plates[a].overlaps(plates[b])) << "peaks " << a << " and " << b;
}

// On the smallest tablet the names of the mountains the pupil draws read large enough: they stood under 12 pixels.
TEST(E151002003OnASmallTablet, ThePeaksNamesRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e151002003");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("Mountain");
    driver.until("Btn_Self");
    paintTheHeightsAndDrawTheMountains(driver);
    for (int peak = 0; peak < 3; ++peak) {
        const String label = formatText("Peak{0}Label", peak);
        EXPECT_GE(letterPixels(*driver.find(label)->getInChildren<Text>()), 12) << label;
    }
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Peak")) << fault;
}

TEST_F(E151002003, TheMountainIsCutAlongABAndEachCrossSectionIsLookedAtInTurn) {
    driver.tap("Btn_Detail");
    driver.until("SizeSlider", 4);
    driver.wait(0.6f);  // the model lands
    driver.get<Slider>("SizeSlider")->setValue(0.25f);
    EXPECT_EQ(driver.find("MountainModel")->localScale().x, 1.25f);
    driver.wait(0.1f);  // A and B follow their points
    driver.tap("Btn_B");
    EXPECT_FALSE(usable("Btn_A"));
    driver.until("Btn_Cut", 4);
    driver.wait(1.5f);
    EXPECT_EQ(driver.get<Slider>("CutLine")->value(), 1) << "drawn from A to B";
    EXPECT_EQ(driver.get<CanvasGroup>("CutLabel_2")->alpha(), 1);

    driver.tap("Btn_Cut");
    driver.wait(2.1f);
    EXPECT_FALSE(driver.find("Top")->active());
    EXPECT_NEAR(alpha("Bottom"), 0, 0.01f);
    EXPECT_TRUE(findComponent<DetailItem>()) << "the top flies before the camera";
    driver.until("Btn_TopDone", 5);
    driver.tap("Btn_TopDone");
    EXPECT_FALSE(findComponent<DetailItem>());
    driver.wait(0.5f);
    EXPECT_EQ(PageManager::Instance()->curPage, PLAY_DETAIL) << "the cross-sections are on this page";
    EXPECT_TRUE(driver.isVisible("S0Ring"));
    EXPECT_FALSE(driver.isVisible("S3Ring")) << "an unused cross-section has no line";

    // The middle first, then the top's and the foot's: each red line takes the tap aimed at it, where the foot's took
    // every tap until it had been looked at.
    for (int slice : {1, 2, 0}) {
        driver.tap("S" + toText(slice) + "Ring");
        EXPECT_FALSE(driver.isVisible("S0Ring") || driver.isVisible("S1Ring") || driver.isVisible("S2Ring"));
        driver.until("Btn_PutBack", 3);
        driver.tap("Btn_PutBack");
        driver.wait(1.6f);
        EXPECT_FALSE(driver.isVisible("S" + toText(slice) + "Ring")) << "each is looked at once";
    }
    driver.until("Btn_DetailDone", 2);
    EXPECT_EQ(step("PlayDetail"), 4);
}

TEST_F(E151002003, ThePagesFollowTheMarkersContentAndHomeReturnsToTheMenu) {
    driver.tap("Btn_Detail");
    driver.until("SizeSlider", 4);
    driver.wait(0.6f);
    driver.tap("Btn_A");
    driver.until("Btn_Cut", 4);
    driver.tap("Btn_Cut");
    driver.wait(2.1f);
    const Ref<DetailItem> top = findComponent<DetailItem>();
    ASSERT_TRUE(top);
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("PublicPanel"));
    EXPECT_FALSE(driver.isVisible("Btn_Cut"));
    EXPECT_FALSE(top->node().getInChildren<MeshRenderer>()->enabled()) << "the flying top hides with the content";
    driver.marker("Mountain");
    driver.until("Btn_TopDone", 5);
    EXPECT_TRUE(top->node().getInChildren<MeshRenderer>()->enabled());

    driver.tap("Btn_Home");
    driver.until("Btn_Self", 2);
    EXPECT_FALSE(driver.isVisible("Btn_TopDone"));
    driver.wait(6);
    EXPECT_EQ(PageManager::Instance()->curPage, MENU) << "the cut's pending step was called off";
}

TEST_F(E151002003, TheQuizExplainsARightAnswerAndTheReadOutFollowsTheZoom) {
    driver.tap("Btn_Quiz");
    driver.until("Btn_Right_0", 2);
    driver.tap("Btn_Wrong_0");
    EXPECT_TRUE(driver.get<AudioSource>("WrongSound")->isPlaying());
    EXPECT_FALSE(driver.isVisible("Answer_0"));
    driver.tap("Btn_Right_0");
    driver.until("Btn_QuizNext", 1);
    driver.tap("Btn_QuizNext");
    driver.until("Btn_Right_1", 2);
    driver.tap("Btn_Right_1");
    driver.tap("Btn_QuizDone");
    driver.until("Btn_Self", 2);

    const std::tuple<float, float, float, const char*> readOuts[] = {
        {5, 5, 40, "100km"}, {12, 5, 40, "200km"}, {26, 5, 40, "400km"}, {40, 5, 40, "500km"}, {9, 9, 9, "100km"},
    };
    for (const auto& [distance, nearest, farthest, text] : readOuts)
        EXPECT_EQ(MeterReadout::meterText(distance, nearest, farthest), text) << distance;
    EXPECT_EQ(driver.text("MeterText"), "200km") << "the marker's own view, 15 of 5 to 40";
    driver.marker("-");
    driver.pinch(0.3f);
    driver.wait(1);
    EXPECT_NE(driver.text("MeterText"), "200km") << "the free view zooms out";
}

// Random play found B under the meter beside the pages while the model flew in past the camera.
TEST_F(E151002003, AAndBShowOnlyWhereThePupilCanSeeAndTouchThem) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.tap("Btn_Detail");
    for (int frame = 0; frame < 3 * 60; ++frame) driver.wait(1 / 60.0f);
    EXPECT_TRUE(driver.isVisible("Btn_A") && driver.isVisible("Btn_B")) << "on the model once it has landed";
    driver.tap("Btn_B");
    driver.until("Btn_Cut", 4);
    driver.tap("Btn_Cut");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("Btn_A") || driver.isVisible("Btn_B")) << "gone with the cut";
}

// Once the line is drawn from A to B its three scissors stand apart on it, clear of A and B, on each screen: their
// plates ran together into one dark bar.
TEST(E151002003Cut, TheScissorsOnTheLineStandApart) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e151002003");
        driver.until("Btn_Quit");
        driver.wait(1);
        driver.marker("Mountain");
        driver.until("Btn_Detail");
        driver.tap("Btn_Detail");
        driver.until("SizeSlider", 4);
        driver.wait(0.6f);
        driver.tap("Btn_B");
        driver.until("Btn_Cut", 4);
        driver.wait(1.5f);
        Sight::lookAgain();
        std::vector<std::pair<String, Rect>> plates;
        for (const char* name : {"Btn_A", "Btn_B", "CutLabel_0", "CutLabel_1", "CutLabel_2"}) {
            ASSERT_TRUE(driver.isVisible(name)) << name;
            plates.emplace_back(name, *Sight::screenArea(*driver.find(name)));
        }
        for (size_t a = 0; a < plates.size(); ++a) {
            for (size_t b = a + 1; b < plates.size(); ++b) {
                const Rect both = plates[a].second.intersection(plates[b].second);
                EXPECT_FALSE(both.width > 0 && both.height > 0) << plates[a].first << " on " << plates[b].first;
            }
        }
    });
}

TEST_F(E151002003, TheEndsOfTheCutLineKeepOffTheCutButtonWhereverTheModelIsMoved) {
    driver.tap("Btn_Detail");
    driver.until("SizeSlider", 4);
    driver.wait(0.6f);
    driver.stroke("SizeSlider", {Vec2(500, 0)});
    driver.wait(0.2f);
    driver.tap("Btn_B");
    driver.until("Btn_Cut", 4);
    driver.wait(1.5f);
    // Freed from the marker, the view is turned half round, which brings A to the right, zoomed, and panned towards
    // the cut button until A comes onto it and then back and forth over it: on a wide screen it has farther to go.
    driver.marker("-");
    driver.wait(2);
    // The view's turn and pan by a finger's pixels grow with the gesture factor, 2 on a screen 720 high.
    const float pace = 2 / gestureFactor();
    bool metTheButton = false;
    for (int move = 0; move < 40; ++move) {
        const auto before = Sight::screenArea(*driver.find("Btn_A"));
        const auto target = Sight::screenArea(*driver.find("Btn_Cut"));
        if (move < 4)
            driver.strokeAt(Screen::size() * Vec2(300 / 1280.0f, 400 / 720.0f),
                            {Vec2(200, 0) * pace, Vec2(200, 0) * pace});
        else if (move < 6)
            driver.pinch(1.4f);
        else if (before && target)
            driver.pan((target->center() - before->center()).normalized() * 300 * pace);
        driver.wait(1);
        const auto a = Sight::screenArea(*driver.find("Btn_A"));
        const auto cut = Sight::screenArea(*driver.find("Btn_Cut"));
        ASSERT_TRUE(a && cut);
        if (!a->overlaps(*cut)) continue;
        metTheButton = true;
        EXPECT_FALSE(driver.isVisible("Btn_A")) << "A lies on the cut button after move " << move;
    }
    EXPECT_TRUE(metTheButton) << "the moves bring A onto the button";
    driver.tap("Btn_Cut");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("Btn_Cut")) << "the cut button takes the touch";
}

// Random play moved the model up until A and B lay on the step's words at the top of the screen: each waits there.
TEST_F(E151002003, AAndBKeepOffTheStepsWordsWhereverTheModelIsMoved) {
    driver.tap("Btn_Detail");
    driver.until("FirstMessage", 4);
    driver.wait(3);
    driver.marker("-");
    driver.wait(2);
    const float pace = 2 / gestureFactor();  // as in the test above
    bool metTheWords = false;
    // The model is panned to bring A onto the words and back and forth over them, then B: on a narrow screen the
    // words lie between the two.
    for (int move = 0; move < 24; ++move) {
        const Vec2 end = driver.find(move < 12 ? "Btn_A" : "Btn_B")->position().xy();  // on the screen's canvas
        const Vec2 towards = Sight::screenArea(*driver.find("FirstMessage"))->center() - end;
        driver.pan(towards.normalized() * 600 * pace);
        driver.wait(1);
        const auto words = Sight::screenArea(*driver.find("FirstMessage"));
        ASSERT_TRUE(words);
        for (const char* end : {"Btn_A", "Btn_B"}) {
            const auto mark = Sight::screenArea(*driver.find(end));
            if (!mark || !mark->overlaps(*words)) continue;
            metTheWords = true;
            EXPECT_FALSE(driver.isVisible(end)) << end << " lies on the step's words after move " << move;
        }
    }
    EXPECT_TRUE(metTheWords) << "the moves bring an end onto the words";
}

// Random play that moved the model until the scissors on the cut line ran past the right edge of the screen.
TEST(E151002003Play, TheScissorsOnTheCutLineShowOnlyWhollyOnTheScreen) {
    replayRandomPlay("e151002003", {.seed = 13, .seconds = 70, .screen = Driver::ScreenChecks::InLessons});
}

// Random play that turned the view down onto the model until A and B nearly met, and the scissors lay on B and on
// each other.
TEST(E151002003Play, TheScissorsOnTheCutLineKeepOffItsEndsAndEachOther) {
    replayRandomPlay("e151002003", {.seed = 252, .seconds = 470});
}

}  // namespace
}  // namespace vq::app::e151002003
