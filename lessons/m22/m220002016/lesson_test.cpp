#include <gtest/gtest.h>

#include "lessons/m22/m220002016/market.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220002016 {

namespace {

float gap(Driver& driver, const char* a, const char* b) {
    return distance(driver.find(a)->position(), driver.find(b)->position());
}

String stateOf(Driver& driver, const char* model) { return driver.get<Animator>(model)->state(0).name; }

/// The two cards side by side, close or far apart.
void layCards(Driver& driver, float apart) {
    driver.marker("Town", -apart / 2, 0);
    driver.marker("Market", apart / 2, 0);
}

}  // namespace

TEST(M220002016, CustomersWalkToTheShopsWhileTheCardsAreCloseAndHomeWhenTheyPart) {
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    EXPECT_TRUE(driver.isVisible("MarkerHint"));
    layCards(driver, 3);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("Character_0"));
    EXPECT_TRUE(driver.isVisible("Shop_2"));
    EXPECT_LT(gap(driver, "Character_1", "Home_1"), 0.001f);
    EXPECT_EQ(stateOf(driver, "Model_0"), "idle_10");

    // Close together: they set off walking, and the sign's figure steps with the first of them.
    layCards(driver, 1.4f);
    driver.wait(1);
    EXPECT_EQ(stateOf(driver, "Model_0"), "walk");
    EXPECT_EQ(stateOf(driver, "SignWalker"), "walk");
    const float halfway = gap(driver, "Character_0", "ShopPoint_0");
    EXPECT_GT(gap(driver, "Character_0", "Home_0"), 0.05f);
    driver.wait(9);
    for (const char* each : {"0", "1", "2"}) {
        EXPECT_LT(gap(driver, ("Character_" + String(each)).c_str(), ("ShopPoint_" + String(each)).c_str()), 0.001f)
            << each;
    }
    EXPECT_LT(gap(driver, "Character_0", "ShopPoint_0"), halfway);
    EXPECT_EQ(stateOf(driver, "Model_0"), "idle_10");
    EXPECT_EQ(stateOf(driver, "SignWalker"), "idle_10");
    const Vec3 up = driver.find("Character_0")->up();
    EXPECT_GT(dot(up, driver.find("Market")->up()), 0.99f) << "the customer stands upright on the market";

    // The market card taken away: they go home though the town card stays.
    driver.marker("-");
    driver.marker("Town", -0.7f, 0);
    driver.wait(1);
    EXPECT_EQ(stateOf(driver, "Model_0"), "walk");
    driver.wait(9);
    EXPECT_LT(gap(driver, "Character_2", "Home_2"), 0.001f);
    EXPECT_EQ(stateOf(driver, "Model_2"), "idle_10");

    // Both cards back but far apart: they stay at home.
    layCards(driver, 3);
    driver.wait(2);
    EXPECT_LT(gap(driver, "Character_0", "Home_0"), 0.001f);

    // Half way to the shops, the graph tab puts them back home at once.
    layCards(driver, 1.4f);
    driver.wait(2);
    EXPECT_GT(gap(driver, "Character_0", "Home_0"), 0.05f);
    driver.tap("그래프 합치기");
    EXPECT_FALSE(driver.isVisible("Character_0"));
    EXPECT_LT(gap(driver, "Character_0", "Home_0"), 0.001f);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The little figure of the market's sign stands on top of its post, at rest and as it steps with the first customer,
// where its steps set it down at the post's foot and the post ran up through its face.
TEST(M220002016, TheSignsFigureStandsOnItsPost) {
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    const auto expectOnThePost = [&](const char* when) {
        ASSERT_TRUE(driver.isVisible("SignWalker")) << when;
        // The cards lie flat, so that up on them is up in the world; a cut-out stands on its node.
        const float top = driver.get<Renderer>("SignPost")->bounds().max().y;
        const float height = driver.get<Renderer>("SignWalker")->bounds().size.y;
        const float foot = driver.find("SignWalker")->position().y;
        EXPECT_GT(foot, top - 0.02f * height) << "the post runs up into the figure " << when;
        EXPECT_LT(foot, top + 0.2f * height) << "the figure floats over its post " << when;
    };
    layCards(driver, 3);
    driver.wait(1);
    expectOnThePost("at rest");
    layCards(driver, 1.4f);
    driver.wait(1);
    ASSERT_EQ(stateOf(driver, "SignWalker"), "walk");
    expectOnThePost("stepping");
}

