#pragma once

#include "common/objects/blinds.h"
#include "frameworks/manager_kit/gaze.h"
#include "frameworks/manager_kit/media.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/videos.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"

namespace vq::app::m221001059 {

using manager_kit::ClipInfo;
using manager_kit::Frax_Exit;
using manager_kit::Frax_Index;
using manager_kit::Frax_Manager_Sound;
using manager_kit::Frax_TextBox;
using manager_kit::InteractOBJ;
using manager_kit::Type_AudioClip;
using program_kit::XRRotate;

inline constexpr const char* middleScene = "m221001059_#01.Middle";
inline constexpr const char* universeScene = "m221001059_#02.SciFiCinema02";
inline constexpr const char* sunMainScene = "sunScene_Main";
inline constexpr const char* cityOutroScene = "Outtro_City_lighton";
inline constexpr const char* auroraScene = "m221001059_#04.Aurora";
inline constexpr const char* satelliteScene = "m221001059_#05.Satellite";
inline constexpr const char* spaceOutroScene = "m221001059_#06.SciFiCinema_Outtro";
inline constexpr const char* coverScene = "Cover";

enum class Contents { Chromosphere, Corona, RedFlame, Photosphere, Granulation, Sunspot, Flare };

/// The kit's program manager with the Sun lesson's own progress: seven topics, the city outro's three places, the
/// opening narration heard once, and the phenomenon chosen.
class Frax_Manager_Program : public manager_kit::Frax_Manager_Program {
public:
    enum class Quality { High = 2, Low = 3 };

    bool narrationed = false;
    List<bool> outtroClear = {false, false, false};
    Contents selectedScene = Contents::Chromosphere;
    Ref<safety_kit::Frax_Canvas_ProgramPopup> canvProg;
    bool alwayOnDisplay = false;
    Quality quality = Quality::High;

    Frax_Manager_Program();

    /// The running one, else one made from "SystemPrefabs/Manager_Program".
    static Ref<Frax_Manager_Program> Inn();

    /// 0 to 6 marks that topic; any other number clears every topic and every place of the outro.
    void Set_Sheet(int contentNum);
    void SettingInit();
    void SetPopup();
    void OffPopup();

    VQ_EXPOSE(Frax_Manager_Program, narrationed, outtroClear, selectedScene, canvProg, alwayOnDisplay, quality,
              Set_Sheet, SettingInit, SetPopup, OffPopup)
};

/// The lesson's scene managers: the kit's hooks with the two that the end popup calls, and the 0.5 s cover fade.
class Frax_SceneManager : public manager_kit::Frax_SceneManager {
public:
    virtual void Quiz_Correct() {}
    virtual void Quiz_Incorrect() {}
    virtual void Func_ReturnStart() {}
    virtual void Func_ExitApp() {}

    static Ref<Frax_SceneManager> Inn() { return findComponent<Frax_SceneManager>(); }

protected:
    static Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }
    Callback<> nextPhase() {
        return Callback<>(Owner(this), [this] { Next_Phase(); });
    }
    /// Has the program manager load `scene`.
    static void load(const String& scene);

    VQ_EXPOSE(Frax_SceneManager, Func_ReturnStart, Func_ExitApp)
};

/// Shows `cover`, fades its alpha to `alpha` in 0.5 s, then calls back.
void fadeTo(Ref<Image> cover, float alpha, Callback<> done = {});
/// Shows `cover`, fades it out in 0.5 s and hides it.
void fadeAway(Ref<Image> cover);
/// The scene's sounds: music loops on the pool, everything else plays once on a new source.
ClipInfo playMusic();
ClipInfo playEffect(int number);
ClipInfo playNarration(int number, Callback<> done = {});

/// The scene between two others: it loads what waits behind it.
class Memory_Clear : public Component {
    void start() override;

    VQ_EXPOSE(Memory_Clear)
};

/// The title: a fade from black, and the first press leaves for the universe.
class Frax_Manager_Cover : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Image> _fade2;

    static Ref<Frax_Manager_Cover> Inn() { return findComponent<Frax_Manager_Cover>(); }
    void Next_Phase() override;

private:
    void start() override { fadeAway(_fade2); }

    VQ_EXPOSE(Frax_Manager_Cover, phase, _fade2)
};

class CoverScene_Buttons : public InteractOBJ {
public:
    enum class ButtonType { Start, Tablet, HMD };
    ButtonType buttonType = ButtonType::Start;

    void Func_Enter() override;

    VQ_EXPOSE(CoverScene_Buttons, buttonType)
};

/// An answer of the end popup: yes ends, the other goes back to the start with all progress cleared.
class Frax_EndPopup : public InteractOBJ {
public:
    bool isYes = false;
    Ref<Collider> otherButton;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_EndPopup, isYes, otherButton)
};

