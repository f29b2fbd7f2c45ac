/*
 * Declares the lesson's canvas and the per-flower bundle of widgets that lets one piece of code
 * serve four flowers. The canvas keeps a separate field for each widget, and panelOf gathers one
 * flower's fields into a FlowerPanel. The general setters take a flower and work on that bundle;
 * the setters named after a flower only pass their flower on to them. The states reach the canvas
 * through ui(), and a small component closes an overlay at a touch.
 */
#pragma once

#include "lessons/e16/e161001090/models.h"

namespace vq::app::e161001090 {

/// What the screen shows of one flower.
struct FlowerPanel {
    // IntroRole shows group when a flower opens; around is shown by AroundRole and hidden once its
    // second narration has ended or the state is left.
    Ref<Node> group, start, around;
    // Each text needs a parent node of its own as its box, because hiding an empty text hides that
    // parent.
    Ref<Text> content, detail;
    Ref<Button> aroundButton, structureButton;
    List<Ref<Node>> parts;  ///< the touch objects of the pistil, petals, stamens and, but for the tulip, sepals
};

/// The title, the marker guide, the default buttons, and for each flower its panels, its buttons and the touch objects
/// that pick a part of its cross-section.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    // Shared by all flowers: each turning view shows it on entry and hides it on exit.
    Ref<Node> Img_Around;
    Ref<Node> UI_Mugunghwa, UI_Start_RoseOfSharon, UI_Around_RoseOfSharon;
    Ref<Text> Txt_MugunghwaContent, Txt_MugunghwaDetailDes;
    Ref<Button> Btn_Mugunghwa_Around, Btn_Mugunghwa_Structure;
    Ref<Node> Btn_Mugunghwa_W_Sul, Btn_Mugunghwa_Petal, Btn_Mugunghwa_M_Sul, Btn_Mugunghwa_F_Support;
    Ref<Node> UI_Apple, UI_Start_AppleFlower, UI_Around_Apple;
    Ref<Text> Txt_AppleContent, Txt_AppleDetailDes;
    Ref<Button> Btn_Apple_Around, Btn_Apple_Structure;
    Ref<Node> Btn_Apple_W_Sul, Btn_Apple_Petal, Btn_Apple_M_Sul, Btn_Apple_F_Support;
    // UI_Around_Loofah is the turning view's panel, which panelOf hands out as around. It is not
    // UI_Loofah_Around below, which the states show on entering both the turning view and the
    // cross-section.
    Ref<Node> UI_Loofah, UI_Loofah_FM, UI_Start_LoofahFlower, UI_Around_Loofah;
    Ref<Text> Txt_LoofahContent, Txt_LoofahDetailDes;
    // The second explanation box, used for the loofah's petals and sepals in place of
    // Txt_LoofahDetailDes.
    Ref<Node> UI_Loofah_Des_1;
    Ref<Text> UI_Loofah_Des_1_txt;
    Ref<Button> Btn_Loofah_Around, Btn_Loofah_Structure;
    Ref<Node> UI_Loofah_Around, UI_Loofah_F_Support;
    Ref<Node> Btn_Loofah_W_Sul, Btn_Loofah_Petal, Btn_Loofah_M_Sul, Btn_Loofah_F_Support;
    Ref<Node> UI_Tulip, UI_Start_TulipFlower, UI_Around_Tulip;
    Ref<Text> Txt_TulipContent, Txt_TulipDetailDes;
    Ref<Button> Btn_Tulip_Around, Btn_Tulip_Structure;
    // The tulip has three part objects and no sepal one, so its list in panelOf is one shorter.
    Ref<Node> Btn_Tulip_W_Sul, Btn_Tulip_Petal, Btn_Tulip_M_Sul;

    // Builds a new bundle at each call from the fields' present values, so a bundle kept for later
    // would not follow a field that is reassigned.
    FlowerPanel panelOf(Flower flower) const;

    /// An empty name hides the title box.
    void SetContentName(Flower flower, const String& name = "");
    /// An empty text hides the explanation box.
    void SetDetailDes(Flower flower, const String& text = "");
    /// Shows the part touch objects and lets them take touches, or neither.
    void SetButtons(Flower flower, bool isVisible);

