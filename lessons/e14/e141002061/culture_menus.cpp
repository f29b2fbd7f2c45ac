/*
 * Drives three lesson menus: singing a verse after a model, taking pictures under a chosen
 * overlay, and a headband maker with videos and pictures. In each, start wires the buttons to a
 * show method that takes a state number, puts the screen into a neutral layout and then switches
 * on what the state needs. Steps that last, such as narration, recording and the shot, run as
 * routines. Flags in boListActiveCheck collect the parts visited, and update shows the return
 * button once all are set. Camera steps pause the viewing mode, and pausedVR_ remembers that it
 * must be resumed.
 */
#include "lessons/e14/e141002061/village_culture.h"

namespace vq::app::e141002061 {
namespace {

using Voice = AudioTextController;

template <class Code>
void onPress(Component* owner, const Ref<Button>& button, Code handler) {
    // A button that is not assigned is passed over, so a scene may lack some of them.
    if (button) button->onClick.add({owner, std::move(handler)});
}

// Empty nodes are skipped, but callers that pass button->node() still need the button itself to
// exist.
void showAll(std::initializer_list<Ref<Node>> nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(shown);
    }
}

}  // namespace

// Pansori.

void MenuPansoriController::wake() {
    // Defaults fill only an empty list, so addresses set beforehand stay. The order matters:
    // CultureShow passes 0 for the first verse and 1 for the second.
    if (pansoriViedoUrl.empty())
        pansoriViedoUrl = {cultureVideo("Pansori_1_verse.mp4"), cultureVideo("Pansori_2_verse.mp4")};
    if (pansori.empty()) {
        pansori = {"고고천변 일륜홍 부상에 높이 떠\n\n(동틀 무렵이었다. 붉은 해는 동쪽 하늘에 높이 떠 있고)",
                   "어장촌 개 짖고 회안봉 구름이 떴구나\n\n(멀리 촌락이 보이고, 커다란 산봉우리에는 구름이 떠 있다.)"};
    }
}

void MenuPansoriController::start() {
    onPress(this, buttonPansoriStep1_1, [this] {
        PlayButtonSound();
        CultureShow(eSTATE_STEP1_1);
    });
    onPress(this, buttonPansoriStep1_2, [this] {
        PlayButtonSound();
        CultureShow(eSTATE_STEP1_2);
    });
    onPress(this, buttonPansoriStep3, [this] {
        PlayButtonSound();
        // Asked when the singing step opens, ahead of the practice that needs it. The answer is
        // not used here; RecordPractice reports a missing clip itself.
        if (!Permissions::has(Permissions::microphone)) Permissions::request(Permissions::microphone);
        CultureShow(eSTATE_STEP3);
    });
    onPress(this, buttonPansoriStep3_1, [this] {
        PlayButtonSound();
        CultureShow(eSTATE_STEP3_1);
    });
    onPress(this, buttonPansoriStep3_2, [this] {
        PlayButtonSound();
        CultureShow(eSTATE_STEP3_2);
    });
    onPress(this, buttonPansoriPractice, [this] { run(RecordPractice()); });
    onPress(this, buttonPansoriSave, [this] { run(RecordSave()); });
    onPress(this, buttonPansoriListen, [this] { listen(); });
}

void MenuPansoriController::update() {
    // Asked every frame because PanSoriEnable hides this button at each change of step; with all
    // three flags set it comes straight back.
    if (boListActiveCheck[0] && boListActiveCheck[1] && boListActiveCheck[2]) buttonMenuSelectMenuObj->show();
}

// Ends the recording and the routines before hiding the panel, so that no practice goes on behind
// it. Clearing the flags makes the next visit earn the return button again.
void MenuPansoriController::PanSoriDisable() {
    Microphone::end();
    stopAllRoutines();
    showAll({culturePansoriObj, koreaMap}, false);
    boListActiveCheck = {false, false, false};
    AllAudioStop();
}

void MenuPansoriController::AllAudioStop() {
    if (audioSourceMine) audioSourceMine->stop();
    for (int i = 0; i < std::min(4, audioSourceRecord.size()); ++i) audioSourceRecord[i]->stop();
}

