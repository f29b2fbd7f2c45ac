/*
 * Runs the narrated lesson steps for four kinds of air lifting, moving scene objects, colours and
 * blend shapes alongside speech and quizzes. A button handler plays a click and forwards to its
 * step object, which changes the scene, swaps panels and schedules what follows through tween
 * callbacks. Calls therefore return at once, and the sequence is carried by timers and by the next
 * button press. StartStep puts the scene into its opening state and EndStep hides it again. Right
 * and wrong answers lead to the same later stages; they differ in feedback and, in some quizzes,
 * in an added explanation. Clip lengths pace much of the flow, so replacing a clip also shifts the
 * steps behind it.
 */
#include "lessons/m23/m231001072/lifting.h"

namespace vq::app::m231001072 {

namespace {

// Switches the renderers and leaves the visibility of their nodes as it is.
void setAll(const List<Ref<MeshRenderer>>& renderers, bool on) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->setEnabled(on);
}

}  // namespace

// Shared

void LiftingStepPanel::flash(const Ref<Node>& panel, float seconds) {
    // Returns at once; the hide happens later from a timer. The panel reference is captured by
    // value, so the callback does not depend on the caller's variable still existing.
    panel->show();
    tween::after(seconds, [panel] { panel->hide(); });
}

// Takes the audio system from the panel's own manager(), then runs the action synchronously, so
// the step has already reacted when the button handler returns.
void LiftingStepPanel::click(Callback<> then) const {
    manager().audioSystem->SfxPlay("click");
    then();
}

// Stops the running clip first so that two narrations do not overlap. It does not wait for the new
// clip; pair it with afterNarration for that.
void LiftingStep::narrate(const char* key) const {
    audio().NarrationStop();
    audio().NarrationPlay(key);
}

// Starts a timer as long as the clip, counted from this call and not from actual playback. Call it
// right after starting the same key. Stopping the narration early does not bring the callback
// forward.
void LiftingStep::afterNarration(const char* key, Callback<> then) const {
    tween::after(audio().GetAudioClipLength(key), std::move(then));
}

// Shared ending of the quiz handlers: cut the question's narration, give sound and panel feedback,
// then continue after 2 seconds. The same 2 goes to the panel and to the timer, so change them
// together. Callers run HideQuiz inside the callback, which also clears the feedback panels.
void LiftingStep::answer(LiftingStepPanel& panel, bool right, Callback<> then) const {
    audio().NarrationStop();
    audio().SfxPlay(right ? "correct" : "incorrect");
    if (right) {
        panel.Correct(2);
    } else {
        panel.Incorrect(2);
    }
    tween::after(2, std::move(then));
}

// Sets all three gestures explicitly, so a step begins with them on whatever state the observe
// system was in.
void LiftingStep::gesturesOn() const {
    contentManager->observeSystem->SetRotate(true);
    contentManager->observeSystem->SetScale(true);
    contentManager->observeSystem->SetTranslate(true);
}

// Orographic lifting

m231001072_ContentManager& m231001072_OrographicLiftingUI::manager() const {
    // Reached through the step, so orographicLifting and its contentManager must be set before a
    // button is clicked.
    return *orographicLifting->contentManager;
}

// Covers the two feedback panels as well as the quiz pages. It is called before a page is shown so
// that one page replaces another, and hiding a panel that is already hidden does no harm.
void m231001072_OrographicLiftingUI::HideQuiz() {
    for (const Ref<Node>& panel :
         {quiz1UI, quiz1Explain, quiz2UI, quiz2Explain, quizResult, correctAnswerUI, incorrectAnswerUI}) {
        panel->hide();
    }
}

// The follow-up panel and the clear button trade places: opening one takes the other away.
void m231001072_OrographicLiftingUI::ShowFollowUpUI() {
    followUpUI->show();
    HideClearButton();
}

// Not a pure hide: it brings the clear button back even if the follow-up panel was not open.
void m231001072_OrographicLiftingUI::HideFollowUpUI() {
    followUpUI->hide();
    ShowClearButton();
}

// Hides every page first, then shows the current one, so it works from any previous page. Each
// list has its own bounds check: with 3 texts and 2 pictures, page index 2 shows a text and no
// picture.
void m231001072_OrographicLiftingUI::showPage() {
    for (const Ref<Node>& text : followUpExplainTextList) text->hide();
    for (const Ref<Node>& picture : followUpExplainUIList) picture->hide();
    if (followUpPage < followUpExplainTextList.size()) followUpExplainTextList[followUpPage]->show();
    if (followUpPage < followUpExplainUIList.size()) followUpExplainUIList[followUpPage]->show();
}

// Opens at the first page every time, whatever page was left last. The next button needs at least
// two entries in both lists, the same condition that UpdateFollowUpPageButton applies.
void m231001072_OrographicLiftingUI::InitFollowUP() {
    followUpPage = 0;
    followUpPrevButtonUI->hide();
    followUpNextButtonUI->hide();
    if (followUpExplainTextList.size() > 1 && followUpExplainUIList.size() > 1) followUpNextButtonUI->show();
    showPage();
}

void m231001072_OrographicLiftingUI::OnFollowUpNextButton() {
    // Clamped to the last text: with 3 texts, index 2 gives min(3, 2) = 2. std::min deduces a
    // single type, so size() has to yield the same type as followUpPage + 1.
    followUpPage = std::min(followUpPage + 1, followUpExplainTextList.size() - 1);
    showPage();
    UpdateFollowUpPageButton();
}

void m231001072_OrographicLiftingUI::OnFollowUpPrevButton() {
    // Clamped at the first page: index 0 gives max(-1, 0) = 0.
    followUpPage = std::max(followUpPage - 1, 0);
    showPage();
    UpdateFollowUpPageButton();
}

