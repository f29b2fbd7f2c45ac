/*
 * Runs the heat lesson from its start button to its end page as a chain of timed coroutines. The
 * opening loads the play scene; there the first sight of the marker places the map, plays the
 * intro and leads to the start guide. From then on mainStepNum carries the stage: it selects the
 * doors, explanation and hints, and each stage change is made after a fade to black has begun. The
 * clock and the flow steer each other through eventTriger, hintTriger and isClickEnable, so a
 * timed-out stage refuses its door until the clock is started again.
 */
#include "lessons/m22/m222001064/heat.h"

#include "engine/physics/collider.h"
#include "frameworks/program_kit/nodes.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/sound_manager.h"
#include "lessons/m22/m222001064/experiments.h"

namespace vq::app::m222001064 {

using program_kit::Frax_ProgramManager;
using program_kit::Frax_SoundManager;

namespace {

// Unassigned nodes are skipped, so callers can pass optional scene references without checking
// them.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

void setShown(const List<Ref<Node>>& nodes, int index, bool shown) { program_kit::showAt(nodes, index, shown); }

void setAllShown(const List<Ref<Node>>& nodes, bool shown) {
    for (int index = 0; index < nodes.size(); ++index) program_kit::showAt(nodes, index, shown);
}

// An index outside the list gives an empty reference, which callers test before use; a stage of -1
// therefore finds no door.
Ref<Node> at(const List<Ref<Node>>& nodes, int index) {
    return index >= 0 && index < nodes.size() ? nodes[index] : Ref<Node>();
}

Ref<Frax_SoundManager> sound() { return Frax_SoundManager::Instance(); }

}  // namespace

// ---- intro ----

void Frax_Intro::start() {
    // The image is made opaque before the tween begins, so the scene emerges from the full colour
    // whatever alpha was set before.
    if (!fade) return;
    fade->node().setActive(true);
    fade->color.a = 1;
    tween::fade(*fade, 0, fadeTime);
}

void Frax_Intro::Button_ChoicePlatform() { Func_ChangeScene(); }

void Frax_Intro::Func_ChangeScene() {
    // The button's interactable flag doubles as a latch: a second press during the fade finds it
    // off and cannot start another load.
    if (startBtn) {
        if (!startBtn->interactable) return;
        startBtn->interactable = false;
    }
    run(co_SceneChanged());
}

Routine Frax_Intro::co_SceneChanged() {
    if (fade) {
        // The tween runs on its own and does not hold up this routine, so the same time is waited
        // before the scene is replaced.
        tween::fade(*fade, 1, fadeTime);
        co_await seconds(fadeTime);
    }
    if (!assetBundleManager) assetBundleManager = Frax_AssetBundleManger::Inn();
    // A missing or broken package leaves the screen black, as the lesson's file cannot be played.
    if (!assetBundleManager) co_return;
    // The package must be open before the scene is asked for by name; if opening fails, no load is
    // attempted.
    assetBundle = assetBundleManager->openPackage();
    if (assetBundle) assetBundleManager->loadScene(_sceneName);
}

void Frax_IntroMoveAnim::wake() {
    if (introObj) introAnim = introObj->get<Animator>();
}

// Must match the waits in Co_IntroAnumMove: a 4 second state and a moveTime of 1 give 5 seconds,
// just as the glide ends. Without an animator only the glide counts.
float Frax_IntroMoveAnim::Func_IntroLength() { return moveTime + (introAnim ? introAnim->state().length : 0); }

Routine Frax_IntroMoveAnim::Co_IntroAnumMove() {
    // The mark runs beside this routine on its own timing, so its 5 second wait does not delay the
    // glide.
    run(Co_Mark());
    co_await seconds(introAnim ? introAnim->state().length : 0);
    if (stone) stone->setActive(false);
    if (introObj && moveTarget) {
        tween::move(*introObj, moveTarget->position(), moveTime);
        tween::rotate(*introObj, moveTarget->euler(), moveTime);
    }
}

Routine Frax_IntroMoveAnim::Co_Mark() {
    co_await seconds(5);
    if (!ExclamationMark) co_return;
    tween::scale(*ExclamationMark, 0.1f, 0.5f);
    // Slightly longer than the 0.5 second shrink, so the mark is hidden only once the tween is
    // over.
    co_await seconds(0.7f);
    ExclamationMark->setActive(false);
}

// The whole intro goes with its figure: it is played once, when the marker is first seen.
void Frax_IntroMoveAnim::Finc_IntroClear() {
    if (introObj) introObj->setActive(false);
    node().setActive(false);
}

// ---- flow ----

void Frax_VolumeChange::wake() { assetBundleManager = findComponent<Frax_AssetBundleManger>(); }

void Frax_VolumeChange::start() {
    sound()->BGMLoop("PlayBGM");
    // fadeTo reads player and does nothing without it, so the player has to be fetched first.
    player = Frax_PlayerController::Instance();
    fadeTo(0);
    run(coMarkerWatch());
}

// Returns at once while the tween runs; callers wait for themselves. Alpha 1 covers the view and 0
// uncovers it.
void Frax_VolumeChange::fadeTo(float alpha) {
    if (!player || !player->fade) return;
    player->fade->node().setActive(true);
    tween::fade(*player->fade, alpha, player->fadeTime);
}

// Polls once per physics step until the first sighting. The flag is set before the handler runs
// and ends the loop, so losing and finding the marker again does not replay the intro.
Routine Frax_VolumeChange::coMarkerWatch() {
    while (!markerSeen_) {
        co_await nextPhysicsStep();
        if (targetController && targetController->Tracked) {
            markerSeen_ = true;
            Func_MarkerTracked();
        }
    }
}

void Frax_VolumeChange::Func_MarkerTracked() {
    setShown(guideMarker, false);
    isClickEnable = false;
    if (map && makerFree) {
        // Attach first, then reset: local position, scale and angles are measured against the
        // parent, so these values put the map exactly on makerFree.
        map->attachTo(makerFree);
        map->setActive(true);
        map->setLocalPosition(Vec3());
        map->setLocalScale(Vec3(1, 1, 1));
        map->setLocalEuler(Vec3());
    }
    run(coIntro());
}

// Hands over from the intro to the start guide. The figure is cleared and the first contents are
// shown after the screen has faded out. Without an intro the routine ends here and none of the
// later steps run.
Routine Frax_VolumeChange::coIntro() {
    if (!intro) co_return;
    intro->node().setActive(true);
    intro->moveIntroAnim = intro->run(intro->Co_IntroAnumMove());
    co_await seconds(intro->Func_IntroLength());
    fadeTo(1);
    co_await seconds(player ? player->fadeTime : 0);
    intro->Finc_IntroClear();
    co_await seconds(1);
    fadeTo(0);
    setShown(map_Door, true);
    setShown(guideStart, 0, true);
    if (naration) naration->Func_PlayNaration();
    // Shows the contents of stage 0 while mainStepNum is still -1. The stage checks at the end of
    // that method therefore fail, which is why ClearDoor is shown separately below.
    Func_SetStartContents(0);
    setShown(ClearDoor, true);
}

// With three pages, two presses lead to page 2 and the third closes it, unlocks clicks and shows
// potalGuide.
void Frax_VolumeChange::Button_NextGuide_Start() {
    setShown(guideStart, guideStartNum, false);
    if (guideStartNum < guideStart.size() - 1) {
        ++guideStartNum;
        setShown(guideStart, guideStartNum, true);
        if (naration) naration->Func_PlayNaration();
    } else {
        isClickEnable = true;
        setShown(potalGuide, true);
    }
}

// Hides the old contents first and shows entry num last, so num may be the entry already on view.
// The title appears from stage 1 on.
void Frax_VolumeChange::Func_SetStartContents(int num) {
    if (num >= 1) setShown(guideTitle, true);
    for (int i = 0; i < contentsGuideArr.size(); ++i) {
        setShown(contentsGuideArr, i, false);
        setShown(objectArr, i, false);
        // Only doors 0 and 1 are closed and hidden here. A later door, as when restarting from
        // stage 2, is hidden by Func_DoorClear.
        if (i > 1) continue;
        if (const Ref<Node> door = at(doorArr, i)) door->setLocalEuler(Vec3());
        setShown(doorArr, i, false);
        setShown(doorFrameArr, i, false);
    }
    setShown(doorFrameArr, num, true);
    setShown(doorArr, num, true);
    setShown(contentsGuideArr, num, true);
    setShown(objectArr, num, true);
    // Tests mainStepNum rather than num, so a caller changing stage must set mainStepNum before
    // calling.
    if (mainStepNum == 1) setShown(sticPlayGuide, true);
    if (mainStepNum == 1 || mainStepNum == 2) setShown(ClearDoor, true);
}

// Here num picks the progress icon and the door's collider, while mainStepNum picks the leaves and
// the explanation.
void Frax_VolumeChange::Func_OpenDoor(int num) {
    // Once time has run out the door stays shut until Func_StartHintTimer clears eventTriger.
    // Otherwise the clock is stopped at once, so it cannot run out during the explanation.
    if (timerManager && timerManager->eventTriger) return;
    if (timerManager) timerManager->Func_StopTimer();
    if (ClearDoor && num >= 0 && num < ClearDoor->childCount()) {
        Node& icon = *ClearDoor->child(num);
        if (const Ref<Button> button = icon.get<Button>()) button->interactable = true;
        if (const Ref<Frax_ClearDoorSwap> swap = icon.get<Frax_ClearDoorSwap>()) swap->Func_ClearDoor();
    }
    sound()->BGMPlayOneShot("Open the door");
    // The leaves value indexes both rightDoor and leftDoor, and the left leaf turns by the
    // opposite angle: stage 1 turns right leaf 0 by -165 and left leaf 0 by 165.
    struct Opening {
        int leaves;
        float right;
        void (Frax_VolumeChange::*guide)();
    };
    // Ordered by mainStepNum, not by leaf pair: stages 0, 1 and 2 use pairs 2, 0 and 1.
    static constexpr Opening openings[] = {{2, 120, &Frax_VolumeChange::Func_StartGuide_MoringStar},
                                           {0, -165, &Frax_VolumeChange::Func_StartGuide_Stic},
                                           {1, 120, &Frax_VolumeChange::Func_StartGuide_BiMetal}};
    if (mainStepNum >= 0 && mainStepNum < 3) {
        const Opening& opening = openings[mainStepNum];
        setShown(stepClearObj, mainStepNum, false);
        if (const Ref<Node> leaf = at(rightDoor, opening.leaves)) {
            tween::rotateLocal(*leaf, Vec3(0, opening.right, 0), 2);
        }
        if (const Ref<Node> leaf = at(leftDoor, opening.leaves)) {
            tween::rotateLocal(*leaf, Vec3(0, -opening.right, 0), 2);
        }
        (this->*opening.guide)();
    }
    run(coDoorCollider(num));
}

Routine Frax_VolumeChange::coDoorCollider(int num) {
    // As long as the leaves take to turn, so the collider goes when the door stands open.
    co_await seconds(2);
    if (const Ref<Node> door = at(doorArr, num)) {
        if (const Ref<Collider> collider = door->get<Collider>()) collider->setEnabled(false);
    }
}

void Frax_VolumeChange::Func_StartGuide_MoringStar() {
    sound()->VoicePlay("A-3");
    // Clicks stay locked until Button_EndGuide closes the explanation; the other two explanations
    // lock them the same way.
    isClickEnable = false;
    setShown(guideTitle, false);
    setShown(guideMoringstar, true);
    setShown(ClearDoor, false);
}

void Frax_VolumeChange::Func_StartGuide_Stic() {
    sound()->VoicePlay("A-6");
    isClickEnable = false;
    setShown(guideTitle, false);
    setShown(guideStic, true);
    setShown(sticPlayGuide, false);
    setShown(ClearDoor, false);
}

void Frax_VolumeChange::Func_StartGuide_BiMetal() {
    sound()->VoicePlay("A-7");
    isClickEnable = false;
    setShown(guideTitle, false);
    // Starts from the first page again, since after a restart the number may still point at the
    // page where the explanation was last closed.
    guideBiMetalNum = 0;
    setShown(guideBiMetal, 0, true);
    setShown(ClearDoor, false);
}

// The pages stay within the explanation: a further press on the last or the first page does nothing.
void Frax_VolumeChange::Button_NextGuide_BiMetal() {
    if (guideBiMetalNum >= guideBiMetal.size() - 1) return;
    sound()->VoicePlay("A-7");
    setShown(guideBiMetal, guideBiMetalNum, false);
    ++guideBiMetalNum;
    setShown(guideBiMetal, guideBiMetalNum, true);
}

void Frax_VolumeChange::Button_PreviousGuide_BiMetal() {
    if (guideBiMetalNum <= 0) return;
    setShown(guideBiMetal, guideBiMetalNum, false);
    --guideBiMetalNum;
    setShown(guideBiMetal, guideBiMetalNum, true);
}

// Stage 2 leads to the end check instead of potalGuide. Its flag, like the others, is not cleared
// by a restart, so stages finished earlier still count.
void Frax_VolumeChange::Button_EndGuide_BiMetal() {
    setShown(guideBiMetal, guideBiMetalNum, false);
    isAllEnd[2] = true;
    isClickEnable = true;
    Func_EndCheck();
}

void Frax_VolumeChange::Button_EndGuide(int stage) {
    // Stage 2 is refused because its paged explanation has its own closing method.
    if (stage < 0 || stage > 1) return;
    setShown(stage == 0 ? guideMoringstar : guideStic, false);
    isAllEnd[stage] = true;
    isClickEnable = true;
    setShown(potalGuide, true);
}

bool Frax_VolumeChange::Func_IsFinish() const {
    for (const bool each : isAllEnd) {
        if (!each) return false;
    }
    return true;
}

void Frax_VolumeChange::Func_EndCheck() {
    if (Func_IsFinish()) setShown(guideEnd, true);
}

void Frax_VolumeChange::Func_NextStage() {
    setShown(ClearDoor, false);
    setShown(potalGuide, false);
    // From -1 the first call leads to stage 0, then 1 and 2; after stage 2 the outro follows.
    run(mainStepNum == 2 ? coOutro() : coNextStage());
}

void Frax_VolumeChange::Btn_NextStage() { run(coNextStageAnim()); }

Routine Frax_VolumeChange::coNextStageAnim() {
    setShown(nextStageAnim, true);
    // The stage change starts while the animation still covers the view, and the animation is
    // removed 0.3 seconds into the fade.
    co_await seconds(4);
    Func_NextStage();
    co_await seconds(0.3f);
    setShown(nextStageAnim, false);
}

Routine Frax_VolumeChange::coNextStage() {
    fadeTo(1);
    co_await seconds(1);
    if (timerManager) timerManager->Func_StartHintTimer();
    isPotalClick = true;
    // Raised before Func_SetStartContents and showTouchPanal, which depend on the new stage. The
    // clock started just above reads the number only after its hint delay.
    ++mainStepNum;
    isClickEnable = true;
    Func_SetStartContents(mainStepNum);
    fadeTo(0);
    showTouchPanal(mainStepNum);
}

Routine Frax_VolumeChange::coOutro() {
    fadeTo(1);
    co_await seconds(1);
    fadeTo(0);
    setShown(map_Door, false);
    setShown(outturoAnim, true);
    co_await seconds(6);
    setShown(guideEnd, true);
}

// Stage 0 has panel 0; stages 1 and 2 share panel 1.
void Frax_VolumeChange::showTouchPanal(int stage) { setShown(touchPanal, stage == 0 ? 0 : 1, true); }

void Frax_VolumeChange::Btn_TimeOverRestart() { Btn_Restart(mainStepNum); }

void Frax_VolumeChange::Btn_Restart(int stage) { run(coRestart(stage)); }

// Used for a time-out and for a chosen stage alike. The clock starts before the fade, so its first
// second passes while the screen darkens.
Routine Frax_VolumeChange::coRestart(int stage) {
    if (timerManager) timerManager->Func_StartHintTimer();
    setShown(sticPlayGuide, false);
    fadeTo(1);
    co_await seconds(1);
    // The resets hide all panels and doors and bring back every stepClearObj, so they must come
    // before the stage's own objects are shown.
    Func_TouchPanalReset();
    Func_ClearObjReset();
    Func_DoorClear();
    isPotalClick = true;
    mainStepNum = stage;
    isClickEnable = true;
    Func_SetStartContents(stage);
    if (timerManager) timerManager->Func_HeatObjOn();
    fadeTo(0);
    if (sticManager) sticManager->Func_sticOVerReset();
    showTouchPanal(stage);
}

void Frax_VolumeChange::Func_DoorClear() {
    setAllShown(doorArr, false);
    setAllShown(doorFrameArr, false);
}

void Frax_VolumeChange::Func_ClearObjReset() { setAllShown(stepClearObj, true); }

void Frax_VolumeChange::Func_TouchPanalReset() { setAllShown(touchPanal, false); }

void Frax_VolumeChange::ButtonClick() { sound()->EffectPlayOneShot("click"); }

void Frax_VolumeChange::Button_Replay() {
    if (reStartBtn) {
        if (!reStartBtn->interactable) return;
        reStartBtn->interactable = false;
    }
    run(coReplay());
}

Routine Frax_VolumeChange::coReplay() {
    // Lets the frame that handled the press finish before its scene is replaced.
    co_await endOfFrame();
    Scenes::load("m222001064_#02.Play");
}

void Frax_VolumeChange::Button_ContentsExit() { Func_SeeanRestart(); }

// Once "Main" is active the package holder closes the package with what came from it and goes.
void Frax_VolumeChange::Func_SeeanRestart() { Frax_ProgramManager::Func_QuitToMain(); }

// ---- stage clock ----

void Frax_EventTimerManager::Func_StartHintTimer() {
    // Doors accept an opening again from here on. The old stone tween is killed as well, or it
    // would pull against the new one.
    eventTriger = false;
    if (stoneUI) tween::kill(stoneUI->node());
    setShown(timerUI, false);
    // Set when the previous run timed out and used up here, so hints appear for one run; any other
    // start switches the outlines off.
    if (hintTriger) {
        Func_ShowHint();
    } else {
        Func_HintOnjReset();
    }
    hintTriger = false;
    // Showing the display again re-enables characters beneath it, and their onEnable puts them
    // back at startPos. The tween must therefore start after this line.
    setShown(timerUI, true);
    if (stoneUI && stoneTarger) {
        // Linear over the whole limit, so the stone keeps pace with coCount: with 60 seconds it is
        // halfway at 30.
        tween::moveLocal(stoneUI->node(), stoneTarger->localPosition(), timeLimit).ease(Ease::Linear);
    }
    // An earlier count must be stopped first, or two would run and the older one would end the new
    // stage early.
    if (timerStart) {
        timerTriger = false;
        timerStart.stop();
    }
    timerTriger = true;
    timerStart = run(coCount());
}

Routine Frax_EventTimerManager::coCount() {
    int counted = 0;
    while (timerTriger) {
        ++counted;
        co_await seconds(1);
        if (timeLimit > counted) continue;
        timedOut.raise();
        // Set after the listeners have run, so they still see the stage as running. hintTriger
        // below is kept for the next start.
        eventTriger = true;
        timerTriger = false;
        hintTriger = true;
        if (volumeChange) volumeChange->isClickEnable = false;
        if (stoneUI) stoneUI->Func_TimeOut();
        if (manUI) manUI->Func_TimeOut();
        setShown(restartPopUp, true);
        co_return;
    }
}

// Leaves eventTriger alone; only a new start clears it. Dropping hintTriger means the next stage
// begins without hints.
void Frax_EventTimerManager::Func_StopTimer() {
    if (stoneUI) tween::kill(stoneUI->node());
    setShown(timerUI, false);
    timerTriger = false;
    timerStart.stop();
    hintTriger = false;
}

void Frax_EventTimerManager::Func_HeatObjOn() { setAllShown(heatObj, true); }

void Frax_EventTimerManager::Func_HinObjGlow(int index) {
    if (index < 0 || index >= hinObj.size() || !hinObj[index]) return;
    // Func_HintOnjReset disables these outlines, so each is enabled again before it glows.
    hinObj[index]->setEnabled(true);
    hinObj[index]->Func_StartGlow();
}

void Frax_EventTimerManager::Func_HintOnjReset() {
    for (const Ref<Frax_Outline>& outline : hinObj) {
        if (outline) outline->setEnabled(false);
    }
}

void Frax_EventTimerManager::Func_ShowHint() { run(coHint()); }

Routine Frax_EventTimerManager::coHint() {
    // The stage is read after the wait, not before: a restart starts the clock first and sets
    // mainStepNum a second later, so a delay of 1 second or less could light the old stage's
    // hints.
    co_await seconds(1.5f);
    const int stage = volumeChange ? volumeChange->mainStepNum : -1;
    if (stage == 0) Func_HinObjGlow(0);
    if (stage == 1) {
        Func_HinObjGlow(1);
        Func_HinObjGlow(2);
    }
    if (stage == 2) {
        Func_HinObjGlow(3);
        Func_HinObjGlow(4);
    }
}

}  // namespace vq::app::m222001064

