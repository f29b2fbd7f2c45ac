/*
 * Simulates an emitter's particles and draws them as quads that face the camera, gathered in one
 * mesh. `begin` only sets flags; `lateUpdate` then moves the living particles, lets `advance` give
 * birth to new ones, and tells handlers about triggers and collisions. Particles are stored in the
 * node's space, or in the world's with `worldSpace`, and `toWorld` leads from either to the world.
 * `play`, `pause`, `stop` and `clear` act on all emitters on and below the node.
 */
#include "engine/render/effects/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/shorthand.h"

namespace vq {
namespace {

constexpr float fullTurn = 2 * pi;

float meanScaleOf(Node& node) {
    const Vec3 scale = node.worldScale();
    return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3;
}

/// `x` and `y` run from -1 to 1.
float opacityOf(ParticleLook look, float x, float y) {
    const auto ramp = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    const float radius = std::hypot(x, y), glow = ramp(1 - radius * radius), disc = ramp((0.96f - radius) * 14);
    switch (look) {
        case ParticleLook::Glow: return glow * glow;
        case ParticleLook::Dot: return ramp((0.96f - radius) * 5);
        case ParticleLook::Star:
            // The square roots leave four points along the axes: (0.5, 0) sums to 0.71 and is
            // solid, (0.5, 0.5) sums to 1.41 and is left with just a trace of the glow added at
            // the end.
            return ramp((1.08f - std::sqrt(std::abs(x)) - std::sqrt(std::abs(y))) * 9 * disc) +
                   std::pow(glow, 4.0f) * 0.4f;
        case ParticleLook::Bubble:
            return disc * (0.15f + std::pow(radius, 5.0f)) + ramp((0.2f - std::hypot(x + 0.35f, y - 0.4f)) * 12);
        case ParticleLook::Square: return ramp((0.9f - std::max(std::abs(x), std::abs(y) * 1.5f)) * 14);
    }
    return 1;
}

const Shared<Texture>& textureOf(ParticleLook look) {
    // `looks` counts on `Square` being the last look. One declared after it would wrap round to an
    // earlier look's texture.
    constexpr int side = 64, looks = static_cast<int>(ParticleLook::Square) + 1;
    static auto* const textures = new Shared<Texture>[looks];  // never destroyed: they would outlive the context
    Shared<Texture>& texture = textures[static_cast<unsigned>(look) % looks];
    if (texture) return texture;
    Bitmap pixels(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float opacity = opacityOf(look, (x + 0.5f) * 2 / side - 1, (y + 0.5f) * 2 / side - 1);
            pixels.setPixel(x, y, Color(1, 1, 1, opacity));
        }
    }
    return texture = make<Texture>(std::move(pixels));
}

Color brightColor(float hue) {
    const auto channel = [&](float shift) { return 0.62f + 0.38f * std::cos((hue - shift) * fullTurn); };
    return {channel(0), channel(1 / 3.0f), channel(2 / 3.0f), 1};
}

template <class Action>
void forEmittersOf(Node& node, Action action) {
    for (const Ref<Particles>& emitter : node.getAllInChildren<Particles>(Inactive::Include)) action(*emitter);
}

template <class Handler, class Call>
void tellHandlers(Node& node, Call call) {
    for (const Ref<Handler>& handler : node.getAll<Handler>()) {
        if (handler) guarded(handler.template as<Object>().pointer(), [&] { call(*handler); });
    }
}

}  // namespace

VQ_SHORTHAND(particles, Particles, preset)

const ValueShape& Codec<FloatRange>::shape() { return Codec<Vec2>::shape(); }

Value Codec<FloatRange>::encode(const FloatRange& from) { return toValue(Vec2(from.min, from.max)); }

void Codec<FloatRange>::decode(const Value& from, FloatRange& to) {
    const Vec2 ends = fromValue<Vec2>(from);
    to = {ends.x, ends.y};
}

