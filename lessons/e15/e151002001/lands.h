#pragma once

#include "engine/engine.h"

namespace vq::app::e151002001 {

/// The continents and the larger islands, painted from their outlines onto one picture of the whole world:
/// longitudes -180° to 180° across, latitudes -90° to 90° up, land in `land` edged with `coast`, the sea clear.
Bitmap paintLands(int width, Color land, Color coast);

/// Lays the continents on its node: flat, as a map `width` wide from the longitude `west` to `east` and from the
/// latitude `south` to `north`, as high as equal degrees make it, north toward +z (a window may reach past the date
/// line: the picture wraps round); or round, as the band from `south` to `north` of a ball of `radius` whose pole runs
/// along +z, longitude 0 toward +x and the east turning toward -y, as the globe's axis and meridian rings stand. The
/// sea is left clear, for what lies under it.
class Lands : public Component {
public:
    bool round = false;
    float width = 9.4f;
    float radius = 1.5f;
    float west = -180, east = 180, south = -90, north = 90;
    Color land = Color(0.79f, 0.73f, 0.54f, 1);
    Color coast = Color(0.45f, 0.38f, 0.22f, 1);
    Shared<Material> paint;  ///< the material the lands are painted with, if another's code fades or tints it

    /// Where a point of the world lies in the node's space.
    Vec3 placeOf(float longitude, float latitude) const;

private:
    void wake() override;

    VQ_EXPOSE(Lands, round, width, radius, west, east, south, north, land, coast, paint)
};

}  // namespace vq::app::e151002001
