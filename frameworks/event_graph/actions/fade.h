#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// A sphere round the camera that covers the view. It is black when it wakes.
class LoadingOverlay : public Component {
public:
    float in_alpha = 0;
    float out_alpha = 1;
    bool fading = false;

    /// Both end the event, if there is one, after that many seconds.
    void FadeOut(float lerpTime, Ref<GameEvent> targetEvent) { fade(in_alpha, out_alpha, lerpTime, targetEvent); }
    void FadeIn(float lerpTime, Ref<GameEvent> targetEvent) { fade(out_alpha, in_alpha, lerpTime, targetEvent); }

private:
    void wake() override;
    void update() override;
    void fade(float fromAlpha, float toAlpha, float duration, Ref<GameEvent> event);

    Shared<Material> material;
    Color from_color, to_color;
    float fade_timer = 0;
    float lerpTime = 0;
    Ref<GameEvent> targetEvent;
    bool isInit = false;

    VQ_EXPOSE(LoadingOverlay, in_alpha, out_alpha)
};

/// Uncovers the view.
class Action_FadeIn : public Action_Base {
public:
    SceneReference overLayReference;
    float time = 0;  ///< seconds
    Ref<LoadingOverlay> overLay;

    ActionType GetActionType() const override { return ActionType::FadeIn; }
    void Initialize(GameEvent&) override { SceneIdentity::registered += {this, &Action_FadeIn::AddKavel}; }
    void OnActionUpdate(GameEvent& gameEvent) override;

private:
    void AddKavel(Ref<Node> object);

    VQ_EXPOSE(Action_FadeIn, overLayReference, time)
};

/// Covers the view.
class Action_FadeOut : public Action_Base {
public:
    SceneReference overLayReference;
    float time = 0;  ///< seconds
    Ref<LoadingOverlay> overLay;

    ActionType GetActionType() const override { return ActionType::FadeOut; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_FadeOut, overLayReference, time)
};

}  // namespace vq::app::event_graph
