/*
 * Takes the pupil from a lesson's opening to its first scene through a choice between stereo
 * viewer and tablet. Each choice is recorded on an object outside the opening component, the
 * screen fades to black, and then the next scene is requested, so the record must be written
 * before the load. The index has two routes, picked by whether a scene name is set: one through
 * the holders, one through the program manager. Where opening a package or finding its scene
 * fails, the choice is offered again. The rig set-up at the end reads the recorded choice in the
 * play scene.
 */
#include "frameworks/program_kit/intro.h"

#include "frameworks/program_kit/scene_manager.h"
#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::program_kit {

using MODE = Frax_ProgramManager::MODE;

// Index of the forces lesson.

void Frax_IndexSample::wake() {
    if (!throughHolders()) return;
    vrState = VRState::Inn();
    assetBundleManager = Frax_AssetBundleManger::Inn();
    // After a restart the pupil chooses the mode again at once.
    if (vrState && vrState->isRestart) {
        // The old choice is cleared so that the new visit doesn't start from the viewer mode of
        // the last one.
        vrState->isVR = false;
        showModePopup(true);
    }
}

void Frax_IndexSample::start() {
    if (throughHolders()) run(switchStereo(false));
    // The image is hidden only once it is fully transparent; the next fade shows it again by
    // itself.
    Set_Fade(0, {this, [this] { _fadeIMG->node().hide(); }});
    // The order of the list gives the meaning: the first button is the viewer, the second the
    // tablet. With fewer than two buttons none gets a handler here.
    if (modeButtons.size() >= 2) {
        modeButtons[0]->onClick += {this, [this] { Set_Mode(PlayMode::Cardboard); }};
        modeButtons[1]->onClick += {this, [this] { Set_Mode(PlayMode::Tablet); }};
    }
    programManager = Frax_ProgramManager::Instance();
    // The flag lives on the program manager and is set by opening the popup, so a later start of
    // the index goes straight to the choice.
    if (programManager->isStart) showModePopup(true);
}

void Frax_IndexSample::showModePopup(bool shown) {
    ModePopup->setActive(shown);
    if (titleScreen) titleScreen->setActive(!shown);
}

void Frax_IndexSample::Func_Btn_OFF() {
    for (const Ref<Button>& button : modeButtons) button->setInteractable(false);
}

void Frax_IndexSample::Func_loadSeans(PlayMode _mode) {
    logInfo("A");
    // The choice is stored before the scene changes, because this component isn't marked to be
    // kept while the record is.
    if (vrState) vrState->isVR = _mode == PlayMode::Cardboard;
    run(co_SceneChanged());
}

Routine Frax_IndexSample::co_SceneChanged() {
    co_await nextFrame();
    // The holder may not have been found on waking, so it is looked up once more before giving up.
    if (!assetBundleManager) assetBundleManager = Frax_AssetBundleManger::Inn();
    if (!assetBundleManager) {
        logError("Index: the scene has no package holder");
        co_return offerAgain();
    }
    assetBundle = assetBundleManager->openPackage();
    // This asks the holder for its package again and gets the one just opened; if that opening
    // failed, it is tried a second time here before the choice returns.
    if (!assetBundleManager->loadScene(_sceneName)) offerAgain();
}

void Frax_IndexSample::playSound(const String& name) {
    // The player is known only as a plain component, so the method is called by name through its
    // node.
    if (audioSystem) audioSystem->node().send("Func_PlaySound", Value(name));
}

void Frax_IndexSample::Set_ModePopup(bool _isOn) {
    playSound("StartClick");
    showModePopup(_isOn);
    Frax_ProgramManager::Instance()->isStart = _isOn;
}

void Frax_IndexSample::Set_Mode(PlayMode _style) {
    if (throughHolders()) {
        // Every press counts: the fade and the load start again.
        mode = _style;
        // The mode is read when the fade ends, not when the button is pressed, so after two quick
        // presses the later choice is the one that loads.
        after(0, {this, [this] { Set_Fade(1, {this, [this] { Func_loadSeans(mode); }}); }});
        return;
    }
    // On this route a second press must not start a second load, so the buttons stay off until a
    // failure offers the choice again.
    for (const Ref<Button>& button : modeButtons) button->setInteractable(false);
    playSound("ButtonClick");
    mode = _style;
    Frax_ProgramManager::Instance()->mode = _style == PlayMode::Tablet ? MODE::TABLET : MODE::VR;
    after(0, {this, [this] { Set_Fade(1, {this, [this] { nextScene(); }}); }});
}

