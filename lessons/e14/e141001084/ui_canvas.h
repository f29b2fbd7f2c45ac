#pragma once

#include "lessons/e14/e141001084/models.h"

namespace vq::app::e141001084 {

/// The title, marker guide and menu, the narration and hint panels, and the quiz panels.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Menu;
    Ref<Button> Btn_Menu1, Btn_Menu2, Btn_Menu3;
    Ref<Node> UI_Quiz2, UI_Quiz3;
    Ref<Button> Btn_Quiz2_1, Btn_Quiz2_2;
    Ref<Button> Btn_Quiz3_1, Btn_Quiz3_2, Btn_Quiz3_3;
    Ref<Node> UI_Practice1_Intro, UI_Practice2_Intro, UI_Quiz_Intro, UI_Quiz_Success;
    Ref<Node> UI_Quiz_Num1, UI_Quiz_Num2, UI_Quiz_Num3;
    Ref<Text> txt_Debug;

    // The narration and hint panels: each replays its clip, and runs its callback when it is closed.
    Ref<Node> Img_NA, Img_Hint;
    Ref<Text> txt_NA, txt_Hint;
    Ref<Button> Btn_NA_Close, Btn_NA_Sound, Btn_Hint_Close, Btn_Hint_Sound;
    String Snd_NA_File, Snd_Hint_File;
    Callback<> NA_callback, Hint_callback;

    /// Hides every panel of a state and forgets the panels' clips and callbacks.
    void HideStateUI();
    /// Shows a text that is not empty; plays a clip that is not empty.
    void ShowNA(const String& txt, const String& fileName, Callback<> callback);
    void ShowNA(const String& txt);
    void HideNA();
    void ShowHint(const String& txt, const String& fileName, Callback<> callback);
    void ShowHint(const String& txt);
    void HideHint();
    void setNaFile(const String& naFile) { Snd_NA_File = naFile; }
    void setHintFile(const String& naFile) { Snd_Hint_File = naFile; }

private:
    void InitDefaultButton() override;
    void OnClickPrev() override;

    VQ_EXPOSE(UI_Canvas, Img_NA, txt_NA, Btn_NA_Close, Btn_NA_Sound, Img_Hint, txt_Hint, Btn_Hint_Close, Btn_Hint_Sound,
              UI_Menu, Btn_Menu1, Btn_Menu2, Btn_Menu3, UI_Quiz2, Btn_Quiz2_1, Btn_Quiz2_2, UI_Quiz3, Btn_Quiz3_1,
              Btn_Quiz3_2, Btn_Quiz3_3, UI_Practice1_Intro, UI_Practice2_Intro, UI_Quiz_Intro, UI_Quiz_Success,
              UI_Quiz_Num1, UI_Quiz_Num2, UI_Quiz_Num3, txt_Debug)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

inline void stopSound() { SoundManager::Instance()->StopSound(); }

}  // namespace vq::app::e141001084
