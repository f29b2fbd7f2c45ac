/*
 * Runs a lesson in which a pupil picks one of five inventions, taps its model, answers a question
 * and then sees the animal linked to it. MainController drives this as a state machine: INIT leads
 * through timed calls to START, then each invention k has a question state and a reveal state, and
 * Next returns to START. Almost everything is selected by k from 1 to 5, so the text, voice, film,
 * button and model tables must keep one common order. SwimmerTouchController handles the tap on a
 * model, and the camera and zoom components turn finger movement into angles and scales. Long
 * effects run as routines that a state change or a button may stop, so the order of stopping and
 * starting them matters.
 */
#include "lessons/e13/e132001035/biomimicry.h"

namespace vq::app::e132001035 {

// This list and the two below are read at k - 1, so entry 0 belongs to the air conditioner, 1 to
// the phone holder, 2 to the swimsuit, 3 to the bionic car and 4 to the excavator. Reordering one
// list alone would pair an invention with another one's text.
const List<String> MainController::listExplainTitleString = {
    "어떤 동물의 특징을 활용했을까요?", "어떤 동물의 특징을 활용했을까요?", "어떤 동물의 특징을 활용했을까요?",
    "어떤 동물의 특징을 활용했을까요?", "어떤 동물의 특징을 활용했을까요?"};
const List<String> MainController::listExplainARObjectName = {"에어컨 실외기 날개", "휴대폰 거치대", "전신 수영복",
                                                              "바이오닉카 자동차", "굴착기"};
const List<String> MainController::listExplainText = {"실외기를 터치해 주세요.", "휴대폰거치대를 터치해 주세요.",
                                                      "전신 수영복을 터치해 주세요.", "바이오닉카를 터치해 주세요.",
                                                      "굴착기를 터치해 주세요."};

namespace {

// Invention k owns two neighbouring states, the even one for its question and the odd one for its
// reveal. For k = 3 these are 6 and 7, and keyOf halves either of them back to 3. The lower bound
// keeps the start-up states out, so the parity test needs it.
bool isQuestion(eStudyState state) { return state >= ACTIVITY1 && state % 2 == 0; }
bool isReveal(eStudyState state) { return state >= ACTIVITY1_2 && state % 2 == 1; }
int keyOf(eStudyState state) { return state / 2; }
eStudyState question(int k) { return eStudyState(2 * k); }
eStudyState reveal(int k) { return eStudyState(2 * k + 1); }

// An empty optional leaves that part of the transform as it is, while Vec3() resets it to zero. In
// a call such as pose(node, Vec3(), {}, 2) the rotation is cleared, the position is kept and the
// scale becomes 2 on all axes.
void pose(Ref<Node> node, std::optional<Vec3> euler, std::optional<Vec3> position, std::optional<float> scale) {
    if (euler) node->setLocalEuler(*euler);
    if (position) node->setLocalPosition(*position);
    if (scale) node->setLocalScale(Vec3::one * *scale);
}

}  // namespace

// The touch controller.

void SwimmerTouchController::update() {
    // The ray is cast while exactly one finger is down, but the tap takes effect on release, so a
    // finger may slide onto a model before it is lifted.
    if (Input::touchCount() != 1) return;
    const RayHit hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    if (!hit.node) return;
    logInfo("hit된 것 : {0}", hit.node->name());
    if (Input::mouseHeld()) logInfo("버튼을 눌렀다.");
    if (!Input::mouseUp()) return;
    logInfo("버튼을 뗏다.");
    // These are the scene names of the touchable models and must match the nodes exactly. A hit on
    // another node is ignored.
    static const List<String> names = {"Fan_Blade 1", "Phone_holder", "wet_suit", "Bionic_Car", "polySurface92"};
    if (!names.contains(hit.node->name())) return;
    // The collider goes off at once so the same model can't be tapped again behind the
    // confirmation. MainController's touchColliders can switch it on again.
    if (const Ref<Collider> collider = hit.node->get<Collider>()) collider->setEnabled(false);
    SwimmerSkinImage->setActive(hit.node->name() == "wet_suit");
    setting();
}

void SwimmerTouchController::setting() {
    ImageConfirm->show();
    const List<Ref<AudioSource>>& sounds = mainController->AnswerSounds1();
    if (sounds.size() > 2) sounds[2]->play();
    Reblet->show();
    ExplainDialog->hide();
}

// Small components.

void mCameraController::start() {
    // The pitch starts at 50 degrees, inside the 40 to 85 range that dragging is later held to.
    // The parent jumps to the player here, so the smoothing in update has no long way to catch up
    // at first.
    xAngle = 0;
    yAngle = 50;
    node().setRotation(Quat::euler(Vec3(yAngle, xAngle, 0)));
    node().parent()->setPosition(Player->position());
}

void mCameraController::update() {
    Node& parent = *node().parent();
    // The parent closes a share of the gap each frame: at 0.02 seconds a frame that is 20 percent.
    // It runs before the touch checks so that following goes on when turning is disabled or no
    // finger is down.
    parent.setPosition(lerp(parent.position(), Player->position(), Time::delta() * 10));
    if (!isCanRotate || Input::touchCount() == 0) return;
    const Touch touch = Input::touch(0);
    // The angles at touch-down are kept and each move is measured from there, not from the last
    // frame, so rounding doesn't add up during a drag.
    if (touch.phase == TouchPhase::Began) {
        FirstPoint = touch.position;
        xAngleTemp = xAngle;
        yAngleTemp = yAngle;
    } else if (touch.phase == TouchPhase::Moved) {
        SecondPoint = touch.position;
        // A drag across the full width turns the view by 180 degrees, whatever the resolution.
        xAngle = xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180 / Screen::width();
        // A full screen height is worth -270 degrees. Starting at 50, a tenth of the height
        // downwards adds 27 and gives 77, while a tenth upwards would give 23 and is held at 40.
        yAngle = clamp(yAngleTemp + (SecondPoint.y - FirstPoint.y) * -90 * 3 / Screen::height(), 40.0f, 85.0f);
        node().setRotation(Quat::euler(Vec3(yAngle, xAngle, 0)));
    }
}

void TestZoom::update() {
    if (Input::touchCount() != 2) return;
    const Touch first = Input::touch(0), second = Input::touch(1);
    // When the second finger lands there is no earlier distance to compare with, so this frame
    // only records both touches. Without the return, the scale would jump by the distance to an
    // old pinch.
    if (second.phase == TouchPhase::Began) {
        oldTouch1 = first;
        oldTouch2 = second;
        return;
    }
    // Every 100 units of change in finger distance add 1 to the scale: spreading from 200 to 250
    // adds 0.5 on each axis.
    const float factor =
        (distance(first.position, second.position) - distance(oldTouch1.position, oldTouch2.position)) / 100;
    const Vec3 scale = node().localScale() + Vec3::one * factor;
    // A step that would take an axis under 0.05 is dropped whole, which keeps the model from
    // vanishing or turning inside out. The touches are still recorded below, so the next step is
    // measured from the fingers' present place.
    if (scale.x >= 0.05f && scale.y >= 0.05f && scale.z >= 0.05f) {
        node().setLocalScale(scale);
        logInfo("{0}", toText(scale));
        logInfo("scaleFactor {0}", factor);
    }
    oldTouch1 = first;
    oldTouch2 = second;
}

namespace Lumentra_Sci_3_Animal {

void DesertZoomAndRotate::start() {
    cameratarget = Camera::main();
    // Only x is read, and zooming later writes the same value to all three axes, so the target is
    // expected to be scaled evenly.
    originScale = CurrentTarget->localScale().x;
}

void DesertZoomAndRotate::update() {
    if (Input::touchCount() == 1) {
        const Touch touch = Input::touch(0);
        if (touch.phase == TouchPhase::Moved) {
            // The previous point is rebuilt from the touch's own delta, so the turn equals the
            // sideways movement of this frame in degrees. The minus sign makes the model follow
            // the finger.
            PrevPoint = touch.position - touch.delta;
            CurrentTarget->rotate(Vec3::up, -(touch.position.x - PrevPoint.x), Space::World);
        }
        PrevPoint = touch.position;
    }
    if (Input::touchCount() == 2) {
        const Touch first = Input::touch(0), second = Input::touch(1);
        // Both distances come from the current touches and their deltas, so no state from the last
        // frame is needed and a new pinch can't cause a jump.
        const float previous = distance(first.position - first.delta, second.position - second.delta);
        const float current = distance(first.position, second.position);
        // Spreading makes previous - current negative, and the division by -100 turns that into
        // growth. With fscale 1, a speed of 1 and fingers going from 200 to 220, the aim is 1.2.
        // Multiplying by fscale makes the step proportional to the present size.
        const float aim =
            clamp(fscale + fscale * (previous - current) * perspectiveZoomSpeed / -100, minScale, maxScale);
        // Only part of the way to the aim is taken each frame, a tenth at 0.02 seconds, which
        // smooths out jitter in the fingers.
        fscale = lerp(fscale, aim, 5 * Time::delta());
        CurrentTarget->setLocalScale(Vec3::one * (originScale * fscale));
        logInfo("Humpback LocalScale{0}", toText(LocalObject->localScale()));
    }
}

}  // namespace Lumentra_Sci_3_Animal

// The lesson.

void MainController::wake() {
    // This is set before the base class wakes, so the base already finds it false.
    playsIntro = false;
    StageController::wake();
    _VideoPlayer->ended.add({this, [this](Ref<VideoPlayer>) { OnMoiveFinished(); }});
    prepareVideos();
}

// A film shipped with the lesson is written into its media folder, beside and then renamed, and played from there.
void MainController::prepareVideos() {
    const String dir = Storage::path("MediaData/" + RunningLesson::code());
    for (int i = 0; i < videoClips.size() && i < _videoURL.size(); ++i) {
        // A film that already has an address is kept, and a slot without a clip is passed over, so
        // its address stays empty.
        if (!_videoURL[i].empty() || !videoClips[i]) continue;
        const String file = Paths::join(dir, videoClips[i]->name() + ".mp4");
        try {
            if (!Files::exists(file)) {
                Files::makeDirectory(dir);
                const std::string bytes =
                    videoClips[i]->hasFile() ? fromBytes(videoClips[i]->file()) : videoClips[i]->encodeStandIn();
                // The final name appears only after the whole film is written. If writing is cut
                // short, just the .part file is left, and the exists test above makes the next
                // start write the film again.
                Files::writeText(file + ".part", bytes);
                Files::move(file + ".part", file);
            }
            _videoURL[i] = file;
        } catch (const std::exception& failure) {
            // A failure costs only this film: its address stays empty and the loop goes on with
            // the others.
            logError("{0}", failure.what());
        }
    }
}

void MainController::wireButtons() {
    onClick(MuteButton,
            {this,
             [this] {
                 MuteButton->node().hide();
                 UnMuteButton->node().show();
                 audioTextController->MuteVoice();
                 sounds(0, 0, 0);
             }},
            false);
    onClick(UnMuteButton,
            {this,
             [this] {
                 UnMuteButton->node().hide();
                 MuteButton->node().show();
                 audioTextController->UnMuteVoice();
                 // These are the working volumes of the three effect sounds. CancelQuit restores
                 // the same numbers, so both places must change together.
                 sounds(0.3f, 0.5f, 0.1f);
             }},
            false);
    onClick(CaptureButton,
            {this,
             [this] {
                 audioTextController->PlayVoice(eAUDIO_VOICE_CAPTURE_SOUND);
                 captureController->Capture();
             }},
            false);
    onClick(GameExitButton,
            {this,
             [this] {
                 CanvasQuitConfirm->show();
                 OpenQuit();
             }},
            false);
    onClick(OfFirstButton, {this, &MainController::OfFirst}, false);
    onClick(ConfirmButton, {this, &MainController::Confirm}, false);
    onClick(buttonQnAExit,
            {this,
             [this] {
                 click();
                 // The question closes: its state, entered again, leaves the pupil to find the invention anew.
                 CanvasQnA->hide();
                 if (isQuestion(State)) SetStudyState(State);
                 callLater("ColliderDelay", 0.5f);
             }},
            false);
    onClick(ImageExitButton,
            {this,
             [this] {
                 click();
                 // ShowQuestion reads its texts at key - 1, so key must already be 1 to 5.
                 // ChooseObject and enterQuestion set it before a model can be confirmed.
                 ShowQuestion(key);
                 swimmerTouchController->Reblet1()->hide();
                 static const int voices[] = {eAUDIO_VOICE_NA_07_01_03, eAUDIO_VOICE_NA_07_01_05_1,
                                              eAUDIO_VOICE_NA_07_01_07_1, eAUDIO_VOICE_NA_07_01_09_1,
                                              eAUDIO_VOICE_NA_07_01_11_1};
                 if (key >= 1 && key <= 5) audioTextController->PlayVoice(voices[key - 1]);
                 CanvasQnA->show();
                 PanelQuestion->show();
             }},
            false);
    onClick(ExplainExit,
            {this,
             [this] {
                 ExplainDialog->hide();
                 click();
             }},
            false);
    onClick(ButtonNext, {this, &MainController::Next}, false);
    onClick(ButtonMovie,
            {this,
             [this] {
                 logInfo("영상보기 버튼 클릭!");
                 click();
                 ChangeVideoScene();
             }},
            false);
    onClick(VideoExitButton,
            {this,
             [this] {
                 click();
                 ButtonMovie->node().show();
                 VideoPlayImage->hide();
                 CanvasVideo->hide();
                 zooms(true);
             }},
            false);
    onClick(ButtonMagnitude, {this, &MainController::Magnitude}, false);
    onClick(NoMarkerButton, {this, &MainController::NoMarker}, false);
    // The number k is captured by value, so each button keeps its own invention after the loop has
    // moved on.
    for (int k = 1; k <= 5; ++k) onClick(objectButton(k), {this, [this, k] { ChooseObject(k); }}, false);
}

// Expects k from 1 to 5 and doesn't check it; callers take it from a loop or from a state already
// known to be a reveal.
Ref<Button> MainController::objectButton(int k) const {
    const Ref<Button> buttons[] = {AirconditionerButton, MobileHolderButton, SwimmerButton, BionicCarButton,
                                   ExcavatorButton};
    return buttons[k - 1];
}

void MainController::start() {
    StageController::start();
    bDelayCheck = true;
    canvasIntro->show();
    // The stage menu stays locked until the marker is found or the pupil goes on without one.
    stageButtons(false);
    SetStudyState(INIT);
    for (const Ref<Node>& canvas :
         {CanvasComplete_Whale, CanvasComplete_Spider, CanvasComplete_YellowBoxFish, CanvasComplete_Mole})
        canvas->hide();
}

void MainController::click() {
    if (AnswerSounds.size() > 2) AnswerSounds[2]->play();
}

void MainController::sounds(float first, float second, float third) {
    const float volumes[] = {first, second, third};
    for (int i = 0; i < AnswerSounds.size() && i < 3; ++i) AnswerSounds[i]->volume = volumes[i];
}

// Switching off also clears isRotating, so a turn that was under way doesn't count as still
// running when the view is enabled again. Switching on leaves that flag alone.
void MainController::zooms(bool enabled) {
    for (const Ref<ZoomView>& zoom : {humpback_whaleZoom, spiderZoom, sharkZoom, yellowBoxFishZoom, moleZoom}) {
        zoom->setEnabled(enabled);
        if (!enabled) zoom->isRotating = false;
    }
}

void MainController::touchColliders(bool enabled) {
    const Ref<SwimmerTouchController> touch = swimmerTouchController;
    for (const Ref<Node>& touchable : {touch->SwimmerCollider1(), touch->AirconditionerWheel1(), touch->MobileHolder1(),
                                       touch->BionicCar1(), touch->Excavotor1()})
        if (const Ref<Collider> collider = touchable->get<Collider>()) collider->setEnabled(enabled);
}

void MainController::stageButtons(bool interactable) {
    for (const Ref<Button>& button : stageMenuController->listStageButton) button->interactable = interactable;
}

void MainController::resetCamera() {
    PlayerCamera->setLocalPosition(Vec3());
    PlayerCamera->setLocalEuler(Vec3());
}

void MainController::ShowQuestion(int k) {
    QuestionTitle->setText(listExplainTitleString[k - 1]);
    QuestionArObjectName->setText(listExplainARObjectName[k - 1]);
    PanelQuestion->show();
}

void MainController::ShowExplain(int k) { ExplainText->setText(listExplainText[k - 1]); }

void MainController::ImageCntCheck() {
    // CntImage goes up only when an invention is left through Next. After four different ones have
    // been left it is 4, so the following reveal, normally the fifth invention, offers the exit in
    // place of the next button.
    GameExitButton->node().setActive(CntImage == 4);
    ButtonNext->node().setActive(CntImage != 4);
    ButtonMovie->node().show();
}

// Start-up: the intro, a fade, the menu, then the marker prompt.

void MainController::Loading() {
    CanvasFade->show();
    fadeOutController->StartFadeAnim();
    // Start-up is a chain of delayed calls by name: INIT schedules Loading, Loading schedules
    // StartStudy, and StartStudy schedules StartDelay. Renaming one of these methods means
    // changing its string too.
    callLater("StartStudy", 1);
}

void MainController::StartStudy() {
    SetStudyState(START);
    AirconObject->hide();
    AirConditioner->hide();
    // The delay is scheduled after the change to START has done its clearing. It is 1 second if a
    // marker prompt was still unanswered, otherwise 2.
    callLater("StartDelay", bCheck ? 1 : 2);
}

void MainController::StartDelay() {
    CanvasMarkerRecognization->show();
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_07_01_00);
    getImageTrackerBehaviourCustom->StartTracker();
    ImageTarget->show();
    bDelayCheck = true;
    // From here bCheck means that the marker prompt is open. Finding the marker or pressing the
    // no-marker button closes it, whichever comes first, and the other then does nothing.
    bCheck = true;
    OfFirstButton->interactable = true;
}

