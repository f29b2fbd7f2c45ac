/*
 * Declares four lessons on how air is lifted, each as a pair of a step, which runs the scene, and
 * a panel, which holds the canvas and the button handlers. Step and panel hold a Ref to each
 * other, so presses can travel from panel to step and display changes from step to panel. The two
 * base classes carry what the pairs share: answer feedback, narration, waits and access to the
 * content manager. Each step is entered through StartStep and left through EndStep, and in between
 * it offers scene steps, clearing of an observation target and quiz answers. The frontal step
 * alone splits into two branches, one for a warm and one for a cold front.
 */
#pragma once

#include "lessons/m23/m231001072/lesson.h"

namespace vq::app::m231001072 {

/// What the panels of the four lifting steps share: the canvas and the answer feedback.
class LiftingStepPanel : public Component {
public:
    // Its alpha is what a step's CanvasAlpha sets, while canvasObject switches the canvas on or
    // off. The two are independent: an active canvas may still stand at alpha 0.
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> canvasObject, correctAnswerUI, incorrectAnswerUI;

    // Touches only the on/off state and leaves the alpha of canvasGroup as it was. canvasObject
    // must be set beforehand, as there is no check.
    void SetActiveCanvas(bool _active) { canvasObject->setActive(_active); }
    /// The right-answer panel for `_showTime` seconds.
    void Correct(float _showTime) { flash(correctAnswerUI, _showTime); }
    // Takes the same route as Correct with the other panel, so a change to flash alters both kinds
    // of feedback.
    void Incorrect(float _showTime) { flash(incorrectAnswerUI, _showTime); }

protected:
    // Static, so it works from the node and the time alone and can't depend on which lifting panel
    // made the call.
    static void flash(const Ref<Node>& panel, float seconds);
    /// The click, then the call.
    void click(Callback<> then) const;
    // The base holds no link to a step, so each concrete panel has to supply the manager. The
    // result is a reference, which leaves no way to report a missing one: the link must be in
    // place before a call that needs it.
    virtual m231001072_ContentManager& manager() const = 0;

private:
    VQ_EXPOSE(LiftingStepPanel, canvasGroup, canvasObject, correctAnswerUI, incorrectAnswerUI)
};

/// What the four lifting steps share: the manager, the feedback of an answer and the waits.
class LiftingStep : public m231001072_ContentStep {
public:
    // Both ConditionStep and audio() go straight through this reference, so it has to be set
    // before the step starts or sounds are played.
    Ref<m231001072_ContentManager> contentManager;

    // Hands control to the manager's StartStep, which takes the step to go to; this isn't the
    // StartStep that the lifting steps override for themselves.
    void ConditionStep() { contentManager->StartStep(CONTENT_STEP::Condition); }

protected:
    // Follows two links, contentManager and then its audioSystem, and checks neither; both must be
    // set.
    m231001072_AudioSystem& audio() const { return *contentManager->audioSystem; }
    /// Stops the narration, then plays it.
    void narrate(const char* key) const;
    /// A call after the narration's length.
    void afterNarration(const char* key, Callback<> then) const;
    /// The feedback of a right or a wrong answer; `then` 2 s later.
    void answer(LiftingStepPanel& panel, bool right, Callback<> then) const;
    void gesturesOn() const;

private:
    VQ_EXPOSE(LiftingStep, contentManager)
};

class m231001072_ObservationTarget;
// Panel and step refer to each other, so one of them has to be announced before it is defined. The
// inline methods of the panel therefore can't use members of the step; those of the step can use
// the panel, which is complete by then.
class m231001072_OrographicLifting;

// The fullest of the four panels: both quizzes have an explanation, there is a next button with a
// guide, and the follow-up is split into pages. The one-line Show and Hide methods only switch
// nodes and don't move the lesson on.
class m231001072_OrographicLiftingUI : public LiftingStepPanel {
public:
    // The way back to the step; the step holds the opposite link in orographicLiftingUI, and the
    // two must name each other for presses and display changes to reach the same pair.
    Ref<m231001072_OrographicLifting> orographicLifting;
    Ref<Node> nextButton, nextButtonGuide, observationTargetClearButton, quiz1UI, quiz1Explain, quiz2UI, quiz2Explain,
        quizResult, followUpUI, followUpPrevButtonUI, followUpNextButtonUI;
    List<Ref<Node>> followUpExplainTextList, followUpExplainUIList;

