/*
 * Traces the turret's beam through the scene and draws the angle arc where it meets a mirror.
 * LaserController::update() starts a trace while the beam is on and the turret unlocked;
 * RedrawLaser() then follows the ray, hands each arc its half angle, damages balloons and adds
 * heat on the car. That heat is shared with heatCheck() and DelayOverheat(), which lock the turret
 * and cool it. An arc is not told when the beam leaves: it folds up by itself once no hit has come
 * for 0.1 seconds.
 */
#include "lessons/e14/e142001041/light_mirror.h"

namespace vq::app::e142001041 {

// The angle arc on a mirror.

// The beam may set the angle before the first frame of a mirror that has just been found.
void DrawCircle::wake() {
    _line = node().get<LineRenderer>();
    // The points are worked out around the node, so RedrawLaser() moves the whole arc by setting
    // the node's position.
    _line->worldSpace = false;
}

void DrawCircle::start() { CreatePoints(0); }

void DrawCircle::CreatePoints(float halfAngle) {
    const int count = 2 * _halfSegments + 1;
    _line->setPointCount(count);
    // Spreads the points evenly from -halfAngle to +halfAngle. With 15 half segments there are 31
    // points; for a half angle of 30 they lie 2 degrees apart and point 15 is the middle. For 0
    // they all fall together.
    for (int k = 0; k < count; ++k) {
        const float b = toRadians(-halfAngle + float(k) * halfAngle / float(_halfSegments));
        const float s = std::sin(b) * _horizRadius, c = std::cos(b) * _vertRadius;
        const Vec3 point = _axis == Axis::X   ? Vec3(_offset, c, s)
                           : _axis == Axis::Y ? Vec3(c, _offset, s)
                                              : Vec3(s, c, _offset);
        _line->setPoint(k, point);
    }
}

void DrawCircle::SetHalfAngle(float halfAngle, bool laserHitted) {
    // Only a real hit renews the time; the reset in update() passes false, so it does not keep
    // itself alive. The text gives the whole angle between the two beams: a half angle of 30.2
    // shows as 60.
    if (laserHitted) {
        lastChangedTime = Time::now();
        if (angleText) angleText->setText(formatText("{0}˚", int(std::lround(2 * halfAngle))));
    }
    CreatePoints(halfAngle);
}

void DrawCircle::update() {
    if (Time::now() - lastChangedTime <= 0.1f || !angleText) return;
    angleText->setText("-");
    SetHalfAngle(0, false);
}

// The beam.

void LaserController::start() {
    if (!lineRendererLaser) lineRendererLaser = node().get<LineRenderer>();
    lineRendererLaser->setEnabled(true);
    lineRendererLaser->width = laserWidth;
    lineRendererLaser->endWidth = laserWidth;
    lineRendererLaser->color = LaserColor;
    UpdateOverHeatBar();
    if (!audioSourceLaser) audioSourceLaser = node().get<AudioSource>();
}

void LaserController::update() {
    if (!startDrawing) return StopLaser();
    if (timer >= updateFrequency) {
        timer = 0;
        if (canShoot) {
            run(RedrawLaser());
        } else {
            StopLaser();
        }
    }
    timer += Time::delta();
}

Vec3 LaserController::inPlane(Vec3 direction) const {
    const Vec3 normal = imgTargetControllerLaser->node().forward();
    // Takes away the part along the sheet's normal, which has to be of length 1: (3, 4, 5) with
    // the normal (0, 0, 1) becomes (3, 4, 0). The result is not normalised.
    return direction - normal * dot(direction, normal);
}

void LaserController::sparks(bool on) {
    if (!HitSparks) return;
    on ? HitSparks->play() : HitSparks->stop();
}

void LaserController::flareAt(Vec3 point) {
    if (!EndFlare) return;
    EndFlare->show();
    EndFlare->setPosition(point);
}

// One trace a frame: from the muzzle towards the mirror, reflected at each mirror within the laser sheet's plane,
// until something else stops it.
Routine LaserController::RedrawLaser() {
    Vec3 d;
    const Vec3 sheetNormal = imgTargetControllerLaser->node().forward();
    if (tutorial1TargetMirror && tutorial1TargetMirror->activeInHierarchy()) {
        d = tutorial1TargetMirror->position() - goTurretLaserStartPoint->position();
    } else {
        goTurretLaser->lookAt(targetMirror->position(), -sheetNormal);
        // The quarter turn has to follow lookAt(), which sets the rotation anew and would wipe out
        // an earlier turn.
        goTurretLaser->rotate(Vec3(0, 90, 0), Space::Own);
        d = inPlane(targetMirror->position() - goTurretLaserStartPoint->position());
    }
    Vec3 o = goTurretLaserStartPoint->position();
    if (SourceFlare) SourceFlare->setPosition(o);
    List<Vec3> points{o};
    bool h = false;
    int rays = 1;
    while (true) {
        const RayHit hit = Physics::raycast(Ray(o, d), laserMaxDistance);
        ++rays;
        if (hit && hit.node->name() == objectNameMirror) {
            const Vec3 before = hit.point + (o - hit.point).normalized() * 0.005f;
            points.add(before);
            points.add(hit.point);
            points.add(hit.point);
            o = hit.point;
            // Mirrors the direction about the surface: (1, -1, 0) on the normal (0, 1, 0) has the
            // dot product -1 and leaves as (1, 1, 0). Flattening it again keeps a tilted mirror
            // from throwing the beam out of the sheet's plane.
            d = inPlane(d - hit.normal * (2 * dot(d, hit.normal)));
            // Rounding can push the product just past 1, where acos gives no number, hence the
            // clamp. The example above gives 45, which the arc shows as 90.
            const float a = toDegrees(std::acos(std::clamp(dot(d.normalized(), hit.normal.normalized()), -1.f, 1.f)));
            if (const Ref<DrawCircle> arc = hit.node->getInChildren<DrawCircle>()) {
                arc->node().setPosition(hit.point);
                arc->SetHalfAngle(a, true);
            }
            h = true;
        } else if (hit) {
            points.add(hit.point + (o - hit.point).normalized() * 0.005f);
            h = true;
            const String& name = hit.node->name();
            if (name == objectNameCar) {
                // Heat grows five times as fast as DelayOverheat() takes it away: 0.4 seconds on
                // the car give 2, which need 2 seconds to cool. Cooling stops meanwhile, and the
                // lock is judged only when a trace ends elsewhere.
                if (overheatTimer < overheatTimerMax) overheatTimer += 5 * Time::delta();
                coolDown_.stop();
                if (LaserCarEffect) LaserCarEffect->clone(hit.point, Quat())->destroyAfter(1);
                flareAt(hit.point + hit.normal * 0.1f);
            } else if (name == objectNameBalloon) {
                flareAt(hit.point + hit.normal * 0.1f);
                if (HitSparks) {
                    sparks(true);
                    HitSparks->node().setPosition(hit.point + hit.normal * 0.04f);
                    HitSparks->node().setRotation(Quat::lookRotation(hit.normal));
                }
                if (const Ref<BalloonHealth> balloon = hit.node->get<BalloonHealth>()) {
                    balloon->TakeDamage(10);
                    if (balloon->isBurst && hit.node->parent()) hit.node->parent()->destroyAfter(0.5f);
                }
            } else {
                sparks(false);
                if (EndFlare) EndFlare->hide();
            }
            if (name != objectNameCar) heatCheck();
            break;
        } else {
            points.add(o + d.normalized() * laserMaxDistance);
            sparks(false);
            heatCheck();
            break;
        }
        // The count starts at 1 and rises before this test, so a maxBounce of 50 allows 50 casts.
        // Without the limit, two facing mirrors could hold the loop forever.
        if (rays > maxBounce) {
            sparks(false);
            break;
        }
    }
    // False only when the very first cast met nothing; a beam that leaves a mirror into the open
    // is still drawn.
    if (h) {
        lineRendererLaser->points = points;
        if (audioSourceLaser && !audioSourceLaser->isPlaying()) {
            // The clip last held tells which sound is due: first the start sound once, then the
            // looping one when the start sound has run out.
            const Shared<AudioClip> holding = audioSourceLaser->clip();
            if (holding != audioClipLaserStart && holding != audioClipLaserStay && audioClipLaserStart) {
                audioSourceLaser->loop = false;
                audioSourceLaser->setClip(audioClipLaserStart);
                audioSourceLaser->play();
            } else if (holding == audioClipLaserStart && audioClipLaserStay) {
                audioSourceLaser->loop = true;
                audioSourceLaser->setClip(audioClipLaserStay);
                audioSourceLaser->play();
            }
        }
    } else {
        StopLaser();
    }
    UpdateOverHeatBar();
    co_await endOfFrame();
}

// Leaving the car with more heat than the start locks the turret until it has cooled to nothing.
void LaserController::heatCheck() {
    if (overheatTimer > overheatTimerStart) canShoot = false;
    // A second cooling routine beside a running one would take the heat away twice as fast.
    if (overheatTimer > 0 && !coolDown_.isRunning()) coolDown_ = run(DelayOverheat());
}

Routine LaserController::DelayOverheat() {
    UpdateOverHeatBar();
    while (overheatTimer > 0) {
        overheatTimer -= Time::delta();
        UpdateOverHeatBar();
        co_await nextFrame();
    }
    overheatTimer = 0;
    UpdateOverHeatBar();
    canShoot = true;
}

void LaserController::InitLaser() {
    overheatTimer = 0;
    UpdateOverHeatBar();
    canShoot = true;
}

void LaserController::UpdateOverHeatBar() {
    if (gunHeatBar) gunHeatBar->setFillAmount(std::clamp(overheatTimer / overheatTimerMax, 0.f, 1.f));
    if (overheatVisual) overheatVisual->setActive(overheatTimer > 0);
}

void LaserController::StopLaser() {
    if (audioSourceLaser) {
        const bool humming = audioSourceLaser->clip() == audioClipLaserStay && audioSourceLaser->isPlaying();
        audioSourceLaser->loop = false;
        // Runs in every frame while the beam is off. Changing the clip here makes the test fail
        // next time, so the end sound is not started over and over.
        if (humming && audioClipLaserEnd) {
            audioSourceLaser->setClip(audioClipLaserEnd);
            audioSourceLaser->play();
        }
    }
    if (lineRendererLaser) lineRendererLaser->points.clear();
    sparks(false);
    if (SourceFlare) SourceFlare->hide();
    if (EndFlare) EndFlare->hide();
}

}  // namespace vq::app::e142001041
