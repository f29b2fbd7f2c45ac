#pragma once

#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/quality.h"
#include "lessons/c00/c000300108/pages.h"

/// The riverside, where the pupil picks footwear, visits three areas and tries the rescues.
namespace vq::app::c000300108 {

/// True in the two viewer scenes of the riverside.
bool isVRScene();
/// Stereo off, and the viewer no longer chosen, before the pupil goes back to the index.
void leaveTheViewer();

class Frax_UIEventManager;
class Frax_Record;
class Frax_SaveBySwimming;
class Frax_TrowManager;

/// The hub of a riverside scene: its sounds and music, the tablet controls, the fall warnings with their popups, the
/// dimming, the under-water light, the replay and the exit.
class Frax_WaterManager : public UniqueComponent<Frax_WaterManager, sceneSingleton> {
public:
    int nowEventNum = 0;  ///< the footwear: 1 flippers, 2 sandals, 3 aqua shoes, 4 bare feet
    float duration = 4;
    Ref<Node> players, playerCamera, moveButton, joystickButton;
    Quat originRot;
    Ref<Node> ResetCamera;
    Ref<AudioSource> audioSuourceControl, BGMSourceControl;
    Ref<Node> MainCamera, realPlayer;
    List<Ref<Image>> FadeImg;
    Ref<Node> CanvasPosCanvas;  ///< the viewer's warning panel goes under it, at the area's anchor
    Ref<Node> waterFallUiPos, safeWaterUiPos, deepWaterUiPos;
    Ref<Node> completeButton;
    List<Ref<Node>> warningPopup;  ///< the stumble's, the fall's, the bare feet's
    Ref<LifeController> lc;
    Ref<Node> blood;
    Color defaultSceneLight, waterSceneLight, defaultFogLight, waterFogLight, defaultLight, waterLight;
    Ref<Light> light;
    int fogStartDistance = 0, fogEndDistance = 8, defaultStartDistance = 30, defaultEndDistance = 200;
    Ref<Node> joystickParent;

    static Ref<Frax_WaterManager> Inn() { return find(); }

    void ClickButton(int _x);
    void Func_PlayTypeCheck(bool _check);
    void JoystickControl(int _i);
    void EffectSound(int _i);
    void NarrationsSound(int _i);
    void BGMSound(int _i);
    void Func_ClickAudio();
    void Kwang();
    void BGMConL() { setMusic(0.1f); }
    void BGMConH() { setMusic(0.25f); }
    void Func_Warning();
    void Func_VRWarning();
    void WarningPopup1() { popup(22, 0); }
    void WarningPopup2() { popup(23, 1); }
    void WarningPopup3() { popup(23, 2); }
    Routine Abled1(float waitTime);
    Routine Abled2(float waitTime);
    void FadeOutIn();
    void OriginRot();
    void Func_WaterLight();
    void Func_DefaultLight();
    void ReloadScene();
    void ExitGame();
    void Func_FalseSet();

private:
    /// The back key: stereo off, then the index.
    void update() override;
    void setMusic(float volume);
    void popup(int narration, int shown);
    /// The warning's common steps: controls off, music down, the alarm.
    void warningStart();
    void fall(const Ref<Node>& rig);
    void stumble(const Ref<Node>& rig, bool recoverOnRig);
    Ref<Frax_UIEventManager> events() const;

    VQ_EXPOSE(Frax_WaterManager, nowEventNum, duration, players, playerCamera, moveButton, joystickButton, ResetCamera,
              audioSuourceControl, BGMSourceControl, MainCamera, realPlayer, FadeImg, completeButton, warningPopup, lc,
              CanvasPosCanvas, waterFallUiPos, safeWaterUiPos, deepWaterUiPos, blood, defaultSceneLight,
              waterSceneLight, defaultFogLight, waterFogLight, defaultLight, waterLight, light, fogStartDistance,
              fogEndDistance, defaultStartDistance, defaultEndDistance, joystickParent, ClickButton, Func_PlayTypeCheck,
              JoystickControl, EffectSound, NarrationsSound, BGMSound, Func_ClickAudio, Kwang, BGMConL, BGMConH,
              Func_Warning, Func_VRWarning, WarningPopup1, WarningPopup2, WarningPopup3, FadeOutIn, OriginRot,
              Func_WaterLight, Func_DefaultLight, ReloadScene, ExitGame, Func_FalseSet)
};

/// The riverside's buttons, and the flags of the areas and rescues done.
class Frax_UIEventManager : public UniqueComponent<Frax_UIEventManager, sceneSingleton> {
public:
    Ref<Node> player;
    Ref<Node> playerCamera, realCamera;  ///< the viewer's camera rig and the camera in it
    Ref<Node> playerResetPos, resetCameraParent;
    Ref<Node> joystick;
    List<Ref<Node>> UI;  ///< 1 footwear, 2 walk and warning, 3 after the warning, 4 rescue choice, 5 and 6 rescues, 8
                         ///< the clothes' failure
    Ref<Node> flippers, sandals, aquaShoes, foot;
    Ref<Node> flippersGlow, sandalsGlow, aquaShoesGlow, footGlow;
    Ref<Node> deepWaterPos, safeWaterPos, WaterFallPos;
    Ref<Node> deepCol, safeCol1, safeCol2, waterFallCol;
    Ref<Node> deepPosUI, safePosUI, waterFallPosUI;
    Ref<Node> saveBySwimCamera, clothesFailUI, clothesNpc, helpNpc;
    Ref<Node> freeMoveButton, HelpmeManObstacleGroup;
    Ref<Node> wavingPoint;
    List<Ref<Node>> vrDeepwaterPos, vrSafewaterPos, vrWaterfallPos;  ///< the viewer's walk targets per area
    Ref<Node> VRdeepwaterUI, VRsafewaterUI, VRwaterfallUI;
    Ref<Image> swim_fade;
    Ref<Node> waterFall_blood, vrClothes;
    Ref<Node> shoutMan, recordBoardUI;
    Ref<Frax_Record> recordMaanger;
    Ref<Node> Popup, setting_Fade;
    Ref<AutomaticQualitySetting> setting;
    Ref<Frax_SaveBySwimming> swim;
    Ref<Node> swimPos;
    Ref<Frax_TrowManager> lifetool;
    Ref<Manager_Sound> soundManager;
    Ref<AudioSource> moveAudio;
    Shared<AudioClip> saveClip;
    Ref<Frax_WaterManager> waterManager;
    bool deep = false, safe = false, waterfall = false;
    bool tube = false, rope = false, record = false;
    bool falldown = false;
    bool vrDeepwater = false, vrSafewater = false, vrWaterfall = false;