// Passes the whole group to markChoice with the one chosen button; an empty reference means that
// none is chosen.
void MenuPansoriController::ButtonDisable(const Ref<Button>& btn) {
    markChoice({buttonPansoriStep1_1, buttonPansoriStep1_2, buttonPansoriStep3, buttonPansoriStep3_1,
                buttonPansoriStep3_2, buttonPansoriListen},
               btn);
}

// Brings the panel to its neutral layout: the video is stopped and emptied, and the recording
// parts, the listen button and the return button are hidden. CultureShow calls it before each
// state and then shows culturePansoriObj again.
void MenuPansoriController::PanSoriEnable() {
    culturePansoriObj->hide();
    CultureVideoStop();
    pansoriVideo->setClip({});
    pansoriVideo->node().hide();
    showAll({pansoriRecordImage, pansoriRecord, buttonGroupPansoriStep3}, false);
    buttonPansoriStep3->node().show();
    showAll({buttonPansoriListen->node(), buttonMenuSelectMenuObj, scrollbar->node()}, false);
    koreaMap->show();
    audioSourceMine->stop();
}

// The order counts. Routines are stopped first, so that an introduction or a model verse from the
// last step cannot act on the new one; then the narration stops, the layout is reset, and only
// then does the state switch on its own parts. An unknown number leaves the neutral layout.
void MenuPansoriController::CultureShow(int eNum) {
    stopAllRoutines();
    audioTextController->AudioStop();
    cultureCanvasObj->show();
    CultureStepBtnEnable();
    PanSoriEnable();
    pansoriRecordText->setText("3");
    showAll({culturePansoriObj, pansoriVideoPanel}, true);
    AllAudioStop();
    switch (eNum) {
        case eSTATE_INIT:
            ButtonDisable({});
            audioTextController->AudioNowPlay(Voice::e10_03_02);
            // Started after AudioNowPlay, because the routine begins by waiting for that line to
            // end.
            run(AutoStep1Play());
            break;
        case eSTATE_STEP1:
            pansoriVideo->node().show();
            if (pansoriVideo->node().childCount() > 1) pansoriVideo->node().child(1)->show();
            boListActiveCheck[0] = true;
            audioTextController->AudioNowPlay(Voice::e10_03_04);
            break;
        case eSTATE_STEP1_1:
        case eSTATE_STEP1_2:
            pansoriVideoPanel->hide();
            // The difference is 0 or 1, which relies on the two step values following each other.
            PSRvideoPlay(eNum - eSTATE_STEP1_1);
            ButtonDisable(eNum == eSTATE_STEP1_1 ? buttonPansoriStep1_1 : buttonPansoriStep1_2);
            // Watching a verse is what the return button waits for besides the video and the singing.
            boListActiveCheck[1] = true;
            break;
        case eSTATE_STEP3:
            ButtonDisable(buttonPansoriStep3);
            buttonGroupPansoriStep3->show();
            buttonPansoriStep3->setEnabled(false);
            pansoriRecordImage->show();
            boListActiveCheck[2] = true;
            audioTextController->AudioNowPlay(Voice::e10_03_05);
            break;
        case eSTATE_STEP3_1:
        case eSTATE_STEP3_2:
            ButtonDisable(eNum == eSTATE_STEP3_1 ? buttonPansoriStep3_1 : buttonPansoriStep3_2);
            buttonPansoriStep3->setEnabled(false);
            buttonGroupPansoriStep3->show();
            pansoriRecordImage->hide();
            buttonPansoriStep3->node().hide();
            // Remembered for the practice, the saving and the listening, which all use the
            // recording source with this index.
            intAudioSource = eNum - eSTATE_STEP3_1;
            run(StartRecord(intAudioSource));
            break;
        default: break;
    }
}

Routine MenuPansoriController::AutoStep1Play() {
    while (audioTextController->IsPlayEnd()) co_await nextFrame();
    // The video appears only after the opening line, as the loop before it waits while IsPlayEnd
    // is true.
    pansoriVideo->node().show();
    boListActiveCheck[0] = true;
    // AudioNowPlay empties the list, so it has to come before the three lines that are added
    // behind it.
    audioTextController->AudioNowPlay(Voice::e10_03_03);
    for (int line : {Voice::e10_03_03_1, Voice::e10_03_03_2, Voice::e10_03_03_3}) {
        audioTextController->AudioPlayListAdd(line);
    }
    while (audioTextController->IsPlayEnd()) co_await nextFrame();
    audioTextController->AudioNowPlay(Voice::e10_03_04);
}

