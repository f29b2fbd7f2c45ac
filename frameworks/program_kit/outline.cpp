/*
 * Draws the outline by appending a material to the renderer while the component is enabled, and
 * pushes mode, colour and width into that material. The setters only mark a change, which the next
 * update() pushes; the glow routines and Func_Select() or Func_Finish() write `outlineWidth` and
 * push at once. `glow_` holds the running pulse and `glowTriger` tells a looping one to go on.
 */
#include "frameworks/program_kit/outline.h"

#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::program_kit {
namespace {

// Depth compare functions, numbered as the outline shader reads them.
constexpr float lessEqual = 4, greater = 5, always = 8;

}  // namespace

void Frax_Outline::setOutlineMode(Mode mode) {
    outlineMode = mode;
    needsUpdate = true;
}

void Frax_Outline::setOutlineColor(Color color) {
    outlineColor = color;
    needsUpdate = true;
}

void Frax_Outline::setOutlineWidth(float width) {
    outlineWidth = width;
    needsUpdate = true;
}

void Frax_Outline::wake() {
    // The copy keeps this outline's colour and width apart from other users of the shared
    // material. A material given beforehand is used as it is.
    if (!outlineMaterial) {
        if (const Shared<Material> shared = Assets::find<Material>("Materials/Outline"))
            outlineMaterial = shared->copy();
    }
    if (outlineMaterial) outlineMaterial->setName("Outline (Instance)");
    GenerateSmoothNormals();
    needsUpdate = true;
}

void Frax_Outline::GenerateSmoothNormals() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    const Shared<Mesh> mesh = renderer ? renderer->sharedMesh() : nullptr;
    if (!mesh) return;
    smoothNormalsForOutline(*mesh);
}

void Frax_Outline::onEnable() {
    const Ref<Renderer> renderer = node().get<Renderer>();
    if (!renderer || !outlineMaterial) return;
    // The list is stored before the outline joins it, and onDisable() puts that list back.
    // Materials set on the renderer in between are lost then.
    materials = renderer->sharedMaterials();
    List<Shared<Material>> with = materials;
    with.add(outlineMaterial);
    renderer->setSharedMaterials(with);
}

void Frax_Outline::onDisable() {
    if (const Ref<Renderer> renderer = node().get<Renderer>(); renderer && outlineMaterial) {
        renderer->setSharedMaterials(materials);
    }
}

void Frax_Outline::update() {
    if (!std::exchange(needsUpdate, false)) return;
    UpdateMaterialProperties();
}

void Frax_Outline::onDestroy() { outlineMaterial = nullptr; }

void Frax_Outline::UpdateMaterialProperties() {
    if (!outlineMaterial) return;
    outlineMaterial->setColor("_OutlineColor", outlineColor);
    const auto push = [this](float mask, float fill, float width) {
        outlineMaterial->setFloat("_ZTestMask", mask);
        outlineMaterial->setFloat("_ZTestFill", fill);
        outlineMaterial->setFloat("_OutlineWidth", width);
    };
    switch (outlineMode) {
        case Mode::OutlineAll: return push(always, always, outlineWidth);
        case Mode::OutlineVisible: return push(always, lessEqual, outlineWidth);
        case Mode::OutlineHidden: return push(always, greater, outlineWidth);
        case Mode::OutlineAndSilhouette: return push(lessEqual, always, outlineWidth);
        // Pushes width 0 whatever `outlineWidth` holds, so a pulse does not show in this mode.
        case Mode::SilhouetteOnly: return push(lessEqual, greater, 0);
    }
}

void Frax_Outline::Func_StartGlow() {
    if (glowsOnlyWhenActive && !node().activeInHierarchy()) return;
    if (pulse == Pulse::Tweened) setEnabled(true);
    // Two pulses would both write `outlineWidth`, so the old one ends first.
    glow_.stop();
    glow_ = run(Co_GlowObj());
}

void Frax_Outline::Func_StartGlowCount(int num) {
    glow_.stop();
    glow_ = run(Co_GlowCount(num));
}

void Frax_Outline::Func_Select() {
    glowTriger = false;
    // A tween does not read `glowTriger` and would overwrite the width below, so its routine is
    // stopped. A stepped pulse checks the flag after its pause, before it writes again.
    if (pulse == Pulse::Tweened) glow_.stop();
    outlineWidth = 5;
    UpdateMaterialProperties();
}

void Frax_Outline::Func_Finish() {
    if (pulse == Pulse::Tweened) {
        if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance(); sound->effect) sound->EffectStop();
        // A later tweened glow needs `value` set again, or it rises to 0.
        value = 0;
        glow_.stop();
    }
    glowTriger = false;
    outlineWidth = 0;
    UpdateMaterialProperties();
}

Routine Frax_Outline::coTweenWidth(float to) {
    // Starts from the present width, so a pulse begins without a jump. From 0 to 6, a quarter of a
    // second gives 1.5; capping `t` at 1 makes the last width exactly `to`.
    const float from = outlineWidth;
    for (float t = 0; t < 1;) {
        co_await nextFrame();
        t = std::min(1.f, t + Time::delta());
        outlineWidth = lerp(from, to, t);
        UpdateMaterialProperties();
    }
}

Routine Frax_Outline::Co_GlowObj() {
    glowTriger = true;
    if (pulse == Pulse::Tweened) {
        while (glowTriger) {
            co_await coTweenWidth(value);
            if (!glowTriger) co_return;
            co_await coTweenWidth(0);
        }
        co_return;
    }
    float width = 0;
    while (glowTriger) {
        // With the default 35 steps of 0.1 the width climbs to about 3.5 in at least 0.7 s, then
        // comes back by as many steps.
        for (int step = 0; step < pulseSteps && glowTriger; ++step) {
            width += pulseStep;
            outlineWidth = width;
            UpdateMaterialProperties();
            co_await seconds(0.02f);
        }
        for (int step = 0; step < pulseSteps && glowTriger; ++step) {
            width -= pulseStep;
            outlineWidth = width;
            UpdateMaterialProperties();
            co_await seconds(0.02f);
        }
    }
}

Routine Frax_Outline::Co_GlowCount(int num) {
    glowTriger = true;
    // Ends by its count or when `glow_` is stopped; the flag is not read here.
    for (int cycle = 0; cycle < num; ++cycle) {
        co_await coTweenWidth(value);
        co_await coTweenWidth(0);
    }
}

}  // namespace vq::app::program_kit
