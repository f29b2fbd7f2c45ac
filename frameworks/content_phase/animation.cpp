/*
 * Moves values over time, starts animator states, steps through flip-books and restarts effects.
 * Most of the work is done in routines: a public call or a lifecycle hook starts one, and it
 * advances by the frame time or a fixed delay. The flip-books and the mask sweep loop until they
 * are stopped, while a value run ends by itself and raises its event.
 */
#include "frameworks/content_phase/animation.h"

namespace vq::app::content_phase {

// Stores the values first, so a later plain `begin()` repeats this run. `duration()` returns a
// reference, so the assignment lands in the derived class's own time field.
void Frax_ValueRunEvent::begin(float start, float end, float time) {
    startValue = start;
    endValue = end;
    duration() = time;
    begin();
}

// The end is judged on the value read back, in the direction of travel: from 1 to 0 in 2 seconds
// it stands at 0.75 after half a second and is done at 0 or below. Equal ends finish in the first
// pass, whatever the time.
Routine Frax_ValueRunEvent::Co_Run(float start, float end, float time) {
    float elapsed = 0;
    const float difference = end - start;
    while (true) {
        // A run of no length is at its end at once.
        setValue(time > 0 ? start + difference * std::min(elapsed / time, 1.0f) : end);
        const float now = value();
        const bool done = end < start ? now <= end : end > start ? now >= end : true;
        if (done) {
            setValue(end);
            endedEvent();
            co_return;
        }
        co_await endOfFrame();
        elapsed += Time::delta();
    }
}

void Frax_AnimationObject::wake() {
    Frax_ContentObject::wake();
    if (animator) return;
    animator = node().getInChildren<Animator>();
    if (!animator) logInfo("{0}: no animator on the object or below it", node().path());
}

void Frax_AnimationObject::onEnable() {
    Frax_ContentObject::onEnable();
    if (playOnAwake && animator) animator->setTrigger(playOnAwakeTrigger);
}

// The start point is a random fraction of the state. The speed stays as it was unless a random one
// is asked for.
void Frax_AnimationRandomTimePlay::Func_RanomdPlay() {
    if (!animator) animator = node().get<Animator>();
    if (!animator) return;
    animator->playAt(stateName, Random::range(0.0f, 1.0f), layer);
    if (animationRandomSpeed.randomSpeed)
        animator->speed = Random::range(animationRandomSpeed.minimumSpeed, animationRandomSpeed.maximumSpeed);
}

// Flip-books.

void Frax_UIImageAnimation::Func_Play() {
    // Waking and enabling may both call this; stopping the earlier routine first leaves one
    // flip-book running.
    Func_Stop();
    coUIImageAnimation = run(Co_UIImageAnimation());
}

void Frax_UIImageAnimation::Func_Stop() {
    if (coUIImageAnimation) stopRoutine(coUIImageAnimation);
    coUIImageAnimation = {};
}

int Frax_UIImageAnimation::frameCount() const {
    return animationType == UI_TYPE::Image ? imageClipList.size() : rawImageClipList.size();
}

void Frax_UIImageAnimation::show(int frame) {
    if (animationType == UI_TYPE::Image) {
        if (image) image->setSprite(imageClipList[frame]);
    } else if (rawImage) {
        rawImage->texture = rawImageClipList[frame];
    }
}

Routine Frax_UIImageAnimation::Co_UIImageAnimation() {
    // With no frames there is nothing to show, and no frame 0 to index.
    if (frameCount() == 0) co_return;
    int frame = 0;
    float elapsed = 0;
    // Seconds per frame: 4 frames in 1 second give 0.25.
    float step = animationPlayTime / float(frameCount());
    show(0);
    while (true) {
        co_await endOfFrame();
        elapsed += Time::delta();
        if (elapsed < step) continue;
        ++frame;
        elapsed = 0;
        if (frame < frameCount()) {
            show(frame);
            continue;
        }
        // The last frame stays up during the pause, and the step is worked out again in case the
        // list has changed length.
        frame = 0;
        step = animationPlayTime / float(frameCount());
        if (loopWait) co_await seconds(loopWaitTime);
        show(0);
    }
}

void Frax_TextureAnimation::wake() {
    if (!rendererTarget) rendererTarget = node().get<Renderer>();
    if (rendererTarget) material = rendererTarget->sharedMaterial();
    if (playAwake) Func_Play();
}

void Frax_TextureAnimation::Func_Play() {
    if (!useSharedMaterial && material && rendererTarget) {
        // The copy keeps the flip-book off other renderers that share the material.
        instanceMaterial = material->copy();
        rendererTarget->setMaterial(instanceMaterial);
    }
    run(Co_TextureAnimation());
}

void Frax_TextureAnimation::Func_Destroy() {
    material = {};
    instanceMaterial = {};
}

Routine Frax_TextureAnimation::Co_TextureAnimation() {
    // List, property and material are chosen once here, so changing the type takes effect at the
    // next play.
    const List<Shared<Texture>>& frames = textureType == TEXTURE_TYPE::Albedo ? albedoList : normalList;
    const char* const property = textureType == TEXTURE_TYPE::Albedo ? "_MainTex" : "_BumpMap";
    const Shared<Material> target = useSharedMaterial ? material : instanceMaterial;
    if (!target || frames.empty()) co_return;
    int frame = 0;
    target->setTexture(property, frames[0]);
    while (true) {
        co_await seconds(frameTime);
        // Wraps round: three frames run 0, 1, 2, 0.
        frame = (frame + 1) % frames.size();
        target->setTexture(property, frames[frame]);
    }
}

void Frax_SpriteMaskEffect::wake() {
    if (!spriteMask) spriteMask = node().get<SpriteMask>();
}

// Waking and the first enabling start one sweep between them.
void Frax_SpriteMaskEffect::onEnable() {
    if (!spriteMask) spriteMask = node().get<SpriteMask>();
    if (isAwake) Func_SpriteMaskEffect();
}

Routine Frax_SpriteMaskEffect::sweep() {
    if (!spriteMask) co_return;
    // Without a time to sweep over, the mask stays at the start rather than dividing by it.
    if (effectTime <= 0) {
        spriteMask->alphaCutoff = 0;
        co_return;
    }
    float t = 0;
    spriteMask->alphaCutoff = 0;
    while (true) {
        co_await nextFrame();
        // The mask may have gone during the wait.
        if (!spriteMask) co_return;
        t += Time::delta();
        // Restarts before the division, so the cut-off stays below 1.
        if (t >= effectTime) t = 0;
        spriteMask->alphaCutoff = t / effectTime;
    }
}

void Frax_VessikReactivator::Func_Reactivate() {
    // Collected before any switching, because turning the object off makes everything below it
    // inactive in the hierarchy. Nodes that were hidden are left out and stay hidden.
    List<Ref<Node>> active{node()};
    for (const Ref<Node>& each : node().descendants()) {
        if (each->activeInHierarchy()) active.add(each);
    }
    for (const Ref<Node>& each : active) {
        each->setActive(false);
        each->setActive(true);
    }
    if (isLoop) callLater("Func_Reactivate", loopDelay);
}

}  // namespace vq::app::content_phase
