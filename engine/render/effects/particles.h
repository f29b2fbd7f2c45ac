#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace vq {

/// A number drawn anew for each particle. In scene text `2` or `[1, 3]`.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min, max;
};

VQ_DECLARE_CODEC(FloatRange);

enum class ParticlePreset {
    None,
    Fire,
    Smoke,
    Steam,
    Sparkle,
    Burst,
    Confetti,
    Rain,
    Snow,
    Bubbles,
    Fountain,
    Pour,
    Dust
};

/// The built-in pictures of a particle.
enum class ParticleLook { Glow, Dot, Star, Bubble, Square };

/// For components on an emitter's node or on the node that is hit. Each is told the other, once a frame.
class ParticleCollisionHandler {
public:
    virtual void onParticleCollision(Ref<Node> other) = 0;

protected:
    ~ParticleCollisionHandler() = default;
};

/// For components on an emitter's node: how many particles entered and left its `triggers` in this frame.
class ParticleTriggerHandler {
public:
    virtual void onParticleTrigger(int entered, int exited) = 0;

protected:
    ~ParticleTriggerHandler() = default;
};

/// How particles meet colliders; the physics module fills it in.
struct ParticlePhysics {
    struct Hit {
        Ref<Node> node;
        Vec3 point, normal;
    };

    /// The first solid collider on the way.
    static inline std::optional<Hit> (*cast)(Vec3 from, Vec3 to, LayerMask layers) = nullptr;
    /// Whether a collider of the node holds the point.
    static inline bool (*contains)(Node& node, Vec3 point) = nullptr;
};

/// Emits particles along its node's +y: `Flame: {particles: fire, scale: 0.3}`. Lengths and speeds grow with the
/// node's scale. It starts whenever it becomes active, unless `playOnEnable` is off.
class Particles : public Renderer {
public:
    /// Setting a preset sets every field down to `worldSpace`, so give it first.
    ParticlePreset preset() const { return preset_; }
    void setPreset(ParticlePreset preset);

    float rate = 10;     ///< A second.
    int burst = 0;       ///< At the start of each round.
    float duration = 5;  ///< Seconds of a round.
    bool loop = true;
    FloatRange lifetime = 2;  ///< Seconds.
    FloatRange speed = 1;
    FloatRange size = 0.2f;
    std::optional<Vec2> sizeAxes;  ///< Width and height at birth, in place of `size`: a particle that is not round.
    float growth = 1;              ///< Factor on the size at the end of life.
    float spread = 15;             ///< Degrees from the axis; 180 is every way.
    Vec3 area;                     ///< Full extents of the box in which they are born.
    float gravity = 0;             ///< Downward in the world, units a second squared.
    float drag = 0;                ///< Share of the speed lost in a second.
    float wobble = 0;              ///< Speed of a sideways sway.
    float spin = 0;                ///< At most, degrees a second.
    float stretch = 0;             ///< Seconds of its way over which a particle is drawn out.
    Color color{1, 1, 1, 1};
    std::optional<Color> endColor;
    /// A particle's colour from its birth (0) to its death (1), in place of `color` and `endColor`.
    std::optional<Gradient> colorOverLifetime;
    bool rainbow = false;  ///< Multiplies each by a bright colour of its own.
    bool fade = true;      ///< In at birth and out towards death.
    ParticleLook look = ParticleLook::Glow;
    bool worldSpace = false;  ///< Whether they stay behind when the node moves.

    Shared<Texture> texture;  ///< Takes the place of `look`.
    Vec3 velocity;            ///< Added to every particle's, in the node's space.
    /// Added to every particle's too, in the node's space, falling in a straight line from its birth to 0 at its death.
    Vec3 fadingVelocity;
    bool additive = false;
    int maxCount = 1000;
    float delay = 0;  ///< Seconds from `play` to the first round.
    float simulationSpeed = 1;
    bool emission = true;  ///< Off: it runs, but only `emit` makes particles.
    bool playOnEnable = true;
    bool prewarm = false;  ///< Starts as if it had been running.

    bool collide = false;
    float bounce = 0;  ///< Share of the speed kept in a collision; at 0 the particle ends.
    LayerMask collideWith;
    List<Ref<Node>> triggers;

    // These act on the emitters below the node too.

    /// Resumes after a pause; starts a round unless it is emitting already.
    void play();
    void pause();
    /// Ends the emission; live particles finish.
    void stop();
    /// Removes the live particles.
    void clear();

    void emit(int count);
    /// Emitting or with live particles, and not paused.
    bool isPlaying() const { return !paused_ && !isDone(); }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isDone() const { return !emitting_ && particles_.empty(); }
    int count() const { return static_cast<int>(particles_.size()); }

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;
    bool drawsOnlyWhatItHolds() const override { return true; }

private:
    struct Particle {
        Vec3 position, velocity;  // in the world if `worldSpace`, else in the node's space
        Color color;
        float age, lifetime, size;
        float chance;  // 0 to 1: its phase, angle and spin
        bool inTrigger;
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    Shared<Material> defaultMaterial() override;

    void begin();
    void advance(float seconds);
    void move(float seconds, bool meetColliders);
    void reportTriggers();
    float chance();
    Mat4 toWorld();

    ParticlePreset preset_ = ParticlePreset::None;
    std::vector<Particle> particles_;
    std::vector<Ref<Node>> hit_;
    Shared<Mesh> mesh_;
    bool emitting_ = false;
    bool paused_ = false;
    bool burstDue_ = false;
    bool justBegun_ = false;
    float clock_ = 0;  // seconds into the round
    float owed_ = 0;   // the part of a particle not yet emitted
    uint32_t dice_ = 0;

    VQ_EXPOSE(Particles, preset, setPreset, rate, burst, duration, loop, lifetime, speed, size, growth, spread, area,
              gravity, drag, wobble, spin, stretch, color, endColor, colorOverLifetime, rainbow, fade, look, worldSpace,
              texture, velocity, fadingVelocity, additive, maxCount, delay, simulationSpeed, emission, playOnEnable,
              prewarm, collide, bounce, collideWith, triggers, play, pause, stop, clear, emit)
};

}  // namespace vq
