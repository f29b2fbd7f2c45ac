#pragma once

#include "engine/physics/handlers.h"
#include "frameworks/task_runner/app_manager.h"
#include "frameworks/task_runner/videos.h"

namespace vq::app::m221002038 {

using task_runner::CoroutineManager;
using task_runner::GameObjectManager;
using task_runner::SOUND_TYPE;
using task_runner::SoundManager;
using task_runner::TargetTracker;

enum class FINANCIAL_PLAN_TYPE { NONE, SAVING, STOCK, BOND, FUND, SAVING_STOCK, SAVING_BOND };
const char* planName(FINANCIAL_PLAN_TYPE plan);

/// The cards, by their number in the catalogue.
enum class CARD_TYPE : int32_t {
    START = 9100,
    UGO_UNIVERSITY,
    SELECT_JOB_1P,
    SELECT_JOB_2P,
    SELECT_JOB_3P,
    SELECT_JOB_4P,
    BUY_CAR_SMALL,
    BUY_HOUSE_MARRIAGE,
    EXPAND_HOUSE,
    SAVING,
    STOCK,
    BOND,
    FUND,
    PROMOTION,
    MARRIAGE_SMALL,
    BONUS,
    CHILD_BIRTH,
    BOOM_SAVING,
    BOOM_STOCK,
    BOOM_BOND,
    BOOM_FUND,
    RECESSION_SAVING,
    RECESSION_STOCK,
    RECESSION_BOND,
    RECESSION_FUND,
    CHILD_ABROAD,
    TRIP_SMALL,
    CHILD_MARRIAGE,
    RETIRE,
    FINISH = 9130,
    BUY_HOUSE_SINGLE,
    BUY_CAR_MEDIUM,
    BUY_CAR_FULL,
    MARRIAGE_LUXURY,
    TRIP_LUXURY,
    STUDY_ABROAD,
    CHILD_TRAIN,
    PARENT_SUPPORT,
    SUMMER_HOLIDAY,
    SELF_DEVELOPMENT,
    CHILD_REARING
};
/// "" for a number that names no card.
String cardTypeName(int id);

enum class TILE_TYPE {
    START = 9200,
    GO_UNIVERSITY,
    SELECT_JOB,
    BUY_CAR,
    MARRIAGE,
    BUY_HOUSE,
    BONUS,
    FINANCIAL_PLAN,
    PROMOTION,
    CHILD_BIRTH,
    OVERSEA_TRANNING,
    FLUCTUATE,
    CHILD_ABROAD,
    EXPAND_HOUSE,
    CHILD_MARRIAGE,
    FINISH,
    TRIP,
    CHILD_TRAIN,
    PARENT_SUPPORT,
    SUMMER_HOLIDAY,
    SELF_DEVELOPMENT,
    CHILD_REARING
};
String tileTypeName(TILE_TYPE type);

enum class PLAYER_TYPE { PLAYER_1P, PLAYER_2P, PLAYER_3P, PLAYER_4P };

enum class GAME_SCENARIO_TYPE { GAME_SCENARIO_1 = 1, GAME_SCENARIO_2, GAME_SCENARIO_3 };

/// A card of the catalogue: its texts and what it does to the player's money.
struct CardDataEntity {
    int CardID = 0;
    String Name;
    /// 2: a plan card, which sets the player's plan from its title.
    int CardType = 0;
    String Title;
    String Description;
    String Des_benefit_plus;
    String Des_benefit_minus;
    String IconName;
    double Income = 0;
    double Asset = 0;
    int EXP = 0;
    float InvestmentRate = 0;
    double Profit = 0;
    int TileID = 0;
    String TriggerID;
    String Narration;

    VQ_EXPOSE(CardDataEntity, CardID, Name, CardType, Title, Description, Des_benefit_plus, Des_benefit_minus, IconName,
              Income, Asset, EXP, InvestmentRate, Profit, TileID, TriggerID, Narration)
};

/// The card catalogue.
struct CardData {
    List<CardDataEntity> DB_Card;

    VQ_EXPOSE(CardData, DB_Card)
};

/// The scripted game: the dice values in order.
struct ScenarioData {
    List<int> DiceArray;
    FINANCIAL_PLAN_TYPE PlanType = FINANCIAL_PLAN_TYPE::NONE;
    bool WillMarriage = false;
};

/// One player's money and life, with every money rule of the game.
class PlayerData {
public:
    PlayerData(String InName, int InExp, int InAsset, int InProfit);

