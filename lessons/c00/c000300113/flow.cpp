/*
 * Carries the lesson from its index through mode choice, warning, cover and videos, and holds the
 * state that has to survive scene changes. Define, StepManager and SceneManager stay alive across
 * scenes, so the code that leaves the lesson or returns to the index must also destroy or tidy
 * them. Scene changes through SceneManager take two steps: the target's name is stored while a
 * loading scene opens, then Frax_MemoryClear calls again with an empty name to open the target.
 * VR_ENABLED decides which loading scene is used, so it must be set before the change begins.
 */
#include "lessons/c00/c000300113/caffeine.h"

#include "frameworks/safety_kit/media.h"

namespace vq::app::c000300113 {
namespace {

const char* const indexScene = "#0_Scene_Index";

String storeScene() { return Define::isMobile() ? "#1_Scene_Step1" : "#4.1_Scene_Step1"; }

}  // namespace

// Runs the callback at once if there is no sound manager, so a chain of narrations still reaches
// its end in silence.
void narrate(int index, Callback<> then) {
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance()) {
        sound->Func_NarrationPlay(index, then);
    } else if (then) {
        then();
    }
}

void setCollider(Ref<Node> node, bool enabled) {
    if (const Ref<Collider> collider = node->get<Collider>()) collider->setEnabled(enabled);
}

void setOutline(Ref<Node> node, bool enabled) {
    if (const Ref<Outline> outline = node->get<Outline>()) outline->setEnabled(enabled);
}

// The ring is the parent node of circleImage; it is shown in mobile mode and hidden otherwise.
void showGazeRing() {
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (circle && circle->circleImage && circle->circleImage->node().parent())
        circle->circleImage->node().parent()->setActive(Define::isMobile());
}

// State kept across the lesson's scenes.

void Define::wake() {
    // Only the component that wins the claim is kept across scenes; a later copy goes with its own
    // scene.
    if (claimInstance()) node().keepAcrossScenes();
}

void Define::start() { Func_CaffeineCreate(); }

void Define::Func_CaffeineCreate() {
    logInfo("Json 파일 사용 안할것이다...\n직접 10개 입력하였다.");
    // Cleared first so that a second call does not double the list. The order below matters too,
    // because CheckList addresses entries by index: 0 is the first pair, 9 the last.
    CaffeineList.clear();
    for (const auto& [name, mg] : {std::pair{"캔커피", "74"},
                                   {"초코우유", "84"},
                                   {"에너지드링크", "100"},
                                   {"초코아이스크림", "10"},
                                   {"녹차", "20"},
                                   {"아이스티", "37"},
                                   {"초콜릿", "30"},
                                   {"콜라", "25"},
                                   {"종합감기약", "15"},
                                   {"초코케잌", "36"}})
        CaffeineList.add({name, mg});
    // Without a gyroscope PlayType keeps the value it had.
    if (Gyroscope::isSupported()) PlayType = E_PLAY_TYPE::Gyro;
}

void StepManager::wake() {
    if (claimInstance()) node().keepAcrossScenes();
    // Set whether or not the claim succeeded: doors start out free to move.
    IsFirdgeState = true;
}

// A function-local static, so the state is created at the first call and shared by all later ones.
SingleTon_For_Caffeine& SingleTon_For_Caffeine::INSTANCE() {
    static PerLesson<SingleTon_For_Caffeine> instance{SingleTon_For_Caffeine{}};
    return *instance;
}

// Scenes.

void SceneManager::wake() {
    if (claimInstance()) node().keepAcrossScenes();
}

// With a name, this stores the target and opens a loading scene; with an empty name, it opens the
// stored target. "#1_Scene_Title" in VR thus goes through "#11_Scene_Loading" first, and the
// following Load_Scene("") opens the title.
void SceneManager::Load_Scene(String _sceneName) {
    logInfo("{0}", _sceneName);
    if (!_sceneName.empty()) {
        targetScene = _sceneName;
        Scenes::load(SingleTon_For_Caffeine::INSTANCE().VR_ENABLED ? "#11_Scene_Loading" : "#10_Scene_Loading");
        return;
    }
    // An empty call with nothing stored does nothing, which also covers a second empty call after
    // the target has been used.
    if (targetScene.empty()) return;
    nowScene = targetScene;
    targetScene = "";
    Scenes::load(nowScene);
}

