#pragma once

#include "engine/engine.h"

namespace vq::app {

/// The reticle's ring, on a filled image. It shows how far the input module's dwell has come.
class GazeSlider : public Component {
public:
    /// Takes its image when it starts, rather than when it wakes; a fill asked for before then shows nothing.
    bool setUpAtStart = false;

    void FillStart();
    /// The ring empties in the next frame.
    void FillStop() { gazedAt = false; }
    float amount() const { return fillImage->fillAmount(); }
    void setAmount(float amount) { fillImage->setFillAmount(amount); }

    Ref<Image> fillImage;  ///< its own node's, once it is set up

private:
    void wake() override;
    void start() override;
    void setUp();
    Routine followDwell();

    bool init = false;
    bool gazedAt = false;
    RoutineHandle filling_;

    VQ_EXPOSE(GazeSlider, setUpAtStart, FillStart, FillStop)
};

/// Fills its own image during a dwell. Bind the two operations to the button's pointer enter and exit.
class GazeButton : public Component {
public:
    void VizoOn() { restart(true); }
    void VizoOff() { restart(false); }

private:
    void wake() override { restart(false); }
    void update() override;
    void restart(bool gazed);

    bool gazeStatus = false;

    VQ_EXPOSE(GazeButton, VizoOn, VizoOff)
};

}  // namespace vq::app
