/*
 * Runs a lesson that travels from Seoul to Dokdo as a chain of game states. Entering a state stops
 * the routines and voice of the one before, sets panels, sky and arrow, and for most states starts
 * one routine that plays film and speech. That routine ends by offering the next button or by
 * changing the state itself. The roulette, the route map and the licence form run on their own and
 * report back through events, which MainController turns into the next step. The states share one
 * video player, one voice source and three progress flags for the Dokdo part, so a routine often
 * relies on the clip and frame its predecessor left.
 */
#include "lessons/e15/e151002073/island_trip.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app::e151002073 {
using enum EGameState;

// The roulette.

String weatherText(EResult result) {
    switch (result) {
        case EResult::eWIND_SOUTH_EAST: return "파도 잠잠 남동풍";
        case EResult::eSWIRLY_WAVE: return "너울성 파도";
        case EResult::eRAINY: return "비";
        case EResult::eHIGH_WAVE: return "화창, 높은 파도";
        case EResult::eCLOUDY: return "구름 약간";
        case EResult::eSNOW: return "눈";
        case EResult::eFOGGY: return "안개";
        case EResult::eSUNNY: return "맑음";
    }
    return "";
}

// A full turn reduces to minus zero, which names no sector: the swell.
EResult ResultCheckByAngle(float startAngle) {
    // The angle comes in as fmod(final, 360) of whole multiples of 45, which a float holds
    // exactly, so the cast loses nothing. A stop at -1890 arrives as -90 and is sunny. A sector
    // that is not a multiple of 45 would fall through to the default.
    switch (int(startAngle)) {
        case -45: return EResult::eWIND_SOUTH_EAST;
        case -90: return EResult::eSUNNY;
        case -135: return EResult::eFOGGY;
        case -180: return EResult::eSNOW;
        case -225: return EResult::eCLOUDY;
        case -270: return EResult::eHIGH_WAVE;
        case -315: return EResult::eRAINY;
        default: return EResult::eSWIRLY_WAVE;
    }
}

// The button is locked in the click itself, before update() has run, so a second click cannot draw
// another sector for the same spin.
void TurnWheelController::wake() {
    TurnButton->onClick.add({this, [this] {
                                 TurnButton->interactable = false;
                                 TurnWheel();
                             }});
}

void TurnWheelController::showButton(float alpha) {
    if (const Ref<Image> image = TurnButton->node().get<Image>()) image->color = Color(1, 1, 1, alpha);
}

void TurnWheelController::EnableTurnButton() {
    TurnButton->interactable = true;
    showButton(1);
}

// Only draws the target and arms update(), which does the turning. The drawn result is fixed here,
// before the wheel moves.
void TurnWheelController::TurnWheel() {
    _currentLerpRotationTime = 0;
    _sectorsAngles = {45, 90, 135, 180, 225, 270, 315, 360};
    // The target is an absolute angle: five full turns (1800) plus the drawn sector, negated to
    // fix the direction of turning. Drawing 90 gives -1890. Because it does not count from
    // _startAngle, a wheel resting at -315 turns 1575 degrees to get there, not 1890.
    _finalAngle = -(_sectorsAngles[Random::range(0, _sectorsAngles.size())] + 1800);
    _isStarted = true;
}

void TurnWheelController::PlayButtonSound() {
    if (audioSource && audioClipButton) audioSource->playOneShot(audioClipButton, 0.3f);
}

// Turns the wheel for four seconds after TurnWheel() and does nothing at other times. The button
// is held locked and half transparent on each frame of the spin and stays so afterwards;
// EnableTurnButton(), called on entering eCHECK_WEATHER, frees it.
void TurnWheelController::update() {
    if (!_isStarted) return;
    TurnButton->interactable = false;
    showButton(0.5f);
    _currentLerpRotationTime += Time::delta();
    bool ended = false;
    if (_currentLerpRotationTime > 4) {
        _isStarted = false;
        // The last frame usually overshoots four seconds, so time is pinned to 4 and the easing
        // ends at exactly 1.
        _currentLerpRotationTime = 4;
        // The resting angle is reduced to less than one turn and kept, both as the key for the
        // weather and as the start of the next spin. From here on _startAngle no longer describes
        // the spin that is ending, which is why the final frame sets _finalAngle directly.
        _startAngle = std::fmod(_finalAngle, 360.f);
        ended = true;
    }
    const float t = _currentLerpRotationTime * 0.25f;
    // A quintic ease with zero speed at both ends, so the wheel starts and stops softly. After one
    // second t is 0.25 and s about 0.10; after two seconds both are 0.5.
    const float s = std::clamp(t * t * t * (t * (6 * t - 15) + 10), 0.f, 1.f);
    Circle->setEuler(Vec3(0, 0, ended ? _finalAngle : _startAngle + (_finalAngle - _startAngle) * s));
    if (!ended) return;
    const EResult result = ResultCheckByAngle(_startAngle);
    ResultDebugText->setText(weatherText(result));
    // Raised last, once the wheel stands at its final angle and the text is set, since the
    // listener starts the film that follows.
    OnSpinEnd.raise(result);
}

// The minimap.

void MinimapController::ShowAndHideArrow(EMinimapStage stage) {
    if (stage == EMinimapStage::eNONE) {
        cancelCalls("HideCanvasMinimap");
        goMinimap->hide();
        return;
    }
    const int index = int(stage);
    if (index < 0 || index >= listMinimapObject.size()) return logError("No minimap mark {0}", index);
    for (const Ref<Node>& mark : listMinimapObject) mark->hide();
    listMinimapObject[index]->show();
    goMinimap->show();
}