// An empty source or a length of 0 leaves the present setting alone. Switching to the microphone
// type does not begin a recording by itself; that takes RestartMicrophone.
void MenuPansoriController::spectrumFrom(Sorvel::SourceType type, Ref<AudioSource> source, float recordSeconds) {
    sorvel->isEnabled = false;
    sorvel->sourceType = type;
    if (source) sorvel->audioSource = source;
    if (recordSeconds > 0) sorvel->flRecordSecond = recordSeconds;
    sorvel->isEnabled = true;
}

// The model verse plays, and its length is counted in tenths of a second for the practice to last as long.
Routine MenuPansoriController::StartRecord(int verse) {
    AllAudioStop();
    fRecordCounter = 0;
    // Tells a verse that has not begun from one that has ended, since isPlaying is false in both
    // cases.
    bool heard = false;
    showAll({pansoriRecord, pansoriRecordPanel}, true);
    for (const Ref<Node>& number : pansoriRecordCountdown) number->hide();
    buttonPansoriPractice->setEnabled(true);
    buttonPansoriSave->setEnabled(true);
    if (verse < pansori.size()) pansoriRecordText->setText(pansori[verse]);
    spectrumFrom(Sorvel::SourceType::AudioSource, audioSourceMine, 0);
    // Must pick the same verse as the text above and intAudioSource, as the practice takes its
    // length from this playback.
    audioSourceMine->setClip(verse == 0 ? audioPansori1 : audioPansori2);
    audioSourceMine->play();
    while (true) {
        if (audioSourceMine->isPlaying()) {
            // Adds a tenth for each check that finds the verse playing: 50 such checks give about
            // 5, which RecordPractice uses as its recording length.
            fRecordCounter += 0.1f;
            heard = true;
        } else if (heard) {
            showAll({buttonPansoriPractice->node(), buttonPansoriSave->node()}, true);
            co_return;
        }
        co_await seconds(0.1f);
    }
}

Routine MenuPansoriController::RecordPractice() {
    // Both buttons stay off until the end, so that a second practice or a save cannot start in the
    // middle of this one.
    buttonPansoriPractice->setEnabled(false);
    buttonPansoriSave->setEnabled(false);
    for (const Ref<Node>& number : pansoriRecordCountdown) number->hide();
    if (audioClipCountdown) audioSource->playOneShot(audioClipCountdown);
    // Counts down through the list from its end: with three entries, 2, 1 and 0 show for a second
    // each. Entry 0 stays up until the recording has been started.
    for (int i = pansoriRecordCountdown.size() - 1; i >= 0; --i) {
        if (i + 1 < pansoriRecordCountdown.size()) pansoriRecordCountdown[i + 1]->hide();
        pansoriRecordCountdown[i]->show();
        co_await seconds(1);
    }
    // Cuts off whatever remains of the countdown sound before the microphone opens.
    audioSource->stop();
    spectrumFrom(Sorvel::SourceType::MicrophoneInput, {}, fRecordCounter);
    // Every practice records anew at once, also within the spectrum's restart interval of the one before.
    sorvel->RestartMicrophone();
    pansoriRecordPanel->show();
    if (!pansoriRecordCountdown.empty()) pansoriRecordCountdown[0]->hide();
    float progress = 0;
    scrollbar->node().show();
    scrollbar->handleSize = 0;
    if (intAudioSource < pansori.size()) pansoriRecordText->setText(pansori[intAudioSource]);
    const Ref<AudioSource> record = audioSourceRecord[intAudioSource];
    while (true) {
        // Repeated at every tick, so that neither the earlier take nor the model verse sounds
        // during the recording.
        record->stop();
        audioSourceMine->stop();
        if (progress > fRecordCounter) break;
        progress += 0.1f;
        co_await seconds(0.1f);
        // The bar shows the share of the model's length that has passed: 2.5 of 5 gives 0.5. The
        // test for 0 avoids a division by zero, and the minimum holds the last tick at a full bar.
        scrollbar->handleSize = fRecordCounter > 0 ? std::min(progress / fRecordCounter, 1.0f) : 1;
    }
    logInfo("녹음 끝");
    // The capture clip sits on the source that RestartMicrophone put on the spectrum's own node.
    // The verse's source takes the clip over here, since a later change of type removes that other
    // source.
    const Ref<AudioSource> capture = sorvel->node().get<AudioSource>();
    if (capture && capture->clip()) {
        record->setClip(capture->clip());
        pansoriRecordText->setText("녹음 끝");
        logInfo("녹음 끝끝");
    } else {
        logError("No recording to take: the microphone gave no clip");
    }
    // Reached without a clip as well, so that the practice can be tried again.
    buttonPansoriPractice->setEnabled(true);
    buttonPansoriSave->setEnabled(true);
    sorvel->isEnabled = false;
}

