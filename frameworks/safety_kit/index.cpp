#include "frameworks/safety_kit/index.h"

#include "common/ar/runtime_controllers.h"
#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::safety_kit {
namespace {

void effect(int number) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(number, Type_AudioClip::Effect, {}, {}, true, true);
}

}  // namespace

void Frax_Index::start() {
    if (!loadsScenes) return Func_Fade(KIND_FADE::Fade_In);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (program && program->openSetting) {
        if (const Ref<Frax_Setting> setting = Frax_Setting::Inn()) setting->Set_SettingWindow(true);
        program->openSetting = false;
    }
    Device::letScreenSleep();
    if (!program) return Func_Fade(KIND_FADE::Fade_In, {this, [this] { fadeImage->node().hide(); }});
    if (!buttonsMarkCleared) program->isCleared = false;
    program->run(program->Set_XR(
        false, {this, [this] { Func_Fade(KIND_FADE::Fade_In, {this, [this] { fadeImage->node().hide(); }}); }}));
}

void Frax_Index::Func_Fade(KIND_FADE _fade, Callback<> _action) { run(Co_Fade(_fade, _action)); }

Routine Frax_Index::Co_Fade(KIND_FADE _fade, Callback<> _action) {
    if (loadsScenes) fadeImage->node().show();
    const Color black = Color::black;
    const Color from = _fade == KIND_FADE::Fade_In ? black : black.withAlpha(0);
    const Color to = _fade == KIND_FADE::Fade_In ? black.withAlpha(0) : black;
    for (float t = 0;; t += Time::delta() / std::max(fadetime, 0.001f)) {
        co_await endOfFrame();
        if (t >= 1) break;
        fadeImage->color = lerp(from, to, t);
    }
    _action();
}

void Frax_Index::Func_AfterFade_Mode() {
    logInfo("Fade End");
    logInfo("모드 : {0}", mode == KIND_MODE::VR ? "VR" : "Tablet");
}

void Frax_Index::fadeOutTo(String scene) {
    Func_Fade(KIND_FADE::Fade_Out, {this, [scene] {
                                        if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn())
                                            program->Load_Scene(scene);
                                    }});
}

void Frax_Index::Button_Play() {
    if (loadsScenes) effect(0);
    logInfo("체험하기 버튼 클릭");
    anotherButton->hide();
    modeButton->show();
    if (playButton) playButton->hide();
}

void Frax_Index::Button_Think() {
    if (!loadsScenes) {
        logInfo("생각하기 버튼 클릭");
        return Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_AfterFade(); }});
    }
    effect(0);
    logInfo("생각하기 버튼 클릭");
    if (buttonsMarkCleared) Frax_Manager_Program::Inn()->isCleared = false;
    fadeOutTo(thinkScene);
}

void Frax_Index::Button_Organize() {
    if (!loadsScenes) {
        logInfo("정리하기 버튼 클릭");
        return Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_AfterFade(); }});
    }
    effect(0);
    logInfo("정리하기 버튼 클릭");
    if (buttonsMarkCleared) Frax_Manager_Program::Inn()->isCleared = true;
    fadeOutTo(summaryScene);
}

void Frax_Index::Button_VR() {
    if (!loadsScenes) {
        logInfo("VR모드 버튼 클릭");
        mode = KIND_MODE::VR;
        if (fadesForMode) Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_AfterFade_Mode(); }});
        return;
    }
    effect(1);
    Frax_Manager_Program::Inn()->playStyle = Frax_Manager_Program::Playstyle::Calder;
    logInfo("VR Setted");
    // A scene without an AR camera still has its flag, which the next one reads.
    CalderController::isVR = true;
    Stereo::loadDevice("Calder");
    Stereo::setEnabled(true);
    fadeOutTo(viewerWarningScene.empty() ? warningScene : viewerWarningScene);
}

void Frax_Index::Button_Tablet() {
    if (!loadsScenes) {
        logInfo("Tablet모드 버튼 클릭");
        mode = KIND_MODE::Tablet;
        if (fadesForMode) Func_Fade(KIND_FADE::Fade_Out, {this, [this] { Func_AfterFade_Mode(); }});
        return;
    }
    effect(1);
    const bool hasGyro = Gyroscope::isSupported();
    Frax_Manager_Program::Inn()->playStyle =
        hasGyro ? Frax_Manager_Program::Playstyle::Gyro : Frax_Manager_Program::Playstyle::Joystic;
    logInfo(hasGyro ? "Gyro Setted" : "Joystic Setted");
    if (const Ref<CalderController> calder = CalderController::Instance()) calder->SetVR(false);
    fadeOutTo(warningScene);
}

void Frax_LearnCardboard::CallVR() {
    effect(0);
    Set_Anim();
}

void Frax_LearnCardboard::Set_Anim(Callback<>) {
    background->show();
    for (const Ref<Node>& child : node().children()) child->show();
    learnText[1]->node().hide();
    learnText[0]->node().show();
}

void Frax_LearnCardboard::Next_Text() {
    effect(1);
    const bool onFirst = learnText[0]->node().active();
    learnText[1]->node().setActive(onFirst);
    learnText[0]->node().setActive(!onFirst);
}

void Frax_LearnTablet::CallTablet() {
    effect(0);
    Set_Anim();
}

void Frax_LearnTablet::Set_Anim(Callback<>) {
    background->show();
    for (const Ref<Node>& child : node().children()) child->show();
}

void Frax_EndLearn::Load_NextScene() {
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
