/*
 * Runs a training game in which the pupil picks a job, then an expert, then dwells on a keyword
 * line that takes over that expert's keywords. LearnAI holds the chosen job, board and expert, and
 * the board reads the expert back from it when a line reports its dwell through
 * CallBack_CheckLine. An expert must therefore be picked before a line is dwelt on, or the report
 * is dropped. A board's Index moves on only after the keywords are written, and the success flags
 * set at that point keep a used expert from being offered again.
 */
#include "frameworks/job_activities/ai_learning.h"

namespace vq::app::job_activities {

/// Changes the look on the button's node, where the scene gave it one.
static void lookNormal(Ref<Component> button) {
    // A null button gives a null look, so callers may pass a requester that the scene left unset.
    if (const Ref<ButtonTexture> look = button ? lookOf(button) : nullptr) look->OnNormal();
}

static void lookPositive(Ref<Component> button) {
    if (const Ref<ButtonTexture> look = button ? lookOf(button) : nullptr) look->OnPositive();
}

// Adds up frame times and fires once the sum reaches eventExecuteTime: with 2 seconds and frames
// of 0.5, the fourth call fires. The sum then restarts at zero, so the reticle empties on that
// same call, and a longer dwell fires again unless isEnableEvent has been cleared.
void ChipLineUI::OnOverlapStayEventObject(Ref<Image> reticleActivateImage) {
    if (!isEnableEvent) return;
    _eventTime += Time::delta();
    if (_eventTime >= eventExecuteTime) {
        isExecuted = true;
        _eventTime = 0;
        GazeOnset::chose(node());
        OnExecute();
        // Hidden after OnExecute, so the board has already been told of the line when its root
        // disappears.
        if (autoDeactiveSelf && eventRoot) hide(eventRoot);
    }
    if (reticleActivateImage) reticleActivateImage->setFillAmount(_eventTime / eventExecuteTime);
}

void ChipLineUI::OnExecute() {
    if (learnAIType) learnAIType->CallBack_CheckLine(this);
}

void LearnAIType::OnActivateKeywords() {
    logInfo("Activate Keywords");
    // Once Index has moved past the last line, this test fails and no routine starts.
    if (line.hasIndex(Index)) run(Co_ActivateKeywords());
}

Routine LearnAIType::Co_ActivateKeywords() {
    // Copied because Index can move on during the wait below; reading it again could switch off
    // another line's pointer and enable the wrong line.
    const int turn = Index;
    const List<Ref<Node>> pointers = learnAI ? learnAI->chipIndicators : List<Ref<Node>>{};
    setActiveAt(pointers, turn, true);
    OnKeywordBackGround();
    co_await seconds(2);
    setActiveAt(pointers, turn, false);
    if (line[turn]) line[turn]->isEnableEvent = true;
}

// The index must be valid for the line list, which is read without a test; the background list may
// be shorter.
void LearnAIType::paintLine(int index, Color color) {
    if (line[index]) {
        for (const Ref<Text>& text : line[index]->chipTexts) {
            if (text) text->color = color;
        }
    }
    if (chipBackgrounds.hasIndex(index)) chipBackgrounds[index]->color = color;
}

void LearnAIType::OnKeywordBackGround() {
    for (int each = 0; each < line.size(); ++each) paintLine(each, each == Index ? normalColor : negativeColor);
}

void LearnAIType::OnNormalKeywordBackGround() {
    for (int each = 0; each < line.size(); ++each) paintLine(each, normalColor);
}

// Judges a finished dwell by the expert picked earlier. One without keywords is wrong: failedEvent
// starts and Index stays, so the same line keeps its turn. The lines are switched off in both
// cases, so OnActivateKeywords has to enable one for the next try.
void LearnAIType::CallBack_CheckLine(Ref<ChipLineUI> chipLineUI) {
    const Ref<AIExpertUI> expert = learnAI ? learnAI->selectAIUI : nullptr;
    if (!expert || !chipLineUI) return;
    OnDeactivateKeywords();
    if (expert->selectLinkObject) hide(expert->selectLinkObject);
    if (expert->Keywords.empty()) {
        startIfSet(chipLineUI->failedEvent);
        logInfo("실패");
    } else {
        startIfSet(callBackKeywordEvent);
        run(Co_SetText(chipLineUI, expert));
    }
    logInfo("CallBack_CompleteLine {0}", chipLineUI->node().name());
}

// Writes a keyword into each slot, 0.2 seconds apart. A slot without a keyword keeps its text but
// still takes its pause, so three slots and two keywords need about 0.6 seconds.
Routine LearnAIType::Co_SetText(Ref<ChipLineUI> chipLineUI, Ref<AIExpertUI> expert) {
    for (int slot = 0; slot < chipLineUI->chipTexts.size(); ++slot) {
        const Ref<Text> text = chipLineUI->chipTexts[slot];
        if (text && expert->Keywords.hasIndex(slot)) text->setText(expert->Keywords[slot]);
        co_await seconds(0.2f);
    }
    // Progress is recorded before executeEvent starts, so what it triggers finds Index on the next
    // line and both flags set.
    ++Index;
    expert->isSuccess = true;
    chipLineUI->isSuccess = true;
    startIfSet(chipLineUI->executeEvent);
}

bool LearnAIType::OnSelectCheckExpertComplete() const {
    // Null lines count as done, so a gap in the list cannot block completion.
    return line.all([](const Ref<ChipLineUI>& each) { return !each || each->isSuccess; });
}

void LearnAIType::OnCompleteType() {
    for (const Ref<RawImage>& image : images) {
        if (image) image->setAlpha(completeAlpha);
    }
}

// OnNormalKeywordBackGround paints the same texts, so SelectComplete, which calls it, overwrites
// this colour if it runs later.
void LearnAIType::OnCompleteChipChange() {
    for (int each = 0; each < line.size(); ++each) {
        if (!line[each]) continue;
        for (const Ref<Text>& text : line[each]->chipTexts) {
            if (text) text->color = keywordCompleteColor;
        }
    }
}

void LearnAIType::EffectStart() {
    List<Ref<Graphic>> graphics;
    for (const Ref<ChipLineUI>& each : line) {
        if (!each) continue;
        for (const Ref<Text>& text : each->chipTexts) {
            if (text) graphics.add(text);
        }
    }
    for (const Ref<RawImage>& background : chipBackgrounds) {
        if (background) graphics.add(background);
    }
    run(fadeAway(graphics));
}

LearnAI::Experts LearnAI::experts() const {
    if (selectJobType == SelectJobType::None) return {};
    return selectJobType == SelectJobType::Fashion ? expertFashionUIs : expertChefUIs;
}

void LearnAI::OnRequesterUIEnable() {
    if (!isCompleteFashion && fashionRequester) fashionRequester->isEnableEvent = true;
    if (!isCompleteChef && chefRequester) chefRequester->isEnableEvent = true;
}

void LearnAI::OnRequesterUIDisable() {
    for (const Ref<EventObject>& requester : {fashionRequester, chefRequester}) {
        if (requester) requester->isEnableEvent = false;
    }
}

void LearnAI::ActivateRequestIndicator() {
    if (!isCompleteFashion && fashionIndicator) show(fashionIndicator);
    if (!isCompleteChef && chefIndicator) show(chefIndicator);
}

// The first pick only stores the board and starts an event; OnSelectFirstJob shows it. A later
// change swaps the boards at once, and picking the same job again does nothing.
void LearnAI::selectJob(SelectJobType job, Ref<LearnAIType> board) {
    if (job == selectJobType) return;
    const bool isChange = selectJobType != SelectJobType::None;
    if (isChange) {
        if (selectAIType) hide(selectAIType);
        if (board) show(board);
    } else {
        startIfSet(callBackFirstSelectJob);
    }
    selectJobType = job;
    selectAIType = board;
    if (isChange) startIfSet(initializeEvent);
}

void LearnAI::OnSelectAI_Fashion() {
    selectJob(SelectJobType::Fashion, fashionType);
    lookPositive(fashionRequester);
    // A finished job's requester keeps the look it has.
    if (!isCompleteChef) lookNormal(chefRequester);
}

void LearnAI::OnSelectAI_Chef() {
    selectJob(SelectJobType::Chef, chefType);
    if (!isCompleteFashion) lookNormal(fashionRequester);
    lookPositive(chefRequester);
}

void LearnAI::OnSelectFirstJob() {
    if (selectAIType) show(selectAIType);
}

// Indicators belong to experts by position: the third indicator stands for the third expert of the
// selected job.
void LearnAI::OnActivateSelectIndicators() {
    const Experts offered = experts();
    for (int index = 0; index < offered.size(); ++index) {
        if (offered[index] && !offered[index]->isSuccess) setActiveAt(Indicators, index, true);
    }
}

void LearnAI::OnDeactivateSelectIndicators() {
    // Success is not tested here, so the indicator of an expert who has succeeded since it was
    // shown goes off too.
    for (int index = experts().size() - 1; index >= 0; --index) setActiveAt(Indicators, index, false);
}

void LearnAI::OnSelectJobExpertUIEnable() {
    if (selectAIType) offer(selectAIType, experts());
}

void LearnAI::offer(Ref<LearnAIType> board, const Experts& offered) {
    if (!board) return;
    board->OnNormalKeywordBackGround();
    setGazeable(offered.where([](const Ref<AIExpertUI>& expert) { return expert && !expert->isSuccess; }), true);
}

// Every expert may execute again, but one who has succeeded keeps its look.
void LearnAI::resetExperts(const Experts& all) {
    for (const Ref<AIExpertUI>& expert : all) {
        if (!expert) continue;
        expert->isExecuted = false;
        if (!expert->isSuccess) lookNormal(expert);
    }
}

void LearnAI::OnSelectExpertUI(Ref<AIExpertUI> selectUI) {
    if (!selectUI) return;
    selectAIUI = selectUI;
    if (selectUI->selectLinkObject) show(selectUI->selectLinkObject);
    lookPositive(selectUI);
}

void LearnAI::SelectComplete() {
    if (!selectAIType) return;
    (selectJobType == SelectJobType::Fashion ? isCompleteFashion : isCompleteChef) = true;
    selectAIType->OnCompleteType();
    // The flag is raised first, so finishing fashion after chef finds both set and starts the
    // event for the whole game.
    startIfSet(isCompleteFashion && isCompleteChef ? callBackCompleteLearnAI : callBackCompleteLineLearnAI);
    selectAIType->OnNormalKeywordBackGround();
}

void LearnAI::SelectChangeChipComplete() {
    if (selectAIType) selectAIType->OnCompleteChipChange();
}

void LearnAI::CompleteEffectStart() {
    if (selectAIType) selectAIType->EffectStart();
}

}  // namespace vq::app::job_activities