    static Ref<Frax_UIEventManager> Inn() { return find(); }

    void Button_OneofFour_1() { chooseShoes(1); }
    void Button_OneofFour_2() { chooseShoes(2); }
    void Button_OneofFour_3() { chooseShoes(3); }
    void Button_OneofFour_4() { chooseShoes(4); }
    void Button_ShoesPick();
    void Button_AquaShoesPick();
    void Button_NormalShoesPick();
    void Button_NoShoesPick() { Button_NormalShoesPick(); }
    void Button_GoingEvent();
    void Button_ShoesRePlay();
    void Button_DeepWater();
    void Button_Safe();
    void Button_WaterFall();
    void Button_VRDeepWater();
    void Button_VRSafeWater();
    void Button_VRWaterfall();
    void Button_Oneofthree_1();
    void Button_Oneofthree_2();
    void Button_Oneofthree_3();
    void Button_VROneofthree2();
    void Button_VROneofthree2Fail();
    void Button_FailClothes();
    void Button_VROneofthree3();
    void Button_VROneofthree3_2();
    void Button_SaveBySwimming();
    Routine swimming(float time);
    void Func_WaterDown();
    void FadeInOutInWater();
    void Button_SwimEnd();
    void Button_RecordButtonDown();
    void Button_RecordButtonUp();
    void Button_RecordPlay();
    void Button_Replay();
    void Button_Exit();
    void Func_GoIndex();
    void Button_Setting();
    void Button_Progress();

private:
    void start() override { waterManager = Frax_WaterManager::Inn(); }
    void chooseShoes(int _number);
    void afterWarning();
    /// Shows the markers of the areas still open and hides `_own`.
    void openMarkers(bool _done1, Ref<Node> _marker1, bool _done2, Ref<Node> _marker2, Ref<Node> _own);
    void areaDone();
    /// The viewer's completion of an area: the pupil back at the start, the area's own completion, one more done.
    void vrAreaDone(void (Frax_UIEventManager::*done)(), const Ref<Node>& panel);
    void setAgent(bool on);
    static void show(const List<Ref<Node>>& _list, int _index, bool _on);

    VQ_EXPOSE(Frax_UIEventManager, player, playerCamera, realCamera, playerResetPos, resetCameraParent, joystick, UI,
              flippers, sandals, aquaShoes, foot, flippersGlow, sandalsGlow, aquaShoesGlow, footGlow, deepWaterPos,
              safeWaterPos, WaterFallPos, deepCol, safeCol1, safeCol2, waterFallCol, deepPosUI, safePosUI,
              waterFallPosUI, saveBySwimCamera, clothesFailUI, clothesNpc, helpNpc, freeMoveButton,
              HelpmeManObstacleGroup, wavingPoint, vrDeepwaterPos, vrSafewaterPos, vrWaterfallPos, VRdeepwaterUI,
              VRsafewaterUI, VRwaterfallUI, swim_fade, waterFall_blood, vrClothes, shoutMan, recordBoardUI,
              recordMaanger, Popup, setting_Fade, setting, swim, swimPos, lifetool, soundManager, moveAudio,
              Button_OneofFour_1, Button_OneofFour_2, Button_OneofFour_3, Button_OneofFour_4, Button_ShoesPick,
              Button_AquaShoesPick, Button_NormalShoesPick, Button_NoShoesPick, Button_DeepWater, Button_GoingEvent,
              Button_ShoesRePlay, Button_Safe, Button_WaterFall, Button_VRDeepWater, Button_VRSafeWater,
              Button_VRWaterfall, Button_Oneofthree_1, Button_Oneofthree_2, Button_Oneofthree_3, Button_VROneofthree2,
              Button_VROneofthree2Fail, Button_FailClothes, Button_VROneofthree3, Button_VROneofthree3_2,
              Button_SaveBySwimming, Func_WaterDown, FadeInOutInWater, Button_SwimEnd, Button_RecordButtonDown,
              Button_RecordButtonUp, Button_RecordPlay, Button_Replay, Button_Exit, Func_GoIndex, Button_Setting,
              Button_Progress)
};

}  // namespace vq::app::c000300108
