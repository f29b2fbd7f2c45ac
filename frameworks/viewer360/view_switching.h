#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::viewer360 {

/// Shows one of its views at a time, the first at the start.
class ViewerManager : public UniqueComponent<ViewerManager, SingletonRules{.home = ""}> {
public:
    List<Ref<Node>> views;
    /// An index outside the list hides them all.
    void LoadNextView(int index);

private:
    void start() override { ResetViews(); }
    void ResetViews();

    VQ_EXPOSE(ViewerManager, views, LoadNextView)
};

enum class CursorType { Normal, Drag, Hover };

/// Gives the mouse pointer its picture. Where one is not set, the system's shows.
class CursorManager : public UniqueComponent<CursorManager, SingletonRules{.home = ""}> {
public:
    Shared<Texture> cursorNormal, cursorDrag, cursorHover;
    void SetCursor(CursorType status);

private:
    void update() override;

    VQ_EXPOSE(CursorManager, cursorNormal, cursorDrag, cursorHover, SetCursor)
};

/// On a collider: a point that leads to one of the ViewerManager's views.
class Navigater : public Component, public MouseHandler {
public:
    int index = 0;

private:
    void onMouseEnter() override { setCursor(CursorType::Hover); }
    void onMouseExit() override { setCursor(CursorType::Normal); }
    void onMouseUp() override;
    static void setCursor(CursorType status);

    VQ_EXPOSE(Navigater, index)
};

/// Marks a cell of a start list.
class StartListCell : public Component {
    VQ_EXPOSE(StartListCell)
};

/// Follows a drag while `m_DragOn` is set, and goes back to its parent's origin when it is let go. It keeps drags from
/// reaching a scroll view around it.
class TouchAreaObj : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Ref<Image> touchArea;
    float m_dragStartTime = 0.25f, m_dragStartTimeInit = 0.25f;
    bool m_DragOn = false, m_DragOnCheck = false;
    Vec3 m_StartDragPoint;
    Vec3 m_StartScale = Vec3::one, m_DragScale = Vec3::one;

    void OnPointerDownThis() { logInfo("OnPointerDownThis"); }

private:
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void reset();

    VQ_EXPOSE(TouchAreaObj, touchArea, m_dragStartTime, m_dragStartTimeInit, m_DragOn, m_DragOnCheck, m_StartDragPoint,
              m_StartScale, m_DragScale, OnPointerDownThis)
};

}  // namespace vq::app::viewer360
