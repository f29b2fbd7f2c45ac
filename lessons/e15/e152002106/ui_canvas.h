/*
 * Declares the canvas singleton that holds the lesson's panels, and the shortcuts for reaching it
 * and for stopping sound.
 */
#pragma once

#include "lessons/e15/e152002106/models.h"

namespace vq::app::e152002106 {

/// The framework's canvas with the narration popup and a panel for each casting step.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::NarrationCanvas> {
public:
    Ref<Node> UI_p08, UI_p08_Title, UI_p08_Bottom;
    Ref<Node> UI_p10, UI_p10_Title;
    Ref<Text> UI_p10_Bottom;
    Ref<Node> UI_p10_Bottom_1;
    Ref<Node> UI_p11, UI_p11_Bottom, UI_p12, UI_p12_Bottom, UI_p13, UI_p13_Bottom, UI_p14, UI_p14_Bottom, UI_p15;
    Ref<Button> UI_p15_Bt;
    Ref<Node> UI_TouchBlock;

    // Leaves UI_p08_Title, UI_p10_Title and UI_p10_Bottom switched on while the panels themselves
    // go off, then calls resetNA().
    void HideStateUI();

protected:
    void OnClickPrev() override;

private:
    VQ_EXPOSE(UI_Canvas, UI_p08, UI_p08_Title, UI_p08_Bottom, UI_p10, UI_p10_Title, UI_p10_Bottom, UI_p10_Bottom_1,
              UI_p11, UI_p11_Bottom, UI_p12, UI_p12_Bottom, UI_p13, UI_p13_Bottom, UI_p14, UI_p14_Bottom, UI_p15,
              UI_p15_Bt, UI_TouchBlock)
};

// Dereferences the instance without a check, so the canvas must exist before this is called.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }
inline void stopSound() { SoundManager::Instance()->StopSound(); }

}  // namespace vq::app::e152002106
