#pragma once

#include "frameworks/video_lobby/managers.h"

namespace vq::app::video_lobby {

/// Six clouds that gather before the viewer, in three pairs half a second apart, and part to the left and the right.
/// Each close or open takes a second more than its `duration`, and at its end stops the lesson's timer unless told not
/// to.
class CloudAniCtrl : public Component {
public:
    Ref<Node> CloudPosCenter, CloudPosLeft, CloudPosRight;
    List<Ref<Node>> Clouds;  ///< at least six
    bool stopsTimer = true;  ///< false leaves the lesson's timer running

    void PlayShowClouds(float duration, Callback<> onCompleted = {});
    void PlayHideClouds(float duration, Callback<> onCompleted = {});
    /// Closed after 2 s, when `onShowCompleted` runs and the opening starts; open 2 s later.
    void PlayShowAndHideCloud(Callback<> onShowCompleted = {}, Callback<> onHideCompleted = {});
    /// Every cloud at its open point at once, shown or not.
    void ResetClouds(Callback<> /*unused*/ = {});
    /// The curtains of a change of state: the last state's plays without actions, the new one's with them. Without a
    /// curtain for the new state both actions run at once, so that its pointer, dialogs and buttons still come.
    static void PlayEnterContentsClouds(Ref<CloudAniCtrl> last, Ref<CloudAniCtrl> current, Callback<> onShowCompleted,
                                        Callback<> onHideCompleted);

private:
    /// Moves the pairs in turn, the even clouds to `even` and the odd ones to `odd`.
    void movePairs(Ref<Node> even, Ref<Node> odd, float duration, Callback<> onLast);

    VQ_EXPOSE(CloudAniCtrl, CloudPosCenter, CloudPosLeft, CloudPosRight, Clouds, stopsTimer)
};

/// Flies an object along a parabola from a start to a target under constant gravity, through a given top height, facing
/// along its path.
class BulletSimulator : public Component {
public:
    float g = 9.8f;  ///< units a second squared
    float max_height = 0;

    /// Heights that allow no such arc (the top below the start or the target, or all three equal) put the object on the
    /// target at once.
    void Shoot(Ref<Node> bullet, Vec3 startPos, Ref<Node> endPosTr, float gravity, float maxHeight,
               bool isSetChildOfEndPosWhenAnimCompleted, Callback<Ref<Node>> onComplete);
    /// Seconds of the last throw.
    float FlightTime() const { return dat; }

private:
    Routine fly(Callback<Ref<Node>> onComplete);
    void land(Callback<Ref<Node>> onComplete);

    Ref<Node> _bullet, _targetTr;
    Vec3 start_pos, end_pos;
    float tx = 0, ty = 0, tz = 0, dat = 0, elapsed_time = 0;
    bool _isSetChildOfEndPosWhenAnimCompleted = false;

    VQ_EXPOSE(BulletSimulator, g, max_height)
};

}  // namespace vq::app::video_lobby
