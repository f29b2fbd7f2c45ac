#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace vq {

class Component;

/// A corner of a flat triangle.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;  ///< over the texture's whole picture, origin bottom left; `Texture::uvRect()` gives a sprite's region
    Color color = Color(1, 1, 1, 1);
};

/// How triangles are filled.
struct Paint {
    enum class Mode : uint8_t {
        Picture,   ///< vertex colour times the texture, if there is one
        Coverage,  ///< a one-channel texture is the alpha
        Distance,  ///< a one-channel texture is a distance field that grows inwards, by 1 in 12 texels: sharp at any
                   ///< scale
    };

    Shared<Texture> texture;
    Mode mode = Mode::Picture;
    float edge = 0.5f;   ///< Distance: the field's value at the outline; lower is bolder
    float softness = 0;  ///< Distance: extra blur, in field values
};

/// A rectangle with round corners, smooth at any scale. A radius of half the side gives a pill or a circle.
struct RoundedRect {
    Rect rect;
    float radius = 0;
    Color color = Color(1, 1, 1, 1);
    Shared<Texture> texture;     ///< optional; multiplied by `color`
    Rect uv = Rect(0, 0, 1, 1);  ///< the part of the texture's picture that covers `rect`
    float borderWidth = 0;       ///< lies inside `rect`
    Color borderColor = Color(0, 0, 0, 1);
    Color shadowColor = Color(0, 0, 0, 0);  ///< clear: no shadow
    Vec2 shadowOffset;
    float shadowBlur = 0;  ///< how far the shadow fades out beyond its outline

    /// Where it paints: its rectangle, and the shadow round it where it casts one.
    Rect reach() const;
};

/// Flat shapes in painting order, y up: what a canvas or a text hands to the renderer. Filling one needs no OpenGL,
/// and one that has not changed can be submitted again frame after frame. Shapes that do not overlap are regrouped
/// into few draw calls, and those outside the clip rectangle cost next to nothing.
class DrawList {
public:
    /// Forgets the shapes and resets transform, clip, material and opacity.
    void clear();
    bool empty() const { return batchCount_ == 0 && !hasMarkedOnly_; }
    /// Keeps of the following shapes only what the record of the screen reads: the marks, the bounds and whether there
    /// are any, and no vertices, which a survey of the screen never draws. `clear` makes the list whole again.
    void keepMarksOnly() { marksOnly_ = true; }
    bool keepsMarksOnly() const { return marksOnly_; }

    /// Places the following shapes in the list's space.
    void setTransform(const Mat4& shapeToList);
    /// Cuts the following shapes to `rect` (in the list's space) and to the clips pushed before. `isEdge`: the edge
    /// of what the list is drawn into rather than a mask within it; marks keep the cut by masks alone too.
    void pushClip(Rect rect, bool isEdge = false);
    void popClip();
    /// Whether any of `rect`, under the current transform, lies inside the clip.
    bool isVisible(Rect rect) const;
    /// Gives the following shapes the material's colour, depth test and surface function. Empty: none.
    void setMaterial(Shared<Material> material);
    /// Multiplies the alpha of the following shapes.
    void setOpacity(float opacity) { opacity_ = opacity; }
    /// Whose the following shapes are, for the record of what the screen showed. Null: the list's owner's.
    void setOwner(const Component* owner) { owner_ = owner; }
    /// How long a pixel of the screen is in the list's space, where that is known. Then the insides of plain rounded
    /// rectangles are plain quads, and plain opaque fills go to batches of their own that a painter may draw front to
    /// back, so that what they hide is never shaded. 0, as at first: unknown.
    void setPixelSize(float length) { pixelSize_ = length; }

