/*
 * Leads the pupil through the marker search, the tutorial pages, the hands-on steps and three
 * balloon stages, with the narration for each. Buttons, the stage bar and pollState() ask for a
 * change through SetGameState(), and enterState() holds the setup of each state. The setups pass
 * on what the other components work from: the beam switch, the balloon count, the game-over flag
 * and the balloons' speed. pollState() reads the count and the flag back to decide what comes
 * next. The narration remembers its current line, and its own update() turns the warning pages and
 * closes boxes from that.
 */
#include "lessons/e14/e142001041/light_mirror.h"

namespace vq::app::e142001041 {
namespace {

// What sets one stage apart from another: the state it belongs to, the balloons' speed, and the
// number and pattern handed to SpawnBalloon().
struct Stage {
    int state;
    float speed;
    int balloons;
    bool easy;
    int target;
};
// The rows must keep the order of the states and of the stage bar, as both index them:
// eGAME_NORMAL less eGAME_EASY is 1, and so is stage 2 of the bar less 1, which gives the speed
// 0.15 and 50 balloons.
constexpr Stage stages[] = {{MainController::eGAME_EASY, 0, 15, true, 7},
                            {MainController::eGAME_NORMAL, 0.15f, 50, false, 9},
                            {MainController::eGAME_HARD, 0.2f, 50, false, 11}};

// Empty references are skipped, so an optional node may be left unset in the scene.
void showAll(std::initializer_list<Ref<Node>> nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(shown);
    }
}

// Reads through the button, so it must be set, even though showAll() would pass over an empty
// node.
Ref<Node> of(const Ref<Button>& button) { return Ref<Node>(button->node()); }

}  // namespace

void MainController::beforeStateChange() { stopAllRoutines(); }

void MainController::onDisable() {
    StageController::onDisable();
    stopAllRoutines();
}

void MainController::wake() {
    // The content stays hidden until both sheets are tracked at once: pollState() shows it during
    // the search, update() in any later state.
    showAll({turretLaser, stage, mirror}, false);
    StageController::wake();
}

int MainController::count() const { return LifeBarController::Instance()->balloonCount(); }
void MainController::setCount(int count) { LifeBarController::Instance()->setBalloonCount(count); }

void MainController::resetTurret() {
    turretLaser->setLocalPosition(Vec3());
    turretLaser->setLocalRotation(Quat());
}

// Heat and a lock outlast a change of state, so without this a turret overheated in one stage
// would start the next one locked.
void MainController::rearm() { laserController->InitLaser(); }

void MainController::hideResults() {
    showAll({of(buttonGameNormal), of(buttonGameHard), of(buttonGameAgain), of(buttonGameReTry), of(buttonGameExit)},
            false);
}

// With them goes the mirror's guide, which belongs to the first hands-on step alone: left by the paging back, the stage
// bar or the home button, that step left it over the next page or stage.
void MainController::hideTutorialPages() {
    showAll({tutorial0_2, tutorial3_4, tutorial5, tutorial6, mirrorGuide}, false);
}

// A paging, start or result button locks only itself while its change runs.
Task<> MainController::lockWhile(Ref<Button> button, Task<> change, bool setsGuard) {
    button->interactable = false;
    PlayButtonSound();
    co_await std::move(change);
    // NextTutorial() and PrevTutorial() raise this flag themselves at their end; the result and
    // restart buttons leave it to this line.
    if (setsGuard) isGameStateLoaded = true;
    button->interactable = true;
}

