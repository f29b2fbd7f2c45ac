/*
 * Runs a lesson from its guide pages to its result. Once the scene is awake the first phase is
 * loaded and the guide opens; closing the guide fades the screen out and in, and goLive lets play
 * begin. From then on isPlaying gates both clocks, and running out of time, idling, failing a
 * phase and finishing the lesson each clear it through setPlaying. The ContentCopy flags choose
 * between two behaviours: with busClocks the clocks start at wake and wait for isPlaying, without
 * it they start in goLive.
 */
#include "frameworks/content_phase/content_system.h"

#include "frameworks/safety_kit/program.h"

namespace vq::app::content_phase {

namespace {

const ContentCopy& copy() { return ContentCopy::current(); }

// Skips a null reference, so scene objects switched through this helper are optional. Direct show
// and hide calls elsewhere have no such check.
void showIf(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

// Drops the fraction and pads each part to two digits: 75.9 becomes t = 75 and gives "01:15", 600
// gives "10:00". A negative time falls through to the zero cases, so -3.2 gives "00:00".
String Frax_ContentSystem::clockText(float secondsLeft) {
    const int t = int(secondsLeft);
    String text = t >= 600 ? toText(t / 60) : t >= 60 ? "0" + toText(t / 60) : String("00");
    const int s = t % 60;
    return text + ":" + (s <= 0 ? String("00") : s <= 9 ? "0" + toText(s) : toText(s));
}

String Frax_ContentSystem::safetyBallLine(int balls) { return "남은 세이프티볼은 총 " + toText(balls) + "개입니다."; }

void Frax_ContentSystem::wake() {
    Frax_SceneSystem::wake();
    Func_Init();
}

void Frax_ContentSystem::Func_Init() {
    // Leaves one way of looking around: with a gyroscope the joystick goes, without one the
    // xrRotate component is disabled.
    if (Gyroscope::isSupported()) {
        showIf(joystickParent, false);
    } else if (xrRotate) {
        xrRotate->setEnabled(false);
    }
    // Starts from the angle the material already has, so the first physicsStep turns the sky on
    // from there without a jump.
    if (skyboxMaterial) skyboxRotation = skyboxMaterial->getFloat("_Rotation");
    if (copy().busClocks) {
        // With isPhaseContent off, neither the clocks nor their values are set up here.
        if (!isPhaseContent) return;
        isPlaying = false;
        playerLeaveTime = maxPlayerLeaveTime;
        contentPlayTime = maxContentPlayTime;
        contentPlayTimeInteger = int(maxContentPlayTime);
        startClocks();
        return;
    }
    // Func_ContentEndResult subtracts lifeDecre from five, so the count has to start at zero for
    // this lesson.
    if (const Ref<safety_kit::Frax_Manager_Program> program = safety_kit::Frax_Manager_Program::Inn())
        program->lifeDecre = 0;
    // The flag outlasts the scene: a ride left while the bicycle rolled would roll on in the next one from its start.
    setPlaying(false);
    contentPlayTime = maxContentPlayTime;
    playerLeaveTime = maxPlayerLeaveTime;
    bicycleModelObject->hide();
}

void Frax_ContentSystem::startClocks() {
    run(Co_ContentTimer());
    run(Co_PlayerLeaveTimer());
}

void Frax_ContentSystem::setPlaying(bool on) {
    isPlaying = on;
    // The bus lesson leaves isMove untouched; in the other one the vehicle flag has to follow
    // isPlaying at every stop and start.
    if (!copy().busClocks) *isMove = on;
}

Routine Frax_ContentSystem::Co_FirstFrame() {
    co_await seconds(1);
    if (!copy().busClocks) {
        Func_InitPhase();
        co_return;
    }
    try {
        Func_InitPhase();
    } catch (const Fault&) {
        // An empty phase list leaves the lesson waiting.
    }
}

void Frax_ContentSystem::Func_InitPhase() {
    nowContentPhase = contentPhaseList[contentPhaseListIndex];
    nowContentPhase->run(nowContentPhase->Co_LoadPhase());
    // The guide belongs to the first phase alone; initialising at a later index just loads that
    // phase.
    if (contentPhaseListIndex != 0) return;
    // Func_GuidePhase uses the panel without a check, so a bus lesson that has none stops before
    // it.
    if (copy().busClocks && !guideUIObject) return;
    Func_GuidePhase();
}

void Frax_ContentSystem::Func_InitScene() { fadeInOnArrival(); }

void Frax_ContentSystem::Func_GuidePhaseEnd() {
    showIf(guideUIObject, false);
    showIf(handSignalUIObject, false);
    for (const Ref<Node>& page : guideTextObject) showIf(page, false);
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance();
    if (!manager || !manager->sceneFade) return goLive();
    const Ref<Frax_SceneFade> fade = manager->sceneFade;
    // The fades are chained through their callbacks, so goLive runs after the fade back in and no
    // lesson time is spent behind the dark screen. Without a manager or a fade, play starts at
    // once.
    fade->Func_FadeOut({this, [this, fade] { fade->Func_FadeIn({this, &Frax_ContentSystem::goLive}); }});
}

void Frax_ContentSystem::goLive() {
    // The bus clocks have been running since Func_Init and were held by isPlaying, so raising the
    // flag is enough. Starting them again would count every frame twice.
    if (copy().busClocks) {
        isPlaying = true;
        return;
    }
    startClocks();
    timerPause = false;
    setPlaying(true);
}

void Frax_ContentSystem::timeOut() {
    // Play is stopped and the text set to "00:00" before the event is raised, so listeners find
    // the lesson already halted.
    setPlaying(false);
    contentPlayTime = 0;
    Func_UpdateContentTimerText();
    timeoutEvent();
}

Routine Frax_ContentSystem::Co_ContentTimer() {
    // This loop outlives a timeout. timeOut clears isPlaying, which keeps the event from being
    // raised again on the next frame, and time added later is counted down once play resumes.
    if (copy().busClocks) {
        co_await endOfFrame();
        while (true) {
            co_await endOfFrame();
            if (contentPlayTime > 0) {
                Func_UpdateContentTimerText();
                if (isPlaying) contentPlayTime -= Time::delta();
            } else if (isPlaying) {
                timeOut();
            }
        }
    }
    co_await endOfFrame();
    // Outside the bus lesson the routine ends with its timeout, so time added afterwards is not
    // counted unless startClocks runs again.
    if (contentPlayTime <= 0) co_return timeOut();
    while (true) {
        co_await endOfFrame();
        Func_UpdateContentTimerText();
        // Unscaled time keeps this clock going when the time scale is changed; isPlaying and
        // timerPause are what hold it.
        if (isPlaying && !timerPause) contentPlayTime -= Time::unscaledDelta();
        if (contentPlayTime <= 0) co_return timeOut();
    }
}

void Frax_ContentSystem::Func_UpdateContentTimerText() {
    const int whole = int(contentPlayTime);
    // Ticks when the whole second changes: 300 falling to 299.98 turns 300 into 299 and plays one
    // tick. contentPlayTimeInteger starts at the full time, so the first frame is silent.
    if (copy().busClocks && whole != contentPlayTimeInteger) {
        contentPlayTimeInteger = whole;
        // A fault in the sound is logged and goes no further, so the clock text below is still
        // updated.
        try {
            const Ref<Frax_AudioManager> audio = Frax_AudioManager::Instance();
            if (!audio) throw Fault("Audio manager not found");
            audio->Func_SoundPlay(timerTickTockSoundClip);
        } catch (const Fault& fault) {
            logInfo("{0}", fault.what());
        }
    }
    if (timerUIText) timerUIText->setText(clockText(contentPlayTime));
}

Routine Frax_ContentSystem::Co_PlayerLeaveTimer() {
    bool counted = false;
    while (true) {
        const bool counting = !copy().busClocks || isCheckPlayerLeave;
        // The delta covers the frame just passed, so it is taken off only if that frame was being
        // counted. The first pass, and the first one after isCheckPlayerLeave is switched on,
        // subtract nothing.
        if (counted && isPlaying) playerLeaveTime -= Time::delta();
        counted = counting;
        if (counting) {
            // Input is taken before the limit is tested, so acting in the very frame the time runs
            // out still refills the clock. The flag is cleared here, or one action would refill it
            // forever.
            if (*playerInput) {
                *playerInput = false;
                playerLeaveTime = maxPlayerLeaveTime;
            }
            if (playerLeaveTime <= 0) {
                playerLeaveTime = 0;
                setPlaying(false);
                playerLeaveEvent();
                co_return;
            }
        }
        co_await endOfFrame();
    }
}

void Frax_ContentSystem::Func_PhaseUp() {
    ++contentPhaseListIndex;
    // Past the last phase the index equals the list size while nowContentPhase stays on the last
    // phase, which Func_NextPhaseStart still needs for hiding its objects.
    if (contentPhaseListIndex >= contentPhaseList.size()) return;
    nowContentPhase = contentPhaseList[contentPhaseListIndex];
    if (!nowContentPhase) return;
    nowContentPhase->phaseStartEvent();
    if (copy().phaseUpRestores) nowContentPhase->Func_OnPhaseObjectLoadEvent();
}

void Frax_ContentSystem::Func_PhaseDown() {
    --contentPhaseListIndex;
    if (contentPhaseListIndex >= 0 && contentPhaseListIndex < contentPhaseList.size())
        nowContentPhase = contentPhaseList[contentPhaseListIndex];
}

void Frax_ContentSystem::Func_FailMessageActive(Ref<Node> _phaseFailMessageUIObject) {
    // The first failure clears isPlaying, so further ones are ignored until play resumes and
    // cannot replace the message waiting to be shown.
    if (!isPlaying) return;
    Func_HidePlayUI();
    phaseFailMessageUIObject = _phaseFailMessageUIObject;
    setPlaying(false);
    callLater("Func_FailMessageLateActive", 4);
}

void Frax_ContentSystem::Func_FailMessageLateActive() {
    failMessageUIObject->show();
    showIf(phaseFailMessageUIObject, true);
}

void Frax_ContentSystem::Func_NextPhaseStart() {
    Func_ShowPlayUI();
    if (!copy().busClocks) timerPause = false;
    setPlaying(true);
    if (nowContentPhase) {
        for (const Ref<Frax_PhaseObject>& each : nowContentPhase->contentPhaseObjectList) {
            if (each) each->node().hide();
        }
    }
    // Loads the next phase without moving the index; Func_PhaseUp does that. On the last phase
    // Func_ContentEnd hides the interface and stops play again, undoing the calls above.
    if (contentPhaseListIndex + 1 < contentPhaseList.size()) {
        // Each continue to another phase costs a point. With the defaults, two continues leave 5 -
        // 2 = 3, which still passes, and a third leaves 2, which fails.
        --contentScore;
        if (const Ref<Frax_ContentPhase> next = contentPhaseList[contentPhaseListIndex + 1])
            next->run(next->Co_LoadPhase());
    } else {
        Func_ContentEnd();
    }
    showIf(phaseFailMessageUIObject, false);
    failMessageUIObject->hide();
}

void Frax_ContentSystem::stopSounds(bool music) {
    for (const Ref<Frax_AudioObject>& each : findComponents<Frax_AudioObject>()) {
        // Background music is spared unless music is true.
        if (music || each->audioType != Frax_AudioObject::AUDIO_TYPE::BGM) each->Func_StopAudio();
    }
}

void Frax_ContentSystem::Func_PhaseRestart() {
    try {
        Func_ShowPlayUI();
        if (!copy().busClocks) timerPause = false;
        setPlaying(true);
        stopSounds(copy().restartStopsMusic);
        showIf(phaseFailMessageUIObject, false);
        failMessageUIObject->hide();
        // Restarting reloads the current phase and raises its start event again; the index, the
        // score and the lesson time left stay as they are.
        nowContentPhase->run(nowContentPhase->Co_LoadPhase());
        nowContentPhase->phaseStartEvent();
    } catch (const Fault& fault) {
        if (copy().busClocks) throw;
        logInfo("Bug Catch : {0}", fault.what());
    }
}

void Frax_ContentSystem::Func_ContentEnd() {
    Func_HidePlayUI();
    setPlaying(false);
    callLater("Func_ContentEndResult", 3);
}

void Frax_ContentSystem::Func_ContentEndResult() {
    if (copy().resultByScore) {
        showIf(contentScore < contentSuccessScore ? contentFailedUIObject : contentSuccessUIObject, true);
        return;
    }
    const Ref<safety_kit::Frax_Manager_Program> program = safety_kit::Frax_Manager_Program::Inn();
    // Two lives lost leave 3 balls and pass, three leave 2 and fail, and seven are held at 0.
    // Without a program manager all five count as kept.
    const int balls = std::max(5 - (program ? program->lifeDecre : 0), 0);
    const bool passed = balls > 2;
    showIf(passed ? contentSuccessUIObject : contentFailedUIObject, true);
    if (const Ref<Text> line = passed ? successSafetyBallText : failSafetyBallText)
        line->setText(safetyBallLine(balls));
}

void Frax_ContentSystem::Func_ShowPlayUI() {
    if (copy().busClocks) {
        showIf(joystickUIObject, true);
        showIf(timerUIObject, true);
        // The minimap and hand-signal objects are handled as a group: if one is missing, none of
        // the three is touched.
        if (!minimapUIObject || !handSignalButtonObject || !handSignalUIObject) return;
        minimapUIObject->show();
        handSignalButtonObject->show();
        handSignalUIObject->hide();
        return;
    }
    showIf(joystickUIObject, true);
    showIf(minimapUIObject, true);
    showIf(timerUIObject, true);
    if (VRModeSystem && VRModeSystem->get<Frax_VRModeSystem>() && VRModeSystem->get<Frax_VRModeSystem>()->vrEnable)
        showIf(VRContentsUIObject, true);
}

void Frax_ContentSystem::Func_HidePlayUI() {
    showIf(joystickUIObject, false);
    showIf(timerUIObject, false);
    showIf(minimapUIObject, false);
    showIf(handSignalButtonObject, false);
    showIf(handSignalUIObject, false);
    if (copy().busClocks) return;
    // Func_ShowPlayUI does not bring these two buttons back; whoever needs them has to show them
    // again.
    showIf(getOnButtonObject, false);
    showIf(getOffButtonObject, false);
    if (VRModeSystem && VRModeSystem->get<Frax_VRModeSystem>() && VRModeSystem->get<Frax_VRModeSystem>()->vrEnable)
        showIf(VRContentsUIObject, false);
}

void Frax_ContentSystem::Func_IgnoreTimerShowPlayUI() {
    Func_ShowPlayUI();
    // Has to follow Func_ShowPlayUI, which switches the timer on.
    showIf(timerUIObject, false);
}

void Frax_ContentSystem::Func_IgnoreTimerHidePlayUI() {
    Func_HidePlayUI();
    showIf(timerUIObject, true);
}

void Frax_ContentSystem::Button_HandSignal() {
    if (!handSignalUIObject) return logError("Button_HandSignal: no hand-signal panel");
    handSignalUIObject->setActive(!handSignalUIObject->active());
}

void Frax_ContentSystem::Func_PopupMessageFromTime(String _popupMessage) {
    popupMessageUIObject->show();
    popupMessageText->setText(_popupMessage);
    // A message arriving while another is up replaces its text and refills the time instead of
    // starting a second routine. With popupTime 5, a message sent 3 seconds in keeps the panel up
    // until second 8.
    nowPopupTime = popupTime;
    if (!popupRunning_) coPopupTimer = run(Co_PopupTimer());
}

Routine Frax_ContentSystem::Co_PopupTimer() {
    popupRunning_ = true;
    nowPopupTime = popupTime;
    while (nowPopupTime > 0) {
        co_await endOfFrame();
        nowPopupTime -= copy().busClocks ? Time::delta() : Time::unscaledDelta();
    }
    popupMessageUIObject->hide();
    popupMessageText->setText("");
    popupRunning_ = false;
}

void Frax_ContentSystem::Func_PopupMessageAudio(String _audioClipName) {
    const Ref<Frax_AudioManager> audio = Frax_AudioManager::Instance();
    if (!audio) return;
    audio->Func_VoicePlay(_audioClipName);
    // The clip's length sets when the music comes back, so for an unlisted clip the volume is not
    // lowered at all.
    if (!audio->AudioClipDic().contains(_audioClipName)) return;
    audio->backgroundAudioSource->volume = 0.2f;
    callLater("Func_ResetBGMVolume", audio->AudioClipDic()[_audioClipName]->length());
}

void Frax_ContentSystem::Func_ResetBGMVolume() {
    // Restores a fixed level, not the one the music had before the voice.
    if (const Ref<Frax_AudioManager> audio = Frax_AudioManager::Instance()) audio->backgroundAudioSource->volume = 0.5f;
}

void Frax_ContentSystem::Func_Vibrate(int _milliseconds) { Device::vibrate(_milliseconds); }

void Frax_ContentSystem::physicsStep() {
    skyboxRotation += skyboxRotationSpeed;
    // Keeps the angle within one turn: 360.01 becomes 0.01. One subtraction is enough while a step
    // is smaller than 360 degrees.
    if (skyboxRotation > 360) skyboxRotation -= 360;
    if (skyboxMaterial) skyboxMaterial->setFloat("_Rotation", skyboxRotation);
}

}  // namespace vq::app::content_phase
