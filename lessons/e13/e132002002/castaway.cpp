/*
 * Runs a castaway story in which picture scenes alternate with catching games. PlayManager holds
 * the step: the opening leads to a step that waits for a card or the markerless button, and either
 * of these starts a game through SetPlayStep. When enough items are caught, GameManager calls
 * PlayAnimation, which leads on to the next waiting step or the ending. Items time their own stay
 * and hand themselves back to GameManager by index. UIManager switches between story, marker and
 * game mode, and its flags depend on the order of those calls.
 */
#include "lessons/e13/e132002002/castaway.h"

#include "frameworks/marker_kit/basics.h"
#include "frameworks/marker_kit/lesson/quit.h"

namespace vq::app::e132002002 {

using PLAY_STEP = PlayManager_e132002002::PLAY_STEP;

namespace {

/// A game by number less one: the ranges of an item's local x and y, the most items per spawn and the catches needed.
struct Game {
    Vec2 xRandRange, zRandRange;
    int maxShowCnt;
    // For Item1 and Item2 in this order: the first game ends after two catches of the one and one
    // of the other.
    int maxCatchNum[2];
};

constexpr Game games[] = {
    {{-1.0f, 1.2f}, {-0.8f, 0.4f}, 3, {2, 1}},
    {{-0.8f, 0.95f}, {-0.6f, 0.0f}, 4, {5, 3}},
    {{-1.1f, 0.9f}, {-0.8f, 0.1f}, 3, {5, 3}},
};

// The first two are seconds; the last is a distance in the items' local units.
constexpr float spawnEvery = 0.8f, catchEffect = 0.6f, apart = 0.6f;

/// A game step: its signs, the story picture and the game.
struct GameStep {
    PLAY_STEP step;
    int sign, sign3, picture, game;
};

constexpr GameStep gameSteps[] = {
    {PLAY_STEP::STEP2_CLOTHES, 2, 1, 0, 1},
    {PLAY_STEP::STEP3_FOOD, 4, 3, 1, 2},
    {PLAY_STEP::STEP4_HOUSE, 6, 5, 1, 3},
};

/// What follows the opening (0) and each game (1 to 3).
struct AfterPart {
    PLAY_STEP next;
    int sound;  // -1: none
    int signClear;
};

// The game's number is the row, while signClear counts from 0, so game 1 clears indicator 0. The
// opening has nothing to clear.
constexpr AfterPart afterParts[] = {
    {PLAY_STEP::STEP2_MARK_CLOTHES, -1, -1},
    {PLAY_STEP::STEP3_MARK_FOOD, -1, 0},
    {PLAY_STEP::STEP4_MARK_HOUSE, 2, 1},
    {PLAY_STEP::STEP5_ENDING, 3, 2},
};

/// An introduction: its first wait, its indicator and picture (-1: none), its sound, its narration and the hold.
struct Intro {
    float firstWait;
    int sign2, sound, narration;
    float narrationAfter, hold;
};

// After game 1, sound 1 starts at 3.8 s, narration 1 at 4.8 s, and the next step follows at 9.3 s.
// The last row only holds for 5 s before the ending.
constexpr Intro intros[] = {
    {0, 0, 0, 0, 0.6f, 5.0f},
    {3.8f, 1, 1, 1, 1.0f, 5.5f},
    {3.8f, 2, -1, 2, 0, 5.0f},
    {0, -1, -1, -1, 0, 5.0f},
};

}  // namespace

void PlayManager_e132002002::start() {
    uiMgr = findNode("UIManager")->get<UIManager_e132002002>();
    gameMgr = findNode("GameManager")->get<GameManager_e132002002>();
    audioSource = node().get<AudioSource>();
    playStep = PLAY_STEP::STEP1_BOAT;
    // Lets update drive the opening. It turns false once the first card is asked for; from then on
    // SetPlayStep sets up the steps.
    isAniSet = true;
    isMarkerClear = {false, false, false, false};
}

void PlayManager_e132002002::update() {
    if (isAniSet) {
        if (playStep == PLAY_STEP::STEP1_BOAT) {
            uiMgr->SetAniMode(-1);
            ani->node().show();
            ani->play("Robinson_OP");
            playStep = PLAY_STEP::STEP1_BOAT2;
        } else if (playStep == PLAY_STEP::STEP1_BOAT2) {
            // The step stays the same while the introduction runs, so without the flag each frame
            // would start another one.
            if (!isCheckBoatAni && !ani->isPlaying()) {
                isCheckBoatAni = true;
                opRobinson->hide();
                PlayAnimation(0);
                uiMgr->RobinsonCtrl(-1);
            }
        } else if (playStep == PLAY_STEP::STEP2_MARK_CLOTHES) {
            // SetPlayStep only stores this step, so its signs and marker mode are set up here,
            // while isAniSet still holds.
            isMarkerClear[0] = true;
            ani->play("Robinson_ani01");
            uiMgr->SetSignsUI(1, 0, false);
            uiMgr->TurnMarkerlessBtnOn(0);
            uiMgr->SetMarkerMode();
            isAniSet = false;
        }
    }
    if (isCheckEnd && !ani->isPlaying()) {
        // Cleared so that the loop animation is started once and not on later frames.
        isCheckEnd = false;
        ani->play("Robinson_ending_Loop");
    }
}

// Game steps are found in the table, later marker steps and the ending in the switch. Other steps
// are only stored, for update to act on.
void PlayManager_e132002002::SetPlayStep(PLAY_STEP step) {
    playStep = step;
    for (const GameStep& each : gameSteps) {
        if (each.step != step) continue;
        // An introduction still waiting would otherwise change the step, or a narration speak, in
        // the middle of the game.
        stopAllRoutines();
        uiMgr->SetGameMode();
        uiMgr->SetSignsUI(each.sign, each.sign3, true);
        uiMgr->RobinsonCtrl(each.picture);
        gameMgr->GameStart(each.game);
        return;
    }
    switch (step) {
        case PLAY_STEP::STEP3_MARK_FOOD:
        case PLAY_STEP::STEP4_MARK_HOUSE: {
            const bool food = step == PLAY_STEP::STEP3_MARK_FOOD;
            uiMgr->SetMarkerMode();
            uiMgr->SetSignsUI(food ? 3 : 5, food ? 2 : 4, false);
            uiMgr->TurnMarkerlessBtnOn(food ? 1 : 2);
            // Admits the next card: CheckTrackable asks for the flag of this step and of those
            // before it.
            isMarkerClear[food ? 1 : 2] = true;
            break;
        }
        case PLAY_STEP::STEP5_ENDING:
            uiMgr->cntSign->hide();
            uiMgr->SetSign2(3);
            ani->play("Robinson_ending");
            isCheckEnd = true;
            isMarkerClear[3] = true;
            callLater("ShowReplayButton", 6);
            break;
        default: break;
    }
}

// Takes 0 after the opening and the game's number after a game. With 2 it plays sound 2, shows
// picture 2, clears indicator 1 and runs the third introduction, which ends in STEP4_MARK_HOUSE.
void PlayManager_e132002002::PlayAnimation(int idx) {
    if (idx < 0 || idx > 3) return;
    const AfterPart& part = afterParts[idx];
    nextStep = part.next;
    if (part.sound >= 0) PlayAudio(part.sound);
    if (idx > 0) {
        uiMgr->SetAniMode(idx);
        uiMgr->SetSign2Clear(part.signClear);
    }
    // The number with 4 added also serves as the introduction's picture in GameIntroAni, so it
    // must stay in line with the order of the robinson pictures.
    run(GameIntroAni(idx + 4));
}

void PlayManager_e132002002::PlayAudio(int idx) {
    if (!audioClip.hasIndex(idx)) return;
    audioSource->setClip(audioClip[idx]);
    audioSource->play();
}

// Index 2 needs flags 0 and 1, so the clothes and the food card must both have been asked for.
// Index 0 needs none, and a flag that does not exist counts as not reached.
bool PlayManager_e132002002::CheckTrackable(int idx) const {
    for (int each = 0; each < idx; ++each) {
        if (!isMarkerClear.hasIndex(each) || !isMarkerClear[each]) return false;
    }
    return true;
}

void PlayManager_e132002002::ShowReplayButton() { uiMgr->OnReplayButton(); }

Routine PlayManager_e132002002::GameIntroAni(int idx) {
    const Intro& intro = intros[idx - 4];
    if (intro.firstWait > 0) co_await seconds(intro.firstWait);
    if (intro.sign2 >= 0) {
        // Ends a sound that PlayAnimation started, such as sound 2 after the second game.
        audioSource->stop();
        uiMgr->SetSign2(intro.sign2);
        uiMgr->SetAniMode(idx);
    }
    if (intro.sound >= 0) PlayAudio(intro.sound);
    // Runs beside this routine, so the hold includes the narration's delay: with 1 s of delay and
    // 5.5 s of hold, 4.5 s remain for speaking.
    if (intro.narration >= 0) run(PlayNarration(intro.narrationAfter, intro.narration));
    co_await seconds(intro.hold);
    audioSource->stop();
    SetPlayStep(nextStep);
}

Routine PlayManager_e132002002::PlayNarration(float time, int idx) {
    if (time > 0) co_await seconds(time);
    if (!narr_audioClip.hasIndex(idx)) co_return;
    // Shares its source with PlayAudio, so the narration takes the place of the introduction's
    // sound.
    audioSource->setClip(narr_audioClip[idx]);
    audioSource->play();
}

void GameManager_e132002002::start() {
    audio = node().get<AudioSource>();
    uiMgr = findNode("UIManager")->get<UIManager_e132002002>();
    playMgr = findNode("PlayManager")->get<PlayManager_e132002002>();
}

// Numbers outside 1 to 3 return before anything is reset and leave a running game as it is.
void GameManager_e132002002::GameStart(int index) {
    if (index < 1 || index > 3) return;
    catchItemCnt = {0, 0};
    uiMgr->SetCatchCntText(0, 0);
    uiMgr->SetCatchCntText(1, 0);
    clearItem1 = clearItem2 = false;
    gameIdx = index;
    const Game& game = games[index - 1];
    uiMgr->SetMaxCatchCntText(index, game.maxCatchNum[0], game.maxCatchNum[1]);
    const List<Ref<Node>>* sets[] = {&clothesItems, &foodItems, &houseItems};
    // A game started again begins empty, and the items of the game before take no calls that are still due.
    for (const List<Ref<Node>>* each : sets) {
        hide(*each);
        for (const Ref<Node>& item : *each) item->get<GameItemCtrl_e132002002>()->cancelAllCalls();
    }
    // The numbers in both lists, and each item's index, are positions in this set, so they are
    // rebuilt together with it.
    items = *sets[index - 1];
    usedItemList.clear();
    unusedItemList.clear();
    for (int each = 0; each < items.size(); ++each) {
        unusedItemList.add(each);
        const Ref<GameItemCtrl_e132002002> item = items[each]->get<GameItemCtrl_e132002002>();
        item->index = each;
        item->gameMgr = node().get<GameManager_e132002002>();  // the island may not have shown the item yet
        item->isCatched = false;
        item->cancelAllCalls();
    }
    isPlaying = true;
    // The name lets an earlier loop be stopped first; two loops at once would bring items twice as
    // often.
    stopRoutine("RandomShowItem");
    run("RandomShowItem", keepShowing());
}

Routine GameManager_e132002002::keepShowing() {
    while (true) {
        RandomShowItem();
        co_await seconds(spawnEvery);
    }
}

// Makes a random number of attempts. A crowded spot uses up its attempt, so a pass may show fewer
// items than it tried, or none.
void GameManager_e132002002::RandomShowItem() {
    const Game& game = games[gameIdx - 1];
    const int tries = Random::range(1, game.maxShowCnt + 1);
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (unusedItemList.empty()) return;
        const Vec3 spot(Random::range(game.xRandRange.x, game.xRandRange.y),
                        Random::range(game.zRandRange.x, game.zRandRange.y), 0);
        bool crowded = false;
        // Items placed earlier in this pass are already in the list and count too. A spot 0.5 from
        // a shown item is dropped, one 0.7 away is taken.
        for (int used : usedItemList) crowded = crowded || DistanceToPoint(items[used]->localPosition(), spot) < apart;
        if (crowded) continue;
        // Takes the item that has waited longest. Returning items join at the end, so the whole
        // set takes its turn.
        const int waiting = unusedItemList[0];
        items[waiting]->setLocalPosition(spot);
        items[waiting]->show();
        items[waiting]->get<GameItemCtrl_e132002002>()->OnThis();
        usedItemList.add(waiting);
        unusedItemList.removeAt(0);
    }
}

