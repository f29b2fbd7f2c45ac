#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/sequences.h"

/// Eye surgery by a robot, watched through its camera.
namespace vq::app::job_activities {

/// Keeps two indicators over their targets in an upright picture that faces along z, and follows the two laser shots.
class LaserRaycastTest : public Component {
public:
    Ref<HeadInput> headInput;
    Ref<Node> uiLT, uiRB;  ///< the picture's corners
    Ref<Animator> eyeAnimator, robotAnimator, robotAnimatorReal;
    Vec2 imagePosition;         ///< the picture's size
    Vec2 hitPosition, hitRate;  ///< the gaze from its lower left corner: in units, and from 0 to 1
    Ref<Camera> realCamera;
    Ref<Node> Indicator1, Indicator2, Indicator1Point, Indicator2Point;
    bool isSuceess1 = false, isSuceess2 = false;
    Ref<GameEvent> callBackComplete;
    List<Ref<Node>> eyeObjects, eyeRealObjects;  ///< the fourth is the healed eye
    List<Ref<TextureSequence>> sequence1, sequence2;

    void OnLaserEnter() { eyeAnimator->speed = 0; }
    void OnLaserExit() { eyeAnimator->speed = 1; }
    void OnLaserExecute(int LaserIndex);
    /// Shows the eye at `index`, or the healed one after both shots; none for an index outside the lists.
    void OnChangeModel(int index);
    void ProgressBarExecute();
    void OnCheckComplete();
    void ActivateIndicators();

private:
    void update() override;
    void placeIndicator(Node& indicator, const Node& point) const;

    VQ_EXPOSE(LaserRaycastTest, headInput, uiLT, uiRB, eyeAnimator, robotAnimator, robotAnimatorReal, realCamera,
              Indicator1, Indicator2, Indicator1Point, Indicator2Point, callBackComplete, eyeObjects, eyeRealObjects,
              sequence1, sequence2, OnLaserEnter, OnLaserExit, OnLaserExecute, OnChangeModel, ProgressBarExecute,
              OnCheckComplete, ActivateIndicators)
};

}  // namespace vq::app::job_activities