// Reads followUpPage, so it has to run after the page has changed. With 3 entries in both lists,
// index 0 offers next, index 1 offers both buttons and index 2 offers previous.
void m231001072_OrographicLiftingUI::UpdateFollowUpPageButton() {
    const int last = followUpExplainTextList.size() - 1;
    if (followUpExplainTextList.size() < 2 || followUpExplainUIList.size() < 2) {
        followUpPrevButtonUI->hide();
        followUpNextButtonUI->hide();
        return;
    }
    followUpPrevButtonUI->setActive(followUpPage > 0);
    followUpNextButtonUI->setActive(followUpPage < last);
}

void m231001072_OrographicLiftingUI::OnMainButton() {
    click([this] { orographicLifting->ConditionStep(); });
}
void m231001072_OrographicLiftingUI::OnObservationTargetClear() {
    click([this] { orographicLifting->ClearObservationTarget(); });
}
void m231001072_OrographicLiftingUI::OnNextButton() {
    click([this] {
        // QuizView just launches a one-second camera turn, so the quiz panel and its narration
        // begin while the camera is still moving.
        orographicLifting->QuizView();
        orographicLifting->StartQuiz1();
        HideNextButtonGuide();
    });
}
void m231001072_OrographicLiftingUI::OnQuiz1CorrectButton() {
    click([this] { orographicLifting->CorrectQuiz1(); });
}
void m231001072_OrographicLiftingUI::OnQuiz1IncorrectButton() {
    click([this] { orographicLifting->IncorrectQuiz1(); });
}
// No separate hide is needed for the explanation, because StartQuiz2 calls HideQuiz before showing
// its own panel.
void m231001072_OrographicLiftingUI::OnQuiz1ExplainConfirmButton() {
    click([this] { orographicLifting->StartQuiz2(); });
}
void m231001072_OrographicLiftingUI::OnQuiz2CorrectButton() {
    click([this] { orographicLifting->CorrectQuiz2(); });
}
void m231001072_OrographicLiftingUI::OnQuiz2IncorrectButton() {
    click([this] { orographicLifting->IncorrectQuiz2(); });
}
void m231001072_OrographicLiftingUI::OnQuiz2ExplainConfirmButton() {
    click([this] { orographicLifting->QuizResult(); });
}
void m231001072_OrographicLiftingUI::OnFollowUpButton() {
    click([this] { orographicLifting->StartFollowUp(); });
}
void m231001072_OrographicLiftingUI::OnCloseFollowUpButton() {
    click([this] {
        // QuizResult hides the quiz panels but not followUpUI, so the follow-up has to be closed
        // here first. By now isEndStep is true, so the return visit plays the second result clip.
        HideFollowUpUI();
        orographicLifting->QuizResult();
    });
}

// Expects the cloud effects to be hidden already; EndStep does that, not this method. The target's
// saved transform is loaded before Step1 so that the opening animation runs on a scene back in its
// saved pose.
void m231001072_OrographicLifting::StartStep() {
    isEndStep = false;
    m231001072_OrographicLiftingUI& ui = *orographicLiftingUI;
    ui.SetActiveCanvas(true);
    ui.ShowNextButton();
    ui.HideNextButtonGuide();
    ui.ShowClearButton();
    ui.HideQuiz();
    ui.HideFollowUpUI();
    orographicLiftingObject->show();
    gesturesOn();
    observationTarget->LoadSavedTransformValue();
    Step1_OrographicLifting();
}

// Plays the opening clip while the air box and arrow move for 4 seconds. The quiz does not follow
// by itself: when the clip's time is up the next-button guide appears, and the flow waits for
// OnNextButton.
void m231001072_OrographicLifting::Step1_OrographicLifting() {
    narrate("orographicLifting_0");
    afterNarration("orographicLifting_0", [this] { orographicLiftingUI->ShowNextButtonGuide(); });
    tween::scaleZ(airAreaBox, 0.2f, 0);
    // The tiny delay places this growth after the zero-length reset above, so the box grows from
    // 0.2 and not from a depth left by an earlier run.
    tween::scaleZ(airAreaBox, 0.45f, 4).ease(Ease::Linear).delay(0.0001f);
    // The start pose is copied in world space, but the move below uses local coordinates. The
    // arrow lands on tween2 as long as both are measured in the same parent space.
    airStreamTweenArrow->setPosition(tween1->position());
    airStreamTweenArrow->setRotation(tween1->rotation());
    tween::moveLocal(airStreamTweenArrow, tween2->localPosition(), 4).ease(Ease::Linear);
}

// Reached after either answer to quiz 1: directly before quiz 2 when right, together with the
// explanation when wrong. It carries on from Step1, widening the box from 0.45 to 0.6 and taking
// the arrow from tween2 to tween3.
void m231001072_OrographicLifting::Step2_OrographicLifting() {
    tween::scaleZ(airAreaBox, 0.6f, 1);
    tween::moveLocal(airStreamTweenArrow, tween3->localPosition(), 1);
    tween::rotateLocal(airStreamTweenArrow, tween3->localEuler(), 1);
}

// The clouds stay visible from here through the result and follow-up pages, until EndStep hides
// them.
void m231001072_OrographicLifting::Step3_OrographicLifting() {
    cloudsFormEffect1->show();
    cloudsFormEffect2->show();
}

void m231001072_OrographicLifting::QuizView() {
    // Takes just y and z from the marker and fixes x at 41. A marker at (10, 90, 0) turns the
    // camera to (41, 90, 0), so changing the marker's x has no effect.
    const Vec3 point = stepCameraPoint->euler();
    tween::rotate(contentManager->objectCamera->node(), Vec3(41, point.y, point.z), 1);
}

void m231001072_OrographicLifting::StartQuiz1() {
    orographicLiftingUI->HideNextButton();
    narrate("orographicLifting_1");
    orographicLiftingUI->HideQuiz();
    orographicLiftingUI->ShowQuiz1();
}

