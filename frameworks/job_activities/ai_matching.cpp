/*
 * Drives two gaze-button games about a fashion and a chef job. MatchingAIUI has the pupil find a
 * guest's chips in a fixed order: picking a guest resets Level, each right chip raises it, and
 * Level also tells which chips are already matched. SelectAIUI has two steps: in the first the two
 * job buttons are offered one after the other, and in the second a job is picked and a chip is
 * judged for it. Both keep a success flag for each job, which decides what is offered again and
 * which completion event starts.
 */
#include "frameworks/job_activities/ai_matching.h"

namespace vq::app::job_activities {

static void offerButton(Ref<EventObject> button, Ref<Node> indicator) {
    if (button) button->isEnableEvent = true;
    if (indicator) show(indicator);
}

static void setGazeable(Ref<EventObject> button, bool isGazeable) {
    if (button) button->isEnableEvent = isGazeable;
}

static void setLook(Ref<ButtonTexture> look, ButtonTexture::ButtonState state) {
    if (!look) return;
    if (state == ButtonTexture::ButtonState::Positive) return look->OnPositive();
    if (state == ButtonTexture::ButtonState::Negative) return look->OnNegative();
    look->OnNormal();
}

/// Shows the picture at `index`, where the list has one.
static void showTexture(Ref<RawImage> image, const List<Shared<Texture>>& textures, int index) {
    if (image && textures.hasIndex(index)) image->texture = textures[index];
}

static void showTexture(Ref<RawImage> image, Shared<Texture> texture) {
    if (image) image->texture = texture;
}

/// Shows or hides the nodes of those that the scene set.
template <class T>
static void switchSet(const List<Ref<T>>& targets, bool active) {
    for (const Ref<T>& target : targets) {
        if (target) detail::switchNodes(target, active);
    }
}

// The braces fill Guest by position, so both rows must list their members in the same order;
// swapping two of the same type would still compile. With no guest picked the lists are empty, and
// loops over them do nothing.
MatchingAIUI::Guest MatchingAIUI::guest() const {
    if (matchingType == MatchingType::None) return {};
    if (matchingType == MatchingType::Chef)
        return {chefButtonsObjects, chefOKButtons, chefButtonTextures, chefOKCallBackEvent};
    return {fashionButtonsObjects, fashionOKButtons, fashionButtonTextures, fashionOKCallBackEvent};
}

// Returns positions in the chip list, not the chips themselves. A chip is matched when its place
// in the expected order is below Level. With Level 2, the chips at places 0 and 1 are left out,
// while later ones stay, as do chips that are not expected at all, for which indexOf is negative.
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
    if (!isCompleteFashion) offerButton(fashionButtons, FashionIndicator);
    if (!isCompleteChef) offerButton(chefButtons, ChefIndicator);
}

void MatchingAIUI::DisableGuestButtons() {
    setGazeable(fashionButtons, false);
    setGazeable(chefButtons, false);
    for (const Ref<Node>& indicator : {FashionIndicator, ChefIndicator}) {
        if (indicator) hide(indicator);
    }
}

// Level returns to zero even when the same guest is picked again, so all of that guest's chips
// count as unmatched once more. The other panel is hidden only on a real change of guest.
void MatchingAIUI::selectGuest(MatchingType type, Ref<Node> otherPanel) {
    Level = 0;
    if (matchingType == MatchingType::None) {
        startIfSet(firstCallBackEvent);
    } else if (matchingType != type && otherPanel) {
        hide(otherPanel);
    }
    matchingType = type;
}

void MatchingAIUI::SelectFashionButton() {
    selectGuest(MatchingType::Fashion, chefUI);
    setGazeable(fashionButtons, false);
    setLook(fashionButtonTexture, ButtonTexture::ButtonState::Positive);
    // A guest already completed keeps the look it has.
    if (!isCompleteChef) setLook(chefButtonTexture, ButtonTexture::ButtonState::Normal);
}

void MatchingAIUI::SelectChefButton() {
    selectGuest(MatchingType::Chef, fashionUI);
    setGazeable(chefButtons, false);
    setLook(chefButtonTexture, ButtonTexture::ButtonState::Positive);
    if (!isCompleteFashion) setLook(fashionButtonTexture, ButtonTexture::ButtonState::Normal);
}

void MatchingAIUI::CheckFirstEnableButtonObjects() {
    if (isFirstSelect) EnableButtonObjects();
}

