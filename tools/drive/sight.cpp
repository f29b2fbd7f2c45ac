/*
 * Judges what can be seen from a survey of the shapes that were drawn, and adds the state of
 * nodes, canvases and cameras to explain what is missing. Questions that need the survey renew it
 * when the frame has moved on, so a caller that changes the scene within a frame must call
 * `lookAgain` before it asks again. The verdict is reached in two ways, one that yields a bool and
 * one that yields a sentence, and they must agree. Screen areas do not use the survey: they come
 * from rectangles, colliders and renderer bounds.
 */
#include "tools/drive/sight.h"

#include <algorithm>
#include <cctype>

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/search.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace vq {

namespace {

// The frame of the last survey; -1 before the first.
int64_t surveyedFrame = -1;

/// Surveys the screen once a frame, unless asked to look again.
void lookIfStale() {
    if (surveyedFrame != Time::frame()) Sight::lookAgain();
}

/// The corners of a flat convex shape, in turn round its edge.
using Polygon = std::vector<Vec3>;

/// Grows round the screen points it is given: of a shape in the world, round what the camera draws of it.
struct ScreenSpan {
    /// Whether to keep only what lies within the camera's picture, or the screen over all cameras.
    bool withinPicture = false;
    // Empty until a point is added, which differs from an area without size: `whyOffScreen` gives
    // another reason for each.
    std::optional<Rect> area;

    // The first point makes an area of no size. From (10, 10), adding (4, 30) gives x 4, y 10,
    // width 6, height 20.
    void add(Vec2 point) {
        const Rect old = area.value_or(Rect(point.x, point.y, 0, 0));
        const Vec2 low(std::min(old.x, point.x), std::min(old.y, point.y));
        const Vec2 high(std::max(old.x + old.width, point.x), std::max(old.y + old.height, point.y));
        area = Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }

    /// A flat shape in the world, cut at the camera's near plane, where what lies nearer or behind is not drawn;
    /// without a camera its corners are screen points already.
    void add(Polygon polygon, Ref<Camera> camera) {
        if (camera) polygon = camera->screenPolygon(polygon);
        if (withinPicture) {
            const Rect picture = camera ? camera->pixelRect() : Rect(0, 0, Screen::size().x, Screen::size().y);
            // Each function is the distance inwards from one edge of the picture, negative
            // outside. Cutting the shape, and not just testing its corners, keeps the middle of
            // one that is larger than the picture.
            polygon = cutPolygon(polygon, [&](Vec3 point) { return point.x - picture.x; });
            polygon = cutPolygon(polygon, [&](Vec3 point) { return picture.max().x - point.x; });
            polygon = cutPolygon(polygon, [&](Vec3 point) { return point.y - picture.y; });
            polygon = cutPolygon(polygon, [&](Vec3 point) { return picture.max().y - point.y; });
        }
        for (const Vec3 point : polygon) add(Vec2(point.x, point.y));
    }

    /// A box in the world, face by face.
    void add(const Bounds& bounds, Ref<Camera> camera) {
        if (!camera) return;
        const Vec3 low = bounds.min();
        const Vec3 high = bounds.max();
        // Bit 1 picks the high x, bit 2 the high y and bit 4 the high z, so corner 5 is high x,
        // low y, high z.
        const auto corner = [&](int bits) {
            return Vec3(bits & 1 ? high.x : low.x, bits & 2 ? high.y : low.y, bits & 4 ? high.z : low.z);
        };
        // `across` is the axis that a pair of faces stands on. For 0 the faces are corners 0, 2,
        // 6, 4 and 1, 3, 7, 5, which go round the edge without crossing. Whole faces are needed
        // because the near plane may cut between corners.
        for (int across = 0; across < 3; ++across) {
            const int first = 1 << (across + 1) % 3, second = 1 << (across + 2) % 3;
            for (const int side : {0, 1 << across})
                add(Polygon{corner(side), corner(side | first), corner(side | first | second), corner(side | second)},
                    camera);
        }
    }
};

// The main camera goes first if it draws the node's layer, then any other that does and does not
// draw into a texture. With none, boxes in the world add no area.
Ref<Camera> cameraShowing(Node& node) {
    if (const Ref<Camera> main = Camera::main(); main && main->cullingMask.contains(node.layer())) return main;
    for (Ref<Camera> camera : Camera::all()) {
        if (!camera->targetTexture && camera->cullingMask.contains(node.layer())) return camera;
    }
    return {};
}

// What the node spans itself settles the matter; children are asked only if it gives no area. So a
// panel's rectangle is not widened by a child that sticks out of it.
void addArea(Node& node, ScreenSpan& span) {
    ScreenSpan own{span.withinPicture};
    const Ref<UiRect> rect = node.get<UiRect>();
    // A rectangle that lies on no canvas is passed over, and the node is measured by its colliders
    // or renderer like a model.
    if (const Ref<Canvas> canvas = rect ? Canvas::of(node) : Ref<Canvas>()) {
        const auto corners = rect->worldCorners();
        own.add(Polygon(corners.begin(), corners.end()), canvas->eventCamera());
    } else {
        const Ref<Camera> camera = cameraShowing(node);
        for (Ref<Collider> collider : node.getAll<Collider>()) own.add(collider->bounds(), camera);
        for (Ref<Collider2D> collider : node.getAll<Collider2D>()) own.add(collider->bounds(), camera);
        // The renderer's bounds count only where no collider gave an area.
        if (const Ref<Renderer> renderer = node.get<Renderer>(); renderer && !own.area)
            own.add(renderer->bounds(), camera);
    }
    if (own.area) {
        span.add(Vec2(own.area->x, own.area->y));
        span.add(Vec2(own.area->x + own.area->width, own.area->y + own.area->height));
        return;
    }
    for (Ref<Node> child : node.children()) {
        if (child->active()) addArea(*child, span);
    }
}

std::string whyOffScreen(Node& node) {
    // The whole area comes first, to tell apart the reasons: on a screen 1024 wide, a button from
    // 1100 to 1200 has an area but none in the picture. One that merely touches the edge has no
    // width there and counts as outside too.
    const std::optional<Rect> area = Sight::screenArea(node);
    if (!area) return "is behind the camera";
    if (area->width <= 0 || area->height <= 0) return "has no size";
    const std::optional<Rect> seen = Sight::areaInPicture(node);
    return seen && seen->width > 0 && seen->height > 0 ? "" : "is outside the screen";
}

// Also a signal: the callers of `whyCovered` compare with it and look for a closer reason, so it
// must stay distinct from the other sentences.
const std::string notDrawn = "is not drawn";

std::optional<CanvasMode> canvasModeOf(const Component& component) {
    // Ref takes a pointer that is not const; the component is only read.
    const Ref<Graphic> graphic = Ref<Component>(const_cast<Component*>(&component)).as<Graphic>();
    const Ref<Canvas> canvas = graphic ? Canvas::of(graphic->node()) : Ref<Canvas>();
    if (!canvas) return {};
    return canvas->root().mode();
}

/// Whether a solid panel of the same kind of canvas was painted over it afterwards: a model does not hide what lies on
/// a canvas, nor does a panel that turns with the view hide what lies in the world, as the pupil can move either.
const DrawnShape* coverOf(const Component& component, const DrawnShape& shape) {
    const DrawnShape* cover = DrawnRecord::coverOf(shape);
    if (!cover || !cover->owner) return nullptr;
    const std::optional<CanvasMode> mode = canvasModeOf(component);
    // A component on no canvas has no mode, so for a model the answer is always null, and only an
    // opaque cover can hide it.
    return mode && mode == canvasModeOf(*cover->owner) ? cover : nullptr;
}

/// Empty if the renderer drew some of it where nothing solid was painted over it afterwards. A fade at its darkest
/// hides everything in its picture, whatever kind of canvas or model lies under it.
std::string whyCovered(const Component& component) {
    const std::vector<DrawnShape> shapes = DrawnRecord::of(component);
    if (shapes.empty()) return notDrawn;
    std::string reason;
    // One uncovered shape is enough to be seen. If all are covered, the reason names what lies
    // over the last.
    for (const DrawnShape& shape : shapes) {
        if (const DrawnShape* opaque = DrawnRecord::opaqueCoverOf(shape); opaque && opaque->owner) {
            reason = "lies under the opaque " + std::string(opaque->owner->node().path());
        } else if (const DrawnShape* cover = coverOf(component, shape)) {
            reason = "is hidden under " + std::string(cover->owner->node().path());
        } else {
            return "";
        }
    }
    return reason;
}

// The first cause that holds is the one reported, so the switches and settings come before what
// the survey shows. The same conditions stand in `graphicShows`; a change to one belongs in the
// other, or `isVisible` and `whyHidden` would contradict each other.
std::string whyGraphicHidden(Graphic& graphic) {
    Node& node = graphic.node();
    if (!graphic.enabled()) return "has its graphic switched off";
    const Ref<Canvas> canvas = Canvas::of(node);
    if (!canvas) return "is on no canvas";
    // Goes all the way to the root, as canvases may be nested and a disabled one further up counts
    // as well.
    for (Ref<Node> at = &node; at; at = at->parent()) {
        const Ref<Canvas> above = at->get<Canvas>();
        if (above && !above->enabled()) return "is on the disabled canvas " + at->path();
    }
    if (canvas->isHiddenOverlay()) return "is on an overlay, which stereo hides";
    if (canvas->root().mode() == CanvasMode::World && !canvas->eventCamera()) return "is seen by no camera";
    if (CanvasGroup::alphaAt(node) <= 0) return "is faded out by a canvas group";
    if (graphic.color.a <= 0) return "is fully transparent";
    if (graphic.culled()) return "lies outside its mask";
    // The only way to an empty answer. A graphic that left no shape goes on to the lines below,
    // which always give a reason.
    if (const std::string hidden = whyCovered(graphic); hidden != notDrawn) return hidden;
    const std::string off = whyOffScreen(node);
    return off.empty() ? "is drawn by no camera: it paints nothing, or all it paints is cut away" : off;
}

std::string whyRendererHidden(Renderer& renderer) {
    if (!renderer.enabled()) return "has its renderer switched off";
    // As for a graphic, "is not drawn" is replaced by a closer reason, and an empty string means
    // seen.
    if (const std::string hidden = whyCovered(renderer); hidden != notDrawn) return hidden;
    return renderer.isVisible() ? "is drawn by no camera: it has nothing to draw, or is culled"
                                : "is in no camera's view";
}

/// Whether the renderer drew some of it where nothing solid was painted over it afterwards, as `whyCovered` finds,
/// without saying what lies over it.
enum class Drawn { Nowhere, Seen, Covered };

// Has to apply the same two cover tests as `whyCovered`, since `isVisible` rests on this one and
// `whyHidden` on the other.
Drawn howDrawn(const Component& component) {
    const std::vector<DrawnShape> shapes = DrawnRecord::of(component);
    if (shapes.empty()) return Drawn::Nowhere;
    for (const DrawnShape& shape : shapes) {
        const DrawnShape* opaque = DrawnRecord::opaqueCoverOf(shape);
        if (!(opaque && opaque->owner) && !coverOf(component, shape)) return Drawn::Seen;
    }
    return Drawn::Covered;
}

/// Whether `whyGraphicHidden` is empty, without the sentences, which only a refusal or a failure shows.
bool graphicShows(Graphic& graphic) {
    Node& node = graphic.node();
    if (!graphic.enabled()) return false;
    const Ref<Canvas> canvas = Canvas::of(node);
    if (!canvas) return false;
    for (Ref<Node> at = &node; at; at = at->parent()) {
        const Ref<Canvas> above = at->get<Canvas>();
        if (above && !above->enabled()) return false;
    }
    if (canvas->isHiddenOverlay()) return false;
    if (canvas->root().mode() == CanvasMode::World && !canvas->eventCamera()) return false;
    if (CanvasGroup::alphaAt(node) <= 0 || graphic.color.a <= 0 || graphic.culled()) return false;
    return howDrawn(graphic) == Drawn::Seen;
}

bool rendererShows(Renderer& renderer) { return renderer.enabled() && howDrawn(renderer) == Drawn::Seen; }

/// Whether `showsAnything` is true, with no reason kept.
bool showsSomething(Node& node) {
    // Looks at the activity of children only; the caller must have made sure that the node itself
    // and all above it are active.
    for (Ref<Graphic> graphic : node.getAll<Graphic>()) {
        if (graphicShows(*graphic)) return true;
    }
    for (Ref<Renderer> renderer : node.getAll<Renderer>()) {
        if (rendererShows(*renderer)) return true;
    }
    for (Ref<Node> child : node.children()) {
        if (child->active() && showsSomething(*child)) return true;
    }
    return false;
}

/// Whether anything on or below an active node is seen. Keeps the first reason why something is not.
bool showsAnything(Node& node, std::string& reason) {
    const auto seen = [&](const std::string& why) {
        // The node's own parts are asked before its children, so the reason kept is the one
        // nearest the top. After a true result it may still hold the reason of a part that is
        // hidden, and is to be ignored.
        if (reason.empty()) reason = why;
        return why.empty();
    };
    for (Ref<Graphic> graphic : node.getAll<Graphic>()) {
        if (seen(whyGraphicHidden(*graphic))) return true;
    }
    for (Ref<Renderer> renderer : node.getAll<Renderer>()) {
        if (seen(whyRendererHidden(*renderer))) return true;
    }
    for (Ref<Node> child : node.children()) {
        if (child->active() && showsAnything(*child, reason)) return true;
    }
    return false;
}

// What is written, seen or not; `ownText` adds that question.
std::string writtenText(Node& node) {
    if (const Ref<Text> text = node.get<Text>()) return text->plainText();
    if (const Ref<Text3D> text = node.get<Text3D>()) return std::string(withoutTags(text->text));
    return {};
}

/// Empty unless it is seen.
std::string ownText(Node& node) {
    const Ref<Text> flat = node.get<Text>();
    const Ref<Text3D> solid = node.get<Text3D>();
    // A flat text decides alone where a node has both kinds, as it does in `writtenText`.
    const bool seen = flat ? whyGraphicHidden(*flat).empty() : solid && whyRendererHidden(*solid).empty();
    return seen ? writtenText(node) : "";
}

std::string onOneLine(const std::string& text) {
    std::string line;
    for (const char byte : text) {
        // The cast matters: bytes of UTF-8 letters can be negative as char, for which isspace is
        // undefined. " Go \n on " becomes "Go on".
        if (!std::isspace(static_cast<unsigned char>(byte))) {
            line += byte;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

// Lists a node before its children, which gives `text` its order from top to bottom of the tree.
// Below an inactive parent nothing is found, even if the node itself is switched on.
void gatherActive(Node& node, std::vector<Ref<Node>>& found) {
    if (!node.activeInHierarchy()) return;
    found.push_back(&node);
    for (Ref<Node> child : node.children()) gatherActive(*child, found);
}

std::string describe(Node& node, size_t depth) {
    std::string reason;
    // A branch in which nothing is seen leaves no line, but a node that draws nothing stays if
    // something below it is seen, so that the indents show the way down.
    if (!node.active() || !showsAnything(node, reason)) return {};
    std::string lines = std::string(2 * depth, ' ') + std::string(node.name());
    if (const std::string text = onOneLine(ownText(node)); !text.empty()) lines += " \"" + text + '"';
    lines += '\n';
    for (Ref<Node> child : node.children()) lines += describe(*child, depth + 1);
    return lines;
}

}  // namespace

void Sight::lookOnceAFrame() { lookIfStale(); }

void Sight::lookAgain() {
    // The canvases are brought up to date first, so that the survey finds changes made since the
    // last frame. The frame is noted last, and keeps later questions in this frame from surveying
    // again.
    Canvas::forceUpdate();
    DrawnRecord::survey();
    surveyedFrame = Time::frame();
}

float Sight::opacity(Node& node) {
    lookIfStale();
    float most = 0;
    std::vector<Ref<Node>> nodes;
    gatherActive(node, nodes);
    for (Ref<Node> at : nodes) {
        for (Ref<Component> component : at->getAll<Component>()) {
            // Covered shapes count too: this tells how strongly something is drawn, not whether it
            // can be seen.
            for (const DrawnShape& shape : DrawnRecord::of(*component)) most = std::max(most, shape.alpha);
        }
    }
    return most;
}

// The node's own rectangle goes first, then the first collider, renderer or graphic that the
// search finds. The node's position is the last resort, so there is always an answer.
Vec3 Sight::worldMiddle(Node& node) {
    if (const Ref<UiRect> rect = node.get<UiRect>()) return rect->worldCenter();
    if (const Ref<Collider> collider = node.getInChildren<Collider>()) return collider->bounds().center;
    if (const Ref<Renderer> renderer = node.getInChildren<Renderer>()) return renderer->bounds().center;
    if (const Ref<Graphic> graphic = node.getInChildren<Graphic>()) return graphic->uiRect().worldCenter();
    return node.position();
}

std::optional<Rect> Sight::screenArea(Node& node) {
    ScreenSpan span;
    addArea(node, span);
    return span.area;
}

std::optional<Rect> Sight::areaInPicture(Node& node) {
    // The flag is handed on to the span of each node, so every shape is cut before the areas are
    // joined. On a screen 1024 wide, a panel from 900 to 1100 is 200 wide in `screenArea` and 124
    // here.
    ScreenSpan span{true};
    addArea(node, span);
    return span.area;
}

bool Sight::isVisible(Node& node) {
    if (!node.active()) return false;
    // The parents are checked here because `showsSomething` only looks downwards.
    for (Ref<Node> at = node.parent(); at; at = at->parent()) {
        if (!at->active()) return false;
    }
    lookIfStale();
    return showsSomething(node);
}

std::string Sight::whyHidden(Node& node) {
    if (!node.active()) return "is inactive";
    for (Ref<Node> at = node.parent(); at; at = at->parent()) {
        if (!at->active()) return "lies below the inactive " + at->path();
    }
    lookIfStale();
    std::string reason;
    if (showsAnything(node, reason)) return {};
    // The reason stays empty when no active node here has a graphic or a renderer.
    return reason.empty() ? "draws nothing" : reason;
}

std::string Sight::text(Node& node) {
    lookIfStale();
    std::vector<Ref<Node>> nodes;
    gatherActive(node, nodes);
    std::string lines;
    for (Ref<Node> at : nodes) {
        if (const std::string line = ownText(*at); !line.empty()) lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

List<Ref<Node>> Sight::findByText(const std::string& text) {
    const std::string wanted = onOneLine(text);
    // A text that matches as a whole also matches as a part, so the wider search loses none, and
    // it has already dropped hidden nodes.
    return findByPartOfText(text).where([&](Ref<Node> node) { return onOneLine(writtenText(*node)) == wanted; });
}

List<Ref<Node>> Sight::findByPartOfText(const std::string& part) {
    lookIfStale();
    const std::string wanted = onOneLine(part);
    // Every text contains the empty one, so a blank search would otherwise find all visible texts.
    if (wanted.empty()) return {};
    // The words are compared first, so that the longer question of whether a node is seen is put
    // only to those that match.
    return findAllNodes().where(
        [&](Ref<Node> node) { return contains(onOneLine(writtenText(*node)), wanted) && !ownText(*node).empty(); });
}

std::string Sight::tree() {
    lookIfStale();
    std::string lines;
    for (Node* root : std::vector(World::rootPointers())) {
        // `describe` checks only each node's own switch, which is enough as it starts from active
        // roots and stops at inactive nodes.
        if (root->activeInHierarchy()) lines += describe(*root, 0);
    }
    return lines;
}

}  // namespace vq
