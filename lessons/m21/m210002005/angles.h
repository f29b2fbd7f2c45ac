#pragma once

#include "lessons/m21/m210002005/main_manager.h"

namespace vq::app::m210002005 {

/// Turns a pointer at the globe's centre toward the place in the middle of the view.
class ViewPointer_m210002005 : public Component {
public:
    float Radius = 1;  ///< of the globe, centred on this node

private:
    void update() override;

    VQ_EXPOSE(ViewPointer_m210002005, Radius)
};

/// What both angle displays share: picking the place that `Target` points at, the marker there and the radius to the
/// equator below it.
class AngleDisplay : public Component {
public:
    Ref<LineRenderer> Line_1;  ///< from the equator below the place to the centre; its parent shows with the display
    Ref<Node> Point;
    Ref<Node> Target;  ///< its forward picks the place
    Ref<Node> ReticlePointer;
    Ref<Node> AngleUI;
    Ref<Collider> Collider;  ///< the globe's
    Ref<Text> AngleLabel;    ///< its parent shows with the display
    float Radius = 1;
    float ZeroY = 0.18f;  ///< world height of the equator plane
    Vec3 LookPos;
    Event<> ActiveEvent;
    Vec3 center_pos{0, 1.2f, 0};

    void Clear();

protected:
    /// The display's own objects, beside the marker, the radius and the label's holder.
    virtual Nodes ownParts() const = 0;
    virtual bool modeOn() const = 0;
    virtual void setMode(bool on) = 0;
    /// A hit along the pick ray: whether it picks the place, cancels the pick, or neither.
    virtual void examine(const RayHit& hit, bool& picked) = 0;
    virtual void showAngle() = 0;
    virtual void beforePicking() {}

    void modeOnNow();
    void modeOffNow();
    void showReticle(bool shown);

private:
    void onEnable() override;
    void update() override;
    void showDisplay(bool shown);

    Ref<Graphic> reticle;

    VQ_EXPOSE(AngleDisplay, Line_1, Point, Target, ReticlePointer, AngleUI, Collider, AngleLabel, Radius, ZeroY,
              LookPos, ActiveEvent, center_pos, Clear)
};

/// The latitude of the pointed place, as the angle between its radius and the equator plane.
class ShowLatitudeManager_m210002005 : public AngleDisplay {
public:
    Ref<LineRenderer> Line;    ///< the meridian arc, in its own space
    Ref<LineRenderer> Line_2;  ///< from the place to the centre
    Ref<LineRenderer> Line2;   ///< the equator plane's radius toward the place
    Ref<Node> Lat30, Lat60, Lat30_2, Lat60_2;
    Ref<Text> LatitudeLabel;
    float RealRadius = 1;  ///< of `Line2`
    int Offset = 0;        ///< taken from every latitude but 0
    int InitY = 90;        ///< of the upward pole
    List<Vec3> positions;
    float delta = -0.1f;                                                               ///< radians an arc step
    float show_time_30 = 0, show_time_60 = 0, show_time_30_2 = 0, show_time_60_2 = 0;  ///< seconds
    float pre_latitude = 0;
    bool mode_latitude = false;

    void SetModeLatitude() { modeOnNow(); }
    void DisableModeLatitude() { modeOffNow(); }

private:
    Nodes ownParts() const override;
    bool modeOn() const override { return mode_latitude; }
    void setMode(bool on) override { mode_latitude = on; }
    void examine(const RayHit& hit, bool& picked) override;
    void showAngle() override;
    void beforePicking() override;

    VQ_EXPOSE(ShowLatitudeManager_m210002005, Line, Line_2, Line2, Lat30, Lat60, Lat30_2, Lat60_2, LatitudeLabel,
              RealRadius, Offset, InitY, delta, pre_latitude, mode_latitude, SetModeLatitude, DisableModeLatitude)
};

/// The longitude of the pointed place, as the arc of its parallel from the reference meridian.
class ShowLongtitudeManager_m210002005 : public AngleDisplay {
public:
    Ref<LineRenderer> Line;   ///< hidden while it runs
    Ref<LineRenderer> Line1;  ///< the parallel's arc, in the world
    Ref<LineRenderer> Line2;  ///< its parent turns toward the place's meridian
    Nodes ExceptColliders;    ///< a hit on one of these names cancels the pick
    Ref<Text> LongtitudeLabel;
    int InitX = 60;  ///< degrees
    bool mode_longtitude = false;

    void SetModeLongtitude() { modeOnNow(); }
    void DisableModeLongtitude() { modeOffNow(); }

    /// The parallel's arc between the reference meridian and the place's, for a place at model longitude `m`.
    static List<Vec3> parallelArc(Vec3 place, float m);
    /// The label's degrees and letter for a place at `theta` degrees round the vertical.
    static std::pair<int, const char*> longitudeOf(float theta, int initX);

private:
    Nodes ownParts() const override;
    bool modeOn() const override { return mode_longtitude; }
    void setMode(bool on) override { mode_longtitude = on; }
    void examine(const RayHit& hit, bool& picked) override;
    void showAngle() override;

    VQ_EXPOSE(ShowLongtitudeManager_m210002005, Line, Line1, Line2, ExceptColliders, LongtitudeLabel, InitX,
              mode_longtitude, SetModeLongtitude, DisableModeLongtitude)
};

/// Sorts by one coordinate; equal ones keep their order.
void sortKeepingOrder(std::vector<Vec3>& points, float Vec3::* key, bool descending);
/// The latitude label's number for a height `y` on a globe of `radius`.
int latitudeOf(float y, float radius, int initY, int offset);

}  // namespace vq::app::m210002005
