#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e132001003 {

using namespace viewer_scene;

/// The click, the gauge, the narration and the jump between the two places.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> m_gaugeSnd, m_ment, m_jump;

private:
    VQ_EXPOSE(SoundManager, m_gaugeSnd, m_ment, m_jump)
};

/// Every click sounds and "Exit_Btn" leaves; the back key quits. Back in the main scene it opens with its popup.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    Ref<Node> m_popup_top_top, m_popup_top_top2, m_popup_top_rock;
    Ref<Node> m_popup_bottom_bottom, m_popup_bottom_bottom2, m_popup_bottom_sand;

    ButtonEventHandler() {
        backKey = BackKey::Quit;
        exitButtons = {"Exit_Btn"};
    }

protected:
    void onBackInMain() override;
    static Ref<SoundManager> lessonSounds() { return sounds().as<SoundManager>(); }

private:
    VQ_EXPOSE(ButtonEventHandler, m_popup_top_top, m_popup_top_top2, m_popup_top_rock, m_popup_bottom_bottom,
              m_popup_bottom_bottom2, m_popup_bottom_sand)
};

/// The whole flow: the cones of the main scene walk the viewer to a place, the viewpoints there open their popups.
class Handler : public ButtonEventHandler {
public:
    List<Ref<Node>> m_postion;  ///< where the viewer walks for each cone
    List<Ref<Node>> m_cone;
    Ref<Node> m_player;  ///< the viewer's rig, with the gaze

    void HandleOver(Ref<Node> sender) override;
    /// Only the popup's buttons can be gazed at while it is open.
    void SetShowPopup(bool flag);
    Routine MovePlayer(int num);
    Routine MoveScene(int num);

private:
    void start() override;
    void closePopup(Ref<Node> popup);

    VQ_EXPOSE(Handler, m_postion, m_cone, m_player, SetShowPopup)
};

}  // namespace vq::app::e132001003