// The recording goes beside its final name first, so that a save cut short leaves no broken file.
Routine MenuPansoriController::RecordSave() {
    String name = "myfile" + DateTime::now().format("yyyy-MM-dd-HH-mm-ss");
    if (!toLower(name).ends_with(".wav")) name += ".wav";
    try {
        const Shared<AudioClip> clip = audioSourceRecord[intAudioSource]->clip();
        // Goes to the same handler as a failed write. The message counts verses from 1, so index 0
        // reads as verse 1.
        if (!clip) throw Fault(formatText("There is no recording of verse {0} to save", intAudioSource + 1));
        const String path = Storage::path(Paths::join(recordFolder, name));
        // The folder must exist before the file is written into it.
        Files::makeDirectory(Paths::directoryOf(path));
        Files::writeText(path, clip->encodeWav());
        // Set only after the write returned, so a failed save keeps the path of the last good one.
        lastSaved_ = path;
    } catch (const std::exception& error) {
        logError("{0}", error.what());
    }
    co_await seconds(0.1f);
    // The panel moves on to listening even if the file failed, because listen() plays the clip
    // held by the source and not the file.
    showAll({buttonPansoriPractice->node(), buttonPansoriSave->node()}, false);
    showAll({buttonPansoriStep3->node(), buttonPansoriListen->node()}, true);
}

void MenuPansoriController::listen() {
    PlayButtonSound();
    pansoriRecordText->setText("들어보기");
    scrollbar->node().hide();
    const Ref<AudioSource> record = audioSourceRecord[intAudioSource];
    // The spectrum is pointed at the recording before it plays, so that the bars follow it from
    // the beginning.
    spectrumFrom(Sorvel::SourceType::AudioSource, record, 0);
    record->play();
}

// Byeolsin-gut.

void MenuByeolshinGutController::wake() {
    // Files numbered 1 to 4 land at indexes 0 to 3, the same order as the four video steps.
    if (byeolshinGutViedoUrl.empty()) {
        for (int i = 1; i <= 4; ++i) byeolshinGutViedoUrl.add(cultureVideo(formatText("ByeolshinGutVideo{0}.mp4", i)));
    }
}

// The loops add an index to the first value of a group, so the four video steps and the four
// actions must each be consecutive in the state enumeration.
void MenuByeolshinGutController::start() {
    const Ref<Button> videos[] = {buttonByeolshinGutStep1_1, buttonByeolshinGutStep1_2, buttonByeolshinGutStep1_3,
                                  buttonByeolshinGutStep1_4};
    for (int i = 0; i < 4; ++i) {
        onPress(this, videos[i], [this, i] {
            PlayButtonSound();
            ByeolshinGutShow(eSTATE_STEP1_1 + i);
        });
    }
    onPress(this, buttonActionView, [this] {
        PlayButtonSound();
        buttonActionView->setEnabled(false);
        ByeolshinGutShow(eSTATE_ACTIONVIEW);
    });
    const Ref<Button> actions[] = {buttonAction1, buttonAction2, buttonAction3, buttonAction4};
    for (int i = 0; i < 4; ++i) {
        // The button is captured by value because the local array is gone when the handler runs.
        onPress(this, actions[i], [this, i, button = actions[i]] {
            PlayButtonSound();
            button->setEnabled(false);
            ByeolshinGutShow(eSTATE_ACTION1 + i);
        });
    }
    onPress(this, buttonShot, [this] {
        PlayButtonCapture();
        buttonShot->setEnabled(false);
        if (webcamTestController->isCameraStarted()) run(CoButtonShot());
    });
    onPress(this, buttonRe, [this] {
        PlayButtonSound();
        buttonRe->setEnabled(false);
        buttonRe->node().hide();
        // iAction still holds the last chosen action, so the retake opens the same overlay and its
        // picture goes to the same slot.
        PictureSet(iAction);
        ByeolshinGutbuttonEnabled();
        buttonActionView->setEnabled(false);
    });
    onPress(this, buttonGallery, [this] {
        PlayButtonSound();
        buttonGallery->setEnabled(false);
        ByeolshinGutShow(eSTATE_GALLERY);
    });
    onPress(this, buttonCameraClose, [this] {
        PlayButtonSound();
        // Hides the camera parts first; the viewing mode is resumed after that.
        ByeolshinGutShow(eSTATE_ACTIONVIEW);
        resumeView();
    });
}

