/*
 * Runs the lesson's home page, its how-to panels and their continue button. On start the index
 * settles a pending request for the settings window, then opens from black. A button press records
 * the choice, in `mode` or in the program's `playStyle`, and starts a fade whose callback usually
 * carries the next step. `loadsScenes` is tested before `flow`, so a copy that loads no scenes
 * never reaches the flow branches. Scene changes go through the program's `Load_Scene`, or through
 * `Func_LoadScan` in the direct flow.
 */
#include "frameworks/safety_kit/index.h"

#include "frameworks/safety_kit/health_sound.h"

#include "common/ar/runtime_controllers.h"
#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::safety_kit {
namespace {

// Falls back to the health lessons' manager when `kitEffect` returns false; the number then picks
// from that manager's own `EffectsList`.
void effect(int number) {
    if (!kitEffect(number, true)) Frax_SoundManager::click(number);  // a health lesson's index
}

}  // namespace

// Has no fallback, unlike `effect`: the result of `kitEffect` is dropped. The direct flow passes
// false as the second argument.
void Frax_Index::click(int number) const { kitEffect(number, flow != Flow::Direct); }

void Frax_Index::start() {
    // Hidden panels are searched too, since a panel may start inactive. A scene without one leaves
    // the reference empty, which the buttons test before use.
    if (!cardboard) cardboard = findComponent<Frax_LearnCardboard>(Inactive::Include);
    if (!tablet) tablet = findComponent<Frax_LearnTablet>(Inactive::Include);
    // A play scene asked for the settings before it came back.
    if (const Ref<SettingCheck> check = SettingCheck::Inn(); check && check->isSetting) {
        if (const Ref<Frax_Setting> setting = Frax_Setting::Inn()) setting->Set_SettingWindow(true);
        // Cleared once served, so the next start does not open the window again.
        check->isSetting = false;
    }
    // Copies that load no scenes leave here: they touch neither the program, the stereo device nor
    // the screen's sleep setting.
    if (!loadsScenes) return Func_Fade(KIND_FADE::Fade_In);
    if (flow == Flow::Panels) {
        // The play scenes raise the flag before they come back for the settings.
        if (*Frax_SaveData::_isSet) {
            if (const Ref<Frax_Setting> setting = Frax_Setting::Inn(); setting && setting->window_setting)
                setting->window_setting->show();
        }
        Device::letScreenSleep();
        return Func_Fade(KIND_FADE::Fade_In);
    }
    if (flow == Flow::Direct) {
        if (*Frax_SaveData::_isSet) {
            if (const Ref<Frax_Setting> setting = Frax_Setting::Inn()) setting->Set_SettingWindow(true);
            *Frax_SaveData::_isSet = false;
        }
        Device::letScreenSleep();
        // `setXrOff` starts the fade itself once stereo is off, so no fade is started here.
        run(setXrOff());
        return;
    }
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (program && program->openSetting) {
        if (const Ref<Frax_Setting> setting = Frax_Setting::Inn()) setting->Set_SettingWindow(true);
        program->openSetting = false;
    }
    Device::letScreenSleep();
    // Without a program there is no `Set_XR` to wait for, so the fade starts at once. The curtain
    // is hidden when it ends; `Co_Fade` shows it again for the next fade.
    if (!program) return Func_Fade(KIND_FADE::Fade_In, {this, [this] { fadeImage->node().hide(); }});
    // With `buttonsMarkCleared` the value set by think or organise must survive this start.
    if (!buttonsMarkCleared) program->isCleared = false;
    // The fade hangs on the callback given to `Set_XR`, so the curtain stays black until that
    // comes.
    program->run(program->Set_XR(
        false, {this, [this] { Func_Fade(KIND_FADE::Fade_In, {this, [this] { fadeImage->node().hide(); }}); }}));
}

Routine Frax_Index::setXrOff() {
    Stereo::loadDevice("None");
    // One frame passes between unloading the device and switching stereo off, and the fade begins
    // only after both.
    co_await nextFrame();
    Stereo::setEnabled(false);
    Func_Fade(KIND_FADE::Fade_In);
}

void Frax_Index::Func_Fade(KIND_FADE _fade, Callback<> _action) { run(Co_Fade(_fade, _action)); }

Routine Frax_Index::Co_Fade(KIND_FADE _fade, Callback<> _action) {
    // Copies that load no scenes keep the curtain's visibility as the scene set it; only its
    // colour changes.
    if (loadsScenes) fadeImage->node().show();
    const Color black = Color::black;
    const Color from = _fade == KIND_FADE::Fade_In ? black : black.withAlpha(0);
    const Color to = _fade == KIND_FADE::Fade_In ? black.withAlpha(0) : black;
    // `t` is the share of the fade done: with `fadetime` 0.5 a frame of 0.125 s adds 0.25, so the
    // fourth step reaches 1 and ends the loop. The floor of 0.001 prevents a division by zero when
    // `fadetime` is 0.
    for (float t = 0;; t += Time::delta() / std::max(fadetime, 0.001f)) {
        // Waiting before the test means the callback comes after at least two frame ends, never
        // inside the call to `Func_Fade`.
        co_await endOfFrame();
        if (t >= 1) break;
        fadeImage->color = lerp(from, to, t);
    }
    if (_action) _action();
}

