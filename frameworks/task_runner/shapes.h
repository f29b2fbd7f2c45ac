#pragma once

#include "frameworks/task_runner/tweens.h"

namespace vq::app::task_runner {

/// The triangles of a shape graphic, in its own space, before they are handed to the canvas.
struct UiMesh {
    List<DrawVertex> vertices;
    List<uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    void addVert(Vec2 position, Vec2 uv) { vertices.add({position, uv}); }
    void addTriangle(int a, int b, int c) {
        indices.add(static_cast<uint32_t>(a));
        indices.add(static_cast<uint32_t>(b));
        indices.add(static_cast<uint32_t>(c));
    }
    /// Gives every corner the colour, and the triangles to the list.
    void submit(DrawList& list, Color color, Shared<Texture> texture);
};

/// An image whose picture is laid over a shape of its own, rebuilt whenever it is drawn.
class ShapeImage : public Image {
public:
    /// The last shape drawn.
    const UiMesh& mesh() const { return mesh_; }
    /// Builds the shape for a rectangle of that size, as drawing does.
    const UiMesh& rebuild(Vec2 size);

protected:
    virtual void build(UiMesh& mesh) = 0;
    void draw(DrawList& list, Rect rect) override;

    float w = 0, h = 0, hw = 0, hh = 0;
    Vec2 rectUv(Vec2 point) const { return Vec2(point.x * 0.5f / hw + 0.5f, point.y * 0.5f / hh + 0.5f); }

private:
    UiMesh mesh_;
};

/// A rectangle with rounded corners, filled or as a ring along its border.
class RoundedRectGraphic : public ShapeImage {
public:
    float CornerRadius = 0;
    List<float> CornerRadii = {0, 0, 0, 0};  ///< top right, top left, bottom left, bottom right
    int CornerResolution = 0;
    bool Puncture = false;
    bool UseSeparateCornerRadii = false;
    float Thickness = 0;
    float ThicknessMultiplier = 0;
    Map<String, int> IndicesByVertex;

    void GenerateMesh(UiMesh& vh);
    void GeneratePuncturedMesh(UiMesh& vh);
    float GetMinCornerRadius() const { return std::min(w, h) * 0.5f - 0.001f; }
    void SetCornerRadii(List<float> cornerRadii) { CornerRadii = std::move(cornerRadii); }
    void Refresh() {}

protected:
    void build(UiMesh& mesh) override;

private:
    static List<Vec2> GenerateCornerVerts(Vec2 center, float radius, float startAngle, float resolution);
    float radiusOf(int corner) const { return UseSeparateCornerRadii ? CornerRadii[corner] : CornerRadius; }
    List<Vec2> outline(float shrink);
    void clampRadius();

    VQ_EXPOSE(RoundedRectGraphic, CornerRadius, CornerRadii, CornerResolution, Puncture, UseSeparateCornerRadii,
              Thickness, ThicknessMultiplier, Refresh)
};

/// A regular polygon as wide as its rectangle, filled or as a ring; a filled image sweeps only its fill amount.
class RegularPolygonGraphic : public ShapeImage {
public:
    int Corners = 3;
    float OffsetAngle = 0;  ///< degrees, counter-clockwise
    bool Puncture = false;
    float Thickness = 0.5f;  ///< of the radius, for the ring

    /// Fewer than three corners are refused.
    void SetCornerCount(int n) {
        if (n > 2) Corners = n;
    }
    void Refresh() {}

protected:
    void build(UiMesh& mesh) override;

private:
    void DrawPoly(UiMesh& vh);
    void DrawPuncturedPoly(UiMesh& vh);
    float edgeFactor(float angle) const;
    float sweepLimit(float angle) const;

    VQ_EXPOSE(RegularPolygonGraphic, Corners, OffsetAngle, Puncture, Thickness, SetCornerCount, Refresh)
};

/// A fan over free points about the rectangle's pivot.
class PolygonGraphic : public Graphic {
public:
    List<Vec2> Vertices;

    const UiMesh& mesh() const { return mesh_; }
    const UiMesh& rebuild();

protected:
    void draw(DrawList& list, Rect rect) override;

private:
    UiMesh mesh_;

    VQ_EXPOSE(PolygonGraphic, Vertices)
};

/// A rectangle leaning sideways, filled or as a frame.
class ParallelogramGraphic : public ShapeImage {
public:
    float Skew = 0;  ///< of the width; positive leans the top to the right
    bool Puncture = false;
    float Thickness = 0;  ///< of the size, for the frame

    void Refresh() {}

protected:
    void build(UiMesh& mesh) override;

private:
    void GenerateMesh(UiMesh& vh);
    void GeneratePuncturedMesh(UiMesh& vh);
    std::array<Vec2, 4> corners() const;