    String Name;
    bool IsMarriage = false;
    int Exp = 0;
    double Asset = 0;
    double Profit_1 = 0;
    double Profit_2 = 0;
    double Salary = 0;
    FINANCIAL_PLAN_TYPE PlanType = FINANCIAL_PLAN_TYPE::NONE;
    Shared<ScenarioData> Scenario;
    bool HasFLUCTUATE = false;
    bool IsFinish = false;
    bool HasBankruptcy = false;

    double Profit() const { return Profit_1 + Profit_2; }
    bool IsBankruptcy() const { return Asset < 0 && Profit_1 + Profit_2 < 1; }

    void SetScenario(List<int> InDiceArray, FINANCIAL_PLAN_TYPE InDlan, bool InMarriage);
    int GetNextDice(int InIndex) const;
    void AddSalary(int InDiceNumber);
    void AddReward(const CardDataEntity& InCardData, bool InIs2ndProfit);
    static double CalcProfit(double InProfit, const CardDataEntity& InCardData);
    static double CalcSavingInterest(double value) { return value * 1.0199999809265137; }
    static double CalcBondInterest(double value) { return value * 1.100000023841858; }
    /// The interest of the plan, paid on the plan and finish tiles.
    void AddInterest();
    void SettleProfits(double InAsset);
    void SetPlan(FINANCIAL_PLAN_TYPE plan) { PlanType = plan; }
    void SetAsset(double value) { Asset = value; }
    void SetRetire() { Salary = 0; }
};

class AppManager;
class GameManager;
Ref<AppManager> app();
Ref<SoundManager> sound();
Ref<GameManager> game();
/// Shows or hides an object of the registry; one it lacks is logged there.
void showNamed(const String& name, bool shown);
/// The data's backslash-n pairs as line breaks.
String withBreaks(const String& text);
int randomIn(int low, int high);

// The board

struct TileDataEntity {
    int TileID = 0;
    String Name;
    int TileType = 0;
    int ShowCardCount = 0;
    String CardIdList;

    /// Fails on a piece that is not a whole number.
    List<int> GetCardList() const;

    VQ_EXPOSE(TileDataEntity, TileID, Name, TileType, ShowCardCount, CardIdList)
};

/// The tile data of the lesson: an entry per tile type.
struct TileData {
    List<TileDataEntity> DB_Tile;

    VQ_EXPOSE(TileData, DB_Tile)
};

struct TileDataWrapper {
    TileDataWrapper() = default;
    TileDataWrapper(int InNumber, TILE_TYPE InTileType);

    int Number = 0;
    TILE_TYPE TileType = TILE_TYPE::START;
    const TileDataEntity* Data = nullptr;
};

class Tile : public Component {
public:
    int m_Number = 0;
    Ref<Text> m_Title;
    TILE_TYPE m_TileType = TILE_TYPE::START;
    bool IsRecession = false;

    int Number() const { return m_Number; }
    TILE_TYPE TileType() const { return m_TileType; }
    int ID() const { return m_TileData.Data ? m_TileData.Data->TileID : 0; }
    const TileDataEntity* Data() const { return m_TileData.Data; }

    void Init(TileDataWrapper InData);
    bool HasCard() const { return m_TileData.Data && m_TileData.Data->ShowCardCount > 0; }
    Vec3 GetPlayerArrivalPosition() const { return node().position(); }

private:
    TileDataWrapper m_TileData;

    VQ_EXPOSE(Tile, m_Number, m_Title)
};

/// The board of 34 tiles in a loop.
class Tilemap : public task_runner::Singleton<Tilemap> {
public:
    static const std::array<TILE_TYPE, 34> LAYOUT;

    TileData m_TileData;
    List<Ref<Tile>> m_Tiles;

    int TileSize() const { return m_Tiles.size(); }
    void Init();
    const TileDataEntity* GetTileData(int InTileID) const;
    Ref<Tile> GetTile(int InTileNumber) const;
    void SetRecession(int InTileNumber, bool InIsRecession);
    bool GetRecession(int InTileNumber) const { return m_Tiles[InTileNumber]->IsRecession; }

private:
    void wake() override;

    VQ_EXPOSE(Tilemap, m_TileData, m_Tiles)
};

/// Keeps the titles of the tiles below it on their tiles and upright as the camera that follows the pawn sees them,
/// turning with it as the pawn rounds a corner, so that each side's titles read the right way up wherever the pawn
/// walks. Each title faces the camera, its lower edge on its tile: lying flat, the far row's stood aslant and small.
class UprightTileTitles : public Component {
public:
    Ref<Node> m_Camera;

private:
    void start() override;
    void lateUpdate() override;