// The viewer's buttons answer only to the gaze, which the live picture pauses: once it is over, the mode comes back.
void MenuByeolshinGutController::resumeView() {
    // The exchange lets each pause be resumed just once, so closing, the finished shot and leaving
    // can all call this without checking for themselves.
    if (std::exchange(pausedVR_, false)) vrModeSelectController->ResumeVR();
}

// The two flags stand for a video chosen and the action view opened. The check runs each frame
// because ByeolshinGutreset hides the return button at every step.
void MenuByeolshinGutController::update() {
    // The way back waits while the camera's screen is up: it would stand cut off below it, out of reach.
    if (gameObjectCaptureMain->activeInHierarchy())
        buttonMenuSelectMenuObj->hide();
    else if (boListActiveCheck[0] && boListActiveCheck[1])
        buttonMenuSelectMenuObj->show();
}

// Has to run before a state disables buttons of its own, or it would undo that.
void MenuByeolshinGutController::ByeolshinGutbuttonEnabled() {
    for (const Ref<Button>& button : {buttonActionView, buttonShot, buttonAction1, buttonAction2, buttonAction3,
                                      buttonAction4, buttonRe, buttonGallery}) {
        button->setEnabled(true);
    }
}

void MenuByeolshinGutController::ButtonDisable(const Ref<Button>& btn) {
    markChoice({buttonByeolshinGutStep1_1, buttonByeolshinGutStep1_2, buttonByeolshinGutStep1_3,
                buttonByeolshinGutStep1_4, buttonActionView},
               btn);
}

// The common starting layout: the panel and the map are up, while the video, camera, gallery and
// action parts are down. Each state in ByeolshinGutShow then adds or removes only what differs.
void MenuByeolshinGutController::ByeolshinGutreset() {
    if (const Ref<Image> image = buttonActionView->node().get<Image>()) image->color = Color::white;
    videoPlayerByeolshinGut->node().hide();
    showAll({cultureCanvasObj, cultureByeolshinGutObj}, true);
    showAll({cameraset, gameObjectScreenFour, gameObjectActionView, buttonMenuSelectMenuObj}, false);
    koreaMap->show();
}

void MenuByeolshinGutController::ByeolshinGutShow(int eNum) {
    audioTextController->AudioStop();
    ByeolshinGutreset();
    // Comes before the switch, so that the action view can turn its own button off again.
    ByeolshinGutbuttonEnabled();
    switch (eNum) {
        case eSTATE_INIT:
            ButtonDisable({});
            cultureByeolshinGutObj->show();
            buttonGallery->node().hide();
            byeolshinGutImage->show();
            audioTextController->AudioNowPlay(Voice::e10_03_06);
            for (int line : {Voice::e10_03_07, Voice::e10_03_07_1, Voice::e10_03_07_2, Voice::e10_03_07_3}) {
                audioTextController->AudioPlayListAdd(line);
            }
            break;
        case eSTATE_STEP1_1:
        case eSTATE_STEP1_2:
        case eSTATE_STEP1_3:
        case eSTATE_STEP1_4: {
            // One number from 0 to 3 picks both the button to mark and the video to play.
            const int video = eNum - eSTATE_STEP1_1;
            const Ref<Button> buttons[] = {buttonByeolshinGutStep1_1, buttonByeolshinGutStep1_2,
                                           buttonByeolshinGutStep1_3, buttonByeolshinGutStep1_4};
            ButtonDisable(buttons[video]);
            boListActiveCheck[0] = true;
            buttonActionView->node().show();
            buttonGallery->node().hide();
            showAll({byeolshinGutImage, byeolshinGutImage2}, false);
            PSRvideoPlay(video);
            break;
        }
        case eSTATE_ACTIONVIEW:
            ButtonDisable(buttonActionView);
            boListActiveCheck[1] = true;
            buttonActionView->setEnabled(false);
            gameObjectActionView->show();
            showAll({buttonGallery->node(), buttonRe->node(), byeolshinGutImage}, false);
            byeolshinGutImage2->show();
            showAll({videoPlayerByeolshinGut->node(), cameraset, filter}, false);
            audioTextController->AudioNowPlay(Voice::e10_03_08);
            break;
        case eSTATE_ACTION1:
            ButtonDisable(buttonActionView);
            iAction = 0;
            PictureSet(0);
            break;
        case eSTATE_ACTION2:
        case eSTATE_ACTION3:
        case eSTATE_ACTION4:
            // The first action is 0, so the third gives 2; Capture later uses this number as the
            // picture slot.
            iAction = eNum - eSTATE_ACTION1;
            PictureSet(iAction);
            break;
        case eSTATE_GALLERY:
            gameObjectScreenFour->show();
            showAll({videoPlayerByeolshinGut->node(), cameraset, buttonGallery->node()}, false);
            break;
        default: break;
    }
}

