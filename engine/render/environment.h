#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace vq {

enum class Fog { Off, Linear, Exponential };

/// A scene's sky, ambient light and fog.
struct Atmosphere {
    Color ambient = Color(0.68f, 0.68f, 0.68f, 1);
    bool defaultLight = true;  ///< a sun from the upper left while the scene has no directional `Light`

    Shared<Material> sky;  ///< usually with the "Skybox" shader; empty: a gradient of the three colours
    Color skyColor = Color(0.36f, 0.62f, 0.93f, 1);
    Color horizonColor = Color(0.87f, 0.93f, 0.98f, 1);
    Color groundColor = Color(0.62f, 0.68f, 0.72f, 1);

    Fog fog = Fog::Off;
    Color fogColor = Color(0.87f, 0.93f, 0.98f, 1);
    float fogStart = 0;  ///< Linear: world units
    float fogEnd = 300;
    float fogDensity = 0.01f;  ///< Exponential: per world unit
};

/// Gives the scene its `Atmosphere`. Of several, the one enabled last holds.
class Environment : public Component, public Atmosphere {
public:
    /// The one that holds. A scene without any gets one, so changes end with the scene.
    static Ref<Environment> current();
    /// What is drawn with: the current one's settings, or the defaults.
    static const Atmosphere& atmosphere();

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(Environment, ambient, defaultLight, sky, skyColor, horizonColor, groundColor, fog, fogColor, fogStart,
              fogEnd, fogDensity)
};

}  // namespace vq
