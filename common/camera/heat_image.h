#pragma once

#include "engine/engine.h"

namespace vq::app {

/// How warm its node and everything below it are, for a `HeatImage`; a nearer one below counts instead.
class Temperature : public Component {
public:
    float celsius = 20;

    VQ_EXPOSE(Temperature, celsius)
};

/// Turns its camera into a heat camera: everything it sees is drawn in the colour of its `Temperature`, from dark
/// blue at `coldest` through magenta to yellow at `hottest`, then softened a little. What has none is at `ambient`;
/// texts and panels give off no heat of their own and are not seen.
class HeatImage : public Component, public CameraHooks, public ImageEffect {
public:
    float coldest = 10, hottest = 100, ambient = 20;  ///< °C
    float softness = 0.5f;                            ///< 0 is sharp

    /// From 0 at `coldest` to 1 at `hottest`.
    float levelOf(const Node& node) const;

    /// The two passes that map a picture's brightness to the heat colours, hotter the brighter: they soften with a
    /// little grain ("_BlurAmount", "_Dimensions", "_Rnd"), then colour ("_HotLight" 0.3 keeps the brightness as it
    /// is). The colouring's options default to the look above: "_ColdColor", "_MidColor" and "_HotColor"; and the
    /// keyword "TYPE_COLOR", which weighs the picture's red, green and blue as "_TypeColorValue" does in place of the
    /// brightness and spreads the warm and the cold half from the middle by "_HotIntensity" and "_ColdIntensity" (1 as
    /// drawn).
    static Shared<Material> paletteMaterial();

private:
    void onGathered(Camera& camera, std::vector<DrawItem>& items) override;
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    Shared<Material> palette_;

    VQ_EXPOSE(HeatImage, coldest, hottest, ambient, softness)
};

}  // namespace vq::app