// The marker counts once the marker screen asks for it: found while the menu came in, it would open the stages
// before the marker screen, which then came over the stage chosen.
void MainController::physicsStep() {
    if (imageTargetAirConditioner->Tracked && State == START && bCheck && CanvasMarkerRecognization->active()) {
        AirconObject->show();
        AirConditioner->show();
        CanvasMarkerRecognization->hide();
        CanvasSelectObject->show();
        if (stageMenuController) stageButtons(true);
        if (audioTextController) audioTextController->PlayVoice(eAUDIO_VOICE_NA_07_01_01);
        Cylinder->hide();
        bCheck = false;
    }
}

void MainController::NoMarker() {
    // Ignored unless the prompt is open, so a second press can't bring the selection screen back
    // over an activity. The rest mirrors the marker being found, but also shows ARObject and
    // reports the target as lost.
    if (!bCheck) return;
    ARObject->show();
    AirconObject->show();
    AirConditioner->show();
    CanvasMarkerRecognization->hide();
    CanvasSelectObject->show();
    stageButtons(true);
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_07_01_01);
    Cylinder->hide();
    imageTargetAirConditioner->OnLost();
    bCheck = false;
}

// The quit panel stops time; its no button, or the back key while it shows, lets it run again.
void MainController::OpenQuit() {
    // With sound on, the click is still heard because only sounds 0 and 1 are silenced below. With
    // sound off, sound 2 is silenced as well.
    if (soundOn()) {
        click();
    } else if (AnswerSounds.size() > 2) {
        AnswerSounds[2]->volume = 0;
    }
    if (AnswerSounds.size() > 1) AnswerSounds[0]->volume = AnswerSounds[1]->volume = 0;
    QuitMenuButton->interactable = false;
    audioTextController->MuteVoice();
    zooms(false);
    Time::setScale(0);
    panelQuitConfirm->show();
    bQuit = true;
}