void MainController::wireButtons() {
    onClick(buttonHome, {this, [this] {
                             // Going home forgets the finished hands-on steps, so that paging
                             // forward leads through them again.
                             isCompleteTutorial3_4 = isCompleteTutorial5 = false;
                             SetGameState(eGAME_TUTORIAL_0, true);
                         }});
    onClick(buttonNext, {this, [this] { lockWhile(buttonNext, NextTutorial(0), false); }}, false);
    onClick(buttonPrev, {this, [this] { lockWhile(buttonPrev, PrevTutorial(0), false); }}, false);
    onClick(buttonStart, {this, [this] { lockWhile(buttonStart, SetGameState(eGAME_EASY, true), false); }}, false);
    // A state of -1 means playing the current one again. It is looked up when the button is
    // pressed, not here, so one entry serves whichever stage is running.
    const std::pair<Ref<Button>, int> results[] = {{buttonGameNormal, eGAME_NORMAL},
                                                   {buttonGameHard, eGAME_HARD},
                                                   {buttonGameAgain, eGAME_EASY},
                                                   {buttonGameReTry, -1},
                                                   {buttonRestart, -1}};
    for (const auto& [button, state] : results) {
        // Button and state are captured by copy because the table is gone once this method
        // returns.
        onClick(button,
                {this,
                 [this, button, state] { lockWhile(button, SetGameState(state < 0 ? gameState : state, true), true); }},
                false);
    }
    onClick(buttonGameExit, {this, [this] { QuitProgramConfirm(); }});
}

// The quit question pauses the balloons and the beam; closing it lets both go on, whatever the state.
void MainController::OpenQuit() {
    StageController::OpenQuit();
    // This flag also stops AudioTextController::update(), so no warning page turns and no box
    // closes while the question is open.
    gameOverCheck->isGamePause = true;
    laserController->startDrawing = false;
}

void MainController::CancelQuit() {
    StageController::CancelQuit();
    gameOverCheck->isGamePause = false;
    laserController->startDrawing = true;
}

void MainController::OnStageChanged(int StageNum) {
    // Stage numbers count from 1, while 0 stands for the tutorial pages in the bar; anything
    // outside 1 to 3 is ignored before it can index the table.
    if (StageNum < 1 || StageNum > 3) return;
    PlayButtonSound();
    SetGameState(stages[StageNum - 1].state, true);
}

Task<> MainController::NextTutorial(int millisecondsDelay) {
    // Lowered before the wait, so that the delay counts as part of the change. pollState() asks
    // for 1000, which is one second, after the second hands-on step.
    isGameStateLoaded = false;
    co_await realSeconds(float(millisecondsDelay) / 1000);
    switch (gameState) {
        case eGAME_TUTORIAL_0: co_await SetGameState(eGAME_TUTORIAL_1, true); break;
        case eGAME_TUTORIAL_1: co_await SetGameState(eGAME_TUTORIAL_2, true); break;
        case eGAME_TUTORIAL_2:
            // Once the hands-on steps are done, page 3 leads straight to page 4.
            co_await SetGameState(isCompleteTutorial3_4 ? eGAME_TUTORIAL_5 : eGAME_TUTORIAL_3_PLAY1, true);
            break;
        case eGAME_TUTORIAL_3_PLAY1:
            if (isCompleteTutorial3_4) {
                co_await SetGameState(eGAME_TUTORIAL_5, true);
            } else {
                // The second step carries on with the balloon and the count that the first one set
                // up.
                co_await SetGameState(eGAME_TUTORIAL_4_PLAY2, false);
            }
            break;
        case eGAME_TUTORIAL_4_PLAY2: co_await SetGameState(eGAME_TUTORIAL_5, true); break;
        case eGAME_TUTORIAL_5: co_await SetGameState(eGAME_TUTORIAL_6, true); break;
        // The last page has no next one: the state stays and the flag is simply raised again.
        default: break;
    }
    isGameStateLoaded = true;
}

Task<> MainController::PrevTutorial(int millisecondsDelay) {
    isGameStateLoaded = false;
    co_await realSeconds(float(millisecondsDelay) / 1000);
    switch (gameState) {
        case eGAME_TUTORIAL_1: co_await SetGameState(eGAME_TUTORIAL_0, true); break;
        case eGAME_TUTORIAL_2: co_await SetGameState(eGAME_TUTORIAL_1, true); break;
        // Both hands-on steps and page 4 go back to page 3, so paging back never lands in the
        // middle of a step.
        case eGAME_TUTORIAL_3_PLAY1:
        case eGAME_TUTORIAL_4_PLAY2:
        case eGAME_TUTORIAL_5: co_await SetGameState(eGAME_TUTORIAL_2, true); break;
        case eGAME_TUTORIAL_6: co_await SetGameState(eGAME_TUTORIAL_5, true); break;
        default: break;
    }
    isGameStateLoaded = true;
}

