/*
 * Holds the lesson's buttons, panels and instruction text, which the states and Models reach
 * through ui().
 */
#pragma once

#include "lessons/e14/e142001085/models.h"

namespace vq::app::e142001085 {

class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Menu;
    Ref<Button> Btn_Mission1, Btn_Mission2, Btn_Mission3, Btn_Next, Btn_Complete;
    // MISSION_3 names UI_Mission3 through a member pointer in its template arguments, so the field
    // has to stay public.
    Ref<Node> UI_Mission3, UI_MissionDes;
    Ref<Text> Txt_MissionDes;

    void ShowDefaultButtons() { show(Btn_Capture, Btn_Exit, Btn_Prev); }
    void SetMissionDes(const String& des);

private:
    void wake() override;
    void OnClickPrev() override;
    void InitMenuButton();

    VQ_EXPOSE(UI_Canvas, UI_Menu, Btn_Mission1, Btn_Mission2, Btn_Mission3, Btn_Next, Btn_Complete, UI_Mission3,
              UI_MissionDes, Txt_MissionDes)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e142001085
