#pragma once

// The start of the VR lessons that open on a start canvas: the start button opens a popup that asks how to watch, in
// the stereo viewer or on the handheld screen that the device turns, and the lesson's own exit.
#include "frameworks/grade3_kit/vr_kit.h"

namespace vq::app::grade3_kit {

/// The start canvas and its mode popup. Item 0 of `modeButtons` chooses the viewer, item 1 the handheld view. A lesson
/// derives its copy and starts its content in `Set_NextScene`.
class ModePopupStart : public Component {
public:
    enum class Playstyle { Joystic = 0, Gyro = 1, Cardboard = 2, Foldview = Cardboard };

    Ref<Button> startButton;
    List<Ref<Button>> modeButtons;
    Ref<Node> ModePopup, startCanvas;
    Ref<ComponentInit> compInt;
    /// Whether the start button's click is heard before the popup opens.
    bool startButtonClicks = true;

    Playstyle PlayStyle() const { return playStyle; }
    void Set_Mode(Playstyle style);
    /// Loads the viewer's device, or none, then one frame later switches stereo rendering to match.
    Routine Set_XR(bool _isOn);
    /// The lesson's click sound.
    virtual void PlyButtonClickSound();
    /// Back to the catalogue if it launched the lesson, else the application quits.
    virtual void Quit();

protected:
    void wake() override;
    /// What the chosen mode starts, once the start screen is gone: here the viewer's stereo when it was chosen.
    virtual void Set_NextScene();

    Playstyle playStyle = Playstyle::Gyro;

private:
    void ChooseCardboard() { Set_Mode(Playstyle::Cardboard); }
    void ChooseGyro() { Set_Mode(Playstyle::Gyro); }

    VQ_EXPOSE(ModePopupStart, startButton, modeButtons, ModePopup, startCanvas, compInt, startButtonClicks,
              PlyButtonClickSound, Quit, ChooseCardboard, ChooseGyro)
};

/// The chooser between the handheld view and the viewer of the lessons that open on `C1`, with the fade to black of
/// `BlackScreen` (a clip player whose default clip darkens and whose "BlackScreen_Out" clears). `GetScreen` shows the
/// choice `C2`; `Active3D` and `ActiveHMD` show the lesson's rig, canvas and gaze mark and wire the gaze, then start
/// the lesson by `StartLesson`.
class ViewChooser : public Component {
public:
    Ref<Node> Gaze, Fill, UI_Canvas, C1, C2, Component, ESystem01, BlackScreen, BlackCanvas;
    List<Ref<Node>> VRComponents;
    /// The gaze mark's scale in the viewer; 0 leaves it as it is.
    float hmdGazeScale = 0;
    bool isHMD = false;

    void Active3D();
    void ActiveHMD();
    void GetScreen();
    void getOut();

protected:
    void wake() override;
    void start() override;
    /// The lesson's first state once the view is chosen.
    virtual void StartLesson() {}

private:
    void setGazeMarkShown(bool shown);
    /// One more step of the viewer's start, after `seconds`.
    void after(float seconds, Callback<> step);

    Shared<TimerStream> stream;

    VQ_EXPOSE(ViewChooser, Gaze, Fill, UI_Canvas, C1, C2, Component, ESystem01, BlackScreen, BlackCanvas, VRComponents,
              hmdGazeScale, Active3D, ActiveHMD, GetScreen)
};

}  // namespace vq::app::grade3_kit
