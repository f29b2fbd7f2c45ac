#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A narration line in a panel whose height follows the text. Lengths are those of a 1920 by 1080 canvas.
///
/// The text takes the first band whose limit its preferred height stays under, the limits being 50, 100, 150, …;
/// a taller text takes the last band, and `smallFontSize` when that is set. The stereo panels keep the defaults;
/// the marker stories' panel is 1838 wide with the bands 130, 180 and 230 and keeps one font size.
class ContentUIPanel : public Component {
public:
    Ref<CanvasGroup> textGroup;
    Ref<Text> narrationText;
    Ref<UiRect> narrationTextRect;
    float width = 1220;
    List<float> bands = {130, 180, 230, 280};  ///< heights, at least one
    int fontSize = 42;                         ///< 0 keeps the text's own
    int smallFontSize = 35;                    ///< past the last band; 0 keeps `fontSize`
    bool hideWhenEmpty = false;                ///< an empty text takes the panel's object away until the next text
    bool hideAtOnce = false;                   ///< `TextHidePanel` drops a shown panel at once instead of fading it

    void TextShowPanel(const String& msg);
    void TextHidePanel();

    /// The band for a text of that preferred height.
    float heightFor(float preferredHeight) const;

private:
    VQ_EXPOSE(ContentUIPanel, textGroup, narrationText, narrationTextRect, width, bands, fontSize, smallFontSize,
              hideWhenEmpty, hideAtOnce, TextShowPanel, TextHidePanel)
};

class VR_ContentUIPanel : public ContentUIPanel {
    VQ_EXPOSE(VR_ContentUIPanel)
};

}  // namespace vq::app