void SceneManager::load(const String& name) {
    if (const Ref<SceneManager> manager = Instance()) {
        manager->Load_Scene(name);
    } else {
        logError("SceneManager: none for {0}", name);
    }
}

void SceneManager::update() {
    // Escape is ignored during a scene change, so one change cannot start on top of another.
    if (!Input::keyDown(Key::Escape) || Scenes::isBusy()) return;
    // Escape goes back in two stages: from any other scene to the index, and from the index out of
    // the lesson.
    if (Scenes::activeName() != indexScene) {
        Scenes::load(indexScene);
        return;
    }
    leaveLesson();
}

void Frax_MemoryClear::start() {
    if (const Ref<SceneManager> manager = SceneManager::Instance()) manager->Load_Scene("");
}

// Destroys whole nodes, along with whatever else sits on them. StepManager and Define go in either
// case; the flag matters only for a SceneManager on a node named "SceneManager", which is spared
// when it is false.
void removeKeptManagers(bool allSceneManagers) {
    const auto destroyAll = [](auto found) {
        for (const auto& each : found) {
            logInfo("제거할 게임오브젝트 : {0}", each->node().name());
            each->node().destroy();
        }
    };
    destroyAll(findComponents<StepManager>());
    destroyAll(findComponents<Define>());
    auto managers = findComponents<SceneManager>();
    if (!allSceneManagers)
        managers.removeIf([](const Ref<SceneManager>& m) { return m->node().name() == "SceneManager"; });
    destroyAll(managers);
}

void leaveLesson() {
    // What the lesson kept goes with it, or its back key would lead the catalogue back into the lesson.
    removeKeptManagers(true);
    // Stereo and the gyroscope are device-wide settings, so they are switched off before the
    // catalogue opens.
    Stereo::setEnabled(false);
    Gyroscope::enabled = false;
    Scenes::loadInBackground("Main");
}

void Clear_Or_Remove_When_Scene_Index::start() {
    for (const auto& step : findComponents<Step1Main>()) step->node().destroy();
    for (const auto& step : findComponents<Step2Main>()) step->node().destroy();
    for (const auto& step : findComponents<Step3Main>()) step->node().destroy();
    for (const auto& manager : findComponents<StepManager>()) {
        logInfo("삭제한다 : {0}", manager->node().name());
        manager->node().destroy();
    }
    List<Ref<Define>> defines = findComponents<Define>();
    // Filters the list, not the scene: a Define on a node with another name is left alone.
    defines.removeIf([](const Ref<Define>& define) { return define->node().name() != "Define"; });
    // A single Define passes through untouched, with its IsSetting flag intact for
    // Frax_Index::start. With three, the first is reset to its starting values and the other two
    // are destroyed.
    if (defines.size() >= 2) {
        logInfo("비정상적으로 많은 것 : Define : {0:02} 개", defines.size());
        Define& first = *defines.first();
        first.StepPhase = E_STEP_PHASE::Step1;
        first.PlayType = E_PLAY_TYPE::Gyro;
        first.State = E_STATE::InPlasticBag;
        first.FridgeState = E_FRIDGE_STATE::LeftOpen;
        first.Mode = E_MODE::Tablet;
        first.IsGageDisable = first.IsSetting = false;
        // The shared instance might be one of those about to be destroyed, so the survivor is made
        // the instance first.
        Define::adopt(defines.first());
        for (int i = 1; i < defines.size(); ++i) {
            logInfo("제거할 게임오브젝트 : {0}", defines[i]->node().name());
            defines[i]->node().destroy();
        }
    }
    for (const auto& manager : findComponents<SceneManager>()) {
        if (manager->node().name() == "Script_SceneManager") manager->node().destroy();
    }
}

void ExitBtn_frax::IndexExitBtn() { leaveLesson(); }

// A null or untagged node gives an empty string, which matches none of the tags that callers
// compare with.
String Tag_Type_For_Caffeine::of(Ref<Node> node) {
    const Ref<Tag_Type_For_Caffeine> tag = node ? node->get<Tag_Type_For_Caffeine>() : Ref<Tag_Type_For_Caffeine>();
    return tag ? tag->Tag_Type : String();
}

