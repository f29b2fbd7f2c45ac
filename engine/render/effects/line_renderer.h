#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/render/renderer.h"

namespace vq {

/// What lines and trails share: an unlit ribbon that faces the camera. Its material's texture stretches along it.
class RibbonRenderer : public Renderer {
public:
    float width = 0.05f;  ///< World units, or pixels of the screen with `widthInPixels`.
    Color color{1, 1, 1, 1};
    std::optional<float> endWidth;  ///< At the last point, or a trail's tail; as at the start if not given.
    std::optional<Color> endColor;
    bool roundCaps = true;
    bool widthInPixels = false;  ///< as wide on the screen however far away
    /// Paints the round caps, the tip at its left edge, the line at its right; the end's cap is mirrored.
    Shared<Texture> capTexture;

protected:
    /// Points are in the world.
    void drawRibbon(DrawQueue& queue, std::span<const Vec3> points);
    Bounds localBoundsOf(std::span<const Vec3> points);

private:
    Shared<Material> defaultMaterial() override;

    Shared<Mesh> mesh_, capMesh_;
    Shared<Material> capMaterial_;

    VQ_EXPOSE(RibbonRenderer, width, color, endWidth, endColor, roundCaps, widthInPixels, capTexture)
};

/// A line through points. They may be rewritten at any time.
class LineRenderer : public RibbonRenderer {
public:
    List<Vec3> points;
    bool worldSpace = false;  ///< Otherwise the points are in the node's space.
    bool loop = false;

    int pointCount() const { return static_cast<int>(points.size()); }
    /// New points lie at the origin.
    void setPointCount(int count);
    /// An index out of range is ignored.
    void setPoint(int index, Vec3 point);

    Bounds localBounds() override { return localBoundsOf(worldPoints()); }
    void draw(DrawQueue& queue) override { drawRibbon(queue, worldPoints()); }

private:
    std::vector<Vec3> worldPoints();

    VQ_EXPOSE(LineRenderer, points, worldSpace, loop)
};

/// The path that its node has lately taken.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 1;             ///< Seconds that a point lasts.
    float minDistance = 0.02f;  ///< Between points, in world units.
    bool emitting = true;

    void clear() { marks_.clear(); }
    int pointCount() const { return static_cast<int>(marks_.size()); }

    Bounds localBounds() override { return localBoundsOf(worldPoints()); }
    void draw(DrawQueue& queue) override { drawRibbon(queue, worldPoints()); }

private:
    struct Mark {
        Vec3 position;
        float madeAt;
    };

    void lateUpdate() override;
    std::vector<Vec3> worldPoints();

    std::deque<Mark> marks_;  // newest first

    VQ_EXPOSE(TrailRenderer, time, minDistance, emitting, clear)
};

}  // namespace vq
