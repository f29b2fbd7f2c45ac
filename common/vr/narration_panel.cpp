#include "common/vr/narration_panel.h"

#include "common/ui/panel_fade.h"

namespace vq::app {

void ContentUIPanel::TextShowPanel(const String& msg) {
    if (!textGroup) return;
    constexpr float lineHeight = 50;
    narrationText->setFontSize(42);
    narrationText->setText(msg);
    const int extraLines = floorToInt(narrationText->preferredHeight() / lineHeight);
    if (extraLines > 3) narrationText->setFontSize(35);
    narrationTextRect->setSizeDelta({1220, 130 + lineHeight * std::min(extraLines, 3)});
    logInfo(toText(narrationText->preferredHeight()));
    showPanelIfHidden(textGroup);
}

void ContentUIPanel::TextHidePanel() {
    if (!textGroup) return;
    narrationText->setText("");
    hidePanelIfShown(textGroup);
}

}  // namespace vq::app
