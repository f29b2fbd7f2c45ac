/*
 * Runs a lesson about magnifying lenses as a state machine driven by an image card. enterState
 * sets the scene for a state at once, then usually starts DelayEvent, which picks the timed part
 * (narration, videos, camera moves) by gameState. Those routines, the buttons, the stage bar and
 * the tracked card in turn ask for the next state. The card controller and the main controller
 * share the Tracked flag, which pollState reads to leave the opening guide. The rest are small
 * per-frame or start-up helpers for scaling, pinching, facing the camera and merging a mesh.
 */
#include "lessons/e16/e161001051/magnifier.h"

#include "lessons/e16/e161001051/touch_puzzle.h"

namespace vq::app::e161001051 {
namespace {

using Game = MainController;

// The state number is the index into the table, so the names must stay in the order of the state
// values. A number outside the table, such as -1 or 12, gives "?" rather than a read past the end.
// The result is used for log lines.
const char* stateName(int state) {
    static const char* const names[] = {
        "eGAME_NOT_INIT",
        "eGAME_INIT",
        "eGAME_TUTORIAL_START",
        "eGAME_TUTORIAL_1",
        "eGAME_TUTORIAL_1_CHECK",
        "eGAME_LENS_TUTORIAL_START",
        "eGAME_LENS_TUTORIAL_1",
        "eGAME_LENS_TUTORIAL_2",
        "eGAME_LENS_TUTORIAL_3",
        "eGAME_LENS_TUTORIAL_4",
        "eGAME_QNA",
        "eGAME_START",
    };
    return state >= 0 && state < int(std::size(names)) ? names[state] : "?";
}

}  // namespace

// The card.

bool ImageTargetControllerCustom::admitsFound() const {
    // With no controller attached the state counts as eGAME_INIT, so the answer is no. In
    // eGAME_INIT and eGAME_START a seen card still has an effect by another way: onTrackingSeen
    // raises Tracked and pollState moves the lesson on.
    const int state = mainController ? mainController->gameState : Game::eGAME_INIT;
    if (state == Game::eGAME_INIT || state == Game::eGAME_TUTORIAL_1 || state == Game::eGAME_START) return false;
    return true;
}

// Places the room for the side the puzzle is showing. Left is tested first and wins if both flags
// are set; with neither set, or no puzzle script, the room stays where it is. onLostContent has
// its own pair of poses for the same two sides, so a new side needs a pose in both.
void ImageTargetControllerCustom::onFoundContent() {
    if (environment && _touchControllScript) {
        if (_touchControllScript->isLeft) {
            environment->setLocalPosition(Vec3(-3.61588f, 2.175466f, 4.770391f));
            environment->setLocalEuler(Vec3(-29.308f, 4.528f, -2.718f));
        } else if (_touchControllScript->isRight) {
            environment->setLocalPosition(Vec3(2.723082f, 3.284817f, 6.370577f));
            environment->setLocalEuler(Vec3(-19.279f, 0.243f, 5.704f));
        }
    }
}

// isTracking follows the card even while tracking is not allowed, but Tracked is raised only when
// it is. Tracked then stays up after the card is lost, since onLostSeen leaves it alone; entering
// eGAME_START lowers it.
void ImageTargetControllerCustom::onTrackingSeen() {
    isTracking = true;
    if (!isTrackingPossible()) return;
    Tracked = true;
    logInfo("[Marqet] OnTracking targtet name: {0}", target ? target->name() : TargetName);
}

// Parks the card node at the same fixed pose that the narration in DelayEvent uses, and puts the
// card back to its own place, turn and size beneath it. Unlike onFoundContent, it also handles the
// case of neither side, by returning the room to its local origin.
void ImageTargetControllerCustom::onLostContent() {
    node().setPosition(parkedPosition);
    node().setEuler(parkedRotation);
    if (card) {
        card->setLocalPosition(Vec3(0.011f, 0.985f, 5.351f));
        card->setLocalEuler(Vec3(90, 0, 0));
        card->setLocalScale(Vec3::one);
    }
    if (!environment) return;
    const bool left = _touchControllScript && _touchControllScript->isLeft;
    const bool right = _touchControllScript && _touchControllScript->isRight;
    if (left) {
        environment->setLocalPosition(Vec3(-3.1f, 0, 9.1f));
        environment->setLocalEuler(Vec3(0, 11.421f, 0));
    } else if (right) {
        environment->setLocalPosition(Vec3(3, -0.2f, 10.1f));
        environment->setLocalEuler(Vec3(11.421f, 0, 0));
    } else {
        environment->setLocalPosition(Vec3());
        environment->setLocalEuler(Vec3());
    }
}

void ImageTargetControllerCustom::onLostSeen() {
    isLost = true;
    isTracking = false;
}

// Small helpers.

void ScaleController::update() {
    // speed is in scale units per second: at 0.5, a flag held for one second takes a scale of 1 to
    // about 1.5. Nothing bounds the size, so whoever raises a flag must lower it again. With both
    // flags up the two steps cancel out.
    const float step = speed * Time::delta();
    if (isScaleUp) node().setLocalScale(node().localScale() + Vec3(step, step, step));
    if (isScaleDown) node().setLocalScale(node().localScale() - Vec3(step, step, step));
}

// One finger turns the node about its vertical axis, two fingers resize it, and three or more do
// nothing.
void PinchToZoomScript::update() {
    const List<Touch>& touches = Input::touches();
    if (touches.size() == 1) {
        const Vec3 euler = node().localEuler();
        node().setLocalEuler(Vec3(euler.x, euler.y - rotateSpeed * touches[0].delta.x, euler.z));
    } else if (touches.size() == 2) {
        const Touch a = touches[0], b = touches[1];
        // Taking each finger's movement off its position gives the gap between the fingers one
        // frame earlier. If it was 200 and is now 250, then (200 - 250) * ZoomSpeed / -100 is +0.5
        // for a ZoomSpeed of 1, so spreading the fingers enlarges.
        const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
        const float now = (a.position - b.position).length();
        const float goal = clamp(Scale + (before - now) * ZoomSpeed / -100, 0.5f, 4.f);
        // Scale closes part of the distance to the goal each frame, which smooths the pinch. From
        // 1 towards 1.5 with a frame of 0.02 s the fraction is 0.1, giving 1.05. The field, not
        // the node, holds the current size, so a scale set on the node elsewhere is overwritten by
        // the next pinch.
        Scale = lerp(Scale, goal, Time::delta() * 5);
        node().setLocalScale(Vec3(Scale, Scale, Scale));
    }
}

void LookPoint::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 own = node().position();
    // The aim point takes the camera's x but the node's own height and its mirrored depth, so the
    // node stays level and turns only with sideways camera movement. A node at (2, 1, 5) with the
    // camera at x = 0 looks at (0, 1, -5).
    po = Vec3(camera->node().position().x, own.y, -own.z);
    node().lookAt(po, Vec3(0, 180, 0));
}

