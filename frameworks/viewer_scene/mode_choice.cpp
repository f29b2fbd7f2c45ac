#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::viewer_scene {

void ModeChoice::wake() {
    if (!clearsFlags()) return;
    const ViewerLesson& lesson = ViewerLesson::current();
    if (lesson.choiceClearsVRMode) *GlobalVariable::gbIsVRMode = false;
    if (lesson.choiceClearsBegun) *GlobalVariable::gbIsBeginning = false;
}

void ModeChoice::start() {
    if (lock == ChoiceLock::ShowPanel && m_Panel) m_Panel->hide();
}

void ModeChoice::choose(bool stereo) {
    if (clicks) {
        if (const Ref<SoundManager> sounds = SoundManager::Instance()) SoundManager::play(sounds->btnSnd);
    }
    switch (lock) {
        case ChoiceLock::Buttons:
            for (const Ref<Node> each : m_buttons) {
                if (const Ref<Button> button = each ? each->get<Button>() : nullptr) button->setInteractable(false);
            }
            break;
        case ChoiceLock::ShowPanel:
            if (m_Panel) m_Panel->show();
            break;
        case ChoiceLock::PanelCatchesClicks:
            if (const Ref<Image> image = m_Panel ? m_Panel->get<Image>() : nullptr) image->raycastTarget = true;
            break;
        case ChoiceLock::None: break;
    }
    // A screen choice after an earlier viewer run must not keep the viewer.
    *GlobalVariable::gbIsVRMode = stereo;
    const ViewerLesson& lesson = ViewerLesson::current();
    const Ref<ScreenFadeManager> manager = ScreenFadeManager::Instance();
    if (!manager) return logError("Stereo viewer: no fade manager in the intro");
    manager->FadeOut(stereo ? lesson.modeVR : lesson.mode3D);
    if (stereo ? lesson.choiceSwitchesVR : lesson.choiceSwitches3D) manager->ChooseMode();
}

}  // namespace vq::app::viewer_scene