    List<Ref<Node>> m_Labels;
    List<Vec3> m_Rests;  ///< where each title lies flat on its tile, in the world

    VQ_EXPOSE(UprightTileTitles, m_Camera)
};

/// Slides an object to a point, and turns it to face a target.
class MoveController : public Component {
public:
    float m_RotateSpeed = 5;
    bool m_IsLookAt = false;
    bool m_LookSmooth = false;
    Ref<Node> m_LookTarget;
    Ref<Animator> m_Animator;

    void MoveToPosition(Vec3 InTargetPosition, float InSpeed);
    void SetLookAt(Ref<Node> target, bool smooth);

private:
    void update() override;
    Routine slide(Vec3 target, float speed);

    VQ_EXPOSE(MoveController, m_RotateSpeed, m_IsLookAt, m_LookSmooth, m_LookTarget, m_Animator)
};

/// The pawn.
class PlayerController : public Component {
public:
    static constexpr const char* PLAYER_1P_NAME = "Player1P";
    static constexpr const char* PLAYER_2P_NAME = "Player2P";
    static constexpr const char* PLAYER_3P_NAME = "Player3P";
    static constexpr const char* PLAYER_4P_NAME = "Player4P";

    Ref<Animator> m_Animator;
    Ref<Node> m_BubbleMsessage;
    PLAYER_TYPE m_PlayerType = PLAYER_TYPE::PLAYER_1P;
    Ref<Node> m_PlayerCamera;
    Ref<Node> m_TouchUI;
    Ref<Collider> m_TouchCollider;
    Vec3 m_InitPos;
    Quat m_InitRot;

    Ref<Animator> Animator() const { return m_Animator; }
    Ref<Node> PlayerCamera() const { return m_PlayerCamera; }

    void ShowTouch();
    void HideTouch();
    void OnTouch();
    void ShowBubbleMsessage() { m_BubbleMsessage->show(); }
    void HideBubbleMsessage() { m_BubbleMsessage->hide(); }
    void ResetPositionAndRotation();
    void Move(float x, float y, float z, float InSpeed, int InTileNumber);

private:
    void wake() override;
    Routine step(Vec3 target, float speed, int tile);
    Routine turn(float duration);

    VQ_EXPOSE(PlayerController, m_Animator, m_BubbleMsessage, m_PlayerCamera, m_TouchUI, m_TouchCollider, OnTouch)
};

/// Raises `OnClick` when a pointer enters it or presses it.
class InteractiveItem : public Component, public PointerEnterHandler, public MouseHandler {
public:
    Event<> OnClick;

private:
    void onPointerEnter(PointerEvent&) override { OnClick(); }
    void onMouseDown() override { OnClick(); }

    VQ_EXPOSE(InteractiveItem, OnClick)
};

class DiceController : public Component {
public:
    List<Shared<Material>> m_Materials;
    Ref<Renderer> m_Renderer;
    Ref<Animator> m_Animator;

    void PlayRollingDiceAnimation(int InValue);
    void SetRoll() {}

    VQ_EXPOSE(DiceController, m_Materials, m_Renderer, m_Animator)
};

/// The business-cycle coin; every flip starts from its animator's first state.
class CoinController : public Component {
public:
    List<Shared<Material>> m_Materials;
    Ref<Renderer> m_Renderer;
    Ref<Animator> m_Animator;

    void PlayRollingCoineAnimation(bool InIsRecession);

private:
    void onEnable() override { reset(); }
    void onDisable() override { reset(); }
    void reset();

    VQ_EXPOSE(CoinController, m_Materials, m_Renderer, m_Animator)
};

// Cards

/// One card of the screen: its face, texts and icon, and the click that takes it.
class CardController : public Component {
public:
    bool m_IsCardGroup = false;
    Ref<Node> m_Contents;
    Ref<Node> m_CardFrontNormal;
    Ref<Node> m_CardFrontGray;
    Ref<Node> m_SpecialCardFrontNormal;
    Ref<Node> m_SpecialCardFrontGray;
    Ref<Image> m_ImageIcon;
    Ref<Image> m_SpecialImageIcon;
    Ref<Text> m_Title;
    Ref<Text> m_Description;
    Ref<Text> m_SubDescription;
    Ref<class Animator> m_Animator;

