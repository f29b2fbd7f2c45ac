/*
 * Runs a lesson in which the pupil heats a floor in two stages, a low fire and then a high one.
 * Finding the page starts timed routines that offer the fire; taps reach
 * AnimationManager_e132002007, which starts the next stage when isFireStep and isTouchable allow
 * it. Each stage launches several routines side by side, and their delays are tuned to one
 * another, so changing one means checking the rest. ReplayMode sets the step back to 0 and waits
 * for a page again.
 */
#include "lessons/e13/e132002007/ondol.h"

#include "frameworks/marker_kit/basics.h"

namespace vq::app::e132002007 {

namespace {

// Sprite numbers.
constexpr int lowFireTitle = 0, highFireTitle = 1, warmTitle = 2, titleHidden = 3, titleShown = 4;
constexpr int detailClosed = 5, info = 6, detailOpen = 7, detail = 8;
constexpr int turnedTitle = 9, fireOffered = 10, woodOffered = 11, replayedTitle = 12;

}  // namespace

// The flag lives on the play manager, where the tap handling in AnimationManager_e132002007 reads
// it.
void ButtonManager_e132002007::setTouchable(bool touchable) const {
    static_cast<PlayManager_e132002007&>(*playMgr).isTouchable = touchable;
}

// Both fires share the one source on OndolObj, so the high fire's sound replaces the low one's.
void ButtonManager_e132002007::loopFire(Shared<AudioClip> clip, float volume) const {
    const Ref<AudioSource> fire = OndolObj->get<AudioSource>();
    fire->stop();
    fire->loop = true;
    fire->volume = volume;
    fire->setClip(clip);
    fire->play();
}

// True toggles the title, so a second call with true closes it; false closes it whatever its
// state.
void ButtonManager_e132002007::ShowTitle(bool flag) {
    const bool showing = flag && !observer_title->active();
    observer_title->setActive(showing);
    setSprite(observer_titleButton, showing ? titleShown : titleHidden);
}

// 1 and 2 both show the title and differ only in the button's sprite; 3 hides title and button,
// and other values change nothing.
void ButtonManager_e132002007::ControlTitle(int index) {
    if (index < 1 || index > 3) return;
    observer_titleButton->setActive(index != 3);
    observer_title->setActive(index != 3);
    if (index != 3) setSprite(observer_titleButton, index == 1 ? titleHidden : titleShown);
}

void ButtonManager_e132002007::ShowInfo(bool flag) {
    observer_info->setActive(flag);
    observer_infoDetailButton->setActive(flag);
    observer_infoDetail->hide();
    setSprite(observer_infoDetailButton, detailClosed);
    setSprite(observer_info, info);
}

void ButtonManager_e132002007::ShowInfoDetail() {
    show(observer_info, observer_infoDetailButton);
    const bool open = !observer_infoDetail->active();
    observer_infoDetail->setActive(open);
    setSprite(observer_infoDetailButton, open ? detailOpen : detailClosed);
    setSprite(observer_infoDetail, detail);
}

// Counted from the call, the turn plays at 2 s, its title comes at 5 s and hides at 9 s, and the
// fire is offered at 10 s.
Routine ButtonManager_e132002007::ShowOndol(bool flag) {
    OndolObj->setActive(flag);
    co_await seconds(2);
    play(OndolObj, "OndolTurn");
    run(SetDelayTitle(3, turnedTitle));
    run(SetDelayTitle_AutoHide(7));
    run(SetDelayTitle(8, fireOffered));
}

Routine ButtonManager_e132002007::SetDelayTitle(float time, int path) {
    if (time > 0) {
        co_await seconds(time);
    } else {
        // Even with no delay the title waits a frame, so ReplayMode finishes its resets first.
        co_await nextFrame();
    }
    observer_titleButton->show();
    setSprite(observer_titleButton, titleShown);
    observer_title->show();
    setSprite(observer_title, path);
    // Ends the lock set by StartFire_Low, whose woodOffered title arrives here after 20 s.
    setTouchable(true);
    if (path == fireOffered) FireImg->show();
}

Routine ButtonManager_e132002007::SetDelayTitle_AutoHide(float time) {
    co_await seconds(time);
    observer_title->hide();
    setSprite(observer_titleButton, titleHidden);
}

Routine ButtonManager_e132002007::ShowDelayWood(float time) {
    co_await seconds(time);
    WoodImg->show();
}

// Plays a sound, not an animation, on the man's own source, so the looping fire is not cut off.
Routine ButtonManager_e132002007::PlayOndolManAni_Delay(Shared<AudioClip> clip, float time) {
    co_await seconds(time);
    const Ref<AudioSource> voice = OndolManObj->get<AudioSource>();
    voice->loop = false;
    voice->playClip(clip);
}

Routine ButtonManager_e132002007::ShowThermoRise1() {
    co_await seconds(13);
    run(ShowThermoRiseTxt_AutoHide());
    play(OndolManObj, "Ondolman_once01");
    play(ThermoObj, "2. Rise 1 (Once)");
    play(OndolRockObj, "Rock01");
}

// Follows ShowThermoRise1, which starts Rock01 at 13 s: the stones get 4 s of it before the loop
// takes over.
Routine ButtonManager_e132002007::ShowOndolRock01_Loop() {
    co_await seconds(17);
    play(OndolRockObj, "Rock01_Loop");
}

Routine ButtonManager_e132002007::ShowThermoRise2() {
    // Stops Rock01_Loop at once, so the stones rest until Rock02. The wood is offered at 20 s,
    // after the loop's start at 17 s, so that routine cannot start them again.
    OndolRockObj->get<ClipPlayer>()->stop();
    co_await seconds(13);
    run(ShowThermoRiseTxt_AutoHide());
    play(OndolManObj, "Ondolman_once02");
    play(ThermoObj, "3. Rise 2 (Once)");
    play(OndolRockObj, "Rock02");
    run(SetShowReplayButton(true));
    run(ShowOndolManAni_Loop());
}

Routine ButtonManager_e132002007::ShowThermoRiseTxt_AutoHide() {
    ThermoTxt->show();
    co_await seconds(6);
    ThermoTxt->hide();
}

Routine ButtonManager_e132002007::ShowOndolManAni_Loop() {
    co_await seconds(3);
    play(OndolManObj, "Ondolman_Stay03");
}

// ShowThermoRise2 calls this 13 s into the high fire, so the warm title comes at 20 s and the
// replay button at 22 s. Either flag takes 9 s in all and puts out the low fire.
Routine ButtonManager_e132002007::SetShowReplayButton(bool flag) {
    if (flag) {
        co_await seconds(7);
        setSprite(observer_title, warmTitle);
        co_await seconds(2);
    } else {
        co_await seconds(9);
    }
    FireObj_Low->hide();
    ReplayButton->setActive(flag);
}

// From the tap: the thermometer rises at 13 s, the man's sound plays at 15 s, the stones loop from
// 17 s, and title and wood appear at 20 s. Taps stay locked until then, and the new step keeps the
// fire from being lit twice.
void ButtonManager_e132002007::StartFire_Low() {
    setSprite(observer_title, lowFireTitle);
    isFireStep = 1;
    setTouchable(false);
    hide(FireImg, WoodImg);
    show(FireObj_Low, ThermoObj);
    run(ShowThermoRise1());
    run(ShowOndolRock01_Loop());
    run(SetDelayTitle(20, woodOffered));
    run(ShowDelayWood(20));
    loopFire(AudioClip_OndolFireLow, 1);
    run(PlayOndolManAni_Delay(AudioClip_OndolManLow, 15));
}

// Leaves taps locked; ReplayMode unlocks them. FireObj_Low keeps burning beside the high fire
// until SetShowReplayButton hides it.
void ButtonManager_e132002007::StartFire_High() {
    setSprite(observer_title, highFireTitle);
    isFireStep = 2;
    setTouchable(false);
    WoodImg->hide();
    FireObj_High->show();
    run(ShowThermoRise2());
    loopFire(AudioClip_OndolFireHigh, 0.3f);
    run(PlayOndolManAni_Delay(AudioClip_OndolManHigh, 12));
}

void ButtonManager_e132002007::ReplayMode() {
    static_cast<PlayManager_e132002007&>(*playMgr).mIsWaitingMode = true;
    StartMode();
    // FireObj_Low is absent because SetShowReplayButton hides it just before the replay button
    // appears.
    hide(ThermoObj, FireObj_High, ReplayButton, OndolObj);
    OndolObj->setLocalEuler({0, -180, 0});
    setTouchable(true);
    hide(FireImg, WoodImg);
    isFireStep = 0;
    play(OndolRockObj, "Rock00_default");
    ShowInfo(false);
    run(SetDelayTitle(0, replayedTitle));
}

void AnimationManager_e132002007::start() {
    btnMgr = findNode("ButtonManager")->get<ButtonManager_e132002007>();
    playMgr = findNode("PlayManager")->get<PlayManager_e132002007>();
}

void AnimationManager_e132002007::update() {
    if (!Input::mouseDown(0)) return;
    const RayHit hit = marker_kit::hitUnderPointer();
    if (!hit) return;
    const String& name = hit.node->name();
    if (name == "woodObj") {
        // Tested before the step 1 case, because StartFire_High sets step 2 and the same tap would
        // otherwise play the wood animation twice. At step 2 a tap only repeats the animation.
        if (btnMgr->isFireStep == 2) btnMgr->ShowPlayWoodAni();
        if (playMgr->isTouchable && btnMgr->isFireStep == 1) {
            btnMgr->ShowPlayWoodAni();
            btnMgr->StartFire_High();
        }
    } else if (name == "FireImage" && btnMgr->isFireStep == 0 && playMgr->isTouchable) {
        btnMgr->StartFire_Low();
    }
}

void BrannokTrackableEventHandlerOndol_e132002007::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e132002007&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e132002007&>(*btnMgr);
    // Finding the page again in mid-lesson must not restart the timed routines; only ReplayMode
    // here sets the waiting mode again.
    if (!play.mIsWaitingMode) return;
    beginFind();
    play.foundedObjName = trackableName();
    play.pmIndex = index;
    play.mIsWaitingMode = false;
    buttons.ShowInfo(true);
    logInfo("Trackable {0} found", trackableName());
    markFound();
    if (trackableName() != "SO32_008_mark1") return;
    if (imageText && m_Sprite) imageText->get<Image>()->setSprite(m_Sprite);
    run(buttons.ShowOndol(true));
    // Clears the old title and button until ShowOndol brings up its first title 5 s later.
    buttons.ControlTitle(3);
}

}  // namespace vq::app::e132002007