void MainController::CancelQuit() {
    // The volumes come back only if sound was on, so a pupil who had muted the lesson finds it
    // still muted after cancelling.
    if (soundOn()) {
        sounds(0.3f, 0.5f, 0.1f);
        audioTextController->UnMuteVoice();
    }
    QuitMenuButton->interactable = true;
    zooms(true);
    Time::setScale(1);
    panelQuitConfirm->hide();
    bQuit = false;
}

// The study states.

void MainController::SetStudyState(eStudyState state) {
    // The new state is stored first, so code called from the branches below already reads it.
    State = state;
    if (state == INIT) {
        for (const Ref<Node>& n : {SharkSkinManage, SharkImageBox, Cylinder, VideoPlayImage}) n->hide();
        stageMenuController->ChangeStageMenu(0);
        for (const Ref<Node>& n : {CanvasMagnitude, CanvasSelectObject, Ref<Node>(GameExitButton->node())}) n->hide();
        canvasIntro->show();
        canvasMain->hide();
        CanvasMarkerRecognization->hide();
        CanvasQuitConfirm->show();
        for (const Ref<Node>& n : {CanvasFade, CanvasQnA, CanvasVideo, AirConditioner, AirConditioner_Body,
                                   Humpback_whale, Fan_Blade, ImageTarget, MobileHolder, SpiderObject, SharkObject,
                                   YellowBoxFishObject, ExcavatorObject, SwimmerObject, MoleObject})
            n->hide();
        MuteButton->node().show();
        for (const Ref<Button>& b : {UnMuteButton, ButtonNext, ButtonMovie, ButtonMagnitude}) b->node().hide();
        for (const Ref<Node>& n : {panelQuitConfirm, ExplainDialog, CanvasComplete_YellowBoxFish,
                                   swimmerTouchController->SwimmerSkinImage1()})
            n->hide();
        callLater("Loading", 1);
    } else if (state == START) {
        // Running effects end before the nodes are hidden, otherwise a zoom in progress could show
        // its result panel over the start screen. CanvasSelectObject is not touched in this
        // branch, which lets Next show it beforehand and keep it.
        stopAllRoutines();
        // The found invention's confirmation goes too: left up, its "문제 풀기" would lie under the marker screen.
        for (const Ref<Node>& n : {swimmerTouchController->SwimmerSkinImage1(), swimmerTouchController->Reblet1(),
                                   SharkSkinManage, CanvasComplete_YellowBoxFish, SharkImageBox, Cylinder})
            n->hide();
        resetCamera();
        stageMenuController->ChangeStageMenu(0);
        QuitMenuButton->node().get<BlinkEffect>()->blinkTwiceWhenShown = false;
        for (const Ref<Node>& n :
             {CanvasMagnitude, Ref<Node>(GameExitButton->node()), Ref<Node>(ButtonMovie->node()), CanvasQnA,
              AirConditioner_Body, Fan_Blade, PanelQuestion, ExplainDialog, canvasIntro})
            n->hide();
        CanvasQuitConfirm->show();
        canvasMain->show();
        for (const Ref<Node>& n : {Humpback_whale, SharkObject, MobileHolder, SpiderObject, YellowBoxFishObject,
                                   ExcavatorObject, SwimmerObject, MoleObject, BionicCarObject, panelQuitConfirm})
            n->hide();
        for (const Ref<Button>& b : {OfFirstButton, CaptureButton, QuitMenuButton}) b->node().show();
        for (const Ref<Node>& n :
             {Ref<Node>(ButtonNext->node()), Ref<Node>(ButtonMagnitude->node()), panelQuestion_NoAnswer})
            n->hide();
    } else if (isQuestion(state)) {
        enterQuestion(keyOf(state));
    } else {
        enterReveal(keyOf(state));
    }
}