void Frax_IndexSample::Set_Fade(float _endValue, Callback<> _callback) {
    _fadeIMG->node().show();
    fadeImage(_fadeIMG, _endValue, 0.5f).onComplete(_callback);
}

void Frax_IndexSample::nextScene() {
    // The screen has already faded to black over half a second, so this fade holds the black for
    // another half second before the loading text appears.
    fadeImage(_fadeIMG, 1, 0.5f)
        .onComplete({this, [this] {
                         if (text_Loading) text_Loading->show();
                         const Ref<Frax_ProgramManager> manager = Frax_ProgramManager::Instance();
                         const bool viewer = manager->mode == MODE::VR;
                         // The scene change starts from the callback of the viewer switch rather
                         // than beside it, so the mode is dealt with first. The flag is captured
                         // by value and decides which scene name is used.
                         run(manager->Set_XR(viewer, {this, [this, viewer] {
                                                          run(Co_ChangeScene(viewer ? _sceneNameVR : _sceneNameTablet));
                                                      }}));
                     }});
}

// The name is taken by value because the routine goes on after its caller's argument is gone.
Routine Frax_IndexSample::Co_ChangeScene(String sceneName) {
    logInfo("시작");
    co_await realSeconds(0.1f);
    const Ref<Frax_ProgramManager> manager = Frax_ProgramManager::Instance();
    // A package already held by the manager is used again; otherwise the one opened here is handed
    // to the manager, which the checks below read.
    if (!manager->assetBundles) {
        logInfo("에셋번들없을때");
        const String file = Frax_ProgramManager::packageFile();
        co_await nextFrame();
        assetBundle = Files::exists(file) ? Package::open(file) : nullptr;
        manager->assetBundles = assetBundle;
        logInfo("번들 로드");
        logInfo("번들 넣음");
    }
    logInfo("중간");
    if (!manager->assetBundles || manager->assetBundles->scenePaths().empty()) {
        logError("Index: the lesson's package is missing, broken or holds no scenes");
        co_return offerAgain();
    }
    logInfo("두번째 if문 진입");
    logInfo("scenePaths 넣음");
    for (const String& path : manager->assetBundles->scenePaths()) {
        logInfo("반복문 진입");
        // The package is searched for the scene before the scene manager is asked to load it, so a
        // missing scene ends in the error below and not in a loading screen.
        if (Paths::stem(path) != sceneName) continue;
        logInfo("씬이름 체크");
        // The name is turned back into a scene kind, since that is what the scene manager takes.
        // If both names were the same, the viewer's kind would win.
        if (sceneName == _sceneNameVR) {
            logInfo("카드보드진입");
            Frax_SceneManager::Instance()->Func_SceneLoadingNoFade(SCENE_KIND::VR_Step1);
            co_return;
        }
        if (sceneName == _sceneNameTablet) {
            logInfo("타블렛진입");
            Frax_SceneManager::Instance()->Func_SceneLoadingNoFade(SCENE_KIND::Tablet_Step1);
            co_return;
        }
    }
    logError("Index: the package holds no scene {0}", sceneName);
    offerAgain();
}

void Frax_IndexSample::offerAgain() {
    // Undoes each step of the way to loading: the text goes, the buttons work again, the popup
    // returns and the black fades out. Both routes end here on failure.
    if (text_Loading) text_Loading->hide();
    for (const Ref<Button>& button : modeButtons) button->setInteractable(true);
    showModePopup(true);
    Set_Fade(0, {this, [this] { _fadeIMG->node().hide(); }});
}

// Intro.

void Frax_Intro::start() {
    // On the first visit the flag is only set; on later visits it is found set and the choice
    // opens at once. The lesson named here neither reads nor sets it in this place.
    if (RunningLesson::code() != "m211001051") {
        const Ref<Frax_ProgramManager> manager = Frax_ProgramManager::Instance();
        if (manager->isStart) {
            if (modePopup) modePopup->show();
        } else {
            manager->isStart = true;
        }
    }
    fadeImage(fade, 0, fadeTime);
}

void Frax_Intro::Button_VRChoice() {
    // The mode must be set before the routine starts, which reads it only after its waits.
    Func_VR();
    run(coStep1());
}

void Frax_Intro::Button_TabletChoice() {
    Func_Tablet();
    run(coStep1());
}

