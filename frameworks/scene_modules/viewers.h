#pragma once

#include "frameworks/scene_modules/zoom.h"

namespace vq::app::scene_modules {

/// Shows the device camera on its node's raw image.
class PlayCamTexture : public Component {
    void onEnable() override { run("StartWebCam", StartWebCam()); }
    void onDisable() override;
    void update() override;
    Routine StartWebCam();

    Shared<DeviceCamera> webCamTexture;
    Ref<RawImage> rawImage;

    VQ_EXPOSE(PlayCamTexture)
};

/// A turntable of pictures on its node's image: a drag or a tap steps through them, a pinch zooms.
class Image2D_360 : public Component {
public:
    List<Shared<Texture>> spriteAtlas;  // named imageName_01, imageName_02, …
    String imageName;
    float MouseSpeed = 0, TouchSpeed = 0;  // pictures per frame of a drag

    float status() const { return Status; }
    /// Forwards it wraps before the last picture, which only a step back from the first shows.
    void setStatus(float position);

private:
    void wake() override;
    void onEnable() override;
    void update() override;
    void followTouches();
    void followMouse();
    void drag(float speed);
    void stepByTap();

    static constexpr ScaleValue scaleLimits{.max = 1, .min = 0.1f, .add = 0.01f};

    Ref<Image> image;
    float Status = 0;
    float oneClick = 0;  // the pointer's x at the last step of a drag
    float oldTouchValue = 0;
    bool statusm = false;  // a mouse drag is under way
    Vec2 oldPoint;         // where the press began

    VQ_EXPOSE(Image2D_360, spriteAtlas, imageName, MouseSpeed, TouchSpeed)
};

/// Turns a camera rig by dragging, within 85 degrees of level.
class CameraTouchMove : public Component {
public:
    Ref<Node> target;     // its own node when it is not set
    float Speed = 0.05f;  // degrees per pixel
    Ref<Node> obj;        // optional: kept before the main camera

private:
    void start() override;
    void update() override;
    void turn(Vec2 degrees);

    VQ_EXPOSE(CameraTouchMove, target, Speed, obj)
};

/// Pulses its child "Image", to invite a tap.
class HandAnimation : public Component {
    void wake() override { rectTransform = node().find("Image"); }
    void onEnable() override { run(HandEvent()); }
    Routine HandEvent();

    Ref<Node> rectTransform;

    VQ_EXPOSE(HandAnimation)
};

}  // namespace vq::app::scene_modules
