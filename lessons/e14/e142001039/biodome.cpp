/*
 * Runs a tour of five climate zones shown as video in a dome. MainController switches between
 * entrance, zone selection and zone video, setting each up behind a fade, and hands the chosen
 * zone to VideoController through placeState and its SetGameState. VideoController loads the
 * zone's video and on each update compares the frame number with the zone's stops to show signs
 * and markers; an open sign holds the video until it is closed. Two values must stay in step: the
 * zone's progress, which says what the tour waits for, and idxArray, the text row of the next
 * plant sign.
 */
#include "lessons/e14/e142001039/biodome.h"

namespace vq::app::e142001039 {
namespace {

constexpr StringView panorama = "VideoEcoriumPanorama.mp4";
// The zone sign comes up once the video is past frame 60, so at frame 61 at the earliest; the
// entrance starts its panorama at frame 610.
constexpr int64_t zoneSignFrame = 60, panoramaFrame = 610;
// Where the arrow stands beside the Mediterranean's pitcher plants, which lie behind the pupil.
const Vec3 arrowBeside(0.0013f, -0.001f, -0.0002f);

void setInteractable(const List<Ref<Button>>& buttons, bool on) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->interactable = on;
    }
}

}  // namespace

// The tour of a zone.

void VideoController::wake() {
    const Ref<Button> zoneButtons[] = {btnTropicalZone, btnDesert, btnMediterraneanSea, btnTemperateZone,
                                       btnPolarRegion};
    for (int zone = 0; zone < 5; ++zone) {
        // The loop index is captured by value and becomes the PlaceState, so the order of
        // zoneButtons must be the order of that enum.
        onClick(zoneButtons[zone], {this, [this, zone] {
                                        PlayButtonSound();
                                        audioTextController->StopVoice();
                                        placeState = PlaceState(zone);
                                        SetGameState(VideoPlayerState::eGAME_Start);
                                    }});
    }
    onClick(btnExitMainSign, {this, [this] { closeSign(mainSign, true); }});
    onClick(btnExitSubSign, {this, [this] { closeSign(subSign, false); }});
    onClick(btnViewDetail, {this, &VideoController::viewDetail});
    onClick(btnCheckPlace, {this, &VideoController::checkPlace});
    onClick(btnPlayAndPause, {this, &VideoController::playAndPause});
    onClick(btnJump, {this, &VideoController::jumpMenu});
    const List<Ref<Button>> plants = plantButtons();
    for (int i = 0; i < plants.size(); ++i) {
        onClick(plants[i], {this, [this, i] {
                                PlayButtonSound();
                                // A jump still under way is dropped first. It would otherwise set
                                // jumpComplete and unlock the buttons in the middle of the new
                                // one. JumpPlant counts plants from 1, hence i + 1.
                                stopAllRoutines();
                                run(JumpPlant(i + 1));
                            }});
    }
}

void VideoController::onClick(Ref<Button> button, Callback<> handler) {
    if (button) button->onClick.add(std::move(handler));
}

void VideoController::start() {
    if (videoPlayer3D) videoPlayer3D->ended.add({this, &VideoController::VideoPlayerEnd});
    if (videoPlayer2D) videoPlayer2D->mute = true;
}

// Returns a reference, so callers change the stored progress through it. The index is clamped: -1
// reaches the tropical zone and 7 the polar region.
int& VideoController::progress(int zone) {
    int* all[] = {&videoPlayerStateTropicalZone, &videoPlayerStateDesert, &videoPlayerStateMediterraneanSea,
                  &videoPlayerStateTemperateZone, &videoPlayerStatePolarRegion};
    return *all[std::clamp(zone, 0, 4)];
}

// The zone is recognised by the address loaded in the player, not by placeState, which changes
// about a second earlier when a zone is chosen. While the address belongs to no zone the result is
// -1, and update() and viewDetail() then leave the tour alone.
int VideoController::playingZone() const {
    for (int zone = 0; zone < zones().size(); ++zone) {
        if (videoPlayer3D->url() == domeVideo(zones()[zone].video)) return zone;
    }
    return -1;
}

