#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// Returns to the catalogue if that launched the lesson, and otherwise quits. It decides by the markers that it found
/// on waking.
class ExitController : public Singleton<ExitController> {
public:
    virtual void InitExit();
    virtual void ApplicationExit();

protected:
    void wake() override { InitExit(); }
    /// The exit without its log lines.
    void leave();
    bool wasLaunchedFromCatalogue() const;

    Ref<Node> _checkObj_OnHollinPlay, _checkObj_OnKessaPlay;

private:
    VQ_EXPOSE(ExitController, ApplicationExit)
};

}  // namespace vq::app::state_lesson
