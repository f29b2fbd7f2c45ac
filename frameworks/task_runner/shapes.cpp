/*
 * Turns the settings of UI shapes into triangles, and drives an arrow that grows by a tween. For
 * an image shape, draw calls rebuild, which stores the size, empties the mesh and lets the shape's
 * build fill it; submit then colours the vertices and passes them to the draw list. Line shapes go
 * through GenerateLine, where the curves first sample themselves into CurvePoints and then share
 * GenerateLineMesh with the plain line. Building also writes to public fields: the bounded corner
 * radius, the ring thickness, points taken from anchors and a spline's first curve.
 */
#include "frameworks/task_runner/shapes.h"

#include <cmath>

namespace vq::app::task_runner {

namespace {

constexpr float toRadians = 0.017453292f;

// Degrees from 0 to 180. A vector with almost no length has no direction, so the pair counts as 0
// apart instead of dividing by zero. The clamp keeps a quotient rounded to just over 1 from making
// acos return NaN.
float unsignedAngle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(a.lengthSquared() * b.lengthSquared());
    if (lengths < 1e-15f) return 0;
    return std::acos(std::clamp(dot(a, b) / lengths, -1.0f, 1.0f)) / toRadians;
}

Vec2 flat(Vec3 point) { return Vec2(point.x, point.y); }
Vec3 raised(Vec2 point) { return Vec3(point.x, point.y, 0); }

}  // namespace

void UiMesh::submit(DrawList& list, Color color, Shared<Texture> texture) {
    if (indices.empty()) return;
    // The colour is written into the stored vertices, so it has to happen before the copies below
    // are made.
    for (DrawVertex& vertex : vertices) vertex.color = color;
    std::vector<DrawVertex> corners(vertices.begin(), vertices.end());
    std::vector<uint32_t> order(indices.begin(), indices.end());
    list.addTriangles(corners, order, Paint{.texture = texture});
}

// The order matters: the builders and rectUv read w, h and their halves, and vertices are
// appended, so the size must be set and the old triangles dropped before build runs.
const UiMesh& ShapeImage::rebuild(Vec2 size) {
    w = size.x;
    h = size.y;
    hw = w * 0.5f;
    hh = h * 0.5f;
    mesh_.clear();
    build(mesh_);
    return mesh_;
}

void ShapeImage::draw(DrawList& list, Rect rect) {
    rebuild(Vec2(rect.width, rect.height));
    mesh_.submit(list, shownColor(), sprite());
}

// Rounded rectangle

