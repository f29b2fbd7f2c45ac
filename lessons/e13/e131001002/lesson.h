#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e131001002 {

using namespace viewer_scene;

/// The zone that the walking scene starts in: 1 to 3 for A to C, 0 for none yet. It lasts the whole run.
inline PerLesson<int> gbNum;

/// The click, the narration and the footsteps.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> footSnd;

private:
    VQ_EXPOSE(SoundManager, footSnd)
};

/// The intro's choice. Coming back from a zone it only forgets the zone; otherwise it fades the intro in once more.
class VRMode : public viewer_scene::VRMode {
    void wake() override;

    VQ_EXPOSE(VRMode)
};

/// The stage selection and the walk between the zones' way points.
class MainMenu : public ButtonEventHandler {
public:
    Ref<Node> m_menuBtn;      ///< the menu of the walking scene, away while walking
    List<Ref<Node>> m_dummi;  ///< where the walk starts in each zone
    Ref<Node> m_player;       ///< the walker, with the camera
    Ref<Animator> m_anim;     ///< the zones' animation, or the walk's "IsWalk"
    float m_speed = 2;        ///< units a second

    void HandleOver(Ref<Node> sender) override;
    void DelayChangeScene() { fadeTo("03_MainMenu"); }
    Routine MoveToTarget(Ref<Node> sender);

private:
    void start() override;
    void chooseZone(int zone, const String& name);
    /// Shows or hides the way point at that place of the buttons.
    void wayPoint(int index, bool shown);
    Ref<SoundManager> footSounds() const;

    VQ_EXPOSE(MainMenu, m_menuBtn, m_dummi, m_player, m_anim, m_speed, DelayChangeScene)
};

}  // namespace vq::app::e131001002