// The pieces keep the node's own space: taken in the world's, the node's scale would apply twice when drawn.
void CombineMesh::wake() {
    // Without a renderer or a mesh there is nothing to merge and the node is left as it is.
    // Otherwise each sub-mesh becomes one piece, and the combined mesh replaces the renderer's
    // mesh.
    const Ref<MeshRenderer> filter = node().get<MeshRenderer>();
    const Shared<Mesh> shared = filter ? filter->sharedMesh() : Shared<Mesh>();
    if (!shared) return;
    List<MeshPiece> pieces;
    for (int i = 0; i < int(shared->subMeshes.size()); ++i) pieces.add({shared, i, Mat4()});
    filter->setMesh(Mesh::combine(pieces, true));
}

// The main controller.

void MainController::wake() {
    // The puzzle script is looked up once here, on the environment node, and puzzle() hands out
    // that reference afterwards. environment must therefore be set before this runs.
    StageController::wake();
    touchControllScript = environment->get<TouchControllScript>();
}

Ref<TouchControllScript> MainController::puzzle() const { return touchControllScript; }

void MainController::start() {
    StageController::start();
    audioSourceBGM->volume = bgmVolume;
    // eGAME_INIT switches tracking off. Loading follows after 2 seconds and LoadingStart 1 second
    // after that, so the card can start the lesson about 3 seconds in at the earliest.
    SetGameState(eGAME_INIT, false);
    callLater("Loading", 2);
}

