#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142002005 {

using namespace viewer_scene;

/// The click, the two narrations of a scene and its further sound (a bus, a wheelchair, a crossing).
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> mentSnd2, collSnd;

private:
    VQ_EXPOSE(SoundManager, mentSnd2, collSnd)
};

/// The click of every scene, the back key, and what the bus sequence needs: the low-floor bus, the wheelchair and the
/// buses that come in turn.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    Ref<Node> m_LowBus;
    Ref<ClipPlayer> m_LowBusAni;  ///< found on the low-floor bus
    Ref<Node> m_WheelChair;
    Ref<Animator> m_WheelChairAnimator;  ///< found on the wheelchair
    List<Ref<Node>> m_BusGo;             ///< the first bus, the second, and one that stays hidden

protected:
    void start() override;
    /// The menu scene handles its own return, in `start`.
    void onBackInMain() override {}

private:
    VQ_EXPOSE(ButtonEventHandler, m_LowBus, m_WheelChair, m_BusGo)
};

/// The way through the bus stop: the popups, the cone markers that set the characters walking, and the timed steps
/// that carry the pupil from scene to scene.
class MainHandler : public ButtonEventHandler {
public:
    Ref<Node> m_player;
    Ref<Node> m_target;  ///< the scene's cone marker
    List<Ref<Animator>> m_anim;
    Ref<Node> m_btnUI;
    Shared<AnimatorController> m_WheelChairAnimator2;  ///< the wheelchair rolling into the low-floor bus

    void HandleOver(Ref<Node> sender) override;
    void SelectVRMode(int number);
    /// Calls the step named `name` after `time` seconds.
    void DelayFadeOut(String name, float time) { callLater(name, time); }
    /// Walks `m_player` to the sender's place at a unit a second, then fades to the second scene.
    Routine MovetoTarget(Ref<Node> sender);
    void walkTo(Ref<Node> sender) { run(MovetoTarget(sender)); }

    void delay() { fadeTo("Scene03"); }
    void delay2() { fadeTo("Scene05"); }
    void delay3();
    void bcd() { fadeTo("Scene07"); }
    void abc() { showMarker(true); }
    void bus1_go();
    void bus2_go();
    void lowbus_go();
    void wheelchair_go();

private:
    void start() override;
    /// In the viewer the scene's board comes where the head looks as the scene begins, at the distance and height the
    /// scene gives it: the pupil comes in turned aside to the last scene's marker, or looking down to its ways on.
    void placeTheBoardWhereTheEyesRest();
    void confirm();
    void cone(Ref<Node> sender);
    void showMarker(bool bShow);
    void setMoving(int walker);
    /// The scene that a direction button leads to from this one; empty for none.
    const char* direction(bool forward) const;
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

    VQ_EXPOSE(MainHandler, m_player, m_target, m_anim, m_btnUI, m_WheelChairAnimator2, SelectVRMode, DelayFadeOut,
              walkTo, delay, delay2, delay3, bcd, abc, bus1_go, bus2_go, lowbus_go, wheelchair_go)
};

class MoveHandler : public ButtonEventHandler {
    VQ_EXPOSE(MoveHandler)
};

/// A bus that drives the road over and over until something enters its trigger; then it stands for good.
class MoveBus : public Component, public TriggerHandler {
public:
    Ref<Node> m_bus;
    bool m_isMove = false;
    Vec3 target2{60, 0, 2.6f};  ///< the end of the road
    Ref<ClipPlayer> m_ani;      ///< the bus's own clip, if it has one
    Vec3 target1{-2.142f, 0, 2.6f};
    int number = 0;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(MoveBus, m_bus)
};

/// Two cars that pass on their lanes again and again.
class MoveCar : public Component {
public:
    Ref<Node> m_morning, m_sonata;
    Ref<AudioSource> m_carSnd;
    Vec3 target{120, 0, 14.3f};
    Vec3 target2{120, 0, 10.5f};

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(MoveCar, m_morning, m_sonata, m_carSnd)
};

/// The zone before the stop: a walker that reaches it opens the door, hears the narration and goes on.
class trigger : public Component, public TriggerHandler {
public:
    Ref<ClipPlayer> m_anim;
    Ref<AudioSource> m_doorSnd, m_mentSnd;

    void delay();

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(trigger, m_anim, m_doorSnd, m_mentSnd, delay)
};

/// What the low-floor bus scene holds together.
class AnimationControl : public Component {
public:
    Ref<Node> lowBus;
    Ref<ClipPlayer> lowBusAni;
    Ref<Animator> WheelChairAni;

private:
    VQ_EXPOSE(AnimationControl, lowBus, lowBusAni, WheelChairAni)
};

}  // namespace vq::app::e142002005
