/*
 * Holds the settings behind the named particle effects and copies them onto an emitter. `valuesOf`
 * picks a row, and `setPreset` writes the row's values over the emitter's fields, so a change to
 * one of those fields has to come after the preset. Fields that `PresetValues` lacks, such as
 * `maxCount`, keep what they had.
 */
#include "engine/render/effects/particles.h"

namespace vq {
namespace {

/// Each makes an effect about one unit across; weather covers ten by ten.
struct PresetValues {
    // A row names just what differs from these defaults, and `None` takes them as they are. Rows
    // must name their fields in the order of declaration here, as C++ demands of designated
    // initialisers.
    float rate = 10;
    int burst = 0;
    FloatRange lifetime = 2, speed = 1, size = 0.2f;
    float growth = 1, spread = 15;
    Vec3 area{};
    float gravity = 0, drag = 0, wobble = 0, spin = 0, stretch = 0;
    Color color{1, 1, 1, 1};
    std::optional<Color> endColor{};
    bool rainbow = false, fade = true;
    ParticleLook look = ParticleLook::Glow;
    bool worldSpace = false;
};

PresetValues valuesOf(ParticlePreset preset) {
    using enum ParticlePreset;
    using enum ParticleLook;
    const Color water{0.4f, 0.7f, 1, 0.85f}, gold{1, 0.82f, 0.2f, 1};
    // clang-format off
    switch (preset) {
        case None: break;
        // Negative gravity lifts the flames, faster the longer they live, while a growth of 0.2
        // shrinks them to a fifth: one born at 0.5 ends at 0.1.
        case Fire: return {.rate = 90, .lifetime = {0.5f, 0.9f}, .speed = {0.4f, 0.7f}, .size = {0.4f, 0.55f},
                           .growth = 0.2f, .spread = 8, .area = {0.22f, 0.05f, 0.22f}, .gravity = -1.6f, .wobble = 0.12f,
                           .color = {1, 0.9f, 0.25f, 1}, .endColor = Color(1, 0.16f, 0.02f, 1)};
        case Smoke: return {.rate = 14, .lifetime = {2.5f, 3.5f}, .speed = {0.45f, 0.65f}, .size = {0.3f, 0.45f},
                            .growth = 3.2f, .spread = 10, .area = {0.15f, 0, 0.15f}, .wobble = 0.08f,
                            .color = {0.28f, 0.28f, 0.3f, 0.7f}, .endColor = Color(0.6f, 0.6f, 0.63f, 0.4f),
                            .worldSpace = true};
        case Steam: return {.rate = 16, .lifetime = {1.6f, 2.4f}, .speed = {0.45f, 0.7f}, .size = {0.25f, 0.35f},
                            .growth = 2.8f, .spread = 8, .area = {0.3f, 0, 0.3f}, .wobble = 0.12f,
                            .color = {1, 1, 1, 0.55f}};
        case Sparkle: return {.rate = 18, .lifetime = {0.6f, 1.2f}, .speed = {0.05f, 0.2f}, .size = {0.15f, 0.34f},
                              .growth = 0.5f, .spread = 180, .area = {1, 1, 1}, .spin = 60, .color = gold,
                              .endColor = Color(1, 1, 0.8f, 1), .look = Star};
        case Burst: return {.rate = 0, .burst = 40, .lifetime = {0.6f, 1}, .speed = {1.5f, 3}, .size = {0.15f, 0.32f},
                            .growth = 0.4f, .spread = 180, .gravity = 0.6f, .drag = 3, .spin = 180, .color = gold,
                            .look = Star};
        case Confetti: return {.rate = 0, .burst = 90, .lifetime = {1.8f, 2.6f}, .speed = {2.5f, 5.5f},
                               .size = {0.07f, 0.12f}, .spread = 35, .gravity = 2.4f, .drag = 2, .wobble = 0.25f,
                               .spin = 400, .rainbow = true, .look = Square};
        // Particles start out upwards, so a negative speed sends the drops down. They fall between
        // 5.85 and 7.2 units in their 0.9 seconds, and 500 a second keep about 450 in the air if
        // `maxCount` allows.
        case Rain: return {.rate = 500, .lifetime = 0.9f, .speed = {-8, -6.5f}, .size = 0.025f, .spread = 1,
                           .area = {10, 0, 10}, .stretch = 0.05f, .color = {0.6f, 0.76f, 1, 0.8f}, .fade = false,
                           .look = Dot};
        case Snow: return {.rate = 110, .lifetime = 7, .speed = {-1.1f, -0.7f}, .size = {0.05f, 0.11f}, .spread = 10,
                           .area = {10, 0, 10}, .wobble = 0.25f, .look = Dot};
        case Bubbles: return {.rate = 14, .lifetime = {1.4f, 2}, .speed = {0.4f, 0.7f}, .size = {0.07f, 0.16f},
                              .growth = 1.4f, .spread = 4, .area = {0.5f, 0, 0.5f}, .wobble = 0.12f,
                              .color = {0.88f, 0.96f, 1, 1}, .look = Bubble};
        // At a speed of 3.6 against a gravity of 5.4, a drop turns after 0.67 seconds, 1.2 units
        // up. After 1.25 seconds it is back near the height of the nozzle, where its life ends.
        case Fountain: return {.rate = 160, .lifetime = 1.25f, .speed = {3, 3.6f}, .size = {0.04f, 0.07f}, .spread = 12,
                               .gravity = 5.4f, .stretch = 0.03f, .color = water, .look = Dot, .worldSpace = true};
        case Pour: return {.rate = 90, .lifetime = 0.8f, .speed = {0.5f, 0.6f}, .size = {0.05f, 0.07f}, .spread = 5,
                           .gravity = 5.4f, .stretch = 0.04f, .color = water, .fade = false, .look = Dot,
                           .worldSpace = true};
        case Dust: return {.rate = 20, .lifetime = {2, 4}, .speed = {0.03f, 0.12f}, .size = {0.02f, 0.05f},
                           .spread = 180, .area = {1, 1, 1}, .wobble = 0.05f, .color = {0.78f, 0.68f, 0.52f, 1},
                           .look = Dot};
    }
    // clang-format on
    return {};
}

}  // namespace

// Does not restart the emitter or remove living particles. Those keep the speed, size and lifetime
// they were born with, but take on the new growth, colours and gravity at once, since these are
// read from the emitter as it moves and draws.
void Particles::setPreset(ParticlePreset preset) {
    preset_ = preset;
    const PresetValues values = valuesOf(preset);
    rate = values.rate;
    burst = values.burst;
    // A preset with a burst goes off once; the others run until they are stopped.
    loop = values.burst == 0;
    duration = loop ? 5 : 1;
    lifetime = values.lifetime;
    speed = values.speed;
    size = values.size;
    growth = values.growth;
    spread = values.spread;
    area = values.area;
    gravity = values.gravity;
    drag = values.drag;
    wobble = values.wobble;
    spin = values.spin;
    stretch = values.stretch;
    color = values.color;
    endColor = values.endColor;
    rainbow = values.rainbow;
    fade = values.fade;
    look = values.look;
    worldSpace = values.worldSpace;
}

}  // namespace vq
