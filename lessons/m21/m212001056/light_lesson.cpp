/*
 * Drives the lesson by showing and hiding scene objects and running timed routines. The intro
 * covers the screen, finds the play scene in the lesson's package and loads it, or fades back in
 * when that fails. There the main manager waits for the first tracking, opens the first step, and
 * later darkens or relights the room. Its stepNum is shared state: the light code and the
 * relighting branch on it, so it has to be right before they run.
 */
#include "lessons/m21/m212001056/light_lesson.h"

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::m212001056 {

namespace {

Ref<safety_kit::Manager_Sound> playList() { return safety_kit::Manager_Sound::Inn(); }

void setAmbient(Color color) { Environment::current()->ambient = color; }

void showAll(const List<Ref<Node>>& nodes, bool on = true) {
    for (const Ref<Node>& node : nodes) node->setActive(on);
}

const Color roomGrey(0.4622642f, 0.4622642f, 0.4622642f, 1);

}  // namespace

// Sounds

void SetSounds::Func_SetSoundEf(int _Num) {
    if (const auto sounds = playList()) sounds->SetSound(_Num, Type_AudioClip::Effect, {}, {}, true, false);
}

void SetSounds::Func_SetSoundNar(int _narNum) {
    const auto sounds = playList();
    if (!sounds) return;
    sounds->StopSound(Type_AudioClip::Narration);
    sounds->SetSound(_narNum, Type_AudioClip::Narration, {}, {}, true, false);
}

void SetSounds::Btn_StopNar() {
    if (const auto sounds = playList()) sounds->StopSound(Type_AudioClip::Narration);
}

// Intro

void Frax_Intro::Button_NextScene() {
    run(coClick());
    // The scene change is handed over as the fade's end, so loading starts once the image is
    // opaque.
    run(coFade(0.5f, {this, &Frax_Intro::Func_ChangeScene}));
}

Routine Frax_Intro::coClick() {
    sound->Func_SetSoundEf(0);
    tween::fade(fadeImg, 1, 0.5f);
    co_await seconds(0.4f);
}

Routine Frax_Intro::coFade(float duration, Callback<> end) {
    fadeImg->node().show();
    float t = 0;
    Color color = fadeImg->color;
    // A duration of zero or less starts opaque, which skips the loop and its division; end still
    // runs a frame later.
    color.a = duration > 0 ? 0 : 1;
    fadeImg->color = color;
    while (color.a < 1) {
        co_await endOfFrame();
        t += Time::delta();
        color = fadeImg->color;
        // With a duration of 0.5, t = 0.25 gives alpha 0.5; from t = 0.5 on it is exactly 1, which
        // ends the loop.
        color.a = t < duration ? t / duration : 1;
        fadeImg->color = color;
    }
    co_await nextFrame();
    end();
}

Routine Frax_Intro::coChangeScene() {
    // The catalogue opened the lesson's package already; else it is read from the storage folder.
    assetBundle = Package::find("m212001056");
    if (!assetBundle) assetBundle = Package::open(Paths::join(Storage::path("AssetData"), "m212001056"));
    if (!assetBundle || assetBundle->scenePaths().empty()) {
        logError("Intro: the lesson's package cannot be opened");
        // The fade that led here still covers the screen, so both failure exits fade back in to
        // show the menu again.
        Func_FadeIn();
        co_return;
    }
    for (const String& path : assetBundle->scenePaths()) {
        logInfo(path);
        if (Paths::stem(path) != _sceneName) continue;
        logInfo("Start : " + _sceneName);
        Scenes::load(_sceneName);
        co_return;
    }
    logError("Intro: the package has no scene " + _sceneName);
    Func_FadeIn();
}

// Main manager

void Frax_MainManager::wake() {
    livingRoom->hide();
    btn_Light->hide();
    placeContent();
    // Set before the routine starts, because coFirstTracking ends its loop as soon as this is
    // false.
    isFirstTracked = true;
    run(coFirstTracking());
}

void Frax_MainManager::start() { program_kit::Frax_SoundManager::Instance()->BGMLoop("PlayBGM"); }

// Runs at wake and on each update, so a local pose given to contentObject elsewhere lasts only
// until the next update. Without content or parent it just records the tracking state.
void Frax_MainManager::placeContent() {
    prevTrackedState = IsTracked();
    if (!contentObject || !markerFreeParent) return;
    if (contentObject->parent() != markerFreeParent) contentObject->attachTo(markerFreeParent);
    contentObject->setLocalPosition(Vec3(0, 0, 0));
    contentObject->setLocalScale(Vec3(1, 1, 1));
    contentObject->setLocalEuler(Vec3(0, 0, 0));
}

Routine Frax_MainManager::coFirstTracking() {
    while (isFirstTracked) {
        co_await endOfFrame();
        if (!IsTracked()) continue;
        // Cleared on the first tracked frame, so losing and finding the marker again does not
        // repeat the opening.
        isFirstTracked = false;
        slidingMenu_Learning->hide();
        contentObject->show();
        Func_MakerFound();
        naration->Func_ShotNar(15);
        stepBar->show();
        firstStepManager->Func_StartBallon();
    }
}

void Frax_MainManager::Func_MainStepStart() {
    Func_LightOnOff(false);
    balloon->show();
    naration->Func_ShotNar(8);
    tuto_0->show();
}

// Draws the switch and records its state without touching the room's light. On gives a 244 x 195
// button in a 260 x 211 frame, off 244 x 48 in 260 x 64.
void Frax_MainManager::Func_LightOnOff(bool _isOn) {
    lightSet->backWhiteImg->color = _isOn ? Color::white : Color(0.5f, 0.5f, 0.5f, 1);
    // The switch keeps its pictures' shapes, and its frame stands 8 pixels round it.
    const Vec2 size(244, _isOn ? 195 : 48);
    lightSet->whiteBtn->node().get<UiRect>()->setSize(size);
    lightSet->backWhiteImg->node().get<UiRect>()->setSize(size + Vec2(16, 16));
    lightSet->whiteBtn->setSprite(lightSet->whiteSprite[_isOn ? 1 : 0]);
    _isLightOff = _isOn;
}

// Darkens the room, then goes by stepNum: at 0 it waits 4 s and opens the light tutorial with its
// lights reset, at other values it ends there. It runs under the name "darkening" so that Btn_Step
// can cancel the wait.
Routine Frax_MainManager::coFadeOffLight() {
    setAmbient(Color::black);
    directionLight->node().hide();
    if (stepNum != 0) co_return;
    co_await seconds(4);
    lightSet->Btn_Reset();
    balloon->show();
    naration->Button_NarationStop();
    naration->Func_ShotNar(9);
    tuto_2->show();
    btn_Light->show();
    btn_Light->child(0)->show();
    tuto_1->hide();
    mainLight->show();
}

void Frax_MainManager::Func_StartLightTuto() {
    textLightTutoArr[0]->show();
    textLightTutoArr[2]->show();
    textLightTutoArr[1]->hide();
    tutoTitle->show();
}

// The flag holds the state before the press: true means the switch shows on, so the room goes
// black and the switch is redrawn as off. The next press finds false and reverses this.
void Frax_MainManager::Func_LightManuel() {
    const Color color = _isLightOff ? Color::black : Color::white;
    setAmbient(color);
    directionLight->color = color;
    Func_LightOnOff(!_isLightOff);
}

void Frax_MainManager::Btn_LightOn() { setAmbient(Color::white); }

void Frax_MainManager::Btn_LightOff() { setAmbient(Color::black); }

void Frax_MainManager::Func_FadeOnLight() {
    lightSet->Func_LightOff();
    run(coLightOn());
    if (stepNum == 2) return;
    btn_Light->hide();
    btn_Accept->hide();
    panal_Quiz->hide();
}

Routine Frax_MainManager::coLightOn() {
    directionLight->node().show();
    tween::field(directionLight, "color", Color::white, 2);
    co_await nextFrame();
    // Ambient light jumps to its value after one frame, while the directional light takes 2 s to
    // reach white.
    setAmbient(stepNum == 1 ? roomGrey : Color::white);
    img_LightBG->hide();
}

void Frax_MainManager::Func_SeeanRestart() {
    // The program manager closes the packages once "Main" is active.
    program_kit::Frax_ProgramManager::Func_QuitToMain();
}

void Frax_MainManager::Func_Restart() {
    const auto now = static_cast<int64_t>(DateTime::now().unixSeconds() * 1000);
    logError("alarm_manager set time " + toText(now) + "1000");
    Device::restart();
}

void Frax_MainManager::Func_StartMainStepTuto() {
    Func_FadeOnLight();
    clearLivingRoom->show();
    mainStepTutoBoard->show();
}

void Frax_MainManager::Func_StartMainstep() {
    loadingBoard->show();
    clearLivingRoom->hide();
    mainStepTutoBoard->hide();
    livingRoom->show();
    // stepNum has to differ from 0 by now: at 0 this call would also open the light tutorial 4 s
    // later.
    Func_FadeOffLight();
    btn_Accept->show();
    btn_Light->show();
    sound->Func_SetSoundNar(3);
    loadingBoard->hide();
    mainTitle->show();
    lifePoint->show();
    quiz->Func_SetQuiz(Random::range(0, 5));
    tipBtn->show();
    mainStepResetBtn->show();
    stepBar->show();
}

void Frax_MainManager::Func_ClearUIOnOff(bool _isClear) {
    for (const Ref<Node>& node : {mainTitle, lifePoint, tipBtn, btn_Light}) node->setActive(_isClear);
}

// Step bar and tutorial panels

void Frax_StepManager::Btn_Step(int _num) {
    // A step chosen while the room darkens for the light tutorial takes the tutorial's start along: it would come 4 s
    // later over the chosen step's panels.
    mainManager->stopRoutine("darkening");
    showAll(stepBtnNow, false);
    stepBtnNow[_num]->show();
    Func_ResetStep();
    // Steps 0 and 1 both begin at 0, as the tutorial raises stepNum to 1 for its second part. The
    // value 2 makes the light buttons share one spot.
    if (_num == 0 || _num == 1) mainManager->stepNum = 0;
    if (_num == 2) mainManager->stepNum = 2;
    Func_SetStartobj(_num);
}

void Frax_StepManager::Func_ResetStep() { showAll(allEventobjArr, false); }

void Frax_StepManager::Func_SetStartobj(int _stepNum) {
    switch (_stepNum) {
        case 0:
            firstStepManager->Btn_Reset();
            showAll(startObj_0);
            break;
        case 1:
            lightManager->Btn_Reset();
            mainManager->stepNum = 0;
            showAll(startObj_1);
            break;
        case 2: showAll(startObj_2); break;
        default: break;
    }
}

void Frax_UICtrl::onEnable() {
    // The object's name decides, so renaming it in the scene ends the automatic advance.
    if (node().name() == "Tutorial_1") run(coNext());
}

Routine Frax_UICtrl::coNext() {
    co_await seconds(4);
    naration->Button_NarationStop();
    naration->Func_ShotNar(9);
    nextUI->show();
    main->btn_Light->show();
    node().hide();
}

}  // namespace vq::app::m212001056
