#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m232001082 {

/// The lesson's first screen: the choice between its two parts, and its exit by the catalogue's rule, through the
/// close button's question or at once by the back key.
class EntryChoice : public Component {
public:
    Ref<Node> UI_ExitPanel;

    /// Opens a part of the lesson, a scene of its own package.
    void OpenPart(const String& scene);
    void Leave();

private:
    void update() override;

    VQ_EXPOSE(EntryChoice, UI_ExitPanel, OpenPart, Leave)
};

/// The back key of a part: what the scene binds to `pressed`, that part's own way out.
class BackKey : public Component {
public:
    Event<> pressed;

private:
    void update() override;

    VQ_EXPOSE(BackKey, pressed)
};

}  // namespace vq::app::m232001082