    void ShowNextButton() { nextButton->show(); }
    void HideNextButton() { nextButton->hide(); }
    void ShowNextButtonGuide() { nextButtonGuide->show(); }
    void HideNextButtonGuide() { nextButtonGuide->hide(); }
    void ShowClearButton() { observationTargetClearButton->show(); }
    void HideClearButton() { observationTargetClearButton->hide(); }
    void ShowQuiz1() { quiz1UI->show(); }
    void ShowQuiz1Explain() { quiz1Explain->show(); }
    void ShowQuiz2() { quiz2UI->show(); }
    void ShowQuiz2Explain() { quiz2Explain->show(); }
    void ShowQuizResult() { quizResult->show(); }
    // None of the five quiz Show methods above has a Hide of its own; this is the hide call
    // declared for the quiz.
    void HideQuiz();
    void ShowFollowUpUI();
    void HideFollowUpUI();
    void InitFollowUP();
    void OnFollowUpPrevButton();
    void OnFollowUpNextButton();
    // Gives read access only. The number is private, so the panel's own methods are the ones that
    // can change it.
    int page() const { return followUpPage; }

    // The handlers take no arguments, so the choice made is carried by which handler runs: a right
    // and a wrong answer need separate methods.
    void OnMainButton();
    void OnObservationTargetClear();
    void OnNextButton();
    void OnQuiz1CorrectButton();
    void OnQuiz1IncorrectButton();
    void OnQuiz1ExplainConfirmButton();
    void OnQuiz2CorrectButton();
    void OnQuiz2IncorrectButton();
    void OnQuiz2ExplainConfirmButton();
    void OnFollowUpButton();
    void OnCloseFollowUpButton();

private:
    m231001072_ContentManager& manager() const override;
    void UpdateFollowUpPageButton();
    void showPage();

    // Counts from 0 and belongs to the panel, so it survives closing the follow-up unless a method
    // sets it back. It isn't in the VQ_EXPOSE list, being state of the run and not a setting.
    int followUpPage = 0;

    VQ_EXPOSE(m231001072_OrographicLiftingUI, orographicLifting, nextButton, nextButtonGuide,
              observationTargetClearButton, quiz1UI, quiz1Explain, quiz2UI, quiz2Explain, quizResult, followUpUI,
              followUpPrevButtonUI, followUpNextButtonUI, followUpExplainTextList, followUpExplainUIList, OnMainButton,
              OnObservationTargetClear, OnNextButton, OnQuiz1CorrectButton, OnQuiz1IncorrectButton,
              OnQuiz1ExplainConfirmButton, OnQuiz2CorrectButton, OnQuiz2IncorrectButton, OnQuiz2ExplainConfirmButton,
              OnFollowUpButton, OnCloseFollowUpButton, OnFollowUpPrevButton, OnFollowUpNextButton)
};

/// Air driven up a mountain slope cools and forms clouds.
class m231001072_OrographicLifting : public LiftingStep {
public:
    Ref<m231001072_OrographicLiftingUI> orographicLiftingUI;
    Ref<m231001072_ObservationTarget> observationTarget;
    Ref<Node> orographicLiftingObject, airAreaBox, cloudsFormEffect1, cloudsFormEffect2, airStreamTweenArrow, tween1,
        tween2, tween3;

    // StartStep and EndStep form a pair around one run of the lesson. What a run changes in the
    // scene has to be put back by one of them, or the next run starts from it.
    void StartStep() override;
    void EndStep() override;
    // Reaches through the panel to its canvasGroup, so both links must be set before the alpha is
    // changed.
    void CanvasAlpha(float _alpha) override { orographicLiftingUI->canvasGroup->setAlpha(_alpha); }
    void ClearObservationTarget();
    void QuizView();
    void StartQuiz1();
    void CorrectQuiz1();
    void IncorrectQuiz1();
    void Quiz1Explain();
    void StartQuiz2();
    void CorrectQuiz2();
    void IncorrectQuiz2();
    void QuizResult();
    void StartFollowUp();

private:
    // Private, whereas Quiz1Explain is public: the panel can't ask for the second explanation,
    // which is reached from within the step.
    void Quiz2Explain();
    // The three scene steps are private as well, so the panel has to go through public methods
    // such as ClearObservationTarget and can't jump into the sequence.
    void Step1_OrographicLifting();
    void Step2_OrographicLifting();
    void Step3_OrographicLifting();

