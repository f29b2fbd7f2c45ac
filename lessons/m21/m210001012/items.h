#pragma once

#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/buttons/buttons.h"
#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::m210001012 {

using namespace marker_kit;

class QuizGroup_m210001012;

/// The items and their three views: a first view, a flat detail and a model, stepped through by the right-hand buttons
/// or by zooming; and the popups of the items' yes-or-no questions.
class Manager_m210001012 : public Component {
public:
    static inline Ref<Manager_m210001012> Instance;

    List<Ref<C_Event_Runner_k>> InitEvents;  ///< sets each item up; one per item
    List<Ref<QuizGroup_m210001012>> QuizGroups;
    Nodes AllAnswers;  ///< by quiz group
    Nodes DefaultObjs;
    Nodes Detail2Ds;
    Nodes Detail3Ds;  ///< the parent of the first is the stage of the models
    Nodes Button2s;
    Nodes RightPressImgs;  ///< by step; the grandparent of the first is the right-hand panel
    Ref<Node> Right2PressImg;
    Ref<C_RotateModel> RotateModel1;
    Ref<C_RotateModel> RotateModel2;
    List<Ref<C_RotateModel>> RotateModel2Ds;
    Ref<LegacyButton> ZoomInBtn;
    Ref<LegacyButton> ZoomOutBtn;
    Ref<Node> IntroGroup;
    Ref<Node> MainGroup;
    Ref<Node> CorrectPopup;
    Ref<Node> WrongPopup;
    Ref<Node> FirstPopup;
    Ref<Node> NextInducePopup;
    Ref<Node> ZoomOutButtons;
    Ref<GridLayout> RightButtonGrid;
    Ref<C_HandMotionGuide> Guide;
    Ref<AudioSource> CorrectSound;
    Ref<AudioSource> WrongSound;
    Ref<AudioSource> ZoomSound;
    Ref<AudioSource> LoopSound;
    Ref<C_UIBtnEnable> QuizInitEnable;
    float ShowPopupTime = 2;
    List<int> Button2Types;  ///< by item: the entry of `Button2s` to show
    int current_index = -1;
    int current_zoom_step = 0;
    int item_cnt = 0;
    bool is_first = true;
    bool is_first_guide = true;
    bool next_induce_shown = false;

    void Init();
    void SelectItem(int index);
    void ButtonClickRight1();
    void ButtonClickRight2();
    void ButtonClickRight3();
    void ZoomInClick();
    void ZoomOutClick();
    void ShowStep();
    void HideGuide();
    void ShowPopup(int index) { run(showPopupLater(index)); }
    void HidePopups() { setAllActive(AllAnswers, false); }
    void StopEvents();

private:
    void start() override;
    void onDestroy() override;
    Routine showPopupLater(int index);
    void setStep(int step);

    VQ_EXPOSE(Manager_m210001012, InitEvents, QuizGroups, AllAnswers, DefaultObjs, Detail2Ds, Detail3Ds, Button2s,
              RightPressImgs, Right2PressImg, RotateModel1, RotateModel2, RotateModel2Ds, ZoomInBtn, ZoomOutBtn,
              IntroGroup, MainGroup, CorrectPopup, WrongPopup, FirstPopup, NextInducePopup, ZoomOutButtons,
              RightButtonGrid, Guide, CorrectSound, WrongSound, ZoomSound, LoopSound, QuizInitEnable, ShowPopupTime,
              Button2Types, current_index, current_zoom_step, item_cnt, is_first, is_first_guide, next_induce_shown,
              Init, SelectItem, ButtonClickRight1, ButtonClickRight2, ButtonClickRight3, ZoomInClick, ZoomOutClick,
              ShowStep, HideGuide, ShowPopup, HidePopups, StopEvents)
};

/// One item's yes-or-no questions: a right answer opens the next question, and after the last one the group's
/// popup with all the answers comes up.
class QuizGroup_m210001012 : public Component {
public:
    float QuizDelayTime = 1;
    List<bool> Answers;  ///< true: yes
    List<Ref<LegacyButton>> YesButtons;
    List<Ref<LegacyButton>> NoButtons;
    List<Ref<Collider2D>> YesBtnColliders;
    List<Ref<Collider2D>> NoBtnColliders;
    List<Ref<C_UIBtnEnable>> NextEnables;
    int QuizGroupIndex = -1;
    bool is_init = false;

    void Init();
    void ButtonClick(int index, bool value);
    void SetCollider(Ref<Collider2D> col, bool enable) {
        if (col) col->setEnabled(enable);
    }

private:
    Routine followUp(int index, bool right);
    void setColliders(int index, bool enable);

    VQ_EXPOSE(QuizGroup_m210001012, QuizDelayTime, Answers, YesButtons, NoButtons, YesBtnColliders, NoBtnColliders,
              NextEnables, QuizGroupIndex, is_init, Init, ButtonClick, SetCollider)
};

}  // namespace vq::app::m210001012
