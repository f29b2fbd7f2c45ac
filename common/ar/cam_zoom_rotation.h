#pragma once

#include "common/ar/marker_object.h"
#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// On the orbit camera. It shows the content of the first marker found and follows the AR camera while that is
/// tracked. Once it is lost, one finger turns the view and two pan or zoom it.
class ArCamZoomRotation : public SingletonBase<ArCamZoomRotation> {
public:
    Ref<Camera> arCam;
    List<Ref<ArMarkerObject>> markerObjectBehaviour;
    Ref<ImageTarget> targetBehaviour;  ///< the marker whose content is shown
    Ref<CanvasGroup> arContentGroup;   ///< the controls shown with it
    Ref<Node> target;                  ///< the pivot; its local position is the pan
    float distance = 15, minDistance = 1, maxDistance = 60;
    float xSpeed = 10, ySpeed = 5;
    float panningX_Speed = 2, panningY_Speed = 2;
    float x = 0, y = 0;                          ///< wanted heading and elevation in degrees
    float smoothTime = 0.2f;                     ///< seconds
    Vec2 dummyClampX, dummyClampY, dummyClampZ;  ///< (minimum, maximum) of the pan
    bool IsClampedRotAngle = false;
    Vec2 clampedValueX, clampedValueY;  ///< (minimum, maximum) of `x` and `y`
    bool isTracking = false;
    bool isMarkerContentShow = false;
    /// In the free view on a screen narrower than 16:9 (a 4:3 tablet) the camera sees as wide as on a 16:9 screen,
    /// reaching further up and down, for content laid out from side to side; while it follows the marker it sees as
    /// the device's camera does, so that the content stays on the printed card.
    bool freeViewKeepsWidth = false;
    Event<Ref<ImageTarget>> imageTargetEvent;  ///< the marker shown, or none when its content is closed

    /// The camera glides to this view; the pivot jumps.
    void CamMove(float _dis, float _x, float _y, Vec3 _dummy);
    void CameraInforChage(int _x, int _y);
    void CameraInforChage(int _x, int _y, float dis, float min, float max);
    void CameraInforChage(int _x, int _y, float dis, float min, float max, Vec3 panLimits);
    void OnClickARContentClose();
    /// The replay control: closes the content and has the tracker search anew, so that a marker still in view opens
    /// its content again from the beginning.
    void OnClickARContentReplay();
    void OnTrackableStateChanged();
    static float ClampMoveX(float value, float min, float max) { return clamp(value, min, max); }
    static float ClampMoveY(float value, float min, float max) { return clamp(value, min, max); }
    static float ClampMoveZ(float value, float min, float max) { return clamp(value, min, max); }

protected:
    /// Where the pivot glides once the shown marker is lost: the marker object's start point. None leaves the pivot
    /// where it is, and panning off.
    virtual Ref<Node> pivotHome(ArMarkerObject& object) { return object.startTargetPoint; }
    /// The shown marker was found again or lost; `isTracking` says which.
    virtual void shownTrackingChanged() {}
    /// Each frame, before the camera follows the marker or the fingers: what a lesson's own views change.
    virtual void viewRules() {}

private:
    /// A value that trails the wanted one.
    struct Damped {
        float value = 0, velocity = 0;
    };

    void wake() override;
    void onDestroy() override;
    void lateUpdate() override;
    List<Ref<ArMarkerObject>> objectsOf(Ref<ImageTarget> marker) const;
    void showContentOf(Ref<ImageTarget> marker);
    void returnPivot();
    void SetCameraInfor(const ArMarkerObject& armarker);
    void setPanLimits(Vec3 limits);
    void CameraMoveToAR();
    void readGesture();
    void pan();
    void orbit();

    List<Ref<ImageTarget>> hashSetTargetBehaviour;
    Ref<Camera> _isCam;
    float touchSpeed = 1;
    float objectMarkerMoveTime = 0;     ///< seconds of the current follow step
    bool isMarkerFreeTracking = false;  // the pivot is home and may be panned
    Vec2 panning_;                      // this frame's wanted step
    Damped panX_, panY_, distance_, heading_, elevation_;

    VQ_EXPOSE(ArCamZoomRotation, arCam, markerObjectBehaviour, arContentGroup, target, distance, minDistance,
              maxDistance, xSpeed, ySpeed, panningX_Speed, panningY_Speed, x, y, smoothTime, dummyClampX, dummyClampY,
              dummyClampZ, IsClampedRotAngle, clampedValueX, clampedValueY, isTracking, freeViewKeepsWidth,
              imageTargetEvent, OnClickARContentClose, OnClickARContentReplay)
};

}  // namespace vq::app
