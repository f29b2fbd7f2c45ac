#include "tools/drive/screen_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"
#include "engine/motion/animator.h"
#include "engine/motion/director.h"
#include "engine/motion/tween_state.h"
#include "engine/motion/tweens.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/running_lesson.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/legacy_controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/xr/stereo.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

enum class Kind { Text, Button, Panel, Other };

/// A drawn shape with what the check needs to know of its owner.
struct Seen {
    DrawnShape shape;
    Ref<Node> node;
    Kind kind = Kind::Other;
    bool headLocked = false;  ///< turns with the view, so that turning cannot bring a cut part into it
    /// On a world plane that the lesson carries along before the eyes as the head turns to the side, or up and down:
    /// turning that way cannot bring a part cut at the side edges, or at the top or bottom, into view.
    bool followsSideways = false;
    bool followsUpAndDown = false;
    bool blocks = false;   ///< a panel that takes touches
    bool scrolls = false;  ///< lies in a scroll view's content, which the view's mask cuts and a finger moves
    bool typed = false;    ///< the line an input field shows, which the field's mask cuts to its box
    Ref<Node> plane;       ///< the canvas it lies on, or for what turns with the view, none
    String words;
};

constexpr float faintest = 0.3f;          ///< below this opacity a shape hardly shows
constexpr float opaque = 0.9f;            ///< a panel at least this opaque hides what lies under it
constexpr float partly[] = {0.1f, 0.9f};  ///< the share of a button that a panel covers to leave it half hidden

/// The list that an open dropdown hangs against its own edge, whose shadow falls on it.
bool isOwnList(const Node& button, const Node& panel) {
    const Ref<Dropdown> dropdown = button.get<Dropdown>();
    if (!dropdown || !dropdown->isOpen()) return false;
    for (Ref<Node> up = panel.parent(); up; up = up->parent()) {
        if (up->name() == "Dropdown List") return true;
    }
    return false;
}

bool isBelow(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool inScrolledContent(const Node& node) {
    for (const Node* at = node.parentPointer(); at; at = at->parentPointer()) {
        const Ref<ScrollView> view = at->get<ScrollView>();
        if (view && view->content && isBelow(node, view->content->node())) return true;
    }
    return false;
}

/// Whether it is the text that shows what is typed into a field: a line longer than the field runs on under its mask.
bool isTypedLine(const Node& node) {
    for (const Node* at = node.parentPointer(); at; at = at->parentPointer()) {
        const Ref<InputField> field = at->get<InputField>();
        if (field && field->textView && &field->textView->node() == &node) return true;
    }
    return false;
}

bool underCamera(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        if (at->get<Camera>()) return true;
    }
    return false;
}

float areaOf(Rect rect) { return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f); }

bool sharesPicture(const Seen& a, const Seen& b) {
    return a.shape.eye == b.shape.eye || a.shape.overlay || b.shape.overlay;
}

/// Whether the two are drawn into one picture: one camera's view, or over all cameras. A camera's inset over
/// another's view, as a map in a corner, paints over what lies under it.
bool samePicture(const Seen& a, const Seen& b) {
    if (a.shape.overlay || b.shape.overlay) return true;
    const Rect &p = a.shape.picture, &q = b.shape.picture;
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
}

/// Whether a plain fill painted later in the same picture covers all of it, be it a panel, a fade or a loading screen.
/// `fills` are the record's plain fills on the screen, which are few.
bool isPaintedOver(const DrawnShape& shape, const std::vector<const DrawnShape*>& fills) {
    // Of a shape narrower than the slack on both sides, its middle line, or its middle.
    const Rect body = shape.body();
    const float across = std::min(ScreenCheck::slack, body.width / 2);
    const float upright = std::min(ScreenCheck::slack, body.height / 2);
    const Rect inner(body.x + across, body.y + upright, body.width - 2 * across, body.height - 2 * upright);
    const auto liesOver = [&](const Rect& over) {
        if (inner.width > 0 && inner.height > 0) return areaOf(over.intersection(inner)) >= areaOf(inner) * 0.999f;
        return over.width > 0 && over.height > 0 && over.x <= inner.x && over.y <= inner.y &&
               inner.x + inner.width <= over.x + over.width && inner.y + inner.height <= over.y + over.height;
    };
    return std::ranges::any_of(fills, [&](const DrawnShape* other) {
        return other->order > shape.order && (other->eye == shape.eye || other->overlay) && liesOver(other->fill);
    });
}

/// The pairs of texts whose areas meet by more than the slack, in the order of the list: a sweep along the screen's
/// width asks only texts that begin before the other ends.
std::vector<std::pair<size_t, size_t>> meetingPairs(const std::vector<const Seen*>& texts) {
    const auto meet = [&](size_t i, size_t j) {
        const Rect both = texts[i]->shape.area.intersection(texts[j]->shape.area);
        return both.width > ScreenCheck::slack && both.height > ScreenCheck::slack;
    };
    std::vector<std::pair<size_t, size_t>> pairs;
    const bool isFinite = std::ranges::all_of(texts, [](const Seen* seen) {
        return std::isfinite(seen->shape.area.x) && std::isfinite(seen->shape.area.width);
    });
    if (!isFinite) {  // no order to sweep in: every pair is asked
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (meet(i, j)) pairs.emplace_back(i, j);
            }
        }
        return pairs;
    }
    std::vector<size_t> fromLeft(texts.size());
    for (size_t i = 0; i < fromLeft.size(); ++i) fromLeft[i] = i;
    std::ranges::sort(fromLeft, {}, [&](size_t i) { return std::pair(texts[i]->shape.area.x, i); });
    for (size_t at = 0; at < fromLeft.size(); ++at) {
        const Rect& area = texts[fromLeft[at]]->shape.area;
        for (size_t next = at + 1; next < fromLeft.size(); ++next) {
            // Beginning where this one ends or later, it and all after it meet this one nowhere.
            if (texts[fromLeft[next]]->shape.area.x >= area.x + area.width) break;
            const auto [i, j] = std::minmax(fromLeft[at], fromLeft[next]);
            if (meet(i, j)) pairs.emplace_back(i, j);
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

/// Whether the two stay where they are on the screen whichever way the pupil looks: both turn with the view, or
/// both lie on one canvas in the world.
bool stayTogether(const Seen& a, const Seen& b) {
    return sharesPicture(a, b) && a.headLocked == b.headLocked && a.plane == b.plane;
}

/// Where a text's lines lie in its rectangle, which they may fill little of; its rectangle if it has none. A line
/// is as high as the face's ascent and descent, more than its letters, so what runs past the rectangle is left out.
Rect linesOf(Text& text, Rect box) {
    const std::vector<TextLayout::Line>& lines = text.layout().lines();
    if (lines.empty()) return box;
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const TextLayout::Line& line : lines) {
        low = Vec2(std::min(low.x, line.left), std::min(low.y, line.top - line.height));
        high = Vec2(std::max(high.x, line.left + line.width), std::max(high.y, line.top));
    }
    const Rect within = Rect::between(low, high).intersection(box);
    return within.width > 0 && within.height > 0 ? within : box;
}

/// The box of a graphic in the plane of a canvas, by default its own; of a text, the box of its lines.
std::optional<Rect> onCanvas(const Seen& seen, const Node* plane = nullptr) {
    const Ref<UiRect> box = seen.node->get<UiRect>();
    if (!plane) plane = seen.plane.pointer();
    if (!box || !plane) return {};
    Rect own = box->rect();
    if (const Ref<Text> text = seen.shape.owner.as<Text>()) own = linesOf(*text, own);
    const Mat4& toWorld = seen.node->worldMatrix();
    const Vec3 corners[] = {toWorld.transformPoint(Vec3(own.x, own.y, 0)),
                            toWorld.transformPoint(Vec3(own.x, own.y + own.height, 0)),
                            toWorld.transformPoint(Vec3(own.x + own.width, own.y + own.height, 0)),
                            toWorld.transformPoint(Vec3(own.x + own.width, own.y, 0))};
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3 corner : corners) {
        const Vec3 at = plane->toLocalPoint(corner);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    return Rect::between(low, high);
}

/// Whether the graphic lies flat in the plane of the other's canvas, as two world canvases set side by side in one
/// wall do: then how they meet does not change as the pupil turns, and is judged in that plane.
bool liesInPlaneOf(const Seen& seen, const Seen& other) {
    const Ref<UiRect> box = seen.node->get<UiRect>();
    if (!box || !seen.plane || !other.plane) return false;
    const Vec3 normal = other.plane->forward().normalized();
    if (std::abs(dot(seen.plane->forward().normalized(), normal)) < 0.9999f) return false;
    const std::array<Vec3, 4> corners = box->worldCorners();
    const float size = (corners[2] - corners[0]).length();
    return std::ranges::all_of(
        corners, [&](Vec3 corner) { return std::abs(dot(corner - other.plane->position(), normal)) <= size * 0.01f; });
}

/// Whether the two lie on world canvases of their own set flat in one plane, as the labels of the things on one shelf
/// do: however the pupil moves, how they meet does not change, as for two of one canvas.
bool lieInOnePlane(const Seen& a, const Seen& b) {
    return sharesPicture(a, b) && !a.headLocked && !b.headLocked && a.plane != b.plane && liesInPlaneOf(b, a);
}

/// Whether two texts of one world canvas, or of canvases in one plane, meet in that plane: seen at a slant, the boxes
/// around their pictures on the screen meet although the texts lie apart. Two boxes that share an edge, as a picture's
/// label and its caption stacked in one column do, meet by no more than rounding, which a unit of the canvas leaves
/// out.
bool meetOnTheirCanvas(const Seen& a, const Seen& b) {
    const std::optional<Rect> boxA = onCanvas(a), boxB = onCanvas(b, a.plane.pointer());
    if (!boxA || !boxB) return true;
    const Rect both = boxA->intersection(*boxB);
    return both.width > 1 && both.height > 1;
}

/// Where the eye that drew the shape sees from: the main camera, in the viewer moved half the eyes' separation aside.
std::optional<Vec3> eyeOf(const DrawnShape& shape) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const Node& head = camera->node();
    const float side = shape.eye == Eye::Left ? -0.5f : shape.eye == Eye::Right ? 0.5f : 0;
    return head.position() +
           head.rotation() * Vec3::right * (side * StereoView::separation * std::abs(head.worldScale().x));
}

/// The part of a convex outline that lies within the box, by cutting it along each of the box's four sides.
std::vector<Vec2> cutTo(std::vector<Vec2> outline, Rect box) {
    const float sides[4][3] = {{1, 0, -box.x},
                               {-1, 0, box.x + box.width},
                               {0, 1, -box.y},
                               {0, -1, box.y + box.height}};  // a*x + b*y + c >= 0 inside
    for (const auto& side : sides) {
        const auto inside = [&](Vec2 p) { return side[0] * p.x + side[1] * p.y + side[2]; };
        std::vector<Vec2> kept;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const float da = inside(a), db = inside(b);
            if (da >= 0) kept.push_back(a);
            if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
        }
        outline = std::move(kept);
        if (outline.empty()) break;
    }
    return outline;
}