// The scene change waits for the 2 seconds of feedback, then runs while quiz 2 is already on
// screen.
void m231001072_OrographicLifting::CorrectQuiz1() {
    answer(*orographicLiftingUI, true, [this] {
        Step2_OrographicLifting();
        orographicLiftingUI->HideQuiz();
        StartQuiz2();
    });
}

void m231001072_OrographicLifting::IncorrectQuiz1() {
    answer(*orographicLiftingUI, false, [this] {
        orographicLiftingUI->HideQuiz();
        Quiz1Explain();
    });
}

// Sets no timer of its own for what follows; the flow resumes from the explanation's confirm
// button, which starts quiz 2.
void m231001072_OrographicLifting::Quiz1Explain() {
    narrate("orographicLifting_2");
    Step2_OrographicLifting();
    orographicLiftingUI->ShowQuiz1Explain();
}

void m231001072_OrographicLifting::StartQuiz2() {
    narrate("orographicLifting_3");
    orographicLiftingUI->HideQuiz();
    orographicLiftingUI->ShowQuiz2();
}

void m231001072_OrographicLifting::CorrectQuiz2() {
    // Runs before the feedback, so the clouds form while the correct sign is showing. The wrong
    // path holds them back until Quiz2Explain.
    Step3_OrographicLifting();
    answer(*orographicLiftingUI, true, [this] {
        orographicLiftingUI->HideQuiz();
        QuizResult();
    });
}

void m231001072_OrographicLifting::IncorrectQuiz2() {
    answer(*orographicLiftingUI, false, [this] {
        orographicLiftingUI->HideQuiz();
        Quiz2Explain();
    });
}

void m231001072_OrographicLifting::Quiz2Explain() {
    narrate("orographicLifting_4");
    Step3_OrographicLifting();
    orographicLiftingUI->ShowQuiz2Explain();
}

// Serves both the first arrival and each return from the follow-up. The flag is read before it is
// set: the first call plays orographicLifting_5, later ones play orographicLifting_6, until
// StartStep or EndStep clears it.
void m231001072_OrographicLifting::QuizResult() {
    narrate(isEndStep ? "orographicLifting_6" : "orographicLifting_5");
    isEndStep = true;
    orographicLiftingUI->HideQuiz();
    orographicLiftingUI->ShowQuizResult();
}

// Cuts the result narration and hides the result page, which HideQuiz includes, before the
// follow-up takes its place.
void m231001072_OrographicLifting::StartFollowUp() {
    audio().NarrationStop();
    orographicLiftingUI->HideQuiz();
    orographicLiftingUI->ShowFollowUpUI();
    orographicLiftingUI->InitFollowUP();
}

void m231001072_OrographicLifting::EndStep() {
    isEndStep = false;
    m231001072_OrographicLiftingUI& ui = *orographicLiftingUI;
    ui.SetActiveCanvas(false);
    ui.HideNextButton();
    ui.HideNextButtonGuide();
    ui.HideClearButton();
    ui.HideQuiz();
    ui.HideFollowUpUI();
    orographicLiftingObject->hide();
    tween::scaleZ(airAreaBox, 0.2f, 0);
    cloudsFormEffect1->hide();
    cloudsFormEffect2->hide();
}

// Returns the camera to its local origin and the target to its saved transform. Camera rotation is
// left alone, so the turn made by QuizView stays.
void m231001072_OrographicLifting::ClearObservationTarget() {
    contentManager->objectCamera->node().setLocalPosition(Vec3());
    observationTarget->LoadSavedTransformValue();
}

// Convectional lifting

m231001072_ContentManager& m231001072_ConvectionalLiftingUI::manager() const {
    return *convectionalLifting->contentManager;
}

// There is no explanation panel for quiz 2 in this list, because both answers to it go straight to
// the result page.
void m231001072_ConvectionalLiftingUI::HideQuiz() {
    for (const Ref<Node>& panel : {quiz1UI, quiz1Explain, quiz2UI, quizResult, correctAnswerUI, incorrectAnswerUI}) {
        panel->hide();
    }
}

void m231001072_ConvectionalLiftingUI::ShowFollowUpUI() {
    followUpUI->show();
    observationTargetClearButton->hide();
}

void m231001072_ConvectionalLiftingUI::HideFollowUpUI() {
    followUpUI->hide();
    observationTargetClearButton->show();
}

void m231001072_ConvectionalLiftingUI::OnMainButton() {
    click([this] { convectionalLifting->ConditionStep(); });
}
void m231001072_ConvectionalLiftingUI::OnObservationTargetClear() {
    click([this] { convectionalLifting->ClearObservationTarget(); });
}
void m231001072_ConvectionalLiftingUI::OnQuiz1CorrectButton() {
    click([this] { convectionalLifting->CorrectQuiz1(); });
}
void m231001072_ConvectionalLiftingUI::OnQuiz1IncorrectButton() {
    click([this] { convectionalLifting->IncorrectQuiz1(); });
}
void m231001072_ConvectionalLiftingUI::OnQuiz1ExplainConfirmButton() {
    click([this] { convectionalLifting->StartQuiz2(); });
}
void m231001072_ConvectionalLiftingUI::OnQuiz2CorrectButton() {
    click([this] { convectionalLifting->CorrectQuiz2(); });
}
void m231001072_ConvectionalLiftingUI::OnQuiz2IncorrectButton() {
    click([this] { convectionalLifting->IncorrectQuiz2(); });
}
void m231001072_ConvectionalLiftingUI::OnFollowUpButton() {
    click([this] { convectionalLifting->StartFollowUp(); });
}
void m231001072_ConvectionalLiftingUI::OnCloseFollowUpButton() {
    click([this] {
        HideFollowUpUI();
        convectionalLifting->QuizResult();
    });
}