List<Ref<Button>> VideoController::plantButtons() const {
    return {btnPlant1, btnPlant2, btnPlant3, btnPlant4, btnPlant5};
}

// A short list gives an empty reference instead of a read past its end. This class uses entry 2
// for the zone sign, 3 for a plant sign and 4 while the tour plays on.
Ref<Renderer> VideoController::lookTarget(int entry) const {
    return entry < listLookTargetObj.size() ? listLookTargetObj[entry] : Ref<Renderer>();
}

void VideoController::setPlace(int place) {
    // Places are counted from 1 here, so 3 becomes PlaceState(2). A number outside 1 to 5 keeps
    // the present zone, which is then started again.
    if (place >= 1 && place <= 5) placeState = PlaceState(place - 1);
    SetGameState(VideoPlayerState::eGAME_Start);
}

// The wait is no routine of this component, so that a jump does not cut a zone's start short.
Task<> VideoController::SetGameState(VideoPlayerState state) {
    // The state changes at once, but everything below waits a second, so the screen is rebuilt
    // behind the fade. Only eGAME_Start has such work; other states are merely recorded.
    videoPlayerState = state;
    if (state != VideoPlayerState::eGAME_Start) co_return;
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    panelSign->show();
    mainSign->hide();
    subSign->hide();
    imgViewDetail->hide();
    arrowDirectionController->SetTargetObj(lookTarget(2));
    textPlayAndPause->setText("일시정지");
    textCheckPlace->setText("위치보기");
    idxArray = 0;
    // Read after the wait, so when two starts overlap, both set up the zone chosen last.
    const int zone = int(placeState);
    // The player keeps playing across the change of address, as the zone-video screen has started it already.
    const bool playing = videoPlayer3D->isPlaying() || videoPlayer3D->isOpening();
    videoPlayer3D->setUrl(domeVideo(zones()[zone].video));
    if (playing) videoPlayer3D->play();
    MainSignSetting(zone);
    // Arms the zone sign in update() and discards whatever progress an earlier visit left.
    progress(zone) = eGAME_Start;
}

void VideoController::MainSignSetting(int row) {
    textMainName->setText(arrTextMainName[row]);
    textEnvironment->setText(arrTextEnvironment[row]);
    textPopulation->setText(arrTextPopulation[row]);
    textCharacter->setText(arrTextCharacter[row]);
}

// Gives pointers to the zone's tables, not copies. Name, origin, habitat and content are read at
// the same row, idxArray, so their rows must line up; the videos are picked by the stop's own
// index. Any value other than the first four zones gives the polar region.
VideoController::PlantTables VideoController::tablesOf(int zone) const {
    switch (zone) {
        case idxTropicalZone:
            return {&arrTextPlantNameTropicalZone, &arrTextCountryofOriginTropicalZone, &arrTextHabitatTropicalZone,
                    &arrTextContentTropicalZone, &videoTropicalZoneArr};
        case idxDesert:
            return {&arrTextPlantNameDesert, &arrTextCountryofOriginDesert, &arrTextHabitatDesert,
                    &arrTextContentDesert, &videoDesertArr};
        case idxMediterraneanSea:
            return {&arrTextPlantNameMediterraneanSea, &arrTextCountryofOriginMediterraneanSea,
                    &arrTextHabitatMediterraneanSea, &arrTextContentMediterraneanSea, &videoMediterraneanSeaArr};
        case idxTemperateZone:
            return {&arrTextPlantNameTemperateZone, &arrTextCountryofOriginTemperateZone, &arrTextHabitatTemperateZone,
                    &arrTextContentTemperateZone, &videoTemperateZoneArr};
        default:
            return {&arrTextPlantNamePolarRegion, &arrTextCountryofOriginPolarRegion, &arrTextHabitatPolarRegion,
                    &arrTextContentPolarRegion, &videoPolarRegionArr};
    }
}

