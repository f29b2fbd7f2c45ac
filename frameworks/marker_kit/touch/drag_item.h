#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// A widget that is dragged into drop containers, and then gets "OnClick". It needs a collider and a `LegacyInput`.
class UIDragNewEvent_G : public Component {
public:
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };

    static inline List<Ref<UIDragNewEvent_G>> draggedItems;

    Restriction restriction = Restriction::None;  ///< how a drag may begin
    bool cloneOnDrag = false;                     ///< drags a copy, which goes after the drop
    float pressAndHoldDelay = 1;                  ///< seconds, real time
    bool interactable = true;
    Vec2 m_oldTouchPos;  ///< the last drag delta

    virtual void OnPress(bool isPressed);
    virtual void OnDragStart();
    virtual void OnDrag(Vec2 delta);
    virtual void OnDragEnd();
    virtual void StartDragging();
    /// Over this surface; may be empty.
    void StopDragging(Ref<Node> go);

protected:
    void update() override;
    void onDisable() override;
    virtual void OnClone(Ref<Node> /*original*/) {}
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(Vec2 delta);
    virtual void OnDragDropRelease(Ref<Node> surface);
    virtual void OnDragDropEnd();
    virtual void DestroySelf() { node().destroy(); }

private:
    bool isOwnPointer() const { return interactable && enabled() && mTouch && LegacyInput::currentTouch == mTouch; }
    void setTouchable(bool touchable);

    Shared<LegacyTouch> mTouch;  // the pointer that pressed it
    Ref<Node> mParent;
    double mDragStartTime = 0;
    bool mPressed = false, mDragging = false;

    VQ_EXPOSE(UIDragNewEvent_G, restriction, cloneOnDrag, pressAndHoldDelay, interactable, OnPress, OnDragStart, OnDrag,
              OnDragEnd, StartDragging, StopDragging)
};

}  // namespace vq::app::marker_kit
