#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/sequences.h"
#include "frameworks/job_activities/widgets.h"

/// Training an AI for a fashion designer and a chef.
namespace vq::app::job_activities {

class LearnAI;
class LearnAIType;

class AIExpertUI : public EventObject {
public:
    List<String> Keywords;  ///< none for an expert who does not fit the job
    bool isSuccess = false;
    Ref<Node> selectLinkObject;  ///< shown while this one is picked

    VQ_EXPOSE(AIExpertUI, Keywords, selectLinkObject)
};

/// A row of keyword slots. After the dwell its board decides which of its events starts.
class ChipLineUI : public EventObject {
public:
    List<Ref<Text>> chipTexts;
    Ref<LearnAIType> learnAIType;
    bool isSuccess = false;

    void OnOverlapStayEventObject(Ref<Image> reticleActivateImage) override;
    void OnExecute() override;

    VQ_EXPOSE(ChipLineUI, chipTexts, learnAIType)
};

/// One job's board, whose lines are filled in turn.
class LearnAIType : public Component {
public:
    int Index = 0;  ///< the line whose turn it is
    Ref<LearnAI> learnAI;
    List<Ref<ChipLineUI>> line;
    List<Ref<RawImage>> chipBackgrounds;
    Color normalColor = Color::white, negativeColor = Color::white, keywordCompleteColor = Color::white;
    List<Ref<RawImage>> images;  ///< dimmed when the job is complete
    float completeAlpha = 30.f / 255;
    Ref<GameEvent> callBackKeywordEvent;

    void OnActivateKeywords();
    void OnDeactivateKeywords() { setGazeable(line, false); }
    void OnKeywordBackGround();
    void OnNormalKeywordBackGround();
    void CallBack_CheckLine(Ref<ChipLineUI> chipLineUI);
    bool OnSelectCheckExpertComplete() const;
    void OnCompleteType();
    void OnCompleteChipChange();
    void EffectStart();

private:
    void onEnable() override { Index = 0; }
    Routine Co_ActivateKeywords();
    Routine Co_SetText(Ref<ChipLineUI> chipLineUI, Ref<AIExpertUI> expert);
    void paintLine(int index, Color color);

    VQ_EXPOSE(LearnAIType, learnAI, line, chipBackgrounds, normalColor, negativeColor, keywordCompleteColor, images,
              completeAlpha, callBackKeywordEvent, OnActivateKeywords, OnDeactivateKeywords, OnKeywordBackGround,
              OnNormalKeywordBackGround, OnCompleteType, OnCompleteChipChange, EffectStart)
};

/// The pupil picks a requester, then an expert for each line of that job's board.
class LearnAI : public Component {
public:
    enum class SelectJobType { None, Fashion, Chef };
    using Experts = List<Ref<AIExpertUI>>;

    SelectJobType selectJobType = SelectJobType::None;
    Ref<Node> fashionIndicator, chefIndicator;
    List<Ref<Node>> Indicators, chipIndicators;                           ///< over the experts, and over the lines
    Ref<GameEvent> callBackFirstSelectJob, initializeEvent;               ///< the first pick, and a change of job
    Ref<GameEvent> callBackCompleteLineLearnAI, callBackCompleteLearnAI;  ///< one job done, and both
    Ref<LearnAIType> fashionType, chefType;
    Ref<EventObject> fashionRequester, chefRequester;
    Experts expertFashionUIs, expertChefUIs;
    Ref<AIExpertUI> selectAIUI;
    Ref<LearnAIType> selectAIType;
    bool isCompleteFashion = false, isCompleteChef = false;

    void OnRequesterUIEnable();
    void OnRequesterUIDisable();
    void ActivateRequestIndicator();
    void DeactivateRequestIndicator() { hide(fashionIndicator, chefIndicator); }
    void OnSelectAI_Fashion();
    void OnSelectAI_Chef();
    void OnSelectFirstJob();
    void OnActivateSelectIndicators();
    void OnDeactivateSelectIndicators();
    void OnSelectJobExpertUIEnable();
    void OnFashionExpertUIEnable() { offer(fashionType, expertFashionUIs); }
    void OnChefExpertUIEnable() { offer(chefType, expertChefUIs); }
    void OnSelectJobExpertUIDisable() { setGazeable(experts(), false); }
    void OnFashionExpertUIDisable() { setGazeable(expertFashionUIs, false); }
    void OnChefExpertUIDisable() { setGazeable(expertChefUIs, false); }
    void OnInitializeSelectExpertUIWithoutOK() { resetExperts(experts()); }
    void OnInitializeFashionExpertUIWithoutOK() { resetExperts(expertFashionUIs); }
    void OnInitializeChefExpertUIWithoutOK() { resetExperts(expertChefUIs); }
    void OnSelectExpertUI(Ref<AIExpertUI> selectUI);
    void SelectComplete();
    void SelectChangeChipComplete();
    void CompleteEffectStart();

private:
    /// Those of the selected job; none before the first pick.
    Experts experts() const;
    void selectJob(SelectJobType job, Ref<LearnAIType> board);
    static void offer(Ref<LearnAIType> board, const Experts& offered);
    static void resetExperts(const Experts& all);

    VQ_EXPOSE(LearnAI, fashionIndicator, chefIndicator, Indicators, chipIndicators, callBackFirstSelectJob,
              initializeEvent, callBackCompleteLineLearnAI, callBackCompleteLearnAI, fashionType, chefType,
              fashionRequester, chefRequester, expertFashionUIs, expertChefUIs, OnRequesterUIEnable,
              OnRequesterUIDisable, ActivateRequestIndicator, DeactivateRequestIndicator, OnSelectAI_Fashion,
              OnSelectAI_Chef, OnSelectFirstJob, OnActivateSelectIndicators, OnDeactivateSelectIndicators,
              OnSelectJobExpertUIEnable, OnFashionExpertUIEnable, OnChefExpertUIEnable, OnSelectJobExpertUIDisable,
              OnFashionExpertUIDisable, OnChefExpertUIDisable, OnInitializeSelectExpertUIWithoutOK,
              OnInitializeFashionExpertUIWithoutOK, OnInitializeChefExpertUIWithoutOK, OnSelectExpertUI, SelectComplete,
              SelectChangeChipComplete, CompleteEffectStart)
};

}  // namespace vq::app::job_activities