// The setups await nothing and run in one go. A state can be reached from several others, by
// paging, the stage bar or the home button, so each setup puts back what an earlier state may have
// left instead of relying on a fixed order.
Task<> MainController::enterState(int state) {
    switch (state) {
        case eGAME_INIT:
            stageMenuController->ChangeStageMenu(0);
            stageMenuController->node().hide();
            showAll({canvasGame, gestureHand, of(buttonNext), of(buttonPrev), of(buttonStart), of(buttonRestart),
                     panelQuitConfirm, gameOverBlink, gameEasy, gameNormal, gameHard},
                    false);
            gameOverCheck->node().show();
            timeCountController->HideTimer();
            // The mute button shows and its counterpart hides to match the music, which is started
            // just below.
            buttonMute->node().show();
            buttonCapture->node().show();
            buttonUnmute->node().hide();
            PlayBgm(true);
            narration->HideDialogue();
            hideResults();
            hideTutorialPages();
            panelMarker->show();
            narration->PlayVoiceAndText(eNA_14_01_00);
            break;
        case eGAME_TUTORIAL_0:
        case eGAME_TUTORIAL_1:
        case eGAME_TUTORIAL_2: tutorialPage(state); break;
        case eGAME_TUTORIAL_3_PLAY1: handsOn1(); break;
        case eGAME_TUTORIAL_4_PLAY2: handsOn2(); break;
        case eGAME_TUTORIAL_5: page4(); break;
        case eGAME_TUTORIAL_6: page5(); break;
        case eGAME_EASY:
        case eGAME_NORMAL:
        case eGAME_HARD: stageStart(state); break;
        default: break;
    }
    co_return;
}

// Pages 1 to 3 run a few drifting balloons as a show.
void MainController::tutorialPage(int state) {
    panelMarker->hide();
    canvasGame->show();
    hideResults();
    buttonRestart->node().hide();
    hideTutorialPages();
    timeCountController->HideTimer();
    stageMenuController->node().show();
    stageMenuController->ChangeStageMenu(0);
    // Must come before the spawning below, or each turned page would add seven more balloons to
    // those still drifting.
    balloonSpawnController->RemoveSpawnedBalloon();
    setCount(0);
    // The speed is one static value for all balloons, so every state that lets them drift sets its
    // own; otherwise the last stage's speed would carry over.
    BalloonHealth::moveSpeed = 0.1f;
    resetTurret();
    tutorial0_2->show();
    // The beam runs as part of the show, but the pupil cannot slide the turret yet.
    touchController->setEnabled(false);
    gameOverCheck->isGameOver = false;
    laserController->startDrawing = true;
    balloonSpawnController->SpawnBalloon(7, false);
    buttonNext->node().show();
    buttonPrev->node().setActive(state != eGAME_TUTORIAL_0);
    const EAUDIO_VOICE voices[] = {eNA_14_01_01_1, eNA_14_01_01_2, eNA_14_01_01_3};
    // The three page states follow one another, so the difference is the index: eGAME_TUTORIAL_1
    // gives 1 and with it eNA_14_01_01_2.
    narration->PlayVoiceAndText(voices[state - eGAME_TUTORIAL_0]);
}

void MainController::handsOn1() {
    balloonSpawnController->RemoveSpawnedBalloon();
    resetTurret();
    showAll({gestureHand, tutorial0_2, tutorial5}, false);
    timeCountController->HideTimer();
    // The beam stays off in this step, which is only about finding the mirror's sheet; pollState()
    // moves on as soon as that is tracked.
    laserController->startDrawing = false;
    touchController->setEnabled(false);
    narration->PlayVoiceAndText(eNA_14_01_02);
    showAll({mirrorGuide, tutorial3_4}, true);
    // This balloon is also the target of handsOn2(), which spawns none of its own.
    balloonSpawnController->SpawnBalloonTutorial();
    setCount(0);
    gameOverCheck->isGameOver = false;
}

