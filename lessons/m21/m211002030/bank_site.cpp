/*
 * Runs a quiz about choosing a bank's site on a map, in five steps. DovelGameManager turns the
 * steps into lists of timed tasks (popups, narration, waits), whose callbacks fill the popups, lay
 * out the cubes and ask for a force pause while the learner answers. A right cube reports to
 * GISMapController, which releases the pause once the cubes it counts are found and paints the
 * result grid. The menu's progress step is shared by all of this: it picks the texts and the cube
 * set, and a change of it restarts or tidies the scene. Scene objects are mostly found by their
 * registered names.
 */
#include "lessons/m21/m211002030/bank_site.h"

namespace vq::app::m211002030 {

using event_task::DovelSoundManager;
using task_runner::CoroutineManager;
using CallbackTaskList = event_task::callback_tasks::CallbackTaskList;

namespace {

void setActive(const String& name, bool active) {
    // A name that gives no object is skipped, so callers can switch optional scenery without
    // checking for it.
    if (const Ref<Node> object = DovelGameManager::registered(name)) object->setActive(active);
}

void playFx(int index) { DovelEventTaskPlayer::PlaySound(DovelEnum::SOUND_TYPE::FX, index, 0); }
void playMain(int index) { DovelEventTaskPlayer::PlaySound(DovelEnum::SOUND_TYPE::MAIN, index, 0); }
void stopMain() { DovelEventTaskPlayer::StopSound(DovelEnum::SOUND_TYPE::MAIN); }

/// Starts a tween; the first start sets its curve, its length and what it changes, later ones only its ends.
template <class Tween, class Value>
void startTween(task_runner::TweenRunner<Tween>& runner, Tween& tween, EaseType ease, float duration, Value start,
                Value target, const Callback<Value>& apply) {
    // ValidTarget tells whether the tween has been set up. Without this test each start would add
    // apply once more. Since the first apply is the one kept, it must look up whatever can change
    // between starts when it runs, not capture it.
    if (!tween.ValidTarget()) {
        tween.setEaseType(ease);
        tween.setDuration(duration);
        tween.AddOnChangedCallback(apply);
    }
    tween.setStartValue(start);
    tween.setTargetValue(target);
    runner.StartTween(tween);
}

Callback<Vec3> localMove(Ref<Node> node) {
    return {node.pointer(), [node](Vec3 at) { node->setLocalPosition(at); }};
}

}  // namespace

// The popups

void GISPopupController::SetTexts(const String& title, const String& description) {
    if (m_Title) m_Title->setText(title);
    if (m_Description) m_Description->setText(description);
}

// The cubes

void GISCubeTrigger::wake() {
    m_MoveTweenRunner.Init(this);
    if (!m_Reander) m_Reander = node().get<Renderer>();
    // Its rest on its district, kept on the card: the card may lie elsewhere when its step comes again.
    m_OriginalPosition = node().localPosition();
}

// The collider's enabled flag is the only record of the state, so there is nothing to keep in step
// with it. A cube without a collider counts as off.
bool GISCubeTrigger::ButtonTrigger() const {
    const Ref<Collider> collider = node().get<Collider>();
    return collider && collider->enabled();
}

void GISCubeTrigger::SetButtonTrigger(bool value) {
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(value);
}

// Undoes what an earlier round did to the cube: its colour and alpha, its place, and the children
// hidden by a wrong answer. The collider is left alone; the controller's SetButtonEnabled switches
// it.
void GISCubeTrigger::Init() {
    if (m_Reander && m_Reander->material()) m_Reander->material()->setColor(Color);
    node().setLocalPosition(m_OriginalPosition);
    for (const Ref<Node>& each : node().children()) each->show();
}

void GISCubeTrigger::SetAlpha(float InValue) {
    if (!m_Reander || !m_Reander->material()) return;
    // The colour is read, changed and written back, so that only its alpha differs.
    vq::Color colour = m_Reander->material()->color();
    colour.a = InValue;
    m_Reander->material()->setColor(colour);
}

void GISCubeTrigger::SetAlphaZeroDelayed(float InDelay) { run(alphaZeroAfter(InDelay)); }

Routine GISCubeTrigger::alphaZeroAfter(float InDelay) {
    co_await seconds(InDelay);
    SetAlphaZero();
}

void GISCubeTrigger::TweenMove() {
    // The cube ends where it is at the call and starts above that point at a fixed local height:
    // from a rest at (2, 0, 3) it jumps to (2, 1.1, 3) and comes back down.
    const Vec3 rest = node().localPosition();
    startTween(m_MoveTweenRunner, m_MoveTween, m_EaseType, m_Duration, Vec3(rest.x, 1.1f, rest.z), rest,
               localMove(&node()));
}

void GISCubeTrigger::onMouseEnter() {
    // A finger sliding onto the cube answers it; a mouse that only hovers does not.
    if (Input::mouseHeld(0)) CheckAnswer();
}

void GISCubeTrigger::CheckAnswer() {
    // Looked up at the first answer and kept, so a cube needs no link to the controller in the
    // scene.
    if (!m_Controller) {
        if (const Ref<Node> holder = DovelGameManager::registered("CubeController")) {
            m_Controller = holder->get<GISCubeController>();
        }
    }
    // Outside the answering time this returns before the narration is stopped, so a stray touch
    // does not cut it off.
    if (!m_Controller || !m_Controller->ButtonEnabled()) return;
    stopMain();
    GISCubeController::GISButton* const set = m_Controller->CurrentSetpButton();
    if (!set) return;
    // A right cube is counted by the map first and then hides itself. If it was the last one
    // needed, HandleResult has by then closed the round.
    if (set->TriggerID.contains(ButtonID)) {
        if (const Ref<Node> map = DovelGameManager::registered("MapContainer")) {
            if (const Ref<GISMapController> controller = map->get<GISMapController>()) controller->HandleResult();
        }
        playFx(0);
        node().hide();
    } else {
        // In step 4 a wrong answer only makes the mark drop again, and the cubes stay as they
        // were. In the other steps the wrong choice is taken out of play.
        if (m_Controller->CurrentGameStepInProgress() == 4) {
            if (const Ref<Node> mark = DovelGameManager::registered("S4_Mark")) {
                if (const Ref<Mark> bounce = mark->get<Mark>()) bounce->TweenMove();
            }
        } else {
            // Every cube of the set with the same wrong id goes at once, not just the one touched:
            // its collider is switched off and its children are hidden.
            for (const Ref<GISCubeTrigger>& each : m_Controller->GetGISCubeButton(set->Target, ButtonID)) {
                each->SetButtonTrigger(false);
                each->SetAlphaZero();
                for (const Ref<Node>& child : each->node().children()) child->hide();
            }
            // The right cubes then drop into place as a hint.
            for (const int id : set->TriggerID) {
                for (const Ref<GISCubeTrigger>& each : m_Controller->GetGISCubeButton(set->Target, id))
                    each->TweenMove();
            }
        }
        playMain(0);
        playFx(1);
    }
    // An answer of either kind restarts the countdown, so the reminder comes only after ten
    // seconds without one.
    m_Controller->TimeLeft = 10;
}

// The bank and the mark

void Bank::wake() {
    m_MoveTweenRunner.Init(this);
    // Taken once, before any drop has moved the bank, so that each drop ends at the same place.
    rest_ = node().localPosition();
}

void Bank::onEnable() {
    // Held back here so that the particles start with the landing, from the finish callback in
    // TweenMove.
    if (m_ParticleSystem) m_ParticleSystem->pause();
}

void Bank::TweenMove() {
    // The finish callback has to be added before startTween, which does the rest of the set-up:
    // once that has run, this test no longer passes. Adding it on each call would play the sound
    // several times per landing.
    if (!m_MoveTween.ValidTarget()) {
        m_MoveTween.AddOnFinishCallback({this, [this] {
                                             if (m_ParticleSystem) m_ParticleSystem->play();
                                             playFx(3);
                                         }});
    }
    // The margin is an offset from the rest: with a rest height of 1 and a margin of 2, the bank
    // falls from 3 to 1.
    startTween(m_MoveTweenRunner, m_MoveTween, m_EaseType, m_Duration, rest_ + Vec3(0, m_Margin, 0), rest_,
               localMove(&node()));
}

void Mark::wake() {
    m_MoveTweenRunner.Init(this);
    m_OriginalPosition = node().localPosition();
}

void Mark::TweenMove() {
    // Both ends come from the place saved in wake, so wrong answers in quick succession cannot
    // shift the mark's rest.
    startTween(m_MoveTweenRunner, m_MoveTween, m_EaseType, m_Duration, m_OriginalPosition + Vec3(0, m_Margin, 0),
               m_OriginalPosition, localMove(&node()));
}

// The cube quiz

void GISCubeController::wake() {
    // The keys are the integer values of GIS_STEP_TYPE, and a type without an entry falls back to
    // the fixed step. The map points into this controller's own fields, so edits to those are seen
    // at once.
    m_GISCubeDIc.set(0, &m_FixStep);
    m_GISCubeDIc.set(1, &m_AddStep);
    m_MoveTweenRunner.Init(this);
    m_AlphaTweenRunner.Init(this);
}

void GISCubeController::start() { Init(); }

// Brings the quiz back to its closed state: cubes off, timer off, and the three sets of both step
// types hidden. It runs at the start and again on step changes to a step other than 5. The current
// set stays selected until SetGameStepInProgress picks another.
void GISCubeController::Init() {
    SetButtonEnabled(false);
    TimerEnabled = false;
    TimeLeft = 10;
    for (GISCubeController::GISStep* step : {&m_FixStep, &m_AddStep}) {
        for (GISCubeController::GISButton* set : {&step->Income, &step->Rental, &step->FloatingPopulation}) {
            if (set->Target) set->Target->hide();
        }
    }
}

void GISCubeController::SetButtonEnabled(bool v) {
    // Two locks work together: the colliders of the current set, and the flag that CheckAnswer
    // tests. The flag is written even when no set is chosen yet, so the quiz can be closed before
    // the first round.
    if (m_CurrentSetpButton && m_CurrentSetpButton->Target) {
        for (const Ref<GISCubeTrigger>& each : m_CurrentSetpButton->Target->getAllInChildren<GISCubeTrigger>()) {
            each->SetButtonTrigger(v);
        }
    }
    m_ButtonEnabled = v;
}

// Steps 2, 3 and 4 choose the income, rental and floating population sets. Other values keep the
// set chosen before, which is then laid out afresh. The value is clamped first, so 0 becomes 1 and
// 9 becomes 8.
void GISCubeController::SetGameStepInProgress(int InValue) {
    const int v = std::clamp(InValue, 1, 8);
    GISCubeController::GISStep* const conditions = m_GISCubeDIc.valueOr(static_cast<int>(CurrentGISStep), &m_FixStep);
    GISCubeController::GISButton* const before = m_CurrentSetpButton;
    if (v == 2) m_CurrentSetpButton = &conditions->Income;
    if (v == 3) m_CurrentSetpButton = &conditions->Rental;
    if (v == 4) m_CurrentSetpButton = &conditions->FloatingPopulation;
    // Hiding comes before laying out. When a step is repeated, both are the same set, and the
    // other order would leave it hidden.
    if (before && before->Target) before->Target->hide();
    if (m_CurrentSetpButton) {
        // InitGISCubeButton counts the total upwards, so both counters must be zero before it
        // runs.
        TRIGGER_BUTTON_TOTAL_SIZE = 0;
        TRIGGER_BUTTON_COUNT = 0;
        InitGISCubeButton(m_CurrentSetpButton->Target);
    }
    m_GameStepInProgress = v;
}

void GISCubeController::InitGISCubeButton(Ref<Node> InTarget) {
    if (!InTarget) return;
    InTarget->show();
    InTarget->setLocalPosition(Vec3());
    // The round's total is the number of cubes that carry the set's first trigger id. If that id
    // is 7 and three cubes have it, HandleResult waits for three right answers. An empty list
    // gives -1.
    const int right = m_CurrentSetpButton->TriggerID.empty() ? -1 : m_CurrentSetpButton->TriggerID[0];
    // Cubes are found by name, Button_1 to Button_25. Gaps are skipped, so a set may hold fewer.
    for (int i = 1; i <= 25; ++i) {
        const Ref<Node> cube = InTarget->find(formatText("Button_{0}", i));
        if (!cube) continue;
        cube->show();
        const Ref<GISCubeTrigger> trigger = cube->get<GISCubeTrigger>();
        if (!trigger) continue;
        trigger->Init();
        if (trigger->ButtonID == right) ++TRIGGER_BUTTON_TOTAL_SIZE;
    }
    // Moves the whole set down into place; the cubes keep their own positions inside it.
    TweenMove(Vec3(0, 1.3f, 0), Vec3());
}

List<Ref<GISCubeTrigger>> GISCubeController::GetGISCubeButton(Ref<Node> InTarget, int InButtonID) {
    List<Ref<GISCubeTrigger>> found;
    if (!InTarget) return found;
    for (const Ref<GISCubeTrigger>& each : InTarget->getAllInChildren<GISCubeTrigger>()) {
        if (each->ButtonID == InButtonID) found.add(each);
    }
    return found;
}

void GISCubeController::TweenMove(Vec3 start, Vec3 target) {
    if (!m_CurrentSetpButton || !m_CurrentSetpButton->Target) return;
    startTween(m_MoveTweenRunner, m_MoveTween, EaseType, Duration, start, target,
               Callback<Vec3>{this, [this](Vec3 at) {
                                  // startTween keeps only the first callback, so this one asks for
                                  // the current set on each change. A captured node would go on
                                  // moving the first step's cubes in later steps.
                                  if (m_CurrentSetpButton && m_CurrentSetpButton->Target) {
                                      m_CurrentSetpButton->Target->setLocalPosition(at);
                                  }
                              }});
}

void GISCubeController::TweenAlpha(float start, float target) {
    // Fades take half the time of the moves.
    startTween(m_AlphaTweenRunner, m_AlphaTween, EaseType, Duration * 0.5f, start, target,
               Callback<float>{this, [this](float alpha) {
                                   if (!m_CurrentSetpButton || !m_CurrentSetpButton->Target) return;
                                   for (const Ref<GISCubeTrigger>& each :
                                        m_CurrentSetpButton->Target->getAllInChildren<GISCubeTrigger>()) {
                                       each->SetAlpha(alpha);
                                   }
                               }});
}

void GISCubeController::update() {
    if (!TimerEnabled) return;
    TimeLeft -= Time::delta();
    // Plays a reminder and starts again from ten, so it repeats for as long as the timer is
    // enabled and no cube is answered.
    if (TimeLeft < 0) {
        TimeLeft = 10;
        playMain(15);
    }
}

// The result grid

void GISResultController::wake() {
    m_GISResultDIc.set(0, &m_FixStep);
    m_GISResultDIc.set(1, &m_AddStep);
}

void GISResultController::start() {}

// Inactive objects are searched too, so the grid can be prepared while it is hidden. The result is
// empty if there is no layout, and the callers test for that.
Ref<Node> GISResultController::grid() {
    const Ref<GridLayout> layout = node().getInChildren<GridLayout>(Inactive::Include);
    return layout ? Ref<Node>(&layout->node()) : Ref<Node>();
}

void GISResultController::ResetGISGrid() {
    if (const Ref<Node> cells = grid()) {
        for (const Ref<Node>& cell : cells->children()) {
            if (const Ref<Image> image = cell->get<Image>()) {
                vq::Color colour = image->color;
                // Cells are made transparent instead of hidden, so their other children, such as
                // the outline, can be switched on their own.
                colour.a = 0;
                image->color = colour;
            }
            if (const Ref<Node> text = cell->find("Text")) text->hide();
        }
    }
    HideOutline();
}

void GISResultController::setOutlines(bool shown) {
    const Ref<Node> cells = grid();
    if (!cells) return;
    for (const Ref<Node>& cell : cells->children()) {
        if (const Ref<Node> outline = cell->find("Outline")) outline->setActive(shown);
    }
}

void GISResultController::SetCompletedGameStep(int InValue) {
    // The grid is rebuilt from blank each time, so a step can be shown again without adding to the
    // counts of the last call.
    ResetGISGrid();
    const int v = std::clamp(InValue, 1, 8);
    const GISResultController::GISStep* const definition =
        m_GISResultDIc.valueOr(static_cast<int>(CurrentGISStep), &m_FixStep);
    Map<int, int> counts;
    logInfo("CurrentGISStep({0}), GameStep({1})", enumName(CurrentGISStep), v);
    // Step 3 adds both lists so that shared cells stand out: rental {1, 2} and income {2, 3} give
    // cell 2 a count of 2, and cells 1 and 3 a count of 1. From step 4 on only the floating
    // population cells are painted, with the count set to 3. Step 1 paints nothing.
    if (v == 2) {
        AddGISGrid(counts, definition->Income);
    } else if (v == 3) {
        AddGISGrid(counts, definition->Rental);
        AddGISGrid(counts, definition->Income);
    } else if (v >= 4) {
        AddGISGrid2(counts, definition->FloatingPopulation, 3);
    }
    ApplyGISGird(counts, definition->OverlapColor, definition->TwiceOverlapColor, definition->ThreeOverlapColor);
    m_CompletedGameStep = v;
}

void GISResultController::AddGISGrid(Map<int, int>& counts, const List<int>& list) {
    for (const int cell : list) {
        logInfo("Grid_{0}", cell);
        counts.set(cell, counts.valueOr(cell, 0) + 1);
    }
}

void GISResultController::AddGISGrid2(Map<int, int>& counts, const List<int>& list, int InOverlapCount) {
    for (const int cell : list) {
        logInfo("Grid_{0}", cell);
        // The count is set, not added, so a cell listed twice still gets the same colour.
        counts.set(cell, InOverlapCount);
    }
}

void GISResultController::ApplyGISGird(const Map<int, int>& counts, vq::Color InOverlapColor,
                                       vq::Color InTwiceOverlapColor, vq::Color InThreeOverlapColor) {
    const Ref<Node> cells = grid();
    if (cells) {
        for (const auto& [cell, count] : counts) {
            const Ref<Node> found = cells->find(formatText("Grid_{0}", cell));
            const Ref<Image> image = found ? found->get<Image>() : Ref<Image>();
            if (!image) continue;
            // Counts of 2 and 3 have their own colours; any other count takes the plain overlap
            // colour. The assignment also replaces the zero alpha left by ResetGISGrid, which is
            // what makes the cell visible again.
            image->color = count == 2 ? InTwiceOverlapColor : count == 3 ? InThreeOverlapColor : InOverlapColor;
        }
    }
    ShowOutline();
}

// The map

void GISMapController::start() {
    // A controller set in the scene wins; the game manager's is used only when there is none.
    if (!m_CommonAssetController) {
        if (const Ref<DovelGameManager> game = DovelGameManager::Instance()) {
            m_CommonAssetController = game->CommonAssetController();
        }
    }
    if (m_CommonAssetController) {
        m_CommonAssetController->OnShowPopup.add({this, &GISMapController::HandleShowPopup});
        m_CommonAssetController->OnHidePopup.add({this, &GISMapController::HandleHidePopup});
    }
    Init();
}

void GISMapController::Init() {
    if (m_ResultController) {
        m_ResultController->ResetGISGrid();
        m_ResultController->node().show();
    }
    if (m_BlockScreen) {
        // The screen's node stays active, and only its collider is switched, when a popup opens or
        // closes. It starts open so that the cubes can be reached.
        m_BlockScreen->show();
        setBlocking(false);
    }
}

void GISMapController::setBlocking(bool on) {
    if (!m_BlockScreen) return;
    if (const Ref<Collider> collider = m_BlockScreen->get<Collider>()) collider->setEnabled(on);
}

void GISMapController::HandleShowPopup() { setBlocking(true); }
void GISMapController::HandleHidePopup() { setBlocking(false); }

void GISMapController::SetCurrentGISStep(GIS_STEP_TYPE v) {
    // The cubes and the result grid each look up their sets by this type. Both must get the same
    // value, or the grid would paint the cells of another set than the one answered.
    if (m_CubeController) m_CubeController->CurrentGISStep = v;
    if (m_ResultController) m_ResultController->CurrentGISStep = v;
    m_CurrentGISStep = v;
}

// Called for each right cube. With a total of 3, the first two calls only count and the third
// finishes the round.
void GISMapController::HandleResult() {
    if (!m_CubeController) return;
    ++m_CubeController->TRIGGER_BUTTON_COUNT;
    if (m_CubeController->TRIGGER_BUTTON_COUNT < m_CubeController->TRIGGER_BUTTON_TOTAL_SIZE) return;
    const int step = m_CubeController->CurrentGameStepInProgress();
    // Step 4 ends with the bank dropping in. Its grid is not painted here but later, by
    // GeneralNarration_S_4_2, once the narration has gone on.
    if (step == 4) {
        if (const Ref<Node> bank = DovelGameManager::registered("S4_Bank")) {
            bank->show();
            if (const Ref<Bank> drop = bank->get<Bank>()) drop->TweenMove();
        }
    } else {
        if (step == 2) setActive("s2_Line", true);
        if (step == 3) setActive("s3_Line", true);
        GISCubeController::GISButton* const set = m_CubeController->CurrentSetpButton();
        // The remaining cubes are hidden before painting, so they do not cover the result cells.
        if (set && set->Target) set->Target->hide();
        if (m_ResultController) m_ResultController->SetCompletedGameStep(step);
    }
    // Closes the round that the callbacks' SetForcePause opened: answers off, reminder off, then
    // the pause released so that the task list can go on with the closing narration.
    m_CubeController->SetButtonEnabled(false);
    m_CubeController->TimerEnabled = false;
    if (const Ref<DovelGameManager> game = DovelGameManager::Instance()) game->SetForcePause(false);
}

// The lines

void DotlineAnimationHandler::onEnable() {
    // Counting starts again whenever the line is shown, so a line brought back by a step change
    // runs its animation again.
    m_RepeatCount = 0;
    if (m_Animator) m_Animator->setEnabled(true);
}

void DotlineAnimationHandler::OnComplete() {
    ++m_RepeatCount;
    // The fifth completion switches the animator off, as 5 is the first count above 4.
    if (m_RepeatCount > 4 && m_Animator) m_Animator->setEnabled(false);
}

// The tooltip and the tweener

void Tooltip::wake() {
    // Separate runners let the fade, the scaling and the move run at the same time.
    m_AlphaTweenRunner.Init(this);
    m_ScaleTweenRunner.Init(this);
    m_MoveTweenRunner.Init(this);
}

void Tooltip::start() {
    // The tooltip lies over other controls and must not take their input.
    CanvasGroup()->interactable = false;
    CanvasGroup()->blocksRaycasts = false;
}

Ref<CanvasGroup> Tooltip::CanvasGroup() {
    // Fetched on first use instead of in wake, so the other methods need no fixed order among
    // themselves.
    if (!m_CanvasGroup) m_CanvasGroup = node().getOrAdd<vq::CanvasGroup>();
    return m_CanvasGroup;
}

void Tooltip::Show() {
    // Cleared before the fade starts, because the fade's finish callback reads it to decide
    // whether to hide the node.
    m_Deactivate = false;
    node().show();
    CanvasGroup()->setAlpha(0);
    TweenCanvasGroupAlpha(CanvasGroup()->alpha(), 1);
    // The start depends on the present scale. At full size the tooltip shrinks from 1.9 to 1;
    // after Close has taken it to 0, the product is 0 as well and it grows from nothing.
    TweenTransformScale(node().localScale() * 1.9f, Vec3(1, 1, 1));
}

void Tooltip::Close() {
    // The node stays active until the fade has finished, so the closing can be seen. Fade and
    // scaling have the same duration and end together.
    m_Deactivate = true;
    TweenCanvasGroupAlpha(CanvasGroup()->alpha(), 0);
    TweenTransformScale(node().localScale(), Vec3());
}

void Tooltip::TweenAlpha(float value) { TweenCanvasGroupAlpha(CanvasGroup()->alpha(), value); }
void Tooltip::TweenScale(float x, float y, float z) { TweenTransformScale(node().localScale(), Vec3(x, y, z)); }
// The point given is where the move starts; it ends at the present position. TweenAlpha and
// TweenScale take their arguments as the end instead.
void Tooltip::TweenMove(float x, float y, float z) { TweenTransformMove(Vec3(x, y, z), node().localPosition()); }

void Tooltip::TweenCanvasGroupAlpha(float start, float target) {
    // Added once, and run after opening fades as well as closing ones; m_Deactivate tells them
    // apart.
    if (!m_AlphaTween.ValidTarget()) {
        m_AlphaTween.AddOnFinishCallback({this, [this] {
                                              if (m_Deactivate) node().hide();
                                          }});
    }
    startTween(m_AlphaTweenRunner, m_AlphaTween, EaseType, Duration, start, target,
               Callback<float>{this, [this](float alpha) { CanvasGroup()->setAlpha(alpha); }});
}

void Tooltip::TweenTransformScale(Vec3 start, Vec3 target) {
    startTween(m_ScaleTweenRunner, m_ScaleTween, EaseType, Duration, start, target,
               Callback<Vec3>{this, [this](Vec3 scale) { node().setLocalScale(scale); }});
}

void Tooltip::TweenTransformMove(Vec3 start, Vec3 target) {
    startTween(m_MoveTweenRunner, m_MoveTween, EaseType, Duration, start, target, localMove(&node()));
}

void Tweener::TweenMove() {
    const Vec3 rest = node().localPosition();
    // The margin is a local height here, not an offset as in Bank: with a rest at (1, 1, 2) and a
    // margin of 3, the move starts at (1, 3, 2).
    TweenTransorMove(Vec3(rest.x, m_Margin, rest.z), rest);
}

void Tweener::TweenTransorMove(Vec3 start, Vec3 target) {
    startTween(m_TweenRunner, m_Tween, m_EaseType, m_Duration, start, target, localMove(&node()));
}

// The game manager

void DovelGameManager::wake() {
    Singleton::wake();
    // The map stays hidden until update has seen the target found.
    if (const Ref<Node> map = registered("MapContainer")) map->hide();
    if (const Ref<ArrowButtonController> menu = CallbackController().Menu()) {
        menu->OnStepChanged.add({this, &DovelGameManager::HandleStepChanged});
    }
    if (m_CommonAssetController) {
        m_CommonAssetController->OnHideInrto.add({this, &DovelGameManager::Init});
        m_CommonAssetController->HideMarkerGuide();
    }
    if (m_ARTarget) m_ARTarget->OnTrackingFound.add({this, &DovelGameManager::OnTargetFound});
    // The player gets the address of flags, so a change to IsForcePause here reaches a list that
    // is already playing.
    m_EventTaskPlayer = make<DovelEventTaskPlayer>(Ref<Component>(this), &flags);
    event_task::DovelLog::enabled = ShowLog;
}

// The callbacks start their timed routines through CoroutineManager and not on this component, so
// they are stopped by hand.
void DovelGameManager::onDestroy() { CoroutineManager::StopAll(); }

EventTaskCallbackController& DovelGameManager::CallbackController() {
    // Made on first use, since wake already needs it to find the menu.
    if (!m_CallbackController) m_CallbackController = make<EventTaskCallbackController>(this);
    return *m_CallbackController;
}

void DovelGameManager::OnTargetFound() {
    // Only the first call counts. DoSkipARTargetFound calls this too, so the tracking event and
    // the skip may both arrive.
    if (m_ARTargetFound) return;
    m_ARTarget->OnTrackingFound.remove({this, &DovelGameManager::OnTargetFound});
    m_ARTargetFound = true;
}

void DovelGameManager::update() {
    // The quiz starts once, when the target has been found and the marker guide is on view. Until
    // then each frame tests again, so the two may come in either order.
    if (m_Initialized || !m_ARTargetFound || !m_CommonAssetController) return;
    if (!m_CommonAssetController->Group_MarkerGuide || !m_CommonAssetController->Group_MarkerGuide->active()) return;
    m_CommonAssetController->HideMarkerGuide();
    if (const Ref<Node> map = registered("MapContainer")) map->show();
    if (const Ref<GISMapController> map = CallbackController().MapController()) {
        // The step type is set before the first task runs, since the cube sets and the result
        // cells are chosen by it.
        map->SetCurrentGISStep(GIS_STEP_TYPE::FIX_GIS_STEP);
    }
    RunTask(1);
    m_Initialized = true;
    flags.IsForcePause = false;
}

void DovelGameManager::RunTask(int InStartGameStep) {
    // Both kinds of routine are stopped: the list player runs on this component, the callbacks'
    // waits under CoroutineManager. Otherwise an old list would go on beside the new one.
    stopAllRoutines();
    CoroutineManager::StopAll();
    m_EventTaskPlayer->TaskList = GetEventTaskList(InStartGameStep);
    run(m_EventTaskPlayer->PlayEventTasks(true));
}

CallbackTaskList DovelGameManager::GetEventTaskList(int InStartGameStep) {
    CallbackTaskList tasks;
    // The list runs from the given step through to the last: 3 gives GameStep03, GameStep04 and
    // GameStep05 in one list. This is why moving forward needs no new list. A step outside 1 to 5
    // gives an empty one.
    if (InStartGameStep >= 1 && InStartGameStep <= 5) {
        for (int step = InStartGameStep; step <= 5; ++step) {
            for (const Shared<DovelEventTask>& task : m_EventDic.valueOr(formatText("GameStep{0:00}", step))) {
                tasks.add(task);
            }
        }
    }
    if (const Ref<ArrowButtonController> menu = CallbackController().Menu()) {
        // The callbacks read the menu's step to choose texts and cubes, so it is set before the
        // list is played.
        if (menu->TOTAL_SIZE >= InStartGameStep) menu->SetCurrentProgressStep(InStartGameStep);
    }
    return tasks;
}

void DovelGameManager::SetEventTaskSetting() {
    const Ref<task_runner::PopupManager> popups = task_runner::PopupManager::Instance();
    popups->AddPopupState(make<task_runner::PopupState>("SectionChiefDialog", 0, 0));
    popups->AddPopupState(make<task_runner::PopupState>("ManagerDialog", 0, 1));
    popups->AddPopupState(make<task_runner::PopupState>("Condition", 0, 0));
    popups->AddPopupState(make<task_runner::PopupState>("Detail", 0, 0));
    popups->AddPopupState(make<task_runner::PopupState>("End", 0, 0));

    // The small builders below keep the step lists readable as a script. A task's callback is the
    // point where the script hands over to the quiz.
    EventTaskCallbackController& calls = CallbackController();
    using T = DovelEventTask;
    const auto show = [](const char* popup, Callback<> then = {}) {
        return make<T>(EVENTTYPE::SHOW_UI, popup, std::move(then));
    };
    const auto hide = [](const char* popup, Callback<> then = {}) {
        return make<T>(EVENTTYPE::HIDE_UI, popup, std::move(then));
    };
    const auto say = [](int clip, float postDelay, Callback<float> then = {}) {
        return make<T>(EVENTTYPE::FULL_PLAY_AUDIO, SOUND_TYPE::MAIN, clip, std::move(then), postDelay);
    };
    const auto delay = [](float wait) { return make<T>(EVENTTYPE::DELAY, wait); };
    // Each step first hides all five popups, because it may be entered from the middle of another
    // step, and then waits a moment.
    const auto reset = [&](float wait) {
        return CallbackTaskList{hide("Detail"),        hide("Condition"), hide("SectionChiefDialog"),
                                hide("ManagerDialog"), hide("End"),       delay(wait)};
    };
    // The callbacks run long after this method has returned, so they capture this reference and
    // not the builders' local names.
    const Ref<EventTaskCallbackController> self = &calls;
    const auto call = [self](void (EventTaskCallbackController::*what)()) {
        return Callback<>{[self, what] { ((*self).*what)(); }};
    };
    const auto callTimed = [self](void (EventTaskCallbackController::*what)(float)) {
        return Callback<float>{[self, what](float t) { ((*self).*what)(t); }};
    };
    const auto join = [](CallbackTaskList head, CallbackTaskList tail) {
        for (Shared<T>& each : tail) head.add(std::move(each));
        return head;
    };

    m_EventDic.clear();
    m_EventDic.set(
        "GameStep01",
        join(reset(1), {show("SectionChiefDialog"), say(1, 0.2f), hide("SectionChiefDialog"), show("ManagerDialog"),
                        say(2, 0.2f), hide("ManagerDialog"), delay(0.5f),
                        show("Condition", call(&EventTaskCallbackController::OnShowConditionPopup)),
                        say(3, 0.5f, callTimed(&EventTaskCallbackController::SetForcePauseAndNextStepButtonClick))}));
    // Steps 2 and 3 have the same shape and differ only in their clips. Hiding the detail popup
    // opens the question and pauses the list; the second clip follows after the right cubes have
    // released it.
    for (const auto& [key, detail, after] : {std::tuple{"GameStep02", 4, 5}, std::tuple{"GameStep03", 6, 7}}) {
        m_EventDic.set(
            key, join(reset(1), {show("Detail", call(&EventTaskCallbackController::OnShowDetailPopup)),
                                 say(detail, 1.0f), hide("Detail", call(&EventTaskCallbackController::SetForcePause)),
                                 say(after, 0.5f,
                                     callTimed(&EventTaskCallbackController::SetForcePauseAndNextStepButtonClick))}));
    }
    // Here the question opens from narration callbacks. Clip 9 starts laying out the cubes, which
    // takes a second; the delay of 1.3 covers that, and clip 10 then opens the answers. Clip 11
    // belongs to the time after the bank has been placed.
    m_EventDic.set(
        "GameStep04",
        join(reset(1),
             {make<T>(EVENTTYPE::CUSTOM, call(&EventTaskCallbackController::GeneralNarration_S_4_1_1)), say(8, 0.2f),
              show("Detail", call(&EventTaskCallbackController::OnShowDetailPopup)),
              say(9, 0.2f, callTimed(&EventTaskCallbackController::GeneralNarration_S_4_1_2)), hide("Detail"),
              delay(1.3f), say(10, 0.2f, callTimed(&EventTaskCallbackController::GeneralNarration_S_4_1_3)),
              say(11, 0.2f, callTimed(&EventTaskCallbackController::GeneralNarration_S_4_2)), delay(0.5f),
              show("SectionChiefDialog", call(&EventTaskCallbackController::OnShowSectionChiefDialog)), say(12, 0.2f),
              hide("SectionChiefDialog"),
              show("ManagerDialog", call(&EventTaskCallbackController::OnShowManagerDialog)), say(13, 0.2f),
              hide("ManagerDialog", call(&EventTaskCallbackController::SetForcePauseAndNextStepButtonClick2))}));
    m_EventDic.set(
        "GameStep05",
        join(reset(0.7f), {show("End"), say(14, 0.5f, callTimed(&EventTaskCallbackController::GeneralNarration_S_4_5)),
                           hide("End")}));
}

void DovelGameManager::HandleStepChanged(int InNewStep, int InPreviousStep) {
    CoroutineManager::StopAll();
    EventTaskCallbackController& calls = CallbackController();
    const Ref<GISMapController> map = calls.MapController();
    // Going back, or choosing the same step again, needs a new list. Going forward does not, as
    // the running list already holds the later steps.
    if (InPreviousStep >= InNewStep) {
        // What the step left had asked to show and not shown yet is dropped: it would come up over the step started
        // again, in the place of that step's own popup.
        task_runner::PopupManager::Instance()->ClearPopupQueues();
        RunTask(InNewStep);
        if (map) {
            if (map->ResultController()) map->ResultController()->ResetGISGrid();
            map->SetCurrentGISStep(GIS_STEP_TYPE::FIX_GIS_STEP);
            // Puts back the result that the step builds on: entering step 4 shows the grid as
            // completed for 3, entering step 3 as for 2. The type is set just before, because the
            // cells are looked up by it.
            if ((InNewStep == 3 || InNewStep == 4) && map->ResultController()) {
                map->ResultController()->SetCompletedGameStep(InNewStep - 1);
            }
        }
        if (InNewStep == 3 || InNewStep == 4) {
            setActive("s2_Line", true);
            // The second line belongs to the result of step 3, so it is shown only on a return to
            // step 4.
            setActive("s3_Line", InNewStep == 4);
        }
    }
    // Step 5 closes the lesson over the finished map, so the line, the bank and the cubes of step
    // 4 are left as they are.
    if (InNewStep != 5) {
        setActive("S4_Line", false);
        setActive("S4_Bank", false);
        if (map && map->CubeController()) map->CubeController()->Init();
    }
    setActive("Dim", false);
    setActive("s4_fill_line", false);
    logInfo(">>>> HandleStepChanged({0}, {1})", InNewStep, InPreviousStep);
    setActive("S4_Effect", false);
    // The step left may have been waiting for an answer. Without this the list would stay paused
    // in the new step.
    flags.IsForcePause = false;
    stopMain();
}

// The callbacks

Ref<Node> EventTaskCallbackController::MapContainer() {
    // Kept once found; while it is missing, each call looks again. MapController and Menu do the
    // same.
    if (!m_MapContainer) m_MapContainer = DovelGameManager::registered("MapContainer");
    return m_MapContainer;
}

Ref<GISMapController> EventTaskCallbackController::MapController() {
    if (!m_MapController && MapContainer()) m_MapController = MapContainer()->get<GISMapController>();
    return m_MapController;
}

Ref<ArrowButtonController> EventTaskCallbackController::Menu() {
    if (!m_Menu) {
        if (const Ref<Node> menu = DovelGameManager::registered("Menu")) m_Menu = menu->get<ArrowButtonController>();
    }
    return m_Menu;
}

void EventTaskCallbackController::fill(const String& popup, int step, const String& title, const String& text) {
    const Ref<ArrowButtonController> menu = Menu();
    // Texts for a step other than the menu's are ignored, so a caller can offer the texts of
    // several steps and have just the matching one applied.
    if (!menu || menu->CurrentProgressStep() != step) return;
    if (const Ref<GISPopupController> controller =
            task_runner::PopupManager::Instance()->controllerOf<GISPopupController>(popup)) {
        controller->SetTexts(title, text);
    }
}

void EventTaskCallbackController::OnShowConditionPopup() {
    const List<String> lines = {"1. 가구당 월평균 소득이 500만원 이상인 지역",
                                "2. 월 임대료가 3.3m² 당 4~10만원인 지역",
                                "3. 월 소득과 임대료가 동일한 조건일 때 유동인구가 많은 지역"};
    fill("Condition", 1, "입지조건", join(lines, "\n"));
}

void EventTaskCallbackController::OnShowDetailPopup() {
    const Ref<ArrowButtonController> menu = Menu();
    if (!menu) return;
    const int step = menu->CurrentProgressStep();
    // Only one of these three takes effect, by the step test in fill.
    fill("Detail", 2, "조건1", "월 소득 500만원 이상의 가구 분포지역을 선택하라!");
    fill("Detail", 3, "조건2", "월 임대료가  3.3m²/ 4~10만원인 지역을 선택하라!");
    fill("Detail", 4, "조건3", "조건1, 2가 동일할 때 유동인구가 많은 지역을 선택하라!");
    // Step 4 is left out because its cubes are started later, by GeneralNarration_S_4_1_2.
    if ((step == 2 || step == 3) && task_runner::PopupManager::Instance()->controllerOf<GISPopupController>("Detail")) {
        CoroutineManager::Start(CubeButtonRoutine());
    }
}

void EventTaskCallbackController::OnShowSectionChiefDialog() {
    fill("SectionChiefDialog", 4, "김대리",
         "정리하자면… 노랑색 라인 안에 있는 부분은 조건1과 2를 모두 만족시키는 지역이고, 여기서 유동인구가 가장 많이 "
         "다니는 사거리에 (라)지역이 은행의 입지 선정지로 제일 적합하다고 할 수 있겠네요~");
}

void EventTaskCallbackController::OnShowManagerDialog() {
    fill("ManagerDialog", 4, "이팀장",
         "그렇지… 이처럼 중첩된 지리정보를 활용하여 은행 뿐 아니라 식당, 백화점, 기관, 학교 등 최적의 입지를 선정할 수 "
         "있어.");
}

Routine EventTaskCallbackController::CubeButtonRoutine() {
    co_await seconds(1);
    const Ref<GISMapController> map = MapController();
    const Ref<ArrowButtonController> menu = Menu();
    if (map && map->CubeController() && menu) {
        // Must come before SetButtonEnabled, which works on the current set, and this call is what
        // selects it. The step is read after the wait, so it is the one the menu shows by then.
        map->CubeController()->SetGameStepInProgress(menu->CurrentProgressStep());
        setActive("Dim", true);
        // The cubes can be seen while the narration explains the condition, but not answered until
        // SetForcePause.
        map->CubeController()->SetButtonEnabled(false);
    }
    co_await endOfFrame();
}

// Opens the question: dimming off, cubes on, a full ten seconds before the first reminder. The
// pause then holds the task list until GISMapController::HandleResult releases it.
void EventTaskCallbackController::SetForcePause() {
    setActive("Dim", false);
    if (const Ref<GISMapController> map = MapController(); map && map->CubeController()) {
        const Ref<GISCubeController> cubes = map->CubeController();
        cubes->SetButtonEnabled(true);
        cubes->TimeLeft = 10;
        cubes->TimerEnabled = true;
    }
    m_Manager->SetForcePause(true);
}

void EventTaskCallbackController::SetForcePauseAndNextStepButtonClick(float) { SetForcePauseAndNextStepButtonClick2(); }

void EventTaskCallbackController::SetForcePauseAndNextStepButtonClick2() {
    // The list already holds the next step's tasks, so it is held until the menu has moved on;
    // HandleStepChanged clears the flag again.
    m_Manager->SetForcePause(true);
    CoroutineManager::Start(NextStepRoutine());
}

Routine EventTaskCallbackController::NextStepRoutine() {
    const Ref<ArrowButtonController> menu = Menu();
    // Worked out before the wait, so the target is fixed at the moment the step ended: from step 2
    // it is 3, whatever the menu shows 0.7 seconds later.
    const int next = menu ? menu->CurrentProgressStep() + 1 : 0;
    co_await seconds(0.7f);
    if (menu) menu->HandleClick(next);
    playFx(4);
    co_await endOfFrame();
}

void EventTaskCallbackController::GeneralNarration_S_4_1_1() {
    logInfo(">>>> GeneralNarration_S_4_1_1");
    setActive("s4_fill_line", true);
}

void EventTaskCallbackController::GeneralNarration_S_4_1_2(float) { CoroutineManager::Start(CubeButtonRoutine()); }

void EventTaskCallbackController::GeneralNarration_S_4_1_3(float) { SetForcePause(); }

void EventTaskCallbackController::GeneralNarration_S_4_2(float) {
    setActive("S4_Line", true);
    // The lines of steps 2 and 3 give way to the line of step 4.
    setActive("s2_Line", false);
    setActive("s3_Line", false);
    const Ref<GISMapController> map = MapController();
    if (map && map->ResultController() && map->CubeController()) {
        // Paints the grid for step 4, which HandleResult left undone when the bank dropped.
        map->ResultController()->SetCompletedGameStep(map->CubeController()->CurrentGameStepInProgress());
    }
}

void EventTaskCallbackController::GeneralNarration_S_4_5(float) { CoroutineManager::Start(FinishRoutine()); }

Routine EventTaskCallbackController::FinishRoutine() {
    co_await seconds(0.5f);
    if (m_Manager && m_Manager->CommonAssetController()) m_Manager->CommonAssetController()->ShowPopupFinsh();
    co_await endOfFrame();
}

Routine EventTaskCallbackController::DoSkipARTargetFound() {
    co_await seconds(3);
    // Goes through the same entry as real tracking, so the start then depends on the same
    // conditions in update.
    if (m_Manager) m_Manager->OnTargetFound();
    co_await endOfFrame();
}

}  // namespace vq::app::m211002030