void Frax_Index::fadeOutAlone(Callback<> _action) {
    // While the scene is changing the request is dropped whole: no fade and no callback. An unset
    // `sceneChanging` counts as not changing.
    if (sceneChanging && sceneChanging()) return;
    Func_Fade(KIND_FADE::Fade_Out, _action);
}

void Frax_Index::Func_AfterFade_Mode() {
    logInfo("Fade End");
    logInfo("모드 : {0}", mode == KIND_MODE::VR ? "VR" : mode == KIND_MODE::Tablet ? "Tablet" : "Joystick");
}

// Loads through `Scenes` directly, so it works without a program.
Routine Frax_Index::Co_Load(String _sceneName) {
    co_await seconds(0.5f);
    Scenes::load(_sceneName);
}

void Frax_Index::Func_LoadScan(String _sceneName) { run(Co_Load(_sceneName)); }

void Frax_Index::Func_xBtnSound() { click(18); }

void Frax_Index::Button_Joystick() {
    click(clickNumber);
    logInfo("Joystick 모드");
    mode = KIND_MODE::Joystick;
    if (tablet) tablet->Set_Anim();
}

void Frax_Index::Func_VRFade() {
    click(1);
    fadeOutTo(viewerWarning);
    // Runs as the fade starts, not at its end; a scene without the controller skips it.
    if (const Ref<CalderController> calder = CalderController::Instance()) calder->SetVR(true);
}

void Frax_Index::Func_TabletFade() {
    click(1);
    fadeOutTo(tabletWarning);
}

void Frax_Index::fadeOutTo(String scene) {
    // `scene` is captured by value because the callback runs long after this call has returned.
    // The program is looked up only then.
    Func_Fade(KIND_FADE::Fade_Out, {this, [scene] {
                                        if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn())
                                            program->Load_Scene(scene);
                                    }});
}

void Frax_Index::Button_Play() {
    if (loadsScenes) click(clickNumber);
    logInfo("체험하기 버튼 클릭");
    // Swaps the index buttons for the two play styles in place, without a fade. `playButton` may
    // be empty; the other two must be set.
    anotherButton->hide();
    modeButton->show();
    if (playButton) playButton->hide();
}

void Frax_Index::Button_Think() {
    if (!loadsScenes) {
        logInfo("생각하기 버튼 클릭");
        return fadeOutAlone({this, [this] { Func_AfterFade(); }});
    }
    click(clickNumber);
    logInfo("생각하기 버튼 클릭");
    if (flow == Flow::Direct) {
        // The half second of `Func_LoadScan` starts after the fade: with `fadetime` 0.5 the scene
        // loads about one second after the press.
        return Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_LoadScan(thinkScene); }});
    }
    // Needs a program when the option is set. The direct flow has returned above, so it does not
    // touch the flag.
    if (buttonsMarkCleared) Frax_Manager_Program::Inn()->isCleared = false;
    fadeOutTo(thinkScene);
}

void Frax_Index::Button_Organize() {
    if (!loadsScenes) {
        logInfo("정리하기 버튼 클릭");
        return fadeOutAlone({this, [this] { Func_AfterFade(); }});
    }
    click(clickNumber);
    logInfo("정리하기 버튼 클릭");
    if (flow == Flow::Direct) {
        return Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_LoadScan(summaryScene); }});
    }
    // Counterpart of the line in `Button_Think`; the mark is set before the fade, so it stands
    // when the next scene loads.
    if (buttonsMarkCleared) Frax_Manager_Program::Inn()->isCleared = true;
    fadeOutTo(summaryScene);
}