// Only to be entered from handsOn1(): it neither spawns a balloon nor sets the count, and
// pollState() waits for that count to go from 0 to 1. What it adds is the beam and the sliding of
// the turret.
void MainController::handsOn2() {
    showAll({tutorial0_2, gestureHand, mirrorGuide}, false);
    laserController->startDrawing = true;
    touchController->setEnabled(true);
    narration->PlayVoiceAndText(eNA_14_01_03);
    gameOverCheck->isGameOver = false;
}

void MainController::page4() {
    showAll({of(buttonStart), of(buttonRestart), gestureHand}, false);
    buttonNext->node().show();
    // Clears away a balloon left from the hands-on steps, so that the count of this page comes
    // from its own balloon.
    balloonSpawnController->RemoveSpawnedBalloon();
    resetTurret();
    showAll({tutorial0_2, tutorial3_4, tutorial6, mirrorGuide}, false);
    timeCountController->HideTimer();
    laserController->startDrawing = false;
    narration->PlayVoiceAndText(eNA_14_01_04);
    tutorial5->show();
    // The count doubles as the mark that the page's task is done. On a return visit it is set to 1
    // without a new balloon; on a first visit it starts at 0 and pollState() notes the burst.
    if (isCompleteTutorial5) {
        setCount(1);
    } else {
        balloonSpawnController->SpawnBalloonTutorial();
        setCount(0);
    }
    gameOverCheck->isGameOver = false;
    laserController->startDrawing = true;
}

void MainController::page5() {
    balloonSpawnController->RemoveSpawnedBalloon();
    setCount(0);
    BalloonHealth::moveSpeed = 0.1f;
    resetTurret();
    buttonNext->node().hide();
    buttonPrev->node().show();
    buttonRestart->node().hide();
    timeCountController->HideTimer();
    tutorial5->hide();
    // Drops the heat gathered while practising on the earlier pages.
    rearm();
    laserController->startDrawing = false;
    narration->PlayVoiceAndText(eNA_14_01_05);
    // Shows the limit together with its blinking mark and the start button; the beam is off, as
    // this page has no target.
    showAll({of(buttonStart), tutorial6, gameOverBlink, Ref<Node>(gameOverCheck->node())}, true);
    gameOverCheck->isGameOver = false;
}

void MainController::stageStart(int state) {
    // Holds only for the three stage states; any other would reach outside the table.
    const Stage& chosen = stages[state - eGAME_EASY];
    hideTutorialPages();
    showAll({of(buttonPrev), of(buttonNext), gestureHand}, false);
    buttonRestart->node().show();
    // All three layouts are hidden first because the stage bar can jump from any stage to any
    // other; the chosen one is shown further down.
    for (const Ref<Node>& layout : {gameEasy, gameNormal, gameHard}) layout->hide();
    setCount(0);
    BalloonHealth::moveSpeed = chosen.speed;
    if (state == eGAME_EASY) showAll({of(buttonPrev), of(buttonStart)}, false);
    hideResults();
    balloonSpawnController->RemoveSpawnedBalloon();
    narration->HideDialogue();
    narration->textStage->setText("");  // the pages' number, which stayed through the stages
    resetTurret();
    // The bar counts stages from 1, so eGAME_NORMAL marks stage 2.
    stageMenuController->ChangeStageMenu(state - eGAME_EASY + 1);
    if (state == eGAME_EASY) {
        // The blinking begun on the last page is ended before the component is switched off.
        blinkEffectGameOver->StopBlink();
        blinkEffectGameOver->setEnabled(false);
        gameOverCheck->node().show();
    }
    // A flag left from a lost stage would make pollState() end the new one at once. It is lowered
    // after the old balloons have been removed.
    gameOverCheck->isGameOver = false;
    (state == eGAME_EASY ? gameEasy : state == eGAME_NORMAL ? gameNormal : gameHard)->show();
    rearm();
    laserController->startDrawing = true;
    touchController->setEnabled(true);
    balloonSpawnController->SpawnBalloon(chosen.balloons, chosen.easy);
    timeCountController->StartTimer();
    // Lets pollState() judge the stage again after lost() or won() had closed the last one.
    stageOver_ = false;
}