void MainController::enterQuestion(int k) {
    // key follows the state here as well, because the stage menu reaches a question without going
    // through ChooseObject.
    key = k;
    ShowQuestion(k);
    callLater("ColliderDelay", 0.5f);
    Cylinder->hide();
    stageMenuController->ChangeStageMenu(k);
    ButtonMovie->node().hide();
    static const int voices[] = {eAUDIO_VOICE_NA_07_01_02, eAUDIO_VOICE_NA_07_01_05, eAUDIO_VOICE_NA_07_01_07,
                                 eAUDIO_VOICE_NA_07_01_09, eAUDIO_VOICE_NA_07_01_11};
    audioTextController->PlayVoice(voices[k - 1]);
    const Ref<BlinkEffect> blink = QuitMenuButton->node().get<BlinkEffect>();
    blink->blinkTwiceWhenShown = false;
    CanvasSelectObject->hide();
    GameExitButton->node().hide();
    const Ref<Node> inventions[] = {AirconObject, MobileHolder, SwimmerObject, BionicCarObject, ExcavatorObject};
    // Exactly one invention ends up visible, so it doesn't matter which one was shown before.
    for (int i = 0; i < 5; ++i) inventions[i]->setActive(i == k - 1);
    for (const Ref<Node>& n : {Humpback_whale, SpiderObject, SharkObject, YellowBoxFishObject, MoleObject}) n->hide();
    for (const Ref<Node>& n :
         {Ref<Node>(ButtonNext->node()), Ref<Node>(ButtonMagnitude->node()), panelQuestion_NoAnswer})
        n->hide();
    ExplainDialog->show();
    switch (k) {
        case 1:
            // This ends the endless outline flash that the first reveal starts, which would
            // otherwise go on during the question.
            stopAllRoutines();
            CanvasComplete_Whale->hide();
            CanvasComplete_YellowBoxFish->hide();
            // START hides the body and the fan blade, and the first reveal hides the air
            // conditioner itself, so each part has to be shown again here.
            AirConditioner_Body->show();
            AirConditioner->setLocalPosition(Vec3());
            Fan_Blade->setLocalPosition(Vec3(0, 0.05f, 0));
            Fan_Blade->show();
            AirConditioner->show();
            canvasIntro->hide();
            CanvasQuitConfirm->show();
            canvasMain->show();
            for (const Ref<Button>& b : {OfFirstButton, CaptureButton, QuitMenuButton}) b->node().show();
            panelQuitConfirm->hide();
            break;
        case 2:
            resetCamera();
            CanvasComplete_Spider->hide();
            break;
        case 3:
            resetCamera();
            SharkSkinManage->hide();
            CanvasComplete_YellowBoxFish->hide();
            break;
        case 4:
            resetCamera();
            CanvasComplete_YellowBoxFish->hide();
            break;
        default:
            resetCamera();
            CanvasComplete_YellowBoxFish->hide();
            CanvasComplete_Mole->hide();
            blink->setEnabled(false);
            break;
    }
}

