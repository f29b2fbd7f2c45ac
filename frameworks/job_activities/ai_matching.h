/*
 * Holds the state of two screens on which chips are matched to a fashion designer and a chef.
 * MatchingAIUI keeps a separate set of lists for each guest and reaches the picked one through
 * guest(), so shared steps need not ask who was picked. SelectAIUI runs in two steps that use
 * different buttons but the same pair of success flags, and uiStep decides which buttons are in
 * play. Both report progress by starting the GameEvent references that they hold.
 */
#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"
#include "frameworks/job_activities/widgets.h"

/// Choosing the AI's chips for a fashion designer and a chef.
namespace vq::app::job_activities {

/// The pupil picks a guest and presses that guest's chips in one fixed order.
class MatchingAIUI : public Component {
public:
    // None is the state before a pick, in which guest() has no lists to offer.
    enum class MatchingType { None, Fashion, Chef };

    MatchingType matchingType = MatchingType::None;
    // Kept for each guest, unlike Level, which counts for the current guest only and so cannot
    // tell whether the other one is done.
    bool isCompleteFashion = false, isCompleteChef = false;
    // Because the order is fixed, this count is enough to place the pupil in the expected list: at
    // 2, entries 0 and 1 are done and entry 2 is due.
    int Level = 0;  ///< right presses for the current guest
    Ref<GameEvent> firstCallBackEvent, successCallBackEvent, failedCallBackEvent, completeCallBackEvent;
    Ref<GameEvent> firstSuccessCallBackEvent, AllSuccessCallBackEvent;
    Ref<Node> fashionUI, chefUI, FashionIndicator, ChefIndicator;
    List<Ref<Node>> indicators;  ///< over the chips
    bool isFirstSelect = false;
    Ref<EventObject> fashionButtons, chefButtons;  ///< the guests
    Ref<ButtonTexture> fashionButtonTexture, chefButtonTexture;
    List<Ref<EventObject>> fashionButtonsObjects, chefButtonsObjects;  ///< the chips
    List<Ref<ButtonTexture>> fashionButtonTextures, chefButtonTextures;
    // Each list here runs in step with the event list below it, so inserting or moving an expected
    // press means doing the same to its event.
    List<Ref<EventObject>> fashionOKButtons, chefOKButtons;            ///< the expected presses
    List<Ref<GameEvent>> fashionOKCallBackEvent, chefOKCallBackEvent;  ///< one for each of them

    void EnableGuestButtons();
    void DisableGuestButtons();
    void SelectFashionButton();
    void SelectChefButton();
    void SelectFirstSelect() { isFirstSelect = true; }
    void CheckFirstEnableButtonObjects();
    void EnableButtonObjects();
    // Reaches the picked guest's chips and leaves the other guest's alone. Before the first pick
    // the list is empty, so there is nothing to switch off.
    void DisableButtonObjects() { setGazeable(guest().chips, false); }
    void OnResetNormalTexture();
    void ActivateChipIndicators();
    void DeactivateChipIndicators();
    void OnButton(Ref<EventObject> eventObject);
    void OnComplete();
    void CheckFirstSuccess();

private:
    // One guest's four lists under neutral names, so that code written against it serves the
    // fashion designer and the chef alike.
    struct Guest {
        List<Ref<EventObject>> chips, expected;
        List<Ref<ButtonTexture>> looks;
        List<Ref<GameEvent>> events;
    };
    /// Empty before the first pick.
    Guest guest() const;
    // Gives positions instead of chips, so that one result can address the lists that run
    // alongside the chips.
    List<int> unmatchedChips() const;
    // The two public select methods differ in the type and in which panel belongs to the guest who
    // was not picked, so both are passed in.
    void selectGuest(MatchingType type, Ref<Node> otherPanel);