void Frax_Index::Button_VR() {
    if (!loadsScenes) {
        logInfo("VR모드 버튼 클릭");
        mode = KIND_MODE::VR;
        if (fadesForMode) fadeOutAlone({this, [this] { Func_AfterFade_Mode(); }});
        return;
    }
    if (flow == Flow::Panels) {
        click(clickNumber);
        logInfo("VR모드 버튼 클릭");
        mode = KIND_MODE::VR;
        if (cardboard) cardboard->Set_Anim();
        // The panel is opened at the press and again at the end of the fade, which also puts it
        // back on its first page. No scene is loaded here; that is left to the panel.
        return Func_Fade(KIND_FADE::Fade_Out, {this, [this] {
                                                   if (cardboard) cardboard->Set_Anim();
                                               }});
    }
    if (flow == Flow::Direct) {
        click(clickNumber);
        logInfo("VR모드 버튼 클릭");
        mode = KIND_MODE::VR;
        // The callback comes frames later, so the stereo switch and the load request below run
        // before the panel opens.
        Func_Fade(KIND_FADE::Fade_Out, {this, [this] {
                                            if (cardboard) cardboard->Set_Anim();
                                        }});
        CalderController::isVR = true;
        Stereo::loadDevice("Calder");
        Stereo::setEnabled(true);
        return Func_LoadScan(viewerWarning);
    }
    effect(modeClickNumber);
    // The cover flow records the choice in the program, not in `mode`, and needs the program to
    // exist.
    Frax_Manager_Program::Inn()->playStyle = Frax_Manager_Program::Playstyle::Calder;
    logInfo("VR Setted");
    // A scene without an AR camera still has its flag, which the next one reads.
    CalderController::isVR = true;
    Stereo::loadDevice("Calder");
    Stereo::setEnabled(true);
    fadeOutTo(viewerWarning);
}

void Frax_Index::Button_Tablet() {
    if (!loadsScenes) {
        logInfo("Tablet모드 버튼 클릭");
        mode = KIND_MODE::Tablet;
        if (fadesForMode) fadeOutAlone({this, [this] { Func_AfterFade_Mode(); }});
        return;
    }
    if (flow != Flow::Cover) {
        click(clickNumber);
        logInfo("Tablet모드 버튼 클릭");
        mode = KIND_MODE::Tablet;
        // In the panel flow the how-to shows at the press; in the direct flow it waits for the
        // callback below.
        if (flow == Flow::Panels && tablet) tablet->Set_Anim();
        Func_Fade(KIND_FADE::Fade_Out, {this, [this] {
                                            if (tablet) tablet->Set_Anim();
                                        }});
        // The tablet does not wait for its fade: the scene changes under it.
        if (flow == Flow::Direct) return Func_LoadScan(tabletWarning);
        if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene(tabletWarning);
        return;
    }
    effect(modeClickNumber);
    // A device without a gyroscope gets the joystick instead, under the same button.
    const bool hasGyro = Gyroscope::isSupported();
    Frax_Manager_Program::Inn()->playStyle =
        hasGyro ? Frax_Manager_Program::Playstyle::Gyro : Frax_Manager_Program::Playstyle::Joystic;
    logInfo(hasGyro ? "Gyro Setted" : "Joystic Setted");
    if (const Ref<CalderController> calder = CalderController::Instance()) calder->SetVR(false);
    fadeOutTo(tabletWarning);
}

void Frax_LearnCardboard::CallVR() {
    if (clicks) effect(0);
    Set_Anim();
}

void Frax_LearnCardboard::Set_Anim(Callback<>) {
    background->show();
    for (const Ref<Node>& child : node().children()) child->show();
    // The pages are set after the loop, so showing the children cannot undo the return to page
    // one.
    learnText[1]->node().hide();
    learnText[0]->node().show();
}

void Frax_LearnCardboard::Next_Text() {
    effect(pageClickNumber);
    // Read before either page changes, so both follow the same state: on page one it is true,
    // which shows page two and hides page one; the next press does the reverse.
    const bool onFirst = learnText[0]->node().active();
    learnText[1]->node().setActive(onFirst);
    learnText[0]->node().setActive(!onFirst);
}

void Frax_LearnTablet::CallTablet() {
    if (clicks) effect(0);
    Set_Anim();
}

void Frax_LearnTablet::Set_Anim(Callback<>) {
    background->show();
    for (const Ref<Node>& child : node().children()) child->show();
}

void Frax_EndLearn::Load_NextScene() {
    // Setting either node turns the button into a plain close button, and `index` is then not
    // used. The children of `contentTrans` are hidden, not the node itself.
    if (contentTrans || background) {
        if (contentTrans) {
            for (const Ref<Node>& child : contentTrans->children()) child->hide();
        }
        if (background) background->hide();
        return;
    }
    if (!index) return;
    if (clicks) effect(1);
    isVR ? index->Button_VR() : index->Button_Tablet();
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

void Frax_EndLearn::Button_Sound() { effect(0); }

// Takes the name by value so that it lasts through the wait. Real seconds pass even while game
// time is stopped.
Routine Frax_EndLearn::loadAfterClick(String scene) {
    effect(1);
    co_await realSeconds(0.5f);
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene(scene);
}

void Frax_EndLearn::Func_TabletLoadScene() {
    // Without an index the name falls back to the same text as the index's default. Only the scene
    // is loaded: `playStyle` and stereo stay as they are.
    run(loadAfterClick(index ? index->tabletWarning : String("Norvale Warning Notify")));
}

void Frax_EndLearn::Func_VRLoadScene() {
    run(loadAfterClick(index ? index->viewerWarning : String("Norvale Warning Notify")));
}

}  // namespace vq::app::safety_kit
