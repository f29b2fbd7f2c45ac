#pragma once

#include "lessons/e13/e131001081/models.h"

namespace vq::app::e131001081 {

class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Mission_Des;
    Ref<Text> Txt_Mission_Des;
    Ref<Node> UI_Mission_ForceResult;
    Ref<Button> Btn_Mission_ForceResult;
    Ref<Node> UI_Menu_MagneticForce;
    Ref<Button> Btn_Paper, Btn_Glass, Btn_Plastic, Btn_Iron;
    Ref<Node> UI_Mission_CompassResult;  ///< of the tour
    Ref<Button> Btn_Mission_CompassResult;
    Ref<Node> UI_Mission_CompassResult_1;  ///< of the two drags
    Ref<Button> Btn_Mission_CompassResult_1;

    /// An empty text hides the panel.
    void SetMissionDes(const String& des);
    /// Shows the text for as long as the narration lasts.
    void instruct(const String& des, const String& clip, Callback<> then = {});

private:
    void wake() override;
    void OnClickPrev() override;
    void InitMissionButton();
    /// Makes the button slide its plate in, in place of the previous one, and go on three seconds after that.
    void wirePlate(Ref<Button> button, Ref<Node> previous, Ref<Node> plate, Callback<> next);
    void showForceResult();

    VQ_EXPOSE(UI_Canvas, UI_Mission_Des, Txt_Mission_Des, UI_Mission_ForceResult, Btn_Mission_ForceResult,
              UI_Menu_MagneticForce, Btn_Paper, Btn_Glass, Btn_Plastic, Btn_Iron, UI_Mission_CompassResult,
              Btn_Mission_CompassResult, UI_Mission_CompassResult_1, Btn_Mission_CompassResult_1)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e131001081