    VQ_EXPOSE(ParallelogramGraphic, Skew, Puncture, Thickness, Refresh)
};

/// A thick polyline with mitred joins, through its points or through the positions of other objects.
class LineGraphic : public ShapeImage {
public:
    float Thickness = 1;
    List<Vec2> Positions;
    bool UseAnchors = false;
    List<Ref<UiRect>> PositionAnchors;
    Vec2 UVScale = Vec2(1, 1);

    virtual bool ShouldRebuild();
    virtual void GenerateLine(UiMesh& vh);
    virtual void GenerateLineMesh(UiMesh& vh, const List<Vec2>& positions);
    virtual void Refresh() { Validate(); }
    virtual void Validate() {}
    /// The same line with the vertices shared between segments.
    void AltGenerateLine(UiMesh& vh);

    static float SignedAngle(Vec3 lhs, Vec3 rhs, Vec3 planeNormal);
    static float GetLength(const List<Vec2>& path);
    float GetTotalLength() const { return GetLength(Positions); }

protected:
    void build(UiMesh& mesh) override { GenerateLine(mesh); }
    /// `Positions` from the anchors that exist.
    void takeAnchors();
    Vec2 anchorPoint(const Ref<UiRect>& anchor) const;

private:
    void sides(const List<Vec2>& points, List<Vec2>& left, List<Vec2>& right) const;

    VQ_EXPOSE(LineGraphic, Thickness, Positions, UseAnchors, PositionAnchors, UVScale, Refresh)
};

/// A two-point line with an arrow head at its end, which can grow from its start to a target.
class UILine : public Component {
public:
    Ref<LineGraphic> m_LineGraphic;
    Ref<RegularPolygonGraphic> m_RegularPolygonGraphic;
    EasingEquations::EaseType EaseType = EasingEquations::EaseType::EaseInOutSine;
    float Duration = 0.2f;
    Event<Vec2, Vec2, float> OnChangedCallback;
    Event<> OnFinishCallback;

    UiRect& Placard();
    void SetPosition(Vec2 InStartPos, Vec2 InEndPos, float InThickness = 5);
    void TweenMove(Vec2 InStartValue, Vec2 InTargetValue);

private:
    void wake() override;
    static float AngleTo(Vec2 from, Vec2 to);
    void TweenTransformMove(Vec3 start, Vec3 target);

    TweenRunner<Vector3ShareTween> m_MoveTweenRunner;
    Vector3ShareTween m_MoveTween;
    Ref<UiRect> m_Placard;

    VQ_EXPOSE(UILine, m_LineGraphic, m_RegularPolygonGraphic, EaseType, Duration, OnChangedCallback, OnFinishCallback)
};

enum class BezierControlPointMode { Free, Aligned, Mirrored };

struct Bezier {
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
};

/// One cubic curve from the first to the second point, with two handles.
class BezierCurveGraphic : public LineGraphic {
public:
    List<Vec2> TangentHandles = {Vec2(0, 0), Vec2(0, 0)};
    List<Vec2> CurvePoints;
    int SmoothingSteps = 0;

    Vec3 GetPointLocal(float t) const;
    Vec3 GetPoint(float t) const;
    Vec3 GetTangent(float t) const;
    void GenerateLine(UiMesh& vh) override;

    VQ_EXPOSE(BezierCurveGraphic, TangentHandles, SmoothingSteps)
};

/// A chain of cubic curves through its points, with the handles at each joint free, aligned or mirrored.
class BezierSplineGraphic : public LineGraphic {
public:
    int SmoothingSteps = 30;
    List<BezierControlPointMode> ControlPointModes = {BezierControlPointMode::Free, BezierControlPointMode::Free,
                                                      BezierControlPointMode::Free, BezierControlPointMode::Free};
    List<Vec2> CurvePoints;

    int CurveCount() const { return (Positions.size() - 1) / 3; }
    Vec3 GetControlPoint(int index) const { return Vec3(Positions[index].x, Positions[index].y, 0); }
    void SetControlPoint(int index, Vec2 point);
    BezierControlPointMode GetControlPointMode(int index) const { return ControlPointModes[(index + 1) / 3]; }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    Vec3 GetPointLocal(float t) const;
    Vec3 GetPoint(float t) const;
    Vec3 GetTangent(float t) const;
    void GenerateLine(UiMesh& vh) override;
    void Validate() override;

private:
    void EnforceMode(int index);
    int curveStart(float& t) const;

    VQ_EXPOSE(BezierSplineGraphic, SmoothingSteps, ControlPointModes)
};

}  // namespace vq::app::task_runner
