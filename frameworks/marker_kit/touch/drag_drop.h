#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// On a piece: a moment after it is let go, locks it in its slot or sends it back. Only its parent counts.
class DragDropEventRunner_G : public Component {
public:
    Nodes m_targetObj;  ///< its slots
    Event<> m_events;   ///< it is placed
    Ref<Node> m_resetObj;
    Ref<AudioSource> m_objSound1, m_objSound2;  ///< success and failure
    float m_delayTime = 0.1f;                   ///< seconds
    float m_distance = 50;                      ///< squared; how near a slot catches it
    Vec3 m_targetScale = Vec3::one;
    bool m_isEventRun = false;  ///< it is placed

    void OnClick() { run(checkPlacement()); }
    /// Becomes the child of the first slot that is near enough.
    void OnDragEnd();
    /// The collider stays off.
    void ResetEventRun() { m_isEventRun = false; }

private:
    void update() override {
        if (m_isEventRun) node().get<Collider>()->setEnabled(false);
    }
    Routine checkPlacement();

    VQ_EXPOSE(DragDropEventRunner_G, m_targetObj, m_events, m_resetObj, m_objSound1, m_objSound2, m_delayTime,
              m_distance, m_targetScale, OnClick, OnDragEnd, ResetEventRun)
};

/// What the two draggers of 3D pieces share.
class PieceDragger : public Component {
public:
    Nodes m_objBlock;                           ///< the pieces
    List<Ref<DropContainer>> m_dropContainers;  ///< off during a drag
    Nodes m_objEnableGuide;                     ///< hidden when it is enabled

    void Success() {}

protected:
    static constexpr float reach = 10000;

    void onEnable() override { setAllActive(m_objEnableGuide, false); }
    void enableContainers(bool enabled);

    Ref<Node> m_objSelectTarget;

    VQ_EXPOSE(PieceDragger, m_objBlock, m_dropContainers, m_objEnableGuide, Success)
};

/// Drags pieces in a plane of constant world z, and sends them "OnClick" when they are let go.
class DragDropGameRunner_G : public PieceDragger {
    void update() override;

    float c_calcPreZ = 0;

    VQ_EXPOSE(DragDropGameRunner_G)
};

/// Drags pieces with the first finger, while two or more touch.
class MultiTouchDrag_G : public PieceDragger {
public:
    Nodes m_objPos;         ///< only as many pieces as this has entries get "OnClick"
    float m_limitZ = 0.5f;  ///< the greatest local z

private:
    void update() override;

    VQ_EXPOSE(MultiTouchDrag_G, m_objPos, m_limitZ)
};

/// Drags a copy of an item, and tells when that is let go over the target.
class C_DragDropItem : public Component {
public:
    Ref<Camera> m_Camera;
    Ref<Collider> m_colSelect, m_colTarget;
    Event<> m_eventDragStart, m_eventDrop;

private:
    void update() override;
    void makeCopy();
    void followPointer();

    Ref<Node> m_objCopy;
    Vec3 m_vecOrgPos;

    VQ_EXPOSE(C_DragDropItem, m_Camera, m_colSelect, m_colTarget, m_eventDragStart, m_eventDrop)
};

}  // namespace vq::app::marker_kit
