/*
 * Checks the shapes by loading a scene, calling rebuild with a chosen size and comparing vertex
 * counts, positions and texture coordinates with fixed numbers. The arrow is tested through the
 * driver's running time instead, because its line changes by a tween. Each test makes its own
 * driver and loads the scene afresh, so changed fields do not carry over, but the steps inside a
 * test build on one another.
 */
#include <gtest/gtest.h>

#include "frameworks/task_runner/shapes.h"
#include "tools/drive/driver.h"

namespace vq::app::task_runner {

namespace {

// The tests find the objects by these names. Line has a zero pivot because the pivot is added to
// every border point, so the expected positions can be read straight from the path.
constexpr const char* shapeScene = R"(
- UI:
    use: theme/canvas
    children:
      - Rounded: {size: [100, 60], offset: [-400, 200], RoundedRectGraphic: {CornerResolution: 4, CornerRadius: 100, color: primary}}
      - Polygon: {size: [100, 40], offset: [-200, 200], RegularPolygonGraphic: {Corners: 6, color: accent}}
      - Slant: {size: [100, 40], offset: [0, 200], ParallelogramGraphic: {Skew: 1, color: danger}}
      - Fan: {size: [100, 40], pivot: [0, 0], PolygonGraphic: {Vertices: [[0, 10], [10, 0]]}}
      - Line: {size: [100, 40], pivot: [0, 0], LineGraphic: {Thickness: 2, Positions: [[0, 0], [10, 0], [10, 10]]}}
      - Curve: {size: [100, 40], offset: [200, 200], BezierCurveGraphic: {color: success, Thickness: 4, SmoothingSteps: 0, Positions: [[0, 0], [30, 0]], TangentHandles: [[10, 10], [20, 10]]}}
      - Spline: {size: [40, 40], BezierSplineGraphic: {SmoothingSteps: 4}}
      - Arrow:
          size: [400, 300]
          UILine: {m_LineGraphic: Stroke, m_RegularPolygonGraphic: Head}
          children:
            - Stroke: {anchor: fill, LineGraphic: {color: ink}}
            - Head: {size: [20, 20], RegularPolygonGraphic: {color: ink}}
)";

// Makes a copy, so the list stays as it was when the shape is rebuilt.
List<Vec2> positions(const UiMesh& mesh) {
    List<Vec2> result;
    for (const DrawVertex& vertex : mesh.vertices) result.add(vertex.position);
    return result;
}

}  // namespace

TEST(TaskRunnerShapes, RoundedRectanglesClampTheirRadiusAndCountTheirCorners) {
    Driver driver;
    driver.scene(shapeScene, {"task_runner"});
    const Ref<RoundedRectGraphic> box = driver.get<RoundedRectGraphic>("Rounded");
    // The reference leads to the mesh kept inside the shape, so it has to be checked before the
    // next rebuild replaces the contents.
    const UiMesh& filled = box->rebuild(Vec2(100, 60));
    // Four corners of five points each, plus the centre.
    EXPECT_EQ(filled.vertices.size(), 21);
    EXPECT_EQ(filled.indices.size(), 20 * 3);
    EXPECT_FLOAT_EQ(box->CornerRadius, 29.999f);  // stored back
    box->CornerResolution = 0;                    // counts as one step: a chamfer
    box->CornerRadius = -4;
    // Two points per corner and the centre.
    EXPECT_EQ(box->rebuild(Vec2(100, 60)).vertices.size(), 9);
    EXPECT_FLOAT_EQ(box->CornerRadius, 0.001f);
    box->Puncture = true;
    box->ThicknessMultiplier = 0.5f;
    const UiMesh& ring = box->rebuild(Vec2(100, 60));
    // Eight outline points, each opening a quad with four vertices and two triangles.
    EXPECT_EQ(ring.vertices.size(), 4 * 8);
    EXPECT_EQ(ring.indices.size(), 2 * 8 * 3);
    // Taken from half the shorter side, although the corner radius is only 0.001 here.
    EXPECT_FLOAT_EQ(box->Thickness, 0.5f * 29.999f);
}

TEST(TaskRunnerShapes, TheLineMitresItsJoinsAndLetsTheLaggingSideCatchUp) {
    Driver driver;
    driver.scene(shapeScene, {"task_runner"});
    const UiMesh& mesh = driver.get<LineGraphic>("Line")->rebuild(Vec2(100, 40));
    // Left and right points alternate. The bend at (10, 0) appears twice, as the end of one
    // segment and the start of the next.
    const List<Vec2> expected = {Vec2(0, 1), Vec2(0, -1),  Vec2(9, 1),  Vec2(11, -1),
                                 Vec2(9, 1), Vec2(11, -1), Vec2(9, 10), Vec2(11, 10)};
    // The left side ends the first segment at 9, two behind the right, and starts the second at
    // 13, so that both finish at 22.
    const List<Vec2> uvs = {Vec2(0, 0),  Vec2(1, 0),  Vec2(0, 9),  Vec2(1, 11),
                            Vec2(0, 13), Vec2(1, 11), Vec2(0, 22), Vec2(1, 22)};
    ASSERT_EQ(mesh.vertices.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(distance(mesh.vertices[i].position, expected[i]), 0, 1e-4f) << i;
        EXPECT_NEAR(distance(mesh.vertices[i].uv, uvs[i]), 0, 1e-4f) << i;
    }
    // One point has no direction to take a normal from.
    driver.get<LineGraphic>("Line")->Positions = {Vec2(1, 1)};
    EXPECT_TRUE(driver.get<LineGraphic>("Line")->rebuild(Vec2(100, 40)).vertices.empty());
}

