/*
 * Declares the mission's canvas: references to its panels and buttons, the list of steps, and the
 * state of the naming and weighing exercises. The public methods are the ones that change step,
 * reset or switch the readings; the handlers behind the buttons are private. wake groups the
 * separate references into lists, and the handlers then work by index into these. Their
 * definitions are spread over the canvas, naming and weighing sources, which share springStep and
 * the lists.
 */
#pragma once

#include "lessons/e10/e100001092/content_states.h"

namespace vq::app::e100001092 {

// The order counts: Set_MissionSpringStep tests for the range after Step_None up to Step_End when
// it logs, so a new step belongs between these two.
enum class SpringStep {
    Step_None,
    Step_Start,
    Step_Name,
    Step_Example_Name,
    Step_Spring_Set,
    Step_Zero_Set,
    Step_Weight_Set,
    Step_Weight,
    Step_End,
};

/// The mission's panels and buttons, and the steps that show them.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    // A renamed, added or removed reference needs the same change in VQ_EXPOSE below.
    Ref<Node> UI_MenuSpring1, UI_MenuSpring1_1, UI_MenuSpring2, UI_MenuSpring3, UI_MenuSpring3_1, UI_MenuSpring4,
        UI_MenuZoomImg;
    Ref<Node> Btn_Spring_Menu1, Btn_Spring_Menu2, Btn_Spring_Menu2_1, Btn_Spring_Menu3, Btn_Spring_Menu3_1,
        Btn_Spring_Menu4;
    Ref<Node> UI_Detail_Spring_1, UI_Detail_Spring_2, UI_Detail_Spring_2_1, UI_Detail_Spring_3, UI_Detail_Spring_3_1,
        UI_Detail_Spring_3_2, UI_Detail_Spring_3_3, UI_Detail_Spring_4, UI_Detail_Spring_5, UI_Detail_Spring_6,
        UI_Detail_Spring_7;
    Ref<Node> Magnify_Spring_Img, UI_Excellent_Img, UI_Chu_Img, UI_ArrowImg, UI_Warning_Spring, ReStartMenu;
    // Panel and button with the same number belong together, as wake lists both in the same order.
    Ref<Node> UI_Spring_Part1, UI_Spring_Part2, UI_Spring_Part3, UI_Spring_Part4, UI_Spring_Part5, UI_Spring_Part6;
    Ref<Button> Btn_Spring_Part1, Btn_Spring_Part2, Btn_Spring_Part3, Btn_Spring_Part4, Btn_Spring_Part5,
        Btn_Spring_Part6;
    /// Names, and the slots that take them. The first child of each is its label.
    Ref<Button> Btn_Spring1, Btn_Spring2, Btn_Spring3, Btn_Part1, Btn_Part2, Btn_Part3;
    // Hidden once the weight has been read correctly. While it merely hangs, only the button's
    // image is switched off.
    Ref<Button> Btn_Spring_Chu_30g, Btn_Spring_Chu_50g, Btn_Spring_Chu_70g;
    /// The readings. Their first child is the wrong mark, and their second the right one.
    Ref<Button> Btn_Spirng_Example_30g, Btn_Spirng_Example_50g, Btn_Spirng_Example_70g;
    Ref<Button> Btn_Spring_Left, Btn_Spring_Right, Btn_3_1_Chu30g, Btn_ReStart, Btn_First;
    // Written by goToStep, and by acceptReading, which sets Step_End two seconds before it runs
    // that step's actions.
    SpringStep springStep = SpringStep::Step_None;