void Particles::play() {
    forEmittersOf(node(), [](Particles& emitter) {
        if (!emitter.node().activeInHierarchy()) return;
        // The pause is lifted in any case. An emitter that was paused midway carries on, one that
        // still emits is left alone, and the rest begin anew.
        const bool resumes = std::exchange(emitter.paused_, false) && !emitter.isDone();
        if (!resumes && !emitter.emitting_) emitter.begin();
    });
}

void Particles::pause() {
    forEmittersOf(node(), [](Particles& emitter) { emitter.paused_ = true; });
}

void Particles::stop() {
    // Living particles stay and age to their end; `clear` is what removes them, and it does not
    // stop the emitter.
    forEmittersOf(node(), [](Particles& emitter) { emitter.emitting_ = emitter.paused_ = false; });
}

void Particles::clear() {
    forEmittersOf(node(), [](Particles& emitter) { emitter.particles_.clear(); });
}

void Particles::begin() {
    emitting_ = burstDue_ = justBegun_ = true;
    clock_ = owed_ = 0;
}

void Particles::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) begin();
}

void Particles::onDisable() {
    Renderer::onDisable();
    particles_.clear();
    emitting_ = paused_ = false;
}

/// Emitters have dice of their own, so that an effect does not change what a lesson draws from `Random`.
float Particles::chance() {
    static uint32_t emitters = 0;
    // Zero stands for "not seeded yet". The shifts below would turn zero into zero for ever, but
    // never lead to it from another number.
    if (dice_ == 0) dice_ = ++emitters * 0x9E3779B9u;
    dice_ ^= dice_ << 13;
    dice_ ^= dice_ >> 17;
    dice_ ^= dice_ << 5;
    // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return (dice_ >> 8) / float(1 << 24);
}

Mat4 Particles::toWorld() { return worldSpace ? Mat4() : node().worldMatrix(); }

void Particles::emit(int wanted) {
    // In world space the node's matrix is applied once, at birth, so particles stay behind when
    // the node moves. Otherwise `toWorld` applies it later, and they move along.
    const Mat4 place = worldSpace ? node().worldMatrix() : Mat4();
    const auto pick = [&](FloatRange range) { return std::lerp(range.min, range.max, chance()); };
    for (; wanted > 0 && count() < maxCount; --wanted) {
        // Picking the height evenly, rather than the angle, spreads directions evenly over the
        // cone instead of crowding them round its axis. A spread of 90 gives heights from 0 to 1,
        // the upper half of a sphere; 180 gives all of it.
        const float rise = pick({std::cos(std::min(spread, 180.0f) * fullTurn / 360), 1}), angle = pick({0, fullTurn});
        const float lean = std::sqrt(std::max(1 - rise * rise, 0.0f));
        const Vec3 direction{lean * std::cos(angle), rise, lean * std::sin(angle)};
        const Vec3 start = area * Vec3{chance() - 0.5f, chance() - 0.5f, chance() - 0.5f};
        particles_.push_back({.position = place.transformPoint(start),
                              .velocity = place.transformVector(direction * pick(speed)),
                              .color = rainbow ? brightColor(chance()) : Color(1, 1, 1, 1),
                              .age = 0,
                              .lifetime = std::max(pick(lifetime), 1e-3f),
                              .size = pick(size),
                              .chance = chance(),
                              .inTrigger = false});
    }
}

void Particles::advance(float seconds) {
    // The clock starts at minus the delay, and nothing is born while it is below 0.
    if (!emitting_ || (clock_ += seconds) < 0) return;
    if (std::exchange(burstDue_, false) && emission) emit(burst);
    // Parts of a particle carry over to the next frame: at 90 a second and 60 frames a second, 1.5
    // are due each time, so births alternate between 1 and 2. The cap keeps a long frame from
    // piling up more than `maxCount`.
    owed_ = emission ? std::min(owed_ + std::max(rate, 0.0f) * seconds, float(maxCount)) : 0;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    const size_t first = particles_.size();
    emit(due);
    for (size_t i = first; i < particles_.size(); ++i) {  // born during the frame, not all at its end
        particles_[i].position += particles_[i].velocity * (seconds * particles_[i].chance);
    }
    if (clock_ < duration) return;
    clock_ = 0;
    emitting_ = burstDue_ = loop;
}

