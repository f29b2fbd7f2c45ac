/*
 * Runs a timed journey of a water drop through a balsam plant, from the falling drop through root
 * and stem to the leaves and out again. A state change ends in enterState, which sets the stage
 * menu and starts one Play routine. Most of those routines show their scene, place the player,
 * speak, wait a fixed time and then call SetGameState with the state that follows. The mode
 * choice, the first look at the balsam and the choice of a leaf wait for the pupil instead. The
 * flags isSelectLeafLeft, isPhotoSynthesisExecuted and isTranspirationExecuted carry the choices
 * from one state to the next. The minimap and the pop sounds are small helpers beside this.
 */
#include "lessons/e16/e161001050/balsam_journey.h"

#include "frameworks/stage_menu/moves.h"

namespace vq::app::e161001050 {

namespace {

using Minimap = MinimapController::EArrowPosition;
using Mc = MainController;

// Shared by the stem's entrance and the choice of a leaf, so both show the stem from the same
// point.
constexpr Vec3 leafChoicePose{-2.66f, 4, 13};
// Where the player stands in the travel space, for the way to the stem and for the way to a leaf
// alike.
constexpr Vec3 travelPose{174.9f, -35.3f, 0};

}  // namespace

// The minimap: a mark for the place, and its map for a few seconds.

void MinimapController::ShowAndHideArrow(EArrowPosition eArrowPosition) {
    // This takes the maps away and drops the pending hide, but leaves the last mark lit until
    // another place is marked.
    if (eArrowPosition == EArrowPosition::eNONE) return HideCanvasMinimap();
    // The places count from 1 and the lists from 0: a place with the value 3 uses mark 2. The
    // error message adds the 1 back, so it names the place's own value.
    const int index = int(eArrowPosition) - 1;
    if (!listImageArrow.hasIndex(index)) return logError("No minimap mark {0}", index + 1);
    for (const Ref<Image>& mark : listImageArrow) mark->node().hide();
    listImageArrow[index]->node().show();
    // A place may do without a map, by a short list or an empty entry, and then just its mark
    // lights up. The mark itself is required.
    if (listTransformMinimap.hasIndex(index) && listTransformMinimap[index]) {
        listTransformMinimap[index]->node().show();
    }
    // Scheduled by name, since that name is what HideCanvasMinimap cancels. Renaming the method
    // means changing both strings.
    callLater("HideCanvasMinimap", 4);
}

// The first of two hides pending cancels the other, so a map shown twice in four seconds goes with the first.
void MinimapController::HideCanvasMinimap() {
    // A hide called directly also removes the timed one, which could otherwise close a map opened
    // shortly afterwards.
    cancelCalls("HideCanvasMinimap");
    for (const Ref<UiRect>& map : listTransformMinimap) {
        if (map) map->node().hide();
    }
}

// One event for the whole program, created at the first call. Whatever pops and whoever plays the
// sound meet here without knowing each other.
RandomPopSoundEvent& RandomPopSound::OnRandomPopSound() {
    static RandomPopSoundEvent event;
    return event;
}

// Being disabled counts as the pop, so hiding a parent node sounds it just as hiding the object
// itself does.
void RandomPopSound::onDisable() {
    try {
        OnRandomPopSound().raise();
    } catch (const std::exception&) {
        // a pop that cannot be heard takes nothing else with it
    }
}

// The journey.

void MainController::wake() {
    StageController::wake();
    // This tap is what leads on from the recognition state, whose routine sets no next state. The
    // trigger accepts it while BalsamOutlineInteractive has it enabled.
    balsamModel->get<EventTrigger>()->clicked.add({this, [this](Shared<PointerEvent>) {
                                                       PlayButtonSound();
                                                       go(eGAME_FALLING_INTRODUCE);
                                                   }});
    SetupLeafDirectionEntry(leafLeftModel->get<EventTrigger>(), true);
    SetupLeafDirectionEntry(leafRightModel->get<EventTrigger>(), false);
}

// The side is copied into the handler and stored before the state changes, because entering
// eGAME_VR_STEM_TO_LEAF reads isSelectLeafLeft to decide where the travel ends.
void MainController::SetupLeafDirectionEntry(Ref<EventTrigger> eventTrigger, bool isLeafLeft) {
    eventTrigger->clicked.add({this, [this, isLeafLeft](Shared<PointerEvent>) {
                                   PlayButtonSound();
                                   isSelectLeafLeft = isLeafLeft;
                                   go(eGAME_VR_STEM_TO_LEAF);
                               }});
}

void MainController::start() {
    buttonMute->node().show();
    buttonUnmute->node().hide();
    SetGameState(eGAME_INIT, false);
    // The mode choice stays hidden during the introduction, and onIntroEnded brings it back.
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->hide();
    StageController::start();
}

void MainController::onIntroEnded() {
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->show();
}

void MainController::onEnable() {
    StageController::onEnable();
    RandomPopSound::OnRandomPopSound().add({this, &MainController::PlayPopSound});
}

// The pop event is static and outlives this controller, so the handler must be taken off with the
// same object and method that onEnable added. Otherwise the event would keep a handler to a
// controller that may be gone.
void MainController::onDisable() {
    StageController::onDisable();
    RandomPopSound::OnRandomPopSound().remove({this, &MainController::PlayPopSound});
}

void MainController::update() {
    StageControllerOf<int>::update();
    if (!Input::keyDown(Key::Escape)) return;
    PlayButtonSound();
    QuitProgramConfirm();
}

// In stereo the program quits at once, without the confirmation panel. Escape and both exit
// buttons come through here.
void MainController::QuitProgramConfirm() {
    if (Stereo::enabled()) return QuitProgram();
    panelQuitConfirm->show();
}

void MainController::PlayPopSound() {
    // Pops stay silent up to and including the recognition state. The comparison relies on the
    // state values rising in the order of the journey.
    if (!audioSource || gameState <= eGAME_BALSAM_RECOGNITION) return;
    const Shared<AudioClip> pops[] = {audioClipPop1, audioClipPop2, audioClipPop3};
    // The draw must give 1, 2 or 3, which become the indexes 0 to 2, so the upper bound of 4 has
    // to stay exclusive. A clip that is not set plays nothing.
    if (const Shared<AudioClip>& pop = pops[Random::range(1, 4) - 1]) audioSource->playOneShot(pop, 1);
}

void MainController::wireButtons() {
    // The two mode buttons make their click sound inside chooseMode, before the state changes.
    onClick(button3D, {this, [this] { chooseMode(button3D, false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(buttonHMD, true); }}, false);
    onClick(buttonExit, {this, &Mc::QuitProgramConfirm});
    onClick(buttonMenuExit, {this, &Mc::QuitProgramConfirm});
    onClick(buttonMenuPrev, {this, [this] {
                                 // Stepping back subtracts one, so the state values must stay
                                 // consecutive and in playing order. The recognition state is the
                                 // exception: there the way back is the mode choice, with the
                                 // player returned to the origin.
                                 if (gameState != eGAME_BALSAM_RECOGNITION) return go(gameState - 1);
                                 player->setLocalPosition(Vec3());
                                 player->setLocalRotation(Quat());
                                 vrModeSelect->ShowModeSelect();
                                 SetGameState(eGAME_INIT, false);
                             }});
    onClick(buttonMenuHome, {this, [this] { go(eGAME_BALSAM_RECOGNITION); }});
    // Starts the journey afresh: with both flags cleared, both leaves count as not yet visited.
    // The menu's home button above returns to the same state but keeps the flags.
    onClick(buttonHome, {this, [this] {
                             isPhotoSynthesisExecuted = isTranspirationExecuted = false;
                             go(eGAME_BALSAM_RECOGNITION);
                         }});
    // The menu's two buttons do what a tap on the leaf models does: photosynthesis stands for the
    // left leaf, transpiration for the right one.
    for (const bool left : {true, false}) {
        onClick(left ? buttonMenuPhotoSynthesis : buttonMenuTranspiration, {this, [this, left] {
                                                                                isSelectLeafLeft = left;
                                                                                go(eGAME_VR_STEM_TO_LEAF);
                                                                            }});
    }
    // The button is shown once both leaves have been visited, and it leads to the closing part of
    // the journey.
    onClick(buttonNext, {this, [this] {
                             buttonMenuTranspiration->node().hide();
                             go(eGAME_VR_TRANSPIRATION);
                         }});
    onClick(buttonStartClose, {this, [this] { panelStart->hide(); }});
    onClick(buttonCapture, {this, [this] { run("capture", capture()); }}, false);
}

Task<> MainController::chooseMode(Ref<Button> button, bool hmd) {
    // Locked until the state change and the choice of mode are through, so a second press cannot
    // start another change while the first is awaited.
    button->interactable = false;
    PlayButtonSound();
    co_await SetGameState(eGAME_BALSAM_RECOGNITION);
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    button->interactable = true;
}

// The base's handler of the same button has played the shutter and taken the screen.
Routine MainController::capture() {
    // The lock of 0.3 seconds keeps quick repeated presses from taking a row of pictures.
    buttonCapture->interactable = false;
    co_await seconds(0.3f);
    buttonCapture->interactable = true;
}

void MainController::OnStageChanged(int StageNum) {
    // Stages count from 1: stage 2 reads states[1] and opens at the stem's entrance. Any number
    // outside 1 to 3 is ignored without a sound. The order matches the numbers that enterState
    // gives to ChangeStageMenu.
    static const int states[] = {eGAME_BALSAM_RECOGNITION, eGAME_VR_STEM_ENTER, eGAME_VR_LEAF_SELECT};
    if (StageNum < 1 || StageNum > 3) return;
    PlayButtonSound();
    go(states[StageNum - 1]);
}

// Helpers of the steps.

void MainController::show(std::initializer_list<Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes) node->show();
}

void MainController::hide(std::initializer_list<Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes) node->hide();
}

