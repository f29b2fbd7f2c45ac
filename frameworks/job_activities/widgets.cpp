/*
 * Runs the timed parts of the screen widgets: curve plays and the hand as coroutines, scaling and
 * swaying in `update`.
 */
#include "frameworks/job_activities/widgets.h"

namespace vq::app::job_activities {

// Progress runs from 0 to 1 whatever the duration: with `tweenTime` 2, a 0.1 second frame adds
// 0.05. `isShow` turns true only after the last step, whereas a backward play clears it before its
// first.
Routine CurveTween::playForward() {
    _tweenTime = 0;
    while (_tweenTime < 1) {
        _tweenTime += Time::delta() / tweenTime;
        apply(tweenPlayCurve.evaluate(_tweenTime));
        co_await nextFrame();
    }
    isShow = true;
}

Routine CurveTween::playBackward() {
    isShow = false;
    _tweenTime = 1;
    while (_tweenTime > 0) {
        _tweenTime -= Time::delta() / tweenTime;
        apply(tweenReverseCurve.evaluate(_tweenTime));
        co_await nextFrame();
    }
}

void UIHand::Play(Ref<Node> trans) {
    node().show();
    run(appear(trans));
}

Routine UIHand::appear(Ref<Node> trans) {
    node().setParent(Root);
    node().setPosition(trans->position());
    node().setRotation(trans->rotation());
    renderer->setEnabled(true);
    co_await seconds(1);
    renderer->setEnabled(false);
}

void ButtonTexture::setLook(ButtonState state, Shared<Texture> texture) {
    buttonState = state;
    rawImage->texture = texture;
}

void RelativeScaleUI::update() {
    // At a rate of 0.4 and a distance of 5, the node gets twice its original scale.
    node().setLocalScale(originalScale * scaleRate * distance(target->position(), node().position()));
}

void ReApplyShaders::start() {
    for (const Ref<Renderer>& renderer : renderers) {
        for (const Shared<Material>& material : renderer->sharedMaterials()) material->setShader(material->shader());
    }
}

void RandomShake::update() {
    // After five seconds `speed` keeps its last value and the sway goes on with it, at most
    // `amount` to either side of the starting position.
    if (elapsedTime < 5) {
        elapsedTime += Time::delta();
        speed = speedCurve.evaluate(elapsedTime);
    }
    node().setPosition(originalPos + Vec3::right * (std::sin(Time::now() * speed) * amount));
}

}  // namespace vq::app::job_activities
