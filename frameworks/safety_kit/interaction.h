#pragma once

#include "engine/xr/gaze_onset.h"
#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::safety_kit {

/// Declared drag axes of an interactive object; nothing drags by them.
struct DragOption {
    bool x = false, y = false, z = false;

    VQ_EXPOSE(DragOption, x, y, z)
};

/// What the pupil can use in a scene, by touch or by the gaze ring: its own reaction, a sound, the program popup,
/// the once-only and hide switches, then its after-use reaction.
class InteractOBJ : public Component {
public:
    int id = 0;
    bool isInteraction = false;
    bool isInteractionOnce = false;
    bool isHide = false;
    bool isDrag = false;
    DragOption dragOption;
    bool isSound = false;
    Type_AudioClip sound_Type = Type_AudioClip::Effect;
    int sound_Number = 0;
    bool isPlayOnce = true;
    bool isInstantPlay = true;
    ClipInfo clipInfo;
    bool isPopup = false;
    /// Per copy: the school's objects accept clicks again whenever they are enabled; the laboratory's once-only use
    /// also switches the collider off.
    bool readyOnEnable = false;
    int count = 0;  ///< once-only uses so far

    void Click_OBJ();
    void Set_Interaction(bool _isInterct, bool _isColliderToo);
    int ID_Show();
    void SoundOff() { isSound = false; }

    virtual void Func_Enter() {}
    virtual void Func_Exit() {}

protected:
    void onEnable() override;

    VQ_EXPOSE(InteractOBJ, isInteraction, isInteractionOnce, isHide, isDrag, dragOption, isSound, sound_Type,
              sound_Number, isPlayOnce, isInstantPlay, isPopup, readyOnEnable, Click_OBJ, Set_Interaction, SoundOff)
};

/// The gaze ring: fills in unscaled seconds while it runs.
class VRCircle : public UniqueComponent<VRCircle, sceneSingleton> {
public:
    Ref<Image> circleImage;
    float totalTime = 2;        ///< seconds of gaze to a click
    bool IsVizoStatus = false;  ///< while set, the pointer neither starts nor stops the ring
    Ref<Canvas> canvas_Gage;
    /// Per copy: the health lessons' ring counts game time, and stands still (keeping its fill) while `isPaused`.
    bool countsGameTime = false;
    bool isPaused = false;

    static Ref<VRCircle> Inn() { return find(); }
    void Set_Dist(float _dist);
    void Func_VIZOOn();
    void Func_VIZOOff();
    bool isFull() const { return circleImage && circleImage->fillAmount() >= 1; }
    bool isRunning() const { return isVizoStatus; }

private:
    void update() override;

    bool isVizoStatus = false;
    float vizoTimer = 0;

    VQ_EXPOSE(VRCircle, circleImage, totalTime, IsVizoStatus, canvas_Gage, countsGameTime, Func_VIZOOn, Func_VIZOOff)
};

/// Uses what the pupil touches, or, in the viewer, what the gaze ring rests on until it is full. A target that
/// comes under a still gaze waits until the view moves onto it.
class Touch : public Component {
public:
    bool touchLock = false;
    Ray ray;
    Ref<Node> trackOBj;
    /// The school's copy lets the ring run on when the gaze passes onto an inert object.
    bool keepsRingOverInert = false;

private:
    void update() override;

    GazeOnset onset_;

    VQ_EXPOSE(Touch, touchLock, trackOBj, keepsRingOverInert)
};

/// Whether the ring runs: in the viewer only.
bool isEyeGaging();

/// Makes an object's outline breathe while it may be used.
class Frax_OutlineFlicker : public Component {
public:
    List<Ref<Outline>> childLines;
    float outlineRange = 5;
    float flickTime = 6;  ///< width per second

    void OutlineFlicker();
    void OutlineOff();

private:
    void wake() override;
    Routine Flickerring();
    List<Ref<Outline>> lines() const;

    Ref<Outline> myLine;
    float startWidth = 0;
    bool bigger = true;
    RoutineHandle flicker;

    VQ_EXPOSE(Frax_OutlineFlicker, childLines, outlineRange, flickTime, OutlineFlicker, OutlineOff)
};

/// Faces the camera whenever it is enabled.
class CamLook : public Component {
    void onEnable() override;

    VQ_EXPOSE(CamLook)
};

/// Keeps facing its target while `isLook`.
class Frax_LookObject : public Component {
public:
    bool isLook = false;
    Ref<Node> target;

    void LookOBJ(bool _isLook) { isLook = _isLook; }

private:
    void update() override;

    VQ_EXPOSE(Frax_LookObject, isLook, target, LookOBJ)
};

/// Animation events that move the scene's lesson manager to its next step.
class AnimEvent : public Component {
public:
    void AnimEnd();

    VQ_EXPOSE(AnimEvent, AnimEnd)
};

class PhaseIncrease : public Component {
public:
    Ref<Particles> particle;

    void Eventer();
    void ParticleStop();
    void ParticleStart();

    VQ_EXPOSE(PhaseIncrease, particle, Eventer, ParticleStop, ParticleStart)
};

/// The lives left: each child is an icon, and a lost one plays its "Brake".
class LifeController : public Component {
public:
    int lifeIDX = 0;
    List<Ref<Animator>> brakeAnim;

    void LifeDicrease();

private:
    void start() override;

    VQ_EXPOSE(LifeController, lifeIDX, brakeAnim, LifeDicrease)
};

/// Ignores contacts for the frame in which it is enabled again.
class ReroadCollider : public Component {
    void onEnable() override;
    Routine rearm();

    VQ_EXPOSE(ReroadCollider)
};

/// Sizes its box collider to its UI rectangle.
class Frax_CoverCollider : public Component {
    void start() override;

    VQ_EXPOSE(Frax_CoverCollider)
};

}  // namespace vq::app::safety_kit
