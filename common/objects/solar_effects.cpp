/*
 * Drives sky objects through their materials and nodes. Some components write texture offsets or
 * shader vectors, others turn or scale their own node, and the flare does both. A change to a
 * shared material outlives the component that made it, so SunLightReceiver and
 * ScrollMaterialTexture write to theirs once more on destruction.
 */
#include "common/objects/solar_effects.h"

namespace vq::app {

namespace {
float between(Vec2 range) { return Random::range(range.x, range.y); }
// Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.15625, and input beyond 0 or 1 is held at that
// end.
float smooth01(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
}  // namespace

void ScrollSunFlare::onEnable() {
    mat = node().get<MeshRenderer>()->material();
    run(flares());
}

Routine ScrollSunFlare::flares() {
    mat->setTextureOffset(InitialOffset, "_MainTex");
    // Spreads the first flares of suns that are enabled together.
    co_await seconds(between({0, 1}));
    while (true) {
        // A flare's last frame stops short of p = 1, so the offset is put back here before the
        // pause.
        mat->setTextureOffset(InitialOffset, "_MainTex");
        co_await seconds(between(TimeRangeBetweenFlares));
        co_await flare(between(FlareTimeRange));
    }
}

Routine ScrollSunFlare::flare(float length) {
    // A length of zero or less skips the loop, so p never divides by it.
    for (float t = 0; t < length; t += Time::delta()) {
        const float p = t / length;
        mat->setTextureOffset(lerp(InitialOffset, FinalOffset, p), "_MainTex");
        // The scale peaks at half time while the offset runs the whole length: with length 10, t =
        // 2.5 eases 0.5 to 0.5, midway to FinalScale.
        const float s = t < length / 2 ? lerp(InitialScale, FinalScale, smooth01(2 * p))
                                       : lerp(FinalScale, InitialScale, smooth01(2 * (p - 0.5f)));
        node().setLocalScale({s, s, s});
        co_await nextFrame();
    }
}

void SunGlowCamDistSetter::start() { mat = node().get<MeshRenderer>()->material(); }

void SunGlowCamDistSetter::UpdateDistance() {
    if (const Ref<Camera> camera = Camera::main())
        DistanceFromCamera = distance(camera->node().position(), node().position());
}

void SunGlowCamDistSetter::update() {
    if (!Camera::main()) return;
    UpdateDistance();
    const float a = ColorADistanceFromDistance.evaluate(DistanceFromCamera);
    const float s = ColorASmoothnessFromDistance.evaluate(DistanceFromCamera);
    // Read first, so that z and w survive the write.
    Vec4 params = mat->getVector("_ColorAParams");
    params.x = a;
    // Stored as a reciprocal: 4 becomes 0.25, and 0 stays 0 instead of being divided by.
    params.y = s != 0 ? 1 / s : 0;
    mat->setVector("_ColorAParams", params);
}

void SunLightReceiver::wake() {
    if (!Sun) Sun = findNode("Sun");
    currentRenderer = node().get<MeshRenderer>();
    // Kept, so that onDestroy resets this material even if the renderer has another by then.
    if (currentRenderer && currentRenderer->sharedMaterial() && currentRenderer->sharedMaterial()->name() == "Moon")
        moonMaterial = currentRenderer->sharedMaterial();
}

void SunLightReceiver::lateUpdate() {
    if (!Sun || !currentRenderer) return;
    const Vec3 d = (Sun->position() - node().position()).normalized();
    currentRenderer->sharedMaterial()->setVector("_SunDirection", Vec4(d.x, d.y, d.z, 0));
}

void SunLightReceiver::onDestroy() {
    const Shared<Material> target =
        moonMaterial ? moonMaterial : (currentRenderer ? currentRenderer->sharedMaterial() : nullptr);
    if (target) target->setVector("_SunDirection", Vec4());
}

void ScrollMaterialTexture::wake() {
    // Saved before update first moves it, for onDestroy to restore.
    if (material) originalTextureOffset = material->textureOffset(textureName);
}

void ScrollMaterialTexture::update() {
    currentOffset += Time::delta() * speed;
    // fmod keeps the sign: currentOffset 2.5 with direction (1, -0.5) gives (0.5, -0.25).
    if (material)
        material->setTextureOffset(
            {std::fmod(currentOffset * direction.x, 1.0f), std::fmod(currentOffset * direction.y, 1.0f)}, textureName);
}

void ScrollMaterialTexture::onDestroy() {
    if (material) material->setTextureOffset(originalTextureOffset, textureName);
}

void ConstantRotate::start() {
    if (RandomStartOrientation)
        node().setLocalEuler({Random::range(StartOrientationMin.x, StartOrientationMax.x),
                              Random::range(StartOrientationMin.y, StartOrientationMax.y),
                              Random::range(StartOrientationMin.z, StartOrientationMax.z)});
    if (RandomRotationSpeed)
        rotateSpeed = {Random::range(RotationSpeedMin.x, RotationSpeedMax.x),
                       Random::range(RotationSpeedMin.y, RotationSpeedMax.y),
                       Random::range(RotationSpeedMin.z, RotationSpeedMax.z)};
    // Comes after the random speed, so that it can flip that too, on all three axes together.
    if (RandomRotationDirection && Random::value() > 0.5f) rotateSpeed = -rotateSpeed;
}

void ConstantRotate::update() { node().setLocalEuler(node().localEuler() + rotateSpeed * Time::delta()); }

void ConstantRotateAxis::update() {
    // A zero axis has no direction to normalize, so the node keeps still.
    if (axis.length() > 0)
        node().setLocalRotation(node().localRotation() * Quat::angleAxis(speed * Time::delta(), axis.normalized()));
}

void PlanetRotation::lateUpdate() { node().rotate(Vec3(0, -1, 0) * (Time::delta() * planetSpeedRotation * 3)); }

void RingScale::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ref<Node> parent = node().parent();
    // The parent's scale is used because this method sets the node's own, which would feed back
    // into the result.
    const float r = ObjectSpaceRadius * (parent ? parent->worldScale().x : 1);
    if (std::abs(r) <= std::numeric_limits<float>::min()) return;
    const float d = distance(camera->node().position(), node().position());
    // For a positive r, distance 0 gives MinScale, d = r the midpoint, and a far camera nearly
    // MaxScale.
    const float k = lerp(MinScale, MaxScale, std::abs(std::atan2(d, r) / 1.5707964f));
    node().setLocalScale({k, k, k});
}

}  // namespace vq::app