void MinimapController::HideCanvasMinimap() { goMinimap->hide(); }

void VideoController::update() {
    // The mark moves only while the film's time lies strictly between 1 and 20 seconds, and stands
    // still before and after.
    if (!upVideo || !(upVideo->time() > 1 && upVideo->time() < 20)) return;
    z = Time::delta();
    miniCamera->setLocalRotation(Quat());
    // Scaled by the frame time, so the speed is 50 units a second at any frame rate: a frame of
    // 0.02 seconds moves the mark by 1.
    miniMapPlayer->setPosition(miniMapPlayer->position() + Vec3(0, 0, -50 * z));
}

// The route map.

void MapAniController::ShowMap() {
    mapPointSeoul->show();
    for (const Ref<Node>& node :
         {mapPointGangneung, mapPointMukho, mapPointHupo, mapPointPohang, MapPointUlleungdo, MapPointDokdo,
          pathSeoulToGangneung, pathSeoulToMukho, pathSeoulToHupo, pathSeoulToPohang, pathGangneungToUlleungdo,
          pathMukhoToUlleungdo, pathHupoToUlleungdo, pathPohangToUlleungdo, pathUlleungdoToDokdo}) {
        node->hide();
    }
    map->show();
}

void MapAniController::HideMap() {
    // Without this an animation broken off halfway would go on speaking and raise OnAnimationEnd
    // after the map is gone.
    stopAllRoutines();
    map->hide();
}

// Shown, hidden, shown … `times` times in all, `seconds` apart, ending shown without the last wait.
Routine MapAniController::blink(List<Ref<Node>> nodes, int times, float seconds) {
    // Even steps show and odd steps hide, so ending shown needs an odd count. With 5 times and 0.4
    // seconds the nodes are shown at steps 0, 2 and 4, and the four waits take 1.6 seconds. The
    // list is taken by value because it must outlive the waits of the coroutine.
    for (int i = 0; i < times; ++i) {
        for (const Ref<Node>& node : nodes) node->setActive(i % 2 == 0);
        if (i + 1 < times) co_await vq::seconds(seconds);
    }
}

Routine MapAniController::StartMapAnimation() {
    // Reads the clip at the moment of the call, so it has to be called after PlayVoiceAndText() to
    // measure the new line. It gives 0 when there is no clip.
    const auto length = [this] {
        return audioTextController->audioSourceVoice->clip() ? audioTextController->audioSourceVoice->clip()->length()
                                                             : 0.f;
    };
    audioTextController->PlayVoiceAndText(eSO_20_02_01);
    co_await blink({MapPointDokdo}, 5, 0.4f);
    // The blinking has already used 1.6 seconds, so the next line starts about 0.9 seconds before
    // this clip's length is up: a clip of 6 seconds gives 1.6 + 3.5 = 5.1. The clamp keeps short
    // or absent clips from giving a negative wait.
    co_await seconds(std::max(length() - 2.5f, 0.f));
    audioTextController->PlayVoiceAndText(eSO_20_02_01_01);
    MapPointUlleungdo->show();
    co_await blink({pathUlleungdoToDokdo}, 5, 0.4f);
    // Here exactly the 1.6 seconds of blinking are taken off, so the next line starts when this
    // clip's length has passed.
    co_await seconds(std::max(length() - 1.6f, 0.f));
    audioTextController->PlayVoiceAndText(eSO_20_02_01_02);
    co_await seconds(18);
    // Each road from Seoul appears together with its port, followed by its own pause; the four
    // pauses add up to 4.2 seconds.
    for (const auto& [path, point, wait] :
         {std::tuple{pathSeoulToGangneung, mapPointGangneung, 0.7f}, std::tuple{pathSeoulToMukho, mapPointMukho, 1.f},
          std::tuple{pathSeoulToHupo, mapPointHupo, 0.7f}, std::tuple{pathSeoulToPohang, mapPointPohang, 1.8f}}) {
        path->show();
        point->show();
        co_await seconds(wait);
    }
    const List<Ref<Node>> toUlleungdo{pathGangneungToUlleungdo, pathMukhoToUlleungdo, pathHupoToUlleungdo,
                                      pathPohangToUlleungdo};
    for (const Ref<Node>& path : toUlleungdo) path->show();
    co_await seconds(5);
    // All roads and crossings are cleared before the chosen route blinks, so that only Seoul,
    // Pohang, Ulleungdo and Dokdo stay joined. The short pause afterwards makes the clearing
    // visible, because blink() begins by showing its nodes.
    for (const Ref<Node>& path : toUlleungdo) path->hide();
    for (const Ref<Node>& path : {pathSeoulToGangneung, pathSeoulToMukho, pathSeoulToHupo, pathSeoulToPohang}) {
        path->hide();
    }
    co_await seconds(0.2f);
    mapPointPohang->show();
    co_await blink({pathSeoulToPohang, pathPohangToUlleungdo, pathUlleungdoToDokdo}, 5, 0.4f);
    // The event brings up the button to the next state, so it waits until the speech is over.
    co_await until([this] { return audioTextController->IsPlayEnd(); });
    OnAnimationEnd.raise();
}

// The resident card.

