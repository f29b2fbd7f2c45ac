#pragma once

#include "shell/core/catalogue_screens.h"
#include "shell/core/shell_panel.h"

namespace vq::app {

/// The panel that covers the screen while a lesson is deleted.
class DeleteManager : public Component, public DeletePanel {
public:
    Ref<CanvasGroup> m_thisCanvasGroup;

    void Onview(bool shown) override { ShellPanel::set(m_thisCanvasGroup, shown); }

private:
    void wake() override { Onview(false); }

    VQ_EXPOSE(DeleteManager, m_thisCanvasGroup, Onview)
};

}  // namespace vq::app