    // False only when the object is made. As a member it keeps its value from one run to the next
    // unless it is reset.
    bool isEndStep = false;

    VQ_EXPOSE(m231001072_OrographicLifting, orographicLiftingUI, observationTarget, orographicLiftingObject, airAreaBox,
              cloudsFormEffect1, cloudsFormEffect2, airStreamTweenArrow, tween1, tween2, tween3)
};

class m231001072_ConvectionalLifting;

// Slimmer than the orographic panel: the first quiz has an explanation and the second has none,
// and the follow-up is a single node without pages or page buttons.
class m231001072_ConvectionalLiftingUI : public LiftingStepPanel {
public:
    Ref<m231001072_ConvectionalLifting> convectionalLifting;
    Ref<Node> observationTargetClearButton, quiz1UI, quiz1Explain, quiz2UI, quizResult, followUpUI;

    void HideQuiz();
    void ShowFollowUpUI();
    void HideFollowUpUI();

    void OnMainButton();
    void OnObservationTargetClear();
    void OnQuiz1CorrectButton();
    void OnQuiz1IncorrectButton();
    void OnQuiz1ExplainConfirmButton();
    void OnQuiz2CorrectButton();
    void OnQuiz2IncorrectButton();
    void OnFollowUpButton();
    void OnCloseFollowUpButton();

private:
    m231001072_ContentManager& manager() const override;

    VQ_EXPOSE(m231001072_ConvectionalLiftingUI, convectionalLifting, observationTargetClearButton, quiz1UI,
              quiz1Explain, quiz2UI, quizResult, followUpUI, OnMainButton, OnObservationTargetClear,
              OnQuiz1CorrectButton, OnQuiz1IncorrectButton, OnQuiz1ExplainConfirmButton, OnQuiz2CorrectButton,
              OnQuiz2IncorrectButton, OnFollowUpButton, OnCloseFollowUpButton)
};

/// Ground heated from below warms the air above it, which rises; the air that flows in is warmed in turn.
class m231001072_ConvectionalLifting : public LiftingStep {
public:
    Ref<m231001072_ConvectionalLiftingUI> convectionalLiftingUI;
    Ref<m231001072_ObservationTarget> observationTarget;
    Ref<Node> convectionalLiftingObject, cloudsFormEffect, heatAir, movementAir1, movementAir2, increaseArrowEffect;
    Ref<MeshRenderer> newAirMeshRenderer;
    // The materials are held through Shared, while the nodes and renderers here are held through
    // Ref.
    Shared<Material> heatAirMaterial, heatAreaColorMaterial;
    Color heatAirMinimumColor, heatAirMaximumColor, heatMinimumColor, heatMaximumColor;
    // Starting values for two tween times and two scales. Going from scale 1 to 1.5 makes the air
    // half as large again along an axis; applied to all three axes that is 1.5 * 1.5 * 1.5 = 3.375
    // times the volume.
    float heatAirColorTweenTime = 2, heatAirDefaultScale = 1, heatAirTweenScale = 1.5f, heatEffectColorTweenTime = 2;
    Ref<Node> heatAirStartPoint, heatAirEndPoint, movementAirPoint1, movementAirPoint2;

    void StartStep() override;
    void EndStep() override;
    void CanvasAlpha(float _alpha) override { convectionalLiftingUI->canvasGroup->setAlpha(_alpha); }
    void ClearObservationTarget();
    void StartQuiz1();
    // Both outcomes go through quiz1, so the course of a right and a wrong answer is kept in one
    // place; the panel still gets a method without arguments for each button.
    void CorrectQuiz1() { quiz1(true); }
    void IncorrectQuiz1() { quiz1(false); }
    void Quiz1Explain();
    void StartQuiz2();
    void CorrectQuiz2() { quiz2(true); }
    void IncorrectQuiz2() { quiz2(false); }
    void QuizResult();
    void StartFollowUp();

private:
    void Step1_ConvectionalLifting();
    void Step2_ConvectionalLifting();
    void Step3_ConvectionalLifting();
    // `right` has the same sense as in LiftingStep::answer: true for the right-answer panel, false
    // for the wrong one.
    void quiz1(bool right);
    void quiz2(bool right);

