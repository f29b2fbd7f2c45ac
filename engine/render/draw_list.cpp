/*
 * Turns rectangles, rounded rectangles and raw triangles into batches of transformed, coloured and
 * clipped triangles. Each add method fills `pending_` through `place` and ends in `commit`, which
 * drops what cannot show, records marks, asks `batchFor` for a batch and copies or cuts the
 * triangles into it. Transform, clips, material, opacity, owner and pixel size are state that a
 * shape takes when it is added, so they must be set before it. Plain insides of rounded rectangles
 * are also remembered in `insides_`, so that `uncover` can later cut away what an opaque picture
 * hides.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/known_opacity.h"

namespace vq {
namespace {

using Area = DrawList::Area;
using ListVertex = DrawList::Vertex;

constexpr float endless = std::numeric_limits<float>::max();
// Turned inside out, so that uniting it with an area gives that area, and `hasRoom` is false for
// it. Running unions start from it.
constexpr Area nowhere = {endless, endless, -endless, -endless};
constexpr Area everywhere = {-endless, -endless, endless, endless};
constexpr uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};
/// How many batches a shape may sink past, and how many shapes of one are compared with it.
constexpr size_t regroupDepth = 48;
constexpr size_t regroupShapes = 512;
/// A fill at least this opaque hides what lies under it.
constexpr float solidAlpha = 0.9f;
/// "_ZTest" of a material that draws over any depth.
constexpr int alwaysPasses = 8;

// A rectangle of negative width or height gives the same area as its positive twin: x 10 with
// width -4 spans 6 to 10.
Area areaOf(Rect rect) {
    return {std::min(rect.x, rect.x + rect.width), std::min(rect.y, rect.y + rect.height),
            std::max(rect.x, rect.x + rect.width), std::max(rect.y, rect.y + rect.height)};
}

// A negative `by` shrinks the area. Shrunk by more than half a side it turns inside out, which
// `hasRoom` reports.
Area grown(Area area, float by) { return {area.left - by, area.bottom - by, area.right + by, area.top + by}; }

Area united(Area a, Area b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// Areas that do not meet give a result with left beyond right or bottom beyond top, so callers
// test it with `hasRoom` before they use it.
Area intersected(Area a, Area b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

// Strict on purpose for neighbours: areas that merely share an edge do not overlap, so tiles laid
// side by side can still be regrouped.
bool hasRoom(Area area) { return area.left < area.right && area.bottom < area.top; }
bool overlaps(Area a, Area b) { return hasRoom(intersected(a, b)); }

bool encloses(Area outer, Area inner) {
    return outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right &&
           outer.top >= inner.top;
}

// The extent is a cheap first test. Past `regroupShapes` shapes the extent alone decides, which
// may report a cover where there is a gap; that costs a further batch but never the painting
// order.
bool covers(const DrawList::Batch& batch, Area area) {
    if (!overlaps(batch.extent, area)) return false;
    return batch.areas.size() > regroupShapes ||
           std::ranges::any_of(batch.areas, [&](Area shape) { return overlaps(shape, area); });
}

// Blends position, uv, colours and outline alike by treating the vertex as an array of floats.
// This holds while `Vertex` consists of floats alone; a field of another type would be blended as
// if its bits were a float.
ListVertex between(const ListVertex& from, const ListVertex& to, float t) {
    using Floats = std::array<float, sizeof(ListVertex) / sizeof(float)>;
    Floats result = std::bit_cast<Floats>(from);
    const Floats end = std::bit_cast<Floats>(to);
    for (size_t i = 0; i < result.size(); ++i) result[i] += (end[i] - result[i]) * t;
    return std::bit_cast<ListVertex>(result);
}

/// A triangle while it is cut; each side of the clip adds a corner at most.
struct Polygon {
    ListVertex corners[16];
    size_t count = 0;

    /// Keeps the part on the `sign` side of `limit`.
    void cut(int axis, float limit, float sign) {
        // Walks the edges once, keeping inside corners and adding one where an edge crosses the
        // limit. A convex polygon gains at most one corner a cut, so a triangle has at most 7
        // after four. With limit 10 and sign 1, an edge from x 4 to x 16 has distances -6 and 6,
        // so it is split at t = -6 / -12 = 0.5.
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const ListVertex& from = corners[i];
            const ListVertex& to = corners[(i + 1) % count];
            const float fromInside = (from.position[axis] - limit) * sign;
            const float toInside = (to.position[axis] - limit) * sign;
            if (fromInside >= 0) kept.corners[kept.count++] = from;
            if ((fromInside >= 0) == (toInside >= 0)) continue;
            // The signs differ here, so the divisor cannot be zero.
            kept.corners[kept.count] = between(from, to, fromInside / (fromInside - toInside));
            // Written exactly, since the blend may round to just beside the limit.
            kept.corners[kept.count++].position[axis] = limit;
        }
        count = kept.count;
        std::copy_n(kept.corners, count, corners);
    }
};

// Works on its own copy of the polygon. What remains is convex, so a fan from its first corner
// fills it: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. Fewer than three corners add
// no indices.
void appendClipped(DrawList::Batch& batch, Polygon polygon, Area clip) {
    polygon.cut(0, clip.left, 1);
    polygon.cut(0, clip.right, -1);
    polygon.cut(1, clip.bottom, 1);
    polygon.cut(1, clip.top, -1);
    const auto first = uint32_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.corners, polygon.corners + polygon.count);
    for (uint32_t i = 2; i < polygon.count; ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

// Channels are clamped before the opacity is applied, so an alpha of 2 at opacity 0.5 is stored as
// 0.5 and not as 1.
void storeColor(float (&target)[4], Color color, float opacity) {
    const float channels[] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) target[i] = std::clamp(channels[i], 0.0f, 1.0f);
    target[3] *= opacity;
}

// Limited to half the shorter side: a radius of 30 on a 40 by 20 rectangle becomes 10. Negative
// radii count as 0.
float cornerRadius(const RoundedRect& shape) {
    return std::clamp(shape.radius, 0.0f, std::min(std::abs(shape.rect.width), std::abs(shape.rect.height)) / 2);
}

}  // namespace

void DrawList::clear() {
    // Lets go of the textures and materials that the used batches share. Their vertex and index
    // vectors keep contents and memory until `batchFor` hands the slot out again and empties them.
    for (Batch& batch : std::span(batches_.data(), batchCount_)) {
        batch.paint = {};
        batch.material = {};
    }
    batchCount_ = 0;
    clips_.clear();
    maskClips_.clear();
    marks_.clear();
    insides_.clear();
    owner_ = nullptr;
    transform_ = Mat4();
    material_ = {};
    opacity_ = 1;
    pixelSize_ = 0;
    nearestZ_ = farthestZ_ = 0;
    marksOnly_ = hasMarkedOnly_ = false;
}

void DrawList::setTransform(const Mat4& shapeToList) { transform_ = shapeToList; }
void DrawList::setMaterial(Shared<Material> material) { material_ = std::move(material); }

void DrawList::pushClip(Rect rect, bool isEdge) {
    // Each entry is already cut by all those below it, so the top alone is the whole clip and
    // popping it brings back the former one.
    clips_.push_back(intersected(areaOf(rect), clips_.empty() ? everywhere : clips_.back()));
    const Area masks = maskClips_.empty() ? everywhere : maskClips_.back();
    // An edge clip repeats the mask below it, which keeps both stacks the same height for
    // `popClip`.
    maskClips_.push_back(isEdge ? masks : intersected(areaOf(rect), masks));
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (!maskClips_.empty()) maskClips_.pop_back();
}

bool DrawList::isVisible(Rect rect) const {
    if (clips_.empty()) return true;
    // Tests the upright box round the four transformed corners. For a rotated rectangle that box
    // is larger than the rectangle, so the answer may be true although nothing of it lies inside
    // the clip.
    Area area = nowhere;
    for (float x : {rect.x, rect.x + rect.width}) {
        for (float y : {rect.y, rect.y + rect.height}) {
            const Vec3 corner = transform_.transformPoint(Vec3(x, y, 0));
            area = united(area, {corner.x, corner.y, corner.x, corner.y});
        }
    }
    return overlaps(area, clips_.back());
}

void DrawList::addRect(Rect rect, Color color) { addQuad(rect, Rect(0, 0, 1, 1), color, {}); }

void DrawList::addQuad(Rect rect, Rect uv, Color color, const Paint& paint) {
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vec2(rect.x + x * rect.width, rect.y + y * rect.height),
                          Vec2(uv.x + x * uv.width, uv.y + y * uv.height), color};
    };
    // Bottom left, top left, top right, bottom right for a rectangle of positive size.
    // `keepInside` and `uncover` rely on this order, and on the opposite corner being two further
    // on.
    const DrawVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    addTriangles(corners, quadIndices, paint);
}

void DrawList::addQuads(std::span<const DrawVertex> corners, const Paint& paint, std::span<const Vec2> shows) {
    // Shared by all lists and only ever extended. Each quad repeats `quadIndices` four corners
    // further on, so the second one reads 4 5 6 4 6 7.
    static std::vector<uint32_t> indices;
    const size_t needed = corners.size() / 4 * 6;
    while (indices.size() < needed)
        indices.push_back(uint32_t(indices.size() / 6 * 4) + quadIndices[indices.size() % 6]);
    if (needed < 3) return;
    pending_.clear();
    // Corners left over after the last full quad are ignored, and so is a `shows` with fewer
    // corners than the quads have: the whole quads then count as seen.
    for (const DrawVertex& vertex : corners.first(needed / 6 * 4)) pending_.push_back(place(vertex));
    commit({indices.data(), needed}, paint, false, shows.size() >= needed / 6 * 4 ? shows : std::span<const Vec2>());
}

void DrawList::addTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                            const Paint& paint) {
    // One index out of range rejects the whole call. The size test must come first, because `max`
    // needs a range that is not empty.
    if (indices.size() < 3 || std::ranges::max(indices) >= vertices.size()) return;
    pending_.clear();
    for (const DrawVertex& vertex : vertices) pending_.push_back(place(vertex));
    commit(indices.first(indices.size() / 3 * 3), paint, false);
}

// A twentieth of the shorter side, but at most 2: 100 by 20 gives 1, while 400 by 100 would give 5
// and gets 2.
float DrawList::smoothingMargin(float width, float height) {
    // The smooth edge reaches half a pixel beyond the outline, and how big a pixel is is not known here.
    return std::min(std::min(width, height) * 0.05f, 2.0f);
}

void DrawList::addRoundedRect(const RoundedRect& shape) {
    const Area area = areaOf(shape.rect);
    if (!hasRoom(area)) return;
    // The shadow is added first because shapes paint in the order they are added.
    if (shape.shadowColor.a > 0) addShadow(shape);
    if (shape.radius <= 0 && shape.borderWidth <= 0) return addQuad(shape.rect, shape.uv, shape.color, {shape.texture});
    const Area outer = grown(area, smoothingMargin(area.right - area.left, area.top - area.bottom));
    if (!addInside(shape, outer)) addShapeQuad(shape, outer, 0);
    // Must follow the drawing of the picture: by then `commit` has taken the picture's depth into
    // the range that `uncover` checks.
    if (shape.texture) uncover(shape);
}

bool DrawList::addInside(const RoundedRect& shape, Area outer) {
    // A picture keeps one rounded draw: a plain inside would cost it a draw of its own, more than its cheaper
    // pixels save.
    if (pixelSize_ <= 0 || material_ || shape.texture) return false;
    // A pixel a whole pixel clear of the border and of the corners' curves shows the fill alone, as the rounded
    // shader would make it: a cross of plain quads, with the rounded shader on the edges and corners round it.
    const Area whole = areaOf(shape.rect);
    const float edge = std::max(shape.borderWidth, 0.0f) + pixelSize_;
    const float corner = std::max(cornerRadius(shape), edge);
    const Area middle = {whole.left + corner, whole.bottom + edge, whole.right - corner, whole.top - edge};
    const Area sides = {whole.left + edge, whole.bottom + corner, whole.right - edge, whole.top - corner};
    if (!hasRoom(middle) || !hasRoom(sides)) return false;
    // These eight and the three insides below tile `outer` without overlapping, so a translucent
    // fill is not blended twice anywhere. With no radius the corner pieces have no room and are
    // skipped.
    const Area rims[] = {{outer.left, outer.bottom, outer.right, middle.bottom},
                         {outer.left, middle.top, outer.right, outer.top},
                         {outer.left, middle.bottom, middle.left, sides.bottom},
                         {outer.left, sides.top, middle.left, middle.top},
                         {outer.left, sides.bottom, sides.left, sides.top},
                         {middle.right, middle.bottom, outer.right, sides.bottom},
                         {middle.right, sides.top, outer.right, middle.top},
                         {sides.right, sides.bottom, outer.right, sides.top}};
    for (const Area& rim : rims) {
        if (hasRoom(rim)) addShapeQuad(shape, rim, 0);
    }
    const Area insides[] = {middle,
                            {sides.left, sides.bottom, middle.left, sides.top},
                            {middle.right, sides.bottom, sides.right, sides.top}};
    for (const Area& inside : insides) {
        if (!hasRoom(inside)) continue;
        // `commit` may return before it sets this, for a piece that is clipped away or clear.
        // Without the reset, `keepInside` would then take the place of an earlier shape for this
        // one's.
        wasPlaced_ = false;
        addRect(Rect(inside.left, inside.bottom, inside.right - inside.left, inside.top - inside.bottom), shape.color);
        keepInside();
    }
    return true;
}

void DrawList::keepInside() {
    constexpr size_t kept = 8;
    if (!wasPlaced_ || !batches_[placed_.batch].solid || pending_.size() != 4) return;
    // Only a quad that lies square on the list's axes, corners in the order that addQuad gives them.
    const Vertex* corner = pending_.data();
    if (corner[0].position[0] != corner[1].position[0] || corner[2].position[0] != corner[3].position[0] ||
        corner[0].position[1] != corner[3].position[1] || corner[1].position[1] != corner[2].position[1])
        return;
    // Drops the oldest, so that `uncover` has a bounded number of entries to start from.
    if (insides_.size() >= kept) insides_.erase(insides_.begin(), insides_.end() - (kept - 1));
    Inside inside = placed_;
    inside.area =
        areaOf(Rect(corner[0].position[0], corner[0].position[1], corner[2].position[0] - corner[0].position[0],
                    corner[2].position[1] - corner[0].position[1]));
    insides_.push_back(inside);
}

void DrawList::uncover(const RoundedRect& picture) {
    // An opaque picture drawn whole hides the plain insides under it, but for its smoothed rim and corners: what
    // lies a pixel clear of them is left out of the insides, which then shade fewer pixels for the same picture.
    if (insides_.empty() || pixelSize_ <= 0 || material_ || nearestZ_ != farthestZ_ || picture.color.a * opacity_ < 1 ||
        !picture.texture->isOpaque())
        return;
    const Area shown = areaOf(picture.rect);
    const float edge = std::max(picture.borderWidth, 0.0f) + pixelSize_;
    const float corner = std::max(cornerRadius(picture), edge);
    // The two holes overlap in a cross, as in `addInside`. They are cut one after the other, so
    // the second works on the pieces that the first has left.
    const Area holes[] = {{shown.left + corner, shown.bottom + edge, shown.right - corner, shown.top - edge},
                          {shown.left + edge, shown.bottom + corner, shown.right - edge, shown.top - corner}};
    const Area clip = clips_.empty() ? everywhere : clips_.back();
    for (const Area& hole : holes) {
        if (!hasRoom(hole)) continue;
        const Vec3 low = transform_.transformPoint(Vec3(hole.left, hole.bottom, 0));
        const Vec3 high = transform_.transformPoint(Vec3(hole.right, hole.top, 0));
        const Vec3 across = transform_.transformPoint(Vec3(hole.left, hole.top, 0));
        // Under a rotation or shear the hole is no upright rectangle in the list's space, and its
        // box would take in more than the picture hides.
        if (across.x != low.x || across.y != high.y) return;
        const Area hidden = intersected(united({low.x, low.y, low.x, low.y}, {high.x, high.y, high.x, high.y}), clip);
        // The list grows within this loop. Pieces added at its end are visited too, but they lie
        // outside `hidden` and are skipped, so the loop ends.
        for (size_t i = 0; i < insides_.size(); ++i) {
            Inside& inside = insides_[i];
            const Area cut = intersected(inside.area, hidden);
            if (!hasRoom(cut)) continue;
            Batch& batch = batches_[inside.batch];
            const Area whole = inside.area;
            // Copies, because the quad's corners are overwritten and the vector may move while the
            // pieces are written.
            const Vertex first = batch.vertices[inside.vertex], opposite = batch.vertices[inside.vertex + 2];
            const auto corners = [&](Area piece, Vertex* out) {
                const Vec2 at[] = {{piece.left, piece.bottom},
                                   {piece.left, piece.top},
                                   {piece.right, piece.top},
                                   {piece.right, piece.bottom}};
                for (int c = 0; c < 4; ++c) {
                    out[c] = first;
                    out[c].position[0] = at[c].x;
                    out[c].position[1] = at[c].y;
                    const float t[] = {(at[c].x - whole.left) / (whole.right - whole.left),
                                       (at[c].y - whole.bottom) / (whole.top - whole.bottom)};
                    for (int axis = 0; axis < 2; ++axis)
                        out[c].uv[axis] = first.uv[axis] + (opposite.uv[axis] - first.uv[axis]) * t[axis];
                }
            };
            // The quad keeps its place in the batch for one piece; the others go to the batch's end, so what the
            // batch draws after the quad must not overlap them.
            Area pieces[] = {{whole.left, whole.bottom, whole.right, cut.bottom},
                             {whole.left, cut.top, whole.right, whole.top},
                             {whole.left, cut.bottom, cut.left, cut.top},
                             {cut.right, cut.bottom, whole.right, cut.top}};
            const auto later = std::span(batch.areas).subspan(inside.shape + 1);
            const auto overlapped = [&](Area piece) {
                return hasRoom(piece) && std::ranges::any_of(later, [&](Area shape) { return overlaps(shape, piece); });
            };
            // Just one piece can keep the quad's place in the order. If two must stay under later
            // shapes, the quad is left whole.
            if (std::ranges::count_if(pieces, overlapped) > 1) continue;
            if (const auto kept = std::ranges::find_if(pieces, overlapped); kept != std::end(pieces))
                std::swap(*kept, pieces[0]);
            if (!hasRoom(pieces[0])) std::ranges::partition(pieces, hasRoom);
            bool reused = false;
            // A copy, since the `push_back` below may move `insides_` and leave `inside` dangling.
            const Inside cutFrom = inside;
            for (const Area& piece : pieces) {
                if (!hasRoom(piece)) continue;
                if (!reused) {
                    corners(piece, &batch.vertices[cutFrom.vertex]);
                    insides_[i].area = piece;
                    reused = true;
                    continue;
                }
                const auto at = uint32_t(batch.vertices.size());
                batch.vertices.resize(at + 4);
                corners(piece, &batch.vertices[at]);
                for (uint32_t index : quadIndices) batch.indices.push_back(at + index);
                // The piece is drawn after all shapes now in the batch, so it counts as standing
                // at the last of them; only shapes added later can lie over it.
                insides_.push_back({cutFrom.batch, at, batch.areas.size() - 1, piece});
            }
            if (!reused) {
                // Nothing of it shows: a quad of no size shades no pixel.
                for (int c = 0; c < 4; ++c) batch.vertices[cutFrom.vertex + c] = batch.vertices[cutFrom.vertex];
                // The entry stays so that the indices of the loop hold, and an area without room
                // is never cut again.
                insides_[i].area = nowhere;
            }
        }
    }
}

Rect RoundedRect::reach() const {
    if (shadowColor.a <= 0) return rect;
    const float blur = std::max(shadowBlur, 0.0f);
    // For a rectangle of 100 by 50 at the origin, offset (4, -6) and blur 10, the result runs from
    // (-6, -16) to (114, 54). The rectangle itself is always included, however far the shadow is
    // moved.
    const Vec2 low(std::min(rect.x, rect.x + shadowOffset.x - blur), std::min(rect.y, rect.y + shadowOffset.y - blur));
    const Vec2 high(std::max(rect.max().x, rect.max().x + shadowOffset.x + blur),
                    std::max(rect.max().y, rect.max().y + shadowOffset.y + blur));
    return Rect::between(low, high);
}

void DrawList::addShadow(const RoundedRect& shape) {
    RoundedRect shadow;
    shadow.rect = Rect(shape.rect.x + shape.shadowOffset.x, shape.rect.y + shape.shadowOffset.y, shape.rect.width,
                       shape.rect.height);
    const float blur = std::max(shape.shadowBlur, 0.0f);
    shadow.radius = cornerRadius(shape) + blur / 2;
    shadow.color = shape.shadowColor;
    const Area outer = grown(areaOf(shadow.rect), blur);

    // A solid shape hides most of its shadow, so a frame round it will do.
    const Area hidden = intersected(grown(areaOf(shape.rect), -(cornerRadius(shape) * 0.3f + 1)), outer);
    const bool solid = shape.color.a * opacity_ >= 1 && !shape.texture && !material_ &&
                       (shape.borderWidth <= 0 || shape.borderColor.a >= 1);
    // If the offset carries the shadow clear of the shape, `hidden` has no room and the shadow is
    // drawn in one piece.
    if (!solid || !hasRoom(hidden)) return addShapeQuad(shadow, outer, blur);
    addShapeQuad(shadow, {outer.left, outer.bottom, outer.right, hidden.bottom}, blur);
    addShapeQuad(shadow, {outer.left, hidden.top, outer.right, outer.top}, blur);
    addShapeQuad(shadow, {outer.left, hidden.bottom, hidden.left, hidden.top}, blur);
    addShapeQuad(shadow, {hidden.right, hidden.bottom, outer.right, hidden.top}, blur);
}

// Paints the part of the shape that falls in `area`, which may be a fragment or reach beyond the
// rectangle. Offsets are taken from the rectangle's centre and not from the area's, so
// neighbouring fragments describe the same outline. Width and height must not be zero, which
// `addRoundedRect` has ruled out.
void DrawList::addShapeQuad(const RoundedRect& shape, Area area, float blur) {
    const Rect& rect = shape.rect;
    pending_.clear();
    for (Vec2 at : {Vec2(area.left, area.bottom), Vec2(area.left, area.top), Vec2(area.right, area.top),
                    Vec2(area.right, area.bottom)}) {
        const Vec2 uv(shape.uv.x + (at.x - rect.x) / rect.width * shape.uv.width,
                      shape.uv.y + (at.y - rect.y) / rect.height * shape.uv.height);
        Vertex& vertex = pending_.emplace_back(place({at, uv, shape.color}));
        vertex.shape[0] = at.x - (rect.x + rect.width / 2);
        vertex.shape[1] = at.y - (rect.y + rect.height / 2);
        vertex.shape[2] = std::abs(rect.width) / 2;
        vertex.shape[3] = std::abs(rect.height) / 2;
        vertex.outline[0] = cornerRadius(shape);
        vertex.outline[1] = shape.borderWidth;
        vertex.outline[2] = blur;
        storeColor(vertex.borderColor, shape.borderColor, opacity_);
    }
    commit(quadIndices, {shape.texture}, true);
}

DrawList::Vertex DrawList::place(const DrawVertex& source) const {
    const Vec3 at = transform_.transformPoint(Vec3(source.position.x, source.position.y, 0));
    // Shape, outline and border colour start as zeros, so `commit` sees no border on plain shapes;
    // `addShapeQuad` fills them in afterwards.
    Vertex vertex = {{at.x, at.y, at.z}, {source.uv.x, source.uv.y}, {}, {}, {}, {}};
    storeColor(vertex.color, source.color, opacity_);
    return vertex;
}

// The common end of all add methods; `pending_` must hold the shape's placed vertices. A shape
// that is clear or outside the clip returns before it touches marks, depths or batches.
void DrawList::commit(std::span<const uint32_t> indices, const Paint& paint, bool rounded,
                      std::span<const Vec2> shows) {
    Area area = nowhere;
    float alpha = 0;
    float leastAlpha = 1;
    float fillAlpha = 0;  // of the inside alone: a clear frame's border hides nothing within it
    for (const Vertex& vertex : pending_) {
        area = united(area, {vertex.position[0], vertex.position[1], vertex.position[0], vertex.position[1]});
        // A border's alpha counts only where the border has a width, so a clear fill with a
        // visible frame is still drawn.
        alpha = std::max({alpha, vertex.color[3], vertex.outline[1] > 0 ? vertex.borderColor[3] : 0.0f});
        leastAlpha = std::min(leastAlpha, vertex.color[3]);
        fillAlpha = std::max(fillAlpha, vertex.color[3]);
    }
    const Area clip = clips_.empty() ? everywhere : clips_.back();
    if (alpha <= 0 || (!clips_.empty() && !overlaps(area, clip))) return;
    if (owner_) {
        float lowZ = INFINITY, highZ = -INFINITY;
        for (const Vertex& vertex : pending_) {
            lowZ = std::min(lowZ, vertex.position[2]);
            highZ = std::max(highZ, vertex.position[2]);
        }
        if (lowZ > highZ) lowZ = highZ = 0;
        Area seen = shows.empty() ? area : nowhere;
        for (const Vec2 corner : shows) {
            const Vec3 at = transform_.transformPoint(Vec3(corner.x, corner.y, 0));
            seen = united(seen, {at.x, at.y, at.x, at.y});
        }
        seen = intersected(seen, area);
        const Area masks = maskClips_.empty() ? everywhere : maskClips_.back();
        const Area opaque = paintsOpaque(paint, rounded, leastAlpha) ? intersected(area, clip) : nowhere;
        // Where `shows` lies wholly outside the clip there is no mark, though the soft edge of the
        // quad may still be drawn.
        if (clips_.empty() || overlaps(seen, clip)) {
            mark(intersected(seen, clip), seen, intersected(seen, masks), alpha,
                 fillAlpha >= solidAlpha && !paint.texture, opaque, lowZ, highZ);
        }
    }

    // Done before `batchFor`, which reads this range: the first shape off the plane already
    // restricts how far it may be moved.
    for (const Vertex& vertex : pending_) {
        nearestZ_ = std::min(nearestZ_, vertex.position[2]);
        farthestZ_ = std::max(farthestZ_, vertex.position[2]);
    }
    if (marksOnly_) {
        markedExtent_ = hasMarkedOnly_ ? united(markedExtent_, intersected(area, clip)) : intersected(area, clip);
        hasMarkedOnly_ = true;
        wasPlaced_ = false;  // no inside is kept for a picture to cut
        return;
    }
    const bool solid =
        pixelSize_ > 0 && !rounded && !material_ && paint.mode == Paint::Mode::Picture && leastAlpha >= 1;
    Batch& batch = batchFor(paint, rounded, solid, intersected(area, clip));
    // A shape wholly inside the clip keeps its shared vertices and needs only its indices shifted.
    // Any other is cut triangle by triangle, which leaves no single quad for `keepInside` to
    // record.
    wasPlaced_ = encloses(clip, area);
    if (wasPlaced_) {
        const auto first = uint32_t(batch.vertices.size());
        // Held as indices rather than pointers, because batches and their vertices may move as
        // they grow. `batchFor` has just added this shape's area, so that is the last one.
        placed_ = {size_t(&batch - batches_.data()), first, batch.areas.size() - 1, nowhere};
        batch.vertices.insert(batch.vertices.end(), pending_.begin(), pending_.end());
        for (uint32_t index : indices) batch.indices.push_back(first + index);
        return;
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        appendClipped(batch, {{pending_[indices[i]], pending_[indices[i + 1]], pending_[indices[i + 2]]}, 3}, clip);
    }
}

// Reads `pending_`, so it answers for the shape that `commit` is working on.
bool DrawList::paintsOpaque(const Paint& paint, bool rounded, float leastAlpha) const {
    // Round corners, borders and blurs are smoothed at their edges; letters may have holes, and so may pictures but
    // those known to have none, drawn as one upright quad that fills the area it is marked with.
    if (leastAlpha < 1 || rounded || paint.mode != Paint::Mode::Picture) return false;
    if (paint.texture) {
        const Vertex* corner = pending_.data();
        if (pending_.size() != 4 || !isKnownOpaque(*paint.texture) || corner[0].position[0] != corner[1].position[0] ||
            corner[2].position[0] != corner[3].position[0] || corner[0].position[1] != corner[3].position[1] ||
            corner[1].position[1] != corner[2].position[1])
            return false;
    }
    return !material_ ||
           (material_->shader() == "UI/Default" && (!material_->has("_Color") || material_->getColor("_Color").a >= 1));
}

void DrawList::mark(Area area, Area whole, Area masked, float alpha, bool solid, Area opaque, float lowZ, float highZ) {
    const auto size = [](Area of) { return hasRoom(of) ? (of.right - of.left) * (of.top - of.bottom) : 0; };
    // Only shapes of the same owner in a row are merged. Another owner between them starts a new
    // mark, which keeps the marks in painting order.
    if (!marks_.empty() && marks_.back().owner == owner_) {
        Mark& last = marks_.back();
        last.area = united(last.area, area);
        last.whole = united(last.whole, whole);
        last.masked = united(last.masked, masked);
        last.alpha = std::max(last.alpha, alpha);
        last.solid |= solid;
        if (solid) last.fill = united(last.fill, area);
        // The larger is kept instead of the union, since the box round two opaque shapes may
        // include gaps that let things through.
        if (size(opaque) > size(last.opaque)) last.opaque = opaque;
        last.lowZ = std::min(last.lowZ, lowZ);
        last.highZ = std::max(last.highZ, highZ);
        return;
    }
    const bool onTop = material_ && material_->getInt("_ZTest") == alwaysPasses;
    marks_.push_back({owner_, area, whole, masked, alpha, solid, solid ? area : nowhere, opaque, onTop, lowZ, highZ});
}

// Looks back from the newest batch for one with the same state, and may pass a batch only if none
// of its shapes overlaps `area`. With letters, then a fill, a new letter clear of the fill joins
// the first batch; one on top of the fill needs a new batch.
DrawList::Batch& DrawList::batchFor(const Paint& paint, bool rounded, bool solid, Area area) {
    // Shapes at different depths may overlap on the screen although they do not in the list's plane.
    const size_t depth = std::min(nearestZ_ == farthestZ_ ? regroupDepth : 1, batchCount_);
    Batch* found = nullptr;
    for (size_t step = 1; step <= depth && !found; ++step) {
        Batch& batch = batches_[batchCount_ - step];
        // A match is tried before the cover test: a shape may overlap those of the batch it joins,
        // because it is drawn after them.
        if (batch.rounded == rounded && batch.solid == solid && batch.material == material_ &&
            batch.paint.texture == paint.texture && batch.paint.mode == paint.mode && batch.paint.edge == paint.edge &&
            batch.paint.softness == paint.softness) {
            found = &batch;
        } else if (covers(batch, area)) {
            break;
        }
    }
    if (!found) {
        // Slots left from before `clear` are used again with their memory, so everything in them
        // must be set anew here.
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        found = &batches_[batchCount_++];
        found->paint = paint;
        found->material = material_;
        found->rounded = rounded;
        found->solid = solid;
        found->vertices.clear();
        found->indices.clear();
        found->areas.clear();
        found->extent = nowhere;
    }
    found->areas.push_back(area);
    found->extent = united(found->extent, area);
    return *found;
}

Bounds DrawList::bounds() const {
    if (empty()) return Bounds();
    // Unites the extent of shapes kept only as marks with that of the batches. In depth the box
    // always takes in z 0, where both limits start.
    Area area = hasMarkedOnly_ ? markedExtent_ : nowhere;
    for (const Batch& batch : batches()) area = united(area, batch.extent);
    return Bounds::between(Vec3(area.left, area.bottom, nearestZ_), Vec3(area.right, area.top, farthestZ_));
}

}  // namespace vq
