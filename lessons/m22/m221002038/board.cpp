/*
 * Keeps the money, the board and the moving pieces of a dice game about a life's course.
 * PlayerData turns card entries into changes of cash, salary, experience and two investment
 * holdings, while Tilemap lays a fixed course of 34 tile types over the scene's tiles and joins
 * each with its row of the tile table. UprightTileTitles turns the tile titles toward the camera
 * every frame. The controllers move the pawn by coroutines and play the dice and the coin, and a
 * touch on the pawn asks GameManager for the roll.
 */
#include "lessons/m22/m221002038/board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/ui/ui_rect.h"

namespace vq::app::m221002038 {

namespace {

// Card ids come from the tables as plain integers, so each enum value is cast before it is
// compared.
bool isOneOf(int id, std::initializer_list<CARD_TYPE> cards) {
    for (CARD_TYPE card : cards) {
        if (id == static_cast<int>(card)) return true;
    }
    return false;
}

}  // namespace

Ref<AppManager> app() { return task_runner::AppManager::Instance().template as<AppManager>(); }
Ref<SoundManager> sound() { return SoundManager::Instance(); }
Ref<GameManager> game() { return GameManager::Instance(); }

// A name that is not registered is passed over without an error.
void showNamed(const String& name, bool shown) {
    if (const Ref<Node> object = GameObjectManager::Instance()->InstanceIDToObject(name)) object->setActive(shown);
}

// Table texts hold a line break as two typed characters, a backslash and an n; this turns each
// such pair into a real break.
String withBreaks(const String& text) { return replaceAll(text, "\\n", "\n"); }

// Both ends are included, so randomIn(1, 6) can give 6, and low must not exceed high. The engine
// is seeded on the first call and then shared by all later ones.
int randomIn(int low, int high) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(engine);
}

const char* planName(FINANCIAL_PLAN_TYPE plan) {
    // The enum's value is the index, so the names must stay in the enum's order, counted from 0.
    static const char* const names[] = {"NONE", "SAVING", "STOCK", "BOND", "FUND", "SAVING_STOCK", "SAVING_BOND"};
    return names[static_cast<int>(plan)];
}

String cardTypeName(int id) {
    static const char* const first[] = {"START",          "UGO_UNIVERSITY",   "SELECT_JOB_1P",   "SELECT_JOB_2P",
                                        "SELECT_JOB_3P",  "SELECT_JOB_4P",    "BUY_CAR_SMALL",   "BUY_HOUSE_MARRIAGE",
                                        "EXPAND_HOUSE",   "SAVING",           "STOCK",           "BOND",
                                        "FUND",           "PROMOTION",        "MARRIAGE_SMALL",  "BONUS",
                                        "CHILD_BIRTH",    "BOOM_SAVING",      "BOOM_STOCK",      "BOOM_BOND",
                                        "BOOM_FUND",      "RECESSION_SAVING", "RECESSION_STOCK", "RECESSION_BOND",
                                        "RECESSION_FUND", "CHILD_ABROAD",     "TRIP_SMALL",      "CHILD_MARRIAGE",
                                        "RETIRE"};
    static const char* const second[] = {"FINISH",          "BUY_HOUSE_SINGLE", "BUY_CAR_MEDIUM",   "BUY_CAR_FULL",
                                         "MARRIAGE_LUXURY", "TRIP_LUXURY",      "STUDY_ABROAD",     "CHILD_TRAIN",
                                         "PARENT_SUPPORT",  "SUMMER_HOLIDAY",   "SELF_DEVELOPMENT", "CHILD_REARING"};
    // The ids form two runs with a gap: 9100 to 9128 and 9130 to 9141. So 9131 gives second[1],
    // BUY_HOUSE_SINGLE, while 9129 and anything outside the runs give an empty name.
    if (id >= 9100 && id <= 9128) return first[id - 9100];
    if (id >= 9130 && id <= 9141) return second[id - 9130];
    return "";
}

