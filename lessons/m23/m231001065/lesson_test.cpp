#include <gtest/gtest.h>

#include "engine/render/effects/particles.h"

#include "lessons/m23/m231001065/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001065 {

namespace {

constexpr const char* zeroWidthSpace = "\u200B";

struct Step {
    const char* button;  ///< the step button
    const char* answer;  ///< "Btn_P" or "Btn_C"; empty for a step without a question
    bool isPhysical;     ///< the change's true kind
};

const Step steakSteps[] = {
    {"Btn_Stake_Cut", "Btn_P", true},
    {"Btn_Stake_Solt", "Btn_C", true},  // a wrong answer counts the true kind
    {"Btn_Stake_Butter", "Btn_P", true},
    {"Btn_Stake_Fri", "Btn_C", false},
};

const Step breadSteps[] = {
    {"Btn_Flour_Drop", "", true},     {"Btn_Yeast_Drop", "", true},          {"Btn_Water_Drop", "", true},
    {"Btn_Flour_Mix", "Btn_P", true}, {"Btn_Flour_Ferment", "Btn_C", false}, {"Btn_Baking", "Btn_P", false},
    {"Btn_Bread_Cut", "Btn_P", true},
};

float cooked(Driver& driver, const char* name) { return driver.get<Renderer>(name)->material()->getFloat("_Ani"); }

/// How far apart two pieces lie along their board, from the right side of the first to the left side of the second.
float gapOnBoard(Driver& driver, const char* board, const char* left, const char* right) {
    const Ref<Node> on = driver.find(board);
    const auto across = [&](const char* piece) {
        const Ref<Renderer> renderer = driver.get<Renderer>(piece);
        const Bounds bounds = renderer->localBounds();
        const float low = on->toLocalPoint(renderer->node().toWorldPoint(bounds.min())).x;
        const float high = on->toLocalPoint(renderer->node().toWorldPoint(bounds.max())).x;
        return std::pair(std::min(low, high), std::max(low, high));
    };
    return across(right).first - across(left).second;
}

/// How low and how high a piece reaches over its board, in the board's own measure, from the board's top.
std::pair<float, float> heightOnBoard(Driver& driver, const char* board, const char* piece) {
    const Ref<Node> on = driver.find(board);
    const auto span = [&](const char* name) {
        const Ref<Renderer> renderer = driver.get<Renderer>(name);
        const Bounds bounds = renderer->localBounds();
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1 ? bounds.max() : bounds.min()).x, (corner & 2 ? bounds.max() : bounds.min()).y,
                             (corner & 4 ? bounds.max() : bounds.min()).z);
            const float y = on->toLocalPoint(renderer->node().toWorldPoint(local)).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        return std::pair(low, high);
    };
    const float top = span((String(board) + "/Board").c_str()).second;
    const auto [low, high] = span(piece);
    return {low - top, high - top};
}

/// From the title through the opening quiz to the mission introduction, answering the second question wrongly.
void openTheKitchen(Driver& driver) {
    driver.launch("m231001065");
    driver.tap("btn_start");
    EXPECT_TRUE(driver.isVisible("ui_notificationPanel"));
    driver.marker("Kitchen");
    for (int panel = 0; panel < 2; ++panel) {
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
    }
    const std::tuple<const char*, const char*, const char*> quiz[] = {{"UI_Quiz1", "Btn_O", "UI_Quiz1_OK"},
                                                                      {"UI_Quiz2", "Btn_O", "UI_Quiz2_Fail"},
                                                                      {"UI_Quiz3", "Btn_X", "UI_Quiz3_OK"}};
    for (const auto& [question, answer, feedback] : quiz) {
        driver.until(question);
        driver.tap(answer);
        driver.until(feedback);
        driver.tap("Btn_Confirm");
    }
    driver.until("UI_MissionStart");
    driver.tap("미션 시작");
    driver.until("UI_MissionSelect");
}

