/*
 * Visual and sound effects that change a value over time, and one that switches renderers by
 * distance. Most add the frame's time divided by a duration to a fraction, mix two end values by
 * it and go on until it reaches 1, either in a routine that waits a frame between steps or in
 * `update`. The last step may carry the fraction past 1. Several then start an optional event, by
 * which the lesson's story goes on.
 */
#include "lessons/c00/c000300116/effects.h"

namespace vq::app::c000300116 {

// Night look

List<Ref<Renderer>> NightGrayScaleManager::renderersOf(const GrayObject& object) {
    const Ref<Node> target = object.target.resolve();
    // A target that can't be found yields an empty list, so the loops over it pass that object by.
    return target ? target->getAllInChildren<Renderer>() : List<Ref<Renderer>>();
}

void NightGrayScaleManager::start() {
    InitGrayEffect();
    run(Co_StartEffect());
}

void NightGrayScaleManager::InitGrayEffect() {
    for (const GrayObject& object : grayObjects) {
        for (const Ref<Renderer>& renderer : renderersOf(object)) {
            // The gray material must go on first, because the two values after it are written to
            // whatever material the renderer then holds.
            renderer->setMaterial(object.grayMat);
            renderer->material()->setFloat("_EffectAmount", 1);
            renderer->material()->setColor("_Color", dotColor);
        }
    }
    mainCam->backgroundColor = grayCamyColor;
}

Routine NightGrayScaleManager::Co_StartEffect() {
    co_await seconds(10);
    co_await Co_StartGrayToWhiteEffect();
}

Routine NightGrayScaleManager::Co_StartGrayToWhiteEffect() {
    // `t` is the share of night left and falls from 1 to 0, which is why the day values come first
    // in each lerp. With `targetAmount` 0.2 and half the time gone, "_EffectAmount" is lerp(0.2,
    // 1, 0.5) = 0.6.
    for (float t = 1;;) {
        t -= Time::delta() / whiteTime;
        for (const GrayObject& object : grayObjects) {
            for (const Ref<Renderer>& renderer : renderersOf(object)) {
                renderer->material()->setFloat("_EffectAmount", lerp(object.targetAmount, 1, t));
                renderer->material()->setColor("_Color", lerp(object.toDotColor, dotColor, t));
            }
        }
        mainCam->backgroundColor = lerp(defaultCamColor, grayCamyColor, t);
        co_await nextFrame();
        // Tested after the wait, so the final colours stand for a frame before the original
        // materials return.
        if (t <= 0) break;
    }
    ChangeDefaultMat();
}

// Leaves the camera's background alone; after the fade it already has its day colour.
void NightGrayScaleManager::ChangeDefaultMat() {
    for (const GrayObject& object : grayObjects) {
        for (const Ref<Renderer>& renderer : renderersOf(object)) renderer->setMaterial(object.originalMat);
    }
}

void NightGrayScaleManager::TestEnd() {
    for (const GrayObject& object : grayObjects) {
        for (const Ref<Renderer>& renderer : renderersOf(object)) {
            renderer->setMaterial(object.grayMat);
            renderer->material()->setFloat("_EffectAmount", object.targetAmount);
            renderer->material()->setColor("_Color", object.toDotColor);
        }
    }
    mainCam->backgroundColor = grayCamyColor;
}

// Fog, light and dissolve

void ColliderFogSetting::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() == "Player") run(Co_FogSetting());
}

Routine ColliderFogSetting::Co_FogSetting() {
    _fogTime = 0;
    const Ref<Environment> scene = Environment::current();
    // Taken once, before the loop writes to the same fields, so that the mix keeps a fixed
    // starting point. From a scene's 250 to a `fogEnd` of 50, the halfway value is 150.
    const float start = scene->fogStart, end = scene->fogEnd;
    while (_fogTime < 1) {
        _fogTime += Time::delta() / fogTime;
        scene->fogStart = lerp(start, fogStart, _fogTime);
        scene->fogEnd = lerp(end, fogEnd, _fogTime);
        co_await nextFrame();
    }
}

Routine Foglerp::Co_FogStart() {
    // Held for the whole fade, which keeps writing to this material even if the renderer is given
    // another meanwhile.
    const Shared<Material> material = renderer->material();
    for (float done = 0; done < 1;) {
        done += Time::delta() / time;
        material->setFloat("_DepthFactor", lerp(startFog, endFog, done));
        co_await nextFrame();
    }
}

Routine LightLerpIntensity::Co_Start() {
    for (float done = 0; done < 1;) {
        done += Time::delta() / time;
        target->intensity = lerp(from, to, done);
        co_await nextFrame();
    }
    // Reached a frame after the last intensity was set, since the loop waits before it tests
    // again.
    if (completeEvent) completeEvent->OnStartEvent();
}

// The two routines run side by side and neither waits for the other. With `levelTime` 3 and
// `edgeWidthTime` 1, the completing event starts when "_Level" is only about a third of the way
// up.
void DissolveShaderScript::Play() {
    run(Co_PlayLevel());
    run(Co_PlayWidth());
}

Routine DissolveShaderScript::Co_PlayLevel() {
    for (_levelTime = 0; _levelTime < 1;) {
        _levelTime += Time::delta() / levelTime;
        dissolveRenderer->material()->setFloat("_Level", lerp(0, 1, _levelTime));
        co_await nextFrame();
    }
}

