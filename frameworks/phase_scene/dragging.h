#pragma once

#include "frameworks/phase_scene/model_rotator.h"

namespace vq::app::phase_scene {

/// Snaps a piece onto its target. Another target with the same tag number sends it back.
class PelzoSceneScience13_Collins : public Component, public TriggerHandler {
public:
    enum class eMode { This_Object, Parent_Object };
    enum class eCollinsMode { Col_Trigger, Col_MouseUp };

    eMode mode = eMode::This_Object;                   ///< what moves
    eCollinsMode colmode = eCollinsMode::Col_Trigger;  ///< when `Check` hides
    Ref<Node> target;
    String targetname;  ///< of the target that accepts it, in any case; at first that of `target`
    Ref<Node> Check;    ///< a hint, hidden while the piece sits on its target

    bool _bTrigger() const { return bTrigger; }
    void PlayTriggerStay(Ref<Collider> other);
    /// Sends the piece back.
    void StopTriggerStay();
    void Check_Active();

private:
    void wake() override;
    void onEnable() override { StopTriggerStay(); }
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    bool isTarget(Ref<Collider> other) const;

    Ref<Node> piece_;
    Vec3 originPos;
    int CollinsTag = 0;
    bool bTrigger = false;

    VQ_EXPOSE(PelzoSceneScience13_Collins, mode, colmode, target, Check, StopTriggerStay, Check_Active)
};

/// A 3D piece that is dragged across a plate, a little above it.
class PelzoDraggableObject : public Component, public MouseHandler {
public:
    enum class DragState { None, DragStart, NotDrag };

    Ref<PelzoSceneScience13_Collins> Collins;
    Ref<Collider> Plate;
    Ref<Collider> SnapTarget;  ///< if set, a release elsewhere returns the piece
    Ref<JMobileInputModelRotator> Rotator;
    float YOffset = 0.1f;  ///< the lift; in `DragStart` the local height itself
    DragState State = DragState::None;
    bool isDrag = false;

    /// Pixels from the pointer to the last press; zero during a press.
    Vec2 GetDragDistance() const { return isDrag ? Vec2::zero : DragStartPos - Input::mousePosition(); }

protected:
    /// On release, before the piece is placed: whether it lies where it belongs.
    virtual void checkDrop() {
        if (Collins) Collins->Check_Active();
    }

private:
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    static RayHit pointerHitOn(Ref<Collider> collider);

    Vec2 DragStartPos;
    Vec3 offset;
    Vec3 origin_obj_pos;  // at the press

    VQ_EXPOSE(PelzoDraggableObject, Collins, Plate, SnapTarget, Rotator, YOffset, State)
};

/// Drags an image of an overlay canvas. What lies under it gets the drop.
class PelzoItemDragHandler : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static inline Ref<Node> ItemBeginDragged;

    void onBeginDrag(PointerEvent&) override;
    /// Follows the pointer, as far as the whole item stays on the screen.
    void onDrag(PointerEvent& event) override;
    /// Lets it go where it lies, clear of the screen's controls.
    void onEndDrag(PointerEvent&) override;
    void Reset();

private:
    void wake() override;
    void keepClearOfControls();

    Ref<Node> _originParent;
    Vec3 _originPosition;
    int _originIndex = 0;

    VQ_EXPOSE(PelzoItemDragHandler, Reset)
};

/// Where one dragged item belongs: dropped here, it settles in the middle and `Check` hides. Others let go on it move
/// just clear of it, as of a button.
class PelzoItemDropPlace : public Component, public DropHandler {
public:
    Ref<Node> Item;   ///< the item with the `PelzoItemDragHandler` that fits
    Ref<Node> Check;  ///< a hint, hidden once the item lies here

    void onDrop(PointerEvent& event) override;

    VQ_EXPOSE(PelzoItemDropPlace, Item, Check)
};

}  // namespace vq::app::phase_scene
