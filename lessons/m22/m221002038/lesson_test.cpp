#include <gtest/gtest.h>

#include "frameworks/task_runner/guide_test.h"
#include "lessons/m22/m221002038/board.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m221002038 {

namespace {

CardDataEntity card(int id, float rate, double profit = 0) {
    CardDataEntity entity;
    entity.CardID = id;
    entity.InvestmentRate = rate;
    entity.Profit = profit;
    return entity;
}

PlayerData holding(double first, double second) {
    PlayerData player("Player1P", 0, 0, 0);
    player.Profit_1 = first;
    player.Profit_2 = second;
    return player;
}

/// Up to the first touch of the pawn: the intro video, then the prompt.
void start(Driver& driver) {
    driver.launch("m221002038");
    driver.until("보드 게임 카드를 비춰 주세요", 10);
    driver.marker("BoardCard");
    driver.until("PopupVideo", 30);
    driver.untilHidden("PopupVideo", 60);
    driver.until("PawnPrompt", 30);
    driver.marker("-");
}

Ref<GameManager> gameOf(Driver& driver) { return driver.get<GameManager>(); }

void tapCoin(Driver& driver) {
    driver.until("CoinZone", 90);
    driver.tap("CoinZone");
}

/// Every tile's title reads along the screen and the right way up through the pawn's camera.
void expectTitlesUpright(Driver& driver, const char* when) {
    const Ref<Camera> camera = driver.find("PlayerCamera")->getInChildren<Camera>();
    ASSERT_TRUE(camera && camera->node().activeInHierarchy()) << when;
    for (int tile = 0; tile < 34; ++tile) {
        const Ref<Node> label = driver.find(formatText("Tile_{0}", tile))->find("Label");
        const Vec3 middle = camera->worldToScreen(label->position());
        const Vec3 along = camera->worldToScreen(label->position() + label->right() * 0.3f) - middle;
        const Vec3 up = camera->worldToScreen(label->position() + label->up() * 0.3f) - middle;
        const String title = driver.text(formatText("Tile_{0}", tile));
        EXPECT_GT(along.x, 4 * std::abs(along.y)) << title << " reads sideways " << when;
        EXPECT_GT(up.y, 0) << title << " stands upside down " << when;
    }
}

/// The title of the tile that the pawn stands on lies clear of the pawn, as its camera shows them.
void expectPawnClearOfItsTitle(Driver& driver, const char* when) {
    const Ref<Node> pawn = driver.find("Pawn");
    Ref<Node> under;
    // The popup of a tile comes up while the pawn still slides onto it.
    driver.waitFor(
        [&] {
            for (int tile = 0; tile < 34 && !under; ++tile) {
                const Ref<Node> each = driver.find(formatText("Tile_{0}", tile));
                const Vec3 apart = each->position() - pawn->position();
                if (std::abs(apart.x) < 0.05f && std::abs(apart.z) < 0.05f) under = each;
            }
            return bool(under);
        },
        when, 5);
    Sight::lookAgain();
    const Ref<Node> title = under->find("Label/Title");
    ASSERT_EQ(Sight::whyHidden(*title), "") << when;
    const std::optional<Rect> letters = Sight::screenArea(*title);
    const std::optional<Rect> figure = Sight::screenArea(*pawn->find("Figure"));
    ASSERT_TRUE(letters && figure) << when;
    EXPECT_FALSE(letters->overlaps(*figure)) << driver.text(under->name()) << " lies under the pawn " << when;
}

/// All the cash into one product: the popup's choice, and the third of the cards it reveals.
void investAllInTheThirdCard(Driver& driver) {
    driver.tap("집중 투자");
    driver.until("/UI/GameUI/Group/PickCard_3", 30);
    driver.waitFor([&] { return driver.get<CardController>("PickCard_3")->clickable(); }, "the revealed cards", 10);
    driver.tap("/UI/GameUI/Group/PickCard_3");
}

/// From the first plan tile's popup on to the second's: all in the third card, a throw, and on past the first corner.
void onToTheSecondPlanTile(Driver& driver) {
    investAllInTheThirdCard(driver);
    tapCoin(driver);
    driver.until("계속하기", 60);
    driver.tap("계속하기");
    driver.until("InvestmentPopup", 90);
}

}  // namespace

TEST(M221002038, SettlementRoundsTheHoldingsInSinglePrecisionWithHalvesToEven) {
    const struct {
        double first, second, added;
    } cases[] = {{1234.5, 0, 1234}, {1235.5, 0, 1236}, {-0.5, 0, 0}, {16777216, 1, 16777216}};
    for (const auto& c : cases) {
        PlayerData player = holding(c.first, c.second);
        player.PlanType = FINANCIAL_PLAN_TYPE::SAVING_BOND;
        player.SettleProfits(100);
        EXPECT_EQ(player.Asset, 100 + c.added) << c.first;
        EXPECT_EQ(player.PlanType, FINANCIAL_PLAN_TYPE::NONE);
        EXPECT_EQ(player.Profit(), 0);
    }
}

