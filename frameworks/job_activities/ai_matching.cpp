#include "frameworks/job_activities/ai_matching.h"

namespace vq::app::job_activities {

static void offerButton(EventObject& button, Ref<Node> indicator) {
    button.isEnableEvent = true;
    show(indicator);
}

MatchingAIUI::Guest MatchingAIUI::guest() const {
    if (matchingType == MatchingType::None) return {};
    if (matchingType == MatchingType::Chef)
        return {chefButtonsObjects, chefOKButtons, chefButtonTextures, chefOKCallBackEvent};
    return {fashionButtonsObjects, fashionOKButtons, fashionButtonTextures, fashionOKCallBackEvent};
}

List<int> MatchingAIUI::unmatchedChips() const {
    const Guest current = guest();
    List<int> unmatched;
    for (int chip = 0; chip < current.chips.size(); ++chip) {
        const int turn = current.expected.indexOf(current.chips[chip]);
        if (turn < 0 || turn >= Level) unmatched.add(chip);
    }
    return unmatched;
}

void MatchingAIUI::EnableGuestButtons() {
    if (!isCompleteFashion) offerButton(*fashionButtons, FashionIndicator);
    if (!isCompleteChef) offerButton(*chefButtons, ChefIndicator);
}

void MatchingAIUI::DisableGuestButtons() {
    fashionButtons->isEnableEvent = chefButtons->isEnableEvent = false;
    hide(FashionIndicator, ChefIndicator);
}

void MatchingAIUI::selectGuest(MatchingType type, Ref<Node> otherPanel) {
    Level = 0;
    if (matchingType == MatchingType::None) {
        firstCallBackEvent->OnStartEvent();
    } else if (matchingType != type) {
        hide(otherPanel);
    }
    matchingType = type;
}

void MatchingAIUI::SelectFashionButton() {
    selectGuest(MatchingType::Fashion, chefUI);
    fashionButtons->isEnableEvent = false;
    fashionButtonTexture->OnPositive();
    if (!isCompleteChef) chefButtonTexture->OnNormal();
}

void MatchingAIUI::SelectChefButton() {
    selectGuest(MatchingType::Chef, fashionUI);
    chefButtons->isEnableEvent = false;
    chefButtonTexture->OnPositive();
    if (!isCompleteFashion) fashionButtonTexture->OnNormal();
}

void MatchingAIUI::CheckFirstEnableButtonObjects() {
    if (isFirstSelect) EnableButtonObjects();
}

void MatchingAIUI::EnableButtonObjects() {
    logInfo("Enable Button Objects");
    const Guest current = guest();
    for (const int chip : unmatchedChips()) {
        current.chips[chip]->isEnableEvent = true;
        if (current.looks.hasIndex(chip)) current.looks[chip]->OnNormal();
    }
}

void MatchingAIUI::OnResetNormalTexture() {
    logInfo("OnResetNormalTexture");
    const Guest current = guest();
    for (const int chip : unmatchedChips()) {
        if (current.looks.hasIndex(chip)) current.looks[chip]->OnNormal();
    }
}

void MatchingAIUI::ActivateChipIndicators() {
    if (!isFirstSelect) return;
    for (const int chip : unmatchedChips()) setActiveAt(indicators, chip, true);
}

void MatchingAIUI::OnButton(Ref<EventObject> eventObject) {
    const Guest current = guest();
    if (!current.events.hasIndex(Level) || !current.expected.hasIndex(Level)) return;
    DisableButtonObjects();
    if (eventObject != current.expected[Level]) return failedCallBackEvent->OnStartEvent();
    lookOf(eventObject)->OnPositive();
    current.events[Level]->OnStartEvent();
    if (Level == current.events.size() - 1) {
        if (matchingType == MatchingType::Chef && !isCompleteFashion) firstSuccessCallBackEvent->OnStartEvent();
        successCallBackEvent->OnStartEvent();
    }
    ++Level;
}

void MatchingAIUI::CheckFirstSuccess() {
    if (matchingType == MatchingType::None) return;
    const bool isOtherComplete = matchingType == MatchingType::Fashion ? isCompleteChef : isCompleteFashion;
    (isOtherComplete ? AllSuccessCallBackEvent : firstSuccessCallBackEvent)->OnStartEvent();
}

void MatchingAIUI::OnComplete() {
    if (matchingType == MatchingType::Fashion) isCompleteFashion = true;
    if (matchingType == MatchingType::Chef) isCompleteChef = true;
    if (isCompleteFashion && isCompleteChef) return completeCallBackEvent->OnStartEvent();
    EnableGuestButtons();
}

void SelectAIUI::start() {
    isStep1StartFashion = true;
    isStep1StartChef = false;
}

void SelectAIUI::SetStep1() {
    uiStep = UIStep::Step1;
    ResetTypeButton();
}

void SelectAIUI::SetStep2() {
    uiStep = UIStep::Step2;
    isSuccessFashion = isSuccessChef = false;
    ResetTypeButton();
}

void SelectAIUI::ResetTypeButton() {
    if (!isSuccessFashion && (isStep2() || isStep1StartFashion)) offerButton(fashionButton(), FashionIndicator);
    if (!isSuccessChef && (isStep2() || isStep1StartChef)) offerButton(chefButton(), ChefIndicator);
}

void SelectAIUI::SelectJobFashion() {
    fashionButton().isEnableEvent = false;
    if (isStep2()) {
        selectJobType = SelectJob::Fashion;
        hide(chefText);
        show(fashionText);
        step2fashionImage->texture = step2fashionTexture[1];
        if (!isSuccessChef) step2chefImage->texture = step2chefTexture[0];
    } else {
        isStep1StartFashion = false;
        isSuccessFashion = isStep1StartChef = true;
        step1fashionImage->texture = fasionNoMessageTexture;
    }
}

void SelectAIUI::SelectJobChef() {
    chefButton().isEnableEvent = false;
    if (isStep2()) {
        selectJobType = SelectJob::Chef;
        show(chefText);
        hide(fashionText);
        step2chefImage->texture = step2chefTexture[1];
        if (!isSuccessFashion) step2fashionImage->texture = step2fashionTexture[0];
    } else {
        isStep1StartFashion = isStep1StartChef = false;
        isSuccessChef = true;
        step1chefImage->texture = chefNoMessageTexture;
    }
}

void SelectAIUI::WhenShownButtons() {
    setGazeable(eventButtons, true);
    ResetButtonsTexture();
    if (selectJobType == SelectJob::Fashion && !isSuccessChef && (isStep2() || isStep1StartFashion)) {
        chefButton().isEnableEvent = true;
    }
    if (selectJobType == SelectJob::Chef && !isSuccessFashion && (isStep2() || isStep1StartChef)) {
        fashionButton().isEnableEvent = true;
    }
}

void SelectAIUI::OnDisableButtons() {
    setGazeable(eventButtons, false);
    hide(FashionIndicator, ChefIndicator);
    fashionButton().isEnableEvent = chefButton().isEnableEvent = false;
}

void SelectAIUI::CheckCorrect(Ref<EventObject> eventObject) {
    if (isStep2()) return judgeChip(eventObject);
    if (!isSuccessFashion || !isSuccessChef) return ResetTypeButton();
    callBackStep1Complete->OnStartEvent();
    isSuccessFashion = isSuccessChef = false;
}

void SelectAIUI::judgeChip(Ref<EventObject> chip) {
    if (selectJobType == SelectJob::None) return;
    const bool isChef = selectJobType == SelectJob::Chef;
    const bool isRight = chip == (isChef ? chefOKButton : fashionOKButton);
    for (const Ref<ButtonTexture>& look : buttonTextures) {
        if (&look->node() == &chip->node()) isRight ? look->OnPositive() : look->OnNegative();
    }
    if (isRight) isChef ? CallBack_CompleteChef() : CallBack_CompleteFashion();
    (isRight ? callBackSuccess : callBackFailed)->OnStartEvent();
    if (isChef) logInfo(isRight ? "Complete" : "Failed");
}

void SelectAIUI::CallBack_CompleteFashion() {
    isSuccessFashion = true;
    fashionButton().isEnableEvent = false;
    selectJobType = SelectJob::None;
}

void SelectAIUI::CallBack_CompleteChef() {
    isSuccessChef = true;
    chefButton().isEnableEvent = false;
    if (!isStep2()) isStep1StartChef = false;
    selectJobType = SelectJob::None;
}

void SelectAIUI::CheckComplete() {
    ResetButtonsTexture();
    if (!isSuccessFashion || !isSuccessChef) return ResetTypeButton();
    (isStep2() ? callBackStep2Complete : callBackStep1Complete)->OnStartEvent();
}

void SelectAIUI::ResetButtonsTexture() {
    for (const Ref<ButtonTexture>& look : buttonTextures) look->OnNormal();
}

}  // namespace vq::app::job_activities
