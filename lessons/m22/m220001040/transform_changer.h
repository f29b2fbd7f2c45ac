#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001040 {

using namespace marker_kit;

/// Gives two objects the local position and scale of one index of their lists.
class m220001040_transformChanger_G : public Component {
public:
    Ref<Node> m_targetObj1, m_targetObj2;
    List<Vec3> m_Obj1pos, m_Obj1scale, m_Obj2pos, m_Obj2scale;
    int m_index = 0;

    void OnClick(int m_indexTemp);

private:
    void start() override { apply(0); }
    void apply(int index);

    VQ_EXPOSE(m220001040_transformChanger_G, m_targetObj1, m_targetObj2, m_Obj1pos, m_Obj1scale, m_Obj2pos, m_Obj2scale,
              m_index, OnClick)
};

/// Keeps its node's up direction on that of another object.
class MoveToAnchor_m220001040_G : public Component {
public:
    Ref<Node> m_objTarget;

private:
    void update() override {
        if (m_objTarget) node().setRotation(Quat::fromTo(Vec3::up, m_objTarget->up()));
    }

    VQ_EXPOSE(MoveToAnchor_m220001040_G, m_objTarget)
};

/// A placeholder of the series whose frames do nothing.
class ZoomInOutObject : public Component {
    VQ_EXPOSE(ZoomInOutObject)
};

}  // namespace vq::app::m220001040