// During a game an index is in one of the two lists, or in neither once CountItem has completed
// its kind.
void GameManager_e132002002::SortUnusedItem(int idx) {
    items[idx]->hide();
    usedItemList.remove(idx);
    unusedItemList.add(idx);
}

void GameManager_e132002002::update() {
    if (!isPlaying || !Input::mouseDown(0)) return;
    const RayHit hit = marker_kit::hitUnderPointer();
    if (!hit) return;
    const Ref<GameItemCtrl_e132002002> item = hit.node->get<GameItemCtrl_e132002002>();
    // A caught item stays visible during its effect; isCatched keeps further clicks on it from
    // counting.
    if (!item || item->kind() == 0 || item->isCatched) return;
    PlayAudio(0);
    const int kind = item->kind() - 1;
    ++catchItemCnt[kind];
    uiMgr->SetCatchCntText(kind, catchItemCnt[kind]);
    // The counter is raised before CountItem compares it with the target. The result decides
    // whether the item comes back later or is gone for this game.
    item->CatchThis(CountItem(item->index));
}

// Tells whether this catch completed a kind. A catch raises one counter, so a call completes one
// kind at most. In game 1 the second Item1 completes kind 1, and the game goes on until an Item2
// is caught.
bool GameManager_e132002002::CountItem(int catchedIdx) {
    const Game& game = games[gameIdx - 1];
    int chosen = 0;
    if (!clearItem1 && catchItemCnt[0] >= game.maxCatchNum[0]) {
        clearItem1 = true;
        chosen = 1;
    }
    if (!clearItem2 && catchItemCnt[1] >= game.maxCatchNum[1]) {
        clearItem2 = true;
        chosen = 2;
    }
    if (chosen == 0) return false;
    for (int each = 0; each < items.size(); ++each) {
        const Ref<GameItemCtrl_e132002002> item = items[each]->get<GameItemCtrl_e132002002>();
        if (item->kind() != chosen) continue;
        // Taken out of both lists, the items of a completed kind cannot be shown again in this
        // game.
        usedItemList.remove(each);
        unusedItemList.remove(each);
        // The item just caught is left to CatchThis, which lets its effect play before deleting
        // it.
        if (each != catchedIdx) item->DeleteThis();
    }
    if (clearItem1 && clearItem2) {
        PlayAudio(1);
        // Ends the catching at once, although the items stay until GameFinish hides them.
        isPlaying = false;
        run(GameFinish());
    }
    return true;
}