// With clearToSky false the camera keeps its present way of clearing and just the sky material
// changes. Without a current environment the material is not set.
void MainController::sky(const Shared<Material>& material, bool clearToSky) {
    if (clearToSky) Camera::main()->clear = CameraClear::Sky;
    if (const Ref<Environment> environment = Environment::current()) environment->sky = material;
}

// Also turns the player to face straight ahead. A step that needs another direction has to set its
// rotation after this call or do without it.
void MainController::pose(Vec3 position) {
    player->setLocalPosition(position);
    player->setLocalRotation(Quat());
}

void MainController::arrow(EArrowTargetRenderer target) {
    // The enum value is the index into the list, so the list filled in the scene must keep the
    // enum's order. A value beyond its end is logged and the arrow keeps its former target.
    const int index = int(target);
    if (!listLookTargetObj.hasIndex(index)) return logError("No look target {0}", index);
    arrowDirectionController->SetTargetObj(listLookTargetObj[index]);
}

void MainController::arrowRect(EArrowTargetRectTransform target) {
    // Works as arrow does, but for targets on the interface, which have their own enum and their
    // own list.
    const int index = int(target);
    if (!listLookTargetRect.hasIndex(index)) return logError("No look target rectangle {0}", index);
    arrowDirectionController->SetTargetRect(listLookTargetRect[index]);
}

