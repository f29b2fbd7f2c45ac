#pragma once

#include "lessons/c00/c000300118/gallery.h"

namespace vq::app::c000300118 {

class DragEventObject;
class DragTargetObject;
class RotateEventObject;
class UndoEventObject;
class ConfirmObject;

/// Hangs copies of pictures by gaze alone: look at a picture to pick a copy, at a place to hang it, and then at the
/// buttons to turn it, to take the last step back or to accept it. The first entry into each step may start an event
/// that explains it; that event then enters the step.
class DragEventManager : public Component {
public:
    enum class DragStep { Drag, Target, WaitingButton };

    struct ActionHistory {
        enum class ActionType { Drag, Rotate };

        ActionType actionType = ActionType::Drag;
        Ref<DragEventObject> target;  ///< the copy
        Vec3 vector;                  ///< its place before a drag, or its picture's angles before a turn
    };

    static constexpr int historyLength = 5;

    float dragAlpha = 0.2f;
    List<Ref<DragEventObject>> dragEventObject;
    List<Ref<DragTargetObject>> dragTargetEventObject;
    Ref<Node> resultParent;  ///< holds the hung copies
    Ref<DragEventObject> dragEvent;
    Ref<DragEventObject> dragDummyEvent;
    Ref<UndoEventObject> undoButton;
    Ref<RotateEventObject> rotateButton;
    Ref<ConfirmObject> confirmButton;
    List<ActionHistory> actionHistory;  ///< oldest first
    DragStep dragStep = DragStep::Drag;
    Ref<GameEvent> callBackDragTurnEvent;
    Ref<GameEvent> callBackDragTargetEvent;
    Ref<GameEvent> callBackWaitingButtonEvent;
    bool showDialogDrag = true;
    bool showDialogDragTarget = true;
    bool showDialogDragWaiting = true;

    void ShowDragDialog() { enter(showDialogDrag, callBackDragTurnEvent, &DragEventManager::DragTurn); }
    void ShowTargetDialog() { enter(showDialogDragTarget, callBackDragTargetEvent, &DragEventManager::TargetTurn); }
    void ShowWaitConfirmDialog() {
        enter(showDialogDragWaiting, callBackWaitingButtonEvent, &DragEventManager::WaitingButtonTurn);
    }
    void DragTurn();
    void TargetTurn();
    void WaitingButtonTurn();
    void CallBackSelectDragObject(Ref<DragEventObject> picture);
    void CallBackSelectTargetObject(Ref<DragTargetObject> place);
    void CallBack_RotateEvent(const RotateEventObject& button);
    void CallBack_ConfirmEvent() { actionHistory.clear(); }
    void UndoAction();

private:
    void wake() override;
    void enter(bool& isFirst, Ref<GameEvent> explanation, void (DragEventManager::*step)());
    void setButtons(DragStep step);
    void remember(ActionHistory entry);
    void closePictures();
    void closePlaces();

    VQ_EXPOSE(DragEventManager, dragAlpha, resultParent, undoButton, rotateButton, confirmButton, callBackDragTurnEvent,
              callBackDragTargetEvent, callBackWaitingButtonEvent, showDialogDrag, showDialogDragTarget,
              showDialogDragWaiting, ShowDragDialog, ShowTargetDialog, ShowWaitConfirmDialog, DragTurn, TargetTurn,
              WaitingButtonTurn)
};

/// A picture to hang. Its `objRoot` is what is copied.
class DragEventObject : public EventObject {
public:
    Ref<DragEventManager> targetManager;
    Ref<Node> indicator;
    Ref<HeadInput> headInput;
    Ref<Node> objRoot;
    Ref<RawImage> dragObject;  ///< the picture, which the turn buttons turn
    bool isDrag = false;
    bool isComplete = false;
    Ref<Collider> collider;
    Ref<RotateEventObject> rightEvent;
    Ref<RotateEventObject> leftEvent;

    void OnExecute() override;
    void InitCollider() {
        if (!collider) collider = node().get<Collider>();
    }
    void Complete();

    VQ_EXPOSE(DragEventObject, indicator, headInput, objRoot, dragObject, collider, rightEvent, leftEvent)
};

/// A place where a picture can hang.
class DragTargetObject : public EventObject {
public:
    Ref<DragEventManager> targetManager;
    Ref<Node> indicator;
    Ref<HeadInput> headInput;
    Ref<Node> dragObject;  ///< the mark of the place
    Ref<Collider> collider;

    void OnExecute() override;

    VQ_EXPOSE(DragTargetObject, indicator, headInput, dragObject, collider)
};

/// Turns the hung copy by `rotateSpeed` degrees about `rotateAxis`.
class RotateEventObject : public EventObject {
public:
    Ref<DragEventManager> manager;
    bool isRotate = false;
    Vec3 rotateAxis;
    float rotateSpeed = 0;

    void OnExecute() override;

    VQ_EXPOSE(RotateEventObject, manager, rotateAxis, rotateSpeed)
};

/// Takes the last step back.
class UndoEventObject : public EventObject {
public:
    Ref<DragEventManager> manager;

    void OnExecute() override;

    VQ_EXPOSE(UndoEventObject, manager)
};

/// Accepts the hung copy, after which it cannot be undone.
class ConfirmObject : public EventObject {
public:
    Ref<DragEventManager> manager;

    void OnExecute() override;

    VQ_EXPOSE(ConfirmObject, manager)
};

}  // namespace vq::app::c000300118
