#pragma once

#include <array>

#include <optional>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/scene/node.h"

namespace vq {

class Camera;
class CommandList;
struct DrawItem;

enum class CameraClear { Sky, Color, Depth, Nothing };
enum class Eye { Both, Left, Right, None };
enum class CameraEvent { AfterSky, AfterTransparents };

/// Side-by-side drawing, as engine/xr switches it.
struct StereoView {
    static inline bool enabled = false;
    static inline float separation = 0.064f;  ///< between the eyes, in the camera's local units

    /// Pixels of one eye's picture: half the screen in stereo, else all of it.
    static Vec2 eyeSize();
    /// How far each eye stands aside from the camera, in world units: none unless the camera draws to the eyes now.
    static float eyeShift(const Camera& camera);
};

/// For components on a camera's node. They are called only when the camera really draws.
class CameraHooks {
public:
    virtual void onPreCull(Camera&) {}
    /// Once for each eye; `Camera::activeEye` tells which.
    virtual void onPreRender(Camera&) {}
    /// Once for each eye, after the scene. `Draw` paints into the camera's picture here.
    virtual void onPostRender(Camera&) {}
    /// Once a frame, with everything that the camera is about to draw; it may change what and how (materials, tints)
    /// or drop items. What it leaves is also what the camera is recorded to show.
    virtual void onGathered(Camera&, std::vector<DrawItem>&) {}

protected:
    ~CameraHooks() = default;
};

/// For components on a camera's node that rework its picture, in the order of the components.
class ImageEffect {
public:
    /// Must fill `destination`, usually by `Draw::blit`.
    virtual void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// Looks along its node's +z; the node's scale is ignored. Screen points are pixels from the bottom left, viewport
/// points run from 0 to 1, and the z of both is the depth in world units, negative behind the camera. In stereo they
/// refer to one eye's picture, seen from between the eyes. Conversions work on disabled cameras too.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or empty.
    static Ref<Camera> main();
    /// The enabled cameras in drawing order.
    static List<Ref<Camera>> all();
    /// The camera that is drawing now, or empty.
    static Ref<Camera> current();

    float fieldOfView = 60;  ///< vertical, degrees
    /// On a screen narrower than 16:9 it sees taller than `fieldOfView`, so that it keeps the width of the world that
    /// a 16:9 screen shows, as the viewer's eyes always do: a bench laid out from side to side stays whole.
    bool keepsWidth = false;
    float nearClip = 0.1f;
    float farClip = 5000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the view's height
    LayerMask cullingMask = LayerMask::all();
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = Color(0, 0, 0, 1);
    float order = 0;                   ///< higher is drawn later
    Rect viewport = Rect(0, 0, 1, 1);  ///< its share of the screen, eye or target
    Shared<RenderTexture> targetTexture;
    Eye eye = Eye::Both;        ///< in stereo: the halves it draws into; None draws once over both
    bool depthTexture = false;  ///< gives image effects the global "_CameraDepthTexture"
    /// Drawn behind everything in place of the sky or colour, cropped to fill the view: the device camera's picture.
    Shared<Texture> background;
    /// If set, a world-to-clip matrix that decides what is in view.
    std::optional<Mat4> cullingMatrix;

    Rect pixelRect() const;
    int pixelWidth() const { return int(pixelRect().width); }
    int pixelHeight() const { return int(pixelRect().height); }
    float aspect() const;

    Vec3 worldToScreen(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;
    /// Where a flat convex shape in the world, its corners in turn round its edge, lies on the screen as drawn: cut at
    /// the near plane, where what lies nearer or behind the eye is not drawn, and its corners then turned to the
    /// screen's. None where none of it lies beyond the near plane.
    std::vector<Vec3> screenPolygon(const std::vector<Vec3>& corners) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToViewport(Vec3 point) const;
    Vec3 viewportToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray screenRay(Vec2 point) const;
    Ray viewportRay(Vec2 point) const;
    /// What a finger or the mouse touching the screen there meets. In the viewer the touch lands in one eye's half,
    /// and the ray starts at that eye, beside the camera, and passes through that eye's picture where the touch lies
    /// in it, so that it meets what that eye shows there; in the half of an eye that the camera does not draw to it
    /// leads outside the camera's picture. Elsewhere the screen ray. A gaze, which looks from between the eyes,
    /// takes `screenRay`.
    Ray touchRay(Vec2 screenPoint) const;
    /// Whether a touch there lands on the camera's picture: in the viewer, in the half of an eye that it draws to,
    /// within its viewport there.
    bool takesTouch(Vec2 screenPoint) const;

    /// World to camera space: x right, y up, z ahead.
    Mat4 viewMatrix() const;
    /// Camera space to clip space.
    Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    Mat4 projectionMatrix(float widthOverHeight) const;
    /// Whether any of a box in the world may be in view.
    bool sees(const Bounds& bounds) const;

    /// Draws now, enabled or not, into the target texture.
    void render();
    /// While drawing in stereo Left or Right, else None.
    Eye activeEye() const { return activeEye_; }

    void addCommands(CameraEvent when, Shared<CommandList> commands);
    void removeCommands(const Shared<CommandList>& commands);

    Camera();
    ~Camera() override;

private:
    friend class CameraPass;
    struct Commands {
        CameraEvent when;
        Shared<CommandList> list;
    };

    void onEnable() override;
    void onDisable() override;
    Vec2 halfExtent(float depth) const;

    std::vector<Commands> commands_;
    Eye activeEye_ = Eye::None;
    /// The last screen ray with everything that it was made from, as the same point is asked of every graphic.
    struct AskedRay {
        std::array<float, 18> from{};  // all that `screenRay` reads
        Ray ray;
        bool holds = false;
    };
    mutable AskedRay lastRay_;

    VQ_EXPOSE(Camera, fieldOfView, keepsWidth, nearClip, farClip, orthographic, orthographicSize, cullingMask, clear,
              backgroundColor, order, viewport, targetTexture, eye, depthTexture, background)
};

/// Marks a node that its lesson sets at one place before a camera every frame, as a menu held along the foot of the
/// screen: it lies in the world, yet turns and moves with the view. The mark lapses a frame after the lesson last
/// set the node so.
class KeptBeforeView : public Component {
public:
    /// Marks the node for this frame.
    static void mark(Node& node);
    /// Whether the node, or one that carries it, was set before the view this frame or the last.
    static bool holds(const Node& node);

private:
    int64_t frame_ = -2;

    VQ_EXPOSE(KeptBeforeView)
};

}  // namespace vq