MinimapController::EArrowPosition MainController::chosenLeaf() const {
    return isSelectLeafLeft ? Minimap::eLEAF_LEFT : Minimap::eLEAF_RIGHT;
}

void MainController::leafTriggers(bool on) {
    leafLeftModel->get<EventTrigger>()->setEnabled(on);
    leafRightModel->get<EventTrigger>()->setEnabled(on);
}

// Switches the tap and its visible sign together, so the balsam glows while it can be tapped. The
// starting width of 0.5 is also the smallest width of BlinkOutline, so the blinking begins without
// a jump.
void MainController::BalsamOutlineInteractive(bool enable) {
    balsamModel->get<EventTrigger>()->setEnabled(enable);
    for (const Ref<Outline>& outline : listBalsamOutline) {
        outline->width = enable ? 0.5f : 0;
        outline->setEnabled(enable);
    }
    if (enable) run(BlinkOutline(listBalsamOutline, 1.5f));
}

// Despite its name, lerpSpeed is a length in seconds. With 1.5, one round takes about 5 seconds:
// 1.5 to widen, 1 to rest, 1.5 to narrow and 1 to rest.
Routine MainController::BlinkOutline(List<Ref<Outline>> listOutline, float lerpSpeed) {
    // The loop below reads the first outline, so an empty list must end here.
    if (listOutline.empty()) co_return;
    // The first outline's node stands for the whole list. It is checked once a round, so the
    // routine may run on for some seconds after the node is hidden.
    while (listOutline[0]->node().activeInHierarchy()) {
        const float maxWidth = 3, minWidth = 0.5f;
        for (const auto [from, to] : {std::pair{minWidth, maxWidth}, std::pair{maxWidth, minWidth}}) {
            for (LerpClock clock{.seconds = lerpSpeed}; !clock.advance(); co_await nextFrame()) {
                for (const Ref<Outline>& outline : listOutline) outline->width = lerp(from, to, clock.share());
            }
            co_await seconds(1);
        }
    }
}