String tileTypeName(TILE_TYPE type) {
    static const char* const names[] = {"START",
                                        "GO_UNIVERSITY",
                                        "SELECT_JOB",
                                        "BUY_CAR",
                                        "MARRIAGE",
                                        "BUY_HOUSE",
                                        "BONUS",
                                        "FINANCIAL_PLAN",
                                        "PROMOTION",
                                        "CHILD_BIRTH",
                                        "OVERSEA_TRANNING",
                                        "FLUCTUATE",
                                        "CHILD_ABROAD",
                                        "EXPAND_HOUSE",
                                        "CHILD_MARRIAGE",
                                        "FINISH",
                                        "TRIP",
                                        "CHILD_TRAIN",
                                        "PARENT_SUPPORT",
                                        "SUMMER_HOLIDAY",
                                        "SELF_DEVELOPMENT",
                                        "CHILD_REARING"};
    // Tile types count from 9200, so 9203 gives names[3], BUY_CAR. The index is not checked: a new
    // type needs its name at the matching place.
    return names[static_cast<int>(type) - 9200];
}

// The player's money

PlayerData::PlayerData(String InName, int InExp, int InAsset, int InProfit)
    : Name(std::move(InName)), Exp(InExp), Asset(InAsset), Profit_1(InProfit) {}

// Replaces any earlier scenario as a whole: its dice, its plan and its marriage choice.
void PlayerData::SetScenario(List<int> InDiceArray, FINANCIAL_PLAN_TYPE InDlan, bool InMarriage) {
    Scenario = make<ScenarioData>(ScenarioData{std::move(InDiceArray), InDlan, InMarriage});
}

int PlayerData::GetNextDice(int InIndex) const {
    // Past the last prepared roll the answer is -1, which PlayRollingDiceAnimation ignores. A
    // scenario must have been set before a roll is asked for.
    return InIndex >= 0 && InIndex < Scenario->DiceArray.size() ? Scenario->DiceArray[InIndex] : -1;
}

void PlayerData::AddSalary(int InDiceNumber) {
    const double old = Asset;
    // Pay grows with the roll: with a salary of 200 and a 4, an asset of 1000 becomes 1800.
    Asset = old + Salary * InDiceNumber;
    logInfo(">>> 현재 자산({0}) + 급여:(({1})X({2})=({3})) = 갱신 자산({4})", old, InDiceNumber, Salary,
            Salary * InDiceNumber, Asset);
}

// Applies one card to the player. Cash, salary and experience always take the card's amounts, but
// only one of the two holdings changes, the one InIs2ndProfit selects.
void PlayerData::AddReward(const CardDataEntity& InCardData, bool InIs2ndProfit) {
    const double old = Asset;
    Asset = InCardData.Asset + old;
    Salary = InCardData.Income + Salary;
    Exp = Exp + InCardData.EXP;
    double& holding = InIs2ndProfit ? Profit_2 : Profit_1;
    // A card with a rate scales the holding and its Profit is not used; only at a rate of 0 is
    // Profit added as a flat amount.
    if (InCardData.InvestmentRate != 0) {
        holding = CalcProfit(holding, InCardData);
        logInfo(InIs2ndProfit ? ">>> 금융 자산 투자율_2({0})" : ">>> 금융 자산 투자율_1({0})",
                InCardData.InvestmentRate);
    } else {
        holding = holding + InCardData.Profit;
        logInfo(InIs2ndProfit ? ">>> 금융 자산 변동액_2({0})" : ">>> 금융 자산 변동액_1({0})", InCardData.Profit);
    }
    // A card of this type also sets the plan that AddInterest goes by. The plan is recognised by
    // the card's Korean title, so a title changed in the table has to be changed here too; an
    // unknown one gives NONE, which earns no interest.
    if (InCardData.CardType == 2) {
        const String& title = InCardData.Title;
        PlanType = title == "펀드"   ? FINANCIAL_PLAN_TYPE::FUND
                   : title == "채권" ? FINANCIAL_PLAN_TYPE::BOND
                   : title == "주식" ? FINANCIAL_PLAN_TYPE::STOCK
                   : title == "예금" ? FINANCIAL_PLAN_TYPE::SAVING
                                     : FINANCIAL_PLAN_TYPE::NONE;
    }
    logInfo(
        ">>> 현재 자산({0}) + 수입/지출({1}) = 갱신 자산({2}) /  투자 금융자산1({3}) + 투자 금융자산2({4}) = "
        "(총)금융 자산({5}), ",
        old, InCardData.Asset, Asset, Profit_1, Profit_2, Profit_1 + Profit_2);
}