// The home button leads on from the marker search before the sheets were seen, and then the pages and the stages ran
// over an empty desk, without the turret and the field, which only the search showed. Past the search, the hint to aim
// at the sheets stays until both are seen together, and then their content shows as the search would have shown it.
void MainController::update() {
    StageControllerOf::update();
    // Up to eGAME_INIT the search itself shows the content. Once shown it is not hidden again when
    // a sheet is lost from view, as the flag stays set.
    if (gameState <= eGAME_INIT || contentShown_) return;
    if (imgTargetControllerLaser->Tracked && imgTargetControllerMirror->Tracked) {
        showAll({turretLaser, stage, mirror}, true);
        contentShown_ = true;
        panelMarker->hide();
    } else {
        // The warning pages' tall box stands where the hint is, which waits until they are over.
        const bool room = !narration->fillsTheMiddle();
        // Compared first, so that the panel is switched only when its state has to change.
        if (panelMarker->active() != room) panelMarker->setActive(room);
        // Its hint to aim at both sheets says what the mirror's guide would, which lay over the top of its frame.
        if (room && mirrorGuide->active()) mirrorGuide->hide();
    }
}

// Each frame while no change runs: both sheets found, the hands-on steps done, a stage lost (tested first) or won.
Task<> MainController::pollState() {
    // Copied once, because the awaited calls below change gameState.
    const int state = gameState;
    if (state == eGAME_INIT && imgTargetControllerLaser->Tracked && imgTargetControllerMirror->Tracked) {
        showAll({turretLaser, stage, mirror}, true);
        contentShown_ = true;
        co_await SetGameState(eGAME_TUTORIAL_0, true);
    } else if (state == eGAME_TUTORIAL_3_PLAY1 && imgTargetControllerMirror->Tracked) {
        co_await NextTutorial(0);
    } else if (state == eGAME_TUTORIAL_4_PLAY2 && count() == 1) {
        // Set before moving on, so that a later visit to page 3 skips both steps.
        isCompleteTutorial3_4 = true;
        co_await NextTutorial(1000);
    } else if (state == eGAME_TUTORIAL_5 && count() == 1) {
        // Only noted: the pupil turns this page with the button, unlike the two steps before it.
        isCompleteTutorial5 = true;
    } else if (state >= eGAME_EASY && !stageOver_) {
        if (gameOverCheck->isGameOver) {
            lost();
        } else if (state == eGAME_EASY && count() >= 7) {
            co_await won(eNA_14_01_06_1, {buttonGameNormal}, false);
        } else if (state == eGAME_NORMAL && count() >= 9) {
            co_await won(eNA_14_01_06_2, {buttonGameHard}, false);
        } else if (state == eGAME_HARD && count() >= 11) {
            co_await won(eNA_14_01_07, {buttonGameAgain, buttonGameExit}, true);
        }
    }
}

// An ended stage is neither won nor lost again until a stage is set up anew, by a result or restart button or by the
// stage bar.
void MainController::lost() {
    stageOver_ = true;
    timeCountController->PauseTimer();
    // A lost stage cuts the beam at once, while a won one lets it shine for another second.
    laserController->startDrawing = false;
    touchController->setEnabled(false);
    narration->PlayVoiceAndText(eNA_14_01_08);
    showAll({of(buttonGameReTry), of(buttonGameExit)}, true);
}

Task<> MainController::won(EAUDIO_VOICE voice, std::initializer_list<Ref<Button>> next, bool fanfare) {
    touchController->setEnabled(false);
    // Has to be set before the wait below, or the count, still at its target, would win the stage
    // again in the meantime.
    stageOver_ = true;
    timeCountController->PauseTimer();
    narration->PlayVoiceAndText(voice);
    for (const Ref<Button>& button : next) button->node().show();
    if (fanfare && audioClipSuccessAll) audioSource->playOneShot(audioClipSuccessAll, 0.75f);
    co_await realSeconds(1);
    laserController->startDrawing = false;
}

