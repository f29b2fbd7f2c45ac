/*
 * Runs a lesson in which five mixed materials are taken apart one after another, as a state
 * machine whose state is the material asked for. Entering a material state lists what is left;
 * closing that panel offers the tools, UseTool sets the chosen one up, and closing its instruction
 * starts StartToolOperate. That routine awaits the tool's own task, brings the tool home and ends
 * in judge, which marks the material as separated or sends the learner back to the menu. The
 * distinguish flags and toolUseCount carry the progress between these steps, and a state change
 * stops the routines still running.
 */
#include "lessons/e14/e141001038/mixture.h"

namespace vq::app::e141001038 {
namespace {

using Spawn = MainController::SpawningObject;

// Materials in the order glass marble, red bean, millet, iron ball, salt.
constexpr Spawn everything{true, true, true, true, true};
// The field order differs from the order of the lesson's states, where the iron ball comes second
// and the red bean third. Here only the glass marble is held back.
constexpr Spawn throughBigHoles{false, true, true, true, true};
// Red bean and iron ball are missing, so those two leave the big sieve only while it is shaken.
constexpr Spawn bigHolesAtRest{false, false, true, false, true};
// Iron balls and red beans are left out, so the small sieve is finished once millet and salt are
// gone, whatever else still lies in it.
constexpr Spawn throughSmallHoles{false, false, true, false, true};
constexpr Spawn ironOnly{false, false, false, true, false};
constexpr Spawn saltOnly{false, false, false, false, true};

struct Prompt {
    // Points to a string literal, so a Prompt can be copied and kept without owning the text.
    const char* text;
    EAUDIO_VOICE voice;
};

// The spoken and written prompt of each material state.
std::optional<Prompt> promptOf(int state) {
    // States other than the five materials give an empty optional; showPrompt and DistinguishFail
    // then leave out the prompt.
    switch (state) {
        case MainController::eGAME_GLASS_MARBLE:
            return Prompt{"유리 구슬을 분리하기 위한 도구를 찾아보세요.", eNA_10_01_02_01};
        case MainController::eGAME_IRON_BALL:
            return Prompt{"쇠구슬을 분리하기 위한 도구를 찾아보세요.", eNA_10_01_06_01};
        case MainController::eGAME_RED_BEAN: return Prompt{"팥을 분리하기 위한 도구를 찾아보세요.", eNA_10_01_10_01};
        case MainController::eGAME_MILLET: return Prompt{"좁쌀을 분리하기 위한 도구를 찾아보세요.", eNA_10_01_13};
        case MainController::eGAME_SALT: return Prompt{"소금을 분리하기 위한 도구를 찾아보세요.", eNA_10_01_16};
        default: return {};
    }
}

// Does nothing when no Text is found under the holder; the holder itself must be set.
void setText(const Ref<Node>& holder, const String& text) {
    if (const Ref<Text> label = holder->getInChildren<Text>()) label->setText(text);
}

// Each node is dereferenced without a check, so the references passed in must all be set.
void showAll(std::initializer_list<Ref<Node>> nodes, bool shown) {
    for (const Ref<Node>& node : nodes) node->setActive(shown);
}

}  // namespace

// Waking, the stage bar and the marker.

void MainController::wake() {
    StageController::wake();
    SetGameState(eGAME_NOT_INIT, false);
}

void MainController::onEnable() {
    StageController::onEnable();
    stopAllRoutines();
    // The event is reached through a static call and does not belong to this controller, so
    // onDisable has to take out the same pair of object and method; otherwise it would go on
    // calling a disabled controller.
    ImageTargetControllerCustom::OnTrackedChanged().add({this, &MainController::OnTrackedChanged});
}

void MainController::onDisable() {
    StageController::onDisable();
    stopAllRoutines();
    ImageTargetControllerCustom::OnTrackedChanged().remove({this, &MainController::OnTrackedChanged});
}

void MainController::OnTrackedChanged(bool tracked, bool setOnly) {
    useToolController->SetTrackState(tracked, setOnly);
}

void MainController::OnStageChanged(int StageNum) {
    // Only stage 1 is acted on, by entering the current state again. In a material state
    // beforeStateChange then records that same state as the one left, so ShowRemainObject lays the
    // table anew with what remains.
    if (StageNum != 1) return;
    PlayButtonSound();
    SetGameState(gameState, true);
}

void MainController::wireButtons() {
    onClick(buttonCloseExplain, {this, [this] {
                                     stageMenuController->ChangeStageMenu(1);
                                     panelRemainExplain->hide();
                                     showPrompt();
                                 }});
    const std::pair<Ref<Button>, EToolName> tools[] = {
        {buttonMenuToolBigEye, eBIG_EYE}, {buttonMenuToolSmallEye, eSMALL_EYE}, {buttonMenuToolMagnet, eMAGNET}};
    for (const auto& [button, tool] : tools) {
        // Button and tool are copied into the closure, because the array they come from is gone
        // once wireButtons returns. The button stays disabled after use, so a tool that failed
        // cannot be picked again until enterState enables all four.
        onClick(button, {this, [this, button, tool] {
                             panelAlertUseMenu->hide();
                             UseTool(tool);
                             button->interactable = false;
                         }});
    }
    onClick(buttonMenuToolFilteringBoiling, {this, [this] {
                                                 panelAlertUseMenu->hide();
                                                 // One button serves two tools: evaporation in the
                                                 // salt state, the filter in the other states. The
                                                 // filter can thus be chosen too early, and judge
                                                 // then turns the try down.
                                                 UseTool(gameState == eGAME_SALT ? eBOILING_READY : eFILTER_STIR);
                                                 buttonMenuToolFilteringBoiling->interactable = false;
                                             }});
    onClick(buttonAlertUseMenuClose, {this, [this] { panelAlertUseMenu->hide(); }});
    onClick(buttonCloseIndicate, {this, &MainController::closeIndicate});
    onClick(buttonAlertGestureClose, {this, [this] {
                                          audioTextController->StopVoice();
                                          showAll({panelAlertGesture, indicateBg, buttonToolName}, false);
                                          panelIndicate->show();
                                          // By now judge has counted the success, so the fifth one
                                          // gives 5 > 4 and brings the exit button; after the
                                          // first four the button for the next material is shown
                                          // instead.
                                          const bool allDone = toolUseCount > 4;
                                          buttonSelectMenuTool->node().setActive(!allDone);
                                          buttonExitGame->node().setActive(allDone);
                                          if (allDone) audioTextController->PlayVoiceAndText(eNA_10_01_19);
                                      }});
    // Adding one works because the material states are consecutive, as from eGAME_GLASS_MARBLE (3)
    // to eGAME_IRON_BALL (4). In the salt state a success brings the exit button instead of this
    // one.
    onClick(buttonSelectMenuTool, {this, [this] { SetGameState(gameState + 1, false); }});
    onClick(buttonExitGame, {this, &MainController::OpenQuit}, false);
    onClick(buttonMarkerless, {this, [this] {
                                   // Answers only during the marker search. Later on, entering
                                   // eGAME_MARKER_SUCCESS would wipe the learner's progress, since
                                   // that state clears the flags.
                                   if (gameState == eGAME_MARKER_RECOGNITION) startWithoutMarker();
                               }});
    onClick(buttonHome, {this, [this] { SetGameState(eGAME_MARKER_SUCCESS, true); }});
}

// The content stays where the controller puts it without the marker, in front of the camera.
Task<> MainController::startWithoutMarker() {
    // The state is entered and awaited between OnFound and OnLost, so its content is laid out
    // while the target counts as found. isGameStateLoaded stays false until the whole sequence is
    // over.
    isGameStateLoaded = false;
    imgTargetControllerMixture->OnFound();
    co_await SetGameState(eGAME_MARKER_SUCCESS, false);
    imgTargetControllerMixture->OnLost();
    isGameStateLoaded = true;
}

void MainController::showPrompt() {
    if (const std::optional<Prompt> prompt = promptOf(gameState)) {
        panelAlertUseText->setText(prompt->text);
        audioTextController->PlayVoiceAndText(prompt->voice);
    }
    panelAlertUseMenu->show();
    // After five successes there is nothing left to separate, so the tools are no longer offered.
    if (toolUseCount <= 4) panelMenuTool->show();
}

Task<> MainController::pollState() {
    // Before the marker search a sheet already in view shows nothing; the search finds it again.
    if (gameState == eGAME_NOT_INIT) imgTargetControllerMixture->HideChilden();
    if (gameState == eGAME_MARKER_RECOGNITION && imgTargetControllerMixture->Tracked) {
        co_await SetGameState(eGAME_MARKER_SUCCESS, false);
    } else if (gameState == eGAME_MARKER_SUCCESS && audioTextController->IsPlayEnd()) {
        // The first material is asked for only when the voice line started on entering
        // eGAME_MARKER_SUCCESS has run out.
        co_await SetGameState(eGAME_GLASS_MARBLE, false);
    }
    // Gestures and tools are both worked by finger, so gestures are held off during a drag, and
    // also as long as the marker is tracked.
    arGestureController->setEnabled(!imgTargetControllerMixture->Tracked && !useToolController->isMouseDragging);
}

// A change in the middle of an operation puts the tool back and ends what the tool had started.
void MainController::beforeStateChange() {
    // Empty until a first tool has been operated, and kept afterwards, so this also runs with the
    // tool already at rest, where it changes nothing. The controller is disabled before the
    // position is written, so that it does not move the tool again.
    if (currentMoveTool) {
        useToolController->setEnabled(false);
        currentMoveTool->setLocalPosition(startingPosMoveTool);
    }
    // Without this the loop of StartToolOperate could run on and judge the old tool against the
    // new state.
    stopAllRoutines();
    // Handed to ShowRemainObject by enterState, which needs to know where the lesson came from.
    previousState_ = gameState;
}

// The pouring beaker has no entry of its own, as UseTool shows the filter through the parent of
// filterStirTool in both of its passes.
List<Ref<Node>> MainController::toolParents() const {
    return {bigEyeTool->parent(), smallEyeTool->parent(), magnetTool->parent(), filterStirTool->parent(),
            boilingTool->parent()};
}

// Rebuilds the table from the distinguish flags. Between the success of the filter and that of the
// evaporation only salt water is left, so a beaker stands there and no grains are spawned;
// otherwise the beaker is hidden and the floor filled. Both zones are emptied first, so repeated
// calls do not pile up particles.
void MainController::layOutTable() {
    SpawnRemoveAll(spawnFloor);
    SpawnRemoveAll(spawnFloorUp);
    const bool onlySaltWater = solidsDone() && !distinguishSalt && distinguishSaltsReady;
    filterSuccessBeaker->setActive(onlySaltWater);
    if (!onlySaltWater) run(SpawnRandomly(spawnFloor, SelectTargetObject(false), 100, false));
}

Task<> MainController::enterState(int state) {
    const List<Ref<Button>> toolButtons = {buttonMenuToolBigEye, buttonMenuToolSmallEye, buttonMenuToolMagnet,
                                           buttonMenuToolFilteringBoiling};
    switch (state) {
        case eGAME_NOT_INIT:
            panelDialogue->hide();
            stageMenuController->node().hide();
            stageMenuController->ChangeStageMenu(0);
            showAll({Ref<Node>(buttonMute->node()), Ref<Node>(buttonUnmute->node()), Ref<Node>(buttonCapture->node()),
                     Ref<Node>(buttonHome->node()), panelQuitConfirm, canvasGame, panelIndicate, panelAlertUseMenu,
                     panelAlertGesture, panelMenuTool, filterSuccessBeaker, canvasIndicateStick, canvasIndicateBeaker},
                    false);
            imgTargetControllerMixture->HideChilden();
            arGestureController->setEnabled(false);
            useToolController->setEnabled(false);
            for (const Ref<Node>& parent : toolParents()) parent->hide();
            break;
        case eGAME_MARKER_RECOGNITION:
            stageMenuController->node().hide();
            stageMenuController->ChangeStageMenu(0);
            detailStageMenuController->ChangeStageMenu(0, "");
            buttonMute->node().show();
            buttonUnmute->node().hide();
            PlayBgm(true);
            buttonCapture->node().show();
            showAll({Ref<Node>(buttonHome->node()), panelQuitConfirm, panelIndicate, panelAlertUseMenu,
                     panelAlertGesture, panelMenuTool},
                    false);
            imgTargetControllerMixture->HideChilden();
            // Cleared before tracking is allowed, because pollState leaves this state as soon as
            // it reads Tracked as true; a value left from an earlier run would skip the search.
            imgTargetControllerMixture->Tracked = false;
            imgTargetControllerMixture->setIsTrackingPossible(true);
            panelMarker->show();
            audioTextController->PlayVoiceAndText(eNA_10_01_00);
            break;
        case eGAME_MARKER_SUCCESS:
            panelRemainExplain->hide();
            stageMenuController->node().show();
            stageMenuController->ChangeStageMenu(0);
            detailStageMenuController->ChangeStageMenu(0, "");
            // The whole progress is reset here, before the table is filled, so the home button
            // starts the lesson again with all five materials in the mixture.
            distinguishGlassMarble = distinguishRedBeans = distinguishMillets = distinguishIronBalls = distinguishSalt =
                distinguishSaltsReady = false;
            toolUseCount = 0;
            SpawnRemoveAll(spawnFloor);
            SpawnRemoveAll(spawnFloorUp);
            run(SpawnRandomly(spawnFloor, SelectTargetObject(false), 100, false));
            spawnFloor->node().show();
            for (const Ref<Node>& parent : toolParents()) parent->hide();
            showAll({filterSuccessBeaker, canvasIndicateStick, canvasIndicateBeaker,
                     Ref<Node>(buttonSelectMenuTool->node()), Ref<Node>(buttonExitGame->node()), indicateMagnet,
                     indicateFiltering, indicateBoiling},
                    false);
            for (const Ref<Button>& button : toolButtons) button->interactable = true;
            buttonHome->node().show();
            useToolController->setEnabled(false);
            showAll({panelMenuTool, panelMarker, panelIndicate, panelAlertUseMenu, panelAlertGesture}, false);
            audioTextController->PlayVoiceAndText(eNA_10_01_01);
            break;
        case eGAME_GLASS_MARBLE:
        case eGAME_IRON_BALL:
        case eGAME_RED_BEAN:
        case eGAME_MILLET:
        case eGAME_SALT: {
            stageMenuController->ChangeStageMenu(1);
            // Numbers the steps from 1: eGAME_GLASS_MARBLE is 3 and gives 1, eGAME_SALT is 7 and
            // gives 5.
            detailStageMenuController->ChangeStageMenu(state - 2, "");
            for (const Ref<Button>& button : toolButtons) button->interactable = true;
            useToolController->setEnabled(false);
            run(ShowRemainObject(previousState_));
            // One line for each material, in the order of the states: for eGAME_RED_BEAN the index
            // is 5 - 3 = 2, which picks eNA_10_01_09_01. A state added between them needs an entry
            // here too.
            const EAUDIO_VOICE voices[] = {eNA_10_01_02, eNA_10_01_05_01, eNA_10_01_09_01, eNA_10_01_12, eNA_10_01_15};
            audioTextController->PlayVoiceAndText(voices[state - eGAME_GLASS_MARBLE]);
            break;
        }
        default: break;
    }
    // No case awaits anything; this statement is what makes the function a coroutine, as its Task
    // type requires.
    co_return;
}

// The table shows only what is left, and the panel names it.
Routine MainController::ShowRemainObject(int beforeGameState) {
    stageMenuController->ChangeStageMenu(0);
    detailStageMenuController->ChangeStageMenu(0, "");
    // Entering eGAME_MARKER_SUCCESS has already filled the table with the full mixture, so the
    // work is not done twice.
    if (beforeGameState != eGAME_MARKER_SUCCESS) layOutTable();
    // The tools are put away, and a tool's hint with them, which would lie on the tools once they show again. So is
    // their menu, offered again when the panel closes, which the stage chosen again left under the panel's button.
    for (const Ref<Node>& parent : toolParents()) parent->hide();
    showAll({canvasIndicateStick, canvasIndicateBeaker, panelIndicate, panelAlertUseMenu, panelAlertGesture,
             panelMenuTool, indicateMagnet, indicateFiltering, indicateBoiling},
            false);
    for (const auto* list :
         {&listOutlineMagnet, &listOutlineFilteringStir, &listOutlineFilteringPour, &listOutlineBoiling}) {
        EnableOutline(*list, false);
    }
    canvasGame->show();
    // remainBean is the entry for the glass marble; the red beans have remainRedBean.
    remainBean->setActive(!distinguishGlassMarble);
    remainRedBean->setActive(!distinguishRedBeans);
    remainIronBall->setActive(!distinguishIronBalls);
    remainMillet->setActive(!distinguishMillets);
    remainSalt->setActive(!distinguishSalt);
    const bool anyLeft = !distinguishGlassMarble || !distinguishRedBeans || !distinguishIronBalls ||
                         !distinguishMillets || !distinguishSalt;
    // Once the last material is separated there is nothing to name, so choosing the stage again
    // then brings up no panel.
    if (anyLeft) panelRemainExplain->show();
    // The only point where the routine suspends, so everything above happens in one go.
    co_await endOfFrame();
}

// Setting a tool up.

void MainController::instruction(const String& text) {
    setText(indicateBg, text);
    indicateBg->show();
}

// Gives the node that the operation moves. Both boiling phases share one, while eNONE gives an
// empty reference that StartToolOperate would dereference, so a tool has to be chosen before
// operating starts.
Ref<Node> MainController::handleOf(EToolName tool) const {
    switch (tool) {
        case eBIG_EYE: return bigEyeTool;
        case eSMALL_EYE: return smallEyeTool;
        case eMAGNET: return magnetTool;
        case eFILTER_STIR: return filterStirTool;
        case eFILTER_POUR: return filterPourTool;
        case eBOILING_READY:
        case eBOILING: return boilingTool;
        default: return {};
    }
}

// Clears the table and sets the tool up without starting its work. That waits for closeIndicate,
// except for pouring, which StartToolOperate starts by itself. The tool's zones are emptied before
// they are filled, so a second try does not add to the particles of the first.
void MainController::UseTool(EToolName eToolName) {
    showAll({panelRemainExplain, panelMenuTool}, false);
    currentToolName = eToolName;
    SpawnRemoveAll(spawnFloor);
    SpawnRemoveAll(spawnFloorUp);
    filterSuccessBeaker->hide();
    stageMenuController->ChangeStageMenu(1);
    // toolUseCount holds the successes so far, so the first tool gives 1 and a failed try keeps
    // its number.
    detailStageMenuController->ChangeStageMenu(toolUseCount + 1, "혼합물 분리");
    showAll({Ref<Node>(buttonSelectMenuTool->node()), Ref<Node>(buttonExitGame->node()), indicateMagnet,
             indicateFiltering, indicateBoiling},
            false);
    // More kinds are still mixed together in these two states, so the small sieve asks for a count
    // of 10 instead of 30.
    const bool early = gameState == eGAME_GLASS_MARBLE || gameState == eGAME_IRON_BALL;
    const Ref<Collider> beakerBox = filterPourTool->get<Collider>();
    String name;
    switch (eToolName) {
        case eBIG_EYE:
            instruction("체를 움직이면\n체가 흔들리며 혼합물이 분리됩니다.");
            SpawnRemoveAll(spawnBigEye);
            run(SpawnRandomly(spawnBigEye, SelectTargetObject(false), 40, true));
            bigEyeTool->parent()->show();
            audioTextController->PlayVoiceAndText(eNA_10_01_03);
            name = "눈이 큰 체";
            break;
        case eSMALL_EYE:
            instruction("작은 체를 움직이면\n체가 흔들리며 혼합물이 분리됩니다.");
            SpawnRemoveAll(spawnSmallEye);
            run(SpawnRandomly(spawnSmallEye, SelectTargetObject(false), early ? 10 : 30, true));
            smallEyeTool->parent()->show();
            audioTextController->PlayVoiceAndText(eNA_10_01_05);
            name = "눈이 작은 체";
            break;
        case eMAGNET:
            instruction("자석을 움직이면\n혼합물이 분리됩니다.");
            SpawnRemoveAll(spawnMagnetBowl);
            SpawnRemoveAll(spawnMagnet);
            run(SpawnRandomly(spawnMagnetBowl, SelectTargetObject(false), gameState == eGAME_GLASS_MARBLE ? 14 : 20,
                              true));
            magnetTool->parent()->show();
            audioTextController->PlayVoiceAndText(eNA_10_01_07);
            name = "자석";
            break;
        case eFILTER_STIR:
        case eFILTER_POUR: {
            const bool stirring = eToolName == eFILTER_STIR;
            if (stirring) instruction("비커와 유리막대를 움직이면\n거름 장치를 통해 혼합물이 분리됩니다.");
            if (!stirring) indicateBg->hide();
            // spawnFilterBeaker1 keeps its grains from stirring to pouring; pour empties it when
            // it takes over.
            if (stirring) SpawnRemoveAll(spawnFilterBeaker1);
            SpawnRemoveAll(spawnFilterBeaker1_1);
            SpawnRemoveAll(spawnFilterBeaker2);
            if (stirring) {
                run(SpawnRandomly(spawnFilterBeaker1, SelectTargetObject(false), gameState < eGAME_MILLET ? 6 : 30,
                                  false));
            }
            filterStirTool->setActive(stirring);
            filterPourTool->show();
            // The beaker's collider is off while the rod is the handle and on for the pass in
            // which the beaker itself is carried.
            if (beakerBox) beakerBox->setEnabled(!stirring);
            filterBeaker1_1->hide();
            filterGlassWater->node().hide();
            filterBeaker2->show();
            // The z scale stands for the water level: 0.3 in the beaker being poured, 0 in the one
            // below. pour eases both from these values, so they have to be restored before each
            // run.
            filterBeaker1_1Water->setLocalScale(Vec3(1, 1, 0.3f));
            filterBeaker2Water->setLocalScale(Vec3(1, 1, 0));
            filterStirTool->parent()->show();
            if (stirring) audioTextController->PlayVoiceAndText(eNA_10_01_09);
            name = "거름장치";
            break;
        }
        case eBOILING_READY: {
            instruction(
                "증발 실험장치를 활용할 때에는 안전한 곳에서 해야합니다.\n실험을 위해 반드시 보안경과 실험 "
                "장갑을 착용해주세요.");
            SpawnRemoveAll(spawnBoil);
            Spawn dish = SelectTargetObject(false);
            // After filtering, the salt is dissolved, so no grains are laid in the dish yet; boil
            // spawns them under the same flag.
            if (distinguishSaltsReady) dish.salt = false;
            run(SpawnRandomly(spawnBoil, dish, 30, false));
            // An earlier run of boil leaves the other cap showing and the water hidden, so the
            // opening look is put back here.
            boilLampCapStart->show();
            boilWater->show();
            boilLampCapEnd->hide();
            alcholFire->stop();
            alcholSmoke->stop();
            boilingTool->parent()->show();
            audioTextController->PlayVoiceAndText(eNA_10_01_17);
            name = "증발 실험장치";
            break;
        }
        default: break;
    }
    setText(buttonToolName, name);
    buttonToolName->show();
    // Pouring follows stirring with no instruction to close, since startOperate is called straight
    // after this.
    if (eToolName != eFILTER_POUR) panelIndicate->show();
}

void MainController::blink(const List<Ref<Outline>>& list) {
    EnableOutline(list, true);
    blinking_ = run(BlinkOutline(list, 1.5f));
}

void MainController::closeIndicate() {
    audioTextController->StopVoice();
    indicateBg->hide();
    switch (currentToolName) {
        case eMAGNET:
            indicateMagnet->show();
            blink(listOutlineMagnet);
            break;
        case eFILTER_STIR:
            canvasIndicateStick->show();
            canvasIndicateBeaker->hide();
            indicateFiltering->show();
            blink(listOutlineFilteringStir);
            break;
        case eBIG_EYE:
        case eSMALL_EYE:
        case eBOILING_READY: break;
        // Reached with eBOILING when the hint shown by boil is closed. The routine is already
        // waiting for the igniter then, and going on would start a second one beside it.
        default: return;
    }
    startOperate();
}

void MainController::startOperate() {
    run(StartToolOperate());
    useToolController->SetTrackState(imgTargetControllerMixture->Tracked, true);
    // Enabling runs the controller's reset through onEnable, so each tool begins from a freshly
    // reset controller.
    useToolController->setEnabled(true);
}

// Working a tool, top to bottom: its loop, the tool home, the judgement.

Routine MainController::StartToolOperate() {
    audioTextController->StopVoice();
    panelIndicate->hide();
    currentMoveTool = handleOf(currentToolName);
    // Noted at the start, because both the end of this routine and beforeStateChange put the tool
    // back to exactly this place.
    startingPosMoveTool = currentMoveTool->localPosition();
    switch (currentToolName) {
        case eBIG_EYE: co_await sieve(spawnBigEye, throughBigHoles, bigHolesAtRest); break;
        // The braces make an empty optional here, not a set with no materials in it, so the small
        // sieve lets nothing through at rest.
        case eSMALL_EYE: co_await sieve(spawnSmallEye, throughSmallHoles, {}); break;
        case eMAGNET: co_await magnet(); break;
        case eFILTER_STIR: co_await stir(); break;
        case eFILTER_POUR: co_await pour(); break;
        case eBOILING_READY:
        case eBOILING: co_await boil(); break;
        default: co_return;
    }
    // The controller stays enabled until the tool has travelled home. Its onDisable resets it, so
    // switching it off sooner would cut into the way back.
    useToolController->EndStep();
    while (!useToolController->isMovedFirstPosition) co_await nextFrame();
    useToolController->setEnabled(false);
    currentMoveTool->setLocalPosition(startingPosMoveTool);
    // Stirring is not judged, as it only leads into the second pass. For that, startOperate runs
    // this routine anew under eFILTER_POUR, and the new run ends in judge.
    if (currentToolName != eFILTER_STIR) {
        judge();
        co_return;
    }
    EnableOutline(listOutlineFilteringStir, false);
    blink(listOutlineFilteringPour);
    UseTool(eFILTER_POUR);
    startOperate();
}

// What is smaller than the holes falls through while the sieve is shaken; the big sieve lets the finest through at
// rest too, more slowly.
Task<> MainController::sieve(Ref<SpawnZone> zone, Spawn shaking, std::optional<Spawn> atRest) {
    // Asks for one grain per pass. Shaken, the big sieve does so every 0.05 s, at rest every 0.07
    // s; the small one looks every 0.1 s and lets a grain go only if shaken. The loop ends on the
    // shaking set, so red beans or iron balls in the big sieve hold it open until they are shaken
    // through.
    while (!CheckEmptyRemainSpawn(zone, shaking)) {
        if (useToolController->isProceesing) {
            run(SpawnRemovePartial(zone, shaking, spawnFloorUp, 1, false, 0));
            if (atRest) co_await seconds(0.05f);
        } else if (atRest) {
            run(SpawnRemovePartial(zone, *atRest, spawnFloorUp, 1, false, 0));
            co_await seconds(0.02f);
            co_await seconds(0.05f);
        }
        if (!atRest) co_await seconds(0.1f);
    }
}

// Lowered into the bowl, the magnet takes up to five iron balls at a time; they stick to it.
Task<> MainController::magnet() {
    // With no iron ball in the bowl at the start this returns without any dragging, and the try
    // goes straight on to be judged.
    while (!CheckEmptyRemainSpawn(spawnMagnetBowl, ironOnly)) {
        if (useToolController->isProceesing) {
            run(SpawnRemovePartial(spawnMagnetBowl, ironOnly, spawnMagnet, Random::range(1, 5), true, 0));
        }
        co_await seconds(0.1f);
    }
    indicateMagnet->hide();
    EnableOutline(listOutlineMagnet, false);
}

Task<> MainController::stir() {
    canvasIndicateStick->show();
    canvasIndicateBeaker->hide();
    spawnFilterBeaker1_1->node().hide();
    spawnFilterBeaker2->node().hide();
    filterPourTool->show();
    filterStirTool->show();
    for (int count = 0; count < 30;) {
        // Counts only the passes in which the rod is being worked: 30 passes of 0.11 s, about 3.3
        // s of stirring. Letting go pauses the count without losing it.
        if (useToolController->isProceesing) ++count;
        co_await seconds(0.11f);
    }
}

// The beaker poured into the funnel: what the filter holds stays, the water runs through into the lower beaker.
Task<> MainController::pour() {
    canvasIndicateStick->hide();
    canvasIndicateBeaker->show();
    while (!useToolController->isProceedNext) co_await nextFrame();
    canvasIndicateBeaker->hide();
    EnableOutline(listOutlineFilteringPour, false);
    filterPourTool->hide();
    filterStirTool->hide();
    for (const Ref<SpawnZone>& zone : {spawnFilterBeaker1, spawnFilterBeaker1_1, spawnFilterBeaker2})
        SpawnRemoveAll(zone);
    spawnFilterBeaker1_1->node().hide();
    spawnFilterBeaker2->node().hide();
    // The zone is still hidden while it fills, so the grains are not seen appearing. Filling gets
    // one second and is then stopped, so nothing more is added once the grains start moving on to
    // the lower beaker.
    const RoutineHandle filling =
        run(SpawnRandomly(spawnFilterBeaker1_1, SelectTargetObject(true), gameState < eGAME_MILLET ? 6 : 30, true));
    co_await seconds(1);
    filling.stop();
    SpawnRemoveAll(spawnFilterBeaker1);
    filterBeaker1_1->show();
    spawnFilterBeaker1_1->node().show();
    co_await nextFrame();
    run(SpawnRemovePartial(spawnFilterBeaker1_1, everything, spawnFilterBeaker2, 30, false, 0.03f));
    spawnFilterBeaker2->node().show();
    filterGlassWater->setBlendShapeWeight(0, 0);
    filterGlassWater->setBlendShapeWeight(1, 0);
    filterGlassWater->node().show();
    const float start = Time::now();
    for (float e = 0; e < 9; e = Time::now() - start) {
        // Weight 1 falls from 100 to 0 in the first three seconds, passing 50 at 1.5 s, and then
        // rises again: at 6.5 s it is 100 * 3.5 / 7 = 50. Weight 0 falls alongside it and is left
        // alone after the third second.
        filterGlassWater->setBlendShapeWeight(1, e < 3 ? 100 - 100 * e / 3 : 100 * (e - 3) / 7);
        if (e < 3) filterGlassWater->setBlendShapeWeight(0, 100 - 100 * e / 3);
        const float dt = Time::delta();
        // Covers the share dt of the remaining way in each frame, which leaves about 5 percent of
        // it after three seconds; setting the end value below closes that gap. The min keeps a
        // frame longer than a second from overshooting.
        filterBeaker1_1Water->setLocalScale(filterBeaker1_1Water->localScale() +
                                            (Vec3(1, 0, 0) - filterBeaker1_1Water->localScale()) * std::min(dt, 1.f));
        if (e > 3.1f) {
            filterBeaker1_1Water->setLocalScale(Vec3(1, 0, 0));
            filterBeaker1_1->hide();
        }
        if (e > 3) {
            filterBeaker2Water->setLocalScale(filterBeaker2Water->localScale() +
                                              (Vec3(1, 1, 1) - filterBeaker2Water->localScale()) * std::min(dt, 1.f));
        }
        co_await nextFrame();
    }
    SpawnRemoveAll(spawnFilterBeaker1_1);
    spawnFilterBeaker1_1->node().hide();
    filterGlassWater->node().hide();
    // The easing only comes close to its goal, so the full level is set outright at the end.
    filterBeaker2Water->setLocalScale(Vec3(1, 1, 1));
}

// The igniter lights the lamp; the water boils away and the salt it held is left in the dish, jumping as it dries.
Task<> MainController::boil() {
    blink(listOutlineBoiling);
    instruction("점화기를 터치해주세요.");
    // From here on closeIndicate starts nothing, while judge and handleOf treat this name like
    // eBOILING_READY.
    currentToolName = eBOILING;
    panelIndicate->show();
    indicateBoiling->show();
    audioTextController->PlayVoiceAndText(eNA_10_01_11);
    // An earlier run hid the igniter, and UseTool shows only its parent, so it is shown again
    // here.
    boilingTool->show();
    while (!useToolController->isProceedNext) co_await nextFrame();
    panelIndicate->hide();
    // The lamp is lit: its hint would go on asking for the igniter to the lesson's end.
    indicateBoiling->hide();
    alcholFire->play();
    // Counted from the lighting of the lamp, the steps fall at 1 s, 2 s, 4 s and 6.1 s, when the
    // salt starts to jump. It goes on for 3.2 + 5.4 = 8.6 s, so the fire stops at 14.7 s.
    co_await seconds(1);
    boilingTool->hide();
    co_await seconds(1);
    boilAnimator->setTrigger("Boil");
    co_await seconds(2);
    alcholSmoke->play();
    if (audioClipSaltPop) audioSource->playOneShot(audioClipSaltPop, 2);
    co_await seconds(2.1f);
    // UseTool left the salt out of the dish under this same flag, so it is not there twice.
    if (distinguishSaltsReady) run(SpawnRandomly(spawnBoil, saltOnly, 30, true));
    saltPop_ = run(SpawnSaltPop(spawnBoil));
    co_await seconds(3.2f);
    if (audioClipSaltPop) audioSource->playOneShot(audioClipSaltPop, 5);
    co_await seconds(5.4f);
    boilLampCapStart->hide();
    boilWater->hide();
    alcholFire->stop();
    alcholSmoke->stop();
    saltPop_.stop();
    boilLampCapEnd->show();
}

// Each tool is right for one material, and only while that material is asked for and still in the mixture.
void MainController::judge() {
    // For example, the magnet used in eGAME_GLASS_MARBLE gives true && false: the flag stays down
    // and DistinguishFail runs, although the iron balls have left the bowl. In eGAME_IRON_BALL the
    // same work succeeds and toolUseCount goes from 1 to 2.
    bool success = false;
    switch (currentToolName) {
        case eBIG_EYE:
            audioTextController->PlayVoiceAndText(eNA_10_01_04);
            success = !distinguishGlassMarble && gameState == eGAME_GLASS_MARBLE;
            // Joined with the old value, so a failed repeat cannot take back a success already
            // made.
            distinguishGlassMarble = distinguishGlassMarble || success;
            break;
        case eSMALL_EYE:
            audioTextController->PlayVoiceAndText(eNA_10_01_11_01);
            success =
                distinguishGlassMarble && distinguishIronBalls && !distinguishRedBeans && gameState == eGAME_RED_BEAN;
            distinguishRedBeans = distinguishRedBeans || success;
            break;
        case eMAGNET:
            audioTextController->PlayVoiceAndText(eNA_10_01_08);
            success = !distinguishIronBalls && gameState == eGAME_IRON_BALL;
            distinguishIronBalls = distinguishIronBalls || success;
            break;
        case eFILTER_POUR:
            audioTextController->PlayVoiceAndText(eNA_10_01_14);
            success = distinguishGlassMarble && distinguishIronBalls && distinguishRedBeans && !distinguishMillets &&
                      !distinguishSalt && gameState == eGAME_MILLET;
            // Filtering settles the millet but leaves the salt in the water. The second flag marks
            // that stage, and evaporation cannot succeed without it.
            if (success) distinguishMillets = distinguishSaltsReady = true;
            break;
        case eBOILING_READY:
        case eBOILING:
            audioTextController->PlayVoiceAndText(eNA_10_01_18);
            success = solidsDone() && !distinguishSalt && distinguishSaltsReady && gameState == eGAME_SALT;
            if (success) {
                distinguishSalt = true;
                distinguishSaltsReady = false;
            }
            break;
        default: break;
    }
    if (!success) {
        run(DistinguishFail());
        return;
    }
    ++toolUseCount;
    panelAlertGesture->show();
}

Routine MainController::DistinguishFail() {
    panelAlertUseText->setText("혼합물이 분리되지 않았습니다.\n다시 분리해 보세요!");
    panelAlertUseMenu->show();
    audioTextController->PlayVoiceAndText(eNA_10_01_04_01);
    // The blinking is stopped before the outlines are switched off, or it would go on working on
    // them.
    blinking_.stop();
    for (const auto* list :
         {&listOutlineMagnet, &listOutlineFilteringStir, &listOutlineFilteringPour, &listOutlineBoiling}) {
        EnableOutline(*list, false);
    }
    while (panelAlertUseMenu->active()) co_await nextFrame();
    // The panel has been closed by now. The state has not changed, so the same material is asked
    // for again, this time by voice alone.
    if (const std::optional<Prompt> prompt = promptOf(gameState)) audioTextController->PlayVoiceAndText(prompt->voice);
    spawnFloor->node().show();
    filterSuccessBeaker->hide();
    for (const Ref<Node>& parent : toolParents()) parent->hide();
    showAll({canvasIndicateStick, canvasIndicateBeaker, Ref<Node>(buttonSelectMenuTool->node())}, false);
    panelMenuTool->show();
    // UseTool had emptied the floor; the mixture is laid out again from the flags, which a failure
    // leaves as they were.
    layOutTable();
}

}  // namespace vq::app::e141001038