TEST(TaskRunnerShapes, PolygonsFillTheirSweepAndParallelogramsLean) {
    Driver driver;
    driver.scene(shapeScene, {"task_runner"});
    const Ref<RegularPolygonGraphic> hexagon = driver.get<RegularPolygonGraphic>("Polygon");
    hexagon->fill = FillMethod::Radial;
    hexagon->setFillAmount(0.25f);
    const List<Vec2> rim = positions(hexagon->rebuild(Vec2(100, 40)));
    // The centre and seven rim points, the same number as for a full sweep.
    ASSERT_EQ(rim.size(), 8);
    EXPECT_NEAR(distance(rim[1], Vec2(50, 0)), 0, 1e-3f);
    EXPECT_NEAR(distance(rim[7], Vec2(0, 50 * std::cos(0.5235988f))), 0, 1e-3f);  // the middle of an edge
    // Two corners are refused, so the six from the scene remain.
    hexagon->SetCornerCount(2);
    EXPECT_EQ(hexagon->Corners, 6);

    const List<Vec2> slant = positions(driver.get<ParallelogramGraphic>("Slant")->rebuild(Vec2(100, 40)));
    // Skew 1 shifts the top left and bottom right corners by half the width, from -50 and 50 to 0.
    EXPECT_EQ(slant, (List<Vec2>{Vec2(50, 20), Vec2(0, 20), Vec2(-50, -20), Vec2(0, -20)}));
    // The scene gives the fan two points, one short of a triangle.
    EXPECT_TRUE(driver.get<PolygonGraphic>("Fan")->rebuild().vertices.empty());
}

TEST(TaskRunnerShapes, CurvesSampleTheirStepsAndTheSplineKeepsItsJoints) {
    Driver driver;
    driver.scene(shapeScene, {"task_runner"});
    const Ref<BezierCurveGraphic> curve = driver.get<BezierCurveGraphic>("Curve");
    EXPECT_TRUE(curve->rebuild(Vec2(100, 40)).vertices.empty());  // no steps: a single point
    curve->SmoothingSteps = 8;
    curve->rebuild(Vec2(100, 40));
    EXPECT_EQ(curve->CurvePoints.size(), 9);
    EXPECT_EQ(curve->CurvePoints.last(), Vec2(30, 0));
    // Both handles are at height 10 and weigh 0.375 each, while the ends are at 0.
    EXPECT_NEAR(curve->GetPointLocal(0.5f).y, 7.5f, 1e-4f);

    const Ref<BezierSplineGraphic> spline = driver.get<BezierSplineGraphic>("Spline");
    spline->Positions = {};
    EXPECT_TRUE(spline->rebuild(Vec2(40, 40)).vertices.empty());  // made its first curve
    // Starts at the origin and adds three points, each half the width of 40 further in both
    // directions.
    EXPECT_EQ(spline->Positions, (List<Vec2>{Vec2(0, 0), Vec2(20, 20), Vec2(40, 40), Vec2(60, 60)}));
    EXPECT_FALSE(spline->rebuild(Vec2(40, 40)).vertices.empty());
    spline->AddCurve();
    spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
    spline->SetControlPoint(2, Vec2(50, 40));
    // The joint is at (60, 60) and the moved handle lies (10, 20) before it, so the other one lies
    // (10, 20) beyond.
    EXPECT_EQ(spline->Positions[4], Vec2(70, 80));  // mirrored through the joint
    spline->SetControlPoint(3, Vec2(60, 70));       // the joint carries its handles
    // The joint rose by 10 and its handle went along from (50, 40).
    EXPECT_EQ(spline->Positions[2], Vec2(50, 50));
    spline->Positions.add(Vec2(1, 1));
    spline->Positions.add(Vec2(2, 2));
    spline->Validate();
    // Nine points are two more than two full curves need.
    EXPECT_EQ(spline->Positions.size(), 7);
}

TEST(TaskRunnerShapes, TheArrowLineGrowsToItsTargetWithItsHeadTurnedAlong) {
    Driver driver;
    driver.scene(shapeScene, {"task_runner"});
    const Ref<UILine> arrow = driver.get<UILine>("Arrow");
    List<float> shares;
    arrow->OnChangedCallback.add([&shares](Vec2, Vec2, float share) { shares.add(share); });
    arrow->TweenMove(Vec2(0, 0), Vec2(0, -100));
    // Longer than the arrow's default Duration of 0.2, so the tween has finished.
    driver.wait(0.5f);
    EXPECT_EQ(shares.last(), 1);
    EXPECT_EQ(arrow->m_LineGraphic->Positions, (List<Vec2>{Vec2(0, 0), Vec2(0, -100)}));
    EXPECT_FLOAT_EQ(arrow->m_LineGraphic->Thickness, 5);
    // The head is turned by -90 degrees, which reads back as 270.
    EXPECT_NEAR(driver.find("Head")->euler().z, 270, 1e-3f);
    EXPECT_EQ(UiRect::of(*driver.find("Head")).anchoredPosition(), Vec2(0, -100));
}

}  // namespace vq::app::task_runner