float areaOf(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// How much of a button's box on its world canvas a panel on another world canvas covers as the eye sees it: each
/// corner of the panel carried along its line of sight into the button's canvas. Turned about the line of sight, as a
/// head leaning to one side turns them, the boxes round their pictures on the screen meet although the two lie
/// apart. None if a corner lies behind the eye or the sight runs along the canvas.
std::optional<float> shareAsSeen(const Seen& button, const Seen& panel) {
    const Ref<UiRect> over = panel.node->get<UiRect>();
    const std::optional<Rect> box = onCanvas(button);
    const std::optional<Vec3> eye = eyeOf(button.shape);
    if (!over || !box || !eye || areaOf(*box) <= 0) return {};
    const Node& plane = *button.plane;
    const Vec3 normal = plane.forward();
    std::vector<Vec2> outline;
    for (const Vec3 corner : over->worldCorners()) {
        const Vec3 sight = corner - *eye;
        const float along = dot(sight, normal);
        if (std::abs(along) < 1e-6f) return {};
        const float reach = dot(plane.position() - *eye, normal) / along;
        if (reach <= 0) return {};
        const Vec3 at = plane.toLocalPoint(*eye + sight * reach);
        outline.emplace_back(at.x, at.y);
    }
    return areaOf(cutTo(std::move(outline), *box)) / areaOf(*box);
}

/// How much of a button's box on its world canvas a panel's box on that canvas, or in its plane, covers: seen at a
/// slant, the boxes round their pictures on the screen meet although the two lie apart. Across two world canvases that
/// do not lie in one plane, as the eye sees them. None off a world canvas.
std::optional<float> shareOnTheirCanvas(const Seen& button, const Seen& panel) {
    if (button.plane != panel.plane && !liesInPlaneOf(panel, button))
        return button.plane && panel.plane ? shareAsSeen(button, panel) : std::nullopt;
    const std::optional<Rect> box = onCanvas(button), over = onCanvas(panel, button.plane.pointer());
    if (!box || !over || areaOf(*box) <= 0) return {};
    return areaOf(box->intersection(*over)) / areaOf(*box);
}

/// What of a text meets another's: all of it as drawn, or its words only, which of a 3D text on a plate lie within the
/// plate's margin.
enum class Part { Whole, Words };

/// The corners of a text's lines in the world, about its box as `onCanvas` takes them; of a 3D text, of its words or
/// plate as it is drawn. None off a box.
std::optional<std::array<Vec3, 4>> linesInWorld(const Seen& seen, Part part = Part::Whole) {
    Rect own;
    Mat4 toWorld = seen.node->worldMatrix();
    if (const Ref<Text3D> text3d = seen.shape.owner.as<Text3D>()) {
        own = part == Part::Words ? text3d->localWordsArea() : text3d->localArea();
        // A board turned to the camera is drawn so, whatever its node's turn.
        if (const Ref<Camera> camera = Camera::main(); text3d->billboard && camera)
            toWorld = Mat4::compose(seen.node->position(), camera->node().rotation(), seen.node->worldScale());
    } else {
        const Ref<UiRect> box = seen.node->get<UiRect>();
        const Ref<Text> text = seen.shape.owner.as<Text>();
        if (!box || !text) return {};
        own = linesOf(*text, box->rect());
    }
    return std::array<Vec3, 4>{toWorld.transformPoint(Vec3(own.x, own.y, 0)),
                               toWorld.transformPoint(Vec3(own.x, own.y + own.height, 0)),
                               toWorld.transformPoint(Vec3(own.x + own.width, own.y + own.height, 0)),
                               toWorld.transformPoint(Vec3(own.x + own.width, own.y, 0))};
}

/// The box of a text in its own plane: of a 3D text not turned to the camera, its words or plate.
std::optional<Rect> boxInOwnPlane(const Seen& seen, Part part) {
    if (const Ref<Text3D> text3d = seen.shape.owner.as<Text3D>()) {
        if (text3d->billboard) return std::nullopt;
        return part == Part::Words ? text3d->localWordsArea() : text3d->localArea();
    }
    return onCanvas(seen);
}

/// Whether the part of `a` and that of `b` meet where the eye sees them, the pupil's view of the moment on a flat
/// screen: the lines of one carried along their lines of sight into the plane of the other. Where the first has no box
/// in a plane of its own (a 3D text turned to the camera, or what turns with the view), where they lie on the screen.
bool partsMeetAsSeen(const Seen& a, Part ofA, const Seen& b, Part ofB) {
    const std::optional<std::array<Vec3, 4>> over = linesInWorld(b, ofB);
    const std::optional<Rect> box = boxInOwnPlane(a, ofA);
    const std::optional<Vec3> eye = eyeOf(a.shape);
    if (!a.plane || !b.plane || !over || !box || !eye) return true;  // their areas on the screen meet
    const Node& plane = *a.plane;
    const Vec3 normal = plane.forward();
    std::vector<Vec2> outline;
    for (const Vec3 corner : *over) {
        const Vec3 sight = corner - *eye;
        const float along = dot(sight, normal);
        if (std::abs(along) < 1e-6f) return false;
        const float reach = dot(plane.position() - *eye, normal) / along;
        if (reach <= 0) return false;  // partly behind the eye, seen cut: the pupil turns to it
        const Vec3 at = plane.toLocalPoint(*eye + sight * reach);
        outline.emplace_back(at.x, at.y);
    }
    const std::vector<Vec2> both = cutTo(std::move(outline), *box);
    if (both.size() < 3) return false;
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec2 point : both) {
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    const float rounding = std::min(1.0f, box->height * 0.02f);  // a unit of a canvas, or a hair of a 3D text's height
    return high.x - low.x > rounding && high.y - low.y > rounding;
}

/// Whether two texts that lie neither on one canvas nor in one plane meet where the eye sees them, as labels on atoms
/// or planets, each turned to the camera, lie on each other where the eye sees them so, in the plane of each. A 3D
/// text's plate hides what of the other's words it lies on, but two plates that only touch at their margins, as the
/// whole degrees and the tenths of a readout set side by side, leave both read.
bool textsMeetAsSeen(const Seen& a, const Seen& b) {
    const auto meet = [&](Part ofA, Part ofB) {
        return partsMeetAsSeen(a, ofA, b, ofB) && partsMeetAsSeen(b, ofB, a, ofA);
    };
    return meet(Part::Whole, Part::Words) || meet(Part::Words, Part::Whole);
}

/// Where along the ray from `from` towards `to` it meets the triangle, as a share of the way; none if it misses.
std::optional<float> meetsTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 way = to - from, ab = b - a, ac = c - a;
    const Vec3 across = cross(way, ac);
    const float det = dot(ab, across);
    if (std::abs(det) < 1e-12f) return {};
    const Vec3 off = from - a;
    const float u = dot(off, across) / det;
    if (u < 0 || u > 1) return {};
    const Vec3 up = cross(off, ab);
    const float v = dot(way, up) / det;
    if (v < 0 || u + v > 1) return {};
    return dot(ac, up) / det;
}

/// Whether the way from `from` to `to` passes through the box: where it meets each pair of the box's sides, the spans
/// overlap.
bool passesThrough(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    const Vec3 low = box.min(), high = box.max(), way = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = way[axis];
        if (std::abs(step) < 1e-12f) {
            if (start < low[axis] || start > high[axis]) return false;
            continue;
        }
        const float a = (low[axis] - start) / step, b = (high[axis] - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return false;
    }
    return true;
}

/// Whether opaque models nearer the eye, other than the one drawn, hide all these points of what is drawn: each lies
/// behind their faces. Each sight line is followed in a model's own space, and only through the faces of a model whose
/// box it passes through.
bool isBehindModels(const Seen& text, const std::vector<Vec3>& points) {
    const std::optional<Vec3> eye = eyeOf(text.shape);
    if (!eye || text.shape.overlay || text.headLocked) return false;
    struct Model {
        const MeshRenderer* renderer;
        int cull;  ///< the faces left out: 0 none, 1 those turned to the eye, 2 those turned away
    };
    std::vector<Model> models;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        const Ref<MeshRenderer> model = shape.owner.as<MeshRenderer>();
        if (!model || shape.inTexture || shape.eye != text.shape.eye || shape.nearest >= text.shape.farthest ||
            shape.owner == text.shape.owner)
            continue;
        if (areaOf(shape.area.intersection(text.shape.area)) <= 0) continue;
        const Shared<Material> material = const_cast<MeshRenderer&>(*model).sharedMaterial();
        if (!material || material->renderQueue() >= RenderQueue::cutout || !material->writesDepth()) continue;
        models.push_back({model.pointer(), material->has("_Cull") ? material->getInt("_Cull") : 2});
    }
    if (models.empty()) return false;
    return std::ranges::all_of(points, [&](Vec3 point) {
        return std::ranges::any_of(models, [&](const Model& model) {
            const Shared<Mesh> mesh = const_cast<MeshRenderer&>(*model.renderer).sharedMesh();
            if (!mesh) return false;
            // Carried into the model's space, the sight line keeps its shares of the way. Of a face that its material
            // leaves out turned away from the eye, as a ball's seen from inside, nothing is drawn: which way it is
            // turned, the order of its corners tells, the other way round in a mirrored model.
            const Node& node = model.renderer->node();
            const Vec3 from = node.toLocalPoint(*eye), to = node.toLocalPoint(point);
            if (!passesThrough(from, to, mesh->bounds())) return false;
            const bool mirrored = node.worldMatrix().determinant() < 0;
            const List<Vec3>& vertices = mesh->vertices;
            for (const List<int>& triangles : mesh->subMeshes) {
                for (int i = 0; i + 2 < triangles.size(); i += 3) {
                    const Vec3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]],
                               c = vertices[triangles[i + 2]];
                    if (model.cull != 0) {
                        const bool turnedToEye = (dot(cross(b - a, c - a), from - a) > 0) != mirrored;
                        if (turnedToEye == (model.cull == 1)) continue;
                    }
                    const std::optional<float> at = meetsTriangle(from, to, a, b, c);
                    if (at && *at > 0 && *at < 0.999f) return true;
                }
            }
            return false;
        });
    });
}

/// Whether opaque models nearer the eye hide all of the text: the middle of its lines and a point near each corner lie
/// behind their faces, as a pin set behind a map board that a quad shows, or a banner beyond a room's walls.
bool isBehindModels(const Seen& text) {
    const std::optional<std::array<Vec3, 4>> lines = linesInWorld(text);
    if (!lines) return false;
    const std::array<Vec3, 4>& corners = *lines;
    const Vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    std::vector<Vec3> points{middle};
    for (const Vec3 corner : corners) points.push_back(corner + (middle - corner) * 0.1f);
    return isBehindModels(text, points);
}

/// Whether the two keep their places to each other while the pupil looks on: both lie at rest in the world, or both
/// turn with the view, on a head-up canvas or on a board carried along before the eyes. What turns with the view
/// passes over what lies in the world as the pupil turns, and is kept apart from it.
bool keepBeforeTheEyes(const Seen& a, const Seen& b) {
    const auto turnsWithTheView = [](const Seen& seen) {
        return seen.headLocked || seen.followsSideways || seen.followsUpAndDown;
    };
    return turnsWithTheView(a) == turnsWithTheView(b);
}

/// Whether less than half of the text lies within its picture, as a sign at the edge of the view that the pupil turns
/// to before reading it.
bool isMostlyOutOfSight(const Seen& text) { return areaOf(text.shape.area) < areaOf(text.shape.whole) / 2; }

/// Whether the eye sees the text from behind, as the digits on the far side of a lock's wheel or the name on the back
/// of a card: the thing they are on hides them.
bool isSeenFromBehind(const Seen& text) {
    const std::optional<Vec3> eye = eyeOf(text.shape);
    if (!eye || !text.plane) return false;
    return dot(text.node->forward(), *eye - text.node->position()) > 0;
}

/// Whether an opaque part of something nearer the eye, or painted over any depth after it, covers all of the text's
/// letters: a board before it, in whose depth it is lost.
bool isHiddenNearer(const Seen& text) {
    const DrawnShape& shape = text.shape;
    const Rect& area = shape.area;
    const Rect inner(area.x + 1, area.y + 1, std::max(area.width - 2, 0.0f), std::max(area.height - 2, 0.0f));
    return std::ranges::any_of(DrawnRecord::shapes(), [&](const DrawnShape& other) {
        if (other.inTexture || other.order == shape.order || (other.eye != shape.eye && !other.overlay)) return false;
        if (other.opaque.width <= 0 || other.opaque.height <= 0) return false;
        const Rect both = other.opaque.intersection(inner);
        if (both.width * both.height < inner.width * inner.height * 0.999f) return false;
        if (other.overDepth) return other.order > shape.order;
        return !shape.overlay && !shape.overDepth && other.farthest > 0 && other.farthest < shape.nearest;
    });
}

/// Whether a tween moves or fades the node or what it lies in, as a popup opens or closes.
bool isInMotion(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        Node& moved = const_cast<Node&>(*at);
        if (tween::changes(moved)) return true;
        if (const Ref<CanvasGroup> group = moved.get<CanvasGroup>(); group && tween::changes(*group)) return true;
    }
    return false;
}

/// Where a node stood when the screen was last checked: its place and the lengths of its axes, in the world, or for
/// what turns with the view, in the camera's frame, so that a turn of the head does not move it; and its own scale,
/// and whether it was shown.
struct Stood {
    Ref<Node> node;
    Vec3 at;
    Vec3 scale;
    Vec3 ownScale;
    bool shown = false;
};

std::unordered_map<const Node*, Stood>& lastStood() {
    static std::unordered_map<const Node*, Stood> stood;
    return stood;
}

/// What this check finds of where the nodes stand, for the next one.
std::unordered_map<const Node*, Stood>& stoodNow() {
    static std::unordered_map<const Node*, Stood> stood;
    return stood;
}

/// What the checks of the frame checked last found, and that frame. Checked again within one frame, nothing has moved
/// since the first: what moves is told by the last frame checked before this one, which `lastStood` holds.
std::unordered_map<const Node*, Stood>& stoodThisFrame() {
    static std::unordered_map<const Node*, Stood> stood;
    return stood;
}

int64_t& checkedFrame() {
    static int64_t frame = -1;
    return frame;
}