void MatchingAIUI::EnableButtonObjects() {
    logInfo("Enable Button Objects");
    const Guest current = guest();
    for (const int chip : unmatchedChips()) {
        setGazeable(current.chips[chip], true);
        // The look list may be shorter than the chip list; a chip without a look is still enabled.
        if (current.looks.hasIndex(chip)) setLook(current.looks[chip], ButtonTexture::ButtonState::Normal);
    }
}

// Restores the looks without making any chip gazeable. Matched chips are not in the list, so they
// keep their positive look.
void MatchingAIUI::OnResetNormalTexture() {
    logInfo("OnResetNormalTexture");
    const Guest current = guest();
    for (const int chip : unmatchedChips()) {
        if (current.looks.hasIndex(chip)) setLook(current.looks[chip], ButtonTexture::ButtonState::Normal);
    }
}

void MatchingAIUI::ActivateChipIndicators() {
    if (!isFirstSelect) return;
    // One indicator list serves both guests, matched to the chips by position.
    for (const int chip : unmatchedChips()) setActiveAt(indicators, chip, true);
}

// Clears the whole list rather than the unmatched chips, because Level may have risen since the
// indicators were shown.
void MatchingAIUI::DeactivateChipIndicators() { switchSet(indicators, false); }

// Compares the chip with the one expected at Level. A wrong chip starts the failure event and
// leaves Level alone, so the same chip is still wanted. With three events, the right chip at Level
// 2 also starts the success event; Level then becomes 3, and further calls return at the first
// test.
void MatchingAIUI::OnButton(Ref<EventObject> eventObject) {
    const Guest current = guest();
    if (!current.events.hasIndex(Level) || !current.expected.hasIndex(Level)) return;
    DisableButtonObjects();
    if (!eventObject || eventObject != current.expected[Level]) return startIfSet(failedCallBackEvent);
    setLook(lookOf(eventObject), ButtonTexture::ButtonState::Positive);
    startIfSet(current.events[Level]);
    if (Level == current.events.size() - 1) {
        if (matchingType == MatchingType::Chef && !isCompleteFashion) startIfSet(firstSuccessCallBackEvent);
        startIfSet(successCallBackEvent);
    }
    // Raised last, since the event lookup and the test for the final chip both need the old value.
    ++Level;
}

// Tests only the other guest's flag, so the choice is the same whether or not OnComplete has
// already marked the current one.
void MatchingAIUI::CheckFirstSuccess() {
    if (matchingType == MatchingType::None) return;
    const bool isOtherComplete = matchingType == MatchingType::Fashion ? isCompleteChef : isCompleteFashion;
    startIfSet(isOtherComplete ? AllSuccessCallBackEvent : firstSuccessCallBackEvent);
}

void MatchingAIUI::OnComplete() {
    if (matchingType == MatchingType::Fashion) isCompleteFashion = true;
    if (matchingType == MatchingType::Chef) isCompleteChef = true;
    if (isCompleteFashion && isCompleteChef) return startIfSet(completeCallBackEvent);
    EnableGuestButtons();
}

void SelectAIUI::start() {
    // Step 1 opens with fashion alone; SelectJobFashion then gives the chef its turn.
    isStep1StartFashion = true;
    isStep1StartChef = false;
}

void SelectAIUI::SetStep1() {
    uiStep = UIStep::Step1;
    ResetTypeButton();
}

void SelectAIUI::SetStep2() {
    uiStep = UIStep::Step2;
    // Flags still set from step 1 would make ResetTypeButton offer neither job.
    isSuccessFashion = isSuccessChef = false;
    ResetTypeButton();
}

// Step 2 offers every unfinished job, while step 1 also asks for the job's start flag, which keeps
// the order. Just after start, step 1 offers fashion only. Nothing is switched off here.
void SelectAIUI::ResetTypeButton() {
    if (!isSuccessFashion && (isStep2() || isStep1StartFashion)) offerButton(fashionButton(), FashionIndicator);
    if (!isSuccessChef && (isStep2() || isStep1StartChef)) offerButton(chefButton(), ChefIndicator);
}

// In step 1 the press itself counts as success. In step 2 it only picks the job that judgeChip
// will use, and success waits for the right chip.
void SelectAIUI::SelectJobFashion() {
    setGazeable(fashionButton(), false);
    if (isStep2()) {
        selectJobType = SelectJob::Fashion;
        if (chefText) hide(chefText);
        if (fashionText) show(fashionText);
        // Picture 1 marks the picked job and picture 0 puts the other back, unless that one is
        // finished.
        showTexture(step2fashionImage, step2fashionTexture, 1);
        if (!isSuccessChef) showTexture(step2chefImage, step2chefTexture, 0);
    } else {
        isStep1StartFashion = false;
        isSuccessFashion = isStep1StartChef = true;
        showTexture(step1fashionImage, fasionNoMessageTexture);
    }
}

