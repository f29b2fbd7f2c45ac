/*
 * Measures the frame rate over short periods and reacts when it falls into a configured band.
 * While checking is on, update counts frames, CheckQualitySetting turns the count into a rate, and
 * Process lets a matching band raise its events, note its quality level and perhaps switch to it.
 * The levels and the event count are held per lesson in the static saved, which two of the sample
 * screens read. SetTimeScale and ReturnTimeScale belong together: the first keeps the time scale
 * that the second restores.
 */
#include "frameworks/safety_kit/quality.h"

#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::safety_kit {

void AutomaticQualitySetting::AutomaticQuality::Process(int _frame) {
    // Both bounds are outside: with 0 and 20 a rate of 19 acts, while 0 and 20 do not.
    // Neighbouring bands 0 to 20 and 20 to 40 both pass over 20.
    if (!(minimumFrame < _frame && _frame < maximumFrame)) return;
    if (!sameQualityLevel && vq::Quality::level() == qualityLevel) return;
    Saved& kept = *saved;
    actingEvent();
    // A band set to fire once skips its option event later, but still updates the saved levels
    // below.
    if (!(onceOptionEvent && isOnceProcess)) {
        if (waringCanvas) waringCanvas->setMode(CanvasMode::World);
        isOnceProcess = true;
        optionEvent();
        ++kept.eventCount;
    }
    // From the default 3, a band with level 1 leaves high 3, low 1 and saved 1; one with level 5
    // after it makes them 5, 1 and 5.
    kept.savedHighQualityLevel = std::max(kept.savedHighQualityLevel, qualityLevel);
    kept.savedLowQualityLevel = std::min(kept.savedLowQualityLevel, qualityLevel);
    kept.savedQualityLevel = qualityLevel;
    if (rightNowChangeQualityLevel && vq::Quality::level() != qualityLevel) vq::Quality::setLevel(qualityLevel);
}

void AutomaticQualitySetting::ClearSavedQualityLevel() {
    // The eventCount is left as it is, so onceEventRunningApp still holds checks back after a
    // clear.
    saved->savedHighQualityLevel = saved->savedLowQualityLevel = saved->savedQualityLevel = DefaultQualityLevel;
}

void AutomaticQualitySetting::wake() {
    if (!settingCheck) settingCheck = SettingCheck::Inn();
    if (pausesWithApplication) Application::paused() += {this, &AutomaticQualitySetting::OnApplicationPause};
    isCheck = checkOnAwake;
    if (!checkOnAwake) run(startChecking());
    if (logsQualityOnWake) logInfo("Quality level: {0}", vq::Quality::level());
}

Routine AutomaticQualitySetting::startChecking() {
    co_await seconds(waitCheckTime);
    isCheck = true;
}

void AutomaticQualitySetting::onDestroy() {
    if (pausesWithApplication) Application::paused() -= {this, &AutomaticQualitySetting::OnApplicationPause};
}

void AutomaticQualitySetting::update() {
    if (!isCheck || savedApplicationPause) return;
    ++frame;
    // Unscaled, so a warning that slows or stops time does not distort the rate.
    time += Time::unscaledDelta();
    // A period of no length would count no rate.
    const float period = std::max(averageCalculateTime, 0.1f);
    if (time <= period) return;
    // Keeps the excess for the next period: with a period of 1, a time of 1.02 leaves 0.02.
    time -= period;
    if (!(onceEventRunningApp && saved->eventCount >= 1)) CheckQualitySetting();
    frame = 0;
}

void AutomaticQualitySetting::CheckQualitySetting() {
    // Uses the same lower limit as update. 44 frames in 1.5 seconds give 29.33, cut to 29. The
    // count must be read before update sets it to 0.
    const int rate = int(float(frame) / std::max(averageCalculateTime, 0.1f));
    for (AutomaticQuality& band : automaticOptionList) band.Process(rate);
}