Routine GameManager_e132002002::GameFinish() {
    stopRoutine("RandomShowItem");
    // As long as the catch effect, so the last item's effect can play out before everything is
    // hidden.
    co_await seconds(0.6f);
    for (Ref<Node> each : items) {
        each->get<GameItemCtrl_e132002002>()->cancelAllCalls();
        each->hide();
    }
    completeObj->show();
    co_await seconds(1.1f);
    completeObj->hide();
    // The game's number is also the row of the part that follows it.
    playMgr->PlayAnimation(gameIdx);
}

void GameManager_e132002002::PlayAudio(int type) {
    if (type < 0 || type > 1 || !audioClip.hasIndex(type)) return;
    // The clip changes only with the type, but stop and play run each time, so quick catches start
    // the sound afresh.
    if (type != soundType) {
        audio->setClip(audioClip[type]);
        soundType = type;
    }
    audio->stop();
    audio->play();
}

void GameItemCtrl_e132002002::wake() {
    gameMgr = findNode("GameManager")->get<GameManager_e132002002>();
    particle = node().getInChildren<Particles>(Inactive::Include);
}

// Counts from 1 so that 0 can mean a node that is no catchable item; the counters use the kind
// less one.
int GameItemCtrl_e132002002::kind() const {
    if (node().name().find("Item1") != String::npos) return 1;
    if (node().name().find("Item2") != String::npos) return 2;
    return 0;
}

