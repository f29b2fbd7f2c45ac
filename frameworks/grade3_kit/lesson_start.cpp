#include "frameworks/grade3_kit/lesson_start.h"

namespace vq::app::grade3_kit {

void DravikHotfix::wake() {
    run(Set_XR(false));
    if (startButton) {
        startButton->onClick.add({this, [this] {
                                      if (startButtonClicks) PlyButtonClickSound();
                                      if (ModePopup) ModePopup->show();
                                  }});
    }
    if (modeButtons.size() > 0 && modeButtons[0]) modeButtons[0]->onClick.add({this, [this] { ChooseCardboard(); }});
    if (modeButtons.size() > 1 && modeButtons[1]) modeButtons[1]->onClick.add({this, [this] { ChooseGyro(); }});
    if (startCanvas) startCanvas->show();
}

Routine DravikHotfix::Set_XR(bool _isOn) {
    Stereo::loadDevice(_isOn ? "cardboard" : "None");
    co_await nextFrame();
    Stereo::setEnabled(_isOn);
}

void DravikHotfix::PlyButtonClickSound() { SoundManager::Play(ButtonClickSoundExtension::ButtonClickSoundClipName); }

void DravikHotfix::Set_Mode(Playstyle style) {
    PlyButtonClickSound();
    playStyle = style;
    if (const Ref<Node> events = findNode("EventSystem")) events->hide();
    if (ModePopup) ModePopup->hide();
    if (startCanvas) startCanvas->hide();
    Set_NextScene();
}

void DravikHotfix::Set_NextScene() {
    if (playStyle == Playstyle::Cardboard) run(Set_XR(true));
}

void DravikHotfix::Quit() { exitByMarkersNow(); }

}  // namespace vq::app::grade3_kit