// Undoes what the later stages change: quiz 1 moves the three air bodies and heats the new air,
// and Step3 scales the heated air. All of it has to be back in place before Step1 starts its
// timers.
void m231001072_ConvectionalLifting::StartStep() {
    isEndStep = false;
    convectionalLiftingUI->SetActiveCanvas(true);
    convectionalLiftingUI->observationTargetClearButton->show();
    convectionalLiftingUI->HideQuiz();
    convectionalLiftingUI->HideFollowUpUI();
    convectionalLiftingObject->show();
    gesturesOn();
    increaseArrowEffect->hide();
    observationTarget->LoadSavedTransformValue();
    cloudsFormEffect->hide();
    // The inflowing air and the heated air begin at the same minimum colour, since the new air
    // later takes the heated air's role.
    newAirMeshRenderer->material()->setColor(heatAirMinimumColor);
    heatAirMaterial->setColor(heatAirMinimumColor);
    heatAir->setLocalPosition(heatAirStartPoint->localPosition());
    heatAir->setLocalScale(Vec3(1, 1, 1) * heatAirDefaultScale);
    movementAir1->setLocalPosition(movementAirPoint1->localPosition());
    movementAir2->setLocalPosition(movementAirPoint2->localPosition());
    Step1_ConvectionalLifting();
}

// Starts a chain that needs no button: Step1, Step2, Step3 and quiz 1 each follow when the clip
// length of the one before has run out.
void m231001072_ConvectionalLifting::Step1_ConvectionalLifting() {
    narrate("convectionalLifting_0");
    heatAreaColorMaterial->setColor(heatMinimumColor);
    // The configured time covers a full pulse up and down. With 2 seconds, the area reaches its
    // maximum colour after 1 and is back at the minimum after 2, so restarting the loop causes no
    // jump in colour.
    const float half = heatEffectColorTweenTime / 2;
    // The handle is kept because this sequence loops forever and EndStep needs it to stop the
    // pulse.
    heatAreaEffectSeq = tween::sequence()
                            .insert(0, tween::color(heatAreaColorMaterial, heatMaximumColor, half))
                            .insert(half, tween::color(heatAreaColorMaterial, heatMinimumColor, half))
                            .loops(Tween::forever, Loop::Restart);
    afterNarration("convectionalLifting_0", [this] { Step2_ConvectionalLifting(); });
}

void m231001072_ConvectionalLifting::Step2_ConvectionalLifting() {
    narrate("convectionalLifting_1");
    tween::color(heatAirMaterial, heatAirMaximumColor, heatAirColorTweenTime);
    afterNarration("convectionalLifting_1", [this] { Step3_ConvectionalLifting(); });
}

void m231001072_ConvectionalLifting::Step3_ConvectionalLifting() {
    narrate("convectionalLifting_2");
    // Growth runs from 2 to 4 seconds after this step begins, while the quiz waits for the clip
    // length alone. Keep the clip longer than 4 seconds if the growth has to finish first.
    tween::after(2, [this] { tween::scale(heatAir, heatAirTweenScale, 2); });
    afterNarration("convectionalLifting_2", [this] { StartQuiz1(); });
}

void m231001072_ConvectionalLifting::StartQuiz1() {
    narrate("convectionalLifting_3");
    convectionalLiftingUI->HideQuiz();
    convectionalLiftingUI->quiz1UI->show();
}

// Both answers lead to the same movement and the same explanation. The flag selects the feedback
// and the moment at which the new air heats up.
void m231001072_ConvectionalLifting::quiz1(bool right) {
    answer(*convectionalLiftingUI, right, [this, right] {
        increaseArrowEffect->show();
        // The three bodies shift along a chain: the heated air goes to its end point, movementAir1
        // takes the heated air's start, and movementAir2 takes the place movementAir1 started
        // from.
        tween::moveLocal(heatAir, heatAirEndPoint->localPosition(), 1.5f).ease(Ease::Linear);
        tween::moveLocal(movementAir1, heatAirStartPoint->localPosition(), 1.5f).ease(Ease::Linear);
        // Material and colour are copied into locals so that the completion callback can hold them
        // by value and does not need this.
        const Shared<Material> newAir = newAirMeshRenderer->material();
        const Color hot = heatAirMaximumColor;
        Tween inflow = tween::moveLocal(movementAir2, movementAirPoint1->localPosition(), 1.5f).ease(Ease::Linear);
        // When right, heating waits for the inflow: 1.5 seconds of movement, then 1.5 of colour,
        // so the air is hot 3 seconds after the feedback. When wrong, both run together and it is
        // hot after 1.5.
        if (right) {
            inflow.onComplete([newAir, hot] { tween::color(newAir, hot, 1.5f); });
        } else {
            tween::color(newAir, hot, 1.5f);
        }
        convectionalLiftingUI->HideQuiz();
        Quiz1Explain();
    });
}

void m231001072_ConvectionalLifting::Quiz1Explain() {
    narrate("convectionalLifting_4");
    convectionalLiftingUI->quiz1Explain->show();
}

void m231001072_ConvectionalLifting::StartQuiz2() {
    narrate("convectionalLifting_5");
    convectionalLiftingUI->HideQuiz();
    convectionalLiftingUI->quiz2UI->show();
}

// The clouds appear at the click, under the feedback. The flag affects the feedback alone;
// afterwards both air materials cool over 1 second while the result page is already open.
void m231001072_ConvectionalLifting::quiz2(bool right) {
    cloudsFormEffect->show();
    answer(*convectionalLiftingUI, right, [this] {
        convectionalLiftingUI->HideQuiz();
        tween::color(heatAirMaterial, heatAirMinimumColor, 1);
        tween::color(newAirMeshRenderer->material(), heatAirMinimumColor, 1);
        QuizResult();
    });
}

void m231001072_ConvectionalLifting::QuizResult() {
    narrate(isEndStep ? "convectionalLifting_7" : "convectionalLifting_6");
    isEndStep = true;
    convectionalLiftingUI->HideQuiz();
    convectionalLiftingUI->quizResult->show();
}