// The camera step: the live picture behind the action's overlay, on the screen rather than in the viewer.
void MenuByeolshinGutController::PictureSet(int Action) {
    byeolshinGutImage2->hide();
    cameraset->show();
    vrModeSelectController->PauseVR();
    // Without this mark resumeView would do nothing and the viewing mode would stay paused.
    pausedVR_ = true;
    gameObjectCaptureMain->show();
    // An action outside the list keeps the previous overlay. The same picture goes to two places,
    // so both must be set together.
    if (Action >= 0 && Action < ImgByeolshinGut.size()) {
        gameObjectImgByeolshinGut->sprite = ImgByeolshinGut[Action];
        filterMain->setSprite(ImgByeolshinGut[Action]);
    }
    buttonRe->node().hide();
    gameObjectActionView->show();
    buttonActionView->setEnabled(false);
    // Only begins the start: the camera comes up in a routine that waits at least one frame.
    webcamTestController->StartCamera();
}

Routine MenuByeolshinGutController::CoButtonShot() {
    // Hidden before the pause, because the picture is taken of the whole screen and would
    // otherwise include the button.
    buttonShot->node().hide();
    co_await seconds(1);
    webcamTestController->Capture(iAction, Ref<Node>(&buttonShot->node()));
    while (!webcamTestController->isCapture) co_await endOfFrame();
    // Cleared here for the next shot, whose wait would otherwise end at once on the old value.
    webcamTestController->isCapture = false;
    buttonShot->node().show();
    gameObjectCaptureMain->hide();
    showAll({buttonRe->node(), buttonGallery->node()}, true);
    resumeView();
}

// Closing gives the viewer back the mode chosen for the lesson, which a camera step had paused.
void MenuByeolshinGutController::ByeolshinGutDisable() {
    stopAllRoutines();
    showAll({cultureByeolshinGutObj, koreaMap, cameraset}, false);
    // Emptying the slots keeps pictures from this visit out of the next one and lets go of their
    // textures.
    for (const Ref<RawImage>& slot :
         {camMainTexture, rawImageGallery1, rawImageGallery2, rawImageGallery3, rawImageGallery4}) {
        if (slot) slot->texture = {};
    }
    boListActiveCheck = {false, false};
    resumeView();
}

// The headband maker.

void MenuMangGeonJangController::wake() {
    // Three numbered files fill indexes 0 to 2, matching the three video steps, and a list set
    // beforehand is kept.
    if (videoMangGeonVideoUrl.empty()) {
        for (int i = 1; i <= 3; ++i) {
            videoMangGeonVideoUrl.add(cultureVideo(formatText("MangGeonJang_2_{0}_video.mp4", i)));
        }
    }
}