void VideoController::place(const Ref<Node>& node, const Placement& at) {
    node->setLocalPosition(at.position);
    node->setLocalEuler(at.rotation);
}

void VideoController::showArrowBeside() {
    arrow->show();
    arrow->setLocalPosition(arrowBeside);
}

// The rules of the frame, in order; each sees what the ones before it did.
void VideoController::update() {
    if (!videoPlayer3D || !videoPlayer3D->isPlaying()) return;
    const int index = playingZone();
    if (index < 0) return;
    const Zone& zone = zones()[index];
    // A reference, so a rule that moves the tour on is seen by the next pass of the loop in the
    // same frame: once stop 1 has timed out, stop 2 is tested straight away.
    int& state = progress(index);
    const int64_t f = videoPlayer3D->frame();
    if (f > zoneSignFrame && state == eGAME_Start) {
        // The state stays eGAME_Start here. What keeps this rule from firing again on the next
        // frame is the pause, since update() returns at once while the video stands still;
        // closeSign sets eGAME_Move(1) before it plays on.
        VideoStart();
        place(mainSign, zone.sign);
        audioTextController->PlayVoice(zone.voice);
    }
    for (int k = 1; k <= zone.stops.size(); ++k) {
        const PlantStop& stop = zone.stops[k - 1];
        const bool last = k == zone.stops.size();
        if (f > stop.shown && state == eGAME_Move(k)) {
            // Repeated on every frame in which the rule holds. A press on the marker before
            // stop.opens hides it in viewDetail without moving the tour, and the next frame brings
            // it back.
            place(imgViewDetail, stop.marker);
            imgViewDetail->show();
            if (stop.withArrow) showArrowBeside();
        }
        // Until a jump's seek has taken effect the frame is the old one: it moves neither the tour nor the row of
        // the next plant sign.
        if (stop.timeOut && !last && f > *stop.timeOut && state == eGAME_Move(k)) {
            imgViewDetail->hide();
            // JumpPlant sets the progress before the picture has followed. Say a jump goes from
            // frame 900 back to a stop that times out at 500: the old 900 would count as a
            // time-out and skip the plant just chosen.
            if (jumpComplete) {
                // Rows count from 0 and stops from 1, so leaving stop 1 selects row 1, the second
                // plant. Setting the row outright also covers a plant whose sign was not opened
                // and so did not advance it.
                idxArray = k;
                state = eGAME_Move(k + 1);
            }
        }
        // The last stop has no next one, so its state stays and this rule holds on each later
        // frame. The marker rule above shows the marker again each time, and this one must come
        // after it to hide it within the same frame. The row ends one past the last plant, where
        // SubSignSetting finds no text.
        if (last && f > zone.end && state == eGAME_Move(k)) {
            imgViewDetail->hide();
            if (stop.withArrow) arrow->hide();
            if (jumpComplete) idxArray = int(zone.stops.size());
        }
    }
}

void VideoController::VideoStart() {
    videoPlayer3D->pause();
    mainSign->show();
    if (const Ref<BlinkEffect> blink = btnExitMainSign->node().get<BlinkEffect>()) blink->blinkStart = true;
}

// Closing a sign moves every zone on, as the tour of one zone is all that plays.
void VideoController::closeSign(Ref<Node> sign, bool fromZoneSign) {
    PlayButtonSound();
    audioTextController->StopVoice();
    sign->hide();
    for (int zone = 0; zone < 5; ++zone) {
        int& state = progress(zone);
        // Closing the zone sign leads to the first stop. Closing a plant sign adds the second of
        // two steps, PauseAndPlay having added the first, and together they must turn
        // eGAME_Move(k) into eGAME_Move(k + 1) for update() to recognise the next stop. Zones that
        // are not playing are stepped too, but SetGameState sets their progress anew when it loads
        // their video.
        state = fromZoneSign ? eGAME_Move(1) : state + 1;
    }
    if (fromZoneSign) videoPlayerState = VideoPlayerState::eGAME_Play;
    videoPlayer3D->play();
    if (!fromZoneSign) arrow->hide();
    arrowDirectionController->SetTargetObj(lookTarget(4));
    textPlayAndPause->setText("일시정지");
}

