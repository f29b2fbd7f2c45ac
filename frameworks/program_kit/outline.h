#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// A coloured line round one mesh, through the "Outline" material appended to its renderer, that can pulse to draw
/// the eye, widen when chosen and end.
class Frax_Outline : public Component {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };
    /// How the glow pulses: `pulseSteps` steps of `pulseStep` every 0.02 s up and as many back, or in one-second
    /// tweens up to `value`.
    enum class Pulse { Stepped, Tweened };

    Mode outlineMode = Mode::OutlineAll;
    Color outlineColor{1, 1, 1, 1};
    float outlineWidth = 2;
    float value = 0;  ///< the peak of a tweened pulse
    List<Shared<Material>> materials;
    Shared<Material> outlineMaterial;  ///< its own copy of "Materials/Outline" when none is given
    bool needsUpdate = false;
    bool glowTriger = true;
    Pulse pulse = Pulse::Stepped;
    float pulseStep = 0.1f;
    int pulseSteps = 35;
    bool glowsOnlyWhenActive = false;  ///< a pulse starts only on an object active in the hierarchy

    Mode OutlineMode() const { return outlineMode; }
    void setOutlineMode(Mode mode);
    Color OutlineColor() const { return outlineColor; }
    void setOutlineColor(Color color);
    float OutlineWidth() const { return outlineWidth; }
    void setOutlineWidth(float width);

    void UpdateMaterialProperties();
    /// The looping pulse; a tweened one switches the outline on first.
    void Func_StartGlow();
    /// A tweened pulse of `num` cycles.
    void Func_StartGlowCount(int num);
    void Func_Select();
    /// Ends the pulse with no line; a tweened one also silences the effect channel and forgets its peak.
    void Func_Finish();
    void Func_Finisht() { Func_Finish(); }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;
    void GenerateSmoothNormals();
    Routine Co_GlowObj();
    Routine Co_GlowCount(int num);
    Routine coTweenWidth(float to);

    RoutineHandle glow_;

    VQ_EXPOSE(Frax_Outline, outlineMode, outlineColor, outlineWidth, value, outlineMaterial, glowTriger, pulse,
              pulseStep, pulseSteps, glowsOnlyWhenActive, OutlineMode, setOutlineMode, OutlineColor, setOutlineColor,
              OutlineWidth, setOutlineWidth, Func_StartGlow, Func_StartGlowCount, Func_Select, Func_Finish,
              Func_Finisht)
};

}  // namespace vq::app::program_kit