void MainController::Loading() {
    fadeOutController->node().show();
    callLater("LoadingStart", 1);
}

// Opens the lesson to the card: pollState needs loadingComplete, and Tracked cannot rise until
// tracking is allowed. Entering eGAME_START calls this again to replay the guide.
void MainController::LoadingStart() {
    canvasIntro->hide();
    panelMarker->show();
    loadingComplete = true;
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_INIT);
    imgTargetControllerTreasure->setIsTrackingPossible(true);
}

// Builds the address from the running lesson's code, so the same file name resolves to a different
// folder in each lesson. The "android" part of the path is fixed.
String MainController::videoUrl(const String& file) const {
    return Network::contentAddress() + "/360vr/KessaAssetBundle/android/" + RunningLesson::code() + "/Video/" + file;
}

// The four videos the learner must open. Another one would also need its own videoCheck flag, set
// in openVideo, cleared in sweep and tested in DelayEvent.
List<Ref<Node>> MainController::videoButtons() const {
    return {buttonPhone->node(), buttonKeyHole->node(), buttonWrappingPaper->node(), buttonAnt->node()};
}

// Exactly one of the two buttons is active, chosen by the listener's volume at the time of the
// call. The volume itself is not changed, so this has to be called again after it changes.
void MainController::showSoundButtons() {
    const bool heard = AudioListener::volume > 0;
    buttonMute->node().setActive(heard);
    buttonUnmute->node().setActive(!heard);
}

Task<> MainController::fadeAndWait() {
    fadeOutController->StartFadeAnim();
    co_await realSeconds(1);
}

void MainController::wireButtons() {
    for (const Ref<Button>& exit : {buttonExit, buttonGameExit}) {
        onClick(exit, {this, &MainController::QuitProgramConfirm});
    }
    onClick(buttonConfirm, {this, [this] { NextTutorial(); }});
    onClick(buttonReplay, {this, [this] { replay(false); }}, false);
    onClick(buttonReturnFirst, {this, [this] { replay(true); }}, false);
    onClick(buttonNonMarker, {this, [this] { SetGameState(eGAME_TUTORIAL_START, false); }}, false);
    onClick(buttonTutorialStart,
            {this,
             [this] {
                 panelDialogueTutorialStart->hide();
                 SetGameState(eGAME_TUTORIAL_1, false);
             }},
            false);
    onClick(buttonPhone, {this, [this] { openVideo(buttonPhone, "Magnifier_CellPhone.mp4"); }}, false);
    onClick(buttonKeyHole, {this, [this] { openVideo(buttonKeyHole, "Magnifier_KeyHole.mp4"); }}, false);
    onClick(buttonWrappingPaper, {this, [this] { openVideo(buttonWrappingPaper, "Magnifier_Bag.mp4"); }}, false);
    onClick(buttonAnt, {this, [this] { openVideo(buttonAnt, "Magnifier_AntPicture2.mp4"); }}, false);
    // A wrong answer leaves the question on screen. DelayEvent runs with gameState still eGAME_QNA
    // and isAnswer false, which plays the wrong-answer voice.
    onClick(buttonAnswer1,
            {this,
             [this] {
                 audioSource->playOneShot(audioNoAnswer, 1);
                 isAnswer = false;
                 run(DelayEvent());
             }},
            false);
    onClick(buttonAnswer2,
            {this,
             [this] {
                 audioSource->playOneShot(audioAnswer, 1);
                 panelDialogueQNA->show();
                 panelDialogueQnAText->setText(rightAnswerText);
                 // Must be set before DelayEvent starts, because the eGAME_QNA branch reads it to
                 // choose between the explanation and the wrong-answer voice.
                 isAnswer = true;
                 buttonDialougeExit->node().show();
                 run(DelayEvent());
             }},
            false);
    onClick(buttonDialougeExit, {this, [this] {
                                     panelDialogueQNA->hide();
                                     // After a right answer the exit button leads to the
                                     // demonstration. Otherwise it enters eGAME_QNA afresh, which
                                     // asks the question again.
                                     SetGameState(isAnswer ? eGAME_LENS_TUTORIAL_2 : eGAME_QNA, false);
                                 }});
}