/// At the first check of a frame, what the frame checked before found becomes what this one compares with.
void beginStandings() {
    if (Time::frame() == checkedFrame()) return;
    lastStood() = std::move(stoodThisFrame());
    stoodThisFrame().clear();
    checkedFrame() = Time::frame();
}

/// Where it stands, seen from the camera it lies under, if any.
Stood standingOf(const Node& node, const Node* camera) {
    const Mat4 matrix = camera ? camera->worldMatrix().inverse() * node.worldMatrix() : node.worldMatrix();
    return {Ref<Node>(const_cast<Node*>(&node)), matrix.position(), matrix.scale(), node.localScale(),
            node.activeInHierarchy()};
}

const Node* cameraAbove(const Node& node) {
    for (const Node* up = &node; up; up = up->parentPointer()) {
        if (up->get<Camera>()) return up;
    }
    return nullptr;
}

/// Notes where each node of the lesson stands, drawn or not, shown or not: a model that is shown and grows from
/// nothing is first drawn part-grown, and the next check must know how large it was before.
void noteStandings(const Node& node, const Node* camera, std::unordered_map<const Node*, Stood>& into) {
    if (node.get<Camera>()) camera = &node;
    into.insert_or_assign(&node, standingOf(node, camera));
    for (const Ref<Node>& child : node.children()) noteStandings(*child, camera, into);
}

/// Where the nodes of the lesson stood as the frame that a check sees began, for those that no check saw before.
std::unordered_map<const Node*, Stood>& stoodBeforeTheFrame() {
    static std::unordered_map<const Node*, Stood> stood;
    return stood;
}

float largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

bool sameScale(Vec3 a, Vec3 b) { return largest(a - b) <= std::max(largest(a), largest(b)) * 0.001f; }

/// Of a node hidden at the last check and shown now, whether it or what it lies in has been given another scale since,
/// below its canvas: as a model that is shown and that a component grows from nothing. Where a hidden panel lies is
/// only laid out once it shows, and a canvas on the screen is fitted to it then, so neither counts; a board in the
/// world keeps the scale that the lesson gives it, and one that a component grows as it comes on counts, with what it
/// lies in.
bool grewSinceShown(const Node& node, const std::unordered_map<const Node*, Stood>& before) {
    for (const Node* at = &node; at && !at->get<Camera>(); at = at->parentPointer()) {
        if (const Ref<Canvas> canvas = at->get<Canvas>(); canvas && canvas->root().mode() != CanvasMode::World) break;
        const auto last = before.find(at);
        if (last == before.end() || last->second.node.pointer() != at) return false;
        if (!sameScale(at->localScale(), last->second.ownScale)) return true;
    }
    return false;
}

/// Whether the node stands elsewhere, or larger or smaller, than at the last check, as a model that a component grows
/// by setting its scale each frame does: what it carries is on its way to where it comes to rest. One that the last
/// check did not see, as a button that a routine shows and grows in a scene that came on since, is on its way if it
/// moved or grew over the frame that shows it, or came on within it; only the first check of a run, with nothing seen
/// before, takes one that came on within its frame as it stands.
bool hasMovedSinceLastCheck(const Node& node) {
    const Stood now = standingOf(node, cameraAbove(node));
    stoodNow().insert_or_assign(&node, now);
    const auto& checked = lastStood();
    const auto& before =
        checked.contains(&node) && checked.at(&node).node.pointer() == &node ? checked : stoodBeforeTheFrame();
    const auto last = before.find(&node);
    if (last == before.end() || last->second.node.pointer() != &node) return !checked.empty();
    if (!last->second.shown) return grewSinceShown(node, before);
    // A hundredth of one of its own units in place, a thousandth of its size.
    const float unit = std::max(largest(now.scale), largest(last->second.scale));
    return (now.at - last->second.at).length() > unit * 0.01f || !sameScale(now.scale, last->second.scale);
}

/// Whether an animator plays a state on the node or what it lies in that has not reached its end, or moves between
/// two states, or a timeline plays on it: as a card that an animator grows from nothing. A looping state, as a model's
/// idle sway, plays for as long as it is seen and moves what it moves every frame, which the last check tells.
bool isAnimated(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        Node& played = const_cast<Node&>(*at);
        if (const Ref<Animator> animator = played.get<Animator>(); animator && animator->enabled()) {
            for (int layer = 0; layer < animator->layerCount(); ++layer) {
                const AnimatorState state = animator->state(layer);
                if (animator->isInTransition(layer) ||
                    (!state.loop && state.length > 0 && state.normalizedTime < 1 && animator->speed != 0))
                    return true;
            }
        }
        if (const Ref<Director> director = played.get<Director>();
            director && director->enabled() && director->isPlaying() && !director->loop && director->speed != 0)
            return true;
    }
    return false;
}

/// Whether its letters are on their way to the size they come to rest at: a tween, an animator or a timeline plays on
/// the node or what it lies in, or it stands elsewhere or at another size than at the last check. Once it stands
/// still, its letters are judged as they stay.
bool isGrowingOrMoving(const Node& node) {
    const bool moved = hasMovedSinceLastCheck(node);
    return moved || isInMotion(node) || isAnimated(node);
}

/// A steady pulse that a text lies under: the share of its size now at which its letters stand smallest as the pulse
/// plays, and the outermost node that swells and shrinks.
struct Pulse {
    float smallest = 1;
    const Node* outermost = nullptr;
};

/// Of a text under a steady pulse, as a button that swells and shrinks for ever to draw the eye: every tween that
/// changes it or what it lies in scales a node back and forth, or over and over from where it began, without end. None
/// where a tween plays that ends, as a popup grows in or a card shrinks away, or an endless one that does more than
/// scale, or grows further each time round.
std::optional<Pulse> pulseOver(const Node& node) {
    Pulse pulse;
    bool steady = true;
    const auto visit = [&](const auto& self, const TweenState& state, bool endless, const void* of) -> void {
        endless = endless || (state.loops == Tween::forever && state.loopKind != Loop::Incremental);
        if (state.target.identity == of) {
            const std::optional<std::array<Vec3, 2>> span =
                state.action ? state.action->scaleSpan() : std::optional<std::array<Vec3, 2>>();
            const Node& scaled = *static_cast<const Node*>(of);
            const float now = std::abs(scaled.localScale().y);
            if (!endless || !span || now <= 0) {
                steady = false;
                return;
            }
            // Between its ends: an ease that overshoots them is not used for a pulse.
            pulse.smallest *= std::min(std::abs((*span)[0].y), std::abs((*span)[1].y)) / now;
            pulse.outermost = &scaled;
        }
        for (const TweenState::Part& part : state.parts) self(self, *part.tween, endless, of);
    };
    for (const Node* at = &node; at && steady; at = at->parentPointer()) {
        Node& moved = const_cast<Node&>(*at);
        const Ref<CanvasGroup> group = moved.get<CanvasGroup>();
        if (group && tween::changes(*group)) return {};  // a fade, which a pulse is not
        for (const auto& state : activeTweens()) visit(visit, *state, false, at);
    }
    if (!steady || !pulse.outermost) return {};
    return pulse;
}

/// Whether a tween moves or fades it while its group takes no touches, as a row that slides in from the edge and
/// takes touches only once in place: until then the pupil cannot reach it. Left past the edge at rest, it is a fault.
bool isOnItsWay(Node& node) {
    return isInMotion(node) && !CanvasGroup::interactableAt(node) && !CanvasGroup::blocksRaycastsAt(node);
}

/// Whether the text's panel is fading out: its group is being faded and no longer takes touches, as a panel that
/// gives way to the next one does. For that moment it shows under what comes in, but it is on its way out. So is a
/// board that a near fade has begun to take away, too near the eye to be read whole.
bool isFadingOut(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        Node& faded = const_cast<Node&>(*at);
        const Ref<CanvasGroup> group = faded.get<CanvasGroup>();
        if (!group || group->blocksRaycasts || group->interactable) continue;
        if (tween::changes(*group)) return true;
        // A board that gives way as the eye comes too near to read it whole.
        const Ref<Node> board = faded.parent();
        if (board && board->get<NearFade>() && group->alpha() < 1) return true;
    }
    return false;
}

/// Whether `top` is carried over `under`: it travels under a drag root, where what the pupil drags or carries lies over
/// the rest, and is drawn after it.
bool isCarriedOver(const Seen& top, const Seen& under) {
    if (top.shape.order < under.shape.order) return false;
    for (const Node* at = top.node->parentPointer(); at; at = at->parentPointer()) {
        if (at->get<DragRoot>()) return !isBelow(*under.node, *at);
    }
    return false;
}

/// Whether the two stay where they are on the screen whichever way the pupil turns. In the viewer the head turns in
/// place, so two things at rest in the world keep their places on the screen to each other though they lie on
/// different canvases.
bool stayTogetherAsTurned(const Seen& a, const Seen& b) {
    if (stayTogether(a, b)) return true;
    return StereoView::enabled && a.shape.eye == b.shape.eye && !a.headLocked && !b.headLocked && a.plane && b.plane &&
           !isInMotion(*a.node) && !isInMotion(*b.node);
}

/// The part of a panel that hides what lies under it and takes touches, or of a button that can be touched: its drawn
/// area without the soft shadow that reaches round it and a little below, nor the outline drawn round it, which a row
/// of a form lights as the field to fill next.
Rect bodyOf(const Seen& panel) {
    const Ref<Graphic> graphic = panel.shape.owner.as<Graphic>();
    if (!graphic) return panel.shape.area;
    const Ref<Image> image = panel.shape.owner.as<Image>();
    const float shadow = image && image->shadowColor.a > 0 ? std::max(image->shadow, 0.0f) : 0;
    const Ref<UiOutline> outline = panel.node->get<UiOutline>();
    const float ring = outline && outline->enabled() && outline->color.a > 0 ? std::max(outline->width, 0.0f) : 0;
    if (shadow <= 0 && ring <= 0) return panel.shape.area;
    const float width = graphic->uiRect().rect().width;
    const Rect& whole = panel.shape.whole;
    if (width <= 0 || whole.width <= 0) return panel.shape.area;
    // In units of the canvas: the shadow reaches as far to the sides, further below and less above.
    const float side = std::max(shadow, ring), below = std::max(shadow * 4 / 3, ring),
                above = std::max(shadow * 2 / 3, ring);
    const float pixels = whole.width / (width + 2 * side);
    const Rect body(whole.x + side * pixels, whole.y + below * pixels, whole.width - 2 * side * pixels,
                    whole.height - (below + above) * pixels);
    return body.intersection(panel.shape.area);
}

/// Whether a panel drawn between them, all but opaque, lies over all of the part where the first text meets the
/// second: as a head-up title's plate over a tag in the world, it leaves too little of the letters under it to read
/// on the other's. Off one canvas or plane, a plate no more see-through than a theme's glass will do.
bool isScreenedFrom(const Seen& under, const Seen& top, const std::vector<Seen>& all) {
    constexpr float screens = 0.85f;
    const Rect shared = under.shape.area.intersection(top.shape.area);
    // Drawn between them, or nearer the eye than the one under: an opaque plate is drawn first, nearest first.
    const auto liesBetween = [&](const DrawnShape& panel) {
        if (panel.order > under.shape.order && panel.order < top.shape.order) return true;
        return !panel.overlay && !under.shape.overlay && !panel.overDepth && panel.farthest > 0 &&
               panel.farthest < under.shape.nearest;
    };
    return std::ranges::any_of(all, [&](const Seen& panel) {
        if (panel.kind != Kind::Panel || !liesBetween(panel.shape) || !sharesPicture(panel, under) ||
            panel.shape.alpha < screens)
            return false;
        const Ref<Graphic> fill = panel.shape.owner.as<Graphic>();
        return fill && fill->color.a >= screens &&
               areaOf(bodyOf(panel).intersection(shared)) >= areaOf(shared) * 0.999f;
    });
}

/// Whether `top` lies on a panel that is opaque at rest and covers all of `under`, as a popup's window covers what it
/// opens over, or that is still fading in or out. For that moment both show, but they do not lie on each other. A
/// panel drawn opaque that covers only where the two meet hides that part of `under` as well.
bool isOnPanelOver(const Seen& top, const Seen& under, const std::vector<Seen>& all) {
    const Rect shared = top.shape.area.intersection(under.shape.area);
    return std::ranges::any_of(all, [&](const Seen& panel) {
        if (panel.kind != Kind::Panel || panel.shape.order < under.shape.order || panel.shape.order > top.shape.order ||
            !sharesPicture(panel, under) || !isBelow(*top.node, *panel.node))
            return false;
        const Ref<Graphic> fill = panel.shape.owner.as<Graphic>();
        if (!fill || fill->color.a < opaque) return false;
        const bool covers =
            areaOf(panel.shape.area.intersection(under.shape.area)) >= areaOf(under.shape.area) * 0.999f ||
            (panel.shape.alpha >= opaque && areaOf(bodyOf(panel).intersection(shared)) >= areaOf(shared) * 0.999f);
        return covers || (panel.shape.alpha < fill->color.a * opaque && isInMotion(*panel.node));
    });
}

