#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142002004 {

using namespace viewer_scene;

/// Whether the overview of the city (A) and of the village (B) has been entered in this run.
inline PerLesson<bool> VisitA, VisitB;

/// The click, the guide, the glide to a point and the jump between the two overviews.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> m_planeJump, m_sceneJump;

private:
    VQ_EXPOSE(SoundManager, m_planeJump, m_sceneJump)
};

/// The click of every scene, and the exit.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The way through the two overviews and their points: a point glides the view toward its cone while the screen
/// fades to the point's scene; in a point scene the pupil steps on to the next point or back to the overview.
class Handler : public ButtonEventHandler {
public:
    List<Ref<Node>> m_cone;  ///< the cones of an overview's points, the first point first
    Ref<Node> m_player;      ///< the view rig

    void HandleOver(Ref<Node> sender) override;
    Routine CamMove(int num);

private:
    void start() override;
    void front();
    void back();
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

    VQ_EXPOSE(Handler, m_cone, m_player)
};

}  // namespace vq::app::e142002004