// Changes an existing tag component but does not add one, so a node without it stays untagged.
void Tag_Type_For_Caffeine::set(Ref<Node> node, const String& tag) {
    if (const Ref<Tag_Type_For_Caffeine> own = node->get<Tag_Type_For_Caffeine>()) own->Tag_Type = tag;
}

// The index.

void Frax_Index::wake() {
    run(Set_XR(false, {this, [this] { Func_Fade(KIND_FADE::Fade_In); }}));
}

void Frax_Index::start() {
    Func_Fade(KIND_FADE::Fade_In);
    const Ref<Define> define = Define::Instance();
    if (define && define->IsSetting) {
        // The flag is cleared rather than its holder destroyed, so that the next mode button still has one.
        define->IsSetting = false;
        if (settingPanel) settingPanel->show();
        if (const Ref<safety_kit::Frax_Setting> setting = safety_kit::Frax_Setting::Inn())
            setting->Set_SettingWindow(true);
    }
}

// The device is loaded by name and enabled one frame later. The callback comes last, after
// VR_ENABLED is set, so a scene change started in it picks the right loading scene.
Routine Frax_Index::Set_XR(bool isOn, Callback<> callback) {
    Stereo::loadDevice(isOn ? "Calder" : "None");
    co_await nextFrame();
    Stereo::setEnabled(isOn);
    SingleTon_For_Caffeine::INSTANCE().VR_ENABLED = isOn;
    logInfo("SingleTon_For_Caffeine.INSTANCE.VR_ENABLED : {0}", isOn ? "True" : "False");
    if (callback) callback();
}

Routine Frax_Index::Co_Fade(KIND_FADE _kind, Callback<> _action) {
    const Color black = Color::black, clear = Color::black.withAlpha(0);
    // Fade_In means the scene comes into view: the overlay goes from black to transparent.
    // Fade_Out is the reverse.
    const Color from = _kind == KIND_FADE::Fade_In ? black : clear, to = _kind == KIND_FADE::Fade_In ? clear : black;
    float progress = 0;
    while (progress < 1) {
        if (fadeImage) fadeImage->color = lerp(from, to, progress);
        // The floor of 0.01 avoids a division by zero. With a fadetime of 0.5 and frames of 0.02
        // seconds, progress grows by 0.04, so the fade takes about 25 frames.
        progress += Time::delta() / std::max(fadetime, 0.01f);
        co_await nextFrame();
    }
    // Runs even without a fadeImage, so a scene change that waits for the fade still happens.
    if (_action) _action();
}

void Frax_Index::Func_Fade(KIND_FADE _kind, Callback<> _action) { run(Co_Fade(_kind, _action)); }

void Frax_Index::Button_Play() {
    logInfo("체험하기 버튼 클릭");
    anotherButton->hide();
    modeButton->show();
    Frax_SoundManager::click(0);
}

void Frax_Index::Button_Think() {
    logInfo("생각하기 버튼 클릭");
    // The scene change waits for the end of the fade, so the switch is hidden behind black.
    Func_Fade(KIND_FADE::Fade_Out, [] { SceneManager::load("#2.1_Scene_Intro"); });
    Frax_SoundManager::click(0);
}

void Frax_Index::Button_Organize() {
    logInfo("정리하기 버튼 클릭");
    Func_Fade(KIND_FADE::Fade_Out, [] { SceneManager::load("#2.2_Scene_Outro"); });
    Frax_SoundManager::click(0);
}

// Records the choice at once but leaves the display alone; stereo is switched in
// Func_AfterFade_Mode, once the screen is dark.
void Frax_Index::Button_VR() {
    SingleTon_For_Caffeine::INSTANCE().VR_ENABLED = true;
    if (const Ref<Define> define = Define::Instance()) define->Mode = E_MODE::Mobile;
    logInfo("VR모드 버튼 클릭");
    mode = KIND_MODE::VR;
    Frax_SoundManager::click(1);
    Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_AfterFade_Mode(); }});
}

void Frax_Index::Button_Tablet() {
    SingleTon_For_Caffeine::INSTANCE().VR_ENABLED = false;
    if (const Ref<Define> define = Define::Instance()) define->Mode = E_MODE::Tablet;
    logInfo("Tablet모드 버튼 클릭");
    mode = KIND_MODE::Tablet;
    Frax_SoundManager::click(1);
    Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_AfterFade_Mode(); }});
}

