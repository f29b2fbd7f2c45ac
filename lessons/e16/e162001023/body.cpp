#include "lessons/e16/e162001023/body.h"

#include "frameworks/page_book/page_common.h"

namespace vq::app::e162001023 {

namespace {
constexpr float narrationDelay = 0.5f;  // seconds
}

void PageBoneMuscle::Init() {
    PageInfo::Init();
    needInit = true;
}

void PageBoneMuscle::SetMode(bool toggle) {
    goMuscle->setActive(toggle);
    goBone->setActive(!toggle);
    sndMuscle->stop();
    sndBone->stop();
    const Ref<AudioSource> voice = toggle ? sndMuscle : sndBone;
    Delay::Run(narrationDelay, [voice] {
        if (voice) voice->play();
    });
}

void ImgBoxManager::start() {
    tLeft = leftBox->tPosition;
    tRight = rightBox->tPosition;
}

void ImgBoxManager::lateUpdate() {
    if (!tLeft || !tRight) return;
    const Ref<Camera> camera = Camera::main();
    const bool crossed = Common::WorldToUI(camera, tLeft).x > Common::WorldToUI(camera, tRight).x;
    if (crossed == change) return;
    change = crossed;
    leftBox->tPosition = crossed ? tRight : tLeft;
    rightBox->tPosition = crossed ? tLeft : tRight;
    swap();
}

void ImgBoxManager::swap() {
    const Ref<TextRandom> left = leftBox->node().getInChildren<TextRandom>(Inactive::Include);
    const Ref<TextRandom> right = rightBox->node().getInChildren<TextRandom>(Inactive::Include);
    if (left && right) left->Swap(right);
}

}  // namespace vq::app::e162001023