void VideoController::viewDetail() {
    arrowDirectionController->SetTargetObj(lookTarget(3));
    imgViewDetail->hide();
    PlayButtonSound();
    if (!videoPlayer3D->isPlaying()) return;
    const int index = playingZone();
    if (index < 0) return;
    const Zone& zone = zones()[index];
    const int64_t f = videoPlayer3D->frame();
    for (int k = 1; k <= zone.stops.size(); ++k) {
        const PlantStop& stop = zone.stops[k - 1];
        // Only the stop the tour is at can open, and only from frame stop.opens onward, that frame
        // included.
        if (progress(index) != eGAME_Move(k) || f < stop.opens) continue;
        // Advances the progress and the text row, so it may run only once for a press; the return
        // below ends the search.
        PauseAndPlay(zone.tag);
        if (index == int(PlaceState::place_TropicalZone) && k == 3) logInfo("444");
        place(subSign, stop.sign);
        if (stop.withArrow) showArrowBeside();
        audioTextController->PlayVoice(stop.voice);
        videoPlayer2D->setUrl(domeVideo((*tablesOf(index).videos)[stop.video]));
        if (videoPlayer2D->playOnWake) videoPlayer2D->play();  // the scene's choice: it starts with its sign
        return;
    }
}

void VideoController::PauseAndPlay(StringView tag) {
    videoPlayer3D->pause();
    subSign->show();
    if (const Ref<BlinkEffect> blink = btnExitSubSign->node().get<BlinkEffect>()) blink->blinkStart = true;
    for (int zone = 0; zone < zones().size(); ++zone) {
        // Tags must differ between zones. A shared tag would run SubSignSetting twice for one sign
        // and so skip a plant's row.
        if (zones()[zone].tag != tag) continue;
        SubSignSetting(zone);
        ++progress(zone);
    }
}

// Fills the plant sign from row idxArray of the playing zone, then counts the row on: with
// idxArray 1 the second plant is shown and 2 is left for the next sign. The argument is only
// logged. With no zone playing or a row outside the table, the texts stay as they were but the row
// still advances.
void VideoController::SubSignSetting(int n) {
    logInfo("111 - idx : {0}", n);
    const int index = playingZone();
    if (index < 0 || idxArray < 0 || idxArray >= tablesOf(index).name->size()) {
        ++idxArray;
        return;
    }
    const PlantTables tables = tablesOf(index);
    textPlantName->setText((*tables.name)[idxArray]);
    for (const auto& [text, line] : {std::pair{textCountryofOrgin, &(*tables.origin)[idxArray]},
                                     std::pair{textHabitat, &(*tables.habitat)[idxArray]}}) {
        // A lone "." in the table marks a line without an entry, which is hidden. Activity is set
        // both ways, because the previous plant may have hidden a line that this one needs.
        text->node().setActive(*line != ".");
        if (*line != ".") text->setText(*line);
    }
    textContent->setText((*tables.content)[idxArray]);
    ++idxArray;
}

void VideoController::playAndPause() {
    PlayButtonSound();
    // The button acts on whatever is in front. Under the zone sign that is the voice alone, since
    // the video waits for the sign to close; with no sign it is the dome video; under a plant sign
    // it is the small video together with its voice.
    if (mainSign->activeInHierarchy()) {
        audioTextController->PlayAndPauseVoice();
        textPlayAndPause->setText(audioTextController->IsPlayEnd() ? "재생" : "일시정지");
    } else if (!subSign->active()) {
        // Read before the toggle, so the label names what the next press will do: a playing video
        // is paused and the label becomes "재생" (play).
        const bool playing = videoPlayer3D->isPlaying();
        playing ? videoPlayer3D->pause() : videoPlayer3D->play();
        textPlayAndPause->setText(playing ? "재생" : "일시정지");
    } else {
        const bool playing = videoPlayer2D->isPlaying();
        playing ? videoPlayer2D->pause() : videoPlayer2D->play();
        textPlayAndPause->setText(playing ? "재생" : "일시정지");
        audioTextController->PlayAndPauseVoice();
    }
}

