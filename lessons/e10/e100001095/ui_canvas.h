#pragma once

#include "lessons/e10/e100001095/content_states.h"

namespace vq::app::e100001095 {

class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Warnning, UI_Contents, UI_Quiz, UI_Des_Step, UI_Des_Mission, UI_Result, UI_SunArrow;
    Ref<Text> Txt_Warnning, Txt_Des_Step, Txt_Des_Mission, Txt_Godo, Txt_Cm, Txt_Ondo;
    List<Ref<Node>> Img_Quiz_Step;  ///< one for each time of day; its first child is its highlight
    List<Ref<Node>> Img_Graph;
    Ref<Image> Img_Ondo_Bar;
    Ref<Button> Btn_Result_Next;

    void instruct(const String& text);
    void warn(const String& text);
    void clearReadings();
    /// An index outside the list highlights none.
    void highlightTime(int index);

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas, UI_Warnning, UI_Contents, UI_Quiz, UI_Des_Step, UI_Des_Mission, UI_Result, UI_SunArrow,
              Txt_Warnning, Txt_Des_Step, Txt_Des_Mission, Txt_Godo, Txt_Cm, Txt_Ondo, Img_Quiz_Step, Img_Graph,
              Img_Ondo_Bar, Btn_Result_Next)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e100001095
