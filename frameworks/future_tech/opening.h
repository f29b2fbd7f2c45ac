#pragma once

#include "frameworks/future_tech/scene_manager.h"

namespace vq::app::future_tech {

/// Scene 1: resets the scores, shows the title and the opening narration, then the tutorial: the intro video and two
/// analysis panels, and a start button that loads the capsule game.
class FutureOpening : public FutureSceneManager {
public:
    Ref<Node> tutorialOKBtn;  ///< pops in to 0.5
    Ref<Node> startBtn;       ///< pops in to 0.5
    Ref<Node> centerPoint;
    Ref<Node> titleCanvas;
    Ref<Node> videoCanvas;  ///< pops in to 1
    Ref<Node> analysis1Canvas, analysis2Canvas;
    float videoTime = 26.5f;     ///< seconds the video panel stays
    float analysis1Time = 9;     ///< seconds the first analysis panel stays
    float analysis2Time = 7.5f;  ///< and the second
    String nextScene;

    void TutorialBtnCompleted() { run(TutorialBtnCompleted_C()); }
    void StartBtnCompleted() { run(StartBtnCompleted_C()); }

protected:
    Routine startRoutine() override { return AICareScene1Start(); }
    Routine AICareScene1Start();
    virtual Routine TutorialBtnCompleted_C();
    Routine StartBtnCompleted_C();
    /// Step 2 of the start routine, before its 4 s wait.
    virtual void beforeNarration() {}
    /// The intro video in its panel, for `seconds` after the panel begins to open.
    Routine showVideo(float seconds);

    VQ_EXPOSE(FutureOpening, tutorialOKBtn, startBtn, centerPoint, titleCanvas, videoCanvas, analysis1Canvas,
              analysis2Canvas, videoTime, analysis1Time, analysis2Time, nextScene, TutorialBtnCompleted,
              StartBtnCompleted)
};

}  // namespace vq::app::future_tech
