#pragma once

// The start of the VR lessons that open on a start canvas: the start button opens a popup that asks how to watch, in
// the stereo viewer or on the handheld screen that the device turns, and the lesson's own exit.
#include "frameworks/grade3_kit/vr_kit.h"

namespace vq::app::grade3_kit {

/// The start canvas and its mode popup. Item 0 of `modeButtons` chooses the viewer, item 1 the handheld view. A lesson
/// derives its copy and starts its content in `Set_NextScene`.
class DravikHotfix : public Component {
public:
    enum class Playstyle { Joystic = 0, Gyro = 1, Cardboard = 2 };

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

    VQ_EXPOSE(DravikHotfix, startButton, modeButtons, ModePopup, startCanvas, compInt, startButtonClicks,
              PlyButtonClickSound, Quit, ChooseCardboard, ChooseGyro)
};

}  // namespace vq::app::grade3_kit
