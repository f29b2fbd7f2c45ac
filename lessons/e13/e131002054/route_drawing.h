#pragma once

#include <deque>

#include "engine/engine.h"

namespace vq::app::e131002054 {

/// Turns touches on the captured map into the chosen character's start point and into a drawn route, shown as a line
/// of constant width on the screen that grows point by point under the finger.
class PathCreateController : public Component {
public:
    enum class InputState { NONE, SELECT_POSITION, DRAW_PATH };

    bool isEnabled = true;  ///< when false, touches are ignored
    InputState inputState = InputState::DRAW_PATH;
    Ref<Node> rotationObj;  ///< its local scale divides hit points
    Ref<Node> capturedImg;  ///< the map picture: a ray must hit a node of its name
    Ref<Node> modelGirl, modelBoy;
    int maxPoints = 5000;
    int minPixelMove = 5;  ///< screen pixels between two route points
    Shared<Texture> capLineTex, capTex;
    float capLineWidth = 100;  ///< screen pixels
    Ref<LineRenderer> line;
    Vec3 previousPosition;
    int sqrMinPixelMove = 0;
    bool touchStartCorrect = false;
    bool canDraw = false;

    Event<Vec3> OnNewCharacterPositioned;
    Event<List<Vec3>> OnNewPathCreated;

    void SetMode(InputState state) { inputState = state; }
    void ClearLine();

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void drawPath();
    void redraw();
    RayHit castRay() const;
    Vec3 mapPoint(const RayHit& hit) const;
    bool isCharacter(const RayHit& hit) const;
    bool isMap(const RayHit& hit) const;

    VQ_EXPOSE(PathCreateController, isEnabled, inputState, rotationObj, capturedImg, modelGirl, modelBoy, maxPoints,
              minPixelMove, capLineTex, capTex, capLineWidth, OnNewCharacterPositioned, OnNewPathCreated, ClearLine)
};

/// Walks its node along the points of a route, in the space of its parent.
class PathMover : public Component {
public:
    bool isEnabled = false;
    std::deque<Vec3> pathPoints;
    Vec3 destinationPoint;
    float destinationDistance = 0;
    float startTime = 0;
    float moveSpeed = 0.6f;  ///< local units a second

    /// Raised, for every mover, on the first update that finds the route walked.
    static Event<>& OnPathMoved();

    void SetPoints(std::deque<Vec3> points);
    void ClearPath();

private:
    void start() override { destinationPoint = node().localPosition(); }
    void update() override;
    void UpdatePathing();
    bool ShouldSetDestination();
    void SetDestination(Vec3 point);

    VQ_EXPOSE(PathMover, isEnabled, moveSpeed, ClearPath)
};

}  // namespace vq::app::e131002054
