#pragma once

#include "engine/physics/handlers.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/settings.h"
#include "frameworks/safety_kit/singletons.h"

/// Getting out of a building safely: an escalator that stops suddenly, an elevator that stops in a fire, and the
/// escape from an upper floor with a descent device, in one scene, on the tablet or in the viewer; then a summary.
namespace vq::app::c000300109 {

using safety_kit::VRCircle;
using safety_kit::XRRotate;

using safety_kit::OnceSingleton;
using safety_kit::Singleton;

inline constexpr const char* indexScene = "#01.New Index";
inline constexpr const char* tabletScene = "Escalator";
inline constexpr const char* viewerScene = "EscalatorVR";
/// The stereo scenario scene is running.
bool inVR();
/// The handheld scenario scene itself (a few steps ask for this name rather than "not VR").
bool inTabletScene();

/// The first object of that name in the loaded scenes, inactive or not.
Ref<Node> findAnywhere(const String& name);
/// The scenes of the lesson, for the back key.
bool isLessonScene(const String& name);

/// Music, narrations and effects by key; each key is one clip of that name in the lesson's package.
class Sound_Manager : public Component {
public:
    Ref<AudioSource> BGM_Audio, Voice_Audio, Water_Audio, EffectSound, WalkSound, BGMSound, EscalatorSound;
    Shared<AudioClip> Water_AudioClip;

    // Carried across the lesson's scenes.
    String Quality = "High";
    bool IsSettingAlertActive = false;
    bool IsBackBtnClick = false;
    bool IsVRMode = false;

    /// The live one, else the first in the scenes, else a new object "Sound_Manager".
    static Ref<Sound_Manager> In();

    void Play(String _name);
    void PlayNew(String _name);
    void PlayWater(String _name);
    void BGM(String _name, float start);
    bool isVoice(String _name);
    void WalkingStart() { loopOn(WalkSound, "walk", 0); }
    void BGMSoundStart() { loopOn(BGMSound, "200129-49", 0); }
    void EscalatorSoundStart() { loopOn(EscalatorSound, "200129-51", 0); }
    void WalkingStop();
    void EscalatorSoundStop();
    void BGMSoundStop();
    void BGM_Stop();
    void BGM_Play();
    void Audio_Stop();
    void Stop();
    void Fade_BGM(float _volume, float _duration);
    void Set_Volume(String _type, float _volume);
    void Voice(String _text);
    /// The word of the quality level that the settings window applied from "Setting.txt" (a missing or empty file
    /// is written afresh) or saved last.
    void refreshQuality();

private:
    void wake() override;
    void start() override;
    /// The clip of that key, or none (logged) when the package has no such clip.
    static Shared<AudioClip> clipOf(const String& key);
    void loopOn(Ref<AudioSource> source, const String& key, float start);

    static inline Ref<Sound_Manager> registered_;

    VQ_EXPOSE(Sound_Manager, Quality, IsSettingAlertActive, IsBackBtnClick, IsVRMode, Play, PlayNew, PlayWater, BGM,
              WalkingStart, BGMSoundStart, EscalatorSoundStart, WalkingStop, EscalatorSoundStop, BGMSoundStop, BGM_Stop,
              BGM_Play, Audio_Stop, Stop, Fade_BGM, Set_Volume, Voice)
};

/// Plays a key on the lesson's sound manager.
void play(const String& key);

/// The run-long manager: the back key, the stereo switch, waiting for a click, the touchpad toggle and a delayed call.
class Game_Manager : public Singleton<Game_Manager> {
public:
    bool isNeedSetting = true;
    bool IsClick = false;
    Callback<> WaitFunc;

    Routine Set_XR(bool _isOn);
    /// Waits for a click on an object of that name (or, in the viewer, any completed gaze choice), then calls back.
    Routine Click_Tick(Ref<Node> ClickedObject, Callback<> ClickedEvent);
    void Start_ClickAction() { IsClick = true; }
    void EnableJoystick();
    void Wait_Function(float _wait, Callback<> _func);
    void Load_Scene(String _sceneName) { Scenes::load(_sceneName); }

private:
    void update() override;
    Routine waitThenCall(float seconds);

