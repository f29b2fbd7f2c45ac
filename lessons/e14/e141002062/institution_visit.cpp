/*
 * Runs a lesson in which a pupil visits a fire station or a local government office through films,
 * panorama pictures and narration. MainController handles the mode choice, the sound and the outer
 * menu, while VideoController runs the visit as states: Step1 is the arrival, Step2 the choice of
 * two questions, Step3 the answer. The place and question buttons store placeState or workState,
 * which the state code reads to choose its content. Longer scripts are routines started with run
 * and ended by the next SetGameState; they advance on voice lengths, fixed waits, or flags that
 * other buttons' handlers set.
 */
#include "lessons/e14/e141002062/institution_visit.h"

#include "engine/motion/animator.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/director.h"
#include "engine/render/effects/particles.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::e141002062 {
namespace {

// Index 0 is the fire station and 1 the office, here and in arrTextFaceToFace. The visit code
// picks by fixed index, so a changed order would put the wrong name on a place.
const String arrTextPlace[] = {"소방서", "시·군·구청"};
const String arrTextFaceToFace[] = {"소방관 만나보기", "시청 공무원 만나보기"};
// Headers of the answers: FireFighter1 and FireFighter2 take 0 and 1, PublicServant1 and
// PublicServant2 take 2 and 3. The question buttons take the same wording from the two WorkType
// arrays, so a reworded question has to be changed in both.
const String arrTextPlaceWork[] = {"소방서에서 하는 일은 무엇인가요?", "소방차의 종류에 대해 알려주세요.",
                                   "시·군·구청에서 하는 일은 무엇인가요?", "민원이 생기면 어떻게 해결하나요?"};
const String arrTextFireStationWorkType[] = {"소방서에서 하는 일은 무엇인가요?", "소방차의 종류에 대해 알려주세요."};
// Three texts stand against four picture captions below, so the indexes part at the end:
// FireFighter1 shows text 2 with picture and caption 3.
const String arrTextFireStationWork[] = {"1. 화재 진압\n", "2. 주민들이 위험한 일에 처했을 때 구조\n",
                                         "3. 화재 예방을 위한 노력, 화재 원인 조사 및 안전 검사\n"};
const String arrTextFireStationImageWork[] = {"화재 진압 업무", "응급 환자 이송 업무", "주민 위협 요소 제거",
                                              "화재 예방 업무"};
const String arrTextFireTruckType[] = {"지휘차", "응급차", "구조버스", "펌프차", "물탱크차", "구조공작차", "사다리차"};
const String arrTextCountyOfficeWorkType[] = {"시·군·구청에서 하는 일은 무엇인가요?",
                                              "민원이 생기면 어떻게 해결하나요?"};
const String arrTextCountyOfficeWork1[] = {
    "1. 어린이집과 노인정 운영 및 어려운 가정 돕기", "2. 시민들을 위한 다양한 문화 생활 제공",
    "3. 지역 홍보, 향토 문화 및 문화재 보전", "4. 지역의 다양한 시설 관리 및 세금 확보"};
const String arrTextCountyOfficeWork2[] = {"민원인이 직접 방문, 전화, 홈페이지 등을 통해 접수하는 것부터 시작\n"};

void setAnimated(const Ref<Node>& model, bool on) {
    if (!model) return;
    // Inactive::Include lets the search reach inactive children too. A model without an animator
    // is left as it is.
    if (const Ref<Animator> animator = model->getInChildren<Animator>(Inactive::Include)) animator->setEnabled(on);
}

}  // namespace

// Fills the server's address pattern with the lesson's id and a path under video/, so callers pass
// a bare file name: "VideoCountyOfficeInterview.mp4" goes in as
// "video/VideoCountyOfficeInterview.mp4".
String visitVideo(StringView file) {
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e141002062", "video/" + String(file));
}

// 1 plays the voice and 0 pauses it; any other number changes nothing.
void AudioTextController::PauseAndPlay(int state) {
    if (state == 1) audioSourceVoice->play();
    if (state == 0) audioSourceVoice->pause();
}

// The lesson.

void MainController::start() {
    // The lesson's own screens are put away before the base class starts the stage. The mode
    // choice stays hidden as well until onIntroEnded brings it back.
    hide(canvasSelectMode, image360Space, StepPassport);
    videoPlayer->node().hide();
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->hide();
    StageController::start();
}

void MainController::onIntroEnded() {
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->show();
}

