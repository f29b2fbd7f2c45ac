#pragma once

#include "engine/physics/handlers.h"
#include "frameworks/safety_kit/camera_sound.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/quality.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/settings.h"
#include "frameworks/safety_kit/texts.h"

/// The ship evacuation: news of ship disasters and the safety guide, the approach to the ship, the tour of the
/// cabins with the life jacket, the ship listing with red lights, the floor passage, and the deck with the throw of
/// the life preserver, the jump into the sea, the swim and the rescue; then a closing summary.
namespace vq::app::c000300110 {

using namespace safety_kit;
using Playstyle = Frax_Manager_Program::Playstyle;

/// The ship's screen groups, by their place in `Frax_CanvasController::group_UI` (9 and 10 are two more panels).
enum class Group { MyCondition, Shipboard, SwimmingBoard, EndPopup, LearnBoard, JoyStick, LifeJaket, Fade, Fade2 };

/// Narration n played once; its length, or -1 when it could not be played.
inline float narrate(int n, bool instant = false) { return Frax_ManagerSound::narrate(n, instant); }
inline void effect(int n, bool instant = false, bool once = true) { Frax_ManagerSound::effect(n, instant, once); }
inline void stopSounds() { Frax_ManagerSound::stopSounds(); }
void groups(const List<int>& which, bool on);
void group(Group which, bool on);
void fade(Group which, float alpha, float seconds, Callback<> after = {});
Ref<Node> groupNode(int which);
Ref<Frax_Manager_Program> program();
/// The experience is played in the stereo viewer.
bool viewerPlay();
/// The lesson's way out: from any scene straight back to "#00.Index 1", from there out of the lesson.
void exitRule();

/// Shakes its target at full strength, then dying away, and tips it a little; the device vibrates.
class Shake : public Component {
public:
    Ref<Node> shakeTarget;  ///< empty: the main camera
    float shake_Time = 2;
    Vec3 strenth{0.8f, 0.3f, 0.2f};
    int vibrato = 10, remainderVibrato = 10;
    float fadeTiming = 0.7f;  ///< the share of the time at full strength
    Vec3 tilt{0, 180, 2};     ///< world angles the target leans to, degrees: the scene's heading with a list

    void ShakeStart(float _shakeTime, Vec3 _strenth, bool _isForce);
    void ShakeEnd() { shaker.kill(); }

private:
    void start() override;
    Tween shaker;
    float real_Shake_Time = 0, remainderTime = 0;
    VQ_EXPOSE(Shake, shakeTarget, shake_Time, strenth, vibrato, remainderVibrato, fadeTiming, tilt, ShakeStart,
              ShakeEnd)
};

/// An event counter kept beside the ship's shake; its waits are started by no step of the lesson.
class Manger_Event : public UniqueComponent<Manger_Event, sceneSingleton> {
public:
    int nowPase = 0, incorrectPase = 0;
    static Ref<Manger_Event> Inn() { return find(); }
    void SetEvent(int) {}
    Routine Next_Pase(float waitTime);
    Routine QuekeWait(float time);
    VQ_EXPOSE(Manger_Event, nowPase, incorrectPase)
};

/// Bobs `target` up to `yoyogab`'s height and back for ever; scenario steps pause and restart it.
class Add : public Component {
public:
    Ref<Node> yoyogab;
    float duration = 1;
    Ref<Node> target;
    void Func_StartYoYo();
    void Func_ReStartYoYo();
    void Func_StopYoYo();

private:
    void start() override { Func_StartYoYo(); }
    VQ_EXPOSE(Add, yoyogab, duration, target, Func_StartYoYo, Func_ReStartYoYo, Func_StopYoYo)
};

/// Pauses the bobbing of whatever enters it.
class Frax_StopYoYo : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;
    VQ_EXPOSE(Frax_StopYoYo)
};

/// Turns without end, a quarter at a time.
class Frax_RotateObj : public Component {
public:
    float duration = 4;
    float _a = 0;

private:
    void start() override { run(spin()); }
    Routine spin();
    VQ_EXPOSE(Frax_RotateObj, duration, _a)
};

/// The walk button: while it is held the player walks where the camera looks, level with the deck.
class Frax_Test : public Component {
public:
    Ref<Node> playerCamera;
    float speed = 2;
    bool isClick = false;
    Ref<AudioSource> mySource;
    bool isOverCheck = false;
    void Func_BtnDown();
    void Func_BtnUp();
    void Func_StopMove() { Func_BtnUp(); }

private:
    void update() override;
    VQ_EXPOSE(Frax_Test, playerCamera, speed, isClick, mySource, isOverCheck, Func_BtnDown, Func_BtnUp, Func_StopMove)
};