    // The progress fields (matchingType, the two completion flags, Level and isFirstSelect) are
    // not in this list, whereas SelectAIUI does list its step, job and success flags.
    VQ_EXPOSE(MatchingAIUI, firstCallBackEvent, successCallBackEvent, failedCallBackEvent, completeCallBackEvent,
              firstSuccessCallBackEvent, AllSuccessCallBackEvent, fashionUI, chefUI, FashionIndicator, ChefIndicator,
              indicators, fashionButtons, chefButtons, fashionButtonTexture, chefButtonTexture, fashionButtonsObjects,
              chefButtonsObjects, fashionButtonTextures, chefButtonTextures, fashionOKButtons, chefOKButtons,
              fashionOKCallBackEvent, chefOKCallBackEvent, EnableGuestButtons, DisableGuestButtons, SelectFashionButton,
              SelectChefButton, SelectFirstSelect, CheckFirstEnableButtonObjects, EnableButtonObjects,
              DisableButtonObjects, OnResetNormalTexture, ActivateChipIndicators, DeactivateChipIndicators, OnButton,
              OnComplete, CheckFirstSuccess)
};

/// In step 1 the pupil hears both jobs, fashion first; in step 2 picks a job and the chip that suits it.
class SelectAIUI : public Component {
public:
    enum class UIStep { Step1, Step2 };
    enum class SelectJob { None, Chef, Fashion };

    UIStep uiStep = UIStep::Step1;
    Ref<Node> FashionIndicator, ChefIndicator;
    // Both steps share these flags, so they have to be false again when step 2 begins, or its jobs
    // would already count as done.
    bool isSuccessFashion = false, isSuccessChef = false;  ///< done in this step
    List<Ref<Node>> onlyChipImage;

    Ref<EventObject> step1fashionButton, step1chefButton;
    Ref<GameEvent> callBackStep1Complete;
    Ref<RawImage> step1fashionImage, step1chefImage;
    Shared<Texture> fasionNoMessageTexture, chefNoMessageTexture;
    bool isStep1StartFashion = false, isStep1StartChef = false;  ///< whose turn it is

    SelectJob selectJobType = SelectJob::None;
    Ref<RawImage> step2fashionImage, step2chefImage;
    List<Shared<Texture>> step2fashionTexture, step2chefTexture;  ///< not picked, picked
    Ref<EventObject> step2fashionButton, step2chefButton;
    Ref<Node> fashionText, chefText;
    Ref<GameEvent> callBackSuccess, callBackFailed, callBackStep2Complete;
    List<Ref<ButtonTexture>> buttonTextures;
    List<Ref<EventObject>> eventButtons;  ///< the chips
    // One right chip for each job, where MatchingAIUI expects a whole sequence.
    Ref<EventObject> fashionOKButton, chefOKButton;

    void SetStep1();
    void SetStep2();
    void SelectJobFashion();
    void SelectJobChef();
    void WhenShownButtons();
    void OnDisableButtons();
    void CheckCorrect(Ref<EventObject> eventObject);
    void CheckComplete();
    void CallBack_CompleteFashion();
    void CallBack_CompleteChef();
    void ResetTypeButton();
    void ResetButtonsTexture();
    void ActivateChips();
    void DeactivateOnlyChip();

private:
    void start() override;
    bool isStep2() const { return uiStep == UIStep::Step2; }
    // Looked up from uiStep at each call, so a change of step takes effect at once and no stored
    // reference has to be refreshed.
    Ref<EventObject> fashionButton() const { return isStep2() ? step2fashionButton : step1fashionButton; }
    Ref<EventObject> chefButton() const { return isStep2() ? step2chefButton : step1chefButton; }
    void judgeChip(Ref<EventObject> chip);

    VQ_EXPOSE(SelectAIUI, uiStep, FashionIndicator, ChefIndicator, isSuccessFashion, isSuccessChef, onlyChipImage,
              step1fashionButton, step1chefButton, callBackStep1Complete, step1fashionImage, step1chefImage,
              fasionNoMessageTexture, chefNoMessageTexture, selectJobType, step2fashionImage, step2chefImage,
              step2fashionTexture, step2chefTexture, step2fashionButton, step2chefButton, fashionText, chefText,
              callBackSuccess, callBackFailed, callBackStep2Complete, buttonTextures, eventButtons, fashionOKButton,
              chefOKButton, SetStep1, SetStep2, SelectJobFashion, SelectJobChef, WhenShownButtons, OnDisableButtons,
              CheckCorrect, CheckComplete, CallBack_CompleteFashion, CallBack_CompleteChef, ResetTypeButton,
              ResetButtonsTexture, ActivateChips, DeactivateOnlyChip)
};

}  // namespace vq::app::job_activities
