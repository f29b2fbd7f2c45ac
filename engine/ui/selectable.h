#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace vq {

enum class Transition { None, Tint };
/// The looks of a control, in the order that scene data and callers number them.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// The base of the controls. A disabled component lets events by and looks as usual; one that is not `interactable`
/// swallows them and takes its disabled colour.
class Selectable : public UiComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
public:
    bool interactable = true;
    Transition transition = Transition::Tint;
    Color normalColor = Color(1, 1, 1, 1);
    Color highlightedColor = Color(0.94f, 0.94f, 0.94f, 1);
    Color pressedColor = Color(0.76f, 0.76f, 0.8f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    /// Shown by an image target while it is pressed; its own picture comes back on release, unless changed meanwhile.
    Shared<Texture> pressedSprite;

    /// What shows the state; unless set, its node's own graphic.
    Ref<Graphic> targetGraphic() const;
    void setTargetGraphic(Ref<Graphic> graphic) { target_ = graphic; }
    void setInteractable(bool on) { interactable = on; }
    /// Enabled, interactable, and not locked by a group above.
    bool isUsable();
    void select();
    /// Gives the control a state's look from code, until the pointer next enters, leaves, presses or releases it.
    /// A control that is not usable keeps its disabled look.
    void showState(SelectionState state) { shown_ = state; }
    /// The state whose look it has now.
    SelectionState state();

    void onPointerEnter(PointerEvent&) override { hovered_ = true, shown_.reset(); }
    void onPointerExit(PointerEvent&) override { hovered_ = false, shown_.reset(); }
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent&) override { pressed_ = false, shown_.reset(); }
    void onSelect(PointerEvent&) override {}

protected:
    /// Whether the control acts on this pointer now.
    virtual bool accepts(const PointerEvent& event) { return event.button == PointerButton::Left && isUsable(); }
    void lateUpdate() override;
    void onDisable() override;

private:
    Ref<Graphic> target_;
    bool hovered_ = false;
    bool pressed_ = false;
    std::optional<SelectionState> shown_;  // a look given from code
    Shared<Texture> releasedSprite_;       // the picture that the pressed one stands in for

    void swapSprite(Graphic& graphic, bool pressed);

    VQ_EXPOSE(Selectable, interactable, transition, normalColor, highlightedColor, pressedColor, disabledColor,
              pressedSprite, targetGraphic, setTargetGraphic, select, showState)
};

/// In scene text: `click: TitlePanel.OnClickStart`. Works on a graphic and on a model with a collider.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void onPointerClick(PointerEvent& event) override {
        if (accepts(event)) onClick.raise();
    }

private:
    VQ_EXPOSE(Button, onClick)
};

}  // namespace vq
