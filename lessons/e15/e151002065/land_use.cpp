/*
 * Takes the pupil through four landforms, each with a card prompt, a narrated explanation, a
 * prompt for the map card and a map with two regions to open. `enterState` lays out the screen for
 * a state and starts its explanation. Marker tracking, the markerless button, the next button and
 * the stage menu ask for states through `SetGameState`. Routines belong to the state that started
 * them, so `beforeStateChange` stops them. `VideoController` plays the films and hands control
 * back through `VideoEndNext`. The way on from a map opens once `FoundMap` has counted two
 * different regions.
 */
#include "lessons/e15/e151002065/land_use.h"

namespace vq::app::e151002065 {

namespace {

Ref<Node> of(const Ref<Button>& button) { return Ref<Node>(button->node()); }
Ref<Node> of(const Ref<Image>& image) { return Ref<Node>(image->node()); }

/// What a region button shows, in the order of `EMapPoint`.
struct Region {
    const char* label;
    Vec2 at;  ///< of the picture pop-up
};

const Region regions[] = {
    {"강원도 평창", Vec2(-221, -74)},  {"경상북도 봉화", Vec2(-221, -74)}, {"경상북도 안동", Vec2(-400, -74)},
    {"충청북도 괴산", Vec2(487, -74)}, {"대전", Vec2(400, -74)},           {"전라북도 김제", Vec2(400, -74)},
    {"경기도 평택", Vec2(-329, 225)},  {"전라남도 신안", Vec2(-329, 225)},
};

struct Prompt {
    const char* text;
    int voice;
};

// Indexed by landform, 0 to 3: mountain, river, plain, coast. The voice tables, `foundStates`,
// `readyStates` and `landformTarget` use the same order, so a change of order must be made in all
// of them.
const Prompt landformPrompts[] = {
    {"산지 마커를 인식시켜 주세요.", eSO_12_01_01},
    {"하천 마커를 인식시켜 주세요.", eSO_12_02_01},
    {"평야 마커를 인식시켜 주세요.", eSO_12_03_01},
    {"해안 마커를 인식시켜 주세요.", eSO_12_04_01},
};

constexpr const char* mapPrompt = "지도 마커를 인식시켜 주세요.";
constexpr int mapCard = 4;  ///< after the four landforms' cards

/// Asks for a card with the prompt, and shows in the viewfinder the picture printed on that card.
void showPrompt(const Ref<Node>& panel, const char* text, int card) {
    // Inactive children are included because the panel may still be hidden here: it is shown only
    // at the end, with its text and picture already right.
    panel->getInChildren<Text>(Inactive::Include)->setText(text);
    for (int each = 0; each <= mapCard; ++each) {
        if (const Ref<Node> picture = panel->find(formatText("Frame/Card_{0}", each))) picture->setActive(each == card);
    }
    panel->show();
}

constexpr int mapReadyVoices[] = {eSO_12_01_04, eSO_12_02_04, eSO_12_03_05, eSO_12_04_03};
constexpr int mapVoices[] = {eSO_12_01_05, eSO_12_02_05, eSO_12_03_06, eSO_12_04_04};

/// The landform (0 to 3) that a state from the found marker on belongs to; -1 before.
int landformOf(int state) {
    // Tested from the last landform down, so the first match wins. This relies on the states of a
    // landform lying together in the enum: the river's ready state is below the plain's first
    // state and not below the river's, which gives 1.
    if (state >= MainController::eGAME_MARKER_COAST) return 3;
    if (state >= MainController::eGAME_MARKER_PLAIN) return 2;
    if (state >= MainController::eGAME_MARKER_RIVER) return 1;
    if (state >= MainController::eGAME_MARKER_MOUNTAIN) return 0;
    return -1;
}

constexpr int foundStates[] = {MainController::eGAME_MARKER_MOUNTAIN, MainController::eGAME_MARKER_RIVER,
                               MainController::eGAME_MARKER_PLAIN, MainController::eGAME_MARKER_COAST};
constexpr int readyStates[] = {MainController::eGAME_MARKER_MOUNTAIN_READY, MainController::eGAME_MARKER_RIVER_READY,
                               MainController::eGAME_MARKER_PLAIN_READY, MainController::eGAME_MARKER_COAST_READY};

bool isRecognition(int state) {
    // A range test, so the four recognition states must stay next to each other in the enum, from
    // mountain to coast. Callers subtract the first one to get the landform.
    return state >= MainController::eGAME_MARKER_RECOGNITION_MOUNTAIN &&
           state <= MainController::eGAME_MARKER_RECOGNITION_COAST;
}

/// The landform whose map marker the state waits for; -1 if none.
int readyLandform(int state) {
    for (int k = 0; k < 4; ++k) {
        if (readyStates[k] == state) return k;
    }
    return -1;
}

void setLabel(const Ref<Button>& button, const String& label) {
    if (const Ref<Text> text = button->node().getInChildren<Text>(Inactive::Include)) text->setText(label);
}

}  // namespace

// The lines.

void LineRenderController::lateUpdate() {
    // Each line runs from its own node to the chosen region button. Both ends are set again on
    // every late update, so the lines follow when either end moves. With no button chosen, the far
    // end keeps its last position.
    for (const Ref<LineRenderer>& line : {lineRender1, lineRender2, lineRender3, lineRender4}) {
        if (!line) throw Fault("a line of the region pointer is missing");
        line->worldSpace = true;
        if (line->pointCount() < 2) line->setPointCount(2);
        line->setPoint(0, line->node().position());
        if (targetButton) line->setPoint(1, targetButton->node().position());
    }
}

// The controller.

void MainController::wake() {
    StageController::wake();
    // Starts from the state that hides the panels, menus and landforms; `onIntroEnded` then moves
    // on to the first prompt.
    SetGameState(eGAME_NOT_INIT, false);
}

void MainController::wireButtons() {
    onClick(buttonExitGame, {this, &StageController::OpenQuit}, false);
    onClick(buttonMarkerless, {this, [this] { markerless(); }});
    onClick(buttonMenuSelectMenu, {this, [this] { next(); }}, false);
    const std::pair<Ref<Node>, Routine (MainController::*)()> damSteps[] = {
        {objectDamButton1, &MainController::StartDamStep2_1},
        {objectDamButton2, &MainController::StartDamStep2_2},
        {objectDamButton3, &MainController::StartDamStep2_3},
    };
    for (const auto& [button, step] : damSteps) {
        // The button hides itself before its step starts, so the same step can't be started twice
        // by a second tap. The step itself shows the button that comes after it.
        button->get<EventTrigger>()->clicked.add({this, [this, button, step](Shared<PointerEvent>) {
                                                      PlayButtonSound();
                                                      button->hide();
                                                      run((this->*step)());
                                                  }});
    }
    // The position in this array is cast to `EMapPoint` below, so the order must be that of the
    // enum.
    const Ref<Button> regionButtons[] = {buttonKwPC, buttonKbBH, buttonKbAD, buttonCbGS,
                                         buttonDJ,   buttonJbKJ, buttonKkPT, buttonJnSA};
    for (int point = 0; point < 8; ++point) {
        const Ref<Button> button = regionButtons[point];
        onClick(button, {this, [this, button, point] {
                             // Cuts off a region still being narrated. That region is counted only
                             // at the end of its routine, so one that is cut off doesn't count as
                             // found.
                             stopAllRoutines();
                             hideSelection();
                             lineRendererController->targetButton = button;
                             run(StartSelectMapCity(EMapPoint(point)));
                         }});
    }
    imageSelect->node().get<Button>()->onClick.add({this, &MainController::regionPictureClicked});
}

void MainController::onIntroEnded() { SetGameState(eGAME_MARKER_RECOGNITION_MOUNTAIN, true); }

void MainController::onDisable() {
    StageController::onDisable();
    stopAllRoutines();
}

void MainController::beforeStateChange() {
    // An explanation, dam step or region routine left running would go on changing the screen and
    // bring up its next button in the new state.
    stopAllRoutines();
    // A video still fading in would show itself and narrate over the state that comes.
    videoController->stopAllRoutines();
}

// Starts the line and returns its length without waiting. Callers write `co_await
// seconds(say(key))` to hear it out, or ignore the result where their own timing paces the scene.
float MainController::say(int key) {
    audioTextController->PlayVoiceAndText(key);
    return audioTextController->VoiceLength(key);
}

Shared<Texture> MainController::sprite(const List<Shared<Texture>>& sprites, int index) {
    // A missing picture is logged and gives an empty texture, so the lesson goes on without it.
    if (index < 0 || index >= sprites.size()) {
        logError("No picture {0} among {1}", index, sprites.size());
        return {};
    }
    return sprites[index];
}

// The index isn't checked: callers must pass 0 to 3, never the -1 that `landformOf` and
// `readyLandform` can return.
Ref<ImageTargetControllerCustom> MainController::landformTarget(int landform) const {
    const Ref<ImageTargetControllerCustom> targets[] = {imgTargetControllerMountain, imgTargetControllerRiver,
                                                        imgTargetControllerPlain, imgTargetControllerCoast};
    return targets[landform];
}

// The label is more than text for the pupil: `next` compares it with `backToStart` to decide where
// the button leads from a map.
String MainController::nextLabel() const {
    const Ref<Text> text = buttonMenuSelectMenu->node().getInChildren<Text>(Inactive::Include);
    return text ? text->text() : String();
}

void MainController::setNext(const String& label) {
    setLabel(buttonMenuSelectMenu, label);
    of(buttonMenuSelectMenu)->show();
}

// Undoes what `playVideo` set up: the player goes, and the VR view that it resumed is paused
// again.
void MainController::leaveVideo() {
    videoController->HideVideoPlayer();
    vrModeSelect->PauseVR();
}

void MainController::hideLandforms() {
    for (int k = 0; k < 4; ++k) landformTarget(k)->HideChilden();
}

void MainController::hideSelection() {
    imageSelectObject->hide();
    of(imageSelectSub)->hide();
}

void MainController::hideMaps() { vq::hide(mountainMap, riverMap, plainMap, coastMap); }

Task<> MainController::enterState(int state) {
    // This is -1 for the opening and recognition states. Their branches come first, so the table
    // lookups further down see only 0 to 3.
    const int landform = landformOf(state);
    if (state == eGAME_NOT_INIT) {
        leaveVideo();
        vq::hide(panelDialogue, stageMenuController->node(), of(buttonMenuSelectMenu), of(buttonExitGame),
                 panelQuitConfirm, textDamStep);
        imgTargetControllerMap->HideChilden();
        hideLandforms();
        imgTargetControllerRiver->setIsDamMode(false);
        panelMarker->hide();
        arGestureController->setEnabled(false);
    } else if (isRecognition(state)) {
        const int k = state - eGAME_MARKER_RECOGNITION_MOUNTAIN;
        PlayBgm(true);
        stageMenuController->ChangeStageMenu(state);
        stageMenuController->node().show();
        panelQuitConfirm->hide();
        if (state != eGAME_MARKER_RECOGNITION_PLAIN) leaveVideo();
        vq::hide(objectRiverUse, objectDam, objectMountainUse, textDamStep);
        hideSelection();
        // The plain and coast pictures go back to their first slide, since an earlier pass may
        // have left another one showing.
        imagePlain->setSprite(sprite(spritePlain, int(EPlainSprite::eSTART)));
        imageCoast->setSprite(sprite(spriteCoast, int(ECoastSprite::eSTART1)));
        imgTargetControllerRiver->setIsDamMode(false);
        imgTargetControllerMap->HideChilden();
        for (int other = 0; other < 4; ++other) {
            // Only the landform asked for may be tracked, so another card held before the camera
            // can't answer this prompt.
            landformTarget(other)->setIsTrackingPossible(other == k);
            // A landform shown by the markerless button while this prompt waited behind its fade would stay before
            // the camera, under the prompt for another marker.
            if (other != k) landformTarget(other)->HideChilden();
        }
        showPrompt(panelMarker, landformPrompts[k].text, k);
        of(buttonMenuSelectMenu)->hide();
        audioTextController->PlayVoiceAndText(landformPrompts[k].voice);
    } else if (state == foundStates[landform]) {
        leaveVideo();
        panelMarker->hide();
        of(buttonMenuSelectMenu)->hide();
        // An earlier visit may have reached the dam, where `StartRiver` turns this mode on. The
        // explanation starts again from the river's use, so the mode must be off.
        if (state == eGAME_MARKER_RIVER) imgTargetControllerRiver->setIsDamMode(false);
        stageMenuController->ChangeStageMenu(landform + 1);
        landformTarget(landform)->setIsTrackingPossible(true);
        Routine (MainController::* const explanations[])() = {&MainController::StartMountain,
                                                              &MainController::StartRiver, &MainController::StartPlain,
                                                              &MainController::StartCoast};
        // Run on its own rather than awaited, so entering the state finishes at once while the
        // narration plays on. The next button, hidden above, comes back when the routine ends, or
        // for the river after the last dam step.
        run((this->*explanations[landform])());
        stageMenuController->node().show();
    } else if (state == eGAME_MARKER_MOUNTAIN_USE) {
        of(buttonMenuSelectMenu)->hide();
        leaveVideo();
        videoController->StartVideoMountainUse();
    } else if (state == readyStates[landform]) {
        imgTargetControllerMap->HideChilden();
        hideLandforms();
        leaveVideo();
        vq::hide(objectRiverUse, objectDam, of(buttonMenuSelectMenu));
        hideSelection();
        // The maps are hidden as well, so that the one shown later is that of this landform and
        // not of one visited before.
        hideMaps();
        imgTargetControllerMap->setIsTrackingPossible(true);
        audioTextController->PlayVoiceAndText(mapReadyVoices[landform]);
        showPrompt(panelMarker, mapPrompt, mapCard);
    } else {
        hideLandforms();
        leaveVideo();
        vq::hide(of(buttonMenuSelectMenu), panelMarker);
        hideSelection();
        hideMaps();
        const Ref<Node> maps[] = {mountainMap, riverMap, plainMap, coastMap};
        maps[landform]->show();
        audioTextController->PlayVoiceAndText(mapVoices[landform]);
        // Regions are counted afresh for each map; a count carried over would open the way on
        // before both regions had been seen.
        mapFoundCount = 0;
        mapLastFoundIndex = 0;
        imgTargetControllerMap->setIsTrackingPossible(true);
    }
    co_return;
}

// Moves on when the awaited marker is tracked. States that wait for no marker match neither
// branch, so a card seen during an explanation or on a map changes nothing.
Task<> MainController::pollState() {
    if (isRecognition(gameState)) {
        const int k = gameState - eGAME_MARKER_RECOGNITION_MOUNTAIN;
        if (landformTarget(k)->Tracked) co_await SetGameState(foundStates[k], true);
    } else if (const int k = readyLandform(gameState); k >= 0 && imgTargetControllerMap->Tracked) {
        // The state with the map must directly follow its ready state in the enum. `markerless`
        // relies on the same step of one.
        co_await SetGameState(readyStates[k] + 1, true);
    }
}

// Does for a tap what `pollState` does for a tracked card: it finds the awaited target and the
// state that follows. Where no marker is awaited, `to` stays -1 and the tap does nothing.
Task<> MainController::markerless() {
    int to = -1;
    Ref<ImageTargetControllerCustom> target;
    if (isRecognition(gameState)) {
        const int k = gameState - eGAME_MARKER_RECOGNITION_MOUNTAIN;
        target = landformTarget(k);
        to = foundStates[k];
    } else if (const int k = readyLandform(gameState); k >= 0) {
        target = imgTargetControllerMap;
        to = readyStates[k] + 1;
    }
    if (!isGameStateLoaded || to < 0) co_return;
    // Cleared until the change is over, so a second tap meanwhile returns at the check above
    // instead of reporting the target found again.
    isGameStateLoaded = false;
    target->OnFound();
    co_await SetGameState(to, false);
    target->OnLost();
    isGameStateLoaded = true;
}

Task<> MainController::next() {
    // Disabled until the awaited change is done, so a quick double tap can't skip a state.
    buttonMenuSelectMenu->interactable = false;
    PlayButtonSound();
    // Read before anything changes, because `returnToMap` and `setNext` below alter the button. On
    // a map it either closes a film and returns to the map or leads on to the next landform.
    const bool goesOn = nextLabel() == backToStart;
    switch (gameState) {
        case eGAME_MARKER_MOUNTAIN: co_await SetGameState(eGAME_MARKER_MOUNTAIN_USE, true); break;
        case eGAME_MARKER_MOUNTAIN_USE: co_await SetGameState(eGAME_MARKER_MOUNTAIN_READY, true); break;
        case eGAME_MARKER_RIVER: co_await SetGameState(eGAME_MARKER_RIVER_READY, true); break;
        case eGAME_MARKER_PLAIN: co_await SetGameState(eGAME_MARKER_PLAIN_READY, true); break;
        case eGAME_MARKER_COAST: co_await SetGameState(eGAME_MARKER_COAST_READY, true); break;
        case eGAME_MARKER_MOUNTAIN_WITH_MAP:
        case eGAME_MARKER_RIVER_WITH_MAP:
        case eGAME_MARKER_PLAIN_WITH_MAP:
            if (goesOn) {
                // Gives the prompt of the landform after this one. From the river's map
                // `landformOf` is 1, and the river's recognition state plus 1 is the plain's.
                co_await SetGameState(eGAME_MARKER_RECOGNITION_RIVER + landformOf(gameState), true);
            } else {
                returnToMap();
                // Must come after `returnToMap`, which hides this button. With fewer than two
                // regions found the button stays hidden and the pupil picks another region.
                if (mapFoundCount >= 2) setNext(backToStart);
            }
            break;
        case eGAME_MARKER_COAST_WITH_MAP:
            if (goesOn) {
                // The coast is the last landform, so the exit button takes the place of a way on.
                of(buttonMenuSelectMenu)->hide();
                of(buttonExitGame)->show();
            } else {
                returnToMap();
                if (mapFoundCount >= 2) of(buttonExitGame)->show();
            }
            break;
        default: break;
    }
    buttonMenuSelectMenu->interactable = true;
}

void MainController::returnToMap() {
    of(buttonMenuSelectMenu)->hide();
    imgTargetControllerMap->ShowChildren();
    leaveVideo();
}

void MainController::VideoEndNext(String nextButtonName, int foundMapNum) {
    // A film that belongs to no map region passes 0 and isn't counted.
    if (foundMapNum == 1 || foundMapNum == 2) FoundMap(foundMapNum);
    // Comes after `FoundMap`, which may have just set `backToStart`. The film's own label has to
    // win, so that the button first returns to the map; `next` then offers the way on.
    setNext(nextButtonName);
}

void MainController::FoundMap(int foundIndex) {
    // Counts different regions, not visits. Opening region 1, then 1 again, then 2 gives counts of
    // 1, 1 and 2, and only the last brings up the button.
    if (mapFoundCount == 0) {
        mapLastFoundIndex = foundIndex;
        mapFoundCount = 1;
    } else if (foundIndex != mapLastFoundIndex) {
        ++mapFoundCount;
    }
    // A button already on show keeps its label, since it may still be the one that closes a film.
    const bool nextShown = of(buttonMenuSelectMenu)->activeInHierarchy() && buttonMenuSelectMenu->enabled();
    if (mapFoundCount >= 2 && !nextShown) setNext(backToStart);
}

void MainController::OnStageChanged(int StageNum) {
    // Neither leads on from the landform left: a tap during the fade would take the pupil back there.
    vq::hide(of(buttonExitGame), of(buttonMenuSelectMenu));
    mapFoundCount = 0;
    mapLastFoundIndex = 0;
    hideLandforms();
    // Any other stage number only clears the screen. Numbers 1 to 4 are used directly as states
    // below, so they must match the values in the enum.
    if (StageNum < 1 || StageNum > 4) return;
    PlayButtonSound();
    SetGameState(StageNum, true);
}

// The explanations on the landform markers.

Routine MainController::StartMountain() {
    objectMountainUse->show();
    for (const int key : {eSO_12_01_02, eSO_12_01_02_01, eSO_12_01_02_02}) co_await seconds(say(key));
    setNext("산지의 이용");
}

// `share` runs from 0 to 1 and raises both water levels together: inside from 2.3 to 8.3, outside
// from 45.3 to 61. At 0.5 they are 5.3 and 53.15.
void MainController::setLevels(Ref<SkinnedMeshRenderer> inside, Ref<SkinnedMeshRenderer> outside, float share) {
    inside->setBlendShapeWeight(0, 2.3f + share * 6);
    outside->setBlendShapeWeight(0, 45.3f + share * 15.7f);
}

Routine MainController::StartRiver() {
    objectRiverUse->show();
    objectDam->hide();
    for (const int key : {eSO_12_02_02, eSO_12_02_02_01, eSO_12_02_02_02}) co_await seconds(say(key));
    objectRiverUse->hide();
    vq::show(objectDam, objectDamStep1);
    vq::hide(objectDamStep2, objectDamStep3);
    // Not awaited: the line is spoken while the water rises over the next 12 seconds.
    say(eSO_12_02_03_01);
    setLevels(skinDamStep1WaterInside, skinDamStep1WaterOutside, 0);
    const float t0 = Time::now();
    for (float e = 0; e < 12; e = Time::now() - t0) {
        setLevels(skinDamStep1WaterInside, skinDamStep1WaterOutside, e / 12);
        co_await endOfFrame();
    }
    // The loop ends on the first frame at or past 12 seconds without drawing it, so the full level
    // is set here.
    setLevels(skinDamStep1WaterInside, skinDamStep1WaterOutside, 1);
    fadeOutController->StartFadeAnim();
    // Gives the fade a second before the first dam model is swapped for the second.
    co_await seconds(1);

    vq::hide(objectWaternig1, objectWaternig2, objectWaternig3);
    // The door and turbine may still stand as an earlier pass left them, so both go back to their
    // starting pose.
    objectDamStep2Door->setLocalEuler(Vec3(-67.898f, -34.369f, 125.117f));
    objectDamStep2Turbin->setLocalEuler(Vec3());
    objectDamStep1->hide();
    objectDamStep2->show();
    objectDamStep3->hide();
    imgTargetControllerRiver->setIsDamMode(true);
    // Only the first button is offered. From here the pupil leads: each step shows the next button
    // after five seconds, and the third ends the explanation.
    objectDamButton1->show();
    vq::hide(objectDamButton2, objectDamButton3, electricObject);
    textDamStep->getInChildren<Text>(Inactive::Include)->setText("취수구를 열어 물을 내려보냅니다.");
    textDamStep->show();
    say(eSO_12_02_03_02);
}

Routine MainController::StartDamStep2_1() {
    vq::hide(objectDamButton1, objectDamButton3);
    objectWaternig1->show();
    vq::hide(objectWaternig2, objectWaternig3);
    objectDamStep2Door->setLocalEuler(Vec3(-46.48f, -14.782f, 108.319f));
    co_await seconds(5);
    objectDamButton2->show();
    textDamStep->getInChildren<Text>(Inactive::Include)->setText("수차가 돌아가며 발전기가 동작합니다.");
    say(eSO_12_02_03_03);
}

Routine MainController::StartDamStep2_2() {
    vq::hide(objectDamButton1, objectDamButton2);
    vq::show(objectWaternig1, objectWaternig2);
    objectWaternig3->hide();
    // Run separately so that the turbine keeps turning while this step waits and after it has
    // ended.
    run(StartRotateTurbin());
    co_await seconds(5);
    objectDamButton3->show();
    textDamStep->getInChildren<Text>(Inactive::Include)->setText("발전기가 전기를 생산하여 공급됩니다.");
    say(eSO_12_02_03_04);
}

Routine MainController::StartRotateTurbin() {
    rotateTurbin = true;
    while (rotateTurbin) {
        // Scaled by frame time, so the speed doesn't depend on the frame rate: 45 degrees a
        // second, a full turn in 8 seconds.
        objectDamStep2Turbin->rotate(Vec3(0, Time::delta() * -45, 0), Space::Own);
        co_await endOfFrame();
    }
}

Routine MainController::StartDamStep2_3() {
    vq::show(objectWaternig1, objectWaternig2, objectWaternig3);
    setLevels(skinDamStep2WaterInside, skinDamStep2WaterOutside, 0);
    const float t0 = Time::now();
    for (float e = 0; e < 5; e = Time::now() - t0) {
        // These tests build on each other within a frame, so their order matters. At 3 seconds the
        // first block shows arrow 1 and hides the second object; the next block then hides arrow 1
        // and shows the second object and its arrow.
        if (e > 1) {
            electricObject1->show();
            vq::hide(electricObject2, electricObject3);
            electricArrow1->show();
            vq::hide(electricArrow2, electricArrow3);
            electricObject->show();
        }
        if (e > 2.5f) {
            electricArrow1->hide();
            vq::show(electricObject2, electricArrow2);
        }
        if (e > 4) {
            electricArrow2->hide();
            vq::show(electricObject3, electricArrow3);
        }
        setLevels(skinDamStep2WaterInside, skinDamStep2WaterOutside, e / 5);
        co_await endOfFrame();
    }
    setLevels(skinDamStep2WaterInside, skinDamStep2WaterOutside, 1);
    // Ends the loop in `StartRotateTurbin` at its next check.
    rotateTurbin = false;
    electricArrow3->hide();
    co_await seconds(3);
    textDamStep->hide();
    setNext("하천을 이용한 지역 사례 살펴보기");
}

Routine MainController::StartPlain() {
    imagePlain->setSprite(sprite(spritePlain, int(EPlainSprite::eSTART)));
    for (const int key : {eSO_12_03_02, eSO_12_03_03, eSO_12_03_04}) co_await seconds(say(key));
    setNext("평야를 이용한 지역 사례 살펴보기");
}

Routine MainController::StartCoast() {
    co_await seconds(say(eSO_12_04_02));
    // Not awaited: the slides below change while this line plays, 20 seconds in all, so their
    // times have to be kept in step with the recording.
    say(eSO_12_04_02_01);
    const std::pair<ECoastSprite, float> slides[] = {
        {ECoastSprite::eSTART1, 6.5f}, {ECoastSprite::eSTART2, 7.5f}, {ECoastSprite::eSTART3, 6}};
    for (const auto& [slide, wait] : slides) {
        imageCoast->setSprite(sprite(spriteCoast, int(slide)));
        co_await seconds(wait);
    }
    setNext("해안을 이용한 지역 사례 살펴보기");
}

// The regions of the maps.

Routine MainController::StartSelectMapCity(EMapPoint mapPoint) {
    const Region& region = regions[mapPoint];
    const Ref<FadeImage> fade = imageSelect->node().get<FadeImage>();
    const Ref<OutlineBlink> blink = imageSelect->node().get<OutlineBlink>();
    const Ref<Button> picture = imageSelect->node().get<Button>();
    imageSelectObject->get<UiRect>()->setAnchoredPosition(region.at);
    imageSelectObject->show();
    blink->blinkContiuous = false;
    // The picture can't be tapped during the narration. It is enabled at the end, and only for
    // regions that have a film.
    picture->interactable = false;
    of(imageSelectSub)->hide();

    textSelect->setText(region.label);
    // The first picture of each region, in the order of `EMapPoint`: two regions for each
    // landform.
    const std::pair<const List<Shared<Texture>>*, int> firsts[] = {
        {&spriteMountain, int(EMountainSprite::eMAP_1)}, {&spriteMountain, int(EMountainSprite::eMAP_2_1)},
        {&spriteRiver, int(ERiverSprite::eMAP_1)},       {&spriteRiver, int(ERiverSprite::eMAP_2)},
        {&spritePlain, int(EPlainSprite::eMAP_1)},       {&spritePlain, int(EPlainSprite::eMAP_2)},
        {&spriteCoast, int(ECoastSprite::eMAP_1_1)},     {&spriteCoast, int(ECoastSprite::eMAP_2)},
    };
    imageSelect->setSprite(sprite(*firsts[mapPoint].first, firsts[mapPoint].second));
    // `PlayFadeOut` is run as a picture comes up, and `PlayFadeIn` before it is changed or taken
    // away.
    run(fade->PlayFadeOut(false));
    // This region alone shows two pictures at once.
    if (mapPoint == eMOUNTAIN_KB_BH) {
        imageSelectSub->setSprite(sprite(spriteMountain, int(EMountainSprite::eMAP_2_2)));
        of(imageSelectSub)->show();
        run(imageSelectSub->node().get<FadeImage>()->PlayFadeOut(false));
    }
    co_await seconds(0.5f);

    switch (mapPoint) {
        case eMOUNTAIN_KW_PC:
            co_await seconds(say(eSO_12_01_06));
            co_await seconds(say(eSO_12_01_06_01));
            break;
        case eMOUNTAIN_KB_BH:
            co_await seconds(say(eSO_12_01_07));
            co_await seconds(say(eSO_12_01_07_01));
            break;
        case eRIVER_KB_AD: say(eSO_12_02_06), co_await seconds(6.6f); break;
        case eRIVER_CB_GS: say(eSO_12_02_07), co_await seconds(16.5f); break;
        case ePLAIN_DJ: say(eSO_12_03_07), co_await seconds(9.3f); break;
        case ePLAIN_JB_KJ: say(eSO_12_03_08), co_await seconds(8); break;
        case eCOAST_KK_PT:
            say(eSO_12_04_05);
            co_await seconds(6);
            // This region shows two pictures one after the other: the first is faded, replaced
            // after half a second and brought back for the second half of the narration.
            run(fade->PlayFadeIn());
            co_await seconds(0.5f);
            imageSelect->setSprite(sprite(spriteCoast, int(ECoastSprite::eMAP_1_2)));
            run(fade->PlayFadeOut(false));
            co_await seconds(0.5f);
            co_await seconds(6);
            break;
        case eCOAST_JN_SA: say(eSO_12_04_06), co_await seconds(6.8f); break;
    }

    // Numbers 1 and 2 tell apart the two regions of a map. The three regions with a film are left
    // out, because `VideoEndNext` counts them once the film has been watched.
    if (mapPoint == eMOUNTAIN_KW_PC || mapPoint == eRIVER_KB_AD || mapPoint == eCOAST_KK_PT) FoundMap(1);
    if (mapPoint == eMOUNTAIN_KB_BH || mapPoint == eCOAST_JN_SA) FoundMap(2);

    if (mapPoint == eRIVER_CB_GS || mapPoint == ePLAIN_DJ || mapPoint == ePLAIN_JB_KJ) {
        // The picture stays, blinking, as the button for its film; `regionPictureClicked` takes
        // over from here.
        blink->blinkContiuous = true;
        picture->interactable = true;
    } else {
        run(fade->PlayFadeIn());
        if (of(imageSelectSub)->activeInHierarchy()) {
            run(imageSelectSub->node().get<FadeImage>()->PlayFadeIn());
            co_await seconds(0.5f);
        }
        hideSelection();
    }
    co_await nextFrame();
}

void MainController::regionPictureClicked() {
    audioTextController->StopVoice();
    PlayButtonSound();
    // Stops the region's routine, so it can't go on working on the pop-up that is hidden next.
    stopAllRoutines();
    imageSelectObject->hide();
    imageSelect->node().get<OutlineBlink>()->StopBlink();
    imageSelect->node().get<Button>()->interactable = false;
    of(imageSelectSub)->hide();
    // The film is chosen by the name of the picture on show, so renaming one of these textures
    // would leave the tap without a film. With no picture the name is empty and nothing plays.
    const String name = imageSelect->sprite() ? imageSelect->sprite()->name() : String();
    if (name == "plain_map1") {
        videoController->StartVideoPlainUseCity();
    } else if (name == "plain_map2") {
        videoController->StartVideoPlainUseFarm();
    } else if (name == "river_map2") {
        videoController->StartVideoRiverUse();
    }
}

// The videos.

void VideoController::wake() {
    const String base = Network::contentAddress() + "/360vr/KessaAssetBundle/android/e151002065/video/";
    for (auto [field, file] : {std::pair{&videoClipMountain, "VideoMountain.mp4"},
                               {&videoClipRiver, "VideoRiver.mp4"},
                               {&videoClipPlainFarm, "VideoPlainFarm.mp4"},
                               {&videoClipPlainCity, "VideoPlainCity.mp4"},
                               {&videoClipCoast, "VideoCoast.mp4"}}) {
        // Only empty fields are filled, so an address set beforehand is kept.
        if (field->empty()) *field = base + file;
    }
}

void VideoController::onEnable() { StageMenu::OnStageChanged().add({this, &VideoController::OnStageChanged}); }

void VideoController::onDisable() { StageMenu::OnStageChanged().remove({this, &VideoController::OnStageChanged}); }

void VideoController::OnStageChanged(int) {
    // The routine has to stop before the player is hidden: one still in its opening wait would
    // show the player again and later bring up the next button over the new stage.
    stopAllRoutines();
    HideVideoPlayer();
}

void VideoController::HideVideoPlayer() {
    videoPlayer->stop();
    videoPlayer->node().hide();
}

Routine VideoController::playVideo(Showing showing, bool showsFirst) {
    videoPlayer->setClip({});
    showing.target->HideChilden();
    fadeOutController->StartFadeAnim();
    // Lets the fade get under way before the player appears.
    co_await seconds(0.7f);
    if (showsFirst) videoPlayer->node().show();
    videoPlayer->setUrl(showing.address);
    videoPlayer->setFrame(0);
    videoPlayer->node().show();
    videoPlayer->play();
    while (!videoPlayer->isPlaying()) co_await nextFrame();
    // Reached only once the player reports that it is playing, so the narration and the viewing
    // time don't run while the film loads.
    vrModeSelect->ResumeVR();
    // A negative key means that the film has no narration of its own.
    if (showing.narration >= 0) audioTextController->PlayVoiceAndText(showing.narration);
    // A set time, not the film's length. The button appears after it and the film may play on,
    // until `leaveVideo` stops it.
    co_await seconds(showing.viewingSeconds);
    mainController->VideoEndNext(showing.label, showing.region);
}

Routine VideoController::StartMountainUse() {
    return playVideo(
        {videoClipMountain, imgTargetControllerMountain, eSO_12_01_03, 14, "산지를 이용한 지역 사례 살펴보기", 0},
        true);
}

Routine VideoController::StartRiverUse() {
    // The last value is the region's number on its map, which `VideoEndNext` passes to `FoundMap`;
    // this film stands for the river's second region.
    return playVideo({videoClipRiver, imgTargetControllerMap, -1, 8, MainController::backToMap, 2}, false);
}

Routine VideoController::StartPlainUseCity() {
    return playVideo({videoClipPlainCity, imgTargetControllerMap, -1, 8, MainController::backToMap, 1}, false);
}

Routine VideoController::StartPlainUseFarm() {
    return playVideo({videoClipPlainFarm, imgTargetControllerMap, -1, 8, MainController::backToMap, 2}, false);
}

Routine VideoController::StartCoastUse() {
    return playVideo({videoClipCoast, imgTargetControllerMap, -1, 8, MainController::backToMap, 1}, false);
}

}  // namespace vq::app::e151002065
