#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/sequences.h"

/// Lines drawn between points.
namespace vq::app::job_activities {

/// Whenever it is enabled, draws each line at a random moment between a random start and end.
class DrawLearnLineManager : public Component {
public:
    struct LinePoint {
        Ref<UiRect> pointCircle;
        bool isDrawCircle = false;
        List<int> targets;  ///< the ends already drawn from this start

        VQ_EXPOSE(LinePoint, pointCircle)
    };
    List<Ref<UiRect>> lines;                 ///< horizontal bars with the pivot on their left edge
    List<LinePoint> startPoints, endPoints;  ///< siblings of the lines, with the same anchors
    Ref<GameEvent> lineComplete;

    void Play();
    void EffectStart() { run(Co_EffactStart()); }
    void LookAt2D(Ref<Node> target, Vec3 WorldPos);

private:
    void onEnable() override { Play(); }
    void onDisable() override;
    Routine Co_LinePlayWrap();
    Routine Co_LinePlay(Ref<UiRect> line, int index);
    Routine Co_EffactStart();
    bool hasFreePair() const;
    /// Records a new pair, from `start` if the first draw allows it, and gives its end.
    int drawPair(int start);

    List<bool> isPlay;

    VQ_EXPOSE(DrawLearnLineManager, lines, startPoints, endPoints, lineComplete, Play, EffectStart)
};

/// Marks a line.
class DrawLearnLine : public Component {
    VQ_EXPOSE(DrawLearnLine)
};

/// Makes a line lead from one point of the world to another.
void spanLine(LineRenderer& line, Vec3 from, Vec3 to);

/// Keeps a line between two nodes.
class LineRendererManager : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Node> startPos, endPos;

private:
    void wake() override { update(); }
    void update() override {
        if (lineRenderer && startPos && endPos) spanLine(*lineRenderer, startPos->position(), endPos->position());
    }

    VQ_EXPOSE(LineRendererManager, lineRenderer, startPos, endPos)
};

}  // namespace vq::app::job_activities
