#include "common/vr/narration_panel.h"

#include "common/ui/panel_fade.h"

namespace vq::app {

namespace {
constexpr float bandLimit = 50;  // preferred height per band
}

float ContentUIPanel::heightFor(float preferredHeight) const {
    if (bands.empty()) return 0;
    const int band = std::clamp(floorToInt(preferredHeight / bandLimit), 0, bands.size() - 1);
    return bands[band];
}

void ContentUIPanel::TextShowPanel(const String& msg) {
    if (!textGroup) return;
    if (fontSize > 0) narrationText->setFontSize(fontSize);
    narrationText->setText(msg);
    const float preferred = narrationText->preferredHeight();
    if (smallFontSize > 0 && preferred >= bandLimit * bands.size()) narrationText->setFontSize(smallFontSize);
    narrationTextRect->setSizeDelta({width, heightFor(preferred)});
    logInfo(toText(preferred));
    if (hideWhenEmpty) {
        if (msg.empty()) logInfo("텍스트가 없을경우");
        textGroup->node().setActive(!msg.empty());
    }
    // A new line while the last one's panel is still fading out brings the panel back.
    if (textGroup->alpha() < 1) fadePanel(*textGroup, true);
}

void ContentUIPanel::TextHidePanel() {
    if (!textGroup) return;
    narrationText->setText("");
    // A panel still fading in goes too: left to come on, it stood empty until the next line.
    if (textGroup->alpha() == 0) return;
    tween::kill(textGroup);
    if (hideAtOnce) {
        textGroup->setAlpha(0);
        textGroup->interactable = false;
        textGroup->blocksRaycasts = false;
        return;
    }
    fadePanel(*textGroup, false);
}

}  // namespace vq::app