    VQ_EXPOSE(Game_Manager, isNeedSetting, Start_ClickAction, EnableJoystick, Load_Scene)
};

/// Waits for a click on `object` through the game manager, hosted on `host`.
void whenClicked(Component& host, Ref<Node> object, Callback<> then);
/// Head tracking of the main camera's rotator.
void setTracking(bool on);

/// What the finger went down on, and where the pointer's ray meets the drag plane.
class Touch_Manager : public OnceSingleton<Touch_Manager> {
public:
    Ref<Node> Target;
    bool IsDown = false;
    Vec3 TouchPosition;
    Ref<Node> Plane;

    Ref<Node> GetTouchedObject() const;
    Ref<Node> GetTouchedObject2D() const;

private:
    void update() override;
    List<RayHit> hitsUnderPointer() const;

    VQ_EXPOSE(Touch_Manager, Plane)
};

/// The lesson canvas of each scene: its fade to and from black and its information line.
class Canvas_Manager : public OnceSingleton<Canvas_Manager> {
public:
    Ref<Image> White_Screen;
    Ref<Node> InfoText;  ///< its first child holds the text

    void Fadeout_Screen();
    void Fadein_Screen();
    void ButtonGlow(Ref<Node> Button, Shared<Texture> GlowSprite);
    void BackButton();

    VQ_EXPOSE(Canvas_Manager, White_Screen, InfoText, Fadeout_Screen, Fadein_Screen, BackButton)
};

/// Shows the information line with `text`, or hides it.
void infoLine(const String& text);
void hideInfoLine();
void fadeOut();
void fadeIn();

/// Loads a scene once the index's fade has reached black.
class LoadScene : public Component {
public:
    void Load(String scene_name) { run(loadAfterFade(scene_name)); }

private:
    Routine loadAfterFade(String scene_name);
    VQ_EXPOSE(LoadScene, Load)
};

/// The index: think, experience (in the viewer or on the tablet) and organise, with the settings window.
class Frax_Index : public OnceSingleton<Frax_Index> {
public:
    enum class KIND_FADE { Fade_In, Fade_Out };
    enum class KIND_MODE { VR, Tablet };

    Ref<Node> Manager_Setting;
    KIND_MODE mode = KIND_MODE::VR;
    Ref<Node> anotherButton, modeButton, playButton;
    Ref<Image> fadeImage;
    float fadetime = 0.5f;  ///< seconds of one fade, and the loader's wait
    Ref<Node> Main;

    void Button_Play();
    void Button_Think();
    void Button_Organize();
    void Button_VR();
    void Button_Tablet();
    void Func_Fade(KIND_FADE _kind, Callback<> _action = {}) { run(Co_Fade(_kind, _action)); }
    void Func_AfterFade() { logInfo("Fade End"); }
    void Func_AfterFade_Mode();

private:
    void wake() override;
    void start() override;
    Routine Co_Fade(KIND_FADE _kind, Callback<> _action);
    void leaveFor(const String& scene, bool forMode);

    bool IsVROnce = false, IsTabletOnce = false;

    VQ_EXPOSE(Frax_Index, Manager_Setting, anotherButton, modeButton, playButton, fadeImage, fadetime, Main,
              Button_Play, Button_Think, Button_Organize, Button_VR, Button_Tablet, Func_AfterFade, Func_AfterFade_Mode)
};

/// A guide panel before the viewer: two pages.
class Frax_LearnCardboard : public Component {
public:
    List<Ref<Node>> learnText;
    Ref<Node> background;
    void CallVR();
    void Next_Text();

private:
    void Set_Anim();
    VQ_EXPOSE(Frax_LearnCardboard, learnText, background, CallVR, Next_Text)
};

/// A guide panel before the tablet.
class Frax_LearnTablet : public Component {
public:
    Ref<Node> background;
    void CallTablet();

private:
    void Set_Anim();
    VQ_EXPOSE(Frax_LearnTablet, background, CallTablet)
};

/// Closes a guide panel.
class Frax_EndLearn : public Component {
public:
    Ref<Node> background, contentTrans;
    void Load_NextScene();
    VQ_EXPOSE(Frax_EndLearn, background, contentTrans, Load_NextScene)
};

/// Something the gaze can choose. Once chosen it stays chosen until a step makes it choosable again.
class VIZO_Interaction : public Component {
public:
    bool IsActive = false;
    Ref<Node> ToObject;
    String _Message;

