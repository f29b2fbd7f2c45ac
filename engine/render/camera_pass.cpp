#include "engine/render/camera_pass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <tuple>

#include "engine/render/drawn_record.h"
#include "engine/render/environment.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/shader_code.h"
#include "engine/render/gl/texture_object.h"

namespace vq {
namespace {

Ref<Camera> drawingCamera;
std::vector<Camera*> busyCameras;

template <class Interface>
std::vector<std::pair<Ref<Component>, Interface*>> enabledOn(Camera& camera) {
    std::vector<std::pair<Ref<Component>, Interface*>> found;
    for (Ref<Component> component : camera.node().getAll<Component>()) {
        Interface* wanted = dynamic_cast<Interface*>(component.pointer());
        if (wanted && component->enabled()) found.emplace_back(component, wanted);
    }
    return found;
}

/// Solids from near to far, so that hidden pixels are never shaded; then the rest from far to near.
bool drawsBefore(const PlacedItem& a, const PlacedItem& b) {
    const auto key = [](const PlacedItem& placed) {
        const bool blended = placed.queue > RenderQueue::lastOpaque;
        return std::tuple(blended, blended ? placed.item->sortingOrder : 0, placed.queue,
                          blended ? -placed.distance : placed.distance);
    };
    return key(a) < key(b);
}

gl::PixelArea partOf(gl::PixelArea area, Rect share) {
    const auto edge = [](float fraction, int length) {
        return int(std::clamp(fraction, 0.0f, 1.0f) * float(length) + 0.5f);
    };
    const int left = edge(share.x, area.width), bottom = edge(share.y, area.height);
    return {area.x + left, area.y + bottom, edge(share.x + share.width, area.width) - left,
            edge(share.y + share.height, area.height) - bottom};
}

Shared<Material> gradientSky(const Atmosphere& atmosphere) {
    static const Shared<Material> material = make<Material>("Skybox/Gradient");
    material->setColor("_SkyColor", atmosphere.skyColor);
    material->setColor("_HorizonColor", atmosphere.horizonColor);
    material->setColor("_GroundColor", atmosphere.groundColor);
    return material;
}

/// The middle part of a picture that fills `area` undistorted.
Rect coveringPart(Texture& picture, gl::PixelArea area) {
    gl::TextureObject::of(picture).refresh();
    const float excess = float(picture.width()) / float(picture.height()) * float(area.height) / float(area.width);
    const Vec2 size(std::min(1 / excess, 1.0f), std::min(excess, 1.0f));
    return Rect((1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y);
}

Rect rectOf(gl::PixelArea area) { return Rect(float(area.x), float(area.y), float(area.width), float(area.height)); }

/// The screen pixels that points span; the whole picture if one lies behind the eye.
Rect projected(std::span<const Vec3> points, const Mat4& toClip, Rect picture) {
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3 point : points) {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w <= 1e-6f) return picture;
        const Vec2 at(picture.x + (clip.x / clip.w + 1) / 2 * picture.width,
                      picture.y + (clip.y / clip.w + 1) / 2 * picture.height);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    return Rect::between(low, high);
}

std::array<Vec3, 8> cornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    const Vec3 low = bounds.min(), high = bounds.max();
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = Vec3(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    return corners;
}

std::array<Vec3, 4> cornersOf(const DrawList::Area& area) {
    return {Vec3(area.left, area.bottom, 0), Vec3(area.right, area.bottom, 0), Vec3(area.right, area.top, 0),
            Vec3(area.left, area.top, 0)};
}

/// How far before the eye the points lie, nearest and farthest; nothing nearer than 0.
std::pair<float, float> depthOf(std::span<const Vec3> points, const Mat4& toClip) {
    float nearest = INFINITY, farthest = 0;
    for (const Vec3 point : points) {
        const float depth = std::max((toClip * Vec4(point, 1)).w, 0.0f);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    return {std::isinf(nearest) ? 0 : nearest, farthest};
}

/// What the record keeps of a shape besides where it lies.
struct ShapeExtra {
    Rect opaque;
    std::pair<float, float> depth;
    bool overDepth = false;
};

/// Adds shapes of one picture to the `DrawnRecord`.
struct Recorder {
    Rect picture;
    Eye eye;
    bool overlay;
    bool inTexture;

    void add(const Component* owner, Rect cut, Rect whole, Rect masked, float alpha, bool solid,
             const ShapeExtra& extra = {}) const {
        const Rect shown = cut.intersection(picture);
        if (shown.width <= 0 || shown.height <= 0 || alpha <= 0) return;
        DrawnRecord::add({Ref<Component>(const_cast<Component*>(owner)), shown, whole, picture, eye, alpha, 0, overlay,
                          solid, inTexture, masked, extra.opaque.intersection(picture), extra.depth.first,
                          extra.depth.second, overlay || extra.overDepth});
    }

    /// Each owner's shapes in a list; a list whose shapes have no owners as the list's owner's.
    void addMarks(const DrawList& list, const Mat4& toClip, const Component* owner, float opacity) const {
        for (const DrawList::Mark& mark : list.marks()) {
            const auto corners = cornersOf(mark.area);
            // Only what lies wholly before the eye is known to be opaque where it shows.
            const auto opaqueCorners = cornersOf(mark.opaque);
            const bool opaque = opacity >= 1 && mark.opaque.left < mark.opaque.right &&
                                (overlay || depthOf(opaqueCorners, toClip).first > 0);
            const ShapeExtra extra{opaque ? projected(opaqueCorners, toClip, picture) : Rect(),
                                   overlay ? std::pair(0.0f, 0.0f) : depthOf(corners, toClip), mark.onTop};
            add(mark.owner, projected(corners, toClip, picture), projected(cornersOf(mark.whole), toClip, picture),
                projected(cornersOf(mark.masked), toClip, picture), mark.alpha * opacity, mark.solid && opacity >= 1,
                extra);
        }
        if (!list.marks().empty() || list.empty()) return;
        const Bounds bounds = list.bounds();
        const auto corners = cornersOf(bounds);
        const Rect box = projected(corners, toClip, picture);
        add(owner, box, box, box, opacity, false, {Rect(), overlay ? std::pair(0.0f, 0.0f) : depthOf(corners, toClip)});
    }
};

/// Whether a solid 360 picture round the eye hides every pixel that the sky would fill: one pass that writes colour
/// and depth and drops no pixel, wholly between the near and far planes.
bool hidesSky(const PlacedItem& placed, const Camera& camera, Vec3 eye) {
    const DrawItem& item = *placed.item;
    if (item.list || !item.isPanorama || placed.queue > RenderQueue::lastOpaque || camera.orthographic) return false;
    const gl::ShaderCode& code = item.material->program().code();
    if (code.hasSurface || code.movesVertices || code.passCount() != 1) return false;
    const gl::RenderState state = code.state(*item.material, 0);
    if (state.blends() || !state.depthWrite || !state.colorWrite || state.cutoff > 0 || state.cull == GL_FRONT ||
        state.stencil != gl::RenderState::Stencil::Off || (state.depthTest != GL_LEQUAL && state.depthTest != GL_LESS))
        return false;
    // The sphere's faces lie within its box and beyond its inscribed ball, less a margin for the facets.
    const Bounds& box = placed.bounds;
    const float radius = std::min({box.size.x, box.size.y, box.size.z}) / 2;
    const float away = (eye - box.center).length();
    const float farthest = (box.size / 2).length() + away;
    return radius * 0.9f - away > camera.nearClip * 4 && farthest < camera.farClip * 0.999f;
}

/// Whether the parts, one or two side by side, fill the whole area.
bool fillWhole(const std::vector<gl::PixelArea>& parts, const gl::PixelArea& whole) {
    if (parts.empty() || parts.size() > 2) return false;
    int x = whole.x;
    for (const gl::PixelArea& part : parts) {
        if (part.x != x || part.y != whole.y || part.height != whole.height) return false;
        x += part.width;
    }
    return x == whole.x + whole.width;
}

/// A mesh's alpha as its material and tint give it.
float alphaOf(const DrawItem& item) {
    const float tint = item.tint.a;
    if (!item.material || item.material->renderQueue() <= RenderQueue::lastOpaque) return tint;
    return tint * item.material->color().a;
}

}  // namespace

Ref<Camera> Camera::current() { return drawingCamera; }

CameraPass::CameraPass(Camera& camera)
    : camera_(camera), outerCamera_(drawingCamera), outerActive_(RenderTexture::active()), queue_(camera) {
    drawingCamera = &camera;
    busyCameras.push_back(&camera);
    RenderTexture::setActive({});
}

CameraPass::~CameraPass() {
    camera_.activeEye_ = Eye::None;
    drawingCamera = outerCamera_;
    busyCameras.pop_back();
    RenderTexture::setActive(outerActive_);
}

void CameraPass::run(Camera& camera, const gl::Target& target, bool stereo, bool recorded, const Color* underneath,
                     bool depthRead) {
    const gl::Painter::Scope scope;
    gl::Painter::setTarget(target);
    if (std::ranges::count(busyCameras, &camera)) {  // one of its own hooks asks for its picture
        if (underneath) gl::Painter::clear(underneath, true);
        return;
    }
    CameraPass pass(camera);
    pass.recorded_ = recorded;
    pass.depthRead_ = depthRead;
    pass.callHooks(&CameraHooks::onPreCull);
    pass.gather();
    if (readsOwnPicture(camera)) {
        if (underneath) gl::Painter::clear(underneath, true);
        // Its hooks, commands and effects may change what the other eye shows: each eye is drawn in turn.
        return pass.forEachEye(target.area, stereo, [&](Eye eye, gl::PixelArea area) {
            gl::Target half = target;
            half.area = area;
            pass.drawEye(eye, half);
            if (eye == Eye::Left) gl::Painter::startWork();
        });
    }
    // Nothing that the eyes draw runs a lesson's code: both are planned before either is drawn.
    std::vector<EyePlan> plans;
    pass.forEachEye(target.area, stereo, [&](Eye eye, gl::PixelArea area) {
        gl::Target part = target;
        part.area = partOf(area, camera.viewport);
        if (part.area.width > 0 && part.area.height > 0) plans.push_back(pass.planEye(eye, part, true));
    });
    // Where the eyes' pictures cover the whole target, clearing it first would be work for nothing.
    std::vector<gl::PixelArea> parts;
    for (const EyePlan& plan : plans) parts.push_back(plan.target.area);
    const bool covered = std::ranges::all_of(plans, &EyePlan::covered);
    // So would clearing it to black where the camera clears its colour and depth over all of it before drawing.
    const bool clearsWhole = (camera.clear == CameraClear::Color || camera.clear == CameraClear::Sky) &&
                             std::ranges::none_of(plans, &EyePlan::covered);
    if (underneath && !((covered || clearsWhole) && fillWhole(parts, target.area)))
        gl::Painter::clear(underneath, true);
    pass.clearBothEyes(target, stereo, covered && !plans.empty());
    for (EyePlan& plan : plans) {
        gl::Painter::setTarget(plan.target);
        gl::Painter::setView(plan.view);
        pass.drawScene(plan);
        if (plan.eye == Eye::Left) gl::Painter::startWork();
    }
}

void CameraPass::survey(Camera& camera, gl::PixelArea screen, bool stereo) {
    if (std::ranges::count(busyCameras, &camera)) return;
    CameraPass pass(camera);
    pass.gather(false);
    pass.forEachEye(screen, stereo, [&](Eye eye, gl::PixelArea area) {
        area = partOf(area, camera.viewport);
        if (area.width <= 0 || area.height <= 0) return;
        const Mat4 worldToClip = pass.eyeWorldToClip(eye, area);
        const Frustum frustum(camera.cullingMatrix.value_or(worldToClip));
        for (const PlacedItem& placed : pass.items_) {
            if (frustum.touches(placed.bounds)) pass.record(placed, worldToClip, area, eye);
        }
        camera.activeEye_ = Eye::None;
    });
}

template <class EachEye>
void CameraPass::forEachEye(gl::PixelArea area, bool stereo, EachEye each) {
    if (!stereo || camera_.eye == Eye::None) return each(Eye::None, area);
    gl::PixelArea half = area;
    half.width /= 2;
    if (camera_.eye != Eye::Right) each(Eye::Left, half);
    half.x += area.width - half.width;
    if (camera_.eye != Eye::Left) each(Eye::Right, half);
}

void CameraPass::clearBothEyes(const gl::Target& target, bool stereo, bool covered) {
    if (!stereo || camera_.eye != Eye::Both || camera_.clear == CameraClear::Nothing ||
        (covered && !gl::Painter::stencilUsed))
        return;
    std::vector<gl::PixelArea> eyes;
    forEachEye(target.area, stereo, [&](Eye, gl::PixelArea area) { eyes.push_back(partOf(area, camera_.viewport)); });
    if (!fillWhole(eyes, target.area)) return;
    // One clear of the whole picture in place of one for each half, which costs a pass of its own on some drivers.
    const bool clearsColor = (camera_.clear == CameraClear::Color || camera_.clear == CameraClear::Sky) && !covered;
    gl::Painter::clear(clearsColor ? &camera_.backgroundColor : nullptr, true);
    eyesCleared_ = true;
}

void CameraPass::record(const PlacedItem& placed, const Mat4& worldToClip, gl::PixelArea area, Eye eye) {
    const DrawItem& item = *placed.item;
    Recorder recorder{rectOf(area), eye, false, bool(camera_.targetTexture)};
    if (!item.list) {
        const auto corners = cornersOf(placed.bounds);
        const Rect box = projected(corners, worldToClip, recorder.picture);
        return recorder.add(item.owner, box, box, box, alphaOf(item), false, {Rect(), depthOf(corners, worldToClip)});
    }
    recorder.addMarks(*item.list, worldToClip * item.toWorld, item.owner, item.tint.a);
}

void CameraPass::recordOverlays(const OverlayQueue& queue, gl::PixelArea screen, bool stereo) {
    Recorder recorder{rectOf(screen), Eye::None, true, false};
    const Rect& picture = recorder.picture;
    const Mat4 toClip = Mat4::compose(Vec3(-1, -1, 0), Quat(), Vec3(2 / picture.width, 2 / picture.height, 1)) *
                        Mat4::compose(Vec3(-picture.x, -picture.y, 0));
    for (const OverlayQueue::Entry& entry : queue.entries) {
        if (!stereo || entry.inStereo) recorder.addMarks(*entry.list, toClip * entry.toScreen, entry.owner, 1);
    }
}

Mat4 CameraPass::eyeWorldToClip(Eye eye, gl::PixelArea area) const {
    const float side = eye == Eye::Left ? -0.5f : eye == Eye::Right ? 0.5f : 0;
    const float shift = side * StereoView::separation * std::abs(camera_.node().worldScale().x);
    const float aspect = float(area.width) / float(area.height);
    return camera_.projectionMatrix(aspect) * Mat4::compose(Vec3(-shift, 0, 0)) * camera_.viewMatrix();
}

void CameraPass::runOffScreen(const RenderTexture* texture) {
    for (Ref<Camera> camera : Camera::all()) {
        if (!camera || !camera->targetTexture || (texture && camera->targetTexture.pointer() != texture)) continue;
        // What goes into a texture for the screen is recorded with the screen; what is asked for on its own is not.
        texture ? camera->render() : run(*camera, gl::Target(camera->targetTexture), false, true);
    }
}

bool CameraPass::readsOwnPicture(Camera& camera) {
    return !camera.commands_.empty() || !enabledOn<ImageEffect>(camera).empty() ||
           !enabledOn<CameraHooks>(camera).empty();
}

template <class Hook>
void CameraPass::callHooks(Hook hook) {
    for (auto [component, hooks] : enabledOn<CameraHooks>(camera_)) {
        if (component) guarded(component.pointer(), [&] { (hooks->*hook)(camera_); });
    }
    RenderTexture::setActive({});
}

void CameraPass::gather(bool withLighting) {
    Drawables::collect(queue_);
    for (auto [component, hooks] : enabledOn<CameraHooks>(camera_)) {
        if (component) guarded(component.pointer(), [&] { hooks->onGathered(camera_, queue_.items()); });
    }
    const Vec3 eye = camera_.node().position();
    const Vec3 ahead = camera_.node().forward();
    for (const DrawItem& item : queue_.items()) {
        if (item.list ? item.list->empty() : !item.mesh || !item.material) continue;
        const Bounds bounds = (item.list ? item.list->bounds() : item.mesh->bounds()).transformed(item.toWorld);
        float distance = camera_.orthographic ? dot(bounds.center - eye, ahead) : (bounds.center - eye).length();
        // What surrounds the camera, as a 360 photo does, is as far away as its walls.
        if (!item.list && bounds.contains(eye)) distance += std::min({bounds.size.x, bounds.size.y, bounds.size.z}) / 2;
        int queue = item.material ? item.material->renderQueue() : RenderQueue::transparent;
        if (item.list && queue <= RenderQueue::lastOpaque) queue = RenderQueue::transparent;
        items_.push_back({&item, bounds, queue, std::isnan(distance) ? 0 : distance});
    }
    std::ranges::stable_sort(items_, drawsBefore);
    if (withLighting) lighting_ = gatherLighting(camera_, items_);
}

EyePlan CameraPass::planEye(Eye eye, const gl::Target& target, bool planned) {
    EyePlan plan{eye, target};
    const float side = eye == Eye::Left ? -0.5f : eye == Eye::Right ? 0.5f : 0;
    const float shift = side * StereoView::separation * std::abs(camera_.node().worldScale().x);
    plan.view.worldToClip = eyeWorldToClip(eye, plan.target.area);
    plan.view.position = camera_.node().position() + camera_.node().right() * shift;
    plan.view.clip = Vec3(camera_.nearClip, camera_.farClip, camera_.orthographic);
    plan.view.lighting = &lighting_;
    // The sky comes after the solids, where few pixels are left for it, unless one of them writes no depth.
    plan.skyFirst = std::ranges::any_of(items_, [](const PlacedItem& placed) {
        return placed.queue <= RenderQueue::lastOpaque && !placed.item->material->writesDepth();
    });
    plan.planned = planned;
    if (planned) {
        planQueues(plan, INT_MIN, RenderQueue::lastOpaque, plan.solids);
        planQueues(plan, RenderQueue::lastOpaque + 1, INT_MAX, plan.others);
        // Drawn first and by a call of its own, what hides the sky also hides whatever the target held.
        plan.covered = plan.covered && !plan.skyFirst && !camera_.background && camera_.clear != CameraClear::Nothing &&
                       plan.solids[0].size() == 1;
    }
    return plan;
}

void CameraPass::planQueues(EyePlan& plan, int first, int last, std::vector<std::vector<const DrawItem*>>& runs) {
    const Frustum frustum(camera_.cullingMatrix.value_or(plan.view.worldToClip));
    // Neighbours in the drawing order that differ only in place and tint are drawn by one call.
    for (const PlacedItem& placed : items_) {
        if (placed.queue < first || placed.queue > last || !frustum.touches(placed.bounds)) continue;
        const bool hides = hidesSky(placed, camera_, plan.view.position);
        // A list after the sky that paints over all of it hides it as well, unless a command may read it first.
        plan.skyHidden = plan.skyHidden || hides ||
                         (placed.item->list && placed.queue > RenderQueue::lastOpaque && camera_.commands_.empty() &&
                          gl::Painter::hidesView(*placed.item->list, plan.view.worldToClip * placed.item->toWorld,
                                                 placed.item->tint));
        if (plan.planned && &runs == &plan.solids && runs.empty()) plan.covered = hides;
        if (runs.empty() || !gl::Painter::drawsTogether(*runs.back()[0], *placed.item)) runs.emplace_back();
        runs.back().push_back(placed.item);
        if (recorded_) record(placed, plan.view.worldToClip, plan.target.area, plan.eye);
    }
}

void CameraPass::drawEye(Eye eye, gl::Target target) {
    target.area = partOf(target.area, camera_.viewport);
    if (target.area.width <= 0 || target.area.height <= 0) return;
    camera_.activeEye_ = eye;
    gl::Painter::setTarget(target);
    callHooks(&CameraHooks::onPreRender);

    EyePlan plan = planEye(eye, target, false);
    gl::Painter::setView(plan.view);
    if (camera_.commands_.empty() && enabledOn<ImageEffect>(camera_).empty()) return drawScene(plan);

    // Effects and commands need the picture as a texture of its own.
    Shared<RenderTexture> picture = RenderTexture::temporary(target.area.width, target.area.height);
    gl::Painter::setTarget(gl::Target(picture));
    if (camera_.clear == CameraClear::Depth || camera_.clear == CameraClear::Nothing) {
        const float width = float(target.texture->width()), height = float(target.texture->height());
        const gl::PixelArea& area = target.area;
        gl::Painter::clear(nullptr, true);
        gl::Painter::fill(target.texture, {}, 0,
                          Rect(area.x / width, area.y / height, area.width / width, area.height / height));
    }
    if (camera_.depthTexture) Shader::setGlobal("_CameraDepthTexture", Shared<Texture>(picture));
    drawScene(plan);
    const Shared<RenderTexture> result = applyEffects(picture);
    if (camera_.depthTexture) Shader::setGlobal("_CameraDepthTexture", Shared<Texture>());
    gl::Painter::setTarget(target);
    gl::Painter::fill(result);
}

void CameraPass::drawScene(EyePlan& plan) {
    // A picture that covers the view hides what the target held there, and its depth can take the place of the
    // cleared one, untested: it lies nearer than the far plane everywhere. The stencil has to be cleared once any draw
    // has used it.
    const bool overwrites = plan.covered && !eyesCleared_ && !gl::Painter::stencilUsed;
    const bool clearsColor =
        (camera_.clear == CameraClear::Color || camera_.clear == CameraClear::Sky) && !plan.covered;
    if (camera_.clear != CameraClear::Nothing && !eyesCleared_ && !overwrites)
        gl::Painter::clear(clearsColor ? &camera_.backgroundColor : nullptr, true);
    if (camera_.background)
        gl::Painter::fill(camera_.background, {}, 0, coveringPart(*camera_.background, gl::Painter::target().area));

    const auto drawRuns = [](std::span<const std::vector<const DrawItem*>> runs) {
        for (const std::vector<const DrawItem*>& run : runs) gl::Painter::drawAll(run);
    };
    CommandList::Targets targets = {{CommandList::camera, gl::Painter::target().texture}};
    if (plan.skyFirst) drawBackdrop();
    if (!plan.planned) planQueues(plan, INT_MIN, RenderQueue::lastOpaque, plan.solids);
    if (overwrites) {
        // Alone in the view, with nothing after it that reads depth, it need not write any.
        DrawItem first = *plan.solids[0][0];
        first.overwritesDepth = true;
        first.leavesDepth = !depthRead_ && plan.solids.size() == 1 && plan.others.empty();
        gl::Painter::draw(first, first.pass);
    }
    drawRuns(std::span(plan.solids).subspan(overwrites ? 1 : 0));
    if (!plan.skyFirst && !plan.skyHidden) drawBackdrop();
    runCommands(CameraEvent::AfterSky, targets);
    if (!plan.planned) planQueues(plan, RenderQueue::lastOpaque + 1, INT_MAX, plan.others);
    drawRuns(plan.others);
    runCommands(CameraEvent::AfterTransparents, targets);
    callHooks(&CameraHooks::onPostRender);
    for (const auto& [name, texture] : targets) {
        if (name != CommandList::camera) Shader::setGlobal(name, Shared<Texture>());
    }
}

void CameraPass::drawBackdrop() {
    if (camera_.clear != CameraClear::Sky || camera_.background) return;
    static const Shared<Mesh> dome = Mesh::primitive(Shape::Panorama, Vec3(2, 2, 2));
    const Atmosphere& atmosphere = Environment::atmosphere();
    DrawItem sky;
    sky.mesh = dome;
    sky.material = atmosphere.sky ? atmosphere.sky : gradientSky(atmosphere);
    sky.toWorld = Mat4::compose({}, Quat::euler(0, -sky.material->getFloat("_Rotation"), 0));

    // A perspective view from the dome's middle that puts every point at the far plane.
    const gl::PixelArea& area = gl::Painter::target().area;
    Mat4 projection;
    projection.at(1, 1) = 1 / std::tan(toRadians(camera_.fieldOfView) / 2);
    projection.at(0, 0) = projection.at(1, 1) * float(area.height) / float(area.width);
    projection.at(2, 2) = 0.9999999f;
    projection.at(3, 2) = 1;
    projection.at(3, 3) = 0;
    const gl::Painter::Scope scope;
    gl::View view;
    view.worldToClip = projection * Mat4::compose({}, camera_.node().rotation().inverse());
    gl::Painter::setView(view);
    glDepthRangef(1, 1);
    gl::Painter::draw(sky);
    glDepthRangef(0, 1);
}

void CameraPass::runCommands(CameraEvent when, CommandList::Targets& targets) {
    for (const Camera::Commands& commands : std::vector(camera_.commands_)) {
        if (commands.when == when) guarded(&camera_, [&] { commands.list->run(targets); });
        RenderTexture::setActive({});
    }
}

Shared<RenderTexture> CameraPass::applyEffects(Shared<RenderTexture> picture) {
    for (auto [component, effect] : enabledOn<ImageEffect>(camera_)) {
        const Shared<RenderTexture> result = RenderTexture::temporary(picture->width(), picture->height());
        if (!component) continue;
        RenderTexture::setActive(result);
        guarded(component.pointer(), [&] {
            effect->onRenderImage(picture, result);
            picture = result;
        });
    }
    RenderTexture::setActive({});
    return picture;
}

}  // namespace vq
