#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vq {

struct Brush {
    Color color{1, 1, 1, 1};
    float scale = 0.2f;       ///< The stamp's width, in world units.
    Shared<Texture> texture;  ///< The stamp, multiplied by `color`; a round dab if empty.
    bool erase = false;       ///< Brings back what lay under the paint.

    VQ_EXPOSE(Brush, color, scale, texture, erase)
};

/// Lets the picture on its node's mesh be painted over. Each call says whether it met the surface.
/// `stretch` scales the stamp along the picture's two axes, and `angle` turns it, in degrees.
class PaintSurface : public Component {
public:
    int resolution = 512;  ///< Pixels each way.

    bool paintAlong(const Ray& ray, const Brush& brush, Vec2 stretch = {1, 1}, float angle = 0);
    /// Where the main camera sees the surface at this point of the screen.
    bool paintAtScreen(Vec2 point, const Brush& brush, Vec2 stretch = {1, 1}, float angle = 0);
    /// Where the line through `point` along `normal` meets the surface, on either side.
    bool paintAt(Vec3 point, Vec3 normal, const Brush& brush, Vec2 stretch = {1, 1}, float angle = 0);
    void clearAll();

private:
    void stamp(Vec2 uv, Vec2 uvSize, const Brush& brush, float angle);

    Shared<Texture> painted_;
    Bitmap unpainted_;

    VQ_EXPOSE(PaintSurface, resolution, clearAll)
};

}  // namespace vq
