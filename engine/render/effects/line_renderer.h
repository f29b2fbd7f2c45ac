#pragma once

#include <array>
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
    /// Points are in the world. With `redrawn` above 0, and no end width or colour, a line that only grew under an
    /// unmoved camera keeps what it drew for all but its last `redrawn` points; its texture then repeats along it, once
    /// a world unit, instead of stretching over the whole line.
    void drawRibbon(DrawQueue& queue, std::span<const Vec3> points, int redrawn = 0);
    Bounds localBoundsOf(std::span<const Vec3> points);

private:
    Shared<Material> defaultMaterial() override;

    // The meshes of one view, and what they were built from: the bits of its looks, the camera's view and the points,
    // so that a ribbon that stands as it was under a camera that stands is drawn from them as they are. Empty while
    // they hold nothing to draw.
    struct Built {
        Shared<Mesh> mesh, capMesh;
        std::vector<float> from;
        uint64_t drawn = 0;
        // What the last build left, for a line that grows.
        std::vector<Vec3> path;
        std::vector<int> rungVertices, rungIndices;  // of the ribbon before each point's rungs
        int startCapVertices = 0, startCapIndices = 0;
    };
    void queueRibbon(DrawQueue& queue, Built& built, bool texturedCaps);

    Shared<Material> capMaterial_;
    std::array<Built, 2> built_;  // one for each camera, as where a second one shows the scene from afar
    std::vector<float> source_;
    uint64_t draws_ = 0;
    int rebuiltFrom_ = 0;
    int builds_ = 0;

public:
    /// The first point whose rungs the last draw built; for measuring.
    int rebuiltFrom() const { return rebuiltFrom_; }
    /// How often a draw built the ribbon's meshes, rather than drawing them as they were; for measuring.
    int builds() const { return builds_; }

private:
    VQ_EXPOSE(RibbonRenderer, width, color, endWidth, endColor, roundCaps, widthInPixels, capTexture)
};

/// A line through points. They may be rewritten at any time.
class LineRenderer : public RibbonRenderer {
public:
    List<Vec3> points;
    bool worldSpace = false;  ///< Otherwise the points are in the node's space.
    bool loop = false;
    /// For a line drawn point by point: while the camera stays and points are only added, a draw rebuilds just the
    /// last this many. 0 rebuilds the whole line.
    int redrawnPoints = 0;

    int pointCount() const { return static_cast<int>(points.size()); }
    /// New points lie at the origin.
    void setPointCount(int count);
    /// An index out of range is ignored.
    void setPoint(int index, Vec3 point);

    Bounds localBounds() override { return localBoundsOf(worldPoints()); }
    void draw(DrawQueue& queue) override { drawRibbon(queue, worldPoints(), loop ? 0 : redrawnPoints); }
    bool drawsOnlyWhatItHolds() const override { return true; }

private:
    std::vector<Vec3> worldPoints();

    VQ_EXPOSE(LineRenderer, points, worldSpace, loop, redrawnPoints)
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
    bool drawsOnlyWhatItHolds() const override { return true; }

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
