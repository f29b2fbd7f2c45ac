/*
 * Runs the lesson's board game from the first marker to the ending and keeps the score panels up
 * to date. A turn goes round in a loop: SetRollDice takes the next number, PlayerMove walks the
 * pawn and lets CardManager deal, and CheckProgressAfterCardHide comes back through nextTurn to
 * SetRollDice or to the ending. The player's record and the tile number are shared by these
 * routines and rebuilt by Init. AppManager stands around the loop: it starts the game when the
 * board's marker is found, and lets a financial plan be chosen by holding a plan marker to the
 * camera.
 */
#include "lessons/m22/m221002038/board.h"

#include <cmath>

namespace vq::app::m221002038 {

// Panels

float roundTenth(double value) { return std::nearbyint(static_cast<float>(value) * 10.0f) * 0.1f; }

// The n0 format shows no decimals and groups the thousands, so 10000 reads 10,000p.
String money(double value) { return formatText("{0:n0}p", value); }

void ScoreWrapper::SetText(double InAsset, double InProfits, FINANCIAL_PLAN_TYPE InPlanType) {
    m_AssetText->setText(money(roundTenth(InAsset)));
    m_ProfitsText->setText(money(roundTenth(InProfits)));
    SetPlanIcon(InPlanType);
}

void ScoreWrapper::SetPlanIcon(FINANCIAL_PLAN_TYPE InPlanType) {
    // All icons go first, since the plan can change during the game. A mixed plan lights two of
    // them, and NONE or FUND leaves all dark.
    for (const Ref<Node>& icon : m_IconImages) icon->hide();
    const auto on = [&](int index) { m_IconImages[index]->show(); };
    switch (InPlanType) {
        case FINANCIAL_PLAN_TYPE::SAVING: on(0); break;
        case FINANCIAL_PLAN_TYPE::STOCK: on(1); break;
        case FINANCIAL_PLAN_TYPE::BOND: on(2); break;
        case FINANCIAL_PLAN_TYPE::SAVING_STOCK: on(0), on(1); break;
        case FINANCIAL_PLAN_TYPE::SAVING_BOND: on(0), on(2); break;
        default: break;
    }
}

String ScoreWrapper::GetPlanTypeString(FINANCIAL_PLAN_TYPE InPlanType) {
    switch (InPlanType) {
        case FINANCIAL_PLAN_TYPE::SAVING: return "저축";
        case FINANCIAL_PLAN_TYPE::STOCK: return "주식";
        case FINANCIAL_PLAN_TYPE::BOND: return "채권";
        case FINANCIAL_PLAN_TYPE::FUND: return "펀드";
        // The mixed plans have no word of their own and give an empty string, just like NONE.
        default: return "";
    }
}

void ScoreController::UpdateData(const List<Shared<PlayerData>>& InPlayerDatas) {
    // Does nothing while the panel has no text field or Init has not made a player yet.
    if (!m_Score_1P.m_AssetText || InPlayerDatas.empty()) return;
    const PlayerData& player = *InPlayerDatas[0];
    // This panel shows one total, so the two halves of a mixed plan are added: 5000 and 5000 read
    // as 10000.
    m_Score_1P.SetText(player.Asset, player.Profit_1 + player.Profit_2, player.PlanType);
}

// A single plan uses only the first profit. In a mixed plan the first belongs to saving and the
// second to the partner, the same order in which the two cards are booked. Each case writes its
// own fields and leaves the others as they are, while NONE and FUND set all three to zero.
void ScoreProfitWrapper::SetText(double InProfit1, double InProfit2, FINANCIAL_PLAN_TYPE InPlanType) {
    switch (InPlanType) {
        case FINANCIAL_PLAN_TYPE::SAVING: m_SavingText->setText(money(roundTenth(InProfit1))); break;
        case FINANCIAL_PLAN_TYPE::STOCK: m_StockText->setText(money(roundTenth(InProfit1))); break;
        case FINANCIAL_PLAN_TYPE::BOND: m_BondText->setText(money(roundTenth(InProfit1))); break;
        case FINANCIAL_PLAN_TYPE::SAVING_STOCK:
            m_SavingText->setText(money(roundTenth(InProfit1)));
            m_StockText->setText(money(roundTenth(InProfit2)));
            break;
        case FINANCIAL_PLAN_TYPE::SAVING_BOND:
            m_SavingText->setText(money(roundTenth(InProfit1)));
            m_BondText->setText(money(roundTenth(InProfit2)));
            break;
        default:
            for (const Ref<Text>& text : {m_SavingText, m_StockText, m_BondText}) text->setText(money(0));
            break;
    }
}

void ScoreProfitController::UpdateData(const List<Shared<PlayerData>>& InPlayerDatas) {
    if (!m_Score_1P.m_SavingText || InPlayerDatas.empty()) return;
    const PlayerData& player = *InPlayerDatas[0];
    m_Score_1P.SetText(player.Profit_1, player.Profit_2, player.PlanType);
}

String EndingController::contentFor(const PlayerData& player) {
    // Halves go to the even number in the default rounding mode, so 10000.5 becomes 10000.
    const float cash = std::nearbyint(static_cast<float>(player.Asset));
    // Each profit is rounded before adding, as on the profit panel. Two profits of 0.04 count as 0
    // here, though their plain sum of 0.08 would round to 0.1. The sum is rounded once more
    // because adding floats can leave a small remainder.
    const float sum = roundTenth(player.Profit_1) + roundTenth(player.Profit_2);
    return "자산 : " + money(cash) + "\n" + "수익 : " + money(roundTenth(sum)) + "\n";
}

// The text is made when the ending is shown, so the player's record must be final before
// EndGameRoutine shows the node.
void EndingController::onEnable() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game->PlayerDatas().empty()) return;
    m_Content->setText(contentFor(*game->PlayerDatas()[0]));
}