// Cards laid on the desk before the start: the viewfinder that asks for them does not come over the cards' contents.
TEST(M220002016, CardsAlreadyLaidAtTheStartLeaveNoViewfinder) {
    Driver driver;
    driver.launch("m220002016");
    layCards(driver, 1.4f);
    driver.wait(0.5f);
    driver.tap("시작하기");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("TownLabel"));
    EXPECT_TRUE(driver.isVisible("Tabs"));

    // Taken away and laid again, the cards still bring their contents without the viewfinder.
    driver.marker("-");
    driver.wait(0.5f);
    layCards(driver, 3);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("Character_0"));
}

// The viewfinder that asks for the two cards shows the town and the market printed on them, where its frame stood
// empty.
TEST(M220002016, TheViewfinderShowsTheTwoCardsPictures) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m220002016"), "🏘️🏪");
}

TEST(M220002016, TheHalvesMergeIntoOneGraphWithGuidesAndAxesAndPartAgain) {
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    driver.tap("그래프 합치기");
    layCards(driver, 3);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("DemandLine"));
    EXPECT_TRUE(driver.isVisible("SupplyLine"));
    EXPECT_TRUE(driver.isVisible("DemandBoard"));
    EXPECT_FALSE(driver.isVisible("Axes"));
    EXPECT_FALSE(driver.isVisible("Guides"));
    EXPECT_FALSE(driver.find("MergeSound")->active());

    for (int round = 0; round < 2; ++round) {
        layCards(driver, 1.4f);
        driver.wait(0.2f);
        EXPECT_TRUE(driver.find("MergeSound")->active());
        EXPECT_FALSE(driver.isVisible("Axes"));
        driver.wait(3);
        const Vec3 meeting = (driver.find("DemandAnchor")->position() + driver.find("SupplyAnchor")->position()) * 0.5f;
        EXPECT_LT(distance(driver.find("SupplyHalf")->position(), meeting), 0.001f);
        EXPECT_LT(distance(driver.find("DemandHalf")->position(), meeting), 0.001f);
        EXPECT_TRUE(driver.isVisible("Axes")) << round;
        EXPECT_TRUE(driver.isVisible("GuidePrice_0"));
        EXPECT_FALSE(driver.isVisible("DemandBoard"));
        EXPECT_FALSE(driver.isVisible("SupplyBoard"));
        EXPECT_TRUE(driver.isVisible("EquilibriumMark"));
        EXPECT_EQ(driver.find("EquilibriumLabel")->localScale(), Vec3::one);
        EXPECT_TRUE(contains(driver.text("EquilibriumLabel"), "균형 가격"));

        // Apart: the guides go, the boards come back and the halves return to their own cards.
        layCards(driver, 3);
        driver.wait(0.2f);
        EXPECT_FALSE(driver.find("MergeSound")->active());
        EXPECT_FALSE(driver.isVisible("Axes"));
        EXPECT_FALSE(driver.isVisible("Guides"));
        EXPECT_FALSE(driver.isVisible("EquilibriumMark"));
        EXPECT_EQ(driver.find("EquilibriumMark")->localScale(), Vec3::zero);
        EXPECT_TRUE(driver.isVisible("DemandBoard"));
        driver.wait(3);
        EXPECT_LT(gap(driver, "SupplyHalf", "SupplyAnchor"), 0.001f);
        EXPECT_LT(gap(driver, "DemandHalf", "DemandAnchor"), 0.001f);
    }

    // One card alone does not merge, however close the other was.
    layCards(driver, 1.4f);
    driver.marker("-");
    driver.marker("Town", -0.7f, 0);
    driver.wait(1);
    EXPECT_LT(gap(driver, "DemandHalf", "DemandAnchor"), 0.001f);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// As the halves slide together, neither board covers the other's name: both names stand above the boards.