/// The five-segment escape timer: a segment turns red every two seconds, and after the fifth the time is up.
class Frax_TimeBar : public Component {
public:
    float timer = 0;
    List<Ref<Image>> temeBar;

private:
    void start() override { run(count()); }
    Routine count();
    void warn();
    bool once = false;
    VQ_EXPOSE(Frax_TimeBar, timer, temeBar)
};

/// Flashes its pictures one after the other.
class Frax_Blink : public Component {
public:
    List<Ref<Node>> pictures;
    float interval = 0.5f;

private:
    void onEnable() override { run(blink()); }
    Routine blink();
    VQ_EXPOSE(Frax_Blink, pictures, interval)
};

/// The guide character: a jump to the first point of its path, and back to where it stood.
class Frax_MriMove : public Component {
public:
    List<Ref<Node>> MovePath;  ///< entry 0 is where it jumps to
    Vec3 myTr;                 ///< where it stood as it started
    float _jumpPower = 0.3f, _duration = 0.8f;
    void Func_Move();
    void Func_resetMari();

private:
    void start() override { myTr = node().position(); }
    VQ_EXPOSE(Frax_MriMove, MovePath, _jumpPower, _duration, Func_Move, Func_resetMari)
};

/// The button manager: restart, exit, the swimming board and the life jacket's equip button.
class Frax_BtnManager : public UniqueComponent<Frax_BtnManager, sceneSingleton> {
public:
    Ref<Node> Player;
    bool isVR = false;
    bool NarTriger = false, NarTriger_2 = false;
    static inline bool LifeJaketEquipTriger = false;  ///< the jacket is buckled; read on the deck
    /// The program's game state: a restart from the end begins the interior at the life jacket.
    enum class GameState { Start, ReStart };
    static inline PerLesson<GameState> gameState;

    static Ref<Frax_BtnManager> Inn() { return find(); }
    void Func_Restart();
    void Func_EnsReStart();
    void Func_BtnFree();
    void Func_BtnSuv();
    void Func_BtnFinish(int setNum);
    void Func_BtnKifeJaketEquip();
    void Func_Continue(int ContinueNu);
    void Func_Exit();

private:
    void restart(bool again);
    VQ_EXPOSE(Frax_BtnManager, Player, isVR, Func_Restart, Func_EnsReStart, Func_BtnFree, Func_BtnSuv, Func_BtnFinish,
              Func_BtnKifeJaketEquip, Func_Continue, Func_Exit)
};

// --- What the pupil picks ---

class Interact_BtnSwimming : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Interact_BtnSwimming)
};
class Interact_LastBtn : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Interact_LastBtn)
};
/// A jacket part: the next buckling step once the last animation has played.
class Interact_LifeJaketBeokeul : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Interact_LifeJaketBeokeul)
};
class Interact_LifePreserver : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Interact_LifePreserver)
};
class Interact_ModeBtn : public InteractOBJ {
public:
    enum class BtnType { Gyro, Joystic };
    BtnType Type = BtnType::Gyro;

private:
    void Func_Enter() override;
    VQ_EXPOSE(Interact_ModeBtn, Type)
};
/// The safety guide's page buttons.
class Interact_SafeBtn : public InteractOBJ {
public:
    enum class BtnType { A, B, C, D, E };
    Ref<Node> SafetyGuid;
    BtnType Type = BtnType::A;

private:
    void Func_Enter() override;
    VQ_EXPOSE(Interact_SafeBtn, SafetyGuid, Type)
};
class Interact_StartOffUI : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Interact_StartOffUI)
};
class Intract_LifeJaketAccebt : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Intract_LifeJaketAccebt)
};
class Intract_LifeJaketAccebt1 : public InteractOBJ {
    void Func_Enter() override;
    VQ_EXPOSE(Intract_LifeJaketAccebt1)
};
/// A gaze button of the viewer scenes.
class Intract_VR_UIBtn : public InteractOBJ {
public:
    int btnNum = 0, continuNum = 0;

private:
    void Func_Enter() override;
    VQ_EXPOSE(Intract_VR_UIBtn, btnNum, continuNum)
};
/// Opens the lesson's video of this scene.
class Interact_VideoBtn : public InteractOBJ {
public:
    String videoScene;

private:
    void Func_Enter() override { Scenes::load(videoScene); }
    VQ_EXPOSE(Interact_VideoBtn, videoScene)
};

/// Closes a board and lets the pupil walk; in the viewer it walks the player to a point.
class Interact_Offui : public InteractOBJ {
public:
    Ref<Frax_Test> gpTest;  ///< its walk is let go again
    int vRSwitch = 0;

private:
    void Func_Enter() override;
    VQ_EXPOSE(Interact_Offui, gpTest, vRSwitch)
};

}  // namespace vq::app::c000300110