void MainController::enterReveal(int k) {
    // This decides between the next and exit buttons from the inventions counted so far; the
    // present one isn't counted until it is left.
    ImageCntCheck();
    PanelQuestion->hide();
    static const int voices[] = {eAUDIO_VOICE_NA_07_01_04, eAUDIO_VOICE_NA_07_01_06, eAUDIO_VOICE_NA_07_01_08,
                                 eAUDIO_VOICE_NA_07_01_10, eAUDIO_VOICE_NA_07_01_12};
    audioTextController->PlayVoice(voices[k - 1]);
    switch (k) {
        case 1:
            // Stopping comes before the new flash starts. In the other order the flash would be
            // stopped at once, and without the stop two of them could drive the same outline
            // width.
            stopAllRoutines();
            run(OutlineFlash());
            callLater("ColliderDelay", 0.5f);
            Cylinder->show();
            AirConditioner->hide();
            AirConditioner_Body->hide();
            ButtonMagnitude->node().show();
            break;
        case 2:
            CanvasComplete_YellowBoxFish->hide();
            CanvasComplete_Spider->hide();
            pose(SpiderAll, Vec3(), Vec3(0, 0.2198f, 0), {});
            for (const Ref<Node>& n : {MobileHolder, AirconObject, Cylinder}) n->hide();
            ButtonMagnitude->node().show();
            break;
        case 3:
            Cylinder->show();
            for (const Ref<Node>& n : {SwimmerObject, MobileHolder, AirconObject}) n->hide();
            SharkObject->show();
            ButtonMagnitude->node().show();
            break;
        case 4:
            BionicCarObject->hide();
            YellowBoxFishObject->show();
            ButtonMagnitude->node().show();
            break;
        // The magnify button isn't shown for the fifth animal here. AnimatorCheck shows it once
        // the opening movement is nearly done.
        default: ExcavatorObject->hide(); break;
    }
}

