/*
 * Switches the lesson's panels and text boxes on and off and decides where the back button leads.
 * The states call HideStateUI on entry to clear the screen, then the show methods for what they
 * need, with button labels set to suit the chosen gas.
 */
#include "lessons/e16/e161001089/ui_canvas.h"

namespace vq::app::e161001089 {

namespace {

void setLabel(const Ref<Button>& button, const String& text) {
    // A button without a "Text" child, or without a text component on it, keeps its look and
    // raises no error.
    if (const Ref<Node> label = button->node().find("Text")) {
        if (const Ref<Text> component = label->get<Text>()) component->setText(text);
    }
}

}  // namespace

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    Instance()->stage_Type = Stage_Type::CO2;
}

void UI_Canvas::OnClickPrev() {
    // Back goes up one level, not to the previous step: the experiments return to their menu,
    // while STEP1 to STEP3 and that menu return to the choice of gas.
    switch (Main::Instance()->StateMachine()->CurrentState()) {
        case ContentStates::MENU: return changeState(ContentStates::MARKER);
        case ContentStates::CHARACTER1:
        case ContentStates::CHARACTER2:
        case ContentStates::CHARACTER3: return changeState(ContentStates::CHARACTER_MENU);
        default: changeState(ContentStates::MENU);
    }
}

void UI_Canvas::HideStateUI() {
    hide(UI_Title, UI_Marker, UI_Menu, UI_Step1, UI_Step2, UI_Step3, UI_CharacterMenu, UI_CharacterMenuCO2,
         UI_Character2, UI_Character3, UI_Step3_Warning, UI_Character3_NA, Img_Hand);
    HideNA();
    HideWarning();
}

void UI_Canvas::ShowNA(const String& txt, const String& naFile, Callback<> callback) {
    Img_NA->show();
    txt_NA->setText(txt);
    // The callback is passed on as given, without whileHere.
    SoundManager::Instance()->PlaySound(naFile, callback);
}

void UI_Canvas::HideNA() {
    Img_NA->hide();
    txt_NA->setText("");
}

void UI_Canvas::ShowWarning(const String& txt, const String& naFile, Callback<> callback) {
    Img_Warning->show();
    txt_Warning->setText(txt);
    SoundManager::Instance()->PlaySound(naFile, callback);
}

void UI_Canvas::HideWarning() {
    Img_Warning->hide();
    txt_Warning->setText("");
}

void UI_Canvas::showStep1_Water() {
    // The button is shown as well as its panel, because pourWater hides the button itself.
    show(UI_Step1, Btn_Water);
    Btn_Garu->node().hide();
}

void UI_Canvas::showStep1_Garu() {
    show(UI_Step1, Btn_Garu);
    Btn_Water->node().hide();
    setLabel(Btn_Garu, getStageElement());
}

void UI_Canvas::showStep2() {
    show(UI_Step2, Btn_Element);
    setLabel(Btn_Element, isCO2() ? "진한 식초 넣기" : "묽은 과산화 수소 넣기");
}

}  // namespace vq::app::e161001089