Routine DissolveShaderScript::Co_PlayWidth() {
    for (_edgeWidthTime = 0; _edgeWidthTime < 1;) {
        _edgeWidthTime += Time::delta() / edgeWidthTime;
        dissolveRenderer->material()->setFloat("_Edges", lerp(0, 1, _edgeWidthTime));
        co_await nextFrame();
    }
    if (completeEvent) completeEvent->OnStartEvent();
}

// Water

void FishRipples::wake() {
    if (renderer) renderer->material()->setFloat("_amount", 0);
}

void FishRipples::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() == "hot") run(Co_RunForm());
}

Routine FishRipples::Co_RunForm() {
    // The rise and the fall take half the time each: a `lerpSpeed` of 2 gives one second up and
    // one down.
    const float half = lerpSpeed * 0.5f;
    float done = 0;
    while (done < 1) {
        done += Time::delta() / half;
        renderer->material()->setFloat("_amount", lerp(minFormAmount, maxFormAmount, done));
        co_await nextFrame();
    }
    // The rise usually ends a little above 1, say at 1.01. Without this reset the next loop's
    // `done <= 1` would fail at once and the ripple would stay at its peak.
    done = 1;
    while (done > 0 && done <= 1) {
        done -= Time::delta() / half;
        renderer->material()->setFloat("_amount", lerp(minFormAmount, maxFormAmount, done));
        co_await nextFrame();
    }
}

// Distance and tweens

void CullingByDistance::start() {
    // Collected once, so renderers added below this node later are not switched.
    renderers = node().getAllInChildren<Renderer>();
    // Assumes that the renderers start enabled; if the camera is far away, the first update then
    // sees a difference and switches them off.
    isRendering = true;
}

void CullingByDistance::update() {
    const Ref<Node> camera = cameraTarget.resolve();
    if (!camera) return;
    const bool near = distance(camera->position(), node().position()) < culDistance;
    // The renderers are touched only when the camera crosses the limit. Exactly at `culDistance`
    // counts as far.
    if (near == isRendering) return;
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->setEnabled(near);
    }
    isRendering = near;
}

void TweenScale::onEnable() {
    _Time = 0;
    isComplete = false;
    node().setLocalScale(from);
}

void TweenScale::update() {
    if (isComplete) return;
    _Time += Time::delta() / LerpTime;
    if (_Time < 1) return node().setLocalScale(lerp(from, to, _Time));
    // Set before the event starts, so that if the event enables this object again, the reset in
    // `onEnable` is not overwritten.
    isComplete = true;
    if (completeEvent) completeEvent->OnStartEvent();
}

void TweenSpriteAlpha::update() {
    // Nothing sets `_time` back, so once it has reached 1 this stops all further updates, and
    // `tweenComplete` is raised in the single update that crosses 1.
    if (_time >= 1) return;
    _time += Time::delta() / CurveTime;
    targetImage->setAlpha(aniCurve.evaluate(_time));
    if (_time >= 1) tweenComplete();
}

// Blends

void AlphaBlendEvent::update() {
    if (!targetRenderer) {
        if (const Ref<Node> target = targetReference.resolve()) targetRenderer = target->get<Renderer>();
    }
    if (!target2Renderer) {
        if (const Ref<Node> target = target2Reference.resolve()) target2Renderer = target->get<Renderer>();
    }
}

Routine AlphaBlendEvent::Co_BlendPlay(float startValue, float endValue) {
    for (float t = 0;;) {
        if (t >= 1) break;
        t += Time::delta();
        // `v` is the second object's alpha and the first gets the rest: a quarter of a second into
        // a fade out they are 0.25 and 0.75. The colour written is white, replacing any tint.
        const float v = lerp(startValue, endValue, t);
        targetRenderer->material()->setColor("_Color", Color(1, 1, 1, 1 - v));
        target2Renderer->material()->setColor("_Color", Color(1, 1, 1, v));
        co_await nextFrame();
    }
    if (blendComplete) blendComplete->OnStartEvent();
}

void AudioLoop3DPlay::onEnable() {
    _delayTime = 0;
    audioSource->setClip(clip);
    audioSource->play();
}

void AudioLoop3DPlay::update() {
    if (audioSource->isPlaying()) return;
    // Counts only while the source is silent, so the clip's own length doesn't use up the pause. A
    // `delayTime` of 0 restarts the clip in the first update that finds it silent.
    _delayTime += Time::delta();
    if (delayTime > _delayTime) return;
    audioSource->setClip(clip);
    audioSource->play();
    _delayTime = 0;
}

Routine BlendFlatTexture::Co_Play() {
    for (_time = 0;;) {
        if (_time >= 1) break;
        _time += Time::delta() / LerpTime;
        for (const SceneReference& reference : Targets) {
            // Resolved anew each frame: a missing target is skipped, and one that turns up midway
            // joins at the current value. A target found must have a renderer.
            if (const Ref<Node> target = reference.resolve()) {
                target->get<Renderer>()->material()->setFloat("_Blend", lerp(from, to, _time));
            }
        }
        co_await nextFrame();
    }
    if (completeEvent) completeEvent->OnStartEvent();
}

}  // namespace vq::app::c000300116
