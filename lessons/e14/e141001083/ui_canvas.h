#pragma once

#include "lessons/e14/e141001083/models.h"

namespace vq::app::e141001083 {

/// The fruit menu, the mission screen with its tools, and the results board that collects the seeds measured.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Game, UI_Menu;
    Ref<Button> Btn_Plum, Btn_Apple, Btn_Pear, Btn_WaterMelon, Btn_Peach, Btn_Avokado;
    Ref<Node> Img_Apple_Q, Img_Plum_Q, Img_Pear_Q, Img_WaterMelon_Q, Img_Peach_Q, Img_Avokado_Q;
    Ref<Button> Btn_Plum_Seed, Btn_Apple_Seed, Btn_Pear_Seed, Btn_WaterMelon_Seed, Btn_Peach_Seed, Btn_Avokado_Seed;
    Ref<Text> Txt_GameTitle;
    Ref<Button> Btn_Knife, Btn_Magnifier, Btn_Ruler, Btn_Pen;
    Ref<Node> Img_Rotation, Blade, Img_Drag;
    Ref<Button> Btn_Ruler_Width;
    Ref<Text> Txt_SizeHeight, Txt_SizeWidth;  ///< each in a label of its own
    Ref<Node> UI_Result;
    List<Ref<Node>> UI_Result_Slot;  ///< plum, apple, pear, watermelon, peach, avocado
    Ref<Node> UI_Result_Empty;       ///< what the board says until a seed is recorded
    Ref<Button> Btn_Result_Confirm, Btn_Result_Size;
    Ref<Node> UI_Result_Size;
    Ref<Button> Btn_Size_Confirm;
    /// Where the slots stand on the board, in the order in which the fruits are first done.
    List<int> resultY{164, 81, -1, -86, -170, -255};
    int clearIndex = 0;

    void Set_DefaultButton() { show(Btn_Exit, Btn_Capture); }
    void Set_MissionButton();
    void Set_GameTitle(FRUIT_IDX idx);
    /// The cut, or the tools.
    void Set_GameButton(bool isKnife);
    /// Plays `globalName` `delay` seconds after `soundName`.
    void GloabalSound(const String& soundName, const String& globalName, float delay);
    void RulerSound();
    void Set_Size(bool isHeight, float cm);
    void ShowResult(int idx);
    void Set_Result(int idx);
    void showResultSlot();

private:
    void wake() override;
    void OnClickPrev() override;
    void InitMissionButton();
    void OnClickKnife();
    void OnClickMagnifier();
    void OnClickRuler();
    void OnClickPen();
    void OnClickResultConfirm();

    VQ_EXPOSE(UI_Canvas, UI_Game, UI_Menu, Btn_Plum, Btn_Apple, Btn_Pear, Btn_WaterMelon, Btn_Peach, Btn_Avokado,
              Img_Apple_Q, Img_Plum_Q, Img_Pear_Q, Img_WaterMelon_Q, Img_Peach_Q, Img_Avokado_Q, Btn_Plum_Seed,
              Btn_Apple_Seed, Btn_Pear_Seed, Btn_WaterMelon_Seed, Btn_Peach_Seed, Btn_Avokado_Seed, Txt_GameTitle,
              Btn_Knife, Btn_Magnifier, Btn_Ruler, Btn_Pen, Img_Rotation, Blade, Img_Drag, Btn_Ruler_Width,
              Txt_SizeHeight, Txt_SizeWidth, UI_Result, UI_Result_Slot, UI_Result_Empty, Btn_Result_Confirm,
              Btn_Result_Size, UI_Result_Size, Btn_Size_Confirm)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }
inline void stopSound() { SoundManager::Instance()->StopSound(); }

}  // namespace vq::app::e141001083
