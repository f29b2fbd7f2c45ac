/*
 * Cross-fades two sets of pictures through the alpha of their materials. The materials are
 * gathered and painted at fraction 0 on waking; once isLerpStart is set, each frame moves the
 * fraction on until it reaches 1.
 */
#include "lessons/c00/c000300117/energy_story.h"

namespace vq::app::c000300117 {

void PeoplePictureSequence::wake() {
    for (const Ref<Renderer>& renderer : target1) target1Mat.add(renderer->material());
    target2_1Mat = target2_1->material();
    target2_2Mat = target2_2->material();
    target3_1Mat = target3_1->material();
    target3_2Mat = target3_2->material();
    paint(0);
}

void PeoplePictureSequence::paint(float fraction) {
    const Color shown = Color::white, gone = Color::white.withAlpha(0);
    for (const Shared<Material>& material : target1Mat) material->setColor(lerp(shown, gone, fraction));
    for (const Shared<Material>& material : {target2_1Mat, target2_2Mat, target3_1Mat, target3_2Mat})
        material->setColor(lerp(gone, shown, fraction));
}

void PeoplePictureSequence::update() {
    if (!isLerpStart || isComplete) return;
    // Progress is a share of changeTime: a 0.5 s frame of 2 s adds 0.25. A zero or negative time
    // ends the fade in one frame.
    _elapsedTime += changeTime > 0 ? Time::delta() / changeTime : 1;
    paint(clamp01(_elapsedTime));
    if (_elapsedTime < 1) return;
    // Makes later updates return early, so the callback starts once.
    isComplete = true;
    job_activities::startIfSet(callBackComplete);
}

}  // namespace vq::app::c000300117
