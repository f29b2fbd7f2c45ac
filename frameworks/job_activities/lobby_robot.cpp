/*
 * Runs a queue of gestures through one animator. SetActionString fills the queue, and update takes
 * the next entry when the current gesture has ended, setting the animator's index and the matching
 * face together. The table ties each gesture number to its clip and face, and only numbers found
 * in it may reach DialogAction or showFace, which use the lookup unchecked.
 */
#include "frameworks/job_activities/lobby_robot.h"

namespace vq::app::job_activities {

namespace {

struct RobotGesture {
    int index;
    const char* clip;
    int face;
};

constexpr RobotGesture robotGestures[] = {
    {LobbyRobotAction::Action_Idle, "ZuzUr_Idle_v02", 0},
    {LobbyRobotAction::Action_Welcome, "ZuzUr_Welcome_v02", 1},
    {LobbyRobotAction::Action_Hello, "ZuzUr_Hello_v02", 2},
    {LobbyRobotAction::Action_Explanation, "ZuzUr_Explanation_v02", 3},
    {LobbyRobotAction::Action_Introduce, "ZuzUr_Introduce_v02", 3},
};

const RobotGesture* findGesture(int index) {
    for (const RobotGesture& gesture : robotGestures) {
        if (gesture.index == index) return &gesture;
    }
    return nullptr;
}

}  // namespace

bool LobbyRobotAction::DialogAction::IsEndAnimation(Animator& animator) {
    const AnimatorState state = animator.state();
    // Until the animator has entered this gesture's state, the time belongs to the state before it
    // and must not be counted.
    hasClip = hasClip || state.isName(findGesture(ActionIndex)->clip);
    if (!hasClip) return isEnd;
    const int plays = floorToInt(state.normalizedTime);
    // At time 0.3 the count is 0 and the play has started; at 1.02 it is 1, which ends it.
    if (!isEnd && plays == lastTimeSec) {
        isStart = true;
    } else if (isStart) {
        isEnd = true;
    }
    lastTimeSec = plays;
    return isEnd;
}

void LobbyRobotAction::SetActionString(const String& Action) {
    const List<String> numbers = split(Action, ",");
    for (int at = 0; at + 1 < numbers.size(); at += 2) {
        const std::optional<int> index = tryParseInt(numbers[at]);
        // "4,30,6,50" queues 4 and 6. The second number only has to parse.
        if (index && findGesture(*index) && tryParseInt(numbers[at + 1])) curQueue.add({.ActionIndex = *index});
    }
}

void LobbyRobotAction::showFace(int index) { showOnly(Expressions, findGesture(index)->face); }

void LobbyRobotAction::SetAnimationIndex(int index) {
    if (!findGesture(index)) return;
    showFace(index);
    if (pAnimator) pAnimator->setInt("Index", index);
}

void LobbyRobotAction::InitializeZoveAnimation() {
    curQueue.clear();
    curDialogAction = {};
    SetAnimationIndex(Action_Idle);
}

void LobbyRobotAction::update() {
    if (!pAnimator) return;
    const bool wasIdle = curDialogAction.ActionIndex == Action_Idle;
    // Idle is left without waiting for its clip, so a queued gesture starts at the next update.
    if (!curDialogAction.IsEndAnimation(*pAnimator) && !wasIdle) return;
    curDialogAction = {};
    if (!curQueue.empty()) {
        curDialogAction = curQueue.removeAt(0);
    } else if (wasIdle) {
        curDialogAction.ActionIndex = robotGestures[Random::range(0, static_cast<int>(std::size(robotGestures)))].index;
    }
    SetAnimationIndex(curDialogAction.ActionIndex);
}

}  // namespace vq::app::job_activities