// Both ways end in eGAME_START after the fade. The return button is disabled until that state has
// been entered, so a second press cannot start another return meanwhile; the replay button instead
// resets the puzzle before the fade.
Task<> MainController::replay(bool fromReturn) {
    if (fromReturn) {
        buttonReturnFirst->setInteractable(false);
    } else {
        puzzle()->ResetObject();
    }
    PlayButtonSound();
    co_await fadeAndWait();
    co_await SetGameState(eGAME_START, false);
    if (fromReturn) buttonReturnFirst->setInteractable(true);
}

Task<> MainController::openVideo(Ref<Button> button, String file) {
    PlayButtonSound();
    // Taken before the fade so that a change of state during the wait can be noticed afterwards.
    const int changes = stateChanges_;
    co_await fadeAndWait();
    // The stage bar or the way back taken during the fade has left the videos, whose screen would cover what came.
    if (stateChanges_ != changes) co_return;
    // The flags are set after the check above, so a choice abandoned during the fade does not
    // count as watched. Opening the same video twice just sets its flag again.
    if (button == buttonPhone) videoCheckPhone = true;
    if (button == buttonKeyHole) videoCheckKeyHole = true;
    if (button == buttonWrappingPaper) videoCheckWrappingPaper = true;
    if (button == buttonAnt) videoCheckAnt = true;
    hide(videoButtons());
    videoPlayer->node().hide();
    videoPlayer->setUrl(videoUrl(file));
    videoPlayer->node().show();
    videoPlayer->play();
    // The state is assigned directly rather than through SetGameState, so DelayEvent has to be
    // started by hand on the next line. It reads gameState, which is why the assignment comes
    // first.
    gameState = eGAME_TUTORIAL_1_CHECK;
    run(DelayEvent());
}

// Moves the lens stage one step on, from 1 to 2, 2 to 3 or 3 to 4. In other states the confirm
// button does nothing.
Task<> MainController::NextTutorial() {
    switch (gameState) {
        case eGAME_LENS_TUTORIAL_1: co_await SetGameState(eGAME_LENS_TUTORIAL_2, false); break;
        case eGAME_LENS_TUTORIAL_2: co_await SetGameState(eGAME_LENS_TUTORIAL_3, false); break;
        case eGAME_LENS_TUTORIAL_3: co_await SetGameState(eGAME_LENS_TUTORIAL_4, false); break;
        default: break;
    }
}

void MainController::OnStageChanged(int StageNum) {
    if (StageNum == 2) SetGameState(eGAME_LENS_TUTORIAL_START, false);
    if (StageNum == 1) SetGameState(eGAME_TUTORIAL_START, false);
}

Task<> MainController::pollState() {
    // The card starts the lesson from the two waiting states alone. Once the state has changed,
    // the latched Tracked flag has no further effect here.
    if ((gameState == eGAME_INIT || gameState == eGAME_START) && imgTargetControllerTreasure->Tracked &&
        loadingComplete) {
        co_await SetGameState(eGAME_TUTORIAL_START, false);
    }
}

