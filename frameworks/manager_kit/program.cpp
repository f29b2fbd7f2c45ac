/*
 * Carries a lesson from its index screen through a loading scene to the target scene, and out
 * again. Frax_Index sets the play style, fades to black and hands the scene name to the one
 * Frax_Manager_Program that is kept across scenes. The manager remembers that name while the
 * loading scene is up and goes on to it when Load_Scene is called with an empty name. Routines
 * that must outlast the index screen run on the manager. Once Main is active, the manager unloads
 * the package and destroys itself.
 */
#include "frameworks/manager_kit/program.h"

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"

namespace vq::app::manager_kit {

Ref<Frax_Manager_Program> Frax_Manager_Program::Inn() { return findComponent<Frax_Manager_Program>(); }

String Frax_Manager_Program::indexName() const { return indexScene.empty() ? RunningLesson::code() : indexScene; }

String Frax_Manager_Program::loadingName() const {
    return loadingScene.empty() ? RunningLesson::code() + "_#00.Loading" : loadingScene;
}

void Frax_Manager_Program::wake() {
    const List<Ref<Frax_Manager_Program>> all = findComponents<Frax_Manager_Program>(Inactive::Include);
    if (all.size() > 1 && !(all.first() == this)) {
        // The manager kept from before goes on with its state.
        node().destroy();
        return;
    }
    // Remembers whether this manager changed the setting, so that onDestroy gives back only what
    // it took. A duplicate has already returned above and leaves the screen alone.
    if (!Device::isScreenKeptOn()) {
        Device::keepScreenOn();
        keptScreenOn_ = true;
    }
    node().keepAcrossScenes();
    // However the lesson is left, once "Main" is active the manager goes with the package.
    Scenes::activeChanged += Callback<String, String>(
        Owner(this), [this](const String&, const String& next) { SceneManager_activeSceneChanged1(next); });
}

void Frax_Manager_Program::start() {
    if (nowScene.empty()) nowScene = Scenes::activeName();
}

void Frax_Manager_Program::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
    Scenes::activeChanged.removeAll(this);
}

// A change takes two calls. Load_Scene of Climb stores Climb and loads the loading scene;
// Load_Scene with an empty name then takes Climb out, notes it as nowScene and loads it. Another
// empty call finds nothing waiting and logs.
void Frax_Manager_Program::Load_Scene(String _sceneName) {
    if (killsTweens) tween::killAll();
    if (_sceneName == indexName()) isCleared = false;
    if (!_sceneName.empty()) {
        targetScene = _sceneName;
        loadNow(loadingName());
        return;
    }
    if (targetScene.empty()) {
        logError("Program manager: no scene waits behind the loading scene");
        return;
    }
    const String target = std::exchange(targetScene, String());
    nowScene = target;
    loadNow(target);
}

// Inside a package the scene goes through Func_SceneChange, which opens the package first. In both
// branches a scene that cannot be loaded ends in Func_Restart.
void Frax_Manager_Program::loadNow(const String& name) {
    if (isTrellbin) {
        run(Func_SceneChange(name));
    } else if (!Scenes::canLoad(name)) {
        logError("Program manager: no scene {0} to load", name);
        Func_Restart();
    } else {
        Scenes::load(name);
    }
}

Routine Frax_Manager_Program::Set_XR(bool _isOn, Callback<> _callback) {
    co_await program_kit::switchStereo(_isOn);
    if (_callback) _callback();
}

void Frax_Manager_Program::Func_WaitMethod(float _time, Callback<> _callback) { run(Func_Waiter(_time, _callback)); }

Routine Frax_Manager_Program::Func_Waiter(float _time, Callback<> _callback) {
    co_await seconds(_time);
    if (_callback) _callback();
}

void Frax_Manager_Program::Func_TrellbinLoad(String _loadTarget) { run(Func_SceneChange(_loadTarget)); }

Routine Frax_Manager_Program::Func_SceneChange(String _loadTarget) {
    if (!tempAsset || !tempAsset->isOpen()) {
        // The catalogue may still hold the package open; a second open of it would give nothing.
        const String name = bundleID.empty() ? RunningLesson::code() : bundleID;
        // A package that is already open is preferred to opening the file. Failing to get one is
        // just logged, since the check below decides whether the scene can be loaded.
        tempAsset = Package::find(name);
        const String file = Storage::path(Paths::join("AssetData", name));
        if (!tempAsset && Files::exists(file)) tempAsset = Package::open(file);
        if (!tempAsset) logError("Program manager: the package {0} cannot be opened", file);
    }
    if (!Scenes::canLoad(_loadTarget)) {
        // Rather than a black loading scene for good, the lesson leaves by its exit.
        logError("Program manager: no scene {0} to load", _loadTarget);
        Func_Restart();
        co_return;
    }
    Scenes::load(_loadTarget);
    co_return;
}