void MenuMangGeonJangController::start() {
    const Ref<Button> videos[] = {buttonMangGeonJangStep1_1, buttonMangGeonJangStep1_2, buttonMangGeonJangStep1_3};
    const Ref<Button> headbands[] = {buttonMangGeonJangStep2_1, buttonMangGeonJangStep2_2, buttonMangGeonJangStep2_3};
    for (int i = 0; i < 3; ++i) {
        // Each turn wires one video button and one headband button, so both groups of states need
        // three consecutive values.
        onPress(this, videos[i], [this, i] {
            PlayButtonSound();
            MangGeonJangShow(eSTATE_STEP1_1 + i);
        });
        onPress(this, headbands[i], [this, i] {
            PlayButtonSound();
            MangGeonJangShow(eSTATE_STEP2_1 + i);
        });
    }
    onPress(this, buttonMangGeonJangStep2, [this] {
        PlayButtonSound();
        MangGeonJangShow(eSTATE_STEP2);
    });
    onPress(this, buttonShot, [this] {
        PlayButtonCapture();
        buttonShot->setEnabled(false);
        if (webcamTestController->isCameraStarted()) run(CoButtonShot());
        buttonShot->setEnabled(true);
    });
    // Another picture with the same headband.
    onPress(this, buttonReShot, [this] {
        PlayButtonSound();
        PictureSet(iAction);
    });
    onPress(this, buttonCameraClose, [this] {
        PlayButtonSound();
        // Stops a shot still under way and takes the camera screen down; leaveCamera then brings
        // back the hidden groups and the viewing mode.
        MangGeonJangShow(eSTATE_STEP2);
        leaveCamera();
    });
}

// The flags stand for a video chosen and the headband step opened; both are needed, in either
// order.
void MenuMangGeonJangController::update() {
    // The way back waits while the camera's screen is up: it would stand cut off below it, out of reach.
    if (gameObjectCaptureMain->activeInHierarchy())
        buttonMenuSelectMenuObj->hide();
    else if (boListActiveCheck[0] && boListActiveCheck[1])
        buttonMenuSelectMenuObj->show();
}

void MenuMangGeonJangController::ShowMangGeanJang() {
    MangGeonJangReset();
    MangGeonJangShow(eSTATE_INIT);
}

void MenuMangGeonJangController::ButtonDisable(const Ref<Button>& btn) {
    markChoice(
        {buttonMangGeonJangStep1_1, buttonMangGeonJangStep1_2, buttonMangGeonJangStep1_3, buttonMangGeonJangStep2},
        btn);
}

// The neutral layout shows the model and hides the video, the headband buttons and the camera. It
// also stops every routine, so a state must start its own routine after calling it.
void MenuMangGeonJangController::MangGeonJangReset() {
    stopAllRoutines();
    audioTextController->AudioStop();
    CultureVideoStop();
    mangGeonJangVideo->setClip({});
    mangGeonJangVideo->node().hide();
    mangGeonJangImgObj->hide();
    buttonMangGeonJangStep2->node().show();
    showAll({buttonGroupMangGeonJangStep2, gameObjectCaptureMain, cameraset}, false);
    showAll({manGeonJangModel, cultureMangGeonJangObj}, true);
}

void MenuMangGeonJangController::MangGeonJangShow(int eNum) {
    // Needed here as well as in the reset, because the three headband states go straight to
    // PictureSet without resetting.
    stopAllRoutines();
    audioTextController->AudioStop();
    switch (eNum) {
        case eSTATE_INIT:
            MangGeonJangReset();
            // Started after the reset, which would otherwise stop the turning at once.
            run(MangGeonJangRotate());
            ButtonDisable({});
            audioTextController->AudioNowPlay(Voice::e10_03_10);
            for (int line :
                 {Voice::e10_03_10_1, Voice::e10_03_10_2, Voice::e10_03_10_3, Voice::e10_03_10_4, Voice::e10_03_11}) {
                audioTextController->AudioPlayListAdd(line);
            }
            koreaMap->show();
            break;
        case eSTATE_STEP1_1:
        case eSTATE_STEP1_2:
        case eSTATE_STEP1_3: {
            const int video = eNum - eSTATE_STEP1_1;
            const Ref<Button> buttons[] = {buttonMangGeonJangStep1_1, buttonMangGeonJangStep1_2,
                                           buttonMangGeonJangStep1_3};
            ButtonDisable(buttons[video]);
            boListActiveCheck[0] = true;
            MangGeonJangReset();
            // The reset has just shown the model, and the video takes its place.
            manGeonJangModel->hide();
            mangGeonJangVideo->node().show();
            MGJvideoPlay(video);
            break;
        }
        case eSTATE_STEP2:
            ButtonDisable(buttonMangGeonJangStep2);
            boListActiveCheck[1] = true;
            MangGeonJangReset();
            manGeonJangModel->hide();
            buttonGroupMangGeonJangStep2->show();
            audioTextController->AudioNowPlay(Voice::e10_03_12);
            break;
        case eSTATE_STEP2_1:
        case eSTATE_STEP2_2:
        case eSTATE_STEP2_3:
            iAction = eNum - eSTATE_STEP2_1;
            PictureSet(iAction);
            break;
        default: break;
    }
}

