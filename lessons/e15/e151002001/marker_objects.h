#pragma once

#include "engine/engine.h"

namespace vq::app::e151002001 {

/// What the globe and the map share: while the orbit camera follows the marker, two fingers spreading apart zoom the
/// object between `minDistance` and `maxDistance` times its size. Each touch of a frame counts, so a pinch counts
/// twice. Once the marker is lost the object is shown at its own size.
class TouchZoom : public Component {
public:
    float distance = 1, minDistance = 0.5f, maxDistance = 2;
    bool isStart = false;

protected:
    void wake() override;
    void update() override;
    /// The one-finger rule, for the one touch there is.
    virtual void oneFinger(const Touch& touch) = 0;
    /// After the touches, before the zoom is applied.
    virtual void follow() = 0;
    /// While the marker is lost.
    virtual void untracked() {}

    float touchSpeed = 1;

private:
    float disSmooth = 1, disVelocity = 0;
};

/// Turns the globe about its tilted axis with one finger; two zoom it.
class ObjectRotateZoom : public TouchZoom {
public:
    float xSpeed = 4;
    float smoothTime = 1;  ///< seconds
    float x = 100;         ///< the wanted turn in degrees

    void RotateZoomStart();
    void RotateZoomStop() { isStart = false; }

private:
    void wake() override;
    void oneFinger(const Touch& touch) override;
    void follow() override;

    float xSmooth = 0, xVelocity = 0;

    VQ_EXPOSE(ObjectRotateZoom, xSpeed, smoothTime, x, distance, minDistance, maxDistance, RotateZoomStart,
              RotateZoomStop)
};

/// Slides the map with one finger within half a unit of its centre; two zoom it.
class ObjectPanningZoom : public TouchZoom {
public:
    float panningX = 0, panningY = 0;  ///< this frame's wanted step

    void PanningZoomStart();
    void PanningZoomStop();

private:
    void oneFinger(const Touch& touch) override;
    void follow() override;
    void untracked() override { node().setLocalPosition(Vec3::zero); }

    float panningSmoothX = 0, panningSmoothY = 0, panningVelocityX = 0, panningVelocityY = 0;

    VQ_EXPOSE(ObjectPanningZoom, distance, minDistance, maxDistance, PanningZoomStart, PanningZoomStop)
};

/// Lays rows of latitude and longitude lines from two templates, once, on the first frame.
class LatitudeLongitudeLineCreate : public Component {
public:
    int latitudeCount = 0, longitudeCount = 0;
    Ref<Node> latitudePrefab, longitudePrefab;

private:
    void start() override;

    VQ_EXPOSE(LatitudeLongitudeLineCreate, latitudeCount, longitudeCount, latitudePrefab, longitudePrefab)
};

/// Keeps a world canvas turned to the orbit camera, its readable side towards it.
class CanvasUILookAt : public Component {
    void lateUpdate() override;

    VQ_EXPOSE(CanvasUILookAt)
};

/// A 3D object with a collider that acts as a button.
class ObjectButtonEvent : public Component, public PointerClickHandler {
public:
    Event<> OnClickEvent;
    bool clickable = true;  ///< not consulted

private:
    void onPointerClick(PointerEvent&) override { OnClickEvent(); }

    VQ_EXPOSE(ObjectButtonEvent, OnClickEvent, clickable)
};

}  // namespace vq::app::e151002001