List<Vec2> RoundedRectGraphic::GenerateCornerVerts(Vec2 center, float radius, float startAngle, float resolution) {
    // Guards the division below. One step still gives two points, the ends of the quarter circle,
    // which makes a straight cut.
    if (resolution <= 0) resolution = 1;
    List<Vec2> points;
    for (int k = 0; static_cast<float>(k) <= resolution; ++k) {
        const float angle = (static_cast<float>(k) * 90 / resolution + startAngle) * toRadians;
        points.add(center + Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
    return points;
}

// Walks the corners counter-clockwise from the top right, each arc starting 90 degrees after the
// one before, so consecutive arcs are joined by the straight sides. Only the radius is shortened
// by shrink, not the centres, so an inner outline has as many points as the outer one and they
// pair up by index.
List<Vec2> RoundedRectGraphic::outline(float shrink) {
    const Vec2 signs[] = {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    List<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = radiusOf(corner);
        const Vec2 center(signs[corner].x * (hw - radius), signs[corner].y * (hh - radius));
        for (Vec2 point : GenerateCornerVerts(center, radius - shrink, 90.0f * static_cast<float>(corner),
                                              static_cast<float>(CornerResolution))) {
            points.add(point);
        }
    }
    return points;
}

// Stores the bounded radius back in the field. In a 100 by 60 box the top is 29.999, just under
// half the shorter side, so the two arcs on that side stay a hair apart.
void RoundedRectGraphic::clampRadius() {
    const float top = GetMinCornerRadius();
    if (CornerRadius < 0.001f) {
        CornerRadius = 0.001f;
    } else if (CornerRadius > top) {
        CornerRadius = top;
    }
}

void RoundedRectGraphic::build(UiMesh& mesh) {
    if (Puncture) {
        GeneratePuncturedMesh(mesh);
    } else {
        GenerateMesh(mesh);
    }
}

void RoundedRectGraphic::GenerateMesh(UiMesh& vh) {
    clampRadius();
    const List<Vec2> points = outline(0);
    const int n = points.size();
    // Vertex 0 is the centre, so outline point j becomes vertex j + 1. The triangle after the loop
    // closes the fan between the last point and the first.
    vh.addVert(Vec2(0, 0), Vec2(0.5f, 0.5f));
    for (int j = 0; j < n; ++j) {
        vh.addVert(points[j], rectUv(points[j]));
        if (j < n - 1) vh.addTriangle(0, j + 2, j + 1);
    }
    vh.addTriangle(0, 1, n);
}

void RoundedRectGraphic::GeneratePuncturedMesh(UiMesh& vh) {
    clampRadius();
    IndicesByVertex = {};
    // Derived from the box, not from the corner radius, and needed by the inner outline below. A
    // value set from outside is overwritten here.
    Thickness = ThicknessMultiplier * GetMinCornerRadius();
    const List<Vec2> outer = outline(0);
    const List<Vec2> inner = outline(Thickness);
    const int n = outer.size();
    // Each step of the ring gets four vertices of its own: inner and outer at this point, then
    // inner and outer at the next. At j = n the remainder is 0, which joins the end of the ring to
    // its start.
    for (int j = 1; j <= n; ++j) {
        const int k = j - 1;
        const int next = j % n;
        const int base = 4 * k;
        for (Vec2 point : {inner[k], outer[k], inner[next], outer[next]}) vh.addVert(point, rectUv(point));
        vh.addTriangle(base, base + 3, base + 1);
        vh.addTriangle(base, base + 2, base + 3);
    }
}

// Regular polygon

void RegularPolygonGraphic::build(UiMesh& mesh) {
    if (Puncture) {
        DrawPuncturedPoly(mesh);
    } else {
        DrawPoly(mesh);
    }
}

// The distance from the centre to the polygon's edge at this angle, as a share of the distance to
// a corner. For a hexagon it is 1 at 0 degrees, a corner, and cos(30 degrees) = 0.866 at 90
// degrees, the middle of an edge. Rounding in fmod at a corner changes nothing, because a
// remainder of 0 and one of a full step both give 1.
float RegularPolygonGraphic::edgeFactor(float angle) const {
    const float corners = static_cast<float>(Corners);
    const float pi = 3.1415927f;
    return std::cos(pi / corners) / std::cos(std::fmod(angle, 2 * pi / corners) - pi / corners);
}

// Pulls corners beyond the filled share back to the angle where the fill ends. With six corners
// and a fill of 0.25, corners 2 to 6 all land on 90 degrees; the triangles between them have no
// area, and the vertex count stays the same.
float RegularPolygonGraphic::sweepLimit(float angle) const {
    if (fill == FillMethod::None) return angle;
    return std::min(angle, fillAmount() * 360 * toRadians);
}

void RegularPolygonGraphic::DrawPoly(UiMesh& vh) {
    const float radius = w * 0.5f;
    const float offset = OffsetAngle * toRadians;
    vh.addVert(Vec2(0, 0), Vec2(0.5f, 0.5f));
    // Corner 0 is added again at the full turn, so the fan needs no closing triangle and a partial
    // sweep simply ends early.
    for (int b = 0; b <= Corners; ++b) {
        const float angle = sweepLimit(static_cast<float>(b) * toRadians * 360 / static_cast<float>(Corners));
        const Vec2 direction(std::cos(angle + offset), std::sin(angle + offset));
        // The edge factor takes the angle before the offset, so the offset turns the finished
        // outline as a whole.
        vh.addVert(direction * edgeFactor(angle) * radius, Vec2(0.5f, 0.5f) + direction * 0.5f);
    }
    for (int i = 1; i <= Corners; ++i) vh.addTriangle(0, i, i + 1);
}

void RegularPolygonGraphic::DrawPuncturedPoly(UiMesh& vh) {
    const float radius = w * 0.5f;
    const float offset = OffsetAngle * toRadians;
    for (int o = 0; o <= Corners; ++o) {
        const float angle = sweepLimit(6.2831855f * static_cast<float>(o) / static_cast<float>(Corners));
        const float k = edgeFactor(angle);
        const Vec2 direction(std::cos(angle + offset), std::sin(angle + offset));
        const Vec2 plain(std::cos(angle), std::sin(angle));
        // Even vertices lie on the outer rim and odd ones on the inner, which the triangles below
        // rely on. The texture coordinates leave out the offset, so the picture turns together
        // with the ring.
        vh.addVert(direction * radius * k, Vec2(0.5f, 0.5f) + plain * 0.5f);
        vh.addVert(direction * radius * (1 - Thickness) * k, Vec2(0.5f, 0.5f) + plain * 0.5f * (1 - Thickness));
    }
    for (int k = 0; k < 2 * Corners; k += 2) {
        vh.addTriangle(k, k + 1, k + 2);
        vh.addTriangle(k + 1, k + 3, k + 2);
    }
}

// Free polygon

const UiMesh& PolygonGraphic::rebuild() {
    mesh_.clear();
    if (Vertices.size() < 3) return mesh_;
    const Vec2 pivot = UiRect::of(node()).pivot();
    mesh_.addVert(pivot, Vec2(0.5f, 0.5f));
    // Sorts a copy, so Vertices keeps its order. atan2(x, y) measures clockwise from straight up:
    // (0, 10) gives 0 and (10, 0) gives 90 degrees. Without the sort, points listed out of order
    // would make triangles that overlap.
    List<Vec2> sorted = Vertices;
    sorted.sort([](Vec2 a, Vec2 b) { return std::atan2(a.x, a.y) < std::atan2(b.x, b.y); });
    for (Vec2 point : sorted) mesh_.addVert(pivot + point, Vec2(0.5f, 0.5f));
    const int m = sorted.size();
    for (int i = 1; i <= m - 1; ++i) mesh_.addTriangle(i + 1, 0, i);
    mesh_.addTriangle(m, 0, 1);
    return mesh_;
}

void PolygonGraphic::draw(DrawList& list, Rect) {
    rebuild();
    mesh_.submit(list, shownColor(), {});
}

// Parallelogram

std::array<Vec2, 4> ParallelogramGraphic::corners() const {
    std::array<Vec2, 4> c = {Vec2(hw, hh), Vec2(-hw, hh), Vec2(-hw, -hh), Vec2(hw, -hh)};
    // With width 100 and Skew 1, d is 50: the top left corner moves from -50 to 0 and the bottom
    // right from 50 to 0. A negative Skew makes d negative, so the other branch moves its two
    // corners inwards as well.
    const float d = w * Skew * 0.5f;
    if (Skew > 0) {
        c[1].x += d;
        c[3].x -= d;
    } else {
        c[0].x += d;
        c[2].x -= d;
    }
    return c;
}

void ParallelogramGraphic::build(UiMesh& mesh) {
    if (Puncture) {
        GeneratePuncturedMesh(mesh);
    } else {
        GenerateMesh(mesh);
    }
}

void ParallelogramGraphic::GenerateMesh(UiMesh& vh) {
    for (Vec2 corner : corners()) vh.addVert(corner, rectUv(corner));
    vh.addTriangle(0, 1, 2);
    vh.addTriangle(2, 3, 0);
}

void ParallelogramGraphic::GeneratePuncturedMesh(UiMesh& vh) {
    const std::array<Vec2, 4> c = corners();
    const float tw = w * Thickness * 0.5f;
    const float th = h * Thickness * 0.5f;
    const float d = w * Skew * 0.5f;
    std::array<Vec2, 4> inner = {c[0] + Vec2(-tw, -th), c[1] + Vec2(tw, -th), c[2] + Vec2(tw, th),
                                 c[3] + Vec2(-tw, th)};
    // The two pointed corners move in by a further share of d. In the other branch d is negative
    // or zero, so its opposite signs also lead inwards.
    if (Skew > 0) {
        inner[0].x -= d * Thickness;
        inner[2].x += d * Thickness;
    } else {
        inner[1].x -= d * Thickness;
        inner[3].x += d * Thickness;
    }
    for (int i = 0; i < 4; ++i) {
        vh.addVert(inner[i], rectUv(inner[i]));
        vh.addVert(c[i], rectUv(c[i]));
    }
    // Even vertices are inner corners and odd ones outer. The loop covers three sides; the fourth,
    // from corner 3 back to corner 0, is written out because k + 2 and k + 3 would run past the
    // eighth vertex.
    for (int k = 0; k <= 4; k += 2) {
        vh.addTriangle(k, k + 1, k + 3);
        vh.addTriangle(k, k + 3, k + 2);
    }
    vh.addTriangle(6, 7, 1);
    vh.addTriangle(6, 1, 0);
}

// Line

float LineGraphic::SignedAngle(Vec3 lhs, Vec3 rhs, Vec3 planeNormal) {
    const float angle = unsignedAngle(lhs, rhs);
    // Positive for a counter-clockwise turn seen with planeNormal pointing at the viewer: from (1,
    // 0) to (0, 1) about the z axis is 90, the other way -90. Opposite vectors have a zero cross
    // product and give 180.
    return dot(cross(lhs, rhs), planeNormal) < 0 ? -angle : angle;
}

float LineGraphic::GetLength(const List<Vec2>& path) {
    float length = 0;
    for (int i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    return length;
}

// Brings the anchor's world position into this line's own space. Callers test the reference first,
// as it is followed here without a check.
Vec2 LineGraphic::anchorPoint(const Ref<UiRect>& anchor) const {
    return flat(node().toLocalPoint(anchor->node().position()));
}

bool LineGraphic::ShouldRebuild() {
    if (!UseAnchors) return false;
    if (PositionAnchors.size() != Positions.size()) return true;
    for (const Ref<UiRect>& anchor : PositionAnchors) {
        // An unset anchor counts as a change each time, and so does one that has moved, because
        // its point is looked up among the stored ones by equality.
        if (!anchor || !Positions.contains(anchorPoint(anchor))) return true;
    }
    return false;
}

void LineGraphic::takeAnchors() {
    Positions.clear();
    for (const Ref<UiRect>& anchor : PositionAnchors) {
        if (anchor) Positions.add(anchorPoint(anchor));
    }
}

void LineGraphic::GenerateLine(UiMesh& vh) {
    if (!UseAnchors) {
        if (Positions.size() >= 2) GenerateLineMesh(vh, Positions);
        return;
    }
    if (PositionAnchors.size() < 2) return;
    // Unset anchors are left out of Positions, so two or more anchors can still yield fewer than
    // two points; GenerateLineMesh therefore checks the count again.
    if (ShouldRebuild()) takeAnchors();
    GenerateLineMesh(vh, Positions);
}

// Finds one left and one right border point for each point of the path. It needs at least two
// points, since the first normal comes from points[0] and points[1]. The normal points to the
// right of the direction of travel, hence left subtracts it.
void LineGraphic::sides(const List<Vec2>& points, List<Vec2>& left, List<Vec2>& right) const {
    const Vec2 pivot = UiRect::of(node()).pivot();
    const float half = Thickness / 2;
    const auto normal = [](Vec2 d) { return Vec2(d.y, -d.x).normalized(); };
    const Vec2 first = normal(points[1] - points[0]);
    left.add(points[0] - first * half + pivot);
    right.add(points[0] + first * half + pivot);
    for (int k = 1; k < points.size(); ++k) {
        const Vec2 d = points[k] - points[k - 1];
        const Vec2 n = normal(d);
        Vec2 a = points[k] - n * half;
        Vec2 b = points[k] + n * half;
        if (k < points.size() - 1) {
            // Moves the two ends along the segment onto the bisector of the bend, so that the next
            // segment can start from the same points. At (10, 0) with thickness 2 and a left turn
            // of 90 degrees, t is 1: the left point goes back from (10, 1) to (9, 1) and the right
            // one on from (10, -1) to (11, -1).
            const float theta = SignedAngle(raised(d), raised(points[k + 1] - points[k]), Vec3(0, 0, 1));
            const float t = std::tan(theta * 0.5f * toRadians);
            const Vec2 e = d.normalized();
            a -= e * t * half;
            b += e * t * half;
        }
        left.add(a + pivot);
        right.add(b + pivot);
    }
}

void LineGraphic::GenerateLineMesh(UiMesh& vh, const List<Vec2>& positions) {
    vh.clear();
    if (positions.size() < 2) return;
    List<Vec2> left, right;
    sides(positions, left, right);
    float vL = 0, vR = 0;
    for (int s = 0; s < positions.size() - 1; ++s) {
        // The outer side of a bend is longer, so its texture coordinate runs ahead. For (0, 0),
        // (10, 0), (10, 10) with thickness 2, the first segment ends at 9 on the left and 11 on
        // the right. The left side then jumps by twice the gap to 13, and both reach 22 at the
        // end. Both leads are taken before either side changes, or the second would be measured
        // from a corrected value.
        const float leftLead = std::max(vL - vR, 0.0f);
        const float rightLead = std::max(vR - vL, 0.0f);
        vL += 2 * rightLead;
        vR += 2 * leftLead;
        const int base = 4 * s;
        // The points of a join are added once more for the new segment, because after the jump the
        // same point can need another texture coordinate.
        vh.addVert(left[s], Vec2(0, vL));
        vh.addVert(right[s], Vec2(1, vR));
        vL += distance(left[s + 1], left[s]) * UVScale.y;
        vh.addVert(left[s + 1], Vec2(0, vL));
        vR += distance(right[s + 1], right[s]) * UVScale.y;
        vh.addVert(right[s + 1], Vec2(1, vR));
        vh.addTriangle(base, base + 1, base + 3);
        vh.addTriangle(base + 3, base + 2, base);
    }
}

void LineGraphic::AltGenerateLine(UiMesh& vh) {
    vh.clear();
    if (!UseAnchors && Positions.size() < 2) return;
    if (UseAnchors) {
        if (PositionAnchors.size() < 2) return;
        if (ShouldRebuild()) takeAnchors();
        if (Positions.size() < 2) return;
    }
    List<Vec2> left, right;
    sides(Positions, left, right);
    vh.addVert(left[0], Vec2(0, 0));
    vh.addVert(right[0], Vec2(1, 0));
    float vL = 0, vR = 0;
    for (int k = 1; k < Positions.size(); ++k) {
        const float leftLead = std::max(vL - vR, 0.0f);
        const float rightLead = std::max(vR - vL, 0.0f);
        // With one vertex per side at a join there is no place for a jump, so the catch-up is
        // spread along the segment instead.
        vL += 2 * rightLead + distance(left[k], left[k - 1]) * UVScale.y;
        vh.addVert(left[k], Vec2(0, vL));
        vR += 2 * leftLead + distance(right[k], right[k - 1]) * UVScale.y;
        vh.addVert(right[k], Vec2(1, vR));
    }
    // Three points give vertices 0 to 5, and j takes 0 and 2: one quad for each segment.
    for (int j = 0; j <= 2 * Positions.size() - 4; j += 2) {
        vh.addTriangle(j, j + 1, j + 3);
        vh.addTriangle(j + 3, j + 2, j);
    }
}

// The arrow line

void UILine::wake() { m_MoveTweenRunner.Init(this); }

UiRect& UILine::Placard() {
    if (!m_Placard) m_Placard = &UiRect::of(node());
    return *m_Placard;
}

float UILine::AngleTo(Vec2 from, Vec2 to) {
    const float angle = unsignedAngle(Vec3(1, 0, 0), raised(to - from));
    // The unsigned angle is the same above and below the x axis, so a lower target flips the sign:
    // from (0, 0) to (0, -100) is -90.
    return to.y < from.y ? -angle : angle;
}

// Replaces all points of the line and puts the head on the end point, turned along the line. Both
// graphics must be assigned before this is called.
void UILine::SetPosition(Vec2 InStartPos, Vec2 InEndPos, float InThickness) {
    m_LineGraphic->Positions = {InStartPos, InEndPos};
    m_LineGraphic->Thickness = InThickness;
    Node& head = m_RegularPolygonGraphic->node();
    head.setRotation(Quat::angleAxis(AngleTo(InStartPos, InEndPos), Vec3(0, 0, 1)));
    UiRect::of(head).setAnchoredPosition(InEndPos);
}

void UILine::TweenMove(Vec2 InStartValue, Vec2 InTargetValue) {
    TweenTransformMove(raised(InStartValue), raised(InTargetValue));
}

void UILine::TweenTransformMove(Vec3 start, Vec3 target) {
    // A tween with a valid target only gets new ends, so the callbacks are not added a second
    // time. Easing and duration are read from the fields in the other branch alone.
    if (m_MoveTween.ValidTarget()) {
        m_MoveTween.setStartValue(start);
        m_MoveTween.setTargetValue(target);
    } else {
        m_MoveTween.setEaseType(EaseType);
        m_MoveTween.setDuration(Duration);
        m_MoveTween.setIgnoreTimeScale(false);
        m_MoveTween.setStartValue(start);
        m_MoveTween.setTargetValue(target);
        m_MoveTween.AddOnChangedCallback({this, [this](Vec3 value, float share) {
                                              // The start stays put while the tweened value serves
                                              // as the moving end, which makes the line grow. Each
                                              // change sets the thickness to 5.
                                              const Vec2 from = flat(m_MoveTween.startValue());
                                              SetPosition(from, flat(value), 5);
                                              OnChangedCallback.raise(from, flat(value), share);
                                          }});
        m_MoveTween.AddOnFinishCallback({this, [] {}});
    }
    m_MoveTweenRunner.StartTween(m_MoveTween);
}

// Curves

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The four weights add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, and at the
    // ends only p0 or p3 counts.
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    // At the ends this is three times the first or last step, so a handle lying on its end point
    // gives a zero tangent there.
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Runs in a straight line from 2 * (p1 - p0) at t = 0 to 2 * (p2 - p1) at t = 1.
    return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

Vec3 BezierCurveGraphic::GetPointLocal(float t) const {
    return Bezier::GetPoint(raised(Positions[0]), raised(TangentHandles[0]), raised(TangentHandles[1]),
                            raised(Positions[1]), t);
}

Vec3 BezierCurveGraphic::GetPoint(float t) const { return node().toWorldPoint(GetPointLocal(t)); }

Vec3 BezierCurveGraphic::GetTangent(float t) const {
    const Vec3 derivative = Bezier::GetFirstDerivative(raised(Positions[0]), raised(TangentHandles[0]),
                                                       raised(TangentHandles[1]), raised(Positions[1]), t);
    // The derivative is a direction, but toWorldPoint treats it as a point; subtracting the
    // position takes the translation out again.
    return node().toWorldPoint(derivative) - node().position();
}

void BezierCurveGraphic::GenerateLine(UiMesh& vh) {
    if (UseAnchors && ShouldRebuild()) takeAnchors();
    // Emptied before the count is tested, so samples of an earlier curve do not outlive its
    // points.
    CurvePoints.clear();
    if (Positions.size() < 2) return;
    // No steps give a single point, which draws nothing.
    if (SmoothingSteps <= 0) {
        CurvePoints.add(flat(GetPointLocal(0)));
    } else {
        for (int i = 0; i <= SmoothingSteps; ++i) {
            CurvePoints.add(flat(GetPointLocal(static_cast<float>(i) / static_cast<float>(SmoothingSteps))));
        }
    }
    GenerateLineMesh(vh, CurvePoints);
}

// Maps t over the whole spline to one curve: returns the index of its first point and rewrites t
// as the share within it. With seven points there are two curves, so 0.75 becomes 1.5, which is
// index 3 and t = 0.5. The end is handled apart, because scaling t = 1 would name a curve after
// the last.
int BezierSplineGraphic::curveStart(float& t) const {
    if (t >= 1) {
        t = 1;
        return Positions.size() - 4;
    }
    const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
    const int curve = static_cast<int>(s);
    t = s - static_cast<float>(curve);
    return 3 * curve;
}

Vec3 BezierSplineGraphic::GetPointLocal(float t) const {
    const int i = curveStart(t);
    return Bezier::GetPoint(GetControlPoint(i), GetControlPoint(i + 1), GetControlPoint(i + 2), GetControlPoint(i + 3),
                            t);
}

Vec3 BezierSplineGraphic::GetPoint(float t) const { return node().toWorldPoint(GetPointLocal(t)); }

Vec3 BezierSplineGraphic::GetTangent(float t) const {
    const int i = curveStart(t);
    const Vec3 derivative = Bezier::GetFirstDerivative(GetControlPoint(i), GetControlPoint(i + 1),
                                                       GetControlPoint(i + 2), GetControlPoint(i + 3), t);
    return node().toWorldPoint(derivative) - node().position();
}

void BezierSplineGraphic::SetControlPoint(int index, Vec2 point) {
    // Every third point is a joint. Its handles move by the same amount, so the curve keeps its
    // shape around it; the first and last points have a handle on one side only.
    if (index % 3 == 0) {
        const Vec2 delta = point - Positions[index];
        if (index > 0) Positions[index - 1] += delta;
        if (index + 1 < Positions.size()) Positions[index + 1] += delta;
    }
    Positions[index] = point;
    EnforceMode(index);
}

void BezierSplineGraphic::SetControlPointMode(int index, BezierControlPointMode mode) {
    // A joint shares its mode with both handles: indices 2, 3 and 4 all map to entry 1.
    ControlPointModes[(index + 1) / 3] = mode;
    EnforceMode(index);
}

void BezierSplineGraphic::AddCurve() {
    const float half = UiRect::of(node()).width() * 0.5f;
    // Each new point steps on from the one just added, so Positions must not be empty.
    for (int i = 0; i < 3; ++i) Positions.add(Positions.last() + Vec2(half, half));
    ControlPointModes.add(ControlPointModes.last());
    // Index size - 4 is the old end point, now a joint, so the first new handle is fitted to the
    // copied mode.
    EnforceMode(Positions.size() - 4);
}

void BezierSplineGraphic::EnforceMode(int index) {
    const int m = (index + 1) / 3;
    // The outer ends have no opposite handle to adjust.
    if (m <= 0 || m >= ControlPointModes.size() - 1) return;
    const BezierControlPointMode mode = ControlPointModes[m];
    if (mode == BezierControlPointMode::Free) return;
    const int mid = 3 * m;
    // The handle that was touched stays and the opposite one follows. Moving the joint itself, or
    // changing the mode through it, keeps the handle before it.
    const int fixed = index <= mid ? mid - 1 : mid + 1;
    const int enforced = index <= mid ? mid + 1 : mid - 1;
    // The mode list can be longer than the points call for. With four points and four modes, index
    // 2 passes the first check, but its opposite handle would be index 4.
    if (enforced >= Positions.size()) return;
    Vec2 tangent = Positions[mid] - Positions[fixed];
    if (mode == BezierControlPointMode::Aligned) {
        // Aligned takes over the direction only and keeps the opposite handle's own length;
        // Mirrored takes the length too.
        tangent = tangent.normalized() * distance(Positions[mid], Positions[enforced]);
    }
    Positions[enforced] = Positions[mid] + tangent;
}

void BezierSplineGraphic::Validate() {
    // A complete spline has 4, 7, 10 or so on points. Nine points leave a surplus of 2 and are cut
    // to 7; below four the remainder is not positive and nothing is removed.
    const int surplus = (Positions.size() - 4) % 3;
    for (int i = 0; i < surplus; ++i) Positions.removeAt(Positions.size() - 1);
}

void BezierSplineGraphic::GenerateLine(UiMesh& vh) {
    if (UseAnchors && ShouldRebuild()) takeAnchors();
    // Too few points start a curve and draw nothing this time; an empty list becomes exactly four
    // points, which the next build can draw.
    if (Positions.size() < 4) {
        Positions.add(Vec2(0, 0));
        AddCurve();
        return;
    }
    CurvePoints.clear();
    const int steps = SmoothingSteps * CurveCount();
    for (int i = 0; i <= steps; ++i) {
        // Without steps there is a single sample at t = 0, which avoids 0 / 0 and leaves the mesh
        // empty.
        CurvePoints.add(flat(GetPointLocal(steps == 0 ? 0 : static_cast<float>(i) / static_cast<float>(steps))));
    }
    GenerateLineMesh(vh, CurvePoints);
}

}  // namespace vq::app::task_runner
