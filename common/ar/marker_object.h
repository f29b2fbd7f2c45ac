#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Follows a marker, and with `useTracking` drifts to the origin while that is lost.
class ArCamTargetDummy : public Component {
public:
    Ref<ImageTarget> targetBehaviour;
    Ref<Node> target;  ///< what it follows
    bool usePosition = false, useRotation = false, useScale = false;
    bool useTracking = false;
    bool isTracking = false;

    virtual void OnTrackableStateChanged();
    /// One follow step towards `target`.
    void PostionRotationScale();

protected:
    void wake() override;

private:
    void update() override;
    void onDestroy() override;

    VQ_EXPOSE(ArCamTargetDummy, targetBehaviour, target, usePosition, useRotation, useScale, useTracking)
};

/// A follower that carries the marker's content, and the free view in which that is shown once the marker is lost.
class ArMarkerObject : public ArCamTargetDummy {
public:
    Ref<Node> content;                            ///< hidden on waking
    Ref<Node> startTargetPoint;                   ///< its local position is the home of the camera's pivot
    float _x = 0, _y = 0;                         ///< orbit angles in degrees
    float _dis = 0, _minDis = 0, _maxDis = 0;     ///< camera distance and its limits
    float _dummyX = 0, _dummyY = 0, _dummyZ = 0;  ///< how far the pivot may be panned

    void ContentShow() { content->show(); }
    void ContentHide() { content->hide(); }

private:
    void wake() override;

    VQ_EXPOSE(ArMarkerObject, content, startTargetPoint, _x, _y, _dis, _minDis, _maxDis, _dummyX, _dummyY, _dummyZ,
              ContentShow, ContentHide)
};

}  // namespace vq::app