    void addRect(Rect rect, Color color);
    void addQuad(Rect rect, Rect uv, Color color, const Paint& paint);
    /// Four corners a quad, in order round it. `shows`, if given, holds four corners for each quad of the part of it
    /// where anything can be seen, as a glyph's letter within the soft edge that its quad keeps round it: the record
    /// of the screen takes in that part alone.
    void addQuads(std::span<const DrawVertex> corners, const Paint& paint = {}, std::span<const Vec2> shows = {});
    void addTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, const Paint& paint = {});
    void addRoundedRect(const RoundedRect& shape);
    /// How far the quads of a rounded rectangle of that size reach past its outline, in the list's units, for the
    /// smooth edge: its marks take them in, though nothing shows there but that edge.
    static float smoothingMargin(float width, float height);

    /// Encloses all shapes, in the list's space.
    Bounds bounds() const;

    // What the renderer reads.

    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float shape[4];    ///< offset from a rounded rectangle's centre, and its half size
        float outline[3];  ///< radius, border width, blur
        float borderColor[4];
    };
    struct Area {
        float left, bottom, right, top;
    };
    struct Batch {
        Paint paint;
        Shared<Material> material;
        bool rounded = false;
        bool solid = false;  ///< plain fills that hide what lies under them where their picture is opaque
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Area> areas;  ///< what each shape covers
        Area extent;              ///< what they all cover
    };
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }

    /// What an owner's shapes cover once clipped, in painting order. Shapes that are clipped away or fully
    /// transparent leave no mark.
    struct Mark {
        const Component* owner;
        Area area;
        Area whole;   ///< before the clip
        Area masked;  ///< cut by the masks only, not by an edge clip
        float alpha;  ///< of the most opaque shape
        bool solid;   ///< some shape is a plain fill, no letter or picture, that hides what lies under it
        Area fill;    ///< where its plain fills lie, clipped: a panel's card without the soft shadow round it
        /// The largest of its shapes that lets nothing through, clipped: a plain colour at full opacity, in the list's
        /// plain material. Empty if none does.
        Area opaque;
        bool onTop;  ///< drawn over whatever depth the scene has, as a canvas that is always on top
        /// The depths that its shapes span in the list's space: a graphic set before or behind its canvas's plane, as
        /// a panel that a lesson moves nearer the eye on a canvas that faces the camera, lies where they put it.
        float lowZ = 0, highZ = 0;
    };
    std::span<const Mark> marks() const { return marks_; }

private:
    Vertex place(const DrawVertex& vertex) const;
    void addShapeQuad(const RoundedRect& shape, Area area, float blur);
    bool addInside(const RoundedRect& shape, Area outer);
    void uncover(const RoundedRect& picture);
    void keepInside();
    void addShadow(const RoundedRect& shape);
    void commit(std::span<const uint32_t> indices, const Paint& paint, bool rounded, std::span<const Vec2> shows = {});
    void mark(Area area, Area whole, Area masked, float alpha, bool solid, Area opaque, float lowZ, float highZ);
    bool paintsOpaque(const Paint& paint, bool rounded, float leastAlpha) const;
    Batch& batchFor(const Paint& paint, bool rounded, bool solid, Area area);

    std::vector<Batch> batches_;  // those past batchCount_ only keep their memory
    size_t batchCount_ = 0;
    std::vector<Vertex> pending_;
    std::vector<Area> clips_;
    std::vector<Area> maskClips_;  // the same without the edge clips
    std::vector<Mark> marks_;
    /// A plain quad of a rounded rectangle's inside, as it lies in its batch, that a picture over it may cut away.
    struct Inside {
        size_t batch;
        size_t vertex;  ///< its first corner
        size_t shape;   ///< its place in the batch's areas
        Area area;
    };
    std::vector<Inside> insides_;  // the latest few
    /// Where the last shape went when it went unclipped into a batch in one piece.
    Inside placed_ = {};
    bool wasPlaced_ = false;
    const Component* owner_ = nullptr;
    Mat4 transform_;
    Shared<Material> material_;
    float opacity_ = 1;
    float pixelSize_ = 0;
    float nearestZ_ = 0;
    float farthestZ_ = 0;
    bool marksOnly_ = false;
    bool hasMarkedOnly_ = false;
    Area markedExtent_ = {};  ///< what the shapes kept only as marks cover
};

}  // namespace vq