    // Kept as a member so that the tween can still be reached, and killed, after the method that
    // started it has returned. A local handle would be gone by then.
    Tween heatAreaEffectSeq;
    bool isEndStep = false;

    VQ_EXPOSE(m231001072_ConvectionalLifting, convectionalLiftingUI, observationTarget, convectionalLiftingObject,
              cloudsFormEffect, heatAir, movementAir1, movementAir2, increaseArrowEffect, newAirMeshRenderer,
              heatAirMaterial, heatAreaColorMaterial, heatAirMinimumColor, heatAirMaximumColor, heatMinimumColor,
              heatMaximumColor, heatAirColorTweenTime, heatAirDefaultScale, heatAirTweenScale, heatEffectColorTweenTime,
              heatAirStartPoint, heatAirEndPoint, movementAirPoint1, movementAirPoint2)
};

class m231001072_FrontalLifting;

// Serves both branches of the frontal step, with a choice between warm and cold air and a set of
// quizzes for each. Only the first warm front quiz has an explanation, so the two branches don't
// run through the same panels.
class m231001072_FrontalLiftingUI : public LiftingStepPanel {
public:
    Ref<m231001072_FrontalLifting> frontalLifting;
    Ref<Node> airSuperioritySelectUI, observationTargetClearButton, backMainButton, stepMainButton, warmFrontQuiz1,
        warmFrontExplain1, warmFrontQuiz2, coldFrontQuiz1, coldFrontQuiz2;

    void HideQuiz();

    void OnMainButton();
    void OnStepMainButton();
    void OnObservationTargetClear();
    // This handler and the next belong to the fork of the lesson: the step offers
    // SelectWarmAirSuperiority and SelectColdAirSuperiority as the matching entry points.
    void OnWarmAirSuperiorityButton();
    void OnColdAirSuperiorityButton();
    void OnWarmFrontQuiz1CorrectButton();
    void OnWarmFrontQuiz1IncorrectButton();
    void OnWarmFrontExplainConfirmButton();
    void OnWarmFrontQuiz2CorrectButton();
    void OnWarmFrontQuiz2IncorrectButton();
    void OnColdFrontQuiz1CorrectButton();
    void OnColdFrontQuiz1IncorrectButton();
    void OnColdFrontQuiz2CorrectButton();
    void OnColdFrontQuiz2IncorrectButton();

private:
    m231001072_ContentManager& manager() const override;

    VQ_EXPOSE(m231001072_FrontalLiftingUI, frontalLifting, airSuperioritySelectUI, observationTargetClearButton,
              backMainButton, stepMainButton, warmFrontQuiz1, warmFrontExplain1, warmFrontQuiz2, coldFrontQuiz1,
              coldFrontQuiz2, OnMainButton, OnStepMainButton, OnObservationTargetClear, OnWarmAirSuperiorityButton,
              OnColdAirSuperiorityButton, OnWarmFrontQuiz1CorrectButton, OnWarmFrontQuiz1IncorrectButton,
              OnWarmFrontExplainConfirmButton, OnWarmFrontQuiz2CorrectButton, OnWarmFrontQuiz2IncorrectButton,
              OnColdFrontQuiz1CorrectButton, OnColdFrontQuiz1IncorrectButton, OnColdFrontQuiz2CorrectButton,
              OnColdFrontQuiz2IncorrectButton)
};

/// On the cold front's animated object: its clip's events set its speed.
class m231001072_FrontalLiftingAnimationEvent : public Component {
public:
    // Replaces the speed and doesn't scale it: 2 after 0.5 gives 2, not 1. At 0 the clip stands
    // still, so none of its later events comes up and something else has to set the speed again.
    void AnimationSpeed(float _value) { animator->speed = _value; }

private:
    Ref<Animator> animator;

