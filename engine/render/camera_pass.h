#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/command_list.h"
#include "engine/render/gl/painter.h"

namespace vq {

/// An item with its place in the world and in the drawing order.
struct PlacedItem {
    const DrawItem* item;
    Bounds bounds;
    int queue;
    float distance;
};

/// What one eye draws, decided before any of it is handed to the driver.
struct EyePlan {
    Eye eye = Eye::None;
    gl::Target target;
    gl::View view;
    /// Whether the queues were gone through already, or are to be as they are drawn, after the commands before them.
    bool planned = false;
    bool skyFirst = false;
    bool skyHidden = false;
    /// Its first draw, alone, is a solid 360 picture that fills the view whichever way it looks: nothing under it
    /// shows, so the camera need not clear it.
    bool covered = false;
    /// Parts of the last thing that the eye draws, a flat list, that come out opaque however they lie: what lies
    /// wholly behind one of them never shows. Each is four corners in the world, in order round it.
    std::vector<std::array<Vec3, 4>> hiding;
    /// Runs of neighbours in the drawing order that one call draws: the solids, then the rest.
    std::vector<std::vector<const DrawItem*>> solids, others;
    /// The run of the solids that holds the first 360 picture that hides the sky, with its box, if it has one; and
    /// whether all that is drawn after it lies well within it, so that the picture's depth decides no test.
    std::optional<std::pair<size_t, Bounds>> sphere;
    bool nearerThanSphere = true;
};

/// One camera drawing one frame: gathers and sorts once, then draws for each eye.
class CameraPass {
public:
    /// Draws into `target`, of which the camera takes its viewport and, with `stereo`, its eyes' halves. `recorded`
    /// adds what it draws to the `DrawnRecord`. The target is first cleared to `underneath`, if given, unless the
    /// camera's picture covers all of it. Without `depthRead`, no camera after this one reads the depth it leaves.
    static void run(Camera& camera, const gl::Target& target, bool stereo, bool recorded = false,
                    const Color* underneath = nullptr, bool depthRead = true);
    /// Adds to the `DrawnRecord` what `run` would draw on a screen of that area, without drawing. A camera with a
    /// target texture draws into that, of that area.
    static void survey(Camera& camera, gl::PixelArea screen, bool stereo);
    /// Records the overlays that the screen shows over the cameras, in painting order.
    static void recordOverlays(const OverlayQueue& queue, gl::PixelArea screen, bool stereo);
    /// Whether the camera's picture is read while it is made, which multisampling does not allow.
    static bool readsOwnPicture(Camera& camera);
    /// Runs the enabled cameras that target `texture`, or any texture if that is null; then what they draw is
    /// recorded.
    static void runOffScreen(const RenderTexture* texture);
    /// Draws the gradient sky into the painter's target, so that the driver has the program and its code for the
    /// target's kind of picture before a camera first draws a sky into one.
    static void readySky();

private:
    explicit CameraPass(Camera& camera);
    ~CameraPass();

    void gather(bool withLighting = true);
    template <class EachEye>
    void forEachEye(gl::PixelArea area, bool stereo, EachEye each);
    /// Clears the picture of both eyes at once where they fill the target side by side, as the camera would clear each.
    /// Eyes that are all `covered` need no colour cleared.
    void clearBothEyes(const gl::Target& target, bool stereo, bool covered);
    /// Runs the camera's hooks for the eye, then draws it.
    void drawEye(Eye eye, gl::Target target);
    /// The view of the eye that draws into `target`, the camera's part of it; with `planned`, also what it draws.
    /// Nothing here runs a lesson's code.
    EyePlan planEye(Eye eye, const gl::Target& target, bool planned);
    void planQueues(EyePlan& plan, int first, int last, std::vector<std::vector<const DrawItem*>>& runs);
    /// Fills the plan's `hiding` when the last thing that the eye draws is a list whose opaque parts nothing after it
    /// could show through.
    void findHiding(EyePlan& plan) const;
    Mat4 eyeWorldToClip(Eye eye, gl::PixelArea area) const;
    void record(const PlacedItem& placed, const Mat4& worldToClip, gl::PixelArea area, Eye eye);
    void drawScene(EyePlan& plan);
    /// Whether the plan's 360 picture that hides the sky need not write its depth, as nothing drawn or read after it
    /// needs it.
    bool sphereDepthUnused(const EyePlan& plan) const;
    void drawBackdrop();
    static void drawSky(const Shared<Material>& material, float fieldOfView, Quat turn);
    void runCommands(CameraEvent when, CommandList::Targets& targets);
    Shared<RenderTexture> applyEffects(Shared<RenderTexture> picture);
    template <class Hook>
    void callHooks(Hook hook);

    Camera& camera_;
    Ref<Camera> outerCamera_;
    Shared<RenderTexture> outerActive_;
    DrawQueue queue_;
    std::vector<PlacedItem> items_;
    gl::Lighting lighting_;
    bool recorded_ = false;
    bool eyesCleared_ = false;
    bool depthRead_ = true;
    /// Whether the driver is set to work on what the eyes were given so far once the right eye's first draw is, rather
    /// than when the left eye is whole.
    bool startsWorkInRightEye_ = false;
};

/// The drawables that have started drawing, oldest first.
struct Drawables {
    static void collect(DrawQueue& queue);
    static void collect(OverlayQueue& queue);
};

/// The camera's sun, lamps, ambient light and fog. Draws the shadow map if the sun has shadows.
gl::Lighting gatherLighting(const Camera& camera, const std::vector<PlacedItem>& items);

}  // namespace vq
