#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e132002004 {

using namespace viewer_scene;

/// The click, the narration, the footsteps and the axe.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> mentSnd1, m_walkSnd, m_axeSnd;

private:
    VQ_EXPOSE(SoundManager, mentSnd1, m_walkSnd, m_axeSnd)
};

/// The globe of the menu and every area scene: the choice of an area, the walks to a house and the area ring.
class Handler : public ButtonEventHandler {
public:
    Ref<Node> m_earth;  ///< its animator's "num" turns it to the chosen area
    Ref<Node> m_earthPos;
    List<Ref<Node>> m_menuBtn;
    List<Ref<Node>> m_walk;  ///< the two move points
    Ref<Node> m_player;
    Ref<Node> m_earth_material;  ///< shows the chosen area's material
    List<Shared<Material>> m_Material = List<Shared<Material>>::filled(4);

    Handler() { exitButtons = {"Exit_Btn"}; }

    void HandleOver(Ref<Node> sender) override;
    /// The menu goes and cannot be chosen again.
    void SetAlpha();
    Routine EarthMove(int area);
    Routine MovePlayer(int point);
    Routine MoveScene(int code);

protected:
    static Ref<SoundManager> lessonSounds() { return sounds().as<SoundManager>(); }

private:
    /// The first scene of the area that many places after the current one in the ring A, B, C, D.
    void stepRing(int by);

    VQ_EXPOSE(Handler, m_earth, m_earthPos, m_menuBtn, m_walk, m_player, m_earth_material, m_Material, SetAlpha)
};

/// Chops wood over and over, with a sound and dust each blow; only in the scene of the log house's yard.
class AxeSnd : public Component {
public:
    Ref<Particles> m_dust;

private:
    void start() override { run(chop()); }
    Routine chop();

    VQ_EXPOSE(AxeSnd, m_dust)
};

/// A blow whenever something enters its trigger.
class AxeCollision : public Component, public TriggerHandler {
public:
    Ref<Particles> m_dust;

    void onTriggerEnter(Ref<Collider> other) override;

private:
    Routine blow();

    VQ_EXPOSE(AxeCollision, m_dust)
};

}  // namespace vq::app::e132002004
