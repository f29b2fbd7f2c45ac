#pragma once

#include "frameworks/viewer_scene/dispatcher.h"

namespace vq::app::e141001007 {

using namespace viewer_scene;

/// The click, the guide, the ship's turn and the jump into an area or a finch's scene.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> shipSnd, jumpSnd;

private:
    VQ_EXPOSE(SoundManager, shipSnd, jumpSnd)
};

/// The click of every scene.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    Ref<Node> m_menuUI;  ///< hidden while the viewer turns

private:
    VQ_EXPOSE(ButtonEventHandler, m_menuUI)
};

/// The way of the lesson: the ship's voyage to the map, the map's three areas, their finches and back.
class MenuButtnHandler : public ButtonEventHandler {
public:
    Ref<Node> m_player;  ///< the view rig, turned by "RotateTurn"
    Ref<Node> m_map;
    Ref<ClipPlayer> m_anim;  ///< the map's opening, played whole
    Ref<Node> m_ship;
    bool m_isTurn = false;

    void HandleOver(Ref<Node> sender) override;
    void RotateShip() { run(rShip()); }
    void RotatePlayer(bool isLeft) { run(RotateCamera(isLeft)); }
    /// The ship turns to face the shore at 15 degrees a second, then sails.
    Routine rShip();
    /// The ship sails toward the shore at 10 units a second; once it has passed z −247 the map comes.
    Routine mShip();
    /// Turns the viewer about its up axis at 10 degrees a second while `m_isTurn` lasts, the menu hidden.
    Routine RotateCamera(bool isLeft);

private:
    void start() override;
    void jumpTo(const String& scene);
    void playMap() const;
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

    VQ_EXPOSE(MenuButtnHandler, m_player, m_map, m_anim, m_ship, RotateShip, RotatePlayer)
};

/// Bobs and rolls its node on the waves.
class ShipMove : public Component {
public:
    float orgY = 0;
    float waveSpeed = 1;
    float moveDis = 0.2f;  ///< the height of the bobbing

private:
    void start() override { orgY = node().position().y; }
    void update() override;

    VQ_EXPOSE(ShipMove)
};

}  // namespace vq::app::e141001007