Rect shownBodyOf(const Seen& seen);

/// Whether something drawn later that takes touches lies over all of it with its body, as the dim behind a popup does;
/// a popup's soft shadow takes none. The button counts without the smooth edge of its rounded box, as an open
/// dropdown's list as wide as the dropdowns below lies over them.
bool isShutAway(const Seen& button, const std::vector<Seen>& all) {
    const Rect body = shownBodyOf(button);
    return std::ranges::any_of(all, [&](const Seen& other) {
        return other.blocks && other.shape.order > button.shape.order &&
               areaOf(bodyOf(other).intersection(body)) >= areaOf(body) * 0.999f &&
               stayTogetherAsTurned(button, other) && !isBelow(*other.node, *button.node);
    });
}

/// Whether two buttons on world canvases that lie at different depths meet as the eye sees them: the other's box
/// carried along the lines of sight into the first one's canvas covers more than a unit of it there. Seen at a slant
/// or leant, the boxes round their pictures on the screen meet although the two lie apart.
bool meetAsSeen(const Seen& a, const Seen& b) {
    const std::optional<float> share = shareAsSeen(a, b);
    const std::optional<Rect> box = onCanvas(a);
    return share && box && *share * areaOf(*box) > 1;
}

/// Whether two usable buttons lie on each other, as a mark that follows a model does on a button in the corner: a
/// touch where they meet goes to one of them, and the pupil cannot tell which; in the viewer also two at rest in the
/// world on canvases at different depths, as a row before the eyes and the menu below them, which meet so whichever
/// way the head turns, and which a gaze that rests where they meet cannot tell apart. Their soft shadows may meet,
/// and a button on its way in or out, an open dropdown's list against its own button, and a button shut away under a
/// dim are passed over.
bool buttonsMeet(const Seen& a, const Seen& b, const std::vector<Seen>& all) {
    if (a.node == b.node || !stayTogetherAsTurned(a, b) || isBelow(*a.node, *b.node) || isBelow(*b.node, *a.node))
        return false;
    const Rect both = bodyOf(a).intersection(bodyOf(b));
    if (both.width <= ScreenCheck::slack || both.height <= ScreenCheck::slack) return false;
    if (isOwnList(*a.node, *b.node) || isOwnList(*b.node, *a.node)) return false;
    for (const Seen* each : {&a, &b}) {
        if (isInMotion(*each->node) || isFadingOut(*each->node) || isShutAway(*each, all)) return false;
    }
    return stayTogether(a, b) ? meetOnTheirCanvas(a, b) : meetAsSeen(a, b);
}

/// The shape of a rounded card without the margin that its quads keep round it for the smooth edge, where nothing of
/// the card shows: two cards that touch do not lie on each other. `outline` is the card in its drawing's units.
void trimSmoothing(DrawnShape& shape, Rect outline) {
    const float margin = DrawList::smoothingMargin(outline.width, outline.height);
    const Rect whole = shape.whole;
    if (margin <= 0 || whole.width <= 0 || whole.height <= 0) return;
    const Vec2 by(whole.width * margin / (outline.width + 2 * margin),
                  whole.height * margin / (outline.height + 2 * margin));
    shape.whole = Rect(whole.x + by.x, whole.y + by.y, whole.width - 2 * by.x, whole.height - 2 * by.y);
    shape.area = shape.area.intersection(shape.whole);
}

/// A graphic's body, as `bodyOf`, without the margin that the quads of a rounded box without a shadow keep round it
/// for the smooth edge, where nothing of it shows: a button set against a rounded picture's edge does not lie over it.
Rect shownBodyOf(const Seen& seen) {
    const Ref<Image> image = seen.shape.owner.as<Image>();
    if (!image || (image->radius <= 0 && image->border <= 0) || bodyOf(seen) != seen.shape.area) return bodyOf(seen);
    DrawnShape shape = seen.shape;
    trimSmoothing(shape, image->uiRect().rect());
    return shape.area;
}

/// Whether the graphic is only a decoration that carries nothing, as a title screen's bubbles: its node is tagged
/// `Decoration` where it is made.
bool isDecoration(const Seen& seen) { return seen.node->tag() == "Decoration"; }

/// Whether the button is made to stand on the edge of the panel beside it, as a popup's corner cross or a page's arrows
/// at its sides that belong to it but are not its children: its node is tagged `OnEdge` where it is made.
bool standsOnEdge(const Seen& button) { return button.node->tag() == "OnEdge"; }

/// Whether the panel is cut by a mask that lies in what holds the button, as a minimap's map is cut to the minimap's
/// frame, on whose edge the minimap's own button stands: what shows of the panel is the face of the button's holder.
bool isMaskedInHolderOf(const Seen& button, const Seen& panel) {
    for (const Node* at = panel.node->parentPointer(); at; at = at->parentPointer()) {
        const Ref<Mask> mask = at->get<Mask>();
        if (!mask || !mask->enabled()) continue;
        const Node* holder = at->parentPointer();
        return holder && isBelow(*button.node, *holder);
    }
    return false;
}

/// Whether a usable button drawn over a panel or a picture that neither holds it nor lies on it reaches over that one's
/// edge: partly on it and partly beside it, as a corner button that a row of cards grew under, or a size button at a
/// photo's corner that hides the photo's corner. Lying wholly on it, as a mark on a map or a play button on a film
/// does, or only by its soft shadow or a rounded box's smooth edge, it is no fault. A see-through panel, a decoration
/// that carries nothing (a title screen's bubble), a button made to stand on the edge, what a mask in the button's
/// holder cuts to the holder's face (a minimap's map), a ring round a field, a badge
/// smaller than the button, what is on its way in or out, what the pupil carries over it, and what an opaque panel or
/// picture drawn between them hides are passed over. On a world canvas it is judged on the canvas, where a slant does
/// not make boxes meet.
bool reachesOverEdge(const Seen& button, const Seen& panel, const std::vector<Seen>& all) {
    if (panel.kind != Kind::Panel || panel.shape.order > button.shape.order || panel.shape.alpha < opaque / 2 ||
        !stayTogether(button, panel) || isBelow(*button.node, *panel.node) || isBelow(*panel.node, *button.node))
        return false;
    const Ref<Graphic> fill = panel.shape.owner.as<Graphic>();
    if (!fill || fill->color.a < opaque / 2 || isDecoration(panel) || standsOnEdge(button) ||
        isMaskedInHolderOf(button, panel))
        return false;
    Rect on = shownBodyOf(button), under = shownBodyOf(panel);
    if (button.plane) {
        const std::optional<Rect> onPlane = onCanvas(button), underPlane = onCanvas(panel, button.plane.pointer());
        if (!onPlane || !underPlane) return false;
        on = *onPlane, under = *underPlane;
    }
    if (areaOf(under) < areaOf(on)) return false;
    const Rect both = on.intersection(under);
    if (both.width <= ScreenCheck::slack || both.height <= ScreenCheck::slack) return false;
    const float slack = ScreenCheck::slack;
    const bool within = on.x >= under.x - slack && on.y >= under.y - slack &&
                        on.x + on.width <= under.x + under.width + slack &&
                        on.y + on.height <= under.y + under.height + slack;
    if (within) return false;
    if (isInMotion(*panel.node) || isFadingOut(*panel.node) || isCarriedOver(button, panel) ||
        isOwnList(*button.node, *panel.node) || isOnPanelOver(button, panel, all))
        return false;
    // Hidden whole by an opaque panel or picture drawn between them, as a hint left on under a title screen's
    // backdrop is, it shows no edge.
    return std::ranges::none_of(all, [&](const Seen& over) {
        if (over.kind != Kind::Panel || over.shape.order <= panel.shape.order ||
            over.shape.order >= button.shape.order || over.shape.alpha < opaque || !sharesPicture(over, panel))
            return false;
        const Ref<Graphic> cover = over.shape.owner.as<Graphic>();
        return cover && cover->color.a >= opaque &&
               areaOf(over.shape.area.intersection(panel.shape.area)) >= areaOf(panel.shape.area) * 0.999f;
    });
}

/// The node of the canvas below which the node lies nearest, whether it draws itself or not.
Node* canvasAbove(Node* node) {
    for (Node* at = node; at; at = at->parentPointer()) {
        if (at->get<Canvas>()) return at;
    }
    return nullptr;
}

/// The canvas whose plane a graphic lies in: its root's, unless a canvas below that stands turned or moved out of it,
/// as a page of a panel set that swings round to where the pupil looks.
Node& planeOf(Node& node, Canvas& canvas) {
    Node& root = canvas.root().node();
    Node* plane = canvasAbove(&node);
    while (plane && plane != &root) {
        Node* const outer = canvasAbove(plane->parentPointer());
        const Ref<UiRect> box = plane->get<UiRect>();
        if (!outer || !box) break;
        const Vec3 normal = outer->forward().normalized();
        if (std::abs(dot(plane->forward().normalized(), normal)) < 0.9999f) break;
        const std::array<Vec3, 4> corners = box->worldCorners();
        const float size = (corners[2] - corners[0]).length();
        if (std::ranges::any_of(
                corners, [&](Vec3 corner) { return std::abs(dot(corner - outer->position(), normal)) > size * 0.01f; }))
            break;
        plane = outer;
    }
    return plane ? *plane : root;
}

std::optional<Seen> classify(const DrawnShape& shape) {
    if (!shape.owner || shape.inTexture) return {};
    Seen seen{shape, &shape.owner->node()};
    Node& node = *seen.node;
    if (!RunningLesson::code().empty() && !RunningLesson::owns(node)) return {};  // the shell's, or kept alive
    seen.scrolls = inScrolledContent(node);
    seen.typed = isTypedLine(node);
    if (const Ref<Graphic> graphic = shape.owner.as<Graphic>()) {
        const Ref<Canvas> canvas = Canvas::of(node);
        seen.headLocked = (canvas && canvas->root().mode() != CanvasMode::World) || underCamera(node);
        if (!seen.headLocked && canvas) seen.plane = &planeOf(node, *canvas);
        if (const Ref<Text> text = shape.owner.as<Text>()) {
            seen.kind = Kind::Text;
            seen.words = trim(text->plainText());
        } else if (const Ref<Selectable> control = node.get<Selectable>(); control && control->isUsable()) {
            seen.kind = Kind::Button;
        } else {
            seen.kind = Kind::Panel;
            seen.blocks = graphic->raycastTarget;
        }
    } else if (const Ref<Text3D> text = shape.owner.as<Text3D>()) {
        seen.kind = Kind::Text;
        seen.words = trim(String(withoutTags(text->text)));
        if (text->plate.a > 0) trimSmoothing(seen.shape, text->drawnArea());
        seen.headLocked = underCamera(node);
        if (!seen.headLocked) seen.plane = &node;
    }
    if (seen.kind == Kind::Text && seen.words.empty()) return {};
    return seen;
}

String pictureName(const DrawnShape& shape) {
    return shape.eye == Eye::Left ? "the left eye" : shape.eye == Eye::Right ? "the right eye" : "the screen";
}

/// Overlays span both eyes of the viewer, and each of their parts must keep to one.
Rect allowedFor(const DrawnShape& shape) {
    if (!shape.overlay || !StereoView::enabled) return shape.picture;
    Rect half = shape.picture;
    half.width /= 2;
    if (shape.whole.center().x >= half.x + half.width) half.x += half.width;
    return half;
}

/// Of what turns with the view, at every edge; of what the lesson carries along before the eyes, at the edges that the
/// way it is carried keeps out of view.
String edgeFault(const Seen& seen) {
    const bool sides = seen.headLocked || seen.followsSideways, ends = seen.headLocked || seen.followsUpAndDown;
    if (!sides && !ends) return {};
    const Rect allowed = allowedFor(seen.shape);
    // What a scroll view's mask cuts off is brought in by scrolling, and what a field's mask cuts off of a long typed
    // line is never drawn; the view and the field themselves must keep to the screen.
    const Rect& whole = seen.scrolls || seen.typed ? seen.shape.masked : seen.shape.whole;
    List<String> edges;
    if (sides && whole.x < allowed.x - ScreenCheck::slack) edges.add("left");
    if (sides && whole.x + whole.width > allowed.x + allowed.width + ScreenCheck::slack) edges.add("right");
    if (ends && whole.y < allowed.y - ScreenCheck::slack) edges.add("bottom");
    if (ends && whole.y + whole.height > allowed.y + allowed.height + ScreenCheck::slack) edges.add("top");
    if (edges.empty()) return {};
    const String where = seen.shape.overlay && StereoView::enabled
                             ? String(allowed.x > 0 ? "the right eye" : "the left eye")
                             : pictureName(seen.shape);
    return formatText("{0} {1} runs past the {2} edge of {3}", seen.kind == Kind::Text ? "the text" : "the button",
                      seen.node->path(), join(edges, " and "), where);
}