/// Plays a mission's steps, checking each question's feedback and the counter after it.
void playMission(Driver& driver, const char* choice, std::span<const Step> steps) {
    driver.tap(choice);
    int physical = 0, chemical = 0;
    for (const Step& step : steps) {
        driver.until(step.button);
        driver.tap(step.button);
        if (!*step.answer) continue;
        driver.until(step.answer);
        driver.tap(step.answer);
        const bool isRight = (String(step.answer) == "Btn_P") == step.isPhysical;
        EXPECT_TRUE(driver.isVisible(isRight ? "정답이에요!" : "다시 생각해 볼까요?")) << step.button;
        driver.tap("Btn_Confirm");
        ++(step.isPhysical ? physical : chemical);
        driver.until(step.isPhysical ? "Obj_Txt_P" : "Obj_Txt_C");
        EXPECT_EQ(driver.text("Txt_PhysicalCount"), toText(physical)) << step.button;
        EXPECT_EQ(driver.text("Txt_ChemicalCount"), toText(chemical)) << step.button;
    }
}

/// Cooks both missions and opens the summary of the changes.
void toTheSummary(Driver& driver) {
    openTheKitchen(driver);
    playMission(driver, "Btn_Stake", steakSteps);
    driver.until("UI_QuizResult");
    driver.tap("Btn_Confirm");
    playMission(driver, "Btn_Bread", breadSteps);
    driver.until("UI_QuizResult");
    driver.tap("Btn_Confirm");
    driver.until("UI_MissionResult");
    driver.tap("변화 정리하기");
}

}  // namespace

TEST(M231001065, CooksBothMissionsToTheFinalResultAndLeavesByItsExit) {
    Driver driver;
    openTheKitchen(driver);

    playMission(driver, "Btn_Stake", steakSteps);
    driver.until("UI_QuizResult");
    EXPECT_GT(cooked(driver, "Obj_Meat_Fri_Ani"), 1) << "the steak has browned";
    EXPECT_EQ(driver.text("UI_QuizResult/Image/Tex_Result"),
              String("물리변화3개와 화학변화1개를 찾았습니다.") + zeroWidthSpace);
    driver.tap("Btn_Confirm");
    driver.until("UI_MissionSelect");
    EXPECT_FALSE(driver.get<Button>("Btn_Stake")->interactable);

    playMission(driver, "Btn_Bread", breadSteps);
    EXPECT_GT(cooked(driver, "Obj_Bread_Baking"), 1) << "the bread has baked";
    EXPECT_GT(gapOnBoard(driver, "Bread_Board", "Obj_Bread_0/Half", "Obj_Bread_1/Half"), 0.015f) << "and is cut";
    driver.until("UI_QuizResult");
    EXPECT_EQ(driver.text("UI_QuizResult/Image/Tex_Result"),
              String("물리변화2개와 화학변화2개를 찾았습니다.") + zeroWidthSpace);
    driver.tap("Btn_Confirm");
    driver.until("UI_MissionResult");
    EXPECT_EQ(driver.text("UI_MissionResult/Image/Tex_Result"),
              String("주방에서 물리변화5개와 화학변화3개를 찾았습니다.") + zeroWidthSpace);
    EXPECT_EQ(driver.text("Txt_PhysicalCount"), "5");
    EXPECT_EQ(driver.text("Txt_ChemicalCount"), "3");

    // The pager: the first page has no way back, the last none on and no description.
    driver.tap("변화 정리하기");
    driver.until("Page_1");
    EXPECT_FALSE(driver.isVisible("btn_pre"));
    driver.tap("btn_next");
    driver.tap("자세히 보기");
    driver.until("Description_2");
    driver.tap("btn_comfirm");
    driver.tap("btn_next");
    driver.until("Page_3");
    EXPECT_FALSE(driver.isVisible("btn_next"));
    EXPECT_FALSE(driver.get<Button>("btn_detail")->interactable);
    driver.tap("Pages/btn_close");

    driver.tap("다시 하기");
    driver.until("UI_MissionSelect");
    EXPECT_TRUE(driver.get<Button>("Btn_Stake")->interactable && driver.get<Button>("Btn_Bread")->interactable);
    EXPECT_EQ(driver.get<Text>("Txt_PhysicalCount")->text(), "0");

    driver.tap("UI/btn_close");
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("UI_Exit"));
    driver.tap("UI/btn_close");
    driver.tap("예");
    driver.untilScene("Main");
}

// The knife leaves the steak in two pieces with a gap between them that the pupil sees.
TEST(M231001065, TheKnifeLeavesTheSteakInTwoPiecesApart) {
    Driver driver;
    openTheKitchen(driver);
    EXPECT_LT(gapOnBoard(driver, "Steak_Board", "Obj_Meat/Left", "Obj_Meat/Right"), 0) << "one piece before the cut";
    driver.tap("Btn_Stake");
    driver.until("Btn_Stake_Cut");
    driver.tap("Btn_Stake_Cut");
    driver.until("UI_MeatQuiz1");
    EXPECT_GT(gapOnBoard(driver, "Steak_Board", "Obj_Meat/Left", "Obj_Meat/Right"), 0.015f);
}