    Ref<Node> Contents() const { return m_Contents; }
    Ref<class Animator> Animator() const { return m_Animator; }
    int ID() const { return m_CardData ? m_CardData->CardID : 0; }
    CardDataEntity* Data() const { return m_CardData; }
    bool clickable() const { return m_Clickable; }

    void SetData(CardDataEntity* InCardData, bool InIsClickable);
    bool IsMinusCard() const;
    bool isSpecial() const;
    void DisableClick();
    void OnClick();
    void CheckCardFront();
    void SetAnimationFinish() { m_Clickable = true; }

private:
    void wake() override { m_Button = node().get<Button>(); }

    CardDataEntity* m_CardData = nullptr;
    Ref<Button> m_Button;
    bool m_Clickable = false;

    VQ_EXPOSE(CardController, m_IsCardGroup, m_Contents, m_CardFrontNormal, m_CardFrontGray, m_SpecialCardFrontNormal,
              m_SpecialCardFrontGray, m_ImageIcon, m_SpecialImageIcon, m_Title, m_Description, m_SubDescription,
              m_Animator, OnClick, CheckCardFront, SetAnimationFinish)
};

/// Deals the cards of the tile the pawn stops on, runs the business cycle and the investment choices.
class CardManager : public task_runner::Singleton<CardManager> {
public:
    Ref<Node> m_InvestmentPopup;
    CardData m_CardData;
    Ref<class Animator> m_PickCardAnimator;
    List<Shared<Texture>> m_CardIcons;
    Ref<CardController> m_CardController;
    List<Ref<class Animator>> m_PickCardAnimators;
    List<Ref<CardController>> m_CardControllers;

    CardDataEntity* GetCardData(int InCardID);
    Shared<Texture> GetCardIcon(const String& InName) const;
    void HideCardGroup();
    void Init();

    void SetCard(Ref<Tile> InTile, PlayerData& InPlayer);
    List<int> CheckEconomicFluctuation(bool InHasRecession, FINANCIAL_PLAN_TYPE InPlanType,
                                       const List<int>& InCardList) const;
    void RunFluctuationFunction();
    bool hasStoredFluctuation() const { return m_StoredFluctuationFunction != StoredReveal::None; }

    void OnClick_IntensiveInvest();
    void OnClick_DecentralizedInvest();
    void OnClick_SavingStock() { chooseFrame(0, FINANCIAL_PLAN_TYPE::SAVING_STOCK, "Select_SS"); }
    void OnClick_SavingBond() { chooseFrame(2, FINANCIAL_PLAN_TYPE::SAVING_BOND, "Select_SB"); }
    void OnClick_FluctuatePopup();

    Routine SetOnePickupRoutine();
    Routine SetOnePickupRoutine_Special();
    Routine SetTwoPickupRoutine();
    Routine SetThreePickupRoutine();
    Routine SetIntensiveInvestPickupRoutine();
    Routine ShowFrameInvestSelectPopupRoutine();
    Routine SetPickCards_BusinessFluctuations();
    Routine SetPickCards_BusinessFluctuations_Special();
    Routine ShowInvestPopupRoutine(Ref<Tile> InTile);
    Routine RunFluctuationFunctionRoutine();

private:
    void wake() override;
    void groupTriggers(std::initializer_list<const char*> triggers);
    Routine singleReveal(bool dims);
    Routine choiceReveal(std::initializer_list<const char*> triggers);
    Routine investOpening();
    Routine fluctuationReveal(bool special);
    void chooseFrame(int first, FINANCIAL_PLAN_TYPE plan, const char* clip);
    /// A choice of the popup's own settles the old plan at once, so that its end settles nothing twice.
    void beginInvestChoice();

    /// The business cycle's reveal, prepared on landing and started by the coin.
    enum class StoredReveal { None, One, OneSpecial, Two, TwoSpecial, HandOn };
    StoredReveal m_StoredFluctuationFunction = StoredReveal::None;
    /// Set when the pupil has chosen this dealing's card, so that a second card of the group takes nothing.
    bool taken_ = false;
    bool investChosen_ = false;

    VQ_EXPOSE(CardManager, m_InvestmentPopup, m_CardData, m_PickCardAnimator, m_CardIcons, m_PickCardAnimators,
              OnClick_IntensiveInvest, OnClick_DecentralizedInvest, OnClick_SavingStock, OnClick_SavingBond,
              OnClick_FluctuatePopup)
    friend class CardController;
};

// Panels

/// "12,346p": a whole number with thousands separators and the letter p.
String money(double value);
/// The panels' one-decimal rounding, in single precision with halves to even.
float roundTenth(double value);

struct ScoreWrapper {
    Ref<Text> m_AssetText;
    List<Ref<Node>> m_IconImages;
    Ref<Text> m_ProfitsText;

