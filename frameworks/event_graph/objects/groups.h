#pragma once

#include "frameworks/event_graph/objects/event_object.h"

namespace vq::app::event_graph {

/// Points that are shown and hidden together, by their `eventRoot`.
class InteractiveEventObjectGroup : public Component {
public:
    List<Ref<EventObject>> eventGroups;
    Ref<GameEvent> callBackComplete;
    Ref<GameEvent> callBackNoComplete;

    void DeactivatePointAll();
    void ActivatePointAll();
    /// Leaves the executed points as they are.
    void ActivatePointWithoutExcuted();
    /// Starts one of the two events.
    void CheckExcutedAll();

    VQ_EXPOSE(InteractiveEventObjectGroup, eventGroups, callBackComplete, callBackNoComplete, DeactivatePointAll,
              ActivatePointAll, ActivatePointWithoutExcuted, CheckExcutedAll)
};

/// A counter that is complete at its maximum. Its first point counts up, and its second down.
class BalanceGroup : public InteractiveEventObjectGroup {
public:
    int balanceNumber = 0;
    Ref<Text> balanceText;
    int min = 0;
    int max = 0;

    void OnPlus() { setNumber(balanceNumber < max ? balanceNumber + 1 : balanceNumber); }
    void OnMinus() { setNumber(min < balanceNumber ? balanceNumber - 1 : balanceNumber); }
    /// Completes, or shows the points that can still change the number.
    void ActivateIsMaxOrMinus();

private:
    void setNumber(int number);
    void showPoint(int index);

    VQ_EXPOSE(BalanceGroup, balanceNumber, balanceText, min, max, OnPlus, OnMinus, ActivateIsMaxOrMinus)
};

/// Points that are offered one at a time, the last of the list first, and never while a dialog is open.
class InteractivePointGroup : public Component {
public:
    List<Ref<EventObject>> eventGroups;
    Ref<GameEvent> callBackComplete;
    Ref<Node> guideArrow;  ///< carries a `UIGuideArrow`
    bool useStepByStep = true;

    void OpenDialog();
    /// Offers what is left, or completes.
    void CloseDialog();

private:
    void wake() override { useStepByStep = true; }
    void pointArrowAt(Ref<Node> target);

    VQ_EXPOSE(InteractivePointGroup, eventGroups, callBackComplete, guideArrow, useStepByStep, OpenDialog, CloseDialog)
};

}  // namespace vq::app::event_graph