Routine MainController::LerpPlayerPosition(Vec3 newPosition, float lerpSpeed) {
    return LerpPosition(player, newPosition, lerpSpeed);
}

Routine MainController::LerpPlayerRotation(Quat newRotation, float lerpSpeed) {
    return LerpRotation(player, newRotation, lerpSpeed);
}

// The state routine.

void MainController::leaveState() {
    // Clears what the steps put on stage, so that a step needs to show just its own things. An
    // object newly shown by a step belongs in this list too. Not covered are objHideSlice,
    // leafSelect, the next button and the menu's two leaf buttons, which the states set
    // themselves.
    hide({spaceBalsamGarden,
          spaceTravel,
          spaceLeaf,
          spaceLeafExit,
          objWatering,
          objGround,
          objFalling,
          objIntroduce,
          objAbsorb,
          objRoot,
          objStem,
          objExit,
          objLeafInside,
          waterDropLeaf,
          waterDropLeafInside,
          objPhotoSynthesis,
          objTranspirationReadyMove,
          objTranspirationReady,
          objTranspiration,
          panelStart,
          panelSelectLeaf,
          canvasWaterMoveArrow});  // the stem's, in the garden: only the stem's entrance shows it
    minimap(Minimap::eNONE);
    BalsamOutlineInteractive(false);
}

// The models become tappable together with their signs. The water arrow goes because it belongs to
// the stem's entrance.
void MainController::openLeafChoice() {
    canvasWaterMoveArrow->hide();
    leafSelect->show();
    leafTriggers(true);
}

void MainController::closeLeafChoice() {
    hide({canvasWaterMoveArrow, leafSelect});
    leafTriggers(false);
}