// The game

void GameManager::wake() {
    PrepareGame();
    // Makes the first game start with the video; OnFirstButtonClick clears it for a replay.
    IsIntro = true;
}

// Puts the scene back to its state before a game, both on waking and before a replay. It leaves
// the player's record and the tile number alone, as those are renewed by Init.
void GameManager::PrepareGame() {
    if (GameUI) GameUI->hide();
    HideTouch();
    if (app() && app()->MainCamera) app()->MainCamera->hide();
    if (m_Players[0]->PlayerCamera()) m_Players[0]->PlayerCamera()->hide();
    showNamed("Dimmed_1P", true);
    showNamed("Dimmed_Profit_1P", true);
    showNamed("fx_coin", false);
    showNamed("frameInvestSelect", false);
    showNamed("fx_ending", false);
    m_EndingController->node().hide();
    m_FluctuatePopup->hide();
    m_BankruptcyPopup->hide();
    m_Initialized = false;
}

void GameManager::GameReady() {
    // Has to come before InitRoutine, whose UpdateScore reads the player made here.
    Init();
    CoroutineManager::Start(InitRoutine(0.2f));
    if (GameUI) GameUI->show();
    if (HudUI) HudUI->show();
    // The first time the game starts when the video ends, through AppManager::OnVideoFinished. A
    // replay has no video and starts at once.
    if (IsIntro) {
        app()->PopupVideo->node().show();
    } else {
        StartGame();
    }
    if (m_Players[0]->PlayerCamera()) m_Players[0]->PlayerCamera()->show();
}

void GameManager::StartGame() {
    if (m_Players[0]->PlayerCamera()) m_Players[0]->PlayerCamera()->show();
    if (app()->MainCamera) app()->MainCamera->hide();
    m_Initialized = true;
}

void GameManager::Init() {
    // Holds the tile the next step goes to, not the one the pawn stands on. Code that needs the
    // current tile subtracts 1.
    m_CurrentTileNum = {1};
    const Shared<PlayerData> player = make<PlayerData>(PlayerController::PLAYER_1P_NAME, 0, 10000, 0);
    // SetRollDice asks for these numbers by turn count. Read as dice from the start, they stop the
    // pawn on tiles 1, 2, 8, 17, 25, 32 and 33, which include the three tiles given a cycle below.
    player->SetScenario({1, 1, 6, 9, 8, 7, 1}, FINANCIAL_PLAN_TYPE::NONE, false);
    m_PlayerDatas = {player};
    const Ref<Tilemap> board = Tilemap::Instance();
    // The outcome of each business cycle is fixed here, so the coin only shows it: an upturn on 8
    // and 32 and a recession on 25.
    board->SetRecession(8, false);
    board->SetRecession(25, true);
    board->SetRecession(32, false);
    m_Players[0]->ResetPositionAndRotation();
    m_TurnCount = 0;
    m_LastDiceNumber = 0;
}