void WebPageController::wake() {
    buttonWebPage1->onClick.add({this, [this] {
                                     stopAllRoutines();
                                     webPage1->hide();
                                     webPage2->show();
                                     blinkOn(buttonWebPage2->node(), true);
                                 }});
    buttonWebPage2->onClick.add({this, [this] {
                                     // Ends a guide that may still be running, so that pressing
                                     // this button again does not leave two of them driving the
                                     // same frames and fields.
                                     stopAllRoutines();
                                     webPage2->show();
                                     webPage3->show();
                                     audioTextController->PlayVoiceAndText(eSO_20_03_04);
                                     outline(0, true);
                                     run(MakeDokdoLicense());
                                 }});
    buttonWebPage3->onClick.add({this, [this] {
                                     stopAllRoutines();
                                     if (CheckInputEnd()) run(PublishDokdoLicense());
                                 }});
    buttonDay->onClick.add({this, [this] {
                                // The button makes way for the text it fills in, and InitPage()
                                // brings it back. Setting the text is also what lets
                                // MakeDokdoLicense() move on, since it waits for this field to be
                                // filled.
                                buttonDay->node().hide();
                                inputDay->setTypedText(DateTime::now().format("yyyyMMdd"));
                            }});
    buttonNumber->onClick.add({this, [this] {
                                   buttonNumber->node().hide();
                                   inputNumber->setTypedText("123456          1234          12345");
                               }});
}

void WebPageController::blinkOn(const Ref<Node>& node, bool on) {
    if (const Ref<BlinkEffect> blink = node->get<BlinkEffect>()) blink->blinkStart = on;
}

// Lights or dims the frame of one form entry. Dimming keeps the orange colour and takes its alpha
// to 0; lighting sets it to 150/255, about 0.59. The blinking is switched along with it, and a
// frame without an outline component still gets that part.
void WebPageController::outline(int entry, bool highlighted) {
    if (entry < 0 || entry >= bgOutline.size()) return logError("No form frame {0}", entry);
    if (const Ref<UiOutline> frame = bgOutline[entry]->get<UiOutline>()) {
        frame->color = Color(1, 154 / 255.f, 0, highlighted ? 150 / 255.f : 0);
    }
    blinkOn(bgOutline[entry], highlighted);
}

void WebPageController::InitPage() {
    webPage1->show();
    for (const Ref<Node>& page : {webPage2, webPage3, webLicense}) page->hide();
    canvasDokdoLicense->show();
    // The fields and toggles must be emptied here, because MakeDokdoLicense() waits for them to be
    // filled: what was left from an earlier visit would let its steps pass at once.
    for (const Ref<InputField>& field : {inputName, inputJumin, inputDay, inputNumber}) field->setTypedText("");
    toggleMan->setIsOn(false);
    toggleWoman->setIsOn(false);
    textName->setText("");
    buttonDay->node().show();
    buttonNumber->node().show();
    for (const Ref<Node>& frame : bgOutline) {
        if (const Ref<UiOutline> outline = frame->get<UiOutline>()) outline->color = Color(1, 154 / 255.f, 0, 0);
    }
    blinkOn(buttonWebPage1->node(), true);
    audioTextController->PlayVoiceAndText(eSO_20_03_03);
}

// True when all four fields hold some text and one of the two toggles is on. Only emptiness is
// tested, not the form of the text.
bool WebPageController::CheckInputEnd() const {
    for (const Ref<InputField>& field : {inputName, inputJumin, inputDay, inputNumber}) {
        if (field->typedText().empty()) return false;
    }
    return toggleMan->isOn() || toggleWoman->isOn();
}

// Leads the pupil through the form in a fixed order: name, man or woman, inputJumin, day, number.
// Everything but the name starts locked, and each step dims its frame, lights the next and unlocks
// the next control. The numbers given to outline() are positions in bgOutline, with the two
// toggles sharing the step of frames 1 and 2.
Routine WebPageController::MakeDokdoLicense() {
    // The field is held by value in the returned test, since until() goes on calling it after this
    // expression has ended. Filled means not empty, so the first character typed already opens the
    // next step.
    const auto filled = [](Ref<InputField> field) { return [field] { return !field->typedText().empty(); }; };
    inputJumin->interactable = false;
    buttonDay->interactable = false;
    buttonNumber->interactable = false;
    toggleMan->interactable = false;
    toggleWoman->interactable = false;
    co_await until(filled(inputName));
    outline(0, false);
    outline(1, true);
    outline(2, true);
    toggleMan->interactable = true;
    toggleWoman->interactable = true;
    co_await until([this] { return toggleMan->isOn() || toggleWoman->isOn(); });
    outline(1, false);
    outline(2, false);
    outline(3, true);
    inputJumin->interactable = true;
    co_await until(filled(inputJumin));
    outline(3, false);
    outline(4, true);
    buttonDay->interactable = true;
    co_await until(filled(inputDay));
    outline(4, false);
    outline(5, true);
    buttonNumber->interactable = true;
    co_await until(filled(inputNumber));
    outline(5, false);
    outline(7, true);
}

Routine WebPageController::PublishDokdoLicense() {
    // The card shows what was typed, so the texts are copied over before it appears.
    textName->setText(inputName->typedText());
    textJumin->setText(inputJumin->typedText());
    audioTextController->PlayVoiceAndText(eSO_20_03_05);
    webPage2->hide();
    webPage3->hide();
    webLicense->show();
    co_await seconds(6);
    webLicense->hide();
    // MainController answers by counting the licence as done and going back to the Dokdo menu.
    OnLicenseCreateEnd.raise();
}

