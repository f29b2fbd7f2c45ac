/*
 * Declares the lesson's canvas: the nodes that states and models show, hide or fill with text,
 * reached through ui(). It adds menu, title and mission parts to the shared lesson canvas, whose
 * buttons it also uses.
 */
#pragma once

#include "lessons/e14/e142001086/models.h"

namespace vq::app::e142001086 {

class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Menu, Img_Title;
    Ref<Button> Btn_Mission1, Btn_Mission2;
    Ref<Node> UI_MissionDes;
    Ref<Text> Txt_MissionDes;
    Ref<Node> UI_Mission2;

    void ShowDefaultButtons() { show(Btn_Capture, Btn_Exit); }
    void SetMissionDes(const String& des);

private:
    void wake() override;
    void OnClickPrev() override;

    VQ_EXPOSE(UI_Canvas, UI_Menu, Img_Title, Btn_Mission1, Btn_Mission2, UI_MissionDes, Txt_MissionDes, UI_Mission2)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e142001086
