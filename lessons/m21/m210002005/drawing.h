#pragma once

#include "lessons/m21/m210002005/main_manager.h"

namespace vq::app::m210002005 {

/// A marked point of a parallel or a meridian; lit once the view has passed over it.
class DrawPoint_m210002005 : public Component {
public:
    int Index = -1;  ///< 0, 1 or 2 along its line; 1 is the middle
    Ref<MeshRenderer> Rend;

    bool IsOn() const { return is_on; }
    void SetOn(Shared<Material> material);
    void SetOff(Shared<Material> material);
    /// A nudge, when the point is pointed at while the other line is being drawn.
    void Moving();

private:
    void start() override;

    Ref<Collider> col;
    Ref<Animator> animator;
    bool is_on = false;

    VQ_EXPOSE(DrawPoint_m210002005, Index, Rend, IsOn, Moving)
};

/// Two lines of three points each: lighting two neighbours draws the stretch between them, all three the whole line.
/// A line in progress is cleared after `TimeLimit` seconds without a new point.
class PointLineDrawer : public Component {
public:
    Ref<LineRenderer> Line1_1, Line1_2;  ///< the first line's stretches: points 0–1 and 1–2
    Ref<LineRenderer> Line2_1, Line2_2;  ///< the second line's
    Ref<AudioSource> SuccessSound;
    Event<> ActiveEvent;
    List<Shared<Material>> PointMaterials;  ///< unlit, lit
    List<Ref<DrawPoint_m210002005>> DrawPoints1, DrawPoints2;
    float TimeLimit = 10;  ///< seconds

    void DrawResetAll();
    void DrawReset(int group);
    void ShowSuccessLine1() { showSuccess(0); }
    void ShowSuccessLine2() { showSuccess(1); }
    int currentGroup() const { return current_point_group; }

protected:
    /// The full line of a group, whose points the stretches are cut from.
    virtual Ref<LineRenderer> fullLine(int group) const = 0;
    /// World x along a parallel, y along a meridian.
    virtual float coordinate(Vec3 point) const = 0;
    /// Parallels sort a stretch by x; meridians keep the stored order.
    virtual bool sortsStretch() const = 0;
    void drawStretch(Ref<LineRenderer> line, float from, float to);

private:
    void onEnable() override;
    void update() override;
    bool visit(int group, Node& hit);
    void showSuccess(int group);
    List<Ref<DrawPoint_m210002005>>& points(int group) { return group == 0 ? DrawPoints1 : DrawPoints2; }
    Ref<LineRenderer> stretch(int group, int which) const {
        return group == 0 ? (which == 0 ? Line1_1 : Line1_2) : (which == 0 ? Line2_1 : Line2_2);
    }

    float wait_time = 0;
    int current_point_group = -1;
    bool is_drawing = false;

    VQ_EXPOSE(PointLineDrawer, Line1_1, Line1_2, Line2_1, Line2_2, SuccessSound, ActiveEvent, PointMaterials,
              DrawPoints1, DrawPoints2, TimeLimit, DrawResetAll, DrawReset, ShowSuccessLine1, ShowSuccessLine2)
};

/// Draws the parallels of 30° and 60°.
class DrawLatitudeManager_m210002005 : public PointLineDrawer {
public:
    Ref<LineRenderer> LatitudeLine_30, LatitudeLine_60;

    void DrawLatitude(Ref<LineRenderer> line, float from, float to) { drawStretch(line, from, to); }

private:
    Ref<LineRenderer> fullLine(int group) const override { return group == 0 ? LatitudeLine_30 : LatitudeLine_60; }
    float coordinate(Vec3 point) const override { return point.x; }
    bool sortsStretch() const override { return true; }

    VQ_EXPOSE(DrawLatitudeManager_m210002005, LatitudeLine_30, LatitudeLine_60)
};

/// Draws two meridians.
class DrawLongtitudeManager_m210002005 : public PointLineDrawer {
public:
    Ref<LineRenderer> LongtitudeLine1, LongtitudeLine2;

    void DrawLongtitude(Ref<LineRenderer> line, float from, float to) { drawStretch(line, from, to); }

private:
    Ref<LineRenderer> fullLine(int group) const override { return group == 0 ? LongtitudeLine1 : LongtitudeLine2; }
    float coordinate(Vec3 point) const override { return point.y; }
    bool sortsStretch() const override { return false; }

    VQ_EXPOSE(DrawLongtitudeManager_m210002005, LongtitudeLine1, LongtitudeLine2)
};

}  // namespace vq::app::m210002005
