/*
 * Shows one selected item at three zoom steps and runs yes/no quizzes beside it. SelectItem
 * cancels what is pending and returns to step 0; the zoom methods then change current_zoom_step,
 * and ShowStep turns it and current_index into visible objects. Quiz groups reach the manager
 * through Instance, so it must have started before a group's Init or an answer. The groups share
 * its popups and sounds.
 */
#include "lessons/m21/m210001012/items.h"

namespace vq::app::m210001012 {

namespace {

void stopPendingRun(Node& popup) {
    if (Ref<Event_Runner_Time_O> runner = popup.get<Event_Runner_Time_O>()) runner->stopAllRoutines();
}

}  // namespace

// The first manager to start keeps Instance. The length of InitEvents fixes which indexes
// SelectItem accepts.
void Manager_m210001012::start() {
    if (!Instance) Instance = this;
    item_cnt = InitEvents.size();
}

// Clears Instance only when it points here, so destroying a second manager leaves the first
// reachable.
void Manager_m210001012::onDestroy() {
    if (Instance == Ref<Manager_m210001012>(this)) Instance = {};
}

void Manager_m210001012::Init() {
    // The detail lists and QuizGroups run parallel to DefaultObjs and must be at least as long; an
    // empty entry is skipped.
    for (int i = 0; i < DefaultObjs.size(); ++i) {
        setActiveIfSet(DefaultObjs[i], false);
        setActiveIfSet(Detail2Ds[i], false);
        setActiveIfSet(Detail3Ds[i], false);
        if (QuizGroups[i]) QuizGroups[i]->node().setActive(false);
    }
    setAllActive(RightPressImgs, false);
    setActiveIfSet(Right2PressImg, false);
    setActiveIfSet(ZoomOutButtons, false);
    if (is_first) {
        FirstPopup->setActive(true);
        is_first = false;
    }
}

void Manager_m210001012::SelectItem(int index) {
    // Comes first, so that a delayed step of the previous item can't act on the new one.
    StopEvents();
    RightPressImgs[0]->parent()->parent()->setActive(true);
    LoopSound->stop();
    IntroGroup->setActive(false);
    MainGroup->setActive(true);
    if (is_first_guide) {
        Guide->node().parent()->setActive(true);
        is_first_guide = false;
    }
    if (NextInducePopup->active()) {
        NextInducePopup->setActive(false);
        stopPendingRun(*NextInducePopup);
    }

    current_zoom_step = 0;
    for (int i = 0; i < RightPressImgs.size(); ++i) setActiveIfSet(RightPressImgs[i], i == 0);
    setActiveIfSet(Right2PressImg, false);
    ZoomInBtn->setEnabled(true);
    ZoomOutBtn->setEnabled(false);
    QuizInitEnable->OnClick();

    // An index out of range still resets the view but selects nothing: with current_index at -1,
    // ShowStep matches no object and hides them all.
    if (index < 0 || index >= item_cnt) {
        current_index = -1;
        return;
    }
    current_index = index;
    // Button2Types picks the one button variant for the item: a value of 1 leaves only Button2s[1]
    // on. The grid is rebuilt once that set is settled.
    for (int i = 0; i < Button2s.size(); ++i) setActiveIfSet(Button2s[i], i == Button2Types[index]);
    RightButtonGrid->rebuild();
    InitEvents[index]->OnClick();
    RotateModel1->InitValue();
    RotateModel2->InitValue();
}

// Callers set current_zoom_step first. At most one object of the three lists stays on: step 1 with
// current_index 2 leaves only Detail2Ds[2].
void Manager_m210001012::ShowStep() {
    const int n = DefaultObjs.size();
    if (current_zoom_step == 2) {
        RotateModel2->InitValue();
        Detail3Ds[0]->parent()->setActive(true);
        for (int i = 0; i < n; ++i) {
            DefaultObjs[i]->setActive(false);
            Detail2Ds[i]->setActive(false);
            Detail3Ds[i]->setActive(i == current_index);
        }
    } else if (current_zoom_step == 1) {
        for (int i = 0; i < n; ++i) {
            DefaultObjs[i]->setActive(false);
            Detail3Ds[i]->setActive(false);
            Detail2Ds[i]->setActive(i == current_index);
        }
    } else {
        RotateModel1->InitValue();
        for (int i = 0; i < n; ++i) {
            DefaultObjs[i]->setActive(i == current_index);
            Detail2Ds[i]->setActive(false);
            Detail3Ds[i]->setActive(false);
        }
    }
    for (int i = 0; i < RightPressImgs.size(); ++i) setActiveIfSet(RightPressImgs[i], i == current_zoom_step);
    setActiveIfSet(Right2PressImg, current_zoom_step == 1);
}

void Manager_m210001012::ButtonClickRight1() {
    current_zoom_step = 0;
    ShowStep();
}

void Manager_m210001012::ButtonClickRight2() {
    current_zoom_step = 1;
    ZoomSound->play();
    ShowStep();
    HideGuide();
}

void Manager_m210001012::ButtonClickRight3() {
    current_zoom_step = 2;
    ShowStep();
    HideGuide();
}

void Manager_m210001012::ZoomInClick() {
    if (current_zoom_step >= 2) return;
    LoopSound->stop();
    ++current_zoom_step;
    ShowStep();
    ZoomSound->play();
    // ShowStep resets RotateModel1 only at step 0 and RotateModel2 only at step 2, so zooming in
    // resets them all here.
    RotateModel1->InitValue();
    RotateModel2->InitValue();
    for (Ref<C_RotateModel> model : RotateModel2Ds)
        if (model) model->InitValue();
}

void Manager_m210001012::ZoomOutClick() {
    if (current_zoom_step <= 0) return;
    --current_zoom_step;
    ShowStep();
    ZoomSound->play();
    // Zooming in stops the loop for every item; only item 0 starts it again on the way out.
    if (current_index == 0) LoopSound->play();
}

void Manager_m210001012::HideGuide() {
    // Once the parent is hidden, later calls end here, so the guide's click events don't run
    // again.
    if (!Guide->node().activeInHierarchy()) return;
    Guide->OnClick();
    if (Ref<C_Event_Runner_k> runner = Guide->node().get<C_Event_Runner_k>()) runner->OnClick();
    Guide->node().parent()->setActive(false);
}

Routine Manager_m210001012::showPopupLater(int index) {
    co_await seconds(ShowPopupTime);
    AllAnswers[index]->setActive(true);
    if (!next_induce_shown) {
        NextInducePopup->setActive(true);
        next_induce_shown = true;
    }
}

void Manager_m210001012::StopEvents() {
    stopAllRoutines();
    // A quiz follow-up runs on its own group, so stopping the manager's routines alone would leave
    // it waiting.
    for (Ref<QuizGroup_m210001012> group : QuizGroups)
        if (group) group->stopAllRoutines();
}

void QuizGroup_m210001012::Init() {
    Manager_m210001012::Instance->HidePopups();
    const int n = Answers.size();
    // Handlers are added on the first call only; adding them again would make one click answer
    // twice. Each captures i by value and so keeps its question's number.
    if (!is_init) {
        is_init = true;
        YesBtnColliders.resize(n);
        NoBtnColliders.resize(n);
        for (int i = 0; i < n; ++i) {
            YesBtnColliders[i] = YesButtons[i]->node().get<Collider2D>();
            NoBtnColliders[i] = NoButtons[i]->node().get<Collider2D>();
            YesButtons[i]->onClick.add({this, [this, i] { ButtonClick(i, true); }});
            NoButtons[i]->onClick.add({this, [this, i] { ButtonClick(i, false); }});
        }
    }
    // Runs on every call, so a question whose buttons were left off by an answer or a stopped
    // follow-up can be answered again.
    for (int i = 0; i < n; ++i) setColliders(i, true);
}

void QuizGroup_m210001012::setColliders(int index, bool enable) {
    SetCollider(YesBtnColliders[index], enable);
    SetCollider(NoBtnColliders[index], enable);
}

void QuizGroup_m210001012::ButtonClick(int index, bool value) {
    Manager_m210001012& manager = *Manager_m210001012::Instance;
    // Both buttons go off before the delay starts, so the question can't be answered twice
    // meanwhile. Pressing No where Answers holds false counts as right.
    setColliders(index, false);
    const bool right = value == Answers[index];
    (right ? manager.CorrectSound : manager.WrongSound)->play();
    manager.CorrectPopup->setActive(right);
    manager.WrongPopup->setActive(!right);
    run(followUp(index, right));
}

Routine QuizGroup_m210001012::followUp(int index, bool right) {
    Manager_m210001012& manager = *Manager_m210001012::Instance;
    if (manager.FirstPopup->active()) {
        manager.FirstPopup->setActive(false);
        stopPendingRun(*manager.FirstPopup);
    }
    co_await seconds(QuizDelayTime);
    manager.CorrectPopup->setActive(false);
    manager.WrongPopup->setActive(false);
    // A right answer leaves its buttons off and opens what comes next; a wrong one turns them on
    // for another try.
    if (right)
        NextEnables[index]->OnClick();
    else
        setColliders(index, true);
    if (index + 1 == Answers.size()) manager.ShowPopup(QuizGroupIndex);
}

}  // namespace vq::app::m210001012
