#pragma once

#include "lessons/c00/c000300106/lab.h"

namespace vq::app::c000300106 {

/// The buttons of the laboratory's world-space panels.
class Interact_UI : public InteractOBJ {
public:
    enum class ButtonType {
        Boil_Water,
        Make_Toothpaste,
        Increase_Phase,
        Button_Quiz,
        Button_Restart,
        Button_Continue,
        AppExit,
        AppRestart,
        OtherChapter
    };
    ButtonType buttonType = ButtonType::Increase_Phase;
    bool isCorrect = false;

    void Func_Enter() override;
    void Func_Exit() override;

    VQ_EXPOSE(Interact_UI, buttonType, isCorrect)
};

/// A piece of protective equipment: it flies to the pupil and is worn.
class Interact_Equip : public InteractOBJ {
public:
    enum class Equip { Goggles, Coat, Gloves };
    Equip equipType = Equip::Goggles;
    List<Ref<Collider>> linkOBJ;

    void Func_Enter() override;
    void Set_EquipSound(int _equipNum);

    VQ_EXPOSE(Interact_Equip, equipType, linkOBJ)
};

/// The boiling set: lamp, lid, beaker, trivet, match and tongs.
class Interact_BoilOBJ : public InteractOBJ {
public:
    enum class BoilOBJ { Alcohol_Lamp, Lip, Beaker, Trivet, Toch, Tongs };
    BoilOBJ objType = BoilOBJ::Alcohol_Lamp;
    List<Ref<Node>> requireOBJ;
    int interactCount = 0;

    void Func_Enter() override;
    void Func_Exit() override;
    void OutlineFlicker();
    void OutlineOff();

    VQ_EXPOSE(Interact_BoilOBJ, objType, requireOBJ)
};

/// The water basin, the extinguisher and the sand box of the lamp fire.
class Interact_Antifire : public InteractOBJ {
public:
    enum class ObjectType { Water, Extinguisher, SandBox };
    ObjectType objType = ObjectType::Water;
    int InterCount = 0;
    Ref<Particles> waterP;
    Ref<LiquidVolumeAnimator> lva;
    Ref<Node> readyPosi, equipPosi;
    Ref<Node> firePin, tube, handle;
    Ref<Node> antiFireSmoke;
    Ref<Node> fires;
    Ref<Animator> fireAnim;
    Ref<Image> extingDescIMG;
    List<Shared<Texture>> descIMG;
    Ref<Node> DummyOBJ;
    Ref<Node> npcDodgePosis;
    int extingPhase = 0;
    Ref<Node> goal;
    Ref<Node> mainPosi;
    bool goalTracking = false;
    List<Ref<Particles>> lampFirePs;

    void Func_Enter() override;
    void Func_Exit() override;
    bool Func_CheckDistance();
    void OutlineFlicker();
    void OutlineOff();
    void Set_Interaction(bool _isOn);
    void EquipExting();
    void FirePhase();
    void SetFail();
    void Stop_PS();
    void Set_MainPosi();

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    Routine FirePhaseAfter(float _time);
    Routine Set_Decs(int _descNum);
    Routine FireOff();
    Routine WaitAnim();
    Ref<Frax_OutlineFlicker> flickerer() const { return node().get<Frax_OutlineFlicker>(); }

    VQ_EXPOSE(Interact_Antifire, objType, waterP, lva, readyPosi, equipPosi, firePin, tube, handle, antiFireSmoke,
              fires, fireAnim, extingDescIMG, descIMG, DummyOBJ, npcDodgePosis, goal, mainPosi, lampFirePs, FirePhase,
              SetFail, Stop_PS)
};

/// The objects of the toothpaste experiment; their animations' events call the steps.
class Interact_Toothpaste : public InteractOBJ {
public:
    enum class ObjectType { Detergent, Iodine, Paint, Hydrogen, GlassStick, Beaker, Sink };
    enum class PaintColor { Pink, Brown, Puple, Blue };
    float liqAddVal = 0.15f;
    ObjectType objectType = ObjectType::Detergent;
    List<Ref<Node>> linkOBJ;
    Ref<Particles> waterPS;
    Ref<Node> bubble, bubbleSound;
    PaintColor paintColor = PaintColor::Pink;
    Ref<Node> spuit_Event;
    Ref<MeshRenderer> deskBeakerMat;
    List<Shared<Material>> colorMat;
    Ref<Particles> bubblePR;
    int clickCount = 0;

