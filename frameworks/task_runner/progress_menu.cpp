/*
 * Runs the row of step buttons from one stored step number. Waking collects the buttons below the
 * node, names them and wires their clicks; scripts and clicks then both repaint the row through
 * UpdateButton and store the step, but only a click raises the event. Steps count from 1 and list
 * positions from 0, so marking takes position k as step k + 1. The button after the current step
 * can be opened and is then blinked every frame until a click is handled.
 */
#include "frameworks/task_runner/progress_menu.h"

namespace vq::app::task_runner {

void ProgressMenu::SetName(const String& value) {
    if (value == m_Name) return;
    if (!m_Text) m_Text = node().getInChildren<Text>(Inactive::Include);
    m_Name = value;
    m_Text->setText(value);
}

void ProgressMenu::ChangeImage(Shared<Texture> InSource) { node().get<Image>()->setSprite(InSource); }

void ProgressMenuController::wake() {
    const List<String> captions = split(trim(MenuList), ",");
    const List<Ref<ProgressMenu>> found = node().getAllInChildren<ProgressMenu>();
    for (int i = 0; i < found.size(); ++i) {
        const Ref<ProgressMenu> button = found[i];
        const int step = numberAfterUnderscore(button->node().name());
        if (step > TOTAL_SIZE) {
            button->node().hide();
            continue;
        }
        button->onClick.add({this, [this, step] { HandleClick(step); }});
        button->node().show();
        // Captions go by position among the buttons found, and a button hidden for a step above
        // the total uses up its caption too.
        button->SetName(captions[i]);
        m_ButtonList.add(button);
    }
    // Until the script sets a step, the menu stands at its first: a step not reached yet cannot be chosen.
    UpdateButton(m_CurrentProgressStep);
}

void ProgressMenuController::SetCurrentProgressStep(int value) {
    if (value > TOTAL_SIZE) return;
    UpdateButton(value);
    m_CurrentProgressStep = value;
}

void ProgressMenuController::UpdateButton(int InStep) {
    for (int k = 0; k < m_ButtonList.size(); ++k) {
        const Ref<ProgressMenu> button = m_ButtonList[k];
        // For step 3, positions 1 and 2 get the selected picture and position 3 the normal one,
        // since 4 > 3. Position 0 keeps the picture it has.
        if (k > 0) button->ChangeImage(k + 1 > InStep ? m_NormalSprite : m_SelectedSprite);
        button->interactable = false;
        if (BackButtonEnabled && k + 1 <= InStep) button->interactable = true;
    }
}

void ProgressMenuController::HandleClick(int InIdx) {
    if (InIdx == m_CurrentProgressStep) return;
    if (logsClicks) logInfo("HandleClick({0})", InIdx);
    const int previous = m_CurrentProgressStep;
    if (InIdx > TOTAL_SIZE) {
        InIdx = previous;
    } else {
        UpdateButton(InIdx);
        m_CurrentProgressStep = InIdx;
    }
    // Raised after the new step is stored, so a handler reading the current step gets the new one.
    // A step above the total still raises, with the unchanged step twice: 9 clicked at step 4 of 7
    // gives 4 and 4.
    OnStepChanged.raise(InIdx, previous);
    if (m_NextStepButton) {
        // The blink may have stopped half faded, so the button is made opaque before it is let go.
        if (const Ref<CanvasGroup> group = m_NextStepButton->node().get<CanvasGroup>()) group->setAlpha(1);
        m_NextStepButton = {};
    }
}

void ProgressMenuController::GoNextStepButtonEnabled() {
    if (m_CurrentProgressStep >= m_ButtonList.size()) return;
    // The step counted from 1 is also the position of the button after it: step 3 picks position
    // 3, the fourth button. At the last step there is none.
    m_NextStepButton = m_ButtonList[m_CurrentProgressStep];
    m_NextStepButton->interactable = true;
    m_Fading = false;
}

void ProgressMenuController::update() {
    if (!m_NextStepButton) return;
    const Ref<CanvasGroup> group = m_NextStepButton->node().get<CanvasGroup>();
    if (!group) return;
    // True while the alpha rises. The change is per frame, not per second: at 0.05 a fall from 1
    // takes about 18 frames, then jumps from 0.1 to 0.
    if (m_Fading) {
        group->setAlpha(group->alpha() + m_Delta);
        if (group->alpha() >= 1) {
            group->setAlpha(1);
            m_Fading = false;
        }
    } else {
        group->setAlpha(group->alpha() - m_Delta);
        if (group->alpha() <= 0.1f) {
            group->setAlpha(0);
            m_Fading = true;
        }
    }
}

}  // namespace vq::app::task_runner