void Particles::move(float seconds, bool meetColliders) {
    const Mat4 outward = toWorld(), inward = meetColliders ? outward.inverse() : Mat4();
    const float scale = worldSpace ? meanScaleOf(node()) : 1;
    // In the node's space, the world's down is turned back by the node's rotation, so that
    // particles fall straight even from a tilted emitter.
    const Vec3 down = worldSpace ? Vec3(0, -scale, 0) : node().rotation().inverse() * Vec3(0, -1, 0);
    const Vec3 drift = worldSpace ? node().worldMatrix().transformVector(velocity) : velocity;
    const Vec3 fading = worldSpace ? node().worldMatrix().transformVector(fadingVelocity) : fadingVelocity;
    // The exponential makes damping independent of the frame rate: a drag of 3 leaves about 5
    // percent of the speed after a second, in however many steps.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * kept;
        const Vec3 from = particle.position;
        const float left = particle.lifetime > 0 ? std::max(1 - particle.age / particle.lifetime, 0.0f) : 0;
        particle.position += (particle.velocity + drift + fading * left) * seconds;
        if (wobble != 0) {
            const float phase = particle.chance * 40 + particle.age * (2 + 2 * particle.chance);
            particle.position += Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) * (wobble * scale * seconds);
        }
        if (!meetColliders) continue;
        const auto hit =
            ParticlePhysics::cast(outward.transformPoint(from), outward.transformPoint(particle.position), collideWith);
        if (!hit) continue;
        if (std::ranges::find(hit_, hit->node) == hit_.end()) hit_.push_back(hit->node);
        const Vec3 arriving = outward.transformVector(particle.velocity);
        // Mirrors the velocity at the surface: (1, -3, 0) on a floor facing (0, 1, 0) becomes (1,
        // 3, 0), which a bounce of 0.5 halves. The particle goes back to where the step began, so
        // that it does not end up inside the collider.
        particle.velocity = inward.transformVector(arriving - hit->normal * (2 * dot(arriving, hit->normal))) * bounce;
        particle.position = from;
        if (bounce <= 0) particle.age = particle.lifetime;
    }
    // Keeps the order of birth, which `draw` relies on. It also leaves each age below its
    // lifetime.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::reportTriggers() {
    const Mat4 outward = toWorld();
    int entered = 0, exited = 0;
    for (Particle& particle : particles_) {
        const bool inside = triggers.any([&](const Ref<Node>& trigger) {
            return trigger && ParticlePhysics::contains(*trigger, outward.transformPoint(particle.position));
        });
        // Counts changes only, so a particle that stays inside is reported once. One that dies
        // inside was already removed by `move` and does not count as an exit.
        if (std::exchange(particle.inTrigger, inside) != inside) ++(inside ? entered : exited);
    }
    if (entered + exited == 0) return;
    tellHandlers<ParticleTriggerHandler>(node(), [&](auto& handler) { handler.onParticleTrigger(entered, exited); });
}

void Particles::lateUpdate() {
    const float seconds = Time::delta() * simulationSpeed;
    if (!isPlaying() || seconds <= 0) return;
    if (std::exchange(justBegun_, false)) {  // not in `begin`, for code sets fields after it has added an emitter
        // Prewarming plays one longest lifetime ahead in 60 steps, without colliders: a lifetime
        // of 2 takes steps of a thirtieth of a second. The delay is then passed over.
        const int steps = prewarm && loop ? 60 : 0;
        if (steps == 0) clock_ = -delay;
        for (int step = 0; step < steps; ++step) {
            move(lifetime.max / steps, false);
            advance(lifetime.max / steps);
        }
    }
    move(seconds, collide && ParticlePhysics::cast);
    advance(seconds);

    if (!triggers.empty() && ParticlePhysics::contains) reportTriggers();
    const Ref<Node> self = &node();
    // The list is emptied before handlers run. Both nodes are checked again for each call, as an
    // earlier handler may have destroyed one.
    for (const Ref<Node>& other : std::exchange(hit_, {})) {
        for (const auto& [told, about] : {std::pair(self, other), std::pair(other, self)}) {
            if (!told || !about) continue;
            tellHandlers<ParticleCollisionHandler>(*told, [&](auto& handler) { handler.onParticleCollision(about); });
        }
    }
}