// The routines are started with run and not awaited, so entering a state finishes at once while
// its scene plays on. The state to follow is passed in from here, which keeps the order of the
// journey readable in this one switch.
Task<> MainController::enterState(int state) {
    switch (state) {
        case eGAME_INIT:
            stageMenuController->ChangeStageMenu(1);
            canvasSelectMode->show();
            hide({panelStart, panelSelectLeaf});
            arrowDirectionController->SetTargetObj({});
            break;
        case eGAME_BALSAM_RECOGNITION:
            canvasSelectMode->hide();
            stageMenuController->ChangeStageMenu(1);
            PlayBgm(true);
            run(PlayBalsamRecognition());
            break;
        case eGAME_FALLING_INTRODUCE:
            panelStart->hide();
            run(PlayFallingAndIntroduce(eGAME_VR_ROOT_ABSORB));
            break;
        case eGAME_VR_ROOT_ABSORB: run(PlayRootAbsorb(eGAME_VR_ROOT_UP)); break;
        case eGAME_VR_ROOT_UP: run(PlayRootUp(eGAME_VR_ROOT_TO_STEM)); break;
        case eGAME_VR_ROOT_TO_STEM:
            stageMenuController->ChangeStageMenu(1);
            run(PlayRootTravel(eGAME_VR_STEM_ENTER, 5));
            break;
        case eGAME_VR_STEM_ENTER:
            leafTriggers(false);
            // leaveState does not hide these buttons, so they would still stand here after a jump
            // back from the choice of a leaf.
            hide({&buttonNext->node(), panelSelectLeaf, &buttonMenuPhotoSynthesis->node(),
                  &buttonMenuTranspiration->node()});
            stageMenuController->ChangeStageMenu(2);
            run(PlayStemEnter(eGAME_VR_STEM_TO_STEM));
            break;
        case eGAME_VR_STEM_TO_STEM: run(PlayStemTravel(eGAME_VR_LEAF_SELECT, 3)); break;
        case eGAME_VR_LEAF_SELECT: {
            stageMenuController->ChangeStageMenu(3);
            sky(skyBoxNormal);
            // A leaf not yet visited blinks. After photosynthesis alone, the left arrow rests, the
            // right one still blinks, and the next button stays hidden.
            blinkArrowLeft->blinkStart = !isPhotoSynthesisExecuted;
            blinkArrowRight->blinkStart = !isTranspirationExecuted;
            show({&buttonMenuPhotoSynthesis->node(), &buttonMenuTranspiration->node()});
            if (const Ref<BlinkEffect> blink = buttonMenuPhotoSynthesis->node().get<BlinkEffect>()) {
                blink->blinkStart = !isPhotoSynthesisExecuted;
            }
            if (const Ref<BlinkEffect> blink = buttonMenuTranspiration->node().get<BlinkEffect>()) {
                blink->blinkStart = !isTranspirationExecuted;
            }
            // With both leaves visited the arrow points to the next button and the request to
            // choose a leaf is gone. The leaves remain open, so either can be visited again.
            const bool both = isPhotoSynthesisExecuted && isTranspirationExecuted;
            buttonNext->node().setActive(both);
            arrowRect(both ? EArrowTargetRectTransform::eNEXT_BUTTON : EArrowTargetRectTransform::eARROW);
            panelSelectLeaf->setActive(!both);
            openLeafChoice();
            show({spaceBalsamGarden, objStem});
            objHideSlice->hide();
            pose(leafChoicePose);
            voice(eNA_24_01_04);
            break;
        }
        case eGAME_VR_STEM_TO_LEAF:
            panelSelectLeaf->hide();
            closeLeafChoice();
            hide({waterDropLeaf, waterDropLeafInside});
            stageMenuController->ChangeStageMenu(3);
            // The left leaf leads to eGAME_VR_LEAF and on to photosynthesis, the right one to the
            // preparation of transpiration. Both ways return to the choice of a leaf.
            run(PlayStemTravel(isSelectLeafLeft ? eGAME_VR_LEAF : eGAME_VR_TRANSPIRATION_READY, 5));
            break;
        case eGAME_VR_LEAF:
            stageMenuController->ChangeStageMenu(3);
            run(PlayVrLeaf(eGAME_VR_PHOTO_SYNTHESIS));
            break;
        case eGAME_VR_PHOTO_SYNTHESIS:
            stageMenuController->ChangeStageMenu(3);
            run(PlayVrPhotoSynthesis(eGAME_VR_LEAF_SELECT));
            break;
        case eGAME_VR_TRANSPIRATION_READY:
            stageMenuController->ChangeStageMenu(3);
            run(PlayVrTranspirationReady(eGAME_VR_LEAF_SELECT));
            break;
        case eGAME_VR_TRANSPIRATION:
            stageMenuController->ChangeStageMenu(3);
            run(PlayVrTranspiration(eGAME_VR_END));
            break;
        case eGAME_VR_END:
            stageMenuController->ChangeStageMenu(3);
            run(PlayVrEnd());
            break;
        default: break;
    }
    // Nothing above awaits, so this statement is what makes the function a coroutine that yields a
    // Task.
    co_return;
}

// The steps.

Routine MainController::PlayBalsamRecognition() {
    sky(skyBoxNormal);
    show({spaceBalsamGarden, objWatering, objHideSlice, panelStart});
    pose({0, 53, -80});
    arrow(EArrowTargetRenderer::eBALSAMS);
    voice(eNA_24_01_00);
    // The balsam becomes tappable after 11 seconds. No next state is set here: the tap handler
    // from wake leads on.
    co_await seconds(11);
    BalsamOutlineInteractive(true);
}

