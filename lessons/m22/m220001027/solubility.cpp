/*
 * Runs two guided solubility experiments, each driven by a phase variable. In the first, a stepper
 * hands its value to the manager, which forwards it to the hot plate or a powder pile according to
 * the phase; the animated object sends back its moving value and then its end, and that end frees
 * the controls again. Melting compares the chosen mass with a solubility table and leads either to
 * a retry or to a graph and quiz. The second raises a flag for each pile, lets the piles' reports
 * lower the flags, and moves on from its update once they are all down.
 */
#include "lessons/m22/m220001027/solubility.h"

#include <algorithm>

namespace vq::app::m220001027 {

using Mgr = Manager_m220001027;
using Mgr2 = Manager2_m220001027;
using Phase = Phase_m220001027;
using Phase2 = Phase2_m220001027;

// Turns a mass into a uniform node scale along four straight pieces, each flatter than the one
// before, so small amounts stay visible and large ones don't swamp the scene. For instance 5 gives
// 1, 20 gives 3 and 30 gives 4. Zero and negative input gives 0, and input above 160 carries on
// along the last slope.
float GetScale(float value) {
    // The factors stay in single precision, so that 100 gives 6.9995 and 160 gives 8.0002.
    if (value <= 0) return 0;
    if (value <= 10) return 0.2f * value;
    if (value <= 30) return 2 + 0.1f * (value - 10);
    if (value <= 100) return 4 + 0.04285f * (value - 30);
    return 7 + 0.01667f * (value - 100);
}

// The value stepper.

void UIValue_m220001027::ShowUI() {
    // ShowUI always starts from the first value and refreshes value_cnt, which SetCurrent and
    // ClickUp use as their bound. A caller that wants another start value must call SetCurrent
    // after ShowUI, not before.
    SetAllDim(false);
    value_cnt = Values.size();
    if (value_cnt > 0) {
        min_value = Values[0];
        max_value = Values[value_cnt - 1];
    }
    current = 0;
    node().show();
    ShowButtons();
    SetFinish();
}

// The overlay blocks the whole stepper while an animation runs. Lifting it puts the two arrows
// back to the states held in down_dim and up_dim rather than simply lighting both.
void UIValue_m220001027::SetAllDim(bool dim) {
    all_dim = dim;
    Block->setActive(dim);
    if (dim) {
        SetDownDim(true);
        SetUpDim(true);
    } else {
        DownDim->setActive(down_dim);
        UpDim->setActive(up_dim);
    }
}

// Ends the wait that SetAllDim(true) began. The manager calls it when the plate or pile reports
// its end, and the arrows are then dimmed again from the current position.
void UIValue_m220001027::SetFinish() {
    SetAllDim(false);
    SetDownDim(current == 0);
    SetUpDim(current != 0 && current == value_cnt - 1);
}

// Selects by value, not by position, and hands the value on even if it was already selected. With
// the values 10, 20 and 30, asking for 20 selects index 1. A value that isn't in the list changes
// nothing and sends nothing.
void UIValue_m220001027::SetCurrent(int value) {
    for (int each = 0; each < value_cnt && each < Values.size(); ++each) {
        if (Values[each] != value) continue;
        current = each;
        SetCurrentIndex();
        return;
    }
}

// An empty list or an index out of range sends nothing, so the manager only receives values taken
// from the list.
void UIValue_m220001027::handOn() {
    if (!Values.hasIndex(current)) return;
    if (Ref<Mgr> manager = Mgr::Instance()) manager->SetValueFromUI(Values[current]);
}

void UIValue_m220001027::SetCurrentIndex() {
    SetAllDim(true);
    handOn();
}

// The stepper is dimmed before the value goes out, because a pile that already holds that value
// reports its end inside this same call. Dimming afterwards would undo the release and leave the
// stepper locked.
void UIValue_m220001027::ClickDown() {
    if (current <= 0) return;
    SetAllDim(true);
    --current;
    handOn();
}

void UIValue_m220001027::ClickUp() {
    if (current >= value_cnt - 1) return;
    SetAllDim(true);
    ++current;
    handOn();
}

void UIValue_m220001027::HideButtons() { hide(DownDim->parent(), UpDim->parent()); }
void UIValue_m220001027::ShowButtons() { show(DownDim->parent(), UpDim->parent()); }

// The hot plate.

void HotPlate_m220001027::SetTemperator(int value, bool direct) {
    // The same text names both the animator state and the trigger, so 40 becomes "40" either way.
    // It is also kept as the only end report FinishAni will accept.
    current = formatText("{0}", value);
    if (direct)
        ani->playAt(current, 1);
    else
        ani->setTrigger(current);
}

void HotPlate_m220001027::FinishAni(String trigger) {
    // Drops the report of a change that has since been replaced: if 60 is requested while the
    // plate is still going to 40, the report for "40" no longer matches and the controls stay
    // locked until "60" arrives.
    if (trigger != current) return;
    if (Ref<Mgr> manager = Mgr::Instance()) manager->FinishTemperatureAni();
}

// Sends the value on every frame, so the readout follows the plate while it changes instead of
// jumping to the target.
void HotPlate_m220001027::lateUpdate() {
    if (Ref<Mgr> manager = Mgr::Instance()) manager->SetTemperatureValue(Value);
}

// The powder pile.

void MatterPowder_m220001027::SetMass(int value, bool direct) {
    // The direct form only writes the value: no animation starts and no end is reported. It suits
    // emptying a pile, but a caller that waits for the end must use the other form.
    if (direct) {
        Value = static_cast<float>(value);
        return;
    }
    target_value = value;
    if (!ani->state(0).isName(TriggerName)) ani->setTrigger(TriggerName);
    // One animation serves both filling and emptying, with the sign giving the way. Going from 0
    // to 20 gives 1, going from 40 to 20 gives -1, and an equal value gives 0 and stops the
    // animator.
    const float direction = Value < value ? 1.f : Value > value ? -1.f : 0.f;
    ani->speed = direction != 0 ? 1 : 0;
    ani->setFloat("Direction", direction);
    ani_dir = static_cast<int>(direction);
    // Already there: nothing will move, so the end is now. Its owners wait for this report before they go on.
    if (ani_dir == 0) FinishAni();
}

// The direction is cleared first, so that lateUpdate can't report the same end twice. The value is
// then set to the exact target, since the animation may stop slightly beside it. FinishAniEvent
// follows the first manager's report and is sent whether or not that manager exists.
void MatterPowder_m220001027::FinishAni() {
    ani->speed = 0;
    ani_dir = 0;
    Value = static_cast<float>(target_value);
    if (Ref<Mgr> manager = Mgr::Instance()) manager->FinishMatterAni();
    FinishAniEvent();
}

void MatterPowder_m220001027::lateUpdate() {
    if (Ref<Mgr> manager = Mgr::Instance()) manager->SetMassValue(Value);
    const int whole = static_cast<int>(Value);
    // The value is cut to a whole number before the comparison. Filling to 20 ends at 20.0 or
    // above, while emptying to 20 already ends at 20.9, which FinishAni then corrects to 20.
    if ((ani_dir == 1 && whole >= target_value) || (ani_dir == -1 && whole <= target_value)) FinishAni();
}

// The content.

void m220001027_ContentManager::TouchStep() { run(touchStep()); }

Routine m220001027_ContentManager::touchStep() {
    logInfo("this");
    co_await nextFrame();
}

// The first activity.

float Mgr::GetSolubility(int index, int temperature) {
    // These figures decide how much powder is left over and whether the chosen mass is judged
    // right. The column is temperature / 20 - 1, so 60 degrees reads column 2, which is 125 for
    // matter 0. An unknown matter or any temperature other than 20, 40, 60 and 80 gives 0.
    static const float values[2][4] = {{90, 105, 125, 150}, {35, 35, 35, 40}};
    if (index < 0 || index > 1) return 0;
    if (temperature != 20 && temperature != 40 && temperature != 60 && temperature != 80) {
        logInfo("다른 온도가 들어왔다! {0}, {1}", index, temperature);
        return 0;
    }
    return values[index][temperature / 20 - 1];
}

float Mgr::GetRealSolubility(int index, int temperature) {
    // These finer figures are used only to place the dot on the graph. They differ from the ones
    // used for judging, for example 88 against 90 for matter 0 at 20 degrees, so the two tables
    // can't be swapped.
    static const float values[2][4] = {{88, 104, 125, 148}, {35.8f, 36.3f, 37.1f, 38}};
    if (index < 0 || index > 1) return 0;
    if (temperature != 20 && temperature != 40 && temperature != 60 && temperature != 80) {
        logInfo("다른 온도가 들어왔다! {0}, {1}", index, temperature);
        return 0;
    }
    return values[index][temperature / 20 - 1];
}

void Mgr::start() {
    if (!_instance) _instance = this;
    List<int> masses;
    // Offers each multiple of the step up to the maximum, leaving out zero: a step of 5 and a
    // maximum of 20 give 5, 10, 15 and 20. The test for a positive step is what keeps a step of
    // zero from looping forever.
    for (int mass = AddMass_1; AddMass_1 > 0 && mass <= MaxMass_1; mass += AddMass_1) masses.add(mass);
    UIValueMatterMass->Values = masses;
    selected_value = DefalutMass_1;
}

void Mgr::update() {
    active_0 = Target_0->m_bTargetDetected;
    active_1 = Target_1->m_bTargetDetected;
    // Detecting a marker is what moves these two waiting phases on; no button does it. Both
    // handlers run on into the next phase within the call, so the marker checks below already see
    // Melt_Activity or Matter_Quantity in the same frame.
    if (active_0 && current_phase == Phase::Prepare_Melt) SetPhase(Phase::Melt_Init);
    if (active_1 && current_phase == Phase::Get_Matter) SetPhase(Phase::Prepare_Matter);
    // During the restart delay the targets are hidden but the phase hasn't changed yet. Without
    // this return the hidden target would count as a lost marker and its popup would open over the
    // restart guide.
    if (restarting_) return;
    if (current_phase == Phase::Temperature_Set || current_phase == Phase::Melt_Activity)
        followMarker(active_0, UIGroups_0, *MarkerPopup_0, *TargetGroup_0);
    if (current_phase == Phase::Prepare_Matter || current_phase == Phase::Matter_Quantity)
        followMarker(active_1, UIGroups_1, *MarkerPopup_1, *TargetGroup_1);
}

// Runs every frame, so the UI and content follow the marker both when it is lost and when it comes
// back. The popup is only opened here; hiding it is left to the phase handlers.
void Mgr::followMarker(bool tracked, const Nodes& groups, Node& popup, Node& content) {
    marker_kit::setAllActive(groups, tracked);
    askForMarker(tracked, popup);
    RenderActive(tracked, content);
}

void Mgr::askForMarker(bool tracked, Node& popup) {
    if (tracked) return;
    popup.show();
    if (Ref<marker_kit::C_Event_Runner_k> runner = popup.get<marker_kit::C_Event_Runner_k>()) runner->OnClick();
}

void Mgr::RenderActive(bool active, Node& group) {
    marker_kit::enableBelow<Animator>(group, active);
    marker_kit::enableVisuals(group, active);
}

void Mgr::SetPhase(Phase phase) {
    // The phase is stored before its handler runs, because handlers may call SetPhase again and
    // the inner phase has to be the one that remains. Phases without a case, such as Prepare_Melt
    // and Melt_Activity, are only recorded and then wait for a marker or a button.
    current_phase = phase;
    logInfo("Phase {0}", enumName(phase));
    switch (phase) {
        case Phase::Temperature_Set: SetPhase_Temperature_Set(); break;
        case Phase::Get_Matter: SetPhase_GetMatter(); break;
        case Phase::Prepare_Matter: SetPhase_Prepare_Matter(); break;
        case Phase::Matter_Quantity: SetPhase_Matter_Quantity(); break;
        case Phase::Melt_Init: SetPhase_Melt_Init(); break;
        default: break;
    }
}

void Mgr::HideLastUI() { hide(ResultPopup, FinishPopup, GraphPopup, QuizPopup, GoToTemperatureBtn); }

void Mgr::PlaySound(const Shared<AudioClip>& clip) {
    Sound->stop();
    Sound->setClip(clip);
    Sound->play();
}

void Mgr::hidePapersAndRests() {
    for (Ref<Animator> each : PowderPaperAnis_0)
        if (each) each->node().hide();
    marker_kit::setAllActive(PowderRemains_0, false);
}

void Mgr::StartMarkerOn_0() {
    init = true;
    SetPhase(Phase::Temperature_Set);
    HideLastUI();
    TargetGroup_0->show();
    TargetGroup_1->hide();
    PlaySound(NarrationMarker0);
}

void Mgr::SetPhase_Temperature_Set() {
    HideLastUI();
    UIValueTemperature->ShowUI();
    HotPlate_0->Show();
    Beaker_WaterAni_0->node().show();
    hide(PowderPaper1_0, PowderPaper2_0, PowderScale1_0, PowderScale2_0);
    GetMatterBtn->show();
    hide(PutInBtn, MeltBtn);
    TemperatureBtnGroup->show();
    MarkerPopup_0->hide();
    GuidePopup1_0->show();
}

void Mgr::ClickGetMatterBtn() {
    // Takes the temperature from the plate itself, with any fraction cut off. It stays fixed
    // through every mass retry until the user returns to the temperature step.
    selected_temperature = static_cast<int>(HotPlate_0->Value);
    StopSound();
    GuidePopup1_0->hide();
    SetPhase(Phase::Get_Matter);
}

void Mgr::SetPhase_GetMatter() {
    HideLastUI();
    GetMatterBtn->hide();
    ShowUIGroup_0(false);
    // Only the matter's marker is looked for now, and only it is asked for: a retry taken while the plate's was lost
    // left the ask for the plate's on the screen, over the matter's.
    MarkerPopup_0->hide();
    askForMarker(active_1, *MarkerPopup_1);
    hide(TargetGroup_0, TargetGroup_1);
    Target_0->node().hide();
    Target_1->node().show();
}

void Mgr::SetPhase_Prepare_Matter() {
    MarkerPopup_1->hide();
    TargetGroup_1->show();
    // Selecting the page empties the pile and also makes the stepper hand on its value, but
    // SetValueFromUI ignores it because the phase is still Prepare_Matter. The pile is filled only
    // by the change to Matter_Quantity at the end, after ShowUI has reset the stepper.
    SetMatterSelectPage(select_matter_index);
    MatterBtnGroupSetActive(false);
    MatterBtnGroupSetActive(true);
    show(MeltBtn, MatterName_1, GuidePopup2_1);
    MatterQuantityLabel->setText("");
    UIValueMatterMass->ShowUI();
    PlaySound(NarrationMarker1);
    SetPhase(Phase::Matter_Quantity);
}

// Starts the pile filling to the last mass used. That is the default on the first run and the mass
// just melted on a retry, so the user adjusts from there.
void Mgr::SetPhase_Matter_Quantity() { UIValueMatterMass->SetCurrent(selected_value); }

void Mgr::SetMatterSelectPage(int index) {
    const int count = MatterNameTextures.size();
    if (index < 0 || index >= count) return;
    select_matter_index = index;
    MatterLeftBtn_1->setActive(index > 0);
    MatterRightBtn_1->setActive(index == 0 || index < count - 1);
    MatterName_1->texture = MatterNameTextures[index];
    for (int each = 0; each < count && each < MatterPowders_1.size(); ++each) {
        Ref<MatterPowder_m220001027> pile = MatterPowders_1[each];
        if (!pile) continue;
        pile->node().setActive(each == index);
        // Emptied directly, so no end is reported. When the user changes page during
        // Matter_Quantity, the handover at the end of this method then fills the new pile from 0
        // to the mass already selected.
        if (each == index) pile->SetMass(0, true);
    }
    UIValueMatterMass->SetCurrentIndex();
}

void Mgr::ClickMeltButton() {
    // Read now: hiding the marker's content below empties the pile.
    melt_mass = MatterPowders_1.hasIndex(select_matter_index) && MatterPowders_1[select_matter_index]
                    ? MatterPowders_1[select_matter_index]->Value
                    : 0;
    StopSound();
    hide(GuidePopup2_1, MeltBtn, MatterName_1);
    MatterBtnGroupSetActive(false);
    UIValueMatterMass->HideUI();
    askForMarker(active_0, *MarkerPopup_0);
    hide(TargetGroup_0, TargetGroup_1);
    Target_0->node().show();
    Target_1->node().hide();
    // Nothing melts yet: update waits in this phase until the plate's marker is detected, which
    // may be on the next frame or much later.
    SetPhase(Phase::Prepare_Melt);
}

void Mgr::SetPhase_Melt_Init() {
    TargetGroup_0->show();
    GetMatterBtn->hide();
    ShowUIGroup_0(true);
    hidePapersAndRests();
    HotPlate_0->SetTemperator(selected_temperature, true);
    const int matter = select_matter_index;
    const float mass = melt_mass;
    selected_value = static_cast<int>(mass);
    // What can't dissolve stays behind as a remainder. Matter 0 at 60 degrees with a mass of 140
    // leaves 140 - 125 = 15, drawn at scale 2.5, while 100 would give -25, which is raised to 0
    // and so leaves a remainder of no size.
    const float rest = std::max(0.f, mass - GetSolubility(matter, selected_temperature));
    const auto scale = [](const Nodes& nodes, int index, float by) {
        if (nodes.hasIndex(index) && nodes[index]) nodes[index]->setLocalScale(Vec3::one * by);
    };
    scale(PowderRemains_0, matter, GetScale(rest));
    scale(PowderPaperPower, matter, GetScale(mass));
    scale(PowderPaperAniPower, matter, GetScale(mass));
    if (PowderPaperAnis_0.hasIndex(matter) && PowderPaperAnis_0[matter]) PowderPaperAnis_0[matter]->node().show();
    PutInBtn->show();
    UIValueTemperature->HideButtons();
    SetPhase(Phase::Melt_Activity);
}

void Mgr::ClickPutInButton() {
    // The button counts only while melting is set up. From here the steps form a chain: the paper
    // animation, then FinishPutInAni starting the stirring, then FinishWaterStirringAni giving the
    // verdict.
    if (current_phase != Phase::Melt_Activity) return;
    PutInBtn->hide();
    const int matter = select_matter_index;
    if (PowderPaperAnis_0.hasIndex(matter) && PowderPaperAnis_0[matter])
        PowderPaperAnis_0[matter]->setTrigger("Paper_ani");
    if (PowderRemains_0.hasIndex(matter)) marker_kit::setActiveIfSet(PowderRemains_0[matter], true);
}

void Mgr::FinishPutInAni() { Beaker_WaterAni_0->setTrigger("Water_Stirring"); }

void Mgr::FinishWaterStirringAni() {
    const int solubility = static_cast<int>(GetSolubility(select_matter_index, selected_temperature));
    // Result 0 is too little, 1 too much and 2 exactly saturated. For matter 0 at 40 degrees the
    // solubility is 105, so 100 gives 0, 110 gives 1 and 105 gives 2. Only an exact match opens
    // the way to the graph; the others offer a retry.
    const int result = selected_value < solubility ? 0 : selected_value > solubility ? 1 : 2;
    showOnly(Results, result);
    ResultRetryBtn->setActive(result != 2);
    ResultGraphBtn->setActive(result == 2);
    ResultPopup->show();
}

void Mgr::ClickRetryMassSet() {
    // Goes back to the matter step, not the start, so the temperature and the chosen matter are
    // kept and only the mass is set again.
    ResultPopup->hide();
    SetPhase(Phase::Get_Matter);
}

void Mgr::ClickGraph() {
    hide(UIValueTemperature, ResultPopup, GraphLineImg);
    if (GraphNameTextures.hasIndex(select_matter_index))
        GraphMatterName->texture = GraphNameTextures[select_matter_index];
    show(GraphPopup, GoToTemperatureBtn);
    GoToTemperatureBtnTween->setEnabled(false);
    GoToTemperatureBtnTween->Target->hide();

    const int temperature = selected_temperature;
    // Maps 20, 40, 60 and 80 to columns 0 to 3. The remainder test is needed as well, since 50 /
    // 20 - 1 would otherwise pass as column 1.
    const int column = temperature / 20 - 1;
    if (temperature % 20 != 0 || column < 0 || column > 3 || !DotXs.hasIndex(column)) {
        logInfo("Temperature {0}", temperature);
        return;
    }
    const float x = DotXs[column];
    const float s = GetRealSolubility(select_matter_index, temperature);
    if (s < 0 || DoxYDefaults.size() < 2 || DoxYMuls.size() < 2) {
        logInfo("Solubility {0}", s);
        return;
    }
    // The vertical axis has two scales that change at 20, each with its own offset and factor. A
    // value of 35.8 lies in the upper part, so its height is the second offset plus 15.8 times the
    // second factor.
    const float y = s < 20 ? DoxYDefaults[0] + s * DoxYMuls[0] : DoxYDefaults[1] + (s - 20) * DoxYMuls[1];

    bool plotted = false;
    // Dots from earlier runs are kept, so the curve builds up over several temperatures. Inactive
    // ones must be searched too, because the other matter's dots are hidden here and have to be
    // found again when that matter returns. A point already plotted isn't added twice.
    for (Ref<GraphDot_m220001027> dot : GraphDotParent->getAllInChildren<GraphDot_m220001027>(Inactive::Include)) {
        const bool mine = dot->MatterIndex == select_matter_index;
        dot->node().setActive(mine);
        if (mine && dot->Temperature == temperature) plotted = true;
    }
    if (!plotted) {
        Ref<Node> copy = GraphDotTemplate->clone(GraphDotParent);
        copy->setLocalPosition(Vec3(x, y, 0));
        Ref<GraphDot_m220001027> dot = copy->get<GraphDot_m220001027>();
        // The matter and temperature are written on the copy because the search above recognises a
        // dot by them on later visits.
        dot->MatterIndex = select_matter_index;
        dot->Temperature = temperature;
        if (Ref<RawImage> picture = copy->get<RawImage>())
            picture->color = select_matter_index == 0 ? Color(1, 0, 0) : Color(0, 0, 1);
        copy->show();
    }
    showFirstQuizGroup();
    QuizPopup->show();
}

void Mgr::showFirstQuizGroup() {
    FinishPopup->hide();
    QuizGroup1->show();
    hide(QuizGroup2, GoPrevBtn);
    ShowLineBtn->show();
}

void Mgr::ClickGraphLine() {
    GraphLineImg->show();
    QuizGroup1->hide();
    show(QuizGroup2, QuizPopup, GoPrevBtn);
    ShowLineBtn->hide();
}

void Mgr::ClickQuizMatterBtn(int index) {
    const int matter = select_matter_index;
    if (MatterAnswers.hasIndex(matter) && index == MatterAnswers[matter]) {
        if (matter >= 0 && matter < 2) matter_finished[matter] = true;
        // Finished matters stay marked across restarts, so the closing popup comes only once both
        // have been answered. If matter 0 is answered first, the flags are true and false, and
        // entry 0 of FinishNotAllPopups is shown.
        const bool all = matter_finished[0] && matter_finished[1];
        for (int each = 0; each < FinishAllPopups.size(); ++each)
            marker_kit::setActiveIfSet(FinishAllPopups[each], each == matter && all);
        for (int each = 0; each < FinishNotAllPopups.size(); ++each)
            marker_kit::setActiveIfSet(FinishNotAllPopups[each], each == matter && !all);
        PlaySound(matter == 0 ? NarrationCorrect1 : NarrationCorrect2);
        WrongPopup->hide();
        FinishPopup->show();
        return;
    }
    GoToTemperatureBtnTween->setEnabled(true);
    GoToTemperatureBtnTween->ClearTo(true);
    marker_kit::setAllActive(FinishAllPopups, false);
    marker_kit::setAllActive(FinishNotAllPopups, false);
    show(WrongPopup, FinishPopup);
}

void Mgr::ClickYes() {
    StopSound();
    ClickGoToTemperatureBtn();
}

void Mgr::ClickNo() {
    StopSound();
    showFirstQuizGroup();
}

void Mgr::ClickGoToTemperatureBtn() {
    StopSound();
    GoToTemperatureBtnTween->ClearTo(false);
    GoToTemperatureBtn->hide();
    HideLastUI();
    UIValueTemperature->HideUI();
    GuidePopupz->show();
    hide(Target_0, Target_1);
    // Set before the delayed call, and cleared only by GoToTemperature, so that the marker checks
    // stay off for the whole wait.
    restarting_ = true;
    hidePapersAndRests();
    callLater("GoToTemperature", 5);
}

void Mgr::GoToTemperature() {
    restarting_ = false;
    GuidePopupz->hide();
    UIValueTemperature->node().show();
    HotPlate_0->Show();
    Target_0->node().show();
    // Leaves Melt_Activity for a phase that update doesn't act on. Temperature_Set comes only with
    // StartMarkerOn_0.
    SetPhase(Phase::Intro);
    StartEvent_0->show();
}

// The phase decides who receives the value, as both steppers report here. In any other phase the
// value is dropped, which SetPhase_Prepare_Matter relies on.
void Mgr::SetValueFromUI(int value) {
    if (current_phase == Phase::Matter_Quantity)
        SetMatterPowder(value);
    else if (current_phase == Phase::Temperature_Set)
        SetHotPlateTemperature(value);
}

void Mgr::SetHotPlateTemperature(int value) {
    TemperatureBtnGroup->hide();
    HotPlate_0->SetTemperator(value, false);
}

void Mgr::SetMatterPowder(int value) {
    MatterBtnGroupSetActive(false);
    if (MatterPowders_1.hasIndex(select_matter_index) && MatterPowders_1[select_matter_index])
        MatterPowders_1[select_matter_index]->SetMass(value, false);
}

void Mgr::SetTemperatureValue(float value) { UIValueTemperature->SetValue(value); }

void Mgr::SetMassValue(float value) {
    // Shows only the whole part, so 20.9 reads as 20 while the pile is moving; the stepper gets
    // the full value.
    MatterQuantityLabel->setText(formatText("{0}", static_cast<int>(value)));
    UIValueMatterMass->SetValue(value);
}

void Mgr::FinishTemperatureAni() {
    // Melting also sets the plate's temperature, so an end report outside Temperature_Set is
    // ignored; otherwise the temperature buttons would come back in the middle of it.
    if (current_phase != Phase::Temperature_Set) return;
    TemperatureBtnGroup->show();
    UIValueTemperature->SetFinish();
}

void Mgr::FinishMatterAni() {
    MatterBtnGroupSetActive(true);
    UIValueMatterMass->SetFinish();
}

// The second activity.

void Mgr2::start() {
    if (!_instance) _instance = this;
    line_dots = {Dots_Temp_0, Dots_Temp_1, Dots_Temp_2};
}

void Mgr2::playOn(AudioSource& source, const Shared<AudioClip>& clip) {
    source.stop();
    if (clip) source.playClip(clip);
}

void Mgr2::stopBlinkers() {
    TempTween->Stop();
    MassTween->Stop();
}

void Mgr2::resumeBlinkers() {
    TempTween->Resume();
    MassTween->Resume();
}

void Mgr2::Intro() {
    // Clears all progress but keeps the current step, so the sliders return to where they were and
    // the three melts must be done again.
    for (int each = 0; each < 3; ++each)
        is_setting_masses[each] = is_melting[each] = complete_melt[each] = complete_quiz[each] = false;
    GuidePopup2->hide();
    wait_guide2_time = 0;
    play_state_guide_2 = false;
    graphline_status = 0;
    current = Phase2::Waiting;
    TempSlider->Init();
    MassSlider->Init();
    TempSlider->SetSliderThreshold(current_temperature_index);
    MassSlider->SetSliderThreshold(current_mass_index);
    show(TempTween, MassTween);
    HideGraphButton->hide();
    SetValues();
    PlayNarrationSound(GuideNarration);
    show_intro_guide = true;
    run("introGuide", IntroGuide());
}

Routine Mgr2::IntroGuide() {
    co_await nextFrame();
    // Stops at the shorter of the two lists. StopIntroGuide hides the popup at once, but the
    // routine notices the cleared flag only when the current page's time has run out, and then
    // shows no further page.
    for (int index = 0; show_intro_guide && IntroGuideTextures.hasIndex(index) && IntroGuidePopupTimes.hasIndex(index);
         ++index) {
        GuidePopup->hide();
        GuidePopupTexture->texture = IntroGuideTextures[index];
        GuidePopup->show();
        for (wait_intro_guide_time = IntroGuidePopupTimes[index]; wait_intro_guide_time > 0;
             wait_intro_guide_time -= Time::delta())
            co_await nextFrame();
    }
    GuidePopup->hide();
    show_intro_guide = false;
}

void Mgr2::StopIntroGuide() {
    show_intro_guide = false;
    GuidePopup->hide();
}

void Mgr2::changeStep(int index, const char* line) {
    // Staying on the same step is ignored, so the piles aren't reset for nothing. Otherwise
    // temperature and mass move together, and both sliders are set to the new step whichever one
    // was moved.
    if (index == step()) return;
    if (!marker_kit::checkIndex(Masses, index, *this) || !marker_kit::checkIndex(Remains, index, *this)) return;
    StopIntroGuide();
    logInfo(line, index);
    current_temperature_index = current_mass_index = index;
    TempSlider->SetSliderThreshold(index);
    MassSlider->SetSliderThreshold(index);
    SetValues();
}

void Mgr2::SetValues() {
    SliderEnable(false);
    stopBlinkers();
    show(Marker2Group, Marker2UIGroup);
    if (!marker_kit::checkIndex(Masses, step(), *this) || !marker_kit::checkIndex(Remains, step(), *this)) return;
    const int mass = Masses[step()];
    const Remain_m220001027 rest = Remains[step()];
    for (int each = 0; each < obj_cnt; ++each) {
        // Marked before the pile is asked, as a pile that already holds the mass reports its end at once.
        is_setting_masses[each] = true;
        MatterPowders[each]->SetMass(mass, false);
        PowderPaperPower[each]->setLocalScale(Vec3::one * GetScale(mass));
        PowderRemainPower[each]->setLocalScale(Vec3::one * GetScale(rest[each]));
        hide(PowderPaperAnis[each], PowderRemainAnis[each], ResultUIs[each]);
    }
    // Less than 1 left over counts as fully dissolved and picks texture 1; anything from 1 up
    // picks texture 0. So 0.5 gives texture 1 and 15 gives texture 0.
    for (int each = 0; each < obj_cnt; ++each) ResultUIs[each]->texture = ResultTextures[rest[each] < 1 ? 1 : 0];
    hide(MeltButton, ShowGraphButton);
    // Set last, after all flags are raised. Piles that finished during the loop have merely
    // lowered their flags, and update picks that up on a later frame.
    current = Phase2::Setting;
}

void Mgr2::update() {
    if (current == Phase2::Setting) {
        for (bool each : is_setting_masses)
            if (each) return;
        MeltButton->show();
        SliderEnable(true);
        current = Phase2::Waiting;
    } else if (current == Phase2::Melting) {
        for (bool each : is_melting)
            if (each) return;
        complete_melt[step()] = true;
        SliderEnable(true);
        // Each finished step shows its own set of dots, so steps 0 and 2 done shows sets 0 and 2.
        // The full graph is offered only when all three are done; until then the sliders start
        // blinking again to invite another step.
        for (int k = 0; k < 3 && k < line_dots.size(); ++k) marker_kit::setAllActive(line_dots[k], complete_melt[k]);
        if (complete_melt[0] && complete_melt[1] && complete_melt[2]) {
            CompleteShowGraphButton->show();
            ShowGraphButton->hide();
            PlayNarrationSound(GuideNarration3);
        } else {
            ShowGraphButton->show();
            PlayNarrationSound(GuideNarration2);
            resumeBlinkers();
        }
        current = Phase2::Waiting;
    }
    if (play_state_guide_2) {
        wait_guide2_time += Time::delta();
        // Counts five seconds from the last right answer, then shows the guide once, since the
        // flag is cleared first. Picking another powder before that cancels it.
        if (wait_guide2_time >= 5) {
            play_state_guide_2 = false;
            GuidePopup2->show();
            PlayNarrationSound(GuideNarration4);
        }
    }
}

void Mgr2::FinishMassAni(int index) {
    if (marker_kit::checkIndex(is_setting_masses, index, *this)) is_setting_masses[index] = false;
}

// Shows the result of this one pile at once, while the step itself counts as complete only when
// update finds every flag down.
void Mgr2::FinishMelt(int index) {
    if (!marker_kit::checkIndex(is_melting, index, *this)) return;
    is_melting[index] = false;
    if (ResultUIs.hasIndex(index)) ResultUIs[index]->node().show();
}

void Mgr2::ClickMeltButton() {
    StopNarrationSound();
    // Melting a step again takes back its completion until the new run ends.
    complete_melt[step()] = false;
    SliderEnable(false);
    stopBlinkers();
    hide(MeltButton, Marker2Group, Marker2UIGroup);
    for (int each = 0; each < obj_cnt; ++each) {
        is_melting[each] = true;
        PowderPaperAnis[each]->node().show();
        PowderPaperAnis[each]->setTrigger("Paper_ani");
        // Hiding before showing makes the node become active anew, even if it was still visible
        // from an earlier melt.
        PowderRemainAnis[each]->node().hide();
        PowderRemainAnis[each]->node().show();
        ResultUIs[each]->node().hide();
    }
    current = Phase2::Melting;
}

void Mgr2::showGraphScreen() {
    StopNarrationSound();
    hide(TempTween, MassTween, MeltButton);
    hide(GraphDotGroups, GraphLines, GraphPowderOvers, QuizQuestions, QuizMarks);
    QuizPopup->hide();
    Activity2Group->show();
    // In this phase update touches neither the piles nor the melt flags, so the graph stays
    // undisturbed until a button leaves it.
    current = Phase2::Show_Graph;
}

void Mgr2::ClickShowGraph() {
    showGraphScreen();
    HideGraphButton->show();
}

void Mgr2::ClickCompleteShowGraph() {
    showGraphScreen();
    CompleteShowGraphButton->hide();
    if (LineBtnTextures.hasIndex(graphline_status)) LineBtnTexture->texture = LineBtnTextures[graphline_status];
    show(LineBtnTexture->node().parent(), PrevButton);
}

void Mgr2::ClickHideGraphButton() {
    HideGraphButton->hide();
    StopNarrationSound();
    hide(Activity2Group, PrevButton, LineBtnTexture->node().parent());
    show(TempTween, MassTween);
    graphline_status = 0;
    current = Phase2::Waiting;
}

void Mgr2::ClickPrevButton() {
    StopNarrationSound();
    hide(PrevButton, Activity2Group, LineBtnTexture->node().parent());
    current = Phase2::Intro;
    Intro();
}

void Mgr2::ClickShowLineButton() {
    if (LineBtnTextures.size() == 0) return;
    // Steps through the button pictures and wraps to the start. Status 0 shows no line, 1 to 3
    // show one line each, and anything higher shows them all; status 2 shows only GraphLines[1].
    graphline_status = (graphline_status + 1) % LineBtnTextures.size();
    LineBtnTexture->texture = LineBtnTextures[graphline_status];
    for (int each = 0; each < 3 && each < GraphLines.size(); ++each)
        GraphLines[each]->setActive(graphline_status != 0 && (graphline_status > 3 || graphline_status == each + 1));
}

void Mgr2::ClickGraphPowder(int index) {
    StopNarrationSound();
    hide(WrongPopup, GuidePopup2);
    wait_guide2_time = 0;
    play_state_guide_2 = false;
    // The active overlay is also the record of which powder is being asked about: ClickAnswer
    // reads it back to find the right answer.
    showOnly(GraphPowderOvers, index);
    showOnly(GraphDotGroups, index);
    // Before all three steps are melted, a click only highlights the powder and its dots; the quiz
    // needs the complete graph.
    if (!(complete_melt[0] && complete_melt[1] && complete_melt[2])) return;
    showOnly(QuizQuestions, index);
    hide(QuizMarks);
    show(QuizAnswerButtons);
    PlayEffectSound(QuizEffectClip);
    QuizPopup->show();
}

void Mgr2::ClickAnswer(int index) {
    WrongPopup->hide();
    hide(QuizMarks);
    int right = -1;
    for (int each = 0; each < GraphPowderOvers.size(); ++each)
        if (GraphPowderOvers[each]->active()) right = each;
    // The answer is right when its index equals that of the highlighted powder: with overlay 2
    // active, answer 1 is wrong. With no overlay active, right stays -1 and every answer is wrong.
    // The buttons stay up after a wrong answer, so the user can try again.
    if (index != right || !complete_quiz.hasIndex(right)) {
        WrongPopup->show();
        PlayEffectSound(WrongEffectClip);
        return;
    }
    if (QuizMarks.hasIndex(right)) QuizMarks[right]->show();
    if (QuizNarrations.hasIndex(right)) PlayNarrationSound(QuizNarrations[right]);
    complete_quiz[right] = true;
    hide(QuizAnswerButtons);
    if (complete_quiz[0] && complete_quiz[1] && complete_quiz[2]) {
        wait_guide2_time = 0;
        play_state_guide_2 = true;
    }
}

void Mgr2::CloseGuidePopup2() {
    StopNarrationSound();
    GuidePopup2->hide();
}

}  // namespace vq::app::m220001027