Routine Frax_Intro::coStep1() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("StartClick");
    // With the default fade time of 2, the scene change comes 3 seconds after the press: 1 for the
    // sound and 2 for the fade.
    co_await realSeconds(1);
    fadeImage(fade, 1, fadeTime);
    co_await realSeconds(fadeTime);
    const bool tablet = Frax_ProgramManager::Instance()->mode == MODE::TABLET;
    Frax_SceneManager::Instance()->Func_SceneLoading(tablet ? SCENE_KIND::Tablet_Step1 : SCENE_KIND::VR_Step1);
}

void Frax_Intro::Button_ModeActive() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    if (modePopup) modePopup->show();
}

void Frax_Intro::Button_ChoicePlatform(bool _isCardboard) {
    // The exchange runs only in lessons with this setting. There the first press finds false, goes
    // on and leaves true behind; a second press finds true and is dropped.
    if (KitCopy::current().choiceTakesOnePress && std::exchange(isClick_, true)) return;
    run(coPlatform(_isCardboard));
}

Routine Frax_Intro::coPlatform(bool isCardboard) {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    const Ref<Frax_ProgramManager> manager = Frax_ProgramManager::Instance();
    // The choice is written in two forms, as a flag and as a platform. The rig set-up reads the
    // flag.
    manager->isCardboard = isCardboard;
    manager->choicePlatform = isCardboard ? Frax_ProgramManager::PLATFORM::VR : Frax_ProgramManager::PLATFORM::Tablet;
    fadeImage(fade, 1, fadeTime);
    co_await realSeconds(fadeTime);
    if (text_TrellbinLoading) text_TrellbinLoading->show();
    // The target is set ahead of the load call, which takes no scene as an argument.
    Frax_SceneManager::Instance()->sceneKind =
        KitCopy::current().choiceLeadsToMenu ? SCENE_KIND::Sellect : SCENE_KIND::Play;
    // A true result ends the routine with the screen still black; on false everything done since
    // the press is taken back, including the block on further presses.
    if (manager->Func_LoadTrellbinAndChangeSceneLoading()) co_return;
    // The pupil sees the choice again rather than a black screen for good.
    isClick_ = false;
    if (text_TrellbinLoading) text_TrellbinLoading->hide();
    fadeImage(fade, 0, fadeTime);
    if (modePopup) modePopup->show();
}

// Platform choice.

void Frax_ChoicePlatform::Func_ChoiceTablet() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coChoice(true));
}

void Frax_ChoicePlatform::Func_ChoiceVR() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coChoice(false));
}

Routine Frax_ChoicePlatform::coChoice(bool tablet) {
    const Ref<Frax_ProgramManager> manager = Frax_ProgramManager::Instance();
    const bool forces = RunningLesson::code() == "m211001051";
    // The forces lesson records the choice as a platform and goes on to a first step; the others
    // record it as a flag and go to the play scene.
    if (forces) {
        manager->choicePlatform = tablet ? Frax_ProgramManager::PLATFORM::Tablet : Frax_ProgramManager::PLATFORM::VR;
    } else {
        manager->isCardboard = !tablet;
    }
    fadeImage(fade, 1, fadeTime);
    co_await realSeconds(fadeTime);
    if (!tablet) logInfo("VR 선택");
    const Ref<Frax_SceneManager> scenes = Frax_SceneManager::Instance();
    if (!forces) co_return scenes->Func_SceneLoading(SCENE_KIND::Play, manager->isTrellbinLoad);
    // The viewer goes on as the tablet does, in the viewer's mode.
    if (!tablet) manager->mode = MODE::VR;
    scenes->Func_SceneLoading(manager->mode == MODE::TABLET ? SCENE_KIND::Tablet_Step1 : SCENE_KIND::VR_Step1);
}

// Rig set-up.

void setUpRigForMode(Component& owner, Ref<Node> emul, Ref<XRRotate> rotation, const List<Ref<Node>>& tabletOnly) {
    // Only this flag decides, not the manager's mode or platform, so the choice must have been
    // written to it before the play scene starts.
    const bool viewer = Frax_ProgramManager::Instance()->isCardboard;
    for (const Ref<Node>& each : tabletOnly) {
        if (each) each->setActive(!viewer);
    }
    // The viewer's objects and the head-tracking rotation exclude each other: one branch turns the
    // first on and the second off, the other does the reverse. Either reference may be missing.
    if (viewer) {
        if (emul) emul->show();
        if (rotation) rotation->setEnabled(false);
        logInfo("Cardboard");
        // A free function has no component of its own to run a routine on, so the caller lends
        // itself.
        owner.run(switchStereo(true));
        return;
    }
    logInfo("Tablet");
    if (emul) emul->hide();
    if (rotation) rotation->setEnabled(true);
}

}  // namespace vq::app::program_kit