/// In the viewer a text or button on a world panel that is wider or taller than an eye's picture is never seen whole
/// however the pupil turns: a line cannot be read, nor the button seen, at one look. A sign on its own may be read
/// along as the pupil turns.
String eyeSizeFault(const Seen& seen, const std::vector<Seen>& all) {
    if (!StereoView::enabled || seen.headLocked || !seen.plane) return {};
    const bool onPanel = std::ranges::any_of(all, [&](const Seen& panel) {
        return panel.kind == Kind::Panel && panel.plane == seen.plane && panel.shape.eye == seen.shape.eye &&
               panel.shape.order < seen.shape.order && panel.shape.alpha >= opaque &&
               areaOf(panel.shape.area.intersection(seen.shape.area)) > 0;
    });
    if (!onPanel) return {};
    const Rect& whole = seen.shape.whole;
    const Rect& eye = seen.shape.picture;
    // Seen towards an eye's edge a thing is drawn stretched; it is judged as it looks when the pupil faces it.
    const Vec2 off = whole.center() - eye.center();
    if (std::abs(off.x) > eye.width / 4 || std::abs(off.y) > eye.height / 4) return {};
    List<String> sides;
    // What is carried along before the eyes is judged at their edges instead.
    if (whole.width > eye.width + 2 * ScreenCheck::slack && !seen.followsSideways) sides.add("wider");
    if (whole.height > eye.height + 2 * ScreenCheck::slack && !seen.followsUpAndDown) sides.add("taller");
    if (sides.empty()) return {};
    return formatText("the {0} {1} is {2} than {3}, so it is never seen whole",
                      seen.kind == Kind::Text ? "text" : "button", seen.node->path(), join(sides, " and "),
                      pictureName(seen.shape));
}

/// Whether a text that lies in the world stands far from the middle of the picture, seen slanted at its side: the
/// pupil turns to face what they read, and its letters are judged as they look then. What turns with the view, or is
/// carried along before the eyes, is read where it stands and judged there.
bool liesAside(const DrawnShape& shape) {
    const Rect& eye = shape.picture;
    const Vec2 off = shape.whole.center() - eye.center();
    return std::abs(off.x) > eye.width / 4 || std::abs(off.y) > eye.height / 4;
}

bool isReadAside(const Seen& seen) {
    if (seen.headLocked || !seen.plane || seen.followsSideways || seen.followsUpAndDown) return false;
    return liesAside(seen.shape);
}

/// Whether the words are drawn marks alone, as the head of an arrow drawn with a triangle: arrows of U+2190 to U+21FF,
/// the arrow emoji ➡ (U+27A1) and ⬅ ⬆ ⬇ (U+2B05 to U+2B07), and shapes of U+25A0 to U+25FF, with spaces between. They
/// are a part of a drawing, not letters to read.
bool isDrawnMarksOnly(const String& words) {
    bool any = false;
    for (size_t i = 0; i < words.size();) {
        if (words[i] == ' ') {
            ++i;
            continue;
        }
        if (words.compare(i, 3, "\xef\xb8\x8f") == 0) {  // an emoji's presentation after a mark
            i += 3;
            continue;
        }
        const auto lead = static_cast<unsigned char>(words[i]);
        const auto next = i + 1 < words.size() ? static_cast<unsigned char>(words[i + 1]) : 0;
        const auto last = i + 2 < words.size() ? static_cast<unsigned char>(words[i + 2]) : 0;
        const bool arrowEmoji = (next == 0x9e && last == 0xa1) || (next == 0xac && last >= 0x85 && last <= 0x87);
        if (lead != 0xe2 || !(next == 0x86 || next == 0x87 || next == 0x96 || next == 0x97 || arrowEmoji) ||
            i + 2 >= words.size())
            return false;
        any = true;
        i += 3;
    }
    return any;
}

/// The camera that drew the shape: the main camera if it shows the shape's layer in the picture the shape lies in, else
/// another that does (an inset's), else the main camera. In the viewer either eye's picture is the main camera's. A
/// canvas's graphics are drawn on its layer, whatever their own nodes' layers, and a camera draws only what lies before
/// it: the words of a label that a camera of the lesson's own shows on a panel set far aside are that camera's, not
/// those of the scene's camera, which shows every layer but looks elsewhere.
Ref<Camera> cameraThatDrew(const DrawnShape& shape, const Node& node) {
    const Ref<Graphic> graphic = shape.owner.as<Graphic>();
    const Ref<Canvas> canvas = graphic ? graphic->canvas() : Ref<Canvas>();
    const int layer = canvas ? canvas->node().layer() : node.layer();
    const auto drew = [&](const Ref<Camera>& camera) {
        const Rect pixels = camera->pixelRect();
        return !camera->targetTexture && camera->cullingMask.contains(layer) && pixels.x == shape.picture.x &&
               pixels.y == shape.picture.y && pixels.width == shape.picture.width &&
               pixels.height == shape.picture.height && camera->sees(Bounds{node.position(), Vec3()});
    };
    const Ref<Camera> main = Camera::main();
    if (main && (shape.eye != Eye::None || drew(main))) return main;
    for (const Ref<Camera>& camera : Camera::all()) {
        if (drew(camera)) return camera;
    }
    return main;
}

/// How high a 3D text's letters are drawn, as a canvas text's are: its size as the box of its plate, or of its words
/// without one, stands across its line on the screen, a board turned to the camera as it is drawn so. Unmeasured
/// where part of the box lies behind the eye.
float letterPixels3D(const Seen& seen, Text3D& text) {
    const Ref<Camera> camera = cameraThatDrew(seen.shape, *seen.node);
    const Rect own = text.localArea();
    if (!camera || own.height <= 0) return INFINITY;
    const std::optional<std::array<Vec3, 4>> corners = screenCorners(text, *camera);
    return corners ? text.size * heightAcrossTheLine(*corners) / own.height : INFINITY;
}

/// How high a text's letters stand as the pupil sees them: across its line as it lies on the screen, however tall its
/// box reaches there when seen aslant. Unmeasured where part of the box lies behind the camera that shows it, as a
/// sign does that the eye looks down past to its far end: the part before the eye shows its letters cut and slanted,
/// and the pupil reads it turned to it.
float letterPixels(const Seen& seen) {
    if (const Ref<Text3D> text3d = seen.shape.owner.as<Text3D>()) return letterPixels3D(seen, *text3d);
    const Ref<Text> text = seen.shape.owner.as<Text>();
    if (!text) return INFINITY;
    const float height = text->uiRect().rect().height;
    const std::optional<std::array<Vec3, 4>> corners = screenCorners(*text);
    if (!corners || height <= 0 || !Sight::screenArea(*seen.node)) return INFINITY;
    return text->layout().fontSize() * heightAcrossTheLine(*corners) / height;
}

/// The node of the world canvas above it that turns with the camera every frame, if any.
const Node* turnsWithTheCamera(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        const Ref<Canvas> canvas = at->get<Canvas>();
        if (canvas && canvas->faceCamera &&
            (canvas->mode() == CanvasMode::World || &canvas->root() != canvas.pointer()))
            return at;
    }
    return nullptr;
}

/// How high a text's letters stand as the pupil reads it turned to face it, where it lies at the side of the view: as
/// the camera that drew it shows them turned so, across its line; a board turned to the camera faces it there too.
/// Unmeasured where part of the box would lie behind the eye.
float facedLetterPixels(const Seen& seen) {
    const Ref<Camera> camera = cameraThatDrew(seen.shape, *seen.node);
    if (!camera) return INFINITY;
    std::array<Vec3, 4> world;
    float letters = 0;  // of the box's height
    if (const Ref<Text3D> text3d = seen.shape.owner.as<Text3D>()) {
        const Rect own = text3d->localArea();
        if (own.height <= 0) return INFINITY;
        world = worldCorners(*text3d, facingTurn(*camera, text3d->node().position()));
        letters = text3d->size / own.height;
    } else if (const Ref<Text> text = seen.shape.owner.as<Text>()) {
        const float height = text->uiRect().rect().height;
        if (height <= 0) return INFINITY;
        world = text->uiRect().worldCorners();
        letters = text->layout().fontSize() / height;
        // A board in the world that turns with the camera every frame turns with the head that turns to it, and so
        // faces the eye there, where it now leans back as the view looks down past it, or forward as it looks up.
        if (const Node* board = turnsWithTheCamera(text->node())) {
            const Quat turn = facingTurn(*camera, (world[0] + world[1] + world[2] + world[3]) / 4) *
                              camera->node().rotation().inverse();
            for (Vec3& corner : world) corner = board->position() + turn * (corner - board->position());
        }
    } else {
        return INFINITY;
    }
    const std::optional<std::array<Vec3, 4>> corners = facedScreenCorners(world, *camera);
    return corners ? letters * heightAcrossTheLine(*corners) : INFINITY;
}

/// A text at rest in the world that lies farther than `farOff` and comes to a few pixels there: a sign across the
/// valley or down the road, or a lab's boards seen from the far place where the pupil chooses how to look, which the
/// pupil goes to, or turns away from, and does not read from where they stand. Nearer, or drawn larger, it is judged.
bool isFarOffSpeck(const DrawnShape& shape, float letterPixels) {
    constexpr float farOff = 20;  // metres
    constexpr float aSpeck = 5;   // pixels of a letter's height, which no text made to be read from there comes to
    return shape.nearest > farOff && letterPixels < aSpeck;
}

bool isSeenFromAfar(const Seen& seen, float letterPixels) {
    return seen.plane && !seen.headLocked && !seen.followsSideways && !seen.followsUpAndDown &&
           isFarOffSpeck(seen.shape, letterPixels);
}

/// How high the letters of a model's name tag stand on the picture of the camera that drew it, in pixels; none where
/// the model has no tag shown, or the tag's foot lies behind the eye. The tag faces the camera, so its letters stand
/// upright on the picture whichever way the model turns.
std::optional<float> tagLetterPixels(const Seen& seen) {
    const Ref<SkinnedMeshRenderer> model = seen.shape.owner.as<SkinnedMeshRenderer>();
    const Ref<Camera> camera = model ? cameraThatDrew(seen.shape, *seen.node) : Ref<Camera>();
    if (!camera) return std::nullopt;
    const std::optional<SkinnedMeshRenderer::CaptionPlace> tag = model->captionPlace(*camera);
    if (!tag || tag->alpha < faintest) return std::nullopt;
    const Vec3 foot = camera->worldToScreen(tag->foot),
               head = camera->worldToScreen(tag->foot + camera->node().up() * tag->letters);
    if (foot.z <= 0 || head.z <= 0) return std::nullopt;
    // A tag that opaque models nearer the eye hide whole, its letters' foot, middle and head, is not read at all, as
    // the name of a model beyond the walls of the room the pupil stands in.
    const Vec3 up = camera->node().up() * tag->letters;
    if (isBehindModels(seen, {tag->foot, tag->foot + up * 0.5f, tag->foot + up})) return std::nullopt;
    // At the side of the view the pupil reads it turned to it, where the picture no longer draws it larger.
    if (liesAside(seen.shape) && !camera->orthographic) {
        const Quat turned = facingTurn(*camera, tag->foot);
        const Vec3 top = tag->foot + turned * Vec3::up * tag->letters;
        const auto depth = [&](Vec3 point) { return (turned.inverse() * (point - camera->node().position())).z; };
        if (depth(tag->foot) <= camera->nearClip || depth(top) <= camera->nearClip) return std::nullopt;
        return tag->letters * focalPixels(*camera) / depth(tag->foot);
    }
    return Vec2(head.x - foot.x, head.y - foot.y).length();
}

/// How each text was drawn when the screen was last checked: its opacity, whether that had fallen, and since when.
struct Drawn {
    Ref<Node> node;
    float alpha;
    bool falling;
    double since;
};

std::vector<Drawn>& lastDrawn() {
    static std::vector<Drawn> drawn;
    return drawn;
}

/// A fade that steps its colours every few frames holds them between its steps: checked twice within one, a text on
/// its way out keeps counting as growing fainter, for as long as such a step may take.
constexpr double fadeStepHold = 0.25;

const Drawn* lastDrawnOf(const Ref<Node>& node) {
    const auto found = std::ranges::find_if(lastDrawn(), [&](const Drawn& last) { return last.node == node; });
    return found == lastDrawn().end() ? nullptr : &*found;
}

