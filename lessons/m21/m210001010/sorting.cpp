/*
 * Runs a sorting game on two boards: a target creature is chosen, then in four steps a trait and a
 * value are picked, until the choices describe one creature. The manager holds phase and step. A
 * click sends a creature to the close-up viewer, which hands it back on OK or cancel; the popups
 * report the trait first and the value second. A value sets creatures walking, and the last
 * arrival starts the next step. select_classifies and select_types belong together by step, so
 * they must be filled and cleared together.
 */
#include "lessons/m21/m210001010/sorting.h"

#include "lessons/m21/m210001010/widgets.h"

namespace vq::app::m210001010 {

namespace {

// Serves as the number of steps and of traits, since a trait is used once; it also bounds the
// arrays indexed by trait below.
constexpr int StepCount = 4;
// Distance between the two image targets under which the warning about closeness is shown.
constexpr float TooClose = 6.5f;

Ref<Manager2_m210001010> manager() { return Manager2_m210001010::Instance; }

// Compares `BugIndex`, not references, so the indices must be unique. Empty entries are passed
// over.
bool holds(const List<Ref<Bug_m210001010>>& bugs, const Bug_m210001010& bug) {
    for (const Ref<Bug_m210001010>& other : bugs) {
        if (other && other->BugIndex == bug.BugIndex) return true;
    }
    return false;
}

void removeFrom(List<Ref<Bug_m210001010>>& bugs, const Bug_m210001010& bug) {
    bugs.removeIf([&](const Ref<Bug_m210001010>& other) { return other && other->BugIndex == bug.BugIndex; });
}

}  // namespace

// Creature -----------------------------------------------------------------------------------------------------------

void Bug_m210001010::Init(float x, float y, float s) {
    ani = node().get<Animator>();
    // The animator may sit on a child, even an inactive one; without any, the creature still moves
    // but plays no animation.
    if (!ani) ani = node().getInChildren<Animator>(Inactive::Include);
    col = node().get<Collider>();
    max_x = x;
    max_y = y;
    speed = s;
    // Has to follow the assignments above: it picks a point within the limits and triggers the
    // animator.
    SetDestination();
    SetSelect(false);
    SetClickable(true);
}

// The state is stored even without an animator, because update() steers by it. Any state but the
// three walking ones plays as idle.
void Bug_m210001010::SetState(BugState_m210001010 state) {
    BugState = state;
    if (!ani) return;
    const bool walking = state == BugState_m210001010::Rotate || state == BugState_m210001010::Roam ||
                         state == BugState_m210001010::Move;
    ani->setTrigger(walking ? "Walk" : "Idle");
}

// The board is the local x-z plane, so max_y limits z. The limits are half sizes: max_x = 3 gives
// x from -3 to 3.
Vec3 Bug_m210001010::GetRandomLocalPos() const {
    return Vec3(Random::range(-max_x, max_x), 0, Random::range(-max_y, max_y));
}

// Works in the parent's coordinates, so set the parent and position before calling it. Rotate
// lasts only within this call, as the turn is made at once; update() finds Roam.
void Bug_m210001010::SetDestination() {
    SetState(BugState_m210001010::Rotate);
    DestPos = GetRandomLocalPos();
    const Vec3 toward = DestPos - node().localPosition();
    // A destination on top of the creature gives no direction to look in, so the old rotation is
    // kept.
    if (toward.lengthSquared() > 1e-8f) node().setLocalRotation(Quat::lookRotation(toward));
    SetState(BugState_m210001010::Roam);
}

// Leaves DestPos and the facing as they were; callers follow up with SetDestination() or Init().
void Bug_m210001010::Reposition() { node().setLocalPosition(GetRandomLocalPos()); }

void Bug_m210001010::SetSelect(bool selected) {
    setActiveIfSet(SelectPopup, selected);
    setActiveIfSet(Mark, selected);
}

// The flag is kept beside the collider so that OnClick() also refuses when there is no collider to
// switch off.
void Bug_m210001010::SetClickable(bool clickable) {
    is_clickable = clickable;
    if (col) col->setEnabled(clickable);
}

void Bug_m210001010::OnClick() {
    if (!is_clickable || !manager()) return;
    manager()->ClickBug(this);
    // update() does nothing in Zoom, which leaves the viewer as the only one to move the creature.
    // SetDestination() ends this state when the creature is put back on a board.
    SetState(BugState_m210001010::Zoom);
}

// The caller sets the new parent first: DestPos and the arrival test in update() are in that
// parent's coordinates, while the direction to face is worked out in world space.
void Bug_m210001010::Move(Ref<Node> dest) {
    Destination = dest;
    DestPos = GetRandomLocalPos();
    const Vec3 aim = dest->position() + dest->toWorldDirection(DestPos);
    const Vec3 toward = aim - node().position();
    if (toward.lengthSquared() > 1e-8f) node().lookAt(aim, node().up());
    const float distance = toward.length();
    // Despite its name this is a rate, multiplied by the frame time in update(), not a duration. A
    // distance of 5 gives half of speed, 10 gives speed itself, and anything beyond 15 is held at
    // speed.
    time = distance > 15 ? speed : distance * 0.1f * speed;
    SetState(BugState_m210001010::Move);
}

// Ends the walk but keeps DestPos, so the creature roams on to the point it was heading for.
void Bug_m210001010::MoveComplete() {
    SetState(BugState_m210001010::Roam);
    if (manager()) manager()->MoveBugComplete(this);
}

// This numbering is shared with the trait buttons, the texture arrays and the weights in
// DescribedBug(); change them together. The -1 for an unknown trait equals no chosen value, as
// those start at 0.
int Bug_m210001010::TraitValue(int trait) const {
    switch (trait) {
        case 0: return HeadType;
        case 1: return PatternType;
        case 2: return EyeType;
        case 3: return LegType;
        default: return -1;
    }
}

void Bug_m210001010::update() {
    Vec3 local = node().localPosition();
    if (BugState == BugState_m210001010::Roam) {
        // Each frame covers a fraction of the remaining way, so the point is approached but not
        // met exactly; about 0.14 units away counts as there.
        if ((local - DestPos).lengthSquared() <= 0.02f) return SetDestination();
        // The cap at 1 keeps a long frame from carrying the creature past its destination.
        node().setLocalPosition(lerp(local, DestPos, std::min(1.0f, Time::delta() * speed)));
    } else if (BugState == BugState_m210001010::Move) {
        // The walk is over once the creature is within the board's limits, wherever DestPos lies.
        // The distance test covers a destination on the very edge, which the strict comparison
        // excludes.
        const bool inside = std::abs(local.x) < max_x && std::abs(local.z) < max_y;
        if (inside || (local - DestPos).length() < 0.1f) {
            // Sets the creature down on the board's plane first, so that the direction to its next
            // destination is level.
            node().setLocalPosition(Vec3(local.x, 0, local.z));
            SetDestination();
            if (manager()) manager()->MoveBugComplete(this);
            // Going on would write a position computed from the outdated `local`.
            return;
        }
        node().setLocalPosition(lerp(local, DestPos, std::min(1.0f, Time::delta() * time)));
    }
}

// Close-up viewer ----------------------------------------------------------------------------------------------------

void SelectBugManager_m210001010::Init() {
    setActiveIfSet(Dim, false);
    if (Swipe) setActiveIfSet(Swipe->TouchTarget, false);
    setActiveIfSet(RTTGroup, false);
    setActiveIfSet(PopupGroup, false);
    setActiveIfSet(PopupGroup2, false);
    if (Guide) Guide->SetFixLook();
}

// With `select` the OK button is offered, so the creature can become the target; without it the
// viewer is just for looking.
void SelectBugManager_m210001010::SetBugOnCenter(Ref<Bug_m210001010> chosen, bool select) {
    if (!chosen) return;
    SelectBugPosition->show();
    if (Swipe) {
        setActiveIfSet(Swipe->TouchTarget, true);
        if (Swipe->RotateModel) Swipe->RotateModel->InitValue();
    }
    bug = chosen;
    // The target's label and mark are the board's: carried into the close look, the label would hang far above the
    // creature, past the top of the view. The board gives them back.
    bug->SetSelect(false);
    // Under this parent the goal is the local origin, so update() merely has to ease the position
    // to zero.
    bug->node().setParent(SelectBugPosition);
    bug->node().setLocalRotation(Quat());
    setActiveIfSet(OKButton, select);
    // The row has to close up or make room when the OK button changes.
    if (ButtonGrid) ButtonGrid->rebuild();
    // Until update() clears this, the viewer's buttons are ignored.
    is_moving = true;
}

void SelectBugManager_m210001010::update() {
    if (!is_moving) return;
    // Arrival is within 0.2 units (0.04 squared). A missing creature also ends the move, so that
    // the viewer does not stay locked.
    if (!bug || bug->node().localPosition().lengthSquared() <= 0.04f) {
        is_moving = false;
        if (bug) {
            // From here the viewer shows its own model, picked by `BugIndex`, and the creature
            // that flew in is hidden with its parent.
            showOnly(ShowBugs, bug->BugIndex);
            SelectBugPosition->hide();
            show(RTTGroup, PopupGroup, PopupGroup2);
            bug->node().setLocalPosition(Vec3());
            setActiveIfSet(Dim, true);
        }
        if (Guide && Guide->node().parent()) Guide->node().parent()->show();
        return;
    }
    const float step = std::min(1.0f, Time::delta() * Speed);
    Node& moving = bug->node();
    moving.setLocalPosition(lerp(moving.localPosition(), Vec3(), step));
    moving.setLocalRotation(slerp(moving.localRotation(), Quat(), step));
    moving.setLocalScale(lerp(moving.localScale(), Vec3::one, step));
}

// Leaves SelectBugPosition hidden with the creature still under it; it can be seen again once the
// manager has moved it to a board.
void SelectBugManager_m210001010::close() {
    setActiveIfSet(Dim, false);
    if (Guide) Guide->OnClick();
    setActiveIfSet(RTTGroup, false);
    setActiveIfSet(PopupGroup, false);
    setActiveIfSet(PopupGroup2, false);
    if (Swipe) setActiveIfSet(Swipe->TouchTarget, false);
    setActiveIfSet(SelectBugPosition, false);
    if (Guide && Guide->node().parent()) Guide->node().parent()->hide();
}

void SelectBugManager_m210001010::ClickOK() {
    // The buttons are offered only while a creature is in the viewer; a stray press finds none.
    if (!bug || is_moving) return;
    close();
    // The viewer lets go of the creature before it calls the manager, whose SetPhase() asks
    // IsShowing() to decide about the state buttons.
    Ref<Bug_m210001010> taken = bug;
    bug = {};
    manager()->OKSelectBug(taken);
}

// Ends like ClickOK(), but the manager returns the creature to its board and leaves the target as
// it was.
void SelectBugManager_m210001010::ClickCancel() {
    if (!bug || is_moving) return;
    close();
    Ref<Bug_m210001010> taken = bug;
    bug = {};
    manager()->CancelSelectBug(taken);
}

// Popups -------------------------------------------------------------------------------------------------------------

void ClassifyPopup_m210001010::ShowPopup(int step, const List<int>& dimmed) {
    // Until a button is pressed, -1 makes the select button do nothing.
    select_index = -1;
    dimmed_traits = dimmed;
    setPicture(StepTitle, StepTitleTextures, step);
    for (int trait = 0; trait < DimButtons.size(); ++trait) {
        showIfSet(DimButtons, trait, dimmed.contains(trait));
        showIfSet(PressButtons, trait, false);
    }
    node().show();
}

void ClassifyPopup_m210001010::ClickButton(int index) {
    // A trait chosen in an earlier step would leave another trait unchosen and name the wrong creature.
    if (dimmed_traits.contains(index)) return;
    select_index = index;
    for (int trait = 0; trait < PressButtons.size(); ++trait) showIfSet(PressButtons, trait, trait == index);
}

void ClassifyPopup_m210001010::ClickSelectButton() {
    if (select_index < 0) return;
    node().hide();
    manager()->SelectClassify(select_index);
}

void TypePopup_m210001010::ShowPopup(int trait) {
    select_index = -1;
    setPicture(Title, TitleTextures, trait);
    // Ordered by trait number, as in TraitValue(): head, pattern, eye, leg.
    const List<Shared<Texture>>* normals[] = {&HeadNormalTextures, &PatternNormalTextures, &EyeNormalTextures,
                                              &LegNormalTextures};
    const List<Shared<Texture>>* overs[] = {&HeadOverTextures, &PatternOverTextures, &EyeOverTextures,
                                            &LegOverTextures};
    for (int value = 0; value < ButtonNormals.size(); ++value) {
        // Guards the two arrays; with any other trait the buttons keep their pictures.
        if (trait >= 0 && trait < StepCount) {
            setPicture(ButtonNormals[value], *normals[trait], value);
            if (ButtonOvers.hasIndex(value)) setPicture(ButtonOvers[value], *overs[trait], value);
        }
        if (ButtonOvers.hasIndex(value) && ButtonOvers[value]) ButtonOvers[value]->node().hide();
    }
    node().show();
}

void TypePopup_m210001010::ClickButton(int index) {
    select_index = index;
    for (int value = 0; value < ButtonOvers.size(); ++value) {
        if (ButtonOvers[value]) ButtonOvers[value]->node().setActive(value == index);
    }
}

void TypePopup_m210001010::ClickBackButton() {
    // Takes back the trait that was recorded when this popup opened, then opens the trait popup
    // again.
    manager()->BackToClassify();
    node().hide();
}

void TypePopup_m210001010::ClickSelectButton() {
    if (select_index < 0) return;
    node().hide();
    manager()->SelectType(select_index);
}

// Reads the four trait values as binary digits, so the order in which the traits were chosen does
// not matter. Classifies {2, 0, 3, 1} with types {1, 1, 0, 1} give head 1, pattern 1, eye 1, leg
// 0: 8 + 4 + 2 + 0 = 14. This needs values of 0 or 1 and creatures whose `BugIndex` follows the
// same scheme. A trait that was not chosen counts as 0.
int ResultPopup_m210001010::DescribedBug(const List<int>& classifies, const List<int>& types) {
    int traits[StepCount] = {0, 0, 0, 0};
    for (int step = 0; step < StepCount && step < classifies.size() && step < types.size(); ++step) {
        if (classifies[step] >= 0 && classifies[step] < StepCount) traits[classifies[step]] = types[step];
    }
    return 8 * traits[0] + 4 * traits[1] + 2 * traits[2] + traits[3];
}

// Shows the creature that the choices describe, not the target, so after a mistake the pupil sees
// what the answers led to.
void ResultPopup_m210001010::ShowResult(int target, const List<int>& classifies, const List<int>& types) {
    const int described = DescribedBug(classifies, types);
    setPicture(BugImg, BugTextures, described);
    setPicture(Detail, DetailTextures, described);
    setActiveIfSet(ResultTitleO, described == target);
    setActiveIfSet(ResultTitleX, described != target);
    node().show();
}

void ResultPopup_m210001010::ClickFirst() { manager()->ClickFirst(); }
void ResultPopup_m210001010::ClickReset() { manager()->ClickReset(); }

// Manager ------------------------------------------------------------------------------------------------------------

void Manager2_m210001010::start() {
    if (!Instance) Instance = this;
}

void Manager2_m210001010::onDestroy() {
    if (Instance == Ref<Manager2_m210001010>(this)) Instance = {};
}

// Picks the one entry of States to show: 0 when ready, 1 to 4 for steps 0 to 3, 5 at the end, none
// otherwise. current_step has to be up to date before the call, and state_cnt must be set.
void Manager2_m210001010::SetPhase(Phase_m210001010 phase) {
    current_phase = phase;
    int shown = -1;
    if (phase == Phase_m210001010::Finish)
        shown = 5;
    else if (phase == Phase_m210001010::Sort)
        shown = current_step + 1;
    else if (phase == Phase_m210001010::WaitReady)
        shown = 0;
    if (shown >= 0) PlaySound(BottomButtonAudioClip);
    for (int index = 0; index < state_cnt && index < States.size(); ++index) showIfSet(States, index, index == shown);
    // A phase entered while a creature is looked at close up, as when the second board is found then, keeps its
    // button until the close-up is left, which shows the group: it would lie on the viewer's hint.
    setActiveIfSet(StateGroup, shown >= 0 && !(SelectBugManager && SelectBugManager->IsShowing()));
}

// Also serves a full restart. It does not empty move_bugs or place2_bugs, so ClickFirst() does
// that beforehand.
void Manager2_m210001010::Init() {
    setActiveIfSet(ResetStepButton, false);
    current_step = 0;
    selected_bug_index = -1;
    bug_cnt = Bugs.size();
    state_cnt = States.size();
    SetPhase(Phase_m210001010::SelectBug);
    for (const Ref<Bug_m210001010>& bug : Bugs) {
        if (!bug) continue;
        // The parent comes before Init(), which works out a destination in local coordinates.
        bug->node().setParent(BugParent);
        bug->node().show();
        bug->Init(MaxX, MaxY, MoveSpeed);
    }
    for (const Ref<Image>& bar : StepBars) {
        if (bar) bar->node().hide();
    }
    step_cnt = StepCount;
    select_types = {-1, -1, -1, -1};
    SelectBugManager->Init();
    select_classifies.clear();
    setActiveIfSet(GuidePopup, true);
}

void Manager2_m210001010::ClickBug(Ref<Bug_m210001010> bug) {
    PlaySound(BugSelectAudioClip);
    // Keeps a second creature from being sent to the viewer while one is there.
    SetAllBugClickable(false);
    // The OK button is offered only while the target is still to be chosen; later clicks just
    // allow a look.
    SelectBugManager->SetBugOnCenter(bug, current_phase == Phase_m210001010::SelectBug);
    setActiveIfSet(StateGroup, false);
}

// The parent is set first because the values after it are local to it. SetDestination() comes
// last, to start from the board's centre and bring the creature back from Zoom to Roam.
void Manager2_m210001010::putOnBoard(Bug_m210001010& bug, Ref<Node> parent) {
    bug.node().setParent(parent);
    bug.node().setLocalPosition(Vec3());
    bug.node().setLocalRotation(Quat());
    bug.node().setLocalScale(Vec3::one);
    bug.SetDestination();
}

void Manager2_m210001010::OKSelectBug(Ref<Bug_m210001010> bug) {
    putOnBoard(*bug, BugParent);
    selected_bug_index = bug->BugIndex;
    for (int index = 0; index < Bugs.size(); ++index) {
        // Compares the position in the list with a `BugIndex`, so Bugs has to be sorted by that
        // index.
        Bugs[index]->SetSelect(index == selected_bug_index);
        Bugs[index]->SetClickable(true);
    }
    SetPhase(Phase_m210001010::WaitReady);
    // SetPhase() holds the group back while the viewer counts as showing; here the close-up is
    // over, so it is shown in any case.
    setActiveIfSet(StateGroup, true);
}

bool Manager2_m210001010::onBoard2(const Bug_m210001010& bug) const { return holds(place2_bugs, bug); }

void Manager2_m210001010::CancelSelectBug(Ref<Bug_m210001010> bug) {
    // place2_bugs tells which board the creature came from, since its parent was replaced on the
    // way to the viewer.
    putOnBoard(*bug, onBoard2(*bug) ? BugParent2 : BugParent);
    // Gives the target back the mark that the viewer took off.
    bug->SetSelect(bug->BugIndex == selected_bug_index);
    SetAllBugClickable(true);
    setActiveIfSet(StateGroup, true);
}

void Manager2_m210001010::ClickStateButton(int state) {
    setActiveIfSet(StateGroup, false);
    if (state < 0) return ShowGuide1();
    // The number only separates the guide (negative) from a sorting step; the step worked on is
    // current_step.
    if (state < step_cnt) {
        SetAllBugClickable(false);
        ShowClassifyPopup();
    }
}

void Manager2_m210001010::ShowGuide1() {
    // Set directly, which leaves out the sound and the button change of SetPhase(). update() moves
    // on to sorting once both image targets are detected.
    current_phase = Phase_m210001010::WaitMarker2;
    setActiveIfSet(Marker1Popup, true);
}

void Manager2_m210001010::ShowClassifyPopup() { ClassifyPopup->ShowPopup(current_step, select_classifies); }

void Manager2_m210001010::SelectClassify(int classify) {
    // Recorded before a value is known, so while the type popup is open this list is one ahead of
    // the finished steps. BackToClassify() removes the entry again.
    select_classifies.add(classify);
    TypePopup->ShowPopup(classify);
}

void Manager2_m210001010::BackToClassify() {
    if (!select_classifies.empty()) select_classifies.removeAt(select_classifies.size() - 1);
    ShowClassifyPopup();
}

void Manager2_m210001010::SelectType(int type) {
    // Pairs with the trait recorded last, so SelectClassify() must have run in this step.
    select_types[current_step] = type;
    const int trait = select_classifies.empty() ? -1 : select_classifies.last();
    const List<Shared<Texture>>* pictures[] = {&StepHeadTypeTextures, &StepPatternypeTextures, &StepEyeTypeTextures,
                                               &StepLegTypeTextures};
    if (trait >= 0 && trait < StepCount) {
        if (StepBars.hasIndex(current_step)) setPicture(StepBars[current_step], *pictures[trait], type);
        if (StepBar2s.hasIndex(current_step)) setPicture(StepBar2s[current_step], *pictures[trait], type);
    }
    if (StepBars.hasIndex(current_step) && StepBars[current_step]) StepBars[current_step]->node().show();
    // The first step brings the matching creatures to the second board; later steps send home
    // those that do not match. With one creature for each of the 16 combinations, 8 come over,
    // then 4, 2 and 1 remain.
    if (current_step == 0)
        MoveBugsTo2();
    else
        MoveBugsTo1();
    // A step that moved nobody may already have ended the sorting.
    if (current_phase != Phase_m210001010::Finish) setActiveIfSet(ResetStepButton, true);
}

void Manager2_m210001010::MoveBugsTo2() {
    move_bugs.clear();
    const int trait = select_classifies.last();
    for (const Ref<Bug_m210001010>& bug : Bugs) {
        if (!bug || bug->TraitValue(trait) != select_types[current_step]) continue;
        move_bugs.add(bug);
        bug->node().setParent(BugParent2);
        bug->Move(MoveDest2);
    }
    // With nobody walking no arrival would be reported, and the game would wait for ever.
    if (move_bugs.empty()) NextStep();
}

void Manager2_m210001010::MoveBugsTo1() {
    move_bugs.clear();
    const int trait = select_classifies.last();
    // Goes through all creatures, not just those on the second board. One already at home takes
    // part too, and its walk ends as soon as update() finds it within the limits.
    for (const Ref<Bug_m210001010>& bug : Bugs) {
        if (!bug || bug->TraitValue(trait) == select_types[current_step]) continue;
        move_bugs.add(bug);
        // Dropped at the start of the walk, while the first step adds creatures on arrival.
        removeFrom(place2_bugs, *bug);
        bug->node().setParent(BugParent);
        bug->Move(MoveDest1);
    }
    if (move_bugs.empty()) NextStep();
}

void Manager2_m210001010::MoveBugComplete(Ref<Bug_m210001010> bug) {
    // A report from a creature that is not awaited, for instance after a reset has emptied the
    // list, must not advance the step.
    if (holds(move_bugs, *bug)) {
        removeFrom(move_bugs, *bug);
        // Must come before NextStep(), which raises current_step; only the walks of step 0 lead to
        // the second board.
        if (current_step == 0) place2_bugs.add(bug);
        if (move_bugs.empty()) NextStep();
    }
}

void Manager2_m210001010::NextStep() {
    // Clicks were switched off when the step's popup opened.
    SetAllBugClickable(true);
    // Steps 0 to 2 lead on to the next; after step 3 the sorting ends and current_step stays at 3.
    if (current_step < step_cnt - 1) {
        ++current_step;
        SetPhase(Phase_m210001010::Sort);
        return;
    }
    SetPhase(Phase_m210001010::Finish);
    setActiveIfSet(ResetStepButton, false);
}

void Manager2_m210001010::ShowResult() {
    SetAllBugClickable(false);
    ResultPopup->ShowResult(selected_bug_index, select_classifies, select_types);
    // Set directly, so no sound is played; update() still treats this phase as part of the
    // sorting.
    current_phase = Phase_m210001010::Last;
    setActiveIfSet(StateGroup, false);
}

void Manager2_m210001010::closePopups() {
    ClassifyPopup->ClosePopup();
    TypePopup->ClosePopup();
    ResultPopup->ClosePopup();
}

// Starts the sorting again with the same target: selected_bug_index is kept, unlike in
// ClickFirst(), which goes through Init() and forgets it.
void Manager2_m210001010::ClickStepClear() {
    setActiveIfSet(ResetStepButton, false);
    current_step = 0;
    closePopups();
    move_bugs.clear();
    place2_bugs.clear();
    select_classifies.clear();
    select_types = {-1, -1, -1, -1};
    for (const Ref<Bug_m210001010>& bug : Bugs) {
        if (!bug) continue;
        bug->node().setParent(BugParent);
        // Placed after the change of parent, as the random position is local to the first board.
        bug->Reposition();
        bug->SetDestination();
    }
    for (const Ref<Image>& bar : StepBars) {
        if (bar) bar->node().hide();
    }
    // If both image targets are in view, the next update() passes straight on to step 0.
    SetPhase(Phase_m210001010::WaitMarker2);
    SetAllBugClickable(true);
}

void Manager2_m210001010::ClickFirst() {
    move_bugs.clear();
    place2_bugs.clear();
    closePopups();
    for (const Ref<Bug_m210001010>& bug : Bugs) {
        if (!bug) continue;
        bug->node().setParent(BugParent);
        bug->Reposition();
    }
    // Gives the creatures new destinations from their new places and clears the choices and the
    // target.
    Init();
}

void Manager2_m210001010::SetAllBugClickable(bool clickable) {
    for (const Ref<Bug_m210001010>& bug : Bugs) {
        if (bug) bug->SetClickable(clickable);
    }
}

void Manager2_m210001010::MarkerLessActive(bool active) { setAllActive(MakerlessHideGroup, active); }

// Switches the visuals, not the node's active state.
void Manager2_m210001010::RenderActive(bool active, Node& group) { enableVisuals(group, active); }

void Manager2_m210001010::PlaySound(Shared<AudioClip> clip) {
    if (!Sound) return;
    // Cuts off the clip still playing, so that sounds do not pile up.
    Sound->stop();
    Sound->playClip(std::move(clip));
}

void Manager2_m210001010::update() {
    // A target that is not assigned counts as not detected.
    const bool first = ImageTarget_1 && ImageTarget_1->m_bTargetDetected;
    const bool second = ImageTarget_2 && ImageTarget_2->m_bTargetDetected;
    bool too_close = false;
    if (first && second) {
        if (current_phase == Phase_m210001010::Sort || current_phase == Phase_m210001010::Finish ||
            current_phase == Phase_m210001010::Last) {
            // Measured just in the phases that use both boards.
            too_close = (ImageTarget_1->node().position() - ImageTarget_2->node().position()).length() < TooClose;
        }
        // The one place where waiting for the second target ends: the hint goes, step 0 begins and
        // the second board is switched on.
        if (current_phase == Phase_m210001010::WaitMarker2) {
            setActiveIfSet(Marker1Popup, false);
            SetPhase(Phase_m210001010::Sort);
            setActiveIfSet(Target2Group, true);
        }
        MarkerLessActive(true);
        setActiveIfSet(MarkerNoticePopup, false);
    } else {
        // Compares by order, so the phases that need both targets must stay at or after SortReady
        // in the enum. Before that, a missing target brings no notice.
        const bool sorting = static_cast<int>(current_phase) >= static_cast<int>(Phase_m210001010::SortReady);
        setActiveIfSet(MarkerNoticePopup, sorting);
        MarkerLessActive(!sorting);
    }
    setActiveIfSet(MarkerClosedPopup, too_close);
    // A board is drawn only while its own target is detected, whatever the phase.
    if (Target1Group) RenderActive(first, *Target1Group);
    if (Target2Group) RenderActive(second, *Target2Group);
}

}  // namespace vq::app::m210001010
