/*
 * Deals the cards that belong to a board tile and carries each one through its reveal, its effect
 * on the score and the handing on of the turn. SetCard fills the card controllers from the card
 * table and starts a timed routine. On a business cycle tile it stores the reveal instead, and
 * RunFluctuationFunction starts it once the coin is touched. The reveals end by booking the card
 * through GameManager::UpdateScore and calling CheckProgressAfterCardHide, which rolls the next
 * dice, or they leave that call to a click or a popup button. The controllers hold pointers into
 * one shared card table, so an amount written to an entry is seen by every controller that shows
 * it.
 */
#include "lessons/m22/m221002038/board.h"

namespace vq::app::m221002038 {

namespace {

// These ids use the special icon and the special pair of fronts. No id stands in both lists, so a
// special card never counts as a minus card.
constexpr int SPECIAL_CARDS[] = {9106, 9114, 9126, 9132, 9133, 9134, 9135};
// Ids that get the gray front and are revealed without the lucky sound and coins. One of them in a
// pair is enough for the downturn narration.
constexpr int MINUS_CARDS[] = {9101, 9107, 9108, 9121, 9122, 9123, 9124, 9125, 9127, 9131, 9136, 9137};

bool among(int id, std::span<const int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The stored number is the tile the next step goes to, because PlayerMove raises it after each
// arrival. A value of 33 therefore means that the pawn stands on tile 32.
bool onLastTile() { return game()->CurrentTileNum()[0] == 33; }

/// Waits the narration or its least time, plus the half second every reveal keeps.
float narrationWait(float played, float least) { return std::max(played, least) + 0.5f; }

}  // namespace

// A card

void CardController::SetData(CardDataEntity* InCardData, bool InIsClickable) {
    if (m_Button) m_Button->interactable = InIsClickable;
    // Keeps the pointer, not a copy, so amounts written to the entry later still count when the
    // card is booked. It must not be null, since the lines below read it at once.
    m_CardData = InCardData;
    m_Title->setText(m_CardData->Title);
    logInfo(">>> Card ID: ({0}), Card Type: ({1})", m_CardData->CardID, cardTypeName(m_CardData->CardID));
    m_Description->setText(withBreaks(m_CardData->Description));
    // A benefit text wins over a loss text when a card has both; a card with neither hides the
    // line, which may still show the last card's words.
    if (!m_CardData->Des_benefit_plus.empty()) {
        m_SubDescription->node().show();
        m_SubDescription->setText(withBreaks(m_CardData->Des_benefit_plus));
        m_SubDescription->color = Color(0.12f, 0.44f, 0.82f);
    } else if (!m_CardData->Des_benefit_minus.empty()) {
        m_SubDescription->node().show();
        m_SubDescription->setText(withBreaks(m_CardData->Des_benefit_minus));
        m_SubDescription->color = Color(0.84f, 0.23f, 0.23f);
    } else {
        m_SubDescription->node().hide();
    }
    // The controller is reused from card to card, so both icons go first. Otherwise a normal card
    // after a special one would show two.
    m_ImageIcon->node().hide();
    m_SpecialImageIcon->node().hide();
    if (!m_CardData->IconName.empty()) {
        const Ref<Image> icon = isSpecial() ? m_SpecialImageIcon : m_ImageIcon;
        icon->setSprite(CardManager::Instance()->GetCardIcon(m_CardData->IconName));
        icon->node().show();
    }
}

// Without card data the answer is false, so an unfilled controller counts as a plus card.
bool CardController::IsMinusCard() const { return m_CardData && among(m_CardData->CardID, MINUS_CARDS); }

bool CardController::isSpecial() const { return m_CardData && among(m_CardData->CardID, SPECIAL_CARDS); }

// This only blocks the button. OnClick looks at m_Clickable, which stays as it is, so a direct
// call from a routine is still possible.
void CardController::DisableClick() {
    if (m_Button) m_Button->interactable = false;
}

// Shows exactly one of the four fronts. Among the special cards 9114 and 9134 get the normal
// special front and the others the gray one, so 9106 is gray; the rest go by MINUS_CARDS.
void CardController::CheckCardFront() {
    if (!m_CardData) return;
    if (isSpecial()) {
        hide(m_CardFrontNormal, m_CardFrontGray);
        const bool marriage = ID() == 9114 || ID() == 9134;
        m_SpecialCardFrontNormal->setActive(marriage);
        m_SpecialCardFrontGray->setActive(!marriage);
    } else {
        hide(m_SpecialCardFrontNormal, m_SpecialCardFrontGray);
        m_CardFrontNormal->setActive(!IsMinusCard());
        m_CardFrontGray->setActive(IsMinusCard());
    }
}

void CardController::OnClick() {
    if (!m_Clickable) return;
    // Cleared before anything else, so that a second call cannot book the card twice or start two
    // moves. SetOnePickupRoutine relies on this, as it calls OnClick after the narration even if
    // the card was already clicked.
    m_Clickable = false;
    const Ref<CardManager> cards = CardManager::Instance();
    // One card a dealing: the other cards of a group count for nothing once one is taken.
    if (m_IsCardGroup) {
        if (cards->taken_) return;
        cards->taken_ = true;
        cards->HideCardGroup();
    } else {
        m_Animator->setTrigger("setIdle");
        m_Contents->hide();
    }
    sound()->StopSound(SOUND_TYPE::VOICE);
    // The score is booked before the turn is handed on. The id goes along because the RETIRE card
    // ends the game instead of rolling the dice.
    game()->UpdateScore(m_CardData, false);
    game()->CheckProgressAfterCardHide(ID(), 0);
}

// Dealing

void CardManager::wake() {
    m_InvestmentPopup->hide();
    Init();
}

// Collects the controllers that sit on the same nodes as the animators. The list is emptied first,
// so calling this again adds no duplicates, and slot i of the controllers matches slot i of the
// animators.
void CardManager::Init() {
    m_CardController = m_PickCardAnimator->node().get<CardController>();
    m_CardControllers = {};
    for (const Ref<class Animator>& animator : m_PickCardAnimators) {
        m_CardControllers.add(animator->node().get<CardController>());
    }
}

// Returns a pointer into the table itself, or null for an unknown id. The investment methods write
// Asset and Profit through it, and those values stay in the table until they are written again.
CardDataEntity* CardManager::GetCardData(int InCardID) {
    for (CardDataEntity& card : m_CardData.DB_Card) {
        if (card.CardID == InCardID) return &card;
    }
    return nullptr;
}

// The first icon with exactly this name wins. Empty slots are skipped, and an unknown name gives
// an empty texture.
Shared<Texture> CardManager::GetCardIcon(const String& InName) const {
    for (const Shared<Texture>& icon : m_CardIcons) {
        if (icon && icon->name() == InName) return icon;
    }
    return {};
}

void CardManager::HideCardGroup() {
    for (const Ref<class Animator>& animator : m_PickCardAnimators) animator->setTrigger("setIdle");
}

// Sends trigger i to card slot i, so the list may not be longer than m_PickCardAnimators. The idle
// trigger is reset on all slots first, because one left over from HideCardGroup could send the new
// cards straight back. Slots that take no part are given "setIdle" themselves.
void CardManager::groupTriggers(std::initializer_list<const char*> triggers) {
    for (const Ref<class Animator>& animator : m_PickCardAnimators) animator->resetTrigger("setIdle");
    int index = 0;
    for (const char* trigger : triggers) m_PickCardAnimators[index++]->setTrigger(trigger);
}

void CardManager::SetCard(Ref<Tile> InTile, PlayerData& InPlayer) {
    const List<int> list = InTile->Data()->GetCardList();
    // Opens a new dealing. If it stayed true from the last group, OnClick would ignore the cards
    // of this one.
    taken_ = false;
    const auto single = [&](int id) {
        m_CardController->SetData(GetCardData(id), true);
        CoroutineManager::Start(SetOnePickupRoutine());
    };
    switch (static_cast<TILE_TYPE>(InTile->ID())) {
        case TILE_TYPE::SELECT_JOB: single(list[0]); break;
        // The first card is for a married player and the second for a single one, so the list
        // needs both entries.
        case TILE_TYPE::BUY_HOUSE: single(InPlayer.IsMarriage ? list[0] : list[1]); break;
        case TILE_TYPE::FINANCIAL_PLAN: CoroutineManager::Start(ShowInvestPopupRoutine(InTile)); break;
        case TILE_TYPE::FLUCTUATE: {
            game()->ShowTouch();
            game()->armCoin();
            // Only the cards are filled here. The reveal is stored and waits for the coin, so
            // nothing is shown until OnRollCoinClick runs it.
            const List<int> picked = CheckEconomicFluctuation(InTile->IsRecession, InPlayer.PlanType, list);
            // On tile 8 the reveal ends in the fluctuation popup, and the turn goes on only when
            // that is closed. A plan with one product stores OneSpecial there and One on other
            // tiles.
            const bool special = InTile->Number() == 8;
            if (picked.size() == 2) {
                m_CardControllers[0]->SetData(GetCardData(picked[0]), true);
                m_CardControllers[1]->SetData(GetCardData(picked[1]), true);
                m_StoredFluctuationFunction = special ? StoredReveal::TwoSpecial : StoredReveal::Two;
            } else if (picked.size() == 1) {
                m_CardController->SetData(GetCardData(picked[0]), true);
                m_StoredFluctuationFunction = special ? StoredReveal::OneSpecial : StoredReveal::One;
            } else {
                // Without a plan there is nothing to deal: the coin only hands the turn on.
                m_StoredFluctuationFunction = StoredReveal::HandOn;
            }
            // A recession card stops the salary as soon as it is dealt, before the coin is
            // touched. PlayerMove has worked out the pay of the finished walk by then, so only
            // later moves are affected.
            for (int id : picked) {
                if (id == static_cast<int>(CARD_TYPE::RECESSION_SAVING) ||
                    id == static_cast<int>(CARD_TYPE::RECESSION_BOND) ||
                    id == static_cast<int>(CARD_TYPE::RECESSION_STOCK)) {
                    InPlayer.Salary = 0;
                }
            }
            break;
        }
        default:
            // One card plays itself out, while two or three wait for the player to take one. A
            // list of another length deals nothing.
            if (list.size() == 1) {
                single(list[0]);
            } else if (list.size() == 2 || list.size() == 3) {
                for (int i = 0; i < list.size(); ++i) m_CardControllers[i]->SetData(GetCardData(list[i]), true);
                CoroutineManager::Start(list.size() == 2 ? SetTwoPickupRoutine() : SetThreePickupRoutine());
            }
            break;
    }
    // The flag is set when the tile is dealt, whichever card it shows, and decides the card of a
    // later BUY_HOUSE tile.
    if (static_cast<TILE_TYPE>(InTile->ID()) == TILE_TYPE::MARRIAGE) InPlayer.IsMarriage = true;
}

// The card list holds four upturn cards followed by four recession cards, both in the order
// saving, stock, bond, fund. SAVING_BOND has positions 0 and 2, so in a recession it takes entries
// 4 and 6. A player without a plan gets an empty list.
List<int> CardManager::CheckEconomicFluctuation(bool InHasRecession, FINANCIAL_PLAN_TYPE InPlanType,
                                                const List<int>& InCardList) const {
    List<int> positions;
    switch (InPlanType) {
        case FINANCIAL_PLAN_TYPE::SAVING: positions = {0}; break;
        case FINANCIAL_PLAN_TYPE::STOCK: positions = {1}; break;
        case FINANCIAL_PLAN_TYPE::BOND: positions = {2}; break;
        case FINANCIAL_PLAN_TYPE::FUND: positions = {3}; break;
        case FINANCIAL_PLAN_TYPE::SAVING_STOCK: positions = {0, 1}; break;
        case FINANCIAL_PLAN_TYPE::SAVING_BOND: positions = {0, 2}; break;
        default: break;
    }
    List<int> cards;
    List<String> names;
    for (int position : positions) {
        cards.add(InCardList[position + (InHasRecession ? 4 : 0)]);
        names.add(toText(cards.last()));
    }
    logInfo(">>> [경기변동] 1P : PlanType({0}) / HasRecession = {1} / card_id_list ={2}", planName(InPlanType),
            InHasRecession ? "True" : "False", join(names, ","));
    return cards;
}

void CardManager::RunFluctuationFunction() { CoroutineManager::Start(RunFluctuationFunctionRoutine()); }

// The reveal is started and not awaited, so the 2.5 seconds run beside it and the coin disappears
// about 3 seconds after the touch, while the cards are still being shown.
Routine CardManager::RunFluctuationFunctionRoutine() {
    co_await seconds(0.5f);
    switch (m_StoredFluctuationFunction) {
        case StoredReveal::One: CoroutineManager::Start(SetOnePickupRoutine()); break;
        case StoredReveal::OneSpecial: CoroutineManager::Start(SetOnePickupRoutine_Special()); break;
        case StoredReveal::Two: CoroutineManager::Start(SetPickCards_BusinessFluctuations()); break;
        case StoredReveal::TwoSpecial: CoroutineManager::Start(SetPickCards_BusinessFluctuations_Special()); break;
        // With -1 no card is named; nextTurn only compares the id with RETIRE.
        case StoredReveal::HandOn: game()->CheckProgressAfterCardHide(-1, 0); break;
        case StoredReveal::None: break;
    }
    co_await seconds(2.5f);
    game()->HideTouch();
}

// Shared start of both single card reveals. It returns when the narration is over and books
// nothing itself, which leaves the ending to the caller.
Routine CardManager::singleReveal(bool dims) {
    co_await seconds(0.8f);
    if (dims) {
        game()->ShowDimmedImage();
    } else {
        // The special routine books this card itself, so a click on it must not book it as well.
        m_CardController->DisableClick();
    }
    m_PickCardAnimator->resetTrigger("setIdle");
    m_PickCardAnimator->setTrigger("setPickCard");
    m_CardController->Contents()->show();
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Card01", 0);
    co_await seconds(1.0f);
    if (!m_CardController->IsMinusCard()) {
        sound()->PlaySoundByClipName(SOUND_TYPE::SE, "B_Game_Lucky_1", 0);
        showNamed("fx_coin", true);
    }
    const String narration = m_CardController->Data()->Narration;
    if (narration.empty()) {
        logError(">>> There is no narration.");
        // The same 4.5 seconds that narrationWait gives at least: 4.0 plus 0.5.
        co_await seconds(4.5f);
    } else {
        // When onLastTile holds, a variant of the clip is used whose name ends in "2". A narration
        // of 6 seconds then waits 6.5, and one of 3 seconds waits 4.5.
        const float played =
            sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, onLastTile() ? narration + "2" : narration, 0);
        logInfo(">>> Narration: ({0})", narration);
        co_await seconds(narrationWait(played, 4.0f));
    }
}

Routine CardManager::SetOnePickupRoutine() {
    co_await singleReveal(true);
    // Takes the card on the player's behalf. If it was clicked during the narration, m_Clickable
    // is already false and the call does nothing.
    m_CardController->OnClick();
    co_await endOfFrame();
}

// Does the work of OnClick except for handing on the turn, which OnClick_FluctuatePopup does once
// the popup is closed.
Routine CardManager::SetOnePickupRoutine_Special() {
    co_await singleReveal(false);
    m_PickCardAnimator->setTrigger("setIdle");
    m_CardController->Contents()->hide();
    game()->UpdateScore(m_CardController->Data(), false);
    game()->ShowFluctuatePopup();
    co_await endOfFrame();
}

// Shows a group to choose from and then ends; the turn goes on when OnClick runs on one of the
// cards. The first card's narration speaks for the whole group, and an empty one is passed over in
// silence.
Routine CardManager::choiceReveal(std::initializer_list<const char*> triggers) {
    co_await seconds(0.8f);
    game()->ShowDimmedImage();
    groupTriggers(triggers);
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Card01", 0);
    co_await seconds(1.0f);
    const String narration = m_CardControllers[0]->Data() ? m_CardControllers[0]->Data()->Narration : String();
    if (!narration.empty()) {
        sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, narration, 0);
        logInfo(">>> Narration: ({0})", narration);
    }
    co_await endOfFrame();
}