TEST(M220002016, TheCurvesNamesStayClearOfTheOtherBoardAsTheHalvesMeet) {
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    driver.tap("그래프 합치기");
    layCards(driver, 3);
    driver.wait(0.5f);
    layCards(driver, 1.4f);
    for (int step = 0; step < 5; ++step) {
        driver.wait(0.5f);
        SCOPED_TRACE(formatText("{0} s into the slide", 0.5f * (step + 1)));
        const Rect demand = *Sight::screenArea(*driver.find("DemandName/Plate"));
        const Rect supply = *Sight::screenArea(*driver.find("SupplyName/Plate"));
        EXPECT_FALSE(demand.overlaps(supply));
        if (driver.isVisible("SupplyBoard"))
            EXPECT_FALSE(demand.overlaps(*Sight::screenArea(*driver.find("SupplyBoard"))));
        if (driver.isVisible("DemandBoard"))
            EXPECT_FALSE(supply.overlaps(*Sight::screenArea(*driver.find("DemandBoard"))));
    }
}

TEST(M220002016, TheQuizPagesStepWithinTheirEnds) {
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    driver.tap("퀴즈");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("Tabs"));
    EXPECT_TRUE(driver.isVisible("Page_0"));
    EXPECT_FALSE(driver.isVisible("Page_1"));
    EXPECT_EQ(driver.text("PageNo"), "1 / 3");

    driver.tap("이전");  // nothing before the first page
    EXPECT_TRUE(driver.isVisible("Page_0"));
    driver.tap("수요량이 줄어든다");
    EXPECT_TRUE(driver.isVisible("Why_0"));

    driver.tap("다음");
    EXPECT_TRUE(driver.isVisible("Page_1"));
    EXPECT_FALSE(driver.isVisible("Page_0"));
    driver.tap("공급량이 줄어든다");
    EXPECT_FALSE(driver.isVisible("Why_1"));
    EXPECT_TRUE(contains(driver.text(driver.find("Page_1")->find("Window/Header/Wrong")), "다시"));
    driver.tap("다음");
    driver.tap("다음");  // the last page stays
    EXPECT_TRUE(driver.isVisible("Page_2"));
    EXPECT_EQ(driver.text("PageNo"), "3 / 3");

    // Closed and opened again, it starts from the first page.
    driver.tap("닫기");
    EXPECT_FALSE(driver.isVisible("QuizPanel"));
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Tabs"));
    driver.tap("퀴즈");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Page_0"));
    EXPECT_FALSE(driver.isVisible("Page_2"));

    driver.tap("닫기");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// A wrong answer chosen after the right one takes the right one's reason away: "think again" no longer stands over
// the green reason of the other answer.
TEST(M220002016, AWrongAnswerAfterTheRightOneTakesItsReasonAway) {
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    driver.tap("퀴즈");
    driver.tap("수요량이 줄어든다");
    EXPECT_TRUE(driver.isVisible("Why_0"));
    driver.tap("수요량이 늘어난다");
    EXPECT_TRUE(driver.isVisible("Page_0/Window/Header/Wrong"));
    EXPECT_FALSE(driver.isVisible("Why_0"));
    driver.tap("수요량이 줄어든다");
    EXPECT_TRUE(driver.isVisible("Why_0"));
    EXPECT_FALSE(driver.isVisible("Page_0/Window/Header/Wrong"));
}

// With no pages a step changes nothing and is logged.
TEST(M220002016, AQuizWithoutPagesLogsAStep) {
    Driver driver;
    driver.scene("- Page: {}\n");
    Log::record();
    const Ref<BtnQuizManager_m220002016> quiz = Node::create("Quiz")->add<BtnQuizManager_m220002016>();
    quiz->SetCount(1);
    EXPECT_EQ(quiz->m_iCount, 0);
    EXPECT_EQ(Log::count("no quiz pages"), 1);
}

