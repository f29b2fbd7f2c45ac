#pragma once

#include "common/media/c00030000_singleton.h"
#include "engine/engine.h"

/// Choosing by gaze: the ring before the eyes fills while the view's centre rests on a target and chooses it when full.
namespace vq::app::future_tech {

/// What the ring calls on the object it hits.
class c00030000_RayTarget {
public:
    virtual ~c00030000_RayTarget() = default;
    virtual void VizoOn() {}
    virtual void VizoOff() {}
    virtual void Run() = 0;
};

/// The layer on which the ring looks for targets.
int insideLayer();

/// The gaze ring on the camera rig. Only objects tagged "dummy2" on the layer "Inside" are chosen.
class c00030000_VRCircle : public c00030000_Singleton<c00030000_VRCircle> {
public:
    Ref<Image> imgCircle;
    Ref<Node> cameraMain;
    float sightTime = 2;  ///< seconds of dwell until a target is chosen
    bool vizoStatus = false;
    float vizoTimer = 0;
    Ref<Node> curHit;

    void VIZOOn();
    void VIZOOff();

    /// Sets the dwell of the scene's ring, if it has one.
    static void setSightTime(float seconds);

private:
    void physicsStep() override;
    void update() override;

    GazeOnset onset;

    VQ_EXPOSE(c00030000_VRCircle, imgCircle, cameraMain, sightTime)
};

/// Makes its object pulse while it is shown.
class c00030000_UISelectedFX : public Component {
public:
    float scaleValue = 1;

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(c00030000_UISelectedFX, scaleValue)
};

enum class Highlight { None, Material, Component };
/// When a button becomes choosable: as the scene data gives it (the hint shows at once), after `armDelay` seconds
/// on layer 0, never by itself (no enable step at all), or when its scene calls `ActiveBtn` (enabled on layer 0).
enum class Arming { SceneData, Delay, Untouched, OnCall };

/// Every button and choosable object of the series: waiting, then armed (layer "Inside", hint shown), then chosen once
/// (`isClicked`, layer 0, pressed look), after which `onPress` is raised, at once or after `pressDelay`.
class RayButton : public Component, public c00030000_RayTarget {
public:
    Highlight highlight = Highlight::Material;
    Shared<Material> outline_Mat;  ///< its float "_OutlineEnabled" draws the line
    Ref<Renderer> plate;           ///< without `outline_Mat`, its own copy of this renderer's material is used
    Ref<Outline> outline;
    Ref<Node> selectedFx;
    Ref<Node> initSprite;
    Ref<Node> selectedSprite;
    Arming arming = Arming::Delay;
    float armDelay = 0;          ///< seconds
    float pressDelay = 0.5f;     ///< seconds; 0 raises `onPress` in the same call
    String clip = "클릭01";      ///< played when chosen; empty plays nothing
    bool clearOnEnable = false;  ///< may be chosen again each time it is shown
    bool pressedLook = true;     ///< the chosen look and the outline switch off when chosen
    bool hideOnPress = false;    ///< it goes away when chosen
    bool isClicked = false;
    Event<> onPress;

    void VizoOn() override { setHighlighted(true); }
    void VizoOff() override { setHighlighted(false); }
    void Run() override;
    /// Makes it choosable now: the hint shows and the ring finds it.
    void ActiveBtn();
    /// Shows its resting look again after a wrong choice; it stays spent.
    void ClickDisable();

protected:
    void wake() override;
    void onEnable() override;
    void setHighlighted(bool on);
    virtual void pressed();

private:
    Routine arm();
    Routine DelayStart();

    VQ_EXPOSE(RayButton, highlight, outline_Mat, plate, outline, selectedFx, initSprite, selectedSprite, arming,
              armDelay, pressDelay, clip, clearOnEnable, pressedLook, hideOnPress, isClicked, onPress, Run, VizoOn,
              VizoOff, ActiveBtn, ClickDisable)
};

/// Leaves the lesson from any scene: releases the lesson's package and common object, then exits after 1.5 s.
class c00030000_ExitBtn : public Component, public c00030000_RayTarget {
public:
    Shared<Material> outline_Mat;
    Ref<Renderer> plate;  ///< without `outline_Mat`, its own copy of this renderer's material is used
    bool isClicked = false;

    void VizoOn() override;
    void VizoOff() override;
    void Run() override;

private:
    void wake() override;
    void onEnable() override { VizoOff(); }
    Routine release();

    VQ_EXPOSE(c00030000_ExitBtn, outline_Mat, plate, isClicked, Run)
};

}  // namespace vq::app::future_tech
