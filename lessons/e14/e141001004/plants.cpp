/*
 * Plays one of several plants for a found marker, or a side-by-side comparison, and keeps the
 * buttons, info pictures and guide in step. A found page passes its index to the play manager,
 * which activates that plant's node; the node's onEnable restarts the clip, timer, sound and timed
 * effects. The flag isAnyPlaying ties it together: beginPlay raises it, pausing or finishing
 * lowers it, and while it is up other markers are refused. Pausing travels the other way, from the
 * buttons through pauseShown to setSpeed on whatever is on show. The observe and compare buttons
 * switch the UI manager first, then the play manager, each holding its own isObserveMode.
 */
#include "lessons/e14/e141001004/plants.h"

namespace vq::app::e141001004 {

namespace {

// Plant indexes with extra parts: rice drives its controller pairs, persimmon keeps its
// PersimmonManager.
constexpr int rice = 0, persimmon = 2;

// Gives an empty reference when the scene has no such node.
Ref<Camera> timerCamera() {
    const Ref<Node> found = findNode("TimerCamera");
    return found ? found->get<Camera>() : Ref<Camera>();
}

/// Puts `overlay` at (x + dx, y + dy, 0) of the timer camera's view at depth 2, at scale one.
void placeOverlay(Ref<Node> overlay, float dx, float dy, bool mirrored) {
    if (!overlay) return;
    const Rect view = Global_e141001004::bound3D(2);
    // With view.x -2 and view.y 1.5, offsets 0.3 and -0.65 give (-1.7, 0.85). Mirroring negates
    // the view's corner, which moves the overlay to the opposite one when the view is centred on
    // zero.
    overlay->setPosition(Vec3(mirrored ? dx - view.x : view.x + dx, mirrored ? dy - view.y : view.y + dy, 0));
    overlay->setLocalScale(Vec3::one);
}

}  // namespace

// The play manager.

void PlayManager_e141001004::wake() {
    if (const Ref<Node> found = findNode("UIManager")) uiMgr = found->get<UIManager_e141001004>();
    isObserveMode = true;
    // -1 stands for no plant chosen, so the first marker found, index 0 included, counts as a
    // change.
    pmIndex = -1;
}

void PlayManager_e141001004::SetPmIndex(int idx) {
    // A playing plant holds its place until it ends or is paused. Finding the same marker again
    // does nothing, because pmIndex keeps its value after the clip has finished.
    if (isAnyPlaying || !isObserveMode || idx == pmIndex) return;
    // The old plant goes off while pmIndex still names it. Its onDisable also hides its timer, so
    // showing the new plant first could leave a timer node used by both hidden.
    if (pmIndex != -1) ShowPlant(false);
    pmIndex = idx;
    ShowPlant(true);
    ShowPauseAndResumeButton(true, false);
}

void PlayManager_e141001004::ShowPlant(bool on) {
    const Ref<Node> plant = entryOf(plantObjs, pmIndex);
    if (!plant) return;
    // Activation does the real work: the plant's onEnable starts the play and raises isAnyPlaying.
    plant->setActive(on);
    if (!on || !uiMgr) return;
    uiMgr->SetInfoImage(pmIndex);
    uiMgr->MarkerTrackingMode(true);
}

void PlayManager_e141001004::SetObserveMode(bool observeMode) {
    isObserveMode = observeMode;
    if (observeMode) {
        marker_kit::setActiveIfSet(compareObj, false);
        // The comparison may be cut off in mid-play, and a flag left up would make SetPmIndex
        // refuse the next marker.
        isAnyPlaying = false;
        ShowPauseAndResumeButton(false, false);
    } else {
        // The plant must go before the comparison appears, since the comparison's beginPlay raises
        // isAnyPlaying again.
        if (pmIndex != -1) ShowPlant(false);
        marker_kit::setActiveIfSet(compareObj, true);
        ShowPauseAndResumeButton(true, false);
    }
    // Cleared last because ShowPlant above reads it; after a return to observe mode the same
    // marker can then start its plant afresh.
    pmIndex = -1;
}

void PlayManager_e141001004::ShowPauseAndResumeButton(bool showPause, bool showResume) {
    if (pauseButton && pauseButton->active() != showPause) pauseButton->setActive(showPause);
    if (resumeButton && resumeButton->active() != showResume) resumeButton->setActive(showResume);
}

void PlayManager_e141001004::AniPlayComplete() {
    // Lowered before the alarm starts: in marker-free mode MarkerlessAlarm would otherwise find
    // its end condition already met.
    isAnyPlaying = false;
    if (uiMgr) {
        uiMgr->ShowGuide();
        uiMgr->MarkerlessModeOn();
        uiMgr->run("MarkerlessAlarm", uiMgr->MarkerlessAlarm());
    }
    ShowPauseAndResumeButton(false, false);
}

void PlayManager_e141001004::pauseShown(bool paused) {
    const Ref<Node> shown = isObserveMode ? entryOf(plantObjs, pmIndex) : compareObj;
    const Ref<PlantPlayback> playback = shown ? shown->get<PlantPlayback>() : Ref<PlantPlayback>();
    if (!playback) return;
    if (paused) {
        playback->AniStop();
    } else {
        playback->AniResume();
    }
}

void PlayManager_e141001004::OnClickAniPauseButton() {
    if (!isAnyPlaying) return;
    pauseShown(true);
    ShowPauseAndResumeButton(false, true);
    // Lets another marker replace the paused plant, and keeps update from taking a halted clip for
    // a finished one.
    isAnyPlaying = false;
    if (ButtonManager::kept().mIsMarkerlessOn && uiMgr) uiMgr->NextMarkerOn();
}

void PlayManager_e141001004::OnClickAniResumeButton() {
    isAnyPlaying = true;
    pauseShown(false);
    ShowPauseAndResumeButton(true, false);
    if (ButtonManager::kept().mIsMarkerlessOn && uiMgr) uiMgr->MarkerlessModeOff();
}

// The UI manager.

void UIManager_e141001004::start() {
    ButtonManager::start();
    markerIndex = 0;
    // The UI's isObserveMode starts false, so this call passes the guard and sets up the whole
    // observe screen.
    OnClickObserveButton();
}

void UIManager_e141001004::OnClickObserveButton() {
    const bool markerless = kept().mIsMarkerlessOn;
    // These three come before the guard so that they follow the marker-free flag even when observe
    // mode is already on.
    marker_kit::setActiveIfSet(markerlessButton, !markerless);
    marker_kit::setActiveIfSet(prevMarkerButton, markerless);
    marker_kit::setActiveIfSet(nextMarkerButton, markerless);
    if (isObserveMode) return;
    SetEventButtonSprite(true, false);
    isObserveMode = true;
    play().SetObserveMode(true);
    marker_kit::setActiveIfSet(guideObj, true);
    MarkerTrackingMode(false);
}

void UIManager_e141001004::OnClickCompareButton() {
    hide(markerlessButton, prevMarkerButton, nextMarkerButton);
    kept().mIsMarkerlessOn = false;
    if (!isObserveMode) return;
    SetEventButtonSprite(false, true);
    isObserveMode = false;
    play().SetObserveMode(false);
    SetInfo2Image(1);
    hide(touchGuide, guideObj);
    closeInfoDetail();
    marker_kit::setActiveIfSet(progress, false);
}

void UIManager_e141001004::OnClickGuideButton() {
    // The flag still holds the old state here: when the guide is open, picture 1 is set, the image
    // is hidden and the flag becomes false.
    showTexture(guideButton, entryOf(guideButtonSprites, isGuideOpenFlag ? 1 : 0));
    marker_kit::setActiveIfSet(guideImg, !isGuideOpenFlag);
    isGuideOpenFlag = !isGuideOpenFlag;
}

void UIManager_e141001004::OnClickInfoDetailButton() {
    showTexture(infoDetatilBtn, entryOf(infoDetailButtonSprites, isInfoDetailOpenFlag ? 1 : 0));
    marker_kit::setActiveIfSet(infoDetail, !isInfoDetailOpenFlag);
    isInfoDetailOpenFlag = !isInfoDetailOpenFlag;
}

void UIManager_e141001004::closeInfoDetail() {
    // The click handler toggles, so calling it while the card is closed would open it.
    if (isInfoDetailOpenFlag) OnClickInfoDetailButton();
}

void UIManager_e141001004::SetInfoImage(int idx) {
    showTexture(infoImg, entryOf(infoTextures, idx));
    showTexture(infoDetail, entryOf(infoDetailTextures, idx));
    ShowlInfo(1);
}

void UIManager_e141001004::SetInfo2Image(int idx) {
    showTexture(info2Img, entryOf(info2Textures, idx));
    ShowlInfo(2);
}

void UIManager_e141001004::ShowlInfo(int type) {
    // Type 1 is a plant's picture with its detail button, type 2 the comparison's picture; another
    // value, such as the -1 from MarkerTrackingMode, hides all three.
    marker_kit::setActiveIfSet(infoImg, type == 1);
    marker_kit::setActiveIfSet(infoDetatilBtn, type == 1);
    marker_kit::setActiveIfSet(info2Img, type == 2);
}

void UIManager_e141001004::MarkerTrackingMode(bool findMarker) {
    marker_kit::setActiveIfSet(touchGuide, false);
    if (findMarker) {
        marker_kit::setActiveIfSet(guideObj, false);
        closeInfoDetail();
        marker_kit::setActiveIfSet(progress, false);
        return;
    }
    marker_kit::setActiveIfSet(progress, true);
    ShowlInfo(-1);
    if (!isGuideOpenFlag) OnClickGuideButton();
}

void UIManager_e141001004::ShowGuide() {
    marker_kit::setActiveIfSet(guideObj, true);
    if (!isGuideOpenFlag) OnClickGuideButton();
}

void UIManager_e141001004::MarkerlessModeOn() {
    marker_kit::setActiveIfSet(markerlessButton, true);
    hide(prevMarkerButton, nextMarkerButton);
    // Wraps round: with three handlers the index runs 0, 1, 2, 0. An empty array gives 0.
    markerIndex = markerIndex + 1 < trackableEventHandlerArray.size() ? markerIndex + 1 : 0;
}

void UIManager_e141001004::NextMarkerOn() { show(prevMarkerButton, nextMarkerButton); }

void UIManager_e141001004::SetEventButtonSprite(bool observeOn, bool compareOn) {
    showTexture(entryOf(eventButtons, 0), entryOf(eventButtonSprites, observeOn ? 1 : 0));
    showTexture(entryOf(eventButtons, 1), entryOf(eventButtonSprites, compareOn ? 3 : 2));
}

Routine UIManager_e141001004::MarkerlessAlarm() {
    // Tested once per four-second round, so the hint may run on for a few seconds after a plant
    // starts, and it ends on picture 0.
    while (!(kept().mIsMarkerlessOn && play().isAnyPlaying)) {
        co_await seconds(2);
        setPicture(guideImg, 1);
        co_await seconds(2);
        setPicture(guideImg, 0);
    }
}

// The plants' playback.

void PlantPlayback::wake() {
    ModelFollower::wake();
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager_e141001004>();
    // The growth clip is expected on the first child, and the first clip name found there is the
    // one played.
    if (node().childCount() > 0) ani = node().child(0)->get<ClipPlayer>();
    if (ani && !ani->clipNames().empty()) aniName = ani->clipNames()[0];
    if (timer) {
        timerAni = timer->get<ClipPlayer>();
        audio = timer->get<AudioSource>();
        if (timerAni && !timerAni->clipNames().empty()) timerAniName = timerAni->clipNames()[0];
        placeOverlay(timer, 0.3f, -0.65f, false);
    }
    persimMgr = node().get<PersimmonManager_e141001004>();
}

void PlantPlayback::setSpeed(float speed) {
    // The callers pass 0 or 1. The flag also stops the effect clock, so effects stay level with
    // the halted clip.
    isAniPlaying = speed > 0;
    if (audio && speed == 0) audio->pause();
    if (audio && speed > 0) audio->unpause();
    if (ani) ani->speed = speed;
    if (timerAni) timerAni->speed = speed;
    if (persimMgr) {
        if (speed > 0) {
            persimMgr->AniResume();
        } else {
            persimMgr->AniStop();
        }
    }
    if (!pairs) return;
    // The lists are walked as pairs by index, and the length of riceAni_0_Y sets how many pairs
    // are reached.
    for (int each = 0; each < riceAni_0_Y.size(); ++each) {
        for (const Ref<ClipPlayer>& controller : {entryOf(riceAni_G_0, each), entryOf(riceAni_0_Y, each)}) {
            if (controller) controller->speed = speed;
        }
    }
}

void PlantPlayback::toggleAt(const List<float>& times, List<bool>& cleared, Ref<Node> effect) const {
    for (int each = 0; each < times.size(); ++each) {
        // Each time fires once per play. With times 2 and 5 and an effect that starts hidden, it
        // appears at 2 seconds and disappears at 5; if one long frame passes both, the two toggles
        // cancel out.
        if (!cleared.hasIndex(each) || cleared[each] || times[each] > effectTimeCnt) continue;
        cleared[each] = true;
        if (effect) effect->setActive(!effect->active());
    }
}

// Leaves the effect flags and clip speeds alone: each onEnable that calls it must clear the flags
// and then call AniResume.
void PlantPlayback::beginPlay() {
    marker_kit::setActiveIfSet(timer, true);
    if (timerAni) timerAni->play(timerAniName);
    if (audio) audio->play();
    if (ani) ani->play(aniName);
    if (playMgr) playMgr->isAnyPlaying = true;
    effectTimeCnt = 0;
    isAniPlaying = true;
}

void PlantManager_e141001004::wake() {
    // Must run first, as it fetches the persimMgr that is dropped below for other plants.
    PlantPlayback::wake();
    // One flag per time, sized here once; toggleAt skips a time that has no flag.
    effectTimeClear = List<bool>::filled(effectTime.size());
    if (index != persimmon) persimMgr = {};
    pairs = index == rice;
    awayAngles = Vec3(-18, 0, 0);  // the plant tilts towards the pupil before the camera
}

void PlantManager_e141001004::onEnable() {
    if (const Ref<Node> pivot = node().parent()) {
        pivot->setLocalPosition(Vec3::zero);
        pivot->setLocalRotation(Quat::identity);
    }
    if (trackerScript) {
        // Takes the marker's pose as it is at this moment, after the pivot has been zeroed so that
        // no earlier offset adds to it.
        node().setLocalPosition(trackerNode().position());
        node().setLocalRotation(trackerNode().rotation());
    }
    node().setLocalScale(Vec3::one);
    if (effectObj) {
        effectObj->setParent(&node());
        effectObj->setLocalPosition(Vec3::zero);
        effectObj->setLocalRotation(Quat::identity);
    }
    if (anchor) anchor->setLocalPosition(centerPos);
    isSetCenterMode = isSetBackMarkerMode = false;
    beginPlay();
    // Hidden at the start, so the first effect time shows it.
    marker_kit::setActiveIfSet(effectObj, false);
    for (bool& each : effectTimeClear) each = false;
    // The last showing may have ended in a pause, with speed 0 still set on the players.
    AniResume();
}

void PlantManager_e141001004::onDisable() { hide(timer, effectObj); }

void PlantManager_e141001004::EffectControl() {
    if (!isAniPlaying) return;
    effectTimeCnt += Time::delta();
    toggleAt(effectTime, effectTimeClear, effectObj);
}

void PlantManager_e141001004::update() {
    MoveCtrl();
    TouchCtrl();
    EffectControl();
    // A clip that has stopped counts as finished only while both flags are up. Effects are handled
    // before this check, so one due in the last frame still fires.
    if (ani && !ani->isPlaying() && playMgr && playMgr->isAnyPlaying && isAniPlaying) {
        playMgr->AniPlayComplete();
        isAniPlaying = false;
    }
}

void CompareManager_e141001004::wake() {
    PlantPlayback::wake();
    effectTimeClear_L = List<bool>::filled(effectTime_L.size());
    effectTimeClear_R = List<bool>::filled(effectTime_R.size());
    pairs = true;
}

void CompareManager_e141001004::onEnable() {
    node().setLocalPosition(Vec3::zero);
    node().setLocalRotation(Quat::identity);
    node().setLocalScale(Vec3::one);
    beginPlay();
    hide(effectObj_L, effectObj_R);
    for (bool& each : effectTimeClear_L) each = false;
    for (bool& each : effectTimeClear_R) each = false;
    AniResume();
}

void CompareManager_e141001004::onDisable() { hide(timer, effectObj_L, effectObj_R); }

void CompareManager_e141001004::EffectControl() {
    if (!isAniPlaying) return;
    effectTimeCnt += Time::delta();
    toggleAt(effectTime_L, effectTimeClear_L, effectObj_L);
    toggleAt(effectTime_R, effectTimeClear_R, effectObj_R);
}

void CompareManager_e141001004::update() {
    TouchCtrl();
    EffectControl();
    if (ani && !ani->isPlaying() && playMgr && playMgr->isAnyPlaying && isAniPlaying) {
        // Ends the play here without AniPlayComplete, so the guide, the markerless button and the
        // alarm stay out of compare mode.
        isAniPlaying = false;
        playMgr->isAnyPlaying = false;
        playMgr->ShowPauseAndResumeButton(false, false);
    }
}

// The persimmon.

void PersimmonManager_e141001004::start() {
    if (!persimFlower) return;
    const Rect view = Global_e141001004::bound3D(2);
    // In the corner, above the row of buttons along the foot of the screen, clear of them at its fullest bloom, and on
    // a 4:3 tablet below the detail card at the screen's right.
    persimFlower->setPosition(Vec3(-0.72f - view.x, 0.62f - view.y, 0));
    persimFlower->setLocalScale(Vec3::one);
}

void PersimmonManager_e141001004::onEnable() {
    // Back to the first leaf texture, since an earlier showing may have left another on the
    // material.
    if (leavesMat) leavesMat->setTexture(entryOf(leavesTextures, 0));
    marker_kit::setActiveIfSet(persimFlower, true);
    timer = 0;
    for (int each = 0; each < 3; ++each) isLeafChanged[each] = false;
    isPlaying = true;
}

void PersimmonManager_e141001004::update() {
    if (!isPlaying) return;
    timer += Time::delta();
    // At most one change a frame, in the order of the three times.
    const float times[] = {leafChangeTime, leafChangeTime2, leafChangeTime3};
    // Leaves alternate: with times 2, 4 and 6 they take texture 1 at 2 seconds, 0 at 4 and 1 again
    // at 6.
    const int textures[] = {1, 0, 1};
    for (int each = 0; each < 3; ++each) {
        if (isLeafChanged[each] || timer < times[each]) continue;
        isLeafChanged[each] = true;
        if (leavesMat) leavesMat->setTexture(entryOf(leavesTextures, textures[each]));
        // If a long frame passes two times, the second change follows in the next frame.
        return;
    }
}

void PersimmonManager_e141001004::setSpeed(float speed) {
    // Stops the leaf clock too, so a pause delays the remaining colour changes by its own length.
    isPlaying = speed > 0;
    if (persimFlower) {
        if (const Ref<ClipPlayer> flower = persimFlower->getInChildren<ClipPlayer>()) flower->speed = speed;
    }
    if (persimSnowParticle) persimSnowParticle->simulationSpeed = speed;
}

// The handler and the helpers.

void BrannokTrackableEventHandler_e141001004::found() {
    // Needs playMgr to be set and to be this lesson's play manager, as the cast is unchecked. The
    // page is marked found even when SetPmIndex refuses the index.
    static_cast<PlayManager_e141001004&>(*playMgr).SetPmIndex(index);
    markFound();
}

Ref<Camera> Global_e141001004::camera() { return timerCamera(); }

}  // namespace vq::app::e141001004