    VQ_EXPOSE(m231001072_FrontalLiftingAnimationEvent, animator, AnimationSpeed)
};

/// Where a warm and a cold air mass meet, the warm air is lifted: along a warm front or a cold front.
class m231001072_FrontalLifting : public LiftingStep {
public:
    Ref<m231001072_FrontalLiftingUI> frontalLiftingUI;
    Ref<Node> frontalLiftingObject;
    // One target for each branch, where the other lifting steps have a single one, so clearing has
    // to act on the target of the branch being played.
    Ref<m231001072_ObservationTarget> warmFrontObservationTarget, coldFrontObservationTarget;
    Ref<Node> startBackground;
    Ref<Node> warmFrontObject, warmFrontGround, warmFrontGroundStartPoint, warmFrontGroundMovePoint1,
        warmFrontGroundMovePoint2, warmFrontGroundEndPoint, warmMovemnetArrow, warmMoveStartPoint, warmMovePoint,
        warmMoveEndPoint, warmFixedArrow1, warmFixedArrow2, warmFrontCloudsFormEffect1, warmFrontCloudsFormEffect2,
        warmFrontRainEffect;
    // The rain has an AudioSource of its own, apart from the audio system used for clicks and
    // narration; stopping the narration isn't the same as stopping the rain.
    Ref<AudioSource> warmFrontRainSfxAudio;
    Ref<SkinnedMeshRenderer> warmAirSkinnedMesh, warmAirInnerSkinnedMesh;
    Shared<Material> warmAirMaterial, warmAirInnerMaterial, coldAirMaterial, coldAirInnerMaterial, warmFrontMaterial;
    // The five colours match the five materials above by name and order. There are only upper
    // values here, unlike the minimum and maximum pairs of the convectional step.
    Color warmAirMaximumColor, warmAirInnerMaximumColor, coldAirMaximumColor, coldAirInnerMaximumColor,
        warmFrontMaximumColor;
    Ref<Node> coldFrontObject, coldFrontAirObject, coldFrontAirStartPoint, coldFrontAirMovePoint1,
        coldFrontAirMovePoint2, coldFrontAirEndPoint, warmAirIncreaseEffect, coldFrontColudsFormEffect,
        coldFrontRainEffect;
    Ref<AudioSource> coldFrontRainSfxAudio;
    Ref<Animator> coldFrontAnimation;

    void StartStep() override;
    void EndStep() override;
    void CanvasAlpha(float _alpha) override { frontalLiftingUI->canvasGroup->setAlpha(_alpha); }
    void ClearObservationTarget();
    void StepMain();
    void SelectWarmAirSuperiority();
    void SelectColdAirSuperiority();
    // Five scene steps for the warm front and three for the cold one. All are public, unlike the
    // scene steps of the orographic and convectional lessons, so a caller has to keep their order
    // itself.
    void Step1_WarmFront();
    void Step2_WarmFront();
    void Step3_WarmFront();
    void Step4_WarmFront();
    void Step5_WarmFront();
    void Step1_ColdFront();
    void Step2_ColdFront();
    void Step3_ColdFront();
    void StartWarmFrontQuiz1();
    void CorrectWarmFrontQuiz1();
    void IncorrectWarmFrontQuiz1();
    // The second warm quiz folds both outcomes into warmQuiz2, while the first keeps two separate
    // methods; a change to answer handling has to be made in both forms.
    void CorrectWarmFrontQuiz2() { warmQuiz2(true); }
    void IncorrectWarmFrontQuiz2() { warmQuiz2(false); }
    void StartColdFrontQuiz1();
    void CorrectColdFrontQuiz1() { coldQuiz1(true); }
    void IncorrectColdFrontQuiz1() { coldQuiz1(false); }
    void CorrectColdFrontQuiz2() { coldQuiz2(true); }
    void IncorrectColdFrontQuiz2() { coldQuiz2(false); }

private:
    void colorFadeIn();
    // Takes a target and a length but no starting value, so the blend depends on the state the
    // meshes are in when it is called.
    void blendWarmAir(float to, float seconds);
    void warmQuiz2(bool right);
    void coldQuiz1(bool right);
    void coldQuiz2(bool right);
    void holdColdAnimation();