Routine GameManager::InitRoutine(float delay) {
    co_await seconds(delay + 1);
    UpdateScore();
    HideDimmedImage();
    // This routine runs beside the video, so it waits for its length before inviting the player to
    // touch. With a delay of 0.2 a replay gets there after 1.2 seconds.
    if (IsIntro) co_await seconds(app()->PopupVideo->VideoLength);
    m_Players[0]->ShowTouch();
    CoroutineManager::Start(SetBubbleMsessage(PLAYER_TYPE::PLAYER_1P));
    co_await endOfFrame();
}

Routine GameManager::SetBubbleMsessage(PLAYER_TYPE type) {
    m_Players[static_cast<int>(type)]->ShowBubbleMsessage();
    if (type == PLAYER_TYPE::PLAYER_1P) {
        showNamed("Dimmed_1P", false);
        showNamed("Dimmed_Profit_1P", false);
    }
    co_await endOfFrame();
}

void GameManager::SetRollDice() {
    const int value = m_PlayerDatas[0]->GetNextDice(m_TurnCount);
    // A negative number means there is no move to make, so the turn count stays and the loop ends
    // here.
    if (value < 0) return;
    CoroutineManager::Start(PlayerMove(value, PLAYER_TYPE::PLAYER_1P));
    sound()->StopSound(SOUND_TYPE::VOICE);
    // Raised once for each move, so that no number of the scenario is used twice.
    ++m_TurnCount;
    m_LastDiceNumber = value;
}

Routine GameManager::PlayerMove(int InDice, PLAYER_TYPE InPlayerType) {
    const int n = InDice;
    const PLAYER_TYPE p = InPlayerType;
    co_await seconds(1);
    const int index = static_cast<int>(p);
    PlayerData& record = *m_PlayerDatas[index];
    const Ref<PlayerController> pawn = m_Players[index];
    // The asset at the end of the walk, fixed before SetCard can set the salary to 0. With 10000,
    // a salary of 500 and a 6 it is 13000.
    const double end = record.Asset + record.Salary * n;
    const Ref<Tilemap> board = Tilemap::Instance();
    Ref<Tile> tile;
    if (n >= 1) {
        pawn->Animator()->setTrigger("setWalk");
        for (int i = 0; i < n; ++i) {
            const int k = m_CurrentTileNum[index];
            tile = board->GetTile(k);
            // Set even when the pawn only passes over the finish; the ending itself starts only if
            // it stops there.
            if (tile->TileType() == TILE_TYPE::FINISH) record.IsFinish = true;
            const Vec3 to = tile->GetPlayerArrivalPosition();
            // The pawn keeps its own height and takes only x and z from the tile.
            pawn->Move(to.x, pawn->node().position().y, to.z, 1, k);
            co_await seconds(1);
            m_CurrentTileNum[index] += 1;
            // Wraps round the board: with 40 tiles, 40 becomes 0.
            if (m_CurrentTileNum[index] >= board->TileSize()) m_CurrentTileNum[index] -= board->TileSize();
            record.AddSalary(1);
            UpdateScore();
        }
    }
    co_await endOfFrame();
    // Still empty after a dice of 0, in which case no card is dealt and the score stays.
    if (tile) {
        logInfo(">>>  <Tile> ID: ({0}), Type: ({1})", tile->ID(), tileTypeName(tile->TileType()));
        if (tile->TileType() == TILE_TYPE::FINISH) {
            record.AddInterest();
            CoroutineManager::Start(EndGameRoutine(1));
        } else if (tile->HasCard()) {
            // SetCard only starts routines that wait before they book anything, so the asset set
            // below is in place before a card's reward is added.
            CardManager::Instance()->SetCard(tile, record);
            if (tile->TileType() == TILE_TYPE::FINANCIAL_PLAN) {
                // The plan tile keeps the asset as the steps left it and adds interest on top,
                // while other card tiles take the total fixed before the walk.
                record.AddInterest();
            } else {
                record.Asset = end;
            }
        }
        UpdateScore();
    }
    co_await seconds(1);
    pawn->Animator()->setTrigger("setIdle");
    co_await nextFrame();
}

