#pragma once

#include "lessons/e15/e152002108/models.h"

namespace vq::app::e152002108 {

/// The menu, the button that starts the touch chain, and the puzzle's confirm, redo and next buttons.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Menu;
    Ref<Button> Btn_Wrestling_Start, Btn_Explanation_Start, Btn_Arrangement, Btn_ReArrangement, Btn_ReArrangement_1,
        Btn_Next;

    void InitMenuButton();
    /// Hides the puzzle's four buttons.
    void hidePuzzleButtons() { hide(Btn_Arrangement, Btn_ReArrangement, Btn_ReArrangement_1, Btn_Next); }
    /// Shows the finished picture over the board in place of the line that asks for the pieces, or takes it away.
    void showFinishedPicture(bool shown);

private:
    void wake() override;
    void redo();

    VQ_EXPOSE(UI_Canvas, UI_Menu, Btn_Wrestling_Start, Btn_Explanation_Start, Btn_Arrangement, Btn_ReArrangement,
              Btn_ReArrangement_1, Btn_Next)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e152002108