    VQ_EXPOSE(m231001072_FrontalLifting, frontalLiftingUI, frontalLiftingObject, warmFrontObservationTarget,
              coldFrontObservationTarget, startBackground, warmFrontObject, warmFrontGround, warmFrontGroundStartPoint,
              warmFrontGroundMovePoint1, warmFrontGroundMovePoint2, warmFrontGroundEndPoint, warmMovemnetArrow,
              warmMoveStartPoint, warmMovePoint, warmMoveEndPoint, warmFixedArrow1, warmFixedArrow2,
              warmFrontCloudsFormEffect1, warmFrontCloudsFormEffect2, warmFrontRainEffect, warmFrontRainSfxAudio,
              warmAirSkinnedMesh, warmAirInnerSkinnedMesh, warmAirMaterial, warmAirInnerMaterial, coldAirMaterial,
              coldAirInnerMaterial, warmFrontMaterial, warmAirMaximumColor, warmAirInnerMaximumColor,
              coldAirMaximumColor, coldAirInnerMaximumColor, warmFrontMaximumColor, coldFrontObject, coldFrontAirObject,
              coldFrontAirStartPoint, coldFrontAirMovePoint1, coldFrontAirMovePoint2, coldFrontAirEndPoint,
              warmAirIncreaseEffect, coldFrontColudsFormEffect, coldFrontRainEffect, coldFrontRainSfxAudio,
              coldFrontAnimation)
};

class m231001072_Convergence;

// Has neither a quiz result nor a follow-up, so its lesson has fewer stages than the orographic
// and convectional ones.
class m231001072_ConvergenceUI : public LiftingStepPanel {
public:
    Ref<m231001072_Convergence> convergence;
    Ref<Node> backMainButton, notifyTextObject, quiz1UI, quiz1Explain, quiz2UI;

    void HideQuiz();

    void OnMainButton();
    void OnObservationTargetClear();
    void OnQuiz1CorrectButton();
    void OnQuiz1IncorrectButton();
    void OnQuiz1ExplainConfirmButton();
    void OnQuiz2CorrectButton();
    void OnQuiz2IncorrectButton();

private:
    m231001072_ContentManager& manager() const override;

    VQ_EXPOSE(m231001072_ConvergenceUI, convergence, backMainButton, notifyTextObject, quiz1UI, quiz1Explain, quiz2UI,
              OnMainButton, OnObservationTargetClear, OnQuiz1CorrectButton, OnQuiz1IncorrectButton,
              OnQuiz1ExplainConfirmButton, OnQuiz2CorrectButton, OnQuiz2IncorrectButton)
};

/// Air that flows together into a low rises, forms clouds and is released aloft.
class m231001072_Convergence : public LiftingStep {
public:
    Ref<m231001072_ConvergenceUI> convergenceUI;
    Ref<Node> convergenceObject;
    Ref<m231001072_ObservationTarget> convergenceTarget;
    Ref<Node> lowPressureObject, cloudsFormEffect1, cloudsFormEffect2;
    // Each group is a list, so the number of isobars or arrows is free; code that runs over them
    // has to cope with differing lengths and with an empty list.
    List<Ref<MeshRenderer>> isobarMeshArr, collectRedArrowMeshArr, increaseBlueArrowMeshArr, releaseRedArrowMeshArr;

    void StartStep() override;
    void EndStep() override;
    void CanvasAlpha(float _alpha) override { convergenceUI->canvasGroup->setAlpha(_alpha); }
    void ClearObservationTarget();
    void Step1_Convergence();
    void Step2_Convergence();
    void Step3_Convergence();
    void Step4_Convergence();
    void StartQuiz1();
    void CorrectQuiz1() { quiz1(true); }
    void IncorrectQuiz1() { quiz1(false); }
    void StartQuiz2();
    void CorrectQuiz2() { quiz2(true); }
    void IncorrectQuiz2() { quiz2(false); }

private:
    // Private, so the panel can't wipe the low-pressure drawing on its own; it goes through the
    // public steps of the class.
    void ClearLowPressureAnimationMesh();
    void quiz1(bool right);
    void quiz2(bool right);

    VQ_EXPOSE(m231001072_Convergence, convergenceUI, convergenceObject, convergenceTarget, lowPressureObject,
              cloudsFormEffect1, cloudsFormEffect2, isobarMeshArr, collectRedArrowMeshArr, increaseBlueArrowMeshArr,
              releaseRedArrowMeshArr)
};

}  // namespace vq::app::m231001072