Routine CardManager::SetTwoPickupRoutine() { return choiceReveal({"setPick2", "setPick3", "setIdle", "setIdle"}); }

Routine CardManager::SetThreePickupRoutine() { return choiceReveal({"setPick5", "setPick6", "setPick7", "setIdle"}); }

Routine CardManager::investOpening() {
    co_await seconds(0.5f);
    // The choice can be made while the popup's narration is still running, so that voice is cut
    // before the next one starts.
    sound()->StopSound(SOUND_TYPE::VOICE);
    game()->ShowDimmedImage();
    co_await seconds(0.5f);
}

Routine CardManager::SetIntensiveInvestPickupRoutine() {
    co_await investOpening();
    sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, "Narration_FP_Focus", 1.0f);
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Card01", 0);
    groupTriggers({"setPick5", "setPick6", "setPick7", "setIdle"});
    co_await endOfFrame();
}

Routine CardManager::ShowFrameInvestSelectPopupRoutine() {
    co_await investOpening();
    sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, "Narration_FP_Distribute", 1.0f);
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Card01", 0);
    groupTriggers({"setPick1", "setPick2", "setPick3", "setPick4"});
    // Gives the four cards 1.2 seconds to come out before the choice between the two pairs appears
    // over them. chooseFrame hides it again.
    co_await seconds(1.2f);
    showNamed("frameInvestSelect", true);
    co_await endOfFrame();
}

