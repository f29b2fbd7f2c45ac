#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// The strength of every glow: from 0 to 1 and back in π / `speed` seconds.
float glowPulse(float speed = 3);
/// The nearest collider under the pointer, seen by the main camera or by the one given.
RayHit castPointerRay(Ref<Camera> camera = {});

/// Makes a 3D object pressable, and lets a second one pulse to point it out.
class ObjectTouch : public Component {
public:
    Ref<Node> Obj_Glow;
    Color tarGetColor = Color::clear;  ///< at the pulse's peak
    bool isButtonEnabled = false;
    bool isGlowEffect = false;

    // Where lessons differ; templates.yaml has the usual sets.
    float glowSpeed = 3;
    bool glowsAlpha = false;           ///< the opacity pulses too
    bool pressNeedsButton = true;      ///< false reports presses whatever `isButtonEnabled` says
    bool glowNeedsButton = true;       ///< the pulse stands still while presses are off
    bool glowsBeforePress = false;     ///< else a press elsewhere skips that frame's pulse
    bool keepsColorAtRunGlow = false;  ///< `StopGlow` restores the colour found then, not the one found on waking
    bool glowSwitchesButton = false;   ///< `RunGlow` and `StopGlow` also switch presses
    bool logsEveryPulse = false;
    bool glowsInPhysicsStep = false;  ///< the pulse runs in the physics step, and only the press every frame
    bool blockedByUi = false;         ///< a press on a button or panel of a canvas does not reach it
    /// Picks through this camera while it exists, else through the main one.
    Ref<Camera> rayCamera;

    /// Replaces the listener, which gets the object's name.
    void AddClickListener(Callback<String> listener) { clickListener = listener; }
    void RemoveClickListener() { clickListener = {}; }
    void SetButtonEnable(bool isEnabled) { isButtonEnabled = isEnabled; }
    void Reset() { isButtonEnabled = false; }
    void SetRayCamera(Ref<Camera> camera) { rayCamera = camera; }
    void RunGlow();
    void StopGlow();
    /// Glows and takes presses, or does neither.
    void SetGlowAndPress(bool on) {
        on ? RunGlow() : StopGlow();
        SetButtonEnable(on);
    }

    static Ref<Node> GetChild(Ref<Node> parent, const String& path) { return parent->find(path); }

protected:
    void wake() override;

private:
    void update() override;
    void physicsStep() override;
    Ref<Node> ReturnClickedObject(RayHit& hit) const;
    /// False if the pointer went down on something else.
    bool reportPress();
    void pulse();
    Shared<Material> glowMaterial() const { return Obj_Glow->get<Renderer>()->material(); }

    Color originColor = Color::clear;
    Callback<String> clickListener;

    VQ_EXPOSE(ObjectTouch, Obj_Glow, tarGetColor, glowSpeed, glowsAlpha, pressNeedsButton, glowNeedsButton,
              glowsBeforePress, keepsColorAtRunGlow, glowSwitchesButton, logsEveryPulse, glowsInPhysicsStep,
              blockedByUi, SetButtonEnable, RunGlow, StopGlow)
};

/// Latches a click on a button until the lesson clears it.
class ClickHendler : public Component, public PointerClickHandler {
public:
    Ref<Node> ClickObj;
    Color ObjColor;  ///< of the button's image at rest
    bool Click = false;

    void onPointerClick(PointerEvent& event) override;

private:
    void wake() override { ObjColor = ClickObj->get<Image>()->color; }

    VQ_EXPOSE(ClickHendler, ClickObj)
};

/// Reports the pointer's height on the screen, in pixels, while it is held and when it is released.
class GazeTouch : public Component {
public:
    void SetUpListener(Callback<float> listener) { upListener = listener; }
    void SetMoveListener(Callback<float> listener) { moveListener = listener; }

private:
    void update() override;
    void SetTouchUp(float yPos) { upListener(yPos); }
    void SetTouchMove(float yPos) { moveListener(yPos); }

    Callback<float> upListener, moveListener;

    VQ_EXPOSE(GazeTouch)
};

}  // namespace vq::app::state_lesson
