/*
 * Holds the lesson's screen elements and the three flags through which the states and the mixing
 * steps tell the indicators what to do. They write the flags, and update() reads them in every
 * frame.
 */
#pragma once

#include "lessons/e10/e100001094/content_states.h"

namespace vq::app::e100001094 {

class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Menu_Spuit1, UI_Menu_Spuit2, Btn_Spuit_Menu1, UI_O_Img, ReStartMenu;
    Ref<Node> UI_Detail_Spuit1, UI_Detail_Spuit2, UI_Detail_Spuit3, UI_Detail_Spuit4, UI_Detail_Spuit5,
        UI_Detail_Spuit6, UI_Detail_Spuit7, UI_Detail_Spuit8;
    // The first three belong to the practice, the fourth to the mixing.
    Ref<Node> UI_Warning_Spuit1, UI_Warning_Spuit2, UI_Warning_Spuit3, UI_Warning_Spuit4;
    Ref<Image> UI_Orange_Img, UI_Purple_Img, UI_Green_Img;
    // Btn_ReStart goes back to the mixing, Btn_First to the practice before it.
    Ref<Button> Btn_ReStart, Btn_First;
    /// The colour that is being made; its indicator blinks.
    bool Mix_Orange_Color = false, Mix_Purple_Color = false, Mix_Green_Color = false;

private:
    void wake() override;
    void update() override;
    void InitMenuButton();

    VQ_EXPOSE(UI_Canvas, UI_Menu_Spuit1, UI_Menu_Spuit2, Btn_Spuit_Menu1, UI_O_Img, ReStartMenu, UI_Detail_Spuit1,
              UI_Detail_Spuit2, UI_Detail_Spuit3, UI_Detail_Spuit4, UI_Detail_Spuit5, UI_Detail_Spuit6,
              UI_Detail_Spuit7, UI_Detail_Spuit8, UI_Warning_Spuit1, UI_Warning_Spuit2, UI_Warning_Spuit3,
              UI_Warning_Spuit4, UI_Orange_Img, UI_Purple_Img, UI_Green_Img, Btn_ReStart, Btn_First)
};

// Dereferences the instance, so the canvas must exist before the first call.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e100001094