    void SetText(double InAsset, double InProfits, FINANCIAL_PLAN_TYPE InPlanType);
    void SetPlanIcon(FINANCIAL_PLAN_TYPE InPlanType);
    static String GetPlanTypeString(FINANCIAL_PLAN_TYPE InPlanType);

    VQ_EXPOSE(ScoreWrapper, m_AssetText, m_IconImages, m_ProfitsText)
};

class ScoreController : public Component {
public:
    ScoreWrapper m_Score_1P;
    List<Shared<Texture>> sprites;

    void UpdateData(const List<Shared<PlayerData>>& InPlayerDatas);

    VQ_EXPOSE(ScoreController, m_Score_1P, sprites)
};

struct ScoreProfitWrapper {
    Ref<Text> m_SavingText;
    Ref<Text> m_BondText;
    Ref<Text> m_StockText;

    void SetText(double InProfit1, double InProfit2, FINANCIAL_PLAN_TYPE InPlanType);

    VQ_EXPOSE(ScoreProfitWrapper, m_SavingText, m_BondText, m_StockText)
};

class ScoreProfitController : public Component {
public:
    ScoreProfitWrapper m_Score_1P;

    void UpdateData(const List<Shared<PlayerData>>& InPlayerDatas);

    VQ_EXPOSE(ScoreProfitController, m_Score_1P)
};

/// The closing summary, written whenever it is shown.
class EndingController : public Component {
public:
    Ref<Text> m_Content;

    static String contentFor(const PlayerData& player);

private:
    void onEnable() override;

    VQ_EXPOSE(EndingController, m_Content)
};

// The game

/// Runs the scripted game: the turns, the pawn's moves, the money on the panels and the ending.
class GameManager : public task_runner::Singleton<GameManager> {
public:
    static constexpr int PLAYER_COUNT = 1;

    List<Ref<PlayerController>> m_Players;
    Ref<ScoreController> m_ScoreController;
    Ref<ScoreProfitController> m_ScoreProfitController;
    Ref<EndingController> m_EndingController;
    Ref<Node> m_DimmedImage;
    Ref<Node> m_FluctuatePopup;
    Ref<Node> m_BankruptcyPopup;
    Ref<Node> GameUI;
    Ref<Node> HudUI;
    Ref<Node> CoinZone;
    Ref<Node> HudUI2;
    Ref<Node> m_CoinCamera;
    GAME_SCENARIO_TYPE m_DebugScenarioType = GAME_SCENARIO_TYPE::GAME_SCENARIO_1;
    Ref<Node> m_TouchUI;
    Ref<CoinController> m_CoinController;
    float m_FinishDelay = 5;
    bool IsIntro = true;

    List<int>& CurrentTileNum() { return m_CurrentTileNum; }
    const List<Shared<PlayerData>>& PlayerDatas() const { return m_PlayerDatas; }
    PlayerData& player() { return *m_PlayerDatas[0]; }
    int turnCount() const { return m_TurnCount; }
    int LastDiceNumber() const { return m_LastDiceNumber; }
    bool isInitialized() const { return m_Initialized; }

    void PrepareGame();
    void GameReady();
    void StartGame();
    void Init();
    void SetRollDice();
    void UpdateScore(CardDataEntity* card = nullptr, bool second = false);
    void CheckProgressAfterCardHide(int InCardID, float InDelay);
    void OnRollCoinClick();
    void ShowTouch();
    void HideTouch();
    void ShowDimmedImage() { m_DimmedImage->show(); }
    void HideDimmedImage();
    void ShowFluctuatePopup();
    void HideFluctuatePopup();
    void OnFirstButtonClick();
    /// A new business cycle waits for one touch of the coin.
    void armCoin() { coinTouched_ = false; }

    Routine InitRoutine(float delay);
    Routine nextTurn(int InCardID, float InDelay);
    Routine SetBubbleMsessage(PLAYER_TYPE type);
    Routine PlayerMove(int InDice, PLAYER_TYPE InPlayerType);
    Routine EndGameRoutine(float delay);
    Routine ShowFinishPopupRoutine(float delay);
    Routine ShowBankruptcyPopupRoutine();

private:
    void wake() override;

