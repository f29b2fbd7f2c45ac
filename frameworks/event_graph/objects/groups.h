#pragma once

#include "frameworks/event_graph/objects/event_object.h"

namespace vq::app::event_graph {

/// Points across the view towards a target that lies outside the view's middle.
class UIGuideArrow : public Component {
public:
    Ref<Camera> camera;
    Ref<Node> arrowRoot;
    Ref<Node> target;

    void SetTarget(Ref<Node> object) { target = object; }
    void SetTargetDisable() { target = {}; }

private:
    void update() override;

    VQ_EXPOSE(UIGuideArrow, camera, arrowRoot, target, SetTarget, SetTargetDisable)
};

/// Points that are all to be executed, in any order.
class InteractiveEventObjectGroup : public Component {
public:
    List<Ref<EventObject>> eventGroups;
    Ref<GameEvent> callBackComplete;
    Ref<GameEvent> callBackNoComplete;

    void DeactivatePointAll();
    void ActivatePointAll();
    virtual void ActivatePointWithoutExcuted();
    void CheckExcutedAll();

    VQ_EXPOSE(InteractiveEventObjectGroup, eventGroups, callBackComplete, callBackNoComplete, DeactivatePointAll,
              ActivatePointAll, ActivatePointWithoutExcuted, CheckExcutedAll)
};

/// A counter to bring to its maximum. The first point is its plus, the second its minus.
class BalanceGroup : public InteractiveEventObjectGroup {
public:
    int balanceNumber = 0;
    Ref<Text> balanceText;
    int min = 0;
    int max = 0;

    void OnPlus() { change(balanceNumber < max ? 1 : 0); }
    void OnMinus() { change(min < balanceNumber ? -1 : 0); }
    void ActivateIsMaxOrMinus();

private:
    void change(int by) {
        balanceNumber += by;
        if (balanceText) balanceText->setText(toText(balanceNumber));
    }

    VQ_EXPOSE(BalanceGroup, balanceNumber, balanceText, min, max, OnPlus, OnMinus, ActivateIsMaxOrMinus)
};

/// Points that the arrow leads to one by one, the last first. None shows while a dialog is open.
class InteractivePointGroup : public Component {
public:
    List<Ref<EventObject>> eventGroups;
    Ref<GameEvent> callBackComplete;
    Ref<UIGuideArrow> guideArrow;
    bool useStepByStep = true;

    void OpenDialog();
    void CloseDialog();

private:
    void wake() override { useStepByStep = true; }

    VQ_EXPOSE(InteractivePointGroup, eventGroups, callBackComplete, guideArrow, useStepByStep, OpenDialog, CloseDialog)
};

}  // namespace vq::app::event_graph