void m231001072_ConvectionalLifting::StartFollowUp() {
    audio().NarrationStop();
    convectionalLiftingUI->HideQuiz();
    convectionalLiftingUI->ShowFollowUpUI();
}

void m231001072_ConvectionalLifting::EndStep() {
    isEndStep = false;
    convectionalLiftingUI->SetActiveCanvas(false);
    convectionalLiftingUI->observationTargetClearButton->hide();
    convectionalLiftingUI->HideQuiz();
    convectionalLiftingUI->HideFollowUpUI();
    increaseArrowEffect->hide();
    convectionalLiftingObject->hide();
    // The check covers an EndStep that comes before Step1 has created the sequence. Without the
    // kill, the endless pulse would keep recolouring the heat material after the step is hidden.
    if (heatAreaEffectSeq) {
        heatAreaEffectSeq.pause();
        heatAreaEffectSeq.kill();
    }
}

void m231001072_ConvectionalLifting::ClearObservationTarget() {
    contentManager->objectCamera->node().setLocalPosition(Vec3());
    observationTarget->LoadSavedTransformValue();
}

// Frontal lifting

m231001072_ContentManager& m231001072_FrontalLiftingUI::manager() const { return *frontalLifting->contentManager; }

// Warm and cold panels are hidden together, so callers need not know which branch is running.
void m231001072_FrontalLiftingUI::HideQuiz() {
    for (const Ref<Node>& panel : {warmFrontQuiz1, warmFrontExplain1, warmFrontQuiz2, coldFrontQuiz1, coldFrontQuiz2,
                                   correctAnswerUI, incorrectAnswerUI}) {
        panel->hide();
    }
}

void m231001072_FrontalLiftingUI::OnMainButton() {
    click([this] { frontalLifting->ConditionStep(); });
}
// Returns to the warm or cold choice by running StartStep again without EndStep, so the branch's
// movements and effects are undone by the resets there.
void m231001072_FrontalLiftingUI::OnStepMainButton() {
    click([this] { frontalLifting->StartStep(); });
}
void m231001072_FrontalLiftingUI::OnObservationTargetClear() {
    click([this] { frontalLifting->ClearObservationTarget(); });
}
void m231001072_FrontalLiftingUI::OnWarmAirSuperiorityButton() {
    click([this] { frontalLifting->SelectWarmAirSuperiority(); });
}
void m231001072_FrontalLiftingUI::OnColdAirSuperiorityButton() {
    click([this] { frontalLifting->SelectColdAirSuperiority(); });
}
void m231001072_FrontalLiftingUI::OnWarmFrontQuiz1CorrectButton() {
    click([this] { frontalLifting->CorrectWarmFrontQuiz1(); });
}
void m231001072_FrontalLiftingUI::OnWarmFrontQuiz1IncorrectButton() {
    click([this] { frontalLifting->IncorrectWarmFrontQuiz1(); });
}
void m231001072_FrontalLiftingUI::OnWarmFrontExplainConfirmButton() {
    click([this] {
        // Needed because Step3_WarmFront does not hide panels itself, unlike the quiz starters in
        // the other lessons.
        HideQuiz();
        frontalLifting->Step3_WarmFront();
    });
}
void m231001072_FrontalLiftingUI::OnWarmFrontQuiz2CorrectButton() {
    click([this] { frontalLifting->CorrectWarmFrontQuiz2(); });
}
void m231001072_FrontalLiftingUI::OnWarmFrontQuiz2IncorrectButton() {
    click([this] { frontalLifting->IncorrectWarmFrontQuiz2(); });
}
void m231001072_FrontalLiftingUI::OnColdFrontQuiz1CorrectButton() {
    click([this] { frontalLifting->CorrectColdFrontQuiz1(); });
}
void m231001072_FrontalLiftingUI::OnColdFrontQuiz1IncorrectButton() {
    click([this] { frontalLifting->IncorrectColdFrontQuiz1(); });
}
void m231001072_FrontalLiftingUI::OnColdFrontQuiz2CorrectButton() {
    click([this] { frontalLifting->CorrectColdFrontQuiz2(); });
}
void m231001072_FrontalLiftingUI::OnColdFrontQuiz2IncorrectButton() {
    click([this] { frontalLifting->IncorrectColdFrontQuiz2(); });
}

// Plays the clip from its beginning and sets the speed to zero, which freezes it at the opening
// pose until a cold-front step sets the speed back to 1. The clip is looked up by this exact
// string, so keep its spelling in line with the animation.
void m231001072_FrontalLifting::holdColdAnimation() {
    coldFrontAnimation->playAt("FrontalLifiting_Cold_Anim", 0, 0);
    coldFrontAnimation->speed = 0;
}

// Places everything for both branches, as the user has not chosen one yet. StepMain comes last and
// kills all tweens, so a tween started earlier in this method would be lost.
void m231001072_FrontalLifting::StartStep() {
    frontalLiftingUI->SetActiveCanvas(true);
    frontalLiftingUI->HideQuiz();
    frontalLiftingObject->show();
    startBackground->show();
    for (const Ref<Node>& shown :
         {warmFrontObject, coldFrontObject, warmFrontCloudsFormEffect1, warmFrontCloudsFormEffect2, warmFrontRainEffect,
          warmAirIncreaseEffect, coldFrontColudsFormEffect, coldFrontRainEffect}) {
        shown->hide();
    }
    gesturesOn();
    warmFrontGround->setPosition(warmFrontGroundStartPoint->position());
    warmMovemnetArrow->setPosition(warmMoveStartPoint->position());
    warmMovemnetArrow->setRotation(warmMoveStartPoint->rotation());
    warmFixedArrow1->hide();
    warmFixedArrow2->hide();
    coldFrontAirObject->setLocalPosition(coldFrontAirStartPoint->localPosition());
    StepMain();
}

