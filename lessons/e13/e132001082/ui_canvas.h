#pragma once

#include "lessons/e13/e132001082/models.h"

namespace vq::app::e132001082 {

class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    // The narration pop-up.
    Ref<Node> Img_NA;
    Ref<Text> txt_NA;
    Ref<Button> Btn_NA_Close, Btn_NA_Sound;
    String Snd_NA_File;      ///< what its sound button replays
    Callback<> NA_callback;  ///< runs when it is closed

    Ref<Node> UI_Game_Intro;
    Ref<Button> UI_Game_Intro_Bt;

    Ref<Node> UI_Menu;
    Ref<Button> Bt_Menu_Left, Bt_Menu_Right;

    Ref<Node> UI_MarkerAnimal, UI_Observe;
    Ref<Button> Bt_Observe_First, Bt_Observe_Other, Bt_Observe_State, Bt_Observe_State_Close;
    Ref<Node> UI_Observe_Rotate, UI_Observe_State;
    List<Ref<Text>> Tx_Observe_States;  ///< habitat, food, size, weight, description

    Ref<Node> UI_QuizIntro;
    Ref<Button> Bt_QuizIntro;
    Ref<Node> UI_Quiz;
    Ref<Text> Tx_Quiz;
    List<Ref<Node>> UI_QuizNum, UI_QuizSuccess;  ///< the marks of open and of solved questions
    Ref<Text> Tx_Quiz_Gaze;                      ///< progress in per cent
    Ref<Node> UI_Popup_QuizSuccess, UI_Popup_QuizFail;
    Ref<Button> Bt_Popup_QuizSuccess, Bt_Popup_QuizFail;

    void HideStateUI();
    void ShowNA(const String& txt);
    void ShowNA(const String& txt, const String& fileName, Callback<> callback);
    void HideNA();
    void setNaFile(String naFile) { Snd_NA_File = naFile; }

private:
    void InitDefaultButton() override;
    void OnClickPrev() override;
    void replayNarration();

    VQ_EXPOSE(UI_Canvas, Img_NA, txt_NA, Btn_NA_Close, Btn_NA_Sound, UI_Game_Intro, UI_Game_Intro_Bt, UI_Menu,
              Bt_Menu_Left, Bt_Menu_Right, UI_MarkerAnimal, UI_Observe, Bt_Observe_First, Bt_Observe_Other,
              Bt_Observe_State, Bt_Observe_State_Close, UI_Observe_Rotate, UI_Observe_State, Tx_Observe_States,
              UI_QuizIntro, Bt_QuizIntro, UI_Quiz, Tx_Quiz, UI_QuizNum, UI_QuizSuccess, Tx_Quiz_Gaze,
              UI_Popup_QuizSuccess, Bt_Popup_QuizSuccess, UI_Popup_QuizFail, Bt_Popup_QuizFail, HideNA, setNaFile)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

/// Clears the screen and the stage for the current state, and shows its panel with the default buttons.
void openPanel(Ref<Node> panel);
/// Makes a click on the button change the state.
void leadTo(Ref<Button> button, ContentStates state);

inline void stopNarration() { SoundManager::Instance()->StopSound(); }

template <class... Buttons>
void unwire(const Buttons&... buttons) {
    (buttons->onClick.clear(), ...);
}

}  // namespace vq::app::e132001082