TEST(M221002038, CardsMoveTheMoneyAndTheInterestFollowsThePlan) {
    EXPECT_EQ(PlayerData::CalcProfit(1000, card(9118, 0.5f)), 1500);  // boom stock: a relative change
    EXPECT_EQ(PlayerData::CalcProfit(1000, card(9117, 0.5f)), 500);   // any other: a factor
    PlayerData player = holding(1000, 0);
    player.AddReward(card(9109, 0, -300), false);
    EXPECT_EQ(player.Profit_1, 700);
    CardDataEntity plan = card(9109, 0, 0);
    plan.CardType = 2;
    for (const auto& [title, expected] : {std::pair{"예금", FINANCIAL_PLAN_TYPE::SAVING},
                                          {"주식", FINANCIAL_PLAN_TYPE::STOCK},
                                          {"채권", FINANCIAL_PLAN_TYPE::BOND},
                                          {"펀드", FINANCIAL_PLAN_TYPE::FUND},
                                          {"저축", FINANCIAL_PLAN_TYPE::NONE}}) {
        plan.Title = title;
        player.AddReward(plan, false);
        EXPECT_EQ(player.PlanType, expected) << title;
    }

    PlayerData mixed = holding(1000, 1000);
    mixed.PlanType = FINANCIAL_PLAN_TYPE::SAVING_STOCK;
    mixed.AddInterest();
    EXPECT_EQ(mixed.Profit_1, 1000 * 1.0199999809265137);
    EXPECT_EQ(mixed.Profit_2, 1000);
    mixed.PlanType = FINANCIAL_PLAN_TYPE::SAVING_BOND;
    mixed.AddInterest();
    EXPECT_EQ(mixed.Profit_2, 1000 * static_cast<double>(1.1f));

    EXPECT_FALSE(holding(0, 0).IsBankruptcy());
    PlayerData broke = holding(0.99, 0);
    broke.Asset = -1;
    EXPECT_TRUE(broke.IsBankruptcy());
    broke.Profit_1 = 1;
    EXPECT_FALSE(broke.IsBankruptcy());
}

TEST(M221002038, PanelsRoundToATenthAndShowWholePoints) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{12345.46, "12,346p"}, {12345.44, "12,345p"}, {0.45, "0p"}, {1234.55, "1,235p"}};
    for (const auto& c : cases) EXPECT_EQ(money(roundTenth(c.value)), c.shown) << c.value;
    PlayerData player = holding(1234.55, 0.05);
    player.Asset = 10000.5;
    EXPECT_EQ(EndingController::contentFor(player), "자산 : 10,000p\n수익 : 1,235p\n");
    player.Asset = 10001.5;
    EXPECT_EQ(EndingController::contentFor(player).substr(0, 17), "자산 : 10,002p\n");
}

TEST(M221002038, ATileListIsReadInOrderAndABadPieceFails) {
    TileDataEntity tile;
    tile.CardIdList = "9109|9110";
    EXPECT_EQ(tile.GetCardList(), (List<int>{9109, 9110}));
    tile.CardIdList = "9109|x";
    EXPECT_ANY_THROW(tile.GetCardList());
}

/// The scripted game from the board's marker to the exit: a stock plan by its card, a split plan by the popup, the
/// three business cycles with the coin, the ending and a second game.
// Before the game only the board game's card starts it: the guide says so, and stays while a plan card lies on the
// desk, where "show the card" left the pupil laying one plan card after another.
// Every tile's title reads upright from the pupil's side of the board, along the near row and up the far side as well
// as on the left, not turned on its side or upside down with the way the pawn walks.
TEST(M221002038, EveryTileTitleReadsUprightOnTheBoard) {
    Driver driver;
    start(driver);
    expectTitlesUpright(driver, "on the first view");
}

// Past each corner the pawn's camera turns with the pawn; the titles, laid once for the first side, stood on their
// side along the second and upside down along the third.
TEST(M221002038, EveryTileTitleReadsUprightPastEachCorner) {
    Driver driver;
    start(driver);
    driver.tap("PawnPrompt");
    driver.until("InvestmentPopup", 60);
    onToTheSecondPlanTile(driver);
    expectTitlesUpright(driver, "past the first corner");
    investAllInTheThirdCard(driver);
    tapCoin(driver);
    expectTitlesUpright(driver, "past the second corner");
    tapCoin(driver);
    expectTitlesUpright(driver, "past the third corner");
}

