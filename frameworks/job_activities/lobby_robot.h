#pragma once

#include "engine/engine.h"

/// The host of the lobby.
namespace vq::app::job_activities {

/// Plays the gestures that it is told, each with its face, and random ones in between. The animator's "Index" names the
/// gesture; its states are called like their clips.
class LobbyRobotAction : public Component {
public:
    static constexpr int Action_Idle = 1, Action_Welcome = 3, Action_Hello = 4, Action_Explanation = 6,
                         Action_Introduce = 7;

    Ref<Animator> pAnimator;
    List<Ref<Node>> Expressions;  ///< idle, welcome, hello, explaining; or none

    /// Queues "gesture,end frame,gesture,end frame…". A pair that cannot be read is left out.
    void SetActionString(const String& Action);
    void SetAnimationIndex(int index);
    void InitializeZoveAnimation();

private:
    struct DialogAction {
        int ActionIndex = Action_Idle;
        bool hasClip = false, isStart = false, isEnd = false;
        int lastTimeSec = 0;  // whole plays of the state, as last seen

        /// True after one full play. Call it every frame.
        bool IsEndAnimation(Animator& animator);
    };

    void wake() override { showFace(Action_Idle); }
    void update() override;
    void showFace(int index);

    List<DialogAction> curQueue;
    DialogAction curDialogAction;

    VQ_EXPOSE(LobbyRobotAction, pAnimator, Expressions, SetActionString, SetAnimationIndex, InitializeZoveAnimation)
};

}  // namespace vq::app::job_activities