    VQ_EXPOSE(VIZO_Interaction, IsActive, ToObject, _Message)
};

/// Makes a gaze trigger choosable again.
void rearm(Ref<Node> object);

/// The gaze pointer: the ring fills while the view rests on a choosable trigger and chooses it when full.
class Frax_RaycastHit : public Component {
public:
    int distanceOfRay = 5;
    RayHit hit;

private:
    void update() override;
    GazeOnset onset_;
    VQ_EXPOSE(Frax_RaycastHit, distanceOfRay)
};

/// Lifts the gaze ring's block.
class Interaction : public Component {
public:
    void Func_NextChapter();
    VQ_EXPOSE(Interaction, Func_NextChapter)
};

/// The intro video: a release anywhere pauses or resumes it, with a fading icon; its end shows the end alert.
class IntroVideo : public OnceSingleton<IntroVideo> {
public:
    Ref<Node> EndVideoAlert, pauseButton, rePlayButton, background;
    bool isPause = true;

    void EndEvent();
    void Replay();

private:
    void start() override;
    void update() override;
    void icon(Ref<Node> which);
    Ref<VideoPlayer> Intro;

    VQ_EXPOSE(IntroVideo, EndVideoAlert, pauseButton, rePlayButton, background, Replay)
};

/// The buttons of the video scene.
class IntroUI_Manager : public OnceSingleton<IntroUI_Manager> {
public:
    void ReplayVideo();
    void ExitVideo();
    void BtnClick();
    void BtnDown() {}
    void BtnUp() {}

    VQ_EXPOSE(IntroUI_Manager, ReplayVideo, ExitVideo, BtnClick, BtnDown, BtnUp)
};

/// A knob that follows the finger within `Radius` of its rest and jumps back when let go.
class TouchStick : public Component {
public:
    Ref<Camera> _Camera;
    float Radius = 1;
    Vec3 Init_Pos;

private:
    void start() override { Init_Pos = node().position(); }
    void update() override;
    VQ_EXPOSE(TouchStick, _Camera, Radius)
};

/// The summary: two narrated panels, the photos, and the search for seven children in a large store.
class TheoremUI_Manager : public OnceSingleton<TheoremUI_Manager> {
public:
    Ref<Node> MUF, Suf, LargeMartInstructions, FindAllChildren;
    List<Ref<Node>> Photo;
    Ref<Node> Image;

    void StartBtn();
    void Restart();
    void Exit();
    void BackButton();
    Routine InOrderPhoto();

private:
    void wake() override;
    void start() override { run(present()); }
    Routine present();

    VQ_EXPOSE(TheoremUI_Manager, Photo, Image, StartBtn, Restart, Exit, BackButton)
};

/// One child figure to find.
class Child : public Component {
public:
    String Name;
    String Content;
    bool IsClicked = false;
    void Click();

private:
    void wake() override { Name = node().name(); }
    VQ_EXPOSE(Child, Content, IsClicked, Click)
};

/// Counts the children found; all seven end the search.
class FindAllChildren : public OnceSingleton<FindAllChildren> {
public:
    List<Ref<Node>> childs;
    Ref<Node> FindAllChildComp;
    int Length = 0;
    int AllClickCount = 0;

    void ClickGlobal();

private:
    void wake() override;
    Routine complete();
    VQ_EXPOSE(FindAllChildren, FindAllChildComp, AllClickCount)
};

}  // namespace vq::app::c000300109
