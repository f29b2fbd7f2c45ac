#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142001002 {

using namespace viewer_scene;

/// The click, the guide and the narrations.
class SoundManager : public viewer_scene::SoundManager {
public:
    List<Ref<AudioSource>> Narration;

private:
    VQ_EXPOSE(SoundManager, Narration)
};

/// The clicks of every scene: to the main menu, the first-visit popup, and the exit.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

protected:
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The desert: walks to the three areas, the direct arrows between them, and the plants' detail popups, each with its
/// own camera move.
class MainMenu : public ButtonEventHandler {
public:
    Ref<Animator> m_player;  ///< the view rig: "step" walks, "camMove" 1 to 4 go to and from the details
    List<Ref<Node>> m_detailPopup;
    List<Ref<Node>> m_plants;  ///< not clickable while a detail is open
    List<Ref<Collider>> m_mainArrows;
    List<Ref<Node>> m_textEffect;  ///< one for each popup, shown while it is closed

    void HandleOver(Ref<Node> sender) override;
    Routine Walk(String str);
    Routine Open(String str);
    Routine camMove(float seconds, String str, int num, int popNum, bool onoff);
    void CollisionUnEnable();

private:
    void playGuide() const;

    VQ_EXPOSE(MainMenu, m_player, m_detailPopup, m_plants, m_mainArrows, m_textEffect, CollisionUnEnable)
};

}  // namespace vq::app::e142001002