void GameItemCtrl_e132002002::OnThis() { callLater("OffThis", Random::range(1.0f, 2.0f)); }

// Ends an uncaught stay as well as a catch that did not complete its kind. Clearing isCatched lets
// the item be caught again when it reappears.
void GameItemCtrl_e132002002::OffThis() {
    if (particle) particle->stop();
    gameMgr->SortUnusedItem(index);
    isCatched = false;
}

void GameItemCtrl_e132002002::CatchThis(bool clear) {
    // Otherwise an item caught 1.2 s into a stay of 1.5 s would vanish after 0.3 s of its 0.6 s
    // effect.
    cancelCalls("OffThis");
    isCatched = true;
    if (particle) particle->play();
    callLater(clear ? "DeleteThis" : "OffThis", catchEffect);
}

void GameItemCtrl_e132002002::DeleteThis() {
    // An OffThis still due would put the item back among the unused ones.
    cancelAllCalls();
    if (particle) particle->stop();
    node().hide();
}

void UIManager_e132002002::start() { playMgr = findNode("PlayManager")->get<PlayManager_e132002002>(); }

void UIManager_e132002002::update() {
    if (Input::keyDown(Key::Escape)) OnClickExitButton();  // the back key leaves as the exit button does
    if (bStartEndInit) return;
    bStartEndInit = true;
    Ar::setFocusMode(FocusMode::ContinuousAuto);
}