Bounds Particles::localBounds() {
    const Mat4 toLocal = worldSpace ? node().worldMatrix().inverse() : Mat4();
    Bounds bounds;
    for (const Particle& particle : particles_) bounds.include(toLocal.transformPoint(particle.position));
    const float largest = sizeAxes ? std::max({size.max, sizeAxes->x, sizeAxes->y}) : size.max;
    // A shrinking particle is largest at birth, so growth below 1 counts as 1: a size of 0.4 adds
    // 0.2 on each side.
    return Bounds(bounds.center, bounds.size + Vec3::one * (largest * std::max(growth, 1.0f)));
}

Shared<Material> Particles::defaultMaterial() { return make<Material>(additive ? "Additive" : "Sprites/Default"); }

void Particles::draw(DrawQueue& queue) {
    if (particles_.empty()) return;
    if (!mesh_) mesh_ = make<Mesh>();
    mesh_->clear();
    const Shared<Material> surface = sharedMaterial();
    const Shared<Texture> picture = texture ? texture : surface->texture() ? surface->texture() : textureOf(look);
    const Rect uvs = picture->uvRect();
    const Mat4 outward = toWorld();
    const float scale = meanScaleOf(node());
    Node& eye = queue.camera().node();
    const Vec3 eyeRight = eye.right(), eyeUp = eye.up(), sight = eye.forward();

    // Oldest first, so that a flame's bright young core lies over its dying rim.
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float grown = std::lerp(1.0f, growth, life) * scale / 2;
        const float radius = particle.size * grown;
        const Vec2 half = sizeAxes ? *sizeAxes * grown : Vec2(radius, radius);
        // `chance` decides both the direction and the speed of the spin. With a spin of 180 and a
        // chance of 0.75, the quad is born at 90 degrees and reaches 180 a second later.
        const float angle = (particle.chance * 2 - 1) * spin * (particle.age + 1) * fullTurn / 360;
        Vec3 right = (eyeRight * std::cos(angle) + eyeUp * std::sin(angle)) * half.x;
        Vec3 up = (eyeUp * std::cos(angle) - eyeRight * std::sin(angle)) * half.y;
        const Vec3 streak = outward.transformVector(particle.velocity) * (stretch / 2);
        // Lays the quad along its flight as seen by the camera and lengthens it by the streak at
        // both ends. Without stretch, or when flying straight along the line of sight, `across` is
        // next to nothing and the quad stays as it was.
        if (const Vec3 across = cross(streak, sight); across.length() > radius * 0.01f) {
            right = across.normalized() * radius;
            up = cross(sight, right) + streak;
        }
        Color tint =
            (colorOverLifetime ? colorOverLifetime->evaluate(life) : lerp(color, endColor.value_or(color), life)) *
            particle.color;
        // Fades in over the first tenth of the life and out over the last four tenths: at 0.8 the
        // alpha is halved.
        if (fade) tint.a *= std::min({1.0f, life * 10, (1 - life) * 2.5f});

        const Vec3 middle = outward.transformPoint(particle.position);
        const int first = static_cast<int>(mesh_->vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            mesh_->vertices.add(middle + right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1));
            mesh_->normals.add(-sight);
            mesh_->uvs.add({uvs.x + corner.x * uvs.width, uvs.y + corner.y * uvs.height});
            mesh_->colors.add(tint);
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) mesh_->triangles().add(first + corner);
    }
    mesh_->changed();
    // The vertices are already in the world, hence the identity matrix. The picture goes on the
    // item, so that the shared material stays unchanged.
    DrawItem& item = queue.add(mesh_, surface, Mat4());
    item.texture = picture;
    item.sortingOrder = sortingRank();
}

}  // namespace vq
