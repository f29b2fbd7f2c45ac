#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A narration line in a panel whose height follows the text. Lengths are those of a 1920 by 1080 canvas.
class ContentUIPanel : public Component {
public:
    Ref<CanvasGroup> textGroup;
    Ref<Text> narrationText;
    Ref<UiRect> narrationTextRect;

    void TextShowPanel(const String& msg);
    void TextHidePanel();

private:
    VQ_EXPOSE(ContentUIPanel, textGroup, narrationText, narrationTextRect, TextShowPanel, TextHidePanel)
};

class VR_ContentUIPanel : public ContentUIPanel {
    VQ_EXPOSE(VR_ContentUIPanel)
};

}  // namespace vq::app