// With the cards laid close, as the customers walk, the names of the shops on the market read on a small phone, a 4:3
// tablet and a wide phone, apart from each other and clear of every shop's goods, where the bakery's and the
// bookshop's names lay over the apple and the bread.
TEST(M220002016, TheShopsNamesReadWithTheCardsClose) {
    onEachScreen({{1024, 600}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m220002016");
        driver.tap("시작하기");
        layCards(driver, 1.4f);
        driver.wait(1);
        for (int i = 0; i < 3; ++i) {
            const String name = formatText("ShopName_{0}", i);
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text>(name + "/Plate/Text")), 12) << name;
            const Rect plate = *Sight::screenArea(*driver.find(name + "/Plate"));
            for (int j = i + 1; j < 3; ++j)
                EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(formatText("ShopName_{0}/Plate", j)))))
                    << name << " on the next";
            for (int j = 0; j < 3; ++j) {
                const String goods = formatText("ShopModel_{0}", j);
                // A model's area is its box's, wider than the picture drawn in it: a plate may touch its corner.
                const Rect seen = *Sight::screenArea(*driver.find(goods));
                const Rect under = seen.intersection(plate);
                EXPECT_LT(under.width * under.height, 0.05f * seen.width * seen.height) << name << " over " << goods;
            }
        }
    });
}

// The cards' names stand at their near edges, clear of the last customer at home and of the last shop, whether the
// cards lie far apart or close with the customers at the shops: the names lay over the old man's face and over the
// books.
TEST(M220002016, TheCardsNamesLeaveTheLastCustomerAndShopInSight) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("m220002016");
        driver.tap("시작하기");
        const auto expectClear = [&](const char* label, const char* model) {
            ASSERT_TRUE(driver.isVisible(label)) << label;
            ASSERT_TRUE(driver.isVisible(model)) << model;
            const Rect seen = *Sight::screenArea(*driver.find(model));
            // A model's area is its box's, taller than the picture drawn in it; the plate keeps below its middle.
            const Rect under = seen.intersection(*Sight::screenArea(*driver.find(String(label) + "/Plate")));
            EXPECT_LT(under.height, 0.4f * seen.height) << label << " over " << model;
        };
        layCards(driver, 3);
        driver.wait(0.5f);
        expectClear("TownLabel", "Model_2");
        expectClear("MarketLabel", "ShopModel_2");
        layCards(driver, 1.4f);
        driver.wait(10);
        expectClear("MarketLabel", "Model_2");
        expectClear("MarketLabel", "ShopModel_2");
    });
}

// With the cards laid far apart on a small tablet, the names of the town, the market and its shops, and those of the
// two curves stood 9 to 11 pixels high.
TEST(M220002016, TheNamesReadWithTheCardsFarApartOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    const auto expectReadable = [&](std::initializer_list<const char*> names) {
        layCards(driver, 3);
        driver.wait(0.5f);
        for (const char* name : names) {
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text>(String(name) + "/Plate/Text")), ScreenCheck::smallestLetters)
                << name;
        }
    };
    expectReadable({"TownLabel", "MarketLabel", "ShopName_0", "ShopName_1", "ShopName_2"});
    driver.tap("그래프 합치기");
    expectReadable({"DemandName", "SupplyName"});
}

// The names of the merged graph's axes read on a small tablet, 14 pixels high or more, with the cards near the end of
// the reach at which they count as close, where "가격" and "수량", the smallest names of the lesson, stood at the
// least that reads, 12 pixels.
TEST(M220002016, TheAxesNamesReadOnASmallTabletWhileTheCardsAreClose) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m220002016");
    driver.tap("시작하기");
    layCards(driver, 1.55f);
    driver.wait(1);
    driver.tap("그래프 합치기");
    driver.until("QuantityName", 10);
    for (const char* name : {"PriceName", "QuantityName"}) {
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(letterPixels(*driver.get<Text>(String(name) + "/Plate/Text")), 14) << name;
    }
}

}  // namespace vq::app::m220002016
