#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/render/drawn_field.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/scene_rules.h"
#include "engine/scene/shorthand.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace vq {

VQ_SHORTHAND(alpha, CanvasGroup, alpha)
VQ_REQUIRE(Canvas, UiRect)
VQ_REQUIRE(Mask, UiRect)

namespace {

/// How far the parts of a layout's child, such as its shadow, are expected to reach beyond it.
constexpr float overhang = 64;

std::vector<Canvas*>& enabledCanvases() {
    static auto* canvases = new std::vector<Canvas*>;  // outlives every scene
    return *canvases;
}

template <class T>
Ref<T> enabledOn(Node& node) {
    Ref<T> component = node.get<T>();
    return component && component->enabled() ? component : Ref<T>();
}

/// Whether a node's subtree is drawn by the canvas above it.
bool belongsToOuterCanvas(Node& node) {
    if (!node.active()) return false;
    const Ref<Canvas> canvas = node.get<Canvas>();
    return !canvas || (canvas->enabled() && !canvas->overrideSorting);
}

/// The first group of the node and of each node above it that has one, nearest first. Controls ask at every frame,
/// and which groups lie above a node changes only with its ancestors and their components, so the answers for a few
/// nodes are remembered while no node changes its parent and no component comes or goes: a grid that switches and
/// reorders its cells asks again for none of them. Whether a group is on, or still there, is asked as it is used.
const std::vector<CanvasGroup*>& groupsAbove(Node& node) {
    struct Remembered {
        const Node* node = nullptr;
        uint64_t lineage = 0;
        std::vector<CanvasGroup*> groups;
    };
    constexpr int indexBits = 8;
    static thread_local std::array<Remembered, 1 << indexBits> remembered;
    const uint64_t key = reinterpret_cast<uintptr_t>(&node);
    Remembered& slot = remembered[key * 0x9e3779b97f4a7c15 >> (64 - indexBits)];
    if (slot.node != &node || slot.lineage != World::lineageVersion()) {
        slot.node = &node;
        slot.lineage = World::lineageVersion();
        slot.groups.clear();
        for (Node* at = &node; at; at = at->parentPointer()) {
            if (const Ref<CanvasGroup> group = at->get<CanvasGroup>()) slot.groups.push_back(group.pointer());
        }
    }
    return slot.groups;
}

template <class Visit>
void forGroupsAbove(Node& node, Visit visit) {
    for (CanvasGroup* each : groupsAbove(node)) {
        const Ref<CanvasGroup> group = each;
        if (!group || !group->enabled()) continue;
        visit(*group);
        if (group->ignoreParentGroups) return;
    }
}

/// Notes in `inner` the canvases that it meets below the top, with their sorting, which decides whether it goes in.
void gatherGraphics(Node& node, std::vector<Ref<Graphic>>& found, std::vector<std::pair<Ref<Canvas>, bool>>& inner) {
    for (Ref<Graphic> graphic : node.getAll<Graphic>()) {
        if (graphic->enabled()) found.push_back(graphic);
    }
    for (Ref<Node> child : node.children()) {
        if (!child->active()) continue;
        if (const Ref<Canvas> canvas = child->get<Canvas>()) inner.emplace_back(canvas, canvas->overrideSorting);
        if (belongsToOuterCanvas(*child)) gatherGraphics(*child, found, inner);
    }
}

Rect grown(Rect rect, float by) { return Rect(rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by); }

Rect enclosing(Rect rect, const Mat4& transform) {
    Vec2 low(INFINITY, INFINITY);
    Vec2 high(-INFINITY, -INFINITY);
    for (float x : {rect.x, rect.x + rect.width}) {
        for (float y : {rect.y, rect.y + rect.height}) {
            const Vec3 corner = transform.transformPoint(Vec3(x, y, 0));
            low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
            high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
        }
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

/// The children of a list below a canvas, with their rectangles, as the canvas keeps them.
struct CanvasListing {
    Canvas* kept = nullptr;  ///< none for a canvas that is not live
    std::vector<std::pair<Node*, UiRect*>> made;

    const std::vector<std::pair<Node*, UiRect*>>& childrenOf(Node& node) {
        const auto fill = [&](std::vector<std::pair<Node*, UiRect*>>& children) {
            children.clear();
            for (Node* child : node.childPointers())
                children.emplace_back(child, child->active() ? &UiRect::of(*child) : nullptr);
        };
        if (!kept) {
            fill(made);
            return made;
        }
        if (kept->listedStructure_ != World::structureVersion()) kept->listed_.clear();
        for (Canvas::Listed& listed : kept->listed_) {
            if (listed.node == &node) return listed.children;
        }
        Canvas::Listed& listed = kept->listed_.emplace_back();
        listed.node = &node;
        fill(listed.children);
        // A rectangle added to a child changed the structure.
        kept->listedStructure_ = World::structureVersion();
        return listed.children;
    }
};

namespace {

/// Walks a canvas's nodes into its draw list.
struct CanvasPainter {
    DrawList& list;
    CanvasListing& listing;
    Shared<Material> material;  // for graphics without their own
    /// A screen's canvas, and what its camera sees of its plane where that is wider, as in stereo; else both empty.
    Rect edges, seen;

    void paint(Node& node, const Mat4& toCanvas, float opacity) {
        if (Ref<CanvasGroup> group = enabledOn<CanvasGroup>(node)) {
            opacity = group->alpha() * (group->ignoreParentGroups ? 1 : opacity);
        }
        const Ref<Mask> mask = enabledOn<Mask>(node);
        if (opacity > 0 && (!mask || mask->showGraphic)) paintGraphics(node, toCanvas, opacity);
        if (mask) list.pushClip(enclosing(mask->uiRect().rect(), toCanvas));
        paintChildren(node, toCanvas, opacity);
        if (mask) list.popClip();
    }

    void paintGraphics(Node& node, const Mat4& toCanvas, float opacity) {
        for (Ref<Graphic> graphic : node.getAll<Graphic>()) {
            if (!graphic->enabled()) continue;
            list.setTransform(toCanvas);
            list.setOpacity(opacity);
            list.setMaterial(graphic->material ? graphic->material : material);
            list.setOwner(graphic.pointer());
            const Rect rect = reachingOn(*graphic, toCanvas);
            guarded(graphic.pointer(), [&] { graphic->paint(list, rect); });
            list.setOwner(nullptr);
        }
    }

    /// Its rectangle; a plain fill that reaches a side of the canvas reaches on to what is seen beyond it, so that a
    /// fade or a curtain covers each eye whole.
    Rect reachingOn(Graphic& graphic, const Mat4& toCanvas) const {
        Rect rect = graphic.uiRect().rect();
        if (seen.width <= edges.width || !graphic.isPlainFill()) return rect;
        const Vec3 across = toCanvas.transformVector(Vec3(1, 0, 0)), up = toCanvas.transformVector(Vec3(0, 1, 0));
        constexpr float upright = 1e-4f;
        if (across.x <= 0 || std::abs(across.y) > upright || std::abs(up.x) > upright) return rect;
        constexpr float near = 0.5f;  // of the canvas's units
        const Vec3 low = toCanvas.transformPoint(Vec3(rect.x, rect.y, 0));
        const Vec3 high = toCanvas.transformPoint(Vec3(rect.x + rect.width, rect.y + rect.height, 0));
        if (low.y > edges.y + edges.height || high.y < edges.y) return rect;
        const float left = low.x <= edges.x + near ? std::max(low.x - seen.x, 0.0f) : 0;
        const float right = high.x >= edges.x + edges.width - near ? std::max(seen.x + seen.width - high.x, 0.0f) : 0;
        return Rect(rect.x - left / across.x, rect.y, rect.width + (left + right) / across.x, rect.height);
    }

    void paintChildren(Node& node, const Mat4& toCanvas, float opacity) {
        if (enabledOn<Layout>(node)) return paintListed(node, toCanvas, opacity);
        for (Ref<Node> child : node.children()) {
            if (!child->active() || !belongsToOuterCanvas(*child)) continue;
            paint(*child, toCanvas * Mat4::compose(child->localPosition(), child->localRotation(), child->localScale()),
                  opacity);
        }
    }

    /// A long list's children mostly lie outside the view, which is cheaper to ask first: all of them are looked at
    /// through the node's own pointers, which no painting can change meanwhile, and those in view are then painted in
    /// their order. A grid of 400 cards walked over a copy of its children, a handle for each, which each question
    /// looked up again.
    void paintListed(Node& node, const Mat4& toCanvas, float opacity) {
        std::vector<std::pair<Ref<Node>, Mat4>> shown;
        for (const auto& [child, rect] : listing.childrenOf(node)) {
            if (!child->active()) continue;
            const Mat4 childToCanvas =
                toCanvas * Mat4::compose(child->localPosition(), child->localRotation(), child->localScale());
            list.setTransform(childToCanvas);
            if (list.isVisible(grown(rect->rect(), overhang))) shown.emplace_back(child, childToCanvas);
        }
        for (const auto& [child, childToCanvas] : shown) {
            // Painting one may have taken a later one away.
            if (child && child->active() && belongsToOuterCanvas(*child)) paint(*child, childToCanvas, opacity);
        }
    }
};

void addMaterialInputs(PaintInputs& inputs, const Shared<Material>& material) {
    inputs.add(material.pointer());
    if (!material) return;
    // What tells whether its plain fills let anything through.
    inputs.add(std::hash<String>()(material->shader()));
    inputs.add(material->has("_Color") ? material->getColor("_Color").a : 2.0f);
}

/// What `CanvasPainter` paints a node and what lies below it from, walked as it walks them, though past the view of a
/// list too; false if a graphic cannot tell.
bool addNodeInputs(Node& node, PaintInputs& inputs) {
    inputs.add(&node);
    const Ref<CanvasGroup> group = enabledOn<CanvasGroup>(node);
    inputs.add(group.pointer());
    if (group) {
        inputs.add(group->alpha());
        inputs.add(group->ignoreParentGroups);
    }
    const Ref<Mask> mask = enabledOn<Mask>(node);
    inputs.add(mask.pointer());
    if (mask) {
        inputs.add(mask->showGraphic);
        inputs.add(mask->uiRect().rect());
    }
    for (Ref<Graphic> graphic : node.getAll<Graphic>()) {
        inputs.add(graphic.pointer());
        inputs.add(graphic->enabled());
        if (!graphic->enabled()) continue;
        if (!graphic->addPaintInputs(inputs)) return false;
        inputs.add(graphic->uiRect().rect());
        inputs.add(graphic->isPlainFill());
        addMaterialInputs(inputs, graphic->material);
    }
    const bool isList = bool(enabledOn<Layout>(node));
    inputs.add(isList);
    for (Ref<Node> child : node.children()) {
        inputs.add(child.pointer());
        inputs.add(child->active());
        if (!child->active()) continue;
        inputs.add(child->localPosition());
        inputs.add(child->localRotation());
        inputs.add(child->localScale());
        if (isList) inputs.add(UiRect::of(*child).rect());
        const Ref<Canvas> canvas = child->get<Canvas>();
        inputs.add(canvas.pointer());
        if (canvas) {
            inputs.add(canvas->enabled());
            inputs.add(canvas->overrideSorting);
        }
        if (belongsToOuterCanvas(*child) && !addNodeInputs(*child, inputs)) return false;
    }
    return true;
}

/// A lesson's overlays are for the plain screen; in the viewer its camera's and world canvases stand for them.
constexpr bool overlaysInStereo = false;

Shared<Material> onTopMaterial() {
    static const auto* material = [] {
        auto* made = new Shared<Material>(make<Material>("UI/Default"));
        (*made)->setInt("_ZTest", 8);
        return made;
    }();
    return *material;
}

}  // namespace

// Made at every raycast of every pointer, so in one allocation.
List<Ref<Canvas>> Canvas::all() {
    std::vector<Ref<Canvas>> canvases;
    canvases.reserve(enabledCanvases().size());
    for (Canvas* canvas : enabledCanvases()) {
        if (canvas->isShown()) canvases.push_back(canvas);
    }
    return canvases;
}

Ref<Canvas> Canvas::of(Node& node) {
    for (Ref<Node> at = &node; at; at = at->parent()) {
        if (Ref<Canvas> canvas = at->get<Canvas>(); canvas && canvas->drawsItself()) return canvas;
    }
    return {};
}

void Canvas::forceUpdate() {
    for (size_t i = 0; i < enabledCanvases().size(); ++i) enabledCanvases()[i]->followScreen();
    UiRect::layOutAll();
}

void Canvas::onEnable() {
    enabledCanvases().push_back(this);
    startDrawing();
    followScreen();
}

void Canvas::onDisable() {
    std::erase(enabledCanvases(), this);
    stopDrawing();
    list_.clear();
    marks_.clear();
    paintedInSurvey_ = 0;
    gathered_ = {};
    listed_ = {};
}

void Canvas::setMode(CanvasMode mode) {
    mode_ = mode;
    if (isLive()) followScreen();
}

Canvas& Canvas::root() {
    // Pointers, painting and the screen's followers ask many times a frame; the canvases above a node change only
    // with the world's structure.
    if (root_ && rootStructure_ == World::structureVersion()) return *root_;
    Canvas* outermost = this;
    for (Node* at = node().parentPointer(); at; at = at->parentPointer()) {
        if (Ref<Canvas> canvas = at->get<Canvas>()) outermost = &*canvas;
    }
    rootStructure_ = World::structureVersion();
    root_ = outermost;
    return *outermost;
}

bool Canvas::drawsItself() { return overrideSorting || &root() == this; }
bool Canvas::isShown() { return drawsItself() && root().enabled(); }

Ref<Camera> Canvas::eventCamera() {
    const Canvas& outermost = root();
    if (outermost.mode_ == CanvasMode::Overlay) return {};
    return outermost.camera ? outermost.camera : Camera::main();
}

bool Canvas::isOverlay() { return root().mode_ != CanvasMode::World && !eventCamera(); }

bool Canvas::isHiddenOverlay() { return isOverlay() && !OverlayQueue::shows(overlaysInStereo, StereoView::enabled); }

Vec2 Canvas::worldToScreen(Vec3 point) {
    if (Ref<Camera> viewer = eventCamera()) point = viewer->worldToScreen(point);
    return Vec2(point.x, point.y);
}

namespace {

/// The camera that a world canvas turns with: the one that its touches come through, unless that one does not show
/// it, as the scene's camera does not show a panel set far aside for a camera of the lesson's own; then the last drawn
/// of those that show it on the screen. Turned with a camera that does not show it, a label seen by another at a
/// slant leans as if in italics.
Ref<Camera> facedCamera(Canvas& canvas) {
    const Ref<Camera> touches = canvas.eventCamera();
    const int layer = canvas.node().layer();
    const Bounds place{canvas.node().position(), Vec3()};
    const auto shows = [&](const Camera& camera) { return camera.cullingMask.contains(layer) && camera.sees(place); };
    if (!touches || shows(*touches)) return touches;
    const List<Ref<Camera>> cameras = Camera::all();
    for (int at = cameras.size(); at-- > 0;) {
        if (!cameras[at]->targetTexture && shows(*cameras[at])) return cameras[at];
    }
    return touches;
}

}  // namespace

void Canvas::followScreen() {
    UiRect& rect = uiRect();
    if (mode_ == CanvasMode::World || &root() != this) {
        scaleFactor_ = 1;
        if (faceCamera) {
            if (const Ref<Camera> viewer = facedCamera(*this)) node().setRotation(viewer->node().rotation());
        }
        if (!rect.coversScreen_) return;
        // It stays where the screen left it.
        const Vec2 position = rect.anchoredPosition();
        rect.coversScreen_ = false;
        return rect.setAnchoredPosition(position);
    }
    const Ref<Camera> viewer = eventCamera();
    const Vec2 pixels = viewer ? viewer->pixelRect().size() : Screen::size();
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const Ref<CanvasScaler> scaler = enabledOn<CanvasScaler>(node());
    scaleFactor_ = scaler ? scaler->scaleFor(viewer ? layoutPixels(*viewer) : pixels) : 1;
    rect.coverScreen(pixels / scaleFactor_);

    Vec3 position(pixels.x / 2, pixels.y / 2, 0);
    Quat rotation;
    float scale = scaleFactor_;
    if (viewer) {
        position = viewer->viewportToWorld(Vec3(0.5f, 0.5f, planeDistance));
        rotation = viewer->node().rotation();
        const float halfHeight = viewer->orthographic
                                     ? viewer->orthographicSize
                                     : planeDistance * std::tan(drawnFieldOfView(*viewer) * float(M_PI) / 360);
        scale = 2 * halfHeight / rect.size().y;
    }
    if (Ref<Node> parent = node().parent(); parent && parent->worldScale().y != 0) scale /= parent->worldScale().y;
    if (node().position() != position) node().setPosition(position);
    node().setRotation(rotation);
    if (node().localScale().y != scale) node().setLocalScale(Vec3::one * scale);
}

Rect Canvas::seenRect() {
    const Rect seen = uiRect().rect();
    if (mode_ != CanvasMode::Camera || !StereoView::enabled) return seen;
    const Ref<Camera> viewer = eventCamera();
    const float scale = std::abs(node().worldScale().x);
    if (!viewer || scale == 0) return seen;
    // Each eye stands aside from the camera that the canvas faces, and so sees past the canvas's outer edge on its own
    // side: a fade that reaches beyond the canvas covers that strip too.
    const float aside = StereoView::eyeShift(*viewer) / scale;
    return Rect(seen.x - aside, seen.y, seen.width + 2 * aside, seen.height);
}

bool Canvas::GatheredGraphics::holds() const {
    if (structure != World::structureVersion()) return false;
    return std::ranges::all_of(inner,
                               [](const auto& met) { return met.first && met.first->overrideSorting == met.second; });
}

const std::vector<Ref<Graphic>>& Canvas::graphics() {
    UiRect::layOutAll();
    // Pointers ask at every frame, and the driver's hand at many points of one.
    static uint64_t gatherings = 0;
    if (!isLive() || !gathered_.holds()) {
        gathered_ = {.structure = isLive() ? World::structureVersion() : 0, .gathering = ++gatherings};
        gatherGraphics(node(), gathered_.graphics, gathered_.inner);
    }
    // The graphics keep the depths given last, which stand while the same list gave them: a graphic that is switched
    // off forgets its depth, which also changes the structure and so the list.
    static uint64_t numbered = 0;
    const std::vector<Ref<Graphic>>& found = gathered_.graphics;
    if (numbered == gathered_.gathering) return found;
    for (size_t i = 0; i < found.size(); ++i) found[i]->depth_ = int(i);
    numbered = gathered_.gathering;
    return found;
}

const DrawList& Canvas::paint() {
    // A canvas in the world is painted for each camera that may see it, the same each time.
    const uint64_t survey = DrawnRecord::surveyNumber();
    if (survey && paintedInSurvey_ == survey) return marks_;
    root().followScreen();
    // A survey keeps the marks of the last one while all that they were painted from is as it was: most of a screen
    // stands still from one look to the next. They are kept apart from the list that a capture draws, so that a
    // capture between two looks leaves them.
    if (survey) {
        paintedInSurvey_ = survey;
        inputs_.words.clear();
        if (!addPaintInputs(inputs_)) inputs_.words.clear();
        const bool same = !inputs_.words.empty() && marks_.keepsMarksOnly() && inputs_.words == paintedFrom_.words;
        std::swap(inputs_.words, paintedFrom_.words);
        if (same) return marks_;
    }
    DrawList& list = survey ? marks_ : list_;
    list.clear();
    if (survey) list.keepMarksOnly();
    const Rect seen = seenRect();
    if (&root() == this && mode_ != CanvasMode::World) list.pushClip(seen, true);
    // An overlay's world is the screen's pixels.
    const Vec3 scale = node().worldScale();
    const float pixelsPerUnit = std::min(std::abs(scale.x), std::abs(scale.y));
    if (root().mode_ == CanvasMode::Overlay && !eventCamera() && pixelsPerUnit > 0)
        list.setPixelSize(1 / pixelsPerUnit);
    const Ref<Node> parent = node().parent();
    CanvasListing listing{isLive() ? this : nullptr};
    CanvasPainter painter{list, listing, root().alwaysOnTop ? onTopMaterial() : Shared<Material>()};
    if (&root() == this && seen.width > uiRect().rect().width) painter.edges = uiRect().rect(), painter.seen = seen;
    painter.paint(node(), Mat4(), parent ? CanvasGroup::alphaAt(*parent) : 1);
    return list;
}

bool Canvas::addPaintInputs(PaintInputs& inputs) {
    Canvas& outermost = root();
    inputs.add(&outermost);
    inputs.add(std::array{int(mode_), int(outermost.mode_), int(outermost.alwaysOnTop)});
    inputs.add(eventCamera().pointer());
    inputs.add(uiRect().rect());
    inputs.add(seenRect());
    inputs.add(node().worldScale());
    const Ref<Node> parent = node().parent();
    inputs.add(parent ? CanvasGroup::alphaAt(*parent) : 1.0f);
    return addNodeInputs(node(), inputs);
}

void Canvas::collect(DrawQueue& queue) {
    const Ref<Camera> viewer = eventCamera();
    const bool inWorld = root().mode_ == CanvasMode::World;
    if (!isShown() || !queue.seesLayer(node().layer())) return;
    if (!inWorld && (!viewer || &*viewer != &queue.camera())) return;
    if (const DrawList& list = paint(); !list.empty())
        queue.add(list, node().worldMatrix(), sortingRank()).owner = this;
}

void Canvas::collectOverlay(OverlayQueue& queue) {
    if (!isShown() || !isOverlay()) return;
    if (const DrawList& list = paint(); !list.empty())
        queue.add(list, node().worldMatrix(), sortingRank(), overlaysInStereo, this);
}

float CanvasScaler::scaleFor(Vec2 screenSize) const {
    Vec2 reference = referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const bool crossed = (screenSize.x < screenSize.y) != (reference.x < reference.y);
    if (crossed && turnWithScreen && screenMatch == ScreenMatch::Expand) std::swap(reference.x, reference.y);
    const float across = screenSize.x / reference.x;
    const float upright = screenSize.y / reference.y;
    if (screenMatch == ScreenMatch::Blend) return std::pow(across, 1 - match) * std::pow(upright, match);
    return screenMatch == ScreenMatch::Expand ? std::min(across, upright) : std::max(across, upright);
}

void CanvasGroup::setAlpha(float alpha) { alpha_ = alpha > 0 ? std::min(alpha, 1.0f) : 0; }

namespace {

/// Fades each child of `node` by a group of the fade's own, which it keeps in `groups`; a child that has a group of the
/// lesson's is left to the lesson. Whether the children take touches goes with the fading too.
void fadeChildren(Node& node, List<Ref<CanvasGroup>>& groups, float alpha, bool takesTouches) {
    if (alpha >= 1 && groups.empty()) return;  // nothing to undo: it was never faded
    for (const Ref<Node>& child : node.children()) {
        Ref<CanvasGroup> group = child->get<CanvasGroup>();
        if (!group) {
            group = child->add<CanvasGroup>();
            groups.add(group);
        }
        if (!groups.contains(group)) continue;  // the lesson's own
        group->setAlpha(alpha);
        group->blocksRaycasts = takesTouches;
        group->interactable = takesTouches;
    }
}

}  // namespace

float NearFade::strength() {
    const Ref<Canvas> canvas = Canvas::of(node());
    const Ref<Camera> viewer = canvas ? canvas->eventCamera() : Camera::main();
    if (!viewer) return 1;
    const Node& eye = viewer->node();
    // Read from its -z side: seen from within about 6 degrees of its edge it fades, and from behind it is gone.
    const Vec3 toEye = eye.position() - node().position();
    const float behind = hidesBack && toEye.length() > 1e-6f ? dot(toEye.normalized(), node().forward()) : -1;
    if (behind >= 0) return 0;
    const float facing = std::min(-behind / 0.1f, 1.0f);
    const float edge = facing * facing * (3 - 2 * facing);
    float width = 0;
    for (const Ref<Node>& child : node().children()) {
        if (!child->activeInHierarchy() || !child->get<UiRect>()) continue;
        width = std::max(width, UiRect::of(*child).rect().width * std::abs(child->worldScale().x));
    }
    if (width <= 0) return edge;
    const float distance = (node().position() - eye.position()).length();
    const Vec3 ahead = eye.position() + eye.forward() * std::max(distance, viewer->nearClip);
    const float share =
        std::abs(viewer->worldToViewport(ahead + eye.right() * width).x - viewer->worldToViewport(ahead).x);
    if (share <= fadesFrom) return edge;
    if (share >= fadesTo || fadesTo <= fadesFrom) return 0;
    const float t = (fadesTo - share) / (fadesTo - fadesFrom);
    return edge * t * t * (3 - 2 * t);
}

void NearFade::onEnable() { apply(); }
void NearFade::lateUpdate() { apply(); }

void NearFade::apply() {
    if (node().get<FarFade>()) return;  // the far fade beside it fades for both
    const float alpha = strength();
    // Giving way, it is no longer read whole, and takes no touches.
    fadeChildren(node(), groups_, alpha, alpha >= 1);
}

namespace {

/// The camera whose rays reach a world canvas: its event camera, else the main one.
Ref<Camera> viewerOf(Node& node) {
    const Ref<Canvas> canvas = Canvas::of(node);
    return canvas ? canvas->eventCamera() : Camera::main();
}

/// How high the smallest of the letters below a world canvas's node stand on the viewer's picture, faced, in pixels;
/// none without a word. Where no text lies below it, a sprite of its own whose letters are `painted` of its height.
std::optional<float> smallestLetterPixels(Node& node, const Camera& viewer, float painted = 0) {
    float smallest = 0;
    for (const Ref<Text>& text : node.getAllInChildren<Text>()) {
        if (text->text().empty() || !text->node().activeInHierarchy()) continue;
        const float size = text->layout().fontSize() * std::abs(text->node().worldScale().y);
        if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    }
    if (smallest <= 0 && painted > 0) {
        if (const Ref<SpriteRenderer> sprite = node.get<SpriteRenderer>(); sprite && sprite->sprite)
            smallest = painted * sprite->size.y * std::abs(node.worldScale().y);
    }
    if (smallest <= 0) return std::nullopt;
    const float distance = (node.position() - viewer.node().position()).length();
    const float high = 2 * std::max(distance, viewer.nearClip) * std::tan(toRadians(drawnFieldOfView(viewer)) / 2);
    return smallest / high * viewer.pixelRect().height;
}

}  // namespace

void GrowsToRead::onEnable() {
    ownScale_ = grownScale_ = node().localScale();
    ownPosition_ = grownPosition_ = node().localPosition();
}

// Put away, it gives back its own scale and place, so that it comes back as it was made and grows from there.
void GrowsToRead::onDisable() {
    if (node().localScale() == grownScale_) node().setLocalScale(ownScale_);
    if (node().localPosition() == grownPosition_) node().setLocalPosition(ownPosition_);
}

void GrowsToRead::lateUpdate() {
    if (node().localScale() != grownScale_) ownScale_ = grownScale_ = node().localScale();
    if (node().localPosition() != grownPosition_) ownPosition_ = grownPosition_ = node().localPosition();
    const Ref<Camera> viewer = viewerOf(node());
    if (!viewer) return;
    const std::optional<float> pixels = smallestLetterPixels(node(), *viewer, painted);
    if (!pixels || *pixels <= 0) return;
    // The letters stand in proportion to the scale: the growth that brings them to `letters`, never below one.
    const float now = grownScale_.x != 0 && ownScale_.x != 0 ? grownScale_.x / ownScale_.x : 1;
    const float growth = std::max(1.0f, now * letters / *pixels);
    grownScale_ = ownScale_ * growth;
    node().setLocalScale(grownScale_);
    // A painted picture keeps its foot where it stood.
    const Ref<SpriteRenderer> sprite = painted > 0 ? node().get<SpriteRenderer>() : Ref<SpriteRenderer>();
    if (!sprite || !node().getAllInChildren<Text>().empty()) return;
    grownPosition_ = ownPosition_ + Vec3(0, (growth - 1) * sprite->size.y * ownScale_.y / 2, 0);
    node().setLocalPosition(grownPosition_);
}

float FarFade::strength() {
    const Ref<Camera> viewer = viewerOf(node());
    if (!viewer) return 1;
    const std::optional<float> pixels = smallestLetterPixels(node(), *viewer);
    if (!pixels) return 1;
    const Node& eye = viewer->node();
    const float distance = (node().position() - eye.position()).length();
    if (hiddenBy && hiddenBy->enabled() && hiddenBy->node().activeInHierarchy() && distance > 0) {
        for (const RayHit& hit :
             Physics::raycastAll(Ray(eye.position(), node().position() - eye.position()), distance)) {
            if (hit.collider == hiddenBy) return 0;
        }
    }
    if (*pixels >= wholeAt) return 1;
    if (*pixels <= letters || wholeAt <= letters) return 0;
    const float t = (*pixels - letters) / (wholeAt - letters);
    return t * t * (3 - 2 * t);
}

void FarFade::apply() {
    // Beside a near fade, as on a label, the two fade the same children: each takes its share, and a label that gives
    // way to the near eye takes no touches either.
    const Ref<NearFade> near = node().get<NearFade>();
    const float nearness = near ? near->strength() : 1;
    const float alpha = strength() * nearness * apart_;
    fadeChildren(node(), groups_, alpha, alpha > 0 && nearness >= 1 && apart_ >= 1);
}

namespace {

/// Where a label lies on the camera's picture, in pixels: its parts that hold words (a plate), and the words alone.
struct LabelOnThePicture {
    Rect parts, words;
};

/// Of the rectangles of those nodes, as they lie on the camera's picture; none while any lies behind the camera.
template <typename Nodes>
std::optional<Rect> areaOnThePicture(const Nodes& nodes, const Camera& viewer) {
    std::optional<Rect> area;
    for (Node& node : nodes) {
        for (const Vec3 corner : UiRect::of(node).worldCorners()) {
            const Vec3 point = viewer.worldToScreen(corner);
            if (point.z <= 0) return std::nullopt;
            const Vec2 low =
                area ? Vec2(std::min(area->x, point.x), std::min(area->y, point.y)) : Vec2(point.x, point.y);
            const Vec2 high = area ? Vec2(std::max(area->max().x, point.x), std::max(area->max().y, point.y))
                                   : Vec2(point.x, point.y);
            area = Rect::between(low, high);
        }
    }
    return area;
}

std::optional<LabelOnThePicture> labelOnThePicture(Node& label, const Camera& viewer) {
    std::vector<std::reference_wrapper<Node>> parts, words;
    for (const Ref<Node>& part : label.children()) {
        if (!part->activeInHierarchy() || !part->get<UiRect>()) continue;
        const List<Ref<Text>> texts = part->getAllInChildren<Text>();
        if (texts.empty()) continue;
        parts.push_back(*part);
        for (const Ref<Text>& text : texts) {
            if (!text->text().empty()) words.push_back(text->node());
        }
    }
    const std::optional<Rect> partsArea = areaOnThePicture(parts, viewer), wordsArea = areaOnThePicture(words, viewer);
    if (!partsArea || !wordsArea) return std::nullopt;
    return LabelOnThePicture{*partsArea, *wordsArea};
}

}  // namespace

void LabelsApart::lateUpdate() {
    struct Label {
        Ref<FarFade> fade;
        LabelOnThePicture area;
        float distance;
        size_t order;
    };
    std::vector<Label> labels;
    for (const Ref<FarFade>& fade : node().getAllInChildren<FarFade>()) {
        const Ref<Canvas> canvas = Canvas::of(fade->node());
        const Ref<Camera> viewer = canvas ? canvas->eventCamera() : Camera::main();
        // One that does not show whatever the others do comes back as one that gave way, once it lies clear.
        const std::optional<LabelOnThePicture> area =
            viewer && fade->enabled() && fade->strength() > 0 ? labelOnThePicture(fade->node(), *viewer) : std::nullopt;
        if (!area) {
            fade->givesWay_ = true;
            continue;
        }
        labels.push_back({fade, *area, (fade->node().position() - viewer->node().position()).length(), labels.size()});
    }
    // Those that stay first, so that a label that gave way never puts one out; nearer before farther.
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        if (a.fade->givesWay_ != b.fade->givesWay_) return !a.fade->givesWay_;
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    // Two meet where the plate of either lies on the other's words.
    std::vector<LabelOnThePicture> staying;
    for (const Label& label : labels) {
        const float clear = label.fade->givesWay_ ? margin : 0;
        const auto grown = [&](Rect r) {
            return Rect{r.x - clear, r.y - clear, r.width + 2 * clear, r.height + 2 * clear};
        };
        const LabelOnThePicture reach{grown(label.area.parts), grown(label.area.words)};
        label.fade->givesWay_ = std::any_of(staying.begin(), staying.end(), [&](const LabelOnThePicture& other) {
            return other.parts.overlaps(reach.words) || other.words.overlaps(reach.parts);
        });
        if (!label.fade->givesWay_) staying.push_back(label.area);
    }
    const float step = fadeSeconds > 0 ? Time::delta() / fadeSeconds : 1;
    for (const Ref<FarFade>& fade : node().getAllInChildren<FarFade>()) {
        const float target = fade->givesWay_ ? 0 : 1;
        fade->apart_ =
            target > fade->apart_ ? std::min(target, fade->apart_ + step) : std::max(target, fade->apart_ - step);
        fade->apply();
    }
}

float CanvasGroup::alphaAt(Node& node) {
    float alpha = 1;
    forGroupsAbove(node, [&](const CanvasGroup& group) { alpha *= group.alpha_; });
    return alpha;
}

bool CanvasGroup::interactableAt(Node& node) {
    bool interactable = true;
    forGroupsAbove(node, [&](const CanvasGroup& group) { interactable &= group.interactable; });
    return interactable;
}

bool CanvasGroup::blocksRaycastsAt(Node& node) {
    bool blocks = true;
    forGroupsAbove(node, [&](const CanvasGroup& group) { blocks &= group.blocksRaycasts; });
    return blocks;
}

}  // namespace vq
