/*
 * Fills the neighbouring button's list of nodes to enable at start, choosing the pop-up by popNum;
 * a number outside 0 to 2 leaves the button as it is.
 */
#pragma once

#include "frameworks/marker_kit/buttons/buttons.h"
#include "frameworks/model_viewer/wiring.h"

namespace vq::app::c000101001 {

/// Beside a C_UIBtnEnable: makes it open one of the three picture pop-ups.
class FindTexturePopup : public Component {
public:
    int popNum = 0;

private:
    void start() override {
        const List<String> popups{"TextureHPopup", "TextureSPopup", "TexturePopup"};
        const auto button = node().get<marker_kit::C_UIBtnEnable>();
        if (!button || !popups.hasIndex(popNum)) return;
        model_viewer::fillEntry(button->m_objEnable, 0, model_viewer::findBelow(popups[popNum], "Panel"));
        // Pop-ups 0 and 1 also have slides to open; number 2 gets its panel alone.
        if (popNum < 2)
            model_viewer::fillEntry(button->m_objEnable, 1, model_viewer::findBelow(popups[popNum], "FullSlide"));
    }

    VQ_EXPOSE(FindTexturePopup, popNum)
};

}  // namespace vq::app::c000101001