// One degree a step, so the turn follows the frame rate.
Routine MenuMangGeonJangController::MangGeonJangRotate() {
    // Nothing in the loop ends it; the next step or leaving does, through stopAllRoutines.
    while (true) {
        for (const Ref<Node>& part : {manGeonJangModelMang, manGeonJangModelMang_, manGeonJangModelMang_Band}) {
            if (part) part->rotate(Vec3(0, 1, 0), 1, Space::World);
        }
        co_await seconds(0.01f);
    }
}

// The groups that the camera step hides come back as they were: the 3D ones stay hidden in the viewer.
void MenuMangGeonJangController::showContent(bool shown) {
    cultureMangGeonJangObj->setActive(shown);
    const Ref<Node> groups[] = {modeSelectAnd3D, mode3D, modeCommon};
    for (int i = 0; i < 3; ++i) {
        if (!groups[i]) continue;
        if (!shown) {
            // Remembered only once per absence. On a second call with false, as for a retake, the
            // group is already inactive, and storing that would lose the fact that it had been
            // shown: true from the first call must survive until the groups return.
            if (!hiddenByCamera_[i]) hiddenByCamera_[i] = groups[i]->active();
            groups[i]->hide();
        } else if (std::exchange(hiddenByCamera_[i], false)) {
            groups[i]->show();
        }
    }
}

void MenuMangGeonJangController::PictureSet(int Action) {
    cameraset->show();
    vrModeSelectController->PauseVR();
    pausedVR_ = true;
    gameObjectCaptureMain->show();
    // All overlays go down before one comes up, so changing the headband never leaves two on the
    // picture. An action outside the list shows none.
    for (const Ref<Node>& overlay : filter) overlay->hide();
    if (Action >= 0 && Action < filter.size()) filter[Action]->show();
    buttonReShot->node().hide();
    // The groups are hidden with their state noted, and leaveCamera gives them back.
    showContent(false);
    webcamTestController->StartCamera();
}

Routine MenuMangGeonJangController::CoButtonShot() {
    buttonShot->node().hide();
    // The button is already hidden here, so frames without it are drawn before the screen is
    // captured.
    co_await seconds(1);
    webcamTestController->Capture(iAction, Ref<Node>(&buttonShot->node()));
    while (!webcamTestController->isCapture) co_await endOfFrame();
    webcamTestController->isCapture = false;
    showAll({buttonShot->node(), buttonReShot->node()}, true);
    gameObjectCaptureMain->hide();
    leaveCamera();
    // Comes after the capture has finished, since the overlay belongs in the picture.
    for (const Ref<Node>& overlay : filter) overlay->hide();
}

// The content object is shown regardless, but the other groups return only if the camera step hid
// them, and the viewing mode resumes only if it was paused.
void MenuMangGeonJangController::leaveCamera() {
    showContent(true);
    if (std::exchange(pausedVR_, false)) vrModeSelectController->ResumeVR();
}

// Leaving during the camera step takes the camera screen away and gives back the groups and the viewing mode.
void MenuMangGeonJangController::MangGeonJangDisable() {
    stopAllRoutines();
    if (const Ref<Image> image = buttonMangGeonJangStep2->node().get<Image>()) image->color = Color::white;
    showAll({buttonMenuSelectMenuObj, cultureMangGeonJangObj, koreaMap, cameraset}, false);
    boListActiveCheck = {false, false};
    leaveCamera();
    // Hidden a second time because leaveCamera has just shown it again.
    cultureMangGeonJangObj->hide();
}

}  // namespace vq::app::e141002061
