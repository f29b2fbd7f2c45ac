#pragma once

#include "frameworks/manager_kit/program.h"
#include "frameworks/safety_kit/health_sound.h"

namespace vq::app::m222001060 {

using safety_kit::Frax_SoundManager;

/// Found among the lesson's loaded objects, never made; a second one that wakes removes its object.
template <class T>
using Frax_Singleton = safety_kit::Frax_MonoSingleton<T>;

inline constexpr const char* loadingScene = "m222001060_#_10.Loading";
inline constexpr const char* indexScene = "m222001060_#_1.Index";
inline constexpr const char* tabletStep1 = "m222001060_#_1.Tablet_Step1";
inline constexpr const char* viewerStep1 = "m222001060_#_1.VR_Step1";
inline constexpr const char* tabletStep2 = "m222001060_#_2.Tablet_Step2";
inline constexpr const char* viewerStep2 = "m222001060_#_2.VR_Step2";

/// The lesson's spine, kept across its scenes: the play mode, every scene change through the loading scene, the
/// screen fade and the way out.
class Frax_SceneManager : public manager_kit::Frax_Manager_Program {
public:
    enum class MODE { VR, Tablet };
    enum class KIND_FADE { Fade_In, Fade_Out };

    MODE PlayMode = MODE::VR;

    static Ref<Frax_SceneManager> Instance() { return findComponent<Frax_SceneManager>(); }

    void Func_Fade(Ref<Image> fadeImage, KIND_FADE kind, Callback<> action = {});
    /// Blends the image from black to clear or back in 0.5 s, then acts. The last colour set is the blend just
    /// before the end, and the image is neither shown nor hidden.
    Routine Co_Fade(Ref<Image> fadeImage, KIND_FADE kind, Callback<> action);
    /// Leaves the lesson: back to the catalogue when it runs from its package, else the application quits.
    void Func_ContentClose() { Func_Restart(); }

    VQ_EXPOSE(Frax_SceneManager, PlayMode)
};

/// The step whose scene is shown, and the clicks and narrations that interrupt what the sound manager was doing.
class StepManager : public Frax_Singleton<StepManager> {
public:
    enum class STEP { Step1, Step2 };

    STEP E_STEP = STEP::Step1;

    void Func_SetObject(Ref<Node> obj, bool isEnable) { obj->setActive(isEnable); }
    void Func_EffectClickSoundPlay(int index);
    void Func_NarrationSoundPlay(int index);

private:
    void wake() override { claimInstance(); }
    void start() override { Device::keepScreenOn(); }

    VQ_EXPOSE(StepManager, Func_EffectClickSoundPlay, Func_NarrationSoundPlay)
};

/// The title: a fade from black, then the start button leads to the index.
class Title : public Component {
public:
    Ref<Image> fadeImage;
    Ref<Node> loadingImage;
    int effectIndex = 0;

    void Button_Start();

private:
    void wake() override;

    VQ_EXPOSE(Title, fadeImage, loadingImage, effectIndex, Button_Start)
};

/// Loads the stereo device "cardboard" or "None", a frame later switches stereo rendering, then calls back.
Routine setStereo(bool isOn, Callback<> callback);

/// The index: stereo off, and the choice between the viewer and the tablet, which decides the step scenes.
class Frax_IndexSample : public Component {
public:
    enum class PlayMode { Cardboard, Tablet };

    Ref<Image> _fadeIMG;
    Ref<Node> ModePopup;
    List<Ref<Button>> modeButtons;  ///< the viewer's, then the tablet's
    PlayMode mode = PlayMode::Cardboard;

    void Set_Fade(float endValue, Callback<> callback = {});
    void Set_ModePopup(bool isOn);
    void Set_Mode(PlayMode style);
    void Func_ModeSelect();
    Routine CO_SetXR(bool isOn, Callback<> callback) { return setStereo(isOn, callback); }

private:
    void wake() override { run(CO_SetXR(false, {})); }
    void start() override;

    VQ_EXPOSE(Frax_IndexSample, _fadeIMG, ModePopup, modeButtons, mode, Set_ModePopup)
};

/// A loading step that turns stereo on and loads the waiting scene, with two buttons that change only its own mode.
class Frax_Mode : public Component {
public:
    Frax_SceneManager::MODE mode = Frax_SceneManager::MODE::VR;
    Ref<Image> fadeImage;

