#include "frameworks/safety_kit/quality.h"

#include "frameworks/safety_kit/program.h"

namespace vq::app::safety_kit {

void AutomaticQualitySetting::AutomaticQuality::Process(int _frame) {
    if (!(minimumFrame < _frame && _frame < maximumFrame)) return;
    if (!sameQualityLevel && vq::Quality::level() == qualityLevel) return;
    Saved& kept = *saved;
    if (!(onceOptionEvent && isOnceProcess)) {
        if (waringCanvas) waringCanvas->setMode(CanvasMode::World);
        isOnceProcess = true;
        optionEvent();
        ++kept.eventCount;
    }
    kept.savedHighQualityLevel = std::max(kept.savedHighQualityLevel, qualityLevel);
    kept.savedLowQualityLevel = std::min(kept.savedLowQualityLevel, qualityLevel);
    kept.savedQualityLevel = qualityLevel;
    if (rightNowChangeQualityLevel && vq::Quality::level() != qualityLevel) vq::Quality::setLevel(qualityLevel);
}

void AutomaticQualitySetting::ClearSavedQualityLevel() {
    saved->savedHighQualityLevel = saved->savedLowQualityLevel = saved->savedQualityLevel = DefaultQualityLevel;
}

void AutomaticQualitySetting::wake() {
    if (pausesWithApplication) Application::paused() += {this, &AutomaticQualitySetting::OnApplicationPause};
    isCheck = checkOnAwake;
    if (!checkOnAwake) run(startChecking());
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
    time += Time::unscaledDelta();
    // A period of no length would count no rate.
    const float period = std::max(averageCalculateTime, 0.1f);
    if (time <= period) return;
    time -= period;
    if (!(onceEventRunningApp && saved->eventCount >= 1)) CheckQualitySetting();
    frame = 0;
}

void AutomaticQualitySetting::CheckQualitySetting() {
    const int rate = int(float(frame) / std::max(averageCalculateTime, 0.1f));
    for (AutomaticQuality& band : automaticOptionList) band.Process(rate);
}

void AutomaticQualitySetting::SetTimeScale(float _timeScale) {
    // A second warning before the return keeps the scale from before the first.
    if (!isPaused_) oldTimeScale = Time::scale();
    isPaused_ = true;
    Time::setScale(_timeScale);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program || program->playStyle != Frax_Manager_Program::Playstyle::Calder) return;
    if (fadeBack) fadeBack->show();
    const Ref<Camera> camera = Camera::main();
    if (canvas && camera) {
        canvas->setPosition(camera->node().position());
        canvas->setEuler(Vec3(0, camera->node().euler().y, 0));
    }
}

void AutomaticQualitySetting::ReturnTimeScale(bool _returnIDX) {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const bool isViewer = program && program->playStyle == Frax_Manager_Program::Playstyle::Calder;
    if (fadeBack && (alwaysHidesBack || isViewer)) fadeBack->hide();
    Time::setScale(oldTimeScale);
    oldTimeScale = 1;
    isPaused_ = false;
    if (_returnIDX && program) {
        program->openSetting = true;
        program->Load_Scene("Cover");
    }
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
    test_FPS->setText(formatText("FPS: {0}", int(std::nearbyint(1 / Time::delta()))));
}

void Frax_Check_FPS::update() {
    deltaTime += Time::delta();
    if (deltaTime < update_Sec) return;
    show();
    deltaTime = 0;
}

}  // namespace vq::app::safety_kit