Routine MainController::PlayFallingAndIntroduce(int nextGameState) {
    sky(skyBoxNormal);
    arrow(EArrowTargetRenderer::eWATERDROP_FALLING);
    minimap(Minimap::eFALLING);
    show({spaceBalsamGarden, objHideSlice, objFalling});
    pose({0, 4, -2});
    co_await nextFrame();
    // The ground appears after 6 seconds in all, just as the player starts down towards it. The
    // whole step lasts about 15.5 seconds.
    co_await seconds(4);
    co_await seconds(2);
    objGround->show();
    run(LerpPlayerPosition({-3, -18.5f, -1}, 2.3f));
    co_await seconds(1.5f);
    // This is the point where PlayRootAbsorb places the player, so the change of state does not
    // make the view jump.
    run(LerpPlayerPosition({-6, -18.5f, -0.5f}, 1.5f));
    co_await seconds(2);
    arrow(EArrowTargetRenderer::eWATERDROP_INTRODUCE);
    minimap(Minimap::eINTRODUCE);
    sky(skyBoxPlant, false);
    objFalling->hide();
    objIntroduce->show();
    voice(eNA_24_01_01);
    co_await seconds(6);
    SetGameState(nextGameState, false);
}

Routine MainController::PlayRootAbsorb(int nextGameState) {
    sky(skyBoxPlant);
    arrow(EArrowTargetRenderer::eWATERDROP_ABSORB);
    // The ground was shown in the step before, but leaveState hides it, so it is shown again.
    show({spaceBalsamGarden, objGround, objAbsorb, objHideSlice});
    pose({-6, -18.5f, -0.5f});
    co_await seconds(5);
    SetGameState(nextGameState);
}

Routine MainController::PlayRootUp(int nextGameState) {
    sky(skyBoxPlant);
    arrow(EArrowTargetRenderer::eWATERDROP_ROOT);
    minimap(Minimap::eROOT);
    show({spaceBalsamGarden, objRoot});
    objHideSlice->hide();
    pose({-2.4f, -8, 13});
    voice(eNA_24_01_02);
    co_await seconds(2.6f);
    // The player first moves forward, z from 13 to 14, and then up, y from -8 to -7.5. The waits
    // repeat the numbers given to the moves, so one is meant to end as the next begins. The step
    // takes 7.1 seconds.
    run(LerpPlayerPosition({-2.4f, -8, 14}, 1.3f));
    co_await seconds(1.3f);
    run(LerpPlayerPosition({-2.4f, -7.5f, 14}, 3.2f));
    co_await seconds(3.2f);
    SetGameState(nextGameState);
}

void MainController::travel(bool rootToStem) {
    sky(skyBoxPlant);
    arrow(rootToStem ? EArrowTargetRenderer::eWATERDROP_ROOT_TO_STEM : EArrowTargetRenderer::eWATERDROP_STEM_TO_LEAF);
    // One travel space serves both ways. leaveState does not touch these two objects, so both are
    // set here and just the fitting one shows.
    objRootToStem->setActive(rootToStem);
    objStemToLeaf->setActive(!rootToStem);
    spaceTravel->show();
    pose(travelPose);
    voice(eTRAVEL_MOVE_UP);
}

Routine MainController::PlayRootTravel(int nextGameState, float playSeconds) {
    travel(true);
    co_await seconds(playSeconds);
    SetGameState(nextGameState);
}

Routine MainController::PlayStemEnter(int nextGameState) {
    sky(skyBoxPlant);
    arrow(EArrowTargetRenderer::eWATERDROP_STEM);
    minimap(Minimap::eSTEM);
    spaceBalsamGarden->show();
    objHideSlice->hide();
    show({objStem, canvasWaterMoveArrow});
    // leaveState leaves the leaf signs alone, so they are hidden here in case the pupil comes back
    // from the choice of a leaf.
    leafSelect->hide();
    pose(leafChoicePose);
    voice(eNA_24_01_03);
    co_await seconds(7.4f);
    SetGameState(nextGameState);
}

Routine MainController::PlayStemTravel(int nextGameState, float playSeconds) {
    travel(false);
    co_await seconds(playSeconds);
    SetGameState(nextGameState);
}

