#pragma once

#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/texts.h"

/// The fire-extinguisher practice "Extinguisher": pin, hose and handle in turn, then the fires within 30 seconds.
namespace vq::app::safety_kit {

/// Timed subtitles, a range of lines a step, over a slightly darkened screen.
class Frax_Manager_Subtitles : public Component {
public:
    struct SubtitleRange {
        int start_IDX = 0, end_IDX = 0;

        VQ_EXPOSE(SubtitleRange, start_IDX, end_IDX)
    };

    Ref<Language_Set> subtitle_Target;  ///< its parent is the box
    Ref<Image> subtitle_Image;
    float startWaitTime = 0.5f;
    List<String> xmlKeys;
    List<float> xmlTimes;
    List<Shared<Texture>> subtitle_sprites;
    List<SubtitleRange> stepFlags;
    Ref<Image> dimmer;  ///< the practice's `fade1`

    void SetSubtitles(int _flagIDX, Callback<> _callback);

private:
    Routine Subtitle_Pop(SubtitleRange _flags, Callback<> _callback);

    VQ_EXPOSE(Frax_Manager_Subtitles, subtitle_Target, subtitle_Image, startWaitTime, xmlKeys, xmlTimes,
              subtitle_sprites, stepFlags, dimmer)
};

/// The result popup: the first key on success, the second otherwise.
class Frax_PopupController : public Component {
public:
    Ref<Language_Set> textMesh;
    List<String> keys;
    Ref<Node> mycan;

    void EndSet(bool _isClear);

    VQ_EXPOSE(Frax_PopupController, textMesh, keys, mycan, EndSet)
};

class Frax_Manager_Fire : public UniqueComponent<Frax_Manager_Fire, sceneSingleton, Frax_SceneManager> {
public:
    int phase = 0;
    int aliveFire = 5;
    bool fireOff = false;
    bool isPass = false;
    Ref<Node> cam;
    List<Ref<Node>> camPosi;
    List<Ref<Node>> lookTargets;
    Ref<Node> lookMover;
    Ref<Animator> anim;
    Ref<Node> extingusher;
    List<Ref<Node>> effects;
    Ref<Collider> pin, tube, handle, bottom;
    Ref<Frax_Manager_Subtitles> manager_Sub;
    Ref<Node> extingTarget;
    List<Ref<Node>> arrows;  ///< pin, hose, handle
    /// The school's one hint arrow instead, which swings towards the waypoints among `arrowPosi`'s children: 1 for
    /// the pin, from 2 to 3 for the hose and from 4 to 5 for the handle.
    Ref<Node> arrow;
    Ref<Node> arrowPosi;
    Ref<Image> fade1, fade2;
    Ref<Frax_PopupController> popupCon;
    float fireTime = 30;  ///< seconds to put the fires out
    // Per-copy options.
    String passScene = "Norvale Safety LAB";
    /// Outside viewer play the pass goes here instead, when set: the tablet's copy of the scene.
    String tabletPassScene;
    bool swingsExtinguisher = true;  ///< the school's copy turns it to its look target instead

    static Ref<Frax_Manager_Fire> Inn() { return find(); }
    void Next_Phase() override;
    void FireOutSign();

private:
    void start() override { Next_Phase(); }
    void physicsStep() override;
    void flyTo(int viewpoint, int look);
    Routine MoveSign(float _time);
    Routine waitThenNext(float _time);
    Routine FireTimer(float _time);
    void hint(int index, bool shown);
    String passSceneForStyle() const;

    bool moveSign = false;
    Vec3 camTarget, lookTarget;
    Tween extingT;
    Tween arrowTweener;

    VQ_EXPOSE(Frax_Manager_Fire, isPass, cam, camPosi, lookTargets, lookMover, anim, extingusher, effects, pin, tube,
              handle, bottom, manager_Sub, extingTarget, arrows, arrow, arrowPosi, fade1, fade2, popupCon, fireTime,
              passScene, tabletPassScene, swingsExtinguisher, FireOutSign)
};

/// One fire: it takes `life` hits, then sinks and reports.
class Frax_Life : public Component {
public:
    int life = 3;
    Ref<Collider> collider;

    void LifeDecrea();

    VQ_EXPOSE(Frax_Life, life, collider, LifeDecrea)
};

/// On the spray: a fire that its particles hit loses a life.
class Frax_ParticleTrigger : public Component, public ParticleCollisionHandler {
public:
    bool lifeOnParent = true;  ///< the laboratory's fires carry it above the part that is hit

private:
    void onParticleCollision(Ref<Node> other) override;

    VQ_EXPOSE(Frax_ParticleTrigger, lifeOnParent)
};

/// Continue (passed) or try again.
class Frax_FireButtons : public InteractOBJ {
public:
    bool isPassButton = false;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_FireButtons, isPassButton)
};

/// A part of the practice's extinguisher that the pupil selects: the practice goes on.
class Interact_FirePin : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Interact_FirePin)
};

/// A flame that grows to `endSize`.
class MoreFireUp : public Component {
public:
    Ref<Particles> ps;
    float speed = 1;
    float endSize = 10;

private:
    void onEnable() override { run(grow()); }
    Routine grow();

    VQ_EXPOSE(MoreFireUp, ps, speed, endSize)
};

}  // namespace vq::app::safety_kit