double PlayerData::CalcProfit(double InProfit, const CardDataEntity& InCardData) {
    const double rate = static_cast<double>(InCardData.InvestmentRate);
    if (isOneOf(InCardData.CardID,
                {CARD_TYPE::BOOM_STOCK, CARD_TYPE::BOOM_BOND, CARD_TYPE::RECESSION_STOCK, CARD_TYPE::RECESSION_BOND})) {
        return rate * InProfit + InProfit;
    }
    return rate * InProfit;
}

// Interest goes by the current plan. With SAVING_BOND the savings sit in the first holding and the
// bonds in the second, each with its own calculation; with SAVING_STOCK only the savings earn.
// STOCK, FUND and NONE leave both holdings as they are.
void PlayerData::AddInterest() {
    switch (PlanType) {
        case FINANCIAL_PLAN_TYPE::SAVING:
        case FINANCIAL_PLAN_TYPE::SAVING_STOCK: Profit_1 = CalcSavingInterest(Profit_1); break;
        case FINANCIAL_PLAN_TYPE::BOND: Profit_1 = CalcBondInterest(Profit_1); break;
        case FINANCIAL_PLAN_TYPE::SAVING_BOND:
            Profit_1 = CalcSavingInterest(Profit_1);
            Profit_2 = CalcBondInterest(Profit_2);
            break;
        default: break;
    }
}

void PlayerData::SettleProfits(double InAsset) {
    const float sum = static_cast<float>(Profit_1 + Profit_2);
    // Rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const int settled = static_cast<int>(std::nearbyint(sum));
    // Builds on the amount passed in and not on the present Asset, which is overwritten.
    Asset = InAsset + settled;
    logInfo(">>> 정산: {0} + {1} = {2}", InAsset, settled, Asset);
    // The plan and both holdings are cleared once paid out, so the same profit cannot be settled
    // twice.
    PlanType = FINANCIAL_PLAN_TYPE::NONE;
    Profit_1 = 0;
    Profit_2 = 0;
}

// The board

List<int> TileDataEntity::GetCardList() const {
    List<int> cards;
    // The table keeps the ids in one text, so "9107|9131" becomes two numbers. A piece that is not
    // a number fails with both the piece and the whole list, which helps to find the row.
    for (const String& piece : split(CardIdList, "|")) {
        const std::optional<int> id = tryParseInt(piece);
        if (!id) fail(formatText("\"{0}\" in the card list \"{1}\" is not a card number", piece, CardIdList));
        cards.add(*id);
    }
    return cards;
}

// Looks up the table row by type when the wrapper is built, so Tilemap::Instance() must already be
// available. A type without a row leaves Data null, which Tile::Init checks for.
TileDataWrapper::TileDataWrapper(int InNumber, TILE_TYPE InTileType)
    : Number(InNumber), TileType(InTileType), Data(Tilemap::Instance()->GetTileData(static_cast<int>(InTileType))) {}

void Tile::Init(TileDataWrapper InData) {
    m_TileData = InData;
    m_Number = InData.Number;
    m_TileType = InData.TileType;
    // A title set beforehand is kept; otherwise the first Text below the tile is taken, even if it
    // is inactive.
    if (!m_Title) m_Title = node().getInChildren<Text>(Inactive::Include);
    if (m_Title && m_TileData.Data) m_Title->setText(withBreaks(m_TileData.Data->Name));
}