void m231001072_FrontalLifting::StepMain() {
    // Applies to all tweens, not just this lesson's, so movement left over from an earlier branch
    // cannot push objects away from the positions StartStep has just set.
    tween::killAll();
    frontalLiftingUI->airSuperioritySelectUI->show();
    frontalLiftingUI->backMainButton->show();
    frontalLiftingUI->stepMainButton->hide();
    // Hidden while the choice is open; either Select method brings it back.
    frontalLiftingUI->observationTargetClearButton->hide();
    audio().NarrationPlay("frontalLifting_0");
}

// Used by both branches, so the warm, cold and front materials fade in together whichever air mass
// was selected.
void m231001072_FrontalLifting::colorFadeIn() {
    tween::color(warmAirMaterial, warmAirMaximumColor, 1).ease(Ease::Linear);
    tween::color(warmAirInnerMaterial, warmAirInnerMaximumColor, 1).ease(Ease::Linear);
    tween::color(coldAirMaterial, coldAirMaximumColor, 1).ease(Ease::Linear);
    tween::color(coldAirInnerMaterial, coldAirInnerMaximumColor, 1).ease(Ease::Linear);
    tween::color(warmFrontMaterial, warmFrontMaximumColor, 1).ease(Ease::Linear);
}

void m231001072_FrontalLifting::blendWarmAir(float to, float seconds) {
    for (const Ref<SkinnedMeshRenderer>& mesh : {warmAirSkinnedMesh, warmAirInnerSkinnedMesh}) {
        // The getter supplies the current weight, so calls build on each other: the warm branch
        // goes from 0 to 49.5 and then on to 92.3. Mesh is captured by value because the loop's
        // temporary list is gone by the time the tween runs.
        tween::number(
            mesh, [mesh] { return mesh->blendShapeWeight(0); },
            [mesh](float weight) { mesh->setBlendShapeWeight(0, weight); }, to, seconds)
            .ease(Ease::Linear);
    }
}

void m231001072_FrontalLifting::SelectWarmAirSuperiority() {
    audio().NarrationStop();
    frontalLiftingUI->airSuperioritySelectUI->hide();
    frontalLiftingUI->backMainButton->hide();
    frontalLiftingUI->observationTargetClearButton->show();
    startBackground->hide();
    // A finished warm run leaves the weights at 92.3. StartStep does not reset them, so it happens
    // here, before the warm front is shown.
    warmAirSkinnedMesh->setBlendShapeWeight(0, 0);
    warmAirInnerSkinnedMesh->setBlendShapeWeight(0, 0);
    Step1_WarmFront();
}

// Fixed timeline: colours fade in from 1 to 2 seconds, then the ground moves from 3 to 6. Step2
// follows the end of that movement, not the end of frontalLifting_1, so lengthening the clip does
// not delay it.
void m231001072_FrontalLifting::Step1_WarmFront() {
    warmFrontObject->show();
    tween::after(1, [this] { colorFadeIn(); });
    tween::after(3, [this] {
        audio().NarrationPlay("frontalLifting_1");
        tween::moveLocal(warmFrontGround, warmFrontGroundMovePoint1->localPosition(), 3)
            .ease(Ease::Linear)
            .onComplete([this] { Step2_WarmFront(); });
    });
}

void m231001072_FrontalLifting::Step2_WarmFront() {
    audio().NarrationPlay("frontalLifting_2");
    // Leaves half a second of silence after the clip; a 4-second clip brings the quiz after 4.5
    // seconds. The question's narration starts together with its panel.
    tween::after(audio().GetAudioClipLength("frontalLifting_2") + 0.5f, [this] {
        audio().NarrationPlay("frontalLifting_3");
        StartWarmFrontQuiz1();
    });
}

void m231001072_FrontalLifting::StartWarmFrontQuiz1() { frontalLiftingUI->warmFrontQuiz1->show(); }

void m231001072_FrontalLifting::CorrectWarmFrontQuiz1() {
    answer(*frontalLiftingUI, true, [this] {
        frontalLiftingUI->HideQuiz();
        Step3_WarmFront();
    });
}

void m231001072_FrontalLifting::IncorrectWarmFrontQuiz1() {
    answer(*frontalLiftingUI, false, [this] {
        frontalLiftingUI->HideQuiz();
        audio().NarrationPlay("frontalLifting_4");
        frontalLiftingUI->warmFrontExplain1->show();
    });
}

// Entered from the right answer or from the explanation's confirm button. Arrow, ground and blend
// shape all take 2 seconds so that they arrive together; change the durations as a set.
void m231001072_FrontalLifting::Step3_WarmFront() {
    warmFixedArrow1->show();
    tween::moveLocal(warmMovemnetArrow, warmMovePoint->localPosition(), 2).ease(Ease::Linear);
    tween::rotateLocal(warmMovemnetArrow, warmMovePoint->localEuler(), 2).ease(Ease::Linear);
    tween::moveLocal(warmFrontGround, warmFrontGroundMovePoint2->localPosition(), 2).ease(Ease::Linear);
    blendWarmAir(49.5f, 2);
    audio().NarrationPlay("frontalLifting_5");
    // Quiz 2 waits for the narration, not for the 2-second movement above.
    tween::after(audio().GetAudioClipLength("frontalLifting_5"), [this] {
        audio().NarrationPlay("frontalLifting_6");
        frontalLiftingUI->warmFrontQuiz2->show();
    });
}

// The first cloud effect shows at once, during the feedback. Both answers then continue to Step4
// without an explanation.
void m231001072_FrontalLifting::warmQuiz2(bool right) {
    warmFrontCloudsFormEffect1->show();
    answer(*frontalLiftingUI, right, [this] {
        frontalLiftingUI->HideQuiz();
        Step4_WarmFront();
    });
}