/// Whether the text is drawn fainter than when the screen was last checked, as a page that gives way to the next by
/// a fade of its own colours: for that moment both show, but the one on its way out does not lie on the other.
bool isGrowingFainter(const Seen& text) {
    const Drawn* last = lastDrawnOf(text.node);
    if (!last) return false;
    if (text.shape.alpha < last->alpha - 0.001f) return true;
    return last->falling && std::abs(text.shape.alpha - last->alpha) <= 0.001f &&
           Time::unscaledNow() - last->since < fadeStepHold;
}

/// Whether two texts come into sight together, neither whole, as two pages that give way to each other do when a turn
/// of the head brings them into view: one is on its way out, and the next check tells which.
bool areFirstSeenMidFade(const Seen& a, const Seen& b) {
    const auto midFade = [](const Seen& text) { return !lastDrawnOf(text.node) && text.shape.alpha < opaque; };
    return midFade(a) && midFade(b);
}

/// What this check remembers of the text for the next.
Drawn drawnNow(const Seen& text) {
    const double now = Time::unscaledNow();
    const Drawn* last = lastDrawnOf(text.node);
    if (!last) return {text.node, text.shape.alpha, false, now};
    if (std::abs(text.shape.alpha - last->alpha) <= 0.001f) return *last;
    return {text.node, text.shape.alpha, text.shape.alpha < last->alpha, now};
}

/// Where a plane placed in the world, a world canvas or a 3D text, was last found in the camera's frame, and how the
/// camera was turned when the plane last held that place between two checks. A lesson may carry such a plane along
/// before the camera every frame, at once or by a lazy follow: then turning never brings its cut parts into view.
struct Placed {
    Ref<Node> plane;
    Vec3 at;      ///< in the camera's frame
    Quat facing;  ///< in the camera's frame
    Vec3 inWorld;
    Quat facingInWorld;
    Vec3 restAt;  ///< where it last held still between two checks, and with the camera turned so
    Quat restFacing;
    Quat turnAtRest;
    Quat viewAtRest;         ///< the camera's in the world, then
    Quat turn;               ///< the head's at this check
    bool sideways = false;   ///< held its place as the head turned to the side
    bool upAndDown = false;  ///< or up or down
};

std::vector<Placed>& lastPlaced() {
    static std::vector<Placed> placed;
    return placed;
}

/// Degrees by which a plane may turn in the camera's frame and still hold its place.
constexpr float stillAngle = 0.5f;
/// Degrees by which the head turns, to the side or up or down, for a plane that holds its place to be carried so.
constexpr float turnedAngle = 3;

/// Degrees by which the head turned to the side, and up or down, from one rotation to the other. The side turn is
/// read from the line of sight's heading, or, where either looks nearly straight up or down and that heading is lost
/// in rounding, from the heading of the head's right.
Vec2 turnBetween(Quat from, Quat to) {
    const Vec3 a = from * Vec3::forward, b = to * Vec3::forward;
    const bool steep = std::max(std::abs(a.y), std::abs(b.y)) > 0.9f;
    const Vec3 c = steep ? from * Vec3::right : a, d = steep ? to * Vec3::right : b;
    float side = toDegrees(std::atan2(d.x, d.z) - std::atan2(c.x, c.z));
    if (side > 180) side -= 360;
    if (side < -180) side += 360;
    const float up = toDegrees(std::asin(std::clamp(b.y, -1.0f, 1.0f)) - std::asin(std::clamp(a.y, -1.0f, 1.0f)));
    return Vec2(std::abs(side), std::abs(up));
}

/// Whether the plane holds its place: within a hair's breadth of its distance from the eye, and a small angle.
bool holdsPlace(Vec3 at, Quat facing, Vec3 was, Quat wasFacing, float distance) {
    const float hair = 0.002f + 0.005f * distance;
    return (at - was).length() <= hair && angleBetween(facing, wasFacing) <= stillAngle;
}

/// Marks what lies on planes that kept their place before the camera while it turned by a few degrees, or that the
/// lesson sets before the view every frame (`KeptBeforeView`), and remembers where each plane lies for the next check,
/// also the world canvases in `undrawn`, of which nothing may be drawn. A plane still catching up with the view, or at
/// rest in the world, is not carried.
const std::vector<Placed>& findCarriedPlanes(std::vector<Seen>& all, const std::vector<Ref<Node>>& undrawn) {
    const Ref<Camera> camera = Camera::main();
    std::vector<Placed> placed;
    if (!camera) {
        lastPlaced() = std::move(placed);
        return lastPlaced();
    }
    const Node& view = camera->node();
    const Vec3 eye = view.position();
    const Quat back = view.rotation().inverse();
    // A board on what carries the view, a rig or a vehicle the pupil rides in, holds its place before the eyes as the
    // vehicle rounds a bend, but the pupil may still turn to it: only the head's own turn counts. In the viewer that
    // is the viewer's, which a lesson may also give a rig; on the screen, that of the topmost camera against what
    // carries it.
    const Node* head = &view;
    for (const Node* up = view.parentPointer(); up; up = up->parentPointer()) {
        if (up->get<Camera>()) head = up;
    }
    const Quat turn = StereoView::enabled ? Stereo::headRotation() : head->localRotation();
    const auto place = [&](const Ref<Node>& each) -> const Placed& {
        const auto known = std::ranges::find_if(placed, [&](const Placed& one) { return one.plane == each; });
        if (known != placed.end()) return *known;
        const Node& plane = *each;
        // A board that turns to face the camera every frame has no facing of its own in the world: there it rests
        // where it stays, however the head turns it.
        const Ref<Canvas> canvas = plane.get<Canvas>();
        const bool facesCamera = canvas && canvas->mode() == CanvasMode::World && canvas->faceCamera;
        Placed now{each, back * (plane.position() - eye), back * plane.rotation(), plane.position(),
                   facesCamera ? Quat() : plane.rotation()};
        const float distance = now.at.length();
        const auto last = std::ranges::find_if(lastPlaced(), [&](const Placed& one) { return one.plane == each; });
        // Left where it was in the world while the view moved, it is at rest there, however often the lesson may
        // bring it before the eyes again.
        if (last == lastPlaced().end() ||
            (holdsPlace(now.inWorld, now.facingInWorld, last->inWorld, last->facingInWorld, distance) &&
             !holdsPlace(now.at, now.facing, last->at, last->facing, distance))) {
            now.restAt = now.at, now.restFacing = now.facing, now.turnAtRest = turn, now.viewAtRest = view.rotation();
        } else if (holdsPlace(now.at, now.facing, last->restAt, last->restFacing, distance)) {
            now.restAt = last->restAt, now.restFacing = last->restFacing, now.turnAtRest = last->turnAtRest;
            now.viewAtRest = last->viewAtRest;
            // Found where it was in the world as well as before the eyes, it saw the view stay still: what the
            // head's turn read meanwhile did not carry it. So it is when the turn is read anew as the viewer comes
            // on, or when the lesson turns the view itself and lets it lag behind the head.
            if (holdsPlace(now.inWorld, now.facingInWorld, last->inWorld, last->facingInWorld, distance) &&
                holdsPlace(now.at, now.facing, last->at, last->facing, distance))
                now.turnAtRest = turn * last->turn.inverse() * last->turnAtRest;
            // The view must have turned as well: a lesson that sets its camera's turn itself, as it moves the pupil
            // to the next place, may bring the board back to where it was before the eyes although the head turned.
            const Vec2 headTurned = turnBetween(now.turnAtRest, turn),
                       viewTurned = turnBetween(now.viewAtRest, view.rotation());
            const Vec2 turned(std::min(headTurned.x, viewTurned.x), std::min(headTurned.y, viewTurned.y));
            now.sideways = last->sideways || turned.x >= turnedAngle;
            now.upAndDown = last->upAndDown || turned.y >= turnedAngle;
        } else if (holdsPlace(now.at, now.facing, last->at, last->facing, distance)) {
            now.restAt = now.at, now.restFacing = now.facing, now.turnAtRest = turn;  // at a new place
            now.viewAtRest = view.rotation();
        } else {  // on its way
            now.restAt = last->restAt, now.restFacing = last->restFacing, now.turnAtRest = last->turnAtRest;
            now.viewAtRest = last->viewAtRest;
        }
        now.turn = turn;
        placed.push_back(now);
        return placed.back();
    };
    const Node* lastPlane = nullptr;
    bool sideways = false, upAndDown = false;  // of the last plane
    for (Seen& seen : all) {
        if (!seen.plane) continue;
        if (seen.plane.pointer() != lastPlane) {
            lastPlane = seen.plane.pointer();
            const Placed& found = place(seen.plane);
            sideways = found.sideways, upAndDown = found.upAndDown;
        }
        // What the lesson sets before the view every frame is carried from the first check, before any turn.
        const bool kept = KeptBeforeView::holds(*seen.node);
        seen.followsSideways = sideways || kept;
        seen.followsUpAndDown = upAndDown || kept;
    }
    for (const Ref<Node>& plane : undrawn) place(plane);
    lastPlaced() = std::move(placed);
    return lastPlaced();
}

/// What one eye of one camera shows, or the screen's picture of it outside the viewer.
struct EyeView {
    Eye eye;
    Rect picture;     ///< screen pixels from the bottom left
    Mat4 projection;  ///< from the camera's frame, the eye's shift included
    Mat4 view;        ///< from the world to the camera's frame
};

/// The pictures that the camera draws on the screen now, each with its eye's matrix, as the renderer makes them.
std::vector<EyeView> viewsOf(const Camera& camera) {
    std::vector<EyeView> views;
    if (camera.targetTexture) return views;
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    const auto add = [&](Eye eye, Rect area) {
        const Rect share = camera.viewport;
        const auto edge = [](float fraction, float length) {
            return std::floor(std::clamp(fraction, 0.0f, 1.0f) * length + 0.5f);
        };
        const float left = edge(share.x, area.width), bottom = edge(share.y, area.height);
        const Rect picture(area.x + left, area.y + bottom, edge(share.x + share.width, area.width) - left,
                           edge(share.y + share.height, area.height) - bottom);
        if (picture.width <= 0 || picture.height <= 0) return;
        const float side = eye == Eye::Left ? -0.5f : eye == Eye::Right ? 0.5f : 0;
        const float shift = side * StereoView::separation * std::abs(camera.node().worldScale().x);
        views.push_back({eye, picture,
                         camera.projectionMatrix(picture.width / picture.height) * Mat4::compose(Vec3(-shift, 0, 0)),
                         camera.viewMatrix()});
    };
    if (!StereoView::enabled || camera.eye == Eye::None) {
        add(Eye::None, screen);
        return views;
    }
    Rect half = screen;
    half.width = std::floor(screen.width / 2);
    if (camera.eye != Eye::Right) add(Eye::Left, half);
    half.x += screen.width - half.width;
    if (camera.eye != Eye::Left) add(Eye::Right, half);
    return views;
}

/// The screen pixels that the corners span in the view, with the head turned so in the camera's frame: none unless
/// all lie before the eye.
enum class Facing { Before, Behind, Across };
std::pair<Facing, Rect> projected(const std::array<Vec3, 4>& corners, const EyeView& view, Quat turn) {
    const Mat4 toClip = view.projection * Mat4::compose({}, turn.inverse()) * view.view;
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    int behind = 0;
    for (const Vec3 corner : corners) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        if (clip.w <= 1e-6f) {
            ++behind;
            continue;
        }
        const Vec2 at(view.picture.x + (clip.x / clip.w + 1) / 2 * view.picture.width,
                      view.picture.y + (clip.y / clip.w + 1) / 2 * view.picture.height);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    if (behind == 4) return {Facing::Behind, {}};
    if (behind > 0) return {Facing::Across, {}};
    return {Facing::Before, Rect::between(low, high)};
}

int eyeBit(Eye eye) { return 1 << int(eye); }

String eyeName(Eye eye) {
    return eye == Eye::Left ? "the left eye" : eye == Eye::Right ? "the right eye" : "the screen";
}

/// Whether something on or above the node, up to its canvas, cuts it on purpose: a mask, which a scroll view's content
/// and a field's typed line lie in too.
bool isMaskedIn(const Node& node, const Node& canvas) {
    for (const Node* at = node.parentPointer(); at && at != canvas.parentPointer(); at = at->parentPointer()) {
        if (const Ref<Mask> mask = at->get<Mask>(); mask && mask->enabled()) return true;
    }
    return inScrolledContent(node) || isTypedLine(node);
}