Routine CardManager::fluctuationReveal(bool special) {
    co_await seconds(0.5f);
    // Both cards are booked below and there is nothing to choose, so clicks are shut off before
    // the cards come out.
    m_CardControllers[0]->DisableClick();
    m_CardControllers[1]->DisableClick();
    co_await seconds(0.5f);
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "EF_Card01", 0);
    groupTriggers({"setPick2", "setPick3", "setIdle", "setIdle"});
    co_await seconds(2.0f);
    float played = 0;
    // One minus card makes the whole pair a downturn, even if the other is a plus card.
    if (m_CardControllers[0]->IsMinusCard() || m_CardControllers[1]->IsMinusCard()) {
        played = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, formatText("Downturn{0}", randomIn(1, 4)), 1.0f);
        sound()->PlaySoundByClipName(SOUND_TYPE::SE, "B_Game_lose_sighing", 0);
    } else {
        // The number is put in before the closing 2, so a draw of 1 plays "Upturn12" when
        // onLastTile holds and "Upturn1" elsewhere.
        const String clip = formatText(onLastTile() ? "Upturn{0}2" : "Upturn{0}", randomIn(1, 2));
        played = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, clip, 1.0f);
        showNamed("fx_coin", true);
        sound()->PlaySoundByClipName(SOUND_TYPE::SE, "B_Game_Lucky_1", 0);
    }
    co_await seconds(narrationWait(played, 3.0f));
    HideCardGroup();
    game()->UpdateScore(m_CardControllers[0]->Data(), false);
    // The flag marks the second card of the pair, so that its reward is kept apart from the first
    // one's.
    game()->UpdateScore(m_CardControllers[1]->Data(), true);
    if (special) {
        game()->ShowFluctuatePopup();
    } else {
        game()->CheckProgressAfterCardHide(m_CardControllers[0]->ID(), 0);
    }
    co_await endOfFrame();
}

