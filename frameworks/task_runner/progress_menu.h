#pragma once

#include "frameworks/task_runner/registry.h"

namespace vq::app::task_runner {

/// A step button of the progress menu, with its caption.
class ProgressMenu : public Button {
public:
    Ref<Text> m_Text;

    const String& Name() const { return m_Name; }
    void SetName(const String& value);
    void ChangeImage(Shared<Texture> InSource);

private:
    String m_Name;

    VQ_EXPOSE(ProgressMenu, m_Text)
};

/// The row of step buttons: the steps reached are marked and can be chosen again, the next one blinks when the
/// script lets the pupil go on. A click raises `OnStepChanged` with the new and the previous step.
class ProgressMenuController : public Component {
public:
    int TOTAL_SIZE = 7;
    String MenuList = "대화,소득,임대료,인구,선택,소득,임대료,유동";
    Shared<Texture> m_NormalSprite;
    Shared<Texture> m_SelectedSprite;
    bool BackButtonEnabled = true;
    float m_Delta = 0.05f;
    /// Whether clicks are logged; two copies keep quiet.
    bool logsClicks = true;

    Event<int, int> OnStepChanged;

    int CurrentProgressStep() const { return m_CurrentProgressStep; }
    /// Marks the buttons; a step above the total is ignored. Raises nothing.
    void SetCurrentProgressStep(int value);
    void UpdateButton(int InStep);
    void HandleClick(int InIdx);
    void GoNextStepButtonEnabled();

    const List<Ref<ProgressMenu>>& buttons() const { return m_ButtonList; }
    Ref<ProgressMenu> nextStepButton() const { return m_NextStepButton; }

private:
    void wake() override;
    void update() override;

    List<Ref<ProgressMenu>> m_ButtonList;
    int m_CurrentProgressStep = 1;
    Ref<ProgressMenu> m_NextStepButton;
    bool m_Fading = false;

    VQ_EXPOSE(ProgressMenuController, TOTAL_SIZE, MenuList, m_NormalSprite, m_SelectedSprite, BackButtonEnabled,
              m_Delta, logsClicks, CurrentProgressStep, SetCurrentProgressStep, HandleClick, GoNextStepButtonEnabled)
};

}  // namespace vq::app::task_runner