void UIManager_e132002002::SetAniMode(int idx) {
    if (progress->active()) progress->hide();
    // Closes the guide before isAniMode is set, because OnClickGuideButton does nothing in that
    // mode.
    if (isGuideOpenFlag) OnClickGuideButton();
    island->hide();  // the game is over: the story on the page shows what was made
    isAniMode = true;
    hide(guideButton, sign3);
    RobinsonCtrl(idx);
}

void UIManager_e132002002::SetMarkerMode() {
    // Cleared first, or the call below could not open the guide.
    isAniMode = false;
    guideButton->node().show();
    if (!isGuideOpenFlag) OnClickGuideButton();
    progress->show();
    island->hide();
    sign3->node().show();
}

void UIManager_e132002002::SetGameMode() {
    // Relies on SetMarkerMode having cleared isAniMode before; in story mode the guide would stay
    // closed.
    if (!isGuideOpenFlag) OnClickGuideButton();
    progress->hide();
    island->show();
}

void UIManager_e132002002::RobinsonCtrl(int num) {
    showOnly(robinson, num);
    // Picture 6, the introduction after the second game, is shown together with picture 1.
    if (num == 6 && robinson.hasIndex(1)) robinson[1]->show();
}

// An index of -1, or one without a picture, leaves that sign as it is.
void UIManager_e132002002::SetSignsUI(int idx1, int idx3, bool showCnt) {
    if (idx1 != -1 && signImgs.hasIndex(idx1)) sign->texture = signImgs[idx1];
    if (idx3 != -1 && sign3Imgs.hasIndex(idx3)) sign3->texture = sign3Imgs[idx3];
    cntSign->setActive(showCnt);
}