void AutomaticQualitySetting::SetTimeScale(float _timeScale) {
    // A second warning before the return keeps the scale from before the first.
    if (!isPaused_) oldTimeScale = Time::scale();
    isPaused_ = true;
    for (const Ref<Collider>& each : pauseLocks)
        if (each) each->setEnabled(false);
    Time::setScale(_timeScale);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool isViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    if (!isViewer && !placesCanvasAlways) return;
    if (fadeBack && isViewer) fadeBack->show();
    const Ref<Camera> camera = Camera::main();
    if (canvas && camera) {
        canvas->setPosition(camera->node().position());
        if (alignsWithView)
            canvas->setRotation(camera->node().rotation());
        else
            canvas->setEuler(Vec3(0, camera->node().euler().y, 0));
    }
}

void AutomaticQualitySetting::ReturnTimeScale(bool _returnIDX) {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool isViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    if (fadeBack && (alwaysHidesBack || isViewer)) fadeBack->hide();
    for (const Ref<Collider>& each : pauseLocks)
        if (each) each->setEnabled(true);
    Time::setScale(oldTimeScale);
    // Back to 1, so that a return without a pause before it sets normal time instead of an old
    // scale.
    oldTimeScale = 1;
    isPaused_ = false;
    if (_returnIDX && program) {
        program->openSetting = true;
        program->Load_Scene("Cover");
    }
}

void AutomaticQualitySetting::SettingOn() {
    if (settingCheck) settingCheck->isSetting = true;
}

void Interact_VRSettint::onEnable() {
    if (showsFadeOnEnable && fade) fade->show();
    enabled();
}

void Interact_VRSettint::Func_Enter() {
    if (setting) setting->SetTimeScale(1);
    if (num == 0) {
        // The request is raised before the event, which may already lead away to the index that
        // reads it.
        if (setting) setting->SettingOn();
        toSettings();
    }
    if (const Ref<Node> parent = node().parent()) parent->hide();
    if (fade) fade->hide();
}

void Frax_Check_FPS::wake() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (program && program->buildType == Frax_Manager_Program::BuildType::Provision) {
        setEnabled(false);
        node().hide();
        return;
    }
    test_FPS = node().get<Text>();
}

void Frax_Check_FPS::show() {
    if (!test_FPS || Time::delta() <= 0) return;
    // The rate of the latest frame alone, not a mean: a delta of 0.017 gives 58.8, shown as 59.
    test_FPS->setText(formatText("FPS: {0}", int(std::nearbyint(1 / Time::delta()))));
}

void Frax_Check_FPS::update() {
    deltaTime += Time::delta();
    if (deltaTime < update_Sec) return;
    show();
    deltaTime = 0;
}

// Test screens.

String frameRateText(float frames) {
    return formatText("FPS : {0}, FrameTime : {1:F2} ms", frames, Time::unscaledDelta() * 1000);
}

bool countFrame(float& frames, float& timeElap) {
    frames += 1;
    timeElap += Time::unscaledDelta();
    if (timeElap <= 1) return false;
    // The frames count is not reset here: the caller shows it and then sets it to 0, otherwise the
    // next count would build on it.
    timeElap -= 1;
    return true;
}

void SampleAutoQS::ClearColor() {
    for (const Ref<Image>& image : changeColorImageList) image->color = Color::white;
}

void SampleAutoQS::UpdateText() { frameText->setText(frameRateText(frames)); }

void SampleAutoQS::update() {
    if (countFrame(frames, timeElap)) {
        UpdateText();
        frames = 0;
    }
    const AutomaticQualitySetting::Saved& kept = *AutomaticQualitySetting::saved;
    const int level = vq::Quality::level();
    qualityText->setText(formatText("{0} - LEVEL: {1}\nSaved High: {2}\nSaved Low: {3}\nSaved: {4}",
                                    String(vq::Quality::levelName(level)), level, kept.savedHighQualityLevel,
                                    kept.savedLowQualityLevel, kept.savedQualityLevel));
}

void SampleNorvaleQualitySetting::UpdateText() { frameText->setText(frameRateText(frames)); }

void SampleNorvaleQualitySetting::update() {
    if (!countFrame(frames, timeElap)) return;
    UpdateText();
    frames = 0;
}

void SampleQualityCheck::update() {
    const AutomaticQualitySetting::Saved& kept = *AutomaticQualitySetting::saved;
    levelText->setText(formatText("Saved High: {0}\nSaved Low: {1}\nSaved: {2}", kept.savedHighQualityLevel,
                                  kept.savedLowQualityLevel, kept.savedQualityLevel));
}

}  // namespace vq::app::safety_kit