// There are three ways out: outside a package the restartScene if one is named, otherwise
// quitting; inside a package the scene Main, whose activation triggers the cleanup below.
void Frax_Manager_Program::Func_Restart() {
    if (killsTweens) tween::killAll();
    if (!isTrellbin && !restartScene.empty()) {
        Scenes::loadInBackground(restartScene);
        return;
    }
    if (!isTrellbin) {
        Application::quit();
        return;
    }
    Scenes::loadInBackground("Main");
}

void Frax_Manager_Program::SceneManager_activeSceneChanged1(const String& next) {
    if (next != "Main") return;
    // Unsubscribes first, so no later scene change reaches a manager that is going away.
    // Destroying the node then runs onDestroy, which releases the screen.
    Scenes::activeChanged.removeAll(this);
    if (tempAsset && tempAsset->isOpen()) tempAsset->unload(true);
    tempAsset = nullptr;
    node().destroy();
}

// Without a cover, done runs at once inside the call, so Set_NextScene still gets to its loading
// step. The cover is shown first because an earlier fade may have left it hidden.
void fadeCover(Ref<Image> cover, float alpha, float seconds, Callback<> done) {
    if (!cover) {
        logError("No cover picture to fade");
        if (done) done();
        return;
    }
    cover->node().show();
    tween::fade(cover, alpha, seconds).onComplete(done);
}

void Frax_Index::start() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    program->run(program->Set_XR(false));
    Set_Fade(0, Callback<>(Owner(this), [this] { _fadeIMG->node().hide(); }));
    if (modeButtons.size() >= 2) {
        modeButtons[0]->onClick +=
            Callback<>(Owner(this), [this] { Set_Mode(Frax_Manager_Program::Playstyle::Cardboard); });
        modeButtons[1]->onClick += Callback<>(Owner(this), [this] { Set_Mode(Frax_Manager_Program::Playstyle::Gyro); });
    }
    // On the first visit the title stays and the visit is noted in the manager, which outlives
    // this scene. On a return the mode choice opens directly.
    if (program->started) {
        if (ModePopup) ModePopup->show();
        if (titleScreen) titleScreen->hide();
    } else {
        program->started = true;
    }
}

void Frax_Index::Set_ModePopup(bool _isOn) {
    if (const Ref<safety_kit::Manager_Sound> sound = safety_kit::Manager_Sound::Inn())
        sound->SetSound(0, safety_kit::Type_AudioClip::Effect, {}, {}, true, true);
    if (ModePopup) ModePopup->setActive(_isOn);
    if (titleScreen) titleScreen->setActive(!_isOn);
}

void Frax_Index::Set_Mode(Frax_Manager_Program::Playstyle _style) {
    // One choice is final for this screen: further presses must not start another fade or stereo
    // switch.
    for (const Ref<Button>& button : modeButtons) button->interactable = false;
    if (const Ref<safety_kit::Manager_Sound> sound = safety_kit::Manager_Sound::Inn())
        sound->SetSound(0, safety_kit::Type_AudioClip::Effect, {}, {}, true, true);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    program->playStyle = _style;
    *program_kit::XRRotate::gyroPlayStyle = _style == Frax_Manager_Program::Playstyle::Gyro;
    // Without a main screen the choice leaves at once, and stereo waits for Set_Loading behind the
    // black cover. With one, stereo switches here and Set_NextScene leaves later.
    if (!main) {
        Set_Fade(1, Callback<>(Owner(this), [this] { run(Set_Loading()); }));
        return;
    }
    main->show();
    if (startUi) startUi->hide();
    if (ModePopup) ModePopup->hide();
    run(program->Set_XR(_style == Frax_Manager_Program::Playstyle::Cardboard));
}

void Frax_Index::Set_NextScene() {
    if (std::exchange(leaving_, true)) return;  // a second press while fading would load twice
    Set_Fade(1, Callback<>(Owner(this), [this] { run(Set_Loading()); }));
}

void Frax_Index::Set_Fade(float _endValue, Callback<> _callback) { fadeCover(_fadeIMG, _endValue, 0.5f, _callback); }

Routine Frax_Index::Set_Loading() {
    // The loading text takes the popup's place.
    if (ModePopup) ModePopup->hide();
    if (loadTXT) loadTXT->show();
    co_await nextPhysicsStep();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // Copied so that the callback below does not reach back into the index screen. Running the
    // switch on the manager lets it finish before Load_Scene is called.
    const String scene = firstScene;
    if (program->playStyle == Frax_Manager_Program::Playstyle::Cardboard) {
        program->run(
            program->Set_XR(true, Callback<>(Owner(&*program), [program, scene] { program->Load_Scene(scene); })));
    } else {
        program->Load_Scene(scene);
    }
}

}  // namespace vq::app::manager_kit