// The pawn stood in the middle of its tile, over the tile's title: the titles lie on the tiles' outer ends, the pawn
// on the inner ends.
TEST(M221002038, ThePawnStandsClearOfItsTilesTitle) {
    Driver driver;
    start(driver);
    expectPawnClearOfItsTitle(driver, "at the start");
    driver.tap("PawnPrompt");
    driver.until("InvestmentPopup", 60);
    expectPawnClearOfItsTitle(driver, "on the first plan tile");
    onToTheSecondPlanTile(driver);
    expectPawnClearOfItsTitle(driver, "on the second plan tile, past the first corner");
}

// The titles of the far row were 5 pixels high on the pawn's first view of the board, and none was even seen: the
// tiles' canvases looked for a main camera, which the board has none of, so nothing measured them.
// Lying flat on the board, the far row's titles stood 11 pixels high on a small tablet, seen aslant as the pupil turns
// to read them: each title faces the pawn's camera.
TEST(M221002038, EveryTileTitleReadsOnTheFirstViewOfTheBoard) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.checksLetterSizes = true;
        start(driver);
        Sight::lookAgain();
        for (int tile = 0; tile < 34; ++tile) {
            const Ref<Node> title = driver.find(formatText("Tile_{0}", tile))->find("Label/Title");
            EXPECT_EQ(Sight::whyHidden(*title), "") << tile;
            EXPECT_GE(letterPixels(*title->get<Text>()), 12) << driver.text(formatText("Tile_{0}", tile));
        }
    });
}

// The bubble that marks the pawn as the pupil's own turned to no camera while the board has no main one: at the start
// it stood upright under the pawn's camera looking down and drew nothing, and later read 11 pixels high at the most.
TEST(M221002038, ThePawnsBubbleReadsOnEveryScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        const Ref<Text> bubble = driver.find("Pawn/Bubble")->getInChildren<Text>();
        const auto expectRead = [&](const char* where) {
            Sight::lookAgain();
            EXPECT_EQ(Sight::whyHidden(bubble->node()), "") << where;
            EXPECT_GE(letterPixels(*bubble), 12) << where;
        };
        driver.wait(1);
        expectRead("at the start");
        driver.tap("PawnPrompt");
        driver.until("InvestmentPopup", 60);
        expectRead("on the plan's tile");
    });
}

TEST(M221002038, TheGuideNamesTheCardThatStartsTheGame) {
    Driver driver;
    driver.launch("m221002038");
    driver.until("Group_MarkerGuide", 10);
    EXPECT_TRUE(contains(driver.text("Group_MarkerGuide"), "보드 게임 카드")) << driver.text("Group_MarkerGuide");
    driver.marker("SavingCard");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Group_MarkerGuide"));
    EXPECT_FALSE(driver.isVisible("PopupVideo"));
    driver.marker("-");
    driver.marker("BoardCard");
    driver.until("PopupVideo", 30);
    EXPECT_FALSE(driver.isVisible("Group_MarkerGuide"));
}

// The viewfinder that asks for the card shows the dice printed on it, where its frame stood empty.
TEST(M221002038, TheViewfinderShowsTheBoardGamesCard) {
    Driver driver;
    EXPECT_EQ(task_runner::viewfinderPictureAtStart(driver, "m221002038"), "🎲");
}

// At the plan's tile the marker guide went on asking for the board game's card, where the pupil was to show a plan's.
TEST(M221002038, ThePlanChoiceGuideAsksForAPlanCard) {
    Driver driver;
    start(driver);
    driver.tap("PawnPrompt");
    driver.until("Group_MarkerGuide", 90);
    EXPECT_TRUE(contains(driver.text("Group_MarkerGuide"), "투자하고 싶은 카드")) << driver.text("Group_MarkerGuide");
    EXPECT_FALSE(contains(driver.text("Group_MarkerGuide"), "보드 게임")) << driver.text("Group_MarkerGuide");
    EXPECT_EQ(task_runner::viewfinderPicture(driver), "") << "any plan's card will do, not the board's";
    driver.marker("BondCard");
    driver.untilHidden("Group_MarkerGuide", 10);
}