/// Closes a popup, and shows or hides a linked object.
class Frax_PopupOff : public InteractOBJ {
public:
    enum class Event_LinkOBJ { On, Off };
    Ref<Node> target;
    Ref<Node> linkOBJ;
    Event_LinkOBJ obj_Event = Event_LinkOBJ::On;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_PopupOff, target, linkOBJ, obj_Event)
};

class Frax_ButtonOnce : public Component {
public:
    void Set_Interact();

    VQ_EXPOSE(Frax_ButtonOnce, Set_Interact)
};

/// The cinema's screen: the videos copied into the lesson's media folder, a section that repeats at a rate, and a zoom
/// about a point. A video that cannot be played is logged and called back without a picture.
class Frax_VideoController : public Component {
public:
    Ref<VideoPlayer> vpScreen;
    Ref<Node> dataRulues;
    List<String> videoName;
    int settedVideo = -1;

    void Set_Video(int videoNum, Callback<> callback = {});
    void Set_VideoWind(int64_t startValue, int64_t endValue, float rate);
    void Set_VideoParam(float pivotX, float pivotY, Vec3 scale, float zoomTime);
    void Func_ZoomReset();

private:
    void start() override {}
    Routine Func_PrepVideo(Callback<> callback);
    Routine Func_VideoRepeat(int64_t start, int64_t end);

    RoutineHandle videoRepeat;

    VQ_EXPOSE(Frax_VideoController, vpScreen, dataRulues, videoName, Func_ZoomReset)
};

/// Plays a video up to a share of its length.
class Frax_VideoPlay : public Component {
public:
    Ref<VideoPlayer> vp;

    void Set_URL(String path) { vp->setUrl(path); }
    void Set_Prepare() { vp->prepare(); }
    void Set_Play(double endposi) { run(manager_kit::playToShare(vp, endposi)); }

    VQ_EXPOSE(Frax_VideoPlay, vp, Set_URL, Set_Prepare, Set_Play)
};

/// Keeps the offset to its target that it had at the start; without one it takes the main camera, and stays unless
/// `enable` was already set.
class FollowTarget : public Component {
public:
    Ref<Node> target;
    bool enable = false;
    Vec3 playerOffset;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(FollowTarget, target, enable, playerOffset)
};

/// The black-out of the city: a dark sky, a dark phone, the light off and a narration, then a popup back.
class Frax_BlackOut : public Component {
public:
    Ref<Node> endPopup;
    List<Shared<Material>> skyboxes;
    List<Shared<Material>> phoneMats;
    Ref<MeshRenderer> phoneBody;
    Ref<Light> girlLight;

    void Set_BlackOut();
    void Func_ReloadMainButton();

private:
    Routine showPopup();
    void look(int index);

    VQ_EXPOSE(Frax_BlackOut, endPopup, skyboxes, phoneMats, phoneBody, girlLight, Set_BlackOut, Func_ReloadMainButton)
};

/// Buttons that swell to one and a half times and back, for ever.
class Frax_ButtonAttention : public Component {
public:
    List<Ref<Node>> buttons;

private:
    void start() override;

    VQ_EXPOSE(Frax_ButtonAttention, buttons)
};

/// The labels of one place of the city outro.
struct TagImage {
    List<Ref<Image>> tagIMG;

    VQ_EXPOSE(TagImage, tagIMG)
};

/// Circles its target at a distance, so many degrees a physics step.
class Orbit : public Component {
public:
    Ref<Node> target;
    Ref<Node> orbitAxis;
    float orbitSpeed = 0.1f;
    float orbitDistance = 1;

private:
    void physicsStep() override;

    VQ_EXPOSE(Orbit, target, orbitAxis, orbitSpeed, orbitDistance)
};

/// A glow that always faces its target, the main camera by default.
class SunStarGlowLookAt : public Component {
public:
    Ref<Node> target;

private:
    void start() override { update(); }
    void update() override;

    VQ_EXPOSE(SunStarGlowLookAt, target)
};

/// A ship that hovers back and forth along its local z.
class Frax_ShipMove : public Component {
    void onEnable() override;
    void onDisable() override { hobber.kill(); }

    Tween hobber;

    VQ_EXPOSE(Frax_ShipMove)
};

/// An image that travels from `startPosi` towards `endPosi` along z as its video plays.
class Frax_SubIMGMove : public Component {
public:
    Ref<Node> subIMG;
    Ref<Node> startPosi;
    Ref<Node> endPosi;
    Ref<VideoPlayer> vp;
    float valueX = 0;

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override { moveCoro.stop(); }
    Routine follow();

    RoutineHandle moveCoro;

    VQ_EXPOSE(Frax_SubIMGMove, subIMG, startPosi, endPosi, vp)
};

/// Sets the speed of its object's clips.
class ChangeAnimationSpeed : public Component {
public:
    float animSpeed = 1;

private:
    void start() override;

    VQ_EXPOSE(ChangeAnimationSpeed, animSpeed)
};

}  // namespace vq::app::m221001059
