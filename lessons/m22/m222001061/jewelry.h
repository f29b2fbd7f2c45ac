#pragma once

#include "frameworks/program_kit/audio_system.h"
#include "frameworks/stage_menu/tracking.h"
#include "shell/core/unique_component.h"

namespace vq::app::m222001061 {

using program_kit::Frax_AudioSystem;

/// One per scene: found, else made on an object of the class's full name; several are reported and the first used;
/// nothing once the application quits.
template <class T>
using Frax_MonoSingleton = UniqueComponent<T, shellSingleton>;

inline constexpr const char* contentScene = "m222001061_content";

/// The intro: its start button opens the content scene out of the lesson's package.
class Frax_Intro : public Component {
public:
    Ref<Image> fadeImg;
    Ref<AudioSource> clicksound;
    String _sceneName = contentScene;
    Shared<Package> package;

    void Button_Start();

private:
    void start() override { tween::fade(fadeImg, 0, 0.5f); }
    Routine Co_ChangeScene();
    void SceneManager_activeSceneChanged();

    VQ_EXPOSE(Frax_Intro, fadeImg, clicksound, _sceneName, Button_Start)
};

/// The content scene's main object: the wait for the marker, the button sounds and the ways out.
class Frax_Main : public Frax_MonoSingleton<Frax_Main> {
public:
    bool MoveCup = false;
    bool prevTrackedState = false;
    Ref<Frax_AudioSystem> audioSystem;
    bool isFirstTracked = false;
    Ref<stage_menu::ImageTargetControllerCustom> arTarget;
    Ref<Node> markerFreeParent, contentObject, trackingGuide, contentSellect, contentsButton, mapKitchen;
    List<Ref<Node>> cylinderUI;
    Ref<Node> waterpouringButton;
    List<Ref<Node>> sandboxUI;
    Ref<Node> sandbox, endUI;
    Ref<Image> fadeImg;
    Ref<Node> ex1_Result;

    void Func_CheckMarkerTracked();
    void Func_MakerFound();
    void Func_ContentSelect(int index);
    void Func_CylinderContentStart();
    void Func_ContentReselect(bool isCylinder);
    void Func_SandBoxContentStart();
    void Func_ContentRePlay();
    Routine Co_FadeOut(String sceneName);
    void Func_TouchObjPosInit(Ref<Node> obj, Vec3 pos);
    void Func_ContentClose();
    void Func_ContentExperimentEnd();
    void Func_Restart() { Scenes::loadInBackground("Main"); }
    void Set_WaterInteract(bool isOn);
    void Func_ClickSound() { sound("ButtonClick"); }
    void Func_CalcClickSound() { sound("keyboard1"); }

private:
    void wake() override { Device::keepScreenOn(); }
    void start() override { run(Co_Recognition()); }
    void onDestroy() override { Device::letScreenSleep(); }
    Routine Co_Recognition();
    static void sound(const String& name);

    VQ_EXPOSE(Frax_Main, audioSystem, arTarget, markerFreeParent, contentObject, trackingGuide, contentSellect,
              contentsButton, mapKitchen, cylinderUI, waterpouringButton, sandboxUI, sandbox, endUI, fadeImg,
              ex1_Result, Func_ContentSelect, Func_CylinderContentStart, Func_ContentReselect, Func_SandBoxContentStart,
              Func_ContentRePlay, Func_ContentClose, Func_ContentExperimentEnd, Func_Restart, Set_WaterInteract,
              Func_ClickSound, Func_CalcClickSound)
};

}  // namespace vq::app::m222001061
