/*
 * Plays a cloud curtain from timed tweens and throws an object along a computed arc. For the
 * curtain, `movePairs` does the moving for both directions, and the callback of its last tween
 * starts whatever follows. For the throw, `Shoot` solves the arc once and `fly` evaluates it each
 * frame from the elapsed time; both it and the case without an arc end in `land`. The flight's
 * state lives in fields, so a component carries one throw at a time.
 */
#include "frameworks/video_lobby/curtains.h"

namespace vq::app::video_lobby {

void CloudAniCtrl::movePairs(Ref<Node> even, Ref<Node> odd, float duration, Callback<> onLast) {
    // Pairs start at 0, 0.5 and 1 s. With a `duration` of 1 the last pair arrives at 2 s, and
    // since it starts last, its tween alone carries `onLast`.
    for (int pair = 0; pair < 3; ++pair) {
        after(pair * 0.5f, [=, this] {
            tween::moveLocal(Clouds[pair * 2], even->localPosition(), duration);
            const Tween last = tween::moveLocal(Clouds[pair * 2 + 1], odd->localPosition(), duration);
            if (pair == 2) last.onComplete(onLast);
        });
    }
}

void CloudAniCtrl::PlayShowClouds(float duration, Callback<> onCompleted) {
    show(Clouds);
    movePairs(CloudPosCenter, CloudPosCenter, duration, [this, onCompleted] {
        if (stopsTimer) Timer::Instance()->Stop();
        onCompleted();
    });
}

void CloudAniCtrl::PlayHideClouds(float duration, Callback<> onCompleted) {
    movePairs(CloudPosRight, CloudPosLeft, duration, [this, onCompleted] {
        // The clouds are hidden only once the last pair has arrived; earlier, they would vanish in
        // mid-flight.
        hide(Clouds);
        if (stopsTimer) Timer::Instance()->Stop();
        onCompleted();
    });
}

void CloudAniCtrl::PlayShowAndHideCloud(Callback<> onShowCompleted, Callback<> onHideCompleted) {
    PlayShowClouds(1, [this, onShowCompleted, onHideCompleted] {
        onShowCompleted();
        PlayHideClouds(1, onHideCompleted);
    });
}

void CloudAniCtrl::ResetClouds(Callback<>) {
    for (int index = 0; index < Clouds.size(); ++index) {
        // Even clouds go right and odd ones left, the same split as in `PlayHideClouds`.
        tween::moveLocal(Clouds[index], (index % 2 ? CloudPosLeft : CloudPosRight)->localPosition(), 0.01f);
    }
}

void CloudAniCtrl::PlayEnterContentsClouds(Ref<CloudAniCtrl> last, Ref<CloudAniCtrl> current,
                                           Callback<> onShowCompleted, Callback<> onHideCompleted) {
    if (last) last->PlayShowAndHideCloud();
    if (current) return current->PlayShowAndHideCloud(onShowCompleted, onHideCompleted);
    onShowCompleted();
    onHideCompleted();
}

void BulletSimulator::Shoot(Ref<Node> bullet, Vec3 startPos, Ref<Node> endPosTr, float gravity, float maxHeight,
                            bool isSetChildOfEndPosWhenAnimCompleted, Callback<Ref<Node>> onComplete) {
    start_pos = startPos;
    _targetTr = endPosTr;
    end_pos = endPosTr->position();
    g = gravity;
    max_height = maxHeight;
    _isSetChildOfEndPosWhenAnimCompleted = isSetChildOfEndPosWhenAnimCompleted;
    _bullet = bullet;
    bullet->setPosition(start_pos);

    const float rise = max_height - start_pos.y, fall = max_height - end_pos.y;
    // With neither height above the top, the square roots below stay real; a positive `g` keeps
    // the division valid.
    const bool isArc = g > 0 && rise >= 0 && fall >= 0 && (rise > 0 || fall > 0);
    ty = isArc ? std::sqrt(2 * g * rise) : 0;
    // The later time at which the arc passes the target's height, on the way down. With `g` 10,
    // start height 0, top 5 and target 3.2, `ty` is 10 and `dat` is (20 + 12) / 20 = 1.6 s.
    dat = isArc ? (2 * ty + std::sqrt(4 * ty * ty - 8 * g * (end_pos.y - start_pos.y))) / (2 * g) : 0;
    // The negated test also catches a NaN, which `dat > 0` would let slip past an inverted
    // comparison such as `dat <= 0`.
    if (!(dat > 0)) {
        logError("*** [ BulletSimulator ] Shoot - no arc reaches the target; it lands at once.");
        bullet->setPosition(end_pos);
        return land(onComplete);
    }
    tx = (end_pos.x - start_pos.x) / dat;
    tz = (end_pos.z - start_pos.z) / dat;
    elapsed_time = 0;
    run(fly(onComplete));
}

Routine BulletSimulator::fly(Callback<Ref<Node>> onComplete) {
    while (true) {
        elapsed_time += Time::delta();
        const float e = elapsed_time;
        const Vec3 next(start_pos.x + tx * e, start_pos.y + ty * e - 0.5f * g * e * e, start_pos.z + tz * e);
        // Turning comes before moving, while the next point still lies ahead; an unchanged
        // position gives no direction to face.
        if (next != _bullet->position()) _bullet->lookAt(next);
        _bullet->setPosition(next);
        if (elapsed_time >= dat) {
            land(onComplete);
            co_return;
        }
        co_await nextFrame();
    }
}

void BulletSimulator::land(Callback<Ref<Node>> onComplete) {
    if (_isSetChildOfEndPosWhenAnimCompleted) _bullet->setParent(_targetTr);
    onComplete(_bullet);
}

}  // namespace vq::app::video_lobby
