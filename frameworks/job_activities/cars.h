#pragma once

#include "engine/engine.h"
#include "frameworks/event_graph/services/player.h"
#include "frameworks/job_activities/learning_lines.h"

/// Cars, their roads, and the city that they cross.
namespace vq::app::job_activities {

/// A sky road, whose line grows out from its start.
class FlyingCarRoad : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Node> startPos, endPos;
    bool isRandom = true;  ///< scatters its ends when it is moved
    float YRandomMax = 0, ZRandomRange = 0;
    float arTime = 5;  ///< seconds that the line takes to grow

    /// Its block of buildings has jumped this far along z.
    void MoveMap(float distance);
    void Reset() { spanLine(*lineRenderer, startPos->position(), endPos->position()); }

private:
    void wake() override;
    void update() override;
    Vec3 scattered(Vec3 point) const;

    Vec3 originalStartPos, originalEndPos;
    float _arTime = 0;  // the share that has grown

    VQ_EXPOSE(FlyingCarRoad, lineRenderer, startPos, endPos, isRandom, YRandomMax, ZRandomRange, arTime, MoveMap, Reset)
};

/// Flies along a road again and again, while there is a player to see it.
class FlyingCarWithRoad : public Component {
public:
    struct FlyingCarLOD {
        float lodDistance = 0;
        Ref<Node> gameObject;

        VQ_EXPOSE(FlyingCarLOD, lodDistance, gameObject)
    };
    Ref<FlyingCarRoad> targetRoad;
    float speed = 0;         ///< units a second
    List<FlyingCarLOD> lod;  ///< nearest first

    void Initialize();

private:
    void wake() override { Initialize(); }
    void update() override;

    Vec3 lastPos;

    VQ_EXPOSE(FlyingCarWithRoad, targetRoad, speed, lod, Initialize)
};

/// The speedometer of an animated car.
class MoveCar : public Component {
public:
    Ref<Animator> pAnimator;
    Ref<Node> carTrans, speedArrow;
    List<Ref<Text>> speedText, navigationSpeedText;  ///< with the unit, and without
    float viewSpeed = 0;                             ///< as measured, in units a second

    void SetMove(bool isMove) { pAnimator->setEnabled(isMove); }

private:
    void start() override { lastPos = carTrans->position(); }
    void lateUpdate() override;

    Vec3 lastPos;

    VQ_EXPOSE(MoveCar, pAnimator, carTrans, speedText, navigationSpeedText, speedArrow, SetMove)
};

/// Follows a path. At a point that has an event it starts that, and waits for `SetMove`.
class MoveCarWithBezier : public Component {
public:
    struct BezierStepInfo {
        Ref<GameEvent> completeEvent;

        VQ_EXPOSE(BezierStepInfo, completeEvent)
    };
    Ref<BezierPath> moveToBezier;
    float speed = 0;  ///< units a second
    bool move = false;
    List<BezierStepInfo> stepInfo;  ///< one for each point

    void SetMove(bool isMove) { move = isMove; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

private:
    void update() override;
    void stopForEvent();
    void logSegment() const;

    int bezierToIndex = 1;
    float normalDistance = 0;  // along the segment that ends there

    VQ_EXPOSE(MoveCarWithBezier, moveToBezier, speed, move, stepInfo, SetMove, SetSpeed)
};

/// Makes a city endless along z: a block that the target has left behind jumps to the front.
class BuildingGroup : public Component {
public:
    SceneReference target;
    float groupDistance = 0;  ///< a block's length
    List<Ref<Node>> buildingGroups;

private:
    void start() override { findTarget(); }
    void update() override;
    void findTarget();

    Ref<Node> _target, lastGroup;

    VQ_EXPOSE(BuildingGroup, target, groupDistance, buildingGroups)
};

/// Draws a route, up to one step short of its end.
class CarLineRendererBezier : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<BezierPath> bezierCurve;
    int resolution = 20;  ///< points

private:
    void update() override;

    VQ_EXPOSE(CarLineRendererBezier, lineRenderer, bezierCurve, resolution)
};

}  // namespace vq::app::job_activities