// The narration.

const List<String>& AudioTextController::textVoice() {
    // Indexed by EAUDIO_VOICE, so each entry must stay at its place. The entries 0, 4, 5 and 6 are
    // not read by PlayVoiceAndText(), yet they keep the later ones in line.
    static const List<String> texts = {
        "",
        "장애물이 있어 직접적으로 풍선을 맞힐 수가 없습니다.\n거울을 이용하여 빛의 방향을 바꾸어 주세요.",
        "이 게임은 혼자 기기를 들고 진행이 어려울 경우 친구와 함께 진행할 수도 있습니다.\n친구와 할 경우에는 한 명은 "
        "스마트 기기를 들고,\n다른 한 명은 마커를 움직여 활동하면 보다 안정적으로 진행할 수 있습니다.",
        "거울을 이용하여 레이저 광선을 반사 시켜 풍선을 맞춰주세요!",
        "",
        "",
        "",
        "풍선이 제한선까지 내려오지 못하도록 터트려 주세요!",
        "<size=60><color=#86FF6F>축하합니다!</color></size>\n1단계를 통과하셨습니다.\n다음 단계로 이동하세요!",
        "<size=60><color=#86FF6F>축하합니다!</color></size>\n2단계를 통과하셨습니다.\n다음 단계로 이동하세요!",
        "<size=60><color=#86FF6F>축하합니다!</color></size>\n3단계를 통과하셨습니다.",
        "<size=60><color=#86FF6F>안타깝네요!</color></size>\n실패하였습니다.",
    };
    return texts;
}

const List<String>& AudioTextController::alertText() {
    // Each page repeats the one before and adds to it: the heading, then the first warning, then
    // the second. currentMsg is the index.
    static const List<String> pages = {
        "<size=46><color=#4AFFCA>레이저 조준 시 주의사항</color></size><size=34>\n\n\n</size>",
        "<size=46><color=#4AFFCA>레이저 조준 시 주의사항</color></size><size=34>\n\n1. 레이저는 장애물을 통과할 수 "
        "없으나, 풍선은 장애물을 통과할 수 있습니다.\n</size>",
        "<size=46><color=#4AFFCA>레이저 조준 시 주의사항</color></size><size=34>\n\n1. 레이저는 장애물을 통과할 수 "
        "없으나, 풍선은 장애물을 통과할 수 있습니다.\n2. 자동차를 1초 이상 맞힐 경우, 맞힌 시간만큼 레이저 포를 사용할 "
        "수 없습니다.</size>",
    };
    return pages;
}

void AudioTextController::start() {
    // Remembers the volumes set in the scene, which ducking and restoring are both reckoned from.
    if (audioSourceLaser) audioLaserVolumeDefault = audioSourceLaser->volume;
    if (audioSourceSpawn) audioSpawnVolumeDefault = audioSourceSpawn->volume;
}

void AudioTextController::VolumeDown() {
    if (const Ref<GameOverCheck> flags = GameOverCheck::Instance()) flags->isGameVolumeDown = true;
    // Taken from the remembered volume and not from the current one, so ducking twice does no more
    // than once: 0.8 becomes 0.08 both times.
    if (audioSourceLaser) audioSourceLaser->volume = audioLaserVolumeDefault / 10;
    if (audioSourceSpawn) audioSourceSpawn->volume = audioSpawnVolumeDefault / 10;
}

void AudioTextController::VolumeRestore() {
    if (const Ref<GameOverCheck> flags = GameOverCheck::Instance()) flags->isGameVolumeDown = false;
    if (audioSourceLaser) audioSourceLaser->volume = audioLaserVolumeDefault;
    if (audioSourceSpawn) audioSourceSpawn->volume = audioSpawnVolumeDefault;
}

void AudioTextController::StopVoice() {
    stage_menu::AudioTextController::StopVoice();
    VolumeRestore();
}

