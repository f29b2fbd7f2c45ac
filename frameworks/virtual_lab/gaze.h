#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// The lab's action button and back key.
using VRInput = ViewerInput;

/// Something the pupil uses by looking at it. A completed dwell and any pointer click on it raise
/// `OnReticleFullFilled`; with `canMouseClick` a second's rest raises `OnMouseClick`.
class VRInteractive : public Component {
public:
    bool canMouseClick = false;
    Events OnReticleEnter, OnReticleStay, OnReticleExit, OnReticleFullFilled, OnMouseClick, OnMouseDoubleClick,
        OnMouseUp, OnMouseDown;
    float autoClickTime = 1;  ///< seconds
    float clickTimerState = 0;
    bool clicked = false;
    bool fullFilled = false;
    bool isOver = false;

    void ReticleEnter();
    void ReticleStay() { OnReticleStay.raise(); }
    void ReticleExit();
    void ReticleFullFilled();
    void MouseClick();
    void MouseDoubleClick() { OnMouseDoubleClick.raise(); }
    void MouseUp() { OnMouseUp.raise(); }
    void MouseDown() { OnMouseDown.raise(); }
    void setAutoClickTime(float time) { autoClickTime = time; }

protected:
    void wake() override;
    void update() override;

    VQ_EXPOSE(VRInteractive, canMouseClick, OnReticleEnter, OnReticleStay, OnReticleExit, OnReticleFullFilled,
              OnMouseClick, OnMouseDoubleClick, OnMouseUp, OnMouseDown, ReticleEnter, ReticleStay, ReticleExit,
              ReticleFullFilled, MouseClick, MouseDoubleClick, MouseUp, MouseDown, setAutoClickTime)
};

class VRInteractiveItem : public VRInteractive {
    VQ_EXPOSE(VRInteractiveItem)
};

class VRInteractiveUI : public VRInteractive {
    VQ_EXPOSE(VRInteractiveUI)
};

/// The gaze mark: images that fill together over `timeToFilled` while the gaze rests on one object. In the stereo
/// layout its two dots sit one before each eye. Otherwise it stands just before what the gaze meets, as large in the
/// eye, and where it hangs before the camera when the gaze meets nothing: in the viewer both eyes see its dot on the
/// same spot of what they look at.
class Reticle : public Component {
public:
    bool isVR = false;
    List<Ref<Node>> m_Dots;
    List<Ref<Image>> m_Images;
    float timeToFilled = 3;  ///< seconds
    float reticleX = 150, reticleY = -20;
    Ref<VRInteractive> interactive;
    bool isFilled = false;
    bool filling = false;

    void Show();
    void Hide();
    void fillInTime(Ref<VRInteractive> item);
    virtual void fillInTime(Ref<EventTrigger>) {}
    virtual void stopFilling();
    /// Along the camera's line of sight to what the gaze meets this frame; 0 for nothing.
    void meets(float depth) { gazeDepth = depth; }

protected:
    void wake() override;
    void update() override;
    void lateUpdate() override;
    /// Grows the fill; true once it is full.
    bool growFill();
    void emptyImages();
    void SetReticlePosition();

    float gazeDepth = 0;
    struct Hanging {
        Vec3 place, scale;
    };
    std::optional<Hanging> atRest;  ///< before the camera, taken on the first frame

    VQ_EXPOSE(Reticle, isVR, m_Dots, m_Images, timeToFilled, reticleX, reticleY, Show, Hide)
};

/// Casts the gaze once a frame and tells the interactive objects when it comes and goes. Something that appears,
/// moves or wakes under a gaze held still is taken only once the gaze moves onto it (`GazeOnset`).
class VREyeRaycaster : public Component {
public:
    Event<RayHit> OnRaycasthit;
    Ref<Node> m_Camera;
    LayerMask m_ExclusionLayers = LayerMask::none();
    Ref<Reticle> m_Reticle;
    Ref<VRInput> m_VrInput;
    bool m_ShowDebugRay = false;
    float m_DebugRayLength = 5, m_DebugRayDuration = 1;
    float m_RayLength = 500;
    Ref<VRInteractive> m_CurrentInteractible, m_LastInteractible;

    Ref<VRInteractive> CurrentInteractible() const { return m_CurrentInteractible; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override { EyeRaycast(); }
    virtual void EyeRaycast();
    /// The gaze ray, through the right eye's dot in the stereo layout.
    Ray gazeRay(const Reticle* reticle) const;
    /// Tells the reticle the depth that the gaze meets, too.
    RayHit castGaze(Reticle* reticle);
    static void hideReticle(Reticle* reticle);

    GazeOnset onset_;

private:
    void HandleDown();
    void HandleUp();
    void HandleClick();
    void HandleDoubleClick();
    void exitLast();

    VQ_EXPOSE(VREyeRaycaster, m_Camera, m_ExclusionLayers, m_Reticle, m_VrInput, m_ShowDebugRay, m_DebugRayLength,
              m_DebugRayDuration, m_RayLength, CurrentInteractible)
};

/// The gaze mark of the web-bridge gaze: a full fill sends its trigger a pointer click.
class Reticle_WebBridge : public Reticle {
public:
    Ref<EventTrigger> curTrigger;

    void fillInTime(Ref<EventTrigger> _trigger) override;
    void stopFilling() override;

protected:
    void update() override;

    VQ_EXPOSE(Reticle_WebBridge)
};

/// The gaze as pointer events: it sends event triggers their enter and exit, and the reticle their click. While
/// `isFirst` is false it takes no trigger until the gaze has met a collider without one.
class VREyeRaycaster_WebBridge : public VREyeRaycaster {
public:
    Ref<Reticle_WebBridge> m_Reticle_WebBridge;
    bool isFirst = false;
    Ref<EventTrigger> curTrigger, lastTrigger;

protected:
    void EyeRaycast() override;

private:
    void DeactiveLastInteractible();

    VQ_EXPOSE(VREyeRaycaster_WebBridge, m_Reticle_WebBridge, isFirst)
};

}  // namespace vq::app::virtual_lab
