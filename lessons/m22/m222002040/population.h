#pragma once

#include "frameworks/task_runner/answers.h"
#include "frameworks/task_runner/app_manager.h"

namespace vq::app::m222002040 {

using task_runner::PopupController;
using task_runner::SOUND_TYPE;

/// The panel that counts a country's three population indicators up with its graph.
class IndicatorController : public Component {
public:
    Ref<Text> m_TitleText;
    String m_TitleString;
    Ref<Text> m_ChildSupportValue;
    Ref<Text> m_OldAgeSupportValue;
    Ref<Text> m_AgingIndexValue;
    float m_MaxChildSupport = 5;
    float m_MaxOldAgeSupport = 81;
    float m_MaxAgingIndex = 7;
    Ref<Button> m_CheckButton;

    Ref<Button> CheckButton() const { return m_CheckButton; }
    void OnValueChanged(int percent);

private:
    void start() override;

    VQ_EXPOSE(IndicatorController, m_TitleText, m_TitleString, m_ChildSupportValue, m_OldAgeSupportValue,
              m_AgingIndexValue, m_MaxChildSupport, m_MaxOldAgeSupport, m_MaxAgingIndex, m_CheckButton)
};

/// A country's population graph, which grows with a sideways drag while its indicators count.
class GraphPopupController : public PopupController {
public:
    float m_MaxMoveDistance = 200;
    Ref<Animator> m_Animator;
    String m_StateName = "PopulationGraph_Pyramid";
    int m_TotalFrames = 60;
    Ref<IndicatorController> m_IndicatorController;
    Ref<Node> m_DragHelper;

    Ref<IndicatorController> IndicatorController() const { return m_IndicatorController; }
    bool EnableDraging() const { return m_MouseDrag; }
    void SetEnableDraging(bool on);
    void OnClick(String InValue) override;
    int percentShown() const { return percent; }

private:
    void wake() override { SetEnableDraging(false); }
    void start() override;
    void update() override;
    Routine coCelebrate();

    float m_MouseDistance = 0;
    int m_CurrentFrame = 0;
    Vec3 m_LastPosition;
    bool m_TrackMouse = false;
    bool m_MouseDrag = false;
    int percent = 0;

    VQ_EXPOSE(GraphPopupController, m_MaxMoveDistance, m_Animator, m_StateName, m_TotalFrames, m_IndicatorController,
              m_DragHelper)
};

/// The intro popup: the graph shape that fits the country, or Korea's graphs one after another.
class IntroPopupController : public PopupController {
public:
    Ref<Node> m_CountryGraphGroup;
    Ref<Node> m_KoreaGraphGroup;
    List<Ref<Node>> m_koreanGraphs;
    List<Ref<Node>> m_koreanGraphArrows;
    Ref<Button> m_ConfirmButton;

    void ShowKoreaGraph(List<int> graphs);
    void ShowConfirmButton();
    void OnClick(String InValue) override;

protected:
    void OnPopupShow() override;

private:
    Routine coConfirm();

    VQ_EXPOSE(IntroPopupController, m_CountryGraphGroup, m_KoreaGraphGroup, m_koreanGraphs, m_koreanGraphArrows,
              m_ConfirmButton)
};

/// The introduction to Korea's population; its button lets the script go on.
class KoreaIntroController : public Component {
public:
    Ref<Node> m_ConfirmButton;

    void ShowConfirmButton();
    void OnClick(String InValue);

private:
    void onEnable() override { m_ConfirmButton->hide(); }

    VQ_EXPOSE(KoreaIntroController, m_ConfirmButton, ShowConfirmButton, OnClick)
};

/// Slides about a country, one at a time.
class SlidePopupController : public PopupController {
public:
    List<Ref<Node>> m_DevelopingCountryList;
    List<Ref<Node>> m_DevelopedCountryList;
    List<Ref<Node>> m_SlideList;

    void Reset();
    void UpdateContent(int slide);

protected:
    void OnPopupShow() override {
        Reset();
        UpdateContent(1);
    }

    VQ_EXPOSE(SlidePopupController, m_DevelopingCountryList, m_DevelopedCountryList, m_SlideList, UpdateContent)
};

/// Shows one of its bubbles at a time.
class MessageBubbleHelper : public Component {
public:
    List<Ref<Node>> m_MessageBubbles;

    void Init() { hide(m_MessageBubbles); }
    void OnClick(Ref<Node> bubble);

private:
    void onEnable() override { Init(); }

    VQ_EXPOSE(MessageBubbleHelper, m_MessageBubbles, OnClick)
};

class TaskCallback : public task_runner::TaskCallback {
public:
    using task_runner::TaskCallback::TaskCallback;

    void ShowPopup(Value value);
    void GeneralNarration(Value value);

private:
    int step();
    bool hideBlackScreen();
};

/// The population lesson's script: a developing and a developed country, Korea, and the closing cards.
class AppManager : public task_runner::AppManager {
public:
    static task_runner::NamedRoutine SetActiveObject(String name, bool active) {
        return task_runner::TaskCoroutines::SetActiveObjectRoutine(std::move(name), active);
    }

protected:
    Shared<task_runner::TaskCallback> CreateTaskCallback() override;
    void BuildChains() override;

    VQ_EXPOSE(AppManager)
};

}  // namespace vq::app::m222002040
