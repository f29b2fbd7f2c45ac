/*
 * Leads a lesson from its opening screen to its content, with stereo rendering on or off to suit
 * the chosen view. In `ModePopupStart`, waking turns stereo off and wires the buttons; a mode
 * button then goes through `Set_Mode`, which stores the choice, clears the start screen and hands
 * over to `Set_NextScene`. `ViewChooser` hides the rig at its start and brings it back in
 * `getOut`, which both of its modes share. The handheld path runs in a single call, while the
 * viewer's path spreads its steps over `after` timers.
 */
#include "frameworks/grade3_kit/lesson_start.h"

namespace vq::app::grade3_kit {

void ModePopupStart::wake() {
    // Stereo may still be on from whatever ran before, so it is turned off before a mode is
    // chosen.
    run(Set_XR(false));
    if (startButton) {
        startButton->onClick.add({this, [this] {
                                      if (startButtonClicks) PlyButtonClickSound();
                                      if (ModePopup) ModePopup->show();
                                  }});
    }
    // The list may be short or hold empty entries; such an item is left unwired and the other one
    // still works.
    if (modeButtons.size() > 0 && modeButtons[0]) modeButtons[0]->onClick.add({this, [this] { ChooseCardboard(); }});
    if (modeButtons.size() > 1 && modeButtons[1]) modeButtons[1]->onClick.add({this, [this] { ChooseGyro(); }});
    if (startCanvas) startCanvas->show();
}

Routine ModePopupStart::Set_XR(bool _isOn) {
    Stereo::loadDevice(_isOn ? "cardboard" : "None");
    co_await nextFrame();
    Stereo::setEnabled(_isOn);
}

void ModePopupStart::PlyButtonClickSound() { SoundManager::Play(ButtonClickSoundExtension::ButtonClickSoundClipName); }

void ModePopupStart::Set_Mode(Playstyle style) {
    PlyButtonClickSound();
    playStyle = style;
    // Nothing in this class shows this node again, so a lesson whose content relies on it has to
    // show it in its own `Set_NextScene`.
    if (const Ref<Node> events = findNode("EventSystem")) events->hide();
    if (ModePopup) ModePopup->hide();
    if (startCanvas) startCanvas->hide();
    Set_NextScene();
}

void ModePopupStart::Set_NextScene() {
    // The other styles need nothing here because `wake` already turned stereo off. An override
    // that skips this version has to run `Set_XR(true)` itself for the viewer.
    if (playStyle == Playstyle::Cardboard) run(Set_XR(true));
}

void ModePopupStart::Quit() { exitByMarkersNow(); }

void ViewChooser::wake() { Stereo::setEnabled(false); }

void ViewChooser::start() {
    if (UI_Canvas) UI_Canvas->hide();
    for (const Ref<Node> object : VRComponents) {
        if (object) object->hide();
    }
    setGazeMarkShown(false);
}

// Switches the components and not their nodes, so `Gaze` and `Fill` stay active or hidden as they
// were.
void ViewChooser::setGazeMarkShown(bool shown) {
    if (Gaze) {
        if (const Ref<Image> image = Gaze->get<Image>()) image->setEnabled(shown);
    }
    if (Fill) {
        if (const Ref<Image> image = Fill->get<Image>()) image->setEnabled(shown);
        if (const Ref<video_lobby::VR_GazeControl> circle = Fill->get<video_lobby::VR_GazeControl>()) {
            circle->setEnabled(shown);
        }
    }
}

void ViewChooser::GetScreen() {
    if (C1) C1->hide();
    if (C2) C2->show();
}

void ViewChooser::getOut() {
    if (ESystem01) ESystem01->hide();
    for (const Ref<Node> object : VRComponents) {
        if (object) object->show();
    }
    setGazeMarkShown(true);
    if (UI_Canvas) UI_Canvas->show();
    if (const Ref<ComponentInit> wiring = Component ? Component->get<ComponentInit>() : Ref<ComponentInit>()) {
        wiring->InitComponent();
        wiring->StopEventSystem();
    }
}

void ViewChooser::Active3D() {
    isHMD = false;
    if (C2) C2->hide();
    getOut();
    StartLesson();
    if (BlackCanvas) BlackCanvas->hide();
}

void ViewChooser::after(float seconds, Callback<> step) {
    // The class has a node field named `Component`, so the base type needs its namespace here.
    stream = TimerStream::Create(Ref<vq::Component>(*this));
    stream->Add(seconds, {this, [step = std::move(step)](int) { step(); }});
    stream->Start();
}

// Counted from the call: at 0 s the darkening clip, the rig and the device load; at 0.5 s `C2`
// goes and stereo comes on; at 1 s the clearing clip and the lesson start; at 2 s `BlackCanvas` is
// hidden, which leaves that clip a second to play.
void ViewChooser::ActiveHMD() {
    isHMD = true;
    const Ref<ClipPlayer> fade = BlackScreen ? BlackScreen->get<ClipPlayer>() : Ref<ClipPlayer>();
    if (fade) fade->play();
    if (const Ref<ComponentInit> wiring = Component ? Component->get<ComponentInit>() : Ref<ComponentInit>()) {
        // Comes before `getOut`, so that its call to `InitComponent` finds the mode already set.
        wiring->SetModeHMD(true);
    }
    getOut();
    if (Gaze && hmdGazeScale > 0) Gaze->setLocalScale(Vec3(hmdGazeScale, hmdGazeScale, hmdGazeScale));
    Stereo::loadDevice("Velloc");
    after(0.5f, [this] {
        if (C2) C2->hide();
        Stereo::setEnabled(true);
        after(0.5f, [this] {
            if (const Ref<ClipPlayer> fade = BlackScreen ? BlackScreen->get<ClipPlayer>() : Ref<ClipPlayer>()) {
                fade->play("BlackScreen_Out");
            }
            StartLesson();
            after(1, [this] {
                if (BlackCanvas) BlackCanvas->hide();
            });
        });
    });
}

}  // namespace vq::app::grade3_kit
