#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142001005 {

using namespace viewer_scene;

/// The click of every scene; the back key leaves by the exit rule. Back in the main menu the narration plays again.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    ButtonEventHandler() { backKey = BackKey::ExitRule; }

protected:
    void onBackInMain() override;
    /// Sets the begun flag and fades to the main menu.
    void toMenu();
    void playGuide() const;

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The main menu: the popup, the four seasons and the exit.
class MainMenuHandler : public ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(MainMenuHandler)
};

/// A season: its flowers' cone points lead to their detail scenes, and the front button to the next season.
class FlowerHandler : public ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(FlowerHandler)
};

/// A flower up close: the check button walks the viewer to it, and the menu leads on.
class DetailSceneHandler : public ButtonEventHandler {
public:
    Ref<Node> m_player;
    Ref<Node> m_menu;

    void HandleOver(Ref<Node> sender) override;
    void Spring(Ref<Node> sender) { season('2', sender); }
    void Summer(Ref<Node> sender) { season('3', sender); }
    void Autumn(Ref<Node> sender) { season('4', sender); }
    Routine PlayerMove();

private:
    /// The buttons of the detail scenes of the season scene "Scene0" + `number`.
    void season(char number, Ref<Node> sender);

    VQ_EXPOSE(DetailSceneHandler, m_player, m_menu)
};

}  // namespace vq::app::e142001005