    // The usual way to change step, as it keeps springStep and the visible panels together.
    void goToStep(SpringStep step);
    /// Runs the actions that open a step.
    void Set_MissionSpringStep(SpringStep index);
    void ResetCanvas();
    /// Drops the selected name and slot.
    void BtnPartReSet();
    /// Enables the readings of the weights that are still to be weighed.
    void BtnExampleOn();
    // Called when a weight is hung and when a reading is chosen, so that no second answer can come
    // in while the first is being judged.
    void BtnExampleOff();

private:
    // One correct pair. isNamed is set by trySlot and cleared only by ResetCanvas, so a wrong try
    // does not undo it.
    struct Match {
        Ref<Button> name, slot;
        bool isNamed = false;
    };
    // One weight with its button, its reading and the pose of the scale under its load. hangWeight
    // sets hangs on one entry and clears it on the others, and chooseReading judges the answer by
    // it. isRead stays set until ResetCanvas.
    struct Mass {
        Ref<Button> weightButton, readingButton;
        Ref<Node> weight;
        float bodyZ = 0, springScale = 1;
        bool hangs = false, isRead = false;
    };

    void wake() override;
    void update() override { arrow_.keepSliding(UI_ArrowImg); }
    void InitMenuButton();

    void startNaming();
    void startPlacing();
    void startZeroing();
    void startDemonstration();
    void startWeighing();
    void endMission();
    void restartFrom(SpringStep step);

    void Btn_Spring_OnClickEvent(Ref<Node> obj);
    void BtnPartInteractbleOn();
    void BtnPartInteractbleOff() { disable(partButtons_); }

    void selectName(int index);
    void trySlot(int index);
    // Opens the slots for an answer, which selectName does only while no name has been matched.
    void BtnPartOn() { enable(Btn_Part1, Btn_Part2, Btn_Part3); }
    void clearSlots();

    void turnLeft();
    void turnRight();
    /// 1 raises the pointer by a turn, -1 lowers it.
    Tween turnCap(float direction);
    void demonstrate();
    void hangWeight(int index);
    void chooseReading(int index);
    void acceptReading(int index);
    void rejectReading(int index);
    // Despite the parameter's name this changes whether the buttons react, not whether they are
    // seen.
    void Set_Btn_Spring_Chu_Interactable(bool isVisible);

    // These lists are left out of VQ_EXPOSE because wake builds them from the exposed references.
    // partButtons_ and partPanels_ must keep the same order and length.
    List<Ref<Button>> partButtons_;
    List<Ref<Node>> partPanels_;
    List<Match> matches_;
    List<Mass> masses_;
    GuideArrow arrow_{.home = {181, 105.2f}, .endX = 70};

    VQ_EXPOSE(UI_Canvas, UI_MenuSpring1, UI_MenuSpring1_1, UI_MenuSpring2, UI_MenuSpring3, UI_MenuSpring3_1,
              UI_MenuSpring4, UI_MenuZoomImg, Btn_Spring_Menu1, Btn_Spring_Menu2, Btn_Spring_Menu2_1, Btn_Spring_Menu3,
              Btn_Spring_Menu3_1, Btn_Spring_Menu4, UI_Detail_Spring_1, UI_Detail_Spring_2, UI_Detail_Spring_2_1,
              UI_Detail_Spring_3, UI_Detail_Spring_3_1, UI_Detail_Spring_3_2, UI_Detail_Spring_3_3, UI_Detail_Spring_4,
              UI_Detail_Spring_5, UI_Detail_Spring_6, UI_Detail_Spring_7, Magnify_Spring_Img, UI_Excellent_Img,
              UI_Chu_Img, UI_ArrowImg, UI_Warning_Spring, ReStartMenu, UI_Spring_Part1, UI_Spring_Part2,
              UI_Spring_Part3, UI_Spring_Part4, UI_Spring_Part5, UI_Spring_Part6, Btn_Spring_Part1, Btn_Spring_Part2,
              Btn_Spring_Part3, Btn_Spring_Part4, Btn_Spring_Part5, Btn_Spring_Part6, Btn_Spring1, Btn_Spring2,
              Btn_Spring3, Btn_Part1, Btn_Part2, Btn_Part3, Btn_Spring_Chu_30g, Btn_Spring_Chu_50g, Btn_Spring_Chu_70g,
              Btn_Spirng_Example_30g, Btn_Spirng_Example_50g, Btn_Spirng_Example_70g, Btn_Spring_Left, Btn_Spring_Right,
              Btn_3_1_Chu30g, Btn_ReStart, Btn_First)
};

// The instance is dereferenced directly, so it must exist before the first call.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e100001092