// The index is the tile number, from START at 0 to FINISH at 33, and must agree with the order of
// the scene's m_Tiles. A type may occur several times, and those tiles then share one table row.
const std::array<TILE_TYPE, 34> Tilemap::LAYOUT = {TILE_TYPE::START,
                                                   TILE_TYPE::SELECT_JOB,
                                                   TILE_TYPE::FINANCIAL_PLAN,
                                                   TILE_TYPE::SELF_DEVELOPMENT,
                                                   TILE_TYPE::MARRIAGE,
                                                   TILE_TYPE::PROMOTION,
                                                   TILE_TYPE::TRIP,
                                                   TILE_TYPE::BUY_CAR,
                                                   TILE_TYPE::FLUCTUATE,
                                                   TILE_TYPE::PROMOTION,
                                                   TILE_TYPE::CHILD_BIRTH,
                                                   TILE_TYPE::CHILD_REARING,
                                                   TILE_TYPE::BUY_HOUSE,
                                                   TILE_TYPE::BONUS,
                                                   TILE_TYPE::TRIP,
                                                   TILE_TYPE::SELF_DEVELOPMENT,
                                                   TILE_TYPE::TRIP,
                                                   TILE_TYPE::FINANCIAL_PLAN,
                                                   TILE_TYPE::EXPAND_HOUSE,
                                                   TILE_TYPE::CHILD_TRAIN,
                                                   TILE_TYPE::PROMOTION,
                                                   TILE_TYPE::TRIP,
                                                   TILE_TYPE::SELF_DEVELOPMENT,
                                                   TILE_TYPE::BUY_CAR,
                                                   TILE_TYPE::BONUS,
                                                   TILE_TYPE::FLUCTUATE,
                                                   TILE_TYPE::PARENT_SUPPORT,
                                                   TILE_TYPE::CHILD_TRAIN,
                                                   TILE_TYPE::EXPAND_HOUSE,
                                                   TILE_TYPE::BONUS,
                                                   TILE_TYPE::CHILD_TRAIN,
                                                   TILE_TYPE::CHILD_TRAIN,
                                                   TILE_TYPE::FLUCTUATE,
                                                   TILE_TYPE::FINISH};

void Tilemap::wake() { Init(); }

// Remembers where each label lies before lateUpdate moves it. The two lists are filled together,
// so one index serves both, and tiles without a Label are left out of both.
void UprightTileTitles::start() {
    for (const Ref<Node>& tile : node().children()) {
        if (const Ref<Node> label = tile->find("Label")) {
            m_Labels.add(label);
            m_Rests.add(label->position());
        }
    }
}

void UprightTileTitles::lateUpdate() {
    if (!m_Camera) return;
    // The camera's up, laid on the board, is where a title's top points.
    const Vec3 up = m_Camera->up();
    // With the camera looking level, its up has no direction along the board, so the titles keep
    // their last pose.
    if (std::abs(up.x) + std::abs(up.z) < 1e-4f) return;
    // The angle around the vertical axis, in degrees: 0 for an up along z, 90 for one along x.
    const float heading = std::atan2(up.x, up.z) * 180 / 3.14159265f;
    for (int each = 0; each < m_Labels.size(); ++each) {
        const Ref<Node>& label = m_Labels[each];
        const Vec3 rest = m_Rests[each];
        // Tipped about its line, which stays along the row, to face the camera, its top rising off the tile, and
        // lifted by as much as its lower edge would sink into it. Turned also across its line, neighbours would lie on
        // each other.
        const Vec3 along = m_Camera->right();
        Vec3 sight = rest - m_Camera->position();
        // Takes out the part of the sight that runs along the camera's right, so the title tips
        // only about its own line. With right (1, 0, 0), a sight of (3, -4, 5) becomes (0, -4, 5).
        sight = sight - along * dot(sight, along);
        // Back to the resting place first: the corners below are measured from here, and last
        // frame's shift would otherwise add up.
        label->setPosition(rest);
        // If nothing is left of the sight, there is no direction to look in, and the title is laid
        // flat by its heading instead.
        label->setRotation(sight.length() > 1e-4f ? Quat::lookRotation(sight, up) : Quat::euler(90, heading, 0));
        const std::array<Vec3, 4> corners = label->get<UiRect>()->worldCorners();
        // Starting from the resting height means the lift worked out below is never negative.
        float lowest = rest.y;
        for (const Vec3& corner : corners) lowest = std::min(lowest, corner.y);
        // Drawn nearer along the line of sight, it stays over the place where it lay flat.
        const Vec3 toward = (m_Camera->position() - rest).normalized();
        // Dividing by toward.y makes the rise equal to the depth needed: for 0.2 at a toward.y of
        // 0.5 the title moves 0.4 along the sight. A camera level with the tile or below it gets
        // no shift, which also avoids dividing by almost nothing.
        if (toward.y > 1e-3f) label->setPosition(rest + toward * ((rest.y - lowest) / toward.y));
    }
}