void AudioTextController::HideDialogue() {
    if (canvasDialogue) canvasDialogue->hide();
    if (canvasAlert) canvasAlert->hide();
    // With the box gone, the next button may blink again to invite the pupil onwards.
    if (blinkEffectNextButton) blinkEffectNextButton->blinkStart = true;
    VolumeRestore();
}

// Every line starts with both boxes hidden; the tutorial pages speak over ducked game sounds.
void AudioTextController::PlayVoiceAndText(int id) {
    // Both calls restore the volumes, so they must come before page() ducks them for the new line.
    StopVoice();
    HideDialogue();
    currentAudioVoice = id;
    const auto dialogue = [this](const String& text) {
        canvasDialogue->show();
        textDialogue->setText(text);
    };
    const auto page = [this](const char* label) {
        // Keeps the sounds low and the next button still until HideDialogue() undoes both.
        VolumeDown();
        if (blinkEffectNextButton) {
            blinkEffectNextButton->blinkStart = false;
            blinkEffectNextButton->StopBlink();
        }
        textStage->setText(label);
    };
    textStage->setText("");
    switch (id) {
        case eNA_14_01_01_1:
            dialogue(textVoice()[id]);
            // Page 1 sets its number without page(), so the game sounds keep their volume and the
            // next button may go on blinking.
            textStage->setText("1 / 5");
            break;
        case eNA_14_01_01_2:
            dialogue(textVoice()[id]);
            page("2 / 5");
            break;
        case eNA_14_01_01_3:
            dialogue(textVoice()[id]);
            page("3 / 5");
            break;
        case eNA_14_01_04:
            // The warning starts over from its first page on every visit; update() turns the pages
            // from here.
            currentMsg = 0;
            timeAlertStart = Time::now();
            dialogue(alertText()[0]);
            page("4 / 5");
            break;
        case eNA_14_01_05:
            dialogue(textVoice()[id]);
            // The pointer to the start button waits until the line has been spoken; update() then
            // sets it blinking.
            if (blinkEffectStartIndicate) blinkEffectStartIndicate->blinkStart = false;
            page("5 / 5");
            break;
        case eNA_14_01_06_1:
        case eNA_14_01_06_2:
        case eNA_14_01_07:
        case eNA_14_01_08:
            canvasAlert->show();
            textAlert->setText(textVoice()[id]);
            break;
        default: break;
    }
    // An id without a clip still shows its text above, only without a voice.
    if (id < 0 || id >= audioClipsVoice.size()) return;
    audioSourceVoice->setClip(audioClipsVoice[id]);
    audioSourceVoice->play();
}

bool AudioTextController::fillsTheMiddle() const {
    // The line stays current after its box has closed, so the box itself must be asked too.
    return currentAudioVoice == eNA_14_01_04 && canvasDialogue && canvasDialogue->active();
}

// The warning pages follow one another by time, whatever the length of the line.
void AudioTextController::update() {
    const Ref<GameOverCheck> flags = GameOverCheck::Instance();
    if (flags && flags->isGamePause) return;
    switch (currentAudioVoice) {
        case eNA_14_01_01_1:
        case eNA_14_01_01_2:
        case eNA_14_01_01_3:
        case eNA_14_01_03:
            // The line stays current, so this repeats in each frame after its end; hiding again
            // changes nothing.
            if (lineEnded()) HideDialogue();
            break;
        case eNA_14_01_04: {
            const float elapsed = Time::now() - timeAlertStart;
            // Each page is timed from its own start: 4 seconds for the heading, 16 for the first
            // warning and 9 for both, 29 in all. The bound of 2 keeps the raised index within the
            // three pages.
            if (currentMsg < 2 && elapsed >= alertTimes[currentMsg]) {
                textDialogue->setText(alertText()[++currentMsg]);
                timeAlertStart = Time::now();
            } else if (currentMsg == 2 && elapsed >= alertTimes[2]) {
                HideDialogue();
            }
            break;
        }
        case eNA_14_01_05:
            // The text stays on the screen here; only the start button begins to draw attention.
            if (lineEnded() && blinkEffectStartIndicate) blinkEffectStartIndicate->blinkStart = true;
            break;
        default: break;
    }
}

}  // namespace vq::app::e142001041