// Buttons of the activities.

void MainController::ChooseObject(int k) {
    click();
    key = k;
    AnimalImage->setSprite(AnimalImageSprite[k - 1]);
    SharkImageBox->setActive(k == 3);
    ShowExplain(k);
    // This comes last because entering the question shows the explanation dialog, which should
    // already hold the new text.
    SetStudyState(question(k));
}

void MainController::Confirm() {
    click();
    CanvasQnA->hide();
    PanelQuestion->hide();
    // A second press finds a reveal state and stops here, so the film and the animal are set up
    // once.
    if (!isQuestion(State)) return;
    const int k = keyOf(State);
    // The film is chosen now so that it belongs to this invention when the pupil opens it during
    // the reveal.
    _VideoPlayer->setUrl(_videoURL[k - 1]);
    if (k == 1) Humpback_whale->show();
    if (k == 2) {
        SpiderObject->show();
        SpiderBody->show();
    }
    if (k == 5) {
        ButtonMagnitude->node().hide();
        MoleObject->show();
        // The routine may start before the state change because the fifth reveal doesn't stop
        // routines. The first reveal does, so the same order wouldn't work there.
        run(AnimatorCheck());
    }
    SetStudyState(reveal(k));
}

void MainController::Next() {
    SharkSkinImage->hide();
    SharkSkinManage->hide();
    bButton = false;
    clearFlags();
    click();
    PanelQuestion->hide();
    ButtonNext->node().hide();
    CanvasSelectObject->show();
    audioTextController->StopVoice();
    // The invention is read from State here, before the change to START below loses it.
    if (isReveal(State)) {
        const int k = keyOf(State);
        objectButton(k)->node().get<Image>()->color = Color(1, 1, 1, 127 / 255.0f);
        // A true entry in bCntImage means not counted yet. Leaving invention 2 for the first time
        // swaps its entry to false and raises CntImage from 0 to 1; leaving it again finds false
        // and adds nothing.
        if (std::exchange(bCntImage[k - 1], false)) ++CntImage;
    }
    touchColliders(false);
    SetStudyState(START);
}

void MainController::OfFirst() {
    touchColliders(false);
    stageButtons(false);
    zooms(true);
    OrigiWhale->show();
    for (int k = 1; k <= 5; ++k) objectButton(k)->node().get<Image>()->color = Color(1, 1, 1, 1);
    CntImage = 0;
    // The button stays locked until StartDelay opens the marker prompt again, so a restart can't
    // be triggered twice in a row.
    OfFirstButton->interactable = false;
    SharkSkinImage->hide();
    SharkSkinManage->hide();
    stopAllRoutines();
    for (const Ref<Node>& n : {CanvasSelectObject, ImageTarget, AirConditioner, CanvasMarkerRecognization}) n->hide();
    // A marker found before the restart must not count for the new prompt, so the old result is
    // cleared and tracking stops until StartDelay.
    imageTargetAirConditioner->Tracked = false;
    getImageTrackerBehaviourCustom->StopTracker();
    fadeOutController->StartFadeAnim();
    if (bDelayCheck) {
        // StartStudy schedules a StartDelay of its own, so a pending one is dropped first;
        // otherwise the prompt and its voice would come twice.
        cancelCalls("StartDelay");
        StartStudy();
        bDelayCheck = false;
    }
    click();
    // All five inventions become countable again, in step with CntImage going back to 0 above.
    for (bool& uncounted : bCntImage) uncounted = true;
    SetRotAndScale();
}

void MainController::OnStageChanged(int n) {
    SetRotAndScale();
    resetCamera();
    bButton = false;
    clearFlags();
    zooms(true);
    // The poses and zoom flags are reset even when the change is then ignored. In state 6 a change
    // to stage 3 stops here, but in state 7, its reveal, the same change goes back to the
    // question.
    if (n < 1 || n > 5 || State == question(n)) return;
    stopAllRoutines();
    click();
    if (n == 1) {
        AirconObject->show();
        AirConditioner->show();
        // This branch leaves the root turned by -90 degrees; the other stages don't touch it.
        pose(NewRoot, Vec3(0, -90, 0), Vec3(), {});
    } else {
        CanvasMarkerRecognization->hide();
    }
    for (const Ref<Node>& node : {CanvasQnA, PanelQuestion, SharkSkinImage, SharkSkinManage}) node->hide();
    ExplainDialog->show();
    ShowExplain(n);
    AnimalImage->setSprite(AnimalImageSprite[n - 1]);
    swimmerTouchController->Reblet1()->hide();
    SharkImageBox->setActive(n == 3);
    SetStudyState(question(n));
}