    // These forms fix the flower and follow the same rules as the general setters, so an empty
    // string hides the box here too.
    void Set_MugunghwaContentName(String name) { SetContentName(Flower::Mugunghwa, name); }
    void Set_AppleContentName(String name) { SetContentName(Flower::Apple, name); }
    void Set_LoofahContentName(String name) { SetContentName(Flower::Loofah, name); }
    void Set_TulipContentName(String name) { SetContentName(Flower::Tulip, name); }
    void Set_MugunghwaDetailDes(String text) { SetDetailDes(Flower::Mugunghwa, text); }
    void Set_AppleDetailDes(String text) { SetDetailDes(Flower::Apple, text); }
    void Set_LoofahDetailDes(String text) { SetDetailDes(Flower::Loofah, text); }
    void Set_TulipDetailDes(String text) { SetDetailDes(Flower::Tulip, text); }
    void Set_Mugunghwa_Buttons(bool isVisible) { SetButtons(Flower::Mugunghwa, isVisible); }
    void Set_Apple_Buttons(bool isVisible) { SetButtons(Flower::Apple, isVisible); }
    void Set_Loofah_Buttons(bool isVisible) { SetButtons(Flower::Loofah, isVisible); }
    void Set_Tulip_Buttons(bool isVisible) { SetButtons(Flower::Tulip, isVisible); }
    void ShowDefaultButton() { SetDefaultButton(true); }
    void HideDefaultButton() { SetDefaultButton(false); }

protected:
    void wake() override;
    void OnClickPrev() override;

private:
    // Names all the widget fields and the setters that are fixed to a flower, but not the general
    // ones that take a Flower.
    VQ_EXPOSE(UI_Canvas, Img_Around, UI_Mugunghwa, UI_Start_RoseOfSharon, UI_Around_RoseOfSharon, Txt_MugunghwaContent,
              Txt_MugunghwaDetailDes, Btn_Mugunghwa_Around, Btn_Mugunghwa_Structure, Btn_Mugunghwa_W_Sul,
              Btn_Mugunghwa_Petal, Btn_Mugunghwa_M_Sul, Btn_Mugunghwa_F_Support, UI_Apple, UI_Start_AppleFlower,
              UI_Around_Apple, Txt_AppleContent, Txt_AppleDetailDes, Btn_Apple_Around, Btn_Apple_Structure,
              Btn_Apple_W_Sul, Btn_Apple_Petal, Btn_Apple_M_Sul, Btn_Apple_F_Support, UI_Loofah, UI_Loofah_FM,
              UI_Start_LoofahFlower, UI_Around_Loofah, Txt_LoofahContent, Txt_LoofahDetailDes, UI_Loofah_Des_1,
              UI_Loofah_Des_1_txt, Btn_Loofah_Around, Btn_Loofah_Structure, UI_Loofah_Around, UI_Loofah_F_Support,
              Btn_Loofah_W_Sul, Btn_Loofah_Petal, Btn_Loofah_M_Sul, Btn_Loofah_F_Support, UI_Tulip,
              UI_Start_TulipFlower, UI_Around_Tulip, Txt_TulipContent, Txt_TulipDetailDes, Btn_Tulip_Around,
              Btn_Tulip_Structure, Btn_Tulip_W_Sul, Btn_Tulip_Petal, Btn_Tulip_M_Sul, Set_MugunghwaContentName,
              Set_AppleContentName, Set_LoofahContentName, Set_TulipContentName, Set_MugunghwaDetailDes,
              Set_AppleDetailDes, Set_LoofahDetailDes, Set_TulipDetailDes, Set_Mugunghwa_Buttons, Set_Apple_Buttons,
              Set_Loofah_Buttons, Set_Tulip_Buttons)
};

// Dereferences the instance unchecked, so the canvas has to exist before a state or callback calls
// this.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

/// Closes the screen it lies on at the first touch, wherever it is.
class UI_Loofah_Around : public Component {
    // Tests for a press at each update without looking at its position, and hides only its own
    // node.
    void update() override {
        if (Input::mouseDown()) node().hide();
    }

    VQ_EXPOSE(UI_Loofah_Around)
};

}  // namespace vq::app::e161001090