// The lesson.

String tripVideo(StringView file) {
    // The folder is added here, so callers pass the bare file name.
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e151002073", "video/" + String(file));
}

void MainController::wake() {
    // Remembers where the minimap and the speed panel were made, before placeMinimap() moves
    // either. The order is fixed, minimap first and speed panel second, and a panel that does not
    // exist still gets an entry so that the second index stays right.
    for (const Ref<Node>& panel :
         {minimapController ? minimapController->goMinimap : Ref<Node>(), buttonSpeedControl->node().parent()})
        madePlaces_.add(panel ? std::pair(panel->localPosition(), panel->localRotation()) : std::pair(Vec3(), Quat()));
    StageController::wake();
    SetGameState(eGAME_INIT, false);
}

void MainController::start() {
    // Both mode choices stay hidden at the start; onIntroEnded() shows the first of them.
    for (const Ref<Node>& root : {vrModeSelect->rootUIModeSelectAnd3D, vrModeSelect->rootUIMode3D}) {
        if (root) root->hide();
    }
    StageController::start();
}

void MainController::onEnable() {
    StageController::onEnable();
    // These three must be removed again in onDisable() with the same object and method, otherwise
    // enabling the controller a second time would make each event run its handler twice.
    mapAniController->OnAnimationEnd.add({this, &MainController::OnMapAnimationEnd});
    turnWheelController->OnSpinEnd.add({this, &MainController::OnWeatherSelectEnd});
    webPageController->OnLicenseCreateEnd.add({this, &MainController::OnLicenseCreateEnd});
}

void MainController::onDisable() {
    StageController::onDisable();
    mapAniController->OnAnimationEnd.remove({this, &MainController::OnMapAnimationEnd});
    turnWheelController->OnSpinEnd.remove({this, &MainController::OnWeatherSelectEnd});
    webPageController->OnLicenseCreateEnd.remove({this, &MainController::OnLicenseCreateEnd});
}