// The models.

void MainController::SetRotAndScale() {
    // These are the resting poses. Most positions are left alone, and the swimmer gets only a
    // scale. restoreAnimal has its own numbers for leaving the magnified view, some of them
    // different, so a change here doesn't carry over.
    pose(AirConditioner, Vec3(0, 180, 0), {}, {});
    pose(Humpback_whale_Body, Vec3(), {}, 2);
    pose(SpiderBody, Vec3(), {}, 1);
    pose(SharkBody, Vec3(), {}, 1.136536f);
    pose(SharkObject, Vec3(-90, 180, -50), {}, 2.5f);
    pose(YellowBoxFishObject, Vec3(), {}, 0.3f);
    pose(YellowBoxFishBody, Vec3(), {}, 0.5f);
    // Rebinding puts the animated parts back to their defaults, so it comes before the pose, which
    // then has the last word.
    if (const Ref<Animator> animator = yellow_boxfish->get<Animator>()) animator->rebind();
    pose(yellow_boxfish, Vec3(), Vec3(), 1);
    pose(MoleObject, Vec3(0, 90, -25), {}, 5);
    pose(Mole, Vec3(), {}, 1);
    pose(ExcavatorObject, Vec3(), {}, 2);
    pose(BionicCarObject, Vec3(0, -135.3f, 0), {}, 1);
    pose(MobileHolder, Vec3(), {}, 1.5f);
    pose(SwimmerObject, {}, {}, 0.6f);
}

void MainController::setFlag(int k, bool on) {
    bool* flags[] = {&bHumpback, &bSpider, &bShark, &bBoxFish, &bMole};
    // Numbers outside 1 to 5 are ignored here and read as false in flag, where the range test
    // comes first and guards the array access.
    if (k >= 1 && k <= 5) *flags[k - 1] = on;
}

bool MainController::flag(int k) const {
    const bool flags[] = {bHumpback, bSpider, bShark, bBoxFish, bMole};
    return k >= 1 && k <= 5 && flags[k - 1];
}

void MainController::clearFlags() {
    for (int k = 1; k <= 5; ++k) setFlag(k, false);
}

void MainController::Magnitude() {
    bButton = !bButton;
    click();
    // All five animals stop reacting to fingers, so a pinch can't work against the automatic zoom.
    // When the view closes, restoreAnimal enables only the animal concerned.
    zooms(false);
    if (!isReveal(State)) return;
    const int k = keyOf(State);
    // The flag must be set before the routine starts, because ZoomInObject runs only while its
    // animal's flag is true.
    setFlag(k, true);
    if (bButton) {
        if (k == 1) audioTextController->PlayVoice(eAUDIO_VOICE_NA_07_01_04_1);
        run(ZoomInObject(k));
    } else {
        // The zoom is stopped before the pose is restored, or it would keep pulling the animal
        // towards the enlarged size. ZoomInObject had switched the tracker off, so it is started
        // again here.
        stopAllRoutines();
        getImageTrackerBehaviourCustom->StartTracker();
        restoreAnimal(k);
    }
}

void MainController::restoreAnimal(int k) {
    switch (k) {
        case 1:
            // The rotation argument is empty in each of these cases, so an animal keeps the turn
            // it has and only its place and size go back.
            pose(Humpback_whale_Body, {}, Vec3(), 2);
            humpback_whaleZoom->setEnabled(true);
            CanvasComplete_Whale->hide();
            break;
        case 2:
            pose(SpiderBody, {}, Vec3(0, 0.00254f, 0.03773f), 1);
            spiderZoom->setEnabled(true);
            CanvasComplete_Spider->hide();
            break;
        case 3:
            SharkSkinImage->hide();
            SharkSkinManage->hide();
            pose(SharkBody, {}, Vec3(), 1.136f);
            sharkZoom->setEnabled(true);
            break;
        case 4:
            pose(YellowBoxFishBody, {}, Vec3(), 1);
            yellowRot->setLocalScale(Vec3::one * 2);
            yellowBoxFishZoom->setEnabled(true);
            CanvasComplete_YellowBoxFish->hide();
            break;
        default:
            pose(MoleObject, {}, Vec3(), 5);
            moleZoom->setEnabled(true);
            CanvasComplete_Mole->hide();
            break;
    }
}

// The routines.

Routine MainController::widen(float from, float to) {
    for (float t = 0; t < 1;) {
        // Multiplying by the time scale makes the width stand still while the quit panel has time
        // stopped. At normal speed the change takes about a second: with frames of 0.25 seconds,
        // going from 6 to 2 gives 5, 4, 3 and 2.
        t += Time::delta() * Time::scale();
        // The clamp matters on the last step, where t usually passes 1 and the width would
        // overshoot its end value.
        whaleWing->width = lerp(from, to, clamp(t, 0.0f, 1.0f));
        co_await nextFrame();
    }
}

// Each cycle starts the next.
Routine MainController::OutlineFlash() {
    for (;;) {
        // One cycle takes about 7.5 seconds: this wait, two changes of a second each and a
        // second's rest after each. The loop has no end of its own and relies on stopAllRoutines.
        co_await seconds(3.5f);
        whaleWing->setEnabled(true);
        co_await widen(6, 2);
        co_await seconds(1);
        co_await widen(2, 6);
        co_await seconds(1);
    }
}