/// The texts, buttons and boards that turn with the view, or that the lesson carries before the eyes, of which an eye
/// draws nothing, although they are switched on and not faded, scaled or masked away: a pupil never sees them in that
/// eye, as no turn brings them into it. Each is judged by where its rectangle lies in each eye's picture. One that an
/// eye draws is judged by its picture, and one that lies within the eye yet is not drawn there is hidden otherwise.
void judgeUndrawn(const std::vector<Seen>& all, const std::vector<Placed>& placed,
                  const std::function<void(const String&)>& tell) {
    std::unordered_map<const Component*, int> drawnIn;  // the eyes that drew each graphic
    for (const Seen& seen : all) drawnIn[seen.shape.owner.pointer()] |= eyeBit(seen.shape.eye);
    // The pictures that a fade or a loading screen at its darkest covers whole: nothing else shows in them.
    int covered = 0;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (shape.inTexture || areaOf(shape.opaque.intersection(shape.picture)) < areaOf(shape.picture) * 0.999f)
            continue;
        covered |= shape.overlay ? eyeBit(Eye::None) | eyeBit(Eye::Left) | eyeBit(Eye::Right) : eyeBit(shape.eye);
    }
    const Ref<Camera> main = Camera::main();
    std::vector<Ref<Camera>> screenCameras;  // the main camera first, whose eyes name the edges
    if (main && !main->targetTexture) screenCameras.push_back(main);
    for (const Ref<Camera>& camera : Camera::all()) {
        if (camera && !camera->targetTexture && camera != main) screenCameras.push_back(camera);
    }
    std::vector<std::pair<Ref<Camera>, std::vector<EyeView>>> known;
    const auto views = [&](const Ref<Camera>& camera) -> const std::vector<EyeView>& {
        const auto found = std::ranges::find_if(known, [&](const auto& each) { return each.first == camera; });
        if (found != known.end()) return found->second;
        return known.emplace_back(camera, viewsOf(*camera)).second;
    };
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    for (const Ref<Canvas>& canvas : Canvas::all()) {
        if (!canvas || !RunningLesson::owns(canvas->node())) continue;
        Canvas& root = canvas->root();
        const CanvasMode mode = root.mode();
        if (root.isHiddenOverlay()) continue;  // not seen in the viewer at all
        const bool headLocked = mode != CanvasMode::World || underCamera(canvas->node());
        bool sides = headLocked, ends = headLocked;
        if (!headLocked) {
            const auto found =
                std::ranges::find_if(placed, [&](const Placed& each) { return each.plane == &root.node(); });
            if (found == placed.end()) continue;
            const bool kept = KeptBeforeView::holds(root.node());
            sides = found->sideways || kept, ends = found->upAndDown || kept;
        }
        if (!sides && !ends) continue;
        // The pictures in which it may show, by eye; the first of an eye names its edges.
        std::vector<EyeView> pictures;
        if (mode == CanvasMode::Overlay) {
            pictures.push_back({Eye::None, screen,
                                Mat4::compose(Vec3(-1, -1, 0), Quat(), Vec3(2 / screen.width, 2 / screen.height, 1)),
                                Mat4()});
        } else if (mode == CanvasMode::Camera) {
            if (const Ref<Camera> camera = root.eventCamera()) pictures = views(camera);
        } else {
            for (const Ref<Camera>& camera : screenCameras) {
                if (!camera->cullingMask.contains(canvas->node().layer())) continue;
                for (const EyeView& view : views(camera)) pictures.push_back(view);
            }
        }
        if (pictures.empty()) continue;
        int eyes = 0;
        for (const EyeView& view : pictures) eyes |= eyeBit(view.eye);
        for (const Ref<Graphic>& graphic : canvas->graphics()) {
            Node& node = graphic->node();
            Kind kind = Kind::Other;
            if (const Ref<Text> text = graphic.as<Text>()) {
                if (!trim(text->plainText()).empty()) kind = Kind::Text;
            } else if (const Ref<Selectable> control = node.get<Selectable>(); control && control->isUsable()) {
                kind = Kind::Button;
            }
            if (kind == Kind::Other || !node.activeInHierarchy()) continue;
            const auto drawn = drawnIn.find(graphic.pointer());
            const int seenBy = drawn == drawnIn.end() ? 0 : drawn->second;
            if ((seenBy & eyes) == eyes) continue;
            if (graphic->color.a * CanvasGroup::alphaAt(node) < faintest) continue;
            if (isMaskedIn(node, canvas->node()) || isOnItsWay(node)) continue;
            // Of a text, where its lines lie.
            UiRect& box = UiRect::of(node);
            const Ref<Text> text = graphic.as<Text>();
            const Rect lines = text ? linesOf(*text, box.rect()) : box.rect();
            const Mat4& toWorld = node.worldMatrix();
            const std::array<Vec3, 4> corners = {
                toWorld.transformPoint(Vec3(lines.x, lines.y, 0)),
                toWorld.transformPoint(Vec3(lines.x + lines.width, lines.y, 0)),
                toWorld.transformPoint(Vec3(lines.x + lines.width, lines.y + lines.height, 0)),
                toWorld.transformPoint(Vec3(lines.x, lines.y + lines.height, 0))};
            std::vector<std::pair<Eye, String>> out;  // each eye that does not draw it, with where it lies
            for (const Eye eye : {Eye::None, Eye::Left, Eye::Right}) {
                if (!(eyes & eyeBit(eye)) || (seenBy & eyeBit(eye)) || (covered & eyeBit(eye))) continue;
                std::optional<String> past;
                for (const EyeView& view : pictures) {
                    if (view.eye != eye) continue;
                    // Carried along one way only, it is looked for by turning the other way: up or down to what is
                    // kept below or above the view as the head turns to the side, as far as straight up or down.
                    Quat turn;
                    if (sides != ends) {
                        const Vec3 at = view.view.transformPoint((corners[0] + corners[2]) / 2);
                        const Vec3 towards = sides ? Vec3(0, at.y, std::max(at.z, 0.0f)) : Vec3(at.x, 0, at.z);
                        if (towards.length() > 1e-6f) turn = Quat::fromTo(Vec3::forward, towards.normalized());
                    }
                    const auto [facing, area] = projected(corners, view, turn);
                    if (facing == Facing::Across) {
                        past.reset();
                        break;
                    }
                    List<String> edges;
                    if (facing == Facing::Before) {
                        if (area.width < 0.5f || area.height < 0.5f) break;  // scaled away
                        const Rect& eyeArea = view.picture;
                        if (sides && area.x < eyeArea.x - ScreenCheck::slack) edges.add("left");
                        if (sides && area.x + area.width > eyeArea.x + eyeArea.width + ScreenCheck::slack)
                            edges.add("right");
                        if (ends && area.y < eyeArea.y - ScreenCheck::slack) edges.add("bottom");
                        if (ends && area.y + area.height > eyeArea.y + eyeArea.height + ScreenCheck::slack)
                            edges.add("top");
                    }
                    if (facing == Facing::Before && edges.empty()) {  // within it, but hidden otherwise
                        past.reset();
                        break;
                    }
                    // On a panel that lies wholly out of sight itself while its canvas is in sight, as a drawer slid
                    // shut past the edge or a page waiting beside the view, it is put away on purpose. A drawer slid
                    // its own width may stop a rounding short of the edge: a sliver thinner than a pixel shows nothing.
                    const auto outOfSight = [&](Node& each) {
                        const auto [where, span] = projected(UiRect::of(each).worldCorners(), view, turn);
                        const Rect inSight = span.intersection(view.picture);
                        return where == Facing::Behind ||
                               (where == Facing::Before && std::min(inSight.width, inSight.height) < 1);
                    };
                    bool putAway = false;
                    for (Node* up = node.parentPointer(); up && up != &root.node() && !putAway;
                         up = up->parentPointer()) {
                        const Ref<Graphic> panel = up->get<Graphic>();
                        putAway = panel && panel->enabled() && outOfSight(*up);
                    }
                    if (putAway && !outOfSight(root.node())) {
                        past.reset();
                        break;
                    }
                    if (!past)
                        past = facing == Facing::Behind ? "behind" : "past the " + join(edges, " and ") + " edge";
                }
                if (past) out.emplace_back(eye, *past);
            }
            if (out.empty()) continue;
            List<String> where;
            if (out.size() == 2 && out[0].second == out[1].second) {
                where.add(out[0].second + (out[0].second == "behind" ? " each eye" : " of each eye"));
            } else {
                for (const auto& [eye, past] : out) where.add(past + (past == "behind" ? " " : " of ") + eyeName(eye));
            }
            const String what = formatText("the {0} {1}", kind == Kind::Text ? "text" : "button", node.path());
            if (seenBy & eyes)
                tell(formatText("{0} is seen by {1} only: it lies {2}", what,
                                eyeName(seenBy & eyeBit(Eye::Left) ? Eye::Left : Eye::Right), join(where, " and ")));
            else
                tell(formatText("{0} lies out of sight {1}", what, join(where, " and ")));
        }
    }
}

/// Of a text broken into two lines or more, the way its lines run past its box by more than half a line: its words
/// wrapped into more lines than the box holds and rose past its top, or fell past its bottom, over what lies beside
/// the box, as a title squeezed into a row one line high does. A caption centred in its row that reaches past it at
/// both ends by less than half a line still reads as that row's, in the room that a row's spacing keeps. Only what is
/// drawn in full counts: a mask cuts what it holds on purpose, a scroll view's log is scrolled in, and a field's typed
/// line runs on under the field's mask. A text that drops the lines that do not fit never runs past; one that shrinks
/// to fit does only at its smallest letters, as a long log does. A line typed letter by letter is judged as it stands.
String wrapFault(const Seen& seen) {
    const Ref<Text> text = seen.shape.owner.as<Text>();
    if (!text || seen.scrolls || seen.typed) return {};
    const Ref<Canvas> canvas = Canvas::of(*seen.node);
    if (!canvas || isMaskedIn(*seen.node, canvas->node())) return {};
    const std::vector<TextLayout::Line>& lines = text->layout().lines();
    if (lines.size() < 2) return {};
    const Rect box = text->uiRect().rect();
    float top = -INFINITY, bottom = INFINITY;
    for (const TextLayout::Line& line : lines) {
        top = std::max(top, line.top);
        bottom = std::min(bottom, line.top - line.height);
    }
    const float half = lines.front().height / 2;
    List<String> ways;
    if (top > box.y + box.height + half) ways.add("rise past the top");
    if (bottom < box.y - half) ways.add("fall past the bottom");
    if (ways.empty()) return {};
    return formatText("the text {0} breaks into {1} lines that {2}", seen.node->path(), lines.size(),
                      join(ways, " and ") + " of its box");
}

/// Whether it lies in a button that can be touched, whose own judging covers its caption.
bool isInButton(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        if (const Ref<Selectable> control = at->get<Selectable>(); control && control->isUsable()) return true;
    }
    return false;
}

/// The panel that hides part of a text drawn before it with what lets nothing through, as a picture set over the
/// corner of a page hides the start of its title: the pupil reads the text cut. A text that panels hide whole is not
/// seen, one shut away under a dim as a popup opens is not read, and one that a mark smaller than itself lies on is
/// still read. Of several panels, the one that hides most.
const Seen* panelHalfOver(const Seen& text, const std::vector<Seen>& all) {
    if (text.scrolls || text.typed || isInButton(*text.node) || isInMotion(*text.node) || isShutAway(text, all))
        return nullptr;
    const Rect& letters = text.shape.area;
    const float textArea = areaOf(letters);
    if (textArea <= 0) return nullptr;
    std::vector<const Seen*> over;
    const Seen* most = nullptr;
    for (const Seen& panel : all) {
        if (panel.kind != Kind::Panel || !panel.blocks || panel.shape.order < text.shape.order ||
            areaOf(panel.shape.opaque.intersection(letters)) <= 0 || areaOf(panel.shape.opaque) < textArea)
            continue;
        // A panel nearer the eye in the world that hides part of a sign farther off, as a board in a booth before a
        // banner across the hall, stands before it, as near things hide far ones, however the head turns in place.
        if (!(stayTogether(text, panel) || (StereoView::enabled && lieInOnePlane(text, panel))) ||
            isBelow(*text.node, *panel.node) || isInMotion(*panel.node) || isFadingOut(*panel.node) ||
            isCarriedOver(panel, text))
            continue;
        over.push_back(&panel);
        if (!most ||
            areaOf(panel.shape.opaque.intersection(letters)) > areaOf(most->shape.opaque.intersection(letters)))
            most = &panel;
    }
    if (!most) return nullptr;
    // The share that they hide together, at points spread over the letters.
    constexpr int across = 16, down = 6;
    int hidden = 0;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            const Vec2 point(letters.x + letters.width * (i + 0.5f) / across,
                             letters.y + letters.height * (j + 0.5f) / down);
            hidden += std::ranges::any_of(over, [&](const Seen* panel) { return panel->shape.opaque.contains(point); });
        }
    }
    const float share = float(hidden) / (across * down);
    const std::optional<float> flat = shareOnTheirCanvas(text, *most);
    if (share > partly[0] && share < partly[1] && (!flat || (*flat > partly[0] && *flat < partly[1]))) return most;
    return nullptr;
}

