#include "frameworks/job_activities/ai_learning.h"

namespace vq::app::job_activities {

void ChipLineUI::OnOverlapStayEventObject(Ref<Image> reticleActivateImage) {
    if (!isEnableEvent) return;
    _eventTime += Time::delta();
    if (_eventTime >= eventExecuteTime) {
        isExecuted = true;
        _eventTime = 0;
        OnExecute();
        if (autoDeactiveSelf && eventRoot) hide(eventRoot);
    }
    reticleActivateImage->setFillAmount(_eventTime / eventExecuteTime);
}

void ChipLineUI::OnExecute() { learnAIType->CallBack_CheckLine(this); }

void LearnAIType::OnActivateKeywords() {
    logInfo("Activate Keywords");
    if (line.hasIndex(Index)) run(Co_ActivateKeywords());
}

Routine LearnAIType::Co_ActivateKeywords() {
    const int turn = Index;
    setActiveAt(learnAI->chipIndicators, turn, true);
    OnKeywordBackGround();
    co_await seconds(2);
    setActiveAt(learnAI->chipIndicators, turn, false);
    line[turn]->isEnableEvent = true;
}

void LearnAIType::paintLine(int index, Color color) {
    for (const Ref<Text>& text : line[index]->chipTexts) text->color = color;
    if (chipBackgrounds.hasIndex(index)) chipBackgrounds[index]->color = color;
}

void LearnAIType::OnKeywordBackGround() {
    for (int each = 0; each < line.size(); ++each) paintLine(each, each == Index ? normalColor : negativeColor);
}

void LearnAIType::OnNormalKeywordBackGround() {
    for (int each = 0; each < line.size(); ++each) paintLine(each, normalColor);
}

void LearnAIType::CallBack_CheckLine(Ref<ChipLineUI> chipLineUI) {
    const Ref<AIExpertUI> expert = learnAI->selectAIUI;
    if (!expert) return;
    OnDeactivateKeywords();
    hide(expert->selectLinkObject);
    if (expert->Keywords.empty()) {
        chipLineUI->failedEvent->OnStartEvent();
        logInfo("실패");
    } else {
        callBackKeywordEvent->OnStartEvent();
        run(Co_SetText(chipLineUI, expert));
    }
    logInfo("CallBack_CompleteLine {0}", chipLineUI->node().name());
}

Routine LearnAIType::Co_SetText(Ref<ChipLineUI> chipLineUI, Ref<AIExpertUI> expert) {
    for (int slot = 0; slot < chipLineUI->chipTexts.size(); ++slot) {
        if (expert->Keywords.hasIndex(slot)) chipLineUI->chipTexts[slot]->setText(expert->Keywords[slot]);
        co_await seconds(0.2f);
    }
    ++Index;
    expert->isSuccess = true;
    chipLineUI->isSuccess = true;
    chipLineUI->executeEvent->OnStartEvent();
}

bool LearnAIType::OnSelectCheckExpertComplete() const {
    return line.all([](const Ref<ChipLineUI>& each) { return each->isSuccess; });
}

void LearnAIType::OnCompleteType() {
    for (const Ref<RawImage>& image : images) image->setAlpha(completeAlpha);
}

void LearnAIType::OnCompleteChipChange() {
    for (const Ref<ChipLineUI>& each : line) {
        for (const Ref<Text>& text : each->chipTexts) text->color = keywordCompleteColor;
    }
}

void LearnAIType::EffectStart() {
    List<Ref<Graphic>> graphics;
    for (const Ref<ChipLineUI>& each : line) {
        for (const Ref<Text>& text : each->chipTexts) graphics.add(text);
    }
    for (const Ref<RawImage>& background : chipBackgrounds) graphics.add(background);
    run(fadeAway(graphics));
}

LearnAI::Experts LearnAI::experts() const {
    if (selectJobType == SelectJobType::None) return {};
    return selectJobType == SelectJobType::Fashion ? expertFashionUIs : expertChefUIs;
}

void LearnAI::OnRequesterUIEnable() {
    if (!isCompleteFashion) fashionRequester->isEnableEvent = true;
    if (!isCompleteChef) chefRequester->isEnableEvent = true;
}

void LearnAI::OnRequesterUIDisable() { fashionRequester->isEnableEvent = chefRequester->isEnableEvent = false; }

void LearnAI::ActivateRequestIndicator() {
    if (!isCompleteFashion) show(fashionIndicator);
    if (!isCompleteChef) show(chefIndicator);
}

void LearnAI::selectJob(SelectJobType job, Ref<LearnAIType> board) {
    if (job == selectJobType) return;
    const bool isChange = selectJobType != SelectJobType::None;
    if (isChange) {
        hide(selectAIType);
        show(board);
    } else {
        callBackFirstSelectJob->OnStartEvent();
    }
    selectJobType = job;
    selectAIType = board;
    if (isChange) initializeEvent->OnStartEvent();
}

void LearnAI::OnSelectAI_Fashion() {
    selectJob(SelectJobType::Fashion, fashionType);
    lookOf(fashionRequester)->OnPositive();
    if (!isCompleteChef) lookOf(chefRequester)->OnNormal();
}

void LearnAI::OnSelectAI_Chef() {
    selectJob(SelectJobType::Chef, chefType);
    if (!isCompleteFashion) lookOf(fashionRequester)->OnNormal();
    lookOf(chefRequester)->OnPositive();
}

void LearnAI::OnSelectFirstJob() {
    if (selectAIType) show(selectAIType);
}

void LearnAI::OnActivateSelectIndicators() {
    const Experts offered = experts();
    for (int index = 0; index < offered.size(); ++index) {
        if (!offered[index]->isSuccess) setActiveAt(Indicators, index, true);
    }
}

void LearnAI::OnDeactivateSelectIndicators() {
    for (int index = experts().size() - 1; index >= 0; --index) setActiveAt(Indicators, index, false);
}

void LearnAI::OnSelectJobExpertUIEnable() {
    if (selectAIType) offer(selectAIType, experts());
}

void LearnAI::offer(Ref<LearnAIType> board, const Experts& offered) {
    board->OnNormalKeywordBackGround();
    setGazeable(offered.where([](const Ref<AIExpertUI>& expert) { return !expert->isSuccess; }), true);
}

void LearnAI::resetExperts(const Experts& all) {
    for (const Ref<AIExpertUI>& expert : all) {
        expert->isExecuted = false;
        if (!expert->isSuccess) lookOf(expert)->OnNormal();
    }
}

void LearnAI::OnSelectExpertUI(Ref<AIExpertUI> selectUI) {
    selectAIUI = selectUI;
    show(selectUI->selectLinkObject);
    lookOf(selectUI)->OnPositive();
}

void LearnAI::SelectComplete() {
    if (!selectAIType) return;
    (selectJobType == SelectJobType::Fashion ? isCompleteFashion : isCompleteChef) = true;
    selectAIType->OnCompleteType();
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