void Tilemap::Init() {
    List<TileDataWrapper> wrappers;
    for (int i = 0; i < static_cast<int>(LAYOUT.size()); ++i) wrappers.add(TileDataWrapper(i, LAYOUT[i]));
    // Stops at the shorter of the two lists, so a scene with fewer tiles than the layout, or with
    // more, is filled as far as both reach.
    for (int i = 0; i < wrappers.size() && i < m_Tiles.size(); ++i) m_Tiles[i]->Init(wrappers[i]);
}

const TileDataEntity* Tilemap::GetTileData(int InTileID) const {
    for (const TileDataEntity& entry : m_TileData.DB_Tile) {
        // Returns a pointer into the table itself, valid only while DB_Tile is not changed. If an
        // id occurs twice, the first row counts.
        if (entry.TileID == InTileID) return &entry;
    }
    return nullptr;
}

Ref<Tile> Tilemap::GetTile(int InTileNumber) const {
    // The number is used unchecked, so callers must keep it from 0 to below the number of tiles;
    // SetRecession, by contrast, passes over numbers outside that range.
    const Ref<Tile> tile = m_Tiles[InTileNumber];
    logInfo("[GetTile] tiles num = {0} / {1}", tile->node().name(), InTileNumber);
    return tile;
}

void Tilemap::SetRecession(int InTileNumber, bool InIsRecession) {
    if (InTileNumber >= 0 && InTileNumber < TileSize()) m_Tiles[InTileNumber]->IsRecession = InIsRecession;
}

// The pawn

void MoveController::MoveToPosition(Vec3 InTargetPosition, float InSpeed) {
    CoroutineManager::Start(slide(InTargetPosition, InSpeed));
}

Routine MoveController::slide(Vec3 target, float speed) {
    const Vec3 start = node().position();
    const float distance = (start - target).length();
    // The share of the way covered per physics step: at a distance of 10, a speed of 5 and a step
    // of 0.02 seconds it is 0.01, so the slide takes about two seconds. At no distance the 2 ends
    // the loop after one pass and avoids a division by zero. The speed must be above zero, or t
    // never passes 1.
    const float step = distance > 0 ? speed / distance * Time::physicsStep() : 2;
    float t = 0;
    do {
        t += step;
        // The last t lies beyond 1, and clamping it puts the pawn exactly on the target.
        node().setPosition(lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
        co_await nextPhysicsStep();
    } while (t <= 1);
}

void MoveController::SetLookAt(Ref<Node> target, bool smooth) {
    m_LookTarget = target;
    m_IsLookAt = true;
    m_LookSmooth = smooth;
    // The animator is switched off so that it does not set the pose while update turns the node.
    if (m_Animator) m_Animator->setEnabled(false);
}

void MoveController::update() {
    if (!m_IsLookAt || !m_LookTarget) return;
    // The two modes use the target differently: the direct one faces its position at once, the
    // smooth one takes on its rotation bit by bit, by no more than m_RotateSpeed times the frame's
    // time.
    if (!m_LookSmooth) {
        node().lookAt(m_LookTarget->position());
    } else {
        node().setRotation(rotateTowards(node().rotation(), m_LookTarget->rotation(), m_RotateSpeed * Time::delta()));
    }
}

void PlayerController::wake() {
    HideTouch();
    if (m_PlayerCamera) m_PlayerCamera->hide();
    // The pose at wake is the one that ResetPositionAndRotation returns to.
    m_InitPos = node().position();
    m_InitRot = node().rotation();
}

// The sign and the collider are switched together, so the pawn can be touched only while the sign
// invites it.
void PlayerController::ShowTouch() {
    if (m_TouchUI) m_TouchUI->show();
    if (m_TouchCollider) m_TouchCollider->setEnabled(true);
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "B_Game_Turnalarm", 0.5f);
}

