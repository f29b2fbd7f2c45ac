#pragma once

#include "frameworks/task_runner/tweens.h"

namespace vq::app::task_runner {

/// The drop slots of a drag-to-answer exercise, filled in order, with the area that counts as a hit.
class LocationHelper : public Component {
public:
    List<Ref<Image>> m_LocationList;
    int Index = 1;
    Ref<Node> m_Anchor;
    Ref<Node> m_HitTarget;

    Ref<Node> Anchor() const { return m_Anchor; }
    Ref<Node> HitTarget() const { return m_HitTarget; }
    /// Shows the current slot alone.
    void Show();
    void Hide();
    Vec2 GetLocation();

private:
    void start() override;
    Ref<Image> current();

    VQ_EXPOSE(LocationHelper, m_LocationList, Index, m_Anchor, m_HitTarget, Show, Hide)
};

/// An answer card: dropped on its exercise's area it glides into the next slot and counts for the "Ending" popup;
/// dropped elsewhere it glides back.
class Draggable : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
public:
    Ref<LocationHelper> m_LocationHelper;
    EasingEquations::EaseType m_EaseType = EasingEquations::EaseType::EaseInOutSine;
    float m_Duration = 0.1f;
    /// Whether a correct drop names its exercise in the log.
    bool logsExercise = true;

    bool CheckAnswer(Vec2 screenPoint);
    void TweenTransformMove(Vec3 InStartValue, Vec3 InTargetValue);

    bool isDragging() const { return m_Dragging; }

private:
    void start() override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    UiRect& Placard();
    Ref<UiRect> m_Placard;

    bool m_Dragging = false;
    TweenRunner<Vector3Tween> m_MoveTweenRunner;
    bool hasRunner_ = false;
    Vector3Tween m_MoveTween;
    Ref<Canvas> m_Canvas;
    Vec2 m_OriginPosition;

    VQ_EXPOSE(Draggable, m_LocationHelper, m_EaseType, m_Duration, logsExercise)
};

}  // namespace vq::app::task_runner
