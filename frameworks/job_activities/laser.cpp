/*
 * Records two laser shots as a pair of flags, from which the handlers derive the eye model, the
 * progress sequences, the next indicator and the completion event. OnLaserExecute sets the flags,
 * so the other handlers answer for the shots made before they are called. Separately, each update
 * maps the gaze and both target points into the picture spanned by uiLT and uiRB.
 */
#include "frameworks/job_activities/laser.h"

namespace vq::app::job_activities {

void LaserRaycastTest::OnLaserExecute(int LaserIndex) {
    if (LaserIndex == 0) {
        isSuceess1 = true;
        eyeAnimator->setBool("Laser1", true);
    } else if (LaserIndex == 1) {
        isSuceess2 = true;
        eyeAnimator->setBool("Laser2", true);
    }
    hide(Indicator1, Indicator2);
    robotAnimator->setBool("Action", true);
    robotAnimatorReal->setBool("Action", true);
}

void LaserRaycastTest::OnChangeModel(int index) {
    constexpr int healed = 3;
    hide(eyeObjects, eyeRealObjects);
    if (isSuceess1 && isSuceess2) {
        logInfo("Complete");
        index = healed;
    }
    setActiveAt(eyeObjects, index, true);
    setActiveAt(eyeRealObjects, index, true);
    ProgressBarExecute();
}

void LaserRaycastTest::ProgressBarExecute() {
    // Unequal flags mean exactly one shot; none and both take the other branch.
    if (isSuceess1 != isSuceess2) {
        for (const Ref<TextureSequence>& sequence : sequence1) sequence->Play();
    } else {
        hide(sequence1);
        show(sequence2);
    }
}

void LaserRaycastTest::OnCheckComplete() {
    eyeAnimator->setBool("Laser1", false);
    eyeAnimator->setBool("Laser2", false);
    if (isSuceess1 && isSuceess2) callBackComplete->OnStartEvent();
}

void LaserRaycastTest::ActivateIndicators() {
    if (isSuceess1 != isSuceess2) show(isSuceess1 ? Indicator2 : Indicator1);
}

void LaserRaycastTest::update() {
    const Vec3 leftTop = uiLT->position(), rightBottom = uiRB->position(), gaze = headInput->lastHitPoint;
    imagePosition = {std::abs(rightBottom.x - leftTop.x), std::abs(rightBottom.y - leftTop.y)};
    // With corners (0, 4) and (6, 1) the size is (6, 3), so a gaze at (3, 2) gives (3, 1) and a
    // rate of (0.5, 0.33).
    hitPosition = {std::abs(leftTop.x - gaze.x), std::abs(gaze.y - rightBottom.y)};
    hitRate = hitPosition / imagePosition;
    placeIndicator(*Indicator1, *Indicator1Point);
    placeIndicator(*Indicator2, *Indicator2Point);
}

// Reads imagePosition, so update must measure the picture first. The indicator keeps its own z.
void LaserRaycastTest::placeIndicator(Node& indicator, const Node& point) const {
    const Vec2 corner{uiLT->position().x, uiRB->position().y};
    const Vec2 seen = realCamera->worldToViewport(point.position()).xy();
    indicator.setPosition(Vec3(corner + seen * imagePosition, indicator.position().z));
}

}  // namespace vq::app::job_activities
