/*
 * Runs a trip through the tropics as a chain of states: a button, the stage bar or the back key
 * asks for a state, and after a fade the scene is cleared and set up anew. What a stage does over
 * time, such as drives, flashing and pop-ups, runs as routines that are kept in a list so that the
 * next change can stop them. Locking the buttons stops routines too, so handlers lock first and
 * start new routines afterwards. Several routines wait for the narration to fall silent before
 * they show the next thing. The rain has its own component, where the level of the sunlight
 * decides how many showers fall.
 */
#include "lessons/e16/e162002075/tropics_trip.h"

namespace vq::app::e162002075 {
namespace {

// clang-format off
const String startWords = "<color=#4affca>열대 기후로 여행을 떠나자!</color>\n\n<size=32>열대기후에서 볼 수 있는 기후를 선택해서 투어를 함께해 보세요.</size>";
const String shiftingWords = "<color=#4affca>화전농업</color>\n열대기후의 일부 지역에서 불을 놓아 삼림을 제거하고 남은 재를 비료로 사용하여 농작물을 재배하는 농업";
// clang-format on
const String seasonToRain = "<size=45>우기로 변경하기</size>";
const String seasonToDry = "<size=45>건기로 변경하기</size>";
// The herd's path along z, with the step taken once per frame: 177 units at 0.35 make about 506
// frames, so its speed follows the frame rate.
constexpr float herdStart = -60, herdEnd = 117, herdStep = 0.35f;

// Each crop's lines, the first played at once.
const std::array<std::initializer_list<ENUM_AUDIO>, 4> cropLines{{
    {EA_22_02_09},
    {EA_22_02_10, EA_22_02_10_01},
    {EA_22_02_11, EA_22_02_11_01, EA_22_02_11_02},
    {EA_22_02_12, EA_22_02_12_01, EA_22_02_12_02},
}};

}  // namespace

// The rain.

void RainController::ResetRain() {
    // A sweep still running would go on changing the light and the volume after the reset, so it
    // is stopped first.
    stopAllRoutines();
    strengthIndex = 0;
    for (const Ref<Node>& shower : listSystems) shower->hide();
    flSunLightIntensity = 1.28f;
    audioSource->volume = 0;
    sunLight->intensity = 1.28f;
    audioSource->loop = true;
    audioSource->play();
}

// Stops a sweep in progress before starting the other, so that two never pull the light in
// opposite directions. The new sweep goes on from the stored light level. The number of showers
// comes from that level, not from `i`.
void RainController::UpdateActiveSystem(int i, bool upAndDown) {
    stopAllRoutines();
    strengthIndex = i;
    run(upAndDown ? CoSunLightUp() : CoSunLightDown());
}

// With the default range the light goes from 1.28 to 0.4 in about 44 steps of 0.2 seconds, close
// to 9 seconds in all. The volume climbs from 0 to about 0.22 meanwhile.
Routine RainController::CoSunLightDown() {
    audioSource->volume = 0;
    while (flSunLightIntensity > flSunLightIntensityMin) {
        flSunLightIntensity -= 0.02f;
        sunLight->intensity = flSunLightIntensity;
        audioSource->volume += 0.005f;
        co_await seconds(0.2f);
        showers();
    }
}

// The volume starts at 0.2 whatever it was before, and reaches zero after about 40 of the 44 steps
// of a full sweep; the clamp keeps it from going negative in the remaining ones.
Routine RainController::CoSunLightUp() {
    audioSource->volume = 0.2f;
    while (flSunLightIntensity < flSunLightIntensityMax) {
        flSunLightIntensity += 0.02f;
        sunLight->intensity = flSunLightIntensity;
        audioSource->volume = std::max(0.f, audioSource->volume - 0.005f);
        co_await seconds(0.2f);
        showers();
    }
}

// The darker the sky, the more showers fall.
void RainController::showers() {
    const float light = sunLight->intensity;
    // The last step up can overshoot the maximum by a rounding error. The showers are then left as
    // they are, which is already none, since they all stop above 1.08.
    if (light > flSunLightIntensityMax) return;
    // On the way down from 1.28 the first shower starts about 10 steps in, the second after 20 and
    // the third after 30, that is, roughly 2, 4 and 6 seconds after the start.
    const int falling = light <= 0.68f ? 3 : light <= 0.88f ? 2 : light <= 1.08f ? 1 : 0;
    for (int i = 0; i < listSystems.size(); ++i) listSystems[i]->setActive(i < falling);
}

// Start-up, buttons and the back key.

void MainController::wake() {
    StageController::wake();
    // Sizes and places are recorded here, before a pop-up grows or a panel is moved for the
    // viewer. Both are later computed or restored from these records, so they have to be taken
    // before the first state is set up.
    for (const Ref<Node>& popUp : popUpListCrop) popUpScales_.add(popUp->localScale());
    const Ref<Node> next = buttonNext->node().parent();
    nextOnTheScreen_ = next->localPosition();
    nextTurnOnTheScreen_ = next->localRotation();
    seasonOnTheScreen_ = canvasRain->localPosition();
    seasonTurnOnTheScreen_ = canvasRain->localRotation();
    // The order matters: placeSideButtons() takes entry 0 for the row of crops and entry 1 for
    // their cards.
    for (const Ref<Node>& crops : {canvasCrop, popUpCrop})
        cropsOnTheScreen_.add({crops->localPosition(), crops->localRotation()});
}

void MainController::start() {
    buttonMute->node().show();
    buttonUnmute->node().hide();
    heavyRainJungleMapnav->updateUpAxis = false;
    dryRainySeasonMapnav->updateUpAxis = false;
    StageController::start();
    run(StartGame());
}

// The change of state isn't awaited, so its own one-second delay runs beside the one here. The
// choice of mode is shown by this routine, as entering the first state doesn't show it.
Routine MainController::StartGame() {
    canvasSelectMode->hide();
    canvasIntro->show();
    co_await seconds(2);
    fadeOutController->StartFadeAnim();
    SetGameState(eTROPICS_INIT);
    co_await seconds(1);
    canvasIntro->hide();
    canvasSelectMode->show();
}

void MainController::update() {
    StageController::update();
    if (Input::keyDown(Key::Escape)) backKey();
}

// Goes without lock(), so the routines of the current stage run on through the fade until
// resetScene() stops them.
Task<> MainController::backKey() { co_await SetGameState(eTROPICS_INIT); }

void MainController::wireButtons() {
    onClick(button3D,
            {this,
             [this] {
                 button3D->interactable = false;
                 lock();
                 PlayButtonSound();
                 vrModeSelect->SelectMode3D();
                 mode3D->show();
                 goAwaited(eTROPICS_START, button3D);
             }},
            false);
    onClick(buttonHMD,
            {this,
             [this] {
                 PlayButtonSound();
                 buttonHMD->interactable = false;
                 lock();
                 vrModeSelect->SelectModeHMD();
                 canvasSelectMode->hide();
                 fadeOutController->StartFadeAnim();
                 mode3D->hide();
                 SetGameState(eTROPICS_START);
                 buttonHMD->interactable = true;
             }},
            false);
    onClick(buttonMenuExit,
            {this,
             [this] {
                 lock();
                 PlayButtonSound();
                 QuitProgramConfirm();
             }},
            false);
    onClick(buttonExit, {this, &MainController::QuitProgramConfirm});
    for (const auto& [menu, state] : {std::pair{buttonMenuHome, eTROPICS_START},
                                      {buttonReturnFirst, eTROPICS_START},
                                      {buttonMenuHeavyRainJungle, eTROPICS_HeavyRainJungle},
                                      {buttonMenuDryRainySeason, eTROPICS_DryRainySeason},
                                      {buttonMenuAgriculture, eTROPICS_Agriculture},
                                      {buttonMenuTourism, eTROPICS_Tourism},
                                      {btnSmoke, eTROPICS_Agriculture_1}}) {
        onClick(menu, {this, [this, state] { go(state); }}, false);
    }
    // Which stage follows depends on the state at the moment of the press. The first farm state
    // has no entry, because the way on from there is the smoke button; the default case therefore
    // gives the button back itself, where the others leave that to goAwaited().
    onClick(buttonNext,
            {this,
             [this] {
                 lock();
                 PlayButtonSound();
                 buttonNext->interactable = false;
                 switch (gameState) {
                     case eTROPICS_HeavyRainJungle: goAwaited(eTROPICS_DryRainySeason, buttonNext); break;
                     case eTROPICS_DryRainySeason: goAwaited(eTROPICS_Agriculture, buttonNext); break;
                     case eTROPICS_Agriculture_1: goAwaited(eTROPICS_Tourism, buttonNext); break;
                     case eTROPICS_Tourism: goAwaited(eTROPICS_START, buttonNext); break;
                     default: buttonNext->interactable = true;
                 }
             }},
            false);
    // Pressing one of the first three dots swaps the fourth red dot for the yellow one. The fourth
    // and the yellow dot both start the drive, so whichever of the two is showing leads on.
    for (int i = 0; i < std::min(3, buttonRedDot.size()); ++i) {
        onClick(buttonRedDot[i], {this, [this] {
                                      if (buttonRedDot.size() > 3) buttonRedDot[3]->node().hide();
                                      buttonYellowDot->node().show();
                                  }});
    }
    if (buttonRedDot.size() > 3) {
        onClick(buttonRedDot[3],
                {this,
                 [this] {
                     stage(CoHeavyRainJungle());
                     for (const Ref<Button>& dot : buttonRedDot) dot->node().hide();
                 }},
                false);
    }
    onClick(buttonYellowDot,
            {this,
             [this] {
                 stage(CoHeavyRainJungle());
                 for (int i = 0; i < std::min(3, buttonRedDot.size()); ++i) buttonRedDot[i]->node().hide();
                 buttonYellowDot->node().hide();
             }},
            false);
    // With `inTheRain` true, a press passes false to the rain, which lets it come, changes the
    // label to the dry season and clears the flag; the next press does the reverse. The lock comes
    // first because it would stop SeasonDelay() if that were already running.
    onClick(btnSeasonSwitch,
            {this,
             [this] {
                 lock();
                 rainController->UpdateActiveSystem(2, !inTheRain);
                 SeasonSwitchText->setText(inTheRain ? seasonToDry : seasonToRain);
                 inTheRain = !inTheRain;
                 stage(SeasonDelay());
             }},
            false);
    for (int i = 0; i < btnListCrop.size(); ++i) onClick(btnListCrop[i], {this, [this, i] { openCrop(i); }}, false);
}

// The order is needed: the routine that gives the buttons back is started after everything else
// has been stopped, or it would be stopped as well. The kept handles belong to routines that have
// just ended, so they are dropped.
void MainController::lock() {
    stopAllRoutines();
    stageRoutines_.clear();
    run(ButtonInteractableOn());
}

void MainController::go(EGameState state, bool locks) {
    if (locks) lock();
    PlayButtonSound();
    SetGameState(state);
}

// The button comes back also when the change fails.
Task<> MainController::goAwaited(EGameState state, Ref<Button> disabled) {
    // The destructor runs when the coroutine leaves its body, whether SetGameState() returned or
    // threw. The button is held by value, so it stays valid while the coroutine is suspended.
    struct Again {
        Ref<Button> button;
        ~Again() {
            if (button) button->interactable = true;
        }
    } again{disabled};
    co_await SetGameState(state);
}

// Stage numbers count from 1: 2 gives the dry and rainy season, for example. Any number outside 1
// to 4 locks the buttons but changes no state.
void MainController::OnStageChanged(int StageNum) {
    lock();
    static constexpr std::array stages{eTROPICS_HeavyRainJungle, eTROPICS_DryRainySeason, eTROPICS_Agriculture,
                                       eTROPICS_Tourism};
    if (StageNum >= 1 && StageNum <= 4) SetGameState(stages[StageNum - 1]);
}

// In the viewer there is no question: the lesson quits at once. On the screen the reticle is
// hidden while the panel is up, and CancelQuit() brings it back.
void MainController::QuitProgramConfirm() {
    if (Stereo::enabled()) return QuitProgram();
    panelQuitConfirm->show();
    vizoReticlePoint->hide();
}

void MainController::CancelQuit() {
    StageController::CancelQuit();
    vizoReticlePoint->show();
}

// The first pass switches the buttons off at once, the second switches them on two seconds later.
// A new lock within that time stops this routine before its second pass and starts the two seconds
// again.
Routine MainController::ButtonInteractableOn() {
    for (const bool on : {false, true}) {
        if (on) co_await seconds(2);
        // The bar lies in the 3D view, and makes its buttons when that first shows; the viewer never opens it.
        if (stageMenuController->node().activeInHierarchy()) {
            const List<Ref<Button>>& stages = stageMenuController->listStageButton;
            if (stages.size() < 4) logError("The stage menu has {0} buttons, not 4", stages.size());
            for (int i = 0; i < std::min(4, stages.size()); ++i) stages[i]->interactable = on;
        }
        for (const Ref<Button>& locked : button) locked->interactable = on;
    }
}

// Changes of state.

Task<> MainController::SetGameState(EGameState state) {
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    // The state is set before the reset because placeSideButtons(), which the reset calls, reads
    // it to choose the height of the way on. Until this line, handlers still see the old state.
    gameState = state;
    resetScene();
    enter(state);
}

// Brings back one common starting point, from which enter() shows just what its state needs.
// Whatever a stage shows, hides or counts has to be undone here, or it carries over into the next
// stage.
void MainController::resetScene() {
    for (const RoutineHandle& routine : stageRoutines_) routine.stop();
    stageRoutines_.clear();
    canvasSelectMenu->hide();
    space->show();
    buttonNext->node().hide();
    modeCommon->show();
    PanelDialogue->hide();
    for (const Ref<Node>& map : {heavyRainJungleMap, dryRainySeasonMap, agricultureMap, tourismMap}) map->hide();
    narration()->AudioStop();
    rainController->ResetRain();
    canvasWorld->hide();
    for (const Ref<Button>& dot : buttonRedDot) dot->node().show();
    buttonYellowDot->node().hide();
    canvasRain->hide();
    placeSideButtons();
    // Label, flag and weather have to agree: the rain was reset to dry above, so the next press
    // must offer and bring the rain.
    SeasonSwitchText->setText(seasonToRain);
    inTheRain = true;
    canvasSmoke->hide();
    canvasCrop->hide();
    for (const Ref<Node>& field : {tropicalFarming_1, tropicalFarming_2, tropicalFarming_3, tropicalFarming_4}) {
        field->hide();
    }
    for (const Ref<Node>& fire : {campfireLOD1, campfireLOD2, whiteSmokeLOD1, whiteSmokeLOD2}) fire->show();
    popUpCrop->hide();
    for (const Ref<Node>& popUp : popUpListCrop) popUp->hide();
    // Undoes openCrop(), which stops an opened crop from taking presses.
    for (const Ref<Button>& crop : btnListCrop) {
        if (const Ref<Image> image = crop->node().get<Image>()) image->raycastTarget = true;
    }
    count = 0;
    lionZebra->hide();
    audioSource->stop();
}

void MainController::enter(EGameState state) {
    switch (state) {
        case eTROPICS_INIT:
            // Out of the stage's car, whose map the reset has hidden and the camera with it.
            seat(space->parent());
            pointNone();
            audioSource->stop();
            audioSource->setClip({});
            audioSource->loop = false;
            PanelDialogue->hide();
            canvasSelectMenu->hide();
            stageMenuController->node().hide();
            buttonReturnFirst->node().hide();
            break;
        case eTROPICS_START:
            seat(space->parent());
            vizoReticlePoint->show();
            buttonReturnFirst->node().show();
            narration()->AudioStop();
            PlayBgm(false);
            canvasSelectMode->hide();
            canvasSelectMenu->show();
            space->hide();
            buttonNext->node().hide();
            for (const Ref<Button>& menu :
                 {buttonMenuHeavyRainJungle, buttonMenuDryRainySeason, buttonMenuAgriculture, buttonMenuTourism}) {
                menu->interactable = true;
            }
            stageMenuController->node().show();
            stageMenuController->ChangeStageMenu(0);
            showDialogue(startWords);
            point(eTROPICS_MENU);
            narrate({EA_22_01});
            break;
        // Shows the dots and speaks the introduction, but leaves the map hidden: the drive waits
        // for a dot to be pressed.
        case eTROPICS_HeavyRainJungle:
            seat(node().parent());
            canvasWorld->show();
            lightStage(1);
            narrate({EA_22_02_01, EA_22_02_01_01, EA_22_02_01_02});
            break;
        case eTROPICS_DryRainySeason: stage(CoStartDryRainySeason()); break;
        case eTROPICS_Agriculture:
            seat(agricultureMapDriverPosition);
            agricultureMap->show();
            vizoReticlePoint->show();
            tropicalFarming_1->show();
            stage(WhiteSmokeParticle());
            lightStage(3);
            canvasSmoke->show();
            stage(Flash());
            showDialogue("<size=32>전통적으로 얌, 카사바 등을 재배했으며, 커피, 사탕수수, 바나나 등도 재배</size>");
            point(WhiteSmokeBtn);
            narrate({EA_22_02_05, EA_22_02_05_01, EA_22_02_05_02});
            break;
        // Follows the first farm state and keeps the pupil's seat from there, changing the
        // direction of view alone. The map has to be shown again because the reset hid it. The
        // turn of -60 degrees matches the yaw at which placeSideButtons() stands the crops in the
        // viewer.
        case eTROPICS_Agriculture_1:
            agricultureMap->show();
            vizoReticlePoint->show();
            tropicalFarming_1->hide();
            tropicalFarming_2->show();
            canvasSmoke->hide();
            player->setEuler({0, -60, 0});
            narrate({EA_22_02_06});
            stage(ShiftingCultivation());
            point(NextBtn);
            break;
        case eTROPICS_Tourism: stage(CoStartTourism()); break;
    }
}

// The words of the stages.

void MainController::stage(Routine routine) { stageRoutines_.add(run(std::move(routine))); }

// The first line plays at once and the rest are queued behind it, so the order of the list is the
// order of speech. An empty list does nothing.
void MainController::narrate(std::initializer_list<ENUM_AUDIO> lines) {
    bool first = true;
    for (const ENUM_AUDIO line : lines) {
        std::exchange(first, false) ? narration()->AudioNowPlay(line) : narration()->AudioPlayListAdd(line);
    }
}

// While the narration is busy.
Routine MainController::untilQuiet() {
    while (narration()->IsPlayEnd()) co_await seconds(0.1f);
}

void MainController::point(EArrowTargetPlacard entry) {
    // An entry without a target is logged, and the arrow keeps the one it had.
    if (int(entry) >= listLookTargetRect.size()) return logError("No look target {0}", int(entry));
    arrowDirectionController->SetTargetRect(listLookTargetRect[entry]);
}

void MainController::pointNone() {
    arrowDirectionController->targetRenderer = {};
    arrowDirectionController->targetPlacard = {};
}

void MainController::seat(Ref<Node> position) {
    player->attachTo(position);
    player->setLocalPosition({});
    player->setLocalRotation(Quat::identity);
}

// Puts the car back at its start on each visit; otherwise the next drive would begin where the
// last one ended.
void MainController::placeCar(Ref<Node> car, Vec3 position, Vec3 euler) {
    car->setLocalPosition(position);
    car->setLocalEuler(euler);
}

// Does nothing while the 3D view is hidden, as it is after the viewer has been chosen.
void MainController::lightStage(int stage) {
    if (mode3D->active()) stageMenuController->ChangeStageMenu(stage);
}

void MainController::showDialogue(const String& text) {
    PanelDialogue->show();
    dialogueText->setText(text);
}

// The other crops' pop-ups go first, so that one pressed while another grows leaves none behind.
void MainController::placeSideButtons() {
    // Runs at each reset, so the places follow the mode in use at that moment. On the screen the
    // recorded places are restored, which also undoes an earlier move for the viewer.
    const Ref<Node> next = buttonNext->node().parent();
    if (!Stereo::enabled()) {
        next->setLocalPosition(nextOnTheScreen_);
        next->setLocalRotation(nextTurnOnTheScreen_);
        canvasRain->setLocalPosition(seasonOnTheScreen_);
        canvasRain->setLocalRotation(seasonTurnOnTheScreen_);
        for (int i = 0; i < cropsOnTheScreen_.size(); ++i) {
            const Ref<Node> crops = i == 0 ? canvasCrop : popUpCrop;
            crops->setLocalPosition(cropsOnTheScreen_[i].first);
            crops->setLocalRotation(cropsOnTheScreen_[i].second);
        }
        return;
    }
    // Turned to the sides as on the screen, each ran past an eye's edge. Below the resting line of sight, the way on
    // a little to the right and the season switch under it a little to the left, each lies whole in both eyes; on the
    // farm, where the crops and their cards lie ahead, the way on stands above the cards.
    const auto place = [](Node& panel, float yaw, float drop, float far = 2.6f) {
        // Places a panel on a sphere around a point 1.6 above the origin and tilts it to match its
        // direction. A positive drop lowers it, a negative one raises it. With yaw 6, drop 9 and
        // distance 2.6 it stands at about x 0.27, y 1.19, z 2.55; with drop -19 its y is about
        // 2.45.
        constexpr float eyes = 1.6f;
        const float y = toRadians(yaw), d = toRadians(drop);
        panel.setLocalPosition(
            {far * std::sin(y) * std::cos(d), eyes - far * std::sin(d), far * std::cos(y) * std::cos(d)});
        panel.setLocalEuler({drop, yaw, 0});
    };
    place(*next, 6, gameState == eTROPICS_Agriculture_1 ? -19 : 9);
    place(*canvasRain, -6, 19);
    // Turned further left, the row of crops ran past each eye's left edge: it and its cards stand ahead of the pupil
    // turned to the field, below the way on, and far enough to lie whole in each eye from 4:3 to 2:1.
    place(*canvasCrop, -60, 17, 4);
    place(*popUpCrop, -60, -0.3f, 4);
}

// The index serves the buttons, the pop-ups and `cropLines` alike, so all three must keep the same
// order. The lock stops the growth and the timer of the crop opened before, whose card would then
// stay up; that is why the other cards are hidden here.
void MainController::openCrop(int i) {
    if (i >= popUpListCrop.size()) return logError("No pop-up for crop {0}", i);
    lock();
    PlayButtonSound();
    for (const Ref<Node>& other : popUpListCrop) {
        if (other != popUpListCrop[i]) other->hide();
    }
    popUpListCrop[i]->show();
    popUpCrop->show();
    stage(BiggerPopUp(popUpListCrop[i]));
    narrate(cropLines[i]);
    // Started after narrate(), because this routine hides the card as soon as the narration is
    // silent; started earlier, it could find silence and close the card at once.
    stage(SetTimerCrop(popUpListCrop[i]));
    if (const Ref<Image> image = btnListCrop[i]->node().get<Image>()) image->raycastTarget = false;
    // Compares before counting, so the first three crops see 0, 1 and 2, and the fourth sees 3 and
    // brings up the way on. Switching off the image's raycast target above keeps an opened crop
    // from being counted again.
    if (count++ == 3) {
        nextButtonText->setText("<size=36>열대기후에서의 관광 살펴보기</size>");
        buttonNext->node().show();
    }
}

// The stages' routines.

Routine MainController::CoHeavyRainJungle() {
    narrate({EA_22_02_01_03});
    co_await seconds(0.5f);
    co_await untilQuiet();
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    canvasWorld->hide();
    // The old view is gone only after the one-second fade, so the canvas, the car and the seat are
    // changed here and not before it.
    placeCar(heavyRainJungleMapCar, heavyRainJungleDefaultCarPosition, {0, -90, 0});
    seat(heavyRainJungleMapDriverPosition);
    heavyRainJungleMap->show();
    co_await seconds(1);
    audioSource->playClip(audioCar);
    heavyRainJungleMapnav->setDestination(heavyRainJungleNavPoint->position());
    // The drive is given a fixed twelve seconds. Nothing asks whether the car has arrived, so a
    // change of route or speed needs this time adjusted to match.
    co_await seconds(12);
    audioSource->stop();
    point(NextBtn);
    narrate({EA_22_02_02, EA_22_02_02_01, EA_22_02_02_02});
    // The rain needs nearly 9 seconds to reach its full strength. The way on appears after 6, at
    // about the time the third shower sets in.
    rainController->UpdateActiveSystem(2, false);
    co_await seconds(6);
    nextButtonText->setText("<size=36>건기와 우기가 번갈아 \n나타나는 곳 살펴보기</size>");
    buttonNext->node().show();
}

Routine MainController::CoStartDryRainySeason() {
    placeCar(dryRainySeasonMapCar, dryRainySeasonMapDefaultCarPosition, {-0.026f, 90, 0.599f});
    seat(dryRainySeasonMapDriverPosition);
    dryRainySeasonMap->show();
    lightStage(2);
    co_await seconds(1);
    dryRainySeasonMapnav->setDestination(dryRainySeasonMapNavPoint->position());
    audioSource->playClip(audioCar);
    co_await seconds(12);
    audioSource->stop();
    point(NextBtn);
    narrate({EA_22_02_04, EA_22_02_04_01, EA_22_02_04_02});
    // The season switch and the way on stay hidden until the narration has finished.
    co_await untilQuiet();
    canvasRain->show();
    nextButtonText->setText("<size=36>열대기후에서의\n농업 살펴보기</size>");
    buttonNext->node().show();
}

// Hides the switch for slightly longer than a full sweep of the light takes, so the weather has
// settled before it can be changed again.
Routine MainController::SeasonDelay() {
    canvasRain->hide();
    co_await seconds(9);
    canvasRain->show();
}

// Never ends by itself: lock() or the next reset stops it.
Routine MainController::Flash() {
    for (;;) {
        imgSmokePoint->node().hide();
        co_await seconds(1);
        imgSmokePoint->node().show();
        co_await seconds(1);
    }
}

// Each visit's pop-up grows to one and a half times the size it had when the lesson began.
Routine MainController::BiggerPopUp(Ref<Node> obj) {
    // The progress is kept in members that every growth shares, so two pop-ups must not grow at
    // once; the lock in openCrop() sees to that.
    growStart = 0;
    growEnd = 1.5f;
    time = 0;
    const int index = popUpListCrop.indexOf(obj);
    // Starting from the recorded size keeps growth from adding up: a second opening from the
    // current size would give 2.25 times the original instead of 1.5. A pop-up that isn't in the
    // list grows from the size it has.
    const Vec3 scale = index >= 0 && index < popUpScales_.size() ? popUpScales_[index] : obj->localScale();
    while (time <= timeToLerp) {
        time += Time::delta() / timeToLerp;
        // With `timeToLerp` at 1, a time of 0.5 gives 0.75 of the recorded size. The last frame
        // can carry the time past 1, and the clamp then holds the size at 1.5.
        obj->setLocalScale(scale * (growStart + (growEnd - growStart) * std::min(time, 1.f)));
        co_await nextFrame();
    }
}

// The card's time on the screen is the length of its narration, however many lines the crop has.
Routine MainController::SetTimerCrop(Ref<Node> obj) {
    obj->show();
    co_await untilQuiet();
    obj->hide();
    popUpCrop->hide();
}

Routine MainController::CoStartTourism() {
    placeCar(tourismMapCar, tourismMapDefaultCarPosition, {0, 52.946f, 0});
    seat(tourismMapDriverPosition);
    tourismMap->show();
    lightStage(4);
    co_await seconds(1);
    tourismMapnav->setDestination(tourismMapNavPoint->position());
    audioSource->playClip(audioCar);
    co_await seconds(12);
    audioSource->stop();
    point(NextBtn);
    narrate({EA_22_02_13, EA_22_02_14, EA_22_02_15});
    nextButtonText->setText("<size=36>시작화면으로\n돌아가기</size>");
    buttonNext->node().show();
    // The herd passes again and again until a lock or a reset stops the routine, so nothing placed
    // after this loop would run.
    for (;;) {
        lionZebra->show();
        lionZebra->setLocalPosition({-45, 0, herdStart});
        while (lionZebra->localPosition().z < herdEnd) {
            co_await endOfFrame();
            lionZebra->setLocalPosition(lionZebra->localPosition() + Vec3(0, 0, herdStep));
        }
        co_await seconds(0.1f);
    }
}

Routine MainController::WhiteSmokeParticle() {
    whiteSmoke1->play();
    whiteSmoke2->play();
    co_await nextFrame();
}

// The narration sets the pace of the farming cycle: each field stays until its lines have been
// spoken, and fields are swapped a second into a fade. A lock on the way ends the sequence where
// it stands.
Routine MainController::ShiftingCultivation() {
    co_await seconds(2);
    co_await untilQuiet();
    showDialogue(shiftingWords);
    narration()->AudioPlayListAdd(EA_22_02_06_01);
    narration()->AudioPlayListAdd(EA_22_02_06_02);
    co_await untilQuiet();
    for (const Ref<Node>& fire : {campfireLOD1, campfireLOD2, whiteSmokeLOD1, whiteSmokeLOD2}) fire->hide();
    co_await seconds(1);
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    PanelDialogue->hide();
    tropicalFarming_2->hide();
    tropicalFarming_3->show();
    narrate({EA_22_02_07, EA_22_02_07_01, EA_22_02_07_02});
    co_await untilQuiet();
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    tropicalFarming_3->hide();
    tropicalFarming_4->show();
    narrate({EA_22_02_08});
    co_await untilQuiet();
    // The crops can be opened only from here on, after the last field's lines. Opening one locks
    // the buttons and stops the stage's routines, which earlier would have cut this sequence
    // short.
    canvasCrop->show();
    narration()->AudioPlayListAdd(EA_22_02_08_01);
}

}  // namespace vq::app::e162002075
