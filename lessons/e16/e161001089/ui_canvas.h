/*
 * Holds the lesson's screen elements and the choices that outlast a single state. The states reach
 * it through ui(); MENU writes the gas, and the panels, labels and texts that follow are picked
 * from it through isCO2.
 */
#pragma once

#include "lessons/e16/e161001089/models.h"

namespace vq::app::e161001089 {

/// The title, the marker guide, the default buttons, the explanation and warning boxes, and a panel for each step. It
/// holds the chosen gas and whether the opening narrations have been heard.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    // Carbon dioxide until MENU stores a choice; wake sets the same value again.
    Stage_Type stage_Type = Stage_Type::CO2;
    Ref<Node> Img_NA;
    Ref<Text> txt_NA;
    Ref<Node> Img_Warning;
    Ref<Text> txt_Warning;
    Ref<Node> UI_Menu;
    Ref<Button> Btn_O2, Btn_CO2;
    Ref<Node> UI_Step1;
    Ref<Button> Btn_Water, Btn_Garu;
    Ref<Node> UI_Step2;
    Ref<Button> Btn_Element;
    Ref<Node> UI_Step3;
    Ref<Button> Btn_Retry, Btn_End;
    Ref<Node> UI_Step3_Warning;
    Ref<Node> UI_CharacterMenu;
    Ref<Button> Btn_Color, Btn_Character;
    Ref<Node> UI_CharacterMenuCO2;
    Ref<Button> Btn_CO2Color, Btn_CO2Water, Btn_CO2Character, Btn_First, Btn_First_CO2;
    Ref<Node> Img_Hand;
    Ref<Node> UI_Character2;
    Ref<Button> Btn_Hyang;
    Ref<Node> UI_Character3;
    Ref<Button> Btn_Beaker;
    Ref<Node> UI_Character3_NA;
    // Kept here rather than in MENU, next to the gas, and set as soon as the narration starts.
    bool isMenuNa = false;
    // Indexed 0 and 1, unlike gasIndex in the states, which gives 1 and 2.
    bool isCharMenuNa[2] = {false, false};  ///< oxygen, carbon dioxide

    // The one test for the gas: any value other than CO2 is treated as oxygen.
    bool isCO2() const { return stage_Type == Stage_Type::CO2; }

    void ShowDefaultButton() { SetDefaultButton(true); }
    void HideDefaultButton() { SetDefaultButton(false); }
    void HideStateUI();
    void ShowNA(const String& txt, const String& naFile, Callback<> callback);
    // Also empties the text, so an old explanation can't flash up when the box is next shown.
    void HideNA();
    void ShowWarning(const String& txt, const String& naFile, Callback<> callback);
    void HideWarning();
    void showStep1_Water();
    void showStep1_Garu();
    void showStep2();
    void showStep3() { UI_Step3->show(); }
    // The two gases have separate menus, so the gas must be stored before this is called.
    void showCharacterMenu() { (isCO2() ? UI_CharacterMenuCO2 : UI_CharacterMenu)->show(); }
    void showCharacter2() { show(UI_Character2, Btn_Hyang); }
    // Hides the panel but leaves the button's own state alone; showCharacter2 turns on both.
    void hideCharacter2() { UI_Character2->hide(); }
    void showCharacter3() { show(UI_Character3, Btn_Beaker); }
    void hideCharacter3() { UI_Character3->hide(); }
    String getStageText() const { return isCO2() ? "이산화탄소" : "산소"; }
    // The solid that goes into the flask, used as the label of the powder button: sodium
    // bicarbonate for carbon dioxide, manganese dioxide for oxygen.
    String getStageElement() const { return isCO2() ? "탄산수소 나트륨" : "이산화 망가니즈"; }

protected:
    void wake() override;
    void OnClickPrev() override;

private:
    VQ_EXPOSE(UI_Canvas, stage_Type, Img_NA, txt_NA, Img_Warning, txt_Warning, UI_Menu, Btn_O2, Btn_CO2, UI_Step1,
              Btn_Water, Btn_Garu, UI_Step2, Btn_Element, UI_Step3, Btn_Retry, Btn_End, UI_Step3_Warning,
              UI_CharacterMenu, Btn_Color, Btn_Character, UI_CharacterMenuCO2, Btn_CO2Color, Btn_CO2Water,
              Btn_CO2Character, Btn_First, Btn_First_CO2, Img_Hand, UI_Character2, Btn_Hyang, UI_Character3, Btn_Beaker,
              UI_Character3_NA, showStep3)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e161001089