Routine CardManager::SetPickCards_BusinessFluctuations() { return fluctuationReveal(false); }

Routine CardManager::SetPickCards_BusinessFluctuations_Special() { return fluctuationReveal(true); }

Routine CardManager::ShowInvestPopupRoutine(Ref<Tile> InTile) {
    co_await seconds(1.0f);
    const Ref<Node> box = m_InvestmentPopup->findDescendant("BG_Box");
    if (const Ref<Text> text = box ? box->getInChildren<Text>(Inactive::Include) : Ref<Text>()) {
        text->setText(InTile->Number() == 17
                          ? "예금과 채권의 금융상품이 만기가 되어\n약속된 이자와 원금이 지급되었습니다.\n"
                            "재투자의 기회가 있습니다.\n\n자신이 투자하고 싶은 카드를 인식해 보세요"
                          : "다양한 금융상품의 특성을 고려하여\n분산 투자하는 것이 수익을 얻는 동시에\n"
                            "위험을 줄여나가는 방법입니다.\n\n자신이 투자하고 싶은 카드를 인식해 보세요");
    }
    m_InvestmentPopup->show();
    // Must be cleared before the wait below: beginInvestChoice sets it while this routine sleeps,
    // and the check afterwards tells which way the player chose.
    investChosen_ = false;
    const float length =
        sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, InTile->Number() == 2 ? "Narration_FP" : "Narration_FP_2", 0);
    const Ref<AppManager> manager = app();
    // The markers are already watched during the narration, but AppManager::update acts on them
    // only after HandleShowFinancialPlanTargetTracker. Clearing the flags afterwards keeps a card
    // found at an earlier plan tile from counting now.
    manager->RegisterFinancialPlanTrackableEventHandler();
    manager->ARCamera->show();
    if (const Ref<AudioListener> listener = manager->ARCamera->get<AudioListener>()) listener->setEnabled(false);
    manager->ClearFoundFlags();
    co_await seconds(length);
    m_InvestmentPopup->hide();
    // A plan taken with the popup's own choices is settled already: the marker choice stays shut.
    if (!investChosen_) {
        // beginInvestChoice settles in the other case, so either way it happens once and before
        // the new amounts are taken from Asset.
        game()->player().SettleProfits(game()->player().Asset);
        manager->HandleShowFinancialPlanTargetTracker();
    } else {
        manager->RemoveFinancialPlanTrackableEventHandler();
        manager->ARCamera->hide();
    }
}