void m231001072_FrontalLifting::Step4_WarmFront() {
    audio().NarrationPlay("frontalLifting_7");
    tween::after(audio().GetAudioClipLength("frontalLifting_7"), [this] { Step5_WarmFront(); });
}

// Last warm stage: arrow, ground and blend shape share 3 seconds, continuing from where Step3 left
// them.
void m231001072_FrontalLifting::Step5_WarmFront() {
    warmFrontCloudsFormEffect2->show();
    warmFixedArrow2->show();
    tween::moveLocal(warmMovemnetArrow, warmMoveEndPoint->localPosition(), 3).ease(Ease::Linear);
    tween::rotateLocal(warmMovemnetArrow, warmMoveEndPoint->localEuler(), 3).ease(Ease::Linear);
    tween::moveLocal(warmFrontGround, warmFrontGroundEndPoint->localPosition(), 3).ease(Ease::Linear);
    blendWarmAir(92.3f, 3);
    audio().NarrationPlay("frontalLifting_8");
    // Rain and its sound begin 1 second before the 3-second movement ends.
    tween::after(2, [this] {
        warmFrontRainEffect->show();
        warmFrontRainSfxAudio->play();
    });
    // The way back to the choice is offered once the closing narration has had its time.
    tween::after(audio().GetAudioClipLength("frontalLifting_8"), [this] { frontalLiftingUI->stepMainButton->show(); });
}

void m231001072_FrontalLifting::SelectColdAirSuperiority() {
    audio().NarrationStop();
    frontalLiftingUI->airSuperioritySelectUI->hide();
    frontalLiftingUI->backMainButton->hide();
    frontalLiftingUI->observationTargetClearButton->show();
    // An earlier cold run may have left the animation further along, so it is rewound before
    // Step1_ColdFront shows the object.
    holdColdAnimation();
    startBackground->hide();
    Step1_ColdFront();
}

void m231001072_FrontalLifting::Step1_ColdFront() {
    coldFrontObject->show();
    coldFrontAirObject->show();
    tween::after(1, [this] { colorFadeIn(); });
    tween::after(3, [this] {
        // Releases the frozen animation in the same callback that starts the air movement, so the
        // two stay in step. Quiz 1 comes 3 seconds plus the clip length after the selection.
        coldFrontAnimation->speed = 1;
        tween::moveLocal(coldFrontAirObject, coldFrontAirMovePoint1->localPosition(), 3).ease(Ease::Linear);
        audio().NarrationPlay("frontalLifting_9");
        tween::after(audio().GetAudioClipLength("frontalLifting_9"), [this] { StartColdFrontQuiz1(); });
    });
}

void m231001072_FrontalLifting::StartColdFrontQuiz1() {
    frontalLiftingUI->coldFrontQuiz1->show();
    audio().NarrationStop();
    audio().NarrationPlay("frontalLifting_10");
}

// The flag affects the feedback alone; there is no explanation page in the cold branch.
void m231001072_FrontalLifting::coldQuiz1(bool right) {
    answer(*frontalLiftingUI, right, [this] {
        frontalLiftingUI->HideQuiz();
        Step2_ColdFront();
    });
}

void m231001072_FrontalLifting::Step2_ColdFront() {
    coldFrontAnimation->speed = 1;
    tween::moveLocal(coldFrontAirObject, coldFrontAirMovePoint2->localPosition(), 4).ease(Ease::Linear);
    warmAirIncreaseEffect->show();
    audio().NarrationPlay("frontalLifting_11");
    tween::after(audio().GetAudioClipLength("frontalLifting_11"), [this] {
        // Clip numbers do not follow playing order here: 13 accompanies quiz 2, and 12 is played
        // afterwards by Step3_ColdFront.
        audio().NarrationPlay("frontalLifting_13");
        frontalLiftingUI->coldFrontQuiz2->show();
    });
}

void m231001072_FrontalLifting::coldQuiz2(bool right) {
    warmFrontCloudsFormEffect1->show();
    answer(*frontalLiftingUI, right, [this] {
        frontalLiftingUI->HideQuiz();
        Step3_ColdFront();
    });
}

void m231001072_FrontalLifting::Step3_ColdFront() {
    coldFrontAnimation->speed = 1;
    tween::moveLocal(coldFrontAirObject, coldFrontAirEndPoint->localPosition(), 4).ease(Ease::Linear);
    coldFrontColudsFormEffect->show();
    audio().NarrationPlay("frontalLifting_12");
    // Unlike in the warm branch, the way back appears immediately and does not wait for the
    // narration.
    frontalLiftingUI->stepMainButton->show();
    // A fixed delay that is not derived from the clip, so it needs retiming by hand if
    // frontalLifting_12 changes length.
    tween::after(12, [this] {
        coldFrontRainEffect->show();
        coldFrontRainSfxAudio->play();
    });
}

void m231001072_FrontalLifting::EndStep() {
    frontalLiftingUI->SetActiveCanvas(false);
    for (const Ref<Node>& button : {frontalLiftingUI->airSuperioritySelectUI, frontalLiftingUI->backMainButton,
                                    frontalLiftingUI->observationTargetClearButton, frontalLiftingUI->stepMainButton}) {
        button->hide();
    }
    frontalLiftingUI->HideQuiz();
    for (const Ref<Node>& shown : {frontalLiftingObject, startBackground, warmFrontObject, coldFrontObject,
                                   warmFrontCloudsFormEffect1, warmFrontCloudsFormEffect2, warmFrontRainEffect,
                                   warmAirIncreaseEffect, coldFrontColudsFormEffect, coldFrontRainEffect}) {
        shown->hide();
    }
    // The rain sounds are stopped explicitly because they are started through their own audio
    // objects, apart from the effects hidden above.
    warmFrontRainSfxAudio->stop();
    coldFrontRainSfxAudio->stop();
    holdColdAnimation();
}