    void Button_VR();
    void Button_Tablet();
    void Func_ModeSelect();
    Routine CO_SetXR(bool isOn, Callback<> callback) { return setStereo(isOn, callback); }

private:
    void start() override;
    void fadeToSelect();

    VQ_EXPOSE(Frax_Mode, mode, fadeImage, Button_VR, Button_Tablet)
};

/// The loading scene: loads what waits behind it.
class Frax_MemoryClear : public Component {
    void start() override;

    VQ_EXPOSE(Frax_MemoryClear)
};

// The camera rig, the gaze and the touch.

/// The camera rig that the steps move closer and back.
class Frax_Player : public Frax_Singleton<Frax_Player> {
public:
    float speed = 2;  ///< seconds of a world move

    void Func_PlayerZoomMove(float valueY, float valueZ, float delay);
    void Func_MovePos(float pos_x, float pos_y, float pos_z);
    void Func_PlayerZoomStop() { tween::kill(node()); }

private:
    void wake() override { claimInstance(); }

    VQ_EXPOSE(Frax_Player, speed, Func_PlayerZoomMove, Func_MovePos, Func_PlayerZoomStop)
};

/// The dwell gauge: fills over `totalTime` seconds while it runs.
class Frax_VRCircle : public Frax_Singleton<Frax_VRCircle> {
public:
    Ref<Image> circleImage;
    float totalTime = 1.5f;
    bool IsVizoStatus = false;
    bool isVrStatus = false;
    float vrTimer = 0;
    Ref<Canvas> canvas_Gage;

    void Func_VIZOOn() { isVrStatus = true; }
    void Func_VIZOOff();
    void Set_Dist(float dist);
    float fill() const { return circleImage ? circleImage->fillAmount() : 0; }

private:
    void wake() override { claimInstance(); }
    void update() override;

    VQ_EXPOSE(Frax_VRCircle, circleImage, totalTime, IsVizoStatus, canvas_Gage, Func_VIZOOn, Func_VIZOOff)
};

/// Marks an object that the gaze gauge fills on.
class Frax_Interaction : public Component {
public:
    Vec3 DefaultPos, DefaultRot, DefaultScale;
    String Name;
    int index = 0;

private:
    void start() override;

    VQ_EXPOSE(Frax_Interaction, Name, index)
};

/// The ray from the middle of the view: it fills the gauge on a selectable object and, once the gauge is full, clicks
/// a button, takes an organ or opens the muscle cell. A target that comes under a still gaze waits until the view
/// moves onto it.
class Frax_RaycastHit : public Component {
public:
    RayHit hit;
    Ray ray;
    int distanceOfRay = 50;

private:
    void update() override;

    GazeOnset onset_;

    VQ_EXPOSE(Frax_RaycastHit, distanceOfRay)
};

/// Moves an organ tagged "InteractionOrgans" under the finger, keeping its depth and the grip point.
class Frax_DragDrop : public Component {
public:
    Ref<Node> target;
    Vec3 ScreenSpace;
    Vec3 Offset;
    bool IsTouchState = false;
    int Value = 0;
    Vec3 defaultposition;

private:
    void start() override { defaultposition = node().localPosition(); }
    void update() override;

    VQ_EXPOSE(Frax_DragDrop, Value)
};

/// On the tablet, two fingers or the arrow keys change the camera's field of view; in step 1 the backdrop grows with
/// it. A viewer's lenses fix what each eye takes in, and a narrower view there would leave the cards wider than an eye.
class TouchZoom : public Component {
public:
    float m_fOldToucDis = 0;
    float m_fFieldOfView = 0;

private:
    void update() override;

    VQ_EXPOSE(TouchZoom)
};

inline Ref<Frax_SoundManager> sound() { return Frax_SoundManager::Instance(); }
inline Ref<Frax_SceneManager> manager() { return Frax_SceneManager::Instance(); }

/// Effect clip `index`, once, at full volume.
inline void effect(int index) {
    if (const Ref<Frax_SoundManager> s = sound()) s->Func_EffectPlay(index);
}

}  // namespace vq::app::m222001060