void UIManager_e132002002::SetSign2(int idx) {
    if (idx < sign2.size()) sign2[idx]->texture = sign2Imgs_Orange[idx];
    // Moving on to indicator 1 also gives the cleared indicator 0 its picture. The ending passes 3
    // and so finishes indicator 2.
    if (idx > 0 && sign2_clear.hasIndex(idx - 1)) sign2_clear[idx - 1]->texture = sign2Imgs_ClearBlue[idx - 1];
}

// Swaps an indicator for its cleared twin; SetSign2 gives the twin its picture when the next part
// begins.
void UIManager_e132002002::SetSign2Clear(int idx) {
    if (idx < 0 || idx > 2) return;
    sign2[idx]->node().hide();
    sign2_clear[idx]->node().show();
}

void UIManager_e132002002::TurnMarkerlessBtnOn(int stepIndex) {
    ButtonManager::kept().mIsMarkerlessOn = false;
    markerlessButton->show();
    // Remembers which game the button starts: 0 for clothes, 1 for food, 2 for the house.
    markerIndex = stepIndex;
}

void UIManager_e132002002::MarkerlessMode() {
    ButtonManager::kept().mIsMarkerlessOn = true;
    stopAllRoutines();
    const PLAY_STEP steps[] = {PLAY_STEP::STEP2_CLOTHES, PLAY_STEP::STEP3_FOOD, PLAY_STEP::STEP4_HOUSE};
    // Goes to the game directly; the order check in CheckTrackable applies to cards only.
    if (markerIndex >= 0 && markerIndex < 3) playMgr->SetPlayStep(steps[markerIndex]);
}

void UIManager_e132002002::SetMaxCatchCntText(int gameidx, int target1, int target2) {
    maxCatchCntTxt[0]->setText("/" + toText(target1));
    maxCatchCntTxt[1]->setText("/" + toText(target2));
    // Games count from 1 and the lists from 0.
    showOnly(item1, gameidx - 1);
    showOnly(item2, gameidx - 1);
}

void UIManager_e132002002::OnClickGuideButton() {
    if (isAniMode) return;
    // Button picture and sign both follow this flag: sprite 0 while the guide is open, sprite 1
    // while it is closed.
    isGuideOpenFlag = !isGuideOpenFlag;
    guideButton->setSprite(guideButtonSprites[isGuideOpenFlag ? 0 : 1]);
    sign->node().setActive(isGuideOpenFlag);
}

void UIManager_e132002002::OnClickExitButton() { marker_kit::C_UIBtnApplicationQuit::Instance()->OnClick(); }

Routine UIManager_e132002002::MarkerlessAlarm(int guideIndex) {
    while (!ButtonManager::kept().mIsMarkerlessOn) {
        co_await seconds(2);
        sign->texture = markerlessExplain[0];
        co_await seconds(2);
        sign->texture = markerlessExplain[guideIndex];
    }
}

void BrannokTrackableEventHandler_e132002002::OnTrackingFound() {
    const Ref<PlayManager_e132002002> play = findNode("PlayManager")->get<PlayManager_e132002002>();
    // A card shown too early is ignored without being marked, so it can still start its game
    // later. Once accepted, it does not start the game again.
    if (!play->CheckTrackable(trackableIndex) || isClear) return;
    isClear = true;
    // The card's own sign has done its work: the game's island and then the story stand before it, and a house sign
    // left standing behind the story's ending would be a second house there.
    if (const Ref<Node> badge = node().find("Badge")) badge->hide();
    play->SetPlayStep(step);
}

}  // namespace vq::app::e132002002