void VideoController::checkPlace() {
    PlayButtonSound();
    if (imgBackGround->active()) {
        imgBackGround->hide();
        textCheckPlace->setText("위치보기");
        return;
    }
    imgBackGround->show();
    textCheckPlace->setText("위치끄기");
    // Lights the mark of the current zone alone, so imgPlace must follow the order of PlaceState.
    for (int i = 0; i < imgPlace.size(); ++i) imgPlace[i]->setActive(i == int(placeState));
}

void VideoController::jumpMenu() {
    PlayButtonSound();
    plantGroup->setActive(!plantGroup->active());
    const List<Ref<Button>> buttons = plantButtons();
    const Ref<Text> labels[] = {textPlant1, textPlant2, textPlant3, textPlant4, textPlant5};
    const List<String>& names = *tablesOf(int(placeState)).name;
    for (int i = 0; i < buttons.size(); ++i) {
        // A zone with three named plants keeps buttons 1 to 3 and hides 4 and 5. The names come
        // from placeState, the same source JumpPlant uses for its stops.
        buttons[i]->node().setActive(i < names.size());
        if (i < names.size()) labels[i]->setText(names[i]);
    }
}

Routine VideoController::JumpPlant(int button) {
    // Cleared before the seek, so that update() leaves progress and row alone until the jump has
    // settled. The plant buttons stay locked for the same two seconds.
    jumpComplete = false;
    setInteractable(plantButtons(), false);
    audioTextController->StopVoice();
    mainSign->hide();
    subSign->hide();
    videoPlayerState = VideoPlayerState::eGAME_Play;
    arrowDirectionController->SetTargetObj(lookTarget(4));
    const int zone = int(placeState);
    if (button >= 1 && button <= zones()[zone].stops.size()) {
        // Button 2 seeks to stops[1], selects row 1 and sets eGAME_Move(2). All three are set
        // together because a seek passes over the time-outs that would have advanced them. A
        // button beyond the zone's stops moves nothing, though the fade and the restart still
        // follow.
        videoPlayer3D->setFrame(zones()[zone].stops[button - 1].jump);
        idxArray = button - 1;
        progress(zone) = eGAME_Move(button);
    }
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
    videoPlayer3D->play();
    co_await seconds(1);
    jumpComplete = true;
    setInteractable(plantButtons(), true);
}

void VideoController::VideoPlayerEnd(Ref<VideoPlayer>) { videoPlayerState = VideoPlayerState::eGAME_End; }

void VideoController::PlayButtonSound() {
    if (audioSource && audioClipButton) audioSource->playOneShot(audioClipButton, 0.3f);
}

// The dome.

void MainController::start() {
    for (const Ref<Node>& node :
         {selectStep, panelStart, canvasIntro, canvasSelectMode, panelQuitConfirm, panelSelect, panelSign}) {
        node->hide();
    }
    videoPlayer3D->node().hide();
    videoPlayer3D->ended.add({this, &MainController::VideoPlayerEnd});
    StageController::start();
    if (vrModeSelect->rootUIMode3D) vrModeSelect->rootUIMode3D->hide();
}

// The order fixes the stage numbers: wireButtons gives the third button stage 3, which
// ChangeStageMenu turns into PlaceState(2).
List<Ref<Button>> MainController::zoneButtons() const {
    return {btnTropicalZone, btnDesert, btnMediterraneanSea, btnTemperateZone, btnPolarRegion};
}

