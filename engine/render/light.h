#pragma once

#include "engine/scene/node.h"

namespace vq {

enum class LightType { Directional, Point, Spot };

/// Shines along its node's +z, or all round. A camera uses the brightest directional light as its sun, and eight more.
/// A scene in which no directional light has been on gets a default one: see `Environment::defaultLight`.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color(1, 1, 1, 1);
    float intensity = 1;
    float range = 10;      ///< world units at which a point or spot light has faded out
    float spotAngle = 30;  ///< the whole cone, degrees
    bool shadows = false;  ///< for the sun only
    float shadowStrength = 1;

    /// Those that have been enabled at some time.
    static List<Ref<Light>> all();

private:
    void onEnable() override;

    VQ_EXPOSE(Light, type, color, intensity, range, spotAngle, shadows, shadowStrength)
};

}  // namespace vq
