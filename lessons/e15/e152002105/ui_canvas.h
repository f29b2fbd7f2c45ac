/*
 * Declares the one canvas through which the lesson reaches its panels, buttons and texts, with
 * short accessors for it and for stopping sound. A state clears the canvas with HideStateUI and
 * then shows what it needs, while the back button goes through the state machine and not through
 * the panels.
 */
#pragma once

#include "lessons/e15/e152002105/models.h"

namespace vq::app::e152002105 {

/// The framework's canvas with the narration popup, the step panels, the making panel and the kiln panel.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::NarrationCanvas> {
public:
    Ref<Node> UI_Game_Intro;
    Ref<Button> UI_Game_Intro_Bt;
    Ref<Node> UI_Step1, UI_Step2;
    Ref<Button> UI_Step2_Bt;
    Ref<Node> UI_Anim;
    Ref<Text> Anim_Title;
    Ref<Button> UI_Anim_BtBackGround, UI_Anim_Bt1, UI_Anim_Bt2, UI_Anim_Bt3, UI_Anim_Bt4, UI_Anim_Bt_Brush,
        UI_Anim_Bt_PlaneKnife;
    Ref<Node> UI_Gama;
    Ref<Text> UI_Gama_Title;
    Ref<Node> UI_Gama_Gaze, UI_Gama_GazeBar, UI_Gama_GazeHandle, UI_Gama_GazeHandle_First, UI_Gama_GazeHandle_Last,
        UI_Gama_GazeGuide_1, UI_Gama_GazeGuide_2;
    Ref<Button> UI_Gama_Bt;
    Ref<Node> UI_Gama_Popup, UI_Gama_Popup_Uyak_1, UI_Gama_Popup_Uyak_2;
    Ref<Button> UI_Gama_Popup_Left, UI_Gama_Popup_Right, UI_Gama_Popup_Close;
    Ref<Node> UI_Gama_TouchBlock;
    Ref<Node> UI_Result;
    Ref<Button> UI_Result_Bt;

    // Shows nothing itself, so a caller must show its own panel after this call, not before it.
    void HideStateUI();

protected:
    void OnClickPrev() override;

private:
    // Repeats each reference declared above; a new field has to be added in both places.
    VQ_EXPOSE(UI_Canvas, UI_Game_Intro, UI_Game_Intro_Bt, UI_Step1, UI_Step2, UI_Step2_Bt, UI_Anim, Anim_Title,
              UI_Anim_BtBackGround, UI_Anim_Bt1, UI_Anim_Bt2, UI_Anim_Bt3, UI_Anim_Bt4, UI_Anim_Bt_Brush,
              UI_Anim_Bt_PlaneKnife, UI_Gama, UI_Gama_Title, UI_Gama_Gaze, UI_Gama_GazeBar, UI_Gama_GazeHandle,
              UI_Gama_GazeHandle_First, UI_Gama_GazeHandle_Last, UI_Gama_GazeGuide_1, UI_Gama_GazeGuide_2, UI_Gama_Bt,
              UI_Gama_Popup, UI_Gama_Popup_Uyak_1, UI_Gama_Popup_Uyak_2, UI_Gama_Popup_Left, UI_Gama_Popup_Right,
              UI_Gama_Popup_Close, UI_Gama_TouchBlock, UI_Result, UI_Result_Bt)
};

// Dereferences the instance unchecked, so the canvas must exist before the first call.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }
inline void stopSound() { SoundManager::Instance()->StopSound(); }

}  // namespace vq::app::e152002105
