#pragma once

#include "frameworks/scenario/widgets.h"

namespace vq::app::scenario {

/// The pipe-laying game: four parallel sets hold the same segments in the same order (plain guides, lit guides,
/// laid segments and the clickable targets). The pupil clicks the targets in their order while the lit guide shows
/// the next one, and may turn the whole assembly with an arrow. After the last segment, or at the time limit, the
/// script goes on; the game stops once.
class PipeSet : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<Node> PipeFrame;
    Ref<Node> GuideOffSet;
    Ref<Node> GuideOnSet;
    Ref<Node> CompleteSet;
    Ref<Node> TargetSet;
    Ref<Node> ArrowUI;
    Ref<Button> ArrowButton;
    Ref<AudioSource> AudioObject1;  ///< the narration
    Ref<AudioSource> AudioObject2;  ///< the effects
    Shared<AudioClip> RightMentClip;
    Shared<AudioClip> WrongMentClip;
    Shared<AudioClip> RightClip;
    Shared<AudioClip> WrongClip;
    int RightScore = 30;
    int WrongScore = -10;
    int segments = 8;              ///< the right clicks that finish the pipe
    bool readyIntro = true;        ///< the sets come in one by one before the game; else it starts at once
    bool guideByAnimator = false;  ///< the next segment's plain guide plays its animator, in place of a lit guide
    bool limitPerChoice = false;   ///< every click starts the time limit again

    void OnClick(int num);
    void OnClickArrow();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("PipeSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("PipeSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("PipeSet.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

    int laid() const { return pipeScore; }

private:
    void start() override;
    void InitPipe();
    void physicsStep() override;
    /// The set's children in order, but for the pipe's two ends, "Start" and "End".
    List<Ref<Node>> SetPipes(const Ref<Node>& set);
    Routine GameReady();
    Routine OnNextGuidePipe(int num);
    void StartGame();
    void StopGame();
    void CheckClickPipe(int num);

    List<Ref<Node>> GuideOffList;
    List<Ref<Node>> GuideOnList;
    List<Ref<Node>> CompleteList;
    List<Ref<Node>> TargetList;
    Ref<Node> startObject;
    Ref<Node> endObject;
    float AccValue = 0;  ///< degrees a physics step
    int pipeScore = 0;   ///< the next segment to lay
    bool stopped = false;
    Ref<GameTimer> timer;

    VQ_EXPOSE(PipeSet, GotoGroupKey, PipeFrame, GuideOffSet, GuideOnSet, CompleteSet, TargetSet, ArrowUI, ArrowButton,
              AudioObject1, AudioObject2, RightMentClip, WrongMentClip, RightClip, WrongClip, RightScore, WrongScore,
              segments, readyIntro, guideByAnimator, limitPerChoice, OnClick, OnClickArrow)
};

/// The words of a pipe game's closing display, which shows however the game ends: with segments still unlaid at the
/// time limit, its title and text say so and how many were laid, in place of the finished pipe's.
class PipeSetResult : public Component {
public:
    Ref<PipeSet> game;
    String timeUpTitle;
    String timeUpText;  ///< {0}: the segments laid

private:
    void onEnable() override;

    VQ_EXPOSE(PipeSetResult, game, timeUpTitle, timeUpText)
};

}  // namespace vq::app::scenario
