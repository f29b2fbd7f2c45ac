#pragma once

#include "engine/physics/handlers.h"
#include "lessons/c00/c000300108/riverside.h"

/// The riverside's water: the drift over the waterfall, the under-water view, wading, and the moving water and sky.
namespace vq::app::c000300108 {

/// What is carried over the waterfall: announced, it drifts over the edge; at the impact the screen turns red, a
/// narration follows and then the popup.
class waveMoving : public Component, public TriggerHandler {
public:
    Ref<Node> waveMovingPoint;
    Ref<Image> image;  ///< turns red at the impact
    Ref<Node> sharp4Popup;
    bool oneTime = true;  ///< the impact has not come yet
    bool falldowntrue = false;
    Ref<Node> boomposition;  ///< its collider reaching this trigger is the impact on the tablet
    List<Ref<Node>> path;    ///< the edge, then the end of the drift

    void FalldownOn();
    Routine Co_WaterFallDown();
    void OnPopUP();
    /// The red flash, then the narration that opens the popup.
    void impact();
    void onTriggerEnter(Ref<Collider> other) override;

private:
    void start() override;

    VQ_EXPOSE(waveMoving, waveMovingPoint, image, sharp4Popup, oneTime, boomposition, path, FalldownOn, OnPopUP)
};

class InteractDeepWater;

/// The fall into the deep pool, the same in both ways of playing: the camera drops and tilts, the screen flashes
/// dark, the under-water view opens and the walk is taken away.
class Frax_DeepWaterEvent : public Component, public TriggerHandler {
public:
    Ref<Node> player, playerCamera, joystick, moveButton;
    Ref<Node> pos;  ///< where the camera drops to
    Ref<Image> fadeImg;
    Vec3 save_PlayerPosition, save_CameraPosition;
    Quat save_PlayerRotation, save_CameraRotation;
    Ref<Node> resetCameraPos;
    Ref<InteractDeepWater> deepWater;
    Ref<Collider> eventCol;

    void onTriggerEnter(Ref<Collider> other) override;
    Routine Co_DeepWaterNavi();
    Routine SafeDeepWaterNavi();
    Routine Co_SafeGroundNavi();
    Routine Co_WaterFallNavi();
    Routine FadeOutIn();

private:
    void start() override;

    VQ_EXPOSE(Frax_DeepWaterEvent, player, playerCamera, joystick, moveButton, pos, fadeImg, resetCameraPos, eventCol)
};

/// While its object is shown the riverside is under water: the light and fog, the sinking sounds, and a popup
/// after the narration.
class Frax_HowUnderWater : public Component {
public:
    Ref<Node> childpopup;

    void ChildPopUpOn();
    void BGMExit();

private:
    void onEnable() override;
    void onDisable() override;
    Routine sounds();

    RoutineHandle sounds_;

    VQ_EXPOSE(Frax_HowUnderWater, childpopup, ChildPopUpOn, BGMExit)
};

/// Puts the wading clip on the footsteps while the player is in its water, and the footwear's back after.
class Frax_IntheWater : public Component, public TriggerHandler {
public:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_IntheWater)
};

/// Scrolls the water's two texture offsets.
class StandardWater : public Component {
public:
    Vec2 currentSpeed, altCurrentSpeed;
    float offsetX = 0, offsetY = 0, altOffsetX = 0, altOffsetY = 0;

private:
    void start() override { renderer = node().get<Renderer>(); }
    void update() override;

    Ref<Renderer> renderer;

    VQ_EXPOSE(StandardWater, currentSpeed, altCurrentSpeed)
};

/// Scrolls its texture: a stream or a fall that keeps running.
class AnimatedUVs : public Component {
public:
    float speedY = 0.5f;
    float speedx = 0;
    float offsety = 0, offsetx = 0;

private:
    void start() override { rend = node().get<Renderer>(); }
    void update() override;

    Ref<Renderer> rend;

    VQ_EXPOSE(AnimatedUVs, speedY, speedx)
};

/// Turns the sky a degree a second.
class Frax_SkyboxRotation : public Component {
    void update() override;

    VQ_EXPOSE(Frax_SkyboxRotation)
};

/// Two eyelids that open from the middle of the view.
class Frax_BlinkEyes : public Component {
public:
    List<Ref<Node>> blinkFade;

    void Button_BlinkEyes();

private:
    void start() override { Button_BlinkEyes(); }

    VQ_EXPOSE(Frax_BlinkEyes, blinkFade, Button_BlinkEyes)
};

}  // namespace vq::app::c000300108
