#pragma once

#include "frameworks/viewer_scene/dispatcher.h"

namespace vq::app::e141002003 {

using namespace viewer_scene;

/// The traveller moves (go and stop set it; a place scene starts stopped), and the draw of its start.
inline PerLesson<bool> moveOn;
inline PerLesson<float> rnd;

/// The click, the guide and the fanfare of a found place.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> m_ceremony;

private:
    VQ_EXPOSE(SoundManager, m_ceremony)
};

class MiniMap;

/// The click of every scene but the traveller's walls, the way on from the viewer scene and the exit.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The place menu, and a place scene: go and stop, the speed, and the clear at the place's marker.
class Handler : public ButtonEventHandler {
public:
    List<Ref<Node>> m_goStop;    ///< the go and stop buttons, and the control panel
    Ref<Node> m_clearPopup;      ///< shown once the place is found
    Ref<Node> m_map;             ///< the mini-map panel
    List<Ref<Node>> m_speedctl;  ///< "X1", "X2", "X4", then their marks
    Ref<MiniMap> m_minimap;

    void HandleOver(Ref<Node> sender) override;
    void GoStopCtr(bool tf, int num);
    void ShowSpdCtl(int num);
    void Clear();

private:
    void start() override;
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

    VQ_EXPOSE(Handler, m_goStop, m_clearPopup, m_map, m_speedctl, m_minimap, GoStopCtr, ShowSpdCtl, Clear)
};

/// Go, stop and the speed for the buttons of the second ring.
class ButtonEventHandler2 : public Component {
public:
    List<Ref<ButtonHandler2>> m_buttons;
    List<Ref<Node>> m_speedctl, m_goStop;
    Ref<MiniMap> m_minimap;

    virtual void HandleOver(Ref<Node> sender);
    void GoStopCtr(bool tf, int num);
    void ShowSpdCtl(int num);

private:
    void onEnable() override;
    void onDisable() override;
    void handle(Ref<Node> sender) { HandleOver(sender); }

    VQ_EXPOSE(ButtonEventHandler2, m_buttons, m_speedctl, m_goStop, m_minimap)
};

/// The traveller: it goes the way the viewer looks while `moveOn` lasts, keeps its icon on the mini-map and hands
/// what it runs into to the scene's handler.
class MiniMap : public Component, public TriggerHandler {
public:
    Ref<Image> m_player;  ///< the icon on the map
    Ref<Camera> m_camera;
    Ref<Node> m_ctr;  ///< carries the scene's `Handler`
    Vec3 playerOri;
    Vec2 ratio;
    Vec3 m_startPos;
    float m_speed = 0.01f;  ///< units a frame
    Ref<Image> m_minimap;
    Ref<Node> m_mesh;
    bool m_useY = false;
    float specialValue = 2;

    /// The icon's place on the map for the traveller's place in the town.
    Vec3 PlayerPos() const;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(MiniMap, m_player, m_camera, m_ctr, m_speed, m_minimap, m_mesh, m_useY)
};

/// Keeps the map panel before the viewer and below the eyes, turns a pointer with the viewer and keeps the controls
/// at its feet, each left in place while the viewer looks at it.
class FollowMiniMap : public Component {
public:
    Ref<Node> target, target2;
    List<Ref<Node>> target1;
    Ref<Node> m_player;  ///< the traveller
    float m_speed = 1;
    float m_dist = 10;

    void FollowRotateTarget();

private:
    void update() override { FollowRotateTarget(); }

    VQ_EXPOSE(FollowMiniMap, target, target2, target1, m_player, m_speed, m_dist)
};

}  // namespace vq::app::e141002003