Task<> MainController::enterState(int state) {
    logInfo("gameState : {0}", stateName(state));
    const Ref<TouchControllScript> room = puzzle();
    const Ref<ImageTargetControllerCustom> target = imgTargetControllerTreasure;
    // Tells whether the state has a timed part to start at the end. States that wait for the
    // learner or the card clear it.
    bool routine = true;
    switch (state) {
        case eGAME_INIT:
            show(canvasIntro, CanvasDialogue);
            hide(List<Ref<Node>>{panelDialogueTutorialStart, panelDialogueSmall, panelDialogueBig, panelQuitConfirm,
                                 panelDialogueComplete, panelDialogueQNA});
            showSoundButtons();
            buttonCapture->node().show();
            hide(stageMenu, panelQnA);
            // Looking around stays off until eGAME_LENS_TUTORIAL_1 turns it on, when the room
            // appears.
            look()->setEnabled(false);
            videoPlayer->node().hide();
            hide(videoButtons());
            panelBackground->hide();
            target->HideChilden();
            room->setEnabled(false);
            target->setIsTrackingPossible(false);
            // Nothing is timed from here: start() has its own delayed calls that carry the opening
            // on.
            routine = false;
            break;
        case eGAME_TUTORIAL_START:
            hide(panelQnA, panelBackground, panelDialogueComplete);
            PlayBgm(false);
            stageMenuController->ChangeStageMenu(1);
            hide(panelMarker, environment);
            hide(videoButtons());
            show(cardText, card, magnify);
            videoPlayer->node().hide();
            stageMenu->show();
            break;
        case eGAME_TUTORIAL_1:
            hide(cardObject, card, magnify);
            videoPlayer->node().show();
            videoPlayer->setUrl(videoUrl("Magnify_05_01.mp4"));
            videoPlayer->play();
            stageMenu->show();
            break;
        case eGAME_TUTORIAL_1_CHECK: hide(videoButtons()); break;
        case eGAME_LENS_TUTORIAL_START:
            audioTextController->StopVoice();
            hide(panelMarker, environment, panelDialogueTutorialStart);
            hide(videoButtons());
            hide(panelDialogueBig, videoPlayer->node(), panelBackground);
            PlayBgm(false);
            stageMenuController->ChangeStageMenu(2);
            break;
        case eGAME_LENS_TUTORIAL_1:
            hide(panelDialogueComplete, cardObject);
            look()->setEnabled(true);
            hide(videoPlayer->node(), card, magnify, panelDialogueTutorialStart);
            hide(videoButtons());
            environment->setLocalPosition(Vec3());
            environment->setLocalEuler(Vec3());
            player->setPosition(Vec3());
            player->setEuler(Vec3());
            panelDialogueBig->hide();
            // The puzzle stays disabled through the narration, question and demonstration;
            // DelayEvent enables it in eGAME_LENS_TUTORIAL_3.
            room->setEnabled(false);
            boxOpenAnimation->play("BoxClose");
            room->ObjectInitialize();
            card->hide();
            // A narration left midway can leave a node growing or already enlarged. Clearing both
            // flags and then restoring the scale lets the next run start from size one.
            for (const Ref<Node>& grown : {box, tagAsterisk}) {
                scaler(grown)->isScaleUp = scaler(grown)->isScaleDown = false;
            }
            for (const Ref<Node>& resized : {box, tagAsterisk, questionMark}) resized->setLocalScale(Vec3::one);
            spoidObj->hide();
            waterDropObj->get<Renderer>()->setEnabled(false);
            audioTextController->StopVoice();
            stageMenuController->ChangeStageMenu(2);
            fadeOutController->StartFadeAnim();
            panelMarker->hide();
            show(environment, stageMenu);
            PlayBgm(true);
            break;
        case eGAME_LENS_TUTORIAL_2:
            audioTextController->StopVoice();
            panelDialogueQNA->hide();
            break;
        case eGAME_LENS_TUTORIAL_3:
            audioTextController->StopVoice();
            fadeOutController->StartFadeAnim();
            hide(panelDialogueBig, panelDialogueComplete);
            break;
        case eGAME_LENS_TUTORIAL_4: break;
        case eGAME_QNA: {
            buttonDialougeExit->node().hide();
            const Ref<BlinkEffect> blink = buttonDialougeExit->node().get<BlinkEffect>();
            // Stops the blinking that DelayEvent starts after the explanation of a right answer,
            // so that a repeated question begins with a still button.
            if (blink) blink->blinkStart = false;
            panelDialogueComplete->hide();
            audioTextController->StopVoice();
            panelQnA->show();
            audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_04);
            buttonDialougeExit->node().show();
            isAnswer = false;
            padLockOpenAnimation->setBool("PadLockOpen", false);
            room->setEnabled(false);
            // DelayEvent in this state is the reply to an answer. Started now, with isAnswer just
            // cleared, it would play the wrong-answer voice before the learner had chosen.
            routine = false;
            break;
        }
        case eGAME_START:
            if (target->node().childCount() > 0) target->node().child(0)->hide();
            player->setPosition(Vec3());
            player->setEuler(Vec3());
            room->ObjectInitialize();
            PlayBgm(false);
            // Brings back the card guide, its voice and tracking, as after the first loading.
            LoadingStart();
            questionMark->hide();
            for (const Ref<Node>& grown : {box, tagAsterisk}) {
                scaler(grown)->isScaleUp = false;
                grown->setLocalScale(Vec3::one);
            }
            canvasIntro->hide();
            CanvasDialogue->show();
            hide(List<Ref<Node>>{panelDialogueTutorialStart, panelDialogueSmall, panelDialogueBig, panelBackground,
                                 panelQuitConfirm, panelDialogueComplete, panelDialogueQNA, panelQnA});
            showSoundButtons();
            buttonCapture->node().show();
            stageMenu->hide();
            // The way back may be taken during the first stage's videos: they would stay over the card's guide.
            videoPlayer->node().hide();
            hide(videoButtons());
            environment->setPosition(Vec3());
            environment->setEuler(Vec3());
            ImageTarget->show();
            // pollState leaves eGAME_START as soon as Tracked is up, so a flag left from the
            // earlier run would skip the guide without the card being shown again.
            target->Tracked = false;
            boxOpenAnimation->play("BoxClose");
            room->SetOutline(false);
            room->setEnabled(false);
            routine = false;
            break;
        default: routine = false; break;
    }
    if (routine) run(DelayEvent());
    co_return;
}