// A film that is never prepared keeps this waiting; the exit button still closes its panel.
Routine MainController::VideoClipCheck(int index) {
    // The animals stop reacting while the film is open. The exit button or the end of the film
    // enables them again.
    zooms(false);
    _VideoPlayer->setUrl(_videoURL[index]);
    _VideoPlayer->prepare();
    while (!_VideoPlayer->isPrepared()) co_await nextFrame();
    CanvasVideo->setActive(!_VideoPlayer->url().empty());
}

void MainController::ChangeVideoScene() {
    CanvasVideo->show();
    // Films are numbered from 0, so the reveal of invention 4 plays entry 3.
    if (isReveal(State)) run(VideoClipCheck(keyOf(State) - 1));
}

void MainController::OnMoiveFinished() {
    logInfo("Movie End");
    CanvasVideo->hide();
    zooms(true);
    // The film goes back to its first frame, so opening it again doesn't start at the end.
    _VideoPlayer->setFrame(0);
    _VideoPlayer->stop();
}

Routine MainController::ZoomInObject(int AnimalKey) {
    // Tracking stops so that it doesn't move the model while the zoom places it. Magnitude starts
    // it again when the view closes.
    getImageTrackerBehaviourCustom->StopTracker();
    // One row describes the whole movement: what grows, to which size and how fast, then the same
    // for moving and turning. Separate nodes are needed because the box fish grows in its body but
    // moves and turns as a whole object. An empty position means no movement, as for the shark.
    struct Row {
        Ref<Node> scaled;
        float target, scaleRate;
        Ref<Node> moved;
        std::optional<Vec3> position;
        float moveRate;
        Ref<Node> turned;
        Vec3 angles;
        float turnRate;
    };
    Row row;
    switch (AnimalKey) {
        case 1:
            row = {Humpback_whale_Body, 5, 3, Humpback_whale_Body, Vec3(-0.07f, 0.06f, 0), 3, Humpback_whale_Body,
                   Vec3(0, -10.3f, 0),  3};
            break;
        case 2: row = {SpiderBody, 3, 2, SpiderBody, Vec3(0, 0.00254f, 0.037f), 1, SpiderBody, Vec3(), 3}; break;
        case 3: row = {SharkBody, 4, 2, {}, {}, 0, SharkBody, Vec3(), 2}; break;
        case 4:
            yellowRot->setLocalScale(Vec3::one * 2);
            row = {YellowBoxFishBody,   2.5f,   2, YellowBoxFishObject, Vec3(-0.056f, 0.0483f, 0), 1,
                   YellowBoxFishObject, Vec3(), 2};
            break;
        case 5: row = {MoleObject, 25, 2, MoleObject, Vec3(), 1, MoleObject, Vec3(0, 90, -25), 2}; break;
        default: co_return;
    }
    while (flag(AnimalKey)) {
        // The starting value 5 only lets the loop begin. Each step covers a share of the remaining
        // gap, so the target is approached but not met, and a tolerance has to end it. The
        // distance counts all three axes: the whale going from 2 to 5 starts at about 5.2, and 0.1
        // means roughly 0.06 left on each axis.
        for (float d = 5; d > 0.1f;) {
            const float dt = Time::delta();
            const Vec3 target = Vec3::one * row.target;
            d = distance(row.scaled->localScale(), target);
            row.scaled->setLocalScale(lerp(row.scaled->localScale(), target, row.scaleRate * dt));
            // The inner model is set to half size again in each frame while its body grows.
            if (AnimalKey == 4) yellow_boxfish->setLocalScale(Vec3::one * 0.5f);
            if (row.position)
                row.moved->setLocalPosition(lerp(row.moved->localPosition(), *row.position, row.moveRate * dt));
            row.turned->setLocalRotation(
                slerp(row.turned->localRotation(), Quat::euler(row.angles), row.turnRate * dt));
            co_await nextFrame();
        }
        switch (AnimalKey) {
            case 1: CanvasComplete_Whale->show(); break;
            case 3:
                SharkSkinImage->show();
                SharkSkinManage->show();
                break;
            case 4: CanvasComplete_YellowBoxFish->show(); break;
            case 5: CanvasComplete_Mole->show(); break;
            default: break;
        }
        // Clearing the flag ends the outer loop after one pass, unless it is set again during the
        // frame that follows.
        setFlag(AnimalKey, false);
        co_await nextFrame();
    }
    switch (AnimalKey) {
        case 1: humpback_whaleZoom->setEnabled(false); break;
        case 2:
            CanvasComplete_Spider->show();
            spiderZoom->setEnabled(false);
            break;
        case 4: yellowBoxFishZoom->setEnabled(false); break;
        case 5: moleZoom->setEnabled(false); break;
        default: break;
    }
    // This records the enlarged view as open, so the next press of the magnify button turns it to
    // false and restores the animal.
    bButton = true;
}

Routine MainController::AnimatorCheck() {
    MoleAnimation->play("Move");
    MoleAnimation->setTrigger("Move");
    // Zooming by hand is off during the opening movement, and Confirm has hidden the magnify
    // button for the same time. Both come back at the end.
    moleZoom->setEnabled(false);
    // The animator needs a frame to enter the new state. Read at once, the progress could still
    // belong to the old state and end the wait too early.
    co_await nextFrame();
    while (MoleAnimation->state(0).normalizedTime < 0.8f) co_await nextFrame();
    // The change to idle begins at 80 percent of the movement, for example after 4 seconds of a 5
    // second clip, which leaves the rest for a blend.
    MoleAnimation->setTrigger("Idle");
    ButtonMagnitude->node().show();
    moleZoom->setEnabled(true);
}

}  // namespace vq::app::e132001035
