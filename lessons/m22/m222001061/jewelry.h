#pragma once

#include "frameworks/stage_menu/tracking.h"
#include "shell/core/unique_component.h"

namespace vq::app::m222001061 {

/// One per scene: found, else made on an object of the class's full name; several are reported and the first used;
/// nothing once the application quits.
template <class T>
using Frax_MonoSingleton = UniqueComponent<T, shellSingleton>;

inline constexpr const char* contentScene = "m222001061_content";

/// Background music, effects and narration, each on its own source, with clips found by name.
class Frax_AudioSystem : public Component {
public:
    List<Shared<AudioClip>> audioClipList;
    Ref<AudioSource> backgroundAudioSource, soundAudioSource, voiceAudioSource;
    bool whenVoicePlayAnotherVolumeDecrease = false;
    float decreaseVolume = 0;
    float defaultBackgroundVolume = 0.5f, defaultSoundVolume = 1, defaultVoiceVolume = 1;

    void Func_InitAudioSystem();
    Shared<AudioClip> Func_GetAudioClip(const String& clipName) const;
    void Func_PlayBGM(String clipName);
    void Func_StopBGM() { backgroundAudioSource->stop(); }
    void Func_PlaySound(String clipName);
    void Func_StopSound() { soundAudioSource->stop(); }
    void Func_PlayVoice(String clipName, Callback<> playEndEvent = {});
    void Func_StopVoice() { voiceAudioSource->stop(); }
    void Func_ButtonClick() { Func_PlaySound("ButtonClick"); }
    void Func_Waterdrop() { Func_PlaySound("water_drop"); }

private:
    void wake() override { Func_InitAudioSystem(); }
    Routine Co_VolumeDecrease(Ref<AudioSource> decreaseAudioSource, Ref<AudioSource> playAudioSource);
    Routine Co_CheckAudioEnd(Shared<AudioClip> checkClip, Ref<AudioSource> playAudioSource, Callback<> endEvent);

    VQ_EXPOSE(Frax_AudioSystem, audioClipList, backgroundAudioSource, soundAudioSource, voiceAudioSource,
              whenVoicePlayAnotherVolumeDecrease, decreaseVolume, defaultBackgroundVolume, defaultSoundVolume,
              defaultVoiceVolume, Func_PlayBGM, Func_StopBGM, Func_PlaySound, Func_StopSound, Func_StopVoice,
              Func_ButtonClick, Func_Waterdrop)
};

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