void MainController::wireButtons() {
    onClick(button3D, {this, [this] { chooseMode(button3D, false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(buttonHMD, true); }}, false);
    onClick(buttonExit, {this, [this] {
                             audioTextController->StopVoice();
                             QuitProgramConfirm();
                         }});
    onClick(buttonMenuExit, {this, [this] { QuitProgramConfirm(); }});
    onClick(buttonQuitNo, {this, [this] { panelQuitConfirm->hide(); }});
    const List<Ref<Button>> zones = zoneButtons();
    for (int i = 0; i < zones.size(); ++i) {
        onClick(zones[i], {this, [this, button = zones[i], i] { chooseZone(button, i + 1); }});
    }
    for (const Ref<Button>& home : {buttonMenuHome, buttonReturn}) {
        onClick(home, {this, [this] { SetGameState(EGameState::eGAME_Start); }});
    }
    onClick(buttonAdmission, {this, [this] {
                                  // Blocks a second press; the eGAME_Start branch of SetGameState
                                  // unlocks it when the entrance is next set up.
                                  buttonAdmission->interactable = false;
                                  SetGameState(EGameState::eGAME_Select);
                              }});
    // The base turns the listener and the music; the panorama's own sound goes with them.
    onClick(buttonMute, {this, [this] { videoPlayer3D->mute = true; }}, false);
    onClick(buttonUnmute, {this, [this] { videoPlayer3D->mute = false; }}, false);
}

Task<> MainController::chooseMode(Ref<Button> button, bool hmd) {
    button->interactable = false;
    PlayButtonSound();
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    // Must be set before the entrance is built, which shows the menu panel only in the flat mode.
    is3DMode = !hmd;
    // On the flat screen the zone sign stands a quarter larger, so that its lines and its way on read on a small
    // tablet; each eye of the viewer sees it large enough as it is.
    if (videoController && videoController->mainSign) {
        const Ref<Node> sign = videoController->mainSign;
        // The original scale is kept at the first choice, zero meaning not yet taken. Without it,
        // choosing the flat mode twice would enlarge the sign by 1.25 * 1.25 = 1.5625.
        if (signScale == Vec3::zero) signScale = sign->localScale();
        sign->setLocalScale(hmd ? signScale : signScale * 1.25f);
    }
    co_await SetGameState(EGameState::eGAME_Start);
}

// The zone starts only if its video is still what was chosen last: after a way home touched meanwhile it came a second
// later, over the entrance that the way home had set up.
Task<> MainController::chooseZone(Ref<Button> button, int stage) {
    button->interactable = false;
    co_await SetGameState(EGameState::eGAME_Video);
    if (gameState == EGameState::eGAME_Video) ChangeStageMenu(stage);
}

// A zone chosen on the stage menu starts in both modes.
void MainController::OnStageChanged(int StageNum) {
    PlayButtonSound();
    SetGameState(EGameState::eGAME_Video);
    // Unlike chooseZone, this does not wait for the zone-video screen, so the one-second waits of
    // both controllers run side by side.
    if (StageNum >= 1 && StageNum <= 5) ChangeStageMenu(StageNum);
}

void MainController::ChangeStageMenu(int StageNum) {
    // Stage 0 goes to the menu alone and starts no zone; selection() relies on that. Stages 1 to 5
    // become PlaceState 0 to 4, and other numbers are ignored.
    if (StageNum == 0) return stageMenuController->ChangeStageMenu(0);
    if (StageNum < 1 || StageNum > 5) return;
    videoController->placeState = PlaceState(StageNum - 1);
    videoController->SetGameState(VideoPlayerState::eGAME_Start);
    stageMenuController->ChangeStageMenu(StageNum);
}

// Whatever video ends on this player, the visitor is taken to the zone selection.
void MainController::VideoPlayerEnd(Ref<VideoPlayer>) { SetGameState(EGameState::eGAME_Select); }

void MainController::QuitProgramConfirm() {
    // In stereo the program quits at once, without the base class's confirmation.
    if (Stereo::enabled()) return QuitProgram();
    StageController::QuitProgramConfirm();
}

// Each change sets its screen up a second after it began, behind the fade; changes close together all do, in turn.
Task<> MainController::SetGameState(EGameState state) {
    stopAllRoutines();
    audioTextController->StopVoice();
    // Changes before any wait, so that chooseZone, on resuming, can tell whether a later choice
    // has replaced its own.
    gameState = state;
    switch (state) {
        case EGameState::eGAME_Init: canvasSelectMode->show(); co_return;
        case EGameState::eGAME_Start:
            fadeOutController->StartFadeAnim();
            co_await seconds(1);
            entrance();
            // The panorama moves for three seconds and is then held still. The buttons are
            // released only after that, four seconds from the start of the change.
            co_await seconds(3);
            videoPlayer3D->pause();
            setInteractable(zoneButtons(), true);
            buttonAdmission->interactable = true;
            co_return;
        case EGameState::eGAME_Select:
            fadeOutController->StartFadeAnim();
            co_await seconds(1);
            selection();
            co_return;
        case EGameState::eGAME_Video:
            fadeOutController->StartFadeAnim();
            co_await seconds(1);
            zoneVideo();
            co_return;
    }
}

void MainController::entrance() {
    PlayBgm(true);
    panelMenu->setActive(!is3DMode);
    for (const Ref<Node>& node :
         {Ref<Node>(buttonReturn->node()), Ref<Node>(btnCheckPlace->node()), imgBackGround,
          Ref<Node>(btnPlayAndPause->node()), Ref<Node>(btnJump->node()), plantGroup, canvasSelectMode}) {
        node->hide();
    }
    panelStart->show();
    arrowDirectionController->SetTargetObj(listLookTargetObj[0]);
    panelSign->hide();
    selectStep->hide();
    audioTextController->PlayVoice(na_12_01_00);
    stageMenuController->node().hide();
    videoPlayer3D->node().show();
    videoPlayer3D->setUrl(domeVideo(panorama));
    videoPlayer3D->play();
    // The seek follows the new address because the frame number counts within the panorama.
    videoPlayer3D->setFrame(panoramaFrame);
    arrow->hide();
}

void MainController::selection() {
    selectStep->show();
    panelSelect->show();
    buttonReturn->node().show();
    panelStart->hide();
    panelSign->hide();
    videoPlayer3D->node().hide();
    arrowDirectionController->SetTargetObj(listLookTargetObj[1]);
    audioTextController->PlayVoice(na_12_01_01);
    // Unlocks the zone button that chooseZone disabled, so the same zone can be chosen again.
    setInteractable(zoneButtons(), true);
    stageMenuController->node().show();
    for (const Ref<Node>& node : {Ref<Node>(btnCheckPlace->node()), imgBackGround, Ref<Node>(btnPlayAndPause->node()),
                                  Ref<Node>(btnJump->node()), plantGroup}) {
        node->hide();
    }
    ChangeStageMenu(0);
}

// The entrance goes too: an entrance set up just before, by a change that began before the zone's, left its panel over
// the zone's video and its jump menu.
void MainController::zoneVideo() {
    arrow->hide();
    selectStep->hide();
    panelStart->hide();
    videoPlayer3D->node().show();
    // VideoController::SetGameState resumes after changing the address only if the player was
    // already playing or opening, so the zone's video depends on this call.
    videoPlayer3D->play();
    btnCheckPlace->node().show();
    btnPlayAndPause->node().show();
    imgBackGround->hide();
    btnJump->node().show();
    plantGroup->hide();
}

// Parts shared with the narration.

void ReversNormals::start() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    if (!renderer) return;
    const Shared<Mesh> mesh = renderer->mesh();
    mesh->turnInsideOut();
    mesh->changed();
}

}  // namespace vq::app::e142001039