// Each knife lies flat on its board beside the food, goes down into it to cut, and lies down again, where both
// hung in the air over their boards from the start to the end.
TEST(M231001065, EachKnifeLiesOnItsBoardBesideItsCut) {
    Driver driver;
    openTheKitchen(driver);
    const auto lying = [&](const char* board, const char* knife) {
        const auto [low, high] = heightOnBoard(driver, board, knife);
        EXPECT_GT(low, -0.002f) << knife;
        EXPECT_LT(high, 0.02f) << knife << " lies flat, a handle's thickness over the board";
    };
    const auto cuts = [&](const char* board, const char* knife, const char* food) {
        driver.waitFor(
            [&] { return heightOnBoard(driver, board, knife).first < heightOnBoard(driver, board, food).second; },
            "the knife down in the food", 8);
    };
    lying("Steak_Board", "Obj_Meat_Knife/Knife");
    lying("Bread_Board", "Obj_Bread_Knife/Knife");
    driver.tap("Btn_Stake");
    driver.until("Btn_Stake_Cut");
    driver.tap("Btn_Stake_Cut");
    cuts("Steak_Board", "Obj_Meat_Knife/Knife", "Obj_Meat/Right");
    driver.until("UI_MeatQuiz1");
    driver.wait(1);
    lying("Steak_Board", "Obj_Meat_Knife/Knife");

    driver.tap("Btn_P");
    driver.tap("Btn_Confirm");
    driver.tap("btn_previous");
    driver.until("UI_MissionSelect");
    playMission(driver, "Btn_Bread", std::span(breadSteps).first(6));
    driver.until("Btn_Bread_Cut");
    driver.tap("Btn_Bread_Cut");
    cuts("Bread_Board", "Obj_Bread_Knife/Knife", "Obj_Bread_0/Half");
    driver.until("UI_BreadQuiz4");
    lying("Bread_Board", "Obj_Bread_Knife/Knife");
}

// Butter melts into a flat pool in the pan, and flour pours white from its bag only while the bag is tipped, where
// the butter stood as a block until it went and the flour ran blue, as water does, through every later step.
TEST(M231001065, ButterMeltsAndFlourPoursWhiteOnce) {
    Driver driver;
    openTheKitchen(driver);
    playMission(driver, "Btn_Stake", std::span(steakSteps).first(2));
    driver.until("Btn_Stake_Butter");
    driver.tap("Btn_Stake_Butter");
    driver.wait(2.7f);
    const Vec3 butter = driver.find("Obj_Butter")->localScale();
    EXPECT_LT(butter.y, 0.3f);
    EXPECT_GT(butter.x, 1.5f);

    driver.tap("btn_previous");
    driver.until("UI_MissionSelect");
    driver.tap("Btn_Bread");
    driver.until("Btn_Flour_Drop");
    driver.tap("Btn_Flour_Drop");
    driver.wait(1);
    const Ref<Particles> flour = driver.get<Particles>("Obj_Flour_Particle");
    EXPECT_TRUE(flour->isEmitting());
    EXPECT_GT(std::min(flour->color.r, flour->color.g), flour->color.b) << "a white of wheat, not water's blue";
    driver.wait(2);
    EXPECT_FALSE(flour->isEmitting());
}

TEST(M231001065, GoingBackWhileFryingStopsTheCookingAndTheSpaceKeyGoesToTheOven) {
    Driver driver;
    openTheKitchen(driver);
    playMission(driver, "Btn_Stake", std::span(steakSteps).first(3));
    driver.until("Btn_Stake_Fri");
    driver.tap("Btn_Stake_Fri");
    driver.wait(1);
    EXPECT_GT(cooked(driver, "Obj_Meat_Fri_Ani"), 0.2);
    driver.tap("btn_previous");
    driver.until("UI_MissionSelect");
    EXPECT_EQ(cooked(driver, "Obj_Meat_Fri_Ani"), 0);
    driver.wait(6);
    EXPECT_FALSE(driver.isVisible("UI_MeatQuiz4"));

    // The developer's key leaves the choice open over the oven.
    driver.key("Space");
    driver.waitFor([&] { return driver.find("Btn_Baking")->active(); }, "the baking button");
    EXPECT_TRUE(driver.isVisible("UI_MissionSelect"));
    EXPECT_EQ(driver.get<Text>("Txt_PhysicalCount")->text(), "3") << "the oven keeps the counts";
}