// Common start of both popup choices. The flag tells the sleeping ShowInvestPopupRoutine to drop
// the marker choice, and settling first means the callers read the settled Asset.
void CardManager::beginInvestChoice() {
    investChosen_ = true;
    game()->player().SettleProfits(game()->player().Asset);
    game()->UpdateScore();
    m_InvestmentPopup->hide();
}

void CardManager::OnClick_IntensiveInvest() {
    beginInvestChoice();
    taken_ = false;
    const double asset = game()->player().Asset;
    int index = 0;
    for (CARD_TYPE type : {CARD_TYPE::SAVING, CARD_TYPE::STOCK, CARD_TYPE::BOND}) {
        CardDataEntity* card = GetCardData(static_cast<int>(type));
        // Each card offers the whole asset: with 10000 it moves -10000 in Asset and 10000 in
        // Profit. Only the card that is taken gets booked, through its OnClick.
        card->Asset = -asset;
        card->Profit = asset;
        m_CardControllers[index++]->SetData(card, true);
    }
    CoroutineManager::Start(SetIntensiveInvestPickupRoutine());
}

void CardManager::OnClick_DecentralizedInvest() {
    beginInvestChoice();
    int index = 0;
    // The order forms two pairs, saving with stock in slots 0 and 1 and saving with bond in slots
    // 2 and 3. Clicks are off because a pair is chosen as a whole through chooseFrame.
    for (CARD_TYPE type : {CARD_TYPE::SAVING, CARD_TYPE::STOCK, CARD_TYPE::SAVING, CARD_TYPE::BOND}) {
        m_CardControllers[index++]->SetData(GetCardData(static_cast<int>(type)), false);
    }
    CoroutineManager::Start(ShowFrameInvestSelectPopupRoutine());
}

