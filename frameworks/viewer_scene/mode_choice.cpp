/*
 * Handles one pick between the screen and the stereo viewer. Waking caches the managers and may
 * reset the global flags, starting hides a locking panel, and every pick runs through `choose`,
 * which locks, writes the VR flag and then fades.
 */
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::viewer_scene {

void ModeChoice::wake() {
    m_ScreenFadeManager = ScreenFadeManager::Instance();
    m_SoundManager = SoundManager::Instance();
    // The managers are cached before this return, so a subclass that clears no flags still has
    // them.
    if (!clearsFlags()) return;
    const ViewerLesson& lesson = ViewerLesson::current();
    if (lesson.choiceClearsVRMode) *GlobalVariable::gbIsVRMode = false;
    if (lesson.choiceClearsBegun) *GlobalVariable::gbIsBeginning = false;
}

void ModeChoice::start() {
    // Hidden here so that showing it in `choose` can act as the lock; the other locks leave the
    // panel's visibility alone.
    if (lock == ChoiceLock::ShowPanel && m_Panel) m_Panel->hide();
}

void ModeChoice::choose(bool stereo) {
    if (clicks) {
        if (!m_SoundManager) m_SoundManager = SoundManager::Instance();
        if (m_SoundManager) SoundManager::play(m_SoundManager->btnSnd);
    }
    switch (lock) {
        case ChoiceLock::Buttons:
            for (const Ref<Node> each : m_buttons) {
                // Empty entries and nodes without a Button are skipped.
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
    if (!m_ScreenFadeManager) m_ScreenFadeManager = ScreenFadeManager::Instance();
    const Ref<ScreenFadeManager> manager = m_ScreenFadeManager;
    // By now the lock and the VR flag are already set; only the fade is skipped.
    if (!manager) return logError("Stereo viewer: no fade manager in the intro");
    // `SelectMode(2)` arrives as true and fades to `modeVR`; 0 fades to `mode3D`.
    manager->FadeOut(stereo ? lesson.modeVR : lesson.mode3D);
    if (stereo ? lesson.choiceSwitchesVR : lesson.choiceSwitches3D) manager->ChooseMode();
}

}  // namespace vq::app::viewer_scene