// Moves the node in its parent's space. Despite the name, sweep uses it for the lens and the view
// through it as well as for the player.
Routine MainController::LerpPlayerPosition(Ref<Node> target, Vec3 newPosition, float lerpSpeed) {
    return LerpPosition(target, newPosition, lerpSpeed, MoveSpace::Local);
}

Routine MainController::LerpPlayerRotation(Ref<Node> target, Quat newRotation, float lerpSpeed) {
    return LerpRotation(target, newRotation, lerpSpeed, MoveSpace::Local);
}

// Puts a clip back to its beginning and halts it there. The wait lasts until the clip's time has
// moved off zero, so playback has really begun before it is stopped.
Routine MainController::AnimationResetAndStop(Ref<ClipPlayer> ani) {
    ani->rewind();
    ani->play();
    while (ani->time() == 0) co_await nextFrame();
    ani->stop();
}

Routine MainController::waitVideoEnd() {
    for (;;) {
        // A frame of -1 is not taken as an end, so the wait goes on until the player reports a
        // real frame. Frames count from zero: a video of 300 frames is over at frame 299.
        const int64_t frame = videoPlayer->frame(), count = videoPlayer->frameCount();
        if (frame != -1 && (frame >= count || frame >= count - 1)) co_return;
        co_await endOfFrame();
    }
}

