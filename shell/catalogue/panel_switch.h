#pragma once

#include "shell/core/shell_panel.h"

namespace vq::app {

/// Lets event lists open and close the canvas group of its node.
class PanelSwitch : public Component {
public:
    /// The same for the panel of that name or path.
    static void set(StringView panel, bool shown) { ShellPanel::set(groupOf(panel), shown); }
    static Ref<CanvasGroup> groupOf(StringView panel) { return findNode(panel)->get<CanvasGroup>(); }

    void open() { ShellPanel::show(node().get<CanvasGroup>()); }
    void close() { ShellPanel::hide(node().get<CanvasGroup>()); }

private:
    VQ_EXPOSE(PanelSwitch, open, close)
};

}  // namespace vq::app