    void Func_Enter() override;
    void OutlineFlicker();
    void OutlineOff();
    void Set_BeakerColor(bool _isDoColor);
    void Set_NextPhase();
    void IncreaseLiq();
    void EndPool();
    void Set_Bubble();
    void PSStart();
    void PSStop();
    void SpuitStart();

private:
    Routine WashWait();
    Ref<Animator> linkAnimator() const;

    VQ_EXPOSE(Interact_Toothpaste, liqAddVal, objectType, linkOBJ, waterPS, bubble, bubbleSound, paintColor,
              spuit_Event, deskBeakerMat, colorMat, bubblePR, Set_NextPhase, IncreaseLiq, EndPool, Set_Bubble, PSStart,
              PSStop, SpuitStart)
};

/// The dropper that draws the chosen paint and lets it into the beaker.
class Spuit_Event : public Component {
public:
    Ref<Animator> selectedPaintAnim;
    Ref<Node> beakerPosi;
    List<Ref<Node>> paintPosi;
    Ref<LiquidVolumeAnimator> liquid;
    List<Shared<Material>> colors;
    Ref<Particles> ps_Water;
    Ref<Node> primPosi;

    void Inhale_Paint();
    void OffAnimator();

private:
    void start() override;
    Routine drawIn();
    Routine letOut();
    Ref<Node> container() const;

    int inhalePhase = 0;
    Ref<Animator> myAnim;
    Ref<AudioSource> myAud;

    VQ_EXPOSE(Spuit_Event, beakerPosi, paintPosi, liquid, colors, ps_Water, primPosi, Inhale_Paint, OffAnimator)
};

/// The beaker of the pouring quiz.
class Pour_Beaker : public Component {
public:
    bool moveSign = false;
    List<Ref<Node>> goals;  ///< the wrong place, then the right one
    float moveTime = 1;
    Ref<Node> cork;
    Ref<MeshRenderer> liqRenderer;
    List<Shared<Material>> colorMat;
    Ref<Particles> waterP;
    List<Ref<Node>> pourSounds;

    void Set_Goal(int _goalNum);
    void Set_Pour();
    void Set_BeakerColor();

private:
    int selectedNum = -1;

    VQ_EXPOSE(Pour_Beaker, goals, moveTime, cork, liqRenderer, colorMat, waterP, pourSounds)
};

/// The lids of the experiment bottles.
class Link_Lid : public Component {
public:
    Ref<Interact_Toothpaste> linkOBJ;
    Ref<Animator> linkOBJ_Added;
    Ref<Node> shakeSound;
    bool isAddedOBJ = false;

    void SetPool();
    void EndSign();
    void ShakeCountdown();

    VQ_EXPOSE(Link_Lid, linkOBJ, linkOBJ_Added, shakeSound, isAddedOBJ, SetPool, EndSign, ShakeCountdown)
};

/// A scene object whose use moves the scene to its next step.
class Increase_Phase : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Increase_Phase)
};

/// The pupil of the story, who reaches for the lamp and backs off.
class Frax_Sihoon : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    Ref<Animator> assassinAnim;
    Ref<Node> goals;
    Vec3 goalPosi;
    float dist = 0;
    bool waitGoal = false;
    int phase = 0;

    void Sihoon_Phase();
    void Sihoon_Next() { Sihoon_Phase(); }
    void Func_Set_Goal(int _goalNum);
    void Main_NextPhase();

private:
    void update() override;

    VQ_EXPOSE(Frax_Sihoon, agent, anim, assassinAnim, goals, Sihoon_Phase, Sihoon_Next, Main_NextPhase)
};

/// The pin, hose and handle of the laboratory's extinguisher.
class FirePhaseIncrease : public InteractOBJ {
public:
    Ref<Interact_Antifire> extinguiser;

    void Func_Enter() override;

    VQ_EXPOSE(FirePhaseIncrease, extinguiser)
};

/// A panel button that calls what the scene gives it.
class Interact_Call : public InteractOBJ {
public:
    Event<> onUse;

    void Func_Enter() override { onUse(); }

    VQ_EXPOSE(Interact_Call, onUse)
};

/// A hint arrow that bobs towards `dest` and back.
class ArrowMove : public Component {
public:
    Ref<Node> dest;

private:
    void onEnable() override;
    void onDisable() override { tween.kill(); }

    Tween tween;

    VQ_EXPOSE(ArrowMove, dest)
};

}  // namespace vq::app::c000300106
