/*
 * Drives five interactive scenes of a lesson with click handlers, timers and Routines. start()
 * puts a component into its resting state; InitOrder() opens the timed games, while the block
 * inspector simply waits for clicks. The handlers run Routines that play a clip, wait for its
 * length and then change the scene. During such a wait another click or a time-out can get in, so
 * flags such as ended, step, found and suspectAct settle which path may finish. Finishing sends
 * the lesson to the group in GotoGroupKey1, with mission score added where it was earned.
 */
#include "lessons/c00/c000300040/blockchain.h"

namespace vq::app::c000300040 {

SceneRef scene(EScene value) {
    // Rows follow the order of EScene, because the enum value is the index: DM01_Chapter3_2 is 7
    // and picks "DM01_3_2". The index is not checked, so a new enum value needs its row at the
    // same place.
    static const char* const names[] = {"DM01_1_0", "DM01_1_1", "DM01_2_1", "DM01_2_2", "DM01_2_3",
                                        "DM01_2_4", "DM01_3_1", "DM01_3_2", "DM01_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300040/Scenes/DM01/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// A null node gives an empty Ref instead of being dereferenced, so a scene slot left unset does
// not stop the callers.
Ref<Button> buttonOn(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }
Ref<Animator> animatorOn(const Ref<Node>& node) { return node ? node->get<Animator>() : Ref<Animator>(); }

void fire(const Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->setTrigger(trigger);
}

/// Plays the clip found for the key on the source and gives its length (0 without one).
float play(const Ref<AudioSource>& source, const Ref<AudioResourceManager>& arm, const String& key) {
    return arm ? playFor(source, arm->FindClip(key)) : 0;
}

}  // namespace

// The chain-building game of chapter 2_2.

void c000300040_BlockChain01_Set::start() {
    Step = 0;
    Score = 0;
    TotalBlocks.clear();
    StartBlockAnimator = animatorOn(StartBlock);
    // The animator stays off until SelectBlockB() enables it for its first trigger.
    if (StartBlockAnimator) StartBlockAnimator->setEnabled(false);
    StartBlockButton = buttonOn(StartBlock);
    switchButton(StartBlockButton, false);
    StartBlockEff = StartBlock ? StartBlock->get<ScannerObject>() : Ref<ScannerObject>();
    for (const auto& [group, list] : {std::pair{BlockLObject, &BlockLs}, std::pair{BlockKObject, &BlockKs}}) {
        if (!group) continue;
        for (int i = 0; i < group->childCount(); ++i) list->add(group->child(i));
    }
}

void c000300040_BlockChain01_Set::InitOrder() {
    GameTimeStart(true);
    AudioResourceManager::popup();
    switchButton(StartBlockButton, true);
    if (StartBlockEff) StartBlockEff->ScaneActive(true);
}

// The same button has two meanings: at Step 0 it opens the game, at Step 1 it is a pick that
// scores. startPicked keeps the second meaning to one use.
void c000300040_BlockChain01_Set::OnClickBlockB() {
    if (ended) return;
    if (Step == 0) {
        run(SelectBlockB());
    } else if (Step == 1 && !startPicked) {
        // Block B counts once among the suitable picks, as every other block does.
        startPicked = true;
        // 10 is the number RightBlock() takes for block B, which is not an entry of Blocks.
        run(RightBlock(10));
    }
}

// The button goes off before the Routine runs, so a block scores once even while its clips are
// still playing.
void c000300040_BlockChain01_Set::OnClickMainBlocks(int i) {
    if (i < 0 || i >= Blocks.size()) {
        logWarning("c000300040_BlockChain01_Set: no suitable block {}", i);
        return;
    }
    if (ended) return;
    switchButton(buttonOn(Blocks[i]), false);
    run(RightBlock(i));
}

void c000300040_BlockChain01_Set::OnClickWrongBlocks() {
    if (!ended) run(WrongBlock());
}

void c000300040_BlockChain01_Set::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300040_BlockChain01_Set::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// A time-out at Step 0 does not end the game: it opens the heap in the pupil's place with a
// restarted timer. A time-out at Step 1 closes the game through StopGame().
void c000300040_BlockChain01_Set::GameTimeEnd() {
    if (Step == 0) {
        GameTimerRest();
        GameTimeStart(true);
        run(SelectBlockB());
    } else if (Step == 1) {
        StopGame();
    }
}

// Closes the game without score. Setting ended first shuts out further clicks and keeps a
// RightBlock() still waiting on its clips from linking the chain a second time.
void c000300040_BlockChain01_Set::StopGame() {
    if (ended) return;
    ended = true;
    // ShowBlocks() may be part way through the heap, so the blocks it has not reached are shown
    // here at once.
    for (const Ref<Node>& block : TotalBlocks) switchNode(block, true);
    switchButton(StartBlockButton, false);
    GameTimeStart(false);
    SetAllBlockButton(false);
    run(ChainLink());
}

void c000300040_BlockChain01_Set::SetMainBlocks() { TotalBlocks.addAll(Blocks); }

void c000300040_BlockChain01_Set::SetGroupBlocks(const Ref<Node>& blocks) {
    if (!blocks) return;
    for (int i = 0; i < blocks->childCount(); ++i) TotalBlocks.add(blocks->child(i));
}

void c000300040_BlockChain01_Set::SetAllBlockButton(bool b) {
    for (const Ref<Node>& block : TotalBlocks) switchButton(buttonOn(block), b);
}

// Shuffles TotalBlocks itself and then reveals it at 0.1 s a block, so 20 blocks take about 2 s.
// The loop walks the member across its waits, not a copy, so the list must not change size
// meanwhile.
Routine c000300040_BlockChain01_Set::ShowBlocks(bool b) {
    for (const Ref<Node>& block : Sorting::ShuffleList(TotalBlocks)) {
        switchNode(block, b);
        fire(animatorOn(block), "Input");
        co_await seconds(0.1f);
    }
}

// Returns when the clip's length has passed, which lets callers chain lines without overlap. With
// no resource manager the length is 0.
Routine c000300040_BlockChain01_Set::say(String key) { co_await seconds(play(AudioObject1, Arm, key)); }

// Moves from Step 0 to Step 1: block B reacts, the heap is gathered and revealed, and picking
// opens after the narration. Both the click on block B and the first time-out come here.
Routine c000300040_BlockChain01_Set::SelectBlockB() {
    Step = 1;
    switchButton(StartBlockButton, false);
    if (StartBlockEff) StartBlockEff->ScaneActive(false);
    // Undoes the disabling in start() before the trigger is sent.
    if (StartBlockAnimator) StartBlockAnimator->setEnabled(true);
    fire(StartBlockAnimator, "Input");
    switchNode(BlockChainInfo, false);
    SetAllBlockButton(false);
    co_await seconds(1);
    SetMainBlocks();
    SetGroupBlocks(BlockLObject);
    SetGroupBlocks(BlockKObject);
    // The list has just been filled, so this call reaches the new blocks and keeps them
    // unpressable while they appear.
    SetAllBlockButton(false);
    co_await ShowBlocks(true);
    AudioResourceManager::popup();
    co_await seconds(1);
    co_await say("DM01_2-1-4_거래");
    // The time limit may have run out during the reveal or the narration; going on would switch
    // the buttons back on in a finished game.
    if (ended) co_return;
    SetAllBlockButton(true);
    switchButton(StartBlockButton, true);
    fire(StartBlockAnimator, "Select");
}

// Scores one suitable pick. i is an index into Blocks, except that 10 means block B, so Blocks
// must not rely on an entry 10 of its own.
Routine c000300040_BlockChain01_Set::RightBlock(int i) {
    const Ref<Animator> animator = i == 10 ? StartBlockAnimator : animatorOn(Blocks[i]);
    if (i == 10) switchButton(StartBlockButton, false);
    ++Score;
    // Decided before the waits and kept in a local, since other picks can raise Score while the
    // clips play. With toWin 9, the ninth pick gives 9 > 8 and wins; the eighth gives 8 > 8 and
    // does not.
    const bool won = Score > toWin - 1 && !ended;
    if (won) {
        // Set before the first wait, so that a time-out during the closing clips finds the game
        // over and StopGame() returns at once.
        ended = true;
        GameTimeStart(false);
        SetAllBlockButton(false);
        switchButton(StartBlockButton, false);
    }
    fire(animator, "Select");
    co_await say("정답");
    co_await say("DM01_2-1-5_적합한");
    if (!won) co_return;
    lesson().AddMissionScore(150);
    co_await ChainLink();
}

Routine c000300040_BlockChain01_Set::WrongBlock() {
    co_await say("실패");
    co_await say("DM01_2-1-6_부적합한");
}

// Shared ending of a win and a time-out; ended lets one of them through, so the lesson is sent on
// once.
Routine c000300040_BlockChain01_Set::ChainLink() {
    switchNode(Chain, true);
    co_await say("체인음");
    lesson().gotoGroup(GotoGroupKey1);
}

// The hacking and repair game of chapter 2_4.

void c000300040_BlockChain02_Set::start() {
    step = 1;
    timeFlag = false;
    hackScore = 0;
    repairScore = 0;
    timeMax = 20;
    // Clicks use one index for the block, its repair and its laser, so all three lists must reach
    // the needed count before play is allowed.
    usable = HackBlocks.size() >= blocks && RepairAniBlocks.size() >= blocks && Laser.size() >= blocks;
    if (!usable)
        logError("c000300040_BlockChain02_Set needs {} blocks, repairs and lasers, has {}, {} and {}", blocks,
                 HackBlocks.size(), RepairAniBlocks.size(), Laser.size());
    // The digits are the second child. Without it the countdown still runs, just with no text.
    if (timeTextObject && timeTextObject->childCount() > 1) timeText = timeTextObject->child(1)->get<Text>();
    // Animators and buttons are added for every block, even when empty, so that index i means the
    // same block in all lists.
    for (const Ref<Node>& block : HackBlocks) {
        const Ref<Animator> animator = animatorOn(block);
        fire(animator, "Hacking");
        HackBlockAnimatorList.add(animator);
        const Ref<Button> button = buttonOn(block);
        switchButton(button, false);
        HackBlockButtonList.add(button);
    }
}

void c000300040_BlockChain02_Set::InitOrder() {
    AudioResourceManager::popup();
    if (!usable) {
        lesson().gotoGroup(GotoGroupKey1);  // a short set cannot be played; the chapter goes on
        return;
    }
    SetHackButton(true);
    timeFlag = true;
    // Nothing waits between raising timeFlag and filling timeCount, so update() cannot meet a
    // running countdown with an old value.
    timeCount = timeMax;
    switchNode(timeTextObject, true);
    if (VRControl::instance()) switchNode(VRControl::instance()->GameTargetCursor, true);
}

void c000300040_BlockChain02_Set::SetHackButton(bool b) {
    for (const Ref<Button>& button : HackBlockButtonList) switchButton(button, b);
}

void c000300040_BlockChain02_Set::trigger(int i, const char* name) {
    if (i < HackBlockAnimatorList.size()) fire(HackBlockAnimatorList[i], name);
}

// One handler serves both halves: step 1 hacks the block, step 2 repairs it. The button goes off
// at once, so a block cannot be pressed again until SetHackButton(true) opens the next round.
void c000300040_BlockChain02_Set::OnClickHackBlock(int i) {
    if (!usable || i < 0 || i >= HackBlockButtonList.size()) {
        logWarning("c000300040_BlockChain02_Set: no block {}", i);
        return;
    }
    if (step != 1 && step != 2) return;
    switchButton(HackBlockButtonList[i], false);
    run(step == 1 ? RightHackBlock(i) : RightRepairBlock(i));
}

void c000300040_BlockChain02_Set::update() {
    if (!timeFlag) return;
    timeCount -= Time::delta();
    // Rounds down and stops at 0: 19.98 shows 19, and a last frame of -0.01 shows 0 where the
    // floor alone would give -1.
    if (timeText) timeText->setText(toText(int(std::floor(std::max(timeCount, 0.0f)))));
    if (timeCount >= 0) return;
    SetHackButton(false);
    // Cleared before either Routine starts, so one time-out is handled once and not again on the
    // next frame.
    timeFlag = false;
    switchNode(timeTextObject, false);
    // Retry is 0 for the first time-out, which earns another round; the second goes on to the
    // repair.
    if (Retry == 0) {
        hackScore = 0;
        Retry = 1;
        run(HackGameFail());
    } else {
        run(PassGame());
    }
}

Routine c000300040_BlockChain02_Set::say(String key, float extra) {
    co_await seconds(play(AudioObject1, Arm, key) + extra);
}

Routine c000300040_BlockChain02_Set::ShowLaser(int i) {
    switchNode(Laser[i], true);
    co_await say("Beem");
    switchNode(Laser[i], false);
}

// Counts the hit after the laser has played, so several hits can be under way together and the one
// that brings hackScore to 5 goes on.
Routine c000300040_BlockChain02_Set::RightHackBlock(int i) {
    co_await ShowLaser(i);
    co_await seconds(0.1f);
    trigger(i, "Empty");
    // The intact chain disappears at the first hit; later hits find it hidden already.
    if (Chain && Chain->active()) Chain->hide();
    ++hackScore;
    // Only a hack within a running countdown completes the part; one that lands after a time-out does not.
    if (hackScore < blocks || step != 1 || !timeFlag) co_return;
    // Stops the countdown before the repair is prepared, or update() could still report a time-out
    // for a round already won.
    timeFlag = false;
    switchNode(timeTextObject, false);
    co_await SetRepairAllHackBlock();
}

// Turns the game from hacking to repair. It is reached from the fifth hit or from PassGame(), and
// the check on step keeps a second arrival from restarting it.
Routine c000300040_BlockChain02_Set::SetRepairAllHackBlock() {
    if (step == 2) co_return;
    if (VRControl::instance()) switchNode(VRControl::instance()->GameTargetCursor, false);
    step = 2;
    co_await seconds(0.1f);
    // The clip and the animators start together; the length is kept so that the buttons open when
    // the narration is over.
    const float length = play(AudioObject1, Arm, "DM01_2-2-6_해킹된");
    for (const Ref<Animator>& animator : HackBlockAnimatorList) fire(animator, "Repair");
    co_await seconds(length);
    AudioResourceManager::popup();
    SetHackButton(true);
}

// repairScore rises after the 2 s repair animation, so repairs may overlap in any order; those
// before the fifth end here and the fifth relinks the chain.
Routine c000300040_BlockChain02_Set::RightRepairBlock(int i) {
    co_await seconds(0.1f);
    switchNode(RepairAniBlocks[i], true);
    co_await seconds(2);
    trigger(i, "Input");
    switchNode(RepairAniBlocks[i], false);
    if (++repairScore < blocks) co_return;
    co_await seconds(0.5f);
    switchNode(Chain, true);
    co_await say("체인음");
    co_await RepairAllBlock();
}

Routine c000300040_BlockChain02_Set::RepairAllBlock() {
    co_await seconds(0.1f);
    co_await say("DM01_2-2-7_블록체인이", 0.1f);
    lesson().gotoGroup(GotoGroupKey1);
}

// Prepares the second round: the blocks are hidden, shown again and put back to "Hacking", the
// chain returns and the countdown starts from timeMax. The buttons open after the clips.
Routine c000300040_BlockChain02_Set::HackGameFail() {
    co_await say("실패");
    co_await say("DM01_2-2-5b_해킹");
    for (const Ref<Node>& block : HackBlocks) switchNode(block, false);
    co_await seconds(0.5f);
    for (int i = 0; i < HackBlocks.size(); ++i) {
        switchNode(HackBlocks[i], true);
        trigger(i, "Hacking");
    }
    SetHackButton(false);
    switchNode(Chain, true);
    AudioResourceManager::popup();
    SetHackButton(true);
    timeFlag = true;
    timeCount = timeMax;
    switchNode(timeTextObject, true);
}

// After the second time-out all blocks are put in the hacked look, hit or not, so the repair
// starts from the same state as after a won round.
Routine c000300040_BlockChain02_Set::PassGame() {
    co_await say("실패");
    for (int i = 0; i < HackBlocks.size(); ++i) trigger(i, "Empty");
    co_await seconds(2);
    co_await SetRepairAllHackBlock();
}

// The block inspector of chapter 3_1.

void c000300040_ChainUI_DM01_3_1::start() {
    // The order A, B, C, D fixes the indices 0 to 3 used by buttons, images and SelectObject();
    // found in ObjectSpriteOff() counts on C being 2.
    const Ref<Node> objects[] = {A_Objrect, B_Objrect, C_Objrect, D_Objrect};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = buttonOn(objects[i]);
        images[i] = objects[i] ? objects[i]->get<Image>() : Ref<Image>();
    }
}

// Returns the blocks to their normal pictures, except C once it has been found, which keeps its
// red one.
void c000300040_ChainUI_DM01_3_1::ObjectSpriteOff() {
    const Shared<Texture> normal[] = {ASprite_normal, BSprite_normal, CSprite_normal, DSprite_normal};
    for (int i = 0; i < 4; ++i)
        if (images[i] && !(i == 2 && found)) images[i]->setSprite(normal[i]);
}

void c000300040_ChainUI_DM01_3_1::ObjectButtonOn(bool b) {
    for (const Ref<Button>& button : buttons) switchButton(button, b);
}

void c000300040_ChainUI_DM01_3_1::CloseAllUI() {
    for (const Ref<Node>& window : {A_UI, B_UI, C_UI, D_UI}) switchNode(window, false);
}

Routine c000300040_ChainUI_DM01_3_1::SelectObject(int block) {
    static const char* const lines[] = {"DM01_3-1-5_A블록", "DM01_3-1-6_B블록", "DM01_3-1-7_C블록", "DM01_3-1-8_D블록"};
    const Shared<Texture> on[] = {ASprite_on, BSprite_on, CSprite_on, DSprite_on};
    const Ref<Node> windows[] = {A_UI, B_UI, C_UI, D_UI};
    // Locked while a window is open, so one block is inspected at a time; RightSelect() unlocks
    // them.
    ObjectButtonOn(false);
    co_await seconds(0.2f);
    ObjectSpriteOff();
    if (images[block]) images[block]->setSprite(on[block]);
    switchNode(windows[block], true);
    play(AudioObject1, Arm, lines[block]);
}

void c000300040_ChainUI_DM01_3_1::RightSelect() {
    ObjectButtonOn(true);
    CloseAllUI();
    ObjectSpriteOff();
    play(AudioObject1, Arm, "성공");
}

// Leaves the window open and the blocks locked, so the pupil can answer again.
void c000300040_ChainUI_DM01_3_1::WrongSelect() { play(AudioObject1, Arm, "실패"); }

// The answers are reversed for C: true is the wrong choice here, and false finds the falsified
// block. found keeps the score from being given twice.
void c000300040_ChainUI_DM01_3_1::OnClickC(bool b) {
    if (b)
        WrongSelect();
    else if (!found)
        run(RightSelectC());
}

// Closes the exercise: the blocks stay locked, both answer buttons go, and the lesson moves on 2 s
// after the last clip.
Routine c000300040_ChainUI_DM01_3_1::RightSelectC() {
    found = true;
    ObjectButtonOn(false);
    switchImage(C_UI_image1, false);
    switchImage(C_UI_image2, true);
    for (const Ref<Button>& button : {CBtn1, CBtn2}) {
        switchButton(button, false);
        if (button) button->node().hide();
    }
    lesson().AddMissionScore(50);
    if (images[2]) images[2]->setSprite(CSprite_red);
    co_await seconds(play(AudioObject1, Arm, "정답"));
    co_await seconds(play(AudioObject1, Arm, "DM01_3-1-9_기존") + 2);
    lesson().gotoGroup(GotoGroupKey1);
}

// The chase of chapter 3_2.

void c000300040_City_DM01_3_2::start() {
    switchNode(Suspect, false);
    if (PointButton) PointButton->node().hide();
    switchButton(PointButton, false);
}

void c000300040_City_DM01_3_2::InitOrder() {
    GameTimeStart(true);
    run(SuspectShow());
}

void c000300040_City_DM01_3_2::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300040_City_DM01_3_2::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// Shows the suspect, then the spot, and makes the spot pressable 0.5 s after the second clip. The
// time limit can end the scene in any wait, hence the checks of ended before the button is shown
// or enabled.
Routine c000300040_City_DM01_3_2::SuspectShow() {
    AudioResourceManager::popup();
    switchNode(Suspect, true);
    co_await seconds(1);
    co_await seconds(play(AudioObject1, Arm, firstLine) + 1);
    if (ended) co_return;
    if (PointButton) PointButton->node().show();
    AudioResourceManager::popup();
    co_await seconds(play(AudioObject1, Arm, "DM01_3-2-6_용의자가") + 0.5f);
    if (!ended) switchButton(PointButton, true);
}

// Reached by the press and by the time limit; whichever comes first sends the lesson on and the
// other returns.
void c000300040_City_DM01_3_2::StopGame() {
    if (ended) return;
    ended = true;
    switchButton(PointButton, false);
    GameTimeStart(false);
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300040_City03_DM01_3_2::start() {
    isHit = false;
    if (shootPS) shootPS->stop();
    suspectAni = animatorOn(Suspect);
    if (suspectAni) suspectAni->speed = 0.65f;
    suspectButton = buttonOn(Suspect);
    switchButton(suspectButton, false);
    currentPosition = 2;
    suspectAct = true;
    switchNode(Suspect, false);
    switchNode(CatchEff, false);
    // A shorter SelectTime holds for this scene; StopGame() sets it to 1.5.
    if (VRControl::instance()) VRControl::instance()->SelectTime = 0.4f;
}

void c000300040_City03_DM01_3_2::InitOrder() {
    GameTimeStart(true);
    run(SuspectShow());
}

void c000300040_City03_DM01_3_2::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300040_City03_DM01_3_2::GameTimerRest() { GameTimer::resetOn(*this, timer); }

void c000300040_City03_DM01_3_2::OnClickSuspect() {
    if (ended) return;
    if (shootPS) shootPS->play();
    // Must precede StopGame(), which starts CatchSuspect(), where isHit decides on the 200 points.
    isHit = true;
    StopGame();
}

void c000300040_City03_DM01_3_2::StopGame() {
    if (ended) return;
    ended = true;
    GameTimeStart(false);
    if (VRControl::instance()) VRControl::instance()->SelectTime = 1.5f;
    if (suspectAni) suspectAni->speed = 1;
    // Ends the dodging: LerpTransform() leaves its loop, so the suspect stays where it was caught,
    // and SuspectAct() returns.
    suspectAct = false;
    switchButton(suspectButton, false);
    run(CatchSuspect());
}

Routine c000300040_City03_DM01_3_2::SuspectShow() {
    switchNode(Suspect, true);
    // Runs alongside, so the suspect is already dodging during the narration, before it can be
    // shot.
    run(SuspectAct());
    co_await seconds(2);
    co_await seconds(play(AudioObject1, Arm, "DM01_3-2-7_요리조리") + 1);
    if (ended) co_return;
    AudioResourceManager::popup();
    if (VRControl::instance()) switchNode(VRControl::instance()->GameTargetCursor, true);
    switchButton(suspectButton, true);
}

// Also moves the state on: it sets currentPosition to the point returned and direction to the side
// of the move, 1 towards pcube03 and 0 towards pcube01. From 2 it may give 1 with direction 0, and
// then must give 2 with direction 1.
Ref<Node> c000300040_City03_DM01_3_2::GetTargetCube() {
    switch (currentPosition) {
        case 2:
            if (Random::range(1, 3) == 1) {
                direction = 0;
                currentPosition = 1;
                return pcube01;
            }
            direction = 1;
            currentPosition = 3;
            return pcube03;
        case 1:
            direction = 1;
            currentPosition = 2;
            return pcube02;
        case 3:
            direction = 0;
            currentPosition = 2;
            return pcube02;
        default: return {};
    }
}

// Repeats a 1.4 s move and a random rest of 1 to 4 s until suspectAct falls or a node is missing.
Routine c000300040_City03_DM01_3_2::SuspectAct() {
    while (suspectAct) {
        targetCube = GetTargetCube();
        if (!targetCube || !Suspect) co_return;
        fire(suspectAni, direction == 1 ? "Avoid_R" : "Avoid_L");
        co_await LerpTransform(Suspect, Suspect, targetCube, 1.4f);
        if (!suspectAct) co_return;
        co_await seconds(Random::range(1.0f, 4.0f));
    }
}

// Negative angles are first raised by 360; then, if one lies in the last quarter turn and the
// other is nearer across zero, 360 is taken off the larger. For 10 and 350 the result is 10 and
// -10, a turn of 20 degrees instead of 340. For 100 and 270 the gap is 170, so both stay.
Vec2 c000300040_City03_DM01_3_2::CalRot(float s, float e) {
    if (s < 0) s += 360;
    if (e < 0) e += 360;
    if (e >= 270 && e < 360) {
        if ((s >= 0 && s < 90) || (s >= 90 && s < 180 && e - s > 180)) e -= 360;
    } else if (s >= 270 && s < 360) {
        if ((e >= 0 && e < 90) || (e >= 90 && e < 180 && s - e > 180)) s -= 360;
    }
    return {s, e};
}

// The target must not be null. Yaw and pitch are both measured against the forward distance z: a
// target at (1, 0.85, 0.85) is 1 to the side and 1 ahead, giving (0, 45, 0). Raised by 1 instead,
// at (0, 1.85, 0.85), it gives (-45, 0, 0).
Vec3 c000300040_City03_DM01_3_2::GetShootAngle(const Ref<Node>& target) {
    const Vec3 o(0, 0.85f, -0.15f);
    const Vec3 p = target->position();
    constexpr float degrees = 180 / 3.14159265f;
    const float yaw = std::atan2(p.x - o.x, p.z - o.z) * degrees;
    const float pitch = std::atan2(p.y - o.y, p.z - o.z) * degrees;
    return {-pitch, yaw, 0};
}

// Moves the object in time seconds, unless suspectAct falls first, and keeps Shooting aimed at it.
// All three nodes must be set.
Routine c000300040_City03_DM01_3_2::LerpTransform(Ref<Node> object, Ref<Node> from, Ref<Node> to, float time) {
    // Both ends are read once before the loop, because SuspectAct() passes the same node as object
    // and from; read later, the start would move along.
    const Vec3 p0 = from->position();
    const Vec3 p1 = to->position();
    Vec3 s = from->localEuler();
    Vec3 e = to->localEuler();
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 pair = CalRot(s[axis], e[axis]);
        s[axis] = pair.x;
        e[axis] = pair.y;
    }
    float elapsed = 0;
    while (elapsed < time && suspectAct) {
        elapsed += Time::delta();
        // The clamp makes the last step land exactly on the target: 1.41 s of 1.4 s gives 1, not a
        // little more.
        const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
        object->setPosition(p0 + (p1 - p0) * t);
        object->setLocalEuler(s + (e - s) * t);
        if (Shooting) Shooting->setLocalEuler(GetShootAngle(object));
        co_await endOfFrame();
    }
}

// Plays the capture after a hit and after a time-out alike; the difference is the score. The
// lesson is sent on last, when the clips and effects are done.
Routine c000300040_City03_DM01_3_2::CatchSuspect() {
    switchNode(Shooting, true);
    if (shootPS) shootPS->play();
    co_await seconds(0.5f);
    fire(suspectAni, "Catch");
    co_await seconds(0.5f);
    switchNode(CatchEff, true);
    if (shootPS) shootPS->stop();
    co_await seconds(play(AudioObject1, Arm, "정답"));
    co_await seconds(play(AudioObject1, Arm, "DM01_3-2-9_맞추었습니다") + 1);
    co_await seconds(0.5f);
    if (isHit) lesson().AddMissionScore(200);
    if (VRControl::instance()) switchNode(VRControl::instance()->GameTargetCursor, false);
    lesson().gotoGroup(GotoGroupKey1);
}

}  // namespace vq::app::c000300040
