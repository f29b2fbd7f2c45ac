/*
 * Keeps the list of enabled cameras and converts points, rays and touches between the world, a
 * camera's viewport and the screen. `pixelRect` gives the area drawn to and `halfExtent` the size
 * of the view at a depth; the conversions and the projection matrix rest on these two, so picking
 * agrees with the drawn picture. Cameras join the list in `onEnable` and leave it in `onDisable`,
 * and both raise a counter that makes `Camera::main` search again. In stereo a touch is first
 * moved into its eye's half of the screen. The end of the file handles culling, rendering to a
 * texture, command lists and short-lived marks on nodes.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera_pass.h"
#include "engine/render/drawn_field.h"
#include "engine/render/frustum.h"

namespace vq {
namespace {

// In the order of enabling, which decides between several cameras tagged as main. An entry may
// outlive its camera, so readers test it before use.
std::vector<Ref<Camera>> enabledCameras;

/// The main camera as last found, which holds while no camera is switched on or off and no node's tag changes.
struct FoundMain {
    Ref<Camera> camera;
    // Tells a search that found nothing from a camera found and since destroyed, as `camera` is
    // empty in both cases.
    bool isFound = false;
    uint64_t cameras = 0;
    uint64_t tags = 0;
    // False until the first search: the counters start at 0 and might match by chance.
    bool holds = false;
};
FoundMain foundMain;
uint64_t cameraChanges = 0;

}  // namespace

Vec2 StereoView::eyeSize() { return Vec2(float(Screen::width() / (enabled ? 2 : 1)), float(Screen::height())); }

// Half the distance between the eyes, in the world's scale at the camera. It has no sign; the
// caller picks the side.
float StereoView::eyeShift(const Camera& camera) {
    if (!enabled || camera.eye == Eye::None || camera.targetTexture) return 0;
    return separation / 2 * std::abs(camera.node().worldScale().x);
}

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::onEnable() {
    enabledCameras.push_back(this);
    ++cameraChanges;
}

void Camera::onDisable() {
    // Also drops entries whose camera is gone.
    std::erase_if(enabledCameras, [&](Ref<Camera> camera) { return !camera || camera.pointer() == this; });
    ++cameraChanges;
}

// Asked many times a frame, by each raycaster, canvas and pointer.
Ref<Camera> Camera::main() {
    FoundMain& found = foundMain;
    if (found.holds && found.cameras == cameraChanges && found.tags == Node::tagChanges()) {
        if (!found.isFound || found.camera) return found.camera;  // unless the one found has gone
    }
    // Clears the old camera and notes the counters before searching, so that finding none is
    // remembered too and is not searched for again until something changes.
    found = {.cameras = cameraChanges, .tags = Node::tagChanges(), .holds = true};
    for (Ref<Camera> camera : enabledCameras) {
        if (camera && camera->node().tag() == "MainCamera") {
            found.camera = camera;
            found.isFound = true;
            break;
        }
    }
    return found.camera;
}

List<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> kept;
    kept.reserve(enabledCameras.size());
    for (Ref<Camera> camera : enabledCameras) {
        // Entries without a camera must go before the sort, which dereferences each one.
        if (camera) kept.push_back(camera);
    }
    List<Ref<Camera>> cameras(std::move(kept));
    cameras.sort([](Ref<Camera> a, Ref<Camera> b) { return a->order < b->order; });
    return cameras;
}

Rect Camera::pixelRect() const {
    Vec2 whole = eye == Eye::None ? Vec2(float(Screen::width()), float(Screen::height())) : StereoView::eyeSize();
    // A target texture overrides both the screen and the eye.
    if (targetTexture) whole = targetTexture->resolution();
    const auto inside = [](float fraction) { return std::clamp(fraction, 0.0f, 1.0f); };
    const Vec2 low(inside(viewport.x), inside(viewport.y));
    // The far edge is clamped, not the width: x = 0.5 with a width of 1 runs from 0.5 to 1, which
    // on 1280 pixels is 640 wide.
    const Vec2 high(inside(viewport.x + viewport.width), inside(viewport.y + viewport.height));
    // At least one pixel each way, because `aspect` and `screenToViewport` divide by these sides.
    return Rect(low.x * whole.x, low.y * whole.y, std::max((high.x - low.x) * whole.x, 1.0f),
                std::max((high.y - low.y) * whole.y, 1.0f));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.width / pixels.height;
}

namespace {

/// Each eye's half of a 1280 x 720 screen, for which the boards before the eyes are laid out.
constexpr float eyeOf16To9 = 640.0f / 720;

/// The width over height of the 16:9 picture whose width of the world the camera keeps, while its own is narrower:
/// an eye's in the viewer, or a whole screen's for a camera that `keepsWidth`; otherwise 0.
float keptAspect(const Camera& camera) {
    if (camera.orthographic || camera.targetTexture) return 0;
    const float kept = StereoView::enabled && camera.eye != Eye::None ? eyeOf16To9
                       : camera.keepsWidth                            ? 2 * eyeOf16To9
                                                                      : 0;
    // The small margin keeps rounding from making a picture of exactly the kept shape count as
    // narrower.
    return camera.aspect() < kept * 0.999f ? kept : 0;
}

}  // namespace

float drawnFieldOfView(const Camera& camera) {
    const float kept = keptAspect(camera);
    if (kept == 0) return camera.fieldOfView;
    // The field of view is vertical, so keeping the width means seeing more above and below. At 60
    // degrees on a 4:3 screen that keeps 16:9, tan 30 = 0.577 grows by 1.778 / 1.333 to 0.770,
    // which is about 75 degrees.
    return toDegrees(2 * std::atan(std::tan(toRadians(camera.fieldOfView) / 2) * kept / camera.aspect()));
}

Vec2 layoutPixels(const Camera& camera) {
    const Vec2 pixels = camera.pixelRect().size();
    const float kept = keptAspect(camera);
    // The width stays and the height becomes that of the kept shape: 960 × 720 pixels with 16:9
    // kept give 960 × 540.
    return kept > 0 ? Vec2(pixels.x, pixels.x / kept) : pixels;
}

float widthFit(const Camera& camera) {
    // Where `keptAspect` applies, the field of view has already been widened, and shrinking as
    // well would correct twice.
    if (camera.targetTexture || (StereoView::enabled && camera.eye != Eye::None) || keptAspect(camera) > 0) return 1;
    // The part of a 16:9 picture's width that this camera shows: 0.75 on a 4:3 screen.
    const float share = camera.aspect() / (2 * eyeOf16To9);
    return share < 0.999f ? share : 1;
}

// Half the width and height of the view at a depth. In perspective it grows with the depth, is 0
// at the camera and turns negative behind it; an orthographic view has the same size at any depth.
Vec2 Camera::halfExtent(float depth) const {
    const float height = orthographic ? orthographicSize : depth * std::tan(toRadians(drawnFieldOfView(*this)) / 2);
    return Vec2(height * aspect(), height);
}

// The result's z is the depth along the camera's forward axis, in world units. With a drawn field
// of view of 90 degrees, a point 10 ahead and 5 up has a half height of 10 and lands at y = 0.5 +
// 5 / 10 / 2 = 0.75.
Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = node().rotation().inverse() * (point - node().position());
    const Vec2 half = halfExtent(local.z);
    // In perspective, a point level with the camera has no place in the picture, and dividing
    // would give infinity or NaN.
    if (half.y == 0) return Vec3(0, 0, local.z);
    return Vec3(0.5f + local.x / half.x / 2, 0.5f + local.y / half.y / 2, local.z);
}

// Undoes `worldToViewport`, so z must be a depth along the forward axis and not a distance along a
// slanted ray.
Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec2 half = halfExtent(point.z);
    return node().position() +
           node().rotation() * Vec3((point.x * 2 - 1) * half.x, (point.y * 2 - 1) * half.y, point.z);
}

Vec3 Camera::screenToViewport(Vec3 point) const {
    const Rect pixels = pixelRect();
    return Vec3((point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z);
}

Vec3 Camera::viewportToScreen(Vec3 point) const {
    const Rect pixels = pixelRect();
    return Vec3(pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z);
}

Vec3 Camera::worldToScreen(Vec3 point) const { return viewportToScreen(worldToViewport(point)); }

std::vector<Vec3> Camera::screenPolygon(const std::vector<Vec3>& corners) const {
    // Cuts before projecting: behind the camera the half extents are negative, and a corner there
    // would land mirrored on the screen.
    std::vector<Vec3> drawn = cutPolygon(corners, [&](Vec3 point) { return worldToViewport(point).z - nearClip; });
    for (Vec3& point : drawn) point = worldToScreen(point);
    return drawn;
}
Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld(screenToViewport(point)); }

Ray Camera::viewportRay(Vec2 point) const {
    // At depth 1 the half extents are the slopes of the outermost rays. An orthographic camera has
    // no spread, so its rays all run straight ahead and differ only in origin.
    const Vec2 spread = orthographic ? Vec2() : halfExtent(1);
    const Vec3 direction((point.x * 2 - 1) * spread.x, (point.y * 2 - 1) * spread.y, 1);
    // Starts on the near plane, so what lies between the camera and that plane is not hit.
    return Ray(viewportToWorld(Vec3(point.x, point.y, nearClip)), node().rotation() * direction.normalized());
}

Ray Camera::screenRay(Vec2 point) const {
    const Rect pixels = pixelRect();
    const Vec3 position = node().position();
    const Quat rotation = node().rotation();
    // The inputs that the kept answer is compared by. A new setting that changes the ray must be
    // added here, or a stale ray would be returned.
    const std::array<float, 18> from{point.x,          point.y,      pixels.x,
                                     pixels.y,         pixels.width, pixels.height,
                                     fieldOfView,      nearClip,     float(orthographic),
                                     orthographicSize, position.x,   position.y,
                                     position.z,       rotation.x,   rotation.y,
                                     rotation.z,       rotation.w,   float(keepsWidth)};
    // Compared bit for bit, so that nothing but the very same question finds the answer kept.
    if (lastRay_.holds && std::memcmp(from.data(), lastRay_.from.data(), sizeof from) == 0) return lastRay_.ray;
    const Vec3 inViewport = screenToViewport(Vec3(point.x, point.y, 0));
    lastRay_ = {from, viewportRay(Vec2(inViewport.x, inViewport.y)), true};
    return lastRay_.ray;
}

namespace {

/// Where a touch lies in the picture of the eye under it, and how far that eye stands aside from the camera.
struct TouchInEye {
    Vec2 point;
    float aside = 0;
    bool drawn = true;
};

TouchInEye touchInEye(const Camera& camera, Vec2 point) {
    if (!StereoView::enabled || camera.eye == Eye::None || camera.targetTexture) return {point};
    const float half = StereoView::eyeSize().x;
    // On a screen 1280 wide, x = 700 is 60 in the right eye's picture. A left eye's camera keeps
    // 700, past its 640 pixels, and a right eye's asked about x = 100 gets -540.
    const bool inRight = point.x >= half;
    // In the other eye's half the camera draws nothing: the point lies beside its picture, on that side.
    if (camera.eye == (inRight ? Eye::Left : Eye::Right))
        return {Vec2(inRight ? point.x : point.x - half, point.y), 0, false};
    return {Vec2(inRight ? point.x - half : point.x, point.y), (inRight ? 1 : -1) * StereoView::eyeShift(camera)};
}

}  // namespace

Ray Camera::touchRay(Vec2 point) const {
    const TouchInEye touch = touchInEye(*this, point);
    // A copy, so the shift below does not reach the ray that `screenRay` keeps.
    Ray ray = screenRay(touch.point);
    // Each eye sees with the camera's own picture, moved aside along its right.
    ray.origin += node().right() * touch.aside;
    return ray;
}

bool Camera::takesTouch(Vec2 point) const {
    const TouchInEye touch = touchInEye(*this, point);
    // The viewport test alone would not do: it knows nothing of which half of the screen the touch
    // came from.
    return touch.drawn && pixelRect().contains(touch.point);
}

Mat4 Camera::viewMatrix() const {
    // Moves the camera to the origin first, then undoes its rotation. The node's scale is left
    // out, as in `worldToViewport`, and depth ahead stays positive.
    return Mat4::compose({}, node().rotation().inverse()) * Mat4::compose(-node().position());
}

Mat4 Camera::projectionMatrix(float widthOverHeight) const {
    const float depth = farClip - nearClip;
    Mat4 projection;
    // Taken at depth 1, this is the drawn field of view's slope in perspective and
    // `orthographicSize` otherwise.
    projection.at(1, 1) = 1 / halfExtent(1).y;
    projection.at(0, 0) = projection.at(1, 1) / widthOverHeight;
    if (orthographic) {
        projection.at(2, 2) = 2 / depth;
        projection.at(2, 3) = -(farClip + nearClip) / depth;
        return projection;
    }
    // Depth maps to -1 at the near plane and 1 at the far one after the division by w. With planes
    // at 1 and 3 the terms are 2 and -3: depth 1 gives -1 / 1 and depth 3 gives 3 / 3.
    projection.at(2, 2) = (farClip + nearClip) / depth;
    // Puts the depth into w, which makes distant things smaller; the 0 at (3, 3) keeps w free of a
    // constant.
    projection.at(3, 2) = 1;
    projection.at(2, 3) = -2 * farClip * nearClip / depth;
    projection.at(3, 3) = 0;
    return projection;
}

bool Camera::sees(const Bounds& bounds) const {
    // A `cullingMatrix`, when set, replaces the camera's own view entirely.
    return Frustum(cullingMatrix.value_or(projectionMatrix() * viewMatrix())).touches(bounds);
}

void Camera::render() {
    // Does nothing for a camera without a target texture.
    if (targetTexture) CameraPass::run(*this, gl::Target(targetTexture), false);
}

void Camera::addCommands(CameraEvent when, Shared<CommandList> commands) { commands_.push_back({when, commands}); }

void Camera::removeCommands(const Shared<CommandList>& commands) {
    // Removes the list wherever it was added, at whichever event and however often.
    std::erase_if(commands_, [&](const Commands& entry) { return entry.list == commands; });
}

// Reuses the node's component if it has one, so repeated marking only renews the frame number.
void KeptBeforeView::mark(Node& node) {
    Ref<KeptBeforeView> kept = node.get<KeptBeforeView>();
    if (!kept) kept = node.add<KeptBeforeView>();
    kept->frame_ = Time::frame();
}

// A mark on an ancestor counts for the nodes below it. One made in frame 10 holds in frames 10 and
// 11 and has lapsed in 12, so it must be renewed to last.
bool KeptBeforeView::holds(const Node& node) {
    for (const Node* at = &node; at; at = at->parentPointer()) {
        const Ref<KeptBeforeView> kept = at->get<KeptBeforeView>();
        if (kept && kept->frame_ >= Time::frame() - 1) return true;
    }
    return false;
}

}  // namespace vq