// Without a card this only redraws both panels. With one, its reward is added first, so the panels
// show the new amounts.
void GameManager::UpdateScore(CardDataEntity* card, bool second) {
    if (card && !m_PlayerDatas.empty()) m_PlayerDatas[0]->AddReward(*card, second);
    m_ScoreController->UpdateData(m_PlayerDatas);
    m_ScoreProfitController->UpdateData(m_PlayerDatas);
}

void GameManager::CheckProgressAfterCardHide(int InCardID, float InDelay) {
    CoroutineManager::Start(nextTurn(InCardID, InDelay));
}

// The single way into the next turn after a card. Only RETIRE leads to the ending; another id, or
// -1 for no card, lifts the dimming and rolls again.
Routine GameManager::nextTurn(int InCardID, float InDelay) {
    co_await seconds(InDelay);
    if (InCardID == static_cast<int>(CARD_TYPE::RETIRE)) {
        CoroutineManager::Start(EndGameRoutine(0));
    } else {
        HideDimmedImage();
        SetRollDice();
    }
    co_await endOfFrame();
}

void GameManager::OnRollCoinClick() {
    // One flip a business cycle: a second touch would deal its cards again and start a second move.
    if (coinTouched_ || !CardManager::Instance()->hasStoredFluctuation()) return;
    coinTouched_ = true;
    // The stored number is already one past the pawn, so 9 here means the cycle of tile 8.
    const bool recession = Tilemap::Instance()->GetRecession(m_CurrentTileNum[0] - 1);
    // The coin is given the same outcome that SetCard used to pick the cards, so picture and cards
    // agree.
    m_CoinController->PlayRollingCoineAnimation(recession);
    CardManager::Instance()->RunFluctuationFunction();
}

void GameManager::ShowTouch() {
    if (m_TouchUI) m_TouchUI->show();
    m_CoinController->node().parent()->show();
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "B_Game_Turnalarm", 0.5f);
}

void GameManager::HideTouch() {
    if (m_TouchUI) m_TouchUI->hide();
    m_CoinController->node().parent()->hide();
}

// Takes the coins away too, so the effect of a lucky card ends when the next turn begins.
void GameManager::HideDimmedImage() {
    showNamed("fx_coin", false);
    m_DimmedImage->hide();
}

void GameManager::ShowFluctuatePopup() {
    sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, "debate", 1);
    m_FluctuatePopup->show();
}

void GameManager::HideFluctuatePopup() {
    // Cuts the debate voice, which would otherwise run on into the next turn.
    sound()->StopSound(SOUND_TYPE::VOICE);
    m_FluctuatePopup->hide();
}

// Reached from PlayerMove when the pawn stops on the finish, or from nextTurn after the RETIRE
// card. The two celebration clips play one after the other: each wait takes the clip's length, but
// at least 1 second and 0.3 seconds.
Routine GameManager::EndGameRoutine(float delay) {
    co_await seconds(delay);
    showNamed("fx_coin", false);  // a last card's coins would stand on the ending's
    showNamed("fx_ending", true);
    if (HudUI) HudUI->hide();
    m_EndingController->node().show();
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_FireCracker", 0);
    const float first = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, "Narration_Celebrate1", 1);
    co_await seconds(std::max(first, 1.0f));
    const float second = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, "Narration_Celebrate2", 0.3f);
    co_await seconds(std::max(second, 0.3f));
    ShowDimmedImage();
    CoroutineManager::Start(ShowFinishPopupRoutine(m_FinishDelay));
    co_await endOfFrame();
}

Routine GameManager::ShowFinishPopupRoutine(float delay) {
    co_await seconds(delay);
    app()->CommonAssetController()->ShowPopupFinsh();
    co_await endOfFrame();
}

