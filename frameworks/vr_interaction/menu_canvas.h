#pragma once

#include "engine/engine.h"

namespace vq::app::vr_interaction {

/// A menu that fades in before the viewer when the head tilts past an angle, and out when it comes back.
class TiltMenu : public Component {
public:
    Ref<Camera> uiCam;
    bool isShow = false;    ///< shown, or being shown
    bool isChange = false;  ///< a fade runs, and the head is not watched
    List<Ref<Image>> images;
    List<Ref<Text>> texts;
    List<Ref<Collider>> colliders;  ///< on only while it is fully shown
    float ShowAngle = 0;            ///< degrees of pitch, 0 to 360; looking down is positive
    float HideAngle = 0;
    float showDistance = 0;
    float hideDuration = 0;  ///< seconds
    float showDuration = 0;

    void Show();
    void Hide() { run(fade(false)); }
    /// At once, without a fade.
    void OnOff(bool isOn);

protected:
    virtual Ref<Node> viewer() const = 0;
    /// The seconds of a fade that one frame covers.
    virtual float fadeStep() const = 0;

private:
    void update() override;
    Routine fade(bool isIn);
    void setAlpha(float alpha);
    void enableColliders(bool isOn);

    VQ_EXPOSE(TiltMenu, uiCam, images, texts, colliders, ShowAngle, HideAngle, showDistance, hideDuration, showDuration,
              Show, Hide, OnOff)
};

/// Shows below 55 degrees down and hides above 45, whatever the scene says.
class UIMenuCanvas : public TiltMenu {
    void wake() override;
    Ref<Node> viewer() const override { return &uiCam->node(); }
    float fadeStep() const override { return Time::delta(); }

    VQ_EXPOSE(UIMenuCanvas)
};

/// Takes its angles from the scene, and fades out as it wakes.
class FadingMenuCanvas : public TiltMenu {
    void wake() override { Hide(); }
    Ref<Node> viewer() const override { return &uiCam->node(); }
    float fadeStep() const override { return Time::delta(); }

    VQ_EXPOSE(FadingMenuCanvas)
};

/// Takes its angles from the scene, and can find the viewer by name.
class UIMenuCanvasV2 : public TiltMenu {
public:
    Ref<Node> uiCamTrans;  ///< the viewer, unless there is a `uiCam`
    String cameraForceName;
    String transformForceName;
    Ref<Node> Anchor;

private:
    void wake() override;
    Ref<Node> viewer() const override { return uiCamTrans; }
    float fadeStep() const override { return Time::physicsStep(); }

    VQ_EXPOSE(UIMenuCanvasV2, uiCamTrans, cameraForceName, transformForceName, Anchor)
};

}  // namespace vq::app::vr_interaction
