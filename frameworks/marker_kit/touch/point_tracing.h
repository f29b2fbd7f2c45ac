#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// A line traced through points in a fixed order: only the next point's collider is on, the line joins the points
/// reached, and its loose end follows whatever the pointer is over. Enabling it again starts over.
class PointTracer : public Component {
public:
    Ref<LineRenderer> m_objLine;
    List<Ref<Collider>> m_colPoint;  ///< in tracing order
    Ref<Camera> m_Camera;            ///< through which the pointer is cast
    int iStart = 0;                  ///< the points reached, and so the next one's index
    /// Points are reached, and the loose end bent, only where the pointer goes down; between presses the loose end
    /// rests on the last point reached.
    bool reachOnPress = false;
    /// The most positions the line holds, 0 for no limit. The last of them repeats the point before it, and the points
    /// beyond are not drawn.
    int maxPositions = 0;

    bool isComplete() const { return iStart >= m_colPoint.size(); }

protected:
    /// The line is empty and only the first point can be reached.
    void resetLine();
    /// Before the point's collider goes off and the count grows.
    virtual void onReach(int /*index*/) {}
    /// When the point becomes the only one that can be reached.
    virtual void onArm(int /*index*/) {}
    /// Each frame once every point is reached, before the line is laid through them all.
    virtual void onComplete() {}
    void onEnable() override;
    void start() override { resetLine(); }

private:
    void update() override;
    /// Follows the pointer towards the next point, and reaches it when it is hit.
    void trace();
    Vec3 pointAt(int index) const { return m_colPoint[index]->node().position(); }
    /// Where line position `index` lies when it joins reached points.
    Vec3 positionOf(int index) const;
    void setLength(int positions);
    void setPosition(int index, Vec3 position);

    VQ_EXPOSE(PointTracer, m_objLine, m_colPoint, m_Camera, iStart, reachOnPress, maxPositions)
};

}  // namespace vq::app::marker_kit
