#pragma once

#include "engine/xr/gaze_onset.h"
#include "lessons/c00/c000300108/riverside.h"

/// The riverside in the viewer: head tracking with the gaze ring, the world panels and the gaze buttons.
namespace vq::app::c000300108 {

/// Switches head tracking and the gaze ring together, and places the world panels before the pupil.
class Frax_VRManager : public UniqueComponent<Frax_VRManager, sceneSingleton> {
public:
    Ref<Node> ui_WorldCanvas, shoes_worldCanvasPos, canvasPos, playerCanvasPos;
    Ref<Node> circle;
    Ref<Node> Popup_Device_Performance_Low, _canvasSetting, _canvasMain;

    static Ref<Frax_VRManager> Inn() { return find(); }

    /// Off, the camera keeps the pose the lesson gives it.
    void Func_VRTracking(bool isOn);
    void Func_PlayerSetWorldCanvasTransfrom();
    void Func_ShoesSetWorldCanvasTransform();
    void Func_SetCanvasPopup();

    VQ_EXPOSE(Frax_VRManager, ui_WorldCanvas, shoes_worldCanvasPos, canvasPos, playerCanvasPos, circle,
              Popup_Device_Performance_Low, _canvasSetting, _canvasMain, Func_VRTracking,
              Func_PlayerSetWorldCanvasTransfrom, Func_ShoesSetWorldCanvasTransform, Func_SetCanvasPopup)
};

/// Turns tracking on or off when the scene has a viewer manager.
void vrTracking(bool isOn);

/// What a completed dwell on a gaze button does.
class Frax_VRInterface {
public:
    virtual ~Frax_VRInterface() = default;
    virtual void Func_VRUIEvent() = 0;
};

/// A gaze button: calls the riverside's handler of its number, and puts away what the choice answers (the call for
/// help, once the pupil chooses how to help).
class Frax_VRUIManager : public Component, public Frax_VRInterface {
public:
    int index = 0;
    Ref<Frax_UIEventManager> eventManager;
    List<Ref<Node>> hides;

    void Func_VRUIEvent() override;

    VQ_EXPOSE(Frax_VRUIManager, index, eventManager, hides, Func_VRUIEvent)
};

/// The viewer's pointer: a ray from the middle of the view. The ring fills while it rests on something that can be
/// used, and a full ring uses it. A target that came under a still gaze waits until the view moves onto it.
class Frax_RaycastHit : public Component {
public:
    int distanceOfRay = 20;
    RayHit hit;

private:
    void update() override;
    static bool isInteractive(const RayHit& hit);

    GazeOnset onset_;

    VQ_EXPOSE(Frax_RaycastHit, distanceOfRay)
};

}  // namespace vq::app::c000300108
