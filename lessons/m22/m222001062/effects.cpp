/*
 * Runs small scene effects: colour twinkles, a water stream along a tween path, an animated bump
 * map, river scrolling, collision sounds, writing out videos and the handling of a gaze that hits
 * nothing. The classes work independently of each other, and the twinkles and the bump map run as
 * endless coroutines that advance by the frame time. The twinkles keep their coroutine handle and
 * stop it before a new start, so only one run writes the colour.
 */
#include "lessons/m22/m222001062/effects.h"

namespace vq::app::m222001062 {

void m222001062_TwinkleObject::Func_SaveStartState() {
    if (!meshRenderer) return;
    twinkleMaterial = meshRenderer->material();
    // Taken before the first colour change, since Func_StopTwinkle puts this colour back.
    startColor = twinkleMaterial->color();
}

void m222001062_TwinkleObject::Func_StartTwinkle() {
    coTwinkle.stop();
    coTwinkle = run(Co_Twinkle());
}

void m222001062_TwinkleObject::Func_StopTwinkle() {
    coTwinkle.stop();
    if (twinkleMaterial) twinkleMaterial->setColor(startColor);
}

Routine m222001062_TwinkleObject::Co_Twinkle() {
    const float halfCycle = twinkleTime;
    float time = 0;
    bool towardsEnd = true;
    for (;;) {
        if (!twinkleMaterial) Func_SaveStartState();
        if (!twinkleMaterial) co_return;
        // With a half cycle of 0.5 s and a time of 0.6 s the share is capped at 1, so the end
        // colour is reached in full before the turn below.
        const float share = halfCycle > 0 ? std::min(time / halfCycle, 1.0f) : 1;
        twinkleMaterial->setColor(towardsEnd ? lerp(startColor, twinkleEndColor, share)
                                             : lerp(twinkleEndColor, startColor, share));
        if (time > halfCycle) {
            time = 0;
            towardsEnd = !towardsEnd;
        }
        co_await endOfFrame();
        time += Time::delta();
    }
}

void m222001062_SpriteColorTwinkle::Func_PlayTwinkle() {
    coTwinkle.stop();
    coTwinkle = run(Co_Twinkle());
}

void m222001062_SpriteColorTwinkle::Func_StopTwinkle() {
    coTwinkle.stop();
    if (isSetStartColorFromEnd && target) target->color = startColor;
}

Routine m222001062_SpriteColorTwinkle::Co_Twinkle() {
    const float halfCycle = twinkleTime;
    float time = 0;
    bool towardsEnd = true;
    if (target) target->color = startColor;
    for (;;) {
        co_await endOfFrame();
        time += Time::delta();
        // Turning before the share is worked out keeps it below 1 without a cap: at 0.6 s of 0.5 s
        // the time goes back to 0 and the reverse fade begins exactly at endColor.
        if (time >= halfCycle) {
            time = 0;
            towardsEnd = !towardsEnd;
        }
        const float share = halfCycle > 0 ? time / halfCycle : 1;
        if (target) target->color = towardsEnd ? lerp(startColor, endColor, share) : lerp(endColor, startColor, share);
    }
}

void m222001062_WaterStreamPath::wake() {
    Func_Stop();
    Func_StopWaterStream();
    tweenPath->onLoop.add({this, &m222001062_WaterStreamPath::Func_StopWaterStream});
    tweenPath->onComplete.add({this, &m222001062_WaterStreamPath::Func_Stop});
}

void m222001062_WaterStreamPath::Func_Play() {
    waterStreamObject->setActive(true);
    waterStreamObject->setParent(&tweenPath->node());
    waterStreamObject->setLocalPosition(Vec3::zero);
    // Cleared after the move onto the path, or the trail could draw a streak from the old place.
    waterStreamTrail->clear();
    Func_PlayWaterStream();
    tweenPath->restart();
}

void m222001062_WaterStreamPath::Func_Stop() {
    waterStreamObject->setActive(false);
    waterStreamObject->setParent(&node());
    waterStreamTrail->clear();
    tweenPath->rewind();
}

void m222001062_WaterTextureAnim::onEnable() {
    if (!target) return;
    const List<Shared<Material>> materials = target->materials();
    if (materialIndex < 0 || materialIndex >= materials.size()) return;
    waterMaterial = materials[materialIndex];
    run(Co_WaterAnim());
}

Routine m222001062_WaterTextureAnim::Co_WaterAnim() {
    float elapsed = 0;
    frame = 0;
    if (!textureList.empty()) waterMaterial->setTexture("_BumpMap", textureList[0]);
    for (;;) {
        // The renderer may have been given another material meanwhile; the animation then carries
        // on with the new one.
        if (const List<Shared<Material>> now = target->sharedMaterials();
            materialIndex < now.size() && now[materialIndex] != waterMaterial) {
            waterMaterial = target->materials()[materialIndex];
        }
        if (frameTime <= elapsed && !textureList.empty()) {
            elapsed = 0;
            // Wraps round: with 3 textures, frame 2 is followed by frame 0.
            frame = (frame + 1) % textureList.size();
        }
        if (!textureList.empty()) waterMaterial->setTexture("_BumpMap", textureList[frame]);
        co_await endOfFrame();
        elapsed += Time::delta();
    }
}

void m222001062_ScrollUV_River::start() {
    const Ref<Renderer> renderer = node().get<Renderer>();
    if (!renderer) return setEnabled(false);
    material = renderer->material();
    direction = Vec2(horizontalScrollSpeed, verticalScrollSpeed);
    speed = 1;
    setScrolling(scroll);
}

void m222001062_ScrollUV_River::setScrolling(bool on) {
    scroll = on;
    // Scrolling is switched by enabling the component itself, so scroll and the enabled state are
    // set together here.
    setEnabled(on);
}

void m222001062_CollisionSoundPlay::Func_PlayAudio() {
    if (audioKeyList.empty() || !audioPlayer) return;
    audioPlayer->Func_PlayFromAudioClipData(audioKeyList[Random::range(0, audioKeyList.size())]);
}

void m222001062_CollisionSoundPlay::onCollisionEnter(const Collision& collision) {
    if (collisionEnterList.contains(collision.node)) Func_PlayAudio();
}

void m222001062_CollisionSoundPlay::onTriggerEnter(Ref<Collider> other) {
    // The list holds nodes, so the collider's node is what gets compared.
    if (other && triggerEnterList.contains(Ref<Node>(&other->node()))) Func_PlayAudio();
}

void m222001062_VideoFileWrite::wake() {
    List<program_kit::Frax_VideoFileWriter::VideoFile> files;
    for (const VideoFile& file : videoFileList) files.add({file.videoName, file.videoBinaryFile});
    program_kit::Frax_VideoFileWriter::writeVideos(contentId, files);
}

void m222001062_EyeRaycaster::onMiss() {
    if (!m_eventSystem) return;
    const List<PointerHit> hits = m_eventSystem->raycastAll(m_pointerEvent);
    // A lone hit with the cursor's sorting order is taken as the cursor itself, with nothing else
    // under the gaze. With no hit or several, Select isn't called.
    if (hits.size() == 1 && hits[0].sortingOrder == cursorSortingOrder) Select({});
}

}  // namespace vq::app::m222001062
