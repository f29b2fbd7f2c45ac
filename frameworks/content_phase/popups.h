#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// A marker of a world-space canvas that sits on a scene object and keeps its apparent size at any distance, turned
/// towards the camera if `billboard` is set. Its system moves it.
class Frax_FollowUI : public Component {
public:
    void Func_Init();
    void Func_UpdateFollowUI();
    float RatioScreenToWorld() const { return ratioScreenToWorld; }

private:
    void wake() override { Func_Init(); }

    Ref<Node> followTargetTransform;
    Ref<UiRect> rectTransform;
    float ratioScreenToWorld = 0;
    float scaleOneDistance = 0;
    bool billboard = false;
    Ref<Camera> mainCamera;

    VQ_EXPOSE(Frax_FollowUI, followTargetTransform, rectTransform, scaleOneDistance, billboard, Func_Init)
};

/// Moves its markers once a frame, in list order.
class Frax_FollowUISystem : public Component {
public:
    List<Ref<Frax_FollowUI>> followUIList;

    void Func_UpdateFollowUI();

private:
    void update() override { Func_UpdateFollowUI(); }

    VQ_EXPOSE(Frax_FollowUISystem, followUIList)
};

/// Gives a world-space canvas the screen's size in pixels and moves it forward in proportion to the screen's height.
class Frax_WorldCanvasResizer : public Component {
public:
    static constexpr float CanvasDistanceFactor = 0.866f;
    float resizeDistanceRatio = 1;
    Ref<UiRect> canvasPlacard;
    bool isScaleResize = false;
    Ref<UiRect> scaleResizeTarget;

    void Func_Resize();

private:
    void wake() override { Func_Resize(); }

    VQ_EXPOSE(Frax_WorldCanvasResizer, resizeDistanceRatio, canvasPlacard, isScaleResize, scaleResizeTarget,
              Func_Resize)
};

/// A popup that closes the one already open when it opens. With `isOrder`, one of a lower `order` than the open one
/// closes itself at once instead.
class Frax_PopupUI : public Component {
public:
    bool isShareActiveState = false;
    bool isOrder = false;
    int order = 0;

    int Order() const { return order; }
    static Ref<Frax_PopupUI> NowPopup() { return *nowPopup; }

private:
    void onEnable() override;
    void onDisable() override;

    static inline PerLesson<Ref<Frax_PopupUI>> nowPopup;

    VQ_EXPOSE(Frax_PopupUI, isShareActiveState, isOrder, order)
};

/// Makes the main camera render a depth texture, from its first frame.
class Frax_CameraDepth : public Component {
private:
    void start() override;

    VQ_EXPOSE(Frax_CameraDepth)
};

/// A typer of the traffic lessons' screens that types nothing; its rich-text conversion gives no text.
class Frax_UGUITyper : public Component {
public:
    std::optional<String> Func_ConvertRichText(const String&) const { return std::nullopt; }

    VQ_EXPOSE(Frax_UGUITyper)
};

/// A selectable element with nothing added to the engine's.
class Frax_Selectable : public Selectable {
    VQ_EXPOSE(Frax_Selectable)
};

/// Scene settings for a touch turn that no step reads: the target, which ways it turns, the last touch, the angles and
/// speeds, and whether each way is reversed.
class Frax_TouchRotate : public Component {
public:
    Ref<Node> targetTransform;
    bool isRotateVertical = false, isRotateHorizontal = false;
    Vec2 lastTouchPoint;
    float verticalAngle = 0, horizontalAngle = 0;
    float verticalSpeed = 0, horizontalSpeed = 0;
    bool isReverseVertical = false, isReverseHorizontal = false;

private:
    void physicsStep() override {}

    VQ_EXPOSE(Frax_TouchRotate, targetTransform, isRotateVertical, isRotateHorizontal, lastTouchPoint, verticalAngle,
              horizontalAngle, verticalSpeed, horizontalSpeed, isReverseVertical, isReverseHorizontal)
};

}  // namespace vq::app::content_phase
