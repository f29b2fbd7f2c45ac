/*
 * Runs the narration pop-up, the back button and the change from one state's panel to the next.
 */
#include "lessons/e13/e132001082/ui_canvas.h"

namespace vq::app::e132001082 {

void UI_Canvas::InitDefaultButton() {
    Btn_NA_Close->onClick.add([this] {
        // Hidden before the callback runs, so a pop-up opened by the callback stays on the screen.
        HideNA();
        NA_callback();
    });
    Btn_NA_Sound->onClick.add({this, &UI_Canvas::replayNarration});
    state_lesson::UI_Canvas::InitDefaultButton();
}

void UI_Canvas::OnClickPrev() {
    if (isInState(ContentStates::OBSERVE)) return changeState(ContentStates::MARKER_ANIMAL);
    changeState(isInState(ContentStates::QUIZ) ? ContentStates::QUIZ_INTRO : ContentStates::MENU);
}

void UI_Canvas::HideStateUI() {
    hide(UI_Title, UI_Marker, UI_Game_Intro, UI_Game_Intro_Bt, UI_Menu, UI_MarkerAnimal);
    hide(UI_Observe, Bt_Observe_First, Bt_Observe_Other, Bt_Observe_State, UI_Observe_State);
    hide(UI_QuizIntro, Bt_QuizIntro, UI_Quiz, UI_Popup_QuizSuccess, UI_Popup_QuizFail, UI_QuizNum, UI_QuizSuccess);
    HideNA();
    // Forgets the clip and the callback of the state before, so the pop-up's buttons cannot bring
    // them into the next one.
    Snd_NA_File.clear();
    NA_callback = {};
}

void UI_Canvas::ShowNA(const String& txt) {
    Img_NA->show();
    txt_NA->setText(txt);
}

// An empty text leaves the pop-up as it is, and an empty file name keeps the earlier clip for
// replaying. The callback is replaced in either case.
void UI_Canvas::ShowNA(const String& txt, const String& fileName, Callback<> callback) {
    if (!txt.empty()) ShowNA(txt);
    NA_callback = callback;
    if (fileName.empty()) return;
    Snd_NA_File = fileName;
    replayNarration();
}

void UI_Canvas::HideNA() {
    Img_NA->hide();
    txt_NA->setText("");
}

void UI_Canvas::replayNarration() {
    if (Snd_NA_File.empty()) return;
    stopNarration();
    narrate(Snd_NA_File);
}

void openPanel(Ref<Node> panel) {
    models().LoadModel();
    ui().HideStateUI();
    panel->show();
    ui().SetDefaultButton(true);
}

// Adds a handler without removing earlier ones, so a state must unwire the button when it leaves.
void leadTo(Ref<Button> button, ContentStates state) {
    button->onClick.add([state] { changeState(state); });
}

}  // namespace vq::app::e132001082