void SelectAIUI::SelectJobChef() {
    setGazeable(chefButton(), false);
    if (isStep2()) {
        selectJobType = SelectJob::Chef;
        if (chefText) show(chefText);
        if (fashionText) hide(fashionText);
        showTexture(step2chefImage, step2chefTexture, 1);
        if (!isSuccessFashion) showTexture(step2fashionImage, step2fashionTexture, 0);
    } else {
        // With both start flags down, step 1 offers neither button again, even after CheckCorrect
        // clears the success flags.
        isStep1StartFashion = isStep1StartChef = false;
        isSuccessChef = true;
        showTexture(step1chefImage, chefNoMessageTexture);
    }
}

// Beside the chips, this enables the button of the job not picked, if it is unfinished, so that
// the pupil can change over. With no job picked, neither job button is enabled here.
void SelectAIUI::WhenShownButtons() {
    setGazeable(eventButtons, true);
    ResetButtonsTexture();
    if (selectJobType == SelectJob::Fashion && !isSuccessChef && (isStep2() || isStep1StartFashion)) {
        setGazeable(chefButton(), true);
    }
    if (selectJobType == SelectJob::Chef && !isSuccessFashion && (isStep2() || isStep1StartChef)) {
        setGazeable(fashionButton(), true);
    }
}

void SelectAIUI::OnDisableButtons() {
    setGazeable(eventButtons, false);
    for (const Ref<Node>& indicator : {FashionIndicator, ChefIndicator}) {
        if (indicator) hide(indicator);
    }
    setGazeable(fashionButton(), false);
    setGazeable(chefButton(), false);
}

void SelectAIUI::CheckCorrect(Ref<EventObject> eventObject) {
    if (isStep2()) return judgeChip(eventObject);
    if (!isSuccessFashion || !isSuccessChef) return ResetTypeButton();
    startIfSet(callBackStep1Complete);
    // Cleared so that a repeated call goes to ResetTypeButton instead of starting the event again.
    isSuccessFashion = isSuccessChef = false;
}

void SelectAIUI::judgeChip(Ref<EventObject> chip) {
    if (selectJobType == SelectJob::None || !chip) return;
    // Read before the completion call below, which sets selectJobType back to None; the log at the
    // end still needs it.
    const bool isChef = selectJobType == SelectJob::Chef;
    const bool isRight = chip == (isChef ? chefOKButton : fashionOKButton);
    for (const Ref<ButtonTexture>& look : buttonTextures) {
        // The look and the chip are separate components, so they are paired by the node they
        // share.
        if (look && &look->node() == &chip->node()) isRight ? look->OnPositive() : look->OnNegative();
    }
    // Runs before the event starts, so that callBackSuccess finds the job marked as done. A wrong
    // chip leaves the job picked, and another chip can be judged.
    if (isRight) isChef ? CallBack_CompleteChef() : CallBack_CompleteFashion();
    startIfSet(isRight ? callBackSuccess : callBackFailed);
    if (isChef) logInfo(isRight ? "Complete" : "Failed");
}

void SelectAIUI::CallBack_CompleteFashion() {
    isSuccessFashion = true;
    setGazeable(fashionButton(), false);
    // With no job picked, judgeChip ignores chips until the next pick.
    selectJobType = SelectJob::None;
}

void SelectAIUI::CallBack_CompleteChef() {
    isSuccessChef = true;
    setGazeable(chefButton(), false);
    if (!isStep2()) isStep1StartChef = false;
    selectJobType = SelectJob::None;
}

// Clears the chip looks in every case, then offers what is unfinished or starts the step's event.
// The success flags stay set; SetStep2 clears them for the next step.
void SelectAIUI::CheckComplete() {
    ResetButtonsTexture();
    if (!isSuccessFashion || !isSuccessChef) return ResetTypeButton();
    startIfSet(isStep2() ? callBackStep2Complete : callBackStep1Complete);
}

void SelectAIUI::ActivateChips() { switchSet(eventButtons, true); }

void SelectAIUI::DeactivateOnlyChip() { switchSet(onlyChipImage, false); }

// Takes the positive mark off right chips as well as the negative one off wrong chips.
void SelectAIUI::ResetButtonsTexture() {
    for (const Ref<ButtonTexture>& look : buttonTextures) setLook(look, ButtonTexture::ButtonState::Normal);
}

}  // namespace vq::app::job_activities