void Frax_Index::Func_AfterFade_Mode() {
    logInfo("Fade End");
    const bool isVR = mode == KIND_MODE::VR;
    logInfo("모드 : {0}", isVR ? "VR" : "Tablet");
    // The mode is captured by value because the callback runs at least a frame later, after this
    // method has returned. Loading has to wait for Set_XR, so that the warning scene opens with
    // the display already switched.
    run(Set_XR(isVR, [isVR] { SceneManager::load(isVR ? "#0.1_Scene_Warning" : "#3.1_Scene_Warning"); }));
    Frax_SoundManager::click(0);
}

void Frax_WarningEnd::Func_WarningNotifyEnd() { SceneManager::load("#1_Scene_Title"); }

// The cover.

void Cover::start() {
    for (const auto& particle : particles) particle->play();
    narrationIndex = 0;
    titleText->node().show();
    titleText->setText("맛있다고 쉽게 마시던 음료 속에 <color=#FFE400><size=90><b>카페인</b></size></color>이 잔뜩?");
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance())
        sound->Func_NarrationPlay(0, {this, [this] { Func_NextNarration(); }});
}

void Cover::Func_NextNarration() {
    narrationIndex = 1;
    titleText->setText(
        "과하게 섭취하면 우리 몸을 해치는 카페인! \n <color=#FFE400><size=90><b>현명하게 즐기는 "
        "방법</b></size></color>을 "
        "찾아보자!");
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance())
        sound->Func_NarrationPlay(1, {this, [this] { Func_FadeInOut(); }});
}

void Cover::Func_FadeInOut() {
    for (const auto& particle : particles) particle->stop();
    fadeImage->node().show();
    // The scene is chosen when the fade completes, by the mode in force at that moment.
    tween::fade(fadeImage, 1, 0.5f).onComplete([] { SceneManager::load(storeScene()); });
}

// The videos.

void VideoScreen::start() {
    // Must be read before keepScreenOn; afterwards it would report true every time and onDestroy
    // would leave the screen on.
    wasKeptOn_ = Device::isScreenKeptOn();
    Device::keepScreenOn();
    run(safety_kit::playWhenPrepared(videoPlayer, {this, [this] { OnPlayerStopped(); }}));
    videoPlayer->ended += {this, [this] { OnPlayerStopped(); }};
    // Set to true as playback begins, here and in Button_Return, so it does not mean that the
    // video is paused.
    isPause = true;
}

// The screen may sleep again as the catalogue had it, however the video scene is left.
void VideoScreen::onDestroy() {
    if (!wasKeptOn_) Device::letScreenSleep();
}

void VideoScreen::update() {
    // Once isExit is set, a tap no longer toggles pause and is left to the return and close
    // buttons.
    if (!Input::mouseUp() || isExit) return;
    safety_kit::togglePause(isPause, [this] { Func_VideoPause(); }, [this] { Func_VideoRePlay(); });
}

void VideoScreen::Func_VideoPause() {
    show(backPanel, returnBtn, closeBtn);
    safety_kit::pulseIcon(*this, pauseButton);
    videoPlayer->pause();
}

void VideoScreen::Func_VideoRePlay() {
    hide(backPanel, returnBtn, closeBtn);
    safety_kit::pulseIcon(*this, rePlayButton);
    videoPlayer->play();
}

// Also handed to playWhenPrepared as its callback, so it may run without the video having reached
// its end.
void VideoScreen::OnPlayerStopped() {
    logInfo("OnPlayerStopped");
    isExit = true;
    show(returnBtn, closeBtn);
}

void VideoScreen::Button_Return() {
    logInfo("Button_Return");
    videoPlayer->setTime(0);
    videoPlayer->play();
    hide(returnBtn, closeBtn, backPanel);
    isPause = true;
    // After the video has ended, isExit stays true for one more second. Without the delay,
    // releasing the tap on this very button could count as a tap on the video and pause it again.
    tween::after(1, {this, [this] { isExit = false; }});
}

void VideoScreen::Button_Close() {
    videoPlayer->stop();
    // The outro removes every SceneManager, while other videos spare the one named "SceneManager".
    removeKeptManagers(isOutro);
    Scenes::load(indexScene);
}

}  // namespace vq::app::c000300113
