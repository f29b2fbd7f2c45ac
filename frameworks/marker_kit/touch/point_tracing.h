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

    bool isComplete() const { return iStart >= m_colPoint.size(); }

protected:
    /// The line is empty and only the first point can be reached.
    void resetLine();
    /// Before the point's collider goes off and the count grows.
    virtual void onReach(int /*index*/) {}
    /// Each frame once every point is reached, before the line is laid through them all.
    virtual void onComplete() {}
    void onEnable() override;
    void start() override { resetLine(); }

private:
    void update() override;
    Vec3 pointAt(int index) const { return m_colPoint[index]->node().position(); }

    VQ_EXPOSE(PointTracer, m_objLine, m_colPoint, m_Camera, iStart)
};

}  // namespace vq::app::marker_kit
