/*
 * Walks the player through a building on stills of one video, then lets them take a photo of
 * themselves beside Pavrel. A button press or stage change either asks for a game state, which
 * enterState sets up, or starts the next room directly while the state stays eSHANGHAI_PG_ENTER.
 * Everything that waits runs as a routine, and a state change stops those routines, so a setup
 * must not count on the previous one having finished. Both activities share the look arrow, the
 * minimap, the narration and the move buttons.
 */
#include "lessons/e15/e152002071/government_tour.h"

namespace vq::app::e152002071 {
using enum EGameState;

// The minimap and the camera.

void MinimapController::ShowAndHideArrow(EArrowPosition eArrowPosition) {
    // eNONE has to leave first, since its value 6 lies past the last room and stands for no arrow.
    if (eArrowPosition == EArrowPosition::eNONE) return HideCanvasMinimap();
    const int index = int(eArrowPosition);
    // Values 0 to 2 use the first plan, 3 and 4 the second and 5 the third, so e2F_PAVREL_OFFICE,
    // value 3, gets spImage2F. Reordering EPositionSG would break these bounds.
    imageBg->setSprite(index <= 2 ? spImage1F : index <= 4 ? spImage2F : spImage3F);
    if (index >= listImageArrow.size()) return logError("No minimap arrow {0}", index);
    // The whole list is hidden before one arrow is shown, so the previous room need not be
    // remembered.
    for (const Ref<Image>& arrow : listImageArrow) arrow->node().hide();
    listImageArrow[index]->node().show();
    goMinimap->show();
}

// The first front-facing camera, else the first of any.
Routine FrontCameraCapture::StartCamera() {
    co_await nextFrame();
    // An answer other than Granted ends the attempt before frontCamName or frontCamTexture is
    // touched.
    if (Permissions::request(Permissions::camera) != PermissionState::Granted) {
        showMissing(true);
        co_return;
    }
    const List<FrameSource::Device> devices = DeviceCamera::devices();
    // The empty name marks that nothing was found yet. With a single rear camera the loop leaves
    // it empty and devices[0] is taken; with no devices it stays empty and the notice comes up.
    String name;
    for (const FrameSource::Device& device : devices) {
        if (device.frontFacing) {
            name = device.name;
            break;
        }
    }
    if (name.empty() && !devices.empty()) name = devices[0].name;
    if (name.empty()) {
        showMissing(true);
        co_return;
    }
    frontCamName = name;
    // A retake comes through here again, so the camera opened earlier is stopped before another is
    // opened.
    if (frontCamTexture) frontCamTexture->stop();
    frontCamTexture = make<DeviceCamera>(frontCamName, 480, 640, 30);
    rawImage->texture = frontCamTexture;
    frontCamTexture->play();
    showMissing(false);
}

void FrontCameraCapture::showMissing(bool missing) {
    if (noCameraNotice) noCameraNotice->setActive(missing);
    if (faceHint) faceHint->setActive(!missing);
}

void FrontCameraCapture::Capture() {
    if (!frontCamTexture) return;
    // Pausing holds the picture and also makes isCameraStarted false, which is how takePicture
    // knows that the next press is a retake. The photo gets a texture of its own, so it stays when
    // StartCamera replaces frontCamTexture.
    frontCamTexture->pause();
    faceRawImage->texture = make<Texture>(frontCamTexture->pixels());
}

// The lesson.

void MainController::start() {
    buttonMute->node().show();
    buttonUnmute->node().hide();
    SetGameState(eGAME_INIT, false);
    // The mode choice stays hidden until onIntroEnded shows it.
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->hide();
    vrModeSelect->rootUIMode3D->hide();
    StageController::start();
}

void MainController::onIntroEnded() {
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->show();
}

void MainController::update() {
    StageControllerOf<EGameState>::update();
    if (Input::keyDown(Key::Escape)) QuitProgramConfirm();
}

void MainController::QuitProgramConfirm() {
    // In stereo the program quits at once, without the confirmation panel.
    if (Stereo::enabled()) return QuitProgram();
    panelQuitConfirm->show();
}

void MainController::wireButtons() {
    onClick(button3D, {this, [this] { chooseMode(button3D, false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(buttonHMD, true); }}, false);
    for (const Ref<Button>& home : {buttonMenuSelectMenu, buttonMenuHome}) {
        onClick(home, {this, [this] { SetGameState(eSELECT_MENU); }});
    }
    onClick(buttonMenuExit, {this, &MainController::QuitProgram});
    onClick(buttonCapture, {this, [this] { run("capture", capture()); }}, false);
    onClick(buttonSelectShanghaiPG, {this, [this] { go(eSHANGHAI_PG_ENTER, buttonSelectShanghaiPG, true); }}, false);
    onClick(buttonSelectPavrel, {this, [this] { go(ePAVREL_ENTER, buttonSelectPavrel, true); }}, false);
    onClick(buttonTakePicture, {this, &MainController::takePicture}, false);
    // These five start a room routine without a state change. The bedroom's button goes through go
    // instead, because leaving the tour needs the clean-up in enterState.
    moveOn(buttonEntranceToMeetingRoom, &MainController::StartVideoMeetingRoom);
    moveOn(buttonMeetingRoomToKitchen, &MainController::StartVideoKitchen);
    moveOn(buttonKitchenToPavrelOffice, &MainController::StartVideoPavrelOffice);
    moveOn(buttonPavrelOfficeToGovernmentOffice, &MainController::StartVideoGovernmentOffice);
    moveOn(buttonGovernmentOfficeToBedroom, &MainController::StartVideoBedroom);
    onClick(buttonBedroomToExit, {this, [this] { go(eSELECT_MENU, buttonBedroomToExit, true); }}, false);
}

void MainController::moveOn(Ref<Button> button, Routine (MainController::*next)()) {
    // The member pointer is captured by value along with this, so one handler serves whichever
    // room it is given. The button is not disabled here, because room hides the move buttons
    // itself.
    onClick(button,
            {this,
             [this, next] {
                 PlayDoorOpenSound();
                 run((this->*next)());
             }},
            false);
}

Task<> MainController::chooseMode(Ref<Button> button, bool hmd) {
    // The button stays dead until the menu state has been entered and the mode chosen, in that
    // order, so a second press cannot start an overlapping change.
    button->interactable = false;
    PlayButtonSound();
    co_await SetGameState(eSELECT_MENU);
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    button->interactable = true;
}

Task<> MainController::go(EGameState state, Ref<Button> disabled, bool door) {
    // Only the pressed button is held off, until SetGameState has finished.
    disabled->setEnabled(false);
    door ? PlayDoorOpenSound() : PlayButtonSound();
    co_await SetGameState(state);
    disabled->setEnabled(true);
}

// A capture is taken by the base's handler of the same button.
Routine MainController::capture() {
    buttonCapture->interactable = false;
    co_await seconds(0.3f);
    buttonCapture->interactable = true;
}

void MainController::OnStageChanged(int StageNum) {
    // Stage numbers other than 1 and 2 change nothing.
    if (StageNum == 1) {
        pointNone();
        EnableMoveButton(EPositionSG::eNONE);
        // The method is asked for by its name as a string, so renaming it means changing this text
        // too.
        callLater("Active1VideoPlayerStatus", 1);
        PlayButtonSound();
        SetGameState(eSHANGHAI_PG_ENTER);
    } else if (StageNum == 2) {
        callLater("Active2VideoPlayerStatus", 1);
        // Rests the tour video on the same frame that eSELECT_MENU leaves it on.
        videoPlayerPG->setFrame(59);
        videoPlayerPG->pause();
        PlayButtonSound();
        SetGameState(ePAVREL_ENTER);
    }
}

void MainController::EnableMoveButton(EPositionSG ePosition) {
    for (int i = 0; i < listCanvasMoveButton.size(); ++i) {
        // One pass both shows and hides: e1F_KITCHEN, value 2, turns entry 2 on and the others
        // off. The bound makes eNONE turn everything off even if the list had an entry at index 6.
        listCanvasMoveButton[i]->setActive(ePosition <= EPositionSG::e3F_BEDROOM && i == int(ePosition));
    }
}

void MainController::point(EArrowTargetRect entry) {
    const int index = int(entry);
    // An entry past the end of the list is logged and the arrow keeps its former target.
    if (index >= listLookTargetRect.size()) return logError("No look target {0}", index);
    arrowDirectionController->SetTargetRect(listLookTargetRect[index]);
}

void MainController::hideAll(std::initializer_list<Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes) node->hide();
}

void MainController::sky(const Shared<Material>& material) {
    if (const Ref<Environment> environment = Environment::current()) environment->sky = material;
}

void MainController::resetPlayer() {
    player->setPosition(Vec3(0, 1.7f, -1));
    player->setRotation(Quat());
}

// Each change stops again once its fade has covered the screen, so that a change made meanwhile leaves no routine
// of its own behind.
Task<> MainController::enterState(EGameState state) {
    // This must come before the switch, since the cases below start routines that have to survive
    // it. A room may be cut off while its caption is up, which is why each case hides
    // panelPosition itself.
    stopAllRoutines();
    audioTextController->StopVoice();
    switch (state) {
        case eGAME_INIT:
            videoPlayerPG->play();
            // Lets the video play for four seconds and then pauses it through VideoDelay.
            callLater("VideoDelay", 4);
            videoPlayerPG->node().hide();
            canvasSelectMode->show();
            hideAll({panelSelectMenu, panelDialogue, panelPosition, pavrelActivity, canvasTakePictureActivity,
                     buttonMenuSelectMenu->node()});
            stageMenuController->ChangeStageMenu(1);
            minimapController->ShowAndHideArrow(EPositionSG::eNONE);
            resetPlayer();
            arrowDirectionController->SetTargetObj({});
            break;
        case eSELECT_MENU:
            vrModeSelect->ResumeVR();
            sky(skyBoxNormal);
            // The video is moved far up as well as hidden, so eSHANGHAI_PG_ENTER has to undo both,
            // with show and a zero position.
            videoPlayerPG->node().setLocalPosition(Vec3(0, 1000, 0));
            videoPlayerPG->setFrame(59);
            videoPlayerPG->pause();
            videoPlayerPG->node().hide();
            EnableMoveButton(EPositionSG::eNONE);
            hideAll({canvasSelectMode, panelPosition});
            panelSelectMenu->show();
            hideAll({pavrelActivity, canvasPavrelActivity, canvasTakePictureActivity, buttonMenuSelectMenu->node()});
            stageMenuController->ChangeStageMenu(1);
            minimapController->ShowAndHideArrow(EPositionSG::eNONE);
            resetPlayer();
            vrModeSelect->ResumeVR();
            point(EArrowTargetRect::eSELECT_MENU);
            audioTextController->PlayVoiceAndText(eSO_18_01);
            break;
        case eSHANGHAI_PG_ENTER:
            vrModeSelect->ResumeVR();
            hideAll({canvasSelectMode, panelPosition, pavrelActivity, canvasTakePictureActivity,
                     buttonMenuSelectMenu->node(), panelSelectMenu, panelDialogue});
            arrowDirectionController->SetTargetObj({});
            stageMenuController->ChangeStageMenu(1);
            videoPlayerPG->node().show();
            videoPlayerPG->node().setLocalPosition(Vec3());
            // Started, not awaited: enterState returns at once instead of lasting the 23 seconds
            // of the first room.
            run(StartVideoProvisionalGovernment());
            break;
        case ePAVREL_ENTER:
            videoPlayerPG->node().hide();
            EnableMoveButton(EPositionSG::eNONE);
            // StartVideoPavrelActivity hides this node when it ends, so a second visit depends on
            // showing it here.
            videoPlayerPV->node().show();
            sky(skyBoxTakePicture);
            hideAll({canvasSelectMode, panelPosition, pavrelActivity, canvasTakePictureActivity,
                     buttonMenuSelectMenu->node()});
            stageMenuController->ChangeStageMenu(2);
            minimapController->ShowAndHideArrow(EPositionSG::eNONE);
            arrowDirectionController->SetTargetObj({});
            hideAll({panelSelectMenu, panelDialogue});
            run(StartVideoPavrelActivity());
            break;
    }
    // No case awaits anything, so this statement is what makes the function a coroutine.
    co_return;
}

// The rooms: a still of the tour video each, its narration and caption, and then the way on.
Routine MainController::room(EPositionSG room, int64_t frame, EArrowTargetRect target, int line, String caption,
                             float first, float second) {
    // The old target and buttons go first, so nothing can be pressed while the picture changes.
    pointNone();
    EnableMoveButton(EPositionSG::eNONE);
    fadeOutController->StartFadeAnim();
    co_await seconds(0.55f);
    // The jump to the new still comes 0.55 s into the fade, so that the fade hides it.
    videoPlayerPG->setFrame(frame);
    // Runs alongside; the 0.35 s below pass whether or not it has finished.
    run(VideoReady(videoPlayerPG));
    co_await seconds(0.35f);
    point(target);
    minimapController->ShowAndHideArrow(room);
    audioTextController->PlayVoiceAndText(line);
    // An empty caption skips both the panel and the second wait. The meeting room, with 3 and 6,
    // offers its way on after 0.55 + 0.35 + 3 + 6 = 9.9 s.
    if (!caption.empty()) {
        textPosition->setText(caption);
        panelPosition->show();
    }
    co_await seconds(first);
    if (!caption.empty()) {
        panelPosition->hide();
        co_await seconds(second);
    }
    // The room's value picks the button that leads out of it, not the one that leads in.
    EnableMoveButton(room);
}

Routine MainController::StartVideoProvisionalGovernment() {
    // With no caption the 0 is never waited for, and the button appears after 0.9 + 22.1 = 23 s.
    return room(EPositionSG::e1F_ENTERANCE, 0, EArrowTargetRect::eBUTTON_ENTRANCE_TO_MEETINGROOM, eSO_18_02_01, "",
                22.1f, 0);
}

Routine MainController::StartVideoMeetingRoom() {
    return room(EPositionSG::e1F_MEETING_ROOM, 968, EArrowTargetRect::eBUTTON_MEETINGROOM_TO_KITCHEN, eSO_18_02_02,
                "회의실", 3, 6);
}

Routine MainController::StartVideoKitchen() {
    return room(EPositionSG::e1F_KITCHEN, 1780, EArrowTargetRect::eBUTTON_KITCHEN_TO_PAVREL_OFFICE, eSO_18_02_03,
                "주방", 3, 3.5f);
}

Routine MainController::StartVideoPavrelOffice() {
    return room(EPositionSG::e2F_PAVREL_OFFICE, 2482, EArrowTargetRect::eBUTTON_PAVREL_OFFICE_TO_GOVERNMENT_OFFICE,
                eSO_18_02_04, "파브렐 선생님 집무실", 3, 14.5f);
}

Routine MainController::StartVideoGovernmentOffice() {
    return room(EPositionSG::e2F_GOVERNMENT_OFFICE, 3004, EArrowTargetRect::eBUTTON_GOVERNMENT_OFFICE_TO_BEDROOM,
                eSO_18_02_05, "정부 집무실", 4, 8);
}

Routine MainController::StartVideoBedroom() {
    return room(EPositionSG::e3F_BEDROOM, 4222, EArrowTargetRect::eBUTTON_BEDROOM_TO_EXIT, eSO_18_02_06, "침실", 3, 4);
}

// The activity with Pavrel: his video with two held moments, then the photo.
Routine MainController::StartVideoPavrelActivity() {
    arrowDirectionController->SetTargetRect({});
    vrModeSelect->PauseVR();
    pavrelActivity->show();
    videoPlayerPV->stop();
    videoPlayerPV->setFrame(0);
    videoPlayerPV->play();
    const Ref<VideoPlayer> video = videoPlayerPV;
    // The waits below are timed from real playback, so they must not begin before the video has
    // started.
    co_await until([video] { return video->isPlaying(); });
    audioTextController->PlayVoiceAndText(eSO_18_03_01_1);
    co_await seconds(3);
    // The video is held after 3 s for 4 s, and after another 0.5 s for 1.5 s. When it resumes for
    // good, 9 s have passed but only about 3.5 s of it have played.
    video->pause();
    co_await seconds(4);
    video->play();
    co_await seconds(0.5f);
    video->pause();
    co_await seconds(1.5f);
    video->play();
    // A paused video would also count as not playing, so this wait for the end is valid only after
    // the last play.
    co_await until([video] { return !video->isPlaying(); });
    hideAll({pavrelActivity, buttonTakePicture->node(), maskedImageObject});
    panelPictureAll->show();
    panelPictureLarge->hide();
    video->stop();
    video->node().hide();
    run(StartTakePictureActivity());
}

Routine MainController::StartTakePictureActivity() {
    vrModeSelect->PauseVR();
    canvasTakePictureActivity->show();
    point(EArrowTargetRect::eTAKE_PICTURE_CANVAS);
    audioTextController->PlayVoiceAndText(eSO_18_03_01_2);
    // The live picture, the button and the camera wait for the narration to end.
    co_await until([this] { return audioTextController->IsPlayEnd(); });
    panelPictureAll->hide();
    panelPictureLarge->show();
    buttonTakePicture->node().show();
    run(frontCameraCaptureController->StartCamera());
}

// The first press takes the photo beside Pavrel and saves the screen; the next opens the live picture again.
void MainController::takePicture() {
    buttonTakePicture->interactable = false;
    // With no camera this stays false, so each press tries StartCamera again.
    if (frontCameraCaptureController->isCameraStarted()) {
        if (audioSource && audioClipCapture) audioSource->playOneShot(audioClipCapture, captureVolume);
        frontCameraCaptureController->Capture();
        panelPictureAll->show();
        panelPictureLarge->hide();
        maskedImageObject->show();
        // Raising the click runs the button's handlers as if it had been pressed. The panels and
        // the masked image are arranged first, so that the saved screen includes the photo.
        buttonCapture->onClick.raise();
        point(EArrowTargetRect::eBUTTON_SELECT_MENU);
        buttonMenuSelectMenu->node().show();
        vrModeSelect->ResumeVR();
    } else {
        panelPictureAll->hide();
        panelPictureLarge->show();
        maskedImageObject->hide();
        vrModeSelect->PauseVR();
        buttonMenuSelectMenu->node().hide();
        run(frontCameraCaptureController->StartCamera());
    }
    buttonTakePicture->interactable = true;
}

}  // namespace vq::app::e152002071