Routine MainController::PlayVrLeaf(int nextGameState) {
    sky(skyBoxPlant);
    arrow(EArrowTargetRenderer::eWATERDROP_LEAF);
    pose({0, -8, 24});
    show({spaceLeaf, objLeafInside, waterDropLeaf});
    minimap(chosenLeaf());
    voice(eNA_24_01_05);
    co_await seconds(4.3f);
    // For the left leaf the step ends here after 4.3 seconds, and co_return keeps the rest from
    // running. Otherwise the player moves inside the leaf for another 7.2 seconds, 11.5 in all.
    if (isSelectLeafLeft) {
        SetGameState(nextGameState);
        co_return;
    }
    run(LerpPlayerPosition({0, 0, 3}, 1));
    arrow(EArrowTargetRenderer::eWATERDROP_LEAF_INSIDE);
    player->setLocalRotation(Quat());
    waterDropLeaf->hide();
    waterDropLeafInside->show();
    voice(eNA_24_01_06);
    co_await seconds(7.2f);
    SetGameState(nextGameState);
}

Routine MainController::PlayVrPhotoSynthesis(int nextGameState) {
    sky(skyBoxPlant);
    arrow(EArrowTargetRenderer::eWATERDROP_LEAF);
    show({spaceLeaf, objPhotoSynthesis});
    pose({0, 0, 3});
    arrowRect(EArrowTargetRectTransform::ePHOTOSYNTHESIS);
    voice(eNA_24_01_07);
    co_await seconds(23.4f);
    // Set before the state changes, because the choice of a leaf reads the flag on entry for its
    // blinking and for the next button.
    isPhotoSynthesisExecuted = true;
    SetGameState(nextGameState);
}

Routine MainController::PlayVrTranspirationReady(int nextGameState) {
    sky(skyBoxPlant, false);
    // Set directly and not through pose, which would turn the player straight ahead. The later
    // move changes the position alone, so the turn of 21.14 degrees holds for the whole step.
    player->setLocalPosition({99.17f, 6.5f, 24.1f});
    player->setLocalRotation(Quat::euler({0, 21.14f, 0}));
    arrow(EArrowTargetRenderer::eWATERDROP_TRANSPIRATION_READY_MOVE);
    show({objTranspirationReadyMove, spaceLeafExit});
    minimap(chosenLeaf());
    co_await seconds(5.41f);
    player->setLocalPosition({129, 18.4f, 33.64f});
    objTranspirationReadyMove->hide();
    objTranspirationReady->show();
    arrow(EArrowTargetRenderer::eWATERDROP_TRANSPIRATION_READY);
    voice(eNA_24_01_08);
    co_await seconds(21.3f);
    // As with photosynthesis, the flag must be set before the choice of a leaf is entered. It
    // comes after 5.41 and 21.3 seconds, 26.71 in all.
    isTranspirationExecuted = true;
    SetGameState(nextGameState);
}

Routine MainController::PlayVrTranspiration(int nextGameState) {
    // The same place as at the end of the preparation, but now facing straight ahead.
    pose({129, 18.4f, 33.64f});
    arrow(EArrowTargetRenderer::eWATERDROP_TRANSPIRATION);
    show({objTranspiration, spaceLeafExit});
    minimap(chosenLeaf());
    sky(skyBoxNormal, false);
    co_await seconds(2.5f);
    voice(eTRAVEL_MOVE_UP);
    co_await seconds(1);
    SetGameState(nextGameState);
}

Routine MainController::PlayVrEnd() {
    show({spaceBalsamGarden, objHideSlice, objExit});
    // Uses the world position and rotation, where the other steps use local ones. The player
    // starts out looking along the vertical and is then turned to the closing view.
    player->setPosition({-6, 11.7f, 21.6f});
    player->setRotation(Quat::euler({90, 0, 0}));
    run(LerpPlayerRotation(Quat::euler({0, -235.7f, 0}), 1));
    co_await seconds(1);
    // Mark, arrow and narration wait one second, the number also given to the turn. No state
    // follows, so the journey rests here until the pupil uses a button.
    minimap(Minimap::eEXIT);
    arrow(EArrowTargetRenderer::eWATERDROP_END);
    voice(eNA_24_01_09);
}

}  // namespace vq::app::e161001050
