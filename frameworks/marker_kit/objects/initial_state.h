#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Says what `GetInitState` restores its node to, whatever it was at the start.
class IgnoreInit : public Component {
public:
    bool AllWays = false;

    VQ_EXPOSE(IgnoreInit, AllWays)
};

/// Which nodes of a subtree were active.
class ActiveStates {
public:
    void record(Node& root, bool obeysIgnoreInit);
    void restore() const {
        for (const ObjectState& each : states_) setActiveIfSet(each.gameObject, each.state);
    }

private:
    struct ObjectState {
        Ref<Node> gameObject;
        bool state;
    };

    List<ObjectState> states_;
};

/// Restores which nodes on and below its own were active when it started.
class InitalizeContent : public Component {
public:
    Nodes myContents;  ///< for derived classes

    void ResetContent() { states_.restore(); }

protected:
    void start() override { states_.record(node(), false); }

private:
    ActiveStates states_;

    VQ_EXPOSE(InitalizeContent, myContents, ResetContent)
};

/// The same from when it woke, and with regard to `IgnoreInit`.
class GetInitState : public Component {
public:
    Event<> finishEvent;  ///< the states are recorded

    void resetInit() { states_.restore(); }

private:
    void wake() override {
        states_.record(node(), true);
        finishEvent();
    }

    ActiveStates states_;

    VQ_EXPOSE(GetInitState, finishEvent, resetInit)
};

/// A reset button that switches five pairs of lists, in this order.
class ContentResetGroup : public Component {
public:
    Nodes enableObj, disableObj, enableButton, disableButton, enablePopup, disablePopup;
    Nodes enableImage, disableImage, enableSound, disableSound;

    void OnClick();

    VQ_EXPOSE(ContentResetGroup, enableObj, disableObj, enableButton, disableButton, enablePopup, disablePopup,
              enableImage, disableImage, enableSound, disableSound, OnClick)
};

}  // namespace vq::app::marker_kit