void MainController::wireButtons() {
    onClick(buttonMute, {this, [this] { sound(false); }}, false);
    onClick(buttonUnmute, {this, [this] { sound(true); }}, false);
    onClick(button3D, {this, [this] { chooseMode(false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(true); }}, false);
    for (const Ref<Button>& exit : {buttonExit, buttonMenuExit})
        onClick(exit, {this, &MainController::OpenQuit}, false);
    for (const Ref<Button>& home : {buttonMenuHomePassport, buttonMenuHome, buttonReturn, buttonReturnHome}) {
        onClick(home, {this, [this] { SetGameState(EGameState::eGAME_Start); }});
    }
    // All four places lead to the same state here, which only clears the menu and shows the play
    // canvas. Which place was meant is recorded by VideoController's own handlers.
    for (const Ref<Button>& place : {buttonFireStation, buttonCountyOffice, buttonCoastGuard, buttonCourt}) {
        onClick(place, {this, [this] { SetGameState(EGameState::eGAME_Part1); }}, false);
    }
}

// The mute button is on show while sound is on, and the unmute button while it is off. The volume
// is raised before the click is played, so that switching the sound on can be heard; switching it
// off plays no click.
void MainController::sound(bool on) {
    AudioListener::volume = on ? 1 : 0;
    if (on) PlayButtonSound();
    buttonMute->node().setActive(on);
    buttonUnmute->node().setActive(!on);
}

Task<> MainController::chooseMode(bool hmd) {
    const Ref<Button> button = hmd ? buttonHMD : button3D;
    // Disabled before the state change with its one-second wait, so that a second press can't
    // start the change again meanwhile.
    button->interactable = false;
    PlayButtonSound();
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    Mode3DCheck = !hmd;
    co_await SetGameState(EGameState::eGAME_Start);
}

// The visit controller starts the place; here only the routines stop.
void MainController::OnStageChanged(int StageNum) {
    logInfo(toText(StageNum));
    PlayButtonSound();
    stopAllRoutines();
}

// Ends running routines and the voice first, so that nothing from the old state talks into the new
// one. States other than Start and Part1 do no more than that and store the state.
Task<> MainController::SetGameState(EGameState state) {
    stopAllRoutines();
    audioTextController->StopVoice();
    gameState = state;
    if (state == EGameState::eGAME_Start) {
        fadeOutController->StartFadeAnim();
        // The fade gets a second to run before the nodes are swapped, so the swap isn't seen as a
        // jump at the press.
        co_await seconds(1);
        hide(modelFireFighter, modelPublicServant, modelCoastGuard, modelJudge, canvasSelectMode, worldCanvasPlay);
        videoPlayer->node().hide();
        hide(image360Space, StepPassport);
        stageMenuController->node().show();
        stageMenuController->ChangeStageMenu(0);
        show(panelMenu, panelVisitSelect);
        // Undoes the disabling done in Part1, so that a pupil who comes back to the menu can
        // choose again.
        for (const Ref<Button>& button :
             {buttonFireStation, buttonCoastGuard, buttonCountyOffice, buttonCourt, buttonVisit, buttonPassport}) {
            button->interactable = true;
        }
        if (!listLookTargetObj.empty()) arrowDirectionController->SetTargetObj(listLookTargetObj[0]);
        audioTextController->PlayVoice(SO_09_02_01_1);
    } else if (state == EGameState::eGAME_Part1) {
        // Disabled before the wait, so that a second place can't be pressed while the fade runs.
        // The Start state enables them again.
        for (const Ref<Button>& button : {buttonFireStation, buttonCountyOffice, buttonCoastGuard, buttonCourt}) {
            button->interactable = false;
        }
        fadeOutController->StartFadeAnim();
        co_await seconds(1);
        panelVisitSelect->hide();
        show(imgTitle, worldCanvasPlay);
        videoPlayer->mute = true;
    }
}

// The visits.

void VideoController::wake() {
    for (const Ref<Button>& home : {buttonMenuHome, buttonReturn}) {
        onClick(home, {this, [this] {
                           PlayButtonSound();
                           SetGameState(EGameState::eGAME_Start);
                       }});
    }
    onClick(buttonPassport, {this, [this] {
                                 PlayButtonSound();
                                 SetGameState(EGameState::eGAME_Passport);
                             }});
    onClick(btnFireStation, {this, [this] {
                                 PlayDoorOpenSound();
                                 // The place is stored before the state change, since stepOne
                                 // branches on it. With no matching place it would show the panels
                                 // but start no film.
                                 placeState = PlaceState::Place_Firestation;
                                 SetGameState(EGameState::eGAME_Step1);
                             }});
    onClick(btnCountyOffice, {this, [this] {
                                  PlayDoorOpenSound();
                                  placeState = PlaceState::Place_CountyOffice;
                                  SetGameState(EGameState::eGAME_Step1);
                              }});
    onClick(btnEntry, {this, [this] {
                           // Stopping the routines first matters for the film as well: a
                           // VideoPlayerLoad still waiting for its third frame would otherwise
                           // pause the film that Entry has just set playing.
                           stopAllRoutines();
                           run(Entry());
                       }});
    onClick(btnFaceToFace, {this, [this] {
                                PlayButtonSound();
                                workState = 0;
                                SetGameState(EGameState::eGAME_Step2);
                            }});
    // One handler serves both questions, with work captured by value as 1 or 2. A question hides
    // its own button when pressed, and backToStepTwo later reads the two buttons' visibility to
    // learn which questions are still open.
    for (int work : {1, 2}) {
        onClick(work == 1 ? btnWork1 : btnWork2, {this, [this, work] {
                                                      (work == 1 ? btnWork1 : btnWork2)->node().hide();
                                                      PlayButtonSound();
                                                      workState = work;
                                                      SetGameState(EGameState::eGAME_Step3);
                                                  }});
    }
    onClick(btnOtherPlace, {this, [this] {
                                PlayButtonSound();
                                SetGameState(EGameState::eGAME_Start);
                            }});
    onClick(btnFireFighting, {this, [this] {
                                  PlayButtonSound();
                                  canvasFireSelect->hide();
                                  // Runs beside FireFighter1, which is waiting for
                                  // fireFightingEndCheck. Unlike the entry button, this handler
                                  // must not stop all routines, or the waiting answer would end
                                  // with them; the same holds for the door and bicycle buttons.
                                  run(FireFighting());
                              }});
    onClick(btnHoneycombRecovery, {this, [this] {
                                       PlayButtonSound();
                                       hide(objRecoveryBag, objHoneycomb);
                                       btnHoneycombRecovery->node().hide();
                                       show(objHoneyCombInRecoveryBag, objTape);
                                       // Releases FireFighter1 from its first honeycomb wait,
                                       // after which it shows the button for sealing the bag.
                                       honeycombRecoveryEndCheck = true;
                                   }});
    onClick(btnRecoverybagSeal, {this, [this] {
                                     PlayButtonSound();
                                     hide(objHoneyCombInRecoveryBag, objTape);
                                     objHoneyCombInSealedRecoveryBag->show();
                                     btnRecoverybagSeal->node().hide();
                                     // Releases the second wait. The flag is set last, when the
                                     // sealed bag already stands in place of the open one.
                                     honeycombRemovalEndCheck = true;
                                 }});
    onClick(btnDoorClose, {this, [this] {
                               PlayButtonSound();
                               canvasDoorSelect->hide();
                               run(EmergencyCheck());
                           }});
    onClick(btnBicycle, {this, [this] {
                             PlayButtonSound();
                             canvasBicycleSelect->hide();
                             run(BicycleRemoval());
                         }});
}

// Buttons that aren't set are skipped, so wake can wire its whole list without testing each one.
void VideoController::onClick(Ref<Button> button, Callback<> handler) {
    if (button) button->onClick.add(std::move(handler));
}

void VideoController::start() {
    videoPlayer->ended.add({this, &VideoController::VideoPlayerEnd});
    // The yaw that the film's parent has at the start is kept as the base for turnStop, so turns
    // are measured from it and don't add up.
    if (const Ref<Node> round = videoPlayer->node().parent()) roundYaw = round->localEuler().y;
}

// Added on enable and removed on disable with the same target and method, so that a disabled
// controller doesn't react and a re-enabled one isn't called twice.
void VideoController::onEnable() { StageMenu::OnStageChanged().add({this, &VideoController::OnStageChanged}); }

void VideoController::onDisable() { StageMenu::OnStageChanged().remove({this, &VideoController::OnStageChanged}); }

void VideoController::PlayButtonSound() {
    // Without a source or a clip the press is simply silent. The same goes for the door sound.
    if (audioSource && audioClipButton) audioSource->playOneShot(audioClipButton, 0.3f);
}

void VideoController::PlayDoorOpenSound() {
    if (audioSource && audioClipDoorOpen) audioSource->playOneShot(audioClipDoorOpen, 0.3f);
}

// The state reads the place after its wait, so the stage just chosen counts.
void VideoController::OnStageChanged(int StageNum) {
    logInfo(toText(StageNum));
    PlayButtonSound();
    stopAllRoutines();
    SetGameState(EGameState::eGAME_Step1);
    // Numbers other than 1 and 2 keep the place chosen before.
    if (StageNum == 1) placeState = PlaceState::Place_Firestation;
    if (StageNum == 2) placeState = PlaceState::Place_CountyOffice;
}

// Puts the visit back to its beginning. Start and Step1 both call it after their fade wait, so a
// new arrival doesn't inherit the panels, player position or progress of the last one.
void VideoController::init() {
    hide(panelVisitSelect, worldCanvasPlay);
    if (placeNotReady) placeNotReady->hide();
    videoPlayer->node().hide();
    hide(image360Space, citySpace, apartmentSpace, canvasOverlayFireStation, objFireHose, objPesticide, objRecoveryBag,
         objHoneyCombInRecoveryBag, objHoneyCombInSealedRecoveryBag, objTape, imgTitle, canvasBicycleSelect,
         canvasDoorSelect, canvasFireSelect, canvasHoneycombSelect);
    player->setLocalPosition(Vec3());
    player->setLocalEuler(Vec3());
    fireVideoState = countyVideoState = 0;
    hide(modelFireFighter, modelPublicServant);
    btnFireStation->interactable = btnCountyOffice->interactable = true;
    hide(Step1, Step2, Step3, step1CountyOffice);
    btnFaceToFace->node().hide();
    btnEntry->node().hide();
    turnStop(0);
    // The answers wait on these flags. One left set from an earlier visit would let FireFighter1
    // run past a task before the pupil had done it.
    fireFightingEndCheck = honeycombRecoveryEndCheck = honeycombRemovalEndCheck = false;
    bicycleEndCheck = emergencyExitEndCheck = false;
}

// Swaps whole sets of nodes: the fire and honeycomb scenes share the city, the apartment has its
// own space, and Scene_End returns to the panorama with the firefighter and the panels. It doesn't
// move the player, so the caller has to set position and angles.
void VideoController::SceneChange(SceneChangeState state) {
    switch (state) {
        case SceneChangeState::Scene_Fire:
        case SceneChangeState::Scene_HoneyComb:
            show(step3FireStation, citySpace, canvasOverlayFireStation);
            hide(modelFireFighter, step3ImagePanel, step3Dialogue, image360Space);
            break;
        case SceneChangeState::Scene_Apartment:
            logInfo("아파트씬 시작");
            show(step3FireStation, apartmentSpace);
            hide(modelFireFighter, step3ImagePanel, step3Dialogue, image360Space);
            break;
        case SceneChangeState::Scene_End:
            hide(step3FireStation, citySpace, apartmentSpace, canvasOverlayFireStation);
            show(image360Space, modelFireFighter, step3ImagePanel, step3Dialogue);
            break;
        default: break;
    }
}

// A chain of narration in a state change goes on after a later change, as the change's own wait does.
Task<> VideoController::chain(List<int> keys) {
    for (int key : keys) {
        audioTextController->PlayVoice(key);
        co_await seconds(float(audioTextController->GetVoiceLength(key)));
    }
}

// Sets the place's first film, holds it on its opening pictures, tells the introduction, and then
// offers the entry button. The place's video state goes from 0 to 1 at the end, which is what lets
// Entry and nextStop take their first branch.
Task<> VideoController::stepOne() {
    Step1->show();
    hide(Step2, Step3);
    show(imgTitle, worldCanvasPlay);
    if (placeState == PlaceState::Place_Firestation) {
        stageMenuController->ChangeStageMenu(1);
        fireVideoState = 0;
        textTitle->setText(arrTextPlace[0]);
        // The way to the garage ends before its door, whose button stands wide: the pupil comes facing the station
        // beside it.
        turnStop(-16);
        videoPlayer->node().show();
        image360Space->hide();
        videoPlayer->setUrl(visitVideo("VideoFireStationGoGarage.mp4"));
        videoPlayer->node().setLocalEuler(Vec3(-9, 180, 0));
        run(VideoPlayerLoad());
        // Tells Entry that a film is loaded and held, to be played when the button is pressed.
        loadViewPlayBool = true;
        co_await chain({SO_09_02_02_00, SO_09_02_02_00_1, SO_09_02_02_00_2});
        placeEntry(Vec3(20, 30, 15), Vec3(-1.3f, -23.6f, -644.61f));
        fireVideoState = 1;
    } else if (placeState == PlaceState::Place_CountyOffice) {
        stageMenuController->ChangeStageMenu(2);
        countyVideoState = 0;
        textTitle->setText(arrTextPlace[1]);
        videoPlayer->node().show();
        image360Space->hide();
        videoPlayer->setUrl(visitVideo("VideoCountyOfficeGoInside.mp4"));
        run(VideoPlayerLoad());
        loadViewPlayBool = true;
        videoPlayer->node().setLocalEuler(Vec3(0, 180, 0));
        co_await chain({SO_09_02_16, SO_09_02_16_1, SO_09_02_16_2, SO_09_02_16_3, SO_09_02_16_4});
        placeEntry(Vec3(40, 55, 15), Vec3(29.37f, -14.3f, -644.61f));
        countyVideoState = 1;
    }
}

// Start and Step1 fade and then reset through init; Step2 fades but keeps the visit's progress;
// Step3 changes at once. Other states, such as eGAME_Passport, only stop the routines and the
// voice.
Task<> VideoController::SetGameState(EGameState state) {
    gameState = state;
    stopAllRoutines();
    audioTextController->StopVoice();
    switch (state) {
        case EGameState::eGAME_Start:
            fadeOutController->StartFadeAnim();
            co_await seconds(1);
            init();
            panelVisitSelect->show();
            stageMenuController->ChangeStageMenu(0);
            audioTextController->PlayVoice(SO_09_02_01_1);
            break;
        case EGameState::eGAME_Step1:
            fadeOutController->StartFadeAnim();
            // Both stay disabled just for the length of the fade, as init enables them again after
            // the wait.
            btnFireStation->interactable = btnCountyOffice->interactable = false;
            co_await seconds(1);
            init();
            co_await stepOne();
            break;
        case EGameState::eGAME_Step2:
            fadeOutController->StartFadeAnim();
            co_await seconds(1);
            image360Space->hide();
            videoPlayer->node().hide();
            hide(step1CountyOffice, Step1);
            turnStop(0);
            btnFaceToFace->node().hide();
            Step2->show();
            Step3->hide();
            // Both questions come back here, which also clears the record of which were answered.
            show(btnWork1, btnWork2);
            if (placeState == PlaceState::Place_Firestation) {
                modelFireFighter->show();
                modelFireFighter->setLocalPosition(Vec3(-0.72f, -3.86f, 3.5f));
                modelFireFighter->setLocalEuler(Vec3(0, 167.5f, 0));
                setAnimated(modelFireFighter, false);
                textWork1->setText(arrTextFireStationWorkType[0]);
                textWork2->setText(arrTextFireStationWorkType[1]);
                // The canvas stands turned about: its left is the pupil's right, and the first question stands on
                // the pupil's left.
                btnWork1->node().setLocalPosition(Vec3(86.3f, -196.9f, -395.7f));
                btnWork2->node().setLocalPosition(Vec3(-186.1f, -199.5f, -390.4f));
                for (const Ref<Button>& work : {btnWork1, btnWork2}) {
                    work->node().setLocalEuler(Vec3());
                    work->node().setLocalScale(Vec3(1, 1, 1));
                }
                audioTextController->PlayVoice(SO_09_02_07);
                videoPlayer->node().hide();
                // Passes the picture's present angles back in, so the garage keeps the turn of the
                // equipment stop, (0, -90, -5), when the pupil came through nextStop.
                panorama(mImage360FireStationGarage, image360Space->localEuler());
            } else if (placeState == PlaceState::Place_CountyOffice) {
                modelPublicServant->show();
                modelPublicServant->setLocalPosition(Vec3(-1.1f, -3.7f, 3.5f));
                modelPublicServant->setLocalEuler(Vec3(0, 167.46f, 0));
                setAnimated(modelPublicServant, false);
                load("VideoCountyOfficeInterview.mp4", Vec3(0, 190, 0));
                textWork1->setText(arrTextCountyOfficeWorkType[0]);
                textWork2->setText(arrTextCountyOfficeWorkType[1]);
                btnWork1->node().setLocalPosition(Vec3(32.9f, -152.43f, -421.7f));
                btnWork1->node().setLocalEuler(Vec3(0, -6.1f, 2.02f));
                btnWork1->node().setLocalScale(Vec3(0.8f, 0.8f, 1));
                btnWork2->node().setLocalPosition(Vec3(-170.9f, -153.1f, -469.89f));
                btnWork2->node().setLocalEuler(Vec3(0, -14.9f, 0));
                btnWork2->node().setLocalScale(Vec3(0.8f, 0.8f, 1));
                audioTextController->PlayVoice(SO_09_02_07);
            }
            pointAt(3);
            // Stays hidden until backToStepTwo finds both questions answered.
            btnOtherPlace->node().hide();
            break;
        case EGameState::eGAME_Step3:
            hide(Step1, Step2);
            Step3->show();
            // Everything an answer may show is cleared first, because each answer shows just the
            // panels it needs.
            hide(step3Dialogue, step3ImagePanel, step3FireStation);
            step3Image2->node().hide();
            if (placeState == PlaceState::Place_Firestation) {
                // The answers are run as routines rather than awaited here, so that the next state
                // change can stop them in the middle.
                if (workState == 1) run(FireFighter1());
                if (workState == 2) run(FireFighter2());
            } else if (placeState == PlaceState::Place_CountyOffice) {
                if (workState == 1) run(PublicServant1());
                if (workState == 2) run(PublicServant2());
            }
            break;
        default: break;
    }
}

// The first pictures of a new video, held.
Routine VideoController::VideoPlayerLoad() {
    const Ref<VideoPlayer> player = videoPlayer;
    player->play();
    co_await until([player] { return player->frame() >= 3; });
    player->pause();
}

// Shows a film in place of the panorama and leaves it held by VideoPlayerLoad; panorama does the
// reverse swap.
void VideoController::load(StringView file, Vec3 angles) {
    videoPlayer->node().show();
    image360Space->hide();
    videoPlayer->setUrl(visitVideo(file));
    videoPlayer->node().setLocalEuler(angles);
    run(VideoPlayerLoad());
}

void VideoController::panorama(const Shared<Material>& material, Vec3 angles) {
    videoPlayer->node().hide();
    // Without a renderer the picture keeps its material, but is still turned and shown.
    if (const Ref<Renderer> renderer = image360Space->get<Renderer>()) renderer->setMaterial(material);
    image360Space->setLocalEuler(angles);
    image360Space->show();
}

// A stop turned as a whole, its film or picture with its buttons about the eyes: the door and its button stay together,
// aside of where the eyes rest as the stop begins.
void VideoController::turnStop(float yaw) {
    if (const Ref<Node> round = videoPlayer->node().parent()) round->setLocalEuler(Vec3(0, roundYaw + yaw, 0));
    Step1->setLocalEuler(Vec3(0, yaw, 0));
}

void VideoController::placeEntry(Vec3 scale, Vec3 position) {
    btnEntry->node().setLocalScale(scale);
    // The stops stretch the button more in height than in width: its face, and the part of it that the eyes and
    // fingers meet, are squeezed by as much, so that it stands round.
    const Ref<UiRect> rect = btnEntry->node().get<UiRect>();
    // Height is worked out from the width each time, so repeated calls don't shrink the button
    // further. With scale (20, 30) and a width of 100, the height becomes 66.7; drawn, that is 100
    // × 20 = 2000 wide and 66.7 × 30 = 2000 high.
    rect->setSize({rect->size().x, rect->size().x * scale.x / scale.y});
    btnEntry->node().find("Face")->setLocalScale(Vec3(1, scale.x / scale.y, 1));
    btnEntry->node().setLocalPosition(position);
    btnEntry->node().show();
}

// An entry past the end of the list leaves the arrow on its earlier target. The visit uses 2 for
// the meeting button, 3 for the questions and 4 for the way to another place.
void VideoController::pointAt(int entry) {
    if (entry < int(listLookTargetObj.size())) arrowDirectionController->SetTargetObj(listLookTargetObj[entry]);
}

void VideoController::figure(Ref<Node> model, bool animated) {
    model->show();
    setAnimated(model, animated);
}

// Like one link of chain, but as a routine, so it is stopped together with the script that awaits
// it.
Routine VideoController::narration(int key) {
    audioTextController->PlayVoice(key);
    co_await seconds(float(audioTextController->GetVoiceLength(key)));
}

Routine VideoController::fade() {
    fadeOutController->StartFadeAnim();
    co_await seconds(1);
}

// Looks at the flag every half second, so the script goes on up to half a second after the press.
// A flag that is already set means no wait at all.
Routine VideoController::untilSet(bool VideoController::* flag) {
    while (!(this->*flag)) co_await seconds(0.5f);
}

// The arrival: each press of the entry button leads one stop on.
Routine VideoController::Entry() {
    audioTextController->StopVoice();
    // Hidden at once against a second press; placeEntry shows it again when the next stop is
    // ready.
    btnEntry->node().hide();
    if (placeState == PlaceState::Place_Firestation && fireVideoState == 1) {
        PlayButtonSound();
        videoPlayer->play();
        // At the station the first press plays just seven seconds of the film, then tells two
        // clips and offers a new button at the same picture. Clearing loadViewPlayBool makes the
        // second press go straight to the door sound and the fade, without playing the rest.
        co_await seconds(7);
        videoPlayer->pause();
        co_await narration(SO_09_02_03);
        co_await narration(SO_09_02_03_1);
        placeEntry(Vec3(50, 65, 15), Vec3(-1.36f, -30.25f, -644.61f));
        loadViewPlayBool = false;
        fireVideoState = 2;
        co_return;
    }
    if (loadViewPlayBool) {
        videoPlayer->play();
        // Waits the film's full length, so that the way is seen to its end before the door opens.
        co_await seconds(float(videoPlayer->length()));
        loadViewPlayBool = false;
    }
    PlayDoorOpenSound();
    co_await fade();
    co_await nextStop();
}

void VideoController::officeStop(const char* header, const char* content) {
    step1CountyOffice->show();
    step1CountyOfficeTextHeader->setText(header);
    step1CountyOfficeTextContent->setText(content);
}

// Chooses the next stop from the place and its video state. The station goes from 2, the equipment
// picture, to 3, the office room; the office goes from 1, a second film, to 2, its closing run of
// pictures.
Routine VideoController::nextStop() {
    if (placeState == PlaceState::Place_Firestation && fireVideoState == 2) {
        turnStop(0);
        panorama(mImage360FireStationEquipment, Vec3(0, -90, -5));
        co_await narration(SO_09_02_04_1);
        co_await narration(SO_09_02_04);
        placeEntry(Vec3(20, 30, 15), Vec3(-74.95f, -14.3f, -644.61f));
        fireVideoState = 3;
    } else if (placeState == PlaceState::Place_Firestation && fireVideoState == 3) {
        btnEntry->node().hide();
        image360Space->hide();
        // Keeps the angles that stepOne gave the player for the first film, (-9, 180, 0).
        load("VideoFireStationOfficeRoom.mp4", videoPlayer->node().localEuler());
        audioTextController->PlayVoice(SO_09_02_05);
        co_await seconds(14);
        audioTextController->PlayVoice(SO_09_02_06);
        textFaceToFace->setText(arrTextFaceToFace[0]);
        btnFaceToFace->node().show();
        pointAt(2);
    } else if (placeState == PlaceState::Place_CountyOffice && countyVideoState == 1) {
        // Moved on before the button appears, so the next press takes the following branch.
        // loadViewPlayBool is set again because this film, too, has to be played out by Entry.
        countyVideoState = 2;
        load("VideoCountyOfficeGoServiceCenter.mp4", Vec3(0, 180, 0));
        loadViewPlayBool = true;
        placeEntry(Vec3(40, 40, 15), Vec3(3.55f, -14.3f, -644.61f));
        audioTextController->PlayVoice(SO_09_02_17_00);
    } else if (placeState == PlaceState::Place_CountyOffice && countyVideoState == 2) {
        // From here one press leads through three pictures without another button: service center,
        // facilities, then offices, each change with a door sound and a fade. The meeting button
        // comes after the last clips but one, while the final clip is still starting.
        countyVideoState = 3;
        panorama(mImage360CountyOfficeServiceCenter, Vec3(0, 240, 0));
        officeStop("민원실", "여권, 증명서 발급, 세금 납부 등 생활과 밀접한 민원 처리");
        co_await narration(SO_09_02_18_00);
        co_await narration(SO_09_02_18_00_1);
        co_await narration(SO_09_02_18_00_2);
        PlayDoorOpenSound();
        co_await fade();
        countyVideoState = 4;
        panorama(mImage360CountyOfficeConvenientfacilities, Vec3(0, 290, 0));
        officeStop("시민 활용 편의시설", "도서관, 미술관 등 다양한 편의시설 제공");
        audioTextController->PlayVoice(SO_09_02_19);
        co_await seconds(8);
        PlayDoorOpenSound();
        co_await fade();
        countyVideoState = 5;
        btnEntry->node().hide();
        panorama(mImage360CountyOfficeFloorInformation, Vec3(0, 270, 5));
        officeStop("사무실", "지역을 발전시키기 위한 다양한 부서들의 사무공간");
        co_await narration(SO_09_02_20);
        co_await narration(SO_09_02_21);
        audioTextController->PlayVoice(SO_09_02_21_1);
        textFaceToFace->setText(arrTextFaceToFace[1]);
        btnFaceToFace->node().show();
        pointAt(2);
    }
}

// With too few pictures the last one stays up while the caption still changes.
void VideoController::slide(const List<Shared<Texture>>& pictures, int i, const String& caption) {
    if (i < int(pictures.size())) step3Image->texture = pictures[i];
    step3ImageText->setText(caption);
}

// The answer is over: the other question, or, after both, the way to another place.
void VideoController::backToStepTwo() {
    Step3->hide();
    Step2->show();
    const bool fire = placeState == PlaceState::Place_Firestation;
    // A button still showing means a question not yet answered, so the pupil gets the choice
    // again. With both hidden the visit is over, and the way to another place is offered instead.
    if (btnWork1->node().active() || btnWork2->node().active()) {
        if (fire) audioTextController->PlayVoice(SO_09_02_07);
        return;
    }
    hide(step3ImagePanel, step3Dialogue);
    btnOtherPlace->node().show();
    pointAt(4);
    setAnimated(fire ? modelFireFighter : modelPublicServant, false);
}

// The longest answer: it alternates between slides beside the firefighter and three tasks, a fire,
// a honeycomb and an emergency exit. Each task ends by flags set from button handlers, then a fade
// and Scene_End lead back to the slides.
Routine VideoController::FireFighter1() {
    show(step3ImagePanel, step3Dialogue);
    figure(modelFireFighter, true);
    step3Image->node().setLocalPosition(Vec3(-439.9f, 8.7f, -43.7f));
    step3Image->node().setLocalEuler(Vec3(0, 6, 0));
    step3TextHeader->setText(arrTextPlaceWork[0]);
    audioTextController->PlayVoice(SO_09_02_09);
    slide(imgFireStationWorkArray, 0, arrTextFireStationImageWork[0]);
    step3TextContent->setText(arrTextFireStationWork[0]);
    co_await seconds(8);
    co_await fade();

    // A fire to put out.
    SceneChange(SceneChangeState::Scene_Fire);
    citySpace->setLocalPosition(Vec3(4, 5, -13));
    player->setLocalPosition(Vec3(0, -1.73f, 0));
    player->setLocalEuler(Vec3(0, -100, 0));
    if (const Ref<Particles> flames = objFire->child(0)->get<Particles>()) flames->play();
    audioTextController->PlayVoice(SO_09_02_09_1);
    panelCallFire->show();
    co_await seconds(7);
    panelCallFire->hide();
    panelGuideFire->show();
    co_await narration(SO_09_02_09_2);
    panelGuideFire->hide();
    show(objFireHose, canvasFireSelect);
    // Set by FireFighting once the flames are out and the hose is put away.
    co_await untilSet(&VideoController::fireFightingEndCheck);
    co_await narration(SO_09_02_09_3);
    canvasFireSelect->hide();
    co_await fade();

    SceneChange(SceneChangeState::Scene_End);
    // The player was moved into the city for the task and has to come back to the middle of the
    // panorama.
    player->setLocalPosition(Vec3());
    player->setLocalEuler(Vec3(0, -20, 0));
    audioTextController->PlayVoice(SO_09_02_10);
    slide(imgFireStationWorkArray, 1, arrTextFireStationImageWork[1]);
    step3TextContent->setText(arrTextFireStationWork[1]);
    co_await seconds(float(audioTextController->GetVoiceLength(SO_09_02_10)));
    co_await fade();

    // A honeycomb under the eaves.
    if (materialHoneycomb) materialHoneycomb->setColor("_Color", Color::bytes(204, 204, 204, 255));
    SceneChange(SceneChangeState::Scene_HoneyComb);
    // The same city serves again, still at the position given to it for the fire, so moving it
    // there would also shift this scene.
    player->setLocalPosition(Vec3(-131.16f, -1.4f, -60.9f));
    player->setLocalEuler(Vec3(0, -150, 0));
    panelCallHoneyComb->show();
    co_await narration(SO_09_02_10_1);
    panelCallHoneyComb->hide();
    panelGuideHoneyComb->show();
    co_await narration(SO_09_02_10_2);
    if (const Ref<Director> director = player->get<Director>()) director->play();
    co_await seconds(4);
    panelGuideHoneyComb->hide();
    show(canvasHoneycombSelect, objPesticide);
    co_await seconds(1);
    if (const Ref<Director> director = objBee->get<Director>()) director->play();
    co_await seconds(2);
    objPesticide->hide();
    show(canvasHoneycombSelect, objRecoveryBag);
    btnHoneycombRecovery->node().show();
    co_await untilSet(&VideoController::honeycombRecoveryEndCheck);
    co_await seconds(1);
    // Offered only after the honeycomb is in the bag, because sealing swaps that filled bag for
    // the sealed one.
    btnRecoverybagSeal->node().show();
    co_await untilSet(&VideoController::honeycombRemovalEndCheck);
    canvasHoneycombSelect->hide();
    co_await narration(SO_09_02_10_3);
    objHoneyCombInSealedRecoveryBag->hide();
    co_await fade();

    player->setLocalPosition(Vec3());
    player->setLocalEuler(Vec3());
    SceneChange(SceneChangeState::Scene_End);
    slide(imgFireStationWorkArray, 3, arrTextFireStationImageWork[3]);
    step3TextContent->setText(arrTextFireStationWork[2]);
    co_await narration(SO_09_02_11);
    co_await fade();

    // An apartment's emergency exit.
    SceneChange(SceneChangeState::Scene_Apartment);
    panelGuideApartment->show();
    co_await narration(SO_09_02_11_1);
    panelGuideApartment->hide();
    // The door and the bicycle can be done in either order. The loop below goes on only when both
    // flags are set, and each is set after its own narration.
    show(canvasDoorSelect, canvasBicycleSelect);
    while (!(bicycleEndCheck && emergencyExitEndCheck)) co_await seconds(0.5f);
    co_await fade();
    SceneChange(SceneChangeState::Scene_End);
    backToStepTwo();
}

// The seven fire engines, one slide each.
Routine VideoController::FireFighter2() {
    struct Slide {
        int voice;
        float wait;
    };
    show(step3ImagePanel, step3TextPanel);
    figure(modelFireFighter, true);
    step3TextHeader->setText(arrTextPlaceWork[1]);
    // A voice of -1 starts no clip, so the slide runs under the one before it: the second and
    // third slides share SO_09_02_13 for 5 + 13 = 18 seconds. Only the first wait follows its
    // clip's length, so a new recording of the others needs new numbers here.
    const Slide slides[] = {{SO_09_02_12, float(audioTextController->GetVoiceLength(SO_09_02_12))},
                            {SO_09_02_13, 5},
                            {-1, 13},
                            {SO_09_02_14, 5},
                            {-1, 4.5f},
                            {SO_09_02_15, 4},
                            {-1, 5}};
    // The count has to match the slides and arrTextFireTruckType, both with seven entries.
    for (int i = 0; i < 7; ++i) {
        if (slides[i].voice >= 0) audioTextController->PlayVoice(slides[i].voice);
        slide(imgFireStationCarArray, i, arrTextFireTruckType[i]);
        co_await seconds(slides[i].wait);
    }
    backToStepTwo();
}

Routine VideoController::PublicServant1() {
    step3ImagePanel->show();
    step3ImagePanel->setLocalPosition(Vec3(724.85f, 0, 473));
    step3ImagePanel->setLocalEuler(Vec3(0, 10, 0));
    step3Image->node().setLocalPosition(Vec3(-378.9f, -3.4f, 34.17f));
    step3Image->node().setLocalEuler(Vec3(0, 6.5f, 0));
    step3TextPanel->show();
    setAnimated(modelPublicServant, true);
    step3TextHeader->setText(arrTextPlaceWork[2]);
    const int keys[] = {SO_09_02_23, SO_09_02_24, SO_09_02_25, SO_09_02_26};
    // Clip, picture and caption share one index, so the four keys must stay in the order of
    // arrTextCountyOfficeWork1. Each slide stays up for the length of its clip.
    for (int i = 0; i < 4; ++i) {
        slide(imgCountyOfficeArray, i, arrTextCountyOfficeWork1[i]);
        co_await narration(keys[i]);
    }
    backToStepTwo();
}

Routine VideoController::PublicServant2() {
    step3Dialogue->show();
    setAnimated(modelPublicServant, true);
    step3TextHeader->setText(arrTextPlaceWork[3]);
    step3TextContent->setText(arrTextCountyOfficeWork2[0]);
    co_await narration(SO_09_02_27);
    backToStepTwo();
}

// Ten steps of fewer flames, then the hose goes away.
Routine VideoController::FireFighting() {
    const Ref<Particles> flames = objFire->child(0)->get<Particles>();
    // maxCount goes from 9 down to 0, half a second each, which makes five seconds. With the extra
    // second before the hose is hidden, the flag is set after about six. Without particles the
    // timing stays the same.
    for (int count = 10; count >= 1;) {
        --count;
        if (flames) flames->maxCount = count;
        co_await seconds(0.5f);
    }
    objFire->hide();
    co_await seconds(1);
    objFireHose->hide();
    fireFightingEndCheck = true;
}

Routine VideoController::EmergencyCheck() {
    audioTextController->PlayVoice(SO_09_02_11_3);
    for (const Ref<Node>& door : {objEmergencyExitLeftDoor, objEmergencyExitRightDoor}) {
        if (const Ref<ClipPlayer> clips = door->get<ClipPlayer>()) clips->play();
    }
    // Both doors move while the voice speaks, and the flag waits for the clip's end, so the scene
    // doesn't fade away in the middle of it.
    co_await seconds(float(audioTextController->GetVoiceLength(SO_09_02_11_3)));
    emergencyExitEndCheck = true;
}

Routine VideoController::BicycleRemoval() {
    co_await narration(SO_09_02_11_2);
    // The bicycle goes only after the narration has been heard, and the flag follows, so the scene
    // can't end with it still in the way.
    objBicycle->hide();
    bicycleEndCheck = true;
}

}  // namespace vq::app::e141002062