// Runs the timed part of whatever state gameState holds when it starts. enterState calls it for
// most states, while openVideo and the answer buttons call it again without entering a new state.
Routine MainController::DelayEvent() {
    logInfo("gameState{0}", stateName(gameState));
    switch (gameState) {
        case eGAME_TUTORIAL_START: co_await sweep(); break;
        case eGAME_TUTORIAL_1:
            co_await waitVideoEnd();
            panelBackground->show();
            show(videoButtons());
            break;
        case eGAME_TUTORIAL_1_CHECK:
            panelBackground->hide();
            co_await waitVideoEnd();
            panelBackground->show();
            // Tested after the video has ended, so the last one plays out before the lens stage
            // begins. With, say, the phone and ant videos seen, the four buttons return for
            // another choice.
            if (videoCheckPhone && videoCheckKeyHole && videoCheckWrappingPaper && videoCheckAnt) {
                panelBackground->hide();
                SetGameState(eGAME_LENS_TUTORIAL_1, false);
            } else {
                videoPlayer->node().hide();
                show(videoButtons());
            }
            break;
        case eGAME_LENS_TUTORIAL_START:
            hide(videoButtons());
            videoPlayer->node().hide();
            // Entering eGAME_START hides this first child, so it has to be shown again for the
            // lens stage. The card node must have at least one child here.
            imgTargetControllerTreasure->node().child(0)->show();
            SetGameState(eGAME_LENS_TUTORIAL_1, false);
            break;
        case eGAME_LENS_TUTORIAL_1: {
            hide(List<Ref<Node>>{panelDialogueSmall, panelDialogueBig, panelQuitConfirm, panelDialogueComplete,
                                 panelDialogueQNA});
            imgTargetControllerTreasure->node().child(0)->show();
            imgTargetControllerTreasure->node().setPosition(ImageTargetControllerCustom::parkedPosition);
            imgTargetControllerTreasure->node().setEuler(ImageTargetControllerCustom::parkedRotation);
            // The waits are matched to the voices and add up to 40 seconds: the box grows at 13,
            // the tag at 27, the question appears at 33, both shrink at 38 and the quiz opens at
            // 40. Changing one wait shifts everything after it.
            audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_01);
            co_await seconds(13);
            audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_02);
            scaler(box)->isScaleUp = true;
            co_await seconds(1);
            scaler(box)->isScaleUp = false;
            co_await seconds(13);
            scaler(tagAsterisk)->isScaleUp = true;
            co_await seconds(1);
            scaler(tagAsterisk)->isScaleUp = false;
            co_await seconds(5);
            questionMark->show();
            panelDialogueSmallText->setText("꼬리표에 적힌 글씨를 어떻게 하면 읽을 수 있을까요?");
            panelDialogueSmall->show();
            audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_03);
            co_await seconds(5);
            // Shrinking lasts one second, as growing did, which brings both nodes back to about
            // their first size.
            scaler(box)->isScaleDown = scaler(tagAsterisk)->isScaleDown = true;
            questionMark->hide();
            co_await seconds(1);
            scaler(box)->isScaleDown = scaler(tagAsterisk)->isScaleDown = false;
            panelDialogueSmall->hide();
            co_await seconds(1);
            SetGameState(eGAME_QNA, false);
            break;
        }
        case eGAME_QNA:
            if (isAnswer) {
                panelQnA->hide();
                audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_05);
                // Lets the explanation play before the exit button starts to blink as a prompt.
                co_await seconds(16);
                const Ref<BlinkEffect> blink = buttonDialougeExit->node().get<BlinkEffect>();
                if (blink) blink->blinkStart = true;
            } else {
                audioTextController->PlayVoice(eAUDIO_VOICE_NA_WRONG_ANSWER);
            }
            break;
        case eGAME_LENS_TUTORIAL_2: co_await demonstration(); break;
        case eGAME_LENS_TUTORIAL_3:
            padLockOpenAnimation->setBool("PadLockOpen", false);
            co_await seconds(1);
            // A demonstration left before its look came home would leave the puzzle seen from there; the fade covers
            // the screen now.
            player->setPosition(Vec3());
            player->setEuler(Vec3());
            // The pieces are reset before the puzzle is enabled half a second later, so it does
            // not run on the positions of an earlier attempt.
            puzzle()->ObjectInitialize();
            co_await seconds(0.5f);
            puzzle()->setEnabled(true);
            break;
        case eGAME_LENS_TUTORIAL_4: co_await opening(); break;
        default: break;
    }
}

Routine MainController::sweep() {
    magnify->setLocalPosition(Vec3(-0.267f, 0.9039021f, 5.447002f));
    magnifyRender->setLocalPosition(Vec3(-13.827f, 0.903904f, 5.447004f));
    magnifyTrackingObj->setLocalPosition(Vec3(0.418f, -0.05f, -0.04f));
    // Every return to the first stage asks for all four videos again.
    videoCheckPhone = videoCheckKeyHole = videoCheckWrappingPaper = videoCheckAnt = false;
    hide(videoButtons());
    videoPlayer->node().hide();
    for (const Ref<Node>& child : imgTargetControllerTreasure->node().children()) child->show();
    panelDialogueTutorialStart->show();
    hide(List<Ref<Node>>{panelDialogueSmall, panelDialogueBig, panelQuitConfirm, panelDialogueComplete,
                         panelDialogueQNA});
    co_await seconds(1);
    // The view through the lens moves as far as the lens does.
    for (const auto& [lensX, lensSeconds, trackX] : {std::tuple(0.1f, 4.f, -0.06f), std::tuple(-0.04f, 2.f, 0.1f)}) {
        // The shift is measured from where the lens is now. In the first pass it goes from -0.267
        // to 0.1, a shift of 0.367, so the view goes from -13.827 to -13.46; in the second both
        // move back by 0.14.
        const float x0 = magnify->localPosition().x;
        const Vec3 view = magnifyRender->localPosition();
        run(LerpPlayerPosition(magnifyTrackingObj, Vec3(trackX, -0.05f, -0.04f), 4));
        run(LerpPlayerPosition(magnify, Vec3(lensX, 0.9039021f, 5.447002f), lensSeconds));
        run(LerpPlayerPosition(magnifyRender, Vec3(lensX - x0 + view.x, view.y, view.z), 4));
        co_await seconds(4);
    }
}