namespace vq::app::m222001064 {

void Frax_TimerCharAnim::wake() {
    targetImg = node().get<Image>();
    // Remembered before the clock's tween first moves the character, as onEnable returns it here
    // for every run.
    startPos = node().localPosition();
}

void Frax_TimerCharAnim::onEnable() {
    if (timerImgMove) {
        triger = false;
        timerImgMove.stop();
    }
    node().setLocalPosition(startPos);
    triger = true;
    timerImgMove = run(Co_TimerImgAnim());
}

void Frax_TimerCharAnim::onDisable() {
    triger = false;
    timerImgMove.stop();
}

Routine Frax_TimerCharAnim::Co_TimerImgAnim() {
    while (triger) {
        // Gives up the frame on every pass, so the loop cannot spin without pause even with no
        // pictures or an animTime of 0.
        co_await endOfFrame();
        if (swapSprite.empty()) co_await seconds(animTime);
        for (const Shared<Texture>& sprite : swapSprite) {
            if (targetImg) targetImg->setSprite(sprite);
            co_await seconds(animTime);
        }
    }
}

// The cycle is stopped first, or it would keep overwriting the time-out pictures. A character that
// is not the man freezes on its current picture.
void Frax_TimerCharAnim::Func_TimeOut() {
    triger = false;
    timerImgMove.stop();
    if (isMan) run(Co_TimeOutAnim());
}

Routine Frax_TimerCharAnim::Co_TimeOutAnim() {
    // Played once, leaving the last picture on view.
    for (const Shared<Texture>& sprite : timeOutImg) {
        if (targetImg) targetImg->setSprite(sprite);
        co_await seconds(timeOutAnimTime);
    }
}

// The positions are where the pointer is now, as the engine reads it, not where the event says it was.
void Frax_Page::onPointerDown(PointerEvent&) {
    touchDown = Input::mousePosition();
    touchDownX = touchDown.x;
    logInfo("클릭");
    logInfo("{0} {1}", touchDown, touchDownX);
}

// A swipe is judged on release, from the two x values alone; vertical movement plays no part.
void Frax_Page::onPointerUp(PointerEvent&) {
    touchUp = Input::mousePosition();
    touchUpX = touchUp.x;
    logInfo("클릭 뗌");
    logInfo("{0} {1}", touchUp, touchUpX);
    Func_PageCtrl();
}

void Frax_Page::Func_PageCtrl() {
    if (!book) return;
    // Screen pixels, whatever the screen's size.
    const float leftwards = touchDownX - touchUpX;
    // Pressing at 1500 and releasing at 1150 gives 350 and turns on; releasing at 1250 gives 250
    // and does nothing. From 1000 to 1350 gives -350 and turns back. A rightward swipe begun on
    // the right, or a leftward one begun on the left, is ignored.
    if (touchDownX >= turnFromX && leftwards >= swipeLength) {
        book->NextPage();
    } else if (touchDownX < turnFromX && leftwards <= -swipeLength) {
        book->PreviousPage();
    }
}

}  // namespace vq::app::m222001064