void MainController::onIntroEnded() {
    if (vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->show();
}

void MainController::wireButtons() {
    onClick(button3D, {this, [this] { chooseMode(button3D, false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(buttonHMD, true); }}, false);
    onClick(buttonMenuSelectMenu, {this, [this] {
                                       // One button serves as the next step for several states, so
                                       // its target depends on the state it is pressed in. The
                                       // default also covers eDOKDO_ENTER, where update() relabels
                                       // the button as the way back to the start screen. The casts
                                       // to void drop the returned task, so that all paths of the
                                       // handler return the same type.
                                       switch (gameState) {
                                           case ePREPARE_ENTER: return void(SetGameState(eSEOUL_TO_POHANG));
                                           case eSEOUL_TO_POHANG: return void(SetGameState(ePOHANG_TO_ULLEUNGDO));
                                           case ePOHANG_TO_ULLEUNGDO: return void(SetGameState(eULLEUNGDO_TO_DOKDO));
                                           case eDOKDO_LICENSE: return void(SetGameState(eDOKDO_ENTER));
                                           default: SetGameState(eSELECT_MENU);
                                       }
                                   }});
    for (const Ref<Button>& home : {buttonMenuDokdoSelectMenu, buttonMenuHome}) {
        onClick(home, {this, [this] { SetGameState(eSELECT_MENU); }});
    }
    onClick(buttonMenuDokdoPrev, {this, [this] { backToWeather(); }});
    onClick(buttonMenuExit, {this, &MainController::QuitProgram});
    onClick(buttonCapture, {this, [this] { run("capture", capture()); }}, false);
    onClick(buttonSelectPrepare, {this, [this] { go(ePREPARE_ENTER, buttonSelectPrepare, true); }}, false);
    onClick(buttonSelectDokdo,
            {this,
             [this] {
                 // Coming from the main menu, both Dokdo activities count as not yet done.
                 // isDokdoConversationAlready is left alone, so an introduction heard after the
                 // crossing is not repeated.
                 isDokdoVideoView = isDokdoLicense = false;
                 go(eDOKDO_ENTER, buttonSelectDokdo, true);
             }},
            false);
    onClick(buttonSelectDokdoView, {this, [this] { go(eDOKDO_VIEW, buttonSelectDokdoView); }}, false);
    onClick(buttonSelectDokdoLicense, {this, [this] { go(eDOKDO_LICENSE, buttonSelectDokdoLicense); }}, false);
    onClick(buttonSpeedControl, {this, &MainController::ToggleVideoSpeed});
}

// The button stays locked until the menu state has been entered, so repeated presses do not start
// the change again. The viewing mode is switched only after that.
Task<> MainController::chooseMode(Ref<Button> button, bool hmd) {
    button->interactable = false;
    PlayButtonSound();
    co_await SetGameState(eSELECT_MENU);
    PlayBgm(true);
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    button->interactable = true;
}

// Goes to a state with the pressed button switched off for the length of the change. The button
// may be null, in which case only the sound and the change happen.
Task<> MainController::go(EGameState state, Ref<Button> disabled, bool door) {
    if (disabled) disabled->setEnabled(false);
    door ? PlayDoorOpenSound() : PlayButtonSound();
    co_await SetGameState(state);
    if (disabled) disabled->setEnabled(true);
}

// The crossing's clip stands still at its 1285th frame behind the roulette.
Task<> MainController::backToWeather() {
    // Must finish before the line is spoken, because entering a state stops the voice.
    co_await SetGameState(eCHECK_WEATHER);
    speak(eSO_20_02_17);
    buttonMenuDokdoSelectMenu->node().hide();
    buttonMenuDokdoPrev->node().hide();
    videoPlayer->setUrl(clipUlleungdoToDokdo);
    videoPlayer->node().show();
    // The same frame at which StartVideoUlleungdoToDokdo() pauses, so crossing() can play on from
    // here as if the film had just run up to it.
    videoPlayer->setFrame(1285);
    run(stage_menu::VideoReady(videoPlayer));
}

// A capture is taken by the base's handler of the same button.
Routine MainController::capture() {
    buttonCapture->interactable = false;
    co_await seconds(0.3f);
    buttonCapture->interactable = true;
}

void MainController::update() {
    StageControllerOf<EGameState>::update();
    if (Input::keyDown(Key::Escape)) QuitProgramConfirm();
    // Goes on only when both the Dokdo film has been watched and the licence made, in either
    // order. Clearing both flags below makes the offer appear once instead of on every frame.
    if (!(isDokdoVideoView && isDokdoLicense)) return;
    pointRect(EArrowTargetRect::eBUTTON_SELECT_MENU);
    nextButton("시작화면으로 돌아가기");
    isDokdoVideoView = isDokdoLicense = false;
}

// Stage 1 starts the journey afresh and forgets all progress at Dokdo; stage 2 goes straight to
// Dokdo and keeps it. Other numbers are ignored.
void MainController::OnStageChanged(int StageNum) {
    if (StageNum == 1) {
        isDokdoLicense = isDokdoConversationAlready = isDokdoVideoView = false;
        PlayButtonSound();
        SetGameState(ePREPARE_ENTER);
    } else if (StageNum == 2) {
        PlayButtonSound();
        SetGameState(eDOKDO_ENTER);
    }
}

void MainController::OnMapAnimationEnd() {
    nextButton("서울에서 포항여객선터미널까지 이동하기");
    pointRect(EArrowTargetRect::eBUTTON_SELECT_MENU);
}

// Two of the eight results, sunny and slightly cloudy, count as good sailing weather. Both
// outcomes end in crossing(), so the ship sails either way; they differ in what is said and how
// long it takes.
void MainController::OnWeatherSelectEnd(EResult result) {
    turnVideo();
    run(result == EResult::eSUNNY || result == EResult::eCLOUDY ? StartVideoUlleungdoToDokdoSuccess()
                                                                : StartVideoUlleungdoToDokdoFail());
}

void MainController::OnLicenseCreateEnd() {
    // Set before the change of state, because StartVideoDokdoBg() reads it to skip the
    // introduction.
    isDokdoLicense = true;
    // Undoes the PauseVR() made on entering eDOKDO_LICENSE.
    vrModeSelect->ResumeVR();
    SetGameState(eDOKDO_ENTER, false);
}

void MainController::ToggleVideoSpeed() {
    buttonSpeedControl->setEnabled(false);
    const bool doubled = videoPlayer->speed == 1;
    videoPlayer->speed = doubled ? 2 : 1;
    // The label names the speed that the next press will give, not the current one: at double
    // speed it offers 1배속.
    buttonSpeedControl->node().getInChildren<Text>(Inactive::Include)->setText(doubled ? "1배속" : "2배속");
    buttonSpeedControl->setEnabled(true);
}

void MainController::ResetVideoSpeed() {
    if (videoPlayer->speed == 1) return;
    videoPlayer->speed = 1;
    buttonSpeedControl->node().getInChildren<Text>(Inactive::Include)->setText("2배속");
}

// Shared steps of the states.

void MainController::hideMenuButtons(bool resetSpeed) {
    for (const Ref<Button>& button : {buttonMenuSelectMenu, buttonMenuDokdoSelectMenu, buttonMenuDokdoPrev}) {
        button->node().hide();
    }
    if (resetSpeed) ResetVideoSpeed();
    buttonSpeedControl->node().hide();
}

void MainController::resetPlayer() {
    // placeMinimap() uses this same point, 1.7 high and 1 back, as the eye its panels are laid out
    // around. Changing one calls for changing the other.
    player->setPosition(Vec3(0, 1.7f, -1));
    player->setRotation(Quat());
}

// Up on the left, as made, the minimap lies whole on the screen beside the roulette, and the speed button low on the
// left. An eye of the viewer is narrower: there, while the films play, the minimap stands below the line of sight and
// nearer the middle, and the speed button nearer the middle too, whole in each eye of a 4:3 tablet with the head at
// rest, clear of the film's clock to the right, the place above and the next button; beside the roulette the minimap
// keeps its place as made.
void MainController::placeMinimap() {
    // Puts a panel on a sphere of radius 3 around the eye at (0, 1.7, -1) and tilts it by the same
    // angles, so that it faces the eye. Yaw -10.5 with drop 10 gives about (-0.54, 1.18, 1.90):
    // left, a little below eye height and in front.
    const auto place = [](Node& panel, float yaw, float drop) {
        constexpr float far = 3;
        const float y = toRadians(yaw), d = toRadians(drop);
        panel.setLocalPosition(
            {far * std::sin(y) * std::cos(d), 1.7f - far * std::sin(d), -1 + far * std::cos(y) * std::cos(d)});
        panel.setLocalEuler({drop, yaw, 0});
    };
    const Ref<Node> map = minimapController ? minimapController->goMinimap : Ref<Node>(),
                    speed = buttonSpeedControl->node().parent();
    // Both panels go back to their made places first, which also undoes an earlier stereo layout
    // once stereo is off. Index 0 is the minimap and 1 the speed panel, as stored in wake().
    for (int i = 0; i < madePlaces_.size(); ++i) {
        const Ref<Node> panel = i == 0 ? map : speed;
        if (!panel) continue;
        panel->setLocalPosition(madePlaces_[i].first);
        panel->setLocalRotation(madePlaces_[i].second);
    }
    if (!Stereo::enabled()) return;
    if (map && !turnWheelWindow->active()) place(*map, -10.5f, 10);
    if (speed) place(*speed, -12, 26);
}

// Sets the angle instead of adding to it, so the states and routines may call it repeatedly.
void MainController::turnVideo() { videoPlayer->node().setLocalEuler(Vec3(0, -90, 0)); }

void MainController::sky(const Shared<Material>& material) {
    if (const Ref<Environment> environment = Environment::current()) environment->sky = material;
}

void MainController::caption(const String& text) {
    textPosition->setText(text);
    panelPosition->show();
}

void MainController::nextButton(const String& label) {
    // The button is normally still hidden when its label is set, so the search has to include
    // inactive nodes.
    buttonMenuSelectMenu->node().getInChildren<Text>(Inactive::Include)->setText(label);
    buttonMenuSelectMenu->node().show();
}

void MainController::pointRect(EArrowTargetRect entry) {
    const int index = int(entry);
    // Checked before the arrow is touched, so an entry without a target is logged and the arrow
    // keeps its old one.
    if (index >= listLookTargetRect.size()) return logError("No look target {0}", index);
    arrowDirectionController->SetTargetObj({});
    arrowDirectionController->SetTargetRect(listLookTargetRect[index]);
}

void MainController::pointRenderer(EArrowTargetRenderer entry) {
    const int index = int(entry);
    if (index >= listLookTargetRenderer.size()) return logError("No look target {0}", index);
    arrowDirectionController->SetTargetObj(listLookTargetRenderer[index]);
}

void MainController::pointNone() { arrowDirectionController->SetTargetObj({}); }

// Each change stops again once its fade has covered the screen: another change made meanwhile has started routines
// that this one's screen must not share.
Task<> MainController::enterState(EGameState state) {
    // Has to come before the switch: the states start their own routines in it, and a later stop
    // would end those as well.
    stopAllRoutines();
    audioTextController->StopVoice();
    const auto common = [this] {
        webPageController->HidePage();
        videoPlayer->node().hide();
    };
    switch (state) {
        case eGAME_INIT:
            sky(cubeSkyBoxDefault);
            canvasSelectMode->show();
            for (const Ref<Node>& node : {panelSelectMenu, panelSelectDokdo, panelDialogue, panelPosition})
                node->hide();
            common();
            hideMenuButtons(true);
            mapAniController->HideMap();
            turnWheelWindow->hide();
            stageMenuController->ChangeStageMenu(1);
            minimap(EMinimapStage::eNONE);
            resetPlayer();
            pointNone();
            break;
        case eSELECT_MENU:
            // The hub of the lesson, reachable from any state through the home buttons, so it
            // clears whatever another state may have left: film, form, map, roulette, speed and a
            // paused VR view.
            sky(cubeSkyBoxDefault);
            canvasSelectMode->hide();
            panelPosition->hide();
            panelSelectMenu->show();
            panelSelectDokdo->hide();
            common();
            turnVideo();
            videoPlayer->mute = true;
            hideMenuButtons(true);
            mapAniController->HideMap();
            turnWheelWindow->hide();
            stageMenuController->ChangeStageMenu(1);
            minimap(EMinimapStage::eNONE);
            resetPlayer();
            vrModeSelect->ResumeVR();
            pointRect(EArrowTargetRect::eSELECT_MENU);
            run(PlayStartConversation());
            break;
        case ePREPARE_ENTER:
            sky(cubeSkyBoxDefault);
            canvasSelectMode->hide();
            panelPosition->hide();
            common();
            hideMenuButtons(true);
            turnWheelWindow->hide();
            vrModeSelect->ResumeVR();
            stageMenuController->ChangeStageMenu(1);
            for (const Ref<Node>& node : {panelSelectMenu, panelSelectDokdo, panelDialogue}) node->hide();
            mapAniController->ShowMap();
            mapAniController->StartMapAni();
            minimap(EMinimapStage::eNONE);
            pointRenderer(EArrowTargetRenderer::eMAP_TARGET);
            break;
        // The three legs of the journey share their preparation and differ only in the routine.
        // The video player is not hidden here, since each routine shows it when its film is set.
        case eSEOUL_TO_POHANG:
        case ePOHANG_TO_ULLEUNGDO:
        case eULLEUNGDO_TO_DOKDO:
            sky(cubeSkyBoxDefault);
            for (const Ref<Node>& node : {panelSelectMenu, panelSelectDokdo, panelDialogue}) node->hide();
            mapAniController->HideMap();
            minimap(EMinimapStage::eNONE);
            hideMenuButtons(false);
            pointNone();
            run(state == eSEOUL_TO_POHANG       ? StartVideoSeoulToPohang()
                : state == ePOHANG_TO_ULLEUNGDO ? StartVideoPohangToUlleungdo()
                                                : StartVideoUlleungdoToDokdo());
            break;
        case eCHECK_WEATHER:
            sky(cubeSkyBoxDefault);
            turnWheelController->EnableTurnButton();
            turnWheelWindow->show();
            // Must follow the showing of the roulette window, because the minimap's place depends
            // on whether that window is active.
            placeMinimap();
            pointRect(EArrowTargetRect::eBUTTON_TURN_WHEEL);
            break;
        case eDOKDO_ENTER:
            sky(cubeSkyBoxDokdo);
            canvasSelectMode->hide();
            hideMenuButtons(true);
            mapAniController->HideMap();
            minimap(EMinimapStage::eNONE);
            turnWheelWindow->hide();
            stageMenuController->ChangeStageMenu(2);
            webPageController->HidePage();
            vrModeSelect->ResumeVR();
            // Pauses and hides the film of the state before, then speaks the introduction if it is
            // still due.
            run(StartVideoDokdoBg());
            panelPosition->hide();
            panelSelectMenu->hide();
            panelSelectDokdo->show();
            panelDialogue->hide();
            pointNone();
            break;
        case eDOKDO_VIEW:
            sky(cubeSkyBoxDefault);
            panelPosition->hide();
            panelSelectDokdo->hide();
            ResetVideoSpeed();
            buttonSpeedControl->node().hide();
            run(StartVideoDokdoView());
            break;
        case eDOKDO_LICENSE:
            sky(cubeSkyBoxDefault);
            buttonSpeedControl->node().hide();
            videoPlayer->node().hide();
            panelPosition->hide();
            panelSelectDokdo->hide();
            // The form is used with VR paused and the player put back to the starting pose. The
            // states that can follow resume it, also when the form is left before it is finished.
            vrModeSelect->PauseVR();
            resetPlayer();
            webPageController->InitPage();
            run(StartDokdoLicenseConversation());
            break;
    }
    // Nothing is awaited above, so this is what makes the function a coroutine and gives it its
    // task to return.
    co_return;
}

// The routines of the states.

Routine MainController::speakFor(int id) {
    speak(id);
    // Read after speak(), so it is the length of the new line that is waited for. Without a clip
    // the wait is 0 and the next line follows at once.
    const Shared<AudioClip> clip = audioTextController->audioSourceVoice->clip();
    co_await seconds(clip ? clip->length() : 0.f);
}

Routine MainController::PlayStartConversation() {
    co_await speakFor(eSO_20_01);
    co_await speakFor(eSO_20_01_01);
    speak(eSO_20_01_02);
}

Routine MainController::StartDokdoLicenseConversation() {
    co_await speakFor(eSO_20_03_03);
    speak(eSO_20_03_03_01);
}

Routine MainController::StartVideoDokdoBg() {
    videoPlayer->pause();
    videoPlayer->node().hide();
    // The introduction is skipped after a finished licence, and after a crossing, which has
    // already spoken its last two lines.
    if (isDokdoLicense || isDokdoConversationAlready) co_return;
    co_await speakFor(eSO_20_03_01);
    co_await speakFor(eSO_20_03_02);
    speak(eSO_20_03_02_01);
}

Routine MainController::atFrame(int64_t frame) {
    const Ref<VideoPlayer> video = videoPlayer;
    // Compares with >= because the check can step over a single frame, the more so at double
    // speed. A frame already passed ends the wait at once, so cues must be given in rising order.
    // Counting film frames instead of seconds keeps the speech in step at either speed.
    co_await until([video, frame] { return video->frame() >= frame; });
}

Routine MainController::untilPlaying() {
    const Ref<VideoPlayer> video = videoPlayer;
    co_await until([video] { return video->isPlaying(); });
}

Routine MainController::untilStopped() {
    const Ref<VideoPlayer> video = videoPlayer;
    // A film that has not begun yet also counts as not playing, so wait for it to start, or for
    // one of its frames, before calling this.
    co_await until([video] { return !video->isPlaying(); });
}

// The wait gives the fade time to darken the picture before the caller swaps the film.
Routine MainController::fade(float wait) {
    fadeOutController->StartFadeAnim();
    co_await seconds(wait);
}

Routine MainController::StartVideoSeoulToPohang() {
    co_await fade(0.5f);
    videoPlayer->setUrl(clipSeoulToPohang);
    videoPlayer->node().show();
    videoPlayer->mute = true;
    videoPlayer->setFrame(0);
    videoPlayer->play();
    buttonSpeedControl->node().show();
    caption("서울에서 포항여객터미널까지 이동하기");
    co_await untilPlaying();
    minimap(EMinimapStage::eSEOUL_TO_POHANG);
    speak(eSO_20_02_02);
    for (const auto& [frame, line] : {std::pair{569, eSO_20_02_03}, std::pair{772, eSO_20_02_04},
                                      std::pair{1178, eSO_20_02_05}, std::pair{2280, eSO_20_02_06}}) {
        co_await atFrame(frame);
        speak(line);
    }
    co_await untilStopped();
    panelPosition->hide();
    co_await fade(0.5f);

    minimap(EMinimapStage::eNONE);
    videoPlayer->setUrl(clipPohangToPohang);
    videoPlayer->setFrame(0);
    videoPlayer->play();
    turnVideo();
    co_await seconds(0.5f);
    co_await untilPlaying();
    caption("포항고속버스터미널");
    speak(eSO_20_02_07);
    minimap(EMinimapStage::ePOHANG_TO_POHANG);
    co_await atFrame(216);
    caption("포항여객선터미널까지 이동하기");
    co_await atFrame(816);
    speak(eSO_20_02_08);
    co_await atFrame(2809);
    speak(eSO_20_02_09);
    co_await atFrame(2983);
    // The clip stays loaded and paused here; the next leg plays on in it.
    videoPlayer->pause();
    panelPosition->hide();
    buttonSpeedControl->node().hide();
    minimap(EMinimapStage::ePOHANG);
    pointRect(EArrowTargetRect::eBUTTON_SELECT_MENU);
    nextButton("포항여객선터미널에서 울릉도까지 이동하기");
}

Routine MainController::StartVideoPohangToUlleungdo() {
    caption("포항여객터미널에서 울릉도까지 이동하기");
    // No clip is set, because this leg continues the one StartVideoSeoulToPohang() left paused at
    // about frame 2983 and skips ahead to 3128. It therefore depends on that leg having run
    // before.
    videoPlayer->setFrame(3128);
    videoPlayer->node().show();
    videoPlayer->play();
    turnVideo();
    buttonSpeedControl->node().show();
    minimap(EMinimapStage::ePOHANG_TO_ULLEUNGDO);
    co_await untilPlaying();
    speak(eSO_20_02_10);
    co_await atFrame(6186);
    speak(eSO_20_02_11);
    co_await atFrame(6389);
    speak(eSO_20_02_12);
    minimap(EMinimapStage::ePOHANG_TO_ULLEUNGDO);
    // The rest of the port film runs out before the fade and the change to the island film.
    co_await untilStopped();
    co_await fade(0.5f);

    videoPlayer->setUrl(clipPohangToUlleungdo);
    videoPlayer->setFrame(0);
    videoPlayer->play();
    co_await seconds(0.5f);
    panelPosition->hide();
    minimap(EMinimapStage::eNONE);
    co_await atFrame(464);
    speak(eSO_20_02_13);
    caption("울릉도");
    minimap(EMinimapStage::eULLEUNGDO);
    co_await atFrame(2083);
    videoPlayer->pause();
    panelPosition->hide();
    buttonSpeedControl->node().hide();
    pointRect(EArrowTargetRect::eBUTTON_SELECT_MENU);
    nextButton("울릉도에서 독도까지 이동하기");
    co_await nextFrame();
}

Routine MainController::StartVideoUlleungdoToDokdo() {
    videoPlayer->setUrl(clipUlleungdoToDokdo);
    videoPlayer->setFrame(0);
    videoPlayer->node().show();
    videoPlayer->play();
    caption("울릉도에서 독도까지 이동하기");
    minimap(EMinimapStage::eULLEUNGDO_TO_DOKDO);
    buttonSpeedControl->node().show();
    co_await untilPlaying();
    speak(eSO_20_02_14);
    co_await atFrame(320);
    speak(eSO_20_02_15);
    co_await atFrame(995);
    speak(eSO_20_02_16);
    co_await atFrame(1285);
    // The picture is left standing as the background of the roulette, and crossing() later resumes
    // from it.
    videoPlayer->pause();
    buttonSpeedControl->node().hide();
    speak(eSO_20_02_17);
    co_await seconds(16);
    // The last step, because entering the new state stops all routines, this one among them.
    SetGameState(eCHECK_WEATHER, false);
}

Routine MainController::StartVideoUlleungdoToDokdoSuccess() {
    speak(eSO_20_02_18);
    // Good weather takes 7 + 6 = 13 seconds of speech before the ship sails, bad weather only 7.
    co_await seconds(7);
    speak(eSO_20_02_20);
    co_await seconds(6);
    co_await crossing();
}

Routine MainController::StartVideoUlleungdoToDokdoFail() {
    speak(eSO_20_02_19);
    co_await seconds(7);
    co_await crossing();
}

// Plays on from the frame where the film was paused for the roulette, so the clip must already be
// loaded and standing there. Both weather outcomes end here.
Routine MainController::crossing() {
    turnWheelWindow->hide();
    minimap(EMinimapStage::eULLEUNGDO_TO_DOKDO);
    videoPlayer->play();
    buttonSpeedControl->node().show();
    co_await atFrame(1809);
    caption("독도");
    buttonSpeedControl->node().hide();
    minimap(EMinimapStage::eDOKDO);
    co_await speakFor(eSO_20_02_21);
    co_await speakFor(eSO_20_03_02);
    speak(eSO_20_03_02_01);
    // If the spoken lines last longer than the film needs to reach this frame, the wait ends at
    // once and the film is paused wherever it is by then.
    co_await atFrame(3029);
    videoPlayer->pause();
    panelPosition->hide();
    minimap(EMinimapStage::eNONE);
    // Set before the change of state, so that the Dokdo menu does not repeat the lines just
    // spoken.
    isDokdoConversationAlready = true;
    SetGameState(eDOKDO_ENTER, false);
}

Routine MainController::StartVideoDokdoView() {
    videoPlayer->setUrl(clipDokdo);
    videoPlayer->node().show();
    videoPlayer->setFrame(0);
    videoPlayer->play();
    // Without this wait the next one could end at once, before the film has begun, and the view
    // would count as watched.
    co_await untilPlaying();
    co_await untilStopped();
    // Reached only when the film has stopped. Leaving earlier ends this routine, and the view
    // stays undone for the check in update().
    isDokdoVideoView = true;
    SetGameState(eDOKDO_ENTER);
}

}  // namespace vq::app::e151002073