void GameManager::OnFirstButtonClick() {
    // Must come first. A routine of the old game that is still waiting could otherwise book a card
    // or roll the dice in the new one.
    CoroutineManager::StopAll();
    app()->CommonAssetController()->HidePopupFinish();
    PrepareGame();
    // Set before GameReady, which reads it to skip the video.
    IsIntro = false;
    GameReady();
    sound()->StopSound(SOUND_TYPE::SE);
    sound()->StopSound(SOUND_TYPE::VOICE);
}

Routine GameManager::ShowBankruptcyPopupRoutine() {
    ShowDimmedImage();
    m_BankruptcyPopup->show();
    const float length = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, "Narration_Bankruptcy", 0);
    // Keeps the popup up for the whole clip and 0.4 seconds more.
    co_await seconds(length + 0.4f);
    m_BankruptcyPopup->hide();
    HideDimmedImage();
    co_await endOfFrame();
}

// The application manager

Shared<task_runner::TaskCallback> AppManager::CreateTaskCallback() { return make<m221002038::TaskCallback>(this); }

void AppManager::wake() {
    task_runner::AppManager::wake();
    m_CommonAssetController->Group_ProgressMenu->hide();
    if (m_DownloadManager) m_DownloadManager->node().show();
    PopupVideo->node().hide();
    // The end of the video is what starts the first game.
    PopupVideo->OnFinish.add({this, &AppManager::OnVideoFinished});
}

// One table for both registering and removing, so a target added here is covered by both.
List<std::pair<Ref<TargetTracker>, void (AppManager::*)()>> AppManager::planTargets() {
    return {{m_SavingARTarget, &AppManager::OnSavingARTargetFound},
            {m_StockARTarget, &AppManager::OnStockARTargetFound},
            {m_BondARTarget, &AppManager::OnBondARTargetFound},
            {m_SavingAndStockARTarget, &AppManager::OnSavingAndStockARFound},
            {m_SavingAndBondARTarget, &AppManager::OnSavingAndBondARFound}};
}

void AppManager::RegisterFinancialPlanTrackableEventHandler() {
    // Registered again at the second plan tile: drop the first ones so that each card has one handler.
    RemoveFinancialPlanTrackableEventHandler();
    // Each handler is added as the pair of this object and the method, and removed by the same
    // pair.
    for (const auto& [target, handler] : planTargets()) target->OnTrackingFound.add({this, handler});
}

void AppManager::RemoveFinancialPlanTrackableEventHandler() {
    for (const auto& [target, handler] : planTargets()) target->OnTrackingFound.remove({this, handler});
}

// Clears the other flags first, so that the card seen last is the only one that counts.
void AppManager::found(bool& flag) {
    ClearFoundFlags();
    flag = true;
}

void AppManager::ClearFoundFlags() {
    SavingARTargetFound = StockARTargetFound = BondARTargetFound = SavingAndStockARTargetFound =
        SavingAndBondARTargetFound = false;
}

void AppManager::HandleShowFinancialPlanTargetTracker() {
    // The guide asked for the board's card at the start; now it asks for a plan's, any of them, so that its frame
    // no longer shows the board's.
    const Ref<Node> guide = m_CommonAssetController->Group_MarkerGuide;
    if (const Ref<Node> hint = guide->find("Hint")) {
        if (const Ref<Text> words = hint->getInChildren<Text>(Inactive::Include)) words->setText(PLAN_CARD_GUIDE);
    }
    if (const Ref<Node> boardsPicture = guide->find("Frame/Picture")) boardsPicture->hide();
    m_CommonAssetController->Group_MarkerGuide->show();
    // Undoes the muting in ShowInvestPopupRoutine, because from here the AR camera takes over from
    // the player's camera.
    if (const Ref<AudioListener> listener = ARCamera->get<AudioListener>()) listener->setEnabled(true);
    GameManager::Instance()->UpdateScore();
    if (const Ref<Node> camera = GameManager::Instance()->m_Players[0]->PlayerCamera()) camera->hide();
    // Lets update start reading the found flags. A card found during the popup's narration is
    // therefore taken now.
    EnableFinancialPlanTargetTracker = true;
}

