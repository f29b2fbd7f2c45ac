#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"

/// The pupil picks an item, and then the target where it belongs.
namespace vq::app::job_activities {

class SelecItemtButton;
class SelectTargetItemButton;

/// Holds the selection, and shows the targets only while there is one.
class SelectItemButtonGroup : public Component {
public:
    /// An item and its target carry the same one.
    enum class ButtonGroupState { None, Selected1, Selected2, Selected3 };

    ButtonGroupState groupState = ButtonGroupState::None;
    List<Ref<SelecItemtButton>> selectItemButton;
    List<Ref<SelectTargetItemButton>> selectTargetItemButton;
    Ref<GameEvent> completEvent;
    /// Items and targets take effect as soon as they are looked at, with no hand and without switching the items off.
    bool atOnce = false;

    void SetEnable();
    void SetDisable();
    void SetEnableTarget();
    void SetDisableTarget();
    void CheckComplete();
    void Complete();

private:
    void update() override;

    VQ_EXPOSE(SelectItemButtonGroup, groupState, selectItemButton, selectTargetItemButton, completEvent, atOnce,
              SetEnable, SetDisable, SetEnableTarget, SetDisableTarget, CheckComplete, Complete)
};

using ButtonGroupState = SelectItemButtonGroup::ButtonGroupState;

class SelecItemtButton : public EventObject {
public:
    Ref<SelectItemButtonGroup> buttonGroup;
    Ref<Renderer> targetRenderer;
    Shared<Texture> normalTexture, selectTexture;
    Shared<Texture> completeTexture;  ///< without one, a matched item is darkened
    ButtonGroupState myGroupState = ButtonGroupState::None;
    Ref<Node> handObject, handPosition;
    bool isSelect = false;  ///< it has been picked at some time
    bool isComplete = false;
    Ref<Node> Indicator, selectObject;  ///< shown while it is offered, and after it was picked; both optional

    void SetEnable() override;
    void SetDisable() override;
    void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapStayEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapExitEventObject(Ref<Image> reticleActivateImage) override;
    void OnExecute() override;
    void Complete();
    void SetButtonGroupNone() { buttonGroup->groupState = ButtonGroupState::None; }

private:
    void start() override { targetRenderer->material()->setTexture(normalTexture); }
    void update() override;
    Routine pick();
    void choose();

    /// Picked at once by the gaze, it stays on offer: a second pick, which undoes the first, waits until the gaze has
    /// left it, so that eyes resting on it do not pick and unpick it every dwell.
    bool waitsForGazeToLeave_ = false;

    VQ_EXPOSE(SelecItemtButton, buttonGroup, targetRenderer, normalTexture, selectTexture, completeTexture,
              myGroupState, handObject, handPosition, Indicator, selectObject, Complete, SetButtonGroupNone)
};

/// Accepts its own item, and blinks red at any other.
class SelectTargetItemButton : public EventObject {
public:
    Ref<Renderer> indicatorRenderer;
    Shared<AudioClip> successClip, failedClip;
    Ref<SelectItemButtonGroup> buttonGroup;
    Ref<SelecItemtButton> linkItemButton;
    ButtonGroupState myGroupState = ButtonGroupState::None;
    bool isComplete = false;
    List<SceneReference> activate, deactivate;     ///< on the right item
    Ref<Node> handObject, handPosition, uiCanvas;  ///< all optional

    void OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapStayEventObject(Ref<Image> reticleActivateImage) override;
    void OnOverlapExitEventObject(Ref<Image> reticleActivateImage) override;
    void OnExecute() override { run(Co_Execute()); }

private:
    /// While any target blinks, all ignore the gaze.
    static bool isWait();
    bool hasChoice() const { return !isComplete && buttonGroup->groupState != ButtonGroupState::None; }
    bool isOpen() const { return hasChoice() && !isWait(); }
    Routine Co_Execute();
    Routine Co_Complete();
    Routine Co_Failed();
    void setMarkersActive(bool active);
    void setCaptionsActive(bool active);
    void playHere(Shared<AudioClip> clip);

    static inline RoutineHandle blinking;
    /// Tried at once by the gaze, it stays open: a wrong target is tried again only once the gaze has left it, so that
    /// eyes resting on it are not told again and again that it is wrong.
    bool waitsForGazeToLeave_ = false;

    VQ_EXPOSE(SelectTargetItemButton, indicatorRenderer, successClip, failedClip, buttonGroup, linkItemButton,
              myGroupState, activate, deactivate, handObject, handPosition, uiCanvas)
};

}  // namespace vq::app::job_activities