TEST(M231001065, GoingBackLeavesNoStepOfTheMissionBehind) {
    Driver driver;
    openTheKitchen(driver);
    // Back while the camera is still on its way: its arrival leads nowhere.
    driver.tap("Btn_Stake");
    driver.wait(0.2f);
    driver.tap("btn_previous");
    driver.wait(5);
    EXPECT_FALSE(driver.find("Btn_Stake_Cut")->active());

    // Back while a step button shows: the other mission does not offer it.
    driver.tap("Btn_Stake");
    driver.until("Btn_Stake_Cut");
    driver.tap("btn_previous");
    driver.tap("Btn_Bread");
    driver.until("Btn_Flour_Drop");
    EXPECT_FALSE(driver.find("Btn_Stake_Cut")->active());
}

// Each page of the summary reads whole, clear of the arrows at the window's sides.
TEST(M231001065, TheSummaryPagesReadClearOfTheirArrows) {
    Driver driver;
    toTheSummary(driver);
    for (const char* page : {"Page_1/Text", "Page_2/Text", "Page_3/Text"}) {
        driver.until(page);
        const std::optional<Rect> text = Sight::screenArea(*driver.find(page));
        ASSERT_TRUE(text) << page;
        for (const char* arrow : {"btn_pre", "btn_next"}) {
            if (!driver.isVisible(arrow)) continue;
            EXPECT_FALSE(Sight::screenArea(*driver.find(arrow))->overlaps(*text)) << page << " under " << arrow;
        }
        if (driver.isVisible("btn_next")) driver.tap("btn_next");
    }
}

// The steak goes from the board into the pan, where before the cut and salted steak still lay on its board, in sight
// beside the stove, while its copy fried; back at the choice it lies on its board again.
TEST(M231001065, TheSteakInThePanHasLeftItsBoard) {
    Driver driver;
    openTheKitchen(driver);
    playMission(driver, "Btn_Stake", std::span(steakSteps).first(3));
    driver.until("Btn_Stake_Fri");
    EXPECT_TRUE(driver.isVisible("Obj_Meat_Fri"));
    EXPECT_TRUE(driver.isVisible("Steak_Board/Board"));
    EXPECT_FALSE(driver.isVisible("Steak_Board/Obj_Meat"));
    EXPECT_FALSE(driver.isVisible("Obj_Meat_Solt"));
    driver.tap("btn_previous");
    driver.until("UI_MissionSelect");
    driver.tap("Btn_Stake");
    driver.until("Btn_Stake_Cut");
    EXPECT_TRUE(driver.isVisible("Steak_Board/Obj_Meat"));
}

// A description of the summary reads right below its title, where an empty line of the window's own text left a band
// as high as two lines between them.
TEST(M231001065, TheSummarysDescriptionStandsBelowItsTitle) {
    Driver driver;
    toTheSummary(driver);
    for (const char* description : {"Description_1", "Description_2"}) {
        driver.tap("자세히 보기");
        driver.until(description);
        const std::optional<Rect> title = Sight::screenArea(*driver.find("UI_detail_descriptions/Image/Title"));
        const std::optional<Rect> words = Sight::screenArea(*driver.find(description));
        ASSERT_TRUE(title && words) << description;
        EXPECT_LE(title->y - words->max().y, 40) << description;
        driver.tap("btn_comfirm");
        driver.tap("btn_next");
    }
}

}  // namespace vq::app::m231001065

namespace vq::app::m231001065 {

// The summary's pages cover the final result that opened them, where its card stood out above and below the pages.
TEST(M231001065, TheSummaryCoversTheFinalResultBehindIt) {
    Driver driver;
    toTheSummary(driver);
    driver.until("Page_1");
    const Rect pages = *Sight::screenArea(*driver.find("UI_MissionResultDetail/Pages"));
    const Rect result = *Sight::screenArea(*driver.find("UI_MissionResult/Image"));
    EXPECT_EQ(pages.intersection(result), result) << "the result from " << result.y << " to " << result.max().y
                                                  << ", the pages from " << pages.y << " to " << pages.max().y;
}

}  // namespace vq::app::m231001065