void PlayerController::HideTouch() {
    if (m_TouchUI) m_TouchUI->hide();
    if (m_TouchCollider) m_TouchCollider->setEnabled(false);
}

void PlayerController::OnTouch() {
    // Hidden before the roll is requested, so that one invitation gives one roll.
    HideTouch();
    GameManager::Instance()->SetRollDice();
}

void PlayerController::ResetPositionAndRotation() {
    node().setPosition(m_InitPos);
    node().setRotation(m_InitRot);
    if (m_Animator) m_Animator->rebind();
}

void PlayerController::Move(float x, float y, float z, float InSpeed, int InTileNumber) {
    CoroutineManager::Start(step(Vec3(x, y, z), InSpeed, InTileNumber));
}

Routine PlayerController::step(Vec3 target, float speed, int tile) {
    // The course bends at tiles 9, 18 and 26, where the pawn makes a quarter turn before it
    // slides. At tile 1 it does so only if it is already turned about the vertical axis, that is,
    // if its rotation's y is not zero.
    if (tile == 9 || tile == 18 || tile == 26 || (tile == 1 && node().rotation().y != 0)) {
        CoroutineManager::Start(turn(0.5f));
        // Matches the duration given to turn, so the slide begins when the turn is done. Change
        // both together.
        co_await seconds(0.5f);
    } else {
        co_await seconds(0);
    }
    task_runner::GameObjectExtensions::GetOrAddComponent<MoveController>(Ref<Node>(&node()))
        ->MoveToPosition(target, speed);
    co_await seconds(0.5f);
}

Routine PlayerController::turn(float duration) {
    const float start = node().euler().y;
    const float end = start + 90;
    float t = 0;
    while (t < duration) {
        t += Time::delta();
        // The clamp stops a long last frame from turning too far, and fmod keeps the angle below
        // 360: a turn from 300 ends at 390, which is set as 30. The other two angles are read anew
        // each frame and kept.
        const float yaw = std::fmod(start + (end - start) * std::clamp(t / duration, 0.0f, 1.0f), 360.0f);
        const Vec3 angles = node().euler();
        node().setEuler(Vec3(angles.x, yaw, angles.z));
        co_await nextFrame();
    }
    co_await endOfFrame();
}

void DiceController::PlayRollingDiceAnimation(int InValue) {
    // Ignores anything that is not a face of the die, including the -1 that GetNextDice gives when
    // the scenario has run out.
    if (InValue > 6 || InValue < 1) return;
    logInfo(">>> Roll Dice: {0}", InValue);
    m_Animator->setTrigger("setRoll");
    // Materials are stored from 0, so a roll of 4 uses m_Materials[3]. If that entry is missing,
    // the die keeps its present material.
    if (m_Renderer && m_Materials.hasIndex(InValue - 1)) m_Renderer->setMaterial(m_Materials[InValue - 1]);
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Dice01", 0);
}

void CoinController::reset() {
    // Finds the animator on the same node if none was assigned, and then rebinds it so that the
    // next throw starts from its initial state.
    if (!m_Animator) m_Animator = node().get<class Animator>();
    if (m_Animator) m_Animator->rebind();
}

void CoinController::PlayRollingCoineAnimation(bool InIsRecession) {
    logInfo(">>>>>  InIsRecession: {0}", InIsRecession ? "True" : "False");
    // The outcome is decided by the caller; the coin only plays the animation that fits it.
    m_Animator->setTrigger(InIsRecession ? "Bad" : "Good");
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Dice01", 0);
}

}  // namespace vq::app::m221002038