// Takes back what the marker choice switched on. Clearing the enabling flag also keeps update from
// booking the same card again on the next frame.
void AppManager::HandleHideFinancialPlanTargetTracker() {
    m_CommonAssetController->Group_MarkerGuide->hide();
    RemoveFinancialPlanTrackableEventHandler();
    EnableFinancialPlanTargetTracker = false;
    if (const Ref<Node> camera = GameManager::Instance()->m_Players[0]->PlayerCamera()) camera->show();
    ARCamera->hide();
}

// Books a plan with one product straight from its marker, without showing a card. The whole asset
// moves: 10000 becomes -10000 in Asset and 10000 in Profit.
void AppManager::single(CARD_TYPE type, FINANCIAL_PLAN_TYPE plan, const char* clip, int number) {
    const Ref<GameManager> game = GameManager::Instance();
    const double asset = game->player().Asset;
    CardDataEntity* card = CardManager::Instance()->GetCardData(static_cast<int>(type));
    card->Asset = -asset;
    card->Profit = asset;
    game->UpdateScore(card, false);
    game->player().SetPlan(plan);
    // The panels go by the plan, which was still the old one at the first update, so they are
    // drawn again.
    game->UpdateScore();
    sound()->StopSound(SOUND_TYPE::VOICE);
    const float length = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, clip, 0);
    // The next dice waits until the clip has been heard.
    game->CheckProgressAfterCardHide(card->CardID, length);
    logInfo("##### ({0}){1}", number, clip);
}

// Splits the asset between saving and one partner: 10001 gives 5000.5 each, unrounded. The partner
// must not be SAVING itself, as both pointers would then mean the same entry.
void AppManager::combined(CARD_TYPE second, FINANCIAL_PLAN_TYPE plan, const char* clip, const char* line) {
    const Ref<GameManager> game = GameManager::Instance();
    const double half = game->player().Asset * 0.5;
    CardDataEntity* saving = CardManager::Instance()->GetCardData(static_cast<int>(CARD_TYPE::SAVING));
    CardDataEntity* other = CardManager::Instance()->GetCardData(static_cast<int>(second));
    saving->Asset = other->Asset = -half;
    saving->Profit = other->Profit = half;
    // Saving goes first and the partner second, because the profit panel reads the two profits of
    // a mixed plan in that order.
    game->UpdateScore(saving, false);
    game->UpdateScore(other, true);
    game->player().SetPlan(plan);
    game->UpdateScore();
    sound()->StopSound(SOUND_TYPE::VOICE);
    const float length = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, clip, 0);
    game->CheckProgressAfterCardHide(saving->CardID, length);
    logInfo(line);
}

void AppManager::OnVideoFinished() { GameManager::Instance()->StartGame(); }

void AppManager::update() {
    if (!m_Initialized) {
        // The board's marker counts only while the guide is on screen. Setting m_Initialized makes
        // GameReady run once from here; a replay calls it directly.
        if (m_ARTargetFound && m_CommonAssetController->Group_MarkerGuide->activeInHierarchy()) {
            m_CommonAssetController->Group_MarkerGuide->hide();
            m_Initialized = true;
            GameManager::Instance()->GameReady();
            ARCamera->hide();
        }
        return;
    }
    // Outside the marker choice a found plan card has no effect.
    if (!EnableFinancialPlanTargetTracker) return;
    const std::pair<bool*, void (AppManager::*)()> polls[] = {
        {&SavingARTargetFound, &AppManager::HandleMarkerRecognitionSaving},
        {&StockARTargetFound, &AppManager::HandleMarkerRecognitionStock},
        {&BondARTargetFound, &AppManager::HandleMarkerRecognitionBond},
        {&SavingAndStockARTargetFound, &AppManager::HandleMarkerRecognitionSavingStock},
        {&SavingAndBondARTargetFound, &AppManager::HandleMarkerRecognitionSavingBond}};
    // The first flag that is set wins and the loop ends, so one choice books one plan. The plan is
    // booked before the marker view is closed.
    for (const auto& [flag, recognise] : polls) {
        if (*flag) {
            (this->*recognise)();
            HandleHideFinancialPlanTargetTracker();
            return;
        }
    }
}

}  // namespace vq::app::m221002038