void CardManager::chooseFrame(int first, FINANCIAL_PLAN_TYPE plan, const char* clip) {
    HideCardGroup();
    showNamed("frameInvestSelect", false);
    // Worked out before the first UpdateScore changes the asset, so both cards get the same share.
    // With 10000 and a first slot of 2, saving and bond each move 5000 from Asset to Profit.
    const double half = game()->player().Asset * 0.5;
    CardDataEntity* one = m_CardControllers[first]->Data();
    CardDataEntity* two = m_CardControllers[first + 1]->Data();
    one->Asset = -half;
    one->Profit = half;
    two->Asset = -half;
    two->Profit = half;
    game()->UpdateScore(one, false);
    game()->UpdateScore(two, true);
    game()->player().SetPlan(plan);
    game()->UpdateScore();
    sound()->StopSound(SOUND_TYPE::VOICE);
    const float length = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, clip, 0);
    // Slot 0 holds the saving card for either pair, so its id serves for both. The next dice waits
    // for the clip and 0.4 seconds more.
    game()->CheckProgressAfterCardHide(m_CardControllers[0]->ID(), length + 0.4f);
}

// Hands on the turn that the special reveals held back. The score was booked before the popup
// opened, so no card is named.
void CardManager::OnClick_FluctuatePopup() {
    game()->HideFluctuatePopup();
    game()->CheckProgressAfterCardHide(-1, 0);
}

}  // namespace vq::app::m221002038