Routine MainController::demonstration() {
    const Ref<Node> target = imgTargetControllerTreasure->node();
    // turn and move start a motion and return at once, so the two overlap and the wait that
    // follows has to cover the longer one. The 3-second turn and the 2-second rise below share a
    // 3-second wait.
    const auto turn = [this](Vec3 euler, float s) { run(LerpPlayerRotation(player, Quat::euler(euler), s)); };
    const auto move = [this](Vec3 position, float s) { run(LerpPlayerPosition(player, position, s)); };
    // While the card node holds the pose set here, a card seen by the camera does not raise
    // Tracked. Tracking is allowed again at the end.
    imgTargetControllerTreasure->setIsTrackingPossible(false);
    target->setPosition(Vec3(0, -0.5f, 5));
    target->setEuler(Vec3(90, 0, 0));
    turn(Vec3(), 1);
    move(Vec3(), 1);
    co_await seconds(1);
    turn(Vec3(0, -100, 0), 3);
    move(Vec3(0, 3, 0), 2);
    co_await seconds(3);
    move(Vec3(), 2);
    turn(Vec3(0, -210, 0), 2);
    co_await seconds(2);
    turn(Vec3(), 2);
    co_await seconds(2);
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_06);
    // The mask and the text change together: the full wording goes with the hidden mask, and once
    // the drop has fallen the mask returns and the text loses its first word.
    miniMask->hide();
    cardTextRoomIn->text = "행복  랜드  초대장";
    co_await seconds(5);
    spoidObj->show();
    turn(Vec3(40, 0, 0), 1);
    move(Vec3(1.15f, 0, 3.9f), 1);
    co_await seconds(7);
    waterDrop->play();
    co_await seconds(2);
    miniMask->show();
    cardTextRoomIn->text = "랜드  초대장";
    turn(Vec3(90, 0, 0), 1);
    move(Vec3(1.36f, -0.63f, 4.72f), 1);
    co_await seconds(7);
    spoidObj->hide();
    // Brings the view home without waiting, so the dialogue appears while the player is still
    // moving.
    move(Vec3(), 1);
    turn(Vec3(), 1);
    imgTargetControllerTreasure->setIsTrackingPossible(true);
    panelDialogueBig->show();
}

// Plays the ending as a chain of fixed waits: the padlock at 1 second, its sound at 1.9, the box
// at 3.1 and the closing panel at 4.6. The sounds keep time with the animations through these
// numbers, so a changed clip needs changed waits.
Routine MainController::opening() {
    co_await seconds(1);
    padLockOpenAnimation->setBool("PadLockOpen", true);
    co_await seconds(0.9f);
    audioSource->playOneShot(audioPadLockOpen, 0.5f);
    co_await seconds(1.2f);
    boxOpenAnimation->play("BoxOpen");
    logInfo("boxOpenAnimation isPlaying {0}", boxOpenAnimation->isPlaying() ? "True" : "False");
    audioSource->playOneShot(audioBoxOpen, 1);
    co_await seconds(1.5f);
    audioSource->playOneShot(audioTwinkle, 1);
    panelDialogueComplete->show();
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_02_10);
    // Lowered again so that raising it at the next opening is a change the animation can react to.
    padLockOpenAnimation->setBool("PadLockOpen", false);
}

}  // namespace vq::app::e161001051