// Reloads both targets without checking which branch is active. The camera is left as it is,
// unlike in the orographic and convectional steps.
void m231001072_FrontalLifting::ClearObservationTarget() {
    warmFrontObservationTarget->LoadSavedTransformValue();
    coldFrontObservationTarget->LoadSavedTransformValue();
}

// Convergence

m231001072_ContentManager& m231001072_ConvergenceUI::manager() const { return *convergence->contentManager; }

void m231001072_ConvergenceUI::HideQuiz() {
    for (const Ref<Node>& panel : {quiz1UI, quiz1Explain, quiz2UI, correctAnswerUI, incorrectAnswerUI}) panel->hide();
}

void m231001072_ConvergenceUI::OnMainButton() {
    click([this] { convergence->ConditionStep(); });
}
void m231001072_ConvergenceUI::OnObservationTargetClear() {
    click([this] { convergence->ClearObservationTarget(); });
}
void m231001072_ConvergenceUI::OnQuiz1CorrectButton() {
    click([this] { convergence->CorrectQuiz1(); });
}
void m231001072_ConvergenceUI::OnQuiz1IncorrectButton() {
    click([this] { convergence->IncorrectQuiz1(); });
}
// Step3_Convergence goes on to StartQuiz2, whose HideQuiz closes the explanation.
void m231001072_ConvergenceUI::OnQuiz1ExplainConfirmButton() {
    click([this] { convergence->Step3_Convergence(); });
}
void m231001072_ConvergenceUI::OnQuiz2CorrectButton() {
    click([this] { convergence->CorrectQuiz2(); });
}
void m231001072_ConvergenceUI::OnQuiz2IncorrectButton() {
    click([this] { convergence->IncorrectQuiz2(); });
}

// The groups are taken by address to avoid copying the lists. A new mesh group must be added here
// too, since both StartStep and EndStep rely on this method to blank the animation.
void m231001072_Convergence::ClearLowPressureAnimationMesh() {
    for (const auto* group :
         {&isobarMeshArr, &collectRedArrowMeshArr, &increaseBlueArrowMeshArr, &releaseRedArrowMeshArr}) {
        setAll(*group, false);
    }
}

void m231001072_Convergence::StartStep() {
    convergenceUI->SetActiveCanvas(true);
    convergenceUI->HideQuiz();
    // The back button stays hidden until Step4, the last stage of the lesson.
    convergenceUI->backMainButton->hide();
    convergenceUI->notifyTextObject->show();
    convergenceObject->show();
    lowPressureObject->show();
    cloudsFormEffect1->hide();
    cloudsFormEffect2->hide();
    ClearObservationTarget();
    // Has to come before Step1, which switches the isobars on again.
    ClearLowPressureAnimationMesh();
    gesturesOn();
    Step1_Convergence();
}

// Builds the picture in stages: isobars at once, red inflow arrows after 1.5 seconds, then the
// quiz. The narration timer is started inside the first callback, so the times add up: a 6-second
// clip opens the quiz at 7.5 seconds.
void m231001072_Convergence::Step1_Convergence() {
    setAll(isobarMeshArr, true);
    tween::after(1.5f, [this] {
        setAll(collectRedArrowMeshArr, true);
        audio().NarrationPlay("convergence_0");
        afterNarration("convergence_0", [this] {
            audio().NarrationPlay("convergence_1");
            convergenceUI->notifyTextObject->hide();
            StartQuiz1();
        });
    });
}

void m231001072_Convergence::StartQuiz1() { convergenceUI->quiz1UI->show(); }

// The blue arrows appear after the feedback for either answer, so they do not give the answer away
// while the quiz is open.
void m231001072_Convergence::quiz1(bool right) {
    answer(*convergenceUI, right, [this] {
        convergenceUI->HideQuiz();
        setAll(increaseBlueArrowMeshArr, true);
        Step2_Convergence();
    });
}

void m231001072_Convergence::Step2_Convergence() {
    // Leaves the new arrows in view for 3 seconds before the explanation covers the step, about 5
    // seconds after the answer was clicked. The confirm button then moves on to Step3.
    tween::after(3, [this] {
        convergenceUI->HideQuiz();
        convergenceUI->quiz1Explain->show();
        audio().NarrationPlay("convergence_2");
    });
}

void m231001072_Convergence::Step3_Convergence() {
    narrate("convergence_3");
    StartQuiz2();
}

void m231001072_Convergence::StartQuiz2() {
    convergenceUI->HideQuiz();
    convergenceUI->quiz2UI->show();
}

// Shows both clouds as soon as an answer is clicked, then continues to Step4 after the same
// feedback delay, right or wrong.
void m231001072_Convergence::quiz2(bool right) {
    cloudsFormEffect1->show();
    cloudsFormEffect2->show();
    answer(*convergenceUI, right, [this] {
        convergenceUI->HideQuiz();
        Step4_Convergence();
    });
}

// Earlier mesh groups are not switched off, so isobars, inflow, rising and outflow arrows are all
// visible at the end. The lesson then rests until the back button is used.
void m231001072_Convergence::Step4_Convergence() {
    setAll(releaseRedArrowMeshArr, true);
    audio().NarrationPlay("convergence_4");
    convergenceUI->backMainButton->show();
}

void m231001072_Convergence::EndStep() {
    convergenceUI->SetActiveCanvas(false);
    convergenceUI->HideQuiz();
    convergenceUI->backMainButton->hide();
    convergenceUI->notifyTextObject->hide();
    convergenceObject->hide();
    lowPressureObject->hide();
    cloudsFormEffect1->hide();
    cloudsFormEffect2->hide();
    convergenceTarget->LoadSavedTransformValue();
    ClearLowPressureAnimationMesh();
}

// Also called by StartStep, so a new run begins from the saved transform even if the user had
// moved the target.
void m231001072_Convergence::ClearObservationTarget() { convergenceTarget->LoadSavedTransformValue(); }

}  // namespace vq::app::m231001072
