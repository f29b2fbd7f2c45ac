/*
 * Small visual components for lesson screens: a fade, a camera-facing node, a pulsing outline and
 * looks switched by index or pointer state. The fade and the outline run as routines that write a
 * colour step by step, so each guards against being started at the wrong moment. The others only
 * set values when called.
 */
#include "frameworks/stage_menu/screen_helpers.h"

namespace vq::app::stage_menu {

void FadeImage::wake() {
    fadeImage = node().get<Image>();
    if (playsOnWake) StartFadeAnim();
}

void FadeImage::StartFadeAnim() {
    if (isPlaying && !restartOnCall) return;
    // The running half has to end first, or two routines would write the alpha in turn.
    if (isPlaying) stopAllRoutines();
    run(uncoversOnly ? PlayFadeIn() : PlayFadeOut());
}

Routine FadeImage::PlayFadeOut(bool endFadeIn) {
    co_await half(0, 1);
    if (endFadeIn) run(PlayFadeIn());
}

Routine FadeImage::PlayFadeIn() { return half(1, 0); }

Routine FadeImage::half(float from, float to) {
    start = from;
    end = to;
    isPlaying = true;
    time = 0;
    const Color kept = fadeImage->color;
    float alpha = from;
    // Tested after the write, so the end value is always drawn: with animTime 2 and frames of 0.5
    // s, covering writes 0.25, 0.5, 0.75 and 1.
    while (from < to ? alpha < to : alpha > to) {
        time += Time::delta() / animTime;
        alpha = lerp(start, end, clamp01(time));
        fadeImage->color = kept.withAlpha(alpha);
        co_await nextFrame();
    }
    isPlaying = false;
}

void FadeImage::onDisable() {
    stopAllRoutines();
    // A stopped routine never reaches its own reset, and a flag left true would make StartFadeAnim
    // ignore later calls.
    isPlaying = false;
    if (fadeImage) fadeImage->setAlpha(0);
}

void LookAtCamera::start() {
    if (cameraToLook) facedCamera = cameraToLook->node();
    turn = pointsAtCamera ? Turn::PointsAtIt : Turn::TurnsLikeIt;
    step = pointsAtCamera ? Step::EveryFrame : Step::AfterTheOthers;
    FacingCamera::start();
}

void SpriteOutline::start() {
    imageObject = node().get<UiOutline>();
    if (!imageObject) return;
    imageObject->color = Color(1, 0, 0, 1);
    started_ = true;
    run(cycle());
}

void SpriteOutline::onEnable() {
    // Before start has found the outline there is nothing to colour, so the first cycle is left to
    // start.
    if (started_) run(cycle());
}

// Ten steps a way, 0.08 s apart; the last of them holds 0.5 s. Each way begins with a jump to its pure colour.
Routine SpriteOutline::cycle() {
    constexpr Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    for (bool toGreen = true;; toGreen = !toGreen) {
        float f = 0;
        co_await seconds(0.08f);
        for (int step = 0; step < 10; ++step) {
            imageObject->color = toGreen ? lerp(red, green, f) : lerp(green, red, f);
            f += 0.1f;
            // Ten additions of 0.1f round to just above 1, which makes the last step the long one;
            // the blend drawn there is about 0.9.
            co_await seconds(f > 1 ? 0.5f : 0.08f);
        }
    }
}

// An empty list leaves its part unchanged; num has to be a valid index in each list that has
// entries.
void ImageChange::ChageSprite(int num) {
    const Ref<Image> image = node().get<Image>();
    if (!color.empty()) image->color = color[num];
    if (!sprites.empty()) image->setSprite(sprites[num]);
    if (childTextColors.empty()) return;
    if (const Ref<Text> text = node().getInChildren<Text>()) text->color = childTextColors[num];
}

void ButtonInteractive::look(Color color, const Shared<Texture>& sprite) {
    if (FirstText) FirstText->color = color;
    if (FirstButton) FirstButton->setSprite(sprite);
}

}  // namespace vq::app::stage_menu