    List<int> m_CurrentTileNum;
    List<Shared<PlayerData>> m_PlayerDatas;
    int m_TurnCount = 0;
    int m_LastDiceNumber = 0;
    bool m_Initialized = false;
    bool coinTouched_ = false;

    VQ_EXPOSE(GameManager, m_Players, m_ScoreController, m_ScoreProfitController, m_EndingController, m_DimmedImage,
              m_FluctuatePopup, m_BankruptcyPopup, GameUI, HudUI, CoinZone, HudUI2, m_CoinCamera, m_TouchUI,
              m_CoinController, m_FinishDelay, OnRollCoinClick, OnFirstButtonClick)
};

class AppManager;

class TaskCallback : public task_runner::TaskCallback {
public:
    using task_runner::TaskCallback::TaskCallback;

    void ShowPopup(Value) {}
    void GeneralNarration(Value) {}
};

/// The board game's manager: the board's marker starts the game, and the five plan cards choose a plan.
class AppManager : public task_runner::AppManager {
public:
    /// The marker guide's words while a plan card is awaited.
    static constexpr const char* PLAN_CARD_GUIDE = "투자하고 싶은 카드를 비춰 주세요";

    Ref<Node> ARCamera;
    Ref<Node> MainCamera;
    Ref<task_runner::VideoController> PopupVideo;
    Ref<TargetTracker> m_SavingARTarget, m_StockARTarget, m_BondARTarget, m_SavingAndStockARTarget,
        m_SavingAndBondARTarget;
    bool SavingARTargetFound = false, StockARTargetFound = false, BondARTargetFound = false,
         SavingAndStockARTargetFound = false, SavingAndBondARTargetFound = false;
    bool EnableFinancialPlanTargetTracker = false;
    Ref<task_runner::MediaDownloadManager> m_DownloadManager;

    void RegisterFinancialPlanTrackableEventHandler();
    void RemoveFinancialPlanTrackableEventHandler();
    void OnSavingARTargetFound() { found(SavingARTargetFound); }
    void OnStockARTargetFound() { found(StockARTargetFound); }
    void OnBondARTargetFound() { found(BondARTargetFound); }
    void OnSavingAndStockARFound() { found(SavingAndStockARTargetFound); }
    void OnSavingAndBondARFound() { found(SavingAndBondARTargetFound); }
    void ClearFoundFlags();
    void HandleShowFinancialPlanTargetTracker();
    void HandleHideFinancialPlanTargetTracker();
    void HandleMarkerRecognitionSaving() { single(CARD_TYPE::SAVING, FINANCIAL_PLAN_TYPE::SAVING, "Saving", 1); }
    void HandleMarkerRecognitionStock() { single(CARD_TYPE::STOCK, FINANCIAL_PLAN_TYPE::STOCK, "Stock", 2); }
    void HandleMarkerRecognitionBond() { single(CARD_TYPE::BOND, FINANCIAL_PLAN_TYPE::BOND, "Bond", 3); }
    void HandleMarkerRecognitionSavingStock() {
        combined(CARD_TYPE::STOCK, FINANCIAL_PLAN_TYPE::SAVING_STOCK, "Select_SS", "##### (4)SavingStock");
    }
    void HandleMarkerRecognitionSavingBond() {
        combined(CARD_TYPE::BOND, FINANCIAL_PLAN_TYPE::SAVING_BOND, "Select_SB", "##### (5)SavingBond");
    }
    void OnVideoFinished();

protected:
    void wake() override;
    Shared<task_runner::TaskCallback> CreateTaskCallback() override;
    void BuildChains() override {}

private:
    void update() override;
    void found(bool& flag);
    void single(CARD_TYPE card, FINANCIAL_PLAN_TYPE plan, const char* clip, int number);
    void combined(CARD_TYPE second, FINANCIAL_PLAN_TYPE plan, const char* clip, const char* line);
    List<std::pair<Ref<TargetTracker>, void (AppManager::*)()>> planTargets();

    VQ_EXPOSE(AppManager, ARCamera, MainCamera, PopupVideo, m_SavingARTarget, m_StockARTarget, m_BondARTarget,
              m_SavingAndStockARTarget, m_SavingAndBondARTarget, m_DownloadManager)
};

/// The end of a walk through the board starts the game.
class CameraWalkingHandler : public Component {
public:
    void OnComplete() { GameManager::Instance()->StartGame(); }

    VQ_EXPOSE(CameraWalkingHandler, OnComplete)
};

}  // namespace vq::app::m221002038
