#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::marker_kit {

/// A lesson of states that change behind a screen fade. Each state shows one environment of `Scenes` and places the
/// head at its own pose. The fade panel is the node of `UIFadePanelEvent`: switching it on starts the fade, whose
/// animation raises the relay's event 0 once the screen is covered and event 1 at its end.
class FadeStateFrame : public Component {
public:
    Nodes Scenes;                   ///< environments; `sceneOf` says which one a state shows
    Ref<Node> UserHead;             ///< optional; placed for each state
    List<Vec2> SceneUserDegrees;    ///< per state value: the head's world Euler angles (x, y), z being 0
    List<Vec3> SceneUserPositions;  ///< per state value: the head's world position
    Ref<Camera> MainCamera, UICamera;
    Ref<Graphic> Reticle;
    Color ReticleTitleColor = Color(1, 1, 1, 1), ReticleInGameColor = Color(1, 1, 1, 1);
    Ref<Multiple_Event_O> UIFadePanelEvent;

    /// The screen is covered: the state is left, changed and shown.
    void OnEndFadeOut();
    /// The fade is over: the state is entered and the fade panel switched off.
    void OnEndFadeIn();

protected:
    virtual int stateValue() const = 0;
    virtual void setStateValue(int state) = 0;
    /// Runs the leaving handler of `state` and gives the state to change to.
    virtual int leaveState(int state) = 0;
    /// The new state is shown, the screen still covered.
    virtual void stateShown(int) {}
    virtual void enterState(int) {}
    /// The entry of `Scenes` that a state shows.
    virtual int sceneOf(int state) const { return state; }

    /// Starts a change by switching the fade panel on.
    void StartFade();
    /// Shows the state's environment alone and places the head.
    void ShowState(int state);
    void MatchUICameraToMain();
    void TintReticle(Color color) {
        if (Reticle) Reticle->color = color;
    }

    void wake() override;
    void start() override { ShowState(stateValue()); }

    VQ_EXPOSE(FadeStateFrame, Scenes, UserHead, SceneUserDegrees, SceneUserPositions, MainCamera, UICamera, Reticle,
              ReticleTitleColor, ReticleInGameColor, UIFadePanelEvent, OnEndFadeOut, OnEndFadeIn)
};

}  // namespace vq::app::marker_kit