TEST(M221002038, PlaysTheScriptedGameFromItsMarkerToItsExit) {
    Driver driver;
    start(driver);
    const Ref<GameManager> game = gameOf(driver);
    EXPECT_EQ(driver.text("CashValue"), "10,000p");
    driver.tap("PawnPrompt");

    driver.until("취업 성공", 30);
    EXPECT_EQ(driver.text("/UI/GameUI/PickCard/Contents/CardSub"), "급여 +300p");

    // Tile 2: the plan card seen during the narration is taken when the marker guide opens.
    driver.until("InvestmentPopup", 60);
    EXPECT_NE(driver.text("BG_Box").find("다양한 금융상품의 특성을 고려하여"), String::npos);
    driver.marker("SavingCard");
    driver.marker("-");
    driver.marker("StockCard");
    driver.untilHidden("InvestmentPopup", 60);
    driver.waitFor([&] { return game->player().PlanType == FINANCIAL_PLAN_TYPE::STOCK; }, "the stock plan", 10);
    driver.marker("-");
    EXPECT_EQ(driver.text("CashValue"), "0p");
    EXPECT_EQ(driver.text("StockValue"), "10,300p");
    EXPECT_TRUE(driver.isVisible("PlanStock"));
    EXPECT_FALSE(driver.isVisible("PlanSaving"));

    // Tile 8: a good cycle, one card, and the popup that hands the turn on.
    tapCoin(driver);
    driver.tap("CoinZone");  // a second touch changes nothing
    driver.until("경기 호황 - 주식", 30);
    driver.until("계속하기", 30);
    EXPECT_EQ(driver.text("ProfitsValue"), "13,390p");
    EXPECT_EQ(game->turnCount(), 3);
    driver.tap("계속하기");

    // Tile 17: paid out, then half into savings and half into bonds by the popup's own choice.
    driver.until("InvestmentPopup", 90);
    EXPECT_NE(driver.text("BG_Box").find("예금과 채권의 금융상품이 만기가 되어"), String::npos);
    driver.tap("분산 투자");
    driver.until("예금 + 채권", 30);
    driver.tap("예금 + 채권");
    EXPECT_EQ(driver.text("SavingValue"), "8,945p");
    EXPECT_EQ(driver.text("BondValue"), "8,945p");
    EXPECT_EQ(game->player().PlanType, FINANCIAL_PLAN_TYPE::SAVING_BOND);
    driver.wait(8);
    EXPECT_FALSE(driver.isVisible("Group_MarkerGuide")) << "the popup's choice stands: no marker choice after it";
    EXPECT_EQ(game->turnCount(), 5);

    // Tile 25: a recession, two cards, no salary but the cards' own.
    tapCoin(driver);
    driver.until("경기 불황 - 채권", 30);
    EXPECT_EQ(game->player().Salary, 0) << "the recession stops the salary at landing";
    driver.waitFor([&] { return game->turnCount() == 6; }, "the next move", 30);
    EXPECT_EQ(game->player().Salary, 300);

    // Tile 32, then the finish.
    tapCoin(driver);
    driver.until("EndingPanel", 90);
    const PlayerData& player = game->player();
    EXPECT_EQ(driver.text("EndingText"), EndingController::contentFor(player));
    EXPECT_TRUE(player.IsFinish);
    driver.until("다시 하기", 60);

    // A second game starts at once, without the video.
    driver.tap("다시 하기");
    driver.until("PawnPrompt", 10);
    EXPECT_FALSE(driver.isVisible("PopupVideo"));
    EXPECT_EQ(driver.text("CashValue"), "10,000p");
    driver.tap("Btn_Exit");
    driver.tap("예");
    driver.untilScene("Main");
}

/// All the cash into one product by the popup's own choice: one card taken, one move, and no marker choice after it.
TEST(M221002038, TheIntensiveChoiceTakesOneCardAndMovesOnce) {
    Driver driver;
    start(driver);
    const Ref<GameManager> game = gameOf(driver);
    driver.tap("PawnPrompt");
    driver.until("InvestmentPopup", 60);
    investAllInTheThirdCard(driver);
    EXPECT_FALSE(driver.isVisible("/UI/GameUI/Group/PickCard_1")) << "the group goes once a card is taken";
    EXPECT_EQ(game->player().PlanType, FINANCIAL_PLAN_TYPE::BOND);
    EXPECT_EQ(driver.text("BondValue"), "10,300p");
    EXPECT_EQ(driver.text("CashValue"), "0p");
    driver.waitFor([&] { return game->turnCount() == 3; }, "the next move", 10);
    driver.wait(12);
    EXPECT_EQ(game->turnCount(), 3);
    EXPECT_FALSE(driver.isVisible("Group_MarkerGuide"));
    EXPECT_EQ(game->player().PlanType, FINANCIAL_PLAN_TYPE::BOND) << "the popup's end settles nothing again";
}

// Random play that ended the game on a card whose coins still showed: they stood on the ending's celebration.
TEST(M221002038, TheEndingTakesTheLastCardsCoinsAway) {
    replayRandomPlay("m221002038", {.seed = 6739717, .seconds = 260});
}

}  // namespace vq::app::m221002038