/// Where a text and the panel half over it lay at the last check, by their paths, and since when. A panel that an
/// animation turns or slides over a page, as a book's cover that opens, passes over its texts for a moment: only where
/// both have lain since an earlier moment does the pupil read the text cut.
struct HalfHidden {
    Rect text, panel;
    double since;  ///< when they were first found so
};

String graphicName(const Seen& graphic) {
    const TypeInfo* type = typeOf(*graphic.shape.owner);
    return type ? type->shortName() : String("graphic");
}

/// The graphic of the text's own node that the canvas paints after it, over its letters: a plate listed after the text
/// on the node hides the words that it was meant to carry, and the pupil sees a blank plate. Null if none does.
const Seen* ownGraphicOver(const Seen& text, const std::vector<Seen>& all) {
    if (!text.shape.owner.as<Text>() || text.shape.alpha < faintest) return nullptr;
    for (const Seen& other : all) {
        if (other.node != text.node || other.shape.owner == text.shape.owner || !other.shape.owner.as<Graphic>() ||
            other.shape.owner.as<Text>() || other.shape.order < text.shape.order || other.shape.alpha < faintest ||
            !samePicture(text, other) || other.shape.eye != text.shape.eye)
            continue;
        if (areaOf(other.shape.area.intersection(text.shape.area)) > 0) return &other;
    }
    return nullptr;
}

std::unordered_map<String, HalfHidden>& lastHalfHidden() {
    static std::unordered_map<String, HalfHidden> found;
    return found;
}

bool samePlace(Rect a, Rect b) {
    return std::abs(a.x - b.x) <= ScreenCheck::slack && std::abs(a.y - b.y) <= ScreenCheck::slack &&
           std::abs(a.width - b.width) <= ScreenCheck::slack && std::abs(a.height - b.height) <= ScreenCheck::slack;
}

}  // namespace

void ScreenCheck::forget() {
    lastDrawn().clear();
    lastPlaced().clear();
    lastHalfHidden().clear();
    lastStood().clear();
    stoodNow().clear();
    stoodThisFrame().clear();
    stoodBeforeTheFrame().clear();
    checkedFrame() = -1;
}

void ScreenCheck::noteFrame() {
    stoodBeforeTheFrame().clear();
    if (RunningLesson::code().empty()) return;
    // Only what came on since the last check, as a scene that was loaded: the rest that check has seen.
    const auto& checked = stoodThisFrame();
    for (const Ref<Node>& root : Scenes::roots()) {
        if (!root || !RunningLesson::owns(*root)) continue;
        const auto seen = checked.find(root.pointer());
        if (seen == checked.end() || seen->second.node.pointer() != root.pointer())
            noteStandings(*root, nullptr, stoodBeforeTheFrame());
    }
}

List<String> ScreenCheck::faults(bool withLetterSizes) {
    if (RunningLesson::code().empty()) return {};  // the catalogue's own screens are not this check's
    beginStandings();
    std::vector<Seen> all;
    std::vector<const DrawnShape*> fills;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (std::optional<Seen> seen = classify(shape)) all.push_back(std::move(*seen));
        if (shape.solid && !shape.inTexture) fills.push_back(&shape);
    }
    std::vector<Ref<Node>> boards;  // in the world, where the lesson may carry them although nothing of them is drawn
    for (const Ref<Canvas>& canvas : Canvas::all()) {
        if (canvas && &canvas->root() == canvas.pointer() && canvas->mode() == CanvasMode::World &&
            RunningLesson::owns(canvas->node()) && !underCamera(canvas->node()))
            boards.push_back(&canvas->node());
    }
    const std::vector<Placed>& placed = findCarriedPlanes(all, boards);
    std::vector<const Seen*> texts, buttons;
    for (const Seen& seen : all) {
        // What a fade at its darkest, or a solid shell round the eye that it lies beyond, hides is not seen at all,
        // nor is a text that opaque models nearer the eye hide whole, as the walls of a room hide a sign beyond them.
        if (seen.shape.alpha < faintest || isPaintedOver(seen.shape, fills) || DrawnRecord::opaqueCoverOf(seen.shape))
            continue;
        if (seen.kind == Kind::Text && isBehindModels(seen)) continue;
        if (seen.kind == Kind::Text) texts.push_back(&seen);
        if (seen.kind == Kind::Button) buttons.push_back(&seen);
    }

    std::set<String> told;
    std::vector<Drawn> drawn;
    for (const Seen* text : texts) drawn.push_back(drawnNow(*text));
    List<String> found;
    const auto tell = [&](const String& fault) {
        if (!fault.empty() && told.insert(fault).second) found.add(fault);
    };
    for (const Seen* seen : texts) {
        // A button that pulses for ever never stands still: it is judged as it stands where the pulse is smallest, and
        // as growing only where what it lies in moves.
        const std::optional<Pulse> pulse = pulseOver(*seen->node);
        const Node* pulsesIn = pulse ? pulse->outermost->parentPointer() : nullptr;
        const bool growing = !pulse ? isGrowingOrMoving(*seen->node)
                                    : (pulsesIn && hasMovedSinceLastCheck(*pulsesIn)) || isAnimated(*seen->node);
        if (!isOnItsWay(*seen->node)) tell(edgeFault(*seen));
        tell(wrapFault(*seen));
        if (!withLetterSizes || isDrawnMarksOnly(seen->words)) continue;
        // Letters drawn less than a pixel high are not seen at all, as an icon that a tween grows from nothing, and
        // those still growing or on their way are not yet read: they are judged once they stand still.
        // A text at rest in the world at the side of the view is read as the pupil turns to face it.
        const bool aside = isReadAside(*seen);
        if (const float pixels =
                (aside ? facedLetterPixels(*seen) : letterPixels(*seen)) * (pulse ? pulse->smallest : 1);
            pixels >= 1 && pixels < smallestLetters && !isSeenFromAfar(*seen, pixels) && !growing)
            tell(formatText("the letters of {0} are {1:F0} px high{2}", seen->node->path(), pixels,
                            aside ? " as the pupil turns to read them" : ""));
    }
    std::set<const Node*> tagged;
    for (const Seen& seen : all) {
        const bool growing = isGrowingOrMoving(*seen.node);
        // A model's name tag is read as the pupil turns to the model, once it has come to rest, and one far down the
        // valley is walked to. Of a model hidden under a panel, nothing is read.
        if (!withLetterSizes || seen.shape.alpha < faintest || isPaintedOver(seen.shape, fills) ||
            DrawnRecord::opaqueCoverOf(seen.shape) || tagged.contains(seen.node.pointer()) || growing)
            continue;
        const std::optional<float> pixels = tagLetterPixels(seen);
        if (!pixels) continue;
        tagged.insert(seen.node.pointer());
        if (*pixels >= 1 && *pixels < smallestLetters && !isFarOffSpeck(seen.shape, *pixels))
            tell(formatText("the letters of the tag of {0} are {1:F0} px high", seen.node->path(), *pixels));
    }
    for (const Seen* seen : buttons) {
        tell(edgeFault(*seen));
    }
    judgeUndrawn(all, placed, tell);
    for (const auto* group : {&texts, &buttons}) {
        for (const Seen* seen : *group) {
            if (!isInMotion(*seen->node)) tell(eyeSizeFault(*seen, all));
        }
    }
    for (const auto [i, j] : meetingPairs(texts)) {
        const Seen &a = *texts[i], &b = *texts[j];
        if (a.node == b.node || a.words == b.words || !sharesPicture(a, b)) continue;
        // Two that do not keep their places to each other meet as the pupil sees them now: unless one is lost
        // behind something nearer, or a tween moves it on, the pupil reads them on each other.
        const bool together = stayTogether(a, b) || lieInOnePlane(a, b);
        if (!together && (!samePicture(a, b) || !keepBeforeTheEyes(a, b) || isMostlyOutOfSight(a) ||
                          isMostlyOutOfSight(b) || isSeenFromBehind(a) || isSeenFromBehind(b) || isInMotion(*a.node) ||
                          isInMotion(*b.node) || isHiddenNearer(a) || isHiddenNearer(b) || isScreenedFrom(a, b, all) ||
                          isScreenedFrom(b, a, all) || isBehindModels(a) || isBehindModels(b)))
            continue;
        if (isBelow(*a.node, *b.node) || isBelow(*b.node, *a.node)) continue;
        if (isOnPanelOver(a, b, all) || isOnPanelOver(b, a, all)) continue;
        if (isFadingOut(*a.node) || isFadingOut(*b.node)) continue;
        if (isGrowingFainter(a) || isGrowingFainter(b) || areFirstSeenMidFade(a, b)) continue;
        if (isCarriedOver(a, b) || isCarriedOver(b, a)) continue;
        if (together ? meetOnTheirCanvas(a, b) : textsMeetAsSeen(a, b))
            tell(formatText("the texts {0} and {1} lie on each other", a.node->path(), b.node->path()));
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            if (buttonsMeet(*buttons[i], *buttons[j], all))
                tell(formatText("the buttons {0} and {1} lie on each other", buttons[i]->node->path(),
                                buttons[j]->node->path()));
        }
    }
    for (const Seen* button : buttons) {
        if (isShutAway(*button, all)) continue;
        for (const Seen& panel : all) {
            if (panel.kind != Kind::Panel || !panel.blocks || panel.shape.order < button->shape.order) continue;
            // Its body lies within its drawn area: apart from the button, it covers none of it.
            if (const Rect both = panel.shape.area.intersection(button->shape.area);
                both.width <= 0 || both.height <= 0)
                continue;
            if (panel.shape.alpha < opaque / 2 || !stayTogetherAsTurned(*button, panel) ||
                isBelow(*panel.node, *button->node))
                continue;
            if (isFadingOut(*panel.node)) continue;  // it gives way to the panel the button lies in
            const float buttonArea = areaOf(button->shape.area);
            const Rect body = bodyOf(panel);
            if (areaOf(body) < buttonArea) continue;  // a hint or a badge on it
            if (isOwnList(*button->node, *panel.node)) continue;
            // Where only the button's soft shadow reaches onto the panel, as below a button in a form's row onto the
            // next row, the button lies beside it.
            if (areaOf(body.intersection(bodyOf(*button))) <= 0) continue;
            const float share = areaOf(body.intersection(button->shape.area)) / buttonArea;
            const std::optional<float> flat = shareOnTheirCanvas(*button, panel);
            if (share > partly[0] && share < partly[1] && (!flat || (*flat > partly[0] && *flat < partly[1])))
                tell(formatText("the button {0} lies half under {1}", button->node->path(), panel.node->path()));
        }
    }
    // Whatever else hides it now, the node paints its own letters away wherever it shows.
    for (const Seen& seen : all) {
        if (seen.kind != Kind::Text) continue;
        if (const Seen* over = ownGraphicOver(seen, all))
            tell(formatText("the letters of {0} lie under the {1} of their own node, painted after them",
                            seen.node->path(), graphicName(*over)));
    }
    std::unordered_map<String, HalfHidden> halfHidden;
    const double now = Time::unscaledNow();
    for (const Seen* text : texts) {
        const Seen* panel = panelHalfOver(*text, all);
        if (!panel) continue;
        const String fault = formatText("the text {0} lies half under {1}", text->node->path(), panel->node->path());
        HalfHidden found{text->shape.area, panel->shape.area, now};
        if (const auto last = lastHalfHidden().find(fault); last != lastHalfHidden().end() &&
                                                            samePlace(last->second.text, found.text) &&
                                                            samePlace(last->second.panel, found.panel))
            found.since = last->second.since;
        if (found.since < now) tell(fault);
        halfHidden.emplace(fault, found);
    }
    lastHalfHidden() = std::move(halfHidden);
    for (const Seen* button : buttons) {
        if (isShutAway(*button, all) || isInMotion(*button->node) || isFadingOut(*button->node)) continue;
        for (const Seen& panel : all) {
            if (reachesOverEdge(*button, panel, all))
                tell(formatText("the button {0} lies over the edge of {1}", button->node->path(), panel.node->path()));
        }
    }
    lastDrawn() = std::move(drawn);
    for (const Ref<Node>& root : Scenes::roots()) {
        if (root && RunningLesson::owns(*root)) noteStandings(*root, nullptr, stoodNow());
    }
    for (auto& [node, stood] : stoodNow()) stoodThisFrame().insert_or_assign(node, std::move(stood));
    stoodNow().clear();
    return found;
}

}  // namespace vq
